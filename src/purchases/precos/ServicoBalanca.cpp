/*
 * Turns the products that carry a scale prefix into load items and passes them to the device
 * component that writes the scale's files. Gera gets its rows from Itens, so the price and the
 * type of an item are settled before the component runs.
 */
#include "purchases/precos/ServicoBalanca.h"

#include "platform/data/Query.h"

namespace qelt::purchases {

QVector<devices::TVizeCargaBalItem> TServicoBalanca::Itens(QDate hoje) const {
    // An omitted date arrives as an invalid QDate and becomes the session's current day.
    if (!hoje.isValid()) hoje = sessao_.Hoje();
    const QVariant tipo =
        data::ExecScalar(sessao_.Banco(), "SELECT TIPO_BALANCA FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
                         {{"E", sessao_.Empresa}});
    QVector<devices::TVizeCargaBalItem> itens;
    const auto linhas = data::ExecRows(
        sessao_.Banco(),
        "SELECT CODIGO, DESCRICAO, PR_VENDA, PRECO_PROMO_VAREJO, INICIO_PROMOCAO, FIM_PROMOCAO FROM PRODUTO "
        "WHERE PREFIXO_BALANCA IS NOT NULL AND PREFIXO_BALANCA <> '' ORDER BY CODIGO");
    for (const QVariantMap& r : linhas) {
        devices::TVizeCargaBalItem i;
        i.Codigo = r.value("CODIGO").toInt();
        i.Descricao = r.value("DESCRICAO").toString();
        const QDate inicio = r.value("INICIO_PROMOCAO").toDate(), fim = r.value("FIM_PROMOCAO").toDate();
        // Both dates must be set, and both end days count: with a window of 1 to 10 March, 10
        // March still takes the promotional price and 11 March the sale price.
        const bool promocao = inicio.isValid() && fim.isValid() && hoje >= inicio && hoje <= fim;
        i.ValorVenda = (promocao ? r.value("PRECO_PROMO_VAREJO") : r.value("PR_VENDA")).toDouble();
        // A null setting, or a code outside 1 to 3, leaves the type the item was constructed with.
        if (!tipo.isNull()) {
            switch (tipo.toInt()) {
            case 1:
                i.Tipo = devices::tpvPeso;
                break;
            case 2:
                i.Tipo = devices::tpvUnidade;
                break;
            case 3:
                i.Tipo = devices::tpvEAN13;
                break;
            default:
                break;
            }
        }
        i.ModeloEtiqueta = 1;
        i.Setor.Codigo = 1;
        i.Validade = 0;
        itens << i;
    }
    return itens;
}

void TServicoBalanca::Gera(devices::TVizeCargaBalModelo modelo, const QString& pasta,
                           const devices::TVizeCargaBalProgresso& progresso, QDate hoje) const {
    const auto itens = Itens(hoje);
    devices::TVizeCargaBal carga;
    carga.Modelo = modelo;
    carga.Produtos = itens;
    carga.OnProgresso = progresso;
    carga.GerarArquivos(pasta);
}

} // namespace qelt::purchases
