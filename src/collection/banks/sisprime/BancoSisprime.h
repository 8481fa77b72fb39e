#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// Sisprime (84), also Uniprime Norte PR: Bradesco-style numbering and CNAB 400, the Cresol
// SCRS occurrence tables. CNAB 240 remittances are refused; CNAB 240 returns go through the
// generic reader.
class TVizeBancoSisprime : public TVizeBancoFamiliaBradesco {
public:
    explicit TVizeBancoSisprime(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;

    // Positions 157-160: instruction and days; raises when protest or negativação days
    // fall outside 5 to 55.
    QString InstrucaoProtestoNegativacao(TVizeTitulo* ATitulo);

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
