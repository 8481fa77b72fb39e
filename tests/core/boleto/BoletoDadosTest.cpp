// The data module's boleto routines on a real database, the boleto data module with the
// drawing printout, and a loopback bank reached over HTTP. The bar code and typeable line
// are the bank's published example (agreement 1207113, wallet 18, sequence 9000206, due
// 02/05/2008, R$ 40,00).
#include "../RegrasFixture.h"
#include "BancoLoopback.h"

#include "collection/Banco.h"
#include "dados/SessaoDados.h"
#include "finance/cobranca/DtmCBR.h"
#include "printouts/BoletoImpressao.h"
#include "support/Paths.h"

#include "dados/SegredosConfiguracao.h"
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>

using namespace qelt;
using namespace Qt::Literals::StringLiterals;
using collection::TVizeTitulo;
using test::boleto::TBancoLoopback;

namespace {

// The 44 digits carry the general check digit 5 at index 4 and the value 0000004000 from index 9.
// The typeable line below holds the same data regrouped, with a check digit closing each of its
// first three fields.
const QString kCodigoBarras = u"00195386000000040000000001207113000900020618"_s;
const QString kLinhaDigitavel = u"00190.00009 01207.113000 09000.206186 5 38600000004000"_s;

// Returns only what the program writes to standard output. A program that cannot be started gives
// empty text, so a missing tool shows up as a failed expectation in the caller. The wait ends
// after 60 seconds.
QString Rodar(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A file that cannot be opened reads as empty, which makes the content checks fail rather than
// crash.
QByteArray LerArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Joins the database of RegrasFixture with a boleto data module, a printout and the loopback bank,
// so that a title can go from the tables through registration to the PDF. The tests still have to
// call CarregarParametrosBoleto themselves before they add titles.
class BoletoDados : public RegrasFixture {
protected:
    void SetUp() override {
        RegrasFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts below would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        // A real JPEG is encoded in memory so that the logo column holds a valid picture; the
        // first test checks the file the module writes from it.
        QImage logo(8, 8, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray jpg;
        QBuffer b(&jpg);
        b.open(QIODevice::WriteOnly);
        logo.save(&b, "JPG");
        Exec("UPDATE EMPRESA SET FANTASIA = 'Peças Ribeira', CNPJ = '11.222.333/0001-81', NUMERO = '10', "
             "BAIRRO = 'Centro', CEP = '68625-000', FONE = '9130000000', LOGOMARCA = :L WHERE CODIGO = 1",
             {{"L", jpg}});
        Exec("INSERT INTO BOLETO_PARAMETROS (CODIGO, FK_EMPRESA, LAYOUT, ESPECIE_DOCTO, ACEITE, CARTEIRA, "
             "MS_LOCAL_PAGAMENTO, IMP_VERSO_FATURA, WEBSERVICE_CLIENT_ID, WEBSERVICE_CLIENT_SECRET, "
             "WEBSERVICE_KEY_USER, WEBSERVICE_INDICADOR_PIX) VALUES (1, 1, 'lPadrao', 'DM', 'SIM', '18', "
             "'Pagável em qualquer banco', 'S', 'cliente', :SEGREDO, 'chave', 'S')",
             {{"SEGREDO", core::CifraConfiguracao(u"C"_s, u"segredo"_s)}}); // kept enciphered
        // The payer's CPF and postal code are stored with punctuation on purpose: the title must
        // carry digits only, 12345678909 and 80020310.
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, MUNICIPIO, UF, CEP) "
             "VALUES "
             "(10, 'José da Silva', '123.456.789-09', '', 'Rua XV de Novembro', '100', 'Centro', 'Curitiba', "
             "'PR', '80020-310')");
        // The component's own settings file beside the program: bank, account and agreement.
        QFile ini(QDir(db.Folder())
                      .filePath(QFileInfo(os::ProgramExeName()).completeBaseName() + u"_Boleto.ini"_s));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Cedente]\r\nNome=Loja\r\nCNPJCPF=11222333000181\r\nTipoPessoa=1\r\nCONVENIO=1207113\r\n"
                  "[Banco]\r\nTipoCobranca=1\r\n[Conta]\r\nConta=12345\r\nDigitoConta=6\r\nAgencia=1234\r\n"
                  "DigitoAgencia=5\r\n");
        ini.close();
        forte = std::make_unique<finance::cobranca::TdmForte>();
        impressao.MostrarSetup = false;
        forte->VIZeBoleto.SetVIZeBoletoFC(&impressao);
        // The registration outlives this call and the lambda captures the fixture, so TearDown has
        // to withdraw it. The address is asked for each time a client is made.
        collection::RegistrarBoletoWS([this](collection::TVizeBoleto& b) {
            return std::make_unique<test::boleto::TClienteBancoLoopback>(b, banco.Url());
        });
    }
    // The factory goes first because it refers to this fixture, then the data module, and the base
    // last, so that the module is gone before the base clears up.
    void TearDown() override {
        collection::RegistrarBoletoWS({});
        forte.reset();
        RegrasFixture::TearDown();
    }

    // Adds the one title the tests share: document 000000123, R$ 40,00, due 02/05/2008, fine 2.5.
    // Only the payer, the first instruction and the protest date vary. The call also fills
    // codBarras, which later goes to GravarNoGerenciadorBoleto.
    bool Inclui(int pessoa, const QString& instrucao1 = u"1"_s, const QString& dtProtesto = {}) {
        return dados->IncluiBoleto(*forte, pessoa, QDate(2008, 5, 2), u"000000123"_s, 40.0, 0, 0, 0, 2.5, {},
                                   {}, {}, dtProtesto, instrucao1, {}, QDate(2008, 4, 20), codBarras);
    }
    collection::TVizeBoleto& Componente() { return forte->VIZeBoleto; }
    QString Retorno() const { return QDir(db.Folder()).filePath(u"Boleto/RetornoRegistro.txt"_s); }

    // Members are destroyed in reverse order, so the bank and the printout outlast the data module
    // that uses them.
    TBancoLoopback banco;
    printouts::TVizeBoletoImpressao impressao;
    std::unique_ptr<finance::cobranca::TdmForte> forte;
    QString codBarras;
};

} // namespace

TEST_F(BoletoDados, ParcelaRegistradaImpressaEGravada) {
    // An existing code 5 makes the row saved at the end of the test take code 6.
    Exec("INSERT INTO BOLETO_GERENCIADOR (CODIGO) VALUES (5)");
    dados->CarregarParametrosBoleto(*forte);
    // The fixture collects message boxes instead of showing them; any box here means the load
    // failed, and its text is printed with the failure.
    ASSERT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Componente().Banco().Numero(), 1);
    // The company row wins over the "Nome=Loja" of the settings file.
    EXPECT_EQ(Componente().Cedente().Nome, u"Peças Ribeira");
    EXPECT_EQ(Componente().Cedente().FantasiaCedente, u"Peças Ribeira");
    // Stored enciphered by SetUp, the secret must come out readable in the component.
    EXPECT_EQ(Componente().Cedente().CedenteWS().ClientSecret, u"segredo");
    EXPECT_TRUE(Componente().Cedente().CedenteWS().IndicadorPix);
    EXPECT_EQ(impressao.SoftwareHouse, u"BrunavexERP");
    EXPECT_EQ(dados->qryBoletoParam.FieldByName("CARTEIRA").AsString(), u"18");
    EXPECT_EQ(QDir::cleanPath(Componente().Configuracoes().Arquivos().PathGravarRegistro),
              QDir(db.Folder()).filePath(u"Boleto/Logs"_s));

    Componente().CriarTituloNaLista(); // a leftover of an earlier instalment
    dados->ZerarListaBoleto(*forte);
    ASSERT_TRUE(Inclui(10));
    // A count of one, not two, shows that the leftover title was really removed.
    ASSERT_EQ(Componente().ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *Componente().ListadeBoletos()[0];
    EXPECT_EQ(t.Instrucao1, u"01");
    EXPECT_EQ(t.Instrucao2, u"00");
    EXPECT_EQ(t.Aceite, collection::atSim);
    EXPECT_EQ(t.Sacado.CNPJCPF, u"12345678909");
    EXPECT_EQ(t.Sacado.CEP, u"80020310");
    EXPECT_EQ(t.Sacado.Cidade, u"Curitiba");
    EXPECT_TRUE(t.Verso);
    EXPECT_TRUE(t.Detalhamento.isEmpty());
    // FF D8 is how a JPEG file starts, so the logo was written to disk with its bytes intact.
    EXPECT_EQ(LerArquivo(t.ArquivoLogoEmp).left(2), QByteArray("\xFF\xD8"));
    // Before registration the sequence is still zero.
    EXPECT_EQ(codBarras.size(), 44);
    // From index 19 come six zeros, the agreement 1207113, ten zeros for the sequence and the
    // wallet 18: 25 digits in all.
    EXPECT_EQ(codBarras.mid(19), u"0000001207113000000000018"_s);

    ASSERT_TRUE(dados->RegistraBoleto(*forte)) << messages.script.Texts().join("|").toStdString();
    const QList<QJsonObject> pedidos = banco.Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    // The loopback client sends the name of the title's operation, so this tells a registration
    // from a query.
    EXPECT_EQ(pedidos[0]["codigoOcorrencia"].toString(), u"toRemessaRegistrar");
    EXPECT_EQ(pedidos[0]["numeroConvenio"].toString(), u"1207113");
    const QByteArray retorno = LerArquivo(Retorno());
    // The order of the lines and their CRLF endings are part of what is checked, since the text is
    // compared as it lies in the file.
    EXPECT_TRUE(
        retorno.startsWith("Cod_Retorno=201\r\nMsg_Retorno=\r\nOri_Retorno=\r\nHTTP_Result=201\r\nJSON={"));
    EXPECT_TRUE(retorno.contains("\r\nHEADER\r\nVersao=\r\n"));
    // Now the number ends in the sequence 0009000206 given by the bank, where the bar code built
    // before registration had zeros.
    EXPECT_TRUE(retorno.contains("\r\nNosso_Numero=12071130009000206\r\nURL=\r\nCONSULTA_BOLETO\r\n"
                                 "Numero_Documento=000000123\r\nData_Vencimento=02/05/2008\r\nValor=40\r\n"
                                 "TITULO_RETORNO\r\nvencimento_titulo=02/05/2008\r\n"));
    EXPECT_TRUE(retorno.endsWith("\r\ntexto_informacao_cliente_beneficiario=\r\n"));
    EXPECT_FALSE(retorno.contains("[Rejeicao"));

    QString sPath, sErro;
    dados->GerarBoleto(*forte, sPath, sErro, false);
    ASSERT_TRUE(sErro.isEmpty()) << sErro.toStdString();
    // The folder depends on today's month and not on the title's dates, so it is worked out here;
    // May 2008 would give Boleto/052008.
    const QString pasta =
        QDir(db.Folder()).filePath(u"Boleto/"_s + QDate::currentDate().toString(u"MMyyyy"_s));
    // The name joins the document number, the due date as ddMMyyyy and the digits of the payer's
    // CPF.
    EXPECT_EQ(sPath, pasta + u"/Boleto_000000123_02052008_12345678909.pdf"_s);
    ASSERT_TRUE(QFile::exists(sPath));
    // The final "-" sends the text to standard output, and -layout keeps the pieces of a printed
    // row together so that the typeable line can be found as one string.
    const QString texto = Rodar(u"pdftotext"_s, {u"-layout"_s, sPath, u"-"_s});
    EXPECT_TRUE(texto.contains(u"José da Silva"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"40,00"_s));
    EXPECT_TRUE(texto.contains(kLinhaDigitavel));
    QTemporaryDir imagens;
    // The page is drawn as a 300 dpi picture and read back by a bar code reader, which tests the
    // bars themselves and not only the text beside them. "I2/5:" is the prefix zbarimg puts before
    // an Interleaved 2 of 5 code.
    Rodar(u"pdftoppm"_s,
          {u"-r"_s, u"300"_s, u"-gray"_s, u"-png"_s, u"-singlefile"_s, sPath, imagens.filePath(u"p"_s)});
    EXPECT_TRUE(Rodar(u"zbarimg"_s, {u"-q"_s, imagens.filePath(u"p.png"_s)})
                    .split(u'\n')
                    .contains(u"I2/5:"_s + kCodigoBarras));

    // The 7 is stored in FK_NFE_FATURA, while FK_CRECEBER keeps the 0 passed just before it.
    dados->GravarNoGerenciadorBoleto(*forte, u"NFeFatura"_s, sPath, 0, 7, codBarras);
    ASSERT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    data::TQuery g(conn.get());
    g.SetSQL("SELECT * FROM BOLETO_GERENCIADOR WHERE CODIGO = 6");
    g.Open();
    ASSERT_FALSE(g.IsEmpty());
    EXPECT_EQ(g.FieldByName("NOSSO_NUMERO").AsString(), u"12071130009000206");
    EXPECT_EQ(g.FieldByName("LINHA_DIGITAVEL").AsString(), kLinhaDigitavel);
    EXPECT_EQ(g.FieldByName("PATH_PDF_BOLETO").AsString(), sPath);
    EXPECT_EQ(g.FieldByName("FK_NFE_FATURA").AsInteger(), 7);
    EXPECT_EQ(g.FieldByName("FK_CRECEBER").AsInteger(), 0);
    EXPECT_EQ(g.FieldByName("VENCIMENTO").AsDate(), QDate(2008, 5, 2));
    EXPECT_EQ(g.FieldByName("DATA_DOCUMENTO").AsDate(), QDate(2008, 4, 20));
    EXPECT_EQ(g.FieldByName("NUMERO_DOCUMENTO").AsString(), u"000000123");
    EXPECT_DOUBLE_EQ(g.FieldByName("VALOR_DOCUMENTO").AsFloat(), 40.0);
    EXPECT_DOUBLE_EQ(g.FieldByName("PERCENTUAL_MULTA").AsFloat(), 2.5);
    EXPECT_EQ(g.FieldByName("SACADO_NOME_SACADO").AsString(), u"José da Silva");
    EXPECT_EQ(g.FieldByName("SACADO_UF").AsString(), u"PR");
    EXPECT_EQ(g.FieldByName("INSTRUCAO1").AsString(), u"01");
    // Inclui passed an empty protest date, which must be stored as null and not as some default
    // date.
    EXPECT_TRUE(g.FieldByName("DATA_PROTESTO").IsNull());
    EXPECT_TRUE(g.FieldByName("RETORNO_WEB_SERVICE").IsNull());
}

// The same title is sent twice, first refused and then met by a server failure. Boxes and requests
// add up over both halves, so the indexes and counts in the second depend on the first.
TEST_F(BoletoDados, BancoRecusaOuFalha) {
    dados->CarregarParametrosBoleto(*forte);
    ASSERT_TRUE(Inclui(10));

    banco.modo = TBancoLoopback::TModo::Rejeita;
    EXPECT_FALSE(dados->RegistraBoleto(*forte));
    // The bank's own words reach the operator and the reply file.
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_EQ(messages.script.shown[0].text,
              u"Falha ao registrar Boleto.\r\nFalha: \r\nTítulo 000000123: Banco do Brasil recusou o título: "
              u"4874915 - Pagador sem endereço"_s);
    const QByteArray retorno = LerArquivo(Retorno());
    EXPECT_TRUE(retorno.contains("\r\nHTTP_Result=400\r\n"));
    // Campo and Ocorrencia agree because the client fills both from the same JSON key, and Valor
    // is empty because the client never sets it.
    EXPECT_TRUE(retorno.contains(
        "\r\n[Rejeicao0]\r\nCampo=pagador.endereco\r\nCodigo=4874915\r\nVersao=1\r\n"
        "Mensagem=Pagador sem endereço\r\nOcorrencia=pagador.endereco\r\nValor=\r\nHEADER\r\n"));
    EXPECT_FALSE(retorno.contains("TITULO_RETORNO"));

    // The closing section records that the title was not registered and why, in the same words the
    // operator saw.
    EXPECT_TRUE(
        retorno.endsWith("\r\n[Registro]\r\nSituacao=não registrado\r\nMotivo=Banco do Brasil recusou o "
                         "título: 4874915 - Pagador sem endereço\r\n"));

    banco.modo = TBancoLoopback::TModo::Falha;
    EXPECT_FALSE(dados->RegistraBoleto(*forte));
    ASSERT_EQ(messages.script.shown.size(), 2u);
    EXPECT_EQ(messages.script.shown[1].caption, u"Boleto");
    // The error appears twice: once for the send and once for the query that followed, since the
    // bank fails both.
    EXPECT_EQ(
        messages.script.shown[1].text.toStdString(),
        u"Falha ao registrar Boleto.\r\nFalha: \r\nTítulo 000000123: Banco do Brasil: Erro: 503\r\nServiço "
        u"indisponível; a consulta do título não o confirmou: Banco do Brasil: Erro: 503\r\nServiço "
        u"indisponível"_s.toStdString());
    // The send failed before a verdict, so the title was looked up before anything was said.
    EXPECT_EQ(banco.Pedidos().size(), 3); // the refused one, the failed one and its query
    // Neither failure may leave a record of a boleto.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM BOLETO_GERENCIADOR").toInt(), 0);
}

// The steps share one fixture and run in order. Message counts go on from one step to the next
// until they are cleared, so a new step that shows a box shifts the indexes after it.
TEST_F(BoletoDados, EntradasRecusadas) {
    dados->CarregarParametrosBoleto(*forte);
    // A payer that does not exist adds nothing, and the PDF then reports its failure.
    EXPECT_FALSE(Inclui(999));
    EXPECT_EQ(Componente().ListadeBoletos().Count(), 0);
    EXPECT_TRUE(messages.script.shown.empty());
    QString sPath, sErro;
    dados->GerarBoleto(*forte, sPath, sErro, false);
    EXPECT_TRUE(sPath.isEmpty());
    // The failure comes back in sErro with an empty path, and no box is shown.
    EXPECT_EQ(sErro, u"Falha ao Gerar Boleto.\r\nFalha: \r\nLista de Boletos está vazia"_s);
    EXPECT_TRUE(messages.script.shown.empty());

    // A date that is no date: a box, false, and no half-filled title left behind.
    EXPECT_FALSE(Inclui(10, u"1"_s, u"31/02/2024"_s));
    EXPECT_EQ(Componente().ListadeBoletos().Count(), 0);
    ASSERT_EQ(messages.script.shown.size(), 1u);
    // February has no 31st day, so the text cannot be read as a date; the message quotes it as
    // typed.
    EXPECT_TRUE(
        messages.script.shown[0].text.startsWith(u"Falha ao incluir Boleto.\r\nFalha: \r\n'31/02/2024'"));
    // Clearing the list lets the counts below start again at 1.
    messages.script.shown.clear();

    // Instruction texts are trimmed and padded to two characters.
    struct {
        // Padding only fills up to two characters and never cuts: " 7 " becomes "07", while "123"
        // stays whole.
        QString entrada, esperado;
    } const instrucoes[] = {{u"1"_s, u"01"_s}, {u""_s, u"00"_s}, {u" 7 "_s, u"07"_s}, {u"123"_s, u"123"_s}};
    for (const auto& c : instrucoes) {
        // Without this, index 0 would still be the title of the previous case.
        dados->ZerarListaBoleto(*forte);
        ASSERT_TRUE(Inclui(10, c.entrada));
        EXPECT_EQ(Componente().ListadeBoletos()[0]->Instrucao1, c.esperado) << c.entrada.toStdString();
    }

    // Layout names ignore case; a text that names no layout is refused when loading and adding.
    Exec("UPDATE BOLETO_PARAMETROS SET LAYOUT = ' LFATURADETAL '");
    dados->CarregarParametrosBoleto(*forte);
    EXPECT_TRUE(messages.script.shown.empty());
    // The stored name also has a space on each side, so it is trimmed before the comparison.
    EXPECT_EQ(impressao.LayOut, collection::lFaturaDetal);
    Exec("UPDATE BOLETO_PARAMETROS SET LAYOUT = 'lQualquer'");
    dados->CarregarParametrosBoleto(*forte);
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_EQ(messages.script.shown[0].caption, u"Boleto");
    EXPECT_EQ(messages.script.shown[0].icon, ui::TMsgIcon::mtError);
    EXPECT_TRUE(messages.script.shown[0].text.startsWith(
        u"Falha ao Carregar Parametros Boleto.\r\nFalha: \r\nLayout de boleto \"lQualquer\" inválido"_s));
    // A failed load leaves the layout from the last good one in place.
    EXPECT_EQ(impressao.LayOut, collection::lFaturaDetal);
    // The unknown layout is still in the table, so adding a title must fail too, with its own box
    // and nothing left in the list.
    dados->ZerarListaBoleto(*forte);
    EXPECT_FALSE(Inclui(10));
    EXPECT_EQ(Componente().ListadeBoletos().Count(), 0);
    ASSERT_EQ(messages.script.shown.size(), 2u);
    EXPECT_TRUE(messages.script.shown[1].text.startsWith(u"Falha ao incluir Boleto.\r\nFalha: \r\nLayout"_s));
    Exec("DELETE FROM BOLETO_PARAMETROS");
    dados->CarregarParametrosBoleto(*forte);
    ASSERT_EQ(messages.script.shown.size(), 3u);
    // A missing parameter row gets a message of its own, different from the one for an unknown
    // layout name.
    EXPECT_EQ(messages.script.shown[2].text,
              u"Falha ao Carregar Parametros Boleto.\r\nFalha: \r\nLayout de boleto não "
              u"informado nos parâmetros de boleto da empresa."_s);
}

// With an empty list there is nothing to save: the operator gets one box and the table stays
// empty.
TEST_F(BoletoDados, GerenciadorSemTituloAvisa) {
    dados->ZerarListaBoleto(*forte);
    dados->GravarNoGerenciadorBoleto(*forte, u"NFeFatura"_s, u"x.pdf"_s, 0, 1, {});
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_EQ(messages.script.shown[0].text,
              u"Falha ao Gravar no Gerenciador de Boleto.\r\nFalha: \r\nLista de Boletos está vazia"_s);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM BOLETO_GERENCIADOR").toInt(), 0);
}

TEST_F(BoletoDados, DeletaRemessaApagaArquivoEMarcaCancelada) {
    // Two shipments are needed to show that only the one named by its UUID text is marked as
    // cancelled.
    for (int i : {1, 2})
        Exec("INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID, CANCELADA) VALUES "
             "(1, :I, "
             ":U, 'N')",
             {{"I", i}, {"U", u"REM-%1"_s.arg(i)}});
    const QString arquivo = QDir(db.Folder()).filePath(u"REM-1.rem"_s);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("01REMESSA\r\n");
    // Closing writes out the data and releases the file before the module is asked to delete it.
    f.close();
    dados->DeletaRemessa(arquivo, u"REM-1"_s);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(Sql("SELECT CANCELADA FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 1").toString(), u"S");
    EXPECT_EQ(Sql("SELECT CANCELADA FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 2").toString(), u"N");
    // A file already gone is no error.
    dados->DeletaRemessa(arquivo, u"REM-2"_s);
    // The path is the one already deleted, yet the row of REM-2 must still be marked: the file and
    // the row are handled independently.
    EXPECT_EQ(Sql("SELECT CANCELADA FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 2").toString(), u"S");
}
