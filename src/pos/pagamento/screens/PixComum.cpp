#include "pos/pagamento/screens/PixComum.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"

#include <QFile>
#include <QLocale>
#include <QPrinter>

namespace qelt::pos {

double LeValorPix(const QString& texto, bool* ok) {
    QString t = texto.trimmed();
    t.remove(QStringLiteral("R$")).remove(u' ');
    // The last separator is the decimal one; any other is a thousands mark.
    const qsizetype decimal = std::max(t.lastIndexOf(u','), t.lastIndexOf(u'.'));
    if (decimal >= 0) {
        QString inteiro = t.left(decimal);
        inteiro.remove(u'.').remove(u',');
        t = inteiro + u'.' + t.mid(decimal + 1);
    }
    bool lido = false;
    const double v = t.toDouble(&lido);
    if (ok) *ok = lido;
    return lido ? v : 0;
}

void RegistraLogPIX(const QString& mensagem) {
    QFile f(os::ProgramFolder() + QStringLiteral("/LogPIX.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    f.write((mensagem + QStringLiteral("\r\n")).toUtf8());
}

void ImprimeRelatorioNaPorta(report::TRelatorio& relatorio, const QString& porta) {
    if (porta.trimmed().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        relatorio.ExportarPDF(porta.trimmed());
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    if (!porta.trimmed().isEmpty()) impressora.setPrinterName(porta.trimmed());
    relatorio.Imprimir(impressora);
}

} // namespace qelt::pos
