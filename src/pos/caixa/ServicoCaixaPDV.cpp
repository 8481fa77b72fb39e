/*
 * Opens tills, works out the cash they hold and records withdrawals and supplies for the session's
 * user and company. AbreCaixa gives the till a batch number, and the balance queries and
 * GravaMovimento then work on that batch. Money that moves is written twice in one transaction, to
 * the till's movements and to the cash book. The class holds only the session, so each method
 * reads the database anew. Refusals are raised as ECaixaRecusado with a text meant for the screen.
 */
#include "pos/caixa/ServicoCaixaPDV.h"
#include "platform/brasil/Dinheiro.h"

#include "finance/ContasCaixa.h"
#include "finance/LancamentosCaixa.h"
#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/venda/RegrasVenda.h"

#include <QSqlError>
#include <QSqlQuery>

namespace qelt::pos {

namespace {

QSqlQuery executaCaixa(data::TConnection& banco, const QString& sql, const QVariantMap& params = {}) {
    return data::ExecQuery(banco, sql, params);
}

// Derives the generator's name from the table's: "CAIXA" uses "GEN_CAIXA_ID".
int proximoCodigo(data::TConnection& banco, const QString& tabela) {
    return data::ProximaChave(banco, "GEN_" + tabela + "_ID", tabela);
}

} // namespace

TServicoCaixaPDV::TServicoCaixaPDV(core::TSessao sessao) : sessao_(std::move(sessao)) {}

// A null SITUACAO counts as closed, so a till without a state is offered too. AvisoSelecioneCaixa
// counts with the same filter; if only one of them changes, the message contradicts the list.
QList<TCaixaPDV> TServicoCaixaPDV::CaixasDisponiveis() const {
    QSqlQuery q = executaCaixa(sessao_.Banco(),
                               "SELECT CODIGO, DESCRICAO FROM CONTAS WHERE TIPO = 'S' AND ATIVO = 'S' AND "
                               "(SITUACAO IS NULL OR SITUACAO = 'F') ORDER BY DESCRICAO");
    QList<TCaixaPDV> r;
    while (data::ProximaLinha(q)) {
        TCaixaPDV c;
        c.Codigo = q.value(0).toInt();
        c.Descricao = q.value(1).toString();
        r << c;
    }
    return r;
}

// A null FK_CAIXA reads as 0, which AvisoCaixaPadraoOcupado takes as no default till.
int TServicoCaixaPDV::CaixaPadrao() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT FK_CAIXA FROM USUARIOS WHERE CODIGO=:ID",
                            {{"ID", sessao_.Usuario}})
        .toInt();
}

// Reads only the first row and sets no order, so it relies on the user holding one open till at a
// time. With none open, the result keeps its default values.
TCaixaPDV TServicoCaixaPDV::CaixaAberto() const {
    QSqlQuery q = executaCaixa(sessao_.Banco(),
                               "select CODIGO, DATA_ABERTURA, LOTE, SITUACAO, DESCRICAO from contas where "
                               "id_usuario=:id AND SITUACAO='A'",
                               {{"id", sessao_.Usuario}});
    TCaixaPDV c;
    if (data::ProximaLinha(q)) {
        c.Codigo = q.value(0).toInt();
        c.DataAbertura = q.value(1).toDate();
        c.Lote = q.value(2).toInt();
        // Index 3 is SITUACAO, already fixed by the filter, so the description sits at 4.
        c.Descricao = q.value(4).toString();
    }
    return c;
}

// A plan that is not set comes back as 0.
int TServicoCaixaPDV::PlanoPadrao(bool sangria) const {
    return data::ExecScalar(sessao_.Banco(),
                            sangria ? "SELECT ID_PLANO_CONTA_RETIRADA FROM EMPRESA WHERE CODIGO = :E"
                                    : "SELECT ID_PLANO_ABERTURA FROM EMPRESA WHERE CODIGO = :E",
                            {{"E", sessao_.Empresa}})
        .toInt();
}

// Several payment forms may have type 'D'; the order makes the lowest code the steady choice for
// the cash-book entries.
int TServicoCaixaPDV::FormaDinheiro() const {
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT FIRST 1 CODIGO FROM FORMA_PAGAMENTO WHERE TIPO = 'D' ORDER BY CODIGO")
        .toInt();
}

// Validates first, then draws a batch, marks the till open and writes the opening movement in one
// transaction. The movement is written even for an amount of 0; the cash-book entry only above 0.
TAberturaCaixa TServicoCaixaPDV::AbreCaixa(int caixa, const QString& valorTexto) {
    if (caixa <= 0) throw ECaixaRecusado(AvisoSelecioneCaixa());
    data::TConnection& banco = sessao_.Banco();
    // Everything that can refuse the opening is checked before anything is stored.
    double valor = 0;
    // Blank text opens the till with 0, while text that cannot be read as a number is refused and
    // not taken as 0.
    if (!valorTexto.trimmed().isEmpty() && !LerNumeroEstrito(valorTexto, valor))
        throw ECaixaRecusado(QStringLiteral("Erro ao abrir caixa!\rValor inválido: ") + valorTexto.trimmed());
    if (valor < 0)
        throw ECaixaRecusado(QStringLiteral("Erro ao abrir caixa!\rValor inválido: ") + valorTexto.trimmed());
    QSqlQuery e =
        executaCaixa(banco, "SELECT ID_PLANO_ABERTURA, ID_CAIXA_GERAL FROM EMPRESA WHERE CODIGO = :E",
                     {{"E", sessao_.Empresa}});
    const bool temEmpresa = data::ProximaLinha(e);
    // Kept as a QVariant to tell a missing plan from a number. It is required only when there is
    // money to book: an opening with 0 passes without one.
    const QVariant plano = temEmpresa ? e.value(0) : QVariant();
    const int caixaGeral = temEmpresa ? e.value(1).toInt() : 0;
    if (valor > 0 && plano.isNull())
        throw ECaixaRecusado(QStringLiteral("Erro ao abrir caixa!\rPlano de contas não foi encontrado!\r"
                                            "Informe o \"Plano de Contas Abertura de Caixa\" em "
                                            "Configurações > Empresa."));
    const QString descricao =
        data::ExecScalar(banco, "SELECT DESCRICAO FROM CONTAS WHERE CODIGO = :C", {{"C", caixa}}).toString();

    TAberturaCaixa r;
    r.Caixa = caixa;
    r.Valor = valor;
    // A batch another terminal drew at the same moment fails the unique check of open
    // batches; the opening then draws again.
    for (int tentativa = 0;; ++tentativa) {
        try {
            // Lives inside the try, so a failed attempt's guard is destroyed before the catch runs
            // and the next attempt starts its own transaction.
            data::TTransactionGuard guarda(banco);
            // Past every batch moved and every batch an open till holds.
            r.Lote = data::ExecScalar(
                         banco, "SELECT MAX(L) FROM (SELECT MAX(LOTE) L FROM CONTAS_MOVIMENTO UNION ALL "
                                "SELECT MAX(LOTE) FROM CONTAS WHERE SITUACAO = 'A')")
                         .toInt() +
                     1;
            const int abertos =
                finance::AbreContaCaixa(banco, caixa, r.Lote, sessao_.Usuario, sessao_.Hoje());
            // The till may have been opened since the user saw it in the list; a count of 0 shows
            // this, and the throw skips the commit.
            if (abertos == 0) throw ECaixaRecusado(QStringLiteral("Caixa já está aberto!"));
            r.Movimento = proximoCodigo(banco, "CONTAS_MOVIMENTO");
            finance::InsereMovimentoAbertura(banco, r.Movimento, caixa, sessao_.AgoraLocal(), valor, r.Lote,
                                             sessao_.Usuario);
            // The other side of the opening movement: with 100.00, the company's ID_CAIXA_GERAL
            // account records 100.00 as money out. The history is cut to 50 characters.
            if (valor > 0)
                finance::InsereCaixaAberturaTerminal(banco,
                                                     {{"C", proximoCodigo(banco, "CAIXA")},
                                                      {"E", sessao_.Empresa},
                                                      {"SAIDA", valor},
                                                      {"H", ("ABERTURA DE CAIXA -" + descricao).left(50)},
                                                      {"HORA", sessao_.Hora()},
                                                      {"DIA", sessao_.Hoje()},
                                                      {"U", sessao_.Usuario},
                                                      {"PLANO", plano.toInt()},
                                                      {"CONTA", caixaGeral},
                                                      {"FPG", FormaDinheiro()}});
            guarda.Commit();
            return r;
        } catch (const ECaixaRecusado& x) {
            // Adds the heading but keeps the type, so callers still see a refusal; the original
            // exception stays nested inside.
            std::throw_with_nested(
                ECaixaRecusado(QStringLiteral("Erro ao abrir caixa!"), QStringLiteral("\r"), x));
        } catch (const data::EDatabaseError& x) {
            // Only a key violation is tried again, with fresh numbers. Attempts 0, 1 and 2 may
            // repeat, so the fourth failure in a row is reported.
            if (x.IsKeyViolation() && tentativa < 3) continue;
            // Raised as a plain Exception, which lets a caller tell a database failure from a
            // refusal.
            std::throw_with_nested(
                Exception(QStringLiteral("Erro ao abrir caixa!"), QStringLiteral("\r"), x));
        }
    }
}

QString TServicoCaixaPDV::AvisoSelecioneCaixa() const {
    const int tills =
        data::ExecScalar(sessao_.Banco(), "SELECT COUNT(*) FROM CONTAS WHERE TIPO = 'S' AND ATIVO = 'S' AND "
                                          "(SITUACAO IS NULL OR SITUACAO = 'F')")
            .toInt();
    // With a free till on offer the user simply has not chosen one, so no further explanation is
    // given.
    if (tills > 0) return QStringLiteral("Selecione caixa!");
    // No till is free: those held by other users are named so that one can be closed. If there are
    // none of these either, the message asks for a new till.
    const QString ocupados = CaixasDeOutros();
    if (!ocupados.isEmpty())
        return QStringLiteral("Selecione caixa!\rNenhum caixa livre: ") + ocupados +
               QStringLiteral(".\rFeche-o com esse usuário (Fechamento de caixa) ou cadastre outro caixa em "
                              "Financeiro > Outras Funções > Caixas.");
    return QStringLiteral(
        "Selecione caixa!\rNenhum caixa livre: cadastre um caixa (tipo \"Caixa\", ativo) em "
        "Financeiro > Outras Funções > Caixas.");
}

// A caixa above 0 limits the search to that till, otherwise all tills are searched. The result is
// a phrase such as "o CAIXA 1 está aberto pelo usuário BALCAO", joined by commas, or empty when
// nobody else holds one.
QString TServicoCaixaPDV::CaixasDeOutros(int caixa) const {
    QVariantMap params{{"U", sessao_.Usuario}};
    // Bound under the same condition that adds "AND C.CODIGO = :C" to the SQL; the two must change
    // together.
    if (caixa > 0) params.insert("C", caixa);
    // IS DISTINCT FROM also finds an open till whose ID_USUARIO is null, which <> would drop. A
    // user without a login is shown by code.
    QSqlQuery q =
        executaCaixa(sessao_.Banco(),
                     QStringLiteral("SELECT C.DESCRICAO, COALESCE(U.LOGIN, C.ID_USUARIO) FROM CONTAS C "
                                    "LEFT JOIN USUARIOS U ON U.CODIGO = C.ID_USUARIO WHERE C.TIPO = 'S' "
                                    "AND C.ATIVO = 'S' AND C.SITUACAO = 'A' AND C.ID_USUARIO IS "
                                    "DISTINCT FROM :U %1 ORDER BY C.DESCRICAO")
                         .arg(caixa > 0 ? QStringLiteral("AND C.CODIGO = :C") : QString()),
                     params);
    QStringList r;
    // The two-argument arg() fills both places in one pass, so a "%2" inside a till's description
    // is left alone.
    while (data::ProximaLinha(q))
        r << QStringLiteral("o %1 está aberto pelo usuário %2")
                 .arg(q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
    return r.join(QStringLiteral(", "));
}

QString TServicoCaixaPDV::AvisoCaixaPadraoOcupado() const {
    const int padrao = CaixaPadrao();
    // without a default till of his own, the tills others hold are named all the same
    const QString ocupado = CaixasDeOutros(padrao);
    if (ocupado.isEmpty()) return {};
    QString texto = ocupado;
    // The early return guarantees a first character. The phrase starts the message here, so "o
    // CAIXA 1" becomes "O CAIXA 1"; AvisoSelecioneCaixa uses it in mid-sentence.
    texto[0] = texto[0].toUpper();
    return texto + QStringLiteral(".\rEscolha outro caixa da lista, ou feche esse caixa com o usuário que o "
                                  "abriu (Fechamento de caixa); caixas novos são cadastrados em Financeiro > "
                                  "Outras Funções > Caixas.");
}

// Adds three separate sources: movements without a sale, receipts and finished cash sales. An
// opening of 100.00, a withdrawal of 30.00, a receipt of 50.00 and 80.00 of sales give 200.00. A
// source without rows adds 0.
double TServicoCaixaPDV::SaldoCaixa(int lote, bool pdv2) const {
    const QVariantMap p{{"LOTE", lote}, {"U", sessao_.Usuario}};
    data::TConnection& banco = sessao_.Banco();
    // FKVENDA = 0 leaves out the movements that belong to sales; their cash is added from the
    // sales below and would otherwise count twice.
    const double entradas = data::ExecScalar(banco,
                                             "SELECT COALESCE(SUM(ENTRADA), 0) - COALESCE(SUM(SAIDA), 0) "
                                             "FROM CONTAS_MOVIMENTO WHERE LOTE = :LOTE AND "
                                             "ID_USUARIO = :U AND FKVENDA = 0",
                                             p)
                                .toDouble();
    // The 2.0 screen takes only receipts in forms of type 'D'; the classic one sums the batch's
    // receipts whatever their form.
    const double recebidos =
        data::ExecScalar(banco,
                         pdv2
                             ? "SELECT SUM(r.VALOR_RECEBIDO) FROM CRRECEBIMENTO r JOIN FORMA_PAGAMENTO fp ON "
                               "fp.CODIGO = r.FK_FORMA_PGTO WHERE r.FKUSUARIO = :U AND r.ID_SUBCAIXA = :LOTE "
                               "AND fp.TIPO = 'D'"
                             : "SELECT SUM(VALOR_RECEBIDO) FROM CRRECEBIMENTO WHERE FKUSUARIO = :U AND "
                               "ID_SUBCAIXA = :LOTE",
                         p)
            .toDouble();
    // each finished sale of the batch once, however many cash lines or till rows it has: the
    // classic screen counts the sale's cash less its change, the 2.0 screen each cash line's own
    const QString vendasDoLote = QStringLiteral(
        "vm.CODIGO IN (SELECT cm.FKVENDA FROM CONTAS_MOVIMENTO cm WHERE cm.LOTE = :LOTE AND cm.ID_USUARIO = "
        ":U AND cm.FKVENDA > 0) AND vm.DINHEIRO > 0 AND vm.SITUACAO = 'F'");
    // The classic query tests for a cash line with EXISTS and does not join it. A sale with 100.00
    // in cash, 15.00 of change and two cash lines counts 85.00; a join would count 170.00. The 2.0
    // query joins on purpose, since it adds each line's own TOTAL.
    const double vendas =
        data::ExecScalar(
            banco,
            pdv2 ? QStringLiteral("SELECT SUM(vf.TOTAL) FROM VENDAS_MASTER vm JOIN VENDAS_FPG vf ON "
                                  "vf.VENDAS_MASTER = vm.CODIGO JOIN FORMA_PAGAMENTO fp ON fp.CODIGO "
                                  "= vf.ID_FORMA WHERE fp.TIPO = 'D' AND ") +
                       vendasDoLote
                 : QStringLiteral("SELECT SUM(vm.DINHEIRO - COALESCE(vm.TROCO, 0)) FROM VENDAS_MASTER "
                                  "vm WHERE EXISTS (SELECT 1 FROM VENDAS_FPG vf JOIN FORMA_PAGAMENTO "
                                  "fp ON fp.CODIGO = vf.ID_FORMA WHERE vf.VENDAS_MASTER = vm.CODIGO "
                                  "AND fp.TIPO = 'D' AND vf.ID_FORMA <> 9) AND ") +
                       vendasDoLote,
            p)
            .toDouble();
    return entradas + recebidos + vendas;
}

// Narrower than SaldoCaixa: receipts and the movements' ENTRADA, such as the opening amount or a
// supply, are not added. The result can be negative: a batch with only a withdrawal of 30.00 gives
// -30.00.
double TServicoCaixaPDV::DinheiroDoLote(int lote) const {
    const QVariantMap p{{"lote", lote}, {"usuario", sessao_.Usuario}};
    data::TConnection& banco = sessao_.Banco();
    // The test on vf.tipo drops movements without a payment line, so the left join works as an
    // inner one.
    const double entrada =
        data::ExecScalar(banco,
                         "select sum(vf.total) as entrada from contas_movimento cm left join "
                         "vendas_fpg vf on vf.vendas_master=cm.fkvenda where cm.lote=:lote and "
                         "cm.id_usuario=:usuario and vf.tipo='D'",
                         p)
            .toDouble();
    const double saida =
        data::ExecScalar(
            banco, "select sum(saida) from contas_movimento where lote=:lote and id_usuario=:usuario", p)
            .toDouble();
    return entrada - saida;
}

// All checks run before the transaction starts, so a refused movement writes nothing.
TMovimentoGravado TServicoCaixaPDV::GravaMovimento(const TMovimentoCaixa& m) {
    // Any Tipo other than "1" is booked as a supply.
    const bool sangria = m.Tipo == "1";
    if (m.Historico.trimmed().isEmpty()) throw ECaixaRecusado(QStringLiteral("Informe o HISTÓRICO!"));
    data::TConnection& banco = sessao_.Banco();
    // Supplies need the plan entry too: their cash-book entry cannot be written without it.
    if (m.Plano.trimmed().isEmpty()) throw ECaixaRecusado(QStringLiteral("Selecione Tipo de Conta!"));
    if (m.Valor <= 0) throw ECaixaRecusado(QStringLiteral("Informe o VALOR!"));
    bool ok = false;
    const int plano = m.Plano.trimmed().toInt(&ok);
    // Text that is not a number is refused without a query; a number must also exist in PLANO.
    if (!ok || data::ExecScalar(banco, "SELECT CODIGO FROM PLANO WHERE CODIGO = :C", {{"C", plano}}).isNull())
        throw ECaixaRecusado(QStringLiteral("Plano de contas não foi encontrado!"));
    if (sangria) {
        // Only withdrawals are limited by the balance. Taking out exactly what the till holds is
        // allowed: with 50.00, a request for 50.00 passes and 60.00 is refused. Pdv2 must match
        // the screen in use, as it selects the calculation and the message.
        const double saldo = SaldoCaixa(m.Lote, m.Pdv2);
        if (saldo < m.Valor)
            throw ECaixaRecusado(m.Pdv2 ? QStringLiteral("Saldo do caixa insuficiente!")
                                        : "Saldo do caixa insuficiente!\rSaldo: " + br::FormataReais(saldo));
    }
    const int caixaGeral = data::ExecScalar(banco, "SELECT ID_CAIXA_GERAL FROM EMPRESA WHERE CODIGO = :E",
                                            {{"E", sessao_.Empresa}})
                               .toInt();
    TMovimentoGravado r;
    // Taken once, so the movement, the cash-book entry and the returned record carry the same day
    // even around midnight.
    r.Data = sessao_.Hoje();
    r.Hora = sessao_.Hora();
    // Covers both inserts: a movement without its cash-book entry would leave the two books apart.
    data::TTransactionGuard guarda(banco);
    r.Codigo = proximoCodigo(banco, "CONTAS_MOVIMENTO");
    // One side is always 0: a withdrawal of 30.00 is entrada 0 and saida 30.00, which lets the
    // balance subtract one sum from the other.
    const double entrada = sangria ? 0 : m.Valor, saida = sangria ? m.Valor : 0;
    finance::InsereMovimentoConta(banco, {.Codigo = r.Codigo,
                                          .Caixa = m.Caixa,
                                          .Usuario = sessao_.Usuario,
                                          .Lote = m.Lote,
                                          .Data = r.Data,
                                          .Hora = r.Hora,
                                          .Historico = m.Historico.left(50),
                                          .Entrada = entrada,
                                          .Saida = saida});
    // DOC ties this entry to the till's movement: withdrawal 15 is "RET.15", supply 15 is
    // "SUP.15". The amount stands on the same side as in the movement.
    finance::InsereCaixaSangriaSuprimento(banco,
                                          {{"C", proximoCodigo(banco, "CAIXA")},
                                           {"D", r.Data},
                                           {"D2", r.Data},
                                           {"E", sessao_.Empresa},
                                           {"DOC", (sangria ? "RET." : "SUP.") + QString::number(r.Codigo)},
                                           {"ENT", entrada},
                                           {"SAI", saida},
                                           {"HIST", m.Historico.left(50)},
                                           {"PLANO", plano},
                                           {"HORA", sessao_.Hora()},
                                           {"U", sessao_.Usuario},
                                           {"CONTA", caixaGeral},
                                           {"FPG", FormaDinheiro()}});
    guarda.Commit();
    return r;
}

} // namespace qelt::pos
