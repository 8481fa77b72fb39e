#include "core/ServicoUsuarios.h"

#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::core {

namespace {
// A new row's right: every screen but the rights and the users, which stay with the
// supervisors until granted.
const QString DireitoPadrao = QStringLiteral(
    "CASE WHEN T.TELA IN ('MnPermissoes', 'MnUsuarios') AND COALESCE(U.SUPERVISOR, 'N') <> 'S' THEN 'N' "
    "ELSE 'S' END");
} // namespace

bool TServicoUsuarios::TrocaSenha(bool novo, const QString& senha, const QString& confirmacao) {
    return novo || !senha.isEmpty() || !confirmacao.isEmpty();
}

std::optional<TRecusaUsuario> TServicoUsuarios::Conferir(bool novo, const QString& login,
                                                         const QString& senha, const QString& confirmacao) {
    const QString titulo = QStringLiteral("ERRO AO INSERIR/ALTERAR USUÁRIO");
    if (login.trimmed().isEmpty()) return TRecusaUsuario{titulo, QStringLiteral("DIGITE O USUÁRIO!"), false};
    if (!TrocaSenha(novo, senha, confirmacao)) return std::nullopt;
    if (senha.isEmpty() || confirmacao.isEmpty())
        return TRecusaUsuario{titulo, QStringLiteral("DIGITE A SENHA!"), true};
    if (senha != confirmacao)
        return TRecusaUsuario{QStringLiteral("ERRO AO INSERIR/ALTERAR USUÁRIOS"),
                              QStringLiteral("SENHAS DIGITADAS NAO CONFEREM!"), true};
    return std::nullopt;
}

QString TServicoUsuarios::MensagemLoginEmUso() {
    return QStringLiteral("JÁ EXISTE UM USUÁRIO COM ESTE LOGIN!");
}

bool TServicoUsuarios::LoginEmUso(const QString& login, int usuario) {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        "SELECT COUNT(*) FROM USUARIOS WHERE UPPER(TRIM(LOGIN)) = UPPER(TRIM(CAST(:LOGIN AS VARCHAR(100)))) "
        "AND CODIGO <> :CODIGO");
    q.ParamByName("LOGIN").SetAsString(login);
    q.ParamByName("CODIGO").SetAsInteger(usuario);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

void TServicoUsuarios::Gravar(data::TDataSet& usuario) {
    if (LoginEmUso(usuario.FieldByName("LOGIN").AsString(), usuario.FieldByName("CODIGO").AsInteger()))
        throw Exception(MensagemLoginEmUso());
    data::TTransactionGuard guarda(sessao_.Banco());
    usuario.Post();
    guarda.Commit();
}

void TServicoUsuarios::AjustaPermissoes() {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        "INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
        "SELECT U.CODIGO, T.CODIGO, " +
        DireitoPadrao + ", " + DireitoPadrao + ", " + DireitoPadrao + ", " + DireitoPadrao +
        ", 'S' FROM USUARIOS U CROSS JOIN TELAS T "
        "WHERE NOT EXISTS (SELECT 1 FROM PEMISSOES P WHERE P.FKUSUARIO = U.CODIGO AND P.FKTELA = T.CODIGO)");
    q.ExecSQL();
    guarda.Commit();
}

void TServicoUsuarios::InserePermissoes(int usuario, int tela) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "SELECT U.CODIGO, T.CODIGO, " +
             DireitoPadrao + ", " + DireitoPadrao + ", " + DireitoPadrao + ", " + DireitoPadrao +
             ", 'S' FROM USUARIOS U CROSS JOIN TELAS T "
             "WHERE U.CODIGO = :FKUSUARIO AND T.CODIGO = :FKTELA");
    q.ParamByName("FKUSUARIO").SetAsInteger(usuario);
    q.ParamByName("FKTELA").SetAsInteger(tela);
    q.ExecSQL();
    guarda.Commit();
}

void TServicoUsuarios::UpdateTela(const QString& grupo, const QString& tela) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("UPDATE TELAS SET GRUPO = :GRUPO WHERE TELA = :TELA");
    q.ParamByName("GRUPO").SetAsString(grupo);
    q.ParamByName("TELA").SetAsString(tela);
    q.ExecSQL();
    guarda.Commit();
}

void TServicoUsuarios::AlternaDireito(data::TDataSet& permissoes, const QString& direito) {
    data::TTransactionGuard guarda(sessao_.Banco());
    permissoes.Edit();
    data::TField& f = permissoes.FieldByName(direito);
    f.SetAsString(f.AsString() == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S"));
    permissoes.Post();
    guarda.Commit();
}

void TServicoUsuarios::MarcaTodos(data::TDataSet& permissoes, const QString& direito, bool marcado) {
    data::TTransactionGuard guarda(sessao_.Banco());
    for (permissoes.First(); !permissoes.Eof(); permissoes.Next()) {
        permissoes.Edit();
        permissoes.FieldByName(direito).SetAsString(marcado ? QStringLiteral("S") : QStringLiteral("N"));
        permissoes.Post();
    }
    guarda.Commit();
}

} // namespace qelt::core
