// The bank's collection API against loopback fakes: requests decoded by Python, answers
// read into the titles' records and the list of query answers.
#include "BancoFalso.h"
#include "ConferenciaBoletos.h"
#include "collection/webservices/brasil/BancoBrasilAPI.h"
#include "fiscal/core/documentos/Descompactar.h"

#include <QHash>

namespace qelt::test::ws {
namespace {

using collection::webservices::EVizeBoletoWSException;

// The message of what fn raises (empty when it raises nothing).
template <typename F> QString Falha(F&& fn) {
    // Only the library's own exception becomes a text. Any other type leaves the helper and fails
    // the test, so a wrong kind of error can't pass as an expected message.
    try {
        fn();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return {};
}

// A body that is not a JSON object gives an empty object, so looking up a member yields an
// undefined value and no error.
QJsonObject Json(const QByteArray& corpo) {
    return QJsonDocument::fromJson(corpo).object();
}

// Follows two titles through one send: a title full of options and a nearly bare one. It checks
// the token request, then both API requests down to the order of their members, then what each
// answer left in its title's record, and last that the log tells the steps with the secrets
// masked.
TEST(BancoBrasilAPI, RegistersTwoTitlesWithOneTokenAndReadsTheAnswers) {
    TBancoFalso f(cobBancoDoBrasilAPI);
    // Goes out as the x-bb-portal-devx-cnpj-parceiro header, checked below to appear exactly once
    // per request.
    f.boleto.KeySoftwareHouse = u"12345678000199"_s;
    f.boleto.Cedente().CedenteWS().IndicadorPix = true;
    TVizeTitulo& t1 = f.Titulo(u"123"_s);
    t1.Mensagem << u"pagar ate o vencimento"_s;
    // Ten days after the due date of 2025-04-10, which the body gives as quantidadeDiasProtesto
    // 10: the API takes a number of days, not a date.
    t1.SetDataProtesto(QDate(2025, 4, 20));
    // The test sets a second discount and no first one; the body must then hold segundoDesconto
    // with no first discount beside it.
    t1.TipoDesconto2 = tdValorFixoAteDataInformada;
    t1.ValorDesconto2 = 5;
    t1.DataDesconto2 = QDate(2025, 4, 5);
    t1.ValorMoraJuros = 0.5;
    t1.CodigoMoraJuros = cjValorDia;
    t1.DataMulta = QDate(2025, 4, 11);
    t1.PercentualMulta = 2;
    TVizeTitulo& t2 = f.Titulo(u"124"_s);
    // Lower case on purpose: the request must carry it as "ABC-9".
    t2.SeuNumero = u"abc-9"_s;

    // The fake answers each nosso número with the bar code and line the layout makes for it.
    QHash<QString, QPair<QString, QString>> codigos;
    // The key is the layout's nosso número field, the same text the request sends as
    // numeroTituloCliente, so the responder can find a title's codes from the body it receives.
    for (TVizeTitulo* t : {&t1, &t2}) {
        const QString codigo = f.boleto.Banco().MontarCodigoBarras(t);
        codigos[f.boleto.Banco().MontarCampoNossoNumero(t)] = {
            codigo, f.boleto.Banco().MontarLinhaDigitavel(codigo, t)};
    }
    // The map is captured by value, so the responder keeps its own copy. For a number that is not
    // in it, value() gives a pair of empty texts, and the checks on the bar code further down
    // would then fail.
    f.api.DefinirResponder([codigos](const TRequisicaoRecebida& r, int& status, QByteArray& corpo, int&) {
        const QString numero = Json(r.corpo).value(u"numeroTituloCliente"_s).toString();
        status = 201;
        corpo =
            QJsonDocument(QJsonObject{{u"numero"_s, numero},
                                      {u"numeroCarteira"_s, u"17"_s},
                                      {u"numeroVariacaoCarteira"_s, 35},
                                      {u"codigoCliente"_s, 704950143},
                                      {u"linhaDigitavel"_s, codigos.value(numero).second},
                                      {u"codigoBarraNumerico"_s, codigos.value(numero).first},
                                      {u"numeroContratoCobranca"_s, u"19581316"_s},
                                      {u"qrCode"_s, QJsonObject{{u"url"_s, u"qrcodepix.bb.com.br/pix/v2/x"_s},
                                                                {u"txId"_s, u"BBTX"_s + numero},
                                                                {u"emv"_s, u"000201010212"_s + numero}}}})
                .toJson(QJsonDocument::Compact);
    });
    ASSERT_TRUE(f.Enviar());

    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    // One token serves both titles, because it is still valid when the second one is sent.
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = tokens[0].toObject();
    EXPECT_EQ(tk[u"metodo"_s].toString(), u"POST"_s);
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/oauth/token"_s);
    EXPECT_EQ(tk[u"basic"_s].toString(), kClientId + u':' + kClientSecret);
    EXPECT_EQ(tk[u"form"_s].toArray(), (QJsonArray{QJsonArray{u"grant_type"_s, u"client_credentials"_s},
                                                   QJsonArray{u"scope"_s, kScope}}));
    EXPECT_TRUE(tk[u"query"_s].toArray().isEmpty());

    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 2);
    for (const QJsonValue& v : reqs) {
        const QJsonObject r = v.toObject();
        EXPECT_EQ(r[u"metodo"_s].toString(), u"POST"_s);
        EXPECT_EQ(r[u"caminho"_s].toString(), u"/cobrancas/v2/boletos"_s);
        EXPECT_EQ(r[u"query"_s].toArray(), (QJsonArray{QJsonArray{u"gw-dev-app-key"_s, kDevKey}}));
        EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Authorization"_s), u"Bearer "_s + kToken);
        EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Accept"_s), u"application/json"_s);
        EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Content-Type"_s), u"application/json"_s);
        // Counted as well as compared, since a header sent twice could still show the right value
        // when looked up by name.
        EXPECT_EQ(ContarPares(r[u"cabecalhos"_s], u"x-bb-portal-devx-cnpj-parceiro"_s), 1);
        EXPECT_EQ(Par(r[u"cabecalhos"_s], u"x-bb-portal-devx-cnpj-parceiro"_s), u"12345678000199"_s);
    }
    // Requests arrive in the order the titles were added, so index 0 belongs to t1 and index 1 to
    // t2.
    const QJsonObject b1 = reqs[0].toObject()[u"json"_s].toObject();
    // The whole list is compared, so a member that is added, lost or moved fails here even if the
    // values checked afterwards are right.
    EXPECT_EQ(Ordem(b1), (QStringList{u"numeroConvenio"_s,
                                      u"numeroCarteira"_s,
                                      u"numeroVariacaoCarteira"_s,
                                      u"codigoModalidade"_s,
                                      u"dataEmissao"_s,
                                      u"dataVencimento"_s,
                                      u"valorOriginal"_s,
                                      u"valorAbatimento"_s,
                                      u"quantidadeDiasProtesto"_s,
                                      u"codigoAceite"_s,
                                      u"codigoTipoTitulo"_s,
                                      u"descricaoTipoTitulo"_s,
                                      u"indicadorPermissaoRecebimentoParcial"_s,
                                      u"campoUtilizacaoBeneficiario"_s,
                                      u"numeroTituloBeneficiario"_s,
                                      u"numeroTituloCliente"_s,
                                      u"mensagemBloquetoOcorrencia"_s,
                                      u"segundoDesconto"_s,
                                      u"jurosMora"_s,
                                      u"multa"_s,
                                      u"pagador"_s,
                                      u"indicadorPix"_s}));
    EXPECT_EQ(b1[u"numeroConvenio"_s].toInteger(), 3128557);
    EXPECT_EQ(b1[u"numeroCarteira"_s].toInt(), 17);
    EXPECT_EQ(b1[u"numeroVariacaoCarteira"_s].toInt(), 35);
    EXPECT_EQ(b1[u"codigoModalidade"_s].toInt(), 1);
    EXPECT_EQ(b1[u"dataEmissao"_s].toString(), u"10.03.2025"_s);
    EXPECT_EQ(b1[u"dataVencimento"_s].toString(), u"10.04.2025"_s);
    EXPECT_DOUBLE_EQ(b1[u"valorOriginal"_s].toDouble(), 150.75);
    // From the protest date: 20 April less the due date of 10 April.
    EXPECT_EQ(b1[u"quantidadeDiasProtesto"_s].toInt(), 10);
    EXPECT_EQ(b1[u"codigoAceite"_s].toString(), u"N"_s);
    EXPECT_EQ(b1[u"codigoTipoTitulo"_s].toInt(), 2);
    // The slash is not among the characters the field keeps; the number field keeps it.
    EXPECT_EQ(b1[u"campoUtilizacaoBeneficiario"_s].toString(), u"NF-123"_s);
    EXPECT_EQ(b1[u"numeroTituloBeneficiario"_s].toString(), u"NF-12/3"_s);
    // Twenty characters: "000", the seven digits of the agreement 3128557, then the title's number
    // filled to ten digits, "0000000123".
    EXPECT_EQ(b1[u"numeroTituloCliente"_s].toString(), u"00031285570000000123"_s);
    EXPECT_EQ(b1[u"mensagemBloquetoOcorrencia"_s].toString(), u"PAGAR ATE O VENCIMENTO"_s);
    const QJsonObject desconto = b1[u"segundoDesconto"_s].toObject();
    EXPECT_EQ(Ordem(desconto), (QStringList{u"tipo"_s, u"dataExpiracao"_s, u"valor"_s}));
    EXPECT_EQ(desconto[u"dataExpiracao"_s].toString(), u"05.04.2025"_s);
    EXPECT_EQ(Ordem(b1[u"jurosMora"_s]), (QStringList{u"tipo"_s, u"valor"_s}));
    // The daily amount is type 1, and the title's own CodigoMora reads the same code after the
    // send.
    EXPECT_EQ(b1[u"jurosMora"_s].toObject()[u"tipo"_s].toInt(), 1);
    EXPECT_EQ(t1.CodigoMora(), u"1"_s);
    EXPECT_EQ(Ordem(b1[u"multa"_s]), (QStringList{u"tipo"_s, u"data"_s, u"porcentagem"_s}));
    EXPECT_EQ(b1[u"multa"_s].toObject()[u"tipo"_s].toInt(), 2);
    const QJsonObject pagador = b1[u"pagador"_s].toObject();
    EXPECT_EQ(Ordem(pagador), (QStringList{u"tipoInscricao"_s, u"numeroInscricao"_s, u"nome"_s, u"endereco"_s,
                                           u"cep"_s, u"cidade"_s, u"bairro"_s, u"uf"_s}));
    EXPECT_EQ(pagador[u"tipoInscricao"_s].toInt(), 1);
    // Read with toInteger because 12345678909 is beyond the range of a 32-bit int, for which toInt
    // would return its default of 0.
    EXPECT_EQ(pagador[u"numeroInscricao"_s].toInteger(), 12345678909);
    EXPECT_EQ(pagador[u"nome"_s].toString(), u"JOSÉ DA SILVA"_s);
    // Street and house number travel as one text joined by a space.
    EXPECT_EQ(pagador[u"endereco"_s].toString(), u"RUA DAS FLORES 10"_s);
    EXPECT_EQ(pagador[u"cep"_s].toInt(), 80010000);
    EXPECT_EQ(b1[u"indicadorPix"_s].toString(), u"S"_s);
    const QJsonObject b2 = reqs[1].toObject()[u"json"_s].toObject();
    EXPECT_EQ(b2[u"numeroTituloBeneficiario"_s].toString(), u"ABC-9"_s);
    // Without a protest date the member is still sent, as 0, whereas a fine that was not set is
    // left out altogether.
    EXPECT_EQ(b2[u"quantidadeDiasProtesto"_s].toInt(), 0);
    EXPECT_FALSE(b2.contains(u"multa"_s));

    QList<TBoletoLido> lidos;
    for (TVizeTitulo* t : {&t1, &t2}) {
        const TVizeBoletoRetornoWS& r = t->RetornoWeb();
        EXPECT_EQ(r.HTTPResultCode, 201);
        EXPECT_EQ(r.Header.Operacao, tpInclui);
        EXPECT_EQ(r.ListaRejeicao().Count(), 0);
        // The record keeps the body exactly as it went over the wire. The address comparison picks
        // the request that belongs to this title.
        EXPECT_EQ(r.JSONEnvio, QString::fromUtf8(f.api.Requisicoes()[t == &t1 ? 0 : 1].corpo));
        const TVizeBoletoTituloRet& T = r.DadosRet.TituloRet;
        // The bar code is stored twice, in the boleto's id block and in the title block, and both
        // copies must agree.
        EXPECT_EQ(T.CodBarras, r.DadosRet.IDBoleto.CodBarras);
        EXPECT_EQ(T.Contrato, u"19581316"_s);
        // Modalidade receives the portfolio's variation, numeroVariacaoCarteira, and not the
        // portfolio number 17.
        EXPECT_EQ(T.Modalidade, 35);
        EXPECT_DOUBLE_EQ(T.CodigoCliente, 704950143);
        // The PIX text of the answer is also copied to the title itself. Since the fake puts the
        // nosso número in it, a swap between the two titles would show.
        EXPECT_EQ(t->QrCode()->emv, u"000201010212"_s + f.boleto.Banco().MontarCampoNossoNumero(t));
        // Code and line come from the answer, due date and amount from the title. The outside
        // check thus finds a code that is well formed but belongs to another boleto.
        lidos.append({r.DadosRet.IDBoleto.CodBarras, r.DadosRet.IDBoleto.LinhaDig, t->Vencimento(),
                      t->ValorDocumento()});
    }
    // The short form of the number: the first ten characters go, then the leading zeros, so
    // "00031285570000000123" becomes "123".
    EXPECT_EQ(t1.RetornoWeb().DadosRet.TituloRet.NossoNumeroCorrespondente, u"123"_s);
    EXPECT_EQ(t2.RetornoWeb().DadosRet.TituloRet.TxId, u"BBTX00031285570000000124"_s);
    ConferirComBoletoUtils(lidos);

    f.ConferirLog();
    const QString log = f.Log();
    // The steps and the address must be in the log, while the application key, the authorization
    // header and the access token appear only as asterisks.
    for (const QString& texto :
         {u"Autenticando Token... "_s, u"Comando Enviar: TOAuth"_s, u"Validade: "_s,
          u"Comando Enviar: TBoletoW_BancoBrasil_API"_s, u"URL: [POST] https://127.0.0.1:"_s,
          u"Código do Envio: 201 1.1 Teste"_s, u"gw-dev-app-key=*****"_s, u"Authorization: *****"_s,
          u"\"access_token\":\"*****\""_s})
        EXPECT_TRUE(log.contains(texto)) << texto.toStdString();
}

// How long a token serves: reused while valid, asked again once it is not.
TEST(BancoBrasilAPI, TokenIsAskedAgainOnlyWhenItIsNoLongerValid) {
    // A row changes one thing about the token and tells how many token requests two titles then
    // cause, and which bearer both API requests must carry.
    struct TCaso {
        const char* nome;
        std::function<void(TBancoFalso&)> preparar;
        int pedidosDeToken;
        QString bearer;
    };
    // Two titles make reuse visible: one request means that the second title used the first one's
    // token, two that it was asked for again, and none that the host's own token was enough. An
    // answer without expires_in gives a token that isn't kept for the next title.
    const QList<TCaso> casos = {
        {"valid for the whole call", [](TBancoFalso&) {}, 1, kToken},
        {"expiry reached exactly",
         [](TBancoFalso& f) {
             // Runs once a token has been obtained and moves the fake clock forward by 3600
             // seconds. The second title then finds the token at the very end of its life, which
             // already counts as expired.
             f.boleto.OnDepoisAutenticar = [&f](const QString&, const QDateTime&) {
                 f.relogio.Avancar(3600 * 1000);
             };
         },
         2, kToken},
        {"answer without expires_in",
         [](TBancoFalso& f) { f.tokenCorpo = R"({"access_token":"TOKEN-SECRETO-123"})"; }, 2, kToken},
        {"the host supplies a valid token",
         [](TBancoFalso& f) {
             // Called before authentication with the token and its expiry open to change. The
             // expiry must lie ahead of the fake clock, not the machine's, for the token to count
             // as valid; 60 seconds ahead, it serves both titles.
             f.boleto.OnAntesAutenticar = [&f](QString& token, QDateTime& validade) {
                 token = u"TOKEN-DO-HOST"_s;
                 validade = f.relogio.Agora().addSecs(60);
             };
         },
         0, u"TOKEN-DO-HOST"_s},
        {"the host's empty token forces a request",
         [](TBancoFalso& f) {
             // Clearing the token in the hook discards one that would still be valid, so the
             // second title asks again.
             f.boleto.OnAntesAutenticar = [](QString& token, QDateTime&) { token.clear(); };
         },
         2, kToken},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TBancoFalso f(cobBancoDoBrasilAPI);
        f.Titulo(u"123"_s);
        f.Titulo(u"124"_s);
        f.api.status = 201;
        f.api.DefinirCorpo(R"({"numero":"00031285570000000123"})");
        // Comes after the default answers and before the send, so a case can replace the token
        // body or install its hooks in time. The hooks hold f by reference, which is fine while f
        // lives to the end of this pass.
        c.preparar(f);
        QList<QDateTime> depois;
        ASSERT_TRUE(f.Enviar());
        EXPECT_EQ(f.token.Requisicoes().size(), c.pedidosDeToken);
        ASSERT_EQ(f.api.Requisicoes().size(), 2);
        for (const TRequisicaoRecebida& r : f.api.Requisicoes())
            EXPECT_EQ(QString::fromLatin1(r.Cabecalho("Authorization")), u"Bearer "_s + c.bearer);
    }
}

// A token request that fails stops the send: the API never hears of the title.
TEST(BancoBrasilAPI, AFailedTokenRequestSendsNothing) {
    struct TCaso {
        int status;
        QByteArray corpo;
        QString mensagem;
    };
    // The reason is looked for in steps: error_description, then error_title when the description
    // is empty, then the raw body when it is not JSON. A status of 200 is no success by itself:
    // without an access_token it fails like the others.
    const QList<TCaso> casos = {
        {401, R"({"error":"invalid_client","error_description":"Credenciais invalidas"})",
         u"Falha na Autenticação: HTTP_Code=401 Erro=Credenciais invalidas"_s},
        {400, R"({"error_description":"","error_title":"Requisicao malformada"})",
         u"Falha na Autenticação: HTTP_Code=400 Erro=Requisicao malformada"_s},
        {503, "<html>Servico indisponivel</html>",
         u"Falha na Autenticação: HTTP_Code=503 Erro=<html>Servico indisponivel</html>"_s},
        {200, R"({"token_type":"Bearer"})",
         u"Falha na Autenticação: HTTP_Code=200 Erro=access_token ausente"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.status);
        TBancoFalso f(cobBancoDoBrasilAPI);
        f.Titulo(u"123"_s);
        f.tokenStatus = c.status;
        f.tokenCorpo = c.corpo;
        // The failure reaches the caller as an exception, unlike a refusal by the API itself,
        // which becomes a rejection in the record.
        EXPECT_EQ(Falha([&] { f.Enviar(); }), c.mensagem);
        EXPECT_EQ(f.token.Requisicoes().size(), 1);
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
        // The same message that is raised must also be in the log, after the words "Falha Envio:
        // ".
        EXPECT_TRUE(f.Log().contains(u"Falha Envio: "_s + c.mensagem));
        f.ConferirLog();
    }
    // Without a scope nothing at all is sent.
    TBancoFalso f(cobBancoDoBrasilAPI);
    f.Titulo(u"123"_s);
    // The scope is checked before anything goes out, so even the token endpoint sees no request.
    f.boleto.Cedente().CedenteWS().Scope.clear();
    EXPECT_EQ(Falha([&] { f.Enviar(); }), u"Scope não Informado"_s);
    EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

TEST(BancoBrasilAPI, ProductionSendsTheTokenParametersInTheQuery) {
    TBancoFalso f(cobBancoDoBrasilAPI);
    // Only the environment differs from the registration test, where the same two parameters
    // travel in the form body and the query is empty.
    f.boleto.Configuracoes().WebService().Ambiente = tawsProducao;
    f.Titulo(u"123"_s);
    f.api.status = 201;
    f.api.DefinirCorpo("{}");
    ASSERT_TRUE(f.Enviar());
    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = tokens[0].toObject();
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/oauth/token"_s);
    EXPECT_EQ(tk[u"query"_s].toArray(), (QJsonArray{QJsonArray{u"grant_type"_s, u"client_credentials"_s},
                                                    QJsonArray{u"scope"_s, kScope}}));
    // The parameters must not be sent twice: with them in the query the body has to be empty.
    EXPECT_EQ(tk[u"tamanhoCorpo"_s].toInt(), 0);
    EXPECT_EQ(tk[u"basic"_s].toString(), kClientId + u':' + kClientSecret);
    // the production gateway's name of the application key
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].toObject()[u"query"_s].toArray(), (QJsonArray{QJsonArray{u"gw-app-key"_s, kDevKey}}));
}

// Per-title operations: method, path, query and body as Python reads them, and the answer
// as the record holds it.
TEST(BancoBrasilAPI, PerTitleOperationsAndTheirAnswers) {
    // An empty preparar means that the title needs no change, and the loop skips it. A conferir is
    // called without such a test, so a row with nothing to check still has to give a function that
    // does nothing.
    struct TCaso {
        const char* nome;
        TOperacao operacao;
        std::function<void(TVizeTitulo&)> preparar;
        QString metodo, caminho;
        QJsonArray queryExtra;
        QStringList ordemCorpo; // empty: no body
        QByteArray resposta;
        std::function<void(const TVizeBoletoRetornoWS&)> conferir;
    };
    // The nosso número the layout makes for title "123": "000", the agreement 3128557 and ten
    // digits of number. It names the title in all the paths below.
    const QString N = u"00031285570000000123"_s;
    const QString B = u"/cobrancas/v2/boletos/"_s + N;
    // In a query the agreement number is text, whereas in a body it goes as a number; hence the
    // separate toInteger check in the loop.
    const QJsonArray convenio{QJsonArray{u"numeroConvenio"_s, u"3128557"_s}};
    const QString linha = u"00190000090312855700000000123179910340000015075"_s;
    // For a change, the operation alone doesn't settle the body: the title's
    // OcorrenciaOriginal.Tipo picks which indicator and which block are sent, as the first two
    // rows show. Rows with an empty member list are GET requests and must have no body at all.
    const QList<TCaso> casos = {
        {"change of due date",
         tpAltera,
         [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento; },
         u"PATCH"_s,
         B,
         {},
         {u"numeroConvenio"_s, u"indicadorNovaDataVencimento"_s, u"alteracaoData"_s},
         R"({"numeroContratoCobranca":"19581316","dataAtualizacao":"11.03.2025","horarioAtualizacao":"10:20:30"})",
         [](const TVizeBoletoRetornoWS& r) {
             EXPECT_EQ(r.DadosRet.Comprovante.Data, QDate(2025, 3, 11));
             EXPECT_EQ(r.DadosRet.Comprovante.Hora, u"10:20:30"_s);
             EXPECT_EQ(r.DadosRet.TituloRet.Contrato, u"19581316"_s);
         }},
        {"discounts granted",
         tpAltera,
         [](TVizeTitulo& t) {
             // The first and third discounts are set and the second is not, so the block must skip
             // the second. The kind of each decides the member's name: a percentage for the first,
             // a fixed value for the third.
             t.OcorrenciaOriginal.Tipo = toRemessaConcederDesconto;
             t.TipoDesconto = tdPercentualAteDataInformada;
             t.ValorDesconto = 3;
             t.DataDesconto = QDate(2025, 4, 1);
             t.TipoDesconto3 = tdValorFixoAteDataInformada;
             t.ValorDesconto3 = 2;
             t.DataDesconto3 = QDate(2025, 4, 8);
         },
         u"PATCH"_s,
         B,
         {},
         {u"numeroConvenio"_s, u"indicadorAtribuirDesconto"_s, u"desconto"_s},
         "{}",
         [](const TVizeBoletoRetornoWS&) {}},
        {"write-off",
         tpBaixa,
         {},
         u"POST"_s,
         B + u"/baixar"_s,
         {},
         {u"numeroConvenio"_s},
         R"({"numeroContratoCobranca":"19581316","dataBaixa":"12.03.2025","horarioBaixa":"14:15:16"})",
         [](const TVizeBoletoRetornoWS& r) {
             // The bank's dotted date "12.03.2025" is read as day, month, year; the time stays a
             // text.
             EXPECT_EQ(r.DadosRet.TituloRet.DataBaixa, QDate(2025, 3, 12));
             EXPECT_EQ(r.DadosRet.TituloRet.HoraBaixa, u"14:15:16"_s);
         }},
        {"detail query",
         tpConsultaDetalhe,
         {},
         u"GET"_s,
         B,
         convenio,
         {},
         (R"({"codigoLinhaDigitavel":")" + linha.toLatin1() +
          R"(","textoCodigoBarrasTituloCobranca":"00191103400000150750000003128557000000012317",)"
          R"("numeroCarteiraCobranca":17,"numeroVariacaoCarteiraCobranca":35,"dataVencimentoTituloCobranca":"10.04.2025",)"
          R"("dataRegistroTituloCobranca":"10.03.2025","valorOriginalTituloCobranca":150.75,"valorAtualTituloCobranca":151.2,)"
          R"("valorPagoSacado":151.25,"valorMultaRecebido":3.01,"codigoEstadoTituloCobranca":6,"codigoTipoBaixaTitulo":31,)"
          R"("nomeSacadoCobranca":"JOSE DA SILVA","codigoOcorrenciaCartorio":null})"),
         [linha](const TVizeBoletoRetornoWS& r) {
             // Worked through on this line: the seven characters from index 11 are "3128557" and
             // the ten from index 19 are "0000000123". With "000" in front they give
             // "00031285570000000123", the same number the path was built with.
             const TVizeBoletoTituloRet& T = r.DadosRet.TituloRet;
             // Without an id the nosso número comes from the line.
             EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, u"000"_s + linha.mid(11, 7) + linha.mid(19, 10));
             EXPECT_EQ(T.NossoNumero, r.DadosRet.IDBoleto.NossoNum);
             EXPECT_EQ(T.LinhaDig, linha);
             EXPECT_EQ(T.Carteira, u"17"_s);
             EXPECT_EQ(T.Modalidade, 35);
             EXPECT_EQ(T.Vencimento, QDate(2025, 4, 10));
             EXPECT_EQ(T.DataMovimento, QDate(2025, 3, 10));
             // Original, current and paid amounts differ (150.75, 151.2 and 151.25), so that
             // reading one in place of another is noticed.
             EXPECT_DOUBLE_EQ(T.ValorPago, 151.25);
             EXPECT_DOUBLE_EQ(T.ValorAtual, 151.2);
             // A fine received is an amount, not a rate: the flag says so, and PercentualMulta
             // then holds the 3.01 in money.
             EXPECT_TRUE(T.MultaValorFixo);
             EXPECT_DOUBLE_EQ(T.PercentualMulta, 3.01);
             EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"6"_s);
             // The answer holds only the code 6; the text is supplied by the reader.
             EXPECT_EQ(T.EstadoTituloCobranca, u"LIQUIDADO ANTERIORMENTE"_s);
             // A null in the answer is recorded as "0", not as an empty text.
             EXPECT_EQ(T.CodigoOcorrenciaCartorio, u"0"_s);
             EXPECT_EQ(T.Sacado.NomeSacado, u"JOSE DA SILVA"_s);
         }},
        {"PIX charge created",
         tpPIXCriar,
         {},
         u"POST"_s,
         B + u"/gerar-pix"_s,
         {},
         {u"numeroConvenio"_s},
         R"({"qrCode.url":"qrcodepix.bb.com.br/x","qrCode.txId":"TX1","qrCode.emv":"000201"})",
         [](const TVizeBoletoRetornoWS& r) {
             // These members are flat, with the dot as part of the name ("qrCode.url"), unlike the
             // nested qrCode object of a registration. The cancellation row shows that a nested
             // object is not read here.
             EXPECT_EQ(r.DadosRet.TituloRet.UrlPix, u"qrcodepix.bb.com.br/x"_s);
             EXPECT_EQ(r.DadosRet.TituloRet.TxId, u"TX1"_s);
             EXPECT_EQ(r.DadosRet.TituloRet.EMV, u"000201"_s);
         }},
        {"PIX charge cancelled",
         tpPIXCancelar,
         {},
         u"POST"_s,
         B + u"/cancelar-pix"_s,
         {},
         {u"numeroConvenio"_s},
         R"({"qrCode":{"txId":"nested is not read"}})",
         [](const TVizeBoletoRetornoWS& r) { EXPECT_TRUE(r.DadosRet.TituloRet.TxId.isEmpty()); }},
        {"PIX charge queried",
         tpPIXConsultar,
         {},
         u"GET"_s,
         B + u"/pix"_s,
         convenio,
         {},
         R"({"id":"00031285570000000123","valorOriginalTituloCobranca":150.75,"dataRegistroTituloCobranca":"10.03.2025","qrCode.txId":"TX2"})",
         [](const TVizeBoletoRetornoWS& r) {
             EXPECT_EQ(r.DadosRet.TituloRet.NossoNumero, u"00031285570000000123"_s);
             EXPECT_DOUBLE_EQ(r.DadosRet.TituloRet.ValorDocumento, 150.75);
             EXPECT_EQ(r.DadosRet.TituloRet.DataRegistro, QDate(2025, 3, 10));
             EXPECT_EQ(r.DadosRet.TituloRet.TxId, u"TX2"_s);
         }},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TBancoFalso f(cobBancoDoBrasilAPI);
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        // Calling an empty std::function would throw, and several rows leave this one empty.
        if (c.preparar) c.preparar(t);
        f.api.DefinirCorpo(c.resposta);
        ASSERT_TRUE(f.Enviar());
        const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
        ASSERT_EQ(reqs.size(), 1);
        const QJsonObject r = reqs[0].toObject();
        EXPECT_EQ(r[u"metodo"_s].toString(), c.metodo);
        EXPECT_EQ(r[u"caminho"_s].toString(), c.caminho);
        // The application key comes first and the case's own parameters follow; the comparison
        // depends on that order.
        QJsonArray query{QJsonArray{u"gw-dev-app-key"_s, kDevKey}};
        for (const QJsonValue& q : c.queryExtra)
            query.append(q);
        EXPECT_EQ(r[u"query"_s].toArray(), query);
        if (c.ordemCorpo.isEmpty()) {
            EXPECT_EQ(r[u"tamanhoCorpo"_s].toInt(), 0);
        } else {
            EXPECT_EQ(Ordem(r[u"json"_s]), c.ordemCorpo);
            EXPECT_EQ(r[u"json"_s].toObject()[u"numeroConvenio"_s].toInteger(), 3128557);
        }
        // Looks one level deeper for the discount row, since the list above covers only the outer
        // members.
        if (c.operacao == tpAltera && t.OcorrenciaOriginal.Tipo == toRemessaConcederDesconto)
            EXPECT_EQ(Ordem(r[u"json"_s].toObject()[u"desconto"_s]),
                      (QStringList{u"tipoPrimeiroDesconto"_s, u"percentualPrimeiroDesconto"_s,
                                   u"dataPrimeiroDesconto"_s, u"tipoTerceiroDesconto"_s,
                                   u"valorTerceiroDesconto"_s, u"dataTerceiroDesconto"_s}));
        EXPECT_EQ(t.RetornoWeb().Header.Operacao, c.operacao);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 0);
        // Runs last, once the record is known to hold this operation and no rejection.
        c.conferir(t.RetornoWeb());
    }
}

// Queries a list without adding any title: the request is built from the filter and the assignor's
// account, and the answer goes to the component's list of query answers instead of to a title's
// record.
TEST(BancoBrasilAPI, ListQueryFiltersAndPages) {
    TBancoFalso f(cobBancoDoBrasilAPI);
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.Operacao = tpConsulta;
    TVizeBoletoWSFiltroConsulta& filtro = *ws.Filtro();
    filtro.indicadorSituacao = isbBaixado;
    // Goes out without punctuation and split in two: "112223330001" and the check digits "81".
    filtro.cnpjCpfPagador = u"11.222.333/0001-81"_s;
    filtro.dataVencimento->DataInicio = QDate(2025, 4, 1);
    filtro.dataVencimento->DataFinal = QDate(2025, 4, 30);
    filtro.boletoVencido = ibvSim;
    // Sent unchanged as "indice". The 600 of the answer is a different number, so sent and
    // received indexes can't be confused.
    filtro.indiceContinuidade = 300;
    f.api.DefinirCorpo(
        R"({"indicadorContinuidade":"S","proximoIndice":600,"boletos":[)"
        R"({"numeroBoletoBB":"00031285570000000123","dataVencimento":"10.04.2025","valorOriginal":150.75,)"
        R"("carteiraConvenio":17,"variacaoCarteiraConvenio":35,"codigoEstadoTituloCobranca":7,)"
        R"("estadoTituloCobranca":"Baixado","dataRecebimentoTitulo":"11.04.2025","valorPago":150.75},)"
        R"({"numeroBoletoBB":"00031285570000000124"},{"numeroBoletoBB":"00031285570000000125"}]})");
    f.Enviar();
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"metodo"_s].toString(), u"GET"_s);
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/cobrancas/v2/boletos"_s);
    EXPECT_EQ(r[u"tamanhoCorpo"_s].toInt(), 0);
    auto par = [](const char* a, const QString& b) { return QJsonArray{QString::fromLatin1(a), b}; };
    // The order of the parameters is compared too. The situation becomes a letter, the account is
    // filled with zeros to twelve digits, and dates take the bank's dotted form.
    EXPECT_EQ(
        r[u"query"_s].toArray(),
        (QJsonArray{par("gw-dev-app-key", kDevKey), par("indicadorSituacao", u"B"_s),
                    par("agenciaBeneficiario", u"1234"_s), par("contaBeneficiario", u"000000123456"_s),
                    par("cnpjPagador", u"112223330001"_s), par("digitoCNPJPagador", u"81"_s),
                    par("dataInicioVencimento", u"01.04.2025"_s), par("dataFimVencimento", u"30.04.2025"_s),
                    par("boletoVencido", u"S"_s), par("indice", u"300"_s)}));

    const TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
    ASSERT_EQ(lista.Count(), 3);
    // The paging facts stand once in the answer but are copied to each record, so a caller can
    // read them from whichever one it holds.
    for (const auto& reg : lista) {
        EXPECT_TRUE(reg->indicadorContinuidade);
        EXPECT_EQ(reg->proximoIndice, 600);
    }
    const TVizeBoletoTituloRet& T = lista[0]->DadosRet.TituloRet;
    EXPECT_EQ(T.NossoNumero, u"00031285570000000123"_s);
    // Shortened in the same way as for a registration: first ten characters off, leading zeros
    // off.
    EXPECT_EQ(T.NossoNumeroCorrespondente, u"123"_s);
    EXPECT_EQ(T.Vencimento, QDate(2025, 4, 10));
    EXPECT_EQ(T.Carteira, u"17"_s);
    EXPECT_EQ(T.EstadoTituloCobranca, u"Baixado"_s);
    // Taken from dataRecebimentoTitulo, the only date besides the due date in this entry.
    EXPECT_EQ(T.DataBaixa, QDate(2025, 4, 11));
    // The last two entries have nothing but a number, and that is enough for a record with its
    // short number.
    EXPECT_EQ(lista[2]->DadosRet.TituloRet.NossoNumeroCorrespondente, u"125"_s);

    // The payer goes split by its kind; any other length sends none.
    for (const auto& [documento, esperado] :
         {std::pair{u"123.456.789-09"_s, QStringList{u"cpfPagador=123456789"_s, u"digitoCPFPagador=09"_s}},
          std::pair{u"1234567890"_s, QStringList{}}}) {
        // An eleven-digit document splits into nine digits and two check digits, "123456789" and
        // "09". One of ten digits fits no kind and is left out with no error.
        TBancoFalso g(cobBancoDoBrasilAPI);
        g.boleto.Configuracoes().WebService().Operacao = tpConsulta;
        g.boleto.Configuracoes().WebService().Filtro()->indicadorSituacao = isbAberto;
        g.boleto.Configuracoes().WebService().Filtro()->cnpjCpfPagador = documento;
        g.api.DefinirCorpo("{}");
        g.Enviar();
        ASSERT_EQ(g.api.Requisicoes().size(), 1);
        const QString linha = QString::fromLatin1(g.api.Requisicoes()[0].linha);
        // The expected text ends with the space that follows the address in a request line.
        // Without it, an unwanted payer parameter after the account would go unnoticed in the
        // ten-digit case.
        EXPECT_TRUE(
            linha.contains(u"indicadorSituacao=A&agenciaBeneficiario=1234&contaBeneficiario=000000123456"_s +
                           (esperado.isEmpty() ? u" "_s : u'&' + esperado.join(u'&') + u' ')))
            << linha.toStdString();
    }
}

// Refusals of the bank are rejection entries of the record, never exceptions.
TEST(BancoBrasilAPI, RefusalsBecomeRejections) {
    // The four texts expected of one rejection; an empty one means that the field must be empty in
    // the record, not that it goes unchecked.
    struct TRej {
        QString codigo, versao, mensagem, ocorrencia;
    };
    struct TCaso {
        int status;
        QByteArray corpo;
        QList<TRej> rejeicoes;
        QString msgRetorno;
    };
    // Rejections come from several shapes of body. A plain error object gives one, with "error"
    // stored as Versao. An empty body gives one made from the status, and only the 503 adds a
    // version and an occurrence. With both lists present, "erros" comes before "errors", and
    // MsgRetorno joins the messages of the latter alone: "m1, m2".
    const QList<TCaso> casos = {
        {400,
         R"({"erros":[{"codigoMensagem":"4678420","versaoMensagem":"1","textoMensagem":"Nosso numero ja incluido"}]})",
         {{u"4678420"_s, u"1"_s, u"Nosso numero ja incluido"_s, {}}},
         {}},
        {401,
         R"({"statusCode":401,"error":"Unauthorized","message":"Token invalido"})",
         {{u"401"_s, u"Unauthorized"_s, u"Token invalido"_s, {}}},
         {}},
        {503,
         "",
         {{u"503"_s, u"ERRO INTERNO BB"_s,
           u"SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde."_s,
           u"ERRO INTERNO nos servidores do Banco do Brasil."_s}},
         {}},
        {404,
         "",
         {{u"404"_s, {}, u"NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado."_s, {}}},
         {}},
        {422,
         R"({"erros":[{"codigo":"X1","versao":"2","mensagem":"M","ocorrencia":"O"}],)"
         R"("errors":[{"code":"E1","message":"m1"},{"code":"E2","message":"m2"}]})",
         {{u"X1"_s, u"2"_s, u"M"_s, u"O"_s}, {u"E1"_s, {}, u"m1"_s, {}}, {u"E2"_s, {}, u"m2"_s, {}}},
         u"m1, m2"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.status);
        TBancoFalso f(cobBancoDoBrasilAPI);
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.api.status = c.status;
        f.api.DefinirCorpo(c.corpo);
        EXPECT_FALSE(f.Enviar());
        const TVizeBoletoRetornoWS& r = t.RetornoWeb();
        EXPECT_EQ(r.HTTPResultCode, c.status);
        // Must be an ASSERT, because the loop below indexes the list up to the expected size.
        ASSERT_EQ(r.ListaRejeicao().Count(), c.rejeicoes.size());
        for (int i = 0; i < c.rejeicoes.size(); ++i) {
            EXPECT_EQ(r.ListaRejeicao()[i]->Codigo, c.rejeicoes[i].codigo);
            EXPECT_EQ(r.ListaRejeicao()[i]->Versao, c.rejeicoes[i].versao);
            EXPECT_EQ(r.ListaRejeicao()[i]->Mensagem, c.rejeicoes[i].mensagem);
            EXPECT_EQ(r.ListaRejeicao()[i]->Ocorrencia, c.rejeicoes[i].ocorrencia);
        }
        EXPECT_EQ(r.MsgRetorno, c.msgRetorno);
        // A refused registration leaves no bar code behind that a caller could take for a
        // registered boleto.
        EXPECT_TRUE(r.DadosRet.TituloRet.CodBarras.isEmpty());
    }
}

TEST(BancoBrasilAPI, RefusedOperationsSendNothing) {
    // Operations this bank does not support are refused by name before a token is asked for, so
    // both fakes stay without requests.
    for (const TOperacao op : {tpCancelar, tpTicket}) {
        TBancoFalso f(cobBancoDoBrasilAPI);
        f.boleto.Configuracoes().WebService().Operacao = op;
        f.Titulo(u"123"_s);
        EXPECT_EQ(Falha([&] { f.Enviar(); }),
                  u"TBoletoW_BancoBrasil_APIOperação %1 nao Implementado para este Banco"_s.arg(
                      op == tpCancelar ? u"CANCELAR_BOLETO"_s : u"GERA_TICKET"_s));
        EXPECT_TRUE(f.token.Requisicoes().isEmpty());
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
    struct TCaso {
        std::function<void(TBancoFalso&)> preparar;
        QString mensagem;
    };
    // The checks run in order, so each case must satisfy the ones before it: the second sets the
    // situation in order to get as far as the empty account.
    const QList<TCaso> casos = {
        {[](TBancoFalso&) {}, u" Obrigatório informar o indicadorSituacao diferente de isbNenhum. "_s},
        {[](TBancoFalso& f) {
             f.boleto.Configuracoes().WebService().Filtro()->indicadorSituacao = isbAberto;
             f.boleto.Cedente().SetConta(QString());
         },
         u" Obrigatório informar o contaBeneficiario. "_s},
    };
    for (const TCaso& c : casos) {
        TBancoFalso f(cobBancoDoBrasilAPI);
        f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
        c.preparar(f);
        // The message is the class name followed directly by the reason; the space between them
        // belongs to the reason.
        EXPECT_EQ(Falha([&] { f.Enviar(); }), u"TBoletoW_BancoBrasil_API"_s + c.mensagem);
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
}

// What the REST base makes of the transport: success statuses, compressed and Latin-1
// bodies, and a server that does not answer.
TEST(BancoBrasilAPI, TransportFactsOfTheRestBase) {
    // The contract text shows whether the body was decoded; it is compared only when the send is
    // expected to succeed.
    struct TCaso {
        int status;
        QByteArray corpo;
        bool sucesso;
        QString contrato;
    };
    // The accented letters are the point: read in the wrong character set they would come out
    // changed, while the rest of the text would look right.
    const QByteArray json = R"({"numeroContratoCobranca":"CONTRATO-ÇÃO"})";
    // Of the statuses tried, 207 counts as a success and 208 does not, though the body is the
    // same. The third body is compressed with gzip, and the fourth is Latin-1, whose accented
    // bytes are not valid UTF-8 here.
    const QList<TCaso> casos = {
        {207, json, true, u"CONTRATO-ÇÃO"_s},
        {208, json, false, {}},
        {201, fiscal::CompactarGZip(json), true, u"CONTRATO-ÇÃO"_s},
        {201, QString::fromUtf8(json).toLatin1(), true, u"CONTRATO-ÇÃO"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.status);
        TBancoFalso f(cobBancoDoBrasilAPI);
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.api.status = c.status;
        f.api.DefinirCorpo(c.corpo);
        EXPECT_EQ(f.Enviar(), c.sucesso);
        EXPECT_EQ(t.RetornoWeb().HTTPResultCode, c.status);
        if (c.sucesso) EXPECT_EQ(t.RetornoWeb().DadosRet.TituloRet.Contrato, c.contrato);
    }

    // Nobody listens at the API's address: status 500, the transport's reason told, no exception.
    TBancoFalso f(cobBancoDoBrasilAPI);
    // A table of its own replaces the usual one. Only the API's address leads nowhere; the token
    // endpoint still works, so the failure under test is that of the API request and not of the
    // authentication, which would raise.
    const QString hosts = f.pasta.filePath(u"fechado.ini"_s);
    Gravar(hosts, u"[BancoBrasilAPI]\nHomologacao=https://127.0.0.1:1\nTokenHomologacao=%1\n"_s
                      .arg(f.token.Url(QString()))
                      .toLatin1());
    f.boleto.Configuracoes().WebService().IniServicos = hosts;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    // Built here directly instead of through f.Enviar, because the transport's result is read from
    // this object after the send.
    collection::webservices::TBoletoWS ws(f.boleto, f.relogio);
    EXPECT_FALSE(ws.Enviar());
    EXPECT_EQ(t.RetornoWeb().HTTPResultCode, 500);
    // A rejection is something the bank said; here it said nothing, so the list stays empty and
    // the reason is found in RetornoBanco.
    EXPECT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 0);
    // The exact code is left open and must only be positive; the log has to show the same one.
    EXPECT_GT(ws.RetornoBanco()->CodRetorno, 0);
    EXPECT_EQ(ws.RetornoBanco()->Msg, u"Não foi possível conectar ao servidor 127.0.0.1"_s);
    EXPECT_TRUE(f.Log().contains(u"ErrorCode=%1"_s.arg(ws.RetornoBanco()->CodRetorno)));
}

TEST(BancoBrasilAPI, ShortNosseNumberOfTheAnswer) {
    using collection::webservices::TRetornoEnvio_BancoBrasil_API;
    // From the twenty characters the first ten are dropped and then the leading zeros:
    // "0000000123" leaves "123". When only zeros remain, one is kept. The last input has seventeen
    // characters and gives an empty text, not a wrongly cut number.
    EXPECT_EQ(TRetornoEnvio_BancoBrasil_API::TrataNossoNumero(u"00031285570000000123"_s), u"123"_s);
    EXPECT_EQ(TRetornoEnvio_BancoBrasil_API::TrataNossoNumero(u"00031285570000000000"_s), u"0"_s);
    EXPECT_EQ(TRetornoEnvio_BancoBrasil_API::TrataNossoNumero(u"31285570000000123"_s), QString());
}

} // namespace
} // namespace qelt::test::ws
