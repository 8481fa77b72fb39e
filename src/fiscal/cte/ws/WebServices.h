#pragma once
#include "fiscal/cte/ws/CTeConsulta.h"
#include "fiscal/cte/ws/CTeWebService.h"

#include <memory>

namespace qelt::fiscal::cte {

class TVizeCTe;

// The CT-e component's service objects; each is reused for every call of its kind and
// keeps the results of its last call until the next one.
class TWebServices {
public:
    explicit TWebServices(TVizeCTe& AOwner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TVizeCTe& VIZeCTe() const { return owner_; }
    TCTeStatusServico& StatusServico() const { return *statusServico_; }
    TCTeConsulta& Consulta() const { return *consulta_; }

private:
    TVizeCTe& owner_;
    std::unique_ptr<TCTeStatusServico> statusServico_;
    std::unique_ptr<TCTeConsulta> consulta_;
};

} // namespace qelt::fiscal::cte
