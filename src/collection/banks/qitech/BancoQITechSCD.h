#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// QI SCD (329): Bradesco's files under its own number and name.
class TVizeBancoQITechSCD : public TVizeBancoBradesco {
public:
    explicit TVizeBancoQITechSCD(TVizeBanco* AOwner);

    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
};

} // namespace qelt::collection
