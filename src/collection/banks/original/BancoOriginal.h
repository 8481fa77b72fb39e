#pragma once
#include "collection/banks/abc/PlataformaABC.h"

namespace qelt::collection {

// Banco Original (212): CNAB 400 remittance with its message record, CNAB 400 return and
// its own bar code; a CNAB 240 remittance is refused.
class TVizeBancoOriginal : public TVizeBancoPlataformaABC {
public:
    explicit TVizeBancoOriginal(TVizeBanco* AOwner);

    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;

    // The 15-character beneficiary code of the header and the detail.
    QString MontarCodigoBeneficiario();
    void MontarRegistroMensagem400(TVizeTitulo* ATitulo, QStringList& aRemessa);

protected:
    bool TiposPelaPrimeiraLinha() const override { return true; }
    QString OcorrenciaSemTexto() const override { return QStringLiteral("Outras ocorrências"); }
    void ConferirBancoRetorno400(const QStringList& ARetorno) override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
};

} // namespace qelt::collection
