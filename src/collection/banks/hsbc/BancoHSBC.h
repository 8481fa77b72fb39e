#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// HSBC (399): the CSB product (registered, five-digit sequence after the convênio) and the
// CNR product (thirteen-digit nosso número, Julian due date in the bar code). CNAB 400
// remittance for CSB titles; CNAB 400 and 240 returns.
class TVizeBancoHSBC : public TVizeBancoClass {
public:
    explicit TVizeBancoHSBC(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    void LerRetorno240(QStringList& ARetorno) override;

    // Day of the year in three digits and the year's last digit; "0000" for no date.
    static QString CalcularDataJuliana(const QDate& Data);
    // Modulo 11 with weights 2 to 9; remainders 0 and 1 give "0".
    QString CalcularDigitoModulo11(const QString& Documento);

    // The carteira's product: "CSB" or "1" (held "001") is CSB, "CNR" or "2" (held "002") CNR.
    static bool EhCSB(const QString& Carteira);
    static bool EhCNR(const QString& Carteira);

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    // A return states the whole printed nosso número whatever the product.
    bool fLendoRetorno = false;
};

} // namespace qelt::collection
