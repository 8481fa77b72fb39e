// Events loaded into a request: from a stored or processed event, and from INI text.
#include "EventosCTeTeste.h"

#include "support/Paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// Uses EXPECT_TRUE because the ASSERT form can't be used in a function that returns a value; if
// the file can't be opened, the result is empty. Trimming drops the line end of the stored file,
// so the answer can be placed directly between two elements.
QByteArray RespostaGuardada(const char* nome) {
    QFile f(qelt::test::TestFile(QStringLiteral("fiscal/cte/eventos/fixtures/") + QLatin1String(nome)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().trimmed();
}

// Fills one event of the given type, writes the request and signs it. If copia is given, it
// receives the event's data for later comparison.
QByteArray PedidoAssinado(TpcnTpEvento tipo, TInfEvento* copia = nullptr) {
    TEventoCTe w;
    w.Versao = QStringLiteral("4.00");
    TInfEvento& ev = w.Evento.New()->InfEvento;
    PreencherEvento(ev, tipo);
    w.GerarXml();
    // Copied after GerarXml, because writing the request is what sets the event's Id, and the
    // tests compare that Id with the one read back.
    if (copia) CopiarEvento(ev, *copia);
    QByteArray xml = AssinarEvento(w.XmlEnvio);
    // An XML declaration is allowed only at the very start of a document, and this text gets
    // nested inside procEventoCTe. The 2 added to the position covers the closing question mark
    // and bracket.
    if (xml.startsWith("<?xml")) xml.remove(0, xml.indexOf("?>") + 2);
    return xml.trimmed();
}

} // namespace

TEST(EventoCTeCarga, EventoProcessadoComAssinaturaERespostaEscritoDeNovo) {
    TInfEvento ev;
    const QByteArray assinado = PedidoAssinado(teCancelamento, &ev);
    // A processed event is the signed request followed by the authority's answer; reading it has
    // to fill InfEvento and signature from the first part and RetInfEvento from the second.
    const QByteArray proc = "<procEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">" +
                            assinado + RespostaGuardada("ret-evento-canc.xml") + "</procEventoCTe>";
    TEventoCTe e;
    e.Versao = QStringLiteral("4.00");
    ASSERT_TRUE(e.LerXMLFromString(QString::fromUtf8(proc)));
    ASSERT_EQ(e.Evento.Count(), 1);
    const TInfEventoCollectionItem& item = e.Evento[0];
    // The entry keeps the complete text it was given, outer wrapper included, not just the event
    // within it.
    EXPECT_EQ(item.XML, QString::fromUtf8(proc));
    EXPECT_EQ(item.InfEvento.Id, ev.Id);
    EXPECT_EQ(item.InfEvento.chCTe, kChaveEvento);
    EXPECT_EQ(item.InfEvento.tpEvento, teCancelamento);
    EXPECT_EQ(item.InfEvento.detEvento.nProt, ev.detEvento.nProt);
    EXPECT_EQ(item.InfEvento.detEvento.xJust, ev.detEvento.xJust);
    EXPECT_EQ(item.RetInfEvento.nProt, QStringLiteral("135250000099999"));
    EXPECT_EQ(item.RetInfEvento.cStat, 135);
    EXPECT_TRUE(item.RetInfEvento.NomeArquivo.isEmpty());
    // The reference in a signature is a number sign followed by the Id, hence a comparison of the
    // ending and not of the whole text.
    EXPECT_TRUE(item.signature.URI.endsWith(ev.Id));
    ASSERT_FALSE(item.signature.SignatureValue.isEmpty());

    // Written again, the request carries the signature read.
    e.GerarXml();
    EXPECT_TRUE(e.XmlEnvio.contains(QStringLiteral("<SignatureValue>") + item.signature.SignatureValue));
    EXPECT_TRUE(ValidoCTe400(e.XmlEnvio.toUtf8(), QStringLiteral("eventoCTe_v4.00")));

    // The stored request alone, from a file: a second call appends.
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("evento.xml"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // This overwrites ev with the data of the second event, so comparisons with the first one have
    // to come before this line.
    f.write(PedidoAssinado(teCancInsucessoEntregaCTe, &ev));
    // Closing flushes the buffered text to disk before LerXML opens the file by name.
    f.close();
    ASSERT_TRUE(e.LerXML(caminho));
    ASSERT_EQ(e.Evento.Count(), 2);
    EXPECT_EQ(e.Evento[1].InfEvento.detEvento.nProtIE, ev.detEvento.nProtIE);
    EXPECT_FALSE(e.Evento[1].signature.DigestValue.isEmpty());
    // A stored request has no answer part, so the status stays at 0 and the entry can be told from
    // a processed one, which has 135 above.
    EXPECT_EQ(e.Evento[1].RetInfEvento.cStat, 0);

    // A missing file throws and leaves the list at two entries, in contrast to unreadable text,
    // which adds an entry and returns false.
    EXPECT_THROW(e.LerXML(dir.filePath(QStringLiteral("nao-ha.xml"))), qelt::Exception);
    EXPECT_EQ(e.Evento.Count(), 2);
}

// Three texts give three entries although each call returns false. A caller that goes on after a
// false result has an extra entry with an empty key in its list.
TEST(EventoCTeCarga, TextoQueNaoEEventoDaFalsoEAcrescentaEntrada) {
    TEventoCTe e;
    for (const char* texto :
         {"", "nao e XML", "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte/></CTe>"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(e.LerXMLFromString(QString::fromUtf8(texto)));
    }
    ASSERT_EQ(e.Evento.Count(), 3);
    EXPECT_TRUE(e.Evento[0].InfEvento.chCTe.isEmpty());
}

TEST(EventoCTeCarga, IniComVariosTiposLacunasEPadroes) {
    TEventoCTe e;
    // This entry must be gone after loading: the count of 6 below is made up of EVENTO001 to
    // EVENTO006 alone. LerFromIni replaces the list, where the XML readers append to it.
    e.Evento.New();
    const QString ini =
        QStringLiteral(
            "[EVENTO]\nidLote=7\n"
            "[EVENTO001]\nchCTe=%1\ncOrgao=35\nCNPJ=11222333000181\ndhEvento=14/03/2025 "
            "10:00:00\ntpEvento=110111\n"
            "nProt=135250000012345\nxJust=Erro na emissao do documento\n"
            "[EVENTO002]\nchCTe=%1\ntpEvento=110110\nnSeqEvento=2\n"
            "[DETEVENTO001]\ngrupoAlterado=ide\ncampoAlterado=natOp\nvalorAlterado=FRETE\n"
            "[DETEVENTO002]\ngrupoAlterado=rem\ncampoAlterado=xNome\nvalorAlterado=OUTRO\nnroItemAlterado=1\n"
            "[EVENTO003]\nchCTe=%1\ntpEvento=110113\nvTPrest=1.500,25\nUFIni=SP\n[TOMADOR]\nUF=RJ\n"
            "[EVENTO004]\nchCTe=%1\ntpEvento=110190\ndhTentativaEntrega=14-03-2025 09:30\nlatitude=-23,5\n"
            "[infEntrega0001]\nchNFe=N1\n[infEntrega0002]\nchNFe=N2\n[infEntrega0003]\nchNFe=N3\n["
            "infEntrega004]\nchNFe=X\n"
            "[EVENTO005]\nchCTe=%1\ntpEvento=110170\n"
            "[infGTV001]\nnDoc=1\nqCarga=2,5\n[infEspecie001001]\ntpEspecie=1\nvEspecie=100\n"
            "[infEspecie001002]\ntpEspecie=2\nvEspecie=50\n[rem001]\nCNPJCPF=1\nxNome=REM\n[dest001]"
            "\nCNPJCPF=2\n"
            "[infGTV002]\nnDoc=2\n[infGTV003]\nnDoc=3\n[rem003]\nCNPJCPF=3\n[dest003]\nCNPJCPF=4\n"
            "[EVENTO006]\nchCTe=%1\ntpEvento=999999\nxJust=comum\n"
            "[EVENTO008]\nchCTe=%1\ntpEvento=110111\n")
            .arg(kChaveEvento);
    ASSERT_TRUE(e.LerFromIni(ini));
    EXPECT_EQ(e.idLote, 7);
    ASSERT_EQ(e.Evento.Count(), 6); // EVENTO007 is missing: EVENTO008 is not read

    const TInfEvento& canc = e.Evento[0].InfEvento;
    EXPECT_EQ(canc.tpEvento, teCancelamento);
    // The section has no nSeqEvento, so the reader's default of 1 applies; the next event gives 2
    // explicitly.
    EXPECT_EQ(canc.nSeqEvento, 1);
    EXPECT_EQ(canc.cOrgao(), 35);
    EXPECT_EQ(canc.dhEvento, QDateTime(QDate(2025, 3, 14), QTime(10, 0)));
    EXPECT_EQ(canc.detEvento.xCondUso(), CondicaoUsoCCeCTe());

    const TInfEvento& cce = e.Evento[1].InfEvento;
    EXPECT_EQ(cce.nSeqEvento, 2);
    ASSERT_EQ(cce.detEvento.infCorrecao.Count(), 2);
    EXPECT_EQ(cce.detEvento.infCorrecao[1].nroItemAlterado, 1);

    const TDetEvento& epec = e.Evento[2].InfEvento.detEvento;
    // Neither modal nor toma is in the section, so these two are defaults. UF comes from the
    // TOMADOR section, and UFIni holds a different state so that a mix-up of the two would show.
    EXPECT_EQ(epec.modal, mdRodoviario);
    EXPECT_EQ(epec.toma, tmExpedidor);
    EXPECT_EQ(epec.UF, QStringLiteral("RJ"));
    // The point separates thousands and the comma decimals: 1.500,25 is read as 1500.25, which
    // scaled by 10000 gives 15002500.
    EXPECT_EQ(epec.vTPrest.ValorEscalado(), 15002500);

    const TDetEvento& ie = e.Evento[3].InfEvento.detEvento;
    EXPECT_EQ(ie.tpMotivo, tmNaoEncontrado);
    // Dashes in place of slashes and a time without seconds are accepted as well; the first event
    // uses the form with slashes and seconds.
    EXPECT_EQ(ie.dhTentativaEntrega, QDateTime(QDate(2025, 3, 14), QTime(9, 30)));
    EXPECT_DOUBLE_EQ(ie.latitude, -23.5);
    // These sections are numbered with four digits, so 0001 to 0003 are read and the section
    // ending in 004, with three digits, is not.
    EXPECT_EQ(ie.infEntrega.Count(), 3);

    const TDetEvento& gtv = e.Evento[4].InfEvento.detEvento;
    // The second entry itself is kept, with an empty sender, but infGTV003 is not reached even
    // though it is complete. The infEspecie sections carry the number of their infGTV first and
    // then their own, as in 001002.
    ASSERT_EQ(gtv.infGTV.Count(), 2); // infGTV002 has no sender: the series ends there
    EXPECT_EQ(gtv.infGTV[0].infEspecie.Count(), 2);
    EXPECT_EQ(gtv.infGTV[0].infEspecie[1].tpEspecie, teCheque);
    EXPECT_EQ(gtv.infGTV[0].rem.xNome, QStringLiteral("REM"));
    EXPECT_EQ(gtv.infGTV[0].dest.CNPJCPF, QStringLiteral("2"));
    EXPECT_TRUE(gtv.infGTV[1].rem.CNPJCPF.isEmpty());

    const TInfEvento& outro = e.Evento[5].InfEvento;
    // A code with no matching type doesn't stop the load: the event is kept as teNaoMapeado and
    // its common fields, such as xJust, are still read.
    EXPECT_EQ(outro.tpEvento, teNaoMapeado);
    EXPECT_EQ(outro.detEvento.xJust, QStringLiteral("comum"));
}

TEST(EventoCTeCarga, IniSemEventoEDataIlegivel) {
    TEventoCTe e;
    e.Evento.New();
    // An event section without chCTe ends the series at once, so no event is read, yet the call
    // returns true and the earlier entry is gone.
    ASSERT_TRUE(e.LerFromIni(QStringLiteral("[EVENTO]\nidLote=3\n[EVENTO001]\ntpEvento=110111\n")));
    EXPECT_EQ(e.Evento.Count(), 0);

    const QString ini =
        QStringLiteral("[EVENTO001]\nchCTe=%1\ntpEvento=110111\n"
                       "[EVENTO002]\nchCTe=%1\nCNPJ=11222333000181\ndhEvento=31/02/2025\nxJust=X\n")
            .arg(kChaveEvento);
    // 31 February does not exist, and such a date throws instead of falling back to a default. The
    // load isn't undone: both entries remain, the second filled up to the date, with its CNPJ but
    // without xJust.
    EXPECT_THROW(e.LerFromIni(ini), qelt::Exception);
    ASSERT_EQ(e.Evento.Count(), 2);
    EXPECT_EQ(e.Evento[1].InfEvento.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_TRUE(e.Evento[1].InfEvento.detEvento.xJust.isEmpty());

    // The argument may be INI text or a file name, and the message tells how it was taken: the
    // first string is rejected as INI content, the second is reported as a file that was not
    // found.
    for (const auto& [texto, mensagem] :
         {std::pair{QStringLiteral("<x>"), QStringLiteral("String INI informada não é válida.")},
          std::pair{QStringLiteral("/nao/ha.ini"), QStringLiteral("Arquivo: /nao/ha.ini não encontrado.")}}) {
        try {
            e.LerFromIni(texto);
            ADD_FAILURE() << "read " << texto.toStdString();
        } catch (const qelt::Exception& x) {
            EXPECT_EQ(x.Message(), mensagem);
        }
    }
}
