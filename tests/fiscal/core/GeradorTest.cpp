/*
 * Exercises TGerador, the XML writer, by calling wCampo and wGrupo and comparing ArquivoFormatoXML
 * and ListaDeAlertas with literal text. Single-field cases go through the Campo helpers, which use
 * a fresh writer per call, so neither text nor alerts carry over. The tests on group paths,
 * indentation and the TXT form keep one writer through a whole sequence, because open groups, the
 * indentation level and the records build up in it. Options are set before the writing calls they
 * have to affect. Two tests also save to a temporary folder and read the bytes back.
 */
#include "fiscal/core/xml/Gerador.h"
#include "XmlLint.h"
#include "platform/Exception.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {

// Copies of the text and the alerts, taken so that they outlive the writer, which is local to the
// helper.
struct Escrita {
    QString xml;
    QStringList alertas;
};

// One field written by a fresh writer with the default options, changed by `ajuste`.
template <typename Ajuste>
Escrita Campo(TpcnTipoCampo tipo, int min, int max, int ocorrencias, const QVariant& valor, Ajuste ajuste,
              const QString& atributo = QString()) {
    TGerador g;
    // Has to come before wCampo, so that the changed options apply to both the text and the alerts
    // of this one field.
    ajuste(g.Opcoes);
    // The tag goes in with blanks around it, yet the expectations show <x> and "/x(": calls
    // through this helper also check that tag names are trimmed.
    g.wCampo(tipo, QStringLiteral("X01"), QStringLiteral(" x "), min, max, ocorrencias, valor,
             QStringLiteral("Campo"), true, atributo);
    return {g.ArquivoFormatoXML, g.ListaDeAlertas};
}
// A QString as sixth argument fits both overloads equally well, and the non-template one wins, so
// the text lands in atributo. A bare char literal would pick the template instead and fail to
// compile when called as an adjustment.
Escrita Campo(TpcnTipoCampo tipo, int min, int max, int ocorrencias, const QVariant& valor,
              const QString& atributo = QString()) {
    return Campo(
        tipo, min, max, ocorrencias, valor, [](TGeradorOpcoes&) {}, atributo);
}

// Alert layout for a field outside a group: the path after "TAG:" is empty. The id, tag and
// description must stay in step with the ones Campo passes.
const QString kPrefixoAlerta = QStringLiteral("TAG: ID:X01/x(Campo) - ");

} // namespace

// Occurrences decide first whether an empty value is written: 0 leaves the element out, 1 writes
// it empty. The alert then depends on the minimum size and is raised only when that is above 0.
TEST(TGerador, EmptyFieldsByOccurrence) {
    auto opcional = Campo(tcStr, 1, 60, 0, QString());
    EXPECT_EQ(opcional.xml, "");
    EXPECT_TRUE(opcional.alertas.isEmpty());

    // Three blanks count as no value at all, so a mandatory field gets the empty element and the
    // alert.
    auto obrigatorio = Campo(tcStr, 1, 60, 1, QStringLiteral("   "));
    EXPECT_EQ(obrigatorio.xml, "<x/>");
    EXPECT_EQ(obrigatorio.alertas, QStringList{kPrefixoAlerta + "Nenhum valor informado."});

    // A minimum of 0 makes the empty value acceptable: the element stays, with its attribute, and
    // no alert follows.
    auto semMinimo = Campo(tcStr, 0, 60, 1, QString(), QStringLiteral("a=\"1\""));
    EXPECT_EQ(semMinimo.xml, "<x a=\"1\"/>");
    EXPECT_TRUE(semMinimo.alertas.isEmpty());

    auto longo = Campo(
        tcStr, 0, 60, 1, QString(), [](TGeradorOpcoes& o) { o.TagVaziaNoFormatoResumido = false; },
        QStringLiteral("a=\"1\""));
    EXPECT_EQ(longo.xml, "<x a=\"1\"></x>");

    // Indentation changes more than the line end here: the expected text is <x/> plus CR LF,
    // without the attribute that the unindented form above keeps.
    auto identado = Campo(
        tcStr, 0, 60, 1, QString(), [](TGeradorOpcoes& o) { o.IdentarXML = true; },
        QStringLiteral("a=\"1\""));
    EXPECT_EQ(identado.xml, "<x/>\r\n");

    // Occurrences of -1 switch the field off before the size checks: eleven characters break the 5
    // to 6 range, but neither text nor alert results.
    auto negativo = Campo(tcStr, 5, 6, -1, QStringLiteral("muito longo"));
    EXPECT_EQ(negativo.xml, "");
    EXPECT_TRUE(negativo.alertas.isEmpty());
}

TEST(TGerador, DecimalFields) {
    const QString casas = kPrefixoAlerta + "Numero máximo de casas decimais permitidas 2.";
    // Rows cover rounding, zero, separator and text input. Zero obeys the occurrence rule: 0.0
    // vanishes with 0 occurrences and gives 0.00 with 1. Text that is no number counts as zero,
    // without an alert.
    struct Caso {
        QVariant valor;
        int ocorrencias;
        // Shapes the output only: the "10,5" row is read with a comma as separator although this
        // is a dot, and comes out as 10.50.
        QChar decimal;
        // Drops the fraction only when it is zero as a whole: 15.0 becomes 15, while 15.5 keeps
        // its padding and becomes 15.50.
        bool suprimir;
        QString xml;
        QStringList alertas;
    } casos[] = {
        {3.456, 1, u'.', false, "<x>3.46</x>", {casas}},
        {2.675, 1, u'.', false, "<x>2.68</x>", {casas}}, // halves away from zero despite the binary value
        {-2.675, 1, u'.', false, "<x>-2.68</x>", {casas}},
        {0.0, 0, u'.', false, "", {}},
        {0.0, 1, u'.', false, "<x>0.00</x>", {}},
        {0.0, 1, u',', false, "<x>0,00</x>", {}},
        {1234.5, 1, u',', false, "<x>1234,50</x>", {}},
        {15.0, 1, u'.', true, "<x>15</x>", {}},
        {15.5, 1, u'.', true, "<x>15.50</x>", {}},
        {QStringLiteral("abc"), 1, u'.', false, "<x>0.00</x>", {}},
        {QStringLiteral("10,5"), 1, u'.', false, "<x>10.50</x>", {}},
    };
    for (const auto& c : casos) {
        auto r = Campo(tcDe2, 1, 15, c.ocorrencias, c.valor, [&](TGeradorOpcoes& o) {
            o.DecimalChar = c.decimal;
            o.SuprimirDecimais = c.suprimir;
        });
        EXPECT_EQ(r.xml, c.xml) << c.valor.toString().toStdString();
        EXPECT_EQ(r.alertas, c.alertas) << c.valor.toString().toStdString();
    }
    // The same 1.23456789 through the decimal types: the type sets the number of places, rounding
    // when there are too few (tcDe4 gives 1.2346) and padding with zeros when there are more
    // (tcDe10).
    struct Casas {
        TpcnTipoCampo tipo;
        QString texto;
    } porTipo[] = {{tcDe1, "1.2"},       {tcDe2, "1.23"},       {tcDe3, "1.235"},
                   {tcDe4, "1.2346"},    {tcDe5, "1.23457"},    {tcDe6, "1.234568"},
                   {tcDe7, "1.2345679"}, {tcDe8, "1.23456789"}, {tcDe10, "1.2345678900"}};
    for (const auto& c : porTipo) {
        auto r = Campo(c.tipo, 1, 15, 1, 1.23456789);
        EXPECT_EQ(r.xml, "<x>" + c.texto + "</x>") << c.texto.toStdString();
        // The || binds tighter than the ?:, so both types expect 0 alerts. Eight and ten places
        // hold the value without loss; the other seven types round digits away and raise one
        // alert.
        EXPECT_EQ(r.alertas.size(), c.tipo == tcDe8 || c.tipo == tcDe10 ? 0 : 1) << c.texto.toStdString();
    }
    // 0.25 is exact in binary, so this is a true half: rounding to even would give 0.2. 1.0005 has
    // no exact binary form and must still round up.
    EXPECT_EQ(Campo(tcDe1, 1, 15, 1, 0.25).xml, "<x>0.3</x>");
    EXPECT_EQ(Campo(tcDe3, 1, 15, 1, 1.0005).xml, "<x>1.001</x>");
}

TEST(TGerador, DecimalSizeCountsTheSeparatorApart) {
    // 13 digits plus 2 decimals make 15, which fits the maximum of 15 although the text is 16
    // characters long with its separator.
    auto cabe = Campo(tcDe2, 1, 15, 1, 1234567890123.45);
    EXPECT_EQ(cabe.xml, "<x>1234567890123.45</x>");
    EXPECT_TRUE(cabe.alertas.isEmpty());

    // 14 plus 2 make 16 digits, one too many. The value is still written in full: a size alert
    // never shortens the number here.
    auto excede = Campo(tcDe2, 1, 15, 1, 12345678901234.56);
    EXPECT_EQ(excede.xml, "<x>12345678901234.56</x>");
    EXPECT_EQ(excede.alertas,
              QStringList{kPrefixoAlerta + "Tamanho maior que o máximo permitido [12345678901234.56]."});
}

TEST(TGerador, IntegerAndTextFields) {
    EXPECT_EQ(Campo(tcInt, 3, 3, 1, 7).xml, "<x>007</x>");
    // Text that is no integer becomes 0, and that zero then follows the occurrence rule: written
    // with 1, left out with 0 as in the next line.
    EXPECT_EQ(Campo(tcInt, 1, 3, 1, QStringLiteral("abc")).xml, "<x>0</x>");
    EXPECT_EQ(Campo(tcInt, 1, 3, 0, QStringLiteral("abc")).xml, "");
    EXPECT_EQ(Campo(tcInt, 1, 3, 0, 0).xml, "");
    // The sign counts towards the minimum size: "-5" needs one zero to reach three characters, and
    // the zero goes after the sign.
    EXPECT_EQ(Campo(tcInt, 3, 3, 1, -5).xml, "<x>-05</x>");
    EXPECT_EQ(Campo(tcInt64, 1, 20, 1, Q_INT64_C(12345678901234)).xml, "<x>12345678901234</x>");
    EXPECT_EQ(Campo(tcNumStr, 4, 4, 1, QStringLiteral("12")).xml, "<x>0012</x>");
    EXPECT_EQ(Campo(tcStrOrig, 1, 9, 1, QStringLiteral(" a ")).xml, "<x>a</x>"); // the preparation trims
    // False is a value and not an empty field, so it is written even with 0 occurrences, unlike
    // the integer 0 above.
    EXPECT_EQ(Campo(tcBoolStr, 1, 5, 0, false).xml, "<x>false</x>");

    auto esp = Campo(tcEsp, 1, 5, 1, QStringLiteral("12A"));
    EXPECT_EQ(esp.xml, "<x>12A</x>");
    EXPECT_EQ(esp.alertas, QStringList{kPrefixoAlerta + "Conteúdo inválido."});
    // The content check of tcEsp does not wait for the occurrence rule: an optional empty value
    // raises the alert too.
    EXPECT_EQ(Campo(tcEsp, 0, 5, 0, QString()).alertas, QStringList{kPrefixoAlerta + "Conteúdo inválido."});

    // Text below the minimum is reported but left as it is; the zero filling seen for tcNumStr
    // does not apply to tcStr.
    auto curto = Campo(tcStr, 3, 5, 1, QStringLiteral("ab"));
    EXPECT_EQ(curto.alertas, QStringList{kPrefixoAlerta + "Tamanho menor que o mínimo permitido [ab]."});
    EXPECT_EQ(curto.xml, "<x>ab</x>");
}

TEST(TGerador, DateAndTimeFields) {
    // A leap day with one-digit minutes and seconds, so that a format without zero padding would
    // show.
    const QDateTime dt(QDate(2024, 2, 29), QTime(13, 5, 9));
    struct Caso {
        TpcnTipoCampo tipo;
        QString texto;
    } casos[] = {
        {tcDatHor, "2024-02-29T13:05:09"},
        {tcDatHorCFe, "20240229130509"},
        {tcDat, "2024-02-29"},
        {tcDatVcto, "29/02/2024"},
        {tcDatCFe, "20240229"},
        {tcHor, "13:05:09"},
        {tcHorCFe, "130509"},
        {tcDatBol, "29022024"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Campo(c.tipo, 0, 20, 1, dt).xml, "<x>" + c.texto + "</x>") << c.texto.toStdString();

    // Midnight of this day stands for "no date". Such a value is treated as empty: omitted with 0
    // occurrences, <x/> with 1. An invalid QDateTime, tested last, is omitted in the same way.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    for (auto tipo : {tcDat, tcDatHor, tcDatVcto, tcDatCFe, tcDatHorCFe, tcHor}) {
        EXPECT_EQ(Campo(tipo, 0, 20, 0, zero).xml, "");
        EXPECT_EQ(Campo(tipo, 0, 20, 1, zero).xml, "<x/>");
    }
    EXPECT_EQ(Campo(tcDat, 0, 20, 0, QDateTime()).xml, "");
}

TEST(TGerador, TextPreparation) {
    // Leaves the options untouched, so the next expectation shows the default escaping of &, < and
    // >.
    auto semAcento = [](TGeradorOpcoes&) {};
    EXPECT_EQ(Campo(tcStr, 1, 60, 1, QStringLiteral("A & B <c>"), semAcento).xml,
              "<x>A &amp; B &lt;c&gt;</x>");
    EXPECT_EQ(Campo(tcStr, 1, 60, 1, QStringLiteral("\"o'\"")).xml, "<x>&quot;o&#39;&quot;</x>");
    EXPECT_EQ(Campo(tcStr, 1, 60, 1, QStringLiteral("Ação Ñandú Øre")).xml, "<x>Acao Nandu Ore</x>");
    EXPECT_EQ(
        Campo(tcStr, 1, 60, 1, QStringLiteral("Ação"), [](TGeradorOpcoes& o) { o.RetirarAcentos = false; })
            .xml,
        "<x>Ação</x>");
    EXPECT_EQ(Campo(tcStr, 1, 60, 1, QStringLiteral("a   b\tc")).xml, "<x>a b c</x>");
    EXPECT_EQ(
        Campo(tcStr, 1, 60, 1, QStringLiteral("a   b"), [](TGeradorOpcoes& o) { o.RetirarEspacos = false; })
            .xml,
        "<x>a   b</x>");
    // The CR LF pair counts as one break and the lone CR as another, hence two bars and not three.
    // With the default option, below, breaks vanish and the lines join without a blank.
    EXPECT_EQ(
        Campo(tcStr, 1, 60, 1, QStringLiteral("l1\r\nl2\rl3"), [](TGeradorOpcoes& o) { o.QuebraLinha = "|"; })
            .xml,
        "<x>l1|l2|l3</x>");
    EXPECT_EQ(Campo(tcStr, 1, 60, 1, QStringLiteral("l1\r\nl2")).xml, "<x>l1l2</x>");

    TGerador g;
    // The false argument turns the preparation off. With it on, the angle brackets would come out
    // as &lt; and &gt;, so ready-made XML has to be passed this way.
    g.wCampo(tcStr, "X", "x", 0, 99, 1, QStringLiteral("<a>&amp;</a>"), "", false);
    EXPECT_EQ(g.ArquivoFormatoXML, "<x><a>&amp;</a></x>"); // already XML: written as given
}

TEST(TGerador, AlertLinesFollowTheGroupPath) {
    TGerador g;
    // Keeps the root group out of the alert path: the expected paths start at <infNFe> although
    // NFe is opened first.
    g.IgnorarTagNivel = QStringLiteral("|NFe xmlns|");
    g.wGrupo(QStringLiteral("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    g.wGrupo(QStringLiteral("infNFe"));
    g.wGrupo(QStringLiteral("ide"));
    g.wCampo(tcDatHor, "B09", "dhEmi", 19, 19, 1, QDateTime(), "D");
    g.wGrupo(QStringLiteral("/ide"));
    // Group attributes stay in the path, so an alert inside the item shows which det it belongs
    // to.
    g.wGrupo(QStringLiteral("det nItem=\"1\""));
    g.wGrupo(QStringLiteral("prod"));
    g.wCampo(tcStr, "I04", "xProd", 1, 3, 1, "abcd", "Descricao ");
    g.wGrupo(QStringLiteral("/prod"));
    g.wGrupo(QStringLiteral("/det"));
    g.wCampo(tcStr, "W01", "vNF", 1, 3, 1, QString(), "Total");
    // Has to be ASSERT: the indexed reads below would run past the end of a shorter list.
    ASSERT_EQ(g.ListaDeAlertas.size(), 3);
    EXPECT_EQ(g.ListaDeAlertas[0], "TAG:<infNFe><ide> ID:B09/dhEmi(D) - Nenhum valor informado.");
    EXPECT_EQ(g.ListaDeAlertas[1], "TAG:<infNFe><det nItem=\"1\"><prod> ID:I04/xProd(Descricao) - Tamanho "
                                   "maior que o máximo permitido [abcd].");
    EXPECT_EQ(g.ListaDeAlertas[2], "TAG:<infNFe> ID:W01/vNF(Total) - Nenhum valor informado.");

    g.Opcoes.FormatoAlerta = QStringLiteral("%MSG% em %TAG% (%ID%, %DESCRICAO%) sob %TAGNIVEL%");
    g.wAlerta("Z01", "z", " zz ", "Falha");
    // A blank message adds no alert, so the list grows from 3 to 4 and not to 5. The call before
    // it also shows that the description " zz " is trimmed.
    g.wAlerta("Z02", "z", "", "   ");
    EXPECT_EQ(g.ListaDeAlertas.size(), 4);
    EXPECT_EQ(g.ListaDeAlertas.last(), "Falha em z (Z01, zz) sob <infNFe>");
}

TEST(TGerador, PrefixAndIndentation) {
    TGerador g;
    g.Opcoes.IdentarXML = true;
    g.Opcoes.TamanhoIdentacao = 2;
    // The prefix goes on opening and closing tags alike, after the slash: "/b" is written as
    // </ns:b>.
    g.Prefixo = QStringLiteral("ns:");
    g.wGrupo(QStringLiteral("a"));
    g.wGrupo(QStringLiteral("b"));
    // Two groups are open and the step is 2, so the field is indented by 4 blanks; after "/b" the
    // next one is back at 2.
    g.wCampo(tcStr, "1", "c", 1, 5, 1, "v");
    g.wGrupo(QStringLiteral("/b"));
    g.wCampo(tcStr, "2", "d", 1, 5, 1, "w", "", true, "k=\"1\"");
    g.wGrupo(QStringLiteral("/a"));
    EXPECT_EQ(
        g.ArquivoFormatoXML,
        "<ns:a>\r\n  <ns:b>\r\n    <ns:c>v</ns:c>\r\n  </ns:b>\r\n  <ns:d k=\"1\">w</ns:d>\r\n</ns:a>\r\n");
    // Closing calls must match the opening ones: level and path return to their start only when
    // both groups are closed.
    EXPECT_EQ(g.Opcoes.NivelIdentacao, 0);
    EXPECT_TRUE(g.TagNivel.isEmpty());
}

TEST(TGerador, CnpjAndCpfShorthands) {
    // The count of digits, after punctuation is dropped, picks the element: 11 digits give CPF, 13
    // or 14 give CNPJ, and an empty mandatory value also goes to CNPJ. Check digits are verified
    // too: 111444777 requires 35, so 00 raises an alert.
    struct Caso {
        QString valor;
        bool obrigatorio;
        // Fills a short CNPJ with zeros on the left: 13 digits become 14 and pass. Without it the
        // 13 digits are written as they are, and two alerts follow, one for the field and one for
        // the combined pair.
        bool zeros;
        QString xml;
        QStringList alertas;
    } casos[] = {
        {"111.444.777-35", true, true, "<CPF>11144477735</CPF>", {}},
        {"11.222.333/0001-81", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
        {"0000000000191", true, true, "<CNPJ>00000000000191</CNPJ>", {}},
        {"0000000000191",
         true,
         false,
         "<CNPJ>0000000000191</CNPJ>",
         {"TAG: ID:C02/CNPJ(CNPJ) - Conteúdo inválido.",
          "TAG: ID:C02-C03/CNPJ-CPF(CNPJ/CPF) - Conteúdo inválido."}},
        {"111.444.777-00",
         true,
         true,
         "<CPF>11144477700</CPF>",
         {"TAG: ID:C03/CPF(CPF) - Conteúdo inválido."}},
        {"", false, true, "", {}},
        {"", true, true, "<CNPJ>00000000000000</CNPJ>", {"TAG: ID:C02/CNPJ(CNPJ) - Conteúdo inválido."}},
    };
    for (const auto& c : casos) {
        TGerador g;
        g.wCampoCNPJCPF("C02", "C03", c.valor, c.obrigatorio, c.zeros);
        EXPECT_EQ(g.ArquivoFormatoXML, c.xml) << c.valor.toStdString();
        EXPECT_EQ(g.ListaDeAlertas, c.alertas) << c.valor.toStdString();
    }

    TGerador g;
    // With 1600 as third argument both elements come out empty and nothing is checked, not even
    // the three-digit CPF. With 1058 below, the numbers are written and verified.
    g.wCampoCNPJ("E02", "11222333000181", 1600, true);
    g.wCampoCPF("E03", "111", 1600, false);
    EXPECT_EQ(g.ArquivoFormatoXML, "<CNPJ/><CPF/>");
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());

    TGerador br;
    br.wCampoCNPJ("E02", "11.222.333/0001-81", 1058, true);
    br.wCampoCPF("E03", "111.444.777-36", 1058, true);
    EXPECT_EQ(br.ArquivoFormatoXML, "<CNPJ>11222333000181</CNPJ><CPF>11144477736</CPF>");
    EXPECT_EQ(br.ListaDeAlertas, QStringList{"TAG: ID:E03/CPF(CPF) - Conteúdo inválido."});
}

TEST(TGerador, ValidateOnlyKeepsAlertsAndWritesNothing) {
    // One shared sequence, so that the alerts of the two writers can be compared entry by entry.
    auto escrever = [](TGerador& g) {
        g.wGrupo("ide");
        g.wCampo(tcStr, "B01", "x", 1, 2, 1, "abc");
        g.wCampo(tcStr, "B02", "y", 1, 2, 1, "");
        g.wGrupo("/ide");
    };
    TGerador normal, validar;
    validar.Opcoes.SomenteValidar = true;
    escrever(normal);
    escrever(validar);
    EXPECT_EQ(validar.ListaDeAlertas, normal.ListaDeAlertas);
    // Guards the comparison above, which two empty lists would also satisfy.
    EXPECT_EQ(validar.ListaDeAlertas.size(), 2);
    EXPECT_TRUE(validar.ArquivoFormatoXML.isEmpty());
    EXPECT_EQ(normal.ArquivoFormatoXML, "<ide><x>abc</x><y/></ide>");
}

TEST(TGerador, TxtFormFillsOneRecordPerGroupOccurrence) {
    TGerador g;
    // A layout line ties a group id in angle brackets to the record it produces; the names ending
    // in ¨ are slots filled from attributes or fields of the same name, regardless of case.
    g.LayoutArquivoTXT = QStringList{
        "<A01>   A|VERSAO¨|^ID^", "<B01>   B|CUF¨|CNF¨",     "<C02A>  C02A|CNPJ¨",
        "<H01>   H|NITEM¨",       "<I01>   I|CPROD¨|XPROD¨", "<X01>   X|MODFRETE¨",
    };
    // The second argument picks the layout line, and versao="4.00" fills the VERSAO slot.
    g.wGrupo("infNFe versao=\"4.00\" Id=\"NFe123\"", "A01");
    g.wGrupo("ide", "B01");
    g.wCampo(tcInt, "B02", "cUF", 2, 2, 1, 35);
    g.wGrupo("/ide");
    // The id matches <C02A> despite its lower-case letter, and the record takes the spelling given
    // here: C02a|11222333000181.
    g.wGrupo("emit", "C02a");
    g.wCampo(tcStr, "C02", "CNPJ", 14, 14, 1, "11222333000181");
    g.wGrupo("/emit");
    for (int item = 1; item <= 2; ++item) {
        g.wGrupo(QStringLiteral("det nItem=\"%1\"").arg(item), "H01");
        g.wGrupo("prod", "I01");
        g.wCampo(tcStr, "I02", "cProd", 1, 60, 1, QStringLiteral("P%1").arg(item));
        // The second item has no xProd: its slot stays empty but keeps its separator, giving
        // I|P2|. The first shows that TXT text keeps its accents and a plain &.
        g.wCampo(tcStr, "I04", "xProd", 1, 120, 0,
                 item == 1 ? QStringLiteral("Caf\u00e9 & p\u00e3o") : QString());
        g.wGrupo("/prod");
        g.wGrupo("/det");
    }
    // This group has no fields, and the expected text holds no X record for it.
    g.wGrupo("transp", "X01");
    g.wGrupo("/transp");
    g.wGrupo("/infNFe");
    // Called after the last group is closed and before the TXT text is read or saved.
    g.gtAjustarRegistros("NFe123");
    EXPECT_EQ(
        g.ArquivoFormatoTXT,
        "A|4.00|NFe123\r\nB|35|\r\nC02a|11222333000181\r\nH|1\r\nI|P1|Caf\u00e9 & p\u00e3o\r\nH|2\r\nI|P2|");
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());

    QTemporaryDir dir;
    const QString caminho = dir.filePath("nota.txt");
    EXPECT_TRUE(g.SalvarArquivo(caminho, fgTXT));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file differs from the text in memory: it is stored in Latin-1 (é is the single byte E9)
    // and ends with a CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("A|4.00|NFe123\r\nB|35|\r\nC02a|11222333000181\r\nH|1\r\nI|P1|Caf\xe9 "
                                      "& p\xe3o\r\nH|2\r\nI|P2|\r\n"));
}

TEST(TGerador, WrittenDocumentIsWellFormed) {
    TGerador g;
    g.Opcoes.IdentarXML = true;
    g.wTexto(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    g.wGrupo("consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"");
    g.wCampo(tcStr, "BP03", "tpAmb", 1, 1, 1, "2");
    // Mixes markup characters with a control character that XML 1.0 forbids, so the writer must
    // not pass it through. The blank after \x01 is needed: f is a hex digit and would otherwise
    // join the escape.
    g.wCampo(tcStr, "BP04", "xObs", 1, 60, 1, "M&M's <\"loja\"> \x01 fim");
    g.wCampo(tcStr, "BP05", "vazio", 0, 1, 1, "");
    g.wGrupo("/consReciNFe");
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(g.ArquivoFormatoXML.toUtf8()));

    QTemporaryDir dir;
    const QString caminho = dir.filePath("x.xml");
    g.SalvarArquivo(caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray gravado = f.readAll();
    EXPECT_TRUE(gravado.endsWith("</consReciNFe>\r\n"));
    // Checks the bytes on disk as well, since the encoding used for saving has to agree with the
    // declared UTF-8.
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(gravado));
    // The folder is not created on the way: a missing one raises an exception.
    EXPECT_THROW(g.SalvarArquivo(dir.filePath("nao/existe/x.xml")), qelt::Exception);
}
