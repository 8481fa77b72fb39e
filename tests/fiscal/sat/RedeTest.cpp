/*
 * Checks how TRede turns network settings into XML text and back, and what it leaves out when it
 * saves them to disk. The first test runs a table of cases, each filling a new object and
 * comparing its XML with the expected text. The second reads XML over settings already held, to
 * show which fields are reset and how codes are converted. The third saves settings to a temporary
 * file and loads them into another object.
 */
#include "fiscal/sat/cfe/Rede.h"
#include "CFeTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal::cfe;
using namespace qelt::fiscal::cfe::teste;

namespace {

// Removes the CRLF pairs and every space, so expected texts can be written without indentation.
// The spaces inside the XML declaration go too, hence the odd "<?xmlversion=" below; a value
// holding spaces would lose them as well.
QString Compacto(const QByteArray& xml) {
    QString t = QString::fromUtf8(xml);
    t.remove(QStringLiteral("\r\n"));
    t.remove(u' ');
    return t;
}

TEST(Rede, WrittenSettingsByInterfaceAddressAndProxy) {
    const struct {
        const char* caso;
        std::function<void(TRede&)> preparar;
        const char* config;
    } casos[] = {
        {"limpa", [](TRede&) {},
         "<config><tipoInter>ETHE</tipoInter><tipoLan>DHCP</tipoLan><proxy>0</proxy></config>"},
        {"wifi sem seguranca",
         [](TRede& r) {
             // Only the network name is set, so the expected text goes from SSID straight to
             // tipoLan, with no seg element.
             r.tipoInter = infWIFI;
             r.SSID = QStringLiteral("LOJA");
         },
         "<config><tipoInter>WIFI</tipoInter><SSID>LOJA</SSID><tipoLan>DHCP</tipoLan><proxy>0</proxy></"
         "config>"},
        {"ip fixo",
         [](TRede& r) {
             // The address elements come between tipoLan and proxy in a fixed order: address,
             // mask, gateway, DNS.
             r.tipoLan = lanIPFIX;
             r.lanIP = QStringLiteral("10.0.0.2");
             r.lanMask = QStringLiteral("255.255.255.0");
             r.lanGW = QStringLiteral("10.0.0.1");
             r.lanDNS1 = QStringLiteral("10.0.0.1");
         },
         "<config><tipoInter>ETHE</tipoInter><tipoLan>IPFIX</tipoLan><lanIP>10.0.0.2</lanIP>"
         "<lanMask>255.255.255.0</lanMask><lanGW>10.0.0.1</lanGW><lanDNS1>10.0.0.1</lanDNS1><proxy>0</"
         "proxy></config>"},
        {"pppoe",
         [](TRede& r) {
             // AsXMLString writes the password in full; leaving passwords out belongs to
             // SaveToFile, tested further down.
             r.tipoLan = lanPPPoE;
             r.usuario = QStringLiteral("u");
             r.senha = QStringLiteral("s");
         },
         "<config><tipoInter>ETHE</tipoInter><tipoLan>PPPoE</tipoLan><usuario>u</usuario><senha>s</senha>"
         "<proxy>0</proxy></config>"},
        {"proxy transparente",
         [](TRede& r) {
             // With proxy at 2 the port is written, and the address and user left empty produce no
             // elements.
             r.proxy = 2;
             r.proxy_porta = 3128;
         },
         "<config><tipoInter>ETHE</tipoInter><tipoLan>DHCP</tipoLan><proxy>2</proxy><proxy_porta>3128</"
         "proxy_porta>"
         "</config>"},
        {"sem proxy",
         [](TRede& r) {
             // proxy stays 0, which outweighs the filled address and port: neither is written.
             r.proxy_ip = QStringLiteral("10.0.0.9");
             r.proxy_porta = 3128;
         },
         "<config><tipoInter>ETHE</tipoInter><tipoLan>DHCP</tipoLan><proxy>0</proxy></config>"},
    };
    for (const auto& c : casos) {
        // A new object per case keeps one case's settings out of the next and lets the defaults
        // show: ETHE, DHCP and proxy 0.
        TRede rede;
        c.preparar(rede);
        const QByteArray xml = rede.AsXMLString();
        // Looks at the raw bytes, since the CRLF and three-space indent are lost in Compacto.
        EXPECT_TRUE(
            xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<config>\r\n   <tipoInter>"))
            << c.caso;
        EXPECT_EQ(Compacto(xml),
                  QStringLiteral("<?xmlversion=\"1.0\"encoding=\"UTF-8\"?>") + QLatin1String(c.config))
            << c.caso;
        EXPECT_TRUE(PassaXmllint(xml)) << c.caso;
    }
}

TEST(Rede, ReadingClearsAndConvertsCodes) {
    TRede rede;
    rede.tipoInter = infWIFI;
    rede.SSID = QStringLiteral("LOJA");
    rede.SetXMLString(rede.AsXMLString());
    EXPECT_EQ(rede.seg, segNONE);
    EXPECT_EQ(rede.SSID, QStringLiteral("LOJA"));

    // Lower-case "wifi" is accepted, the unknown "ADSL" falls back to lanDHCP, and the missing
    // SSID empties the "LOJA" held before.
    rede.SetXMLString("<config><tipoInter>wifi</tipoInter><seg>WPA2</seg><tipoLan>ADSL</tipoLan>"
                      "<proxy>1</proxy><proxy_porta>8080</proxy_porta></config>");
    EXPECT_EQ(rede.tipoInter, infWIFI);
    EXPECT_EQ(rede.seg, segWPA2);
    EXPECT_EQ(rede.tipoLan, lanDHCP);
    EXPECT_EQ(rede.proxy_porta, 8080);
    EXPECT_TRUE(rede.SSID.isEmpty());

    // Starts true, so the first conversion must leave it so and the unknown "X" must turn it
    // false.
    bool ok = true;
    EXPECT_EQ(StrToSegSemFio(ok, QStringLiteral("wpapersonal")), segWPA_PERSONAL);
    EXPECT_TRUE(ok);
    StrToTipoLan(ok, QStringLiteral("X"));
    EXPECT_FALSE(ok);
}

TEST(Rede, SavedFileHoldsNoPasswords) {
    TRede rede;
    rede.tipoInter = infWIFI;
    rede.seg = segWPA2;
    // The three passwords share the prefix "senha-", so one search finds any of them. Element
    // names such as senha have no hyphen and cannot match.
    rede.codigo = QStringLiteral("senha-wifi-1");
    rede.tipoLan = lanPPPoE;
    rede.usuario = QStringLiteral("loja");
    rede.senha = QStringLiteral("senha-pppoe-2");
    rede.proxy = 1;
    rede.proxy_user = QStringLiteral("proxy");
    rede.proxy_senha = QStringLiteral("senha-proxy-3");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("rede.xml"));
    ASSERT_TRUE(rede.SaveToFile(arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains("senha-"));
    EXPECT_EQ(rede.senha, QStringLiteral("senha-pppoe-2")); // the settings in memory keep them

    // Reading into another object shows what the file itself holds: the passwords are gone, the
    // user names and security type remain.
    TRede lida;
    ASSERT_TRUE(lida.LoadFromFile(arquivo));
    EXPECT_TRUE(lida.codigo.isEmpty());
    EXPECT_TRUE(lida.senha.isEmpty());
    EXPECT_TRUE(lida.proxy_senha.isEmpty());
    EXPECT_EQ(lida.usuario, QStringLiteral("loja"));
    EXPECT_EQ(lida.seg, segWPA2);
    EXPECT_EQ(lida.proxy_user, QStringLiteral("proxy"));
}

} // namespace
