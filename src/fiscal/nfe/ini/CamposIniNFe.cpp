/*
 * Adjusts rows already built from a field table, finding them by exact key; an unknown key raises
 * logic_error, not the reading error.
 */
#include "fiscal/nfe/ini/CamposIniNFe.h"

#include <stdexcept>

namespace qelt::fiscal::nfe {

TCampoIni& CampoIniDe(TCamposIni& campos, QStringView chave) {
    for (TCampoIni& c : campos)
        if (c.chave == chave) return c;
    throw std::logic_error("chave fora da seção: " + chave.toString().toStdString());
}

TCampoIni& InteiroPadraoIni(TCamposIni& campos, QStringView chave, int& campo, const char* padrao,
                            int digitos) {
    TCampoIni& c = CampoIniDe(campos, chave);
    // The whole row is replaced, so older names or flags must be set after this call.
    c = InteiroCampoIni(c.chave, campo, QString::fromLatin1(padrao), digitos);
    return c;
}

void NomesAntigosIni(TCamposIni& campos, std::initializer_list<TNomeAntigoIni> nomes) {
    for (const auto& n : nomes)
        CampoIniDe(campos, n.chave).Tambem(QString::fromLatin1(n.antigo));
}

} // namespace qelt::fiscal::nfe
