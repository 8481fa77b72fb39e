// A stand-in TEF manager for the tests: watches the request file of one file-exchange
// client, acknowledges each request in the status file and answers the activation, the
// administrative menu, the PIN-pad document capture and the confirmation. Every request
// received is appended to the log file as it came. Arguments:
//   <request> <status> <response> <log> <document keyed on the PIN pad> [silent | adm=<file>]
// "silent" acknowledges nothing, as a manager that is not running; adm=<file> answers the
// administrative menu with the fields of that file instead.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QThread>

namespace {

QMap<QString, QString> campos(const QByteArray& texto) {
    QMap<QString, QString> m;
    for (QByteArray l : texto.split('\n')) {
        l.replace('\r', "");
        const int i = l.indexOf('=');
        if (i > 0)
            m.insert(QString::fromLatin1(l.left(i)).trimmed(), QString::fromLatin1(l.mid(i + 1)).trimmed());
    }
    return m;
}

void escreve(const QString& caminho, const QString& texto) {
    const QString tmp = caminho + ".tmp";
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(texto.toLatin1());
    f.close();
    QFile::remove(caminho);
    QFile::rename(tmp, caminho);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 6) return 2;
    const QString req = a[1], sts = a[2], resp = a[3], log = a[4], documento = a[5];
    const bool mudo = a.size() > 6 && a[6] == "silent";
    QString adm;
    if (a.size() > 6 && a[6].startsWith("adm=")) {
        QFile f(a[6].mid(4));
        if (f.open(QIODevice::ReadOnly)) adm = QString::fromLatin1(f.readAll());
    }
    for (;;) {
        QThread::msleep(20);
        QFile f(req);
        if (!f.exists() || !f.open(QIODevice::ReadOnly)) continue;
        const QByteArray texto = f.readAll();
        f.close();
        const auto m = campos(texto);
        if (!m.contains("999-999")) continue;
        QFile::remove(req);
        QFile l(log);
        if (l.open(QIODevice::Append)) l.write(texto + "----\n");
        if (mudo) continue;
        const QString cab = m.value("000-000"), id = m.value("001-000");
        const QString topo = "000-000 = " + cab + "\r\n001-000 = " + id + "\r\n";
        escreve(sts, topo + "999-999 = 0\r\n");
        if (cab == "ADM" && !adm.isEmpty())
            escreve(resp, topo + adm);
        else if (cab == "ADM")
            escreve(resp,
                    topo + "009-000 = 0\r\n027-000 = 77\r\n028-000 = 2\r\n029-001 = \"REIMPRESSAO ADM\"\r\n"
                           "029-002 = \"NSU 000123\"\r\n030-000 = Operação administrativa concluída\r\n"
                           "999-999 = 0\r\n");
        else if (cab == "CDP")
            escreve(resp, topo + "009-000 = 0\r\n751-000 = " +
                              (m.value("750-000") == "F" ? documento : QString()) + "\r\n999-999 = 0\r\n");
    }
}
