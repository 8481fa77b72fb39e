/*
 * Keeps service orders and their lines, with the stock and totals that depend on them. An order
 * starts as a map from NovaOrdem and is stored by Grava; its lines go through GravaLinha and
 * ExcluiLinha, which change the row, move the stock by the difference and rewrite the totals in
 * one transaction. Orders move between the situations "A", "F", "C" and "I", and grade quantities
 * leave on finishing and return on reopening or cancelling a finished order. The order kind
 * decides which fields and totals apply. The PedeSupervisor methods only answer, so callers must
 * ask first.
 */
#include "orders/OrdemServico.h"

#include "orders/TabelasOS.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QLocale>
#include <QTime>
#include <limits>

namespace qelt::orders {

namespace {

// This helper and the two below read a missing or null column as 0 or an empty text, so a map need
// not hold every column.
double N(const TLinhaOS& l, const char* c) {
    return l.value(QLatin1String(c)).toDouble();
}
int I(const TLinhaOS& l, const char* c) {
    return l.value(QLatin1String(c)).toInt();
}
QString S(const TLinhaOS& l, const char* c) {
    return l.value(QLatin1String(c)).toString();
}

// Marks an order not stored yet: its number is only proposed.
const QString kNova = QStringLiteral("VIRTUAL_NOVA");

const char* const kZeradosOrdem[] = {
    "SUBTOTAL",      "SUBTOTAL_PECAS",   "SUBTOTAL_SERVICOS", "DESC_PERC_PECAS", "DESC_PERC_SERVICOS",
    "VL_DESC_PECAS", "VL_DESC_SERVICOS", "TOTAL_PRODUTOS",    "TOTAL_SERVICOS",  "TOTAL_GERAL"};

} // namespace

TServicoOrdemServico::TServicoOrdemServico(core::TSessao sessao, TTipoOrdem tipo)
    : sessao_(std::move(sessao)), tipo_(tipo) {}

TLinhaOS TServicoOrdemServico::NovaOrdem() const {
    TLinhaOS o;
    // The number is not reserved: another terminal may take it before Grava, which can then store
    // the order under a different one.
    o["CODIGO"] = ProximoCodigo(sessao_.Banco(), QStringLiteral("OS_MASTER"));
    // Grava chooses between insert and update by this mark, not by the number, which is already
    // filled in.
    o[kNova] = true;
    o["DATA_EMISSAO"] = sessao_.Hoje();
    o["SITUACAO"] = QStringLiteral("A");
    for (const char* z : kZeradosOrdem)
        o[QLatin1String(z)] = 0.0;
    o["FK_ATENDENDE"] = 0;
    o["DATA_INICIO"] = sessao_.Hoje();
    o["HORA_INICIO"] = sessao_.Hora();
    o["FK_EMPRESA"] = sessao_.Empresa;
    o["FK_USUARIO"] = sessao_.Usuario;
    return o;
}

// Zero or a negative number answers false without a query.
bool TServicoOrdemServico::Existe(int codigo) const {
    return codigo > 0 && data::ExecScalar(sessao_.Banco(),
                                          QStringLiteral("SELECT COUNT(*) FROM OS_MASTER WHERE "
                                                         "CODIGO = :C"),
                                          {{"C", codigo}})
                                 .toInt() > 0;
}

// Raises instead of returning an empty map, so callers can read the situation or the discounts
// without checking again.
TLinhaOS TServicoOrdemServico::Ordem(int codigo) const {
    const TLinhaOS o = data::ExecRow(
        sessao_.Banco(), QStringLiteral("SELECT * FROM OS_MASTER WHERE CODIGO = :C"), {{"C", codigo}});
    if (o.isEmpty()) throw EOrdemServico(QStringLiteral("OS não encontrada!"));
    return o;
}

int TServicoOrdemServico::Grava(TLinhaOS& ordem) {
    data::TConnection& banco = sessao_.Banco();
    if (tipo_ == TTipoOrdem::Servico && I(ordem, "FK_CLIENTE") > 0) {
        // the name follows the customer; a customer no longer found keeps the stored name
        const QString razao =
            data::ExecScalar(banco, QStringLiteral("SELECT RAZAO FROM PESSOA WHERE CODIGO = :C"),
                             {{"C", I(ordem, "FK_CLIENTE")}})
                .toString();
        if (!razao.isEmpty()) ordem["NOME"] = razao;
    }
    data::TTransactionGuard guarda(banco);
    // A map without the mark counts as a stored order.
    if (ordem.value(kNova).toBool()) {
        // The insert is called with the number to use. It has to be in the map before InsereOS
        // runs, because the row is written from that map, and the number finally used may differ
        // from the proposed one.
        ordem["CODIGO"] = InsereComCodigo(banco, QStringLiteral("OS_MASTER"), I(ordem, "CODIGO"), [&](int c) {
            ordem["CODIGO"] = c;
            InsereOS(banco, QStringLiteral("OS_MASTER"), ordem);
        });
    } else {
        // The check turns an update that would change no row into an error the user sees.
        if (!Existe(I(ordem, "CODIGO"))) throw EOrdemServico(QStringLiteral("OS não encontrada!"));
        AtualizaOS(banco, QStringLiteral("OS_MASTER"), I(ordem, "CODIGO"), ordem);
    }
    guarda.Commit();
    // The mark goes only after the Commit. If saving fails, the map still counts as new and can be
    // saved again; after success, the next Grava updates.
    ordem.remove(kNova);
    return I(ordem, "CODIGO");
}

std::vector<TLinhaOS> TServicoOrdemServico::Linhas(int ordem, const QString& tipo) const {
    QString sql = QStringLiteral(
        "SELECT D.*, P.DESCRICAO AS VIRTUAL_DESCRICAO, T.FANTASIA AS VIRTUAL_TECNICO FROM OS_DETALHE D "
        "LEFT JOIN PRODUTO P ON P.CODIGO = D.FK_PRODUTO LEFT JOIN PESSOA T ON T.CODIGO = D.FK_FUNCIONARIO "
        "WHERE D.FK_OS_MASTER = :O");
    QVariantMap p{{"O", ordem}};
    // An empty kind adds no condition and returns all lines, including those with no TIPO.
    if (!tipo.isEmpty()) {
        sql += QStringLiteral(" AND D.TIPO = :T");
        p.insert(QStringLiteral("T"), tipo);
    }
    const auto linhas = data::ExecRows(sessao_.Banco(), sql + QStringLiteral(" ORDER BY D.CODIGO"), p);
    return {linhas.begin(), linhas.end()};
}

TLinhaOS TServicoOrdemServico::NovaLinha(int ordem, const QString& tipo) const {
    TLinhaOS l;
    // Code 0 is what makes GravaLinha insert the line instead of looking for a stored one.
    l["CODIGO"] = 0;
    l["FK_OS_MASTER"] = ordem;
    l["QTD"] = 1.0;
    l["FK_USUARIO"] = sessao_.Usuario;
    l["FK_FUNCIONARIO"] = 0;
    l["PRECO"] = 0.0;
    l["TOTAL"] = 0.0;
    // A uniform line gets a colour and no TIPO, and the `tipo` passed in is ignored. Such a line
    // counts in the order's full sum but not in the sums by kind.
    if (tipo_ == TTipoOrdem::Uniforme)
        l["COR"] = QStringLiteral("Preto");
    else
        l["TIPO"] = tipo;
    return l;
}

void TServicoOrdemServico::AplicaProduto(TLinhaOS& linha, int produto) const {
    const QVariantMap p = data::ExecRow(
        sessao_.Banco(), QStringLiteral("SELECT DESCRICAO, PR_VENDA, SERVICO FROM PRODUTO WHERE CODIGO = :C"),
        {{"C", produto}});
    if (p.isEmpty()) throw EOrdemServico(QStringLiteral("Produto não encontrado!"));
    linha["FK_PRODUTO"] = produto;
    linha["PRECO"] = p.value("PR_VENDA").toDouble();
    // The text is cut to 200 characters, and it replaces a description already on the line, as the
    // price above does.
    linha["DISCRIMINACAO"] = p.value("DESCRICAO").toString().left(200);
    // A product whose SERVICO is null or anything but "S" is taken as a part, "P". A uniform line
    // keeps TIPO as it was.
    if (tipo_ == TTipoOrdem::Servico)
        linha["TIPO"] =
            p.value("SERVICO").toString() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("P");
    // The quantity has to be on the line already; a missing one would read as 0 and give a total
    // of 0.
    linha["TOTAL"] = br::ArredondaQuatroCasas(N(linha, "QTD") * N(linha, "PRECO"));
}

// Zero passes for both values and the upper limits are included: a quantity of 9999 is accepted
// and 9999.5 is refused.
void TServicoOrdemServico::ValidaQtdPreco(const TLinhaOS& linha) {
    if (N(linha, "QTD") < 0) throw EOrdemServico(QStringLiteral("Quantidade Inválida!"));
    if (N(linha, "QTD") > 9999) throw EOrdemServico(QStringLiteral("Quantidade maior que o permitido!"));
    if (N(linha, "PRECO") < 0) throw EOrdemServico(QStringLiteral("Valor Inválido!"));
    if (N(linha, "PRECO") > 999999) throw EOrdemServico(QStringLiteral("Valor maior que o permitido!"));
}

int TServicoOrdemServico::insereLinha(TLinhaOS& linha) {
    data::TConnection& banco = sessao_.Banco();
    // The 0 means that no number is proposed. The callback writes the key into the caller's map,
    // and GravaLinha returns it from there.
    return InsereComCodigo(banco, QStringLiteral("OS_DETALHE"), 0, [&](int c) {
        linha["CODIGO"] = c;
        InsereOS(banco, QStringLiteral("OS_DETALHE"), linha);
    });
}

int TServicoOrdemServico::GravaLinha(TLinhaOS& linha) {
    // These checks come before the transaction opens, so a refused line has changed neither rows
    // nor stock.
    ValidaQtdPreco(linha);
    if (tipo_ == TTipoOrdem::Servico && S(linha, "DISCRIMINACAO").trimmed().isEmpty())
        throw EOrdemServico(QStringLiteral("Informe a Descrição do Produto"));
    const int ordem = I(linha, "FK_OS_MASTER");
    if (!Existe(ordem)) throw EOrdemServico(QStringLiteral("OS não encontrada!"));
    // The total is worked out again from quantity and price, whatever the caller left in it: 3 at
    // 2.50 gives 7.50.
    linha["TOTAL"] = br::ArredondaQuatroCasas(N(linha, "QTD") * N(linha, "PRECO"));
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // The stored product and quantity must be read before the update overwrites them, because
    // moveEstoque compares them with the new ones. A line whose code is no longer in the table
    // comes back empty and is inserted under a new code.
    const TLinhaOS anterior =
        I(linha, "CODIGO") > 0
            ? TLinhaOS(data::ExecRow(
                  banco, QStringLiteral("SELECT FK_PRODUTO, QTD FROM OS_DETALHE WHERE CODIGO = :C"),
                  {{"C", I(linha, "CODIGO")}}))
            : TLinhaOS();
    if (anterior.isEmpty()) {
        insereLinha(linha);
        moveEstoque(nullptr, &linha);
    } else {
        AtualizaOS(banco, QStringLiteral("OS_DETALHE"), I(linha, "CODIGO"), linha);
        moveEstoque(&anterior, &linha);
    }
    // This has to follow the write, since the totals are summed from the table. Line, stock and
    // totals then share one Commit.
    gravaTotais(ordem);
    guarda.Commit();
    return I(linha, "CODIGO");
}

void TServicoOrdemServico::ExcluiLinha(int codigo) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // Order, product and quantity are read first because the DELETE takes away what the stock and
    // the totals need.
    const TLinhaOS l = data::ExecRow(
        banco, QStringLiteral("SELECT FK_OS_MASTER, FK_PRODUTO, QTD FROM OS_DETALHE WHERE CODIGO = :C"),
        {{"C", codigo}});
    // A line already gone is not an error; nothing has been written, so leaving without a Commit
    // loses nothing.
    if (l.isEmpty()) return;
    data::ExecStatement(banco, QStringLiteral("DELETE FROM OS_DETALHE WHERE CODIGO = :C"), {{"C", codigo}});
    moveEstoque(&l, nullptr);
    gravaTotais(I(l, "FK_OS_MASTER"));
    guarda.Commit();
}

// A line moves only what changed: a new one gives its quantity, a removed one gets it back,
// an edited one the difference, and a change of product returns the old one whole.
void TServicoOrdemServico::moveEstoque(const TLinhaOS* anterior, const TLinhaOS* nova) {
    registers::TServicoEstoque estoque(sessao_);
    const auto move = [&](int produto, double qtd, const char* movimento) {
        // A line without a product, such as one with only a typed description, moves nothing, and
        // neither does a zero quantity. For the others the product and its composition get the
        // same movement.
        if (produto <= 0 || qtd <= 0) return;
        estoque.AtualizaEstoque(produto, qtd, 0, QLatin1String(movimento), QStringLiteral("R"));
        estoque.AtualizaComposicao(produto, qtd, 0, QLatin1String(movimento), QStringLiteral("R"));
    };
    // A missing side counts as product 0 with quantity 0. Inserting 3 of product 7 therefore goes
    // to the last two lines: the first move is skipped for product 0 and the second takes out 3.
    const int pa = anterior ? I(*anterior, "FK_PRODUTO") : 0, pn = nova ? I(*nova, "FK_PRODUTO") : 0;
    const double qa = anterior ? N(*anterior, "QTD") : 0, qn = nova ? N(*nova, "QTD") : 0;
    if (pa == pn) {
        // For the same product only the difference moves: from 5 to 8 takes out 3, from 8 to 5
        // puts back 3, and an equal quantity moves nothing.
        const double diferenca = qn - qa;
        if (diferenca > 0) move(pn, diferenca, "S");
        if (diferenca < 0) move(pn, -diferenca, "E");
        return;
    }
    // The old product comes back before the new one leaves: changing 2 of product 7 into 4 of
    // product 9 returns 2 of product 7 and takes out 4 of product 9.
    move(pa, qa, "E");
    move(pn, qn, "S");
}

double TServicoOrdemServico::QuantidadeDoTexto(const QString& texto, QString* codigo) {
    // The first asterisk separates quantity from code: "3*789" gives 3 and "789", while "789"
    // alone gives 1 and "789".
    const int estrela = texto.indexOf(QLatin1Char('*'));
    double qtd = 1;
    if (estrela >= 0) {
        bool ok = false;
        // The decimal mark is that of the application's default locale. A quantity that cannot be
        // read, is zero or is negative leaves the 1 in place, so "abc*789" adds one unit.
        const double lida = QLocale().toDouble(texto.left(estrela).trimmed(), &ok);
        if (ok && lida > 0) qtd = lida;
    }
    // The code is written even when the quantity could not be read, and a caller that wants only
    // the quantity may pass null.
    if (codigo) *codigo = (estrela >= 0 ? texto.mid(estrela + 1) : texto).trimmed();
    return qtd;
}

// An unknown order gives 0, the same answer as an order with no total.
double TServicoOrdemServico::TotalGeral(int ordem) const {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT COALESCE(TOTAL_GERAL, 0) FROM OS_MASTER WHERE CODIGO = :C"),
               {{"C", ordem}})
        .toDouble();
}

QString TServicoOrdemServico::MensagemCobranca(int ordem, double total) {
    return QString::fromUtf8("OS Nº %1 finalizada: R$ %2 a cobrar.\n"
                             "A cobrança é feita ao importá-la: na venda do PDV em \"IMPORTAR\" › "
                             "\"F4 - Ordem de Serviço\" (com a forma de pagamento: dinheiro, cartão ou "
                             "contas a receber) ou na NF-e em \"F6 | Importar\" › \"F6 - O. S.\".")
        .arg(ordem)
        .arg(br::FormataReais(total));
}

// Tries bar code, own code, reference and start of the name in that order, and the first match
// wins. Returns 0 when nothing matches or the text is blank, and raises when the name fits more
// than one product.
int TServicoOrdemServico::ProdutoDoTexto(const QString& texto) const {
    data::TConnection& banco = sessao_.Banco();
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    const auto um = [&](const QString& sql, const QVariant& v) {
        // No row reads as 0, which the tests below take as "not found" before going on to the next
        // search.
        return data::ExecScalar(banco, sql, {{"V", v}}).toInt();
    };
    // a service has no bar code: its own code or reference finds it as well
    if (const int p = um(QStringLiteral("SELECT FIRST 1 CODIGO FROM PRODUTO WHERE CODBARRA = :V"), t))
        return p;
    bool numero = false;
    // The number is read as 64 bits and compared with the int limit before it is narrowed. A
    // 13-digit bar code that no product has, such as 7890000000000, thus skips this search and
    // goes on to the reference.
    const qint64 n = t.toLongLong(&numero);
    if (numero && n > 0 && n <= std::numeric_limits<int>::max())
        if (const int p = um(QStringLiteral("SELECT CODIGO FROM PRODUTO WHERE CODIGO = :V"), int(n)))
            return p;
    if (const int p = um(QStringLiteral("SELECT FIRST 1 CODIGO FROM PRODUTO WHERE REFERENCIA = :V"), t))
        return p;
    // by name only when one active product starts so: two would be a guess
    const auto nomes = data::ExecRows(
        banco,
        QStringLiteral("SELECT FIRST 2 CODIGO FROM PRODUTO WHERE DESCRICAO STARTING WITH :V AND "
                       "COALESCE(ATIVO, 'S') = 'S' ORDER BY DESCRICAO"),
        {{"V", t.toUpper()}});
    // Reading two rows is enough to tell a single match from several, however many products start
    // with the text.
    if (nomes.size() > 1)
        throw EOrdemServico(
            QString::fromUtf8("Mais de um produto começa com \"%1\": informe o código.").arg(t));
    return nomes.size() == 1 ? nomes.front().value("CODIGO").toInt() : 0;
}

int TServicoOrdemServico::AdicionaPorCodigoBarras(int ordem, const QString& tipo, const QString& texto) {
    QString codigo;
    // The quantity prefix has to come off first, since ProdutoDoTexto would search for the whole
    // text, asterisk included.
    const double qtd = QuantidadeDoTexto(texto, &codigo);
    const int produto = ProdutoDoTexto(codigo);
    if (produto <= 0) throw EOrdemServico(QStringLiteral("Produto não encontrado!"));
    TLinhaOS l = NovaLinha(ordem, tipo);
    // Set before AplicaProduto, which multiplies this quantity by the product's price.
    l["QTD"] = qtd;
    AplicaProduto(l, produto);
    // This must follow AplicaProduto, which sets TIPO from the product on a repair order and would
    // overwrite the value.
    l["TIPO"] = tipo; // the tab's kind
    // GravaLinha checks the limits and that the order exists, so a quantity such as "10000*789" is
    // refused there.
    return GravaLinha(l);
}

// Moves a service line one step: no situation becomes "A", "A" becomes "F", and "F" goes back to
// "A". The text returned tells the user which step was taken.
QString TServicoOrdemServico::AvancaServico(int codigo) {
    data::TConnection& banco = sessao_.Banco();
    const TLinhaOS l = data::ExecRow(
        banco, QStringLiteral("SELECT TIPO, SITUACAO FROM OS_DETALHE WHERE CODIGO = :C"), {{"C", codigo}});
    // A part or an unknown line returns an empty text with nothing written.
    if (l.isEmpty() || S(l, "TIPO") != QLatin1String("S")) return {};
    // Trimming makes a situation stored as blanks count as not started.
    const QString sit = S(l, "SITUACAO").trimmed();
    TLinhaOS muda;
    QString relato;
    if (sit.isEmpty()) {
        muda = {{"SITUACAO", "A"}, {"DATA_INICIO", sessao_.Hoje()}, {"HORA_INICIO", sessao_.Hora()}};
        relato = QStringLiteral("Serviço Iniciado com Sucesso!");
    } else if (sit == QLatin1String("F")) {
        // Restarting changes only the situation: the first start date stays, and the end date
        // stays until the line is finished again and overwrites it.
        muda = {{"SITUACAO", "A"}};
        relato = QStringLiteral("Serviço Reiniciado com Sucesso!");
    } else {
        muda = {{"SITUACAO", "F"}, {"DATA_TERMINO", sessao_.Hoje()}, {"HORA_TERMINO", sessao_.Hora()}};
        relato = QStringLiteral("Serviço Finalizado com Sucesso!");
    }
    data::TTransactionGuard guarda(banco);
    // The map holds just the columns of this step, so the rest of the line is not written back.
    AtualizaOS(banco, QStringLiteral("OS_DETALHE"), codigo, muda);
    guarda.Commit();
    return relato;
}

// Takes the percentages as given and works out the amounts: 10 percent on parts of 200 gives a
// discount of 20, and CalculaTotais then gives 180 for the parts. The map changes but nothing is
// stored.
void TServicoOrdemServico::DescontoPorPercentual(TLinhaOS& o) {
    o["VL_DESC_PECAS"] = br::ArredondaReais(N(o, "SUBTOTAL_PECAS") * N(o, "DESC_PERC_PECAS") / 100);
    o["VL_DESC_SERVICOS"] = br::ArredondaReais(N(o, "SUBTOTAL_SERVICOS") * N(o, "DESC_PERC_SERVICOS") / 100);
    CalculaTotais(o);
}

// The reverse of DescontoPorPercentual: a discount of 20 on parts of 200 gives 10 percent. A
// subtotal of zero gives 0 percent, which avoids a division by zero, and the amounts stay as
// entered.
void TServicoOrdemServico::DescontoPorValor(TLinhaOS& o) {
    o["DESC_PERC_PECAS"] = N(o, "SUBTOTAL_PECAS") > 0
                               ? br::ArredondaReais(N(o, "VL_DESC_PECAS") * 100 / N(o, "SUBTOTAL_PECAS"))
                               : 0.0;
    o["DESC_PERC_SERVICOS"] =
        N(o, "SUBTOTAL_SERVICOS") > 0
            ? br::ArredondaReais(N(o, "VL_DESC_SERVICOS") * 100 / N(o, "SUBTOTAL_SERVICOS"))
            : 0.0;
    CalculaTotais(o);
}

void TServicoOrdemServico::CalculaTotais(TLinhaOS& o) {
    o["TOTAL_SERVICOS"] = br::ArredondaReais(N(o, "SUBTOTAL_SERVICOS") - N(o, "VL_DESC_SERVICOS"));
    o["TOTAL_PRODUTOS"] = br::ArredondaReais(N(o, "SUBTOTAL_PECAS") - N(o, "VL_DESC_PECAS"));
    // Comes last because it adds the two totals just computed: parts of 200 less 20 and services
    // of 100 less 10 give 180 + 90 = 270.
    o["TOTAL_GERAL"] = br::ArredondaReais(N(o, "TOTAL_PRODUTOS") + N(o, "TOTAL_SERVICOS"));
}

void TServicoOrdemServico::RecalculaTotais(int ordem) {
    // Opens a transaction of its own for callers outside; GravaLinha and ExcluiLinha call
    // gravaTotais inside theirs.
    data::TTransactionGuard guarda(sessao_.Banco());
    gravaTotais(ordem);
    guarda.Commit();
}

// The sums of the lines into the order, the discount amounts kept as they are.
void TServicoOrdemServico::gravaTotais(int ordem) {
    data::TConnection& banco = sessao_.Banco();
    // SUM is null when an order has no lines left, and COALESCE turns that into 0. The CASE gives
    // null for the other kind, which SUM skips; a line with neither kind counts only in T.
    const TLinhaOS s = data::ExecRow(
        banco,
        QStringLiteral(
            "SELECT COALESCE(SUM(TOTAL), 0) AS T, COALESCE(SUM(CASE WHEN TIPO = 'P' THEN TOTAL END), 0) "
            "AS P, COALESCE(SUM(CASE WHEN TIPO = 'S' THEN TOTAL END), 0) AS S FROM OS_DETALHE "
            "WHERE FK_OS_MASTER = :O"),
        {{"O", ordem}});
    // The stored order supplies the discount amounts for the sums below, and a missing order
    // raises here.
    TLinhaOS o = Ordem(ordem);
    TLinhaOS muda{{"SUBTOTAL", br::ArredondaReais(N(s, "T"))}};
    if (tipo_ == TTipoOrdem::Uniforme) {
        // A uniform order uses VL_DESC_SERVICOS as its only discount: lines of 500 with a discount
        // of 50 give 450. Its subtotals and totals by kind are left as stored.
        muda["TOTAL_GERAL"] = br::ArredondaReais(N(s, "T") - N(o, "VL_DESC_SERVICOS"));
    } else {
        // The new subtotals replace the stored ones in the map before CalculaTotais reads them:
        // parts that grow from 200 to 300 with a discount of 20 give 280.
        o["SUBTOTAL_PECAS"] = br::ArredondaReais(N(s, "P"));
        o["SUBTOTAL_SERVICOS"] = br::ArredondaReais(N(s, "S"));
        CalculaTotais(o);
        // Only the computed columns are copied, so the other values read with the order are not
        // written back to the row.
        for (const char* c :
             {"SUBTOTAL_PECAS", "SUBTOTAL_SERVICOS", "TOTAL_PRODUTOS", "TOTAL_SERVICOS", "TOTAL_GERAL"})
            muda[QLatin1String(c)] = o.value(QLatin1String(c));
    }
    AtualizaOS(banco, QStringLiteral("OS_MASTER"), ordem, muda);
}

void TServicoOrdemServico::Finaliza(int ordem) {
    data::TConnection& banco = sessao_.Banco();
    // Read before the update, because the situation the order had decides below whether grade
    // quantities move.
    const TLinhaOS o = Ordem(ordem);
    if (S(o, "SITUACAO") == QLatin1String("C"))
        throw EOrdemServico(QStringLiteral("Não é possível alterar OS Cancelada!"));
    // An order without lines cannot be finished; this and the check above raise before the
    // transaction opens.
    if (data::ExecScalar(banco, QStringLiteral("SELECT COUNT(*) FROM OS_DETALHE WHERE FK_OS_MASTER = :O"),
                         {{"O", ordem}})
            .toInt() == 0)
        throw EOrdemServico(QStringLiteral("Informe os Itens da OS!"));
    data::TTransactionGuard guarda(banco);
    // Finishing an order already in "F" passes too and renews its end date and time.
    AtualizaOS(banco, QStringLiteral("OS_MASTER"), ordem,
               {{"DATA_TERMINO", sessao_.Hoje()}, {"HORA_TERMINO", sessao_.Hora()}, {"SITUACAO", "F"}});
    // a finished order's grade quantities left once already
    if (S(o, "SITUACAO") != QLatin1String("F"))
        registers::TServicoEstoque(sessao_).EstoqueGradeOS(ordem, QStringLiteral("S"));
    guarda.Commit();
}

// A cancelled order raises instead of giving an answer, and true means that the caller has to get
// a supervisor before changing the order.
bool TServicoOrdemServico::PedeSupervisorParaAlterar(int ordem) const {
    const QString sit = S(Ordem(ordem), "SITUACAO");
    if (sit == QLatin1String("C"))
        throw EOrdemServico(QStringLiteral("Não é possível alterar OS Cancelada!"));
    return sit == QLatin1String("F") && !sessao_.Supervisor;
}

// Follows the same rule as PedeSupervisorParaAlterar, but the message tells that the order is
// already cancelled.
bool TServicoOrdemServico::PedeSupervisorParaCancelar(int ordem) const {
    const QString sit = S(Ordem(ordem), "SITUACAO");
    if (sit == QLatin1String("C")) throw EOrdemServico(QStringLiteral("OS já está CANCELADO!"));
    return sit == QLatin1String("F") && !sessao_.Supervisor;
}

void TServicoOrdemServico::Reabre(int ordem) {
    const QString sit = S(Ordem(ordem), "SITUACAO");
    if (sit == QLatin1String("C"))
        throw EOrdemServico(QStringLiteral("Não é possível alterar OS Cancelada!"));
    if (sit != QLatin1String("F")) return; // an open order stays as it is
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    AtualizaOS(banco, QStringLiteral("OS_MASTER"), ordem, {{"SITUACAO", "A"}});
    // The "E" gives back the grade quantities that Finaliza took with "S". The return above keeps
    // an order that is not finished from getting them twice.
    registers::TServicoEstoque(sessao_).EstoqueGradeOS(ordem, QStringLiteral("E"));
    guarda.Commit();
}

void TServicoOrdemServico::Cancela(int ordem) {
    // The situation is read before it becomes "C", since the grade step below needs to know
    // whether the order was finished.
    const QString sit = S(Ordem(ordem), "SITUACAO");
    if (sit == QLatin1String("C")) throw EOrdemServico(QStringLiteral("OS já está CANCELADO!"));
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    AtualizaOS(banco, QStringLiteral("OS_MASTER"), ordem, {{"SITUACAO", "C"}});
    registers::TServicoEstoque estoque(sessao_);
    estoque.CancelaOS(ordem);
    // Grade quantities left only when the order was finished, so an open order has none to give
    // back; CancelaOS runs in both cases.
    if (sit == QLatin1String("F")) estoque.EstoqueGradeOS(ordem, QStringLiteral("E"));
    guarda.Commit();
}

void TServicoOrdemServico::MarcaImportada(int ordem) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // Only the situation changes; stock and totals are not touched, and the previous situation is
    // not checked.
    AtualizaOS(banco, QStringLiteral("OS_MASTER"), ordem, {{"SITUACAO", "I"}});
    guarda.Commit();
}

int TServicoOrdemServico::ConfereAtendente(const QString& texto) const {
    const QString t = texto.trimmed();
    // Blank or "0" means no attendant and is accepted; it is also the value NovaOrdem starts with.
    if (t.isEmpty() || t == QLatin1String("0")) return 0;
    bool ok = false;
    const int codigo = t.toInt(&ok);
    // A text that is not a whole number skips the query. It raises the same message as an unknown
    // or inactive attendant.
    if (ok &&
        data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT COUNT(*) FROM VENDEDORES WHERE CODIGO = :C AND ATIVO = 'S'"),
                         {{"C", codigo}})
                .toInt() > 0)
        return codigo;
    throw EOrdemServico(QStringLiteral("Não existe atendente com esse código, por favor escolha outro"));
}

} // namespace qelt::orders
