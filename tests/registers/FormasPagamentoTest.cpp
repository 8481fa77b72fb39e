// Payment forms: the checks of Save, the page by kind, the fee columns by instalments.
#include "CadastroFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace qelt;

namespace {

// Each test starts with the screen already open on an empty list, and with two accounts stored for
// the destination box.
class FormasPagamento : public CadastroFixture {
protected:
    // The base SetUp runs first because Exec and Abre belong to it. The accounts are stored before
    // the screen opens, so they exist whenever it reads them. If the final assertion fails, the
    // test body does not run.
    void SetUp() override {
        CadastroFixture::SetUp();
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (1, 1, 'CAIXA PDV', 'S')");
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (2, 1, 'BANCO', 'B')");
        tela = Abre("MnFormadePagamento");
        ASSERT_TRUE(tela);
    }
    // EXPECT is used because the ASSERT macros need a function returning void. A missing widget is
    // reported by its name and null is returned.
    template <class T> T* W(const char* nome) {
        T* w = tela->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // The kind is chosen by its stored code, such as D or C, so the tests do not depend on the
    // visible label.
    void Tipo(const char* codigo) {
        auto* cb = W<QComboBox>("cbTipo");
        cb->setCurrentIndex(cb->findData(QString::fromLatin1(codigo)));
    }
    // Leaves a new record open on the edit page, not yet saved by this helper. The assertion here
    // ends only the helper, not the test that called it.
    void Novo(const char* nome, const char* tipo) {
        Tecla(tela->DBGrid1, Qt::Key_F2);
        ASSERT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
        QTest::keyClicks(W<QLineEdit>("edtNome"), QString::fromLatin1(nome));
        Tipo(tipo);
    }
    QString Valor(const char* sql) { return Sql(QString::fromLatin1(sql)).toString(); }
    // Set again by SetUp for each test, since every test gets its own fixture object; not deleted
    // here.
    registers::TTelaCadastro* tela = nullptr;
};

TEST_F(FormasPagamento, CashNeedsADestinationAccountAndDefaultsAreSet) {
    EXPECT_EQ(tela->windowTitle(), "Formas de Pagamento");
    EXPECT_EQ(tela->btnNovo->text(), "Novo");
    EXPECT_EQ(tela->btnAlterar->text(), "Editar");
    Tecla(tela->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(W<QComboBox>("cbTipo")->currentText(), QString::fromUtf8("CARTÃO DE CRÉDITO"));
    EXPECT_EQ(W<QComboBox>("cbConta")->count(), 2) << "an empty choice and the one account that is no till";
    Tecla(W<QLineEdit>("edtNome"), Qt::Key_Escape);

    Novo("dinheiro", "D");
    W<QRadioButton>("rbMovimentoX")->setChecked(true);
    Tecla(W<QLineEdit>("edtNome"), Qt::Key_F5);
    // The list holds exactly this message, which also shows that leaving the untouched new record
    // with Esc asked nothing.
    EXPECT_EQ(messages.script.Texts(), QStringList{"Informe a Conta de Destino!"});
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    // Index 0 is the empty choice, so index 1 is account 2, BANCO, which appears as the 2 in the
    // stored values below.
    W<QComboBox>("cbConta")->setCurrentIndex(1);
    Tecla(W<QLineEdit>("edtNome"), Qt::Key_F5);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    // The string splits into DINHEIRO, D, X, 2, S, four N, three 0, then 0.00 twice. In SQL a null
    // makes the whole concatenation null, so this also proves that every one of these columns was
    // filled.
    EXPECT_EQ(
        Valor("SELECT DESCRICAO || TIPO || GERACR || FKCONTADESTINO || ATIVO || USAVD || USACR || GERACH || "
              "ECARTAO || PARCELAS || INTERVALO || DIAS || TAXA || ENTRADA FROM FORMA_PAGAMENTO"),
        "DINHEIRODX2SNNNN0000.000.00");

    // any other movement needs no account; a blank name comes first
    messages.script.shown.clear();
    Tecla(tela->DBGrid1, Qt::Key_F2);
    Tipo("Q");
    W<QRadioButton>("rbMovimentoR")->setChecked(true);
    Tecla(W<QLineEdit>("edtNome"), Qt::Key_F5);
    EXPECT_EQ(messages.script.Texts(), QStringList{QString::fromUtf8("Digite o Descrição!")});
    QTest::keyClicks(W<QLineEdit>("edtNome"), "cheque");
    Tecla(W<QLineEdit>("edtNome"), Qt::Key_F5);
    // COALESCE turns the absent account into 0; without it the null would wipe out the whole
    // value.
    EXPECT_EQ(Valor("SELECT GERACR || COALESCE(FKCONTADESTINO, 0) FROM FORMA_PAGAMENTO WHERE CODIGO = 2"),
              "R0");
    EXPECT_EQ(messages.script.Texts().size(), 1);

    // F4 prints nothing here
    int previas = 0;
    // The comma operator counts the dialog and then returns 0 as its result, so a preview would be
    // counted without blocking the test.
    ui::SetModalHandler([&](QDialog&) { return ++previas, 0; });
    Tecla(tela->DBGrid1, Qt::Key_F4);
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(messages.script.Texts().size(), 1);
}

TEST_F(FormasPagamento, CreditCardInstalmentsShowTheirFeesAndAreStoredAtOnce) {
    Novo("visa", "C");
    auto* taxas = W<QTableWidget>("grdTaxas");
    EXPECT_TRUE(taxas->isColumnHidden(0)) << "no instalments yet";
    // Typing the number of instalments already stores the record, before any F5. Three instalments
    // show columns 0 to 2 and leave column 3 hidden.
    QTest::keyClicks(W<QLineEdit>("edtParcelas"), "3");
    EXPECT_FALSE(taxas->isColumnHidden(0));
    EXPECT_FALSE(taxas->isColumnHidden(2));
    EXPECT_TRUE(taxas->isColumnHidden(3));
    EXPECT_EQ(Valor("SELECT DESCRICAO || '/' || PARCELAS FROM FORMA_PAGAMENTO"), "VISA/3");
    // After that early save the record is open for editing, so F5 updates it and the table still
    // holds one row at the end.
    EXPECT_EQ(tela->Lista().State(), data::TDataSetState::dsEdit);
    taxas->item(0, 0)->setText("1,99");
    // Column 2 is the third instalment and is stored in TAXA3, as column 0 is in TAXA.
    taxas->item(0, 2)->setText("4,5");
    W<QLineEdit>("edtIntervaloC")->setText("30");
    // The 2 typed here is not what gets stored: DIAS ends as 30, the same as the interval.
    W<QLineEdit>("edtPrazoC")->setText("2");
    Tecla(W<QLineEdit>("edtNome"), Qt::Key_F5);
    EXPECT_EQ(Valor("SELECT TAXA || '/' || TAXA3 || '/' || INTERVALO || '/' || DIAS FROM FORMA_PAGAMENTO"),
              "1.99/4.50/30/30")
        << "the card term follows the interval";
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM FORMA_PAGAMENTO").toInt(), 1);
}

TEST_F(FormasPagamento, PixShowsItsKeyUnlessTheApiIsUsedAndTheCloseButtonCancels) {
    Novo("pix", "I");
    auto* api = W<QCheckBox>("chkUsarAPI");
    auto* chave = W<QWidget>("pnlChavePix");
    EXPECT_FALSE(api->isHidden());
    EXPECT_FALSE(chave->isHidden());
    api->setChecked(true);
    EXPECT_TRUE(chave->isHidden());
    // The box is cleared again so that the key panel returns and USA_API is stored as N.
    api->setChecked(false);
    W<QLineEdit>("edtChavePix")->setText("12.345.678/0001-95");
    W<QRadioButton>("rbMovimentoN")->setChecked(true);
    W<QRadioButton>("rbChavePix1")->setChecked(true); // CNPJ
    Tecla(W<QLineEdit>("edtNome"), Qt::Key_F5);
    // The value splits into I, the key ending in 95, then 1 for the key type and N for the API.
    EXPECT_EQ(Valor("SELECT TIPO || CHAVEPIX || TIPO_CHAVE_PIX || USA_API FROM FORMA_PAGAMENTO"),
              "I12.345.678/0001-951N");
    EXPECT_TRUE(api->isHidden());

    // the title bar's close works as Cancel on the edit page, and closes from the list
    Tecla(tela->DBGrid1, Qt::Key_F3);
    W<QLineEdit>("edtNome")->setText("OUTRO");
    // On the edit page close() only drops the edit: the window stays, the list returns and the
    // stored name is still PIX. The second close() really closes it.
    tela->close();
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM FORMA_PAGAMENTO"), "PIX");
    tela->close();
    EXPECT_FALSE(tela->isVisible());
}

} // namespace
