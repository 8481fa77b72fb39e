#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banestes (021): two-digit nosso-número check and its own ASBACE key.
class TVizeBancoBanestes : public TVizeBancoClass {
public:
    explicit TVizeBancoBanestes(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void LerRetorno240(QStringList& ARetorno) override;

    QString CalcularCampoASBACE(TVizeTitulo* ATitulo);
    // The key of the last bar code, in groups of four.
    QString ASBACE() const;

    // Modulo 11 with weights 2 to 9 from the right (the bank's published numbers need 9,
    // not 13, once the second digit covers nine digits); 0 for remainders 0 and 1.
    static int DigitoBanestes(const QString& Texto);
    // The two ASBACE digits of a 23-digit key (the bank's own routine).
    static QString DigitosChaveBanestes(const QString& Chave);
    // The CNAB 240 species code ("99" outside the list) and back (empty when unknown).
    static QString EspecieToCodigo240(const QString& Especie);
    static QString CodigoToEspecie240(int Codigo);
    static QString EspecieRetorno400(const QString& codigo);

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    QStringView DataOcorrenciaRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    QString fASBACE;
    QString fDataOcorrenciaDoArquivo; // the file's date as an occurrence date of eight digits
};

} // namespace qelt::collection
