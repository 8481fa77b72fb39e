/*
 * Declares what the Cresol banks change in the Bradesco family: check digit, barcode free field,
 * account text, CNAB 400 records and motive texts. Remittance methods append to the caller's list,
 * and return methods write what they read into the title.
 */
#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// Cresol (133) through Bradesco's numbering and CNAB 400 (bank 237, correspondent 133).
// CNAB 240 remittances are refused; CNAB 240 returns go through the generic reader.
class TVizeBancoCresolSCRS : public TVizeBancoFamiliaBradesco {
public:
    // A subclass can pass another identity key and still use the same "cresol" data, as
    // TVizeBancoCresol does.
    explicit TVizeBancoCresolSCRS(TVizeBanco* AOwner, QStringView identidade = u"Identidade");

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    // Throws unless a subclass overrides it.
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QString MensagemVarianteRecusada(TVarianteCNAB variante) const override;
};

} // namespace qelt::collection
