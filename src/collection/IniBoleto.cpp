/*
 * Keeps INI text in memory as sections and entries, in the order first met. LerTexto replaces what
 * was held, lookups ignore case, WriteString changes or adds an entry, and Texto gives the text
 * back without the comments and skipped lines.
 */
#include "collection/IniBoleto.h"

namespace qelt::collection {

void TIniBoleto::LerTexto(const QString& texto) {
    secoes_.clear();
    TSecao* atual = nullptr;
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& bruta : t.split(QLatin1Char('\n'))) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char(';'))) continue;
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
            const QString nome = linha.mid(1, linha.size() - 2).trimmed();
            atual = nullptr;
            // A repeated section name goes on filling the earlier section.
            for (TSecao& s : secoes_)
                if (s.nome.compare(nome, Qt::CaseInsensitive) == 0) atual = &s;
            if (!atual) {
                secoes_.push_back({nome, {}});
                // Taken after push_back, which may move the sections.
                atual = &secoes_.back();
            }
            continue;
        }
        // Works on the untrimmed line, so blanks in the value are kept: " a = b=c" gives the key
        // "a" and the value " b=c".
        const qsizetype igual = bruta.indexOf(QLatin1Char('='));
        // Drops entries ahead of the first section and lines without "=".
        if (!atual || igual < 0) continue;
        const QString chave = bruta.left(igual).trimmed();
        QString valor = bruta.mid(igual + 1);
        bool achou = false;
        for (TEntrada& e : atual->entradas)
            if (e.chave.compare(chave, Qt::CaseInsensitive) == 0) {
                // A repeated key keeps its first place and takes the last value.
                e.valor = valor;
                achou = true;
            }
        if (!achou) atual->entradas.push_back({chave, valor});
    }
}

QString TIniBoleto::Texto() const {
    QString r;
    for (const TSecao& s : secoes_) {
        r += QLatin1Char('[') + s.nome + QStringLiteral("]\r\n");
        for (const TEntrada& e : s.entradas)
            r += e.chave + QLatin1Char('=') + e.valor + QStringLiteral("\r\n");
        r += QStringLiteral("\r\n");
    }
    return r;
}

const TIniBoleto::TSecao* TIniBoleto::Secao(const QString& nome) const {
    for (const TSecao& s : secoes_)
        if (s.nome.compare(nome, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

bool TIniBoleto::SectionExists(const QString& secao) const {
    return Secao(secao) != nullptr;
}

// An existing key with an empty value gives an empty text, not nullopt, so ReadString then returns
// that and not def.
std::optional<QString> TIniBoleto::Valor(const QString& secao, const QString& chave) const {
    const TSecao* s = Secao(secao);
    if (!s) return std::nullopt;
    for (const TEntrada& e : s->entradas)
        if (e.chave.compare(chave, Qt::CaseInsensitive) == 0) return e.valor;
    return std::nullopt;
}

bool TIniBoleto::ValueExists(const QString& secao, const QString& chave) const {
    return Valor(secao, chave).has_value();
}

QString TIniBoleto::ReadString(const QString& secao, const QString& chave, const QString& def) const {
    return Valor(secao, chave).value_or(def);
}

void TIniBoleto::WriteString(const QString& secao, const QString& chave, const QString& valor) {
    // The cast is allowed because this method is not const, so the sections themselves may be
    // changed.
    TSecao* s = const_cast<TSecao*>(Secao(secao));
    if (!s) {
        secoes_.push_back({secao, {}});
        s = &secoes_.back();
    }
    for (TEntrada& e : s->entradas)
        if (e.chave.compare(chave, Qt::CaseInsensitive) == 0) {
            e.valor = valor;
            return;
        }
    s->entradas.push_back({chave, valor});
}

} // namespace qelt::collection
