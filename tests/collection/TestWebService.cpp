#include "collection/BoletoRetorno.h"
#include "collection/WebService.h"

#include <gtest/gtest.h>

using namespace qelt::collection;

TEST(BoletoRetornoWS, AssignAcrescentaAsRejeicoes) {
    TVizeBoletoRetornoWS origem;
    origem.CodRetorno = QStringLiteral("400");
    origem.HTTPResultCode = 400;
    origem.DadosRet.TituloRet.NossoNumero = QStringLiteral("123");
    origem.DadosRet.TituloRet.Mensagem << QStringLiteral("linha");
    origem.DadosRet.IDBoleto.LinhaDig = QStringLiteral("0019");
    for (const char* campo : {"valor", "vencimento"}) {
        TVizeBoletoRejeicao* r = origem.CriarRejeicaoLista();
        r->Campo = QString::fromLatin1(campo);
        r->Mensagem = QStringLiteral("inválido");
        r->Valor = QStringLiteral("x");
        r->Codigo = QStringLiteral("E1");
        r->Versao = QStringLiteral("1");
        r->Ocorrencia = QStringLiteral("oc");
    }
    TVizeBoletoRetornoWS destino;
    destino.CriarRejeicaoLista()->Campo = QStringLiteral("antiga");
    destino.Assign(origem);
    ASSERT_EQ(destino.ListaRejeicao().Count(), 3);
    EXPECT_EQ(destino.ListaRejeicao()[0]->Campo, u"antiga");
    for (int i = 0; i < 2; ++i) {
        const TVizeBoletoRejeicao& a = *origem.ListaRejeicao()[i];
        const TVizeBoletoRejeicao& b = *destino.ListaRejeicao()[i + 1];
        EXPECT_EQ(a.Campo, b.Campo);
        EXPECT_EQ(a.Mensagem, b.Mensagem);
        EXPECT_EQ(a.Valor, b.Valor);
        EXPECT_EQ(a.Codigo, b.Codigo);
        EXPECT_EQ(a.Versao, b.Versao);
        EXPECT_EQ(a.Ocorrencia, b.Ocorrencia);
    }
    EXPECT_NE(destino.ListaRejeicao()[1], origem.ListaRejeicao()[0]); // copies, not shared
    EXPECT_EQ(destino.CodRetorno, u"400");
    EXPECT_EQ(destino.HTTPResultCode, 400);
    EXPECT_EQ(destino.DadosRet.TituloRet.NossoNumero, u"123");
    EXPECT_EQ(destino.DadosRet.TituloRet.Mensagem, QStringList{QStringLiteral("linha")});
    EXPECT_EQ(destino.DadosRet.IDBoleto.LinhaDig, u"0019");

    destino.Assign(destino); // its own rejections, copied once
    EXPECT_EQ(destino.ListaRejeicao().Count(), 6);
}

TEST(BoletoRetornoWS, CabecalhoGuardaAgenciaEContaNaoVazias) {
    TVizeBoletoHeader header;
    header.SetAgencia(QStringLiteral("0001"));
    header.SetAgencia(QString());
    EXPECT_EQ(header.Agencia(), u"0001");
    header.SetContaCorrente(QStringLiteral("123"));
    TVizeBoletoHeader outro;
    outro.SetAgencia(QStringLiteral("0002"));
    outro.Usuario = QStringLiteral("u");
    header.Assign(outro); // an empty account in the source keeps this one
    EXPECT_EQ(header.Agencia(), u"0002");
    EXPECT_EQ(header.ContaCorrente(), u"123");
    EXPECT_EQ(header.Usuario, u"u");
}

TEST(WebService, FiltroClearGuardaTresCampos) {
    TVizeWebService ws;
    TVizeBoletoWSFiltroConsulta& f = *ws.Filtro();
    f.NumeroProtocolo = 77;
    f.carteiraVariacao = 19;
    f.Identificador = QStringLiteral("id");
    f.carteira = 17;
    f.cnpjCpfPagador = QStringLiteral("123");
    f.indicadorSituacao = isbBaixado;
    f.boletoVencido = ibvSim;
    f.indiceContinuidade = 3;
    f.dataVencimento->DataInicio = QDate(2025, 1, 1);
    f.dataMovimento->DataFinal = QDate(2025, 1, 31);
    f.Clear();
    EXPECT_EQ(f.NumeroProtocolo, 77);
    EXPECT_EQ(f.carteiraVariacao, 19);
    EXPECT_EQ(f.Identificador, u"id");
    EXPECT_EQ(f.carteira, 0);
    EXPECT_TRUE(f.cnpjCpfPagador.isEmpty());
    EXPECT_EQ(f.indicadorSituacao, isbNenhum);
    EXPECT_EQ(f.boletoVencido, ibvNenhum);
    EXPECT_EQ(f.indiceContinuidade, 0);
    EXPECT_FALSE(f.dataVencimento->DataInicio.isValid());
    EXPECT_FALSE(f.dataMovimento->DataFinal.isValid());
}

TEST(WebService, ValoresIniciaisECertificado) {
    TConfiguracoes config;
    TVizeWebService& ws = config.WebService();
    EXPECT_EQ(ws.Ambiente, tawsHomologacao);
    EXPECT_EQ(ws.Operacao, tpInclui);
    EXPECT_EQ(ws.VersaoDF, u"1.2");
    EXPECT_EQ(config.Arquivos().LogNivel, logNenhum);
    ws.ArquivoCRT = QStringLiteral("cert.crt");
    ws.ArquivoKEY = QStringLiteral("cert.key");
    ws.SetCertificado("-----BEGIN CERTIFICATE-----");
    EXPECT_TRUE(ws.ArquivoCRT.isEmpty());
    EXPECT_EQ(ws.ArquivoKEY, u"cert.key");
    ws.SetChavePrivada("-----BEGIN PRIVATE KEY-----");
    EXPECT_TRUE(ws.ArquivoKEY.isEmpty());
    try {
        ws.Enviar();
        FAIL();
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Método Enviar não implementado no VIZeBoleto!");
    }
    TVizeArquivos copia;
    bool chamado = false;
    config.Arquivos().LogNivel = logCompleto;
    config.Arquivos().PathGravarRegistro = QStringLiteral("log");
    config.Arquivos().OnGravarLog = [&](const QString&, bool&) { chamado = true; };
    copia.Assign(config.Arquivos());
    EXPECT_EQ(copia.LogNivel, logCompleto);
    EXPECT_EQ(copia.PathGravarRegistro, u"log");
    EXPECT_FALSE(bool(copia.OnGravarLog)); // the event is not copied
    EXPECT_FALSE(chamado);
}
