#include "VendaFixture.h"
#include "finance/ContasCaixa.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/VendaAberta.h"
#include "support/TempDatabase.h"

using namespace qelt;

namespace {
class CaixaFechadoFora : public VendaFixture {};
} // namespace

// Two terminals on one database: terminal 2 closes CAIXA 01 while terminal 1 sells in it.
// Terminal 1's next item and its payment are refused naming the till, nothing is written and the
// sale stays open; with a till opened again the same sale goes on in it.
TEST_F(CaixaFechadoFora, ATillClosedOnAnotherTerminalRefusesTheSaleUntilOneIsOpened) {
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO, SITUACAO) VALUES (1, 'CAIXA 01', 'S', 'S', "
         "'F')");
    const pos::TAberturaCaixa aberto = pos::TServicoCaixaPDV(sessao).AbreCaixa(1, "0");
    sessao.Caixa = aberto.Caixa;
    sessao.Lote = aberto.Lote;
    pos::TServicoVenda terminal1 = Servico();
    terminal1.UsaCaixa(aberto.Caixa, aberto.Lote);
    pos::TNovaVenda n;
    n.Caixa = aberto.Caixa;
    n.Lote = aberto.Lote;
    const int venda = terminal1.InsereVenda(n);
    Adiciona(terminal1, venda, "7891000000101");

    {
        data::TConnection terminal2("terminal2");
        terminal2.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        terminal2.Open();
        data::TTransactionGuard g(terminal2);
        finance::FechaContaCaixa(terminal2, 1);
        g.Commit();
    }

    const QString aviso = "O caixa CAIXA 01 foi fechado em outro terminal.\r\nNada foi gravado e a venda "
                          "continua aberta: abra um caixa (F2) para continuar.";
    try {
        Adiciona(terminal1, venda, "7891000000118");
        ADD_FAILURE() << "item accepted into a closed till";
    } catch (const pos::EItemRecusado& e) {
        EXPECT_EQ(e.Recusa(), pos::TRecusaItem::CaixaFechado);
        EXPECT_EQ(e.Message(), aviso);
    }
    pos::TServicoComandosVenda comandos(sessao);
    try {
        comandos.PreparaFechamento(venda, aberto.Lote, true);
        ADD_FAILURE() << "payment opened on a closed till";
    } catch (const pos::ECaixaFechado& e) {
        EXPECT_EQ(e.Message(), aviso);
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", venda}}).toInt(), 1);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}}).toString(), "X");
    EXPECT_EQ(Sql("SELECT COALESCE(LOTE, 0) FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}}).toInt(),
              aberto.Lote); // the payment's batch was not written over

    // reopened (a new batch): the open sale is taken over and goes on
    const pos::TAberturaCaixa outro = pos::TServicoCaixaPDV(sessao).AbreCaixa(1, "0");
    ASSERT_NE(outro.Lote, aberto.Lote);
    terminal1.UsaCaixa(outro.Caixa, outro.Lote);
    pos::RetomaVenda(*conn, venda, outro.Caixa, outro.Lote, sessao.Hoje());
    Adiciona(terminal1, venda, "7891000000118");
    sessao.Lote = outro.Lote;
    EXPECT_NO_THROW(pos::TServicoComandosVenda(sessao).PreparaFechamento(venda, outro.Lote, true));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", venda}}).toInt(), 2);
}
