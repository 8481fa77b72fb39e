// A document written as INI and read back into a fresh model writes the same XML as the
// document it came from, for every kind and modal; read from INI and signed, it is valid.
#include "../xml/DocumentosCTe.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/cte/ini/CTeIniReader.h"
#include "fiscal/cte/xml/CTeR.h"
#include "fiscal/cte/xml/CTeW.h"
#include "support/Paths.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// Besides returning the text, the run sets the Id of the document. Several tests call this for
// that effect alone, because the INI writer refuses a document without a key.
QString Xml(TCTe& cte) {
    TCTeW w(cte);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

TVersaoCTe Versao(const TCTe& cte) {
    // The layout comes from the number the document carries, so a 2.00 or 3.00 case is read back
    // by its own rules.
    bool ok = false;
    return DblToVersaoCTe(ok, cte.infCTe.versao);
}

// The XML of the model read back from the INI text of `cte` (whose Id the XML run set).
QString XmlDoIni(TCTe& cte, QString* ini = nullptr) {
    // Xml() must have run on the same document before this, or GravarIni throws. The reading goes
    // into a new model, so whatever the INI text does not carry is missing from the XML returned.
    // The text itself is handed out only if the caller gave a place for it.
    const QString texto = TCTeIniWriter(cte).GravarIni();
    if (ini) *ini = texto;
    TCTe lido;
    TCTeIniReader r(lido);
    r.VersaoDF = Versao(cte);
    EXPECT_TRUE(r.LerIni(texto));
    return Xml(lido);
}

::testing::AssertionResult MesmoTexto(const QString& obtido, const QString& esperado) {
    // Whole documents are too long to print, so a failure shows the surroundings of the first
    // difference.
    if (obtido == esperado) return ::testing::AssertionSuccess();
    qsizetype i = 0;
    // If one text is the beginning of the other, the loop stops at the end of the shorter one, and
    // that is the place reported.
    while (i < obtido.size() && i < esperado.size() && obtido[i] == esperado[i])
        ++i;
    // The window has 240 characters and starts 120 before the difference: for i = 300 it covers
    // 180 to 419. Near the beginning it starts at 0, since mid() with a negative position would
    // give a shorter piece.
    const qsizetype de = qMax<qsizetype>(0, i - 120);
    return ::testing::AssertionFailure()
           << "differ at " << i << "\nobtido:   ..." << obtido.mid(de, 240).toStdString() << "\nesperado: ..."
           << esperado.mid(de, 240).toStdString();
}

// One document of the table: the name goes into the failure trace, and the function fills an empty
// model. Tests fill a new model each time, so no case sees the changes of another.
struct TCaso {
    const char* nome;
    std::function<void(TCTe&)> preencher;
};

// Adds the road groups for the toll voucher, vehicle, seal and driver to a document already
// filled. The case for layout 2.00 uses it.
void ComVeiculos(TCTe& c) {
    TRodo& r = c.infCTeNorm.rodo;
    r.CIOT = QStringLiteral("123456789012");
    auto* vale = r.valePed.New();
    vale->CNPJForn = QStringLiteral("11222333000181");
    vale->nCompra = QStringLiteral("777");
    vale->CNPJPg = QStringLiteral("99888777000100");
    vale->vValePed = 35.9;
    auto* v = r.veic.New();
    v->cInt = QStringLiteral("V1");
    v->RENAVAM = QStringLiteral("123456789");
    v->placa = QStringLiteral("ABC1234");
    v->tara = 9000;
    v->capKG = 20000;
    v->capM3 = 80;
    v->tpProp = tpTerceiro;
    v->tpVeic = tvReboque;
    // The two body types are given by number, through a cast, because the number is what the text
    // holds.
    v->tpRod = TpcteTipoRodado(2);
    v->tpCar = TpcteTipoCarroceria(2);
    v->UF = QStringLiteral("SP");
    // The owner is a person, with the eleven digits of a CPF.
    v->Prop.CNPJCPF = QStringLiteral("98765432100");
    v->Prop.RNTRC = QStringLiteral("87654321");
    v->Prop.xNome = QStringLiteral("PROPRIETARIO");
    v->Prop.IE = QStringLiteral("ISENTO");
    v->Prop.UF = QStringLiteral("MG");
    v->Prop.tpProp = tpOutros;
    r.lacRodo.New()->nLacre = QStringLiteral("LACRE9");
    auto* m = r.moto.New();
    m->xNome = QStringLiteral("MOTORISTA UM");
    m->CPF = QStringLiteral("12345678909");
}

// A row added here is taken up by the tests that walk the table: the round trip, the signing, the
// other style and the missing [vPrest]. The first row has a further duty, as
// VPrestSemChaveObrigatoriaERecusado uses it by index and needs it to be a 4.00 document with
// [vPrest] and [Comp001].
const TCaso kCasos[] = {
    {"rodo", [](TCTe& c) { CTeCompleto(c, mdRodoviario); }},
    {"aereo", [](TCTe& c) { CTeCompleto(c, mdAereo); }},
    // The containers of the waterway modal are no part of the format.
    {"aquav", [](TCTe& c) { CTeCompleto(c, mdAquaviario), c.infCTeNorm.aquav.detCont.Clear(); }},
    {"ferrov", [](TCTe& c) { CTeCompleto(c, mdFerroviario); }},
    {"duto", [](TCTe& c) { CTeCompleto(c, mdDutoviario); }},
    {"multimodal", [](TCTe& c) { CTeCompleto(c, mdMultimodal); }},
    {"rodo 3.00", [](TCTe& c) { CTeCompleto(c, mdRodoviario, 3.0); }},
    {"rodo 2.00 com veiculos, vale-pedagio e motorista",
     [](TCTe& c) {
         // The base document comes first, then the additions to it; the order is the same in the
         // other cases, which change what the filler has set.
         CTeCompleto(c, mdRodoviario, 2.0);
         ComVeiculos(c);
     }},
    {"aereo 2.00", [](TCTe& c) { CTeCompleto(c, mdAereo, 2.0); }},
    {"ferrov 2.00", [](TCTe& c) { CTeCompleto(c, mdFerroviario, 2.0); }},
    {"tomador terceiro em contingencia",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         // With tmOutros the payer is none of the parties already in the document, so it needs its
         // own name, number and address. The address is borrowed from the sender.
         c.ide.toma4.toma = tmOutros;
         c.ide.toma4.CNPJCPF = QStringLiteral("33222111000100");
         c.ide.toma4.xNome = QStringLiteral("TOMADOR TERCEIRO");
         c.ide.toma4.email = QStringLiteral("toma@example.com");
         c.ide.toma4.enderToma = c.rem.enderReme;
         // A contingency issue goes with the time it began and the reason for it, so the three are
         // set together. The seconds of 09:17:33 show whether the time comes back whole.
         c.ide.tpEmis = teSVCSP;
         c.ide.dhCont = QDateTime(QDate(2025, 3, 14), QTime(9, 17, 33));
         c.ide.xJust = QStringLiteral("Falha de comunicacao com a SEFAZ");
         c.dest.email = QStringLiteral("dest@example.com");
         c.dest.ISUF = QStringLiteral("123456789");
         c.exped.email = QStringLiteral("exped@example.com");
         c.receb.email = QStringLiteral("receb@example.com");
     }},
    {"ICMS20",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.imp.ICMS.SituTrib = cst20;
         // SituTrib selects the ICMS group to write, and the group repeats the code in its own
         // first field. The values go in by position, so a change in the order of the fields would
         // misplace them without a word. They agree with each other: 12 per cent of 135.22 is
         // 16.2264, given as 16.23.
         c.imp.ICMS.ICMS20 = {cst20, 10, 135.22, 12, 16.23, 12.5, QStringLiteral("SP123456")};
     }},
    {"ICMS41",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.imp.ICMS.SituTrib = cst41;
         // Code 41 has no record of its own: it is kept in ICMS45, and the CST there tells which
         // one it is.
         c.imp.ICMS.ICMS45.CST = cst41;
     }},
    {"ICMS60",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.imp.ICMS.SituTrib = cst60;
         // 12 per cent of 150.25 is 18.03.
         c.imp.ICMS.ICMS60 = {cst60, 150.25, 18.03, 12, 1.5, 0, {}};
     }},
    {"ICMS90",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.imp.ICMS.SituTrib = cst90;
         // The base is 150.25 less 5 per cent, 142.7375, given as 142.74; 12 per cent of that is
         // 17.13.
         c.imp.ICMS.ICMS90 = {cst90, 5, 142.74, 12, 17.13, 2, 0, {}};
     }},
    {"ICMS de outra UF",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.imp.ICMS.SituTrib = cstICMSOutraUF;
         // 7 per cent of 150.25 is 10.5175, given as 10.52.
         c.imp.ICMS.ICMSOutraUF = {cstICMSOutraUF, 0, 150.25, 7, 10.52, 0, {}};
     }},
    {"Simples Nacional",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.imp.ICMS.SituTrib = cstICMSSN;
         c.imp.ICMS.ICMSSN.indSN = 1;
     }},
    {"complemento",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.ide.tpCTe = tcComplemento;
         // The key numbered 40 goes in before 39, so a reader or writer that sorted the list would
         // change the XML.
         c.infCteComp10.New()->chCTe = ChaveTeste(57, 40);
         c.infCteComp10.New()->chCTe = ChaveTeste(57, 39);
     }},
    {"substituto",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.ide.tpCTe = tcSubstituto;
         c.infCTeNorm.infCteSub.chCte = ChaveTeste(57, 38);
         c.infCTeNorm.infCteSub.indAlteraToma = tiSim;
     }},
    {"CT-e OS", [](TCTe& c) { CTeOSCompleto(c); }},
    {"CT-e OS 3.00", [](TCTe& c) { CTeOSCompleto(c, 3.0); }},
    {"CT-e OS de valores",
     [](TCTe& c) {
         CTeOSCompleto(c);
         c.ide.tpServ = tsTranspValores;
         c.infCTeNorm.refCTeCanc = ChaveTeste(67, 3);
         // This gives a list within a list: a component inside a GTV-e reference, so both numbers
         // in a section name are put to use.
         auto* gtve = c.infCTeNorm.infGTVe.New();
         gtve->chCTe = ChaveTeste(64, 9);
         auto* comp = gtve->Comp.New();
         comp->tpComp = tcCustodia;
         comp->vComp = 10;
         comp->xComp = QStringLiteral("CUSTODIA");
     }},
    {"CT-e OS complementar",
     [](TCTe& c) {
         CTeOSCompleto(c);
         c.ide.tpCTe = tcComplemento;
         c.infCteComp10.New()->chCTe = ChaveTeste(67, 40);
     }},
    {"GTV-e", [](TCTe& c) { GTVeCompleto(c); }},
    {"GTV-e com tomador terceiro",
     [](TCTe& c) {
         GTVeCompleto(c);
         c.ide.toma4.toma = tmOutros;
         c.ide.toma4.CNPJCPF = QStringLiteral("33222111000100");
         c.ide.toma4.xNome = QStringLiteral("BANCO TOMADOR");
         c.ide.toma4.enderToma = c.rem.enderReme;
     }},
    {"CT-e simplificado", [](TCTe& c) { CTeSimpCompleto(c); }},
    {"CT-e simplificado substituto e aereo",
     [](TCTe& c) {
         CTeSimpCompleto(c);
         c.ide.tpCTe = tcSubstCTeSimpl;
         // The simplified CT-e keeps the substitute reference and the modal group at the top of
         // the document, not under infCTeNorm as the other substitute case does.
         c.infCteSub.chCte = ChaveTeste(57, 37);
         c.ide.modal = mdAereo;
         // QDateTime turns an invalid time into midnight when the date is valid, so this is the
         // date alone.
         c.infModal.aereo.dPrevAereo = QDateTime(QDate(2025, 3, 15), QTime());
         c.infModal.aereo.tarifa.CL = QStringLiteral("M");
         c.infModal.aereo.tarifa.vTar = 80.5;
         c.infModal.aereo.natCarga.cinfManu.New()->nInfManu = imAPCDEA;
     }},
};

} // namespace

TEST(CTeIniIdaEVolta, CadaTipoEModalEscreveOMesmoXml) {
    FusoDosEstados();
    for (const TCaso& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        TCTe original;
        caso.preencher(original);
        // This has to come before XmlDoIni, which needs the Id that the run leaves in the
        // document.
        const QString xml = Xml(original);
        EXPECT_TRUE(MesmoTexto(XmlDoIni(original), xml));
    }
}

// Annulment and substitutes of the older layouts, as the XML reader gives them.
TEST(CTeIniIdaEVolta, DocumentosDosLayouts200E300) {
    FusoDosEstados();
    for (const char* arquivo : {"cte200_rodo.xml", "cte200_aquav_substituto.xml", "cte200_anulacao.xml",
                                "cte300_aereo.xml", "cte300_ferrov_substituto.xml", "cteos300.xml"}) {
        SCOPED_TRACE(arquivo);
        QFile f(qelt::test::TestFile(QStringLiteral("fiscal/cte/xml/golden/") + QLatin1String(arquivo)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        TCTe lido;
        TCTeR r(lido);
        r.Leitor.Arquivo = QString::fromUtf8(f.readAll());
        ASSERT_TRUE(r.LerXml());
        // The INI format has no place for these containers, so they leave the model before the
        // reference XML is written.
        lido.infCTeNorm.aquav.detCont.Clear();
        // The three document lists name their units alike: a text can hold one list's units.
        TInfDoc& docs = lido.infCTeNorm.infDoc;
        // When both lists have documents, the units are taken from both: this loop clears those of
        // the NF-e, the next those of the NF. Clearing units does not change the number of
        // documents, so the second condition still holds after the first loop. With two NF and no
        // NF-e, neither loop does anything and the units of the NF are tested.
        if (docs.infNF.Count() > 0)
            for (int i = 0; i < docs.infNFe.Count(); ++i)
                docs.infNFe[i].infUnidTransp.Clear(), docs.infNFe[i].infUnidCarga.Clear();
        for (int i = 0; i < docs.infNF.Count() && docs.infNFe.Count() > 0; ++i)
            docs.infNF[i].infUnidTransp.Clear(), docs.infNF[i].infUnidCarga.Clear();
        // The reference is the XML of the model as cleared above and not the text of the file, so
        // the comparison is between two runs of the same writer.
        const QString xml = Xml(lido);
        EXPECT_TRUE(MesmoTexto(XmlDoIni(lido), xml));
    }
}

TEST(CTeIniIdaEVolta, LidoDoIniEAssinadoValidaNoEsquema) {
    TDFeSSL ssl;
    qelt::fiscal::teste::ConfigurarOpenSSL(ssl);
    FusoDosEstados();
    // Indexed by w.ModeloDF, so the order of the names has to follow the values of that
    // enumeration.
    const char* const raiz[] = {"CTe", "GTVe", "CTeOS", "CTeSimp"};
    for (const TCaso& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        TCTe original;
        caso.preencher(original);
        // The reader below is set to ve400, so the cases in older layouts are left out.
        if (original.infCTe.versao != 4.0) continue;
        // Run for the key it sets; the text is not used.
        Xml(original);
        TCTe lido;
        TCTeIniReader r(lido);
        r.VersaoDF = ve400;
        r.LerIni(TCTeIniWriter(original).GravarIni());
        TCTeW w(lido);
        // Set before the first run, so that both runs write the same responsible-party data.
        w.IdCSRT = 1;
        w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
        w.GerarXml();
        // The QR code contains the key, and the key exists only after the first run. The second
        // run then writes the document with the code in it.
        lido.infCTeSupl.qrCodCTe = QRCodeTeste(w.ChaveCTe());
        w.GerarXml();
        EXPECT_TRUE(w.Gerador.ListaDeAlertas.isEmpty()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
        // Signed last, because a change made to the signed element afterwards would no longer
        // match its digest. The name of the root depends on the model of the document; the signed
        // element is infCte for all of them.
        const QByteArray assinado =
            ssl.Assinar(w.Gerador.ArquivoFormatoXML.toUtf8(), QString::fromLatin1(raiz[w.ModeloDF]),
                        QStringLiteral("infCte"));
        EXPECT_TRUE(ValidoNosEsquemas(assinado));
    }
}

// Another producer's style: names in capitals, decimal points, dashes and dots in dates,
// spaces around "=", comments and blank lines. The same document comes back.
TEST(CTeIniIdaEVolta, TextoEmOutroEstiloDaOMesmoXml) {
    FusoDosEstados();
    bool comPonto = false;
    for (const TCaso& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        TCTe original;
        caso.preencher(original);
        const QString xml = Xml(original);
        QStringList linhas = TCTeIniWriter(original).GravarIni().split(QStringLiteral("\r\n"));
        // Takes a line whose whole value is digits, one comma and digits: "qCarga=1234,56789"
        // becomes "qCarga = 1234.56789". A text value that merely has a comma in it is not
        // touched.
        static const QRegularExpression decimal(QStringLiteral("^(\\w+)=(-?\\d+),(\\d+)$"));
        // The last group keeps what follows the year, so a time after the date passes through
        // unchanged.
        static const QRegularExpression data(QStringLiteral("^(\\w+)=(\\d\\d)/(\\d\\d)/(\\d{4})(.*)$"));
        int i = 0;
        for (QString& l : linhas) {
            // A header gets a blank line and a comment before it and goes into capitals; the keys
            // below it keep their spelling.
            if (l.startsWith(u'[')) {
                l = QStringLiteral("\n; secao\n") + l.toUpper();
            } else if (decimal.match(l).hasMatch()) {
                l.replace(decimal, QStringLiteral("\\1 = \\2.\\3"));
            } else if (data.match(l).hasMatch()) {
                // Dates alternate between the two styles: the first, 14/03/2025, becomes
                // 14-03-2025 and the second 14.03.2025.
                l.replace(data, ++i % 2 ? QStringLiteral("\\1=\\2-\\3-\\4\\5")
                                        : QStringLiteral("\\1=\\2.\\3.\\4\\5"));
            }
        }
        // The lines are joined with a bare line feed, where the writer ends them with carriage
        // return and line feed.
        const QString texto = linhas.join(u'\n');
        // Shows that the rewriting took place: the headers are in capitals, and at least two dates
        // were changed, so both date styles occur in every case.
        ASSERT_TRUE(texto.contains(QLatin1String("[IDE]")) && i > 1);
        // Not every case needs a decimal number, so this is gathered over the whole table and
        // checked once at the end.
        comPonto = comPonto || texto.contains(QLatin1String(" = "));
        TCTe lido;
        TCTeIniReader r(lido);
        r.VersaoDF = Versao(original);
        ASSERT_TRUE(r.LerIni(texto));
        EXPECT_TRUE(MesmoTexto(Xml(lido), xml));
    }
    EXPECT_TRUE(comPonto);
}

// Every kind whose INI carries [vPrest] is refused without it, naming the group, rather than
// read with a service of zero.
TEST(CTeIniIdaEVolta, SemVPrestERecusado) {
    FusoDosEstados();
    int comVPrest = 0;
    for (const TCaso& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        TCTe original;
        caso.preencher(original);
        if (original.infCTe.versao != 4.0) continue;
        Xml(original);
        const QStringList linhas = TCTeIniWriter(original).GravarIni().split(QStringLiteral("\r\n"));
        // A kind that does not write the section has nothing to lose and is passed over.
        if (!linhas.contains(QStringLiteral("[vPrest]"))) continue;
        ++comVPrest;
        QStringList sem;
        bool fora = false;
        for (const QString& l : linhas) {
            // Decided anew at each header, before the line is kept or dropped. In "[vPrest]",
            // "vTPrest=...", "[Comp001]" the first two lines go, and the third ends the gap and
            // stays.
            if (l.startsWith(u'[')) fora = l == QStringLiteral("[vPrest]");
            if (!fora) sem << l;
        }
        TCTe lido;
        TCTeIniReader r(lido);
        r.VersaoDF = ve400;
        try {
            r.LerIni(sem.join(QStringLiteral("\r\n")));
            // Coming here means that LerIni returned. The refusal has to be an exception; a plain
            // false would fail the test as well. The loop goes on with the next case.
            ADD_FAILURE() << "read with vTPrest " << lido.vPrest.vTPrest;
        } catch (const qelt::Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("[vPrest]"))) << e.Message().toStdString();
        }
    }
    // Without this the test would pass having tried nothing, should the section be renamed or no
    // longer written.
    EXPECT_GT(comVPrest, 0);
}

// The sections there without a key they require (vTPrest, vRec; a Comp's xNome and vComp)
// are refused naming the key, rather than read as 0 or empty.
TEST(CTeIniIdaEVolta, VPrestSemChaveObrigatoriaERecusado) {
    FusoDosEstados();
    TCTe original;
    kCasos[0].preencher(original);
    Xml(original);
    const QStringList linhas = TCTeIniWriter(original).GravarIni().split(QStringLiteral("\r\n"));
    // Both sections have to be in the text, or there would be no key to take out of them.
    ASSERT_TRUE(linhas.contains(QStringLiteral("[vPrest]")) && linhas.contains(QStringLiteral("[Comp001]")));
    const struct {
        const char* secao;
        const char* chave;
    } casos[] = {{"vPrest", "vTPrest"}, {"vPrest", "vRec"}, {"Comp001", "vComp"}};
    for (const auto& c : casos) {
        QStringList sem;
        bool dentro = false;
        for (const QString& l : linhas) {
            // Keeps track of the section the line belongs to, so a key of the same name in another
            // section stays where it is.
            if (l.startsWith(u'[')) dentro = l == QStringLiteral("[%1]").arg(QLatin1String(c.secao));
            // The '=' is part of the match, so a longer key that begins with the same letters is
            // not dropped with it.
            if (!(dentro && l.startsWith(QLatin1String(c.chave) + u'='))) sem << l;
        }
        // Makes sure that a line really went; otherwise the reader would get the complete text and
        // be blamed for accepting it.
        ASSERT_NE(sem, linhas) << c.chave;
        TCTe lido;
        TCTeIniReader r(lido);
        r.VersaoDF = ve400;
        try {
            r.LerIni(sem.join(QStringLiteral("\r\n")));
            ADD_FAILURE() << c.chave << " read as " << lido.vPrest.vTPrest;
        } catch (const qelt::Exception& e) {
            // The whole message is compared, with the section as it stands in the text: for the
            // last row it is "[Comp001] sem a chave obrigatória vComp", number included.
            EXPECT_EQ(e.Message(), QStringLiteral("[%1] sem a chave obrigatória %2")
                                       .arg(QLatin1String(c.secao), QLatin1String(c.chave)));
        }
    }
}
