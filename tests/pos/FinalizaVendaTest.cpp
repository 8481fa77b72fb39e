/*
 * Runs the closing of a sale against a test database and reads the result back with SQL. An open
 * sale in state X goes to F, gets its cash movement, and from then on refuses the steps that
 * belong to an open sale. The fixture prepares one such sale, and the service is built anew for
 * each call, so what one call leaves to the next lives in the database. Later tests cover what is
 * read from the same rows: batch summary, fiscal stock check, order texts, print models, tickets
 * and the credit receipt. The last one follows stock through finishing and cancelling under two
 * sale policies.
 */
#include "VendaFixture.h"
#include "pos/caixa/ServicoResumoCaixa.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/ServicoVendaPDV2.h"
#include "pos/venda/VendaAberta.h"
#include "support/TempDatabase.h"

#include <QDate>
#include <future>

using namespace qelt;
using pos::TServicoFinalizaVenda;

namespace {

// Sale 1 of customer 2, a delivery of 100,00 with note number 5 left from before, paid
// 60,00 cash (form 5) and 40,00 store credit (form 6), seller 7; till 3, batch 41.
class FinalizaVenda : public VendaFixture {
protected:
    // The base fixture must run first, because the session changed here and company row 1 come
    // from it; an UPDATE on a missing row would change nothing and raise no error.
    void SetUp() override {
        VendaFixture::SetUp();
        sessao.Caixa = 3;
        sessao.NomeUsuario = "ANA";
        // BAIRRO and FONE are stored with blanks around them, while the credit receipt is expected
        // to print "CENTRO - BELEM-PA" and "Fone: 9133330000", so trimming is checked along the
        // way.
        Exec("UPDATE EMPRESA SET ENDERECO='RUA DAS FLORES', NUMERO='120', BAIRRO=' CENTRO ', CIDADE='BELEM', "
             "UF='PA', FONE=' 9133330000 ' WHERE CODIGO=1");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO, FONE1, CELULAR1, CREDITO) "
             "VALUES "
             "(2, 'MARIA', 'ISENTO', 'RUA A', '1', 'CENTRO', '3222', '9999', 1234.5)");
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (7, 'JOAO')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (5, 'DINHEIRO', 'D')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (6, 'CREDIARIO', 'F')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (9, 'CREDITO', 'T')");
        // Several tests lean on these values: X is the state finishing accepts, TIPO D must turn
        // into V, and TOTAL_TROCA 12.5 must reach the cash movement as 12.50.
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, TOTAL_TROCA, "
             "SITUACAO, "
             "TIPO, NECF, FK_USUARIO, DATA_EMISSAO) VALUES (1, 2, 7, 100, 100, 12.5, 'X', 'D', 5, 1, "
             "'2026-03-04')");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (1, 1, 6, "
             "'F', "
             "40)");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (2, 1, 5, "
             "'D', "
             "60)");
        // A third line of type T with value 0: it must stay out of the summaries, and the credit
        // receipt stays empty until its value is raised.
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (3, 1, 9, "
             "'T', "
             "0)");
    }
    // Returns a new service by value for batch 41. Tests that need another batch build their own.
    TServicoFinalizaVenda F() { return TServicoFinalizaVenda(sessao, 41); }
    // Folds the whole table into one string, rows parted by ";", so a second movement would show
    // up as extra text. In Firebird a null operand makes the concatenation null and LIST skips it,
    // so a row with a null column would be missing from the text. The date is reduced to "hoje" or
    // "ERRO" to keep the expected text the same on each day.
    QString movimentos() {
        return Sql("SELECT LIST(ID_CONTA_CAIXA || '|' || ID_USUARIO || '|' || HISTORICO || '|' || ENTRADA || "
                   "'|' "
                   "|| TROCA || '|' || SAIDA || '|' || FKVENDA || '|' || LOTE || '|' || "
                   "IIF(DATA=CURRENT_DATE, "
                   "'hoje', 'ERRO'), ';') FROM CONTAS_MOVIMENTO")
            .toString();
    }
};

TEST_F(FinalizaVenda, VendaFinalizadaComUmMovimentoDeCaixaReescritoAoRepetir) {
    F().LancaMovimentoCaixa(1); // not finished yet: nothing
    EXPECT_EQ(Linhas("CONTAS_MOVIMENTO"), 0);
    F().FinalizaVenda(1, "N");
    // F is the new state, N the flag passed in, V the type that was D. The batch comes from the
    // service, and note number 5 stays because this call brings none.
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG_NFCE || TIPO || '|' || LOTE || '|' || NECF FROM VENDAS_MASTER")
                  .toString(),
              "FNV|41|5");
    EXPECT_EQ(movimentos(), QString::fromUtf8("3|1|REF.VENDA Nº1|100.00|12.50|0.00|1|41|hoje"));
    // Total and batch both change before the second call, so a movement left as it was (100.00,
    // 41) and one added beside it would each fail the comparison below. The sale is already F
    // here, and the call with a note still goes through.
    Exec("UPDATE VENDAS_MASTER SET TOTAL=90 WHERE CODIGO=1");
    TServicoFinalizaVenda(sessao, 42).FinalizaVendaNFCe(1, "S", 77);
    EXPECT_EQ(Sql("SELECT FLAG_NFCE || '|' || LOTE || '|' || NECF FROM VENDAS_MASTER").toString(), "S|42|77");
    EXPECT_EQ(movimentos(), QString::fromUtf8("3|1|REF.VENDA Nº1|90.00|12.50|0.00|1|42|hoje"));
}

// Two programs hold the same open sale and finish it at once: one finishes it, the other is told
// it was finished elsewhere; afterwards no road of the closing touches it again.
TEST_F(FinalizaVenda, DoisTerminaisFinalizamAMesmaVendaUmaVezSo) {
    // Each thread opens a connection of its own and works on a copy of the session pointed at it,
    // so the two compete in the database and not in shared objects. The connection is declared
    // before the session copy and therefore outlives it. Only EVendaEncerrada is turned into a
    // result; another exception, such as a lock error let through, would come out of get() and
    // fail the test.
    const auto finaliza = [this](const QString& nome) -> QString {
        data::TConnection c(nome);
        c.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        c.Open();
        core::TSessao s = sessao;
        s.Conexao = &c;
        try {
            TServicoFinalizaVenda(s, 41).FinalizaVenda(1, "N");
            return QStringLiteral("finalizou");
        } catch (const pos::EVendaEncerrada& e) {
            return "recusada " + e.Situacao;
        }
    };
    // The async policy forces real threads; the default one may put the work off until get() and
    // run the two one after the other.
    auto t1 = std::async(std::launch::async, finaliza, QStringLiteral("terminal1"));
    auto t2 = std::async(std::launch::async, finaliza, QStringLiteral("terminal2"));
    QStringList r{t1.get(), t2.get()};
    // Either terminal may win, so the results are sorted before comparing.
    r.sort();
    EXPECT_EQ(r, (QStringList{"finalizou", "recusada F"}));
    EXPECT_EQ(movimentos(), QString::fromUtf8("3|1|REF.VENDA Nº1|100.00|12.50|0.00|1|41|hoje"));

    // the program that still shows the sale: every step that would write it refuses
    pos::TServicoFechaVenda fecha(sessao);
    // The main session did not finish the sale itself, so these refusals have to come from the
    // state stored in the database. The name beside each step is printed when that step fails to
    // throw.
    const std::pair<const char*, std::function<void()>> passos[] = {
        {"linhas", [&] { fecha.GeraLinhasPagamento(1); }},
        {"zera", [&] { fecha.ZeraPagamentos(1); }},
        {"prepara", [&] { pos::TServicoComandosVenda(sessao).PreparaFechamento(1, 41, true); }},
        {"conclui",
         [&] {
             fecha.Conclui({1, true, 41, -1}, {});
         }},
        {"estorno", [&] { fecha.EstornaFinanceiro(1); }},
        {"finaliza", [&] { F().FinalizaVenda(1, "N"); }},
    };
    for (const auto& [passo, faz] : passos)
        EXPECT_THROW(faz(), pos::EVendaEncerrada) << passo;
    // Payment values in code order, the same as in SetUp: the refused steps neither zeroed nor
    // rebuilt the lines.
    EXPECT_EQ(Sql("SELECT LIST(VALOR, '|') FROM (SELECT VALOR FROM VENDAS_FPG ORDER BY CODIGO)").toString(),
              "40.00|60.00|0.00");
    EXPECT_EQ(Linhas("VENDAS_FPG"), 3);
    EXPECT_EQ(Linhas("CONTAS_MOVIMENTO"), 1);
    // the sales list's own road on a finished sale (its note) goes on
    EXPECT_NO_THROW(F().FinalizaVendaNFCe(1, "S", 77));
}

TEST_F(FinalizaVenda, AVendaEncerradaEmOutroTerminalDizOQueHouveEOQueFazer) {
    // The state found in the row picks the wording: F says finished, C cancelled, and A falls to
    // the general text about a sale no longer open.
    const std::pair<const char*, const char*> casos[] = {
        {"F", "A venda 1 já foi finalizada em outro terminal."},
        {"C", "A venda 1 foi cancelada em outro terminal."},
        {"A", "A venda 1 não está mais aberta: foi congelada ou encerrada em outro terminal."},
    };
    for (const auto& [situacao, texto] : casos) {
        Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = '%1'").arg(situacao));
        try {
            F().FinalizaVenda(1, "N");
            ADD_FAILURE() << situacao << ": finalizada de novo";
        } catch (const pos::EVendaEncerrada& e) {
            // Only the start is compared, since the message goes on with advice, part of which is
            // checked next.
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(texto))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("uma nova venda será iniciada")) << situacao;
        }
        // A refused call must leave the state as found, so a cancelled sale does not turn into a
        // finished one.
        EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER").toString(), situacao);
    }
    EXPECT_EQ(Linhas("CONTAS_MOVIMENTO"), 0);
}

TEST_F(FinalizaVenda, VendaFinalizadaEntraNoResumoDoLote) {
    // Builds the summary service anew on each call, giving one "form:amount" text per line. The
    // same batch is empty before finishing and filled after it; the zero CREDITO line does not
    // appear.
    const auto formas = [this] {
        QStringList r;
        for (const auto& l : pos::TServicoResumoCaixa(sessao, 41, 1).Linhas())
            r << l.Historico + ":" + QString::number(l.Entrada, 'f', 2);
        return r;
    };
    EXPECT_TRUE(formas().isEmpty());
    F().FinalizaVenda(1, "N");
    QStringList r = formas();
    r.sort();
    EXPECT_EQ(r, (QStringList{"CREDIARIO:40.00", "DINHEIRO:60.00"}));
}

TEST_F(FinalizaVenda, EstoqueFiscal) {
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD) VALUES (1, 1, 1, 10, 2)");
    Exec("UPDATE PRODUTO SET QTD_FISCAL=2 WHERE CODIGO=10");
    // True means the fiscal stock falls short: selling 2 with 2 in stock is enough, with 1.5 it is
    // not.
    EXPECT_FALSE(F().ChecaEstoqueFiscal(1));
    Exec("UPDATE PRODUTO SET QTD_FISCAL=1.5 WHERE CODIGO=10");
    EXPECT_TRUE(F().ChecaEstoqueFiscal(1));
}

TEST_F(FinalizaVenda, ResumoEVariaveisDoPedido) {
    // The three texts differ in form: the first is fenced by bars, the others start with a blank.
    // Amounts use a decimal comma and the line of value 0 is left out.
    EXPECT_EQ(F().MontaResumoPagamentos(1), "|CREDIARIO:40,00|DINHEIRO:60,00|");
    EXPECT_EQ(F().VariavelFPG(1), " TOTAL:100,00");
    EXPECT_EQ(F().VariavelFFPG(1), " CREDIARIO:40,00 DINHEIRO:60,00");
    // Two instalments of 20 make up the 40 of store credit; the "Parc:" part appears only once
    // such rows exist.
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, DTVENCIMENTO, VALOR) VALUES (1, 1, '2026-04-03', 20)");
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, DTVENCIMENTO, VALOR) VALUES (2, 1, '2026-05-03', 20)");
    EXPECT_EQ(F().VariavelFFPG(1), " CREDIARIO:40,00 DINHEIRO:60,00 Parc: 03/04/2026 20,00 03/05/2026 20,00");
}

TEST_F(FinalizaVenda, ModeloDoPedidoNaBobina) {
    struct Caso {
        bool entrega, hospedagem, troca;
        int layout;
        const char* modelo;
        bool visualiza;
    };
    // The rows fix the order of precedence: delivery wins over an exchange, lodging over an
    // exchange, an exchange over the layout, and only then does the layout number choose. Layout 3
    // has no model and gives an empty name. Only the lodging model asks for a preview.
    const Caso casos[] = {
        {true, false, true, 0, "RelPedidoVendaEntrega", false},
        {false, true, true, 1, "RelPedidoVendaAP80mm", true},
        {false, false, true, 2, "RelPedidoVendaTroca80mm", false},
        {false, false, false, 0, "RelPedidoVenda80mm", false},
        {false, false, false, 1, "RelPedidoVenda80mmMod02", false},
        {false, false, false, 2, "RelPedidoVenda80mmMod03", false},
        {false, false, false, 3, "", false},
    };
    for (const Caso& c : casos) {
        // The exchange flag is read from the sale row, unlike the other choices, which are
        // arguments.
        Exec(QStringLiteral("UPDATE VENDAS_MASTER SET FEZ_TROCA='%1'").arg(c.troca ? "S" : "N"));
        const pos::TModeloPedido m = F().ModeloPedidoBobina(1, c.entrega, c.hospedagem, c.layout);
        EXPECT_EQ(m.Nome, QString::fromLatin1(c.modelo)) << c.layout;
        EXPECT_EQ(m.Visualiza, c.visualiza) << c.modelo;
    }
    EXPECT_EQ(TServicoFinalizaVenda::ModeloPedidoA4(true), "RelPedidoVendaEntrega");
    EXPECT_EQ(TServicoFinalizaVenda::ModeloPedidoA4(false), "RelPedidoVenda");
}

TEST_F(FinalizaVenda, TicketsUmPorUnidadeCentralizados) {
    // Text is padded with asterisks on both sides, the odd one going right: 48 - 15 leaves 33, so
    // 16 and 17; for "AB" in 5 columns, 1 and 2. Longer text is cut to the width.
    const std::tuple<const char*, int, const char*> casos[] = {
        {"TICKET No. 0123", 48, "****************TICKET No. 0123*****************"},
        {"TICKET No. 0123", 10, "TICKET No."},
        {"TICKET No. 0123", 15, "TICKET No. 0123"},
        {"AB", 5, "*AB**"},
    };
    for (const auto& [texto, colunas, esperado] : casos)
        EXPECT_EQ(TServicoFinalizaVenda::CentralizaTicket(texto, colunas), esperado) << colunas;

    // Product 11 keeps its tickets off, so its 5 units add none: 3 for product 10 and 1 for the
    // half unit of product 12 make the 4 expected.
    Exec("UPDATE PRODUTO SET IMPRIME_TICKET='S' WHERE CODIGO IN (10, 12)");
    // The row code 123 is what the ticket shows, padded to "0123"; all units of one row share that
    // number, hence equal first and third tickets.
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD) VALUES (123, 1, 1, 10, 3)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD) VALUES (124, 1, 2, 11, 5)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD) VALUES (125, 1, 3, 12, 0.5)");
    const QList<QStringList> t = F().Tickets(1, 48, QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)));
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0], t[2]);
    EXPECT_EQ(t[0], (QStringList{"<n>LOJA</n>", "</linha_simples>",
                                 "<n>****************TICKET No. 0123*****************</n>", "DATA:04/03/2026",
                                 "Hora:09:05:07", "Vendedor:JOAO", "</linha_simples>", "<n>ARROZ 5KG</n>",
                                 "</linha_simples>", "</corte>"}));
    EXPECT_EQ(t[3][7], "<n>SACOLA</n>"); // half a unit still gets its ticket
}

TEST_F(FinalizaVenda, ComprovanteDeCreditoSoComLinhaDeCredito) {
    const QDateTime agora(QDate(2026, 3, 4), QTime(9, 5, 7));
    EXPECT_TRUE(F().ComprovanteCredito(1, agora).isEmpty());
    // A value above zero on the T line is enough to bring the receipt. The total printed is the
    // customer's CREDITO, 1234.5, and not these 10.
    Exec("UPDATE VENDAS_FPG SET VALOR=10 WHERE CODIGO=3");
    EXPECT_EQ(F().ComprovanteCredito(1, agora),
              (QStringList{"</ce><n>LOJA</n>", "RUA DAS FLORES,120", "CENTRO - BELEM-PA", "Fone: 9133330000",
                           "</linha_simples>", "</ae>Cliente...: 0002 => MARIA", "Telefone..: 3222 9999",
                           "Emitido em:04/03/2026", "Hora......:09:05:07", "Caixa.....:ANA",
                           "</linha_simples>", QString::fromUtf8("Total Crédito Atual..: 1.234,50"),
                           "</linha_simples>", "<ce><n>DOCUMENTO NAO FISCAL</n></ce>",
                           QString::fromUtf8("<ce>**Obrigado Pela Preferência**</ce>"), "</linha_dupla>",
                           "</corte>"}));
    Exec("UPDATE PESSOA SET CREDITO=5 WHERE CODIGO=2");
    // Index 11 is the total line. Small amounts are padded to two whole digits, so 5 prints as
    // "05,00".
    EXPECT_EQ(F().ComprovanteCredito(1, agora)[11], QString::fromUtf8("Total Crédito Atual..: 05,00"));
}

// The 2.0 screen rings up without stock; finishing the sale takes it, once, and a cancel gives
// it back. The classic screen took it at entry, so finishing moves nothing more.
TEST_F(FinalizaVenda, VendaDaTela20BaixaEstoqueAoFinalizar) {
    pos::TNovaVenda nova;
    nova.Caixa = 3;
    nova.Lote = 41;
    pos::TServicoVenda pdv2 = Servico(pos::TServicoVendaPDV2::Politica());
    const int v20 = pdv2.InsereVenda(nova);
    Adiciona(pdv2, v20, "7891000000101", 2);
    Adiciona(pdv2, v20, "7891000000132", 1); // kit: 2 x ARROZ and 1 x FEIJAO
    Adiciona(pdv2, v20, "7891000000149", 1, 141);
    // Still 20 after three entries, which shows that this policy leaves stock alone until the sale
    // is finished.
    EXPECT_EQ(Estoque(10), 20);
    F().FinalizaVenda(v20, "N");
    // 2 sold directly and 2 inside the kit make 4, so 20 falls to 16; the kit also takes the
    // single FEIJAO, from 2 to 1.
    EXPECT_EQ(Estoque(10), 16);
    EXPECT_EQ(Estoque(11), 1);
    EXPECT_EQ(N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 141"), 4);
    F().FinalizaVendaNFCe(v20, "S", 12); // the note after the sale: no second move
    EXPECT_EQ(Estoque(10), 16);
    // a finished sale is the list's to cancel, on its fiscal road: the sale screen's cancel moves nothing
    EXPECT_THROW(pos::TServicoComandosVenda(sessao).EncerraVenda(v20, pos::TDestinoVenda::Cancelada),
                 pos::EVendaEncerrada);
    EXPECT_EQ(Estoque(10), 16);
    // still open on the screen, its cancel gives the stock back
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'X' WHERE CODIGO = %1").arg(v20));
    pos::TServicoComandosVenda(sessao).EncerraVenda(v20, pos::TDestinoVenda::Cancelada);
    // The cancel returns the kit's parts too: 16 + 4 and 1 + 1.
    EXPECT_EQ(Estoque(10), 20);
    EXPECT_EQ(Estoque(11), 2);

    pos::TServicoVenda classica = Servico();
    const int vc = classica.InsereVenda(nova);
    Adiciona(classica, vc, "7891000000101", 2);
    // Taken at entry: 20 - 2. The same 18 after finishing proves that the sale is not charged
    // twice.
    EXPECT_EQ(Estoque(10), 18);
    F().FinalizaVenda(vc, "N");
    EXPECT_EQ(Estoque(10), 18);
}

} // namespace
