#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Pefisa (174): C6 Bank's 710-position CNAB 400 with its own values and tables. A CNAB 240
// remittance is refused.
class TVizeBancoPefisa : public TVizeBancoClass {
public:
    explicit TVizeBancoPefisa(TVizeBanco* AOwner);

    QELT_BANCO_BOLETO_PROPRIO;
    void EhObrigatorioAgenciaDV() override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    unsigned VariantesCNAB() const override;
    QString MensagemVarianteRecusada(TVarianteCNAB variante) const override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    double PercentualMultaRemessa(TVizeTitulo* ATitulo);
    QString CodigoTipoPagamento(TTipo_Pagamento tipo);

    // The return pairs, which Fibra uses as well.
    static TVizeTipoOcorrencia TipoOcorrenciaRetorno(int codigo);
    static QString CodigoOcorrenciaRetorno(TVizeTipoOcorrencia tipo);

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
