/*
 * Turns a sale into an NF-e and then either keeps or undoes the result. GeraNFeVenda stores the
 * header and returns the CODIGO that ImportaVendaNFe needs to fill in seller, discount, items and
 * receivables. Transmitida reads the stored situation, which tells a caller whether the note
 * belongs on the sale (FinalizaComNFe or VinculaNFe) or has to be removed (DescartaNFeVenda).
 * Little is held between calls beyond the session and the batch number, so the sale and note codes
 * travel as arguments and the state lives in the database.
 */
#include "pos/fiscal/ServicoNFeVenda.h"

#include "dfe/ItensNFe.h"
#include "dfe/LinhasNFe.h"
#include "finance/Titulos.h"
#include "nfe/ServicoNFe.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "registers/produtos/ServicoEstoque.h"

namespace qelt::pos {

TServicoNFeVenda::TServicoNFeVenda(core::TSessao sessao, int lote)
    : sessao_(std::move(sessao)), lote_(lote) {}

int TServicoNFeVenda::GeraNFeVenda(int venda) {
    data::TConnection& banco = sessao_.Banco();
    nfe::TServicoNFe s(sessao_, nfe::TFormaNFe::Antiga);
    nfe::TDadosOrigem o;
    o.Venda = venda;
    // A sale without a customer reads as 0 here, and NovaNota receives that 0 as the customer
    // code.
    o.Cliente =
        data::ExecScalar(banco, "SELECT ID_CLIENTE FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", venda}})
            .toInt();
    nfe::TLinhaNFe n = s.NovaNota(nfe::TOrigemNFe::FechaVenda, o);
    // The name is filled from PESSOA only when NovaNota left it blank, and it must happen before
    // GravaCabecalho for the stored header to carry it.
    if (n.S("NOME").trimmed().isEmpty())
        n.Set("NOME",
              data::ExecScalar(banco, "SELECT RAZAO FROM PESSOA WHERE CODIGO=:C", {{"C", o.Cliente}}));
    s.GravaCabecalho(n);
    return n.I("CODIGO");
}

// Rebuilds the note from the sale in a fixed order: old items out, header fields, new items,
// receivables, cash amount.
void TServicoNFeVenda::ImportaVendaNFe(int nfe, int venda, bool novo) {
    data::TConnection& banco = sessao_.Banco();
    nfe::TServicoNFe s(sessao_, nfe::TFormaNFe::Antiga);
    nfe::TLinhaNFe n = s.AbreNota(nfe);
    // Items already on the note go first, so importing the same sale again replaces the items
    // instead of doubling them.
    for (const nfe::TLinhaNFe& i : s.Itens(nfe))
        s.ExcluiItem(n, i.I("CODIGO"));
    data::TQuery vm(&banco);
    vm.SetSQL(QStringLiteral("SELECT FK_VENDEDOR, DESCONTO FROM VENDAS_MASTER WHERE CODIGO=:V"));
    vm.ParamByName("V").SetAsInteger(venda);
    vm.Open();
    n.Set("FK_VENDEDOR", vm.FieldByName("FK_VENDEDOR").Value());
    n.Set("DESCONTO", vm.FieldByName("DESCONTO").AsFloat());
    n.Set("FKVENDA", venda);
    n.Set("IMPORTOU", "S");
    s.GravaCabecalho(n);

    data::TQuery it(&banco);
    it.SetSQL(
        QStringLiteral("select VD.*, pro.DESCRICAO AS DESCRICAO_SL, pro.EFISCAL FROM VENDAS_DETALHE VD\n"
                       "left join produto pro on pro.codigo=vd.id_produto\nwhere\nVD.FKVENDA=:CODIGO\n"
                       "ORDER BY VD.ITEM;"));
    it.ParamByName("CODIGO").SetAsInteger(venda);
    it.Open();
    for (it.First(); !it.Eof(); it.Next()) {
        data::TQuery pr(&banco);
        pr.SetSQL(
            QStringLiteral(" select pr.codigo, pr.codbarra, pr.unidade, pr.cfop,  pr.ncm,  pr.qtd_atual from "
                           "produto pr  where  pr.codigo=:id "));
        pr.ParamByName("id").SetAsInteger(it.FieldByName("ID_PRODUTO").AsInteger());
        pr.Open();
        nfe::TLinhaNFe item;
        item.Set("ID_PRODUTO", it.FieldByName("ID_PRODUTO").AsInteger());
        // Called while the item holds only its product code. The description, quantity, price,
        // unit and barcode set afterwards therefore have the last word over anything filled in
        // here.
        s.ProdutoDoItem(n, item, true);
        QString descricao = it.TextoCampo("DESCRICAO_SL");
        if (novo && it.FieldByName("DESCRICAO_SL").IsNull()) descricao = it.TextoCampo("PRODUTO");
        item.Set("DESCRICAO", descricao);
        const double qtd = it.FieldByName("QTD").AsFloat(), preco = it.FieldByName("PRECO").AsFloat();
        item.Set("QTD", qtd);
        item.Set("PRECO", preco);
        item.Set("UNIDADE", pr.TextoCampo("UNIDADE"));
        item.Set("COD_BARRA", pr.TextoCampo("CODBARRA"));
        // Plain quantity times price, so 3 at 2.50 gives 7.50. The sale's discount is not spread
        // over the items; it sits in the header's DISCOUNT field, DESCONTO.
        item.Set("TOTAL", qtd * preco);
        item.Set("EVENDA", "S");
        s.InsereItem(n, item);
    }
    // Must come before the sum below, which finds the receivables by fk_nfe, the link made here.
    VinculaReceberNFe(nfe, venda);
    const double receber =
        data::ExecScalar(banco, "select SUM(VALOR) from CRECEBER where fk_nfe=:id", {{"id", nfe}}).toDouble();
    // DINHEIRO is what the receivables leave over: a TOTAL of 100 with 60 in receivables gives 40.
    // With no receivables the sum is null, reads as 0, and the field is left alone. The note is
    // opened again so that TOTAL is read after the items went in.
    if (receber > 0) {
        n = s.AbreNota(nfe);
        n.Set("DINHEIRO", n.N("TOTAL") - receber);
        s.GravaCabecalho(n);
    }
}

void TServicoNFeVenda::VinculaReceberNFe(int nfe, int venda) {
    finance::TServicoTitulos(sessao_).VinculaNFe(venda, nfe);
}

// The situation is compared as text, and a note that does not exist gives an empty string, hence
// false.
bool TServicoNFeVenda::Transmitida(int nfe) const {
    return data::ExecScalar(sessao_.Banco(), "SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO=:C", {{"C", nfe}})
               .toString() == QLatin1String("2");
}

// The link is written before FinalizaVenda runs, so the sale already carries its note while it is
// being finished. An exception there skips the Commit at the end.
void TServicoNFeVenda::FinalizaComNFe(int venda, int nfe) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    data::ExecStatement(banco, "UPDATE VENDAS_MASTER SET FK_NFE=:N WHERE CODIGO=:V",
                        {{"N", nfe}, {"V", venda}});
    TServicoFinalizaVenda(sessao_, lote_).FinalizaVenda(venda, QStringLiteral("N"));
    g.Commit();
}

// Writes the same link as FinalizaComNFe but leaves the sale's situation untouched.
void TServicoNFeVenda::VinculaNFe(int venda, int nfe) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    data::ExecStatement(banco, "UPDATE VENDAS_MASTER SET FK_NFE=:N WHERE CODIGO=:V",
                        {{"N", nfe}, {"V", venda}});
    g.Commit();
}

void TServicoNFeVenda::DescartaNFeVenda(int nfe) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    // Items the operator added in the older form may have moved stock: it goes back.
    const QVariantMap nota =
        data::ExecRow(banco, "SELECT MOVIMENTO, NUMERO FROM NFE_MASTER WHERE CODIGO=:N", {{"N", nfe}});
    const QString movimento = nota.value("MOVIMENTO").toString();
    // The sign reverses the note's own movement: an "S" note holding 3 units puts 3 back, an "E"
    // note takes 3 out, and any other value moves no stock.
    const int sinal = movimento == QLatin1String("S") ? 1 : movimento == QLatin1String("E") ? -1 : 0;
    if (sinal != 0) {
        registers::TServicoEstoque estoque(sessao_);
        const QString transacao = QStringLiteral("NF-E %1 DESCARTADA").arg(nota.value("NUMERO").toString());
        // Summed by product, so two lines of 2 and 1 make a single movement of 3. Only items
        // marked GERA_ES='S' count. This has to run before the items are deleted below, as they
        // are its source.
        for (const QVariantMap& item : data::ExecRows(
                 banco,
                 "SELECT ID_PRODUTO, SUM(QTD) AS QTD FROM NFE_DETALHE WHERE FKNFE=:N AND GERA_ES='S' "
                 "GROUP BY ID_PRODUTO",
                 {{"N", nfe}}))
            estoque.MovimentaNFe(item.value("ID_PRODUTO").toInt(), sinal * item.value("QTD").toDouble(),
                                 transacao);
    }
    // Items, receivable links and header go under one commit, the header last because the two
    // steps before it still refer to the note.
    dfe::ExcluiItensNFe(banco, nfe);
    finance::TServicoTitulos(sessao_).DesvinculaNFe(nfe);
    dfe::ExcluiNFeNaoAutorizada(banco, nfe);
    g.Commit();
}

} // namespace qelt::pos
