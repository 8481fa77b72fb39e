/*
 * Drives the document component through a test subclass: finding service addresses in a table of
 * sections, choosing schema files by version, saving XML, reporting errors and sending mail. A
 * look-up goes from section to versioned key, may follow a redirect to another section, and can
 * lower the version that the caller passed by reference. Errors leave as exceptions unless the log
 * hook marks them as handled, and MensagemDe hands their text to the comparisons. Each test makes
 * its own component, and c.Pasta gives the paths the tests write to and expect.
 */
#include "ComponenteTeste.h"
#include "fiscal/core/documentos/DFeException.h"
#include "support/Mensagem.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::teste;

namespace {

using qelt::test::MensagemDe;

// Reads the raw bytes with no text translation, so comparisons see the exact encoding and
// declaration. A file that cannot be opened gives an empty array, and the comparison then fails.
QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A small table with a section for each case. The names join model, state and environment, with H
// for taHomologacao and P for taProducao. SP has keys with a version, without one and with no
// address, and its WSDL and SoapAction entries name further sections. AC redirects through Usar,
// X1 and X2 point at each other, and X3 points at a section that does not exist.
const QString kTabela = QStringLiteral("; comment\n"
                                       "[NFe_SP_H]\n"
                                       "NfeStatusServico_3.10=https://sp/status310\n"
                                       "NFESTATUSSERVICO_4.00=https://sp/status400\n"
                                       "NfeStatusServico=https://sp/status-any\n"
                                       "NfeInutilizacao_4.00=\n"
                                       "WSDL=WSDL_SP\n"
                                       "SoapAction=SOAP_SP\n"
                                       "[WSDL_SP]\n"
                                       "NfeStatusServico_4.00=urn:wsdl-status\n"
                                       "[SOAP_SP]\n"
                                       "NfeStatusServico_4.00=urn:wsdl-status/op\n"
                                       "[NFe_AC_P]\n"
                                       "Usar=NFe_SVRS_P\n"
                                       "[NFe_SVRS_P]\n"
                                       "NfeAutorizacao_4.00=https://svrs/aut\n"
                                       "[NFe_X1_P]\n"
                                       "Usar=NFe_X2_P\n"
                                       "[NFe_X2_P]\n"
                                       "Usar=NFe_X1_P\n"
                                       "[NFe_X3_P]\n"
                                       "Usar=NFe_NADA_P\n");

TEST(ComponenteDFe, BuiltInTableHoldsPublishedAddressesAndRedirects) {
    TComponenteTeste c;
    c.CriarSchemas({QStringLiteral("consStatServ_v4.00.xsd")});
    // No table file: the table compiled into the program.
    QString url = c.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("AC"), taProducao,
                                   QStringLiteral("NfeAutorizacao"), 4.00);
    // AC comes out at the SVRS server. The addresses in this test are literal, so when an
    // authority moves a service the built-in table and these expectations change together.
    EXPECT_EQ(url, QStringLiteral("https://nfe.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx"));
    url = c.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("SP"), taHomologacao,
                           QStringLiteral("NfeAutorizacao"), 4.00);
    EXPECT_EQ(url, QStringLiteral("https://homologacao.nfe.fazenda.sp.gov.br/ws/nfeautorizacao4.asmx"));
    url = c.LerURLDeParams(QStringLiteral("NFCe"), QStringLiteral("BA"), taProducao,
                           QStringLiteral("NfeStatusServico"), 4.00);
    EXPECT_TRUE(url.startsWith(QStringLiteral("https://nfce.svrs.rs.gov.br/"))) << url.toStdString();
    // MA goes to SVAN but keeps its own register query.
    EXPECT_TRUE(c.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("MA"), taProducao,
                                 QStringLiteral("NfeStatusServico"), 4.00)
                    .contains(QLatin1String("sefazvirtual")));
    // A redirect must not hide the keys a state's own section holds, or this query would end at
    // the shared server.
    EXPECT_TRUE(c.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("MA"), taProducao,
                                 QStringLiteral("NfeConsultaCadastro"), 4.00)
                    .contains(QLatin1String("sefaz.ma.gov.br")));
    // Every state has both environments for both models.
    for (const QString& modelo : {QStringLiteral("NFe"), QStringLiteral("NFCe")})
        for (const char* uf :
             {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
              "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
            for (TpcnTipoAmbiente amb : {taProducao, taHomologacao})
                EXPECT_TRUE(
                    c.LerURLDeParams(modelo, QLatin1String(uf), amb, QStringLiteral("NfeStatusServico"), 4.00)
                        .startsWith(QLatin1String("https://")))
                    << modelo.toStdString() << ' ' << uf;
    // The distribution lives at the national authority.
    EXPECT_TRUE(c.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("AN"), taHomologacao,
                                 QStringLiteral("NFeDistribuicaoDFe"), 1.01)
                    .startsWith(QLatin1String("https://hom1.nfe.fazenda.gov.br/")));
}

// Among the keys of a service, the highest version not above the one asked for wins; the key
// without a version answers when no versioned key is low enough.
TEST(ComponenteDFe, VersionedKeysOfOneSection) {
    TComponenteTeste c;
    c.UsarTabela(kTabela);
    const QString sec = QStringLiteral("nfe_sp_h"); // sections and keys ignore case
    // pedida goes in and achada must come out. 4.10 falls to the 4.00 key and 3.50 to the 3.10
    // key. For 2.00 both versioned keys are too high, so the plain key answers and the version
    // becomes 0.
    struct Caso {
        double pedida;
        const char* url;
        double achada;
    } casos[] = {{4.00, "https://sp/status400", 4.00},
                 {4.10, "https://sp/status400", 4.00},
                 {3.50, "https://sp/status310", 3.10},
                 {2.00, "https://sp/status-any", 0},
                 {0, "https://sp/status-any", 0}};
    for (const Caso& k : casos) {
        // A copy is passed because the call overwrites it with the version of the key it used.
        double v = k.pedida;
        EXPECT_EQ(c.LerServicoChaveDeParams(sec, QStringLiteral("NfeStatusServico"), v), QLatin1String(k.url))
            << k.pedida;
        // Versions are doubles, so they are compared with a tolerance of a few units in the last
        // place instead of bit for bit.
        EXPECT_DOUBLE_EQ(v, k.achada) << k.pedida;
    }
    double v = 4.00;
    // With no such section the text is empty and the version stays as it was. An unchanged version
    // is therefore no sign of a match; the text has to be checked.
    EXPECT_TRUE(c.LerServicoChaveDeParams(QStringLiteral("NAO_EXISTE"), QStringLiteral("X"), v).isEmpty());
    EXPECT_DOUBLE_EQ(v, 4.00);
}

TEST(ComponenteDFe, FullLookUpWithNamespaceActionAndSchemaVersion) {
    TComponenteTeste c;
    c.UsarTabela(kTabela);
    c.CriarSchemas({QStringLiteral("consstatserv_v3.10.xsd"), QStringLiteral("CONSSTATSERV_V4.00.XSD")});
    double versao = 4.10;
    QString url, servico, acao;
    // The address comes from the 4.00 key of NFe_SP_H. That section's WSDL and SoapAction entries
    // lead to WSDL_SP and SOAP_SP, where the key of the same service gives the namespace and the
    // action. versao goes in as 4.10 and comes out as 4.00, the version the caller has to go on
    // with.
    c.LerServicoDeParams(QStringLiteral("NFe"), QStringLiteral("SP"), taHomologacao,
                         QStringLiteral("NfeStatusServico"), versao, url, servico, acao);
    EXPECT_EQ(url, QStringLiteral("https://sp/status400"));
    EXPECT_EQ(servico, QStringLiteral("urn:wsdl-status"));
    EXPECT_EQ(acao, QStringLiteral("urn:wsdl-status/op"));
    EXPECT_DOUBLE_EQ(versao, 4.00);

    // Redirect.
    versao = 4.00;
    // The AC section holds nothing but Usar, so the address is found in NFe_SVRS_P. Namespace and
    // action can be left out of the call.
    c.LerServicoDeParams(QStringLiteral("NFe"), QStringLiteral("AC"), taProducao,
                         QStringLiteral("NfeAutorizacao"), versao, url);
    EXPECT_EQ(url, QStringLiteral("https://svrs/aut"));

    // Runs a look-up in taProducao at 4.00 and returns the message of its error. The state picks
    // the section, so "X1" leads to NFe_X1_P.
    auto erro = [&](const char* uf, const char* servicoNome) {
        return MensagemDe([&] {
            double v = 4.00;
            QString u;
            c.LerServicoDeParams(QStringLiteral("NFe"), QLatin1String(uf), taProducao,
                                 QLatin1String(servicoNome), v, u);
        });
    };
    // X1 leads to X2 and X2 back to X1, so without a check for repeated sections the look-up would
    // never end. The message names NFe_X1_P, the first section reached a second time.
    EXPECT_EQ(erro("X1", "NfeAutorizacao"),
              QStringLiteral(
                  "Redirecionamento circular detectado: Sessão \"NFe_X1_P\" no arquivo \"VIZeNFeServicos\""));
    // The message names the section where the search stopped, not NFe_X3_P where it began. RJ has
    // no redirect, so there the section asked for is named.
    EXPECT_EQ(erro("X3", "NfeAutorizacao"),
              QStringLiteral("Sessão \"NFe_NADA_P\", não encontrada no arquivo \"VIZeNFeServicos\""));
    EXPECT_EQ(erro("RJ", "NfeAutorizacao"),
              QStringLiteral("Sessão \"NFe_RJ_P\", não encontrada no arquivo \"VIZeNFeServicos\""));
    // The key NfeInutilizacao_4.00 exists but is empty, and an empty address counts as not found.
    // The error comes here instead of a later request to an empty address.
    EXPECT_EQ(
        MensagemDe([&] {
            double v = 4.00;
            QString u;
            c.LerServicoDeParams(QStringLiteral("NFe"), QStringLiteral("SP"), taHomologacao,
                                 QStringLiteral("NfeInutilizacao"), v, u);
        }),
        QStringLiteral("URL para o serviço \"NfeInutilizacao\" não encontrada na sessão \"NFe_SP_H\" no "
                       "arquivo \"VIZeNFeServicos\""));
    // Empty arguments have messages of their own. A section name built from an empty model could
    // not be found either, but that error would point at the table instead of at the argument.
    EXPECT_EQ(
        MensagemDe([&] { c.LerURLDeParams({}, QStringLiteral("SP"), taProducao, QStringLiteral("X"), 1); }),
        QStringLiteral("ModeloDFe não pode ser vazio"));
    EXPECT_EQ(
        MensagemDe([&] { c.LerURLDeParams(QStringLiteral("NFe"), {}, taProducao, QStringLiteral("X"), 1); }),
        QStringLiteral("UF não pode ser vazia"));
}

TEST(ComponenteDFe, SchemaFilesFoundWithoutRegardToCase) {
    TComponenteTeste c;
    double v = 4.00;
    // A folder without schema files and a folder that does not exist give different messages, so
    // the user can tell a missing package from a wrong path.
    EXPECT_EQ(MensagemDe([&] { c.ProcurarArquivoSchema(QStringLiteral("consStatServ"), v); }),
              QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n") +
                  c.Pasta(QStringLiteral("schemas/")));
    // A setting naming a package that is not installed says which folder it looked in.
    c.Configuracoes().Arquivos().SetPathSchemas(c.Pasta(QStringLiteral("PL_999")));
    // The setting had no slash at its end, but the message shows the folder with one, in the
    // separators of the platform.
    EXPECT_TRUE(MensagemDe([&] { c.ProcurarArquivoSchema(QStringLiteral("consStatServ"), v); })
                    .startsWith(QStringLiteral("Pasta de Schemas não encontrada: \r\n") +
                                QDir::toNativeSeparators(c.Pasta(QStringLiteral("PL_999/")))));
    c.Configuracoes().Arquivos().SetPathSchemas(c.Pasta(QStringLiteral("schemas")));
    c.CriarSchemas({QStringLiteral("consStatServ_v3.10.xsd"), QStringLiteral("ConsStatServ_v4.00.XSD"),
                    QStringLiteral("leiame.txt")});
    // The list is read again only when the folder changes.
    c.Configuracoes().Arquivos().SetPathSchemas(c.Pasta(QStringLiteral("schemas/.")));
    v = 4.10;
    // 4.10 falls back to the 4.00 file, by the same rule as the address keys. The path returned
    // keeps the letter case found on disk, because a case-sensitive file system opens a file only
    // under that spelling. The "/." stays in it: the folder is the same, but its path is a
    // different text, and that is enough to have the list read again.
    EXPECT_EQ(c.ProcurarArquivoSchema(QStringLiteral("consStatServ"), v),
              c.Pasta(QStringLiteral("schemas/./ConsStatServ_v4.00.XSD")));
    EXPECT_DOUBLE_EQ(v, 4.00);
    v = 3.10;
    EXPECT_EQ(c.ProcurarArquivoSchema(QStringLiteral("CONSSTATSERV"), v),
              c.Pasta(QStringLiteral("schemas/./consStatServ_v3.10.xsd")));
    // 3.00 is below the lowest file, 3.10, so nothing fits. The version becomes 0 here, whereas an
    // address look-up in a missing section leaves it alone.
    v = 3.00;
    EXPECT_TRUE(c.ProcurarArquivoSchema(QStringLiteral("consStatServ"), v).isEmpty());
    EXPECT_DOUBLE_EQ(v, 0);
    // The version is the text between "_v" and the extension, and it is empty for a name without
    // that part.
    EXPECT_EQ(c.ExtrairVersaoSchema(QStringLiteral("procNFe_v4.00.xsd")), QStringLiteral("4.00"));
    EXPECT_TRUE(c.ExtrairVersaoSchema(QStringLiteral("tiposBasico.xsd")).isEmpty());
    // Versions are written with two decimals, the form that keys and file names use: 3.1 has to
    // become "3.10" to match "_v3.10". Zero means no version and gives an empty text.
    EXPECT_EQ(c.VersaoToStr(3.1), QStringLiteral("3.10"));
    EXPECT_TRUE(c.VersaoToStr(0).isEmpty());
    // A decimal comma is accepted. A text that is no number gives 0, the same value that stands
    // for no version.
    EXPECT_DOUBLE_EQ(c.StrToVersao(QStringLiteral("1,01")), 1.01);
    EXPECT_DOUBLE_EQ(c.StrToVersao(QStringLiteral("x")), 0);
}

TEST(ComponenteDFe, SavingTexts) {
    TComponenteTeste c;
    // With no folder given, the file goes to docs. The bytes on disk gain the declaration that the
    // text lacked, hold the ç as two UTF-8 bytes and no longer hold the two marks that follow it.
    ASSERT_TRUE(c.Gravar(QStringLiteral("a.xml"), QStringLiteral("<a>ç<-><-></a>")));
    EXPECT_EQ(Ler(c.Pasta(QStringLiteral("docs/a.xml"))),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc3\xa7</a>"));
    // Not UTF-8 declared and to be converted: the old declaration goes.
    ASSERT_TRUE(c.Gravar(QStringLiteral("b.xml"),
                         QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><b/>"),
                         c.Pasta(QStringLiteral("outra/sub")), false));
    // The test does not create outra/sub, so saving has to make the missing folders. Exactly one
    // declaration may remain, since a second one would leave the XML not well formed.
    EXPECT_EQ(Ler(c.Pasta(QStringLiteral("outra/sub/b.xml"))),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><b/>"));
    ASSERT_TRUE(c.Gravar(c.Pasta(QStringLiteral("dir/c.xml")),
                         QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><c/>")));
    // A folder inside the file name takes the place of docs. The declaration already says UTF-8,
    // so it stays as written, lower case included.
    EXPECT_EQ(Ler(c.Pasta(QStringLiteral("dir/c.xml"))),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><c/>"));

    QStringList log;
    bool tratar = false;
    // The hook receives each error line and answers through its second argument whether the error
    // is dealt with. tratar is captured by reference, so the test can change the answer without
    // setting a new hook.
    c.OnGerarLog = [&](const QString& linha, bool& tratado) {
        log << linha;
        tratado = tratar;
    };
    // The line is logged and the exception still leaves, because the hook answered false. Once the
    // hook answers true, the same call returns false instead of throwing, so callers with a hook
    // must check the result.
    EXPECT_EQ(MensagemDe([&] { c.Gravar({}, QStringLiteral("<x/>")); }),
              QStringLiteral("Nome de arquivo não informado"));
    EXPECT_EQ(log.last(), QStringLiteral("ERRO: Nome de arquivo não informado"));
    tratar = true;
    EXPECT_FALSE(c.Gravar({}, QStringLiteral("<x/>")));
    // A folder that cannot be made: the general error path.
    tratar = false;
    // Folders cannot be made under /proc on Linux, even by root, so this failure does not depend
    // on who runs the tests. Only the start is compared, since the text after it comes from the
    // failure below.
    const QString m =
        MensagemDe([&] { c.Gravar(QStringLiteral("/proc/nao/pode/x.xml"), QStringLiteral("<x/>")); });
    EXPECT_TRUE(m.startsWith(QStringLiteral("Erro ao salvar.\r\n"))) << m.toStdString();
}

TEST(ComponenteDFe, ErrorsThroughTheLogHook) {
    TComponenteTeste c;
    const std::runtime_error causa("falha de baixo");
    // Without a message of its own the error carries just the text of the cause; with one, that
    // message comes first and the cause follows on a new line.
    EXPECT_EQ(MensagemDe([&] { c.GerarException({}, &causa); }), QStringLiteral("falha de baixo"));
    EXPECT_EQ(MensagemDe([&] { c.GerarException(QStringLiteral("Acima"), &causa); }),
              QStringLiteral("Acima\r\nfalha de baixo"));
    QString linha;
    c.OnGerarLog = [&](const QString& l, bool& tratado) {
        linha = l;
        tratado = true;
    };
    // With the error marked as handled, GerarException returns like any other call. Code after it
    // must not rely on the exception having ended the method.
    EXPECT_NO_THROW(c.GerarException(QStringLiteral("Só log")));
    EXPECT_EQ(linha, QStringLiteral("ERRO: Só log"));
}

// Stands in for the mail component and sends nothing. The calls are noted as texts in the order
// they arrive, so one list comparison checks both the order and the arguments.
class TMailTeste : public TVizeMail {
public:
    QStringList chamadas;
    void Clear() override { chamadas << QStringLiteral("Clear"); }
    void AddAddress(const QString& e, const QString& n) override {
        // Address and name are joined without a separator; the test below gives no name, so the
        // address stands alone.
        chamadas << QStringLiteral("To:") + e + n;
    }
    void SetSubject(const QString& a) override { chamadas << QStringLiteral("Subject:") + a; }
    void SetBody(const QString& c, const QString& alt) override {
        // One call makes two entries, the HTML body and its plain alternative.
        chamadas << QStringLiteral("Body:") + c << QStringLiteral("Alt:") + alt;
    }
    void ClearAttachments() override { chamadas << QStringLiteral("ClearAttachments"); }
    void AddAttachment(const QByteArray& d, const QString& n) override {
        chamadas << QStringLiteral("Attach:") + n + u'=' + QString::fromUtf8(d);
    }
    void AddAttachmentFile(const QString& a) override { chamadas << QStringLiteral("File:") + a; }
    void AddCC(const QString& e) override { chamadas << QStringLiteral("CC:") + e; }
    void AddBCC(const QString& e) override { chamadas << QStringLiteral("BCC:") + e; }
    void AddReplyTo(const QString& e) override { chamadas << QStringLiteral("ReplyTo:") + e; }
    void Send() override { chamadas << QStringLiteral("Send"); }
};

TEST(ComponenteDFe, MailAndLinksThatGoAway) {
    TComponenteTeste c;
    // With no mail component linked, the call fails with a message instead of dropping the mail
    // silently.
    EXPECT_EQ(MensagemDe([&] { c.EnviarEmail(QStringLiteral("a@b"), QStringLiteral("NF-e")); }),
              QStringLiteral("Componente VIZeMail não associado"));
    {
        // Lives only inside this block and so is destroyed before the component, which the last
        // check depends on.
        TMailTeste mail;
        c.SetMAIL(&mail);
        const QStringList msg{QStringLiteral("<p>Segue a <b>nota</b></p>")};
        const QStringList cc{QStringLiteral("cc@x")}, bcc{QStringLiteral("bcc@x")},
            resp{QStringLiteral("r@x")};
        const QStringList anexos{QStringLiteral("/tmp/danfe.pdf")};
        const QByteArray xml("<nfeProc/>");
        c.EnviarEmail(QStringLiteral("a@b"), QStringLiteral("NF-e"), &msg, &cc, &anexos, &xml,
                      QStringLiteral("nota.xml"), &resp, &bcc);
        // The order is part of the contract. Clear comes before the first address, so nothing from
        // an earlier message travels along, and old attachments go before new ones are added. Send
        // comes last, after copies and reply address. The plain alternative is the body with its
        // tags removed.
        EXPECT_EQ(mail.chamadas,
                  QStringList({"Clear", "To:a@b", "Subject:NF-e", "Body:<p>Segue a <b>nota</b></p>",
                               "Alt:Segue a nota", "ClearAttachments", "Attach:nota.xml=<nfeProc/>",
                               "File:/tmp/danfe.pdf", "CC:cc@x", "BCC:bcc@x", "ReplyTo:r@x", "Send"}));
        EXPECT_EQ(c.MAIL(), &mail);
    }
    // The end of the mail object has to reset the link, or the component would keep a pointer to a
    // destroyed object and use it for the next mail.
    EXPECT_EQ(c.MAIL(), nullptr); // freed: the link went with it
}

} // namespace
