// The NF-e component frame, the NFC-e QR code, the note list and the local rules.
#include "Esquema.h"
#include "NotaTeste.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/nfe/EsquemaNFeDeFora.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/RegrasNegocios.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "support/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// The component with its folders in a temporary place, the test certificate and the
// schemas of the writer tests.
struct TComponenteNFeTeste {
    // Declared before comp, so it is destroyed after it: the component never outlives the folder
    // that its paths point into.
    QTemporaryDir pasta;
    TVizeNFe comp;
    TComponenteNFeTeste(TpcnModeloDF modelo = moNFe) {
        TConfiguracoesNFe& c = comp.Configuracoes();
        c.Geral().SetModeloDF(modelo);
        c.Arquivos().SetPathSalvar(pasta.filePath(QStringLiteral("docs")));
        c.Arquivos().PathNFe = pasta.filePath(QStringLiteral("notas"));
        c.Arquivos().SepararPorModelo = true;
        // The schema folder is taken from the location of the test schema file. QFileInfo::path()
        // gives no trailing slash, so one is added.
        c.Arquivos().SetPathSchemas(QFileInfo(qelt::test::EsquemaNFe()).path() + u'/');
        c.WebServices().Ambiente = taProducao;
        c.WebServices().TimeZoneConf.SetModoDeteccao(tzPCN);
        teste::ConfigurarOpenSSL(comp.SSL());
        // A fixed clock, 30 seconds after the 10:15:30 issue time of the sample note, so nothing
        // that depends on the time of day changes from run to run.
        comp.Relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(10, 16, 0)); };
    }
};

// Computes the expected hash with the openssl program, so the component's own SHA-1 is compared
// with an independent one. The output has a label before the digest, hence the last
// space-separated word is kept, in upper case as the QR code writes it. If openssl gives no
// output, the result is an empty string and the comparison with a real hash fails.
QString Sha1Openssl(const QByteArray& dados) {
    QProcess p;
    p.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha1")});
    p.write(dados);
    // openssl only prints the digest once its input ends; without this it would wait until the
    // timeout.
    p.closeWriteChannel();
    p.waitForFinished(10000);
    const QString saida = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    return saida.section(u' ', -1).toUpper();
}

// Checks the signature with xmlsec1, independently of the component's own VerificarAssinatura. The
// document has no DTD, so --id-attr tells the program that Id on infNFe is the identifier that the
// signature's reference points to. --insecure leaves the certificate chain out of the check. The
// program's error stream goes to saida, for the failure message.
bool XmlsecVerifica(const QString& xml, QString& saida) {
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("nota.xml"));
    QFile f(arq);
    f.open(QIODevice::WriteOnly);
    f.write(xml.toUtf8());
    // Closed before the program starts, so that the whole text is on disk when it is read.
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--insecure"),
                                        QStringLiteral("--id-attr:Id"), QStringLiteral("infNFe"), arq});
    p.waitForFinished(20000);
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

TEST(VizeNFe, ConfiguracoesEFatosDoModelo) {
    TVizeNFe comp;
    TConfiguracoesNFe& c = comp.Configuracoes();
    // The defaults are read before any setter is called, so these lines fix what a fresh component
    // starts with.
    EXPECT_EQ(c.Geral().ModeloDF(), moNFe);
    EXPECT_EQ(c.Geral().ModeloDFCodigo(), 55);
    EXPECT_EQ(c.Geral().VersaoDF(), ve400);
    EXPECT_EQ(c.Geral().VersaoQRCode, veqr200);
    EXPECT_EQ(c.WebServices().ResourceName, QStringLiteral("VIZeNFeServicos"));
    c.Geral().SetModeloDF(moNFCe);
    EXPECT_EQ(c.Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(comp.GetNomeModeloDFe(), QStringLiteral("NFCe"));
    // The identifier is always six characters long: a short one is padded with zeros on the left
    // ("1" gives "000001") and a long one keeps its first six ("1234567" gives "123456").
    c.Geral().SetIdCSC(QStringLiteral("1"));
    EXPECT_EQ(c.Geral().IdCSC(), QStringLiteral("000001"));
    c.Geral().SetIdCSC(QStringLiteral("1234567"));
    EXPECT_EQ(c.Geral().IdCSC(), QStringLiteral("123456"));
    c.Geral().SetCSC(QStringLiteral("  segredo "));
    EXPECT_EQ(c.Geral().CSC(), QStringLiteral("segredo"));

    EXPECT_TRUE(TVizeNFe::CstatCancelada(135));
    EXPECT_TRUE(TVizeNFe::CstatCancelada(155));
    EXPECT_FALSE(TVizeNFe::CstatCancelada(100));
    // The answer depends on layout, model and state together: layout 3.10 with NFC-e is true for
    // state 35 but false for 13, and layout 3.00 is false even for 35.
    EXPECT_TRUE(comp.EhAutorizacao(ve310, moNFCe, 35));
    EXPECT_FALSE(comp.EhAutorizacao(ve310, moNFCe, 13));
    EXPECT_FALSE(comp.EhAutorizacao(ve300, moNFe, 35));
    EXPECT_EQ(comp.GetNomeSchema(QStringLiteral("NfeAutorizacao")), QStringLiteral("Nfe"));
    // A service that only supplies an address has no schema, and the empty name says so.
    EXPECT_TRUE(comp.GetNomeSchema(QStringLiteral("URL-QRCode")).isEmpty());
    // The event schema is chosen by the content of tpEvento, and the spaces around 110111 must not
    // get in the way.
    EXPECT_EQ(comp.IdentificaSchema(QStringLiteral("<infEvento><tpEvento> 110111 </tpEvento>")),
              schEnvEventoCancNFe);
    EXPECT_EQ(comp.IdentificaSchema(QStringLiteral("<infEvento><tpEvento>210210</tpEvento>")),
              schEnvConfRecebto);
    EXPECT_EQ(comp.IdentificaSchema(QStringLiteral("<infEvento><tpEvento>110110</tpEvento>")), schEnvCCe);

    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    nota.Dest.EnderDest.UF = QStringLiteral("EX");
    nota.Ide.tpEmis = teFSDA;
    const QString chave = comp.GerarChaveContingencia(nota);
    // The 36 digits are checked by position: 0 to 2 hold 99 for the recipient in EX and 5 for the
    // emission type, 3 to 16 are zeros, 17 to 30 hold the total in cents (29.97 gives 2997), 31
    // and 32 hold the two ICMS flags, 33 and 34 the day (10), and the last one is the check digit.
    ASSERT_EQ(chave.size(), 36);
    EXPECT_TRUE(chave.startsWith(QStringLiteral("995") + QString(14, u'0')));
    EXPECT_EQ(chave.mid(17, 14), QStringLiteral("00000000002997"));
    EXPECT_EQ(chave.mid(31, 4), QStringLiteral("1210"));
}

TEST(VizeNFeQRCode, HashesDasVersoes1e2ConferemComOpenssl) {
    TComponenteNFeTeste t(moNFCe);
    TGeralConfNFe& g = t.comp.Configuracoes().Geral();
    TNFe nota;
    qelt::test::PreencherNota(nota, 65);
    qelt::test::AssinaturaFicticia(nota);
    TNFeW w(nota);
    // The writer stores the key in nota.infNFe.ID, from which the QR code takes it, so it must run
    // before GetURLQRCode. The ID starts with "NFe", which mid(3) removes below.
    w.GerarXml();

    g.VersaoQRCode = veqr100;
    EXPECT_THROW(t.comp.GetURLQRCode(nota), EVizeNFeException); // no CSC: no QR code
    g.SetIdCSC(QStringLiteral("15"));
    g.SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    const QString v1 = t.comp.GetURLQRCode(nota);
    // Keeps what lies between the question mark and the hash parameter. This is the text that the
    // hash is computed over, with the CSC added straight after it and not shown in the address.
    const QString p1 = v1.section(u'?', 1).section(QStringLiteral("&cHashQRCode="), 0, 0);
    EXPECT_TRUE(p1.startsWith(QStringLiteral("chNFe=") + nota.infNFe.ID.mid(3) +
                              QStringLiteral("&nVersao=100&tpAmb=1&dhEmi=")));
    EXPECT_FALSE(p1.contains(QStringLiteral("cDest"))) << "no recipient";
    // SP writes the date-time and digest hex in lower case
    EXPECT_TRUE(p1.contains(QString::fromLatin1(QByteArray("2026-03-10T10:15:30-03:00").toHex())));
    EXPECT_TRUE(p1.endsWith(QStringLiteral("&cIdToken=000015")));
    EXPECT_EQ(v1.section(QStringLiteral("&cHashQRCode="), 1), Sha1Openssl((p1 + g.CSC()).toLatin1()));

    g.VersaoQRCode = veqr200;
    const QString v2 = t.comp.GetURLQRCode(nota);
    EXPECT_TRUE(v2.startsWith(QStringLiteral("https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/"
                                             "ConsultaQRCode.aspx?p=")));
    const QStringList campos = v2.section(QStringLiteral("?p="), 1).split(u'|');
    ASSERT_EQ(campos.size(), 5); // key, 2, environment, identifier, hash
    // Version 2 writes the identifier without its leading zeros: "15" here, while version 1 above
    // writes the same setting as "000015".
    EXPECT_EQ(campos[3], QStringLiteral("15"));
    // The hashed text is key|2|environment|15 with the CSC joined directly to the identifier, with
    // no bar between them.
    EXPECT_EQ(campos[4],
              Sha1Openssl((campos.mid(0, 3).join(u'|') + QStringLiteral("|15") + g.CSC()).toLatin1()));

    // offline: day, total and digest before the identifier
    nota.Ide.tpEmis = teOffLine;
    // The emission type is one of the digits of the key, so the note has to be written again after
    // changing it; otherwise the QR code would carry the old key.
    w.GerarXml();
    const QStringList off = t.comp.GetURLQRCode(nota).section(QStringLiteral("?p="), 1).split(u'|');
    // The eight fields are key, version, environment, day, total, digest, identifier and hash. The
    // hash covers the first seven, followed by the CSC.
    ASSERT_EQ(off.size(), 8);
    EXPECT_EQ(off[3], QStringLiteral("10"));
    EXPECT_EQ(off[4], QStringLiteral("21.00"));
    // The hex is made from the characters of the base64 digest, not from the bytes they decode to,
    // so it is longer than 40 digits.
    EXPECT_EQ(off[5], QString::fromLatin1(nota.signature.DigestValue.toLatin1().toHex()));
    EXPECT_EQ(off[7], Sha1Openssl((off.mid(0, 7).join(u'|') + g.CSC()).toLatin1()));

    // version 3 online carries no CSC
    g.VersaoQRCode = veqr300;
    nota.Ide.tpEmis = teNormal;
    // Written again so that the key goes back to normal emission before version 3 is tried.
    w.GerarXml();
    EXPECT_TRUE(t.comp.GetURLQRCode(nota).endsWith(nota.infNFe.ID.mid(3) + QStringLiteral("|3|1")));
    // layout 3.10 falls back to version 1
    EXPECT_EQ(TVizeNFe::AjustarVersaoQRCode(veqr200, ve310), veqr000);
    EXPECT_EQ(t.comp.GetURLConsultaNFCe(35, taHomologacao, 4.00),
              QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta"));
    // This state's address has no scheme in front and is expected exactly so.
    EXPECT_EQ(t.comp.GetURLConsultaNFCe(12, taProducao, 4.00),
              QStringLiteral("www.sefaznet.ac.gov.br/nfce/consulta"));
}

TEST(NotasFiscais, CarregaAssinaValidaEGrava) {
    // a processed note between two plain ones loads one note per document
    TNFe base;
    qelt::test::PreencherNota(base, 55);
    TNFeW w(base);
    w.GerarXml();
    // The plain text is copied before the protocol is filled in. The writer works on base itself,
    // so the second GerarXml below gives the processed form of the same note.
    const QString nfe = w.Gerador.ArquivoFormatoXML;
    base.procNFe.nProt = QStringLiteral("135260000000001");
    base.procNFe.cStat = 100;
    base.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 2));
    w.GerarXml();
    const QString proc = w.Gerador.ArquivoFormatoXML;

    TComponenteNFeTeste t;
    TNotasFiscais& lista = t.comp.NotasFiscais();
    // Text without a note is reported by the return value, not by an exception.
    EXPECT_FALSE(lista.LoadFromString(QStringLiteral("<x/>")));
    // There is a line break after the first document and nothing between the second and the third,
    // so the split cannot rely on separators.
    ASSERT_TRUE(lista.LoadFromString(nfe + QStringLiteral("\n") + proc + nfe));
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista[1].cStat(), 100);
    EXPECT_TRUE(lista[1].Confirmada());
    // The note after the processed one must end at its own closing tag and must not drag along
    // anything from its neighbour.
    EXPECT_TRUE(lista[2].XMLOriginal().endsWith(QStringLiteral("</NFe>")));
    EXPECT_EQ(lista[0].NFe().Det.Count(), 2);

    NotaFiscal& n = lista[0];
    n.Assinar();
    EXPECT_FALSE(n.NFe().signature.DigestValue.isEmpty());
    EXPECT_NO_THROW(n.Validar());
    EXPECT_TRUE(n.VerificarAssinatura()) << n.ErroValidacao().toStdString();
    QString saida;
    // The same signed text now goes through the outside program, so an error shared by the
    // component's signing and verifying code would still show.
    EXPECT_TRUE(XmlsecVerifica(n.XMLAssinado(), saida)) << saida.toStdString();
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(n.XMLAssinado().toUtf8(), qelt::test::EsquemaNFe()));
    // saved when signed, under the key, in the NF-e folder of the model
    const QString arquivo = n.CalcularNomeArquivoCompleto();
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/NFe/") + n.NumID() + QStringLiteral("-nfe.xml")));
    EXPECT_TRUE(QFileInfo::exists(arquivo));

    // a schema failure names the note
    n.NFe().Ide.natOp.clear();
    // Validar works on the XML text, so the text has to be rebuilt before the emptied natOp can be
    // noticed.
    n.GerarXML();
    try {
        n.Validar();
        // Reached only when Validar lets the incomplete note through, which must count as a
        // failure.
        ADD_FAILURE();
    } catch (const EVizeNFeException& e) {
        // The 123 is the number of the sample note, by which the user finds it in a batch.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Falha na validação dos dados da nota: 123\r\n")));
        EXPECT_TRUE(n.ErroValidacaoCompleto().size() > n.ErroValidacao().size());
    }

    // A note just added has no data, and hence no key to name a file by. Naming, printing and
    // mailing it must each raise the component's exception.
    NotaFiscal& nova = lista.Add();
    EXPECT_THROW(nova.CalcularNomeArquivoCompleto(), EVizeNFeException);
    EXPECT_THROW(nova.Imprimir(), EVizeNFeException);
    EXPECT_THROW(nova.EnviarEmail(QStringLiteral("a@b.c"), QStringLiteral("x")), EVizeNFeException);
}

TEST(NotasFiscais, NFCeAssinadaComQRCodeValidaEVerifica) {
    TComponenteNFeTeste t(moNFCe);
    TGeralConfNFe& g = t.comp.Configuracoes().Geral();
    NotaFiscal& n = t.comp.NotasFiscais().Add();
    qelt::test::PreencherNota(n.NFe(), 65);
    try {
        // With no CSC set there can be no QR code, which an NFC-e must carry, so signing has to
        // stop with this message.
        n.Assinar();
        ADD_FAILURE();
    } catch (const EVizeNFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CSC e Id do CSC da NFC-e não informados."));
    }
    // The refusal must come before any signing: a digest left in the model would make the note
    // look signed.
    EXPECT_TRUE(n.NFe().signature.DigestValue.isEmpty()); // not signed

    g.SetIdCSC(QStringLiteral("1"));
    g.SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    n.Assinar();
    const QString xml = n.XMLAssinado();
    // The default QR code version is 2, whose address has bars but no ampersand. Its text is
    // therefore the same in the XML as in the model and can be searched for unescaped.
    EXPECT_TRUE(xml.contains(QStringLiteral("<infNFeSupl><qrCode>") + n.NFe().infNFeSupl.qrCode))
        << xml.toStdString();
    EXPECT_EQ(n.NFe().infNFeSupl.urlChave, QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta"));
    EXPECT_NO_THROW(n.Validar());
    EXPECT_TRUE(n.VerificarAssinatura()) << n.ErroValidacao().toStdString();
    QString saida;
    EXPECT_TRUE(XmlsecVerifica(xml, saida)) << saida.toStdString();

    // the certificate must belong to the issuer
    n.NFe().Emit.CNPJCPF = QStringLiteral("11444777000161");
    EXPECT_ANY_THROW(n.Assinar());
}

namespace {

TContextoRegras Contexto() {
    TContextoRegras c;
    c.UFCodigo = 35;
    c.Ambiente = taProducao;
    // The same instant as the component's fixed clock. The sample note, issued at 10:15:30, is
    // neither late nor in the future, and the date cases below are measured from here.
    c.Agora = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 0));
    return c;
}

// A clean note of the model, its key built by the writer.
void NotaLimpa(TNFe& n, int modelo) {
    qelt::test::PreencherNota(n, modelo);
    n.Emit.CNPJCPF = QStringLiteral("11222333000181");
    n.Emit.IE = QStringLiteral("110042490114");
    n.Ide.cNF = 48213906;
    if (modelo == 65) n.Dest.indIEDest = inNaoContribuinte;
    // The change has to agree with the payment: 50 paid for a total of 21 gives 29. Without it the
    // clean NFC-e would not balance.
    if (modelo == 65) n.pag.vTroco = 50 - 21;
    n.Det[0].Prod.cEAN = n.Det[0].Prod.cEANTrib = QStringLiteral("SEM GTIN");
    // The sample note of model 55 has two items, so the second one is adjusted for that model
    // only.
    if (modelo == 55) n.Det[1].Prod.cEAN = n.Det[1].Prod.cEANTrib = QStringLiteral("SEM GTIN");
    // The writer runs last because the key is built from the fields set above. Anything changed
    // after this point no longer matches the key.
    TNFeW w(n);
    w.GerarXml();
}

struct TCasoRegra {
    int modelo;
    // The start of the expected line. Rule texts begin with the code and a dash, as in
    // "229-Rejeição", so the dash keeps a code from matching a longer number.
    const char* codigo;
    // Runs after the clean note has its key, and the key is not rebuilt afterwards. The case for
    // 502 depends on this.
    std::function<void(TNFe&)> quebrar;
};

} // namespace

TEST(RegrasNegocios, NotaLimpaPassaECadaRegraDisparaNaNotaQueAQuebra) {
    for (int modelo : {55, 65}) {
        TNFe n;
        NotaLimpa(n, modelo);
        // The fired rules are joined and compared with an empty text, so a failure prints which
        // rules the clean note set off. Without this check the cases below would prove little,
        // since a rule could be firing on every note.
        EXPECT_EQ(RegrasQueDisparam(n, Contexto()).join(u'\n'), QString()) << modelo;
    }
    // Each case changes one thing in the clean note. For 502 the number becomes 124 while the key
    // still says 123. For 703 the issue time is six minutes after the context's 10:16, and for the
    // NFC-e's 704 six minutes before it; for 228 it is 37 days old. For 226 the city belongs to
    // state 33, not 35. For 611 the barcode ends in 8 where its check digit is 7, and for 208 the
    // CNPJ ends in 2 instead of 1.
    const TCasoRegra casos[] = {
        {55, "701-", [](TNFe& n) { n.infNFe.Versao = 3.00; }},
        {55, "502-", [](TNFe& n) { n.Ide.nNF = 124; }},
        {55, "226-", [](TNFe& n) { n.Emit.EnderEmit.cMun = 3304557; }},
        {55, "703-", [](TNFe& n) { n.Ide.dEmi = QDateTime(QDate(2026, 3, 10), QTime(10, 22, 0)); }},
        {55, "228-", [](TNFe& n) { n.Ide.dEmi = QDateTime(QDate(2026, 2, 1), QTime(10, 0)); }},
        {55, "252-", [](TNFe& n) { n.Ide.tpAmb = taHomologacao; }},
        {55, "229-", [](TNFe& n) { n.Emit.IE.clear(); }},
        {55, "208-", [](TNFe& n) { n.Dest.CNPJCPF = QStringLiteral("11444777000162"); }},
        {55, "724-", [](TNFe& n) { n.Dest.xNome.clear(); }},
        {55, "768-", [](TNFe&) {}},
        {55, "629-", [](TNFe& n) { n.Det[0].Prod.vProd = 22; }},
        {55, "777-", [](TNFe& n) { n.Det[0].Prod.NCM = QStringLiteral("2106"); }},
        {55, "889-", [](TNFe& n) { n.Det[0].Prod.cEAN.clear(); }},
        {55, "611-",
         [](TNFe& n) { n.Det[0].Prod.cEAN = n.Det[0].Prod.cEANTrib = QStringLiteral("7891000315508"); }},
        {55, "531-", [](TNFe& n) { n.Total.ICMSTot.vBC = 1; }},
        {55, "610-", [](TNFe& n) { n.Total.ICMSTot.vNF = 1; }},
        {55, "869-", [](TNFe& n) { n.pag.vTroco = 1; }},
        {55, "323-", [](TNFe& n) { n.autXML.New()->CNPJCPF = QStringLiteral("11222333000180"); }},
        {65, "704-", [](TNFe& n) { n.Ide.dEmi = QDateTime(QDate(2026, 3, 10), QTime(10, 10, 0)); }},
        {65, "706-", [](TNFe& n) { n.Ide.tpNF = tnEntrada; }},
        {65, "769-", [](TNFe& n) { n.pag.Clear(); }},
        {65, "725-", [](TNFe& n) { n.Det[0].Prod.CFOP = QStringLiteral("510"); }},
        {65, "725-", [](TNFe& n) { n.Det[0].Prod.CFOP.clear(); }},
        {65, "766-", [](TNFe& n) { n.Det[0].Imposto.ICMS.CST = cst10; }},
        {65, "865-", [](TNFe& n) { n.pag[0].vPag = 10; }},
    };
    for (const auto& c : casos) {
        TNFe n;
        NotaLimpa(n, c.modelo);
        // The function of this case does nothing: its change is the older layout version, set
        // here.
        if (QString::fromLatin1(c.codigo) == QLatin1String("768-")) n.infNFe.Versao = 3.10;
        c.quebrar(n);
        const QStringList linhas = RegrasQueDisparam(n, Contexto());
        // Only the expected code is looked for. One change may set off other rules too, and that
        // is accepted.
        bool achou = false;
        for (const QString& l : linhas)
            achou = achou || l.startsWith(QLatin1String(c.codigo));
        EXPECT_TRUE(achou) << c.codigo << " " << linhas.join(u'\n').toStdString();
    }
    // an NFC-e item with an allowed CFOP passes 725; the list joins equal texts once
    TComponenteNFeTeste t(moNFCe);
    TNotasFiscais& lista = t.comp.NotasFiscais();
    for (int i = 0; i < 2; ++i) {
        NotaFiscal& nota = lista.Add();
        NotaLimpa(nota.NFe(), 65);
        nota.NFe().Emit.IE.clear();
    }
    QString erros;
    EXPECT_FALSE(lista.ValidarRegrasdeNegocios(erros));
    // Both notes lack the IE and share the number 123, so their texts are equal: two failures, one
    // occurrence.
    EXPECT_EQ(erros.count(QStringLiteral("229-Rejeição")), 1);
    EXPECT_TRUE(erros.startsWith(QStringLiteral("Erro(s) nas Regras de negócios da nota: 123\r\n")));
}

namespace {

// A supplier's processed note, valid under the layout's schema (its signature stands in).
QString NotaDoFornecedor() {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    qelt::test::AssinaturaFicticia(nota);
    // With the protocol filled in before writing, the writer produces the processed form, as a
    // supplier would send it.
    nota.procNFe.nProt = QStringLiteral("135260000000001");
    nota.procNFe.cStat = 100;
    nota.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 2));
    TNFeW w(nota);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

// Returns the message of the refusal, or "<sem erro>" when the note is accepted, a text that
// matches none of the expected beginnings. It also checks that a refused note leaves nothing in
// the list, so the list must be empty when this is called.
QString Recusa(TNotasFiscais& lista, const QString& xml) {
    try {
        lista.LoadFromStringDeFora(xml, QStringLiteral("Arquivo fornecedor.xml"));
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(lista.Count(), 0);
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

} // namespace

// A note from outside is checked against the schema of its version before it is read: what
// fails is refused naming the file, the schema and what it says, in Portuguese; a version with
// no schema is read, the groups' required fields checked by the reader.
TEST(NotasFiscais, NotaDeForaConferidaNoEsquemaDaVersao) {
    // a component that only reads: no certificate or XML library chosen, the schema folder given
    TVizeNFe comp;
    comp.Configuracoes().Arquivos().SetPathSchemas(QFileInfo(qelt::test::EsquemaNFe()).path() + u'/');
    TNotasFiscais& lista = comp.NotasFiscais();
    const QString nota = NotaDoFornecedor();
    // the check runs: the component's folder has the schema of the note's version
    ASSERT_EQ(QFileInfo(EsquemaNFeDaVersao(comp, QStringLiteral("4.00"))).fileName(),
              QStringLiteral("nfe_v4.00.xsd"));
    EXPECT_TRUE(EsquemaNFeDaVersao(comp, QStringLiteral("4.01")).isEmpty());
    // The untouched note has to pass first; only then can the refusals below be put down to the
    // edits made in each case.
    ASSERT_TRUE(lista.LoadFromStringDeFora(nota, QStringLiteral("Arquivo fornecedor.xml")));
    // Recusa expects an empty list.
    lista.Clear();

    const QString prefixo =
        QStringLiteral("Arquivo fornecedor.xml não confere com o esquema nfe_v4.00.xsd: ");
    // Each text is edited in a fresh QString(nota), because replace and remove change the string
    // they are called on. The cases cover a value with the wrong form, a required element taken
    // out, reported at the element that follows it, and an element the layout does not have.
    const struct {
        const char* caso;
        QString xml;
        const char* diz; // the schema's complaint (TDec_1302 holds 13 digits, 2 places)
    } casos[] = {
        {"decimal",
         QString(nota).replace(QRegularExpression(QStringLiteral("<vNF>[^<]*</vNF>")),
                               QStringLiteral("<vNF>84,90</vNF>")),
         "Elemento <vNF>: o valor \"84,90\" não tem a forma do leiaute"},
        {"sem vSeg", QString(nota).remove(QRegularExpression(QStringLiteral("<vSeg>[^<]*</vSeg>"))),
         "Elemento <vDesc>: não é esperado aqui (esperado: <vSeg>)"},
        {"estranho",
         QString(nota).replace(QStringLiteral("</ICMSTot>"), QStringLiteral("<vX>1</vX></ICMSTot>")),
         "Elemento <vX>: não é esperado aqui"},
    };
    for (const auto& c : casos) {
        const QString m = Recusa(lista, c.xml);
        EXPECT_TRUE(m.startsWith(prefixo + QString::fromUtf8(c.diz))) << c.caso << ": " << m.toStdString();
    }
    // 8.000 observations: the schema allows 10
    QString obs;
    for (int i = 0; i < 8000; ++i)
        obs += QStringLiteral("<obsCont xCampo=\"c\"><xTexto>t</xTexto></obsCont>");
    const QString muitas = Recusa(
        lista, QString(nota).replace(QStringLiteral("</infAdic>"), obs + QStringLiteral("</infAdic>")));
    EXPECT_TRUE(muitas.startsWith(prefixo + QStringLiteral("Elemento <obsCont>: não é esperado aqui")))
        << muitas.toStdString();

    // a version without a schema is left to the reader, which refuses the missing total
    QString semEsquema =
        QString(nota).replace(QStringLiteral("versao=\"4.00\""), QStringLiteral("versao=\"4.01\""));
    // With vNF gone and no schema for 4.01, the complaint comes from the reader. Its message
    // therefore starts with the group and not with the file and schema names.
    semEsquema.remove(QRegularExpression(QStringLiteral("<vNF>[^<]*</vNF>")));
    EXPECT_TRUE(
        Recusa(lista, semEsquema).startsWith(QStringLiteral("Grupo <ICMSTot> sem o campo obrigatório <vNF>")))
        << Recusa(lista, semEsquema).toStdString();
}
