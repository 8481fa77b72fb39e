/*
 * Resolves what a session may lack: a missing connection raises on use, while a missing clock
 * falls back to one default instance, built on first need and shared.
 */
#include "core/Sessao.h"

namespace qelt::core {

data::TConnection& TSessao::Banco() const {
    if (!Conexao) throw Exception(QStringLiteral("Sessão sem conexão com o banco de dados"));
    return *Conexao;
}

namespace {
const os::TRelogioLoja& relogioPadrao() {
    static const os::TRelogioLoja relogio;
    return relogio;
}
} // namespace

QDateTime TSessao::Agora() const {
    return (Relogio ? *Relogio : relogioPadrao()).Agora();
}

QDateTime TSessao::AgoraLocal() const {
    return (Relogio ? *Relogio : relogioPadrao()).AgoraLocal();
}

} // namespace qelt::core
