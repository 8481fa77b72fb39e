// The till's closing report reads its session's rows by index only: a table read in full here is
// read in full at every closing, its summary and its print, and costs what the shop's years hold.
#include "VendaFixture.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/ServicoResumoCaixa.h"
#include "support/GravacoesServidor.h"

using namespace qelt;
using pos::TServicoResumoCaixa;

namespace {

const char* const kCrescemNoResumo[] = {"VENDAS_MASTER",    "VENDAS_FPG",  "CAIXA",  "CAIXA_SALDO",
                                        "CONTAS_MOVIMENTO", "CRECEBER",    "PESSOA", "RESUMO_CAIXA",
                                        "CRRECEBIMENTO",    "PESSOA_CONTA"};

// Session 7 of user 1 on till 3: an opening of 100,00, a cash sale of 17,90, a store-credit sale
// of 25,00 (named by two of the session's movements) and a cash receipt of 12,00. Sessions 100 to
// 139 before it hold a sale, its payment line, movement, receipt and closing entry each.
class LeiturasResumoCaixa : public VendaFixture {
protected:
    void SetUp() override {
        VendaFixture::SetUp();
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, SITUACAO, LOTE, ID_USUARIO) VALUES (3, 'CAIXA 3', 'A', "
             "7, 1)");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, SITUACAO) VALUES (4, 'CAIXA 4', 'F')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (5, 'DINHEIRO', 'D')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (6, 'CREDIARIO', 'F')");
        Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 140) DO BEGIN "
             "INSERT INTO VENDAS_MASTER (CODIGO, FK_USUARIO, LOTE, SITUACAO) VALUES (:I, 1, :I, 'F'); "
             "INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO, FK_USUARIO) "
             "VALUES (:I, :I, 6, 'F', 10, 'F', 1); "
             "INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, DATA, ENTRADA, SAIDA, LOTE, ID_USUARIO, "
             "HISTORICO, "
             "HORA) VALUES (:I, 0, CURRENT_DATE - 30, 100, 5, :I, 1, 'ABERTURA DE CAIXA', '08:00'); "
             "INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, VALOR, VL_RESTANTE, SITUACAO) "
             "VALUES (:I, 1, 1, 10, 0, 'T'); "
             "INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, VALOR_RECEBIDO, FK_FORMA_PGTO, FKUSUARIO, "
             "ID_SUBCAIXA) VALUES (:I, :I, 10, 5, 1, :I); "
             "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, FKCONTA, ENTRADA, TRANSFERENCIA, RLOTE, "
             "ID_USUARIO, "
             "RVALOR_FECHAMENTO) VALUES (:I, 1, CURRENT_DATE - 30, 1, 10, 0, :I, 1, 10); "
             "I = I + 1; END END");
        Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, DATA, ENTRADA, SAIDA, LOTE, ID_USUARIO, "
             "HISTORICO, "
             "HORA, ID_CONTA_CAIXA) VALUES (1, 0, CURRENT_DATE, 100, 0, 7, 1, 'ABERTURA DE CAIXA', '08:05', "
             "3)");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FK_USUARIO, LOTE, SITUACAO) VALUES (1, 1, 7, 'F')");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO, FK_USUARIO) "
             "VALUES (1, 1, 5, 'D', 17.90, 'F', 1)");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FK_USUARIO, LOTE, SITUACAO) VALUES (2, 1, 7, 'F')");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO, FK_USUARIO) "
             "VALUES (2, 2, 6, 'F', 25, 'F', 1)");
        for (int c : {2, 3})
            Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, DATA, ENTRADA, LOTE, ID_USUARIO, HORA, "
                 "ID_CONTA_CAIXA) VALUES (:C, 2, CURRENT_DATE, 0, 7, 1, '09:00', 3)",
                 {{"C", c}});
        Exec("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, VALOR, VL_RESTANTE, SITUACAO) VALUES (1, "
             "1, 1, "
             "12, 0, 'T')");
        Exec("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, VALOR_RECEBIDO, FK_FORMA_PGTO, FKUSUARIO, "
             "ID_SUBCAIXA) VALUES (1, 1, 12, 5, 1, 7)");
        for (const char* t : {"CONTAS_MOVIMENTO", "CAIXA", "RESUMO_CAIXA"})
            Exec(QStringLiteral("ALTER SEQUENCE GEN_%1_ID RESTART WITH 1000").arg(QLatin1String(t)));
    }
};

// Everything the closing screen, its print, the finalization and the next opening run for one
// session, by the server's count of the rows each table gave in full; the figures are the
// fixture's by hand.
TEST_F(LeiturasResumoCaixa, TheClosingReportReadsItsSessionByIndexOnly) {
    const QMap<QString, qint64> antes = test::LeiturasCompletas(conn->Database());

    TServicoResumoCaixa r(sessao, 7, 1);
    r.RefazResumo(3);
    const pos::TImpressaoResumo impressao = r.Impressao();
    const pos::TEntradaResumo entrada = r.Entrada();
    const pos::TValoresFechamento esperado = r.Esperado();
    const auto turnos = TServicoResumoCaixa::Turnos(sessao, 1, QDate::currentDate());
    // cash 100,00 + 17,90 + 12,00 = 129,90; store credit 25,00 (two movements, one sale)
    r.Finaliza({129.90, 0, 0, 0, 25}, 3, "CAIXA 3", "ANA");
    const pos::TFechamentoGravado gravado = r.FechamentoGravado();
    // the next day's opening takes the session past the largest
    const pos::TAberturaCaixa proxima = pos::TServicoCaixaPDV(sessao).AbreCaixa(4, QString());

    const QMap<QString, qint64> depois = test::LeiturasCompletas(conn->Database());
    QStringList lidas;
    for (const char* t : kCrescemNoResumo) {
        const qint64 n = depois.value(t) - antes.value(t);
        if (n > 0) lidas << QStringLiteral("%1 (%2 rows)").arg(QLatin1String(t)).arg(n);
    }
    EXPECT_TRUE(lidas.isEmpty()) << "read in full: " << lidas.join(", ").toStdString();

    EXPECT_DOUBLE_EQ(entrada.Dinheiro, 129.90);
    EXPECT_DOUBLE_EQ(entrada.Crediario, 25.0);
    EXPECT_DOUBLE_EQ(esperado.Dinheiro, 129.90);
    EXPECT_DOUBLE_EQ(impressao.TotalFormas, 42.90);
    EXPECT_DOUBLE_EQ(impressao.Abertura, 100.0);
    ASSERT_EQ(impressao.RecebimentosPorTipo.size(), 1);
    EXPECT_DOUBLE_EQ(impressao.RecebimentosPorTipo[0].Valor, 12.0);
    ASSERT_EQ(turnos.size(), 1);
    EXPECT_EQ(turnos[0].Periodo, "08:05 - 09:00");
    EXPECT_TRUE(gravado.Existe);
    EXPECT_DOUBLE_EQ(gravado.Esperado.Dinheiro, 129.90);
    EXPECT_EQ(proxima.Lote, 140); // sessions 100 to 139 are the largest
}

} // namespace
