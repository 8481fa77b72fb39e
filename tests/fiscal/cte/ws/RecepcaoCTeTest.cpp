/*
 * Runs the sending of CT-e documents against a scripted authority, from the batch limits to the
 * protocol saved on disk. A test installs an answer per operation with `Roteiro`, calls `Enviar`,
 * then inspects the recorded requests, the document's state and its file. The answers are built
 * from the key and digest of the document being sent, so they match unless a test spoils them on
 * purpose. Layout 4.00 is answered at once; the 3.00 fixture gets a receipt first and is then
 * polled on a manual clock.
 */
#include "CTeWsTeste.h"

#include "../xml/DocumentosCTe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "platform/os/Relogio.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::fiscal::cte::teste {
namespace {

// Has no space at either end: callers put one before it and begin the next attribute with one.
const QByteArray kNsRecepcao = "xmlns=\"http://www.portalfiscal.inf.br/cte\"";

// Returns the first group of the first match. Without a match the result is an empty string, so a
// malformed request shows up as an empty key or digest in the answer rather than as an error here.
QString Captura(const QByteArray& texto, const char* padrao) {
    return QRegularExpression(QString::fromLatin1(padrao)).match(QString::fromUtf8(texto)).captured(1);
}

// The key and digest of a document as the authority receives it.
QString ChaveRecebida(const QByteArray& doc) {
    // The prefix is optional and stays outside the group, so `Id="CTe` followed by 44 digits gives
    // the digits alone. The closing quote right after them rejects a longer Id.
    return Captura(doc, "Id=\"(?:CTe|CTeOS|GTVe|CTeSimp)?(\\d{44})\"");
}
QString DigestRecebido(const QByteArray& doc) {
    return Captura(doc, "<DigestValue>([^<]*)</DigestValue>");
}

// A single-document answer: root `raiz` inside the result element, with the protocol of the
// received document when `cStat` authorises it.
QByteArray RespostaUnica(const QByteArray& resultado, const QByteArray& raiz, const QByteArray& doc,
                         int cStat) {
    // Any other status, such as 539, takes the rejection text and carries no protocol, so the
    // answer holds nothing that could confirm the document.
    const bool autorizado = cStat == 100 || cStat == 150;
    const QByteArray motivo =
        autorizado ? "Autorizado o uso do CT-e" : "Rejeicao: IE do emitente nao cadastrada";
    return EnvelopeCTe(
        resultado,
        "<" + raiz + " " + kNsRecepcao +
            " versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP-CTe-4</verAplic>"
            "<cStat>" +
            QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo>" +
            (autorizado ? ProtocoloCTe(ChaveRecebida(doc), DigestRecebido(doc), cStat) : QByteArray()) +
            "</" + raiz + ">");
}

// The prints asked of the DACTE.
class TDACTEGravador : public TVizeCTeDACTEClass {
public:
    QStringList impressos;
    void ImprimirDACTe(TCTe* CTe) override { impressos << (CTe ? CTe->infCTe.Id : QStringLiteral("todos")); }
    void ImprimirDACTePDF(TCTe*) override {}
    void ImprimirDACTePDF(QIODevice&, TCTe*) override {}
    void ImprimirEVENTO(TCTe*) override {}
    void ImprimirEVENTOPDF(TCTe*) override {}
    void ImprimirINUTILIZACAO(TCTe*) override {}
    void ImprimirINUTILIZACAOPDF(TCTe*) override {}
};

// One row per document kind. `operacao` selects both the scripted answer and the recorded
// requests, while `resultado` and `raiz` name the elements that wrap the answer.
struct TModeloEnvio {
    const char* nome;
    TModeloCTe modelo;
    // A plain function pointer taking only the document, which is why a filler that needs a
    // further argument goes through a small wrapper such as PreencherCTe.
    void (*preencher)(TCTe&);
    QByteArray operacao, resultado, raiz;
    const char* esquemaProc;
};

void PreencherCTe(TCTe& c) {
    CTeCompleto(c, mdRodoviario);
}
void PreencherCTeOS(TCTe& c) {
    CTeOSCompleto(c);
}

TEST(RecepcaoCTe, CadaModeloVaiSincronoCompactadoEVoltaProcessado) {
    // The result names are written out rather than derived from the operation: the GTV-e one
    // starts with a capital C, unlike its operation and unlike the other rows.
    const TModeloEnvio modelos[] = {
        {"CT-e", moCTe, PreencherCTe, "cteRecepcao", "cteRecepcaoResult", "retCTe", "procCTe_v4.00.xsd"},
        {"CT-e OS", moCTeOS, PreencherCTeOS, "cteRecepcaoOS", "cteRecepcaoOSResult", "retCTeOS",
         "procCTeOS_v4.00.xsd"},
        {"GTV-e", moGTVe, GTVeCompleto, "cteRecepcaoGTVe", "CTeRecepcaoGTVeResult", "retGTVe",
         "procGTVe_v4.00.xsd"},
        {"CT-e simplificado", moCTeSimp, CTeSimpCompleto, "cteRecepcaoSimp", "cteRecepcaoSimpResult",
         "retCTeSimp", "procCTeSimp_v4.00.xsd"},
    };
    for (const TModeloEnvio& m : modelos) {
        SCOPED_TRACE(m.nome);
        // A fresh environment per row keeps the request counts and documents of one kind from
        // satisfying the checks of the next.
        TAmbienteCTe amb;
        amb.comp.Configuracoes().Geral().SetModeloDF(m.modelo);
        // The handler unpacks the request it has just received and echoes that document's key and
        // digest, since the component compares the digest in the protocol with its own.
        amb.aut.Roteiro(m.operacao, [&](const TPedidoSoap& p) {
            return TRespostaSoap{
                200, RespostaUnica(m.resultado, m.raiz, InflarCTe(DadosCTe(p.requisicao.corpo)), 100)};
        });
        Conhecimento& doc = amb.comp.Conhecimentos().Add();
        m.preencher(doc.CTe());
        // asked as a batch: layout 4.00 sends every kind on its own and never polls
        ASSERT_TRUE(amb.comp.Enviar(7, false, false));
        // Must be an ASSERT: the first request is indexed below, which would be out of range if
        // nothing had been sent.
        ASSERT_EQ(amb.aut.Pedidos(m.operacao).size(), 1);
        EXPECT_TRUE(amb.aut.Pedidos("cteRetRecepcao").isEmpty());

        const QByteArray soap = amb.aut.Pedidos(m.operacao)[0].requisicao.corpo;
        EXPECT_FALSE(soap.contains("cteCabecMsg"));
        // Schema and signature are checked on the bytes that travelled, not on the copy held in
        // memory.
        const QByteArray enviado = InflarCTe(DadosCTe(soap));
        EXPECT_TRUE(ValidoNosEsquemas(enviado));
        EXPECT_TRUE(XmlsecVerifica(enviado));

        EXPECT_TRUE(doc.Confirmado());
        EXPECT_EQ(doc.CTe().procCTe.nProt, QStringLiteral("135250000000042"));
        EXPECT_EQ(amb.comp.WebServices().Enviar().Protocolo(), QStringLiteral("135250000000042"));
        const QByteArray gravado = LerArquivo(doc.CalcularNomeArquivoCompleto());
        EXPECT_EQ(gravado, doc.XMLOriginal().toUtf8());
        EXPECT_TRUE(ValidoCTe(gravado, QString::fromLatin1(m.esquemaProc)));
        // The protocol is added around the signed document. If that step altered the signed
        // content, this second verification would fail although the one on the sent document
        // passed.
        EXPECT_TRUE(XmlsecVerifica(gravado));
    }
}

// The processed document is written with the settings' writer options, as the document was.
TEST(RecepcaoCTe, ProcessadoSegueAsOpcoesDeEscrita) {
    TAmbienteCTe amb;
    amb.comp.Configuracoes().Geral().IdentarXML = true;
    amb.aut.Roteiro("cteRecepcao", [&](const TPedidoSoap& p) {
        return TRespostaSoap{
            200, RespostaUnica("cteRecepcaoResult", "retCTe", InflarCTe(DadosCTe(p.requisicao.corpo)), 100)};
    });
    Conhecimento& doc = amb.comp.Conhecimentos().Add();
    CTeCompleto(doc.CTe(), mdRodoviario);
    ASSERT_TRUE(amb.comp.Enviar(7, false, false));
    ASSERT_TRUE(doc.Confirmado());
    const QByteArray gravado = LerArquivo(doc.CalcularNomeArquivoCompleto());
    // With indentation on, a CRLF follows the root's start tag. The check also fixes the order of
    // the attributes, `versao` before `xmlns`.
    EXPECT_TRUE(
        gravado.contains("<cteProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">\r\n"))
        << gravado.left(200).constData();
    EXPECT_TRUE(ValidoCTe(gravado, QStringLiteral("procCTe_v4.00.xsd")));
}

TEST(RecepcaoCTe, Sincrono150AutorizaERecusaLevantaOMotivo) {
    TAmbienteCTe amb;
    // Captured by reference, so changing it later makes the same script answer 539 on the second
    // sending.
    int codigo = 150;
    amb.aut.Roteiro("cteRecepcao", [&](const TPedidoSoap& p) {
        return TRespostaSoap{200, RespostaUnica("cteRecepcaoResult", "retCTe",
                                                InflarCTe(DadosCTe(p.requisicao.corpo)), codigo)};
    });
    TDACTEGravador dacte;
    amb.comp.SetDACTE(&dacte);
    Conhecimento& doc = amb.NovoCTeAssinado();
    ASSERT_TRUE(amb.comp.Enviar(1, true, true));
    EXPECT_EQ(doc.cStat(), 150);
    EXPECT_TRUE(doc.XMLOriginal().contains(QStringLiteral("<cteProc")));
    EXPECT_EQ(dacte.impressos.size(), 1); // only a confirmed document is printed

    codigo = 539;
    // `doc` refers to an item of the list being cleared, so from here on only `outro` is used.
    amb.comp.Conhecimentos().Clear();
    Conhecimento& outro = amb.NovoCTeAssinado();
    dacte.impressos.clear();
    try {
        amb.comp.Enviar(2, true, true);
        FAIL() << "sem exceção";
    } catch (const EVizeDFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rejeicao: IE do emitente nao cadastrada"));
    }
    // The refused status stays on the service object. The document keeps its initial 0 and its
    // unprocessed XML, as the next two checks show.
    EXPECT_EQ(amb.comp.WebServices().Enviar().cStat(), 539);
    EXPECT_EQ(outro.cStat(), 0);
    EXPECT_FALSE(outro.XMLOriginal().contains(QStringLiteral("<cteProc")));
    EXPECT_TRUE(dacte.impressos.isEmpty());
    // `dacte` is declared after `amb` and therefore destroyed before it; detaching it leaves the
    // component without a pointer to a dead object.
    amb.comp.SetDACTE(nullptr);
}

TEST(RecepcaoCTe, LimitesDoLoteFalhamAntesDeAssinar) {
    struct TCaso {
        int documentos;
        bool sincrono;
        const char* mensagem;
    };
    // Each case sits just outside its limit: none at all, 2 where a synchronous sending takes 1,
    // and 51 where a batch takes 50.
    const TCaso casos[] = {
        {0, false, "ERRO: Nenhum CT-e adicionado ao Lote"},
        {2, true, "ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: 2"},
        {51, false, "ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade atual: 51"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        TAmbienteCTe amb;
        for (int i = 0; i < c.documentos; ++i)
            CTeCompleto(amb.comp.Conhecimentos().Add().CTe(), mdRodoviario);
        try {
            amb.comp.Enviar(1, false, c.sincrono);
            ADD_FAILURE() << "sem exceção";
        } catch (const EVizeDFeException& e) {
            // The messages hold accented letters in a narrow literal, so they are decoded as UTF-8
            // before the comparison.
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        for (int i = 0; i < c.documentos; ++i)
            EXPECT_TRUE(amb.comp.Conhecimentos()[i].XMLAssinado().isEmpty());
        // Called without an operation, this covers requests of every kind, so the limit is shown
        // to stop the sending before any traffic.
        EXPECT_TRUE(amb.aut.Pedidos().isEmpty());
    }
}

TEST(RecepcaoCTe, TempoEsgotadoDeixaOAssinadoNoDiscoEAConsultaTrazOProtocolo) {
    TAmbienteCTe amb;
    amb.comp.Configuracoes().WebServices().SetTimeOut(3000);
    // The request arrives and is recorded but no answer follows, so the sender cannot know whether
    // the document was authorised.
    amb.aut.Roteiro("cteRecepcao", [](const TPedidoSoap&) {
        return TRespostaSoap{200, QByteArray(), qelt::test::kSemResposta};
    });
    Conhecimento& doc = amb.NovoCTeAssinado();
    EXPECT_THROW(amb.comp.Enviar(1, false, true), EVizeDFeExceptionTimeOut);
    // One request only: a time-out is not followed by an automatic second sending.
    EXPECT_EQ(amb.aut.Pedidos("cteRecepcao").size(), 1);
    const QString arquivo = doc.CalcularNomeArquivoCompleto();
    const QByteArray assinado = LerArquivo(arquivo);
    // The signed XML is already on disk when the exception leaves `Enviar`, so the document can
    // still be settled afterwards.
    EXPECT_EQ(assinado, doc.XMLAssinado().toUtf8());
    EXPECT_TRUE(XmlsecVerifica(assinado));

    // settled by the key, never by sending again
    const QString chave = doc.NumID();
    const QString digest = doc.CTe().signature.DigestValue;
    amb.aut.Roteiro("cteConsultaCT", [&](const TPedidoSoap&) {
        return TRespostaSoap{
            200,
            EnvelopeCTe("cteConsultaCTResult",
                        "<retConsSitCTe " + kNsRecepcao +
                            " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><cStat>100</cStat>"
                            "<xMotivo>Autorizado o uso do CT-e</xMotivo><cUF>35</cUF>" +
                            ProtocoloCTe(chave, digest, 100) + "</retConsSitCTe>")};
    });
    ASSERT_TRUE(amb.comp.Consultar());
    EXPECT_EQ(amb.aut.Pedidos("cteRecepcao").size(), 1);
    EXPECT_EQ(doc.CTe().procCTe.nProt, QStringLiteral("135250000000042"));
    // The path is the one computed before the query: the processed document takes the place of the
    // signed file.
    EXPECT_TRUE(ValidoCTe(LerArquivo(arquivo), QStringLiteral("procCTe_v4.00.xsd")));
}

// A batch of two documents through the 3.00 services, answered with a receipt and polled
// through the test clock.
struct TLote3 : ::testing::Test {
    TAmbienteCTe amb;
    os::TRelogioManual relogio{QDateTime(QDate(2025, 3, 14), QTime(11, 0))};
    QList<Conhecimento*> docs;
    // Entry i is the status given to document i. Tests set this list and `digestErrado` before
    // calling `Enviar`, because the polling handler reads them through `this` when it answers.
    QList<int> situacoes{100, 100};
    bool digestErrado = false;

    void SetUp() override {
        TConfiguracoesCTe& c = amb.comp.Configuracoes();
        c.Geral().SetVersaoDF(ve300);
        // The two waits have different lengths so that their sum tells which were made: 2000 +
        // 3000 is one of each.
        c.WebServices().AguardarConsultaRet = 2000;
        c.WebServices().SetIntervaloTentativas(3000);
        c.WebServices().SetTentativas(3);
        amb.comp.RelogioEspera = &relogio;
        for (int i = 0; i < 2; ++i) {
            Conhecimento& d = amb.comp.Conhecimentos().Add();
            CTeCompleto(d.CTe(), mdRodoviario);
            // Gives the documents the numbers 100 and 101, which sets them apart; the refusal
            // message refers to the second one as 101.
            d.CTe().ide.nCT = 100 + i;
            // The address is kept while another document is added, so the fixture relies on the
            // list not moving its items.
            docs << &d;
        }
        amb.aut.Roteiro("cteRecepcaoLote", [](const TPedidoSoap&) {
            return TRespostaSoap{
                200,
                EnvelopeCTe("cteRecepcaoLoteResult",
                            "<retEnviCte " + kNsRecepcao +
                                " versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP-CTe-3</verAplic>"
                                "<cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><infRec>"
                                "<nRec>351000000012345</nRec><dhRecbto>2025-03-14T11:00:00-03:00</dhRecbto>"
                                "<tMed>1</tMed></infRec></retEnviCte>")};
        });
        amb.aut.Roteiro("cteRetRecepcao", [this](const TPedidoSoap& p) {
            // The first poll is told 105, still processing, with no protocols, which forces a
            // second poll after the retry interval. That one gets 104 and both protocols.
            if (p.ordem == 1) return TRespostaSoap{200, Recibo(105, {})};
            QByteArray prots;
            // The loop index ends each protocol number, giving 135250000000100 and
            // 135250000000101. A wrong digest goes to the second document only, leaving the first
            // one valid.
            for (int i = 0; i < docs.size(); ++i)
                prots += ProtocoloCTe(docs[i]->NumID(),
                                      digestErrado && i == 1 ? QStringLiteral("outro=")
                                                             : docs[i]->CTe().signature.DigestValue,
                                      situacoes[i], "13525000000010" + QByteArray::number(i));
            return TRespostaSoap{200, Recibo(104, prots)};
        });
    }
    static QByteArray Recibo(int cStat, const QByteArray& prots) {
        return EnvelopeCTe(
            "cteRetRecepcaoResult",
            "<retConsReciCTe " + kNsRecepcao +
                " versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>SP-CTe-3</verAplic><nRec>351000000012345"
                "</nRec><cStat>" +
                QByteArray::number(cStat) + "</cStat><xMotivo>" +
                (cStat == 104 ? "Lote processado" : "Lote em processamento") + "</xMotivo><cUF>35</cUF>" +
                prots + "</retConsReciCTe>");
    }
};

TEST_F(TLote3, LoteRecebidoEConsultadoAteProcessar) {
    const QDateTime inicio = relogio.Agora();
    ASSERT_TRUE(amb.comp.Enviar(42, false, false));
    // wait before the first poll, then one interval before the second
    EXPECT_EQ(inicio.msecsTo(relogio.Agora()), 2000 + 3000);
    EXPECT_EQ(amb.aut.Pedidos("cteRetRecepcao").size(), 2);

    const QByteArray soap = amb.aut.Pedidos("cteRecepcaoLote").value(0).requisicao.corpo;
    EXPECT_TRUE(soap.contains("<cteCabecMsg")) << soap.constData();
    const QByteArray lote = DadosCTe(soap);
    EXPECT_TRUE(lote.startsWith("<enviCTe " + kNsRecepcao + " versao=\"")) << lote.left(200).constData();
    // The batch number given to `Enviar` is followed directly by the first document, with no XML
    // declaration in between.
    EXPECT_TRUE(lote.contains("\"><idLote>42</idLote><CTe "));
    EXPECT_EQ(lote.count("<CTe "), 2);
    EXPECT_TRUE(DadosCTe(amb.aut.Pedidos("cteRetRecepcao")[0].requisicao.corpo)
                    .contains("<nRec>351000000012345</nRec>"));

    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(docs[i]->Confirmado());
        EXPECT_EQ(docs[i]->CTe().procCTe.nProt, QStringLiteral("13525000000010") + QString::number(i));
        EXPECT_TRUE(LerArquivo(docs[i]->CalcularNomeArquivoCompleto()).contains("<cteProc"));
    }
    // The two files are named differently: the polling answer after the receipt number, the batch
    // after the number passed to `Enviar`.
    EXPECT_TRUE(QFileInfo::exists(amb.Pasta(QStringLiteral("docs/351000000012345-pro-rec.xml"))));
    EXPECT_TRUE(QFileInfo::exists(amb.Pasta(QStringLiteral("docs/42-env-lot.xml"))));
    EXPECT_EQ(amb.estados.last(), stCTeIdle);

    // the receipt query asks once and only reports
    TCTeRecibo& recibo = amb.comp.WebServices().Recibo();
    recibo.SetRecibo(QStringLiteral("351000000012345"));
    const QString antes = docs[0]->XMLOriginal();
    EXPECT_TRUE(recibo.Executar());
    EXPECT_EQ(recibo.CTeRetorno().ProtDFe.Count(), 2);
    // Two polls came from `Enviar` and one from this query.
    EXPECT_EQ(amb.aut.Pedidos("cteRetRecepcao").size(), 3);
    EXPECT_EQ(docs[0]->XMLOriginal(), antes);
}

TEST_F(TLote3, RecusadoFicaNaMensagemSemArquivoProcessado) {
    situacoes = {100, 204};
    // A batch with one refused document still returns true; the refusal has to be read from the
    // document's status or from the message.
    ASSERT_TRUE(amb.comp.Enviar(42, false, false));
    EXPECT_TRUE(docs[0]->Confirmado());
    EXPECT_EQ(docs[1]->cStat(), 204);
    EXPECT_FALSE(docs[1]->XMLOriginal().contains(QStringLiteral("<cteProc")));
    // Each line gives the document number, its status and the reason. Document 100 was authorised
    // and is not listed.
    EXPECT_EQ(amb.comp.WebServices().Retorno().Msg(),
              QStringLiteral("Conhecimento(s) não confirmados:\r\n101->204-Rejeicao: Duplicidade\r\n"));
}

TEST_F(TLote3, DigestErradoNaoMudaNenhumDocumento) {
    digestErrado = true;
    try {
        amb.comp.Enviar(42, false, false);
        FAIL() << "sem exceção";
    } catch (const EVizeCTeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("DigestValue do documento ") + docs[1]->NumID() +
                                   QStringLiteral(" não confere."));
    }
    // The first document's digest was right, yet it is unchanged too: the digests of the whole
    // batch are checked before any document is updated.
    for (Conhecimento* d : docs) {
        EXPECT_EQ(d->cStat(), 0);
        EXPECT_FALSE(d->XMLOriginal().contains(QStringLiteral("<cteProc")));
    }
}

} // namespace
} // namespace qelt::fiscal::cte::teste
