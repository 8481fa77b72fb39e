#pragma once
#include "core/Sessao.h"
#include "purchases/Registro.h"

#include <vector>

namespace qelt::purchases {

// The two row sources of the price readjustment: a purchase's items and a staged
// invoice's items. The variant decides the base price, the cost-percentage and quantity
// rules, what opening does and what concluding writes.
enum class TVarianteReajuste { Compra, Preparada };

class TServicoReajuste {
public:
    TServicoReajuste(core::TSessao sessao, TVarianteReajuste variante);

    TVarianteReajuste Variante() const { return variante_; }
    bool ModoCusto() const { return modoCusto_; }
    // The rows of one purchase (COMPRA_ITENS) or staged invoice (XML_DETAIL), with the
    // product's bar code and (staged) current sale price.
    std::vector<TRegistro> Abre(int id);

    // The price the margin is put on: the cost with percentage in cost mode, else the
    // unit price paid (purchase) or the net cost per shop unit (staged).
    double Base(const TRegistro& r) const;
    void AlteraPercCusto(TRegistro& r) const;
    void AlteraMargem(TRegistro& r) const;
    // Staged rows: units per package changed.
    void AlteraQuantidade(TRegistro& r) const;
    // Staged rows: "Fator F5", multiply <-> divide.
    void TrocaFator(TRegistro& r) const;
    // Margin from the sale price; a zero base leaves the margin alone.
    void RecalculaMargem(TRegistro& r) const;

    // Saves a row; a sale price different from `precoAnterior` stamps the product's price date.
    void Salva(const TRegistro& r, double precoAnterior);
    // Recomputes and saves every margin; the purchase variant then writes the products'
    // prices (a product whose price cannot be derived keeps its own).
    void Conclui(std::vector<TRegistro>& linhas);

private:
    core::TSessao sessao_;
    TVarianteReajuste variante_;
    bool modoCusto_ = false;
};

} // namespace qelt::purchases
