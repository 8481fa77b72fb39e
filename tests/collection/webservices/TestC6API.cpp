// The C6 bank's boleto API against loopback fakes: the token form read by Python's
// urllib.parse, the bodies by its json against golden texts, bar codes by boleto-utils.
#include "BancoFalsoRespostaFixa.h"
#include "ConferenciaBoletos.h"
#include "collection/webservices/c6/C6API.h"

namespace qelt::test::ws::c6 {
namespace {

struct TC6Falso : TBancoFalsoRespostaFixa {
    // Both environments share the two fakes, %1 for the token and %2 for the API. The default API
    // status is 201, which the client must take as success, and the partner name reappears as a
    // request header.
    TC6Falso()
        : TBancoFalsoRespostaFixa(
              cobBancoC6,
              u"[C6]\nProducao=%2\nHomologacao=%2\nTokenProducao=%1\nTokenHomologacao=%1\n"
              u"NomeParceiro=PARCEIRO-TESTE\n"_s,
              201) {}
    // Gives a title that passes the checks made before sending: our number 0, because the bank
    // assigns it, a short alphanumeric SeuNumero, and the bank's id, which the change, cancel and
    // detail paths need.
    TVizeTitulo& TituloC6() {
        TVizeTitulo& t = Titulo(u"0"_s);
        t.SeuNumero = u"A123"_s;
        t.NossoNumeroCorrespondente = u"C6ID-1"_s;
        return t;
    }
};

TEST(C6API, RegistersABoletoTheBankNumbers) {
    TC6Falso f;
    TVizeTitulo& t = f.TituloC6();
    // The id is cleared so that the C6ID-1 found after the send can come only from the answer.
    t.NossoNumeroCorrespondente.clear();
    // Six lines go in and the golden body keeps the first four, with the spaces around the first
    // one trimmed.
    t.Mensagem << u" L1 "_s << u"L2"_s << u"L3"_s << u"L4"_s << u"L5"_s << u"L6"_s;
    // Only the second discount is filled, so the body has "second" and no "first". Its dead_line
    // counts days before the due date: 10 April less 5 April is 5.
    t.CodigoDesconto = cdValorFixo;
    t.ValorDesconto2 = 5;
    t.DataDesconto2 = QDate(2025, 4, 5);
    // The 3 percent a month is sent as a daily rate, 3 / 30 = 0.1.
    t.ValorMoraJuros = 3;
    t.CodigoMoraJuros = cjTaxaMensal;
    t.PercentualMulta = 2;
    // A house number that is not numeric must become the number 0, since the address field is not
    // a string.
    t.Sacado.Numero = u"S/N"_s;
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // The billing scheme "3" is read as issued by the bank; the detail test uses "1", which is
    // read as issued by the client. The codes are real ones, as boleto-utils decodes them below.
    f.apiCorpo = QJsonDocument(QJsonObject{{u"id"_s, u"C6ID-1"_s},
                                           {u"our_number"_s, u"0000000123"_s},
                                           {u"bar_code"_s, codigo},
                                           {u"digitable_line"_s, linha},
                                           {u"billing_scheme"_s, u"3"_s}})
                     .toJson(QJsonDocument::Compact);
    ASSERT_TRUE(f.Enviar());

    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = tokens[0].toObject();
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/v1/auth"_s);
    // The credentials are sent twice, in the Basic header and again as form fields, and both
    // places are checked.
    EXPECT_EQ(tk[u"basic"_s].toString(), kClientId + u':' + kClientSecret);
    EXPECT_EQ(tk[u"form"_s].toArray(), (QJsonArray{QJsonArray{u"client_id"_s, kClientId},
                                                   QJsonArray{u"client_secret"_s, kClientSecret},
                                                   QJsonArray{u"grant_type"_s, u"client_credentials"_s}}));
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"metodo"_s].toString(), u"POST"_s);
    // The slash at the end belongs to the collection path used for registration.
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/v1/bank_slips/"_s);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"partner-software-name"_s), u"PARCEIRO-TESTE"_s);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Authorization"_s), u"Bearer "_s + kToken);
    // Written from the bank's reference: four instruction lines, the monthly rate as a daily one.
    EXPECT_EQ(r[u"json"_s],
              JsonPython(R"({"external_reference_id":"A123","amount":150.75,"due_date":"2025-04-10",)"
                         R"("instructions":["L1","L2","L3","L4"],)"
                         R"("discount":{"discount_type":"V","second":{"value":5.0,"dead_line":5}},)"
                         R"("interest":{"type":"P","value":0.1,"dead_line":1},)"
                         R"("fine":{"type":"P","value":2.0,"dead_line":1},)"
                         R"("payer":{"name":"JOSÉ DA SILVA","tax_id":"12345678909","address":{)"
                         R"("street":"RUA DAS FLORES","number":0,"complement":"","city":"CURITIBA",)"
                         R"("state":"PR","zip_code":"80010000"}}})"));

    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    EXPECT_EQ(R.ListaRejeicao().Count(), 0);
    const TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    // The bank's id and the number it assigned go to separate fields. The id is the one that later
    // requests put in their path.
    EXPECT_EQ(T.NossoNumeroCorrespondente, u"C6ID-1"_s);
    EXPECT_EQ(T.NossoNumero, u"0000000123"_s);
    EXPECT_EQ(T.ResponsavelPelaEmissao, tbBancoEmite);
    EXPECT_EQ(T.CodBarras, codigo);
    ConferirComBoletoUtils({{T.CodBarras, T.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    f.ConferirLog();
}

TEST(C6API, ChangesCancelsAndReadsTheDetail) {
    TC6Falso f;
    TVizeTitulo& t = f.TituloC6();
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.Operacao = tpAltera;
    t.OcorrenciaOriginal.Tipo = toRemessaAlterarDesconto;
    t.ValorDesconto = 2;
    // Two days before the due date, which gives the dead_line of 2 in the change body.
    t.DataDesconto = QDate(2025, 4, 8);
    // The fixture answers 201 unless told otherwise; from here on the sends are answered with 200.
    f.apiStatus = 200;
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpBaixa;
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpConsultaDetalhe;
    // The detail fills both discount slots, and its second one has no type of its own. The
    // discount days are negative here, unlike the positive counts in the requests.
    f.apiCorpo =
        R"({"id":"C6ID-1","our_number":"0000000123","billing_scheme":"1","due_date":"2025-04-10","amount":150.75,)"
        R"("payments":[{"date":"2025-04-12T10:00:00","amount":151.0}],"emission_date":"2025-03-10",)"
        R"("status":"PAID","interest":{"type":"P","value":2.9,"dead_line":2},)"
        R"("fine":{"type":"V","value":3.5,"dead_line":1},)"
        R"("discount":{"first":{"discount_type":"V","value":1.5,"dead_line":-3},"second":{"value":1,"dead_line":-1}},)"
        R"("payer":{"name":"ANA","tax_id":"12345678909","email":"a@b.c",)"
        R"("address":{"street":"RUA A","number":12,"city":"X","state":"PR","zip_code":"80010000"}}})";
    ASSERT_TRUE(f.Enviar());

    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 3);
    EXPECT_EQ(reqs[0].toObject()[u"metodo"_s].toString(), u"PUT"_s);
    EXPECT_EQ(reqs[0].toObject()[u"caminho"_s].toString(), u"/v1/bank_slips/C6ID-1"_s);
    // The slots of a discount change stand beside "discount", not inside it.
    EXPECT_EQ(reqs[0].toObject()[u"json"_s],
              JsonPython(R"({"discount":{"discount_type":"P"},"first":{"value":2.0,"dead_line":2}})"));
    // Cancelling is also a PUT, told apart from a change by the /cancel at the end of the path and
    // by having no body.
    EXPECT_EQ(reqs[1].toObject()[u"metodo"_s].toString(), u"PUT"_s);
    EXPECT_EQ(reqs[1].toObject()[u"caminho"_s].toString(), u"/v1/bank_slips/C6ID-1/cancel"_s);
    EXPECT_EQ(reqs[1].toObject()[u"tamanhoCorpo"_s].toInt(), 0);
    EXPECT_EQ(reqs[2].toObject()[u"metodo"_s].toString(), u"GET"_s);
    EXPECT_EQ(reqs[2].toObject()[u"caminho"_s].toString(), u"/v1/bank_slips/C6ID-1"_s);

    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    // The date of the payment entry is kept without its time of day.
    EXPECT_EQ(T.DataBaixa, QDate(2025, 4, 12));
    EXPECT_DOUBLE_EQ(T.ValorPago, 151.0);
    EXPECT_EQ(T.CodigoMoraJuros, cjTaxaMensal);
    EXPECT_DOUBLE_EQ(T.ValorMoraJuros, 2); // the integer part of a rate
    // Counted from the due date in the same answer: 10 April plus 2 days.
    EXPECT_EQ(T.DataMoraJuros, QDate(2025, 4, 12));
    // Type "V" marks the fine as an amount, so 3.5 is kept whole, unlike the interest rate above.
    EXPECT_TRUE(T.MultaValorFixo);
    EXPECT_DOUBLE_EQ(T.ValorMulta, 3.5);
    EXPECT_EQ(T.CodigoDesconto, cdValorFixo);
    // The sign in the answer is applied as it stands: 10 April and -3 give 7 April.
    EXPECT_EQ(T.DataDesconto, QDate(2025, 4, 7));
    EXPECT_DOUBLE_EQ(T.ValorDesconto2, 1);
    EXPECT_EQ(T.Sacado.Numero, u"12"_s);
    EXPECT_EQ(T.Sacado.Email, u"a@b.c"_s);
    EXPECT_EQ(T.ResponsavelPelaEmissao, tbCliEmite);
    f.ConferirLog();
}

// Refusals happen before anything, the token included, goes out.
TEST(C6API, RefusesBadTitlesAndOperationsBeforeSending) {
    // Each row pairs an operation with a change that spoils an otherwise valid title, so that one
    // defect causes the refusal. The expected text may be a fragment, since it is searched for
    // inside the message.
    const struct {
        TOperacao operacao;
        std::function<void(TVizeTitulo&)> preparar;
        QString erro;
    } casos[] = {
        {tpConsulta, [](TVizeTitulo&) {},
         u"TBoletoW_C6Operação CONSULTA_BOLETO nao Implementado para este Banco"_s},
        {tpPIXCriar, [](TVizeTitulo&) {}, u"nao Implementado para este Banco"_s},
        {tpInclui, [](TVizeTitulo& t) { t.SeuNumero.clear(); },
         u"Campo SeuNumero [a-zA-Z0-9] é inválido min. 1 max. 10!"_s},
        {tpInclui, [](TVizeTitulo& t) { t.SeuNumero = u"12345678901"_s; }, u"Campo SeuNumero"_s},
        {tpInclui, [](TVizeTitulo& t) { t.SetNossoNumero(u"5"_s); },
         u"Campo NossoNumero é inválido obrigatóriamente deve ser informado valor 0!"_s},
        {tpAltera,
         [](TVizeTitulo& t) {
             // On a change of interest the amount per day is refused; the message names the two
             // monthly kinds that are allowed.
             t.OcorrenciaOriginal.Tipo = toRemessaAlterarJurosMora;
             t.ValorMoraJuros = 1;
             t.CodigoMoraJuros = cjValorDia;
         },
         u"CodigoMoraJuros Inválido: permitido somente :: cjTaxaMensal,cjValorMensal !"_s},
        // without the bank's id the path would name the whole collection
        {tpConsultaDetalhe, [](TVizeTitulo& t) { t.NossoNumeroCorrespondente.clear(); },
         u"TBoletoW_C6 Obrigatório informar o id do boleto (NossoNumeroCorrespondente)."_s},
        {tpBaixa, [](TVizeTitulo& t) { t.NossoNumeroCorrespondente = u"  "_s; },
         u"Obrigatório informar o id do boleto"_s},
    };
    for (const auto& c : casos) {
        TC6Falso f;
        // The title is built first and spoiled afterwards; the other way round the valid defaults
        // would cover the defect.
        c.preparar(f.TituloC6());
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        const QString erro = f.ErroAoEnviar();
        EXPECT_TRUE(erro.contains(c.erro)) << erro.toStdString();
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
        EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    }
}

TEST(C6API, AProblemAnswerBecomesOneRejectionWithItsCorrelationId) {
    TC6Falso f;
    TVizeTitulo& t = f.TituloC6();
    f.apiStatus = 422;
    // The body contains an "id" just as a successful answer does, to show that an error answer
    // does not set the title's id.
    f.apiCorpo = R"({"type":"about:blank","title":"Dados inválidos","status":422,"detail":"amount",)"
                 R"("correlation_id":"abc-1","id":"nao-lido"})";
    EXPECT_FALSE(f.Enviar());
    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    ASSERT_EQ(R.ListaRejeicao().Count(), 1);
    const TVizeBoletoRejeicao& r = *R.ListaRejeicao()[0];
    // The code is the status number as text, and the correlation id is stored in Versao with its
    // label in front.
    EXPECT_EQ(r.Codigo, u"422"_s);
    EXPECT_EQ(r.Versao, u"Correlation_id:abc-1"_s);
    EXPECT_EQ(r.Mensagem, u"Dados inválidos"_s);
    EXPECT_EQ(r.Campo, u"about:blank"_s);
    EXPECT_EQ(r.Ocorrencia, u"amount"_s);
    // "nao-lido" must not have been taken as the boleto's id, or later requests could use it in
    // their path.
    EXPECT_TRUE(R.DadosRet.IDBoleto.IDBoleto.isEmpty());
}

} // namespace
} // namespace qelt::test::ws::c6
