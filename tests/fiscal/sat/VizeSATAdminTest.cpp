/*
 * Runs the component's administration commands, batch reading, mail and schema validation. Most
 * tests use the SatFalsoTeste fixture: they script the answers, start the component, run a command
 * and compare what the library received with what was logged, loaded or saved. Mail goes to a
 * recorder in place of a real sender, and the schema test uses a bare component with no library
 * started.
 */
#include "CFeTeste.h"
#include "SatFalso.h"
#include "fiscal/core/documentos/DFeVinculos.h"
#include "support/Paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::fiscal::sat {

namespace {

QString LinhaAdm(const char* ponto, const QString& resposta) {
    return QString::fromLatin1(ponto) + QLatin1Char('\t') + resposta;
}
QByteArray FixtureAdm(const char* nome) {
    return qelt::test::ReadFile(
        cfe::teste::ArquivoTeste(QStringLiteral("fixtures/") + QString::fromLatin1(nome)));
}
// Returns the message of the qelt::Exception raised by f. If nothing is raised it returns a fixed
// text, so a comparison with the expected message fails visibly. Exceptions of other types pass
// through and fail the test.
QString ErroAdm(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nada levantado)");
}

// Writes down each mail call in order, so that one list comparison checks both content and
// sequence. The methods with empty bodies leave no entry, so calls to them do not affect the
// comparison.
class MailGravador : public TVizeMail {
public:
    QStringList feito;
    void Clear() override { feito << QStringLiteral("Clear"); }
    void AddAddress(const QString& e, const QString&) override { feito << QStringLiteral("Para ") + e; }
    void SetSubject(const QString& a) override { feito << QStringLiteral("Assunto ") + a; }
    // Adds two entries per call, the body and its plain-text alternative.
    void SetBody(const QString& c, const QString& alt) override {
        feito << QStringLiteral("Corpo ") + c << QStringLiteral("Alternativo ") + alt;
    }
    void ClearAttachments() override {}
    // The bytes are kept apart from the list; a second attachment would replace the first.
    void AddAttachment(const QByteArray& d, const QString& n) override {
        feito << QStringLiteral("Anexo ") + n;
        anexo = d;
    }
    void AddAttachmentFile(const QString& a) override { feito << QStringLiteral("Arquivo ") + a; }
    void AddCC(const QString& e) override { feito << QStringLiteral("CC ") + e; }
    void AddBCC(const QString&) override {}
    void AddReplyTo(const QString&) override {}
    void Send() override { feito << QStringLiteral("Send"); }
    QByteArray anexo;
};

} // namespace

class VizeSATAdmin : public teste::SatFalsoTeste {};

// Each secret is first looked for in the calls, which proves it was really sent, and then must be
// absent from the log.
TEST_F(VizeSATAdmin, SecretsOfTheAdministrationCommandsStayOutOfTheLog) {
    Roteiro({LinhaAdm("TrocarCodigoDeAtivacao", QStringLiteral("{sessao}|18000|Código alterado|||")),
             LinhaAdm("AssociarAssinatura", QStringLiteral("{sessao}|13000|Assinatura associada|||")),
             LinhaAdm("ConfigurarInterfaceDeRede", QStringLiteral("{sessao}|12000|Rede configurada|||")),
             LinhaAdm("AtivarSAT", QStringLiteral("{sessao}|04000|Ativado|||"))});
    Inicializar();
    // The empty first argument is replaced by the activation code from the callback. The new code
    // is given once, yet the library receives it twice, as code and confirmation.
    sat.TrocarCodigoDeAtivacao({}, 1, "NovoCodigoSecreto");
    // The punctuation of the CNPJ is dropped on the way: the library gets 16716114000172.
    sat.AssociarAssinatura("16.716.114/0001-72", "AssinaturaSecretaDoAC");
    sat.Rede.tipoInter = cfe::infWIFI;
    sat.Rede.SSID = QStringLiteral("Loja");
    sat.Rede.seg = cfe::segWPA;
    sat.Rede.codigo = QStringLiteral("SenhaWifiSecreta");
    sat.ConfigurarInterfaceDeRede();
    sat.AtivarSAT(1, "61.478.004/0001-74", 35);

    // the network settings are indented: their lines follow the call line in the record
    const QStringList c = Chamadas().filter(QRegularExpression(QStringLiteral("^[A-Z][A-Za-z]+\\|")));
    // Stops the test if a call is missing, since the checks below index the list.
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0],
              QStringLiteral(
                  "TrocarCodigoDeAtivacao|1001|CodigoAtivacao123|1|NovoCodigoSecreto|NovoCodigoSecreto"));
    EXPECT_EQ(c[1], QStringLiteral(
                        "AssociarAssinatura|1002|CodigoAtivacao123|16716114000172|AssinaturaSecretaDoAC"));
    // Searches the whole record, because the filtered list keeps only the first line of the
    // network call and the password is on a later one.
    EXPECT_TRUE(Chamadas().join(QLatin1Char('\n')).contains(QStringLiteral("SenhaWifiSecreta")));
    EXPECT_EQ(c[3], QStringLiteral("AtivarSAT|1004|1|CodigoAtivacao123|61478004000174|35"));

    // The option number is logged, but neither the current nor the new code is.
    EXPECT_TRUE(log.contains(QStringLiteral("NumeroSessao: 1001 - Comando: TrocarCodigoDeAtivacao(1 )")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("NumeroSessao: 1002 - Comando: AssociarAssinatura( 16716114000172 )")));
    EXPECT_TRUE(log.contains(QStringLiteral("NumeroSessao: 1003 - Comando: ConfigurarInterfaceDeRede")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("NumeroSessao: 1004 - Comando: AtivarSAT( 1, 61478004000174, 35 )")));
    for (const char* segredo :
         {"NovoCodigoSecreto", "AssinaturaSecretaDoAC", "SenhaWifiSecreta", "CodigoAtivacao123"})
        EXPECT_FALSE(Log().contains(QString::fromLatin1(segredo))) << segredo;
}

TEST_F(VizeSATAdmin, NetworkSettingsGivenAreKeptAndSent) {
    Roteiro({LinhaAdm("ConfigurarInterfaceDeRede", QStringLiteral("{sessao}|12000|Rede configurada|||"))});
    Inicializar();
    sat.ConfigurarInterfaceDeRede(
        "<?xml version=\"1.0\" "
        "encoding=\"UTF-8\"?><config><tipoInter>ETHE</tipoInter><tipoLan>IPFIX</tipoLan>"
        "<lanIP>10.1.1.5</lanIP></config>");
    // The XML passed as an argument also replaces the settings held in Rede.
    EXPECT_EQ(sat.Rede.lanIP, QStringLiteral("10.1.1.5"));
    EXPECT_EQ(sat.Rede.tipoLan, cfe::lanIPFIX);
    // The element is on the first line of the record, so the text went out as given: a text
    // rebuilt from Rede would have a line break after its declaration.
    EXPECT_TRUE(Chamadas().value(0).contains(QStringLiteral("<lanIP>10.1.1.5</lanIP>")));
}

TEST_F(VizeSATAdmin, LogExtractionDecodesTheDeviceLog) {
    const QByteArray logDispositivo = "20240115 10:00 inicio\r\n20240115 10:01 venda\r\n";
    // Two answers for one entry point: the first extraction gets the good one, the second the
    // error, and the third gets the error again because the last line repeats.
    Roteiro({LinhaAdm("ExtrairLogs", QStringLiteral("{sessao}|15000|Transferência completa|||") +
                                         QString::fromLatin1(logDispositivo.toBase64())),
             LinhaAdm("ExtrairLogs", QStringLiteral("{sessao}|15001|Código de ativação inválido|||"))});
    Inicializar();
    // An old entry shows that the list is replaced, not added to.
    QStringList linhas{QStringLiteral("antiga")};
    sat.ExtrairLogs(linhas);
    // The decoded text ends in a line break, which must not produce an empty last entry.
    EXPECT_EQ(linhas,
              (QStringList{QStringLiteral("20240115 10:00 inicio"), QStringLiteral("20240115 10:01 venda")}));

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // On an error answer the device stays as it was.
    buffer.write("intocado");
    sat.ExtrairLogs(buffer);
    EXPECT_EQ(buffer.data(), QByteArray("intocado"));
    // The list behaves differently from the device: the same error answer empties it.
    sat.ExtrairLogs(linhas);
    EXPECT_TRUE(linhas.isEmpty());
    // An empty file name raises an exception with its own message.
    EXPECT_EQ(ErroAdm([&] { sat.ExtrairLogs(QString()); }),
              QStringLiteral("Nome para Arquivo de Log não especificado"));
}

TEST_F(VizeSATAdmin, EndToEndTestLoadsTheTestCouponAndMasksTheSignature) {
    const QByteArray cfe = FixtureAdm("cfe-assinado.xml");
    // This answer has no CCCC field, so the coupon is sixth here, not seventh as in the sale
    // answer.
    Roteiro({LinhaAdm(
        "TesteFimAFim",
        QStringLiteral("{sessao}|09000|Emitido com sucesso|||") + QString::fromLatin1(cfe.toBase64()) +
            QStringLiteral("|20240115143052|CFe35240161478004000174599000040190001234829100"))});
    Inicializar();
    sat.ConfigArquivos.SalvarCFe = true;
    sat.ConfigArquivos.SalvarEnvio = true;
    // Uses the same signature that the component gets from its callback, so masking can be checked
    // against a known text.
    const QByteArray dados = "<CFe><infCFe><ide><signAC>" + assinaturaAC + "</signAC></ide></infCFe></CFe>";
    sat.TesteFimAFim(dados);
    // The request has no coupon key, so this ID can only come from the coupon decoded out of the
    // answer.
    EXPECT_EQ(sat.CFe.infCFe.ID, QStringLiteral("35240161478004000174599000040190001234829100"));
    // The "-teste" ending tells a test coupon from a real sale in the same folder.
    const QString salvo =
        Pasta(QStringLiteral("Vendas/AD35240161478004000174599000040190001234829100-teste.xml"));
    EXPECT_EQ(qelt::test::ReadFile(salvo), cfe);
    // The start of the name is left to a wildcard; the rest holds session 1001 padded to six
    // digits, 001001.
    EXPECT_EQ(
        QDir(Pasta(QStringLiteral("Enviado"))).entryList({QStringLiteral("*-001001-teste-env.xml")}).size(),
        1);
    // The library must receive the signature in full; the mask applies only to the log.
    EXPECT_TRUE(Chamadas().value(0).endsWith(QString::fromUtf8(dados)));
    EXPECT_FALSE(Log().contains(QString::fromLatin1(assinaturaAC)));
    EXPECT_TRUE(Log().contains(QStringLiteral("TesteFimAFim(<CFe><infCFe><ide><signAC>***</signAC>")));
}

TEST_F(VizeSATAdmin, BatchesAreSplitLoadedAndSaved) {
    const QByteArray cfe = FixtureAdm("cfe-assinado.xml");
    // Builds a second coupon by exchanging the key wherever it occurs, so the two are told apart
    // by ID and by file name.
    QByteArray segundo = cfe;
    segundo.replace("35240161478004000174599000040190001234829100",
                    "35240161478004000174599000040190001250000005");
    // Cuts off what precedes the root element, since an XML declaration may not appear inside a
    // batch.
    const auto corpo = [](QByteArray x) { return x.mid(x.indexOf("<CFe>")); };
    const QString lote = Pasta(QStringLiteral("lote.xml"));
    QFile f(lote);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?>\n<LoteCFe>\n" + corpo(cfe) + "\n" + corpo(segundo) + "\n</LoteCFe>\n");
    f.close();
    // With true as second argument, each coupon is also saved to the sales folder, under its own
    // key.
    ASSERT_TRUE(sat.LerLoteCFe(lote, true));
    ASSERT_EQ(sat.LoteCFe.size(), 2u);
    EXPECT_EQ(sat.LoteCFe[1]->infCFe.ID, QStringLiteral("35240161478004000174599000040190001250000005"));
    // The saved file holds the coupon exactly as it stood in the batch, without the line breaks
    // around it.
    EXPECT_EQ(qelt::test::ReadFile(
                  Pasta(QStringLiteral("Vendas/AD35240161478004000174599000040190001234829100.xml"))),
              corpo(cfe).trimmed());
    EXPECT_TRUE(
        QFile::exists(Pasta(QStringLiteral("Vendas/AD35240161478004000174599000040190001250000005.xml"))));

    const QByteArray canc = FixtureAdm("cfe-cancelamento.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<LoteCFeCanc>" + canc.mid(canc.indexOf("<CFeCanc>")) + "</LoteCFeCanc>");
    f.close();
    // The root tag decides which list is filled. Loading cancellations also empties the sales left
    // from the earlier batch.
    ASSERT_TRUE(sat.LerLoteCFe(lote));
    EXPECT_TRUE(sat.LoteCFe.empty());
    ASSERT_EQ(sat.LoteCFeCanc.size(), 1u);
    EXPECT_EQ(sat.LoteCFeCanc[0]->infCFe.ID, QStringLiteral("35240161478004000174599000040190001247710025"));

    // no batch tag: false; a batch cut before its closing tag fails
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A lone coupon with no batch around it is not an error: the reader returns false, and the
    // list from the previous load is still emptied.
    f.write(cfe);
    f.close();
    EXPECT_FALSE(sat.LerLoteCFe(lote));
    EXPECT_TRUE(sat.LoteCFeCanc.empty());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The coupon is complete but the batch is cut short. The reader raises an error and keeps
    // nothing, not even that coupon.
    f.write("<LoteCFe>" + corpo(cfe));
    f.close();
    EXPECT_EQ(ErroAdm([&] { sat.LerLoteCFe(lote); }),
              QStringLiteral("Lote de CF-e incompleto: falta a tag </LoteCFe>"));
    EXPECT_TRUE(sat.LoteCFe.empty());
}

TEST_F(VizeSATAdmin, MailCarriesTheCouponXml) {
    // Without a mail component the call fails before anything is built.
    EXPECT_EQ(ErroAdm([&] { sat.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("CF-e")); }),
              QStringLiteral("Componente VIZeMail não associado"));
    MailGravador mail;
    sat.SetMAIL(&mail);
    sat.CFe.SetXMLString(FixtureAdm("cfe-assinado.xml"));
    // Set to show that the attachment's name does not follow it: the name still starts with "AD".
    sat.ConfigArquivos.PrefixoArqCFe = QStringLiteral("XX");
    sat.EnviarEmail(QStringLiteral("cliente@exemplo.com.br"), QStringLiteral("Seu cupom"),
                    {QStringLiteral("<p>Obrigado</p>")}, {QStringLiteral("copia@exemplo.com.br")},
                    {QStringLiteral("/tmp/extrato.pdf")});
    // The HTML body also yields the alternative text by losing its tags, "<p>Obrigado</p>"
    // becoming "Obrigado". The coupon is attached ahead of the extra file, and Send must come
    // last, when everything is in place.
    EXPECT_EQ(mail.feito,
              (QStringList{QStringLiteral("Clear"), QStringLiteral("Para cliente@exemplo.com.br"),
                           QStringLiteral("Assunto Seu cupom"), QStringLiteral("Corpo <p>Obrigado</p>"),
                           QStringLiteral("Alternativo Obrigado"),
                           QStringLiteral("Anexo AD35240161478004000174599000040190001234829100.xml"),
                           QStringLiteral("Arquivo /tmp/extrato.pdf"),
                           QStringLiteral("CC copia@exemplo.com.br"), QStringLiteral("Send")}));
    // The attachment matches the loaded XML byte for byte, which a signed document needs, as any
    // change could spoil its signature.
    EXPECT_EQ(mail.anexo, FixtureAdm("cfe-assinado.xml"));
}

} // namespace qelt::fiscal::sat

namespace qelt::fiscal::sat {

TEST(VizeSATValidar, SaleDataAgainstTheSchemaFile) {
    TVizeSAT sat;
    QString erro;
    // No schema is configured yet, and that is reported before the data are looked at.
    EXPECT_EQ(ErroAdm([&] { sat.ValidarDadosVenda("<CFe/>", erro); }),
              QStringLiteral("Config.ArqSchema não informado"));
    QTemporaryDir dir;
    const QString xsd = dir.filePath(QStringLiteral("dados.xsd"));
    QFile f(xsd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A minimal schema: one CFe element whose only child must be a whole number from 0 to 65535.
    f.write("<?xml version=\"1.0\"?><xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
            "<xs:element name=\"CFe\"><xs:complexType><xs:sequence><xs:element name=\"numeroCaixa\" "
            "type=\"xs:unsignedShort\"/></xs:sequence></xs:complexType></xs:element></xs:schema>");
    // Writes the schema to disk before the validator opens it.
    f.close();
    sat.Config.ArqSchema = xsd;
    // Text made only of spaces counts as missing, so it raises an error and does not return false.
    EXPECT_EQ(ErroAdm([&] { sat.ValidarDadosVenda("  ", erro); }),
              QStringLiteral("Parâmetro: \"dadosVenda\" não informado"));
    sat.Config.SetXmlSignLib(xsLibXml2);
    EXPECT_TRUE(sat.ValidarDadosVenda("<CFe><numeroCaixa>1</numeroCaixa></CFe>", erro)) << erro.toStdString();
    // Well-formed XML that breaks the schema gives false and a reason in erro; exceptions are for
    // missing configuration or data.
    EXPECT_FALSE(sat.ValidarDadosVenda("<CFe><numeroCaixa>x</numeroCaixa></CFe>", erro));
    EXPECT_FALSE(erro.isEmpty());
}

} // namespace qelt::fiscal::sat
