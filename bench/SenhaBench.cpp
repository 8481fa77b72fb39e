// The sign-in's password check as a person meets it: the program's check of an Argon2id hash
// beside libsodium's own verify of the same hash (the same cost, nothing else). The time is
// what the window would stand frozen for were the check run on its thread.
#include "core/SenhaUsuario.h"

#include <sodium.h>

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

template <class F> double MedianaMs(F f, int vezes) {
    std::vector<double> t;
    for (int i = 0; i < vezes; ++i) {
        const auto a = std::chrono::steady_clock::now();
        f();
        t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace

int main() {
    if (sodium_init() < 0) return 1;
    const QString senha = QStringLiteral("SENHA1234");
    const QString hash = qelt::core::GeraHashSenha(senha);
    const QByteArray h = hash.toLatin1(), s = senha.toUtf8();
    bool ok = true;
    const double programa = MedianaMs([&] { ok = ok && qelt::core::ConfereSenha(senha, hash); }, 7);
    const double nu = MedianaMs(
        [&] { ok = ok && crypto_pwhash_str_verify(h.constData(), s.constData(), size_t(s.size())) == 0; }, 7);
    if (!ok) return 1;
    std::printf("password check (Argon2id, %s)\n  program %.0f ms, libsodium verify %.0f ms, ratio %.2fx\n",
                h.left(h.indexOf('$', 20)).constData(), programa, nu, programa / nu);
    return 0;
}
