// The PenseBank boleto API against a loopback fake: the fixed key as bearer, bodies against
// golden texts read by Python, answers with and without the "ERRO:" prefix.
#include "BancoFalsoRespostaFixa.h"
#include "ConferenciaBoletos.h"
#include "collection/webservices/pensebank/PenseBankAPI.h"

namespace qelt::test::ws::pensebank {
namespace {

// A distinctive text, so that finding it in the log can only mean the key was written there.
const QString kChavePense = u"PENSE-CHAVE-SECRETA-1"_s;

// Both environments use %2, which leads to the api fake; the token fake stays reachable only to
// show that nobody calls it.
struct TPenseFalso : TBancoFalsoRespostaFixa {
    TPenseFalso()
        : TBancoFalsoRespostaFixa(cobPenseBankAPI, u"[PenseBank]\nProducao=%2\nHomologacao=%2\n"_s) {
        // The fixed key sits in ClientID and is sent as the bearer, while KeyUser comes out in the
        // body as cnpjSh.
        boleto.Cedente().CedenteWS().ClientID = kChavePense;
        boleto.Cedente().CedenteWS().KeyUser = u"12345678000199"_s;
    }
};

// Fills in interest, fine date, discount and message so that the optional parts of the body
// appear, then reads back an answer that is not plain JSON.
TEST(PenseBankAPI, RegistersWithTheFixedKeyAndReadsAnErroPrefixedAnswer) {
    TPenseFalso f;
    f.boleto.Cedente().CedenteWS().IndicadorPix = true;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    t.SeuNumero = u"abc"_s;
    // Code 2 with a value of 1 becomes "jurosMora":{"tipo":2,"porcentagem":1.0} in the body.
    t.SetCodigoMora(u"2"_s);
    t.ValorMoraJuros = 1;
    t.DataMulta = QDate(2025, 4, 11);
    // This discount type is sent as tipo 3, and its date is written with dots, "01.04.2025",
    // unlike the slashes of the other dates.
    t.TipoDesconto = tdValorAntecipacaoDiaCorrido;
    t.DataDesconto = QDate(2025, 4, 1);
    t.ValorDesconto = 1;
    t.Mensagem << u"obrigado"_s;
    // Real digits for this title rather than filler, because the check near the end compares them
    // with its due date and amount.
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // The prefix makes the body invalid as JSON, yet the send must succeed: the reader has to get
    // past "ERRO: " to the object after it.
    f.apiCorpo = "ERRO: " +
                 QJsonDocument(QJsonObject{{u"message"_s,
                                            QJsonObject{{u"codigoBarraNumerico"_s, codigo},
                                                        {u"linhaDigitavel"_s, linha},
                                                        {u"numeroTituloCliente"_s, u"00031285570000000123"_s},
                                                        {u"idboleto"_s, 991},
                                                        {u"url_pdf"_s, u"https://pense/pdf"_s},
                                                        {u"pixQrCode"_s, u"00020126"_s},
                                                        {u"idexterno"_s, u"abc"_s}}}})
                     .toJson(QJsonDocument::Compact);
    ASSERT_TRUE(f.Enviar());
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/Boleto"_s);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Authorization"_s), u"Bearer "_s + kChavePense);
    // The key is used as it stands, so no token is requested first.
    EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    // The same SeuNumero appears twice, as "abc" in idexterno and in capitals in
    // numeroTituloBeneficiario. The message is put in capitals too, the CPF loses its punctuation
    // and the postcode becomes a number.
    EXPECT_EQ(
        r[u"json"_s],
        JsonPython(
            R"({"idexterno":"abc","dataEmissao":"10/03/2025","dataVencimento":"10/04/2025",)"
            R"("valorOriginal":150.75,"valorAbatimento":0,"indicadorAceiteTituloVencido":"N",)"
            R"("numeroDiasLimiteRecebimento":0,"codigoAceite":"N","codigoTipoTitulo":2,)"
            R"("descricaoTipoTitulo":"DM","indicadorPermissaoRecebimentoParcial":"S",)"
            R"("campoUtilizacaoBeneficiario":"NF-123","numeroTituloBeneficiario":"ABC",)"
            R"("mensagemBloquetoOcorrencia":"OBRIGADO","desconto":{"tipo":3,"dataExpiracao":"01.04.2025"},)"
            R"("jurosMora":{"tipo":2,"porcentagem":1.0},"multa":{"tipo":3},)"
            R"("pagador":{"tipoInscricao":1,"numeroInscricao":"12345678909","nome":"JOSÉ DA SILVA",)"
            R"("endereco":"RUA DAS FLORES 10","cep":80010000,"cidade":"CURITIBA","bairro":"CENTRO",)"
            R"("uf":"PR","telefone":"","email":""},"cnpjSh":"12345678000199","pix":true,)"
            R"("emailGeracao":false,"sms":false,"fatura":false})"));
    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    EXPECT_EQ(R.DadosRet.IDBoleto.IDBoleto, u"991"_s);
    // Only the last ten digits of numeroTituloCliente are kept: "00031285570000000123" gives
    // "0000000123".
    EXPECT_EQ(R.DadosRet.TituloRet.NossoNumero, u"0000000123"_s);
    EXPECT_EQ(R.DadosRet.TituloRet.SeuNumero, u"abc"_s);
    // Checks that the barcode and the typed line agree with the title's due date and amount.
    ConferirComBoletoUtils({{R.DadosRet.TituloRet.CodBarras, R.DadosRet.TituloRet.LinhaDig, t.Vencimento(),
                             t.ValorDocumento()}});
    f.ConferirLog();
    EXPECT_FALSE(f.Log().contains(kChavePense));
}

// Four sends on one title, each recorded in order: the operation picks the path, and for changes
// the occurrence type picks it.
TEST(PenseBankAPI, ChangesAndQueriesGoToTheirPaths) {
    TPenseFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    t.SeuNumero = u"abc"_s;
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.Operacao = tpAltera;
    t.OcorrenciaOriginal.Tipo = toRemessaProtestar; // without days: an empty change
    ASSERT_TRUE(f.Enviar());
    // With the days filled in, the body is no longer empty: it carries 10 days and tipoNegativacao
    // 2, and idboleto holds the document number.
    t.OcorrenciaOriginal.Tipo = toRemessaNegativacaoSerasa;
    t.SetDiasDeNegativacao(10);
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpBaixa;
    ASSERT_TRUE(f.Enviar());
    // With a title loaded, this operation asks about that title; the last test uses the same
    // operation without one.
    ws.Operacao = tpConsulta;
    f.apiCorpo =
        R"({"message":{"idboleto":"991","codigoLinhaDigitavel":"1","numeroTituloCliente":"00031285570000000123",)"
        R"("situacaoEstadoTituloCobranca":"LIQUIDADO","valorPagoSacado":150.75,)"
        R"("dataVencimentoTituloCobranca":"10/04/2025","valorOriginalTituloCobranca":150.75}})";
    ASSERT_TRUE(f.Enviar());
    const QString campo = f.boleto.Banco().MontarCampoNossoNumero(&t);
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 4);
    EXPECT_EQ(reqs[0].toObject()[u"caminho"_s].toString(), u"/BoletoProtesto"_s);
    EXPECT_EQ(reqs[0].toObject()[u"json"_s], JsonPython("{}"));
    EXPECT_EQ(reqs[1].toObject()[u"caminho"_s].toString(), u"/BoletoNegativacao"_s);
    EXPECT_EQ(reqs[1].toObject()[u"json"_s],
              JsonPython(R"({"idboleto":"nf-12/3","numeroTituloCliente":")" + campo.toLatin1() +
                         R"(","quantidadeDiasNegativacao":10,"tipoNegativacao":2})"));
    EXPECT_EQ(reqs[2].toObject()[u"caminho"_s].toString(), u"/BoletoBaixa"_s);
    // The query is a GET that carries a JSON body, so the HTTP client must not drop the body for
    // this method.
    EXPECT_EQ(reqs[3].toObject()[u"metodo"_s].toString(), u"GET"_s);
    EXPECT_EQ(reqs[3].toObject()[u"caminho"_s].toString(), u"/BoletoConsulta"_s);
    // The layout keeps the nosso número at full width: the title is asked by its own id.
    EXPECT_EQ(reqs[3].toObject()[u"json"_s], JsonPython(R"({"idexterno":"abc"})"));
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(T.EstadoTituloCobranca, u"LIQUIDADO"_s);
    // The text "10/04/2025" is read day first, giving 10 April.
    EXPECT_EQ(T.Vencimento, QDate(2025, 4, 10));
    EXPECT_DOUBLE_EQ(T.ValorPago, 150.75);
}

TEST(PenseBankAPI, ErrorAnswersBecomeRejections) {
    // The shapes an error can take: a bare message, a list under erros, a statusCode with error,
    // and a list under errors with English names. A list gives one rejection per entry, with its
    // own code; the other shapes give a single 400.
    const struct {
        QByteArray corpo;
        QStringList codigos;
    } casos[] = {
        {R"({"message":"Token invalido"})", {u"400"_s}},
        {R"({"message":"","erros":[{"codigo":"E1","mensagem":"a"},{"codigo":"E2","mensagem":"b"}]})",
         {u"E1"_s, u"E2"_s}},
        {R"({"statusCode":"400","error":"Bad Request"})", {u"400"_s}},
        {R"({"errors":[{"code":"X1","message":"m"}]})", {u"X1"_s}},
    };
    // A new fixture per case keeps one body's rejections out of the next count.
    for (const auto& c : casos) {
        TPenseFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.apiStatus = 400;
        f.apiCorpo = c.corpo;
        EXPECT_FALSE(f.Enviar());
        QStringList codigos;
        for (int i = 0; i < t.RetornoWeb().ListaRejeicao().Count(); ++i)
            codigos << t.RetornoWeb().ListaRejeicao()[i]->Codigo;
        // The body is printed on failure, since the loop alone would not tell which case broke.
        EXPECT_EQ(codigos, c.codigos) << c.corpo.toStdString();
    }
    // Operations outside this API's set raise an exception before anything is sent.
    for (const TOperacao op : {tpPIXCriar, tpTicket}) {
        TPenseFalso f;
        f.Titulo(u"123"_s);
        f.boleto.Configuracoes().WebService().Operacao = op;
        const QString erro = f.ErroAoEnviar();
        EXPECT_TRUE(erro.startsWith(u"TBoletoW_PenseBank_APIOperação "_s)) << erro.toStdString();
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
}

// No title is added, which turns the query into a list: one GET with an empty body, answered by an
// array under boletos.
TEST(PenseBankAPI, AListQueryFillsOneRecordPerBoleto) {
    TPenseFalso f;
    f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
    f.apiCorpo =
        R"({"boletos":[{"idboleto":1,"codigoLinhaDigitavel":"L1","dataVencimentoTituloCobranca":"10/04/2025",)"
        R"("valorOriginalTituloCobranca":10,"situacaoEstadoTituloCobranca":"LIQUIDADO","valor":10},)"
        R"({"idboleto":2,"dataVencimentoTituloCobranca":"11/04/2025","valorOriginalTituloCobranca":20,)"
        R"("situacaoEstadoTituloCobranca":"ABERTO","valor":20}]})";
    ASSERT_TRUE(f.Enviar());
    TListaVIZeBoletoRetornoWS& l = f.boleto.ListaConsultaRetornoWeb();
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0]->DadosRet.IDBoleto.IDBoleto, u"1"_s);
    EXPECT_DOUBLE_EQ(l[0]->DadosRet.TituloRet.ValorPago, 10);
    // The amount in valor counts as paid only for the settled boleto: LIQUIDADO gives 10, while
    // ABERTO gives 0 although its valor is 20.
    EXPECT_DOUBLE_EQ(l[1]->DadosRet.TituloRet.ValorPago, 0);
    EXPECT_EQ(l[1]->DadosRet.TituloRet.Vencimento, QDate(2025, 4, 11));
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].toObject()[u"tamanhoCorpo"_s].toInt(), 0);
}

} // namespace
} // namespace qelt::test::ws::pensebank
