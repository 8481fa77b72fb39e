#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Ailos (085), the co-operative system formerly known by the Cecred name: the 17-digit
// nosso número (account and sequence), its check digit, the bar code and printed fields,
// CNAB 400 and CNAB 240 remittances (with protest and negativation data, segments R and
// S) and their returns.
class TVizeBancoAilos : public TVizeBancoClass {
public:
    explicit TVizeBancoAilos(TVizeBanco* AOwner);

    QString GetLocalPagamento() override;
    QString CodigoProtestoNegativacao(TVizeTitulo* ATitulo) override;
    void EhObrigatorioContaDV() override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_REMESSA_400_240;
    unsigned VariantesCNAB() const override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    // Account with its digit (8) and sequence (9); either without a digit is refused.
    QString MontarNossoNumeroComConta(TVizeTitulo* ATitulo);
    // The protest or negativation date and days of the title about to be written.
    void DefinirPrazoProtestoNegativacao(TVizeTitulo* ATitulo);

protected:
    QELT_BANCO_LEITURA_400_240;

private:
    double fValorTotalDocs = 0;
    QDate fDataProtestoNegativacao;
    QString fDiasProtestoNegativacao;
    int fCountRegR = 0;
    int fCountRegS = 0;
};

} // namespace qelt::collection
