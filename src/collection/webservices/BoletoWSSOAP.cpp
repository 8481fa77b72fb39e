/*
 * Builds a bank's XML request, posts it over an SSL transport and prepares the answer for parsing.
 * GerarRemessa has the bank write into FGerador and keeps the text in FPDadosMsg; Enviar then has
 * the bank fill FPEnvelopeSoap, posts that and records status, code and message in the bank's
 * answer object. The transport is created once per builder and set up again from the web-service
 * settings at each use.
 */
#include "collection/webservices/BoletoWSSOAP.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/JsonBoletoWS.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "platform/brasil/Windows1252.h"

#include <QRegularExpression>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

TBoletoWSSOAP::TBoletoWSSOAP(TBoletoWS* ABoletoWS) : TBoletoWSClass(ABoletoWS) {
    FTipoRegistro = u"xml"_s;
    FPSoapAction = u"INCLUI_BOLETO"_s;
}

// Defined here because TDFeSSL is only forward declared in the header, and unique_ptr needs the
// complete type to delete it.
TBoletoWSSOAP::~TBoletoWSSOAP() = default;

fiscal::TDFeSSL& TBoletoWSSOAP::DFeSSL() {
    const TVizeWebService& ws = WebService();
    // The libraries are chosen only on creation; the settings below are copied on every call, so a
    // changed time-out or proxy applies to the next use.
    if (!FDFeSSL) {
        FDFeSSL = std::make_unique<fiscal::TDFeSSL>();
        FDFeSSL->SetSSLCryptLib(fiscal::cryOpenSSL);
        FDFeSSL->SetSSLHttpLib(fiscal::httpOpenSSL);
    }
    fiscal::TDFeSSL& ssl = *FDFeSSL;
    // the shared transport's failures name the bank, not the tax authority
    ssl.Servico = u"do banco %1"_s.arg(FBoleto->Banco().Nome());
    ssl.TimeOut = ws.TimeOut;
    ssl.ProxyHost = ws.ProxyHost;
    ssl.ProxyPort = ws.ProxyPort;
    ssl.ProxyUser = ws.ProxyUser;
    ssl.ProxyPass = QString::fromUtf8(ws.ProxyPass);
    ssl.ArquivoCA = ws.ArquivoCA;
    // A client certificate is offered only when there is one to offer.
    const bool comCertificado = ws.UseCertificateHTTP && !ws.ArquivoPFX.isEmpty();
    ssl.SetUseCertificateHTTP(comCertificado);
    if (comCertificado && ssl.ArquivoPFX() != ws.ArquivoPFX) {
        ssl.SetArquivoPFX(ws.ArquivoPFX);
        ssl.SetSenha(ws.Senha);
    }
    return ssl;
}

QString TBoletoWSSOAP::GerarRemessa() {
    FGerador.ListaDeAlertas.clear();
    FGerador.ArquivoFormatoXML.clear();
    // Runs before the writer is used because it supplies the root names. The two names are tested
    // separately, so a bank that sets one must set the other to keep the XML balanced.
    DefinirRootElement();
    if (!FPRootElement.isEmpty()) FGerador.wGrupo(FPRootElement);
    GerarHeader();
    GerarDados();
    if (!FPCloseRootElement.isEmpty()) FGerador.wGrupo(u'/' + FPCloseRootElement);
    FPDadosMsg = FGerador.ArquivoFormatoXML;
    return FPDadosMsg;
}

void TBoletoWSSOAP::DefinirEnvelopeSoap() {
    MetodoNaoImplementado(u"DefinirEnvelopeSoap"_s);
}
void TBoletoWSSOAP::DefinirURL() {
    MetodoNaoImplementado(u"DefinirURL"_s);
}
void TBoletoWSSOAP::DefinirServicoEAction() {
    MetodoNaoImplementado(u"DefinirServicoEAction"_s);
}
void TBoletoWSSOAP::DefinirRootElement() {
    MetodoNaoImplementado(u"RootElement"_s);
}
void TBoletoWSSOAP::DefinirAuthorization() {
    MetodoNaoImplementado(u"Authorization"_s);
}
void TBoletoWSSOAP::GerarHeader() {
    MetodoNaoImplementado(u"GerarHeader"_s);
}
void TBoletoWSSOAP::GerarDados() {
    MetodoNaoImplementado(u"GerarDados"_s);
}
QString TBoletoWSSOAP::DefinirSoapEnvelopeAtributtes() {
    MetodoNaoImplementado(u"DefinirSoapEnvelopeAtributtes"_s);
}

void TBoletoWSSOAP::DefinirContentType() {
    if (FPContentType.isEmpty()) FPContentType = u"text/xml; charset=utf-8"_s;
}

void TBoletoWSSOAP::DefinirMimeType() {
    if (FPMimeType.isEmpty()) FPMimeType = u"text/xml"_s;
}

QByteArray TBoletoWSSOAP::CalcularHash(const QString& AXML) {
    // Windows-1252 gives one byte per character: "ã" is hashed as E3, not as the UTF-8 pair C3 A3,
    // so the encoding changes the digest.
    const QByteArray hash =
        DFeSSL().CalcHash(br::CodificarWindows1252(AXML), FSSLDigest, FSSLHashOutput, false);
    // Only Base64 text is trimmed; in a binary form a digest byte could equal a blank and be lost.
    return FSSLHashOutput == fiscal::outBase64 ? hash.trimmed() : hash;
}

bool TBoletoWSSOAP::Enviar() {
    TRetornoEnvioClass* retorno = RetornoBanco();
    retorno->CodRetorno = 0;
    retorno->Msg.clear();
    // Cleared before the bank's two steps, so an old header cannot choose the route below. Enviar
    // does not call DefinirAuthorization itself; a bank that needs the header has to fill
    // FPAuthorization from DefinirURL or DefinirEnvelopeSoap.
    FPAuthorization.clear();
    DefinirURL();
    DefinirEnvelopeSoap();
    // Text built from UTF-8 bytes read as single bytes becomes the characters they meant.
    const QByteArray ansi = br::CodificarWindows1252(FPEnvelopeSoap);
    // The round trip shows that each character fits Windows-1252; otherwise the envelope is left
    // alone. For example, "Ã£" becomes the bytes C3 A3, which are UTF-8 for "ã".
    if (br::DecodificarWindows1252(ansi) == FPEnvelopeSoap) FPEnvelopeSoap = json::DecodificarResposta(ansi);
    DoLog(u"Comando Enviar: "_s + ClassName(), logSimples);
    DoLog(u"Envelope Enviar: "_s + FPEnvelopeSoap, logParanoico);

    fiscal::TDFeSSL& ssl = DFeSSL();
    // Must run before registrar, which logs the error code stored here and replaces Msg with a
    // fuller text.
    auto anotar = [&] {
        retorno->CodRetorno = ssl.InternalErrorCode();
        retorno->Msg = u"HTTP_Code=%1"_s.arg(ssl.HTTPResultCode());
    };
    auto registrar = [&] {
        const int status = ssl.HTTPResultCode();
        const bool sucesso = status >= 200 && status <= 202;
        retorno->FHTTPResultCode = status;
        retorno->Msg = (u"HTTP_Code=%1 "_s.arg(status) + FRetornoWS).trimmed();
        DoLog(u"Retorno Envio: "_s + ClassName(), logSimples);
        DoLog(u"Código do Envio: "_s + QString::number(status), logSimples);
        if (sucesso)
            DoLog(u"Retorno Envio: "_s + FRetornoWS, logParanoico);
        else
            DoLog(u"Retorno Envio: "_s +
                      (retorno->CodRetorno > 0 ? u"\r\nErrorCode="_s + QString::number(retorno->CodRetorno)
                                               : QString()) +
                      u"\r\nResult="_s + FRetornoWS,
                  logParanoico);
        return sucesso;
    };
    try {
        // Without an authorization line the transport's own Enviar does the work; with one, the
        // HTTP object is filled by hand so that the extra header can be sent.
        if (FPAuthorization.isEmpty()) {
            QByteArray envelope = FPEnvelopeSoap.toUtf8();
            FRetornoWS = json::DecodificarResposta(ssl.Enviar(envelope, FPURL, FPSoapAction, FPMimeType));
        } else {
            fiscal::TDFeSSLHttpClass& http = ssl.SSLHttpClass();
            http.Clear();
            http.SoapAction = FPSoapAction;
            // The content type travels in the header line alone, not twice.
            http.MimeType.clear();
            http.HeaderReq = QStringList{FPAuthorization, u"Content-Type: "_s + FPContentType};
            http.DataReq = FPEnvelopeSoap.toUtf8();
            if (ssl.UseCertificateHTTP()) ssl.CarregarCertificadoSeNecessario();
            ssl.HTTPMethod(u"POST"_s, FPURL);
            FRetornoWS = json::DecodificarResposta(http.DataResp);
        }
        anotar();
    } catch (const std::exception& e) {
        FRetornoWS = json::DecodificarResposta(ssl.SSLHttpClass().DataResp);
        anotar();
        // Has to precede the block below: it sets Msg to a text starting with "HTTP_Code=0" when
        // no answer came, and the transport's own words then replace that.
        registrar();
        // no answer at all: the transport's own words, which name the bank and the cause
        if (ssl.HTTPResultCode() == 0) {
            const auto* q = dynamic_cast<const qelt::Exception*>(&e);
            retorno->Msg = (q ? q->Message() : QString::fromUtf8(e.what())).trimmed();
        }
        throw;
    }
    return registrar();
}

QString DecodificarEntidadesRetorno(QString texto) {
    static const std::pair<const char16_t*, const char16_t*> entidades[] = {
        {u"&amp;", u"&"},    {u"&lt;", u"<"},     {u"&gt;", u">"},     {u"&quot;", u"\""},
        {u"&#39;", u"'"},    {u"&#45;", u"-"},    {u"&aacute;", u"á"}, {u"&Aacute;", u"Á"},
        {u"&acirc;", u"â"},  {u"&Acirc;", u"Â"},  {u"&atilde;", u"ã"}, {u"&Atilde;", u"Ã"},
        {u"&agrave;", u"à"}, {u"&Agrave;", u"À"}, {u"&eacute;", u"é"}, {u"&Eacute;", u"É"},
        {u"&ecirc;", u"ê"},  {u"&Ecirc;", u"Ê"},  {u"&iacute;", u"í"}, {u"&Iacute;", u"Í"},
        {u"&oacute;", u"ó"}, {u"&Oacute;", u"Ó"}, {u"&otilde;", u"õ"}, {u"&Otilde;", u"Õ"},
        {u"&ocirc;", u"ô"},  {u"&Ocirc;", u"Ô"},  {u"&uacute;", u"ú"}, {u"&Uacute;", u"Ú"},
        {u"&uuml;", u"ü"},   {u"&Uuml;", u"Ü"},   {u"&ccedil;", u"ç"}, {u"&Ccedil;", u"Ç"},
        {u"&apos;", u"'"}};
    // The replacements run in table order over the whole text: "&amp;lt;" first becomes "&lt;" and
    // then the less-than sign. With the ampersand last it would stop at "&lt;".
    for (const auto& [de, para] : entidades)
        texto.replace(QString::fromUtf16(de), QString::fromUtf16(para));
    return texto;
}

QString ConteudoBodySoap(const QString& resposta) {
    static const QRegularExpression corpo(u"<(?:[\\w.-]+:)?body(?:\\s[^>]*)?>(.*)</(?:[\\w.-]+:)?body\\s*>"_s,
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // The match is greedy and runs to the last closing body tag, across line breaks. A self-closed
    // element has no closing tag and so gives an empty string.
    const QRegularExpressionMatch m = corpo.match(resposta);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString SemDeclaracaoXml(QString mensagem) {
    static const QRegularExpression declaracao(u"<\\?xml[^>]*\\?>"_s);
    // XML allows the declaration only at the start of a document, so a message nested in an
    // envelope cannot keep it; remove takes out every occurrence.
    return mensagem.remove(declaracao);
}

QString EnvelopeSoap(const QString& prefixo, const QString& atributos, const QString& cabecalho,
                     const QString& corpo) {
    return u'<' + prefixo + u":Envelope "_s + atributos + u'>' + cabecalho + u'<' + prefixo + u":Body>"_s +
           corpo + u"</"_s + prefixo + u":Body></"_s + prefixo + u":Envelope>"_s;
}

bool TRetornoEnvioSOAP::RetornoEnvio(int AIndex) {
    // The reader must hold the answer before either reading starts. A list is read only when no
    // titles are loaded, whatever the operation; otherwise AIndex must be a valid position.
    FLeitor.Arquivo = DecodificarEntidadesRetorno(FRetWS);
    if (FVizeBoleto->ListadeBoletos().Count() == 0) return LerListaRetorno();
    return LerRetorno(&FVizeBoleto->ListadeBoletos()[AIndex]->RetornoWeb());
}

} // namespace qelt::collection::webservices
