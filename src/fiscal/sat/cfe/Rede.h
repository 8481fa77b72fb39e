#pragma once
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/core/xml/Leitor.h"

#include <QByteArray>
#include <QString>

// The network settings of a SAT device: the "config" document of its network
// configuration command.
namespace qelt::fiscal::cfe {

enum TTipoInterface { infETHE, infWIFI };
enum TSegSemFio { segNONE, segWEP, segWPA, segWPA2, segWPA_PERSONAL, segWPA_ENTERPRISE };
enum TTipoLan { lanDHCP, lanPPPoE, lanIPFIX };

QString TipoInterfaceToStr(TTipoInterface t);
QString SegSemFioToStr(TSegSemFio t);
QString TipoLanToStr(TTipoLan t);
// Compared without regard to case; an unknown text gives the first member and ok false.
TTipoInterface StrToTipoInterface(bool& ok, const QString& s);
TSegSemFio StrToSegSemFio(bool& ok, const QString& s);
TTipoLan StrToTipoLan(bool& ok, const QString& s);

class TRede {
public:
    TRede() { Clear(); }

    TTipoInterface tipoInter = infETHE;
    QString SSID;
    TSegSemFio seg = segNONE;
    QString codigo; // wireless passphrase
    TTipoLan tipoLan = lanDHCP;
    QString lanIP;
    QString lanMask;
    QString lanGW;
    QString lanDNS1;
    QString lanDNS2;
    QString usuario;
    QString senha;
    int proxy = 0; // 0 none, 1 with settings, 2 transparent
    QString proxy_ip;
    int proxy_porta = 0;
    QString proxy_user;
    QString proxy_senha;

    void Clear();
    // The settings as indented XML behind the UTF-8 declaration.
    QByteArray GetXMLString() const;
    QByteArray AsXMLString() const { return GetXMLString(); }
    void SetXMLString(const QByteArray& AValue);

    // Saves the settings without the values of codigo, senha and proxy_senha: the
    // passwords never reach the disk. File errors raise.
    bool SaveToFile(const QString& AFileName, bool ApenasTagsAplicacao = false) const;
    bool LoadFromFile(const QString& AFileName);
};

class TRedeW {
public:
    explicit TRedeW(const TRede& AOwner) : Rede(AOwner) {}
    TGerador Gerador;
    const TRede& Rede;
    fiscal::TGeradorOpcoes& Opcoes() { return Gerador.Opcoes; }
    bool GerarXml();
};

class TRedeR {
public:
    explicit TRedeR(TRede& AOwner) : Rede(AOwner) {}
    TLeitor Leitor;
    TRede& Rede;
    bool LerXml();
};

} // namespace qelt::fiscal::cfe
