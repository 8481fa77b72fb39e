#pragma once
// A main for the Google Benchmark programs: runs every registered benchmark, then prints each
// measured path's time beside its bare side's, their ratio and its target, and exits non-zero
// when a ratio is above its target (or a benchmark failed), as the other benchmarks do.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qelt::bench {

struct TRazao {
    const char* caminho; // the benchmark of the path measured
    const char* bare;    // the benchmark of its bare side
    double alvo;         // the highest ratio allowed
};

class TColetaTempos : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> segundos; // real time per iteration, by function name
    bool falhou = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) falhou = true;
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                segundos[r.run_name.function_name] = r.real_accumulated_time / r.iterations;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

inline int RodaComparando(int argc, char** argv, const std::vector<TRazao>& razoes) {
    benchmark::Initialize(&argc, argv);
    TColetaTempos coleta;
    benchmark::RunSpecifiedBenchmarks(&coleta);
    benchmark::Shutdown();
    bool dentro = !coleta.falhou;
    for (const TRazao& r : razoes) {
        const auto c = coleta.segundos.find(r.caminho), b = coleta.segundos.find(r.bare);
        if (c == coleta.segundos.end() || b == coleta.segundos.end()) continue; // filtered out
        const double razao = c->second / b->second;
        std::printf("%s: %.3f ms, bare %s: %.3f ms, ratio %.2fx (target %.1fx)\n", r.caminho, c->second * 1e3,
                    r.bare, b->second * 1e3, razao, r.alvo);
        dentro = dentro && razao <= r.alvo;
    }
    return dentro ? 0 : 1;
}

} // namespace qelt::bench
