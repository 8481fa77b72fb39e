#pragma once
#include "core/ContextoAplicacao.h"
#include "nfe/ServicoNFe.h"
#include "purchases/screens/FrmXml.h"

namespace qelt::nfe {

// "Importar XML" of the NF-e entry form: the supplier's invoice staged and linked as on the
// purchase import, its linked items then sent into the note being entered with the CFOP and
// CST its purpose asks for, and its key referenced.
class TImportar_XML : public purchases::TFrmXml {
    Q_OBJECT
public:
    TImportar_XML(core::TContextoAplicacao& contexto, TServicoNFe& notas, TLinhaNFe& nota,
                  QWidget* parent = nullptr);
    int vCodNFe = 0;
    int Operacao = 0; // the note's purpose (FINALIDADE)

protected:
    void finaliza() override;

private:
    TServicoNFe& notas_;
    TLinhaNFe& nota_;
};

} // namespace qelt::nfe
