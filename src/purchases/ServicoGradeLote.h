#pragma once
#include "core/Sessao.h"
#include "purchases/Registro.h"

#include <vector>

namespace qelt::purchases {

// The grid (size/colour) and batch breakdown of one purchase item: rows made again from
// the product's lines at every run of the step, the totals checked before a dialog closes.
class TServicoGradeLote {
public:
    explicit TServicoGradeLote(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    bool UsaGrade(int produto) const;
    bool UsaLote(int produto) const;

    // Deletes the item's rows and makes one per grid line / batch of the product, at 0.
    void GeraGrade(int produto, int compra, int item);
    void GeraLote(int produto, int compra, int item);
    std::vector<TRegistro> AbreGrade(int item) const;
    std::vector<TRegistro> AbreLote(int item) const;

    // Writes the typed quantities (and prices) of the grid rows.
    void GravaGrade(const std::vector<TRegistro>& linhas);
    // A batch row: typed by hand (CODIGO 0, drawn) or changed; returns its CODIGO.
    int GravaLote(TRegistro& linha);
    void ExcluiLote(int codigo);

    static double Soma(const std::vector<TRegistro>& linhas);
    // Refusals of the close: a breakdown that says something must match the item.
    static void ConfereGrade(double qtdItem, double totalGrade);
    static void ConfereLote(bool verifica, double qtdItem, double totalLote);

private:
    core::TSessao sessao_;
};

} // namespace qelt::purchases
