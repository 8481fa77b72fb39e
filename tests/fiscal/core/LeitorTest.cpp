/*
 * Checks TLeitor, which reads XML by searching text for names. The calls depend on order: rExtrai
 * cuts a group out of Arquivo, or out of the group of the level above, and leaves it in Grupo,
 * from which rCampo and rAtributo then read. A group that is not found leaves Grupo empty. Absent
 * fields give empty or zero values, while malformed dates and types without a reading rule raise
 * qelt::Exception.
 */
#include "fiscal/core/xml/Leitor.h"
#include "platform/Exception.h"

#include <QBuffer>
#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {

// Three sibling groups of the same name that differ in Id and cStat, so a wrong item shows at
// once.
const QString kRetorno = QStringLiteral(
    "<retConsReciNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
    "<xMotivo>Lote processado</xMotivo>"
    "<protNFe versao=\"4.00\"><infProt Id=\"ID1\"><chNFe>1</chNFe><cStat>100</cStat></infProt></protNFe>"
    "<protNFe versao=\"4.00\"><infProt Id=\"ID2\"><chNFe>2</chNFe><cStat>110</cStat></infProt></protNFe>"
    "<protNFe versao=\"4.00\"><infProt Id=\"ID3\"><chNFe>3</chNFe><cStat>302</cStat></infProt></protNFe>"
    "</retConsReciNFe>");

// Wraps the text in <g> and extracts it, because fields are read from Grupo and not from Arquivo.
// An empty argument gives a group without fields, used for absent values.
TLeitor ComGrupo(const QString& grupo) {
    TLeitor l;
    l.Arquivo = "<g>" + grupo + "</g>";
    l.rExtrai(1, "g");
    return l;
}

} // namespace

TEST(TLeitor, ExtractsRepeatedGroupsByItem) {
    TLeitor l;
    l.Arquivo = kRetorno;
    EXPECT_TRUE(l.rExtrai(1, "retConsReciNFe").startsWith("<retConsReciNFe versao="));
    EXPECT_EQ(l.rCampo(tcInt, "tpAmb"), 2);
    // The last argument is the item, counted from 1, within the group extracted at level 1.
    const QString segundo = l.rExtrai(2, "protNFe", "", 2);
    EXPECT_EQ(segundo, "<protNFe versao=\"4.00\"><infProt "
                       "Id=\"ID2\"><chNFe>2</chNFe><cStat>110</cStat></infProt></protNFe>");
    EXPECT_EQ(l.Grupo, segundo);
    // Level 3 searches the level 2 group just extracted, so it finds ID2 although ID1 comes first
    // in the document.
    EXPECT_EQ(l.rExtrai(3, "infProt"), "<infProt Id=\"ID2\"><chNFe>2</chNFe><cStat>110</cStat></infProt>");
    EXPECT_EQ(l.rAtributo("Id"), "ID2");
    EXPECT_EQ(l.rCampo(tcInt, "cStat"), 110);

    EXPECT_EQ(l.rExtrai(2, "protNFe", "", 4), "");
    EXPECT_EQ(l.Grupo, "");
    // The miss above emptied Grupo but not the level 1 text, so level 2 can be searched again.
    EXPECT_EQ(l.rExtrai(2, "protNFe", "", 3).contains("ID3"), true);
    // Levels 11 and 0 lie outside the accepted range and raise, unlike a name that is not found.
    EXPECT_THROW(l.rExtrai(11, "x"), qelt::Exception);
    EXPECT_THROW(l.rExtrai(0, "x"), qelt::Exception);
}

// A list walked on from where its last item ended gives what a look-up from the start gives:
// in any order, after the text or another list moved the walk, with a nested list between.
TEST(TLeitor, ListWalkGoesOnFromTheLastItem) {
    TLeitor l;
    l.Arquivo = QStringLiteral(
        "<r><i><n>1</n><s>a</s><s>b</s></i><i><n>2</n></i><x>9</x><i><n>3</n><s>c</s></i></r>");
    l.rExtrai(1, "r");
    // Turns a missing item into -1; without that, rCampo would give 0 for it.
    const auto n = [&l](int item) {
        return l.rExtrai(2, "i", "", item).isEmpty() ? -1 : l.rCampo(tcInt, "n").toInt();
    };
    // Goes forward, past the end, back, on again and back to the start, so a remembered position
    // must never decide the result.
    for (int item : {1, 2, 3, 4, 2, 3, 1, 3})
        EXPECT_EQ(n(item), item == 4 ? -1 : item) << item;
    // a nested list between two items of the outer one
    EXPECT_EQ(n(1), 1);
    EXPECT_EQ(l.rExtrai(3, "s", "", 2), QStringLiteral("<s>b</s>"));
    EXPECT_EQ(n(2), 2);
    // The second item has no <s>: the search must stay inside it and not run on to the <s> of the
    // third.
    EXPECT_EQ(l.rExtrai(3, "s", "", 2), QString());
    EXPECT_EQ(n(3), 3);
    EXPECT_EQ(l.rExtrai(3, "s", "", 1), QStringLiteral("<s>c</s>"));
    // another list of the same level, then the first one again
    EXPECT_EQ(l.rExtrai(2, "x"), QStringLiteral("<x>9</x>"));
    EXPECT_EQ(n(2), 2);
    // the text changed under the walk: it starts again
    l.Arquivo = QStringLiteral("<r><i><n>7</n></i><i><n>8</n></i></r>");
    l.rExtrai(1, "r");
    EXPECT_EQ(n(2), 8);
    // The old text had a third item; -1 shows that nothing of it is left.
    EXPECT_EQ(n(3), -1);
}

TEST(TLeitor, PrefixedNamesAreNotFound) {
    TLeitor l;
    l.Arquivo = "<ns2:retConsSitNFe><ns2:cStat>100</ns2:cStat></ns2:retConsSitNFe>";
    EXPECT_EQ(l.rExtrai(1, "retConsSitNFe"), "");
    // Set by hand because the extraction found nothing; this way the field search has text to look
    // through.
    l.Grupo = l.Arquivo;
    EXPECT_EQ(l.rCampo(tcStr, "cStat"), "");
}

TEST(TLeitor, ReadsFieldsTolerantly) {
    auto l = ComGrupo(
        "<xMotivo>  Autorizado o uso &amp; mais &lt;b&gt; &#231; &#xE7; &ccedil; &apos; &x; & </xMotivo>"
        "<neg>-5</neg><grande>99999999999</grande><attr tipo=\"1\">valor</attr>"
        "<cdata><![CDATA[<a>&amp;</a>]]></cdata>");
    // Tag names match in any case, outer blanks go and known entities are decoded once. &apos;,
    // the unknown &x; and a lone & stay as they are.
    EXPECT_EQ(l.rCampo(tcStr, "xmotivo"), "Autorizado o uso & mais <b> ç ç ç &apos; &x; &");
    // tcEsp leaves entities undecoded: the 17 characters up to the blank plus the 5 of &amp; make
    // 22.
    EXPECT_EQ(l.rCampo(tcEsp, "xMotivo").toString().left(22), "Autorizado o uso &amp;");
    EXPECT_EQ(l.rCampo(tcInt, "ausente"), 0);
    EXPECT_EQ(l.rCampo(tcInt, "neg"), -5);
    // Too large for 32 bits, so the result is 0 and not a cut-off number; tcInt64 reads it.
    EXPECT_EQ(l.rCampo(tcInt, "grande"), 0);
    EXPECT_EQ(l.rCampo(tcInt64, "grande"), Q_INT64_C(99999999999));
    EXPECT_EQ(l.rCampo(tcStr, "ausente"), "");
    EXPECT_EQ(l.rCampo(tcStr, "attr"), "valor");
    // A field keeps its CDATA wrapper, whereas rAtributo, tested below, removes it.
    EXPECT_EQ(l.rCampo(tcStr, "cdata"), "<![CDATA[<a>&amp;</a>]]>");
}

// Letters whose upper case is longer ("ß" -> "SS", "ﬁ" -> "FI") must not shift later fields.
TEST(TLeitor, CaseFoldingKeepsPositions) {
    // Upper-casing this name adds two characters, one for each of the two letters, so positions
    // found in such a copy would miss cStat by two.
    auto l = ComGrupo("<xNome>Straße ﬁrma ǅ</xNome><cStat>100</cStat><xMotivo>Autorizado</xMotivo>");
    EXPECT_EQ(l.rCampo(tcStr, "xNome"), "Straße ﬁrma ǅ");
    EXPECT_EQ(l.rCampo(tcInt, "cstat"), 100);
    EXPECT_EQ(l.rCampo(tcStr, "XMOTIVO"), "Autorizado");
    EXPECT_EQ(l.rCampo(tcStr, "xMotivo", "cStat"), "");
}

TEST(TLeitor, DecimalsWithEitherSeparator) {
    // When both separators occur, the one further right is the decimal one and the other only
    // groups digits.
    for (const char* texto : {"2305.75", "2305,75", "2.305,75", "2,305.75"})
        EXPECT_DOUBLE_EQ(ComGrupo(QString("<v>%1</v>").arg(texto)).rCampo(tcDe2, "v").toDouble(), 2305.75)
            << texto;
    EXPECT_DOUBLE_EQ(ComGrupo("<v>abc</v>").rCampo(tcDe2, "v").toDouble(), 0);
    EXPECT_DOUBLE_EQ(ComGrupo("").rCampo(tcDe4, "v").toDouble(), 0);

    // Reads digits with an implied separator; the type gives the number of places: 230575 as tcDe2
    // is 2305.75, and 12345 as tcDe10 is 12345 / 10^10.
    auto implicito = [](const QString& texto, TpcnTipoCampo tipo) {
        auto l = ComGrupo("<v>" + texto + "</v>");
        l.FloatIsIntString = true;
        return l.rCampo(tipo, "v").toDouble();
    };
    EXPECT_DOUBLE_EQ(implicito("230575", tcDe2), 2305.75);
    EXPECT_DOUBLE_EQ(implicito("5", tcDe2), 0.05);
    EXPECT_DOUBLE_EQ(implicito("12345", tcDe10), 0.0000012345);
    // In this mode text that is not all digits raises, while the normal mode above reads it as 0.
    EXPECT_THROW(implicito("12a", tcDe2), qelt::Exception);
}

TEST(TLeitor, DatesAndTimes) {
    // Carries no offset or fraction: "-03:00" and ".123Z" are dropped without shifting the clock
    // time.
    const QDateTime esperado(QDate(2024, 3, 1), QTime(10, 20, 30));
    for (const char* texto : {"2024-03-01T10:20:30-03:00", "2024-03-01 10:20:30", "01/03/2024 10:20:30",
                              "01/03/202410:20:30", "2024-03-01T10:20:30.123Z"})
        EXPECT_EQ(ComGrupo(QString("<d>%1</d>").arg(texto)).rCampo(tcDatHor, "d").toDateTime(), esperado)
            << texto;
    EXPECT_EQ(ComGrupo("<d>2024-03-01T10:20</d>").rCampo(tcDatHor, "d").toDateTime(),
              QDateTime(QDate(2024, 3, 1), QTime(10, 20)));

    struct Caso {
        TpcnTipoCampo tipo;
        QString texto;
        QVariant valor;
    } casos[] = {
        {tcDat, "2024-02-29", QDate(2024, 2, 29)},
        {tcDatCFe, "20240229", QDate(2024, 2, 29)},
        {tcDatVcto, "29/02/2024", QDate(2024, 2, 29)},
        {tcDatBol, "29022024", QDate(2024, 2, 29)},
        {tcHor, "13:05:09", QTime(13, 5, 9)},
        {tcHorCFe, "130509", QTime(13, 5, 9)},
        {tcDatHorCFe, "20240229130509", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9))},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ComGrupo("<d>" + c.texto + "</d>").rCampo(c.tipo, "d"), c.valor) << c.texto.toStdString();
        // An absent date gives an empty value and no exception; only text that is present but
        // invalid raises, such as 29 February of 2023, not a leap year.
        EXPECT_EQ(ComGrupo("").rCampo(c.tipo, "d").toString(), "") << c.texto.toStdString();
    }
    EXPECT_THROW(ComGrupo("<d>2023-02-29</d>").rCampo(tcDat, "d"), qelt::Exception);
    EXPECT_THROW(ComGrupo("<d>20xx-02-01</d>").rCampo(tcDat, "d"), qelt::Exception);
}

TEST(TLeitor, TypesWithoutReadingRuleRaise) {
    auto l = ComGrupo("<nItem>12</nItem>");
    for (auto tipo : {tcNumStr, tcBoolStr, tcStrOrig, tcDe1}) {
        try {
            l.rCampo(tipo, "nItem");
            // Reached only when rCampo returns normally, so a type that starts to be readable
            // fails the test.
            ADD_FAILURE() << "no error for type " << tipo;
        } catch (const qelt::Exception& e) {
            // The message shows the tag in upper case, whatever spelling the caller used.
            EXPECT_EQ(e.Message(), "Tag <NITEM> com conteúdo inválido. 12");
        }
    }
}

TEST(TLeitor, StopTagLimitsTheSearch) {
    auto l = ComGrupo("<emit><CNPJ>11222333000181</CNPJ></emit><dest><CPF>11144477735</CPF></dest>");
    // The third argument ends the search where that tag begins: CNPJ comes after <emit> but before
    // <dest>, so only the second call finds it.
    EXPECT_EQ(l.rCampo(tcStr, "CNPJ", "emit"), "");
    EXPECT_EQ(l.rCampo(tcStr, "CNPJ", "dest"), "11222333000181");
    EXPECT_EQ(l.rCampo(tcStr, "CPF", "dest"), "");
    // CNPJ is preferred when both are present; inside dest only CPF exists and is returned
    // instead.
    EXPECT_EQ(l.rCampoCNPJCPF(), "11222333000181");
    l.rExtrai(2, "dest");
    EXPECT_EQ(l.rCampoCNPJCPF(), "11144477735");
}

TEST(TLeitor, Attributes) {
    auto l =
        ComGrupo("<infProt versao=\"3.10\"/><retConsSitNFe versao=\"4.00\" xmlns='urn:x'>"
                 "<a v=' com apostrofo '/><b nome=\"A &amp; B &#xE7;\"/><c x=\"<![CDATA[1<2]]>\"/><d e=\"\"/>"
                 "</retConsSitNFe>");
    // Without a tag the first match in the group wins, here 3.10; naming the tag moves the search
    // on to 4.00.
    EXPECT_EQ(l.rAtributo("versao"), "3.10");
    EXPECT_EQ(l.rAtributo("versao", "retConsSitNFe"), "4.00");
    EXPECT_EQ(l.rAtributo("versao=", "retConsSitNFe"), "4.00");
    EXPECT_EQ(l.rAtributo("xmlns"), "urn:x");
    EXPECT_EQ(l.rAtributo("v"), "com apostrofo");
    EXPECT_EQ(l.rAtributo("nome"), "A & B ç");
    EXPECT_EQ(l.rAtributo("x", "<c"), "1<2");
    EXPECT_EQ(l.rAtributo("e", "<d"), "");
    EXPECT_EQ(l.rAtributo("inexistente"), "");
    EXPECT_EQ(l.rAtributo("  "), "");
}

TEST(TLeitor, PosLastAndGroupStack) {
    // Positions count from 1 and 0 means not found. Overlapping matches count: "aa" in "aaa" is
    // last found at 2.
    EXPECT_EQ(TLeitor::PosLast("ab", "xabyabab"), 7);
    EXPECT_EQ(TLeitor::PosLast("aa", "aaa"), 2);
    EXPECT_EQ(TLeitor::PosLast("z", "abc"), 0);

    TLeitor l;
    l.Arquivo = "<a><b>1</b></a>";
    // With nothing stored, restoring falls back to the whole document.
    l.GroupRestore();
    EXPECT_EQ(l.Grupo, l.Arquivo);
    l.rExtrai(1, "a");
    l.GroupStore();
    l.rExtrai(2, "b");
    EXPECT_EQ(l.Grupo, "<b>1</b>");
    // False leaves the stored group on the stack, which is why it can be restored again below;
    // true takes it off.
    l.GroupRestore(false);
    EXPECT_EQ(l.Grupo, "<a><b>1</b></a>");
    l.Grupo.clear();
    l.GroupRestore(true);
    EXPECT_EQ(l.Grupo, "<a><b>1</b></a>");
    l.Grupo.clear();
    l.GroupRestore();
    EXPECT_EQ(l.Grupo, l.Arquivo); // the stack is empty again
}

TEST(TLeitor, LoadsFilesAsCrLfLines) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath("r.xml");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a>\n<b>Jo\xc3\xa3o</b>\n</a>");
    f.close();
    TLeitor l;
    EXPECT_TRUE(l.CarregarArquivo(caminho));
    // LF becomes CR LF and a final one is added when a file is loaded by name; the buffer version
    // below adds none.
    EXPECT_EQ(l.Arquivo, QString::fromUtf8("<a>\r\n<b>João</b>\r\n</a>\r\n"));
    l.rExtrai(1, "a");
    EXPECT_EQ(l.rCampo(tcStr, "b"), QString::fromUtf8("João"));

    // The byte E3 followed by "o" is not valid UTF-8, so the text has to be read as Latin-1.
    QByteArray latin("<b>Jo\xe3o</b>");
    QBuffer buffer(&latin);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_TRUE(l.CarregarArquivo(buffer));
    EXPECT_EQ(l.Arquivo, QString::fromUtf8("<b>João</b>"));
    EXPECT_THROW(l.CarregarArquivo(dir.filePath("ausente.xml")), qelt::Exception);
}
