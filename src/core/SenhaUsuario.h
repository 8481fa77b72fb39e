#pragma once
#include <QString>

namespace qelt::core {

// User passwords are kept as a salted, slow hash: "PBKDF2P$<lanes>$<iterations>$<salt>$<hash>",
// the exclusive-or of PBKDF2-HMAC-SHA256 lanes, each over the salt and its lane's number, which
// are derived side by side; hashes of the first form, "PBKDF2$<iterations>$<salt>$<hash>", one
// chain, still match. Salt and hash in upper-case hexadecimal, so the text also fits the Code 39
// bar code of the badge. Nothing ever turns it back into the password.
QString GeraHashSenha(const QString& senha);
// True when the typed password gives the stored hash; false for any other stored text.
bool ConfereSenha(const QString& senha, const QString& armazenada);
bool EhHashSenha(const QString& armazenada);
// Tests: false derives with the portable code even where the processor has SHA instructions.
void UsaInstrucoesShaNaSenha(bool usa);

// Upper case as the password and login boxes apply it: only the letters a to z change.
QString MaiusculasAZ(const QString& texto);

} // namespace qelt::core
