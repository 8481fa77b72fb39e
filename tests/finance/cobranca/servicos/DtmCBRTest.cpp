/*
 * Runs the collection data module and its small helper classes against the test database and a
 * temporary program folder. A settings row written by a test is loaded by ConfigurarBoleta,
 * together with the company's own data, into the module's boleto component, and mailing then works
 * on that component. Remittance records take another path: dataset hooks call the module, which
 * fills the new record from the same settings row. Errors are compared as message text, so
 * changing the wording of a message breaks a test.
 */
#include "finance/cobranca/DtmCBR.h"
#include "collection/BancoFactory.h"
#include "core/servicos/ServicoFixture.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "platform/net/LerEmailPython.h"
#include "platform/net/ServidorSmtpTeste.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qelt;
using namespace qelt::finance::cobranca;
using collection::TVizeTipoCobranca;

namespace {

// Company 1 has a full address and e-mail, company 2 only a name. Neither has collection settings
// until a test calls Config, so the path without settings can be tried first.
class CobrancaServicos : public ServicoFixture {
protected:
    void SetUp() override {
        // The base has to run first, because the inserts and the session handed to the module
        // below depend on it.
        ServicoFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, CNPJ, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, FONE, "
             "EMAIL) "
             "VALUES (1, 'LOJA LTDA', '11222333000181', 'RUA A', '10', 'CENTRO', 'BELO HORIZONTE', 'MG', "
             "'30140071', '3135557788', 'loja@exemplo.com.br')");
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO) VALUES (2, 'FILIAL')");
        dtm.Sessao = sessao;
        dtm.PastaPrograma = pasta.path();
        // Only the two exchange folders are made here. Boleto/Logos is expected as a path later
        // on, without this fixture creating it.
        QDir(pasta.path()).mkpath("Boleto/Remessa");
        QDir(pasta.path()).mkpath("Boleto/Retorno");
    }
    // Writes settings for company 1 only. The return folder comes before the remittance folder,
    // and since all four parameters are strings, a swapped pair would still compile. The blanks in
    // '98765 ' and ' 123456' make trimming visible: the tests expect 98765 and 123456 back.
    void Config(const QString& tipo, const QString& cnab, const QString& retorno, const QString& remessa) {
        Exec(
            QString(
                "INSERT INTO CBR_CONFIG (ID_EMPRESA, TIPOCOBRANCA, CNAB, DIRRECEBE, DIRENVIA, AGENCIA, "
                "AGENCIAD, "
                "CONTA, CONTADIG, CODCEDENTE, CONVENIO, MODALIDADE) VALUES (1, '%1', '%2', '%3', '%4', 1234, "
                "'5', '98765 ', '4', ' 123456', '7654321', '17')")
                .arg(tipo, cnab, retorno, remessa));
    }
    // Gives back the message of whatever std::exception fn raises, or an empty string when it
    // raises nothing. Comparing the result with a message therefore also fails when no error came.
    // Other thrown types pass through to the test runner.
    QString Erro(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            // The bytes are read as UTF-8 so that accented messages compare equal to the fromUtf8
            // literals.
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    QString Pasta(const char* sub) const { return QDir(pasta.path()).filePath(QString::fromLatin1(sub)); }

    // Declared before the module, so it is destroyed after it: the folder is still on disk while
    // dtm is torn down.
    QTemporaryDir pasta;
    TdtmCBR dtm;
};

} // namespace

// Repairs one obstacle at a time, so each call gets one check further: no settings row, missing
// return folder, missing remittance folder.
TEST_F(CobrancaServicos, ConfigurarBoletaWithoutSettingsOrFolders) {
    EXPECT_EQ(Erro([&] { dtm.ConfigurarBoleta(); }),
              QString::fromUtf8("Configuração da cobrança não foi efetuada, favor corrigir.\n"
                                "Configure a conta de cobrança em Financeiro > Boleto > Configuração."));
    // Both folders are missing here, so the message that comes first shows the order of the
    // checks.
    Config("cobBancoDoBrasil", "CNAB 240", Pasta("falta/Retorno"), Pasta("falta/Remessa"));
    // the return folder is checked first, and the message ends with the folder
    EXPECT_EQ(Erro([&] { dtm.ConfigurarBoleta(); }),
              QString::fromUtf8("Diretório de Retorno não existe, favor verificar!\n\n") +
                  Pasta("falta/Retorno"));
    Exec(QString("UPDATE CBR_CONFIG SET DIRRECEBE = '%1'").arg(Pasta("Boleto/Retorno")));
    EXPECT_EQ(Erro([&] { dtm.ConfigurarBoleta(); }),
              QString::fromUtf8("Diretório de Remessa não existe, favor verificar!\n\n") +
                  Pasta("falta/Remessa"));
    // another company's settings are not this company's
    sessao.Empresa = 2;
    // The session is assigned again after its company changes, so the module works for company 2
    // however it holds the session.
    dtm.Sessao = sessao;
    // A settings row does exist by now, but for company 1, so company 2 must get the same message
    // as with no row at all.
    EXPECT_EQ(Erro([&] { dtm.ConfigurarBoleta(); }),
              QString::fromUtf8("Configuração da cobrança não foi efetuada, favor corrigir.\n"
                                "Configure a conta de cobrança em Financeiro > Boleto > Configuração."));
}

TEST_F(CobrancaServicos, ConfigurarBoletaLoadsTheComponent) {
    Config("cobSicred", "CNAB 400", Pasta("Boleto/Retorno"), Pasta("Boleto/Remessa"));
    dtm.ConfigurarBoleta();
    // A reference, so the later ConfigurarBoleta calls in this test are seen through b without
    // fetching the component again.
    collection::TVizeBoleto& b = dtm.VIZeBoleto1;
    EXPECT_EQ(b.Banco().TipoCobranca(), collection::cobSicred);
    EXPECT_EQ(b.LayoutRemessa, collection::c400);
    EXPECT_EQ(b.Cedente().Nome, "LOJA LTDA");
    EXPECT_EQ(b.Cedente().CodigoCedente, "123456");
    EXPECT_EQ(b.Cedente().Convenio, "7654321");
    EXPECT_EQ(b.Cedente().Modalidade, "17");
    EXPECT_EQ(b.Cedente().AgenciaDigito, "5");
    EXPECT_EQ(b.Cedente().ContaDigito, "4");
    // Street and number are separate columns, RUA A and 10, joined with a comma for the component.
    EXPECT_EQ(b.Cedente().Logradouro, "RUA A, 10");
    EXPECT_EQ(b.Cedente().Cidade, "BELO HORIZONTE");
    EXPECT_EQ(b.Cedente().UF, "MG");
    EXPECT_EQ(b.Cedente().Telefone, "3135557788");
    EXPECT_EQ(b.DirArqRetorno, Pasta("Boleto/Retorno"));
    EXPECT_EQ(b.DirArqRemessa, Pasta("Boleto/Remessa"));
    // Derived from PastaPrograma: the settings row written here names no logo folder.
    EXPECT_EQ(dtm.VIZeBoletoFCFortes1.DirLogo(), Pasta("Boleto/Logos"));
    // The settings stay readable in their stored form, CNAB 400, next to the converted layout c400
    // checked above.
    EXPECT_EQ(dtm.Configuracao().Texto("CNAB"), "CNAB 400");

    // each bank keeps its own nosso-número maximum, also after switching banks
    for (const char* tipo : {"cobBancoDoBrasil", "cobSicred"}) {
        Exec(QString("UPDATE CBR_CONFIG SET TIPOCOBRANCA = '%1', CNAB = ''").arg(tipo));
        dtm.ConfigurarBoleta();
        // A component that has never had another bank serves as the yardstick. The reused one goes
        // from Sicred to Banco do Brasil and back, and must report the same maximum as the fresh
        // one after each switch.
        collection::TVizeBoleto fresco;
        fresco.Banco().SetTipoCobranca(b.Banco().TipoCobranca());
        EXPECT_EQ(b.Banco().TamanhoMaximoNossoNum(), fresco.Banco().TamanhoMaximoNossoNum()) << tipo;
        EXPECT_EQ(b.LayoutRemessa, collection::c240) << tipo;
    }
    // A real bank is still selected at this point, so the cobNenhum expected below is a change and
    // not a starting value.
    EXPECT_NE(dtm.VIZeBoleto1.Banco().TipoCobranca(), collection::cobNenhum);
    // a name of no bank selects the generic layout
    Exec("UPDATE CBR_CONFIG SET TIPOCOBRANCA = 'cobNaoExiste', CNAB = 'CNAB 999'");
    // Neither the unknown bank name nor the unknown layout CNAB 999 raises an error; both fall
    // back.
    dtm.ConfigurarBoleta();
    EXPECT_EQ(b.Banco().TipoCobranca(), collection::cobNenhum);
    EXPECT_EQ(b.LayoutRemessa, collection::c240);
}

// Every number asked for is the highest stored one plus one, and 1 when there are no rows. The
// rows inserted in between move the results, for example from 41 to 42.
TEST_F(CobrancaServicos, IdServices) {
    data::TConnection& c = *conn;
    EXPECT_EQ(TCbrREMESSA(c).GetNewID(), 1);
    EXPECT_EQ(TCbrRETORNO(c).GetNewIDCBR_RETORNO(), 1);
    EXPECT_EQ(TCbrTIT(c).GetNewID(), 1);
    Exec("INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID) VALUES (2, 41, 'X')");
    Exec("INSERT INTO CBR_RETORNO (ID_EMPRESA, ID_CBR_RETORNO) VALUES (1, 7)");
    Exec("INSERT INTO CBR_RETORNO (ID_EMPRESA, ID_CBR_RETORNO) VALUES (1, 8)");
    Exec("INSERT INTO CBR_RETORNO_TITULOS (ID_EMPRESA, ID_CBR_RETORNO, ID_CBR_RETORNO_TITULOS) VALUES (1, 7, "
         "3)");
    Exec("INSERT INTO CBR_TITULOS (ID_EMPRESA, ID_CBR_TITULOS) VALUES (1, 12)");
    EXPECT_EQ(TCbrREMESSA(c).GetNewID(), 42); // not by company
    EXPECT_EQ(TCbrRETORNO(c).GetNewIDCBR_RETORNO(), 9);
    // Title numbers are counted inside their own return: return 7 holds title 3 and gives 4,
    // return 8 has no titles and starts at 1.
    EXPECT_EQ(TCbrRETORNO(c).GetNewIDCBR_RETORNO_TITULOS(7), 4);
    EXPECT_EQ(TCbrRETORNO(c).GetNewIDCBR_RETORNO_TITULOS(8), 1);
    EXPECT_EQ(TCbrTIT(c).GetNewID(), 13);

    TDB db(c);
    EXPECT_EQ(db.GetMaximo("CBR_RETORNO", "ID_CBR_RETORNO"), 9);
    // Blanks around the table name are accepted. The condition leaves only row 7 of rows 7 and 8,
    // so the result is 8 and not 9.
    EXPECT_EQ(db.GetMaximo(" CBR_RETORNO ", "ID_CBR_RETORNO", "ID_CBR_RETORNO < :N", {{"N", 8}}), 8);
    EXPECT_EQ(db.GetMaximo("CBR_CONFIG", "NUMERO_BOLETO"), 1);
    // only plain identifiers reach the statement
    for (const auto& [tabela, campo] : {std::pair<QString, QString>{"", "X"},
                                        {"CBR_RETORNO", "  "},
                                        {"CBR_RETORNO; DELETE FROM CBR_RETORNO", "ID_CBR_RETORNO"},
                                        {"CBR_RETORNO", "ID_CBR_RETORNO) FROM EMPRESA --"}})
        EXPECT_EQ(Erro([&] { db.GetMaximo(tabela, campo); }),
                  QString::fromUtf8("Erro com a função Máximo, paramentros informados."))
            << tabela.toStdString();
    // Both returns are still there, so the DELETE hidden in a table name above was not executed.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CBR_RETORNO").toInt(), 2);
    // NAO_EXISTE is a well-formed name, so it passes the name check and fails in the database.
    // Only the start of the message is compared, as the rest is the database's own text.
    EXPECT_TRUE(Erro([&] {
                    db.GetMaximo("NAO_EXISTE", "X");
                }).startsWith(QString::fromUtf8("Erro com a função Máximo, erro na execução :\n")));

    const QString g = TUtil::GetGUID();
    // 32 hexadecimal digits, four hyphens and the two braces make 38.
    EXPECT_EQ(g.size(), 38);
    EXPECT_TRUE(g.startsWith('{') && g.endsWith('}'));
    EXPECT_NE(g, TUtil::GetGUID());
}

TEST_F(CobrancaServicos, LogAppendsToTheDaysFile) {
    TLog log(pasta.path());
    EXPECT_EQ(QFileInfo(log.Arquivo(QDate(2026, 12, 16))).fileName(), "16_12_2026_LOG.Txt");
    log.Logar("primeira");
    log.Logar(QString::fromUtf8("segunda ação"));
    QFile f(log.Arquivo(QDate::currentDate()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The empty piece after the last line break is skipped, so two calls give two entries.
    const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    // The time of day varies, so it is matched by its shape. The anchors make sure nothing else
    // stands on the line.
    EXPECT_TRUE(QRegularExpression("^#>_ \\d\\d:\\d\\d:\\d\\d\\|primeira$").match(linhas[0]).hasMatch())
        << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].endsWith(QString::fromUtf8("|segunda ação")));
}

namespace {
// The printout writes a small file in place of the boleto PDF.
class TImpressaoCobrancaTeste : public collection::TVizeBoletoFCClass {
public:
    // The base version still runs, and the file goes to the name held after it. The mail needs a
    // file to attach, not a real PDF.
    void Imprimir() override {
        TVizeBoletoFCClass::Imprimir();
        QFile f(NomeArquivo());
        if (f.open(QIODevice::WriteOnly)) f.write("%PDF-teste");
    }
};
} // namespace

TEST_F(CobrancaServicos, EnviarEmalMailsTheBoletosOverLoopback) {
    Config("cobBancoDoBrasil", "CNAB 240", Pasta("Boleto/Retorno"), Pasta("Boleto/Remessa"));
    dtm.ConfigurarBoleta();
    TImpressaoCobrancaTeste impressao;
    impressao.SetNomeArquivo(Pasta("boleto.pdf"));
    // The component now points to a local object, so the module's own printout has to be put back
    // before this test ends.
    dtm.VIZeBoleto1.SetVIZeBoletoFC(&impressao);
    dtm.VIZeBoleto1.CriarTituloNaLista()->NumeroDocumento = "10";
    test::TServidorSmtpTeste servidor;
    // The port is asked of the running server at each call. The lambda refers to a local server
    // while dtm lives on in the fixture, so it must not be called after the test body.
    dtm.CarregaConfigEmail = [&] {
        return TContaEmailCobranca{"Loja@Exemplo.com.br", "s3nha", "127.0.0.1",
                                   QString::number(servidor.Porta())};
    };
    dtm.EnviarEmal("Cliente@Exemplo.com.br", "MARIA");
    dtm.EnviarEmal("", "JOSE"); // to the company's own address
    const auto mails = servidor.Mails();
    ASSERT_EQ(mails.size(), 2);
    // The address was given with a capital letter and reaches the envelope in lower case.
    EXPECT_EQ(mails[0].para, QList<QByteArray>{"<cliente@exemplo.com.br>"});
    EXPECT_EQ(mails[0].de, QByteArray("<loja@exemplo.com.br>"));
    EXPECT_EQ(mails[1].para, QList<QByteArray>{"<loja@exemplo.com.br>"});
    const QJsonObject m = test::LerEmailPython(mails[0].dados, pasta.path());
    EXPECT_EQ(m["subject"].toString(), "Boleto -MARIA");
    EXPECT_EQ(m["anexos"].toArray().size(), 1);
    EXPECT_TRUE(m["plain"].toString().contains(QString::fromUtf8("SEGUE EM ANEXO BOLETO DE COBRANÇA")));
    // the read receipt goes back to the sender
    const QString cabecalho = QString::fromUtf8(mails[0].dados.left(mails[0].dados.indexOf("\r\n\r\n")));
    // Only the part before the first blank line is searched, so text in the body cannot match. The
    // [^\r]* keeps the match on one header line but allows a display name before the address.
    EXPECT_TRUE(cabecalho.contains(
        QRegularExpression("\\r\\nDisposition-Notification-To: [^\\r]*<loja@exemplo\\.com\\.br>\\r\\n")))
        << cabecalho.toStdString();

    // a company without e-mail sends nothing and raises nothing
    Exec("UPDATE EMPRESA SET EMAIL = '  ' WHERE CODIGO = 1");
    // An address of blanks counts as none. The customer's address is valid, yet the server still
    // holds two mails afterwards.
    EXPECT_NO_THROW(dtm.EnviarEmal("cliente@exemplo.com.br", "MARIA"));
    EXPECT_EQ(servidor.Mails().size(), 2);
    // impressao is destroyed when the test returns, before the fixture's module, so the component
    // must stop pointing to it here.
    dtm.VIZeBoleto1.SetVIZeBoletoFC(&dtm.VIZeBoletoFCFortes1);
}

TEST_F(CobrancaServicos, NewRemittanceCopiesTheSettingsWhole) {
    data::TQuery tab(conn.get());
    tab.SetSQL(
        "SELECT * FROM CBR_REMESSA WHERE ID_EMPRESA = :ID_EMPRESA AND ID_CBR_REMESSA = :ID_CBR_REMESSA");
    tab.KeyFields = "ID_EMPRESA;ID_CBR_REMESSA";
    // Append triggers this hook, which fills the new record from the settings; Post triggers the
    // one below just before the record is written. Without them the dataset would store only what
    // the test set itself.
    tab.OnNewRecord = [&](data::TDataSet& ds) { dtm.NovoRegistroRemessa(ds); };
    tab.BeforePost = [&](data::TDataSet& ds) { dtm.AntesGravarRemessa(ds); };
    tab.ParamByName("ID_EMPRESA").SetAsInteger(1);
    // Numbers start at 1, so 0 finds no record and the dataset opens empty, ready for Append.
    tab.ParamByName("ID_CBR_REMESSA").SetAsLargeInt(0);
    tab.Open();
    EXPECT_EQ(Erro([&] { tab.Append(); }),
              QString::fromUtf8(
                  "Erro, não foi localizado registro de configuração para gerar a remessa, favor conferir!"));
    // The error comes out of the middle of Append and may leave the record half inserted. Cancel
    // brings the dataset back to browsing before the next Append.
    if (tab.State() != data::TDataSetState::dsBrowse) tab.Cancel();

    Config("cobBancoDoBrasil", "CNAB 240", Pasta("Boleto/Retorno"), Pasta("Boleto/Remessa"));
    // settings wider than the old remittance columns are kept whole
    Exec("UPDATE CBR_CONFIG SET CODBANCO = 1, CODCEDENTE = '12345678901234567890', CONVENIO = "
         "'123456789012345', "
         "CARTEIRA = '17-019', INSTRUCAO1 = '" +
         QString(250, 'I') + "', LOCALPAGTO = ' PAGAVEL EM QUALQUER BANCO '");
    tab.Append();
    tab.Post();
    tab.Append();
    tab.Post();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CBR_REMESSA").toInt(), 2);
    EXPECT_EQ(Sql("SELECT MAX(ID_CBR_REMESSA) FROM CBR_REMESSA").toInt(), 2); // the first is number 1
    EXPECT_EQ(Sql("SELECT CODIGO_CEDENTE FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 1").toString(),
              "12345678901234567890");
    EXPECT_EQ(Sql("SELECT CONVENIO FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 1").toString(), "123456789012345");
    EXPECT_EQ(Sql("SELECT CHAR_LENGTH(INSTRUCAO1) FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 1").toInt(), 250);
    EXPECT_EQ(Sql("SELECT LOCAL_DE_PAGAMENTO FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 1").toString(),
              "PAGAVEL EM QUALQUER BANCO");
    // In SQL one null makes the whole concatenation null, so this single comparison also proves
    // that none of the seven columns is empty. The account is stored as 98765, without the blank
    // it has in the settings.
    EXPECT_EQ(
        Sql("SELECT AGENCIA || '/' || AGENCIA_DIGITO || '/' || CONTA || '/' || CONTA_DIGITO || '/' || "
            "MODALIDADE || '/' || IDBANCO || '/' || CANCELADA FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 1")
            .toString(),
        "1234/5/98765/4/17/1/N");
    EXPECT_EQ(
        Sql("SELECT CHAR_LENGTH(ID_CBR_REMESSA_UUID) FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 1").toInt(), 38);
    // Receivables are linked to a remittance by this identifier, so two remittances must not share
    // one.
    EXPECT_NE(Sql("SELECT ID_CBR_REMESSA_UUID FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 1"),
              Sql("SELECT ID_CBR_REMESSA_UUID FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 2"));
}
