#include "Esquema.h"
#include "NotaTeste.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

struct TCasoICMS {
    const char* nome;
    TpcnCRT CRT;
    std::function<void(TICMS&)> preencher;
    const char* grupo; // the group element expected inside ICMS
};

void ST(TICMS& c) {
    c.modBCST = dbisMargemValorAgregado;
    c.pMVAST = 40;
    c.vBCST = 29.4;
    c.pICMSST = 18;
    c.vICMSST = 1.51;
}

// One case per group of the matrix, each with the values its group requires.
const TCasoICMS kCasos[] = {
    {"cst00", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst00;
         c.modBC = dbiValorOperacao;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         c.pFCP = 2;
         c.vFCP = 0.42;
     },
     "ICMS00"},
    {"cst10", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst10;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         ST(c);
         c.vBCFCPST = 29.4;
         c.pFCPST = 2;
         c.vFCPST = 0.59;
     },
     "ICMS10"},
    {"cst20", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst20;
         c.pRedBC = 10;
         c.vBC = 18.9;
         c.pICMS = 18;
         c.vICMS = 3.4;
         c.vICMSDeson = 0.38;
         c.motDesICMS = mdiOutros;
         c.indDeduzDeson = tieSim;
     },
     "ICMS20"},
    {"cst30", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst30;
         ST(c);
     },
     "ICMS30"},
    {"cst40", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst40;
         c.vICMSDeson = 3.78;
         c.motDesICMS = mdiSuframa;
     },
     "ICMS40"},
    {"cst41", crtRegimeNormal, [](TICMS& c) { c.CST = cst41; }, "ICMS40"},
    {"cst50", crtRegimeNormal, [](TICMS& c) { c.CST = cst50; }, "ICMS40"},
    {"cst51", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst51;
         c.pRedBC = 0;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMSOp = 3.78;
         c.pDif = 100;
         c.vICMSDif = 3.78;
         c.vICMS = 0;
     },
     "ICMS51"},
    {"cst60", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst60;
         c.vBCSTRet = 21;
         c.pST = 18;
         c.vICMSSubstituto = 1;
         c.vICMSSTRet = 2.78;
     },
     "ICMS60"},
    {"cst70", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst70;
         c.pRedBC = 10;
         c.vBC = 18.9;
         c.pICMS = 18;
         c.vICMS = 3.4;
         ST(c);
         c.vICMSSTDeson = 0.5;
         c.motDesICMSST = mdiOutros;
     },
     "ICMS70"},
    {"cst90", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst90;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         c.pICMSST = 18;
     },
     "ICMS90"},
    {"cst90vazio", crtRegimeNormal, [](TICMS& c) { c.CST = cst90; }, "ICMS90"},
    {"part10", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cstPart10;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         ST(c);
         c.pBCOp = 50;
         c.UFST = QStringLiteral("RJ");
     },
     "ICMSPart"},
    {"part90", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cstPart90;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         ST(c);
         c.pBCOp = 50;
         c.UFST = QStringLiteral("RJ");
     },
     "ICMSPart"},
    {"rep41", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cstRep41;
         c.vBCSTRet = 21;
         c.vICMSSTRet = 3.78;
     },
     "ICMSST"},
    {"rep60", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cstRep60;
         c.vBCSTRet = 21;
         c.vICMSSTRet = 3.78;
     },
     "ICMSST"},
    {"cst02", crtSimplesNacional,
     [](TICMS& c) {
         c.CST = cst02;
         c.qBCMono = 100;
         c.adRemICMS = 1.2;
         c.vICMSMono = 120;
     },
     "ICMS02"},
    {"cst15", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst15;
         c.qBCMono = 100;
         c.adRemICMS = 1.2;
         c.vICMSMono = 120;
         c.qBCMonoReten = 50;
         c.adRemICMSReten = 1.2;
         c.vICMSMonoReten = 60;
         c.pRedAdRem = 10;
         c.motRedAdRem = motOutros;
     },
     "ICMS15"},
    {"cst53", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst53;
         c.qBCMono = 100;
         c.adRemICMS = 1.2;
         c.vICMSMonoOp = 120;
         c.pDif = 50;
         c.vICMSMonoDif = 60;
         c.vICMSMono = 60;
     },
     "ICMS53"},
    {"cst61", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst61;
         c.qBCMonoRet = 100;
         c.adRemICMSRet = 1.2;
         c.vICMSMonoRet = 120;
     },
     "ICMS61"},
    {"csosn101", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn101;
         c.pCredSN = 2.5;
         c.vCredICMSSN = 0.53;
     },
     "ICMSSN101"},
    {"csosn102", crtSimplesNacional, [](TICMS& c) { c.CSOSN = csosn102; }, "ICMSSN102"},
    {"csosn103", crtSimplesNacional, [](TICMS& c) { c.CSOSN = csosn103; }, "ICMSSN102"},
    {"csosn300", crtMEI, [](TICMS& c) { c.CSOSN = csosn300; }, "ICMSSN102"},
    {"csosn400", crtSimplesNacional, [](TICMS& c) { c.CSOSN = csosn400; }, "ICMSSN102"},
    {"csosn201", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn201;
         ST(c);
         c.pCredSN = 2.5;
         c.vCredICMSSN = 0.53;
     },
     "ICMSSN201"},
    {"csosn202", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn202;
         ST(c);
     },
     "ICMSSN202"},
    {"csosn203", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn203;
         ST(c);
     },
     "ICMSSN202"},
    {"csosn500", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn500;
         c.vBCSTRet = 21;
         c.pST = 18;
         c.vICMSSTRet = 3.78;
         c.vBCFCPSTRet = 21;
         c.pFCPSTRet = 2;
         c.vFCPSTRet = 0.42;
     },
     "ICMSSN500"},
    {"csosn900", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn900;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         ST(c);
         c.pCredSN = 2.5;
         c.vCredICMSSN = 0.53;
     },
     "ICMSSN900"},
};

class NFeWICMS : public ::testing::TestWithParam<TCasoICMS> {};

TDFeSSL& Ssl() {
    static TDFeSSL ssl;
    static const bool pronto = (teste::ConfigurarOpenSSL(ssl), true);
    (void)pronto;
    return ssl;
}

} // namespace

TEST_P(NFeWICMS, GrupoValidoNoEsquemaOficialEmAmbosOsModelos) {
    for (int modelo : {55, 65}) {
        TNFe nota;
        qelt::test::PreencherNota(nota, modelo);
        nota.Emit.CRT = GetParam().CRT;
        for (int i = 0; i < nota.Det.Count(); ++i) {
            TICMS& c = nota.Det[i].Imposto.ICMS;
            c = TICMS{};
            c.modBC = dbiValorOperacao;
            GetParam().preencher(c);
        }
        TNFeW w(nota);
        EXPECT_TRUE(w.GerarXml()) << modelo << "\n" << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
        const QString xml = w.Gerador.ArquivoFormatoXML;
        EXPECT_TRUE(xml.contains(QStringLiteral("<ICMS><%1>").arg(QString::fromLatin1(GetParam().grupo))))
            << modelo;
        // signed by the fiscal core before the schema sees it
        const QByteArray assinada = Ssl().Assinar(xml.toUtf8(), QStringLiteral("NFe"), QStringLiteral("infNFe"));
        EXPECT_TRUE(qelt::test::ValidoNoEsquema(assinada, qelt::test::EsquemaNFe())) << modelo;
    }
}

INSTANTIATE_TEST_SUITE_P(Matriz, NFeWICMS, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

namespace {

QString ICMSDe(TNFe& nota, TNFeW& w) {
    w.GerarXml();
    const QString& xml = w.Gerador.ArquivoFormatoXML;
    const qsizetype a = xml.indexOf(QStringLiteral("<ICMS>"));
    return xml.mid(a, xml.indexOf(QStringLiteral("</ICMS>")) + 7 - a);
    (void)nota;
}

} // namespace

TEST(NFeWICMSRegras, ElementosPorSituacaoELayout) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    TICMS& c = nota.Det[0].Imposto.ICMS;
    TNFeW w(nota);

    // CST 00 with only vFCP: pFCP 0.0000 and vFCP, no vBCFCP.
    c.pFCP = 0;
    c.vFCP = 0.42;
    EXPECT_TRUE(ICMSDe(nota, w).contains(QStringLiteral("<pFCP>0.0000</pFCP><vFCP>0.42</vFCP></ICMS00>")));
    EXPECT_FALSE(ICMSDe(nota, w).contains(QStringLiteral("vBCFCP")));

    // CST 60 with nothing retained: only orig and CST; forced 938 gives four zero elements.
    c = TICMS{};
    c.CST = cst60;
    EXPECT_EQ(ICMSDe(nota, w), QStringLiteral("<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>"));
    w.Opcoes.ForcarGerarTagRejeicao938 = fgtSempre;
    EXPECT_EQ(ICMSDe(nota, w),
              QStringLiteral("<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet>"
                             "<pST>0.0000</pST><vICMSSubstituto>0.00</vICMSSubstituto>"
                             "<vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>"));
    w.Opcoes.ForcarGerarTagRejeicao938 = fgtNunca;

    // Forcing 906 never applies to a note that is not for a final consumer.
    w.Opcoes.ForcarGerarTagRejeicao906 = fgtSempre;
    EXPECT_FALSE(ICMSDe(nota, w).contains(QStringLiteral("pRedBCEfet")));
    nota.Ide.indFinal = cfConsumidorFinal;
    EXPECT_TRUE(ICMSDe(nota, w).contains(QStringLiteral("<pRedBCEfet>0.0000</pRedBCEfet>")));
    w.Opcoes.ForcarGerarTagRejeicao906 = fgtNunca;

    // ICMS90: no own block without vBC/vICMS; pICMSST alone opens the ST block.
    c = TICMS{};
    c.CST = cst90;
    c.pICMSST = 18;
    const QString g90 = ICMSDe(nota, w);
    EXPECT_FALSE(g90.contains(QStringLiteral("<modBC>")));
    EXPECT_TRUE(g90.contains(QStringLiteral("<modBCST>")));

    // Rep60 before 4.00 is written as ICMS60 with the ST elements.
    c = TICMS{};
    c.CST = cstRep60;
    nota.infNFe.Versao = 3.10;
    EXPECT_EQ(ICMSDe(nota, w),
              QStringLiteral(
                  "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00"
                  "</vICMSSTRet><vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMS60></ICMS>"));

    // ICMS40 in layout 3.00 with vICMS zero: only orig and CST. Percentages by layout.
    c = TICMS{};
    c.CST = cst40;
    nota.infNFe.Versao = 3.00;
    EXPECT_EQ(ICMSDe(nota, w), QStringLiteral("<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>"));
    c = TICMS{};
    c.pICMS = 100;
    EXPECT_TRUE(ICMSDe(nota, w).contains(QStringLiteral("<pICMS>100.00</pICMS>")));
    nota.infNFe.Versao = 4.00;
    EXPECT_TRUE(ICMSDe(nota, w).contains(QStringLiteral("<pICMS>100.0000</pICMS>")));
}

TEST(NFeWICMSRegras, SimplesNacional) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    nota.Emit.CRT = crtSimplesNacional;
    TICMS& c = nota.Det[0].Imposto.ICMS;
    TNFeW w(nota);

    // A single-phase CST wins over the regime.
    c = TICMS{};
    c.CST = cst02;
    EXPECT_TRUE(ICMSDe(nota, w).startsWith(QStringLiteral("<ICMS><ICMS02><orig>0</orig><CST>02</CST>")));

    // Empty origin: left out for 102, empty element and alert for 101.
    c = TICMS{};
    c.orig = oeVazio;
    c.CSOSN = csosn102;
    EXPECT_EQ(ICMSDe(nota, w), QStringLiteral("<ICMS><ICMSSN102><CSOSN>102</CSOSN></ICMSSN102></ICMS>"));
    c.CSOSN = csosn101;
    EXPECT_TRUE(ICMSDe(nota, w).contains(QStringLiteral("<orig/>")));
    EXPECT_TRUE(w.Gerador.ListaDeAlertas.join(u'\n').contains(
        QStringLiteral("orig(Origem da mercadoria) - Nenhum valor informado")));

    // CSOSN 900 without pCredSN: no credit elements even with vCredICMSSN.
    c = TICMS{};
    c.CSOSN = csosn900;
    c.vCredICMSSN = 5;
    EXPECT_EQ(ICMSDe(nota, w),
              QStringLiteral("<ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN></ICMSSN900></ICMS>"));
}
