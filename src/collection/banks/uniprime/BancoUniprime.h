#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Uniprime (099): CNAB 400 remittance with its message record, CNAB 400 and 240 returns
// with code tables by layout, nosso-número digit "P" for remainder 1.
class TVizeBancoUniprime : public TVizeBancoClass {
public:
    explicit TVizeBancoUniprime(TVizeBanco* AOwner);

    QString DigitoFinalModulo() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;

protected:
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
