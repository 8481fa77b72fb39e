/*
 * Runs one web-service call as a fixed sequence of overridable steps that pass their results on
 * through the FP fields. Executar resolves address and action, has the message built into
 * FPDadosMsg, wraps it into FPEnvelopeSoap, saves it and transmits it. The raw answer lands in
 * FPRetornoWS, from which a derived kind takes the part it reads into FPRetWS. Base steps for
 * which no general behaviour exists report an error, so a kind has to override those that its call
 * reaches.
 */
#include "fiscal/core/webservices/DFeWebService.h"
#include "fiscal/core/xml/DeclaracaoXml.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/webservices/DFeComponente.h"
#include "fiscal/core/webservices/DFeSSLHttpClass.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/os/RelogioLoja.h"

#include <QRegularExpression>
#include <QThread>

namespace qelt::fiscal {

namespace {

// A connection that timed out: the socket code of the original platform, and libcurl's.
constexpr int kErroTimeOutSocket = 10060;
constexpr int kErroTimeOutCurl = kErroInternoTimeOut;

// Matches the start of an unprefixed signature tag in any letter case. EnviarDados relies on it to
// leave a signed envelope unchanged, because a signature covers exact content.
bool Assinado(const QString& xml) {
    return xml.contains(QLatin1String("<signature"), Qt::CaseInsensitive);
}

// Accepts whole groups of four characters with at most two closing "=": "QUJD" passes, "QUJ" fails
// on its length, and plain XML fails on its angle brackets. Empty text is refused, so the caller
// keeps it as it came.
bool Base64Valido(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9+/]*={0,2}$"));
    return !s.isEmpty() && s.size() % 4 == 0 && re.match(s).hasMatch();
}

// Both writer kinds take the same layout settings under the same names.
template <typename TOpcoes> void CopiarOpcoes(const TConfiguracoes& c, TOpcoes& Opcoes) {
    const TGeralConf& g = c.Geral();
    Opcoes.FormatoAlerta = g.FormatoAlerta();
    Opcoes.RetirarAcentos = g.RetirarAcentos;
    Opcoes.RetirarEspacos = g.RetirarEspacos;
    Opcoes.IdentarXML = g.IdentarXML;
    Opcoes.QuebraLinha = c.WebServices().QuebradeLinha;
}

} // namespace

// A null owner is tolerated during construction and leaves the configuration null too. Executar
// needs a real owner, since its steps use both pointers directly.
TDFeWebService::TDFeWebService(TVizeDFe* AOwner)
    : FPDFeOwner(AOwner), FPConfiguracoes(AOwner ? &AOwner->Configuracoes() : nullptr) {
    FPSoapVersion = QStringLiteral("soap12");
    FPHeaderElement = QStringLiteral("nfeCabecMsg");
    FPBodyElement = QStringLiteral("nfeDadosMsg");
    FPSoapEnvelopeAtributtes = QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                              "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"");
    FPValidateReturnCode = true;
    // Clear is virtual: a kind's own reset runs when the kind calls it from its constructor.
    TDFeWebService::Clear();
}

// Drops the message and the answers but not the address, service or action; InicializarServico
// sets those afterwards.
void TDFeWebService::Clear() {
    FPDadosMsg.clear();
    FPRetornoWS.clear();
    FPRetWS.clear();
    FPMsg.clear();
    if (UsaIntegrador()) FPDFeOwner->Integrador()->Clear();
}

bool TDFeWebService::UsaIntegrador() const {
    return FPDFeOwner && FPDFeOwner->Integrador();
}

void TDFeWebService::AjustarOpcoes(TGeradorOpcoes& Opcoes) const {
    CopiarOpcoes(*FPConfiguracoes, Opcoes);
}

void TDFeWebService::AjustarOpcoes(TVizeXmlWriterOptions& Opcoes) const {
    CopiarOpcoes(*FPConfiguracoes, Opcoes);
}

void TDFeWebService::FazerLog(const QString& Msg, bool /*Exibir*/) {
    // The engine has no user interface: a line the application does not handle stays in
    // its log hook only.
    if (Msg.isEmpty() || !FPDFeOwner) return;
    bool tratado = false;
    FPDFeOwner->FazerLog(Msg, tratado);
}

void TDFeWebService::GerarException(const QString& Msg, const std::exception* E) {
    FPDFeOwner->GerarException(Msg, E);
}

bool TDFeWebService::Executar() {
    FazerLog(QStringLiteral("Inicio ") + ClassName(), false);
    // Stands outside the try, so FinalizarServico runs only for a call whose initialisation
    // succeeded.
    InicializarServico();
    bool resultado = false;
    try {
        DefinirDadosMsg();
        if (UsaIntegrador()) DefinirParamsIntegrador();
        DefinirEnvelopeSoap();
        // The request is saved before it is sent, so a copy can exist even when the transmission
        // fails.
        SalvarEnvio();
        try {
            EnviarDados();
            // Once an answer has arrived it is logged and saved even if interpreting it fails. A
            // failure inside EnviarDados skips both, as there is no answer to keep.
            try {
                resultado = TratarResposta();
            } catch (...) {
                FazerLog(GerarMsgLog(), true);
                SalvarResposta();
                throw;
            }
            FazerLog(GerarMsgLog(), true);
            SalvarResposta();
        } catch (const EVizeDFeException& e) {
            bool tratado = false;
            // The owner is called directly because FazerLog discards the handled flag, and here
            // that flag decides the outcome: a handled error ends the call with false, an
            // unhandled one goes on to the caller.
            FPDFeOwner->FazerLog(QStringLiteral("ERRO: ") + e.Message(), tratado);
            if (!tratado) throw;
            resultado = false;
        } catch (const std::exception& e) {
            resultado = false;
            // Other exceptions carry no message meant for the user, so the kind's GerarMsgErro
            // supplies the text and the original goes along as the cause.
            GerarException(GerarMsgErro(e), &e);
        }
    } catch (...) {
        // Repeats the finishing step for the exception path; without it a kind's cleanup would be
        // skipped whenever an error leaves the call.
        FinalizarServico();
        throw;
    }
    FinalizarServico();
    return resultado;
}

void TDFeWebService::InicializarServico() {
    Clear();
    DefinirURL();
    if (FPURL.isEmpty()) GerarException(QStringLiteral("URL não definida para: ") + ClassName());
    DefinirServicoEAction();
    if (FPServico.isEmpty()) GerarException(QStringLiteral("Servico não definido para: ") + ClassName());
    if (FPSoapAction.isEmpty())
        GerarException(QStringLiteral("SoapAction não definido para: ") + ClassName());
    // An asterisk is how a kind states that its action is deliberately empty: it passes the check
    // above, which treats empty as undefined, and is cleared only then.
    if (FPSoapAction == QLatin1String("*")) FPSoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction() {
    // Both values are emptied first so that nothing from an earlier call remains when the error is
    // reported.
    FPServico.clear();
    FPSoapAction.clear();
    GerarException(QStringLiteral("DefinirServicoEAction não implementado para: ") + ClassName());
}

void TDFeWebService::DefinirURL() {
    GerarException(QStringLiteral("DefinirURL não implementado para: ") + ClassName());
}

void TDFeWebService::DefinirDadosMsg() {
    FPDadosMsg.clear();
    GerarException(QStringLiteral("DefinirDadosMsg não implementado para: ") + ClassName());
}

bool TDFeWebService::TratarResposta() {
    GerarException(QStringLiteral("TratarResposta não implementado para: ") + ClassName());
    return false;
}

QString TDFeWebService::GerarVersaoDadosSoap() {
    GerarException(QStringLiteral("GerarVersaoDadosSoap não implementado para: ") + ClassName());
    return {};
}

QString TDFeWebService::GerarUFSoap() {
    return QStringLiteral("<cUF>") + QString::number(FPConfiguracoes->WebServices().UFCodigo()) +
           QStringLiteral("</cUF>");
}

QString TDFeWebService::GerarCabecalhoSoap() {
    // Held in a variable so that the state part is built before the version part; C++ does not fix
    // the order in which the operands of + are evaluated, and both methods are virtual.
    const QString uf = GerarUFSoap();
    return uf + GerarVersaoDadosSoap();
}

QString TDFeWebService::GerarPrefixoArquivo() {
    return os::RelogioDoProcesso().Agora().toString(QStringLiteral("yyyyMMddhhmmss"));
}

QString TDFeWebService::GetUrlWsdl() {
    return FPDFeOwner->GetNameSpaceURI() + QStringLiteral("/wsdl/");
}

void TDFeWebService::DefinirParamsIntegrador() {
    if (!UsaIntegrador()) return;
    TDFeIntegrador& integrador = *FPDFeOwner->Integrador();
    // Clears the parameters of the previous call. The message itself is not added here but in
    // Transmitir, once the final envelope bytes exist.
    integrador.Clear();
    integrador.Parametros() << QStringLiteral("versaoDados=") + FPVersaoServico
                            << QStringLiteral("cUF=") +
                                   QString::number(FPConfiguracoes->WebServices().UFCodigo());
}

void TDFeWebService::DefinirEnvelopeSoap() {
    const QString& v = FPSoapVersion;
    QString texto = u'<' + v + QStringLiteral(":Envelope ") + FPSoapEnvelopeAtributtes + u'>';
    // An empty header element omits the whole SOAP header, and GerarCabecalhoSoap is then not
    // called, so such a kind need not override GerarVersaoDadosSoap.
    if (!FPHeaderElement.isEmpty())
        texto += u'<' + v + QStringLiteral(":Header>") + u'<' + FPHeaderElement +
                 QStringLiteral(" xmlns=\"") + FPServico + QStringLiteral("\">") + GerarCabecalhoSoap() +
                 QStringLiteral("</") + FPHeaderElement + u'>' + QStringLiteral("</") + v +
                 QStringLiteral(":Header>");
    // FPDadosMsg is inserted without escaping, so it must already be well-formed XML and carry no
    // XML declaration, which is only allowed at the start of a document. FPServico serves as the
    // namespace of the message element.
    texto += u'<' + v + QStringLiteral(":Body>") + u'<' + FPBodyElement + QStringLiteral(" xmlns=\"") +
             FPServico + QStringLiteral("\">") + FPDadosMsg + QStringLiteral("</") + FPBodyElement + u'>' +
             QStringLiteral("</") + v + QStringLiteral(":Body>");
    texto += QStringLiteral("</") + v + QStringLiteral(":Envelope>");
    FPEnvelopeSoap = texto;
}

void TDFeWebService::AssinarXML(const QString& ConteudoXML, const QString& docElement,
                                const QString& infElement, const QString& MsgErro,
                                const QString& SignatureNode, const QString& SelectionNamespaces,
                                const QString& IdSignature) {
    try {
        // The signed text replaces the message only when signing succeeds; after an exception
        // FPDadosMsg still holds its earlier value.
        FPDadosMsg = QString::fromUtf8(FPDFeOwner->SSL().Assinar(
            ConteudoXML.toUtf8(), docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature));
    } catch (const std::exception& e) {
        GerarException(MsgErro, &e);
    }
}

void TDFeWebService::VerificarSemResposta() {
    // Tests the extracted part, not the raw answer, so it belongs after the extraction. When raw
    // text did arrive, it is added to the error so that a server's fault page can be read there.
    if (!FPRetWS.isEmpty()) return;
    QString texto = QStringLiteral("Erro ao obter resposta do webservice.");
    if (!FPRetornoWS.isEmpty()) texto += QStringLiteral("\r\n") + FPRetornoWS;
    throw EVizeDFeException(texto);
}

QString TDFeWebService::ExtrairRetorno(const QStringList& nomes) const {
    for (const QString& nome : nomes) {
        const QString n = QRegularExpression::escape(nome);
        // The prefix is optional, and the lookahead demands the end of the name: "ret" matches
        // "soap:ret" but not "retorno".
        const QRegularExpression abre(QStringLiteral("<(?:[\\w.-]+:)?%1(?=[\\s>/])[^>]*>").arg(n),
                                      QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = abre.match(FPRetornoWS);
        if (!m.hasMatch()) continue;
        const QRegularExpression fecha(QStringLiteral("</(?:[\\w.-]+:)?%1\\s*>").arg(n),
                                       QRegularExpression::CaseInsensitiveOption);
        const qsizetype inicio = m.capturedEnd();
        const QRegularExpressionMatch f = fecha.match(FPRetornoWS, inicio);
        // The first name whose opening tag occurs decides the result. If its closing tag is
        // absent, as with a self-closing element, the result is empty and later names are not
        // tried.
        return (f.hasMatch() ? FPRetornoWS.mid(inicio, f.capturedStart() - inicio) : QString()).trimmed();
    }
    return {};
}

void TDFeWebService::EnviarDados() {
    FPRetWS.clear();
    FPRetornoWS.clear();

    const TCertificadosConf& cert = FPConfiguracoes->Certificados();
    // The expiry is checked only when a certificate is configured and the check is switched on. It
    // comes before any transmission, so an expired certificate stops the call without contacting
    // the server.
    if ((!cert.NumeroSerie().isEmpty() || !cert.DadosPFX().isEmpty() || !cert.ArquivoPFX().isEmpty()) &&
        cert.VerificarValidade) {
        const QDateTime vencimento = FPDFeOwner->SSL().CertDataVenc();
        // an instant against an instant: no zone enters
        if (QDateTime::currentDateTimeUtc() > vencimento)
            throw EVizeDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ") +
                                    vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    }

    // The text is Unicode here, so normalising to UTF-8 means declaring what the bytes are.
    if ((FPMimeType.isEmpty() || FPMimeType.toLower().contains(QLatin1String("xml"))) &&
        !FPEnvelopeSoap.isEmpty() && !Assinado(FPEnvelopeSoap) && !DeclaradoUTF8(FPEnvelopeSoap)) {
        // Removes an existing declaration before putting the UTF-8 one in front, since two would
        // be malformed. With the opening at 0 and the closing mark at 36, 36 + 2 - 0 = 38
        // characters go; without an opening, fim is -1 and nothing is removed.
        QString texto = FPEnvelopeSoap;
        const qsizetype ini = texto.indexOf(QLatin1String("<?"));
        const qsizetype fim = ini < 0 ? -1 : texto.indexOf(QLatin1String("?>"), ini);
        if (fim >= 0) texto.remove(ini, fim + 2 - ini);
        FPEnvelopeSoap = kDeclaracaoUTF8 + texto;
    }
    // Encoded once, after the declaration is settled, so that retries over HTTPS or the integrator
    // start from the same bytes.
    const QByteArray envelope = FPEnvelopeSoap.toUtf8();

    // The application may ask for a retry; never endlessly, and with a pause between tries.
    for (int tentativa = 1;; ++tentativa) {
        bool retentar = false;
        bool tratado = false;
        FPRetWS.clear();
        FPRetornoWS.clear();
        int httpCode = 0;
        int internalCode = 0;
        try {
            Transmitir(envelope, httpCode, internalCode);
            return;
        } catch (const std::exception&) {
            if (FPDFeOwner->OnTransmitError)
                FPDFeOwner->OnTransmitError(httpCode, internalCode, FPURL, FPEnvelopeSoap, FPSoapAction,
                                            retentar, tratado);
            // A time-out takes precedence over both answers of the hook: it is neither retried nor
            // swallowed. The server may already have processed the request, and the separate
            // exception type lets derived kinds recognise a lost answer.
            if (internalCode == kErroTimeOutSocket || internalCode == kErroTimeOutCurl)
                throw EVizeDFeExceptionTimeOut(QStringLiteral("Connection Time Out"));
            // A handled failure without a retry counts as a normal return, so Executar goes on to
            // TratarResposta with whatever FPRetornoWS holds, possibly nothing.
            if (tratado && !retentar) return;
            // With a limit of 3, failures of tries 1 and 2 can lead to another try. After the
            // third, a requested retry is no longer granted, and the handled flag chooses between
            // returning and rethrowing.
            if (!retentar || tentativa >= kMaxTentativas) {
                if (tratado) return;
                throw;
            }
            FazerLog(QStringLiteral("Nova tentativa de transmissão (%1 de %2)")
                         .arg(tentativa + 1)
                         .arg(kMaxTentativas),
                     false);
            // A negative pause counts as none.
            Relogio->Esperar(std::max(PausaTentativas, 0));
        }
    }
}

// Uses exactly one route: the application's hook first, then the integrator, then HTTPS. The codes
// are output references so that EnviarDados can still read them after an exception.
void TDFeWebService::Transmitir(const QByteArray& envelope, int& httpCode, int& internalCode) {
    TVizeDFe& owner = *FPDFeOwner;
    if (owner.OnTransmit) {
        owner.OnTransmit(FPEnvelopeSoap, FPURL, FPSoapAction, FPMimeType, FPRetornoWS, httpCode,
                         internalCode);
        // The hook reports failure through internalCode; an HTTP status alone raises nothing here.
        if (internalCode != 0) throw EVizeDFeException(QStringLiteral("Erro ao Transmitir"));
        return;
    }
    if (TDFeIntegrador* integrador = owner.Integrador()) {
        QStringList& params = integrador->Parametros();
        // Drops the message of an earlier try. The loop runs backwards because removeAt shifts the
        // entries behind it, and "versaoDados=" survives since the comparison is with the start of
        // the text.
        for (qsizetype i = params.size() - 1; i >= 0; --i)
            if (params[i].startsWith(QLatin1String("dados="))) params.removeAt(i);
        params << QStringLiteral("dados=") + QString::fromLatin1(envelope.toBase64());
        integrador->Enviar(true);
        const QStringList& respostas = integrador->Respostas();
        // Seven or more entries mean an answer, taken from index 6, encoded or plain. With three
        // to six, the entry at index 2 becomes the error text.
        if (respostas.size() >= 7) {
            const QString soap = respostas.at(6);
            FPRetornoWS =
                Base64Valido(soap) ? QString::fromUtf8(QByteArray::fromBase64(soap.toLatin1())) : soap;
        } else if (respostas.size() >= 3) {
            throw EVizeDFeException(respostas.at(2));
        } else {
            throw EVizeDFeException(QStringLiteral("Resposta do Integrador inválida"));
        }
        return;
    }
    TDFeSSL& ssl = owner.SSL();
    QByteArray dados = envelope;
    try {
        const QByteArray resposta =
            ssl.Enviar(dados, FPURL, FPSoapAction, FPMimeType, FPAuthorizationHeader, FPValidateReturnCode);
        httpCode = ssl.HTTPResultCode();
        internalCode = ssl.InternalErrorCode();
        FPRetornoWS = DecodificarXml(resposta);
    } catch (...) {
        // The codes are read on the failure path as well, because EnviarDados recognises a
        // time-out by them.
        httpCode = ssl.HTTPResultCode();
        internalCode = ssl.InternalErrorCode();
        throw;
    }
}

void TDFeWebService::SalvarTexto(const QString& nome, const QString& texto, bool jaUTF8) {
    FPDFeOwner->GravarCopia(nome, texto, QString(), jaUTF8);
}

void TDFeWebService::SalvarEnvio() {
    // An empty file name turns saving off for this kind. Otherwise two independent settings
    // decide: one keeps the bare message, the other the complete envelope with "-soap" in its
    // name.
    if (FPArqEnv.isEmpty()) return;
    const QString prefixo = GerarPrefixoArquivo();
    if (FPConfiguracoes->Geral().Salvar)
        SalvarTexto(prefixo + u'-' + FPArqEnv + QStringLiteral(".xml"), FPDadosMsg, Assinado(FPDadosMsg));
    if (FPConfiguracoes->WebServices().Salvar)
        SalvarTexto(prefixo + u'-' + FPArqEnv + QStringLiteral("-soap.xml"), FPEnvelopeSoap,
                    Assinado(FPEnvelopeSoap));
}

void TDFeWebService::SalvarResposta() {
    if (FPArqResp.isEmpty()) return;
    // The prefix is taken anew, so the answer's file may bear a later time than the request's.
    const QString prefixo = GerarPrefixoArquivo();
    if (FPConfiguracoes->Geral().Salvar)
        SalvarTexto(prefixo + u'-' + FPArqResp + QStringLiteral(".xml"), FPRetWS, true);
    if (FPConfiguracoes->WebServices().Salvar)
        SalvarTexto(prefixo + u'-' + FPArqResp + QStringLiteral("-soap.xml"), FPRetornoWS, true);
}

} // namespace qelt::fiscal
