/*
 * Builds an authorised test note and reads printed PDFs back as text and bar codes. The
 * constructor fills a local note, writes it to XML once to obtain the key, adds what depends on
 * that key, writes it again and loads the result into the component. Prints therefore see a note
 * that has been through the writer and the reader, which Nota() returns. The two PDF helpers run
 * pdftotext, pdftoppm and zbarimg, which must be on the PATH.
 */
#include "NotaImpressa.h"

#include "NotaTeste.h"

#include "fiscal/core/certificados/Signature.h"
#include "fiscal/nfe/NotaFiscal.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace qelt::test {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

TNotaImpressa::TNotaImpressa(int modelo, int itensExtras, TpcnTipoEmissao tpEmis) {
    TNFe nota;
    PreencherNota(nota, modelo);
    nota.Ide.tpAmb = taHomologacao;
    nota.Ide.tpEmis = tpEmis;
    // Any form of issue other than the normal one has to state when the contingency began and why.
    if (tpEmis != teNormal) {
        nota.Ide.dhCont = QDateTime(QDate(2026, 3, 10), QTime(9, 0, 0));
        nota.Ide.xJust = QStringLiteral("Falha de comunicacao com a SEFAZ autorizadora");
    }
    for (int i = 0; i < itensExtras; ++i) {
        // Copies of the first item keep the totals' own figures; only the lines matter here.
        TDetCollectionItem& d = *nota.Det.New();
        d.Prod = nota.Det[0].Prod;
        d.Imposto = nota.Det[0].Imposto;
        // Count() is read after New(), so it already includes this item and gives its number
        // starting from 1.
        d.Prod.nItem = nota.Det.Count();
        d.Prod.cProd = QStringLiteral("X%1").arg(i + 1, 3, 10, QChar('0'));
        // Longer than the 40-character description column, so it wraps, while "PRODUTO EXTRA
        // NUMERO 070" is 24 characters and stays whole on the first line for the tests to find.
        d.Prod.xProd =
            QStringLiteral("PRODUTO EXTRA NUMERO %1 COM UMA DESCRICAO LONGA PARA QUEBRAR EM DUAS LINHAS")
                .arg(i + 1, 3, 10, QChar('0'));
    }
    // Must come before the protocol is filled, which copies DigestValue from this signature.
    AssinaturaFicticia(nota);
    {
        TNFeW w(nota);
        w.GerarXml(); // fixes the key
    }
    // Drops the "NFe" prefix of the ID and leaves the 44 digits.
    Chave = nota.infNFe.ID.mid(3);
    nota.procNFe.tpAmb = taHomologacao;
    nota.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    nota.procNFe.chNFe = Chave;
    nota.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 5));
    nota.procNFe.nProt = QStringLiteral("135260000123456");
    nota.procNFe.digVal = nota.signature.DigestValue;
    nota.procNFe.cStat = 100;
    nota.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    nota.procNFe.Versao = QStringLiteral("4.00");
    if (modelo == 65) {
        QRCode = "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/"
                 "ConsultaQRCode.aspx?p=" +
                 Chave + "|2|2|1|3B2C9A0F6D1E5B7C8A9F0E1D2C3B4A5968778695";
        nota.infNFeSupl.qrCode = QRCode;
        nota.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
    }
    TNFeW w(nota);
    w.GerarXml();
    XML = w.Gerador.ArquivoFormatoXML;
    Componente.Configuracoes().Geral().SetModeloDF(modelo == 65 ? moNFCe : moNFe);
    // A fatal assertion cannot be used in a constructor, so a failed load is only recorded. Nota()
    // takes the first entry and relies on this load having worked.
    if (!Componente.NotasFiscais().LoadFromString(XML)) ADD_FAILURE() << "nota não lida de volta";
}

TNFe& TNotaImpressa::Nota() {
    return Componente.NotasFiscais()[0].NFe();
}

QString TextoDoPDF(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False covers both a tool that did not start and one that ran over a minute. The failure is
    // recorded and the caller still gets whatever text there was.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        ADD_FAILURE() << "pdftotext falhou em " << pdf.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList CodigosDoPDF(const QString& pdf) {
    QTemporaryDir pasta;
    QProcess r;
    r.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-gray"), pdf, pasta.filePath(QStringLiteral("pg"))});
    if (!r.waitForFinished(120000) || r.exitCode() != 0) ADD_FAILURE() << "pdftoppm falhou";
    QStringList codigos;
    // pdftoppm pads page numbers to equal width, so sorting by name keeps the codes in page order.
    for (const QString& png :
         QDir(pasta.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        QProcess z;
        z.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), pasta.filePath(png)});
        // The exit code is not checked, because zbarimg reports a page without symbols as an
        // error; such a page simply adds nothing.
        z.waitForFinished(120000);
        for (const QString& l : QString::fromUtf8(z.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            codigos << l;
    }
    return codigos;
}

} // namespace qelt::test
