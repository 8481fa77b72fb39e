/*
 * Takes a sale from its payment lines to its conclusion: it creates and fills the lines, works out
 * paid, remaining and change, keeps discount and surcharge, and checks the customer. The state
 * lives in the rows of VENDAS_MASTER, VENDAS_FPG and VENDAS_DETALHE, which the methods read again
 * by the sale's key. Conclui ties them together: approvals first, then the sharing over the items,
 * the payment, the customer checks, the posting and the credit. Questions to the operator go
 * through the callbacks of TPerguntasFechamento; a refusal comes back as a result or as an
 * EFechamentoVenda.
 */
#include "pos/fechamento/ServicoFechaVenda.h"
#include "core/Direitos.h"
#include "dfe/nfce/MontagemNFCe.h"
#include "pos/fechamento/ServicoLancaVenda.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/VendaAberta.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/DescricaoColunas.h"
#include "platform/data/Query.h"
#include "registers/pessoas/ServicoPessoa.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace qelt::pos {

namespace {

// A payment line's key from its generator: terminals closing sales at the same moment never
// draw the same one.
int novaChavePagamento(data::TConnection& banco) {
    return data::ProximaChave(banco, "GEN_VENDAS_FPG_ID", "VENDAS_FPG");
}

QSqlQuery consultaFecha(data::TConnection& banco, const QString& sql, const QVariantMap& params = {}) {
    return data::ExecQuery(banco, sql, params);
}

double numFecha(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(banco, sql, params).toDouble();
}

// The signed-in user as his row has him, never as a caller says.
bool supervisorFecha(const core::TSessao& sessao) {
    return core::TServicoDireitos(sessao).Supervisor();
}

// The supervisor or a confirmation after a debt message, as every check of the conclusion asks.
bool autorizaFecha(const core::TSessao& sessao, const TPerguntasFechamento& p) {
    // A supervisor only confirms, anyone else needs an authorisation. A callback that is not set
    // counts as a no, so a caller without dialogs cannot approve by omission.
    if (supervisorFecha(sessao)) return p.Confirma && p.Confirma(QStringLiteral("Deseja continuar a venda?"));
    return p.AutorizaSupervisor && p.AutorizaSupervisor();
}

void avisaFecha(const TPerguntasFechamento& p, const QString& m) {
    // Without a callback the message is dropped; the caller's return value still carries the
    // refusal.
    if (p.Aviso) p.Aviso(m);
}

} // namespace

// Finds the percentage that goes with an amount, and keeps the typed one while it still yields
// that amount. On a subtotal of 30.00, a typed 3.333 gives 1.00, so it stays 3.333 instead of
// turning into 3.33. An amount of 5.00 with nothing typed gives 16.67.
double PercentualDoValor(double valor, double digitado, double subtotal) {
    // Guards the division below; without a subtotal the typed percentage is returned as it came.
    if (subtotal <= 0) return digitado;
    if (digitado > 0 && br::ArredondaReais(digitado * subtotal / 100) == br::ArredondaReais(valor))
        return digitado;
    return br::ArredondaReais(valor / subtotal * 100);
}

// Here the percentage leads and the amount follows: 10 on a subtotal of 250.00 gives 25.00. A
// discount above zero clears the surcharge, since the two exclude each other. A sale from a
// service order or quote keeps the discount it came with.
void TDescontoVenda::SaiPercentualDesconto() {
    if (DeOsOuOrcamento) return;
    Desconto = br::ArredondaReais(Percentual * Subtotal / 100);
    if (Percentual > 0) PercentualAcrescimo = Acrescimo = 0;
}

// Here the amount leads and the percentage follows. Without a subtotal the percentage is left
// alone, as there is nothing to derive it from.
void TDescontoVenda::SaiValorDesconto() {
    if (Subtotal > 0) Percentual = PercentualDoValor(Desconto, Percentual, Subtotal);
    if (Desconto > 0) PercentualAcrescimo = Acrescimo = 0;
}

// The surcharge counterpart. The discount is cleared only when it was given in this sale; one that
// came from a service order or quote stays beside the surcharge.
void TDescontoVenda::SaiPercentualAcrescimo() {
    Acrescimo = br::ArredondaReais(PercentualAcrescimo * Subtotal / 100);
    if (PercentualAcrescimo > 0 && !DeOsOuOrcamento) Percentual = Desconto = 0;
}

void TDescontoVenda::SaiValorAcrescimo() {
    if (Subtotal > 0) PercentualAcrescimo = PercentualDoValor(Acrescimo, PercentualAcrescimo, Subtotal);
    if (Acrescimo > 0 && PercentualAcrescimo > 0 && !DeOsOuOrcamento) Percentual = Desconto = 0;
}

// Takes an amount already decided elsewhere and brings the percentage in line with it. Unlike the
// Sai methods it leaves the surcharge untouched.
void TDescontoVenda::DescontoDado(double valor, double percentualDigitado) {
    Desconto = valor;
    Percentual = PercentualDoValor(valor, percentualDigitado, Subtotal);
}

// As DescontoDado, for the surcharge: the discount is not cleared here.
void TDescontoVenda::AcrescimoDado(double valor, double percentualDigitado) {
    Acrescimo = valor;
    PercentualAcrescimo = PercentualDoValor(valor, percentualDigitado, Subtotal);
}

TServicoFechaVenda::TServicoFechaVenda(core::TSessao sessao) : sessao_(std::move(sessao)) {}

// Gives a line its letter by position and leaves out V: 0 is A, 20 is U, 21 is W and 24 is Z. Any
// other position gets an empty string.
QString TServicoFechaVenda::LetraLinha(int posicao) {
    if (posicao < 0 || posicao > 24) return {};
    if (posicao <= 20) return QString(QChar('A' + posicao));
    return QString(QChar('W' + (posicao - 21)));
}

// Adds a payment line for each active form that the sale does not have yet. Running it again
// leaves existing lines and their values alone and fills in only forms that are missing.
void TServicoFechaVenda::GeraLinhasPagamento(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard t(banco);
    TravaVendaAberta(banco, venda);
    // -1 marks the amount as not looked up yet. 0 cannot be the mark, because it is a valid answer
    // and would repeat the queries.
    double credLoja = -1;
    QSqlQuery f = consultaFecha(
        banco,
        "SELECT fp.CODIGO, fp.TIPO FROM FORMA_PAGAMENTO fp WHERE fp.ATIVO='S' AND NOT EXISTS("
        "SELECT 1 FROM VENDAS_FPG v WHERE v.VENDAS_MASTER=:V AND v.ID_FORMA=fp.CODIGO) ORDER BY fp.CODIGO",
        {{"V", venda}});
    while (data::ProximaLinha(f)) {
        const QString tipo = f.value(1).toString();
        double valor = 0;
        if (tipo == "F") {
            if (credLoja < 0) {
                credLoja = 0;
                const QVariant roupa = data::ExecScalar(
                    banco, "SELECT LOJA_ROUPA FROM EMPRESA WHERE CODIGO=:E", {{"E", sessao_.Empresa}});
                // With this setting a line of kind F starts with what the service order charges
                // beyond its products: a total of 180.00 with products of 150.00 starts it at
                // 30.00. A negative difference becomes 0. Every other line starts at zero.
                if (roupa.toString() == "S")
                    credLoja = std::max(
                        0.0, numFecha(banco,
                                      "SELECT os.TOTAL_GERAL - os.TOTAL_PRODUTOS FROM OS_MASTER os "
                                      "JOIN VENDAS_MASTER vm ON vm.FK_OS=os.CODIGO WHERE vm.CODIGO=:V",
                                      {{"V", venda}}));
            }
            valor = credLoja;
        }
        const int codigo = novaChavePagamento(banco);
        data::ExecStatement(banco,
                            " Insert INTO VENDAS_FPG(CODIGO, VENDAS_MASTER, ID_FORMA, VALOR, TROCO, "
                            "FK_USUARIO, SITUACAO, FEZ_TEF, Tipo) VALUES(:CODIGO, :VENDAS_MASTER, :ID_FORMA, "
                            ":VALOR, 0, :FK_USUARIO, NULL, 'N', :TIPO)",
                            {{"CODIGO", codigo},
                             {"VENDAS_MASTER", venda},
                             {"ID_FORMA", f.value(0)},
                             {"VALOR", valor},
                             {"FK_USUARIO", sessao_.Usuario},
                             {"TIPO", tipo}});
    }
    // The new lines are committed together, so a failure halfway leaves none of them behind.
    t.Commit();
}

void TServicoFechaVenda::ZeraPagamentos(int venda) {
    data::TTransactionGuard t(sessao_.Banco());
    // a finished sale's lines are its payment: never emptied from here
    TravaVendaAberta(sessao_.Banco(), venda);
    // Lines already paid by TEF or PIX keep their value, because that money has moved outside this
    // program. COALESCE treats a NULL mark as not paid that way.
    data::ExecStatement(sessao_.Banco(),
                        "update vendas_fpg set valor=0 where vendas_master=:codigo and "
                        "coalesce(FEZ_TEF,'N')='N' and coalesce(FEZ_PIX,'N')='N'",
                        {{"codigo", venda}});
    t.Commit();
}

// Writes the value of one payment line, given by its own key and not by the sale's. The limits are
// tested before the transaction opens, so a refused value changes nothing.
void TServicoFechaVenda::LancaValor(int linha, double valor) {
    if (valor < 0) throw EFechamentoVenda(QStringLiteral("Valor do pagamento não pode ser negativo!"));
    // the smaller of what the column holds and what a fiscal note's totals carry (13 digits)
    const double coluna =
        data::MaiorValorColuna(sessao_.Banco(), QStringLiteral("VENDAS_FPG"), QStringLiteral("VALOR"));
    // A column limit of zero or less is taken as unknown, and kMaiorPagamento then stands alone.
    const double maior = coluna > 0 ? std::min(coluna, kMaiorPagamento) : kMaiorPagamento;
    // The half cent of slack keeps floating-point noise from refusing a value that is exactly at
    // the limit.
    if (valor > maior + 0.005)
        throw EFechamentoVenda(
            QStringLiteral("Valor do pagamento passa do limite (R$ %1)!").arg(br::FormataReais(maior)));
    data::TTransactionGuard t(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "UPDATE VENDAS_FPG SET VALOR=:V WHERE CODIGO=:C",
                        {{"V", br::ArredondaReais(valor)}, {"C", linha}});
    t.Commit();
}

// Returns the question to ask before a large cash value is accepted, or an empty string when there
// is nothing to ask. It writes nothing; saving the value is up to the caller.
QString TServicoFechaVenda::PerguntaValor(int linha, double valor) const {
    data::TConnection& banco = sessao_.Banco();
    QSqlQuery l =
        consultaFecha(banco, "SELECT VENDAS_MASTER, TIPO FROM VENDAS_FPG WHERE CODIGO=:C", {{"C", linha}});
    // Only cash gives change, so a line of another kind, or one that no longer exists, raises no
    // question.
    if (!data::ProximaLinha(l) || l.value(1).toString() != QLatin1String("D")) return {};
    const int venda = l.value(0).toInt();
    const double total =
        numFecha(banco, "SELECT COALESCE(TOTAL,0) FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", venda}});
    // The line itself is left out because its stored value is about to be replaced by the typed
    // one. For a sale of 50.00 with 20.00 on other lines, typing 1000.00 means a change of 970.00,
    // which is then compared with kTrocoAlto.
    const double outras =
        numFecha(banco, "SELECT COALESCE(SUM(VALOR),0) FROM VENDAS_FPG WHERE VENDAS_MASTER=:V AND CODIGO<>:C",
                 {{"V", venda}, {"C", linha}});
    const double troco = br::ArredondaReais(valor + outras - total);
    if (troco <= kTrocoAlto) return {};
    return QStringLiteral(
               "Valor em dinheiro de R$ %1 para uma venda de R$ %2 dá troco de R$ %3.\r\nConfirma o valor?")
        .arg(br::FormataReais(valor), br::FormataReais(total), br::FormataReais(troco));
}

// The letter is compared in upper case on both sides. When two forms share a shortcut, the line
// with the lowest key wins.
int TServicoFechaVenda::LinhaDoAtalho(int venda, const QString& letra) const {
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT FIRST 1 v.CODIGO FROM VENDAS_FPG v JOIN FORMA_PAGAMENTO fp ON "
                            "fp.CODIGO=v.ID_FORMA WHERE v.VENDAS_MASTER=:V AND UPPER(fp.ATALHO)=:L "
                            "ORDER BY v.CODIGO",
                            {{"V", venda}, {"L", letra.toUpper()}})
        .toInt();
}

// Adds up the lines in the database, so values must have been saved before this is called. Cash is
// kept apart from the rest because change comes out of cash alone.
TTotaisPagamento TServicoFechaVenda::Totais(int venda) const {
    TTotaisPagamento r;
    data::TConnection& banco = sessao_.Banco();
    r.Total = numFecha(banco, "SELECT COALESCE(TOTAL,0) FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", venda}});
    // A line without a kind counts among the others: comparing NULL with 'D' is not true in SQL,
    // hence the explicit IS NULL.
    QSqlQuery q = consultaFecha(banco,
                                "SELECT COUNT(*), COALESCE(SUM(CASE WHEN TIPO='D' THEN VALOR END),0), "
                                "COALESCE(SUM(CASE WHEN TIPO<>'D' OR TIPO IS NULL THEN VALOR END),0) "
                                "FROM VENDAS_FPG WHERE VENDAS_MASTER=:V",
                                {{"V", venda}});
    // An aggregate without GROUP BY returns one row even when there are no lines, so the result
    // needs no test.
    data::ProximaLinha(q);
    r.TemLinhas = q.value(0).toInt() > 0;
    r.Dinheiro = q.value(1).toDouble();
    r.Outros = q.value(2).toDouble();
    const double pago = br::ArredondaReais(r.Dinheiro + r.Outros);
    r.Pago = pago;
    // Without lines the whole total is still due. An overpaid sale shows 0 here, and the excess
    // appears as change.
    r.Resta = !r.TemLinhas ? r.Total : std::max(0.0, br::ArredondaReais(r.Total - pago));
    // For a total of 80.00 with 50.00 by card and 50.00 in cash, the cash had to cover 30.00 and
    // the change is 20.00. Without cash there is no change, however much was paid.
    if (r.Dinheiro > 0 && pago > r.Total)
        r.Troco = std::max(0.0, br::ArredondaReais(r.Dinheiro - (r.Total - r.Outros)));
    return r;
}

QList<TLinhaPagamento> TServicoFechaVenda::Linhas(int venda) const {
    QList<TLinhaPagamento> r;
    // The left join keeps a line whose payment form no longer exists. The column order must match
    // the field order of TLinhaPagamento, which is filled by position.
    QSqlQuery q = consultaFecha(sessao_.Banco(),
                                "select fpg.CODIGO, fpg.ID_FORMA, fp.DESCRICAO, fpg.TIPO, fp.ATALHO, "
                                "COALESCE(fpg.VALOR,0) from vendas_fpg  fpg left join FORMA_PAGAMENTO fp on "
                                "fp.CODIGO=fpg.ID_FORMA where fpg.vendas_master=:CODIGO order by fpg.codigo",
                                {{"CODIGO", venda}});
    while (data::ProximaLinha(q))
        r.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                  q.value(4).toString(), q.value(5).toDouble()});
    return r;
}

TCabecalhoFechamento TServicoFechaVenda::Cabecalho(int venda) const {
    TCabecalhoFechamento c;
    // The name written on the sale comes before the registered one. A sale that is not found
    // returns the header with its defaults.
    QSqlQuery q = consultaFecha(sessao_.Banco(),
                                "select COALESCE(vm.NOME, pe.razao), ve.nome, COALESCE(vm.SUBTOTAL,0), "
                                "COALESCE(vm.TOTAL,0), COALESCE(vm.TROCO,0), COALESCE(pe.LIMITE,0) from "
                                "VENDAS_MASTER vm left join pessoa pe on pe.codigo=vm.id_cliente left join "
                                "vendedores ve on ve.codigo=vm.fk_vendedor where vm.codigo=:cod",
                                {{"cod", venda}});
    if (data::ProximaLinha(q)) {
        c.Cliente = q.value(0).toString();
        c.Vendedor = q.value(1).toString();
        c.Subtotal = q.value(2).toDouble();
        c.Total = q.value(3).toDouble();
        c.Troco = q.value(4).toDouble();
        c.Limite = q.value(5).toDouble();
    }
    return c;
}

// Refuses a payment that does not fit the sale, then stores cash and change. Non-cash lines may
// not pass the total, since no change can be given on them: 90.00 by card on a sale of 80.00 is
// refused, while 50.00 by card with 50.00 in cash passes.
void TServicoFechaVenda::ConferePagamento(int venda) {
    const TTotaisPagamento t = Totais(venda);
    const double total = br::ArredondaReais(t.Total);
    if (br::ArredondaReais(t.Outros) > total)
        throw EFechamentoVenda(QStringLiteral("Valor do pagamento está incorreto!"));
    if (t.Pago < total)
        throw EFechamentoVenda(QStringLiteral("Total do pagamento menor que Total da Venda!"));
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "UPDATE VENDAS_MASTER SET DINHEIRO=:D, TROCO=:T WHERE CODIGO=:V",
                        {{"D", t.Dinheiro}, {"T", t.Troco}, {"V", venda}});
    g.Commit();
    // Has to follow the update above, because it reads the change back from the sale's row.
    GravaTrocoDinheiro(venda);
}

// Spreads the sale's change over its cash lines. It can be repeated: the lines' earlier change is
// cleared first and the new one written in the same transaction.
void TServicoFechaVenda::GravaTrocoDinheiro(int venda) {
    data::TConnection& banco = sessao_.Banco();
    // Counted in whole cents, so the repeated subtraction below ends at exactly zero.
    qint64 troco = br::Centavos(
        numFecha(banco, "SELECT COALESCE(TROCO,0) FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", venda}}));
    data::TTransactionGuard g(banco);
    // A line's TOTAL (computed) is the money that stayed: what was handed over less the change.
    // An earlier attempt's change is cleared first, so the sums of the closing never count it.
    data::ExecStatement(banco,
                        "update vendas_fpg set troco=0 where vendas_master=:venda and "
                        "coalesce(troco,0)<>0",
                        {{"venda", venda}});
    if (troco > 0) {
        QSqlQuery q = consultaFecha(banco,
                                    "select vf.codigo, vf.valor from vendas_fpg vf where vf.tipo='D' and "
                                    "vf.valor>0 and vf.vendas_master=:venda order by vf.codigo",
                                    {{"venda", venda}});
        // The lines are read to the end before any of them is updated, so the query is not running
        // over rows that change under it.
        QList<QPair<QVariant, qint64>> linhas;
        while (data::ProximaLinha(q))
            linhas.append({q.value(0), br::Centavos(q.value(1).toDouble())});
        // The change comes out of the cash lines in order; one line holds it unless it is smaller.
        for (int i = 0; i < linhas.size() && troco > 0; ++i) {
            // A change of 30.00 over cash lines of 20.00 and 50.00 puts 20.00 on the first and
            // 10.00 on the second. The last line takes whatever is left, so the parts add up to
            // the change.
            const qint64 parte = i + 1 == linhas.size() ? troco : std::min(troco, linhas[i].second);
            data::ExecStatement(banco, "update vendas_fpg set troco=:troco where codigo=:codigo",
                                {{"troco", double(parte) / 100.0}, {"codigo", linhas[i].first}});
            troco -= parte;
        }
    }
    g.Commit();
}

// Removes the lines nobody used. A line marked as paid by TEF stays even at zero.
// GeraLinhasPagamento would create the removed ones again.
void TServicoFechaVenda::ApagaPagamentosZerados(int venda) {
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(),
                        "delete from vendas_fpg  where vendas_master=:codigo and valor=0 and "
                        "coalesce(fez_tef,'N')='N'",
                        {{"codigo", venda}});
    g.Commit();
}

void TServicoFechaVenda::SomaPagamentosTroca(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    // Counts the lines whose payment form has GERACR at 'T'. With none the sum is 0 and is written
    // as well, which replaces a total left by an earlier attempt.
    const double troca = numFecha(banco,
                                  "select coalesce(sum(valor),0) as TOTAL from vendas_fpg  vfpg left join "
                                  "forma_pagamento fpg on fpg.codigo=vfpg.id_forma where "
                                  "vfpg.vendas_master=:CODIGO and fpg.geracr='T'",
                                  {{"CODIGO", venda}});
    data::ExecStatement(banco, "UPDATE VENDAS_MASTER SET TOTAL_TROCA=:T WHERE CODIGO=:V",
                        {{"T", troca}, {"V", venda}});
    g.Commit();
}

// Shares the sale's discount and surcharge over its items in proportion to their value and
// rewrites each item's total. It starts from DESCONTO_ITEM and writes VDESCONTO, so running it
// again does not add the sale's share twice.
void TServicoFechaVenda::RateiaDescontoAcrescimo(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    QSqlQuery vm = consultaFecha(banco,
                                 "SELECT COALESCE(SUBTOTAL,0), COALESCE(DESCONTO,0), COALESCE(ACRESCIMO,0) "
                                 "FROM VENDAS_MASTER WHERE CODIGO=:V",
                                 {{"V", venda}});
    if (!data::ProximaLinha(vm)) return;
    const double subtotal = vm.value(0).toDouble(), desconto = vm.value(1).toDouble(),
                 acrescimo = vm.value(2).toDouble();
    // Valor and Proprio come from the row, D and A are the computed shares. The list is filled by
    // position, so the first three members must keep this order.
    struct TItem {
        int Codigo;
        double Valor, Proprio, D = 0, A = 0;
    };
    QList<TItem> itens;
    QSqlQuery it = consultaFecha(banco,
                                 "SELECT CODIGO, COALESCE(VALOR_ITEM,0), COALESCE(DESCONTO_ITEM,0) FROM "
                                 "VENDAS_DETALHE WHERE FKVENDA=:V ORDER BY ITEM, CODIGO",
                                 {{"V", venda}});
    double proprios = 0;
    while (data::ProximaLinha(it)) {
        itens.append({it.value(0).toInt(), it.value(1).toDouble(), it.value(2).toDouble()});
        proprios += itens.last().Proprio;
    }
    // The sale's discount holds the items' own discounts: only the rest is the sale's to share,
    // added to each item's own (run again, it starts from them again). A sale discount brought
    // below the items' own takes from them in their proportion, never below nothing.
    const double daVenda = br::ArredondaReais(desconto - proprios);
    // With no subtotal there is nothing to share by: the items keep their value whole.
    const bool semBase = subtotal <= 0;
    double somaD = 0, somaA = 0;
    for (TItem& i : itens) {
        const double parte = semBase ? 0 : i.Valor / subtotal;
        // When the sale's discount is smaller than the items' own, the share follows those own
        // discounts. With 3.00 and 1.00 on the items and 2.00 on the sale, 2.00 must go back: the
        // items keep 1.50 and 0.50.
        const double parteDesconto = daVenda >= 0 ? parte : (proprios > 0 ? i.Proprio / proprios : 0);
        i.D = semBase ? i.Proprio : i.Proprio + br::ArredondaReais(daVenda * parteDesconto);
        i.A = semBase ? 0 : br::ArredondaReais(acrescimo * parte);
        somaD += i.D;
        somaA += i.A;
    }
    if (!semBase && !itens.isEmpty()) {
        // The remainder goes to the item of the largest total, so the items add up to the sale.
        const auto maior = std::max_element(itens.begin(), itens.end(), [](const TItem& x, const TItem& y) {
            // Compares what each item costs after its shares. On a tie max_element returns the
            // first item.
            return x.Valor - x.D + x.A < y.Valor - y.D + y.A;
        });
        // Rounding each share can miss the total by cents. A discount of 10.00 over three items of
        // 10.00 gives 3.33 each, 9.99 in all, and the missing 0.01 goes to the chosen item.
        maior->D += br::ArredondaReais(desconto - somaD);
        maior->A += br::ArredondaReais(acrescimo - somaA);
    }
    for (const TItem& i : itens)
        data::ExecStatement(
            banco,
            "update VENDAS_DETALHE set VDESCONTO=:DESCONTO, ACRESCIMO=:ACRESCIMO, TOTAL=:TOTAL "
            "WHERE CODIGO=:COD",
            {{"DESCONTO", br::ArredondaReais(i.D)},
             {"ACRESCIMO", br::ArredondaReais(i.A)},
             {"TOTAL", br::ArredondaReais(i.Valor - i.D + i.A)},
             {"COD", i.Codigo}});
    // The items change together or not at all, so a failure cannot leave a discount half shared.
    g.Commit();
}

// Loads the discount boxes from the sale's row. It pairs with GravaDesconto: this method takes the
// items' discounts out and that one adds them back, so DescontoItens must travel with the object
// between the two.
TDescontoVenda TServicoFechaVenda::LeDesconto(int venda) const {
    TDescontoVenda d;
    QSqlQuery q = consultaFecha(sessao_.Banco(),
                                "SELECT COALESCE(SUBTOTAL,0), COALESCE(DESCONTO,0), COALESCE(PERCENTUAL,0), "
                                "COALESCE(ACRESCIMO,0), COALESCE(PERCENTUAL_ACRESCIMO,0), COALESCE(FK_OS,0), "
                                "COALESCE(FKORCAMENTO,0), (SELECT COALESCE(SUM(DESCONTO_ITEM),0) FROM "
                                "VENDAS_DETALHE WHERE FKVENDA=:V2) FROM VENDAS_MASTER WHERE CODIGO=:V",
                                {{"V", venda}, {"V2", venda}});
    if (data::ProximaLinha(q)) {
        d.Subtotal = q.value(0).toDouble();
        // the boxes hold the sale's own discount: the items' own are already in the row's
        d.DescontoItens = q.value(7).toDouble();
        // A row discount of 15.00 with 5.00 on the items shows 10.00. If the items' own add up to
        // more than the row holds, the box shows 0.
        d.Desconto = std::max(0.0, br::ArredondaReais(q.value(1).toDouble() - d.DescontoItens));
        // With item discounts the stored percentage no longer describes the box's amount, so it is
        // worked out again. Otherwise the stored one is kept with the decimals it has.
        d.Percentual = d.DescontoItens > 0 && d.Subtotal > 0
                           ? br::ArredondaReais(d.Desconto / d.Subtotal * 100)
                           : q.value(2).toDouble();
        d.Acrescimo = q.value(3).toDouble();
        d.PercentualAcrescimo = q.value(4).toDouble();
        d.DeOsOuOrcamento = q.value(5).toInt() != 0 || q.value(6).toInt() != 0;
    }
    return d;
}

void TServicoFechaVenda::GravaDesconto(int venda, const TDescontoVenda& d) {
    // a negative surcharge is a discount past the discount's cap, a negative discount a surcharge
    // past the surcharge's
    if (d.Acrescimo < 0 || d.PercentualAcrescimo < 0)
        throw EFechamentoVenda(QStringLiteral("Acréscimo negativo não é permitido: informe um desconto."));
    // These tests come before the transaction, so a refused discount leaves the row as it was.
    if (d.Desconto < 0 || d.Percentual < 0)
        throw EFechamentoVenda(QStringLiteral("Desconto negativo não é permitido: informe um acréscimo."));
    data::TTransactionGuard g(sessao_.Banco());
    // The total is rebuilt from the subtotal in the same statement, so it cannot disagree with the
    // discount. A subtotal of 200.00 with 15.00 of discount and 30.00 of exchange gives 155.00.
    // Discount and surcharge replace the earlier ones and do not add to them.
    data::ExecStatement(
        sessao_.Banco(),
        "UPDATE VENDAS_MASTER SET DESCONTO=:D, PERCENTUAL=:P, ACRESCIMO=:A, PERCENTUAL_ACRESCIMO=:PA, "
        "TOTAL=COALESCE(SUBTOTAL,0)-:D+:A-COALESCE(VALOR_TROCA,0) WHERE CODIGO=:V",
        {{"D", br::ArredondaReais(d.Desconto + d.DescontoItens)},
         {"P", d.Percentual},
         {"A", d.Acrescimo},
         {"PA", d.PercentualAcrescimo},
         {"V", venda}});
    g.Commit();
}

TSwitchesDesconto TServicoFechaVenda::Switches() const {
    TSwitchesDesconto s;
    QSqlQuery q =
        consultaFecha(sessao_.Banco(),
                      "SELECT HABILITA_DESCONTO_PDV, HABILITA_ACRESCIMO, PAGAMENTO_DINHEIRO FROM EMPRESA "
                      "WHERE CODIGO=:E",
                      {{"E", sessao_.Empresa}});
    // Only an exact "S" switches an option on; if the company's row is missing, the struct's
    // defaults stand.
    if (data::ProximaLinha(q)) {
        s.Desconto = q.value(0).toString() == "S";
        s.Acrescimo = q.value(1).toString() == "S";
        s.PagamentoDinheiro = q.value(2).toString() == "S";
    }
    return s;
}

namespace {

// Strips spaces and punctuation but not letters, so other characters stay in the text.
// "000.000.000-00" becomes eleven zeros and is returned as empty, which means no document.
QString documentoLimpoFecha(const QString& d) {
    QString s = d;
    s.remove(QRegularExpression(QStringLiteral("[\\s(),\\-./]")));
    return s == QLatin1String("00000000000") ? QString() : s;
}

} // namespace

void TServicoFechaVenda::ClientePadraoNoShow(int venda) {
    data::TTransactionGuard g(sessao_.Banco());
    // Replaces whatever customer the sale has, so it belongs before the operator's choice; run
    // afterwards it would undo DefineCliente.
    data::ExecStatement(sessao_.Banco(), "UPDATE VENDAS_MASTER SET ID_CLIENTE=:C WHERE CODIGO=:V",
                        {{"C", clientePadrao()}, {"V", venda}});
    g.Commit();
}

// Sets customer, document and name in one update, so the three describe the same person. An empty
// document therefore clears the one on the sale. A code of zero or less changes nothing.
void TServicoFechaVenda::DefineCliente(int venda, int codigo, const QString& nome, const QString& documento) {
    if (codigo <= 0) return;
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(
        sessao_.Banco(), "UPDATE VENDAS_MASTER SET ID_CLIENTE=:C, CPF_NOTA=:D, NOME=:N WHERE CODIGO=:V",
        {{"C", codigo}, {"D", documentoLimpoFecha(documento)}, {"N", nome.left(100)}, {"V", venda}});
    g.Commit();
}

// Returns whether there is a figure worth showing, not whether the customer may buy. It is false
// without any receivable, and then valor is not touched, and also when the difference is exactly
// zero. A limit of 500.00 with 620.00 open returns true with -120.00.
bool TServicoFechaVenda::LimiteDisponivel(int cliente, double& valor) const {
    data::TConnection& banco = sessao_.Banco();
    if (data::ExecScalar(banco, "SELECT COUNT(*) FROM CRECEBER WHERE FKCLIENTE =:RAZAO", {{"RAZAO", cliente}})
            .toInt() == 0)
        return false;
    const double aberto = numFecha(banco, "SELECT SUM(VL_RESTANTE) FROM CRECEBER WHERE FKCLIENTE =:RAZAO2",
                                   {{"RAZAO2", cliente}});
    const double limite = numFecha(banco, "SELECT LIMITE FROM PESSOA WHERE CODIGO=:C", {{"C", cliente}});
    valor = br::ArredondaReais(limite - aberto);
    return valor != 0;
}

void TServicoFechaVenda::DefineVendedor(int venda, int vendedor) {
    // No seller chosen leaves the one already on the sale.
    if (vendedor <= 0) return;
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "UPDATE VENDAS_MASTER SET FK_VENDEDOR=:F WHERE CODIGO=:V",
                        {{"F", vendedor}, {"V", venda}});
    g.Commit();
}

void TServicoFechaVenda::GravaObservacoes(int venda, const QString& texto) {
    // An empty text is ignored, so notes already on the sale stay and cannot be cleared through
    // here.
    if (texto.isEmpty()) return;
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "UPDATE VENDAS_MASTER SET OBSERVACOES=:O WHERE CODIGO=:V",
                        {{"O", texto}, {"V", venda}});
    g.Commit();
}

// Changes only the document for the note; customer and name stay, unlike in DefineCliente.
void TServicoFechaVenda::GravaCpfNota(int venda, const QString& documento) {
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "UPDATE VENDAS_MASTER SET CPF_NOTA=:D WHERE CODIGO=:V",
                        {{"D", documentoLimpoFecha(documento)}, {"V", venda}});
    g.Commit();
}

// Returns 0 when the note needs no further identification of the buyer, otherwise the limit that
// the sale has reached, which the caller can show.
double TServicoFechaVenda::ConsumidorExigidoNFCe(int venda) const {
    const QVariantMap v =
        data::ExecRow(sessao_.Banco(),
                      "SELECT vm.TOTAL, vm.CPF_NOTA, vm.ID_CLIENTE, p.CNPJ, e.UF FROM VENDAS_MASTER vm "
                      "LEFT JOIN PESSOA p ON p.CODIGO = vm.ID_CLIENTE LEFT JOIN EMPRESA e ON e.CODIGO = :E "
                      "WHERE vm.CODIGO = :V",
                      {{"V", venda}, {"E", sessao_.Empresa}});
    const double limite = dfe::LimiteConsumidorNFCe(v.value("UF").toString());
    // Compared in cents, so a total exactly at the limit already demands the buyer's document.
    if (br::Centavos(v.value("TOTAL").toDouble()) < br::Centavos(limite)) return 0;
    // a document of zeros names no one, as the note reads it
    const auto documento = [](const QVariant& t) {
        return br::SomenteDigitos(t.toString()).toLongLong() > 0;
    };
    if (documento(v.value("CPF_NOTA"))) return 0;
    // The customer's registered document is accepted in place of the one on the sale, except for
    // the default customer, whose document does not identify the real buyer.
    if (v.value("ID_CLIENTE").toInt() != clientePadrao() && documento(v.value("CNPJ"))) return 0;
    return limite;
}

// Returns the customer's credit, which is above zero whenever the method returns, because no
// credit ends in an exception. razao is filled in before that, so the caller has the name in both
// cases.
double TServicoFechaVenda::CreditoDisponivel(int venda, QString& razao, bool novo) const {
    QSqlQuery q =
        consultaFecha(sessao_.Banco(),
                      novo ? QStringLiteral("select p.codigo, p.razao, p.credito from pessoa p where "
                                            "p.codigo = :codigo")
                           : QStringLiteral("select p.codigo, p.razao, p.credito from pessoa p where "
                                            "p.codigo=:codigo "),
                      {{"codigo", cliente(venda)}});
    const double credito = data::ProximaLinha(q) ? q.value(2).toDouble() : 0;
    // isValid tells whether the query stands on a row; without one the name is left empty instead
    // of being read from nowhere.
    razao = q.isValid() ? q.value(1).toString() : QString();
    if (credito <= 0)
        throw EFechamentoVenda(
            novo ? QStringLiteral("Cliente não possui crédito!\r\nEscolha outra forma de pagamento!")
                 : QStringLiteral("Cliente não possui credito!\r\nescolha outra forma de pagamento!"));
    return credito;
}

// Puts customer credit on a payment line. The value must fit both the credit and what is still
// due: with 80.00 of credit and 50.00 due, 50.00 is the most. The balance itself is lowered later,
// in Conclui. With novo a zero is refused, otherwise it passes and writes nothing.
void TServicoFechaVenda::UsaCredito(int linha, double valor, double resta, double credito, bool novo) {
    if (novo) {
        if (valor <= 0 || valor > credito || valor > resta)
            throw EFechamentoVenda(QStringLiteral("Valor inválido, digite um valor válido!"));
    } else if (resta < valor || credito < valor || valor < 0) {
        throw EFechamentoVenda(QStringLiteral("Valor invalido digite um valor valido!"));
    }
    if (valor > 0) LancaValor(linha, valor);
}

// Read from the row at each call on purpose: the SelecionaCliente callback may change the customer
// in the middle of the checks.
int TServicoFechaVenda::cliente(int venda) const {
    return data::ExecScalar(sessao_.Banco(), "SELECT ID_CLIENTE FROM VENDAS_MASTER WHERE CODIGO=:V",
                            {{"V", venda}})
        .toInt();
}

int TServicoFechaVenda::clientePadrao() const {
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT FIRST 1 CLIENTE_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA=:E",
                            {{"E", sessao_.Empresa}})
        .toInt();
}

double TServicoFechaVenda::somaLinhas(int venda, const QString& tipos) const {
    // tipos is one of this file's literal lists, never outside input.
    return numFecha(sessao_.Banco(),
                    " select SUM(fpg.valor) from vendas_fpg  fpg  where fpg.vendas_master=:CODIGO and "
                    " fpg.tipo in (" +
                        tipos + ") and valor>0",
                    {{"CODIGO", venda}});
}

void TServicoFechaVenda::VerificaCredito(int venda) {
    const QVariant c =
        data::ExecScalar(sessao_.Banco(), "select p.credito from pessoa p where p.codigo=:codigo",
                         {{"codigo", cliente(venda)}});
    // Stops only a balance of exactly zero; any other is compared with the lines in
    // VerificaSaldoCredito, which Conclui calls next.
    if (c.toDouble() == 0)
        throw EFechamentoVenda(
            QStringLiteral("Cliente não possui credito!\r\nescolha outra forma de pagamento!"));
}

// Returns whether the sale has a credit line above zero. Conclui ignores that answer and relies on
// the exception, which is how a lack of credit is reported.
bool TServicoFechaVenda::VerificaSaldoCredito(int venda) {
    data::TConnection& banco = sessao_.Banco();
    const double credito = numFecha(banco, "select p.credito from pessoa p where p.codigo=:codigo",
                                    {{"codigo", cliente(venda)}});
    QSqlQuery q = consultaFecha(
        banco, "select valor from vendas_fpg where tipo = 'T' and valor > 0 and vendas_master =:cod",
        {{"cod", venda}});
    bool tem = false;
    while (data::ProximaLinha(q)) {
        tem = true;
        if (credito < q.value(0).toDouble())
            throw EFechamentoVenda(
                QStringLiteral("Cliente não possui credito suficiente!\r\nescolha outra forma "
                               "de pagamento para completar o valor!"));
    }
    return tem;
}

// Tests the document on the sale by its digits. None at all, or eleven zeros, counts as not
// informed and passes.
void TServicoFechaVenda::ValidaCPFCNPJ(int venda) const {
    const QString doc = data::ExecScalar(sessao_.Banco(),
                                         "SELECT CPF_NOTA FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", venda}})
                            .toString()
                            .remove(QRegularExpression(QStringLiteral("\\D")))
                            .trimmed();
    if (doc.isEmpty() || doc == QLatin1String("00000000000")) return;
    // The length decides the rule applied below: 11 digits are a CPF, 14 a CNPJ, and anything else
    // is refused before that.
    if (doc.size() != 11 && doc.size() != 14)
        throw EFechamentoVenda(QStringLiteral("Tamanho do CPF/CNPJ Inválido!"));
    // Checked whatever the company's kind: a wrong document must never reach the note.
    const QString erro = doc.size() == 11 ? br::ValidarDocCPF(doc) : br::ValidarDocCNPJ(doc);
    // The validators answer with the error text, and an empty text means the document is valid.
    if (!erro.isEmpty()) throw EFechamentoVenda(erro);
}

bool TServicoFechaVenda::VerificaParcelasAtraso(int venda, const TPerguntasFechamento& p) {
    // A sale without lines of these kinds has nothing to check against old debts.
    if (somaLinhas(venda, "'Q','F','T'") <= 0) return true;
    bool resultado = true;
    if (cliente(venda) == clientePadrao()) {
        if (p.SelecionaCliente) p.SelecionaCliente();
        resultado = false;
    }
    // The customer is read again here, because the selection above may have put another one on the
    // sale. An instalment that falls due today is not late yet.
    const double atraso =
        numFecha(sessao_.Banco(),
                 " select coalesce(sum(VL_RESTANTE),0) from CRECEBER  where FKCLIENTE=:id and "
                 "dtvencimento<:hoje and situacao <> 'T'",
                 {{"id", cliente(venda)}, {"hoje", sessao_.Hoje()}});
    if (atraso > 0) {
        avisaFecha(p, QStringLiteral("ATENÇÃO! Existem parcelas em atraso!"));
        // A signed-in supervisor goes on after the notice alone; this check does not ask for the
        // confirmation that autorizaFecha does.
        if (supervisorFecha(sessao_)) return true;
        return p.AutorizaSupervisor && p.AutorizaSupervisor();
    }
    return resultado;
}

// Checks the customer's account when part of the sale goes on it with lines of kind N. It blocks
// when the customer owes and has paid nothing in within the company's term.
bool TServicoFechaVenda::VerificaPrazoConta(int venda, const TPerguntasFechamento& p) {
    const double conta = somaLinhas(venda, "'N'");
    if (conta <= 0) return true;
    if (cliente(venda) == clientePadrao()) {
        if (p.SelecionaCliente) p.SelecionaCliente();
        // Refuses even if a customer was just chosen, so the conclusion has to be started again
        // with that customer.
        return false;
    }
    data::TConnection& banco = sessao_.Banco();
    const QVariant prazoV =
        data::ExecScalar(banco, "SELECT PRAZO_MAXIMO FROM EMPRESA WHERE CODIGO=:E", {{"E", sessao_.Empresa}});
    // NULL and zero mean different things: without a configured term the sale is refused until it
    // is set, while zero or less switches the check off.
    if (prazoV.isNull()) {
        avisaFecha(
            p, QStringLiteral(
                   "Atenção! Vá em cadastro de empresa, configurações e informe o Prazo Máximo da Nota!"));
        return false;
    }
    const int prazo = prazoV.toInt();
    if (prazo <= 0) return true;
    const int id = cliente(venda);
    const double saldo =
        numFecha(banco, " select sum(entrada - saida) from pessoa_conta  where fkpessoa=:id", {{"id", id}});
    // The account's balance is entries minus withdrawals, so -350.00 is a debt of 350.00 and a
    // positive balance is no debt.
    const double debito = saldo < 0 ? -saldo : 0;
    if (debito <= 0) return true;
    // Any entry inside the term is enough, whatever its amount. With a term of 30 the entry must
    // be dated after today minus 30 days; one made exactly on that day does not count.
    const double entradas = numFecha(
        banco,
        " select sum(entrada)from pessoa_conta  where entrada>0 and fkpessoa=:id and data_emissao>:data",
        {{"id", id}, {"data", sessao_.Hoje().addDays(-prazo)}});
    if (entradas != 0) return true;
    avisaFecha(p, "ATENÇÃO! EXISTEM DÉBITOS A MAIS DE " + QString::number(prazo) +
                      " DIAS\rEM NOME DESTE CLIENTE.\r"
                      "TOTAL DO DÉBITO ....:" +
                      br::FormataReais(debito));
    return autorizaFecha(sessao_, p);
}

// Compares the customer's limit with what the customer owes plus the part of this sale left to pay
// later. The default customer is exempt.
bool TServicoFechaVenda::VerificaLimiteCliente(int venda, const TPerguntasFechamento& p) {
    const int id = cliente(venda);
    if (id == clientePadrao()) return true;
    data::TConnection& banco = sessao_.Banco();
    const double limite = numFecha(banco, " select limite from pessoa  where codigo=:id", {{"id", id}});
    if (limite < somaLinhas(venda, "'X','C','E','D'")) return true;
    if (data::ExecScalar(banco, "SELECT CHECA_LIMITE FROM EMPRESA WHERE CODIGO=:E", {{"E", sessao_.Empresa}})
            .toString() != "S")
        return true;
    // These are the kinds that add to the customer's debt in this sale.
    const double prazo = somaLinhas(venda, "'Q','F','N'");
    // Open receivables plus what the account card owes (a negative card balance is debt).
    const double receber =
        numFecha(banco,
                 "select coalesce(sum(cr.VL_RESTANTE),0) from CRECEBER cr where cr.FKCLIENTE=:id "
                 "and coalesce(cr.situacao,'') <> 'T'",
                 {{"id", id}});
    const double cartao = numFecha(
        banco, "select coalesce(sum(pc.entrada-pc.saida),0) from pessoa_conta pc where pc.fkpessoa=:id",
        {{"id", id}});
    // With 600.00 open, an account of -150.00 and 300.00 on credit now, the sum is 1050.00 and a
    // limit of 1000.00 brings up the notice. A positive account balance does not reduce the debts.
    const double debitos = std::max(0.0, receber) + (cartao < 0 ? -cartao : 0);
    // Reaching the limit exactly is still allowed.
    if (limite >= br::ArredondaReais(prazo + debitos)) return true;
    avisaFecha(p, "ATENÇÃO! VENDA À PRAZO ACIMA DO LIMITE PERMITIDO P/ O CLIENTE\rLIMITE DO CLIENTE....:" +
                      br::FormataReais(limite) + "\rTOTAL DE DÉBITOS ....:" + br::FormataReais(debitos) +
                      "\rTOTAL DA VENDA ......:" + br::FormataReais(prazo) +
                      "\rTOTAL................:" + br::FormataReais(prazo + debitos));
    return autorizaFecha(sessao_, p);
}

// Takes the amount off the customer's balance as a negative movement. Each call takes it again, so
// Conclui calls it at one place, after the posting has succeeded.
void TServicoFechaVenda::BaixaCredito(int venda, double valor) {
    if (valor <= 0) return;
    registers::TServicoPessoa(sessao_).MovimentaCredito(cliente(venda), -valor);
}

// Runs the whole conclusion and stops at the first refusal. Some obstacles come back as Recusada
// after a notice, others leave as an EFechamentoVenda, so callers must handle both. What the steps
// before the posting wrote can stay after a later refusal; the next attempt computes it again.
TServicoFechaVenda::TResultadoConclusao TServicoFechaVenda::Conclui(const TConclusao& c,
                                                                    const TPerguntasFechamento& p) {
    data::TConnection& banco = sessao_.Banco();
    const int venda = c.Venda;
    TravaVendaAberta(banco, venda);
    if (c.Lote > 0) {
        data::TTransactionGuard g(banco);
        // The batch is written only where there is none, so a repeated attempt keeps the first
        // number.
        data::ExecStatement(banco,
                            "UPDATE VENDAS_MASTER SET LOTE=:LOTE WHERE CODIGO=:CODIGO AND COALESCE(LOTE,0)=0",
                            {{"LOTE", c.Lote}, {"CODIGO", venda}});
        g.Commit();
    }
    // Read once here and used again after the posting, so the amount taken from the balance is the
    // amount that was checked.
    const double credito = somaLinhas(venda, "'T'");
    if (credito > 0) {
        VerificaCredito(venda);
        VerificaSaldoCredito(venda);
    }
    QSqlQuery vm = consultaFecha(
        banco,
        "SELECT pe.RAZAO, vm.FK_VENDEDOR, COALESCE(vm.DESCONTO,0), "
        "COALESCE(vm.PERCENTUAL_ACRESCIMO,0), COALESCE(vm.SUBTOTAL,0), COALESCE(vm.ACRESCIMO,0) "
        "FROM VENDAS_MASTER vm "
        "LEFT JOIN PESSOA pe ON pe.CODIGO=vm.ID_CLIENTE WHERE vm.CODIGO=:V",
        {{"V", venda}});
    if (!data::ProximaLinha(vm)) throw EFechamentoVenda(QStringLiteral("Venda não encontrada!"));
    // This also catches a sale without a customer, since the left join then brings an empty name.
    if (vm.value(0).toString().trimmed().isEmpty()) {
        avisaFecha(p, QStringLiteral("Selecione um cliente!"));
        return TResultadoConclusao::Recusada;
    }
    if (vm.value(1).isNull()) {
        avisaFecha(p, QStringLiteral("Selecione um vendedor!"));
        return TResultadoConclusao::Recusada;
    }
    QSqlQuery e =
        consultaFecha(banco,
                      "SELECT COALESCE(DESCONTO_MAXIMO,0), COALESCE(ACRESCIMO_MAXIMO,0) FROM EMPRESA "
                      "WHERE CODIGO=:E",
                      {{"E", sessao_.Empresa}});
    // The declarators run in order, so the row has been fetched by the time the second one reads
    // its column. Without a company row both limits are 0.
    const double descMax = data::ProximaLinha(e) ? e.value(0).toDouble() : 0,
                 acresMax = e.value(1).toDouble();
    const double subtotal = vm.value(4).toDouble(), acrescimoValor = vm.value(5).toDouble();
    // the share of a percentage: 0 of nothing, all of a subtotal of nothing
    const auto parte = [subtotal](double valor) {
        if (valor <= 0) return 0.0;
        if (subtotal <= 0) return 100.0;
        // 10.00 over 30.00 gives 333333 after rounding and then 33.3333, so four decimals are
        // kept.
        return std::round(valor / subtotal * 1e6) / 1e4; // percent, to the hundredth
    };
    // A negative percentage from the screen means that none was given, and the stored one is used.
    // The larger of that and the share of the amount counts: 0 on the screen with 20.00 on a
    // subtotal of 100.00 is still judged as 20.
    const double acrescimo =
        std::max(c.PercentualAcrescimoTela >= 0 ? c.PercentualAcrescimoTela : vm.value(3).toDouble(),
                 parte(acrescimoValor));
    const bool supervisor = supervisorFecha(sessao_);
    // A signed-in supervisor goes on without the password dialog.
    const auto aprovado = [&] { return supervisor || (p.AutorizaSupervisor && p.AutorizaSupervisor()); };
    // The login named in the log: the supervisor who approved, else the signed-in one.
    const auto quem = [&] {
        // The approving login is asked for only when the signed-in user is not a supervisor; an
        // empty answer falls back to p.Usuario.
        const QString s = !supervisor && p.LoginSupervisor ? p.LoginSupervisor() : QString();
        return s.isEmpty() ? p.Usuario : s;
    };
    // The share comes from the amounts (the items' discounts and the sale's, over the subtotal):
    // the stored percentage is whatever the last dialog wrote, and may say 0 of a 90 % discount.
    // A surcharge below nothing takes from the total as a discount does, whoever wrote it.
    const double descontoValor = vm.value(2).toDouble() + std::max(0.0, -acrescimoValor);
    // On a subtotal of 200.00, a discount of 20.00 with a surcharge of -10.00 counts as 30.00,
    // which is 15 percent.
    const double parteDesconto = parte(descontoValor);
    if (TServicoComandosVenda::DescontoAcimaDoMaximo(parteDesconto, descMax)) {
        avisaFecha(p, QStringLiteral("ATENÇÃO! Desconto maior que o máximo permitido!"));
        if (!aprovado()) {
            // a refused discount does not stay on the open sale: its own part goes, the items' stay
            // (a quote's or service order's was given where it was made)
            TDescontoVenda d = LeDesconto(venda);
            // a surcharge below nothing was a discount too, and is never the boxes' to keep
            const bool negativo = d.Acrescimo < 0 || d.PercentualAcrescimo < 0;
            // Must be zeroed before GravaDesconto, which refuses a negative surcharge with an
            // exception.
            if (negativo) d.Acrescimo = d.PercentualAcrescimo = 0;
            // Writes only when there is something to remove. For a service order or quote that is
            // the negative surcharge alone; its discount goes back into the row unchanged.
            if ((!d.DeOsOuOrcamento && d.Desconto > 0) || negativo) {
                if (!d.DeOsOuOrcamento) d.Desconto = d.Percentual = 0;
                // This also recalculates the sale's total, so the operator must collect against
                // the new amount on the next attempt.
                GravaDesconto(venda, d);
                avisaFecha(p, QStringLiteral("Desconto não autorizado: o desconto da venda foi removido."));
            }
            return TResultadoConclusao::Recusada;
        }
        if (c.Novo) registraAprovacao(venda, QStringLiteral("DESCONTO"), quem());
    }
    // A limit of zero means that surcharges are not capped. A refused surcharge stays on the sale,
    // unlike a refused discount.
    if (acresMax > 0 && acrescimo > acresMax) {
        avisaFecha(p, QStringLiteral("ATENÇÃO! Acrescimo maior que o máximo permitido!"));
        if (!aprovado()) return TResultadoConclusao::Recusada;
        if (c.Novo) registraAprovacao(venda, QStringLiteral("ACRESCIMO"), quem());
    }
    if (data::ExecScalar(banco, "SELECT COUNT(*) FROM VENDAS_TERMINAIS WHERE NOME=:N",
                         {{"N", sessao_.Terminal}})
            .toInt() == 0) {
        avisaFecha(p, QStringLiteral("Terminal não cadastrado!"));
        return TResultadoConclusao::Recusada;
    }
    // A terminal that is not a cashier ends here with the approvals done: nothing has been shared,
    // paid or posted yet.
    if (!c.TerminalCaixa) return TResultadoConclusao::SoFinalizar;
    // The items get their final totals before the sale is posted. ConferePagamento then throws if
    // the payment does not fit and otherwise stores the change.
    RateiaDescontoAcrescimo(venda);
    ConferePagamento(venda);
    if (!ChecagensCliente(venda, p)) return TResultadoConclusao::Recusada;
    // the posting first undoes what was posted for the sale: never another terminal's finish
    TravaVendaAberta(banco, venda);
    // A posting that does not check out refuses the sale before the customer's credit is touched.
    if (!TServicoLancaVenda(sessao_).LancaEConfere(venda)) return TResultadoConclusao::Recusada;
    // The credit leaves the balance once, here, for what the credit lines took.
    if (credito > 0) BaixaCredito(venda, credito);
    // Adds up the credit used by the sales that this object has concluded.
    creditoBaixado_ += std::max(0.0, credito);
    return TResultadoConclusao::Concluida;
}

// The document comes first and throws when it is wrong. The other checks run in order and stop at
// the first refusal, so the operator is not asked about the limit after failing on late
// instalments.
bool TServicoFechaVenda::ChecagensCliente(int venda, const TPerguntasFechamento& p) {
    ValidaCPFCNPJ(venda);
    return VerificaParcelasAtraso(venda, p) && VerificaPrazoConta(venda, p) &&
           VerificaLimiteCliente(venda, p);
}

} // namespace qelt::pos
