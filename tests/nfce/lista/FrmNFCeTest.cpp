// The NFC-e list offscreen: the first list, tabs, search as typed, title sorting, rights and
// the keys that must do nothing.
#include "DmNFeFixture.h"
#include "dados/Dados.h"

#include "nfce/CompartilhaNFCe.h"
#include "nfce/screens/FrmNFCe.h"
#include "platform/ui/Dialogs.h"

#include <QDialog>

#include <QApplication>
#include <QDate>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

using namespace qelt;

namespace {

// Five notes are built so that each filter has something to leave out: 1, 2 and 3 are transmitted
// this month, 4 is offline, and 5 is transmitted but two months old. On opening, the list must
// show the first three, with 20.00 + 10.50 + 30.00 = 60.50.
class FrmNFCeTest : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (901, 'MnNFCe', 'NFC-e')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, "
             "901, 'S', "
             "'S', 'S', 'S')");
        dados->idUsuario = 1;
        dados->aMenu = QStringLiteral("MnNFCe");
        const QDate hoje = QDate::currentDate();
        Nota(1, "1", 5, "T", 20.00, hoje);
        Nota(2, "1", 7, "T", 10.50, hoje);
        Nota(3, "2", 1, "T", 30.00, hoje);
        Nota(4, "1", 8, "O", 12.00, hoje);
        // Its 99.00 would be easy to spot in the total if the period filter let it through.
        Nota(5, "1", 9, "T", 99.00, hoje.addMonths(-2));
    }
    void Nota(int codigo, const char* serie, int numero, const char* sit, double total, const QDate& data) {
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, TOTAL, DATA_EMISSAO) "
             "VALUES "
             "(:C, 1, :S, :N, :SIT, :T, :D)",
             {{"C", codigo}, {"S", serie}, {"N", numero}, {"SIT", sit}, {"T", total}, {"D", data}});
    }
    std::unique_ptr<nfce::TfrmNFCe> Abre(bool monitor = false) {
        auto t = std::make_unique<nfce::TfrmNFCe>(core::Contexto(), nullptr, monitor);
        t->show();
        t->AguardaBuscas();
        return t;
    }
    static QList<int> Codigos(nfce::TfrmNFCe& t) {
        t.AguardaBuscas();
        QList<int> r;
        if (!t.qryVenda.Active()) return r;
        for (int i = 1; i <= t.qryVenda.RecordCount(); ++i) {
            t.qryVenda.SetRecNo(i);
            r << t.qryVenda.FieldByName("CODIGO").AsInteger();
        }
        return r;
    }
};

TEST_F(FrmNFCeTest, OpensOnTheMonthsTransmittedNotesNewestFirstWithTheirTotal) {
    auto t = Abre();
    EXPECT_EQ(Codigos(*t), (QList<int>{2, 1, 3}));
    EXPECT_TRUE(t->lblTotal->text().contains(QLocale().toCurrencyString(60.50)))
        << t->lblTotal->text().toStdString();
    EXPECT_EQ(t->vOrdem, " DESC");
    // Column 1 is the number. Sorted by number alone the codes would be 3, 1, 2; the expected 1,
    // 2, 3 keeps series 1 (numbers 5 and 7) ahead of series 2 (number 1).
    t->TituloClicado(1);
    EXPECT_EQ(Codigos(*t), (QList<int>{1, 2, 3}));
    EXPECT_EQ(t->lblDescricao->text(), "Localizar <<Número>>");
    // the search column's title alone is bold and marked
    QHeaderView* h = t->DBGrid1->horizontalHeader();
    for (int visual = 0; visual < 3; ++visual) {
        // The loop counts positions on screen, while the model wants its own column index, so each
        // position is mapped first. Position 1 is the clicked number column.
        const int c = h->logicalIndex(visual);
        const bool escolhida = visual == 1;
        EXPECT_EQ(t->DBGrid1->model()->headerData(c, Qt::Horizontal).toString().startsWith(">>"), escolhida);
        EXPECT_EQ(t->DBGrid1->model()->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(),
                  escolhida);
    }
    t->TabSet1->setCurrentIndex(4);
    EXPECT_EQ(Codigos(*t), (QList<int>{4}));
}

TEST_F(FrmNFCeTest, TypingSearchesAndAnInvalidPeriodKeepsTheRows) {
    auto t = Abre();
    // Changing the text is enough to search; no button is pressed. Here "2" finds note 3 by its
    // series, while note 2, whose code is 2, is not matched.
    t->edtLoc->setText("2");
    EXPECT_EQ(Codigos(*t), (QList<int>{3}));
    t->edtLoc->clear();
    // The field is cleared first, so the three rows are back before the impossible date goes in.
    // Filtering with it must leave them listed, not empty the grid.
    t->maskInicio->setText("99/99/9999");
    t->btnFiltrarClick();
    EXPECT_EQ(Codigos(*t), (QList<int>{2, 1, 3}));
}

TEST_F(FrmNFCeTest, WithoutTheEditRightTransmitIsHiddenAndItsKeyDoesNothing) {
    Exec("UPDATE PEMISSOES SET EDITAR = 'N'");
    auto t = Abre();
    EXPECT_FALSE(t->PodeEditar());
    EXPECT_TRUE(t->btnTransmitir->isHidden());
    t->TabSet1->setCurrentIndex(4);
    // Called for its wait and for where it leaves the query, on note 4. That is an offline note F5
    // could send, so the silence below comes from the missing right and not from an empty list.
    Codigos(*t);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(t->DBGrid1, &f5);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 4").toString(), "O");
    EXPECT_TRUE(messages.script.Texts().isEmpty());
}

TEST_F(FrmNFCeTest, TheMonitorListsOnlyOfflineNotes) {
    auto t = Abre(true);
    EXPECT_EQ(Codigos(*t), (QList<int>{4}));
    EXPECT_EQ(t->windowTitle(), "Notas em contingência");
}

} // namespace

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own over the same five
// notes.
class FrmNFCeWhats : public FrmNFCeTest {};

TEST_F(FrmNFCeWhats, QueuesTheNotesPdfForTheTypedNumberAndRefusesAShortOne) {
    // The number is stored with punctuation on purpose: (11)98765-4321 has to reach the queue as
    // 11987654321.
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, WHATSAPP) VALUES (9, 'ANA', '(11)98765-4321')");
    QString chave;
    // NotaAssinada returns the XML and writes the key into chave, so it has to run before the
    // update that stores both. The row's number is set to 77 as well, to agree with the signed
    // note.
    const QString xml = NotaAssinada(65, 77, &chave);
    Exec("UPDATE NFCE_MASTER SET XML = :X, CHAVE = :K, ID_CLIENTE = 9, NUMERO = 77 WHERE CODIGO = 2",
         {{"X", xml}, {"K", chave}});
    auto t = Abre();
    t->TituloClicado(1); // number ascending: note 2 second
    ASSERT_EQ(Codigos(*t), (QList<int>{1, 2, 3}));
    t->DBGrid1->selectRow(1);
    t->btnWhatsClick();
    // the box proposed the digits alone and its answer went out as typed
    ASSERT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 1)
        << messages.script.Texts().join('|').toStdString();
    EXPECT_TRUE(Sql("SELECT MENSAGEM FROM MENSAGEM_ZAP").toString().endsWith("Número:77"));
    // The file may be named in either column, so both are joined before the search. COALESCE is
    // needed because joining a NULL would make the whole text NULL.
    EXPECT_TRUE(Sql("SELECT COALESCE(CAMINHO_ANEXO, '') || '|' || COALESCE(ANEXO, '') FROM MENSAGEM_ZAP")
                    .toString()
                    .toLower()
                    .contains(chave + "-nfe.pdf"));
    EXPECT_TRUE(Sql("SELECT FONE FROM MENSAGEM_ZAP").toString().contains("11987654321"));
    // Six digits are too few for a mobile number, so the second click must end in the message and
    // leave the queue at one entry.
    messages.script.inputs.push_back("119876");
    t->btnWhatsClick();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 1);
    EXPECT_TRUE(messages.script.Texts().contains("Numero de Celular Inválido!"));
}

} // namespace

namespace {

TEST_F(FrmNFCeWhats, ViewShowsTheNoteAndWritesThePdfOnlyWhenTransmitted) {
    QString chave1, chave4;
    // The braces are evaluated from left to right, so NotaAssinada has filled chave1 by the time
    // the second pair reads it. With the pairs swapped, an empty key would be stored.
    Exec("UPDATE NFCE_MASTER SET XML = :X, CHAVE = :K WHERE CODIGO = 1",
         {{"X", NotaAssinada(65, 5, &chave1)}, {"K", chave1}});
    Exec("UPDATE NFCE_MASTER SET XML = :X, CHAVE = :K WHERE CODIGO = 4",
         {{"X", NotaAssinada(65, 8, &chave4)}, {"K", chave4}});
    int mostradas = 0;
    // Counts every dialog and closes it at once with 0. It refers to the local counter, so the
    // earlier handler is restored before the test ends.
    const auto anterior = ui::SetModalHandler([&mostradas](QDialog&) {
        ++mostradas;
        return 0;
    });
    auto t = Abre();
    // The folder is a property of this form's own report object, so it can be set only once the
    // form exists and must be set before the first view.
    t->VIZeNFeDANFCeFortes1.PathPDF = Pasta("pdf");
    t->TituloClicado(1);
    ASSERT_EQ(Codigos(*t), (QList<int>{1, 2, 3}));
    t->DBGrid1->selectRow(0);
    t->cxVisualizarClick();
    t->TabSet1->setCurrentIndex(4);
    ASSERT_EQ(Codigos(*t), (QList<int>{4}));
    t->cxVisualizarClick();
    ui::SetModalHandler(anterior);
    EXPECT_EQ(mostradas, 2);
    // Both notes were shown, but the file is looked up by key: it must exist for note 1, which is
    // transmitted, and not for note 4, which is offline.
    EXPECT_FALSE(nfce::PdfExistenteNFCe(Pasta("pdf"), chave1).isEmpty());
    EXPECT_TRUE(nfce::PdfExistenteNFCe(Pasta("pdf"), chave4).isEmpty());
}

} // namespace
