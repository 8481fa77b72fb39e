/*
 * Carries one exchange on a sale from product search to settlement. Added goods enter stock at
 * once and are then noted in the in-memory summary, so the summary must always mirror the stock
 * still to be taken back. Clearing and cancelling reverse that stock and then empty the summary,
 * whereas concluding empties it without a movement because the goods stay. Once concluded,
 * cancelling does nothing.
 */
#include "pos/devolucao/TrocaPDV.h"

#include "core/BuscaPorParte.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/caixa/ServicoCreditoCliente.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QLocale>
#include <cmath>

namespace qelt::pos {

namespace {

bool soDigitosTroca(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar ch : s)
        if (!ch.isDigit()) return false;
    return true;
}

} // namespace

// Only text that fails to convert becomes 1; a typed 0 comes back as 0. Group separators are
// accepted here, so "2,5" is 2.5 and "1.000" is one thousand.
double QuantidadeTroca(const QString& texto) {
    bool ok = false;
    const double q = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto.trimmed(), &ok);
    return ok ? q : 1;
}

// The 0 given for unreadable text is the value AlteraValor refuses, so passing it on there raises
// the error instead of changing the line.
double ValorDigitadoTroca(const QString& texto) {
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = br.toDouble(texto.trimmed(), &ok);
    return ok ? v : 0;
}

TTrocaPDV::TTrocaPDV(core::TSessao sessao, int venda, int troca)
    : sessao_(std::move(sessao)), venda_(venda), troca_(troca) {}

// Blank text returns an empty list without touching the database.
QList<TProdutoTroca> TTrocaPDV::PesquisaProdutos(const QString& texto) const {
    QList<TProdutoTroca> r;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return r;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        "select p.codigo, p.descricao, p.codbarra, p.referencia, p.pr_venda from produto p /*juncao*/ where "
        "/*where*/ "
        "order by p.descricao ");
    if (soDigitosTroca(t)) {
        q.ReplaceMarker("/*where*/", "(p.codbarra =:barras) or (p.codigo =:cod1)");
        q.ParamByName("barras").SetAsString(t.left(18));
        bool ok = false;
        // Parsed as 64 bits because a 13-digit bar code does not fit an int. Above 2147483647 the
        // code parameter is 0, leaving the bar code to find the product.
        const qint64 n = t.toLongLong(&ok);
        q.ParamByName("cod1").SetAsInteger(ok && n <= 2147483647 ? int(n) : 0);
    } else {
        // The helper and the LIKE below get the same 98-character cut, so both look for the same
        // text; with its two "%" the pattern has at most 100 characters.
        const core::TBuscaPorParte parte =
            core::PreparaBuscaPorParte(sessao_.Banco(), QStringLiteral("PRODUTO_TRIGRAMA"), {1}, t.left(98),
                                       core::TComparaBusca::PadraoLike);
        q.ReplaceMarker("/*juncao*/", parte.Juncao(QStringLiteral("p.codigo")));
        q.ReplaceMarker("/*where*/", "(p.descricao like :des)");
        q.ParamByName("des").SetAsString("%" + t.left(98) + "%");
        parte.Vincula(q);
    }
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        TProdutoTroca p;
        p.Codigo = q.FieldByName("CODIGO").AsInteger();
        p.Descricao = q.FieldByName("DESCRICAO").AsString();
        p.CodBarra = q.FieldByName("CODBARRA").AsString();
        p.Referencia = q.FieldByName("REFERENCIA").AsString();
        p.PrVenda = q.FieldByName("PR_VENDA").AsFloat();
        r.append(p);
    }
    return r;
}

// "+" records an entry and anything else an exit. Cancela calls this inside its own transaction,
// so it relies on guards nesting.
void TTrocaPDV::moveEstoque(const QList<TLinhaTroca>& linhas, const char* sinal) {
    registers::TServicoEstoque estoque(sessao_);
    const QString movimento =
        QLatin1String(sinal) == QLatin1String("+") ? QStringLiteral("E") : QStringLiteral("S");
    // One guard spans all the lines: if the third fails, the first two are not kept either.
    data::TTransactionGuard guarda(sessao_.Banco());
    for (const TLinhaTroca& l : linhas)
        estoque.AtualizaEstoque(l.Produto, l.Qtd, 0, movimento, QStringLiteral("R"));
    guarda.Commit();
}

// Stock comes first: if it raises, the line is not added, and a later clearing cannot take out
// goods that never went in.
void TTrocaPDV::Adiciona(const TProdutoTroca& produto, double qtd) {
    TLinhaTroca l;
    l.Produto = produto.Codigo;
    l.Qtd = qtd;
    l.Valor = produto.PrVenda;
    l.Descricao = produto.Descricao;
    moveEstoque({l}, "+");
    resumo_.append(l);
}

// A row outside the summary is ignored without an error. Only the unit value changes; quantity and
// stock stay as they were.
void TTrocaPDV::AlteraValor(int linha, double valor) {
    if (linha < 0 || linha >= resumo_.size()) return;
    if (valor == 0) throw Exception(QStringLiteral("Valor invalido"));
    resumo_[linha].Valor = valor;
}

void TTrocaPDV::Limpar() {
    // If the stock movement raises, the summary is still whole and the clearing can be tried
    // again.
    if (!resumo_.isEmpty()) moveEstoque(resumo_, "-");
    resumo_.clear();
}

// After a conclusion the goods belong in stock and the row holds its value, so nothing may be
// undone.
void TTrocaPDV::Cancela() {
    if (concluida_) return;
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    if (!resumo_.isEmpty()) moveEstoque(resumo_, "-");
    data::ExecStatement(banco, "delete from TROCA_PDV where CODIGO=:id AND FK_VENDA=:venda",
                        {{"id", troca_}, {"venda", venda_}});
    guarda.Commit();
    // Emptied only after the commit, so a failure in the database leaves the lines in memory.
    resumo_.clear();
}

double TTrocaPDV::Total() const {
    double t = 0;
    for (const TLinhaTroca& l : resumo_)
        t += l.Total();
    return br::ArredondaReais(t);
}

// A sale of 100 with 30 already exchanged gives 70. Lines in the current summary do not count
// until concluded, and null amounts count as 0.
double TTrocaPDV::SaldoVenda() const {
    return data::ExecScalar(
               sessao_.Banco(),
               "SELECT COALESCE(TOTAL, 0) - COALESCE(VALOR_TROCA, 0) FROM VENDAS_MASTER WHERE CODIGO=:V",
               {{"V", venda_}})
        .toDouble();
}

double TTrocaPDV::ValorTrocaVenda() const {
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT COALESCE(VALOR_TROCA, 0) FROM VENDAS_MASTER WHERE CODIGO=:V",
                            {{"V", venda_}})
        .toDouble();
}

// The sale accumulates while this opening's row is set: with 30 stored and `valor` 20, the sale
// goes to 50 and the row gets 20.
void TTrocaPDV::Conclui(double valor) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::ExecStatement(
        banco,
        "UPDATE VENDAS_MASTER SET VALOR_TROCA = COALESCE(VALOR_TROCA, 0) + :V, FEZ_TROCA = 'S' "
        "WHERE CODIGO = :VENDA",
        {{"V", valor}, {"VENDA", venda_}});
    data::ExecStatement(banco, "UPDATE TROCA_PDV SET VALOR_APG = :V WHERE CODIGO = :T",
                        {{"V", valor}, {"T", troca_}});
    guarda.Commit();
    // Marked only after the commit. The summary is cleared with no stock exit, since the goods
    // stay with the shop.
    concluida_ = true;
    resumo_.clear();
}

void TTrocaPDV::ConcluiComCredito(double valor, int cliente, double credito) {
    data::TTransactionGuard guarda(sessao_.Banco());
    // The credit goes first, so if it raises, neither the sale nor the summary has been touched.
    TServicoCreditoCliente(sessao_).AdicionaCredito(cliente, credito);
    Conclui(valor);
    guarda.Commit();
}

} // namespace qelt::pos
