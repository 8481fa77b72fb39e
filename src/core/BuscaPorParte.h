#pragma once
#include "platform/data/Connection.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace qelt::data {
class TQuery;
}

namespace qelt::core {

// How a search compares the typed text with the column: as the groups, case and accents
// counting (a LIKE or POSITION), or a CONTAINING, where case does not count.
enum class TComparaBusca {
    Literal,    // the text itself (an escaped LIKE, POSITION)
    PadraoLike, // a LIKE whose '%' and '_' typed are wildcards
    SemCaixa,   // a CONTAINING: every spelling of the group in either case is read (its groups
                // of ASCII characters only; a text with none is the plain scan)
};

// The rows a search inside a text may find: the keys of the text's rarest group of three
// characters in a table of groups (db/schema/111_busca_atualizacao.sql). Every row holding the
// text is among them; the search's own LIKE or CONTAINING, kept in its text, decides.
struct TBuscaPorParte {
    QString Chaves;      // a select of the keys (column CHAVE); empty: the plain scan
    QVariantMap Valores; // the groups, bound
    QString Apelido;
    bool Poucos = true; // the groups' rows are few: cheaper than walking a list's index

    bool Vazia() const { return Chaves.isEmpty(); }
    // " join (<keys>) <apelido> on <apelido>.CHAVE + 0 = <coluna> ", or nothing.
    QString Juncao(const QString& coluna) const;
    void Vincula(data::TQuery& q) const;
    void Vincula(QVariantMap& params) const;
};

// The search of texto inside the columns campos of tabela's groups (several: a row found by
// any of them). Empty when the text has no group (shorter than three characters, or a pattern
// whose longest literal run is), and while a TBuscaPorVarredura lives.
TBuscaPorParte PreparaBuscaPorParte(data::TConnection& banco, const QString& tabela, const QList<int>& campos,
                                    const QString& texto, TComparaBusca comparacao = TComparaBusca::Literal,
                                    const QString& apelido = QStringLiteral("BUSCA_PARTE"));

// The people a search "RAZAO LIKE '%<nome>%' OR CNPJ LIKE '<cnpj>%'" (patterns typed) finds:
// those of the name's rarest group and those whose CNPJ starts with the pattern's start.
TBuscaPorParte PreparaBuscaRazaoOuCnpj(data::TConnection& banco, const QString& nome, const QString& cnpj);

// The start of a LIKE pattern before its first wildcard: every text the pattern 'padrao%'
// matches starts with it (STARTING WITH, which an index serves).
QString PrefixoLiteral(const QString& padrao);

// While it lives, every search is the plain scan: the tests compare both ways' rows.
class TBuscaPorVarredura {
public:
    TBuscaPorVarredura();
    ~TBuscaPorVarredura();
    TBuscaPorVarredura(const TBuscaPorVarredura&) = delete;
    TBuscaPorVarredura& operator=(const TBuscaPorVarredura&) = delete;
};

} // namespace qelt::core
