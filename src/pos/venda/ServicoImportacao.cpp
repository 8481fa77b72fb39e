/*
 * Brings quotes, service orders and pre-sales into an empty sale, and reopens finished or frozen
 * sales. The list methods supply the rows, and the situation listed for a sale is handed back when
 * it is reopened. Each write path runs in one transaction and claims its document or sale with an
 * UPDATE conditional on the situation, so two terminals cannot both take it. Importa then copies
 * header, items, stock and totals; ReabreVenda and RecuperaVenda share abreVenda, which must run
 * inside their transaction. A refusal is thrown as EImportacao before Commit.
 */
#include "pos/venda/ServicoImportacao.h"

#include "core/MarcasImportacao.h"

#include "pos/venda/ComposicaoVenda.h"
#include "pos/venda/EstoqueItensVenda.h"

#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoLancaVenda.h"
#include "pos/venda/RegrasVenda.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

namespace qelt::pos {

namespace {

// Prepares, binds and runs one statement, turning a failure of prepare or exec into EDatabaseError
// with the driver's native code. Map keys come without the colon: "V" is bound to ":V". The
// returned query is forward-only, so rows can be read once, in order; Qt needs that mode set
// before prepare.
QSqlQuery consultaImportacao(data::TConnection& banco, const QString& sql, const QVariantMap& params = {}) {
    banco.Open();
    QSqlQuery q(banco.Database());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw data::EDatabaseError(q.lastError().text(), q.lastError().nativeErrorCode());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(':' + it.key(), it.value());
    if (!q.exec()) throw data::EDatabaseError(q.lastError().text(), q.lastError().nativeErrorCode());
    return q;
}

// Fixed texts that differ by source. Tabela is pasted into the claim's SQL because a table name
// cannot be a bound parameter, so it has to stay a literal from fonteSql. The two messages hold
// accented characters and are read back with fromUtf8.
struct TFonteSql {
    const char* Tabela;
    const char* NaoEncontrado;
    const char* Nome; // in the "sale has items" refusal
};

// PreVenda leaves the switch and takes the final return, so the function has a result on every
// path.
TFonteSql fonteSql(TFonteImportacao f) {
    switch (f) {
    case TFonteImportacao::Orcamento:
        return {"ORCAMENTO", "Orçamento não encontrado!", "ORÇAMENTO."};
    case TFonteImportacao::OS:
        return {"OS_MASTER", "OS não encontrada!", "OS."};
    case TFonteImportacao::PreVenda:
        break;
    }
    return {"PRE_VENDA_MASTER", "Pré-Venda não encontrado!", "PRÉ-VENDA."};
}

// One source item as it reaches the sale.
struct TItemFonte {
    int Produto = 0;
    // Null for service orders and pre-sales, whose item selects return NULL in this column.
    QVariant Grade;
    // Preco is per unit, while Desconto is an amount taken once from the line's total; it is 0 for
    // quotes and service orders.
    double Qtd = 0, Preco = 0, Desconto = 0;
};

// Claims a row still in the situation it was listed in. Another terminal's claim that got
// there first shows as an update conflict: the row is just as gone.
bool reivindicaImportacao(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    try {
        // No row updated means that the row has left the expected situation or does not exist;
        // callers treat both as not found.
        return data::ExecStatement(banco, sql, params) > 0;
    } catch (const data::EDatabaseError& e) {
        if (data::EhConflitoAtualizacao(e)) return false;
        throw;
    }
}

// Brazilian format with two decimals: 1234.5 becomes "1.234,50".
QString quantidadeImportacao(double v) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

} // namespace

TServicoImportacao::TServicoImportacao(core::TSessao sessao, TPoliticaVenda politica)
    : sessao_(std::move(sessao)), politica_(politica) {}

QString TServicoImportacao::MensagemVendaComItens(TFonteImportacao fonte) {
    return QStringLiteral("Atenção! Não é possivel importar ") + QString::fromUtf8(fonteSql(fonte).Nome) +
           QStringLiteral("\r+ Venda atual possui ITENS cadastrados!");
}

QList<TLinhaImportacao> TServicoImportacao::Pedidos(const QDate& inicio, const QDate& fim) const {
    // Both ends of the period are included. Cancelled sales are listed too and refused later by
    // ReabreVenda, whereas 'A' sales belong to VendasCongeladas. A row with a null SITUACAO fails
    // the <> test and is left out. The situation travels with each row because the caller must
    // pass it back to ReabreVenda.
    QSqlQuery q = consultaImportacao(sessao_.Banco(),
                                     "SELECT CODIGO, DATA_EMISSAO, TOTAL, SITUACAO FROM VENDAS_MASTER WHERE "
                                     "DATA_EMISSAO BETWEEN :INI AND :FIM AND TOTAL > 0 AND SITUACAO <> 'A' "
                                     "ORDER BY DATA_EMISSAO DESC, CODIGO DESC",
                                     {{"INI", inicio}, {"FIM", fim}});
    QList<TLinhaImportacao> r;
    while (data::ProximaLinha(q))
        r.append({q.value(0).toInt(), q.value(1).toDate(), q.value(2).toDouble(), {}, q.value(3).toString()});
    return r;
}

// The number is matched as a prefix of the code's text: "12" finds 12, 120 and 1234, and a blank
// number finds every code in the period. The three statements return the same four columns, with
// '' standing in where a source supplies no name, so one loop can read them all.
QList<TLinhaImportacao> TServicoImportacao::Documentos(TFonteImportacao fonte, const QString& numero,
                                                       const QDate& inicio, const QDate& fim) const {
    QString sql;
    switch (fonte) {
    case TFonteImportacao::Orcamento:
        sql = "SELECT CODIGO, DATA, TOTAL, '' FROM ORCAMENTO WHERE CAST(CODIGO AS VARCHAR(20)) LIKE :NUM AND "
              "SITUACAO = 'F' AND DATA BETWEEN :INI AND :FIM ORDER BY CODIGO";
        break;
    case TFonteImportacao::OS:
        sql = "SELECT CODIGO, DATA_EMISSAO, TOTAL_GERAL, '' FROM OS_MASTER WHERE CAST(CODIGO AS VARCHAR(20)) "
              "LIKE :NUM AND SITUACAO = 'F' AND DATA_INICIO BETWEEN :INI AND :FIM ORDER BY CODIGO";
        break;
    case TFonteImportacao::PreVenda:
        sql =
            "SELECT pv.CODIGO, pv.DATA_EMISSAO, pv.TOTAL, v.NOME FROM PRE_VENDA_MASTER pv LEFT JOIN "
            "VENDEDORES v ON v.CODIGO = pv.FK_VENDEDOR WHERE CAST(pv.CODIGO AS VARCHAR(20)) LIKE :NUM AND "
            "pv.DATA_EMISSAO BETWEEN :INI AND :FIM AND pv.SITUACAO = 'F' ORDER BY pv.DATA_EMISSAO, pv.CODIGO";
        break;
    }
    QSqlQuery q = consultaImportacao(sessao_.Banco(), sql,
                                     {{"NUM", numero.trimmed() + "%"}, {"INI", inicio}, {"FIM", fim}});
    QList<TLinhaImportacao> r;
    // The situation is written as a constant because each of the three statements has already
    // filtered on 'F'.
    while (data::ProximaLinha(q))
        r.append(
            {q.value(0).toInt(), q.value(1).toDate(), q.value(2).toDouble(), q.value(3).toString(), "F"});
    return r;
}

// Copies a document into a sale in one transaction, in this order: refuse a sale that has items,
// claim the document, copy its header, insert the items, then settle totals and discount. A throw
// at any step leaves before Commit. The result holds the number of lines inserted and one warning
// for each quote line left out for lack of stock.
TResultadoImportacao TServicoImportacao::Importa(TFonteImportacao fonte, int documento, int venda) {
    data::TConnection& banco = sessao_.Banco();
    const TFonteSql f = fonteSql(fonte);
    TResultadoImportacao resultado;
    data::TTransactionGuard guarda(banco);
    // Tested ahead of the claim, so a sale that already has items is refused without touching the
    // document's situation.
    if (data::ExecScalar(banco, "SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", venda}})
            .toInt() > 0)
        throw EImportacao(MensagemVendaComItens(fonte));
    // The claim: a document another terminal took meanwhile is no longer 'F'.
    if (!reivindicaImportacao(
            banco,
            QStringLiteral("UPDATE %1 SET SITUACAO = 'I' WHERE CODIGO = :C AND SITUACAO = 'F'")
                .arg(QLatin1String(f.Tabela)),
            {{"C", documento}}))
        throw EImportacao(QString::fromUtf8(f.NaoEncontrado));

    QSqlQuery cfg = consultaImportacao(
        banco, "SELECT CLIENTE_PADRAO, VENDEDOR_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
        {{"E", sessao_.Empresa}});
    const bool temCfg = data::ProximaLinha(cfg);
    // Without a parameters row both defaults are 0.
    const int clientePadrao = temCfg ? cfg.value(0).toInt() : 0,
              vendedorPadrao = temCfg ? cfg.value(1).toInt() : 0;
    // A null customer converts to 0, so null and 0 both fall back to the default customer.
    const auto cliente = [&](const QVariant& c) { return c.toInt() == 0 ? clientePadrao : c.toInt(); };

    double descontoOrcamento = 0;
    QString sqlItens;
    switch (fonte) {
    case TFonteImportacao::Orcamento: {
        QSqlQuery o = consultaImportacao(
            banco,
            "SELECT OBS, FKVENDEDOR, FK_CLIENTE, DESCONTO, PERCENTUAL FROM ORCAMENTO WHERE CODIGO = :C",
            {{"C", documento}});
        // The claim has just updated this row in the same transaction, so it is there to be read
        // and the result needs no test.
        data::ProximaLinha(o);
        // A missing seller is found after the claim; throwing here, before Commit, keeps the claim
        // from being committed.
        if (o.value(1).isNull()) throw EImportacao(QStringLiteral("Orçamento sem vendedor!"));
        // Kept until the items are in, because the discount can be spread only over existing
        // lines.
        descontoOrcamento = o.value(3).toDouble();
        data::ExecStatement(
            banco,
            "UPDATE VENDAS_MASTER SET OBSERVACOES = :OBS, FK_VENDEDOR = :VEND, ID_CLIENTE = :CLI, "
            "DESCONTO = :DESC, PERCENTUAL = :PERC WHERE CODIGO = :V",
            {{"OBS", o.value(0)},
             {"VEND", o.value(1).toInt()},
             {"CLI", cliente(o.value(2))},
             {"DESC", o.value(3).toDouble()},
             {"PERC", o.value(4).toDouble()},
             {"V", venda}});
        // All three item selects return product, grid, quantity, price and discount in this order.
        // Sources without one of these fill its place with NULL or 0, which lets a single loop
        // read them.
        sqlItens = "SELECT FK_PRODUTO, FK_GRADE, QTD, PRECO, 0 FROM ORCAMENTO_ITEM WHERE FK_ORCAMENTO = :D "
                   "ORDER BY ITEM, CODIGO";
        break;
    }
    case TFonteImportacao::OS:
        // A service order brings neither seller nor customer of its own here: the sale gets the
        // defaults and keeps the order's code in FK_OS.
        data::ExecStatement(
            banco,
            "UPDATE VENDAS_MASTER SET FK_VENDEDOR = :VEND, ID_CLIENTE = :CLI, FK_OS = :OS "
            "WHERE CODIGO = :V",
            {{"VEND", vendedorPadrao}, {"CLI", clientePadrao}, {"OS", documento}, {"V", venda}});
        sqlItens =
            "SELECT FK_PRODUTO, NULL, QTD, PRECO, 0 FROM OS_DETALHE WHERE FK_OS_MASTER = :D ORDER BY CODIGO";
        break;
    case TFonteImportacao::PreVenda: {
        QSqlQuery p = consultaImportacao(
            banco, "SELECT FK_VENDEDOR, ID_CLIENTE, DESCONTO FROM PRE_VENDA_MASTER WHERE CODIGO = :C",
            {{"C", documento}});
        data::ProximaLinha(p);
        if (p.value(0).isNull()) throw EImportacao(QStringLiteral("Pré-Venda sem vendedor!"));
        const double desconto = p.value(2).toDouble();
        // The statement and its parameter map are chosen by the same test and must stay in step,
        // since :DESC exists in just one of them. Without a discount, the sale's TIPO_DESCONTO and
        // DESCONTO keep the values they had.
        data::ExecStatement(banco,
                            desconto > 0
                                ? QStringLiteral("UPDATE VENDAS_MASTER SET OBSERVACOES = :OBS, FK_VENDEDOR "
                                                 "= :VEND, ID_CLIENTE = :CLI, TIPO_DESCONTO = 'D', "
                                                 "DESCONTO = :DESC WHERE CODIGO = :V")
                                : QStringLiteral("UPDATE VENDAS_MASTER SET OBSERVACOES = :OBS, FK_VENDEDOR "
                                                 "= :VEND, ID_CLIENTE = :CLI WHERE CODIGO = :V"),
                            desconto > 0 ? QVariantMap{{"OBS", "Prevenda: " + QString::number(documento)},
                                                       {"VEND", p.value(0).toInt()},
                                                       {"CLI", cliente(p.value(1))},
                                                       {"DESC", desconto},
                                                       {"V", venda}}
                                         : QVariantMap{{"OBS", "Prevenda: " + QString::number(documento)},
                                                       {"VEND", p.value(0).toInt()},
                                                       {"CLI", cliente(p.value(1))},
                                                       {"V", venda}});
        sqlItens = "SELECT ID_PRODUTO, NULL, QTD, PRECO, COALESCE(VDESCONTO, 0) FROM PRE_VENDA_DETALHE WHERE "
                   "FK_PREVENDA = :D AND SITUACAO = 'F' ORDER BY ITEM, CODIGO";
        break;
    }
    }

    // The lines are read completely into memory, and the block ends the query before the loop
    // below starts its own selects, inserts and stock movements.
    QList<TItemFonte> itens;
    {
        QSqlQuery i = consultaImportacao(banco, sqlItens, {{"D", documento}});
        while (data::ProximaLinha(i))
            itens.append({i.value(0).toInt(), i.value(1), i.value(2).toDouble(), i.value(3).toDouble(),
                          i.value(4).toDouble()});
    }
    const bool bloqueia =
        data::ExecScalar(banco, "SELECT BLOQUEAR_ESTOQUE_NEGATIVO FROM EMPRESA WHERE CODIGO = :E",
                         {{"E", sessao_.Empresa}})
            .toString() == "S";
    // Stock moves here under two conditions: the policy takes it as items enter, and the sale is
    // not flagged 'N'. A null flag reads as an empty text and so counts as allowed. The flag is
    // not queried when the policy already says no.
    const bool baixaEstoque =
        politica_.EstoqueNaEntrada &&
        data::ExecScalar(banco, "SELECT ESTOQUE_BAIXADO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}})
                .toString() != "N";
    registers::TServicoEstoque estoque(sessao_);
    int numero = 0;
    for (const TItemFonte& it : itens) {
        QSqlQuery pr = consultaImportacao(
            banco, "SELECT CODBARRA, UNIDADE, QTD_ATUAL, SERVICO, DESCRICAO FROM PRODUTO WHERE CODIGO = :P",
            {{"P", it.Produto}});
        // A product that no longer exists gets an empty barcode and unit and zero stock. When
        // negative stock is blocked, a pre-sale line for it is therefore skipped.
        const bool achou = data::ProximaLinha(pr);
        const QString codBarra = achou ? pr.value(0).toString() : QString(),
                      unidade = achou ? pr.value(1).toString() : QString();
        const double qtdAtual = achou ? pr.value(2).toDouble() : 0;
        const bool servico = achou && pr.value(3).toString() == "S";
        double qtd = it.Qtd;
        if (fonte == TFonteImportacao::PreVenda) {
            // A pre-sale line is cut to what is in stock, without a warning: with blocking on, 5
            // wanted and 3 in stock bring in 3, and a stock of 0 or less skips the line. With
            // blocking off, the 1 merely gets past the next test and the quantity stays as it was.
            const double disponivel = bloqueia && !servico ? qtdAtual : 1;
            if (disponivel <= 0) continue;
            if (bloqueia && disponivel < qtd) qtd = disponivel;
        } else if (fonte == TFonteImportacao::Orcamento && bloqueia) {
            // A quote line comes in whole or not at all: with 5 wanted and 3 in stock it is left
            // out, and the warning shows 3,00 and 5,00. Service orders match neither branch, so
            // their lines enter in full even with blocking on.
            const double disponivel = servico ? 1 : qtdAtual;
            if (qtd > disponivel) {
                resultado.Avisos << "Produto: " + (achou ? pr.value(4).toString() : QString()) +
                                        "\r\nEstoque Atual: " + quantidadeImportacao(disponivel) +
                                        "\r\nQuantidade no Orçamento: " + quantidadeImportacao(qtd) +
                                        "\r\nNão tem estoque suficiente.";
                continue;
            }
        }
        // Read once, when the first line is accepted; after that numero is at least 1. The
        // increment comes after the skips above, so lines left out make no gap: if the second of
        // three is skipped, the others become 1 and 2.
        if (numero == 0)
            numero = data::ExecScalar(banco,
                                      "SELECT COALESCE(MAX(ITEM), 0) FROM VENDAS_DETALHE WHERE FKVENDA = :V",
                                      {{"V", venda}})
                         .toInt();
        ++numero;
        // The key is drawn from the generator before the insert because the kit rows written
        // afterwards need it as well.
        const int codigo =
            data::ExecScalar(banco, "SELECT GEN_ID(GEN_VENDAS_DETALHE_ID, 1) FROM RDB$DATABASE").toInt();
        // The gross amount of the line, from the quantity after any cut. For 2 units at 10.50 with
        // a discount of 1.00, VALOR_ITEM is 21.00 and TOTAL is 20.00.
        const double valor = ArredondaABNT(qtd * it.Preco);
        // Without a grid the column gets a typed null rather than 0, and the stock call below gets
        // -1.
        const bool comGrade = fonte == TFonteImportacao::Orcamento && !it.Grade.isNull();
        data::ExecStatement(
            banco,
            "INSERT INTO VENDAS_DETALHE (CODIGO, ID_PRODUTO, FKVENDA, ITEM, QTD, FK_GRADE, UNIDADE, PRECO, "
            "VALOR_ITEM, VDESCONTO, DESCONTO_ITEM, COD_BARRA, TOTAL) VALUES (:CODIGO, :PRODUTO, :VENDA, "
            ":ITEM, :QTD, :GRADE, :UNIDADE, :PRECO, :VALOR, :VDESC, :VDESC2, :BARRA, :TOTAL)",
            {{"CODIGO", codigo},
             {"PRODUTO", it.Produto},
             {"VENDA", venda},
             {"ITEM", numero},
             {"QTD", qtd},
             {"GRADE", comGrade ? QVariant(it.Grade.toInt()) : QVariant(QMetaType::fromType<int>())},
             {"UNIDADE", unidade},
             {"PRECO", it.Preco},
             {"VALOR", valor},
             // a pre-sale line's discount is the item's own, as one given on the screen
             {"VDESC", fonte == TFonteImportacao::PreVenda ? QVariant(it.Desconto)
                                                           : QVariant(QMetaType::fromType<double>())},
             {"VDESC2", fonte == TFonteImportacao::PreVenda ? QVariant(it.Desconto)
                                                            : QVariant(QMetaType::fromType<double>())},
             {"BARRA", codBarra.trimmed()},
             {"TOTAL", valor - it.Desconto}});
        // What posting an item on the screen does: a kit's rows, and the classic screen takes its
        // stock.
        GravaComposicaoItemVenda(banco, codigo, it.Produto, qtd);
        if (baixaEstoque) {
            // The three calls take the same qtd that was written on the line, not the document's
            // quantity, so the stock moved agrees with what the sale records.
            estoque.AtualizaEstoque(it.Produto, qtd, 0, "S", "R");
            estoque.AtualizaGrade(it.Produto, comGrade ? it.Grade.toInt() : -1, qtd, "S", 0);
            estoque.AtualizaComposicao(it.Produto, qtd, 0, "S", "R");
        }
        ++resultado.Itens;
    }
    if (resultado.Itens > 0) {
        // Fills in the flag just where it is still null. A sale already at 'S' needs no change,
        // and one at 'N' has baixaEstoque false. The flag is what devolveEstoque later checks
        // before giving stock back.
        if (baixaEstoque)
            data::ExecStatement(banco,
                                "UPDATE VENDAS_MASTER SET ESTOQUE_BAIXADO = 'S' WHERE CODIGO = :V AND "
                                "ESTOQUE_BAIXADO IS NULL",
                                {{"V", venda}});
        // Runs once after the last insert, and ahead of the discount spread below, so the totals
        // are worked out with all the lines in place.
        TServicoVenda(sessao_, politica_).TotaisVenda(venda);
    }
    if (fonte == TFonteImportacao::Orcamento) {
        if (resultado.Itens == 0) {
            // Nothing came in: the quote stays importable; the header copied stays on the sale.
            core::MarcaImportado(sessao_, core::TDocumentoImportado::Orcamento, documento);
        } else if (descontoOrcamento > 0) {
            // The closing's own spread, so the item totals add up to the sale's.
            TServicoFechaVenda(sessao_).RateiaDescontoAcrescimo(venda);
            // Gives each line the header's percentage. The sale's code is bound under two names
            // because the statement uses it in two places.
            data::ExecStatement(banco,
                                "UPDATE VENDAS_DETALHE SET PDESCONTO = (SELECT PERCENTUAL FROM VENDAS_MASTER "
                                "WHERE CODIGO = :V) WHERE FKVENDA = :V2",
                                {{"V", venda}, {"V2", venda}});
        }
    }
    // Reached even when no line came in, so the copied header is stored and the warnings still get
    // to the caller.
    guarda.Commit();
    return resultado;
}

// Moves a sale to situation 'X' under the current user, cash register and batch, reverses its
// financial entries and returns its TELA value. It opens no transaction of its own: the caller
// must hold one, so that the claim and the reversal are committed together. The caller also
// supplies the refusal text.
QString TServicoImportacao::abreVenda(int venda, const QString& situacaoListada, const TOperacaoCaixa& caixa,
                                      const QString& naoEncontrado) {
    data::TConnection& banco = sessao_.Banco();
    // Claimed only in the situation the list showed: a sale finished, restored or reopened
    // elsewhere meanwhile is refused and never reversed twice.
    if (!reivindicaImportacao(
            banco,
            "update vendas_master set SITUACAO='X', FLAG_NFCE='N', TIPO_DESCONTO='D', "
            "FK_USUARIO=:USU, FK_CAIXA=:CAIXA, LOTE=:LT WHERE CODIGO=:CODIGO AND SITUACAO=:SIT",
            {{"USU", sessao_.Usuario},
             {"CAIXA", caixa.Caixa},
             {"LT", caixa.Lote},
             {"CODIGO", venda},
             {"SIT", situacaoListada}}))
        throw EImportacao(naoEncontrado);
    // Must follow the claim: a terminal that lost the sale has already left by exception and
    // reverses nothing.
    TServicoLancaVenda(sessao_).EstornaFinanceiro(venda);
    return data::ExecScalar(banco, "SELECT TELA FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}})
        .toString();
}

// Reopens a sale from the Pedidos list after checking for cancellation and for a fiscal document,
// then returns its stock if the policy calls for it. The checks come first so that a refusal
// carries its own message instead of the general "not found" of a failed claim.
QString TServicoImportacao::ReabreVenda(int venda, const QString& situacaoListada,
                                        const TOperacaoCaixa& caixa) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    const QString situacao =
        data::ExecScalar(banco, "SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}})
            .toString();
    // Both situations are tested: the current one catches a sale cancelled since it was listed,
    // the listed one a row that was already shown as cancelled.
    if (situacao == "C" || situacaoListada == "C")
        throw EImportacao(QStringLiteral("Não é possivel importar Pedido Cancelado"));
    QSqlQuery n = consultaImportacao(banco, "Select SITUACAO from nfce_master\nwhere\nfk_venda=:codigo",
                                     {{"codigo", venda}});
    const QString nfce = data::ProximaLinha(n) ? n.value(0).toString().trimmed() : QString();
    // Reopening goes on when there is no NFC-e row, or when its situation is blank, 'O' or 'G';
    // any other value refuses it.
    if (!nfce.isEmpty() && nfce != "O" && nfce != "G")
        throw EImportacao(QStringLiteral("Já existe NFC-e gerada para esta venda!"));
    const QString tela = abreVenda(venda, situacaoListada, caixa, QStringLiteral("Pedido não encontrado!"));
    // Stock goes back just under the policy that does not take it as items enter. Under the other
    // policy the reopened sale keeps its items and the stock they took.
    if (!politica_.EstoqueNaEntrada) devolveEstoque(venda);
    guarda.Commit();
    return tela;
}

// Tests and clears the flag in one UPDATE, so a second call finds no 'S' and returns without
// moving anything. It relies on the caller's transaction to keep the flag and the stock movement
// together.
void TServicoImportacao::devolveEstoque(int venda) {
    data::TConnection& banco = sessao_.Banco();
    // Only what the sale took comes back; the flag then says it holds none.
    if (data::ExecStatement(banco,
                            "UPDATE VENDAS_MASTER SET ESTOQUE_BAIXADO = 'N' WHERE CODIGO = :V AND "
                            "ESTOQUE_BAIXADO = 'S'",
                            {{"V", venda}}) == 0)
        return;
    MoveEstoqueItensVenda(sessao_, venda, QStringLiteral("E"), false);
}

QList<TLinhaImportacao> TServicoImportacao::VendasCongeladas() const {
    // AND binds tighter than OR here: an 'A' sale needs a total above zero, whereas an 'O' sale is
    // listed whatever its total. The outer parentheses make the company filter apply to both.
    QSqlQuery q = consultaImportacao(sessao_.Banco(),
                                     "select vm.CODIGO, vm.DATA_EMISSAO, vm.TOTAL, v.NOME, vm.SITUACAO from "
                                     "vendas_master vm left join VENDEDORES v on v.CODIGO = vm.FK_VENDEDOR "
                                     "where ((vm.Total>0) and (vm.situacao='A') or (vm.situacao='O')) and "
                                     "vm.FKEMPRESA = :E order by vm.DATA_EMISSAO desc, vm.CODIGO desc",
                                     {{"E", sessao_.Empresa}});
    QList<TLinhaImportacao> r;
    while (data::ProximaLinha(q))
        r.append({q.value(0).toInt(), q.value(1).toDate(), q.value(2).toDouble(), q.value(3).toString(),
                  q.value(4).toString()});
    return r;
}

QList<TItemCongelado> TServicoImportacao::ItensCongelados(int venda) const {
    // Items carry no situation until something marks them otherwise: those count as active.
    QSqlQuery q =
        consultaImportacao(sessao_.Banco(),
                           "SELECT vd.ITEM, vd.ID_PRODUTO, p.DESCRICAO, vd.QTD, vd.PRECO, vd.VALOR_ITEM, "
                           "vd.VDESCONTO, vd.TOTAL FROM VENDAS_DETALHE vd LEFT JOIN PRODUTO p ON "
                           "p.CODIGO = vd.ID_PRODUTO WHERE vd.FKVENDA = :V AND "
                           "COALESCE(vd.SITUACAO, 'A') = 'A' ORDER BY vd.ITEM, vd.CODIGO",
                           {{"V", venda}});
    QList<TItemCongelado> r;
    while (data::ProximaLinha(q))
        r.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toDouble(),
                  q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(),
                  q.value(7).toDouble()});
    return r;
}

// Takes a sale from the VendasCongeladas list back into use through the same claim as ReabreVenda,
// but without its NFC-e test and without returning stock.
QString TServicoImportacao::RecuperaVenda(int venda, const QString& situacaoListada,
                                          const TOperacaoCaixa& caixa) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // Only a frozen sale or a simple quote of the signed-in company comes back here.
    if ((situacaoListada != "A" && situacaoListada != "O") ||
        data::ExecScalar(banco, "SELECT FKEMPRESA FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}})
                .toInt() != sessao_.Empresa)
        throw EImportacao(QStringLiteral("Venda não encontrada!"));
    // The listed situation comes from the caller, and the claim is what proves it: passing "A" for
    // a sale that has since moved on updates no row and is refused with the same message as above.
    const QString tela = abreVenda(venda, situacaoListada, caixa, QStringLiteral("Venda não encontrada!"));
    guarda.Commit();
    return tela;
}

} // namespace qelt::pos
