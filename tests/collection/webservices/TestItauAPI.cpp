// The bank's boleto APIs (version 2 and the older registration API) against loopback fakes:
// requests decoded by Python and compared with golden bodies, answers read into the
// titles' records and the list of query answers.
#include "BancosCooperativasFalsos.h"
#include "ConferenciaBoletos.h"

namespace qelt::test::ws {
namespace {

// A beneficiary of the version 2 API (identifier 1234 0012345 7) and a title of carteira 109.
struct TItauFalso : TBancoFalso {
    // The version text selects the API: the default "V2" leads to the version 2 boleto addresses,
    // while "1.2", used by the ItauRegistro tests, leads to the older registration API.
    explicit TItauFalso(const QString& versao = u"V2"_s) : TBancoFalso(cobItau) {
        ApontarCooperativas(*this);
        boleto.Configuracoes().WebService().VersaoDF = versao;
        // The account is padded with zeros to seven digits: branch 1234, account 0012345 and digit
        // 7 make the identifier 123400123457 that the golden bodies and queries expect.
        boleto.Cedente().SetConta(u"12345"_s);
        boleto.Cedente().PIX.Chave = u" pix@empresa.com.br "_s;
    }
    TVizeTitulo& TituloItau(const QString& nossoNumero = u"12345678"_s) {
        TVizeTitulo& t = Titulo(nossoNumero);
        t.SetCarteira(u"109"_s);
        return t;
    }
    // The bar code and typeable line the layout makes for the title.
    QPair<QString, QString> Codigos(TVizeTitulo& t) {
        // The code has to be made first because the typeable line is built from it. Call this once
        // the title has its final amount and due date.
        const QString codigo = boleto.Banco().MontarCodigoBarras(&t);
        return {codigo, boleto.Banco().MontarLinhaDigitavel(codigo, &t)};
    }
};

// The identifier in the paths is the beneficiary, the carteira and our number run together:
// 123400123457, then 109, then 12345678. It fits only the values the fixture sets by default.
const QString kIdBoleto = u"12340012345710912345678"_s;

TEST(ItauAPI, RegistersAHybridBoletoWithItsPixData) {
    TItauFalso f;
    // With this flag the request goes to the PIX address, names the instrument "boleto_pix" and
    // ends with the key in "dados_qrcode".
    f.boleto.Cedente().CedenteWS().IndicadorPix = true;
    TVizeTitulo& t = f.TituloItau();
    // The rate is written with five decimals and padded to 12 digits, so 2 becomes "000000200000".
    // The days count from the due date: 11 April less 10 April gives 1.
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2025, 4, 11);
    t.ValorMoraJuros = 2;
    t.CodigoMoraJuros = cjTaxaMensal;
    t.DataMoraJuros = QDate(2025, 4, 11);
    t.TipoDesconto = tdValorFixoAteDataInformada;
    t.ValorDesconto = 5;
    t.DataDesconto = QDate(2025, 4, 5);
    t.ValorDesconto2 = 3; // no date: an empty second discount
    // An instruction is one text holding a code and a number of days. Here a blank parts them, so
    // "1 03" becomes code "1" and days "03".
    t.Frio().Instrucao1 = u"1 03"_s;
    t.Frio().Instrucao2 = u"2 10"_s;
    t.SetDiasDeProtesto(5);
    const auto [codigo, linha] = f.Codigos(t);
    f.api.status = 200;
    // The bar code and typeable line are the ones made for this title, so the check at the end can
    // compare them with its due date and amount. Accented letters are included to see that UTF-8
    // text survives the reading.
    f.api.DefinirCorpo(
        uR"({"data":{"etapa_processo_boleto":"simulacao","dado_boleto":{"codigo_carteira":"109",)"
        uR"("valor_total_titulo":"00000000000015075","codigo_especie":"01","data_emissao":"2025-03-10",)"
        uR"("pagador":{"pessoa":{"nome_pessoa":"JOSÉ DA SILVA","tipo_pessoa":{"codigo_tipo_pessoa":"F",)"
        uR"("numero_cadastro_pessoa_fisica":"12345678909"}},"endereco":{"nome_logradouro":"RUA DAS FLORES 10",)"
        uR"("nome_bairro":"CENTRO","nome_cidade":"CURITIBA","sigla_UF":"PR","numero_CEP":"80010000"}},)"
        uR"("dados_individuais_boleto":[{"id_boleto_individual":"b1c2d3","numero_nosso_numero":"12345678",)"
        uR"("data_vencimento":"2025-04-10","valor_titulo":"150.75","texto_seu_numero":"12345678",)"
        uR"("codigo_barras":"%1","numero_linha_digitavel":"%2","data_processamento":"2025-03-10",)"
        uR"("local_pagamento":"PAGÁVEL EM QUALQUER BANCO"}]},)"
        uR"("dados_qrcode":{"emv":"00020101021226","txid":"TXITAU1","location":"spi.itau.com.br/qr/1"}}})"_s
            .arg(codigo, linha)
            .toUtf8());
    ASSERT_TRUE(f.Enviar());

    // Token and API requests go to two separate fakes here, each with its own history.
    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = tokens[0].toObject();
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/api/oauth/token"_s);
    EXPECT_EQ(tk[u"form"_s].toArray(), (QJsonArray{QJsonArray{u"grant_type"_s, u"client_credentials"_s},
                                                   QJsonArray{u"client_id"_s, kClientId},
                                                   QJsonArray{u"client_secret"_s, kClientSecret}}));
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"metodo"_s].toString(), u"POST"_s);
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/pix_recebimentos_conciliacoes/v2/boletos_pix"_s);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Authorization"_s), u"Bearer "_s + kToken);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"x-itau-apikey"_s), kClientId);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"x-itau-correlationID"_s), kClientId);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Content-Type"_s), u"application/json"_s);
    // This only rules one value out: it does not fix which Accept header is sent.
    EXPECT_NE(Par(r[u"cabecalhos"_s], u"Accept"_s), u"application/json"_s);
    // Amounts go out in cents, padded to 17 digits: 150.75 becomes "00000000000015075". Some flags
    // are the texts "True" and "False" rather than JSON booleans, while "dia_util" is a real one.
    // The second discount has a value but no date and leaves an empty object in the list.
    EXPECT_EQ(
        CompararJsonPython(
            f.api.Requisicoes()[0].corpo,
            uR"({"etapa_processo_boleto":"simulacao","beneficiario":{"id_beneficiario":"123400123457"},)"
            uR"("dado_boleto":{"descricao_instrumento_cobranca":"boleto_pix","tipo_boleto":"a vista",)"
            uR"("codigo_carteira":109,"valor_total_titulo":"00000000000015075","codigo_especie":"01",)"
            uR"("valor_abatimento":"00000000000000000","data_emissao":"2025-03-10",)"
            uR"("indicador_pagamento_parcial":"True","quantidade_maximo_parcial":0,"desconto_expresso":"False",)"
            uR"("pagador":{"pessoa":{"nome_pessoa":"JOSÉ DA SILVA","tipo_pessoa":{"codigo_tipo_pessoa":"F",)"
            uR"("numero_cadastro_pessoa_fisica":"12345678909"}},"endereco":{"nome_logradouro":"RUA DAS FLORES 10",)"
            uR"("nome_bairro":"CENTRO","nome_cidade":"CURITIBA","sigla_UF":"PR","numero_CEP":"80010-000"}},)"
            uR"("dados_individuais_boleto":[{"numero_nosso_numero":"12345678","data_vencimento":"2025-04-10",)"
            uR"("valor_titulo":"00000000000015075","texto_uso_beneficiario":"0","texto_seu_numero":"12345678"}],)"
            uR"("multa":{"codigo_tipo_multa":"02","percentual_multa":"000000200000","quantidade_dias_multa":1},)"
            uR"("juros":{"codigo_tipo_juros":"90","quantidade_dias_juros":1,"percentual_juros":"000000200000"},)"
            uR"("desconto":{"codigo_tipo_desconto":"01","descontos":[{"data_desconto":"2025-04-05",)"
            uR"("valor_desconto":"00000000000000500"},{}]},)"
            uR"("recebimento_divergente":{"codigo_tipo_autorizacao":"01","codigo_tipo_recebimento":"P"},)"
            uR"("instrucao_cobranca":[{"codigo_instrucao_cobranca":"1","quantidade_dias_apos_vencimento":"03",)"
            uR"("dia_util":false},{"codigo_instrucao_cobranca":"2","quantidade_dias_apos_vencimento":"10",)"
            uR"("dia_util":false}],"protesto":{"protesto":"True","quantidade_dias_protesto":5}},)"
            uR"("dados_qrcode":{"chave":"pix@empresa.com.br"}})"_s.toUtf8()),
        u"ok"_s);
    // The monthly rate gives "90", which the body carries as "codigo_tipo_juros" and the title
    // keeps after the send.
    EXPECT_EQ(t.CodigoMora(), u"90"_s);

    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    EXPECT_EQ(R.ListaRejeicao().Count(), 0);
    const TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    EXPECT_EQ(R.DadosRet.IDBoleto.IDBoleto, u"b1c2d3"_s);
    EXPECT_EQ(T.NossoNumero, u"12345678"_s);
    EXPECT_DOUBLE_EQ(T.ValorDocumento, 150.75);
    EXPECT_EQ(T.Sacado.CNPJCPF, u"12345678909"_s);
    EXPECT_EQ(T.Mensagem, QStringList{u"PAGÁVEL EM QUALQUER BANCO"_s});
    EXPECT_EQ(T.EMV, u"00020101021226"_s);
    EXPECT_EQ(T.TxId, u"TXITAU1"_s);
    EXPECT_EQ(T.UrlPix, u"spi.itau.com.br/qr/1"_s);
    EXPECT_EQ(t.QrCode()->emv, u"00020101021226"_s);
    // In this API the bar code and typeable line are read from IDBoleto, not from TituloRet, where
    // the other fields of the answer are.
    ConferirComBoletoUtils(
        {{R.DadosRet.IDBoleto.CodBarras, R.DadosRet.IDBoleto.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    ConferirLogSemCredenciais(f);
}

// The plain boleto in the sandbox: the sandbox addresses and token path, "validacao", the
// interest code derived and kept, and the amount of 2.50 written in cents.
TEST(ItauAPI, RegistersAPlainBoletoInTheSandbox) {
    TItauFalso f;
    f.boleto.Configuracoes().WebService().Ambiente = tawsSandBox;
    TVizeTitulo& t = f.TituloItau();
    // The amount is replaced after the fixture has filled the title in. 2.50 becomes 250 cents,
    // sent as "00000000000000250".
    t.SetValorDocumento(2.5);
    // A daily value is sent as an amount, so 0.10 becomes 10 cents under "valor_juros". The
    // interest starts on 12 April, two days after the due date, hence "quantidade_dias_juros" 2.
    t.ValorMoraJuros = 0.1;
    t.CodigoMoraJuros = cjValorDia;
    t.DataMoraJuros = QDate(2025, 4, 12);
    t.PercentualMulta = 1;
    // This flag changes how the 1 above is read: it becomes the amount 1.00, sent as 100 cents in
    // "valor_multa", and not a rate of 1 percent.
    t.MultaValorFixo = true;
    t.DataMulta = QDate(2025, 4, 11);
    f.api.status = 200;
    // A very sparse answer, without individual data, codes or payer, must still count as success.
    // The total arrives in cents and is divided back: 250 gives 2.5.
    f.api.DefinirCorpo(R"({"data":{"dado_boleto":{"valor_total_titulo":"00000000000000250"}}})");
    ASSERT_TRUE(f.Enviar());
    ASSERT_EQ(f.token.Requisicoes().size(), 1);
    EXPECT_TRUE(f.token.Requisicoes()[0].linha.startsWith("POST /api/jwt "));
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].toObject()[u"caminho"_s].toString(),
              u"/itau-ep9-gtw-cash-management-ext-v2/v2/boletos"_s);
    const QJsonObject corpo = reqs[0].toObject()[u"json"_s].toObject();
    // The plain boleto is wrapped in a single "data" object, whereas the hybrid one puts the same
    // blocks at the top level. Ordem also fixes the order of the keys.
    EXPECT_EQ(Ordem(corpo), QStringList{u"data"_s});
    const QJsonObject data = corpo[u"data"_s].toObject();
    EXPECT_EQ(Ordem(data), (QStringList{u"etapa_processo_boleto"_s, u"codigo_canal_operacao"_s,
                                        u"beneficiario"_s, u"dado_boleto"_s}));
    EXPECT_EQ(data[u"etapa_processo_boleto"_s].toString(), u"validacao"_s);
    const QJsonObject dado = data[u"dado_boleto"_s].toObject();
    EXPECT_EQ(dado[u"descricao_instrumento_cobranca"_s].toString(), u"boleto"_s);
    EXPECT_EQ(dado[u"valor_total_titulo"_s].toString(), u"00000000000000250"_s);
    EXPECT_EQ(Ordem(dado[u"juros"_s]),
              (QStringList{u"codigo_tipo_juros"_s, u"quantidade_dias_juros"_s, u"valor_juros"_s}));
    EXPECT_EQ(dado[u"juros"_s].toObject()[u"valor_juros"_s].toString(), u"00000000000000010"_s);
    EXPECT_EQ(dado[u"juros"_s].toObject()[u"quantidade_dias_juros"_s].toInt(), 2);
    EXPECT_EQ(dado[u"multa"_s].toObject()[u"valor_multa"_s].toString(), u"00000000000000100"_s);
    // Blocks with nothing to say are left out altogether, not sent empty.
    EXPECT_FALSE(dado.contains(u"desconto"_s));
    EXPECT_FALSE(dado.contains(u"instrucao_cobranca"_s));
    EXPECT_EQ(t.CodigoMora(), u"93"_s);
    EXPECT_DOUBLE_EQ(t.RetornoWeb().DadosRet.TituloRet.ValorDocumento, 2.5);
}

// Changes, write-off and detail query: method, path and body as Python reads them.
TEST(ItauAPI, PerTitleOperations) {
    // Each case changes a fresh title through preparar and then names the request it must produce.
    // nome only labels the trace of a failing case.
    struct TCaso {
        const char* nome;
        TOperacao operacao;
        std::function<void(TVizeTitulo&)> preparar;
        QString metodo, caminho;
        QByteArray golden;
    };
    const QString base = u"/cash_management/v2/boletos/"_s + kIdBoleto;
    // The changes write numbers as decimal text and not as the padded digits of a registration: an
    // abatement of 12.5 is "12.50" and a rate of 2 is "2.00000". The last part of the path names
    // what is being changed.
    const QList<TCaso> casos = {
        {"abatement", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
             t.ValorAbatimento = 12.5;
         },
         u"PATCH"_s, base + u"/abatimento"_s, R"({"valor_abatimento":"12.50"})"},
        {"protest", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaProtestar;
             // The number of days must be set for a protest. The refusals test below runs the same
             // occurrence without it and expects a failure.
             t.SetDiasDeProtesto(5);
         },
         u"PATCH"_s, base + u"/protesto"_s,
         R"({"protesto":{"codigo_tipo_protesto":1,"quantidade_dias_protesto":5}})"},
        {"interest", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaCobrarJurosMora;
             // No interest type is chosen here, and the change still goes out with code "93" and
             // the daily amount "0.50".
             t.ValorMoraJuros = 0.5;
             t.DataMoraJuros = QDate(2025, 4, 11);
         },
         u"PATCH"_s, base + u"/juros"_s,
         R"({"juros":{"codigo_tipo_juros":"93","quantidade_dias_juros":1,"valor_juros":"0.50"}})"},
        {"discount rate", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaAlterarDesconto;
             t.TipoDesconto = tdPercentualAteDataInformada;
             t.ValorDesconto = 2;
             // A change of discount sends days before the due date and no date: 10 April less 5
             // April gives "quantidade_dias_desconto" 5. A registration sends the date itself.
             t.DataDesconto = QDate(2025, 4, 5);
         },
         u"PATCH"_s, base + u"/desconto"_s,
         R"({"desconto":{"codigo_tipo_desconto":"02","descontos":[{"quantidade_dias_desconto":5,"percentual_desconto":"2.00000"}]}})"},
        {"fine waived", tpAltera, [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaDispensarMulta; },
         u"PATCH"_s, base + u"/multa"_s, R"({"multa":{"codigo_tipo_multa":"03"}})"},
        {"occurrence outside the table", tpAltera,
         [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarNomeEnderecoSacado; }, u"PATCH"_s,
         base + u"/"_s, "{}"},
        {"write-off", tpBaixa, [](TVizeTitulo&) {}, u"PATCH"_s, base + u"/baixa"_s, "{}"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new fixture for each case keeps the request history at one entry and stops settings
        // from one case reaching the next.
        TItauFalso f;
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        TVizeTitulo& t = f.TituloItau();
        c.preparar(t);
        // An answer of 204 has no body to read, so the status alone has to make the send succeed.
        f.api.status = 204;
        ASSERT_TRUE(f.Enviar());
        const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(reqs[0].toObject()[u"metodo"_s].toString(), c.metodo);
        EXPECT_EQ(reqs[0].toObject()[u"caminho"_s].toString(), c.caminho);
        // Operations without fields, such as the write-off, must still send an empty JSON object
        // as their body.
        EXPECT_EQ(CompararJsonPython(f.api.Requisicoes()[0].corpo, c.golden), u"ok"_s);
        EXPECT_EQ(t.RetornoWeb().HTTPResultCode, 204);
    }
}

TEST(ItauAPI, DetailQueryReadsPaymentAndWriteOff) {
    TItauFalso f;
    f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
    TVizeTitulo& t = f.TituloItau();
    f.api.status = 200;
    // Unlike a registration, a query answers with "data" as a list. The sums are made to fit:
    // 150.75 plus a fine of 1.00 plus interest of 0.50 gives the 152.25 paid.
    f.api.DefinirCorpo(
        R"({"data":[{"id_boleto":"ab-1","dado_boleto":{"data_emissao":"2025-03-10","valor_abatimento":"1.00",)"
        R"("dados_individuais_boleto":[{"situacao_geral_boleto":"Paga","numero_nosso_numero":"12345678",)"
        R"("data_vencimento":"2025-04-10","texto_seu_numero":"S1","valor_titulo":150.75}],)"
        R"("pagamentos_cobranca":[{"data_inclusao_pagamento":"2025-04-12T10:15:30.123","valor_pago_total_cobranca":"152.25",)"
        R"("valor_pago_multa_cobranca":"1.00","valor_pago_juro_cobranca":"0.50"}],)"
        R"("baixa":{"data_inclusao_alteracao_baixa":"2025-04-13T08:00:00","motivo_baixa":"Baixa por ter sido liquidado"}}}]})");
    ASSERT_TRUE(f.Enviar());
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"metodo"_s].toString(), u"GET"_s);
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/boletoscash/v2/boletos"_s);
    // The detail query asks for one title by carteira and our number with the "specific" view,
    // while the list query uses "full". Pairs keep the order of the parameters under test.
    EXPECT_EQ(r[u"query"_s].toArray(), (QJsonArray{QJsonArray{u"id_beneficiario"_s, u"123400123457"_s},
                                                   QJsonArray{u"codigo_carteira"_s, u"109"_s},
                                                   QJsonArray{u"nosso_numero"_s, u"12345678"_s},
                                                   QJsonArray{u"view"_s, u"specific"_s}}));
    EXPECT_EQ(r[u"tamanhoCorpo"_s].toInt(), 0);
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(t.RetornoWeb().DadosRet.IDBoleto.IDBoleto, u"ab-1"_s);
    EXPECT_EQ(T.DataRegistro, QDate(2025, 3, 10));
    EXPECT_DOUBLE_EQ(T.ValorPago, 152.25);
    // Fine and interest are added together here: 1.00 plus 0.50.
    EXPECT_DOUBLE_EQ(T.ValorOutrasDespesas, 1.5);
    // The credit date is the date part of a timestamp with milliseconds, and the fraction must not
    // spoil the reading.
    EXPECT_EQ(T.DataCredito, QDate(2025, 4, 12));
    EXPECT_EQ(T.DataBaixa, QDate(2025, 4, 13));
    // The reason of the write-off takes precedence over the general situation "Paga". It is stored
    // in capitals here, while Mensagem keeps the bank's own spelling.
    EXPECT_EQ(T.EstadoTituloCobranca, u"BAIXA POR TER SIDO LIQUIDADO"_s);
    EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"06"_s);
    EXPECT_EQ(T.Mensagem, QStringList{u"Baixa por ter sido liquidado"_s});
}

TEST(ItauAPI, ListQueryPagesAndEmptyAnswers) {
    {
        TItauFalso f;
        TVizeWebService& ws = f.boleto.Configuracoes().WebService();
        ws.Operacao = tpConsulta;
        // With only the first date given, the query sends that single day as "data_inclusao" and
        // no end of period.
        ws.Filtro()->dataRegistro->DataInicio = QDate(2025, 3, 1);
        // The index is a floating-point number, and its fraction is cut off, not rounded: 2.7 must
        // ask for page 2, not page 3.
        ws.Filtro()->indiceContinuidade = 2.7;
        f.api.status = 200;
        QJsonArray data;
        for (int i = 1; i <= 3; ++i)
            data.append(QJsonObject{
                {u"id_boleto"_s, u"id%1"_s.arg(i)},
                {u"dado_boleto"_s,
                 QJsonObject{{u"data_emissao"_s, u"2025-03-0%1"_s.arg(i)},
                             {u"dados_individuais_boleto"_s,
                              QJsonArray{QJsonObject{{u"numero_nosso_numero"_s, u"0000000%1"_s.arg(i)},
                                                     {u"situacao_geral_boleto"_s, u"Em Aberto"_s}}}}}}});
        // The answer is page 2 of 3, so there is more to fetch and the next index is 2 plus 1. A
        // page equal to the total would end the reading.
        f.api.DefinirCorpo(
            QJsonDocument(QJsonObject{{u"data"_s, data},
                                      {u"page"_s, QJsonObject{{u"page"_s, 2}, {u"total_pages"_s, 3}}}})
                .toJson(QJsonDocument::Compact));
        f.Enviar();
        const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(reqs[0].toObject()[u"caminho"_s].toString(), u"/boletoscash/v2/boletos"_s);
        EXPECT_EQ(reqs[0].toObject()[u"query"_s].toArray(),
                  (QJsonArray{QJsonArray{u"id_beneficiario"_s, u"123400123457"_s},
                              QJsonArray{u"data_inclusao"_s, u"2025-03-01"_s}, QJsonArray{u"page"_s, u"2"_s},
                              QJsonArray{u"view"_s, u"full"_s}}));
        const TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
        ASSERT_EQ(lista.Count(), 3);
        // The paging data is copied to every record, so a caller can take it from whichever one it
        // holds. The order of the answer is kept: record 0 has number 00000001.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(lista[i]->indicadorContinuidade);
            EXPECT_EQ(lista[i]->proximoIndice, 3);
            EXPECT_EQ(lista[i]->DadosRet.TituloRet.NossoNumero, u"0000000%1"_s.arg(i + 1));
            EXPECT_EQ(lista[i]->DadosRet.TituloRet.CodigoEstadoTituloCobranca, u"01"_s);
        }
        // Unlike the paging data, the HTTP status is stored only in the first record, and the
        // others stay at 0. Code that wants the status of a query must look at index 0.
        EXPECT_EQ(lista[0]->HTTPResultCode, 200);
        EXPECT_EQ(lista[1]->HTTPResultCode, 0);
    }
    struct TCaso {
        int status;
        QByteArray corpo;
        QString codigo, mensagem;
    };
    // Three ways to get no titles: a successful but empty page, a failure without a body, and an
    // error the bank explains. The first gets the code "00" and a fixed text, the second takes its
    // code and text from the status, and the third uses the bank's own words.
    const QList<TCaso> casos = {
        {200, R"({"data":[],"page":{"page":1,"total_pages":1}})", u"00"_s, u"Lista de retorno vazia!"_s},
        {503, "", u"503"_s,
         u"SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde."_s},
        {400, R"({"codigo":"x","mensagem":"Filtro invalido"})", u"x"_s, u"Filtro invalido"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.status);
        TItauFalso f;
        f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
        f.api.status = c.status;
        f.api.DefinirCorpo(c.corpo);
        f.Enviar();
        // A query has no title to hold its errors, so one record is added to the list just to
        // carry the rejection. A count of 1 therefore does not mean that a title was found.
        ASSERT_EQ(f.boleto.ListaConsultaRetornoWeb().Count(), 1);
        const TVizeBoletoRetornoWS& R = *f.boleto.ListaConsultaRetornoWeb()[0];
        ASSERT_EQ(R.ListaRejeicao().Count(), 1);
        EXPECT_EQ(R.ListaRejeicao()[0]->Codigo, c.codigo);
        EXPECT_EQ(R.ListaRejeicao()[0]->Mensagem, c.mensagem);
    }
}

TEST(ItauAPI, BankRefusalsBecomeRejections) {
    {
        TItauFalso f;
        TVizeTitulo& t = f.TituloItau();
        f.api.status = 400;
        // The entries of "campos" have different sets of keys, and whatever is absent must not
        // stop the reading. The outer code and message go to CodRetorno and MsgRetorno and add no
        // rejection of their own, so the count is 3 and not 4.
        f.api.DefinirCorpo(
            R"({"codigo":"400","mensagem":"Dados invalidos","campos":[{"campo":"x","codigo":"C1","mensagem":"m1","valor":"v1"},)"
            R"({"codigo":"C2","mensagem":"m2"},{"codigo":"C3","mensagem":"m3","ocorrencia":"o3","versao":"1"}]})");
        EXPECT_FALSE(f.Enviar());
        const TVizeBoletoRetornoWS& R = t.RetornoWeb();
        EXPECT_EQ(R.CodRetorno, u"400"_s);
        EXPECT_EQ(R.MsgRetorno, u"Dados invalidos"_s);
        ASSERT_EQ(R.ListaRejeicao().Count(), 3);
        EXPECT_EQ(R.ListaRejeicao()[0]->Valor, u"v1"_s);
        EXPECT_EQ(R.ListaRejeicao()[2]->Ocorrencia, u"o3"_s);
        EXPECT_EQ(R.ListaRejeicao()[2]->Versao, u"1"_s);
    }
    TItauFalso f;
    TVizeTitulo& t = f.TituloItau();
    f.api.status = 422;
    // Without "campos" the refusal becomes a single rejection. The empty "codigo" must not win:
    // the code comes from "codigo_erro", here "12".
    f.api.DefinirCorpo(R"({"codigo":"","codigo_erro":"12","mensagem_erro":"Nosso numero duplicado"})");
    EXPECT_FALSE(f.Enviar());
    ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
    EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Codigo, u"12"_s);
    EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Mensagem, u"Nosso numero duplicado"_s);
}

TEST(ItauAPI, RefusedRequestsSendNothing) {
    struct TCaso {
        const char* nome;
        std::function<void(TItauFalso&, TVizeTitulo&)> preparar;
        QString mensagem;
        // The number of token requests expected tells when the refusal happens: 0 means before
        // authentication, 1 means the token server was asked and said no.
        int pedidosDeToken;
    };
    const QList<TCaso> casos = {
        {"operation",
         [](TItauFalso& f, TVizeTitulo&) { f.boleto.Configuracoes().WebService().Operacao = tpCancelar; },
         u"TBoletoW_Itau_APIOperação CANCELAR_BOLETO nao Implementado para este Banco"_s, 0},
        {"account",
         [](TItauFalso& f, TVizeTitulo&) {
             f.boleto.Configuracoes().WebService().Operacao = tpBaixa;
             // The account is part of every identifier, so a write-off without it cannot form its
             // path and is refused up front.
             f.boleto.Cedente().SetConta(QString());
         },
         u"TBoletoW_Itau_API Obrigatório informar o contaBeneficiario. "_s, 0},
        {"check digit",
         [](TItauFalso& f, TVizeTitulo&) {
             f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
             f.boleto.Cedente().ContaDigito.clear();
         },
         u"TBoletoW_Itau_API Obrigatório informar o DigitoVerificadorAgenciaContaBeneficiario. "_s, 0},
        {"protest days",
         [](TItauFalso& f, TVizeTitulo& t) {
             f.boleto.Configuracoes().WebService().Operacao = tpAltera;
             // The occurrence asks for a protest while the number of days is left unset, which is
             // the missing value the message names.
             t.OcorrenciaOriginal.Tipo = toRemessaProtestar;
         },
         u"DiasDeProtesto obrigatório !"_s, 0},
        {"monthly interest value",
         [](TItauFalso&, TVizeTitulo& t) {
             t.ValorMoraJuros = 1;
             // The operation is left at the fixture's default, so this refusal comes from building
             // a registration. A monthly amount is not accepted, though a monthly rate and a daily
             // amount are, as the registration tests above show.
             t.CodigoMoraJuros = cjValorMensal;
         },
         u"Não é permitido cjValorMensal na propriedade ValorMoraJuros para este Banco"_s, 0},
        {"token refused", [](TItauFalso& f, TVizeTitulo&) { f.tokenStatus = 401; },
         u"Falha na Autenticação: HTTP_Code=401 Erro="_s, 1},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TItauFalso f;
        TVizeTitulo& t = f.TituloItau();
        c.preparar(f, t);
        // The error body replaces the usual token answer only in the case that reaches the token
        // server; the others keep what the fixture set.
        f.tokenCorpo = c.pedidosDeToken ? QByteArray(R"({"error":"invalid_client"})") : f.tokenCorpo;
        EXPECT_EQ(FalhaDe([&] { f.Enviar(); }), c.mensagem);
        EXPECT_EQ(f.token.Requisicoes().size(), c.pedidosDeToken);
        // Whatever the reason for the refusal, the API must not have received a request.
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
}

// The older registration API: its own headers, token line and body, the same number forms.
TEST(ItauRegistro, RegistersWithItsKeyAndTokenLines) {
    // Version "1.2" switches the fixture to the older API, with another token path, other headers
    // and a flat body.
    TItauFalso f(u"1.2"_s);
    f.boleto.Configuracoes().WebService().Ambiente = tawsProducao;
    TVizeTitulo& t = f.TituloItau();
    // An exemption is still stated in the body, as "tipo_juros" 5 without an amount or date, and
    // the same "5" is kept on the title.
    t.CodigoMoraJuros = cjIsento;
    // In this API the instruction is cut by position: "0105" gives code "01" and days "05". The
    // two characters of "09" are all code, so no "quantidade_dias_2" is sent.
    t.Frio().Instrucao1 = u"0105"_s;
    t.Frio().Instrucao2 = u"09"_s;
    // The payer's name is cut at 30 characters, which leaves "JOSE DA SILVA COMERCIO DE ALIM".
    t.Frio().Sacado.NomeSacado = u"JOSE DA SILVA COMERCIO DE ALIMENTOS E BEBIDAS"_s;
    // Dot and hyphen are both removed, giving "80010000". The version 2 body keeps the hyphen.
    t.Frio().Sacado.CEP = u"80.010-000"_s;
    t.TipoDesconto = tdValorFixoAteDataInformada;
    t.ValorDesconto = 5;
    t.DataDesconto = QDate(2025, 4, 5);
    t.TipoDesconto2 = tdPercentualAteDataInformada;
    // The second discount has a type and a value but no date, so only its type goes out:
    // {"tipo_desconto":2}.
    t.ValorDesconto2 = 1;
    const auto [codigo, linha] = f.Codigos(t);
    f.api.status = 200;
    // The answer is flat, without the "data" wrapper of version 2, and its amount is decimal text
    // and not cents.
    f.api.DefinirCorpo(
        uR"({"pagador":{"cpf_cnpj_pagador":"12345678909","nome_razao_social_pagador":"JOSE DA SILVA"},)"
        uR"("codigo_barras":"%1","numero_linha_digitavel":"%2","nosso_numero":"12345678",)"
        uR"("vencimento_titulo":"2025-04-10","tipo_carteira_titulo":"109","valor_titulo":"150.75",)"
        uR"("local_pagamento":"ATE O VENCIMENTO EM QUALQUER BANCO"})"_s.arg(codigo, linha)
            .toUtf8());
    ASSERT_TRUE(f.Enviar());
    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(tokens[0].toObject()[u"caminho"_s].toString(), u"/identity/connect/token"_s);
    EXPECT_EQ(tokens[0].toObject()[u"basic"_s].toString(), kClientId + u':' + kClientSecret);
    // The credentials are absent from the form and go only in the basic authentication; the scope
    // takes their place. The refusals below show that an empty scope stops the request.
    EXPECT_EQ(
        tokens[0].toObject()[u"form"_s].toArray(),
        (QJsonArray{QJsonArray{u"grant_type"_s, u"client_credentials"_s}, QJsonArray{u"scope"_s, kScope}}));
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/router-gateway-app/public/codigo_barras/registro"_s);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Accept"_s), u"application/vnd.itau"_s);
    // The token travels in a header of its own, without the "Bearer " prefix that version 2 uses.
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"access_token"_s), kToken);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"itau-chave"_s), kDevKey);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"identificador"_s), u"11222333000181"_s);
    // A count of zero proves that the header is absent, which comparing a single value would not
    // show as plainly.
    EXPECT_EQ(ContarPares(r[u"cabecalhos"_s], u"Content-Type"_s), 0);
    // The check digit is computed by the bank's layout and put into the golden body, so that body
    // need not be edited if the title's number changes here.
    const QString dv = f.boleto.Banco().CalcularDigitoVerificador(&t);
    EXPECT_EQ(
        CompararJsonPython(
            f.api.Requisicoes()[0].corpo,
            uR"({"tipo_ambiente":2,"tipo_registro":1,"tipo_cobranca":1,"tipo_produto":"00006","subproduto":"00008",)"
            uR"("beneficiario":{"cpf_cnpj_beneficiario":"11222333000181","agencia_beneficiario":"1234",)"
            uR"("conta_beneficiario":"0012345","digito_verificador_conta_beneficiario":"7"},)"
            uR"("identificador_titulo_empresa":"nf-12/3","uso_banco":"","titulo_aceite":"S",)"
            uR"("pagador":{"cpf_cnpj_pagador":"12345678909","nome_pagador":"JOSE DA SILVA COMERCIO DE ALIM",)"
            uR"("logradouro_pagador":"RUA DAS FLORES 10","bairro_pagador":"CENTRO","cidade_pagador":"CURITIBA",)"
            uR"("uf_pagador":"PR","cep_pagador":"80010000"},"tipo_carteira_titulo":109,"moeda":{"codigo_moeda_cnab":"09"},)"
            uR"("nosso_numero":"12345678","digito_verificador_nosso_numero":"%1","data_vencimento":"2025-04-10",)"
            uR"("valor_cobrado":"00000000000015075","seu_numero":"","especie":"01","data_emissao":"2025-03-10",)"
            uR"("tipo_pagamento":3,"indicador_pagamento_parcial":true,"quantidade_pagamento_parcial":0,)"
            uR"("instrucao_cobranca_1":"01","quantidade_dias_1":"05","instrucao_cobranca_2":"09",)"
            uR"("juros":{"tipo_juros":5},"multa":{"tipo_multa":3},)"
            uR"("grupo_desconto":[{"tipo_desconto":1,"data_desconto":"2025-04-05","valor_desconto":"00000000000000500"},)"
            uR"({"tipo_desconto":2}],"recebimento_divergente":{"tipo_autorizacao_recebimento":"1"}})"_s
                .arg(dv)
                .toUtf8()),
        u"ok"_s);
    EXPECT_EQ(t.CodigoMora(), u"5"_s);
    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    EXPECT_EQ(R.DadosRet.TituloRet.NossoNumero, u"12345678"_s);
    EXPECT_EQ(R.DadosRet.TituloRet.Sacado.NomeSacado, u"JOSE DA SILVA"_s);
    EXPECT_DOUBLE_EQ(R.DadosRet.TituloRet.ValorDocumento, 150.75);
    ConferirComBoletoUtils(
        {{R.DadosRet.IDBoleto.CodBarras, R.DadosRet.IDBoleto.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    ConferirLogSemCredenciais(f);
}

TEST(ItauRegistro, ErrorsAndRefusals) {
    {
        TItauFalso f(u"1.2"_s);
        TVizeTitulo& t = f.TituloItau();
        f.api.status = 400;
        // Each entry of "detalhes" wraps its fields in an object called "mensagem", which has a
        // text of the same name inside. The reader has to go down one level before taking field,
        // text and value; the second entry has no value at all.
        f.api.DefinirCorpo(
            R"({"codigo":"400","mensagem":"Requisicao invalida","detalhes":[{"mensagem":{"campo":"cep_pagador",)"
            R"("mensagem":"CEP invalido","valor":"0"}},{"mensagem":{"campo":"especie","mensagem":"Especie invalida"}}]})");
        EXPECT_FALSE(f.Enviar());
        const TVizeBoletoRetornoWS& R = t.RetornoWeb();
        EXPECT_EQ(R.CodRetorno, u"400"_s);
        // The outer message ends up in OriRetorno here, whereas version 2 puts it in MsgRetorno.
        EXPECT_EQ(R.OriRetorno, u"Requisicao invalida"_s);
        ASSERT_EQ(R.ListaRejeicao().Count(), 2);
        EXPECT_EQ(R.ListaRejeicao()[0]->Campo, u"cep_pagador"_s);
        EXPECT_EQ(R.ListaRejeicao()[0]->Valor, u"0"_s);
        EXPECT_EQ(R.ListaRejeicao()[1]->Mensagem, u"Especie invalida"_s);
        EXPECT_TRUE(R.DadosRet.TituloRet.CodBarras.isEmpty());
    }
    struct TCaso {
        std::function<void(TItauFalso&, TVizeTitulo&)> preparar;
        QString mensagem;
    };
    // The cases stop at different stages: the operation, the scope, and the token. In the last one
    // the token server answers 200, but without an "access_token" that still counts as a failed
    // authentication.
    const QList<TCaso> casos = {
        {[](TItauFalso& f, TVizeTitulo&) { f.boleto.Configuracoes().WebService().Operacao = tpBaixa; },
         u"TBoletoW_ItauOperação BAIXA_BOLETO nao Implementado para este Banco"_s},
        {[](TItauFalso& f, TVizeTitulo&) { f.boleto.Cedente().CedenteWS().Scope.clear(); },
         u"Scope não Informado"_s},
        {[](TItauFalso& f, TVizeTitulo&) { f.tokenCorpo = R"({"token_type":"Bearer"})"; },
         u"Falha na Autenticação: HTTP_Code=200 Erro=access_token ausente"_s},
    };
    for (const TCaso& c : casos) {
        // The expected message also serves as the name of the case in a failure report.
        SCOPED_TRACE(c.mensagem.toStdString());
        TItauFalso f(u"1.2"_s);
        TVizeTitulo& t = f.TituloItau();
        c.preparar(f, t);
        EXPECT_EQ(FalhaDe([&] { f.Enviar(); }), c.mensagem);
        // Only the API is checked in this loop, because the case with the incomplete token answer
        // does reach the token server.
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
    // A list query has no titles to register: refused, nothing sent.
    TItauFalso f(u"1.2"_s);
    f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
    EXPECT_EQ(FalhaDe([&] { f.Enviar(); }),
              u"TBoletoW_ItauOperação CONSULTA_BOLETO nao Implementado para este Banco"_s);
    // The operation is rejected before authentication, so the token fake stays empty as well as
    // the API one.
    EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

} // namespace
} // namespace qelt::test::ws
