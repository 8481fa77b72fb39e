/*
 * Finishes a supplier's XML import into a note already open: the base screen's guard for the
 * button runs the finalising service on that note, and the dialog accepts only if the service
 * returned normally.
 */
#include "nfe/screens/ImportarXmlFornecedor.h"

#include "nfe/XmlFornecedorNFe.h"

#include <QPushButton>

namespace qelt::nfe {

TImportar_XML::TImportar_XML(core::TContextoAplicacao& contexto, TServicoNFe& notas, TLinhaNFe& nota,
                             QWidget* parent)
    : TFrmXml(contexto, purchases::TVarianteXml::NFe, parent), notas_(notas), nota_(nota) {
    setObjectName("Importar_XML");
}

void TImportar_XML::finaliza() {
    bool feito = false;
    protege(btnFinalizar, [this, &feito] {
        TServicoXmlNFe(Servico(), notas_).Finaliza(nota_, Operacao);
        feito = true;
    });
    Recarrega();
    if (feito) accept();
}

} // namespace qelt::nfe
