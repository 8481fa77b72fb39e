#pragma once
#include "core/Sessao.h"
#include "platform/devices/VizeCargaBal.h"

#include <QDate>
#include <QVector>

namespace qelt::purchases {

// The checkout-scale load: every product with a scale code, at its promotional retail
// price inside the promotion window and its sale price otherwise.
class TServicoBalanca {
public:
    explicit TServicoBalanca(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    QVector<devices::TVizeCargaBalItem> Itens(QDate hoje = {}) const;
    // Fills the component for the model and has it write the files into the folder as typed.
    void Gera(devices::TVizeCargaBalModelo modelo, const QString& pasta,
              const devices::TVizeCargaBalProgresso& progresso, QDate hoje = {}) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::purchases
