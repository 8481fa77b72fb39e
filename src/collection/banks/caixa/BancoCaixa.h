#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Caixa Econômica Federal (104), registered collection: a 17-digit nosso número whose
// first two digits carry the modality, the beneficiary code with its check digit, bar
// code, CNAB 240 and 400 remittances and returns. Serves cobCaixaEconomica.
class TVizeCaixaEconomica : public TVizeBancoClass {
public:
    explicit TVizeCaixaEconomica(TVizeBanco* AOwner);

    QString GetLocalPagamento() override;
    QString CodigoAceiteSN(TVizeTitulo* ATitulo) override;
    void EhObrigatorioAgenciaDV() override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_CNAB_400_240_TRAILLER_400_PADRAO;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;
    QStringView SeuNumeroRetorno240(const QString& ALinha) override;
    QStringView NumeroDocumentoRetorno240(const QString& ALinha) override;
    QStringView DataOcorrenciaRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

    QString CalcularDVCedente(TVizeTitulo* ATitulo);
    QString CodigoLiquidacao_Descricao(int CodLiquidacao);
    QString DefineModalidade(TVizeTitulo* ATitulo);
    int DefineModalidadeCarteira(const QString& ACarteira, TVizeTitulo* ATitulo);
    QString MontarNossoNumeroCompleto(TVizeTitulo* ATitulo);
    QString FormatarCodigoBeneficiario(const TVizeCedente& ACedente);
    QString ModalidadeToCarteira(int AModalidade);
    QString MontarMensagemSegmentoR(TVizeTitulo* ATitulo);
    QString MontarMensagemSegmentoS(TVizeTitulo* ATitulo);
    // The beneficiary code of 7 digits (file versions 7, or 107 with lot version 67) or of 6.
    bool CodigoSeteDigitos() const;

    // Caixa's modulo-11 digit: weights 9 down to 2 from the rightmost digit, the remainder
    // is the digit and 10 gives 0. The SICOB layout uses it too.
    static QString DigitoModulo11Caixa(TVizeCalcDigito& AModulo, const QString& ADigitos);

    int QtRegLote() const { return fQtRegLote; }
    double ValorTotalDocs() const { return fValorTotalDocs; }

protected:
    QELT_BANCO_LEITURA_400_240;
    bool LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    bool EhLayout240() const;

    double fValorTotalDocs = 0; // documents of the current CNAB 240 lot
    int fQtRegLote = 0;         // segments of the current CNAB 240 lot
};

} // namespace qelt::collection
