/*
 * Drives the two-way exchange between the local database and the app's remote one, and checks both
 * ends after each run. TServicoSincronizar pushes customers, cities, products and sellers out,
 * while TServicoPedidoWeb brings in customers and open orders, the orders becoming local quotes.
 * Rows brought in are tied by codes on both sides, CODIGO_WEB on the local row and codigolocal on
 * the remote one, and a repeated run is expected to reuse them instead of adding rows. The
 * download test imports customers before orders, because an order takes its customer's local code.
 */
#include "OrdemFixture.h"

#include "../app/ServidorApp.h"
#include "orders/Sincronizacao.h"
#include "platform/data/Query.h"

#include <QTcpServer>

using namespace qelt;
using orders::TServicoPedidoWeb;
using orders::TServicoSincronizar;

// Adds a remote database and an open connection to it on top of the local one from OrdemFixture.
// Tests read and write the remote side by plain SQL, so what they check does not pass through the
// services under test.
class SincronizacaoTest : public OrdemFixture {
protected:
    void SetUp() override {
        OrdemFixture::SetUp();
        // A database of its own for the test: the assertions count whole remote tables, so rows
        // left by another test would break them.
        config = ServidorApp::Instancia().NovoBanco();
        // The settings must be in place before Reconecta, which connects with them.
        app.Configura(config);
        app.Reconecta();
    }
    // std::string: a failure shows the rows
    std::string Remoto(const QString& sql) {
        // The result comes back as one text: a tab between columns, a line break between rows and
        // none after the last, and NULL written as the word. Expected values have to follow that
        // form exactly.
        return ServidorApp::Instancia().Consulta(config.Database, sql).toStdString();
    }
    void ExecRemoto(const QString& sql) { ServidorApp::Instancia().Executa(config.Database, sql); }

    orders::TConfigApp config;
    orders::TConexaoApp app{QStringLiteral("app_teste")};
};

// Local rows are set up on both sides of each filter, pushed, changed and pushed again. Customers
// 20, 21 and 22 qualify; 23 belongs to company 2, 24 is inactive and 30 is only a technician,
// which gives 3. Product 9 is company 2's, leaving the 5 seeded ones, and BIA is inactive, leaving
// 1 seller.
TEST_F(SincronizacaoTest, PushesTheSignedInCompanysRegistersOnceEach) {
    Exec("UPDATE PESSOA SET EMPRESA = 1");
    // Punctuated documents and a NULL phone, to compare with customer 22, whose phone is an empty
    // string.
    Exec("UPDATE PESSOA SET CNPJ = '12.345.678/0001-90', IE = '15.123.456-7', CELULAR1 = NULL WHERE CODIGO = "
         "21");
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, FANTASIA, CLI, ATIVO, CNPJ, CELULAR1) VALUES (22, 1, "
         "'SEM "
         "CELULAR', 'SC', 'S', 'S', '333.333.333-33', '')");
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CLI, ATIVO, CNPJ) VALUES (23, 2, 'OUTRA EMPRESA', 'S', "
         "'S', "
         "'444.444.444-44')");
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CLI, ATIVO, CNPJ) VALUES (24, 1, 'INATIVO', 'S', 'N', "
         "'555.555.555-55')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA) VALUES (9, 2, 'S', 'DE OUTRA', "
         "1)");
    // The number of cities is read instead of written down, so the test holds whatever the local
    // table contains.
    const int cidades = Sql("SELECT COUNT(*) FROM CIDADE").toInt();
    // Kept before the rename further down, since the remote city is expected to retain this name.
    const QString belem = Sql("SELECT DESCRICAO FROM CIDADE WHERE CODIGO = 1501402").toString();
    Exec("UPDATE PRODUTO SET PR_CUSTO = 60, TIPO = '00', UNIDADE = 'UN' WHERE CODIGO = 1");
    // Builds a new service for each run, so nothing can be carried over in memory from one push to
    // the next. The braces evaluate their calls from left to right, which fixes the order:
    // customers, cities, products, sellers.
    const auto empurra = [&] {
        TServicoSincronizar s(sessao, app);
        return QList<int>{s.Clientes(), s.Cidades(), s.Produtos(), s.Vendedores()};
    };
    EXPECT_EQ(empurra(), QList<int>({3, cidades, 5, 1}));
    // Documents arrive as digits only: 12.345.678/0001-90 becomes 12345678000190. A NULL phone
    // becomes ten zeros while an empty one stays empty, so the two cases must not be merged.
    EXPECT_EQ(Remoto("SELECT codigolocal, cnpj, ie, celular1, isento FROM pessoa ORDER BY codigolocal"),
              "20\t11111111111\t\t91999990000\t0\n"
              "21\t12345678000190\t151234567\t0000000000\t0\n"
              "22\t33333333333\t\t\t0");
    EXPECT_EQ(
        Remoto("SELECT codigo, descricao, tipo, unidade, pr_custo, pr_venda, qtd_atual FROM produto WHERE "
               "codigo = 1"),
        "1\tPARAFUSO\t00\tUN\t60.00\t100.00\t10.00");

    // a second run edits the rows it pushed and keeps a city's first form
    Exec("UPDATE PRODUTO SET PR_VENDA = 120.5, QTD_ATUAL = 7 WHERE CODIGO = 1");
    Exec("UPDATE CIDADE SET DESCRICAO = 'BELEM DO PARA' WHERE CODIGO = 1501402");
    Exec("UPDATE PESSOA SET RAZAO = 'JOAO S. SILVA' WHERE CODIGO = 20");
    Exec("UPDATE VENDEDORES SET NOME = 'ANA PAULA' WHERE CODIGO = 3");
    // Customers, products and sellers are counted again because they are sent again. Cities give
    // 0, since those already there are left as they are, even the renamed one.
    EXPECT_EQ(empurra(), QList<int>({3, 0, 5, 1}));
    EXPECT_EQ(Remoto("SELECT COUNT(*) FROM pessoa"), "3");
    EXPECT_EQ(Remoto("SELECT razao FROM pessoa WHERE codigolocal = 20"), "JOAO S. SILVA");
    // The comparison counts as 1 or 0, so the sum is the number of rows holding the new price and
    // stock. 5 and 1 together show that product 1 was edited in place, not added a second time.
    EXPECT_EQ(Remoto("SELECT COUNT(*), SUM(codigo = 1 AND pr_venda = 120.50 AND qtd_atual = 7) FROM produto"),
              "5\t1");
    EXPECT_EQ(Remoto("SELECT COUNT(*) FROM cidade"), std::to_string(cidades));
    EXPECT_EQ(Remoto("SELECT descricao, coduf, uf FROM cidade WHERE codigo = 1501402"),
              (belem + "\t15\tPA").toStdString());
    EXPECT_EQ(Remoto("SELECT codigo, nome FROM vendedor"), "3\tANA PAULA");
}

// The digit count picks the mask: 11 digits give the 3-3-3-2 form and 14 give 2-3-3-4-2. Text
// already formatted comes out unchanged, so formatting twice does no harm, and blank or empty text
// becomes fourteen zeros.
TEST_F(SincronizacaoTest, DocumentsFormattedFromTheirDigits) {
    const char* casos[][2] = {
        {"12345678901", "123.456.789-01"},
        {"123.456.789-01", "123.456.789-01"},
        {"12345678000190", "12.345.678/0001-90"},
        {"12.345.678/0001-90", "12.345.678/0001-90"},
        {"   ", "00000000000000"},
        {"", "00000000000000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TServicoPedidoWeb::FormataCNPJCPF(c[0]), c[1]) << c[0];
}

// Signed in as company 2: the customers and quotes brought in are that company's.
TEST_F(SincronizacaoTest, DownloadMakesQuotesMarksThemAndKeepsOneQuoteForAnOrder) {
    // Set before the service is built and used, so that the imported rows take company 2, not the
    // fixture's.
    sessao.Empresa = 2;
    // Three states of codigolocal: NULL and 0 both mean not yet imported, while customer 3 already
    // holds 21. Customer 3 also has no document, which matters for order 11.
    ExecRemoto(
        "INSERT INTO pessoa (codigo, tipo, cnpj, ie, razao, fantasia, endereco, numero, municipio, bairro, "
        "uf, "
        "codmun, cep, celular1, codigolocal) VALUES "
        "(1, 'FÍSICA', '12345678901', '', 'CARLOS APP', 'CARLOS', 'RUA B', '99', 'BELEM', 'NAZARE', 'PA', "
        "1501402, '66000000', '91988887777', NULL),"
        "(2, 'JURÍDICA', '12.345.678/0001-90', '151234567', 'LOJA APP', 'LOJA', 'AV C', '1', 'BELEM', "
        "'MARCO', "
        "'PA', 1501402, '66100000', NULL, 0),"
        "(3, 'FÍSICA', '', '', 'SEM DOC', 'SD', '', '', '', '', '', NULL, '', NULL, 21)");
    // Orders 10, 11 and 12 are open ('A') and 13 is already taken ('B'). Order 10 adds up: items
    // 200.00 + 40.00 make 240.00, less 10.00 gives 230.00. Order 12 names customer 99, who does
    // not exist remotely.
    ExecRemoto("INSERT INTO orcamento (codigo, data, fk_cliente, forma_pagamento, validade, situacao, total, "
               "subtotal, "
               "percentual, desconto, fk_vendedor) VALUES "
               "(10, '2026-05-02', 1, 'A VISTA', 5, 'A', 230.00, 240.00, 4.17, 10.00, 3),"
               "(11, '2026-05-01', 3, 'BOLETO', 5, 'A', 20.00, 20.00, 0, 0, 3),"
               "(12, '2026-05-03', 99, '', 5, 'A', 50.00, 50.00, 0, 0, 3),"
               "(13, '2026-05-03', 1, '', 5, 'B', 1.00, 1.00, 0, 0, 3)");
    ExecRemoto("INSERT INTO orcamento_item (fk_orcamento, fk_produto, qtd, preco, total) VALUES "
               "(10, 1, 2, 100.00, 200.00), (10, 3, 2, 20.00, 40.00), (11, 3, 1, 20.00, 20.00), "
               "(12, 2, 1, 50.00, 50.00)");
    TServicoPedidoWeb web(sessao, app);
    EXPECT_EQ(web.PedidosAbertos().size(), 3);
    EXPECT_EQ(web.ImportaClientes(), 2);
    const QVariantMap carlos = data::ExecRow(*conn, "SELECT * FROM PESSOA WHERE CODIGO_WEB = 1");
    EXPECT_EQ(carlos.value("CNPJ").toString(), "123.456.789-01");
    EXPECT_EQ(carlos.value("NUMERO").toString(), "SN");
    EXPECT_EQ(carlos.value("EMPRESA").toInt(), 2);
    // The new customer's reference is its own local code, so it can only be known once that code
    // has been drawn.
    EXPECT_EQ(carlos.value("REFERENCIA").toString(), carlos.value("CODIGO").toString());
    EXPECT_EQ(Sql("SELECT CNPJ || '|' || ISENTO || '|' || CLI FROM PESSOA WHERE CODIGO_WEB = 2").toString(),
              "12.345.678/0001-90|2|S");
    // The local codes are written back to the remote rows; customer 3 keeps its 21. This is why
    // importing again brings in nobody.
    EXPECT_EQ(Remoto("SELECT codigo, codigolocal FROM pessoa ORDER BY codigo"),
              QStringLiteral("1\t%1\n2\t%2\n3\t21")
                  .arg(carlos.value("CODIGO").toInt())
                  .arg(Sql("SELECT CODIGO FROM PESSOA WHERE CODIGO_WEB = 2").toInt())
                  .toStdString());
    EXPECT_EQ(web.ImportaClientes(), 0);

    EXPECT_EQ(web.ImportaPedidos(), 3);
    // The comparison gives 1 for an order that received a quote's code. Order 13 was not open, so
    // its code is still NULL and the comparison gives NULL too.
    EXPECT_EQ(Remoto("SELECT codigo, situacao, codigolocal > 0 FROM orcamento ORDER BY codigo"),
              "10\tB\t1\n11\tB\t1\n12\tB\t1\n13\tB\tNULL");
    // The quote's code is kept so that the second import of order 10 can be shown to land on the
    // same quote.
    const int q10 = std::stoi(Remoto("SELECT codigolocal FROM orcamento WHERE codigo = 10"));
    const QVariantMap orc = data::ExecRow(*conn, "SELECT * FROM ORCAMENTO WHERE CODIGO = :C", {{"C", q10}});
    EXPECT_EQ(orc.value("CODIGO_WEB").toInt(), 10);
    EXPECT_EQ(orc.value("FKEMPRESA").toInt(), 2);
    EXPECT_EQ(orc.value("CLIENTE").toString(), "CARLOS APP");
    EXPECT_EQ(orc.value("FK_CLIENTE").toInt(), carlos.value("CODIGO").toInt());
    EXPECT_EQ(orc.value("CIDADE").toString() + "|" + orc.value("CEP").toString() + "|" +
                  orc.value("NUMERO").toString(),
              "BELEM|66000000|SN");
    EXPECT_EQ(orc.value("SITUACAO").toString(), "A");
    EXPECT_EQ(orc.value("DATA").toDate(), QDate(2026, 5, 2));
    EXPECT_DOUBLE_EQ(orc.value("SUBTOTAL").toDouble(), 240.00);
    EXPECT_DOUBLE_EQ(orc.value("DESCONTO").toDouble(), 10.00);
    EXPECT_DOUBLE_EQ(orc.value("TOTAL").toDouble(), 230.00);
    EXPECT_EQ(orc.value("FORMA_PAGAMENTO").toString(), "A VISTA");
    // Writes each line as item:product x quantity = total, in item order. The numbers go through
    // as doubles, so 200.00 reads 200.
    const auto itens = [&](int q) {
        QStringList r;
        for (const QVariantMap& i :
             data::ExecRows(*conn,
                            "SELECT ITEM, FK_PRODUTO, QTD, TOTAL FROM ORCAMENTO_ITEM WHERE "
                            "FK_ORCAMENTO = :Q ORDER BY ITEM",
                            {{"Q", q}}))
            r << QStringLiteral("%1:%2x%3=%4")
                     .arg(i.value("ITEM").toInt())
                     .arg(i.value("FK_PRODUTO").toInt())
                     .arg(i.value("QTD").toDouble())
                     .arg(i.value("TOTAL").toDouble());
        return r;
    };
    EXPECT_EQ(itens(q10), QStringList({"1:1x2=200", "2:3x2=40"}));
    // a customer without a document, or missing remotely
    for (int pedido : {11, 12}) {
        // Order 11's customer has local code 21 but no document, and order 12's customer is
        // missing. Both quotes fall back to the final consumer, code 1, with an empty address and
        // a document of fourteen zeros.
        const int q = std::stoi(
            Remoto(QStringLiteral("SELECT codigolocal FROM orcamento WHERE codigo = %1").arg(pedido)));
        EXPECT_EQ(
            Sql("SELECT CLIENTE || '|' || FK_CLIENTE || '|' || COALESCE(ENDERECO, '') || '|' || CNPJ FROM "
                "ORCAMENTO WHERE CODIGO = :C",
                {{"C", q}})
                .toString(),
            "CONSUMIDOR FINAL|1||00000000000000")
            << pedido;
    }

    // the app reopens order 10 with other items: the same quote, the current items only
    Exec("UPDATE ORCAMENTO SET SITUACAO = 'F' WHERE CODIGO = :C", {{"C", q10}});
    // Only the order's status is reopened; its codigolocal still points to the quote. One call
    // runs all three statements, replacing two items with a single one of product 2.
    ExecRemoto(
        "UPDATE orcamento SET situacao = 'A', total = 50, subtotal = 50, desconto = 0 WHERE codigo = 10; "
        "DELETE FROM orcamento_item WHERE fk_orcamento = 10; "
        "INSERT INTO orcamento_item (fk_orcamento, fk_produto, qtd, preco, total) VALUES (10, 2, 1, 50, 50)");
    // Counted after the first import, so any extra quote made by the second shows up as a
    // difference.
    const int quotes = Sql("SELECT COUNT(*) FROM ORCAMENTO").toInt();
    EXPECT_EQ(web.ImportaPedidos(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORCAMENTO").toInt(), quotes);
    EXPECT_EQ(Remoto("SELECT codigolocal, situacao FROM orcamento WHERE codigo = 10"),
              std::to_string(q10) + "\tB");
    // The old lines are gone and numbering starts again at 1, so the quote was not merely added
    // to.
    EXPECT_EQ(itens(q10), QStringList({"1:2x1=50"}));
    // The quote had been set to 'F' locally; importing the order again puts it back to 'A' with
    // the new total.
    EXPECT_EQ(
        Sql("SELECT SITUACAO || '|' || TOTAL FROM ORCAMENTO WHERE CODIGO = :C", {{"C", q10}}).toString(),
        "A|50.00");
    EXPECT_TRUE(web.PedidosAbertos().isEmpty());
}

// Reconecta must throw both when nothing listens at the address and when the login is refused,
// instead of leaving the caller to find out later.
TEST_F(SincronizacaoTest, AnUnreachableServerChangesNothing) {
    // Uses a connection name different from the fixture's, so the failing attempts stay apart from
    // the open one.
    orders::TConexaoApp fora(QStringLiteral("app_fora"));
    QTcpServer ocupada; // a port nobody answers on once closed
    // Port 0 asks the system for any free port.
    ocupada.listen(QHostAddress::LocalHost, 0);
    // Read while still listening: a closed QTcpServer reports port 0.
    const int porta = ocupada.serverPort();
    ocupada.close();
    fora.Configura(
        {QStringLiteral("127.0.0.1:%1").arg(porta), config.Database, config.Usuario, config.Senha});
    EXPECT_THROW(fora.Reconecta(), Exception);
    EXPECT_FALSE(fora.Conectado());
    // a wrong password is refused too
    fora.Configura({config.Servidor, config.Database, config.Usuario, "errada"});
    EXPECT_THROW(fora.Reconecta(), Exception);
}

// More products than one batch of the push: every one arrives once, with its own values.
TEST_F(SincronizacaoTest, ManyProductsArriveOnceEach) {
    // Adds codes 100 to 1299, which is 1200 products, in one statement. Dividing by 100.0 keeps
    // the cents, giving 650 a price of 6.50; dividing by the integer 100 would cut it to 6.
    Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 1300) DO BEGIN INSERT INTO PRODUTO "
         "(CODIGO, "
         "EMPRESA, ATIVO, DESCRICAO, PR_VENDA, QTD_ATUAL) VALUES (:I, 1, 'S', 'ITEM ' || :I, :I / 100.0, 1); "
         "I = I + "
         "1; END END");
    // The 1200 new products plus the 5 seeded ones.
    EXPECT_EQ(TServicoSincronizar(sessao, app).Produtos(), 1205);
    // Changes a product near the end of the push, so the second run must reach past the first
    // batch to update it.
    Exec("UPDATE PRODUTO SET PR_VENDA = 1 WHERE CODIGO = 1299");
    EXPECT_EQ(TServicoSincronizar(sessao, app).Produtos(), 1205);
    // Equal plain and distinct counts show that two pushes left no code twice.
    EXPECT_EQ(Remoto("SELECT COUNT(*), COUNT(DISTINCT codigo) FROM produto"), "1205\t1205");
    // One price is untouched and the other was changed between the runs, 12.99 to 1.00, so values
    // shifted between rows would show.
    EXPECT_EQ(Remoto("SELECT descricao, pr_venda FROM produto WHERE codigo IN (650, 1299) ORDER BY codigo"),
              "ITEM 650\t6.50\nITEM 1299\t1.00");
}

// An order that does not add up stays open in the app with its reason in the report: its
// total against its items, a quantity not above zero, a product not registered here. The
// sound ones still come in.
TEST_F(SincronizacaoTest, OrdersThatDoNotAddUpStayInTheAppWithTheirReason) {
    // Each bad order fails for one reason. 20 has a right subtotal but a wrong total; 21 has total
    // and subtotal agreeing at 999.00 against items of 240.00, so comparing those two fields is
    // not enough. 22 and 23 match their items but have quantities -2 and 0, and 24 adds up with an
    // unknown product.
    ExecRemoto("INSERT INTO orcamento (codigo, data, fk_cliente, forma_pagamento, validade, situacao, total, "
               "subtotal, percentual, desconto, fk_vendedor) VALUES "
               "(20, '2026-05-02', 0, '', 5, 'A', 999.00, 240.00, 0, 0, 3),"
               "(21, '2026-05-02', 0, '', 5, 'A', 999.00, 999.00, 0, 0, 3),"
               "(22, '2026-05-02', 0, '', 5, 'A', -40.00, -40.00, 0, 0, 3),"
               "(23, '2026-05-02', 0, '', 5, 'A', 0, 0, 0, 0, 3),"
               "(24, '2026-05-02', 0, '', 5, 'A', 50.00, 50.00, 0, 0, 3),"
               "(25, '2026-05-02', 0, '', 5, 'A', 230.00, 240.00, 4.17, 10.00, 3)");
    // Order 25 checks rounding: 200.00 + 13.33 + 26.67 make 240.00, less 10.00 gives 230.00.
    // Rounding the price 13.335 to 13.34 before multiplying would make 26.68 and leave the order a
    // cent off.
    ExecRemoto("INSERT INTO orcamento_item (fk_orcamento, fk_produto, qtd, preco, total) VALUES "
               "(20, 1, 2, 100.00, 200.00), (20, 3, 2, 20.00, 40.00), "
               "(21, 1, 2, 100.00, 200.00), (21, 3, 2, 20.00, 40.00), "
               "(22, 3, -2, 20.00, -40.00), (23, 3, 0, 20.00, 0), "
               "(24, 777, 1, 50.00, 50.00), "
               "(25, 1, 2, 100.00, 200.00), (25, 3, 1, 13.33, 13.33), (25, 3, 2, 13.335, 26.67)");
    TServicoPedidoWeb web(sessao, app);
    EXPECT_EQ(web.ImportaPedidos(), 1);
    // One reason per refused order, in order of number, with money written with a decimal comma.
    // The amount in brackets is the sum of the items, not the order's own subtotal.
    EXPECT_EQ(web.PedidosRecusados(),
              QStringList({"Pedido 20: total 999,00 não confere com os itens (240,00, desconto 0,00)",
                           "Pedido 21: total 999,00 não confere com os itens (240,00, desconto 0,00)",
                           "Pedido 22: quantidade -2 do produto 3 não é maior que zero",
                           "Pedido 23: quantidade 0 do produto 3 não é maior que zero",
                           "Pedido 24: produto 777 não existe"}));
    // Refused orders stay open with no local code, so they can be corrected and imported later;
    // only 25 is marked 'B' and linked.
    EXPECT_EQ(Remoto("SELECT codigo, situacao, codigolocal IS NULL OR codigolocal = 0 FROM orcamento "
                     "WHERE codigo >= 20 ORDER BY codigo"),
              "20\tA\t1\n21\tA\t1\n22\tA\t1\n23\tA\t1\n24\tA\t1\n25\tB\t0");
    // A refusal must leave no partial quote behind locally.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORCAMENTO WHERE CODIGO_WEB BETWEEN 20 AND 24").toInt(), 0);
    EXPECT_EQ(Sql("SELECT TOTAL FROM ORCAMENTO WHERE CODIGO_WEB = 25").toDouble(), 230.00);
}
