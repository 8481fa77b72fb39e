// The bank's collection API in both flavours (version 2 plain, version 3 with PIX) against
// loopback fakes: golden bodies, paths and queries, the PIX registration's follow-up and
// the reading of its answers.
#include "ConferenciaBoletos.h"
#include "ServicosFalsos.h"
#include "collection/webservices/inter/InterAPI.h"

namespace qelt::test::ws {
namespace {

// Production on the fake's root, the sandbox under "/sandbox".
struct TInterFalso : TApiComTokenFalsa {
    // One fake server stands in for both environments: %1 becomes its root and %2 the same root
    // plus "/sandbox", so the path of a received request shows which environment the client chose.
    // Both lines have to be in place before the first send.
    explicit TInterFalso(bool pix) : TApiComTokenFalsa(cobBancoInter, "/oauth/v2/token") {
        AcrescentarHosts(*this, u"[InterAPI]\nProducao=%1\nSandbox=%2\n"_s.arg(api.Url(QString()),
                                                                               api.Url(u"/sandbox"_s)));
        // This flag alone picks the flavour: false leads to "/cobranca/v2/boletos", true to
        // "/cobranca/v3/cobrancas". The two differ in bodies, sandbox handling and answers, so a
        // fixture keeps one flavour for its whole life.
        boleto.Cedente().CedenteWS().IndicadorPix = pix;
    }

    // The reference stays in use after further titles are added: the first test still reads t once
    // "124" has joined the list. Titles must therefore not move in memory when the list grows.
    TVizeTitulo& TituloInter(const QString& nossoNumero) {
        TVizeTitulo& t = Titulo(nossoNumero);
        t.SetCarteira(u"112"_s);
        return t;
    }
};

// Three operations run on one fixture, and the fake keeps its request history between them. The
// totals therefore grow from 1 to 3 to 4, and each step looks at the indexes after those already
// checked.
TEST(InterAPI, PlainRegistrationCancelAndDetail) {
    TInterFalso f(false);
    TVizeTitulo& t = f.TituloInter(u"123"_s);
    t.SeuNumero = u"S-123"_s;
    // The last payment date becomes a number of days counted from the due date: 15 April less 10
    // April gives the "numDiasAgenda":5 of the golden body. Without this date the field goes out
    // as 0, as the PIX test shows.
    t.DataLimitePagto = QDate(2025, 4, 15);
    t.CodigoMoraJuros = cjTaxaMensal;
    t.ValorMoraJuros = 1.5;
    t.DataMoraJuros = QDate(2025, 4, 11);
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2025, 4, 11);
    // The area code in brackets is split off and the punctuation dropped, which gives "ddd":"41"
    // and "telefone":"33334444".
    t.Sacado.Fone = u"(41) 3333-4444"_s;
    // The codes come from the bank's own layout for this very title, so the fake can answer with
    // values that fit the due date and amount checked further down. They are made after the title
    // is filled in.
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // One handler serves all three operations and captures codigo and linha by reference, so both
    // must outlive every send. The space after "boletos" in the first test matters: a cancel is
    // also a POST under that path, and without the space it would get the registration answer.
    f.Responder([&](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
        if (r.linha.startsWith("POST /cobranca/v2/boletos ")) {
            s = 200;
            corpo = u"{\"seuNumero\":\"S-123\",\"nossoNumero\":\"00000000123\",\"codigoBarras\":\"%1\","
                    u"\"linhaDigitavel\":\"%2\"}"_s.arg(codigo, linha)
                        .toUtf8();
        } else if (r.linha.contains("/cancelar")) {
            // A cancel is answered with 204 and no body, so the client must take an empty answer
            // as success and add no rejection for it.
            s = 204;
            corpo.clear();
        } else {
            s = 200;
            // The fine here is a fixed value of 3, while the title was registered with a rate of 2
            // percent. The checks on the detail can thus pass only if the values are read from the
            // answer and not copied from the title.
            corpo =
                R"({"nossoNumero":"00000000123","seuNumero":"S-123","dataVencimento":"2025-04-10",)"
                R"("valorNominal":150.75,"valorTotalRecebimento":150.75,"situacao":"PAGO",)"
                R"("dataHoraSituacao":"2025-04-10T14:00:00","dataEmissao":"2025-03-10",)"
                R"("mora":{"codigo":"TAXAMENSAL","taxa":1.5,"data":"2025-04-11"},)"
                R"("multa":{"codigo":"VALORFIXO","valor":3,"data":"2025-04-11"},)"
                R"("desconto1":{"codigo":"PERCENTUALDATAINFORMADA","taxa":2.5,"data":"2025-04-01"},)"
                R"("pagador":{"nome":"JOSE DA SILVA","cpfCnpj":"12345678909","logradouro":"RUA DAS FLORES"}})";
        }
    });
    ASSERT_TRUE(f.Enviar());
    // The test never sets this code. It is derived from cjTaxaMensal and left on the title.
    EXPECT_EQ(t.CodigoMora(), u"2"_s);

    // Pedidos(true) gives the token requests and Pedidos() the API ones, although one server
    // receives both.
    const QJsonArray tokens = DecodificarPython(f.Pedidos(true));
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(tokens[0].toObject()[u"caminho"_s].toString(), u"/sandbox/oauth/v2/token"_s);
    // Arrays of pairs, unlike an object, also fix the order of the form fields. The credentials
    // travel twice, in the form and in the basic authentication checked next.
    EXPECT_EQ(
        tokens[0].toObject()[u"form"_s].toArray(),
        (QJsonArray{QJsonArray{u"client_id"_s, kClientId}, QJsonArray{u"client_secret"_s, kClientSecret},
                    QJsonArray{u"scope"_s, kScope}, QJsonArray{u"grant_type"_s, u"client_credentials"_s}}));
    EXPECT_EQ(tokens[0].toObject()[u"basic"_s].toString(), kClientId + u':' + kClientSecret);

    QList<TRequisicaoRecebida> reqs = f.Pedidos();
    ASSERT_EQ(reqs.size(), 1);
    // The plain flavour has no sandbox: production host even in homologation.
    EXPECT_EQ(reqs[0].linha, "POST /cobranca/v2/boletos HTTP/1.1");
    EXPECT_EQ(reqs[0].Cabecalho("Accept"), "application/json");
    EXPECT_EQ(reqs[0].Cabecalho("Authorization"), "Bearer " + kToken.toLatin1());
    // The body is compared as text, so key order and number format count too: the fine's rate must
    // read 2.0, the interest rate 1.5 and the unused values 0. A parsed comparison would let such
    // changes through.
    EXPECT_EQ(
        QString::fromUtf8(reqs[0].corpo),
        u"{\"seuNumero\":\"S-123\",\"valorNominal\":150.75,\"dataVencimento\":\"2025-04-10\","
        u"\"numDiasAgenda\":5,"
        u"\"mora\":{\"codigoMora\":\"TAXAMENSAL\",\"data\":\"2025-04-11\",\"taxa\":1.5,\"valor\":0},"
        u"\"multa\":{\"codigoMulta\":\"PERCENTUAL\",\"data\":\"2025-04-11\",\"taxa\":2.0,\"valor\":0},"
        u"\"pagador\":{\"cpfCnpj\":\"12345678909\",\"tipoPessoa\":\"FISICA\",\"nome\":\"JOSÉ DA SILVA\","
        u"\"endereco\":\"RUA DAS FLORES\",\"numero\":\"10\",\"complemento\":\"\",\"bairro\":\"CENTRO\","
        u"\"cep\":\"80010000\",\"cidade\":\"CURITIBA\",\"uf\":\"PR\",\"ddd\":\"41\",\"telefone\":"
        u"\"33334444\","
        u"\"email\":\"\"}}"_s);
    const TVizeBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_EQ(r.DadosRet.TituloRet.NossoNumero, u"00000000123"_s);
    EXPECT_EQ(r.DadosRet.TituloRet.SeuNumero, u"S-123"_s);
    ConferirComBoletoUtils({{r.DadosRet.TituloRet.CodBarras, r.DadosRet.TituloRet.LinhaDig, t.Vencimento(),
                             t.ValorDocumento()}});

    // Two cancels: the operation stays what was configured for every title.
    f.boleto.Configuracoes().WebService().Operacao = tpBaixa;
    // The title already registered is still in the list, so the next send cancels both: 1 earlier
    // request plus 2 makes 3.
    f.TituloInter(u"124"_s);
    ASSERT_TRUE(f.Enviar());
    reqs = f.Pedidos();
    ASSERT_EQ(reqs.size(), 3);
    EXPECT_EQ(reqs[1].linha, "POST /cobranca/v2/boletos/00000000123/cancelar HTTP/1.1");
    EXPECT_EQ(reqs[2].linha, "POST /cobranca/v2/boletos/00000000124/cancelar HTTP/1.1");
    EXPECT_EQ(reqs[2].corpo, R"({"motivoCancelamento":"PAGODIRETOAOCLIENTE"})");
    // t is the first of the two titles. Its record must hold the outcome of its own cancel, even
    // though another title was sent after it.
    EXPECT_EQ(t.RetornoWeb().HTTPResultCode, 204);
    EXPECT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 0);
    // A send over several titles must leave the configured operation as it was; otherwise the
    // second title, or the next send, would run something else.
    EXPECT_EQ(f.boleto.Configuracoes().WebService().Operacao, tpBaixa);

    f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
    // Removing index 1 leaves only title "123", so the detail query adds a single GET and t stays
    // valid.
    f.boleto.ListadeBoletos().Delete(1);
    ASSERT_TRUE(f.Enviar());
    reqs = f.Pedidos();
    ASSERT_EQ(reqs.size(), 4);
    EXPECT_EQ(reqs[3].linha, "GET /cobranca/v2/boletos/00000000123 HTTP/1.1");
    EXPECT_TRUE(reqs[3].corpo.isEmpty());
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(T.CodigoMoraJuros, cjTaxaMensal);
    EXPECT_DOUBLE_EQ(T.ValorMoraJuros, 1.5);
    EXPECT_EQ(T.DataMoraJuros, QDate(2025, 4, 11));
    EXPECT_TRUE(T.MultaValorFixo);
    EXPECT_DOUBLE_EQ(T.ValorMulta, 3);
    EXPECT_EQ(T.CodigoDesconto, cdPercentual);
    EXPECT_DOUBLE_EQ(T.ValorDesconto, 2.5);
    // The amount paid comes from "valorTotalRecebimento", which the bank reports along with the
    // situation "PAGO". The list test below shows that the spelling of that word matters.
    EXPECT_DOUBLE_EQ(T.ValorPago, 150.75);
    EXPECT_EQ(T.DataMovimento, QDate(2025, 4, 10));
    EXPECT_EQ(T.Sacado.Logradouro, u"RUA DAS FLORES"_s);
    f.ConferirLog();
}

// Version 3: the POST answers a solicitation code; the detail of the new charge follows.
TEST(InterAPI, PixRegistrationFollowsWithTheDetailAndKeepsTheCode) {
    TInterFalso f(true);
    TVizeTitulo& t = f.TituloInter(u"123"_s);
    t.ValorMoraJuros = 0; // no "mora" even for a monthly rate
    t.CodigoMoraJuros = cjTaxaMensal;
    t.PercentualMulta = 2; // no "multa" without its date
    // A type and a date without a value still produce the "desconto" key, but with an empty
    // object.
    t.TipoDesconto = tdValorAntecipacaoDiaCorrido;
    t.DataDesconto = QDate(2025, 4, 1);
    // With no area code in the number, the body carries "telefone" alone and no "ddd" key.
    t.Sacado.Fone = u"3333-4444"_s;
    t.Sacado.SacadoAvalista.NomeAvalista = u"AVALISTA LTDA"_s;
    // The guarantor's document is reduced to its 14 digits and gives "JURIDICA". The CEP below is
    // treated differently: it goes out with its hyphen, as 80010-000, while the payer's is sent as
    // 80010000.
    t.Sacado.SacadoAvalista.CNPJCPF = u"11.222.333/0001-81"_s;
    t.Sacado.SacadoAvalista.CEP = u"80010-000"_s;
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // The POST answer holds nothing but the code. Our number, bar code and PIX data appear only in
    // the GET answer, so finding them on the title proves that the second request was made and
    // read.
    f.Responder([&](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
        s = 200;
        if (r.linha.startsWith("POST "))
            corpo = R"({"codigoSolicitacao":"a1b2c3d4-0000-1111-2222-333344445555"})";
        else
            corpo =
                u"{\"cobranca\":{\"codigoSolicitacao\":\"a1b2c3d4-0000-1111-2222-333344445555\","
                u"\"seuNumero\":\"S-123\",\"dataEmissao\":\"2025-03-10\",\"dataVencimento\":\"2025-04-10\","
                u"\"valorNominal\":150.75,\"situacao\":\"A_RECEBER\",\"dataSituacao\":\"2025-03-10\","
                u"\"pagador\":{\"nome\":\"JOSE DA SILVA\",\"cpfCnpj\":\"12345678909\",\"endereco\":\"RUA "
                u"X\"}},"
                u"\"boleto\":{\"nossoNumero\":\"00000000123\",\"codigoBarras\":\"%1\",\"linhaDigitavel\":\"%"
                u"2\"},"
                u"\"pix\":{\"txid\":\"TX123\",\"pixCopiaECola\":\"00020101021226PIX\"}}"_s.arg(codigo, linha)
                    .toUtf8();
    });
    ASSERT_TRUE(f.Enviar());
    const QList<TRequisicaoRecebida> reqs = f.Pedidos();
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[0].linha, "POST /sandbox/cobranca/v3/cobrancas HTTP/1.1");
    EXPECT_EQ(
        QString::fromUtf8(reqs[0].corpo),
        u"{\"seuNumero\":\"\",\"valorNominal\":150.75,\"dataVencimento\":\"2025-04-10\",\"numDiasAgenda\":0,"
        u"\"desconto\":{},\"pagador\":{\"cpfCnpj\":\"12345678909\",\"tipoPessoa\":\"FISICA\","
        u"\"nome\":\"JOSÉ DA SILVA\",\"endereco\":\"RUA DAS FLORES\",\"numero\":\"10\",\"complemento\":\"\","
        u"\"bairro\":\"CENTRO\",\"cep\":\"80010000\",\"cidade\":\"CURITIBA\",\"uf\":\"PR\","
        u"\"telefone\":\"33334444\",\"email\":\"\"},\"beneficiarioFinal\":{\"nome\":\"AVALISTA LTDA\","
        u"\"cpfCnpj\":\"11222333000181\",\"tipoPessoa\":\"JURIDICA\",\"cep\":\"80010-000\",\"endereco\":\"\","
        u"\"bairro\":\"\",\"cidade\":\"\",\"uf\":\"\"}}"_s);
    EXPECT_EQ(reqs[1].linha,
              "GET /sandbox/cobranca/v3/cobrancas/a1b2c3d4-0000-1111-2222-333344445555 HTTP/1.1");
    // The detail query runs inside an inclusion, yet the configured operation must still be
    // tpInclui afterwards. A leftover query operation would turn the next registration into a GET.
    EXPECT_EQ(f.boleto.Configuracoes().WebService().Operacao, tpInclui);
    // The code is kept on the title itself as well as in its return record. The title's copy is
    // the one later operations need, as the end of this test shows by clearing it.
    EXPECT_EQ(t.NossoNumeroCorrespondente, u"a1b2c3d4-0000-1111-2222-333344445555"_s);
    const TVizeBoletoRetornoWS& r = t.RetornoWeb();
    // The stored request must be the registration body. The follow-up GET has none and must not
    // overwrite it.
    EXPECT_EQ(r.JSONEnvio, QString::fromUtf8(reqs[0].corpo));
    const TVizeBoletoTituloRet& T = r.DadosRet.TituloRet;
    EXPECT_EQ(T.NossoNumeroCorrespondente, u"a1b2c3d4-0000-1111-2222-333344445555"_s);
    EXPECT_EQ(T.NossoNumero, u"00000000123"_s);
    EXPECT_EQ(T.EMV, u"00020101021226PIX"_s);
    EXPECT_EQ(T.TxId, u"TX123"_s);
    EXPECT_EQ(T.EstadoTituloCobranca, u"A_RECEBER"_s);
    // The answer does carry a "dataSituacao", but the charge is still "A_RECEBER", so that date
    // must not be taken for a write-off date. The list test has the opposite case, "RECEBIDO",
    // where it is.
    EXPECT_FALSE(T.DataBaixa.isValid());
    EXPECT_EQ(T.Sacado.Logradouro, u"RUA X"_s);
    EXPECT_EQ(t.QrCode()->emv, u"00020101021226PIX"_s);
    ConferirComBoletoUtils({{T.CodBarras, T.LinhaDig, t.Vencimento(), t.ValorDocumento()}});

    // Cancel by the kept code; without a code nothing goes out.
    f.boleto.Configuracoes().WebService().Operacao = tpBaixa;
    ASSERT_TRUE(f.Enviar());
    ASSERT_EQ(f.Pedidos().size(), 3);
    EXPECT_EQ(f.Pedidos()[2].linha,
              "POST /sandbox/cobranca/v3/cobrancas/a1b2c3d4-0000-1111-2222-333344445555/cancelar HTTP/1.1");
    // The reason sent when none is configured differs by flavour: this text here,
    // "PAGODIRETOAOCLIENTE" in version 2.
    EXPECT_EQ(f.Pedidos()[2].corpo, R"({"motivoCancelamento":"Solicitado Pela Empresa"})");
    // With the code gone the path cannot be built. The client fails with a message before any API
    // request, so the count below stays at 3.
    t.NossoNumeroCorrespondente.clear();
    f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
    EXPECT_EQ(MensagemDaFalha([&] { f.Enviar(); }),
              u"Boleto PIX necessario informar codigoSolicitacao, Exemplo:\r\n"
              u"NossoNumeroCorrespondente := \"544f753e-76c2-7dd8-6094-cae7379d\""_s);
    EXPECT_EQ(f.Pedidos().size(), 3);
}

// The plain half sits in its own block, so its fake is gone before the PIX one with the same names
// is set up. No titles are added: a list query works from the filter alone.
TEST(InterAPI, ListQueriesInBothFlavours) {
    {
        TInterFalso f(false);
        TVizeWebService& ws = f.boleto.Configuracoes().WebService();
        ws.Operacao = tpConsulta;
        // In version 2 the written-off situation expands to "PAGO,CANCELADO" and the dates are
        // taken from dataMovimento, with "SITUACAO" as the field to filter by.
        ws.Filtro()->indicadorSituacao = isbBaixado;
        ws.Filtro()->dataMovimento->DataInicio = QDate(2025, 4, 1);
        ws.Filtro()->dataMovimento->DataFinal = QDate(2025, 4, 30);
        // The index is sent as the page asked for, paginaAtual=2. Since the answer says
        // "last":false, the records then offer 3 as the next index.
        ws.Filtro()->indiceContinuidade = 2;
        f.Responder(200, R"({"last":false,"content":[)"
                         R"({"nossoNumero":"00000000123","situacao":"pago","valorNominal":100,)"
                         R"("valorTotalRecebimento":100,"dataHoraSituacao":"2025-04-10T10:00:00"},)"
                         R"({"nossoNumero":"00000000124","situacao":"PAGO","valorNominal":50,)"
                         R"("valorTotalRecebimento":49.5,"dataHoraSituacao":"2025-04-11T10:00:00",)"
                         R"("mora":{"codigo":"VALORDIA","valor":0.2,"data":"2025-04-12"}}]})");
        ASSERT_TRUE(f.Enviar());
        ASSERT_EQ(f.Pedidos().size(), 1);
        EXPECT_EQ(
            f.Pedidos()[0].linha,
            "GET /cobranca/v2/boletos?itensPorPagina=1000&paginaAtual=2&filtrarDataPor=SITUACAO&"
            "situacao=PAGO,CANCELADO&dataInicial=2025-04-01&dataFinal=2025-04-30&ordenarPor=DATASITUACAO "
            "HTTP/1.1");
        const TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
        ASSERT_EQ(lista.Count(), 2);
        EXPECT_TRUE(lista[0]->indicadorContinuidade);
        EXPECT_EQ(lista[0]->proximoIndice, 3);
        const TVizeBoletoTituloRet& a = lista[0]->DadosRet.TituloRet;
        EXPECT_EQ(a.DataBaixa, QDate(2025, 4, 10)); // "pago" written in lower case: dated,
        EXPECT_DOUBLE_EQ(a.ValorRecebido, 0);       // but not paid
        // A record without a "mora" object reads as exempt from interest.
        EXPECT_EQ(a.CodigoMoraJuros, cjIsento);
        const TVizeBoletoTituloRet& b = lista[1]->DadosRet.TituloRet;
        EXPECT_DOUBLE_EQ(b.ValorRecebido, 49.5);
        EXPECT_EQ(b.CodigoMoraJuros, cjValorDia);
        EXPECT_EQ(b.DataMoraJuros, QDate(2025, 4, 12));
    }
    TInterFalso f(true);
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.Operacao = tpConsulta;
    ws.Filtro()->indicadorSituacao = isbAberto;
    // Open and overdue together come out as the single situation "ATRASADO", and the period is now
    // read from dataVencimento.
    ws.Filtro()->boletoVencido = ibvSim;
    ws.Filtro()->dataVencimento->DataInicio = QDate(2025, 4, 1);
    ws.Filtro()->dataVencimento->DataFinal = QDate(2025, 4, 30);
    // No index was set, so the query has no current page. The answer's "ultimaPagina":true is what
    // clears the continuation flag.
    f.Responder(200, R"({"ultimaPagina":true,"cobrancas":[{"cobranca":{"codigoSolicitacao":"c-1",)"
                     R"("situacao":"RECEBIDO","dataSituacao":"2025-04-20","valorTotalRecebido":10.5,)"
                     R"("origemRecebimento":"PIX","pagador":{"nome":"ANA","cpfCnpj":"1"}},)"
                     R"("boleto":{"nossoNumero":"9"},"pix":{"txid":"T1","pixCopiaECola":"000201"}}]})");
    ASSERT_TRUE(f.Enviar());
    ASSERT_EQ(f.Pedidos().size(), 1);
    EXPECT_EQ(
        f.Pedidos()[0].linha,
        "GET /sandbox/cobranca/v3/cobrancas?paginacao.itensPorPagina=1000&filtrarDataPor=VENCIMENTO&"
        "situacao=ATRASADO&dataInicial=2025-04-01&dataFinal=2025-04-30&ordenarPor=DATA_VENCIMENTO HTTP/1.1");
    const TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_FALSE(lista[0]->indicadorContinuidade);
    const TVizeBoletoTituloRet& c = lista[0]->DadosRet.TituloRet;
    EXPECT_EQ(c.NossoNumeroCorrespondente, u"c-1"_s);
    EXPECT_EQ(c.DataBaixa, QDate(2025, 4, 20));
    // For a received charge this field takes the origin of the payment, here "PIX", not the
    // situation.
    EXPECT_EQ(c.CodigoEstadoTituloCobranca, u"PIX"_s);
    EXPECT_DOUBLE_EQ(c.ValorRecebido, 10.5);
    EXPECT_EQ(c.NossoNumero, u"9"_s);
    EXPECT_EQ(c.EMV, u"000201"_s);
    EXPECT_EQ(c.Sacado.NomeSacado, u"ANA"_s);
}

TEST(InterAPI, RefusalsOfTheBankAndOfTheBuilder) {
    struct TCaso {
        int status;
        QByteArray corpo;
        QString codigo, versao, mensagem;
    };
    // Each case is a different error shape. In the first, the message is joined from the parts of
    // the violation: reason, " de ", property, " Valor :" and the value, which is empty here. In
    // the second, the title serves as code and the timestamp is added to the detail.
    const QList<TCaso> casos = {
        {400,
         R"({"title":"Requisicao invalida","violacoes":[{"razao":"deve ser maior que zero",)"
         R"("propriedade":"valorNominal","valor":""}]})",
         QString(), QString(), u"deve ser maior que zero de valorNominal Valor :"_s},
        {401, R"({"title":"Nao autorizado","detail":"Token expirado","timestamp":"2025-03-10T10:00:00Z"})",
         u"Nao autorizado"_s, QString(), u"Token expirado Data e Hora: 2025-03-10T10:00:00Z"_s},
        {404, R"({"codigo":"404","parametro":"nossoNumero","mensagem":"Boleto nao encontrado"})", u"404"_s,
         u"nossoNumero"_s, u"Boleto nao encontrado"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.status);
        TInterFalso f(false);
        TVizeTitulo& t = f.TituloInter(u"123"_s);
        f.Responder(c.status, c.corpo);
        // A refusal by the bank makes the send return false and leaves one rejection on the title.
        // It is not raised as a failure, unlike the unsupported operations below.
        EXPECT_FALSE(f.Enviar());
        ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
        const TVizeBoletoRejeicao& r = *t.RetornoWeb().ListaRejeicao()[0];
        EXPECT_EQ(r.Codigo, c.codigo);
        EXPECT_EQ(r.Versao, c.versao);
        EXPECT_EQ(r.Mensagem, c.mensagem);
    }
    // These operations are refused while the request is being built, so the caller gets a failure
    // message with the operation's name and the API receives nothing.
    for (const TOperacao operacao : {tpAltera, tpPIXCriar}) {
        TInterFalso f(true);
        f.boleto.Configuracoes().WebService().Operacao = operacao;
        f.TituloInter(u"123"_s);
        EXPECT_EQ(MensagemDaFalha([&] { f.Enviar(); }),
                  u"TBoletoW_Inter_APIOperação %1 nao Implementado para este Banco"_s.arg(
                      operacao == tpAltera ? u"ALTERA_BOLETO"_s : u"PIX_CRIAR"_s));
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
}

} // namespace
} // namespace qelt::test::ws
