/*
 * Checks the VFP-e payment messages in three stages: the XML each request writes, the fields each
 * answer reads, and a full exchange through the MFe driver. The message tests work on plain
 * strings and need no integrator. The last test joins a component, an integrator with its input
 * and output folders, and a fake that answers requests, then repeats a command with nobody
 * answering.
 */
#include "fiscal/sat/VFPe.h"
#include "IntegradorFalso.h"
#include "fiscal/sat/Integrador.h"
#include "fiscal/sat/VizeSAT.h"
#include "fiscal/sat/VizeSATMFe_integrador.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::fiscal {

namespace {
// The request's number format depends on this key: with it the sale total is written "12,5", with
// another key "12.50".
const QString kChaveTeste = QStringLiteral("9E41B7A6-D05F-4C83-B2E7-06A4DF19C8B5");

// Joins the texts without escaping them, so a caller expecting a special character passes it
// already escaped.
QString ParametroVFPe(const QString& nome, const QString& valor) {
    return QStringLiteral("<Parametro><Nome>") + nome + QStringLiteral("</Nome><Valor>") + valor +
           QStringLiteral("</Valor></Parametro>");
}
} // namespace

TEST(VFPe, PaymentRequestFollowsTheValidatorForms) {
    TEnviarPagamento p;
    p.Identificador = 77;
    p.ChaveAcessoValidador = kChaveTeste;
    p.ChaveRequisicao = QStringLiteral("26359854-5698-1365-9856-965478231456");
    p.Estabelecimento = QStringLiteral("10");
    p.SerialPOS = QStringLiteral("ABC1");
    p.CNPJ = QStringLiteral("61478004000174");
    // A value with one decimal place tells the two number formats apart.
    p.ValorTotalVenda = 12.5;
    p.HabilitarMultiplosPagamentos = true;
    p.CodigoMoeda = QStringLiteral("BRL");
    p.OrigemPagamento = QStringLiteral("Mesa 1");
    const QString xml = p.AsXMLString();
    // The validator key belongs to the constructor's parameters, ahead of the method's own, and
    // the identifier comes before the component.
    EXPECT_TRUE(xml.startsWith(
        QStringLiteral(
            "<Integrador><Identificador><Valor>77</Valor></Identificador><Componente Nome=\"VFP-e\">"
            "<Metodo Nome=\"EnviarPagamento\"><Construtor><Parametros>") +
        ParametroVFPe(QStringLiteral("chaveAcessoValidador"), kChaveTeste) +
        QStringLiteral("</Parametros></Construtor><Parametros>")))
        << xml.toStdString();
    // Searching for the parameters as one string checks their order as well as their values.
    // IcmsBase, never set, is still written, and as "0.00" even though the sale total beside it
    // uses the comma form.
    EXPECT_TRUE(
        xml.contains(ParametroVFPe(QStringLiteral("SerialPos"), QStringLiteral("ABC1")) +
                     ParametroVFPe(QStringLiteral("Cnpj"), QStringLiteral("61478004000174")) +
                     ParametroVFPe(QStringLiteral("IcmsBase"), QStringLiteral("0.00")) +
                     ParametroVFPe(QStringLiteral("ValorTotalVenda"), QStringLiteral("12,5")) +
                     ParametroVFPe(QStringLiteral("HabilitarMultiplosPagamentos"), QStringLiteral("true")) +
                     ParametroVFPe(QStringLiteral("HabilitarControleAntiFraude"), QStringLiteral("false"))))
        << xml.toStdString();
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</Parametros></Metodo></Componente></Integrador>")));
    // Only the key changes, so the new format of the total can come from nothing else.
    p.ChaveAcessoValidador = QStringLiteral("outra");
    EXPECT_TRUE(
        p.AsXMLString().contains(ParametroVFPe(QStringLiteral("ValorTotalVenda"), QStringLiteral("12.50"))));

    TEnviarPagamento lido;
    // Absent from the XML read below, so it must survive: reading a request leaves missing fields
    // as they were.
    lido.CodigoMoeda = QStringLiteral("USD");
    // Elements are matched by name regardless of case and without the Integrador wrapper. The
    // decimal comma is accepted and the value rounded to two places: 3,456 becomes 3.46.
    lido.SetAsXMLString(
        QStringLiteral("<x><identificador>9</identificador><cnpj>1</cnpj><IcmsBase>3,456</IcmsBase></x>"));
    EXPECT_EQ(lido.Identificador, 9);
    EXPECT_EQ(lido.CNPJ, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(lido.IcmsBase, 3.46);
    EXPECT_EQ(lido.CodigoMoeda, QStringLiteral("USD"));
}

TEST(VFPe, ValidatorStatusRequestPutsQueueThenCnpj) {
    TVerificarStatusValidador v;
    v.ChaveAcessoValidador = QStringLiteral("k");
    v.IDFila = 7;
    v.CNPJ = QStringLiteral("61478004000174");
    // The text runs from the end of the constructor to the end of the method, so these two
    // parameters must be the only ones, in this order.
    EXPECT_TRUE(
        v.AsXMLString().contains(QStringLiteral("</Construtor><Parametros>") +
                                 ParametroVFPe(QStringLiteral("idFila"), QStringLiteral("7")) +
                                 ParametroVFPe(QStringLiteral("cnpj"), QStringLiteral("61478004000174")) +
                                 QStringLiteral("</Parametros></Metodo>")));
    TStatusPagamento s;
    // The amount gets two decimals, 3 becoming "3.00", while the instalment count stays a plain
    // integer.
    s.ValorPagamento = 3;
    s.Parcelas = 2;
    EXPECT_TRUE(s.AsXMLString().contains(ParametroVFPe(QStringLiteral("Parcelas"), QStringLiteral("2"))));
    EXPECT_TRUE(
        s.AsXMLString().contains(ParametroVFPe(QStringLiteral("ValorPagamento"), QStringLiteral("3.00"))));
    TRespostaFiscal f;
    f.IDFila = 4;
    // The ampersand must come out escaped, or the request would not be well-formed XML.
    f.Nsu = QStringLiteral("A&B");
    EXPECT_TRUE(f.AsXMLString().contains(ParametroVFPe(QStringLiteral("Nsu"), QStringLiteral("A&amp;B"))));
}

TEST(VFPe, AnswersAreReadByNameAnywhere) {
    TRespostaStatusPagamento s;
    // Text that is not XML is kept whole in Retorno, so the message of a failed command is not
    // lost.
    s.SetXML(QStringLiteral("Erro interno"));
    EXPECT_EQ(s.Retorno, QStringLiteral("Erro interno"));
    TRetornoRespostaFiscal f;
    // RETORNO is found despite its capitals and fills IdRespostaFiscal, while Codigo goes to the
    // nested IntegradorResposta.
    f.SetXML(QStringLiteral(
        "<Integrador><Identificador><Valor>5</Valor></Identificador><IntegradorResposta><Codigo>AP"
        "</Codigo><Valor>ok</Valor></IntegradorResposta><Resposta><RETORNO>321</RETORNO></Resposta>"
        "</Integrador>"));
    EXPECT_EQ(f.IdRespostaFiscal, QStringLiteral("321"));
    EXPECT_EQ(f.IntegradorResposta.Codigo, QStringLiteral("AP"));
    TRespostaPagamento p;
    p.SetXML(QStringLiteral(
        "<Integrador><Resposta><Mensagem>Pagamento recebido</Mensagem><StatusPagamento>Aguardando"
        "</StatusPagamento></Resposta></Integrador>"));
    // The answer has no payment id, which reads as 0 and not as an error.
    EXPECT_EQ(p.IDPagamento, 0);
    EXPECT_EQ(p.Mensagem, QStringLiteral("Pagamento recebido"));
    EXPECT_EQ(p.StatusPagamento, QStringLiteral("Aguardando"));
    TRespostaVerificarStatusValidador v;
    v.SetXML(QStringLiteral(
        "<Integrador><Resposta><CodigoAutorizacao>AUT1</CodigoAutorizacao><Parcelas>3</Parcelas>"
        "<ValorPagamento>10.5</ValorPagamento><IdFila>8</IdFila><Tipo>1</Tipo></Resposta>"
        "</Integrador>"));
    EXPECT_EQ(v.CodigoAutorizacao, QStringLiteral("AUT1"));
    EXPECT_EQ(v.Parcelas, 3);
    EXPECT_DOUBLE_EQ(v.ValorPagamento, 10.5);
    EXPECT_EQ(v.IDFila, 8);
    // A missing text field reads as empty, while the fields around it are filled.
    EXPECT_TRUE(v.Bin.isEmpty());
}

TEST(VFPe, PaymentThroughTheMFeDriverRunsInTheSatFrame) {
    QTemporaryDir dir;
    // Creates both folders before the integrator is pointed at them.
    QDir(dir.path()).mkpath(QStringLiteral("in"));
    QDir(dir.path()).mkpath(QStringLiteral("out"));
    TVizeIntegrador integrador;
    integrador.SetPastaInput(dir.filePath(QStringLiteral("in")));
    integrador.SetPastaOutput(dir.filePath(QStringLiteral("out")));
    // Declared before the component whose callback refers to it, so it is destroyed after it and
    // can still take lines logged by the component's destructor.
    QStringList log;
    sat::TVizeSAT componente;
    componente.OnGravarLog = [&](const QString& l, bool& t) {
        log << l;
        t = true;
    };
    // A fixed number lets the test follow the session into the request, the file name and the log.
    componente.OnGetNumeroSessao = [](int& n) { n = 5150; };
    componente.SetIntegrador(&integrador);
    componente.SetModelo(sat::mfe_Integrador_XML);
    componente.Inicializar();
    // The cast is to a reference, so if the model had produced another driver it would throw and
    // end the test here.
    auto& driver = dynamic_cast<sat::TVizeSATMFe_integrador_XML&>(componente.SAT());
    {
        // Lives only inside this block; once it closes, nothing answers the integrator.
        teste::TIntegradorFalso falso(dir.filePath(QStringLiteral("in")), dir.filePath(QStringLiteral("out")),
                                      [](const teste::TPedidoIntegrador&) {
                                          return QStringLiteral(
                                              "<IntegradorResposta><Codigo>AP</Codigo><Valor>ok"
                                              "</Valor></IntegradorResposta><Resposta>"
                                              "<IDPagamento>991</IDPagamento></Resposta>");
                                      });
        TEnviarPagamento p;
        p.ChaveAcessoValidador = kChaveTeste;
        const auto r = driver.EnviarPagamento(p);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IDPagamento, 991);
        // The test never sets the identifier: the driver writes the session number into the
        // caller's request.
        EXPECT_EQ(p.Identificador, 5150);
        const auto pedidos = falso.Pedidos();
        ASSERT_EQ(pedidos.size(), 1);
        // The file name starts with the method in lower case and the session number.
        EXPECT_TRUE(pedidos[0].arquivo.startsWith(QStringLiteral("enviarpagamento-5150")));
        EXPECT_EQ(pedidos[0].metodo, QStringLiteral("EnviarPagamento"));
        // The component exposes the same text that the answer was read from.
        EXPECT_EQ(componente.RespostaComando(), r->XML());
        EXPECT_TRUE(log.contains(QStringLiteral("EnviarPagamento")));
    }
    // no integrator answers: the failure leaves the component idle
    qelt::os::TRelogioManual relogio;
    // The component and integrator outlive this local clock, so the pointer is put back to the
    // system clock below.
    integrador.ComandoIntegrador.Relogio = &relogio;
    TVerificarStatusValidador v;
    EXPECT_ANY_THROW(driver.VerificarStatusValidador(v));
    // The waiting flag must be cleared even when the command ends in an exception, or the
    // component would look busy from then on.
    EXPECT_FALSE(componente.AguardandoResposta());
    integrador.ComandoIntegrador.Relogio = &qelt::os::RelogioSistema();
}

} // namespace qelt::fiscal
