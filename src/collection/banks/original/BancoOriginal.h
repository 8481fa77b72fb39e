#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco Original (212): CNAB 400 remittance with its message record, CNAB 400 return and
// its own bar code; a CNAB 240 remittance is refused.
class TVizeBancoOriginal : public TVizeBancoClass {
public:
    explicit TVizeBancoOriginal(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;

    // The 15-character beneficiary code of the header and the detail.
    QString MontarCodigoBeneficiario();
    void MontarRegistroMensagem400(TVizeTitulo* ATitulo, QStringList& aRemessa);

protected:
    void ConferirBancoRetorno400(const QStringList& ARetorno) override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
