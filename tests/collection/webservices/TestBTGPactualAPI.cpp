// The BTG Pactual corporate boleto API against loopback fakes: requests read by Python,
// bodies against golden texts, bar codes by boleto-utils.
#include "BancoFalsoRespostaFixa.h"
#include "ConferenciaBoletos.h"
#include "collection/webservices/btg/BTGPactualAPI.h"

namespace qelt::test::ws::btg {
namespace {

// Points both environments of the API and of the token service at the fakes, so no test can reach
// a real host whichever environment is set. The default status is 202, the one whose answer is
// read into the title's record; tests of other operations or of errors change apiStatus before
// they send.
struct TBTGFalso : TBancoFalsoRespostaFixa {
    TBTGFalso()
        : TBancoFalsoRespostaFixa(cobBTGPactual,
                                  u"[BTGPactual]\nProducao=%2\nHomologacao=%2\nIdentidadeProducao=%1\n"
                                  u"IdentidadeHomologacao=%1\n"_s,
                                  202) {
        // With no secret the Basic credentials are the client id followed by a bare colon, which
        // the registration test checks.
        boleto.Cedente().CedenteWS().ClientSecret.clear();
        // The API answers with an array at the root, unlike the "{}" the base struct starts with.
        apiCorpo = "[]";
    }
};

TEST(BTGPactualAPI, RegistersAndReadsTheAcceptedAnswer) {
    TBTGFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    t.SeuNumero = u"REF-1"_s;
    t.Mensagem << u"Pagar em dia "_s;
    t.ValorMoraJuros = 1.5;
    t.CodigoMoraJuros = cjTaxaMensal;
    t.ValorDesconto = 3;
    t.DataDesconto = QDate(2025, 4, 1);
    // One digit short on purpose: the body must carry it filled with a leading zero, "01310-100".
    t.Sacado.CEP = u"1310-100"_s;
    ASSERT_EQ(t.Parcela(), 0);
    // The fake echoes the code and line the layout itself makes for this title. They therefore
    // agree with its due date and amount, which the check by ConferirComBoletoUtils at the end
    // depends on.
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    f.apiCorpo = "[" +
                 QJsonDocument(QJsonObject{{u"bankSlipId"_s, u"BS-9"_s},
                                           {u"ourNumber"_s, u"0000123"_s},
                                           {u"ourNumberDigit"_s, u"4"_s},
                                           {u"dueDate"_s, u"2025-04-10"_s},
                                           {u"createdAt"_s, u"2025-03-10T12:00:00Z"_s},
                                           {u"amount"_s, 150.75},
                                           {u"status"_s, u"CREATED"_s},
                                           {u"digitableLine"_s, linha},
                                           {u"barCode"_s, codigo},
                                           {u"correlationId"_s, u"c0ffee"_s},
                                           {u"pixInfo"_s, QJsonObject{{u"emv"_s, u"0002"_s}}}})
                     .toJson(QJsonDocument::Compact) +
                 "]";
    ASSERT_TRUE(f.Enviar());
    // The send changes the title: an instalment number of 0 becomes 1, the value that also goes
    // out as "installments".
    EXPECT_EQ(t.Parcela(), 1);

    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = tokens[0].toObject();
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/oauth2/token"_s);
    EXPECT_EQ(tk[u"basic"_s].toString(), kClientId + u':');
    EXPECT_EQ(tk[u"form"_s].toArray(),
              (QJsonArray{QJsonArray{u"grant_type"_s, u"authorization_code"_s},
                          QJsonArray{u"response_type"_s, u"code"_s}, QJsonArray{u"client_id"_s, kClientId},
                          QJsonArray{u"prompt"_s, u"login HTTP/1.1"_s}}));
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"metodo"_s].toString(), u"POST"_s);
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/v1/bank-slips/"_s);
    EXPECT_EQ(r[u"query"_s].toArray(), (QJsonArray{QJsonArray{u"accountId"_s, u"3128557"_s}}));
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Accept-Encoding"_s), u"gzip, deflate, compress"_s);
    // No fine: its value goes as the text "0.00".
    EXPECT_EQ(
        r[u"json"_s],
        JsonPython(
            R"({"amount":150.75,"dueDate":"2025-04-10","referenceNumber":"REF-1",)"
            R"("description":"Pagar em dia","payer":{"name":"JOSÉ DA SILVA","taxId":"12345678909",)"
            R"("address":{"zipCode":"01310-100","city":"CURITIBA","state":"PR","street":"RUA DAS FLORES",)"
            R"("number":"10"}},"installments":1,"interests":{"arrears":{"value":1.5,"type":"PERCENTAGE"},)"
            R"("value":"0.00","type":"PERCENTAGE"},"discounts":[{"value":3.0,"type":"FIXED_VALUE",)"
            R"("dueDate":"2025-04-01"}],"ourNumber":"REF-1","pixInfo":{"generateEmbeddedQrCode":false}})"));
    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    const TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    // The number and its digit arrive apart and are joined: "0000123" and "4" give "00001234".
    EXPECT_EQ(T.NossoNumero, u"00001234"_s);
    EXPECT_EQ(T.SeuNumero, u"BS-9"_s);
    EXPECT_EQ(T.DataDocumento, QDate(2025, 3, 10));
    // The correlation id lands in two places. In the title, NossoNumeroCorrespondente is the field
    // that changes and deletions read their path id from.
    EXPECT_EQ(T.NossoNumeroCorrespondente, u"c0ffee"_s);
    EXPECT_EQ(R.DadosRet.IDBoleto.IDBoleto, u"c0ffee"_s);
    // The pixInfo object is kept whole as compact JSON text, not reduced to its emv member.
    EXPECT_EQ(T.EMV, u"{\"emv\":\"0002\"}"_s);
    ConferirComBoletoUtils({{T.CodBarras, T.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    f.ConferirLog();
}

TEST(BTGPactualAPI, ChangesAndDeletesTheBoletoByItsId) {
    TBTGFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    // The leading slash must not be doubled in the path: "/c0ffee" gives "/v1/bank-slips/c0ffee/".
    t.NossoNumeroCorrespondente = u"/c0ffee"_s;
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    f.apiStatus = 200;
    // The three sends go through one component and one title, so the fake's list holds the
    // requests in this order and the indexes below match the operations.
    for (const TOperacao op : {tpAltera, tpBaixa, tpCancelar}) {
        ws.Operacao = op;
        ASSERT_TRUE(f.Enviar());
    }
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 3);
    // Write-off and cancellation are the same request to this bank.
    const QStringList metodos = {u"PUT"_s, u"DELETE"_s, u"DELETE"_s};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reqs[i].toObject()[u"metodo"_s].toString(), metodos[i]);
        EXPECT_EQ(reqs[i].toObject()[u"caminho"_s].toString(), u"/v1/bank-slips/c0ffee/"_s);
        EXPECT_EQ(reqs[i].toObject()[u"query"_s].toArray(),
                  (QJsonArray{QJsonArray{u"accountId"_s, u"3128557"_s}}));
    }
    // A change without discount dates still sends the (empty) list.
    EXPECT_EQ(reqs[0].toObject()[u"json"_s],
              JsonPython(R"({"amount":150.75,"dueDate":"2025-04-10","interests":{"arrears":{"value":0.0,)"
                         R"("type":"FIXED_VALUE"},"value":"0.00","type":"PERCENTAGE"},"discounts":[]})"));
    EXPECT_EQ(reqs[1].toObject()[u"tamanhoCorpo"_s].toInt(), 0);

    // without the bank's id the path would name the whole collection
    for (const TOperacao op : {tpAltera, tpBaixa, tpCancelar}) {
        // A new fake for each operation, so that the empty request lists checked below can only
        // speak of this send. The id "/" is empty once its slash is dropped, and the refusal comes
        // before even a token is asked for.
        TBTGFalso g;
        g.Titulo(u"123"_s).NossoNumeroCorrespondente = u"/"_s;
        g.boleto.Configuracoes().WebService().Operacao = op;
        EXPECT_EQ(g.ErroAoEnviar(),
                  u"TBoletoW_BTGPactual Obrigatório informar o id do boleto (NossoNumeroCorrespondente)."_s);
        EXPECT_TRUE(g.api.Requisicoes().isEmpty() && g.token.Requisicoes().isEmpty());
    }
}

TEST(BTGPactualAPI, ErrorsAreRejectionsAndUnreadableQueriesAreNotSent) {
    {
        TBTGFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        // The errors sit in an "_errors" list inside the root array. Each becomes one rejection,
        // and CodRetorno takes the "_errorCode" that only the first of them has.
        f.apiStatus = 400;
        f.apiCorpo =
            R"([{"_errors":[{"_errorCode":"VAL","_code":"E1","_field":"amount","_message":"invalido"},)"
            R"({"_code":"E2","_field":"dueDate","_message":"data"}]}])";
        EXPECT_FALSE(f.Enviar());
        const TVizeBoletoRetornoWS& R = t.RetornoWeb();
        ASSERT_EQ(R.ListaRejeicao().Count(), 2);
        EXPECT_EQ(R.CodRetorno, u"VAL"_s);
        EXPECT_EQ(R.ListaRejeicao()[1]->Campo, u"dueDate"_s);
    }
    {
        TBTGFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.apiStatus = 201; // only the accepted answer (202) carries the boleto
        f.apiCorpo = R"([{"ourNumber":"1","barCode":"2"}])";
        // The send still counts as a success; it is just the reading of the boleto that is left
        // out.
        EXPECT_TRUE(f.Enviar());
        EXPECT_TRUE(t.RetornoWeb().DadosRet.TituloRet.CodBarras.isEmpty());
    }
    {
        TBTGFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.apiStatus = 403;
        // With no body to read, the one rejection is made from the HTTP status alone.
        f.apiCorpo.clear();
        EXPECT_FALSE(f.Enviar());
        ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Ocorrencia, u"403 - Não Autorizado"_s);
    }
    // Neither query is sent, with or without a title. For the detail query without a title the
    // message is left unchecked, and only the absence of requests is required.
    for (const bool comTitulo : {false, true}) {
        for (const TOperacao op : {tpConsulta, tpConsultaDetalhe}) {
            TBTGFalso f;
            if (comTitulo) f.Titulo(u"123"_s);
            f.boleto.Configuracoes().WebService().Operacao = op;
            const QString erro = f.ErroAoEnviar();
            if (comTitulo || op == tpConsulta)
                EXPECT_TRUE(erro.startsWith(u"TBoletoW_BTGPactualOperação "_s)) << erro.toStdString();
            EXPECT_TRUE(f.api.Requisicoes().isEmpty() && f.token.Requisicoes().isEmpty());
        }
    }
}

} // namespace
} // namespace qelt::test::ws::btg
