#pragma once
// Time-outs of a component under test: the send of a batch ("no answer" cases) waits a
// short time, every other call waits long enough for a loaded machine.
#include "fiscal/nfe/VizeNFe.h"

namespace qelt::test {

constexpr int kPrazoLongoMs = 60000;

// The send waits curtoMs and every later call kPrazoLongoMs; the answerless server
// (kSemResposta) lets go as soon as the component hangs up.
inline void PrazoCurtoSoNoEnvio(fiscal::nfe::TVizeNFe& c, int curtoMs = 1500) {
    c.Configuracoes().WebServices().SetTimeOut(kPrazoLongoMs);
    c.OnStatusChange = [curtoMs](fiscal::TVizeDFe& s) {
        auto& nfe = static_cast<fiscal::nfe::TVizeNFe&>(s);
        nfe.Configuracoes().WebServices().SetTimeOut(
            nfe.Status() == fiscal::nfe::stNFeRecepcao ? curtoMs : kPrazoLongoMs);
    };
}

inline void PrazoLongo(fiscal::nfe::TVizeNFe& c) {
    c.OnStatusChange = nullptr;
    c.Configuracoes().WebServices().SetTimeOut(kPrazoLongoMs);
}

} // namespace qelt::test
