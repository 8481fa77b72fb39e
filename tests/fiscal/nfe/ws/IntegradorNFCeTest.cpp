// NFC-e of Ceará through the MF-e integrator (the fake of the SAT tests); NF-e calls of the
// same component keep going over HTTPS.
#include "NFeWsTeste.h"

#include "fiscal/nfe/ws/WebServices.h"
#include "fiscal/sat/Integrador.h"
#include "fiscal/sat/IntegradorFalso.h"

#include <QDir>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;
using qelt::fiscal::teste::TIntegradorFalso;
using qelt::fiscal::teste::TPedidoIntegrador;

namespace {

// Temporary input and output folders for one integrator exchange. QTemporaryDir deletes them with
// the object, so it has to be declared before whatever uses the paths and so be destroyed after
// it.
struct TPastasMFe {
    QTemporaryDir pasta;
    TPastasMFe() {
        QDir(pasta.path()).mkpath(QStringLiteral("in"));
        QDir(pasta.path()).mkpath(QStringLiteral("out"));
    }
    QString In() const { return pasta.filePath(QStringLiteral("in")); }
    QString Out() const { return pasta.filePath(QStringLiteral("out")); }
};

TEST(NFeIntegrador, NFCeDoCearaAutorizadaPeloIntegradorENFePorHttps) {
    const TPastasMFe pastas;
    QByteArray envelope;
    // Plays the integrator: decodes the envelope from the request, takes the batch out of it and
    // answers with a protocol that carries the note's own key and digest. The envelope is kept so
    // that it can be validated after the call.
    TIntegradorFalso falso(pastas.In(), pastas.Out(), [&](const TPedidoIntegrador& p) {
        envelope = QByteArray::fromBase64(p.Parametro(QStringLiteral("dados")).toLatin1());
        const QByteArray lote = TAutoridadeFiscalTeste::DadosDoEnvelope(envelope);
        const QByteArray soap =
            RetornoSincrono(104, ProtocoloNFe(ChavesDoLote(lote).value(0), DigestsDoLote(lote).value(0), 100,
                                              QStringLiteral("223260000000001")));
        // The answer repeats the session of the request, and its last field, after the bars, holds
        // the SOAP reply in Base64.
        return QStringLiteral("<Resposta><retorno>%1|0|Sucesso|x|y|z|%2</retorno></Resposta>")
            .arg(p.sessao, QString::fromLatin1(soap.toBase64()));
    });

    TAmbienteNFe t(moNFCe);
    t.comp.Configuracoes().WebServices().SetUF(QStringLiteral("CE"));
    TVizeIntegrador integrador;
    integrador.SetPastaInput(pastas.In());
    integrador.SetPastaOutput(pastas.Out());
    integrador.NomeComponente = QStringLiteral("NFCE");
    t.comp.SetIntegrador(&integrador);

    NotaFiscal& n = t.NovaNota(40);
    // 23 is the code of Ceará, so that the note agrees with the UF configured above.
    n.NFe().Ide.cUF = 23;
    ASSERT_TRUE(t.comp.Enviar(QStringLiteral("1"), false, true));
    EXPECT_TRUE(n.Confirmada());
    EXPECT_EQ(n.NFe().procNFe.nProt, QStringLiteral("223260000000001"));
    EXPECT_TRUE(t.aut.Pedidos().isEmpty()); // nothing over HTTPS
    ASSERT_EQ(falso.Pedidos().size(), 1);
    const TPedidoIntegrador p = falso.Pedidos()[0];
    EXPECT_EQ(p.metodo, QStringLiteral("HNfeAutorizacaoLote12"));
    EXPECT_EQ(p.Parametro(QStringLiteral("versaoDados")), QStringLiteral("4.00"));
    EXPECT_EQ(p.Parametro(QStringLiteral("NumeroNFCe")), n.NumID());
    // Date and time run together as year, month, day, hour, minute and second: 10 March 2026,
    // 10:15:30. The component's fixed clock stands at 10:16:00, so the value is not taken from
    // there.
    EXPECT_EQ(p.Parametro(QStringLiteral("DataHoraNFCeGerado")), QStringLiteral("20260310101530"));
    EXPECT_EQ(p.Parametro(QStringLiteral("ValorNFCe")), QStringLiteral("21.00"));
    EXPECT_TRUE(
        ValidoPL(TAutoridadeFiscalTeste::DadosDoEnvelope(envelope), QStringLiteral("enviNFe_v4.00.xsd")));

    // the same component as NF-e: over HTTPS, the integrator linked again afterwards, also
    // when the call fails
    t.comp.Configuracoes().Geral().SetModeloDF(moNFe);
    t.comp.Configuracoes().WebServices().SetUF(QStringLiteral("SP"));
    t.aut.Roteiro("nfeStatusServicoNF", [](const TPedidoSoap&) {
        TRespostaSoap r;
        r.corpo = RetornoStatus(107, 1);
        return r;
    });
    EXPECT_TRUE(t.comp.WebServices().StatusServico().Executar());
    EXPECT_EQ(t.aut.Pedidos().size(), 1);
    EXPECT_EQ(t.comp.Integrador(), &integrador);
    // The failing case matters because the link has to be put back on the way out of an exception
    // too.
    t.aut.Roteiro("nfeStatusServicoNF", [](const TPedidoSoap&) {
        TRespostaSoap r;
        r.status = 503;
        return r;
    });
    EXPECT_THROW(t.comp.WebServices().StatusServico().Executar(), EVizeDFeException);
    EXPECT_EQ(t.comp.Integrador(), &integrador);
    // Still the one request of the NFC-e: neither status query reached the integrator.
    EXPECT_EQ(falso.Pedidos().size(), 1);
    // integrador is declared after t and so destroyed first; unlinking keeps the component from
    // holding a pointer to a dead object.
    t.comp.SetIntegrador(nullptr);
}

} // namespace
