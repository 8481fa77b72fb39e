#include "fiscal/nfe/ini/CamposIniNFe.h"

#include <stdexcept>

namespace qelt::fiscal::nfe {

TCampoIni& CampoIniDe(TCamposIni& campos, QStringView chave) {
    for (TCampoIni& c : campos)
        if (c.chave == chave) return c;
    throw std::logic_error("chave fora da seção: " + chave.toString().toStdString());
}

TCamposIni JuntarCamposIni(std::initializer_list<TCamposIni> partes) {
    TCamposIni r;
    for (const TCamposIni& p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

void NomesAntigosIni(TCamposIni& campos, std::initializer_list<TNomeAntigoIni> nomes) {
    for (const auto& n : nomes)
        CampoIniDe(campos, n.chave).Tambem(QString::fromLatin1(n.antigo));
}

} // namespace qelt::fiscal::nfe
