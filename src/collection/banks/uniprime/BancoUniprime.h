#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Uniprime (099): CNAB 400 remittance with its message record, CNAB 400 and 240 returns
// with code tables by layout, nosso-número digit "P" for remainder 1.
class TVizeBancoUniprime : public TVizeBancoClass {
public:
    explicit TVizeBancoUniprime(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_CNAB_400_DESCRITO;
    void LerRetorno240(QStringList& ARetorno) override;

protected:
    static TLeitura240 LeituraUniprime240();
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
