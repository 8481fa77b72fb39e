/*
 * Shared helpers for the PIX screens: they format and read amounts, append to a log, send a report
 * to a printer or PDF, and store a paid PIX. They keep no state between calls beyond one constant
 * locale.
 */
#include "pos/screens/PixComum.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"

#include <QFile>
#include <QLocale>
#include <QPrinter>

namespace qelt::pos {

namespace {
const QLocale& brasil() {
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}
} // namespace

// No thousands mark and no currency sign: 1234.5 gives "1234,50", where FormataReaisPix() gives
// "R$ 1.234,50".
QString FormataValorPix(double valor) {
    return QString::number(valor, 'f', 2).replace(u'.', u',');
}

QString FormataReaisPix(double valor) {
    return QStringLiteral("R$ ") + brasil().toString(valor, 'f', 2);
}

// Accepts comma or point: "R$ 1.234,56" gives 1234.56, but a lone mark counts as decimal, so
// "1.234" gives 1.234. Unreadable or empty text returns 0, and only ok, which may be null, tells
// that from a real zero.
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

// Logging is best effort: if the file cannot be opened, the message is dropped and the caller
// carries on.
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

// Stores the payment and returns its new code. A key clash is retried, up to three attempts in
// all; other database errors, and the third clash, go to the caller.
int GravaPixPago(data::TConnection& conexao, int idVenda, int idVendaFPG, const QString& idPix,
                 const std::function<int()>& numerador) {
    for (int tentativa = 1;; ++tentativa) {
        try {
            data::TTransactionGuard transacao(conexao);
            // Asked again on every attempt, because repeating the same number would clash again.
            const int codigo = numerador();
            data::ExecStatement(conexao,
                                QStringLiteral("INSERT INTO PIX (CODIGO, FK_VENDA, FK_VENDA_FPG, ID_PIX) "
                                               "VALUES (:CODIGO, :FK_VENDA, :FK_VENDA_FPG, :ID_PIX)"),
                                {{QStringLiteral("CODIGO"), codigo},
                                 {QStringLiteral("FK_VENDA"), idVenda},
                                 {QStringLiteral("FK_VENDA_FPG"), idVendaFPG},
                                 {QStringLiteral("ID_PIX"), idPix}});
            transacao.Commit();
            return codigo;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 3) throw;
        }
    }
}

} // namespace qelt::pos
