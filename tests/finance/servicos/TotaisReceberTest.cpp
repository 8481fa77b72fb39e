// The receivables browser's footer: its sums over the tab's titles, and the rows they read.
#include "core/servicos/ServicoFixture.h"
#include "finance/ConsultaReceber.h"
#include "platform/data/Estatisticas.h"
#include "support/GravacoesServidor.h"

using namespace qelt;
using finance::TFiltroReceber;
using finance::TServicoConsultaReceber;
using finance::TSituacaoReceber;

namespace {

// Titles of company 1: 1 open (100,00, marked), 2 partly received (80,00 of which 30,00 left),
// 3 settled, 4 overdue and open (50,00), 5 with no situation; 6 another company's open one; and
// 200 settled ones, a shop's years of them.
class TotaisReceber : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        const auto titulo = [&](int c, int empresa, double valor, double restante, const QVariant& situacao,
                                int dias, const char* flag) {
            Exec("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, DTVENCIMENTO, VALOR, VRECEBIDO, "
                 "VL_RESTANTE, SITUACAO, TIPO, FLAG) VALUES (:C, :E, 1, :D, :V, :R, :S, :SIT, "
                 "'T', :F)",
                 {{"C", c},
                  {"E", empresa},
                  {"D", QDate::currentDate().addDays(dias)},
                  {"V", valor},
                  {"R", valor - restante},
                  {"S", restante},
                  {"SIT", situacao},
                  {"F", flag}});
        };
        titulo(1, 1, 100, 100, "A", 10, "S");
        titulo(2, 1, 80, 30, "P", 10, "N");
        titulo(3, 1, 70, 0, "T", -10, "N");
        titulo(4, 1, 50, 50, "A", -5, "N");
        titulo(5, 1, 40, 40, QVariant(QMetaType(QMetaType::QString)), 10, "N");
        titulo(6, 2, 60, 60, "A", 10, "N");
        Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 300) DO BEGIN "
             "INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, VALOR, VRECEBIDO, VL_RESTANTE, SITUACAO, "
             "TIPO) VALUES (:I, 1, 1, 10, 10, 0, 'T', 'T'); I = I + 1; END END");
    }
    finance::TTotaisReceber Totais(TSituacaoReceber s) {
        TFiltroReceber f;
        f.Empresa = 1;
        f.Situacao = s;
        return TServicoConsultaReceber(sessao).Totais(f);
    }
};

TEST_F(TotaisReceber, SomasDaAbaSoComOsTitulosDela) {
    struct Caso {
        TSituacaoReceber situacao;
        qint64 total, recebido, saldo, marcado;
    };
    // by hand from the titles above, in centavos; a title with no situation is in no tab but
    // "Todos" ("<> 'T'" is unknown for it), the other company's in none
    const Caso casos[] = {
        {TSituacaoReceber::AReceber, 23000, 5000, 18000, 10000}, // 1, 2, 4
        {TSituacaoReceber::Atrasadas, 5000, 0, 5000, 0},         // 4
        {TSituacaoReceber::Recebidas, 207000, 207000, 0, 0},     // 3 and the 200 of 10,00
        {TSituacaoReceber::Todos, 234000, 212000, 22000, 10000}, // all of company 1
    };
    for (const Caso& c : casos) {
        const finance::TTotaisReceber t = Totais(c.situacao);
        EXPECT_EQ(t.Total, c.total) << static_cast<int>(c.situacao);
        EXPECT_EQ(t.Recebido, c.recebido) << static_cast<int>(c.situacao);
        EXPECT_EQ(t.Saldo, c.saldo) << static_cast<int>(c.situacao);
        EXPECT_EQ(t.Marcado, c.marcado) << static_cast<int>(c.situacao);
    }
}

// The open titles' sums read the open titles, not every settled one the shop ever had.
TEST_F(TotaisReceber, AReceberNaoLeOsTitulosQuitados) {
    data::AtualizaEstatisticas(*conn, {"CRECEBER"}); // as the night's maintenance leaves them
    const QMap<QString, qint64> antes = test::LeiturasPorIndice(conn->Database());
    const QMap<QString, qint64> completasAntes = test::LeiturasCompletas(conn->Database());
    EXPECT_EQ(Totais(TSituacaoReceber::AReceber).Saldo, 18000);
    const qint64 lidas =
        test::LeiturasPorIndice(conn->Database()).value("CRECEBER") - antes.value("CRECEBER");
    // titles 1, 2 and 4 (and at most the one of no situation and the other company's, which the
    // index's ranges hold): not the 201 settled
    EXPECT_LE(lidas, 5);
    EXPECT_EQ(test::LeiturasCompletas(conn->Database()).value("CRECEBER"), completasAntes.value("CRECEBER"));
}

// The overdue tab compares with the shop's day, not the database server's: a day the filter
// carries 20 days ahead makes titles 1, 2 and 5 (due in 10 days) overdue too; 5 has no
// situation, so it stays out ("<> 'T'" is unknown for it): 4 + 1 + 2 by hand.
TEST_F(TotaisReceber, AtrasadasPeloDiaDaLoja) {
    TFiltroReceber f;
    f.Empresa = 1;
    f.Situacao = TSituacaoReceber::Atrasadas;
    f.Hoje = QDate::currentDate().addDays(20);
    const finance::TTotaisReceber t = TServicoConsultaReceber(sessao).Totais(f);
    EXPECT_EQ(t.Total, 23000);
    EXPECT_EQ(t.Saldo, 18000);
}

} // namespace
