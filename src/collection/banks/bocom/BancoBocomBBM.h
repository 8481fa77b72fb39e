/*
 * Adapts Bradesco's CNAB 400 exchange through virtual overrides: the header, detail and message
 * methods shape the remittance, and the return reader and motive texts shape the reading. What is
 * not overridden, such as the guarantor record, runs Bradesco's code.
 */
#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// BOCOM BBM (107) on Bradesco numbering: remittances and boletos carry 237, returns 107.
// CNAB 400 only.
class TVizeBancoBocomBBM : public TVizeBancoBradesco {
protected:
    // its own occurrence table, not the family's
    QString PastaOcorrencias() const override { return QStringLiteral("bocom"); }
    QString PrefixoOcorrencias() const override { return QStringLiteral("Retorno"); }

public:
    explicit TVizeBancoBocomBBM(TVizeBanco* AOwner);

    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    // Declaring this form hides Bradesco's integer form from calls made on this type; calls
    // through the base class still find both.
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;
};

} // namespace qelt::collection
