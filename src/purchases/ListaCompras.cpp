/*
 * Builds the queries behind the purchase list and carries out the two actions that take a finished
 * purchase back: reopening and cancelling. The Prepara methods only set up a query's text and
 * parameters; opening it is left to the caller. Reabre and Cancela each run in one transaction:
 * they validate first, then undo the stock and change the status, and a refusal is thrown as
 * ECompra. A purchase's STATUS decides what is allowed, with 'A' open, 'F' finished and 'C'
 * cancelled.
 */
#include "purchases/ListaCompras.h"

#include "core/BuscaPorParte.h"
#include "finance/Titulos.h"
#include "platform/data/Query.h"
#include "purchases/Tabelas.h"
#include "registers/produtos/ServicoEstoque.h"

namespace qelt::purchases {

namespace {

const char* const kSqlListaCompras =
    "select co.*, pes.razao from compra co left join pessoa pes on pes.codigo = co.fornecedor /*juncao*/"
    "where co.id > 0 /*where*/ /*ordem*/";

const QString kQuebra = QStringLiteral("\r\n");

} // namespace

void TListaCompras::PreparaLista(data::TQuery& q, const TFiltroCompra& f) const {
    // The column's index picks the sort field here and the kind of search below, so the order of
    // this list and the tests on `coluna` must change together.
    static const char* const ordens[] = {"co.id",     "co.dtemissao", "co.dtentrada", "co.nr_nota",
                                         "pes.razao", "co.chave",     "co.total"};
    // An index outside the list falls back to the purchase number, which also keeps the array
    // access in range.
    const int coluna = f.Coluna >= 0 && f.Coluna <= 6 ? f.Coluna : 0;
    // the period is the entry's: a note issued long ago is this month's purchase when it entered
    // this month; only the emission column, when chosen, looks at the issue date
    QString where = QStringLiteral(" and co.empresa = :EMPRESA and co.%1 between :INICIO and :FIM")
                        .arg(coluna == 1 ? QStringLiteral("dtemissao") : QStringLiteral("dtentrada"));
    QVariantMap p{{"EMPRESA", sessao_.Empresa}, {"INICIO", f.Inicio}, {"FIM", f.Fim}};
    const QString texto = f.Texto.trimmed().left(TamanhoPesquisa);
    core::TBuscaPorParte busca;
    // The two date columns ignore the search text; the period already filters them.
    if (!texto.isEmpty() && coluna != 1 && coluna != 2) {
        const QString parte = LeConfigCompra(sessao_.Banco(), sessao_.Empresa).PesquisaPorParte ? "%" : "";
        // A decimal comma is accepted: "12,5" is read as 12.5 and lists the purchases with a total
        // of that much or more.
        if (coluna == 6) {
            bool ok = false;
            const double n = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok)
                throw ECompra(QStringLiteral("'") + texto +
                              QStringLiteral("' não é um valor numérico válido"));
            where += QStringLiteral(" and co.total >= :TEXTO");
            p["TEXTO"] = n;
        } else if (coluna == 0) {
            where += QStringLiteral(" and cast(co.id as varchar(20)) starting with :TEXTO");
            p["TEXTO"] = texto;
        } else if (coluna == 3) {
            where += QStringLiteral(" and co.nr_nota starting with :TEXTO");
            p["TEXTO"] = texto;
        } else {
            where += QStringLiteral(" and %1 like :TEXTO").arg(QLatin1String(ordens[coluna]));
            p["TEXTO"] = parte + texto + QStringLiteral("%");
            // inside the supplier's name: the purchases of the people of its rarest group
            if (coluna == 4 && !parte.isEmpty())
                busca = core::PreparaBuscaPorParte(sessao_.Banco(), QStringLiteral("PESSOA_TRIGRAMA"), {1},
                                                   texto, core::TComparaBusca::PadraoLike);
        }
    }
    // Tab 0 shows every status, so its entry is null and never read; the test below lets only 1 to
    // 3 through.
    static const char* const status[] = {nullptr, "A", "F", "C"};
    if (f.Aba > 0 && f.Aba <= 3) {
        where += QStringLiteral(" and co.status = :STATUS");
        p["STATUS"] = QString::fromLatin1(status[f.Aba]);
    }
    const QString direcao = f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    where += QStringLiteral(" order by ") + QLatin1String(ordens[coluna]) + direcao;
    // Rows with an equal date, name or total are ordered by id in the same direction, which keeps
    // the list stable between readings.
    if (coluna != 0) where += QStringLiteral(", co.id") + direcao;
    // The text is set first, then the markers are replaced and only then are values bound, because
    // the replacements bring in the parameter names. An unused `busca` stays default-built and
    // goes through the same calls.
    q.Close();
    q.SetConnection(sessao_.Conexao);
    q.SetSQL(QLatin1String(kSqlListaCompras));
    q.ReplaceMarker(QStringLiteral("/*juncao*/"), busca.Juncao(QStringLiteral("co.fornecedor")));
    q.ReplaceMarker(QStringLiteral("/*where*/"), where);
    busca.Vincula(p);
    VinculaValores(q, p);
}

void TListaCompras::PreparaCompra(data::TQuery& q, int compra) const {
    q.Close();
    q.SetConnection(sessao_.Conexao);
    q.SetSQL(QLatin1String(kSqlListaCompras));
    q.ReplaceMarker(QStringLiteral("/*where*/"), QStringLiteral(" and co.id = :ID"));
    VinculaValores(q, {{"ID", compra}});
}

void TListaCompras::PreparaItens(data::TQuery& q, int compra) const {
    q.Close();
    q.SetConnection(sessao_.Conexao);
    q.SetSQL(QStringLiteral("SELECT * FROM COMPRA_ITENS WHERE FK_COMPRA = :ID ORDER BY ITEM"));
    VinculaValores(q, {{"ID", compra}});
}

// Reads just the columns the checks and the stock removal need, and throws when the id doesn't
// exist, so callers can use the record without testing it.
TRegistro TListaCompras::Compra(int id) const {
    auto c = LeLinha(
        sessao_.Banco(),
        QStringLiteral("SELECT ID, STATUS, GERA_CP, GERA_ES, EHFISCAL, NOME, XML FROM COMPRA WHERE ID = :ID"),
        {{"ID", id}});
    if (!c) throw ECompra(QStringLiteral("Compra não encontrada!"));
    return *c;
}

// The sum over no rows is null; COALESCE makes it 0, so a purchase without returns gives false.
bool TListaCompras::TemDevolucao(int id) const {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT COALESCE(SUM(DCD.QTD_DEVOLVIDA), 0) FROM DEVOLUCAO_COMPRA_D DCD "
                              "JOIN DEVOLUCA_COMPRA_M DCM ON DCM.CODIGO = DCD.FK_DEVOLUCAO_COMPRA_M "
                              "WHERE DCM.NUMERO_COMPRA = :ID"),
               {{"ID", id}})
               .toDouble() > 0;
}

// Counts payables with an amount already paid; a null VLPAGO fails the comparison and isn't
// counted.
bool TListaCompras::TemPagamento(int id) const {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :ID AND VLPAGO > 0"),
               {{"ID", id}})
               .toInt() > 0;
}

// Gives three outcomes: true for a finished purchase that may be reopened, false when the status
// is neither finished nor cancelled and there is nothing to undo, and an exception when it is
// refused. Payments are looked up only if the purchase generated payables.
bool TListaCompras::ValidaReabertura(int id) const {
    const TRegistro c = Compra(id);
    const QString status = c.S("STATUS");
    if (status == QLatin1String("C"))
        throw ECompra(QStringLiteral("Compra Cancelada não pode ser Alterada!"));
    if (status != QLatin1String("F")) return false;
    const QString titulo = QStringLiteral("Alteração não pode ser realizado!") + kQuebra;
    if (c.S("GERA_CP") == QLatin1String("S") && TemPagamento(id))
        throw ECompra(titulo +
                      QStringLiteral("Existem contas baixadas no contas a pagar, para esta compra!"));
    if (TemDevolucao(id))
        throw ECompra(titulo + QStringLiteral("Existe devolução de mercadoria para esta compra!"));
    return true;
}

// Returns whether the purchase was finished; an open one passes too and can be cancelled. Unlike
// the reopening, it checks payments whatever GERA_CP says, because Cancela removes the payables in
// every case.
bool TListaCompras::ValidaCancelamento(int id) const {
    const TRegistro c = Compra(id);
    if (c.S("STATUS") == QLatin1String("C")) throw ECompra(QStringLiteral("Compra já está Cancelada!"));
    const QString titulo = QStringLiteral("Compra não pode ser cancelada!") + kQuebra;
    if (TemDevolucao(id))
        throw ECompra(titulo + QStringLiteral("Existe devolução de mercadoria realizada para esta compra!"));
    // deleting a payable that carries a payment would lose the payment
    if (TemPagamento(id))
        throw ECompra(titulo +
                      QStringLiteral("Existem contas baixadas no contas a pagar, para esta compra!"));
    return c.S("STATUS") == QLatin1String("F");
}

// Judges by the STATUS in the record it is given, so that record must have been read before the
// status is changed.
void TListaCompras::removeEstoque(const TRegistro& compra) {
    // a purchase whose stock never entered (a batch import) takes none out
    if (compra.S("STATUS") != QLatin1String("F") || compra.S("GERA_ES") != QLatin1String("S")) return;
    registers::TServicoEstoque estoque(sessao_);
    estoque.RemoveEstoqueCompra(compra.I("ID"), compra.S("EHFISCAL"));
    estoque.RemoveEstoqueGRadeCompra(compra.I("ID"));
}

void TListaCompras::Reabre(int id) {
    data::TTransactionGuard guarda(sessao_.Banco());
    // Leaves without a commit when the purchase isn't finished; nothing has been written by then.
    if (!ValidaReabertura(id)) return;
    // Comes before the update: read after it, the purchase would already be 'A' and its stock
    // would stay in.
    removeEstoque(Compra(id));
    data::ExecStatement(sessao_.Banco(), QStringLiteral("UPDATE COMPRA SET STATUS = 'A' WHERE ID = :ID"),
                        {{"ID", id}});
    guarda.Commit();
}

void TListaCompras::Cancela(int id) {
    data::TTransactionGuard guarda(sessao_.Banco());
    ValidaCancelamento(id);
    // This copy keeps the status from before the cancellation. removeEstoque, called last, needs
    // it to tell whether the purchase was finished; a fresh read at that point would give 'C' and
    // take nothing out.
    const TRegistro c = Compra(id);
    // Relies on the validation above having refused any purchase with a paid payable.
    finance::TServicoTitulos(sessao_).RemovePagarCompra(id);
    data::ExecStatement(sessao_.Banco(),
                        QStringLiteral("UPDATE COMPRA SET NR_NOTA = '', STATUS = 'C' WHERE ID = :ID"),
                        {{"ID", id}});
    data::ExecStatement(sessao_.Banco(),
                        QStringLiteral("UPDATE COMPRA_ITENS SET SITUACAO = 'C' WHERE FK_COMPRA = :ID"),
                        {{"ID", id}});
    removeEstoque(c);
    guarda.Commit();
}

} // namespace qelt::purchases
