#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// BTG Pactual (208): CNAB 240 remittance in FEBRABAN segments P, Q, R and S; CNAB 240
// returns on the engine's reader; CNAB 400 is refused both ways.
class TVizeBancoBTGPactual : public TVizeBancoClass {
public:
    explicit TVizeBancoBTGPactual(TVizeBanco* AOwner);

    QString DigitoFinalModulo() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QStringView DataOcorrenciaRetorno240(const QString& ALinha) override;
    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;

    QString MensagemVarianteRecusada(TVarianteCNAB) const override {
        return QStringLiteral("Não permitido para o layout CNAB400 deste banco.");
    }
};

} // namespace qelt::collection
