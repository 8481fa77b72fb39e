/*
 * Loads certificates into TDFeSSL through its OpenSSL back-end and checks the facts read from
 * them. A certificate can come from bytes in memory, a PFX file, a URL or a serial number, and
 * choosing one source drops others. The setters just record the choice: problems such as a wrong
 * password or a missing file show up when CarregarCertificado runs, directly or through the first
 * getter. The certificates come from the test authority in Pki(), apart from those a test makes
 * for itself.
 */
#include "CertificadosTeste.h"
#include "fiscal/core/certificados/DFeOpenSSL.h"
#include "fiscal/core/certificados/DadosCertificado.h"
#include "fiscal/core/documentos/DFeException.h"
#include "support/Mensagem.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::teste;

namespace {

using qelt::test::MensagemDe;

// The CN is split at its colon: the name goes to RazaoSocial, and the number to CNPJ if its check
// digits hold. CNPJ may therefore contain a person's CPF, or be empty while the name is filled.
TEST(DadosCertificado, FactsDerivedFromTheNames) {
    struct Caso {
        const char* subject;
        const char* razao;
        const char* cnpj;
    } casos[] = {
        {"C=BR, O=ICP-Brasil, CN=EMPRESA TESTE LTDA:11222333000181", "EMPRESA TESTE LTDA", "11222333000181"},
        {"C=BR, CN=FULANO DE TAL:52998224725", "FULANO DE TAL", "52998224725"}, // e-CPF
        {"CN=SEM DOIS PONTOS, OU=Teste, O=X", "SEM DOIS PONTOS", ""},           // no colon
        {"CN=EMPRESA:11222333000199", "EMPRESA", ""},                           // bad check digits
        {"O=Sem CN", "", ""},
    };
    for (const Caso& c : casos) {
        TDadosCertificado d;
        d.SetSubjectName(QString::fromUtf8(c.subject));
        EXPECT_EQ(d.RazaoSocial, QString::fromUtf8(c.razao)) << c.subject;
        EXPECT_EQ(d.CNPJ, QString::fromUtf8(c.cnpj)) << c.subject;
    }
    TDadosCertificado d;
    d.SetIssuerName(QStringLiteral("C=BR, O=ICP-Brasil, CN=AC SAFEWEB RFB v5"));
    // The ending " RFB v5" is dropped from the authority's name, while a name without it, such as
    // AC Raiz, stays whole.
    EXPECT_EQ(d.Certificadora, QStringLiteral("AC SAFEWEB"));
    d.SetIssuerName(QStringLiteral("CN=AC Raiz, O=ICP"));
    EXPECT_EQ(d.Certificadora, QStringLiteral("AC Raiz"));
    d.Clear();
    EXPECT_TRUE(d.IssuerName().isEmpty());
    EXPECT_EQ(d.Tipo, tpcDesconhecido);
}

TEST(CertificadoOpenSSL, LoadsModernAndLegacyPkcs12AndReadsTheFacts) {
    for (bool legado : {false, true}) {
        // A new object for each packaging, so the second pass cannot succeed with the certificate
        // left by the first.
        TDFeSSL ssl;
        ConfigurarOpenSSL(ssl, Pki().cliente, legado);
        EXPECT_FALSE(ssl.CertificadoLido());
        // A getter loads the certificate first.
        EXPECT_EQ(ssl.CertCNPJ(), QStringLiteral("11222333000181")) << legado;
        EXPECT_TRUE(ssl.CertificadoLido());
        EXPECT_EQ(ssl.CertRazaoSocial(), QStringLiteral("EMPRESA TESTE LTDA"));
        EXPECT_EQ(ssl.CertNumeroSerie(), QStringLiteral("1A2B3C4D"));
        EXPECT_EQ(ssl.CertCertificadora(), QStringLiteral("AC TESTE"));
        EXPECT_EQ(ssl.CertTipo(), tpcA1);
        EXPECT_TRUE(ssl.CertSubjectName().endsWith(QStringLiteral("CN=EMPRESA TESTE LTDA:11222333000181")));
        const QDateTime venc = ssl.CertDataVenc();
        // X.509 dates are in UTC, so the expiry has been converted by the time it is returned.
        EXPECT_EQ(venc.timeSpec(), Qt::LocalTime);
        // The certificate is made during the run, so its expiry is compared with 365 days from
        // now, with two minutes of slack.
        EXPECT_LE(qAbs(venc.secsTo(QDateTime::currentDateTime().addDays(365))), 120);
        EXPECT_EQ(ssl.DadosCertificado().DERBase64.toLatin1(), Pki().cliente.CertDer().toBase64());
        // 40 hexadecimal digits are 20 bytes, the size of a SHA-1 hash.
        EXPECT_EQ(ssl.DadosCertificado().ThumbPrint.size(), 40);
    }
}

TEST(CertificadoOpenSSL, CnpjFromTheIcpBrasilAttributeWhenTheNameHasNone) {
    qelt::test::TOpcoesCert o;
    o.subject = "/C=BR/O=ICP-Brasil/CN=EMPRESA SEM CNPJ NO NOME";
    // The CN has no number, so the CNPJ has to be found in this alternative-name attribute.
    o.extensoes << "subjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:11222333000181";
    o.serial = 77;
    const auto cert = qelt::test::CriarCertificado(o, &Pki().ca);
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl, cert);
    EXPECT_EQ(ssl.CertCNPJ(), QStringLiteral("11222333000181"));
    EXPECT_EQ(ssl.CertRazaoSocial(), QStringLiteral("EMPRESA SEM CNPJ NO NOME"));

    // e-CPF: birth date (8), then the CPF (11) in the 2.16.76.1.3.1 attribute.
    o.subject = "/C=BR/CN=FULANO SEM CPF NO NOME";
    // After the 8 digits of 01011980 come the 11 of 52998224725; the zeros fill the rest and must
    // not be read as part of the CPF.
    o.extensoes = {"subjectAltName=otherName:2.16.76.1.3.1;OCTETSTRING:0101198052998224725000000000000"};
    const auto ecpf = qelt::test::CriarCertificado(o, &Pki().ca);
    // The same object is configured again, so the company's CNPJ from the first certificate must
    // give way to the new one.
    ConfigurarOpenSSL(ssl, ecpf);
    EXPECT_EQ(ssl.CertCNPJ(), QStringLiteral("52998224725"));
}

TEST(CertificadoOpenSSL, WrongPasswordAndDamagedDataGiveThePasswordText) {
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    ssl.SetSenha("errada");
    const QString m = MensagemDe([&] { ssl.CarregarCertificado(); });
    EXPECT_TRUE(m.startsWith(QStringLiteral(
        "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\nError: ")))
        << m.toStdString();
    EXPECT_FALSE(ssl.CertificadoLido());
    // Data that is no PKCS#12 at all gets the same text as a wrong password, so the message alone
    // does not tell which of the two happened.
    ssl.SetDadosPFX("isto nao e um pkcs12");
    EXPECT_TRUE(
        MensagemDe([&] { ssl.CarregarCertificado(); }).contains(QStringLiteral("Provavelmente a senha")));
}

TEST(CertificadoOpenSSL, SourcesClearEachOtherAndUnload) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    EXPECT_EQ(
        MensagemDe([&] { ssl.CarregarCertificado(); }),
        QStringLiteral("Nenhum certificado digital configurado: informe o arquivo PFX ou o número de série "
                       "na aba \"Certificado\" de Configurações > Configurações Fiscais."));

    // Spaces are removed and letters put in upper case, so serials copied from other programs
    // compare equal.
    ssl.SetNumeroSerie(QStringLiteral("  1a 2b 3c4d "));
    EXPECT_EQ(ssl.NumeroSerie(), QStringLiteral("1A2B3C4D"));
    // No folder store: loading by serial stays refused by this back-end.
    EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
              QStringLiteral("\"CarregarCertificadoDeNumeroSerie\" não suportado em: TDFeOpenSSL"));

    ssl.SetArquivoPFX(QStringLiteral("/cache/cert.pfx"));
    ssl.SetURLPFX(QStringLiteral("https://127.0.0.1:1/cert.pfx"));
    EXPECT_EQ(ssl.ArquivoPFX(), QStringLiteral("/cache/cert.pfx")); // the download cache stays
    EXPECT_TRUE(ssl.NumeroSerie().isEmpty());
    ssl.SetDadosPFX(Pki().cliente.Pkcs12(kSenha));
    // Bytes in memory replace both the URL and the file path, including the path that setting the
    // URL had left in place.
    EXPECT_TRUE(ssl.URLPFX().isEmpty());
    EXPECT_TRUE(ssl.ArquivoPFX().isEmpty());

    ssl.SetSenha(kSenha);
    ssl.CarregarCertificado();
    ASSERT_TRUE(ssl.CertificadoLido());
    ssl.SetSenha(kSenha); // the same password keeps the certificate
    EXPECT_TRUE(ssl.CertificadoLido());
    // A different password unloads the certificate, which was opened with the old one.
    ssl.SetSenha("outra");
    EXPECT_FALSE(ssl.CertificadoLido());
    EXPECT_EQ(ssl.Senha(), QByteArray("outra"));
}

TEST(CertificadoOpenSSL, FileSourceEndsAsDataInMemory) {
    const QString arquivo = PastaTeste().filePath(QStringLiteral("empresa.pfx"));
    qelt::test::GravarArquivo(arquivo, Pki().cliente.Pkcs12(kSenha, true));
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSenha(kSenha);
    ssl.SetArquivoPFX(arquivo);
    ssl.CarregarCertificado();
    EXPECT_TRUE(ssl.CertificadoLido());
    // Loading turns the file into bytes held in memory and clears its path, so DadosPFX is the
    // source from here on.
    EXPECT_TRUE(ssl.ArquivoPFX().isEmpty());
    EXPECT_FALSE(ssl.DadosPFX().isEmpty());

    // Setting a path that does not exist is accepted; the error comes when loading.
    ssl.SetArquivoPFX(PastaTeste().filePath(QStringLiteral("falta.pfx")));
    EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
              QStringLiteral("Arquivo: ") + PastaTeste().filePath(QStringLiteral("falta.pfx")) +
                  QStringLiteral(" não encontrado"));
}

TEST(CertificadoOpenSSL, FolderStoreBySerialNumber) {
    QTemporaryDir pasta;
    const auto& cli = Pki().cliente;
    // In the folder store each file is named after its certificate's serial, with either a .pfx or
    // a .p12 ending.
    qelt::test::GravarArquivo(pasta.filePath(cli.Serial() + QStringLiteral(".pfx")), cli.Pkcs12(kSenha));
    qelt::test::GravarArquivo(pasta.filePath(Pki().vencido.Serial() + QStringLiteral(".p12")),
                              Pki().vencido.Pkcs12("outra senha"));
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.PastaCertificados = pasta.path();
    ssl.SetSenha(kSenha);
    ssl.LerCertificadosStore();
    ASSERT_EQ(ssl.ListaCertificados().Count(), 2);
    // This file cannot be opened with the password in use, yet it is listed with its serial, which
    // the file name supplies.
    EXPECT_EQ(ssl.ListaCertificados()[0].NumeroSerie, QStringLiteral("0BAD"));
    EXPECT_TRUE(ssl.ListaCertificados()[0].SubjectName().isEmpty()); // another password
    EXPECT_EQ(ssl.ListaCertificados()[1].RazaoSocial, QStringLiteral("EMPRESA TESTE LTDA"));
    // Listing does not settle the type; the same certificate reports tpcA1 once it is loaded.
    EXPECT_EQ(ssl.ListaCertificados()[1].Tipo, tpcDesconhecido);

    ssl.SetNumeroSerie(cli.Serial().toLower());
    ssl.CarregarCertificado();
    EXPECT_EQ(ssl.CertCNPJ(), QStringLiteral("11222333000181"));
    // Unlike a file path, which is cleared by loading, the serial remains set.
    EXPECT_EQ(ssl.NumeroSerie(), QStringLiteral("1A2B3C4D")); // still the source
    // The HTTP back-end presents the file's bytes.
    QFile f(pasta.filePath(cli.Serial() + QStringLiteral(".pfx")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(ssl.SSLCryptClass().CertPFXData(), f.readAll());
    ssl.SetNumeroSerie(QStringLiteral("FFFF"));
    EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
              QStringLiteral("Certificado Série: \"FFFF\", não encontrado!"));
}

// The first eight digits decide: 11222333 is the same for branch 0001 and branch 0002, while
// 11444777 belongs to another company. Punctuation is ignored.
TEST(CertificadoOpenSSL, ValidarCNPJCertificadoComparesTheRoot) {
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    EXPECT_NO_THROW(ssl.ValidarCNPJCertificado(QStringLiteral("11.222.333/0001-81")));
    EXPECT_NO_THROW(ssl.ValidarCNPJCertificado(QStringLiteral("11222333000262"))); // another branch
    EXPECT_NO_THROW(ssl.ValidarCNPJCertificado(QStringLiteral("529.982.247-25"))); // a CPF: nothing tested
    EXPECT_EQ(MensagemDe([&] { ssl.ValidarCNPJCertificado(QStringLiteral("11444777000161")); }),
              QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
    // The root matches the certificate's, so this refusal can only come from the check digits: 99
    // where 81 is right.
    EXPECT_TRUE(MensagemDe([&] {
                    ssl.ValidarCNPJCertificado(QStringLiteral("11222333000199"));
                }).startsWith(QStringLiteral("Erro CNPJ Documento: ")));
}

TEST(CertificadoOpenSSL, PublicCertificateAndVersion) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    EXPECT_FALSE(ssl.CarregarCertificadoPublico({}));
    EXPECT_FALSE(ssl.CarregarCertificadoPublico("bm90IGEgY2VydA=="));
    // The DER form is enough here: no private key or password is needed, and an expired
    // certificate is accepted too.
    ASSERT_TRUE(ssl.CarregarCertificadoPublico(Pki().vencido.CertDer().toBase64()));
    EXPECT_EQ(ssl.DadosCertificado().RazaoSocial, QStringLiteral("EMPRESA VENCIDA LTDA"));
    EXPECT_LT(ssl.DadosCertificado().DataVenc, QDateTime::currentDateTime());

    // A cast to a reference throws if the back-end is of another class, so the test stops here
    // instead of going on with a null pointer.
    auto& openssl = dynamic_cast<TDFeOpenSSL&>(ssl.SSLCryptClass());
    EXPECT_TRUE(openssl.Versao().startsWith(QStringLiteral("OpenSSL 3")));
    EXPECT_FALSE(openssl.OpenSSLOldVersion());
}

} // namespace
