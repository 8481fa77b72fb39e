// The Kobana boleto integrator against a loopback fake: the account found or created, the
// existence query, registration, the id lookup before changes, write-offs and queries.
#include "BancoFalsoRespostaFixa.h"
#include "collection/webservices/kobana/KobanaClasses.h"

namespace qelt::test::ws::kobana {
namespace {

using collection::webservices::TBankBilletRetJSONList;

// One server plays the whole service: %1 in both environment entries leads to the token fake, so
// Pedidos() sees the account step, the queries and the changes in a single ordered list. Tests
// steer the answers through the public fields below.
struct TKobanaFalso : TBancoFalso {
    TKobanaFalso() : TBancoFalso(cobBradesco) {
        AcrescentarServicos(u"[Kobana]\nProducao=%1\nHomologacao=%1\n"_s);
        boleto.Cedente().IntegradoraBoleto = tibKobana;
        // The lambda holds this and reads the fields on each request, so a test may change
        // apiStatus or apiCorpo between two calls to Enviar(). A copied fixture would still answer
        // from the original object.
        token.DefinirResponder([this](const TRequisicaoRecebida& r, int& status, QByteArray& corpo, int&) {
            // The second word of the request line is the target with its query string: "GET
            // /v1/x?a=1 HTTP/1.1" gives "/v1/x?a=1". value() yields an empty array for a malformed
            // line instead of asserting.
            const QByteArray alvo = r.linha.split(' ').value(1);
            status = 200;
            // The order of the branches matters. The existence query is recognised by
            // bank_billet_account_id being its first parameter; id lookups and list queries start
            // with another parameter and fall to the broader prefix, which would swallow both
            // kinds if it were tested first.
            if (alvo == "/v2/vize/accounts/find_or_create") {
                corpo = R"({"data":{"bank_billet_account_id":55,"account_uid":"acc-uid-1"}})";
            } else if (alvo.startsWith("/v1/bank_billets?bank_billet_account_id=")) {
                corpo = existente;
            } else if (alvo.startsWith("/v1/bank_billets?")) {
                corpo = busca;
            } else {
                // Only registrations, changes and detail queries take the status a test sets; the
                // account step and the searches stay at 200, so an error case fails at the final
                // call.
                status = apiStatus;
                corpo = apiCorpo;
            }
        });
    }
    QList<TRequisicaoRecebida> Pedidos() const { return token.Requisicoes(); }
    QByteArray existente = "[]";
    // Two hits, so that the tests also pin which one is taken: the later paths use 777, the first.
    QByteArray busca = R"([{"id":777},{"id":778}])";
    int apiStatus = 201;
    QByteArray apiCorpo = "{}";
};

// Drops the HTTP version and leaves the target percent-encoded, as it was sent.
QString Alvo(const TRequisicaoRecebida& r) {
    return QString::fromLatin1(r.linha.split(' ').value(0) + ' ' + r.linha.split(' ').value(1));
}

// A registration takes three requests in a fixed order: the account, whose id and uid the others
// need, then the existence query, then the POST.
TEST(Kobana, FindsTheAccountChecksExistenceAndRegisters) {
    TKobanaFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    t.Mensagem << u"linha 1"_s;
    t.PercentualMulta = 2;
    // The spaces around document_number are deliberate: SeuNumero is expected back as "nf-12/3",
    // so the reader has to trim it.
    f.apiCorpo = R"({"id":777,"barcode":"23791","line":"23790.1","processed_our_number":"17/00000000123-P",)"
                 R"("expire_at":"2025-04-10","document_type_label":"DM","document_date":"2025-03-10",)"
                 R"("amount":150.75,"document_number":" nf-12/3 "})";
    ASSERT_TRUE(f.Enviar());

    const QList<TRequisicaoRecebida> pedidos = f.Pedidos();
    ASSERT_EQ(pedidos.size(), 3);
    const QJsonArray py = DecodificarPython(pedidos);
    EXPECT_EQ(Alvo(pedidos[0]), u"POST /v2/vize/accounts/find_or_create"_s);
    EXPECT_EQ(Par(py[0].toObject()[u"cabecalhos"_s], u"authorization"_s), u"Bearer "_s + kClientSecret);
    const QJsonObject payload = py[0].toObject()[u"json"_s].toObject()[u"payload"_s].toObject();
    EXPECT_EQ(payload[u"Banco"_s].toInt(), 237);
    EXPECT_EQ(payload[u"CNPJCPF"_s].toString(), f.boleto.Cedente().CNPJCPF());
    EXPECT_FALSE(payload.contains(u"PIX"_s));
    // QJsonObject iterates in sorted key order, so the position of the names is asked of Ordem.
    EXPECT_EQ(Ordem(payload).first(), u"Banco"_s);
    EXPECT_EQ(Ordem(payload).last(), u"Operacao"_s);
    QString campo;
    // The query wants the number without punctuation, but letters stay because a check digit can
    // be one: "17/00000000123-P" would become "1700000000123P".
    for (const QChar c : f.boleto.Banco().MontarCampoNossoNumero(&t))
        if (c.isLetterOrNumber()) campo += c;
    // Arrays of pairs compare order as well as content. The account id must come first, or the
    // fake would answer with busca and report a boleto that exists.
    EXPECT_EQ(py[1].toObject()[u"query"_s].toArray(),
              (QJsonArray{QJsonArray{u"bank_billet_account_id"_s, u"55"_s},
                          QJsonArray{u"processed_our_number_raw"_s, campo}}));
    EXPECT_EQ(Alvo(pedidos[2]), u"POST /v1/bank_billets"_s);
    // The uid comes from the account answer, so this header shows that the first step's result
    // reaches the registration.
    EXPECT_EQ(Par(py[2].toObject()[u"cabecalhos"_s], u"X_ACCOUNT_UID"_s), u"acc-uid-1"_s);
    EXPECT_EQ(Par(py[2].toObject()[u"cabecalhos"_s], u"Authorization"_s), u"Bearer "_s + kClientSecret);
    // Compared as parsed JSON, so key order is free here. The single message line gains a trailing
    // "\r\n", the CPF and postcode keep their punctuation, and our_number is taken from the title
    // because its setter may have changed "123".
    EXPECT_EQ(
        py[2].toObject()[u"json"_s],
        JsonPython(
            R"({"bank_billet_account_id":55,"amount":150.75,"expire_at":"2025-04-10",)"
            R"("customer_person_name":"JOSÉ DA SILVA","customer_cnpj_cpf":"123.456.789-09",)"
            R"("customer_state":"PR","customer_city_name":"CURITIBA","customer_zipcode":"80010-000",)"
            R"("customer_address":"RUA DAS FLORES","customer_address_complement":"",)"
            R"("customer_address_number":"10","customer_email":"","customer_email_cc":"",)"
            R"("customer_neighborhood":"CENTRO","interest_type":0,"interest_days_type":0,"fine_type":2,)"
            R"("discount_type":0,"charge_type":1,"dispatch_type":1,"document_type":"02","acceptance":"N",)"
            R"("our_number":")" +
            t.NossoNumero().toLatin1() +
            R"(","prevent_registration":false,"ignore_email":false,"ignore_sms":false,)"
            R"("ignore_whatsapp":false,"pix_txid":"","prevent_pix":false,"instructions_mode":1,)"
            R"("interest_Percentage":0.0,"instructions":"linha 1\r\n","document_date":"2025-03-10",)"
            R"("document_number":"nf-12/3"})"));

    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    // The number comes from processed_our_number in the answer, not from the title's own value.
    EXPECT_EQ(T.NossoNumero, u"17/00000000123-P"_s);
    EXPECT_EQ(T.SeuNumero, u"nf-12/3"_s);
    EXPECT_DOUBLE_EQ(T.ValorDocumento, 150.75);
    // The account step keeps the caller's settings as they were.
    EXPECT_EQ(f.boleto.Cedente().CedenteWS().KeyUser, kDevKey);
    EXPECT_EQ(f.boleto.Cedente().CedenteWS().ClientID, kClientId);
    EXPECT_EQ(f.boleto.Banco().TipoCobranca(), cobBradesco);
    f.ConferirLog();
}

// A non-empty existence answer ends the operation: Enviar() returns false after two requests, and
// the known id comes back as text both in IDBoleto and in the rejection.
TEST(Kobana, AnAlreadyRegisteredBoletoIsReportedAndNotSentAgain) {
    TKobanaFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    f.existente = R"([{"id":4242,"status":"opened"}])";
    EXPECT_FALSE(f.Enviar());
    ASSERT_EQ(f.Pedidos().size(), 2);
    EXPECT_TRUE(f.Pedidos()[1].linha.startsWith("GET /v1/bank_billets?"));
    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    EXPECT_EQ(R.DadosRet.IDBoleto.IDBoleto, u"4242"_s);
    ASSERT_EQ(R.ListaRejeicao().Count(), 1);
    EXPECT_EQ(R.ListaRejeicao()[0]->Valor, u"4242"_s);
    EXPECT_TRUE(R.ListaRejeicao()[0]->Mensagem.contains(u"já registrado"_s));
}

// The three operations share one fixture, so requests pile up in order. Each looks up the id
// afresh before acting on it.
TEST(Kobana, ChangesCancelsAndQueriesByTheLookedUpId) {
    TKobanaFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    // The slash in this number shows up as %2F in the expected target, which proves the value is
    // encoded for the query.
    t.Sacado.CNPJCPF = u"11.222.333/0001-81"_s;
    t.OcorrenciaOriginal.Tipo = toRemessaOutrasAlteracoes;
    t.Instrucao1 = u"I1"_s;
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    f.apiStatus = 200;
    ws.Operacao = tpAltera;
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpBaixa;
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpConsultaDetalhe;
    f.apiCorpo =
        R"({"id":777,"barcode":"2379","line":"2379.","processed_our_number":"123","expire_at":"2025-04-10",)"
        R"("amount":150.75,"fine_type":1,"fine_percentage":2.5,"status":"paid","paid_at":"2025-04-09T10:00:00-03:00",)"
        R"("paid_amount":150.75,"bank_billet_account_id":55,"customer_person_name":"JOSE"})";
    ASSERT_TRUE(f.Enviar());
    // The lookup runs inside the same Enviar() call, and the operation chosen by the caller must
    // still be set afterwards.
    EXPECT_EQ(ws.Operacao, tpConsultaDetalhe);

    QStringList alvos;
    // Account requests are left out, so the expected list does not depend on how often that step
    // is repeated.
    for (const TRequisicaoRecebida& r : f.Pedidos())
        if (!r.linha.contains("find_or_create")) alvos << Alvo(r);
    const QString busca = u"GET /v1/bank_billets?our_number=123&cnpj_cpf=11.222.333%2F0001-81&"
                          u"bank_billet_account_id=55&per_page=50"_s;
    EXPECT_EQ(alvos,
              (QStringList{busca, u"PUT /v1/bank_billets/777"_s, busca, u"PUT /v1/bank_billets/777/cancel"_s,
                           busca, u"GET /v1/bank_billets/777"_s}));
    const QJsonArray py = DecodificarPython(f.Pedidos());
    // Index 2 is the first PUT, after the account and the lookup. Five line ends follow from one
    // filled instruction and four empty ones.
    EXPECT_EQ(
        py[2].toObject()[u"json"_s],
        JsonPython(R"({"amount":150.75,"expire_at":"2025-04-10","instructions":"I1\r\n\r\n\r\n\r\n\r\n"})"));
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    // The word "paid" is turned into the state code "6", and the paid_at timestamp is reduced to
    // its date.
    EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"6"_s);
    EXPECT_EQ(T.DataCredito, QDate(2025, 4, 9));
    EXPECT_DOUBLE_EQ(T.PercentualMulta, 2.5);
    EXPECT_EQ(T.Contrato, u"55"_s);
    EXPECT_EQ(T.Sacado.NomeSacado, u"JOSE"_s);
    f.ConferirLog();
}

// Each block builds its own fixture, because recorded requests and answers would otherwise carry
// over to the next case.
TEST(Kobana, LookupFailuresErrorAnswersAndRefusals) {
    {
        TKobanaFalso f;
        f.Titulo(u"123"_s);
        // With no hit there is no id to put in the path, so the write-off raises an exception
        // instead of returning false.
        f.busca = "[]";
        f.boleto.Configuracoes().WebService().Operacao = tpBaixa;
        const QString erro = ErroDe([&] { f.Enviar(); });
        EXPECT_EQ(erro, u"Não foi possível encontrar o ID do boleto"_s);
    }
    {
        TKobanaFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
        // An empty 204 still makes Enviar() return true, yet leaves one rejection: code 400, with
        // the real status in Ocorrencia.
        f.apiStatus = 204;
        f.apiCorpo.clear();
        EXPECT_TRUE(f.Enviar());
        ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Codigo, u"400"_s);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Ocorrencia, u"204"_s);
    }
    {
        TKobanaFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.apiStatus = 422;
        // Here errors is an object keyed by field. The rejection then carries the HTTP status as
        // its code and the whole body after "JSON: ".
        f.apiCorpo = R"({"errors":{"amount":["invalido"]}})";
        EXPECT_FALSE(f.Enviar());
        ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Codigo, u"422"_s);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Mensagem, u"JSON: "_s + QString::fromLatin1(f.apiCorpo));
    }
    {
        TKobanaFalso f;
        f.Titulo(u"123"_s);
        // Write-offs use tpBaixa; tpCancelar is refused before even the account request goes out.
        f.boleto.Configuracoes().WebService().Operacao = tpCancelar;
        const QString erro = ErroDe([&] { f.Enviar(); });
        EXPECT_TRUE(erro.startsWith(u"TBoletoW_KobanaOperação "_s)) << erro.toStdString();
        EXPECT_TRUE(f.Pedidos().isEmpty());
    }
}

TEST(Kobana, AListQueryAsksForYesterdaysChanges) {
    TKobanaFalso f;
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.Operacao = tpConsulta;
    // The service object takes ownership of the filter. It is left unfilled, so the period in the
    // query is the default one.
    ws.SetFiltro(std::make_unique<TVizeBoletoWSFiltroConsulta>());
    f.busca =
        R"([{"id":1,"line":"L1","amount":10,"issued_at":"2025-03-10T09:00:00-03:00","document_number":" A "},)"
        R"({"id":2,"line":"L2","amount":20,"paid_amount":20}])";
    ASSERT_TRUE(f.Enviar());
    const QJsonArray py = DecodificarPython(f.Pedidos());
    ASSERT_EQ(py.size(), 2);
    // Yesterday is counted from the fixture's clock, not the machine's: a clock at 2025-03-10
    // would give 2025-03-09.
    const QString ontem = f.relogio.Agora().date().addDays(-1).toString(Qt::ISODate);
    // No title was added and no id is looked up. Since updated_from leads the query, the fake
    // answers from busca.
    EXPECT_EQ(
        py[1].toObject()[u"query"_s].toArray(),
        (QJsonArray{QJsonArray{u"updated_from"_s, ontem}, QJsonArray{u"bank_billet_account_id"_s, u"55"_s},
                    QJsonArray{u"per_page"_s, u"50"_s}}));
    TListaVIZeBoletoRetornoWS& l = f.boleto.ListaConsultaRetornoWeb();
    // Results of a list query land in the boleto's own list, one record per array element.
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0]->DadosRet.IDBoleto.IDBoleto, u"1"_s);
    EXPECT_EQ(l[0]->DadosRet.TituloRet.SeuNumero, u"A"_s);
    EXPECT_EQ(l[0]->DadosRet.TituloRet.DataRegistro, QDate(2025, 3, 10));
    EXPECT_DOUBLE_EQ(l[1]->DadosRet.TituloRet.ValorPago, 20);
}

// Exercises the serializer and the list parser directly, without a server.
TEST(Kobana, TheSerializerWritesTheBeneficiarysPixKeyOnlyWhenThereIsOne) {
    collection::TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBradesco);
    using S = collection::webservices::TSerializadorParametrosEnvioERetornoBankBilletJSON;
    // The key must be absent altogether, not present with an empty object.
    EXPECT_FALSE(S::Serializar(boleto)["payload"].contains("PIX"));
    boleto.Cedente().PIX.Chave = u"pix@empresa.com"_s;
    boleto.Cedente().PIX.TipoChavePIX = tchEmail;
    const auto pix = S::Serializar(boleto)["payload"]["PIX"];
    EXPECT_EQ(pix["Chave"], "pix@empresa.com");
    EXPECT_EQ(pix["TipoChavePIX"], int(tchEmail));
    // The second element has no created_via_api, so parsing must accept a missing field.
    const auto lista =
        TBankBilletRetJSONList::FromJsonString(u"[{\"id\":1,\"created_via_api\":true},{\"id\":2}]"_s);
    ASSERT_EQ(lista->FList.size(), 2u);
    EXPECT_TRUE(lista->FList[0]->created_via_api);
    EXPECT_EQ(lista->FList[1]->id, 2);
}

} // namespace
} // namespace qelt::test::ws::kobana
