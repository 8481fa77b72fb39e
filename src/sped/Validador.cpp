#include "sped/Validador.h"

#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"

#include <algorithm>

namespace qelt::sped {

// The rules are the Brazilian utilities'; these keep what the SPED field checks accept: their
// own punctuation, an empty text refused, and the 27 states only (no "EX", abroad).

QString SemPontuacao(const QString& texto) {
    auto pontuacao = [](QChar c) { return c == u'.' || c == u'-' || c == u'/' || c == u',' || c.isSpace(); };
    if (std::none_of(texto.cbegin(), texto.cend(), pontuacao)) return texto; // shared, nothing copied
    QString out;
    out.reserve(texto.size());
    for (const QChar c : texto)
        if (!pontuacao(c)) out.append(c);
    return out;
}

bool SoDigitos(const QString& texto) {
    return br::EhNumerico(texto);
}

bool ValidarUF(const QString& UF) {
    const QString uf = UF.trimmed().toUpper();
    return uf != QLatin1String("EX") && br::ValidarDocUF(uf).isEmpty();
}

bool ValidarCEP(const QString& CEP, const QString& UF) {
    return ValidarUF(UF) && br::ValidarDocCEP(SemPontuacao(CEP), UF).isEmpty();
}

bool ValidarCNPJ(const QString& CNPJ) {
    return br::CNPJValido(SemPontuacao(CNPJ));
}

bool ValidarCPF(const QString& CPF) {
    return br::CPFValido(SemPontuacao(CPF));
}

bool ValidarIE(const QString& IE, const QString& UF) {
    const QString ie = SemPontuacao(IE);
    return !ie.isEmpty() && br::ValidarDocIE(ie, UF).isEmpty();
}

} // namespace qelt::sped
