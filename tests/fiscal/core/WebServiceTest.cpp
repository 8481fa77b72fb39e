/*
 * Runs web service calls end to end against a test authority, which records each request that
 * reaches it and whose answer, HTTP status and delay the tests set between calls. A component is
 * pointed at that authority, a service kind is built on the component, and Executar() builds the
 * request, sends it, reads the answer and fills Ret. The component's hooks OnTransmitError,
 * OnTransmit and OnGerarLog observe or redirect that path. Tests reuse one component and often one
 * kind across several calls, so a hook, setting or authority field changed in one step stays in
 * force for the following steps.
 */
#include "ServicosTeste.h"
#include "fiscal/core/documentos/DFeException.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::teste;

namespace {

// Returns the file's text as UTF-8, or the marker "<ausente>" when it can't be opened. The marker
// keeps a missing file apart from an empty one and shows up in the failure message of the
// comparison that reads it.
QString Ler(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<ausente>");
    return QString::fromUtf8(f.readAll());
}

TEST(WebService, StatusCallEndToEndOverMutualTls) {
    TAutoridadeTeste autoridade;
    TComponenteTeste c;
    ConfigurarParaAutoridade(c, autoridade);
    // Both switches go on here and both go off further down, so the test pins the pair and doesn't
    // show which of them governs which file.
    c.Configuracoes().Geral().Salvar = true;
    c.Configuracoes().WebServices().Salvar = true;
    QStringList log;
    c.OnGerarLog = [&](const QString& l, bool&) { log << l; };

    TStatusServicoTeste status(&c);
    ASSERT_TRUE(status.Executar());
    EXPECT_EQ(status.Ret.cStat, 107);
    EXPECT_EQ(status.Ret.xMotivo, QStringLiteral("Serviço em Operação"));
    // The expected value carries an offset of -3 * 3600 = -10800 seconds. QDateTime compares
    // instants, so this is 15:00 UTC, and an answer read as local time or UTC would fail on a
    // machine set to another zone.
    EXPECT_EQ(status.Ret.dhRecbto, QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::OffsetFromUTC, -3 * 3600));
    EXPECT_EQ(status.URL(), autoridade.srv.Url(QStringLiteral("/ws/status")));
    EXPECT_EQ(status.VersaoServico(), QStringLiteral("4.00"));

    // Requisicoes() is read once after the call, and its size is asserted before reqs[0] is
    // touched. A call that sent nothing then ends the test here instead of indexing an empty list.
    const auto reqs = autoridade.srv.Requisicoes();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_TRUE(reqs[0].clienteSubject.contains("EMPRESA TESTE LTDA"));
    EXPECT_EQ(reqs[0].linha, QByteArray("POST /ws/status HTTP/1.1"));
    // The double quotes are part of the header's value, so they are compared as well.
    EXPECT_EQ(reqs[0].Cabecalho("SOAPAction"),
              QByteArray("\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF\""));
    // The body is compared byte for byte, which fixes the order of attributes and elements and the
    // absence of any white space between tags. The state appears twice, as cUF 35 in the header
    // and again inside consStatServ.
    const QByteArray esperado =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Header><nfeCabecMsg "
        "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\"><cUF>35</cUF><versaoDados>4.00"
        "</versaoDados></nfeCabecMsg></soap12:Header><soap12:Body><nfeDadosMsg "
        "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\"><consStatServ "
        "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
        "<xServ>STATUS</xServ></consStatServ></nfeDadosMsg></soap12:Body></soap12:Envelope>";
    EXPECT_EQ(reqs[0].corpo, esperado);

    // Request and answer files.
    const QString docs = c.Pasta(QStringLiteral("docs/20260101120000-"));
    // The file names start with 20260101120000, the digits of 2026-01-01 12:00:00. Request and
    // answer are each kept in two forms: the inner document alone and, under the -soap name, the
    // whole envelope.
    EXPECT_TRUE(Ler(docs + QStringLiteral("ped-sta.xml"))
                    .endsWith(QStringLiteral("<xServ>STATUS</xServ></consStatServ>")));
    // The saved envelope must equal the bytes the authority received, so the file can be used as
    // evidence of what went over the wire.
    EXPECT_EQ(Ler(docs + QStringLiteral("ped-sta-soap.xml")).toUtf8(), esperado);
    EXPECT_TRUE(
        Ler(docs + QStringLiteral("sta.xml"))
            .startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsStatServ")));
    EXPECT_TRUE(Ler(docs + QStringLiteral("sta-soap.xml")).contains(QStringLiteral("<nfeResultMsg")));
    EXPECT_EQ(log.first(), QStringLiteral("Inicio TStatusServicoTeste"));
    EXPECT_TRUE(log.contains(QStringLiteral("Status: 107 - Serviço em Operação")));

    // Nothing saved when not asked.
    c.Configuracoes().Geral().Salvar = false;
    c.Configuracoes().WebServices().Salvar = false;
    // Files from the first call are still in the folder. A new prefix gives this call's files a
    // name of their own, so an empty match for x-* shows that nothing was written this time.
    status.Prefixo = QStringLiteral("x");
    ASSERT_TRUE(status.Executar());
    EXPECT_TRUE(QDir(c.Pasta(QStringLiteral("docs"))).entryList({QStringLiteral("x-*")}).isEmpty());

    // Redirected state: AC goes through SVRS.
    c.Configuracoes().WebServices().SetUF(QStringLiteral("AC"));
    // The same kind object is executed again after the state changed, so address and state code
    // must be worked out anew on each call. The path becomes /ws/svrs/status, while cUF is 12, the
    // code of the state itself and not of the one that hosts the service.
    ASSERT_TRUE(status.Executar());
    EXPECT_EQ(autoridade.srv.Requisicoes().last().linha, QByteArray("POST /ws/svrs/status HTTP/1.1"));
    EXPECT_TRUE(autoridade.srv.Requisicoes().last().corpo.contains("<cUF>12</cUF>"));
}

TEST(WebService, BatchReceiptThenProcessedProtocol) {
    TAutoridadeTeste autoridade;
    TComponenteTeste c;
    ConfigurarParaAutoridade(c, autoridade);

    TEnvioLoteTeste envio(&c);
    ASSERT_TRUE(envio.Executar());
    EXPECT_EQ(envio.Ret.cStat, 103);
    EXPECT_EQ(envio.Ret.infRec.nRec, QStringLiteral("351000000012345"));
    EXPECT_EQ(envio.Ret.infRec.dhRecbto,
              QDateTime(QDate(2026, 1, 1), QTime(12, 0, 1), Qt::OffsetFromUTC, -3 * 3600));
    // No header element: the body alone.
    EXPECT_FALSE(autoridade.srv.Requisicoes().last().corpo.contains("Header"));

    TRetRecepcaoTeste consulta(&c);
    // The receipt number from the first answer is the key to the second call. Without it the query
    // would have no batch to ask about.
    consulta.Recibo = envio.Ret.infRec.nRec;
    ASSERT_TRUE(consulta.Executar());
    EXPECT_TRUE(autoridade.srv.Requisicoes().last().corpo.contains("<nRec>351000000012345</nRec>"));
    // Items(0) is read next, so the count is asserted first.
    ASSERT_EQ(consulta.Ret->ProtDFe.Count(), 1);
    const TProtDFeCollectionItem& p = consulta.Ret->ProtDFe.Items(0);
    EXPECT_EQ(p.cStat, 100);
    EXPECT_EQ(p.nProt, QStringLiteral("135260000000001"));
    EXPECT_EQ(p.chDFe, QString::fromLatin1(kChave1));
    EXPECT_TRUE(p.XMLprotDFe.startsWith(QStringLiteral("<protNFe versao=\"4.00\"><infProt")));

    // Rejections reach the caller as the authority's codes.
    for (int codigo : {204, 539}) {
        // The authority's field changes while the consulta object stays. The count is still 1
        // after every round, so each answer replaces the protocols of the previous one and doesn't
        // add to them.
        autoridade.cStatProtocolo = codigo;
        // Executar() stays true although the document was refused: the query itself worked, and
        // the refusal is in the protocol's cStat. A caller has to look at each protocol, where a
        // refused one also has an empty nProt.
        ASSERT_TRUE(consulta.Executar());
        ASSERT_EQ(consulta.Ret->ProtDFe.Count(), 1);
        EXPECT_EQ(consulta.Ret->ProtDFe.Items(0).cStat, codigo);
        EXPECT_TRUE(consulta.Ret->ProtDFe.Items(0).nProt.isEmpty());
    }
    // Here the service's own status is the refusal, not that of a protocol inside it. Executar()
    // then returns false without throwing, and Ret and Msg() still hold the code and its reason.
    autoridade.cStatStatus = 656;
    TStatusServicoTeste status(&c);
    EXPECT_FALSE(status.Executar());
    EXPECT_EQ(status.Ret.cStat, 656);
    EXPECT_EQ(status.Msg(), QStringLiteral("Rejeição"));
}

TEST(WebService, DistributionDocumentsUnpacked) {
    TAutoridadeTeste autoridade;
    TComponenteTeste c;
    ConfigurarParaAutoridade(c, autoridade);
    TDistribuicaoTeste dist(&c);
    // The number is given short and goes out padded with zeros to 15 digits: "6" becomes
    // 000000000000006.
    dist.UltNSU = QStringLiteral("6");
    ASSERT_TRUE(dist.Executar());
    // This service wraps nfeDadosMsg in one more element, and the namespace is declared on that
    // outer element only. The body is streamed into the failure message because a failed
    // contains() wouldn't show it.
    const QByteArray pedido = autoridade.srv.Requisicoes().last().corpo;
    EXPECT_TRUE(
        pedido.contains("<soap12:Body><nfeDistDFeInteresse "
                        "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe\"><nfeDadosMsg>"
                        "<distDFeInt"))
        << pedido.constData();
    EXPECT_TRUE(pedido.contains("<ultNSU>000000000000006</ultNSU>"));
    EXPECT_EQ(dist.Ret->cStat, 138);
    ASSERT_EQ(dist.Ret->docZip.Count(), 1);
    // The fields come from the document packed inside docZip, so finding the key and the CNPJ here
    // means the item was unpacked and parsed, not just counted.
    EXPECT_EQ(dist.Ret->docZip.Items(0).resDFe.chDFe, QString::fromLatin1(kChave1));
    EXPECT_EQ(dist.Ret->docZip.Items(0).resDFe.CNPJCPF, QStringLiteral("99888777000166"));
}

TEST(WebService, TransportFailuresTimeOutAndBoundedRetry) {
    TAutoridadeTeste autoridade;
    TComponenteTeste c;
    ConfigurarParaAutoridade(c, autoridade);
    TStatusServicoTeste status(&c);
    status.PausaTentativas = 200;

    // A real HTTP error status is reported as such, and the kind's text leads the message.
    autoridade.httpStatus = 503;
    QList<int> codigos;
    // Both bool parameters are left untouched, which means no retry and not handled. The hook
    // therefore runs once and the error goes on to the caller as an exception.
    c.OnTransmitError = [&](int http, int, const QString&, const QString&, const QString&, bool&, bool&) {
        codigos << http;
    };
    try {
        status.Executar();
        FAIL() << "sem erro";
    } catch (const EVizeDFeException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro Interno: 0\r\nErro HTTP: 503\r\n")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(codigos, QList<int>{503});

    // The application asks to retry every time: three tries with a pause, then the error.
    codigos.clear();
    c.OnTransmitError = [&](int http, int, const QString&, const QString&, const QString&, bool& retentar,
                            bool&) {
        codigos << http;
        retentar = true;
    };
    // The failed call above already left a request in the record, so the tries are counted as a
    // difference from this point.
    const qsizetype antes = autoridade.srv.Requisicoes().size();
    qelt::os::TRelogioManual relogio;
    // The kind takes its time from this manual clock, so the pauses can be measured exactly: three
    // tries have two gaps, 2 * 200 = 400 ms. With the system clock the equality below would depend
    // on the machine's load.
    status.Relogio = &relogio;
    const QDateTime inicio = relogio.Agora();
    EXPECT_THROW(status.Executar(), EVizeDFeException);
    EXPECT_EQ(autoridade.srv.Requisicoes().size() - antes, TDFeWebService::kMaxTentativas);
    EXPECT_EQ(codigos.size(), 3);
    EXPECT_EQ(inicio.msecsTo(relogio.Agora()), 2 * 200); // a pause between tries, none after the last

    // Handled: no exception, the call is false and the answer stays empty.
    c.OnTransmitError = [&](int, int, const QString&, const QString&, const QString&, bool&, bool& tratado) {
        tratado = true;
    };
    EXPECT_THROW(status.Executar(), EVizeDFeException); // no answer to interpret
    // Marking the transmission error as handled wasn't enough to stop the exception. Once the log
    // hook also reports the failure as handled, Executar() returns false, and the caller finds
    // RetornoWS() empty.
    c.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    EXPECT_FALSE(status.Executar());
    EXPECT_TRUE(status.RetornoWS().isEmpty());
    // The hook is detached because it would go on marking failures as handled, and the time-out
    // test below needs its exception to reach the catch.
    c.OnGerarLog = nullptr;

    // The authority takes longer than the time-out: always the time-out exception.
    autoridade.httpStatus = 200;
    // The answer is held for 6000 ms against a time-out of 3000 ms, so the deadline passes first.
    // The hook asks for a retry on purpose: the outcome must be the time-out exception even then.
    autoridade.atrasoMs = 6000;
    c.Configuracoes().WebServices().SetTimeOut(3000);
    c.OnTransmitError = [&](int, int, const QString&, const QString&, const QString&, bool& retentar, bool&) {
        retentar = true;
    };
    try {
        status.Executar();
        FAIL() << "sem erro";
    } catch (const EVizeDFeExceptionTimeOut& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Connection Time Out"));
    }
}

TEST(WebService, SendThreadReportsTheExchangeCodes) {
    TAutoridadeTeste autoridade;
    TComponenteTeste c;
    ConfigurarParaAutoridade(c, autoridade);
    c.Configuracoes().WebServices().SetTimeOutPorThread(true);
    TStatusServicoTeste status(&c);
    ASSERT_TRUE(status.Executar());
    // The result code is read from the component after the call, so the code obtained in the
    // thread mode has to be carried back to the component's SSL object. The 502 below checks the
    // same for the value handed to the hook.
    EXPECT_EQ(c.SSL().HTTPResultCode(), 200);

    QList<int> codigos;
    c.OnTransmitError = [&](int http, int, const QString&, const QString&, const QString&, bool&, bool&) {
        codigos << http;
    };
    autoridade.httpStatus = 502;
    EXPECT_THROW(status.Executar(), EVizeDFeException);
    EXPECT_EQ(codigos, QList<int>{502});

    // Left at the deadline: the time-out, not a generic failure.
    autoridade.httpStatus = 200;
    // The answer would come 2500 ms after the request, 1500 ms past the 1000 ms deadline.
    autoridade.atrasoMs = 2500;
    c.Configuracoes().WebServices().SetTimeOut(1000);
    EXPECT_THROW(status.Executar(), EVizeDFeExceptionTimeOut);
}

TEST(WebService, CertificateExpiryCheckedBeforeSending) {
    TAutoridadeTeste autoridade;
    TComponenteTeste c;
    ConfigurarParaAutoridade(c, autoridade, Pki().vencido);
    TStatusServicoTeste status(&c);
    try {
        status.Executar();
        FAIL() << "sem erro";
    } catch (const EVizeDFeException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Data de Validade do Certificado já expirou: ")))
            << e.Message().toStdString();
    }
    // An empty record shows that the expiry check ran before anything was sent, not merely that
    // the call failed.
    EXPECT_TRUE(autoridade.srv.Requisicoes().isEmpty());
    // Not checked when switched off: the call goes on to the transport.
    c.Configuracoes().Certificados().VerificarValidade = false;
    // There is no FAIL() after the call here: it may succeed or throw. The only thing ruled out is
    // the message of the expiry check.
    try {
        status.Executar();
    } catch (const EVizeDFeException& e) {
        // the authority may refuse the expired certificate at the handshake
        EXPECT_FALSE(e.Message().startsWith(QStringLiteral("Data de Validade"))) << e.Message().toStdString();
    }
}

// A kind that fails while reading still logs and saves the answer, and always finishes.
class TLeituraFalhaTeste : public TStatusServicoTeste {
public:
    using TStatusServicoTeste::TStatusServicoTeste;
    // Names of the overridden steps in the order they ran, so one comparison checks order,
    // presence and absence of repeats.
    QStringList passos;

protected:
    bool TratarResposta() override {
        passos << QStringLiteral("TratarResposta");
        // This is a plain standard exception, not one of the library's own, so the test also
        // covers how Executar() converts foreign exceptions.
        throw std::runtime_error("resposta estranha");
    }
    QString GerarMsgLog() override {
        passos << QStringLiteral("GerarMsgLog");
        return QStringLiteral("log");
    }
    void SalvarResposta() override {
        passos << QStringLiteral("SalvarResposta");
        // The base method is still called, so the real saving code runs after the failed reading.
        TStatusServicoTeste::SalvarResposta();
    }
    void FinalizarServico() override { passos << QStringLiteral("FinalizarServico"); }
};

TEST(WebService, FailingInterpretationAndTransmitHook) {
    TAutoridadeTeste autoridade;
    TComponenteTeste c;
    ConfigurarParaAutoridade(c, autoridade);
    TLeituraFalhaTeste k(&c);
    try {
        k.Executar();
        FAIL() << "sem erro";
    } catch (const EVizeDFeException& e) {
        // The wrapped message has three parts: the service's title, the fixed notice that it is
        // inactive, and the text of the original exception, which must not get lost.
        EXPECT_EQ(e.Message(),
                  QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente "
                                 "novamente.\r\nresposta estranha"));
    }
    EXPECT_EQ(k.passos, QStringList({"TratarResposta", "GerarMsgLog", "SalvarResposta", "FinalizarServico"}));

    // The application's own transmission replaces HTTP; "*" as action is sent empty.
    QString enviado, acao;
    c.OnTransmit = [&](const QString& dados, const QString&, const QString& soapAction, const QString&,
                       QString& resposta, int&, int&) {
        // The two int results are left as they came, and the call still succeeds on the strength
        // of the answer text alone.
        enviado = dados;
        acao = soapAction;
        resposta = QString::fromUtf8(EnvelopeResposta(
            "NFeStatusServico4", "<retConsStatServ versao=\"4.00\"><cStat>107</cStat></retConsStatServ>"));
    };
    class TAcaoEstrela : public TStatusServicoTeste {
    public:
        using TStatusServicoTeste::TStatusServicoTeste;

    protected:
        void DefinirServicoEAction() override {
            // The base runs first and sets everything the call needs. Only the action is replaced
            // afterwards; in the reverse order the base would overwrite the "*".
            TStatusServicoTeste::DefinirServicoEAction();
            FPSoapAction = QStringLiteral("*");
        }
    } estrela(&c);
    EXPECT_TRUE(estrela.Executar());
    EXPECT_TRUE(acao.isEmpty());
    EXPECT_TRUE(
        enviado.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope")));
    const auto antes = autoridade.srv.Requisicoes().size();
    EXPECT_EQ(antes, 1); // only the failing kind reached the authority

    // Only the internal code is set and the answer stays empty, so a transmission made by the
    // application can report failure and it surfaces as the usual exception.
    c.OnTransmit = [&](const QString&, const QString&, const QString&, const QString&, QString&, int&,
                       int& interno) { interno = 5; };
    EXPECT_THROW(estrela.Executar(), EVizeDFeException);
}

} // namespace
