#include "CasosICMS.h"
#include "Esquema.h"
#include "NotaTeste.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

class NFeWICMS : public ::testing::TestWithParam<qelt::test::TCasoICMS> {};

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
        const QByteArray assinada =
            Ssl().Assinar(xml.toUtf8(), QStringLiteral("NFe"), QStringLiteral("infNFe"));
        EXPECT_TRUE(qelt::test::ValidoNoEsquema(assinada, qelt::test::EsquemaNFe())) << modelo;
        EXPECT_TRUE(qelt::test::ValidoNoEsquema(assinada, qelt::test::EsquemaNFeReforma())) << modelo;
    }
}

INSTANTIATE_TEST_SUITE_P(Matriz, NFeWICMS, ::testing::ValuesIn(qelt::test::kCasosICMS),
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

// A block opened by its values: where the form makes it optional, its rows go together or not
// at all, the FCP of the substitution only inside its substitution.
TEST(NFeWICMSRegras, BlocosOpcionaisDaForma) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    TICMS& c = nota.Det[0].Imposto.ICMS;
    TNFeW w(nota);

    // CST 51 without a modality: modBC left out, the rest of its own block written.
    c = TICMS{};
    c.CST = cst51;
    c.modBC = dbiNenhum;
    c.vBC = 10;
    const QString g51 = ICMSDe(nota, w);
    EXPECT_FALSE(g51.contains(QStringLiteral("modBC"))) << g51.toStdString();
    EXPECT_TRUE(g51.contains(QStringLiteral("<CST>51</CST><pRedBC>0.0000</pRedBC><vBC>10.00</vBC>")));

    // CST 40 before 3.10: the relief's motive only with a relieved value.
    c = TICMS{};
    c.CST = cst40;
    c.motDesICMS = mdiOutros;
    nota.infNFe.Versao = 3.00;
    EXPECT_FALSE(ICMSDe(nota, w).contains(QStringLiteral("motDesICMS")));
    c.vICMS = 2;
    EXPECT_TRUE(ICMSDe(nota, w).contains(QStringLiteral("<vICMS>2.00</vICMS><motDesICMS>9</motDesICMS>")));
    nota.infNFe.Versao = 4.00;

    nota.Emit.CRT = crtSimplesNacional;
    c = TICMS{};
    c.CSOSN = csosn900;
    c.vFCPST = 1;
    EXPECT_EQ(ICMSDe(nota, w),
              QStringLiteral("<ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN></ICMSSN900></ICMS>"));
    c.vICMSST = 3;
    EXPECT_TRUE(ICMSDe(nota, w).contains(
        QStringLiteral("<vICMSST>3.00</vICMSST><vBCFCPST>0.00</vBCFCPST><pFCPST>0.0000</pFCPST>"
                       "<vFCPST>1.00</vFCPST></ICMSSN900>")));
}
