#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace qelt::monitor {

class TProcessa;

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

signals:
    void Memo1Line(const QString& line);
    void ActivityChanged(bool running);
    void RunFinished();

private:
    bool start();
    void ProcessingFinished();

    bool running_ = false;
    QPointer<TProcessa> last_;
};

} // namespace qelt::monitor
