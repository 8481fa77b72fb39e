/*
 * Finishes a sale and supplies what is printed for it. Both ways of finishing, the plain one and
 * the NFC-e one, go through one private routine that marks the sale, closes its payment lines and
 * takes the stock in a single repeatable transaction; the till movement is posted afterwards in
 * its own. The ESTOQUE_BAIXADO flag on the sale is the shared state that keeps stock from being
 * taken twice, and cancelling resets it. The batch given at construction wins over the one stored
 * on the sale. The remaining methods only read the database, to choose report models, open the
 * order's data sets and build payment texts, tickets and the credit receipt.
 */
#include "pos/fechamento/ServicoFinalizaVenda.h"

#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/venda/EstoqueItensVenda.h"
#include "pos/venda/VendaAberta.h"

#include "dfe/nfce/FinalizacaoVendaNFCe.h"

#include "finance/ContasCaixa.h"
#include "finance/ServicoCaixa.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"

#include <QLocale>
#include <QSqlQuery>
#include <cmath>

namespace qelt::pos {

namespace {

// An invalid date gives an empty string, so a ticket for a sale without an issue date prints just
// the label.
QString dataFinaliza(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString horaFinaliza(const QTime& t) {
    return t.toString(QStringLiteral("hh:mm:ss"));
}

// Left joins keep the sale's row even without a customer, account or seller, whose columns are
// then null. The seller's name comes out under two aliases, vendedor and virtual_vendedor.
const char* const kPedidoPV =
    " select PV.*, PES.razao, ve.nome as vendedor,  co.descricao as conta, ve.nome as virtual_vendedor "
    "from VENDAS_MASTER PV  LEFT JOIN pessoa PES on PES.codigo= PV.id_cliente  LEFT JOIN contas co on "
    "co.codigo= PV.fk_caixa  LEFT JOIN vendedores ve on ve.codigo= PV.fk_vendedor  where pv.codigo=:codigo";

} // namespace

// Ties every query to the same connection and opens none of them; AbreDadosPedido does that.
TDadosPedido::TDadosPedido(data::TConnection* banco)
    : PV(banco), Itens(banco), Cliente(banco), Empresa(banco), VendasFPG2(banco), VendasFPG(banco), CR(banco),
      CRTotal(banco), Troca(banco), Quartos(banco) {}

TServicoFinalizaVenda::TServicoFinalizaVenda(core::TSessao sessao, int lote)
    : sessao_(std::move(sessao)), lote_(lote) {}

// Hands the dfe side a callback, so it can finish a sale through this module. The callback
// captures nothing and builds its services from the session and batch it receives on each call.
// The sale is finished first, and its zeroed payment lines are deleted afterwards.
void RegistraFinalizacaoNFCe() {
    dfe::RegistraFinalizaVendaNFCe([](const dfe::TFinalizacaoVendaNFCe& f) {
        TServicoFinalizaVenda(f.Sessao, f.Lote).FinalizaVendaNFCe(f.Venda, QStringLiteral("S"), f.Numero);
        TServicoFechaVenda(f.Sessao).ApagaPagamentosZerados(f.Venda);
    });
}

// Shared by both finishes, which differ in the update they pass and in whether the sale must still
// be open. The parameters, batch included, are worked out once by the caller and reused if the
// transaction is repeated.
void TServicoFinalizaVenda::finaliza(int venda, const QString& sql, const QVariantMap& params,
                                     bool soAberta) {
    data::TConnection& banco = sessao_.Banco();
    // the products' stock rows are shared with the other terminals: a lost conflict runs again
    data::RepeteEmConflito(banco, [&] {
        // The guard belongs inside the repeated block, so each attempt has a transaction of its
        // own. Anything added here may run more than once, so it must be database work that is
        // undone with the attempt.
        data::TTransactionGuard g(banco);
        // held to the commit: another terminal's finish of the same sale waits, then finds it done
        if (soAberta) TravaVendaAberta(banco, venda);
        data::ExecStatement(banco, sql, params);
        // The paid lines of a finished sale are what the till's closing summary counts.
        data::ExecStatement(banco, "UPDATE VENDAS_FPG SET SITUACAO='F' WHERE VENDAS_MASTER=:V AND VALOR>0",
                            {{"V", venda}});
        // In the same transaction as the status change, so a sale isn't left finished with its
        // stock still to be taken.
        baixaEstoque(venda);
        g.Commit();
    });
    // Stays outside the repeated block and after the commit: it opens its own transaction and
    // posts only if it reads the sale as finished.
    LancaMovimentoCaixa(venda);
}

// The conditional update does the test and the marking in one statement. The first call changes
// 'N' to 'S', gets one row and moves the stock; a second call changes no row and returns. A sale
// whose flag is null or already 'S' is likewise left alone.
void TServicoFinalizaVenda::baixaEstoque(int venda) {
    data::TConnection& banco = sessao_.Banco();
    // A sale rung up without taking stock (the 2.0 screen, or one whose stock was given back)
    // takes it when it is finished; the flag makes a second finish or a reversal see it once.
    if (data::ExecStatement(banco,
                            "UPDATE VENDAS_MASTER SET ESTOQUE_BAIXADO = 'S' WHERE CODIGO = :V AND "
                            "ESTOQUE_BAIXADO = 'N'",
                            {{"V", venda}}) == 0)
        return;
    MoveEstoqueItensVenda(sessao_, venda, QStringLiteral("S"), true);
}

// A sale that doesn't exist, or has no batch, gives 0 when the object has no batch either.
int TServicoFinalizaVenda::loteDaVenda(int venda) const {
    // Without a batch of this run the sale keeps the one its conclusion stamped.
    if (lote_ > 0) return lote_;
    return data::ExecScalar(sessao_.Banco(), "SELECT COALESCE(LOTE,0) FROM VENDAS_MASTER WHERE CODIGO=:V",
                            {{"V", venda}})
        .toInt();
}

// The ordinary finish: it locks the sale and requires it to be open. The flag is stored in
// FLAG_NFCE as the caller gives it.
void TServicoFinalizaVenda::FinalizaVenda(int venda, const QString& flag) {
    finaliza(venda,
             "UPDATE VENDAS_MASTER SET SITUACAO=:SIT, FLAG_NFCE=:FLAG, TIPO=:TIPO, LOTE=:LOTE WHERE "
             "CODIGO=:CODIGO",
             {{"SIT", "F"}, {"FLAG", flag}, {"TIPO", "V"}, {"LOTE", loteDaVenda(venda)}, {"CODIGO", venda}},
             true);
}

// Also stores the NFC-e number in NECF. The open check is skipped here, so this can run on a sale
// that is already finished; the stock flag then keeps the items from being taken again.
void TServicoFinalizaVenda::FinalizaVendaNFCe(int venda, const QString& flag, int necf) {
    finaliza(venda,
             "UPDATE VENDAS_MASTER SET SITUACAO=:SIT, FLAG_NFCE=:FLAG, TIPO=:TIPO, LOTE=:LOTE, NECF=:NECF "
             "WHERE CODIGO=:CODIGO",
             {{"SIT", "F"},
              {"FLAG", flag},
              {"TIPO", "V"},
              {"LOTE", loteDaVenda(venda)},
              {"NECF", necf},
              {"CODIGO", venda}},
             false);
}

// Posts the sale's total and change to the till under the session's cash account and user. It
// reads the status afresh, and a sale that is missing or not 'F' posts nothing.
void TServicoFinalizaVenda::LancaMovimentoCaixa(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    data::TQuery vm(&banco);
    vm.SetSQL("SELECT SITUACAO, COALESCE(TOTAL,0) TOTAL, COALESCE(TOTAL_TROCA,0) TOTAL_TROCA FROM "
              "VENDAS_MASTER WHERE CODIGO=:V");
    vm.ParamByName("V").SetAsInteger(venda);
    vm.Open();
    if (!vm.IsEmpty() && vm.FieldByName("SITUACAO").AsString() == QLatin1String("F")) {
        // Taken once, so the date and time of the movement come from the same instant even around
        // midnight.
        const QDateTime agora = sessao_.AgoraLocal();
        finance::GravaMovimentoVenda(banco,
                                     {.Caixa = sessao_.Caixa,
                                      .Usuario = sessao_.Usuario,
                                      .Lote = loteDaVenda(venda),
                                      .Venda = venda,
                                      .Historico = QString::fromUtf8("REF.VENDA Nº") + QString::number(venda),
                                      .Data = agora.date(),
                                      .Hora = agora.time(),
                                      .Entrada = vm.FieldByName("TOTAL").AsFloat(),
                                      .Troca = vm.FieldByName("TOTAL_TROCA").AsFloat()});
    }
    g.Commit();
}

// Opens no transaction itself, so the lock lasts only as long as the one the caller is holding.
void TServicoFinalizaVenda::ConfereVendaAberta(int venda) {
    TravaVendaAberta(sessao_.Banco(), venda);
}

// True means a shortage, not that stock is sufficient: a line of 3 for a product with a fiscal
// quantity of 2 counts, a line of 2 doesn't. Services are left out. A line whose product isn't
// found, or has a null quantity, compares as unknown and isn't counted.
bool TServicoFinalizaVenda::ChecaEstoqueFiscal(int venda) const {
    return data::ExecScalar(sessao_.Banco(),
                            "select count(*) qtd FROM VENDAS_DETALHE VD left join produto pro on "
                            "pro.codigo=vd.id_produto where VD.FKVENDA=:CODIGO and pro.qtd_fiscal<vd.qtd and "
                            "COALESCE(pro.servico, 'N') <> 'S'",
                            {{"CODIGO", venda}})
               .toInt() > 0;
}

bool TServicoFinalizaVenda::ExibeEstoqueFiscal() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT EXIBE_ESTOQUE_FISCAL FROM EMPRESA WHERE CODIGO=:E",
                            {{"E", sessao_.Empresa}})
               .toString() == QLatin1String("S");
}

namespace {

// The lines above zero in code order with their form's description.
QList<std::pair<QString, double>> pagamentosFinaliza(data::TConnection& banco, int venda) {
    data::TQuery q(&banco);
    q.SetSQL("select fpg.descricao, vfpg.valor from vendas_fpg vfpg left join forma_pagamento fpg on "
             "fpg.codigo=vfpg.id_forma where vfpg.vendas_master=:V and vfpg.valor>0 order by vfpg.codigo");
    q.ParamByName("V").SetAsInteger(venda);
    q.Open();
    QList<std::pair<QString, double>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsFloat()});
    return r;
}

} // namespace

// Each payment closes with a bar, so two lines give "|form:value|form:value|" and a sale with no
// payments gives a lone "|". Lines are not grouped: the same form used twice appears twice.
QString TServicoFinalizaVenda::MontaResumoPagamentos(int venda) const {
    QString r = QStringLiteral("|");
    for (const auto& [forma, valor] : pagamentosFinaliza(sessao_.Banco(), venda))
        r += forma + ':' + br::FormataReaisSemMilhar(valor) + '|';
    return r;
}

QString TServicoFinalizaVenda::VariavelFPG(int venda) const {
    return " TOTAL:" +
           br::FormataReaisSemMilhar(
               data::ExecScalar(sessao_.Banco(),
                                "SELECT COALESCE(TOTAL,0) FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", venda}})
                   .toDouble());
}

// Every payment starts with a space, so the text can follow directly after other text. The
// instalments part is added only when it isn't blank, and a sale with neither gives an empty
// string.
QString TServicoFinalizaVenda::VariavelFFPG(int venda) const {
    QString r;
    for (const auto& [forma, valor] : pagamentosFinaliza(sessao_.Banco(), venda))
        r += ' ' + forma + ':' + br::FormataReaisSemMilhar(valor);
    const QString parcelas =
        finance::TServicoCaixa(sessao_).GetParcelas(venda, QLocale(QLocale::Portuguese, QLocale::Brazil));
    if (!parcelas.trimmed().isEmpty()) r += " Parc:" + parcelas;
    return r;
}

// The order of the tests is the priority: delivery beats lodging, lodging beats an exchange, and
// the layout number matters only when none of them applies. A lodging sale that also had an
// exchange therefore uses the lodging model.
TModeloPedido TServicoFinalizaVenda::ModeloPedidoBobina(int venda, bool entrega, bool hospedagem,
                                                        int layout) const {
    if (entrega) return {QStringLiteral("RelPedidoVendaEntrega"), false};
    if (hospedagem) return {QStringLiteral("RelPedidoVendaAP80mm"), true};
    const QString troca =
        data::ExecScalar(sessao_.Banco(), "SELECT FEZ_TROCA FROM VENDAS_MASTER WHERE CODIGO=:V",
                         {{"V", venda}})
            .toString();
    if (troca == QLatin1String("S")) return {QStringLiteral("RelPedidoVendaTroca80mm"), false};
    switch (layout) {
    case 0:
        return {QStringLiteral("RelPedidoVenda80mm"), false};
    case 1:
        return {QStringLiteral("RelPedidoVenda80mmMod02"), false};
    case 2:
        return {QStringLiteral("RelPedidoVenda80mmMod03"), false};
    default:
        // A layout outside 0 to 2 gives an empty model, which the caller has to be ready for.
        return {};
    }
}

QString TServicoFinalizaVenda::ModeloPedidoA4(bool entrega) {
    return entrega ? QStringLiteral("RelPedidoVendaEntrega") : QStringLiteral("RelPedidoVenda");
}

// Fills the data sets an order report reads. The sale must be opened first, because the customer,
// the exchange and the room are looked up from its row. Troca is opened only for a sale marked
// with an exchange and Quartos only for lodging, so code using them has to respect the same
// conditions.
void TServicoFinalizaVenda::AbreDadosPedido(TDadosPedido& d, int venda, bool hospedagem) const {
    const auto abre = [](data::TQuery& q, const QString& sql, const QVariantMap& params) {
        // Closing first lets the same TDadosPedido be loaded again for another sale.
        q.Close();
        q.SetSQL(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.ParamByName(it.key()).Value = it.value();
        q.Open();
    };
    abre(d.PV, QString::fromLatin1(kPedidoPV), {{"codigo", venda}});
    // A missing sale looks up customer 0 instead of reading a field from an empty result.
    const int cliente = d.PV.IsEmpty() ? 0 : d.PV.FieldByName("ID_CLIENTE").AsInteger();
    abre(d.Itens,
         "select pv.*, pro.descricao produto, pro.descricao as descricao_sl, pro.unidade from VENDAS_DETALHE "
         "pv "
         "LEFT JOIN produto pro on pro.codigo=pv.id_produto WHERE FKVENDA=:CODIGO ORDER BY ITEM",
         {{"CODIGO", venda}});
    abre(d.Cliente, "select * from pessoa where codigo=:codigo", {{"codigo", cliente}});
    abre(d.Empresa, "select * from empresa where codigo=:codigo", {{"codigo", sessao_.Empresa}});
    abre(
        d.VendasFPG2,
        "select vfpg.*, fpg.descricao as virtual_forma from vendas_fpg vfpg left join forma_pagamento fpg on "
        "fpg.codigo=vfpg.id_forma where vfpg.vendas_master=:V and vfpg.valor>0 order by vfpg.codigo",
        {{"V", venda}});
    // Unlike VendasFPG2 just above, this one also includes the payment lines at zero.
    abre(
        d.VendasFPG,
        "select vfpg.*, fpg.descricao as virtual_forma from vendas_fpg vfpg left join forma_pagamento fpg on "
        "fpg.codigo=vfpg.id_forma where vfpg.vendas_master=:V order by vfpg.codigo",
        {{"V", venda}});
    abre(d.CR, "select * from CRECEBER where fk_venda=:id order by dtvencimento, codigo", {{"id", venda}});
    // This is the customer's whole outstanding balance in the company, across all sales, while CR
    // above holds only this sale's instalments. With nothing owed it still returns one row, with
    // 0.
    abre(d.CRTotal,
         "select coalesce(sum(vl_restante), 0) vtotal from CRECEBER where fkcliente=:id and vl_restante > 0 "
         "and "
         "fkempresa=:emp",
         {{"id", cliente}, {"emp", sessao_.Empresa}});
    if (!d.PV.IsEmpty() && d.PV.FieldByName("FEZ_TROCA").AsString() == QLatin1String("S"))
        abre(d.Troca, "select * from troca_pdv where fk_venda=:codigo", {{"codigo", venda}});
    // Without a sale the id is null, which equals nothing, so the room set opens empty.
    if (hospedagem)
        abre(d.Quartos, "select * from mesas where eh_quarto = 'S' and codigo =:id order by codigo",
             {{"id", d.PV.IsEmpty() ? QVariant() : d.PV.FieldByName("FK_MESA").Value()}});
}

// Pads with asterisks, and an odd one goes to the right: 15 characters in 20 columns get 5 / 2 = 2
// in front and 3 behind. Text as wide as the line or wider is cut to the width.
QString TServicoFinalizaVenda::CentralizaTicket(const QString& texto, int colunas) {
    if (texto.size() >= colunas) return texto.left(colunas);
    const int frente = int(colunas - texto.size()) / 2;
    return (QString(frente, '*') + texto).leftJustified(colunas, '*');
}

// Returns one list of print lines per ticket, only for products with IMPRIME_TICKET 'S', in item
// order. The tags in angle brackets are printer commands, and each ticket ends with its own cut.
// The date is the sale's issue date, while the time is the one passed in.
QList<QStringList> TServicoFinalizaVenda::Tickets(int venda, int colunas, const QDateTime& agora) const {
    data::TConnection& banco = sessao_.Banco();
    const QString fantasia =
        data::ExecScalar(banco, "SELECT FANTASIA FROM EMPRESA WHERE CODIGO=:E", {{"E", sessao_.Empresa}})
            .toString();
    data::TQuery vm(&banco);
    vm.SetSQL("select vm.data_emissao, ve.nome from vendas_master vm left join vendedores ve on "
              "ve.codigo=vm.fk_vendedor where vm.codigo=:V");
    vm.ParamByName("V").SetAsInteger(venda);
    vm.Open();
    const QDate emissao = vm.IsEmpty() ? QDate() : vm.Fields(0).AsDate();
    const QString vendedor = vm.IsEmpty() ? QString() : vm.Fields(1).AsString();
    data::TQuery q(&banco);
    q.SetSQL(
        "select  vm.data_emissao, vd.codigo as venda, pro.codigo, pro.descricao, vd.qtd from vendas_detalhe "
        "vd left join vendas_master vm on vm.codigo=vd.fkvenda left join produto pro on "
        "pro.codigo=vd.id_produto where vm.codigo=:codigo and pro.imprime_ticket='S' order by vd.item");
    q.ParamByName("codigo").SetAsInteger(venda);
    q.Open();
    QList<QStringList> r;
    for (; !q.Eof(); q.Next()) {
        // The VENDA column is the code of the item line, so each line of a sale has its own number
        // and the copies for one line share it. Code 42 prints as 0042, and codes above four
        // digits are kept whole.
        const QString chave = QString::number(q.FieldByName("VENDA").AsInteger()).rightJustified(4, '0');
        const QStringList ticket{
            "<n>" + fantasia + "</n>",
            QStringLiteral("</linha_simples>"),
            "<n>" + CentralizaTicket("TICKET No. " + chave, colunas) + "</n>",
            "DATA:" + dataFinaliza(emissao).left(33),
            "Hora:" + horaFinaliza(agora.time()),
            "Vendedor:" + vendedor,
            QStringLiteral("</linha_simples>"),
            "<n>" + q.FieldByName("DESCRICAO").AsString() + "</n>",
            QStringLiteral("</linha_simples>"),
            QStringLiteral("</corte>"),
        };
        // A unit begun is a ticket: 2.5 kg sold gives three.
        const double qtd = q.FieldByName("QTD").AsFloat();
        // The small subtraction absorbs floating-point noise: 3.0000001 still gives 3 tickets and
        // not 4. A zero or negative quantity gives none.
        const int vezes = qtd > 0 ? int(std::ceil(qtd - 1e-6)) : 0;
        for (int i = 0; i < vezes; ++i)
            r.append(ticket);
    }
    return r;
}

// Returns an empty list unless the sale has a payment above zero of type 'T', so the caller can
// print whatever comes back. The credit shown is the customer's balance at the time of this call,
// so it has to run after the sale's credit movement for the receipt to include it.
QStringList TServicoFinalizaVenda::ComprovanteCredito(int venda, const QDateTime& agora) const {
    data::TConnection& banco = sessao_.Banco();
    if (data::ExecScalar(
            banco,
            "select first 1 vfpg.codigo from vendas_fpg vfpg where vfpg.vendas_master=:CODIGO and "
            "vfpg.valor>0 and vfpg.tipo='T'",
            {{"CODIGO", venda}})
            .isNull())
        return {};
    data::TQuery e(&banco);
    e.SetSQL("SELECT FANTASIA, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, FONE FROM EMPRESA WHERE CODIGO=:E");
    e.ParamByName("E").SetAsInteger(sessao_.Empresa);
    e.Open();
    data::TQuery p(&banco);
    p.SetSQL(
        "select p.* from pessoa p where p.codigo=(select id_cliente from vendas_master where codigo=:V)");
    p.ParamByName("V").SetAsInteger(venda);
    p.Open();
    // These two helpers give blanks when the company or customer row is missing, so the receipt
    // keeps its layout.
    const auto emp = [&e](const char* c) { return e.IsEmpty() ? QString() : e.FieldByName(c).AsString(); };
    const auto pes = [&p](const char* c) { return p.IsEmpty() ? QString() : p.FieldByName(c).AsString(); };
    return {
        "</ce><n>" + emp("FANTASIA") + "</n>",
        emp("ENDERECO") + "," + emp("NUMERO"),
        emp("BAIRRO").trimmed() + " - " + emp("CIDADE").trimmed() + "-" + emp("UF").trimmed(),
        "Fone: " + emp("FONE").trimmed(),
        QStringLiteral("</linha_simples>"),
        "</ae>Cliente...: " + pes("CODIGO").rightJustified(4, '0') + " => " + pes("RAZAO"),
        "Telefone..: " + pes("FONE1") + " " + pes("CELULAR1"),
        "Emitido em:" + dataFinaliza(agora.date()),
        "Hora......:" + horaFinaliza(agora.time()),
        "Caixa.....:" + sessao_.NomeUsuario,
        QStringLiteral("</linha_simples>"),
        QString::fromUtf8("Total Crédito Atual..: ") +
            br::TDinheiro::DeReais(p.IsEmpty() ? 0 : p.FieldByName("CREDITO").AsFloat())
                .Texto(2), // "###,##00.00"
        QStringLiteral("</linha_simples>"),
        QStringLiteral("<ce><n>DOCUMENTO NAO FISCAL</n></ce>"),
        QString::fromUtf8("<ce>**Obrigado Pela Preferência**</ce>"),
        QStringLiteral("</linha_dupla>"),
        QStringLiteral("</corte>"),
    };
}

// Changes only the markings and moves no product quantity. A flag of 'S' returns to 'N', while
// other values, null included, stay as they are. It opens no transaction, so the caller must hold
// one for both updates to stand or fall together.
void TServicoFinalizaVenda::MarcaVendaCancelada(data::TConnection& banco, int venda) {
    data::ExecStatement(
        banco,
        "UPDATE VENDAS_MASTER SET SITUACAO = 'C', ESTOQUE_BAIXADO = CASE WHEN ESTOQUE_BAIXADO = "
        "'S' THEN 'N' ELSE ESTOQUE_BAIXADO END WHERE CODIGO = :V",
        {{"V", venda}});
    // its payment lines go with it, so no total by payment form counts a cancelled sale
    data::ExecStatement(banco, "UPDATE VENDAS_FPG SET SITUACAO = 'C' WHERE VENDAS_MASTER = :V",
                        {{"V", venda}});
}

} // namespace qelt::pos
