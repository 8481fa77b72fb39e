/*
 * Cuts an upgrade script down to the statements the database still needs, by matching each against
 * a few patterns and asking the Firebird system tables about the table, column or domain it names.
 * TCatalogo keeps what it has read in upper case: a set of tables, and a set of columns for each
 * table. A name found there is answered from memory, while a miss goes back to the database, so
 * incomplete sets cost a query and not a wrong answer. ScriptPendente gathers the names first,
 * loads columns and domains in bulk, then decides statement by statement.
 */
#include "core/dados/ExecuteCatalogo.h"

#include "platform/data/Query.h"

#include <QRegularExpression>

namespace qelt::core {

namespace {

// Goes to the database past TCatalogo's sets. The server stores unquoted names in upper case, so
// "vendas" has to be raised to find VENDAS.
bool ConsultaTabelaCatalogo(data::TConnection& c, const QString& tabela) {
    return data::ExecScalar(c, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T",
                            {{"T", tabela.toUpper()}})
               .toInt() > 0;
}

bool ConsultaColunaCatalogo(data::TConnection& c, const QString& tabela, const QString& coluna) {
    return data::ExecScalar(c,
                            "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND "
                            "RDB$FIELD_NAME = :C",
                            {{"T", tabela.toUpper()}, {"C", coluna.toUpper()}})
               .toInt() > 0;
}

// What the catalogue says of a domain, as DominioPendente weighs it.
struct TDominio {
    int tipo = 0, precisao = 0, escala = 0, tamanho = 0;
};

// The domains named, read with one query; a name the database lacks is left out.
QHash<QString, TDominio> LeDominios(data::TConnection& c, const QStringList& nomes) {
    QHash<QString, TDominio> dominios;
    // No names would give IN (), which is not valid SQL.
    if (nomes.isEmpty()) return dominios;
    // One numbered marker per name, bound below with the same numbers: two names give IN
    // (:D0,:D1).
    QStringList marcas;
    for (int i = 0; i < nomes.size(); ++i)
        marcas << QStringLiteral(":D%1").arg(i);
    data::TQuery q(&c);
    q.SetSQL("SELECT TRIM(RDB$FIELD_NAME) AS D, RDB$FIELD_TYPE, RDB$FIELD_PRECISION, RDB$FIELD_SCALE, "
             "RDB$CHARACTER_LENGTH FROM RDB$FIELDS WHERE RDB$FIELD_NAME IN (" +
             marcas.join(u',') + ")");
    for (int i = 0; i < nomes.size(); ++i)
        q.ParamByName(QStringLiteral("D%1").arg(i)).SetAsString(nomes[i]);
    for (q.Open(); !q.Eof(); q.Next())
        dominios.insert(q.FieldByName("D").AsString(),
                        {q.FieldByName("RDB$FIELD_TYPE").AsInteger(), q.FieldByName("RDB$FIELD_PRECISION").AsInteger(),
                         q.FieldByName("RDB$FIELD_SCALE").AsInteger(),
                         q.FieldByName("RDB$CHARACTER_LENGTH").AsInteger()});
    return dominios;
}

// Whether running "ALTER DOMAIN <dominio> TYPE <tipo>" could still change something.
bool DominioPendente(const QHash<QString, TDominio>& dominios, const QString& dominio, const QString& tipo) {
    const auto it = dominios.constFind(dominio.toUpper());
    // ALTER DOMAIN on a domain the database lacks would fail, so it does not count as pending.
    if (it == dominios.cend()) return false;
    static const QRegularExpression texto(QStringLiteral("^VARCHAR\\((\\d+)\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numero(QStringLiteral("^(NUMERIC|DECIMAL)\\((\\d+),\\s*(\\d+)\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A domain named by the server belongs, in another database, to another column: one of
    // another family (an integer key made text, say) is not the one the script means.
    const int tipoAtual = it->tipo;
    // The catalogue keeps the scale as a negative count of decimals: two decimals read as -2.
    const int escala = it->escala;
    // Text is pending when it would grow: VARCHAR(60) over a length of 40 is, over 80 it is not,
    // so a longer domain is not shortened.
    if (const auto m = texto.match(tipo); m.hasMatch())
        return (tipoAtual == 14 || tipoAtual == 37) && it->tamanho < m.captured(1).toInt();
    // For a number a difference in either direction counts: NUMERIC(15,4) over precision 15 and
    // scale -2 is pending because -2 is not -4. A stored scale of 0 is passed over, whatever the
    // script asks.
    if (const auto m = numero.match(tipo); m.hasMatch())
        return (tipoAtual == 7 || tipoAtual == 8 || tipoAtual == 16) && escala < 0 &&
               (it->precisao != m.captured(2).toInt() || escala != -m.captured(3).toInt());
    return false;
}

} // namespace

// Reads the names of all tables not flagged as system in one query; columns wait until they are
// asked for.
TCatalogo::TCatalogo(data::TConnection& conexao) : conexao_(conexao) {
    conexao_.Open();
    data::TQuery q(&conexao_);
    q.SetSQL("SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    for (q.Open(); !q.Eof(); q.Next())
        tabelas_.insert(q.Fields(0).AsString());
}

namespace {
// Compares after raising to upper case, so "Vendas" and "VENDAS" take one parameter between them.
QStringList MaiusculasUnicas(const QStringList& nomes) {
    QStringList unicas;
    for (const QString& n : nomes)
        if (!unicas.contains(n.toUpper())) unicas << n.toUpper();
    return unicas;
}
// Prefix "T" and n of 3 give ":T0,:T1,:T2"; the loops that bind the values must use the same
// prefix and numbering.
QString MarcasCatalogo(const QString& prefixo, qsizetype n) {
    QStringList marcas;
    for (qsizetype i = 0; i < n; ++i)
        marcas << ':' + prefixo + QString::number(i);
    return marcas.join(u',');
}
} // namespace

// Loads the named tables and columns alone, in one query. A column outside the list is unknown to
// the set afterwards and costs ExisteColuna a query of its own.
TCatalogo::TCatalogo(data::TConnection& conexao, const QStringList& tabelas, const QStringList& colunas)
    : conexao_(conexao) {
    conexao_.Open();
    const QStringList t = MaiusculasUnicas(tabelas), c = MaiusculasUnicas(colunas);
    if (t.isEmpty()) return;
    // The column filter belongs in the join condition: in WHERE it would drop the tables that have
    // none of the named columns, and they would look absent.
    data::TQuery q(&conexao_);
    // each table named that exists, with the named columns it has (or one row without)
    q.SetSQL("SELECT TRIM(R.RDB$RELATION_NAME) AS T, TRIM(F.RDB$FIELD_NAME) AS C FROM RDB$RELATIONS R "
             "LEFT JOIN RDB$RELATION_FIELDS F ON F.RDB$RELATION_NAME = R.RDB$RELATION_NAME" +
             (c.isEmpty() ? QString() : " AND F.RDB$FIELD_NAME IN (" + MarcasCatalogo("C", c.size()) + ")") +
             " WHERE R.RDB$RELATION_NAME IN (" + MarcasCatalogo("T", t.size()) + ")");
    for (qsizetype i = 0; i < t.size(); ++i)
        q.ParamByName("T" + QString::number(i)).SetAsString(t[i]);
    for (qsizetype i = 0; i < c.size(); ++i)
        q.ParamByName("C" + QString::number(i)).SetAsString(c[i]);
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString tabela = q.Fields(0).AsString();
        tabelas_.insert(tabela);
        // Taking the reference creates the table's set even when the row brings no column, which
        // marks the table as already read.
        QSet<QString>& conhecidas = colunas_[tabela];
        if (!q.Fields(1).IsNull()) conhecidas.insert(q.Fields(1).AsString());
    }
}

// Appends to both lists without clearing them or removing repeats; the constructor that takes the
// lists does the latter.
void TCatalogo::NomesDoScript(const QStringList& script, QStringList& tabelas, QStringList& colunas) {
    static const QRegularExpression criaTabela(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression adicionaColuna(QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+(\\w+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    for (const QString& sql : script) {
        if (const auto m = criaTabela.match(sql); m.hasMatch()) tabelas << m.captured(1);
        if (const auto m = adicionaColuna.match(sql); m.hasMatch()) {
            tabelas << m.captured(1);
            colunas << m.captured(2);
        }
    }
}

bool TCatalogo::ExisteTabela(const QString& tabela) {
    const QString t = tabela.toUpper();
    if (tabelas_.contains(t)) return true;
    // A miss is not remembered, so a table created after the loading is still found; a hit is not
    // checked again.
    if (!ConsultaTabelaCatalogo(conexao_, t)) return false;
    tabelas_.insert(t);
    return true;
}

// Fills the column sets of several tables with one query, skipping those already read, so that
// ExisteColuna need not query table by table.
void TCatalogo::CarregaColunas(const QStringList& tabelas) {
    QStringList faltam;
    for (const QString& t : tabelas)
        if (!colunas_.contains(t.toUpper()) && !faltam.contains(t.toUpper())) faltam << t.toUpper();
    if (faltam.isEmpty()) return;
    QStringList marcas;
    for (int i = 0; i < faltam.size(); ++i)
        marcas << QStringLiteral(":T%1").arg(i);
    data::TQuery q(&conexao_);
    q.SetSQL("SELECT TRIM(RDB$RELATION_NAME) AS T, TRIM(RDB$FIELD_NAME) AS C FROM RDB$RELATION_FIELDS "
             "WHERE RDB$RELATION_NAME IN (" +
             marcas.join(u',') + ")");
    for (int i = 0; i < faltam.size(); ++i)
        q.ParamByName(QStringLiteral("T%1").arg(i)).SetAsString(faltam[i]);
    // Each table gets an empty set before the rows arrive, so one that does not exist also counts
    // as read and is not queried again here.
    for (const QString& t : faltam)
        colunas_.insert(t, {});
    for (q.Open(); !q.Eof(); q.Next())
        colunas_[q.Fields(0).AsString()].insert(q.Fields(1).AsString());
}

bool TCatalogo::ExisteColuna(const QString& tabela, const QString& coluna) {
    const QString t = tabela.toUpper(), c = coluna.toUpper();
    auto it = colunas_.find(t);
    if (it == colunas_.end()) {
        QSet<QString> nomes;
        data::TQuery q(&conexao_);
        q.SetSQL("SELECT TRIM(RDB$FIELD_NAME) AS C FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T");
        q.ParamByName("T").SetAsString(t);
        for (q.Open(); !q.Eof(); q.Next())
            nomes.insert(q.Fields(0).AsString());
        it = colunas_.insert(t, nomes);
    }
    if (it->contains(c)) return true;
    // The set may predate the column or hold just part of the table's columns, so a no is
    // confirmed in the database before it is given.
    if (!ConsultaColunaCatalogo(conexao_, t, c)) return false;
    it->insert(c);
    return true;
}

QStringList ScriptPendente(data::TConnection& conexao, const QStringList& script) {
    conexao.Open();
    // The guard starts before the catalogue is built, so all the reads below fall in one
    // transaction, closed by the Commit.
    data::TTransactionGuard leitura(conexao);
    TCatalogo catalogo(conexao);
    QStringList pendentes = ScriptPendente(catalogo, script);
    leitura.Commit();
    return pendentes;
}

// Runs over the script twice, first for the names to load and then to decide. When a script
// creates a table and then adds a column to it, both statements stay while the table is missing,
// and in their order.
QStringList ScriptPendente(TCatalogo& catalogo, const QStringList& script) {
    static const QRegularExpression criaTabela(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression adicionaColuna(QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+(\\w+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    // The name may hold "$", as server-named domains do, and the closing semicolon stays out of
    // the type: "ALTER DOMAIN RDB$12 TYPE VARCHAR(60);" gives RDB$12 and VARCHAR(60).
    static const QRegularExpression alteraDominio(
        QStringLiteral("^\\s*ALTER\\s+DOMAIN\\s+([\\w$]+)\\s+TYPE\\s+(.+?);?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // the tables and domains named, each read once
    QStringList tabelas, dominiosNomeados;
    for (const QString& sql : script) {
        if (const auto m = adicionaColuna.match(sql); m.hasMatch()) tabelas << m.captured(1);
        if (const auto m = alteraDominio.match(sql); m.hasMatch()) {
            const QString d = m.captured(1).toUpper();
            if (!dominiosNomeados.contains(d)) dominiosNomeados << d;
        }
    }
    catalogo.CarregaColunas(tabelas);
    const QHash<QString, TDominio> dominios = LeDominios(catalogo.Conexao(), dominiosNomeados);
    QStringList pendentes;
    for (const QString& sql : script) {
        // Starts as pending, so a statement that none of the three patterns recognises is kept.
        bool pendente = true;
        if (const auto m = criaTabela.match(sql); m.hasMatch())
            pendente = !catalogo.ExisteTabela(m.captured(1));
        else if (const auto m = adicionaColuna.match(sql); m.hasMatch())
            pendente = !catalogo.ExisteColuna(m.captured(1), m.captured(2));
        else if (const auto m = alteraDominio.match(sql); m.hasMatch())
            pendente = DominioPendente(dominios, m.captured(1), m.captured(2));
        if (pendente) pendentes << sql;
    }
    return pendentes;
}

} // namespace qelt::core
