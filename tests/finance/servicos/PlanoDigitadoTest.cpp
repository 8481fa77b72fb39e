// A plan of receivables typed on the receivables screen, made again from that screen.
#include "core/servicos/ServicoFixture.h"
#include "finance/Lancamentos.h"
#include "finance/PlanoParcelas.h"
#include "platform/Exception.h"

using namespace qelt;

namespace {

class PlanoDigitado : public ServicoFixture {
protected:
    // Values are in centavos, so 10000 is 100,00. The code returned serves the tests both as the
    // plan's number and as the code of one of its titles.
    int Digita() {
        finance::TTitulo t;
        t.Pessoa = 1;
        t.Doc = "NF 9";
        t.Historico = "VENDA BALCAO";
        t.Tipo = "T";
        t.Vencimento = QDate(2026, 5, 10);
        t.Valor = 10000;
        return finance::TServicoLancamentos(sessao).Grava(finance::TLado::Receber, t, 3);
    }
    // Joins a plan's titles as due date=value:document. The inner select does the sorting, since
    // LIST promises no order by itself.
    QString Plano(int plano) {
        return Sql("SELECT LIST(DTVENCIMENTO || '=' || VALOR || ':' || DOC, ' ') FROM (SELECT * FROM "
                   "CRECEBER "
                   "WHERE FK_PLANO = :P ORDER BY DTVENCIMENTO)",
                   {{"P", plano}})
            .toString();
    }
};

} // namespace

// 100,00 typed in 3 gives 33,33 + 33,33 + 33,34 (the last takes the remainder), monthly; made
// again in 2 from 15/06 it is 50,00 + 50,00 on 15/06 and 15/07, the same document and customer.
TEST_F(PlanoDigitado, APlanTypedHereIsMadeAgainForItsTotal) {
    const int primeiro = Digita();
    EXPECT_EQ(Plano(primeiro), "2026-05-10=33.33:NF 9 2026-06-10=33.33:NF 9 2026-07-10=33.34:NF 9");
    finance::TServicoPlanoParcelas servico(sessao);
    // The lookup starts from the highest code in the plan and must still report the whole plan:
    // the total of 10000 and not the instalment's own share, with the first due date.
    const int segundo =
        Sql("SELECT MAX(CODIGO) FROM CRECEBER WHERE FK_PLANO = :P", {{"P", primeiro}}).toInt();
    const auto plano = servico.PlanoDigitadoDoTitulo(segundo);
    ASSERT_TRUE(plano);
    EXPECT_EQ(plano->Plano, primeiro);
    EXPECT_EQ(plano->Valor, 10000);
    EXPECT_EQ(plano->Parcelas, 3);
    EXPECT_EQ(plano->PrimeiroVencimento, QDate(2026, 5, 10));

    // The count and first date are new, while the total comes from the plan read above. The old
    // rows go away and the new ones carry another plan number.
    const int novo = servico.RefazPlanoDigitado(*plano, 2, QDate(2026, 6, 15));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_PLANO = :P", {{"P", primeiro}}).toInt(), 0);
    EXPECT_EQ(Plano(novo), "2026-06-15=50.00:NF 9 2026-07-15=50.00:NF 9");
    // Customer and history were not passed to the call, so they must have been carried over from
    // the old titles; the new ones start open.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_PLANO = :P AND FKCLIENTE = 1 AND "
                  "HISTORICO = 'VENDA BALCAO' AND SITUACAO = 'A'",
                  {{"P", novo}})
                  .toInt(),
              2);
}

TEST_F(PlanoDigitado, ASettledInstalmentKeepsThePlanAndASalesTitleIsNoTypedPlan) {
    const int primeiro = Digita();
    finance::TServicoPlanoParcelas servico(sessao);
    const auto plano = servico.PlanoDigitadoDoTitulo(primeiro);
    ASSERT_TRUE(plano);
    // Receiving 10,00 of 33,33 leaves 23,33, and this partial receipt is enough for a refusal. The
    // plan was read before it, so RefazPlanoDigitado has to look at the stored titles again.
    Exec("UPDATE CRECEBER SET VRECEBIDO = 10, VL_RESTANTE = VALOR - 10 WHERE CODIGO = :C", {{"C", primeiro}});
    EXPECT_THROW(servico.RefazPlanoDigitado(*plano, 1, QDate(2026, 6, 1)), Exception);
    // The refusal comes with every instalment left as it was, including the two with no receipt.
    EXPECT_EQ(Plano(primeiro), "2026-05-10=33.33:NF 9 2026-06-10=33.33:NF 9 2026-07-10=33.34:NF 9");

    // This title has a plan number and type T like a typed one; the sale in FK_VENDA is what sets
    // it apart.
    Exec("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FK_VENDA, FK_PLANO, TIPO, VALOR) VALUES (900, 1, 5, 900, "
         "'T', 10)");
    EXPECT_FALSE(servico.PlanoDigitadoDoTitulo(900));
}
