// Each user's four rights per screen of the main menu: the rows, and what a screen
// reads when it opens.
#include "core/ServicoUsuarios.h"
#include "dados/Dados.h"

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
    qryPermissoesBotao.ParamByName("GRUPO").SetAsString(QString());
    qryPermissoesBotao.ParamByName("USUARIO").SetAsInteger(0);
}

void TDados::Habilitacoes(const QString& /*aMenu*/, const QString& aform) {
    UpdateTela(aform);
    qryPermissoesBotao.Close();
    qryPermissoesBotao.ParamByName("GRUPO").SetAsString(aform);
    qryPermissoesBotao.ParamByName("USUARIO").SetAsInteger(idUsuario);
    qryPermissoesBotao.Open();
}

void TDados::UpdateTela(const QString& aform) {
    try {
        TServicoUsuarios(TSessao(&Conexao)).UpdateTela(aform, aMenu);
    } catch (const std::exception&) {
        // the screen then reads whatever GRUPO already holds
    }
}

bool TDados::AjustaPermissoes(TTelas telas) {
    const bool acrescentou = TServicoUsuarios(TSessao(&Conexao)).AjustaPermissoes();
    // the shared queries end where the screens have always found them: every screen read,
    // past the last user, the last user's rights open
    if (telas == TTelas::Relidas || !qryTelas.Active()) { // the rights' insert leaves TELAS as it was
        qryTelas.Close();
        qryTelas.Open();
    }
    qryTelas.RecordCount(); // fetched whole
    qryUsuarios.Close();
    qryUsuarios.Open();
    qryPermissoes.RestoreSQL();
    if (!qryUsuarios.IsEmpty()) {
        qryUsuarios.Last();
        qryPermissoes.Close();
        qryPermissoes.ParamByName("FK").SetAsInteger(qryUsuarios.FieldByName("CODIGO").AsInteger());
        qryPermissoes.Open();
        qryTelas.Last();
        qryTelas.Next();
        qryUsuarios.Next();
    }
    return acrescentou;
}

void TDados::InserePermissoes(int aTela) {
    TServicoUsuarios(TSessao(&Conexao))
        .InserePermissoes(qryUsuarios.FieldByName("CODIGO").AsInteger(), aTela);
}

bool TDados::Permite(const QString& direito) const {
    return qryPermissoesBotao.Active() && !qryPermissoesBotao.IsEmpty() &&
           qryPermissoesBotao.FieldByName(direito).AsString() == "S";
}

} // namespace qelt::core
