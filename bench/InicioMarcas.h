#pragma once
// What bench_inicio and its start-up child share: the moment a widget is first painted and
// the resident memory, written to stdout as "<mark> <CLOCK_MONOTONIC ns> <VmRSS kB>", which the
// parent compares with its own clock read just before it started the process.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace qelt::bench {

inline long long AgoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

inline long long RssKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:")) return linha.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Notes when its widget first receives a paint event.
class TPrimeiraPintura : public QObject {
public:
    explicit TPrimeiraPintura(QWidget* w) { w->installEventFilter(this); }
    long long ns = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && ns == 0) ns = AgoraNs();
        return false;
    }
};

// Runs the event loop until every watcher has seen its paint (10 s at most); false on a timeout.
inline bool EsperaPinturas(std::initializer_list<const TPrimeiraPintura*> pinturas) {
    QDeadlineTimer prazo(10000);
    auto pintadas = [&] {
        for (const TPrimeiraPintura* p : pinturas)
            if (p->ns == 0) return false;
        return true;
    };
    while (!pintadas() && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return pintadas();
}

inline void Marca(const char* nome, long long ns, long long rss) {
    std::printf("%s %lld %lld\n", nome, ns, rss);
    std::fflush(stdout);
}

} // namespace qelt::bench
