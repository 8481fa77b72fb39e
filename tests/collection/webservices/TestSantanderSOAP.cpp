// The bank's older SOAP collection and ticket services against a loopback endpoint that
// answers per SOAPAction; envelopes checked by xmllint and read by Python.
#include "ServicosFalsos.h"
#include "collection/BoletoConversao.h"
#include "collection/webservices/santander/SantanderSOAP.h"

namespace qelt::test::ws {
namespace {

// Serves both SOAP services, registration and ticket, from one loopback endpoint and picks the
// answer by the SOAPAction header. The tests choose the operation, send, and check the envelope
// that arrived and the record read from the reply. A test can replace the default answers by
// calling DefinirResponder again before it sends.
struct TSantanderSoapFalso : TServicoSoapFalso {
    TSantanderSoapFalso() : TServicoSoapFalso(cobSantander) {
        AcrescentarHosts(*this, u"[SantanderWS]\nHostCobranca=%1\nHostTicket=%1\n"_s.arg(api.Url(QString())));
        // Comes out as the estacao element of the registration.
        boleto.Cedente().CedenteWS().ClientID = u"ESTACAO01"_s;
        api.DefinirResponder([](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
            s = 200;
            // The header value includes its quotation marks, so the comparisons below need them
            // too. An action that matches neither gets an element the parser does not know.
            const QByteArray acao = r.Cabecalho("SOAPAction");
            const QByteArray resposta =
                acao == "\"INCLUI_BOLETO\""
                    ? "<ns2:registraTituloResponse "
                      "xmlns:ns2=\"http://impl.webservice.v3.ymb.app.bsbr.altec.com/\">"
                      "<return><descricaoErro>00000 - Titulo registrado em cobranca</descricaoErro>"
                      "<nsu>TST773</nsu><situacao>00</situacao><titulo><cdBarra>03399000000000</cdBarra>"
                      "<linDig>03399.00000</linDig><nossoNumero>000000000123</nossoNumero></titulo>"
                      "<NSU>TST773</NSU></return></ns2:registraTituloResponse>"
                : acao == "\"GERA_TICKET\""
                    ? "<dlws:createResponse xmlns:dlws=\"http://impl.webservice.dl.app.bsbr.altec.com/\">"
                      "<TicketResponse><retCode>0</retCode><ticket>dGlja2V0LWRlLXRlc3Rl</ticket></"
                      "TicketResponse>"
                      "</dlws:createResponse>"
                    : "<outraCoisa/>";
            corpo = "<soapenv:Envelope "
                    "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>" +
                    resposta + "</soapenv:Body></soapenv:Envelope>";
        });
    }
};

// Sends the same title twice, first as a registration and then as a ticket request, so that the
// second answer is read into a record that is already filled.
TEST(SantanderSOAP, RegistersAndAsksATicket) {
    TSantanderSoapFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    t.NumeroDocumento = u"NF77"_s;
    // The registration's nsu is the document number followed by the instalment: NF77 and 3 give
    // NF773.
    t.SetParcela(3);
    // The two messages travel in the ticket element, joined by a line break.
    t.Mensagem << u"CAMPO1=A"_s << u"CAMPO2=B"_s;
    ASSERT_TRUE(f.Enviar());
    f.boleto.Configuracoes().WebService().Operacao = tpTicket;
    ASSERT_TRUE(f.Enviar());

    const QList<TRequisicaoRecebida> reqs = f.api.Requisicoes();
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[0].linha, "POST /ymbsrv/CobrancaV3EndpointService HTTP/1.1");
    EXPECT_EQ(reqs[0].Cabecalho("SOAPAction"), "\"INCLUI_BOLETO\"");
    EXPECT_EQ(reqs[0].Cabecalho("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_TRUE(reqs[0].corpo.startsWith(
        "<soapenv:Envelope xmlns:impl=\"http://impl.webservice.v3.ymb.app.bsbr.altec.com/\" "
        "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" ><soapenv:Header/><soapenv:Body>"));
    const QJsonArray corpo = CorpoSoap(reqs[0].corpo);
    const QString D = u"registraTitulo/dto/"_s;
    // The complete list of element paths, so an extra element fails just as an absent one does.
    EXPECT_EQ(CaminhosSoap(corpo),
              (QStringList{u"registraTitulo"_s, u"registraTitulo/dto"_s, D + u"dtNsu"_s, D + u"estacao"_s,
                           D + u"nsu"_s, D + u"ticket"_s, D + u"tpAmbiente"_s}));
    // Day, month and year without separators: 10032025 is 10 March 2025.
    EXPECT_EQ(ValorSoap(corpo, D + u"dtNsu"_s), u"10032025"_s);
    EXPECT_EQ(ValorSoap(corpo, D + u"estacao"_s), u"ESTACAO01"_s);
    EXPECT_EQ(ValorSoap(corpo, D + u"nsu"_s), u"NF773"_s);
    EXPECT_EQ(ValorSoap(corpo, D + u"ticket"_s), u"CAMPO1=A\nCAMPO2=B"_s);
    // T in the fixture's own environment; the next test sets tawsProducao and expects P.
    EXPECT_EQ(ValorSoap(corpo, D + u"tpAmbiente"_s), u"T"_s);

    EXPECT_EQ(reqs[1].linha, "POST /dl-ticket-services/TicketEndpointService HTTP/1.1");
    EXPECT_EQ(reqs[1].Cabecalho("SOAPAction"), "\"GERA_TICKET\"");
    EXPECT_TRUE(reqs[1].corpo.contains("xmlns:impl=\"http://impl.webservice.dl.app.bsbr.altec.com/\""));
    // The ticket request carries no elements in its body, so nothing of the title goes with it.
    EXPECT_TRUE(CorpoSoap(reqs[1].corpo).isEmpty());

    // The registration read first, then the ticket into the same record.
    const TVizeBoletoRetornoWS& r = t.RetornoWeb();
    // Still the registration's values after the ticket was read: the second answer adds Retorno
    // and CodRetorno without clearing what the first one left.
    EXPECT_EQ(r.DadosRet.ControleNegocial.NSU, u"TST773"_s);
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, u"000000000123"_s);
    EXPECT_EQ(r.DadosRet.IDBoleto.LinhaDig, u"03399.00000"_s);
    EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, u"03399000000000"_s);
    EXPECT_EQ(r.DadosRet.Excecao, u"00000 - Titulo registrado em cobranca"_s);
    EXPECT_EQ(r.CodRetorno, u"0"_s);
    EXPECT_EQ(r.DadosRet.ControleNegocial.Retorno, u"dGlja2V0LWRlLXRlc3Rl"_s);
    // The header names the last operation sent, not the registration.
    EXPECT_EQ(r.Header.Operacao, tpTicket);
    EXPECT_EQ(r.ListaRejeicao().Count(), 0);
    f.ConferirLog();
}

TEST(SantanderSOAP, ProductionEnvironmentAndAnAnswerWithoutItsGroups) {
    TSantanderSoapFalso f;
    f.boleto.Configuracoes().WebService().Ambiente = tawsProducao;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    // Replaces the default answers with a well-formed envelope that lacks the registration group.
    f.api.DefinirResponder([](const TRequisicaoRecebida&, int& s, QByteArray& corpo, int&) {
        s = 200;
        corpo = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
                "<outraResposta/></soapenv:Body></soapenv:Envelope>";
    });
    collection::webservices::TBoletoWS ws(f.boleto, f.relogio);
    // The call succeeds because the exchange itself did. The unusable content shows up as a
    // rejection in the title's record, so a caller has to look there as well as at the result.
    ASSERT_TRUE(ws.Enviar());
    EXPECT_EQ(ValorSoap(CorpoSoap(f.api.Requisicoes().at(0).corpo), u"registraTitulo/dto/tpAmbiente"_s),
              u"P"_s);
    ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
    EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Mensagem,
              u"Resposta do banco sem o grupo esperado (registraTituloResponse)"_s);
    EXPECT_TRUE(t.RetornoWeb().DadosRet.IDBoleto.NossoNum.isEmpty());
    // The parser's verdict on the same answer.
    ws.RetornoBanco()->FRetWS = ws.RetornoWS().trimmed();
    // Asked directly about the same text, the parser says false, although Enviar returned true.
    EXPECT_FALSE(ws.RetornoBanco()->RetornoEnvio(0));
}

TEST(SantanderSOAP, OperationsItDoesNotOfferSendNothing) {
    for (const TOperacao operacao : {tpAltera, tpBaixa, tpConsultaDetalhe}) {
        TSantanderSoapFalso f;
        f.boleto.Configuracoes().WebService().Operacao = operacao;
        f.Titulo(u"123"_s);
        // The message is compared whole, with the operation's name taken from OperacaoToStr, and
        // the endpoint must have received nothing.
        EXPECT_EQ(MensagemDaFalha([&] { f.Enviar(); }),
                  u"TBoletoW_SantanderOperação %1 nao Implementado para este Banco"_s.arg(
                      collection::OperacaoToStr(operacao)));
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
}

} // namespace
} // namespace qelt::test::ws
