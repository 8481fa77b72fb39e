#pragma once
// A bank fake whose API answers every request with one settable status and body, its hosts
// section added to the table, and the message of what a call raises.
#include "BancoFalso.h"

#include <functional>

namespace qelt::test::ws {

// The message of what fn raises; empty when it raises nothing.
inline QString ErroDe(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return {};
}

struct TBancoFalsoRespostaFixa : TBancoFalso {
    // secoes: the bank's section of the hosts table ("%1" the token fake, "%2" the API).
    TBancoFalsoRespostaFixa(TVizeTipoCobranca banco, const QString& secoes, int status = 200)
        : TBancoFalso(banco), apiStatus(status) {
        AcrescentarServicos(secoes);
        api.DefinirResponder([this](const TRequisicaoRecebida&, int& s, QByteArray& corpo, int&) {
            s = apiStatus;
            corpo = apiCorpo;
        });
    }
    // The message of what a send raises; empty when it raises nothing.
    QString ErroAoEnviar() {
        return ErroDe([this] { Enviar(); });
    }
    int apiStatus;
    QByteArray apiCorpo = "{}";
};

} // namespace qelt::test::ws
