// The Cora invoice API against loopback fakes over mutual TLS: requests read by Python,
// bodies against golden texts, bar codes by boleto-utils.
#include "BancoFalsoRespostaFixa.h"
#include "ConferenciaBoletos.h"
#include "collection/webservices/cora/CoraAPI.h"

namespace qelt::test::ws::cora {
namespace {

// The production and the test keys point at the same two fakes, %1 being the token server and %2
// the API, so it does not matter which environment the configuration selects.
struct TCoraFalso : TBancoFalsoRespostaFixa {
    TCoraFalso()
        : TBancoFalsoRespostaFixa(
              cobBancoCora,
              u"[Cora]\nProducao=%2\nHomologacao=%2\nTokenProducao=%1\nTokenHomologacao=%1\n"_s) {
        // Without a secret the token request identifies the client by client_id and its TLS
        // certificate, hence the form of two fields and the absence of an Authorization header.
        boleto.Cedente().CedenteWS().ClientSecret.clear();
    }
};

TEST(CoraAPI, IssuesAnInvoiceWithAnIdempotencyKey) {
    TCoraFalso f;
    f.boleto.Cedente().CedenteWS().IndicadorPix = true;
    // Registration demands the value 0 here, as RefusesBeforeSending shows; the real number comes
    // back from the service in our_number.
    TVizeTitulo& t = f.Titulo(u"0"_s);
    t.SeuNumero = u" P-1 "_s;
    // Each line is closed with \r\n, the last one too, when the lines are joined into the
    // service's description.
    t.Detalhamento << u"Servico A"_s << u"Servico B"_s;
    t.Sacado.CNPJCPF = u"11.222.333/0001-81"_s;
    t.Sacado.Email = u"a@b.c"_s;
    t.ValorMoraJuros = 1;
    t.CodigoMoraJuros = cjTaxaDiaria; // leaves the code empty: an empty "Interest"
    t.DataMulta = QDate(2025, 4, 11); // without a percentage: an empty "fine"
    // Amounts leave in cents: this discount of 5 becomes 500, and the title's 150.75 becomes
    // 15075.
    t.DataDesconto = QDate(2025, 4, 5);
    t.TipoDesconto = tdValorFixoAteDataInformada;
    t.ValorDesconto = 5;
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    f.apiCorpo =
        QJsonDocument(
            QJsonObject{{u"id"_s, u"inv_1"_s},
                        {u"code"_s, u"P-1"_s},
                        {u"payment_options"_s,
                         QJsonObject{{u"bank_slip"_s, QJsonObject{{u"barcode"_s, codigo},
                                                                  {u"digitable"_s, linha},
                                                                  {u"our_number"_s, u"99900000000123"_s},
                                                                  {u"url"_s, u"https://cora/pdf/1"_s}}}}},
                        {u"pix"_s, QJsonObject{{u"emv"_s, u"00020101"_s}}}})
            .toJson(QJsonDocument::Compact);
    ASSERT_TRUE(f.Enviar());

    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = tokens[0].toObject();
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/token"_s);
    EXPECT_FALSE(tk.contains(u"basic"_s));
    EXPECT_EQ(ContarPares(tk[u"cabecalhos"_s], u"Authorization"_s), 0);
    EXPECT_EQ(tk[u"form"_s].toArray(), (QJsonArray{QJsonArray{u"client_id"_s, kClientId},
                                                   QJsonArray{u"grant_type"_s, u"client_credentials"_s}}));
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/v2/invoices"_s);
    // The key must be a UUID in uppercase and without braces; the anchors in the pattern reject
    // anything around it.
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)
                    .match(Par(r[u"cabecalhos"_s], u"Idempotency-Key"_s))
                    .hasMatch());
    // A subject is there when the client presented a certificate, which shows that the connection
    // used mutual TLS.
    EXPECT_FALSE(f.api.Requisicoes()[0].clienteSubject.isEmpty());
    EXPECT_EQ(
        r[u"json"_s],
        JsonPython(
            R"({"code":"P-1","customer":{"name":"JOSÉ DA SILVA","email":"a@b.c",)"
            R"("document":{"identity":"11222333000181","type":"CNPJ"},"address":{"street":"RUA DAS FLORES",)"
            R"("number":"10","complement":"","district":"CENTRO","zip_code":"80010000","city":"CURITIBA",)"
            R"("state":"PR"}},"payment_terms":{"due_date":"2025-04-10","Interest":{},"fine":{},)"
            R"("discount":{"data":"2025-04-05","type":"FIXED","value":500}},)"
            R"("services":[{"name":"nf-12/3","description":"Servico A\r\nServico B\r\n","amount":15075}],)"
            R"("payment_forms":["BANK_SLIP","PIX"]})"));
    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    EXPECT_EQ(R.DadosRet.IDBoleto.IDBoleto, u"inv_1"_s);
    EXPECT_EQ(R.DadosRet.IDBoleto.URLPDF, u"https://cora/pdf/1"_s);
    // The service returns fourteen digits, and the record keeps the rightmost ones that fit the
    // wallet's maximum width.
    const int largura = f.boleto.Banco().CalcularTamMaximoNossoNumero(t.Carteira());
    EXPECT_EQ(R.DadosRet.TituloRet.NossoNumero, u"99900000000123"_s.right(largura));
    EXPECT_EQ(R.DadosRet.TituloRet.EMV, u"00020101"_s);
    ConferirComBoletoUtils({{R.DadosRet.TituloRet.CodBarras, R.DadosRet.TituloRet.LinhaDig, t.Vencimento(),
                             t.ValorDocumento()}});
    f.ConferirLog();
}

// Runs three operations on one fixture, and their order matters: the requests are checked by
// position at the end, and the title's rejection list grows from the detail query to the
// cancellation.
TEST(CoraAPI, ListsPageByPageReadsAndCancelsByTheInvoiceId) {
    TCoraFalso f;
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.Operacao = tpConsulta;
    auto filtro = std::make_unique<TVizeBoletoWSFiltroConsulta>();
    filtro->indicadorSituacao = isbAberto;
    // This index is sent as page=2. Since the answer says "last":false, the record reports that
    // more follows and gives 2 + 1 = 3 as the next index.
    filtro->indiceContinuidade = 2;
    ws.SetFiltro(std::move(filtro));
    // The two items are read in different units: the open one turns 1000 cents into 10, while the
    // paid one keeps 15075 and its discount of 5 as they stand.
    f.apiCorpo =
        R"({"last":false,"items":[{"id":"inv_1","status":"PAID","total_amount":15075,)"
        R"("occurrence_date":"2025-04-12","discount":{"type":"FIXED","value":5}},)"
        R"({"id":"inv_2","status":"OPEN","total_amount":1000,"payment_terms":{"due_date":"2025-05-01"}}]})";
    ASSERT_TRUE(f.Enviar());
    TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_TRUE(lista[0]->indicadorContinuidade);
    EXPECT_EQ(lista[0]->proximoIndice, 3);
    EXPECT_EQ(lista[0]->DadosRet.IDBoleto.IDBoleto, u"inv_1"_s);
    EXPECT_DOUBLE_EQ(lista[0]->DadosRet.TituloRet.ValorPago, 15075); // a paid list item keeps cents
    EXPECT_DOUBLE_EQ(lista[0]->DadosRet.TituloRet.ValorDesconto, 5);
    EXPECT_EQ(lista[0]->DadosRet.TituloRet.DataBaixa, QDate(2025, 4, 12));
    EXPECT_EQ(lista[1]->DadosRet.TituloRet.Vencimento, QDate(2025, 5, 1));
    EXPECT_DOUBLE_EQ(lista[1]->DadosRet.TituloRet.ValorDocumento, 10);

    TVizeTitulo& t = f.Titulo(u"0"_s);
    // The invoice id, not the nosso número, goes into the path of the detail query and of the
    // cancellation.
    t.NossoNumeroCorrespondente = u"inv_1"_s;
    ws.Operacao = tpConsultaDetalhe;
    // An empty object with a success status still makes Enviar return true; that nothing was found
    // shows up as a rejection on the title, so a caller has to look at both.
    f.apiCorpo = "{}";
    EXPECT_TRUE(f.Enviar());
    ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
    EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Mensagem, u"Nenhum registro encontrado"_s);
    ws.Operacao = tpCancelar;
    f.apiStatus = 422;
    // Two codes are in this answer. The one expected in the rejection is the outer ALREADY_PAID,
    // not the x inside errors.
    f.apiCorpo = R"({"code":"ALREADY_PAID","message":"Fatura paga","errors":[{"code":"x"}]})";
    EXPECT_FALSE(f.Enviar());

    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 3);
    // Open invoices without a due-date start: only the paging items.
    EXPECT_EQ(reqs[0].toObject()[u"query"_s].toArray(),
              (QJsonArray{QJsonArray{u"perPage"_s, u"100"_s}, QJsonArray{u"page"_s, u"2"_s}}));
    EXPECT_EQ(reqs[1].toObject()[u"caminho"_s].toString(), u"/v2/invoices/inv_1"_s);
    EXPECT_EQ(reqs[2].toObject()[u"metodo"_s].toString(), u"DELETE"_s);
    EXPECT_EQ(reqs[2].toObject()[u"caminho"_s].toString(), u"/v2/invoices/inv_1"_s);
    // The record keeps the detail query's rejection; the cancellation adds its own.
    ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 2);
    EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[1]->Codigo, u"ALREADY_PAID"_s);
}

TEST(CoraAPI, RefusesBeforeSending) {
    // Here erro is a fragment looked for in the message, not the whole text. The first two cases
    // check the beginning and the end of the message for an operation that is not offered; the
    // others break a precondition: a nosso número other than 0, and a cancellation without an
    // invoice id.
    const struct {
        TOperacao operacao;
        QString nosso, id, erro;
    } casos[] = {{tpAltera, u"0"_s, u"inv_1"_s, u"TBoletoW_CoraOperação ALTERA_BOLETO"_s},
                 {tpBaixa, u"0"_s, u"inv_1"_s, u" nao Implementado para este Banco"_s},
                 {tpInclui, u"123"_s, u""_s,
                  u"Campo NossoNumero é inválido obrigatóriamente deve ser informado valor 0!"_s},
                 {tpCancelar, u"0"_s, u""_s, u"id da fatura"_s}};
    for (const auto& c : casos) {
        TCoraFalso f;
        f.Titulo(c.nosso).NossoNumeroCorrespondente = c.id;
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        const QString erro = f.ErroAoEnviar();
        EXPECT_TRUE(erro.contains(c.erro)) << erro.toStdString();
        // The token server must be untouched too, so the refusal has to come before authentication
        // and not just before the invoice request.
        EXPECT_TRUE(f.api.Requisicoes().isEmpty() && f.token.Requisicoes().isEmpty());
    }
}

} // namespace
} // namespace qelt::test::ws::cora
