// The remittance and return screens offscreen on a real database, with their printouts
// read back through pdftotext.
#include "finance/cobranca/ServicoRemessa.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "finance/cobranca/screens/FrmREMESSAcadastro.h"
#include "finance/cobranca/screens/FrmREMESSAmanutencao.h"
#include "finance/cobranca/screens/FrmRETORNOmanutencao.h"
#include "finance/cobranca/screens/RelatoriosCobranca.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "servicos/CobrancaBase.h"
#include "support/Paths.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>

using namespace qelt;
using namespace qelt::finance::cobranca;

namespace {

class TModalCobrancaTeste {
public:
    // Keeps the handler that was active before, so that the destructor can reinstate it whichever
    // way the test ends.
    explicit TModalCobrancaTeste(ui::TModalHandler h) : anterior_(ui::SetModalHandler(std::move(h))) {}
    ~TModalCobrancaTeste() { ui::SetModalHandler(anterior_); }

private:
    ui::TModalHandler anterior_;
};

// Reads one column over all rows, in the data set's order. It moves the cursor and leaves it past
// the last row, so a caller that needs a current row must position it again.
QStringList Coluna(data::TDataSet& q, const char* campo) {
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.FieldByName(QString::fromLatin1(campo)).AsString();
    return r;
}

// The final dash sends the text to standard output, and the layout option keeps columns side by
// side. If the tool does not start or takes longer than 20 seconds, the text is empty or cut short
// and the searches in it fail.
QString TextoPdfCobranca(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Adds to the collection data what the screens need: the report folder, a program folder for the
// process, two open receivables and scripted message boxes.
class TelasCobranca : public CobrancaBase {
protected:
    void SetUp() override {
        CobrancaBase::SetUp();
        // The reports are looked up under the program folder, so the source tree's report folder
        // is linked into the temporary one.
        QFile::link(test::SourceDir() + "/Relatorio", Pasta("Relatorio"));
        os::SetProgramFolder(pasta.path());
        // Two titles of two customers, 150.00 and 80.00; the tests rely on their codes 101 and 102
        // and on there being exactly two.
        Receber(101, 1, "150.00");
        Receber(102, 2, "80.00", 2);
    }
    void TearDown() override {
        // The program folder outlives the test object, so it is reset here, before the temporary
        // folder it names is removed.
        os::SetProgramFolder(QString());
        CobrancaBase::TearDown();
    }
    // Records the message boxes shown and supplies the answers to questions, so no box waits for a
    // user.
    ui::TScopedMessages mensagens;
};

} // namespace

TEST_F(TelasCobranca, RemittanceIsPickedGeneratedPrintedAndCancelled) {
    TfrmREMESSAmanutencao f(sessao, dtm);
    EXPECT_EQ(f.btnGerarRemessa->text(), "F6 |  Remessa");
    EXPECT_EQ(f.btnMarcarRemessaProc->text(), "F7 | Processada");
    EXPECT_EQ(f.btnVisualizar->text(), "F8 | Imprimir");
    f.show();
    ASSERT_TRUE(f.qryDefault.Active());
    EXPECT_FALSE(f.btnGerarRemessa->isEnabled());

    int dialogos = 0;
    TModalCobrancaTeste modal([&](QDialog& d) {
        auto& c = dynamic_cast<TfrmREMESSAcadastro&>(d);
        ++dialogos;
        d.show();
        EXPECT_EQ(c.windowTitle(), QString::fromUtf8("REMESSA - Inclusão"));
        EXPECT_FALSE(c.btnConfirmar->isVisible()); // nothing listed: nothing to save
        // Picks every receivable that is waiting to be sent, here both titles of the fixture.
        c.btnTITULOauto->click();
        EXPECT_EQ(c.qryREMESSA_TITULOS.RecordCount(), 2);
        EXPECT_EQ(c.qryREMESSA_TITULOS.FieldByName("REMESSA_REENVIO").AsString(), QString::fromUtf8("Não"));
        c.btnConfirmar->click();
        return d.result();
    });
    // The click returns after the dialog was saved and the file was generated, so the list, the
    // file and the message can all be checked at once.
    f.btnNovo->click();
    EXPECT_EQ(dialogos, 1);
    // saved, then generated at once
    ASSERT_EQ(f.qryDefault.RecordCount(), 1);
    const QString caminho = f.qryDefault.FieldByName("LOCAL_ARQUIVO").AsString();
    EXPECT_TRUE(QFile::exists(caminho));
    // Must come before the calls to back(), which need at least one message.
    ASSERT_FALSE(mensagens.script.shown.empty());
    EXPECT_EQ(mensagens.script.shown.back().text,
              "Arquivo de Remessa Gerado com Sucesso!\n" + caminho + "\nEnvie o Arquivo acima para o Banco!");
    EXPECT_EQ(mensagens.script.shown.back().caption, "Remessa");

    // a second generation is refused and shown
    f.btnGerarRemessa->click();
    EXPECT_EQ(mensagens.script.shown.back().text, "Arquivo de Remessa já foi gerado!" + caminho);

    TfrmREMESSArelatorio rel(sessao);
    // Prepara loads remittance 1 and returns false when there is nothing to print, so it has to
    // succeed before the export.
    ASSERT_TRUE(rel.Prepara(1));
    rel.Relatorio.ExportarPDF(Pasta("remessa.pdf"));
    const QString texto = TextoPdfCobranca(Pasta("remessa.pdf"));
    // The expected pieces are formatted values: the amount stored as 150.00 is printed as 150,00.
    // On a failure the whole text is shown, to tell a missing field from a changed layout.
    for (const QString& parte :
         {QString("COMERCIO DE PECAS RIBEIRA LTDA"), QString::fromUtf8("Remessa Número.: 1"),
          QString("Arquivo Gerado.: ") + caminho, QString("Conta Cedente..: 001 01234 67890"),
          QString::fromUtf8("Cód.Tit."), QString("529.982.247-25"), QString("11.444.777/0001-61"),
          QString("150,00"), QString("80,00"), QString::fromUtf8("Página:")})
        EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();

    // cancelling asks first: No keeps it, Yes drops it from the list
    mensagens.script.answers = {ui::TModalResult::mrNo};
    f.btnDeletar->click();
    EXPECT_EQ(f.qryDefault.RecordCount(), 1);
    EXPECT_EQ(mensagens.script.shown.back().caption, QString::fromUtf8("Confirmação"));
    mensagens.script.answers = {ui::TModalResult::mrYes};
    f.btnDeletar->click();
    EXPECT_EQ(f.qryDefault.RecordCount(), 0);
    EXPECT_FALSE(rel.Prepara(1)); // a cancelled remittance prints nothing
}

TEST_F(TelasCobranca, NewRemittanceClosedUnsavedGivesItsReceivablesBack) {
    TfrmREMESSAmanutencao f(sessao, dtm);
    f.show();
    TModalCobrancaTeste modal([&](QDialog& d) {
        auto& c = dynamic_cast<TfrmREMESSAcadastro&>(d);
        d.show();
        c.btnTITULOauto->click();
        // Picking titles marks them in CRECEBER at once, before the remittance is saved. That is
        // why closing unsaved has to undo something.
        EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CRECEBER WHERE ID_CBR_REMESSA_UUID IS NOT NULL"), 2);
        c.btnCancelar->click();
        return d.result();
    });
    f.btnNovo->click();
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CBR_REMESSA"), 0);
    // Each receivable becomes its remittance id or a dash, then REMESSA, then REMESSA_REENVIAR. So
    // -NS means that it belongs to no remittance, has not been sent and is open for sending.
    // COALESCE is needed because joining a NULL would make the whole piece NULL and LIST would
    // skip it.
    EXPECT_EQ(
        Texto("SELECT LIST(COALESCE(ID_CBR_REMESSA_UUID, '-') || REMESSA || REMESSA_REENVIAR, ' ') FROM "
              "CRECEBER"),
        "-NS -NS");
    // No file may be written for a remittance that was not saved.
    EXPECT_TRUE(QDir(Pasta("Boleto/Remessa")).isEmpty());
}

TEST_F(TelasCobranca, ReturnScreenImportsProcessesAndPrints) {
    QFile f(test::TestFile("collection/banks/brasil/fixtures/brasil240.ret"));
    // The copy goes to the folder stored as DIRRECEBE in the settings, where the import looks for
    // files.
    ASSERT_TRUE(f.copy(Pasta("Boleto/Retorno/RET.RET")));
    Exec("INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID) VALUES (1, 1, 'A')");
    // Gives the return a sent title to match: boleto number 1, printed below as 0000000001 next to
    // the customer's name taken from this row.
    Exec("INSERT INTO CBR_REMESSA_TITULOS (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_TITULOS, NBOLETO, VALOR, "
         "CLI_RAZAOSOCIAL) VALUES (1, 1, 101, 1, 150, 'JOSE DA SILVA')");
    TfrmRETORNOmanutencao t(sessao, dtm);
    EXPECT_EQ(t.btnAlterar->text(), "F3 | Processar");
    t.show();
    EXPECT_EQ(t.TabSet1->count(), 4);
    t.btnNovo->click();
    // the import processes the file: none is left open after it
    ASSERT_EQ(t.qryDefault.RecordCount(), 1);
    EXPECT_EQ(t.qryDefault.FieldByName("SITUACAO_DESCRICAO").AsString(), "PROCESSADO");
    // The file brings three titles although only one was sent from here, so titles without a match
    // are listed too.
    EXPECT_EQ(t.qryDefaultTITULOS.RecordCount(), 3);
    EXPECT_FALSE(t.btnAlterar->isEnabled()); // only open files are processed or archived
    EXPECT_FALSE(t.btnDeletar->isEnabled());

    // the tabs filter: the processed tab holds it, the open one nothing
    t.TabSet1->setCurrentIndex(1);
    ASSERT_EQ(t.qryDefault.RecordCount(), 1);
    EXPECT_EQ(t.qryDefault.FieldByName("SITUACAO_DESCRICAO").AsString(), "PROCESSADO");
    t.TabSet1->setCurrentIndex(2);
    EXPECT_EQ(t.qryDefault.RecordCount(), 0);

    TfrmRETORNOrelatorio rel(sessao);
    ASSERT_TRUE(rel.Prepara(1));
    rel.Relatorio.ExportarPDF(Pasta("retorno.pdf"));
    const QString texto = TextoPdfCobranca(Pasta("retorno.pdf"));
    // The folder part is converted to the platform's separators because the report prints the path
    // that way.
    for (const QString& parte :
         {QString::fromUtf8("Retorno Número.....: 1"), QString("Data Processamento.: "),
          QString("Arquivo............: ") + QDir::toNativeSeparators(Pasta("Boleto/Retorno/")) + "RET.RET",
          QString("Noss.Num."), QString("0000000001"), QString("151,20"), QString("JOSE DA SILVA"),
          QString("[Rc - Recusado]"), QString::fromUtf8("Página:")})
        EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();
}

// The clerk removes the third of three titles: the file and its snapshot carry the two kept.
TEST_F(TelasCobranca, RemittanceWritesTheRowsShownAfterOneIsRemoved) {
    Pessoa(3, "MARIA APARECIDA", "111.444.777-35");
    Receber(103, 3, "60.00", 3);
    // a boleto that went out in an earlier file and is queued again is the only resend
    Exec("UPDATE CRECEBER SET REMESSA = 'S', REMESSA_REENVIAR = 'S', REMESSA_DATA = '2025-03-01' WHERE "
         "CODIGO = 102");
    TfrmREMESSAmanutencao f(sessao, dtm);
    f.show();
    TModalCobrancaTeste modal([&](QDialog& d) {
        auto& c = dynamic_cast<TfrmREMESSAcadastro&>(d);
        d.show();
        // Lets the pending layout events run, so that the grid has its final height when it is
        // measured below.
        QApplication::processEvents();
        c.btnTITULOauto->click();
        // The rows come as 101, 102 and 103, and only 102 was marked as sent before. Reading the
        // column leaves the cursor at the end.
        EXPECT_EQ(Coluna(c.qryREMESSA_TITULOS, "REMESSA_REENVIO"),
                  (QStringList{QString::fromUtf8("Não"), "Sim", QString::fromUtf8("Não")}));
        // the list shows a page of rows, not two
        EXPECT_GE(c.grdTitulos->viewport()->height(),
                  6 * c.grdTitulos->verticalHeader()->defaultSectionSize());
        c.qryREMESSA_TITULOS.First(); // the data set's cursor elsewhere than the grid's row
        // Row index 2 is the third title, 103. With the data set standing on the first row,
        // removing 103 shows that the grid's selection decides.
        c.grdTitulos->setCurrentIndex(c.grdTitulos->model()->index(2, 0));
        mensagens.script.answers = {ui::TModalResult::mrYes};
        // The removal asks for confirmation, which the answer queued above gives.
        c.btnTITULOSexcluir->click();
        EXPECT_EQ(Coluna(c.qryREMESSA_TITULOS, "CODIGO"), (QStringList{"101", "102"}));
        c.btnConfirmar->click();
        return d.result();
    });
    f.btnNovo->click();
    ASSERT_EQ(f.qryDefault.RecordCount(), 1);
    // The inner query sorts first because LIST joins the rows in the order they reach it.
    EXPECT_EQ(
        Texto("SELECT LIST(ID_CBR_TITULOS) FROM (SELECT ID_CBR_TITULOS FROM CBR_REMESSA_TITULOS ORDER BY 1)"),
        "101,102");
    const QString caminho = f.qryDefault.FieldByName("LOCAL_ARQUIVO").AsString();
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
    const QByteArray conteudo = arquivo.readAll();
    EXPECT_TRUE(conteudo.contains("JOSE DA SILVA"));
    EXPECT_TRUE(conteudo.contains("OFICINA MODELO"));
    EXPECT_FALSE(conteudo.contains("MARIA APARECIDA"));
    // The removed title is free again, with no remittance and not sent, so a later remittance can
    // take it.
    EXPECT_EQ(Texto("SELECT COALESCE(ID_CBR_REMESSA_UUID, '-') || REMESSA FROM CRECEBER WHERE CODIGO = 103"),
              "-N");
    // the list names the file, not the machine's folders
    const int coluna = f.qryDefault.FieldByName("LOCAL_ARQUIVO").Index();
    // Null unless a delegate was set for this very column, so it is checked before use.
    auto* delegado = f.DBGrid->itemDelegateForColumn(coluna);
    ASSERT_NE(delegado, nullptr);
    const QString mostrado = static_cast<QStyledItemDelegate*>(delegado)->displayText(caminho, QLocale());
    EXPECT_EQ(mostrado, QFileInfo(caminho).fileName());
    EXPECT_FALSE(mostrado.contains('/'));
}

// Once its file is generated the bank holds a remittance's titles: "Alterar" is refused as
// "Remessa" is and nothing is released (releasing them would register them again with the next
// remittance). A remittance whose file is not generated, edited and closed unsaved in any way,
// still gives its receivables back as a new one does.
TEST_F(TelasCobranca, AGeneratedRemittanceIsNotEditedAndReleasesNothing) {
    TfrmREMESSAmanutencao f(sessao, dtm);
    f.show();
    // Switches the handler between its two roles: the first opening fills and saves a remittance,
    // later ones close it unsaved.
    bool salvar = true;
    // Counting the openings shows that a refused edit does not even open the dialog.
    int abertas = 0;
    TModalCobrancaTeste modal([&](QDialog& d) {
        auto& c = dynamic_cast<TfrmREMESSAcadastro&>(d);
        d.show();
        ++abertas;
        if (salvar) {
            c.btnTITULOauto->click();
            c.btnConfirmar->click();
        } else {
            EXPECT_EQ(c.qryREMESSA_TITULOS.RecordCount(), 2);
            c.reject(); // Escape or the window's close
        }
        return d.result();
    });
    f.btnNovo->click();
    ASSERT_EQ(f.qryDefault.RecordCount(), 1);
    ASSERT_FALSE(f.qryDefault.FieldByName("LOCAL_ARQUIVO").IsNull());
    // R stands for a receivable held by a remittance and a dash for a free one, followed by
    // REMESSA and REMESSA_REENVIAR. RSN thus reads as held, sent and not queued again.
    const QString enviados = "SELECT LIST(IIF(ID_CBR_REMESSA_UUID IS NULL, '-', 'R') || REMESSA || "
                             "COALESCE(REMESSA_REENVIAR, 'N'), ' ') FROM CRECEBER";
    const QString antes = Texto(enviados);
    EXPECT_EQ(antes, "RSN RSN");
    salvar = false;
    // Emptied so that the count below covers only the refusal and not the message from the
    // generation.
    mensagens.script.shown.clear();
    f.btnAlterar->click();
    EXPECT_EQ(abertas, 1);
    ASSERT_EQ(mensagens.script.Texts().size(), 1);
    EXPECT_TRUE(mensagens.script.Texts().front().startsWith("Arquivo de Remessa já foi gerado!"));
    EXPECT_EQ(Texto(enviados), antes);
    // the service refuses the release itself, whoever asks
    const QString uuid = f.qryDefault.FieldByName("ID_CBR_REMESSA_UUID").AsString();
    // Called without the screen, because the rule must hold even where no button guards it. The
    // texts before and after are compared to prove that nothing was released halfway.
    EXPECT_THROW(TServicoRemessa(sessao, dtm).LimparTitulos(uuid), ECobranca);
    EXPECT_EQ(Texto(enviados), antes);

    // without a file the edit closed unsaved gives them back
    Exec("UPDATE CBR_REMESSA SET LOCAL_ARQUIVO = NULL");
    Exec("UPDATE CRECEBER SET REMESSA = 'N'");
    // The rows were changed directly in the database, so the open list has to be read again to see
    // that the file is gone.
    f.qryDefault.Close();
    f.qryDefault.Open();
    f.btnAlterar->click();
    EXPECT_EQ(abertas, 2);
    // Only the titles are released; the remittance itself was saved earlier and stays.
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CBR_REMESSA"), 1);
    EXPECT_EQ(Texto(enviados), "-NS -NS");
}

// The rights show the buttons: include for "Novo" and "Incluir Títulos", edit for the four
// commands on a remittance, delete for "Excluir" and "Limpar".
TEST_F(TelasCobranca, RightsHideTheRemittanceButtons) {
    QStringList negados;
    // The set of denied rights is captured by reference, so each round of the loop changes the
    // answers by assigning a new list.
    sessao.Permite = [&negados](const QString& d) { return !negados.contains(d); };
    // Uses isHidden and not isVisible because the record dialog below is not shown, and the
    // children of an unshown window all count as invisible.
    const auto visiveis = [](std::initializer_list<QPushButton*> bs) {
        QList<bool> r;
        for (QPushButton* b : bs)
            r << !b->isHidden();
        return r;
    };
    // First nothing is denied, then one right at a time, so each button's dependence shows
    // separately.
    for (const QStringList& caso :
         {QStringList{}, QStringList{"INCLUIR"}, QStringList{"EDITAR"}, QStringList{"EXCLUIR"}}) {
        negados = caso;
        const bool inclui = !caso.contains("INCLUIR"), edita = !caso.contains("EDITAR");
        TfrmREMESSAmanutencao f(sessao, dtm);
        f.show();
        // The delete button of this list cancels a remittance and follows the edit right, so
        // denying EXCLUIR leaves all five in view.
        EXPECT_EQ(
            visiveis({f.btnNovo, f.btnAlterar, f.btnDeletar, f.btnGerarRemessa, f.btnMarcarRemessaProc}),
            (QList<bool>{inclui, edita, edita, edita, edita}))
            << caso.join(',').toStdString();
        TfrmREMESSAcadastro c(&f.qryDefault, sessao, dtm);
        // Assigns the receivables to a made-up remittance id, so that the title list opened with
        // the same id has rows.
        Exec("UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = 'X'");
        c.qryREMESSA_TITULOS.ParamByName("UUID").SetAsString("X");
        c.qryREMESSA_TITULOS.Open();
        const bool exclui = !caso.contains("EXCLUIR");
        EXPECT_EQ(visiveis({c.btnTITULOauto, c.btnTITULOSexcluir, c.btnTITULOSlimpar}),
                  (QList<bool>{inclui, exclui, exclui}))
            << caso.join(',').toStdString();
        // Frees the receivables so that the next round starts from the same data.
        Exec("UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = NULL");
    }
}
