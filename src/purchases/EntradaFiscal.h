#pragma once
#include <QString>
#include <QVariantMap>

namespace qelt::data {
class TConnection;
}

namespace qelt::purchases {

// What the shop buys the goods for, as the product's item type says.
enum class TDestinoCompra { Revenda, Industrializacao, UsoConsumo, Ativo };

// From PRODUTO.TIPO ("00-MERCADORIA PARA REVENDA", "07-MATERIAL DE USO/CONSUMO", ...): 01, 02, 06
// and 10 go into production, 07 is used up, 08 is a fixed asset; anything else is resold.
TDestinoCompra DestinoDoTipoItem(const QString& tipoItem);
// The product's item type read from the register (resale when the product is not found).
TDestinoCompra DestinoDoProduto(data::TConnection& conn, int produto);

// An entry as the entry CFOP needs it.
struct TOperacaoEntrada {
    QString CfopFornecedor; // the supplier's exit CFOP, when there is a note
    QString UfFornecedor, UfEmpresa;
    TDestinoCompra Destino = TDestinoCompra::Revenda;
    bool Substituicao = false; // tax retained before (ST)
};

// The entry CFOP: first digit 1 from the shop's state, 2 from another, 3 from abroad; then the
// purpose (resale 102, production 101, use and consumption 556, fixed assets 551, a return of
// the shop's own sale 202), with its code under ST (403, 401, 407, 406, 411). Abroad has no ST
// codes. A remittance that is no purchase (x901-x926, x949) enters under its mirror code.
QString CfopEntrada(const TOperacaoEntrada& op);
// An entry CFOP chosen before (the link's or the operator's) stands; anything else is none.
bool EhCfopEntrada(const QString& cfop);

// Whether the goods come with the tax retained before: CST 10/30/60/70, CSOSN 201/202/203/500,
// an ST exit CFOP or an ST value on the item.
bool RecebidaComSubstituicao(const QString& cstIcms, const QString& csosn, const QString& cfopFornecedor,
                             double valorSt);

// The item's ICMS columns (CST_ICM, BASE_ICMS, ALIQ_ICMS, VL_ICMS of COMPRA_ITENS) as the entry
// books them: goods bought under ST for resale enter as CST 60 (origin kept) with no own ICMS, the
// ST columns left for the files' informative fields; goods for use and consumption take no credit
// either. A return of the shop's own sale (entry CFOP x201, x202, x410, x411) takes back what the
// sale paid and stays as it is. Returns whether anything changed.
bool AplicaCreditoEntrada(QVariantMap& item, TDestinoCompra destino, bool substituicao,
                          const QString& cfopEntrada);
// The purchase header's ICMS base and value made what its items credit, so that C100, C190 and
// E110 agree; the note's total stays.
void IcmsDoCabecalhoPelosItens(data::TConnection& conn, int compra);

} // namespace qelt::purchases
