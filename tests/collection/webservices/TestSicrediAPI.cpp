// The bank's partner boleto API (version 2) and its older e-commerce service against
// loopback fakes: requests decoded by Python and compared with golden bodies, answers read
// into the titles' records and the list of query answers.
#include "BancosCooperativasFalsos.h"
#include "ConferenciaBoletos.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/sicredi/JsonSicrediECOMM.h"

namespace qelt::test::ws {
namespace {

struct TSicrediFalso : TBancoFalso {
    explicit TSicrediFalso(const QString& versao = u"V2"_s) : TBancoFalso(cobSicred) {
        ApontarCooperativas(*this);
        boleto.Configuracoes().WebService().VersaoDF = versao;
        boleto.Cedente().AgenciaDigito = u"03"_s;
        boleto.Cedente().CodigoCedente = u"12345"_s;
        // The token endpoint lives on the API's own host.
        api.DefinirResponder([this](const TRequisicaoRecebida& r, int& status, QByteArray& corpo, int&) {
            if (!r.linha.contains("/auth/openapi/token ")) return;
            status = tokenStatus;
            corpo = tokenCorpo;
        });
    }
    // The requests of the API's host but its token and key endpoints.
    QList<TRequisicaoRecebida> Servico() const {
        QList<TRequisicaoRecebida> r;
        for (const TRequisicaoRecebida& q : api.Requisicoes())
            if (!q.linha.contains("/autenticacao ") && !q.linha.contains("/auth/openapi/token ")) r << q;
        return r;
    }
    QList<TRequisicaoRecebida> Tokens() const {
        QList<TRequisicaoRecebida> r;
        for (const TRequisicaoRecebida& q : api.Requisicoes())
            if (q.linha.contains("/auth/openapi/token ")) r << q;
        return r;
    }
    TVizeTitulo& TituloSicredi(const QString& nossoNumero = u"00123"_s) {
        TVizeTitulo& t = Titulo(nossoNumero);
        t.SetCarteira(u"1"_s);
        return t;
    }
    QString NN(TVizeTitulo& t) { return collection::OnlyNumber(boleto.Banco().MontarCampoNossoNumero(&t)); }
    TBoletoLido Codigos(TVizeTitulo& t) {
        const QString codigo = boleto.Banco().MontarCodigoBarras(&t);
        return {codigo, boleto.Banco().MontarLinhaDigitavel(codigo, &t), t.Vencimento(), t.ValorDocumento()};
    }
};

TEST(SicrediAPIV2, RegistersWithItsPasswordGrantToken) {
    TSicrediFalso f;
    f.boleto.Cedente().CedenteWS().IndicadorPix = true;
    TVizeTitulo& t = f.TituloSicredi();
    t.SetDataProtesto(QDate(2025, 4, 15));
    t.TipoDesconto = tdValorFixoAteDataInformada;
    t.ValorDesconto = 5;
    t.DataDesconto = QDate(2025, 4, 1);
    t.ValorDesconto2 = 4; // dated 2000-01-01: not sent
    t.DataDesconto2 = QDate(2000, 1, 1);
    t.ValorDesconto3 = 3;
    t.DataDesconto3 = QDate(2025, 4, 5);
    t.ValorMoraJuros = 0.25;
    t.PercentualMulta = 2;
    t.Sacado.Email = u"jose@exemplo.com.br"_s;
    t.Sacado.SacadoAvalista.CNPJCPF = u"11.222.333/0001-81"_s;
    t.Sacado.SacadoAvalista.NomeAvalista = u"AVALISTA SA"_s;
    t.Sacado.SacadoAvalista.Cidade = u"CURITIBA"_s;
    t.Mensagem = QStringList{u"  linha um  "_s, u"linha dois"_s, u"tres"_s, u"quatro"_s, u"cinco"_s};
    t.Informativo = QStringList{u"i1"_s, u"i2"_s, u"i3"_s, u"i4"_s, u"i5"_s, u"i6"_s};
    const TBoletoLido lido = f.Codigos(t);
    const QString nn = f.NN(t);
    f.api.status = 201;
    f.api.DefinirCorpo(
        uR"({"txid":"TXS1","qrCode":"00020126SICREDI","linhaDigitavel":"%1","codigoBarras":"%2",)"
        uR"("cooperativa":"1234","posto":"03","nossoNumero":"%3"})"_s.arg(lido.linha, lido.codigo, nn)
            .toUtf8());
    ASSERT_TRUE(f.Enviar());

    const QJsonArray tokens = DecodificarPython(f.Tokens());
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = tokens[0].toObject();
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/sb/auth/openapi/token"_s);
    EXPECT_FALSE(tk.contains(u"basic"_s));
    EXPECT_EQ(Par(tk[u"cabecalhos"_s], u"context"_s), u"COBRANCA"_s);
    EXPECT_EQ(Par(tk[u"cabecalhos"_s], u"x-api-key"_s), kDevKey);
    EXPECT_EQ(tk[u"form"_s].toArray(),
              (QJsonArray{QJsonArray{u"username"_s, kClientId}, QJsonArray{u"password"_s, kClientSecret},
                          QJsonArray{u"scope"_s, kScope}, QJsonArray{u"grant_type"_s, u"password"_s}}));
    const QJsonArray reqs = DecodificarPython(f.Servico());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"metodo"_s].toString(), u"POST"_s);
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/sb/cobranca/boleto/v1/boletos"_s);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Authorization"_s), u"Bearer "_s + kToken);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"x-api-key"_s), kDevKey);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"posto"_s), u"03"_s);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"cooperativa"_s), f.boleto.Cedente().Agencia());
    EXPECT_EQ(ContarPares(r[u"cabecalhos"_s], u"codigoBeneficiario"_s), 0);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Content-Type"_s), u"application/json; charset=utf-8"_s);
    EXPECT_EQ(
        CompararJsonPython(
            f.Servico()[0].corpo,
            uR"({"tipoCobranca":"HIBRIDO","codigoBeneficiario":"12345","especieDocumento":"DUPLICATA_MERCANTIL_INDICACAO",)"
            uR"("nossoNumero":"%1","seuNumero":"","dataVencimento":"2025-04-10","diasProtestoAuto":5,"valor":150.75,)"
            uR"("tipoDesconto":"VALOR","valorDesconto1":5.0,"dataDesconto1":"2025-04-01","valorDesconto3":3.0,)"
            uR"("dataDesconto3":"2025-04-05","tipoJuros":"VALOR","juros":0.25,"multa":2.0,)"
            uR"("pagador":{"tipoPessoa":"PESSOA_FISICA","documento":"12345678909","nome":"JOSÉ DA SILVA",)"
            uR"("endereco":"RUA DAS FLORES 10","cidade":"CURITIBA","uf":"PR","cep":"80010000","email":"jose@exemplo.com.br"},)"
            uR"("beneficiarioFinal":{"tipoPessoa":"PESSOA_JURIDICA","documento":"11222333000181","nome":"AVALISTA SA",)"
            uR"("cidade":"CURITIBA"},"mensagens":["linha um","linha dois","tres","quatro"],)"
            uR"("informativos":["i1","i2","i3","i4","i5"]})"_s.arg(nn)
                .toUtf8()),
        u"ok"_s);

    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    EXPECT_EQ(R.ListaRejeicao().Count(), 0);
    EXPECT_EQ(R.DadosRet.TituloRet.NossoNumero, nn);
    EXPECT_EQ(R.DadosRet.TituloRet.TxId, u"TXS1"_s);
    EXPECT_EQ(R.DadosRet.TituloRet.EMV, u"00020126SICREDI"_s);
    ConferirComBoletoUtils(
        {{R.DadosRet.IDBoleto.CodBarras, R.DadosRet.IDBoleto.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    // The user name of the token body is the client id: masked like the other credentials.
    ConferirLogSemCredenciais(f);
}

TEST(SicrediAPIV2, ChangesWriteOffAndDetailQuery) {
    struct TCaso {
        const char* nome;
        TOperacao operacao;
        std::function<void(TVizeTitulo&)> preparar;
        QString metodo, sufixo; // after /boletos/<nn> (detail: the query)
        QByteArray golden;      // empty: no body
        QByteArray resposta;
        std::function<void(const TVizeBoletoTituloRet&)> conferir;
    };
    const QList<TCaso> casos = {
        {"abatement", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
             t.ValorAbatimento = 10.5;
         },
         u"PATCH"_s, u"/conceder-abatimento"_s, R"({"valorAbatimento":10.5})",
         R"({"nossoNumero":"251001237","dataMovimento":"2025-03-11","situacao":"EM CARTEIRA"})",
         [](const TVizeBoletoTituloRet& T) {
             EXPECT_EQ(T.DataMovimento, QDate(2025, 3, 11));
             EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"1"_s);
         }},
        {"due date", tpAltera, [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento; },
         u"PATCH"_s, u"/data-vencimento"_s, R"({"dataVencimento":"2025-04-10"})", "{}", nullptr},
        {"discounts", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaAlterarOutrosDados;
             t.OcorrenciaOriginal.ComplementoOutrosDados = TCompDesconto;
             t.ValorDesconto2 = 2;
             t.DataDesconto2 = QDate(2025, 4, 2);
         },
         u"PATCH"_s, u"/desconto"_s, R"({"valorDesconto2":2.0})", "{}", nullptr},
        {"interest", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaAlterarOutrosDados;
             t.OcorrenciaOriginal.ComplementoOutrosDados = TCompJurosDia;
             t.ValorMoraJuros = 1.5;
         },
         u"PATCH"_s, u"/juros"_s, R"({"valorOuPercentual":1.5})", "{}", nullptr},
        {"discount dates", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaAlterarOutrosDados;
             t.OcorrenciaOriginal.ComplementoOutrosDados = TCompDataLimiteDesconto;
             t.ValorDesconto = 1;
             t.DataDesconto = QDate(2025, 4, 1);
             t.ValorDesconto3 = 1;
             t.DataDesconto3 = QDate(2025, 4, 3);
         },
         u"PATCH"_s, u"/data-desconto"_s, R"({"data1":"2025-04-01","data3":"2025-04-03"})", "{}", nullptr},
        {"write-off", tpBaixa, [](TVizeTitulo&) {}, u"PATCH"_s, u"/baixa"_s, "{}",
         R"({"transactionId":"tx-9","statusComando":"MOVIMENTO_ENVIADO","tipoMensagem":"BAIXA",)"
         R"("dataMovimento":"2025-03-12T10:15:30","nossoNumero":"251001237"})",
         [](const TVizeBoletoTituloRet& T) {
             EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"MOVIMENTO_ENVIADO"_s);
             EXPECT_EQ(T.DataBaixa, QDate(2025, 3, 12));
             EXPECT_EQ(T.HoraBaixa, u"10:15:30"_s);
         }},
        {"detail",
         tpConsultaDetalhe,
         [](TVizeTitulo&) {},
         u"GET"_s,
         {},
         {},
         R"({"nossoNumero":"251001237","situacao":"LIQUIDADO","valorNominal":150.75,"dataPagamento":"2025-04-09",)"
         R"("dadosLiquidacao":{"valor":151.0,"multa":0.25,"data":"2025-04-09T08:01:02"},)"
         R"("descontos":[{"valorDesconto":1.5,"dataLimite":"2025-04-01"}]})",
         [](const TVizeBoletoTituloRet& T) {
             EXPECT_EQ(T.EstadoTituloCobranca, u"LIQUIDADO"_s);
             EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"6"_s);
             EXPECT_DOUBLE_EQ(T.ValorPago, 151.0);
             EXPECT_DOUBLE_EQ(T.ValorMulta, 0.25);
             EXPECT_EQ(T.HoraBaixa, u"08:01:02"_s);
             EXPECT_DOUBLE_EQ(T.ValorDesconto, 1.5);
             EXPECT_EQ(T.DataDesconto, QDate(2025, 4, 1));
         }},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TSicrediFalso f;
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        TVizeTitulo& t = f.TituloSicredi();
        c.preparar(t);
        f.api.status = 200;
        f.api.DefinirCorpo(c.resposta);
        ASSERT_TRUE(f.Enviar());
        const QJsonArray reqs = DecodificarPython(f.Servico());
        ASSERT_EQ(reqs.size(), 1);
        const QJsonObject r = reqs[0].toObject();
        EXPECT_EQ(r[u"metodo"_s].toString(), c.metodo);
        const QString nn = f.NN(t);
        if (c.operacao == tpConsultaDetalhe) {
            EXPECT_EQ(r[u"caminho"_s].toString(), u"/sb/cobranca/boleto/v1/boletos"_s);
            EXPECT_EQ(r[u"query"_s].toArray(), (QJsonArray{QJsonArray{u"codigoBeneficiario"_s, u"12345"_s},
                                                           QJsonArray{u"nossoNumero"_s, nn}}));
            EXPECT_EQ(r[u"tamanhoCorpo"_s].toInt(), 0);
        } else {
            EXPECT_EQ(r[u"caminho"_s].toString(), u"/sb/cobranca/boleto/v1/boletos/"_s + nn + c.sufixo);
            EXPECT_EQ(Par(r[u"cabecalhos"_s], u"codigoBeneficiario"_s), u"12345"_s);
            EXPECT_EQ(CompararJsonPython(f.Servico()[0].corpo, c.golden), u"ok"_s);
        }
        if (c.conferir) c.conferir(t.RetornoWeb().DadosRet.TituloRet);
    }
}

TEST(SicrediAPIV2, SettledListAndAnswersWithoutBody) {
    {
        TSicrediFalso f;
        TVizeWebService& ws = f.boleto.Configuracoes().WebService();
        ws.Ambiente = tawsProducao;
        ws.Operacao = tpConsulta;
        ws.Filtro()->indicadorSituacao = isbBaixado;
        ws.Filtro()->dataMovimento->DataInicio = QDate(2025, 4, 9);
        ws.Filtro()->indiceContinuidade = 2;
        f.api.status = 200;
        f.api.DefinirCorpo(
            R"({"hasNext":true,"items":[{"nossoNumero":"251001237","valor":150.75,"valorLiquidado":151.5,)"
            R"("dataPagamento":"2025-04-09","tipoLiquidacao":"COMPE"},{"nossoNumero":"251001245"}]})");
        f.Enviar();
        const QJsonArray reqs = DecodificarPython(f.Servico());
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(reqs[0].toObject()[u"caminho"_s].toString(),
                  u"/cobranca/boleto/v1/boletos/liquidados/dia"_s);
        EXPECT_EQ(reqs[0].toObject()[u"query"_s].toArray(),
                  (QJsonArray{QJsonArray{u"codigoBeneficiario"_s, u"12345"_s},
                              QJsonArray{u"dia"_s, u"09/04/2025"_s}, QJsonArray{u"pagina"_s, u"2"_s}}));
        EXPECT_EQ(Par(reqs[0].toObject()[u"cabecalhos"_s], u"Content-Type"_s),
                  u"application/x-www-form-urlencoded"_s);
        ASSERT_EQ(f.Tokens().size(), 1);
        EXPECT_TRUE(f.Tokens()[0].linha.startsWith("POST /auth/openapi/token "));
        const TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
        ASSERT_EQ(lista.Count(), 2);
        EXPECT_TRUE(lista[0]->indicadorContinuidade);
        EXPECT_DOUBLE_EQ(lista[0]->DadosRet.TituloRet.ValorPago, 151.5);
        EXPECT_EQ(lista[0]->DadosRet.TituloRet.DataCredito, QDate(2025, 4, 9));
        EXPECT_EQ(lista[0]->DadosRet.TituloRet.Mensagem, QStringList{u"COMPE"_s});
        EXPECT_EQ(lista[1]->DadosRet.TituloRet.NossoNumero, u"251001245"_s);
    }
    struct TCaso {
        int status;
        QByteArray corpo;
        QStringList codigos;
    };
    const QList<TCaso> casos = {
        {404, "", {u"404"_s}},
        {500, "", {}},
        {503, "", {u"503"_s}},
        {422,
         R"({"status":"422","error":"Unprocessable","message":"Dados invalidos",)"
         R"("erros":[{"status":"E1","message":"m1"},{"status":"E2","message":"m2"}]})",
         {u"422"_s, u"E1"_s, u"E2"_s}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.status);
        TSicrediFalso f;
        TVizeTitulo& t = f.TituloSicredi();
        f.api.status = c.status;
        f.api.DefinirCorpo(c.corpo);
        f.Enviar();
        QStringList codigos;
        for (int i = 0; i < t.RetornoWeb().ListaRejeicao().Count(); ++i)
            codigos << t.RetornoWeb().ListaRejeicao()[i]->Codigo;
        EXPECT_EQ(codigos, c.codigos);
        EXPECT_TRUE(t.RetornoWeb().DadosRet.TituloRet.CodBarras.isEmpty());
    }
}

TEST(SicrediAPIV2, RefusedRequestsSendNothing) {
    struct TCaso {
        const char* nome;
        std::function<void(TSicrediFalso&, TVizeTitulo&)> preparar;
        QString mensagem;
    };
    const QString classe = u"TBoletoW_Sicredi_APIV2"_s;
    const auto operacao = [](TSicrediFalso& f, TOperacao op) {
        f.boleto.Configuracoes().WebService().Operacao = op;
    };
    const QList<TCaso> casos = {
        {"agency digit", [](TSicrediFalso& f, TVizeTitulo&) { f.boleto.Cedente().AgenciaDigito = u"1"_s; },
         u"Agência necessidade de dois digitos!"_s},
        {"operation", [&](TSicrediFalso& f, TVizeTitulo&) { operacao(f, tpPIXCriar); },
         classe + u"Operação PIX_CRIAR nao Implementado para este Banco"_s},
        {"occurrence",
         [&](TSicrediFalso& f, TVizeTitulo& t) {
             operacao(f, tpAltera);
             t.OcorrenciaOriginal.Tipo = toRemessaProtestar;
         },
         classe +
             u"Operação  RequisicaoAltera/Operação/tpAltera para ocorrência %1 nao Implementado para este Banco"_s
                 .arg(int(toRemessaProtestar))},
        {"complement",
         [&](TSicrediFalso& f, TVizeTitulo& t) {
             operacao(f, tpAltera);
             t.OcorrenciaOriginal.Tipo = toRemessaAlterarOutrosDados;
             t.OcorrenciaOriginal.ComplementoOutrosDados = TCompCarteiraCobranca;
         },
         classe + u"Operação   RequisicaoAltera/Operação/tpAltera para ocorrência 31 - Complemento - %1 nao "
                  u"Implementado para este Banco"_s.arg(int(TCompCarteiraCobranca))},
        {"no discount",
         [&](TSicrediFalso& f, TVizeTitulo& t) {
             operacao(f, tpAltera);
             t.OcorrenciaOriginal.Tipo = toRemessaAlterarOutrosDados;
             t.ValorDesconto = 5;
             t.DataDesconto = QDate(2025, 4, 1);
             t.ValorDescontoAntDia = 0.1;
         },
         classe +
             u"Para requisições de alteração de desconto é necessário informar ao menos um dos campo de desconto!"_s},
        {"list of open titles", [&](TSicrediFalso& f, TVizeTitulo&) { operacao(f, tpConsulta); },
         classe + u" Informar somente situação baixados. "_s},
        {"beneficiary code",
         [&](TSicrediFalso& f, TVizeTitulo&) {
             operacao(f, tpConsultaDetalhe);
             f.boleto.Cedente().CodigoCedente.clear();
         },
         classe + u" Obrigatório informar o codigoCedente. "_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TSicrediFalso f;
        TVizeTitulo& t = f.TituloSicredi();
        c.preparar(f, t);
        EXPECT_EQ(FalhaDe([&] { f.Enviar(); }), c.mensagem);
        EXPECT_TRUE(f.Tokens().isEmpty());
        EXPECT_TRUE(f.Servico().isEmpty());
    }
    // A refused token stops the title: the request never goes out without one.
    TSicrediFalso f;
    f.TituloSicredi();
    f.tokenStatus = 401;
    f.tokenCorpo = R"({"error":"invalid_grant","error_description":"Senha invalida"})";
    EXPECT_EQ(FalhaDe([&] { f.Enviar(); }), u"Falha na Autenticação: HTTP_Code=401 Erro=Senha invalida"_s);
    EXPECT_TRUE(f.Servico().isEmpty());
    f.ConferirLog();
}

// The e-commerce service: its key route and its service route on the same fake.
struct TEcommFalso : TSicrediFalso {
    TEcommFalso() : TSicrediFalso(u"1.2"_s) {
        api.DefinirResponder([this](const TRequisicaoRecebida& r, int& status, QByteArray& corpo, int&) {
            if (r.linha.contains("/boleto/autenticacao ")) {
                status = chaveStatus;
                corpo = chaveCorpo;
            } else {
                status = servicoStatus;
                corpo = servicoCorpo;
            }
        });
    }
    int chaveStatus = 200;
    QByteArray chaveCorpo =
        R"({"chaveTransacao":"CHAVE-TRANSACAO-777","dataExpiracao":"2025-03-10T23:59:59"})";
    int servicoStatus = 200;
    QByteArray servicoCorpo;
};

const QString kBaseEcomm = u"/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto"_s;

TEST(SicrediECOMM, RegistersTwoTitlesAskingAKeyForEach) {
    TEcommFalso f;
    TVizeTitulo& t1 = f.TituloSicredi(u"00123"_s);
    t1.Instrucao1 = u"nao receber apos 30 dias"_s;
    t1.SetCodigoMora(u"A"_s);
    t1.ValorMoraJuros = 0.5;
    t1.PercentualMulta = 2;
    t1.DataDesconto = QDate(2025, 4, 1); // dated without a value: sent as 0
    t1.Sacado.SacadoAvalista.CNPJCPF = u"11222333000181"_s;
    TVizeTitulo& t2 = f.TituloSicredi(u"00124"_s);
    t2.Sacado.CNPJCPF = u"11.222.333/0001-81"_s;
    t2.ValorAbatimento = 10;
    const TBoletoLido l1 = f.Codigos(t1), l2 = f.Codigos(t2);
    f.servicoCorpo = uR"({"linhaDigitavel":"%1","codigoBarra":"%2","nossoNumero":"%3"})"_s
                         .arg(l1.linha, l1.codigo, f.NN(t1))
                         .toUtf8();
    f.api.DefinirResponder([&f, l1, l2, n1 = f.NN(t1), n2 = f.NN(t2)](const TRequisicaoRecebida& r,
                                                                      int& status, QByteArray& corpo, int&) {
        status = 200;
        if (r.linha.contains("/boleto/autenticacao ")) {
            corpo = f.chaveCorpo;
            return;
        }
        const bool primeiro = r.corpo.contains(n1.toUtf8());
        const TBoletoLido& l = primeiro ? l1 : l2;
        corpo = uR"({"linhaDigitavel":"%1","codigoBarra":"%2","nossoNumero":"%3"})"_s
                    .arg(l.linha, l.codigo, primeiro ? n1 : n2)
                    .toUtf8();
    });
    ASSERT_TRUE(f.Enviar());
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 4);
    for (int i : {0, 2}) {
        const QJsonObject chave = reqs[i].toObject();
        EXPECT_EQ(chave[u"metodo"_s].toString(), u"POST"_s);
        EXPECT_EQ(chave[u"caminho"_s].toString(), kBaseEcomm + u"/autenticacao"_s);
        EXPECT_EQ(Par(chave[u"cabecalhos"_s], u"token"_s), kClientId);
        EXPECT_EQ(chave[u"tamanhoCorpo"_s].toInt(), 0);
        const QJsonObject servico = reqs[i + 1].toObject();
        EXPECT_EQ(servico[u"caminho"_s].toString(), kBaseEcomm + u"/emissao"_s);
        EXPECT_EQ(Par(servico[u"cabecalhos"_s], u"token"_s), u"CHAVE-TRANSACAO-777"_s);
        EXPECT_EQ(Par(servico[u"cabecalhos"_s], u"Accept"_s), u"application/json"_s);
    }
    EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    EXPECT_EQ(
        CompararJsonPython(
            f.api.Requisicoes()[1].corpo,
            uR"({"agencia":"%1","posto":"03","cedente":"12345","especieDocumento":"A","dataVencimento":"10/04/2025",)"
            uR"("valor":150.75,"mensagem":"NAO RECEBER APOS 30 DIAS","descontoAntecipado":0,"tipoDesconto":"B",)"
            uR"("valorDesconto1":0,"dataDesconto1":"01/04/2025","tipoJuros":"A","juros":0.5,"multas":2,)"
            uR"("tipoPessoa":1,"cpfCnpj":"12345678909","nome":"JOSÉ DA SILVA","endereco":"RUA DAS FLORES 10",)"
            uR"("cep":"80010000","cidade":"CURITIBA","uf":"PR","telefone":"0","email":"",)"
            uR"("codigoSacadorAvalista":"000","seuNumero":"00123","nossoNumero":"%2"})"_s
                .arg(f.boleto.Cedente().Agencia(), f.NN(t1))
                .toUtf8()),
        u"ok"_s);
    const QJsonObject b2 = reqs[3].toObject()[u"json"_s].toObject();
    EXPECT_EQ(b2[u"tipoPessoa"_s].toInt(), 2);
    EXPECT_EQ(b2[u"mensagem"_s].toString(), QString());
    EXPECT_EQ(b2[u"descontoAntecipado"_s].toInt(), 10);
    EXPECT_FALSE(b2.contains(u"multas"_s));
    QList<TBoletoLido> lidos;
    for (TVizeTitulo* t : {&t1, &t2}) {
        const TVizeBoletoRetornoWS& R = t->RetornoWeb();
        EXPECT_EQ(R.ListaRejeicao().Count(), 0);
        EXPECT_EQ(R.DadosRet.TituloRet.NossoNumero, f.NN(*t));
        lidos.append({R.DadosRet.IDBoleto.CodBarras, R.DadosRet.IDBoleto.LinhaDig, t->Vencimento(),
                      t->ValorDocumento()});
    }
    ConferirComBoletoUtils(lidos);
    ConferirLogSemCredenciais(f);
    EXPECT_FALSE(f.Log().contains(u"CHAVE-TRANSACAO-777"_s));
}

TEST(SicrediECOMM, InstructionsWriteOffAndQueries) {
    struct TCaso {
        const char* nome;
        TOperacao operacao;
        std::function<void(TVizeTitulo&)> preparar;
        QString golden; // %1 agency, %2 nosso número
    };
    const QString id = uR"({"agencia":"%1","posto":"03","cedente":"12345","nossoNumero":"%2")"_s;
    const QList<TCaso> casos = {
        {"abatement", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
             t.ValorAbatimento = 12.5;
         },
         id + uR"(,"instrucaoComando":"CONCESSAO_ABATIMENTO","complementoInstrucao":null,"valor1":12.5})"_s},
        {"due date", tpAltera, [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento; },
         id + uR"(,"instrucaoComando":"ALTERACAO_VENCIMENTO","complementoInstrucao":null,)"
              uR"("tipoVencimento":"DATA_ESPECIFICA","data1":"10/04/2025"})"_s},
        {"discount limit", tpAltera,
         [](TVizeTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaNaoConcederDesconto;
             t.DataDesconto = QDate(2025, 4, 1);
         },
         id +
             uR"(,"instrucaoComando":"ALTERACAO_OUTROS_DADOS","complementoInstrucao":"DATA_LIMITE_CONCESSAO_DESCONTO",)"
             uR"("data1":"01.04.2025"})"_s},
        {"outside the table", tpAltera,
         [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarNomeEnderecoSacado; }, id + u'}'},
        {"write-off", tpBaixa, [](TVizeTitulo&) {},
         id + uR"(,"instrucaoComando":"PEDIDO_BAIXA","complementoInstrucao":null})"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TEcommFalso f;
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        TVizeTitulo& t = f.TituloSicredi();
        c.preparar(t);
        f.servicoCorpo = R"({"codigo":"","mensagem":"ok"})";
        ASSERT_TRUE(f.Enviar());
        const QList<TRequisicaoRecebida> servico = f.Servico();
        ASSERT_EQ(servico.size(), 1);
        EXPECT_TRUE(
            servico[0].linha.startsWith((u"POST "_s + kBaseEcomm + u"/comandoInstrucao "_s).toUtf8()));
        EXPECT_EQ(CompararJsonPython(servico[0].corpo,
                                     c.golden.arg(f.boleto.Cedente().Agencia(), f.NN(t)).toUtf8()),
                  u"ok"_s);
    }

    // Detail: the first element of the array answer.
    {
        TEcommFalso f;
        f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
        TVizeTitulo& t = f.TituloSicredi();
        f.servicoCorpo =
            R"([{"nossoNumero":"251001237","seuNumero":"S1","situacao":"LIQUIDADO","valor":150.75,)"
            R"("valorLiquidado":152,"dataliquidacao":"2025-04-09","dataVencimento":"2025-04-10"}])";
        ASSERT_TRUE(f.Enviar());
        const QJsonArray reqs = DecodificarPython(f.Servico());
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(reqs[0].toObject()[u"metodo"_s].toString(), u"GET"_s);
        EXPECT_EQ(reqs[0].toObject()[u"query"_s].toArray(),
                  (QJsonArray{QJsonArray{u"agencia"_s, f.boleto.Cedente().Agencia()},
                              QJsonArray{u"posto"_s, u"03"_s}, QJsonArray{u"cedente"_s, u"12345"_s},
                              QJsonArray{u"nossoNumero"_s, f.NN(t)}}));
        const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
        EXPECT_DOUBLE_EQ(T.ValorPago, 152);
        EXPECT_EQ(T.DataCredito, QDate(2025, 4, 9));
        EXPECT_EQ(T.Vencimento, QDate(2025, 4, 10));
    }
    // List of open titles by both periods: two "tipoData" items; three records.
    {
        TEcommFalso f;
        TVizeWebService& ws = f.boleto.Configuracoes().WebService();
        ws.Operacao = tpConsulta;
        ws.Filtro()->indicadorSituacao = isbAberto;
        ws.Filtro()->dataVencimento->DataInicio = QDate(2025, 4, 1);
        ws.Filtro()->dataVencimento->DataFinal = QDate(2025, 4, 30);
        ws.Filtro()->dataRegistro->DataInicio = QDate(2025, 3, 1);
        ws.Filtro()->dataRegistro->DataFinal = QDate(2025, 3, 31);
        f.servicoCorpo =
            R"([{"nossoNumero":"1","dataemissao":"2025-03-02"},{"nossoNumero":"2"},{"nossoNumero":"3"}])";
        f.Enviar();
        const QJsonArray reqs = DecodificarPython(f.Servico());
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(
            reqs[0].toObject()[u"query"_s].toArray(),
            (QJsonArray{
                QJsonArray{u"agencia"_s, f.boleto.Cedente().Agencia()}, QJsonArray{u"posto"_s, u"03"_s},
                QJsonArray{u"cedente"_s, u"12345"_s}, QJsonArray{u"tipoData"_s, u"DATA_VENCIMENTO"_s},
                QJsonArray{u"dataInicio"_s, u"01/04/2025"_s}, QJsonArray{u"dataFim"_s, u"30/04/2025"_s},
                QJsonArray{u"tipoData"_s, u"DATA_EMISSAO"_s}, QJsonArray{u"dataInicio"_s, u"01/03/2025"_s},
                QJsonArray{u"dataFim"_s, u"31/03/2025"_s}}));
        const TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
        ASSERT_EQ(lista.Count(), 3);
        EXPECT_EQ(lista[0]->DadosRet.TituloRet.DataRegistro, QDate(2025, 3, 2));
        EXPECT_EQ(lista[2]->DadosRet.TituloRet.NossoNumero, u"3"_s);
    }
}

TEST(SicrediECOMM, RefusalsOfTheBankAndOfTheKey) {
    {
        TEcommFalso f;
        TVizeTitulo& t = f.TituloSicredi();
        f.servicoStatus = 400;
        f.servicoCorpo = R"({"codigo":"E0021","mensagem":"Nosso numero invalido","parametro":"nossoNumero"})";
        EXPECT_FALSE(f.Enviar());
        ASSERT_EQ(t.RetornoWeb().ListaRejeicao().Count(), 1);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Codigo, u"E0021"_s);
        EXPECT_EQ(t.RetornoWeb().ListaRejeicao()[0]->Versao, u"nossoNumero"_s);
    }
    struct TCaso {
        const char* nome;
        std::function<void(TEcommFalso&)> preparar;
        QString mensagem;
        int pedidos;
    };
    const QString classe = u"TBoletoW_Sicredi_APIECOMM"_s;
    const QList<TCaso> casos = {
        {"key refused",
         [](TEcommFalso& f) {
             f.chaveStatus = 401;
             f.chaveCorpo = R"({"codigo":"E0001","mensagem":"Token invalido","parametro":"token"})";
         },
         classe + u"Erro ao gerar token de Autenticação: Código: -E0001\rToken invalido\rParametro: token"_s,
         1},
        {"key missing", [](TEcommFalso& f) { f.chaveCorpo = "{}"; },
         classe + u"Erro ao gerar token de Autenticação: HTTP_Code=200 chaveTransacao ausente"_s, 1},
        {"operation", [](TEcommFalso& f) { f.boleto.Configuracoes().WebService().Operacao = tpTicket; },
         classe + u"Operação GERA_TICKET nao Implementado para este Banco"_s, 0},
        {"account",
         [](TEcommFalso& f) {
             f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
             f.boleto.Cedente().SetConta(QString());
         },
         classe + u" Obrigatório informar o contaBeneficiario. "_s, 0},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TEcommFalso f;
        f.TituloSicredi();
        c.preparar(f);
        EXPECT_EQ(FalhaDe([&] { f.Enviar(); }), c.mensagem);
        EXPECT_EQ(f.api.Requisicoes().size(), c.pedidos);
        EXPECT_TRUE(f.Servico().isEmpty());
    }
    // A key answer that is not JSON stops the title as well.
    TEcommFalso f;
    f.TituloSicredi();
    f.chaveCorpo = "<html>erro</html>";
    EXPECT_FALSE(FalhaDe([&] { f.Enviar(); }).isEmpty());
    EXPECT_TRUE(f.Servico().isEmpty());
}

TEST(SicrediECOMM, ItsJsonWriterKeepsCallOrderRepeatsAndNulls) {
    collection::webservices::TJsonSicrediECOMM o;
    o.Add(u"a"_s, 1)
        .Add(u"a"_s, u"x\"y"_s)
        .AddNull(u"b"_s)
        .Add(u"c"_s, 1.5)
        .Add(u"d"_s, 100.0)
        .Add(u"e"_s, 0.1 + 0.2);
    EXPECT_EQ(o.Texto(), uR"({"a":1,"a":"x\"y","b":null,"c":1.5,"d":100,"e":0.3})"_s);
    EXPECT_EQ(
        CompararJsonPython(o.Texto().toUtf8(), R"({"a":1,"a":"x\"y","b":null,"c":1.5,"d":100,"e":0.3})"),
        u"ok"_s);
}

} // namespace
} // namespace qelt::test::ws
