/*
 * Declares what Daycoval changes in TVizeBancoPlataformaABC, adding no state of its own.
 * GerarRegistroTransacao400 takes its message record from MontaInstrucoesCNAB400, and
 * LerDetalheRetorno400 passes each line on to DefineRejeicaoComplementoRetorno for the motives.
 */
#pragma once
#include "collection/banks/abc/PlataformaABC.h"

namespace qelt::collection {

// Banco Daycoval (707): CNAB 400 with message and NF-e records under file names of its own.
// No CNAB 240 remittance.
class TVizeBancoDaycoval : public TVizeBancoPlataformaABC {
public:
    explicit TVizeBancoDaycoval(TVizeBanco* AOwner);

    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    // nRegistro is the number printed in the record itself, so callers pass the count of records
    // so far plus one.
    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    int TamanhoNossoNumeroRetorno() override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString CalcularNomeArquivoRemessa() override;

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
