/*
 * Runs the service-order list's query and its WhatsApp queueing against a seeded database. SetUp
 * stores orders that fall just inside or just outside each filter, and Lista turns a filter into
 * the order codes the query returns, in the order it returns them. The list tests compare those
 * codes, so they check selection and sorting at once. The queueing test calls EnviaWhats directly
 * and reads back the rows it leaves.
 */
#include "OrdemFixture.h"

#include "orders/ListaOrdens.h"
#include "platform/data/Query.h"
#include "support/Mensagem.h"

using namespace qelt;
using orders::TFiltroOS;
using orders::TListaOrdens;

namespace {
// Read once when the program loads, so the seeded rows and the default period share the same day
// even if the run passes midnight. kInicioMes is built from it and must stay below.
const QDate kHoje = QDate::currentDate();
const QDate kInicioMes(kHoje.year(), kHoje.month(), 1);
} // namespace

// Orders 1 to 4 belong to company 1 and to this month. Order 5 was issued the day before the month
// began and order 6 belongs to company 2, so neither may turn up in a list.
class ListaOrdensTest : public OrdemFixture {
protected:
    void SetUp() override {
        OrdemFixture::SetUp();
        // number, issue, start, end, name, serial, description, total, status
        struct {
            int codigo;
            QDate emissao, termino;
            const char *nome, *serie, *descricao;
            double total;
            const char* situacao;
        } os[] = {{1, kInicioMes, kHoje, "JOAO DA SILVA", "SN1", "NOTEBOOK", 100.50, "F"},
                  {2, kHoje, QDate(), "MARIA JOSE", "SN2", "IMPRESSORA", 100.49, "A"},
                  {3, kHoje, QDate(), "ANJO", "XX3", "MONITOR JOIA", 300, "I"},
                  {4, kHoje, QDate(), "JOSE", "SN4", "TECLADO", 10, "C"},
                  {5, kInicioMes.addDays(-1), QDate(), "JOAO ANTIGO", "SN5", "MOUSE", 999, "A"}};
        // The start date repeats the issue date; only order 1 has an end date.
        for (const auto& o : os)
            Exec("INSERT INTO OS_MASTER (CODIGO, FK_EMPRESA, DATA_EMISSAO, DATA_INICIO, DATA_TERMINO, NOME, "
                 "NUMERO_SERIE, DESCRICAO, TOTAL_GERAL, SITUACAO) VALUES (:C, 1, :E, :E, :T, :N, :S, :D, :V, "
                 ":X)",
                 {{"C", o.codigo},
                  {"E", o.emissao},
                  {"T", o.termino},
                  {"N", QLatin1String(o.nome)},
                  {"S", QLatin1String(o.serie)},
                  {"D", QLatin1String(o.descricao)},
                  {"V", o.total},
                  {"X", QLatin1String(o.situacao)}});
        Exec("INSERT INTO OS_MASTER (CODIGO, FK_EMPRESA, DATA_EMISSAO, NOME, TOTAL_GERAL, SITUACAO) VALUES "
             "(6, 2, "
             ":E, 'OUTRA EMPRESA', 1, 'A')",
             {{"E", kHoje}});
    }
    // Fills in the period from the first of the month to today when the filter has none, so a test
    // names only what it varies. PreparaLista sets up the query, and Open is what runs it.
    QList<int> Lista(TFiltroOS f) {
        if (!f.Inicio.isValid()) f.Inicio = kInicioMes;
        if (!f.Fim.isValid()) f.Fim = kHoje;
        data::TQuery q(conn.get());
        TListaOrdens(sessao, orders::TTipoOrdem::Servico).PreparaLista(q, f);
        q.Open();
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO").AsInteger();
        return r;
    }
};

TEST_F(ListaOrdensTest, OpensOnThisMonthNewestFirstAndFilters) {
    EXPECT_EQ(Lista({.Descendente = true}), QList<int>({4, 3, 2, 1}));
    EXPECT_EQ(Lista({}), QList<int>({1, 2, 3, 4}));
    // Tab 2 keeps state F, tab 1 state A and tab 3 state C. Order 3, in state I, shows only when
    // no tab is chosen.
    EXPECT_EQ(Lista({.Aba = 2}), QList<int>({1}));
    EXPECT_EQ(Lista({.Aba = 1}), QList<int>({2}));
    EXPECT_EQ(Lista({.Aba = 3}), QList<int>({4}));
    EXPECT_EQ(Lista({.Coluna = 0, .Texto = "3"}), QList<int>({3}));
    EXPECT_EQ(Lista({.Coluna = 1, .Texto = "SN"}), QList<int>({1, 2, 4}));
    // By default a text matches from the start of the name: JOAO and JOSE are found, MARIA JOSE
    // and ANJO are not.
    EXPECT_EQ(Lista({.Coluna = 4, .Texto = "JO"}), QList<int>({1, 4}));
    EXPECT_EQ(Lista({.Coluna = 5, .Texto = "JOIA"}), QList<int>());
    // The total is a minimum, read with a decimal comma: 100.50 and 300 pass, 100.49 does not. In
    // the next line the dot separates thousands, and no order of the period reaches 1000.
    EXPECT_EQ(Lista({.Coluna = 6, .Texto = "100,50"}), QList<int>({1, 3}));
    EXPECT_EQ(Lista({.Coluna = 6, .Texto = "1.000,00"}), QList<int>());
    // the date columns filter by the period whatever the text
    EXPECT_EQ(Lista({.Coluna = 3, .Texto = "ZZZ"}), QList<int>({1}));
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S'");
    // With the search by part switched on, JO matches inside the name too. The rows come sorted by
    // the searched column: ANJO, JOAO DA SILVA, JOSE, MARIA JOSE.
    EXPECT_EQ(Lista({.Coluna = 4, .Texto = "JO"}), QList<int>({3, 1, 4, 2}));
    EXPECT_EQ(Lista({.Coluna = 5, .Texto = "JOIA"}), QList<int>({3}));
}

TEST_F(ListaOrdensTest, ANumberSearchThatIsNoNumberIsRefusedWithAMessage) {
    // Columns 0 and 6 are compared as numbers, so text that is not one is refused before a list
    // comes back.
    for (const auto& [coluna, texto] :
         {std::pair{0, "12A"}, std::pair{6, "DEZ"}, std::pair{0, "' OR 1=1 --"}})
        EXPECT_EQ(test::MensagemDe([&] { Lista({.Coluna = coluna, .Texto = QString::fromUtf8(texto)}); }),
                  QString::fromUtf8("Digite um número para pesquisar nesta coluna."));
    // a quote in a text search is a value
    EXPECT_EQ(Lista({.Coluna = 4, .Texto = "' OR 1=1 --"}), QList<int>());
}

TEST_F(ListaOrdensTest, WhatsAppQueuesTheOrderForTenOrElevenCharacters) {
    TListaOrdens l(sessao, orders::TTipoOrdem::Servico);
    Exec("UPDATE OS_MASTER SET FK_CLIENTE = 20 WHERE CODIGO = 1");
    // Nine characters, one too few; the check after it proves that a refusal leaves nothing in the
    // queue.
    EXPECT_EQ(test::MensagemDe([&] { l.EnviaWhats(1, "/tmp/os.pdf", "919999999"); }),
              QString::fromUtf8("Numero de Celular Inválido!"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 0);
    l.EnviaWhats(1, "/tmp/os.pdf", "9199999999");
    l.EnviaWhats(1, "/tmp/os.pdf", "91999999999");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP WHERE STATUS = 'PENDENTES'").toInt(), 2);
    // Row 2 is the message for the eleven-character number. Its NOME holds 20, the customer code
    // given to the order above, and not a name.
    const auto m = data::ExecRow(*conn, "SELECT * FROM MENSAGEM_ZAP WHERE CODIGO = 2");
    EXPECT_EQ(m.value("MENSAGEM").toString(), "Conforme solicitado, segue O.S.:1");
    EXPECT_EQ(m.value("ORIGEM").toString(), QString::fromUtf8("ORDEM DE SERVIÇO"));
    EXPECT_EQ(m.value("EMPRESA").toString(), "OFICINA LTDA");
    EXPECT_EQ(m.value("NOME").toString(), "20");
    EXPECT_EQ(m.value("CAMINHO_ANEXO").toString(), "/tmp/os.pdf");
    EXPECT_EQ(TListaOrdens::ArquivoPdf("/p", 12, QDate(2026, 3, 5)), "/p/OS Numero 12-Data 05.03.2026.pdf");
}
