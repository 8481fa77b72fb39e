#include "fiscal/sat/cfe/Rede.h"

#include "fiscal/core/tabelas/TabelaPares.h"
#include "fiscal/sat/cfe/CFeTexto.h"

namespace qelt::fiscal::cfe {

namespace {

constexpr TParCodigo<TTipoInterface> kTipoInterface[] = {{"ETHE", infETHE}, {"WIFI", infWIFI}};
constexpr TParCodigo<TSegSemFio> kSegSemFio[] = {{"", segNONE},
                                                 {"WEP", segWEP},
                                                 {"WPA", segWPA},
                                                 {"WPA2", segWPA2},
                                                 {"WPAPERSONAL", segWPA_PERSONAL},
                                                 {"WPAENTERPRISE", segWPA_ENTERPRISE}};
constexpr TParCodigo<TTipoLan> kTipoLan[] = {{"DHCP", lanDHCP}, {"PPPoE", lanPPPoE}, {"IPFIX", lanIPFIX}};

} // namespace

QString TipoInterfaceToStr(TTipoInterface t) {
    return TabelaEnumToStr(t, kTipoInterface);
}
QString SegSemFioToStr(TSegSemFio t) {
    return TabelaEnumToStr(t, kSegSemFio);
}
QString TipoLanToStr(TTipoLan t) {
    return TabelaEnumToStr(t, kTipoLan);
}
TTipoInterface StrToTipoInterface(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kTipoInterface);
}
TSegSemFio StrToSegSemFio(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kSegSemFio);
}
TTipoLan StrToTipoLan(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kTipoLan);
}

void TRede::Clear() {
    tipoInter = infETHE;
    SSID.clear();
    seg = segNONE;
    codigo.clear();
    tipoLan = lanDHCP;
    lanIP.clear();
    lanMask.clear();
    lanGW.clear();
    lanDNS1.clear();
    lanDNS2.clear();
    usuario.clear();
    senha.clear();
    proxy = 0;
    proxy_ip.clear();
    proxy_porta = 0;
    proxy_user.clear();
    proxy_senha.clear();
}

QByteArray TRede::GetXMLString() const {
    TRedeW escritor(*this);
    escritor.Gerador.Opcoes.IdentarXML = true;
    escritor.Gerador.Opcoes.TamanhoIdentacao = 3;
    escritor.GerarXml();
    return escritor.Gerador.ArquivoFormatoXML.toUtf8();
}

void TRede::SetXMLString(const QByteArray& AValue) {
    TRedeR leitor(*this);
    leitor.Leitor.Arquivo = TextoXmlParaLeitura(AValue);
    leitor.LerXml();
}

bool TRede::SaveToFile(const QString& AFileName, bool) const {
    TRede semSenhas;
    semSenhas = *this;
    semSenhas.codigo.clear();
    semSenhas.senha.clear();
    semSenhas.proxy_senha.clear();
    GravarArquivoBytes(AFileName, semSenhas.GetXMLString());
    return true;
}

bool TRede::LoadFromFile(const QString& AFileName) {
    SetXMLString(LerArquivoEmLinhas(AFileName));
    return true;
}

bool TRedeW::GerarXml() {
    Gerador.ArquivoFormatoTXT.clear();
    Gerador.ListaDeAlertas.clear();
    Gerador.Opcoes.NivelIdentacao = 0;
    Gerador.ArquivoFormatoXML = QLatin1String(kDeclaracaoXmlUTF8);
    if (Gerador.Opcoes.IdentarXML) Gerador.ArquivoFormatoXML += QLatin1String("\r\n");

    auto texto = [&](const char* id, const char* tag, int oc, const QString& valor, const char* descricao) {
        Gerador.wCampo(tcStr, QLatin1String(id), QLatin1String(tag), 0, 256, oc, valor,
                       QString::fromUtf8(descricao));
    };
    Gerador.wGrupo(QStringLiteral("config"));
    texto("C01", "tipoInter", 1, TipoInterfaceToStr(Rede.tipoInter),
          "Tipo de interface de rede utilizada pelo Equipamento");
    if (Rede.tipoInter == infWIFI) {
        texto("C02", "SSID", 0, Rede.SSID, "Nome da rede sem fio do estabelecimento");
        texto("C03", "seg", 0, SegSemFioToStr(Rede.seg), "Tipo de segurança da rede sem fio");
        texto("C04", "codigo", 0, Rede.codigo, "Senha de acesso à rede sem fio");
    }
    texto("C05", "tipoLan", 1, TipoLanToStr(Rede.tipoLan), "Tipo de rede local");
    if (Rede.tipoLan == lanPPPoE) {
        texto("C11", "usuario", 0, Rede.usuario, "Usuário para autenticação PPPoE");
        texto("C12", "senha", 0, Rede.senha, "Senha para autenticação PPPoE");
    } else if (Rede.tipoLan == lanIPFIX) {
        texto("C06", "lanIP", 0, Rede.lanIP, "Endereço IP fixo do equipamento");
        texto("C07", "lanMask", 0, Rede.lanMask, "Máscara de sub-rede");
        texto("C08", "lanGW", 0, Rede.lanGW, "Gateway padrão");
        texto("C09", "lanDNS1", 0, Rede.lanDNS1, "DNS preferencial");
        texto("C10", "lanDNS2", 0, Rede.lanDNS2, "DNS alternativo");
    }
    Gerador.wCampo(tcInt, QStringLiteral("C13"), QStringLiteral("proxy"), 1, 1, 1, Rede.proxy,
                   QStringLiteral("0= Não usa proxy, 1= Proxy com configuração, 2= Proxy transparente"));
    if (Rede.proxy > 0) {
        texto("C14", "proxy_ip", 0, Rede.proxy_ip, "Endereço IP do servidor proxy");
        Gerador.wCampo(tcInt, QStringLiteral("C15"), QStringLiteral("proxy_porta"), 1, 5, 0, Rede.proxy_porta,
                       QStringLiteral("Porta TCP do servidor proxy"));
        texto("C16", "proxy_user", 0, Rede.proxy_user, "Usuário para autenticação no proxy");
        texto("C17", "proxy_senha", 0, Rede.proxy_senha, "Senha para autenticação no proxy");
    }
    Gerador.wGrupo(QStringLiteral("/config"));
    return Gerador.ListaDeAlertas.isEmpty();
}

bool TRedeR::LerXml() {
    Rede.Clear();
    if (Leitor.rExtrai(1, QStringLiteral("config")).isEmpty()) return true;
    auto texto = [&](const char* tag) { return Leitor.rCampo(tcStr, QLatin1String(tag)).toString(); };
    bool ok = false;
    Rede.tipoInter = StrToTipoInterface(ok, texto("tipoInter"));
    Rede.SSID = texto("SSID");
    Rede.seg = StrToSegSemFio(ok, texto("seg"));
    Rede.codigo = texto("codigo");
    Rede.tipoLan = StrToTipoLan(ok, texto("tipoLan"));
    Rede.lanIP = texto("lanIP");
    Rede.lanMask = texto("lanMask");
    Rede.lanGW = texto("lanGW");
    Rede.lanDNS1 = texto("lanDNS1");
    Rede.lanDNS2 = texto("lanDNS2");
    Rede.usuario = texto("usuario");
    Rede.senha = texto("senha");
    Rede.proxy = Leitor.rCampo(tcInt, QStringLiteral("proxy")).toInt();
    Rede.proxy_ip = texto("proxy_ip");
    Rede.proxy_porta = Leitor.rCampo(tcInt, QStringLiteral("proxy_porta")).toInt();
    Rede.proxy_user = texto("proxy_user");
    Rede.proxy_senha = texto("proxy_senha");
    return true;
}

} // namespace qelt::fiscal::cfe
