// The NF-e list's query walks an index per ordering and, by customer, the people by name:
// every ordering, direction and filter gives the rows, in the order, of a plain sorted
// SELECT over the same notes.
#include "nfe/ConsultaListaNFe.h"
#include "DmNFeFixture.h"
#include "platform/data/Query.h"

#include <QDate>
#include <algorithm>

using namespace qelt;

namespace {

class ConsultaListaNFe : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        const char* nomes[] = {"JOAO", "ANA", "JOSE", "BRUNO"};
        for (int p = 0; p < 4; ++p)
            Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, UF) VALUES (:C, :R, '', 'S', 'SP')",
                 {{"C", 20 + p}, {"R", nomes[p]}});
        // Values of each column in orders of their own, notes of no registered person or of
        // none, other situations, another company and days outside the period.
        const QDate hoje = QDate::currentDate();
        for (int i = 1; i <= 60; ++i) {
            const int k = (i * 37) % 61; // a shuffle of 1..60
            const QVariant cliente = i % 9 == 0 ? QVariant() : QVariant(i % 7 == 0 ? 99 : 20 + i % 4);
            Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, TOTAL, ID_CLIENTE, "
                 "DATA_EMISSAO, DATA_SAIDA, CHAVE, PROTOCOLO, MOVIMENTO, FINALIDADE, CFOP, CNF) VALUES (:C, "
                 ":E, "
                 "'1', :N, :S, :T, :CL, :D, :D2, :K, :P, 'S', '0', 5102, '12345678')",
                 {{"C", i},
                  {"E", i % 11 == 0 ? 2 : 1},
                  {"N", 1000 + i},
                  {"S", i % 5 == 0 ? "3" : "2"},
                  {"T", k * 1.5},
                  {"CL", cliente},
                  {"D", hoje.addDays(-(i % 40))},
                  {"D2", hoje.addDays(-(k % 45))},
                  {"K", QString("35%1").arg(k, 42, 10, QChar('0'))},
                  {"P", QString("1%1").arg((k * 13) % 61, 14, 10, QChar('0'))}});
        }
        inicio = hoje.addDays(-30);
        fim = hoje;
    }
    // The list's rows: each row's sort value, and its keys in order.
    std::pair<QStringList, QList<int>> Lista(const nfe::TFiltroListaNFe& f, const char* campo) {
        const auto c = nfe::MontaConsultaListaNFe(f);
        EXPECT_TRUE(c.has_value());
        data::TQuery q(conn.get());
        q.SetSQL(c->Sql);
        for (auto it = c->Params.cbegin(); it != c->Params.cend(); ++it)
            q.ParamByName(it.key()).Value = it.value();
        q.Open();
        std::pair<QStringList, QList<int>> r;
        for (; !q.Eof(); q.Next()) {
            r.first << q.FieldByName(campo).AsString();
            r.second << q.FieldByName("CODIGO").AsInteger();
        }
        return r;
    }
    std::pair<QStringList, QList<int>> Referencia(const QString& condicao, const QString& campo, bool desc) {
        data::TQuery q(conn.get());
        q.SetSQL("SELECT NFE.CODIGO, " + campo +
                 " AS VALOR FROM NFE_MASTER NFE LEFT JOIN PESSOA PES ON PES.CODIGO = NFE.ID_CLIENTE WHERE "
                 "NFE.FKEMPRESA = 1 AND NFE.SITUACAO = '2' AND NFE.DATA_EMISSAO BETWEEN :I AND :F " +
                 condicao + " ORDER BY " + campo + (desc ? " DESC" : " ASC"));
        q.ParamByName("I").Value = inicio;
        q.ParamByName("F").Value = fim;
        q.Open();
        std::pair<QStringList, QList<int>> r;
        for (; !q.Eof(); q.Next()) {
            r.first << q.FieldByName("VALOR").AsString();
            r.second << q.FieldByName("CODIGO").AsInteger();
        }
        return r;
    }
    QDate inicio, fim;
};

} // namespace

TEST_F(ConsultaListaNFe, EveryOrderingAndFilterGivesThePlainSortedRows) {
    struct Caso {
        int coluna;
        const char* texto;
        const char* campoLista;
        const char* campo;
        const char* condicao;
    } casos[] = {
        {0, "", "NUMERO", "NFE.NUMERO", ""},
        {0, "101", "NUMERO", "NFE.NUMERO", "AND CAST(NFE.NUMERO AS VARCHAR(11)) STARTING WITH '101'"},
        {1, "", "DATA_EMISSAO", "NFE.DATA_EMISSAO", ""},
        {2, "", "DATA_SAIDA", "NFE.DATA_SAIDA", "AND NFE.DATA_SAIDA BETWEEN :I AND :F"},
        {3, "", "RAZAO", "PES.RAZAO", ""},
        {3, "JO", "RAZAO", "PES.RAZAO", "AND PES.RAZAO STARTING WITH 'JO'"},
        {4, "", "CHAVE", "NFE.CHAVE", ""},
        {4, "3500", "CHAVE", "NFE.CHAVE", "AND NFE.CHAVE STARTING WITH '3500'"},
        {5, "", "PROTOCOLO", "NFE.PROTOCOLO", ""},
        {6, "", "TOTAL", "NFE.TOTAL", ""},
        {6, "25,5", "TOTAL", "NFE.TOTAL", "AND NFE.TOTAL >= 25.5"},
    };
    for (const Caso& c : casos)
        for (bool desc : {false, true}) {
            nfe::TFiltroListaNFe f;
            f.Empresa = 1;
            f.Inicio = inicio.toString("dd/MM/yyyy");
            f.Fim = fim.toString("dd/MM/yyyy");
            f.Coluna = c.coluna;
            f.Texto = c.texto;
            f.Decrescente = desc;
            const auto lista = Lista(f, c.campoLista);
            const auto ref = Referencia(c.condicao, c.campo, desc);
            ASSERT_FALSE(ref.second.isEmpty()) << c.campo;
            // the sort values in the same order; the same notes (ties may come in any order)
            EXPECT_EQ(lista.first, ref.first) << c.campo << " " << c.texto << (desc ? " DESC" : " ASC");
            QList<int> a = lista.second, b = ref.second;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << c.campo << " " << c.texto << (desc ? " DESC" : " ASC");
        }
    // a customer chosen narrows every ordering to that person's notes
    nfe::TFiltroListaNFe f;
    f.Empresa = 1;
    f.Inicio = inicio.toString("dd/MM/yyyy");
    f.Fim = fim.toString("dd/MM/yyyy");
    f.Cliente = 21;
    QList<int> esperadas = Referencia("AND NFE.ID_CLIENTE = 21", "NFE.NUMERO", false).second;
    ASSERT_FALSE(esperadas.isEmpty());
    for (int coluna : {0, 3}) {
        f.Coluna = coluna;
        QList<int> notas = Lista(f, "NUMERO").second;
        std::sort(notas.begin(), notas.end());
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(notas, esperadas) << coluna;
    }
}

// A search box holds what its column holds; a longer text (pasted, or from an older screen)
// shows an empty list instead of the server's truncation error.
TEST_F(ConsultaListaNFe, ASearchLongerThanItsColumnGivesAnEmptyListNotAnError) {
    const QVariantMap tabela{
        {"NUMERO", "NFE_MASTER"}, {"RAZAO", "PESSOA"}, {"CHAVE", "NFE_MASTER"}, {"PROTOCOLO", "NFE_MASTER"}};
    for (int coluna = 0; coluna < 7; ++coluna) {
        const nfe::TColunaListaNFe& col = nfe::kColunasListaNFe[coluna];
        if (col.Tamanho == 0) continue;
        SCOPED_TRACE(col.Campo);
        // the size kept beside the list is the schema's (the number is searched as its text)
        const int doBanco = data::ExecScalar(*conn,
                                             "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN "
                                             "RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE "
                                             "R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C",
                                             {{"T", tabela.value(col.Campo)}, {"C", QString(col.Campo)}})
                                .toInt();
        EXPECT_EQ(col.Tamanho, doBanco == 0 ? 11 : doBanco);
        for (bool desc : {false, true}) {
            nfe::TFiltroListaNFe f;
            f.Empresa = 1;
            f.Inicio = inicio.toString("dd/MM/yyyy");
            f.Fim = fim.toString("dd/MM/yyyy");
            f.Coluna = coluna;
            f.Decrescente = desc;
            f.Texto = QString(col.Tamanho + 1, coluna == 0 ? u'1' : u'3');
            EXPECT_TRUE(Lista(f, col.Campo).second.isEmpty());
        }
    }
}

// Ascending walks start at the period's smallest value: values missing come first, numbers of
// several lengths share the typed digits, smaller values outside the period stay out, and a
// long period or one without a match still gives the plain sorted rows.
TEST_F(ConsultaListaNFe, AscendingWalksFromThePeriodsSmallestValueGiveThePlainSortedRows) {
    const QDate hoje = QDate::currentDate();
    struct Nota {
        QVariant numero, chave, protocolo;
        int dias;
    } notas[] = {
        {7, QVariant(), QVariant(), 3},
        {75, "3599", "0999", 20},
        {7500, "3598", QVariant(), 1},
        {75000, "35990", "0998", 9},
        {QVariant(), QVariant(), "0997", 2},
        {70, "3500", "0001", 400},
        {7, "3501", "0002", 150},
        {2147483647, "3597", "0996", 5},
    };
    int codigo = 200;
    for (const Nota& n : notas)
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, TOTAL, ID_CLIENTE, "
             "DATA_EMISSAO, DATA_SAIDA, CHAVE, PROTOCOLO, MOVIMENTO, FINALIDADE, CFOP, CNF) VALUES (:C, 1, "
             ":C, :N, '2', 1, 20, :D, :D, :K, :P, 'S', '0', 5102, '12345678')",
             {{"C", codigo++},
              {"N", n.numero},
              {"D", hoje.addDays(-n.dias)},
              {"K", n.chave},
              {"P", n.protocolo}});
    struct Caso {
        int coluna;
        const char* texto;
        const char* campoLista;
        const char* campo;
        const char* condicao;
    } casos[] = {
        {0, "", "NUMERO", "NFE.NUMERO", ""},
        {0, "7", "NUMERO", "NFE.NUMERO", "AND CAST(NFE.NUMERO AS VARCHAR(11)) STARTING WITH '7'"},
        {0, "21474836", "NUMERO", "NFE.NUMERO",
         "AND CAST(NFE.NUMERO AS VARCHAR(11)) STARTING WITH '21474836'"},
        {4, "", "CHAVE", "NFE.CHAVE", ""},
        {4, "359", "CHAVE", "NFE.CHAVE", "AND NFE.CHAVE STARTING WITH '359'"},
        {5, "", "PROTOCOLO", "NFE.PROTOCOLO", ""},
        {5, "099", "PROTOCOLO", "NFE.PROTOCOLO", "AND NFE.PROTOCOLO STARTING WITH '099'"},
    };
    for (int diasDoPeriodo : {30, 200})
        for (const Caso& c : casos) {
            inicio = hoje.addDays(-diasDoPeriodo);
            nfe::TFiltroListaNFe f;
            f.Empresa = 1;
            f.Inicio = inicio.toString("dd/MM/yyyy");
            f.Fim = fim.toString("dd/MM/yyyy");
            f.Coluna = c.coluna;
            f.Texto = c.texto;
            const auto lista = Lista(f, c.campoLista);
            const auto ref = Referencia(c.condicao, c.campo, false);
            ASSERT_FALSE(ref.second.isEmpty()) << c.campo << " " << c.texto;
            EXPECT_EQ(lista.first, ref.first) << c.campo << " " << c.texto << " " << diasDoPeriodo;
            QList<int> a = lista.second, b = ref.second;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << c.campo << " " << c.texto << " " << diasDoPeriodo;
        }
    // digits no note of the period starts with: nothing, though older notes have them
    nfe::TFiltroListaNFe f;
    f.Empresa = 1;
    f.Inicio = hoje.addDays(-30).toString("dd/MM/yyyy");
    f.Fim = fim.toString("dd/MM/yyyy");
    f.Texto = "70";
    EXPECT_TRUE(Lista(f, "NUMERO").second.isEmpty());
}

TEST_F(ConsultaListaNFe, TheBottomTotalSumsEveryRowOfTheList) {
    nfe::TFiltroListaNFe f;
    f.Empresa = 1;
    f.Inicio = inicio.toString("dd/MM/yyyy");
    f.Fim = fim.toString("dd/MM/yyyy");
    f.Coluna = 3;
    f.Texto = "JO";
    const auto c = nfe::MontaConsultaListaNFe(f);
    const double esperado = Sql("SELECT SUM(NFE.TOTAL) FROM NFE_MASTER NFE JOIN PESSOA PES ON PES.CODIGO = "
                                "NFE.ID_CLIENTE WHERE NFE.FKEMPRESA = 1 AND NFE.SITUACAO = '2' AND "
                                "NFE.DATA_EMISSAO BETWEEN :I AND :F AND PES.RAZAO STARTING WITH 'JO'",
                                {{"I", inicio}, {"F", fim}})
                                .toDouble();
    EXPECT_GT(esperado, 0);
    const auto saidas = nfe::TotaisListaNFe(*conn, *c);
    EXPECT_DOUBLE_EQ(saidas.Saidas, esperado);
    EXPECT_DOUBLE_EQ(saidas.Entradas, 0);
    // an entry (a customer's return) is summed apart, never with the sales
    Exec("UPDATE NFE_MASTER NFE SET MOVIMENTO = 'E' WHERE NFE.FKEMPRESA = 1 AND NFE.SITUACAO = '2' AND "
         "NFE.DATA_EMISSAO BETWEEN :I AND :F AND (SELECT RAZAO FROM PESSOA WHERE CODIGO = NFE.ID_CLIENTE) "
         "STARTING WITH 'JO' ROWS 1",
         {{"I", inicio}, {"F", fim}});
    const auto partes = nfe::TotaisListaNFe(*conn, *c);
    EXPECT_GT(partes.Entradas, 0);
    EXPECT_DOUBLE_EQ(partes.Saidas + partes.Entradas, esperado);
}

// By customer the notes of no registered person come first ascending (last descending): they are
// kept apart as people are registered, removed or recoded and as notes change customer, so the
// list keeps the plain sorted rows; names renamed, shared or missing sort as the plain query does.
TEST_F(ConsultaListaNFe, ByCustomerTheNotesOfNoRegisteredPersonFollowThePeopleAndTheNotes) {
    const auto confere = [this](const char* passo) {
        for (bool desc : {false, true}) {
            nfe::TFiltroListaNFe f;
            f.Empresa = 1;
            f.Inicio = inicio.toString("dd/MM/yyyy");
            f.Fim = fim.toString("dd/MM/yyyy");
            f.Coluna = 3;
            f.Decrescente = desc;
            const auto lista = Lista(f, "RAZAO");
            const auto ref = Referencia("", "PES.RAZAO", desc);
            EXPECT_EQ(lista.first, ref.first) << passo << (desc ? " DESC" : " ASC");
            QList<int> a = lista.second, b = ref.second;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << passo << (desc ? " DESC" : " ASC");
        }
        // every company, situation and day: the notes kept apart are exactly those of no person
        EXPECT_EQ(
            Sql("SELECT LIST(FK_NFE) FROM (SELECT FK_NFE FROM NFE_LISTA_SEM_CLIENTE ORDER BY 1)").toString(),
            Sql("SELECT LIST(CODIGO) FROM (SELECT CODIGO FROM NFE_MASTER N WHERE NOT EXISTS (SELECT 1 "
                "FROM PESSOA P WHERE P.CODIGO = N.ID_CLIENTE) ORDER BY 1)")
                .toString())
            << passo;
    };
    confere("fixture");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, UF) VALUES (99, 'ANA', '', 'S', 'SP')"); // a tie
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, UF) VALUES (30, NULL, '', 'S', 'SP')");
    Exec("UPDATE NFE_MASTER SET ID_CLIENTE = 30 WHERE CODIGO IN (9, 18)"); // no customer to a nameless one
    confere("registered");
    Exec("UPDATE PESSOA SET RAZAO = 'ZULMIRA' WHERE CODIGO = 21");
    Exec("DELETE FROM PESSOA WHERE CODIGO = 22");
    Exec("UPDATE PESSOA SET CODIGO = 40 WHERE CODIGO = 23");
    Exec("UPDATE NFE_MASTER SET ID_CLIENTE = 98 WHERE CODIGO = 1");
    Exec("UPDATE NFE_MASTER SET SITUACAO = '2', DATA_EMISSAO = CURRENT_DATE WHERE CODIGO = 35");
    Exec("DELETE FROM NFE_MASTER WHERE CODIGO = 27");
    confere("renamed, removed, recoded");
    EXPECT_GT(Sql("SELECT COUNT(*) FROM NFE_LISTA_SEM_CLIENTE").toInt(), 10);
}
