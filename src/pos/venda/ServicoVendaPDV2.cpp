/*
 * Raises or lowers a sale item's quantity by one unit and fills in null item descriptions. Both
 * directions run through altera, which reads the item with its product and sale, rewrites price,
 * value and total, rescales the kit rows, moves stock if the sale has already taken it, and lastly
 * has TServicoVenda redo the sale totals. The totals come from the item values, so the item row
 * has to be updated before them; one Commit closes the whole sequence.
 */
#include "pos/venda/ServicoVendaPDV2.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/venda/RegrasVenda.h"
#include "registers/produtos/ServicoEstoque.h"

namespace qelt::pos {

TServicoVendaPDV2::TServicoVendaPDV2(core::TSessao sessao) : sessao_(std::move(sessao)) {}

double TServicoVendaPDV2::Aumenta(int item) {
    return altera(item, 1);
}

double TServicoVendaPDV2::Diminui(int item) {
    return altera(item, -1);
}

// passo must be 1 or -1: the stock calls below move exactly one unit and take only the direction
// from its sign. An unknown item key gives 0 with nothing written.
double TServicoVendaPDV2::altera(int item, int passo) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::TQuery i(&banco);
    i.SetSQL(QStringLiteral(
        "SELECT vd.FKVENDA, vd.ID_PRODUTO, vd.QTD, vd.PRECO, vd.VALOR_ITEM, vd.VDESCONTO, vd.ACRESCIMO, "
        "p.QTD_ATACADO, p.PRECO_ATACADO, p.PR_VENDA, vd.FK_GRADE, vd.OS, vm.ESTOQUE_BAIXADO FROM "
        "VENDAS_DETALHE "
        "vd LEFT JOIN PRODUTO p ON p.CODIGO = vd.ID_PRODUTO LEFT JOIN VENDAS_MASTER vm ON vm.CODIGO = "
        "vd.FKVENDA WHERE vd.CODIGO = :C"));
    i.ParamByName(QStringLiteral("C")).SetAsInteger(item);
    i.Open();
    if (i.IsEmpty()) return 0;
    const auto num = [&i](const char* c) { return i.FieldByName(QLatin1String(c)).AsFloat(); };
    double qtd = num("QTD");
    // The test truncates the quantity, so 1 and 1.5 both come back unchanged while 2.5 goes down
    // to 1.5.
    if (passo < 0 && int(qtd) <= 1) return qtd;
    double preco = num("PRECO");
    // Unless a wholesale branch below recomputes it, the value moves by one unit price: 2 units
    // worth 10.00 at 5.00 become 15.00.
    double valor = num("VALOR_ITEM") + passo * preco;
    qtd += passo;
    const double qtdAtacado = num("QTD_ATACADO");
    // The comparison is strict and reprices the whole line: with a wholesale quantity of 10 at
    // 4.50, going from 10 to 11 gives 49.50.
    if (passo > 0 && qtdAtacado > 0 && qtd > qtdAtacado) {
        preco = num("PRECO_ATACADO");
        valor = ArredondaABNT(qtd * preco);
    } else if (passo < 0 && qtdAtacado > 0) {
        // Stepping back from 11 to 10 is no longer above 10, so at a retail price of 5.00 the
        // value becomes 50.00.
        preco = qtd > qtdAtacado ? num("PRECO_ATACADO") : num("PR_VENDA");
        valor = ArredondaABNT(qtd * preco);
    }
    // Discount and surcharge are stored amounts that do not scale with the quantity: 15.00 less
    // 1.00 totals 14.00.
    const double total = valor - num("VDESCONTO") + num("ACRESCIMO");
    data::ExecStatement(
        banco,
        QStringLiteral("UPDATE VENDAS_DETALHE SET QTD = :Q, PRECO = :P, VALOR_ITEM = :V, TOTAL = :T "
                       "WHERE CODIGO = :C"),
        {{QStringLiteral("Q"), qtd},
         {QStringLiteral("P"), preco},
         {QStringLiteral("V"), valor},
         {QStringLiteral("T"), total},
         {QStringLiteral("C"), item}});
    // A kit's component rows follow the item's quantity rather than being written again.
    data::ExecStatement(
        banco,
        QStringLiteral("UPDATE VENDAS_COMPOSICAO vc SET vc.QTD = :Q * (SELECT FIRST 1 pc.QUANTIDADE "
                       "FROM PRODUTO_COMPOSICAO pc WHERE pc.FK_PRODUTO = :PROD AND pc.ID_PRODUTO = "
                       "vc.ID_PRODUTO) WHERE vc.FK_VENDA_DETALHE = :C"),
        {{QStringLiteral("Q"), qtd},
         {QStringLiteral("PROD"), i.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger()},
         {QStringLiteral("C"), item}});
    // A sale whose items took stock as they came in (opened on the classic screen) keeps its
    // stock in step with the quantity; any other takes it when finished.
    if (i.FieldByName(QStringLiteral("ESTOQUE_BAIXADO")).AsString() == QLatin1String("S") &&
        i.FieldByName(QStringLiteral("OS")).AsString() != QLatin1String("S")) {
        // One movement type, S for an added unit and E for a removed one, goes to product, grade
        // and components so that they move together.
        const int produto = i.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger();
        const QString tipo = passo > 0 ? QStringLiteral("S") : QStringLiteral("E");
        registers::TServicoEstoque estoque(sessao_);
        estoque.AtualizaEstoque(produto, 1, 0, tipo, QStringLiteral("R"));
        estoque.AtualizaGrade(produto, i.FieldByName(QStringLiteral("FK_GRADE")).AsInteger(), 1, tipo, 0);
        estoque.AtualizaComposicao(produto, 1, 0, tipo, QStringLiteral("R"));
    }
    TServicoVenda(sessao_, Politica()).TotaisVenda(i.FieldByName(QStringLiteral("FKVENDA")).AsInteger());
    guarda.Commit();
    return qtd;
}

void TServicoVendaPDV2::CompletaDescricoes(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // A description already on the item is kept even if the product's differs; when the product is
    // not found the item's stays null.
    data::ExecStatement(
        banco,
        QStringLiteral("UPDATE VENDAS_DETALHE vd SET vd.PRODUTO = (SELECT p.DESCRICAO FROM PRODUTO p "
                       "WHERE p.CODIGO = vd.ID_PRODUTO) WHERE vd.FKVENDA = :V AND vd.PRODUTO IS NULL"),
        {{QStringLiteral("V"), venda}});
    guarda.Commit();
}

} // namespace qelt::pos
