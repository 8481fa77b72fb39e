/*
 * Checks how TProcCTe joins a fiscal document and the authority's protocol into one processed
 * wrapper. A sample is signed, its key is read back from the signed text, and a protocol for that
 * key is supplied as text, as a saved receipt or situation answer, or as plain properties.
 * GerarXML then leaves the wrapper in Gerador.ArquivoFormatoXML and its complaints in
 * Gerador.ListaDeAlertas, so the tests look at the return value, the text and the alerts together.
 * The file-based tests share a fixture that saves a signed document in a temporary folder before
 * the test body runs. One signing object serves the whole program and is configured on first use.
 */
#include "fiscal/cte/ProcCTe.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "support/Paths.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;

namespace {

// Returns the same object on each call, so signing, schema validation and signature checks all run
// with one configuration. A change made to it in one test would be seen by the tests that follow.
TDFeSSL& SslCTe() {
    static TDFeSSL ssl;
    // The comma expression runs the configuration and then yields true, which turns a call into
    // the initialiser of a static. It therefore runs on the first call and is skipped afterwards.
    static const bool pronto = (qelt::fiscal::teste::ConfigurarOpenSSL(ssl), true);
    (void)pronto;
    return ssl;
}

QString Esquema(const QString& nome) {
    return qelt::test::InstalledSchema(QStringLiteral("PL_CTe_400/") + nome);
}

// A file that can't be opened gives an empty array, the same as an empty file, so a caller that
// needs to know must test for emptiness, as the parameterised test does.
QByteArray LerArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves just this helper: the
// calling test goes on. The file is closed when f goes out of scope, so the content can be read as
// soon as the call returns.
void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

// Takes the 44 digits after the CTe prefix of the Id attribute. With fewer digits, as in the Id
// CTe1, nothing matches and the result is an empty string, not an error.
QString Chave(const QByteArray& xml) {
    static const QRegularExpression id(QStringLiteral("Id=\"CTe([0-9]{44})\""));
    return id.match(QString::fromUtf8(xml)).captured(1);
}

// The authority's protocol of a key, as its answers carry it.
QString Protocolo(const QString& chave, const QString& nProt = QStringLiteral("135250000000042")) {
    // Placeholder 2 appears twice, so the protocol number goes both into the Id, after the letters
    // ID, and into nProt. Both arguments are given in one call, so a percent sign inside the first
    // value is not taken for a placeholder.
    return QStringLiteral(
               "<protCTe versao=\"4.00\"><infProt Id=\"ID%2\"><tpAmb>2</tpAmb><verAplic>SP-CTe-2025"
               "</verAplic><chCTe>%1</chCTe><dhRecbto>2025-03-14T10:31:00-03:00</dhRecbto><nProt>%2"
               "</nProt><digVal>q0/R9lYRHcSlTaNrMl4KZSSKvzA=</digVal><cStat>100</cStat><xMotivo>"
               "Autorizado o uso do CT-e</xMotivo></infProt></protCTe>")
        .arg(chave, nProt);
}

// One row of the parameter table: the sample to read, the element to sign and expect inside
// (raiz), the wrapper element expected around it (embrulho) and the schema that judges the result.
struct TCasoEmbrulho {
    const char* arquivo; // below the shared oracles or this folder's fixtures
    bool compartilhado;
    const char* raiz;
    const char* embrulho;
    const char* esquema;
};

class EmbrulhoCTe : public ::testing::TestWithParam<TCasoEmbrulho> {};

} // namespace

// Each kind of document, signed with the fiscal core, wrapped with its protocol: the wrapper
// the key's model and the document element call for, valid under the official schema, and
// the document inside it still carries a signature that verifies.
TEST_P(EmbrulhoCTe, SignedDocumentAndProtocolMakeAValidWrapper) {
    // Requested for the shared samples alone; the rows with compartilhado false read from this
    // folder's fixtures and don't depend on the shared directory.
    if (GetParam().compartilhado) QELT_EXIGE_SHARED(QStringLiteral("oracles/cte/files/brazilfiscalreport"));
    const TCasoEmbrulho& c = GetParam();
    const QString origem =
        c.compartilhado
            ? qelt::test::SharedFile(QStringLiteral("oracles/cte/files/brazilfiscalreport/") +
                                     QLatin1String(c.arquivo))
            : qelt::test::TestFile(QStringLiteral("fiscal/cte/fixtures/") + QLatin1String(c.arquivo));
    const QByteArray documento = LerArquivo(origem);
    ASSERT_FALSE(documento.isEmpty()) << origem.toStdString();
    // Signing comes before wrapping because the signature must cover infCte inside the document,
    // and the key is then taken from these same signed bytes.
    const QByteArray assinado = SslCTe().Assinar(documento, QLatin1String(c.raiz), QStringLiteral("infCte"));

    TProcCTe proc;
    proc.Versao = QStringLiteral("4.00");
    proc.XML_CTe = QString::fromUtf8(assinado);
    // The protocol is built from the document's own key, so the two texts agree; the tests further
    // down show what happens when they don't.
    proc.XML_prot = Protocolo(Chave(assinado));
    ASSERT_TRUE(proc.GerarXML()) << proc.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    // Nothing here assigns chCTe: GerarXML fills it from the document text.
    EXPECT_EQ(proc.chCTe, Chave(assinado));

    const QByteArray embrulho = proc.Gerador.ArquivoFormatoXML.toUtf8();
    // For cteos.xml this expects the declaration, then cteOSProc with its version and namespace,
    // then CTeOS at once. Since nothing may stand between the two elements, a declaration left
    // over from the signed document would fail here, and so would a lost xmlns on the inner
    // element.
    const QByteArray inicio = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + QByteArray(c.embrulho) +
                              " versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><" + c.raiz +
                              " xmlns";
    EXPECT_TRUE(embrulho.startsWith(inicio)) << embrulho.left(200).constData();
    EXPECT_TRUE(embrulho.endsWith("</protCTe></" + QByteArray(c.embrulho) + ">"));
    QString msg;
    EXPECT_TRUE(SslCTe().Validar(embrulho, Esquema(QLatin1String(c.esquema)), msg)) << msg.toStdString();
    // The check runs on the whole wrapper, not on the document alone, so it fails if wrapping
    // alters the signed content of infCte.
    EXPECT_TRUE(SslCTe().VerificarAssinatura(embrulho, msg, QStringLiteral("infCte"))) << msg.toStdString();
}

// The four CTe rows differ in transport mode and share one wrapper and schema. The other three
// rows have a wrapper name and schema of their own, and the simplified one puts the suffix last:
// cteProcSimp.
INSTANTIATE_TEST_SUITE_P(
    Amostras, EmbrulhoCTe,
    ::testing::Values(
        TCasoEmbrulho{"dacte_aereo_test.xml", true, "CTe", "cteProc", "procCTe_v4.00.xsd"},
        TCasoEmbrulho{"dacte_aquaviario_test.xml", true, "CTe", "cteProc", "procCTe_v4.00.xsd"},
        TCasoEmbrulho{"dacte_ferroviario_test.xml", true, "CTe", "cteProc", "procCTe_v4.00.xsd"},
        TCasoEmbrulho{"dacte_dutoviario_test.xml", true, "CTe", "cteProc", "procCTe_v4.00.xsd"},
        TCasoEmbrulho{"cteos.xml", false, "CTeOS", "cteOSProc", "procCTeOS_v4.00.xsd"},
        TCasoEmbrulho{"gtve.xml", false, "GTVe", "GTVeProc", "procGTVe_v4.00.xsd"},
        TCasoEmbrulho{"ctesimp.xml", false, "CTeSimp", "cteProcSimp", "procCTeSimp_v4.00.xsd"}));

// Half of the input is not treated as an error: GerarXML returns true and leaves the text empty. A
// caller must look at ArquivoFormatoXML as well as the result before it saves anything.
TEST(ProcCTe, NothingIsWrittenWithOnlyOneOfTheTwoTexts) {
    TProcCTe soDocumento;
    soDocumento.XML_CTe = QStringLiteral("<CTe xmlns=\"x\"><infCte Id=\"CTe1\"/></CTe>");
    EXPECT_TRUE(soDocumento.GerarXML());
    EXPECT_TRUE(soDocumento.Gerador.ArquivoFormatoXML.isEmpty());

    TProcCTe soProtocolo;
    soProtocolo.XML_prot = Protocolo(QStringLiteral("1"));
    EXPECT_TRUE(soProtocolo.GerarXML());
    EXPECT_TRUE(soProtocolo.Gerador.ArquivoFormatoXML.isEmpty());
}

// A wrapper whose document element cannot be found would pass for a processed document.
TEST(ProcCTe, ADocumentWithoutItsElementIsNotWrapped) {
    // The root element here has no xmlns, unlike the signed samples. Digits 21 and 22 of the key
    // are 67, and the alert names CTeOS as the element that was looked for. Here the result is
    // false, while a missing text in the test above gives true.
    TProcCTe proc;
    proc.XML_CTe =
        QStringLiteral("<CTeOS><infCte Id=\"CTe35250311222333000181670010000000421123456780\"/></CTeOS>");
    proc.XML_prot = Protocolo(QStringLiteral("35250311222333000181670010000000421123456780"));
    EXPECT_FALSE(proc.GerarXML());
    EXPECT_TRUE(proc.Gerador.ArquivoFormatoXML.isEmpty());
    ASSERT_EQ(proc.Gerador.ListaDeAlertas.size(), 1);
    EXPECT_EQ(proc.Gerador.ListaDeAlertas[0],
              QStringLiteral("TAG: ID:XR01/CTeOS(Documento CTeOS) - Nenhum valor informado."));
}

namespace {

// The file modes: the signed document and the authority's answers saved in a folder.
class ProcCTeArquivos : public ::testing::Test {
protected:
    // Runs before each test of the fixture and leaves proc_ with a version and a document path but
    // no protocol. A test then adds an answer file or fills the properties before it calls
    // GerarXML.
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        documento_ = SslCTe().Assinar(
            LerArquivo(qelt::test::TestFile(QStringLiteral("fiscal/cte/fixtures/cteos.xml"))),
            QStringLiteral("CTeOS"), QStringLiteral("infCte"));
        chave_ = Chave(documento_);
        proc_.Versao = QStringLiteral("4.00");
        // The document is given as a path and XML_CTe stays unset, so GerarXML has to load the
        // file and find the key itself.
        proc_.PathCTe = Caminho(QStringLiteral("cte.xml"));
        Gravar(proc_.PathCTe, documento_);
    }
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }
    // Saves the text as UTF-8 and hands back its full path, ready to assign to one of the path
    // properties. Reusing a name within a test overwrites the earlier file.
    QString Arquivo(const QString& nome, const QString& conteudo) const {
        const QString c = Caminho(nome);
        Gravar(c, conteudo.toUtf8());
        return c;
    }
    // Looks at the wrapper held in proc_ and no other object, against the CTeOS schema, because
    // SetUp signs the CTeOS sample. A failure is recorded with the validator's message and the
    // test carries on.
    bool ValidoNoEsquema() {
        QString msg;
        const bool ok = SslCTe().Validar(proc_.Gerador.ArquivoFormatoXML.toUtf8(),
                                         Esquema(QStringLiteral("procCTeOS_v4.00.xsd")), msg);
        if (!ok) ADD_FAILURE() << msg.toStdString();
        return ok;
    }

    // The folder is removed with the fixture object, and GoogleTest builds a new fixture for each
    // test, so files with the same name in two tests don't meet.
    QTemporaryDir pasta_;
    QByteArray documento_;
    QString chave_;
    TProcCTe proc_;
};

// Also 44 digits long with model 67, so a protocol carrying it is turned down for belonging to
// another document and not for its shape. It must stay different from the key in cteos.xml.
const QString kOutraChave = QStringLiteral("35250311222333000181670010000000991123456783");

} // namespace

// The foreign protocol stands first on purpose: taking the first group would give number
// 135250000000099. The search has to go on to the second group, and the miss on the first must not
// turn the result into false.
TEST_F(ProcCTeArquivos, ReceiptTakesTheGroupOfTheKeyAndDropsEarlierAlerts) {
    proc_.PathRetConsReciCTe =
        Arquivo(QStringLiteral("recibo.xml"),
                QStringLiteral("<retConsReciCTe xmlns=\"http://www.portalfiscal.inf.br/cte\">") +
                    Protocolo(kOutraChave, QStringLiteral("135250000000099")) + Protocolo(chave_) +
                    QStringLiteral("</retConsReciCTe>"));
    EXPECT_TRUE(proc_.GerarXML()) << proc_.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_EQ(proc_.nProt, QStringLiteral("135250000000042"));
    // From a receipt the matching group is copied as it stands, digest included; the situation
    // answer below is rebuilt field by field instead.
    EXPECT_EQ(proc_.XML_prot, Protocolo(chave_));
    EXPECT_TRUE(ValidoNoEsquema());
}

TEST_F(ProcCTeArquivos, ReceiptWithoutTheKeyLeavesOneAlertPerGroup) {
    proc_.nProt = QStringLiteral("999"); // a number from before is no protocol of this answer
    proc_.PathRetConsReciCTe = Arquivo(QStringLiteral("recibo.xml"),
                                       Protocolo(kOutraChave) + Protocolo(kOutraChave, QStringLiteral("2")));
    EXPECT_FALSE(proc_.GerarXML());
    // Two groups, neither with the document's key, give two identical alerts. They stay because no
    // later group matches and clears them.
    EXPECT_EQ(
        proc_.Gerador.ListaDeAlertas,
        QStringList(
            2, QStringLiteral("TAG: ID:XR01/PROTOCOLO/CTe(Numero do protocolo) - Nenhum valor informado.")));
    EXPECT_TRUE(proc_.Gerador.ArquivoFormatoXML.isEmpty());
    EXPECT_TRUE(proc_.XML_prot.isEmpty());
}

TEST_F(ProcCTeArquivos, SituationAnswerRebuildsTheProtocol) {
    // The placeholder is the outer status of the answer, filled with 100 or 101 below. It is
    // filled before the protocol is appended, and the constant itself stays unchanged, so it can
    // be used three times.
    const QString inicio =
        QStringLiteral("<retConsSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"
                       "<tpAmb>2</tpAmb><verAplic>SP-CTe-2025</verAplic><cStat>%1</cStat>"
                       "<xMotivo>x</xMotivo><cUF>35</cUF>");
    // Authorised, with the authority's message inside the protocol part.
    QString autorizado = Protocolo(chave_);
    // Puts cMsg and xMsg inside infProt, as the last fields of the protocol, to check that the
    // rebuilt text moves them out again.
    autorizado.replace(
        QStringLiteral("</xMotivo></infProt>"),
        QStringLiteral("</xMotivo><cMsg>123</cMsg><xMsg>Contribuinte em regime especial</xMsg></infProt>"));
    proc_.PathRetConsSitCTe =
        Arquivo(QStringLiteral("sit.xml"), inicio.arg(100) + autorizado + QStringLiteral("</retConsSitCTe>"));
    ASSERT_TRUE(proc_.GerarXML()) << proc_.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_EQ(proc_.Id, QStringLiteral("ID135250000000042"));
    // The message fields end up in an infFisco group beside infProt, not within it, and the other
    // fields keep their order. The schema check that follows accepts this form.
    EXPECT_EQ(proc_.XML_prot, Protocolo(chave_).replace(
                                  QStringLiteral("</infProt></protCTe>"),
                                  QStringLiteral("</infProt><infFisco><cMsg>123</cMsg><xMsg>Contribuinte em "
                                                 "regime especial</xMsg></infFisco></protCTe>")));
    EXPECT_TRUE(ValidoNoEsquema());

    // Without a message there is no infFisco group.
    TProcCTe semMensagem;
    // A new object is used so that no message, number or Id from the first answer can carry over;
    // the saved document is shared through its path.
    semMensagem.Versao = QStringLiteral("4.00");
    semMensagem.PathCTe = proc_.PathCTe;
    semMensagem.PathRetConsSitCTe = Arquivo(
        QStringLiteral("sit2.xml"), inicio.arg(100) + Protocolo(chave_) + QStringLiteral("</retConsSitCTe>"));
    ASSERT_TRUE(semMensagem.GerarXML());
    EXPECT_EQ(semMensagem.XML_prot, Protocolo(chave_));

    // Cancelled: the cancellation part is the protocol.
    TProcCTe cancelado;
    cancelado.Versao = QStringLiteral("4.00");
    cancelado.PathCTe = proc_.PathCTe;
    // The answer holds both the original protocol, ending in 42, and the cancellation, ending in
    // 77. With outer status 101 the second one must win.
    cancelado.PathRetConsSitCTe =
        Arquivo(QStringLiteral("sit3.xml"),
                inicio.arg(101) + Protocolo(chave_) +
                    QStringLiteral(
                        "<retCancCTe versao=\"4.00\"><infCanc Id=\"ID135250000000077\"><tpAmb>2</tpAmb>"
                        "<verAplic>SP-CTe-2025</verAplic><cStat>101</cStat><xMotivo>Cancelamento homologado"
                        "</xMotivo><chCTe>%1</chCTe><dhRecbto>2025-03-15T09:00:00-03:00</dhRecbto><nProt>"
                        "135250000000077</nProt></infCanc></retCancCTe></retConsSitCTe>")
                        .arg(chave_));
    ASSERT_TRUE(cancelado.GerarXML());
    // Rebuilding also reorders the fields: infCanc has cStat and xMotivo before chCTe, while
    // infProt has them last. The cancellation has no digVal, and no empty one is written for it.
    EXPECT_EQ(
        cancelado.XML_prot,
        QStringLiteral("<protCTe versao=\"4.00\"><infProt Id=\"ID135250000000077\"><tpAmb>2</tpAmb><verAplic>"
                       "SP-CTe-2025</verAplic><chCTe>%1</chCTe><dhRecbto>2025-03-15T09:00:00-03:00</dhRecbto>"
                       "<nProt>135250000000077</nProt><cStat>101</cStat><xMotivo>Cancelamento homologado"
                       "</xMotivo></infProt></protCTe>")
            .arg(chave_));
}

// An answer without a protocol of this key (not found, another key) gives no wrapper.
TEST_F(ProcCTeArquivos, SituationAnswerWithoutAProtocolOfTheKeyIsRefused) {
    proc_.PathRetConsSitCTe =
        Arquivo(QStringLiteral("sit.xml"),
                QStringLiteral("<retConsSitCTe><cStat>217</cStat><xMotivo>Rejeicao: CT-e nao "
                               "consta na base de dados da SEFAZ</xMotivo></retConsSitCTe>"));
    EXPECT_FALSE(proc_.GerarXML());
    EXPECT_TRUE(proc_.Gerador.ArquivoFormatoXML.isEmpty());

    TProcCTe outra;
    outra.PathCTe = proc_.PathCTe;
    // Status 100 alone isn't enough: the protocol inside belongs to the other key, so the wrapper
    // is refused with the same alert that a receipt gives.
    outra.PathRetConsSitCTe =
        Arquivo(QStringLiteral("sit2.xml"),
                QStringLiteral("<r><cStat>100</cStat>") + Protocolo(kOutraChave) + QStringLiteral("</r>"));
    EXPECT_FALSE(outra.GerarXML());
    EXPECT_EQ(outra.Gerador.ListaDeAlertas,
              QStringList{QStringLiteral(
                  "TAG: ID:XR01/PROTOCOLO/CTe(Numero do protocolo) - Nenhum valor informado.")});
}

// With both answer paths empty, GerarXML builds the protocol from the fields set here. The angle
// brackets and the ampersand are in the values to check that they are escaped on the way out.
TEST_F(ProcCTeArquivos, WithoutAnAnswerTheProtocolComesFromTheProperties) {
    proc_.tpAmb = taHomologacao;
    proc_.verAplic = QStringLiteral("SP<CTe>");
    proc_.dhRecbto = QDateTime(QDate(2025, 3, 14), QTime(10, 31, 5));
    proc_.nProt = QStringLiteral("135250000000042");
    proc_.cStat = 100;
    proc_.xMotivo = QStringLiteral("Autorizado & registrado");
    // A code without a text is enough for the infFisco group: cMsg is written as 3 and xMsg as an
    // empty element.
    proc_.cMsg = 3;
    ASSERT_TRUE(proc_.GerarXML());
    EXPECT_EQ(proc_.chCTe, chave_);
    // Id was not set, so infProt has no Id attribute, while the unset digVal still appears as an
    // empty element. The date is written to the second and without an offset. The key comes from
    // the document file, not from a property.
    EXPECT_EQ(proc_.XML_prot,
              QStringLiteral(
                  "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP&lt;CTe&gt;</verAplic>"
                  "<chCTe>%1</chCTe><dhRecbto>2025-03-14T10:31:05</dhRecbto><nProt>135250000000042</nProt>"
                  "<digVal></digVal><cStat>100</cStat><xMotivo>Autorizado &amp; registrado</xMotivo>"
                  "</infProt><infFisco><cMsg>3</cMsg><xMsg></xMsg></infFisco></protCTe>")
                  .arg(chave_));
    EXPECT_TRUE(proc_.Gerador.ArquivoFormatoXML.startsWith(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteOSProc ")));
}

TEST_F(ProcCTeArquivos, MissingFilesBecomeAlerts) {
    struct Caso {
        const char* documento;
        const char* recibo;
        const char* situacao;
        QStringList alertas;
    };
    const QString existente = proc_.PathCTe;
    const QString sumido = Caminho(QStringLiteral("sumido.xml"));
    const QString chaveVazia =
        QStringLiteral("TAG: ID:XR01/ID/CTe(Numero da chave do CTe) - Nenhum valor informado.");
    // In the first row no document can be read, so the key is missing too, and with no answer path
    // and no protocol number a third alert follows. The other two rows have a good document and
    // get one alert, which names the kind of answer that was not found.
    const Caso casos[] = {
        {"sumido",
         "",
         "",
         {QStringLiteral("TAG: ID:XR04/CTe(CTe) - Arquivo não encontrado."), chaveVazia,
          QStringLiteral("TAG: ID:XR06/RECIBO/SITUAÇÃO(RECIBO/SITUAÇÃO) - Arquivo não encontrado.")}},
        {"existente",
         "sumido",
         "",
         {QStringLiteral("TAG: ID:XR06/PROTOCOLO(PROTOCOLO) - Arquivo não encontrado.")}},
        {"existente",
         "",
         "sumido",
         {QStringLiteral("TAG: ID:XR06/SITUAÇÃO(SITUAÇÃO) - Arquivo não encontrado.")}},
    };
    // Turns the labels of the table into paths; an empty label gives an empty path, meaning that
    // mode is not in use. Wrapping in QByteArray compares the characters, where two plain char
    // pointers would be compared by address.
    auto caminho = [&](const char* s) {
        return QByteArray(s) == "sumido" ? sumido : QByteArray(s) == "existente" ? existente : QString();
    };
    for (const auto& c : casos) {
        // A new object per row keeps the alerts of one row out of the exact list comparison of the
        // next.
        TProcCTe proc;
        proc.PathCTe = caminho(c.documento);
        proc.PathRetConsReciCTe = caminho(c.recibo);
        proc.PathRetConsSitCTe = caminho(c.situacao);
        EXPECT_FALSE(proc.GerarXML());
        EXPECT_EQ(proc.Gerador.ListaDeAlertas, c.alertas);
        EXPECT_TRUE(proc.Gerador.ArquivoFormatoXML.isEmpty());
    }
}

// A document file over the XML limit is refused naming it, before it is read.
TEST(ProcCTe, FileOverTheXmlLimitIsRefused) {
    QTemporaryDir pasta;
    const QString grande = pasta.filePath(QStringLiteral("cte.xml"));
    {
        // The inner block closes the file before GerarXML opens it by name.
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<CTe>");
        // One byte past the limit is the smallest size that must be refused, so a bound that is
        // off by one shows up here.
        ASSERT_TRUE(f.resize(kLimiteArquivoXml + 1)); // sparse: nothing of it is written
    }
    TProcCTe proc;
    proc.PathCTe = grande;
    // A protocol number is present and no answer path is set, so the large document is what stops
    // the call.
    proc.nProt = QStringLiteral("135260000000001");
    // An oversized file raises an exception, unlike a missing one, which becomes an alert. The try
    // block is there to read the message, which must name the file and the limit; getting past
    // GerarXML is itself a failure.
    try {
        proc.GerarXML();
        ADD_FAILURE() << "lido";
    } catch (const qelt::Exception& e) {
        EXPECT_TRUE(e.Message().contains(grande) && e.Message().contains(QStringLiteral("64 MB")))
            << e.Message().toStdString();
    }
}
