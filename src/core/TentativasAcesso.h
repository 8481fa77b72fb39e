#pragma once
#include "core/Sessao.h"
#include "platform/os/Relogio.h"

namespace qelt::core {

// Wrong passwords counted in the database per user and terminal, so that neither a restart
// nor another screen gives fresh tries: after five in a row each further one waits longer
// (5 s, 10 s, 20 s, 40 s, then 60 s) until a right password clears the count.
class TTentativasAcesso {
public:
    TTentativasAcesso(TSessao sessao, os::TRelogio& relogio)
        : sessao_(std::move(sessao)), relogio_(relogio) {}

    // Seconds still to wait before this user may try again here; 0: he may.
    int Espera(int usuario, const QString& terminal) const;
    void RegistraFalha(int usuario, const QString& terminal);
    void RegistraAcerto(int usuario, const QString& terminal);

    static QString MensagemEspera(int segundos);

private:
    TSessao sessao_;
    os::TRelogio& relogio_;
};

} // namespace qelt::core
