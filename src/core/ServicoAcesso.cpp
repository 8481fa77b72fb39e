/*
 * Reads users and companies from the session's database and replaces a user's stored password
 * hash. Two local helpers turn rows into the structures the methods return. Hashes are handed out
 * as stored and comparing them is left to the caller, who can then bring a newer one to
 * TrocaHashConfirmado. EmUmaTransacao lets a caller group several steps into one transaction.
 */
#include "core/ServicoAcesso.h"

#include "platform/data/Query.h"

namespace qelt::core {

namespace {
// The query must stand on a row and select CODIGO, LOGIN and SENHA.
TUsuarioAcesso UsuarioDaLinha(const data::TDataSet& q) {
    TUsuarioAcesso u;
    u.Codigo = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    u.Login = q.FieldByName(QStringLiteral("LOGIN")).AsString();
    u.Senha = q.FieldByName(QStringLiteral("SENHA")).AsString();
    // A query may leave this column out, and the user then counts as no supervisor; so does any
    // text other than exactly "S".
    if (const data::TField* s = q.FindField(QStringLiteral("SUPERVISOR")))
        u.Supervisor = s->AsString() == QLatin1String("S");
    return u;
}

// The SQL must select CODIGO and the column that texto names, which becomes the text of each item.
TListaItens ListaDeAcesso(data::TConnection& c, const QString& sql, const char* texto) {
    data::TQuery q(&c);
    q.SetSQL(sql);
    q.LeituraComprometida = true;
    q.Open();
    TListaItens lista;
    for (; !q.Eof(); q.Next())
        lista.append({q.FieldByName(QStringLiteral("CODIGO")).AsInteger(),
                      q.FieldByName(QLatin1String(texto)).AsString()});
    return lista;
}
} // namespace

TListaItens TServicoAcesso::UsuariosAtivos() const {
    return ListaDeAcesso(sessao_.Banco(),
                         QStringLiteral("SELECT CODIGO, LOGIN FROM USUARIOS WHERE ATIVO='S'"), "LOGIN");
}

TListaItens TServicoAcesso::Empresas() const {
    return ListaDeAcesso(sessao_.Banco(),
                         QStringLiteral("SELECT E.CODIGO, E.FANTASIA FROM EMPRESA E ORDER BY FANTASIA"),
                         "FANTASIA");
}

std::optional<TUsuarioAcesso> TServicoAcesso::UsuarioPorLogin(const QString& login) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT CODIGO, LOGIN, SENHA, ATIVO, SUPERVISOR FROM USUARIOS WHERE LOGIN=:USU"));
    q.LeituraComprometida = true; // the hash as last committed
    // Bound as a parameter, so quotes in a typed login remain part of the value.
    q.ParamByName(QStringLiteral("USU")).SetAsString(login);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return UsuarioDaLinha(q);
}

QVector<TUsuarioAcesso> TServicoAcesso::Supervisores() const {
    data::TQuery q(&sessao_.Banco());
    // SUPERVISOR is selected although the condition already fixes it, because UsuarioDaLinha takes
    // the flag from the row and would otherwise leave it false.
    q.SetSQL(QStringLiteral("SELECT CODIGO, LOGIN, SENHA, SUPERVISOR FROM USUARIOS "
                            "WHERE SUPERVISOR = 'S' AND ATIVO = 'S' ORDER BY LOGIN"));
    q.Open();
    QVector<TUsuarioAcesso> lista;
    for (; !q.Eof(); q.Next())
        lista.append(UsuarioDaLinha(q));
    return lista;
}

std::optional<QString> TServicoAcesso::SenhaArmazenada(int usuario) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT CODIGO, SENHA FROM USUARIOS WHERE CODIGO = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(usuario);
    q.Open();
    // Keeps an unknown user apart from one whose stored password is empty, which comes back as an
    // empty string.
    if (q.IsEmpty()) return std::nullopt;
    return q.FieldByName(QStringLiteral("SENHA")).AsString();
}

void TServicoAcesso::TrocaHashConfirmado(int usuario, const QString& confirmado, const QString& novo) const {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    // The old hash in the condition makes this a compare and swap. If user 7 was confirmed against
    // H1 and another terminal has since stored H2, no row matches and H2 stays.
    q.SetSQL(
        QStringLiteral("UPDATE USUARIOS SET SENHA = :NOVO WHERE CODIGO = :CODIGO AND SENHA = :CONFIRMADO"));
    q.ParamByName(QStringLiteral("NOVO")).SetAsString(novo);
    q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(usuario);
    q.ParamByName(QStringLiteral("CONFIRMADO")).SetAsString(confirmado);
    q.ExecSQL();
    // Also reached when no row matched; the caller is not told which case it was.
    guarda.Commit();
}

void TServicoAcesso::EmUmaTransacao(const std::function<void()>& passos) const {
    // The steps run against the same connection that this service's methods use, so their calls
    // can take part in the transaction.
    data::WithTransaction(sessao_.Banco(), passos);
}

} // namespace qelt::core
