#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco Votorantim (655): CNAB 400 remittance and return, bar code and printed fields;
// CNAB 240 is refused.
class TVizeBancoVotorantim : public TVizeBancoClass {
public:
    explicit TVizeBancoVotorantim(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString MensagemVarianteRecusada(TVarianteCNAB) const override {
        return QStringLiteral("CNAB 240 não implementado.");
    }

    int NumeroRemessa() const { return fpNumeroRemessa400; }

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
