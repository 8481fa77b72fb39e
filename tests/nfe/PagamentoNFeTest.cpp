// The entry form's "Pagamento" tab offscreen on a real database: instalments generated and
// typed, their boletos registered with a loopback bank, written as PDF (read back with the
// poppler tools and zbar) and recorded in the collection manager.
#include "../core/boleto/BancoLoopback.h"
#include "NFeTelaFixture.h"
#include "dados/Dados.h"

#include "dados/SegredosConfiguracao.h"
#include "finance/cobranca/DtmCBR.h"
#include "nfe/screens/CadNFe2.h"
#include "platform/os/Os.h"
#include "printouts/BoletoImpressao.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace qelt;
using test::boleto::TBancoLoopback;

namespace {

// Blocks for up to 60 seconds and returns standard output alone. The exit code and error output
// are not looked at, so a tool that can't start gives an empty string and shows up as a failed
// comparison in the caller.
QString Roda(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The bar codes zbar reads on the PDF's first page.
QStringList BarrasDoPdf(const QString& pdf) {
    QTemporaryDir d;
    // With -singlefile pdftoppm writes the first page only and adds no page number, so the picture
    // is exactly p.png, the name the next call reads. Both tools must finish before d goes out of
    // scope and deletes the folder.
    Roda("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", pdf, d.filePath("p")});
    // zbarimg prints one "type:digits" line for each symbol; the empty piece after the last line
    // break is skipped so that the list size is the number of codes.
    return Roda("zbarimg", {"-q", d.filePath("p.png")}).split('\n', Qt::SkipEmptyParts);
}

// The bar code a typeable line stands for: bank and currency, check digit, due factor and
// value, then the three free-field pieces without their digits.
QString BarrasDaLinha(const QString& linha) {
    QString d;
    // Dots and spaces go first, because the offsets below count digits alone.
    for (QChar c : linha)
        if (c.isDigit()) d += c;
    // The 47 digits become 44: 4 + 1 + 14 + 5 + 10 + 10. Positions 9, 20 and 31 are the check
    // digits of the three fields and are left out; the general check digit at 32 moves up to fifth
    // place.
    return d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

// Adds to the base fixture a company with bank settings, a boleto module wired to the loopback
// bank and a note of 100.00. The tests then press the real form's buttons and compare the grid,
// the database, the bank's request count and the PDFs.
class PagamentoNFe : public NFeTelaFixture {
protected:
    void SetUp() override {
        NFeTelaFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // statements below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        Exec("UPDATE EMPRESA SET CNPJ = '11.222.333/0001-81', NUMERO = '10', BAIRRO = 'Centro', "
             "CEP = '68625-000' WHERE CODIGO = 1");
        Exec("INSERT INTO BOLETO_PARAMETROS (CODIGO, FK_EMPRESA, LAYOUT, ESPECIE_DOCTO, ACEITE, CARTEIRA, "
             "MS_LOCAL_PAGAMENTO, WEBSERVICE_CLIENT_ID, WEBSERVICE_CLIENT_SECRET) VALUES (1, 1, 'lPadrao', "
             "'DM', 'SIM', '18', 'Pagável em qualquer banco', 'cliente', :S)",
             {{"S", core::CifraConfiguracao("C", "segredo")}});
        // The ini stands in the database's folder and takes its name from the running executable
        // without its last suffix: for tests.exe it is tests_Boleto.ini.
        QFile ini(
            QDir(db.Folder()).filePath(QFileInfo(os::ProgramExeName()).completeBaseName() + "_Boleto.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Cedente]\r\nNome=Loja\r\nCNPJCPF=11222333000181\r\nTipoPessoa=1\r\nCONVENIO=1207113\r\n"
                  "[Banco]\r\nTipoCobranca=1\r\n[Conta]\r\nConta=12345\r\nDigitoConta=6\r\nAgencia=1234\r\n"
                  "DigitoAgencia=5\r\n");
        // Closing flushes the buffered text, so whoever opens the file by name from here on reads
        // it whole.
        ini.close();
        forte = std::make_unique<finance::cobranca::TdmForte>();
        impressao.MostrarSetup = false;
        impressao.MostrarPreview = false;
        // The module gets a plain pointer to a member of the fixture, so impressao has to outlive
        // forte or be detached first.
        forte->VIZeBoleto.SetVIZeBoletoFC(&impressao);
        // The factory is registered outside the fixture but captures this. TearDown has to take it
        // back, or a later test could call into a destroyed object.
        collection::RegistrarBoletoWS([this](collection::TVizeBoleto& b) {
            return std::make_unique<test::boleto::TClienteBancoLoopback>(b, banco.Url());
        });
        // a note of 10 × 10.00 to customer 10, paid "À PRAZO"
        nota = NotaGravada("1");
        // Item and header are both brought to 100 so that the note's total agrees with its only
        // item; INDPAG 1 is the value the form offers as "À PRAZO".
        Exec("UPDATE NFE_DETALHE SET QTD = 10, TOTAL = 100 WHERE FKNFE = :N", {{"N", nota}});
        Exec("UPDATE NFE_MASTER SET INDPAG = 1, TOTAL = 100, SUBTOTAL = 100 WHERE CODIGO = :N",
             {{"N", nota}});
    }
    // Goes in reverse of SetUp: the factory that points at this object, then the boleto module,
    // and the base fixture with its database last. It also runs when SetUp stopped at an
    // assertion; resetting an empty forte does nothing.
    void TearDown() override {
        collection::RegistrarBoletoWS({});
        forte.reset();
        NFeTelaFixture::TearDown();
    }

    // Each call builds a new form from the database, so opening the note again shows what was
    // stored and not what an earlier form still held. The form borrows forte and must be gone
    // before TearDown resets it.
    std::unique_ptr<nfe::TfrmCadNFe2> Abre() {
        auto f = std::make_unique<nfe::TfrmCadNFe2>(core::Contexto());
        f->ModuloBoleto = forte.get();
        f->AbreNota(nota);
        f->pgcPaginas->setCurrentWidget(f->tabPagamento);
        return f;
    }
    // One string for each row, the first four cells joined by spaces: number, due date, value and
    // whether there is a boleto. The blank entry row therefore reads as three spaces. Each of
    // those cells must have an item, since its text is read directly.
    QStringList Grade(nfe::TfrmCadNFe2& f) {
        QStringList r;
        for (int l = 0; l < f.grdParcelas->rowCount(); ++l) {
            QStringList c;
            for (int k = 0; k < 4; ++k)
                c << f.grdParcelas->item(l, k)->text();
            r << c.join(' ');
        }
        return r;
    }
    // The PDF for the next reprint.
    QString Reimpressao(const QString& nome) {
        // Only prepares the shared printing object; the file appears when a print action runs, and
        // the filter and name stay set for later prints.
        impressao.Filtro = collection::fiPDF;
        impressao.SetNomeArquivo(pdfs.filePath(nome));
        return pdfs.filePath(nome);
    }
    // A NULL path reads as an empty string, which the tests take as "no boleto was written".
    QString Caminho(int parcela) {
        return Sql("SELECT PATH_PDF_BOLETO FROM NFE_FATURA WHERE CODIGO = :C", {{"C", parcela}}).toString();
    }

    int nota = 0;
    TBancoLoopback banco;
    // Declared before forte, which points to it: members are destroyed in reverse order, so forte
    // would go first even without the reset in TearDown.
    printouts::TVizeBoletoImpressao impressao;
    std::unique_ptr<finance::cobranca::TdmForte> forte;
    QTemporaryDir pdfs;
};

// Due dates are counted from today, in the grid's own format, so the expectations don't depend on
// the day of the run.
QString Dia(int dias) {
    return QDate::currentDate().addDays(dias).toString("dd/MM/yyyy");
}

} // namespace

TEST_F(PagamentoNFe, ParcelasGeradasViramBoletosRegistradosUmaVez) {
    // A marker row: its 7.00 fits no split of the note's 100.00, so it shows whether a run of
    // btnGerar kept or replaced the stored instalments.
    Exec("INSERT INTO NFE_FATURA (CODIGO, FKNFE, FKEMPRESA, NUMERO, DATA_VENCIMENTO, VALOR) VALUES "
         "(50, :N, 1, 'X', CURRENT_DATE, 7)",
         {{"N", nota}});
    auto f = Abre();
    // One stored row plus the blank row in which a new instalment can be typed.
    EXPECT_EQ(Grade(*f), (QStringList{"X " + Dia(0) + " 7,00 NÃO", "   "}));
    f->cbIndPag->setCurrentIndex(f->cbIndPag->findData("0")); // "À VISTA" keeps them
    f->edtParcelas->setText("3");
    f->btnGerar->click();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_FATURA WHERE CODIGO = 50").toInt(), 1);
    // Boxes pile up in the script; emptying it here lets the next check for "no box" speak of the
    // next click alone.
    messages.script.shown.clear(); // it says why (below)

    f->cbIndPag->setCurrentIndex(f->cbIndPag->findData("1"));
    f->btnGerar->click();
    ASSERT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    // The marker is gone and 100.00 is split in three: 33.33 each makes 99.99, and the missing
    // cent goes to the first, 33.34. Due dates step by 30 days.
    EXPECT_EQ(Grade(*f), (QStringList{"001 " + Dia(30) + " 33,34 NÃO", "002 " + Dia(60) + " 33,33 NÃO",
                                      "003 " + Dia(90) + " 33,33 NÃO", "   "}));
    EXPECT_EQ(f->edtTotalNota->text(), "100,00");
    EXPECT_EQ(f->edtTotalParcelas->text(), "100,00");
    EXPECT_EQ(Sql("SELECT INDPAG FROM NFE_MASTER").toInt(), 1);

    f->btnGerarBoletos->click();
    ASSERT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(banco.Pedidos().size(), 3);
    // Fatal on purpose: the loop must fill barras three times, as barras[0] is read again for the
    // reprint.
    ASSERT_EQ(f->Parcelas().size(), 3u);
    QStringList barras;
    // Checks one slip from three sides: the typeable line in the manager's row, the bars as a
    // scanner reads them, and the text printed on the page.
    for (const nfe::TLinhaNFe& p : f->Parcelas()) {
        const int cod = p.I("CODIGO");
        const QString pdf = p.S("PATH_PDF_BOLETO");
        EXPECT_TRUE(
            pdf.startsWith(QDir(db.Folder()).filePath("Boleto/" + QDate::currentDate().toString("MMyyyy"))));
        // Matching on the PDF path as well as the instalment ties the manager's row to the very
        // file the instalment names.
        const QString linha =
            Sql("SELECT LINHA_DIGITAVEL FROM BOLETO_GERENCIADOR WHERE FK_NFE_FATURA = :C AND FK_CRECEBER = 0 "
                "AND PATH_PDF_BOLETO = :P",
                {{"C", cod}, {"P", pdf}})
                .toString();
        ASSERT_FALSE(linha.isEmpty()) << cod;
        barras << BarrasDaLinha(linha);
        // "I2/5" is zbar's name for Interleaved 2 of 5. Comparing with a list of one also proves
        // that the page carries a single bar code.
        EXPECT_EQ(BarrasDoPdf(pdf), QStringList{"I2/5:" + barras.last()});
        const QString texto = Roda("pdftotext", {"-layout", pdf, "-"});
        // The title's number is the code filled with zeros to nine places: 51 would print as
        // 000000051.
        EXPECT_TRUE(texto.contains(QString("%1").arg(cod, 9, 10, QChar('0')))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(p.S("NUMERO") == "001" ? "33,34" : "33,33"));
    }
    // The first three rows only; the blank fourth has no answer in its last column.
    EXPECT_EQ(Grade(*f).mid(0, 3).join('|').count(" SIM"), 3);

    // a second run finds every instalment with its boleto
    f->btnGerarBoletos->click();
    // The count stays at 3, so no title was sent to the bank twice, and the manager gains no
    // second row either.
    EXPECT_EQ(banco.Pedidos().size(), 3);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM BOLETO_GERENCIADOR").toInt(), 3);

    // a reprint draws the registered slip again without the bank
    f->grdParcelas->setCurrentCell(0, 0);
    const QString reimpresso = Reimpressao("reimpresso.pdf");
    f->actImprimirBoleto->trigger();
    ASSERT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(BarrasDoPdf(reimpresso), QStringList{"I2/5:" + barras[0]});
    EXPECT_EQ(banco.Pedidos().size(), 3);

    // a typed instalment has no boleto: nothing to reprint, and a refused registration stores nothing
    f->grdParcelas->item(3, 2)->setText("12,50");
    ASSERT_EQ(f->Parcelas().size(), 4u);
    const int digitada = f->Parcelas().back().I("CODIGO");
    EXPECT_EQ(Grade(*f)[3], " " + Dia(0) + " 12,50 NÃO");
    // The reprint and the single registration both work on the grid's current row, so the typed
    // one is selected first.
    f->grdParcelas->setCurrentCell(3, 0);
    const QString nada = Reimpressao("nada.pdf");
    f->actImprimirBoleto->trigger();
    EXPECT_FALSE(QFile::exists(nada));
    banco.modo = TBancoLoopback::TModo::Rejeita;
    f->actGerarBoleto->trigger();
    // the bank's own words first (the title's number is the instalment's code in 9 digits)
    EXPECT_EQ(messages.script.Texts(),
              (QStringList{"Falha ao registrar Boleto.\r\nFalha: \r\nTítulo " +
                               QStringLiteral("%1").arg(digitada, 9, 10, QLatin1Char('0')) +
                               ": Banco do Brasil recusou o título: 4874915 - Pagador sem endereço",
                           "Falha ao registrar Boleto da \r\nFatura: " + QString::number(digitada)}));
    EXPECT_TRUE(Caminho(digitada).isEmpty());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM BOLETO_GERENCIADOR").toInt(), 3);
    // The fourth request is the refused one: it did reach the bank, yet left neither a path nor a
    // manager row.
    EXPECT_EQ(banco.Pedidos().size(), 4);
}

// Takes one instalment through the steps in order (registration, PDF, manager row) and makes each
// fail in turn, to pin down what is already stored at that point. The message script is emptied
// between stages so that each sees its own boxes.
TEST_F(PagamentoNFe, FalhasDoBancoDoPdfEDoGerenciador) {
    auto f = Abre();
    f->edtParcelas->setText("1");
    f->btnGerar->click();
    ASSERT_EQ(f->Parcelas().size(), 1u);
    const int cod = f->Parcelas().front().I("CODIGO");

    // a count that is no whole number changes nothing
    f->edtParcelas->setText("2,5");
    f->btnGerar->click();
    EXPECT_EQ(messages.script.Texts(), QStringList{"'2,5' não é um número inteiro válido"});
    // The same code as before shows that the old instalment was not deleted and made anew before
    // the count was checked.
    EXPECT_EQ(Sql("SELECT CODIGO FROM NFE_FATURA").toInt(), cod);
    messages.script.shown.clear();

    // Here the lookup of the title that follows the failed registration gets a 503 too, so the
    // message carries both errors: the send's and the lookup's.
    banco.modo = TBancoLoopback::TModo::Falha;
    f->btnGerarBoletos->click();
    EXPECT_EQ(
        messages.script.Texts(),
        (QStringList{"Falha ao registrar Boleto.\r\nFalha: \r\nTítulo " +
                         QStringLiteral("%1").arg(cod, 9, 10, QLatin1Char('0')) +
                         ": Banco do Brasil: Erro: 503\r\nServiço indisponível; a consulta do título não o "
                         "confirmou: Banco do Brasil: Erro: 503\r\nServiço indisponível",
                     "Falha ao registrar Boleto da \r\nFatura: " + QString::number(cod)}));
    EXPECT_TRUE(Caminho(cod).isEmpty());
    messages.script.shown.clear();

    // the PDF step's error as it comes, and no path
    banco.modo = TBancoLoopback::TModo::Registra;
    // Registration works again, but with no printing object the PDF step has to fail. One box is
    // expected, and no manager row, because that step comes after the PDF.
    forte->VIZeBoleto.SetVIZeBoletoFC(nullptr);
    f->btnGerarBoletos->click();
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_TRUE(messages.script.shown[0].text.startsWith("Falha ao Gerar Boleto.\r\nFalha: \r\n"));
    EXPECT_TRUE(Caminho(cod).isEmpty());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM BOLETO_GERENCIADOR").toInt(), 0);
    messages.script.shown.clear();

    // a manager that refuses the row: its own box, and the instalment keeps its PDF
    forte->VIZeBoleto.SetVIZeBoletoFC(&impressao);
    // The exception must exist before the trigger that raises it. The trigger sits on the
    // manager's table alone, so the instalment can still be updated.
    Exec("CREATE EXCEPTION E_TESTE_GERENCIADOR 'gerenciador fora'");
    Exec("CREATE TRIGGER T_TESTE_GERENCIADOR FOR BOLETO_GERENCIADOR BEFORE INSERT AS BEGIN "
         "EXCEPTION E_TESTE_GERENCIADOR; END");
    f->btnGerarBoletos->click();
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_TRUE(
        messages.script.shown[0].text.startsWith("Falha ao Gravar no Gerenciador de Boleto.\r\nFalha: \r\n"));
    EXPECT_TRUE(QFile::exists(Caminho(cod)));
    // Both answers are three characters long, so the end of the row's text is the whole answer.
    EXPECT_EQ(Grade(*f)[0].right(3), "SIM");
}

TEST_F(PagamentoNFe, SoANotaAbertaMudaParcelasEReceberDaNota) {
    // Two receivables of this note, 60 + 40.5 = 100.5, and one of 9 for another note number that
    // must stay out of both the list and the sum.
    const struct {
        int codigo, nfe;
        double valor;
    } receber[] = {{1, nota, 60}, {2, nota, 40.5}, {3, nota + 1, 9}};
    for (const auto& r : receber)
        Exec("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FK_NFE, VALOR) VALUES (:C, 1, :N, :V)",
             {{"C", r.codigo}, {"N", r.nfe}, {"V", r.valor}});
    auto f = Abre();
    f->AbreCR();
    ASSERT_EQ(f->qryCR().size(), 2u);
    EXPECT_DOUBLE_EQ(f->TVALOR(), 100.5);
    // The enabled state is recorded first, so that the disabled controls at the end of the test
    // are known to come from the note's situation.
    EXPECT_TRUE(f->btnGerar->isEnabled());
    EXPECT_NE(f->grdParcelas->editTriggers(), QAbstractItemView::NoEditTriggers);

    // the tab rereads the instalments each time it is shown
    f->pgcPaginas->setCurrentWidget(f->tabItens);
    Exec("INSERT INTO NFE_FATURA (CODIGO, FKNFE, FKEMPRESA, NUMERO, DATA_VENCIMENTO, VALOR) VALUES "
         "(7, :N, 1, '001', CURRENT_DATE, 100)",
         {{"N", nota}});
    f->pgcPaginas->setCurrentWidget(f->tabPagamento);
    EXPECT_EQ(f->grdParcelas->rowCount(), 2);
    // Ctrl+Delete removes the current instalment
    f->grdParcelas->setCurrentCell(0, 0);
    // The key goes to the grid itself and acts on its current cell, which is why row 0 is selected
    // just before.
    QTest::keyClick(f->grdParcelas, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_FATURA").toInt(), 0);
    EXPECT_EQ(f->grdParcelas->rowCount(), 1);

    // the card fields belong to the header and are stored with it
    f->cbTpBandeira->setCurrentIndex(f->cbTpBandeira->findData("5"));
    f->cbTpIntegra->setCurrentIndex(f->cbTpIntegra->findData("1"));
    f->edtCNPJCartao->setText("01.027.058/0001-91");
    f->edtNumeroAutorizacao->setText("A123");
    f->btnGravarClick();
    ASSERT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    // In SQL a NULL in any part makes the whole concatenation NULL, so this one comparison covers
    // all four columns.
    EXPECT_EQ(Sql("SELECT TPBANDEIRA || '|' || TPINTEGRA || '|' || CNPJ_CARTAO || '|' || NUMERO_AUTORIZACAO "
                  "FROM NFE_MASTER WHERE CODIGO = :N",
                  {{"N", nota}})
                  .toString(),
              "5|1|01.027.058/0001-91|A123");
    // The new form is built before the old one is destroyed, and it can know these values only
    // from the database.
    f = Abre();
    EXPECT_EQ(f->cbTpBandeira->currentText(), "Elo");
    EXPECT_EQ(f->edtNumeroAutorizacao->text(), "A123");

    Exec("UPDATE NFE_MASTER SET SITUACAO = '7' WHERE CODIGO = :N", {{"N", nota}});
    f = Abre();
    EXPECT_FALSE(f->btnGerar->isEnabled());
    EXPECT_FALSE(f->edtParcelas->isEnabled());
    EXPECT_EQ(f->grdParcelas->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(f->grdParcelas->rowCount(), 0); // no empty row for a new instalment
    // The situation freezes the instalments, not their collection: boletos can still be made for
    // those that exist.
    EXPECT_TRUE(f->btnGerarBoletos->isEnabled());
}

TEST_F(PagamentoNFe, ACashNoteSaysWhyGerarMakesNoInstalmentsAndTheHeaderFitsTheScreen) {
    Exec("UPDATE NFE_MASTER SET INDPAG = 0 WHERE CODIGO = :N", {{"N", nota}});
    // the long texts of a real register: a customer's full name, the CFOP's legal wording
    Exec("UPDATE PESSOA SET RAZAO = 'COMERCIO VAREJISTA E ATACADISTA DE PRODUTOS ALIMENTICIOS E BEBIDAS "
         "DO NORTE LTDA'");
    // Neither update has a WHERE, so the note shows the long texts whichever customer and CFOP it
    // uses.
    Exec(
        "UPDATE CFOP SET DESCRICAO = 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS EM OPERACAO COM "
        "MERCADORIA SUJEITA AO REGIME DE SUBSTITUICAO TRIBUTARIA'");
    auto f = Abre();
    f->edtParcelas->setText("2");
    f->btnGerar->click();
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8("Parcelas não geradas: a Forma de Pgto da nota é \"À VISTA\". Escolha \"À "
                                "PRAZO\" para gerar 2 parcela(s)."));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_FATURA").toInt(), 0);

    // full screen on the shops' smallest display: the payment and purpose fields in sight, not
    // past the right edge of the scrolled content, whatever the length of the register's texts
    f->resize(1366, 688);
    f->show();
    // Lets the pending show and layout events run; before that the widths measured below need not
    // be final.
    QCoreApplication::processEvents();
    // Qt won't make a window smaller than its minimum size, so a field that grew with its text
    // would leave the form wider than the 1366 asked for.
    EXPECT_LE(f->width(), 1366);
    auto* rolagem = f->findChild<QScrollArea*>("pnlConteudoRolagem");
    ASSERT_TRUE(rolagem);
    EXPECT_LE(rolagem->widget()->width(), rolagem->viewport()->width());
    for (QComboBox* c : {f->cbIndPag, f->cbTpPag, f->cbFinalidade, f->cbMovimento}) {
        // The field's right edge in the viewport's coordinates: a box 200 wide that starts at 1000
        // ends at 1200, which must not pass the viewport's width.
        const int direita = c->mapTo(rolagem->viewport(), QPoint(c->width(), 0)).x();
        EXPECT_LE(direita, rolagem->viewport()->width()) << c->currentText().toStdString();
    }
}
