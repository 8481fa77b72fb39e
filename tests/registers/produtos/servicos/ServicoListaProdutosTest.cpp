/*
 * Checks product search, sorting, duplication and deletion, and the stock report's query, against
 * rows seeded through the fixture's connection. SetUp inserts the six base products and gives the
 * shared query its connection and SQL. Each search then fills a filter, hands it to Pesquisa with
 * that query and reads the rows back in order. The report tests reuse the same rows but open a
 * fresh query per call. The last test adds 1400 generated products and compares the indexed search
 * with a plain LIKE query written in the test.
 */
#include "registers/produtos/ServicoListaProdutos.h"
#include "core/BuscaTrigramas.h"
#include "core/servicos/ServicoFixture.h"
#include "platform/Exception.h"
#include "registers/produtos/ServicoRelEstoque.h"

#include <QDate>
#include <QRandomGenerator>

using namespace qelt;
using registers::TFiltroProdutos;
using registers::TServicoListaProdutos;

namespace {

// Expected results in the tests depend on the exact codes, texts and stock seeded here, so a
// changed or added product can alter several of them at once.
class ListaProdutos : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO) VALUES (1, 1, 'GERAL')");
        // The digits 78 are spread on purpose: code 78, the bar codes of 78 and 3, and the
        // reference of 2. Product 3 is the inactive one, and code 0 is a row the list must hide.
        const char* const produtos[] = {"(78, 'ARROZ BRANCO', '7891000000011', 'R78', 'S', 5, 10)",
                                        "(2, 'FEIJAO E ARROZ', '2000000000022', '78A', 'S', 0, 20)",
                                        "(3, 'ARROZ INTEGRAL', '7801234567890', 'X1', 'N', -2, 30)",
                                        "(4, 'ACUCAR 50% OFF', '1111', '9', 'S', 1, 40)",
                                        "(5, 'O''BRIEN CAFE', '2222', '10', 'S', 1, 50)",
                                        "(0, 'INTERNO', '3333', '0', 'S', 0, 0)"};
        for (const char* p : produtos)
            Exec(QStringLiteral(
                     "INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODBARRA, REFERENCIA, ATIVO, QTD_ATUAL, "
                     "PR_VENDA) VALUES %1")
                     .arg(QLatin1String(p)));
        // Pesquisa receives this query already connected and holding the list's SQL, so both are
        // set before a test can search.
        lista.SetConnection(conn.get());
        lista.SetSQL(TServicoListaProdutos::SQLLista());
    }
    // Returns the codes in the order the query gives them. Column 0 sorts by code here, which is
    // why the expected lists are written in ascending code order.
    QList<int> Codigos(const QString& texto, int situacao = 0, bool parte = false) {
        TFiltroProdutos f;
        f.Texto = texto;
        f.Situacao = situacao;
        f.PorParte = parte;
        f.Coluna = 0;
        TServicoListaProdutos::Pesquisa(lista, f);
        QList<int> c;
        // Going back to the first row keeps the result independent of where the search left the
        // cursor.
        for (lista.First(); !lista.Eof(); lista.Next())
            c << lista.FieldByName("CODIGO").AsInteger();
        return c;
    }
    // The descriptions of an inside search sorted by description, all of them read.
    QStringList Descricoes(const QString& texto, int situacao, const QString& ordem) {
        TFiltroProdutos f;
        f.Texto = texto;
        f.Situacao = situacao;
        f.PorParte = true;
        f.Coluna = 3;
        f.Ordem = ordem;
        TServicoListaProdutos::Pesquisa(lista, f);
        QStringList d;
        for (lista.First(); !lista.Eof(); lista.Next())
            d << lista.FieldByName("DESCRICAO").AsString();
        return d;
    }
    data::TQuery lista;
};

TEST_F(ListaProdutos, SearchesByDigitsTextAndSituation) {
    // For "78" without PorParte, product 2 comes in through its reference 78A, product 3 through
    // bar code 7801234567890, and product 78 through its code. The inactive product 3 appears
    // because situation 2 does not filter on ATIVO.
    struct Caso {
        QString texto;
        int situacao;
        bool parte;
        QList<int> codigos;
    } casos[] = {
        {"78", 2, false, {2, 3, 78}},     // bar code or reference beginning with 78, and code 78
        {"78A", 2, false, {2}},           // not digits: descriptions and references
        {"arroz", 0, false, {78}},        // active ones beginning with ARROZ
        {"ARROZ", 0, true, {2, 78}},      // anywhere in the description
        {"", 1, false, {3}},              // "Inativos"
        {"", 2, false, {2, 3, 4, 5, 78}}, // "Todos", never code 0
        {"O'BRIEN", 0, false, {5}},       // a quote is text, not SQL
        {"ACUCAR 50%", 0, false, {4}},    // % is matched as itself
        {"ACUCAR 5_%", 0, false, {}},
        {"99999999999999", 2, false, {}}, // beyond an integer code: bar codes and references only
    };
    for (const Caso& c : casos) {
        // All cases share one expectation, so the typed text has to be added to a failure to tell
        // which case broke.
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(Codigos(c.texto, c.situacao, c.parte), c.codigos);
    }
}

TEST_F(ListaProdutos, TitleClicksToggleTheOrder) {
    TFiltroProdutos f; // opened on "Descrição" ascending
    // Column 3 is already the sorted one when the filter is created, so a click on it flips the
    // direction instead of moving the sort.
    TServicoListaProdutos::ClicaTitulo(f, 3);
    EXPECT_EQ(f.Ordem, " DESC");
    TServicoListaProdutos::ClicaTitulo(f, 3);
    EXPECT_EQ(f.Ordem, " ASC");
    TServicoListaProdutos::ClicaTitulo(f, 5);
    EXPECT_EQ(f.Coluna, 5);
    EXPECT_EQ(f.Ordem, " ASC");
    // Situation 2 lets all five listed products compete for the first place. The field is then
    // read without a call to First, so Pesquisa must leave the query open on its first row.
    f.Situacao = 2;
    f.Ordem = " DESC";
    TServicoListaProdutos::Pesquisa(lista, f);
    EXPECT_EQ(lista.FieldByName("CODIGO").AsInteger(), 78);
}

TEST_F(ListaProdutos, DuplicateKeepsAllButStockPricesAndCodes) {
    // Gives the source values that differ from zero and null, so that a copied column can be told
    // from a cleared one.
    Exec("UPDATE PRODUTO SET QTD_FISCAL = 7, PR_CUSTO = 3, NCM = '10063021', FOTO = x'FFD8FF' WHERE CODIGO = "
         "78");
    // 78 is the highest code in the table, so the copy gets 79.
    const int novo = TServicoListaProdutos(sessao).Duplica(78);
    EXPECT_EQ(novo, 79);
    // QTD_ATUAL goes from 5 to 0 and PR_VENDA from 10 to 0, while QTD_FISCAL stays 7 and the NCM
    // is kept. COALESCE is needed because joining a NULL with || would turn the whole string into
    // NULL.
    EXPECT_EQ(
        Sql("SELECT DESCRICAO || '|' || QTD_ATUAL || '|' || QTD_FISCAL || '|' || PR_CUSTO || '|' || PR_VENDA "
            "|| '|' || NCM || '|' || COALESCE(CODBARRA, 'nulo') || '|' || COALESCE(REFERENCIA, 'nulo') FROM "
            "PRODUTO WHERE CODIGO = 79")
            .toString(),
        "ARROZ BRANCO|0.000|7.000|0.0000|0.00|10063021|nulo|nulo");
    EXPECT_EQ(Sql("SELECT FOTO FROM PRODUTO WHERE CODIGO = 79").toByteArray(), QByteArray("\xFF\xD8\xFF", 3));
    // A source code that does not exist raises an exception instead of creating an empty product.
    EXPECT_THROW(TServicoListaProdutos(sessao).Duplica(999), Exception);
}

TEST_F(ListaProdutos, AMovedProductIsNotDeleted) {
    TServicoListaProdutos servico(sessao);
    // One sale item is enough to count as a movement; no sale header is inserted for it.
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (1, 1, 78, 1)");
    try {
        servico.Exclui(78);
        // Reached when Exclui returns normally, which must fail the test. The try block is used so
        // that the message can be compared as well, including its final line break.
        ADD_FAILURE() << "deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O produto possui movimentações e não pode ser excluído!\r\n"));
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PRODUTO WHERE CODIGO = 78").toInt(), 1);
    // Product 2 has no sale item, so the same service object deletes it after having refused 78.
    servico.Exclui(2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PRODUTO WHERE CODIGO = 2").toInt(), 0);
}

// The stock report's query: active products, filters in order, dates bound.
class RelEstoque : public ListaProdutos {
protected:
    // Hides the base class's Codigos, so inside RelEstoque tests the name takes a report filter
    // and not a search text.
    QList<int> Codigos(const registers::TFiltroRelEstoque& f) {
        data::TQuery q(conn.get());
        registers::TServicoRelEstoque::Abre(q, f);
        QList<int> c;
        for (q.First(); !q.Eof(); q.Next())
            c << q.FieldByName("CODIGO").AsInteger();
        return c;
    }
};

TEST_F(RelEstoque, FiltersOfTheFiveTypes) {
    // Sale 1 is from today and holds product 78. Sale 2 is 60 days old and holds 78 and 5. Product
    // 4 is never sold, and its stock becomes -1.
    const QDate hoje = QDate::currentDate();
    Exec("UPDATE PRODUTO SET GRUPO = 1, DT_CADASTRO = CURRENT_DATE WHERE CODIGO IN (4, 5)");
    Exec("UPDATE PRODUTO SET QTD_ATUAL = -1 WHERE CODIGO = 4");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, SITUACAO) VALUES (1, CURRENT_DATE, 'F')");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, SITUACAO) VALUES (2, CURRENT_DATE - 60, 'C')");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (1, 1, 78, 1)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (2, 2, 78, 1)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (3, 2, 5, 1)");
    registers::TFiltroRelEstoque f; // defaults: not zero, by code, inactive never
    EXPECT_EQ(Codigos(f), QList<int>({4, 5, 78}));
    // Type 3 keeps stock of zero or less. With zeros excluded that leaves product 4 at -1; with
    // them allowed, 0 and 2 join it. Product 3 has -2 but is inactive, so it stays out. Code 0
    // does appear here, unlike in the product list.
    f.Tipo = 3;
    EXPECT_EQ(Codigos(f), QList<int>({4}));
    f.NaoIncluirZerados = false;
    EXPECT_EQ(Codigos(f), QList<int>({0, 2, 4}));
    // Assigning an empty filter restores the defaults, so choices from the previous step do not
    // leak into the next one.
    f = {};
    f.Grupo = 1;
    f.Ordem = 1;
    EXPECT_EQ(Codigos(f), QList<int>({4, 5}));
    f = {};
    f.SemVenda = true;
    // The period covers the last ten days. Product 5 was sold 60 days ago, outside it, so it still
    // counts as unsold, and product 2 is dropped for its zero stock.
    f.SemVendaDe = hoje.addDays(-10);
    f.SemVendaAte = hoje;
    EXPECT_EQ(Codigos(f), QList<int>({4, 5})) << "78 sold in the period";
    data::TQuery q(conn.get());
    registers::TServicoRelEstoque::Abre(q, f);
    q.Locate("CODIGO", 5);
    // The last sale is reported even when it lies outside the filtered period, and the sale with
    // SITUACAO 'C' counts for it. Product 4 has no sale and gives NULL.
    EXPECT_EQ(q.FieldByName("ULT_VENDA").AsDate(), hoje.addDays(-60));
    q.Locate("CODIGO", 4);
    EXPECT_TRUE(q.FieldByName("ULT_VENDA").IsNull());
    f = {};
    f.Cadastrado = true;
    // Both ends are the same day, so the range has to include its limits for products 4 and 5 to
    // be found.
    f.CadastroDe = f.CadastroAte = hoje;
    f.Ordem = 2;
    EXPECT_EQ(Codigos(f), QList<int>({4, 5}));
    EXPECT_EQ(registers::TServicoRelEstoque::Titulo(f), "Com preço de custo - Grupo: <Todos os grupos>");
    EXPECT_EQ(registers::TServicoRelEstoque::Parametro2(f), "Todo período de vendas");
    EXPECT_TRUE(registers::TServicoRelEstoque::Parametro(f).startsWith("Cadastrado entre "));
}

TEST_F(RelEstoque, FilterChoicesAreActiveByNameWithoutNegativeGroups) {
    Exec("INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO, ATIVO) VALUES (1, 2, 'BEBIDAS', 'S')");
    Exec("INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO, ATIVO) VALUES (1, 3, 'ANTIGO', 'N')");
    Exec("INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO, ATIVO) VALUES (1, -1, 'AJUSTE', 'S')");
    for (const char* m : {"(1, 'ZETA', 'S')", "(2, 'ALFA', 'S')", "(3, 'BETA', 'N')", "(4, 'SEM', NULL)"})
        Exec(QStringLiteral("INSERT INTO MARCA (CODIGO, DESCRICAO, ATIVO) VALUES %1").arg(QLatin1String(m)));
    // Joins code and description into one text, so a single list comparison covers the content and
    // the order.
    const auto textos = [](const registers::TListaItens& itens) {
        QStringList t;
        for (const registers::TItemLista& i : itens)
            t << QStringLiteral("%1 %2").arg(i.Codigo.toInt()).arg(i.Descricao);
        return t;
    };
    // AJUSTE would sort first by name, but its code is -1. ANTIGO is inactive. In the brands
    // below, SEM with a NULL ATIVO is left out just like BETA with 'N'.
    EXPECT_EQ(textos(registers::TServicoRelEstoque::Grupos(*conn)), (QStringList{"2 BEBIDAS", "1 GERAL"}));
    EXPECT_EQ(textos(registers::TServicoRelEstoque::Marcas(*conn)), (QStringList{"2 ALFA", "1 ZETA"}));
    EXPECT_EQ(registers::TServicoRelEstoque::DescricaoProduto(*conn, 78), "ARROZ BRANCO");
    EXPECT_EQ(registers::TServicoRelEstoque::DescricaoProduto(*conn, 999), "");
}

} // namespace

// A search inside the description or reference read through the groups of three characters
// gives the plain LIKE scan's rows: random texts, accents, case and wildcards typed, few rows and many.
TEST_F(ListaProdutos, SearchInsideTheTextGivesThePlainScansRows) {
    const char* const partes[] = {"arroz",   "ARROZ", "Feijão",   "FEIJÃO", "CAFÉ", "café", "50%",     "A_B",
                                  "O'BRIEN", "KG",    "INTEGRAL", "5KG",    "ÓLEO", "X",    "PÃO  DE", "Ç"};
    // The fixed seed makes a run repeat the same rows and searches, so a failure can be
    // reproduced. An extra draw anywhere changes all the values drawn after it.
    QRandomGenerator g(108);
    const auto texto = [&](int palavras) {
        QStringList l;
        for (int i = 0; i < palavras; ++i)
            l << QString::fromUtf8(partes[g.bounded(int(std::size(partes)))]);
        return l.join(' ');
    };
    QStringList guardados;
    // Codes start at 100 to stay clear of the seeded products.
    for (int i = 100; i < 1500; ++i) {
        const QString descricao = texto(1 + g.bounded(5)), referencia = texto(1).left(20);
        data::TQuery ins(conn.get());
        ins.SetSQL("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA, CODBARRA, ATIVO) VALUES (:C, :D, :R, "
                   "'', :A)");
        ins.ParamByName("C").SetAsInteger(i);
        ins.ParamByName("D").SetAsString(descricao);
        ins.ParamByName("R").SetAsString(referencia);
        // Multiples of three are inactive: 102 gets 'N', while 100 and 101 get 'S'.
        ins.ParamByName("A").SetAsString(i % 3 ? "S" : "N");
        ins.ExecSQL();
        guardados << descricao << referencia;
    }
    QStringList buscas = {"A", "ARROZ", "FEIJÃO ARROZ", "50%", "%", "_", "A_B", "O'B", "ÇÃO", "PÃO  DE", "Q"};
    for (int i = 0; i < 30; ++i) {
        const QString v = guardados[g.bounded(guardados.size())];
        // Cuts a piece of 1 to 25 characters out of a stored text, starting anywhere, so pieces
        // may begin in mid-word or carry spaces at the ends.
        buscas << v.mid(g.bounded(v.size()), 1 + g.bounded(25));
    }
    for (const QString& b : buscas) {
        // A search made of digits also looks at codes and bar codes, which the plain query below
        // does not, so a piece such as "50" cut from "50%" is skipped.
        if (b.trimmed().isEmpty() || b.trimmed().toLongLong() > 0 || b.trimmed() == "0") continue;
        const int situacao = g.bounded(3);
        QString padrao = b.trimmed().toUpper();
        // The backslash must be escaped first, or the ones added for % and _ would be doubled too.
        // "50%" becomes "50\%", and the bound pattern is then "%50\%%".
        padrao.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
        data::TQuery plana(conn.get());
        plana.SetSQL(QString("SELECT CODIGO, DESCRICAO FROM PRODUTO WHERE CODIGO > 0 AND (DESCRICAO LIKE :L "
                             "ESCAPE '\\' OR "
                             "REFERENCIA LIKE :L ESCAPE '\\') %1 ORDER BY CODIGO")
                         .arg(situacao == 0   ? "AND ATIVO = 'S'"
                              : situacao == 1 ? "AND ATIVO = 'N'"
                                              : ""));
        plana.ParamByName("L").SetAsString('%' + padrao + '%');
        plana.Open();
        QList<int> esperados;
        for (; !plana.Eof(); plana.Next())
            esperados << plana.FieldByName("CODIGO").AsInteger();
        EXPECT_EQ(Codigos(b, situacao, true), esperados) << b.toStdString() << " " << situacao;
        // sorted by description, as the list opens: the same descriptions in the same order
        const QString ordem = g.bounded(2) ? " DESC" : " ASC";
        plana.Close();
        // The same condition is run again with another sort, and the pattern is bound anew for the
        // changed SQL.
        plana.SetSQL(plana.SQL().replace("ORDER BY CODIGO", "ORDER BY DESCRICAO" + ordem));
        plana.ParamByName("L").SetAsString('%' + padrao + '%');
        plana.Open();
        QStringList descricoes;
        for (; !plana.Eof(); plana.Next())
            descricoes << plana.FieldByName("DESCRICAO").AsString();
        // Descriptions are compared and not codes, because many generated products share a
        // description and SQL gives no fixed order among equal ones.
        EXPECT_EQ(Descricoes(b, situacao, ordem), descricoes)
            << b.toStdString() << " " << situacao << ordem.toStdString();
    }
    // "A" is common enough to take the plain search, the others read the groups
    EXPECT_GE(Sql("SELECT COUNT(*) FROM PRODUTO_TRIGRAMA WHERE TRIGRAMA STARTING WITH 'A'").toInt(),
              core::kLinhasTrigramaPoucas);
    // the groups follow a description changed
    Exec("UPDATE PRODUTO SET DESCRICAO = 'QUEIJO MINAS' WHERE CODIGO = 78");
    // The searched piece spans the space between the two words, so groups that contain a space
    // must be found too. No other product contains BRANCO, so the old text must give nothing.
    EXPECT_EQ(Codigos("JO MIN", 2, true), QList<int>{78});
    EXPECT_TRUE(Codigos("BRANCO", 2, true).isEmpty());
}
