// The bank's collection bill management API against loopback fakes (token and API over
// mutual TLS): bodies compared with golden bodies written from the bank's API reference,
// the detail query's requests and the reading of its answers.
#include "BancoFalso.h"
#include "ConferenciaBoletos.h"
#include "ServicosFalsos.h"
#include "collection/webservices/santander/SantanderAPI.h"

namespace qelt::test::ws {
namespace {

// Points the bank's two configured hosts at one loopback server and fills in what Santander needs
// before a title can be sent. A test gets a title from TituloSantander, changes the fields it is
// about, installs an answer with Responder and calls Enviar. It then reads the API requests from
// Pedidos(), the token requests from Pedidos(true), and what was understood of the answer from the
// title's RetornoWeb(). The setup has to come before Enviar, since requests are built from the
// state at that moment.
struct TSantanderApiFalso : TApiComTokenFalsa {
    TSantanderApiFalso() : TApiComTokenFalsa(cobSantander, "/auth/oauth/v2/token") {
        // arg() replaces every %1 in the text, so one address fills both keys and the requests
        // reach the loopback server whichever Ambiente a test selects.
        AcrescentarHosts(*this, u"[SantanderAPI]\nProducao=%1\nSandbox=%1\n"_s.arg(api.Url(QString())));
        boleto.Configuracoes().WebService().VersaoDF = u"V1"_s;
        boleto.Cedente().CedenteWS().KeyUser = u"ws-teste-01"_s; // the workspace, no secret
    }

    // The day by the fixture's clock, which is also the one handed to the sender. It is converted
    // to local time before the date is taken, because near midnight the UTC day can be another
    // one. Golden bodies need this date and not the machine's.
    QString Hoje() const { return relogio.Agora().toLocalTime().date().toString(u"yyyy-MM-dd"_s); }

    // Starts the title without interest. A test that wants interest sets CodigoMoraJuros on the
    // returned reference, after this call, or the value is overwritten here.
    TVizeTitulo& TituloSantander(const QString& nossoNumero) {
        TVizeTitulo& t = Titulo(nossoNumero);
        t.CodigoMoraJuros = cjIsento;
        return t;
    }
};

// Follows one registration from end to end: the token request, the slip request with its headers
// and body, and the record filled from a 201 answer.
TEST(SantanderAPI, RegistersWithTheGoldenBodyAndReadsTheAnswer) {
    TSantanderApiFalso f;
    f.boleto.Cedente().PIX.TipoChavePIX = tchEmail;
    f.boleto.Cedente().PIX.Chave = u"pix@empresa.com.br"_s;
    TVizeTitulo& t = f.TituloSantander(u"123"_s);
    t.SetCarteira(u"101"_s);
    // Seven digits on purpose: the body must carry eight with the hyphen, so 8001000 is expected
    // as 08001-000, with the lost leading zero restored.
    t.Sacado.CEP = u"8001000"_s;
    t.ValorDesconto = 5;
    t.TipoDesconto = tdValorFixoAteDataInformada;
    t.DataDesconto = QDate(2025, 4, 5);
    t.PercentualMulta = 2;
    // Two days after the due date of 2025-04-10. The body sends the fine as a count of days, so
    // the golden text has fineQuantityDays "2" and no fine date.
    t.DataMulta = QDate(2025, 4, 12);
    t.CodigoMoraJuros = cjTaxaMensal;
    t.ValorMoraJuros = 1;
    // A write-off date equal to the due date leaves no member of its own in the golden body.
    t.DataBaixa = t.Vencimento();
    t.Mensagem << u"Linha 1"_s;
    // The bank object computes both codes from this very title, so the canned answer can return
    // codes that agree with its due date and value. ConferirComBoletoUtils relies on that
    // agreement at the end of the test.
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // The answer is built when the request arrives. The lambda holds codigo and linha by
    // reference, so they must exist before Enviar and outlive it.
    f.Responder([&](const TRequisicaoRecebida&, int& s, QByteArray& corpo, int&) {
        s = 201;
        corpo =
            (u"{\"environment\":\"TESTE\",\"nsuCode\":\"000000000123\",\"covenantCode\":\"3128557\","
             u"\"bankNumber\":\"000000000123\",\"clientNumber\":\"nf-12/3\",\"dueDate\":\"2025-04-10\","
             u"\"issueDate\":\"2025-03-10\",\"nominalValue\":\"150.75\",\"entryDate\":\"2025-03-10\","
             u"\"payer\":{\"name\":\"JOSE DA "
             u"SILVA\",\"documentType\":\"CPF\",\"documentNumber\":\"12345678909\","
             u"\"address\":\"RUA DAS FLORES "
             u"10\",\"neighborhood\":\"CENTRO\",\"city\":\"CURITIBA\",\"state\":\"PR\","
             u"\"zipCode\":\"08001-000\"},\"barcode\":\"%1\",\"digitableLine\":\"%2\","
             u"\"qrCodePix\":\"00020101021226\",\"qrCodeUrl\":\"https://pix.santander.com.br/qr/v2/x\"}"_s)
                .arg(codigo, linha)
                .toUtf8();
    });
    ASSERT_TRUE(f.Enviar());

    const QJsonArray tokens = DecodificarPython(f.Pedidos(true));
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(tokens[0].toObject()[u"caminho"_s].toString(), u"/auth/oauth/v2/token"_s);
    // Arrays compare in order, so the three form fields must arrive in this sequence. The same
    // credentials are expected again in the Basic header checked next.
    EXPECT_EQ(
        tokens[0].toObject()[u"form"_s].toArray(),
        (QJsonArray{QJsonArray{u"grant_type"_s, u"client_credentials"_s},
                    QJsonArray{u"client_id"_s, kClientId}, QJsonArray{u"client_secret"_s, kClientSecret}}));
    EXPECT_EQ(tokens[0].toObject()[u"basic"_s].toString(), kClientId + u':' + kClientSecret);

    const QList<TRequisicaoRecebida> reqs = f.Pedidos();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].linha,
              "POST /collection_bill_management/v2/workspaces/ws-teste-01/bank_slips HTTP/1.1");
    EXPECT_EQ(reqs[0].Cabecalho("Authorization"), "Bearer " + kToken.toLatin1());
    // The client id has two uses: a credential in the token request and the application key on the
    // API request.
    EXPECT_EQ(reqs[0].Cabecalho("X-Application-Key"), kClientId.toLatin1());
    EXPECT_EQ(reqs[0].Cabecalho("Accept-Encoding"), "gzip, deflate, compress");
    EXPECT_EQ(reqs[0].Cabecalho("Content-Type"), "application/json");
    EXPECT_NE(reqs[0].Cabecalho("Accept"), "application/json"); // none of its own
    // Compared as text, not as parsed JSON: the order of the members, the amounts written as
    // strings with two decimals and the absence of spaces all count. The number 123 is filled to
    // twelve digits in both nsuCode and bankNumber, the accent in the name stays, and %1 puts the
    // clock's date in nsuDate and issueDate.
    EXPECT_EQ(
        QString::fromUtf8(reqs[0].corpo),
        u"{\"nsuCode\":\"000000000123\",\"environment\":\"TESTE\",\"nsuDate\":\"%1\",\"covenantCode\":"
        u"\"3128557\","
        u"\"bankNumber\":\"000000000123\",\"clientNumber\":\"nf-12/3\",\"dueDate\":\"2025-04-10\","
        u"\"issueDate\":\"%1\",\"nominalValue\":\"150.75\",\"payer\":{\"name\":\"JOSÉ DA SILVA\","
        u"\"documentType\":\"CPF\",\"documentNumber\":\"12345678909\",\"address\":\"RUA DAS FLORES 10\","
        u"\"neighborhood\":\"CENTRO\",\"city\":\"CURITIBA\",\"state\":\"PR\",\"zipCode\":\"08001-000\"},"
        u"\"documentKind\":\"DUPLICATA_MERCANTIL\",\"discount\":{\"type\":\"VALOR_DATA_FIXA\","
        u"\"discountOne\":{\"value\":\"5.00\",\"limitDate\":\"2025-04-05\"}},\"finePercentage\":\"2.00\","
        u"\"fineQuantityDays\":\"2\",\"interestPercentage\":\"1.00\",\"protestType\":\"SEM_PROTESTO\","
        u"\"paymentType\":\"REGISTRO\",\"key\":{\"type\":\"EMAIL\",\"dictKey\":\"pix@empresa.com.br\"},"
        u"\"messages\":[\"Linha 1\"]}"_s.arg(f.Hoje()));

    const TVizeBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_EQ(r.HTTPResultCode, 201);
    EXPECT_EQ(r.ListaRejeicao().Count(), 0);
    const TVizeBoletoTituloRet& T = r.DadosRet.TituloRet;
    EXPECT_EQ(T.NossoNumero, u"000000000123"_s);
    EXPECT_EQ(T.CodBarras, codigo);
    EXPECT_DOUBLE_EQ(T.ValorDocumento, 150.75);
    EXPECT_EQ(T.DataProcessamento, QDate(2025, 3, 10));
    EXPECT_EQ(T.Sacado.CEP, u"08001-000"_s);
    EXPECT_EQ(T.EMV, u"00020101021226"_s);
    // The bank answered with a bare object, but the stored text begins with a bracket: answers are
    // kept as a JSON array.
    EXPECT_TRUE(r.JSON.startsWith(u"[{\"environment\""_s));
    // Checks the returned barcode and digitable line against the title's due date and value, so
    // codes that were merely copied from a wrong field would be noticed.
    ConferirComBoletoUtils({{T.CodBarras, T.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    f.ConferirLog();
}

// Change by occurrence and write-off: PATCH with the golden bodies.
TEST(SantanderAPI, ChangesByOccurrenceAndWritesOff) {
    // A row holds the operation and occurrence that choose the change, and the end of the body
    // they must produce. The start is the same in all rows and is added at the comparison.
    struct TCaso {
        TOperacao operacao;
        TVizeTipoOcorrencia ocorrencia;
        QString corpo; // after covenantCode and bankNumber
    };
    // All rows run on the same title data, so the differences come from the operation and
    // occurrence alone. Refusing the discount keeps both limit dates but sends ISENTO and 0.00,
    // although the title has a discount of 3. The tpBaixa row writes off even though its
    // occurrence is a registration.
    const QList<TCaso> casos = {
        {tpAltera, toRemessaSustarProtesto, u",\"operation\":\"BAIXAR\""_s},
        {tpAltera, toRemessaConcederAbatimento, u",\"deductionValue\":\"12.50\""_s},
        {tpAltera, toRemessaNaoConcederDesconto,
         u",\"discount\":{\"type\":\"ISENTO\",\"discountOne\":{\"value\":\"0.00\",\"limitDate\":\"2025-04-"
         u"05\"},"
         u"\"discountTwo\":{\"value\":\"0.00\",\"limitDate\":\"2025-04-07\"}}"_s},
        {tpAltera, toRemessaAlterarDesconto,
         u",\"discount\":{\"type\":\"VALOR_DIA_UTIL\",\"discountOne\":{\"value\":\"3.00\",\"limitDate\":"
         u"\"2025-04-05\"},"
         u"\"discountTwo\":{\"value\":\"0.00\",\"limitDate\":\"2025-04-07\"}}"_s},
        {tpAltera, toRemessaAlterarMulta, u",\"finePercentage\":\"2.50\",\"FineDate\":\"2025-04-11\""_s},
        {tpAltera, toRemessaAlterarVencimento, u",\"dueDate\":\"2025-04-10\""_s},
        {tpAltera, toRemessaAlterarNumeroDiasProtesto, u",\"protestQuantityDays\":\"0\""_s},
        {tpBaixa, toRemessaRegistrar, u",\"operation\":\"BAIXAR\""_s},
    };
    for (const TCaso& c : casos) {
        // The rows share their assertions, so the trace is what tells which one failed.
        SCOPED_TRACE(c.corpo.toStdString());
        TSantanderApiFalso f;
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        TVizeTitulo& t = f.TituloSantander(u"123"_s);
        t.OcorrenciaOriginal.Tipo = c.ocorrencia;
        // The title gets an abatement, a discount and a fine together in every row. A change that
        // put more than its own member into the body would therefore fail the text comparison.
        t.ValorAbatimento = 12.5;
        t.ValorDesconto = 3;
        t.TipoDesconto = tdValorAntecipacaoDiaUtil;
        t.DataDesconto = QDate(2025, 4, 5);
        // A second date without a second value: the golden discounts send it as discountTwo with
        // 0.00.
        t.DataDesconto2 = QDate(2025, 4, 7);
        t.PercentualMulta = 2.5;
        t.DataMulta = QDate(2025, 4, 11);
        f.Responder(200, R"({"covenantCode":"3128557","bankNumber":"000000000123"})");
        ASSERT_TRUE(f.Enviar());
        const QList<TRequisicaoRecebida> reqs = f.Pedidos();
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(reqs[0].linha,
                  "PATCH /collection_bill_management/v2/workspaces/ws-teste-01/bank_slips HTTP/1.1");
        EXPECT_EQ(QString::fromUtf8(reqs[0].corpo),
                  u"{\"covenantCode\":\"3128557\",\"bankNumber\":\"000000000123\""_s + c.corpo + u'}');
        EXPECT_EQ(t.RetornoWeb().HTTPResultCode, 200);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 0);
    }
}

// A hybrid boleto's detail query: the bankslip query, the plain one and, the boleto being
// paid, the settlement query; the parser finds each part in its element.
TEST(SantanderAPI, DetailQueryOfAPaidHybridBoletoTakesThreeRequests) {
    TSantanderApiFalso f;
    f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
    // With the Pix indicator set the sequence opens with the bankslip query. The next test leaves
    // the indicator as it comes and sees the plain query alone.
    f.boleto.Cedente().CedenteWS().IndicadorPix = true;
    TVizeTitulo& t = f.TituloSantander(u"123"_s);
    // Answers by what the request asks for and not by its position, so a changed order still gets
    // fitting answers and is caught by the three request lines below.
    f.Responder([](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
        s = 200;
        if (r.linha.contains("tipoConsulta=bankslip"))
            corpo =
                R"({"bankNumber":"000000000123","clientNumber":"nf-12/3","dueDate":"2025-04-10",)"
                R"("issueDate":"2025-03-10","nominalValue":"150.75","status":"LIQUIDADO",)"
                R"("bankSlipData":{"processingDate":"2025-04-10","entryDate":"2025-03-10","protestQuantityDays":0,)"
                R"("digitableLine":"03399123","barCode":"0339912","amountReceived":"150.75"},)"
                R"("payerData":{"payerDocumentNumber":"12345678909","payerName":"JOSE DA SILVA",)"
                R"("payerCounty":"CURITIBA","payerZipCode":"80010-000"},"qrCodeData":{"qrCode":"000201PIX"}})";
        else if (r.linha.contains("tipoConsulta=settlement"))
            corpo =
                R"({"settlementData":[{"settlementCreditDate":"2025-04-11","settlementDate":"2025-04-10",)"
                R"("settlementCreditedValue":"149.25","settlementDescription":"LIQUIDACAO NORMAL",)"
                R"("status":"PAGO","settlementDutyValue":"1.50"}]})";
        else
            corpo = R"({"bankNumber":"000000000123","statusComplement":"PAGO EM DIA","discountValue":"0.00",)"
                    R"("paidValue":"150.75","interestValue":"0.00","deductionValue":"0.00"})";
    });
    ASSERT_TRUE(f.Enviar());
    const QList<TRequisicaoRecebida> reqs = f.Pedidos();
    ASSERT_EQ(reqs.size(), 3);
    const QByteArray base = "GET /collection_bill_management/v2/bills";
    // Two ways of naming the boleto: the typed queries put covenant and bank number in the path
    // joined by a dot, the plain query passes them as parameters.
    EXPECT_EQ(reqs[0].linha, base + "/3128557.000000000123?tipoConsulta=bankslip HTTP/1.1");
    EXPECT_EQ(reqs[1].linha, base + "?beneficiaryCode=3128557&bankNumber=000000000123 HTTP/1.1");
    EXPECT_EQ(reqs[2].linha, base + "/3128557.000000000123?tipoConsulta=settlement HTTP/1.1");
    for (const TRequisicaoRecebida& r : reqs)
        EXPECT_TRUE(r.corpo.isEmpty());
    // One token request serves the three API requests.
    EXPECT_EQ(f.Pedidos(true).size(), 1);
    // The settings the sequence changed are given back.
    EXPECT_TRUE(f.boleto.Cedente().CedenteWS().IndicadorPix);
    EXPECT_EQ(f.boleto.Configuracoes().WebService().Filtro()->indicadorSituacao, isbNenhum);

    // The three answers are gathered in one record: state, dates and payer from the first, the
    // status complement from the second, the credit data from the third.
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(T.EstadoTituloCobranca, u"LIQUIDADO"_s);
    EXPECT_EQ(T.DataRegistro, QDate(2025, 3, 10));
    EXPECT_EQ(T.LinhaDig, u"03399123"_s);
    EXPECT_EQ(T.Sacado.Cidade, u"CURITIBA"_s);
    EXPECT_EQ(T.EMV, u"000201PIX"_s);
    EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"PAGO EM DIA"_s);
    // The plain query reported 150.75 paid and the settlement 149.25 credited, which is 150.75
    // less the 1.50 duty. The settlement is read last and its value stays.
    EXPECT_DOUBLE_EQ(T.ValorPago, 149.25);
    EXPECT_EQ(T.DataCredito, QDate(2025, 4, 11));
    EXPECT_EQ(T.DataBaixa, QDate(2025, 4, 10));
    EXPECT_DOUBLE_EQ(T.ValorTarifa, 1.5);
    EXPECT_TRUE(t.RetornoWeb().JSON.startsWith(u"[{\"bankNumber\""_s));
}

TEST(SantanderAPI, SandboxEnvironmentAndAnOpenBoleto) {
    TSantanderApiFalso f;
    f.boleto.Configuracoes().WebService().Ambiente = tawsSandBox;
    f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
    // The sandbox query is expected to write this number as 12345000: the three leading zeros go
    // and three zeros stand at the end.
    TVizeTitulo& t = f.TituloSantander(u"00012345"_s);
    // An open boleto: one request, whatever the registration answers mention.
    f.Responder(200, R"({"bankNumber":"12345000","status":"ATIVO","paidValue":"0"})");
    ASSERT_TRUE(f.Enviar());
    // ATIVO with nothing paid does not lead to the settlement query, unlike LIQUIDADO in the test
    // before.
    ASSERT_EQ(f.Pedidos().size(), 1);
    EXPECT_EQ(
        f.Pedidos()[0].linha,
        "GET /collection_bill_management/v2/bills?beneficiaryCode=3128557&bankNumber=12345000 HTTP/1.1");
    EXPECT_EQ(t.RetornoWeb().DadosRet.TituloRet.EstadoTituloCobranca, u"ATIVO"_s);

    TSantanderApiFalso g;
    g.boleto.Configuracoes().WebService().Ambiente = tawsSandBox;
    g.TituloSantander(u"1"_s);
    // BAIXADO in the answer to a registration must not start a further query: one request is
    // expected below.
    g.Responder(201, R"({"bankNumber":"1","status":"BAIXADO"})");
    ASSERT_TRUE(g.Enviar());
    ASSERT_EQ(g.Pedidos().size(), 1);
    EXPECT_TRUE(g.Pedidos()[0].corpo.contains("\"environment\":\"PRODUCAO\""));
}

TEST(SantanderAPI, BankRefusalsBecomeRejections) {
    TSantanderApiFalso f;
    TVizeTitulo& t1 = f.TituloSantander(u"123"_s);
    TVizeTitulo& t2 = f.TituloSantander(u"124"_s);
    // Numbers the requests so that the first title gets the 400 and the second the 401. The
    // responder keeps a reference to it.
    int pedido = 0;
    f.Responder([&pedido](const TRequisicaoRecebida&, int& s, QByteArray& corpo, int&) {
        if (pedido++ == 0) {
            s = 400;
            corpo = R"({"_errorCode":400,"_message":"Bad Request","_details":"Erro de validacao",)"
                    R"("_timestamp":"2025-03-10T10:00:00","_traceId":"abc","_errors":[)"
                    R"({"_code":"358","_field":"payer.zipCode","_message":"CEP invalido"},)"
                    R"({"_code":"112","_field":"dueDate","_message":"Data de vencimento invalida"}]})";
        } else {
            s = 401;
            corpo.clear();
        }
    });
    // The sender is built here, and not through f.Enviar(), because the raw answer and the bank's
    // parser are examined after sending.
    collection::webservices::TBoletoWS ws(f.boleto, f.relogio);
    // One refused title makes the whole call false, yet it does not stop the batch: the second
    // title is still sent and its 401 recorded.
    EXPECT_FALSE(ws.Enviar());
    const TVizeBoletoRetornoWS& r1 = t1.RetornoWeb();
    EXPECT_EQ(r1.CodRetorno, u"400"_s);
    EXPECT_EQ(r1.MsgRetorno, u"Bad Request"_s);
    // Each entry of _errors becomes one rejection, with _code, _field and _message going to
    // Codigo, Campo and Mensagem.
    ASSERT_EQ(r1.ListaRejeicao().Count(), 2);
    EXPECT_EQ(r1.ListaRejeicao()[0]->Codigo, u"358"_s);
    EXPECT_EQ(r1.ListaRejeicao()[0]->Campo, u"payer.zipCode"_s);
    EXPECT_EQ(r1.ListaRejeicao()[1]->Mensagem, u"Data de vencimento invalida"_s);
    // An empty 401 arrives as an empty array: no rejection, a false reading.
    EXPECT_EQ(t2.RetornoWeb().HTTPResultCode, 401);
    EXPECT_EQ(t2.RetornoWeb().ListaRejeicao().Count(), 0);
    EXPECT_EQ(ws.RetornoWS(), u"[   ]"_s);
    // The parser reads whatever text is in FRetWS, so the last raw answer is put there before it
    // is asked again about the second title, index 1.
    ws.RetornoBanco()->FRetWS = ws.RetornoWS();
    EXPECT_FALSE(ws.RetornoBanco()->RetornoEnvio(1));
}

// Bodies the bank would refuse, and operations it lacks, stop before anything is sent.
TEST(SantanderAPI, RefusalsSendNothing) {
    // preparar spoils a correct title or changes the operation; mensagem is the whole text of the
    // failure that must follow.
    struct TCaso {
        std::function<void(TSantanderApiFalso&, TVizeTitulo&)> preparar;
        QString mensagem;
    };
    // Makes the preparar of the rows that differ in the operation alone. The inner lambda copies
    // o, since it runs long after this call has returned.
    auto operacao = [](TOperacao o) {
        return
            [o](TSantanderApiFalso& f, TVizeTitulo&) { f.boleto.Configuracoes().WebService().Operacao = o; };
    };
    const QList<TCaso> casos = {
        {[](TSantanderApiFalso&, TVizeTitulo& t) {
             t.PercentualMulta = 2;
             t.MultaValorFixo = true;
         },
         u"Permitido multa apenas como percentual!"_s},
        {[](TSantanderApiFalso&, TVizeTitulo& t) { t.CodigoMoraJuros = cjValorDia; },
         u"Permitido apenas taxa mensal de juros"_s},
        {[](TSantanderApiFalso&, TVizeTitulo& t) {
             t.ValorDesconto = 1;
             t.DataDesconto = QDate(2025, 4, 1);
             t.TipoDesconto = tdPercentualAteDataInformada;
         },
         u"Modalidade de desconto não permitida"_s},
        {operacao(tpConsulta),
         u"TBoletoW_Santander_APIOperação CONSULTA_BOLETO nao Implementado para este Banco"_s},
        {operacao(tpPIXCriar),
         u"TBoletoW_Santander_APIOperação PIX_CRIAR nao Implementado para este Banco"_s},
        {operacao(tpTicket),
         u"TBoletoW_Santander_APIOperação GERA_TICKET nao Implementado para este Banco"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        TSantanderApiFalso f;
        TVizeTitulo& t = f.TituloSantander(u"123"_s);
        t.CodigoMoraJuros = cjIsento;
        // Runs after the title has its defaults, so what the row sets is what Enviar sees.
        c.preparar(f, t);
        EXPECT_EQ(MensagemDaFalha([&] { f.Enviar(); }), c.mensagem);
        EXPECT_TRUE(f.Pedidos().isEmpty());
        // The token endpoint must be untouched as well: the refusal comes before any credentials
        // are sent.
        EXPECT_TRUE(f.Pedidos(true).isEmpty());
    }
    // The list query without a title fails at another place: with a title the operation is refused
    // by name, without one the message is about LerListaRetorno.
    TSantanderApiFalso f;
    f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
    EXPECT_EQ(MensagemDaFalha([&] { f.Enviar(); }),
              u"TBoletoW_Santander_APIMetodo LerListaRetorno nao Implementado "_s);
    EXPECT_TRUE(f.Pedidos().isEmpty());
}

} // namespace
} // namespace qelt::test::ws
