/*
 * Forwards a component's status events as a Qt signal; the destructor clears the callback because
 * its lambda captures this object.
 */
#include "nfe/StatusNFe.h"

#include "fiscal/nfe/VizeNFe.h"

namespace qelt::nfe {

TSinaisStatusNFe::~TSinaisStatusNFe() {
    if (comp_) comp_->OnStatusChange = nullptr;
}

void TSinaisStatusNFe::Liga(fiscal::nfe::TVizeNFe& comp) {
    comp_ = &comp;
    comp.OnStatusChange = [this](fiscal::TVizeDFe& s) {
        emit StatusAlterado(int(static_cast<fiscal::nfe::TVizeNFe&>(s).Status()));
    };
}

} // namespace qelt::nfe
