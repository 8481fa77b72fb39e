#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// MoneyPlus (274) on Bradesco numbering: CNAB 400 in three variants chosen by the layout
// version (2, 3 or standard), CNAB 240 segments P, Q and R, the generic readers.
class TVizeBancoBradescoMoneyPlus : public TVizeBancoFamiliaBradesco {
public:
    explicit TVizeBancoBradescoMoneyPlus(TVizeBanco* AOwner);

    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    // the Cresol family's motive texts
    QString DefineEspecieDoc(TVizeTitulo* ATitulo) override;
    // the remittance's details (headers and trailers are the base's)
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
};

} // namespace qelt::collection
