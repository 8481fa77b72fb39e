// The NF-e data module: settings from the database rows, the authority's tasks against the
// loopback authority with their master rows, printing and the note's mail.
#include "DmNFeFixture.h"

#include "dados/SegredosConfiguracao.h"
#include "dfe/FabricaNFe.h"
#include "dfe/screens/FrmStatus.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "platform/net/ServidorSmtpTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace qelt;
using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using qelt::test::TAutoridadeFiscalTeste;
using qelt::test::TPedidoSoap;
using qelt::test::TRespostaSoap;

namespace {

using DmNFe = DmNFeFixture;

// The module works on the context's component, which outlives it: the module unhooks its
// printouts, mail, integrator and status callback when it goes. The context's own factory
// configures the same component from the same settings row.
TEST_F(DmNFe, WorksOnTheContextsComponentAndUnhooksWhenItGoes) {
    core::TContextoAplicacao& ctx = dados->Contexto();
    TVizeNFe& comp = ctx.InstanciaNFe();
    ASSERT_EQ(&dm->VIZeNFe, &comp);
    EXPECT_EQ(comp.MAIL(), &dm->VIZeMail1);
    // After this line dm is null, and the later reset in TearDown has nothing left to do. The
    // pointers checked next led to members of the destroyed module, so leaving one set would make
    // the component use freed memory.
    dm.reset();
    EXPECT_EQ(comp.DANFE(), nullptr);
    EXPECT_EQ(comp.MAIL(), nullptr);
    EXPECT_EQ(comp.Integrador(), nullptr);
    EXPECT_FALSE(comp.OnStatusChange);

    // The factory receives the session and the component and configures it as NFCe, reading
    // secrets through LeSegredoConfiguracao instead of the module's own path.
    core::TFabricasComponentes f;
    f.NFe = [](const core::TSessao& s, TVizeNFe& c) {
        dfe::ConfiguraNFeDaEmpresa(s, c, QStringLiteral("NFCe"), nullptr,
                                   [](const QString& v) { return core::LeSegredoConfiguracao(v); });
    };
    ctx.RegistraFabricas(std::move(f));
    // Asking the context for its NF-e component runs the registered factory, yet the object
    // returned is the same one the module used. The token must come out as the plain text SetUp
    // enciphered.
    EXPECT_EQ(&ctx.NFe(), &comp);
    EXPECT_EQ(comp.Configuracoes().Geral().ModeloDF(), moNFCe);
    EXPECT_EQ(comp.Configuracoes().Geral().CSC(), "0123456789ABCDEF0123456789ABCDEF");
}

TEST_F(DmNFe, ConfiguraDoRegistroDeParametros) {
    Parametro("PROXY_SENHA", "segredo-antigo"); // stored before secrets were enciphered
    Parametro("AGUARDAR", 5);
    Parametro("INTERVALO", 999);
    Parametro("MFE_INPUT", Pasta("mfe-in"));
    dm->ConfiguraNFe("NFCe");
    // A reference to the live configuration, so the checks after later ConfiguraNFe calls see the
    // new values without fetching it again.
    const TConfiguracoesNFe& c = dm->VIZeNFe.Configuracoes();
    EXPECT_EQ(c.Geral().ModeloDF(), moNFCe);
    EXPECT_EQ(c.Geral().VersaoQRCode, veqr200);
    // IDTOKEN is stored as "1" and comes out padded with zeros to six digits.
    EXPECT_EQ(c.Geral().IdCSC(), "000001");
    EXPECT_EQ(c.Geral().CSC(), "0123456789ABCDEF0123456789ABCDEF"); // deciphered
    // A value that was never enciphered has to come back unchanged, while TOKEN above is
    // deciphered: both forms may stand in the same row.
    EXPECT_EQ(c.WebServices().ProxyPass(), "segredo-antigo");
    // SetUp stores 1 in AMBIENTE, and that selects homologation. The column therefore does not use
    // the numbering of the XML field tpAmb, where homologation is 2.
    EXPECT_EQ(c.WebServices().Ambiente, taHomologacao);
    EXPECT_EQ(c.Arquivos().PathNFe, Pasta("nfce/notas"));
    EXPECT_FALSE(c.Geral().CamposFatObrigatorios);
    // With UF at SP no integrator is attached, even though MFE_INPUT is filled in.
    EXPECT_EQ(dm->VIZeNFe.Integrador(), nullptr);
    // the terminal row of this computer is left open for the callers
    EXPECT_TRUE(dados->qryConsulta.Active());
    EXPECT_TRUE(dados->qryConsulta.FindField("USAGAVETA"));

    // Pairs of stored values and the milliseconds expected from them. Small numbers are read as
    // seconds and large ones as milliseconds: 5 becomes 5000 and 999 becomes 999000, while 1000
    // and 3000 stay as they are. The last case runs after the 3000/1000 one, so NULL columns must
    // leave exactly those values standing.
    struct Caso {
        QVariant aguardar, intervalo;
        quint32 aguardarMs, intervaloMs;
    };
    for (const Caso& k : {Caso{5, 999, 5000, 999000}, Caso{3000, 1000, 3000, 1000},
                          Caso{QVariant(), QVariant(), 3000, 1000}}) { // empty: the value in force
        // Both columns are written before configuring, as the module picks up the row when
        // ConfiguraNFe is called.
        Parametro("AGUARDAR", k.aguardar);
        Parametro("INTERVALO", k.intervalo);
        dm->ConfiguraNFe("NFe");
        EXPECT_EQ(c.WebServices().AguardarConsultaRet, k.aguardarMs) << k.aguardar.toString().toStdString();
        EXPECT_EQ(c.WebServices().IntervaloTentativas(), k.intervaloMs)
            << k.intervalo.toString().toStdString();
    }
    // The loop ended on "NFe", so model and folder must have switched away from the NFCe values
    // checked at the start.
    EXPECT_EQ(c.Geral().ModeloDF(), moNFe);
    EXPECT_EQ(c.Arquivos().PathNFe, Pasta("nfe/notas"));

    // The integrator depends on the state: CE attaches it for NFCe, and going back to SP must
    // detach it again, not merely skip attaching it.
    Parametro("UF", "CE");
    dm->ConfiguraNFe("NFCe");
    EXPECT_EQ(dm->VIZeNFe.Integrador(), &dm->VIZeIntegrador1);
    EXPECT_EQ(dm->VIZeIntegrador1.Timeout(), 30);
    // Both sides are normalised through absolutePath, so a trailing separator on the configured
    // folder makes no difference.
    EXPECT_EQ(QDir(dm->VIZeIntegrador1.PastaInput()).absolutePath(), QDir(Pasta("mfe-in")).absolutePath());
    Parametro("UF", "SP");
    dm->ConfiguraNFe("NFCe");
    EXPECT_EQ(dm->VIZeNFe.Integrador(), nullptr);

    // each back-end column overrides the preset of TIPO_EMISSAO; an empty one keeps the preset's
    Parametro("HTTPLIB", "0");
    dm->ConfiguraNFe("NFe");
    EXPECT_EQ(c.Geral().SSLHttpLib(), httpNone);
    // NULL removes the override. TIPO_EMISSAO is still 1 from SetUp, and its preset brings the
    // OpenSSL transport back after httpNone.
    Parametro("HTTPLIB", QVariant());
    dm->ConfiguraNFe("NFe");
    EXPECT_EQ(c.Geral().SSLHttpLib(), httpOpenSSL);
    EXPECT_EQ(c.Geral().SSLCryptLib(), cryOpenSSL);

    // Without a settings row the module must refuse with a message to the user instead of going on
    // with the configuration of the previous call.
    Exec("DELETE FROM VENDAS_PARAMETROS");
    EXPECT_EQ(Erro([&] { dm->ConfiguraNFe("NFe"); }), "Configure os parâmetros para emissão do NFe/NFCe!");
}

TEST_F(DmNFe, RecuperaGravaAMasterSoQuandoAutorizada) {
    // The row starts with situation '1' and no key, so whatever the recovery writes is visible.
    Exec("INSERT INTO NFE_MASTER (CODIGO, EMPRESA, NUMERO, SITUACAO) VALUES (7, 1, 321, '1')");
    QString chave, digest;
    const QString xml = NotaAssinada(55, 321, &chave, &digest);

    SituacaoResponde(217, digest);
    // The message joins the authority's code and reason after a bare carriage return, and the test
    // compares it exactly.
    EXPECT_EQ(Erro([&] { dm->RecuperaNFe(7, xml, 1, 2, 3, "NFe"); }), "Status:\r217-Rejeição");
    // "1-" means the situation is untouched and the key still NULL. COALESCE is needed because
    // joining a NULL would turn the whole result into NULL.
    EXPECT_EQ(Sql("SELECT SITUACAO || COALESCE(CHAVE, '-') FROM NFE_MASTER WHERE CODIGO = 7").toString(),
              "1-");

    // Scripting the same service again replaces the earlier answer, so the next query finds the
    // note authorised.
    SituacaoResponde(100, digest);
    ASSERT_TRUE(dm->RecuperaNFe(7, xml, 1.5, 2, 3, "NFe"));
    EXPECT_EQ(Sql("SELECT CHAVE FROM NFE_MASTER WHERE CODIGO = 7").toString(), chave);
    EXPECT_EQ(Sql("SELECT PROTOCOLO FROM NFE_MASTER WHERE CODIGO = 7").toString(), "135260000000077");
    // Situation '2' and flag 'N' read as one string, so a single comparison covers both columns.
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG FROM NFE_MASTER WHERE CODIGO = 7").toString(), "2N");
    // The stored XML must hold the protocol as well as the signed note; the input from
    // NotaAssinada was never sent and had none.
    const QString gravado = Sql("SELECT XML FROM NFE_MASTER WHERE CODIGO = 7").toString();
    EXPECT_TRUE(gravado.contains("<nProt>135260000000077</nProt>")) << gravado.left(300).toStdString();
    // The recovery also leaves a PDF named after the key, in the folder of PATHPDF.
    EXPECT_TRUE(QFileInfo::exists(Pasta("pdf/") + chave + "-nfe.pdf"));
    // The loopback authority collects schema failures of the requests it received. Checking at the
    // end covers the whole test, and the joined list shows what was wrong.
    EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
}

TEST_F(DmNFe, CancelaComJustificativaDeQuinzeCaracteres) {
    Exec("INSERT INTO NFCE_MASTER (CODIGO, EMPRESA, NUMERO, SITUACAO) VALUES (9, 1, 40, 'T')");
    QString chave, digest;
    const QString xml = NotaAssinada(65, 40, &chave, &digest);
    // The answer says 101 but still carries the authorisation protocol ending in 077, which the
    // cancellation needs for its nProt.
    SituacaoResponde(101, digest);
    EventosRespondem(135);

    // This text has exactly 14 characters and the one accepted below exactly 15, so the pair fixes
    // the limit at 15 inclusive.
    EXPECT_EQ(Erro([&] { dm->CancelaNFe(xml, "14 caracteres.", 9, "NFCe", "C"); }),
              "Justificativa de cancelamento deve ter mais de 15 caracteres!");
    // The length is checked before any event goes out, so a refused text leaves no trace at the
    // authority.
    EXPECT_TRUE(aut.Pedidos("nfeRecepcaoEvento").isEmpty());

    ASSERT_TRUE(dm->CancelaNFe(xml, "15 caracteres..", 9, "NFCe", "C"));
    // The request must name the protocol of the authorisation, ending in 077, which was not passed
    // to CancelaNFe and so comes from the situation query.
    const QByteArray pedido = aut.Pedidos("nfeRecepcaoEvento").last().dados;
    EXPECT_TRUE(pedido.contains("<nProt>135260000000077</nProt><xJust>15 caracteres..</xJust>"))
        << pedido.constData();
    // The 'C' passed as last argument becomes the situation, next to flag 'N' and the note's key.
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG || CHAVE FROM NFCE_MASTER WHERE CODIGO = 9").toString(),
              "CN" + chave);
    // Here the protocol is the one of the cancellation event, ending in 901, not the
    // authorisation's.
    EXPECT_TRUE(Sql("SELECT XML_CANCELAMENTO FROM NFCE_MASTER WHERE CODIGO = 9")
                    .toString()
                    .contains("<nProt>135260000000901</nProt>"))
        << "the processed event kept";

    // The situation is put back to 'T' so that the rejected attempt below can be seen to leave it
    // alone; a leftover 'C' would hide a wrong update.
    Exec("UPDATE NFCE_MASTER SET SITUACAO = 'T' WHERE CODIGO = 9");
    EventosRespondem(501);
    EXPECT_EQ(Erro([&] { dm->CancelaNFe(xml, "Venda desfeita pelo cliente", 9, "NFCe", "C"); }),
              "Erro:\r\nRejeição: Prazo de Cancelamento Superior ao Previsto na Legislação");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 9").toString(), "T");
    EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
}

// Once the authority registered the cancellation, the note is cancelled here whatever the
// situation query then says: it fails, or it still reports the note authorised.
TEST_F(DmNFe, ARegisteredCancellationIsRecordedWhenTheSituationQueryFailsOrLags) {
    QString chave, digest;
    const QString xml = NotaAssinada(55, 41, &chave, &digest);
    EventosRespondem(135);
    // Two ways for the query after the event to be of no help, each installed by a function the
    // loop calls. They capture the key and digest by reference, which is sound since both live
    // until the end of the test.
    const std::function<void()> consultas[] = {
        [&] {
            // the query that fills the event's protocol answers; the one after the event fails
            aut.Roteiro("nfeConsultaNF", [&, n = 0](const TPedidoSoap&) mutable {
                TRespostaSoap r;
                // The counter belongs to the handler and survives between requests. Request one
                // gets the authorised note with its protocol; from the second on the service
                // answers with HTTP status 500.
                if (++n == 1) {
                    r.corpo = qelt::fiscal::nfe::teste::RetornoSituacao(
                        100, chave,
                        qelt::fiscal::nfe::teste::ProtocoloNFe(chave, digest, 100,
                                                               QStringLiteral("135260000000077")));
                    return r;
                }
                r.status = 500;
                r.corpo = "falha interna";
                return r;
            });
        },
        [&] { SituacaoResponde(100, digest); }};
    int codigo = 20;
    for (const auto& consulta : consultas) {
        SCOPED_TRACE(codigo);
        // Each scenario has a row of its own, 20 and then 21, without key or protocol, so the
        // second cannot pass on what the first one wrote.
        Exec("INSERT INTO NFE_MASTER (CODIGO, EMPRESA, SITUACAO) VALUES (:C, 1, '2')", {{"C", codigo}});
        consulta();
        // Must return true in both scenarios: the event answer 135 is decisive, and the following
        // query may not turn it into a failure.
        EXPECT_TRUE(dm->CancelaNFe(xml, "Venda desfeita pelo cliente", codigo, "NFe", "3"));
        // One string covers four columns, and a column left NULL would make the whole string NULL.
        // The protocol expected is the event's, ending in 901, although the situation query only
        // ever offered 077.
        EXPECT_EQ(Sql("SELECT SITUACAO || FLAG || CHAVE || PROTOCOLO FROM NFE_MASTER WHERE CODIGO = :C",
                      {{"C", codigo}})
                      .toString(),
                  "3N" + chave + "135260000000901");
        // What is kept is the processed event document, not the answer of the situation query.
        EXPECT_TRUE(Sql("SELECT XML_CANCELAMENTO FROM NFE_MASTER WHERE CODIGO = :C", {{"C", codigo}})
                        .toString()
                        .contains("<procEventoNFe"));
        ++codigo;
    }
}

// A retry after a registered cancellation whose answer was lost meets a duplicate event: the
// authority's situation of the note is read and recorded; without it nothing is recorded and the
// message says the cancellation is there.
TEST_F(DmNFe, ARetryMeetingADuplicateEventRecordsTheRegisteredCancellation) {
    Exec("INSERT INTO NFCE_MASTER (CODIGO, EMPRESA, NUMERO, SITUACAO) VALUES (9, 1, 40, 'T')");
    QString chave, digest;
    const QString xml = NotaAssinada(65, 40, &chave, &digest);
    // 573 is the authority's code for a duplicate event, and the scripted answer to it has no
    // protocol number.
    EventosRespondem(573);
    SituacaoResponde(100, digest);
    // With the situation still at 100 there is no proof to record, so the call raises an error.
    // The test compares only the beginning of the message and leaves its ending free.
    const QString erro = Erro([&] { dm->CancelaNFe(xml, "Venda desfeita pelo cliente", 9, "NFCe", "C"); });
    EXPECT_TRUE(erro.startsWith("Erro:\r\nO cancelamento desta nota já consta na SEFAZ"))
        << erro.toStdString();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 9").toString(), "T");

    // The same retry with the situation now at 101 has to succeed, although the event is still
    // answered as a duplicate.
    SituacaoResponde(101, digest);
    ASSERT_TRUE(dm->CancelaNFe(xml, "Venda desfeita pelo cliente", 9, "NFCe", "C"));
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG || CHAVE FROM NFCE_MASTER WHERE CODIGO = 9").toString(),
              "CN" + chave);
    // The duplicate's answer brings no event protocol, so the stored text is checked for the
    // situation code 101 instead.
    EXPECT_TRUE(Sql("SELECT XML_CANCELAMENTO FROM NFCE_MASTER WHERE CODIGO = 9").toString().contains("101"));
    EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
}

TEST_F(DmNFe, InutilizaRecusando563) {
    int codigo = 102;
    // The handler holds codigo by reference: assigning 563 or 241 further down changes the next
    // answer without scripting the service again. A protocol number is included only for 102,
    // while the range and the other fields are constant.
    aut.Roteiro("nfeInutilizacaoNF", [&codigo](const TPedidoSoap&) {
        const QByteArray c = QByteArray::number(codigo);
        TRespostaSoap r;
        r.corpo = TAutoridadeFiscalTeste::Envelope(
            "NFeInutilizacao4",
            "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
            "versao=\"4.00\"><infInut><tpAmb>2</tpAmb>"
            "<verAplic>SP</verAplic><cStat>" +
                c + "</cStat><xMotivo>" +
                (c == "102" ? QByteArray("Inutilização de número homologado")
                            : QByteArray("Rejeição: Motivo ") + c) +
                "</xMotivo><cUF>35</cUF><ano>26</ano><CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1</serie>"
                "<nNFIni>10</nNFIni><nNFFin>12</nNFFin><dhRecbto>2026-03-10T10:16:05-03:00</dhRecbto>" +
                (c == "102" ? QByteArray("<nProt>135260000000321</nProt>") : QByteArray()) +
                "</infInut></retInutNFe>");
        return r;
    });
    const QString just = "Numeracao pulada por falha";
    // The 14-character justification is refused locally, and the empty request list afterwards
    // shows that no service was contacted at all.
    EXPECT_EQ(
        Erro([&] { dm->Inutilizar("14 caracteres.", "11222333000181", "26", "55", "1", 10, 12, "NFe"); }),
        "Justificativa de Inutilização deve ter mais de 15 caracteres!");
    EXPECT_TRUE(aut.Pedidos().isEmpty());
    // The CNPJ is given with punctuation here and as bare digits in the calls below; both forms
    // are accepted.
    EXPECT_TRUE(dm->Inutilizar(just, "11.222.333/0001-81", "26", "55", "1", 10, 12, "NFe"));
    // a voiding of that range asked before: refused, reported, nothing voided now
    codigo = 563;
    // A refused voiding is raised as the code, a bar and the authority's reason. The caller can
    // tell 563 from other refusals by the part before the bar.
    EXPECT_EQ(Erro([&] { dm->Inutilizar(just, "11222333000181", "26", "55", "1", 10, 12, "NFe"); }),
              "563|Rejeição: Motivo 563");
    // Another refusal code goes the same way, so 563 gets no special treatment in the message.
    codigo = 241;
    EXPECT_EQ(Erro([&] { dm->Inutilizar(just, "11222333000181", "26", "55", "1", 10, 12, "NFe"); }),
              "241|Rejeição: Motivo 241");
    // refused before any request: the refusal's own reason, not an empty "0|"
    EXPECT_EQ(Erro([&] { dm->Inutilizar(just, "11222333000100", "26", "55", "1", 10, 12, "NFe"); }),
              "CNPJ: 11222333000100, inválido.");
    EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
}

TEST_F(DmNFe, CartaDeCorrecaoRegistradaEImpressaNaBobina) {
    QString chave;
    // Only the key is wanted here, so the returned XML is dropped. A correction letter refers to
    // the note by key and needs no loaded note.
    NotaAssinada(55, 88, &chave);
    // Selects the roll printer before the event is sent, because CartaCorrecao prints as part of
    // the same call.
    dm->ImpressoraBobina();
    dm->VIZeNFe.NotasFiscais().Add(); // a note left loaded by an earlier task
    EventosRespondem(135);
    ASSERT_TRUE(
        dm->CartaCorrecao(chave, "11.222.333/0001-81", 2, "Corrigir o peso bruto para 12,5 kg", "NFe"));
    const QByteArray pedido = aut.Pedidos("nfeRecepcaoEvento").last().dados;
    // The punctuation of the CNPJ is gone in the request. The expected fragment also ties the
    // issuer directly to the key, so a value from the stray empty note would fail it.
    EXPECT_TRUE(pedido.contains("<CNPJ>11222333000181</CNPJ><chNFe>" + chave.toLatin1()))
        << pedido.constData();
    // 110110 is the event type of a correction letter, and the sequence number is the 2 passed by
    // the caller.
    EXPECT_TRUE(pedido.contains("<tpEvento>110110</tpEvento><nSeqEvento>2</nSeqEvento>"));
    EXPECT_TRUE(pedido.contains("<xCorrecao>Corrigir o peso bruto para 12,5 kg</xCorrecao>"));
    // The text searched for stops before the accented letters, whose bytes depend on the printer's
    // code page.
    EXPECT_TRUE(Impresso().contains("CARTA DE CORRE")) << Impresso().left(400).toStdString();

    EventosRespondem(501);
    // The reason speaks of a cancellation because the scripted authority uses one rejection text
    // for every code but 135. What matters is that it reaches the caller unchanged.
    EXPECT_EQ(Erro([&] { dm->CartaCorrecao(chave, "11222333000181", 3, "Corrigir o peso bruto", "NFe"); }),
              "Erro:\r\nRejeição: Prazo de Cancelamento Superior ao Previsto na Legislação");
    EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
}

TEST_F(DmNFe, ImprimeNFCeNaBobinaSemPdf) {
    QString chave;
    const QString xml = NotaAssinada(65, 41, &chave);
    // These values come back in the logo command below: 48 is the byte 30, 49 is 31 and 2 is 02 in
    // hexadecimal.
    Terminal("L1", 48);
    Terminal("L2", 49);
    Terminal("L3", 2);
    Terminal("PAGINA_CODIGO", "pc860");
    dm->ImprimirNFe(xml, "T", "NFCe", 1.1, 0.3, 2.2);
    EXPECT_EQ(dm->VIZeNFe.DANFE(), &dm->VIZeNFeDANFeESCPOS1);
    // 48 columns is what SetUp stored in COLUNAS of the terminal row.
    EXPECT_EQ(dm->VIZePosPrinter1.ColunasFonteNormal, 48);
    EXPECT_EQ(dm->PaginaCodigo, dfe::pc860);
    const QByteArray recibo = Impresso();
    // The receipt must open with ESC @, the command that initialises the printer; sent later, it
    // would undo settings already made.
    EXPECT_TRUE(recibo.startsWith(QByteArray::fromHex("1b40"))) << recibo.left(40).toHex().toStdString();
    // the terminal's code page is the one selected for the receipt
    EXPECT_TRUE(recibo.contains(QByteArray::fromHex("1b7403"))) << recibo.left(60).toHex().toStdString();
    // ESC t with another page number must not occur either, since a second selection would change
    // how the accented letters after it are printed.
    EXPECT_FALSE(recibo.contains(QByteArray::fromHex("1b7402")));
    // the printer's stored logo with this terminal's key codes and factors, once, before the receipt
    const QByteArray logo = QByteArray::fromHex("1d284c0600304530310201");
    // Exactly one logo, and its position must be before the title text. If the command were
    // missing, indexOf would give -1 and pass the order check, so the count is what proves it is
    // there.
    EXPECT_EQ(recibo.count(logo), 1) << recibo.left(60).toHex().toStdString();
    EXPECT_LT(recibo.indexOf(logo), recibo.indexOf("Documento Auxiliar"));
    EXPECT_FALSE(recibo.contains("CANCELADA"));
    EXPECT_FALSE(QFileInfo::exists(Pasta("pdfnfe/") + chave + "-nfe.pdf")); // the roll gets no PDF

    QFile::remove(Pasta("pdfnfe/") + chave + "-nfe.pdf");
    // Removing the printer file makes the next Impresso return the second receipt alone, so the
    // cancelled mark found there cannot come from the first.
    QFile::remove(Pasta("Impressora.bin"));
    // The XML is the same; only the situation passed changes from 'T' to 'C', and that alone
    // produces the cancelled mark.
    dm->ImprimirNFe(xml, "C", "NFCe", 0, 0, 0);
    EXPECT_TRUE(Impresso().contains("NFC-e CANCELADA"));
    EXPECT_FALSE(QFileInfo::exists(Pasta("pdfnfe/") + chave + "-nfe.pdf"));

    // the terminal asks for the QR code beside the texts: it goes as an image
    EXPECT_FALSE(Impresso().contains("\x1dv0"));
    // The check just above found no GS v 0, the raster image command, in the file. Finding it
    // after this print therefore shows that the setting caused it, without deleting the file in
    // between. Terminal also closes the row's query, so the new value is seen.
    Terminal("QRCODE_LATERAL", "S");
    dm->ImprimirNFe(xml, "C", "NFCe", 0, 0, 0);
    EXPECT_TRUE(dm->VIZeNFeDANFeESCPOS1.Opcoes.QRCodeLateral);
    EXPECT_TRUE(Impresso().contains("\x1dv0"));
}

TEST_F(DmNFe, ConsultaIEPreencheAPessoaEmEdicaoENuncaFalha) {
    aut.Roteiro("consultaCadastro", [](const TPedidoSoap&) {
        TRespostaSoap r;
        r.corpo = TAutoridadeFiscalTeste::Envelope(
            "CadConsultaCadastro4",
            "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons><verAplic>SP"
            "</verAplic><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência</xMotivo><UF>SP</UF>"
            "<CNPJ>11444777000161</CNPJ><dhCons>2026-03-10T10:16:00-03:00</dhCons><cUF>35</cUF><infCad><IE>"
            "110.042.490.114</IE><CNPJ>11444777000161</CNPJ><UF>SP</UF><cSit>1</cSit><indCredNFe>1</"
            "indCredNFe>"
            "<indCredCTe>4</indCredCTe><xNome>CLIENTE ATACADO "
            "LTDA</xNome><xRegApur>NORMAL</xRegApur></infCad>"
            "</infCons></retConsCad>");
        return r;
    });
    // A document made of blanks gives an empty result before any request is made.
    EXPECT_EQ(dm->ConsultaIE("  ", "SP"), "");
    EXPECT_TRUE(aut.Pedidos().isEmpty());

    // The parameter has to be set before opening. Append then puts the query into insert state,
    // giving ConsultaIE a record in edition to fill.
    dados->qryPessoas.ParamByName("EMPRESA").SetAsInteger(1);
    dados->qryPessoas.Open();
    dados->qryPessoas.Append();
    EXPECT_EQ(dm->ConsultaIE("11.444.777/0001-61", "SP"), "Consulta cadastro com uma ocorrência");
    EXPECT_EQ(dados->qryPessoas.FieldByName("IE").AsString(), "110042490114");
    EXPECT_EQ(dados->qryPessoas.FieldByName("REGIME_TRIBUTARIO").AsString(), "NORMAL");
    EXPECT_TRUE(aut.Pedidos().last().dados.contains("<CNPJ>11444777000161</CNPJ>"));
    // Discards the unsaved person, so the lookups that follow run with no record in edition.
    dados->qryPessoas.Cancel();
    // the register's own lookup gets the registry's entry as given
    const auto reg = dm->ConsultaCadastroIE("11444777000161", "SP");
    ASSERT_TRUE(reg.has_value());
    // This path returns the punctuation, unlike the field filled above: callers that need bare
    // digits must strip it themselves.
    EXPECT_EQ(reg->IE, "110.042.490.114");
    EXPECT_EQ(reg->Regime, "NORMAL");
    // a formatted CPF is a CPF, whatever its length with the punctuation
    dm->ConsultaIE("529.982.247-25", "SP");
    // With punctuation this CPF has 14 characters, as many as a bare CNPJ, so the kind must be
    // decided on the 11 digits left after stripping.
    EXPECT_TRUE(aut.Pedidos().last().dados.contains("<CPF>52998224725</CPF>"))
        << aut.Pedidos().last().dados.constData();

    // a failed query leaves the result empty and raises nothing
    aut.Roteiro("consultaCadastro", nullptr);
    // The two lookups report the same failure differently: an empty string here, an empty optional
    // below.
    EXPECT_EQ(dm->ConsultaIE("11444777000161", "SP"), "");
    EXPECT_FALSE(dm->ConsultaCadastroIE("11444777000161", "SP").has_value());
}

TEST_F(DmNFe, EnviaXmlEPdfPorEmailAoEnderecoDaEmpresa) {
    // A local mail server that records what it receives; its port is not fixed and is passed on
    // through EMAILPORTA.
    test::TServidorSmtpTeste smtp;
    Parametro("EMAILHOST", "127.0.0.1");
    Parametro("EMAILPORTA", QString::number(smtp.Porta()));
    Parametro("EMAILUSER", "Envio@Exemplo.com.br");
    // The password is stored enciphered and has to reach the server in plain form, as checked
    // further down.
    Parametro("EMAILSENHA", dados->Crypt("C", "senha-do-correio"));
    QString chave;
    const QString xml = NotaAssinada(65, 42, &chave);
    // Picks the A4 printout for NFC-e, the model of the note just signed; the mail is expected to
    // carry a PDF besides the XML.
    dm->ImpressoraA4NFCe();
    // The empty first argument is the recipient, so the address of the company row is used.
    dm->EnviarEmal("", "42", xml, "CLIENTE ATACADO");
    // A fatal check, because the next line takes element 0 of the list.
    ASSERT_EQ(smtp.Mails().size(), 1);
    const test::TMailRecebido m = smtp.Mails()[0];
    // The company's address is stored with capitals and arrives in lower case. The sender and the
    // address given in the second mail are treated the same way.
    EXPECT_EQ(m.para, QList<QByteArray>{"<loja@exemplo.com.br>"});
    EXPECT_EQ(m.de, "<envio@exemplo.com.br>");
    EXPECT_EQ(m.senha, "senha-do-correio");
    EXPECT_TRUE(m.dados.contains("Subject: NFE-CLIENTE ATACADO"));
    EXPECT_TRUE(m.dados.contains("Disposition-Notification-To: "));
    // The attachment is named after the note's key, not after the number 42 passed to the call.
    EXPECT_TRUE(m.dados.contains("filename=\"" + chave.toLatin1() + "-nfe.xml\""));
    EXPECT_TRUE(m.dados.contains("application/pdf"));

    dm->EnviarEmal("Outro@Cliente.com", "42", xml, "CLIENTE ATACADO");
    ASSERT_EQ(smtp.Mails().size(), 2);
    EXPECT_EQ(smtp.Mails()[1].para, QList<QByteArray>{"<outro@cliente.com>"});

    // With the company's own address empty no mail goes out, even though a recipient is given: the
    // count stays at 2 and no error is raised.
    Exec("UPDATE EMPRESA SET EMAIL = NULL WHERE CODIGO = 1");
    // The query still holds the old address, so it is reopened and positioned again before the
    // next call.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);
    dm->EnviarEmal("outro@cliente.com", "42", xml, "CLIENTE ATACADO");
    EXPECT_EQ(smtp.Mails().size(), 2);
}

} // namespace

namespace {

// The waiting window does not exist until the first status with a text arrives. It then follows
// the component: a status with a text shows it, and idle hides it.
TEST_F(DmNFeFixture, JanelaDeEsperaSegueOStatusDoComponente) {
    EXPECT_EQ(dm->frmStatus(), nullptr);
    dm->VIZeNFe.SetStatus(stNFeCCe);
    // A fatal check, since the following lines dereference the window.
    ASSERT_NE(dm->frmStatus(), nullptr);
    EXPECT_TRUE(dm->frmStatus()->isVisible());
    EXPECT_EQ(dm->frmStatus()->lblstatus->text(), "Enviando Carta de Correção...");
    dm->VIZeNFe.SetStatus(stDistDFeInt); // no text of its own: the window stays as it was
    EXPECT_EQ(dm->frmStatus()->lblstatus->text(), "Enviando Carta de Correção...");
    dm->VIZeNFe.SetStatus(stIdle);
    // Idle hides the window without destroying it, so the pointer can still be used here.
    EXPECT_FALSE(dm->frmStatus()->isVisible());
    // A new task after idle must replace the text left by the previous one.
    dm->VIZeNFe.SetStatus(stNFeInutilizacao);
    EXPECT_EQ(dm->frmStatus()->lblstatus->text(), "Enviando pedido de Inutilização...");
}

} // namespace
