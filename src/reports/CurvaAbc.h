#pragma once
#include "reports/ConsultaRelatorio.h"

namespace qelt::reports {

// The class of a product by the cumulative share, in percent with two decimals, reached
// once it is counted: up to 80 "A", up to 95 "B", above "C".
QString ClasseAbc(double percentual);

// The ABC curve: the period's sales per product, highest value first, each with its
// cumulative share and class, written into this connection's CURVA_ABC in one unit of work.
class TServicoCurvaAbc {
public:
    explicit TServicoCurvaAbc(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Keys "EMPRESA". Returns the number of products ranked.
    int Calcula(const TFiltroRelatorio& f) const;
    // The ranked rows with the product's description, by class and value.
    void Abre(data::TQuery& q) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::reports
