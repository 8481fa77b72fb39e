// When the contingency monitor opens, the hand corrections of "Detalhes", and the list's order
// and total on the whole month through the code-only sort.
#include "nfce/ConsultaListaNFCe.h"
#include "nfce/DetalhesNFCe.h"
#include "nfce/MonitorNFCe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using namespace qelt;

namespace {

class MonitorDetalhesNFCeTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        conn = std::make_unique<data::TConnection>("monitornfce" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        sessao.Conexao = conn.get();
        sessao.Empresa = 1;
        Exec("INSERT INTO VENDAS_TERMINAIS (NOME, MONITOR_CONTING) VALUES ('CAIXA01', 'N')");
        Exec("INSERT INTO VENDAS_TERMINAIS (NOME, MONITOR_CONTING) VALUES ('CAIXA02', 'S')");
    }
    void Exec(const QString& sql, const QVariantMap& p = {}) { data::ExecStatement(*conn, sql, p); }
    QVariant Sql(const QString& sql, const QVariantMap& p = {}) { return data::ExecScalar(*conn, sql, p); }
    void Nota(int codigo, const char* sit, int empresa, const QDate& data, const char* serie = "1",
              int numero = 0, double total = 10, int caixa = 0) {
        Exec("INSERT INTO NFCE_MASTER (CODIGO, SERIE, NUMERO, SITUACAO, FKEMPRESA, DATA_EMISSAO, TOTAL, "
             "CPF_NOTA, "
             "FK_CAIXA) VALUES (:C, :S, :N, :SIT, :E, :D, :T, '123', :CX)",
             {{"C", codigo},
              {"S", serie},
              {"N", numero ? numero : codigo},
              {"SIT", sit},
              {"E", empresa},
              {"D", data},
              {"T", total},
              {"CX", caixa ? QVariant(caixa) : QVariant()}});
    }

    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    core::TSessao sessao;
    const QDate hoje = QDate::currentDate();
};

TEST_F(MonitorDetalhesNFCeTest, TheMonitorOpensOnOfflineNotesOfEarlierDaysOfAnyCompany) {
    // only today's offline notes and older authorised ones: nothing to press for
    Nota(1, "O", 1, hoje);
    Nota(2, "T", 1, hoje.addDays(-9));
    EXPECT_FALSE(nfce::InicioNFCeOffAnteriores(*conn).has_value());
    EXPECT_FALSE(nfce::MonitorNaSaidaNFCe(*conn, "CAIXA01"));
    // another company's old offline notes count too; the period starts on the oldest
    Nota(3, "O", 2, hoje.addDays(-2));
    Nota(4, "O", 1, hoje.addDays(-5));
    EXPECT_EQ(nfce::InicioNFCeOffAnteriores(*conn), hoje.addDays(-5));
    struct Caso {
        const char* terminal;
        bool abre;
    } casos[] = {{"CAIXA01", true}, {"CAIXA02", false}, {"SEM CADASTRO", true}};
    for (const Caso& c : casos)
        EXPECT_EQ(nfce::MonitorNaSaidaNFCe(*conn, c.terminal), c.abre) << c.terminal;
}

TEST_F(MonitorDetalhesNFCeTest, DetailsChangeOnlyUnauthorisedNotesWithTheEditRight) {
    nfce::TServicoDetalhesNFCe servico(sessao);
    const char* situacoes[] = {"G", "O", "D", "T", "C", "I", "X"};
    for (int i = 0; i < 7; ++i)
        Nota(10 + i, situacoes[i], 1, hoje);
    for (int i = 0; i < 7; ++i) {
        const int codigo = 10 + i;
        const bool editavel = i < 3;
        QString erro;
        try {
            servico.GravaCampo(codigo, "CPF_NOTA", "98765432100", true);
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro.isEmpty(), editavel) << situacoes[i];
        EXPECT_EQ(Sql("SELECT CPF_NOTA FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", codigo}}).toString(),
                  editavel ? "98765432100" : "123")
            << situacoes[i];
    }
    // refusals leave the row as it was
    Nota(20, "O", 1, hoje, "1", 50);
    struct Caso {
        const char* campo;
        QVariant valor;
        bool podeEditar;
    } recusas[] = {
        {"NUMERO", 10, true},     // the number of note 10 of the same series
        {"NUMERO", "abc", true},  // no number
        {"SITUACAO", "Z", true},  // no situation of a note
        {"SERIE", "1234", true},  // longer than the column
        {"CHAVE", "1", true},     // the key comes from the document
        {"CODIGO", 99, true},     // the items hang on the code
        {"TOTAL", 1, true},       // the total comes from the items
        {"CPF_NOTA", "1", false}, // no edit right
    };
    for (const Caso& c : recusas) {
        EXPECT_THROW(servico.GravaCampo(20, c.campo, c.valor, c.podeEditar), Exception) << c.campo;
        EXPECT_EQ(
            Sql("SELECT NUMERO || '|' || SITUACAO || '|' || SERIE || '|' || CPF_NOTA || '|' || CODIGO FROM "
                "NFCE_MASTER WHERE CODIGO = 20")
                .toString(),
            "50|O|1|123|20")
            << c.campo;
    }
    servico.GravaCampo(20, "situacao", "g", true);
    servico.GravaCampo(20, "NUMERO", "51", true);
    EXPECT_EQ(Sql("SELECT NUMERO || '|' || SITUACAO FROM NFCE_MASTER WHERE CODIGO = 20").toString(), "51|G");
}

TEST_F(MonitorDetalhesNFCeTest, JoinedColumnOrdersAndTheTotalOnAConnectionOfItsOwn) {
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO) VALUES (1, 'BALCAO')");
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO) VALUES (2, 'ADEGA')");
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO) VALUES (3, 'CAIXA')");
    // code, till; the till's name orders them, the code would not
    Nota(1, "T", 1, hoje, "1", 1, 10.00, 1);
    Nota(2, "T", 1, hoje, "1", 2, 20.25, 2);
    Nota(3, "T", 1, hoje, "1", 3, 30.50, 3);
    Nota(4, "T", 2, hoje, "1", 4, 99.00, 3);
    nfce::TFiltroListaNFCe f;
    f.Empresa = 1;
    f.Inicio = f.Fim = hoje.toString("dd/MM/yyyy");
    f.Coluna = 6;
    const auto lista = [&] {
        const auto c = nfce::MontaConsultaListaNFCe(f);
        data::TQuery q(conn.get());
        q.SetSQL(c->Sql);
        for (auto it = c->Params.begin(); it != c->Params.end(); ++it)
            q.ParamByName(it.key()).Value = it.value();
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO").AsString() + ":" + q.FieldByName("CAIXA").AsString();
        return r;
    };
    EXPECT_EQ(lista(), (QStringList{"2:ADEGA", "1:BALCAO", "3:CAIXA"}));
    f.Decrescente = true;
    EXPECT_EQ(lista(), (QStringList{"3:CAIXA", "1:BALCAO", "2:ADEGA"}));
    f.Coluna = 9;
    EXPECT_EQ(lista(), (QStringList{"3:CAIXA", "2:ADEGA", "1:BALCAO"}));
    EXPECT_DOUBLE_EQ(nfce::TotalListaNFCe(*conn, *nfce::MontaConsultaListaNFCe(f)), 60.75);
}

} // namespace
