// The NF-e service base through the status service against the loopback authority.
#include "NFeWsTeste.h"

#include "fiscal/nfe/ws/WebServices.h"

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;

namespace {

// Every field but the body keeps its default, so the scripted authority answers normally; the
// time-out case below adds only atrasoMs to what this returns.
TRespostaSoap RespostaStatusTeste(const QByteArray& corpo) {
    TRespostaSoap r;
    r.corpo = corpo;
    return r;
}

TEST(NFeStatusServico, EmOperacaoAjustaEsperaDoReciboSemCabecalhoSoap) {
    // The script reads codigo by reference when a request arrives, so assigning 108 further down
    // changes the next answer without a new Roteiro call. Being atomic, it can be read from
    // whatever thread the authority answers on.
    TAmbienteNFe t;
    std::atomic<int> codigo{107};
    t.aut.Roteiro("nfeStatusServicoNF",
                  [&](const TPedidoSoap&) { return RespostaStatusTeste(RetornoStatus(codigo, 3)); });
    TWebServicesConf& ws = t.comp.Configuracoes().WebServices();
    // With this flag on, a query copies the answered mean time into AguardarConsultaRet, turning
    // seconds into milliseconds: tMed 3 gives 3000.
    ws.AjustaAguardaConsultaRet = true;
    TNFeStatusServico& status = t.comp.WebServices().StatusServico();

    ASSERT_TRUE(status.Executar());
    EXPECT_EQ(status.cStat(), 107);
    EXPECT_EQ(status.TMed(), 3);
    EXPECT_EQ(ws.AguardarConsultaRet, 3000u);
    EXPECT_EQ(status.Msg(), QStringLiteral("Serviço em Operação\r\n"));
    EXPECT_EQ(status.URL(), t.aut.srv.Url(QStringLiteral("/ws/sp/status")));
    // Compared as a whole list, so it must come before the second Executar, which would add its
    // own states.
    EXPECT_EQ(t.estados, (QList<TStatusVIZeNFe>{stNFeStatusServico, stIdle}));
    const TPedidoSoap pedido = t.aut.Pedidos().last();
    EXPECT_EQ(pedido.requisicao.Cabecalho("SOAPAction"),
              QByteArray("\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF\""));
    // Looks for the bare word, so a header element under any namespace prefix would fail it.
    EXPECT_FALSE(pedido.requisicao.corpo.contains("Header"));
    EXPECT_TRUE(t.SemFalhasDeEsquema());
    // The log is a list of strings, so this asks for one entry equal to the whole text, with its
    // trailing spaces and its empty Retorno and Observação.
    EXPECT_TRUE(t.log.contains(QStringLiteral(
        "Versão Layout: 4.00 \r\nAmbiente: 2\r\nVersão Aplicativo: SP_NFE_PL009_V4 \r\nStatus "
        "Código: 107\r\nStatus Descrição: Serviço em Operação\r\nUF: SP\r\nRecebimento: 10/03/2026 "
        "10:16:00\r\nTempo Médio: 3\r\nRetorno: \r\nObservação: \r\n")))
        << t.log.join(u'\n').toStdString();
    // files named by the clock's instant
    EXPECT_TRUE(
        LerTexto(t.Pasta(QStringLiteral("docs/20260310101600-sta.xml"))).contains(QStringLiteral("<tMed>3")));

    // out of operation: false with the reason, the wait still follows tMed
    codigo = 108;
    // Cleared so that the 3000 checked next can only come from the second query.
    ws.AguardarConsultaRet = 0;
    EXPECT_FALSE(status.Executar());
    EXPECT_EQ(ws.AguardarConsultaRet, 3000u);
    EXPECT_TRUE(status.Msg().startsWith(QStringLiteral("Serviço Paralisado")));

    // an older layout carries the header with the state and the version
    t.comp.Configuracoes().Geral().SetVersaoDF(ve310);
    t.aut.Roteiro("NfeStatusServico2",
                  [&](const TPedidoSoap&) { return RespostaStatusTeste(RetornoStatus(107, 1)); });
    QString tabela = LerTexto(t.Pasta(QStringLiteral("servicos.ini")));
    // Renaming the key keeps the same address behind it, so the service is now found under the
    // older layout's name and version.
    tabela.replace(QStringLiteral("NfeStatusServico_4.00"), QStringLiteral("NfeStatusServico_3.10"));
    qelt::test::GravarArquivo(t.Pasta(QStringLiteral("servicos.ini")), tabela.toUtf8());
    // Drops the table already loaded, so that the lookup after the reload works from the edited
    // file.
    t.comp.Configuracoes().WebServices().Params.clear();
    t.comp.CarregarIniParams(false);
    EXPECT_TRUE(status.Executar());
    EXPECT_TRUE(t.aut.Pedidos().last().requisicao.corpo.contains(
        "<nfeCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeStatusServico2\"><cUF>35</cUF>"
        "<versaoDados>3.10</versaoDados></nfeCabecMsg>"))
        << t.aut.Pedidos().last().requisicao.corpo.constData();
}

TEST(NFeStatusServico, HoraDoSVRSCorrigidaSoForaDoHorarioDeVerao) {
    TAmbienteNFe t;
    t.comp.Configuracoes().WebServices().SetUF(QStringLiteral("AC"));
    // the clock reads 10:16 in Brasília; the shared authority answers ahead of it
    t.comp.Relogio = [] {
        // A fixed offset of -3 hours keeps the comparison independent of the time zone of the
        // machine running the test.
        return QDateTime(QDate(2026, 3, 10), QTime(10, 16), Qt::OffsetFromUTC, -3 * 3600);
    };
    struct Caso {
        QByteArray carimbo;
        QTime esperado;
    };
    // The distance counts in both directions from 60 minutes on, but the correction always takes
    // an hour off. In the last case 09:10 becomes 08:10, further from the clock's 10:16 and not
    // nearer to it.
    const Caso casos[] = {{"2026-03-10T11:16:00-03:00", QTime(10, 16)}, // 60 minutes ahead: an hour off
                          {"2026-03-10T11:06:00-03:00", QTime(11, 6)},  // 50 minutes: as answered
                          {"2026-03-10T09:10:00-03:00", QTime(8, 10)}}; // 66 minutes behind: an hour off too
    for (const Caso& c : casos) {
        // Each turn scripts the same operation again with its own stamp. The capture refers to an
        // element of casos, which outlives the loop, so the last script never points at a dead
        // value.
        t.aut.Roteiro("nfeStatusServicoNF", [&](const TPedidoSoap&) {
            return RespostaStatusTeste(RetornoStatus(107, 1, c.carimbo));
        });
        TNFeStatusServico& status = t.comp.WebServices().StatusServico();
        ASSERT_TRUE(status.Executar());
        // Shows that AC was answered by the shared authority, without which the hour checked next
        // would prove nothing about the correction.
        EXPECT_EQ(status.URL(), t.aut.srv.Url(QStringLiteral("/ws/svrs/status")));
        EXPECT_EQ(status.dhRecbto().time(), c.esperado) << c.carimbo.constData();
    }
    // the state's own authority is never corrected
    t.comp.Configuracoes().WebServices().SetUF(QStringLiteral("SP"));
    t.aut.Roteiro("nfeStatusServicoNF", [&](const TPedidoSoap&) {
        // The same stamp as the first case above, 60 minutes ahead, now has to come through as
        // 11:16.
        return RespostaStatusTeste(RetornoStatus(107, 1, "2026-03-10T11:16:00-03:00"));
    });
    ASSERT_TRUE(t.comp.WebServices().StatusServico().Executar());
    EXPECT_EQ(t.comp.WebServices().StatusServico().dhRecbto().time(), QTime(11, 16));
}

TEST(NFeStatusServico, FalhasDeTransporteEFimDoTempo) {
    TAmbienteNFe t;
    TNFeStatusServico& status = t.comp.WebServices().StatusServico();
    t.aut.Roteiro("nfeStatusServicoNF", [](const TPedidoSoap&) {
        TRespostaSoap r;
        r.status = 503;
        r.corpo = "indisponivel";
        return r;
    });
    try {
        status.Executar();
        // FAIL returns from the test, so a query that raises nothing ends it here. The time-out
        // type is caught before the general one, so a 503 reported as a time-out cannot pass for
        // the expected error.
        FAIL() << "sem erro";
    } catch (const EVizeDFeExceptionTimeOut&) {
        FAIL() << "503 não é fim do tempo";
    } catch (const EVizeDFeException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Erro HTTP: 503"))) << e.Message().toStdString();
    }
    // The state has to return to idle even when the query leaves by an exception.
    EXPECT_EQ(t.estados.last(), stIdle);

    // an answer past the time-out is the time-out, even when the log handler takes the line
    t.comp.Configuracoes().WebServices().SetTimeOut(3000);
    t.aut.Roteiro("nfeStatusServicoNF", [](const TPedidoSoap&) {
        TRespostaSoap r = RespostaStatusTeste(RetornoStatus(107, 1));
        // The body is a valid 107, so only the delay, twice the 3000 set above, can make the query
        // fail.
        r.atrasoMs = 6000;
        return r;
    });
    t.comp.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    EXPECT_THROW(status.Executar(), EVizeDFeExceptionTimeOut);
}

} // namespace
