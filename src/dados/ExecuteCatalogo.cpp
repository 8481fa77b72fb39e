/*
 * Finds which statements of an upgrade script still have something to do, by comparing them with
 * the Firebird system tables. A catalogue object caches table names, column names, not-null flags
 * and domain attributes, loaded either broadly or for a given list of names. Names are upper-cased
 * before lookup. A table or column missing from the cache is asked of the server again before the
 * answer is no, while domains are read once per object. ScriptPendente gathers the names a script
 * mentions, loads them in bulk and then judges each statement in order.
 */
#include "dados/ExecuteCatalogo.h"

#include "platform/data/Query.h"

#include <QRegularExpression>

namespace qelt::core {

namespace {

// RDB$RELATIONS lists views as well as tables, so a view with this name also counts as existing. A
// name created in quotes with lower-case letters is not found, because the parameter is
// upper-cased.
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

using TDominio = TCatalogo::TDominio;

// What decides whether a domain alteration still applies, read from RDB$FIELDS D: type,
// precision, scale, length, character set, and whether a constraint's index holds a column of
// the domain (the server refuses to change those).
const char* const kAtributosDominio =
    "D.RDB$FIELD_TYPE, D.RDB$FIELD_PRECISION, D.RDB$FIELD_SCALE, D.RDB$CHARACTER_LENGTH, "
    "COALESCE(D.RDB$CHARACTER_SET_ID, -1), (SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF "
    "JOIN RDB$RELATION_CONSTRAINTS RC ON RC.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
    "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME AND S.RDB$FIELD_NAME = "
    "RF.RDB$FIELD_NAME "
    "WHERE RF.RDB$FIELD_SOURCE = D.RDB$FIELD_NAME)";

// Reads six consecutive columns from `primeira`, in the order of kAtributosDominio; changing one
// order without the other mixes up the attributes. The final count becomes a flag: one
// constraint-held column is enough to set it.
TDominio LeDominio(const data::TQuery& q, int primeira) {
    return {q.Fields(primeira).AsInteger(),     q.Fields(primeira + 1).AsInteger(),
            q.Fields(primeira + 2).AsInteger(), q.Fields(primeira + 3).AsInteger(),
            q.Fields(primeira + 4).AsInteger(), q.Fields(primeira + 5).AsInteger() > 0};
}

// The domains named, read with one query; a name the database lacks is left out.
QHash<QString, TDominio> LeDominios(data::TConnection& c, const QStringList& nomes) {
    QHash<QString, TDominio> dominios;
    // An empty list would produce "IN ()", which the server rejects as a syntax error.
    if (nomes.isEmpty()) return dominios;
    QStringList marcas;
    for (int i = 0; i < nomes.size(); ++i)
        marcas << QStringLiteral(":D%1").arg(i);
    data::TQuery q(&c);
    q.SetSQL("SELECT TRIM(D.RDB$FIELD_NAME), " + QString::fromLatin1(kAtributosDominio) +
             " FROM RDB$FIELDS D WHERE D.RDB$FIELD_NAME IN (" + marcas.join(u',') + ")");
    for (int i = 0; i < nomes.size(); ++i)
        q.ParamByName(QStringLiteral("D%1").arg(i)).SetAsString(nomes[i]);
    for (q.Open(); !q.Eof(); q.Next())
        dominios.insert(q.Fields(0).AsString(), LeDominio(q, 1));
    return dominios;
}

// The server's id of a character set a statement names (-2 for one not listed here).
int IdConjunto(const QString& nome) {
    static const QHash<QString, int> ids = {{"NONE", 0},        {"OCTETS", 1}, {"ASCII", 2},
                                            {"UNICODE_FSS", 3}, {"UTF8", 4},   {"ISO8859_1", 21},
                                            {"WIN1252", 53}};
    // The fallback differs from the -1 that the query gives a domain without a character set, so
    // an unlisted name matches no domain and its alteration counts as not pending.
    return ids.value(nome.toUpper(), -2);
}

// Whether running "ALTER DOMAIN <dominio> TYPE <tipo>" could still change something.
bool DominioPendente(const QHash<QString, TDominio>& dominios, const QString& dominio, const QString& tipo) {
    const auto it = dominios.constFind(dominio.toUpper());
    // A domain the database lacks has nothing to alter, and running the statement would fail.
    if (it == dominios.cend()) return false;
    static const QRegularExpression texto(QStringLiteral("^VARCHAR\\((\\d+)\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numero(QStringLiteral("^(NUMERIC|DECIMAL)\\((\\d+),\\s*(\\d+)\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A domain named by the server belongs, in another database, to another column: one of
    // another family (an integer key made text, say) is not the one the script means.
    // Nor does it change a column a constraint's index holds, which the server refuses every
    // time, or move text to another character set, which would store it as other bytes.
    if (it->chave) return false;
    static const QRegularExpression conjunto(QStringLiteral("CHARACTER\\s+SET\\s+(\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Checked only when the statement names a character set; without one, the decision rests on
    // the length or precision tests below.
    if (const auto m = conjunto.match(tipo); m.hasMatch() && it->conjunto != IdConjunto(m.captured(1)))
        return false;
    const int tipoAtual = it->tipo;
    const int escala = it->escala;
    // Text only grows. VARCHAR(60) is pending over a stored length of 40, but not over 60 or 100,
    // so the statement drops out once applied and longer columns are not shortened.
    if (const auto m = texto.match(tipo); m.hasMatch())
        return (tipoAtual == 14 || tipoAtual == 37) && it->tamanho < m.captured(1).toInt();
    // The catalogue stores scale as a negative number, hence the sign change: NUMERIC(15,4) is
    // pending over precision 15 and scale -2, and settled at 15 and -4. A scale of 0 is excluded,
    // which leaves plain integer domains alone.
    if (const auto m = numero.match(tipo); m.hasMatch())
        return (tipoAtual == 7 || tipoAtual == 8 || tipoAtual == 16) && escala < 0 &&
               (it->precisao != m.captured(2).toInt() || escala != -m.captured(3).toInt());
    // A type that is neither VARCHAR(n) nor NUMERIC or DECIMAL with both numbers is treated as
    // having nothing to change.
    return false;
}

} // namespace

// Loads the names of all non-system tables in one read; columns and domains wait until they are
// asked for. TRIM matters because the catalogue can pad names with spaces, which would defeat the
// set lookups.
TCatalogo::TCatalogo(data::TConnection& conexao) : conexao_(conexao) {
    conexao_.Open();
    data::TQuery q(&conexao_);
    q.SetSQL("SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    for (q.Open(); !q.Eof(); q.Next())
        tabelas_.insert(q.Fields(0).AsString());
}

namespace {
// Keeps the order of first appearance: "a", "B", "A" gives A, B.
QStringList MaiusculasUnicas(const QStringList& nomes) {
    QStringList unicas;
    for (const QString& n : nomes)
        if (!unicas.contains(n.toUpper())) unicas << n.toUpper();
    return unicas;
}
// The names of an IN list: quoted in the text when every one is a plain catalogue name (the
// server plans a list of constants faster than one of parameters), otherwise parameters,
// whose values go to `valores`.
QString ListaCatalogo(const QString& prefixo, const QStringList& nomes, QHash<QString, QString>& valores) {
    // The pattern accepts upper case only, so names must arrive already upper-cased. One name that
    // fails it, such as one with a space or a quote, sends the whole list to parameters.
    static const QRegularExpression simples(QStringLiteral("^[A-Z0-9_$]+$"));
    bool literais = true;
    for (const QString& n : nomes)
        literais = literais && simples.match(n).hasMatch();
    QStringList itens;
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        if (literais) {
            itens << '\'' + nomes[i] + '\'';
        } else {
            // The prefix keeps the parameters of different lists apart within one statement: the
            // same tables appear as :T0 in one branch and :U0 in another, each with its own entry
            // in `valores`.
            itens << ':' + prefixo + QString::number(i);
            valores.insert(prefixo + QString::number(i), nomes[i]);
        }
    }
    return itens.join(u',');
}
} // namespace

// Loads just the names given, in a single round trip. A named table that does not exist gets no
// entry, and a loaded table holds only its named columns, so a miss in the cache is not proof of
// absence; ExisteTabela and ExisteColuna ask again for that reason.
TCatalogo::TCatalogo(data::TConnection& conexao, const QStringList& tabelas, const QStringList& colunas,
                     const QStringList& dominios)
    : conexao_(conexao) {
    conexao_.Open();
    const QStringList t = MaiusculasUnicas(tabelas), c = MaiusculasUnicas(colunas),
                      d = MaiusculasUnicas(dominios);
    // one branch a kind: 0 each table named that exists, 1 the named columns of those tables with
    // their not-null flags, 2 the domains named
    QStringList partes;
    QHash<QString, QString> valores;
    // Every branch must yield the same nine columns, since UNION ALL matches them by position. The
    // fourth carries the not-null flag for kind 1 and the first domain attribute for kind 2; the
    // zeros are padding. Without tables, the column list is ignored.
    if (!t.isEmpty()) {
        partes << "SELECT 0 AS K, TRIM(R.RDB$RELATION_NAME) AS N, CAST(NULL AS VARCHAR(63)) AS C, 0 AS A, 0 "
                  "AS B, "
                  "0 AS E, 0 AS L, 0 AS M, 0 AS P FROM RDB$RELATIONS R WHERE R.RDB$RELATION_NAME IN (" +
                      ListaCatalogo("T", t, valores) + ")";
        if (!c.isEmpty())
            partes << "SELECT 1, TRIM(F.RDB$RELATION_NAME), TRIM(F.RDB$FIELD_NAME), "
                      "COALESCE(F.RDB$NULL_FLAG, 0), 0, "
                      "0, 0, 0, 0 FROM RDB$RELATION_FIELDS F WHERE F.RDB$RELATION_NAME IN (" +
                          ListaCatalogo("U", t, valores) + ") AND F.RDB$FIELD_NAME IN (" +
                          ListaCatalogo("C", c, valores) + ")";
    }
    if (!d.isEmpty())
        partes << "SELECT 2, TRIM(D.RDB$FIELD_NAME), CAST(NULL AS VARCHAR(63)), " +
                      QString::fromLatin1(kAtributosDominio) +
                      " FROM RDB$FIELDS D WHERE D.RDB$FIELD_NAME IN (" + ListaCatalogo("D", d, valores) + ")";
    // With nothing named there is no statement to run, and the object starts empty.
    if (partes.isEmpty()) return;
    data::TQuery q(&conexao_);
    q.SetSQL(partes.join(" UNION ALL "));
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).SetAsString(it.value());
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString nome = q.Fields(1).AsString();
        switch (q.Fields(0).AsInteger()) {
        case 0:
            // UNION ALL promises no row order, so the flags below default to false only where no
            // column row has set one yet. A named column missing from an existing table therefore
            // reads as not required.
            tabelas_.insert(nome);
            colunas_[nome]; // known, with the named columns it has
            for (const QString& coluna : c)
                if (!obrigatorias_.contains(nome + '.' + coluna))
                    obrigatorias_.insert(nome + '.' + coluna, false);
            break;
        case 1:
            colunas_[nome].insert(q.Fields(2).AsString());
            obrigatorias_.insert(nome + '.' + q.Fields(2).AsString(), q.Fields(3).AsInteger() == 1);
            break;
        default:
            dominios_.insert(nome, LeDominio(q, 3));
        }
    }
    // Records the names asked for, not those found, so a domain the database lacks is not queried
    // again by Dominios.
    dominiosLidos_ = QSet<QString>(d.cbegin(), d.cend());
}

// The name pattern admits $ so that server-named domains such as RDB$12 are recognised. The result
// is upper-cased and free of duplicates, ready for the constructor that takes name lists.
QStringList TCatalogo::DominiosDoScript(const QStringList& script) {
    static const QRegularExpression alteraDominio(
        QStringLiteral("^\\s*ALTER\\s+DOMAIN\\s+([\\w$]+)\\s+TYPE\\s"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList dominios;
    for (const QString& sql : script)
        if (const auto m = alteraDominio.match(sql);
            m.hasMatch() && !dominios.contains(m.captured(1).toUpper()))
            dominios << m.captured(1).toUpper();
    return dominios;
}

// Answers from the loaded flags alone, without a query. No value means the table was not found or
// the column was not named at construction; false means a column that accepts nulls or is absent
// from a table that exists.
std::optional<bool> TCatalogo::Obrigatoria(const QString& tabela, const QString& coluna) const {
    const auto it = obrigatorias_.constFind(tabela.toUpper() + '.' + coluna.toUpper());
    if (it == obrigatorias_.cend()) return std::nullopt;
    return *it;
}

// Queries only names not asked before, then returns everything held, which can include domains
// outside `nomes`. A domain altered after its first read keeps its old attributes here; seeing the
// change takes a new object.
QHash<QString, TDominio> TCatalogo::Dominios(const QStringList& nomes) {
    QStringList faltam;
    for (const QString& n : nomes)
        if (!dominiosLidos_.contains(n.toUpper()) && !faltam.contains(n.toUpper())) faltam << n.toUpper();
    if (!faltam.isEmpty()) {
        const QHash<QString, TDominio> lidos = LeDominios(conexao_, faltam);
        for (auto it = lidos.cbegin(); it != lidos.cend(); ++it)
            dominios_.insert(it.key(), it.value());
        for (const QString& n : faltam)
            dominiosLidos_.insert(n);
    }
    return dominios_;
}

// Appends to the caller's lists without clearing them, keeping case and duplicates as written; the
// constructor normalises both. Only the first ADD of a statement is read.
void TCatalogo::NomesDoScript(const QStringList& script, QStringList& tabelas, QStringList& colunas) {
    static const QRegularExpression criaTabela(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression adicionaColuna(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+(\\w+)"),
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
    // A cached yes is final for this object, even if the table is dropped later. A no is not
    // cached, so a table created after loading is still found.
    if (tabelas_.contains(t)) return true;
    if (!ConsultaTabelaCatalogo(conexao_, t)) return false;
    tabelas_.insert(t);
    return true;
}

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
    // Each requested table gets an entry before the rows are read, so one without rows is not
    // loaded again. Doing this after the loop would erase the columns just read.
    for (const QString& t : faltam)
        colunas_.insert(t, {});
    for (q.Open(); !q.Eof(); q.Next())
        colunas_[q.Fields(0).AsString()].insert(q.Fields(1).AsString());
}

bool TCatalogo::ExisteColuna(const QString& tabela, const QString& coluna) {
    const QString t = tabela.toUpper(), c = coluna.toUpper();
    auto it = colunas_.find(t);
    // The first question about a table reads all its columns at once, and later ones use that set.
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
    // The set may be partial, or older than a column added since, so a miss costs one query for
    // that column, and a hit is remembered.
    if (!ConsultaColunaCatalogo(conexao_, t, c)) return false;
    it->insert(c);
    return true;
}

// Does all the reading inside one transaction and commits it before returning, so the caller can
// start its changes without this read still open.
QStringList ScriptPendente(data::TConnection& conexao, const QStringList& script) {
    conexao.Open();
    data::TTransactionGuard leitura(conexao);
    TCatalogo catalogo(conexao);
    QStringList pendentes = ScriptPendente(catalogo, script);
    leitura.Commit();
    return pendentes;
}

QStringList ScriptPendente(TCatalogo& catalogo, const QStringList& script) {
    static const QRegularExpression criaTabela(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression adicionaColuna(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    // The type is captured without the closing semicolon: "ALTER DOMAIN D1 TYPE VARCHAR(60);"
    // gives D1 and VARCHAR(60).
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
    // Loading in bulk here turns one query per table into one for the whole script.
    catalogo.CarregaColunas(tabelas);
    const QHash<QString, TDominio> dominios = catalogo.Dominios(dominiosNomeados);
    QStringList pendentes;
    for (const QString& sql : script) {
        // Statements of any other form stay pending, so whoever runs the list must expect them on
        // every pass. Each is judged against the database as it is now, not as earlier statements
        // will leave it: a missing table's CREATE and its later ADDs are all returned, in script
        // order.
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
