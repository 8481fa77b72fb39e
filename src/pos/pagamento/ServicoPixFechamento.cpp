/*
 * Decides how the PIX money of a sale being closed is collected, and marks it once collected.
 * Prepara reads the sale's PIX lines, their payment forms and the company's settings, then answers
 * with nothing to do, a gateway charge or a static QR code, filling only the fields of the chosen
 * way. Settings that would leave the customer with nothing to scan raise EFechamentoVenda.
 * MarcaPixRecebido sets the mark that a later Prepara looks for, so on the gateway way a repeated
 * closing does not charge again.
 */
#include "pos/pagamento/ServicoPixFechamento.h"

#include "platform/brasil/Documentos.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

#include <QRegularExpression>

namespace qelt::pos {

namespace {

QString tiraPontuacaoPix(QString t) {
    // The expression is static, so it is compiled once. "111.222.333-44" becomes "11122233344".
    static const QRegularExpression sinais(QStringLiteral("[ (),\\-./]"));
    return t.remove(sinais);
}

} // namespace

TServicoPixFechamento::TServicoPixFechamento(core::TSessao sessao) : sessao_(std::move(sessao)) {}

QString TServicoPixFechamento::EmailPadrao() {
    const platform::TIniFile ini(os::ProgramFolder() + QStringLiteral("/Instalacao.ini"));
    return ini.ReadString(QStringLiteral("PIX"), QStringLiteral("EmailPagador"),
                          QStringLiteral("consumidor@semcadastro.com.br"));
}

// The number of digits left picks the check: 11 for a CPF, 14 for a CNPJ, anything else is
// refused. The validators answer with an error text, so an empty answer means valid, and an
// exception from them counts as invalid.
bool TServicoPixFechamento::ValidaDocumento(const QString& texto) {
    const QString d = tiraPontuacaoPix(texto);
    try {
        if (d.size() == 11) return br::ValidarDocCPF(d).isEmpty();
        if (d.size() == 14) return br::ValidarDocCNPJ(d).isEmpty();
    } catch (...) {
    }
    return false;
}

// On an unknown type the function returns false and leaves resultado as it was.
bool TServicoPixFechamento::ChavePorTipo(const QString& chave, int tipo, QString& resultado) {
    switch (tipo) {
    case 0:
    case 1:
        resultado = tiraPontuacaoPix(chave);
        return true;
    case 2:
        // The country code goes before the stored text as it stands: "11999990000" becomes
        // "+5511999990000". The stored number is therefore expected without its own +55.
        resultado = QStringLiteral("+55") + chave;
        return true;
    case 3:
    case 4:
        resultado = chave;
        return true;
    default:
        return false;
    }
}

// The checks run in a fixed order: no PIX money, gateway, static code. One line whose form uses
// the API is enough to send the sale the gateway way, and the static settings are then not looked
// at.
TPassoPix TServicoPixFechamento::Prepara(int venda, bool pixJaFeito) const {
    data::TConnection& banco = sessao_.Banco();
    TPassoPix p;
    // Adds up all PIX lines of the sale: lines of 30 and 20 give 50, and that sum becomes the
    // single gateway charge.
    const double valor = data::ExecScalar(banco,
                                          " select SUM(fpg.valor) from vendas_fpg  fpg \n where\n"
                                          " fpg.vendas_master=:CODIGO and \n fpg.tipo=:TP and fpg.valor>0",
                                          {{"CODIGO", venda}, {"TP", QStringLiteral("I")}})
                             .toDouble();
    // p still says Nenhum here, so a sale without PIX passes without its company settings being
    // checked.
    if (valor <= 0) return p;

    data::TQuery e(&banco);
    e.SetSQL(QStringLiteral("SELECT API_PIX_BANCO, USAAPIPIX_MERCADOPAGO, USAAPIPIX_BB FROM EMPRESA "
                            "WHERE CODIGO=:E"));
    e.ParamByName("E").SetAsInteger(sessao_.Empresa);
    e.Open();
    const int banco6 = e.FieldByName("API_PIX_BANCO").AsInteger();
    const bool gatewayAtivo = e.TextoCampo("USAAPIPIX_MERCADOPAGO") == QLatin1String("S");
    const bool estaticoAtivo = e.TextoCampo("USAAPIPIX_BB") == QLatin1String("S");

    const bool linhaGateway =
        data::ExecScalar(
            banco,
            "select count(*) from forma_pagamento fpg\nleft join vendas_fpg vfpg on "
            "fpg.codigo=vfpg.id_forma\nwhere\nvfpg.vendas_master=:venda and\nvfpg.total > 0  and "
            "vfpg.tipo = 'I' and fpg.usa_api='S'",
            {{"venda", venda}})
            .toInt() > 0;
    if (linhaGateway) {
        // A charge approved on an earlier attempt (the lines keep their mark) is not made again.
        const bool recebido = data::ExecScalar(banco,
                                               "SELECT COUNT(*) FROM VENDAS_FPG WHERE VENDAS_MASTER=:V AND "
                                               "TIPO='I' AND VALOR>0 AND COALESCE(FEZ_PIX,'N')<>'S'",
                                               {{"V", venda}})
                                  .toInt() == 0;
        // This stands before the checks of the settings, so a sale already collected can still be
        // closed after the API was switched off.
        if (pixJaFeito || recebido) return p;
        // Going on would finish the sale with its PIX money never collected.
        if (banco6 != 6)
            throw EFechamentoVenda(QStringLiteral(
                "PIX pela API não configurado: em Empresa, \"Selecione a API para Usar\" deve ser "
                "\"Mercado Pago\"!"));
        if (!gatewayAtivo)
            throw EFechamentoVenda(
                QStringLiteral("PIX pela API desativado: em Empresa, marque \"Usar API\" do Mercado Pago!"));
        p.Caminho = TPassoPix::Gateway;
        p.ValorTotal = valor;
        p.Descricao = QStringLiteral("Referente a Venda Num: ") + QString::number(venda);
        data::TQuery v(&banco);
        v.SetSQL(QStringLiteral("SELECT vm.CPF_NOTA, pe.EMAIL1, pe.RAZAO, pe.FANTASIA FROM VENDAS_MASTER vm "
                                "LEFT JOIN PESSOA pe ON pe.CODIGO=vm.ID_CLIENTE WHERE vm.CODIGO=:V"));
        v.ParamByName("V").SetAsInteger(venda);
        v.Open();
        const QString cpf = v.TextoCampo("CPF_NOTA");
        // The sale's document decides the whole payer. Without a valid one the customer's name and
        // e-mail are not used either, and the complete placeholder payer goes out.
        if (ValidaDocumento(cpf)) {
            const QString email = v.TextoCampo("EMAIL1").trimmed();
            // An address that is blank or has no "@" is replaced by the default, so the charge
            // goes out with an address in it.
            p.Pagador.Email = !email.isEmpty() && email.contains('@') ? email : EmailPadrao();
            p.Pagador.Nome = v.TextoCampo("RAZAO");
            p.Pagador.SobreNome = v.TextoCampo("FANTASIA");
            p.Pagador.Doc = tiraPontuacaoPix(cpf);
        } else {
            p.Pagador = {EmailPadrao(), QStringLiteral("CONSUMIDOR"), QStringLiteral("FINAL"),
                         QStringLiteral("00000000000")};
        }
        return p;
    }
    // Neither way on: finishing would mark the PIX paid with nothing for the customer to scan.
    if (!estaticoAtivo)
        throw EFechamentoVenda(QStringLiteral(
            "PIX sem QR code: nenhuma cobrança PIX está ligada. Em Empresa, aba \"API PIX\", marque "
            "\"Ativo\" do \"PIX Estático\" (o QR code da chave PIX da forma de pagamento) ou configure a API "
            "do Mercado Pago; ou receba por outra forma."));
    data::TQuery q(&banco);
    q.SetSQL(
        QStringLiteral("select chavepix, tipo_chave_pix, vfpg.total, fpg.descricao from forma_pagamento fpg\n"
                       "left join vendas_fpg vfpg on fpg.codigo=vfpg.id_forma\nwhere\n"
                       "vfpg.vendas_master=:venda and\nvfpg.total > 0  and vfpg.tipo = 'I'"));
    q.ParamByName("venda").SetAsInteger(venda);
    q.Open();
    if (q.IsEmpty()) return p;
    p.Caminho = TPassoPix::Estatico;
    // Only the first row is read, so with several PIX lines the amount, key and form name all come
    // from that one.
    p.ValorLinha = q.FieldByName("TOTAL").AsFloat();
    p.ChaveArmazenada = q.TextoCampo("CHAVEPIX");
    // 0 is a real type, CPF, so a missing type needs a value of its own. -1 makes ChavePorTipo
    // refuse it, and the error below follows.
    p.TipoChave = q.FieldByName("TIPO_CHAVE_PIX").IsNull() ? -1 : q.FieldByName("TIPO_CHAVE_PIX").AsInteger();
    p.TemChavePSP = ChavePorTipo(p.ChaveArmazenada, p.TipoChave, p.ChavePSP);
    // Both tests are needed: ChavePorTipo returns true for a blank key as long as its type is
    // known.
    if (p.ChaveArmazenada.trimmed().isEmpty() || !p.TemChavePSP)
        throw EFechamentoVenda(
            QStringLiteral("PIX sem chave: informe a \"Chave PIX\" e o seu tipo na forma de pagamento \"%1\" "
                           "(Financeiro > Forma de Pagamentos) para o QR code do PIX Estático.")
                .arg(q.TextoCampo("DESCRICAO").trimmed()));
    p.Adicional = QStringLiteral("Referente a compra de número: ") + QString::number(venda);
    return p;
}

void TServicoPixFechamento::MarcaPixRecebido(int venda) {
    data::TTransactionGuard g(sessao_.Banco());
    // The filter is the same as in Prepara's count of unmarked lines, so that count is zero
    // afterwards. If one of the two changes, the other has to change with it.
    data::ExecStatement(sessao_.Banco(),
                        "UPDATE VENDAS_FPG SET FEZ_PIX='S' WHERE VENDAS_MASTER=:V AND TIPO='I' AND VALOR>0",
                        {{"V", venda}});
    g.Commit();
}

} // namespace qelt::pos
