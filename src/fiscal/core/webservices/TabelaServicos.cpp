/*
 * Parses INI lines into an ordered list of sections and answers lookups by scanning it from the
 * start. Carregar replaces the earlier table, and until it runs lookups find nothing.
 */
#include "fiscal/core/webservices/TabelaServicos.h"

namespace qelt::fiscal {

void TTabelaServicos::Carregar(const QStringList& linhas) {
    secoes_.clear();
    for (const QString& bruta : linhas) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';')) continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            secoes_.append({linha.mid(1, linha.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        // Skips lines without '=', lines with no key before it, and keys above the first section.
        // Only the first '=' separates, so "a=b=c" gives key "a" and value "b=c".
        if (igual <= 0 || secoes_.isEmpty()) continue;
        secoes_.last().chaves.append({linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed()});
    }
}

const TTabelaServicos::TSecao* TTabelaServicos::Secao(const QString& nome) const {
    for (const TSecao& s : secoes_)
        if (s.nome.compare(nome, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

QString TTabelaServicos::ReadString(const QString& secao, const QString& chave, const QString& padrao) const {
    if (const TSecao* s = Secao(secao))
        for (const auto& [k, v] : s->chaves)
            if (k.compare(chave, Qt::CaseInsensitive) == 0) return v;
    return padrao;
}

QStringList TTabelaServicos::ReadSection(const QString& secao) const {
    QStringList chaves;
    if (const TSecao* s = Secao(secao))
        for (const auto& par : s->chaves)
            chaves << par.first;
    return chaves;
}

} // namespace qelt::fiscal
