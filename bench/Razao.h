#pragma once
// A main for the Google Benchmark programs: runs every registered benchmark in repetitions
// interleaved at random with the other benchmarks' (so neither side always runs first or on a
// quieter minute), then prints each measured path's median time beside its bare side's, their
// ratio and its target, and exits non-zero when a ratio is above its target (or a benchmark
// failed), as the other benchmarks do. Arguments given on the command line win.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
    std::map<std::string, std::vector<double>> segundos; // real time per iteration of each repetition
    bool falhou = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) falhou = true;
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                segundos[r.run_name.function_name].push_back(r.real_accumulated_time / r.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    static double Mediana(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
};

inline int RodaComparando(int argc, char** argv, const std::vector<TRazao>& razoes) {
    std::vector<char*> args(argv, argv + argc);
    const auto dado = [&](const char* opcao) {
        return std::any_of(args.begin(), args.end(), [&](const char* a) { return std::strstr(a, opcao); });
    };
    static char repeticoes[] = "--benchmark_repetitions=7",
                intercalar[] = "--benchmark_enable_random_interleaving=true";
    if (!dado("--benchmark_repetitions")) args.push_back(repeticoes);
    if (!dado("--benchmark_enable_random_interleaving")) args.push_back(intercalar);
    int n = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    TColetaTempos coleta;
    benchmark::RunSpecifiedBenchmarks(&coleta);
    benchmark::Shutdown();
    bool dentro = !coleta.falhou;
    for (const TRazao& r : razoes) {
        const auto c = coleta.segundos.find(r.caminho), b = coleta.segundos.find(r.bare);
        if (c == coleta.segundos.end() || b == coleta.segundos.end()) continue; // filtered out
        const double programa = TColetaTempos::Mediana(c->second), bare = TColetaTempos::Mediana(b->second);
        const double razao = programa / bare;
        std::printf("%s: %.3f ms, bare %s: %.3f ms (medians of %zu interleaved repetitions), ratio %.2fx "
                    "(target %.1fx)\n",
                    r.caminho, programa * 1e3, r.bare, bare * 1e3, c->second.size(), razao, r.alvo);
        dentro = dentro && razao <= r.alvo;
    }
    return dentro ? 0 : 1;
}

} // namespace qelt::bench
