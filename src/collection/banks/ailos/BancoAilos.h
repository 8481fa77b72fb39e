#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Ailos (085), the co-operative system formerly known by the Cecred name: the 17-digit
// nosso número (account and sequence), its check digit, the bar code and printed fields.
class TVizeBancoAilos : public TVizeBancoClass {
public:
    explicit TVizeBancoAilos(TVizeBanco* AOwner);

    QString GetLocalPagamento() override;
    QString CodigoProtestoNegativacao(TVizeTitulo* ATitulo) override;
    void EhObrigatorioContaDV() override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    // The record writers and readers are still to come: no variant is offered.
    unsigned VariantesCNAB() const override;

    // Account with its digit (8) and sequence (9); either without a digit is refused.
    QString MontarNossoNumeroComConta(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
