// The contingency monitor offscreen (opening, its question, its send-all run and keys) and the
// list's "Detalhes", item pages, product edit, pop-up menu and refused deletes.
#include "DmNFeFixture.h"
#include "dados/Dados.h"

#include "nfce/screens/FrmNFCe.h"
#include "platform/data/DataSetModel.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using namespace qelt;

namespace {

// The notes come from Nota, each test choosing their status, date and company. The monitor is
// opened with Abre(true) and the ordinary list with Abre(false). What a send attempted is read
// back from the message log, since these notes have no items and never get past the local rules.
class FrmNFCeMonitorTest : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (901, 'MnNFCe', 'NFC-e')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, "
             "901, 'S', "
             "'S', 'S', 'S')");
        dados->idUsuario = 1;
        dados->aMenu = QStringLiteral("MnNFCe");
    }
    // Series '1', total 10 and CPF '123' are fixed, and several tests rely on them. A test that
    // needs another total updates the row afterwards.
    void Nota(int codigo, int numero, const char* sit, const QDate& data, int empresa = 1) {
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, TOTAL, DATA_EMISSAO, "
             "CPF_NOTA) "
             "VALUES (:C, :E, '1', :N, :SIT, 10, :D, '123')",
             {{"C", codigo}, {"E", empresa}, {"N", numero}, {"SIT", sit}, {"D", data}});
    }
    std::unique_ptr<nfce::TfrmNFCe> Abre(bool monitor) {
        auto t = std::make_unique<nfce::TfrmNFCe>(core::Contexto(), nullptr, monitor);
        t->show();
        t->AguardaBuscas();
        return t;
    }
    // Waits for running searches, then walks the records by number, which starts at 1. A closed
    // query gives an empty list instead of an error. The walk leaves the query on its last record,
    // so a test that needs a certain current note must select its row after this call.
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
    // Follows the model's column order and skips hidden columns. It does not notice columns that
    // were moved on screen; TitulosEmOrdem does.
    static QStringList Titulos(QTableView* g) {
        QStringList r;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                r << g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return r;
    }
    // Goes through the visual positions and maps each one to its model column, so the result is
    // the order the user sees from left to right.
    static QStringList TitulosEmOrdem(QTableView* g) {
        QStringList r;
        QHeaderView* h = g->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (!g->isColumnHidden(c))
                r << g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        return r;
    }
    // The numbers of the notes a run rebuilt, in order: each stops at the local rules, whose
    // message names the note.
    QList<int> NotasTentadas() {
        // Reads the whole message log, so a test with several runs has to clear script.shown
        // between them or the earlier notes are counted again.
        QList<int> r;
        // The dot does not match a line feed, so the note's number must stand on the first line of
        // the message. A text ending in "da nota: 3" yields 3, and texts with another beginning
        // are skipped.
        static const QRegularExpression nota(QStringLiteral("^Erros encontrados.*da nota: (\\d+)"));
        for (const QString& t : messages.script.Texts())
            if (const auto m = nota.match(t); m.hasMatch()) r << m.captured(1).toInt();
        return r;
    }
    QString Situacao(int codigo) {
        return Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", codigo}}).toString();
    }
    // Taken once per test object, so the dates stored and the dates expected come from the same
    // day.
    const QDate hoje = QDate::currentDate();
};

// The two cases differ in the age of the oldest offline note. With notes of today alone the period
// starts on the first of the month and no question is due. With notes 0, 3 and 40 days old it
// starts 40 days back and the question is pending.
TEST_F(FrmNFCeMonitorTest, OpensOnTheOldestOfflineDayAsksOnceAndShowsItsOwnColumnsAndRibbon) {
    struct Caso {
        QList<int> dias; // offline notes, days before today (0 today)
        QDate inicio;
        bool pergunta;
    } casos[] = {
        {{0}, QDate(hoje.year(), hoje.month(), 1), false},
        {{0, 3, 40}, hoje.addDays(-40), true},
    };
    int codigo = 0;
    for (const Caso& c : casos) {
        // The notes are removed between the cases but codigo keeps counting: the first case uses
        // code 1 and the second 2, 3 and 4. Those last three are still stored when the final loop
        // checks codes 2 to 4.
        Exec("DELETE FROM NFCE_MASTER");
        for (int dia : c.dias) {
            ++codigo;
            Nota(codigo, codigo, "O", hoje.addDays(-dia));
        }
        auto t = Abre(true);
        EXPECT_EQ(t->maskInicio->text(), c.inicio.toString("dd/MM/yyyy"));
        EXPECT_EQ(t->maskFim->text(), hoje.toString("dd/MM/yyyy"));
        // A running timer is how the pending question shows. The tests do not wait for it to fire;
        // they call Timer1Timer themselves.
        EXPECT_EQ(t->Timer1.isActive(), c.pergunta);
        EXPECT_EQ(Codigos(*t).size(), c.dias.size());
    }
    Nota(99, 99, "T", hoje);
    auto t = Abre(true);
    // no tabs, no key and total panel, no button bar: the ribbon and the keys are the way in
    EXPECT_TRUE(t->TabSet1->isHidden());
    EXPECT_TRUE(t->lblTotal->isHidden());
    EXPECT_TRUE(t->btnTransmitir->isHidden());
    QStringList ribbon;
    for (QPushButton* b : {t->dxCancelar, t->dxInutilizar, t->dxRecuperar, t->dxEnviar, t->dxBarLargeButton4,
                           t->dxSair, t->dxSobre})
        ribbon << b->text();
    EXPECT_EQ(ribbon, (QStringList{"Cancelar F2", "Inutilizar F3", "Recuperar F4", "Enviar F5", "Todas F6",
                                   "Sair ESC", "Sobre"}));
    EXPECT_EQ(TitulosEmOrdem(t->DBGrid1), (QStringList{">>Série", "Número", "Dt.Emissão", "Chave", "CPF",
                                                       "Total", "Nº Pedido", "Codigo"}));
    QStringList paginas;
    for (int i = 0; i < t->PageControl->count(); ++i)
        paginas << t->PageControl->tabText(i);
    EXPECT_EQ(paginas, (QStringList{"Vendas", "Detalhes", "Itens"}));
    EXPECT_EQ(t->DBGridEh2, nullptr);
    EXPECT_EQ(t->PopupMenu1, nullptr);
    // the question comes once; declining sends nothing
    messages.script.answers.push_back(ui::TModalResult::mrNo);
    // The answer has to be in the script before this call, because the question is asked and
    // answered inside it.
    t->Timer1Timer();
    EXPECT_FALSE(t->Timer1.isActive());
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_EQ(messages.script.shown[0].text, "Deseja transmitir todas as contingências?");
    EXPECT_EQ(messages.script.shown[0].caption, "Confirmação");
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(Situacao(c), "O");
}

// Company 2's note is enough to start the question, yet the list stays empty because it does not
// show that company's notes. A yes therefore has nothing to run on, and the note must keep its
// status.
TEST_F(FrmNFCeMonitorTest, AnotherCompanysOldOfflineNotesStillAskButYesSendsNothing) {
    Nota(1, 1, "O", hoje.addDays(-2), 2);
    auto t = Abre(true);
    EXPECT_TRUE(t->Timer1.isActive());
    EXPECT_TRUE(Codigos(*t).isEmpty());
    messages.script.answers.push_back(ui::TModalResult::mrYes);
    t->Timer1Timer();
    // the yes that finds nothing to send says so
    EXPECT_EQ(messages.script.Texts(),
              (QStringList{"Deseja transmitir todas as contingências?",
                           "Nenhuma NFC-e na lista: pesquise as notas a enviar primeiro."}));
    EXPECT_EQ(Situacao(1), "O");
}

TEST_F(FrmNFCeMonitorTest, SendAllRunsFromTheCurrentNoteDownAndOnlyWithTheEditRight) {
    // five offline notes without items: each rebuild stops at the local rules, and the run goes
    // on to the next
    for (int c = 1; c <= 5; ++c)
        Nota(c, c, "O", hoje);
    Terminal("MONITOR_CONTING", "N");
    {
        // The right is taken away before the form opens. The handler is then called directly as
        // well as through F6, since a hidden button alone would not stop either way in. An empty
        // message log shows that no note was even tried.
        Exec("UPDATE PEMISSOES SET EDITAR = 'N'");
        auto t = Abre(true);
        EXPECT_TRUE(t->dxBarLargeButton4->isHidden());
        t->DBGrid1->selectRow(2);
        t->dxBarLargeButton4Click();
        QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QApplication::sendEvent(t->DBGrid1, &f6);
        EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join('|').toStdString();
        Exec("UPDATE PEMISSOES SET EDITAR = 'S'");
    }
    auto t = Abre(true);
    ASSERT_EQ(Codigos(*t), (QList<int>{1, 2, 3, 4, 5}));
    // Row 2 is the third note, so the run must try 3, 4 and 5 and leave the two above it alone.
    t->DBGrid1->selectRow(2);
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    // The key goes to the search field this time, not to the grid, so the shortcut has to work
    // wherever the focus is between the two.
    QApplication::sendEvent(t->edtLoc, &f6);
    EXPECT_EQ(NotasTentadas(), (QList<int>{3, 4, 5})) << messages.script.Texts().join('|').toStdString();
    // the run reaches the last note of the list, also past the rows the grid has fetched
    messages.script.shown.clear();
    t->qryVenda.PacketRecords = 2;
    // a grid fetches rows until its viewport is full: one too short for the second row keeps two
    t->DBGrid1->setFixedHeight(t->DBGrid1->horizontalHeader()->height() + 8);
    // The list is searched again so that the new packet size and the low grid apply to a fresh
    // load; the rows of the first load were all fetched.
    t->btnFiltrarClick();
    t->AguardaBuscas();
    // This guards the next check: had the grid fetched all five rows, the run would prove nothing
    // about rows not yet loaded.
    ASSERT_EQ(t->qryVenda.FetchedCount(), 2);
    // Row 1 is note 2, the last one fetched. Notes 3, 4 and 5 must be loaded by the run itself.
    t->DBGrid1->selectRow(1);
    t->dxBarLargeButton4Click();
    EXPECT_EQ(NotasTentadas(), (QList<int>{2, 3, 4, 5})) << messages.script.Texts().join('|').toStdString();
    // The send button has to be usable again once the run is over, even though every note in it
    // failed.
    EXPECT_TRUE(t->btnTransmitir->isEnabled());
    // F5 sends the current note alone, without asking for all
    messages.script.shown.clear();
    t->DBGrid1->selectRow(0);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(t->edtLoc, &f5);
    EXPECT_EQ(NotasTentadas(), QList<int>{1}) << messages.script.Texts().join('|').toStdString();
    EXPECT_FALSE(messages.script.Texts().contains("Deseja Enviar Todos?"));
    // the list's own keys do nothing on the monitor
    messages.script.shown.clear();
    int modais = 0;
    // The comma expression counts the dialog and then returns 0 as its result. The lambda holds a
    // reference to the local counter, so the previous handler must be put back before modais goes
    // out of scope.
    const auto anterior = ui::SetModalHandler([&modais](QDialog&) { return ++modais, 0; });
    for (int tecla : {Qt::Key_F1, Qt::Key_F8, Qt::Key_F12}) {
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(t->edtLoc, &k);
    }
    ui::SetModalHandler(anterior);
    EXPECT_EQ(modais, 0);
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join('|').toStdString();
}

// Note 1 is offline and note 2 authorised, and the same checks run on both: cell flags, a write to
// the CPF, and the menu entry. Deleting is then tried by key in each of the four grids and
// directly on the query.
TEST_F(FrmNFCeMonitorTest, DetailsEditOnlyUnauthorisedNotesAndNothingIsEverDeleted) {
    Nota(1, 1, "O", hoje);
    Nota(2, 2, "T", hoje);
    // A total other than Nota's fixed 10 lets the label tell the tabs apart: 25.75 with note 2 and
    // 10 with note 1.
    Exec("UPDATE NFCE_MASTER SET TOTAL = 25.75 WHERE CODIGO = 2");
    auto t = Abre(false);
    EXPECT_TRUE(t->lblTotal->text().contains(QLocale().toCurrencyString(25.75)))
        << t->lblTotal->text().toStdString();
    t->edtLoc->insert("abc");
    EXPECT_EQ(t->edtLoc->text(), "ABC"); // the search field types upper case
    // The list searches as the text changes, so leaving "ABC" in the field would keep filtering
    // the tabs opened next.
    t->edtLoc->clear();
    t->TabSet1->setCurrentIndex(4); // "Contingência"
    ASSERT_EQ(Codigos(*t), (QList<int>{1}));
    EXPECT_TRUE(t->lblTotal->text().contains(QLocale().toCurrencyString(10.0)))
        << t->lblTotal->text().toStdString();
    QAbstractItemModel* m = t->DBGridEh1->model();
    EXPECT_EQ(Titulos(t->DBGridEh1),
              (QStringList{"Código", "Número", "Chave", "Série", "CPF", "Situação", "Total"}));
    // The index is built at each call and not kept, so the same helper reads note 1 here and note
    // 2 after the change of tab.
    const auto celula = [m](int coluna) { return m->index(0, coluna); };
    EXPECT_FALSE(m->flags(celula(0)) & Qt::ItemIsEditable); // the code
    EXPECT_FALSE(m->flags(celula(2)) & Qt::ItemIsEditable); // the key
    EXPECT_FALSE(m->flags(celula(6)) & Qt::ItemIsEditable); // the total
    // The edit must reach the table at once: the next line reads the CPF with its own query,
    // without any save step in between.
    EXPECT_TRUE(m->setData(celula(4), "11122233344", Qt::EditRole));
    EXPECT_EQ(Sql("SELECT CPF_NOTA FROM NFCE_MASTER WHERE CODIGO = 1").toString(), "11122233344");
    // the pop-up menu offers "Editar venda" for this note
    ASSERT_NE(t->PopupMenu1, nullptr);
    // Emitting the signal runs the menu's preparation without opening it on screen. The entry's
    // state is worked out at that moment, so the signal is sent again after the note changes.
    emit t->PopupMenu1->aboutToShow();
    EXPECT_TRUE(t->EditarVenda1->isEnabled());
    EXPECT_EQ(t->CorrigirTroco1->text(), "Corrigir troco");

    t->TabSet1->setCurrentIndex(0); // an authorised note is read-only
    ASSERT_EQ(Codigos(*t), (QList<int>{2}));
    // the first record is odd: $F1ECE7 in the grid's blue-green-red order
    EXPECT_EQ(t->DBGrid1->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
              QColor(0xE7, 0xEC, 0xF1));
    EXPECT_FALSE(m->flags(celula(4)) & Qt::ItemIsEditable);
    // Clearing the editable flag only keeps the view from opening an editor; a direct write to the
    // model must be refused too, and '123' must still be stored.
    EXPECT_FALSE(m->setData(celula(4), "1", Qt::EditRole));
    EXPECT_EQ(Sql("SELECT CPF_NOTA FROM NFCE_MASTER WHERE CODIGO = 2").toString(), "123");
    emit t->PopupMenu1->aboutToShow();
    EXPECT_FALSE(t->EditarVenda1->isEnabled());

    for (QTableView* g : {t->DBGrid1, t->DBGridEh1, t->DBGrid2, t->DBGridEh2}) {
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(g, &del);
    }
    // The refusal sits in the query as well as in the keys: a delete from code ends in EAbort, and
    // both notes are still there.
    EXPECT_THROW(t->qryVenda.Delete(), EAbort);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 2);
}

TEST_F(FrmNFCeMonitorTest, ItemPagesAndTheProductEditFromAnItem) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, NCM, CEST) VALUES (20, 'CAFE', '09012100', '1700100')");
    Nota(1, 1, "T", hoje);
    Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, COD_BARRA, UNIDADE, QTD, PRECO, "
         "VALOR_ITEM, "
         "VDESCONTO, NCM, CEST) VALUES (1, 1, 1, 20, '789', 'UN', 2, 5, 10, 1, '09012100', '1700100')");
    auto t = Abre(false);
    ASSERT_EQ(Codigos(*t), (QList<int>{1}));
    EXPECT_EQ(Titulos(t->DBGrid2), (QStringList{"Item", "Cód.Barra", "Cód.", "Descrição", "Quantidade",
                                                "Und.", "Preço", "Total", "Desconto", "Total"}));
    EXPECT_EQ(Titulos(t->DBGridEh2), (QStringList{"Item", "Código Barras", "Código", "Descrição", "NCM",
                                                  "CEST", "Unidade", "Preço"}));
    // The inserted item has no description of its own, so this text comes from product 20. That is
    // what lets the last check see a change made to the product.
    EXPECT_EQ(t->DBGridEh2->model()->index(0, 3).data().toString(), "CAFE");
    EXPECT_EQ(t->DBGridEh2->model()->index(0, 4).data().toString(), "09012100");
    // The item is worth 2 x 5 = 10 with a discount of 1, so the items' total is 9,00 while the
    // note's total stays 10,00.
    EXPECT_TRUE(t->lblTotalItens->text().endsWith("9,00")) << t->lblTotalItens->text().toStdString();
    EXPECT_TRUE(t->lblTotalNota->text().endsWith("10,00")) << t->lblTotalNota->text().toStdString();

    int modais = 0;
    // Only the product register is counted, so another dialog opening by mistake would not pass
    // for it. The 0 returned closes it without showing anything.
    const auto anterior = ui::SetModalHandler([&modais](QDialog& d) {
        if (dynamic_cast<registers::TFrmCadProduto*>(&d)) ++modais;
        return 0;
    });
    // Without this permission the edit must stop at the message, before the register is created.
    dados->vLiberaProduto = false;
    t->EditaProdutoItem(0);
    EXPECT_EQ(modais, 0);
    EXPECT_EQ(messages.script.Texts(),
              QStringList{"Usuário não tem permissão para alterar os dados cadastrais do produto!"});
    dados->vLiberaProduto = true;
    // the product's new description shows on the items once the register closes
    Exec("UPDATE PRODUTO SET DESCRICAO = 'CAFE MOIDO' WHERE CODIGO = 20");
    // The description was changed in the table after the items were loaded, so the new text can
    // appear only if the items are read again once the register returns.
    emit t->DBGridEh2->doubleClicked(t->DBGridEh2->model()->index(0, 0));
    ui::SetModalHandler(anterior);
    EXPECT_EQ(modais, 1);
    EXPECT_EQ(t->DBGridEh2->model()->index(0, 3).data().toString(), "CAFE MOIDO");
}

} // namespace

// Status "T" is not one that can be sent, so the handler must stop with an explanation that quotes
// the letter. The log has to hold that text alone, which also shows that no confirmation was asked
// first.
TEST_F(FrmNFCeMonitorTest, SendingANoteThatIsNotPendingSaysWhy) {
    Nota(1, 1, "T", hoje);
    auto t = Abre(false);
    ASSERT_EQ(Codigos(*t), QList<int>{1});
    t->DBGrid1->selectRow(0);
    t->btnTransmitirClick();
    EXPECT_EQ(
        messages.script.Texts(),
        QStringList{"A NFC-e selecionada não está pendente de envio (situação \"T\").\rSó são enviadas as "
                    "notas OFF Line, gravadas ou em duplicidade: selecione uma delas na lista."});
    // No local-rules message means the refusal came before the note was rebuilt.
    EXPECT_TRUE(NotasTentadas().isEmpty());
}
