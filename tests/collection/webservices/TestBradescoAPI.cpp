// The Bradesco hybrid-boleto API against a loopback fake: the JWT assertion and every
// request's signature checked by openssl, the bodies by Python's json against golden texts.
#include "AssinaturaRS256.h"
#include "BancoFalsoRespostaFixa.h"
#include "ConferenciaBoletos.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/bradesco/BradescoAPI.h"

namespace qelt::test::ws::bradesco {
namespace {

// JWT segments come without trailing "=" signs; fromBase64 decodes them without the padding.
QByteArray Base64UrlParaBytes(const QString& texto) {
    return QByteArray::fromBase64(texto.toLatin1(), QByteArray::Base64UrlEncoding);
}

// The fake bank: the token service and the API on one host, over mutual TLS.
struct TBradescoFalso : TBancoFalso {
    // The section has no token entries: both environments name the one host, and the token path is
    // served there too.
    TBradescoFalso() : TBancoFalso(cobBradesco) {
        AcrescentarServicos(u"[Bradesco]\nProducao=%2\nHomologacao=%2\n"_s);
        // With no client secret configured, the token request has to rely on the signed assertion.
        boleto.Cedente().CedenteWS().ClientSecret.clear();
        // The responder reads the members at the time of each request, so a test can change status
        // and body between two sends. It captures this, so the fake must not be copied or moved
        // while the server can still call it. The last parameter is left at the server's own
        // value.
        api.DefinirResponder([this](const TRequisicaoRecebida& r, int& status, QByteArray& corpo, int&) {
            // One server plays both roles, so the path decides: anything under /auth/server/ gets
            // the token answer, the rest the API answer.
            if (r.linha.contains("/auth/server/")) {
                status = tokenStatus;
                corpo = tokenCorpo;
            } else {
                status = apiStatus;
                corpo = apiCorpo;
            }
        });
    }
    // Splits the single request list by the same path test as the responder, keeping the order of
    // arrival. With token true it returns the grants, with false the API calls.
    QList<TRequisicaoRecebida> Pedidos(bool token) const {
        QList<TRequisicaoRecebida> r;
        for (const TRequisicaoRecebida& p : api.Requisicoes())
            if (p.linha.contains("/auth/server/") == token) r << p;
        return r;
    }
    // The token pair, tokenStatus and tokenCorpo, comes from the base; these two serve the API
    // calls. The empty object is enough for a send to succeed, as the due date change and the
    // write-off below show.
    int apiStatus = 200;
    QByteArray apiCorpo = "{}";
};

// The signature headers of a request verify over the text the bank signs.
void ConferirAssinatura(const TRequisicaoRecebida& r, const QString& metodo, const QString& caminho,
                        qint64 segundos) {
    // The nonce is the clock in milliseconds. The fake clock is compared in whole seconds, so the
    // expected text is that number followed by three zeros.
    const QString nonce = QString::fromLatin1(r.Cabecalho("X-Brad-Nonce"));
    const QString timestamp = QString::fromLatin1(r.Cabecalho("X-Brad-Timestamp"));
    EXPECT_EQ(nonce, QString::number(segundos * 1000));
    // The pattern insists on a numeric offset such as -03:00; a "Z" or a fraction of a second
    // would fail. Which offset it is does not matter, since the next check compares the instant
    // and not the local time.
    EXPECT_TRUE(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"_s)
                    .match(timestamp)
                    .hasMatch())
        << timestamp.toStdString();
    EXPECT_EQ(QDateTime::fromString(timestamp, Qt::ISODate).toSecsSinceEpoch(), segundos);
    EXPECT_EQ(r.Cabecalho("X-Brad-Algorithm"), "SHA256");
    // The acess-token header holds the client id, while the real token goes in Authorization.
    // Swapping the two would break both checks.
    EXPECT_EQ(r.Cabecalho("acess-token"), kClientId.toLatin1());
    EXPECT_EQ(r.Cabecalho("cpf-cnpj"), "11222333000181");
    EXPECT_EQ(r.Cabecalho("Authorization"), "Bearer " + kToken.toLatin1());
    // Rebuilds the signed text from what arrived: method, path, an empty line, body, token, nonce,
    // timestamp and algorithm, joined by line feeds with none at the end. The body is taken as
    // received but trimmed, so the signer has to drop outer white space as well. Any change in the
    // order or number of line feeds gives a different signature.
    const QByteArray texto = metodo.toLatin1() + '\n' + caminho.toLatin1() + "\n\n" + r.corpo.trimmed() +
                             '\n' + kToken.toLatin1() + '\n' + nonce.toLatin1() + '\n' +
                             timestamp.toLatin1() + "\nSHA256";
    EXPECT_TRUE(VerificarComOpenssl(texto, QString::fromLatin1(r.Cabecalho("X-Brad-Signature"))))
        << texto.toStdString();
}

TEST(BradescoAPI, SignerMatchesOpensslByteForByte) {
    QTemporaryDir pasta;
    const QByteArray dados = "POST\n/v1/boleto-hibrido/registrar-boleto\n\n{\"a\":1}\nT\n1\n2\nSHA256";
    const QString nossa = collection::webservices::AssinarRS256(dados, Pki().cliente.KeyPem());
    // PKCS #1 v1.5 signatures are deterministic: the same key and text give the same bytes.
    EXPECT_EQ(nossa, AssinarComOpenssl(dados));
    // The signature goes into a header and into a JWT, so it must use the URL alphabet, "-" and
    // "_" in place of "+" and "/", with no padding.
    EXPECT_FALSE(nossa.contains(u'=') || nossa.contains(u'+') || nossa.contains(u'/'));
    EXPECT_TRUE(VerificarComOpenssl(dados, nossa));
    // One added space must make the check fail. This also proves that the helper can say no,
    // without which the other verifications would mean little.
    EXPECT_FALSE(VerificarComOpenssl(dados + ' ', nossa));
}

TEST(BradescoAPI, RegistersAHybridBoletoWithAVerifiedAssertionAndSignature) {
    TBradescoFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    // The dates are sent as day counts from the due date, 10 April: interest from the 11th gives
    // qdiaInicJuro 1, the fine from the 13th gives qdiaInicMulta 3. The daily interest of 0.5 goes
    // out in cents as 50, while the 2 percent fine stays 2.0.
    t.DataMoraJuros = QDate(2025, 4, 11);
    t.ValorMoraJuros = 0.5;
    t.CodigoMoraJuros = cjValorDia;
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2025, 4, 13);
    // No limit date is set here for the second discount, and the golden body uses the due date,
    // 10.04.2025, in dlimDescBonif2. The value goes out as 5.0, not in cents.
    t.TipoDesconto2 = tdValorFixoAteDataInformada;
    t.ValorDesconto2 = 5;
    t.Sacado.Email = u"jose@exemplo.com.br"_s;
    t.Sacado.Fone = u"(41) 99876-5432"_s;
    t.Sacado.Complemento = u"APTO 1"_s;
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // The document number comes back in upper case, "NF-12/3", where the request sends "nf-12/3".
    // The check on SeuNumero can therefore tell a value read from the answer from one copied out
    // of the title.
    f.apiCorpo = QJsonDocument(QJsonObject{{u"ctitloCobrCdent"_s, u"00000000123"_s},
                                           {u"codBarras10"_s, codigo},
                                           {u"linhaDig10"_s, linha},
                                           {u"codStatus10"_s, u"01"_s},
                                           {u"snumero10"_s, u"NF-12/3"_s},
                                           {u"dataReg10"_s, u"2025-03-10"_s},
                                           {u"dataEmis10"_s, u"2025-03-10"_s},
                                           {u"valMoeda10"_s, 150.75},
                                           {u"dataVencto10"_s, u"2025-04-10"_s},
                                           {u"iconcPgtoSpi"_s, u"TXBRAD123"_s},
                                           {u"wqrcdPdraoMercd"_s, u"00020101021226"_s}})
                     .toJson(QJsonDocument::Compact);
    ASSERT_TRUE(f.Enviar());
    // Read after sending and then compared for equality with the times inside the requests, so the
    // fake clock must not move during a send. With a running clock these checks would fail now and
    // then.
    const qint64 segundos = f.relogio.Agora().toSecsSinceEpoch();

    // The token: a JWT-bearer grant whose assertion openssl verifies.
    const QList<TRequisicaoRecebida> tokens = f.Pedidos(true);
    // One title needs one token; a second grant would mean that the first was not reused or that
    // the call was repeated.
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = DecodificarPython(tokens)[0].toObject();
    EXPECT_EQ(tk[u"metodo"_s].toString(), u"POST"_s);
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/auth/server/v1.2/token"_s);
    EXPECT_EQ(Par(tk[u"cabecalhos"_s], u"Accept-Charset"_s), u"UTF-8"_s);
    const QJsonArray form = tk[u"form"_s].toArray();
    ASSERT_EQ(form.size(), 2);
    // The form is an ordered list of pairs: the grant type first, the assertion second.
    EXPECT_EQ(form[0].toArray().at(1).toString(), u"urn:ietf:params:oauth:grant-type:jwt-bearer"_s);
    // A compact JWT is header, claims and signature separated by dots.
    const QStringList partes = form[1].toArray().at(1).toString().split(u'.');
    ASSERT_EQ(partes.size(), 3);
    // The header is compared byte for byte, odd spacing included, because the signature covers the
    // encoded text and not its meaning.
    EXPECT_EQ(Base64UrlParaBytes(partes[0]), QByteArray(R"({"alg": "RS256","typ": "JWT"})"));
    const QJsonObject claims = QJsonDocument::fromJson(Base64UrlParaBytes(partes[1])).object();
    // Six is the number of claims checked below, so an extra claim fails here even if those six
    // are right.
    EXPECT_EQ(claims.keys().size(), 6);
    // The audience is the full address of the token service, host included, and so it follows the
    // port the fake was given.
    EXPECT_EQ(claims[u"aud"_s].toString(), f.api.Url(QString()) + u"/auth/server/v1.2/token"_s);
    EXPECT_EQ(claims[u"sub"_s].toString(), kClientId);
    // The assertion is valid from one hour before the clock to one hour after it, 7200 seconds in
    // all, which leaves room for clocks that disagree.
    EXPECT_EQ(claims[u"iat"_s].toInteger(), segundos - 3600);
    EXPECT_EQ(claims[u"exp"_s].toInteger(), segundos + 3600);
    // The identifier must be a JSON number: toInteger would return 0 for a string. It has the same
    // millisecond value as the nonce of the API request.
    EXPECT_EQ(claims[u"jti"_s].toInteger(), segundos * 1000);
    EXPECT_EQ(claims[u"ver"_s].toString(), u"1.2"_s);
    // The signature covers the two encoded segments with their dot, not the decoded JSON.
    EXPECT_TRUE(VerificarComOpenssl((partes[0] + u'.' + partes[1]).toLatin1(), partes[2]));

    const QList<TRequisicaoRecebida> reqs = f.Pedidos(false);
    ASSERT_EQ(reqs.size(), 1);
    // The space after the path ends it, so a longer path or a query string would not match.
    EXPECT_TRUE(reqs[0].linha.startsWith("POST /v1/boleto-hibrido/registrar-boleto "));
    EXPECT_EQ(reqs[0].Cabecalho("Content-Type"), "application/json");
    ConferirAssinatura(reqs[0], u"POST"_s, u"/v1/boleto-hibrido/registrar-boleto"_s, segundos);
    // Written from the bank's reference for this title.
    const QByteArray golden =
        R"({"registrarTitulo":1,"codUsuario":"APISERVIC","nroCpfCnpjBenef":"11222333","filCpfCnpjBenef":"0001",)"
        R"("digCpfCnpjBenef":"81","tipoAcesso":2,"cpssoaJuridContr":0,"ctpoContrNegoc":0,"nseqContrNegoc":0,)"
        R"("cidtfdProdCobr":"17","cnegocCobr":"123400000000123456","codigoBanco":237,"filler":"",)"
        R"("eNseqContrNegoc":0,"tipoRegistro":1,"cprodtServcOper":0,"ctitloCobrCdent":"00000000123",)"
        R"("ctitloCliCdent":"nf-12/3","demisTitloCobr":"10.03.2025","dvctoTitloCobr":"10.04.2025",)"
        R"("cidtfdTpoVcto":0,"cindcdEconmMoeda":"00006","vnmnalTitloCobr":15075,"qmoedaNegocTitlo":0,)"
        R"("cespceTitloCobr":2,"cindcdAceitSacdo":"N","ctpoProteTitlo":0,"ctpoPrzProte":0,)"
        R"("ctpoProteDecurs":0,"ctpoPrzDecurs":0,"cctrlPartcTitlo":0,"cformaEmisPplta":2,)"
        R"("cindcdPgtoParcial":"N","qtdePgtoParcial":0,"filler1":"","vdiaJuroMora":50,"qdiaInicJuro":1,)"
        R"("ptxJuroVcto":0,"pmultaAplicVcto":2.0,"vmultaAtrsoPgto":0,"qdiaInicMulta":3,)"
        R"("pdescBonifPgto01":0,"vdescBonifPgto01":0,"dlimDescBonif1":"","pdescBonifPgto02":0,)"
        R"("vdescBonifPgto02":5.0,"dlimDescBonif2":"10.04.2025","pdescBonifPgto03":0,"vdescBonifPgto03":0,)"
        R"("dlimDescBonif3":"","ctpoPrzCobr":1,"pdescBonifPgto":0,"vdescBonifPgto":0,"dlimBonifPgto":"",)"
        R"("vabtmtTitloCobr":0,"viofPgtoTitlo":0,"filler2":"","isacdoTitloCobr":"JOSE DA SILVA",)"
        R"("elogdrSacdoTitlo":"RUA DAS FLORES","enroLogdrSacdo":"10","ecomplLogdrSacdo":"APTO 1",)"
        R"("ccepSacdoTitlo":"80010","ccomplCepSacdo":"000","ebairoLogdrSacdo":"CENTRO",)"
        R"("imunSacdoTitlo":"CURITIBA","csglUfSacdo":"PR","indCpfCnpjSacdo":"1","nroCpfCnpjSacdo":"12345678909",)"
        R"("renderEletrSacdo":"jose@exemplo.com.br","cdddFoneSacdo":"419","cfoneSacdoTitlo":"41998765432",)"
        R"("bancoDeb":0,"agenciaDeb":0,"agenciaDebDv":0,"contaDeb":0,"bancoCentProt":0,"agenciaDvCentPr":0,)"
        R"("isacdrAvalsTitlo":"","nroCpfCnpjSacdr":"","ccepSacdrTitlo":"","ccomplCepSacdr":"",)"
        R"("elogdrSacdrAvals":"","enroLogdrSacdr":"","ecomplLogdrSacdr":"","ebairoLogdrSacdr":"",)"
        R"("imunSacdrAvals":"","csglUfSacdr":"","indCpfCnpjSacdr":"1","renderEletrSacdr":"","cdddFoneSacdr":"",)"
        R"("cfoneSacdrTitlo":"","filler3":"","fase":1,"cindcdCobrMisto":"S","ialiasAdsaoCta":"",)"
        R"("iconcPgtoSpi":"","caliasAdsaoCta":"","ilinkGeracQrcd":"","wqrcdPdraoMercd":"",)"
        R"("validadeAposVencimento":"","filler4":""})";
    EXPECT_EQ(DecodificarPython(reqs)[0].toObject()[u"json"_s], JsonPython(golden));

    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    EXPECT_EQ(R.ListaRejeicao().Count(), 0);
    // The text kept on the title must equal the body on the wire character for character, not just
    // as JSON.
    EXPECT_EQ(R.JSONEnvio, QString::fromUtf8(reqs[0].corpo));
    const TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    EXPECT_EQ(T.NossoNumero, u"00000000123"_s);
    EXPECT_EQ(T.SeuNumero, u"NF-12/3"_s);
    EXPECT_EQ(T.Vencimento, QDate(2025, 4, 10));
    EXPECT_DOUBLE_EQ(T.ValorDocumento, 150.75);
    EXPECT_EQ(T.TxId, u"TXBRAD123"_s);
    EXPECT_EQ(T.EMV, u"00020101021226"_s);
    ConferirComBoletoUtils({{T.CodBarras, T.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    f.ConferirLog();
    // The third segment is looked for because the signature is what makes the assertion usable
    // until it expires.
    EXPECT_FALSE(f.Log().contains(partes[2])) << "the assertion reached the log";
}

TEST(BradescoAPI, ChangesTheDueDateWritesOffAndReadsTheDetail) {
    TBradescoFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    // The operation alone does not choose the request: for a change the occurrence type selects
    // the address and the body.
    t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento;
    const QString campo = OnlyNumber(f.boleto.Banco().MontarCampoNossoNumero(&t));
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.Operacao = tpAltera;
    // This send and the write-off are answered by the default empty object. The detail body is set
    // only before the third send.
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpBaixa;
    ASSERT_TRUE(f.Enviar());
    ws.Operacao = tpConsultaDetalhe;
    // The detail answer wraps its fields in "titulo", whereas the registration answer has them at
    // the top level; the reader must accept both shapes.
    f.apiCorpo =
        R"({"titulo":{"ctitloCobrCdent":"00000000123","codStatus10":"LIQUIDADO","valMoeda10":150.75,)"
        R"("dataVencto10":"2025-04-10"}})";
    ASSERT_TRUE(f.Enviar());
    const qint64 segundos = f.relogio.Agora().toSecsSinceEpoch();

    const QList<TRequisicaoRecebida> reqs = f.Pedidos(false);
    ASSERT_EQ(reqs.size(), 3);
    // The change is a PATCH, the other two are POSTs, including the query, which sends its key in
    // a body.
    EXPECT_TRUE(reqs[0].linha.startsWith("PATCH /v1/boleto/alterar-titulo "));
    EXPECT_TRUE(reqs[1].linha.startsWith("POST /v1/boleto/titulo-baixar "));
    EXPECT_TRUE(reqs[2].linha.startsWith("POST /v1/boleto/titulo-consultar "));
    // The method is the first line of the signed text, so a PATCH signed as a POST would be
    // refused here.
    ConferirAssinatura(reqs[0], u"PATCH"_s, u"/v1/boleto/alterar-titulo"_s, segundos);
    ConferirAssinatura(reqs[1], u"POST"_s, u"/v1/boleto/titulo-baixar"_s, segundos);
    const QJsonArray py = DecodificarPython(reqs);
    // The change body is an array holding one object, and it uses the number with its check digit
    // as the bank class formats it, cut down to digits. The other two bodies use the plain
    // eleven-digit number.
    EXPECT_EQ(py[0].toObject()[u"json"_s],
              JsonPython(R"([{"numeroContrato":"3128557","modalidade":"35","nossoNumero":")" +
                         campo.toLatin1() + R"(","dataVencimento":"10.04.2025"}])"));
    // In negociacao the 1234 is followed by 123456 filled to seven digits, giving 12340123456; the
    // registration body fills the same part to fourteen. The CNPJ pieces move into a nested
    // object.
    EXPECT_EQ(
        py[1].toObject()[u"json"_s],
        JsonPython(R"({"cpfCnpj":{"cpfCnpj":"11222333","filial":"0001","controle":"81"},"produto":"17",)"
                   R"("negociacao":"12340123456","nossoNumero":"00000000123","sequencia":"0",)"
                   R"("codigoBaixa":"57"})"));
    // The query identifies the title with the same fields as the write-off, but ends with a
    // numeric status in place of codigoBaixa.
    EXPECT_EQ(
        py[2].toObject()[u"json"_s],
        JsonPython(R"({"cpfCnpj":{"cpfCnpj":"11222333","filial":"0001","controle":"81"},"produto":"17",)"
                   R"("negociacao":"12340123456","nossoNumero":"00000000123","sequencia":"0","status":0})"));
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(T.EstadoTituloCobranca, u"LIQUIDADO"_s);
    EXPECT_EQ(T.Vencimento, QDate(2025, 4, 10));
    EXPECT_DOUBLE_EQ(T.ValorDocumento, 150.75);
    f.ConferirLog();
}

// What the bank cannot take is refused before anything, the token included, goes out.
TEST(BradescoAPI, RefusesOperationsWithoutAnAddressBeforeSending) {
    // The last two rows use an operation that is supported, tpAltera, with occurrences that are
    // not, so the refusal has to look at both values.
    const struct {
        TOperacao operacao;
        TVizeTipoOcorrencia ocorrencia;
        QString texto;
    } casos[] = {{tpConsulta, toRemessaRegistrar, u"Operação CONSULTA_BOLETO nao Implementado"_s},
                 {tpCancelar, toRemessaRegistrar, u"nao Implementado para este Banco"_s},
                 {tpPIXCriar, toRemessaRegistrar, u"nao Implementado para este Banco"_s},
                 {tpAltera, toRemessaProtestar, u"nao Implementado para este Banco"_s},
                 {tpAltera, toRemessaConcederDesconto, u"nao Implementado para este Banco"_s}};
    for (const auto& c : casos) {
        TBradescoFalso f;
        f.Titulo(u"123"_s).OcorrenciaOriginal.Tipo = c.ocorrencia;
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        // The refusal is an exception, so the result of Enviar is not looked at; ErroDe hands back
        // the message.
        const QString erro = ErroDe([&] { f.Enviar(); });
        EXPECT_TRUE(erro.startsWith(u"TBoletoW_BradescoOperação "_s)) << erro.toStdString();
        EXPECT_TRUE(erro.contains(c.texto)) << erro.toStdString();
        // Token and API share this server, so one empty list proves that no grant was asked for
        // either.
        EXPECT_TRUE(f.api.Requisicoes().isEmpty()) << int(c.operacao);
    }
}

TEST(BradescoAPI, ErrorAnswersBecomeRejectionsAndATokenFailureRaises) {
    {
        TBradescoFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.apiStatus = 400;
        // The answer has a general code and message as well as details. When details exist they
        // alone become rejections, name as code and value as message, hence two and not three. The
        // title number in the same body must stay unread.
        f.apiCorpo =
            R"({"code":"400","message":"Erro","details":[{"name":"ctitloCobrCdent","value":"invalido"},)"
            R"({"name":"cespceTitloCobr","value":"especie"}],"ctitloCobrCdent":"1"})";
        EXPECT_FALSE(f.Enviar());
        const TVizeBoletoRetornoWS& R = t.RetornoWeb();
        ASSERT_EQ(R.ListaRejeicao().Count(), 2);
        EXPECT_EQ(R.ListaRejeicao()[1]->Codigo, u"cespceTitloCobr"_s);
        EXPECT_EQ(R.ListaRejeicao()[1]->Mensagem, u"especie"_s);
        EXPECT_TRUE(R.DadosRet.TituloRet.NossoNumero.isEmpty());
    }
    {
        TBradescoFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.apiStatus = 500;
        // Without details the general code and message form the single rejection.
        f.apiCorpo = R"({"code":"E500","message":"Sistema indisponivel"})";
        EXPECT_FALSE(f.Enviar());
        ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Codigo, u"E500"_s);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Mensagem, u"Sistema indisponivel"_s);
    }
    {
        TBradescoFalso f;
        f.Titulo(u"123"_s);
        // A refused token is not a rejection of the title: it raises, with the bank's description
        // in the message, and no API call follows.
        f.tokenStatus = 401;
        f.tokenCorpo = R"({"error_description":"assinatura invalida"})";
        const QString erro = ErroDe([&] { f.Enviar(); });
        EXPECT_TRUE(erro.startsWith(u"TBoletoW_BradescoErro ao gerar token de Autenticação: "_s))
            << erro.toStdString();
        EXPECT_TRUE(erro.contains(u"assinatura invalida"_s));
        EXPECT_TRUE(f.Pedidos(false).isEmpty());
    }
}

// The blocks whose keys depend on the title's codes.
TEST(BradescoAPI, InterestAndBeneficiaryKeysFollowTheirCodes) {
    TBradescoFalso f;
    f.boleto.Cedente().SetTipoInscricao(pFisica);
    f.boleto.Cedente().SetCNPJCPF(u"12345678909"_s);
    // Two titles in one send give two API requests, in the order in which the titles were added.
    // They share the beneficiary and differ in their interest codes.
    TVizeTitulo& a = f.Titulo(u"1"_s);
    a.SetCodigoMora(u"1"_s);
    TVizeTitulo& b = f.Titulo(u"2"_s);
    b.SetCodigoMora(u"2"_s);
    b.DataMoraJuros = QDate(2025, 4, 12);
    b.PercentualMulta = 10;
    // The fine is now an amount, so 10 means 10.00 and goes out as 1000 cents in vmultaAtrsoPgto,
    // with the percentage left at 0.
    b.MultaValorFixo = true;
    ASSERT_TRUE(f.Enviar());
    const QJsonArray py = DecodificarPython(f.Pedidos(false));
    ASSERT_EQ(py.size(), 2);
    const QJsonObject ja = py[0].toObject()[u"json"_s].toObject(),
                      jb = py[1].toObject()[u"json"_s].toObject();
    EXPECT_EQ(ja[u"nroCpfCnpjBenef"_s].toString(), u"12345678"_s);
    EXPECT_EQ(ja[u"filCpfCnpjBenef"_s].toString(), u"909"_s);
    EXPECT_EQ(ja[u"digCpfCnpjBenef"_s].toString(), u"09"_s);
    EXPECT_FALSE(ja.contains(u"qdiaInicJuro"_s));
    // The default of -1 separates a key that is missing from one that is present with 0; a plain
    // toInt would give 0 for both.
    EXPECT_EQ(ja[u"vdiaJuroMora"_s].toInt(-1), 0);
    EXPECT_EQ(ja[u"ptxJuroVcto"_s].toInt(-1), 0);
    // Under code 2 the three interest keys are all present and all zero, although the title has an
    // interest date; under code 1 the day count is left out.
    for (const char* k : {"ptxJuroVcto", "qdiaInicJuro", "vdiaJuroMora"})
        EXPECT_EQ(jb[QString::fromLatin1(k)].toInt(-1), 0) << k;
    // A fixed fine without its own date counts its days from the interest date.
    EXPECT_EQ(jb[u"vmultaAtrsoPgto"_s].toInt(), 1000);
    // 12 April less the due date of 10 April gives 2 days.
    EXPECT_EQ(jb[u"qdiaInicMulta"_s].toInt(), 2);
    EXPECT_EQ(jb[u"pmultaAplicVcto"_s].toInt(-1), 0);
}

} // namespace
} // namespace qelt::test::ws::bradesco
