#include "core/dados/ExecuteCatalogo.h"

#include "platform/data/Query.h"

#include <QRegularExpression>

namespace qelt::core {

namespace {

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

// Whether running "ALTER DOMAIN <dominio> TYPE <tipo>" could still change something.
bool DominioPendente(data::TConnection& c, const QString& dominio, const QString& tipo) {
    data::TQuery q(&c);
    q.SetSQL("SELECT RDB$FIELD_TYPE, RDB$FIELD_PRECISION, RDB$FIELD_SCALE, RDB$CHARACTER_LENGTH "
             "FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :D");
    q.ParamByName("D").SetAsString(dominio.toUpper());
    q.Open();
    if (q.IsEmpty()) return false;
    static const QRegularExpression texto(QStringLiteral("^VARCHAR\\((\\d+)\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numero(QStringLiteral("^(NUMERIC|DECIMAL)\\((\\d+),\\s*(\\d+)\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A domain named by the server belongs, in another database, to another column: one of
    // another family (an integer key made text, say) is not the one the script means.
    const int tipoAtual = q.FieldByName("RDB$FIELD_TYPE").AsInteger();
    const int escala = q.FieldByName("RDB$FIELD_SCALE").AsInteger();
    if (const auto m = texto.match(tipo); m.hasMatch())
        return (tipoAtual == 14 || tipoAtual == 37) &&
               q.FieldByName("RDB$CHARACTER_LENGTH").AsInteger() < m.captured(1).toInt();
    if (const auto m = numero.match(tipo); m.hasMatch())
        return (tipoAtual == 7 || tipoAtual == 8 || tipoAtual == 16) && escala < 0 &&
               (q.FieldByName("RDB$FIELD_PRECISION").AsInteger() != m.captured(2).toInt() ||
                escala != -m.captured(3).toInt());
    return false;
}

} // namespace

TCatalogo::TCatalogo(data::TConnection& conexao) : conexao_(conexao) {
    conexao_.Open();
    data::TQuery q(&conexao_);
    q.SetSQL("SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    for (q.Open(); !q.Eof(); q.Next())
        tabelas_.insert(q.Fields(0).AsString());
}

bool TCatalogo::ExisteTabela(const QString& tabela) {
    const QString t = tabela.toUpper();
    if (tabelas_.contains(t)) return true;
    if (!ConsultaTabelaCatalogo(conexao_, t)) return false;
    tabelas_.insert(t);
    return true;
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
    if (!ConsultaColunaCatalogo(conexao_, t, c)) return false;
    it->insert(c);
    return true;
}

QStringList ScriptPendente(data::TConnection& conexao, const QStringList& script) {
    static const QRegularExpression criaTabela(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression adicionaColuna(QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+(\\w+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression alteraDominio(
        QStringLiteral("^\\s*ALTER\\s+DOMAIN\\s+([\\w$]+)\\s+TYPE\\s+(.+?);?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList pendentes;
    conexao.Open();
    data::TTransactionGuard leitura(conexao);
    TCatalogo catalogo(conexao);
    for (const QString& sql : script) {
        bool pendente = true;
        if (const auto m = criaTabela.match(sql); m.hasMatch())
            pendente = !catalogo.ExisteTabela(m.captured(1));
        else if (const auto m = adicionaColuna.match(sql); m.hasMatch())
            pendente = !catalogo.ExisteColuna(m.captured(1), m.captured(2));
        else if (const auto m = alteraDominio.match(sql); m.hasMatch())
            pendente = DominioPendente(conexao, m.captured(1), m.captured(2));
        if (pendente) pendentes << sql;
    }
    leitura.Commit();
    return pendentes;
}

} // namespace qelt::core
