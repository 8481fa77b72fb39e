// The people list's search inside the text, read through the starts of the text,
// gives exactly the rows of the plain LIKE scan: random names, accents and case, wildcards
// typed, short and long texts, and the groups kept as people are changed and removed.
#include "core/servicos/ServicoFixture.h"
#include "platform/data/Query.h"
#include "registers/pessoas/ServicoPessoa.h"

#include <QRandomGenerator>
#include <algorithm>

using namespace qelt;

namespace {

class PesquisaPorParte : public ServicoFixture {
protected:
    // The keys and the sorted column's values of a search, plain or through the index.
    std::pair<QList<int>, QStringList> Busca(int idx, const QString& texto, int papel, int situacao,
                                             const QString& ordem, bool rapida) {
        const registers::TPesquisaPessoas p =
            rapida ? registers::MontaPesquisaPessoas(*conn, idx, texto, true, papel, situacao, ordem)
                   : registers::MontaPesquisaPessoas(idx, texto, true, papel, situacao, ordem);
        if (rapida)
            ++(p.Busca.Busca.isEmpty()   ? pelaColuna
               : !p.Busca.NaOrdem        ? poucas
               : p.Busca.Ordem.isEmpty() ? ordenadas
                                         : caminhadas);
        data::TQuery q(conn.get());
        q.SetSQL(registers::SqlPesquisaPessoas(registers::kSqlListaPessoas, p));
        registers::ParametrosPesquisaPessoas(q, p);
        q.Open();
        std::pair<QList<int>, QStringList> r;
        for (; !q.Eof(); q.Next()) {
            r.first << q.FieldByName("CODIGO").AsInteger();
            r.second << q.FieldByName(registers::kColunasPessoas[idx]).AsString();
        }
        std::sort(r.first.begin(), r.first.end()); // equal values may come in any order
        return r;
    }
    void Pessoa(int codigo, const QString& razao, const QString& fantasia, const QString& endereco,
                const QString& cidade, const char* cli = "S", const char* ativo = "S") {
        Exec(QStringLiteral(
                 "INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, FANTASIA, CNPJ, IE, ENDERECO, NUMERO, "
                 "BAIRRO, MUNICIPIO, UF, ATIVO, CLI, FORN, FUN, ADM, PARC) VALUES (%1, 1, '%2', '%3', "
                 "'', '', '%4', '1', 'B', '%5', 'PA', '%6', '%7', 'N', 'S', 'N', 'N')")
                 .arg(codigo)
                 .arg(QString(razao).replace('\'', "''"), QString(fantasia).replace('\'', "''"),
                      QString(endereco).replace('\'', "''"), QString(cidade).replace('\'', "''"),
                      QLatin1String(ativo), QLatin1String(cli)));
    }
    int poucas = 0, ordenadas = 0, caminhadas = 0, pelaColuna = 0;
};

const char* const kPartes[] = {"ana",     "ANA",  "Ângela", "JOÃO",  "joão", "SOUZA", "Souza", "silva",
                               "D'ÁVILA", "100%", "A_B",    "é",     "ÇÃO",  "MARIA", "maria", "da",
                               "RUA",     "Rua",  "BELÉM",  "BELEM", "X",    "Zé",    "COSTA", "0999"};

QString Nome(QRandomGenerator& g, int palavras) {
    QStringList l;
    for (int i = 0; i < palavras; ++i)
        l << QString::fromUtf8(kPartes[g.bounded(int(std::size(kPartes)))]);
    return l.join(g.bounded(6) == 0 ? QStringLiteral("  ") : QStringLiteral(" "));
}

} // namespace

TEST_F(PesquisaPorParte, ReturnsThePlainScansRowsOnRandomNames) {
    QRandomGenerator g(108);
    QStringList valores;
    for (int i = 1; i <= 1100; ++i) {
        // common texts: "SOUSA AAA" walked in the list's order; "SOUSA ZZZ" sorted, the first
        // rows of its group being the other's
        static const QString comuns[] = {QStringLiteral("SOUSA AAA "), QStringLiteral("SOUSA ZZZ "), {}, {}};
        const QString razao = comuns[i % 4] + Nome(g, 1 + g.bounded(5));
        const QString fantasia = Nome(g, 1 + g.bounded(3));
        const QString endereco = Nome(g, 2), cidade = Nome(g, 1);
        Pessoa(i, razao, fantasia, endereco, cidade, i % 3 ? "S" : "N", i % 4 ? "S" : "N");
        valores << razao << fantasia;
    }
    QStringList textos = {"a", "SOUZA", "souza", "SOUZA 0999", "JOAO",   "JOÃO",  "joão",
                          "%", "_",     "0%",    "A_B",        "D'Á",    " ANA ", "ÇÃO MARIA",
                          "Q", "é Zé",  "SOU",   "OUZA",       "SOUZA S"};
    for (int i = 0; i < 40; ++i) { // pieces of stored texts, some longer than an index piece
        const QString v = valores[g.bounded(valores.size())];
        const int ini = g.bounded(v.size());
        QString t = v.mid(ini, 1 + g.bounded(30));
        if (i % 4 == 1) t = t.toLower();
        if (i % 4 == 2) t = t.toUpper();
        textos << t;
    }
    for (int idx : {1, 2, 5, 6})
        for (const QString& t : textos) {
            const int papel = g.bounded(6), situacao = g.bounded(3);
            const QString ordem = g.bounded(2) ? " DESC" : " ASC";
            EXPECT_EQ(Busca(idx, t, papel, situacao, ordem, true),
                      Busca(idx, t, papel, situacao, ordem, false))
                << idx << " [" << t.toStdString() << "] " << papel << situacao << ordem.toStdString();
        }
    for (const char* t : {"OUSA", "SOUSA AAA", "SOUSA ZZZ"}) // the common texts both ways
        for (const char* ordem : {" ASC", " DESC"})
            EXPECT_EQ(Busca(1, t, 5, 2, ordem, true), Busca(1, t, 5, 2, ordem, false)) << t << ordem;
    // every way was taken: the few rows, a common text walked or sorted in the list's order,
    // or the column walked
    EXPECT_GT(poucas, 0);
    EXPECT_GT(ordenadas, 0);
    EXPECT_GT(caminhadas, 0);
    EXPECT_GT(pelaColuna, 0);
}

// A text longer than any name finds no one in either way, inside the text or by its start.
TEST_F(PesquisaPorParte, AnOverLongTextFindsNothing) {
    Pessoa(1, "SOUZA LTDA", "SOUZA", "RUA A", "BELEM", "S", "S");
    const QString longo = "SOUZA" + QString(400, QLatin1Char('Z'));
    for (int idx : {1, 2, 5, 6})
        for (const bool rapida : {true, false}) {
            EXPECT_TRUE(Busca(idx, longo, 5, 2, " ASC", rapida).first.isEmpty()) << idx << rapida;
            const registers::TPesquisaPessoas p =
                registers::MontaPesquisaPessoas(idx, longo, false, 5, 2, " ASC");
            data::TQuery q(conn.get());
            q.SetSQL(registers::SqlPesquisaPessoas(registers::kSqlListaPessoas, p));
            registers::ParametrosPesquisaPessoas(q, p);
            q.Open();
            EXPECT_TRUE(q.Eof()) << idx;
        }
}

TEST_F(PesquisaPorParte, PiecesFollowChangesRemovalsAndARebuild) {
    Pessoa(10, "MARIA DA SILVA", "LOJA DA MARIA", "RUA DAS FLORES", "BELÉM");
    Pessoa(11, "JOSÉ SOUZA", "SOUZA E FILHOS", "AV BRASIL", "SANTARÉM");
    const auto codigos = [this](int idx, const QString& t) {
        return Busca(idx, t, 5, 2, " ASC", true).first;
    };
    EXPECT_EQ(codigos(1, "SILVA"), QList<int>{10});
    Exec("UPDATE PESSOA SET RAZAO = 'MARIA PEREIRA', MUNICIPIO = 'MARABÁ' WHERE CODIGO = 10");
    EXPECT_TRUE(codigos(1, "SILVA").isEmpty());
    EXPECT_EQ(codigos(1, "PEREIRA"), QList<int>{10});
    EXPECT_EQ(codigos(6, "ABÁ"), QList<int>{10});
    EXPECT_EQ(codigos(2, "LOJA"), QList<int>{10}); // an unchanged column keeps its pieces
    Exec("UPDATE PESSOA SET CODIGO = 12 WHERE CODIGO = 11");
    EXPECT_EQ(codigos(2, "FILHOS"), QList<int>{12});
    Exec("DELETE FROM PESSOA WHERE CODIGO = 12");
    EXPECT_TRUE(codigos(2, "FILHOS").isEmpty());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA_TRIGRAMA WHERE CHAVE IN (11, 12)").toInt(), 0);
    // people stored before the groups' table: the rebuild gives them their groups
    Exec("DELETE FROM PESSOA_TRIGRAMA");
    EXPECT_TRUE(codigos(1, "PEREIRA").isEmpty());
    Exec("EXECUTE PROCEDURE PESSOA_TRIGRAMA_REFAZ");
    EXPECT_EQ(codigos(1, "PEREIRA"), QList<int>{10});
    EXPECT_EQ(codigos(5, "FLORES"), QList<int>{10});
}
