// The writer's text: its form, what it refuses, and the sections it writes or leaves out
// by kind and layout.
#include "../xml/DocumentosCTe.h"

#include "fiscal/cte/ini/CTeIniReader.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// The text of a document whose key the XML writer has set.
QString Escrito(TCTe& cte) {
    // The XML run is needed for what it leaves in the document, not for its text: without the key
    // it sets, GravarIni throws.
    TCTeW w(cte);
    w.GerarXml();
    return TCTeIniWriter(cte).GravarIni();
}

// ASSERT leaves only this function, so after a failed reading the calling test goes on and
// compares a model that may be half filled. The layout is set before reading, since the text is
// read by the rules of VersaoDF.
void LerDeVolta(const QString& texto, TCTe& cte, TVersaoCTe versao = ve400) {
    TCTeIniReader r(cte);
    r.VersaoDF = versao;
    ASSERT_TRUE(r.LerIni(texto));
}

// Gives the message of the refusal, or an empty text if the document was written. The callers look
// for words in it, so a document accepted by mistake fails them.
QString Recusa(TCTe& cte) {
    try {
        Escrito(cte);
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(CTeIniEscrita, ChaveInvalidaNaoGeraTexto) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    try {
        // GravarIni is called directly, without the XML run that Escrito does first, so the
        // document has no key.
        TCTeIniWriter(cte).GravarIni();
        FAIL() << "written without a key";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CTe Inconsistente para gerar INI. Chave Inválida."));
    }
}

TEST(CTeIniEscrita, DatasComHoraENumerosComVirgulaEmQualquerLocalidade) {
    FusoDosEstados();
    // A QLocale built without arguments is the current default, kept here to be put back below.
    const QLocale anterior;
    // This locale writes 1234.56789 with a point, so a writer that followed the default locale
    // would miss the comma expected below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TCTe cte;
    GTVeCompleto(cte);
    cte.ide.dhEmi = QDateTime(QDate(2025, 3, 14), QTime(10, 30, 15));
    cte.ide.dhCont = QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7));
    cte.ide.dhSaidaOrig = QDateTime(QDate(2025, 3, 14), QTime(11, 0, 1));
    cte.ide.dhChegadaDest = QDateTime(QDate(2025, 3, 15), QTime(8, 45, 59));
    cte.detGTV.qCarga = 1234.56789;
    const QString texto = Escrito(cte);
    // Put back before the first check, so that the reading and the later tests run under the
    // locale they started with.
    QLocale::setDefault(anterior);
    // Each line is matched to its end, seconds included. The values have seconds other than zero
    // and hours below ten, so a lost second or a missing leading zero is seen.
    for (const char* linha : {"dhEmi=14/03/2025 10:30:15\r\n", "dhCont=14/03/2025 09:05:07\r\n",
                              "dhSaidaOrig=14/03/2025 11:00:01\r\n", "dhChegadaDest=15/03/2025 08:45:59\r\n",
                              "qCarga=1234,56789\r\n"})
        EXPECT_TRUE(texto.contains(QLatin1String(linha))) << linha;
    // Sections follow one another without a blank line, and the text ends in exactly one line
    // break.
    EXPECT_FALSE(texto.contains(QLatin1String("\r\n\r\n")));
    EXPECT_TRUE(texto.endsWith(QLatin1String("\r\n")));
    EXPECT_FALSE(texto.endsWith(QLatin1String("\r\n\r\n")));

    TCTe lido;
    LerDeVolta(texto, lido);
    EXPECT_EQ(lido.ide.dhEmi, cte.ide.dhEmi);
    EXPECT_EQ(lido.ide.dhCont, cte.ide.dhCont);
    EXPECT_EQ(lido.ide.dhSaidaOrig, cte.ide.dhSaidaOrig);
    EXPECT_EQ(lido.ide.dhChegadaDest, cte.ide.dhChegadaDest);
    EXPECT_DOUBLE_EQ(lido.detGTV.qCarga, 1234.56789);
}

TEST(CTeIniEscrita, RecusaQuebraDeLinhaEListaMaiorQueANumeracao) {
    {
        TCTe cte;
        CTeCompleto(cte, mdRodoviario);
        // Written as it is, this name would break off its line, and the rest would be read as the
        // header of section [emit]. The refusal has to name the section and the key.
        cte.rem.xNome = QStringLiteral("REMETENTE\r\n[emit]");
        const QString m = Recusa(cte);
        EXPECT_TRUE(m.contains(QLatin1String("[rem] xNome"))) << m.toStdString();
    }
    {
        TCTe cte;
        CTeCompleto(cte, mdRodoviario);
        // Sections are numbered, and 99 is the highest number for this one, so the hundredth entry
        // has no name. The padding makes fourteen digits: i = 0 gives 00000000000001.
        for (int i = 0; i < 100; ++i)
            cte.autXML.New()->CNPJCPF = QStringLiteral("%1").arg(i + 1, 14, 10, QChar(u'0'));
        const QString m = Recusa(cte);
        EXPECT_TRUE(m.contains(QLatin1String("autXML")) && m.contains(QLatin1String("99")))
            << m.toStdString();
        // The same document with one entry fewer is at the limit, and all 99 have to come back.
        cte.autXML.Clear();
        for (int i = 0; i < 99; ++i)
            cte.autXML.New()->CNPJCPF = QStringLiteral("%1").arg(i + 1, 14, 10, QChar(u'0'));
        TCTe lido;
        LerDeVolta(Escrito(cte), lido);
        EXPECT_EQ(lido.autXML.Count(), 99);
    }
}

TEST(CTeIniEscrita, SecoesPorTipoEVersao) {
    FusoDosEstados();
    {
        // Road without RNTRC: no section Rodo, its occurrences all the same.
        TCTe cte;
        CTeCompleto(cte, mdRodoviario);
        // Section Rodo hangs on the RNTRC, but the occurrences are written on their own account.
        cte.infCTeNorm.rodo.RNTRC.clear();
        const QString texto = Escrito(cte);
        EXPECT_FALSE(texto.contains(QLatin1String("[Rodo]")));
        EXPECT_TRUE(texto.contains(QLatin1String("[Occ001]")));
    }
    {
        // The simplified CT-e writes every modal group; unguarded ones are not read back.
        TCTe cte;
        CTeSimpCompleto(cte);
        const QString texto = Escrito(cte);
        EXPECT_TRUE(texto.contains(QLatin1String("[aereo]")) && texto.contains(QLatin1String("[aquav]")));
        TCTe lido;
        LerDeVolta(texto, lido);
        // The sections are in the text, yet the reader takes the group of the document's own
        // modal, so these fields keep the defaults of a new model.
        EXPECT_EQ(lido.infModal.aquav.nBooking, QString());
        EXPECT_EQ(lido.infModal.aereo.nMinu, 0);
    }
    {
        TCTe cte;
        CTeOSCompleto(cte);
        cte.infCTeNorm.refCTeCanc = ChaveTeste(67, 3);
        // The TAF plays the same part for the CT-e OS, with a wider effect: without it the
        // vehicle, its owner and the charter section are left out along with RodoOS.
        cte.infCTeNorm.rodoOS.TAF.clear();
        const QString texto = Escrito(cte);
        // Header and key are matched together, which shows that refCTeCanc is the first key of its
        // section.
        EXPECT_TRUE(texto.contains(QStringLiteral("[infCTeNorm]\r\nrefCTeCanc=") + ChaveTeste(67, 3)));
        for (const char* secao : {"[RodoOS]", "[veic001]", "[prop001]", "[infFretamento]"})
            EXPECT_FALSE(texto.contains(QLatin1String(secao))) << secao;
    }
    {
        // Wagons are a 2.00 group, for the writer by the document's layout.
        TCTe cte;
        CTeCompleto(cte, mdFerroviario, 2.0);
        for (int i = 1; i <= 3; ++i)
            cte.infCTeNorm.ferrov.detVag.New()->nVag = 100 + i;
        const QString texto = Escrito(cte);
        EXPECT_TRUE(texto.contains(QLatin1String("[detVag003]")));
        TCTe lido;
        // The layout has to be given here: the default of LerDeVolta is ve400, under which the
        // wagons are no part of the document.
        LerDeVolta(texto, lido, ve200);
        ASSERT_EQ(lido.infCTeNorm.ferrov.detVag.Count(), 3);
        // The wagons are numbered 101 to 103, so the third being 103 shows that the order is kept.
        EXPECT_EQ(lido.infCTeNorm.ferrov.detVag[2].nVag, 103);
    }
    for (double versao : {3.0, 4.0}) {
        // The taxpayer reference of a substitute exists up to layout 3.00.
        TCTe cte;
        CTeCompleto(cte, mdRodoviario, versao);
        cte.ide.tpCTe = tcSubstituto;
        TInfCteSub& s = cte.infCTeNorm.infCteSub;
        s.chCte = ChaveTeste(57, 38);
        s.indAlteraToma = tiSim;
        s.tomaICMS.refNFe = ChaveTeste(55, 9);
        TCTe lido;
        // The reader is told the layout the document was written in, since this test is about what
        // differs between the two.
        LerDeVolta(Escrito(cte), lido, versao == 4.0 ? ve400 : ve300);
        EXPECT_EQ(lido.infCTeNorm.infCteSub.chCte, s.chCte);
        EXPECT_EQ(lido.infCTeNorm.infCteSub.indAlteraToma, tiSim);
        // At 3.00 the key comes back; at 4.00 the field stays empty although the model had it
        // filled.
        EXPECT_EQ(lido.infCTeNorm.infCteSub.tomaICMS.refNFe, versao == 4.0 ? QString() : s.tomaICMS.refNFe);
    }
}

// A unit section is named by the number of its document and its own number, not by the list the
// document is in. The first NF and the first NF-e therefore both claim [infUnidTransp001001].
TEST(CTeIniEscrita, UnidadesDeDocumentosDeListasDiferentesPartilhamONome) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    TInfNFCollectionItem& nf = *cte.infCTeNorm.infDoc.infNF.New();
    nf.nDoc = QStringLiteral("1");
    nf.infUnidTransp.New()->idUnidTransp = QStringLiteral("DA NF");
    const QString texto = Escrito(cte); // the NF-e of the example has transport unit 1 too
    // The first section of that name holds the unit of the NF.
    EXPECT_TRUE(
        texto.contains(QLatin1String("[infUnidTransp001001]\r\ntpUnidTransp=1\r\nidUnidTransp=DA NF")));
    TCTe lido;
    LerDeVolta(texto, lido);
    // Reading the NF-e looks up the same name and gets the unit of the NF. Documents with units in
    // both lists do not survive the round trip, which is why the layout tests clear them first.
    EXPECT_EQ(lido.infCTeNorm.infDoc.infNFe[0].infUnidTransp[0].idUnidTransp, QStringLiteral("DA NF"));
}
