// The list's events against the loopback authority: every request validates against the
// official schemas (and its signature verifies) before it is answered.
#include "DmNFeFixture.h"

#include "fiscal/nfe/ws/NFeWsTeste.h"
#include "nfe/EventosNFe.h"

#include <QRegularExpression>

using namespace qelt;
using qelt::fiscal::nfe::teste::EsquemaPL;
using qelt::fiscal::nfe::teste::ValidoPL;
using qelt::test::TAutoridadeFiscalTeste;
using qelt::test::TPedidoSoap;
using qelt::test::TRespostaSoap;

namespace {

// The event's detail as a document of its own, for the schema of its type.
QByteArray detalheDoEvento(const QByteArray& pedido) {
    // The match is greedy and the dot also crosses line breaks, so it runs from the opening tag to
    // the last closing tag. That gives the whole element as long as the request carries a single
    // event. Without a match the result is an empty document.
    const auto m = QRegularExpression(QStringLiteral("<detEvento[^>]*>.*</detEvento>"),
                                      QRegularExpression::DotMatchesEverythingOption)
                       .match(QString::fromUtf8(pedido));
    QByteArray det = m.captured(0).toUtf8();
    // Inside the request the element inherits its namespace from an ancestor. Cut out on its own
    // it would belong to no namespace and the event schema would not recognise it, so the
    // declaration is put back unless the element already has one.
    if (!det.contains("xmlns="))
        det.replace("<detEvento", "<detEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    return det;
}

// Ties each test to the schema checks: SetUp registers the schemas before a request can be made,
// the authority collects the failures while the test runs, and TearDown fails the test if one was
// collected. A test can therefore fail on a malformed request even when its own expectations hold.
class EventosListaNFe : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        aut.Esquema("nfeRecepcaoEvento", EsquemaPL("envEvento_v1.00.xsd"), QStringLiteral("infEvento"));
        aut.Esquema("nfeInutilizacaoNF", EsquemaPL("inutNFe_v4.00.xsd"), QStringLiteral("infInut"));
        dm->ConfiguraNFe("NFe");
        sessao = core::TSessao(conn.get());
        // The same company that Nota uses by default and that owns the two products below. A note
        // meant to belong to another company has to say so through Nota's last argument.
        sessao.Empresa = 1;
        // Both products start with 10 in stock, the base of the stock figures expected later: 12
        // is 10 plus a returned 2, and 6 is 10 minus a withdrawn 4.
        for (int p : {1, 2})
            Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, ATIVO, QTD_ATUAL) VALUES (:C, 1, 'P', "
                 "'S', 10)",
                 {{"C", p}});
    }
    // The failures are read before the base fixture is torn down, and the message joins them one
    // per line so that a broken request can be found from the test output.
    void TearDown() override {
        EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
        DmNFeFixture::TearDown();
    }
    // Builds a new service at each call, so two calls in a row share the session, the component
    // and the database but no service object. A test that passes across such calls shows that the
    // outcome does not hang on one instance.
    nfe::TServicoEventosNFe Servico() { return nfe::TServicoEventosNFe(sessao, dm->VIZeNFe); }
    // Inserts the bare note as an outgoing one (MOVIMENTO 'S'), with no XML, key or protocol. A
    // key or protocol found in the row afterwards was therefore written by the operation under
    // test. Tests that need an entry or another purpose update the row after this call.
    void Nota(int codigo, int numero, const QString& situacao, const QString& serie = "1", int empresa = 1) {
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, MOVIMENTO) VALUES (:C, :E, "
             ":S, "
             ":N, :SIT, 'S')",
             {{"C", codigo}, {"E", empresa}, {"S", serie}, {"N", numero}, {"SIT", situacao}});
    }
    double Estoque(int produto) {
        return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :C", {{"C", produto}}).toDouble();
    }
    // Scripts the authority's answer to a voiding request. The protocol is included for 102 alone.
    // The range in the answer is fixed at 10 to 12 of series 1 whatever was asked, so rows
    // expected for 13, 20 or 21 have to follow the request and not the answer.
    void Inutilizacao(int codigo) {
        // The code is captured by value because the script runs when a request arrives, after this
        // helper has returned and its parameter is gone.
        aut.Roteiro("nfeInutilizacaoNF", [codigo](const TPedidoSoap&) {
            const QByteArray c = QByteArray::number(codigo);
            TRespostaSoap r;
            r.corpo = TAutoridadeFiscalTeste::Envelope(
                "NFeInutilizacao4",
                "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut><tpAmb>2"
                "</tpAmb><verAplic>SP</verAplic><cStat>" +
                    c + "</cStat><xMotivo>" +
                    (codigo == 102 ? QByteArray("Inutilização de número homologado")
                                   : QByteArray("Rejeição: Motivo ") + c) +
                    "</xMotivo><cUF>35</cUF><ano>26</ano><CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1"
                    "</serie><nNFIni>10</nNFIni><nNFFin>12</nNFFin><dhRecbto>2026-03-10T10:16:05-03:00"
                    "</dhRecbto>" +
                    (codigo == 102 ? QByteArray("<nProt>135260000000321</nProt>") : QByteArray()) +
                    "</infInut></retInutNFe>");
            return r;
        });
    }
    // Default constructed here and assigned in SetUp, since the connection it needs is available
    // only after the base fixture has been set up.
    core::TSessao sessao;
};

// The two items differ in GERA_ES to separate the two stocks: product 1 has quantity 2 with 'S'
// and product 2 has quantity 3 with 'N'. Cancelling returns just the first to the ordinary stock
// but both to the fiscal one.
TEST_F(EventosListaNFe, CancelamentoGravaOTresEDevolveSoOQueANotaMoveuUmaVez) {
    QString chave, digest;
    const QString xml = NotaAssinada(55, 321, &chave, &digest);
    Nota(7, 321, "2");
    Exec("UPDATE NFE_MASTER SET XML = :X WHERE CODIGO = 7", {{"X", xml}});
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 7, 1, 1, 2, "
         "'S')");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, GERA_ES) VALUES (2, 7, 2, 2, 3, "
         "'N')");
    Exec("UPDATE EMPRESA SET EXIBE_ESTOQUE_FISCAL = 'S'");
    Exec("UPDATE PRODUTO SET QTD_FISCAL = 10");
    // registered while the situation query still reports the note authorised: recorded all the same
    EventosRespondem(135);
    SituacaoResponde(100, digest);

    // The text has 14 characters, one short of the accepted minimum. The refusal comes as an
    // exception, and the empty request list checked next proves that it is raised before anything
    // is sent.
    EXPECT_EQ(Erro([&] { Servico().Cancela(xml, "14 caracteres.", 7); }),
              nfe::TServicoEventosNFe::MensagemJustificativaCancelamento());
    EXPECT_TRUE(aut.Pedidos("nfeRecepcaoEvento").isEmpty());

    // Exactly 15 characters, the shortest justification that passes. The last argument is the
    // note's CODIGO.
    const nfe::TResultadoEventoNFe feito = Servico().Cancela(xml, "15 caracteres..", 7);
    EXPECT_TRUE(feito.Ok);
    EXPECT_EQ(feito.Mensagem, "Cancelamento realizado com sucesso!");
    const QByteArray pedido = aut.Pedidos("nfeRecepcaoEvento").last().dados;
    EXPECT_TRUE(pedido.contains("<tpEvento>110111</tpEvento>"));
    EXPECT_TRUE(ValidoPL(detalheDoEvento(pedido), "e110111_v1.00.xsd"));
    // In SQL a concatenation with a NULL is NULL, so this single comparison also fails if one of
    // the four columns was left unfilled. The protocol expected is the one of the cancellation
    // event, not the one that authorised the note.
    EXPECT_EQ(
        Sql("SELECT SITUACAO || FLAG || CHAVE || PROTOCOLO FROM NFE_MASTER WHERE CODIGO = 7").toString(),
        "3N" + chave + "135260000000901");
    EXPECT_TRUE(Sql("SELECT XML_CANCELAMENTO FROM NFE_MASTER WHERE CODIGO = 7")
                    .toString()
                    .contains("<procEventoNFe"));
    // Product 1 goes from 10 to 12 with its returned 2, while product 2 stays at 10 because its
    // item has GERA_ES 'N'.
    EXPECT_EQ(Estoque(1), 12);
    EXPECT_EQ(Estoque(2), 10);
    // the fiscal stock the authorisation took, every item's
    EXPECT_EQ(Sql("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = 1").toDouble(), 12);
    // The item with GERA_ES 'N' counts here: 10 plus its 3 gives 13.
    EXPECT_EQ(Sql("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = 2").toDouble(), 13);
    // the hidden caller names the note by its XML alone; nothing is returned twice
    Exec("UPDATE NFE_MASTER SET SITUACAO = '2' WHERE CODIGO = 7");
    // The key 0 leaves the service to find the note from the XML. SITUACAO was set back to '2'
    // just before, so whatever prevents a second return of stock cannot rely on that column: 12
    // and 13 have to stay as they were.
    EXPECT_TRUE(Servico().Cancela(xml, "Pedido cancelado no balcao", 0).Ok);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 7").toString(), "3");
    EXPECT_EQ(Estoque(1), 12);
    EXPECT_EQ(Sql("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = 2").toDouble(), 13);

    // refused, and the authority holds it authorised: its reason comes back, nothing moves
    Exec("UPDATE NFE_MASTER SET SITUACAO = '2' WHERE CODIGO = 7");
    EventosRespondem(501);
    SituacaoResponde(100, digest);
    // A refusal by the authority comes back as a result with Ok false and the reason in Mensagem,
    // unlike a justification that is too short, which throws.
    const nfe::TResultadoEventoNFe recusado = Servico().Cancela(xml, "Venda desfeita pelo cliente", 7);
    EXPECT_FALSE(recusado.Ok);
    EXPECT_EQ(recusado.Mensagem, "Rejeição: Prazo de Cancelamento Superior ao Previsto na Legislação");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 7").toString(), "2");
}

// The query that fills the event answers; any one after the registered event fails.
TEST_F(EventosListaNFe, RegisteredCancellationIsRecordedWhenALaterSituationQueryFails) {
    QString chave, digest;
    const QString xml = NotaAssinada(55, 325, &chave, &digest);
    Nota(3, 325, "2");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 3, 1, 1, 2, "
         "'S')");
    EventosRespondem(135);
    // The counter lives inside the lambda, which is mutable so that it can advance from one query
    // to the next. The first query reports the note authorised with protocol ...077, and from the
    // second on the authority answers with HTTP status 500.
    aut.Roteiro("nfeConsultaNF", [&, n = 0](const TPedidoSoap&) mutable {
        TRespostaSoap r;
        if (++n == 1) {
            r.corpo = fiscal::nfe::teste::RetornoSituacao(
                100, chave,
                fiscal::nfe::teste::ProtocoloNFe(chave, digest, 100, QStringLiteral("135260000000077")));
            return r;
        }
        r.status = 500;
        r.corpo = "falha interna";
        return r;
    });
    EXPECT_TRUE(Servico().Cancela(xml, "Venda desfeita pelo cliente", 3).Ok);
    // The protocol ending in 901 comes from the event's answer. Had the service taken it from the
    // situation query, the row would end in 077.
    EXPECT_EQ(
        Sql("SELECT SITUACAO || FLAG || CHAVE || PROTOCOLO FROM NFE_MASTER WHERE CODIGO = 3").toString(),
        "3N" + chave + "135260000000901");
    EXPECT_EQ(Estoque(1), 12);
}

// A retry after a registered cancellation whose answer was lost meets a duplicate event: the
// note's situation at the authority is read, and only a cancelled one is recorded.
TEST_F(EventosListaNFe, RetryMeetingADuplicateEventRecordsTheRegisteredCancellation) {
    QString chave, digest;
    const QString xml = NotaAssinada(55, 324, &chave, &digest);
    Nota(4, 324, "2");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 4, 1, 1, 2, "
         "'S')");
    EventosRespondem(573);
    // With the duplicate answer (573) alone the service cannot tell whether the note is cancelled.
    // Here the authority still reports 100, authorised, so the call returns Ok false and leaves
    // both the situation and the stock alone.
    SituacaoResponde(100, digest);
    const nfe::TResultadoEventoNFe ainda = Servico().Cancela(xml, "Venda desfeita pelo cliente", 4);
    EXPECT_FALSE(ainda.Ok);
    EXPECT_TRUE(ainda.Mensagem.startsWith("O cancelamento desta nota já consta na SEFAZ"))
        << ainda.Mensagem.toStdString();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 4").toString(), "2");
    EXPECT_EQ(Estoque(1), 10);

    // The same duplicate, but now the situation is 101, cancelled. That is enough to record the
    // cancellation and to return the item's 2 to the stock, which the first attempt had left at
    // 10.
    SituacaoResponde(101, digest);
    EXPECT_TRUE(Servico().Cancela(xml, "Venda desfeita pelo cliente", 4).Ok);
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG || CHAVE FROM NFE_MASTER WHERE CODIGO = 4").toString(),
              "3N" + chave);
    // On this path the stored document is expected to hold 101, the status given by the situation
    // query.
    EXPECT_TRUE(Sql("SELECT XML_CANCELAMENTO FROM NFE_MASTER WHERE CODIGO = 4").toString().contains("101"));
    EXPECT_EQ(Estoque(1), 12);
}

TEST_F(EventosListaNFe, EntradaCanceladaTiraDoEstoqueOQueTrouxe) {
    QString chave, digest;
    const QString xml = NotaAssinada(55, 322, &chave, &digest);
    Nota(8, 322, "2");
    // Nota inserts an outgoing note, so the direction is changed here. Cancelling an entry
    // reverses the sign of the stock movement: 10 minus the 4 it brought in leaves 6.
    Exec("UPDATE NFE_MASTER SET MOVIMENTO = 'E' WHERE CODIGO = 8");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 8, 1, 1, 4, "
         "'S')");
    EventosRespondem(135);
    SituacaoResponde(101, digest);
    EXPECT_TRUE(Servico().Cancela(xml, "Entrada lancada em dobro", 8).Ok);
    EXPECT_EQ(Estoque(1), 6);
}

// Covers a failure of the sending itself, as opposed to a refusal: the error reaches the caller as
// an exception, and the note stays at '2' with the stock at 10, so the cancellation can be tried
// again.
TEST_F(EventosListaNFe, FalhaDoEnvioNaoTocaANota) {
    QString chave, digest;
    const QString xml = NotaAssinada(55, 323, &chave, &digest);
    Nota(6, 323, "2");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 6, 1, 1, 2, "
         "'S')");
    // no answer scripted for events: the authority fails the request
    EXPECT_TRUE(Erro([&] { Servico().Cancela(xml, "Cliente desistiu da compra", 6); }).contains("\r\n"));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 6").toString(), "2");
    EXPECT_EQ(Estoque(1), 10);
}

// Writing and sending a letter are separate steps: GravaCarta stores it and hands out the
// sequence, and EnviaCarta sends it under that sequence. A stored letter keeps its number even
// when its sending is refused.
TEST_F(EventosListaNFe, CartasTomamSequenciasEUmaRecusadaGuardaONumero) {
    QString chave;
    // Called for the key it fills in; the signed XML it returns is not needed, because a letter
    // refers to the note by its key.
    NotaAssinada(55, 88, &chave);
    Nota(5, 88, "2");
    auto s = Servico();
    EventosRespondem(135);
    const int primeira = s.GravaCarta(5, "Corrigir o peso bruto para 12,5 kg", QDate(2026, 3, 10));
    EXPECT_EQ(primeira, 1);
    s.EnviaCarta(chave, primeira, "Corrigir o peso bruto para 12,5 kg");
    const QByteArray pedido = aut.Pedidos("nfeRecepcaoEvento").last().dados;
    // The search text spans two elements, so it also proves that the key comes directly after the
    // issuer's CNPJ.
    EXPECT_TRUE(pedido.contains("<CNPJ>11222333000181</CNPJ><chNFe>" + chave.toLatin1()))
        << pedido.constData();
    EXPECT_TRUE(pedido.contains("<tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento>"));
    EXPECT_TRUE(ValidoPL(detalheDoEvento(pedido), "e110110_v1.00.xsd"));

    EventosRespondem(501);
    const int segunda = s.GravaCarta(5, "Corrigir a especie dos volumes", QDate(2026, 3, 10));
    EXPECT_EQ(segunda, 2);
    // The refusal does not free sequence 2. The letter written next gets 3, even with the same
    // text, and all three rows remain in the table.
    EXPECT_THROW(s.EnviaCarta(chave, segunda, "Corrigir a especie dos volumes"), Exception);
    EXPECT_EQ(s.GravaCarta(5, "Corrigir a especie dos volumes", QDate(2026, 3, 11)), 3);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_CARTA WHERE FK_NFE = 5 AND FK_EMPRESA = 1").toInt(), 3);
}

// The authority registers the letter but the connection is cut before its answer; the retry
// sends the same sequence, meets the duplicate (573) and records the letter from the note's
// events at the authority.
TEST_F(EventosListaNFe, LetterCutAfterRegisteringIsRecordedOnTheRetry) {
    QString chave, digest;
    NotaAssinada(55, 89, &chave, &digest);
    Nota(5, 89, "2");
    const QString texto = "Corrigir o peso bruto para 12,5 kg";
    // Counts the sends across both attempts. The script captures it by reference, so the test can
    // check at the end that the letter went out exactly twice.
    int envios = 0;
    aut.Roteiro("nfeRecepcaoEvento", [&](const TPedidoSoap& p) {
        TRespostaSoap r;
        if (++envios == 1) {
            r.status = -1; // registered, the answer lost
            return r;
        }
        // The retry has to repeat sequence 1. A new number would register a second letter at the
        // authority instead of meeting the duplicate that reveals the first.
        EXPECT_TRUE(p.dados.contains("<nSeqEvento>1</nSeqEvento>")) << p.dados.constData();
        r.corpo = TAutoridadeFiscalTeste::Envelope(
            "NFeRecepcaoEvento4",
            "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote>"
            "<tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de "
            "Evento Processado</xMotivo><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP"
            "</verAplic><cOrgao>35</cOrgao><cStat>573</cStat><xMotivo>Rejeição: Duplicidade de Evento"
            "</xMotivo><chNFe>" +
                chave.toLatin1() +
                "</chNFe><tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>"
                "2026-03-10T10:25:00-03:00</dhRegEvento></infEvento></retEvento></retEnvEvento>");
        return r;
    });
    // the note's situation carries the letter the first try registered (protocol ...902)
    aut.Roteiro("nfeConsultaNF", [&](const TPedidoSoap&) {
        const QByteArray k = chave.toLatin1();
        // The event's Id is made of "ID", the event type 110110, the note's key and the sequence
        // in two digits, here 01. Type, key, sequence and text all agree with the letter that was
        // sent, so it can be recognised as the same one.
        const QByteArray carta =
            "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID110110" + k +
            "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>" + k +
            "</chNFe><dhEvento>2026-03-10T10:20:00-03:00</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>1"
            "</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>Carta de Correcao"
            "</descEvento><xCorrecao>" +
            texto.toUtf8() +
            "</xCorrecao></detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento><tpAmb>2"
            "</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado "
            "e vinculado a NF-e</xMotivo><chNFe>" +
            k +
            "</chNFe><tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>"
            "2026-03-10T10:20:01-03:00</dhRegEvento><nProt>135260000000902</nProt></infEvento></retEvento>"
            "</procEventoNFe>";
        TRespostaSoap r;
        r.corpo = fiscal::nfe::teste::RetornoSituacao(
            100, chave,
            fiscal::nfe::teste::ProtocoloNFe(chave, digest, 100, QStringLiteral("135260000000077")), carta);
        return r;
    });
    auto s = Servico();
    EXPECT_FALSE(Erro([&] { s.CorrigeNFe(5, chave, texto, QDate(2026, 3, 10)); }).isEmpty());
    // After the cut the letter stays stored with sequence 1 and situation 'P', which is what lets
    // the next call take it up again instead of writing another.
    EXPECT_EQ(Sql("SELECT SEQUENCIA || SITUACAO FROM NFE_CARTA WHERE FK_NFE = 5").toString(), "1P");

    // The same note and text give back sequence 1, not 2, and the count below confirms that no
    // second row was added.
    EXPECT_EQ(s.CorrigeNFe(5, chave, texto, QDate(2026, 3, 10)), 1);
    EXPECT_EQ(envios, 2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_CARTA WHERE FK_NFE = 5").toInt(), 1);
    // The 573 answer carries no protocol, so the 902 recorded here can only come from the event
    // listed in the note's situation.
    EXPECT_EQ(Sql("SELECT SITUACAO || PROTOCOLO FROM NFE_CARTA WHERE FK_NFE = 5").toString(),
              "R135260000000902");
    EXPECT_TRUE(Sql("SELECT XML FROM NFE_CARTA WHERE FK_NFE = 5").toString().contains("135260000000902"));

    // a refusal is final: the letter is marked so and the next one takes a new sequence
    EventosRespondem(501);
    EXPECT_THROW(s.CorrigeNFe(5, chave, "Corrigir a especie dos volumes", QDate(2026, 3, 11)),
                 nfe::ECartaRecusada);
    // 'X' marks the refused letter, apart from the 'P' of one whose outcome is unknown and the 'R'
    // of one registered.
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_CARTA WHERE FK_NFE = 5 AND SEQUENCIA = 2").toString(), "X");
}

TEST_F(EventosListaNFe, InutilizacaoPorNumeroSerieEEmpresa) {
    // Of the range 10 to 13 in series 1 of company 1, this is the one note that exists and may be
    // voided. Numbers 10 and 12 also exist, but in another series and another company, so they
    // count as absent from the range.
    Nota(1, 11, "1");
    Nota(2, 10, "1", "2");    // another series
    Nota(3, 12, "1", "1", 2); // another company
    Nota(4, 13, "2");         // authorised: stays
    Inutilizacao(102);
    nfe::TPedidoInutilizacaoNFe p{{}, "QUEBRA DE SEQUÊNCIA DE NUMERAÇÃO", 26, 55, "1", 10, 13};
    p.Justificativa = "14 caracteres.";
    EXPECT_EQ(Erro([&] { Servico().Inutiliza(p, QDate(2026, 3, 10)); }),
              nfe::TServicoEventosNFe::MensagemJustificativaInutilizacao());
    p.Justificativa = "15 caracteres..";
    p.Serie = "x";
    // The justification is now long enough, so this refusal is due to the series. Like the one
    // before, it happens locally: the authority has received no request at all by the check that
    // follows.
    EXPECT_EQ(Erro([&] { Servico().Inutiliza(p, QDate(2026, 3, 10)); }),
              "Serie invalida, digite uma Serie valida.");
    EXPECT_TRUE(aut.Pedidos().isEmpty());
    p.Serie = "1";
    EXPECT_TRUE(Servico().Inutiliza(p, QDate(2026, 3, 10)).Ok);
    const QByteArray pedido = aut.Pedidos("nfeInutilizacaoNF").last().dados;
    EXPECT_TRUE(pedido.contains("<serie>1</serie><nNFIni>10</nNFIni><nNFFin>13</nNFFin>"))
        << pedido.constData();

    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 1").toString(), "5");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 2").toString(), "1");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 3").toString(), "1");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 4").toString(), "2");
    // The rows above CODIGO 4 are those the voiding inserted for numbers without a note. Each
    // entry joins number, series and situation: 10, 1 and 5 give "1015", and 12, 1 and 5 give
    // "1215". Number 11 was updated in place and 13 was left alone.
    EXPECT_EQ(Sql("SELECT LIST(NUMERO || SERIE || SITUACAO, ';') FROM (SELECT * FROM NFE_MASTER WHERE "
                  "CODIGO > 4 ORDER BY NUMERO)")
                  .toString(),
              "1015;1215");
    // A voided number that had no note has no access key either, so the column receives this fixed
    // text.
    EXPECT_EQ(Sql("SELECT CHAVE FROM NFE_MASTER WHERE NUMERO = 12 AND FKEMPRESA = 1").toString(),
              "CHAVE NÃO GERADA");

    // already voided at the authority: recorded all the same, then the error shows
    Inutilizacao(563);
    // A range of a single number. The 563 answer still throws, but the row is written first, so
    // number 20 ends up voided here as it is at the authority.
    p.Inicial = p.Final = 20;
    EXPECT_EQ(Erro([&] { Servico().Inutiliza(p, QDate(2026, 3, 10)); }), "563|Rejeição: Motivo 563");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE NUMERO = 20 AND SERIE = '1'").toString(), "5");
    Inutilizacao(241);
    p.Inicial = p.Final = 21;
    EXPECT_EQ(Erro([&] { Servico().Inutiliza(p, QDate(2026, 3, 10)); }), "241|Rejeição: Motivo 241");
    // Any other refusal, such as 241, records nothing: the null means that no row was created for
    // number 21.
    EXPECT_TRUE(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE NUMERO = 21").isNull());
}

// Recovers a note whose row is still at '1' by asking the authority for its situation. An answer
// of 217 comes back as a result with Ok false and leaves the row as it was; 100 fills it in.
TEST_F(EventosListaNFe, RecuperacaoGravaODoisSoQuandoAutorizada) {
    QString chave, digest;
    const QString xml = NotaAssinada(55, 400, &chave, &digest);
    Nota(9, 400, "1");
    SituacaoResponde(217, digest);
    const nfe::TResultadoEventoNFe nao = Servico().Recupera(9, xml);
    EXPECT_FALSE(nao.Ok);
    EXPECT_TRUE(nao.Mensagem.startsWith("217-")) << nao.Mensagem.toStdString();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 9").toString(), "1");
    SituacaoResponde(100, digest);
    EXPECT_TRUE(Servico().Recupera(9, xml).Ok);
    // The protocol here is the note's own authorisation, ending in 077, where a cancellation
    // stores the one of its event.
    EXPECT_EQ(
        Sql("SELECT SITUACAO || FLAG || CHAVE || PROTOCOLO FROM NFE_MASTER WHERE CODIGO = 9").toString(),
        "2N" + chave + "135260000000077");
    // Nota stored no XML, so this document was saved by the recovery, and it must include the
    // authorisation protocol.
    EXPECT_TRUE(
        Sql("SELECT XML FROM NFE_MASTER WHERE CODIGO = 9").toString().contains("<nProt>135260000000077"));
}

} // namespace

// A complementary note moved no stock when authorised: its cancellation gives none back.
TEST_F(EventosListaNFe, ComplementarCanceladaNaoDevolveEstoqueFiscal) {
    QString chave, digest;
    const QString xml = NotaAssinada(55, 323, &chave, &digest);
    Nota(9, 323, "2");
    // FINALIDADE '1' is what makes the note complementary, and it decides the result. In the first
    // cancellation test an item with GERA_ES 'N' did go back to the fiscal stock, so the item's
    // flag alone would not keep it at 10.
    Exec("UPDATE NFE_MASTER SET FINALIDADE = '1' WHERE CODIGO = 9");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 9, 1, 1, 2, "
         "'N')");
    Exec("UPDATE EMPRESA SET EXIBE_ESTOQUE_FISCAL = 'S'");
    Exec("UPDATE PRODUTO SET QTD_FISCAL = 10");
    EventosRespondem(135);
    SituacaoResponde(101, digest);
    EXPECT_TRUE(Servico().Cancela(xml, "Complemento emitido em dobro", 9).Ok);
    // Checked before the stocks so that the unchanged 10 cannot be explained by a cancellation
    // that was never recorded.
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 9").toString(), "3");
    EXPECT_EQ(Sql("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = 1").toDouble(), 10);
    EXPECT_EQ(Estoque(1), 10);
}
