/*
 * Holds the settings of a fiscal component in parts (general, web services, certificates, files,
 * technical contact) and passes the connection and certificate ones on to its TDFeSSL facade. Each
 * part keeps a reference to the TConfiguracoes that made it, reaching the facade and the other
 * parts through it. Setters update their own field and, when an owner is present, the facade as
 * well; without an owner only the field changes. The Assign methods copy through those setters, so
 * the target's facade follows the copied values. The file part also builds document folders and
 * creates them when asked for a path.
 */
#include "fiscal/core/webservices/Configuracoes.h"
#include "fiscal/core/xml/GeradorTexto.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "platform/brasil/UF.h"
#include "platform/os/Os.h"
#include "platform/os/RelogioLoja.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTime>

namespace qelt::fiscal {

namespace {

// Ties one library choice to its three parts. The table is read both ways: SetSSLLib expands a
// choice into its parts, and CalcularSSLLib finds the choice from the parts. libCustom has no row.
struct TPreset {
    TSSLLib lib;
    TSSLCryptLib crypt;
    TSSLHttpLib http;
    TSSLXmlSignLib xmlSign;
};
// In the order CalcularSSLLib tests them.
constexpr TPreset kPresets[] = {{libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
                                {libNone, cryNone, httpNone, xsNone},
                                {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
                                {libCapicomSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
                                {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2}};

// An empty path would become "/", which is why PathSalvar and PathSchemas test for empty before
// calling this.
QString ComSeparador(const QString& pasta) {
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

QString PastaPrograma() {
    return ComSeparador(qelt::os::ProgramFolder());
}

// The settings' own password scramble: a reversible byte-wise exclusive or.
QByteArray Combinar(const QByteArray& texto, const QByteArray& chave) {
    // An empty key leaves the text as it is, which also keeps i % chave.size() from dividing by
    // zero.
    if (texto.isEmpty() || chave.isEmpty()) return texto;
    QByteArray r = texto;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const char k = chave.at(i % chave.size());
        // A byte equal to its key byte would turn into zero, so it stays as it is, and the second
        // pass leaves it alone too. Otherwise 'a' (0x61) with key '1' (0x31) gives 0x50, and 0x50
        // with the same key gives 0x61 again. The round trip holds for text without zero bytes.
        if (r.at(i) != k) r[i] = static_cast<char>(r.at(i) ^ k);
    }
    return r;
}

} // namespace

// Base64 comes last because the combined bytes may be control characters or line breaks, which a
// settings text can't carry. DecifrarTextoIni undoes the steps in reverse order and needs the same
// key.
QByteArray CifrarTextoIni(const QByteArray& texto, const QByteArray& chave) {
    return Combinar(texto, chave).toBase64();
}

QByteArray DecifrarTextoIni(const QByteArray& base64, const QByteArray& chave) {
    return Combinar(QByteArray::fromBase64(base64), chave);
}

// TGeralConf ---------------------------------------------------------------------------

void TGeralConf::SetSSLLib(TSSLLib valor) {
    // While the flag is off, the three part setters don't recalculate sslLib_; with it on, a
    // half-applied choice would be classified after each call.
    calcSSLLib_ = false;
    try {
        for (const TPreset& p : kPresets) {
            if (p.lib != valor) continue;
            SetSSLCryptLib(p.crypt);
            SetSSLHttpLib(p.http);
            SetSSLXmlSignLib(p.xmlSign);
        }
    } catch (...) {
        // Without this, part setters called after a failure would no longer update sslLib_. The
        // field still holds its former value here.
        calcSSLLib_ = true;
        throw;
    }
    calcSSLLib_ = true;
    // For a value without a preset row, such as libCustom, the loop sets nothing: the parts stay
    // as they are and only this field changes.
    sslLib_ = valor;
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib valor) {
    // The facade goes first, so if it throws, the field keeps the old value.
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->SetSSLCryptLib(valor);
    sslCryptLib_ = valor;
    if (calcSSLLib_) sslLib_ = CalcularSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib valor) {
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->SetSSLHttpLib(valor);
    sslHttpLib_ = valor;
    if (calcSSLLib_) sslLib_ = CalcularSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib valor) {
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->SetSSLXmlSignLib(valor);
    sslXmlSignLib_ = valor;
    if (calcSSLLib_) sslLib_ = CalcularSSLLib();
}

// The three parts must match a row exactly. WinCrypt, WinHttp and LibXml2 give libWinCrypt; swap
// the HTTP part for Indy and no row fits, so the answer is libCustom.
TSSLLib TGeralConf::CalcularSSLLib() const {
    for (const TPreset& p : kPresets)
        if (p.crypt == sslCryptLib_ && p.http == sslHttpLib_ && p.xmlSign == sslXmlSignLib_) return p.lib;
    return libCustom;
}

int TGeralConf::FormaEmissaoCodigo() const {
    return TpEmisToStr(FormaEmissao).toInt();
}

// A format counts only if it holds at least one of the markers, matched with case; otherwise the
// default is returned, since a text without markers would read the same for every alert. The
// stored text isn't changed by this.
QString TGeralConf::FormatoAlerta() const {
    static const char* const marcas[] = {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"};
    if (formatoAlerta_.isEmpty()) return kFormatoAlertaPadrao;
    for (const char* m : marcas)
        if (formatoAlerta_.contains(QLatin1String(m))) return formatoAlerta_;
    return kFormatoAlertaPadrao;
}

void TGeralConf::Assign(const TGeralConf& De) {
    // The choice comes before its parts. When the source is libCustom this call moves no part, and
    // the three setters after it bring them over one by one, recalculating sslLib_ each time.
    SetSSLLib(De.SSLLib());
    SetSSLCryptLib(De.SSLCryptLib());
    SetSSLHttpLib(De.SSLHttpLib());
    SetSSLXmlSignLib(De.SSLXmlSignLib());
    FormaEmissao = De.FormaEmissao;
    Salvar = De.Salvar;
    ExibirErroSchema = De.ExibirErroSchema;
    formatoAlerta_ = De.FormatoAlerta();
    RetirarAcentos = De.RetirarAcentos;
    RetirarEspacos = De.RetirarEspacos;
    IdentarXML = De.IdentarXML;
    ValidarDigest = De.ValidarDigest;
}

// TWebServicesConf ---------------------------------------------------------------------

void TWebServicesConf::SetTentativas(int valor) {
    if (valor < 0)
        throw EVizeException(
            QStringLiteral("Número de tentativas inválido: %1 (informe 0 ou mais)").arg(valor));
    tentativas_ = valor;
}

void TWebServicesConf::SetUF(const QString& valor) {
    // An unknown state is ignored without an error, and both fields keep their previous values, so
    // the text and the code always describe the same state.
    if (const int codigo = br::CodigoUF(valor); codigo != -1) {
        uf_ = valor;
        ufCodigo_ = codigo;
    }
}

// An unchanged value returns early and doesn't reach the facade, so setting the same host again
// won't bring a newly attached facade into line. The other proxy setters, the two timeout setters
// and SetSSLType work the same way.
void TWebServicesConf::SetProxyHost(const QString& valor) {
    if (valor == proxyHost_) return;
    proxyHost_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->ProxyHost = valor;
}
void TWebServicesConf::SetProxyPort(const QString& valor) {
    if (valor == proxyPort_) return;
    proxyPort_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->ProxyPort = valor;
}
void TWebServicesConf::SetProxyUser(const QString& valor) {
    if (valor == proxyUser_) return;
    proxyUser_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->ProxyUser = valor;
}
void TWebServicesConf::SetProxyPass(const QString& valor) {
    if (valor == proxyPass_) return;
    proxyPass_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->ProxyPass = valor;
}
void TWebServicesConf::SetTimeOut(int valor) {
    if (valor == timeOut_) return;
    timeOut_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->TimeOut = valor;
}
void TWebServicesConf::SetTimeOutPorThread(bool valor) {
    if (valor == timeOutPorThread_) return;
    timeOutPorThread_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->TimeOutPorThread = valor;
}
void TWebServicesConf::SetSSLType(TSSLType valor) {
    if (valor == sslType_) return;
    sslType_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->SSLType = valor;
}

// A path that is not set, a file that is missing or can't be opened and an empty file all give
// empty data, which LerParams takes as the signal to use the built-in resource.
QByteArray TWebServicesConf::LerIniServicosArquivo() {
    const QString arquivo = fpConfiguracoes.Arquivos().IniServicos().trimmed();
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return {};
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QByteArray TWebServicesConf::LerIniServicosRecurso() {
    QString nome = ResourceName;
    // Resource names are matched without regard to case.
    if (!QFileInfo::exists(QStringLiteral(":/") + nome))
        for (const QString& n : QDir(QStringLiteral(":/")).entryList(QDir::Files))
            if (n.compare(nome, Qt::CaseInsensitive) == 0) nome = n;
    // When no resource matches, nome is still ResourceName, the open fails and the exception
    // reports the name as configured.
    QFile f(QStringLiteral(":/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        throw EVizeDFeException(QStringLiteral("Recurso não encontrado: ") + ResourceName);
    return f.readAll();
}

void TWebServicesConf::LerParams() {
    QByteArray dados = LerIniServicosArquivo();
    if (dados.isEmpty()) dados = LerIniServicosRecurso();
    QString texto = QString::fromLatin1(dados);
    // Line ends are unified before the split, so no line keeps a trailing "\r".
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Params = texto.split(u'\n');
    // A final line break leaves one empty entry after the split: "a\r\nb\r\n" gives "a", "b" and
    // "", and the last is dropped. Only one is removed, so earlier blank lines stay.
    if (!Params.isEmpty() && Params.last().isEmpty()) Params.removeLast();
}

void TWebServicesConf::Assign(const TWebServicesConf& De) {
    ResourceName = De.ResourceName;
    Visualizar = De.Visualizar;
    // If the source holds a state that br::CodigoUF doesn't know, this object keeps the state it
    // had.
    SetUF(De.UF());
    Ambiente = De.Ambiente;
    SetProxyHost(De.ProxyHost());
    SetProxyPort(De.ProxyPort());
    SetProxyUser(De.ProxyUser());
    SetProxyPass(De.ProxyPass());
    AguardarConsultaRet = De.AguardarConsultaRet;
    SetTentativas(De.Tentativas());
    SetIntervaloTentativas(De.IntervaloTentativas());
    AjustaAguardaConsultaRet = De.AjustaAguardaConsultaRet;
    Salvar = De.Salvar;
    Params = De.Params;
    SetTimeOut(De.TimeOut());
    SetTimeOutPorThread(De.TimeOutPorThread());
    QuebradeLinha = De.QuebradeLinha;
    TimeZoneConf.Assign(De.TimeZoneConf);
    SetSSLType(De.SSLType());
}

// TCertificadosConf --------------------------------------------------------------------

void TCertificadosConf::SetURLPFX(const QString& valor) {
    if (valor == urlPFX_) return;
    urlPFX_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->SetURLPFX(valor);
}
void TCertificadosConf::SetArquivoPFX(const QString& valor) {
    if (valor == arquivoPFX_) return;
    arquivoPFX_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->SetArquivoPFX(valor);
}
void TCertificadosConf::SetDadosPFX(const QByteArray& valor) {
    if (valor == dadosPFX_) return;
    dadosPFX_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->SetDadosPFX(valor);
}
void TCertificadosConf::SetNumeroSerie(const QString& valor) {
    if (valor == numeroSerie_) return;
    QString normal = valor;
    normal.remove(u' ');
    // Field and facade both get the normalised form: "01 ab 2f" becomes "01AB2F".
    numeroSerie_ = normal.toUpper().trimmed();
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->SetNumeroSerie(numeroSerie_);
}

// Unlike the certificate setters above, this one and SetArquivoCA compare nothing, so each call
// reaches the facade.
void TCertificadosConf::SetPastaCertificados(const QString& valor) {
    pastaCertificados_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->PastaCertificados = valor;
}
void TCertificadosConf::SetArquivoCA(const QString& valor) {
    arquivoCA_ = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->ArquivoCA = valor;
}

QByteArray TCertificadosConf::Embaralhar(const QByteArray& texto) const {
    return Combinar(texto, senhaChave_);
}

// Masking is its own inverse, so applying Embaralhar with the same key gives the password back.
QByteArray TCertificadosConf::Senha() const {
    return Embaralhar(senhaEmbaralhada_);
}

void TCertificadosConf::SetSenha(const QByteArray& valor) {
    // Masks the new password with the current key and compares the masked forms, so an unchanged
    // one returns early. Before the first password there is no key and Embaralhar would hand the
    // text back unmasked, hence the test for an empty key.
    if (!senhaChave_.isEmpty() && Embaralhar(valor) == senhaEmbaralhada_) return;
    // a mask for the password kept in memory, not a cipher: random, not the time of day
    senhaChave_ = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    // The new key must already be in place, as Embaralhar reads senhaChave_. The facade is given
    // the password unmasked.
    senhaEmbaralhada_ = Embaralhar(valor);
    if (TDFeSSL* ssl = fpConfiguracoes.SSL()) ssl->SetSenha(valor);
}

void TCertificadosConf::Assign(const TCertificadosConf& De) {
    SetDadosPFX(De.DadosPFX());
    // Senha() unmasks with the source's key and SetSenha masks again under a key of this object,
    // so the masked bytes are never copied between the two.
    SetSenha(De.Senha());
    SetNumeroSerie(De.NumeroSerie());
    SetArquivoPFX(De.ArquivoPFX());
    SetURLPFX(De.URLPFX());
    VerificarValidade = De.VerificarValidade;
    SetPastaCertificados(De.PastaCertificados());
    SetArquivoCA(De.ArquivoCA());
}

// TArquivosConf ------------------------------------------------------------------------

QString TArquivosConf::PathSalvar() {
    // The default is filled in on the first read and kept, so this getter changes the object.
    // Without an owner an unset path stays empty. The result has no outer spaces and, unless
    // empty, ends in "/": " /dados " becomes "/dados/".
    if (pathSalvar_.isEmpty() && fpConfiguracoes.Owner())
        pathSalvar_ = PastaPrograma() + QStringLiteral("Docs");
    pathSalvar_ = pathSalvar_.trimmed();
    if (!pathSalvar_.isEmpty()) pathSalvar_ = ComSeparador(pathSalvar_);
    return pathSalvar_;
}

QString TArquivosConf::PathSchemas() {
    if (pathSchemas_.isEmpty() && fpConfiguracoes.Owner())
        pathSchemas_ = PastaPrograma() + QStringLiteral("Schemas");
    pathSchemas_ = pathSchemas_.trimmed();
    if (!pathSchemas_.isEmpty()) pathSchemas_ = ComSeparador(pathSchemas_);
    return pathSchemas_;
}

QString TArquivosConf::IniServicos() {
    // The name is built from ResourceName once and then stored; a ResourceName changed after the
    // first read no longer affects it.
    if (iniServicos_.isEmpty() && fpConfiguracoes.Owner())
        iniServicos_ = PastaPrograma() + fpConfiguracoes.WebServices().ResourceName + QStringLiteral(".ini");
    return iniServicos_;
}

void TArquivosConf::SetSepararPorMes(bool valor) {
    separarPorMes_ = valor;
    // Day folders exist only inside month folders. Turning months off turns days off, and turning
    // days on in SetSepararPorDia turns months on; GetPath relies on this by handling the day
    // inside its month branch.
    if (!valor) separarPorDia_ = false;
}

void TArquivosConf::SetSepararPorDia(bool valor) {
    separarPorDia_ = valor;
    if (valor) separarPorMes_ = true;
}

QString TArquivosConf::GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ,
                               const QString& IE, const QDateTime& Data, const QString& ModeloDescr) {
    QString dir = APath.isEmpty() ? PathSalvar() : APath;
    // The flags decide the order only while the list is empty. The list built here is kept, so
    // switching on another flag later adds no level until OrdenacaoPath is cleared; an order given
    // by the caller is used as it stands.
    if (OrdenacaoPath.empty()) {
        if (SepararPorCNPJ) OrdenacaoPath.push_back(opCNPJ);
        if (SepararPorIE) OrdenacaoPath.push_back(opIE);
        if (SepararPorModelo) OrdenacaoPath.push_back(opModelo);
        if (SepararPorAno || separarPorMes_ || separarPorDia_) OrdenacaoPath.push_back(opData);
        if (AdicionarLiteral) OrdenacaoPath.push_back(opLiteral);
    }
    auto nivel = [&dir](const QString& nome) { dir = ComSeparador(dir) + nome; };
    for (TTagOrdenacaoPath item : OrdenacaoPath) {
        switch (item) {
        case opCNPJ: {
            QString digitos = SomenteDigitos(CNPJ);
            // With no CNPJ from the caller, that of the certificate is used, but only if one has
            // already been read. If there are still no digits the level is left out.
            if (digitos.isEmpty())
                if (TDFeSSL* ssl = fpConfiguracoes.SSL(); ssl && ssl->CertificadoLido())
                    digitos = SomenteDigitos(ssl->DadosCertificado().CNPJ);
            if (!digitos.isEmpty()) nivel(digitos);
            break;
        }
        case opModelo: {
            QString modelo = ModeloDescr;
            if (modelo.isEmpty() && fpConfiguracoes.Owner())
                modelo = fpConfiguracoes.Owner()->GetNomeModeloDFe();
            nivel(modelo);
            break;
        }
        case opData: {
            // An undated document is filed under the current day of the process clock.
            const QDateTime quando = Data.isValid() ? Data : os::RelogioDoProcesso().Agora();
            const QDate d = quando.date();
            const QString ano = QString::number(d.year()).rightJustified(4, u'0');
            const QString mes = QString::number(d.month()).rightJustified(2, u'0');
            if (SepararPorAno) nivel(ano);
            if (separarPorMes_) {
                // The month folder carries the year when there is no year folder. For 5 March 2024
                // with days on, the levels are 2024/03/05 with SepararPorAno and 202403/05 without
                // it.
                nivel(SepararPorAno ? mes : ano + mes);
                if (separarPorDia_) nivel(QString::number(d.day()).rightJustified(2, u'0'));
            }
            break;
        }
        case opLiteral:
            // A path that already ends in the literal doesn't get it a second time.
            if (!ALiteral.isEmpty() && !dir.endsWith(ALiteral)) nivel(ALiteral);
            break;
        case opIE: {
            const QString digitos = SomenteDigitos(IE);
            if (!digitos.isEmpty()) nivel(digitos);
            break;
        }
        case opNenhum:
            break;
        }
    }
    // Asking for a path therefore also creates its folders on disk.
    if (!QDir(dir).exists()) QDir().mkpath(dir);
    return dir;
}

QString TArquivosConf::BaseDownload(const QString& xNome) {
    // The first download fixes the base folder: PathSalvar is stored, and changing the save path
    // later doesn't move it.
    if (DownloadDFe.PathDownload.isEmpty()) DownloadDFe.PathDownload = PathSalvar();
    QString base = DownloadDFe.PathDownload;
    if (DownloadDFe.SepararPorNome && !xNome.isEmpty()) {
        QString nome;
        // Only letters and digits of the name are kept, so "Loja 1/2" becomes "Loja12" and a
        // separator in the name can't add a folder level.
        for (QChar c : xNome)
            if (c.isLetterOrNumber()) nome += c;
        base = ComSeparador(base) + nome;
    }
    return base;
}

QString TArquivosConf::GetPathDownload(const QString& xNome, const QString& CNPJ, const QString& IE,
                                       const QDateTime& Data) {
    // The empty model makes GetPath ask the owner for its model name.
    return GetPath(BaseDownload(xNome), QStringLiteral("Down"), CNPJ, IE, Data, QString());
}

QString TArquivosConf::GetPathDownloadEvento(TpcnTpEvento tipoEvento, const QString& xNome,
                                             const QString& CNPJ, const QString& IE, const QDateTime& Data) {
    QString dir = GetPath(BaseDownload(xNome), QStringLiteral("Evento"), CNPJ, IE, Data, QString());
    if (AdicionarLiteral) dir = ComSeparador(dir) + TpEventoToNome(tipoEvento);
    // GetPath created the folders only down to its own result; the event folder added after it
    // needs this second step.
    if (!QDir(dir).exists()) QDir().mkpath(dir);
    return dir;
}

// Same layout as GetPathDownloadEvento under a root chosen by the caller, an empty raiz meaning
// PathSalvar. An event without a name adds no level here.
QString TArquivosConf::PastaEventoEm(const QString& raiz, TpcnTpEvento tipoEvento, const QString& CNPJ,
                                     const QString& IE, const QDateTime& Data) {
    QString dir = GetPath(raiz, QStringLiteral("Evento"), CNPJ, IE, Data);
    if (AdicionarLiteral) {
        const QString nome = TpEventoToNome(tipoEvento);
        if (!nome.isEmpty()) dir += u'/' + nome;
    }
    QDir().mkpath(dir);
    return dir;
}

void TArquivosConf::Assign(const TArquivosConf& De) {
    // The path getters store their defaults on first read and so aren't const. The copy takes the
    // resolved paths, and the source may get its defaults filled in along the way.
    auto& origem = const_cast<TArquivosConf&>(De);
    pathSalvar_ = origem.PathSalvar();
    pathSchemas_ = origem.PathSchemas();
    iniServicos_ = origem.IniServicos();
    Salvar = De.Salvar;
    AdicionarLiteral = De.AdicionarLiteral;
    SepararPorCNPJ = De.SepararPorCNPJ;
    SepararPorIE = De.SepararPorIE;
    SepararPorModelo = De.SepararPorModelo;
    SepararPorAno = De.SepararPorAno;
    SetSepararPorMes(De.SepararPorMes());
    SetSepararPorDia(De.SepararPorDia());
    DownloadDFe = De.DownloadDFe;
    OrdenacaoPath = De.OrdenacaoPath;
}

// TRespTecConf -------------------------------------------------------------------------

void TRespTecConf::Assign(const TRespTecConf& De) {
    IdCSRT = De.IdCSRT;
    CSRT = De.CSRT;
}

// TConfiguracoes -----------------------------------------------------------------------

TConfiguracoes::TConfiguracoes(IDFeComponente* AOwner, const QString& aSessaoIni, bool criarPartes)
    : SessaoIni(aSessaoIni), owner_(AOwner) {
    // During this constructor a virtual call would reach only this class's version, so a derived
    // class that creates its own kinds of part passes false and calls CriarPartes from its own
    // constructor. The parts must exist before Assign or LerParams is used.
    if (criarPartes) CriarPartes();
}

TConfiguracoes::~TConfiguracoes() {
    // The parts go while the rest of this object is still whole, since each holds a reference to
    // it.
    geral_.reset();
    webServices_.reset();
    certificados_.reset();
    arquivos_.reset();
    respTec_.reset();
}

TDFeSSL* TConfiguracoes::SSL() const {
    // Null means there is no component to keep in step; the setters of the parts test for it
    // before each use.
    return owner_ ? &owner_->SSL() : nullptr;
}

void TConfiguracoes::CriarPartes() {
    // During construction the parts hold their defaults without reaching the facade; the
    // component copies them into its facade once both exist.
    IDFeComponente* dono = owner_;
    // With no owner SSL() returns null, so setters run by the constructors of the parts touch only
    // their own fields.
    owner_ = nullptr;
    geral_ = CriarGeralConf();
    webServices_ = CriarWebServicesConf();
    certificados_ = CriarCertificadosConf();
    arquivos_ = CriarArquivosConf();
    respTec_ = CriarRespTecConf();
    owner_ = dono;
}

// The part receives *this and keeps using it, for instance when IniServicos reads ResourceName
// from the web-service part, so a part must not outlive the object that created it.
std::unique_ptr<TGeralConf> TConfiguracoes::CriarGeralConf() {
    return std::make_unique<TGeralConf>(*this);
}
std::unique_ptr<TWebServicesConf> TConfiguracoes::CriarWebServicesConf() {
    return std::make_unique<TWebServicesConf>(*this);
}
std::unique_ptr<TCertificadosConf> TConfiguracoes::CriarCertificadosConf() {
    return std::make_unique<TCertificadosConf>(*this);
}
std::unique_ptr<TArquivosConf> TConfiguracoes::CriarArquivosConf() {
    return std::make_unique<TArquivosConf>(*this);
}
std::unique_ptr<TRespTecConf> TConfiguracoes::CriarRespTecConf() {
    return std::make_unique<TRespTecConf>(*this);
}

void TConfiguracoes::Assign(const TConfiguracoes& De) {
    // The general part goes first, so the facade has its libraries chosen before the certificate
    // data arrive. Each part keeps its own link to this object, and the source's facade is not
    // written to.
    geral_->Assign(De.Geral());
    webServices_->Assign(De.WebServices());
    certificados_->Assign(De.Certificados());
    arquivos_->Assign(De.Arquivos());
    respTec_->Assign(De.RespTec());
}

void TConfiguracoes::LerParams(const QString& NomeArqParams) {
    QFile f(NomeArqParams);
    // Unlike TWebServicesConf::LerParams, there is no built-in resource to fall back on: a missing
    // or unreadable file throws, and Params keeps its earlier lines.
    if (!QFileInfo::exists(NomeArqParams) || !f.open(QIODevice::ReadOnly))
        throw EVizeDFeException(QStringLiteral("Arquivo de Parâmetro não encontrado: ") + NomeArqParams);
    QString texto = QString::fromLatin1(f.readAll());
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList linhas = texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    webServices_->Params = linhas;
}

} // namespace qelt::fiscal
