#include "pix/PixConfiguracao.h"

#include "pix/PixPSPBancoDoBrasil.h"
#include "platform/ini/IniFile.h"

#include <QFileInfo>

namespace qelt::pix {

TPixConfiguracao TPixConfiguracao::Load(const QString& programFolder) {
    TPixConfiguracao c;
    const QString path = programFolder + QStringLiteral("/Instalacao.ini");
    if (!QFileInfo::exists(path)) return c;
    platform::TIniFile ini(path);
    const QString s = QStringLiteral("PIX");
    auto texto = [&](const char* chave) {
        return ini.ReadString(s, QLatin1String(chave), QString()).trimmed();
    };
    c.BBUrlApi = texto("BB_URL_API");
    c.BBUrlPixV2 = texto("BB_URL_PIX_V2");
    c.BBUrlSandbox = texto("BB_URL_SANDBOX");
    c.BBUrlOAuth = texto("BB_URL_OAUTH");
    c.BBUrlOAuthSandbox = texto("BB_URL_OAUTH_SANDBOX");
    c.BBChaveAppTeste = texto("BB_CHAVE_APP_TESTE");
    c.UrlGateway = texto("URL_GATEWAY");
    const int t = ini.ReadInteger(s, QStringLiteral("TIMEOUT"), 30000);
    c.TimeOut = t > 0 ? t : 30000;
    c.CABundle = texto("CA_BUNDLE");
    if (!c.CABundle.isEmpty() && QFileInfo(c.CABundle).isRelative())
        c.CABundle = programFolder + u'/' + c.CABundle;
    return c;
}

void TPixConfiguracao::Aplicar(TVizePSPBancoDoBrasil& psp) const {
    psp.URLProducaoAPIV1 = BBUrlApi;
    psp.URLProducaoPixV2 = BBUrlPixV2;
    psp.URLSandbox = BBUrlSandbox;
    psp.URLOAuthProducao = BBUrlOAuth;
    psp.URLOAuthSandbox = BBUrlOAuthSandbox;
    psp.ChaveAppPortalTeste = BBChaveAppTeste;
    psp.Http().CABundle = CABundle;
}

} // namespace qelt::pix
