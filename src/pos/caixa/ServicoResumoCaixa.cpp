/*
 * Sums up one cashier's shift, identified by batch and user, and closes it. Linhas works out the
 * rows live from movements, receipts and sales; RefazResumo stores them in RESUMO_CAIXA with flag
 * 'A', and the closing adds a 'B' row with the counted cash. The expected values rest on the
 * stored 'A' rows, so they are current only after RefazResumo, an order Finaliza keeps inside one
 * transaction. Reports use the live rows while the till is open and the stored ones once it is
 * closed. The static methods list shifts and open tills, and can add the open tills' cash to a
 * copy of the cash book.
 */
#include "pos/caixa/ServicoResumoCaixa.h"

#include "core/Direitos.h"
#include "finance/LancamentosCaixa.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "pos/caixa/HistoricosCaixa.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/ServicoComandosVenda.h"

#include <QDateTime>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace qelt::pos {

namespace {

QSqlQuery consultaResumo(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    return data::ExecQuery(banco, sql, params);
}

// The five parts of a shift: opening, supplies, withdrawals, receipts and sales. Each starts from
// the session's own rows (movements, receipts and sales by their session's index), the outer
// joins keeping that order whatever the tables' statistics say; "FKVENDA + 0" keeps the index of
// every sale's movements, whose 0 matches each opening of the shop's years, out of the plan.
const char* const kLinhasResumo =
    "SELECT HISTORICO, TIPO, ENTRADA, SAIDA FROM ("
    " SELECT CAST('ABERTURA DE CAIXA' AS VARCHAR(100)) HISTORICO, CAST('D' AS VARCHAR(1)) TIPO,"
    "  COALESCE(SUM(ENTRADA), 0) ENTRADA, CAST(0 AS NUMERIC(18,2)) SAIDA FROM CONTAS_MOVIMENTO"
    "  WHERE ID_USUARIO = :U1 AND LOTE = :L1 AND FKVENDA + 0 = 0 AND HISTORICO = 'ABERTURA DE CAIXA'"
    " UNION ALL"
    " SELECT 'SUPRIMENTO DE CAIXA', 'D', COALESCE(SUM(ENTRADA), 0), 0 FROM CONTAS_MOVIMENTO"
    "  WHERE ID_USUARIO = :U2 AND LOTE = :L2 AND FKVENDA + 0 = 0 AND HISTORICO <> 'ABERTURA DE CAIXA'"
    " UNION ALL"
    " SELECT HISTORICO, 'D', 0, SUM(SAIDA) FROM CONTAS_MOVIMENTO"
    "  WHERE ID_USUARIO = :U3 AND LOTE = :L3 AND FKVENDA + 0 = 0 GROUP BY HISTORICO"
    " UNION ALL"
    " SELECT LEFT('REC.' || COALESCE(p.RAZAO, ''), 100), fp.TIPO, SUM(r.VALOR_RECEBIDO), 0"
    "  FROM CRRECEBIMENTO r LEFT JOIN CRECEBER c ON c.CODIGO = r.FKRECEBER"
    "  LEFT JOIN PESSOA p ON p.CODIGO = c.FKCLIENTE LEFT JOIN FORMA_PAGAMENTO fp ON fp.CODIGO = "
    "r.FK_FORMA_PGTO"
    "  WHERE r.FKUSUARIO = :U4 AND r.ID_SUBCAIXA = :L4 GROUP BY p.RAZAO, fp.TIPO"
    " UNION ALL"
    " SELECT fp.DESCRICAO, fp.TIPO, SUM(vf.TOTAL), 0 FROM VENDAS_MASTER vm"
    "  LEFT JOIN VENDAS_FPG vf ON vf.VENDAS_MASTER = vm.CODIGO"
    "  LEFT JOIN FORMA_PAGAMENTO fp ON fp.CODIGO = vf.ID_FORMA"
    "  WHERE vm.LOTE = :L5 AND vm.FK_USUARIO = :U5 AND fp.CODIGO IS NOT NULL AND vf.VALOR > 0"
    "  AND vf.SITUACAO = 'F' AND vf.ID_FORMA <> 9"
    "  GROUP BY fp.DESCRICAO, fp.TIPO"
    ") WHERE ENTRADA > 0 OR SAIDA > 0";

// A cashier reads and closes only his own shifts (nor a batch only others worked in, for its
// withdrawals are read by batch); a supervisor any.
void exigeTurnoProprio(const core::TSessao& sessao, int usuario, int lote) {
    const core::TServicoDireitos direitos(sessao);
    if (!direitos.TemUsuarios() || direitos.Supervisor()) return;
    if (usuario != sessao.Usuario) throw core::ESemDireito();
    // Turnos passes 0 because it asks about a user's day and not one batch; for it the user
    // comparison above is the whole check.
    if (lote <= 0) return;
    const QVariantMap m =
        data::ExecRow(sessao.Banco(),
                      "SELECT COUNT(*) AS TODOS, COUNT(CASE WHEN ID_USUARIO = :U THEN 1 END) AS "
                      "DELE FROM CONTAS_MOVIMENTO WHERE LOTE = :L",
                      {{"U", usuario}, {"L", lote}});
    // A batch without movements passes. With 12 movements in the batch, one made by this user is
    // enough, and none raises ESemDireito.
    if (m.value("TODOS").toInt() > 0 && m.value("DELE").toInt() == 0) throw core::ESemDireito();
}

} // namespace

TServicoResumoCaixa::TServicoResumoCaixa(core::TSessao sessao, int lote, int usuario)
    : sessao_(std::move(sessao)), lote_(lote), usuario_(usuario) {
    // Uses the members because `sessao` has already been moved from. The exception leaves the
    // constructor, so no object exists for a shift the session may not read.
    exigeTurnoProprio(sessao_, usuario_, lote_);
}

// Works from the source tables and not from RESUMO_CAIXA, so it can be called before anything is
// stored. Rows with neither money in nor money out are dropped by the statement, and a shift
// without any gives an empty list.
QList<TLinhaResumo> TServicoResumoCaixa::Linhas() const {
    QVariantMap p;
    // The statement names the user and batch separately in each of its five parts, so U1 to U5 and
    // L1 to L5 must all be bound, each set with the same pair.
    for (int i = 1; i <= 5; ++i) {
        p[QStringLiteral("U%1").arg(i)] = usuario_;
        p[QStringLiteral("L%1").arg(i)] = lote_;
    }
    QSqlQuery q = consultaResumo(sessao_.Banco(), QString::fromLatin1(kLinhasResumo), p);
    QList<TLinhaResumo> r;
    while (data::ProximaLinha(q))
        r << TLinhaResumo{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(),
                          q.value(3).toDouble()};
    return r;
}

// Replaces the stored rows of the shift with freshly computed ones. The guard keeps the delete and
// the inserts together, so a failure midway does not leave the shift with half its rows.
void TServicoResumoCaixa::RefazResumo(int caixa) {
    const QList<TLinhaResumo> linhas = Linhas();
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // No flag in the condition: the 'B' closing row goes too. GravaLinhaFechamento therefore has
    // to run after this method, not before it.
    data::ExecStatement(banco, "delete from resumo_caixa where lote=:lote and usuario=:usuario",
                        {{"lote", lote_}, {"usuario", usuario_}});
    for (const TLinhaResumo& l : linhas) {
        const int codigo = data::ProximaChave(banco, "GEN_RESUMO_CAIXA_ID", "RESUMO_CAIXA");
        data::ExecStatement(
            banco,
            "INSERT INTO RESUMO_CAIXA (CODIGO, LOTE, FPG, USUARIO, CAIXA, DATA_HORA, TIPO, HISTORICO, "
            "FLAG, FKEMPRESA, ENTRADA, SAIDA) VALUES (:C, :L, 0, :U, :CX, :DH, :T, :H, 'A', :E, :EN, "
            ":S)",
            {{"C", codigo},
             {"L", lote_},
             {"U", usuario_},
             {"CX", caixa},
             {"DH", sessao_.AgoraLocal()},
             {"T", l.Tipo.left(1)},
             {"H", l.Historico.left(100)},
             {"E", sessao_.Empresa},
             {"EN", l.Entrada},
             {"S", l.Saida}});
    }
    guarda.Commit();
}

// An opening of 100, a supply of 50, cash sales of 200 and a withdrawal of 30 give 320. The flag
// matters because the closing row is also of type 'D' and carries the counted cash in SAIDA;
// without the filter it would be subtracted and a right count would bring the result to 0.
double TServicoResumoCaixa::Dinheiro() const {
    return data::ExecScalar(
               sessao_.Banco(),
               "select coalesce(sum(entrada-saida),0) as saldo from resumo_caixa where lote=:lote and "
               "usuario=:usuario and tipo='D' and flag='A'",
               {{"lote", lote_}, {"usuario", usuario_}})
        .toDouble();
}

// Totals money in by payment type from the stored 'A' rows. Withdrawals are not taken off here;
// Somas does that. Voucher and Outros are filled for display but have no place in the closing
// sums.
TEntradaResumo TServicoResumoCaixa::Entrada() const {
    TEntradaResumo e;
    QSqlQuery q =
        consultaResumo(sessao_.Banco(),
                       "SELECT TIPO, COALESCE(SUM(ENTRADA), 0) FROM RESUMO_CAIXA WHERE LOTE = :L AND "
                       "USUARIO = :U AND FLAG = 'A' GROUP BY TIPO",
                       {{"L", lote_}, {"U", usuario_}});
    // A missing type reads as an empty string and lands in Outros with the unlisted letters, so
    // several groups can reach the same field; hence the addition and not an assignment.
    while (data::ProximaLinha(q)) {
        const QString t = q.value(0).toString();
        const double v = q.value(1).toDouble();
        (t == "D"   ? e.Dinheiro
         : t == "E" ? e.Debito
         : t == "C" ? e.Credito
         : t == "I" ? e.Pix
         : t == "R" ? e.Voucher
                    : e.Outros) += v;
    }
    // Comes from the sales' payment lines and not from the stored summary, as value less change.
    // Without DISTINCT, a sale with two movements and one line of 80 would count as 160.
    e.Crediario =
        data::ExecScalar(sessao_.Banco(),
                         // the sales the session's movements name, each once, then their lines ("+ 0": by the
                         // session's index alone, not every sale's movements)
                         "SELECT COALESCE(SUM(vf.VALOR - COALESCE(vf.TROCO, 0)), 0) FROM (SELECT DISTINCT "
                         "FKVENDA FROM CONTAS_MOVIMENTO WHERE LOTE = :L AND FKVENDA + 0 > 0) s LEFT JOIN "
                         "VENDAS_FPG vf ON vf.VENDAS_MASTER = s.FKVENDA WHERE vf.TIPO = 'F' AND vf.VALOR > 0 "
                         "AND vf.SITUACAO = 'F' AND vf.FK_USUARIO = :U",
                         {{"U", usuario_}, {"L", lote_}})
            .toDouble();
    return e;
}

// Adds up all the batch's money out, whichever user made it and with refunds included. Impressao
// splits the same column into withdrawals and refunds.
double TServicoResumoCaixa::Sangrias() const {
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT COALESCE(SUM(SAIDA), 0) FROM CONTAS_MOVIMENTO WHERE LOTE = :L",
                            {{"L", lote_}})
        .toDouble();
}

// Needs RefazResumo to have run for the current movements, because Entrada reads what that stored.
TValoresFechamento TServicoResumoCaixa::Esperado() const {
    // one transaction for the reads: a commit each costs a flush of the disk
    data::TTransactionGuard leitura(sessao_.Banco());
    // The counted values are left empty, since only the expected half of the result is kept; the
    // differences worked out along the way are discarded.
    const TValoresFechamento e = Somas({}, Entrada(), Sangrias()).Esperado;
    leitura.Commit();
    return e;
}

// Pure arithmetic on its arguments, without the database, so a screen can call it again as the
// counted values change. With cash in of 350 and withdrawals of 30, 320 is expected; counting 318
// gives a difference of -2, so a shortage is negative and a surplus positive.
TSomasFechamento TServicoResumoCaixa::Somas(const TValoresFechamento& contado, const TEntradaResumo& e,
                                            double sangrias) {
    TSomasFechamento s;
    s.Contado = contado;
    // Withdrawals come off cash alone. The values must follow the member order cash, credit,
    // debit, Pix, crediário, as in the other lists of five here.
    s.Esperado = {br::ArredondaReais(e.Dinheiro - sangrias), br::ArredondaReais(e.Credito),
                  br::ArredondaReais(e.Debito), br::ArredondaReais(e.Pix), br::ArredondaReais(e.Crediario)};
    // Rounded after each subtraction because doubles leave residues: 0.3 - 0.1 gives
    // 0.19999999999999998, which could otherwise show up as a difference.
    const auto menos = [](double a, double b) { return br::ArredondaReais(a - b); };
    s.Diferenca = {menos(contado.Dinheiro, s.Esperado.Dinheiro), menos(contado.Credito, s.Esperado.Credito),
                   menos(contado.Debito, s.Esperado.Debito), menos(contado.Pix, s.Esperado.Pix),
                   menos(contado.Crediario, s.Esperado.Crediario)};
    const auto soma = [](const TValoresFechamento& v) {
        return br::ArredondaReais(v.Dinheiro + v.Credito + v.Debito + v.Pix + v.Crediario);
    };
    s.CartoesContado = br::ArredondaReais(contado.Credito + contado.Debito);
    s.CartoesEsperado = br::ArredondaReais(s.Esperado.Credito + s.Esperado.Debito);
    // The signed differences are added, so credit 5 short and debit 5 over cancel out to 0 for the
    // cards together.
    s.CartoesDiferenca = br::ArredondaReais(s.Diferenca.Credito + s.Diferenca.Debito);
    s.TotalContado = soma(contado);
    s.TotalEsperado = soma(s.Esperado);
    s.TotalDiferenca = soma(s.Diferenca);
    return s;
}

// Gathers the printed summary from two scopes. Payment forms, withdrawals, refunds and supplies
// are read for the whole batch, while receipts, entries and the opening are read for the batch and
// its user. The receipt list, the entries by type and the opening come from stored rows, so
// RefazResumo has to come first for them to be current.
TImpressaoResumo TServicoResumoCaixa::Impressao() const {
    TImpressaoResumo r;
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard leitura(banco); // the reads in one transaction, one commit
    // COALESCE keeps forms that have no type: in SQL, NULL <> 'T' is not true and would drop them.
    QSqlQuery f = consultaResumo(
        banco,
        "SELECT FIRST 1500 fp.DESCRICAO, SUM(vf.TOTAL) FROM VENDAS_MASTER vm LEFT JOIN VENDAS_FPG vf ON "
        "vf.VENDAS_MASTER = vm.CODIGO LEFT JOIN FORMA_PAGAMENTO fp ON fp.CODIGO = vf.ID_FORMA WHERE vm.LOTE "
        "= "
        ":L AND fp.CODIGO IS NOT NULL AND vf.SITUACAO = 'F' AND COALESCE(fp.TIPO, '') <> 'T' AND vf.TOTAL > "
        "0 "
        "GROUP BY fp.DESCRICAO ORDER BY 1",
        {{"L", lote_}});
    while (data::ProximaLinha(f)) {
        r.Formas << TValorResumo{f.value(0).toString(), f.value(1).toDouble()};
        r.TotalFormas += f.value(1).toDouble();
    }
    // Money out is a withdrawal (a refund apart); money in outside a sale and the opening, a supply.
    QMap<QString, double> suprimentos;
    QSqlQuery m = consultaResumo(
        banco,
        // "+ 0": the session's rows sorted once found, not the years walked in key order
        "SELECT HISTORICO, ENTRADA, SAIDA, FKVENDA FROM CONTAS_MOVIMENTO WHERE LOTE = :L ORDER BY CODIGO + 0",
        {{"L", lote_}});
    while (data::ProximaLinha(m)) {
        const QString historico = m.value(0).toString();
        const double entrada = m.value(1).toDouble(), saida = m.value(2).toDouble();
        if (EhDevolucaoCaixa(historico)) {
            r.TotalDevolucoes += saida;
        } else {
            // Added before the limit is tested, so a 51st withdrawal still counts in the total
            // although only 50 are listed.
            r.TotalSangrias += saida;
            if (saida != 0 && r.Sangrias.size() < 50) r.Sangrias << TValorResumo{historico, saida};
        }
        // as the database compares: trailing blanks do not count, and an empty sale link is none
        const QString chave = QString(historico).remove(QRegularExpression(QStringLiteral(" +$")));
        // toInt turns a NULL link into 0, which would pass for a movement outside a sale, so NULL
        // is tested apart. A NULL description is excluded as well, as the SQL comparison in
        // kLinhasResumo would do.
        if (entrada != 0 && !m.value(3).isNull() && m.value(3).toInt() == 0 && !m.value(0).isNull() &&
            chave != QLatin1String("ABERTURA DE CAIXA"))
            suprimentos[chave] += entrada;
    }
    // Supplies with the same text are merged, so 20 and 30 under one description print as a single
    // 50. The map iterates in key order, which makes the list alphabetical, and the limit counts
    // distinct descriptions.
    for (auto it = suprimentos.cbegin(); it != suprimentos.cend() && r.Suprimentos.size() < 50; ++it)
        r.Suprimentos << TValorResumo{it.key(), it.value()};
    QSqlQuery l = consultaResumo(
        banco,
        "SELECT HISTORICO, ENTRADA, SAIDA FROM RESUMO_CAIXA WHERE LOTE = :L AND USUARIO = :U ORDER BY CODIGO "
        "+ 0",
        {{"L", lote_}, {"U", usuario_}});
    while (data::ProximaLinha(l)) {
        const QString historico = l.value(0).toString();
        if (l.value(2).isNull() || l.value(2).toDouble() != 0 ||
            !historico.contains(QLatin1String("REC"), Qt::CaseInsensitive))
            continue;
        r.TotalRecebimentos += l.value(1).toDouble();
        if (r.Recebimentos.size() < 100) r.Recebimentos << TValorResumo{historico, l.value(1).toDouble()};
    }
    QMap<QString, double> porTipo;
    QSqlQuery t = consultaResumo(
        banco,
        "SELECT fp.TIPO, r.VALOR_RECEBIDO FROM CRRECEBIMENTO r LEFT JOIN FORMA_PAGAMENTO fp ON fp.CODIGO = "
        "r.FK_FORMA_PGTO WHERE r.ID_SUBCAIXA = :L AND r.FKUSUARIO = :U",
        {{"L", lote_}, {"U", usuario_}});
    while (data::ProximaLinha(t)) {
        const QString tipo = t.value(0).toString();
        // Receipts are added up by the printed label, so types outside the four listed, or
        // missing, share OUTROS. The map's key order sets the print order: CREDITO, DEBITO,
        // DINHEIRO, OUTROS, PIX.
        porTipo[tipo == "D"   ? QStringLiteral("DINHEIRO")
                : tipo == "C" ? QStringLiteral("CREDITO")
                : tipo == "E" ? QStringLiteral("DEBITO")
                : tipo == "I" ? QStringLiteral("PIX")
                              : QStringLiteral("OUTROS")] += t.value(1).toDouble();
    }
    for (auto it = porTipo.cbegin(); it != porTipo.cend(); ++it)
        if (it.value() > 0) r.RecebimentosPorTipo << TValorResumo{it.key(), it.value()};
    r.Entrada = Entrada();
    r.Abertura = Abertura();
    leitura.Commit();
    return r;
}

// Leaves the caller's query open on the stored rows, with the till's description and the user's
// login joined in. Ordering by FLAG first puts the closing row, 'B', after the shift's own 'A'
// rows.
void TServicoResumoCaixa::PreparaResumo(data::TQuery& q) const {
    q.Close();
    q.SetSQL("SELECT FIRST 3000 r.*, c.DESCRICAO AS CONTA, u.LOGIN FROM RESUMO_CAIXA r LEFT JOIN CONTAS c ON "
             "c.CODIGO = r.CAIXA LEFT JOIN USUARIOS u ON u.CODIGO = r.USUARIO WHERE r.LOTE = :L AND "
             "r.USUARIO = :U ORDER BY r.FLAG, r.HISTORICO");
    q.ParamByName("L").SetAsInteger(lote_);
    q.ParamByName("U").SetAsInteger(usuario_);
    q.Open();
}

// Looks up the till held open by the user passed in, who need not be the one of this object's
// shift. Without such a till the default result is returned.
TCaixaAbertoResumo TServicoResumoCaixa::CaixaAberto(int usuario) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // Runs before the read and in the same transaction, so the query below sees any change it
    // makes to the till.
    DataFechamentoCaixaAberto(banco, usuario, sessao_.Hoje());
    QSqlQuery q = consultaResumo(banco,
                                 "SELECT FIRST 1 u.LOGIN, c.DATA_ABERTURA FROM CONTAS c JOIN USUARIOS u ON "
                                 "c.ID_USUARIO = u.CODIGO WHERE c.ID_USUARIO = :U AND c.SITUACAO = 'A'",
                                 {{"U", usuario}});
    TCaixaAbertoResumo r;
    if (data::ProximaLinha(q)) r = {true, q.value(0).toString(), q.value(1).toDate()};
    guarda.Commit();
    return r;
}

// Reads the stored opening row, so it gives 0 until RefazResumo has stored one for the shift.
double TServicoResumoCaixa::Abertura() const {
    return data::ExecScalar(
               sessao_.Banco(),
               "SELECT COALESCE(SUM(ENTRADA), 0) FROM RESUMO_CAIXA WHERE LOTE = :L AND USUARIO = :U AND "
               "TIPO = 'D' AND HISTORICO = 'ABERTURA DE CAIXA'",
               {{"L", lote_}, {"U", usuario_}})
        .toDouble();
}

// Stores the counted cash as money out under flag 'B'. Deleting the earlier 'B' row first means a
// repeated call replaces the closing row and does not add a second one; the 'A' rows stay
// untouched.
void TServicoResumoCaixa::GravaLinhaFechamento(double dinheiroContado, int caixa) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::ExecStatement(banco, "delete from resumo_caixa where lote=:lote and usuario=:usuario and flag='B'",
                        {{"lote", lote_}, {"usuario", usuario_}});
    const int codigo = data::ProximaChave(banco, "GEN_RESUMO_CAIXA_ID", "RESUMO_CAIXA");
    // MIN over no rows is NULL, which toInt turns into 0, so the row is still written when no
    // payment form is of type 'D'.
    const QVariant fpg = data::ExecScalar(banco, "SELECT MIN(CODIGO) FROM FORMA_PAGAMENTO WHERE TIPO = 'D'");
    data::ExecStatement(
        banco,
        "INSERT INTO RESUMO_CAIXA (CODIGO, LOTE, FPG, USUARIO, CAIXA, DATA_HORA, TIPO, HISTORICO, "
        "FLAG, FKEMPRESA, ENTRADA, SAIDA) VALUES (:C, :L, :F, :U, :CX, :DH, 'D', 'FECHAMENTO DE "
        "CAIXA', 'B', :E, 0, :S)",
        {{"C", codigo},
         {"L", lote_},
         {"F", fpg.toInt()},
         {"U", usuario_},
         {"CX", caixa},
         {"DH", sessao_.AgoraLocal()},
         {"E", sessao_.Empresa},
         {"S", br::ArredondaReais(dinheiroContado)}});
    guarda.Commit();
}

// Refuses a count only when one side is zero and the other is not. With 320 in the till, counting
// 300 passes and is recorded as a difference, while counting 0 is refused; with 0 in the till,
// counting 5 is refused. It sums the live rows, so it does not depend on RefazResumo.
void TServicoResumoCaixa::ConfereContagem(const TValoresFechamento& contado) const {
    // The cash of the lines the finalization stores (as shown when nothing moved since).
    double dinheiro = 0;
    for (const TLinhaResumo& l : Linhas())
        if (l.Tipo == "D") dinheiro += l.Entrada - l.Saida;
    // Rounded before the comparison with 0, so that a residue from adding doubles is not taken for
    // cash in the till.
    dinheiro = br::ArredondaReais(dinheiro);
    if (dinheiro == 0 && contado.Dinheiro != 0)
        throw EFechamentoRecusado(QStringLiteral("Atenção! Total em dinheiro no caixa é zero!!"));
    if (dinheiro != 0 && contado.Dinheiro == 0)
        throw EFechamentoRecusado(QStringLiteral("Atenção! Informe o total em dinheiro no caixa!!"));
}

// The count is checked before the transaction opens. After that the order matters: RefazResumo
// stores the 'A' rows that Esperado and Dinheiro read, and as it also deletes the 'B' row, the
// closing line has to be written after it. An exception at any step leaves before the commit, so
// summary, cash-book entry and till closing stand or fall together.
void TServicoResumoCaixa::Finaliza(const TValoresFechamento& contado, int caixa, const QString& conta,
                                   const QString& login, int vendaAberta) {
    ConfereContagem(contado);
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    RefazResumo(caixa);
    const TValoresFechamento esperado = Esperado();
    GravaLinhaFechamento(contado.Dinheiro, caixa);
    // When the count is 0, the check above has already established that the shift's rows hold no
    // cash either, and no cash-book entry is made.
    if (contado.Dinheiro > 0) {
        QSqlQuery emp =
            consultaResumo(banco, "SELECT ID_PLANO_VENDA, ID_CAIXA_GERAL FROM EMPRESA WHERE CODIGO = :E",
                           {{"E", sessao_.Empresa}});
        // Without a company row, the plan and the general account are passed as null values and
        // not read from an empty result.
        const bool temEmpresa = data::ProximaLinha(emp);
        const int codigo = data::ProximaChave(banco, "GEN_CAIXA_ID", "CAIXA");
        const QDateTime agora = sessao_.AgoraLocal();
        // EN is the cash worked out from the stored rows, while V1 to V5 are the counted values
        // and R1 to R5 the expected ones, in the same order. The fixed text, dashes and timestamp
        // take 38 of the 50 characters kept, so a till name and login longer than 12 together cut
        // the end of the time.
        finance::InsereCaixaFechamento(
            banco,
            {{"C", codigo},
             {"EM", agora.date()},
             {"E", sessao_.Empresa},
             {"DOC", "CX." + QString::number(caixa)},
             {"H", ("FECHAMENTO DO CX:" + conta + "-" + login + "-" + agora.toString("dd/MM/yyyy hh:mm:ss"))
                       .left(50)},
             {"EN", Dinheiro()},
             {"HR", agora.time()},
             {"U", sessao_.Usuario},
             {"P", temEmpresa ? emp.value(0) : QVariant()},
             {"CG", temEmpresa ? emp.value(1) : QVariant()},
             {"F",
              data::ExecScalar(banco, "SELECT MIN(CODIGO) FROM FORMA_PAGAMENTO WHERE TIPO = 'D'").toInt()},
             {"V1", contado.Dinheiro},
             {"V2", contado.Credito},
             {"V3", contado.Debito},
             {"V4", contado.Pix},
             {"V5", contado.Crediario},
             {"R1", esperado.Dinheiro},
             {"R2", esperado.Credito},
             {"R3", esperado.Debito},
             {"R4", esperado.Pix},
             {"R5", esperado.Crediario},
             {"L", lote_}});
    }
    // A negative `vendaAberta` stores the closing and leaves out the FechaCaixa call; 0 and above
    // make it, inside this same transaction.
    if (vendaAberta >= 0) TServicoComandosVenda(sessao_).FechaCaixa(caixa, vendaAberta);
    guarda.Commit();
}

// Reads back the counted and expected values of the shift's closing, taking the entry with the
// lowest CODIGO if there are several. Without an entry, the default result is returned.
TFechamentoGravado TServicoResumoCaixa::FechamentoGravado() const {
    TFechamentoGravado f;
    QSqlQuery q = consultaResumo(
        sessao_.Banco(),
        "SELECT FIRST 1 VALOR_FECHAMENTO, VALORCC_FECHAMENTO, VALORCD_FECHAMENTO, VALORP_FECHAMENTO, "
        "VALORC_FECHAMENTO, RVALOR_FECHAMENTO, RVALORCC_FECHAMENTO, RVALORCD_FECHAMENTO, RVALORP_FECHAMENTO, "
        "RVALORC_FECHAMENTO FROM CAIXA WHERE RLOTE = :L AND ID_USUARIO = :U ORDER BY CODIGO + 0",
        {{"L", lote_}, {"U", usuario_}});
    if (!data::ProximaLinha(q)) return f;
    // Turns negative and NULL amounts into 0.
    const auto v = [&q](int i) { return q.value(i).toDouble() > 0 ? q.value(i).toDouble() : 0.0; };
    f.Contado = {v(0), v(1), v(2), v(3), v(4)};
    f.Esperado = {v(5), v(6), v(7), v(8), v(9)};
    // Rests on the expected values after that clamping, not on a row having been found: an entry
    // whose expected values are all zero leaves Existe false.
    f.Existe =
        f.Esperado.Dinheiro + f.Esperado.Credito + f.Esperado.Debito + f.Esperado.Pix + f.Esperado.Crediario >
        0;
    return f;
}

// Lists a user's shifts on one day, with hours taken from the first and last movement, such as
// "08:02 - 17:45". Only that day's movements count, so a shift that runs past midnight shows just
// the part within `dia`. A batch with movements in two tills gives two entries.
QList<TTurnoCaixa> TServicoResumoCaixa::Turnos(const core::TSessao& sessao, int usuario, const QDate& dia) {
    exigeTurnoProprio(sessao, usuario, 0);
    QSqlQuery q =
        consultaResumo(sessao.Banco(),
                       "SELECT cm.LOTE, c.DESCRICAO, MIN(cm.HORA), MAX(cm.HORA) FROM CONTAS_MOVIMENTO cm "
                       "LEFT JOIN CONTAS c ON c.CODIGO = cm.ID_CONTA_CAIXA WHERE cm.DATA = :D AND "
                       "cm.ID_USUARIO = :U GROUP BY cm.ID_USUARIO, cm.LOTE, c.DESCRICAO ORDER BY cm.LOTE",
                       {{"D", dia}, {"U", usuario}});
    QList<TTurnoCaixa> r;
    while (data::ProximaLinha(q))
        r << TTurnoCaixa{q.value(0).toInt(), q.value(1).toString(),
                         q.value(2).toTime().toString("hh:mm") + " - " +
                             q.value(3).toTime().toString("hh:mm")};
    return r;
}

// The till must still carry this batch and this user, so a till since reopened under another batch
// does not make this shift count as open.
bool TServicoResumoCaixa::Aberto() const {
    return data::ExecScalar(
               sessao_.Banco(),
               "SELECT COUNT(*) FROM CONTAS WHERE LOTE = :L AND SITUACAO = 'A' AND ID_USUARIO = :U",
               {{"L", lote_}, {"U", usuario_}})
               .toInt() > 0;
}

// Chooses the source by the till's state: live rows while it is open, since the stored ones may
// lag behind, and the stored rows once closed. In the closed case the 'B' row is among the lines,
// so the counted cash is part of Saida.
TRelatorioResumo TServicoResumoCaixa::Relatorio() const {
    TRelatorioResumo r;
    r.Aberto = Aberto();
    if (r.Aberto) {
        r.Linhas = Linhas();
    } else {
        QSqlQuery q = consultaResumo(sessao_.Banco(),
                                     "SELECT HISTORICO, TIPO, ENTRADA, SAIDA FROM RESUMO_CAIXA WHERE LOTE = "
                                     ":L AND USUARIO = :U ORDER BY FLAG, HISTORICO",
                                     {{"L", lote_}, {"U", usuario_}});
        while (data::ProximaLinha(q))
            r.Linhas << TLinhaResumo{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(),
                                     q.value(3).toDouble()};
    }
    for (const TLinhaResumo& l : r.Linhas) {
        r.Entrada += l.Entrada;
        r.Saida += l.Saida;
        // Summed here only for an open till. Among stored rows the closing line is of type 'D' too
        // and would take the counted cash off, so the closed case calls Dinheiro, which filters by
        // flag.
        if (r.Aberto && l.Tipo == QLatin1String("D")) r.Dinheiro += l.Entrada - l.Saida;
    }
    r.Entrada = br::ArredondaReais(r.Entrada);
    r.Saida = br::ArredondaReais(r.Saida);
    // closed: the stored cash lines, the closing's counted cash left out
    r.Dinheiro = br::ArredondaReais(r.Aberto ? r.Dinheiro : Dinheiro());
    return r;
}

// Both dates are inclusive. Tills come in order of opening date, and one whose user has no row in
// USUARIOS is still listed, with an empty login.
QList<TCaixaEmAberto> TServicoResumoCaixa::CaixasAbertos(const core::TSessao& sessao, const QDate& de,
                                                         const QDate& ate) {
    QSqlQuery q =
        consultaResumo(sessao.Banco(),
                       "SELECT c.LOTE, c.ID_USUARIO, c.CODIGO, c.DESCRICAO, u.LOGIN, c.DATA_ABERTURA "
                       "FROM CONTAS c LEFT JOIN USUARIOS u ON u.CODIGO = c.ID_USUARIO WHERE "
                       "c.SITUACAO = 'A' AND c.LOTE > 0 AND c.DATA_ABERTURA BETWEEN :DE AND :ATE "
                       "ORDER BY c.DATA_ABERTURA, c.LOTE",
                       {{"DE", de}, {"ATE", ate}});
    QList<TCaixaEmAberto> r;
    while (data::ProximaLinha(q)) {
        TCaixaEmAberto c{q.value(0).toInt(),
                         q.value(1).toInt(),
                         q.value(2).toInt(),
                         q.value(3).toString(),
                         q.value(4).toString(),
                         q.value(5).toDate(),
                         0};
        // Creating the object runs the shift's permission check, so a session without rights over
        // one of the tills gets ESemDireito for the whole list. The till is open, so the amount
        // comes from its live rows.
        c.Dinheiro = TServicoResumoCaixa(sessao, c.Lote, c.Usuario).Relatorio().Dinheiro;
        r << c;
    }
    return r;
}

// The fixed text takes 27 of the 50 characters, leaving 23 for description and login before the
// ending is cut. Passing both to one arg call fills them in a single pass, so a "%2" inside a
// description is not taken for a placeholder.
QString TServicoResumoCaixa::HistoricoAberto(const TCaixaEmAberto& c) {
    return QStringLiteral("CAIXA ABERTO: %1-%2 (até agora)").arg(c.Descricao, c.Login).left(50);
}

// Copies the cash book into `destino` and appends one row for each open till, returning the sum of
// the appended rows. The added rows exist in that memory set alone. Both sets are left on their
// first record.
double TServicoResumoCaixa::LivroComCaixasAbertos(const core::TSessao& sessao, data::TDataSet& livro,
                                                  data::TMemDataSet& destino, const QDate& de,
                                                  const QDate& ate, int conta) {
    destino.RedefineCampos();
    // The fields have to be defined before CreateDataSet, and in the book's order, because the
    // copy below matches them by index.
    for (int i = 0; i < livro.FieldCount(); ++i)
        destino.AddField(livro.Fields(i).FieldName(), livro.Fields(i).DataType());
    destino.CreateDataSet();
    for (livro.First(); !livro.Eof(); livro.Next()) {
        destino.Append();
        for (int i = 0; i < livro.FieldCount(); ++i)
            destino.Fields(i).SetValue(livro.Fields(i).Value());
        destino.Post();
    }
    livro.First();
    QSqlQuery e = consultaResumo(sessao.Banco(),
                                 "SELECT e.ID_CAIXA_GERAL, c.DESCRICAO FROM EMPRESA e LEFT JOIN CONTAS c ON "
                                 "c.CODIGO = e.ID_CAIXA_GERAL WHERE e.CODIGO = :E",
                                 {{"E", sessao.Empresa}});
    const bool temEmpresa = data::ProximaLinha(e);
    const int geral = temEmpresa ? e.value(0).toInt() : 0;
    // Open tills belong to the company's general account. If that is 3, `conta` 0 (no account
    // filter) and 3 add them, while 5 or a negative value returns the plain copy and 0.
    if (conta < 0 || (conta > 0 && conta != geral)) {
        destino.First();
        return 0;
    }
    const QString nomeGeral = temEmpresa ? e.value(1).toString() : QString();
    double total = 0;
    // Sets a field only if the book has it, so books with different column sets can be passed in.
    const auto poe = [&destino](const char* campo, const QVariant& v) {
        if (data::TField* f = destino.FindField(QLatin1String(campo))) f->SetValue(v);
    };
    // Two open tills holding 320 and 100 add two rows and make the result 420.
    for (const TCaixaEmAberto& c : CaixasAbertos(sessao, de, ate)) {
        destino.Append();
        poe("EMISSAO", c.Abertura);
        poe("HISTORICO", HistoricoAberto(c));
        poe("ENTRADA", c.Dinheiro);
        poe("SAIDA", 0.0);
        poe("FKCONTA", geral);
        poe("VIRTUAL_CONTA", nomeGeral);
        poe("RLOTE", c.Lote);
        destino.Post();
        total += c.Dinheiro;
    }
    destino.First();
    return br::ArredondaReais(total);
}

} // namespace qelt::pos
