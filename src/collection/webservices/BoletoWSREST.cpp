/*
 * Runs one REST exchange with a bank in two stages. GerarRemessa has the builder prepare headers
 * and body; Enviar then settles authorization, URL, content type and certificate, sends the stored
 * body, and leaves the decoded answer in FRetornoWS and the status, error code and message in the
 * bank's answer object. A separate parser class then reads a list or a single title. Steps that
 * end in MetodoNaoImplementado here are for the bank's builder to override.
 */
#include "collection/webservices/BoletoWSREST.h"

#include "collection/Boleto.h"
#include "collection/BoletoConversao.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/JsonBoletoWS.h"
#include "fiscal/core/documentos/Descompactar.h"

#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

namespace {

// gzip, zlib and zip answers, told by their first four bytes (little-endian).
QByteArray Inflar(const QByteArray& corpo) {
    if (corpo.size() < 4) return corpo;
    const auto* b = reinterpret_cast<const uchar*>(corpo.constData());
    const quint32 v = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    // Each test asks only that the signature's bits be set: the bytes 1F 8B 08 00 give v =
    // 0x00088B1F and match the first. Other content can match by chance, so a failed inflation
    // below returns the body unchanged.
    const bool compactado =
        (v & 0x00088B1Fu) == 0x00088B1Fu || (v & 0x9C78u) == 0x9C78u || (v & 0x04034B50u) == 0x04034B50u;
    if (!compactado) return corpo;
    try {
        return fiscal::Descompactar(corpo);
    } catch (const qelt::Exception&) {
        return corpo;
    }
}

} // namespace

TBoletoWSREST::TBoletoWSREST(TBoletoWS* ABoletoWS) : TBoletoWSClass(ABoletoWS) {
    FTipoRegistro = u"json"_s;
}

// ExecutarHTTP replaces the client's header list when sending, so an extra header has to be put in
// FPHeaders or FHeaderParamsList to reach the bank. Neither list is emptied here.
QString TBoletoWSREST::GerarRemessa() {
    FHTTPSend.Headers.clear();
    GerarHeader();
    GerarDados();
    return FPDadosMsg;
}

void TBoletoWSREST::DefinirAuthorization() {
    MetodoNaoImplementado(u"Authorization"_s);
}

void TBoletoWSREST::DefinirContentType() {
    if (FPContentType.isEmpty()) FPContentType = u"text/xml; charset=utf-8"_s;
}

void TBoletoWSREST::DefinirURL() {
    MetodoNaoImplementado(u"DefinirURL"_s);
}

void TBoletoWSREST::GerarHeader() {
    MetodoNaoImplementado(u"GerarHeader"_s);
}

void TBoletoWSREST::GerarDados() {
    MetodoNaoImplementado(u"GerarDados"_s);
}

TBoletoWSREST& TBoletoWSREST::AddHeaderParam(const QString& AParamName, const QString& AParamValue) {
    // Pairs are appended without looking for the name, so adding one name twice sends two header
    // lines.
    FHeaderParamsList.append({AParamName, AParamValue});
    return *this;
}

TBoletoWSREST& TBoletoWSREST::ClearHeaderParams() {
    FHeaderParamsList.clear();
    return *this;
}

void TBoletoWSREST::CarregarCertificadoCliente() {
    webservices::CarregarCertificadoCliente(FHTTPSend, WebService());
}

void TBoletoWSREST::DefinirParamOAuth() {
    CarregarCertificadoCliente();
    // The scope's blanks are encoded: the parameters may travel in the URL's query.
    FParamsOAuth = u"grant_type="_s + FOAuth->GrantType() + u"&scope="_s +
                   QString::fromLatin1(QUrl::toPercentEncoding(FOAuth->Scope()));
}

QString TBoletoWSREST::GerarTokenAutenticacao() {
    // Without a token client the token is empty and no error is raised.
    if (!FOAuth) return {};
    DoLog(u"Autenticando Token... "_s, logSimples);
    DefinirParamOAuth();
    FOAuth->ParamsOAuth = FParamsOAuth;
    if (FOAuth->GerarToken()) return FOAuth->Token;
    // Nothing goes out without a token.
    const QString erro = u"Erro ao gerar token de Autenticação: %1"_s.arg(FOAuth->ErroComunicacao);
    DoLog(erro, logSimples);
    // When this is reached through DefinirAuthorization, Enviar has not yet entered its try block,
    // so nothing is sent and no answer is logged.
    throw EVizeBoletoWSException(erro);
}

// A status outside 200 to 207 gives false, while an exception is passed on to the caller. The code
// and message are reset first so that an earlier exchange cannot show through.
bool TBoletoWSREST::Enviar() {
    TRetornoEnvioClass* retorno = RetornoBanco();
    retorno->CodRetorno = 0;
    retorno->Msg.clear();
    DefinirAuthorization();
    DefinirURL();
    DefinirContentType();
    CarregarCertificadoCliente();
    ConfigurarCliente(FHTTPSend, WebService());
    DoLog(u"Comando Enviar: "_s + ClassName(), logSimples);
    DoLog(u"Comando Enviar: "_s + FPDadosMsg, logSimples);

    // Shared by the normal and the failing path, so an exchange that throws is logged too; it
    // reads what ExecutarHTTP stored.
    auto registrar = [&] {
        const int status = retorno->FHTTPResultCode;
        DoLog(u"Retorno Envio: "_s + ClassName(), logSimples);
        DoLog(u"Código do Envio: %1 1.1 %2"_s.arg(status).arg(FHTTPSend.ResponseReason()), logSimples);
        if (status >= 200 && status <= 207)
            DoLog(u"Retorno Envio: "_s + FRetornoWS, logParanoico);
        else
            DoLog(u"Retorno Envio: "_s +
                      (retorno->CodRetorno > 0 ? u"\r\nErrorCode="_s + QString::number(retorno->CodRetorno)
                                               : QString()) +
                      u"\r\nResult="_s + FRetornoWS,
                  logParanoico);
        DoLog(CookiesParaLog(FHTTPSend.Cookies), logParanoico);
        DoLog(FHTTPSend.ClientCertificateFile, logParanoico);
        DoLog(FHTTPSend.ClientKeyFile, logParanoico);
        DoLog(u"Header:"_s + LinhasParaLog(FHTTPSend.ResponseHeaders()), logParanoico);
        return status >= 200 && status <= 207;
    };
    try {
        ExecutarHTTP();
    } catch (...) {
        registrar();
        throw;
    }
    return registrar();
}

void TBoletoWSREST::ExecutarHTTP() {
    TRetornoEnvioClass* retorno = RetornoBanco();
    FHTTPSend.TimeOut = WebService().TimeOut;
    QStringList cabecalhos;
    if (!FPAccept.isEmpty()) cabecalhos << u"Accept: "_s + FPAccept;
    // These fields already contain their header name, unlike FPAccept, which holds the value
    // alone.
    for (const QString* linha : {&FPAuthorization, &FPKeyUser, &FPIdentificador})
        if (!linha->isEmpty()) cabecalhos << *linha;
    cabecalhos << FPHeaders;
    for (const TParams& p : FHeaderParamsList)
        cabecalhos << p.prName + u": "_s + p.PrValue;
    FHTTPSend.Headers = cabecalhos;
    const QByteArray corpo = FPDadosMsg.isEmpty() ? QByteArray() : FPDadosMsg.toUtf8();
    const QString metodo = MetodoHTTPToStr(FMetodoHTTP);
    DoLog(u"URL: ["_s + metodo + u"] "_s + FPURL, logSimples);
    DoLog(u"Header:"_s + LinhasParaLog(cabecalhos), logParanoico);

    const bool respondeu = FHTTPSend.Execute(metodo, FPURL, corpo, FPContentType);
    // Every request starts with status 500 and keeps it when no answer arrives.
    const int status = FHTTPSend.ResultCode() > 0 ? FHTTPSend.ResultCode() : 500;
    // An error status can come with a body explaining it, so a body is decoded even when Execute
    // reports failure. Inflating comes first because decoding needs the plain bytes.
    FRetornoWS = respondeu || !FHTTPSend.ResponseBody().isEmpty()
                     ? json::DecodificarResposta(Inflar(FHTTPSend.ResponseBody()))
                     : QString();
    retorno->CodRetorno = FHTTPSend.ErrorCode();
    // no answer at all: the transport's own reason (a refused certificate, say), not a status
    retorno->Msg =
        FHTTPSend.ResultCode() == 0 && !FHTTPSend.ErrorText().isEmpty()
            ? FHTTPSend.ErrorText()
            : (u"HTTP_Code=%1 "_s.arg(status) + FHTTPSend.ResponseReason() + u' ' + FRetornoWS).trimmed();
    retorno->FHTTPResultCode = status;
}

bool TRetornoEnvioREST::RetornoEnvio(int AIndex) {
    // A query is read as a list even when titles are loaded, and AIndex is then ignored. Otherwise
    // it must be a valid position in the title list.
    if (FVizeBoleto->ListadeBoletos().Count() == 0 ||
        FVizeBoleto->Configuracoes().WebService().Operacao == tpConsulta)
        return LerListaRetorno();
    FVizeTitulo = FVizeBoleto->ListadeBoletos()[AIndex];
    const bool result = LerRetorno(&FVizeTitulo->RetornoWeb());
    FVizeTitulo->QrCode(); // completes the PIX data from the answer
    return result;
}

} // namespace qelt::collection::webservices
