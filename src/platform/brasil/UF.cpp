/*
 * Translates between state letters and IBGE codes by scanning one fixed table, which is short
 * enough to need no index. The sorted list of letters is derived from the same table, so a change
 * there reaches every lookup.
 */
#include "platform/brasil/UF.h"

#include <algorithm>

namespace qelt::br {

namespace {

struct TUFIBGE {
    const char* uf;
    int codigo;
};
constexpr TUFIBGE kUFIBGE[] = {{"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16},
                               {"TO", 17}, {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25},
                               {"PE", 26}, {"AL", 27}, {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32},
                               {"RJ", 33}, {"SP", 35}, {"PR", 41}, {"SC", 42}, {"RS", 43}, {"MS", 50},
                               {"MT", 51}, {"GO", 52}, {"DF", 53}};

} // namespace

// The comparison is case-sensitive and trims nothing: "SP" gives 35, "sp" gives -1.
int CodigoUF(const QString& uf) {
    for (const auto& linha : kUFIBGE)
        if (uf == QLatin1String(linha.uf)) return linha.codigo;
    return -1;
}

QString SiglaUF(int codigo) {
    for (const auto& linha : kUFIBGE)
        if (linha.codigo == codigo) return QString::fromLatin1(linha.uf);
    return {};
}

const QStringList& SiglasUF() {
    // Built and sorted on the first call, then shared; the returned reference stays valid between
    // calls.
    static const QStringList siglas = [] {
        QStringList l;
        for (const auto& linha : kUFIBGE)
            l << QString::fromLatin1(linha.uf);
        std::sort(l.begin(), l.end());
        return l;
    }();
    return siglas;
}

} // namespace qelt::br
