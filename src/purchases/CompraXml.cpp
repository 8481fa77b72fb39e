/*
 * Turns the staged invoice into a purchase with its items, product classification and payable
 * titles. Finaliza leads: it checks the staging, then opens one transaction in which the supplier,
 * units and links are saved before the purchase, the items and the titles, and the staging is
 * removed last. The order matters because the items need the purchase's ID and read the links just
 * saved. An open purchase with the same number and supplier is reused, so the steps replace
 * earlier items and titles instead of adding to them.
 */
#include "purchases/CompraXml.h"

#include "finance/Titulos.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "purchases/ColunasImpostoCompra.h"
#include "purchases/EntradaFiscal.h"
#include "purchases/ServicoCompra.h"
#include "purchases/Tabelas.h"
#include "purchases/VinculoXml.h"
#include "registers/produtos/ProdutoFornecedor.h"

namespace qelt::purchases {

namespace {

// Staged header column -> purchase column, besides the note's totals (ColunasTotalCompra): the
// bases the staging sums from its items.
const std::pair<const char*, const char*> kCabecalhoCompra[] = {{"DATA_EMISSAO_NF", "DTEMISSAO"},
                                                                {"ID_FORNECEDOR", "FORNECEDOR"},
                                                                {"MODELO", "MODELO"},
                                                                {"SERIE", "SERIE"},
                                                                {"CHAVE", "CHAVE"},
                                                                {"NOTA_FISCAL", "NR_NOTA"},
                                                                {"BASE_IPI", "BASE_IPI"},
                                                                {"BASE_PIS", "BASE_PIS"},
                                                                {"BASE_COFINS", "BASE_COF"},
                                                                {"XML", "XML"},
                                                                {"DEST_ACEITO_POR", "DEST_ACEITO_POR"}};

// Staged item column -> purchase item column, besides the taxes (ColunasImpostoCompra,
// ColunasSituacaoCompra).
const std::pair<const char*, const char*> kItemCompra[] = {{"ID_PRODUTO_LOC", "FK_PRODUTO"},
                                                           {"ID_PRODUTO_FOR", "FK_PRODUTO_FORN"},
                                                           {"CST_ICMS", "CST_ICM"},
                                                           {"PRECO_S", "VL_UNITARIO"},
                                                           {"QTD_TOTAL", "QTD"},
                                                           {"QTD_TOTAL", "E_MEDIO"},
                                                           {"FRETE", "FRETE1"},
                                                           {"DESPESAS", "DESPESA"},
                                                           {"SEGURO", "SEGURO"},
                                                           {"DESCONTO", "DESCONTO"},
                                                           {"PR_VENDA", "PR_VENDA"},
                                                           {"PR_ANTERIOR", "PR_ANTERIOR"},
                                                           {"PR_MARGEM", "PR_MARGEM"},
                                                           {"PR_SUGESTAO", "PR_SUGESTAO"},
                                                           {"PR_VENDA_ANTERIOR", "PR_VENDA_ANTERIOR"},
                                                           {"PR_CUSTO2", "PR_CUSTO2"},
                                                           {"PERC_CUSTO", "PERC_CUSTO"}};

// The entry CFOP chosen before wins: the operator's in the staging, then the supplier link's.
QString cfopEscolhido(data::TConnection& conn, int empresa, int fornecedor, const TRegistro& s) {
    // The operator's choice counts only if EhCfopEntrada accepts it; otherwise the supplier link
    // is consulted. An empty answer tells gravaItens to derive the CFOP itself.
    if (EhCfopEntrada(s.S("CFOP_E"))) return s.S("CFOP_E").trimmed();
    const QString doVinculo =
        data::ExecScalar(conn,
                         QStringLiteral("SELECT FIRST 1 CFOP FROM XMLPRODUTO WHERE ID_FORNECEDOR = :F AND "
                                        "ID_PRODUTO_FORN = :P AND FKEMPRESA = :E"),
                         {{"F", fornecedor}, {"P", s.S("ID_PRODUTO_FOR")}, {"E", empresa}})
            .toString()
            .trimmed();
    // The link's CFOP passes the same test, so one that is missing or not an entry code is dropped
    // here and does not reach the item.
    return EhCfopEntrada(doVinculo) ? doVinculo : QString();
}

} // namespace

// Reads only and throws at the first rule broken, so Finaliza can call it before opening its
// transaction.
void TServicoCompraXml::Confere() const {
    const auto cab = xml_.Cabecalho();
    if (!cab) throw ECompra(QStringLiteral("Não existe xml a p/ ser lido!"));
    if (cab->S("CFOP").trimmed().isEmpty()) throw ECompra(QStringLiteral("Informe o CFOP de Entrada!"));
    data::TConnection& conn = xml_.Sessao().Banco();
    // Only a finished purchase ('F') with this number and supplier blocks the entry. One in
    // another status passes here and is picked up again by gravaCompra.
    if (!data::ExecScalar(
             conn,
             QStringLiteral("SELECT FIRST 1 NR_NOTA FROM COMPRA WHERE NR_NOTA = :NOTA AND FORNECEDOR = "
                            ":FORN AND STATUS = 'F'"),
             {{"NOTA", cab->S("NOTA_FISCAL")}, {"FORN", cab->I("ID_FORNECEDOR")}})
             .isNull())
        throw ECompra(QStringLiteral("Já existe nota cadastrada com este Número!"));
    // gravaItens writes the link as the item's FK_PRODUTO and looks up the product's use by it, so
    // no item may arrive without one.
    if (data::ExecScalar(conn,
                         QStringLiteral("SELECT COUNT(*) FROM XML_DETAIL WHERE ID_PRODUTO_LOC IS NULL AND "
                                        "FK_XML_MASTER = :ID"),
                         {{"ID", cab->I("CODIGO")}})
            .toInt() > 0)
        throw ECompra(QStringLiteral("Existem produtos sem vincular!"));
}

QString TServicoCompraXml::AvisoMargem() const {
    QString lista;
    // An item is listed when both conditions hold. With margin 0, cost 12.00 and sale price 10.00
    // it is listed; with cost 8.00, or with a margin of 5, it is not.
    for (const TRegistro& i : xml_.Itens())
        if (i.N("PR_MARGEM") <= 0 && i.N("PRECO_S") > i.N("PR_VENDA"))
            lista += QStringLiteral("- ") + i.S("DESCRICAO_FORNECEDOR") + QStringLiteral("\r\n");
    // An empty text means there is nothing to ask. Finaliza does not call this method, so the
    // question belongs before that call.
    if (lista.isEmpty()) return {};
    return QStringLiteral(
               "A T E N Ç Ã O ! \r\nPRODUTOS COM MARGEM DE LUCRO ZERADOS OU CUSTO MAIOR QUE PREÇO DE "
               "VENDA:\r\n\r\n") +
           lista + QStringLiteral("\r\n\r\nTEM CERTEZA QUE QUER FINALIZAR?");
}

int TServicoCompraXml::gravaCompra(const TRegistro& cab, bool temDuplicatas) {
    data::TConnection& conn = xml_.Sessao().Banco();
    const int empresa = xml_.Sessao().Empresa;
    QVariantMap v;
    // The supplier copied here is the one Finaliza put into `cab` after registering it, not
    // necessarily the one first staged.
    for (const auto& [origem, destino] : kCabecalhoCompra)
        v.insert(QLatin1String(destino), cab.V(QLatin1String(origem)));
    for (const TColunaTotalCompra& c : ColunasTotalCompra())
        v.insert(QLatin1String(c.compra), cab.V(QLatin1String(c.staging)));
    v.insert(QStringLiteral("EMPRESA"), empresa);
    v.insert(QStringLiteral("NOME"),
             data::ExecScalar(conn, QStringLiteral("SELECT RAZAO FROM PESSOA WHERE CODIGO = :C"),
                              {{"C", cab.I("ID_FORNECEDOR")}})
                 .toString()
                 .left(100));
    v.insert(QStringLiteral("EHFISCAL"), "S");
    v.insert(QStringLiteral("LEUXML"), "S");
    v.insert(QStringLiteral("AJUSTA_PC"), "N");
    // gravaItens reads this flag back from the saved purchase and copies it to each item's
    // GERA_CP.
    v.insert(QStringLiteral("AJUSTA_PV"), "N");
    // The flag is written only when there are instalments; without them a reused purchase keeps
    // the value it had.
    if (temDuplicatas) v.insert(QStringLiteral("LEU_DUPLICATA"), "S");
    // Looks for a purchase of this note that was begun and not finished, taking the lowest ID if
    // there are several. Reusing it keeps the note from being entered twice.
    const QVariant aberta = data::ExecScalar(
        conn,
        QStringLiteral(
            "SELECT FIRST 1 ID FROM COMPRA WHERE NR_NOTA = :NOTA AND FORNECEDOR = :FORN AND STATUS <> "
            "'F' ORDER BY ID"),
        {{"NOTA", cab.S("NOTA_FISCAL")}, {"FORN", cab.I("ID_FORNECEDOR")}});
    if (!aberta.isNull()) {
        // The update gets the whole map, nulls included, unlike the new purchase below, where
        // nulls are left out.
        AtualizaLinha(conn, QStringLiteral("COMPRA"), QStringLiteral("ID"), aberta, v);
        return aberta.toInt();
    }
    // a new purchase starts from the entry's defaults: money at 0, open, entered today
    QVariantMap nova = TServicoCompra(xml_.Sessao()).NovaCompra().Valores();
    // The defaults' ID is dropped because InsereComChave supplies the real one.
    nova.remove(QStringLiteral("ID"));
    // A staged null must not overwrite a default: a freight total left null in the staging keeps
    // the 0 that the new purchase starts with.
    for (auto it = v.begin(); it != v.end(); ++it)
        if (!it.value().isNull()) nova.insert(it.key(), it.value());
    v = nova;
    return InsereComChave(conn, QStringLiteral("COMPRA"), QStringLiteral("ID"), [&](int chave) {
        v.insert(QStringLiteral("ID"), chave);
        InsereLinha(conn, QStringLiteral("COMPRA"), v);
    });
}

void TServicoCompraXml::gravaItens(const TRegistro& compra, const std::vector<TRegistro>& itens) {
    data::TConnection& conn = xml_.Sessao().Banco();
    const int id = compra.I("ID");
    // A reused purchase may already have items. They are cleared first so that the staging's list
    // replaces them and does not double them.
    data::ExecStatement(conn, QStringLiteral("DELETE FROM COMPRA_ITENS WHERE FK_COMPRA = :ID"), {{"ID", id}});
    const TConfigXml& cfg = xml_.Config();
    const int fornecedor = compra.I("FORNECEDOR");
    const QString ufFornecedor =
        data::ExecScalar(conn, QStringLiteral("SELECT UF FROM PESSOA WHERE CODIGO = :C"), {{"C", fornecedor}})
            .toString();
    int numero = 0;
    // Remembers across the loop whether AplicaCreditoEntrada answered true for at least one item;
    // the header step at the end depends on it.
    bool semCredito = false;
    for (const TRegistro& s : itens) {
        QVariantMap v;
        // QTD_TOTAL appears twice in the table, so one staged quantity fills both QTD and E_MEDIO.
        for (const auto& [origem, destino] : kItemCompra)
            v.insert(QLatin1String(destino), s.V(QLatin1String(origem)));
        for (const TColunaSituacaoCompra& c : ColunasSituacaoCompra())
            v.insert(QLatin1String(c.compra), s.V(QLatin1String(c.staging)));
        // Both names must exist for a copy. REDBC and VFCP_ST have no purchase column and are
        // skipped, which also leaves out the rows meant for an NF-e being entered.
        for (const TColunaImpostoCompra& c : ColunasImpostoCompra())
            if (c.staging && c.compra) v.insert(QLatin1String(c.compra), s.V(QLatin1String(c.staging)));
        // Items are numbered from 1 in the order in which the staging returned them.
        v.insert(QStringLiteral("ITEM"), ++numero);
        v.insert(QStringLiteral("FK_COMPRA"), id);
        v.insert(QStringLiteral("EMPRESA"), xml_.Sessao().Empresa);
        v.insert(QStringLiteral("DESCRICAO"), s.S("VIRTUAL_DESCRICAO").left(100));
        // The operation is filled in even when a CFOP was already chosen, because its Destino and
        // Substituicao also decide the credit below.
        TOperacaoEntrada op;
        op.CfopFornecedor = s.S("CFOP");
        op.UfFornecedor = ufFornecedor;
        op.UfEmpresa = cfg.UF;
        op.Destino = DestinoDoProduto(conn, s.I("ID_PRODUTO_LOC"));
        op.Substituicao = RecebidaComSubstituicao(s.S("CST_E"), s.S("CSOSN"), s.S("CFOP"), s.N("VL_ST"));
        const QString escolhido = cfopEscolhido(conn, xml_.Sessao().Empresa, fornecedor, s);
        const QString cfop = escolhido.isEmpty() ? CfopEntrada(op) : escolhido;
        v.insert(QStringLiteral("CFOP"), cfop);
        // The call stands to the left of || so that it runs for every item. With the operands
        // swapped, the first true would short-circuit the rest and later items would be saved
        // without this step. It also has to come before the insert, as it works on the row being
        // built.
        semCredito = AplicaCreditoEntrada(v, op.Destino, op.Substituicao, cfop) || semCredito;
        // the unit cost is already net of the discount kept apart
        v.insert(QStringLiteral("VL_ITEM"), br::ArredondaReais(s.N("QTD_TOTAL") * s.N("PRECO_S")));
        v.insert(QStringLiteral("EH_FISCAL"), "S");
        // These three come from the purchase as stored, so the items agree with their header even
        // when an open purchase was reused.
        v.insert(QStringLiteral("GERA_CP"), compra.S("AJUSTA_PV"));
        v.insert(QStringLiteral("GERA_ES"), compra.S("GERA_ES"));
        v.insert(QStringLiteral("SITUACAO"), compra.S("STATUS"));
        v.insert(QStringLiteral("QTD_DEVOLVIDA"), 0.0);
        InsereComChave(conn, QStringLiteral("COMPRA_ITENS"), QStringLiteral("ID"), [&](int chave) {
            v.insert(QStringLiteral("ID"), chave);
            InsereLinha(conn, QStringLiteral("COMPRA_ITENS"), v);
        });
        // The classification starts from the staged item and the configured ICMS rates, then
        // CompletaNcm works on the same map before it goes to the product.
        QVariantMap p = ClassificacaoProduto(s, cfg.AliqIcms, cfg.AliqIcmsExterno);
        CompletaNcm(xml_.Sessao(), s, p);
        // Only a CEST of exactly 7 characters is passed on; a blank or partial one is left out of
        // the map.
        if (s.S("CEST").size() == 7) p.insert(QStringLiteral("CEST"), s.S("CEST"));
        // the purchase fills the product's classification, never rewrites its sale taxation
        registers::PreencheTributacaoProduto(xml_.Sessao(), s.I("ID_PRODUTO_LOC"), p);
    }
    // Runs after the loop because it works on the purchase's stored items, which must all be
    // there.
    TServicoCompra::CompletaTotaisItens(conn, id, true);
    // The header still has the note's ICMS totals at this point. They are redone from the items
    // only if the credit step changed the outcome for at least one of them.
    if (semCredito) IcmsDoCabecalhoPelosItens(conn, id);
}

void TServicoCompraXml::geraContasPagar(const TRegistro& compra, const std::vector<TRegistro>& duplicatas) {
    finance::TServicoTitulos titulos(xml_.Sessao());
    // Earlier titles of this purchase are removed even when there are no instalments now, so a
    // reused purchase does not keep titles from a previous attempt.
    titulos.RemovePagarCompra(compra.I("ID"));
    for (const TRegistro& d : duplicatas) {
        finance::TServicoTitulos::TPagarCompra p;
        p.Compra = compra.I("ID");
        p.Fornecedor = compra.I("FORNECEDOR");
        p.Empresa = compra.I("EMPRESA");
        p.Doc = d.S("DOCUMENTO");
        // For purchase 15 the history reads "REF.COMPRA Nº15": it carries the purchase's own ID,
        // while the instalment's document number goes into Doc.
        p.Historico = QStringLiteral("REF.COMPRA Nº") + QString::number(compra.I("ID"));
        p.Vencimento = d.D("DATA_VENCIMENTO");
        p.Valor = br::Centavos(d.N("VALOR"));
        titulos.InserePagarCompra(p);
    }
}

int TServicoCompraXml::Finaliza() {
    Confere();
    // A copy, because the registered supplier's code is set on it below and the later steps must
    // see that code.
    TRegistro cab = *xml_.Cabecalho();
    // Items and instalments are loaded before anything is written, and the steps below work from
    // these lists.
    const auto itens = xml_.Itens();
    const auto duplicatas = xml_.Duplicatas();
    data::TTransactionGuard guarda(xml_.Sessao().Banco());
    // what the note brings into the registers enters only with the purchase
    cab.Set("ID_FORNECEDOR", xml_.RegistraFornecedor(cab));
    xml_.RegistraUnidades();
    // The links are saved under the registered supplier and before gravaItens, which searches
    // XMLPRODUTO by that supplier for a CFOP.
    for (const TRegistro& i : itens)
        xml_.gravaVinculo(cab.I("ID_FORNECEDOR"), i);
    const int id = gravaCompra(cab, !duplicatas.empty());
    // The row is read back because gravaItens needs columns that the staging does not supply, such
    // as GERA_ES and STATUS, which come from the defaults or from the reused purchase.
    const auto compra =
        LeLinha(xml_.Sessao().Banco(), QStringLiteral("SELECT * FROM COMPRA WHERE ID = :ID"), {{"ID", id}});
    gravaItens(*compra, itens);
    geraContasPagar(*compra, duplicatas);
    // The staging goes last and in the same transaction, so it disappears only together with the
    // commit of the purchase that replaces it.
    xml_.Exclui();
    guarda.Commit();
    return id;
}

void TServicoCompraXml::MarcaReajuste() {
    data::TTransactionGuard guarda(xml_.Sessao().Banco());
    // The import's header key is the user's code, hence the user bound to FK_XML_MASTER. Only
    // items with no OPERACAO are marked, so one that already has a value keeps it and a second run
    // changes nothing.
    data::ExecStatement(xml_.Sessao().Banco(),
                        QStringLiteral("UPDATE XML_DETAIL SET OPERACAO = 'M' WHERE FK_XML_MASTER = :ID AND "
                                       "FKEMPRESA = :E AND OPERACAO IS NULL"),
                        {{"ID", xml_.Sessao().Usuario}, {"E", xml_.Sessao().Empresa}});
    guarda.Commit();
}

} // namespace qelt::purchases
