// A CNAB 240 detail line is read only when every field fits the whole record its layout
// declares: one character lost or gained inside a published return is refused naming the line
// and the column, while the same file with its trailing blanks stripped reads as before. A
// title a file gives twice is taken once.
#include "collection/HarnessCNAB.h"
#include "support/Paths.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

struct TAmostra {
    const char* arquivo;
    TVizeTipoCobranca banco;
};
const TAmostra kAmostras[] = {
    {"laravel-boleto/cnab240/santander.ret", cobSantander},
    {"laravel-boleto/cnab240/cresol.ret", cobBancoCresol},
    {"brcobranca/arquivos/CNAB240SICREDI.CRT", cobSicred},
};

QByteArrayList LinhasAmostra(const char* arquivo) {
    QByteArrayList linhas =
        ReadFile(qelt::test::SharedFile(u"oracles/banks/files/"_qs + QString::fromLatin1(arquivo)))
            .split('\n');
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The titles read (nosso número, amount, due date, fee), or the refusal's text.
struct TLeitura {
    QString erro;
    QStringList titulos;
    QStringList naoLidas;
};
TLeitura LerAmostra(TVizeTipoCobranca banco, const QByteArrayList& linhas) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(banco);
    PreencherCedentePadrao(boleto);
    boleto.LeCedenteRetorno = true;
    QByteArray conteudo = linhas.join("\r\n") + "\r\n";
    QBuffer buffer(&conteudo);
    buffer.open(QIODevice::ReadOnly);
    TLeitura l;
    try {
        boleto.LerRetorno(&buffer);
    } catch (const EVizeBoleto& e) {
        l.erro = e.Message();
        return l;
    }
    for (int i = 0; i < boleto.ListadeBoletos().Count(); ++i) {
        const TVizeTitulo& t = *boleto.ListadeBoletos()[i];
        l.titulos << QStringLiteral("%1 %2 %3 %4")
                         .arg(t.NossoNumeroArmazenado())
                         .arg(t.ValorDocumento(), 0, 'f', 2)
                         .arg(t.Vencimento().toString(Qt::ISODate))
                         .arg(t.ValorDespesaCobranca, 0, 'f', 2);
    }
    l.naoLidas = boleto.LinhasNaoLidas;
    return l;
}

int PrimeiraLinhaT(const QByteArrayList& linhas) {
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() > 13 && linhas[i][7] == '3' && linhas[i][13] == 'T') return i;
    return -1;
}

TEST(FormaRetorno, OneCharacterLostOrGainedInsideADetailIsRefused) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    for (const TAmostra& a : kAmostras) {
        SCOPED_TRACE(a.arquivo);
        const QByteArrayList original = LinhasAmostra(a.arquivo);
        const TLeitura lida = LerAmostra(a.banco, original);
        ASSERT_TRUE(lida.erro.isEmpty()) << lida.erro.toStdString();
        ASSERT_FALSE(lida.titulos.isEmpty());

        // Trailing blanks stripped, as banks send them: the same titles.
        QByteArrayList semBrancos = original;
        for (QByteArray& l : semBrancos)
            l = l.trimmed();
        const TLeitura aparada = LerAmostra(a.banco, semBrancos);
        EXPECT_TRUE(aparada.erro.isEmpty()) << aparada.erro.toStdString();
        EXPECT_EQ(aparada.titulos, lida.titulos);

        const int t = PrimeiraLinhaT(original);
        ASSERT_GE(t, 0);
        const QString linha = QStringLiteral("linha %1:").arg(t + 1);
        for (const int coluna : {81, 101}) {
            SCOPED_TRACE(coluna);
            QByteArrayList menos = original, mais = original;
            menos[t].remove(coluna - 1, 1);
            mais[t].insert(coluna - 1, '0');
            for (const QByteArrayList& errada : {menos, mais}) {
                const TLeitura l = LerAmostra(a.banco, errada);
                EXPECT_TRUE(l.erro.contains(linha) && l.erro.contains(u"coluna")) << l.erro.toStdString();
            }
            // stripped of its trailing blanks too, the line that lost a character is still refused
            menos[t] = menos[t].trimmed();
            const TLeitura l = LerAmostra(a.banco, menos);
            EXPECT_TRUE(l.erro.contains(linha) && l.erro.contains(u"coluna")) << l.erro.toStdString();
        }
    }
}

// A field moved by one column into the blanks of its record.
TEST(FormaRetorno, AFieldShiftedIntoItsRecordsBlanksIsRefused) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    const struct {
        const char* arquivo;
        TVizeTipoCobranca banco;
        char segmento;
        int de, ate; // the field moved one column right, a digit left in its first column
        const char* coluna;
    } casos[] = {
        {"laravel-boleto/cnab240/cresol.ret", cobBancoCresol, 'T', 214, 223, "coluna 224: campo reservado"},
        {"laravel-boleto/cnab240/santander.ret", cobSantander, 'U', 211, 213, "coluna 214: campo reservado"},
        {"laravel-boleto/cnab240/santander.ret", cobSantander, 'T', 23, 32, "coluna 33: campo reservado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        QByteArrayList linhas = LinhasAmostra(c.arquivo);
        int i = 0;
        while (i < linhas.size() &&
               !(linhas[i].size() > 13 && linhas[i][7] == '3' && linhas[i][13] == c.segmento))
            ++i;
        ASSERT_LT(i, linhas.size());
        QByteArray& l = linhas[i];
        const QByteArray campo = l.mid(c.de - 1, c.ate - c.de + 1);
        l.replace(c.de - 1, campo.size() + 1, '0' + campo); // what is left fits the field's start
        ASSERT_EQ(l.size(), 240);
        const TLeitura lida = LerAmostra(c.banco, linhas);
        EXPECT_TRUE(lida.erro.contains(QStringLiteral("linha %1: coluna").arg(i + 1)) &&
                    lida.erro.contains(QLatin1String(c.coluna)))
            << lida.erro.toStdString();
    }
}

TEST(FormaRetorno, ATitleGivenTwiceIsReadOnceAndReported) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    QByteArrayList linhas = LinhasAmostra("laravel-boleto/cnab400/cresol.ret");
    const TLeitura uma = LerAmostra(cobBancoCresol, linhas);
    ASSERT_TRUE(uma.erro.isEmpty()) << uma.erro.toStdString();
    ASSERT_EQ(uma.titulos.size(), 3);
    linhas.insert(2, linhas[1]);
    for (int i = 0; i < linhas.size(); ++i)
        linhas[i].replace(394, 6, QByteArray::number(i + 1).rightJustified(6, '0'));
    const TLeitura duas = LerAmostra(cobBancoCresol, linhas);
    ASSERT_TRUE(duas.erro.isEmpty()) << duas.erro.toStdString();
    EXPECT_EQ(duas.titulos, uma.titulos);
    ASSERT_EQ(duas.naoLidas.size(), 1);
    EXPECT_TRUE(duas.naoLidas[0].contains(u"linha 3: título repetido da linha 2"))
        << duas.naoLidas[0].toStdString();

    // CNAB 240: the T segment and its U again, the lot's and the file's counts saying so
    QByteArrayList l240 = LinhasAmostra("laravel-boleto/cnab240/cresol.ret");
    const TLeitura uma240 = LerAmostra(cobBancoCresol, l240);
    ASSERT_TRUE(uma240.erro.isEmpty()) << uma240.erro.toStdString();
    l240.insert(4, l240[3]);
    l240.insert(4, l240[2]);
    const qsizetype lote = l240.size() - 2, arquivo = l240.size() - 1;
    ASSERT_EQ(l240[lote].mid(17, 6), "000006");
    l240[lote].replace(17, 6, "000008");
    ASSERT_EQ(l240[arquivo].mid(23, 6), "000008");
    l240[arquivo].replace(23, 6, "000010");
    const TLeitura duas240 = LerAmostra(cobBancoCresol, l240);
    ASSERT_TRUE(duas240.erro.isEmpty()) << duas240.erro.toStdString();
    EXPECT_EQ(duas240.titulos, uma240.titulos);
    EXPECT_EQ(
        duas240.naoLidas,
        QStringList{u"linha 5: título repetido da linha 3 (o mesmo registro outra vez): lido uma vez"_qs});
}

// The lot number (4-7) makes no copy of a lot a new one: each title is read once, the repeats reported.
TEST(FormaRetorno, ALotGivenTwiceIsReadOnceAndReported) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    QByteArrayList linhas = LinhasAmostra("laravel-boleto/cnab240/cresol.ret");
    const TLeitura uma = LerAmostra(cobBancoCresol, linhas);
    ASSERT_TRUE(uma.erro.isEmpty()) << uma.erro.toStdString();
    ASSERT_EQ(linhas.size(), 8); // header, lot header, T U T U, lot trailer, trailer
    for (int i = 1; i <= 6; ++i) {
        QByteArray copia = linhas[i];
        copia.replace(3, 4, "0002");
        linhas.insert(linhas.size() - 1, copia);
    }
    // the file's trailer: 2 lots (18-23), 14 records (24-29)
    ASSERT_EQ(linhas.last().mid(17, 12), "000001000008");
    linhas.last().replace(17, 12, "000002000014");
    const TLeitura duas = LerAmostra(cobBancoCresol, linhas);
    ASSERT_TRUE(duas.erro.isEmpty()) << duas.erro.toStdString();
    EXPECT_EQ(duas.titulos, uma.titulos);
    // the copy's T segments on lines 9 and 11 repeat those of lines 3 and 5
    EXPECT_EQ(
        duas.naoLidas,
        (QStringList{u"linha 9: título repetido da linha 3 (o mesmo registro outra vez): lido uma vez"_qs,
                     u"linha 11: título repetido da linha 5 (o mesmo registro outra vez): lido uma vez"_qs}));
}

// A tab or a byte Windows-1252 leaves undefined in a text field is read as a blank, reported; a
// NUL in a number is no digit and refuses the file naming the field.
TEST(FormaRetorno, ControlAndUndefinedBytesAreBlanksReportedOrRefused) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    QByteArrayList linhas = LinhasAmostra("laravel-boleto/cnab240/santander.ret");
    const TLeitura limpa = LerAmostra(cobSantander, linhas);
    ASSERT_TRUE(limpa.erro.isEmpty()) << limpa.erro.toStdString();
    ASSERT_EQ(linhas[2].mid(13, 1), "T");
    ASSERT_EQ(linhas[2].mid(149, 2), "  "); // the payer's name (144-183), blank in the sample
    QByteArrayList sujas = linhas;
    sujas[2][149] = '\t';
    sujas[2][150] = char(0x81);
    const TLeitura lida = LerAmostra(cobSantander, sujas);
    ASSERT_TRUE(lida.erro.isEmpty()) << lida.erro.toStdString();
    EXPECT_EQ(lida.titulos, limpa.titulos);
    EXPECT_EQ(lida.naoLidas,
              (QStringList{
                  u"linha 3: coluna 150: caractere de controle ou indefinido (U+0009) lido como branco"_qs,
                  u"linha 3: coluna 151: caractere de controle ou indefinido (U+0081) lido como branco"_qs}));

    QByteArrayList nula = linhas;
    nula[2][79] = '\0'; // inside the amount, 78-92
    const TLeitura recusada = LerAmostra(cobSantander, nula);
    EXPECT_TRUE(recusada.erro.contains(u"linha 3: coluna 80: campo titulo.valor (posições 78 a 92)"))
        << recusada.erro.toStdString();
}

} // namespace
} // namespace qelt::test::boleto
