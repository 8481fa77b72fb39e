#pragma once
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>
#include <utility>

namespace qelt::ui {

// Runs fn on a pool thread and gives its result (or throws what it threw). Meanwhile this
// thread's event loop goes on painting and running timers but takes no key or click, so the
// window stays responsive and nothing it offers starts again halfway.
template <class F> auto AguardaEmSegundoPlano(F fn) -> decltype(fn()) {
    using R = decltype(fn());
    QFuture<R> futuro = QtConcurrent::run(std::move(fn));
    QFutureWatcher<R> vigia;
    QEventLoop laco;
    QObject::connect(&vigia, &QFutureWatcherBase::finished, &laco, &QEventLoop::quit);
    vigia.setFuture(futuro);
    if (!futuro.isFinished()) laco.exec(QEventLoop::ExcludeUserInputEvents);
    futuro.waitForFinished();
    if constexpr (std::is_void_v<R>)
        return;
    else
        return futuro.result();
}

} // namespace qelt::ui
