#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Sicoob titles (756) registered and paid through Bradesco (237): Bradesco's bar code with
// a nosso número of year, convênio and number, CNAB 400 remittance and return.
class TVizeBancoBradescoSICOOB : public TVizeBancoClass {
public:
    explicit TVizeBancoBradescoSICOOB(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    // CNAB 400 only: a CNAB 240 remittance is refused rather than written as headers alone.
    QELT_BANCO_CNAB_400_DESCRITO;

    // Year of the document date, convênio (3) and nosso número.
    QString MontarBaseNossoNumero(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
