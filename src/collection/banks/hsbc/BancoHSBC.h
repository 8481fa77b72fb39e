#pragma once
#include "collection/banks/DeclaracoesBanco.h"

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
    const TTabelaOcorrencias* TabelaOcorrencias() const override;
    QELT_BANCO_MOTIVOS_REMESSA;
    // HSBC's motive text of the pair (Banco do Nordeste and Uniprime return the same codes under
    // the same occurrences); without one, the motive in two digits and " - Outros Motivos".
    static QString DescricaoMotivo(TVizeTipoOcorrencia tipo, int motivo);
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_CNAB_400_DESCRITO;
    void LerRetorno240(QStringList& ARetorno) override;

    // Day of the year in three digits and the year's last digit; "0000" for no date.
    static QString CalcularDataJuliana(const QDate& Data);
    // Modulo 11 with weights 2 to 9; remainders 0 and 1 give "0".
    QString CalcularDigitoModulo11(const QString& Documento);

    // The carteira's product: "CSB" or "1" (held "001") is CSB, "CNR" or "2" (held "002") CNR.
    static bool EhCSB(const QString& Carteira);
    static bool EhCNR(const QString& Carteira);

protected:
    static TLeitura240 LeituraHSBC240();
    QELT_BANCO_LEITURA_400_240;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    // A return states the whole printed nosso número whatever the product.
    bool fLendoRetorno = false;
};

} // namespace qelt::collection
