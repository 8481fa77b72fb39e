/*
 * Builds, replaces, edits and removes sets of receivable instalments in CRECEBER. A sale's plan is
 * found by FK_VENDA plus CARTAO, a typed one by FK_PLANO plus company, and both are removed
 * through excluiTitulos, which refuses when a title is settled. Gera and RefazPlanoDigitado delete
 * the old titles and write the new ones under one transaction, so a refusal midway leaves the old
 * plan in place. Amounts are whole centavos in the code and reais in the table, and are converted
 * on the way in and out.
 */
#include "finance/PlanoParcelas.h"

#include "core/DireitosServicos.h"
#include "finance/Lancamentos.h"
#include "finance/Parcelas.h"
#include "finance/Titulos.h"
#include "finance/Transferencia.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <QFile>
#include <QStringList>
#include <QTime>

namespace qelt::finance {

// The letter C changes meaning between the two columns: CARTAO "Q" gives TIPO "C", while CARTAO
// "C" gives TIPO "R". "F" and any unknown kind fall through to "T".
QString TServicoPlanoParcelas::TipoDaOpcao(const QString& opcao) {
    if (opcao == QLatin1String("Q")) return QStringLiteral("C");
    if (opcao == QLatin1String("C") || opcao == QLatin1String("E")) return QStringLiteral("R");
    return QStringLiteral("T");
}

// Gera runs these checks first and throws the message. The count is tested before the interval, so
// 0 and 0 reports the count. A positive count also matters to DivideParcelas, which returns an
// empty vector for less than 1.
std::optional<QString> TServicoPlanoParcelas::Recusa(int parcelas, int intervalo) {
    if (parcelas <= 0) return QStringLiteral("Digite o numero de parcelas ");
    if (intervalo <= 0) return QStringLiteral("Digite o Intervalo entre parcelas ");
    return std::nullopt;
}

// The CARTAO test leaves the same sale's plans of other kinds untouched.
void TServicoPlanoParcelas::Exclui(int venda, const QString& opcao) {
    excluiTitulos(QStringLiteral("CR.FK_VENDA = :V AND CR.CARTAO = :O"), {{"V", venda}, {"O", opcao}});
}

// The plan's titles go with their remittances voided; any receipt keeps the whole plan as it
// is: deleting a settled instalment would leave its cash-book receipt pointing at nothing.
// The condition is the program's own, over CRECEBER as CR.
void TServicoPlanoParcelas::excluiTitulos(const QString& onde, const QVariantMap& parametros) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard tr(conn);
    data::TQuery q(&conn);
    // The fields are read below by position: 0 code, 1 document, 2 amount received, 3 situation, 4
    // remittance, 5 its file, 6 number of receipts. A change to the select list has to keep the
    // indexes in step.
    q.SetSQL(QStringLiteral(
                 "SELECT CR.CODIGO, CR.DOC, COALESCE(CR.VRECEBIDO, 0), COALESCE(CR.SITUACAO, 'A'), "
                 "CR.ID_CBR_REMESSA_UUID, CR.REMESSA_ARQUIVO, (SELECT COUNT(*) FROM CRRECEBIMENTO R WHERE "
                 "R.FKRECEBER = CR.CODIGO) FROM CRECEBER CR WHERE ") +
             onde + QStringLiteral(" ORDER BY CR.CODIGO"));
    // The keys are the placeholder names written in onde, so the two must change together.
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
    // The loop only collects. Nothing is voided or deleted until every title has passed the
    // settlement check.
    QStringList remessas, arquivos;
    QList<int> codigos;
    for (q.First(); !q.Eof(); q.Next()) {
        // Any one of three signs marks a title as settled: an amount received, a situation other
        // than "A" (null counts as "A"), or a row in CRRECEBIMENTO. A title with VRECEBIDO 0 and
        // SITUACAO "A" but one receipt row is therefore still refused.
        const bool baixada = q.Fields(2).AsFloat() > 0 || q.Fields(3).AsString().trimmed() != "A" ||
                             q.Fields(6).AsInteger() > 0;
        if (baixada) {
            const QString doc = q.Fields(1).AsString().trimmed();
            throw Exception(QString::fromUtf8("A parcela %1 já foi baixada parcialmente ou totalmente e "
                                              "não pode ser excluída! Estorne o recebimento antes.")
                                .arg(doc.isEmpty() ? QString::number(q.Fields(0).AsInteger()) : doc));
        }
        codigos << q.Fields(0).AsInteger();
        const QString uuid = q.Fields(4).AsString();
        // Several titles can share one remittance, which must be cancelled once only: titles with
        // remittances A, A and B leave two entries here and two files.
        if (!uuid.isEmpty() && !remessas.contains(uuid)) {
            remessas << uuid;
            arquivos << q.Fields(5).AsString();
        }
    }
    q.Close();
    TServicoTitulos titulos(sessao_);
    for (const QString& uuid : remessas)
        titulos.CancelaRemessa(uuid);
    for (int codigo : codigos)
        data::ExecStatement(conn, QStringLiteral("DELETE FROM CRECEBER WHERE CODIGO = :C"), {{"C", codigo}});
    // a remittance file goes only once its remittance is void for good
    conn.OnCommit([arquivos] {
        // The list is captured by value because the callback may run when this function's locals
        // are gone, for instance if the commit that counts is that of an outer transaction such as
        // Gera's.
        for (const QString& a : arquivos)
            if (!a.isEmpty() && QFile::exists(a)) QFile::remove(a);
    });
    tr.Commit();
}

std::optional<TPlanoDigitado> TServicoPlanoParcelas::PlanoDigitadoDoTitulo(int titulo) const {
    const QVariantMap t = data::ExecRow(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT FK_PLANO FROM CRECEBER WHERE CODIGO = :C AND FKEMPRESA = :E AND FK_VENDA IS NULL "
            "AND FK_OS IS NULL AND FK_NFE IS NULL"),
        {{"C", titulo}, {"E", sessao_.Empresa}});
    // A title that is missing, of another company or linked to a sale, order or note gives an
    // empty map, whose FK_PLANO reads as 0 just like a null one. All these cases end in the same
    // nullopt.
    const int plano = t.value("FK_PLANO").toInt();
    if (plano <= 0) return std::nullopt;
    // the first title gives what the plan was typed with; the others are its copies
    const QVariantMap p = data::ExecRow(
        sessao_.Banco(),
        QStringLiteral("SELECT FIRST 1 FKCLIENTE, DOC, HISTORICO, TIPO, OBS, DTVENCIMENTO FROM CRECEBER "
                       "WHERE FK_PLANO = :P AND FKEMPRESA = :E ORDER BY DTVENCIMENTO, CODIGO"),
        {{"P", plano}, {"E", sessao_.Empresa}});
    TPlanoDigitado d;
    d.Plano = plano;
    d.Cliente = p.value("FKCLIENTE").toInt();
    d.Doc = p.value("DOC").toString();
    d.Historico = p.value("HISTORICO").toString();
    d.Tipo = p.value("TIPO").toString().trimmed();
    d.Obs = p.value("OBS").toString();
    d.PrimeiroVencimento = p.value("DTVENCIMENTO").toDate();
    // Multiplying in the database brings the sum back as whole centavos: 150.25 becomes 15025.
    // RefazPlanoDigitado does not rely on this figure and sums again.
    d.Valor =
        data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT CAST(COALESCE(SUM(VALOR), 0) * 100 AS BIGINT) FROM CRECEBER "
                                        "WHERE FK_PLANO = :P AND FKEMPRESA = :E"),
                         {{"P", plano}, {"E", sessao_.Empresa}})
            .toLongLong();
    d.Parcelas = data::ExecScalar(
                     sessao_.Banco(),
                     QStringLiteral("SELECT COUNT(*) FROM CRECEBER WHERE FK_PLANO = :P AND FKEMPRESA = :E"),
                     {{"P", plano}, {"E", sessao_.Empresa}})
                     .toInt();
    return d;
}

// Customer, type and texts come from d as it was read earlier, while the amount comes from the
// table. The caller chooses only the count and the first due date.
int TServicoPlanoParcelas::RefazPlanoDigitado(const TPlanoDigitado& d, int parcelas,
                                              const QDate& primeiroVencimento) {
    // as the receivables screen edits its titles
    core::ExigeDireito(sessao_, QStringLiteral("Receber.RefazPlano"));
    if (parcelas <= 0) throw Exception(QStringLiteral("Digite o numero de parcelas "));
    if (!primeiroVencimento.isValid()) throw Exception(ErroData(QString()));
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard tr(conn);
    // the total is read again inside the transaction: the plan is remade for what it holds
    const qint64 total =
        data::ExecScalar(conn,
                         QStringLiteral("SELECT CAST(COALESCE(SUM(VALOR), 0) * 100 AS BIGINT) "
                                        "FROM CRECEBER WHERE FK_PLANO = :P AND FKEMPRESA = :E"),
                         {{"P", d.Plano}, {"E", sessao_.Empresa}})
            .toLongLong();
    // A sum of 0 is what a plan without titles gives, for instance when it was already remade
    // under a new code after d was read.
    if (total <= 0) throw Exception(QStringLiteral("O plano de parcelas não existe mais."));
    // The deletion has to follow the sum, which would otherwise read 0. It shares tr with Grava
    // below, so if Grava throws, the deleted titles are not lost.
    excluiTitulos(QStringLiteral("CR.FK_PLANO = :P AND CR.FKEMPRESA = :E"),
                  {{"P", d.Plano}, {"E", sessao_.Empresa}});
    TTitulo t;
    t.Pessoa = d.Cliente;
    t.Tipo = d.Tipo;
    t.Doc = d.Doc;
    t.Historico = d.Historico;
    t.Obs = d.Obs;
    t.Valor = total;
    t.Vencimento = primeiroVencimento;
    // Grava is given the full total together with the count, not the value of one instalment.
    const int primeiro = TServicoLancamentos(sessao_).Grava(TLado::Receber, t, parcelas);
    tr.Commit();
    return primeiro;
}

void TServicoPlanoParcelas::AlteraParcela(int codigo, const QString& doc, const QDate& vencimento,
                                          qint64 valor) {
    if (!vencimento.isValid()) throw Exception(ErroData(QString()));
    // Zero is accepted; only a negative value is refused.
    if (valor < 0) throw Exception(QString::fromUtf8("Valor inválido!"));
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard tr(conn);
    const QVariant recebido = data::ExecScalar(
        conn, QStringLiteral("SELECT COALESCE(VRECEBIDO, 0) FROM CRECEBER WHERE CODIGO = :C"),
        {{"C", codigo}});
    // COALESCE turns a null VRECEBIDO into 0, so a null here means that no title has this code.
    // Without it, a title whose VRECEBIDO is null would be reported as not found.
    if (recebido.isNull()) throw Exception(QString::fromUtf8("Parcela não encontrada!"));
    if (recebido.toDouble() > 0)
        throw Exception(
            QString::fromUtf8("Não é permitido alterar contas baixadas Parcialmente ou Totalmente!"));
    // the balance follows the value on every save of the plan
    data::ExecStatement(conn,
                        QStringLiteral("UPDATE CRECEBER SET DOC = :D, DTVENCIMENTO = :V, VALOR = :VAL, "
                                       "VL_RESTANTE = :VAL2 WHERE CODIGO = :C"),
                        {{"D", doc.trimmed()},
                         {"V", vencimento},
                         {"VAL", br::Reais(valor)},
                         {"VAL2", br::Reais(valor)},
                         {"C", codigo}});
    tr.Commit();
}

// Throws when the plan is refused and simply returns when it may be made. Gera calls it before the
// old plan is deleted, so the old instalments are still in the table and have to be left out of
// the billed sum by their kind.
void TServicoPlanoParcelas::confereVendaFechada(const TPedidoPlano& p) const {
    data::TConnection& conn = sessao_.Banco();
    const QVariantMap v = data::ExecRow(
        conn,
        QStringLiteral("SELECT SITUACAO, COALESCE(TOTAL, 0) AS TOTAL FROM VENDAS_MASTER WHERE CODIGO = :V"),
        {{"V", p.Venda}});
    // the closing of an open sale makes its own plans, with the till's rules
    if (v.isEmpty() || v.value("SITUACAO").toString().trimmed() == QLatin1String("X")) return;
    // Reached only for a sale that exists and whose SITUACAO is not "X". The right is demanded
    // before any of the sums is read.
    core::ExigeDireito(sessao_, QStringLiteral("Venda.GeraReceber"));
    const qint64 total = br::Centavos(v.value("TOTAL").toDouble());
    // money in hand: what no receivable stands for (credit store, boleto and account card are
    // promises, and a form that makes receivables is billed by them)
    const qint64 pago = br::Centavos(
        data::ExecScalar(
            conn,
            QStringLiteral("SELECT COALESCE(SUM(vf.VALOR - COALESCE(vf.TROCO, 0)), 0) FROM VENDAS_FPG vf "
                           "LEFT JOIN FORMA_PAGAMENTO fp ON fp.CODIGO = vf.ID_FORMA WHERE "
                           "vf.VENDAS_MASTER = :V AND vf.VALOR > 0 AND COALESCE(vf.TIPO, '') NOT IN "
                           "('F', 'B', 'N') AND COALESCE(fp.GERACR, '') <> 'R'"),
            {{"V", p.Venda}})
            .toDouble());
    // the plan being made replaces its own kind; the others stand
    const qint64 faturado = br::Centavos(
        data::ExecScalar(
            conn,
            QStringLiteral("SELECT COALESCE(SUM(VALOR), 0) FROM CRECEBER WHERE FK_VENDA = :V AND "
                           "COALESCE(CARTAO, '') <> :O"),
            {{"V", p.Venda}, {"O", p.Opcao}})
            .toDouble());
    const auto reais = [](qint64 c) { return br::FormataReais(double(c) / 100.0); };
    // pago is net of change: 120,00 tendered with 20,00 given back counts as 100,00. The test on
    // total keeps a sale of zero from being reported as paid; it goes on to the balance check
    // instead.
    if (total > 0 && pago >= total)
        throw Exception(QStringLiteral("Venda já paga (R$ %1 de R$ %2): não pode gerar contas a receber.")
                            .arg(reais(pago), reais(total)));
    // A sale of 100,00 with 30,00 paid and 20,00 billed under another kind leaves 50,00. Titles of
    // the sale with no CARTAO count as billed too, because the query compares them as an empty
    // kind.
    const qint64 resta = total - pago - faturado;
    if (resta <= 0)
        throw Exception(
            QStringLiteral(
                "Venda já faturada (R$ %1 em contas a receber de R$ %2): não pode gerar contas a receber.")
                .arg(reais(faturado), reais(total)));
    // A plan equal to what is left passes; with 50,00 left, 50,01 is refused.
    if (p.Valor > resta)
        throw Exception(QStringLiteral("O plano (R$ %1) passa do que falta receber da venda (R$ %2).")
                            .arg(reais(p.Valor), reais(resta)));
}

void TServicoPlanoParcelas::Gera(const TPedidoPlano& p) {
    if (const auto r = Recusa(p.Parcelas, p.Intervalo)) throw Exception(*r);
    confereVendaFechada(p);
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard tr(conn);
    // Removing the old plan first means that running Gera again for the same sale and kind
    // replaces the titles instead of doubling them. If a settled instalment makes this throw, no
    // new title has been written yet.
    Exclui(p.Venda, p.Opcao);
    const QVector<qint64> valores = DivideParcelas(p.Valor, p.Parcelas);
    // i counts from 1 because it also forms the document suffix and the number of intervals; only
    // the index into valores is shifted. Sale 812 with 100,00 in three at interval 30 gives 812/1
    // of 33,34, then 812/2 and 812/3 of 33,33, due 30, 60 and 90 days after Base.
    for (int i = 1; i <= p.Parcelas; ++i) {
        // each instalment its own key: a key counted up may be one another terminal just drew
        const int codigo = ProximoCodigo(conn, QStringLiteral("CRECEBER"));
        data::TQuery q(&conn);
        q.SetSQL(QStringLiteral(
            "INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, FK_VENDA, FKEMPRESA, FPG_VENDA, ID_VENDEDOR, "
            "DOC, "
            "VALOR, VL_RESTANTE, DTVENCIMENTO, HISTORICO, DESCONTO, JUROS, VRECEBIDO, SITUACAO, REMESSA, "
            "REMESSA_REENVIAR, CARTAO, TIPO, FLAG) VALUES (:C, :HOJE, :CLI, :V, :E, :F, :VEND, :DOC, "
            ":VAL, "
            ":VAL2, :VENC, :H, 0, 0, 0, 'A', 'N', 'S', :O, :T, 'N')"));
        q.ParamByName("C").SetAsInteger(codigo);
        q.ParamByName("HOJE").SetAsDate(sessao_.Hoje()); // the shop's day, not the server's
        // Zero stands for "not given" in customer, form and seller, and an empty QVariant is
        // passed in its place so that the row does not point at a code 0.
        q.ParamByName("CLI").Value = p.Cliente ? QVariant(p.Cliente) : QVariant();
        q.ParamByName("V").SetAsInteger(p.Venda);
        q.ParamByName("E").SetAsInteger(sessao_.Empresa);
        q.ParamByName("F").Value = p.Forma ? QVariant(p.Forma) : QVariant();
        q.ParamByName("VEND").Value = p.Vendedor ? QVariant(p.Vendedor) : QVariant();
        q.ParamByName("DOC").SetAsString(QString::number(p.Venda) + "/" + QString::number(i));
        q.ParamByName("VAL").SetAsFloat(br::Reais(valores[i - 1]));
        // Nothing has been received on a new title, so its balance starts equal to its value.
        q.ParamByName("VAL2").SetAsFloat(br::Reais(valores[i - 1]));
        // The first instalment falls one whole interval after Base, not on Base itself. The
        // product is formed in 64 bits, so a large count times a long interval does not overflow
        // an int.
        q.ParamByName("VENC").SetAsDate(p.Base.addDays(qint64(i) * p.Intervalo));
        q.ParamByName("H").SetAsString(QString::fromUtf8("REF.VENDA Nº") + QString::number(p.Venda));
        // CARTAO is the key by which Exclui, Total and Quantidade find these rows again, so it
        // must hold the very kind the caller asks for later. TIPO is derived from it.
        q.ParamByName("O").SetAsString(p.Opcao);
        q.ParamByName("T").SetAsString(TipoDaOpcao(p.Opcao));
        q.ExecSQL();
    }
    tr.Commit();
}

std::optional<TPedidoPlano> TServicoPlanoParcelas::PlanoDoTitulo(int titulo) const {
    const QVariantMap t =
        data::ExecRow(sessao_.Banco(),
                      QStringLiteral("SELECT FK_VENDA, CARTAO, FPG_VENDA, FKCLIENTE, ID_VENDEDOR "
                                     "FROM CRECEBER WHERE CODIGO = :C AND FKEMPRESA = :E"),
                      {{"C", titulo}, {"E", sessao_.Empresa}});
    const QString opcao = t.value("CARTAO").toString().trimmed();
    // Both the sale and the kind are needed to identify a plan. A title that was not found gives
    // an empty map and leaves here as well.
    if (t.value("FK_VENDA").toInt() <= 0 || opcao.isEmpty()) return std::nullopt;
    TPedidoPlano p;
    p.Venda = t.value("FK_VENDA").toInt();
    p.Opcao = opcao;
    p.Forma = t.value("FPG_VENDA").toInt();
    p.Cliente = t.value("FKCLIENTE").toInt();
    p.Vendedor = t.value("ID_VENDEDOR").toInt();
    // Value and count describe the whole plan as it is stored now, not the one title asked about:
    // any of three titles of 50,00 gives 150,00 and 3.
    p.Valor = Total(p.Venda, p.Opcao);
    p.Parcelas = Quantidade(p.Venda, p.Opcao);
    // The interval and base date are not worked out from the stored due dates; these are starting
    // values for the new plan.
    p.Intervalo = 30;
    p.Base = sessao_.Hoje();
    return p;
}

// A plan without rows sums to 0, so the result alone does not tell a missing plan from one whose
// values are zero. ConfereTotal asks Quantidade for that.
qint64 TServicoPlanoParcelas::Total(int venda, const QString& opcao) const {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT CAST(COALESCE(SUM(VALOR), 0) * 100 AS BIGINT) FROM CRECEBER "
                              "WHERE FK_VENDA = :V AND CARTAO = :O"),
               {{"V", venda}, {"O", opcao}})
        .toLongLong();
}

int TServicoPlanoParcelas::Quantidade(int venda, const QString& opcao) const {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA = :V AND CARTAO = :O"),
               {{"V", venda}, {"O", opcao}})
        .toInt();
}

std::optional<QString> TServicoPlanoParcelas::ConfereTotal(int venda, const QString& opcao,
                                                           qint64 total) const {
    // A sale with no instalments of this kind passes whatever the total is. An existing plan must
    // match to the centavo: 99,99 against 100,00 is refused.
    if (Quantidade(venda, opcao) == 0 || Total(venda, opcao) == total) return std::nullopt;
    return QString::fromUtf8(
        "Atenção!Não é possivel avançar. Total das parcelas difere do Valor total da venda!");
}

// The left joins keep an instalment in the booklet even when its customer or seller is null or not
// found. The caller binds V and O, the same pair that identifies the plan elsewhere.
QString TServicoPlanoParcelas::SqlCarne() {
    return QStringLiteral(
        "SELECT CR.*, P.RAZAO, V.NOME AS VENDEDOR FROM CRECEBER CR LEFT JOIN PESSOA P ON P.CODIGO "
        "= CR.FKCLIENTE LEFT JOIN VENDEDORES V ON V.CODIGO = CR.ID_VENDEDOR WHERE CR.FK_VENDA = :V "
        "AND CR.CARTAO = :O ORDER BY CR.CODIGO");
}

QVector<TItemLista> TServicoPlanoParcelas::ContasBancarias() const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT CODIGO, DESCRICAO FROM CONTAS WHERE TIPO = 'B' ORDER BY DESCRICAO"));
    q.Open();
    QVector<TItemLista> v;
    for (q.First(); !q.Eof(); q.Next())
        v.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), QString()});
    return v;
}

// Fills one cash movement with the session's day and hour and leaves the writing to GravaCaixa,
// whose result is returned. It touches no receivable. valor is in centavos and goes in as an
// entry.
int TServicoPlanoParcelas::GravaDeposito(int venda, int forma, int conta, qint64 valor) {
    const QVariant plano = data::ExecScalar(
        sessao_.Banco(), QStringLiteral("SELECT ID_PLANO_VENDA FROM EMPRESA WHERE CODIGO = :E"),
        {{"E", sessao_.Empresa}});
    TMovimentoCaixa m;
    m.Emissao = sessao_.Hoje();
    m.Hora = sessao_.Hora();
    m.Doc = QString::number(venda);
    m.Historico = QString::fromUtf8("VENDA Nº") + QString::number(venda) + " DINHEIRO";
    m.Entrada = valor;
    m.TipoMovimento = QStringLiteral("DP");
    // The plan comes from the company's own record; a null there becomes 0.
    m.Plano = plano.toInt();
    m.Conta = conta;
    m.FkVenda = venda;
    m.FormaPagamento = forma;
    return TServicoTitulos(sessao_).GravaCaixa(m);
}

} // namespace qelt::finance
