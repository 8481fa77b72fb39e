#pragma once
#include "fiscal/cte/ws/VizeCTe.h"
#include "transport/ParametrosCTe.h"

#include <QObject>

namespace qelt::transport {

// The CT-e data module: the program's one CT-e component, configured from the company's
// settings row before every use.
class TdmCTe : public QObject {
public:
    explicit TdmCTe(QObject* parent = nullptr);
    ~TdmCTe() override;

    fiscal::cte::TVizeCTe VIZeCTe;

    // The signed-in company's row into the component; no row raises.
    TParametrosCTe ConfiguraCTe();
};
extern TdmCTe* dmCTe;

// The MDF-e data module: empty until an MDF-e engine exists.
class TDmMDFe : public QObject {
public:
    explicit TDmMDFe(QObject* parent = nullptr);
    ~TDmMDFe() override;
};
extern TDmMDFe* DmMDFe;

} // namespace qelt::transport
