#include "core/BuscaPorParte.h"

#include "core/BuscaTrigramas.h"
#include "platform/data/Query.h"

#include <algorithm>
#include <atomic>

namespace qelt::core {

namespace {

std::atomic<int> varreduras{0};

// The characters CONTAINING takes for an ASCII one: both cases, and the three letters whose
// case maps to an ASCII one (dotless i, long s, the Kelvin sign).
QString Grafias(QChar c) {
    QString r{c.toUpper()};
    if (c.toLower() != r[0]) r += c.toLower();
    if (r[0] == u'I') r += QChar(0x0131);
    if (r[0] == u'S') r += QChar(0x017F);
    if (r[0] == u'K') r += QChar(0x212A);
    return r;
}

// Every spelling CONTAINING matches of a group of ASCII characters (at most 27).
QStringList GrafiasDoGrupo(const QString& grupo) {
    QStringList r{QString()};
    for (const QChar c : grupo) {
        QStringList novas;
        for (const QString& inicio : std::as_const(r))
            for (const QChar g : Grafias(c))
                novas << inicio + g;
        r = novas;
    }
    return r;
}

// The groups of a text for a CONTAINING: those of ASCII characters only, in upper case (the
// spelling counted for rarity; every spelling is read).
QStringList GruposSemCaixa(const QString& texto) {
    QStringList r;
    for (const QString& g : TrigramasDaBusca(texto))
        if (std::all_of(g.begin(), g.end(), [](QChar c) { return c.unicode() < 128; }) &&
            !r.contains(g.toUpper()))
            r << g.toUpper();
    return r;
}

constexpr int kGrafias = 27; // 3 x 3 x 3: every group's spellings, the list padded to one text

} // namespace

QString TBuscaPorParte::Juncao(const QString& coluna) const {
    if (Vazia()) return {};
    // "+ 0": the engine reads the group's few keys first and each row by its key, instead of
    // walking the list's order and looking every row up among the keys
    return QStringLiteral(" join (%1) %2 on %2.CHAVE + 0 = %3 ").arg(Chaves, Apelido, coluna);
}

void TBuscaPorParte::Vincula(data::TQuery& q) const {
    for (auto it = Valores.cbegin(); it != Valores.cend(); ++it)
        q.ParamByName(it.key()).SetAsString(it.value().toString());
}

void TBuscaPorParte::Vincula(QVariantMap& params) const {
    for (auto it = Valores.cbegin(); it != Valores.cend(); ++it)
        params.insert(it.key(), it.value());
}

TBuscaPorParte PreparaBuscaPorParte(data::TConnection& banco, const QString& tabela, const QList<int>& campos,
                                    const QString& texto, TComparaBusca comparacao, const QString& apelido) {
    TBuscaPorParte r;
    r.Apelido = apelido;
    if (varreduras.load() > 0 || campos.isEmpty()) return r;
    const QString literal = comparacao == TComparaBusca::PadraoLike ? TrechoLiteral(texto) : texto;
    const bool semCaixa = comparacao == TComparaBusca::SemCaixa;
    QStringList partes;
    for (const int campo : campos) {
        const TTrigramaBusca raro = semCaixa ? TrigramaMaisRaro(banco, tabela, campo, GruposSemCaixa(literal))
                                             : TrigramaMaisRaro(banco, tabela, campo, literal);
        if (raro.Trigrama.isEmpty()) {
            TBuscaPorParte vazia;
            vazia.Apelido = apelido;
            return vazia;
        }
        r.Poucos = r.Poucos && raro.Poucos;
        const QString nome = QStringLiteral("%1_%2").arg(apelido).arg(partes.size());
        // distinct: a table of the starts of the text holds a group once per place
        QString parte = QStringLiteral("select distinct CHAVE from %1 where CAMPO = %2 and TRIGRAMA ")
                            .arg(tabela)
                            .arg(campo);
        if (!semCaixa) {
            partes << parte + "= :" + nome;
            r.Valores.insert(nome, raro.Trigrama);
            continue;
        }
        const QStringList grafias = GrafiasDoGrupo(raro.Trigrama);
        QStringList marcas;
        for (int i = 0; i < kGrafias; ++i) {
            marcas << QStringLiteral(":%1_%2").arg(nome).arg(i);
            r.Valores.insert(marcas.last().mid(1), grafias[std::min<qsizetype>(i, grafias.size() - 1)]);
        }
        partes << parte + "in (" + marcas.join(QStringLiteral(", ")) + ')';
    }
    // a union: a key found by two groups or columns comes once
    r.Chaves = partes.join(QStringLiteral(" union "));
    return r;
}

TBuscaPorParte PreparaBuscaRazaoOuCnpj(data::TConnection& banco, const QString& nome, const QString& cnpj) {
    TBuscaPorParte r =
        PreparaBuscaPorParte(banco, QStringLiteral("PESSOA_TRIGRAMA"), {1}, nome, TComparaBusca::PadraoLike);
    if (r.Vazia()) return r;
    const QString valor = r.Apelido + QStringLiteral("_CNPJ");
    r.Chaves += QStringLiteral(" union select CODIGO from PESSOA where CNPJ starting with :") + valor;
    r.Valores.insert(valor, PrefixoLiteral(cnpj));
    return r;
}

QString PrefixoLiteral(const QString& padrao) {
    qsizetype i = 0;
    while (i < padrao.size() && padrao[i] != u'%' && padrao[i] != u'_')
        ++i;
    return padrao.left(i);
}

TBuscaPorVarredura::TBuscaPorVarredura() {
    ++varreduras;
}
TBuscaPorVarredura::~TBuscaPorVarredura() {
    --varreduras;
}

} // namespace qelt::core
