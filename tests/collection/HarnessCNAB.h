#pragma once
// Golden-file harness of the bank layouts: a fixed beneficiary and set of titles, a
// remittance compared byte for byte with a stored file, and a return file read into
// titles that are compared, as text, with a stored description.
//
// In a bank layout's test (include "collection/HarnessCNAB.h"):
//     TVizeBoleto boleto;
//     boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
//     boleto.LayoutRemessa = c240;
//     PreencherCedentePadrao(boleto);
//     PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) { t.SetCarteira("17"); ... });
//     EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/golden/brasil240.rem");
//     EXPECT_RETORNO_GOLDEN(boleto, "collection/banks/fixtures/brasil240.ret",
//                           "collection/banks/golden/brasil240.ret.txt");
// Remittances are written at AgoraFixo() (10/03/2025 10:20:30). Build each reference by
// hand from the bank's published layout, never by saving the code's output.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"
#include "support/Golden.h"
#include "support/Paths.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace qelt::test::boleto {

using namespace qelt::collection;

// The moment every harness file is written at.
inline QDateTime AgoraFixo() {
    return QDateTime(QDate(2025, 3, 10), QTime(10, 20, 30));
}

// Fixes the boleto clock for the lifetime of the object.
struct TRelogioFixo {
    TRelogioFixo() {
        DefinirRelogioBoleto([] { return AgoraFixo(); });
    }
    ~TRelogioFixo() { DefinirRelogioBoleto({}); }
};

// The lines of a remittance, written at the harness moment.
inline QStringList LinhasRemessa(TVizeBoleto& boleto, int numero = 1) {
    TRelogioFixo relogio;
    return boleto.GerarLinhasRemessa(numero);
}

// A layout's bar code as the tests make it. With QELT_CODIGOS_BARRAS naming a file, the code,
// its typeable line, due date and value are added to it as one JSON line, so the outside
// checker sees every code the layout tests make (see TestCodigoBarrasExterno.cpp).
template <class TLayout> QString CodigoBarrasAnotado(TLayout& layout, TVizeTitulo* titulo) {
    const QString codigo = layout.MontarCodigoBarras(titulo);
    const QString destino = qEnvironmentVariable("QELT_CODIGOS_BARRAS");
    if (destino.isEmpty()) return codigo;
    QString linha;
    try {
        linha = layout.MontarLinhaDigitavel(codigo, titulo);
    } catch (const std::exception&) {
        // a layout that writes no line still has its bar code checked
    }
    const QJsonObject o{{QStringLiteral("codigo"), codigo},
                        {QStringLiteral("linha"), linha},
                        {QStringLiteral("vencimento"), titulo->Vencimento().toString(Qt::ISODate)},
                        {QStringLiteral("valor"), titulo->ValorDocumento()}};
    QFile f(destino);
    if (f.open(QIODevice::Append)) f.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
    return codigo;
}

// The beneficiary of every harness file; the bank is chosen before.
inline void PreencherCedentePadrao(TVizeBoleto& boleto) {
    TVizeCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Comércio de Peças Ribeira Ltda");
    c.FantasiaCedente = QStringLiteral("Peças Ribeira");
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("67890"));
    c.ContaDigito = QStringLiteral("1");
    c.CodigoCedente = QStringLiteral("123456");
    c.Convenio = QStringLiteral("7654321");
    c.Logradouro = QStringLiteral("Rua das Acácias");
    c.NumeroRes = QStringLiteral("120");
    c.Bairro = QStringLiteral("Centro");
    c.Cidade = QStringLiteral("Curitiba");
    c.UF = QStringLiteral("PR");
    c.CEP = QStringLiteral("80010-000");
}

// The values of the three harness titles, without carteira and nosso número: a person
// without extras, a company with interest, fine, discount and protest, and a person with
// a guarantor and two message lines.
inline void TituloPessoa(TVizeTitulo& t) {
    t.NumeroDocumento = QStringLiteral("NF1001");
    t.SeuNumero = QStringLiteral("1001");
    t.DataDocumento = QDate(2025, 3, 10);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(150.00);
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = QStringLiteral("José da Silva");
    t.Sacado.CNPJCPF = QStringLiteral("529.982.247-25");
    t.Sacado.Logradouro = QStringLiteral("Av. Brasil");
    t.Sacado.Numero = QStringLiteral("1500");
    t.Sacado.Bairro = QStringLiteral("Jardim América");
    t.Sacado.Cidade = QStringLiteral("São Paulo");
    t.Sacado.UF = QStringLiteral("SP");
    t.Sacado.CEP = QStringLiteral("01430-000");
}

inline void TituloEmpresa(TVizeTitulo& t) {
    t.NumeroDocumento = QStringLiteral("NF1002");
    t.SeuNumero = QStringLiteral("1002");
    t.DataDocumento = QDate(2025, 3, 10);
    t.SetVencimento(QDate(2025, 4, 30));
    t.SetValorDocumento(2345.67);
    t.Aceite = atSim;
    t.Sacado.Pessoa = pJuridica;
    t.Sacado.NomeSacado = QStringLiteral("Metalúrgica Horizonte S.A.");
    t.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t.Sacado.Logradouro = QStringLiteral("Rodovia BR-116");
    t.Sacado.Numero = QStringLiteral("km 98");
    t.Sacado.Bairro = QStringLiteral("Distrito Industrial");
    t.Sacado.Cidade = QStringLiteral("Joinville");
    t.Sacado.UF = QStringLiteral("SC");
    t.Sacado.CEP = QStringLiteral("89219-500");
    t.ValorMoraJuros = 1.17;
    t.DataMoraJuros = QDate(2025, 5, 1);
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2025, 5, 1);
    t.ValorDesconto = 23.45;
    t.DataDesconto = QDate(2025, 4, 20);
    t.TipoDesconto = tdValorFixoAteDataInformada;
    t.CodigoNegativacao = cnProtestarCorrido;
    t.SetDiasDeProtesto(5);
}

inline void TituloComAvalista(TVizeTitulo& t) {
    t.NumeroDocumento = QStringLiteral("NF1003");
    t.SeuNumero = QStringLiteral("1003");
    t.DataDocumento = QDate(2025, 3, 10);
    t.SetVencimento(QDate(2025, 5, 15));
    t.SetValorDocumento(99.90);
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = QStringLiteral("Maria Aparecida Gonçalves");
    t.Sacado.CNPJCPF = QStringLiteral("111.444.777-35");
    t.Sacado.Logradouro = QStringLiteral("Rua XV de Novembro");
    t.Sacado.Numero = QStringLiteral("45");
    t.Sacado.Complemento = QStringLiteral("apto 12");
    t.Sacado.Bairro = QStringLiteral("Centro");
    t.Sacado.Cidade = QStringLiteral("Curitiba");
    t.Sacado.UF = QStringLiteral("PR");
    t.Sacado.CEP = QStringLiteral("80020-310");
    t.Sacado.SacadoAvalista.Pessoa = pJuridica;
    t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Garantia Sul Ltda");
    t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11.222.333/0001-81");
    t.Mensagem << QStringLiteral("Referente ao pedido 3344") << QStringLiteral("Não receber após 30 dias");
}

// Adjusts harness title i (0, 1 or 2).
using TAjusteTitulo = std::function<void(TVizeTitulo&, int)>;

// The three titles with nosso números 1, 2 and 3. antesDoNossoNumero runs before the nosso
// número is set (banks whose nosso-número width depends on the carteira set it there);
// ajustar gives each bank its own values afterwards.
inline void PreencherTitulosPadrao(TVizeBoleto& boleto, const TAjusteTitulo& ajustar = {},
                                   const TAjusteTitulo& antesDoNossoNumero = {}) {
    const std::function<void(TVizeTitulo&)> titulos[] = {TituloPessoa, TituloEmpresa, TituloComAvalista};
    for (int i = 0; i < 3; ++i) {
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        titulos[i](t);
        if (antesDoNossoNumero) antesDoNossoNumero(t, i);
        t.SetNossoNumero(QString::number(i + 1));
        if (ajustar) ajustar(t, i);
    }
}

// The remittance as the file would hold it, written at the fixed moment.
inline QByteArray GerarRemessaBytes(TVizeBoleto& boleto, int numeroRemessa) {
    TRelogioFixo relogio;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(numeroRemessa, buffer);
    return buffer.data();
}

// Compares the remittance with the reference below tests/ (e.g. "collection/banks/golden/x.rem").
#define EXPECT_REMESSA_GOLDEN(boleto, numeroRemessa, golden)                                                 \
    EXPECT_GOLDEN(::qelt::test::boleto::GerarRemessaBytes((boleto), (numeroRemessa)), (golden))

inline QString Data(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
inline QString Valor(double v) {
    return QString::number(v, 'f', 2);
}

// One line per title found, with the fields the readers fill, then the file's data.
inline QByteArray DescreverRetorno(TVizeBoleto& boleto) {
    QStringList linhas;
    linhas << QStringLiteral("NumeroArquivo=%1 DataArquivo=%2 DataCreditoLanc=%3")
                  .arg(boleto.NumeroArquivo)
                  .arg(Data(boleto.DataArquivo), Data(boleto.DataCreditoLanc));
    for (const auto& item : boleto.ListadeBoletos()) {
        TVizeTitulo& t = *item;
        linhas << QStringLiteral("NossoNumero=%1 Carteira=%2 SeuNumero=%3 NumeroDocumento=%4 Ocorrencia=%5")
                      .arg(t.NossoNumero(), t.Carteira(), t.SeuNumero.trimmed(), t.NumeroDocumento.trimmed(),
                           TipoOcorrenciaNome(t.OcorrenciaOriginal.Tipo))
               << QStringLiteral("  Vencimento=%1 DataOcorrencia=%2 DataCredito=%3")
                      .arg(Data(t.Vencimento()), Data(t.DataOcorrencia), Data(t.DataCredito))
               << QStringLiteral("  ValorDocumento=%1 ValorRecebido=%2 ValorPago=%3 ValorMoraJuros=%4 "
                                 "ValorDesconto=%5 ValorAbatimento=%6 ValorIOF=%7")
                      .arg(Valor(t.ValorDocumento()), Valor(t.ValorRecebido), Valor(t.ValorPago),
                           Valor(t.ValorMoraJuros), Valor(t.ValorDesconto), Valor(t.ValorAbatimento),
                           Valor(t.ValorIOF))
               << QStringLiteral("  ValorDespesaCobranca=%1 ValorOutrasDespesas=%2 ValorOutrosCreditos=%3")
                      .arg(Valor(t.ValorDespesaCobranca), Valor(t.ValorOutrasDespesas),
                           Valor(t.ValorOutrosCreditos))
               << QStringLiteral("  Liquidacao=%1/%2 CodigoLiquidacao=%3")
                      .arg(t.Liquidacao.Banco)
                      .arg(t.Liquidacao.Agencia, t.CodigoLiquidacao);
        for (int i = 0; i < t.MotivoRejeicaoComando.size(); ++i)
            linhas << QStringLiteral("  Motivo=%1 %2")
                          .arg(t.MotivoRejeicaoComando[i], t.DescricaoMotivoRejeicaoComando.value(i));
    }
    return (linhas.join(u'\n') + u'\n').toUtf8();
}

// Reads the return fixture (below tests/) and compares the titles found with the reference text.
inline void LerRetornoArquivo(TVizeBoleto& boleto, const QString& fixture) {
    QFile arquivo(TestFile(fixture));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + fixture).toStdString());
    boleto.LerRetorno(&arquivo);
}

#define EXPECT_RETORNO_GOLDEN(boleto, fixture, golden)                                                       \
    do {                                                                                                     \
        ::qelt::test::boleto::LerRetornoArquivo((boleto), (fixture));                                        \
        EXPECT_GOLDEN(::qelt::test::boleto::DescreverRetorno(boleto), (golden));                             \
    } while (0)

} // namespace qelt::test::boleto
