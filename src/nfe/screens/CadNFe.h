#pragma once
#include "core/ContextoAplicacao.h"
#include "nfe/screens/FrmNFe.h"

namespace qelt::nfe {

// The older entry form the sale-closing screens open: plain buttons and its own tabs.
class TfrmCadNFe : public TfrmNFe {
    Q_OBJECT
public:
    explicit TfrmCadNFe(core::TContextoAplicacao& contexto, QWidget* parent = nullptr)
        : TfrmNFe(contexto, TFormaNFe::Antiga, parent) {
        setObjectName(QStringLiteral("frmCadNFe"));
    }
};

} // namespace qelt::nfe
