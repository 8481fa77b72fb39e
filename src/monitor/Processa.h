#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

namespace qelt::monitor {

bool IsValidXml(const QString& path);     // well-formed; no network, no DTD loading
QString FileSha1Hex(const QString& path); // raises when the file cannot be read
bool IsAlreadyUploaded(const QString& digest, int kind);
void RecordUploadedFile(const QString& digest, int kind);

// The damaged files already reported, by path, with the size and time they had then: one is
// reported again only once it changes. Kept by the run cycle from one run to the next.
struct TDanificado {
    qint64 tamanho = -1;
    QDateTime alterado;
    bool operator==(const TDanificado& o) const { return tamanho == o.tamanho && alterado == o.alterado; }
};
using TDanificados = QHash<QString, TDanificado>;

// One scan-and-upload run over the folders of the settings file, free of any window:
// lines for the monitor list go to Memo1.
class TScanRun {
public:
    QString IniPath;   // Plenzivo.ini, read again by every run
    QString BaseUrl;   // the service's base address, ending with "/"
    QString AccessKey; // the service's key for this shop
    std::function<void(const QString&)> Memo1;
    // Shared with the runs before and after; a run without one reports every damaged file.
    std::shared_ptr<TDanificados> Danificados = std::make_shared<TDanificados>();
    // The settings keys whose folder was reported unset or missing, with the folder then: told
    // again only once the setting changes.
    std::shared_ptr<QHash<QString, QString>> PastasAvisadas = std::make_shared<QHash<QString, QString>>();

    void Run();
    void ProcessaPasta(const QString& folder, int kind, const QString& chave = QString());
    void ListFilesFolder(const QString& folder, int kind);

    // Of the last Run: files sent, and files refused or not sent (they go at the next run).
    int Enviados = 0;
    int Pendentes = 0;

private:
    void memo(const QString& line) {
        if (Memo1) Memo1(line);
    }
    int pastas_ = 0;
};

// The worker thread of one run; it frees itself when it ends.
class TProcessa : public QThread {
    Q_OBJECT
public:
    explicit TProcessa(TScanRun scan);

signals:
    void Memo1Line(const QString& line);
    void Starting();              // delivered blocking: the window is ready before the first folder
    void Pendentes(int arquivos); // at the end: the files of the run that were not delivered

protected:
    void run() override;

private:
    TScanRun scan_;
};

} // namespace qelt::monitor
