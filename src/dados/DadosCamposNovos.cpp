// Back-fill of the copied names that the upgrade added to documents created before them.
#include "dados/Dados.h"

namespace qelt::core {

namespace {
// One pass of the back-fill. Each select must name its columns CHAVE and NOME and each update must
// take :CHAVE and :NOME, since a single loop runs them all; CHAVE is read and bound as an integer.
struct TPassagem {
    const char* tela;
    const char* select; // rows whose copied name is empty, with the name from the register
    const char* update; // :NOME and :CHAVE
};

// Item tables are matched by product, filling only rows still empty: one update fills
// every empty row of that product and never touches a stored description.
const TPassagem kPassagens[] = {
    {"compra",
     "SELECT C.ID AS CHAVE, P.RAZAO AS NOME FROM COMPRA C LEFT JOIN PESSOA P ON P.CODIGO = C.FORNECEDOR "
     "WHERE C.NOME IS NULL",
     "UPDATE COMPRA SET NOME = :NOME WHERE ID = :CHAVE"},
    {"compra",
     "SELECT DISTINCT I.FK_PRODUTO AS CHAVE, P.DESCRICAO AS NOME FROM COMPRA_ITENS I "
     "LEFT JOIN PRODUTO P ON P.CODIGO = I.FK_PRODUTO WHERE I.DESCRICAO IS NULL",
     "UPDATE COMPRA_ITENS SET DESCRICAO = :NOME WHERE FK_PRODUTO = :CHAVE AND DESCRICAO IS NULL"},
    {"orcamento",
     "SELECT O.CODIGO AS CHAVE, P.RAZAO AS NOME FROM ORCAMENTO O LEFT JOIN PESSOA P ON P.CODIGO = "
     "O.FK_CLIENTE "
     "WHERE O.CLIENTE IS NULL",
     "UPDATE ORCAMENTO SET CLIENTE = :NOME WHERE CODIGO = :CHAVE"},
    {"orcamento",
     "SELECT DISTINCT I.FK_PRODUTO AS CHAVE, P.DESCRICAO AS NOME FROM ORCAMENTO_ITEM I "
     "LEFT JOIN PRODUTO P ON P.CODIGO = I.FK_PRODUTO WHERE I.DESCRICAO IS NULL",
     "UPDATE ORCAMENTO_ITEM SET DESCRICAO = :NOME WHERE FK_PRODUTO = :CHAVE AND DESCRICAO IS NULL"},
    {"os",
     "SELECT O.CODIGO AS CHAVE, P.RAZAO AS NOME FROM OS_MASTER O LEFT JOIN PESSOA P ON P.CODIGO = "
     "O.FK_CLIENTE "
     "WHERE O.NOME IS NULL",
     "UPDATE OS_MASTER SET NOME = :NOME WHERE CODIGO = :CHAVE"},
    {"os",
     "SELECT DISTINCT I.FK_PRODUTO AS CHAVE, P.DESCRICAO AS NOME FROM OS_DETALHE I "
     "LEFT JOIN PRODUTO P ON P.CODIGO = I.FK_PRODUTO WHERE I.DISCRIMINACAO IS NULL",
     "UPDATE OS_DETALHE SET DISCRIMINACAO = :NOME WHERE FK_PRODUTO = :CHAVE AND DISCRIMINACAO IS NULL"},
    {"nfe",
     "SELECT N.CODIGO AS CHAVE, P.RAZAO AS NOME FROM NFE_MASTER N LEFT JOIN PESSOA P ON P.CODIGO = "
     "N.ID_CLIENTE "
     "WHERE N.NOME IS NULL",
     "UPDATE NFE_MASTER SET NOME = :NOME WHERE CODIGO = :CHAVE"},
    {"nfe",
     "SELECT DISTINCT I.ID_PRODUTO AS CHAVE, P.DESCRICAO AS NOME FROM NFE_DETALHE I "
     "LEFT JOIN PRODUTO P ON P.CODIGO = I.ID_PRODUTO WHERE I.DESCRICAO IS NULL",
     "UPDATE NFE_DETALHE SET DESCRICAO = :NOME WHERE ID_PRODUTO = :CHAVE AND DESCRICAO IS NULL"},
};
} // namespace

// Runs the passes of one screen in table order and returns the number of updates executed, not of
// rows changed: a product with seven empty item rows adds 1. A screen name that matches no pass
// returns 0. Nothing is committed or rolled back here.
int TDados::AjustaCamposNovos(const QString& tela) {
    int linhas = 0;
    try {
        for (const TPassagem& p : kPassagens) {
            // The loop goes on after a match because a screen has more than one pass: "compra"
            // fills the document's name first and then its items.
            if (tela != QLatin1String(p.tela)) continue;
            data::TQuery sel(&Conexao);
            sel.SetSQL(QString::fromLatin1(p.select));
            sel.Open();
            while (!sel.Eof()) {
                data::TQuery upd(&Conexao);
                upd.SetSQL(QString::fromLatin1(p.update));
                upd.ParamByName("NOME").SetAsString(sel.FieldByName("NOME").AsString());
                // The type is stated so that the parameter is still a string when the next line
                // empties it.
                upd.ParamByName("NOME").DataType = QMetaType::fromType<QString>();
                // The LEFT JOIN gives a null name when the register no longer has the person or
                // product. Null is then written back instead of an empty text, so the row still
                // counts as unfilled and is selected again on the next call.
                if (sel.FieldByName("NOME").IsNull()) upd.ParamByName("NOME").Clear();
                upd.ParamByName("CHAVE").SetAsInteger(sel.FieldByName("CHAVE").AsInteger());
                upd.ExecSQL();
                ++linhas;
                sel.Next();
            }
        }
    } catch (const std::exception& e) {
        // The original exception stays nested inside the new one, so a caller can still unwrap the
        // cause. The count is lost, and updates already run stay in the open transaction.
        std::throw_with_nested(Exception({}, {}, e));
    }
    return linhas;
}

} // namespace qelt::core
