// The batch tab of the NFC-e list offscreen: F9 opens it on an empty list, documents are added
// and deleted, and "Transmitir" records one note and empties the list.
#include "DmNFeFixture.h"
#include "dados/Dados.h"

#include "nfce/screens/FrmNFCe.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace qelt;

namespace {

// Every test starts from the same rows: user 1 with all four rights on screen 901, quote 5 worth
// 2500, sale 6 worth 10, and one leftover list row for each of users 1 and 2. The tests work the
// form through its widgets and handlers, then check both what it shows and what the tables hold.
class FrmNFCeDocumentosTest : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (901, 'MnNFCe', 'NFC-e')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, "
             "901, 'S', "
             "'S', 'S', 'S')");
        dados->idUsuario = 1;
        dados->aMenu = QStringLiteral("MnNFCe");
        Terminal("SERIE", "1");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, NCM, CSTICMS, CSOSN, CSTS, ALIQ_ICM, "
             "ALIQ_PIS, ALIQ_COF) VALUES (20, 1, 'CAFE', 'UN', '09012100', '000', '102', '01', 18, 0, 0)");
        Exec("INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES "
             "('09012100', '13.45', '15.45', '18.00', '0')");
        // The amounts are far apart so a total tells which document is listed: 250 x 10 = 2500
        // here and 10 for sale 6 give 2.510,00 together and 2.500,00 once the sale is gone.
        Exec("INSERT INTO ORCAMENTO (CODIGO, SUBTOTAL, DESCONTO, TOTAL) VALUES (5, 2500, 0, 2500)");
        Exec("INSERT INTO ORCAMENTO_ITEM (CODIGO, FK_ORCAMENTO, ITEM, FK_PRODUTO, QTD, PRECO, TOTAL, "
             "DESCONTO) "
             "VALUES (1, 5, 1, 20, 250, 10, 2500, 0)");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL) VALUES (6, 10, 0, 0, "
             "10)");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
             "VDESCONTO, "
             "TOTAL) VALUES (1, 6, 1, 20, 1, 10, 10, 0, 10)");
        // a list left from an earlier opening, and another user's list
        Exec("INSERT INTO NFCE_DOCUMENTOS (CODIGO, TIPO, NUMERO, ID_USUARIO, TOTAL) VALUES (1, 'PEDIDO', 6, "
             "1, 10)");
        // This row is the control. It must outlive the clearing of user 1's list, which would fail
        // if the delete were not limited to the user.
        Exec("INSERT INTO NFCE_DOCUMENTOS (CODIGO, TIPO, NUMERO, ID_USUARIO, TOTAL) VALUES (2, 'PEDIDO', 6, "
             "2, 10)");
    }
    std::unique_ptr<nfce::TfrmNFCe> Abre(bool monitor = false) {
        auto t = std::make_unique<nfce::TfrmNFCe>(core::Contexto(), nullptr, monitor);
        t->show();
        t->AguardaBuscas();
        return t;
    }
    // sendEvent delivers the key before it returns, so the form's reaction can be checked on the
    // next line. It does not take ownership of the event, which is why one on the stack is enough.
    static void Tecla(QWidget* w, int tecla) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // The type goes in before the number and the handler is called directly, so no mouse event is
    // needed. Index 0 reads the number as a quote; index 1 reads it as a "Pedido", looked up among
    // the sales.
    static void Adiciona(nfce::TfrmNFCe& t, int tipo, const QString& numero) {
        t.cbTipo->setCurrentIndex(tipo);
        t.edtNumero->setText(numero);
        t.btnAdicionarClick();
    }
    int Listados(int usuario) {
        return Sql("SELECT COUNT(*) FROM NFCE_DOCUMENTOS WHERE ID_USUARIO = :U", {{"U", usuario}}).toInt();
    }
};

TEST_F(FrmNFCeDocumentosTest, F9OpensAnEmptyListThatTransmitRecordsAsOneNoteAndEmpties) {
    auto t = Abre();
    ASSERT_FALSE(t->btnLote->isHidden());
    EXPECT_EQ(t->btnLote->text(), "F9\r\nImportar\r\nLote");
    EXPECT_TRUE(t->PagUtilidade->isHidden());
    Tecla(t->DBGrid1, Qt::Key_F9);
    EXPECT_FALSE(t->PagUtilidade->isHidden());
    EXPECT_EQ(t->PagUtilidade->currentWidget(), t->tabDocumentos);
    EXPECT_EQ(t->PagUtilidade->tabText(t->PagUtilidade->currentIndex()), "Importar Documentos");
    // User 1's leftover row is gone once F9 has opened the tab, while user 2's row is still
    // counted.
    EXPECT_EQ(Listados(1), 0);
    EXPECT_EQ(Listados(2), 1);
    EXPECT_EQ(t->cbTipo->currentText(), "ORÇAMENTO");

    Adiciona(*t, 0, "5");
    // No sale 99 exists, so this call ends in the message and adds nothing. That is why three
    // calls leave two records.
    Adiciona(*t, 1, "99");
    EXPECT_TRUE(messages.script.Texts().contains("Pedido não foi localizado!"));
    Adiciona(*t, 1, "6");
    EXPECT_EQ(t->qryDocumento.RecordCount(), 2);
    EXPECT_EQ(t->lblTotalDocumentos->text(), "2.510,00");

    // Delete asks; No keeps the row, Yes removes it
    messages.script.answers = {ui::TModalResult::mrNo};
    // Rows count from 0, so row 1 is the second document, sale 6. Deleting it takes 10 off 2510.
    t->DBGrid3->selectRow(1);
    Tecla(t->DBGrid3, Qt::Key_Delete);
    EXPECT_EQ(Listados(1), 2);
    ASSERT_FALSE(messages.script.shown.empty());
    EXPECT_EQ(messages.script.shown.back().text, "Deseja excluir DOCUMENTO?");
    EXPECT_EQ(messages.script.shown.back().caption, "Confirmação");
    messages.script.answers = {ui::TModalResult::mrYes};
    // The row is selected again so the second Delete does not depend on where the refused one left
    // the current row.
    t->DBGrid3->selectRow(1);
    Tecla(t->DBGrid3, Qt::Key_Delete);
    EXPECT_EQ(Listados(1), 1);
    EXPECT_EQ(t->lblTotalDocumentos->text(), "2.500,00");

    t->btnTransmitirLoteClick();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER WHERE SITUACAO = 'G' AND TOTAL = 2500").toInt(), 1);
    EXPECT_EQ(Listados(1), 0);
    EXPECT_EQ(t->qryDocumento.RecordCount(), 0);
    // With the list already emptied, a second transmit must not record another note. The count
    // below has no filter on status or total, so an empty note would show up too.
    t->btnTransmitirLoteClick();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 1);
    t->btnSair->click();
    EXPECT_TRUE(t->PagUtilidade->isHidden());
}

// The leftover row is the witness in both halves: F9 clears user 1's list when it opens the tab,
// so a count still at 1 proves that the key did not get that far.
TEST_F(FrmNFCeDocumentosTest, WithoutTheEditRightOrOnTheMonitorF9DoesNothing) {
    Exec("UPDATE PEMISSOES SET EDITAR = 'N'");
    auto t = Abre();
    EXPECT_TRUE(t->btnLote->isHidden());
    Tecla(t->DBGrid1, Qt::Key_F9);
    EXPECT_TRUE(t->PagUtilidade->isHidden());
    EXPECT_EQ(Listados(1), 1);
    // The first form is destroyed before the right comes back and the monitor opens, so the two
    // forms never share the rows.
    t.reset();

    Exec("UPDATE PEMISSOES SET EDITAR = 'S'");
    auto m = Abre(true);
    // On the monitor the button is a null pointer, not a hidden widget as in the case above, so it
    // must not be dereferenced there.
    EXPECT_EQ(m->btnLote, nullptr);
    Tecla(m->DBGrid1, Qt::Key_F9);
    EXPECT_EQ(Listados(1), 1);
}

} // namespace
