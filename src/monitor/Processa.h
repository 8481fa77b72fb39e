#pragma once
#include <QString>
#include <QThread>
#include <functional>

namespace qelt::monitor {

bool IsValidXml(const QString& path);     // well-formed; no network, no DTD loading
QString FileSha1Hex(const QString& path); // raises when the file cannot be read
bool IsAlreadyUploaded(const QString& digest, int kind);
void RecordUploadedFile(const QString& digest, int kind);

// One scan-and-upload run over the folders of the settings file, free of any window:
// lines for the monitor list go to Memo1.
class TScanRun {
public:
    QString IniPath;   // Plenzivo.ini, read again by every run
    QString BaseUrl;   // the service's base address, ending with "/"
    QString AccessKey; // the service's key for this shop
    std::function<void(const QString&)> Memo1;

    void Run();
    void ProcessaPasta(const QString& folder, int kind);
    void ListFilesFolder(const QString& folder, int kind);

private:
    void memo(const QString& line) {
        if (Memo1) Memo1(line);
    }
};

// The worker thread of one run; it frees itself when it ends.
class TProcessa : public QThread {
    Q_OBJECT
public:
    explicit TProcessa(TScanRun scan);

signals:
    void Memo1Line(const QString& line);
    void Starting(); // delivered blocking: the window is ready before the first folder

protected:
    void run() override;

private:
    TScanRun scan_;
};

} // namespace qelt::monitor
