/*
 * Hands the mail to a python3 process through a temporary file and parses the JSON object its
 * script prints, giving tests a reader independent of the program's own code.
 */
#pragma once
// Reads a mail as Python's email module sees it: headers decoded, the plain and HTML
// bodies, and each attachment saved into a folder.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

namespace qelt::test {

// pastaAnexos must already exist, as the script does not create it. An empty object means failure,
// since a successful run has every key, even for a mail without bodies.
inline QJsonObject LerEmailPython(const QByteArray& mensagem, const QString& pastaAnexos) {
    QTemporaryFile arquivo;
    if (!arquivo.open()) return {};
    arquivo.write(mensagem);
    // Python opens the file by name while it is still open here, so buffered bytes must reach the
    // disk first.
    arquivo.flush();
    static const char* kScript = R"(
import email, email.policy, json, os, sys
m = email.message_from_bytes(open(sys.argv[1], 'rb').read(), policy=email.policy.default)
r = {'to': str(m['to'] or ''), 'cc': str(m['cc'] or ''), 'subject': str(m['subject'] or ''),
     'plain': '', 'html': '', 'anexos': []}
for p in m.walk():
    if p.is_multipart():
        continue
    nome = p.get_filename()
    if nome:
        caminho = os.path.join(sys.argv[2], nome)
        open(caminho, 'wb').write(p.get_payload(decode=True))
        r['anexos'].append({'nome': nome, 'tipo': p.get_content_type(),
                            'disposicao': p.get_content_disposition(), 'caminho': caminho})
    elif p.get_content_type() == 'text/plain':
        r['plain'] += p.get_content()
    elif p.get_content_type() == 'text/html':
        r['html'] += p.get_content()
print(json.dumps(r))
)";
    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"), QString::fromUtf8(kScript), arquivo.fileName(), pastaAnexos});
    // Must end before arquivo leaves scope and deletes the file.
    py.waitForFinished(30000);
    return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
}

} // namespace qelt::test
