// Each user's four rights per screen of the main menu: the rows, and what a screen
// reads when it opens.
#include "core/Dados.h"

namespace qelt::core {

void TDados::preparaPermissoes() {
    for (data::TQuery* q : {&qryTelas, &qryPermissoes, &qryPermissoesBotao})
        q->SetConnection(&Conexao);
    qryTelas.SetSQL("select * from telas /*where*/");
    qryPermissoes.SetSQL(
        "SELECT P.*, T.NOME, T.PAI FROM PEMISSOES P LEFT JOIN TELAS T ON T.CODIGO = P.FKTELA "
        "WHERE P.FKUSUARIO = :FK /*where*/ ORDER BY T.NOME");
    qryPermissoesBotao.SetSQL(
        "SELECT P.VISUALIZAR, P.EDITAR, P.INCLUIR, P.EXCLUIR FROM PEMISSOES P "
        "JOIN TELAS T ON T.CODIGO = P.FKTELA WHERE T.GRUPO = :GRUPO AND P.FKUSUARIO = :USUARIO");
    // Placeholder values until Habilitacoes binds the real screen and user.
    qryPermissoesBotao.ParamByName("GRUPO").SetAsString(QString());
    qryPermissoesBotao.ParamByName("USUARIO").SetAsInteger(0);
}

void TDados::Habilitacoes(const QString& /*aMenu*/, const QString& aform) {
    // Has to come before the query opens: it writes aform into GRUPO of the row whose TELA is
    // aMenu, and the query finds the screen by that GRUPO. aMenu must therefore be set before this
    // call.
    UpdateTela(aform);
    qryPermissoesBotao.Close();
    qryPermissoesBotao.ParamByName("GRUPO").SetAsString(aform);
    qryPermissoesBotao.ParamByName("USUARIO").SetAsInteger(idUsuario);
    qryPermissoesBotao.Open();
}

void TDados::UpdateTela(const QString& aform) {
    try {
        data::TQuery q(&Conexao);
        q.SetSQL("UPDATE TELAS SET GRUPO = :GRUPO WHERE TELA = :TELA");
        q.ParamByName("GRUPO").SetAsString(aform);
        q.ParamByName("TELA").SetAsString(aMenu);
        q.ExecSQL();
        Conexao.CommitRetaining();
    } catch (const std::exception&) {
        // the screen then reads whatever GRUPO already holds
    }
}

// Gives every user a row for every screen, adding just the missing ones: with screens 1, 2, 3 and
// rows for 1 and 3, only 2 is inserted. Running it again adds nothing. It leaves qryUsuarios at
// its end and qryPermissoes on the last user.
void TDados::AjustaPermissoes() {
    qryTelas.Close();
    qryTelas.Open();
    qryTelas.RecordCount(); // fetched whole
    qryUsuarios.Close();
    qryUsuarios.Open();
    qryPermissoes.RestoreSQL();
    qryUsuarios.First();
    while (!qryUsuarios.Eof()) {
        qryPermissoes.Close();
        qryPermissoes.ParamByName("FK").SetAsInteger(qryUsuarios.FieldByName("CODIGO").AsInteger());
        qryPermissoes.Open();
        qryTelas.First();
        while (!qryTelas.Eof()) {
            const int tela = qryTelas.FieldByName("CODIGO").AsInteger();
            // qryPermissoes is not reopened after an insert; each screen code is looked up once
            // per user, so the new row is not needed here.
            if (!qryPermissoes.Locate("FKTELA", tela)) InserePermissoes(tela);
            qryTelas.Next();
        }
        qryUsuarios.Next();
    }
}

// Takes the user from the current row of qryUsuarios, which must be positioned first. A new row
// grants all the rights.
void TDados::InserePermissoes(int aTela) {
    data::TQuery q(&Conexao, this);
    q.SetSQL("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (:FKUSUARIO, :FKTELA, 'S', 'S', 'S', 'S', 'S')");
    q.ParamByName("FKUSUARIO").SetAsInteger(qryUsuarios.FieldByName("CODIGO").AsInteger());
    q.ParamByName("FKTELA").SetAsInteger(aTela);
    q.ExecSQL();
    // Retaining keeps the transaction context, so the caller's loops go on over their open
    // queries.
    Conexao.CommitRetaining();
}

// direito is a column of qryPermissoesBotao, such as "EDITAR". Before Habilitacoes, or when the
// user has no row for the screen, the answer is no.
bool TDados::Permite(const QString& direito) const {
    return qryPermissoesBotao.Active() && !qryPermissoesBotao.IsEmpty() &&
           qryPermissoesBotao.FieldByName(direito).AsString() == "S";
}

} // namespace qelt::core
