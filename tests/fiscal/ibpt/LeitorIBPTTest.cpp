/*
 * Runs the IBPT tax table reader over fixture files on disk and over small tables built in memory.
 * Each case opens a table through AbrirTabela or AbrirConteudo, then looks at the return value,
 * the items kept and the messages given. Faults come at two levels: a bad field costs only its own
 * line, reported through OnErro while the rest loads, whereas a contradiction in validity, key or
 * version makes the call return false with the reason in Erro and nothing loaded.
 */
#include "fiscal/ibpt/LeitorIBPT.h"
#include "support/Paths.h"

#include <QFile>
#include <gtest/gtest.h>

using qelt::fiscal::TLeitorIBPT;

namespace {
// The path starts at the source directory, so the tests find the fixtures whatever directory they
// run from.
QString fixtureIbpt(const QString& nome) {
    return qelt::test::SourceDir() + "/tests/fiscal/ibpt/fixtures/" + nome;
}
} // namespace

TEST(LeitorIBPT, LeCabecalhoItensELinhasComErro) {
    TLeitorIBPT l;
    QStringList erros;
    // Set before the table is opened, since the faults are reported during the reading. The first
    // eight characters of the raw line are its code, which ties each message to the line it came
    // from.
    l.OnErro = [&](const QString& linha, const QString& erro) { erros << linha.left(8) + "|" + erro; };
    ASSERT_TRUE(l.AbrirTabela(fixtureIbpt("PA.csv")));
    EXPECT_EQ(l.Versao, "26.2.A");
    EXPECT_EQ(l.Chave, "A1B2C3");
    EXPECT_EQ(l.Fonte, "IBPT/empresometro.com.br");
    EXPECT_EQ(l.VigenciaInicio, QDate(2026, 11, 20));
    EXPECT_EQ(l.VigenciaFim, QDate(2027, 1, 31));
    // 9 lines less the header and the three faulty ones.
    ASSERT_EQ(l.Itens.size(), 5);
    EXPECT_EQ(l.Itens[0].Codigo, "01012100");
    // The semicolon is also the column separator, so this description only comes out whole if the
    // quoted field is read as one.
    EXPECT_EQ(l.Itens[0].Descricao, "Cavalos reprodutores; de raça pura");
    EXPECT_DOUBLE_EQ(l.Itens[0].NacionalFederal, 4.2);
    EXPECT_DOUBLE_EQ(l.Itens[0].Estadual, 18);
    EXPECT_EQ(l.Itens[1].Descricao, "Águas minerais e águas gaseificadas, adicionadas de açúcar");
    EXPECT_EQ(l.Itens[2].Ex, "01");
    // The code is text: as a number "0101" would lose its leading zero.
    EXPECT_EQ(l.Itens[4].Codigo, "0101");
    EXPECT_EQ(l.Itens[4].Tipo, 2);
    EXPECT_DOUBLE_EQ(l.Itens[4].Municipal, 2);
    EXPECT_EQ(erros,
              (QStringList{"19053100|Linha 7: Tipo inválido: \"x\"",
                           "84713012|Linha 8: Valor inválido em nacionalfederal: \"abc\"",
                           "85171231|Linha 9: Quantidade de colunas inválida: esperadas 13, encontradas 6"}));
}

// A file that is no table, a missing file and empty content all end in a plain false, with no item
// left behind.
TEST(LeitorIBPT, RecusaArquivoQueNaoEhTabela) {
    TLeitorIBPT l;
    EXPECT_FALSE(l.AbrirTabela(fixtureIbpt("invalido.csv")));
    EXPECT_FALSE(l.AbrirTabela(fixtureIbpt("nao-existe.csv")));
    EXPECT_FALSE(l.AbrirConteudo(QByteArray()));
    EXPECT_TRUE(l.Itens.isEmpty());
}

TEST(LeitorIBPT, AspasDuplasEAspasAbertas) {
    TLeitorIBPT l;
    QStringList erros;
    l.OnErro = [&](const QString&, const QString& erro) { erros << erro; };
    const QByteArray h = "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
                         "vigenciainicio;vigenciafim;chave;versao;fonte\n";
    ASSERT_TRUE(l.AbrirConteudo(h + "11111111;;0;\"Diz \"\"x\"\"; y\";1.5;0;0;0;01/01/2026;31/01/2026;K;1;F\n"
                                    "22222222;;0;\"aberta;1;0;0;0;01/01/2026;31/01/2026;K;1;F\n"
                                    "33333333;;0;Data;1;0;0;0;32/01/2026;31/01/2026;K;1;F\n"));
    ASSERT_EQ(l.Itens.size(), 1);
    EXPECT_EQ(l.Itens[0].Descricao, "Diz \"x\"; y");
    EXPECT_EQ(erros, (QStringList{"Linha 3: Aspas não fechadas na linha",
                                  "Linha 4: Data inválida em vigenciainicio: \"32/01/2026\""}));
}

// Both the limit and the wording are checked. 100 is still accepted and 100.01 is not, while "-2"
// is reported as an invalid value rather than as a rate out of range.
TEST(LeitorIBPT, AliquotaForaDeZeroACemRecusaALinha) {
    TLeitorIBPT l;
    QStringList erros;
    l.OnErro = [&](const QString&, const QString& erro) { erros << erro; };
    const QByteArray h = "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
                         "vigenciainicio;vigenciafim;chave;versao;fonte\n";
    ASSERT_TRUE(l.AbrirConteudo(h + "11111111;;0;A;100;0;0;0;01/01/2026;31/01/2026;K;1;F\n"
                                    "22222222;;0;B;99999999;0;0;0;01/01/2026;31/01/2026;K;1;F\n"
                                    "33333333;;0;C;1;0;100.01;0;01/01/2026;31/01/2026;K;1;F\n"
                                    "44444444;;0;D;1;-2;0;0;01/01/2026;31/01/2026;K;1;F\n"));
    ASSERT_EQ(l.Itens.size(), 1);
    EXPECT_EQ(l.Itens[0].Codigo, "11111111");
    EXPECT_EQ(erros, (QStringList{"Linha 3: Alíquota fora de 0 a 100 em nacionalfederal: \"99999999\"",
                                  "Linha 4: Alíquota fora de 0 a 100 em estadual: \"100.01\"",
                                  "Linha 5: Valor inválido em importadosfederal: \"-2\""}));
}

// Validity, key and version belong to the file: a line that contradicts them refuses it all.
TEST(LeitorIBPT, VigenciaInvertidaOuOutraChaveOuVersaoRecusaOArquivo) {
    const QByteArray h = "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
                         "vigenciainicio;vigenciafim;chave;versao;fonte\n"
                         "11111111;;0;A;1;0;0;0;01/01/2026;31/01/2026;K;1;F\n";
    const struct {
        const char* linha;
        const char* erro;
    } casos[] = {
        {"22222222;;0;B;1;0;0;0;01/02/2026;31/01/2026;K;1;F",
         "Linha 3: a vigência termina (31/01/2026) antes de começar (01/02/2026)."},
        {"22222222;;0;B;1;0;0;0;01/01/2026;31/01/2026;OUTRA;1;F",
         "Linha 3: chave \"OUTRA\" e versão \"1\" diferentes das do arquivo (\"K\", \"1\")."},
        {"22222222;;0;B;1;0;0;0;01/01/2026;31/01/2026;K;2;F",
         "Linha 3: chave \"K\" e versão \"2\" diferentes das do arquivo (\"K\", \"1\")."},
    };
    for (const auto& c : casos) {
        TLeitorIBPT l;
        // A good line follows the contradicting one, so the empty list below shows that neither
        // the lines before it nor those after it are kept.
        EXPECT_FALSE(l.AbrirConteudo(h + c.linha + "\n33333333;;0;C;1;0;0;0;01/01/2026;31/01/2026;K;1;F\n"));
        EXPECT_EQ(l.Erro,
                  QStringLiteral("Tabela IBPT recusada, nada foi importado. ") + QString::fromUtf8(c.erro));
        EXPECT_TRUE(l.Itens.isEmpty());
        // The data of the file is emptied along with the items, though the first line had already
        // given version "1".
        EXPECT_TRUE(l.Versao.isEmpty());
    }
    // the first line's validity inverted: refused too
    TLeitorIBPT l;
    EXPECT_FALSE(l.AbrirConteudo(QByteArray(h).replace("01/01/2026;31/01/2026", "01/02/2026;31/01/2026")));
    EXPECT_TRUE(l.Erro.contains("Linha 2: a vigência termina"));
}

TEST(LeitorIBPT, CargaComVirgulaSemZerosAFinal) {
    EXPECT_EQ(TLeitorIBPT::FormataCarga(13.45), "13,45");
    EXPECT_EQ(TLeitorIBPT::FormataCarga(18.0), "18");
    EXPECT_EQ(TLeitorIBPT::FormataCarga(4.2), "4,2");
    EXPECT_EQ(TLeitorIBPT::FormataCarga(0), "0");
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this input
    // tells the two decodings apart.
    EXPECT_EQ(TLeitorIBPT::DecodificaWindows1252("\x80\xe7"), QString::fromUtf8("€ç"));
}
