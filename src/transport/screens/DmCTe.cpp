#include "transport/screens/DmCTe.h"

#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"

namespace qelt::transport {

TdmCTe* dmCTe = nullptr;

TdmCTe::TdmCTe(QObject* parent) : QObject(parent) {
    dmCTe = this;
}

TdmCTe::~TdmCTe() {
    if (dmCTe == this) dmCTe = nullptr;
}

TParametrosCTe TdmCTe::ConfiguraCTe() {
    // Secrets are kept enciphered; one stored before that reads as it stands.
    return ConfiguraCTeDaEmpresa(core::SessaoAtual(), VIZeCTe,
                                 [](const QString& s) { return core::LeSegredoConfiguracao(s); });
}

TDmMDFe* DmMDFe = nullptr;

TDmMDFe::TDmMDFe(QObject* parent) : QObject(parent) {
    DmMDFe = this;
}

TDmMDFe::~TDmMDFe() {
    if (DmMDFe == this) DmMDFe = nullptr;
}

} // namespace qelt::transport
