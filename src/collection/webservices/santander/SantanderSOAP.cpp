/*
 * Builds the SOAP request that registers a title or asks for a ticket, and reads the answer to
 * either. The configured operation decides host, path and namespace, and both the address step and
 * the body step check it first. DefinirURL hands over to DefinirServicoEAction, which fills the
 * envelope attributes that DefinirEnvelopeSoap later wraps around the body, so the address has to
 * be settled before the envelope. LerRetorno looks for the response group of each message and
 * reports an answer that has neither as a rejection.
 */
#include "collection/webservices/santander/SantanderSOAP.h"

#include "collection/Boleto.h"
#include "collection/BoletoConversao.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/EnderecosBoletoWS.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using fiscal::tcStr;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Santander, TRetornoEnvio_Santander, {cobSantander});

namespace {

const QString kSecaoSantanderWS = u"SantanderWS"_s;

// Once ConferirOperacao has passed, false here can only mean registration.
bool SantanderTicket(const TVizeWebService& ws) {
    return ws.Operacao == tpTicket;
}

} // namespace

// Only registration and the ticket: anything else would go out as an empty message.
void TBoletoW_Santander::ConferirOperacao() const {
    const TOperacao operacao = WebService().Operacao;
    if (operacao != tpInclui && operacao != tpTicket) OperacaoNaoImplementada(operacao);
}

// The prefix impl must keep this name, because GerarDados writes its outer element as
// impl:registraTitulo and would otherwise use an undeclared prefix.
QString TBoletoW_Santander::DefinirSoapEnvelopeAtributtes() {
    const TVizeWebService& ws = WebService();
    return u"xmlns:impl=\""_s +
           ValorServicoWS(ws, kSecaoSantanderWS,
                          SantanderTicket(ws) ? u"NamespaceTicket"_s : u"NamespaceCobranca"_s) +
           u"\" xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "_s;
}

void TBoletoW_Santander::DefinirURL() {
    // Emptied before the operation is checked, so that an exception on the way leaves no address
    // of an earlier request behind.
    FPURL.clear();
    DefinirServicoEAction();
    FPVersaoServico = WebService().VersaoDF;
}

void TBoletoW_Santander::DefinirServicoEAction() {
    ConferirOperacao();
    const TVizeWebService& ws = WebService();
    const bool ticket = SantanderTicket(ws);
    FPURL = ticket ? ValorServicoWS(ws, kSecaoSantanderWS, u"HostTicket"_s) +
                         u"/dl-ticket-services/TicketEndpointService"_s
                   : ValorServicoWS(ws, kSecaoSantanderWS, u"HostCobranca"_s) +
                         u"/ymbsrv/CobrancaV3EndpointService"_s;
    // Copies the finished address, so it has to stay after the choice of host and path.
    FPServico = FPURL;
    FPSoapEnvelopeAtributtes = DefinirSoapEnvelopeAtributtes();
    FPSoapAction = OperacaoToStr(ws.Operacao);
}

void TBoletoW_Santander::DefinirRootElement() {
    // No root element is wanted around the message: GerarDados opens and closes its own.
    FPRootElement.clear();
    FPCloseRootElement.clear();
}

void TBoletoW_Santander::GerarDados() {
    if (!FTitulo) return;
    ConferirOperacao();
    const TVizeWebService& ws = WebService();
    // The ticket operation passes the check above but gets no body here.
    if (ws.Operacao != tpInclui) return;
    TVizeTitulo& t = *FTitulo;
    fiscal::TGerador& g = FGerador;
    g.wGrupo(u"impl:registraTitulo"_s);
    g.wGrupo(u"dto"_s);
    // Day, month and year without separators: 5 March 2025 goes out as "05032025", which fills the
    // eight characters exactly.
    g.wCampo(tcStr, u"#01"_s, u"dtNsu"_s, 8, 8, 1, t.DataDocumento.toString(u"ddMMyyyy"_s), u"Data do NSU"_s);
    g.wCampo(tcStr, u"#02"_s, u"estacao"_s, 1, 256, 1, FBoleto->Cedente().CedenteWS().ClientID, u"Estação"_s);
    // Document number and parcel are joined without a separator: "1234" with parcel 2 gives
    // "12342".
    g.wCampo(tcStr, u"#03"_s, u"nsu"_s, 1, 256, 1, t.NumeroDocumento + QString::number(t.Parcela()),
             u"NSU"_s);
    // The ticket keeps the message's line breaks.
    const QString quebra = g.Opcoes.QuebraLinha;
    g.Opcoes.QuebraLinha = u"\n"_s;
    g.wCampo(tcStr, u"#04"_s, u"ticket"_s, 1, 256, 1, t.Mensagem.join(u'\n'), u"Dados Ticket"_s);
    // The generator is shared by the whole message, so the line-break option is put back for the
    // fields that follow.
    g.Opcoes.QuebraLinha = quebra;
    // Any environment other than production is sent as "T".
    g.wCampo(tcStr, u"#05"_s, u"tpAmbiente"_s, 1, 1, 1, ws.Ambiente == tawsProducao ? u"P"_s : u"T"_s,
             u"Tipo de Ambiente"_s);
    g.wGrupo(u"/dto"_s);
    g.wGrupo(u"/impl:registraTitulo"_s);
}

void TBoletoW_Santander::DefinirEnvelopeSoap() {
    // The body loses its XML declaration because XML allows one only at the very start of a
    // document, and here the body sits inside the envelope.
    FPEnvelopeSoap = EnvelopeSoap(FPSoapVersion, FPSoapEnvelopeAtributtes,
                                  u'<' + FPSoapVersion + u":Header/>"_s, SemDeclaracaoXml(FPDadosMsg));
    FPMimeType = u"text/xml; charset=utf-8"_s;
}

bool TRetornoEnvio_Santander::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    fiscal::TLeitor& L = FLeitor;
    PrepararLeitura(R, u"ns2:"_s, u"soapenv:Envelope"_s);
    auto texto = [this](const QString& tag) { return Texto(tag); };
    // An exception while reading gives false without adding a rejection, unlike the missing group
    // below.
    try {
        TVizeBoletoDadosRet& D = R.DadosRet;
        bool lido = false;
        if (!L.rExtrai(1, u"registraTituloResponse"_s).isEmpty()) {
            D.ControleNegocial.NSU = texto(u"NSU"_s);
            D.IDBoleto.NossoNum = texto(u"nossoNumero"_s);
            D.IDBoleto.LinhaDig = texto(u"linDig"_s);
            D.IDBoleto.CodBarras = texto(u"cdBarra"_s);
            // The bank's error text is only stored; it does not change the result of the method.
            D.Excecao = texto(u"descricaoErro"_s);
            lido = true;
        }
        if (!L.rExtrai(1, u"TicketResponse"_s).isEmpty()) {
            R.CodRetorno = texto(u"retCode"_s);
            D.ControleNegocial.Retorno = texto(u"ticket"_s);
            lido = true;
        }
        // An answer that says nothing of the title is no success.
        if (!lido) {
            // A registration answered with status 500 and no known group gives Codigo "500" and a
            // message naming registraTituloResponse.
            TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
            r->Codigo = QString::number(FHTTPResultCode);
            r->Mensagem = u"Resposta do banco sem o grupo esperado (%1)"_s.arg(
                R.Header.Operacao == tpTicket ? u"TicketResponse"_s : u"registraTituloResponse"_s);
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices
