/*
 * Runs a return of goods against one finished sale, with the header held in cab_ and the rows kept
 * in DEVOLUCAO_DETALHE and read afresh through Itens(). Nova or Abre sets the header,
 * ImportarVenda lays out the sale's returnable items with quantity 0, AlteraItem enters what comes
 * back, and Finaliza checks, restocks, settles the money and closes. The return's TOTAL and the
 * sale item's QTD_DEVOLVIDA are sums over the rows, so the methods that import, change or remove
 * rows recompute them before they commit. Finaliza holds one transaction around its writes, so
 * that stock, money and the closed state are committed together.
 */
#include "pos/devolucao/DevolucaoVenda.h"

#include "core/DireitosServicos.h"
#include "finance/ContasCaixa.h"
#include "finance/DevolucaoReceber.h"
#include "finance/LancamentosCaixa.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/caixa/HistoricosCaixa.h"
#include "pos/caixa/ServicoCreditoCliente.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QDate>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace qelt::pos {

namespace {

// The generator's name is built from the table's, so the two cannot drift apart: DEVOLUCAO_MASTER
// uses GEN_DEVOLUCAO_MASTER_ID.
int proximoCodigoDevolucao(data::TConnection& banco, const QString& tabela) {
    return data::ProximaChave(banco, "GEN_" + tabela + "_ID", tabela);
}

// In memory 0 means "no reference", but stored as a key it would point at a row that does not
// exist. So 0 and below become a null of integer type, and 7 stays 7.
QVariant nuloSeZeroDevolucao(int v) {
    return v > 0 ? QVariant(v) : QVariant(QMetaType::fromType<int>());
}

} // namespace

// ChecaValores, PedeCredito, Finaliza and estornaValores compare the type with these texts letter
// by letter, so a change here has to be made there too, and returns already stored keep the old
// text. TROCA MERCADORIA has no branch of its own in those methods.
QStringList TiposDevolucao() {
    return {QStringLiteral("TROCA MERCADORIA"), QStringLiteral("DEVOLVE DINHEIRO"),
            QStringLiteral("ESTORNA PARCELA"), QStringLiteral("CREDITO CLIENTE")};
}

// An unknown or empty state gives an empty text, not an error.
QString VirtualSituacaoDevolucao(const QString& situacao) {
    if (situacao == "A") return QStringLiteral("ABERTO");
    if (situacao == "F") return QStringLiteral("FECHADA");
    if (situacao == "C") return QStringLiteral("CANCELADA");
    return {};
}

TDevolucaoVenda::TDevolucaoVenda(core::TSessao sessao) : sessao_(std::move(sessao)) {}

// Draws the key at once but writes nothing: with armazenada_ false the first gravaCabecalho
// inserts the row. A return given up before that leaves no header behind.
void TDevolucaoVenda::Nova() {
    cab_ = TCabecalhoDevolucao{};
    cab_.Codigo = proximoCodigoDevolucao(sessao_.Banco(), "DEVOLUCAO_MASTER");
    cab_.Data = sessao_.Hoje();
    armazenada_ = false;
}

void TDevolucaoVenda::Abre(int codigo) {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        "SELECT CODIGO, FK_VENDA, FK_CLIENTE, DATA, OBS, SITUACAO, FKEMPRESA, FK_VENDEDOR, TIPO_DEVOLUCAO, "
        "TOTAL FROM DEVOLUCAO_MASTER WHERE CODIGO = :C");
    q.ParamByName("C").SetAsInteger(codigo);
    q.Open();
    // Thrown before cab_ is touched, so a wrong code leaves the return already in memory as it
    // was.
    if (q.IsEmpty()) throw EDevolucao(QStringLiteral("Devolução não encontrada!"));
    cab_ = TCabecalhoDevolucao{};
    cab_.Codigo = codigo;
    cab_.Venda = q.FieldByName("FK_VENDA").AsInteger();
    cab_.Cliente = q.FieldByName("FK_CLIENTE").AsInteger();
    cab_.Data = q.FieldByName("DATA").Value().toDate();
    cab_.Obs = q.FieldByName("OBS").AsString();
    cab_.Situacao = q.FieldByName("SITUACAO").AsString();
    cab_.Empresa = q.FieldByName("FKEMPRESA").AsInteger();
    cab_.Vendedor = q.FieldByName("FK_VENDEDOR").AsInteger();
    cab_.Tipo = q.FieldByName("TIPO_DEVOLUCAO").AsString();
    cab_.Total = q.FieldByName("TOTAL").AsFloat();
    armazenada_ = true;
    leVirtuais();
}

// Names for display, which gravaCabecalho does not store. They go stale when Cliente or Vendedor
// changes, so Abre and ImportarVenda call this last; a code of 0 gives an empty name without a
// query.
void TDevolucaoVenda::leVirtuais() {
    data::TConnection& banco = sessao_.Banco();
    cab_.VirtualCliente =
        cab_.Cliente > 0
            ? data::ExecScalar(banco, "SELECT RAZAO FROM PESSOA WHERE CODIGO = :C", {{"C", cab_.Cliente}})
                  .toString()
            : QString();
    cab_.VirtualVendedor =
        cab_.Vendedor > 0
            ? data::ExecScalar(banco, "SELECT NOME FROM VENDEDORES WHERE CODIGO = :C", {{"C", cab_.Vendedor}})
                  .toString()
            : QString();
}

// Queries the table at each call and keeps no list, so a caller inside a transaction sees the rows
// it has just changed. The left joins keep a row whose product or sale item is gone; its
// description then reads as empty and its sale price as 0.
QList<TItemDevolucao> TDevolucaoVenda::Itens() const {
    QList<TItemDevolucao> r;
    // Rows hang on the stored header, so a return not yet stored has none.
    if (!armazenada_) return r;
    QSqlQuery q(sessao_.Banco().Database());
    q.prepare(
        "SELECT d.CODIGO, d.ITEM, d.FK_PRODUTO, d.FK_GRADE, d.FK_VENDAS_DETALHE, p.DESCRICAO, vd.PRECO, "
        "vd.VDESCONTO, d.QTD_VENDIDA, d.QTD, d.PRECO, d.TOTAL FROM DEVOLUCAO_DETALHE d "
        "LEFT JOIN VENDAS_DETALHE vd ON vd.CODIGO = d.FK_VENDAS_DETALHE "
        "LEFT JOIN PRODUTO p ON p.CODIGO = d.FK_PRODUTO WHERE d.FK_DEVOLUCAO = :D ORDER BY d.ITEM, d.CODIGO");
    q.bindValue(":D", cab_.Codigo);
    if (!q.exec()) throw data::EDatabaseError(q.lastError().text());
    while (data::ProximaLinha(q)) {
        // Fields are read by position: 6 is the sale's price and 10 the return's own, both from
        // columns called PRECO. A column added in the middle of the SELECT shifts the ones after
        // it.
        TItemDevolucao i;
        i.Codigo = q.value(0).toInt();
        i.Item = q.value(1).toInt();
        i.Produto = q.value(2).toInt();
        i.Grade = q.value(3).toInt();
        i.VendaDetalhe = q.value(4).toInt();
        i.Descricao = q.value(5).toString();
        i.PrecoVenda = q.value(6).toDouble();
        i.DescontoVenda = q.value(7).toDouble();
        i.QtdVendida = q.value(8).toDouble();
        i.Qtd = q.value(9).toDouble();
        i.Preco = q.value(10).toDouble();
        i.Total = q.value(11).toDouble();
        r.append(i);
    }
    return r;
}

// Called by the public methods that change a return, before their first write.
void TDevolucaoVenda::exigeAberta() const {
    if (Finalizada()) throw EDevolucao(QStringLiteral("Devolução FINALIZADA não pode ser alterada!"));
}

// Inserts or updates by armazenada_. It opens no transaction itself: Grava, ImportarVenda and
// Finaliza hold one around it.
void TDevolucaoVenda::gravaCabecalho() {
    data::TConnection& banco = sessao_.Banco();
    // One set of values serves both statements. The note is upper-cased and cut to 50 characters
    // on its way to the table only; cab_.Obs keeps the full text until the return is opened again.
    // An invalid date goes in as null.
    QVariantMap p{{"C", cab_.Codigo},
                  {"V", nuloSeZeroDevolucao(cab_.Venda)},
                  {"CLI", nuloSeZeroDevolucao(cab_.Cliente)},
                  {"D", cab_.Data.isValid() ? QVariant(cab_.Data) : QVariant(QMetaType::fromType<QDate>())},
                  {"O", cab_.Obs.toUpper().left(50)},
                  {"S", cab_.Situacao},
                  {"E", nuloSeZeroDevolucao(cab_.Empresa)},
                  {"VEND", nuloSeZeroDevolucao(cab_.Vendedor)},
                  {"T", cab_.Tipo},
                  {"TOT", cab_.Total}};
    if (armazenada_) {
        data::ExecStatement(
            banco,
            "UPDATE DEVOLUCAO_MASTER SET FK_VENDA=:V, FK_CLIENTE=:CLI, DATA=:D, OBS=:O, SITUACAO=:S, "
            "FKEMPRESA=:E, FK_VENDEDOR=:VEND, TIPO_DEVOLUCAO=:T, TOTAL=:TOT WHERE CODIGO=:C",
            p);
        return;
    }
    for (int tentativa = 0;; ++tentativa) {
        try {
            data::ExecStatement(
                banco,
                "INSERT INTO DEVOLUCAO_MASTER (CODIGO, FK_VENDA, FK_CLIENTE, DATA, OBS, SITUACAO, "
                "FKEMPRESA, FK_VENDEDOR, TIPO_DEVOLUCAO, TOTAL) VALUES (:C, :V, :CLI, :D, :O, :S, "
                ":E, :VEND, :T, :TOT)",
                p);
            break;
        } catch (const data::EDatabaseError& e) {
            // another terminal took the key meanwhile
            if (!e.IsKeyViolation() || tentativa >= 3 || banco.InTransaction()) throw;
            cab_.Codigo = proximoCodigoDevolucao(banco, "DEVOLUCAO_MASTER");
            p["C"] = cab_.Codigo;
        }
    }
    armazenada_ = true;
}

void TDevolucaoVenda::Grava() {
    exigeAberta();
    // A return without a stored header has no rows either, so a new one is refused here until
    // ImportarVenda has stored its header and laid out its items.
    if (Itens().isEmpty()) throw EDevolucao(QStringLiteral("Informe os Itens da Devolução!"));
    data::TTransactionGuard guarda(sessao_.Banco());
    gravaCabecalho();
    guarda.Commit();
}

// Ties the return to one finished sale and gives it a row for each item with something left to
// return. Importing the same sale again does not double the rows: those found are reset to
// quantity 0.
void TDevolucaoVenda::ImportarVenda(const QString& numero) {
    exigeAberta();
    const QString t = numero.trimmed();
    if (t.isEmpty()) throw EDevolucao(QStringLiteral("Digite o número da venda"));
    bool ok = false;
    const int venda = t.toInt(&ok);
    data::TConnection& banco = sessao_.Banco();
    QSqlQuery v(banco.Database());
    v.prepare(
        "SELECT ID_CLIENTE, FK_VENDEDOR, FKEMPRESA FROM VENDAS_MASTER WHERE CODIGO = :V AND SITUACAO = 'F'");
    v.bindValue(":V", venda);
    // Text that is not a whole number gets the same refusal as a sale that is missing or not in
    // state F.
    if (!ok || !v.exec() || !data::ProximaLinha(v))
        throw EDevolucao(QStringLiteral("Venda não encontrada ou não está  Finalizada!"));
    // Taken over the whole sale: items of 10 and 5 sold with 10 and 2 returned leave 3, so the
    // import goes on; with 10 and 5 returned it stops here.
    const double restante =
        data::ExecScalar(
            banco,
            "SELECT SUM(COALESCE(QTD, 0) - COALESCE(QTD_DEVOLVIDA, 0)) FROM VENDAS_DETALHE WHERE FKVENDA=:V",
            {{"V", venda}})
            .toDouble();
    if (restante <= 0) throw EDevolucao(QStringLiteral("Venda já foi devolvida integralmente!"));

    data::TTransactionGuard guarda(banco);
    // Rows of another sale imported earlier into this return go: a return is of one sale.
    if (armazenada_) {
        QSqlQuery outros(banco.Database());
        // A row whose sale item is gone has a null FKVENDA. The IS NULL test is what catches it,
        // since comparing null with <> is never true in SQL.
        outros.prepare("SELECT d.CODIGO, d.FK_DEVOLUCAO_ITEM FROM DEVOLUCAO_DETALHE d "
                       "LEFT JOIN VENDAS_DETALHE vd ON vd.CODIGO = d.FK_DEVOLUCAO_ITEM "
                       "WHERE d.FK_DEVOLUCAO = :D AND (vd.FKVENDA IS NULL OR vd.FKVENDA <> :V)");
        outros.bindValue(":D", cab_.Codigo);
        outros.bindValue(":V", venda);
        outros.exec();
        // Collected first and deleted afterwards, so that no row disappears from under the query
        // still being read.
        QList<QPair<int, int>> apagar;
        while (data::ProximaLinha(outros))
            apagar.append({outros.value(0).toInt(), outros.value(1).toInt()});
        // The row goes before the recount, which sums the rows that remain; the other way round
        // the old sale would go on counting the removed quantity as returned.
        for (const auto& [codigo, item] : apagar) {
            data::ExecStatement(banco, "DELETE FROM DEVOLUCAO_DETALHE WHERE CODIGO = :C", {{"C", codigo}});
            atualizaQtdDevolvida(item);
        }
    }
    // The sale decides client, seller and company, whatever the header held before.
    cab_.Venda = venda;
    cab_.Cliente = v.value(0).toInt();
    cab_.Vendedor = v.value(1).toInt();
    cab_.Empresa = v.value(2).toInt();
    // Comes before the rows, which refer to the header by its code.
    gravaCabecalho();

    QSqlQuery itens(banco.Database());
    // Items this return already holds count as returnable again: their quantity goes to 0.
    itens.prepare(
        "SELECT vd.CODIGO, vd.ITEM, vd.ID_PRODUTO, vd.QTD, COALESCE(vd.QTD_DEVOLVIDA, 0), vd.TOTAL, "
        "vd.FK_GRADE FROM VENDAS_DETALHE vd WHERE vd.FKVENDA = :V AND COALESCE(vd.QTD, 0) - "
        "COALESCE(vd.QTD_DEVOLVIDA, 0) + COALESCE((SELECT SUM(d.QTD) FROM DEVOLUCAO_DETALHE d WHERE "
        "d.FK_DEVOLUCAO = :D AND d.FK_DEVOLUCAO_ITEM = vd.CODIGO), 0) > 0 ORDER BY vd.ITEM");
    itens.bindValue(":V", venda);
    itens.bindValue(":D", cab_.Codigo);
    if (!itens.exec()) throw data::EDatabaseError(itens.lastError().text());
    // The items are copied out in full before the loop below, because that loop writes to both
    // tables this query reads.
    struct Linha {
        int codigo, item, produto, grade;
        double qtd, devolvida, total;
    };
    QList<Linha> linhas;
    while (data::ProximaLinha(itens))
        linhas.append({itens.value(0).toInt(), itens.value(1).toInt(), itens.value(2).toInt(),
                       itens.value(6).toInt(), itens.value(3).toDouble(), itens.value(4).toDouble(),
                       itens.value(5).toDouble()});
    for (const Linha& l : linhas) {
        QSqlQuery atual(banco.Database());
        atual.prepare("SELECT CODIGO, COALESCE(QTD, 0) FROM DEVOLUCAO_DETALHE WHERE FK_DEVOLUCAO = :D AND "
                      "FK_DEVOLUCAO_ITEM = :I");
        atual.bindValue(":D", cab_.Codigo);
        atual.bindValue(":I", l.codigo);
        atual.exec();
        // QTD_VENDIDA gets what may still be returned, not what was sold, and is the ceiling
        // AlteraItem checks against. With 10 sold and 4 counted as returned, 3 of them by this
        // very return, it is 10 - (4 - 3) = 9. With no row of this return all 4 belong to others,
        // and it is 6.
        const bool existe = data::ProximaLinha(atual);
        // This return's own quantity goes back to 0, so it is returnable again.
        const double vendida = l.qtd - (l.devolvida - (existe ? atual.value(1).toDouble() : 0));
        // The unit price comes from the item's total, not from its PRECO column: 3 units with a
        // total of 10,00 give 3,33 each, so all three come to 9,99. A quantity of 0 would divide
        // by zero and gives a price of 0.
        const double preco = l.qtd > 0 ? br::ArredondaReais(l.total / l.qtd) : 0;
        const QVariantMap p{
            {"D", cab_.Codigo}, {"ITEM", l.item}, {"P", l.produto}, {"G", nuloSeZeroDevolucao(l.grade)},
            {"VD", l.codigo},   {"QV", vendida},  {"PRECO", preco}};
        // An existing row keeps its code, but the quantity and price typed into it are lost.
        if (existe) {
            QVariantMap u = p;
            u["C"] = atual.value(0).toInt();
            data::ExecStatement(
                banco,
                "UPDATE DEVOLUCAO_DETALHE SET FK_DEVOLUCAO=:D, ITEM=:ITEM, FK_PRODUTO=:P, FK_GRADE=:G, "
                "FK_DEVOLUCAO_ITEM=:VD, FK_VENDAS_DETALHE=:VD, QTD_VENDIDA=:QV, QTD=0, PRECO=:PRECO, "
                "TOTAL=0 WHERE CODIGO=:C",
                u);
        } else {
            QVariantMap u = p;
            u["C"] = proximoCodigoDevolucao(banco, "DEVOLUCAO_DETALHE");
            data::ExecStatement(
                banco,
                "INSERT INTO DEVOLUCAO_DETALHE (CODIGO, FK_DEVOLUCAO, ITEM, FK_PRODUTO, FK_GRADE, "
                "FK_DEVOLUCAO_ITEM, FK_VENDAS_DETALHE, QTD_VENDIDA, QTD, PRECO, TOTAL) VALUES "
                "(:C, :D, :ITEM, :P, :G, :VD, :VD, :QV, 0, :PRECO, 0)",
                u);
        }
        // Needed after a reset too: the sale item has to stop counting the quantity that has just
        // gone to 0.
        atualizaQtdDevolvida(l.codigo);
    }
    atualizaTotal();
    guarda.Commit();
    leVirtuais();
}

// Recounts from the rows instead of adding a difference, so a second call changes nothing. Rows of
// every return of the item count, finalised or not: 2 in one and 1 in another, still open, make 3,
// and the open one thus holds its unit back from further returns. A code of 0 is a row without a
// sale item, with nothing to update.
void TDevolucaoVenda::atualizaQtdDevolvida(int vendaDetalhe) {
    if (vendaDetalhe <= 0) return;
    data::ExecStatement(sessao_.Banco(),
                        "UPDATE VENDAS_DETALHE SET QTD_DEVOLVIDA = (SELECT COALESCE(SUM(QTD), 0) FROM "
                        "DEVOLUCAO_DETALHE WHERE FK_DEVOLUCAO_ITEM = :I) WHERE CODIGO = :I2",
                        {{"I", vendaDetalhe}, {"I2", vendaDetalhe}});
}

// Rounds the sum and not the rows, whose totals AlteraItem stores unrounded: three rows of 0,333
// give 0,999 and so 1,00, where rounding each first would give 0,99. Memory and table get the same
// figure.
void TDevolucaoVenda::atualizaTotal() {
    data::TConnection& banco = sessao_.Banco();
    cab_.Total =
        data::ExecScalar(banco, "SELECT COALESCE(SUM(TOTAL), 0) FROM DEVOLUCAO_DETALHE WHERE FK_DEVOLUCAO=:D",
                         {{"D", cab_.Codigo}})
            .toDouble();
    cab_.Total = br::ArredondaReais(cab_.Total);
    data::ExecStatement(banco, "UPDATE DEVOLUCAO_MASTER SET TOTAL = :T WHERE CODIGO = :D",
                        {{"T", cab_.Total}, {"D", cab_.Codigo}});
}

void TDevolucaoVenda::AlteraItem(int codigo, double qtd, double preco) {
    exigeAberta();
    data::TConnection& banco = sessao_.Banco();
    QSqlQuery q(banco.Database());
    // The return's own code is part of the search, so a row of another return is not found and
    // cannot be changed from here.
    q.prepare("SELECT QTD_VENDIDA, FK_DEVOLUCAO_ITEM FROM DEVOLUCAO_DETALHE WHERE CODIGO = :C AND "
              "FK_DEVOLUCAO = :D");
    q.bindValue(":C", codigo);
    q.bindValue(":D", cab_.Codigo);
    if (!q.exec() || !data::ProximaLinha(q)) throw EDevolucao(QStringLiteral("Item não encontrado!"));
    const double vendida = q.value(0).toDouble();
    // Compared in whole thousandths, so that the noise of doubles does not refuse a full return:
    // 0.1 + 0.2 against 0.3 is 300 on both sides.
    if (std::llround(vendida * 1000) < std::llround(qtd * 1000))
        throw EDevolucao(QStringLiteral("Quantidade Devolvida não pode ser maior que Quantidade"));
    // A negative quantity would lower what the sale item counts as returned.
    if (qtd < 0) throw EDevolucao(QStringLiteral("Quantidade inválida!"));
    data::TTransactionGuard guarda(banco);
    data::ExecStatement(banco,
                        "UPDATE DEVOLUCAO_DETALHE SET QTD = :Q, PRECO = :P, TOTAL = :T WHERE CODIGO = :C",
                        {{"Q", qtd}, {"P", preco}, {"T", preco * qtd}, {"C", codigo}});
    // Both sums rest on the row just written, so they are renewed inside the same transaction.
    atualizaQtdDevolvida(q.value(1).toInt());
    atualizaTotal();
    guarda.Commit();
}

void TDevolucaoVenda::ExcluiItem(int codigo) {
    exigeAberta();
    data::TConnection& banco = sessao_.Banco();
    // The link to the sale item is read before the delete; afterwards no row would tell which item
    // to recount.
    const int item = data::ExecScalar(banco,
                                      "SELECT FK_DEVOLUCAO_ITEM FROM DEVOLUCAO_DETALHE WHERE CODIGO=:C AND "
                                      "FK_DEVOLUCAO=:D",
                                      {{"C", codigo}, {"D", cab_.Codigo}})
                         .toInt();
    data::TTransactionGuard guarda(banco);
    data::ExecStatement(banco, "DELETE FROM DEVOLUCAO_DETALHE WHERE CODIGO=:C AND FK_DEVOLUCAO=:D",
                        {{"C", codigo}, {"D", cab_.Codigo}});
    atualizaTotal();
    atualizaQtdDevolvida(item);
    guarda.Commit();
}

// Rows of quantity 0 count as items here, so a fresh import already passes.
void TDevolucaoVenda::ChecaItens() const {
    if (Itens().isEmpty()) throw EDevolucao(QStringLiteral("Informe os Itens da Devolução!"));
}

// Gives 0 right after a first import, whose rows start at 0, and also when there are no rows.
double TDevolucaoVenda::SomaQuantidades() const {
    double s = 0;
    for (const TItemDevolucao& i : Itens())
        s += i.Qtd;
    return s;
}

// Blanks count as no type; other text passes without being compared with TiposDevolucao.
void TDevolucaoVenda::ChecaTipo() const {
    if (cab_.Tipo.trimmed().isEmpty()) throw EDevolucao(QStringLiteral("Selecione o Tipo de Devolução!"));
}

// The cash the sale kept once the change was given: 100,00 less 15,00 of change is 85,00.
double TDevolucaoVenda::dinheiroDaVenda() const {
    return data::ExecScalar(
               sessao_.Banco(),
               "SELECT COALESCE(DINHEIRO, 0) - COALESCE(TROCO, 0) FROM VENDAS_MASTER WHERE CODIGO=:V",
               {{"V", cab_.Venda}})
        .toDouble();
}

// Adds up the cash entries of the sale's other returns and not their totals, so a return settled
// without cash takes nothing off what can still be paid back. This return is left out, or it would
// count against itself.
double TDevolucaoVenda::dinheiroJaDevolvido() const {
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT COALESCE(SUM(c.SAIDA), 0) FROM CAIXA c JOIN DEVOLUCAO_MASTER d ON "
                            "d.CODIGO = c.FK_DEVOLUCAO WHERE d.FK_VENDA = :V AND d.CODIGO <> :D AND "
                            "c.TIPO_MOVIMENTO = 'DE'",
                            {{"V", cab_.Venda}, {"D", cab_.Codigo}})
        .toDouble();
}

// Relies on cab_.Total being current, which is why Finaliza calls atualizaTotal first. Exchange
// and client credit have no condition here.
void TDevolucaoVenda::ChecaValores() const {
    data::TConnection& banco = sessao_.Banco();
    if (cab_.Tipo == "ESTORNA PARCELA") {
        if (data::ExecScalar(banco, "SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA = :V", {{"V", cab_.Venda}})
                .toInt() == 0)
            throw EDevolucao(QStringLiteral("Não existe Lançamento em Contas a Receber p/ esta Venda!"));
    } else if (cab_.Tipo == "DEVOLVE DINHEIRO") {
        // Worked in whole cents. With 85,00 paid in cash and 60,00 already given back, resta is
        // 2500: a total of 25,00 passes and 25,01 is refused. The floor of 0 keeps a negative
        // amount out of the message.
        const double dinheiro = dinheiroDaVenda();
        if (br::Centavos(dinheiro) == 0) throw EDevolucao(QStringLiteral("Venda não foi feita em Dinheiro!"));
        // Cash already paid out by earlier returns of the sale is no longer there to pay back.
        const qint64 resta =
            std::max<qint64>(0, br::Centavos(dinheiro) - br::Centavos(dinheiroJaDevolvido()));
        if (br::Centavos(cab_.Total) > resta)
            throw EDevolucao(QStringLiteral("Valor devolvido maior do que o valor pago em dinheiro R$") +
                             br::FormataValor(resta));
    }
}

// For the caller, to know whether a client has to be named. Finaliza credits the client it is
// given without looking at the type, so pass it 0 when this is false.
bool TDevolucaoVenda::PedeCredito() const {
    return cab_.Tipo == "CREDITO CLIENTE" && br::Centavos(cab_.Total) > 0;
}

// Returns 0 when the header has no client or holds the company's default one, leaving the choice
// to the caller. With 1 as the default, client 1 gives 0 and client 25 gives 25.
int TDevolucaoVenda::ClienteParaCredito() const {
    const int padrao =
        data::ExecScalar(sessao_.Banco(), "SELECT CLIENTE_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
                         {{"E", sessao_.Empresa}})
            .toInt();
    return cab_.Cliente > 0 && cab_.Cliente != padrao ? cab_.Cliente : 0;
}

// With no till in the session, the user's open till of lowest code is taken; with one set, that
// till or none. LOTE has to be above 0, because the movement is booked under it.
TDevolucaoVenda::TCaixaDevolucao TDevolucaoVenda::caixaDoUsuario() const {
    // The money leaves the drawer of the till the user holds open, and only his: the closing
    // expects it gone from there.
    const QVariantMap t =
        data::ExecRow(sessao_.Banco(),
                      "SELECT FIRST 1 CODIGO, LOTE FROM CONTAS WHERE ID_USUARIO = :U "
                      "AND SITUACAO = 'A' AND COALESCE(LOTE, 0) > 0 AND (:CX = 0 OR CODIGO = "
                      ":CX2) ORDER BY CODIGO",
                      {{"U", sessao_.Usuario}, {"CX", sessao_.Caixa}, {"CX2", sessao_.Caixa}});
    if (!t.isEmpty()) return {t.value("CODIGO").toInt(), t.value("LOTE").toInt()};
    // The refusal names the till by its description, or by its number when that is blank.
    if (sessao_.Caixa > 0) {
        const QString nome =
            data::ExecScalar(sessao_.Banco(), "SELECT DESCRICAO FROM CONTAS WHERE CODIGO = :C",
                             {{"C", sessao_.Caixa}})
                .toString()
                .trimmed();
        throw EDevolucao(
            QStringLiteral("O caixa %1 não está aberto por este usuário: a devolução em dinheiro sai "
                           "só do caixa que ele abriu.")
                .arg(nome.isEmpty() ? QString::number(sessao_.Caixa) : nome));
    }
    throw EDevolucao(
        QStringLiteral("Nenhum caixa aberto por este usuário: abra o caixa para devolver em dinheiro."));
}

// The user's right and the plain checks come before the transaction; inside it the values are
// checked before stock or money moves. clienteCredito is the client to credit with the total, 0
// for none.
void TDevolucaoVenda::Finaliza(int clienteCredito) {
    core::ExigeDireito(sessao_, QStringLiteral("Devolucao.Finaliza"));
    exigeAberta();
    ChecaItens();
    ChecaTipo();
    // Only a cash return needs a till, and it is looked up before anything is written, so a user
    // without an open one is refused early. The other types carry an empty value that
    // estornaValores does not use.
    const TCaixaDevolucao caixa = cab_.Tipo == "DEVOLVE DINHEIRO" ? caixaDoUsuario() : TCaixaDevolucao{};
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    gravaCabecalho(); // what was typed in the header counts
    // Has to follow gravaCabecalho, which writes the total held in memory and would otherwise put
    // an older one over the sum of the rows, and to precede ChecaValores, which compares that sum.
    atualizaTotal();
    ChecaValores();
    // Another terminal may have finalised it meanwhile.
    if (data::ExecScalar(banco, "SELECT SITUACAO FROM DEVOLUCAO_MASTER WHERE CODIGO=:D", {{"D", cab_.Codigo}})
            .toString() == "F")
        throw EDevolucao(QStringLiteral("Devolução FINALIZADA não pode ser alterada!"));
    devolveEstoque();
    estornaValores(caixa);
    if (clienteCredito > 0) TServicoCreditoCliente(sessao_).AdicionaCredito(clienteCredito, cab_.Total);
    data::ExecStatement(banco, "UPDATE DEVOLUCAO_MASTER SET SITUACAO = 'F' WHERE CODIGO = :D",
                        {{"D", cab_.Codigo}});
    // Rows left at 0 may go only after estornaValores: estornaParcelas needs them to see that part
    // of the sale stayed with the client. They add nothing to the total or to the sale item's
    // count, so no sum is renewed.
    data::ExecStatement(banco,
                        "DELETE FROM DEVOLUCAO_DETALHE WHERE FK_DEVOLUCAO = :D AND COALESCE(QTD, 0) = 0",
                        {{"D", cab_.Codigo}});
    guarda.Commit();
    // Set after the commit, so a run that fails leaves the return open in memory as well.
    cab_.Situacao = "F";
}

// Puts each returned quantity back on the product, on its grade when the row has one, and on its
// composition. Rows of quantity 0 move nothing.
void TDevolucaoVenda::devolveEstoque() {
    registers::TServicoEstoque estoque(sessao_);
    for (const TItemDevolucao& i : Itens()) {
        if (i.Qtd <= 0) continue;
        estoque.AtualizaEstoque(i.Produto, i.Qtd, 0, "E", "R");
        if (i.Grade > 0) estoque.AtualizaGrade(i.Produto, i.Grade, i.Qtd, "E", 0);
        estoque.AtualizaComposicao(i.Produto, i.Qtd, 0, "E", "R");
    }
}

// Exchange and client credit move no money here; the credit is given by Finaliza itself.
void TDevolucaoVenda::estornaValores(const TCaixaDevolucao& caixa) {
    if (cab_.Tipo == "ESTORNA PARCELA")
        estornaParcelas();
    else if (cab_.Tipo == "DEVOLVE DINHEIRO")
        devolveDinheiro(caixa);
}

// saldo is what came back less what could still come back: 2 of 2 and 1 of 3 give -2, a partial
// return, and 0 means a full one. AlteraItem keeps each quantity within its ceiling, so no row can
// hide another's shortage. Thousandths keep rounding noise from spoiling the test for 0.
void TDevolucaoVenda::estornaParcelas() {
    data::TConnection& banco = sessao_.Banco();
    double saldo = 0;
    for (const TItemDevolucao& i : Itens())
        saldo += i.Qtd - i.QtdVendida;
    finance::AbateReceberDevolucao(banco, cab_.Venda, std::llround(saldo * 1000) == 0,
                                   br::Centavos(cab_.Total));
}

// Books the same amount twice: in the company's cash entries, under the accounts set in EMPRESA,
// and as a movement of the till and shift the user holds open. Both run in Finaliza's transaction,
// so neither is committed without the other.
void TDevolucaoVenda::devolveDinheiro(const TCaixaDevolucao& caixa) {
    data::TConnection& banco = sessao_.Banco();
    QSqlQuery e(banco.Database());
    e.prepare(
        "SELECT ID_PLANO_CONTA_DEVOLUCAO, ID_CAIXA_GERAL, COD_FPG_DINHEIRO FROM EMPRESA WHERE CODIGO = :E");
    e.bindValue(":E", sessao_.Empresa);
    e.exec();
    // Without a company row there is no record to read values from, so plan, account and payment
    // form go in as null integers.
    const bool temEmpresa = data::ProximaLinha(e);
    const QVariant nulo(QMetaType::fromType<int>());
    finance::InsereCaixaDevolucao(banco, {{"C", proximoCodigoDevolucao(banco, "CAIXA")},
                                          {"EM", sessao_.Hoje()},
                                          {"H", sessao_.Hora()},
                                          {"EMP", nuloSeZeroDevolucao(cab_.Empresa)},
                                          {"DOC", QString::number(cab_.Venda)},
                                          {"HIST", HistoricoDevolucaoCaixa(cab_.Venda)},
                                          {"SAIDA", cab_.Total},
                                          {"U", sessao_.Usuario},
                                          {"PLANO", temEmpresa ? e.value(0) : nulo},
                                          {"CONTA", temEmpresa ? e.value(1) : nulo},
                                          {"FPG", temEmpresa ? e.value(2) : nulo},
                                          {"DEV", cab_.Codigo}});
    // The history text is the same as in the entry above, which lets the two be matched by sale.
    // Designated initialisers must follow the order in which the struct declares its fields.
    finance::InsereMovimentoConta(
        banco, {.Codigo = data::ProximaChave(banco, "GEN_CONTAS_MOVIMENTO_ID", "CONTAS_MOVIMENTO"),
                .Caixa = caixa.Codigo,
                .Usuario = sessao_.Usuario,
                .Lote = caixa.Lote,
                .Data = sessao_.Hoje(),
                .Hora = sessao_.Hora(),
                .Historico = HistoricoDevolucaoCaixa(cab_.Venda),
                .Entrada = 0,
                .Saida = cab_.Total});
}

} // namespace qelt::pos
