#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Banco do Nordeste (004): CNAB 400 remittance and return with the bank's rejection flag
// columns; motive texts are HSBC's.
class TVizeBancoNordeste : public TVizeBancoClass {
public:
    explicit TVizeBancoNordeste(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    const TTabelaOcorrencias* TabelaOcorrencias() const override;
    QELT_BANCO_MOTIVOS_REMESSA;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_CNAB_400_DESCRITO;
    QString MontarCampoCarteira(TVizeTitulo* ATitulo) override;

    // The operation type of a carteira ("01" gives "21", "I" gives "51"...).
    static QString CarteiraToTipoOperacao(const QString& Carteira);
    // The text of a rejection flag column (280 to 356) of a return detail.
    static QString MotivoRejeicaoColuna(int Coluna);

protected:
    QELT_BANCO_LEITURA_400;

private:
    int fSequencia = 1;
};

} // namespace qelt::collection
