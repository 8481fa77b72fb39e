// The head of the note in every layout: its XML, TXT form and alerts against a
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

QString EscreverCabecalho(TNFe& nota) {
    TNFeW w(nota);
    w.Opcoes.ValidarInscricoes = true;
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

// The head alone, from infNFe to the first item, in XML and TXT, with its alerts: the
// items have references of their own.
QString Cabecalho(TNFe& nota) {
    TNFeW w(nota);
    w.Opcoes.GerarTXTSimultaneamente = true;
    w.Opcoes.ValidarInscricoes = true;
    w.Gerador.Opcoes.IdentarXML = true;
    w.GerarXml();
    const QString& xml = w.Gerador.ArquivoFormatoXML;
    const qsizetype inicio = xml.indexOf(QStringLiteral("<infNFe"));
    const QString& txt = w.Gerador.ArquivoFormatoTXT;
    QStringList alertas;
    for (const QString& a : std::as_const(w.Gerador.ListaDeAlertas))
        for (const char* g : {"<ide>", "<emit>", "<avulsa>", "<dest>", "<retirada>", "<entrega>", "<autXML>"})
            if (a.startsWith(QStringLiteral("TAG:") + QLatin1String(g))) alertas << a;
    return xml.mid(inicio, xml.indexOf(QStringLiteral("<det "), inicio) - inicio) +
           QStringLiteral("\n--- TXT\n") + txt.left(txt.indexOf(QStringLiteral("\nH|")) + 1) +
           QStringLiteral("--- alertas\n") + alertas.join(u'\n') + u'\n';
}

} // namespace

TEST(NFeWIde, CabecalhoConfereComReferenciaEmCadaLayout) {
    for (double v : kVersoesCabecalho) {
        TNFe nota;
        qelt::test::PreencherCabecalho(nota, v);
        const QString nome = QString::number(v * 100, 'f', 0);
        EXPECT_GOLDEN(Cabecalho(nota).toUtf8(),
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
