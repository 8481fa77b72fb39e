#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco Alfa (025): CNAB 400 detail and message records inside the base header and trailer,
// and the engine's CNAB 400 reader at a 4-digit agency. No CNAB 240 remittance.
class TVizeBancoAlfa : public TVizeBancoClass {
public:
    explicit TVizeBancoAlfa(TVizeBanco* AOwner);

    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    QString DefineEspecieDoc(TVizeTitulo* ATitulo) override;
    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    void NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero, QString& ADigito) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
};

} // namespace qelt::collection
