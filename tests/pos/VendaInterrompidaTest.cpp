#include "VendaFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>

using namespace qelt;

namespace {

class VendaInterrompida : public VendaFixture {};

} // namespace

// Run only as the child of the test below: rings ARROZ up, one unit at a time, until killed.
TEST_F(VendaInterrompida, DISABLED_FilhoVendeAteSerMorto) {
    const QString banco = qEnvironmentVariable("QELT_VENDA_FILHO");
    ASSERT_FALSE(banco.isEmpty());
    data::TConnection outra("filho");
    outra.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", banco});
    outra.Open();
    core::TSessao s(&outra);
    s.Empresa = 1;
    s.Usuario = 1;
    s.Terminal = "CAIXA01";
    pos::TServicoVenda servico(s);
    const int venda = servico.BuscaVendaAberta("PDV");
    const pos::TProdutoVenda arroz = servico.PesquisaCodigo("7891000000101", 1).first();
    for (int n = 1;; ++n) {
        pos::TItemVenda item;
        item.Venda = venda;
        item.Produto = arroz;
        item.Preco = 12.5;
        servico.AdicionaItem(item);
        std::printf("ok %d\n", n);
        std::fflush(stdout);
    }
}

TEST_F(VendaInterrompida, ASaleSurvivesAChildKilledBetweenTwoItems) {
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 1000, QTD_ATACADO = NULL, PRECO_ATACADO = NULL WHERE CODIGO = 10");
    const int venda = Servico().InsereVenda({});
    conn->Close(); // the child opens the file alone

    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QELT_VENDA_FILHO", db.Path());
    filho.setProcessEnvironment(env);
    filho.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=VendaInterrompida.DISABLED_FilhoVendeAteSerMorto"});
    ASSERT_TRUE(filho.waitForStarted(30000));
    QByteArray saida;
    while (!saida.contains("ok 3") && filho.waitForReadyRead(60000))
        saida += filho.readAllStandardOutput();
    ASSERT_TRUE(saida.contains("ok 3")) << saida.toStdString() << filho.readAllStandardError().toStdString();
    filho.kill(); // SIGKILL, most likely in the middle of the next item
    filho.waitForFinished(30000);
    saida += filho.readAllStandardOutput();

    conn->Open();
    const int itens =
        Sql(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(venda)).toInt();
    EXPECT_GE(itens, 3);
    // Every stored item took its unit once, and nothing else moved.
    EXPECT_EQ(Estoque(10), 1000.0 - itens);
    EXPECT_EQ(N(QStringLiteral("SELECT SUBTOTAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)),
              12.5 * itens);
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT COUNT(DISTINCT ITEM) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(venda))
            .toInt(),
        itens);
    // The sale is still open for the next screen, which goes on from it.
    pos::TServicoVenda s = Servico();
    EXPECT_EQ(s.BuscaVendaAberta("PDV"), venda);
    Adiciona(s, venda, "10");
    EXPECT_EQ(Estoque(10), 1000.0 - itens - 1);
}
