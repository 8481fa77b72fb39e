/*
 * Checks the INI form of a CF-e in both directions: LoadFromIni filling a TCFe from text or from a
 * file, and GerarCFeIni writing one out. The loading tests feed small INI texts and look at the
 * model, while the writing tests look for fragments, section order and line endings in the text.
 * The round trip passes a sale from PreencherVenda through the writer and back. Loading works on
 * top of what the model already holds, so a test either starts from a new TCFe or sets its
 * starting values on purpose. Tests about number forms swap the process-wide default locale while
 * they run.
 */
#include "CFeTeste.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/sat/VizeSATClass.h"
#include "fiscal/sat/cfe/CFeIniW.h"
#include "fiscal/sat/cfe/IniCFe.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cfe;
using namespace qelt::fiscal::cfe::teste;

namespace {

// Runs with a locale whose separators differ from the INI form, then restores it.
class LocaleAmericano {
public:
    // QLocale() copies the current default here, before the body replaces it; the destructor needs
    // that copy to put the old default back, also when an ASSERT leaves the test early.
    LocaleAmericano() : antes_(QLocale()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~LocaleAmericano() { QLocale::setDefault(antes_); }

private:
    QLocale antes_;
};

// The four bad sources go to the same model one after another, so a partial write by any of them
// would show in the check after the loop. An empty text, an XML text and a long run of letters are
// refused as invalid INI, while the path is refused as a file that was not found.
TEST(CFeIni, SourceErrorsLeaveTheModelUntouched) {
    TCFe cfe;
    cfe.Emit.xNome = QStringLiteral("MANTIDO");
    const struct {
        QString fonte;
        QString mensagem;
    } casos[] = {
        {QString(), QStringLiteral("String INI informada não é válida.")},
        {QStringLiteral("<CFe></CFe>"), QStringLiteral("String INI informada não é válida.")},
        {QString(255, u'a'), QStringLiteral("String INI informada não é válida.")},
        {QStringLiteral("/nao/existe/cfe.ini"),
         QStringLiteral("Arquivo: /nao/existe/cfe.ini não encontrado.")},
    };
    for (const auto& c : casos) {
        try {
            cfe.LoadFromIni(c.fonte);
            ADD_FAILURE() << "no exception for " << c.fonte.left(20).toStdString();
        } catch (const sat::EVizeSATErro& e) {
            // The text must match exactly, path included. An exception of another type is not
            // caught here and fails the test.
            EXPECT_EQ(e.Message(), c.mensagem);
        }
    }
    EXPECT_EQ(cfe.Emit.xNome, QStringLiteral("MANTIDO"));
}

TEST(CFeIni, OneLineTextIsIniAndHexEscapesStandForCharacters) {
    TCFe cfe;
    ASSERT_TRUE(cfe.LoadFromIni(QStringLiteral("[Emitente]xNome=x")));
    EXPECT_TRUE(cfe.Emit.xNome.isEmpty()); // one line: no section holds the key
    // The doubled backslashes leave the escapes as plain characters for the loader to decode.
    // \x0D\x0A becomes the line break that puts xNome inside its section, and \xC3 takes two hex
    // digits, so the O after it stays a letter and S\xC3O reads as SÃO.
    ASSERT_TRUE(cfe.LoadFromIni(QStringLiteral("[Emitente]\\x0D\\x0AxNome=PADARIA\\x20S\\xC3O JO\\xC3O")));
    EXPECT_EQ(cfe.Emit.xNome, QStringLiteral("PADARIA SÃO JOÃO"));
}

TEST(CFeIni, ItemListsEndAtAGapOrTheEndMark) {
    // In the first case Produto002 is missing, so Produto003 is not reached and one item remains.
    // In the second, FIM as the code of the first product ends the list at zero. In the third,
    // Codigo counts as the product code just as cProd does, and FIM in the third section leaves
    // two. In the last, a section without a code gives no item.
    const struct {
        const char* ini;
        int itens;
    } casos[] = {
        {"[Produto001]\ncProd=A\n[Produto003]\ncProd=C\n", 1},
        {"[Produto001]\ncProd=FIM\n[Produto002]\ncProd=B\n", 0},
        {"[Produto001]\nCodigo=A\n[Produto002]\ncProd=B\n[Produto003]\ncProd=FIM\n", 2},
        {"[Produto001]\nxProd=sem codigo\n", 0},
    };
    for (const auto& c : casos) {
        TCFe cfe;
        ASSERT_TRUE(cfe.LoadFromIni(QString::fromUtf8(c.ini)));
        EXPECT_EQ(cfe.Det.Count(), c.itens) << c.ini;
    }
}

// One text mixes alternative key names, repeated sections and Brazilian numbers, and the checks
// below follow each value to its field. The American locale would read the commas and points the
// other way round if the loader relied on the default.
TEST(CFeIni, LoadingAppliesAliasesDefaultsAndSections) {
    LocaleAmericano locale;
    TCFe cfe;
    // Set before loading so that a date without a time can be seen to leave it alone.
    cfe.ide.SethEmi(QTime(9, 0, 0));
    const QString ini = QStringLiteral(
        "; comentario\n"
        "[infCFe]\nversao=0,09\n"
        "[Identificacao]\nCodigo=123456\nnNF=77\ndEmi=15/01/2024\n"
        "[Emitente]\nUF=SP\nRazao=PADARIA\nNumero=12\ncRegTrib=3\n"
        "[Emitente]\nxNome=IGNORADA\n"
        "[Destinatario]\nCPF=12345678909\nNomeRazao=JOSE\n"
        "[Produto001]\ncProd=1\nQuantidade=1.234,5678\nValorUnitario=2,5\nCombustivel=1\nvTotTrib=1,10\n"
        "[OBSFISCODET001001]\nxCampoDet=c1\nxTextoDet=t1\n"
        "[OBSFISCODET001002]\nxCampoDet=c2\nxTextoDet=t2\n"
        "[ICMS001]\nCSOSN=102\n"
        "[PIS001]\nCST=49\n"
        "[PISST001]\nValorBase=10\nAliquotaPerc=0,0165\n"
        "[ISSQN001]\nvBC=10\n"
        "[Total]\nvPIS=1,11\nvTroco=5\nvCFe=30\n"
        "[DescAcrEntr]\nvDescSubtot=0,94\n"
        "[ISSQNtot]\nValorPISISS=2,22\nValorPISISSST=3,33\n"
        "[Pagto001]\ncMP=03\nvPag=20\ncAut=ABC\n"
        "[pag002]\ncMP=01\nvMP=10\n"
        "[ObsFisco001]\nCampo=xCampo1\nTexto=xTexto1\n");
    ASSERT_TRUE(cfe.LoadFromIni(ini));
    // The versao key of [infCFe] goes to the version of the input data, which later decides how
    // cAut and the observations are treated.
    EXPECT_EQ(double(cfe.infCFe.versaoDadosEnt), 0.09);
    // There is no cUF key in the text: 35 is derived from UF=SP in [Emitente].
    EXPECT_EQ(cfe.ide.cUF, 35);
    EXPECT_EQ(cfe.ide.cNF, 123456);
    EXPECT_EQ(cfe.ide.nCFe, 77);
    EXPECT_EQ(cfe.ide.dEmi(), QDate(2024, 1, 15));
    EXPECT_EQ(cfe.ide.hEmi(), QTime(9, 0, 0)); // dEmi alone keeps the time
    // Razao in the first [Emitente] gives the name; the second section of the same name does not
    // replace it.
    EXPECT_EQ(cfe.Emit.xNome, QStringLiteral("PADARIA"));
    EXPECT_EQ(cfe.Emit.EnderEmit.nro, QStringLiteral("12"));
    EXPECT_EQ(cfe.Emit.cRegTrib, RTRegimeNormal);
    EXPECT_EQ(cfe.Dest.CNPJCPF, QStringLiteral("12345678909"));
    ASSERT_EQ(cfe.Det.Count(), 1);
    const TDetCollectionItem& d = cfe.Det[0];
    EXPECT_EQ(d.nItem, 1);
    // The point groups thousands and the comma marks decimals, so 1.234,5678 is 1234.5678.
    EXPECT_EQ(d.Prod.qCom, 1234.5678);
    EXPECT_EQ(d.Prod.vUnCom, 2.5);
    EXPECT_TRUE(d.Prod.EhCombustivel);
    // vTotTrib stands in the product section but belongs to the item's taxes in the model.
    EXPECT_EQ(double(d.Imposto.vItem12741), 1.1);
    // The section suffix holds two numbers of three digits: in 001002 the item is 001 and the
    // observation is 002.
    EXPECT_EQ(d.Prod.obsFiscoDet.Count(), 2);
    EXPECT_EQ(d.Imposto.ICMS.CSOSN, csosn102);
    // The section gives a CSOSN and no CST, so the CST reads as cst00.
    EXPECT_EQ(d.Imposto.ICMS.CST, cst00);
    EXPECT_EQ(d.Imposto.PIS.CST, pis49);
    EXPECT_EQ(double(d.Imposto.PISST.vBc), 10.0);
    EXPECT_EQ(double(d.Imposto.PISST.pPis), 0.0165);
    EXPECT_EQ(d.Imposto.ISSQN.indIncFisc, iiSim); // absent: the default text "0" reads as iiSim
    // The three PIS totals have different values, 1,11, 2,22 and 3,33, so that a value landing in
    // a neighbouring field is noticed.
    EXPECT_EQ(double(cfe.Total.ICMSTot.vPIS), 1.11);
    EXPECT_EQ(double(cfe.Total.ISSQNtot.vPIS), 2.22);
    EXPECT_EQ(double(cfe.Total.ISSQNtot.vPISST), 3.33);
    EXPECT_EQ(double(cfe.Total.DescAcrEntr.vDescSubtot), 0.94);
    // vTroco was given in [Total], yet the change is held by the payment list.
    EXPECT_EQ(double(cfe.Pagto.vTroco), 5.0);
    // [Pagto001] and [pag002] are two names for the same kind of section and continue one
    // numbering.
    ASSERT_EQ(cfe.Pagto.Count(), 2);
    EXPECT_EQ(cfe.Pagto[0].cMP, mpCartaodeCredito);
    EXPECT_EQ(cfe.Pagto[0].cAut, QStringLiteral("ABC")); // data version 0.09
    EXPECT_EQ(double(cfe.Pagto[1].vMP), 10.0);
    ASSERT_EQ(cfe.obsFisco.Count(), 1); // from 0.08 at the root
    EXPECT_EQ(cfe.InfAdic.obsFisco.Count(), 0);

    // Loading again appends.
    ASSERT_TRUE(cfe.LoadFromIni(ini));
    EXPECT_EQ(cfe.Det.Count(), 2);
    EXPECT_EQ(cfe.Pagto.Count(), 4);
    // The item number comes from the section suffix and not from the position in the list, so the
    // second copy is number 1 again.
    EXPECT_EQ(cfe.Det[1].nItem, 1);
}

TEST(CFeIni, DateAndTimeForms) {
    // With dhEmi a date alone means midnight, and hEmi is not consulted: the third case expects
    // 00:00, not 10:00. With Emissao the time does come from hEmi. 31/02/2024 is no real date, so
    // the last case keeps both starting values.
    const struct {
        const char* ini;
        QDate data;
        QTime hora;
    } casos[] = {
        {"[Identificacao]\ndhEmi=15/01/2024 14:30:52\n", QDate(2024, 1, 15), QTime(14, 30, 52)},
        {"[Identificacao]\ndhEmi=2024-01-15T14:30:52\n", QDate(2024, 1, 15), QTime(14, 30, 52)},
        {"[Identificacao]\ndhEmi=2024-01-15\nhEmi=10:00:00\n", QDate(2024, 1, 15), QTime(0, 0)},
        {"[Identificacao]\nEmissao=2024-01-15\nhEmi=10:20:30\n", QDate(2024, 1, 15), QTime(10, 20, 30)},
        {"[Identificacao]\ndhEmi=31/02/2024 10:00:00\n", QDate(2023, 5, 1), QTime(8, 0)},
    };
    for (const auto& c : casos) {
        TCFe cfe;
        // A starting date and time that no valid case expects, so a value that was not set cannot
        // pass for one that was read.
        cfe.ide.SetdEmi(QDate(2023, 5, 1));
        cfe.ide.SethEmi(QTime(8, 0));
        ASSERT_TRUE(cfe.LoadFromIni(QString::fromUtf8(c.ini)));
        EXPECT_EQ(cfe.ide.dEmi(), c.data) << c.ini;
        EXPECT_EQ(cfe.ide.hEmi(), c.hora) << c.ini;
    }
}

TEST(CFeIni, StateCodeComesFromTheLettersOrTheCurrentCode) {
    // Letters are looked up when no cUF is given: SP gives 35 and the unknown ZZ gives 0, even
    // over a current 35. Without letters the current code is checked instead: 33 stays, 91 becomes
    // 53 and the unknown 77 becomes 0. A cUF key wins over the letters, so 41 stays with UF=SP.
    const struct {
        int atual;
        const char* ini;
        int esperado;
    } casos[] = {{0, "[Emitente]\nUF=SP\n", 35},    {35, "[Emitente]\nUF=ZZ\n", 0},
                 {33, "[Emitente]\nxNome=A\n", 33}, {91, "[Emitente]\nxNome=A\n", 53},
                 {77, "[Emitente]\nxNome=A\n", 0},  {0, "[Identificacao]\ncUF=41\n[Emitente]\nUF=SP\n", 41}};
    for (const auto& c : casos) {
        TCFe cfe;
        cfe.ide.cUF = c.atual;
        ASSERT_TRUE(cfe.LoadFromIni(QString::fromUtf8(c.ini)));
        EXPECT_EQ(cfe.ide.cUF, c.esperado) << c.ini;
    }
}

TEST(CFeIni, WriterFormsAreBrazilianWhateverTheLocale) {
    LocaleAmericano locale;
    // ValorIni rounds to four decimals and drops zeros at the end, so whole numbers have no comma.
    EXPECT_EQ(ValorIni(1.23456), QStringLiteral("1,2346"));
    EXPECT_EQ(ValorIni(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(ValorIni(10), QStringLiteral("10"));
    EXPECT_EQ(ValorIni(0), QStringLiteral("0"));
    EXPECT_EQ(FloatIni(5.899), QStringLiteral("5,899"));
    EXPECT_EQ(DataHoraIni(QDateTime(QDate(2024, 1, 15), QTime(14, 30, 52))),
              QStringLiteral("15/01/2024 14:30:52"));

    TCFe cfe;
    TDetCollectionItem* item = cfe.Det.New();
    item->Prod.qCom = 1.23456;
    const QString ini = GerarCFeIni(cfe);
    // The line breaks on both sides pin the whole line, so extra digits or a longer key name would
    // not match.
    EXPECT_TRUE(ini.contains(QLatin1String("\r\nqCom=1,2346\r\n")));
}

TEST(CFeIni, WrittenSectionsInOrderWithoutBlankLines) {
    TCFe vazio;
    const QString semItens = GerarCFeIni(vazio);
    // The digit ending several prefixes matters: "[ISSQN" alone would also match [ISSQNtot], which
    // is written even without items.
    for (const char* ausente :
         {"[Produto", "[OBSFISCODET", "[ICMS0", "[PIS0", "[PISST", "[COFINS0", "[COFINSST", "[ISSQN0"})
        EXPECT_FALSE(semItens.contains(QLatin1String(ausente))) << ausente;
    for (const char* presente : {"[Total]", "[DescAcrEntr]", "[ISSQNtot]", "[DadosAdicionais]", "[Entrega]"})
        EXPECT_TRUE(semItens.contains(QLatin1String(presente))) << presente;

    TCFe cfe;
    PreencherVenda(cfe);
    TobsFiscoDetCollectionItem* o1 = cfe.Det[0].Prod.obsFiscoDet.New();
    o1->xCampoDet = QStringLiteral("c1");
    TobsFiscoDetCollectionItem* o2 = cfe.Det[0].Prod.obsFiscoDet.New();
    o2->xCampoDet = QStringLiteral("c2");
    cfe.Total.ISSQNtot.vPIS = 1;
    cfe.Total.ISSQNtot.vPISST = 2;
    const QString ini = GerarCFeIni(cfe);
    EXPECT_EQ(GerarCFeIni(cfe), ini); // writing leaves the CF-e unchanged
    EXPECT_FALSE(ini.contains(QLatin1String("\r\n\r\n")));
    // Also catches a blank line at the very start and lines holding nothing but spaces, which the
    // plain search above would miss.
    EXPECT_FALSE(ini.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*\\r?\\n"))));
    EXPECT_TRUE(ini.endsWith(QLatin1String("\r\n")));
    EXPECT_TRUE(ini.contains(QLatin1String("[OBSFISCODET001001]\r\nxCampoDet=c1")));
    EXPECT_TRUE(ini.contains(QLatin1String("[OBSFISCODET001002]\r\nxCampoDet=c2")));
    // Observations are numbered within their item, and item 2 has none.
    EXPECT_FALSE(ini.contains(QLatin1String("[OBSFISCODET002")));
    // Zero values are written as 0 and not left out, and vPISST comes after vCOFINS.
    EXPECT_TRUE(
        ini.contains(QLatin1String("[ISSQNtot]\r\nvBC=0\r\nvISS=0\r\nvPIS=1\r\nvCOFINS=0\r\nvPISST=2\r\n")));
    EXPECT_TRUE(ini.contains(QLatin1String("[Identificacao]\r\ncUF=35\r\ncNF=482910\r\nmod=59\r\n")));
    EXPECT_TRUE(ini.contains(QLatin1String("dhEmi=15/01/2024 14:30:52\r\n")));
    // Sections are grouped by kind, not by item: both products come first, then the observations,
    // then the ICMS of both items, and so on.
    const QStringList ordem{"[infCFe]",          "[Identificacao]", "[Emitente]",   "[Destinatario]",
                            "[Entrega]",         "[Produto001]",    "[Produto002]", "[OBSFISCODET001001]",
                            "[ICMS001]",         "[ICMS002]",       "[PIS001]",     "[PISST001]",
                            "[COFINS001]",       "[COFINSST001]",   "[ISSQN001]",   "[Total]",
                            "[DescAcrEntr]",     "[ISSQNtot]",      "[pag001]",     "[pag002]",
                            "[DadosAdicionais]", "[ObsFisco001]"};
    // Starting at -1 lets the first section stand at position 0. A section that is not found also
    // gives -1, which is never greater than the last position, so absence fails the same check as
    // wrong order.
    qsizetype ultima = -1;
    for (const QString& secao : ordem) {
        const qsizetype p = ini.indexOf(secao);
        EXPECT_GT(p, ultima) << secao.toStdString();
        ultima = p;
    }
}

TEST(CFeIni, WriteAndLoadRoundTrip) {
    LocaleAmericano locale;
    TCFe original;
    PreencherVenda(original);
    // This data version is what lets cAut and the observations at the root go through the INI and
    // come back.
    original.infCFe.versaoDadosEnt = 0.09;
    original.Pagto[1].cAut = QStringLiteral("AUT123");
    original.Det[0].Imposto.ISSQN.cMunFG = 3550308;
    original.Det[1].Prod.cANP = 320102001;
    original.Det[0].Prod.obsFiscoDet.New()->xCampoDet = QStringLiteral("c1");
    // PreencherVenda puts one observation inside InfAdic; it is removed so that the root list is
    // the one under test.
    original.InfAdic.obsFisco.Clear();
    TobsFiscoCollectionItem* obs = original.obsFisco.New(); // data version 0.09: at the root
    obs->xCampo = QStringLiteral("xCampo1");
    obs->xTexto = QStringLiteral("xTexto1");
    original.GerarXML(); // sets the fuel rule in the model

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("cfe.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GerarCFeIni(original).toUtf8());
    // Closing writes out what QFile still buffers; the loader opens the same path next.
    f.close();

    TCFe lido;
    ASSERT_TRUE(lido.LoadFromIni(arquivo));
    // Not read back by design: the identifier, the device's program version and the layout version.
    lido.infCFe.ID = original.infCFe.ID;
    lido.infCFe.versaoSB = original.infCFe.versaoSB;
    lido.infCFe.versao = original.infCFe.versao;
    // MesmoCFe compares signatures too, so copying it takes the signature out of the comparison.
    lido.signature.Assign(original.signature);
    EXPECT_TRUE(MesmoCFe(lido, original));
    EXPECT_EQ(GerarCFeIni(lido), GerarCFeIni(original));
}

// The issuer and the software house are companies however few digits their CNPJ was kept
// with, and an observation without a field name is still an observation: both survive the
// XML and the INI.
TEST(CFeIni, CNPJDeEmpresaEObservacaoSemCampoVoltamIguais) {
    TCFe original;
    PreencherVenda(original);
    original.infCFe.versaoDadosEnt = 0.09;
    original.infCFe.versao = 0.09;
    original.Emit.CNPJ = QStringLiteral("191"); // 00.000.000/0001-91 without its leading zeros
    original.ide.CNPJ = QStringLiteral("191");
    // Both lists are emptied so that the count of two further down is made up of the observations
    // added here.
    original.InfAdic.obsFisco.Clear();
    original.obsFisco.Clear();
    original.obsFisco.New()->xTexto = QStringLiteral("sem campo");
    TobsFiscoCollectionItem* segunda = original.obsFisco.New();
    segunda->xCampo = QStringLiteral("c2");
    segunda->xTexto = QStringLiteral("t2");
    const QByteArray xml = original.GerarXML();
    // The writer fills the number up to 14 digits. Judging by length alone would take "191" for a
    // CPF and fill it up to 11.
    EXPECT_TRUE(xml.contains("<emit><CNPJ>00000000000191</CNPJ>")) << xml.constData();
    EXPECT_FALSE(xml.contains("<CPF>00000000191</CPF>"));

    TCFe doXml;
    doXml.SetXMLString(xml);
    TCFe doIni;
    ASSERT_TRUE(doIni.LoadFromIni(GerarCFeIni(original)));
    EXPECT_EQ(doIni.Emit.CNPJ, QStringLiteral("191")); // the INI keeps the text as given
    EXPECT_EQ(doXml.Emit.CNPJ, QStringLiteral("00000000000191"));
    EXPECT_EQ(doXml.ide.CNPJ, QStringLiteral("00000000000191"));
    // One model holds 14 digits and the other holds "191", yet both must write the same element.
    for (TCFe* lido : {&doXml, &doIni}) {
        EXPECT_TRUE(lido->GerarXML().contains("<emit><CNPJ>00000000000191</CNPJ>"));
        ASSERT_EQ(lido->obsFisco.Count(), 2);
        // Qt treats a null and an empty QString as equal, so either passes.
        EXPECT_EQ(lido->obsFisco[0].xCampo, QString());
        EXPECT_EQ(lido->obsFisco[0].xTexto, QStringLiteral("sem campo"));
        EXPECT_EQ(lido->obsFisco[1].xCampo, QStringLiteral("c2"));
    }
}

} // namespace
