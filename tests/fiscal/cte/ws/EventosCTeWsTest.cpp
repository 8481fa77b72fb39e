/*
 * Sends cancellations and correction letters to the loopback authority and checks the request, the
 * parsed answer and the stored file. The fixture scripts the event service before each test; its
 * answer echoes the key, type and sequence of the request it received, with the status held in
 * cStat. Tests fill the component's event list, call EnviarEvento or Cancelamento, then read back
 * what the authority recorded and what the component kept in RetInfEvento. Scripts read the
 * fixture's fields when a request arrives, so a test may change cStat or chave after SetUp.
 */
#include "CTeWsTeste.h"

#include "../xml/DocumentosCTe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/eventos/EventoCTe.h"

#include <QDir>
#include <QRegularExpression>

namespace qelt::fiscal::cte::teste {
namespace {

// Goes into the root element of the scripted answers, which puts them in the CT-e namespace.
const QByteArray kNsEventos = "xmlns=\"http://www.portalfiscal.inf.br/cte\"";

// Takes the text of the first element with that tag. The pattern accepts neither attributes nor
// child elements, and a tag that is not found gives an empty value, so a missing field shows up as
// an empty element in the answer.
QByteArray Campo(const QByteArray& texto, const char* tag) {
    const QString t = QString::fromLatin1(tag);
    return QRegularExpression(u'<' + t + QStringLiteral(">([^<]*)</") + t + u'>')
        .match(QString::fromUtf8(texto))
        .captured(1)
        .toUtf8();
}

// The authority's answer to the event it received, with that status.
QByteArray RetornoEvento(const QByteArray& pedido, int cStat, const QByteArray& nProt) {
    // Status 135 is the accepted case. Any other value takes the refusal text and leaves out the
    // key, the sequence and the protocol, so nothing in a refusal ties it to a registered event.
    const QByteArray motivo = cStat == 135 ? "Evento registrado e vinculado ao CT-e"
                                           : "Rejeicao: Prazo de cancelamento superior ao previsto";
    return EnvelopeCTe("cteRecepcaoEventoResult",
                       "<retEventoCTe " + kNsEventos +
                           " versao=\"4.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic>"
                           "<cOrgao>35</cOrgao><cStat>" +
                           QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo>" +
                           (cStat == 135
                                ? "<chCTe>" + Campo(pedido, "chCTe") + "</chCTe><tpEvento>" +
                                      Campo(pedido, "tpEvento") +
                                      "</tpEvento><xEvento>Evento</xEvento>"
                                      "<nSeqEvento>" +
                                      Campo(pedido, "nSeqEvento") +
                                      "</nSeqEvento><dhRegEvento>2025-03-14T12:00:05-03:00</dhRegEvento>"
                                      "<nProt>" +
                                      nProt + "</nProt>"
                                : QByteArray()) +
                           "</infEvento></retEventoCTe>");
}

// State shared by the event tests: a loopback environment, the key the events are filled with and
// the status the authority will answer.
struct TEventosCTe : ::testing::Test {
    TAmbienteCTe amb;
    QString chave = ChaveTeste(57, 42);
    int cStat = 135;

    void SetUp() override {
        // The order of the request is the last digit of the protocol, so a test can tell which
        // answer reached which event: the first gets 135250000000201, the second 135250000000202.
        // The lambda captures the fixture, not copies of its fields.
        amb.aut.Roteiro("cteRecepcaoEvento", [this](const TPedidoSoap& p) {
            return TRespostaSoap{200, RetornoEvento(DadosCTe(p.requisicao.corpo), cStat,
                                                    "13525000000020" + QByteArray::number(p.ordem))};
        });
    }
    // Adds a correction letter to the component's list and returns the event inside that list, so
    // later changes by the component are visible through the reference. The sequence must differ
    // between letters of the same key, or their identifiers would be equal.
    TInfEvento& NovaCCe(int sequencia, const QString& valor) {
        TInfEvento& ev = amb.comp.EventoCTe().Evento.New()->InfEvento;
        ev.tpEvento = teCCe;
        ev.chCTe = chave;
        ev.CNPJ = QStringLiteral("11222333000181");
        ev.dhEvento = amb.comp.Relogio();
        ev.nSeqEvento = sequencia;
        ev.detEvento.SetxCondUso({});
        TInfCorrecaoCollectionItem& c = *ev.detEvento.infCorrecao.New();
        c.grupoAlterado = QStringLiteral("ide");
        c.campoAlterado = QStringLiteral("natOp");
        c.valorAlterado = valor;
        return ev;
    }
    // Rebuilds the path where the processed event should be. The file name takes only the digits
    // of the identifier, and cleanPath evens out the separators so the path can be compared or
    // opened as one string.
    QString Arquivo(TpcnTpEvento tipo, const QString& id) const {
        return QDir::cleanPath(
            amb.comp.Configuracoes().Arquivos().GetPathEvento(tipo, QStringLiteral("11222333000181")) + u'/' +
            SomenteDigitos(id) + QStringLiteral("-procEventoCTe.xml"));
    }
    // What the authority received is the event schema's, signed; what was stored is the
    // processed event's, and its signature still verifies.
    void ConferirEvento(const TPedidoSoap& pedido, const TInfEventoCollectionItem& ev, TpcnTpEvento tipo) {
        const QByteArray dados = DadosCTe(pedido.requisicao.corpo);
        EXPECT_TRUE(ValidoCTe(dados, QStringLiteral("eventoCTe_v4.00.xsd")));
        // xmlsec checks the bytes as they left the component, apart from the component's own
        // verification code.
        EXPECT_TRUE(XmlsecVerifica(dados, QStringLiteral("infEvento")));
        const QByteArray gravado = LerArquivo(Arquivo(tipo, ev.InfEvento.Id));
        EXPECT_TRUE(ValidoCTe(gravado, QStringLiteral("procEventoCTe_v4.00.xsd")));
        EXPECT_TRUE(XmlsecVerifica(gravado, QStringLiteral("infEvento")));
        // Ties the stored file to this event by its sequence number; a valid file of another event
        // would pass the two checks above.
        EXPECT_TRUE(gravado.contains(Campo(dados, "nSeqEvento").prepend("<nSeqEvento>")));
        const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        EXPECT_TRUE(ev.RetInfEvento.XML.startsWith(declaracao));
        // The declaration is removed from both sides, so that only the content of the memory copy
        // and of the file is compared.
        EXPECT_EQ(XmlCTeSemDeclaracao(ev.RetInfEvento.XML), XmlCTeSemDeclaracao(QString::fromUtf8(gravado)));
    }
};

TEST_F(TEventosCTe, CancelamentoPegaOProtocoloDaConsultaEGuardaOEvento) {
    Conhecimento& doc = amb.NovoCTeAssinado();
    // The scripted answers must speak of the loaded document, so the fixture's key is replaced by
    // the real one.
    chave = doc.NumID();
    const QString digest = doc.CTe().signature.DigestValue;
    // The document has no protocol yet. The query is scripted to supply it, along with the digest
    // of the signature, before the cancellation event can be filled.
    amb.aut.Roteiro("cteConsultaCT", [&](const TPedidoSoap&) {
        return TRespostaSoap{
            200,
            EnvelopeCTe("cteConsultaCTResult",
                        "<retConsSitCTe " + kNsEventos +
                            " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><cStat>100</cStat>"
                            "<xMotivo>Autorizado o uso do CT-e</xMotivo><cUF>35</cUF>" +
                            ProtocoloCTe(chave, digest, 100, "135250000000042") + "</retConsSitCTe>")};
    });
    ASSERT_TRUE(amb.comp.Cancelamento(QStringLiteral("Erro na digitacao do valor"), 9));

    const QList<TPedidoSoap> pedidos = amb.aut.Pedidos("cteRecepcaoEvento");
    ASSERT_EQ(pedidos.size(), 1);
    const QByteArray soap = pedidos[0].requisicao.corpo;
    EXPECT_TRUE(soap.contains("<soap12:Envelope")) << soap.left(300).constData();
    EXPECT_TRUE(soap.contains("CTeRecepcaoEventoV4"));
    const QByteArray dados = DadosCTe(soap);
    // This number appears only in the query's answer, so finding it in the event proves that the
    // query's result was used.
    EXPECT_TRUE(dados.contains("<nProt>135250000000042</nProt>"));
    EXPECT_TRUE(dados.contains("<tpEvento>110111</tpEvento>"));
    const TInfEventoCollectionItem& ev = amb.comp.EventoCTe().Evento[0];
    EXPECT_EQ(ev.RetInfEvento.cStat, 135);
    // The event's own protocol, with 1 at the end for the first request, as opposed to the
    // authorisation protocol ending in 042.
    EXPECT_EQ(ev.RetInfEvento.nProt, QStringLiteral("135250000000201"));
    ConferirEvento(pedidos[0], ev, teCancelamento);
}

// The service takes one event per request, so a list of three becomes three requests in list
// order. Answers must land on the event that caused them and stay separate in memory and on disk.
TEST_F(TEventosCTe, ListaDeEventosVaiUmAUmCadaUmComSeuXml) {
    NovaCCe(1, QStringLiteral("TRANSPORTE A"));
    NovaCCe(2, QStringLiteral("TRANSPORTE B"));
    NovaCCe(3, QStringLiteral("TRANSPORTE C"));
    // no document loaded: the events go as they were filled
    ASSERT_TRUE(amb.comp.EnviarEvento(5));

    const QList<TPedidoSoap> pedidos = amb.aut.Pedidos("cteRecepcaoEvento");
    ASSERT_EQ(pedidos.size(), 3);
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TInfEventoCollectionItem& ev = amb.comp.EventoCTe().Evento[i];
        // Letters A, B and C follow the index, which shows that request i carries event i and not
        // a repeat of the first.
        EXPECT_TRUE(
            DadosCTe(pedidos[i].requisicao.corpo).contains("TRANSPORTE " + QByteArray(1, char('A' + i))));
        EXPECT_EQ(ev.RetInfEvento.nProt, QStringLiteral("13525000000020") + QString::number(i + 1));
        ConferirEvento(pedidos[i], ev, teCCe);
        ids << ev.InfEvento.Id;
    }
    ids.removeDuplicates();
    // Equal identifiers would give equal file names, and one stored event would overwrite another.
    EXPECT_EQ(ids.size(), 3);
    // each request keeps its own file
    EXPECT_TRUE(QFileInfo::exists(amb.Pasta(QStringLiteral("docs/5-ped-eve.xml"))));
    EXPECT_TRUE(QFileInfo::exists(amb.Pasta(QStringLiteral("docs/5-3-ped-eve.xml"))));
}

// A refusal surfaces as an exception whose message is the authority's own reason. The event keeps
// status 0, as if unanswered, and no processed file is written.
TEST_F(TEventosCTe, RecusaLevantaOMotivoENadaSeGuarda) {
    cStat = 220;
    NovaCCe(1, QStringLiteral("TRANSPORTE A"));
    try {
        amb.comp.EnviarEvento(5);
        FAIL() << "sem exceção";
    } catch (const EVizeDFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rejeicao: Prazo de cancelamento superior ao previsto"));
    }
    const TInfEventoCollectionItem& ev = amb.comp.EventoCTe().Evento[0];
    EXPECT_EQ(ev.RetInfEvento.cStat, 0);
    EXPECT_FALSE(QFileInfo::exists(Arquivo(teCCe, ev.InfEvento.Id)));
}

// Covers a service that fails at the HTTP level, first through EnviarEvento and then through
// Cancelamento, which must pass on the transport error.
TEST_F(TEventosCTe, CancelamentoSemRespostaMantemOErroOriginal) {
    Conhecimento& doc = amb.NovoCTeAssinado();
    doc.CTe().procCTe.nProt = QStringLiteral("135250000000042");
    TInfEvento& ev = amb.comp.EventoCTe().Evento.New()->InfEvento;
    ev.tpEvento = teCancelamento;
    ev.dhEvento = amb.comp.Relogio();
    ev.detEvento.xJust = QStringLiteral("Erro na digitacao do valor");
    // Takes the place of the fixture's script for the same service: status 500 with a fault in the
    // body.
    amb.aut.Roteiro("cteRecepcaoEvento", [](const TPedidoSoap&) {
        return TRespostaSoap{500,
                             "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
                             "<soap:Body><soap:Fault>indisponivel</soap:Fault></soap:Body></soap:Envelope>"};
    });
    // the key and protocol come from the loaded document
    EXPECT_ANY_THROW(amb.comp.EnviarEvento(1));
    // The event was added without key or CNPJ. Both are filled in before sending, so they are
    // there even though the request failed.
    EXPECT_EQ(ev.chCTe, doc.NumID());
    EXPECT_EQ(ev.CNPJ, doc.CTe().Emit.CNPJ);
    EXPECT_TRUE(DadosCTe(amb.aut.Pedidos("cteRecepcaoEvento").value(0).requisicao.corpo)
                    .contains("<nProt>135250000000042</nProt>"));

    // The query works normally, which leaves the event service as the only one that fails.
    amb.aut.Roteiro("cteConsultaCT", [&](const TPedidoSoap&) {
        return TRespostaSoap{
            200,
            EnvelopeCTe("cteConsultaCTResult",
                        "<retConsSitCTe " + kNsEventos +
                            " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><cStat>100</cStat>"
                            "<xMotivo>Autorizado o uso do CT-e</xMotivo><cUF>35</cUF>" +
                            ProtocoloCTe(doc.NumID(), doc.CTe().signature.DigestValue, 100) +
                            "</retConsSitCTe>")};
    });
    try {
        amb.comp.Cancelamento(QStringLiteral("Erro na digitacao do valor"), 1);
        FAIL() << "sem exceção";
    } catch (const EVizeException& e) {
        // the transport's own failure, not an empty refusal text
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Erro HTTP: 500"))) << e.Message().toStdString();
    }
}

// The list is checked before anything goes out: it may not be empty, may hold at most 20 events,
// and its keys must match a loaded document once there is one. The cases build on each other, so
// their order matters.
TEST_F(TEventosCTe, ChecagensDaListaDeEventos) {
    try {
        amb.comp.EnviarEvento(1);
        FAIL();
    } catch (const EVizeDFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    }
    // 21 is the first count past the limit.
    for (int i = 1; i <= 21; ++i)
        NovaCCe(i, QStringLiteral("TRANSPORTE"));
    try {
        amb.comp.EnviarEvento(1);
        FAIL();
    } catch (const EVizeDFeException& e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral(
                "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21"));
    }
    amb.comp.EventoCTe().Evento.Clear();
    NovaCCe(1, QStringLiteral("TRANSPORTE"));
    amb.NovoCTeAssinado(); // a document of another key
    try {
        amb.comp.EnviarEvento(1);
        FAIL();
    } catch (const EVizeDFeException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Não existe CTe com a chave [") + chave + QStringLiteral("] carregado"));
    }
    // None of the three refusals above reached the authority.
    EXPECT_TRUE(amb.aut.Pedidos().isEmpty());

    // a handler that takes the line lets the event go as it was filled
    amb.comp.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    // The same event and the same loaded document as in the refused call: only the handler, which
    // sets tratado, makes the difference.
    EXPECT_TRUE(amb.comp.EnviarEvento(1));
    EXPECT_EQ(amb.aut.Pedidos("cteRecepcaoEvento").size(), 1);
    EXPECT_EQ(amb.comp.EventoCTe().Evento[0].InfEvento.chCTe, chave);
}

// For MT the envelope uses the soap prefix, where the SP cancellation above uses soap12.
TEST_F(TEventosCTe, MatoGrossoRecebeEnvelopeSoap) {
    amb.comp.Configuracoes().WebServices().SetUF(QStringLiteral("MT"));
    NovaCCe(1, QStringLiteral("TRANSPORTE"));
    ASSERT_TRUE(amb.comp.EnviarEvento(1));
    const QByteArray soap = amb.aut.Pedidos("cteRecepcaoEvento").value(0).requisicao.corpo;
    EXPECT_TRUE(soap.contains("<soap:Envelope ") && soap.contains("<soap:Body><cteDadosMsg"))
        << soap.left(300).constData();
}

} // namespace
} // namespace qelt::fiscal::cte::teste
