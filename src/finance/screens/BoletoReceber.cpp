/*
 * Turns a query of receivables into printed and, on request, mailed boletos. The run loads the
 * collection settings, empties the component's title list, numbers the receivables, reads them
 * again and maps each row onto a new title before printing. The caller owns the query and supplies
 * the function that opens it, so the same rows can be fetched again after the numbering.
 */
#include "finance/screens/BoletoReceber.h"

#include "collection/Boleto.h"
#include "dados/Dados.h"
#include "finance/cobranca/DtmCBR.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>
#include <QVector>
#include <memory>

namespace qelt::finance {

void PreencheTituloReceber(collection::TVizeTitulo& titulo, const data::TDataSet& cr,
                           const cobranca::TConfigCobranca& config, const QDateTime& agora) {
    const auto texto = [&cr](const char* campo) { return cr.FieldByName(QLatin1String(campo)).AsString(); };
    const QString numero = texto("NBOLETO").trimmed();
    titulo.NumeroDocumento = numero;
    titulo.DataProcessamento = agora;
    titulo.DataDocumento = cr.FieldByName("DATA").AsDateTime().date();
    titulo.SetVencimento(cr.FieldByName("DTVENCIMENTO").AsDateTime().date());
    // what is still owed: after a partial receipt the boleto bills the balance
    const data::TField& restante = cr.FieldByName("VL_RESTANTE");
    // A null balance falls back to the full value: with VALOR 100, a null VL_RESTANTE bills 100,
    // while 40 bills 40 and 0 bills 0.
    titulo.SetValorDocumento(restante.IsNull() ? cr.FieldByName("VALOR").AsFloat() : restante.AsFloat());
    titulo.EspecieDoc = config.Texto("ESPECIEDOC");
    titulo.EspecieMod = config.Texto("COBMOEDA");
    titulo.SetCarteira(config.Texto("CARTEIRA").trimmed());
    titulo.Aceite = collection::atNao;
    // bank 1 numbers its titles under the wallet
    titulo.SetNossoNumero(titulo.VIZeBoleto()->Banco().Numero() == 1 ? titulo.Carteira() + numero : numero);
    collection::TVizeSacado& s = titulo.Sacado;
    s.NomeSacado = texto("RAZAO");
    s.CNPJCPF = texto("CNPJ");
    s.Logradouro = texto("ENDERECO");
    s.Numero = texto("NUMERO");
    s.Complemento = texto("COMPLEMENTO");
    s.Bairro = texto("BAIRRO");
    s.Cidade = texto("MUNICIPIO");
    s.UF = texto("UF");
    s.CEP = texto("CEP");
    titulo.ValorDesconto = 0;
    titulo.ValorMoraJuros = 0;
    titulo.ValorAbatimento = 0;
    titulo.PercentualMulta = 0;
    titulo.DataMoraJuros = QDate();
    titulo.DataDesconto = QDate();
    titulo.DataAbatimento = QDate();
    titulo.SetDataProtesto(QDate());
    titulo.LocalPagamento = config.Texto("LOCALPAGTO");
    titulo.Mensagem = QStringList{config.Texto("INSTRUCAO1")};
}

void EmiteBoletosReceber(core::TContextoAplicacao& contexto, cobranca::TdtmCBR* modulo,
                         data::TDataSet& titulos, const std::function<void()>& abre) {
    // Owns the module only when neither the caller nor the program has one. It is declared at
    // function level so that it outlives both the printing and the mailing below.
    std::unique_ptr<cobranca::TdtmCBR> proprio;
    cobranca::TdtmCBR* dtm = modulo ? modulo : cobranca::dtmCBR;
    if (!dtm) {
        proprio = std::make_unique<cobranca::TdtmCBR>();
        proprio->Sessao = contexto.Sessao();
        dtm = proprio.get();
    }
    dtm->ConfigurarBoleta();
    dtm->VIZeBoleto1.ListadeBoletos().Clear();
    abre();
    // The codes are collected before any update, so the rows are not changed while the query is
    // being walked.
    QVector<int> codigos;
    for (titulos.First(); !titulos.Eof(); titulos.Next())
        codigos << titulos.FieldByName("CODIGO").AsInteger();
    for (int codigo : codigos)
        core::Dados->UpdateTipoBoleto(codigo);
    // The second opening brings in the numbers just assigned; without it NBOLETO would still hold
    // the values read before.
    abre();
    // Each row overwrites these, so a run over several payers proposes the address and name of the
    // last one.
    QString email, nome;
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        PreencheTituloReceber(*dtm->VIZeBoleto1.CriarTituloNaLista(), titulos, dtm->Configuracao(),
                              dtm->SessaoUso().AgoraLocal());
        email = titulos.FieldByName("EMAIL1").AsString();
        nome = titulos.FieldByName("RAZAO").AsString();
    }
    dtm->VIZeBoleto1.Imprimir();
    if (!ui::AskYesNo(QStringLiteral("Deseja enviar boleto(s) para o email do cliente?"),
                      QString::fromUtf8("Confirmação")))
        return;
    // Cancel sends nothing, even with the customer's address proposed
    const std::optional<QString> para =
        ui::Messages().InputQuery(QStringLiteral("Email do Cliente"), QStringLiteral("Email:"), email, false);
    if (para && !para->trimmed().isEmpty()) dtm->EnviarEmal(*para, nome);
}

} // namespace qelt::finance
