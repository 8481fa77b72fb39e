/*
 * Checks two ways of bringing existing records back to the sale screen: importing a quote,
 * pre-sale or service order into an empty open sale, and reopening or restoring an earlier sale.
 * Helpers write the source documents with SQL, Imp() builds the service with the stock policy
 * wanted, and the tests read the sale, source and stock back. The state column guards against
 * repeats: an imported source goes from F to I, a reopened or restored sale goes to X, and a call
 * that finds another state is refused. The second fixture builds on the first by finishing its
 * sale and adding money records.
 */
#include "VendaFixture.h"
#include "orders/Orcamentos.h"
#include "pos/venda/ServicoImportacao.h"
#include "purchases/estoque/HistoricoEstoque.h"

using namespace qelt;
using pos::EImportacao;
using pos::TFonteImportacao;
using pos::TServicoImportacao;

namespace {

// An empty open sale of the classic screen; sellers 3 (the default) and 8; products of
// VendaFixture (10 ARROZ stock 20, 11 FEIJAO stock 2, 12 SACOLA a service, 16 PARADO
// stock 0).
class Importacao : public VendaFixture {
protected:
    void SetUp() override {
        VendaFixture::SetUp();
        orders::RegistraMarcasImportacao();
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (3, 'PADRAO')");
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (8, 'BETO')");
        // Opened through the classic service with default values. Imports need a sale without
        // items, so tests that import more than once open further sales of their own.
        venda = Servico().InsereVenda({});
    }
    // There is no WHERE, so the setting changes for all companies in the table.
    void Bloqueia(bool s) {
        Exec(QStringLiteral("UPDATE EMPRESA SET BLOQUEAR_ESTOQUE_NEGATIVO = '%1'").arg(s ? "S" : "N"));
    }
    // Writes a closed quote (F, the importable state) with its lines. Customer 0 means none. The
    // seller is pasted in as SQL text, so passing "NULL" gives a quote with no seller. Line keys
    // are code * 100 + n, so quote 7 gets 701, 702 and so on; they stay unique while a quote has
    // fewer than 100 lines.
    void Orcamento(int codigo, double desconto, const QList<std::pair<int, double>>& itens, double preco = 10,
                   const char* vendedor = "8") {
        Exec(QStringLiteral(
                 "INSERT INTO ORCAMENTO (CODIGO, DATA, SITUACAO, OBS, FKVENDEDOR, FK_CLIENTE, DESCONTO, "
                 "PERCENTUAL) VALUES (%1, CURRENT_DATE, 'F', 'entregar cedo', %2, 0, %3, 5)")
                 .arg(codigo)
                 .arg(vendedor)
                 .arg(desconto));
        int n = 0;
        for (const auto& [produto, qtd] : itens) {
            ++n;
            Exec(QStringLiteral(
                     "INSERT INTO ORCAMENTO_ITEM (CODIGO, FK_ORCAMENTO, ITEM, FK_PRODUTO, QTD, PRECO) "
                     "VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(codigo * 100 + n)
                     .arg(codigo)
                     .arg(n)
                     .arg(produto)
                     .arg(qtd)
                     .arg(preco));
        }
    }
    // Like the quote helper, but each line carries its own state, so a cancelled one can be mixed
    // in. Price 4 and line discount 0.5 are fixed, as is the header discount of 1.5, which tests
    // expect back on the sale. Keys follow the same code * 100 + n pattern.
    void PreVenda(int codigo, const QList<std::tuple<int, double, const char*>>& itens) {
        Exec(QStringLiteral(
                 "INSERT INTO PRE_VENDA_MASTER (CODIGO, DATA_EMISSAO, SITUACAO, FK_VENDEDOR, ID_CLIENTE, "
                 "DESCONTO, TOTAL) VALUES (%1, CURRENT_DATE, 'F', 8, NULL, 1.5, 40)")
                 .arg(codigo));
        int n = 0;
        for (const auto& [produto, qtd, situacao] : itens) {
            ++n;
            Exec(QStringLiteral(
                     "INSERT INTO PRE_VENDA_DETALHE (CODIGO, FK_PREVENDA, ITEM, ID_PRODUTO, QTD, PRECO, "
                     "VDESCONTO, SITUACAO) VALUES (%1, %2, %3, %4, %5, 4, 0.5, '%6')")
                     .arg(codigo * 100 + n)
                     .arg(codigo)
                     .arg(n)
                     .arg(produto)
                     .arg(qtd)
                     .arg(situacao));
        }
    }
    // Rows come in ITEM order and tests address columns by position: 0 product, 1 quantity, 2
    // VALOR_ITEM, 3 discount, 4 total, 5 discount percentage. A new column belongs at the end of
    // the SELECT, otherwise these indexes shift.
    QList<QVariantList> Itens(int v) {
        data::TQuery q(conn.get());
        q.SetSQL("SELECT ID_PRODUTO, QTD, VALOR_ITEM, VDESCONTO, TOTAL, PDESCONTO FROM VENDAS_DETALHE WHERE "
                 "FKVENDA = :V ORDER BY ITEM");
        q.ParamByName("V").SetAsInteger(v);
        q.Open();
        QList<QVariantList> r;
        for (; !q.Eof(); q.Next())
            r.append({q.Fields(0).AsInteger(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat(),
                      q.Fields(3).AsFloat(), q.Fields(4).AsFloat(), q.Fields(5).AsFloat()});
        return r;
    }
    // Reads one column of one row as text; a null value becomes an empty string. The column fills
    // %1 and the table %2, the reverse of the parameter order.
    QString Campo(const QString& tabela, const QString& coluna, int codigo) {
        return Sql(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGO = %3").arg(coluna, tabela).arg(codigo))
            .toString();
    }
    // With novo the policy takes no stock at entry, as the 2.0 screen does; without it items lower
    // the stock as they come in.
    TServicoImportacao Imp(bool novo = false) {
        pos::TPoliticaVenda p;
        p.EstoqueNaEntrada = !novo;
        return TServicoImportacao(sessao, p);
    }
    // Code of the open sale made in SetUp, also used by the derived fixture.
    int venda = 0;
};

TEST_F(Importacao, QuoteDiscountIsSpreadSoItemTotalsAddUp) {
    struct Caso {
        QList<double> Precos;
        QList<double> Partes;
    };
    // The remainder of 0,01 goes to one of the equal items, its total following it.
    const Caso casos[] = {{{50, 30, 20}, {5, 3, 2}}, {{10, 10, 10}, {3.33, 3.33, 3.33}}};
    int codigo = 1;
    for (const Caso& c : casos) {
        // One sale per case, since a sale that already has items refuses an import.
        const int v = Servico().InsereVenda({});
        Exec(QStringLiteral(
                 "INSERT INTO ORCAMENTO (CODIGO, DATA, SITUACAO, OBS, FKVENDEDOR, FK_CLIENTE, DESCONTO, "
                 "PERCENTUAL) VALUES (%1, CURRENT_DATE, 'F', 'entregar cedo', 8, 0, 10, 10)")
                 .arg(codigo));
        // Quantity 1 on each line makes the price equal the line's gross amount, so the shares can
        // be worked out from the prices alone.
        for (int i = 0; i < c.Precos.size(); ++i)
            Exec(QStringLiteral(
                     "INSERT INTO ORCAMENTO_ITEM (CODIGO, FK_ORCAMENTO, ITEM, FK_PRODUTO, QTD, PRECO) "
                     "VALUES (%1, %2, %3, 10, 1, %4)")
                     .arg(codigo * 100 + i)
                     .arg(codigo)
                     .arg(i + 1)
                     .arg(c.Precos[i]));
        const auto r = Imp().Importa(TFonteImportacao::Orcamento, codigo, v);
        EXPECT_EQ(r.Itens, c.Precos.size());
        const auto itens = Itens(v);
        ASSERT_EQ(itens.size(), c.Precos.size());
        const double percentual =
            Sql(QStringLiteral("SELECT PERCENTUAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(v)).toDouble();
        // The discount of 10 as a percentage of the gross sum: 1000 / 100 gives 10, 1000 / 30
        // gives 33.33. The quote's own PERCENTUAL is 10 in both cases, so the second shows that
        // the figure is worked out from the amount and not copied.
        EXPECT_NEAR(percentual, 1000 / (c.Precos[0] + c.Precos[1] + c.Precos[2]), 0.01);
        double descontos = 0, totais = 0;
        for (int i = 0; i < itens.size(); ++i) {
            // The tolerance of 0.011 lets one item hold 3.34 in place of 3.33, whichever item
            // receives the odd cent.
            EXPECT_NEAR(itens[i][3].toDouble(), c.Partes[i], 0.011) << i;
            EXPECT_NEAR(itens[i][4].toDouble(), c.Precos[i] - itens[i][3].toDouble(), 0.001) << i;
            EXPECT_NEAR(itens[i][5].toDouble(), percentual, 0.001);
            descontos += itens[i][3].toDouble();
            totais += itens[i][4].toDouble();
        }
        // Here the limit is tight: three times 3.33 is 9.99 and would fail, so the missing cent
        // must have been placed somewhere.
        EXPECT_NEAR(descontos, 10, 0.001);
        // Item totals must also agree with the total on the sale header, or the sale would show
        // one amount and its items another.
        EXPECT_NEAR(
            totais,
            Sql(QStringLiteral("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(v)).toDouble(),
            0.001);
        EXPECT_EQ(Campo("ORCAMENTO", "SITUACAO", codigo), "I");
        EXPECT_EQ(Campo("VENDAS_MASTER", "OBSERVACOES", v), "entregar cedo");
        EXPECT_EQ(Campo("VENDAS_MASTER", "FK_VENDEDOR", v), "8");
        EXPECT_EQ(Campo("VENDAS_MASTER", "ID_CLIENTE", v), "1"); // none on the quote: the walk-in one
        ++codigo;
    }
}

TEST_F(Importacao, QuoteStockRuleSkipsWithTheFourLineMessage) {
    Bloqueia(true);
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 5 WHERE CODIGO = 10");
    // FEIJAO asks 5 of 2 and SACOLA, though a service, 2 of 1; both are left out whole. Only
    // ARROZ, 2 of 5, comes in.
    Orcamento(7, 0, {{11, 5}, {10, 2}, {12, 2}});
    const double arroz = Estoque(10);
    const auto r = Imp().Importa(TFonteImportacao::Orcamento, 7, venda);
    EXPECT_EQ(r.Itens, 1);
    // One warning per skipped line, in the quote's order, with the stock and the quantity asked.
    EXPECT_EQ(r.Avisos, QStringList({"Produto: FEIJAO\r\nEstoque Atual: 2,00\r\nQuantidade no Orçamento: "
                                     "5,00\r\nNão tem estoque suficiente.",
                                     "Produto: SACOLA\r\nEstoque Atual: 1,00\r\nQuantidade no Orçamento: "
                                     "2,00\r\nNão tem estoque suficiente."}));
    const auto itens = Itens(venda);
    // Stops the test here if the count is wrong, as the next lines index the list.
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0][0].toInt(), 10);
    EXPECT_EQ(itens[0][1].toDouble(), 2);
    EXPECT_EQ(Estoque(10), arroz - 2); // the classic screen takes stock as items come in
    // One imported line is enough to mark the quote as imported, even with others skipped.
    EXPECT_EQ(Campo("ORCAMENTO", "SITUACAO", 7), "I");

    // Nothing importable: the quote stays closed, the sale keeps the header copied.
    const int outra = Servico().InsereVenda({});
    // PARADO has stock 0, so the only line is skipped. The discount of 4 is there to show that the
    // header was still copied.
    Orcamento(8, 4, {{16, 1}});
    const auto nada = Imp().Importa(TFonteImportacao::Orcamento, 8, outra);
    EXPECT_EQ(nada.Itens, 0);
    EXPECT_EQ(Campo("ORCAMENTO", "SITUACAO", 8), "F");
    EXPECT_EQ(Campo("VENDAS_MASTER", "DESCONTO", outra).toDouble(), 4);

    // Without the block every item comes in whatever the stock.
    Bloqueia(false);
    const int terceira = Servico().InsereVenda({});
    // Both lines ask for more than there is, 5 of 2 and 3 of 0, and both are expected.
    Orcamento(9, 0, {{11, 5}, {16, 3}});
    EXPECT_EQ(Imp().Importa(TFonteImportacao::Orcamento, 9, terceira).Itens, 2);
}

TEST_F(Importacao, PreSaleStockRuleClipsQuantitiesAndMarksTheSource) {
    struct Caso {
        bool Bloqueia;
        QList<double> Qtds; // FEIJAO 5, PARADO 2, SACOLA 3
    };
    // With the block on, a quantity is cut to the stock: FEIJAO 5 becomes 2, SACOLA 3 becomes 1,
    // and PARADO drops out at 0. This differs from quotes, where a short line is skipped whole.
    // Without the block the quantities pass unchanged.
    const Caso casos[] = {{true, {2, 1}}, {false, {5, 2, 3}}};
    int codigo = 20;
    for (const Caso& c : casos) {
        Bloqueia(c.Bloqueia);
        const int v = Servico().InsereVenda({});
        // The ARROZ line is cancelled (C) and has stock enough, yet neither case expects it: line
        // state is applied apart from the stock rule.
        PreVenda(codigo, {{11, 5, "F"}, {16, 2, "F"}, {12, 3, "F"}, {10, 9, "C"}});
        // The policy without stock at entry keeps the first pass from using up what the second one
        // starts with.
        const auto r = Imp(true).Importa(TFonteImportacao::PreVenda, codigo, v);
        const auto itens = Itens(v);
        ASSERT_EQ(itens.size(), c.Qtds.size());
        for (int i = 0; i < itens.size(); ++i) {
            EXPECT_EQ(itens[i][1].toDouble(), c.Qtds[i]) << c.Bloqueia << i;
            // The line discount stays 0.5 even where the quantity was cut; it is not scaled down
            // with it.
            EXPECT_NEAR(itens[i][3].toDouble(), 0.5, 1e-9);
            EXPECT_NEAR(itens[i][4].toDouble(), itens[i][2].toDouble() - 0.5, 1e-9);
        }
        EXPECT_EQ(r.Itens, c.Qtds.size());
        EXPECT_EQ(Campo("PRE_VENDA_MASTER", "SITUACAO", codigo), "I");
        // A pre-sale leaves its number as the note on the sale, whereas a quote hands over its own
        // text.
        EXPECT_EQ(Campo("VENDAS_MASTER", "OBSERVACOES", v), QStringLiteral("Prevenda: %1").arg(codigo));
        EXPECT_EQ(Campo("VENDAS_MASTER", "TIPO_DESCONTO", v), "D");
        EXPECT_EQ(Campo("VENDAS_MASTER", "DESCONTO", v).toDouble(), 1.5);
        ++codigo;
    }
    EXPECT_EQ(Estoque(11), 2); // the 2.0 screen's import moves no stock
}

TEST_F(Importacao, ServiceOrderTakesTheDefaultsAndIsMarkedEvenWithoutItems) {
    // Customer 55 stands on the order, yet the sale is expected to have customer 1. The order
    // names no seller, and the sale gets the default, 3.
    Exec("INSERT INTO OS_MASTER (CODIGO, FK_CLIENTE, SITUACAO, DATA_INICIO) VALUES (30, 55, 'F', "
         "CURRENT_DATE)");
    // 4 units of PARADO with stock 0: under the block set below, a quote or pre-sale would lose
    // this line.
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (1, 30, 16, 4, 7)");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (2, 30, 12, 1, 20)");
    Bloqueia(true); // no stock test for service orders
    // Moves the sequence far above the keys in use, so 501 and 502 can only have come from it; the
    // largest key plus one would give small numbers.
    Exec("ALTER SEQUENCE GEN_VENDAS_DETALHE_ID RESTART WITH 500");
    EXPECT_EQ(Imp().Importa(TFonteImportacao::OS, 30, venda).Itens, 2);
    EXPECT_EQ(Campo("VENDAS_MASTER", "ID_CLIENTE", venda), "1");
    EXPECT_EQ(Campo("VENDAS_MASTER", "FK_VENDEDOR", venda), "3");
    EXPECT_EQ(Campo("VENDAS_MASTER", "FK_OS", venda), "30");
    EXPECT_EQ(Campo("OS_MASTER", "SITUACAO", 30), "I");
    // Keys come from the item sequence, never the largest key plus one.
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT LIST(CODIGO) FROM (SELECT CODIGO FROM VENDAS_DETALHE WHERE FKVENDA = %1 "
                           "ORDER BY ITEM)")
                .arg(venda))
            .toString(),
        "501,502");

    const int outra = Servico().InsereVenda({});
    Exec("INSERT INTO OS_MASTER (CODIGO, SITUACAO, DATA_INICIO) VALUES (31, 'F', CURRENT_DATE)");
    // An order without lines imports nothing and is still marked I, unlike a quote, which stays F
    // when no item comes in.
    EXPECT_EQ(Imp().Importa(TFonteImportacao::OS, 31, outra).Itens, 0);
    EXPECT_EQ(Campo("OS_MASTER", "SITUACAO", 31), "I");
}

TEST_F(Importacao, ImportedKitsWriteTheirRowsAndTheRecountAgrees) {
    // A quote, a pre-sale and a service order each bring the kit 13 (2 x 10 ARROZ, 1 x 11 FEIJAO)
    // twice: its rows are those a typed kit gets, so the history behind the recount moves each
    // component as much as the live stock did.
    Orcamento(40, 0, {{13, 2}});
    PreVenda(41, {{13, 2, "F"}});
    Exec("INSERT INTO OS_MASTER (CODIGO, FK_CLIENTE, SITUACAO, DATA_INICIO) VALUES (42, 55, 'F', "
         "CURRENT_DATE)");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (1, 42, 13, 2, 30)");
    const std::pair<TFonteImportacao, int> fontes[] = {
        {TFonteImportacao::Orcamento, 40}, {TFonteImportacao::PreVenda, 41}, {TFonteImportacao::OS, 42}};
    // Built once and asked again after each import, so its balances have to be read afresh for the
    // comparison to work.
    const purchases::THistoricoEstoque historico(sessao);
    for (const auto& [fonte, documento] : fontes) {
        const int v = Servico().InsereVenda({});
        // Stock is read at the start of each round because the three imports add up: FEIJAO goes
        // from 2 to 0, -2 and -4.
        const double arroz = Estoque(10), feijao = Estoque(11);
        const double histArroz = historico.Saldo(10, purchases::TSaldoEstoque::Fisico),
                     histFeijao = historico.Saldo(11, purchases::TSaldoEstoque::Fisico);
        // The kit counts as one item; its components are rows of VENDAS_COMPOSICAO, not items of
        // the sale.
        ASSERT_EQ(Imp().Importa(fonte, documento, v).Itens, 1) << documento;
        // Two kits of 2 ARROZ and 1 FEIJAO give 4 and 2. The cast drops the decimals so that the
        // text reads "10:4".
        EXPECT_EQ(
            Sql(QStringLiteral("SELECT LIST(c.ID_PRODUTO || ':' || CAST(c.QTD AS INTEGER)) FROM "
                               "(SELECT vc.ID_PRODUTO, vc.QTD FROM VENDAS_COMPOSICAO vc JOIN "
                               "VENDAS_DETALHE vd ON vd.CODIGO = vc.FK_VENDA_DETALHE WHERE vd.FKVENDA = "
                               "%1 ORDER BY vc.ID_PRODUTO) c")
                    .arg(v))
                .toString(),
            "10:4,11:2")
            << documento;
        // The same quantities must leave the live stock and the history balance; if component rows
        // were missing, the two would drift apart.
        EXPECT_EQ(Estoque(10), arroz - 4) << documento;
        EXPECT_EQ(Estoque(11), feijao - 2) << documento;
        EXPECT_EQ(historico.Saldo(10, purchases::TSaldoEstoque::Fisico), histArroz - 4) << documento;
        EXPECT_EQ(historico.Saldo(11, purchases::TSaldoEstoque::Fisico), histFeijao - 2) << documento;
    }
}

TEST_F(Importacao, RefusalsWriteNothing) {
    Orcamento(40, 0, {{10, 1}});
    // Passing "NULL" makes this the quote without seller that is refused further down.
    Orcamento(41, 0, {{10, 1}}, 10, "NULL");
    // A sale with items.
    const int cheia = Servico().InsereVenda({});
    auto s = Servico();
    Adiciona(s, cheia, "10");
    const std::pair<TFonteImportacao, const char*> cheias[] = {{TFonteImportacao::Orcamento, "ORÇAMENTO."},
                                                               {TFonteImportacao::OS, "OS."},
                                                               {TFonteImportacao::PreVenda, "PRÉ-VENDA."}};
    for (const auto& [fonte, nome] : cheias) {
        try {
            // Number 40 exists only as a quote, yet the other two sources give the message about
            // items as well and not the one for a missing document: the sale is checked before the
            // source is looked up.
            Imp().Importa(fonte, 40, cheia);
            ADD_FAILURE() << nome;
        } catch (const EImportacao& e) {
            // Compared to the letter, including the single carriage return and the plus sign in
            // front of the second part.
            EXPECT_EQ(e.Message(), "Atenção! Não é possivel importar " + QString::fromUtf8(nome) +
                                       "\r+ Venda atual possui ITENS cadastrados!");
        }
    }
    EXPECT_EQ(Campo("ORCAMENTO", "SITUACAO", 40), "F");
    // A source without seller.
    EXPECT_THROW(Imp().Importa(TFonteImportacao::Orcamento, 41, venda), EImportacao);
    EXPECT_EQ(Campo("ORCAMENTO", "SITUACAO", 41), "F");
    // The quote carries the text "entregar cedo", so an empty note shows that the refusal left no
    // part of the header on the sale.
    EXPECT_EQ(Campo("VENDAS_MASTER", "OBSERVACOES", venda), "");
    // Imported once: a second terminal's import finds it gone.
    Imp().Importa(TFonteImportacao::Orcamento, 40, venda);
    const int outra = Servico().InsereVenda({});
    const struct {
        TFonteImportacao Fonte;
        int Codigo;
        const char* Mensagem;
    } casos[] = {{TFonteImportacao::Orcamento, 40, "Orçamento não encontrado!"},
                 {TFonteImportacao::OS, 99, "OS não encontrada!"},
                 {TFonteImportacao::PreVenda, 99, "Pré-Venda não encontrado!"}};
    // Quote 40 exists but is already I, while 99 does not exist at all; both cases read as not
    // found, each in the wording of its source.
    for (const auto& c : casos) {
        try {
            Imp().Importa(c.Fonte, c.Codigo, outra);
            ADD_FAILURE() << c.Mensagem;
        } catch (const EImportacao& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
    // Linhas takes whatever follows FROM, which is why a WHERE clause can be joined to the table
    // name.
    EXPECT_EQ(Linhas("VENDAS_DETALHE WHERE FKVENDA = " + QString::number(outra)), 0);
}

TEST_F(Importacao, ListsFilterByNumberPeriodAndSituation) {
    Orcamento(12, 0, {});
    Orcamento(120, 0, {});
    Orcamento(13, 0, {});
    // Already imported, so number 13 must be missing from the list even when no number is given.
    Exec("UPDATE ORCAMENTO SET SITUACAO = 'I' WHERE CODIGO = 13");
    const QDate hoje = QDate::currentDate();
    // The number filter matches by digits and not by equality: "12" finds 12 and 120, with 12
    // first.
    auto l = Imp().Documentos(TFonteImportacao::Orcamento, "12", hoje, hoje);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Codigo, 12);
    EXPECT_EQ(Imp().Documentos(TFonteImportacao::Orcamento, "", hoje, hoje).size(), 2);
    // The documents are of the current day, so a period starting the next day finds none.
    EXPECT_TRUE(
        Imp().Documentos(TFonteImportacao::Orcamento, "", hoje.addDays(1), hoje.addDays(2)).isEmpty());
    PreVenda(50, {});
    const auto pv = Imp().Documentos(TFonteImportacao::PreVenda, "", hoje, hoje);
    ASSERT_EQ(pv.size(), 1);
    // The list shows the seller's name, looked up from code 8 on the pre-sale.
    EXPECT_EQ(pv[0].Vendedor, "BETO");
}

TEST_F(Importacao, TwoTerminalsNeverImportOneQuote) {
    Orcamento(60, 0, {{10, 1}});
    // The other terminal's transaction began before this one's import was committed.
    data::TConnection outra("importacao_outra");
    outra.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    outra.Open();
    // Copies the session and points it at the second connection, leaving the first terminal's
    // session untouched.
    core::TSessao sessaoOutra = sessao;
    sessaoOutra.Conexao = &outra;
    sessaoOutra.Terminal = "CAIXA02";
    // Opened before the long transaction below, so this terminal already has a sale of its own to
    // import into.
    const int vendaOutra = pos::TServicoVenda(sessaoOutra).InsereVenda({});
    // Held open to the end of the test, so the second import runs inside a transaction older than
    // the first one. Being declared after the connection, the guard is destroyed before it.
    data::TTransactionGuard guarda(outra);
    // Confirms that this terminal saw the quote as still importable before the other one took it.
    EXPECT_EQ(data::ExecScalar(outra, "SELECT SITUACAO FROM ORCAMENTO WHERE CODIGO = 60").toString(), "F");
    EXPECT_EQ(Imp().Importa(TFonteImportacao::Orcamento, 60, venda).Itens, 1);
    try {
        // Having read F earlier must not be enough: the claim on the quote has to fail here with
        // the ordinary "not found" message.
        TServicoImportacao(sessaoOutra).Importa(TFonteImportacao::Orcamento, 60, vendaOutra);
        ADD_FAILURE();
    } catch (const EImportacao& e) {
        EXPECT_EQ(e.Message(), "Orçamento não encontrado!");
    }
    // Counted through the second connection, so items written but not committed by that terminal
    // would be seen too.
    EXPECT_EQ(
        data::ExecScalar(outra, "SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", vendaOutra}})
            .toInt(),
        0);
}

// Finished sales of the period, with their money records.
class Reabertura : public Importacao {
protected:
    // The item goes in while the sale is still open, and only then is the state set to F. Till 9
    // and batch 9 differ from the values the tests pass in, so a change is visible. One cash row
    // and one receivable make the 2 that Dinheiro counts.
    void SetUp() override {
        Importacao::SetUp();
        auto s = Servico();
        Adiciona(s, venda, "10", 2);
        Exec(QStringLiteral(
                 "UPDATE VENDAS_MASTER SET SITUACAO = 'F', FK_CAIXA = 9, LOTE = 9 WHERE CODIGO = %1")
                 .arg(venda));
        Exec(QStringLiteral("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA, ENTRADA) VALUES (1, 1, %1, 25)")
                 .arg(venda));
        Exec(QStringLiteral("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR) VALUES (1, %1, 25)").arg(venda));
    }
    // Adds the cash rows and the receivables of a sale; 0 means its money records are gone.
    // RDB$DATABASE is Firebird's one-row system table, used here to return a single sum, and the
    // one argument fills both places of %1.
    int Dinheiro(int v) {
        return Sql(QStringLiteral(
                       "SELECT (SELECT COUNT(*) FROM CAIXA WHERE FKVENDA = %1) + (SELECT COUNT(*) FROM "
                       "CRECEBER WHERE FK_VENDA = %1) FROM RDB$DATABASE")
                       .arg(v))
            .toInt();
    }
};

TEST_F(Reabertura, ReopensUnderThisTillOnlyWhenNoIssuedNoteAndNotCancelled) {
    const struct {
        const char* Nfce; // null: no note
        // Notes in state O or G do not stand in the way, and the blank after G must not matter; a
        // note in state T blocks the reopening.
        const char* Erro; // null: reopened
    } casos[] = {{nullptr, nullptr},
                 {"O", nullptr},
                 {"G ", nullptr},
                 {"T", "Já existe NFC-e gerada para esta venda!"}};
    int n = 0;
    for (const auto& c : casos) {
        // Each pass starts from a finished sale without notes, whatever the one before left
        // behind.
        Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'F' WHERE CODIGO = %1").arg(venda));
        Exec("DELETE FROM NFCE_MASTER");
        if (c.Nfce)
            Exec(QStringLiteral(
                     "INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (%1, %2, 1, '%3')")
                     .arg(++n)
                     .arg(venda)
                     .arg(c.Nfce));
        // A successful reopening deletes the money rows, so each pass needs a new one to make the
        // check on Dinheiro mean something. The key 100 + n runs 100, 101, 102, 103 and avoids the
        // row from SetUp.
        Exec(QStringLiteral("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA, ENTRADA) VALUES (1, %1, %2, 25)")
                 .arg(100 + n)
                 .arg(venda));
        try {
            // The pair is the till and batch that take the sale over, 4 and 77, in place of the 9
            // and 9 it was finished under.
            EXPECT_EQ(Imp().ReabreVenda(venda, "F", {4, 77}), "PDV");
            EXPECT_EQ(c.Erro, nullptr);
            EXPECT_EQ(Campo("VENDAS_MASTER", "SITUACAO", venda), "X");
            EXPECT_EQ(Campo("VENDAS_MASTER", "LOTE", venda), "77");
            EXPECT_EQ(Campo("VENDAS_MASTER", "FK_CAIXA", venda), "4");
            EXPECT_EQ(Campo("VENDAS_MASTER", "FLAG_NFCE", venda), "N");
            EXPECT_EQ(Dinheiro(venda), 0);
        } catch (const EImportacao& e) {
            // Stops here if no refusal was expected, before the null text would be used for the
            // comparison.
            ASSERT_NE(c.Erro, nullptr);
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Erro));
            EXPECT_EQ(Campo("VENDAS_MASTER", "SITUACAO", venda), "F");
            // A refusal must come before any money record is removed, or the sale would stay
            // finished without its receipts.
            EXPECT_GT(Dinheiro(venda), 0);
        }
    }
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'C' WHERE CODIGO = %1").arg(venda));
    try {
        // The state passed in matches the row, so the refusal is due to the cancellation and not
        // to a stale list.
        Imp().ReabreVenda(venda, "C", {4, 77});
        ADD_FAILURE();
    } catch (const EImportacao& e) {
        EXPECT_EQ(e.Message(), "Não é possivel importar Pedido Cancelado");
    }
}

TEST_F(Reabertura, ASaleChangedSinceListedIsNeverReversedTwice) {
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'X' WHERE CODIGO = %1").arg(venda));
    // The caller still believes in F while the row holds X; the mismatch alone is refused, and
    // both money records and the old batch stay in place.
    EXPECT_THROW(Imp().ReabreVenda(venda, "F", {4, 77}), EImportacao);
    EXPECT_EQ(Dinheiro(venda), 2);
    EXPECT_EQ(Campo("VENDAS_MASTER", "LOTE", venda), "9");
}

TEST_F(Reabertura, TheNewScreenGivesBackOnlyStockTheSaleTook) {
    const double tomado = Estoque(10); // the classic screen took 2
    Imp(true).ReabreVenda(venda, "F", {4, 77});
    // With 18 in stock after the sale, reopening under the 2.0 policy brings back the 2 and gives
    // 20.
    EXPECT_EQ(Estoque(10), tomado + 2);
    // Finished and reopened again: nothing more comes back.
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'F' WHERE CODIGO = %1").arg(venda));
    Imp(true).ReabreVenda(venda, "F", {4, 77});
    EXPECT_EQ(Estoque(10), tomado + 2);
    // The classic dialog moves none.
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'F', ESTOQUE_BAIXADO = 'S' WHERE CODIGO = %1")
             .arg(venda));
    // ESTOQUE_BAIXADO is set to S by hand first, so stock that stays still is due to the classic
    // policy and not to a cleared flag.
    Imp().ReabreVenda(venda, "F", {4, 77});
    EXPECT_EQ(Estoque(10), tomado + 2);
}

TEST_F(Reabertura, FrozenSalesOfThisCompanyAreListedAndRestoredOnce) {
    auto s = Servico();
    // Three more sales, each for one rule of the list: state A with total 0 is left out, state O
    // is listed even with total 0, and a sale of company 2 is left out.
    const int zero = s.InsereVenda({}), orcamento = s.InsereVenda({}), outraEmpresa = s.InsereVenda({});
    // the item comes in while the sale is open: a frozen one takes none
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'X' WHERE CODIGO = %1").arg(venda));
    Adiciona(s, venda, "11", 1);
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'A', FK_VENDEDOR = 8 WHERE CODIGO = %1")
             .arg(venda));
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'A', TOTAL = 0 WHERE CODIGO = %1").arg(zero));
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'O', TOTAL = 0 WHERE CODIGO = %1")
             .arg(orcamento));
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'A', TOTAL = 9, FKEMPRESA = 2 WHERE CODIGO = %1")
             .arg(outraEmpresa));
    const auto lista = Imp().VendasCongeladas();
    QList<int> codigos;
    for (const auto& l : lista)
        codigos << l.Codigo;
    // The order of the list is not part of this test, so codes are sorted; venda was inserted
    // first and has the lower one.
    std::sort(codigos.begin(), codigos.end());
    EXPECT_EQ(codigos, QList<int>({venda, orcamento}));
    for (const auto& l : lista)
        if (l.Codigo == venda) EXPECT_EQ(l.Vendedor, "BETO");

    // Cancels one of the two lines, which takes it out of the item list shown for the frozen sale.
    Exec(QStringLiteral("UPDATE VENDAS_DETALHE SET SITUACAO = 'C' WHERE FKVENDA = %1 AND ID_PRODUTO = 11")
             .arg(venda));
    const auto itens = Imp().ItensCongelados(venda);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0].Descricao, "ARROZ 5KG");

    // The state matches and only the company differs, so it is the company that causes the
    // refusal.
    EXPECT_THROW(Imp().RecuperaVenda(outraEmpresa, "A", {4, 77}), EImportacao);
    EXPECT_EQ(Campo("VENDAS_MASTER", "SITUACAO", outraEmpresa), "A");
    EXPECT_EQ(Imp().RecuperaVenda(venda, "A", {4, 77}), "PDV");
    EXPECT_EQ(Campo("VENDAS_MASTER", "SITUACAO", venda), "X");
    EXPECT_EQ(Campo("VENDAS_MASTER", "LOTE", venda), "77");
    // Restoring clears the money records just as reopening does, leaving the open sale to be paid
    // again.
    EXPECT_EQ(Dinheiro(venda), 0);
    EXPECT_EQ(Linhas("VENDAS_DETALHE WHERE FKVENDA = " + QString::number(venda)), 2); // every item comes back
    // Restored on another terminal meanwhile: refused.
    EXPECT_THROW(Imp().RecuperaVenda(venda, "A", {5, 78}), EImportacao);
    // The batch of the first restore stays; the refused call with till 5 and batch 78 must not
    // take the sale over.
    EXPECT_EQ(Campo("VENDAS_MASTER", "LOTE", venda), "77");
}

} // namespace
