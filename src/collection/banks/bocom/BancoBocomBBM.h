#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// BOCOM BBM (107) on Bradesco numbering: remittances and boletos carry 237, returns 107.
// CNAB 400 only.
class TVizeBancoBocomBBM : public TVizeBancoBradesco {
protected:
    // its own code table (kOcorrenciasBocom), not the family's: none in the one shape
    QString PastaOcorrencias() const override { return {}; }

public:
    explicit TVizeBancoBocomBBM(TVizeBanco* AOwner);

    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;
};

} // namespace qelt::collection
