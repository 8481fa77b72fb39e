// The settings written to and read from an INI store.
#include "fiscal/core/webservices/Configuracoes.h"
#include "platform/ini/IniFile.h"

namespace qelt::fiscal {

namespace {

const QString kDFe = QStringLiteral("DFe");
const QString kProxy = QStringLiteral("Proxy");

} // namespace

void TConfiguracoes::GravarIni(TIniFile& AIni) {
    geral_->GravarIni(AIni);
    webServices_->GravarIni(AIni);
    certificados_->GravarIni(AIni);
    arquivos_->GravarIni(AIni);
    respTec_->GravarIni(AIni);
}

void TConfiguracoes::LerIni(const TIniFile& AIni) {
    geral_->LerIni(AIni);
    webServices_->LerIni(AIni);
    certificados_->LerIni(AIni);
    arquivos_->LerIni(AIni);
    respTec_->LerIni(AIni);
}

void TGeralConf::GravarIni(TIniFile& AIni) const {
    AIni.WriteInteger(kDFe, QStringLiteral("SSLCryptLib"), sslCryptLib_);
    AIni.WriteInteger(kDFe, QStringLiteral("SSLHttpLib"), sslHttpLib_);
    AIni.WriteInteger(kDFe, QStringLiteral("SSLXmlSignLib"), sslXmlSignLib_);
    const QString s = fpConfiguracoes.SessaoIni;
    if (s.trimmed().isEmpty()) return;
    AIni.WriteInteger(s, QStringLiteral("FormaEmissao"), FormaEmissao);
    AIni.WriteBool(s, QStringLiteral("SalvarGer"), Salvar);
    AIni.WriteBool(s, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
    AIni.WriteString(s, QStringLiteral("FormatoAlerta"), FormatoAlerta());
    AIni.WriteBool(s, QStringLiteral("RetirarAcentos"), RetirarAcentos);
    AIni.WriteBool(s, QStringLiteral("RetirarEspacos"), RetirarEspacos);
    AIni.WriteBool(s, QStringLiteral("IdentarXML"), IdentarXML);
    AIni.WriteBool(s, QStringLiteral("ValidarDigest"), ValidarDigest);
}

void TGeralConf::LerIni(const TIniFile& AIni) {
    SetSSLCryptLib(
        static_cast<TSSLCryptLib>(AIni.ReadInteger(kDFe, QStringLiteral("SSLCryptLib"), sslCryptLib_)));
    SetSSLHttpLib(
        static_cast<TSSLHttpLib>(AIni.ReadInteger(kDFe, QStringLiteral("SSLHttpLib"), sslHttpLib_)));
    SetSSLXmlSignLib(
        static_cast<TSSLXmlSignLib>(AIni.ReadInteger(kDFe, QStringLiteral("SSLXmlSignLib"), sslXmlSignLib_)));
    const QString s = fpConfiguracoes.SessaoIni;
    if (s.trimmed().isEmpty()) return;
    FormaEmissao =
        static_cast<TpcnTipoEmissao>(AIni.ReadInteger(s, QStringLiteral("FormaEmissao"), FormaEmissao));
    Salvar = AIni.ReadBool(s, QStringLiteral("SalvarGer"), Salvar);
    ExibirErroSchema = AIni.ReadBool(s, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
    formatoAlerta_ = AIni.ReadString(s, QStringLiteral("FormatoAlerta"), formatoAlerta_);
    RetirarAcentos = AIni.ReadBool(s, QStringLiteral("RetirarAcentos"), RetirarAcentos);
    RetirarEspacos = AIni.ReadBool(s, QStringLiteral("RetirarEspacos"), RetirarEspacos);
    IdentarXML = AIni.ReadBool(s, QStringLiteral("IdentarXML"), IdentarXML);
    ValidarDigest = AIni.ReadBool(s, QStringLiteral("ValidarDigest"), ValidarDigest);
}

void TWebServicesConf::GravarIni(TIniFile& AIni) const {
    AIni.WriteString(kDFe, QStringLiteral("UF"), uf_);
    AIni.WriteInteger(kDFe, QStringLiteral("TimeZone.Modo"), TimeZoneConf.ModoDeteccao());
    AIni.WriteString(kDFe, QStringLiteral("TimeZone.Str"), TimeZoneConf.TimeZoneStr());
    AIni.WriteString(kProxy, QStringLiteral("Servidor"), proxyHost_);
    AIni.WriteString(kProxy, QStringLiteral("Porta"), proxyPort_);
    AIni.WriteString(kProxy, QStringLiteral("Usuario"), proxyUser_);
    const QByteArray chave = fpConfiguracoes.ChaveCryptINI.trimmed().isEmpty()
                                 ? proxyHost_.toUtf8()
                                 : fpConfiguracoes.ChaveCryptINI;
    AIni.WriteString(kProxy, QStringLiteral("Senha"),
                     QString::fromLatin1(CifrarTextoIni(proxyPass_.toUtf8(), chave)));
    const QString s = fpConfiguracoes.SessaoIni;
    if (s.trimmed().isEmpty()) return;
    AIni.WriteInteger(s, QStringLiteral("Ambiente"), Ambiente);
    AIni.WriteBool(s, QStringLiteral("Visualizar"), Visualizar);
    AIni.WriteBool(s, QStringLiteral("SalvarWS"), Salvar);
    AIni.WriteBool(s, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    AIni.WriteInteger(s, QStringLiteral("AguardarConsultaRet"), static_cast<int>(AguardarConsultaRet));
    AIni.WriteInteger(s, QStringLiteral("Tentativas"), tentativas_);
    AIni.WriteInteger(s, QStringLiteral("IntervaloTentativas"), static_cast<int>(intervaloTentativas_));
    AIni.WriteInteger(s, QStringLiteral("Timeout"), timeOut_);
    AIni.WriteBool(s, QStringLiteral("TimeoutPorThread"), timeOutPorThread_);
    AIni.WriteInteger(s, QStringLiteral("SSLType"), sslType_);
    AIni.WriteString(s, QStringLiteral("QuebradeLinha"), QuebradeLinha);
}

void TWebServicesConf::LerIni(const TIniFile& AIni) {
    SetUF(AIni.ReadString(kDFe, QStringLiteral("UF"), uf_));
    TimeZoneConf.SetModoDeteccao(static_cast<TTimeZoneModoDeteccao>(
        AIni.ReadInteger(kDFe, QStringLiteral("TimeZone.Modo"), TimeZoneConf.ModoDeteccao())));
    const QString fuso = AIni.ReadString(kDFe, QStringLiteral("TimeZone.Str"), TimeZoneConf.TimeZoneStr());
    if (!fuso.isEmpty()) TimeZoneConf.SetTimeZoneStr(fuso);
    SetProxyHost(AIni.ReadString(kProxy, QStringLiteral("Servidor"), proxyHost_));
    SetProxyPort(AIni.ReadString(kProxy, QStringLiteral("Porta"), proxyPort_));
    SetProxyUser(AIni.ReadString(kProxy, QStringLiteral("Usuario"), proxyUser_));
    const QByteArray chave = fpConfiguracoes.ChaveCryptINI.trimmed().isEmpty()
                                 ? proxyHost_.toUtf8()
                                 : fpConfiguracoes.ChaveCryptINI;
    if (AIni.ValueExists(kProxy, QStringLiteral("Senha")))
        SetProxyPass(QString::fromUtf8(
            DecifrarTextoIni(AIni.ReadString(kProxy, QStringLiteral("Senha"), QString()).toLatin1(), chave)));
    const QString s = fpConfiguracoes.SessaoIni;
    if (s.trimmed().isEmpty()) return;
    Ambiente = static_cast<TpcnTipoAmbiente>(AIni.ReadInteger(s, QStringLiteral("Ambiente"), Ambiente));
    Visualizar = AIni.ReadBool(s, QStringLiteral("Visualizar"), Visualizar);
    Salvar = AIni.ReadBool(s, QStringLiteral("SalvarWS"), Salvar);
    AjustaAguardaConsultaRet =
        AIni.ReadBool(s, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    AguardarConsultaRet = static_cast<quint32>(
        AIni.ReadInteger(s, QStringLiteral("AguardarConsultaRet"), static_cast<int>(AguardarConsultaRet)));
    SetTentativas(AIni.ReadInteger(s, QStringLiteral("Tentativas"), tentativas_));
    SetIntervaloTentativas(static_cast<quint32>(
        AIni.ReadInteger(s, QStringLiteral("IntervaloTentativas"), static_cast<int>(intervaloTentativas_))));
    SetTimeOut(AIni.ReadInteger(s, QStringLiteral("Timeout"), timeOut_));
    SetTimeOutPorThread(AIni.ReadBool(s, QStringLiteral("TimeoutPorThread"), timeOutPorThread_));
    SetSSLType(static_cast<TSSLType>(AIni.ReadInteger(s, QStringLiteral("SSLType"), sslType_)));
    QuebradeLinha = AIni.ReadString(s, QStringLiteral("QuebradeLinha"), QuebradeLinha);
}

void TCertificadosConf::GravarIni(TIniFile& AIni) const {
    AIni.WriteString(kDFe, QStringLiteral("URLPFX"), urlPFX_);
    AIni.WriteString(kDFe, QStringLiteral("ArquivoPFX"), arquivoPFX_);
    AIni.WriteString(kDFe, QStringLiteral("DadosPFX"), QString::fromLatin1(dadosPFX_.toBase64()));
    AIni.WriteString(kDFe, QStringLiteral("NumeroSerie"), numeroSerie_);
    AIni.WriteBool(kDFe, QStringLiteral("VerificarValidade"), VerificarValidade);
    AIni.WriteString(kDFe, QStringLiteral("PastaCertificados"), pastaCertificados_);
    AIni.WriteString(kDFe, QStringLiteral("ArquivoCA"), arquivoCA_);
    // A password reaches the store only enciphered with the store's key.
    const QByteArray chave = fpConfiguracoes.ChaveCryptINI;
    if (!chave.trimmed().isEmpty())
        AIni.WriteString(kDFe, QStringLiteral("Senha"), QString::fromLatin1(CifrarTextoIni(Senha(), chave)));
}

void TCertificadosConf::LerIni(const TIniFile& AIni) {
    SetURLPFX(AIni.ReadString(kDFe, QStringLiteral("URLPFX"), urlPFX_));
    SetArquivoPFX(AIni.ReadString(kDFe, QStringLiteral("ArquivoPFX"), arquivoPFX_));
    SetDadosPFX(
        QByteArray::fromBase64(AIni.ReadString(kDFe, QStringLiteral("DadosPFX"), QString()).toLatin1()));
    SetNumeroSerie(AIni.ReadString(kDFe, QStringLiteral("NumeroSerie"), numeroSerie_));
    VerificarValidade = AIni.ReadBool(kDFe, QStringLiteral("VerificarValidade"), VerificarValidade);
    SetPastaCertificados(AIni.ReadString(kDFe, QStringLiteral("PastaCertificados"), pastaCertificados_));
    SetArquivoCA(AIni.ReadString(kDFe, QStringLiteral("ArquivoCA"), arquivoCA_));
    const QByteArray senha = AIni.ReadString(kDFe, QStringLiteral("Senha"), QString()).toLatin1();
    const QByteArray chave = fpConfiguracoes.ChaveCryptINI;
    SetSenha(chave.trimmed().isEmpty() ? QByteArray::fromBase64(senha) : DecifrarTextoIni(senha, chave));
}

void TArquivosConf::GravarIni(TIniFile& AIni) {
    const QString s = fpConfiguracoes.SessaoIni;
    if (s.trimmed().isEmpty()) return;
    AIni.WriteString(s, QStringLiteral("PathSalvar"), PathSalvar());
    AIni.WriteString(s, QStringLiteral("PathSchemas"), PathSchemas());
    AIni.WriteString(s, QStringLiteral("IniServicos"), IniServicos());
    AIni.WriteBool(s, QStringLiteral("SalvarArq"), Salvar);
    AIni.WriteBool(s, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
    AIni.WriteBool(s, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
    AIni.WriteBool(s, QStringLiteral("SepararPorIE"), SepararPorIE);
    AIni.WriteBool(s, QStringLiteral("SepararPorModelo"), SepararPorModelo);
    AIni.WriteBool(s, QStringLiteral("SepararPorAno"), SepararPorAno);
    AIni.WriteBool(s, QStringLiteral("SepararPorMes"), separarPorMes_);
    AIni.WriteBool(s, QStringLiteral("SepararPorDia"), separarPorDia_);
    AIni.WriteString(s, QStringLiteral("Download.PathDownload"), DownloadDFe.PathDownload);
    AIni.WriteBool(s, QStringLiteral("Download.SepararPorNome"), DownloadDFe.SepararPorNome);
}

void TArquivosConf::LerIni(const TIniFile& AIni) {
    const QString s = fpConfiguracoes.SessaoIni;
    if (s.trimmed().isEmpty()) return;
    pathSalvar_ = AIni.ReadString(s, QStringLiteral("PathSalvar"), pathSalvar_);
    pathSchemas_ = AIni.ReadString(s, QStringLiteral("PathSchemas"), pathSchemas_);
    iniServicos_ = AIni.ReadString(s, QStringLiteral("IniServicos"), iniServicos_);
    Salvar = AIni.ReadBool(s, QStringLiteral("SalvarArq"), Salvar);
    AdicionarLiteral = AIni.ReadBool(s, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
    SepararPorCNPJ = AIni.ReadBool(s, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
    SepararPorIE = AIni.ReadBool(s, QStringLiteral("SepararPorIE"), SepararPorIE);
    SepararPorModelo = AIni.ReadBool(s, QStringLiteral("SepararPorModelo"), SepararPorModelo);
    SepararPorAno = AIni.ReadBool(s, QStringLiteral("SepararPorAno"), SepararPorAno);
    SetSepararPorMes(AIni.ReadBool(s, QStringLiteral("SepararPorMes"), separarPorMes_));
    SetSepararPorDia(AIni.ReadBool(s, QStringLiteral("SepararPorDia"), separarPorDia_));
    DownloadDFe.PathDownload =
        AIni.ReadString(s, QStringLiteral("Download.PathDownload"), DownloadDFe.PathDownload);
    DownloadDFe.SepararPorNome =
        AIni.ReadBool(s, QStringLiteral("Download.SepararPorNome"), DownloadDFe.SepararPorNome);
}

void TRespTecConf::GravarIni(TIniFile& AIni) const {
    const QString s = fpConfiguracoes.SessaoIni;
    if (s.trimmed().isEmpty()) return;
    AIni.WriteInteger(s, QStringLiteral("IdCSRT"), IdCSRT);
    const QByteArray chave = fpConfiguracoes.ChaveCryptINI;
    if (!chave.trimmed().isEmpty())
        AIni.WriteString(s, QStringLiteral("CSRT"),
                         QString::fromLatin1(CifrarTextoIni(CSRT.toUtf8(), chave)));
}

void TRespTecConf::LerIni(const TIniFile& AIni) {
    const QString s = fpConfiguracoes.SessaoIni;
    if (s.trimmed().isEmpty()) return;
    IdCSRT = AIni.ReadInteger(s, QStringLiteral("IdCSRT"), IdCSRT);
    const QString lido = AIni.ReadString(s, QStringLiteral("CSRT"), QString());
    const QByteArray chave = fpConfiguracoes.ChaveCryptINI;
    CSRT = chave.trimmed().isEmpty() ? lido : QString::fromUtf8(DecifrarTextoIni(lido.toLatin1(), chave));
}

} // namespace qelt::fiscal
