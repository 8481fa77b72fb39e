/*
 * Tests the service orders from the first line to cancelling: totals, the item box, the checks on
 * a line, stock movements, progress of services, status changes and keys. The tests save orders
 * and lines through the fixture or TServicoOrdemServico and then read order, stock and grade back
 * from the database. Stock and grade follow different moments: a saved line moves the product's
 * stock at once, while the grade waits until the order is finished. The expected figures build on
 * the seeded quantities and on the steps before them, so the order of the calls within a test
 * matters.
 */
#include "OrdemFixture.h"

#include "orders/OrdemServico.h"
#include "platform/data/Query.h"
#include "support/Mensagem.h"

using namespace qelt;
using orders::TServicoOrdemServico;

using test::MensagemDe;

// Parts 100.00 with 10 %, services 50.00: 90.00 + 50.00 = 140.00; a further part keeps the
// discount amount, not the percentage.
TEST_F(OrdemFixture, TotalsFollowTheLinesAndKeepTheDiscountAmount) {
    TServicoOrdemServico s(sessao);
    const int os = NovaOrdem();
    Linha(os, 1, 1);
    Linha(os, 2, 1);
    EXPECT_EQ(Sql("SELECT TIPO FROM OS_DETALHE WHERE FK_PRODUTO = 2").toString(), "S");
    auto o = s.Ordem(os);
    o["DESC_PERC_PECAS"] = 10;
    // Works on the order in memory: 10 % of 100.00 becomes an amount of 10.00, which reaches the
    // database only with the Grava below.
    TServicoOrdemServico::DescontoPorPercentual(o);
    s.Grava(o);
    EXPECT_DOUBLE_EQ(Campo(os, "VL_DESC_PECAS").toDouble(), 10);
    EXPECT_DOUBLE_EQ(Campo(os, "TOTAL_PRODUTOS").toDouble(), 90);
    EXPECT_DOUBLE_EQ(Campo(os, "TOTAL_SERVICOS").toDouble(), 50);
    EXPECT_DOUBLE_EQ(Campo(os, "TOTAL_GERAL").toDouble(), 140);
    // The new part raises the parts to 120.00 while the discount stays at 10.00, so 110.00 + 50.00
    // = 160.00. The percentage still reads 10, although 10.00 of 120.00 is only 8.33 %.
    Linha(os, 3, 1);
    EXPECT_DOUBLE_EQ(Campo(os, "VL_DESC_PECAS").toDouble(), 10);
    EXPECT_DOUBLE_EQ(Campo(os, "DESC_PERC_PECAS").toDouble(), 10);
    EXPECT_DOUBLE_EQ(Campo(os, "SUBTOTAL_PECAS").toDouble(), 120);
    EXPECT_DOUBLE_EQ(Campo(os, "TOTAL_PRODUTOS").toDouble(), 110);
    EXPECT_DOUBLE_EQ(Campo(os, "SUBTOTAL").toDouble(), 170);
    EXPECT_DOUBLE_EQ(Campo(os, "TOTAL_GERAL").toDouble(), 160);

    // The opposite direction, from amount to percentage: 30 of 200 is 15 %. With a parts subtotal
    // of 0 there is nothing to divide by and the percentage is 0.
    orders::TLinhaOS sem{
        {"SUBTOTAL_PECAS", 0}, {"VL_DESC_PECAS", 5}, {"SUBTOTAL_SERVICOS", 200}, {"VL_DESC_SERVICOS", 30}};
    TServicoOrdemServico::DescontoPorValor(sem);
    EXPECT_DOUBLE_EQ(sem["DESC_PERC_PECAS"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(sem["DESC_PERC_SERVICOS"].toDouble(), 15);
}

TEST_F(OrdemFixture, BarCodeTextGivesQuantityAndProduct) {
    TServicoOrdemServico s(sessao);
    const int os = NovaOrdem();
    // The text may be a quantity, an asterisk and a bar code. Without a quantity, or with one that
    // is not a number, it counts as 1, and blanks around both parts are ignored.
    struct {
        const char* texto;
        double qtd;
    } casos[] = {
        {"3*7891000100103", 3}, {"7891000100103", 1}, {"A*7891000100103", 1}, {" 2 * 7891000100103 ", 2}};
    double total = 0;
    for (const auto& c : casos) {
        const int l = s.AdicionaPorCodigoBarras(os, "P", QString::fromUtf8(c.texto));
        EXPECT_DOUBLE_EQ(Sql("SELECT QTD FROM OS_DETALHE WHERE CODIGO = :C", {{"C", l}}).toDouble(), c.qtd)
            << c.texto;
        EXPECT_EQ(Sql("SELECT DISCRIMINACAO FROM OS_DETALHE WHERE CODIGO = :C", {{"C", l}}).toString(),
                  "PARAFUSO");
        total += c.qtd;
    }
    // The four lines add up to 3 + 1 + 1 + 2 = 7, so the stock ends at 3 and the subtotal at
    // 700.00.
    EXPECT_DOUBLE_EQ(Estoque(1), 10 - total);
    EXPECT_DOUBLE_EQ(Campo(os, "SUBTOTAL_PECAS").toDouble(), 100 * total);
    EXPECT_EQ(MensagemDe([&] { s.AdicionaPorCodigoBarras(os, "P", "2*0000"); }),
              QString::fromUtf8("Produto não encontrado!"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM OS_DETALHE").toInt(), 4);
}

// A service has no bar code: the item box finds it by its code or its name as well.
TEST_F(OrdemFixture, ItemBoxFindsAServiceByCodeOrName) {
    TServicoOrdemServico s(sessao);
    const int os = NovaOrdem();
    // The code, the start of the name in lower case, and a quantity before the name all lead to
    // the same service.
    for (const char* texto : {"2", "mao de", "2*MAO DE OBRA"}) {
        const int l = s.AdicionaPorCodigoBarras(os, "S", QString::fromUtf8(texto));
        EXPECT_EQ(
            Sql("SELECT FK_PRODUTO || ' ' || DISCRIMINACAO || ' ' || TIPO FROM OS_DETALHE WHERE CODIGO = :C",
                {{"C", l}})
                .toString(),
            "2 MAO DE OBRA S")
            << texto;
    }
    // Inserted only after the loop, because a second name with this beginning makes the short text
    // ambiguous. The service then refuses instead of choosing one, and no line is added.
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, SERVICO) VALUES (6, 1, 'S', "
         "'MAO DE OBRA ELETRICA', 80, 'S')");
    EXPECT_EQ(MensagemDe([&] { s.AdicionaPorCodigoBarras(os, "S", "MAO DE"); }),
              QString::fromUtf8("Mais de um produto começa com \"MAO DE\": informe o código."));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM OS_DETALHE").toInt(), 3);
}

// The four checks in order; a refused line leaves lines and stock as they were.
TEST_F(OrdemFixture, QuantityAndPriceChecksRefuseAndChangeNothing) {
    TServicoOrdemServico s(sessao);
    const int os = NovaOrdem();
    struct {
        double qtd, preco;
        const char* erro;
    } casos[] = {{-1, 1, "Quantidade Inválida!"},
                 {10000, 1, "Quantidade maior que o permitido!"},
                 {1, -1, "Valor Inválido!"},
                 {1, 1000000, "Valor maior que o permitido!"},
                 {9999, 999999, "<nada>"}};
    for (const auto& c : casos) {
        auto l = s.NovaLinha(os, "P");
        // The product is applied first because it brings its own price; the case's values are set
        // afterwards so that they are the ones checked.
        s.AplicaProduto(l, 3);
        l["QTD"] = c.qtd;
        l["PRECO"] = c.preco;
        EXPECT_EQ(MensagemDe([&] { s.GravaLinha(l); }), QString::fromUtf8(c.erro)) << c.qtd << " " << c.preco;
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM OS_DETALHE").toInt(), 1);
    // Only the last case was saved, and it takes the stock to -9989: a lack of stock does not stop
    // a line.
    EXPECT_DOUBLE_EQ(Estoque(3), 10 - 9999);
    auto vazia = s.NovaLinha(os, "P");
    EXPECT_EQ(MensagemDe([&] { s.GravaLinha(vazia); }), QString::fromUtf8("Informe a Descrição do Produto"));
}

// A part from 2 to 5 lowers its stock by 3 in all; deleting returns 5; a changed product
// gets its quantity back; components move with a composed product; services never move.
TEST_F(OrdemFixture, LinesMoveTheStockByWhatChanged) {
    TServicoOrdemServico s(sessao);
    const int os = NovaOrdem();
    const int l = Linha(os, 1, 2);
    EXPECT_DOUBLE_EQ(Estoque(1), 8);
    // The line is read back from the database and saved again under its key, so GravaLinha changes
    // it instead of adding a second one.
    auto linha = s.Linhas(os, "P").front();
    linha["QTD"] = 5;
    s.GravaLinha(linha);
    EXPECT_DOUBLE_EQ(Estoque(1), 5);
    s.ExcluiLinha(l);
    EXPECT_DOUBLE_EQ(Estoque(1), 10);
    EXPECT_DOUBLE_EQ(Campo(os, "SUBTOTAL").toDouble(), 0);

    Linha(os, 3, 4);
    linha = s.Linhas(os, "P").front();
    // The line held 4 FILTRO and now holds 1 PARAFUSO. The old product goes from 6 back to 10 and
    // the new one from 10 to 9.
    s.AplicaProduto(linha, 1);
    linha["QTD"] = 1;
    s.GravaLinha(linha);
    EXPECT_DOUBLE_EQ(Estoque(3), 10);
    EXPECT_DOUBLE_EQ(Estoque(1), 9);

    Linha(os, 5, 2); // KIT: 2 x 2 PARAFUSO
    // The kit's own stock falls by 2 and its component's by 4, from 9 to 5.
    EXPECT_DOUBLE_EQ(Estoque(5), -2);
    EXPECT_DOUBLE_EQ(Estoque(1), 5);

    const int servico = Linha(os, 2, 3);
    auto sl = s.Linhas(os, "S").front();
    sl["QTD"] = 7;
    s.GravaLinha(sl);
    s.ExcluiLinha(servico);
    // Adding, changing and deleting the service line have all left its stock at 0.
    EXPECT_DOUBLE_EQ(Estoque(2), 0);
}

TEST_F(OrdemFixture, ServiceLinesStartFinishAndRestart) {
    TServicoOrdemServico s(sessao);
    const int os = NovaOrdem();
    const int l = Linha(os, 2, 1);
    const int peca = Linha(os, 1, 1);
    // One call moves the line to its next state: the first starts it, the second finishes it and
    // the third starts it again.
    EXPECT_EQ(s.AvancaServico(l), QString::fromUtf8("Serviço Iniciado com Sucesso!"));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM OS_DETALHE WHERE CODIGO = :C", {{"C", l}}).toString(), "A");
    EXPECT_EQ(Sql("SELECT DATA_INICIO FROM OS_DETALHE WHERE CODIGO = :C", {{"C", l}}).toDate(),
              QDate::currentDate());
    EXPECT_EQ(s.AvancaServico(l), QString::fromUtf8("Serviço Finalizado com Sucesso!"));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM OS_DETALHE WHERE CODIGO = :C", {{"C", l}}).toString(), "F");
    EXPECT_FALSE(Sql("SELECT DATA_TERMINO FROM OS_DETALHE WHERE CODIGO = :C", {{"C", l}}).isNull());
    EXPECT_EQ(s.AvancaServico(l), QString::fromUtf8("Serviço Reiniciado com Sucesso!"));
    EXPECT_EQ(s.AvancaServico(peca), QString()); // parts have no progress
}

// Finishing lowers the grade stock once; reopening returns it with the status in one step;
// cancelling returns the lines' stock, and from a finished order the grade too.
TEST_F(OrdemFixture, FinishReopenAndCancelMoveGradeAndStockTogetherWithTheStatus) {
    TServicoOrdemServico s(sessao);
    const int vazia = NovaOrdem();
    // An order without lines cannot be finished, and the refusal leaves its status at A.
    EXPECT_EQ(MensagemDe([&] { s.Finaliza(vazia); }), QString::fromUtf8("Informe os Itens da OS!"));
    EXPECT_EQ(Campo(vazia, "SITUACAO").toString(), "A");

    const int os = NovaOrdem();
    auto l = s.NovaLinha(os, "P");
    s.AplicaProduto(l, 4);
    l["QTD"] = 2;
    l["FK_GRADE"] = 41;
    l["PRECO"] = 45;
    s.GravaLinha(l);
    // Saving the line has already taken 2 from the product; the grade keeps its 5 until Finaliza
    // takes it to 3.
    EXPECT_DOUBLE_EQ(Estoque(4), 8);
    s.Finaliza(os);
    EXPECT_EQ(Campo(os, "SITUACAO").toString(), "F");
    EXPECT_EQ(Campo(os, "DATA_TERMINO").toDate(), QDate::currentDate());
    EXPECT_FALSE(Campo(os, "HORA_TERMINO").isNull());
    EXPECT_DOUBLE_EQ(Grade(41), 3);

    EXPECT_TRUE(s.PedeSupervisorParaAlterar(os));
    // A copy of the session, so that the supervisor's right does not reach s or the rest of the
    // test.
    core::TSessao chefe = sessao;
    chefe.Supervisor = true;
    EXPECT_FALSE(TServicoOrdemServico(chefe).PedeSupervisorParaAlterar(os));
    s.Reabre(os);
    EXPECT_EQ(Campo(os, "SITUACAO").toString(), "A");
    EXPECT_DOUBLE_EQ(Grade(41), 5);
    s.Reabre(os); // open: nothing changes
    EXPECT_DOUBLE_EQ(Grade(41), 5);
    EXPECT_FALSE(s.PedeSupervisorParaCancelar(os));

    s.Cancela(os); // open: the lines' stock, no grade
    EXPECT_EQ(Campo(os, "SITUACAO").toString(), "C");
    // The stock goes from 8 back to 10. The grade was already returned by Reabre, and giving it
    // back again would make it 7.
    EXPECT_DOUBLE_EQ(Estoque(4), 10);
    EXPECT_DOUBLE_EQ(Grade(41), 5);
    EXPECT_EQ(MensagemDe([&] { s.Cancela(os); }), QString::fromUtf8("OS já está CANCELADO!"));
    EXPECT_EQ(MensagemDe([&] { s.PedeSupervisorParaAlterar(os); }),
              QString::fromUtf8("Não é possível alterar OS Cancelada!"));
    EXPECT_EQ(MensagemDe([&] { s.Reabre(os); }), QString::fromUtf8("Não é possível alterar OS Cancelada!"));
    // The refused calls on the cancelled order have not returned the stock a second time.
    EXPECT_DOUBLE_EQ(Estoque(4), 10);

    const int fechada = NovaOrdem();
    l = s.NovaLinha(fechada, "P");
    s.AplicaProduto(l, 4);
    // No quantity is set here, so the line keeps the 1 it starts with and finishing takes the
    // grade from 5 to 4.
    l["FK_GRADE"] = 41;
    s.GravaLinha(l);
    s.Finaliza(fechada);
    EXPECT_DOUBLE_EQ(Grade(41), 4);
    EXPECT_TRUE(s.PedeSupervisorParaCancelar(fechada));
    // Cancelling straight from the finished state has to return both, stock and grade, without a
    // Reabre before it.
    s.Cancela(fechada);
    EXPECT_DOUBLE_EQ(Estoque(4), 10);
    EXPECT_DOUBLE_EQ(Grade(41), 5);
}

TEST_F(OrdemFixture, OrderKeysNeverRepeatAndKeepTheNumberShown) {
    TServicoOrdemServico s(sessao);
    // The key is given when the order is opened, before it is saved, so both orders can be saved
    // later without a new number.
    auto a = s.NovaOrdem();
    auto b = s.NovaOrdem();
    EXPECT_NE(a["CODIGO"], b["CODIGO"]); // two terminals opening an order at once
    // Only the customer's key is set; Grava fills in the name that is checked below.
    a["FK_CLIENTE"] = 21;
    const int na = s.Grava(a);
    const int nb = s.Grava(b);
    EXPECT_EQ(na, a["CODIGO"].toInt());
    EXPECT_EQ(nb, b["CODIGO"].toInt());
    EXPECT_EQ(Campo(na, "NOME").toString(), "MARIA JOSE"); // the name follows the customer
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM OS_MASTER").toInt(), 2);
}

TEST_F(OrdemFixture, AttendantCodeMustBeAnActiveSalesperson) {
    TServicoOrdemServico s(sessao);
    EXPECT_EQ(s.ConfereAtendente(""), 0);
    // A code of 0 means no attendant and is accepted, unlike the unknown ones below.
    EXPECT_EQ(s.ConfereAtendente("0"), 0);
    EXPECT_EQ(s.ConfereAtendente("3"), 3);
    for (const char* t : {"4", "99", "X"})
        EXPECT_EQ(MensagemDe([&] { s.ConfereAtendente(t); }),
                  QString::fromUtf8("Não existe atendente com esse código, por favor escolha outro"));
}

TEST_F(OrdemFixture, AnImportedOrderIsMarked) {
    const int os = NovaOrdem();
    // The order is already saved; the mark is its status I, written to the stored row.
    TServicoOrdemServico(sessao).MarcaImportada(os);
    EXPECT_EQ(Campo(os, "SITUACAO").toString(), "I");
}
