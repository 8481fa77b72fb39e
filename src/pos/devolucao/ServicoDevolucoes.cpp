/*
 * Builds the SELECT statements behind the returns screens and binds their values in a query the
 * caller owns. Each preparation closes the query, sets its text and fills the parameters; opening
 * it is left to the caller. The list depends on the session for its company and database, while
 * the item and sold-product statements are static and work only with the query they are given.
 * Text conditions are chosen first and values bound last, so the parameter names in the text and
 * those bound must stay in step.
 */
#include "pos/devolucao/ServicoDevolucoes.h"

#include "core/BuscaPorParte.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QLocale>

namespace qelt::pos {

namespace {

// Empty text counts as not numeric, and so does a sign or a separator: "12" passes, "+12" and
// "1.2" do not.
bool soDigitosDevolucoes(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar ch : s)
        if (!ch.isDigit()) return false;
    return true;
}

} // namespace

TServicoDevolucoes::TServicoDevolucoes(core::TSessao sessao) : sessao_(std::move(sessao)) {}

// The left joins keep a return in the list even when its seller or customer has no row. The marker
// stands after the last join, so the text put there has to begin with "where"; left in place it is
// just an SQL comment and filters nothing.
QString TServicoDevolucoes::SqlLista() {
    return QStringLiteral(
        "select dm.CODIGO, dm.FK_VENDA, dm.FK_CLIENTE, dm.DATA, dm.OBS, dm.FKEMPRESA, dm.FK_VENDEDOR, "
        "v.NOME VENDEDOR, p.RAZAO, dm.SITUACAO, dm.TIPO_DEVOLUCAO, dm.TOTAL from DEVOLUCAO_MASTER dm "
        "left join VENDEDORES v on v.CODIGO = dm.FK_VENDEDOR left join PESSOA p on p.CODIGO = dm.FK_CLIENTE "
        "/*where*/");
}

// Read from the database on each call, so a changed setting applies to the next search. Only "S"
// turns it on.
bool TServicoDevolucoes::PesquisaPorParte() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT PESQUISA_POR_PARTE FROM EMPRESA WHERE CODIGO = :E",
                            {{"E", sessao_.Empresa}})
               .toString() == "S";
}

// The conditions go into `where` while their values gather in `p` under the same names, so a
// condition added here needs its entry in the map too. A blank text adds no text condition, and a
// direction other than "DESC" sorts ascending.
void TServicoDevolucoes::PreparaLista(data::TQuery& q, const TFiltroDevolucoes& f) const {
    static const char* const ordens[] = {"dm.CODIGO", "dm.FK_VENDA",       "dm.DATA", "p.RAZAO",
                                         "v.NOME",    "dm.TIPO_DEVOLUCAO", "dm.TOTAL"};
    // A column outside 0 to 6 falls back to the code, which keeps the index inside `ordens`.
    const int coluna = f.Coluna >= 0 && f.Coluna <= 6 ? f.Coluna : 0;
    QString where = QStringLiteral("where dm.FKEMPRESA = :EMPRESA and dm.DATA between :INICIO and :FIM");
    QVariantMap p{{"EMPRESA", sessao_.Empresa}, {"INICIO", f.Inicio}, {"FIM", f.Fim}};
    const QString texto = f.Texto.trimmed();
    if (!texto.isEmpty()) {
        const QString parte = PesquisaPorParte() ? QStringLiteral("%") : QString();
        switch (coluna) {
        case 0:
        case 1:
        case 6: {
            bool ok = false;
            // The total is read the Brazilian way, "1.234,56" giving 1234.56. Codes go through
            // toInt, so a number too large for an int fails and takes the branch that matches
            // nothing.
            const double n = coluna == 6 ? QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok)
                                         : double(texto.toInt(&ok));
            // toInt alone would accept "+12" as 12; the digit check refuses it for the two code
            // columns.
            if (!ok || (coluna != 6 && !soDigitosDevolucoes(texto))) {
                where += " and 1 = 0"; // a text that is no number matches nothing
            } else {
                where += coluna == 0   ? " and dm.CODIGO = :NUM"
                         : coluna == 1 ? " and dm.FK_VENDA = :NUM"
                                       : " and dm.TOTAL >= :NUM";
                // Held as a double for the codes as well, so the loop below binds it as a float.
                // For the total it is a lower limit: 100 lists returns of 100 and above.
                p["NUM"] = n;
            }
            break;
        }
        case 3:
        case 4:
        case 5:
            where += coluna == 3   ? " and p.RAZAO like :TEXTO"
                     : coluna == 4 ? " and v.NOME like :TEXTO"
                                   : " and dm.TIPO_DEVOLUCAO like :TEXTO";
            // With the company's setting on, "SILVA" is searched as "%SILVA%"; with it off, as
            // "SILVA%", the start of the field only.
            p["TEXTO"] = parte + texto + "%";
            break;
        // Column 2, the date, comes here: the typed text is ignored and the period alone filters.
        default:
            break;
        }
    }
    // Indexed by the tab number. Entry 0 is null and must not be read, hence the test for a tab
    // above 0.
    static const char* const situacoes[] = {nullptr, "A", "F", "D"};
    if (f.Aba > 0 && f.Aba <= 3) {
        where += " and dm.SITUACAO = :SITUACAO";
        p["SITUACAO"] = QString::fromLatin1(situacoes[f.Aba]);
    }
    where += QStringLiteral(" order by ") + QLatin1String(ordens[coluna]) +
             (f.Ordem.trimmed() == "DESC" ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    // Breaks ties by code, ascending in both directions, so rows with equal names or dates keep a
    // fixed order.
    if (coluna != 0) where += ", dm.CODIGO";
    q.Close();
    q.SetSQL(SqlLista());
    // The marker is replaced before the parameters are looked up, because their names arrive with
    // this text.
    q.ReplaceMarker("/*where*/", where);
    for (auto it = p.cbegin(); it != p.cend(); ++it) {
        data::TParam& par = q.ParamByName(it.key());
        const QVariant& v = it.value();
        if (v.typeId() == QMetaType::QDate)
            par.SetAsDate(v.toDate());
        else if (v.typeId() == QMetaType::Double)
            par.SetAsFloat(v.toDouble());
        else if (v.typeId() == QMetaType::Int)
            par.SetAsInteger(v.toInt());
        else
            par.SetAsString(v.toString());
    }
}

// The left join keeps an item whose product has no row, with an empty description. Rows come in
// the order of their codes.
void TServicoDevolucoes::PreparaItens(data::TQuery& q, int devolucao) {
    q.Close();
    q.SetSQL("select d.CODIGO, d.FK_DEVOLUCAO, d.FK_PRODUTO, p.DESCRICAO, d.QTD, d.QTD_VENDIDA, p.UNIDADE, "
             "d.PRECO, "
             "d.TOTAL, d.FK_DEVOLUCAO_ITEM from DEVOLUCAO_DETALHE d left join PRODUTO p on p.CODIGO = "
             "d.FK_PRODUTO "
             "where d.FK_DEVOLUCAO = :D order by d.CODIGO");
    q.ParamByName("D").SetAsInteger(devolucao);
}

// On blank text the query is closed but keeps its earlier statement, so the caller must test the
// result before opening it. The grouping covers all the selected columns, so two lines of one sale
// with the same product, quantity and values show as one.
bool TServicoDevolucoes::PreparaProdutosVendidos(data::TQuery& q, const QString& texto, const QDate& de,
                                                 const QDate& ate) {
    q.Close();
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    QString sql = QStringLiteral(
        "select vd.FKVENDA, vm.DATA_EMISSAO, vd.ID_PRODUTO, p.DESCRICAO, vd.QTD, vd.PRECO, vd.VALOR_ITEM, "
        "vd.VDESCONTO, vd.TOTAL from VENDAS_DETALHE vd join VENDAS_MASTER vm on vm.CODIGO = vd.FKVENDA "
        "join PRODUTO p on p.CODIGO = vd.ID_PRODUTO /*juncao*/ where vd.SITUACAO = 'F' and vm.SITUACAO = 'F' "
        "and "
        "vm.DATA_EMISSAO between :DE and :ATE ");
    // Decides the join, the condition and the parameters bound at the end; the three must follow
    // the same choice.
    const bool digitos = soDigitosDevolucoes(t);
    // inside the description: the sold lines of the products of its rarest group
    const core::TBuscaPorParte parte =
        digitos || !q.Connection()
            ? core::TBuscaPorParte{}
            : core::PreparaBuscaPorParte(*q.Connection(), QStringLiteral("PRODUTO_TRIGRAMA"), {1}, t,
                                         core::TComparaBusca::PadraoLike);
    sql.replace(QStringLiteral("/*juncao*/"), parte.Juncao(QStringLiteral("vd.ID_PRODUTO")));
    sql += digitos ? " and ((p.codigo like :codigo) or (p.codbarra like :codbarras)) "
                   : " and (p.descricao like :descricao) ";
    sql +=
        "group by vd.FKVENDA, vm.DATA_EMISSAO, vd.ID_PRODUTO, p.DESCRICAO, vd.QTD, vd.PRECO, vd.VALOR_ITEM, "
        "vd.VDESCONTO, vd.TOTAL order by vm.DATA_EMISSAO desc, vd.FKVENDA desc";
    q.SetSQL(sql);
    q.ParamByName("DE").SetAsDate(de);
    q.ParamByName("ATE").SetAsDate(ate);
    // These names exist only in the branch of the condition picked above, so each side binds just
    // its own.
    if (digitos) {
        q.ParamByName("codigo").SetAsString(t + "%");
        q.ParamByName("codbarras").SetAsString(t + "%");
    } else {
        q.ParamByName("descricao").SetAsString("%" + t + "%");
        parte.Vincula(q);
    }
    return true;
}

} // namespace qelt::pos
