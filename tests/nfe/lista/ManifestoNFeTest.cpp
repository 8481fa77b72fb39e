// Supplier notes through the loopback national environment: distribution queries by NSU and
// by key, the recipient's manifestation and the download handed to the staging. Each request
// validates against the official schemas (the events' signatures verify) before it is answered,
// and each canned answer validates before it is used.
#include "DmNFeFixture.h"
#include "dados/Dados.h"

#include "fiscal/core/documentos/Descompactar.h"
#include "fiscal/nfe/ws/NFeWsTeste.h"
#include "nfe/ManifestoNFe.h"
#include "nfe/screens/FrmManifesto.h"
#include "purchases/ImportacaoXml.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <atomic>

using namespace qelt;
using qelt::fiscal::nfe::teste::EsquemaPL;
using qelt::fiscal::nfe::teste::ValidoPL;
using qelt::test::TAutoridadeFiscalTeste;
using qelt::test::TPedidoSoap;
using qelt::test::TRespostaSoap;

namespace {

// Spliced into each root element built here, because the schemas match elements by namespace and a
// bare root would be refused.
const QByteArray kNsNFe = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// Builds a supplier note summary. dhEmi is 9 March and dhRecbto is 8 March on purpose of telling
// them apart: the rows read back show 08/03 in DT_EMISSAO, so the stored date follows dhRecbto.
// The value goes out with two decimals, so 150.5 is sent as 150.50. A cSit of 3 gives the
// cancelled note of the by-key test.
QByteArray resNFe(const QString& chave, double valor, int cSit = 1) {
    return "<resNFe " + kNsNFe + " versao=\"1.01\"><chNFe>" + chave.toLatin1() +
           "</chNFe><CNPJ>99888777000166</CNPJ><xNome>FORNECEDOR BOM</xNome><IE>110042490114</IE><dhEmi>"
           "2026-03-09T09:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>" +
           QByteArray::number(valor, 'f', 2) +
           "</vNF><digVal>AbCdAbCdAbCdAbCdAbCdAbCdAbc=</digVal><dhRecbto>2026-03-08T09:00:05-03:00</dhRecbto>"
           "<nProt>135260000000001</nProt><cSitNFe>" +
           QByteArray::number(cSit) + "</cSitNFe></resNFe>";
}

// An event summary that names a note's key without being a note. The NSU test mixes one in to show
// that carrying a chNFe is not enough for a document to become a row.
QByteArray resEvento(const QString& chave) {
    return "<resEvento " + kNsNFe + " versao=\"1.01\"><cOrgao>35</cOrgao><CNPJ>99888777000166</CNPJ><chNFe>" +
           chave.toLatin1() +
           "</chNFe><dhEvento>2026-03-09T10:00:00-03:00</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>1"
           "</nSeqEvento><xEvento>Carta de Correcao</xEvento><dhRecbto>2026-03-09T10:00:05-03:00</dhRecbto>"
           "<nProt>135260000000002</nProt></resEvento>";
}

// Filled by position in the braces of the tests. All three members have the same type, so a
// changed order would still compile and put the wrong text into the answer.
struct TDoc {
    QByteArray nsu, esquema, xml;
};

// Builds the whole distribution answer. ultNSU is repeated as maxNSU, so each answer says that
// nothing further is waiting. With no docs the loteDistDFeInt element is left out altogether
// instead of being sent empty, and a cStat other than 138 or 137 gets the rejection text.
QByteArray retorno(int cStat, const QByteArray& ultNSU, const std::vector<TDoc>& docs) {
    QByteArray lote;
    // Each document travels gzip-compressed and then base64-encoded inside its docZip. The outer
    // schema therefore sees only text, and the inner XML has to be validated separately by the
    // tests.
    for (const TDoc& d : docs)
        lote += "<docZip NSU=\"" + d.nsu + "\" schema=\"" + d.esquema + "\">" +
                fiscal::CompactarGZip(d.xml).toBase64() + "</docZip>";
    return "<retDistDFeInt " + kNsNFe +
           " versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>AN_1.0</verAplic><cStat>" + QByteArray::number(cStat) +
           "</cStat><xMotivo>" +
           (cStat == 138   ? QByteArray("Documento localizado")
            : cStat == 137 ? QByteArray("Nenhum documento localizado")
                           : QByteArray("Rejeicao: CNPJ do certificado difere")) +
           "</xMotivo><dhResp>2026-03-10T10:16:00-03:00</dhResp><ultNSU>" + ultNSU + "</ultNSU><maxNSU>" +
           ultNSU + "</maxNSU>" +
           (lote.isEmpty() ? QByteArray() : "<loteDistDFeInt>" + lote + "</loteDistDFeInt>") +
           "</retDistDFeInt>";
}

// The event's detail as a document of its own, for the schema of its type.
QByteArray detalheManifestacao(const QByteArray& pedido) {
    // The dot must also match line breaks, or a detail spread over several lines would not be
    // found. When nothing matches, the result is an empty array, which then fails the schema check
    // of the caller.
    const auto m = QRegularExpression(QStringLiteral("<detEvento[^>]*>.*</detEvento>"),
                                      QRegularExpression::DotMatchesEverythingOption)
                       .match(QString::fromUtf8(pedido));
    QByteArray det = m.captured(0).toUtf8();
    // Cut out of the request, the element loses a namespace it inherited from an ancestor. It is
    // added only when absent, since repeating the attribute would make the XML malformed.
    if (!det.contains("xmlns=")) det.replace("<detEvento", "<detEvento " + kNsNFe);
    return det;
}

// Extends the base fixture with the national environment's two services, a session for company 1
// and user 4, and helpers that queue answers and read the stored rows back as text.
class ManifestoNFe : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // Both places marked %1 are filled by the single arg call, so the two services share the
        // loopback base address and differ only in the path after it.
        const QString an =
            QStringLiteral("[NFe_AN_H]\nRecepcaoEvento_4.00=%1an/evento\nNFeDistribuicaoDFe_1.01=%1an/"
                           "distribuicao\n")
                .arg(aut.srv.Url(QStringLiteral("/ws/")));
        QFile ini(Pasta("servicos.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write(an.toUtf8());
        // Closing writes the buffered text to disk, which has to happen before the configuration
        // below reads the file again.
        ini.close();
        dm->ConfiguraNFe("NFe");
        // Emptied before the reload, so the parameters in use are those read after the section was
        // appended and not an earlier copy without the national addresses.
        dm->VIZeNFe.Configuracoes().WebServices().Params.clear();
        dm->VIZeNFe.CarregarIniParams(false);
        // From here on each request to these two services is checked against its schema. For
        // events the signed element, infEvento, is named as well. Failures are collected and only
        // reported in TearDown.
        aut.Esquema("nfeDistDFeInteresse", EsquemaPL("distDFeInt_v1.01.xsd"));
        aut.Esquema("nfeRecepcaoEvento", EsquemaPL("envEvento_v1.00.xsd"), QStringLiteral("infEvento"));
        Exec("UPDATE EMPRESA SET ID_UF = 35 WHERE CODIGO = 1");
        // Company 1 is the row UltimoNSU reads, and user 4 is the last column expected from
        // Linhas.
        sessao = core::TSessao(conn.get());
        sessao.Empresa = 1;
        sessao.Usuario = 4;
    }
    void TearDown() override {
        // Runs before the base TearDown, while the collected failures are still there to read.
        // EXPECT does not leave the function, so the base cleanup follows even when a request was
        // invalid.
        EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
        DmNFeFixture::TearDown();
    }
    // The distribution answers with the next of these, each validated first.
    void Responde(std::vector<QByteArray> respostas) {
        // Checked when the answers are queued, so a badly built answer is reported here and not as
        // a puzzling failure of the service under test.
        for (const QByteArray& r : respostas)
            EXPECT_TRUE(ValidoPL(r, "retDistDFeInt_v1.01.xsd"));
        // The handler is kept by the test authority and outlives this call, so the queue and its
        // counter are shared with the lambda instead of being locals held by reference. The atomic
        // counter gives each request its own index even if requests overlap.
        auto fila = std::make_shared<std::vector<QByteArray>>(std::move(respostas));
        auto proxima = std::make_shared<std::atomic<size_t>>(0);
        // The index stops at the last answer, which is then repeated. With two answers, calls 0, 1
        // and 2 receive answers 0, 1 and 1. At least one answer must be given, because at() throws
        // on an empty queue.
        aut.Roteiro("nfeDistDFeInteresse", [fila, proxima](const TPedidoSoap&) {
            TRespostaSoap s;
            s.corpo = TAutoridadeFiscalTeste::Envelope(
                "NFeDistribuicaoDFe", fila->at(std::min(proxima->fetch_add(1), fila->size() - 1)),
                "nfeDistDFeInteresseResult");
            return s;
        });
    }
    // A signed note of ours standing for the supplier's, addressed to the shop, wrapped with its
    // authorisation.
    QByteArray Processada(int numero, QString& chave) {
        // The signature's digest is passed on to the protocol, so the authorisation refers to
        // exactly this note. The XML declaration is stripped because it may stand only at the
        // start of a document, and here the note is nested in nfeProc. The key comes back through
        // the reference parameter.
        QString digest;
        const QString nota = NotaAssinada(55, numero, &chave, &digest, QStringLiteral("11222333000181"));
        return "<nfeProc " + kNsNFe + " versao=\"4.00\">" +
               QString(nota).remove(QRegularExpression("^<\\?xml[^>]*>")).toUtf8() +
               fiscal::nfe::teste::ProtocoloNFe(chave, digest, 100, "135260000000077") + "</nfeProc>";
    }
    // Builds a new service for each call, so what one query must remember for the next has to come
    // from the database and not from a member of the service.
    nfe::TServicoManifestoNFe Servico() { return nfe::TServicoManifestoNFe(sessao, dm->VIZeNFe); }
    // Flattens each row into one line, in the order of insertion. Only the last four digits of the
    // key are kept: keys made by Chave end in 0011, so rows are told apart by NUMERO.
    QStringList Linhas() {
        QStringList r;
        for (const QVariantMap& l :
             data::ExecRows(*conn, "SELECT CHAVE, SERIE, NUMERO, CNPJ, NOME, NSU, VALOR, "
                                   "DT_EMISSAO, SITUACAO, FK_USUARIO FROM NFE_MANIFESTO "
                                   "ORDER BY CODIGO"))
            r << QStringList{l["CHAVE"].toString().right(4), l["SERIE"].toString(),
                             l["NUMERO"].toString(),         l["CNPJ"].toString(),
                             l["NOME"].toString(),           l["NSU"].toString(),
                             l["VALOR"].toString(),          l["DT_EMISSAO"].toDate().toString("dd/MM"),
                             l["SITUACAO"].toString(),       l["FK_USUARIO"].toString()}
                     .join(' ');
        return r;
    }
    QString UltimoNSU() { return Sql("SELECT ULTIMONSU FROM EMPRESA WHERE CODIGO = 1").toString(); }
    // Yields 44 digits: a 25-digit prefix, n padded to nine, and a fixed ten-digit tail.
    // Chave(101) holds 001 and then 000000101, which come back as SERIE and NUMERO. The prefix
    // carries the same CNPJ as resNFe. The final digit stays 1 whatever n is.
    static QString Chave(int n) {
        return QString("3526039988877700016655001%1").arg(n, 9, 10, QChar('0')) + "1000000011";
    }

    core::TSessao sessao;
};

// Five calls against four queued answers, taken strictly in order: new documents, nothing new, an
// older NSU, and a rejection. The fifth call must fail before it sends a request.
TEST_F(ManifestoNFe, ConsultaPorNSUGuardaSoResumosComChaveEAvancaOUltimoNSU) {
    const QString a = Chave(101), b = Chave(102);
    Responde({retorno(138, "000000000000012",
                      {{"000000000000010", "resNFe_v1.01.xsd", resNFe(a, 150.5)},
                       {"000000000000011", "resEvento_v1.01.xsd", resEvento(a)},
                       {"000000000000012", "resNFe_v1.01.xsd", resNFe(b, 20)}}),
              retorno(137, "000000000000040", {}),
              retorno(138, "000000000000005", {{"000000000000005", "resNFe_v1.01.xsd", resNFe(a, 1)}}),
              retorno(656, "000000000000012", {})});
    // The envelope check in Responde sees these only in compressed form, so their own layouts are
    // validated here.
    for (const QByteArray& x : {resNFe(a, 1), resEvento(a)})
        EXPECT_TRUE(ValidoPL(x, x.startsWith("<resNFe") ? "resNFe_v1.01.xsd" : "resEvento_v1.01.xsd"));

    const nfe::TResultadoDistribuicao r = Servico().ConsultaPorNSU();
    // Three documents arrive, but the event among them makes no row.
    EXPECT_EQ(r.Inseridas, 2);
    ASSERT_EQ(aut.Pedidos("nfeDistDFeInteresse").size(), 1);
    // The company has no stored NSU yet, and that is sent as fifteen zeros, which asks from the
    // beginning.
    EXPECT_TRUE(aut.Pedidos("nfeDistDFeInteresse")[0].dados.contains(
        "<CNPJ>11222333000181</CNPJ><distNSU><ultNSU>000000000000000</ultNSU></distNSU>"));
    EXPECT_EQ(Linhas(),
              (QStringList{"0011 001 000000101 99888777000166 FORNECEDOR BOM 000000000000010 150.5 08/03 P 4",
                           "0011 001 000000102 99888777000166 FORNECEDOR BOM 000000000000012 20 08/03 P 4"}));
    EXPECT_EQ(UltimoNSU(), "000000000000012");

    // nothing new: no row and no NSU change
    EXPECT_EQ(Servico().ConsultaPorNSU().cStat, 137);
    EXPECT_TRUE(aut.Pedidos("nfeDistDFeInteresse")[1].dados.contains("<ultNSU>000000000000012</ultNSU>"));
    EXPECT_EQ(Linhas().size(), 2);
    EXPECT_EQ(UltimoNSU(), "000000000000012");

    // a known key is not stored twice, and an older ultNSU never moves the company's back
    EXPECT_EQ(Servico().ConsultaPorNSU().Inseridas, 0);
    EXPECT_EQ(Linhas().size(), 2);
    EXPECT_EQ(UltimoNSU(), "000000000000012");

    EXPECT_EQ(Erro([&] { Servico().ConsultaPorNSU(); }),
              "Retorno: Rejeicao: CNPJ do certificado difere\r\nErro: Rejeicao: CNPJ do certificado difere");
    // With a stored NSU that is not a number the call raises an error. The request count below
    // stays at 4, which shows that nothing was sent.
    Exec("UPDATE EMPRESA SET ULTIMONSU = 'X1' WHERE CODIGO = 1");
    EXPECT_TRUE(Erro([&] { Servico().ConsultaPorNSU(); }).startsWith("Retorno:"));
    EXPECT_EQ(aut.Pedidos("nfeDistDFeInteresse").size(), 4);
}

TEST_F(ManifestoNFe, ConsultaPorChaveGuardaANotaAutorizadaUmaVez) {
    const QString a = Chave(201);
    // One digit short and one digit over, 43 and 45, are both refused before a request leaves.
    for (const QString& ruim : {a.left(43), a + "5"})
        EXPECT_EQ(Erro([&] { Servico().ConsultaPorChave(ruim); }), "Chave Inválida");
    EXPECT_TRUE(aut.Pedidos().isEmpty());

    // The same key is answered first with status 3 and then with the default status 1. Only the
    // second may be stored, and its NSU, 31, is the one expected in the row.
    Responde({retorno(138, "000000000000030", {{"000000000000030", "resNFe_v1.01.xsd", resNFe(a, 9.9, 3)}}),
              retorno(138, "000000000000031", {{"000000000000031", "resNFe_v1.01.xsd", resNFe(a, 9.9)}})});
    EXPECT_EQ(Servico().ConsultaPorChave(a).Inseridas, 0); // cancelled
    EXPECT_TRUE(aut.Pedidos().last().dados.contains("<consChNFe><chNFe>" + a.toLatin1() + "</chNFe>"));
    EXPECT_EQ(Servico().ConsultaPorChave(a).Inseridas, 1);
    // The queue is exhausted, so the second answer is repeated, and the key already stored keeps
    // it from being inserted again.
    EXPECT_EQ(Servico().ConsultaPorChave(a).Inseridas, 0);
    EXPECT_EQ(Linhas(),
              QStringList{"0011 001 000000201 99888777000166 FORNECEDOR BOM 000000000000031 9.9 08/03 P 4"});
    // A query by key leaves the company's NSU alone although the answers carried 30 and 31.
    // Advancing it would make the next query by NSU skip documents that were never fetched.
    EXPECT_TRUE(UltimoNSU().isEmpty());
}

// First a rejected event and then two registered ones, to show that the row's status follows the
// authority's answer and not the mere sending.
TEST_F(ManifestoNFe, ManifestacaoMarcaSoQuandoOEventoFoiRegistrado) {
    Responde({retorno(138, "000000000000002",
                      {{"000000000000001", "resNFe_v1.01.xsd", resNFe(Chave(1), 10)},
                       {"000000000000002", "resNFe_v1.01.xsd", resNFe(Chave(2), 10)}})});
    Servico().ConsultaPorNSU();
    // NUMERO is compared as text with its leading zeros, as cut from the key.
    const int primeira = Sql("SELECT CODIGO FROM NFE_MANIFESTO WHERE NUMERO = '000000001'").toInt();
    const int segunda = Sql("SELECT CODIGO FROM NFE_MANIFESTO WHERE NUMERO = '000000002'").toInt();
    const auto situacao = [&](int c) {
        return Sql("SELECT SITUACAO FROM NFE_MANIFESTO WHERE CODIGO = :C", {{"C", c}}).toString();
    };

    EventosRespondem(650);
    // The rejection surfaces as an error with the reason text, and the row must still be pending
    // afterwards, so the user can try again.
    EXPECT_EQ(Erro([&] { Servico().Manifesta(primeira, fiscal::teManifDestConfirmacao); }),
              "Rejeição: Prazo de Cancelamento Superior ao Previsto na Legislação");
    EXPECT_EQ(situacao(primeira), "P");

    EventosRespondem(135);
    Servico().Manifesta(primeira, fiscal::teManifDestConfirmacao);
    Servico().Manifesta(segunda, fiscal::teManifDestDesconhecimento);
    EXPECT_EQ(situacao(primeira), "M");
    EXPECT_EQ(situacao(segunda), "D");
    const QList<TPedidoSoap> eventos = aut.Pedidos("nfeRecepcaoEvento");
    // The rejected attempt is event 0. That leaves 1 and 2 for the accepted ones, which also match
    // Chave(1) and Chave(2), so the loop uses one index for both.
    ASSERT_EQ(eventos.size(), 3);
    for (int i : {1, 2}) {
        const QByteArray& d = eventos[i].dados;
        // The event goes to 91, not to the company's own state code of 35 set in SetUp.
        EXPECT_TRUE(d.contains("<cOrgao>91</cOrgao>"));
        // The CNPJ is the shop's, as the author of the manifestation, while the key is the
        // supplier's note.
        EXPECT_TRUE(d.contains("<CNPJ>11222333000181</CNPJ><chNFe>" + Chave(i).toLatin1() + "</chNFe>"));
        // The confirmation and the disavowal each have a detail schema of their own, so validating
        // against it also proves that the right event type was sent.
        EXPECT_TRUE(ValidoPL(detalheManifestacao(d), i == 1 ? "e210200_v1.00.xsd" : "e210220_v1.00.xsd"));
    }
    EXPECT_EQ(UltimoNSU(), "000000000000002");
}

// Follows one note from summary to purchase: a first download that finds nothing, a second that
// stores the full XML, the staging, and finally the purchase that turns the status to C.
TEST_F(ManifestoNFe, DownloadLevaANotaParaAEscrituracaoEACompraMarcaC) {
    QString chave;
    const QByteArray proc = Processada(777, chave);
    // The complete note is validated here because the answer carries it compressed. ASSERT stops
    // the test, as every later step depends on it.
    ASSERT_TRUE(ValidoPL(proc, "procNFe_v4.00.xsd"));
    // The summary feeds the query by NSU, the 137 feeds the failing download, and the complete
    // note feeds the repeated one.
    Responde({retorno(138, "000000000000003", {{"000000000000003", "resNFe_v1.01.xsd", resNFe(chave, 10)}}),
              retorno(137, "000000000000003", {}),
              retorno(138, "000000000000004", {{"000000000000004", "procNFe_v4.00.xsd", proc}})});
    Servico().ConsultaPorNSU();
    const int codigo = Sql("SELECT CODIGO FROM NFE_MANIFESTO").toInt();

    const QString falha = Erro([&] { Servico().XmlDaNota(codigo); });
    EXPECT_EQ(falha,
              "Nenhum documento localizado\r\n*  Só serão baixadas notas com até 90 dias de emissão\r\n*  "
              "Depois de confirmada pode ser que a NFe demore um pouco para ser liberada para download no "
              "portal nacional");
    const QString xml = Servico().XmlDaNota(codigo);
    EXPECT_TRUE(xml.contains("<nfeProc"));
    EXPECT_EQ(Sql("SELECT XML FROM NFE_MANIFESTO").toString(), xml);
    // a stored complete note is not asked for again
    const int pedidos = aut.Pedidos("nfeDistDFeInteresse").size();
    EXPECT_EQ(Servico().XmlDaNota(codigo), xml);
    EXPECT_EQ(aut.Pedidos("nfeDistDFeInteresse").size(), pedidos);

    purchases::TServicoXml(sessao).ImportaTexto(xml);
    // The staging row's code matches the session's user, 4. In the test with user 1 further down,
    // the row is found under 1.
    EXPECT_EQ(Sql("SELECT CHAVE FROM XML_MASTER WHERE CODIGO = 4").toString(), chave);
    // Being staged does not count as bought. The status stays P until a COMPRA row holds the same
    // key, which is inserted just below.
    EXPECT_FALSE(Servico().VerificaCompra(codigo));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MANIFESTO").toString(), "P");
    Exec("INSERT INTO COMPRA (ID, CHAVE) VALUES (1, :K)", {{"K", chave}});
    EXPECT_TRUE(Servico().VerificaCompra(codigo));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MANIFESTO").toString(), "C");
}

// Opens the screen without and then with the edit right, and drives it by keys alone to show that
// a key does no more than its button allows.
TEST_F(ManifestoNFe, TelaSoComDireitoDeEdicaoEnviaEAsTeclasSeguemOsBotoes) {
    Responde({retorno(138, "000000000000002",
                      {{"000000000000001", "resNFe_v1.01.xsd", resNFe(Chave(1), 10)},
                       {"000000000000002", "resNFe_v1.01.xsd", resNFe(Chave(2), 5.5)}})});
    EventosRespondem(135);
    // The menu name and the user select the permission row the screen looks for. Neither TELAS nor
    // PEMISSOES has one at this point.
    dados->aMenu = "MnNotasFornecedorLerXML";
    dados->idUsuario = 1;
    {
        // The inner block destroys this first form before the rights are inserted. The second form
        // is a new one and is built with the rows in place.
        nfe::TFrmManifesto tela(core::Contexto());
        tela.show();
        EXPECT_FALSE(tela.btnLote->isVisibleTo(&tela));
        QTest::keyClick(tela.edtLoc, Qt::Key_F3);
        EXPECT_TRUE(aut.Pedidos().isEmpty());
    }
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (61, 'MnNotasFornecedorLerXML', 1, "
         "0, "
         "'MnNotasFornecedorLerXML', 'S')");
    // Only EDITAR matters for sending: INCLUIR and EXCLUIR are N, and the button still has to
    // appear.
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
         "VALUES (1, 61, 'S', 'N', 'S', 'N', 'S')");
    nfe::TFrmManifesto tela(core::Contexto());
    tela.show();
    ASSERT_TRUE(tela.btnLote->isVisibleTo(&tela));
    QTest::keyClick(tela.edtLoc, Qt::Key_F3);
    ASSERT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    ASSERT_EQ(tela.DBGrid1->rowCount(), 2);
    // The total covers the listed rows, 10 plus 5.5, written with a decimal comma and two places.
    EXPECT_TRUE(tela.lblTotal->text().endsWith("15,50"));
    // a pending row cannot be read yet: F6 does nothing
    EXPECT_FALSE(tela.btnGerar->isEnabled());
    QTest::keyClick(tela.edtLoc, Qt::Key_F6);
    EXPECT_EQ(aut.Pedidos("nfeDistDFeInteresse").size(), 1);

    messages.script.answers.push_back(ui::TModalResult::mrNo); // only the current row
    QTest::keyClick(tela.edtLoc, Qt::Key_F4);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_MANIFESTO WHERE SITUACAO = 'M'").toInt(), 1);
    EXPECT_EQ(tela.DBGrid1->rowCount(), 1); // the pending tab shows the other one
    // F4 left its question in the list, so it is cleared to make the message checked next belong
    // to F2.
    messages.script.shown.clear();

    // F2 asks for a key, and the script supplies one of 43 digits. The request count below stays
    // at 1, so the refusal comes before any query.
    messages.script.inputs.push_back(Chave(3).left(43));
    QTest::keyClick(tela.edtLoc, Qt::Key_F2);
    ASSERT_FALSE(messages.script.Texts().isEmpty());
    EXPECT_EQ(messages.script.Texts().last(), "Chave Inválida");
    EXPECT_EQ(aut.Pedidos("nfeDistDFeInteresse").size(), 1);
}

// Runs the read button from download to purchase in one go, with a handler standing in for the
// import screen.
TEST_F(ManifestoNFe, LerXmlBaixaEscrituraEMarcaCQuandoACompraExiste) {
    QString chave;
    const QByteArray proc = Processada(778, chave);
    Responde({retorno(138, "000000000000003", {{"000000000000003", "resNFe_v1.01.xsd", resNFe(chave, 10)}}),
              retorno(138, "000000000000004", {{"000000000000004", "procNFe_v4.00.xsd", proc}})});
    Servico().ConsultaPorNSU();
    // Set directly in place of sending an event, because this test needs only an accepted row,
    // which is what enables the download.
    Exec("UPDATE NFE_MANIFESTO SET SITUACAO = 'M'");
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (61, 'MnNotasFornecedorLerXML', 1, "
         "0, "
         "'MnNotasFornecedorLerXML', 'S')");
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
         "VALUES (1, 61, 'S', 'N', 'S', 'N', 'S')");
    dados->aMenu = "MnNotasFornecedorLerXML";
    dados->idUsuario = 1;
    QString staged;
    // the import screen opens on the staged note; finishing it writes the purchase
    ui::SetModalHandler([&](QDialog&) {
        // Read while the import screen would be open, so this also proves the order: the note has
        // to be staged before the screen is shown. The purchase is written here because the status
        // check comes after the screen closes.
        staged = Sql("SELECT CHAVE FROM XML_MASTER WHERE CODIGO = 1").toString();
        Exec("INSERT INTO COMPRA (ID, CHAVE) VALUES (1, :K)", {{"K", chave}});
        return 0;
    });
    nfe::TFrmManifesto tela(core::Contexto());
    tela.show();
    tela.TabSet1->setCurrentIndex(2); // "Aceitas"
    ASSERT_EQ(tela.DBGrid1->rowCount(), 1);
    ASSERT_TRUE(tela.btnGerar->isEnabled());
    QTest::keyClick(tela.edtLoc, Qt::Key_F6);
    ASSERT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(staged, chave);
    EXPECT_TRUE(Sql("SELECT XML FROM NFE_MANIFESTO").toString().contains("<nfeProc"));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MANIFESTO").toString(), "C");
    // The row moved from M to C and so left the accepted tab, which shows that the grid was
    // refreshed after the import.
    EXPECT_EQ(tela.DBGrid1->rowCount(), 0);
    EXPECT_TRUE(tela.btnGerar->isEnabled());
}

// Checks the list's SQL as text, without a database: which column is searched and how, what each
// tab adds, and that typed text travels only as a bound parameter.
TEST(ConsultaManifesto, FiltroPorColunaAbaEOrdemComValoresLigados) {
    nfe::TFiltroManifesto f;
    f.Empresa = 3;
    f.Inicio = QDate(2026, 3, 1);
    f.Fim = QDate(2026, 3, 10);
    // The quote would break the statement if the text were pasted in. The exact comparison below
    // shows that this column, a date, does not use it at all.
    f.Texto = "x'";
    auto c = nfe::MontaConsultaManifesto(f);
    EXPECT_EQ(c.Sql,
              "select ma.* from nfe_manifesto ma where codigo > 0 and ma.fk_empresa = :EMPRESA and "
              "ma.dt_entrada >= :INICIO and ma.dt_entrada <= :FIM and ma.situacao = :SITUACAO order by "
              "ma.dt_entrada ASC");
    EXPECT_EQ(c.Params["SITUACAO"].toString(), "P");
    // Tab 4 adds no condition on the status, while the others do. A search by part gives
    // CONTAINING for the name but still STARTING WITH for the CNPJ. A value that is not a number,
    // such as dez, becomes 1 = 0 and finds no row.
    const struct {
        int coluna, aba;
        bool parte;
        QString texto, trecho;
    } casos[] = {
        {3, 4, false, "3526", " and ma.chave STARTING WITH :LOC order by ma.chave DESC"},
        {5, 1, true, "bom", " and ma.nome CONTAINING :LOC and ma.situacao = :SITUACAO order by ma.nome DESC"},
        {4, 2, true, "99", " and ma.cnpj STARTING WITH :LOC and ma.situacao = :SITUACAO"},
        {7, 3, false, "10,5", " and ma.valor >= :VALOR and ma.situacao = :SITUACAO"},
        {7, 4, false, "dez", " and 1 = 0 order by ma.valor DESC"},
        {1, 4, false, "",
         " and ma.dt_emissao >= :INICIO and ma.dt_emissao <= :FIM order by ma.dt_emissao DESC"},
    };
    // The same filter is reused, so each round sets every field that varies. The company and the
    // period stay as set above.
    for (const auto& k : casos) {
        f.Coluna = k.coluna;
        f.Aba = k.aba;
        f.PorParte = k.parte;
        f.Texto = k.texto;
        f.Decrescente = true;
        c = nfe::MontaConsultaManifesto(f);
        EXPECT_TRUE(c.Sql.contains(k.trecho)) << c.Sql.toStdString();
        // The typed text must not occur in the SQL. Every string contains the empty one, so for
        // the empty case a character that cannot occur is looked for instead.
        EXPECT_FALSE(c.Sql.contains(k.texto.isEmpty() ? "\x01" : k.texto)) << c.Sql.toStdString();
    }
    // Filled by position, with column 7 and tab 3 as in the table. The decimal comma of 10,5 has
    // to reach the parameter as the number 10.5.
    EXPECT_DOUBLE_EQ(nfe::MontaConsultaManifesto({3, 7, {}, {}, "10,5", 3}).Params["VALOR"].toDouble(), 10.5);
}

} // namespace
