/*
 * Checks the service status and document status queries against a scripted authority that answers
 * over loopback. Helpers build the XML answers, including registered events signed with the
 * component's own certificate layer, and `Roteiro` ties each answer to an operation. The document
 * tests start from one signed document whose key and digest feed the answers, then look at what
 * the query changed in memory and on disk. An answer that is refused or whose digest differs must
 * leave the document as it was.
 */
#include "CTeWsTeste.h"

#include "../xml/DocumentosCTe.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

namespace qelt::fiscal::cte::teste {
namespace {

const QByteArray kNs = "xmlns=\"http://www.portalfiscal.inf.br/cte\"";

// The root is a parameter because the 3.00 answer spells it with a lowercase ending,
// `retConsStatServCte`.
QByteArray RetornoStatus(int cStat, const QByteArray& raiz = "retConsStatServCTe") {
    return EnvelopeCTe("cteStatusServicoCTResult",
                       "<" + raiz + " " + kNs +
                           " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic>"
                           "<cStat>" +
                           QByteArray::number(cStat) +
                           "</cStat><xMotivo>Servico em Operacao</xMotivo>"
                           "<cUF>35</cUF><dhRecbto>2025-03-14T11:00:00-03:00</dhRecbto><tMed>3</tMed>"
                           "<xObs>sem pendencias</xObs></" +
                           raiz + ">");
}

// The protocol number is fixed and differs from those given to the events, so a test can tell
// which of them the component kept.
QByteArray Protocolo(const QString& chave, const QString& digest, int cStat) {
    return "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><chCTe>" +
           chave.toLatin1() +
           "</chCTe><dhRecbto>2025-03-14T10:31:00-03:00</dhRecbto><nProt>135250000000042"
           "</nProt><digVal>" +
           digest.toLatin1() + "</digVal><cStat>" + QByteArray::number(cStat) +
           "</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe>";
}

// An event already registered, as the authority keeps it: request and result.
QByteArray EventoRegistrado(TDFeSSL& ssl, const QString& chave, const QByteArray& tpEvento,
                            const QByteArray& detalhe, const QByteArray& nProt, bool comId = true) {
    // "ID", the event type, the key and a three-digit sequence: 2 + 6 + 44 + 3 = 55 characters.
    // The sequence 001 agrees with `nSeqEvento` 1 in the body.
    const QByteArray id = "ID" + tpEvento + chave.toLatin1() + "001";
    QByteArray evento = "<eventoCTe " + kNs + " versao=\"4.00\"><infEvento" +
                        (comId ? " Id=\"" + id + "\"" : QByteArray()) +
                        "><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
                        "<CNPJ>11222333000181</CNPJ><chCTe>" +
                        chave.toLatin1() +
                        "</chCTe><dhEvento>2025-03-14T12:00:00-03:00"
                        "</dhEvento><tpEvento>" +
                        tpEvento +
                        "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento="
                        "\"4.00\">" +
                        detalhe + "</detEvento></infEvento></eventoCTe>";
    // The signature refers to the event by its Id, so an event built without one is left unsigned.
    if (comId) {
        evento = ssl.Assinar(evento, QStringLiteral("eventoCTe"), QStringLiteral("infEvento"));
        // Drops whatever the signer put ahead of the root, such as an XML declaration, which would
        // not be allowed inside the enclosing element.
        evento = evento.mid(evento.indexOf("<eventoCTe"));
    }
    // Done after signing. The outer element declares the same namespace, so the event still
    // inherits it and the signed content keeps its meaning. The replacement finds its text only if
    // the namespace is the first attribute of `eventoCTe`.
    evento.replace("<eventoCTe " + kNs + " ", "<eventoCTe ");
    return "<procEventoCTe versao=\"4.00\" " + kNs + ">" + evento +
           "<retEventoCTe versao=\"4.00\"><infEvento>"
           "<tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><cOrgao>35</cOrgao><cStat>135</"
           "cStat><xMotivo>Evento "
           "registrado e vinculado ao CT-e</xMotivo><chCTe>" +
           chave.toLatin1() + "</chCTe><tpEvento>" + tpEvento +
           "</tpEvento><xEvento>Evento</xEvento><nSeqEvento>1</"
           "nSeqEvento><dhRegEvento>2025-03-14T12:00:05-03:00"
           "</dhRegEvento><nProt>" +
           nProt + "</nProt></infEvento></retEventoCTe></procEventoCTe>";
}

// Two protocol numbers are involved: the one ending in 042 is the authorisation being cancelled,
// and the one ending in 099 belongs to the cancellation itself.
QByteArray Cancelamento(TDFeSSL& ssl, const QString& chave, bool comId = true) {
    return EventoRegistrado(ssl, chave, "110111",
                            "<evCancCTe><descEvento>Cancelamento</descEvento><nProt>135250000000042</nProt>"
                            "<xJust>Erro na digitacao do valor</xJust></evCancCTe>",
                            "135250000000099", comId);
}

QByteArray Situacao(int cStat, const QByteArray& protocolo, const QByteArray& eventos = {}) {
    // Every status other than 100 and 101 gets the "nao consta" text, which is how 217 obtains its
    // reason.
    const QByteArray motivo = cStat == 100   ? "Autorizado o uso do CT-e"
                              : cStat == 101 ? "Cancelamento de CT-e homologado"
                                             : "Rejeicao: CT-e nao consta na base de dados da SEFAZ";
    return EnvelopeCTe("cteConsultaCTResult",
                       "<retConsSitCTe " + kNs +
                           " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic>"
                           "<cStat>" +
                           QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo +
                           "</xMotivo><cUF>35</cUF>" + protocolo + eventos + "</retConsSitCTe>");
}

TEST(ServicosCTe, StatusDoServicoPeloLoopback) {
    TAmbienteCTe amb;
    amb.comp.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
    int codigo = 107;
    amb.aut.Roteiro("cteStatusServicoCT", [&](const TPedidoSoap&) {
        return TRespostaSoap{200, RetornoStatus(codigo)};
    });
    TCTeStatusServico& s = amb.comp.WebServices().StatusServico();
    ASSERT_TRUE(s.Executar()) << s.Msg().toStdString();
    EXPECT_EQ(s.cStat(), 107);
    EXPECT_EQ(s.TMed(), 3);
    // The message joins the reason and the observation with a CRLF.
    EXPECT_EQ(s.Msg(), QStringLiteral("Servico em Operacao\r\nsem pendencias"));
    // With the adjustment on, the average time in the answer becomes the wait before polling,
    // converted from seconds to milliseconds: 3 gives 3000.
    EXPECT_EQ(amb.comp.Configuracoes().WebServices().AguardarConsultaRet, 3000u);
    EXPECT_EQ(amb.estados, (QList<TStatusVIZeCTe>{stCTeStatusServico, stCTeIdle}));

    const QList<TPedidoSoap> pedidos = amb.aut.Pedidos("cteStatusServicoCT");
    ASSERT_EQ(pedidos.size(), 1);
    const QByteArray soap = pedidos[0].requisicao.corpo;
    EXPECT_FALSE(soap.contains("cteCabecMsg")); // layout 4.00: no header
    const QByteArray dados = DadosCTe(soap);
    EXPECT_TRUE(ValidoCTe(dados, QStringLiteral("consStatServCTe_v4.00.xsd")));
    EXPECT_TRUE(dados.contains("<cUF>35</cUF>"));
    // SOAP 1.2 carries the action in the Content-Type header and SOAP 1.1 in SOAPAction, so either
    // place is accepted.
    EXPECT_TRUE(
        pedidos[0].requisicao.Cabecalho("Content-Type").contains("CTeStatusServicoV4/cteStatusServicoCT") ||
        pedidos[0].requisicao.Cabecalho("SOAPAction").contains("CTeStatusServicoV4/cteStatusServicoCT"));
    // Both files are named after the environment's fixed clock, 2025-03-14 11:00:00, which makes
    // the names predictable.
    EXPECT_TRUE(QFileInfo::exists(amb.Pasta(QStringLiteral("docs/20250314110000-ped-sta.xml"))));
    EXPECT_TRUE(QFileInfo::exists(amb.Pasta(QStringLiteral("docs/20250314110000-sta.xml"))));

    // 113 counts as success just like 107, while 108 makes `Executar` return false without
    // throwing and leaves the status readable.
    codigo = 113;
    EXPECT_TRUE(s.Executar());
    codigo = 108;
    EXPECT_FALSE(s.Executar());
    EXPECT_EQ(s.cStat(), 108);

    // layout 3.00: the state travels in the header, not in the message
    amb.comp.Configuracoes().Geral().SetVersaoDF(ve300);
    amb.aut.Roteiro("cteStatusServicoCT", [&](const TPedidoSoap&) {
        return TRespostaSoap{200, RetornoStatus(107, "retConsStatServCte")};
    });
    EXPECT_TRUE(s.Executar());
    // The earlier 4.00 requests are still recorded under this operation, so the 3.00 one is the
    // last.
    const QByteArray soap3 = amb.aut.Pedidos("cteStatusServicoCT").last().requisicao.corpo;
    EXPECT_TRUE(
        soap3.contains("<cteCabecMsg xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CteStatusServico\">"
                       "<cUF>35</cUF><versaoDados>3.00</versaoDados></cteCabecMsg>"))
        << soap3.constData();
    EXPECT_FALSE(DadosCTe(soap3).contains("<cUF>"));

    // an answer that never comes is the time-out, even when the log handler takes the line
    amb.comp.Configuracoes().WebServices().SetTimeOut(3000);
    amb.aut.Roteiro("cteStatusServicoCT", [](const TPedidoSoap&) {
        return TRespostaSoap{200, RetornoStatus(107), qelt::test::kSemResposta};
    });
    amb.comp.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    EXPECT_THROW(s.Executar(), EVizeDFeExceptionTimeOut);
    // The component goes back to idle even when the call ends in an exception.
    EXPECT_EQ(amb.estados.last(), stCTeIdle);
}

struct TSituacao : ::testing::Test {
    TAmbienteCTe amb;
    Conhecimento* doc = nullptr;
    QString chave, digest;

    void SetUp() override {
        doc = &amb.NovoCTeAssinado();
        // Key and digest are read after signing and kept as copies, so a test can still use them
        // once the document has left the list.
        chave = doc->NumID();
        digest = doc->CTe().signature.DigestValue;
    }
    void Responder(const QByteArray& resposta) {
        // The answer is captured by value because the handler runs during `Consultar`, after this
        // method has returned.
        amb.aut.Roteiro("cteConsultaCT", [resposta](const TPedidoSoap&) {
            return TRespostaSoap{200, resposta};
        });
    }
    // Asks the settings for the folder with the same clock and the issuer's CNPJ and IE, and adds
    // the final slash only when it is missing.
    QString PastaCTe() const {
        TConfiguracoesCTe& c = amb.comp.Configuracoes();
        QString p = c.Arquivos().GetPathCTe(amb.comp.Relogio(), doc->CTe().Emit.CNPJ, doc->CTe().Emit.IE);
        return p.endsWith(u'/') ? p : p + u'/';
    }
};

TEST_F(TSituacao, AutorizadoAtualizaODocumentoEGravaOsArquivos) {
    amb.comp.Configuracoes().Arquivos().SalvarEvento = true;
    const QByteArray cce = EventoRegistrado(
        amb.comp.SSL(), chave, "110110",
        "<evCCeCTe><descEvento>Carta de Correcao</descEvento><infCorrecao><grupoAlterado>ide</grupoAlterado>"
        "<campoAlterado>natOp</campoAlterado><valorAlterado>TRANSPORTE</valorAlterado></infCorrecao>"
        "<xCondUso>A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica "
        "permitida a "
        "utilizacao de carta de correcao, para regularizacao de erro ocorrido na emissao de documentos "
        "fiscais "
        "relativos a prestacao de servico de transporte, desde que o erro nao esteja relacionado com: I - as "
        "variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de "
        "preco, "
        "quantidade, valor da prestacao;II - a correcao de dados cadastrais que implique mudanca do "
        "emitente, "
        "tomador, remetente ou do destinatario;III - a data de emissao ou de saida.</xCondUso></evCCeCTe>",
        "135250000000077");
    Responder(Situacao(100, Protocolo(chave, digest, 100), cce));
    // An empty key means the documents in the list are queried.
    ASSERT_TRUE(amb.comp.Consultar({}, true));

    TCTeConsulta& c = amb.comp.WebServices().Consulta();
    EXPECT_EQ(c.Protocolo(), QStringLiteral("135250000000042"));
    EXPECT_EQ(doc->cStat(), 100);
    EXPECT_TRUE(doc->Confirmado());
    EXPECT_EQ(doc->CTe().procCTe.nProt, QStringLiteral("135250000000042"));
    EXPECT_EQ(doc->CTe().procCTe.chCTe, chave);

    const QByteArray pedido = DadosCTe(amb.aut.Pedidos("cteConsultaCT").value(0).requisicao.corpo);
    EXPECT_TRUE(ValidoCTe(pedido, QStringLiteral("consSitCTe_v4.00.xsd")));

    // the processed document replaced the signed one, in memory and on disk
    const QByteArray proc = doc->XMLOriginal().toUtf8();
    ASSERT_TRUE(proc.contains("<cteProc")) << proc.constData();
    EXPECT_TRUE(ValidoCTe(proc, QStringLiteral("procCTe_v4.00.xsd")));
    EXPECT_TRUE(XmlsecVerifica(proc));
    EXPECT_EQ(LerArquivo(PastaCTe() + chave + QStringLiteral("-cte.xml")), proc);

    // A second file, next to the document's own, gathers the document with its protocol and the
    // events that came in the answer.
    const QByteArray dfe = LerArquivo(PastaCTe() + chave + QStringLiteral("-CTeDFe.xml"));
    EXPECT_TRUE(dfe.contains("<CTeDFe><procCTe versao=\"4.00\"><CTe ")) << dfe.constData();
    EXPECT_TRUE(dfe.contains("<procEventoCTe versao=\"4.00\"><procEventoCTe"));
    EXPECT_TRUE(dfe.contains("<nProt>135250000000077</nProt>"));

    // The event file takes the event's Id without the leading "ID".
    const QString idEvento = QStringLiteral("110110") + chave + QStringLiteral("001");
    QDir eventos(amb.Pasta(QStringLiteral("eventos")));
    QStringList achados;
    // The listing takes no part in the check; it only shows what was found if the event file turns
    // out wrong.
    for (const QFileInfo& f : QDir(eventos).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        achados << f.fileName();
    const QString arqEvento =
        amb.comp.Configuracoes().Arquivos().GetPathEvento(teCCe, QStringLiteral("11222333000181")) + u'/' +
        idEvento + QStringLiteral("-procEventoCTe.xml");
    const QByteArray evento = LerArquivo(QDir::cleanPath(arqEvento));
    EXPECT_TRUE(ValidoCTe(evento, QStringLiteral("procEventoCTe_v4.00.xsd")))
        << achados.join(u',').toStdString();
}

TEST_F(TSituacao, CanceladoLevaOProtocoloDoEventoENaoPareceAutorizado) {
    // The answer still holds the original authorisation with status 100, so the document would
    // look authorised if the outer 101 and the event were ignored.
    Responder(Situacao(101, Protocolo(chave, digest, 100), Cancelamento(amb.comp.SSL(), chave)));
    ASSERT_TRUE(amb.comp.Consultar());
    TCTeConsulta& c = amb.comp.WebServices().Consulta();
    EXPECT_EQ(c.cStat(), 101);
    EXPECT_EQ(c.Protocolo(), QStringLiteral("135250000000099"));
    // This is the event's registration time, 12:00:05 at three hours behind UTC, not the 10:31 of
    // the authorisation protocol.
    EXPECT_EQ(c.DhRecbto(), QDateTime(QDate(2025, 3, 14), QTime(12, 0, 5), QTimeZone(-3 * 3600)));
    EXPECT_TRUE(doc->Cancelado());
    EXPECT_FALSE(doc->Confirmado());
    EXPECT_TRUE(doc->XMLOriginal().contains(QStringLiteral("<cteProc")));
}

TEST_F(TSituacao, RecusaLevantaOTextoDaAutoridadeENaoTocaODocumento) {
    Responder(Situacao(217, {}));
    // Marking the log line as handled must not swallow the exception expected below.
    amb.comp.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    const QString antes = doc->XMLOriginal();
    try {
        amb.comp.Consultar();
        FAIL() << "sem exceção";
    } catch (const EVizeDFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rejeicao: CT-e nao consta na base de dados da SEFAZ"));
    }
    EXPECT_EQ(doc->XMLOriginal(), antes);
    EXPECT_EQ(doc->cStat(), 0);
}

TEST_F(TSituacao, DigestDiferenteLevantaAntesDeMexerNoDocumento) {
    // The key and status are right and only the digest differs, so the exception can come from
    // nothing but that comparison.
    Responder(Situacao(100, Protocolo(chave, QStringLiteral("outroDigest="), 100)));
    const QString antes = doc->XMLOriginal();
    EXPECT_THROW(amb.comp.Consultar(), EVizeCTeException);
    EXPECT_EQ(doc->XMLOriginal(), antes);
    EXPECT_EQ(doc->cStat(), 0);
}

TEST_F(TSituacao, PorChaveComListaVaziaSoGravaOsEventos) {
    amb.comp.Configuracoes().Arquivos().SalvarEvento = true;
    Responder(Situacao(101, Protocolo(chave, digest, 100), Cancelamento(amb.comp.SSL(), chave, false)));
    // The key is passed in its readable form, and `CTeChave` below must give back the bare digits.
    ASSERT_TRUE(amb.comp.Consultar(ChaveAcessoLegivel(chave), true));
    // `SetUp` had loaded one document; querying by an explicit key empties the list.
    EXPECT_EQ(amb.comp.Conhecimentos().Count(), 0);
    EXPECT_EQ(amb.comp.WebServices().Consulta().CTeChave(), chave);
    // no Id in the event: named after the current time
    const QString arq =
        amb.comp.Configuracoes().Arquivos().GetPathEvento(teCancelamento, QStringLiteral("11222333000181")) +
        QStringLiteral("/20250314110000-procEventoCTe.xml");
    EXPECT_TRUE(QFileInfo::exists(QDir::cleanPath(arq))) << arq.toStdString();
}

TEST(ServicosCTe, ChaveInvalidaERecusadaENadaSeEnvia) {
    TAmbienteCTe amb;
    try {
        // The length is right at 44 digits, but the check digit is not: the modulo 11 sum over the
        // first 43 is 499, the remainder 4, and 11 - 4 gives 7 where the key ends in 9.
        amb.comp.Consultar(QStringLiteral("35250311222333000181570010000000421123456789"));
        FAIL();
    } catch (const EVizeCTeException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Chave \"35250311222333000181570010000000421123456789\" inválida."));
    }
    EXPECT_TRUE(amb.aut.Pedidos().isEmpty());
    try {
        // With no key and an empty list there is nothing to query, which is reported with a
        // message of its own.
        amb.comp.Consultar();
        FAIL();
    } catch (const EVizeDFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ERRO: Nenhum CT-e ou Chave Informada!"));
    }
}

} // namespace
} // namespace qelt::fiscal::cte::teste
