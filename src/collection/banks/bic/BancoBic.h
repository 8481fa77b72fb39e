#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// Bic Banco: Bradesco boletos (237) whose CNAB 400 remittance goes to Bic Banco (320).
class TVizeBancoBic : public TVizeBancoCorrespondenteBradesco {
public:
    explicit TVizeBancoBic(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void ConferirBancoRetorno400(const QStringList& ARetorno) override;

    // The digit written after the nosso número in the remittance (modality and number).
    QString CalcularDigitoVerificadorArquivo(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
