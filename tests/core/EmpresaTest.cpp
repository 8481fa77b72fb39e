/*
 * Exercises the company form from opening to saving: required values, document checks, secrets,
 * default tax rows, logo, city choice, keys and duplicate numbers. With an empty table the form
 * starts inserting by itself; once a company exists, the test must call AbreEdicao or AbreNova.
 * Typed values go to the form's dataset and reach the table when btnGravar succeeds, so tests
 * compare the dataset state, the messages and the stored row. Many tests clear the message list
 * before saving so that the last message belongs to that save.
 */
#include "EmpresaFixture.h"
#include "dados/Dados.h"

#include "core/screens/acesso/FrmEmpresaSegredos.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryFile>

using namespace qelt;
using core::TfrmEmpresa;

TEST_F(EmpresaFixture, FreshDatabaseOpensOnANewCompanyAndSavingLeavesItsRow) {
    TfrmEmpresa f(core::Contexto());
    // No method was called to start the insert: the constructor does it when the table has no
    // company.
    ASSERT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsInsert);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Dados da Empresa");
    EXPECT_EQ(f.edtCodigo->text(), "1");
    EXPECT_EQ(f.cbTipo->currentText(), "JURÍDICA");
    EXPECT_EQ(f.cbCidade->currentText(), "PARAGOMINAS - PA");
    PreencheValida(f);
    f.Checks.value("Pesquisar por Parte no PDV")->setChecked(true);
    f.Checks.value("Pedido em Duas Vias (PDV)")->setChecked(true);
    // both boxes of one column show its value
    EXPECT_TRUE(f.Checks.value("Perguntar - Imprimir Segunda via NFC-e")->isChecked());
    f.btnGravar->click();

    EXPECT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM EMPRESA").toInt(), 1);
    EXPECT_EQ(Sql("SELECT RAZAO FROM EMPRESA WHERE CODIGO = 1").toString(), "LOJA MODELO LTDA");
    // The three letters are the two ticked columns and one left alone: S, S and N. An untouched
    // box must store N, because a null would make the whole concatenation null.
    EXPECT_EQ(Sql("SELECT PESQUISA_POR_PARTE || SEGUNDA_VIA_NFCE || LER_PESO FROM EMPRESA").toString(),
              "SSN");
    EXPECT_EQ(Sql("SELECT CODIGO_PAIS FROM EMPRESA").toInt(), 1058);
    // the shared company query sees the new row without a restart
    dados->idEmpresa = 1;
    EXPECT_EQ(dados->qryEmpresa.RecordCount(), 1);
}

TEST_F(EmpresaFixture, RequiredValuesInOrderEachWithItsMessage) {
    struct Caso {
        const char* coluna;
        const char* mensagem;
    };
    // Each pass spoils one value of a form that is otherwise valid, so the message can only come
    // from that column.
    const Caso casos[] = {{"RAZAO", "Digite o Nome ou Razão Social!"},
                          {"ENDERECO", "Digite o Endereço!"},
                          {"NUMERO", "Digite o Número do endereço!"},
                          {"BAIRRO", "Digite o Bairro!"},
                          {"CNPJ", "Digite o CPF ou CNPJ!"},
                          {"FONE", "Digite o Telefone!"},
                          {"CNAE", "Digite o CNAE!"}};
    for (const Caso& c : casos) {
        TfrmEmpresa f(core::Contexto());
        f.show();
        PreencheValida(f);
        // Two blanks must count as no value. The CNAE gets an empty string instead, because its
        // length is tested when it is written and blanks could raise that other message.
        Digita(f.Edits.value(c.coluna), QString(c.coluna) == "CNAE" ? "" : "  ");
        if (QString(c.coluna) == "RAZAO") Digita(f.edtFantasia, "X"); // the trade name is not copied back
        messages.script.shown.clear();
        f.btnGravar->click();
        ASSERT_FALSE(messages.script.shown.empty()) << c.coluna;
        EXPECT_EQ(messages.script.shown.back().text, QString::fromUtf8(c.mensagem));
        // A refusal leaves the first page selected, the insert still open and the table empty, so
        // the user can correct the value and save again.
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        EXPECT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM EMPRESA").toInt(), 0) << c.coluna;
    }
    // a city is required too
    TfrmEmpresa f(core::Contexto());
    f.show();
    PreencheValida(f);
    // The combo opens on a default city, so the value is removed directly in the dataset.
    f.qryEmpresa.FieldByName("CIDADE").Clear();
    f.btnGravar->click();
    EXPECT_EQ(messages.script.Texts().back(), "Digite o Cidade!");
    // the CNAE is marked required exactly while the company is a legal person
    auto* cnae = f.findChild<QLabel*>("lblCNAE");
    ASSERT_NE(cnae, nullptr);
    // The label follows the change of text itself; unlike the steps that change the stored kind of
    // person, this needs no activated signal.
    f.cbTipo->setCurrentText(QString::fromUtf8("JURÍDICA"));
    EXPECT_EQ(cnae->text(), "CNAE *");
    f.cbTipo->setCurrentText(QString::fromUtf8("FÍSICA"));
    EXPECT_EQ(cnae->text(), "CNAE");
}

TEST_F(EmpresaFixture, TradeNameTakesTheCompanyNameWhenLeftEmpty) {
    TfrmEmpresa f(core::Contexto());
    f.show();
    Digita(f.edtRazao, "MERCADO BOM");
    Digita(f.edtFantasia, "   ");
    // The copy happens on leaving the field, not on writing it, and blanks count as empty.
    Sai(f.edtFantasia);
    EXPECT_EQ(f.qryEmpresa.FieldByName("FANTASIA").AsString(), "MERCADO BOM");
    EXPECT_EQ(f.edtFantasia->text(), "MERCADO BOM");
}

TEST_F(EmpresaFixture, DocumentChecksByKindOfPerson) {
    { // a natural person needs a valid CPF and no CNAE
        TfrmEmpresa f(core::Contexto());
        f.show();
        PreencheValida(f);
        f.cbTipo->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the test sends the signal that a user's
        // choice would produce.
        emit f.cbTipo->activated(0);
        Digita(f.edtCNAE, "");
        // For 529982247 the check digits work out as 2 and 5: the weighted sums are 295 and 347,
        // with remainders 9 and 6 modulo 11. An ending of 26 is therefore refused and 25 is
        // accepted.
        Digita(f.edtCNPJ, "52998224726");
        f.btnGravar->click();
        EXPECT_EQ(messages.script.Texts().back(), "CPF inválido");
        EXPECT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsInsert);
        // The same form is corrected and saved, which works because the refusal left it inserting.
        Digita(f.edtCNPJ, "52998224725");
        f.btnGravar->click();
        EXPECT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
        EXPECT_EQ(Sql("SELECT TIPO FROM EMPRESA").toString(), "FÍSICA");
    }
    // The next forms must find an empty table, or they would not start inserting by themselves.
    Exec("DELETE FROM EMPRESA");
    struct Caso {
        const char* cnpj;
        const char* ie;
        const char* erro; // empty: saved
    };
    // The registration 159999995 passes for PA: weights 9 down to 2 over its first eight digits
    // give 292, the remainder modulo 11 is 6, and 11 - 6 = 5. The one ending in 6 fails. The state
    // is the form's default.
    const Caso casos[] = {{"11222333000182", "", "CNPJ inválido"},
                          {"11111111111111", "", ""}, // the placeholder number is not checked
                          {"11222333000181", "159999996", "Inscrição Estadual inválida para PA"},
                          {"11222333000181", "111111111111", ""}, // nor the placeholder registration
                          {"11222333000181", "159999995", ""}};
    for (const Caso& c : casos) {
        TfrmEmpresa f(core::Contexto());
        f.show();
        PreencheValida(f);
        Digita(f.edtCNPJ, c.cnpj);
        Digita(f.edtIE, c.ie);
        messages.script.shown.clear();
        f.btnGravar->click();
        if (QString(c.erro).isEmpty()) {
            EXPECT_EQ(f.result(), QDialog::Accepted)
                << c.cnpj << " " << messages.script.Texts().join("|").toStdString();
            // Needed only after a save; a refused case has stored nothing, as the count below
            // confirms.
            Exec("DELETE FROM EMPRESA");
        } else {
            ASSERT_FALSE(messages.script.shown.empty()) << c.cnpj;
            EXPECT_EQ(messages.script.shown.back().text, QString::fromUtf8(c.erro));
            EXPECT_EQ(messages.script.shown.back().icon, ui::TMsgIcon::mtError);
            EXPECT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsInsert);
            EXPECT_EQ(Sql("SELECT COUNT(*) FROM EMPRESA").toInt(), 0);
        }
    }
}

TEST_F(EmpresaFixture, CnaeOfAnotherLengthIsRefusedWhenWritten) {
    TfrmEmpresa f(core::Contexto());
    f.show();
    // The refusal comes from Grava inside Digita, with no save involved. The field stays null, so
    // the short code never reaches the dataset.
    Digita(f.edtCNAE, "47512");
    EXPECT_EQ(messages.script.Texts().back(), "Tamanho do CNAE inválido!");
    EXPECT_TRUE(f.qryEmpresa.FieldByName("CNAE").IsNull());
    Digita(f.edtCNAE, "4751201");
    EXPECT_EQ(f.qryEmpresa.FieldByName("CNAE").AsString(), "4751201");
}

TEST_F(EmpresaFixture, EditSavesAndTheSharedCompanyQueryFollows) {
    InsereEmpresa(1, "ANTIGA", "ANTIGA LTDA", "PARAGOMINAS", "11222333000181", "");
    dados->idEmpresa = 1;
    dados->qryEmpresa.Close();
    // Reopened for company 1 so that the shared query holds ANTIGA before the edit. Finding NOVA
    // in it at the end shows that the save refreshed it.
    dados->qryEmpresa.Open();
    TfrmEmpresa f(core::Contexto());
    EXPECT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsInactive); // a company exists: the opener decides
    f.AbreEdicao(1);
    f.show();
    EXPECT_EQ(f.edtFantasia->text(), "ANTIGA");
    Digita(f.edtFantasia, "nova");
    Digita(f.edtCEP, "68625000");
    EXPECT_EQ(f.edtCEP->text(), "68.625-000");
    f.btnGravar->click();
    EXPECT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    // The table holds the name in upper case and the postal code without the mask that the control
    // shows.
    EXPECT_EQ(Sql("SELECT FANTASIA || '/' || CEP FROM EMPRESA WHERE CODIGO = 1").toString(), "NOVA/68625000");
    EXPECT_EQ(dados->qryEmpresa.FieldByName("FANTASIA").AsString(), "NOVA");
}

TEST_F(EmpresaFixture, LeaveAsksAndCancelsOnYesOnly) {
    TfrmEmpresa f(core::Contexto());
    f.show();
    Digita(f.edtRazao, "NADA");
    // One answer is queued, for the first click only. After No the insert must still be open with
    // its data.
    messages.script.answers = {ui::TModalResult::mrNo};
    f.btnSair->click();
    EXPECT_EQ(messages.script.shown.back().text, "Deseja Sair da Tela?");
    EXPECT_EQ(messages.script.shown.back().caption, "Confirmação");
    EXPECT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsInsert);
    f.btnSair->click(); // the queue ran dry: yes
    // Leaving cancels the insert, so the dataset returns to browsing and the typed name is never
    // stored.
    EXPECT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsBrowse);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM EMPRESA").toInt(), 0);
}

TEST_F(EmpresaFixture, AccessTokenIsStoredEncipheredAndShownMasked) {
    const QString token = "APP_USR-1234-abcd";
    {
        TfrmEmpresa f(core::Contexto());
        f.show();
        PreencheValida(f);
        f.edtAccessToken->setText(token);
        // setText does not emit editingFinished, so the signal is sent by hand to have the token
        // taken over before saving.
        emit f.edtAccessToken->editingFinished();
        f.btnGravar->click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    }
    const QString armazenado = Sql("SELECT ACCESSTOKEN_MERCADOPAGO FROM EMPRESA").toString();
    EXPECT_NE(armazenado, token);
    // Crypt with "D" must give back the typed text, so the stored value is reversible and not a
    // digest.
    EXPECT_EQ(dados->Crypt("D", armazenado), token);
    {
        // A second form is opened so that the token is read from the row and not left over in the
        // first form's control.
        TfrmEmpresa f(core::Contexto());
        f.AbreEdicao(1);
        f.show();
        EXPECT_EQ(f.edtAccessToken->text(), token);
        EXPECT_EQ(f.edtAccessToken->echoMode(), QLineEdit::Password); // never on screen
        EXPECT_FALSE(f.edtAccessToken->displayText().contains("APP_USR"));
    }
    // a row written before enciphering: read as it stands, enciphered at the next save
    Exec("UPDATE EMPRESA SET ACCESSTOKEN_MERCADOPAGO = :T, CLIENTSECRET_BB = 'segredo-antigo'",
         {{"T", token}});
    // Text that was not enciphered comes back unchanged, so older rows stay readable.
    EXPECT_EQ(core::LeSegredoEmpresa(token), token);
    TfrmEmpresa f(core::Contexto());
    f.AbreEdicao(1);
    f.show();
    EXPECT_EQ(f.edtAccessToken->text(), token);
    // Nothing is edited before this save, yet both columns must end up enciphered, including the
    // one whose control the test never touches.
    f.btnGravar->click();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(dados->Crypt("D", Sql("SELECT ACCESSTOKEN_MERCADOPAGO FROM EMPRESA").toString()), token);
    EXPECT_EQ(dados->Crypt("D", Sql("SELECT CLIENTSECRET_BB FROM EMPRESA").toString()), "segredo-antigo");
}

TEST_F(EmpresaFixture, DefaultTaxRowsAreMadeOnceAndCodesAreTestedByLength) {
    InsereEmpresa(7, "A", "A", "PARAGOMINAS", "11222333000181", "");
    // The first pass creates the rows and the second must find them: the count is 4 both times,
    // not 8.
    for (int vez = 0; vez < 2; ++vez) {
        TfrmEmpresa f(core::Contexto());
        f.AbreEdicao(7);
        f.show();
        f.pcPermissoes->setCurrentIndex(1);
        EXPECT_EQ(f.pcImpostos->currentIndex(), 0); // the page "Normal" first
        f.AbrePorTipoTributacao();
        EXPECT_EQ(f.qryProdImpPadrao.RecordCount(), 4);
    }
    // The inner ORDER BY fixes the order in which LIST joins the rows, so the text can be compared
    // as a whole.
    EXPECT_EQ(Sql("SELECT LIST(SIGLA || ':' || DESCRICAO, ',') FROM (SELECT SIGLA, DESCRICAO FROM "
                  "PRODUTO_IMPOSTOS_PADRAO WHERE EMPRESA = 7 ORDER BY CODIGO)")
                  .toString(),
              QString::fromUtf8("T:TRIBUTADO,F:SUBSTITUIÇÃO TRIBUTARIA,I:ISENTO,N:NÃO TRIBUTADO"));

    TfrmEmpresa f(core::Contexto());
    f.AbreEdicao(7);
    f.show();
    f.AbrePorTipoTributacao();
    core::TZormDBEdit* cst = f.EditsImpostos.value("CST_DENTRO");
    // The code is tested on leaving the field. Two characters are refused and the control is
    // emptied, while three, such as 999 below, pass.
    Digita(cst, "04");
    Sai(cst);
    EXPECT_EQ(messages.script.Texts().back(),
              "CST Inválido.\r\nSegue a lista de CSTs válidos\r\n" + TfrmEmpresa::ListaCST());
    EXPECT_EQ(cst->text(), "");
    // Counted before the accepted code, so that an unchanged count proves that no new box
    // appeared.
    const size_t avisos = messages.script.shown.size();
    Digita(cst, "999"); // only the length is tested
    Sai(cst);
    EXPECT_EQ(messages.script.shown.size(), avisos);
    core::TZormDBEdit* ipi = f.EditsImpostos.value("CSTIPI");
    // The required length depends on the column: three characters pass for CST_DENTRO but are
    // refused for CSTIPI.
    Digita(ipi, "530");
    Sai(ipi);
    EXPECT_TRUE(
        messages.script.Texts().back().startsWith("IPI Inválido.\r\nSegue a lista de IPIs válidos\r\n00\t"));
    PreencheValida(f);
    f.btnGravar->click();
    ASSERT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    // Saving the company also stores the edited tax row, which lives in another table.
    EXPECT_EQ(
        Sql("SELECT CST_DENTRO FROM PRODUTO_IMPOSTOS_PADRAO WHERE EMPRESA = 7 AND CODIGO = 1").toString(),
        "999");
}

TEST_F(EmpresaFixture, LogoIsLoadedFromTheChosenBitmapAndCleared) {
    QTemporaryFile bmp(QDir::tempPath() + "/logoXXXXXX.bmp");
    ASSERT_TRUE(bmp.open());
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(&bmp, "BMP");
    // Closing writes out the image before the form reads it by name. The file itself stays until
    // bmp is destroyed.
    bmp.close();
    TfrmEmpresa f(core::Contexto());
    f.show();
    // Stands in for the file dialog, which would block the test. It refers to bmp, so bmp must
    // outlive the form and is declared first.
    f.EscolheArquivoLogo = [&] { return bmp.fileName(); };
    QMouseEvent clique(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    // The press alone starts the choice; no release is sent.
    QApplication::sendEvent(f.imgLogo, &clique);
    EXPECT_FALSE(f.qryEmpresa.FieldByName("LOGOMARCA").IsNull());
    // The picture is checked in the dataset and on screen, since one could change without the
    // other.
    EXPECT_FALSE(f.imgLogo->pixmap().isNull());
    f.btnLimparLogo->click();
    EXPECT_TRUE(f.qryEmpresa.FieldByName("LOGOMARCA").IsNull());
}

TEST_F(EmpresaFixture, ChoosingACityTakesItsStateAndCodes) {
    TfrmEmpresa f(core::Contexto());
    f.show();
    // Found by the city code kept as item data, not by position. A missing city gives -1 and ends
    // the test before that index is used.
    const int i = f.cbCidade->findData(3550308);
    ASSERT_GE(i, 0);
    f.cbCidade->setCurrentIndex(i);
    // Emitted by hand because setCurrentIndex alone does not count as a user's choice; leaving the
    // combo then completes the step.
    emit f.cbCidade->activated(i);
    Sai(f.cbCidade);
    EXPECT_EQ(f.qryEmpresa.FieldByName("ID_CIDADE").AsInteger(), 3550308);
    EXPECT_EQ(f.qryEmpresa.FieldByName("CIDADE").AsString(), "SÃO PAULO");
    EXPECT_EQ(f.qryEmpresa.FieldByName("UF").AsString(), "SP");
    EXPECT_EQ(f.qryEmpresa.FieldByName("ID_UF").AsInteger(), 35);
    EXPECT_EQ(f.edtUF->text(), "SP");
}

TEST_F(EmpresaFixture, KeysActOnTheFormExceptInTheCollectionMessage) {
    TfrmEmpresa f(core::Contexto());
    f.show();
    PreencheValida(f);
    // The key goes to one widget, as if it had the focus. Qt offers a key event that a widget
    // ignores to its parent, so a key sent to a field can still act on the form.
    auto tecla = [](QWidget* w, int k) {
        QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
        return QApplication::sendEvent(w, &ev);
    };
    // the collection message keeps its keys: no question, no save
    tecla(f.memoMensagemCobranca, Qt::Key_Escape);
    tecla(f.memoMensagemCobranca, Qt::Key_F5);
    // Escape would have asked the question about leaving and F5 would have saved. Neither
    // happened, so the insert is still open.
    EXPECT_TRUE(messages.script.shown.empty());
    EXPECT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsInsert);
    f.memoMensagemCobranca->setPlainText("Olá {cliente}");
    // F5 anywhere else saves
    tecla(f.edtFone, Qt::Key_F5);
    EXPECT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT MENSAGEM_COBRANCA FROM EMPRESA").toString(), QString::fromUtf8("Olá {cliente}"));
}

TEST_F(EmpresaFixture, ASecondCompanyWithTheSameCnpjIsRefused) {
    InsereEmpresa(1, "MATRIZ", "MATRIZ LTDA", "PARAGOMINAS", "11222333000181", "");
    dados->idEmpresa = 1;
    TfrmEmpresa f(core::Contexto());
    // With a company in the table the form does not start an insert by itself, so the new one is
    // requested.
    f.AbreNova();
    f.show();
    PreencheValida(f); // the same CNPJ
    f.btnGravar->click();
    EXPECT_NE(f.result(), QDialog::Accepted);
    // The message names the company that already has the number by code and trade name. value(0)
    // gives an empty string if no message was shown, so the test fails without reading past the
    // end.
    EXPECT_EQ(messages.script.Texts().value(0),
              QString::fromUtf8("Este CPF/CNPJ já está cadastrado na empresa 1 - MATRIZ."));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM EMPRESA").toInt(), 1);
    // another CNPJ saves; the first company saved again keeps its own
    messages.script.shown.clear();
    // The refused form is still inserting, so changing the number is enough to save it.
    Digita(f.edtCNPJ, "11444777000161");
    f.btnGravar->click();
    EXPECT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM EMPRESA").toInt(), 2);
    TfrmEmpresa g(core::Contexto());
    g.AbreEdicao(1);
    g.show();
    Digita(g.edtFantasia, "MATRIZ NOVA");
    // The number is unchanged and already in the table, in this very row. The duplicate check must
    // leave out the row being edited, or no company could be saved twice.
    g.btnGravar->click();
    EXPECT_EQ(g.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
}
