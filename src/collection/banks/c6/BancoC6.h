#pragma once
#include "collection/banks/c6/PlataformaC6.h"

namespace qelt::collection {

// C6 Bank (336): CNAB 400 with a 710-position detail and an optional message record; no
// CNAB 240 in either direction.
class TVizeBancoC6 : public TVizeBancoPlataformaC6 {
public:
    explicit TVizeBancoC6(TVizeBanco* AOwner);

    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;

    // The rejection-motive text of a four-digit motive read from a return.
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
