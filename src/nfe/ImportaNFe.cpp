/*
 * Fills an NF-e from a quote, sale, return, service order, web order or NFC-e by reading the
 * source's rows and handing them to the note service item by item. A table pairs each source with
 * a header query and an item query whose aliased columns let the import methods share the same
 * steps. Those steps keep one order: save the header, remove the old items, insert the new ones,
 * because the item step reads the note's customer and company. The writes run inside a wrapper
 * that also puts the caller's note back on an exception. The other queries only read, to feed the
 * pickers.
 */
#include "nfe/ImportaNFe.h"
#include "nfe/ServicoMontaNFe.h"

#include "core/MarcasImportacao.h"

#include "dfe/CfopNFe.h"
#include "dfe/MontagemNFe.h"
#include "nfe/ItemNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <algorithm>

namespace qelt::nfe {

namespace {

// The aliases are a contract: the import methods read these column names whatever the table calls
// them, so a new source has to return the same ones.
struct TDefFonte {
    QString Cabecalho; // :N is the number; VENDEDOR, CLIENTE and (some) DESCONTO columns
    QString Itens;     // :C is the header's CODIGO; PRODUTO, QTD and PRECO columns
    // True where insereItens takes the item's derived discount off its TOTAL. It is false for
    // sales, whose item discounts travel in the note's DESCONTO; taking them off here too would
    // count them twice.
    bool SubtraiDesconto = false;
};

// The table is built once, on the first call, so the returned reference stays valid. The NFC-e
// header also needs :S, the series, which only ImportaNFCe binds.
const TDefFonte& defFonteImporta(TFonteNFe f) {
    static const TDefFonte defs[] = {
        {"SELECT CODIGO, FKVENDEDOR AS VENDEDOR, FK_CLIENTE AS CLIENTE FROM ORCAMENTO WHERE CODIGO = :N AND "
         "SITUACAO = 'F'",
         "SELECT FK_PRODUTO AS PRODUTO, QTD, PRECO FROM ORCAMENTO_ITEM WHERE FK_ORCAMENTO = :C ORDER BY "
         "CODIGO",
         true},
        {"SELECT CODIGO, FK_VENDEDOR AS VENDEDOR, ID_CLIENTE AS CLIENTE, DESCONTO FROM VENDAS_MASTER WHERE "
         "CODIGO = :N AND SITUACAO = 'F'",
         // only live items; an item's own discount is the gap between quantity x price and its value
         "SELECT ID_PRODUTO AS PRODUTO, QTD, PRECO, COALESCE(QTD * PRECO - VALOR_ITEM, 0) AS DESCONTO_ITEM "
         "FROM VENDAS_DETALHE WHERE FKVENDA = :C AND (SITUACAO IS NULL OR SITUACAO <> 'C') ORDER BY ITEM",
         false},
        // the supplier is the recipient, and the purchase's note the one referenced
        {"SELECT M.CODIGO, 1 AS VENDEDOR, M.FK_FORNECEDOR AS CLIENTE, C.CHAVE FROM DEVOLUCA_COMPRA_M M LEFT "
         "JOIN COMPRA C ON C.ID = M.NUMERO_COMPRA WHERE M.CODIGO = :N AND M.SITUACAO = 'F'",
         "SELECT ID_PRODUTO AS PRODUTO, QTD_DEVOLVIDA AS QTD, PRECO FROM DEVOLUCAO_COMPRA_D WHERE "
         "FK_DEVOLUCAO_COMPRA_M = :C",
         false},
        {"SELECT CODIGO, 1 AS VENDEDOR, FK_CLIENTE AS CLIENTE FROM DEVOLUCAO_MASTER WHERE CODIGO = :N AND "
         "SITUACAO = 'F'",
         "SELECT FK_PRODUTO AS PRODUTO, QTD, PRECO FROM DEVOLUCAO_DETALHE WHERE FK_DEVOLUCAO = :C ORDER BY "
         "CODIGO",
         false},
        {"SELECT CODIGO, FK_ATENDENDE AS VENDEDOR, FK_CLIENTE AS CLIENTE FROM OS_MASTER WHERE CODIGO = :N "
         "AND "
         "SITUACAO = 'F'",
         "SELECT FK_PRODUTO AS PRODUTO, QTD, PRECO FROM OS_DETALHE WHERE FK_OS_MASTER = :C ORDER BY CODIGO",
         true},
        {"SELECT CODIGO, FK_VENDEDOR AS VENDEDOR, FK_CLIENTE AS CLIENTE FROM PEDIDO_WEB WHERE CODIGO = :N "
         "AND "
         "SITUACAO = 'F'",
         "SELECT FK_PRODUTO AS PRODUTO, QTD, PRECO FROM PEDIDO_WEB_ITEM WHERE FK_PEDIDO = :C ORDER BY CODIGO",
         true},
        {"SELECT CODIGO, FK_VENDEDOR AS VENDEDOR, ID_CLIENTE AS CLIENTE, DESCONTO, CHAVE FROM NFCE_MASTER "
         "WHERE "
         "NUMERO = :N AND COALESCE(SERIE, '') = :S AND SITUACAO = 'T'",
         "SELECT ID_PRODUTO AS PRODUTO, QTD, PRECO FROM NFCE_DETALHE WHERE FKVENDA = :C ORDER BY ITEM",
         false},
    };
    // The enum value is the index, from Orcamento at 0 to NFCe at 6, so the entries must stay in
    // the order of TFonteNFe and a new source needs its entry at the same position.
    return defs[static_cast<int>(f)];
}

} // namespace

// The note service is kept by reference and must outlive this object.
TServicoImportaNFe::TServicoImportaNFe(core::TSessao sessao, TServicoNFe& servico)
    : sessao_(std::move(sessao)), servico_(servico) {}

QString TServicoImportaNFe::MensagemNaoEncontrado(TFonteNFe fonte) {
    switch (fonte) {
    case TFonteNFe::Orcamento:
        return QStringLiteral("Orçamento não encontrado!");
    case TFonteNFe::Venda:
        return QStringLiteral("Venda não está Fechada ou não existe!");
    case TFonteNFe::DevolucaoCompra:
        return QStringLiteral("Devolução de Compra não está Fechada ou não existe!");
    case TFonteNFe::DevolucaoVenda:
        return QStringLiteral("Devolução de Venda não está Fechada ou não existe!");
    case TFonteNFe::OrdemServico:
        return QStringLiteral("O. S. não encontrada!");
    case TFonteNFe::PedidoWeb:
        return QStringLiteral("Pedido Web não encontrada!");
    case TFonteNFe::NFCe:
        return QStringLiteral("NFCe não está Transmitida ou não existe!");
    }
    // Reached only by a value outside the enum, since each source has its case above.
    return {};
}

QString TServicoImportaNFe::MensagemSemNumero(TFonteNFe fonte) {
    switch (fonte) {
    case TFonteNFe::DevolucaoCompra:
        return QStringLiteral("Digite o número da Devolução de Compra");
    case TFonteNFe::DevolucaoVenda:
        return QStringLiteral("Digite o número da Devolução de Venda");
    case TFonteNFe::PedidoWeb:
        return QStringLiteral("Digite o número do Pedido Web");
    default:
        return {};
    }
}

std::vector<TLinhaNFe> TServicoImportaNFe::consulta(const QString& sql, const QVariantMap& params) {
    return LinhasNFe(sessao_.Banco(), sql, params);
}

// Runs fn between the start of a transaction and its commit. The fills change the caller's note in
// memory as they go, which no database rollback would undo, so a copy taken first is put back
// before the exception goes on to the caller.
void TServicoImportaNFe::transacao(TLinhaNFe& nota, const std::function<void()>& fn) {
    const TLinhaNFe antes = nota;
    try {
        data::TTransactionGuard t(sessao_.Banco());
        fn();
        t.Commit();
    } catch (...) {
        nota = antes;
        throw;
    }
}

// Copies the source's header into the note and saves it. Quotes, service orders and web orders
// bring only salesperson and customer and leave the note's DESCONTO as it was. For the two returns
// doc must already hold the CFOP that Importa works out, as no header query returns that column.
void TServicoImportaNFe::gravaCabecalho(TLinhaNFe& nota, TFonteNFe fonte, const TLinhaNFe& doc) {
    nota.Set("FK_VENDEDOR", doc.V("VENDEDOR"));
    nota.Set("ID_CLIENTE", doc.V("CLIENTE"));
    switch (fonte) {
    case TFonteNFe::Venda:
        nota.Set("DESCONTO", doc.N("DESCONTO"));
        break;
    case TFonteNFe::DevolucaoCompra:
        nota.Set("DESCONTO", 0.0);
        nota.Set("FINALIDADE", "3");
        // The goods go back out to the supplier here, while a sale's return brings them in with
        // "E".
        nota.Set("MOVIMENTO", "S");
        nota.Set("CFOP", doc.I("CFOP"));
        break;
    case TFonteNFe::DevolucaoVenda:
        nota.Set("DESCONTO", 0.0);
        nota.Set("FINALIDADE", "3");
        nota.Set("MOVIMENTO", "E");
        nota.Set("CFOP", doc.I("CFOP"));
        break;
    default:
        break;
    }
    servico_.GravaCabecalho(nota);
}

// Runs before the header is filled, so the customer comes from the source document and not from
// the note, which may still name someone else. For a purchase return that customer is the
// supplier.
QString TServicoImportaNFe::cfopDevolucao(const TLinhaNFe& nota, TFonteNFe fonte, const TLinhaNFe& doc,
                                          const std::vector<TItemFonte>& itens) {
    const auto e = consulta("SELECT UF, CRT FROM EMPRESA WHERE CODIGO = :E", {{"E", nota.V("FKEMPRESA")}});
    const auto c = consulta("SELECT UF FROM PESSOA WHERE CODIGO = :C", {{"C", doc.V("CLIENTE")}});
    const QString ufEmpresa = e.empty() ? QString() : e.front().S("UF");
    const QString ufCliente = c.empty() ? QString() : c.front().S("UF");
    // A recipient with no state counts as in-state. With the company in SP, a recipient in SP or
    // with a blank state gives Interno, and one in RJ gives Interestadual.
    const bool interno = ufCliente.trimmed().isEmpty() || ufCliente == ufEmpresa;
    const bool simples = !e.empty() && e.front().I("CRT") == 1;
    // the note's operation is under substitution only when every product returned is
    bool substituicao = !itens.empty();
    // One product outside substitution settles the answer for the whole return, and an empty list
    // starts as false. A product that is not found is judged by an item with neither CST nor
    // CSOSN.
    for (const TItemFonte& i : itens) {
        const auto p =
            consulta("SELECT CSTICMS, CST_EXTERNO, CSOSN, CSOSN_EXTERNO FROM PRODUTO WHERE CODIGO = :P",
                     {{"P", i.Produto}});
        TLinhaNFe item;
        if (!p.empty()) {
            item.Set("CST", p.front().S(interno ? "CSTICMS" : "CST_EXTERNO"));
            item.Set("CSOSN", p.front().S(interno ? "CSOSN" : "CSOSN_EXTERNO"));
        }
        substituicao = substituicao && dfe::SubstituicaoItemNFe(item, simples ? 1 : 3);
    }
    return dfe::CfopDevolucaoNFe(fonte == TFonteNFe::DevolucaoCompra, substituicao,
                                 interno ? dfe::TDestinoCfop::Interno : dfe::TDestinoCfop::Interestadual);
}

// Removes the note's items one by one through the service. A new note has none stored and is
// skipped. When the service refuses a removal the exception ends the surrounding transaction, so
// the header saved just before is not committed either.
void TServicoImportaNFe::excluiItens(TLinhaNFe& nota) {
    if (TServicoNFe::Nova(nota)) return;
    for (const auto& i : servico_.Itens(nota.I("CODIGO")))
        if (!servico_.ExcluiItem(nota, i.I("CODIGO")))
            throw ENFe(QStringLiteral("Não é possivel alterar NFe Transmitida!"));
}

// Only the sale query returns DESCONTO_ITEM; other sources get 0. For a sale of 2 x 10.00 with a
// value of 18.00 the discount is 2.00, while a value of 21.00 gives -1.00, which is raised to 0 so
// that a surcharge never becomes a negative discount.
std::vector<TServicoImportaNFe::TItemFonte> TServicoImportaNFe::itensFonte(TFonteNFe fonte, int codigo) {
    std::vector<TItemFonte> r;
    for (const auto& l : consulta(defFonteImporta(fonte).Itens, {{"C", codigo}}))
        r.push_back({l.I("PRODUTO"), l.N("QTD"), l.N("PRECO"),
                     l.Tem("DESCONTO_ITEM") ? std::max(0.0, l.N("DESCONTO_ITEM")) : 0.0});
    return r;
}

// Adds whole centavos instead of doubles, so binary fractions do not pile up: three discounts of
// 0.10 add up as 30 and come back as 0.30.
double TServicoImportaNFe::descontoItens(const std::vector<TItemFonte>& itens) {
    qint64 centavos = 0;
    for (const TItemFonte& i : itens)
        centavos += br::Centavos(i.Desconto);
    return double(centavos) / 100.0;
}

// Inserts the source's items into the note, which must already carry its company and customer. It
// does not open a transaction itself, so callers run it inside transacao.
void TServicoImportaNFe::insereItens(TLinhaNFe& nota, TFonteNFe fonte, const std::vector<TItemFonte>& itens) {
    const bool subtrai = defFonteImporta(fonte).SubtraiDesconto;
    QString ufEmpresa, ufCliente;
    // The states are needed only for sales, the one source whose items get their CFOP here; for
    // the others the CFOP is left to the service.
    if (fonte == TFonteNFe::Venda) {
        const auto e = consulta("SELECT UF FROM EMPRESA WHERE CODIGO = :E", {{"E", nota.V("FKEMPRESA")}});
        const auto c = consulta("SELECT UF FROM PESSOA WHERE CODIGO = :C", {{"C", nota.I("ID_CLIENTE")}});
        ufEmpresa = e.empty() ? QString() : e.front().S("UF");
        ufCliente = c.empty() ? QString() : c.front().S("UF");
    }
    for (const auto& fi : itens) {
        const auto p = consulta(
            "SELECT CODIGO, DESCRICAO, CODBARRA, UNIDADE, CFOP, CFOP_EXTERNO, NCM, QTD_ATUAL, SERVICO "
            "FROM PRODUTO WHERE CODIGO = :P",
            {{"P", fi.Produto}});
        const TLinhaNFe produto = p.empty() ? TLinhaNFe() : p.front();
        // refused inside the import's transaction: the note keeps what it had
        if (produto.S("SERVICO") == QLatin1String("S"))
            throw ENFe(MensagemServicoNFe(fi.Produto, produto.S("DESCRICAO")));
        // The product code goes in before ProdutoDoItem derives the item's data. Quantity, unit,
        // price and total are set after it, so the source's values replace whatever the derivation
        // put there.
        TLinhaNFe item = NovoItem(nota);
        item.Set("ID_PRODUTO", fi.Produto);
        servico_.ProdutoDoItem(nota, item);
        // The product's own description, cut to 100 characters, fills in only when the derivation
        // left none.
        if (!item.Tem("DESCRICAO") || item.S("DESCRICAO").isEmpty())
            item.Set("DESCRICAO", produto.S("DESCRICAO").left(100));
        item.Set("QTD", fi.Qtd);
        item.Set("UNIDADE", produto.S("UNIDADE"));
        item.Set("PRECO", fi.Preco);
        // Kept unrounded until the discount is off: 1.255 x 3.99 is 5.00745 and is stored as 5.01.
        double total = fi.Qtd * fi.Preco;
        // the new item's own discount: none unless the derivation gave one
        if (subtrai) total -= item.N("DESCONTO");
        // the item's value is in centavos: quantity x unit price, rounded once
        item.Set("TOTAL", br::ArredondaReais(total));
        item.Set("EVENDA", "S");
        item.Set("COD_BARRA", produto.S("CODBARRA"));
        // The CFOP given for the whole sale wins. Without one, equal states take the product's
        // CFOP and different states its CFOP_EXTERNO, each cut to its first four characters.
        if (fonte == TFonteNFe::Venda)
            item.Set("CFOP", !cfopItens_.isEmpty()    ? cfopItens_
                             : ufEmpresa == ufCliente ? produto.S("CFOP").left(4)
                                                      : produto.V("CFOP_EXTERNO").toString().left(4));
        servico_.InsereItem(nota, item);
    }
}

// Reads the document and its items, and works out discount and CFOP, before the transaction opens,
// so a missing document raises with the note untouched. The NFC-e is turned away because its
// number means nothing without a series.
void TServicoImportaNFe::Importa(TLinhaNFe& nota, TFonteNFe fonte, int numero) {
    if (fonte == TFonteNFe::NFCe) throw ENFe(MensagemNaoEncontrado(fonte));
    const auto doc = consulta(defFonteImporta(fonte).Cabecalho, {{"N", numero}});
    if (doc.empty()) throw ENFe(MensagemNaoEncontrado(fonte));
    const auto itens = itensFonte(fonte, doc.front().I("CODIGO"));
    // the note's discount is the sale's own plus what its items were given one by one
    TLinhaNFe cabecalho = doc.front();
    if (fonte == TFonteNFe::Venda) cabecalho.Set("DESCONTO", cabecalho.N("DESCONTO") + descontoItens(itens));
    // Has to come before gravaCabecalho, which copies this value into the note.
    if (fonte == TFonteNFe::DevolucaoCompra || fonte == TFonteNFe::DevolucaoVenda)
        cabecalho.Set("CFOP", cfopDevolucao(nota, fonte, cabecalho, itens).toInt());
    transacao(nota, [&] {
        gravaCabecalho(nota, fonte, cabecalho);
        excluiItens(nota);
        insereItens(nota, fonte, itens);
        // Comes after the header save because the reference is stored under the note's CODIGO. A
        // return whose purchase is not found has no key, and referencia then does nothing.
        if (fonte == TFonteNFe::DevolucaoCompra) referencia(nota, cabecalho.S("CHAVE"));
    });
}

// An NF-e access key has 44 digits; text of another length, blank included, is ignored without an
// error. A key already listed is not added again, so repeating an import leaves one reference.
void TServicoImportaNFe::referencia(const TLinhaNFe& nota, const QString& chave) {
    if (chave.trimmed().size() != 44) return;
    for (const auto& r : servico_.Referencias(nota.I("CODIGO")))
        if (r.S("REFERENCIA") == chave.trimmed()) return;
    servico_.InsereReferencia(nota.I("CODIGO"), chave.trimmed());
}

// Has its own header query, without the SITUACAO = 'F' condition that Importa applies to sales, so
// a sale that is not closed can be filled too.
void TServicoImportaNFe::ImportaVendaLista(TLinhaNFe& nota, int venda, const QString& cfopItens) {
    const auto doc = consulta("SELECT CODIGO, FK_VENDEDOR AS VENDEDOR, ID_CLIENTE AS CLIENTE, DESCONTO FROM "
                              "VENDAS_MASTER WHERE CODIGO = :N",
                              {{"N", venda}});
    if (doc.empty()) throw ENFe(MensagemNaoEncontrado(TFonteNFe::Venda));
    const auto itens = itensFonte(TFonteNFe::Venda, venda);
    TLinhaNFe cabecalho = doc.front();
    cabecalho.Set("DESCONTO", cabecalho.N("DESCONTO") + descontoItens(itens));
    // insereItens reads the CFOP from this member. It is cleared on success and on failure alike,
    // or the next sale imported through this object would take it for its items.
    cfopItens_ = cfopItens;
    try {
        transacao(nota, [&] {
            gravaCabecalho(nota, TFonteNFe::Venda, cabecalho);
            excluiItens(nota);
            insereItens(nota, TFonteNFe::Venda, itens);
        });
    } catch (...) {
        cfopItens_.clear();
        throw;
    }
    cfopItens_.clear();
}

// Each character of the series must be a digit from 0 to 9. An empty series passes, and the query
// reads a row's null SERIE as ''.
void TServicoImportaNFe::ImportaNFCe(TLinhaNFe& nota, int numero, const QString& serie) {
    for (const QChar c : serie)
        if (c < '0' || c > '9') throw ENFe(QStringLiteral("Serie invalida, digite uma Serie valida."));
    const auto doc = consulta(defFonteImporta(TFonteNFe::NFCe).Cabecalho, {{"N", numero}, {"S", serie}});
    if (doc.empty()) throw ENFe(MensagemNaoEncontrado(TFonteNFe::NFCe));
    const TLinhaNFe& nfce = doc.front();
    const auto itens = itensFonte(TFonteNFe::NFCe, nfce.I("CODIGO"));
    transacao(nota, [&] {
        nota.Set("FK_VENDEDOR", nfce.V("VENDEDOR"));
        // A customer already chosen on the note is kept; the NFC-e's own is used only when the
        // note has none.
        if (nota.V("ID_CLIENTE").isNull() || nota.I("ID_CLIENTE") == 0)
            nota.Set("ID_CLIENTE", nfce.V("CLIENTE"));
        nota.Set("DESCONTO", nfce.N("DESCONTO"));
        nota.Set("FINALIDADE", "1");
        const auto e = consulta("SELECT UF FROM EMPRESA WHERE CODIGO = :E", {{"E", nota.V("FKEMPRESA")}});
        const auto c = consulta("SELECT UF FROM PESSOA WHERE CODIGO = :C", {{"C", nota.I("ID_CLIENTE")}});
        const QString ufEmpresa = e.empty() ? QString() : e.front().S("UF");
        const QString ufCliente = c.empty() ? QString() : c.front().S("UF");
        // Depends on the customer settled above, since the state is looked up from the note.
        // Company and customer both in SP give 5929, SP and RJ give 6929. When neither state is
        // found, both are empty, compare equal and give 5929.
        nota.Set("CFOP", ufEmpresa == ufCliente ? 5929 : 6929);
        servico_.GravaCabecalho(nota);
        const QString chave = nfce.S("CHAVE");
        bool tem = false;
        for (const auto& r : servico_.Referencias(nota.I("CODIGO")))
            tem = tem || r.S("REFERENCIA") == chave;
        if (!tem) servico_.InsereReferencia(nota.I("CODIGO"), chave);
        excluiItens(nota);
        insereItens(nota, TFonteNFe::NFCe, itens);
    });
}

// An empty list changes nothing. All the sales are looked up before the transaction, so one that
// is missing or not closed stops the import before anything is written. Each entry adds its items,
// so a number given twice enters twice.
void TServicoImportaNFe::ImportaVendas(TLinhaNFe& nota, const std::vector<int>& vendas) {
    if (vendas.empty()) return;
    std::vector<TLinhaNFe> docs;
    for (int v : vendas) {
        const auto d = consulta(defFonteImporta(TFonteNFe::Venda).Cabecalho, {{"N", v}});
        if (d.empty()) throw ENFe(MensagemNaoEncontrado(TFonteNFe::Venda));
        docs.push_back(d.front());
    }
    transacao(nota, [&] {
        nota.Set("FK_VENDEDOR", docs.front().V("VENDEDOR"));
        nota.Set("ID_CLIENTE", docs.front().V("CLIENTE"));
        servico_.GravaCabecalho(nota);
        excluiItens(nota);
        double desconto = 0;
        for (const auto& d : docs) {
            const auto itens = itensFonte(TFonteNFe::Venda, d.I("CODIGO"));
            // Two sales with discounts of 5.00 and 3.00, the first with another 2.00 on its items,
            // leave the note with 10.00.
            desconto += d.N("DESCONTO") + descontoItens(itens);
            insereItens(nota, TFonteNFe::Venda, itens);
        }
        nota.Set("DESCONTO", desconto);
        // The sum is known only after the last sale, so the header is saved a second time. The
        // totals are refreshed after that, as the items went in before this discount was set.
        servico_.GravaCabecalho(nota);
        servico_.AtualizaTotais(nota);
    });
}

// The list is taken by value so that sorting leaves the caller's order alone. The header query
// runs for the lowest code alone: ticking 12, 7 and 9 takes salesperson and customer from 7, then
// items in the order 7, 9, 12. The note's DESCONTO is not changed here.
void TServicoImportaNFe::ImportaLista(TLinhaNFe& nota, TFonteNFe fonte, std::vector<int> codigos) {
    if (codigos.empty()) throw ENFe(QStringLiteral("Nenhuma O.S. selecionada."));
    std::sort(codigos.begin(), codigos.end());
    const auto primeiro = consulta(defFonteImporta(fonte).Cabecalho, {{"N", codigos.front()}});
    if (primeiro.empty()) throw ENFe(MensagemNaoEncontrado(fonte));
    transacao(nota, [&] {
        nota.Set("FK_VENDEDOR", primeiro.front().V("VENDEDOR"));
        nota.Set("ID_CLIENTE", primeiro.front().V("CLIENTE"));
        servico_.GravaCabecalho(nota);
        excluiItens(nota);
        for (int codigo : codigos) {
            insereItens(nota, fonte, itensFonte(fonte, codigo));
            // Marked before the commit, right after its items went in; quotes get no mark here.
            if (fonte == TFonteNFe::OrdemServico)
                core::MarcaImportado(sessao_, core::TDocumentoImportado::OrdemServico, codigo);
        }
    });
}

// Any source other than OrdemServico lists quotes. Both ends of the period are included, and the
// aliases let one loop read either table.
std::vector<TDocumentoImportacao> TServicoImportaNFe::ListaImportacao(TFonteNFe fonte, const QDate& inicio,
                                                                      const QDate& fim) {
    const QString sql =
        fonte == TFonteNFe::OrdemServico
            ? QStringLiteral(
                  "SELECT CODIGO, DATA_INICIO AS DATA, NOME AS CLIENTE, TOTAL_GERAL AS TOTAL FROM "
                  "OS_MASTER WHERE DATA_INICIO BETWEEN :I AND :F AND SITUACAO = 'F' ORDER BY CODIGO")
            : QStringLiteral(
                  "SELECT CODIGO, DATA, CLIENTE, TOTAL FROM ORCAMENTO WHERE DATA BETWEEN :I AND :F "
                  "AND SITUACAO = 'F' ORDER BY CODIGO");
    std::vector<TDocumentoImportacao> r;
    for (const auto& l : consulta(sql, {{"I", inicio}, {"F", fim}}))
        r.push_back({l.I("CODIGO"), l.D("DATA"), l.S("CLIENTE").left(50), l.N("TOTAL")});
    return r;
}

// Builds the query from fixed fragments; the typed text enters only as the parameter :T. CHK
// starts as 'N' on every row.
std::vector<TLinhaNFe> TServicoImportaNFe::Vendas(const TFiltroVendasNFe& filtro) {
    QString sql = QStringLiteral("SELECT VM.*, P.RAZAO, C.DESCRICAO AS CONTA, V.NOME, CAST('N' AS "
                                 "VARCHAR(1)) AS CHK FROM VENDAS_MASTER VM LEFT JOIN PESSOA "
                                 "P ON P.CODIGO = VM.ID_CLIENTE LEFT JOIN CONTAS C ON C.CODIGO = VM.FK_CAIXA "
                                 "LEFT JOIN VENDEDORES V ON "
                                 "V.CODIGO = VM.FK_VENDEDOR WHERE VM.FKEMPRESA = :E AND VM.SITUACAO = 'F' "
                                 "AND VM.DATA_EMISSAO >= :I AND "
                                 "VM.DATA_EMISSAO <= :F");
    QVariantMap p{{"E", sessao_.Empresa}, {"I", filtro.Inicio}, {"F", filtro.Fim}};
    const QString texto = filtro.Texto.trimmed();
    // Indexed by filtro.Coluna, with an empty entry at 0 so that the positions match the column
    // numbers.
    static const char* const ordens[] = {"",
                                         " ORDER BY VM.CODIGO",
                                         " ORDER BY VM.DATA_EMISSAO",
                                         " ORDER BY P.RAZAO",
                                         " ORDER BY C.DESCRICAO",
                                         " ORDER BY V.NOME",
                                         " ORDER BY VM.TOTAL"};
    // Column 1 looks for the exact number, 3 to 5 for names that start with the text, and 6 for
    // totals of at least the amount. A decimal comma is accepted: "150,50" becomes 150.5, but
    // "1.234,50" becomes "1.234.50", which is no number. For columns 0 and 2 the text is ignored.
    if (!texto.isEmpty()) {
        bool ok = true;
        switch (filtro.Coluna) {
        case 1:
            p["T"] = texto.toInt(&ok);
            sql += " AND VM.CODIGO = :T";
            break;
        case 3:
            sql += " AND P.RAZAO LIKE :T";
            break;
        case 4:
            sql += " AND C.DESCRICAO LIKE :T";
            break;
        case 5:
            sql += " AND V.NOME LIKE :T";
            break;
        case 6:
            p["T"] = QString(texto).replace(',', '.').toDouble(&ok);
            sql += " AND VM.TOTAL >= :T";
            break;
        default:
            break;
        }
        // :T is bound here only for the LIKE columns, as columns 1 and 6 have already bound their
        // number.
        if (filtro.Coluna >= 3 && filtro.Coluna <= 5) p["T"] = texto + "%";
        // a number that is not one finds nothing
        if (!ok) return {};
    }
    // The range check keeps the array index valid; any other column leaves the rows without a
    // defined order.
    if (filtro.Coluna >= 1 && filtro.Coluna <= 6)
        sql += QString::fromLatin1(ordens[filtro.Coluna]) + (filtro.Descendente ? " DESC" : " ASC");
    return consulta(sql, p);
}

// Leaves out cancelled items by the same condition as the sale import, so the list shows the rows
// an import would take. An item whose product no longer exists still appears, with a null PRODUTO.
std::vector<TLinhaNFe> TServicoImportaNFe::ItensVenda(int venda) {
    return consulta(
        "SELECT VD.*, PR.DESCRICAO AS PRODUTO, PR.CFOP AS CFOP_PRODUTO FROM VENDAS_DETALHE VD LEFT "
        "JOIN PRODUTO PR ON PR.CODIGO = VD.ID_PRODUTO WHERE VD.FKVENDA = :V AND (VD.SITUACAO IS NULL "
        "OR VD.SITUACAO <> 'C') ORDER BY VD.ITEM",
        {{"V", venda}});
}

// Payments of zero or with a null VALOR are left out; one whose payment form is not found stays,
// without a description.
std::vector<TLinhaNFe> TServicoImportaNFe::PagamentosVenda(int venda) {
    return consulta(
        "SELECT F.ID_FORMA, FP.DESCRICAO, F.VALOR FROM VENDAS_FPG F LEFT JOIN FORMA_PAGAMENTO FP ON "
        "FP.CODIGO = F.ID_FORMA WHERE F.VENDAS_MASTER = :V AND F.VALOR > 0 ORDER BY F.CODIGO",
        {{"V", venda}});
}

} // namespace qelt::nfe
