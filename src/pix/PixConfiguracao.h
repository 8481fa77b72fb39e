#pragma once
#include "pix/GerarJsonPix.h"

#include <QString>

namespace qelt::pix {

class TVizePSPBancoDoBrasil;

// Section PIX of Instalacao.ini: the bank's and the gateway's addresses, the bank's test
// portal key, the time-out of every request and, for a private authority, a CA file.
struct TPixConfiguracao {
    QString BBUrlApi;   // production API, version 1
    QString BBUrlPixV2; // production PIX API, version 2
    QString BBUrlSandbox;
    QString BBUrlOAuth;
    QString BBUrlOAuthSandbox;
    QString BBChaveAppTeste; // 32 lower-case hexadecimal characters
    QString UrlGateway;
    int TimeOut = 30000; // milliseconds
    QString CABundle;

    // A missing file or key leaves the value empty (the time-out at 30 s).
    static TPixConfiguracao Load(const QString& programFolder);
    TConexaoGateway Gateway() const { return {UrlGateway, TimeOut, CABundle}; }
    void Aplicar(TVizePSPBancoDoBrasil& psp) const;
};

} // namespace qelt::pix
