/*
 * Takes returns of sale 500 through their whole life: import, quantities, finalising, and what
 * each kind of return does to stock, cash book, customer credit and receivables. Importada opens a
 * return and loads the sale, AlteraItem sets what comes back, and Finaliza applies the effects.
 * Expected amounts follow from the fixture: 45,00 of cash kept, 2 units of item 5001 left at 9,00
 * and 2 of item 5002 at 40,00.
 */
#include "pos/devolucao/DevolucaoVenda.h"
#include "DevolucaoFixture.h"
#include "pos/caixa/ServicoResumoCaixa.h"

using namespace qelt;

namespace {

class DevolucaoVenda : public DevolucaoFixture {
protected:
    // A new return of sale 500 with the kind given.
    pos::TDevolucaoVenda Importada(const QString& tipo) {
        // Nova comes first because it starts the return whose header and items the next steps
        // fill.
        pos::TDevolucaoVenda d(sessao);
        d.Nova();
        d.Cabecalho().Tipo = tipo;
        d.ImportarVenda("500");
        return d;
    }
    // Looks an item up by the sale row it came from, since its own code is given at import. It
    // returns a copy, so call it again after a change to see new values. If nothing matches, the
    // test is marked failed but carries on with an empty item.
    pos::TItemDevolucao Item(const pos::TDevolucaoVenda& d, int vendaDetalhe) {
        for (const auto& i : d.Itens())
            if (i.VendaDetalhe == vendaDetalhe) return i;
        ADD_FAILURE() << vendaDetalhe;
        return {};
    }
    double Devolvida(int vendaDetalhe) {
        return N(
            QStringLiteral("SELECT QTD_DEVOLVIDA FROM VENDAS_DETALHE WHERE CODIGO=%1").arg(vendaDetalhe));
    }
    // Gives the message of the error raised, or an empty text when the call succeeds. Only
    // Exception is caught; any other type escapes and fails the test.
    static QString Falha(const std::function<void()>& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(DevolucaoVenda, ImportRefusesWhatCannotBeReturned) {
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO) VALUES (501, 'X')");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO) VALUES (502, 'F')");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, QTD_DEVOLVIDA) VALUES "
         "(5021, 502, 1, 10, 2, 2)");
    // Sale 501 exists but is not finished, and 502 is finished with 2 of 2 units returned. "50x"
    // is treated like a number that does not exist.
    const struct {
        const char* numero;
        const char* mensagem;
    } casos[] = {{" ", "Digite o número da venda"},
                 {"999", "Venda não encontrada ou não está  Finalizada!"},
                 {"501", "Venda não encontrada ou não está  Finalizada!"},
                 {"50x", "Venda não encontrada ou não está  Finalizada!"},
                 {"502", "Venda já foi devolvida integralmente!"}};
    for (const auto& c : casos) {
        pos::TDevolucaoVenda d(sessao);
        d.Nova();
        EXPECT_EQ(Falha([&] { d.ImportarVenda(c.numero); }), QString::fromUtf8(c.mensagem)) << c.numero;
        EXPECT_FALSE(d.Armazenada());
    }
    // Only the fixture's return 90 is there, so neither Nova nor a refused import leaves a row
    // behind.
    EXPECT_EQ(Linhas("DEVOLUCAO_MASTER"), 1);
}

TEST_F(DevolucaoVenda, ImportOffersWhatIsLeftAtTheNetPriceAndQuantitiesFollowTheSale) {
    pos::TDevolucaoVenda d = Importada("TROCA MERCADORIA");
    EXPECT_EQ(d.Cabecalho().Cliente, 2);
    EXPECT_EQ(d.Cabecalho().VirtualVendedor, "ANA");
    const pos::TItemDevolucao arroz = Item(d, 5001);
    // QtdVendida is what can still come back, 3 sold - 1 returned = 2, not the quantity on the
    // sale.
    EXPECT_DOUBLE_EQ(arroz.QtdVendida, 2);
    EXPECT_DOUBLE_EQ(arroz.Preco, 9);
    EXPECT_DOUBLE_EQ(arroz.Qtd, 0);
    EXPECT_EQ(Falha([&] { d.AlteraItem(arroz.Codigo, 3, 9); }),
              "Quantidade Devolvida não pode ser maior que Quantidade");
    // The refused quantity must not have reached the sale row.
    EXPECT_DOUBLE_EQ(Devolvida(5001), 1);
    d.AlteraItem(arroz.Codigo, 2, 9);
    EXPECT_DOUBLE_EQ(Item(d, 5001).Total, 18);
    EXPECT_DOUBLE_EQ(d.Cabecalho().Total, 18);
    EXPECT_DOUBLE_EQ(
        N(QStringLiteral("SELECT TOTAL FROM DEVOLUCAO_MASTER WHERE CODIGO=%1").arg(d.Cabecalho().Codigo)),
        18);
    // The sale row follows each change at once, 1 + 2 = 3, without waiting for Finaliza. This is
    // what stops two open returns from claiming the same unit.
    EXPECT_DOUBLE_EQ(Devolvida(5001), 3);
    // Importing again sets this return's quantities back to 0 and offers them again.
    d.ImportarVenda("500");
    EXPECT_DOUBLE_EQ(Item(d, 5001).QtdVendida, 2);
    EXPECT_DOUBLE_EQ(Devolvida(5001), 1);
    d.AlteraItem(Item(d, 5001).Codigo, 1, 9);
    // The unit just set is given back when its item is removed, so the sale returns to the 1 of
    // return 90.
    d.ExcluiItem(Item(d, 5001).Codigo);
    EXPECT_DOUBLE_EQ(Devolvida(5001), 1);
    EXPECT_DOUBLE_EQ(d.Cabecalho().Total, 0);
}

TEST_F(DevolucaoVenda, CashRefundWithinTheCashKeptWritesOneCashBookRow) {
    const double arroz = Estoque(10), m = N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 141");
    pos::TDevolucaoVenda d = Importada("DEVOLVE DINHEIRO");
    d.AlteraItem(Item(d, 5001).Codigo, 1, 9);
    d.AlteraItem(Item(d, 5002).Codigo, 1, 37); // 46,00: one more than the cash kept
    EXPECT_EQ(Falha([&] { d.ChecaValores(); }),
              "Valor devolvido maior do que o valor pago em dinheiro R$45,00");
    EXPECT_EQ(Falha([&] { d.Finaliza(); }), "Valor devolvido maior do que o valor pago em dinheiro R$45,00");
    // A refused Finaliza must leave nothing half done: stock, cash book and situation are all as
    // before.
    EXPECT_DOUBLE_EQ(Estoque(10), arroz);
    EXPECT_EQ(Linhas("CAIXA"), 0);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM DEVOLUCAO_MASTER WHERE CODIGO = 91").toString(), "A");

    // 9 + 36 = 45 is exactly the cash kept, and the limit itself is allowed.
    d.AlteraItem(Item(d, 5002).Codigo, 1, 36);
    d.Finaliza();
    EXPECT_DOUBLE_EQ(Estoque(10), arroz + 1);
    // Item 5002 was sold by size, so its unit also goes back to the stock of size 141.
    EXPECT_DOUBLE_EQ(N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 141"), m + 1);
    EXPECT_DOUBLE_EQ(N("SELECT SAIDA FROM CAIXA WHERE FK_DEVOLUCAO IS NOT NULL"), 45);
    EXPECT_EQ(Sql("SELECT HISTORICO FROM CAIXA").toString(), QStringLiteral("DEVOLUÇÃO DA VENDA Nº500"));
    // Account 50, plan 40 and payment form 5 are the settings the fixture wrote on the company.
    EXPECT_EQ(
        Sql("SELECT TIPO_MOVIMENTO || '/' || FKCONTA || '/' || FKPLANO || '/' || FPG FROM CAIXA").toString(),
        "DE/50/40/5");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM DEVOLUCAO_MASTER WHERE CODIGO = 91").toString(), "F");
    // A second Finaliza would pay and restock again, so a finished return refuses it, and refuses
    // edits as well.
    EXPECT_EQ(Falha([&] { d.Finaliza(); }), QStringLiteral("Devolução FINALIZADA não pode ser alterada!"));
    EXPECT_EQ(Falha([&] { d.AlteraItem(Item(d, 5001).Codigo, 0, 9); }),
              QStringLiteral("Devolução FINALIZADA não pode ser alterada!"));
}

// Cash paid back at the counter leaves the drawer of the till the user holds open: the
// closing expects the drawer less the refund and names it on a row of its own.
TEST_F(DevolucaoVenda, ACashRefundLeavesTheOpenTillsExpectedCashAndIsNamed) {
    Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, ID_CONTA_CAIXA, HISTORICO, DATA, HORA, ENTRADA, SAIDA, "
         "FKVENDA, LOTE, ID_USUARIO) VALUES (800, 3, 'ABERTURA DE CAIXA ', CURRENT_DATE, '08:00', 100, 0, 0, "
         "77, 1)");
    // 77 is the lot of till 3, which the fixture left open for the user; the opening entry above
    // carries the same lot.
    pos::TServicoResumoCaixa resumo(sessao, 77, 1);
    resumo.RefazResumo(3);
    ASSERT_DOUBLE_EQ(resumo.Esperado().Dinheiro, 100);
    pos::TDevolucaoVenda d = Importada("DEVOLVE DINHEIRO");
    d.AlteraItem(Item(d, 5001).Codigo, 1, 9);
    d.Finaliza();
    // The summary has to be rebuilt to see the refund: 100 - 9 = 91.
    resumo.RefazResumo(3);
    EXPECT_DOUBLE_EQ(resumo.Esperado().Dinheiro, 91);
    int linhas = 0;
    for (const pos::TLinhaResumo& l : resumo.Linhas())
        if (l.Historico == QStringLiteral("DEVOLUÇÃO DA VENDA Nº500")) {
            ++linhas;
            EXPECT_DOUBLE_EQ(l.Saida, 9);
        }
    EXPECT_EQ(linhas, 1);
    // the printed closing names the refund on its own line, never among the withdrawals
    const pos::TImpressaoResumo impressao = resumo.Impressao();
    EXPECT_TRUE(impressao.Sangrias.isEmpty());
    EXPECT_DOUBLE_EQ(impressao.TotalSangrias, 0);
    EXPECT_DOUBLE_EQ(impressao.TotalDevolucoes, 9);
}

TEST_F(DevolucaoVenda, CashRefundsOfOneSaleTogetherPayOutNoMoreThanTheCashKept) {
    pos::TDevolucaoVenda primeira = Importada("DEVOLVE DINHEIRO");
    primeira.AlteraItem(Item(primeira, 5001).Codigo, 1, 9);
    primeira.Finaliza();

    // 45,00 kept, 9,00 already paid back: 36,00 is what is left to pay out.
    pos::TDevolucaoVenda segunda = Importada("DEVOLVE DINHEIRO");
    segunda.AlteraItem(Item(segunda, 5002).Codigo, 1, 37);
    EXPECT_EQ(Falha([&] { segunda.Finaliza(); }),
              "Valor devolvido maior do que o valor pago em dinheiro R$36,00");
    EXPECT_EQ(Linhas("CAIXA"), 1);
    EXPECT_EQ(Sql(QStringLiteral("SELECT SITUACAO FROM DEVOLUCAO_MASTER WHERE CODIGO = %1")
                      .arg(segunda.Cabecalho().Codigo))
                  .toString(),
              "A");
    segunda.AlteraItem(Item(segunda, 5002).Codigo, 1, 36);
    segunda.Finaliza();
    EXPECT_DOUBLE_EQ(N("SELECT SUM(SAIDA) FROM CAIXA"), 45);

    // Nothing is left: even a cent is refused, and a credit return of the same sale still goes.
    pos::TDevolucaoVenda terceira = Importada("DEVOLVE DINHEIRO");
    // Item 5001 has one unit left after return 90 and the first refund, so the quantity is valid
    // and only the cash limit can refuse this.
    terceira.AlteraItem(Item(terceira, 5001).Codigo, 1, 0.01);
    EXPECT_EQ(Falha([&] { terceira.Finaliza(); }),
              "Valor devolvido maior do que o valor pago em dinheiro R$0,00");
    // The same return can change its kind after a refusal. An exchange pays out no cash, so the
    // book stays at two rows.
    terceira.Cabecalho().Tipo = "TROCA MERCADORIA";
    terceira.Finaliza();
    EXPECT_EQ(Linhas("CAIXA"), 2);
}

TEST_F(DevolucaoVenda, FinalisingKeepsOnlyItemsWithAQuantityAndCreditsTheCustomer) {
    pos::TDevolucaoVenda d = Importada("CREDITO CLIENTE");
    d.AlteraItem(Item(d, 5001).Codigo, 2, 9);
    EXPECT_TRUE(d.PedeCredito());
    EXPECT_EQ(d.ClienteParaCredito(), 2);
    d.Finaliza(2);
    // The fixture's 20 plus 2 x 9 = 38.
    EXPECT_DOUBLE_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO = 2"), 38);
    // Item 5002 was imported too but kept quantity 0, and finalising drops it from the return.
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT LIST(FK_DEVOLUCAO_ITEM) FROM DEVOLUCAO_DETALHE WHERE FK_DEVOLUCAO=%1")
                .arg(d.Cabecalho().Codigo))
            .toString(),
        "5001");
    EXPECT_DOUBLE_EQ(Devolvida(5002), 0);
}

TEST_F(DevolucaoVenda, InstalmentReversalNeedsReceivables) {
    pos::TDevolucaoVenda d = Importada("ESTORNA PARCELA");
    d.AlteraItem(Item(d, 5001).Codigo, 1, 9);
    // No receivable was inserted for sale 500, so there is nothing to reverse.
    EXPECT_EQ(Falha([&] { d.Finaliza(); }),
              QStringLiteral("Não existe Lançamento em Contas a Receber p/ esta Venda!"));
    pos::TDevolucaoVenda semTipo = Importada(" ");
    EXPECT_EQ(Falha([&] { semTipo.Finaliza(); }), QStringLiteral("Selecione o Tipo de Devolução!"));
}

TEST_F(DevolucaoVenda, PartialReversalDeletesTheLatestAndDiscountsThePrevious) {
    Receber(1, 100);
    Receber(2, 100, 0, 4);
    Receber(3, 100);
    pos::TDevolucaoVenda d = Importada("ESTORNA PARCELA");
    // The price may be edited above the sale's 40; it is set to 150 to reach past one instalment.
    d.AlteraItem(Item(d, 5002).Codigo, 1, 150);
    d.Finaliza();
    // The 150 is used from the latest instalment back: 3 is open for 100 and goes away, leaving 50
    // to discount from 2, so 100 + 4 - 50 = 54. Instalment 1 is never reached.
    EXPECT_EQ(Sql("SELECT LIST(CODIGO) FROM CRECEBER").toString(), "1,2");
    EXPECT_DOUBLE_EQ(N("SELECT DESCONTO FROM CRECEBER WHERE CODIGO = 2"), 50);
    EXPECT_DOUBLE_EQ(N("SELECT VL_RESTANTE FROM CRECEBER WHERE CODIGO = 2"), 54);
    EXPECT_DOUBLE_EQ(N("SELECT VL_RESTANTE FROM CRECEBER WHERE CODIGO = 1"), 100);
}

TEST_F(DevolucaoVenda, PartialReversalNeverDeletesAnInstalmentThatReceivedMoney) {
    Receber(1, 100);
    Receber(2, 100, 30); // 70,00 still open
    pos::TDevolucaoVenda d = Importada("ESTORNA PARCELA");
    d.AlteraItem(Item(d, 5002).Codigo, 1, 100);
    d.Finaliza();
    // Instalment 2 absorbs only its open 70. Its row stays, with the value cut to the 30 received,
    // and the other 30 is discounted from instalment 1, leaving 70.
    EXPECT_EQ(Sql("SELECT LIST(CODIGO) FROM CRECEBER").toString(), "1,2");
    EXPECT_DOUBLE_EQ(N("SELECT VALOR FROM CRECEBER WHERE CODIGO = 2"), 30);
    EXPECT_DOUBLE_EQ(N("SELECT VL_RESTANTE FROM CRECEBER WHERE CODIGO = 2"), 0);
    EXPECT_DOUBLE_EQ(N("SELECT VRECEBIDO FROM CRECEBER WHERE CODIGO = 2"), 30);
    EXPECT_DOUBLE_EQ(N("SELECT DESCONTO FROM CRECEBER WHERE CODIGO = 1"), 30);
    EXPECT_DOUBLE_EQ(N("SELECT VL_RESTANTE FROM CRECEBER WHERE CODIGO = 1"), 70);
}

TEST_F(DevolucaoVenda, FullReversalSettlesPaidInstalmentsAtWhatTheyReceived) {
    Receber(1, 100, 40);
    Receber(2, 100);
    pos::TDevolucaoVenda d = Importada("ESTORNA PARCELA");
    // Everything left of the sale comes back, 2 x 9 + 2 x 40 = 98. That is less than the 160 still
    // open, so the returned quantities, not the amount, make this a full reversal.
    d.AlteraItem(Item(d, 5001).Codigo, 2, 9);
    d.AlteraItem(Item(d, 5002).Codigo, 2, 40);
    d.Finaliza();
    // Instalment 2 received nothing and is deleted; instalment 1 stays at the 40 it received, with
    // nothing left to pay.
    EXPECT_EQ(Sql("SELECT LIST(CODIGO) FROM CRECEBER").toString(), "1");
    EXPECT_DOUBLE_EQ(N("SELECT VALOR FROM CRECEBER"), 40);
    EXPECT_DOUBLE_EQ(N("SELECT VL_RESTANTE FROM CRECEBER"), 0);
}

} // namespace
