/*
 * Carries a purchase return from an open header to a finished document. Importa stores the header
 * through Grava and copies in what is left of a finished purchase, GravaItem sets how much of each
 * item goes back, and Finaliza closes the return and passes it to the stock service. GravaItem and
 * ExcluiItem call recalcula after their write, so the purchase item and the header hold sums of
 * the stored rows. Changes to a stored return go through exigeAberta first, which refuses one in
 * "F". The writes run under a transaction guard and count only once Commit is reached.
 */
#include "purchases/DevolucaoCompra.h"

#include "core/BuscaPorParte.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "purchases/Tabelas.h"
#include "registers/produtos/ServicoEstoque.h"

#include <cmath>

namespace qelt::purchases {

namespace {

// Shared by the list and the print. The fixed "codigo > 0" lets whatever replaces the where marker
// begin with " and", and a marker left in place is a plain SQL comment, as the join marker is when
// printing.
const char* const kSqlListaDevolucao = "select dcm.*, pes.razao from devoluca_compra_m dcm left join pessoa "
                                       "pes on pes.codigo = dcm.fk_fornecedor /*juncao*/"
                                       "where dcm.codigo > 0 /*where*/";

const char* const kSqlItensDevolucao =
    "select dcd.*, p.descricao, p.unidade from devolucao_compra_d dcd left join produto p on p.codigo = "
    "dcd.id_produto where dcd.fk_devolucao_compra_m = :D order by dcd.codigo";

QString ItensVazios() {
    return QStringLiteral("Informe os Itens da Devolução!");
}

} // namespace

// The WHERE text and the values in p grow side by side, so each placeholder added to the text
// needs its entry in p. The query itself is touched only after the search text was accepted.
void TServicoDevolucaoCompra::PreparaLista(data::TQuery& q, const TFiltroDevolucao& f) const {
    static const char* const ordens[] = {"dcm.codigo", "dcm.numero_compra", "dcm.data", "pes.razao",
                                         "dcm.total"};
    // The column picks both the sort order and what the text searches. A number outside 0 to 4
    // falls back to the first entry, which keeps the index inside the array and the ORDER BY
    // limited to these fixed names.
    const int coluna = f.Coluna >= 0 && f.Coluna <= 4 ? f.Coluna : 0;
    QString where = QStringLiteral(" and dcm.fk_empresa = :EMPRESA and dcm.data between :INICIO and :FIM");
    QVariantMap p{{"EMPRESA", sessao_.Empresa}, {"INICIO", f.Inicio}, {"FIM", f.Fim}};
    const QString texto = f.Texto.trimmed().left(TamanhoPesquisa);
    core::TBuscaPorParte busca;
    // The date column has no text search: the period in INICIO and FIM already limits it, and the
    // text is ignored.
    if (!texto.isEmpty() && coluna != 2) {
        bool ok = true;
        if (coluna == 3) {
            const bool parte = LeConfigCompra(sessao_.Banco(), sessao_.Empresa).PesquisaPorParte;
            where += QStringLiteral(" and pes.razao like :TEXTO");
            p["TEXTO"] = (parte ? QStringLiteral("%") : QString()) + texto + QStringLiteral("%");
            // inside the supplier's name: the returns of the people of its rarest group
            if (parte)
                busca = core::PreparaBuscaPorParte(sessao_.Banco(), QStringLiteral("PESSOA_TRIGRAMA"), {1},
                                                   texto, core::TComparaBusca::PadraoLike);
        } else if (coluna == 4) {
            // A decimal comma is accepted: "12,50" is read as 12.5 and lists the totals from 12.50
            // upwards, not just the equal ones.
            const double n = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            where += QStringLiteral(" and dcm.total >= :TEXTO");
            p["TEXTO"] = n;
        } else {
            // Return and purchase numbers must match exactly, so "12" does not bring 120.
            const int n = texto.toInt(&ok);
            where += QStringLiteral(" and %1 = :TEXTO").arg(QLatin1String(ordens[coluna]));
            p["TEXTO"] = n;
        }
        // Only the numeric searches can clear ok. Throwing here leaves q with its former SQL and
        // connection.
        if (!ok)
            throw ECompra(QStringLiteral("'") + texto + QStringLiteral("' não é um valor numérico válido"));
    }
    // Tab 1 keeps "A", tab 2 keeps "F", and another value adds no condition, so it shows both.
    if (f.Aba == 1 || f.Aba == 2) {
        where += QStringLiteral(" and dcm.situacao = :SITUACAO");
        p["SITUACAO"] = f.Aba == 1 ? QStringLiteral("A") : QStringLiteral("F");
    }
    where += QStringLiteral(" order by ") + QLatin1String(ordens[coluna]) +
             (f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    q.Close();
    q.SetConnection(sessao_.Conexao);
    q.SetSQL(QLatin1String(kSqlListaDevolucao));
    q.ReplaceMarker(QStringLiteral("/*juncao*/"), busca.Juncao(QStringLiteral("dcm.fk_fornecedor")));
    q.ReplaceMarker(QStringLiteral("/*where*/"), where);
    // The search puts its part into p before VinculaValores binds p to the query, and the markers
    // are replaced before that because the placeholders come in with their text.
    busca.Vincula(p);
    VinculaValores(q, p);
}

void TServicoDevolucaoCompra::PreparaImpressao(data::TQuery& cabecalho, data::TQuery& itens,
                                               int devolucao) const {
    // Devolucao throws for an unknown number, so both queries are prepared only for a return that
    // exists and is finished.
    if (Devolucao(devolucao).S("SITUACAO") != QLatin1String("F"))
        throw ECompra(QStringLiteral("Só é permitido a impressão de Devolução Fechada!"));
    cabecalho.Close();
    cabecalho.SetConnection(sessao_.Conexao);
    cabecalho.SetSQL(QLatin1String(kSqlListaDevolucao));
    cabecalho.ReplaceMarker(QStringLiteral("/*where*/"), QStringLiteral(" and dcm.codigo = :D"));
    VinculaValores(cabecalho, {{"D", devolucao}});
    itens.Close();
    itens.SetConnection(sessao_.Conexao);
    itens.SetSQL(QLatin1String(kSqlItensDevolucao));
    VinculaValores(itens, {{"D", devolucao}});
}

TRegistro TServicoDevolucaoCompra::Nova() const {
    TRegistro d;
    d.Set("CODIGO", 0);
    d.Set("SITUACAO", QStringLiteral("A"));
    d.Set("DATA", sessao_.Hoje());
    d.Set("TOTAL", 0.0);
    d.Set("FK_EMPRESA", sessao_.Empresa);
    return d;
}

// Reads the header with the supplier's name. The left join keeps a return that has no supplier
// yet, as one stored by Grava before Importa.
TRegistro TServicoDevolucaoCompra::Devolucao(int codigo) const {
    auto d =
        LeLinha(sessao_.Banco(),
                QStringLiteral("SELECT DCM.*, PES.RAZAO FROM DEVOLUCA_COMPRA_M DCM LEFT JOIN PESSOA PES ON "
                               "PES.CODIGO = DCM.FK_FORNECEDOR WHERE DCM.CODIGO = :C"),
                {{"C", codigo}});
    if (!d) throw ECompra(QStringLiteral("Devolução não encontrada!"));
    d->Set("SITUACAO", d->S("SITUACAO").trimmed()); // a CHAR column comes padded
    return *d;
}

std::vector<TRegistro> TServicoDevolucaoCompra::Itens(int devolucao) const {
    return LeLinhas(sessao_.Banco(), QLatin1String(kSqlItensDevolucao), {{"D", devolucao}});
}

// Reads the stored state, not the caller's record, which may be older than the finishing. Only "F"
// blocks, and a return that does not exist throws in Devolucao.
void TServicoDevolucaoCompra::exigeAberta(int devolucao) const {
    if (Devolucao(devolucao).S("SITUACAO") == QLatin1String("F"))
        throw ECompra(QStringLiteral("Devolução FINALIZADA não pode ser alterada!"));
}

// Stores only what the user types in the header. Supplier and purchase number come from Importa
// and the total from recalcula, so an update leaves those columns alone.
int TServicoDevolucaoCompra::Grava(TRegistro& d) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    const QDate data = d.D("DATA").isValid() ? d.D("DATA") : sessao_.Hoje();
    // Cut after the uppercase, since that can lengthen a text ("ß" becomes "SS") and the 100
    // places are counted on what is stored.
    const QString obs = d.S("OBSERVACAO").toUpper().left(100);
    if (d.I("CODIGO") > 0) {
        exigeAberta(d.I("CODIGO"));
        AtualizaLinha(conn, QStringLiteral("DEVOLUCA_COMPRA_M"), QStringLiteral("CODIGO"), d.I("CODIGO"),
                      {{"DATA", data}, {"OBSERVACAO", obs}});
    } else {
        const int codigo =
            InsereComChave(conn, QStringLiteral("DEVOLUCA_COMPRA_M"), QStringLiteral("CODIGO"), [&](int c) {
                InsereLinha(conn, QStringLiteral("DEVOLUCA_COMPRA_M"),
                            {{"CODIGO", c},
                             {"DATA", data},
                             {"SITUACAO", QStringLiteral("A")},
                             {"TOTAL", 0.0},
                             {"FK_EMPRESA", sessao_.Empresa},
                             {"OBSERVACAO", obs}});
            });
        // The caller's record takes the new number, so a second Grava updates this row, and
        // Importa can read it for its items.
        d.Set("CODIGO", codigo);
    }
    guarda.Commit();
    return d.I("CODIGO");
}

int TServicoDevolucaoCompra::Salva(TRegistro& d) {
    // The number is tested first, so a return not stored yet is refused without a query for items.
    if (d.I("CODIGO") <= 0 || Itens(d.I("CODIGO")).empty()) throw ECompra(ItensVazios());
    return Grava(d);
}

void TServicoDevolucaoCompra::Importa(TRegistro& d, const QString& texto) {
    const QString numero = texto.trimmed();
    if (numero.isEmpty()) throw ECompra(QStringLiteral("Digite o número da Compra"));
    bool ok = false;
    const int id = numero.toInt(&ok);
    data::TConnection& conn = sessao_.Banco();
    // A text that is no whole number skips the query and ends in the same refusal as a purchase
    // that is missing, not finished or of another company.
    const auto compra =
        ok ? LeLinha(conn,
                     QStringLiteral(
                         "SELECT ID, FORNECEDOR, EMPRESA FROM COMPRA WHERE ID = :ID AND STATUS = 'F' AND "
                         "EMPRESA = :E"),
                     {{"ID", id}, {"E", sessao_.Empresa}})
           : std::nullopt;
    if (!compra) throw ECompra(QStringLiteral("Compra não encontrada ou não está  Finalizada!"));
    // What is left of an item is the quantity bought less what recalcula summed from the returns:
    // 10 bought and 4 returned leave 6. Open returns count in that sum as well.
    const auto itens =
        LeLinhas(conn,
                 QStringLiteral("SELECT ID, FK_PRODUTO, VL_UNITARIO, COALESCE(QTD, 0) - "
                                "COALESCE(QTD_DEVOLVIDA, 0) AS RESTANTE FROM COMPRA_ITENS WHERE "
                                "FK_COMPRA = :ID ORDER BY ITEM"),
                 {{"ID", id}});
    double restante = 0;
    for (const TRegistro& i : itens)
        restante += i.N("RESTANTE");
    if (restante <= 0) throw ECompra(QStringLiteral("Compra já foi devolvida integralmente!"));
    data::TTransactionGuard guarda(conn);
    // Must come before the items: it draws CODIGO for a new return, which each item row refers to,
    // and refuses a finished one.
    Grava(d);
    const int codigo = d.I("CODIGO");
    AtualizaLinha(conn, QStringLiteral("DEVOLUCA_COMPRA_M"), QStringLiteral("CODIGO"), codigo,
                  {{"FK_FORNECEDOR", compra->I("FORNECEDOR")},
                   {"FK_EMPRESA", compra->I("EMPRESA")},
                   {"NUMERO_COMPRA", id}});
    for (const TRegistro& i : itens) {
        if (i.N("RESTANTE") <= 0) continue;
        // QTD_COMPRADA receives the remainder, 6 in a purchase of 10 with 4 returned, and is the
        // first limit in GravaItem. QTD_DEVOLVIDA starts at zero, so importing changes no sum and
        // needs no recalcula.
        InsereComChave(conn, QStringLiteral("DEVOLUCAO_COMPRA_D"), QStringLiteral("CODIGO"), [&](int c) {
            InsereLinha(conn, QStringLiteral("DEVOLUCAO_COMPRA_D"),
                        {{"CODIGO", c},
                         {"FK_DEVOLUCAO_COMPRA_M", codigo},
                         {"ID_PRODUTO", i.I("FK_PRODUTO")},
                         {"QTD_COMPRADA", i.N("RESTANTE")},
                         {"QTD_DEVOLVIDA", 0.0},
                         // the unit price paid, to its four places: the total rounds once
                         {"PRECO", br::ArredondaQuatroCasas(i.N("VL_UNITARIO"))},
                         {"TOTAL", 0.0},
                         {"FK_COMPRA_ITEM", i.I("ID")}});
        });
    }
    guarda.Commit();
    // The caller's record gets supplier and purchase only after the commit, so a failed import
    // does not show them there.
    d.Set("FK_FORNECEDOR", compra->I("FORNECEDOR"));
    d.Set("NUMERO_COMPRA", id);
}

// Both sums are built anew from the item rows instead of adding differences, so running it again
// gives the same result. It has to run after the row was changed or deleted, in the same
// transaction. With no rows left, COALESCE stores 0 instead of null.
void TServicoDevolucaoCompra::recalcula(int devolucao, int itemCompra) {
    data::TConnection& conn = sessao_.Banco();
    data::ExecStatement(
        conn,
        QStringLiteral("UPDATE COMPRA_ITENS SET QTD_DEVOLVIDA = (SELECT COALESCE(SUM(QTD_DEVOLVIDA), 0) "
                       "FROM DEVOLUCAO_COMPRA_D WHERE FK_COMPRA_ITEM = :I) WHERE ID = :I"),
        {{"I", itemCompra}});
    data::ExecStatement(
        conn,
        QStringLiteral("UPDATE DEVOLUCA_COMPRA_M SET TOTAL = (SELECT COALESCE(SUM(TOTAL), 0) FROM "
                       "DEVOLUCAO_COMPRA_D WHERE FK_DEVOLUCAO_COMPRA_M = :D) WHERE CODIGO = :D"),
        {{"D", devolucao}});
}

void TServicoDevolucaoCompra::GravaItem(int codigo, double devolvida) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    // The row gives the return to check, the price, the imported limit and the purchase item whose
    // sum must follow.
    const auto item =
        LeLinha(conn, QStringLiteral("SELECT * FROM DEVOLUCAO_COMPRA_D WHERE CODIGO = :C"), {{"C", codigo}});
    if (!item) throw ECompra(QStringLiteral("Item da devolução não encontrado!"));
    exigeAberta(item->I("FK_DEVOLUCAO_COMPRA_M"));
    // Zero is accepted: the item then returns nothing and Finaliza deletes it.
    if (devolvida < 0) throw ECompra(QStringLiteral("Quantidade Devolvida não pode ser negativa"));
    // the purchase item's quantity less what other returns took since this one imported it
    const double outras =
        data::ExecScalar(conn,
                         QStringLiteral("SELECT COALESCE(SUM(QTD_DEVOLVIDA), 0) FROM "
                                        "DEVOLUCAO_COMPRA_D WHERE FK_COMPRA_ITEM = :I AND CODIGO <> :C"),
                         {{"I", item->I("FK_COMPRA_ITEM")}, {"C", codigo}})
            .toDouble();
    // Two returns may have imported the same remainder while neither had quantities stored. With
    // 10 bought, both can hold a limit of 10; once the other stores 4, this one may take at most
    // 6.
    const double comprada =
        data::ExecScalar(conn, QStringLiteral("SELECT COALESCE(QTD, 0) FROM COMPRA_ITENS WHERE ID = :I"),
                         {{"I", item->I("FK_COMPRA_ITEM")}})
            .toDouble();
    // Slack for binary fractions: 0.3 - 0.1 gives slightly less than 0.2, and without it returning
    // exactly 0.2 would be refused.
    constexpr double folga = 1e-9;
    if (devolvida > item->N("QTD_COMPRADA") + folga || devolvida > comprada - outras + folga)
        throw ECompra(QStringLiteral("Quantidade Devolvida não pode ser miaor que Quantidade"));
    // Rounding comes after the multiplication: 3 units at 3.3333 make 9.9999 and are stored as
    // 10.00, where a price first cut to 3.33 would give 9.99.
    AtualizaLinha(
        conn, QStringLiteral("DEVOLUCAO_COMPRA_D"), QStringLiteral("CODIGO"), codigo,
        {{"QTD_DEVOLVIDA", devolvida}, {"TOTAL", br::ArredondaReais(item->N("PRECO") * devolvida)}});
    recalcula(item->I("FK_DEVOLUCAO_COMPRA_M"), item->I("FK_COMPRA_ITEM"));
    guarda.Commit();
}

void TServicoDevolucaoCompra::ExcluiItem(int codigo) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    const auto item =
        LeLinha(conn, QStringLiteral("SELECT * FROM DEVOLUCAO_COMPRA_D WHERE CODIGO = :C"), {{"C", codigo}});
    // An item already gone is no error: nothing is written and the sums stay.
    if (!item) return;
    exigeAberta(item->I("FK_DEVOLUCAO_COMPRA_M"));
    data::ExecStatement(conn, QStringLiteral("DELETE FROM DEVOLUCAO_COMPRA_D WHERE CODIGO = :C"),
                        {{"C", codigo}});
    // The keys come from the row read before the delete, as the table no longer has them.
    recalcula(item->I("FK_DEVOLUCAO_COMPRA_M"), item->I("FK_COMPRA_ITEM"));
    guarda.Commit();
}

// State, stock and clean-up share one transaction, so a failure in the stock service also takes
// back the "F".
void TServicoDevolucaoCompra::Finaliza(int devolucao) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    if (devolucao <= 0 || Itens(devolucao).empty()) throw ECompra(ItensVazios());
    exigeAberta(devolucao);
    data::ExecStatement(conn, QStringLiteral("UPDATE DEVOLUCA_COMPRA_M SET SITUACAO = 'F' WHERE CODIGO = :D"),
                        {{"D", devolucao}});
    registers::TServicoEstoque(sessao_).BaixaDevolucaoCompra(devolucao);
    // The rows deleted have quantity zero and thus total zero, so the sums stay right without
    // recalcula.
    data::ExecStatement(conn,
                        QStringLiteral("DELETE FROM DEVOLUCAO_COMPRA_D WHERE FK_DEVOLUCAO_COMPRA_M = :D AND "
                                       "COALESCE(QTD_DEVOLVIDA, 0) = 0"),
                        {{"D", devolucao}});
    guarda.Commit();
}

} // namespace qelt::purchases
