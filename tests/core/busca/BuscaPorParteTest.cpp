// Every search inside a name that reads through the groups of three characters gives the rows
// of its plain scan: random people and products (accents, case, wildcards stored and typed),
// and each search really reads the groups (without them it misses what the plain scan finds).
#include "core/BuscaPorParte.h"
#include "core/ServicoConsultaCliente.h"
#include "core/servicos/ServicoFixture.h"
#include "finance/ConsultaPagar.h"
#include "finance/FichaCliente.h"
#include "finance/LivroCaixa.h"
#include "orders/ConsultasOS.h"
#include "orders/ServicoOrcamento.h"
#include "orders/vendas/ListaVendas.h"
#include "pos/caixa/ServicoCreditoCliente.h"
#include "pos/devolucao/ServicoDevolucoes.h"
#include "pos/devolucao/TrocaPDV.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/venda/ServicoConsultasVenda.h"
#include "pos/venda/ServicoVenda.h"
#include "purchases/BuscaProduto.h"
#include "purchases/DevolucaoCompra.h"
#include "purchases/ListaCompras.h"
#include "purchases/Tabelas.h"
#include "purchases/estoque/ServicoAcerta.h"
#include "purchases/precos/ServicoAjustaPreco.h"
#include "purchases/producao/ServicoFabricacao.h"

#include <QRandomGenerator>
#include <algorithm>
#include <functional>

using namespace qelt;

namespace {

// The same words come in several cases and with or without accents (BELÉM, BELEM), the wildcards %
// and _ appear as stored characters, and é, X, da and Zé are shorter than a group of three, so
// groups around them must span a space. The bytes are read as UTF-8, hence fromUtf8 wherever a
// piece is used.
const char* const kPartes[] = {"ana",     "ANA",   "Ângela", "JOÃO", "joão", "SOUZA", "Souza", "silva",
                               "D'ÁVILA", "100%",  "A_B",    "é",    "ÇÃO",  "MARIA", "maria", "da",
                               "RUA",     "BELÉM", "BELEM",  "X",    "Zé",   "COSTA", "0999",  "CAFÉ"};

// Joins pieces drawn with repetition. About one name in six gets two spaces between its words, so
// that runs of spaces are searched too. The separator is drawn even for a single word: any change
// in the number of draws shifts all the data that follows from the same generator.
QString Nome(QRandomGenerator& g, int palavras) {
    QStringList l;
    for (int i = 0; i < palavras; ++i)
        l << QString::fromUtf8(kPartes[g.bounded(int(std::size(kPartes)))]);
    return l.join(g.bounded(6) == 0 ? QStringLiteral("  ") : QStringLiteral(" "));
}

// One search under test: the label goes into the failure messages, and the callable takes the
// typed text and returns rows in a form that two runs can compare with ==.
struct TBusca {
    const char* Nome;
    std::function<QStringList(const QString&)> Roda; // rows as the search gives them
};

// Fills the tables that the searches read, and wraps each search as a TBusca, so that one test
// body can run them all in both ways.
class BuscaPorParte : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, UF, PESQUISA_POR_PARTE) VALUES (1, 'LOJA', "
             "'LOJA LTDA', 'PA', 'S')");
        // A fixed seed gives the same names and links on every run; just the dates move with the
        // current day.
        QRandomGenerator g(119);
        // Person i and product i are unrelated but share the code, and the remainders of i spread
        // the flags. Person 15 is inactive (15 % 5 = 0), no customer (15 % 3 = 0) but a supplier
        // (15 % 2 = 1); product 28 is inactive, not manufactured and has zero stock. Searches that
        // filter on a flag thus have rows to leave out.
        for (int i = 1; i <= 500; ++i) {
            const QString razao = Nome(g, 1 + g.bounded(4));
            // Kept aside as a source of search texts, as are the descriptions and the cash book
            // histories below. Trade names, addresses and references are stored but not kept.
            valores << razao;
            data::ExecStatement(
                *conn,
                "INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, FANTASIA, CNPJ, ENDERECO, MUNICIPIO, UF, ATIVO, "
                "CLI, FORN, PARC, CCF) VALUES (:C, 1, :R, :F, :J, :E, :M, 'PA', :A, :CLI, :FORN, 'N', 'N')",
                {{"C", i},
                 {"R", razao},
                 {"F", Nome(g, 1 + g.bounded(2))},
                 {"J", QString::number(10000000 + g.bounded(900) * 1000 + i)},
                 {"E", Nome(g, 2)},
                 {"M", Nome(g, 1)},
                 {"A", i % 5 ? "S" : "N"},
                 {"CLI", i % 3 ? "S" : "N"},
                 {"FORN", i % 2 ? "S" : "N"}});
            const QString descricao = Nome(g, 1 + g.bounded(4));
            valores << descricao;
            data::ExecStatement(
                *conn,
                "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, REFERENCIA, ATIVO, FABRICADO, "
                "QTD_ATUAL, PR_VENDA) VALUES (:C, 1, :D, :R, :A, :F, :Q, 10)",
                {{"C", i},
                 {"D", descricao},
                 {"R", g.bounded(3) ? QVariant(Nome(g, 1)) : QVariant()},
                 {"A", i % 7 ? "S" : "N"},
                 {"F", i % 2 ? "S" : "N"},
                 {"Q", i % 4 ? 5 : 0}});
        }
        for (int c = 1; c <= 300; ++c) {
            const QString historico = Nome(g, 1 + g.bounded(4));
            valores << historico;
            data::ExecStatement(
                *conn,
                "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, HISTORICO, DOC, ENTRADA, SAIDA) "
                "VALUES (:C, 1, :D, :H, :DOC, :E, :S)",
                {{"C", c},
                 {"D", hoje.addDays(-g.bounded(2))},
                 {"H", historico},
                 {"DOC", Nome(g, 1 + g.bounded(2)).left(20)},
                 {"E", g.bounded(100)},
                 {"S", g.bounded(50)}});
        }
        for (int c = 1; c <= 300; ++c) { // payables and account entries of random people
            data::ExecStatement(
                *conn,
                "INSERT INTO CPAGAR (CODIGO, FKEMPRESA, FKFORNECE, DATA, VALOR) VALUES (:C, 1, :P, "
                ":D, 10)",
                {{"C", c}, {"P", 1 + g.bounded(500)}, {"D", hoje}});
            // Entry c is worth c, so losing one row or swapping it for another changes a sum:
            // entries 3 and 7 give 10, entry 3 alone gives 3.
            data::ExecStatement(
                *conn,
                "INSERT INTO PESSOA_CONTA (CODIGO, FKEMPRESA, FKPESSOA, DATA_EMISSAO, ENTRADA, "
                "SAIDA) VALUES (:C, 1, :P, :D, :E, 0)",
                {{"C", c}, {"P", 1 + g.bounded(500)}, {"D", hoje.addDays(-g.bounded(2))}, {"E", c}});
        }
        for (int c = 1; c <= 200; ++c) { // purchases, their returns and stock adjustments
            // One set of values serves the three inserts. P is a person's code in the first two
            // and a product's in the third, which works because both tables are filled from 1 to
            // 500.
            const QVariantMap v{{"C", c}, {"P", 1 + g.bounded(500)}, {"D", hoje}};
            data::ExecStatement(
                *conn,
                "INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, DTEMISSAO, DTENTRADA, TOTAL) VALUES (:C, 1, "
                ":P, :D, :D, 10)",
                v);
            data::ExecStatement(
                *conn,
                "INSERT INTO DEVOLUCA_COMPRA_M (CODIGO, FK_EMPRESA, FK_FORNECEDOR, DATA, TOTAL) "
                "VALUES (:C, 1, :P, :D, 10)",
                v);
            data::ExecStatement(
                *conn,
                "INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_A, QTD_F) VALUES "
                "(:C, :P, :D, 'E', 1, 1)",
                v);
        }
        for (int v = 1; v <= 150; ++v) {
            data::ExecStatement(
                *conn,
                "INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, HORA, ID_CLIENTE, "
                "SITUACAO, TIPO, SUBTOTAL, TOTAL, NECF) VALUES (:V, 1, :D, '10:00:00', :P, 'F', "
                "'V', 10, 10, 0)",
                {{"V", v}, {"D", hoje}, {"P", 1 + g.bounded(500)}});
            // Two items for each sale, of random products. The code v * 10 + i stays unique while
            // i is below 10: sale 7 has items 71 and 72.
            for (int i = 1; i <= 2; ++i)
                data::ExecStatement(
                    *conn,
                    "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, "
                    "TOTAL, SITUACAO) VALUES (:C, :V, :I, :P, 1, 10, 10, 'F')",
                    {{"C", v * 10 + i}, {"V", v}, {"I", i}, {"P", 1 + g.bounded(500)}});
        }
    }

    // Codes in a stable order: equal names may come in any order.
    template <class L, class F> static QStringList Codigos(const L& linhas, F codigo) {
        QStringList r;
        for (const auto& l : linhas)
            r << QString::number(codigo(l));
        // This is text order, so "10" comes before "9"; that does no harm, as both runs are sorted
        // alike. Repeated codes are kept, so a row given twice shows up as a difference.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Opens a query that the caller has already prepared and reads one column to the end. It
    // starts from First each time, so it can be called again on the same query for another column.
    QStringList Consulta(data::TQuery& q, const char* coluna) {
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QLatin1String(coluna)).AsString();
        std::sort(r.begin(), r.end());
        return r;
    }

    // Builds the list of searches without running any. Each callable creates its service when it
    // is called, so a TBuscaPorVarredura alive at that moment covers both the building of the
    // service and its query. The callables hold this, so they must not outlive the test.
    std::vector<TBusca> Buscas() {
        // The services return different row types, so each reader below fetches the code from one
        // of them. The callables copy the readers through [=]; captured by reference they would
        // dangle once this function returns.
        const auto codigo = [](const auto& l) { return l.Codigo; };
        const auto CODIGO = [](const auto& l) { return l.CODIGO; };
        const auto chave = [](const QVariantMap& l) { return l.value("CODIGO").toInt(); };
        const auto registro = [](const data::TRegistro& l) { return l.I("CODIGO"); };
        // For searches that answer with a single product. Several products can have the same
        // description and either run may pick another of them, so the descriptions are compared
        // and not the codes.
        const auto descricao = [this](int produto) {
            return Sql(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = %1").arg(produto))
                .toString();
        };
        std::vector<TBusca> b{
            {"sale's description",
             [this](const QString& t) {
                 pos::TServicoVenda venda(sessao);
                 // The search by part is switched on in a copy of the current settings and handed
                 // back, which leaves the other settings as they were.
                 pos::TConfigPDV c = venda.Config();
                 c.PesquisaPorParte = "S";
                 venda.DefineConfig(c);
                 QStringList r; // the first lot by description: the descriptions in order
                 for (const pos::TProdutoVenda& p : venda.PesquisaDescricao(t, 1))
                     r << p.Descricao;
                 return r;
             }},
            {"sale's product lookup",
             [=, this](const QString& t) {
                 return Codigos(pos::TServicoConsultasVenda(sessao).Pesquisa({{}, t, {}, {}, {}, {}}),
                                codigo);
             }},
            {"exchange's products",
             [=, this](const QString& t) {
                 return Codigos(pos::TTrocaPDV(sessao, 0, 0).PesquisaProdutos(t), codigo);
             }},
            {"products sold, for a return",
             [this](const QString& t) {
                 data::TQuery q(conn.get());
                 // When it returns false the query is not opened and the search counts as having
                 // no rows.
                 if (!pos::TServicoDevolucoes::PreparaProdutosVendidos(q, t, hoje, hoje))
                     return QStringList();
                 // Each column is sorted by itself, so the comparison is of the sales found and of
                 // the products found, not of which product belongs to which sale.
                 return Consulta(q, "FKVENDA") << Consulta(q, "ID_PRODUTO");
             }},
            {"customer's credit",
             [=, this](const QString& t) {
                 return Codigos(pos::TServicoCreditoCliente(sessao).PesquisaClientes(t), codigo);
             }},
            {"closing's customer",
             [this](const QString& t) {
                 return QStringList{pos::TServicoFechaVenda(sessao).RegistroCliente(t).Razao};
             }},
            {"purchase's product dialog",
             [=, this](const QString& t) {
                 // An answer marked Vazia has no SQL to run and counts as no rows.
                 const purchases::TConsultaProduto c = purchases::MontaBuscaProduto(*conn, t, true);
                 return c.Vazia ? QStringList()
                                : Codigos(purchases::LeLinhas(*conn, c.Sql, c.Params), registro);
             }},
            {"purchase's supplier",
             [=, this](const QString& t) {
                 return Codigos(purchases::FornecedoresDaCompra(*conn, t, true), registro);
             }},
            {"purchase's item typed",
             [=, this](const QString& t) {
                 return QStringList{descricao(purchases::ProdutoDigitadoCompra(*conn, 1, t))};
             }},
            {"manufactured products",
             [=, this](const QString& t) {
                 return Codigos(purchases::TServicoFabricacao(sessao).Produtos(t), CODIGO);
             }},
            {"price adjustment",
             [=, this](const QString& t) {
                 return Codigos(purchases::TServicoAjustaPreco(sessao).Lista(purchases::cplDescricao, t),
                                CODIGO);
             }},
            {"order's customer",
             [=, this](const QString& t) {
                 return Codigos(orders::TConsultasOS(sessao).Clientes(t, true), chave);
             }},
            {"quote's customer",
             [=, this](const QString& t) {
                 return Codigos(orders::TServicoOrcamento(sessao).Clientes(t), chave);
             }},
            {"quote's product typed",
             [=, this](const QString& t) {
                 return QStringList{descricao(orders::TServicoOrcamento(sessao).ProdutoDigitado(t))};
             }},
            {"sales list by customer",
             [this](const QString& t) {
                 orders::TFiltroVendas f;
                 // All the seeded sales are dated today, so a period of one day leaves none of
                 // them out.
                 f.Inicio = f.Fim = hoje;
                 // Each screen numbers its columns in its own way: the customer is 3 here, while
                 // the payables below use 5 for the supplier.
                 f.Coluna = 3;
                 f.Texto = t;
                 data::TQuery q(conn.get());
                 orders::TListaVendas(sessao).PreparaLista(q, f);
                 return Consulta(q, "CODIGO");
             }},
        };
        // Two columns with a list and a totals search each: four entries. The filter builder
        // copies coluna and is itself copied into the callables, because both are gone after each
        // turn of the loop.
        for (const finance::TColunaCaixa coluna :
             {finance::TColunaCaixa::Historico, finance::TColunaCaixa::Documento}) {
            const auto filtro = [this, coluna](const QString& t) {
                finance::TFiltroCaixa f;
                f.Empresa = 1;
                f.Inicio = f.Fim = hoje;
                f.Coluna = coluna;
                f.Texto = t;
                f.PorParte = true;
                return f;
            };
            b.push_back({"cash book", [=, this](const QString& t) {
                             QVariantMap v;
                             // SqlLista fills v with the parameters while it builds the text, so
                             // it has to run before the rows are read.
                             const QString sql = finance::TServicoLivroCaixa::SqlLista(*conn, filtro(t), v);
                             return Codigos(data::ExecRows(*conn, sql, v), chave);
                         }});
            b.push_back({"cash book's totals", [=, this](const QString& t) {
                             const finance::TTotaisCaixa s =
                                 finance::TServicoLivroCaixa(sessao).Totais(filtro(t));
                             // Sums and not rows: they come from another call with the same
                             // filter, so a wrong set of rows there is noticed even when the list
                             // is right.
                             return QStringList{QString::number(s.SaldoAnterior), QString::number(s.Entrada),
                                                QString::number(s.Saida)};
                         }});
        }
        b.push_back({"purchases list by supplier", [this](const QString& t) {
                         data::TQuery q(conn.get());
                         purchases::TListaCompras(sessao).PreparaLista(q, {hoje, hoje, 4, false, t, 0});
                         return Consulta(q, "ID");
                     }});
        b.push_back(
            {"purchase returns by supplier", [this](const QString& t) {
                 data::TQuery q(conn.get());
                 purchases::TServicoDevolucaoCompra(sessao).PreparaLista(q, {hoje, hoje, 3, false, t, 0});
                 return Consulta(q, "CODIGO");
             }});
        b.push_back({"stock adjustments by product", [this](const QString& t) {
                         data::TQuery q(conn.get());
                         purchases::TServicoAcerta(sessao).PreparaLista(q, {1, hoje, hoje, 2, false, t});
                         return Consulta(q, "CODIGO");
                     }});
        const auto pagar = [this](const QString& t) {
            finance::TFiltroPagar f;
            f.Empresa = 1;
            f.Coluna = 5;
            f.Texto = t;
            f.PorParte = true;
            return f;
        };
        // The total goes after the sorted codes, so one comparison covers both the list and the
        // total that Totais works out from the same filter.
        b.push_back({"payables by supplier", [=, this](const QString& t) {
                         QVariantMap v;
                         const QString sql = finance::TServicoConsultaPagar::SqlLista(*conn, pagar(t), v);
                         return Codigos(data::ExecRows(*conn, sql, v), chave) << QString::number(
                                    finance::TServicoConsultaPagar(sessao).Totais(pagar(t)).Total);
                     }});
        const auto ficha = [this](const QString& t) {
            finance::TFiltroFicha f;
            f.Coluna = finance::TColunaFicha::Cliente;
            f.Texto = t;
            f.Inicio = f.Fim = hoje;
            f.PorParte = true;
            return f;
        };
        // The list and the earlier balance are two separate calls given the same filter; appending
        // the balance to the codes checks both at once.
        b.push_back({"customer's account", [=, this](const QString& t) {
                         QVariantMap v;
                         const QString sql = finance::TServicoFicha::SqlLista(*conn, ficha(t), 1, v);
                         return Codigos(data::ExecRows(*conn, sql, v), chave)
                                << QString::number(finance::TServicoFicha(sessao).SaldoAnterior(ficha(t)));
                     }});
        const std::pair<int, const char*> colunas[] = {{1, "customer lookup by name"},
                                                       {2, "customer lookup by trade name"},
                                                       {5, "customer lookup by address"},
                                                       {6, "customer lookup by city"}};
        // Capturing coluna, a structured binding, by value in the lambda needs C++20, as does
        // writing [=, this].
        for (const auto& [coluna, nome] : colunas)
            b.push_back({nome, [=, this](const QString& t) {
                             return Codigos(core::TServicoConsultaCliente(sessao).Clientes(coluna, t),
                                            codigo);
                         }});
        return b;
    }

    // Filled by SetUp with 1300 texts: a person's and a product's name for each of 500 codes, then
    // 300 cash book histories.
    QStringList valores;
    // Read once for each test, so the seeded dates and the filters agree even if midnight passes
    // during the run.
    const QDate hoje = QDate::currentDate();
};

// The first half runs every search with its groups in place and expects equal rows; the second
// empties the group tables and expects different ones. The second half has to come last, as the
// groups are not built again.
TEST_F(BuscaPorParte, EachSearchGivesThePlainScansRows) {
    QRandomGenerator g(1190);
    // Besides case and accents, these cover wildcards as typed, spaces at the ends, texts that
    // cross from one word into the next (ÇÃO MARIA, é Zé) and texts of two characters, which are
    // too short for a group.
    QStringList textos = {"SOUZA", "souza", "SOUZA 0999", "JOÃO",  "JOAO",      "joão",   "100%", "0%", "A_B",
                          "%ÇÃO",  "AN_",   "D'Á",        " ANA ", "ÇÃO MARIA", "CAFÉ X", "é Zé", "ab", "Zé"};
    for (int i = 0; i < 24; ++i) { // pieces of stored names, some in another case
        const QString v = valores[g.bounded(valores.size())];
        // Asks for 3 to 22 characters but gets fewer near the end of a name: MARIA from position 3
        // gives just IA. Stored names are never empty, so there is always a position to draw.
        QString t = v.mid(g.bounded(v.size()), 3 + g.bounded(20));
        if (i % 3 == 1) t = t.toLower();
        textos << t;
    }
    for (const TBusca& b : Buscas()) {
        int achados = 0;
        for (const QString& t : textos) {
            QStringList plana;
            {
                // The plain scan lasts as long as this object. The inner braces end it before the
                // second run; without them the scan would be compared with itself.
                core::TBuscaPorVarredura varredura;
                plana = b.Roda(t);
            }
            // A search that returns one name gives a list holding an empty text when nothing
            // matches, and that must not count as a find: {""} adds 0, {"12", "40"} adds 1.
            achados += plana.size() > 1 || (plana.size() == 1 && !plana[0].isEmpty());
            EXPECT_EQ(b.Roda(t), plana) << b.Nome << " [" << t.toStdString() << "]";
        }
        EXPECT_GT(achados, 5) << b.Nome; // the texts find rows: the comparisons are not of nothing
    }
    // Without the groups a search no longer finds what its plain scan does: it reads through them.
    Exec("DELETE FROM PESSOA_TRIGRAMA");
    Exec("DELETE FROM PRODUTO_TRIGRAMA");
    Exec("DELETE FROM CAIXA_TRIGRAMA");
    for (const TBusca& b : Buscas())
        for (const QString t : {"SOUZA", "MARIA", "COSTA"}) {
            // The words are longer than two characters on purpose: a text without a group of three
            // is searched by the plain scan, and the two runs would then agree. They must also
            // occur in the seeded data, since two empty results are equal as well.
            QStringList plana;
            {
                core::TBuscaPorVarredura varredura;
                plana = b.Roda(t);
            }
            EXPECT_NE(b.Roda(t), plana) << b.Nome << " [" << t.toStdString() << "]";
        }
}

using BuscaPorParteSemDados = ServicoFixture;

// Vazia() tells that the text gives no group to look up. Spaces at the ends don't count, so "  AN
// " is still two characters. As a pattern, A%B_C%D breaks into A, B, C and D, each too short,
// while %SOU% leaves SOU, exactly one group.
TEST_F(BuscaPorParteSemDados, ShortTextsAndWildcardRunsAreThePlainScan) {
    struct Caso {
        const char* texto;
        core::TComparaBusca comparacao;
        bool vazia;
    } casos[] = {
        {"AN", core::TComparaBusca::Literal, true},         {"  AN  ", core::TComparaBusca::Literal, true},
        {"A%B_C%D", core::TComparaBusca::PadraoLike, true}, // no run of three between wildcards
        {"A%B_C%D", core::TComparaBusca::Literal, false},   // the same characters taken as typed
        {"%SOU%", core::TComparaBusca::PadraoLike, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(core::PreparaBuscaPorParte(*conn, "PESSOA_TRIGRAMA", {1}, QString::fromUtf8(c.texto),
                                             c.comparacao)
                      .Vazia(),
                  c.vazia)
            << c.texto;
    // The prefix ends at the first wildcard, and the 4 after it is dropped although it is a plain
    // character.
    EXPECT_EQ(core::PrefixoLiteral("12.3%4_"), "12.3");
}

TEST_F(BuscaPorParteSemDados, ContainingFindsTheLettersWhoseCaseMapsToAnAsciiOne) {
    // dotless i and long s, which CONTAINING takes for I and S
    const char* const descricoes[] = {"xıTEMx", "xſILVAx"};
    for (int i = 0; i < int(std::size(descricoes)); ++i)
        Exec(QStringLiteral("INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (%1, '%2')")
                 .arg(i + 1)
                 .arg(QString::fromUtf8(descricoes[i])));
    // One service is used for both runs, so the plain scan must take effect at the time of the
    // search and not when the service is built.
    const orders::TServicoOrcamento orcamento(sessao);
    // Only the first element names std::pair; the other two take their type from it.
    for (const auto& [texto, codigo] : {std::pair{"ITEM", 1}, {"SILVA", 2}, {"silva", 2}}) {
        {
            core::TBuscaPorVarredura varredura;
            // An ASSERT, because without the plain scan's answer the comparison below would have
            // nothing to stand on.
            ASSERT_EQ(orcamento.ProdutoDigitado(texto), codigo) << texto; // the plain scan's
        }
        EXPECT_EQ(orcamento.ProdutoDigitado(texto), codigo) << texto;
    }
}

} // namespace
