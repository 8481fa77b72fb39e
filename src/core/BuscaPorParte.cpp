#include "core/BuscaPorParte.h"

#include "core/BuscaTrigramas.h"
#include "platform/data/Query.h"

#include <atomic>

namespace qelt::core {

namespace {

std::atomic<int> varreduras{0};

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
    QStringList partes;
    for (const int campo : campos) {
        const TTrigramaBusca raro = TrigramaMaisRaro(banco, tabela, campo, literal);
        if (raro.Trigrama.isEmpty()) return {.Apelido = apelido};
        r.Poucos = r.Poucos && raro.Poucos;
        const QString nome = QStringLiteral("%1_%2").arg(apelido).arg(r.Valores.size());
        // distinct: a table of the starts of the text holds a group once per place
        partes << QStringLiteral("select distinct CHAVE from %1 where CAMPO = %2 and TRIGRAMA = :%3")
                      .arg(tabela)
                      .arg(campo)
                      .arg(nome);
        r.Valores.insert(nome, raro.Trigrama);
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
