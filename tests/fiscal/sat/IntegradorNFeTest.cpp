// The web-service calls of the fiscal core routed through the MF-e integrator (Ceará).
#include "IntegradorFalso.h"
#include "fiscal/core/ServicosTeste.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/sat/Integrador.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::teste;

namespace {

class TStatusCETeste : public TStatusServicoTeste {
public:
    using TStatusServicoTeste::TStatusServicoTeste;

protected:
    // The base class fills its parameters first, then the method name is set. In homologation
    // SetNomeMetodo puts an H in front, so the request carries HNfeStatusServico4.
    void DefinirParamsIntegrador() override {
        TStatusServicoTeste::DefinirParamsIntegrador();
        TDFeIntegrador& i = *FPDFeOwner->Integrador();
        i.SetNomeMetodo(QStringLiteral("NfeStatusServico4"), WS().Ambiente == taHomologacao);
        // NomeComponente is reached through the derived type. The cast holds because Ligar accepts
        // nothing but a TVizeIntegrador.
        static_cast<TVizeIntegrador&>(i).NomeComponente = QStringLiteral("NF-e");
    }
};

// The in/out folders the fake integrator and ours share, made in a fresh temporary folder.
struct TPastasIntegrador {
    QTemporaryDir pasta;
    TPastasIntegrador() {
        QDir(pasta.path()).mkpath(QStringLiteral("in"));
        QDir(pasta.path()).mkpath(QStringLiteral("out"));
    }
    QString In() const { return pasta.filePath(QStringLiteral("in")); }
    QString Out() const { return pasta.filePath(QStringLiteral("out")); }
    // Points our integrator at the shared folders and routes the component's calls through it.
    void Ligar(TVizeIntegrador& integrador, TComponenteTeste& c) const {
        integrador.SetPastaInput(In());
        integrador.SetPastaOutput(Out());
        c.SetIntegrador(&integrador);
    }
};

// Ceará in homologation, whose status service only the integrator reaches.
void ConfigurarCE(TComponenteTeste& c) {
    c.CriarSchemas({QStringLiteral("consStatServ_v4.00.xsd")});
    c.Configuracoes().WebServices().SetUF(QStringLiteral("CE"));
    c.Configuracoes().WebServices().Ambiente = taHomologacao;
    // The address is port 1 of the local machine, so a good status answer cannot be owed to the
    // configured web service: it has to come through the folders.
    c.UsarTabela(QStringLiteral("[NFe_CE_H]\nNfeStatusServico_4.00=https://127.0.0.1:1/nunca\n"));
}

TEST(IntegradorNFe, StatusCallThroughTheIntegrator) {
    const TPastasIntegrador pastas;
    // Both variables are captured by reference and used on the thread of the fake, so they are
    // declared before it and outlive it.
    QString campoSete;
    QByteArray envelopeRecebido;
    TIntegradorFalso falso(pastas.In(), pastas.Out(), [&](const TPedidoIntegrador& p) {
        // The parameter dados carries the SOAP envelope in Base64.
        envelopeRecebido = QByteArray::fromBase64(p.Parametro(QStringLiteral("dados")).toLatin1());
        const QByteArray soap =
            EnvelopeResposta("NFeStatusServico4",
                             "<retConsStatServ versao=\"4.00\"><tpAmb>2</tpAmb><cStat>107</cStat><xMotivo>"
                             "Serviço em Operação</xMotivo><cUF>23</cUF></retConsStatServ>");
        // The fields of retorno are separated by bars, and the seventh holds the service's answer.
        // While campoSete is empty it is the Base64 envelope; otherwise campoSete goes in
        // unchanged.
        return QStringLiteral("<IntegradorResposta><Codigo>AP</Codigo></IntegradorResposta>"
                              "<Resposta><retorno>%1|0|Sucesso|x|y|z|%2</retorno></Resposta>")
            .arg(p.sessao, campoSete.isEmpty() ? QString::fromLatin1(soap.toBase64()) : campoSete);
    });

    TComponenteTeste c;
    ConfigurarCE(c);
    {
        // The inner block ends the integrator's life before the component's, which lets the last
        // line check that the component holds no dangling pointer.
        TVizeIntegrador integrador;
        pastas.Ligar(integrador, c);

        TStatusCETeste status(&c);
        ASSERT_TRUE(status.Executar());
        EXPECT_EQ(status.Ret.cStat, 107);
        EXPECT_EQ(status.Ret.cUF, 23);
        ASSERT_EQ(falso.Pedidos().size(), 1);
        const TPedidoIntegrador p = falso.Pedidos()[0];
        EXPECT_EQ(p.metodo, QStringLiteral("HNfeStatusServico4"));
        EXPECT_EQ(p.Parametro(QStringLiteral("numeroSessao")), p.sessao);
        EXPECT_EQ(p.Parametro(QStringLiteral("versaoDados")), QStringLiteral("4.00"));
        EXPECT_EQ(p.Parametro(QStringLiteral("cUF")), QStringLiteral("23"));
        // What arrived, once decoded, must equal the envelope the service object built, byte for
        // byte in UTF-8.
        EXPECT_EQ(envelopeRecebido, status.EnvelopeSoap().toUtf8());
        EXPECT_TRUE(envelopeRecebido.contains("<consStatServ"));

        // A seventh field that is not Base64 is taken as it stands.
        campoSete = QString::fromLatin1(
            EnvelopeResposta("NFeStatusServico4", "<retConsStatServ><cStat>108</cStat></retConsStatServ>"));
        // Status 108 makes Executar return false without an exception, and the answer is still
        // read into Ret.
        EXPECT_FALSE(status.Executar());
        EXPECT_EQ(status.Ret.cStat, 108);
    }
    EXPECT_EQ(c.Integrador(), nullptr); // the link went with the integrator
}

TEST(IntegradorNFe, ShortIntegratorAnswers) {
    const TPastasIntegrador pastas;
    // The script reads this text at each request, so the test can change the answer between two
    // calls without a new fake.
    QString retorno;
    TIntegradorFalso falso(pastas.In(), pastas.Out(), [&](const TPedidoIntegrador&) {
        return QStringLiteral("<Resposta><retorno>") + retorno + QStringLiteral("</retorno></Resposta>");
    });
    TComponenteTeste c;
    ConfigurarCE(c);
    TVizeIntegrador integrador;
    pastas.Ligar(integrador, c);
    TStatusCETeste status(&c);

    // Turns the exception into its message. If none is thrown, the marker text comes back and the
    // comparison fails with a readable value.
    auto mensagem = [&] {
        try {
            status.Executar();
        } catch (const EVizeDFeException& e) {
            return e.Message();
        }
        return QStringLiteral("<nada>");
    };
    // With fewer than seven fields there is no service answer to read. The third field, when
    // present, becomes the error message; with just two fields the fixed text about an invalid
    // answer takes its place.
    retorno = QStringLiteral("1|9|Sefaz fora do ar|x");
    EXPECT_EQ(mensagem(), QStringLiteral("Sefaz fora do ar"));
    retorno = QStringLiteral("1|9");
    EXPECT_EQ(mensagem(), QStringLiteral("Resposta do Integrador inválida"));
}

} // namespace
