#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Unicred RS (091): nosso número check digit over carteira and number, the bar code free
// field and the printed nosso número. Unicred do Brasil and Unicred SC derive from it.
class TVizeBancoUnicredRS : public TVizeBancoClass {
public:
    explicit TVizeBancoUnicredRS(TVizeBanco* AOwner);

    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    int TamanhoContaRetorno() override;
    // The record writers and readers are still to come: no variant is offered.
    unsigned VariantesCNAB() const override;

    // Modulo 11 with weights 2 to 7 from the right; 0 when the remainder is 0 or 1.
    static QString DigitoUnicred(const QString& texto);

protected:
    // The two carteira characters of the check-digit input and the printed field.
    static QString CarteiraDoisUnicred(const QString& carteira);
};

} // namespace qelt::collection
