/*
 * Closes a purchase: it works out whether payables are needed, then writes ST values, product
 * prices, payables, status and stock under one transaction. The caller is expected to run Valida,
 * ask PassoFinanceiro which step applies and, for Dialogo, have a plan ready for Finaliza.
 * Finaliza asks PassoFinanceiro again with the purchase as stored, so its decision does not rest
 * on the caller's record. A missing plan or an unreadable XML is refused before the transaction
 * opens. Etiquetas stands apart from this path and only fills a label list.
 */
#include "purchases/ServicoFinalizaCompra.h"

#include "finance/Titulos.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "purchases/ServicoCompra.h"
#include "purchases/Tabelas.h"
#include "registers/produtos/ServicoEstoque.h"
#include "registers/produtos/ServicoPrecoEstoque.h"

#include <QTime>
#include <cmath>

namespace qelt::purchases {

// Finaliza does not run these checks, so the caller has to. Items are counted in the table, so a
// line not yet saved does not count. The invoice number is the caller's text, not a field of
// compra, and blanks alone are refused. The first failing check throws, so only one message is
// shown at a time.
void TServicoFinalizaCompra::Valida(const TRegistro& compra, const QString& nota) const {
    const int itens =
        data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT COUNT(*) FROM COMPRA_ITENS WHERE FK_COMPRA = :C"),
                         {{"C", compra.I("ID")}})
            .toInt();
    if (itens == 0) throw ECompra(QStringLiteral("Informe os Itens da Compra!"));
    if (nota.trimmed().isEmpty()) throw ECompra(QStringLiteral("Informe o Número da Nota!"));
    if (compra.I("FORNECEDOR") <= 0) throw ECompra(QStringLiteral("Informe o fornecedor!"));
}

TPassoFinanceiro TServicoFinalizaCompra::PassoFinanceiro(const TRegistro& compra,
                                                         bool gerarFinanceiro) const {
    // a total of 0 or less has nothing to pay: it finishes as with the box unticked
    if (!gerarFinanceiro || compra.N("TOTAL") <= 0) return TPassoFinanceiro::Nenhum;
    // The flag alone is not enough: at least one CPAGAR row must still exist. With TOTAL 500 and
    // the flag "S", two rows give Duplicatas, but no rows give Dialogo, as do an empty flag and
    // "N".
    const QString duplicata = compra.S("LEU_DUPLICATA").trimmed();
    if (!duplicata.isEmpty() && duplicata != QLatin1String("N") &&
        data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :C"),
                         {{"C", compra.I("ID")}})
                .toInt() > 0)
        return TPassoFinanceiro::Duplicatas;
    return TPassoFinanceiro::Dialogo;
}

// With PR_SUGESTAO 16.50 and PR_VENDA_ANTERIOR 15.00, a PR_VENDA of 15.00 gives 16.50, while a
// typed 15.90 stays 15.90. Both prices are rounded before the comparison so that binary noise does
// not pass for a change. A suggestion of 0 never replaces the price.
double TServicoFinalizaCompra::PrecoVendaItem(const TRegistro& item, bool ajustaVenda) {
    if (!ajustaVenda) return item.N("PRECO_PRODUTO");
    // an item whose sale price is still the product's former one takes the suggested price;
    // one the clerk changed keeps what was typed
    const double venda = item.N("PR_VENDA");
    if (item.N("PR_SUGESTAO") > 0 &&
        br::ArredondaReais(venda) == br::ArredondaReais(item.N("PR_VENDA_ANTERIOR")))
        return br::ArredondaReais(item.N("PR_SUGESTAO"));
    return venda;
}

// Only an exact "N" in AJUSTA_PV keeps the sale prices; null or empty counts as ticked.
void TServicoFinalizaCompra::AjustaPrecos(int compra) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    registers::TServicoPrecoEstoque precos(sessao_);
    // "Ajusta Preço de Venda" unticked: the costs change, the sale prices stay
    const bool ajustaVenda =
        data::ExecScalar(conn, QStringLiteral("SELECT AJUSTA_PV FROM COMPRA WHERE ID = :C"), {{"C", compra}})
            .toString() != QLatin1String("N");
    // The inner join drops items whose product no longer exists, as there is no price to adjust.
    // Each item makes its own call, so for a product on two lines the one with the higher ITEM
    // comes last.
    for (const TRegistro& i :
         LeLinhas(conn,
                  QStringLiteral("SELECT I.*, P.MARGEM AS MARGEM_PRODUTO, P.PR_VENDA AS PRECO_PRODUTO FROM "
                                 "COMPRA_ITENS I JOIN PRODUTO P ON P.CODIGO = I.FK_PRODUTO WHERE "
                                 "I.FK_COMPRA = :C ORDER BY I.ITEM"),
                  {{"C", compra}})) {
        const double custo = i.N("VL_UNITARIO");
        // A unit value of 10.00 with PERC_CUSTO 5 gives 10.50. This figure serves the test and the
        // margin below; AjustaPreco gets the raw cost and the percentage instead.
        const double custo2 = br::ArredondarMeioAcima(custo + custo * i.N("PERC_CUSTO") / 100, 2);
        // a price that cannot be derived (no cost, no margin) leaves the product as it was
        if (i.N("MARGEM_PRODUTO") <= 0 && custo2 == 0) continue;
        const double venda = PrecoVendaItem(i, ajustaVenda);
        // When the sale price is kept, the margin has to follow the new cost: 12.60 over 10.50
        // gives 20. A cost of 0 or less would make the division meaningless, so the item's own
        // margin is used then.
        const double margem = ajustaVenda || custo2 <= 0 ? i.N("PR_MARGEM") : (venda / custo2 - 1) * 100;
        precos.AjustaPreco(i.I("FK_PRODUTO"), compra, custo, i.N("PERC_CUSTO"), venda, margem);
    }
    precos.UltimoFornecedorCompra(compra);
    guarda.Commit();
}

// Runs inside Finaliza's transaction and opens none of its own. The removals must come before the
// inserts, since both go by the purchase ID and would otherwise hit the new rows.
void TServicoFinalizaCompra::gravaPlano(const TRegistro& compra, const TPlanoParcelas& plano) {
    data::TConnection& conn = sessao_.Banco();
    const int id = compra.I("ID");
    finance::TServicoTitulos titulos(sessao_);
    titulos.RemoveCaixa(finance::TVinculoCaixa::Compra, id);
    titulos.RemovePagarCompra(id);
    // A plan without a down payment writes no cash movement, only the instalments.
    if (plano.EntradaGerada() > 0) {
        // A purchase without a company falls back to the session's company for the cash and plan
        // accounts.
        const TConfigCompra cfg =
            LeConfigCompra(conn, compra.I("EMPRESA") ? compra.I("EMPRESA") : sessao_.Empresa);
        finance::TMovimentoCaixa m;
        m.Emissao = sessao_.Hoje();
        m.Hora = sessao_.Hora();
        m.Doc = QStringLiteral("CO.") + QString::number(id);
        m.TipoMovimento = QStringLiteral("CO");
        m.Conta = cfg.CaixaGeral;
        m.Plano = cfg.PlanoCompra;
        m.Historico = compra.S("NOME").isEmpty() ? compra.S("VIRTUAL_FORNECEDOR") : compra.S("NOME");
        m.Saida = br::Centavos(plano.EntradaGerada());
        m.FkCompra = id;
        finance::TServicoTitulos(sessao_).GravaCaixa(m);
    }
    for (const TParcela& p : plano.Parcelas()) {
        finance::TServicoTitulos::TPagarCompra t;
        t.Compra = id;
        t.Fornecedor = compra.I("FORNECEDOR");
        t.Empresa = compra.I("EMPRESA");
        t.Doc = p.Doc;
        t.Historico = QStringLiteral("REF.COMPRA Nº") + QString::number(id);
        t.Vencimento = p.Vencimento;
        t.Valor = br::Centavos(p.Valor);
        finance::TServicoTitulos(sessao_).InserePagarCompra(t);
    }
}

// The order matters: all that can refuse the finish without writing comes first, then the writes
// under one guard. An exception before Commit leaves the purchase unfinished.
void TServicoFinalizaCompra::Finaliza(int id, bool gerarFinanceiro,
                                      const std::optional<TPlanoParcelas>& plano) {
    TServicoCompra servico(sessao_);
    const TRegistro compra = servico.Compra(id);
    const TPassoFinanceiro passo = PassoFinanceiro(compra, gerarFinanceiro);
    if (passo == TPassoFinanceiro::Dialogo && !plano) throw ECompra(QStringLiteral("Gere as parcelas!"));
    // other terms than the invoice's duplicates (a full down payment, say) replace them
    const bool comPlano =
        passo == TPassoFinanceiro::Dialogo || (passo == TPassoFinanceiro::Duplicatas && plano);
    // Runs ahead of the transaction, so if it throws nothing has been written.
    if (comPlano) plano->Conclui();
    // the stored invoice is read before the unit: a note that cannot be read changes nothing
    std::vector<TServicoCompra::TStNota> st;
    const QString xml = compra.S("XML");
    if (!xml.trimmed().isEmpty()) {
        // finishing without the note's ST would store wrong tax values as if they were right
        const QString falha = QStringLiteral(
            "O XML da nota gravado na compra Nº %1 não pôde ser lido%2.\r\nA compra não foi finalizada: "
            "importe o XML da nota novamente.");
        try {
            st = TServicoCompra::LeStDoXml(xml);
        } catch (const std::exception& e) {
            // The ID fills %1 first and the reason goes in last, so a percent mark inside the
            // reason is not taken for a placeholder.
            throw ECompra(falha.arg(id).arg(QStringLiteral(": ") + QString::fromUtf8(e.what())));
        }
    }
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    // AjustaPrecos reads the items from the database again, so it works on the rows as AplicaSt
    // left them. An invoice that yields no ST entries skips the step.
    if (!st.empty()) servico.AplicaSt(id, st);
    AjustaPrecos(id);
    if (comPlano && passo == TPassoFinanceiro::Duplicatas)
        finance::TServicoTitulos(sessao_).RemovePagarCompra(id);
    if (comPlano) gravaPlano(compra, *plano);
    data::ExecStatement(conn, QStringLiteral("UPDATE COMPRA SET STATUS = 'F' WHERE ID = :C"), {{"C", id}});
    registers::TServicoEstoque estoque(sessao_);
    estoque.AddEstoqueCompra(id, compra.S("EHFISCAL"));
    estoque.AddEstoqueGRadeCompra(id);
    estoque.ApagaCompra_GRade(id);
    guarda.Commit();
}

// Rows are appended without clearing the list, so cds must already be open with these fields and
// keeps what it held. The left join still gives a label to an item whose product is gone. PR_VENDA
// is the item's price, while the wholesale price is the product's.
void TServicoFinalizaCompra::Etiquetas(int compra, data::TDataSet& cds) const {
    for (const TRegistro& i :
         LeLinhas(sessao_.Banco(),
                  QStringLiteral("SELECT I.FK_PRODUTO, I.DESCRICAO, I.PR_VENDA, P.CODBARRA, "
                                 "P.PRECO_ATACADO, P.REFERENCIA, P.UNIDADE FROM COMPRA_ITENS I "
                                 "LEFT JOIN PRODUTO P ON P.CODIGO = I.FK_PRODUTO WHERE "
                                 "I.FK_COMPRA = :C ORDER BY I.ITEM"),
                  {{"C", compra}})) {
        cds.Append();
        cds.FieldByName("CODIGO").SetAsInteger(i.I("FK_PRODUTO"));
        cds.FieldByName("CODBARRA").SetAsString(i.S("CODBARRA"));
        cds.FieldByName("DESCRICAO").SetAsString(i.S("DESCRICAO"));
        cds.FieldByName("PR_VENDA").SetAsFloat(i.N("PR_VENDA"));
        cds.FieldByName("PRECO_ATACADO").SetAsFloat(i.N("PRECO_ATACADO"));
        cds.FieldByName("REFERENCIA").SetAsString(i.S("REFERENCIA"));
        cds.FieldByName("UNIDADE").SetAsString(i.S("UNIDADE"));
        cds.FieldByName("COLECAO").SetAsString(QString());
        cds.Post();
    }
}

} // namespace qelt::purchases
