#pragma once
#include "reports/ConsultaRelatorio.h"

namespace qelt::reports {

// The sales, purchase and quote histories.
class TServicoHistorico {
public:
    explicit TServicoHistorico(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Point-of-sale sales with the notes not issued from a sale; keys "CLIENTE", "VENDEDOR";
    // sort "DATA" or "VALOR".
    void AbreVendas(const TFiltroRelatorio& f, data::TQuery& q) const;
    // The items and payment lines of one row of the sales history ("PDV" or "NFE", its key).
    void AbreDetalhes(const QString& tipo, int id, data::TQuery& itens, data::TQuery& pagamentos) const;
    // Finished purchases; key "FORNECEDOR"; sort "EMISSÃO", "ENTRADA" or "VALOR".
    void AbreCompras(const TFiltroRelatorio& f, data::TQuery& q) const;
    void AbreItensCompra(int compra, data::TQuery& q) const;
    // Quotes; keys "EMPRESA", "CLIENTE", "VENDEDOR".
    void AbreOrcamentos(const TFiltroRelatorio& f, data::TQuery& q) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::reports
