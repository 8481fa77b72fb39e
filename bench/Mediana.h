#pragma once
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

// The median of `vezes` runs of f, in milliseconds: one slow run (a page fault, the other core
// busy) does not move it.
template <typename F> double Mediana(int vezes, F&& f) {
    std::vector<double> ms;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}
