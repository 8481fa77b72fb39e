#pragma once
#include "monitor/Processa.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace qelt::monitor {

// The run cycle of the main thread: one run at a time, a run at start, on "Executar"
// and 60 seconds after the end of the previous run.
class TMonitor : public QObject {
    Q_OBJECT
public:
    explicit TMonitor(QObject* parent = nullptr);

    QString IniPath;
    QString BaseUrl;
    QString AccessKey;
    // Runs on the main thread after a tick that started a run and after "Executar".
    std::function<void()> AfterRunStarted;

    QTimer Timer1;
    bool Running() const { return running_; }

    void execute(); // "Já está executando." while a run is under way
    void Timer1Timer();
    void Executar(); // the button: execute, then the dashboard hook

    // Files of the last run that were refused or not sent (they go again at the next run).
    int Pendentes() const { return pendentes_; }

signals:
    void Memo1Line(const QString& line);
    void ActivityChanged(bool running);
    void RunFinished();
    void PendentesChanged(int arquivos);

private:
    bool start();
    void ProcessingFinished();

    bool running_ = false;
    int pendentes_ = 0;
    QPointer<TProcessa> last_;
    // the damaged files told so far, across the runs: each is told once until it changes
    std::shared_ptr<TDanificados> danificados_ = std::make_shared<TDanificados>();
    std::shared_ptr<QHash<QString, QString>> pastasAvisadas_ = std::make_shared<QHash<QString, QString>>();
};

} // namespace qelt::monitor
