#pragma once
#include <QString>
#include <QStringList>

// The one gate for parts of file names that come from outside input (a device's answer, a
// document received, a name a peer sent): only the characters the format defines pass, so
// such a part can never name another folder or a hidden file.
namespace qelt::br {

// An access key or document Id: one of the optional prefixes (letters, matched without
// regard to case), then exactly `digitos` ASCII digits, nothing else.
bool ChaveNomeArquivoValida(const QString& parte, int digitos, const QStringList& prefixos = {});

// A free name part: ASCII letters, digits, "-", "_" and "." not first, 1 to 120 characters.
bool NomeArquivoValido(const QString& parte);

} // namespace qelt::br
