#include "finance/Estornos.h"
#include "core/servicos/ServicoFixture.h"
#include "finance/Baixas.h"
#include "finance/Lancamentos.h"

using namespace qelt;
using finance::TLado;

namespace {

// Reversals of receipts of a title that a batch settled: the batch left one money row for
// all the title's receipts, so the cash book must keep what the remaining receipts hold.
class EstornosLote : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, ID_CAIXA_GERAL) VALUES (1, 'LOJA', 'LOJA', 1)");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, FORN, IE, ENDERECO, NUMERO, BAIRRO) "
             "VALUES (7, 'MARIA', 'S', 'N', '', '', '', '')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, TAXA) VALUES (1, 'DINHEIRO', 'D', 0)");
        const QDate venc = QDate::currentDate().addDays(5);
        a = TituloLote(10000, venc);
        b = TituloLote(5000, venc);
        // an earlier receipt of 30.00 on title a, with its own cash row
        Exec(QString(
                 "INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, DATA, FKCONTA, FK_FORMA_PGTO, VALOR_PARCELA, "
                 "JUROS, DESCONTO, VALOR_RECEBIDO) VALUES (1, %1, CURRENT_DATE, 1, 1, 30, 0, 0, 30)")
                 .arg(a));
        Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, ENTRADA, SAIDA, FKRECEBER, TRANSFERENCIA, "
             "TIPO_MOVIMENTO) VALUES (1, 1, CURRENT_DATE, 30, 0, 1, 0, 'RE')");
        finance::TServicoTitulos(sessao).RecalculaTitulo(TLado::Receber, a);
        Exec(QString("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO IN (%1, %2)").arg(a).arg(b));
        finance::TServicoBaixas s(sessao);
        finance::TBaixaLote l = s.PreparaLote(TLado::Receber, 7);
        l.Plano = 3;
        l.Conta = 1;
        l.Forma = 1;
        l.Recebido = l.TotalFinal(); // 70.00 + 50.00
        s.BaixaLote(l);
    }
    int TituloLote(qint64 valor, const QDate& venc) {
        finance::TTitulo t;
        t.Pessoa = 7;
        t.Doc = "D1";
        t.Tipo = "T";
        t.Vencimento = venc;
        t.Valor = valor;
        return finance::TServicoLancamentos(sessao).Grava(TLado::Receber, t);
    }
    // the money of one title's receipts, in centavos
    qint64 CaixaDe(int titulo) {
        return Sql(QString("SELECT CAST(COALESCE(SUM(ENTRADA - SAIDA), 0) * 100 AS BIGINT) FROM CAIXA WHERE "
                           "FKRECEBER IN (SELECT CODIGO FROM CRRECEBIMENTO WHERE FKRECEBER = %1)")
                       .arg(titulo))
            .toLongLong();
    }
    // cash rows left behind by a receipt that is gone
    int Orfaos() {
        return Sql("SELECT COUNT(*) FROM CAIXA WHERE FKRECEBER IS NOT NULL AND FKRECEBER NOT IN (SELECT "
                   "CODIGO FROM CRRECEBIMENTO)")
            .toInt();
    }
    qint64 RecebidoDe(int titulo) {
        return Sql(QString("SELECT CAST(COALESCE(SUM(VALOR_RECEBIDO), 0) * 100 AS BIGINT) FROM CRRECEBIMENTO "
                           "WHERE FKRECEBER = %1")
                       .arg(titulo))
            .toLongLong();
    }
    int Recebimento(int titulo, bool lote) {
        return Sql(QString("SELECT CODIGO FROM CRRECEBIMENTO WHERE FKRECEBER = %1 AND FKLOTE IS %2 NULL")
                       .arg(titulo)
                       .arg(lote ? "NOT" : ""))
            .toInt();
    }
    int a = 0, b = 0;
};

TEST_F(EstornosLote, CashBookKeepsTheRemainingReceiptsOfTheTitle) {
    ASSERT_EQ(CaixaDe(a), 10000); // one row for the earlier receipt and the batch's
    ASSERT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE FKRECEBER = 1").toInt(), 1);
    const qint64 outroTitulo = CaixaDe(b);
    ASSERT_EQ(outroTitulo, 5000);

    // the earlier receipt carries the row: reversing it must leave the batch's 70.00
    finance::TServicoEstornos(sessao).Estorna(TLado::Receber, Recebimento(a, false));
    EXPECT_EQ(RecebidoDe(a), 7000);
    EXPECT_EQ(CaixaDe(a), 7000);
    EXPECT_EQ(Orfaos(), 0);
    EXPECT_EQ(Sql(QString("SELECT SITUACAO || '/' || VL_RESTANTE FROM CRECEBER WHERE CODIGO = %1").arg(a))
                  .toString(),
              "P/30.00");
    EXPECT_EQ(CaixaDe(b), outroTitulo);

    // reversing the last receipt leaves no money of the title
    finance::TServicoEstornos(sessao).Estorna(TLado::Receber, Recebimento(a, true));
    EXPECT_EQ(CaixaDe(a), 0);
    EXPECT_EQ(Orfaos(), 0);
    EXPECT_EQ(Sql(QString("SELECT SITUACAO FROM CRECEBER WHERE CODIGO = %1").arg(a)).toString(), "A");
}

TEST_F(EstornosLote, ReversingTheBatchReceiptLeavesTheEarlierOneInTheCashBook) {
    finance::TServicoEstornos(sessao).Estorna(TLado::Receber, Recebimento(a, true));
    EXPECT_EQ(RecebidoDe(a), 3000);
    EXPECT_EQ(CaixaDe(a), 3000);
    EXPECT_EQ(Orfaos(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE ENTRADA > 0").toInt(), 2); // a's 30.00 and b's 50.00
}

} // namespace
