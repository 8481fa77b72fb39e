#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Banco Votorantim (655): CNAB 400 remittance and return, bar code and printed fields;
// CNAB 240 is refused.
class TVizeBancoVotorantim : public TVizeBancoClass {
public:
    explicit TVizeBancoVotorantim(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_CNAB_400_DESCRITO;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;
    QString MensagemVarianteRecusada(TVarianteCNAB variante) const override;

    int NumeroRemessa() const { return FNumeroRemessa; }

private:
    int FNumeroRemessa = 0;
};

} // namespace qelt::collection
