/*
 * Exercises the document list and its items without sending anything: signing, schema and
 * signature checks, local business rules, loading, saving, printing errors and the QR code
 * address. A test usually fills a document with one of the example builders, generates or signs
 * it, then damages the text through SetXMLOriginal or the object through CTe() and looks at what
 * is reported. Items belong to the component's list, so a reference to one is good only while the
 * list keeps it.
 */
#include "CTeWsTeste.h"

#include "../xml/DocumentosCTe.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "support/Paths.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace qelt::fiscal::cte::teste {
namespace {

TEST(ListaCTe, AssinaValidaEVerificaUmCTeRodoviario) {
    TAmbienteCTe amb(false);
    Conhecimento& doc = amb.NovoCTeAssinado();
    const QByteArray xml = doc.XMLAssinado().toUtf8();
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CTe"));
    // The declaration is cut off and the schema check gets the text from the root element on.
    EXPECT_TRUE(ValidoNosEsquemas(xml.mid(xml.indexOf("<CTe"))));
    EXPECT_TRUE(XmlsecVerifica(xml));
    // The address contains an ampersand, which may be written inside CDATA or escaped; both forms
    // are accepted.
    EXPECT_TRUE(xml.contains(
                    "<qrCodCTe><![CDATA[https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" +
                    doc.NumID().toLatin1() + "&tpAmb=2]]></qrCodCTe>") ||
                xml.contains("qrCode?chCTe=" + doc.NumID().toLatin1() + "&amp;tpAmb=2"))
        << xml.constData();
    EXPECT_NO_THROW(doc.Validar());
    EXPECT_TRUE(doc.VerificarAssinatura()) << doc.ErroValidacao().toStdString();
    // saved on signing, under the key, in the CT-e folder
    EXPECT_TRUE(QFileInfo::exists(doc.CalcularNomeArquivoCompleto()));
    // File and memory must agree byte for byte, declaration included, or the stored signature
    // would not be the one checked above.
    EXPECT_EQ(LerArquivo(doc.CalcularNomeArquivoCompleto()), xml);
}

// Checking a signature must not create one. An unsigned document fails with its number in the
// message, stays unsigned and leaves no folder behind. The second half gives the list two failing
// documents and then none.
TEST(ListaCTe, DocumentoSemAssinaturaNaoEhAssinadoAoVerificar) {
    TAmbienteCTe amb(false);
    Conhecimento& doc = amb.comp.Conhecimentos().Add();
    CTeCompleto(doc.CTe(), mdRodoviario);
    doc.GerarXML();
    EXPECT_TRUE(doc.XMLAssinado().isEmpty());
    EXPECT_FALSE(doc.VerificarAssinatura());
    EXPECT_TRUE(doc.ErroValidacao().startsWith(
        QStringLiteral("Falha na validação da assinatura do Conhecimento: 42\r\n")));
    EXPECT_TRUE(doc.XMLAssinado().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(amb.Pasta(QStringLiteral("cte"))));

    // a signed text whose content was changed fails too
    Conhecimento& outro = amb.NovoCTeAssinado();
    QString adulterado = outro.XMLAssinado();
    // The number lies inside the signed content, so the digest no longer matches although the
    // signature itself is untouched.
    adulterado.replace(QStringLiteral("<nCT>42</nCT>"), QStringLiteral("<nCT>43</nCT>"));
    outro.SetXMLOriginal(adulterado);
    EXPECT_FALSE(outro.VerificarAssinatura());

    QString erros;
    EXPECT_FALSE(amb.comp.Conhecimentos().VerificarAssinatura(erros));
    // One message for the unsigned document and one for the altered one: the list goes on after
    // the first failure.
    EXPECT_EQ(erros.count(QStringLiteral("Falha na validação da assinatura")), 2);
    amb.comp.Conhecimentos().Clear();
    // An empty list counts as a failure here, while the business rules further down accept it.
    EXPECT_FALSE(amb.comp.Conhecimentos().VerificarAssinatura(erros));
    EXPECT_EQ(erros, QStringLiteral("Nenhum CTe carregado"));
}

// Validation has two stages, the transport group first and the whole document after it, and the
// message tells which one refused.
TEST(ListaCTe, ModalInvalidoFalhaAntesDoDocumento) {
    TAmbienteCTe amb(false);
    Conhecimento& doc = amb.NovoCTeAssinado();
    const QString assinado = doc.XMLAssinado();
    QString xml = assinado;
    // Opening and closing tags are both renamed, so the text stays well formed and only the schema
    // can object.
    xml.replace(QStringLiteral("<RNTRC>"), QStringLiteral("<RNTRCX>"))
        .replace(QStringLiteral("</RNTRC>"), QStringLiteral("</RNTRCX>"));
    doc.SetXMLOriginal(xml);
    try {
        doc.Validar();
        FAIL() << "validou";
    } catch (const EVizeCTeException& e) {
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("Falha na validação do Modal do Conhecimento: 42\r\n")));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("RNTRCX")));
    }

    // the document's own schema, with the validator's message kept apart when asked
    amb.comp.Configuracoes().Geral().ExibirErroSchema = false;
    // Starts again from the intact signed text. With the broken road group still in it, the first
    // stage would fail and the second would not be reached.
    xml = assinado;
    xml.replace(QStringLiteral("<natOp>"), QStringLiteral("<natOpX>"))
        .replace(QStringLiteral("</natOp>"), QStringLiteral("</natOpX>"));
    doc.SetXMLOriginal(xml);
    try {
        doc.Validar();
        FAIL() << "validou";
    } catch (const EVizeCTeException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Falha na validação dos dados do Conhecimento: 42\r\n") + doc.Alertas());
        EXPECT_TRUE(doc.ErroValidacaoCompleto().contains(QStringLiteral("natOpX")))
            << doc.ErroValidacaoCompleto().toStdString();
    }
}

// For a CT-e OS the kind of service decides which schema speaks first: the document's for
// valuables, the transport group's for passengers.
TEST(ListaCTe, CTeOSDeValoresNaoValidaModal) {
    TAmbienteCTe amb(false);
    amb.comp.Configuracoes().Geral().SetModeloDF(moCTeOS);
    Conhecimento& doc = amb.comp.Conhecimentos().Add();
    CTeOSCompleto(doc.CTe());
    doc.Assinar();
    ASSERT_NO_THROW(doc.Validar()) << doc.ErroValidacaoCompleto().toStdString();
    // a broken road group goes unnoticed for valuables: only the document schema runs
    QString xml = doc.XMLAssinado();
    xml.replace(QStringLiteral("<rodoOS><TAF>"), QStringLiteral("<rodoOS><TAFX>"))
        .replace(QStringLiteral("</TAF>"), QStringLiteral("</TAFX>"));
    doc.SetXMLOriginal(xml);
    // The text stays the same for both calls and only the object's field changes, so the different
    // messages come from tpServ in the object.
    doc.CTe().ide.tpServ = tsTranspValores;
    EXPECT_THROW(doc.Validar(), EVizeCTeException);
    EXPECT_TRUE(
        doc.ErroValidacao().startsWith(QStringLiteral("Falha na validação dos dados do Conhecimento")));
    doc.CTe().ide.tpServ = tsTranspPessoas;
    EXPECT_THROW(doc.Validar(), EVizeCTeException);
    EXPECT_TRUE(
        doc.ErroValidacao().startsWith(QStringLiteral("Falha na validação do Modal do Conhecimento")));
}

// Starts from a document that passes, then breaks one rule at a time and expects that rule's text.
// Each case needs a fresh document, or the damage of one would add messages to the next.
TEST(ListaCTe, CadaRegraLocalDisparaNumDocumentoFeitoParaQuebrala) {
    struct TCaso {
        const char* nome;
        // Receives the filled document and damages it in place.
        std::function<void(TCTe&)> quebrar;
        const char* texto;
    };
    // The key's series begins at position 25 of Id: 3 letters, then 22 digits for state, year and
    // month, CNPJ and model. 890 is the first series past the limit. City code 3304557 begins with
    // 33, while the authority is that of SP, 35.
    const TCaso casos[] = {
        {"502 série da chave", [](TCTe& c) { c.infCTe.Id.replace(25, 3, QStringLiteral("007")); },
         "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos "
         "correspondentes\r\n"},
        {"897 código numérico", [](TCTe& c) { c.ide.cCT = c.ide.nCT; },
         "897-Rejeição: Código numérico em formato inválido \r\n"},
        {"252 ambiente", [](TCTe& c) { c.ide.tpAmb = taProducao; },
         "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente do CT-e "
         "difere do ambiente do Web Service)\r\n"},
        {"503 série", [](TCTe& c) { c.ide.serie = 890; },
         "503-Rejeição: Série utilizada fora da faixa permitida no Web Service (0-889)\r\n"},
        {"226 UF do emitente", [](TCTe& c) { c.Emit.enderEmit.cMun = 3304557; },
         "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora\r\n"},
    };
    TAmbienteCTe amb(false);
    Conhecimento& doc = amb.comp.Conhecimentos().Add();
    CTeCompleto(doc.CTe(), mdRodoviario);
    doc.CTe().ide.cCT = 87654321; // the example's 12345678 is a run of digits, which 897 refuses
    doc.GerarXML();
    // Without a passing start, a failure in the loop could come from the example and not from the
    // damage.
    ASSERT_TRUE(doc.ValidarRegrasdeNegocios()) << doc.ErroRegrasdeNegocios().toStdString();
    // The key made by GerarXML is kept, because the loop refills the document without generating
    // it again.
    const QString id = doc.CTe().infCTe.Id;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        CTeCompleto(doc.CTe(), mdRodoviario);
        doc.CTe().ide.cCT = 87654321;
        doc.CTe().infCTe.Id = id;
        caso.quebrar(doc.CTe());
        const QString esperado = QStringLiteral("Erro(s) nas Regras de negócios do Conhecimento: ") +
                                 QString::number(doc.CTe().ide.nCT) + QStringLiteral("\r\n");
        EXPECT_FALSE(doc.ValidarRegrasdeNegocios());
        // a series past 889 also makes the key disagree: both, in rule order
        const QString texto = QString::fromUtf8(caso.texto);
        // Start and end are checked separately, which leaves room for lines of other rules in
        // between.
        EXPECT_TRUE(doc.ErroRegrasdeNegocios().startsWith(esperado))
            << doc.ErroRegrasdeNegocios().toStdString();
        EXPECT_TRUE(doc.ErroRegrasdeNegocios().endsWith(texto)) << doc.ErroRegrasdeNegocios().toStdString();
    }
    QString erros;
    EXPECT_FALSE(amb.comp.Conhecimentos().ValidarRegrasdeNegocios(erros));
    // The document still has the damage of the last case. The list adds one more line break after
    // its text.
    EXPECT_TRUE(erros.endsWith(QStringLiteral("UF autorizadora\r\n\r\n")));
    amb.comp.Conhecimentos().Clear();
    // No documents means no broken rule: the answer is true and the earlier text in erros is
    // cleared.
    EXPECT_TRUE(amb.comp.Conhecimentos().ValidarRegrasdeNegocios(erros));
    EXPECT_TRUE(erros.isEmpty());
}

// A single text or file may hold several documents in a row, with no separator or common root.
// Each must become its own item with its own closing tag and its own protocol.
TEST(ListaCTe, CarregaTextosComVariosDocumentos) {
    TAmbienteCTe amb(false);
    TConhecimentos& lista = amb.comp.Conhecimentos();
    Conhecimento& a = amb.NovoCTeAssinado();
    // With the protocol filled in, GerarXML wraps the document in cteProc; the assertion on proc
    // depends on it.
    a.CTe().procCTe.nProt = QStringLiteral("135250000000001");
    a.CTe().procCTe.cStat = 100;
    a.CTe().procCTe.chCTe = a.NumID();
    a.GerarXML();
    // The declaration is removed because it may stand only at the start of a text, and proc is
    // joined to itself below. It is also copied out before Clear, since the document belongs to
    // the list.
    const QString proc = XmlCTeSemDeclaracao(a.XMLOriginal());
    ASSERT_TRUE(proc.startsWith(QStringLiteral("<cteProc")));
    lista.Clear();

    ASSERT_TRUE(lista.LoadFromString(proc + proc));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_TRUE(lista[1].XMLOriginal().endsWith(QStringLiteral("</cteProc>")));
    EXPECT_EQ(lista[1].CTe().procCTe.nProt, QStringLiteral("135250000000001"));
    EXPECT_FALSE(lista[1].XMLAssinado().isEmpty()); // read signed, so already signed

    const QString arquivo = amb.Pasta(QStringLiteral("tres.xml"));
    qelt::test::GravarArquivo(arquivo, (proc + proc + proc).toUtf8());
    lista.Clear();
    ASSERT_TRUE(lista.LoadFromFile(arquivo));
    // All three items remember the one file they came from.
    ASSERT_EQ(lista.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lista[i].NomeArq, arquivo);

    // two GTV-e one after the other, and a simplified CT-e without wrapper
    lista.Clear();
    QString gtve;
    {
        // A separate environment generates the text, so the list under test stays empty; only the
        // string outlives this block.
        TAmbienteCTe outro(false);
        Conhecimento& g = outro.comp.Conhecimentos().Add();
        GTVeCompleto(g.CTe());
        gtve = XmlCTeSemDeclaracao(g.GerarXML());
    }
    ASSERT_TRUE(lista.LoadFromString(gtve + gtve));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_TRUE(lista[0].XMLOriginal().endsWith(QStringLiteral("</GTVe>")));
    EXPECT_TRUE(lista[1].XMLOriginal().endsWith(QStringLiteral("</GTVe>")));
}

// A processed CT-e stands for its protocol: one cut inside protCTe, or whose protocol lacks
// its status, is refused, and the list keeps nothing of the text.
TEST(ListaCTe, ProcessadoCortadoNoProtocoloERecusado) {
    TAmbienteCTe amb(false);
    TConhecimentos& lista = amb.comp.Conhecimentos();
    Conhecimento& a = amb.NovoCTeAssinado();
    a.CTe().procCTe.nProt = QStringLiteral("135250000000001");
    a.CTe().procCTe.cStat = 100;
    a.CTe().procCTe.chCTe = a.NumID();
    a.GerarXML();
    const QString proc = XmlCTeSemDeclaracao(a.XMLOriginal());
    lista.Clear();
    const QString recusa = QStringLiteral("CT-e processado sem protocolo completo (protCTe com cStat)");
    // The cuts fall before the protocol, inside it, and just before its closing tags.
    for (const char* corte : {"<protCTe", "<nProt>", "</infProt>", "</protCTe>"}) {
        const QString cortado = proc.left(proc.indexOf(QLatin1String(corte)));
        // Tried alone and after a whole document. The second form shows that loading is all or
        // nothing: the good document ahead of the cut is not kept either.
        for (const QString& texto : {cortado, proc + cortado}) {
            try {
                lista.LoadFromString(texto);
                ADD_FAILURE() << "lido: " << corte;
            } catch (const qelt::Exception& e) {
                // cut, the text is no longer well formed: refused before the tags are read
                EXPECT_TRUE(e.Message().startsWith("XML inválido (linha ")) << corte << e.what();
            }
            EXPECT_EQ(lista.Count(), 0) << corte;
        }
    }
    QString semStatus = proc;
    // Removing the whole element leaves the text well formed, so this refusal comes from the
    // content and not from the parser.
    semStatus.remove(QRegularExpression(QStringLiteral("<cStat>[^<]*</cStat>")));
    EXPECT_THROW(lista.LoadFromString(semStatus), qelt::Exception);
    EXPECT_EQ(lista.Count(), 0);
    // the whole document still loads with its authorisation
    ASSERT_TRUE(lista.LoadFromString(proc));
    EXPECT_EQ(lista[0].CTe().procCTe.cStat, 100);
}

// The simplified model has its own wrapper, cteProcSimp, which must be split and read with its
// protocol just as cteProc is.
TEST(ListaCTe, SimplificadoProcessadoCarregaComOProtocolo) {
    QString proc;
    {
        TAmbienteCTe outro(false);
        Conhecimento& s = outro.comp.Conhecimentos().Add();
        CTeSimpCompleto(s.CTe());
        // The first generation makes the key that chCTe needs; the second, once the protocol is
        // filled in, adds the wrapper.
        s.GerarXML();
        TProcCTe& p = s.CTe().procCTe;
        p.nProt = QStringLiteral("135250000000002");
        p.cStat = 100;
        p.chCTe = s.NumID();
        proc = XmlCTeSemDeclaracao(s.GerarXML());
    }
    ASSERT_TRUE(proc.startsWith(QStringLiteral("<cteProcSimp")));
    TAmbienteCTe amb(false);
    TConhecimentos& lista = amb.comp.Conhecimentos();
    ASSERT_TRUE(lista.LoadFromString(proc + proc));
    ASSERT_EQ(lista.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(lista[i].XMLOriginal().endsWith(QStringLiteral("</cteProcSimp>")));
        EXPECT_EQ(lista[i].CTe().procCTe.nProt, QStringLiteral("135250000000002"));
        EXPECT_EQ(lista[i].CTe().procCTe.cStat, 100);
    }
}

TEST(ListaCTe, GravaNaPastaDoCTeOuNoCaminhoDado) {
    TAmbienteCTe amb(false);
    Conhecimento& doc = amb.comp.Conhecimentos().Add();
    CTeCompleto(doc.CTe(), mdRodoviario);
    // Before generation there is no key to name the file with, so asking for the path raises an
    // exception. GravarXML generates the text by itself.
    EXPECT_THROW(doc.CalcularNomeArquivoCompleto(), EVizeCTeException);
    ASSERT_TRUE(doc.GravarXML());
    EXPECT_TRUE(doc.NomeArq.endsWith(u'/' + doc.NumID() + QStringLiteral("-cte.xml")));
    EXPECT_TRUE(doc.NomeArq.startsWith(amb.Pasta(QStringLiteral("cte"))));
    EXPECT_TRUE(QFileInfo::exists(doc.NomeArq));

    const QString proprio = amb.Pasta(QStringLiteral("outra/meu.xml"));
    // A name that already has a full path wins over the folder argument, which is not even
    // created. The folder of the given path did not exist and is made on saving, and NomeArq moves
    // to the new file.
    ASSERT_TRUE(doc.GravarXML(proprio, amb.Pasta(QStringLiteral("ignorada"))));
    EXPECT_EQ(doc.NomeArq, proprio);
    EXPECT_TRUE(LerArquivo(proprio).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CTe"));
    EXPECT_FALSE(QFileInfo::exists(amb.Pasta(QStringLiteral("ignorada"))));
}

// Printing a document, printing an event and mailing a document must all raise a CT-e exception
// here, where no DACTE is attached.
TEST(ListaCTe, ImpressaoSemDACTEAvisa) {
    TAmbienteCTe amb(false);
    Conhecimento& doc = amb.comp.Conhecimentos().Add();
    try {
        doc.Imprimir();
        FAIL();
    } catch (const EVizeCTeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente DACTE não associado."));
    }
    EXPECT_THROW(amb.comp.ImprimirEvento(), EVizeCTeException);
    EXPECT_THROW(doc.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("CT-e")), EVizeCTeException);
}

// In FSDA contingency the normal address gains a sign parameter with the Base64 signature of the
// key. openssl verifies it with the public half of the client certificate, so the check does not
// rest on the component's own code.
TEST(ListaCTe, QRCodeEmContingenciaLevaAssinaturaDaChave) {
    TAmbienteCTe amb;
    const QString chave = ChaveTeste(57, 42);
    const QString normal = amb.comp.GetURLQRCode(35, taHomologacao, teNormal, chave, 4.0);
    EXPECT_EQ(normal, QRCodeTeste(chave));
    const QString fsda = amb.comp.GetURLQRCode(35, taHomologacao, teFSDA, chave, 4.0);
    ASSERT_TRUE(fsda.startsWith(normal + QStringLiteral("&sign=")));
    // 6 is the length of the text &sign= that stands between the normal address and the signature.
    const QByteArray assinatura = QByteArray::fromBase64(fsda.mid(normal.size() + 6).toLatin1());

    QTemporaryDir d;
    // The key is written bare, without a line break, because openssl hashes the exact bytes of the
    // file.
    qelt::test::GravarArquivo(d.filePath(QStringLiteral("chave")), chave.toLatin1());
    qelt::test::GravarArquivo(d.filePath(QStringLiteral("sig")), assinatura);
    qelt::test::GravarArquivo(d.filePath(QStringLiteral("cert.pem")),
                              qelt::fiscal::teste::Pki().cliente.CertPem());
    QProcess chavePub;
    // The verify option below takes a public key and not a certificate, so the key is first
    // extracted to its own file.
    chavePub.start(QStringLiteral("openssl"),
                   {QStringLiteral("x509"), QStringLiteral("-in"), d.filePath(QStringLiteral("cert.pem")),
                    QStringLiteral("-pubkey"), QStringLiteral("-noout"), QStringLiteral("-out"),
                    d.filePath(QStringLiteral("pub.pem"))});
    ASSERT_TRUE(chavePub.waitForFinished(60000));
    QProcess verifica;
    verifica.start(QStringLiteral("openssl"),
                   {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-verify"),
                    d.filePath(QStringLiteral("pub.pem")), QStringLiteral("-signature"),
                    d.filePath(QStringLiteral("sig")), d.filePath(QStringLiteral("chave"))});
    ASSERT_TRUE(verifica.waitForFinished(60000));
    // openssl leaves with 0 only when the signature matches the key text.
    EXPECT_EQ(verifica.exitCode(), 0) << verifica.readAllStandardError().constData();
}

} // namespace
} // namespace qelt::fiscal::cte::teste
