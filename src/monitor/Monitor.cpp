#include "monitor/Monitor.h"

#include "platform/ui/Dialogs.h"

namespace qelt::monitor {

TMonitor::TMonitor(QObject* parent) : QObject(parent) {
    Timer1.setInterval(60000);
    connect(&Timer1, &QTimer::timeout, this, &TMonitor::Timer1Timer);
    Timer1.start();
}

bool TMonitor::start() {
    if (running_) return false;
    running_ = true;
    TScanRun scan;
    scan.IniPath = IniPath;
    scan.BaseUrl = BaseUrl;
    scan.AccessKey = AccessKey;
    scan.Danificados = danificados_;
    scan.PastasAvisadas = pastasAvisadas_;
    auto* worker = new TProcessa(std::move(scan));
    connect(worker, &TProcessa::Memo1Line, this, &TMonitor::Memo1Line, Qt::QueuedConnection);
    connect(
        worker, &TProcessa::Starting, this,
        [this] {
            Timer1.stop();
            emit ActivityChanged(true);
        },
        Qt::BlockingQueuedConnection);
    connect(
        worker, &TProcessa::Pendentes, this,
        [this](int n) {
            pendentes_ = n;
            emit PendentesChanged(n);
        },
        Qt::QueuedConnection);
    connect(worker, &QThread::finished, this, &TMonitor::ProcessingFinished, Qt::QueuedConnection);
    last_ = worker;
    worker->start();
    return true;
}

void TMonitor::execute() {
    if (running_) {
        ui::ShowMessage("Já está executando.");
        return;
    }
    start();
}

void TMonitor::Timer1Timer() {
    if (running_) return;
    start();
    if (AfterRunStarted) AfterRunStarted();
}

void TMonitor::Executar() {
    execute();
    if (AfterRunStarted) AfterRunStarted();
}

void TMonitor::ProcessingFinished() {
    running_ = false;
    emit ActivityChanged(false);
    Timer1.start();
    emit RunFinished();
}

} // namespace qelt::monitor
