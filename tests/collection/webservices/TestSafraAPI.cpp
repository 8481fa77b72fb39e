// The bank's collection gateway with its password-grant token against loopback fakes:
// golden bodies, the list query and the reading of answers and refusals.
#include "ConferenciaBoletos.h"
#include "ServicosFalsos.h"
#include "collection/webservices/safra/SafraAPI.h"

namespace qelt::test::ws {
namespace {

const QByteArray kCorrelacaoSafra = "11111111-2222-3333-4444-555555555555";

// Production on the fake's root, the sandbox under "/sandbox".
struct TSafraFalso : TApiComTokenFalsa {
    TSafraFalso() : TApiComTokenFalsa(cobBancoSafra, "/gateway/v1/oauth2/token") {
        AcrescentarHosts(
            *this, u"[SafraAPI]\nProducao=%1\nSandbox=%2\nCorrelationID=%3\n"_s.arg(
                       api.Url(QString()), api.Url(u"/sandbox"_s), QString::fromLatin1(kCorrelacaoSafra)));
        boleto.Cedente().SetConta(u"0004521"_s);
        boleto.Cedente().CedenteWS().KeyUser = u"usuario.safra"_s;
    }
};

TEST(SafraAPI, RegistersWithAPasswordGrantToken) {
    TSafraFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    t.SetValorDocumento(100);
    t.SeuNumero = u"PEDIDO-2025-0001"_s;
    t.Sacado.NomeSacado = u"COMERCIO DE FERRAGENS E MATERIAIS DE CONSTRUCAO SA"_s; // 50
    t.Sacado.Cidade = u"SAO JOSE DOS PINHAIS"_s;                                   // 20
    t.Sacado.Complemento = u"SALA 2"_s;
    t.ValorDesconto2 = 1.005;
    t.DataDesconto2 = QDate(2025, 4, 5);
    t.PercentualMulta = 2;
    t.MultaValorFixo = true;
    t.DataMulta = QDate(2025, 4, 11);
    t.ValorMoraJuros = 0.5;
    t.DataMoraJuros = QDate(2025, 4, 11);
    f.Responder(
        200,
        R"({"data":{"codigoBarras":"42291000000000000","numero":"000000123","numeroCliente":"PEDIDO-202"}})");
    ASSERT_TRUE(f.Enviar());

    const QJsonArray tokens = DecodificarPython(f.Pedidos(true));
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(tokens[0].toObject()[u"caminho"_s].toString(), u"/sandbox/gateway/v1/oauth2/token"_s);
    EXPECT_EQ(
        tokens[0].toObject()[u"form"_s].toArray(),
        (QJsonArray{QJsonArray{u"client_id"_s, kClientId}, QJsonArray{u"username"_s, u"usuario.safra"_s},
                    QJsonArray{u"password"_s, kClientSecret}, QJsonArray{u"refresh_token"_s, QString()},
                    QJsonArray{u"grant_type"_s, u"password"_s}}));
    EXPECT_EQ(tokens[0].toObject()[u"basic"_s].toString(), kClientId + u':' + kClientSecret);

    const QList<TRequisicaoRecebida> reqs = f.Pedidos();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].linha, "POST /sandbox/gateway/cobrancas/v1/boletos HTTP/1.1");
    EXPECT_EQ(reqs[0].Cabecalho("Safra-Correlation-ID"), kCorrelacaoSafra);
    EXPECT_EQ(reqs[0].Cabecalho("Accept"), "application/json");
    EXPECT_EQ(reqs[0].Cabecalho("Authorization"), "Bearer " + kToken.toLatin1());
    EXPECT_EQ(
        reqs[0].corpo.toStdString(),
        u"{\"agencia\":\"%1\",\"conta\":\"45217\",\"Documento\":{\"numero\":\"000000123\","
        u"\"numeroCliente\":\"PEDIDO-202\",\"diasDevolucao\":90,\"especie\":\"01\","
        u"\"dataVencimento\":\"2025-04-10\",\"valor\":100.0,\"codigoMoeda\":9,\"quantidadeDiasProtesto\":0,"
        u"\"campoLivre\":\"\",\"fidc\":0,\"danfe\":\"\",\"valorAbatimento\":0.0,"
        u"\"desconto\":{\"data2\":\"2025-04-05\",\"valor2\":1.0,\"tipoDesconto\":1},"
        u"\"multa\":{\"dataMulta\":\"2025-04-11\",\"taxaMulta\":2.0,\"dataJuros\":\"2025-04-11\","
        u"\"taxaJuros\":0.5},\"pagador\":{\"nome\":\"COMERCIO DE FERRAGENS E MATERIAIS DE CON\","
        u"\"tipoPessoa\":\"F\",\"numeroDocumento\":\"12345678909\",\"email\":\"\",\"endereco\":{"
        u"\"logradouro\":\"RUA DAS FLORES, 10, SALA 2\",\"bairro\":\"CENTRO\",\"cidade\":\"SAO JOSE DOS PI\","
        u"\"uf\":\"PR\",\"cep\":\"80010000\"}},\"mensagem\":{\"posicao\":1,\"mensagem\":\"\"}}}"_s
            .arg(f.boleto.Cedente().Agencia())
            .toStdString());
    const TVizeBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_EQ(r.DadosRet.TituloRet.CodBarras, u"42291000000000000"_s);
    EXPECT_EQ(r.DadosRet.TituloRet.NossoNumero, u"000000123"_s);
    EXPECT_EQ(r.DadosRet.TituloRet.SeuNumero, u"PEDIDO-202"_s);
    f.ConferirLog();
}

// A fixed fine becomes a percentage of the document's value; none can be made of zero.
TEST(SafraAPI, FixedFinesAsPercentages) {
    const QList<std::tuple<double, double, double, QString>> casos = {
        {2, 100, 0,
         u"\"multa\":{\"dataMulta\":\"2025-04-11\",\"taxaMulta\":2.0,\"dataJuros\":\"\",\"taxaJuros\":0.0}"_s},
        {1, 300, 0, u"\"taxaMulta\":0.33,"_s},
        {0, 300, 0.5, u"\"multa\":{\"dataJuros\":\"2025-04-11\",\"taxaJuros\":0.5}"_s}};
    for (const auto& [multa, valor, juros, esperado] : casos) {
        TSafraFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        t.SetValorDocumento(valor);
        t.PercentualMulta = multa;
        t.MultaValorFixo = true;
        t.DataMulta = QDate(2025, 4, 11);
        t.ValorMoraJuros = juros;
        if (juros > 0) t.DataMoraJuros = QDate(2025, 4, 11);
        ASSERT_TRUE(f.Enviar());
        EXPECT_TRUE(f.Pedidos().at(0).corpo.contains(esperado.toUtf8()))
            << f.Pedidos().at(0).corpo.toStdString();
    }
    TSafraFalso f;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    t.SetValorDocumento(0);
    t.PercentualMulta = 2;
    t.MultaValorFixo = true;
    EXPECT_EQ(
        MensagemDaFalha([&] { f.Enviar(); }),
        u"Multa em valor fixo não pode ser convertida em percentual: título nf-12/3 sem valor do documento"_s);
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

TEST(SafraAPI, ListsTitles) {
    TSafraFalso f;
    f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
    TVizeTitulo& t = f.Titulo(u"123"_s);
    t.SeuNumero = u"S1"_s;
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    f.Responder(
        200,
        u"{\"content\":[{\"codigoBarras\":\"%1\",\"linhaDigitavel\":\"%2\",\"nossoNumero\":\"000000123\","
        u"\"dataVencimento\":\"2025-04-10\",\"valorNominal\":150.75,\"valorTotalRecebimento\":0,"
        u"\"situacao\":\"PAGO\",\"dataHoraSituacao\":\"2025-04-10T10:00:00\",\"mora\":{\"valor\":0.5},"
        u"\"multa\":{\"taxa\":2},\"pagador\":{\"nome\":\"JOSE\",\"cpfCnpj\":\"12345678909\"}},"
        u"{\"nossoNumero\":\"000000124\",\"situacao\":\"ABERTO\",\"valorNominal\":10}]}"_s.arg(codigo, linha)
            .toUtf8());
    ASSERT_TRUE(f.Enviar());
    // The sandbox takes no agency nor account.
    ASSERT_EQ(f.Pedidos().size(), 1);
    EXPECT_EQ(f.Pedidos()[0].linha,
              "GET /sandbox/gateway/cobrancas/v1/boletos?agencia=&conta=&numero=000000123&numeroCliente=S1 "
              "HTTP/1.1");
    EXPECT_TRUE(f.Pedidos()[0].corpo.isEmpty());
    const TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
    ASSERT_EQ(lista.Count(), 2);
    const TVizeBoletoTituloRet& a = lista[0]->DadosRet.TituloRet;
    EXPECT_DOUBLE_EQ(a.ValorPago, 150.75);
    EXPECT_EQ(a.DataBaixa, QDate(2025, 4, 10));
    EXPECT_DOUBLE_EQ(a.ValorMoraJuros, 0.5);
    EXPECT_DOUBLE_EQ(a.PercentualMulta, 2);
    EXPECT_EQ(a.Sacado.NomeSacado, u"JOSE"_s);
    EXPECT_FALSE(lista[1]->DadosRet.TituloRet.DataBaixa.isValid());
    EXPECT_EQ(lista[1]->DadosRet.TituloRet.NossoNumero, u"000000124"_s);
    ConferirComBoletoUtils({{a.CodBarras, a.LinhaDig, t.Vencimento(), t.ValorDocumento()}});

    TSafraFalso p;
    p.boleto.Configuracoes().WebService().Ambiente = tawsProducao;
    p.boleto.Configuracoes().WebService().Operacao = tpConsulta;
    p.Titulo(u"123"_s);
    p.Responder(200, R"({"content":[]})");
    ASSERT_TRUE(p.Enviar());
    EXPECT_EQ(p.Pedidos()[0].linha,
              "GET /gateway/cobrancas/v1/boletos?agencia=" + p.boleto.Cedente().Agencia().toLatin1() +
                  "&conta=" + p.boleto.Cedente().Conta().toLatin1() + "&numero=000000123 HTTP/1.1");
    EXPECT_EQ(p.Pedidos(true)[0].linha, "POST /gateway/v1/oauth2/token HTTP/1.1");
}

TEST(SafraAPI, RefusalsOfTheBankAndOfTheBuilder) {
    struct TCaso {
        int status;
        QByteArray corpo;
        QString codigo, mensagem;
    };
    const QList<TCaso> casos = {
        {400,
         R"({"violacoes":[{"codigo":"V1","parametro":"Documento.valor","razao":"invalido","propriedade":"valor","valor":"-1"}]})",
         u"V1"_s, u"invalido de valor Valor :-1"_s},
        {404, R"({"codigo":"404","parametro":"conta","mensagem":"Conta nao encontrada"})", u"404"_s,
         u"Conta nao encontrada"_s},
        {422, R"({"code":"BOL-001","message":"Boleto ja registrado"})", u"BOL-001"_s,
         u"Boleto ja registrado"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.status);
        TSafraFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        f.Responder(c.status, c.corpo);
        EXPECT_FALSE(f.Enviar());
        ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Codigo, c.codigo);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Mensagem, c.mensagem);
        EXPECT_TRUE(t.RetornoWeb().DadosRet.TituloRet.CodBarras.isEmpty());
    }
    TSafraFalso f;
    f.boleto.Configuracoes().WebService().Operacao = tpBaixa;
    f.Titulo(u"123"_s);
    EXPECT_EQ(MensagemDaFalha([&] { f.Enviar(); }),
              u"TBoletoW_SafraOperação BAIXA_BOLETO nao Implementado para este Banco"_s);
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

} // namespace
} // namespace qelt::test::ws
