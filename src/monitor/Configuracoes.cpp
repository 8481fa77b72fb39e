/*
 * Moves the monitor's settings between ini files and plain structures. Each function opens the
 * file it needs on every call, so an edited file takes effect at the next read.
 * LerConfiguracaoStore is the exception in form: it returns nothing and fills the shared
 * StoreSettings() object.
 */
#include "monitor/Configuracoes.h"

#include "core/Segredos.h"

#include "core/instalacao/Instalacao.h"
#include "dados/BancoIni.h"
#include "dados/Crypt.h"
#include "monitor/Connection.h"
#include "monitor/Documentos.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

#include <QFileInfo>

namespace qelt::monitor {

// Only the last suffix is dropped: a program file a.b.exe gives a.b.ini.
QString PlenzivoIniPath() {
    return os::ProgramFolder() + '/' + QFileInfo(os::ProgramExeName()).completeBaseName() + ".ini";
}

data::TConnectionParams LerBancoIni(const QString& programFolder) {
    platform::TIniFile ini(programFolder + "/Banco.ini");
    data::TConnectionParams p;
    p.User = ini.ReadString("BD", "USER", "SYSDBA");
    // A failure to load the installation or read the password is absorbed here, so the other
    // fields are still filled in. LerWebService, by contrast, lets such errors through.
    try {
        p.Password = core::LeSenhaBancoIni(ini, core::TInstalacao::Load(programFolder), QString());
    } catch (const std::exception&) {
        p.Password.clear();
    }
    p.Port = ini.ReadString("BD", "PORT", "3050");
    p.Server = ini.ReadString("BD", "IP", QString());
    p.Database = ini.ReadString("BD", "Path", QString());
    return p;
}

void LerConfiguracaoStore(const QString& iniPath) {
    platform::TIniFile ini(iniPath);
    // All six fields are replaced, and a missing text key becomes empty rather than keeping its
    // earlier value. An empty DRIVERID later makes the TConnection constructor throw.
    TStoreSettings& s = StoreSettings();
    s.DriverID = ini.ReadString("BANCO", "DRIVERID", QString());
    s.Server = ini.ReadString("BANCO", "SERVER", QString());
    s.Port = ini.ReadString("BANCO", "PORT", QString());
    s.Database = ini.ReadString("BANCO", "DATABASE", QString());
    s.User = ini.ReadString("BANCO", "USER", QString());
    s.Password = core::LeSegredoIni(ini, "BANCO", "PASSWORD");
}

TWebService LerWebService(const QString& iniPath, const QString& programFolder) {
    platform::TIniFile ini(iniPath);
    TWebService w;
    w.Url = ini.ReadString("WEBSERVICE", "Url", UrlPadrao);
    w.CABundle = ini.ReadString("WEBSERVICE", "CABundle", QString());
    // With a blank key the installation is not loaded at all, and Chave stays empty.
    if (!ini.ReadString("WEBSERVICE", "Chave", QString()).trimmed().isEmpty()) {
        const core::TInstalacao inst = core::TInstalacao::Load(programFolder);
        w.Chave = core::LeSegredoIni(
            ini, "WEBSERVICE", "Chave",
            [&inst](const QString& antiga) {
                return core::CryptLegado("D", antiga.trimmed(), inst.ChaveCrypt, inst.InicioCrypt);
            },
            core::ChaveInstalacao(core::ArquivoChaveInstalacao(programFolder)));
    }
    return w;
}

// Seals with the key that LerWebService opens with, so both need the same programFolder.
QString CifrarChave(const QString& chave, const QString& programFolder) {
    return core::SelaSegredo(chave, core::ChaveInstalacao(core::ArquivoChaveInstalacao(programFolder)));
}

QMap<QString, QString> LerPastas(const QString& iniPath) {
    platform::TIniFile ini(iniPath);
    QMap<QString, QString> pastas;
    // Every configured key gets an entry, empty when the file has none.
    for (const TPastaConfigurada& p : PastasConfiguradas)
        pastas[p.key] = ini.ReadString("DATA", p.key, QString());
    return pastas;
}

void GravarConfiguracoes(const QString& iniPath, const QString& appIniPath,
                         const QMap<QString, QString>& pastas, const TOpcoes& opcoes) {
    {
        platform::TIniFile ini(iniPath);
        // A key absent from `pastas` is written as empty text, erasing the stored folder, so pass
        // the complete map.
        for (const TPastaConfigurada& p : PastasConfiguradas)
            ini.WriteString("DATA", p.key, pastas.value(p.key));
        ini.UpdateFile();
    }
    platform::TIniFile app(appIniPath);
    // These first two values are fixed and do not come from `opcoes`; whatever the file held is
    // overwritten.
    app.WriteString("config", "ligado", QString());
    app.WriteString("config", "tempo", "60000 milisegundos");
    app.WriteString("config", "email", opcoes.Email);
    app.WriteBool("config", "inciarwindows", opcoes.IniciarWindows);
    app.WriteBool("config", "SincVendas", opcoes.SincVendas);
    app.WriteBool("config", "SincNFe", opcoes.SincNFe);
    app.WriteBool("config", "ServerLocal", opcoes.ServerLocal);
    app.UpdateFile();
}

} // namespace qelt::monitor
