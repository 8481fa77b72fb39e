#pragma once
#include "fiscal/nfe/VizeNFe.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qelt::test {

// A note of the NF-e test helpers as a printout sees it: written to XML by the writer,
// with its authorisation protocol (and for model 65 the QR code and query address), in
// homologation, then read back into a component's note list.
struct TNotaImpressa {
    QTemporaryDir Pasta;
    fiscal::nfe::TVizeNFe Componente;
    QString XML;
    QString Chave;
    QString QRCode;

    // extras: item count beyond the helper's; tpEmis: the form of issue.
    explicit TNotaImpressa(int modelo, int itensExtras = 0,
                           fiscal::TpcnTipoEmissao tpEmis = fiscal::teNormal);
    fiscal::nfe::TNFe& Nota();
};

// pdftotext -layout of a PDF file.
QString TextoDoPDF(const QString& pdf);
// Every code zbarimg reads on the pages of a PDF rendered at 300 dpi, as "TYPE:data".
QStringList CodigosDoPDF(const QString& pdf);

} // namespace qelt::test
