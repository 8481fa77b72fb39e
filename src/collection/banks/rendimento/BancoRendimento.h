#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Banco Rendimento (633): CNAB 400 remittance with its message record, CNAB 400 return, bar
// code and nosso número; a CNAB 240 remittance is refused.
class TVizeBancoRendimento : public TVizeBancoClass {
public:
    explicit TVizeBancoRendimento(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    const TTabelaOcorrencias* TabelaOcorrencias() const override;
    QELT_BANCO_MOTIVOS_REMESSA;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_CNAB_400;

    // The bank reads its own CNAB 240 returns with the generic reader, but takes no CNAB 240
    // remittance: headers and trailers alone would reach it with no title.
    unsigned VariantesCNAB() const override { return vcRemessa400 | vcRetorno400 | vcRetorno240; }
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

protected:
    QELT_BANCO_LEITURA_400;
};

} // namespace qelt::collection
