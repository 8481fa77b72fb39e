#pragma once
#include "collection/banks/cresol/BancoCresolSCRS.h"

namespace qelt::collection {

// Cresol under its own number (133): the Cresol SCRS layout plus CNAB 240 remittance
// (segments P, Q and R) and return.
class TVizeBancoCresol : public TVizeBancoCresolSCRS {
public:
    explicit TVizeBancoCresol(TVizeBanco* AOwner);

    QString CodigoMultaRemessa(TVizeTitulo* ATitulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;
};

} // namespace qelt::collection
