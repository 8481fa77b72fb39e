// The closing of a sale reads the tables that grow with the shop's history by index only: a table
// read in full here is read in full at every sale, and costs what the shop's years hold.
#include "VendaFixture.h"
#include "finance/Titulos.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "support/GravacoesServidor.h"

using namespace qelt;

namespace {

const char* const kCrescem[] = {"VENDAS_MASTER", "VENDAS_DETALHE",   "VENDAS_FPG",   "CAIXA",
                                "CAIXA_SALDO",   "CONTAS_MOVIMENTO", "CRECEBER",     "CRRECEBIMENTO",
                                "PESSOA_CONTA",  "NFCE_MASTER",      "NFCE_DETALHE", "ACERTA_ESTOQUE",
                                "PRODUTO",       "PESSOA",           "RESUMO_CAIXA", "LOG_MASTER"};

class LeiturasFechamento : public VendaFixture {
protected:
    void SetUp() override {
        VendaFixture::SetUp();
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, ATALHO) VALUES (5, 'DINHEIRO', "
             "'D', "
             "'S', 'D')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, ATALHO) VALUES (6, 'CREDIARIO', "
             "'F', 'S', 'F')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, LIMITE, IE, ENDERECO, NUMERO, BAIRRO) VALUES (2, 'MARIA', "
             "5000, 'ISENTO', 'RUA A', '1', 'CENTRO')");
        // other sales' rows before this one: a scan in full would count them
        Exec(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 140) DO BEGIN "
            "INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, TOTAL, SITUACAO, FK_USUARIO, DATA_EMISSAO) "
            "VALUES (:I, 1, 10, 'F', 1, CURRENT_DATE - 30); "
            "INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO) "
            "VALUES (:I, :I, 5, 'D', 10, 'F'); "
            "INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, DATA, ENTRADA) VALUES (:I, :I, CURRENT_DATE - "
            "30, "
            "10); "
            "INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, FKVENDA, ENTRADA, SAIDA) VALUES (:I, 2, :I, 0, 10); "
            "INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, FK_VENDA, VALOR, VL_RESTANTE, SITUACAO) "
            "VALUES (:I, 1, 2, :I, 10, 0, 'T'); "
            "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, FKCONTA, FKVENDA, ENTRADA, TRANSFERENCIA) "
            "VALUES (:I, 1, CURRENT_DATE - 30, 1, :I, 10, 0); I = I + 1; END END");
        // the key generators past those rows, as a shop's are
        for (const char* t :
             {"VENDAS_MASTER", "VENDAS_FPG", "CONTAS_MOVIMENTO", "PESSOA_CONTA", "CRECEBER", "CAIXA"})
            Exec(QStringLiteral("ALTER SEQUENCE GEN_%1_ID RESTART WITH 1000").arg(QLatin1String(t)));
    }
};

// What the till runs for a sale from its payment to its finish, and for the reversal of its
// receivables, by the server's count of the rows each table gave in full.
TEST_F(LeiturasFechamento, TheClosingReadsTheGrowingTablesByIndexOnly) {
    auto s = Servico();
    pos::TNovaVenda nova;
    nova.Cliente = 2;
    const int venda = s.InsereVenda(nova);
    Exec("UPDATE VENDAS_MASTER SET FK_VENDEDOR = 7, FK_USUARIO = 1 WHERE CODIGO = :V", {{"V", venda}});
    for (int i = 0; i < 3; ++i)
        Adiciona(s, venda, "7891000000101");
    const QMap<QString, qint64> antes = test::LeiturasCompletas(conn->Database());

    pos::TServicoFechaVenda fecha(sessao);
    fecha.GeraLinhasPagamento(venda);
    fecha.LancaValor(fecha.LinhaDoAtalho(venda, "D"), 20);
    fecha.LancaValor(fecha.LinhaDoAtalho(venda, "F"), 17.5);
    pos::TPerguntasFechamento p;
    QStringList avisos;
    p.Aviso = [&](const QString& m) { avisos << m; };
    p.Confirma = [](const QString&) { return true; };
    p.AutorizaSupervisor = [] { return true; };
    p.SelecionaCliente = [] { return false; };
    ASSERT_NE(fecha.Conclui({venda, true, 41, -1, false}, p),
              pos::TServicoFechaVenda::TResultadoConclusao::Recusada)
        << avisos.join("|").toStdString();
    pos::TServicoFinalizaVenda(sessao, 41).FinalizaVenda(venda, "N");
    ASSERT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM CONTAS_MOVIMENTO WHERE FKVENDA = %1").arg(venda)), 1);
    finance::TServicoTitulos(sessao).EstornaVenda(venda);

    const QMap<QString, qint64> depois = test::LeiturasCompletas(conn->Database());
    QStringList lidas;
    for (const char* t : kCrescem) {
        const qint64 n = depois.value(t) - antes.value(t);
        if (n > 0) lidas << QStringLiteral("%1 (%2 rows)").arg(QLatin1String(t)).arg(n);
    }
    EXPECT_TRUE(lidas.isEmpty()) << "read in full: " << lidas.join(", ").toStdString();
}

} // namespace
