#pragma once
#include "core/ContextoAplicacao.h"
#include "nfe/screens/FrmNFe.h"

namespace qelt::nfe {

// "Emissão de NFe": the main entry form, opened by the NF-e list and the sales-order list.
class TfrmCadNFe2 : public TfrmNFe {
    Q_OBJECT
public:
    explicit TfrmCadNFe2(core::TContextoAplicacao& contexto, QWidget* parent = nullptr)
        : TfrmNFe(contexto, TFormaNFe::Principal, parent) {
        setObjectName(QStringLiteral("frmCadNFe2"));
    }
};

} // namespace qelt::nfe
