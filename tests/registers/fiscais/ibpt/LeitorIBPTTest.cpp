/*
 * Checks the IBPT reader alone, without a database or screen. AbrirTabela takes a path and
 * AbrirConteudo takes bytes; both fill the header fields and Itens, and return false when there is
 * no table to read. A faulty line does not stop the reading: it is left out of Itens and handed
 * with its reason to OnErro, which must therefore be set before opening.
 */
#include "registers/fiscais/ibpt/LeitorIBPT.h"
#include "support/Paths.h"

#include <QFile>
#include <gtest/gtest.h>

using qelt::registers::TLeitorIBPT;

namespace {
QString fixtureIbpt(const QString& nome) {
    return qelt::test::SourceDir() + "/tests/registers/fiscais/ibpt/fixtures/" + nome;
}
} // namespace

TEST(LeitorIBPT, LeCabecalhoItensELinhasComErro) {
    TLeitorIBPT l;
    QStringList erros;
    // The first 8 characters are the code in these lines, enough to tell which line was refused
    // without repeating its whole text.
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
    // The semicolon belongs to the description although it is also the column separator.
    EXPECT_EQ(l.Itens[0].Descricao, "Cavalos reprodutores; de raça pura");
    EXPECT_DOUBLE_EQ(l.Itens[0].NacionalFederal, 4.2);
    EXPECT_DOUBLE_EQ(l.Itens[0].Estadual, 18);
    EXPECT_EQ(l.Itens[1].Descricao, "Águas minerais e águas gaseificadas, adicionadas de açúcar");
    // Ex and Codigo are text, so leading zeros survive: "01" here, and "0101" for the four-digit
    // code below.
    EXPECT_EQ(l.Itens[2].Ex, "01");
    EXPECT_EQ(l.Itens[4].Codigo, "0101");
    EXPECT_EQ(l.Itens[4].Tipo, 2);
    EXPECT_DOUBLE_EQ(l.Itens[4].Municipal, 2);
    EXPECT_EQ(erros, (QStringList{"19053100|Tipo inválido: \"x\"",
                                  "84713012|Valor inválido em nacionalfederal: \"abc\"",
                                  "85171231|Quantidade de colunas inválida: esperadas 13, encontradas 6"}));
}

TEST(LeitorIBPT, RecusaArquivoQueNaoEhTabela) {
    TLeitorIBPT l;
    EXPECT_FALSE(l.AbrirTabela(fixtureIbpt("invalido.csv")));
    // A missing file and empty content give false instead of an exception.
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
    // Three lines, one item. In the first, a doubled quote inside quotes reads as one quote. The
    // second never closes its quote and is refused alone: the third is still read as a line of its
    // own and fails for its date, day 32.
    ASSERT_TRUE(l.AbrirConteudo(h + "11111111;;0;\"Diz \"\"x\"\"; y\";1.5;0;0;0;01/01/2026;31/01/2026;K;1;F\n"
                                    "22222222;;0;\"aberta;1;0;0;0;01/01/2026;31/01/2026;K;1;F\n"
                                    "33333333;;0;Data;1;0;0;0;32/01/2026;31/01/2026;K;1;F\n"));
    ASSERT_EQ(l.Itens.size(), 1);
    EXPECT_EQ(l.Itens[0].Descricao, "Diz \"x\"; y");
    EXPECT_EQ(erros, (QStringList{"Aspas não fechadas na linha",
                                  "Data inválida em vigenciainicio: \"32/01/2026\""}));
}

// The text has a decimal comma and drops trailing zeros, and the comma too when nothing follows
// it: 4.2 gives "4,2" and 18.0 gives "18".
TEST(LeitorIBPT, CargaComVirgulaSemZerosAFinal) {
    EXPECT_EQ(TLeitorIBPT::FormataCarga(13.45), "13,45");
    EXPECT_EQ(TLeitorIBPT::FormataCarga(18.0), "18");
    EXPECT_EQ(TLeitorIBPT::FormataCarga(4.2), "4,2");
    EXPECT_EQ(TLeitorIBPT::FormataCarga(0), "0");
    // In Windows-1252 byte 0x80 is the euro sign, while Latin-1 has a control character there, so
    // a Latin-1 decoder would fail on this pair.
    EXPECT_EQ(TLeitorIBPT::DecodificaWindows1252("\x80\xe7"), QString::fromUtf8("€ç"));
}
