#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco Rendimento (633): CNAB 400 remittance with its message record, CNAB 400 return, bar
// code and nosso número; a CNAB 240 remittance is refused.
class TVizeBancoRendimento : public TVizeBancoClass {
public:
    explicit TVizeBancoRendimento(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;

protected:
    void ConferirBancoRetorno400(const QStringList& ARetorno) override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
