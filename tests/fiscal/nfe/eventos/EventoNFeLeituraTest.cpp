// The batch filled from an event's XML and from the INI of events.
#include "EventosTeste.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "support/Mensagem.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;

namespace {

// The fixture carries a signature but no registration result. Loading from a string must keep the
// text unaltered in XML, fill the event's fields and signature, and leave enough in the batch for
// GerarXml to write the same event again.
TEST(EventoNFeLeitura, SignedCorrectionLetterFromXml) {
    TEventoNFe lote;
    const QString xml = QString::fromUtf8(FixtureEvento("evento-cce-assinado.xml"));
    ASSERT_TRUE(lote.LerXMLFromString(xml));
    ASSERT_EQ(lote.Evento.Count(), 1);
    const TInfEventoCollectionItem& item = lote.Evento[0];
    EXPECT_EQ(item.XML, xml);
    // The Id is "ID", the six-digit event type, the 44-digit key and the sequence on two digits,
    // so correction letter number 1 ends in 01. The signature's URI is this same value behind a
    // "#".
    EXPECT_EQ(item.InfEvento.id, QStringLiteral("ID110110") + kChave55 + QStringLiteral("01"));
    EXPECT_EQ(item.InfEvento.chNFe, kChave55);
    EXPECT_EQ(item.InfEvento.nSeqEvento, 1);
    EXPECT_EQ(item.InfEvento.tpEvento, teCCe);
    EXPECT_EQ(item.InfEvento.detEvento.xCorrecao, QStringLiteral("Peso bruto correto: 12,5 kg"));
    EXPECT_EQ(item.signature.URI, QStringLiteral("#ID110110") + kChave55 + QStringLiteral("01"));
    EXPECT_EQ(item.signature.DigestValue, QStringLiteral("Vq8kY2Mz0CIqPCvUAjA3dBL2pYQ="));
    EXPECT_FALSE(item.signature.SignatureValue.isEmpty());
    EXPECT_FALSE(item.signature.X509Certificate.isEmpty());
    EXPECT_EQ(item.RetInfEvento.cStat, 0);

    // Written again, the event keeps its signature.
    lote.Versao = QStringLiteral("1.00");
    // The version is assigned before generating because the output is checked against the 1.00
    // batch schema. Finding the old digest in XmlEnvio shows that the signature read earlier was
    // written back.
    lote.GerarXml();
    EXPECT_TRUE(
        lote.XmlEnvio.contains(QStringLiteral("<DigestValue>Vq8kY2Mz0CIqPCvUAjA3dBL2pYQ=</DigestValue>")));
    EXPECT_TRUE(ValidoNoEsquema(lote.XmlEnvio.toUtf8(), QStringLiteral("envEvento_v1.00")));
}

// Loads a processed event from disk, where the registration result comes along with the event and
// has to reach RetInfEvento.
TEST(EventoNFeLeitura, ProcessedEventFromFileKeepsItsRegistration) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("evento.xml"));
    {
        // The inner block destroys the QFile, which closes it and writes out its buffer, before
        // LerXML opens the same path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FixtureEvento("proc-evento-cce.xml"));
    }
    TEventoNFe lote;
    ASSERT_TRUE(lote.LerXML(arquivo));
    const TInfEventoCollectionItem& item = lote.Evento[0];
    // FixtureEvento trims what it returns, so the file has no final line break. The CRLF expected
    // here is therefore added by LerXML.
    EXPECT_TRUE(item.XML.endsWith(QStringLiteral("</procEventoNFe>\r\n")));
    EXPECT_EQ(item.RetInfEvento.nProt, QStringLiteral("135240000099001"));
    EXPECT_EQ(item.RetInfEvento.cStat, 135);
    EXPECT_EQ(item.RetInfEvento.CNPJDest, kCNPJDest);
    EXPECT_TRUE(item.RetInfEvento.XML.startsWith("<infEvento"));
    EXPECT_TRUE(item.signature.URI.isEmpty()); // the one inside evento is not read

    // Loading a missing file must raise an error. Any message other than the "<nada>" marker
    // passes, so the wording is left open.
    EXPECT_NE(qelt::test::MensagemDe([&] { lote.LerXML(pasta.filePath(QStringLiteral("falta.xml"))); }),
              QStringLiteral("<nada>"));
}

// A false result does not mean the batch is untouched: the event is appended first and keeps the
// raw text. Callers that count events after a failed load have to allow for that.
TEST(EventoNFeLeitura, UnreadableXmlStillAppendsAnEvent) {
    TEventoNFe lote;
    EXPECT_FALSE(lote.LerXMLFromString(QStringLiteral("não é XML")));
    ASSERT_EQ(lote.Evento.Count(), 1);
    EXPECT_EQ(lote.Evento[0].XML, QStringLiteral("não é XML"));
    EXPECT_TRUE(lote.Evento[0].InfEvento.chNFe.isEmpty());
    // The conditions-of-use text is already there on an event whose XML gave nothing, so it does
    // not depend on the input.
    EXPECT_EQ(lote.Evento[0].InfEvento.detEvento.xCondUso(), CondicaoUsoCCe());
    // This input is well-formed but has no event inside, and it also returns false. The count
    // rises from 1 to 2 because XML loads add to the batch, unlike LerFromIni, which replaces it.
    EXPECT_FALSE(lote.LerXMLFromString(QStringLiteral("<procEventoNFe versao=\"1.00\"/>")));
    EXPECT_EQ(lote.Evento.Count(), 2);
}

TEST(EventoNFeLeitura, IniWithGapsAndBatchNumber) {
    TEventoNFe lote;
    // This entry exists before the load so that the count of 1 below proves the INI replaces the
    // old contents.
    lote.Evento.New();
    // Sections are read in sequence until one is absent. With EVENTO001 and EVENTO003 present, the
    // search ends at the missing EVENTO002, so EVENTO003 is not loaded and one event remains.
    ASSERT_TRUE(lote.LerFromIni(QStringLiteral("[CCE]\nidLote=15\n[EVENTO001]\nchNFe=%1\ntpEvento=110111\n"
                                               "nProt=135240000012345\nxJust=Venda desfeita a pedido\n"
                                               "dhEvento=12/02/2024 09:30:00\n[EVENTO003]\nchNFe=%1\n")
                                    .arg(kChave55),
                                false));
    EXPECT_EQ(lote.idLote, 15);
    ASSERT_EQ(lote.Evento.Count(), 1);
    const TInfEvento& ev = lote.Evento[0].InfEvento;
    EXPECT_EQ(ev.tpEvento, teCancelamento);
    // The INI gives no sequence, event version or issuing body. The first two fall back to 1 and
    // "1.00", while 35 matches the two leading digits of kChave55.
    EXPECT_EQ(ev.nSeqEvento, 1);
    EXPECT_EQ(ev.versaoEvento, QStringLiteral("1.00"));
    EXPECT_EQ(ev.cOrgao(), 35);
    // Dates are day first: 12/02/2024 is 12 February, not 2 December.
    EXPECT_EQ(ev.dhEvento, QDateTime(QDate(2024, 2, 12), QTime(9, 30)));
    EXPECT_EQ(ev.detEvento.verAplic, QStringLiteral("1.0"));
    EXPECT_EQ(ev.detEvento.nProt, QStringLiteral("135240000012345"));
    EXPECT_EQ(ev.detEvento.xCondUso(), CondicaoUsoCCe());

    // When both sections carry idLote, [EVENTO] wins over [CCE], hence 77 and not 15. A key of FIM
    // ends the list at that section, so the batch becomes empty while the load still succeeds.
    ASSERT_TRUE(lote.LerFromIni(
        QStringLiteral("[EVENTO]\nidLote=77\n[CCE]\nidLote=15\n[EVENTO001]\nchNFe=FIM\n"), false));
    EXPECT_EQ(lote.idLote, 77);
    EXPECT_EQ(lote.Evento.Count(), 0);
    // An empty key ends the list just as FIM does. With no idLote in the text the number goes back
    // to 0 instead of keeping the 77 of the previous load.
    ASSERT_TRUE(lote.LerFromIni(QStringLiteral("[EVENTO001]\nchNFe=\n"), false));
    EXPECT_EQ(lote.idLote, 0);
}

TEST(EventoNFeLeitura, IniForcingCorrectionLetters) {
    TEventoNFe lote;
    const QString ini = QStringLiteral("[EVENTO001]\nchNFe=%1\ntpEvento=110111\nnSeqEvento=2\n"
                                       "xCorrecao=Peso bruto correto\nxCondUso=\n")
                            .arg(kChave55);
    // The second argument set to true overrides the type in the text: 110111 is loaded as teCCe.
    // The other fields are still taken from the INI, and the same text read with false gives
    // teCancelamento.
    ASSERT_TRUE(lote.LerFromIni(ini, true));
    EXPECT_EQ(lote.Evento[0].InfEvento.tpEvento, teCCe);
    EXPECT_EQ(lote.Evento[0].InfEvento.nSeqEvento, 2);
    EXPECT_EQ(lote.Evento[0].InfEvento.detEvento.xCorrecao, QStringLiteral("Peso bruto correto"));
    ASSERT_TRUE(lote.LerFromIni(ini, false));
    EXPECT_EQ(lote.Evento[0].InfEvento.tpEvento, teCancelamento);
}

// [DEST] has no number and appears once, yet both events must receive its data. The second event
// also leaves out tpNF, which shows the value used when the key is absent.
TEST(EventoNFeLeitura, IniEPECSharesTheRecipientSection) {
    TEventoNFe lote;
    ASSERT_TRUE(
        lote.LerFromIni(QStringLiteral("[EVENTO001]\nchNFe=%1\ntpEvento=110140\ncOrgaoAutor=35\n"
                                       "dhEmi=10/02/2024 08:00:00\ntpNF=0\nIE=110042490114\nvNF=1.500,50\n"
                                       "vICMS=180.06\n[EVENTO002]\nchNFe=%1\ntpEvento=110140\n"
                                       "[DEST]\nDestUF=MG\nDestCNPJCPF=99999999000191\nDestIE=ISENTO\n")
                            .arg(kChave55),
                        false));
    ASSERT_EQ(lote.Evento.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TDetEvento& d = lote.Evento[i].InfEvento.detEvento;
        EXPECT_EQ(d.tpAutor, taEmpresaEmitente);
        EXPECT_EQ(d.dest.UF, QStringLiteral("MG"));
        EXPECT_EQ(d.dest.CNPJCPF, kCNPJDest);
        EXPECT_EQ(d.dest.IE, QStringLiteral("ISENTO"));
    }
    const TDetEvento& primeiro = lote.Evento[0].InfEvento.detEvento;
    EXPECT_EQ(primeiro.tpNF, tnEntrada);
    EXPECT_EQ(primeiro.cOrgaoAutor, 35);
    // With both marks present the dot groups thousands and the comma is the decimal mark, so
    // 1.500,50 is 1500.5. A dot on its own is decimal, so 180.06 stays 180.06.
    EXPECT_DOUBLE_EQ(primeiro.vNF, 1500.5);
    EXPECT_DOUBLE_EQ(primeiro.vICMS, 180.06);
    EXPECT_EQ(primeiro.dhEmi, QDateTime(QDate(2024, 2, 10), QTime(8, 0)));
    // Without tpNF the event counts as outgoing, whereas the explicit 0 of the first one means
    // incoming.
    EXPECT_EQ(lote.Evento[1].InfEvento.detEvento.tpNF, tnSaida);
}

// Five event kinds share one INI to check their numbered sub-sections. The suffix counts entries
// within the event and not the event itself: [detPag001] belongs to EVENTO002 and [autXML01] to
// EVENTO003. Payment and item sections use three digits, autXML two.
TEST(EventoNFeLeitura, IniSubSectionsAndDecimals) {
    TEventoNFe lote;
    ASSERT_TRUE(lote.LerFromIni(
        QStringLiteral(
            "[EVENTO001]\nchNFe=%1\ntpEvento=111500\nnProt=135240000012345\n"
            "[itemPedido001]\nnumItem=4\nqtdeItem=2,5\n[itemPedido002]\nnumItem=5\n"
            "[EVENTO002]\nchNFe=%1\ntpEvento=110750\n"
            "[detPag001]\nvPag=9.876,50\ntPag=03\nindPag=1\ndPag=01/03/2024\nCNPJPag=11222333000181\n"
            "UFPag=SP\ntBand=02\n[detPag002]\nvPag=10.5\n[detPag003]\nvPag=x\n"
            "[EVENTO003]\nchNFe=%1\ntpEvento=110150\ntpAutorizacao=1\n"
            "[autXML01]\nCNPJCPF=99.999.999/0001-91\n[autXML02]\nCNPJCPF=nenhum\n"
            "[EVENTO004]\nchNFe=%1\ntpEvento=110192\nxJustMotivo=Cliente ausente na entrega\n"
            "[EVENTO005]\nchNFe=%1\ntpEvento=110193\ncOrgaoAutor=35\nnProtEvento=135240000099011\n")
            .arg(kChave55),
        false));
    ASSERT_EQ(lote.Evento.Count(), 5);

    const TitemPedidoCollection& itens = lote.Evento[0].InfEvento.detEvento.itemPedido;
    // itemPedido002 has a number but no quantity, so it is left out and only item 4 with 2.5 units
    // remains.
    ASSERT_EQ(itens.Count(), 1);
    EXPECT_EQ(itens[0].numItem, 4);
    EXPECT_DOUBLE_EQ(itens[0].qtdeItem, 2.5);

    const TdetPagCollection& pags = lote.Evento[1].InfEvento.detEvento.detPag;
    // The third payment has "x" as its value, which is not a number, so it is dropped without
    // making the load fail.
    ASSERT_EQ(pags.Count(), 2);
    EXPECT_DOUBLE_EQ(pags[0].vPag, 9876.5);
    EXPECT_EQ(pags[0].tPag, fpCartaoCredito);
    EXPECT_EQ(pags[0].indPag, ipPrazo);
    EXPECT_EQ(pags[0].tBand, bcMasterCard);
    EXPECT_EQ(pags[0].dPag.date(), QDate(2024, 3, 1));
    EXPECT_EQ(pags[0].UFPag, QStringLiteral("SP"));
    EXPECT_DOUBLE_EQ(pags[1].vPag, 10.5);
    // A payment that gives just its value is taken as cash, with no payment indicator.
    EXPECT_EQ(pags[1].tPag, fpDinheiro);
    EXPECT_EQ(pags[1].indPag, ipNenhum);

    const TDetEvento& ator = lote.Evento[2].InfEvento.detEvento;
    // Punctuation is stripped from the first document, leaving the 14 digits of kCNPJDest.
    // "nenhum" holds no digits, so the second section adds no entry.
    ASSERT_EQ(ator.autXML.Count(), 1);
    EXPECT_EQ(ator.autXML[0].CNPJCPF, kCNPJDest);
    EXPECT_EQ(ator.tpAutorizacao, taPermite);
    EXPECT_EQ(ator.tpAutor, taEmpresaEmitente);

    const TDetEvento& insucesso = lote.Evento[3].InfEvento.detEvento;
    // EVENTO004 gives a reason text and nothing else of its own, so the author body, attempt
    // number and reason type are fallbacks. EVENTO005 states cOrgaoAutor=35, and that value
    // replaces the 92.
    EXPECT_EQ(insucesso.cOrgaoAutor, 92);
    EXPECT_EQ(insucesso.nTentativa, 1);
    EXPECT_EQ(insucesso.tpMotivo, tmNaoEncontrado);
    EXPECT_EQ(insucesso.xJustMotivo, QStringLiteral("Cliente ausente na entrega"));
    EXPECT_EQ(lote.Evento[4].InfEvento.detEvento.cOrgaoAutor, 35);
    EXPECT_EQ(lote.Evento[4].InfEvento.detEvento.nProtEvento, QStringLiteral("135240000099011"));

    // The interested party without tpAutorizacao is not informed.
    ASSERT_TRUE(
        lote.LerFromIni(QStringLiteral("[EVENTO001]\nchNFe=%1\ntpEvento=110150\n").arg(kChave55), false));
    // The event is reached through the batch again because the second load replaced the items that
    // the references above were bound to.
    EXPECT_EQ(lote.Evento[0].InfEvento.detEvento.tpAutorizacao, taNaoInformar);
}

// Every plain field of the delivery kinds lands in its own member.
TEST(EventoNFeLeitura, IniDeliveryProofAndFailedAttempt) {
    // The two events use different field names for similar data, such as hashComprovante and
    // hashTentativaEntrega, so a value stored in the wrong member would show up in one of the
    // checks below.
    TEventoNFe lote;
    ASSERT_TRUE(lote.LerFromIni(
        QStringLiteral(
            "[EVENTO001]\nchNFe=%1\ntpEvento=110130\ndhEntrega=05/03/2024 14:30:00\nnDoc=12345678\n"
            "xNome=Maria Recebedora\nlatGPS=-23,550520\nlongGPS=-46.633308\n"
            "hashComprovante=aGFzaGRvY29tcHJvdmFudGUxMjM0\ndhHashComprovante=05/03/2024 14:31:00\n"
            "[EVENTO002]\nchNFe=%1\ntpEvento=110192\ndhTentativaEntrega=06/03/2024 09:00:00\n"
            "nTentativa=2\ntpMotivo=4\nxJustMotivo=Portaria fechada no horario\nlatGPS=-22.9\n"
            "longGPS=-43,2\nhashTentativaEntrega=dGVudGF0aXZhZGVlbnRyZWdhMTIz\n"
            "dhHashTentativaEntrega=06/03/2024 09:05:00\nUF=RJ\n")
            .arg(kChave55),
        false));
    ASSERT_EQ(lote.Evento.Count(), 2);
    const TDetEvento& prova = lote.Evento[0].InfEvento.detEvento;
    EXPECT_EQ(prova.dhEntrega, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    EXPECT_EQ(prova.nDoc, QStringLiteral("12345678"));
    EXPECT_EQ(prova.xNome, QStringLiteral("Maria Recebedora"));
    // A lone comma and a lone dot both work as the decimal mark, even within one event: -23,550520
    // and -46.633308 keep their sign and their fraction.
    EXPECT_DOUBLE_EQ(prova.latGPS, -23.55052);
    EXPECT_DOUBLE_EQ(prova.longGPS, -46.633308);
    EXPECT_EQ(prova.hashComprovante, QStringLiteral("aGFzaGRvY29tcHJvdmFudGUxMjM0"));
    EXPECT_EQ(prova.dhHashComprovante, QDateTime(QDate(2024, 3, 5), QTime(14, 31)));
    EXPECT_EQ(prova.tpAutor, taEmpresaEmitente);

    const TDetEvento& tentativa = lote.Evento[1].InfEvento.detEvento;
    EXPECT_EQ(tentativa.dhTentativaEntrega, QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    EXPECT_EQ(tentativa.nTentativa, 2);
    // Reason 4 is tmOutro, the kind that comes here with its own explanation in xJustMotivo.
    EXPECT_EQ(tentativa.tpMotivo, tmOutro);
    EXPECT_EQ(tentativa.xJustMotivo, QStringLiteral("Portaria fechada no horario"));
    EXPECT_DOUBLE_EQ(tentativa.latGPS, -22.9);
    EXPECT_DOUBLE_EQ(tentativa.longGPS, -43.2);
    EXPECT_EQ(tentativa.hashTentativaEntrega, QStringLiteral("dGVudGF0aXZhZGVlbnRyZWdhMTIz"));
    EXPECT_EQ(tentativa.dhHashTentativaEntrega, QDateTime(QDate(2024, 3, 6), QTime(9, 5)));
    EXPECT_EQ(tentativa.UF, QStringLiteral("RJ"));
    // the other kind's members stay empty
    EXPECT_TRUE(tentativa.hashComprovante.isEmpty());
    EXPECT_TRUE(prova.hashTentativaEntrega.isEmpty());
}

// LerFromIni takes either a path or the INI text in the same argument, so this checks how the two
// are told apart and which error each bad source gives.
TEST(EventoNFeLeitura, IniFromFileAndBadSources) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("eventos.ini"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The lines end in CRLF here, unlike the in-memory texts of the other tests, and the
        // values must come out without the carriage return.
        f.write(QStringLiteral("[EVENTO001]\r\nchNFe=%1\r\ntpEvento=210210\r\n").arg(kChave55).toUtf8());
    }
    TEventoNFe lote;
    ASSERT_TRUE(lote.LerFromIni(arquivo, false));
    ASSERT_EQ(lote.Evento.Count(), 1);
    EXPECT_EQ(lote.Evento[0].InfEvento.tpEvento, teManifDestCiencia);

    const QString falta = pasta.filePath(QStringLiteral("falta.ini"));
    // A path to a file that does not exist is reported as a missing file, with the path in the
    // message, and not as bad INI text.
    EXPECT_EQ(qelt::test::MensagemDe([&] { lote.LerFromIni(falta, false); }),
              QStringLiteral("Arquivo: %1 não encontrado.").arg(falta));
    // A null string, text that is XML instead of INI and a long run of letters with no section all
    // get the same message.
    for (const QString& ruim : {QString(), QStringLiteral("<evento>"), QString(300, u'a')})
        EXPECT_EQ(qelt::test::MensagemDe([&] { lote.LerFromIni(ruim, false); }),
                  QStringLiteral("String INI informada não é válida."));
    // The checks above compare text alone; this one fixes the exception type that callers can
    // catch.
    EXPECT_THROW(lote.LerFromIni(QStringLiteral("<x>"), false), EVizeDFeException);
}

} // namespace
