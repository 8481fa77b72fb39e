/*
 * Carries the shared work of the document components: applying settings to the crypto facade,
 * keeping links to helper components, logging, saving XML to disk and e-mailing. GerarException
 * builds an error text, offers it to the log hook through FazerLog and throws unless the hook
 * marks it handled. Gravar saves one file and notes in ultimaFalha_ what failed, which GravarCopia
 * turns into an entry of the failure list when the exception reaches it. Inicializar has to run
 * before anything that uses the settings.
 */
#include "fiscal/core/webservices/DFeComponente.h"
#include "fiscal/core/xml/DeclaracaoXml.h"

#include "fiscal/core/documentos/DFeException.h"
#include "platform/os/GravacaoArquivo.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::fiscal {

namespace {

// Cuts out the first "<?...?>" and keeps the text on both sides; text without a complete pair
// comes back unchanged.
QString SemDeclaracao(const QString& xml) {
    const qsizetype ini = xml.indexOf(QLatin1String("<?"));
    if (ini < 0) return xml;
    const qsizetype fim = xml.indexOf(QLatin1String("?>"), ini);
    if (fim < 0) return xml;
    return xml.left(ini) + xml.mid(fim + 2);
}

} // namespace

TVizeDFe::TVizeDFe(bool inicializar) {
    ssl_ = std::make_unique<TDFeSSL>();
    if (inicializar) Inicializar();
}

TVizeDFe::~TVizeDFe() {
    // Both helpers hold a registration of this object and would otherwise go on notifying it after
    // its destruction.
    SetMAIL(nullptr);
    SetIntegrador(nullptr);
}

std::unique_ptr<TConfiguracoes> TVizeDFe::CreateConfiguracoes() {
    return std::make_unique<TConfiguracoes>(this);
}

void TVizeDFe::Inicializar() {
    configuracoes_ = CreateConfiguracoes();
    const TCertificadosConf& cert = configuracoes_->Certificados();
    const TWebServicesConf& ws = configuracoes_->WebServices();
    const TGeralConf& geral = configuracoes_->Geral();
    ssl_->SetURLPFX(cert.URLPFX());
    ssl_->SetArquivoPFX(cert.ArquivoPFX());
    ssl_->SetDadosPFX(cert.DadosPFX());
    // While a constructor is running, this virtual call resolves to that constructor's class, not
    // to a class derived further.
    ssl_->NameSpaceURI = GetNameSpaceURI();
    ssl_->SetNumeroSerie(cert.NumeroSerie());
    ssl_->SetSenha(cert.Senha());
    ssl_->ProxyHost = ws.ProxyHost();
    ssl_->ProxyPort = ws.ProxyPort();
    ssl_->ProxyUser = ws.ProxyUser();
    ssl_->ProxyPass = ws.ProxyPass();
    ssl_->TimeOut = ws.TimeOut();
    ssl_->TimeOutPorThread = ws.TimeOutPorThread();
    ssl_->SSLType = ws.SSLType();
    ssl_->SetSSLCryptLib(geral.SSLCryptLib());
    ssl_->SetSSLHttpLib(geral.SSLHttpLib());
    ssl_->SetSSLXmlSignLib(geral.SSLXmlSignLib());
    // The address table belongs to the former settings, so the next look-up has to load it again.
    iniParams_.Clear();
    iniParamsCarregado_ = false;
}

void TVizeDFe::SetMAIL(TVizeMail* valor) {
    if (valor == mail_) return;
    // The old component is told to stop notifying before the pointer moves on, since afterwards
    // nothing here could reach it.
    if (mail_) mail_->NaoAvisarRemocao(this);
    mail_ = valor;
    if (mail_) mail_->AvisarRemocao(this);
}

void TVizeDFe::SetIntegrador(TDFeIntegrador* valor) {
    if (valor == integrador_) return;
    if (integrador_) integrador_->NaoAvisarRemocao(this);
    integrador_ = valor;
    if (integrador_) integrador_->AvisarRemocao(this);
}

// The component announces its own removal, so the pointer is just cleared; the setter would call
// back into it.
void TVizeDFe::ComponenteRemovido(TComponenteVinculavel* AComponente) {
    if (mail_ && AComponente == mail_)
        mail_ = nullptr;
    else if (integrador_ && AComponente == integrador_)
        integrador_ = nullptr;
}

void TVizeDFe::FazerLog(const QString& Msg, bool& Tratado) {
    // Reset first, so that an empty message or a missing hook counts as not handled.
    Tratado = false;
    if (!Msg.isEmpty() && OnGerarLog) OnGerarLog(Msg, Tratado);
}

void TVizeDFe::GerarException(const QString& Msg, const std::exception* E) {
    QString texto = Msg;
    if (E) {
        // The library's own exceptions carry a QString message, others give what() as UTF-8. With
        // the caller text "Erro ao salvar." the cause follows on a second line.
        const auto* q = dynamic_cast<const qelt::Exception*>(E);
        const QString msgE = q ? q->Message() : QString::fromUtf8(E->what());
        texto = Msg.isEmpty() ? msgE : Msg + QStringLiteral("\r\n") + msgE;
    }
    bool tratado = false;
    FazerLog(QStringLiteral("ERRO: ") + texto, tratado);
    if (!tratado) throw EVizeDFeException(texto);
}

bool TVizeDFe::Gravar(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath,
                      bool ConverteParaUTF8) {
    ultimaFalha_ = {};
    try {
        const QFileInfo info(NomeArquivo);
        const QString nome = NomeArquivo.isEmpty() ? QString() : info.fileName();
        if (nome.isEmpty()) throw EVizeDFeException(QStringLiteral("Nome de arquivo não informado"));
        // A folder in the file name wins over aPath, and aPath over the configured PathSalvar:
        // "/tmp/a.xml" goes to /tmp whatever aPath says.
        QString pasta = NomeArquivo.contains(u'/') || NomeArquivo.contains(u'\\') ? info.path() : QString();
        if (pasta.isEmpty()) pasta = aPath;
        if (pasta.isEmpty()) pasta = configuracoes_->Arquivos().PathSalvar();
        pasta = pasta.trimmed();
        if (!pasta.endsWith(u'/')) pasta += u'/';

        QString texto = ConteudoXML;
        texto.remove(QStringLiteral("<-><->"));
        // The text is Unicode here: converting only means declaring what the bytes will be.
        if (!DeclaradoUTF8(texto)) {
            if (!ConverteParaUTF8) texto = SemDeclaracao(texto);
            texto = kDeclaracaoUTF8 + texto;
        }

        const QString caminho = pasta + nome;
        if (texto.isEmpty() && QFileInfo::exists(caminho)) return true;
        os::GravarArquivo(caminho, texto.toUtf8(), os::TGravacaoArquivo::CriaPasta);
        return true;
    } catch (const EVizeDFeException& e) {
        // These errors already have their final text, so they are logged and rethrown without the
        // "Erro ao salvar." heading.
        bool tratado = false;
        FazerLog(QStringLiteral("ERRO: ") + e.Message(), tratado);
        if (!tratado) throw;
        return false;
    } catch (const os::EGravacaoArquivo& e) {
        ultimaFalha_ = {e.Caminho(), e.Causa()};
        // Thrown inside a handler, the new exception leaves Gravar directly; the catch blocks
        // beside this one don't see it.
        GerarException(QStringLiteral("Erro ao salvar."), &e);
        return false;
    } catch (const std::exception& e) {
        ultimaFalha_ = {NomeArquivo, QString()};
        GerarException(QStringLiteral("Erro ao salvar."), &e);
        return false;
    }
}

bool TVizeDFe::GravarCopia(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath,
                           bool ConverteParaUTF8) {
    return GravarCopia([&] { Gravar(NomeArquivo, ConteudoXML, aPath, ConverteParaUTF8); });
}

bool TVizeDFe::GravarCopia(const std::function<void()>& gravacao) {
    // Cleared here because gravacao may be a writer that doesn't call Gravar, and an old cause
    // would then be recorded for it.
    ultimaFalha_ = {};
    try {
        gravacao();
        return true;
    } catch (const Exception& e) {
        TFalhaGravacao f = ultimaFalha_;
        if (f.Causa.isEmpty()) f.Causa = e.Message();
        falhasGravacao_ << f;
        return false;
    }
}

void TVizeDFe::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                           const QStringList* sCC, const QStringList* Anexos, const QByteArray* StreamNFe,
                           const QString& NomeArq, const QStringList* sReplyTo, const QStringList* sBCC) {
    if (!mail_) throw EVizeDFeException(QStringLiteral("Componente VIZeMail não associado"));
    mail_->Clear();
    mail_->AddAddress(sPara, QString());
    mail_->SetSubject(sAssunto);
    if (sMensagem) {
        const QString corpo = sMensagem->join(QStringLiteral("\r\n"));
        QString alternativo = corpo;
        // The plain-text alternative is the body without its tags: "<b>Oi</b>" gives "Oi".
        alternativo.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        mail_->SetBody(corpo, alternativo);
    }
    mail_->ClearAttachments();
    if (StreamNFe) mail_->AddAttachment(*StreamNFe, NomeArq);
    if (Anexos)
        for (const QString& a : *Anexos)
            mail_->AddAttachmentFile(a);
    if (sCC)
        for (const QString& e : *sCC)
            mail_->AddCC(e);
    if (sBCC)
        for (const QString& e : *sBCC)
            mail_->AddBCC(e);
    if (sReplyTo)
        for (const QString& e : *sReplyTo)
            mail_->AddReplyTo(e);
    mail_->Send();
}

} // namespace qelt::fiscal
