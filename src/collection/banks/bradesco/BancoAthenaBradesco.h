#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// Athena: Bradesco's layout with its own CNAB 400 header and a single detail record per
// title whose beneficiary block (positions 21-37) is zeroed.
class TVizeBancoAthenaBradesco : public TVizeBancoBradesco {
public:
    explicit TVizeBancoAthenaBradesco(TVizeBanco* AOwner)
        : TVizeBancoBradesco(AOwner, u"bradesco", u"IdentidadeAthena") {}

    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;
};

} // namespace qelt::collection
