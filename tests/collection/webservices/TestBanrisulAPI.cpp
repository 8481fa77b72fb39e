// The Banrisul collection API against loopback fakes: requests read by Python, bodies
// against golden texts, bar codes by boleto-utils.
#include "BancoFalsoRespostaFixa.h"
#include "ConferenciaBoletos.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/banrisul/BanrisulAPI.h"

namespace qelt::test::ws::banrisul {
namespace {

// Homologation goes to the production host: the development one here answers nothing.
struct TBanrisulFalso : TBancoFalsoRespostaFixa {
    // In the section text %1 stands for the token service and %2 for the API. Both development
    // entries point at port 1 of the loopback, so a build that picks them for homologation finds
    // no server and the sends in these tests fail.
    TBanrisulFalso()
        : TBancoFalsoRespostaFixa(
              cobBanrisul, u"[Banrisul]\nProducao=%2\nTokenProducao=%1\nDesenvolvimento=https://127.0.0.1:1\n"
                           u"TokenDesenvolvimento=https://127.0.0.1:1\n"_s) {}
};

TEST(BanrisulAPI, RegistersInHomologationOnTheProductionHostMarkedAsTest) {
    TBanrisulFalso f;
    f.boleto.Cedente().CedenteWS().IndicadorPix = true;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    // The spaces and lower case are deliberate: the golden body expects this value trimmed and
    // upper-cased as id_titulo_empresa "ABC", while seu_numero stays "nf-12/3", a value this test
    // does not set.
    t.SeuNumero = u" abc "_s;
    t.ValorMoraJuros = 0.33;
    t.CodigoMoraJuros = cjValorDia;
    t.DataMoraJuros = QDate(2025, 4, 11);
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2025, 4, 11);
    t.TipoDesconto = tdValorFixoAteDataInformada;
    t.ValorDesconto = 5;
    t.DataDesconto = QDate(2025, 4, 5);
    // These three fields make up the pag_parcial block of the golden body. No minimum is set here,
    // and the block carries valor_max "200.00" with no key for a minimum.
    t.TipoPagamento = tpAceita_Valores_entre_Minimo_Maximo;
    t.ValorMaxPagamento = 200;
    t.QtdePagamentoParcial = 2;
    // The punctuation has to go before sending: the golden body holds the fourteen digits
    // 11222333000181, and the payer becomes tipo_pessoa "J".
    t.Sacado.CNPJCPF = u"11.222.333/0001-81"_s;
    // The number and the bar code are computed before sending because both sides of the exchange
    // need them: nn goes into the golden request, the codes into the bank's answer.
    const QString nn = OnlyNumber(f.boleto.Banco().MontarCampoNossoNumero(&t));
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // The answer gives nosso_numero as a bare "123", so the ten-digit form expected further down
    // can come only from padding in the reader. The bar code must be a real one, since
    // boleto-utils decodes it at the end.
    f.apiCorpo =
        QJsonDocument(QJsonObject{{u"titulo"_s,
                                   QJsonObject{{u"nosso_numero"_s, u"123"_s},
                                               {u"codigo_barras"_s, codigo},
                                               {u"linha_digitavel"_s, linha},
                                               {u"beneficiario"_s, QJsonObject{{u"codigo"_s, u"0010"_s}}},
                                               {u"hibrido"_s, QJsonObject{{u"location"_s, u"pix/qr/1"_s},
                                                                          {u"txid"_s, u"TX1"_s},
                                                                          {u"copia_cola"_s, u"0002"_s}}}}}})
            .toJson(QJsonDocument::Compact);
    ASSERT_TRUE(f.Enviar());

    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    // An assertion that stops the test is needed here, because the lines below index the array.
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(tokens[0].toObject()[u"caminho"_s].toString(), u"/auth/oauth/v2/token"_s);
    EXPECT_EQ(tokens[0].toObject()[u"form"_s].toArray(),
              (QJsonArray{QJsonArray{u"grant_type"_s, u"client_credentials"_s},
                          QJsonArray{u"scope"_s, u"boletos"_s}}));
    EXPECT_EQ(tokens[0].toObject()[u"basic"_s].toString(), kClientId + u':' + kClientSecret);
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/cobranca/v1/boletos"_s);
    // The beneficiary code travels as a header, not in the body. The bergs-ambiente header must be
    // absent on registration, because there the test mark is "ambiente":"T" inside the JSON; the
    // write-off, which has no body, carries it as a header instead.
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"bergs-beneficiario"_s), u"3128557"_s);
    EXPECT_EQ(ContarPares(r[u"cabecalhos"_s], u"bergs-ambiente"_s), 0);
    // Parsed JSON values are compared, so key order and spacing do not matter but types do:
    // amounts are strings with two decimals ("150.75"), the fine rate is the string "2.0", and the
    // instruction codes are numbers.
    EXPECT_EQ(
        r[u"json"_s],
        JsonPython(R"({"ambiente":"T","titulo":{"nosso_numero":")" + nn.toLatin1() +
                   R"(","seu_numero":"nf-12/3","data_emissao":"2025-03-10","data_vencimento":"2025-04-10",)"
                   R"("valor_nominal":"150.75","especie":"02","id_titulo_empresa":"ABC",)"
                   R"("pagador":{"tipo_pessoa":"J","cpf_cnpj":"11222333000181","nome":"JOSÉ DA SILVA",)"
                   R"("endereco":"RUA DAS FLORES,10","cep":"80010000","cidade":"CURITIBA","uf":"PR",)"
                   R"("aceite":"N"},"instrucoes":{"juros":{"codigo":1,"data":"2025-04-11","valor":"0.33"},)"
                   R"("multa":{"codigo":2,"data":"2025-04-11","taxa":"2.0"},)"
                   R"("desconto":{"codigo":1,"data":"2025-04-05","valor":"5.00"}},)"
                   R"("pag_parcial":{"autoriza":2,"codigo":2,"tipo":1,"quantidade":2,"valor_max":"200.00"},)"
                   R"("hibrido":{"autoriza":"S"}}})"));

    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    // "123" from the answer is filled with zeros to ten digits, and the same text lands in both
    // number fields.
    EXPECT_EQ(T.NossoNumero, u"0000000123"_s);
    EXPECT_EQ(T.NossoNumeroCorrespondente, u"0000000123"_s);
    EXPECT_EQ(T.Contrato, u"0010"_s);
    EXPECT_EQ(T.TxId, u"TX1"_s);
    EXPECT_EQ(T.EMV, u"0002"_s);
    ConferirComBoletoUtils({{T.CodBarras, T.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    f.ConferirLog();
}

TEST(BanrisulAPI, WritesOffAndReadsALiquidatedTitle) {
    TBanrisulFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    const QString nn = OnlyNumber(f.boleto.Banco().MontarCampoNossoNumero(&t));
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.Operacao = tpBaixa;
    // The write-off runs against the fixture's default answer. The detail body is put in place
    // only afterwards, so the two sends get different replies from one fake.
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpConsultaDetalhe;
    // Here the amounts are JSON numbers, unlike the strings sent on registration. The paid and
    // charged values differ on purpose, 150.75 against 140.75, to show which of them is read.
    f.apiCorpo =
        R"({"titulo":{"nosso_numero":"123","carteira":"1","seu_numero":"nf-12/3",)"
        R"("data_emissao":"2025-03-10","data_vencimento":"2025-04-10","valor_nominal":150.75,)"
        R"("situacao_banrisul":"L","beneficiario":{"codigo":"0010"},"operacoes":{"data_credito":"2025-04-11",)"
        R"("data_pagamento":"2025-04-10","valor_pagamento":150.75,"valor_cobrado":140.75,)"
        R"("valor_creditado_debitado":140.75,"valor_juros_recebido":0},)"
        R"("pagador":{"cpf_cnpj":"12345678909","nome":"JOSE","cep":"80010000"}}})";
    ASSERT_TRUE(f.Enviar());
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 2);
    // Requests are kept in order of arrival: index 0 is the write-off, index 1 the detail query.
    EXPECT_EQ(reqs[0].toObject()[u"metodo"_s].toString(), u"POST"_s);
    EXPECT_EQ(reqs[0].toObject()[u"caminho"_s].toString(), u"/cobranca/v1/boletos/"_s + nn + u"/baixar"_s);
    // The write-off is a POST with no body at all, not even an empty object; the title is named by
    // the path alone.
    EXPECT_EQ(reqs[0].toObject()[u"tamanhoCorpo"_s].toInt(), 0);
    EXPECT_EQ(Par(reqs[0].toObject()[u"cabecalhos"_s], u"bergs-ambiente"_s), u"T"_s);
    EXPECT_EQ(reqs[1].toObject()[u"metodo"_s].toString(), u"GET"_s);
    EXPECT_EQ(reqs[1].toObject()[u"caminho"_s].toString(), u"/cobranca/v1/boletos/"_s + nn);
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    // The one-letter situation "L" is translated into the word.
    EXPECT_EQ(T.EstadoTituloCobranca, u"LIQUIDADO"_s);
    EXPECT_EQ(T.DataBaixa, QDate(2025, 4, 10));
    EXPECT_EQ(T.DataCredito, QDate(2025, 4, 11));
    // The value paid is the 140.75 of the charged and credited fields, not valor_pagamento. The
    // discount is then derived as 150.75 - 140.75 = 10.
    EXPECT_DOUBLE_EQ(T.ValorPago, 140.75);
    EXPECT_DOUBLE_EQ(T.ValorDesconto, 10); // not reported: what the payment fell short
    EXPECT_EQ(T.Sacado.CNPJCPF, u"12345678909"_s);
}

TEST(BanrisulAPI, ErrorsBecomeRejectionsAndUnsupportedOperationsSendNothing) {
    {
        TBanrisulFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.apiStatus = 400;
        // The second occurrence is an empty object. It still has to yield a rejection with empty
        // fields, so the count matches what the bank listed.
        f.apiCorpo = R"({"ocorrencias":[{"codigo":"E1","mensagem":"cep","complemento":"pagador.cep"},{}]})";
        EXPECT_FALSE(f.Enviar());
        const TVizeBoletoListaRejeicao& l = t.RetornoWeb().ListaRejeicao();
        ASSERT_EQ(l.Count(), 2);
        EXPECT_EQ(l[0]->Ocorrencia, u"pagador.cep"_s);
        EXPECT_TRUE(l[1]->Codigo.isEmpty() && l[1]->Mensagem.isEmpty());
    }
    {
        TBanrisulFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.apiStatus = 503;
        // With no body to read, the rejection text must come from the 503 status itself.
        f.apiCorpo.clear();
        EXPECT_FALSE(f.Enviar());
        ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Ocorrencia,
                  u"ERRO INTERNO nos servidores do Banco Banrisul."_s);
    }
    // A new fake for each operation keeps the request lists separate. An unsupported operation
    // raises an error instead of returning false.
    for (const TOperacao op : {tpAltera, tpConsulta, tpCancelar, tpPIXCriar}) {
        TBanrisulFalso f;
        f.Titulo(u"123"_s);
        f.boleto.Configuracoes().WebService().Operacao = op;
        const QString erro = f.ErroAoEnviar();
        // The class name and the message are joined with no space between them, and the check
        // depends on that exact prefix.
        EXPECT_TRUE(erro.startsWith(u"TBoletoW_BanrisulOperação "_s) &&
                    erro.endsWith(u" nao Implementado para este Banco"_s))
            << erro.toStdString();
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
        EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    }
}

} // namespace
} // namespace qelt::test::ws::banrisul
