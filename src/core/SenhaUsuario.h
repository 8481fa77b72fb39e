#pragma once
#include <QString>

namespace qelt::core {

// Passwords are kept as Argon2id hashes in libsodium's text form ("$argon2id$v=19$m=…").
// Hashes of the program's older forms, the single PBKDF2-HMAC-SHA256 chain
// "PBKDF2$<iterations>$<salt>$<hash>" and the lanes "PBKDF2P$<lanes>$<iterations>$<salt>$<hash>",
// still match while they carry the cost they were made with, so that their users can sign in
// once and get an Argon2id hash. Nothing ever turns a hash back into the password.
QString GeraHashSenha(const QString& senha);
// True when the typed password gives the stored hash; false for any other stored text, and for
// a hash whose stored cost is below what the program ever made (such a hash was planted).
bool ConfereSenha(const QString& senha, const QString& armazenada);
// True when the text has the shape of a stored hash, whatever its cost: such a text is never
// taken for a password in clear.
bool EhHashSenha(const QString& armazenada);
// True when a hash that matched ought to be made again: an older form, or other Argon2id costs.
bool PrecisaNovoHash(const QString& armazenada);

struct TConferenciaSenha {
    bool Confere = false;
    QString NovoHash; // set when it matched a hash that PrecisaNovoHash
};
// ConfereSenha and, when it matched, the hash that replaces an outdated one: both slow, so
// callers with a window run it away from the window's thread.
TConferenciaSenha ConfereSenhaAtualizando(const QString& senha, const QString& armazenada);

// Upper case as the password and login boxes apply it: only the letters a to z change.
QString MaiusculasAZ(const QString& texto);

} // namespace qelt::core
