/*
 * Checks the list of returns and the search for sold products, both of which only prepare a query
 * that the test then opens and reads. The extra returns differ in company, date, situation, kind
 * and total, so each filter can be seen letting some rows through and holding others back.
 */
#include "DevolucaoFixture.h"
#include "pos/devolucao/ServicoDevolucoes.h"

using namespace qelt;

namespace {

// Return 90 of the fixture (yesterday, 9,00, finalised) and this month's 91 (150,00 open,
// walk-in customer) and 92 (200,00 finalised, JOAO SILVA), one of company 2, one last year.
class DevolucoesLista : public DevolucaoFixture {
protected:
    void SetUp() override {
        DevolucaoFixture::SetUp();
        Pessoa(1, "CONSUMIDOR", "", "S", "S");
        // Values follow the column order of the INSERT below. Return 93 belongs to company 2 and
        // 94 is 400 days old, so neither may show up in any result here.
        const char* linhas[] = {
            "(91, 500, 1, CURRENT_DATE, 'A', 1, 7, 'DEVOLVE DINHEIRO', 150)",
            "(92, 500, 2, CURRENT_DATE, 'F', 1, 7, 'CREDITO CLIENTE', 200)",
            "(93, 500, 2, CURRENT_DATE, 'F', 2, 7, 'CREDITO CLIENTE', 500)",
            "(94, 500, 2, CURRENT_DATE - 400, 'F', 1, 7, 'CREDITO CLIENTE', 500)",
        };
        for (const char* l : linhas)
            Exec(QStringLiteral(
                     "INSERT INTO DEVOLUCAO_MASTER (CODIGO, FK_VENDA, FK_CLIENTE, DATA, SITUACAO, FKEMPRESA, "
                     "FK_VENDEDOR, TIPO_DEVOLUCAO, TOTAL) VALUES ") +
                 l);
    }
    // Dates not given become the last 30 days up to today, which takes in return 90 of yesterday.
    // The filter is a copy, so the caller's stays as it was.
    QList<int> Lista(pos::TFiltroDevolucoes f) {
        if (!f.Inicio.isValid()) f.Inicio = QDate::currentDate().addDays(-30);
        if (!f.Fim.isValid()) f.Fim = QDate::currentDate();
        data::TQuery q(conn.get());
        pos::TServicoDevolucoes(sessao).PreparaLista(q, f);
        q.Open();
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r.append(q.FieldByName("CODIGO").AsInteger());
        return r;
    }
};

TEST_F(DevolucoesLista, FiltersByColumnSituationAndPeriodOfTheCompany) {
    const struct {
        int coluna, aba;
        const char* texto;
        const char* ordem;
        // Compared in order as well as content, so the first two cases also prove the sorting.
        QList<int> codigos;
    } casos[] = {
        {0, 0, "", " ASC", {90, 91, 92}},
        {0, 0, "", " DESC", {92, 91, 90}},
        {0, 0, "91", " ASC", {91}},
        {0, 0, "9a", " ASC", {}}, // no number, no row
        {1, 0, "500", " ASC", {90, 91, 92}},
        {6, 0, "150", " ASC", {91, 92}}, // Total: this amount and more
        {6, 0, "150,01", " ASC", {92}},
        {3, 0, "JOAO", " ASC", {90, 92}},
        {3, 0, "SIL", " ASC", {}},       // from the start only
        {3, 0, "' OR ''='", " ASC", {}}, // bound, not pasted
        {4, 0, "AN", " ASC", {90, 91, 92}},
        {5, 0, "CRED", " ASC", {92}},
        {0, 1, "", " ASC", {91}},
        {0, 2, "", " ASC", {90, 92}},
        {0, 3, "", " ASC", {}},
    };
    for (const auto& c : casos) {
        pos::TFiltroDevolucoes f;
        f.Coluna = c.coluna;
        f.Aba = c.aba;
        f.Texto = c.texto;
        f.Ordem = c.ordem;
        EXPECT_EQ(Lista(f), c.codigos) << c.coluna << " " << c.texto << " " << c.ordem;
    }
}

TEST_F(DevolucoesLista, SearchAnywhereFollowsTheCompanySetting) {
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S' WHERE CODIGO = 1");
    pos::TFiltroDevolucoes f;
    f.Coluna = 3;
    // This text finds nothing under the default setting, where a name must start with it. Now it
    // matches JOAO SILVA in 90 and 92, but not the CONSUMIDOR of 91.
    f.Texto = "SIL";
    EXPECT_EQ(Lista(f), (QList<int>{90, 92}));
}

TEST_F(DevolucoesLista, SoldProductsOfFinishedSalesByCodeOrDescription) {
    // The sale is not finished although its item is marked 'F', so the sale's own situation has to
    // keep it out.
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, SITUACAO) VALUES (600, CURRENT_DATE, 'X')");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, TOTAL, SITUACAO) VALUES "
         "(6001, 600, 1, 10, 1, 12.5, 'F')");
    const struct {
        const char* texto;
        // Moves the one-day period: sale 500 was issued today, so -1 searches yesterday and finds
        // nothing.
        int dias;
        QList<int> itens;
    } casos[] = {{"CAMI", 0, {14}},  {"7891000000", 0, {10, 14}}, {"1", 0, {10, 14}},
                 {"ARROZ", 0, {10}}, {"ARROZ", -1, {}},           {"  ", 0, {}}};
    for (const auto& c : casos) {
        data::TQuery q(conn.get());
        const QDate ate = QDate::currentDate().addDays(c.dias);
        QList<int> r;
        // A blank text prepares no query and returns false; the query must then not be opened, and
        // the result stays empty.
        if (pos::TServicoDevolucoes::PreparaProdutosVendidos(q, c.texto, ate, ate)) {
            q.Open();
            for (q.First(); !q.Eof(); q.Next()) {
                EXPECT_EQ(q.FieldByName("FKVENDA").AsInteger(), 500);
                r.append(q.FieldByName("ID_PRODUTO").AsInteger());
            }
        }
        // Row order is not part of what is checked, so the codes are sorted before comparing.
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, c.itens) << c.texto;
    }
}

} // namespace
