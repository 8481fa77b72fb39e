#include "nfce/ConsultaListaNFCe.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using namespace qelt::nfce;

namespace {

// Notes of company 1 in May 2026 in every situation, one of company 2 and one in April; tills
// "LOJA CENTRO" and "DEPOSITO", one user and one seller.
class ListaNFCeTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        conn = std::make_unique<qelt::data::TConnection>("listanfce" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO) VALUES (1, 'LOJA CENTRO')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO) VALUES (2, 'DEPOSITO')");
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (1, 'ANA')");
        // codigo, serie, numero, situacao, empresa, data, total, caixa, cpf
        Nota(1, "1", 5, "T", 1, "2026-05-02", 25.50, 1, "123");
        Nota(2, "1", 7, "T", 1, "2026-05-03", 10.00, 2, "O'NEIL");
        Nota(3, "10", 1, "T", 1, "2026-05-04", 30.00, 1, "456");
        Nota(4, "2", 3, "T", 1, "2026-05-05", 25.49, 2, "789");
        Nota(5, "1", 8, "O", 1, "2026-05-05", 12.00, 1, "");
        Nota(6, "1", 9, "G", 1, "2026-05-06", 13.00, 1, "");
        Nota(7, "1", 10, "D", 1, "2026-05-06", 14.00, 1, "");
        Nota(8, "1", 11, "C", 1, "2026-05-06", 15.00, 1, "");
        Nota(9, "1", 12, "X", 1, "2026-05-06", 16.00, 1, "");
        Nota(10, "1", 13, "I", 1, "2026-05-06", 0, 1, "");
        Nota(11, "1", 14, "Z", 1, "2026-05-06", 17.00, 1, "");
        Nota(12, "1", 6, "T", 2, "2026-05-06", 99.00, 1, "");
        Nota(13, "1", 4, "T", 1, "2026-04-30", 99.00, 1, "");
    }

    void Exec(const QString& sql, const QVariantMap& p = {}) {
        qelt::data::TQuery q(conn.get());
        q.SetSQL(sql);
        for (auto it = p.begin(); it != p.end(); ++it)
            q.ParamByName(it.key()).Value = it.value();
        q.ExecSQL();
    }
    void Nota(int codigo, const char* serie, int numero, const char* sit, int empresa, const char* data,
              double total, int caixa, const char* cpf) {
        Exec("INSERT INTO NFCE_MASTER (CODIGO, SERIE, NUMERO, SITUACAO, FKEMPRESA, DATA_EMISSAO, TOTAL, "
             "FK_CAIXA, FK_VENDEDOR, CPF_NOTA, FK_VENDA) VALUES (:C, :S, :N, :SIT, :E, :D, :T, :CX, 1, :CPF, "
             ":V)",
             {{"C", codigo},
              {"S", serie},
              {"N", numero},
              {"SIT", sit},
              {"E", empresa},
              {"D", QDate::fromString(data, Qt::ISODate)},
              {"T", total},
              {"CX", caixa},
              {"CPF", cpf},
              {"V", 500 + codigo}});
    }

    TFiltroListaNFCe Filtro(int coluna = 0, const QString& texto = {}, int aba = 0) {
        TFiltroListaNFCe f;
        f.Empresa = 1;
        f.Inicio = "01/05/2026";
        f.Fim = "31/05/2026";
        f.Coluna = coluna;
        f.Texto = texto;
        f.Aba = aba;
        return f;
    }
    // The CODIGO of each listed row, in list order.
    QList<int> Lista(const TFiltroListaNFCe& f) {
        const auto c = MontaConsultaListaNFCe(f);
        EXPECT_TRUE(c.has_value());
        if (!c || c->Vazia) return {};
        qelt::data::TQuery q(conn.get());
        q.SetSQL(c->Sql);
        for (auto it = c->Params.begin(); it != c->Params.end(); ++it)
            q.ParamByName(it.key()).Value = it.value();
        q.Open();
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO").AsInteger();
        return r;
    }

    qelt::test::TempDatabase db;
    std::unique_ptr<qelt::data::TConnection> conn;
};

TEST_F(ListaNFCeTest, OpeningListsTransmittedNotesOfTheCompanyAndPeriodNewestNumberFirstWithTheirTotal) {
    auto f = Filtro();
    f.Decrescente = true; // the click run at show turns the first order descending
    // Series ascending, number descending inside a series.
    EXPECT_EQ(Lista(f), (QList<int>{2, 1, 3, 4}));
    EXPECT_DOUBLE_EQ(TotalListaNFCe(*conn, *MontaConsultaListaNFCe(f)), 25.50 + 10 + 30 + 25.49);
}

TEST_F(ListaNFCeTest, EachTabListsItsOwnSituationAndAnUnknownLetterNone) {
    const QList<QList<int>> esperado = {{1, 2, 3, 4}, {7}, {10}, {6}, {5}, {8}, {9}};
    QList<int> todos;
    for (int aba = 0; aba < kAbasListaNFCe; ++aba) {
        auto f = Filtro(11, {}, aba);
        auto l = Lista(f);
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, esperado[aba]) << TituloDaAbaNFCe(aba).toStdString();
        todos << l;
    }
    EXPECT_FALSE(todos.contains(11));
    auto monitor = Filtro(0, {}, 0);
    monitor.Monitor = true;
    EXPECT_EQ(Lista(monitor), (QList<int>{5}));
}

TEST_F(ListaNFCeTest, SearchPerColumn) {
    struct Caso {
        int coluna;
        QString texto;
        bool parte;
        QList<int> codigos;
    };
    const QList<Caso> casos = {
        {0, "1", false, {1, 2, 3}},      // series 1 and 10
        {1, "7", false, {2}},            // number starting with 7
        {2, "XYZ", false, {1, 2, 3, 4}}, // the date column ignores the text
        {11, "XYZ", false, {1, 2, 3, 4}},
        {5, "O'NEIL", false, {2}}, // a quote is searched, not run
        {5, "' OR 1=1 --", false, {}},
        {6, "CENTRO", true, {1, 3}},
        {6, "CENTRO", false, {}},
        {6, "LOJA", false, {1, 3}},
        {8, "AN", false, {1, 2, 3, 4}},
        {9, "25,5", false, {1, 3}},
        {10, "502", false, {2}},
    };
    for (const auto& c : casos) {
        auto f = Filtro(c.coluna, c.texto);
        f.PesquisaPorParte = c.parte;
        auto l = Lista(f);
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, c.codigos) << c.coluna << " " << c.texto.toStdString();
    }
}

TEST_F(ListaNFCeTest, BadPeriodKeepsTheListAndATotalThatIsNoNumberEmptiesIt) {
    EXPECT_FALSE(MontaConsultaListaNFCe([&] {
                     auto f = Filtro();
                     f.Inicio = "32/05/2026";
                     return f;
                 }())
                     .has_value());
    auto invertido = Filtro();
    invertido.Inicio = "31/05/2026";
    invertido.Fim = "01/05/2026";
    EXPECT_TRUE(Lista(invertido).isEmpty());
    const auto c = MontaConsultaListaNFCe(Filtro(9, "ABC"));
    ASSERT_TRUE(c.has_value());
    EXPECT_TRUE(c->Vazia);
    EXPECT_EQ(TotalListaNFCe(*conn, *c), 0);
}

TEST(ListaNFCeOrdem, TitleClicksToggleOnTheSameColumnAndRestartAscendingOnAnother) {
    TOrdemListaNFCe o{0, false};
    o = ClicaTituloNFCe(o, 1);
    EXPECT_EQ(o.Coluna, 1);
    EXPECT_FALSE(o.Decrescente);
    o = ClicaTituloNFCe(o, 1);
    EXPECT_TRUE(o.Decrescente);
    o = ClicaTituloNFCe(o, 1);
    EXPECT_FALSE(o.Decrescente);
    o = ClicaTituloNFCe(ClicaTituloNFCe(o, 1), 3);
    EXPECT_EQ(o.Coluna, 3);
    EXPECT_FALSE(o.Decrescente);
}

TEST(ListaNFCeOrdem, SituationTextsAndOlderSearchesNeverReplaceNewerOnes) {
    EXPECT_EQ(TextoSituacaoNFCe("O"), "OFF Line");
    EXPECT_EQ(TextoSituacaoNFCe("O", true), "OFF LINE");
    EXPECT_EQ(TextoSituacaoNFCe("X"), "DENEGADO");
    EXPECT_EQ(TextoSituacaoNFCe("Z"), "");
    TSequenciaBuscaNFCe s;
    const auto a = s.Inicia();
    const auto b = s.Inicia();
    EXPECT_TRUE(s.Aceita(b));
    EXPECT_FALSE(s.Aceita(a));
}

} // namespace
