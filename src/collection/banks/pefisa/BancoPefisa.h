/*
 * Adapts the shared C6 record builder and return reader to one bank. On the way out, the overrides
 * supply Pefisa's values, printed fields and message record; on the way in, the two Ler methods
 * take the beneficiary and then each line's motives.
 */
#pragma once
#include "collection/banks/c6/PlataformaC6.h"

namespace qelt::collection {

// Pefisa (174): C6 Bank's 710-position CNAB 400 with its own values and tables. A CNAB 240
// remittance is refused.
class TVizeBancoPefisa : public TVizeBancoPlataformaC6 {
public:
    explicit TVizeBancoPefisa(TVizeBanco* AOwner);

    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    QString DefineEspecieDoc(TVizeTitulo* ATitulo) override;
    // Does nothing on purpose of the override: the base's handling of the agency digit doesn't run
    // for this bank.
    void EhObrigatorioAgenciaDV() override {}
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString MensagemVarianteRecusada(TVarianteCNAB variante) const override;

    double PercentualMultaRemessa(TVizeTitulo* ATitulo);

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
