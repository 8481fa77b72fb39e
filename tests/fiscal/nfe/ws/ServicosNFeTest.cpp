// Situation, voiding, register, events, CSC, distribution and generic sending against the
// loopback authority, and the component operations around them.
#include "NFeWsTeste.h"

#include "fiscal/core/documentos/Descompactar.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/ws/WebServices.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;

namespace {

// Runs the component's operations end to end over the loopback authority. Each test builds its own
// environment, scripts an answer under the name of a SOAP operation, calls the component, and then
// checks the parsed answer, the request that arrived and the files written. Scripts capture local
// variables by reference, so a test can change the status code between two calls and see the
// success and the refusal with one script. Keys are taken from test notes before other notes are
// loaded, because taking one empties the note list.
const QByteArray kNsServ = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// Turns an expected failure into its message so it can be compared as text. The marker returned
// when nothing is thrown makes a missing error show up as a mismatch, and exceptions of other
// types pass through and fail the test.
QString ErroDoServicoNFe(const std::function<void()>& f) {
    try {
        f();
    } catch (const EVizeDFeException& e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

// Sets the body alone; the other fields of the answer keep their defaults.
TRespostaSoap CorpoDaAutoridade(const QByteArray& corpo) {
    TRespostaSoap r;
    r.corpo = corpo;
    return r;
}

// The key of the test note with that number.
QString ChaveDaNota(TAmbienteNFe& t, int nNF) {
    // The XML is generated before the key is read, and the list is cleared afterwards. Call this
    // before loading notes the test wants to keep, as references to them do not survive the
    // clearing. Tests rely on the same number giving the same key again.
    NotaFiscal& n = t.NovaNota(nNF);
    n.GerarXML();
    const QString chave = n.NumID();
    t.comp.NotasFiscais().Clear();
    return chave;
}

// A signature of the form the schema asks for (the values are no real signature).
QByteArray AssinaturaDoEventoFicticia(const QByteArray& uri) {
    // The uri goes into the Reference unchanged, so the caller supplies the leading "#" together
    // with the identifier of the signed element.
    return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
           "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod Algorithm=\""
           "http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"" +
           uri +
           "\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
           "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
           "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>AAAA"
           "</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data>"
           "<X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature>";
}

// Builds a processed cancellation whose Id is "ID", the type 110111, the 44-digit key and the
// sequence 01. It carries two protocols: the one ending in 077 belongs to the note being
// cancelled, the one ending in 900 to the registration of the event.
QByteArray EventoCancelamentoRegistrado(const QString& chave) {
    const QByteArray k = chave.toLatin1();
    return "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID110111" + k +
           "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>" + k +
           "</chNFe><dhEvento>2026-03-10T11:50:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1"
           "</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>Cancelamento"
           "</descEvento><nProt>135260000000077</nProt><xJust>Venda desfeita pelo cliente</xJust></detEvento>"
           "</infEvento>" +
           AssinaturaDoEventoFicticia("#ID110111" + k + "01") +
           "</evento><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
           "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a "
           "NF-e</xMotivo><chNFe>" +
           k +
           "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</"
           "nSeqEvento><dhRegEvento>2026-03-10T12:00:00-03:00"
           "</dhRegEvento><nProt>135260000000900</nProt></infEvento></retEvento></procEventoNFe>";
}

TEST(NFeConsulta, NotaCanceladaTrazProtocoloDoEventoEExtraiEventos) {
    TAmbienteNFe t;
    const QString chave = ChaveDaNota(t, 123);
    t.aut.Roteiro("nfeConsultaNF", [&](const TPedidoSoap&) {
        return CorpoDaAutoridade(
            RetornoSituacao(101, chave, ProtocoloNFe(chave, {}, 100, QStringLiteral("135260000000077")),
                            EventoCancelamentoRegistrado(chave)));
    });
    // Turned on before the query because the test reads the saved event file afterwards.
    t.comp.Configuracoes().Arquivos().SalvarEvento = true;
    t.NovaNota(999); // emptied by a query with a key
    ASSERT_TRUE(t.comp.Consultar(chave, true));
    EXPECT_EQ(t.comp.NotasFiscais().Count(), 0);
    EXPECT_TRUE(t.SemFalhasDeEsquema());
    TNFeConsulta& c = t.comp.WebServices().Consulta();
    EXPECT_EQ(c.cStat(), 101);
    // For a cancelled note the query reports the protocol and time of the event (ending in 900, at
    // 12:00), while protNFe keeps the authorisation protocol ending in 077.
    EXPECT_EQ(c.Protocolo(), QStringLiteral("135260000000900"));
    // The offset is in seconds: -3 * 3600 is -10800, the -03:00 of the answer.
    EXPECT_EQ(c.DhRecbto(), QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::OffsetFromUTC, -3 * 3600));
    EXPECT_EQ(c.protNFe().nProt, QStringLiteral("135260000000077"));
    ASSERT_EQ(c.procEventoNFe().Count(), 1);
    EXPECT_EQ(c.procEventoNFe()[0].RetEventoNFe.InfEvento.tpEvento, teCancelamento);
    // the event in its own file, named by its identifier
    const QStringList arquivos = QDir(t.Pasta(QStringLiteral("eventos")))
                                     .entryList({QStringLiteral("*-procEventoNFe.xml")}, QDir::Files);
    QStringList achados;
    // Searches the subfolders too, so the check does not depend on how the events folder is
    // divided.
    for (QDirIterator it(t.Pasta(QStringLiteral("eventos")), {QStringLiteral("*-procEventoNFe.xml")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        achados << it.next();
    ASSERT_EQ(achados.size(), 1);
    // The file name is the event's Id without its "ID" prefix: type, key and two-digit sequence.
    EXPECT_TRUE(
        achados[0].endsWith(QStringLiteral("110111") + chave + QStringLiteral("01-procEventoNFe.xml")));
    EXPECT_TRUE(ValidoPL(LerTexto(achados[0]).toUtf8(), QStringLiteral("procEventoNFe_v1.00.xsd")));
    // the request goes to the key's state with its code in the file names
    EXPECT_TRUE(QFileInfo::exists(t.Pasta(QStringLiteral("docs/")) + chave + QStringLiteral("-ped-sit.xml")));

    // The text holds eight digits where a key has 44, and the message quotes it as it was given.
    EXPECT_EQ(ErroDoServicoNFe([&] { c.SetNFeChave(QStringLiteral("3526-0311")); }),
              QStringLiteral("Chave \"3526-0311\" inválida."));
    // The query by key above emptied the list, so a query without a key has nothing to ask about.
    EXPECT_EQ(ErroDoServicoNFe([&] { t.comp.Consultar(); }),
              QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"));
}

// A situation answer without a whole protocol of this key never turns the note into a
// processed one: the query raises and the note stays as it was.
TEST(NFeConsulta, RespostaSemProtocoloCompletoNaoAlteraANota) {
    TAmbienteNFe t;
    const QString chave = ChaveDaNota(t, 123);
    // A well-formed key that belongs to another note, so that case fails on the mismatch and not
    // on the form of the key.
    const QString outra = ChaveDaNota(t, 124);
    const QByteArray completo =
        RetornoSituacao(100, chave, ProtocoloNFe(chave, {}, 100, QStringLiteral("1352")));
    // Each entry breaks one condition. For the truncated one, "<nProt>" is 7 characters long, so
    // adding 9 to its position keeps the first two digits of 1352 and drops the rest with every
    // closing tag.
    const QList<QByteArray> respostas = {
        RetornoSituacao(100, chave, {}),                               // 100 without protocol
        RetornoSituacao(100, chave, ProtocoloNFe(chave, {}, 100, {})), // no nProt
        RetornoSituacao(100, chave, ProtocoloNFe(outra, {}, 100, QStringLiteral("1352"))), // another key
        RetornoSituacao(100, chave,
                        ProtocoloNFe(chave, {}, 100, QStringLiteral("1352"))
                            .replace("<dhRecbto>2026-03-10T10:16:02-03:00</dhRecbto>", "")), // no time
        completo.left(completo.indexOf("<nProt>") + 9),                                      // cut short
        "<html><body>Servi\xc3\xa7o indispon\xc3\xadvel</body></html>",
        QByteArray(),
    };
    for (const QByteArray& corpo : respostas) {
        NotaFiscal& n = t.NovaNota(123);
        // Signing gives the note an XML before the query, so the comparison below has a real text
        // that could have been changed.
        n.Assinar();
        const QString antes = n.XMLOriginal();
        // Replaces the script of the previous round. The body is captured by reference and stays
        // alive in the list while the query runs.
        t.aut.Roteiro("nfeConsultaNF", [&](const TPedidoSoap&) { return CorpoDaAutoridade(corpo); });
        bool ok = false;
        // Both outcomes are accepted, a false result or an exception; in either case ok stays
        // false and the note is inspected afterwards.
        try {
            ok = t.comp.Consultar();
        } catch (const qelt::Exception&) {
        }
        // The body is streamed into the failure text because the loop has no other label for its
        // cases.
        EXPECT_FALSE(ok) << corpo.constData();
        EXPECT_EQ(n.cStat(), 0) << corpo.constData();
        EXPECT_TRUE(n.NFe().procNFe.nProt.isEmpty()) << corpo.constData();
        EXPECT_EQ(n.XMLOriginal(), antes) << corpo.constData();
        // Leaves the list empty so that the next round queries a single fresh note; n must not be
        // used after this.
        t.comp.NotasFiscais().Clear();
    }
}

TEST(NFeInutilizacao, FaixaInutilizadaGravaProcInutNFeTambemEm563) {
    TAmbienteNFe t;
    // Read by the scripted answer and changed by the test between calls; atomic keeps that valid
    // even if the answer is produced on another thread.
    std::atomic<int> codigo{102};
    // Code 102 answers with a protocol number, any other code with the duplicate-range reason and
    // no nProt.
    t.aut.Roteiro("nfeInutilizacaoNF", [&](const TPedidoSoap&) {
        const QByteArray c = QByteArray::number(codigo.load());
        return CorpoDaAutoridade(TAutoridadeFiscalTeste::Envelope(
            "NFeInutilizacao4",
            "<retInutNFe " + kNsServ +
                " versao=\"4.00\"><infInut><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
                "</verAplic><cStat>" +
                c + "</cStat><xMotivo>" +
                (c == "102" ? QByteArray("Inutilização de número homologado")
                            : QByteArray("Rejeição: Já existe pedido de inutilização com a mesma faixa")) +
                "</xMotivo><cUF>35</cUF><ano>26</ano><CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1</serie>"
                "<nNFIni>10</nNFIni><nNFFin>12</nNFFin><dhRecbto>2026-03-10T10:16:05-03:00</dhRecbto>" +
                (c == "102" ? QByteArray("<nProt>135260000000321</nProt>") : QByteArray()) +
                "</infInut></retInutNFe>"));
    });
    // The outer spaces are deliberate: the stored justification is expected without them.
    const QString just = QStringLiteral("  Numeracao pulada por falha  ");
    // The CNPJ is given with punctuation, and the request is checked below for its 14 bare digits
    // and for model 55, which this call does not take as an argument.
    ASSERT_TRUE(t.comp.Inutilizar(QStringLiteral("11.222.333/0001-81"), just, 2026, 1, 10, 12));
    EXPECT_TRUE(t.SemFalhasDeEsquema()); // schema and signature of the request
    TNFeInutilizacao& inu = t.comp.WebServices().Inutilizacao();
    EXPECT_EQ(inu.Justificativa(), QStringLiteral("Numeracao pulada por falha"));
    EXPECT_EQ(inu.Protocolo, QStringLiteral("135260000000321"));
    // SomenteDigitos drops the letters of the identifier, so the file is named by the digits
    // alone.
    EXPECT_TRUE(inu.NomeArquivo.endsWith(SomenteDigitos(inu.ID) + QStringLiteral("-procInutNFe.xml")));
    EXPECT_TRUE(ValidoPL(LerTexto(inu.NomeArquivo).toUtf8(), QStringLiteral("procInutNFe_v4.00.xsd")));
    EXPECT_TRUE(t.aut.Pedidos().last().dados.contains("<CNPJ>11222333000181</CNPJ><mod>55</mod>"));

    codigo = 563;
    // The first call left a file of this kind; with it removed, the check below can pass only if
    // the second call writes its own.
    QFile::remove(inu.NomeArquivo);
    // Code 563 raises with the authority's reason, yet the processed file is still written, so a
    // caller that catches the error can use it.
    EXPECT_EQ(
        ErroDoServicoNFe([&] { t.comp.Inutilizar(QStringLiteral("11222333000181"), just, 2026, 1, 10, 12); }),
        QStringLiteral("Rejeição: Já existe pedido de inutilização com a mesma faixa"));
    EXPECT_TRUE(ValidoPL(LerTexto(inu.NomeArquivo).toUtf8(), QStringLiteral("procInutNFe_v4.00.xsd")));

    // Counted before the three calls with bad arguments; the equal count at the end shows that
    // they were refused before anything was sent.
    const qsizetype antes = t.aut.Pedidos().size();
    // The check digits are 00 instead of 81. The message shows the number already reduced to
    // digits.
    EXPECT_EQ(ErroDoServicoNFe(
                  [&] { t.comp.Inutilizar(QStringLiteral("11.222.333/0001-00"), just, 2026, 1, 10, 12); }),
              QStringLiteral("CNPJ: 11222333000100, inválido."));
    // With its outer spaces the text has 15 characters and would reach the minimum; trimmed it has
    // 13, so the refusal shows that the length is measured after trimming.
    EXPECT_EQ(
        ErroDoServicoNFe([&] { inu.SetJustificativa(QStringLiteral(" 14 caracteres ")); }),
        QStringLiteral("A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no "
                       "minimo 15 caracteres"));
    // This entry point takes the model between the year and the series, which lets the test pass
    // one that voiding does not accept.
    EXPECT_EQ(ErroDoServicoNFe([&] {
                  t.comp.WebServices().Inutiliza(QStringLiteral("11222333000181"), just, 2026, 57, 1, 10, 12);
              }),
              QStringLiteral("Modelo Inválido: 57"));
    EXPECT_EQ(t.aut.Pedidos().size(), antes);
}

TEST(NFeConsultaCadastro, ContribuinteEncontradoEMatoGrossoComInvolucroProprio) {
    TAmbienteNFe t;
    t.aut.Roteiro("consultaCadastro", [](const TPedidoSoap&) {
        return CorpoDaAutoridade(TAutoridadeFiscalTeste::Envelope(
            "CadConsultaCadastro4",
            "<retConsCad " + kNsServ +
                " versao=\"2.00\"><infCons><verAplic>SP</verAplic><cStat>111</cStat><xMotivo>"
                "Consulta cadastro com uma "
                "ocorrência</xMotivo><UF>SP</UF><CNPJ>11444777000161</CNPJ><dhCons>2026-03-10"
                "T10:16:00-03:00</dhCons><cUF>35</cUF><infCad><IE>110042490114</IE><CNPJ>11444777000161</"
                "CNPJ><UF>SP"
                "</UF><cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe><xNome>CLIENTE "
                "ATACADO LTDA"
                "</xNome></infCad></infCons></retConsCad>"));
    });
    TNFeConsultaCadastro& cad = t.comp.WebServices().ConsultaCadastro();
    cad.SetIE(QStringLiteral("110042490114"));
    cad.SetCNPJ(QStringLiteral("11444777000161"));
    // Setting the CNPJ cleared the IE set just before, so the query goes out with one search key;
    // the order of the two calls decides which one remains.
    EXPECT_TRUE(cad.IE().isEmpty());
    ASSERT_TRUE(cad.Executar());
    EXPECT_EQ(cad.cStat(), 111);
    ASSERT_EQ(cad.RetConsCad().InfCad.Count(), 1);
    EXPECT_EQ(cad.RetConsCad().InfCad.Items(0).xNome, QStringLiteral("CLIENTE ATACADO LTDA"));
    // Outside Mato Grosso the data element sits directly in the SOAP body.
    EXPECT_TRUE(t.aut.Pedidos().last().requisicao.corpo.contains("<soap12:Body><nfeDadosMsg "));

    // Lower case on purpose: the state must be recognised whatever its case. The script still
    // answers with the SP text, since what matters here is the shape of the request.
    cad.UF = QStringLiteral("mt");
    EXPECT_TRUE(cad.Executar());
    const QByteArray mt = t.aut.Pedidos().last().requisicao.corpo;
    EXPECT_TRUE(mt.contains("<soap12:Body><consultaCadastro xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                            "CadConsultaCadastro4\"><nfeDadosMsg><ConsCad"))
        << mt.constData();
    // Going back to SP on the same object shows that the extra wrapper does not stick from one
    // call to the next.
    cad.UF = QStringLiteral("SP");
    EXPECT_TRUE(cad.Executar());
    EXPECT_TRUE(t.aut.Pedidos().last().requisicao.corpo.contains("<soap12:Body><nfeDadosMsg "));
    EXPECT_TRUE(t.SemFalhasDeEsquema());
}

TEST(NFeEnvEvento, LoteMistoValidadoEvento_a_EventoRegistraProcEventoNFe) {
    TAmbienteNFe t;
    t.comp.Configuracoes().Arquivos().SalvarEvento = true;
    // The three keys are taken first because each call clears the note list, and the batch has to
    // be sent with no notes loaded: with notes present, every event must match one of them.
    const QString k1 = ChaveDaNota(t, 501), k2 = ChaveDaNota(t, 502), k3 = ChaveDaNota(t, 503);
    // Builds the answer from the batch received, one entry per event in the order sent, so the
    // keys and types echoed are those the component really wrote.
    t.aut.Roteiro("nfeRecepcaoEvento", [](const TPedidoSoap& p) {
        // Relies on the key, the time and the type being adjacent in this order in the request; an
        // event written otherwise would get no entry in the answer.
        static const QRegularExpression re(QStringLiteral("<chNFe>(\\d{44})</chNFe><dhEvento>[^<]*</dhEvento>"
                                                          "<tpEvento>(\\d{6})</tpEvento>"));
        QByteArray entradas;
        const int codigos[] = {135, 136, 573};
        int i = 0;
        for (auto it = re.globalMatch(QString::fromUtf8(p.dados)); it.hasNext(); ++i) {
            const auto m = it.next();
            // The events get 135, 136 and 573 in turn, and a fourth or later one would get 573
            // again. The protocol ends in the index, so the accepted two receive ...900 and
            // ...901.
            const int c = codigos[std::min(i, 2)];
            entradas +=
                "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35"
                "</cOrgao><cStat>" +
                QByteArray::number(c) + "</cStat><xMotivo>" +
                (c == 573 ? QByteArray("Rejeição: Duplicidade de Evento") : QByteArray("Evento registrado")) +
                "</xMotivo><chNFe>" + m.captured(1).toLatin1() + "</chNFe><tpEvento>" +
                m.captured(2).toLatin1() +
                "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-03-10"
                "T10:20:00-03:00</dhRegEvento>" +
                (c == 573 ? QByteArray() : "<nProt>13526000000090" + QByteArray::number(i) + "</nProt>") +
                "</infEvento></retEvento>";
        }
        return CorpoDaAutoridade(TAutoridadeFiscalTeste::Envelope(
            "NFeRecepcaoEvento4",
            "<retEnvEvento " + kNsServ +
                " versao=\"1.00\"><idLote>7</idLote><tpAmb>2</tpAmb>"
                "<verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de "
                "Evento Processado</xMotivo>" +
                entradas + "</retEnvEvento>"));
    });
    // Adds an event with the common fields and returns a reference to it, so the caller fills in
    // just what its type needs. The identifier is left unset here.
    auto novo = [&](const QString& chave, TpcnTpEvento tipo) -> TInfEvento& {
        TInfEvento& ev = t.comp.EventoNFe().Evento.New()->InfEvento;
        ev.CNPJ = QStringLiteral("11222333000181");
        ev.chNFe = chave;
        ev.dhEvento = QDateTime(QDate(2026, 3, 10), QTime(10, 19));
        ev.tpEvento = tipo;
        ev.versaoEvento = QStringLiteral("1.00");
        return ev;
    };
    TInfEvento& canc = novo(k1, teCancelamento);
    canc.detEvento.nProt = QStringLiteral("135260000000077");
    canc.detEvento.xJust = QStringLiteral("Venda desfeita pelo cliente");
    novo(k2, teCCe).detEvento.xCorrecao = QStringLiteral("Corrigir o volume transportado para 3 caixas");
    novo(k3, teCCe).detEvento.xCorrecao = QStringLiteral("Corrigir o volume transportado para 4 caixas");
    // Starts at 1 because event 0 is the cancellation; the usage text belongs to the two
    // correction letters.
    for (int i = 1; i < 3; ++i)
        t.comp.EventoNFe().Evento[i].InfEvento.detEvento.SetxCondUso({});

    // The batch as a whole succeeds although one of its events is rejected, so callers have to
    // look at the result of each event.
    ASSERT_TRUE(t.comp.EnviarEvento(7));
    EXPECT_TRUE(t.SemFalhasDeEsquema());
    const TInfEventoCollection& eventos = t.comp.EventoNFe().Evento;
    // The identifier was not set by the test: sending composed it from the type, the key and the
    // two-digit sequence.
    EXPECT_EQ(eventos[0].InfEvento.id, QStringLiteral("ID110111") + k1 + QStringLiteral("01"));
    for (int i = 0; i < 2; ++i) {
        const TRetInfEvento& r = eventos[i].RetInfEvento;
        // 135 and 136 both count as registered, and each yields a processed event with its file.
        EXPECT_EQ(r.cStat, i == 0 ? 135 : 136);
        ASSERT_TRUE(QFileInfo::exists(r.NomeArquivo)) << i;
        EXPECT_TRUE(r.NomeArquivo.endsWith(SomenteDigitos(eventos[i].InfEvento.id) +
                                           QStringLiteral("-procEventoNFe.xml")));
        EXPECT_TRUE(ValidoPL(LerTexto(r.NomeArquivo).toUtf8(), QStringLiteral("procEventoNFe_v1.00.xsd")));
        EXPECT_TRUE(r.XML.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe"));
    }
    // the rejected one keeps the reason and gets no processed event
    const TRetInfEvento& rejeitado = eventos[2].RetInfEvento;
    EXPECT_EQ(rejeitado.cStat, 573);
    EXPECT_EQ(rejeitado.xMotivo, QStringLiteral("Rejeição: Duplicidade de Evento"));
    EXPECT_TRUE(rejeitado.NomeArquivo.isEmpty());
    EXPECT_TRUE(rejeitado.XML.isEmpty());
    // The request file is named by the batch number passed to EnviarEvento, here 7.
    EXPECT_TRUE(QFileInfo::exists(t.Pasta(QStringLiteral("docs/7-ped-eve.xml"))));

    // with notes loaded, an event must name one of them
    t.NovaNota(600);
    // The loaded note is number 600 while the new event names the key of note 501, so the sending
    // has to stop with the missing key in the message.
    t.comp.EventoNFe().Evento.Clear();
    novo(k1, teCCe).detEvento.xCorrecao = QStringLiteral("Corrigir o volume transportado para 5 caixas");
    EXPECT_EQ(ErroDoServicoNFe([&] { t.comp.EnviarEvento(8); }),
              QStringLiteral("Não existe NFe com a chave [") + k1 + QStringLiteral("] carregada"));
    // No DANFE component was attached to this environment, and printing reports that instead of
    // passing silently.
    EXPECT_EQ(ErroDoServicoNFe([&] { t.comp.ImprimirEvento(); }),
              QStringLiteral("Componente DANFE não associado."));
}

TEST(NFeAdministrarCSC, ConsultaComCabecalhoSoapEmQualquerLayout) {
    // The environment is created for the NFC-e model, the one the CSC service belongs to.
    TAmbienteNFe t(moNFCe);
    std::atomic<int> codigo{150};
    t.aut.Roteiro("admCscNFCe", [&](const TPedidoSoap&) {
        return CorpoDaAutoridade(TAutoridadeFiscalTeste::Envelope(
            "CscNFCe",
            "<retAdmCscNFCe " + kNsServ + " versao=\"1.00\"><tpAmb>2</tpAmb><indOp>1</indOp><cStat>" +
                QByteArray::number(codigo.load()) + "</cStat><xMotivo>Motivo " +
                QByteArray::number(codigo.load()) +
                "</xMotivo><dadosCsc><idCsc>000001</idCsc><codigoCsc>"
                "0123456789ABCDEF0123456789ABCDEF</codigoCsc></dadosCsc></retAdmCscNFCe>",
            "admCscNFCeResult"));
    });
    // Takes the first 8 digits of the CNPJ, not the full 14; the request below carries them as
    // raizCNPJ.
    ASSERT_TRUE(t.comp.AdministrarCSC(QStringLiteral("11222333"), ioConsultaCSC, 0, {}));
    TAdministrarCSCNFCe& csc = t.comp.WebServices().AdministrarCSCNFCe();
    ASSERT_EQ(csc.retAdmCSCNFCe().dadosCsc.Count(), 1);
    // The answer's "000001" is read as a number, so its leading zeros are gone.
    EXPECT_EQ(csc.retAdmCSCNFCe().dadosCsc[0].idCsc, 1);
    const QByteArray corpo = t.aut.Pedidos().last().requisicao.corpo;
    // The header names the state code and the data version of this service, 1.00, and not the 4.00
    // of the note layout.
    EXPECT_TRUE(
        corpo.contains("<nfeCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/CscNFCe\"><cUF>35"
                       "</cUF><versaoDados>1.00</versaoDados></nfeCabecMsg>"))
        << corpo.constData();
    EXPECT_TRUE(corpo.contains("<raizCNPJ>11222333</raizCNPJ>"));
    // The same answer with code 154 in place of 150 turns the call into an error that carries the
    // xMotivo received.
    codigo = 154;
    EXPECT_EQ(
        ErroDoServicoNFe([&] { t.comp.AdministrarCSC(QStringLiteral("11222333"), ioConsultaCSC, 0, {}); }),
        QStringLiteral("Motivo 154"));
}

TEST(NFeDistribuicaoDFe, DocumentosNomeadosListadosEGravadosConformeAjustes) {
    TAmbienteNFe t;
    const QString chave = ChaveDaNota(t, 700);
    std::atomic<int> codigo{138};
    // Each summary is compressed with GZip and then written in Base64 inside its docZip. The note
    // comes before the event, and the list of files is expected in that order.
    t.aut.Roteiro("nfeDistDFeInteresse", [&](const TPedidoSoap&) {
        const QByteArray k = chave.toLatin1();
        const QByteArray resNFe =
            "<resNFe " + kNsServ + " versao=\"1.01\"><chNFe>" + k +
            "</chNFe><CNPJ>99888777000166</CNPJ><xNome>FORNECEDOR</xNome><IE>110042490114"
            "</IE><dhEmi>2026-03-09T09:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>10.00</vNF>"
            "<digVal>AbCd</digVal><dhRecbto>2026-03-09T09:00:05-03:00</dhRecbto><nProt>"
            "135260000000001</nProt><cSitNFe>1</cSitNFe></resNFe>";
        const QByteArray resEvento =
            "<resEvento " + kNsServ +
            " versao=\"1.01\"><cOrgao>35</cOrgao><CNPJ>"
            "99888777000166</CNPJ><chNFe>" +
            k +
            "</chNFe><dhEvento>2026-03-09T10:00:00"
            "-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
            "<xEvento>Cancelamento</xEvento><dhRecbto>2026-03-09T10:00:05-03:00</dhRecbto>"
            "<nProt>135260000000002</nProt></resEvento>";
        // Code 137 means that no document was found, so the answer then has no batch element at
        // all.
        const QByteArray lote =
            codigo == 137
                ? QByteArray()
                : "<loteDistDFeInt><docZip NSU=\"000000000000008\" schema=\"resNFe_v1.01.xsd\">" +
                      qelt::fiscal::CompactarGZip(resNFe).toBase64() +
                      "</docZip><docZip NSU=\"000000000000009\" schema=\"resEvento_v1.01.xsd\">" +
                      qelt::fiscal::CompactarGZip(resEvento).toBase64() + "</docZip></loteDistDFeInt>";
        return CorpoDaAutoridade(TAutoridadeFiscalTeste::Envelope(
            "NFeDistribuicaoDFe",
            "<retDistDFeInt " + kNsServ + " versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>AN</verAplic><cStat>" +
                QByteArray::number(codigo.load()) + "</cStat><xMotivo>" +
                (codigo == 137 ? QByteArray("Nenhum documento localizado")
                               : QByteArray("Documento localizado")) +
                "</xMotivo><dhResp>2026-03-10T10:16:00-03:00</dhResp><ultNSU>000000000000009</ultNSU><maxNSU>"
                "000000000000009</maxNSU>" +
                lote + "</retDistDFeInt>",
            "nfeDistDFeInteresseResult"));
    });
    // The NSU is given as "7" and must travel padded with zeros to 15 digits.
    ASSERT_TRUE(t.comp.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("7")));
    EXPECT_TRUE(t.SemFalhasDeEsquema());
    EXPECT_TRUE(t.aut.Pedidos().last().dados.contains("<distNSU><ultNSU>000000000000007</ultNSU></distNSU>"));
    // A reference to the component's own object, so the second query below shows through it as
    // well.
    const TDistribuicaoDFe& dist = t.comp.WebServices().DistribuicaoDFe();
    ASSERT_EQ(dist.ListaArqs().size(), 2);
    EXPECT_TRUE(dist.ListaArqs()[0].endsWith(QStringLiteral("/") + chave + QStringLiteral("-resNFe.xml")));
    // The name is put together from the fields of the summary: type 110111, the key and the
    // sequence 1 written as 01.
    EXPECT_TRUE(dist.ListaArqs()[1].endsWith(QStringLiteral("/110111") + chave +
                                             QStringLiteral("01-resEventoNFe.xml")));
    // notes saved always, events only with SalvarEvento
    EXPECT_TRUE(ValidoPL(LerTexto(dist.ListaArqs()[0]).toUtf8(), QStringLiteral("resNFe_v1.01.xsd")));
    // The path is listed even though the file was not written, so code that walks this list must
    // check that a file exists before opening it.
    EXPECT_FALSE(QFileInfo::exists(dist.ListaArqs()[1]));

    codigo = 137;
    ASSERT_TRUE(t.comp.DistribuicaoDFePorChaveNFe(35, QStringLiteral("11222333000181"), chave));
    // The list describes the latest query alone; the two names of the first one are gone.
    EXPECT_TRUE(dist.ListaArqs().isEmpty());
    EXPECT_TRUE(t.aut.Pedidos().last().dados.contains("<consChNFe><chNFe>" + chave.toLatin1() + "</chNFe>"));
    EXPECT_TRUE(t.SemFalhasDeEsquema());
}

TEST(NFeEnvioWebService, CorpoSoapCruESemAcaoRecusado) {
    TAmbienteNFe t;
    // The script is registered under the last part of the SOAP action set below, since this call
    // brings its own address and action.
    t.aut.Roteiro("qualquer", [](const TPedidoSoap&) {
        return CorpoDaAutoridade(
            "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><r>ok</r>"
            "</soap:Body></soap:Envelope>");
    });
    TNFeEnvioWebService& envio = t.comp.WebServices().EnvioWebService();
    // The version reported after the call is read from the versao attribute of this text.
    envio.XMLEnvio = QStringLiteral("<consStatServ versao=\"4.00\"><tpAmb>2</tpAmb></consStatServ>");
    envio.URLEnvio = t.aut.srv.Url(QStringLiteral("/ws/livre"));
    envio.SoapActionEnvio = QStringLiteral("http://exemplo/qualquer");
    ASSERT_TRUE(envio.Executar());
    // The return holds the content of the SOAP body without the envelope around it.
    EXPECT_EQ(envio.RetWS(), QStringLiteral("<r>ok</r>"));
    EXPECT_EQ(envio.Versao(), QStringLiteral("4.00"));
    // One pass through the sending state and back to idle; the list covers the whole life of the
    // environment, so it must be compared before another call is made.
    EXPECT_EQ(t.estados, (QList<TStatusVIZeNFe>{stEnvioWebService, stIdle}));
    // Address and content are still set, so the missing action alone causes the refusal. The
    // message names the class.
    envio.SoapActionEnvio.clear();
    EXPECT_EQ(ErroDoServicoNFe([&] { envio.Executar(); }),
              QStringLiteral("Servico não definido para: TNFeEnvioWebService"));
}

} // namespace

namespace {

// The authority's answer to an event batch: every event registered with the code given.
TRespostaSoap EventosRegistrados(const TPedidoSoap& p, int codigo) {
    // Takes the key and type of each event from the request, which must have these three elements
    // side by side in this order.
    static const QRegularExpression re(QStringLiteral("<chNFe>(\\d{44})</chNFe><dhEvento>[^<]*</dhEvento>"
                                                      "<tpEvento>(\\d{6})</tpEvento>"));
    QByteArray entradas;
    // Unlike a mixed batch, every event gets the same code. Code 135 brings a protocol number; any
    // other code brings the late-cancellation reason and no protocol.
    for (auto it = re.globalMatch(QString::fromUtf8(p.dados)); it.hasNext();) {
        const auto m = it.next();
        entradas +=
            "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35"
            "</cOrgao><cStat>" +
            QByteArray::number(codigo) + "</cStat><xMotivo>" +
            (codigo == 135
                 ? QByteArray("Evento registrado e vinculado a NF-e")
                 : QByteArray("Rejeição: Prazo de Cancelamento Superior ao Previsto na Legislação")) +
            "</xMotivo><chNFe>" + m.captured(1).toLatin1() + "</chNFe><tpEvento>" + m.captured(2).toLatin1() +
            "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-03-10T10:20:00-03:00</dhRegEvento>" +
            (codigo == 135 ? QByteArray("<nProt>135260000000901</nProt>") : QByteArray()) +
            "</infEvento></retEvento>";
    }
    return CorpoDaAutoridade(TAutoridadeFiscalTeste::Envelope(
        "NFeRecepcaoEvento4",
        "<retEnvEvento " + kNsServ +
            " versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb>"
            "<verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de "
            "Evento Processado</xMotivo>" +
            entradas + "</retEnvEvento>"));
}

TEST(NFeOperacoes, CancelamentoConsultaANotaEEnviaOEventoComOProtocolo) {
    TAmbienteNFe t;
    t.comp.Configuracoes().Arquivos().SalvarEvento = true;
    // The receipt is answered as processed at the first query, with an authorising protocol for
    // the note.
    t.ScriptAssincrono({104});
    NotaFiscal& n = t.NovaNota(321);
    ASSERT_TRUE(t.comp.Enviar(30, false));
    // The cancellation below starts from an authorised note, so the test stops here if the sending
    // did not confirm it.
    ASSERT_TRUE(n.Confirmada());
    // Scripted after the sending because this answer repeats the protocol of the last batch sent.
    t.ScriptSituacaoAutorizada();
    std::atomic<int> codigo{135};
    // The code is read when the request arrives, so changing the variable later is enough to get a
    // refusal from the same script.
    t.aut.Roteiro("nfeRecepcaoEvento", [&](const TPedidoSoap& p) { return EventosRegistrados(p, codigo); });

    ASSERT_TRUE(t.comp.Cancelamento(QStringLiteral("Venda desfeita pelo cliente"), 31));
    EXPECT_TRUE(t.SemFalhasDeEsquema());
    // Filtered by operation, because the cancellation also queries the note's situation and the
    // test wants the event request.
    const QByteArray evento = t.aut.Pedidos("nfeRecepcaoEvento").last().dados;
    // The caller passed only the justification and the batch number; the protocol in the event is
    // the one from the note's authorisation.
    EXPECT_TRUE(evento.contains("<nProt>135260000000077</nProt><xJust>Venda desfeita pelo cliente</xJust>"))
        << evento.constData();
    EXPECT_TRUE(evento.contains("<chNFe>" + n.NumID().toLatin1() + "</chNFe>"));
    const TRetInfEvento& r = t.comp.EventoNFe().Evento[0].RetInfEvento;
    EXPECT_EQ(r.cStat, 135);
    EXPECT_TRUE(ValidoPL(LerTexto(r.NomeArquivo).toUtf8(), QStringLiteral("procEventoNFe_v1.00.xsd")));

    // a refused cancellation reaches the caller with the event's reason
    codigo = 501;
    EXPECT_EQ(
        ErroDoServicoNFe([&] { t.comp.Cancelamento(QStringLiteral("Venda desfeita pelo cliente"), 32); }),
        QStringLiteral("Rejeição: Prazo de Cancelamento Superior ao Previsto na Legislação"));
    // The reference n ends here. With no note loaded there is nothing to cancel, and the call
    // stops with its own message.
    t.comp.NotasFiscais().Clear();
    EXPECT_EQ(ErroDoServicoNFe([&] { t.comp.Cancelamento(QStringLiteral("Venda desfeita pelo cliente")); }),
              QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica Informada!"));
}

TEST(NFeOperacoes, CartaDeCorrecaoPreparadaAParteEConsultaDeNotaCancelada) {
    TAmbienteNFe t;
    const QString chave = ChaveDaNota(t, 123);
    t.aut.Roteiro("nfeRecepcaoEvento", [&](const TPedidoSoap& p) { return EventosRegistrados(p, 135); });
    // The letter is filled in its own holder and not in the component's event list.
    TInfEvento& cce = t.comp.CartaCorrecao().CCe().Evento.New()->InfEvento;
    cce.CNPJ = QStringLiteral("11222333000181");
    cce.chNFe = chave;
    cce.dhEvento = QDateTime(QDate(2026, 3, 10), QTime(10, 19));
    cce.versaoEvento = QStringLiteral("1.00");
    cce.tpEvento = teCancelamento; // the letter holder makes every event a correction
    cce.detEvento.xCorrecao = QStringLiteral("Corrigir o peso bruto para 12,5 kg");
    cce.detEvento.SetxCondUso({});
    ASSERT_TRUE(t.comp.EnviarCartaCorrecao(40));
    EXPECT_TRUE(t.SemFalhasDeEsquema());
    // The type set above as a cancellation went out as 110110, and the sequence is 1 although the
    // test did not set it.
    EXPECT_TRUE(
        t.aut.Pedidos().last().dados.contains("<tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento>"));
    // The result is read from the component's event list, so sending has carried the letter over
    // from its holder.
    EXPECT_EQ(t.comp.EventoNFe().Evento[0].RetInfEvento.cStat, 135);

    // a cancelled note held in the list: the status is the cancellation's, the processed note
    // still comes from the authorisation protocol, and note and events go to one document
    NotaFiscal& n = t.NovaNota(123);
    // Signing comes before the digest is read, since the signature is what provides it.
    n.Assinar();
    // Placed in the scripted protocol so that it matches the note held in the list.
    const QString digest = n.NFe().signature.DigestValue;
    t.aut.Roteiro("nfeConsultaNF", [&](const TPedidoSoap&) {
        return CorpoDaAutoridade(
            RetornoSituacao(101, chave, ProtocoloNFe(chave, digest, 100, QStringLiteral("135260000000077")),
                            EventoCancelamentoRegistrado(chave)));
    });
    ASSERT_TRUE(t.comp.Consultar());
    // The two results differ on purpose: the note's status is 101 from the cancellation, while its
    // XML is the processed note with the protocol that authorised it.
    EXPECT_EQ(n.cStat(), 101);
    EXPECT_TRUE(ValidoPL(n.XMLOriginal().toUtf8(), QStringLiteral("procNFe_v4.00.xsd")));
    const TNFeConsulta& c = t.comp.WebServices().Consulta();
    // The combined document opens with the processed note, its NF-e inside.
    EXPECT_TRUE(
        c.RetNFeDFe().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe "
                                                "versao=\"4.00\"><NFe xmlns")));
    // It is saved in the folder of the note's own file and named by the key.
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(n.CalcularNomeArquivoCompleto()).path() + u'/' + chave +
                                  QStringLiteral("-NFeDFe.xml")));
}

} // namespace
