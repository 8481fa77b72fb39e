#include "registers/produtos/ServicoListaProdutos.h"

#include "core/BuscaTrigramas.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QRegularExpression>

namespace qelt::registers {

// The condition `codigo>0` keeps a WHERE open, so each piece of filter can start with " and". The
// left joins keep products that have no group or supplier. The text `from Produto PRO ` must stay
// letter for letter equal to kOrigemProdutos, or the trigram search is skipped.
QString TServicoListaProdutos::SQLLista() {
    return QStringLiteral(
        " select PRO.CODIGO, PRO.REFERENCIA, PRO.CODBARRA, PRO.DESCRICAO, PRO.UNIDADE, PRO.APLICACAO, "
        "PRO.PR_VENDA, PRO.QTD_ATUAL, PRO.QTD_FISCAL, PRO.LOCALIZACAO, PRO.DT_CADASTRO, gr.descricao "
        "grupo_sl, "
        "pes.razao fornecedor_sl  from Produto PRO  left join grupo gr on gr.codigo=pro.grupo  left join "
        "pessoa "
        "pes on pes.codigo=pro.ultforn where pro.codigo>0  /*where*/");
}

// The result is pasted into the SQL, so it comes from this fixed list alone. An index outside 0 to
// 8 falls back to 3, the description.
QString TServicoListaProdutos::ColunaOrdem(int coluna) {
    static const char* const kOrdem[] = {"PRO.CODIGO",    "PRO.REFERENCIA", "PRO.CODBARRA",
                                         "PRO.DESCRICAO", "PRO.PR_VENDA",   "PRO.QTD_ATUAL",
                                         "GR.DESCRICAO",  "PRO.QTD_FISCAL", "PRO.LOCALIZACAO"};
    if (coluna < 0 || coluna > 8) coluna = 3;
    return QLatin1String(kOrdem[coluna]);
}

namespace {

const QString kOrigemProdutos = QStringLiteral("from Produto PRO ");
const QString kTrigramasProduto = QStringLiteral("PRODUTO_TRIGRAMA");

} // namespace

// The SQL text is completed first, then the parameters are bound, then the query opens. The
// branches that bind must mirror those that wrote the filter, since each form of search has its
// own parameters.
void TServicoListaProdutos::Pesquisa(data::TQuery& q, const TFiltroProdutos& f) {
    QString filtro;
    if (f.Situacao == 0) filtro += QStringLiteral(" and pro.ATIVO='S'");
    if (f.Situacao == 1) filtro += QStringLiteral(" and pro.ATIVO='N'");
    const QString texto = f.Texto.trimmed();
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]+$"));
    const bool digitos = !texto.isEmpty() && soDigitos.match(texto).hasMatch();
    // a code beyond an integer can only match bar codes and references
    bool codigoOk = false;
    // "123" fits an integer, so it finds code 123 and the bar codes and references that begin with
    // 123. "7891234567895" does not fit: codigoOk stays false, and LOCCOD is neither written nor
    // bound.
    const int codigo = digitos ? texto.toInt(&codigoOk) : 0;
    if (digitos)
        filtro += codigoOk
                      ? QStringLiteral(" and (pro.CODBARRA starting with :LOC or pro.CODIGO = :LOCCOD or "
                                       "pro.REFERENCIA starting with :LOC)")
                      : QStringLiteral(
                            " and (pro.CODBARRA starting with :LOC or pro.REFERENCIA starting with :LOC)");
    else if (!texto.isEmpty() && !f.PorParte)
        // a prefix: the same rows as LIKE 'text%', through the indexes of both columns
        filtro +=
            QStringLiteral(" and (pro.DESCRICAO starting with :LOC or pro.REFERENCIA starting with :LOC)");
    else if (!texto.isEmpty())
        // LIKE with "\\" as escape, so % and _ typed are matched as themselves
        filtro += QStringLiteral(
            " and (pro.DESCRICAO like :LOC escape '\\' or pro.REFERENCIA like :LOC escape '\\')");
    // Anything but exactly " DESC" sorts ascending, so the filter's own text never reaches the
    // SQL.
    const QString sentido = f.Ordem == " DESC" ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    q.Close();
    // Put back to its plain form first, because the check of q.SQL() below looks for this text.
    q.ReplaceMarker(kOrigemProdutos, kOrigemProdutos);
    // A search inside the description or reference reads only the products holding the text
    // (PRODUTO_TRIGRAMA, beside the description): a common one in the description's order
    // through the index when the list sorts up by it, else all of them when few. The LIKE
    // decides.
    const bool porParte =
        !digitos && !texto.isEmpty() && f.PorParte && q.Connection() && q.SQL().contains(kOrigemProdutos);
    // Compared through ColunaOrdem, so an index out of range, which sorts by description too, also
    // counts.
    const bool porDescricao = ColunaOrdem(f.Coluna) == QLatin1String("PRO.DESCRICAO") && sentido == " ASC";
    core::TBuscaNoTexto busca;
    if (porParte)
        busca = core::BuscaNoTexto(*q.Connection(), kTrigramasProduto, 1, QStringLiteral("PRO.CODIGO"),
                                   texto.toUpper(), false, porDescricao);
    // The order travels at the end of the filter because the marker is the last thing in the
    // SELECT.
    filtro += core::OrdemDaBusca(busca, " order by " + ColunaOrdem(f.Coluna) + sentido);
    // the search's rows first: they drive the list
    if (!busca.Busca.isEmpty())
        q.ReplaceMarker(kOrigemProdutos,
                        "from " + busca.Busca + " JOIN Produto PRO ON " + busca.Ligacao + " ");
    q.ReplaceMarker(QStringLiteral("/*where*/"), filtro);
    core::ParametrosDaBusca(q, busca);
    if (digitos) {
        q.ParamByName("LOC").SetAsString(texto);
        if (codigoOk) q.ParamByName("LOCCOD").SetAsInteger(codigo);
    } else if (!texto.isEmpty() && !f.PorParte) {
        q.ParamByName("LOC").SetAsString(texto.toUpper());
    } else if (!texto.isEmpty()) {
        // The backslash is doubled first; done last, it would also double those just added before
        // % and _. A typed `50%_A` ends as `%50\%\_A%`.
        QString literal = texto.toUpper();
        literal.replace('\\', QLatin1String("\\\\"))
            .replace('%', QLatin1String("\\%"))
            .replace('_', QLatin1String("\\_"));
        q.ParamByName("LOC").SetAsString('%' + literal + '%');
    }
    q.Open();
}

void TServicoListaProdutos::ClicaTitulo(TFiltroProdutos& f, int coluna) {
    // Tests the old column before the next line replaces it. From column 3 " ASC", a click on 3
    // gives " DESC", another gives " ASC" again, and a click on 5 sorts column 5 ascending.
    f.Ordem = (coluna == f.Coluna && f.Ordem == " ASC") ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    f.Coluna = coluna;
}

int TServicoListaProdutos::Duplica(int codigo) {
    data::TConnection& banco = sessao_.Banco();
    // The column list is read from the database's catalogue, so a column added to PRODUTO later is
    // copied without a change here. TRIM is needed because the catalogue pads its names with
    // blanks.
    data::TQuery colunas(&banco);
    colunas.SetSQL("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                   "'PRODUTO' ORDER BY RDB$FIELD_POSITION");
    colunas.Open();
    QStringList destino, origem;
    // Both lists grow by one entry per column: position n of `origem` is the value for position n
    // of `destino`.
    for (colunas.First(); !colunas.Eof(); colunas.Next()) {
        const QString c = colunas.FieldByName("NOME").AsString();
        destino << c;
        if (c == "CODIGO")
            origem << QStringLiteral(":NOVO");
        else if (c == "PR_CUSTO" || c == "PR_VENDA" || c == "QTD_ATUAL")
            origem << QStringLiteral("0");
        else if (c == "CODBARRA" || c == "REFERENCIA")
            origem << QStringLiteral("NULL");
        else
            origem << c;
    }
    data::TTransactionGuard guarda(banco);
    // An INSERT from a SELECT that finds no row is no error, so without this test a missing
    // product would yield a new code with no row behind it.
    if (data::ExecScalar(banco, "SELECT COUNT(*) FROM PRODUTO WHERE CODIGO = :C", {{"C", codigo}}).toInt() ==
        0)
        throw Exception(QStringLiteral("Produto %1 não encontrado.").arg(codigo));
    const int novo = data::ProximaChave(banco, "GEN_PRODUTO_ID", "PRODUTO");
    // column names come from the catalogue, values stay in the database
    data::ExecStatement(banco,
                        "INSERT INTO PRODUTO (" + destino.join(", ") + ") SELECT " + origem.join(", ") +
                            " FROM PRODUTO WHERE CODIGO = :C",
                        {{"NOVO", novo}, {"C", codigo}});
    guarda.Commit();
    return novo;
}

QString TServicoListaProdutos::MensagemExclusao() {
    return QStringLiteral("O produto possui movimentações e não pode ser excluído!\r\n");
}

// Each statement gives one row or none, so a valid value means a document was found, and the
// search stops there. In PRODUTO_COMPOSICAO the product counts as a component of another
// (ID_PRODUTO); having components of its own does not block it.
bool TServicoListaProdutos::PossuiMovimentacao(int codigo) {
    static const char* const kDocumentos[] = {
        "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM VENDAS_DETALHE WHERE ID_PRODUTO = :C)",
        "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM COMPRA_ITENS WHERE FK_PRODUTO = :C)",
        "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM NFE_DETALHE WHERE ID_PRODUTO = :C)",
        "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM NFCE_DETALHE WHERE ID_PRODUTO = :C)",
        "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM OS_DETALHE WHERE FK_PRODUTO = :C)",
        "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM DEVOLUCAO_COMPRA_D WHERE ID_PRODUTO = :C)",
        "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM PRODUTO_COMPOSICAO WHERE ID_PRODUTO = :C)"};
    for (const char* sql : kDocumentos)
        if (data::ExecScalar(sessao_.Banco(), QLatin1String(sql), {{"C", codigo}}).isValid()) return true;
    return false;
}

void TServicoListaProdutos::Exclui(int codigo) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // the schema keeps no foreign keys on the document tables, so the documents are asked
    if (PossuiMovimentacao(codigo)) throw Exception(MensagemExclusao());
    // A database error in the delete or the commit reaches the user as the same refusal.
    try {
        data::ExecStatement(banco, "DELETE FROM PRODUTO WHERE CODIGO = :C", {{"C", codigo}});
        guarda.Commit();
    } catch (const data::EDatabaseError&) {
        throw Exception(MensagemExclusao());
    }
}

void TServicoListaProdutos::EnviaEtiquetas(const data::TDataSet& lista, data::TDataSet& fila,
                                           int quantidade) {
    // One row per label; zero or a negative quantity adds none. The wholesale price is written as
    // 0 because the list's SELECT does not bring that column.
    for (int i = 0; i < quantidade; ++i) {
        fila.Append();
        for (const char* c :
             {"CODIGO", "CODBARRA", "DESCRICAO", "PR_VENDA", "REFERENCIA", "APLICACAO", "UNIDADE"})
            fila.FieldByName(QLatin1String(c)).SetValue(lista.FieldByName(QLatin1String(c)).Value());
        fila.FieldByName("PRECO_ATACADO").SetAsFloat(0);
        fila.FieldByName("COLECAO").SetAsString(QString());
        fila.Post();
    }
}

} // namespace qelt::registers
