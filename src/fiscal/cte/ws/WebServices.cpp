#include "fiscal/cte/ws/WebServices.h"

#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/VizeCTe.h"

namespace qelt::fiscal::cte {

TWebServices::TWebServices(TVizeCTe& AOwner)
    : owner_(AOwner), statusServico_(std::make_unique<TCTeStatusServico>(&AOwner)),
      consulta_(std::make_unique<TCTeConsulta>(&AOwner, AOwner.Conhecimentos())) {}

TWebServices::~TWebServices() = default;

} // namespace qelt::fiscal::cte
