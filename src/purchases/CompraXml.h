#pragma once
#include "purchases/ImportacaoXml.h"

namespace qelt::purchases {

// The staged invoice written as an open purchase: header, items, the products' tax data,
// payables from the instalments, the links, and the staging gone, all in one unit.
class TServicoCompraXml {
public:
    explicit TServicoCompraXml(TServicoXml& staging) : xml_(staging) {}

    // The refusals before anything is asked.
    void Confere() const;
    // The question about items of no margin that cost more than they sell for; empty when
    // there is none.
    QString AvisoMargem() const;
    // Returns the purchase's ID. A failure leaves no purchase and keeps the staging.
    int Finaliza();
    // The staged items handed to the price readjustment ("M" where not yet).
    void MarcaReajuste();

private:
    int gravaCompra(const TRegistro& cab, bool temDuplicatas);
    void gravaItens(const TRegistro& compra, const std::vector<TRegistro>& itens);
    void geraContasPagar(const TRegistro& compra, const std::vector<TRegistro>& duplicatas);
    TServicoXml& xml_;
};

} // namespace qelt::purchases
