/*
 * Plays the collection settings dialog as a user would and checks what reaches the CBR_CONFIG
 * table. Each dialog test first installs a modal handler and then calls showConfig; the handler
 * gets the dialog, works its fields and buttons, and returns the modal result. Control comes back
 * to the test only after that, so assertions about stored values stand after showConfig, and those
 * about widgets stand inside the handler. The typing masks are tested apart, on a bare line edit
 * with no database.
 */
#include "core/servicos/ServicoFixture.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "finance/cobranca/screens/FrmCBRconfig.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace qelt;
using namespace qelt::finance::cobranca;

namespace {

// Installs a modal handler for one test and puts the previous one back.
class TModalTeste {
public:
    // SetModalHandler installs the new handler and hands back the one it replaces, so a single
    // call both swaps and saves.
    explicit TModalTeste(ui::TModalHandler h) : anterior_(ui::SetModalHandler(std::move(h))) {}
    // Handlers nest: where a test declares two of these, the later one is destroyed first and puts
    // the earlier handler back before that one goes.
    ~TModalTeste() { ui::SetModalHandler(anterior_); }

private:
    ui::TModalHandler anterior_;
};

class ConfigCobranca : public ServicoFixture {
protected:
    // The company row goes in after the base set-up and has code 1, the ID_EMPRESA that the
    // settings rows in these tests carry.
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, CNPJ) VALUES (1, 'LOJA LTDA', '11222333000181')");
    }
    // The dialog shows and stores folders with the platform's separators, so expected paths are
    // converted before they are compared.
    QString Pasta(const char* sub) const {
        return QDir::toNativeSeparators(QDir(pasta.path()).filePath(QString::fromLatin1(sub)));
    }
    QTemporaryDir pasta;
};

} // namespace

TEST_F(ConfigCobranca, FirstOpeningOffersTheDefaultsAndSaves) {
    QString titulo;
    // The captures are by reference, which holds because the handler runs inside showConfig, while
    // the test's locals are alive. The dynamic_cast to a reference throws if another kind of
    // dialog arrives.
    TModalTeste modal([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmCBRconfig&>(d);
        d.show();
        titulo = d.windowTitle();
        EXPECT_EQ(f.edtDirEnvia->text(), Pasta("Boleto/Remessa"));
        EXPECT_EQ(f.edtDirRecebe->text(), Pasta("Boleto/Retorno"));
        EXPECT_EQ(f.edtDirRecebeBkp->text(), Pasta("Boleto/Backup"));
        EXPECT_EQ(f.edtLocalPagto->text(), "PAGAR EM QUALQUER BANCO OU NAS CASAS LOTERICAS");
        EXPECT_EQ(f.cbCNAB->currentText(), "CNAB 240");
        EXPECT_EQ(f.cbTipoCobranca->count(), 62);
        EXPECT_EQ(f.cbTipoCobranca->itemData(1).toString(), "cobBancoDoBrasil");
        // the list reads as words; the stored value stays the layout's name
        for (const auto& [valor, legenda] : {std::pair{"cobBancoDoBrasil", "Banco Do Brasil"},
                                             {"cobBancoDoBrasilSICOOB", "Banco Do Brasil SICOOB"},
                                             {"cobBancoABCBrasil", "Banco ABC Brasil"},
                                             {"cobBS2", "BS2"},
                                             {"cobNenhum", "Nenhum"}})
            EXPECT_EQ(f.cbTipoCobranca->itemText(f.cbTipoCobranca->findData(QString::fromLatin1(valor))),
                      QString::fromLatin1(legenda));
        EXPECT_EQ(f.btnConfirmar->text(), "F5 | Gravar");
        EXPECT_EQ(f.btnCancelar->text(), "F11 | Cancelar");
        EXPECT_EQ(f.pageDefault->tabText(0), "Principal");
        // Selecting by stored value keeps the test independent of the order and wording of the
        // list.
        f.cbTipoCobranca->setCurrentIndex(f.cbTipoCobranca->findData("cobSicred"));
        // Index 1 is the second layout, stored below as CNAB 400.
        f.cbCNAB->setCurrentIndex(1);
        f.edtNumeroBoleto->setText("1500");
        // Key events are sent instead of setText so that the field's own entry handling runs:
        // 12345x typed here is stored as 12345X.
        QTest::keyClicks(f.edtConta, "12345x");
        f.edtContaDig->setText("7");
        // The key goes to a child edit and not to the form, so this also checks that the shortcut
        // works while a field has the focus.
        QTest::keyClick(f.edtContaDig, Qt::Key_F5); // saves as "Gravar" does
        return d.result();
    });
    TfrmCBRconfig::showConfig(sessao, pasta.path());
    EXPECT_EQ(titulo, QString::fromUtf8("Configurações da Cobrança"));
    // The test made none of these folders, so their presence shows that the dialog creates the
    // ones it proposes.
    for (const char* sub : {"Boleto/Remessa", "Boleto/Retorno", "Boleto/Backup"})
        EXPECT_TRUE(QFileInfo(Pasta(sub)).isDir()) << sub;
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CBR_CONFIG").toInt(), 1);
    EXPECT_EQ(Sql("SELECT TIPOCOBRANCA FROM CBR_CONFIG WHERE ID_EMPRESA = 1").toString(), "cobSicred");
    EXPECT_EQ(Sql("SELECT CNAB FROM CBR_CONFIG").toString(), "CNAB 400");
    EXPECT_EQ(Sql("SELECT NUMERO_BOLETO FROM CBR_CONFIG").toInt(), 1500);
    EXPECT_EQ(Sql("SELECT CONTA FROM CBR_CONFIG").toString(), "12345X"); // upper-case entry
    EXPECT_EQ(Sql("SELECT DIRENVIA FROM CBR_CONFIG").toString(), Pasta("Boleto/Remessa"));
    EXPECT_DOUBLE_EQ(Sql("SELECT VLRTARIFABOLETA FROM CBR_CONFIG").toDouble(), 0);

    // the saved settings drive the boleto component: the stored name gives back the bank
    TdtmCBR dtm;
    // The session has to be in place before ConfigurarBoleta, which looks for the settings saved
    // above.
    dtm.Sessao = sessao;
    dtm.ConfigurarBoleta();
    EXPECT_EQ(dtm.VIZeBoleto1.Banco().TipoCobranca(), collection::cobSicred);
    EXPECT_EQ(dtm.VIZeBoleto1.LayoutRemessa, collection::c400);

    // opening again edits the same row; a folder chosen in the dialog is stored
    const QString escolhida = Pasta("Outra");
    // The folder must exist before it can be picked as a directory.
    QDir().mkpath(escolhida);
    // This handler serves two dialogs. The folder button opens a file dialog while the settings
    // dialog is still open, so the handler is entered again from within its own click call, and
    // the type test tells the two apart.
    TModalTeste modal2([&](QDialog& d) {
        if (auto* dlg = qobject_cast<QFileDialog*>(&d)) {
            EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Selecione um diretório"));
            dlg->selectFile(escolhida);
            // The conversion to int is needed because both returns of the lambda must have one
            // type, and result() gives an int.
            return int(QDialog::Accepted);
        }
        auto& f = dynamic_cast<TfrmCBRconfig&>(d);
        d.show();
        EXPECT_EQ(f.edtNumeroBoleto->text(), "1500");
        EXPECT_EQ(f.cbTipoCobranca->currentData().toString(), "cobSicred");
        // The click returns only after the nested file dialog has been answered, so the edit
        // already holds the chosen folder on the next line.
        f.btnDirRecebe->click();
        EXPECT_EQ(f.edtDirRecebe->text(), escolhida);
        f.btnConfirmar->click();
        return d.result();
    });
    TfrmCBRconfig::showConfig(sessao, pasta.path());
    // A count still at 1 shows that the second save updated the row and did not add another.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CBR_CONFIG").toInt(), 1);
    EXPECT_EQ(Sql("SELECT DIRRECEBE FROM CBR_CONFIG").toString(), escolhida);
    EXPECT_EQ(Sql("SELECT DIRENVIA FROM CBR_CONFIG").toString(), Pasta("Boleto/Remessa"));
}

TEST_F(ConfigCobranca, CancellingTheFirstOpeningLeavesNoSettings) {
    TModalTeste modal([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmCBRconfig&>(d);
        d.show();
        f.edtConvenio->setText("123");
        QTest::keyClick(f.edtConvenio, Qt::Key_F11);
        return d.result();
    });
    TfrmCBRconfig::showConfig(sessao, pasta.path());
    // Neither the proposed defaults nor the convênio typed before F11 may leave a row behind.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CBR_CONFIG").toInt(), 0);
    TdtmCBR dtm;
    dtm.Sessao = sessao;
    // The exception is caught by hand because its text is checked as well as its type; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        dtm.ConfigurarBoleta();
        ADD_FAILURE() << "no error";
    } catch (const ECobranca& e) {
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8("Configuração da cobrança não foi efetuada, favor corrigir.\n"
                                    "Configure a conta de cobrança em Financeiro > Boleto > Configuração."));
    }
}

TEST_F(ConfigCobranca, ASaveErrorIsWrappedAndLeavesTheRow) {
    // The row exists beforehand with number 10, so the dialog edits it and a failed save can be
    // told from a successful one, which would leave 20.
    Exec("INSERT INTO CBR_CONFIG (ID_EMPRESA, NUMERO_BOLETO, CNAB) VALUES (1, 10, 'CNAB 240')");
    QString erro;
    TModalTeste modal([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmCBRconfig&>(d);
        d.show();
        f.edtNumeroBoleto->setText("20");
        // a value the column cannot hold makes the database refuse the row
        f.qryDefault.Edit();
        f.qryDefault.FieldByName("CODCEDENTEDIG").SetAsString("XYZ");
        // Confirmar is called directly so that its exception reaches the test. Through the button
        // the same failure ends in a message box, as the test with scripted messages shows.
        try {
            f.Confirmar();
        } catch (const ECobranca& e) {
            erro = e.Message();
        }
        EXPECT_TRUE(f.isVisible()); // the dialog stays for a correction
        f.Cancelar();
        return d.result();
    });
    TfrmCBRconfig::showConfig(sessao, pasta.path());
    // Only the fixed heading is compared, since the database's own error text follows it.
    EXPECT_TRUE(
        erro.startsWith(QString::fromUtf8("Ocorreu o erro abaixo no processo, favor contactar suporte!\n\n")))
        << erro.toStdString();
    EXPECT_EQ(Sql("SELECT NUMERO_BOLETO FROM CBR_CONFIG").toInt(), 10);
}

TEST_F(ConfigCobranca, NumberEditsTakeOnlyDigits) {
    TModalTeste modal([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmCBRconfig&>(d);
        d.show();
        for (QLineEdit* e : {f.edtNumeroBoleto, f.edtCodBanco, f.edtAgencia}) {
            // The letter sits between two digits to show that it is dropped without stopping the
            // entry: 1a2 leaves 12.
            QTest::keyClicks(e, "1a2");
            EXPECT_EQ(e->text(), "12") << e->objectName().toStdString();
        }
        f.Cancelar();
        return d.result();
    });
    TfrmCBRconfig::showConfig(sessao, pasta.path());
}

TEST(FrmDefaultCobranca, TypingMasksPlaceTheCaret) {
    QLineEdit e;
    e.setText("1122233");
    TfrmDefault::TEditMascaraCNPJ(&e);
    // Seven digits fill only part of the mask, and separators appear just as far as the digits
    // reach.
    EXPECT_EQ(e.text(), "11.222.33");
    e.setText("3135557788");
    TfrmDefault::TEditMascaraTELEFONE(&e);
    // Ten digits split as 31, 3555 and 7788. With the brackets and the dash that makes 13
    // characters, so caret position 13 is the end of the text.
    EXPECT_EQ(e.text(), "(31)3555-7788");
    EXPECT_EQ(e.cursorPosition(), 13);
    e.setText("123456789012");
    TfrmDefault::TEditMascaraCPFCNPJ(&e);
    // Twelve digits are too many for a CPF, which has eleven, so the CNPJ form is used; the result
    // is 15 characters long with the caret at its end.
    EXPECT_EQ(e.text(), "12.345.678/9012");
    EXPECT_EQ(e.cursorPosition(), 15);
    e.setText("123");
    TfrmDefault::TEditMascaraCPF(&e);
    EXPECT_EQ(e.text(), "123.");
    EXPECT_EQ(e.cursorPosition(), 3); // one back at length 4
}

TEST_F(ConfigCobranca, GravarShowsTheErrorAndKeepsTheDialog) {
    ui::TScopedMessages mensagens;
    TModalTeste modal([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmCBRconfig&>(d);
        d.show();
        // Typed keys add to the text already there, so the proposed folder has to be cleared
        // first.
        f.edtDirEnvia->clear();
        QTest::keyClicks(f.edtDirEnvia, "/tmp/Remessa");
        QTest::keyClicks(f.edtConvenio, "abc");
        f.qryDefault.FieldByName("CODCEDENTEDIG").SetAsString("XYZ");
        f.btnConfirmar->click();
        EXPECT_TRUE(f.isVisible());
        // After the refused save the entries are still pending. Correcting the one bad value and
        // clicking again stores the folder and the convênio typed before the failure.
        f.qryDefault.FieldByName("CODCEDENTEDIG").SetAsString("1");
        f.btnConfirmar->click();
        return d.result();
    });
    TfrmCBRconfig::showConfig(sessao, pasta.path());
    // Exactly one message means that the first click reported its error and the second saved
    // without a word. The assertion also guards the index below.
    ASSERT_EQ(mensagens.script.Texts().size(), 1);
    EXPECT_TRUE(mensagens.script.Texts()[0].startsWith(
        QString::fromUtf8("Ocorreu o erro abaixo no processo, favor contactar suporte!\n\n")));
    EXPECT_EQ(Sql("SELECT DIRENVIA FROM CBR_CONFIG").toString(), "/tmp/Remessa"); // paths keep their case
    EXPECT_EQ(Sql("SELECT CONVENIO FROM CBR_CONFIG").toString(), "ABC");
}

TEST_F(ConfigCobranca, TheSettlementBoxSaysWhichAccountAReturnSettlesInto) {
    Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO, ATIVO) VALUES (1, 1, 'CAIXA GERAL', 'X', "
         "'S')");
    Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO, ATIVO) VALUES (3, 1, 'BANCO DO BRASIL', 'B', "
         "'S')");
    // With no account chosen in the dialog, the label falls back on this account, so its
    // description appears in the first expected text.
    Exec("UPDATE EMPRESA SET ID_CAIXA_GERAL = 1 WHERE CODIGO = 1");
    QStringList ditos;
    TModalTeste modal([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmCBRconfig&>(d);
        d.show();
        ditos << f.lblContaRetorno->text();
        // The account is found by its code, while the label shows its description.
        f.cbContaBoleto->setCurrentIndex(f.cbContaBoleto->findData("3"));
        ditos << f.lblContaRetorno->text();
        return 0;
    });
    TfrmCBRconfig::showConfig(sessao, pasta.path());
    EXPECT_EQ(
        ditos,
        (QStringList{QString::fromUtf8(
                         "Sem conta escolhida, o retorno liquida os boletos no caixa geral (CAIXA GERAL)."),
                     "O retorno liquida os boletos pagos na conta BANCO DO BRASIL."}));
}
