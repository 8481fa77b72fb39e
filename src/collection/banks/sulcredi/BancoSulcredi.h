#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Sulcredi (322): the nosso número (convênio, "9" and the number) with its modulo-10 digit,
// the bar code, CNAB 240 remittances (segments P, Q and R) and returns, and the code tables.
// It has no CNAB 400 layout.
class TVizeBancoSulcredi : public TVizeBancoClass {
public:
    explicit TVizeBancoSulcredi(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;

    // "2" for a simple-collection beneficiary, "1" otherwise.
    QString DefineTipoCarteira(TVizeTitulo* ATitulo);

protected:
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    // Convênio (7), "9" and the nosso número (11): the 19 digits the check digit covers.
    QString BaseNossoNumeroSulcredi(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
