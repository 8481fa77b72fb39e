#pragma once
#include "reports/ConsultaRelatorio.h"

namespace qelt::reports {

// The rankings by the dialog's mode.
enum class TRanking { MaisVendidos = 1, MenosVendidos, MaisLucrativos, MenosLucrativos };

// The product and stock reports.
class TServicoProdutos {
public:
    explicit TServicoProdutos(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The `quantidade` first products by quantity or value sold ("Quantidade"/"Valor" in
    // Ordem), or by profit, in the period when one is asked.
    void AbreRanking(TRanking modo, int quantidade, const TFiltroRelatorio& f, data::TQuery& q) const;
    // Products of the current company whose price changed in the period.
    void AbrePrecoAlterado(const TFiltroRelatorio& f, data::TQuery& q) const;
    // Fiscal entries and exits of the current company; key "PRODUTO"; Tipo "Resumido" or
    // "Detalhado".
    void AbreEstoqueFiscal(const TFiltroRelatorio& f, data::TQuery& q) const;
    // Entries and exits by CST and CSOSN in the period.
    void AbreInventarioCsosn(const TFiltroRelatorio& f, data::TQuery& q) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::reports
