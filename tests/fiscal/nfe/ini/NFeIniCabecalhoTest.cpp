// The head of the note in the INI exchange: its sections against a reference, read back,
// and the older key names and defaults of the first files.
#include "../xml/CabecalhoTeste.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/NFeIniWriter.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// Generates a note's XML, writes the note as INI text, and compares the part before the first
// product with a stored reference. The same text is then read into a fresh note and its head
// compared group by group. The XML writer runs first, so the INI writer sees the note in the state
// GerarXml leaves it in. The other tests feed short hand-written texts to the reader, with
// ExigirGrupos off because those texts hold only the sections under test.
QString IniDaNota(TNFe& nota) {
    TNFeW w(nota);
    w.GerarXml();
    return TNFeIniWriter(nota).GravarIni();
}

} // namespace

TEST(NFeIniIde, CabecalhoConfereComReferenciaEVolta) {
    TNFe nota;
    qelt::test::PreencherCabecalho(nota, 4.00);
    const QString ini = IniDaNota(nota);
    // Only the head is compared here. Without a product section indexOf gives -1 and left returns
    // the whole text, so the reference would fail rather than pass by accident.
    const QString cabecalho = ini.left(ini.indexOf(QStringLiteral("[Produto001]")));
    EXPECT_GOLDEN(cabecalho.toUtf8(), QStringLiteral("fiscal/nfe/ini/golden/cabecalho.ini"));
    TNFe lida;
    // The full text is read, not the cut head, because the reader keeps its default demand for the
    // note's groups here.
    TNFeIniReader(lida).LerIni(ini);
    // the INI carries neither the key's check digit nor the older layouts' exit time
    lida.Ide.cDV = nota.Ide.cDV;
    // These fields are copied over so that the comparison of the whole Ide below still covers all
    // the others.
    lida.Ide.hSaiEnt = nota.Ide.hSaiEnt;
    EXPECT_EQ(lida.Ide, nota.Ide);
    EXPECT_EQ(lida.Emit, nota.Emit);
    EXPECT_EQ(lida.Avulsa, nota.Avulsa);
    EXPECT_EQ(lida.Dest, nota.Dest);
    // For the delivery address only the street and the city code are compared, not the whole
    // group.
    EXPECT_EQ(lida.Entrega.xLgr, nota.Entrega.xLgr);
    EXPECT_EQ(lida.Entrega.cMun, nota.Entrega.cMun);
    EXPECT_EQ(lida.autXML, nota.autXML);
}

TEST(NFeIniIde, NomesAntigosEPadroes) {
    // Some keys stand with no value, such as Modelo, Serie and PaisCod, while others, such as CRT
    // and verProc, are missing altogether. Both must end in the default.
    const QString ini = QStringLiteral("[Identificacao]\nCodigo=12\nNaturezaOperacao=VENDA\nFormaPag=1\n"
                                       "Modelo=\nSerie=\nNumero=99\nEmissao=10/03/2026 09:00:00\n"
                                       "Tipo=1\nFinalidade=4\n"
                                       "[Emitente]\nCNPJCPF=11222333000181\nRazao=Loja\nFantasia=L\n"
                                       "Logradouro=Rua A\nNumero=\nBairro=Centro\nCidadeCod=3550308\n"
                                       "Cidade=SAO PAULO\nUF=SP\nPaisCod=\n"
                                       "[Destinatario]\nCPF=12345678909\nNomeRazao=Cliente\nindIEDest=\n"
                                       "cPais=\n"
                                       "[Entrega]\nCNPJ=12345678909\nxLgr=Rua C\nPaisCod=\n"
                                       "[Total]\nvNF=0\n");
    TNFe n;
    TNFeIniReader r(n);
    r.ExigirGrupos = false;
    r.LerIni(ini);
    EXPECT_EQ(n.Ide.cNF, 12);
    EXPECT_EQ(n.Ide.natOp, QStringLiteral("VENDA"));
    // FormaPag=1 means payment in instalments; in the same way Tipo=1 below is an outgoing note
    // and Finalidade=4 a return.
    EXPECT_EQ(n.Ide.indPag, ipPrazo);
    EXPECT_EQ(n.Ide.modelo, 65); // present but empty takes the default
    EXPECT_EQ(n.Ide.serie, 1);
    EXPECT_EQ(n.Ide.nNF, 99);
    EXPECT_EQ(n.Ide.dEmi, QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    EXPECT_EQ(n.Ide.tpNF, tnSaida);
    EXPECT_EQ(n.Ide.finNFe, fnDevolucao);
    // The text gives no process version, so this is the reader's own default.
    EXPECT_EQ(n.Ide.verProc, QStringLiteral("VIZeNFe"));
    EXPECT_EQ(n.Emit.CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(n.Emit.xNome, QStringLiteral("Loja"));
    EXPECT_EQ(n.Emit.xFant, QStringLiteral("L"));
    EXPECT_EQ(n.Emit.CRT, crtRegimeNormal);
    EXPECT_EQ(n.Emit.EnderEmit.xLgr, QStringLiteral("Rua A"));
    EXPECT_EQ(n.Emit.EnderEmit.xBairro, QStringLiteral("Centro"));
    EXPECT_EQ(n.Emit.EnderEmit.cMun, 3550308);
    EXPECT_EQ(n.Emit.EnderEmit.xMun, QStringLiteral("SAO PAULO"));
    // PaisCod is empty and no country name is given, so code and name fall back to Brazil
    // together.
    EXPECT_EQ(n.Emit.EnderEmit.cPais, kCodigoPaisBrasil);
    EXPECT_EQ(n.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
    // The document arrives under the key CPF here and CNPJCPF for the issuer; both land in the
    // same field.
    EXPECT_EQ(n.Dest.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(n.Dest.xNome, QStringLiteral("Cliente"));
    EXPECT_EQ(n.Dest.indIEDest, inContribuinte);
    EXPECT_EQ(n.Dest.EnderDest.cPais, kCodigoPaisBrasil);
    // The value stands under CNPJ but has the eleven digits of a CPF; it is kept as written.
    EXPECT_EQ(n.Entrega.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(n.Entrega.cPais, kCodigoPaisBrasil);
    EXPECT_EQ(n.Entrega.xPais, QStringLiteral("BRASIL"));
}

TEST(NFeIniIde, ReferenciaComNumeroQueNaoEUmFalhaNomeandoSecaoEChave) {
    TNFe n;
    TNFeIniReader r(n);
    r.ExigirGrupos = false;
    try {
        // A1 is the only bad value, so the exception must come from Serie. A message that starts
        // with section and key lets the user find the line in the file.
        r.LerIni(QStringLiteral("[NFref001]\nTipo=NF\ncUF=35\nCNPJ=11222333000181\nSerie=A1\nnNF=5\n"));
        ADD_FAILURE() << "a series that is no number read as one";
    } catch (const EVizeNFeException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("[NFref001] Serie: ")))
            << e.Message().toStdString();
    }
    TNFe p;
    TNFeIniReader rp(p);
    rp.ExigirGrupos = false;
    // The empty series reads as 0 instead of failing like A1 above. The model is held as text, so
    // 04 keeps its leading zero.
    rp.LerIni(QStringLiteral("[NFref001]\nTipo=NFP\nCPF=12345678909\nIE=123\nModelo=04\nSerie=\nnNF=5\n"));
    ASSERT_EQ(p.Ide.NFref.Count(), 1);
    EXPECT_EQ(p.Ide.NFref[0].RefNFP.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(p.Ide.NFref[0].RefNFP.modelo, QStringLiteral("04"));
    EXPECT_EQ(p.Ide.NFref[0].RefNFP.serie, 0);
    EXPECT_EQ(p.Ide.NFref[0].RefNFP.nNF, 5);
}
