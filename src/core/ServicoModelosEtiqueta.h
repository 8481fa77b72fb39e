#pragma once
#include "core/Sessao.h"

namespace qelt::data {
class TDataSet;
class TQuery;
} // namespace qelt::data

namespace qelt::core {

// The label layouts (ETIQUETAS) and the fields each one prints (ETIQUETA_CAMPOS): the lists
// the settings screen edits, on the session's connection, and each row saved in a unit of
// work of its own.
class TServicoModelosEtiqueta {
public:
    explicit TServicoModelosEtiqueta(TSessao sessao) : sessao_(std::move(sessao)) {}

    // Every layout, by code.
    void AbreModelos(data::TQuery& modelos) const;
    // The fields of one layout, in the order they were added; layout 0 has none.
    void AbreCampos(data::TQuery& campos, int modelo) const;
    // Posts the row being edited and commits it; a refused row raises and nothing is kept.
    void GravaModelo(data::TDataSet& modelo);
    void GravaCampo(data::TDataSet& campo);
    // Deletes the current field and commits.
    void ExcluiCampo(data::TDataSet& campo);

private:
    TSessao sessao_;
};

} // namespace qelt::core
