// The head of the note in every layout: the XML, its TXT form and the alerts against a
// reference, and the XML read back and written again to the same bytes.
#include "CabecalhoTeste.h"

#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

const double kVersoesCabecalho[] = {4.00, 3.10, 3.00, 2.00};

QString EscreverCabecalho(TNFe& nota, bool comTXT = false) {
    TNFeW w(nota);
    w.Opcoes.GerarTXTSimultaneamente = comTXT;
    w.Opcoes.ValidarInscricoes = true;
    w.Gerador.Opcoes.IdentarXML = comTXT;
    w.GerarXml();
    if (!comTXT) return w.Gerador.ArquivoFormatoXML;
    return w.Gerador.ArquivoFormatoXML + QStringLiteral("\n--- TXT\n") + w.Gerador.ArquivoFormatoTXT +
           QStringLiteral("\n--- alertas\n") + w.Gerador.ListaDeAlertas.join(u'\n') + u'\n';
}

} // namespace

TEST(NFeWIde, CabecalhoConfereComReferenciaEmCadaLayout) {
    for (double v : kVersoesCabecalho) {
        TNFe nota;
        qelt::test::PreencherCabecalho(nota, v);
        const QString nome = QString::number(v * 100, 'f', 0);
        EXPECT_GOLDEN(EscreverCabecalho(nota, true).toUtf8(),
                      QStringLiteral("fiscal/nfe/xml/golden/cabecalho%1.txt").arg(nome));
    }
}

TEST(NFeRIde, CabecalhoRelidoEscreveOsMesmosBytes) {
    for (double v : kVersoesCabecalho) {
        TNFe nota;
        qelt::test::PreencherCabecalho(nota, v);
        QString xml = EscreverCabecalho(nota);
        TNFe lida;
        TNFeR r(lida);
        r.Leitor.Arquivo =
            QString(xml).remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
        r.LerXml();
        EXPECT_EQ(EscreverCabecalho(lida).toStdString(), xml.toStdString()) << v;
        EXPECT_EQ(lida.Ide.NFref.Count(), 6) << v;
        EXPECT_EQ(lida.Ide.NFref[3].RefNFP.modelo, QStringLiteral("4")) << v;
        EXPECT_EQ(lida.Retirada.IE, QStringLiteral("ISENTO")) << v;
        EXPECT_EQ(lida.Avulsa, nota.Avulsa) << v;
        EXPECT_EQ(lida.Entrega, nota.Entrega) << v;
    }
}
