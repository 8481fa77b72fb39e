/*
 * Drives a SAT device through a replaceable driver object, sat_, and keeps its sale and
 * cancellation documents in CFe and CFeCanc. Each command runs in a frame: IniciaComando draws the
 * session number and marks the component busy, the event or the driver gives the answer, and
 * FinalizaComando decodes it, frees the component and checks the session. Later steps read the
 * parsed Resposta, so they must follow FinalizaComando. Answers with codes 6000 and 7000 carry
 * documents that are loaded and optionally saved. Choose the model first, then call Inicializar,
 * then send commands.
 */
#include "VizeSAT.h"
#include "VizeSATDinamico.h"
#include "VizeSATMFe_integrador.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/sat/Integrador.h"
#include "fiscal/sat/cfe/CFeIniW.h"
#include "platform/brasil/NomeArquivo.h"
#include "platform/os/GravacaoArquivo.h"
#include "platform/os/RelogioLoja.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace qelt::fiscal::sat {

namespace {
const QString kDeclaracaoUTF8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Pads on the left with zeros: 123 at width 6 gives "000123". A longer number is not cut.
QString ZerosSAT(int numero, int largura) {
    return QStringLiteral("%1").arg(numero, largura, 10, QLatin1Char('0'));
}

// Expects 14 digits, year to second; anything else gives a null date, not an error.
QDateTime DataHoraSAT(const QString& s) {
    const QDateTime d = QDateTime::fromString(s.trimmed(), QStringLiteral("yyyyMMddHHmmss"));
    return d.isValid() ? d : QDateTime();
}

// Fields are counted from 1. A position beyond the answer gives an empty text, so short answers
// need no length check by the caller.
QString CampoSAT(const QStringList& campos, int n) {
    return n >= 1 && n <= campos.size() ? campos[n - 1] : QString();
}
} // namespace

// The base driver stands in until a model is chosen, so sat_ can be called without a null check.
TVizeSAT::TVizeSAT()
    : ssl_(std::make_unique<TDFeSSL>()), sat_(std::make_unique<TVizeSATClass>(this)),
      aleatorio_(std::random_device{}()) {}

TVizeSAT::~TVizeSAT() {
    try {
        DesInicializar();
    } catch (...) {
        // closing must not throw
    }
    // The driver goes before the links are dropped, so it is destroyed while the integrator is
    // still attached. The setters then cancel the removal notices that would otherwise reach a
    // destroyed object.
    sat_.reset();
    SetIntegrador(nullptr);
    SetMAIL(nullptr);
    SetExtrato(nullptr);
}

// Keeps a non-owning link: the old component stops notifying this one and the new one starts, so
// ComponenteRemovido can drop the pointer when the integrator is destroyed first.
void TVizeSAT::SetIntegrador(TVizeIntegrador* AValue) {
    if (AValue == integrador_) return;
    if (integrador_) integrador_->NaoAvisarRemocao(this);
    integrador_ = AValue;
    if (integrador_) integrador_->AvisarRemocao(this);
}

void TVizeSAT::SetMAIL(TVizeMail* AValue) {
    if (AValue == mail_) return;
    if (mail_) mail_->NaoAvisarRemocao(this);
    mail_ = AValue;
    if (mail_) mail_->AvisarRemocao(this);
}

void TVizeSAT::ComponenteRemovido(TComponenteVinculavel* AComponente) {
    if (AComponente == integrador_) {
        integrador_ = nullptr;
        // The integrator driver is told as well, since it works with the same component; for other
        // drivers the cast gives null.
        if (auto* mfe = dynamic_cast<TVizeSATMFe_integrador_XML*>(sat_.get())) mfe->IntegradorRemovido();
    }
    if (AComponente == mail_) mail_ = nullptr;
    // an extract going away leaves no link behind (compared by address: by then it is no
    // longer an extract)
    if (extrato_ && AComponente == static_cast<TComponenteVinculavel*>(extrato_)) extrato_ = nullptr;
}

QString TVizeSAT::GerarCFeIni() const {
    return cfe::GerarCFeIni(CFe);
}

void TVizeSAT::SetModelo(TVizeSATModelo AValue) {
    if (AValue == modelo_) return;
    // A driver in use cannot be swapped; call DesInicializar first.
    if (inicializado_)
        throw EVizeSATErro(QStringLiteral("Não é possível mudar o Modelo com o SAT Inicializado"));
    // The integrator driver has no channel without the component, so SetIntegrador must be called
    // before this model is chosen.
    if (AValue == mfe_Integrador_XML && !integrador_)
        throw EVizeSATErro(QStringLiteral("Componente VIZeIntegrador não atribuido a VIZeSAT"));
    // The new driver is built before the old one is released: if its constructor throws, sat_ and
    // modelo_ keep their former values.
    std::unique_ptr<TVizeSATClass> novo;
    switch (AValue) {
    case satDinamico_cdecl:
        novo = std::make_unique<TVizeSATDinamico_cdecl>(this);
        break;
    case satDinamico_stdcall:
        novo = std::make_unique<TVizeSATDinamico_stdcall>(this);
        break;
    case mfe_Integrador_XML:
        novo = std::make_unique<TVizeSATMFe_integrador_XML>(this);
        break;
    default:
        novo = std::make_unique<TVizeSATClass>(this);
        break;
    }
    sat_ = std::move(novo);
    modelo_ = AValue;
}

void TVizeSAT::SetNomeDLL(const QString& AValue) {
    if (AValue == nomeDLL_) return;
    QString nome = AValue.trimmed();
    // a folder alone takes this platform's file name of the library
    if (!nome.isEmpty() &&
        (nome.endsWith(QLatin1Char('/')) || nome.endsWith(QLatin1Char('\\')) || QFileInfo(nome).isDir())) {
        // The separator is added if missing: the existing folder "/opt/sat" becomes
        // "/opt/sat/libsat.so", the same as "/opt/sat/".
        if (!nome.endsWith(QLatin1Char('/')) && !nome.endsWith(QLatin1Char('\\'))) nome += QLatin1Char('/');
        nome += QStringLiteral("libsat.so");
    }
    nomeDLL_ = nome;
}

// The link runs both ways: the extract also points back here to reach this component, so both ends
// change together.
void TVizeSAT::SetExtrato(TVizeSATExtratoClass* AValue) {
    if (AValue == extrato_) return;
    if (extrato_) {
        extrato_->NaoAvisarRemocao(this);
        // The back pointer is cleared only if it is still ours; the extract may already belong to
        // another component.
        if (extrato_->VIZeSAT == this) extrato_->VIZeSAT = nullptr;
    }
    extrato_ = AValue;
    if (extrato_) {
        extrato_->VIZeSAT = this;
        extrato_->AvisarRemocao(this);
    }
}

void TVizeSAT::SetInicializado(bool AValue) {
    if (AValue)
        Inicializar();
    else
        DesInicializar();
}

// The code is asked of the handler at each call and not stored here; without a handler it is
// empty.
QByteArray TVizeSAT::codigoDeAtivacao() const {
    QByteArray chave;
    if (OnGetcodigoDeAtivacao) OnGetcodigoDeAtivacao(chave);
    return chave;
}

QByteArray TVizeSAT::signAC() const {
    QByteArray chave;
    if (OnGetsignAC) OnGetsignAC(chave);
    return chave;
}

// A second call does nothing. If the driver raises, the component stays uninitialised.
void TVizeSAT::Inicializar() {
    if (inicializado_) return;
    if (modelo_ == satNenhum) throw EVizeSATErro(QStringLiteral("Modelo de SAT não definido"));
    sat_->Inicializar();
    aleatorio_.seed(std::random_device{}());
    DoLog(QStringLiteral("VIZeSAT.Inicializado"));
    // Must be set before the version is read below, because that runs a device command and
    // IniciaComando refuses commands while this is false.
    inicializado_ = true;
    aguardandoResposta_ = false;
    PrefixoCFe = QStringLiteral("CFe");
    // The device is asked for its layout version just when the configuration has none. A failure
    // there is raised to the caller with the component already marked as initialised.
    if (Config.infCFe_versaoDadosEnt <= 0) Config.infCFe_versaoDadosEnt = VerificarVersaoSAT();
}

// If the driver raises while closing, the flag and the last status are kept. On success the device
// data is cleared, as it no longer describes a connected device.
void TVizeSAT::DesInicializar() {
    if (!inicializado_) return;
    sat_->DesInicializar();
    DoLog(QStringLiteral("VIZeSAT.DesInicializado"));
    inicializado_ = false;
    Status.Clear();
    Resposta.Clear();
    Rede.Clear();
}

// Starts an empty sale from the configuration; a null pointer means the component's own CFe. Call
// it after Inicializar when the layout version is to come from the device, and before adding
// items, since Clear discards them.
void TVizeSAT::InicializaCFe(cfe::TCFe* ACFe) {
    cfe::TCFe& c = ACFe ? *ACFe : CFe;
    c.Clear();
    c.ide.CNPJ = Config.ide_CNPJ;
    c.ide.tpAmb = Config.ide_tpAmb;
    c.ide.numeroCaixa = Config.ide_numeroCaixa;
    c.ide.signAC = QString::fromUtf8(signAC());
    c.ide.modelo = 59;
    c.Emit.CNPJ = Config.emit_CNPJ;
    c.Emit.IE = Config.emit_IE;
    c.Emit.IM = Config.emit_IM;
    c.Emit.cRegTrib = Config.emit_cRegTrib;
    c.Emit.cRegTribISSQN = Config.emit_cRegTribISSQN;
    c.Emit.indRatISSQN = Config.emit_indRatISSQN;
    c.infCFe.versaoDadosEnt = cfe::Currency(Config.infCFe_versaoDadosEnt);
}

// Builds the cancellation from the sale in CFe, which must still hold the issued document with its
// key. ID is the bare key, so PrefixoCFe is put in front: "CFe" plus the 44 digits.
void TVizeSAT::CFe2CFeCanc() {
    CFeCanc.Clear();
    CFeCanc.infCFe.versao = static_cast<double>(CFe.infCFe.versao);
    CFeCanc.infCFe.chCanc = PrefixoCFe + CFe.infCFe.ID;
    CFeCanc.infCFe.dhEmi = CFe.ide.dhEmi;
    CFeCanc.ide.dhEmi = CFe.ide.dhEmi;
    CFeCanc.ide.CNPJ = CFe.ide.CNPJ;
    CFeCanc.ide.signAC = CFe.ide.signAC;
    CFeCanc.ide.numeroCaixa = CFe.ide.numeroCaixa;
    CFeCanc.Dest.CNPJCPF = CFe.Dest.CNPJCPF;
}

// ---- frame --------------------------------------------------------------------------

int TVizeSAT::GerarnumeroSessao() {
    // Both limits are included, so the number has at most six digits and fits the zero-padded file
    // names. A handler may then replace it, and its value is used unchecked.
    numeroSessao_ = std::uniform_int_distribution<int>(0, 999998)(aleatorio_);
    if (OnGetNumeroSessao) OnGetNumeroSessao(numeroSessao_);
    return numeroSessao_;
}

void TVizeSAT::SetAguardandoResposta(bool AValue) {
    // The event reports changes, so setting the same state twice does not fire it again.
    if (AValue == aguardandoResposta_) return;
    aguardandoResposta_ = AValue;
    if (OnAguardandoRespostaChange) OnAguardandoRespostaChange(*this);
}

void TVizeSAT::IniciaComando() {
    if (!inicializado_) throw EVizeSATErro(QStringLiteral("VIZeSAT não foi inicializado corretamente"));
    // One command at a time: a second one, for instance from an event handler during the wait,
    // would replace numeroSessao_ and spoil the check of the first answer.
    if (aguardandoResposta_)
        throw EVizeSATErro(
            QStringLiteral("SAT ocupado!\r\nAguardando resposta da sessão %1").arg(numeroSessao_));
    // Zero marks an ordinary command. The query commands set their own value after this call,
    // otherwise it would be lost here.
    SessaoAVerificar = 0;
    GerarnumeroSessao();
    respostaComando_.clear();
    QString linha = QStringLiteral("NumeroSessao: ") + QString::number(numeroSessao_);
    if (!ComandoLog.isEmpty()) linha += QStringLiteral(" - Comando: ") + ComandoLog;
    DoLog(linha);
    // Last step, so a failure above does not leave the component marked busy.
    SetAguardandoResposta(true);
}

// Turns the device's bytes into text by the configured code page: 65001 is UTF-8 and 0 the
// system's own. Others are looked up by name, 1252 as "windows-1252" and then "CP1252". An unknown
// page falls back to Latin-1, which maps each byte to a character and so cannot fail.
QString TVizeSAT::DecodificarResposta(const QByteArray& bytes) const {
    if (Config.PaginaDeCodigo == 65001) return QString::fromUtf8(bytes);
    if (Config.PaginaDeCodigo == 0) return QString::fromLocal8Bit(bytes);
    QStringDecoder decoder(QByteArray("windows-") + QByteArray::number(Config.PaginaDeCodigo));
    if (!decoder.isValid())
        decoder = QStringDecoder(QByteArray("CP") + QByteArray::number(Config.PaginaDeCodigo));
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// Ends the frame and checks that the answer belongs to the command. SessaoAVerificar steers the
// check: 0 for an ordinary command, a positive number for the session being queried, and -1 when
// any session is acceptable.
QString TVizeSAT::FinalizaComando(const QByteArray& ARetorno) {
    const QString resposta = DecodificarResposta(ARetorno);
    respostaComando_ = resposta;
    // Released before the checks, because the recovery query below starts a command of its own and
    // would be refused as busy. It also leaves the component free if a check raises.
    SetAguardandoResposta(false);
    ComandoLog.clear();
    QString linha = QStringLiteral("NumeroSessao: ") + QString::number(numeroSessao_);
    if (!resposta.isEmpty()) linha += QStringLiteral(" - Resposta:") + resposta;
    DoLog(linha);
    Resposta.SetRetornoStr(resposta);

    if (Resposta.numeroSessao() != numeroSessao_) {
        // A query may be answered under the queried number instead of its own, so that one is
        // accepted too. For an ordinary command SessaoAVerificar is 0, so an answer numbered 0
        // also passes without a recovery query.
        if (SessaoAVerificar >= 0 && Resposta.numeroSessao() != SessaoAVerificar) {
            // The first mismatch asks for the command just sent. Later ones keep asking for that
            // same session, although each query has drawn a new numeroSessao_.
            const int sessao = SessaoAVerificar != 0 ? SessaoAVerificar : numeroSessao_;
            const QString erro =
                QStringLiteral("ERRO: Sessao retornada pelo SAT [%1], diferente da enviada [%2].")
                    .arg(Resposta.numeroSessao())
                    .arg(numeroSessao_);
            DoLog(QStringLiteral("   ") + erro);
            if (ValidarNumeroSessaoResposta) {
                ++ErrosSessaoCount;
                // The counter lasts through the nested calls and so bounds them: with a limit of
                // 2, the first and second mismatch each start a query and the third raises.
                if (ErrosSessaoCount > NumeroTentativasValidarSessao) {
                    ErrosSessaoCount = 0;
                    throw EVizeSATErro(erro);
                }
                DoLog(QStringLiteral("   Consultando Sessao [%1], tentativa: %2")
                          .arg(sessao)
                          .arg(ErrosSessaoCount));
                // Sent session 123456 but got 111: this asks for 123456 under a new number. If the
                // answer then carries 123456, it is logged as recovered and the counter returns to
                // 0. The nested call does its own decoding and reports the tax authority's
                // message, hence the return right after it.
                ConsultarNumeroSessao(sessao);
                return resposta;
            }
        } else if (SessaoAVerificar > 0) {
            DoLog(QStringLiteral("   Sessao [%1] recuperada com sucesso").arg(SessaoAVerificar));
        }
    } else if (Resposta.codigoDeRetorno() == 11003 && SessaoAVerificar > 0 && ErrosSessaoCount > 0) {
        const int sessao = SessaoAVerificar;
        ErrosSessaoCount = 0;
        throw EVizeSATErro(QStringLiteral("ERRO: SAT nao respondeu a sessao [%1]").arg(sessao));
    }
    ErrosSessaoCount = 0;
    // Reached by accepted answers, so the handler does not get the message of an answer that is
    // being replaced by a query.
    if (OnMensagemSEFAZ && (Resposta.codigoSEFAZ() > 0 || !Resposta.mensagemSEFAZ().isEmpty()))
        OnMensagemSEFAZ(Resposta.codigoSEFAZ(), Resposta.mensagemSEFAZ());
    return resposta;
}

// Runs the driver (or the event standing in for it) between the frame's start and end;
// the end runs also when the driver raised, so the component never stays waiting.
#define QELT_SAT_FRAME(Evento, ChamadaEvento, ChamadaDriver)                                                 \
    IniciaComando();                                                                                         \
    QByteArray retornoSAT;                                                                                   \
    try {                                                                                                    \
        QString retornoEvento;                                                                               \
        if (Evento) ChamadaEvento;                                                                           \
        retornoSAT = !retornoEvento.isEmpty() ? retornoEvento.toLocal8Bit() : (ChamadaDriver);               \
    } catch (...) {                                                                                          \
        FinalizaComando(retornoSAT);                                                                         \
        throw;                                                                                               \
    }

QString TVizeSAT::ConsultarSAT() {
    // Set before the frame, because IniciaComando logs it; FinalizaComando clears it for the next
    // command.
    ComandoLog = QStringLiteral("ConsultarSAT");
    QELT_SAT_FRAME(OnConsultarSAT, OnConsultarSAT(retornoEvento), sat_->ConsultarSAT())
    return FinalizaComando(retornoSAT);
}

QString TVizeSAT::ConsultarStatusOperacional() {
    ComandoLog = QStringLiteral("ConsultarStatusOperacional");
    QELT_SAT_FRAME(OnConsultaStatusOperacional, OnConsultaStatusOperacional(retornoEvento),
                   sat_->ConsultarStatusOperacional())
    const QString resposta = FinalizaComando(retornoSAT);
    // With another code the fields have no status layout, so Status and Rede keep the values of
    // the last good query.
    if (Resposta.codigoDeRetorno() == 10000) PreencherStatus();
    return resposta;
}

// Asks the device for the answer of an earlier session. Called by the user and also by
// FinalizaComando to recover an answer, so the two can nest.
QString TVizeSAT::ConsultarNumeroSessao(int cNumeroDeSessao) {
    ComandoLog = QStringLiteral("ConsultarNumeroSessao( %1 )").arg(cNumeroDeSessao);
    IniciaComando();
    // Set after IniciaComando, which resets it to 0. It lets FinalizaComando accept an answer
    // carrying the queried number.
    SessaoAVerificar = cNumeroDeSessao;
    QByteArray retornoSAT;
    try {
        QString retornoEvento;
        if (OnConsultarNumeroSessao) OnConsultarNumeroSessao(QString::number(cNumeroDeSessao), retornoEvento);
        retornoSAT = !retornoEvento.isEmpty() ? retornoEvento.toLocal8Bit()
                                              : sat_->ConsultarNumeroSessao(cNumeroDeSessao);
    } catch (...) {
        FinalizaComando(retornoSAT);
        throw;
    }
    const QString resposta = FinalizaComando(retornoSAT);
    // The earlier session may have been a sale or a cancellation; each decoder returns at once
    // unless the answer has its code.
    DecodificaRetorno6000();
    DecodificaRetorno7000();
    return resposta;
}

QString TVizeSAT::ConsultarUltimaSessaoFiscal() {
    ComandoLog = QStringLiteral("ConsultarUltimaSessaoFiscal");
    IniciaComando();
    // The number of the last fiscal session is not known beforehand, so -1 makes FinalizaComando
    // accept any.
    SessaoAVerificar = -1;
    QByteArray retornoSAT;
    try {
        QString retornoEvento;
        if (OnConsultarUltimaSessaoFiscal) OnConsultarUltimaSessaoFiscal(retornoEvento);
        retornoSAT =
            !retornoEvento.isEmpty() ? retornoEvento.toLocal8Bit() : sat_->ConsultarUltimaSessaoFiscal();
    } catch (...) {
        FinalizaComando(retornoSAT);
        throw;
    }
    const QString resposta = FinalizaComando(retornoSAT);
    DecodificaRetorno6000();
    DecodificaRetorno7000();
    return resposta;
}

// Gives the driver UTF-8 bytes whose declaration says so. A text that already declares UTF-8 near
// its start goes unchanged; otherwise a declaration is put in front, replacing an old one. For
// example, a declaration with just the version is exchanged for the full one, since two
// declarations would make the XML invalid.
QByteArray TVizeSAT::PrepararXML(const QString& xml) const {
    // The declaration must open the document, so the first 50 characters are enough, and an
    // "encoding" further on in the content is not mistaken for it.
    if (xml.left(50).toLower().contains(QRegularExpression(QStringLiteral("encoding.*utf-8"))))
        return xml.toUtf8();
    QString semDeclaracao = xml;
    semDeclaracao.remove(QRegularExpression(QStringLiteral("^\\s*<\\?xml[^>]*\\?>\\s*")));
    return (kDeclaracaoUTF8 + semDeclaracao).toUtf8();
}

// For documents the device has already issued: a failed write must not look like a failed sale, so
// it is recorded in FalhasGravacao and logged instead of raised.
void TVizeSAT::GravarCopia(const QString& caminho, const QByteArray& dados) {
    try {
        os::GravarArquivo(caminho, dados);
    } catch (const os::EGravacaoArquivo& e) {
        FalhasGravacao << TFalhaGravacao{QDir::toNativeSeparators(e.Caminho()), e.Causa()};
        DoLog(QStringLiteral("  ") + e.Message());
    }
}

// For requests not yet sent: the failure is raised, which stops the command. The file error stays
// nested inside for callers that need the cause.
void TVizeSAT::GravarArquivo(const QString& caminho, const QByteArray& dados) {
    try {
        os::GravarArquivo(caminho, dados);
    } catch (const os::EGravacaoArquivo& e) {
        std::throw_with_nested(EVizeSATErro({}, {}, e));
    }
}

// Replaces the element's text and keeps its tags, so the logged XML still shows that the signature
// was there.
QString TVizeSAT::MascararSignAC(const QString& xml) {
    static const QRegularExpression re(QStringLiteral("(<signAC>)[^<]*(</signAC>)"));
    QString r = xml;
    r.replace(re, QStringLiteral("\\1***\\2"));
    return r;
}

QString TVizeSAT::EnviarDadosVenda(const QString& dadosVenda) {
    const QString xml = dadosVenda.trimmed();
    ComandoLog = QStringLiteral("EnviarDadosVenda( ") + MascararSignAC(xml) + QStringLiteral(" )");
    // Checked before the frame, so an empty request uses no session number. ComandoLog is cleared
    // by hand because no FinalizaComando follows.
    if (xml.isEmpty()) {
        ComandoLog.clear();
        throw EVizeSATErro(QStringLiteral("Parâmetro: \"dadosVenda\" não informado"));
    }
    const QByteArray dados = PrepararXML(xml);
    // Starts a new list per request; afterwards it tells the caller which copies of this sale
    // could not be written.
    FalhasGravacao.clear();
    IniciaComando();
    QByteArray retornoSAT;
    try {
        // Saved inside the frame because the name carries the session number: session 123 ends in
        // "-000123-env.xml".
        if (ConfigArquivos.SalvarEnvio) {
            const QString nome = ConfigArquivos.PrefixoArqCFe +
                                 os::RelogioDoProcesso().Agora().toString(QStringLiteral("yyyyMMddHHmmss")) +
                                 QLatin1Char('-') + ZerosSAT(numeroSessao_, 6);
            const QString caminho = CalcCFeNomeArq(ConfigArquivos.PastaEnvio(), nome, QStringLiteral("-env"),
                                                   QStringLiteral(".xml"));
            // Comes before the send, so with SalvarEnvio on, a sale whose request cannot be saved
            // is not sent.
            GravarArquivo(caminho, dados);
            DoLog(QStringLiteral("  Gravando XML Venda enviado: ") + caminho);
        }
        DoLog(QStringLiteral("  Inicio do Envio"));
        QElapsedTimer relogio;
        relogio.start();
        QString retornoEvento;
        if (OnEnviarDadosVenda) OnEnviarDadosVenda(QString::fromUtf8(dados), retornoEvento);
        retornoSAT = !retornoEvento.isEmpty() ? retornoEvento.toLocal8Bit() : sat_->EnviarDadosVenda(dados);
        DoLog(QStringLiteral("  Tempo de Processamento: ") +
              QString::number(relogio.elapsed() / 1000.0, 'f', 3) + QStringLiteral(" segundos"));
    } catch (...) {
        // Frees the component with whatever answer was obtained, then the original exception goes
        // on.
        FinalizaComando(retornoSAT);
        throw;
    }
    const QString resposta = FinalizaComando(retornoSAT);
    // On code 6000 this reloads CFe from the document the device returned, which replaces the sale
    // that was sent.
    DecodificaRetorno6000();
    return resposta;
}

// Sends the sale held in CFe. After a successful answer the same object holds the issued document.
QString TVizeSAT::EnviarDadosVenda() {
    return EnviarDadosVenda(QString::fromUtf8(CFe.GerarXML(true)));
}

QString TVizeSAT::CancelarUltimaVenda(const QString& chave, const QString& dadosCancelamento) {
    ComandoLog = QStringLiteral("CancelarUltimaVenda( ") + chave + QStringLiteral(", ") +
                 MascararSignAC(dadosCancelamento) + QStringLiteral(" )");
    const QString ch = chave.trimmed();
    const QString xml = dadosCancelamento.trimmed();
    // Both values are required; when both are missing the message names the key.
    if (ch.isEmpty() || xml.isEmpty()) {
        ComandoLog.clear();
        throw EVizeSATErro(ch.isEmpty() ? QStringLiteral("Parâmetro: \"chave\" não informado")
                                        : QStringLiteral("Parâmetro: \"dadosCancelamento\" não informado"));
    }
    const QByteArray dados = PrepararXML(xml);
    FalhasGravacao.clear();
    // Unlike the sale, this is saved before the frame starts: the name comes from the cancelled
    // key, not from a session number. On failure there is no busy state to end, just ComandoLog to
    // clear.
    if (ConfigArquivos.SalvarEnvio) {
        const QString caminho = CalcCFeCancNomeArq(ConfigArquivos.PastaEnvio(), {}, QStringLiteral("-env"));
        try {
            GravarArquivo(caminho, dados);
        } catch (...) {
            ComandoLog.clear();
            throw;
        }
        DoLog(QStringLiteral("  Gravando XML Cancelamento enviado: ") + caminho);
    }
    QByteArray chaveBytes = ch.toUtf8();
    QELT_SAT_FRAME(OnCancelarUltimaVenda, OnCancelarUltimaVenda(QString::fromUtf8(dados), retornoEvento),
                   sat_->CancelarUltimaVenda(chaveBytes, dados))
    const QString resposta = FinalizaComando(retornoSAT);
    DecodificaRetorno7000();
    return resposta;
}

// Cancels the sale in CFe. CFe2CFeCanc has to run first, because both the XML and the key are
// taken from CFeCanc.
QString TVizeSAT::CancelarUltimaVenda() {
    CFe2CFeCanc();
    const QByteArray xml = CFeCanc.GerarXML(true);
    return CancelarUltimaVenda(CFeCanc.infCFe.chCanc, QString::fromUtf8(xml));
}

#undef QELT_SAT_FRAME

// ---- decoding and files -------------------------------------------------------------

namespace {

// The Id of a document the device returned names its file: only "CFe" and the 44 digits of
// the key may reach the path.
void ExigeIdCFeSAT(const QString& id, const QString& documento) {
    if (br::ChaveNomeArquivoValida(id, 44)) return;
    // The message quotes at most 60 characters of the Id, so a very long one does not flood it.
    throw EVizeSATErro(
        QStringLiteral("O SAT devolveu %1 com um Id inválido (\"CFe%2\"): esperada a chave de 44 "
                       "dígitos. Nenhum arquivo foi gravado.")
            .arg(documento, id.left(60)));
}

} // namespace

// Loads the issued sale from the seventh field, which is base64. The Id and the required groups
// are checked before a path is built, so a document that fails them writes no file. CFe has been
// replaced by then, even when a check raises.
void TVizeSAT::DecodificaRetorno6000() {
    if (Resposta.codigoDeRetorno() != 6000) return;
    QByteArray xml = QByteArray::fromBase64(CampoSAT(Resposta.RetornoLst(), 7).trimmed().toLatin1());
    // A document without a declaration gets the UTF-8 one before it is loaded.
    if (!xml.trimmed().startsWith("<?xml")) xml = kDeclaracaoUTF8.toUtf8() + xml;
    CFe.SetXMLString(xml);
    ExigeIdCFeSAT(CFe.infCFe.ID, QStringLiteral("um CF-e de venda"));
    // an issued CF-e has its items and total: one without them is never recorded as issued
    if (CFe.Det.Count() == 0 || !xml.contains("<total"))
        throw EVizeSATErro(QStringLiteral("O SAT devolveu um CF-e de venda sem os grupos obrigatórios "
                                          "<det> e <total>. Nenhum arquivo foi gravado."));
    // Saving is optional, and its failures do not undo the sale: GravarCopia records a failed
    // write and the handler below a folder that could not be created.
    if (ConfigArquivos.SalvarCFe) {
        try {
            const QString caminho =
                CalcCFeNomeArq(ConfigArquivos.PastaCFeVenda(), {}, {}, QStringLiteral(".xml"));
            GravarCopia(caminho, CFe.XMLOriginal());
            DoLog(QStringLiteral("  Gravando XML Venda recebido: ") + caminho);
        } catch (const EVizeSATErro& e) {
            // the folder could not be made: the issued CF-e is the caller's to record all the same
            FalhasGravacao << TFalhaGravacao{
                ConfigArquivos.CalcPath(ConfigArquivos.PastaCFeVenda(), CFe.Emit.CNPJ, CFe.ide.dhEmi),
                e.Message()};
        }
    }
}

// The cancellation counterpart of DecodificaRetorno6000: same field and same Id check, but the
// text is loaded as decoded and into CFeCanc.
void TVizeSAT::DecodificaRetorno7000() {
    if (Resposta.codigoDeRetorno() != 7000) return;
    const QByteArray xml = QByteArray::fromBase64(CampoSAT(Resposta.RetornoLst(), 7).trimmed().toLatin1());
    CFeCanc.SetXMLString(xml);
    ExigeIdCFeSAT(CFeCanc.infCFe.ID, QStringLiteral("um CF-e de cancelamento"));
    if (ConfigArquivos.SalvarCFeCanc) {
        try {
            const QString caminho =
                CalcCFeCancNomeArq(ConfigArquivos.PastaCFeCancelamento(), {}, {}, QStringLiteral(".xml"));
            GravarCopia(caminho, CFeCanc.XMLOriginal());
            DoLog(QStringLiteral("  Gravando XML Cancelamento recebido: ") + caminho);
        } catch (const EVizeSATErro& e) {
            // The cancellation is already done on the device, so a folder that cannot be created
            // is recorded with its path and not raised.
            FalhasGravacao << TFalhaGravacao{ConfigArquivos.CalcPath(ConfigArquivos.PastaCFeCancelamento(),
                                                                     CFeCanc.Emit.CNPJ, CFeCanc.ide.dhEmi),
                                             e.Message()};
        }
    }
}

QString TVizeSAT::CalcCFeNomeArq(const QString& Pasta, const QString& NomeArquivo, const QString& Sufixo,
                                 const QString& Extensao) {
    // The folder depends on the issuer and issue date of the document in CFe at this moment, so
    // load the right sale before asking for its name.
    const QString pasta = ConfigArquivos.CalcPath(Pasta, CFe.Emit.CNPJ, CFe.ide.dhEmi);
    // mkpath also succeeds when the folder exists; missing parent folders are created.
    if (!QDir().mkpath(pasta)) throw EVizeSATErro(QStringLiteral("Erro ao criar a pasta: ") + pasta);
    // Without a given name the file is called after the key; for a document from the device the
    // key must have passed ExigeIdCFeSAT first.
    const QString nome = NomeArquivo.isEmpty() ? ConfigArquivos.PrefixoArqCFe + CFe.infCFe.ID : NomeArquivo;
    return pasta + nome + Sufixo + Extensao;
}

QString TVizeSAT::CalcCFeCancNomeArq(const QString& Pasta, const QString& NomeArquivo, const QString& Sufixo,
                                     const QString& Extensao) {
    const QString pasta = ConfigArquivos.CalcPath(Pasta, CFeCanc.Emit.CNPJ, CFeCanc.ide.dhEmi);
    if (!QDir().mkpath(pasta)) throw EVizeSATErro(QStringLiteral("Erro ao criar a pasta: ") + pasta);
    QString nome = NomeArquivo;
    if (nome.isEmpty()) {
        QString id = CFeCanc.infCFe.ID;
        // Before the device answers, a cancellation has no Id yet, so the key being cancelled
        // names the file. Dropping the non-digits turns "CFe" plus 44 digits into the 44 digits.
        if (id.isEmpty())
            id = QString(CFeCanc.infCFe.chCanc).remove(QRegularExpression(QStringLiteral("\\D")));
        nome = ConfigArquivos.PrefixoArqCFeCanc + id;
    }
    return pasta + nome + Sufixo + Extensao;
}

// ---- status -------------------------------------------------------------------------

void TVizeSAT::PreencherStatus() {
    // Maps the status answer by position, counted from 1. The network settings go to Rede and the
    // rest to Status; a field the answer lacks reads as empty.
    const QStringList& f = Resposta.RetornoLst();
    bool ok = true;
    Rede.tipoLan = cfe::StrToTipoLan(ok, CampoSAT(f, 7));
    Rede.lanIP = CampoSAT(f, 8);
    Rede.lanMask = CampoSAT(f, 10);
    Rede.lanGW = CampoSAT(f, 11);
    Rede.lanDNS1 = CampoSAT(f, 12);
    Rede.lanDNS2 = CampoSAT(f, 13);
    // Cleared first so that LISTA_FINAL, which shorter answers lack, does not keep an older value.
    Status.Clear();
    Status.NSERIE = CampoSAT(f, 6);
    Status.LAN_MAC = CampoSAT(f, 9);
    Status.STATUS_LAN = TVizeSATStatus::StrToStatusLan(ok, CampoSAT(f, 14));
    Status.NIVEL_BATERIA = TVizeSATStatus::StrToNivelBateria(ok, CampoSAT(f, 15));
    Status.MT_TOTAL = CampoSAT(f, 16);
    Status.MT_USADA = CampoSAT(f, 17);
    Status.DH_ATUAL = DataHoraSAT(CampoSAT(f, 18));
    Status.VER_SB = CampoSAT(f, 19);
    Status.VER_LAYOUT = CampoSAT(f, 20);
    Status.ULTIMO_CFe = CampoSAT(f, 21);
    Status.LISTA_INICIAL = CampoSAT(f, 22);
    // Answers come in two lengths. With 28 fields or more, LISTA_FINAL is field 23, the four dates
    // are 24 to 27 and the state is 28. With 27, the dates are 23 to 26 and the state is 27.
    int n = 23;
    if (f.size() >= 28) Status.LISTA_FINAL = CampoSAT(f, n++);
    Status.DH_CFe = DataHoraSAT(CampoSAT(f, n++));
    Status.DH_ULTIMA = DataHoraSAT(CampoSAT(f, n++));
    Status.CERT_EMISSAO = DataHoraSAT(CampoSAT(f, n++));
    Status.CERT_VENCIMENTO = DataHoraSAT(CampoSAT(f, n++));
    const QString estado = CampoSAT(f, n).trimmed();
    // The state may arrive as a number or as text. A number outside the known range, such as -1,
    // becomes 0; anything that is not a number goes to the text conversion.
    bool numero = false;
    const int valor = estado.toInt(&numero);
    if (numero)
        Status.ESTADO_OPERACAO =
            static_cast<TVizeSATEstadoOperacao>(valor >= 0 && valor <= opBLOQUEIO_DESATIVACAO ? valor : 0);
    else
        Status.ESTADO_OPERACAO = TVizeSATStatus::StrToEstadoOperacao(ok, estado);
}

// Queries the device and returns its layout version as a number. It runs a full command, so the
// component must be initialised and not busy, and Status and Resposta are replaced. A positive
// VersaoLayout is the least version accepted; zero or less skips that comparison.
double TVizeSAT::VerificarVersaoSAT(double VersaoLayout) {
    ConsultarStatusOperacional();
    if (Resposta.codigoDeRetorno() != 10000)
        throw EVizeSATErro(QStringLiteral("VerificarVersaoSAT: Erro ao ConsultarStatusOperacional"));
    QString texto = Status.VER_LAYOUT.trimmed();
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype ultimo = texto.lastIndexOf(QLatin1Char('.'));
    // The last dot is taken as the decimal one and earlier dots are removed: "1.234,5" becomes
    // "1.234.5" and then "1234.5". A plain "0,07" becomes "0.07".
    if (ultimo >= 0) texto = texto.left(ultimo).remove(QLatin1Char('.')) + texto.mid(ultimo);
    bool ok = false;
    double versao = texto.toDouble(&ok);
    if (!ok) versao = -1;
    // Unreadable text was set to -1 above, so this one test also covers zero and negative
    // versions.
    if (versao <= 0) throw EVizeSATErro(QStringLiteral("VerificarVersaoSAT: Falha ao ler versão do SAT"));
    if (VersaoLayout > 0 && versao < VersaoLayout)
        throw EVizeSATErro(
            QStringLiteral("VerificarVersaoSAT: SAT não suporta a versão [%1]").arg(VersaoLayout, 0, 'f', 6));
    return versao;
}

// ---- printing -----------------------------------------------------------------------

void TVizeSAT::ChecarExtrato(bool cancelamento) {
    // Run before each print, since the extract methods are called through this pointer.
    if (!extrato_) throw EVizeSATErro(QStringLiteral("Nenhum componente \"VIZeSATExtrato\" associado"));
    if (!cancelamento && CFe.infCFe.ID.isEmpty())
        throw EVizeSATErro(QStringLiteral("Nenhum CFe carregado na memória"));
    // A cancellation can be printed with either document loaded, so it fails just when both lack
    // an Id.
    if (cancelamento && CFeCanc.infCFe.ID.isEmpty() && CFe.infCFe.ID.isEmpty())
        throw EVizeSATErro(QStringLiteral("Nenhum CFeCanc ou CFe carregado na memória"));
}

void TVizeSAT::ImprimirExtrato() {
    ChecarExtrato(false);
    extrato_->ImprimirExtrato(&CFe);
}

void TVizeSAT::ImprimirExtratoResumido() {
    ChecarExtrato(false);
    extrato_->ImprimirExtratoResumido(&CFe);
}

void TVizeSAT::ImprimirExtratoCancelamento() {
    ChecarExtrato(true);
    // Both documents are passed, even though one of the two may be empty.
    extrato_->ImprimirExtratoCancelamento(&CFe, &CFeCanc);
}

// ---- log ----------------------------------------------------------------------------

void TVizeSAT::DoLog(const QString& AString) {
    // A handler that sets tratado replaces the file. The text is written as received, so commands
    // that log request XML mask signAC in ComandoLog beforehand.
    bool tratado = false;
    if (OnGravarLog) OnGravarLog(AString, tratado);
    if (tratado || ArqLOG.isEmpty()) return;
    QFile f(ArqLOG);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return; // a log that cannot be written is skipped
    const QString linha = os::RelogioDoProcesso().Agora().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) +
                          QStringLiteral(" - ") + AString + QLatin1Char('\n');
    f.write(linha.toUtf8());
}

} // namespace qelt::fiscal::sat
