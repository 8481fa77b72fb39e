/*
 * Reprices the lines of a purchase or of a staged XML before its prices are accepted. The variant
 * picks the table, COMPRA_ITENS or XML_DETAIL, and with it the columns used. Abre loads the rows,
 * the Altera methods, TrocaFator and RecalculaMargem change one record in memory, and Salva or
 * Conclui writes it. Base is the shared starting point: margin and sale price are both derived
 * from it, so they stay each other's inverse.
 */
#include "purchases/ServicoReajuste.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "purchases/Tabelas.h"
#include "registers/produtos/LinhasProduto.h"
#include "registers/produtos/ServicoPrecoEstoque.h"

namespace qelt::purchases {

namespace {} // namespace

// The parameter has been moved from, so the configuration is read through the member sessao_,
// which must therefore be declared before modoCusto_. The cost mode is read once and holds for the
// object's life.
TServicoReajuste::TServicoReajuste(core::TSessao sessao, TVarianteReajuste variante)
    : sessao_(std::move(sessao)), variante_(variante),
      modoCusto_(LeConfigCompra(sessao_.Banco(), sessao_.Empresa).UsaPrCusto) {}

// For a purchase the changes stay in memory. For an XML, opening already writes FATOR to the
// table, in one transaction for all rows.
std::vector<TRegistro> TServicoReajuste::Abre(int id) {
    data::TConnection& conn = sessao_.Banco();
    if (variante_ == TVarianteReajuste::Compra) {
        auto linhas =
            LeLinhas(conn,
                     QStringLiteral("SELECT I.*, P.CODBARRA FROM COMPRA_ITENS I LEFT JOIN PRODUTO P ON "
                                    "P.CODIGO = I.FK_PRODUTO WHERE I.FK_COMPRA = :ID ORDER BY I.ITEM"),
                     {{"ID", id}});
        // the margins shown are those of the stored prices: nothing changes until the user types
        for (TRegistro& r : linhas) {
            // In cost mode a line without cost and percentage would have a base of 0 and no margin
            // could be worked out, so the unit value stands in for the cost.
            if (modoCusto_ && r.N("PR_CUSTO2") == 0 && r.N("PERC_CUSTO") == 0)
                r.Set("PR_CUSTO2", r.N("VL_UNITARIO"));
            RecalculaMargem(r);
        }
        return linhas;
    }
    auto linhas = LeLinhas(
        conn,
        QStringLiteral("SELECT D.*, P.CODBARRA AS COD_BARRAS, P.PR_VENDA AS PR_ANTIGO FROM XML_DETAIL D "
                       "LEFT JOIN PRODUTO P ON P.CODIGO = D.ID_PRODUTO_LOC WHERE D.FK_XML_MASTER = "
                       ":ID ORDER BY D.CODIGO"),
        {{"ID", id}});
    data::TTransactionGuard guarda(conn);
    for (TRegistro& r : linhas) {
        // Any OPERACAO other than "M" is shown as "Dividir".
        r.Set("FATOR", r.S("OPERACAO") == QLatin1String("M") ? "Multiplicar" : "Dividir");
        AtualizaLinha(conn, QStringLiteral("XML_DETAIL"), QStringLiteral("CODIGO"), r.I("CODIGO"),
                      {{"FATOR", r.S("FATOR")}});
    }
    guarda.Commit();
    return linhas;
}

// In cost mode the base is PR_CUSTO2, so AlteraPercCusto has to run before a margin or price is
// derived from a new percentage.
double TServicoReajuste::Base(const TRegistro& r) const {
    if (modoCusto_) return r.N("PR_CUSTO2");
    return variante_ == TVarianteReajuste::Compra ? r.N("VL_UNITARIO") : r.N("PRECO_S");
}

// Sets only PR_CUSTO2; sale price and margin stay until AlteraMargem or RecalculaMargem is called.
// A purchase line of 10.00 at 5 gives 10.50. On an XML line of 10.00 at 25, "M" gives 12.50 and
// "D" gives 10 / 1.25 = 8.00. An XML percentage of 0 or less gives the plain price.
void TServicoReajuste::AlteraPercCusto(TRegistro& r) const {
    const double perc = r.N("PERC_CUSTO");
    if (variante_ == TVarianteReajuste::Compra) {
        const double u = r.N("VL_UNITARIO");
        r.Set("PR_CUSTO2", br::ArredondaReais(u + perc * u / 100));
        return;
    }
    const double s = r.N("PRECO_S");
    const QString op = r.S("OPERACAO");
    if (perc <= 0)
        r.Set("PR_CUSTO2", br::ArredondaReais(s));
    else if (op == QLatin1String("M"))
        r.Set("PR_CUSTO2", br::ArredondaReais(s + perc * s / 100));
    else if (op == QLatin1String("D"))
        r.Set("PR_CUSTO2", br::ArredondaReais(s / (1 + perc / 100)));
}

// A base of 10.50 and a margin of 20 give 12.60.
void TServicoReajuste::AlteraMargem(TRegistro& r) const {
    const double b = Base(r);
    r.Set("PR_VENDA", br::ArredondaReais(b + b * r.N("PR_MARGEM") / 100));
}

// Turns the invoice's package into stock units. With a net price of 120, EMBALAGEM 2 and QUANT_S
// 12, "M" gives a unit price of 10 and a quantity of 24; either way price times quantity stays
// 240, apart from rounding. With "D" the two operations swap. Zero is refused before any field is
// set, so the record is unchanged after the exception.
void TServicoReajuste::AlteraQuantidade(TRegistro& r) const {
    const QString op = r.S("OPERACAO");
    const double q = r.N("QUANT_S");
    const double liquido = r.N("PRECO_E") - r.N("DESCONTO");
    if (op == QLatin1String("M")) {
        if (q == 0) throw ECompra(QStringLiteral("Quantidade por embalagem não pode ser zero."));
        r.Set("PRECO_S", br::ArredondaQuatroCasas(liquido / q));
        r.Set("QTD_TOTAL", br::ArredondaQuatroCasas(r.N("EMBALAGEM") * q));
    } else if (op == QLatin1String("D")) {
        if (q == 0) throw ECompra(QStringLiteral("Quantidade por embalagem não pode ser zero."));
        r.Set("PRECO_S", br::ArredondaQuatroCasas(liquido * q));
        r.Set("QTD_TOTAL", br::ArredondaQuatroCasas(r.N("EMBALAGEM") / q));
    }
}

void TServicoReajuste::TrocaFator(TRegistro& r) const {
    const QString op = r.S("OPERACAO") == QLatin1String("M") ? QStringLiteral("D") : QStringLiteral("M");
    r.Set("OPERACAO", op);
    r.Set("FATOR", op == QLatin1String("M") ? "Multiplicar" : "Dividir");
    // The percentage is applied differently for "M" and "D", so the cost must be worked out again
    // after the switch: 10.00 at 25 goes from 12.50 to 8.00.
    AlteraPercCusto(r);
}

// The reverse of AlteraMargem: 12.60 over 10.50 gives 20. A base of 0 or less would spoil the
// division, so the old margin stays. Four decimals let the margin lead back to the price: 10000
// over 3000 gives 233.3333, which returns 10000.00, where 233.33 would return 9999.90.
void TServicoReajuste::RecalculaMargem(TRegistro& r) const {
    const double b = Base(r);
    if (b <= 0) return;
    r.Set("PR_MARGEM", br::ArredondaQuatroCasas(r.N("PR_VENDA") * 100 / b - 100));
}

// The caller passes the sale price from before the edit, as the record holds only the new one.
void TServicoReajuste::Salva(const TRegistro& r, double precoAnterior) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    if (variante_ == TVarianteReajuste::Compra) {
        AtualizaLinha(conn, QStringLiteral("COMPRA_ITENS"), QStringLiteral("ID"), r.I("ID"),
                      {{"PERC_CUSTO", r.N("PERC_CUSTO")},
                       {"PR_CUSTO2", r.N("PR_CUSTO2")},
                       {"PR_MARGEM", r.N("PR_MARGEM")},
                       {"PR_VENDA", r.N("PR_VENDA")}});
    } else {
        AtualizaLinha(conn, QStringLiteral("XML_DETAIL"), QStringLiteral("CODIGO"), r.I("CODIGO"),
                      {{"PERC_CUSTO", r.N("PERC_CUSTO")},
                       {"PR_CUSTO2", r.N("PR_CUSTO2")},
                       {"PR_MARGEM", r.N("PR_MARGEM")},
                       {"PR_VENDA", r.N("PR_VENDA")},
                       {"QUANT_S", r.N("QUANT_S")},
                       {"PRECO_S", r.N("PRECO_S")},
                       {"QTD_TOTAL", r.N("QTD_TOTAL")},
                       {"OPERACAO", r.S("OPERACAO")},
                       {"FATOR", r.S("FATOR")}});
    }
    const int produto = variante_ == TVarianteReajuste::Compra ? r.I("FK_PRODUTO") : r.I("ID_PRODUTO_LOC");
    // Prices are compared in cents, so a difference lost in rounding does not count as a change.
    // An XML line not linked to a product has no price date to move.
    if (br::ArredondaReais(r.N("PR_VENDA")) != br::ArredondaReais(precoAnterior) && produto > 0)
        registers::AlteraDataPreco(sessao_, produto);
    guarda.Commit();
}

// Saves all lines first, then, for a purchase only, carries their costs and prices to the
// products; an XML stops after its lines. The outer guard spans both steps, and Commit is reached
// only if no line throws.
void TServicoReajuste::Conclui(std::vector<TRegistro>& linhas) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    for (TRegistro& r : linhas) {
        const double anterior = r.N("PR_VENDA");
        RecalculaMargem(r);
        Salva(r, anterior);
    }
    if (variante_ == TVarianteReajuste::Compra) {
        registers::TServicoPrecoEstoque precos(sessao_);
        for (const TRegistro& r : linhas) {
            const double margemProduto =
                data::ExecScalar(conn, QStringLiteral("SELECT MARGEM FROM PRODUTO WHERE CODIGO = :P"),
                                 {{"P", r.I("FK_PRODUTO")}})
                    .toDouble();
            const double u = r.N("VL_UNITARIO");
            // A product is skipped only when it has no margin and the line's cost rounds to 0;
            // either one alone is enough to go on.
            if (margemProduto <= 0 && br::ArredondaReais(u + u * r.N("PERC_CUSTO") / 100) == 0) continue;
            precos.AjustaPreco(r.I("FK_PRODUTO"), r.I("FK_COMPRA"), u, r.N("PERC_CUSTO"), r.N("PR_VENDA"),
                               r.N("PR_MARGEM"));
        }
    }
    guarda.Commit();
}

} // namespace qelt::purchases
