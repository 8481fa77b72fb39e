#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// What both Caixa layouts (registered and SICOB) share: the bank, its guidance on the slip, an
// agency without check digit, and the occurrence codes of the layout in use (the folder's
// "Retorno240" or "Retorno400").
class TVizeCaixaBase : public TVizeBancoClass {
public:
    // ouvidoria: the guidance's last line.
    TVizeCaixaBase(TVizeBanco* AOwner, QStringView pasta, const QString& ouvidoria);

    void EhObrigatorioAgenciaDV() override {}

    // Caixa's modulo-11 digit: weights 9 down to 2 from the rightmost digit, the remainder
    // is the digit and 10 gives 0.
    static QString DigitoModulo11Caixa(TVizeCalcDigito& AModulo, const QString& ADigitos);

protected:
    bool EhLayout240() const;
    // The CNAB 400 detail with the fields both layouts fill alike.
    TRegistroCNAB Detalhe400(TVizeTitulo& t, const QStringList& ARemessa);
    // The second column of the row of the folder's table whose first is codigo; padrao when none.
    QString CodigoDaTabela(QStringView tabela, const QString& codigo, QStringView padrao) const;
};

// Of a CNAB 240 return in Caixa's form, read at the bank folder's RetornoT and RetornoW (Banese
// returns it too): a segment T's liquidation (channel of the folder's "Canais", form of its
// "FormasPagamento") or refusal motive, and the bank and agency of the payment.
void LerLiquidacaoCaixa240(TVizeBancoClass& banco, QStringView pasta, const QString& ALinha, TVizeTitulo& t,
                           const QString& motivo);
// The beneficiary a CNAB 240 return of Caixa's form names, its agency without digit, taken when
// the boleto reads it; codigo: the beneficiary code is the account and its digit.
void TomarCedenteCaixa240(TVizeCedente& c, bool fisica, const QString& nome, const QString& documento,
                          const QString& agencia, const QString& conta, const QString& digito, bool codigo);
// A return's date "ddmmyyyy" read as "ddmmyy"; none for zeros.
QDate DataCurtaCaixa(QStringView data);
// A segment W: its motive, of the occurrence it carries; false for other segments.
bool LerSegmentoWCaixa(TVizeBancoClass& banco, QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo);

// Caixa Econômica Federal (104), registered collection: a 17-digit nosso número whose
// first two digits carry the modality, the beneficiary code with its check digit, bar
// code, CNAB 240 and 400 remittances and returns. Serves cobCaixaEconomica.
class TVizeCaixaEconomica : public TVizeCaixaBase {
public:
    explicit TVizeCaixaEconomica(TVizeBanco* AOwner);

    QString CodigoAceiteSN(TVizeTitulo* ATitulo) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QStringView SeuNumeroRetorno240(const QString& ALinha) override;
    QStringView DataOcorrenciaRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

    QString CalcularDVCedente(TVizeTitulo* ATitulo);
    QString CodigoLiquidacao_Descricao(int CodLiquidacao);
    QString DefineModalidade(TVizeTitulo* ATitulo);
    QString MontarNossoNumeroCompleto(TVizeTitulo* ATitulo);
    QString FormatarCodigoBeneficiario(const TVizeCedente& ACedente);
    QString ModalidadeToCarteira(int AModalidade);
    // The beneficiary code of 7 digits (file versions 7, or 107 with lot version 67) or of 6.
    bool CodigoSeteDigitos() const;

    int QtRegLote() const { return fpQtdRegsLote; }
    double ValorTotalDocs() const { return fpVlrRegsCobranca; }

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;
    bool LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) override;
};

} // namespace qelt::collection
