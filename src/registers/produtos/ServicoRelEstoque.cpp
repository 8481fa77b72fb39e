/*
 * Builds the SQL, template names and texts of a stock report, and the queries behind a product's
 * movement lists. For the report, Abre extends SQLBase with the conditions, grouping and order
 * taken from one filter struct, binds the matching parameters and opens the query, while Modelo,
 * Titulo, Parametro and Parametro2 turn the filter's values into the template name and printed
 * texts. For the movement lists, SQLCardex gives the text of one list and Soma totals its rows
 * once it is open. The methods share no state, but the positions in the type and order lists are a
 * common key, so those arrays must change together.
 */
#include "registers/produtos/ServicoRelEstoque.h"
#include "platform/brasil/Dinheiro.h"

#include <QLocale>

namespace qelt::registers {

// The position in this list is the type number: Modelo and Titulo index their own arrays by it,
// and Abre tests 3 for negative stock. A new type inserted in the middle would shift all of them.
const QStringList& TServicoRelEstoque::Tipos() {
    static const QStringList t{QStringLiteral("Estoque com preço de custo"),
                               QStringLiteral("Estoque sem preço de custo"),
                               QStringLiteral("CFOP, CST e CSOSN"), QStringLiteral("Estoque negativo"),
                               QStringLiteral("Contagem de estoque")};
    return t;
}

// Positions match kOrdem in Abre, so index 1 sorts by description.
const QStringList& TServicoRelEstoque::Ordens() {
    static const QStringList o{QStringLiteral("Código"), QStringLiteral("Descrição"),
                               QStringLiteral("Quantidade")};
    return o;
}

// The left joins keep products with no group, brand or sale; ULT_VENDA is null for one never sold.
// Joining the sale lines repeats a product once per line, so the text relies on the group by that
// Abre adds. The marker sits after an existing where condition, which lets each filter start with
// " and".
QString TServicoRelEstoque::SQLBase() {
    return QStringLiteral(
        "select PRO.codigo, PRO.codbarra, PRO.descricao, PRO.referencia, PRO.unidade, gr.DESCRICAO AS "
        "GRUPOD, "
        "MA.DESCRICAO AS MARCAD, PRO.QTD_ATUAL, PRO.NCM, PRO.CFOP, PRO.CSTICMS, PRO.CSOSN, PRO.PR_CUSTO, "
        "PRO.PR_VENDA, PRO.DT_CADASTRO, (PRO.QTD_ATUAL * PRO.PR_CUSTO) TOTAL_COMPRA, (PRO.QTD_ATUAL * "
        "PRO.PR_VENDA) TOTAL_VENDA, MAX(DATA_EMISSAO) as ULT_VENDA from Produto PRO left join grupo gr on "
        "gr.codigo=pro.grupo left join marca ma on ma.codigo=pro.fk_marca left join unidade un on "
        "un.codigo=pro.unidade left join vendas_detalhe vd on vd.id_produto=pro.codigo left join "
        "vendas_master vm "
        "on vd.fkvenda=vm.codigo where pro.ativo = 'S' /*where*/");
}

QString TServicoRelEstoque::Modelo(int tipo) {
    static const char* const kModelos[] = {"RelEstoque.fr3", "RelEstoqueSCusto.fr3", "RelEstoqueFiscal.fr3",
                                           "RelEstoqueNegativo.fr3", "RelContagem.fr3"};
    // An out-of-range type takes the nearest end instead of reading past the array: -1 gives
    // RelEstoque.fr3, 9 gives RelContagem.fr3.
    return QLatin1String(kModelos[qBound(0, tipo, 4)]);
}

void TServicoRelEstoque::Abre(data::TQuery& q, const TFiltroRelEstoque& f) {
    QString filtro;
    if (f.Grupo != 0) filtro += QStringLiteral(" and pro.grupo = :GRUPO");
    if (f.Marca != 0) filtro += QStringLiteral(" and pro.fk_marca = :MARCA");
    // The subquery has its own aliases because vd and vm are taken by the outer joins. Both dates
    // count as inside the period, and a product that never sold passes as well.
    if (f.SemVenda)
        filtro +=
            QStringLiteral(" and not exists (select 1 from vendas_detalhe vd2 join vendas_master vm2 on "
                           "vm2.codigo = vd2.fkvenda where vd2.id_produto = pro.codigo and "
                           "vm2.data_emissao between :SV_INICIO and :SV_FIM)");
    if (f.Cadastrado) filtro += QStringLiteral(" and pro.dt_cadastro between :CAD_INICIO and :CAD_FIM");
    const bool negativo = f.Tipo == 3;
    // For type 3 the flag decides whether zero counts: set, only quantities below 0 remain; clear,
    // 0 is listed too. For the other types, set drops just the zeros, so -2 and 5 both stay, and
    // clear applies no quantity condition.
    if (f.NaoIncluirZerados)
        filtro +=
            negativo ? QStringLiteral(" and pro.qtd_atual < 0") : QStringLiteral(" and pro.qtd_atual <> 0");
    else if (negativo)
        filtro += QStringLiteral(" and pro.qtd_atual <= 0");
    // Must follow the last condition and precede the order by. Grouping by the product code folds
    // its sale lines back into one row, leaving MAX to pick the latest date.
    filtro += QStringLiteral(
        " group by PRO.codigo, PRO.codbarra, PRO.descricao, PRO.referencia, PRO.unidade, GRUPOD, MARCAD, "
        "PRO.QTD_ATUAL, PRO.NCM, PRO.CFOP, PRO.CSTICMS, PRO.CSOSN, PRO.PR_CUSTO, PRO.PR_VENDA, "
        "PRO.DT_CADASTRO, "
        "pro.fk_marca, pro.grupo");
    // A column to sort by can't be a bound parameter, so the text comes from this fixed table and
    // the index is clamped to it.
    static const char* const kOrdem[] = {" order by pro.CODIGO ", " order by pro.DESCRICAO ",
                                         " order by pro.qtd_atual "};
    filtro += QLatin1String(kOrdem[qBound(0, f.Ordem, 2)]);
    q.Close();
    q.SetSQL(SQLBase());
    // The filter goes in before any binding, since the parameters exist only in the text it adds.
    q.ReplaceMarker(QStringLiteral("/*where*/"), filtro);
    // These tests repeat the ones that built the filter: a parameter is bound only when its
    // condition was added. Change both places together.
    if (f.Grupo != 0) q.ParamByName("GRUPO").SetAsInteger(f.Grupo);
    if (f.Marca != 0) q.ParamByName("MARCA").SetAsInteger(f.Marca);
    if (f.SemVenda) {
        q.ParamByName("SV_INICIO").SetAsDate(f.SemVendaDe);
        q.ParamByName("SV_FIM").SetAsDate(f.SemVendaAte);
    }
    if (f.Cadastrado) {
        q.ParamByName("CAD_INICIO").SetAsDate(f.CadastroDe);
        q.ParamByName("CAD_FIM").SetAsDate(f.CadastroAte);
    }
    q.Open();
}

namespace {
// Follows the short date format of the machine's locale, so the same report can print dates
// differently on two computers. An invalid date gives an empty text.
QString dataCurta(const QDate& d) {
    return QLocale::system().toString(d, QLocale::ShortFormat);
}
} // namespace

QString TServicoRelEstoque::Parametro(const TFiltroRelEstoque& f) {
    if (!f.Cadastrado) return QStringLiteral("Cadastrados em todo o período");
    return QStringLiteral("Cadastrado entre ") + dataCurta(f.CadastroDe) + QStringLiteral(" até ") +
           dataCurta(f.CadastroAte);
}

QString TServicoRelEstoque::Parametro2(const TFiltroRelEstoque& f) {
    if (!f.SemVenda) return QStringLiteral("Todo período de vendas");
    return QStringLiteral("Sem vendas entre ") + dataCurta(f.SemVendaDe) + QStringLiteral(" até ") +
           dataCurta(f.SemVendaAte);
}

QString TServicoRelEstoque::Titulo(const TFiltroRelEstoque& f) {
    static const char* const kTitulos[] = {
        "Com preço de custo - Grupo: ", "Sem preço de custo - Grupo: ", "CFOP, CST e CSOSN - Grupo: ",
        "Estoque negativo - Grupo: ", "Contagem de estoque - Grupo: "};
    // Read as UTF-8 because the titles have accents; the template names in Modelo are plain ASCII
    // and can use Latin-1.
    return QString::fromUtf8(kTitulos[qBound(0, f.Tipo, 4)]) + f.GrupoTexto;
}

QString TServicoRelEstoque::SQLCardex(TListaCardex lista) {
    switch (lista) {
    case lcCompras:
        return QStringLiteral(
            "SELECT C.ID AS COMPRA, C.DTENTRADA, P.RAZAO AS FORNECEDOR, I.QTD, I.VL_UNITARIO, "
            "I.TOTAL FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA LEFT JOIN PESSOA P "
            "ON P.CODIGO = C.FORNECEDOR WHERE I.FK_PRODUTO = :PROD ORDER BY C.DTENTRADA, C.ID");
    case lcVendas:
    // Finished and cancelled sales share one query and differ only in the situation: 'F' for the
    // first, 'C' or 'A' for the second.
    case lcCanceladas:
        return QStringLiteral(
                   "SELECT M.CODIGO AS VENDA, M.DATA_EMISSAO, P.RAZAO AS CLIENTE, D.QTD, D.VALOR_ITEM, "
                   "D.TOTAL FROM VENDAS_DETALHE D JOIN VENDAS_MASTER M ON M.CODIGO = D.FKVENDA LEFT JOIN "
                   "PESSOA P ON P.CODIGO = M.ID_CLIENTE WHERE D.ID_PRODUTO = :PROD AND ") +
               (lista == lcVendas ? QStringLiteral("M.SITUACAO = 'F'")
                                  : QStringLiteral("M.SITUACAO IN ('C', 'A')")) +
               QStringLiteral(" ORDER BY M.DATA_EMISSAO, M.CODIGO");
    case lcNFe:
        return QStringLiteral(
            "SELECT M.CODIGO AS NFE, M.NUMERO, M.FKVENDA AS VENDA, M.DATA_EMISSAO, M.HORA_EMISSAO, "
            "P.RAZAO AS CLIENTE, D.QTD, D.PRECO, D.TOTAL FROM NFE_DETALHE D JOIN NFE_MASTER M ON "
            "M.CODIGO = D.FKNFE LEFT JOIN PESSOA P ON P.CODIGO = M.ID_CLIENTE WHERE D.ID_PRODUTO "
            "= :PROD ORDER BY M.DATA_EMISSAO, M.CODIGO");
    case lcNFCe:
        // Here D.FKVENDA joins to the NFC-e's own code; the sale's number comes from M.FK_VENDA.
        return QStringLiteral(
            "SELECT M.CODIGO AS NFCE, M.NUMERO, M.FK_VENDA AS VENDA, M.DATA_EMISSAO, "
            "M.HORA_EMISSAO, P.RAZAO AS CLIENTE, D.QTD, D.PRECO, D.TOTAL FROM NFCE_DETALHE D JOIN "
            "NFCE_MASTER M ON M.CODIGO = D.FKVENDA LEFT JOIN PESSOA P ON P.CODIGO = M.ID_CLIENTE "
            "WHERE D.ID_PRODUTO = :PROD ORDER BY M.DATA_EMISSAO, M.CODIGO");
    // Lists cancellations of the whole log, not of one product, and has no TOTAL column for Soma
    // to add.
    case lcLog:
        return QStringLiteral(
            "SELECT DATA, HORA, DESCRICAO, VALOR FROM LOG_MASTER WHERE OPERACAO = 'CANCELAMENTO' "
            "ORDER BY DATA, HORA");
    }
    return {};
}

double TServicoRelEstoque::Soma(data::TDataSet& lista) {
    double soma = 0;
    // A closed or empty list totals 0 before any field is looked up.
    if (!lista.Active() || lista.IsEmpty()) return 0;
    // Rows are read by index, without stepping through the list with Next. A null TOTAL adds 0, so
    // 10.50, null and 4.50 give 15.
    for (int i = 0, n = lista.RecordCount(); i < n; ++i)
        soma += lista.RowValue(i, lista.FieldByName("TOTAL").Index()).toDouble();
    return soma;
}

QString TServicoRelEstoque::Moeda(double valor) {
    return br::FormataMoeda(valor);
}

namespace {
// The SQL passed in must return columns named CODIGO and DESCRICAO; its order by sets the order of
// the items.
TListaItens ListaRelEstoque(data::TConnection& conexao, const QString& sql) {
    data::TQuery q(&conexao);
    q.SetSQL(sql);
    q.Open();
    TListaItens itens;
    for (q.First(); !q.Eof(); q.Next())
        itens.push_back({q.FieldByName("CODIGO").AsInteger(), q.FieldByName("DESCRICAO").AsString()});
    return itens;
}
} // namespace

TListaItens TServicoRelEstoque::Grupos(data::TConnection& conexao) {
    return ListaRelEstoque(
        conexao, "SELECT CODIGO, DESCRICAO FROM GRUPO WHERE ATIVO = 'S' AND CODIGO >= 0 ORDER BY DESCRICAO");
}

TListaItens TServicoRelEstoque::Marcas(data::TConnection& conexao) {
    return ListaRelEstoque(conexao,
                           "SELECT CODIGO, DESCRICAO FROM MARCA WHERE ATIVO = 'S' ORDER BY DESCRICAO");
}

QString TServicoRelEstoque::DescricaoProduto(data::TConnection& conexao, int codigo) {
    return data::ExecScalar(conexao, "SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = :PROD", {{"PROD", codigo}})
        .toString();
}

} // namespace qelt::registers
