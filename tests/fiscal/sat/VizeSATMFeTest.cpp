#include "CFeTeste.h"
#include "IntegradorFalso.h"
#include "SatFalso.h"
#include "fiscal/sat/Integrador.h"
#include "fiscal/sat/VizeSATMFe_integrador.h"
#include "platform/os/Relogio.h"
#include "support/Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::fiscal::sat {

namespace {

// Wraps a SAT answer the way the integrator returns it, after a status block. The text goes in
// unescaped, so one holding < or & would spoil the XML.
QString RetornoMFe(const QString& texto) {
    return QStringLiteral(
               "<IntegradorResposta><Codigo>AP</Codigo><Valor>Processado</Valor></IntegradorResposta>"
               "<Resposta><retorno>") +
           texto + QStringLiteral("</retorno></Resposta>");
}

class VizeSATMFe : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without its folders.
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("in"));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        integrador.SetPastaInput(dir.filePath(QStringLiteral("in")));
        integrador.SetPastaOutput(dir.filePath(QStringLiteral("out")));
        // Set before the model is chosen, so it is this handler that the driver sets aside; the
        // tests expect logIntegrador to stay empty.
        integrador.OnGravarLog = [this](const QString& l, bool&) { logIntegrador << l; };
        // The code and the signature are distinctive texts, so that finding either in the log can
        // only mean that it leaked.
        sat.OnGetcodigoDeAtivacao = [](QByteArray& c) { c = "CodigoMFe987"; };
        sat.OnGetsignAC = [](QByteArray& c) { c = "AssinaturaACSecreta"; };
        sat.OnGetNumeroSessao = [this](int& n) { n = proxima++; };
        sat.OnGravarLog = [this](const QString& l, bool& t) {
            log << l;
            t = true;
        };
        // The order matters: SetModelo raises when no integrator is linked.
        sat.SetIntegrador(&integrador);
        sat.SetModelo(mfe_Integrador_XML);
        sat.Config.PaginaDeCodigo = 65001;
        sat.Inicializar();
    }
    // Starts the stand-in integrator answering each request with the given SAT answer;
    // {sessao} becomes the request's session.
    void Responder(const std::function<QString(const fiscal::teste::TPedidoIntegrador&)>& resposta) {
        falso = std::make_unique<fiscal::teste::TIntegradorFalso>(
            dir.filePath(QStringLiteral("in")), dir.filePath(QStringLiteral("out")),
            [resposta](const fiscal::teste::TPedidoIntegrador& p) {
                return RetornoMFe(resposta(p).replace(QStringLiteral("{sessao}"), p.sessao));
            });
    }

    QTemporaryDir dir;
    QStringList log, logIntegrador;
    int proxima = 3001;
    TVizeIntegrador integrador;
    TVizeSAT sat;
    std::unique_ptr<fiscal::teste::TIntegradorFalso> falso;
};

} // namespace

TEST_F(VizeSATMFe, ConsultarSATSendsOnlyTheSatSession) {
    Responder([](const auto&) { return QStringLiteral("{sessao}|08000|MF-e em operação||"); });
    EXPECT_EQ(sat.ModeloStr(), QStringLiteral("MFe_Integrador_XML"));
    EXPECT_EQ(sat.ConsultarSAT(), QStringLiteral("3001|08000|MF-e em operação||"));
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 8000);
    const auto pedidos = falso->Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].metodo, QStringLiteral("ConsultarMFe"));
    EXPECT_EQ(pedidos[0].sessao, QStringLiteral("3001"));
    EXPECT_EQ(pedidos[0].Parametro(QStringLiteral("numeroSessao")), QStringLiteral("3001"));
    // A plain query must not carry the activation code.
    EXPECT_FALSE(pedidos[0].texto.contains(QStringLiteral("codigoDeAtivacao")));
    // the integrator's own lines went to the SAT log
    EXPECT_TRUE(logIntegrador.isEmpty());
    EXPECT_FALSE(log.filter(QStringLiteral("Sessão: 3001")).isEmpty());
}

TEST_F(VizeSATMFe, SaleGoesOutAsOneLineWithTheDocumentNumber) {
    const QByteArray cfe =
        qelt::test::ReadFile(cfe::teste::ArquivoTeste(QStringLiteral("fixtures/cfe-assinado.xml")));
    Responder([cfe](const auto&) { return sat::teste::Resposta6000(cfe); });
    sat.InicializaCFe();
    cfe::teste::PreencherVenda(sat.CFe);
    sat.CFe.ide.signAC = QStringLiteral("AssinaturaACSecreta");
    // The text goes out as one line: breaks and blanks between tags vanish, the two blanks in "a
    // b" become one, and the missing XML declaration is put in front.
    sat.EnviarDadosVenda(QStringLiteral("<CFe>\r\n  <infCFe>\n    <x>a  b</x>\n  </infCFe> <y/></CFe>"));
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 6000);
    // The coupon now holds the document the device returned, not the text sent.
    EXPECT_EQ(sat.CFe.infCFe.ID, QStringLiteral("35240161478004000174599000040190001234829100"));

    const auto pedidos = falso->Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].metodo, QStringLiteral("EnviarDadosVenda"));
    EXPECT_EQ(pedidos[0].Parametro(QStringLiteral("codigoDeAtivacao")), QStringLiteral("CodigoMFe987"));
    // The document number is the session number of the command.
    EXPECT_EQ(pedidos[0].Parametro(QStringLiteral("nrDocumento")), QStringLiteral("3001"));
    EXPECT_TRUE(pedidos[0].texto.contains(QStringLiteral(
        "<![CDATA[<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe><x>a b</x></infCFe><y/></CFe>]]>")))
        << pedidos[0].texto.toStdString();
    // the request is logged with the secrets hidden
    const QString todo = log.join(QLatin1Char('\n'));
    EXPECT_FALSE(todo.contains(QStringLiteral("CodigoMFe987")));
    EXPECT_FALSE(todo.contains(QStringLiteral("AssinaturaACSecreta")));
}

TEST_F(VizeSATMFe, CommandsNameTheirMethodsAndParameters) {
    Responder([](const auto&) { return QStringLiteral("{sessao}|18000|ok|||"); });
    sat.SAT().TrocarCodigoDeAtivacao("Emergencia1", 2, "Novo1");
    // An empty current code is replaced by the configured one, while the emergency code of the
    // call above goes out as given.
    sat.SAT().TrocarCodigoDeAtivacao({}, 1, "Novo2");
    // The key is passed with its CFe prefix, but the request carries the 44 digits alone.
    sat.CancelarUltimaVenda(QStringLiteral("CFe35240161478004000174599000040190001234829100"),
                            QStringLiteral("<CFeCanc>\n <x/></CFeCanc>"));
    sat.SAT().ConfigurarInterfaceDeRede("<config>\n<tipoInter>ETHE</tipoInter>\n</config>");
    const auto p = falso->Pedidos();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0].metodo, QStringLiteral("TrocarCodigoDeAtivacao"));
    EXPECT_EQ(p[0].Parametro(QStringLiteral("codigoDeAtivacao")), QStringLiteral("Emergencia1"));
    EXPECT_EQ(p[0].Parametro(QStringLiteral("opcao")), QStringLiteral("2"));
    EXPECT_EQ(p[0].Parametro(QStringLiteral("confNovoCodigo")), QStringLiteral("Novo1"));
    EXPECT_EQ(p[1].Parametro(QStringLiteral("codigoDeAtivacao")), QStringLiteral("CodigoMFe987"));
    EXPECT_EQ(p[2].metodo, QStringLiteral("CancelarUltimaVenda"));
    EXPECT_EQ(p[2].Parametro(QStringLiteral("chave")),
              QStringLiteral("35240161478004000174599000040190001234829100"));
    EXPECT_TRUE(p[2].texto.contains(
        QStringLiteral("<![CDATA[<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFeCanc><x/></CFeCanc>]]>")));
    // This method name has an MFE ending that the command itself lacks. Its data gets three bars
    // at the end and no XML declaration.
    EXPECT_EQ(p[3].metodo, QStringLiteral("ConfigurarInterfaceDeRedeMFE"));
    EXPECT_TRUE(
        p[3].texto.contains(QStringLiteral("<![CDATA[<config><tipoInter>ETHE</tipoInter></config>|||]]>")));

    try {
        sat.ConsultarUltimaSessaoFiscal();
        FAIL();
    } catch (const EVizeSATErro& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(
            "Procedure: ConsultarUltimaSessaoFiscal \r\n não implementada para o SAT: MFe_Integrador_XML")));
    }
    // A command that raises must still clear the waiting state, or later ones would be refused as
    // busy.
    EXPECT_FALSE(sat.AguardandoResposta());
}

TEST_F(VizeSATMFe, IntegratorWithoutAnswerLeavesTheComponentIdle) {
    qelt::os::TRelogioManual relogio; // the wait runs on the test's clock
    integrador.ComandoIntegrador.Relogio = &relogio;
    integrador.SetTimeout(1);
    EXPECT_ANY_THROW(sat.ConsultarSAT());
    // relogio dies with this test body while the integrator lives on in the fixture, so the
    // pointer must be set back first.
    integrador.ComandoIntegrador.Relogio = &qelt::os::RelogioSistema();
    EXPECT_FALSE(sat.AguardandoResposta());
}

TEST(VizeSATMFeDriver, HandlersOfTheIntegratorComeBack) {
    TVizeIntegrador integrador;
    int chamado = 0;
    integrador.OnGravarLog = [&](const QString&, bool&) { ++chamado; };
    {
        TVizeSAT sat;
        sat.SetIntegrador(&integrador);
        sat.SetModelo(mfe_Integrador_XML);
        bool tratado = false;
        // While the model is chosen the slot holds the driver's handler, which marks the line as
        // handled and does not pass it on.
        integrador.OnGravarLog(QStringLiteral("x"), tratado);
        EXPECT_TRUE(tratado);
        EXPECT_EQ(chamado, 0);
        // Leaving the model gives the handler back, so the call after the block reaches the
        // counter and makes it 1.
        sat.SetModelo(satDinamico_cdecl);
    }
    bool tratado = false;
    integrador.OnGravarLog(QStringLiteral("x"), tratado);
    EXPECT_EQ(chamado, 1);
    // Text made only of blanks is kept as it is: three go in and three come out.
    EXPECT_EQ(TVizeSATMFe_integrador_XML::FormatarCDATA(QStringLiteral("   ")),
              QStringLiteral("<![CDATA[   ]]>"));
}

TEST(VizeSATMFeDriver, IntegratorFreedFirstEmptiesTheLink) {
    TVizeSAT sat;
    {
        TVizeIntegrador integrador;
        sat.SetIntegrador(&integrador);
        sat.SetModelo(mfe_Integrador_XML);
        // The integrator is destroyed at the end of this block, with sat still linked to it and
        // initialised.
        sat.Inicializar();
    }
    EXPECT_EQ(sat.Integrador(), nullptr);
    try {
        // The link is checked again on use, since the check in SetModelo was passed long before.
        sat.ConsultarSAT();
        FAIL();
    } catch (const EVizeSATErro& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente VIZeIntegrador não atribuido a VIZeSAT"));
    }
    EXPECT_FALSE(sat.AguardandoResposta());
}

} // namespace qelt::fiscal::sat
