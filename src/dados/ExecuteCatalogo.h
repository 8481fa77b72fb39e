#pragma once
#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>

namespace qelt::data {
class TConnection;
}

namespace qelt::core {

// The statements of an upgrade script that the database does not show as applied yet:
// a table still missing, a column not added, a domain that exists and lacks the type.
// A domain that does not exist, one of another family (text against number: in this
// database the server-named domain belongs to another column), or a text type already as
// long is left out. Statements of another kind are always kept. One read transaction.
QStringList ScriptPendente(data::TConnection& conexao, const QStringList& script);
class TCatalogo;
// The same through a catalogue already read, in the transaction the caller holds.
QStringList ScriptPendente(TCatalogo& catalogo, const QStringList& script);

// The user tables, and the columns of each table asked about, as the catalogue shows them
// when first read: a query a table instead of two for each column an upgrade checks. A name it lacks is asked
// of the database again, so a table or column created after the read is found.
class TCatalogo {
public:
    explicit TCatalogo(data::TConnection& conexao);
    // Only the tables named and, of them, the columns named (with their not-null flags), and
    // the domains named, in one query: what an upgrade checks. Other names are asked of the
    // database when checked.
    TCatalogo(data::TConnection& conexao, const QStringList& tabelas, const QStringList& colunas,
              const QStringList& dominios = {});
    // The tables, columns and domains the script's statements name.
    static void NomesDoScript(const QStringList& script, QStringList& tabelas, QStringList& colunas);
    static QStringList DominiosDoScript(const QStringList& script);
    // Whether a column named at the creation refuses nulls: nothing when it was not named, false
    // when the table lacks it.
    std::optional<bool> Obrigatoria(const QString& tabela, const QString& coluna) const;
    // What the catalogue says of a domain: type, precision, scale and character length.
    struct TDominio {
        int tipo = 0, precisao = 0, escala = 0, tamanho = 0;
        int conjunto = -1; // character set id, -1 for none given
        bool chave = false;
    };
    // The domains named (those not read at the creation are read now, in one query); a name
    // the database lacks is left out.
    QHash<QString, TDominio> Dominios(const QStringList& nomes);
    bool ExisteTabela(const QString& tabela);
    bool ExisteColuna(const QString& tabela, const QString& coluna);
    // Reads the columns of these tables (those not read yet) with one query.
    void CarregaColunas(const QStringList& tabelas);
    data::TConnection& Conexao() const { return conexao_; }

private:
    data::TConnection& conexao_;
    QSet<QString> tabelas_;
    QHash<QString, QSet<QString>> colunas_;
    QHash<QString, bool> obrigatorias_; // "TABELA.COLUNA" of the columns named at the creation
    QSet<QString> dominiosLidos_;
    QHash<QString, TDominio> dominios_;
};

} // namespace qelt::core
