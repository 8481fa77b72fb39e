/*
 * Decides how a supplier's invoice item enters the shop's books: what the goods are for, which
 * entry CFOP they get and whether their ICMS stays as credit. The product's TIPO gives the
 * destination, which together with the two states, the supplier's CFOP and the tax substitution
 * leads to the code. AplicaCreditoEntrada then takes that code and clears the ICMS of an item in
 * memory, and IcmsDoCabecalhoPelosItens sums the stored items into the purchase.
 */
#include "purchases/EntradaFiscal.h"

#include "fiscal/nfe/modelo/GruposICMS.h"
#include "platform/data/Query.h"
#include "purchases/VinculoXml.h"

#include <QStringList>

namespace qelt::purchases {

TDestinoCompra DestinoDoTipoItem(const QString& tipoItem) {
    const QString t = tipoItem.trimmed().left(2);
    if (t == QLatin1String("07")) return TDestinoCompra::UsoConsumo;
    if (t == QLatin1String("08")) return TDestinoCompra::Ativo;
    static const QStringList producao{"01", "02", "06", "10"};
    if (producao.contains(t)) return TDestinoCompra::Industrializacao;
    // Resale is the fallback for an empty or unlisted type too.
    return TDestinoCompra::Revenda;
}

TDestinoCompra DestinoDoProduto(data::TConnection& conn, int produto) {
    // An item not linked to a product counts as resale, without a query.
    if (produto <= 0) return TDestinoCompra::Revenda;
    return DestinoDoTipoItem(
        data::ExecScalar(conn, QStringLiteral("SELECT TIPO FROM PRODUTO WHERE CODIGO = :C"), {{"C", produto}})
            .toString());
}

bool EhCfopEntrada(const QString& cfop) {
    const QString c = cfop.trimmed();
    bool ok = false;
    c.toInt(&ok);
    // The tests run in this order so that c[0] is read only on a text of four. "1102" passes,
    // "5102" fails on its first digit.
    return ok && c.size() == 4 && c[0] >= u'1' && c[0] <= u'3';
}

namespace {

// Gives the first digit of the entry code: 1 same state, 2 another state, 3 abroad. When both
// states are known they win over the supplier's CFOP, so a 6102 between two addresses in SP still
// gives 1.
QChar ambito(const TOperacaoEntrada& op) {
    const QString ufF = op.UfFornecedor.trimmed().toUpper(), ufE = op.UfEmpresa.trimmed().toUpper();
    const QString cfop = op.CfopFornecedor.trimmed();
    if (ufF == QLatin1String("EX") || cfop.startsWith(u'7')) return u'3';
    if (!ufF.isEmpty() && !ufE.isEmpty()) return ufF == ufE ? u'1' : u'2';
    // no state to compare: the supplier's own CFOP tells
    return cfop.startsWith(u'6') ? u'2' : u'1';
}

// The customer's return of what it bought from the shop (its 5201/5202/5410/5411).
bool devolucaoDeVenda(const QString& cfopFornecedor) {
    static const QStringList d{"201", "202", "410", "411"};
    const QString c = cfopFornecedor.trimmed();
    return c.size() == 4 && (c[0] == u'5' || c[0] == u'6') && d.contains(c.mid(1));
}

// The remittances that are no purchase (bonus, sample, display, repair, consignment, other) enter
// under their own mirror code: 5910 is 1910, 6915 is 2915, 5949 is 1949.
bool remessaEspelhada(const QString& cfopFornecedor) {
    const QString c = cfopFornecedor.trimmed();
    if (c.size() != 4 || (c[0] != u'5' && c[0] != u'6')) return false;
    // A text that is no number becomes 0 and falls outside the range.
    const int resto = c.mid(1).toInt();
    return (resto >= 901 && resto <= 926) || resto == 949;
}

} // namespace

// Remittances are settled first, then returns, and only then does the destination count. Resale
// under substitution gives 1403 within the state and 2403 from another.
QString CfopEntrada(const TOperacaoEntrada& op) {
    const QChar a = ambito(op);
    if (remessaEspelhada(op.CfopFornecedor)) {
        // from abroad only the "other entry" has a code of its own
        if (a == u'3') return QStringLiteral("3949");
        return QString(a) + op.CfopFornecedor.trimmed().mid(1);
    }
    // ST goes with the return too when the customer's note says so (5410/5411)
    const QString fornecedor = op.CfopFornecedor.trimmed();
    // From abroad the substitution codes are not used, whatever the item says.
    const bool st = a != u'3' && (op.Substituicao || fornecedor.mid(1, 2) == QLatin1String("41"));
    const char* resto = nullptr;
    if (devolucaoDeVenda(fornecedor))
        resto = st ? "411" : "202";
    else
        switch (op.Destino) {
        case TDestinoCompra::UsoConsumo:
            resto = st ? "407" : "556";
            break;
        case TDestinoCompra::Ativo:
            resto = st ? "406" : "551";
            break;
        case TDestinoCompra::Industrializacao:
            resto = st ? "401" : "101";
            break;
        case TDestinoCompra::Revenda:
            resto = st ? "403" : "102";
            break;
        }
    return QString(a) + QLatin1String(resto);
}

// One sign is enough: an ST value, the CST, the CSOSN or the supplier's CFOP. The CST is compared
// by its last two digits, so "060" and "60" count alike.
bool RecebidaComSubstituicao(const QString& cstIcms, const QString& csosn, const QString& cfopFornecedor,
                             double valorSt) {
    const QString c = cstIcms.trimmed();
    return valorSt > 0 ||
           (c.size() >= 2 && fiscal::nfe::BlocosSituacaoICMS(false, c.right(2)).SobSubstituicao()) ||
           fiscal::nfe::BlocosSituacaoICMS(true, csosn).SobSubstituicao() || CfopSubstituicao(cfopFornecedor);
}

// Works on the item in memory and returns true only when a value really changed, so false also
// covers an item already cleared.
bool AplicaCreditoEntrada(QVariantMap& item, TDestinoCompra destino, bool substituicao,
                          const QString& cfopEntrada) {
    static const QStringList devolucoes{"201", "202", "410", "411"};
    // A customer's return keeps its ICMS whatever the destination. The first digit is dropped, so
    // 1202 and 2202 are both found.
    if (devolucoes.contains(cfopEntrada.trimmed().mid(1))) return false;
    const bool semCredito =
        destino == TDestinoCompra::UsoConsumo || (substituicao && destino == TDestinoCompra::Revenda);
    if (!semCredito) return false;
    bool mudou = false;
    if (substituicao && destino == TDestinoCompra::Revenda) {
        const QString cst = item.value(QStringLiteral("CST_ICM")).toString().trimmed();
        // a Simples supplier's items were staged as 041 with no origin of their own
        const QString origem = cst.size() == 3 ? cst.left(1) : QStringLiteral("0");
        // The origin digit survives: "110" becomes "160", while a two-digit "10" becomes "060".
        const QString novo = origem + QStringLiteral("60");
        mudou = novo != cst;
        item.insert(QStringLiteral("CST_ICM"), novo);
    }
    for (const char* c : {"BASE_ICMS", "ALIQ_ICMS", "VL_ICMS"}) {
        // Each old value is looked at before the zero replaces it, and a change found earlier is
        // kept.
        mudou = mudou || item.value(QLatin1String(c)).toDouble() != 0;
        item.insert(QLatin1String(c), 0.0);
    }
    return mudou;
}

// Run it after the item rows are stored, since it sums the table. A purchase without items gets 0,
// not null.
void IcmsDoCabecalhoPelosItens(data::TConnection& conn, int compra) {
    data::ExecStatement(
        conn,
        QStringLiteral("UPDATE COMPRA SET BASE_ICM = (SELECT COALESCE(SUM(BASE_ICMS), 0) FROM "
                       "COMPRA_ITENS WHERE FK_COMPRA = :C), TOTAL_ICM = (SELECT "
                       "COALESCE(SUM(VL_ICMS), 0) FROM COMPRA_ITENS WHERE FK_COMPRA = :C) WHERE "
                       "ID = :C"),
        {{"C", compra}});
}

} // namespace qelt::purchases
