#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banese (047): the free field is an ASBACE key whose digits are Banrisul's; CNAB 400
// remittance.
class TVizeBancoBanese : public TVizeBancoClass {
public:
    explicit TVizeBancoBanese(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void GerarRegistroTrailler400(QStringList& ARemessa) override;

    unsigned VariantesCNAB() const override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    // The 25-digit key: agency, account, printed nosso número, "047" and two digits.
    QString CalcularCampoASBACE(TVizeTitulo* ATitulo);
    // The key of the last bar code, in groups of four.
    QString ASBACE() const;
    static QString CodigoLiquidacao_Descricao(int CodLiquidacao);
    static QString NossoNumeroSomenteDigitos(TVizeTitulo* ATitulo);

private:
    QString fASBACE;
};

} // namespace qelt::collection
