#pragma once
#include "collection/banks/abc/PlataformaABC.h"

namespace qelt::collection {

// Banco Fibra (224): CNAB 400 with the guarantor, message and NF-e records of the ABC Brasil
// platform and Pefisa's return codes. A CNAB 240 remittance is refused.
class TVizeBancoFibra : public TVizeBancoPlataformaABC {
public:
    explicit TVizeBancoFibra(TVizeBanco* AOwner);

    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    QString DefineEspecieDoc(TVizeTitulo* ATitulo) override;
    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString MensagemVarianteRecusada(TVarianteCNAB variante) const override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

    QString DefineTipoMulta(TVizeTitulo* ATitulo);
    QString CodigoCarteiraBanco(TVizeTitulo* ATitulo) override;
    QString CodigoCarteiraRemessa(TVizeTitulo* ATitulo);

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;

private:
    QString fNomeRetorno; // the beneficiary name of the return being read
};

} // namespace qelt::collection
