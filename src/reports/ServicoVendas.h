#pragma once
#include "reports/ConsultaRelatorio.h"

namespace qelt::reports {

// The three product-sales histories.
enum class THistoricoVenda { Geral, Cliente, Vendedor };

// The sales analysis reports.
class TServicoVendas {
public:
    explicit TServicoVendas(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Keys "PRODUTO", "CLIENTE", "VENDEDOR", "GRUPO"; Tipo "Resumido" or "Detalhado".
    void AbreHistorico(THistoricoVenda h, const TFiltroRelatorio& f, data::TQuery& q) const;
    // Keys "EMPRESA", "VENDEDOR"; Tipo "Resumido" or "Detalhado".
    void AbreComissao(const TFiltroRelatorio& f, data::TQuery& q) const;
    // Keys "EMPRESA", "USUARIO", "VENDEDOR"; Tipo "RESUMIDO", "DETALHADO", "RESUMIDO TAXAS".
    void AbreFormasPagamento(const TFiltroRelatorio& f, data::TQuery& q) const;
    // One day of the tills; keys "CAIXA", "USUARIO".
    void AbreDiario(const QDate& dia, const TFiltroRelatorio& f, data::TQuery& q) const;
    // The current company's fiscal documents summed by CFOP, CSOSN and CST.
    void AbreCfopCsosn(const TFiltroRelatorio& f, data::TQuery& q) const;
    // The current company's sales of single-phase products; key "PRODUTO" (detailed only).
    void AbreMonofasicos(const TFiltroRelatorio& f, data::TQuery& q) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::reports
