#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco Mercantil (389): CNAB 400 remittance, its own bar code built around the nosso-número
// block, return codes; returns are read by the generic CNAB 400 reader.
class TVizeBancoMercantil : public TVizeBancoClass {
public:
    explicit TVizeBancoMercantil(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;

    // Agency, modalidade, carteira, nosso número and check digit (15 characters).
    QString MontarBlocoNossoNumero(TVizeTitulo* ATitulo);

private:
    QString Modalidade() const;
};

} // namespace qelt::collection
