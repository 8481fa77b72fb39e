#include "monitor/Processa.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "monitor/Connection.h"
#include "monitor/Documentos.h"
#include "monitor/Log.h"
#include "monitor/UploadXML.h"
#include "platform/Exception.h"
#include "platform/ini/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <libxml/parser.h>
#include <memory>

namespace qelt::monitor {

bool IsValidXml(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, f.errorString()));
    fiscal::ExigirTamanhoArquivoXml(f);
    const QByteArray bytes = f.readAll();
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> ctxt(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!ctxt) throw Exception(QStringLiteral("Não foi possível criar o leitor de XML."));
    // No network, no external DTD or entities: only whether the document is well formed.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt.get(), bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                      nullptr, options);
    const bool ok = doc != nullptr && ctxt->wellFormed;
    if (doc) xmlFreeDoc(doc);
    return ok;
}

QString FileSha1Hex(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, f.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&f))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, f.errorString()));
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

bool IsAlreadyUploaded(const QString& digest, int kind) {
    TConnection conn;
    conn.Exec("select 1 from arquivos where path = :path and hash = :hash",
              {{"path", UploadPath(kind)}, {"hash", digest}});
    return conn.Query().next();
}

void RecordUploadedFile(const QString& digest, int kind) {
    TConnection conn;
    conn.Exec("insert into arquivos (path, hash) values (:path, :hash)",
              {{"path", UploadPath(kind)}, {"hash", digest}});
}

void TScanRun::Run() {
    platform::TIniFile ini(IniPath);
    Enviados = Pendentes = pastas_ = 0;
    for (const TPastaConfigurada& p : PastasConfiguradas)
        ProcessaPasta(ini.ReadString("DATA", p.key, QString()), p.kind, p.key);
    // one line per run, whatever the folders hold: the files themselves have lines of their own
    TLog::GetInstance().INFO(QStringLiteral("Pasta"),
                             QStringLiteral("%1 pasta(s) lida(s), %2 arquivo(s) enviado(s), %3 pendente(s)")
                                 .arg(pastas_)
                                 .arg(Enviados)
                                 .arg(Pendentes));
}

void TScanRun::ProcessaPasta(const QString& folder, int kind, const QString& chave) {
    TLog& log = TLog::GetInstance();
    const QString classe = QStringLiteral("Pasta");
    try {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            ++pastas_;
            if (!chave.isEmpty()) PastasAvisadas->remove(chave);
            ListFilesFolder(folder, kind);
        } else {
            // told once per setting, not at every run
            const auto avisada = PastasAvisadas->constFind(chave);
            if (!chave.isEmpty() && avisada != PastasAvisadas->cend() && *avisada == folder) return;
            if (!chave.isEmpty()) PastasAvisadas->insert(chave, folder);
            log.ERRO(classe, folder.isEmpty() ? QString::fromUtf8("pasta não configurada")
                                              : folder + QString::fromUtf8(" não existe"));
        }
    } catch (const std::exception& e) {
        // the service out of reach, the store unusable: the folder's other files wait as well
        const QString text = QString::fromUtf8(e.what());
        log.ERRO(classe, text);
        memo("Erro: " + text);
        ++Pendentes;
    } catch (...) {
        log.ERRO(classe, QString::fromUtf8("erro desconhecido em ") + folder);
        memo("Erro: erro desconhecido");
        ++Pendentes;
    }
}

void TScanRun::ListFilesFolder(const QString& folder, int kind) {
    TLog& log = TLog::GetInstance();
    const QString classe = QStringLiteral("Arquivo");
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : entries) {
        if (name.startsWith('.')) continue;
        const QString path = folder + "/" + name;
        const QFileInfo info(path);
        if (info.isDir()) {
            ListFilesFolder(path, kind);
            continue;
        }
        if (!name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) continue;
        // one file refused (too large to read) leaves the others to be sent
        QString recusado;
        bool valido = false;
        try {
            valido = IsValidXml(path);
        } catch (const Exception& e) {
            recusado = e.Message();
        }
        if (!valido) {
            const TDanificado agora{info.size(), info.lastModified()};
            const auto visto = Danificados->constFind(path);
            if (visto != Danificados->cend() && *visto == agora) continue; // told already
            Danificados->insert(path, agora);
            if (recusado.isEmpty()) {
                log.ERRO(classe, path + QString::fromUtf8(": XML inválido"));
                memo("Arquivo: " + name + QString::fromUtf8(": XML inválido, não enviado."));
            } else {
                log.ERRO(classe, recusado);
                memo("Arquivo: " + name + QString::fromUtf8(" não enviado: ") + recusado);
            }
            continue;
        }
        Danificados->remove(path);
        const QString digest = FileSha1Hex(path);
        if (IsAlreadyUploaded(digest, kind)) continue;
        QString recusa;
        if (UploadXML(BaseUrl + UploadPath(kind), AccessKey, path, &recusa)) {
            RecordUploadedFile(digest, kind);
            log.INFO(classe, path + " enviado");
            memo("Arquivo: " + name + " enviado.");
            ++Enviados;
        } else {
            memo("Arquivo: " + name + QString::fromUtf8(" recusado pelo serviço: ") + recusa +
                 QString::fromUtf8(" (será enviado de novo na próxima execução)."));
            ++Pendentes;
        }
    }
}

TProcessa::TProcessa(TScanRun scan) : scan_(std::move(scan)) {
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TProcessa::run() {
    emit Starting();
    scan_.Memo1 = [this](const QString& line) { emit Memo1Line(line); };
    scan_.Run();
    emit Pendentes(scan_.Pendentes);
}

} // namespace qelt::monitor
