// The Cresol boleto API against loopback fakes: the password grant's form decoded by
// Python's urllib.parse, bodies against golden texts.
#include "BancoFalsoRespostaFixa.h"
#include "ConferenciaBoletos.h"
#include "collection/webservices/cresol/CresolAPI.h"

namespace qelt::test::ws::cresol {
namespace {

// Exercises registration, change, write-off and detail query of a title over a fake token server
// and a fake API server. Each test sets the title and the operation, fixes the reply in apiStatus
// and apiCorpo, calls Enviar, then decodes what both servers received and reads the result from
// RetornoWeb. The reply has to be set before the send it belongs to. This secret holds &, + and =,
// which would split or alter a form field if they were sent unencoded.
const QString kSegredoIntegracao = u"INT&SEG+RED=O"_s;

// The production and development keys name the same loopback addresses, so the tests reach the
// fakes whichever environment the client selects.
struct TCresolFalso : TBancoFalsoRespostaFixa {
    TCresolFalso()
        : TBancoFalsoRespostaFixa(cobBancoCresol,
                                  u"[Cresol]\nProducao=%2\nDesenvolvimento=%2\nTokenProducao=%1\n"
                                  u"TokenDesenvolvimento=%1\nClientIdIntegracao=app-integra\n"
                                  u"ClientSecretIntegracao="_s +
                                      kSegredoIntegracao + u"\n"_s) {
        // KeyUser holds a complete header, name and value together. The request must carry it as
        // x-chave-usuario with only the key as its value.
        boleto.Cedente().CedenteWS().KeyUser = u"x-chave-usuario: "_s + kDevKey;
        // Sent as the form's password, next to the client id as username. The client_id and
        // client_secret fields come from the configuration text instead. The & would cut the
        // password short if it were not encoded.
        boleto.Cedente().CedenteWS().ClientSecret = u"s3nh@&x"_s;
    }
};

TEST(CresolAPI, RegistersWithAPasswordGrantWhoseValuesAreEncoded) {
    TCresolFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    t.CodigoMoraJuros = cjValorDia;
    t.ValorMoraJuros = 0.25;
    t.PercentualMulta = 2;
    // Turns the 2 in PercentualMulta into an amount: the body carries cdTipoMulta VALOR_FIXO with
    // valorMulta 2.0.
    t.MultaValorFixo = true;
    t.SetDiasDeProtesto(5);
    // Built by the bank class from the finished title, so the reply holds a code that agrees with
    // the title's due date and amount. Changing the title after this line would break that
    // agreement.
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // The bank answers with an array of one title.
    f.apiCorpo = "[" +
                 QJsonDocument(QJsonObject{{u"id"_s, u"77"_s},
                                           {u"codigoBarras"_s, codigo},
                                           {u"linhaDigitavel"_s, linha},
                                           {u"nossoNumero"_s, u"00000000123"_s},
                                           {u"dtVencimento"_s, u"2025-04-10"_s},
                                           {u"valorNominal"_s, 150.75}})
                     .toJson(QJsonDocument::Compact) +
                 "]";
    ASSERT_TRUE(f.Enviar());
    EXPECT_EQ(t.CodigoMora(), u"1"_s);

    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = tokens[0].toObject();
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/auth/realms/cresol/protocol/openid-connect/token"_s);
    // The form is compared as an array of pairs, so the order of the fields counts as well as
    // their decoded values.
    EXPECT_EQ(
        tk[u"form"_s].toArray(),
        (QJsonArray{QJsonArray{u"client_id"_s, u"app-integra"_s}, QJsonArray{u"scope"_s, kScope},
                    QJsonArray{u"client_secret"_s, kSegredoIntegracao}, QJsonArray{u"username"_s, kClientId},
                    QJsonArray{u"password"_s, u"s3nh@&x"_s}, QJsonArray{u"grant_type"_s, u"password"_s}}));
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/titulos/"_s);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"x-chave-usuario"_s), kDevKey);
    // Both sides are parsed JSON, so spacing and key order do not matter, but types do: pagadorCep
    // is a number while docPagador and tipoPagador are strings. The body is an array even for one
    // title.
    EXPECT_EQ(
        r[u"json"_s],
        JsonPython(
            R"([{"idEmissao":2,"idEspecie":2,"tipoPagador":"0","docPagador":"12345678909",)"
            R"("pagadorNome":"JOSÉ DA SILVA","pagadorEndereco":"RUA DAS FLORES","pagadorEnderecoNumero":"10",)"
            R"("pagadorBairro":"CENTRO","pagadorCep":80010000,"pagadorCidade":"CURITIBA","pagadorUf":"PR",)"
            R"("numeroDocumento":"nf-12/3","dtVencimento":"2025-04-10","dtDocumento":"2025-03-10",)"
            R"("valorNominal":150.75,"nossoNumero":")" +
            t.NossoNumero().toLatin1() +
            R"(","cdTipoJuros":"VALOR_FIXO","valorJuros":0.25,"cdTipoMulta":"VALOR_FIXO","valorMulta":2.0,)"
            R"("nrProtestoDias":5}])"));
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(t.RetornoWeb().DadosRet.IDBoleto.IDBoleto, u"77"_s);
    EXPECT_EQ(T.SeuNumero, u"00000000123"_s);
    // The code and line read from the reply are checked together with the title's own due date and
    // amount, the values they were built from.
    ConferirComBoletoUtils({{T.CodBarras, T.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    f.ConferirLog();
    // Covers the raw secret, its percent-encoded form, where & is %26, and the part of the
    // password before its &. A log that kept the encoded form would pass a check for the raw text
    // alone.
    for (const QString& segredo : {kSegredoIntegracao, u"INT%26SEG"_s, u"s3nh@"_s})
        EXPECT_FALSE(f.Log().contains(segredo)) << segredo.toStdString();
}

// Runs four operations on one title. The server keeps the requests in sending order, so the
// position in reqs identifies the operation.
TEST(CresolAPI, ChangesWritesOffAndReadsALiquidatedTitle) {
    TCresolFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    // Only the digits reach the path: ID-4567 is sent as /titulos/4567.
    t.NossoNumeroCorrespondente = u"ID-4567"_s;
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.Operacao = tpAltera;
    t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento;
    ASSERT_TRUE(f.Enviar());
    t.OcorrenciaOriginal.Tipo = toRemessaProtestar;
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpBaixa;
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpConsultaDetalhe;
    // Set just before the query, so the three earlier sends do not see it. The two occurrences of
    // type C are payments, and the later one gives 11 April, credit on 12 April and 151.5. The X
    // entry has the latest date, 20 April, and is ignored.
    f.apiCorpo =
        R"({"id":"4567","nossoNumero":"123","dtvencimento":"2025-04-10","valorNominal":150.75,)"
        R"("cdTipoMulta":"ISENTO","valorMulta":9,"cdTipoJuros":"VALOR_FIXO","valorJuros":0.5,)"
        R"("status":"liquidado","dtDocumento":"2025-03-10","pagadorNome":"JOSE",)"
        R"("ocorrencias":[{"tipo":"C","dtOcorrencia":"2025-04-09","dtCredito":"2025-04-10","valor":150},)"
        R"({"tipo":"X","dtOcorrencia":"2025-04-20","valor":1},)"
        R"({"tipo":"C","dtOcorrencia":"2025-04-11","dtCredito":"2025-04-12","valor":151.5}]})";
    ASSERT_TRUE(f.Enviar());
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 4);
    const QStringList esperado = {u"PUT /titulos/4567"_s, u"PUT /"_s, u"PUT /titulos/4567/operacao/baixar"_s,
                                  u"GET /titulos/4567"_s};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reqs[i].toObject()[u"metodo"_s].toString() + u' ' +
                      reqs[i].toObject()[u"caminho"_s].toString(),
                  esperado[i]);
    // A change of due date sends that single field, not the whole title.
    EXPECT_EQ(reqs[0].toObject()[u"json"_s], JsonPython(R"({"dtVencimento":"2025-04-10"})"));
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    // The status text liquidado is translated to code 6.
    EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"6"_s);
    EXPECT_EQ(T.DataBaixa, QDate(2025, 4, 11)); // the last payment occurrence wins
    EXPECT_EQ(T.DataCredito, QDate(2025, 4, 12));
    EXPECT_DOUBLE_EQ(T.ValorPago, 151.5);
    // The type decides over the value: ISENTO gives 0 although valorMulta is 9.
    EXPECT_DOUBLE_EQ(T.PercentualMulta, 0);
    // Reverses the mapping used on registration, where cjValorDia is sent as VALOR_FIXO.
    EXPECT_EQ(T.CodigoMoraJuros, cjValorDia);
    EXPECT_EQ(T.Sacado.NomeSacado, u"JOSE"_s);
}

TEST(CresolAPI, OtherStatusesAreRejectionsAndTheListQueryIsRefused) {
    {
        TCresolFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        t.CodigoMoraJuros = cjIsento; // the layout takes no exemption code: none is set
        // This reply has an id and a barcode but status 201, and the client files it as a
        // rejection.
        f.apiStatus = 201;
        f.apiCorpo = R"({"id":"1","codigoBarras":"123"})";
        // Enviar still returns true, so a caller has to look at ListaRejeicao to learn that the
        // title was not accepted.
        EXPECT_TRUE(f.Enviar());
        const QJsonObject corpo =
            DecodificarPython(f.api.Requisicoes())[0].toObject()[u"json"_s].toArray()[0].toObject();
        EXPECT_EQ(corpo[u"cdTipoJuros"_s].toString(), u"ISENTO"_s);
        // The default of -1 makes a missing or non-numeric field fail instead of passing as 0.
        EXPECT_EQ(corpo[u"valorJuros"_s].toInt(-1), 0);
        ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
        EXPECT_TRUE(t.RetornoWeb().ListaRejeicao()[0]->Codigo.isEmpty());
        // The barcode in the reply is not copied to the title when the answer counts as a
        // rejection.
        EXPECT_TRUE(t.RetornoWeb().DadosRet.IDBoleto.CodBarras.isEmpty());
    }
    // without the bank's id the path would name the whole collection
    for (const TOperacao op : {tpAltera, tpBaixa, tpConsultaDetalhe}) {
        TCresolFalso f;
        // A change of due date is the alteration whose path carries the id, so tpAltera depends on
        // it here. The other two operations put the id in their path as well.
        f.Titulo(u"123"_s).OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento;
        f.boleto.Configuracoes().WebService().Operacao = op;
        EXPECT_EQ(f.ErroAoEnviar(),
                  u"TBoletoW_Cresol Obrigatório informar o id do boleto (NossoNumeroCorrespondente)."_s);
        // No token was requested either, so the id is checked before authentication starts.
        EXPECT_TRUE(f.api.Requisicoes().isEmpty() && f.token.Requisicoes().isEmpty());
    }
    for (const TOperacao op : {tpConsulta, tpCancelar, tpPIXCriar}) {
        TCresolFalso f;
        f.Titulo(u"123"_s);
        f.boleto.Configuracoes().WebService().Operacao = op;
        const QString erro = f.ErroAoEnviar();
        // Only the start is compared, because the rest of the message differs with the operation.
        EXPECT_TRUE(erro.startsWith(u"TBoletoW_CresolOperação "_s)) << erro.toStdString();
        EXPECT_TRUE(f.api.Requisicoes().isEmpty() && f.token.Requisicoes().isEmpty());
    }
}

} // namespace
} // namespace qelt::test::ws::cresol
