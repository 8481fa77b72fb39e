/*
 * Drives the customer and supplier lookup dialog with key presses and clicks, then checks its
 * query rows and the result fields a caller reads. The fixture seeds people 2 to 5, so a test
 * mostly opens a dialog with Abre, types into edtLoc and compares Lista with the expected codes.
 * Confirming fills iCodigo, iNome and iCNPJ, while leaving must keep them at zero or empty. The
 * tests that press F2 also use the shared query dados->qryPessoas, and their handler must be set
 * with AoAbrirCadastro before the key is sent.
 */
#include "registers/pessoas/screens/ConsCliForNFe.h"
#include "PessoasFixture.h"
#include "dados/Dados.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/pessoas/screens/Pessoas.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace qelt;
using registers::TfrmConsCliForNFe;

namespace {

class ConsCliForNFe : public PessoasFixture {
protected:
    void SetUp() override {
        PessoasFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the inserts below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // Pessoa starts from an active customer, so extra names just what differs. Person 4 drops
        // out through ATIVO, and person 5 because it is neither customer nor supplier.
        Pessoa(2, "MARIA DA SILVA", "CNPJ = '000.000.000-00'");
        Pessoa(3, "LOJA MODELO LTDA", "CLI = 'N', FORN = 'S', CNPJ = '11.222.333/0001-81'");
        Pessoa(4, "CLIENTE INATIVO", "ATIVO = 'N'");
        Pessoa(5, "SO FUNCIONARIO", "CLI = 'N', FUN = 'S'");
    }
    TfrmConsCliForNFe* Abre() {
        auto* c = new TfrmConsCliForNFe(core::Contexto(), nullptr);
        // The screen is kept in telas as in AbreLista, so tests use the raw pointer and must not
        // delete it.
        telas.emplace_back(c);
        c->show();
        return c;
    }
    // A closed query and an open one without rows both give an empty list. A test that needs to
    // tell them apart checks Active() as well.
    QStringList Lista(TfrmConsCliForNFe& c) {
        QStringList l;
        if (!c.qryPesquisa.Active()) return l;
        const int n = c.qryPesquisa.RecordCount();
        for (int r = 0; r < n; ++r)
            l << c.qryPesquisa.RowValue(r, 0).toString();
        return l;
    }
};

} // namespace

TEST_F(ConsCliForNFe, ListsActiveCustomersAndSuppliersAndNarrowsByName) {
    TfrmConsCliForNFe* c = Abre();
    EXPECT_EQ(c->windowTitle(), "Consulta Cliente/Fornecedor NFe");
    EXPECT_EQ(Lista(*c), (QStringList{"2", "3"})); // the supplier is listed, the inactive customer is not
    // The keys are sent one by one in lower case, and the field itself turns them into capitals.
    // The text matches the middle of person 3's name.
    QTest::keyClicks(c->edtLoc, "modelo");
    EXPECT_EQ(c->edtLoc->text(), "MODELO");
    EXPECT_EQ(Lista(*c), QStringList{"3"}); // inside the name
    c->edtLoc->clear();
    EXPECT_FALSE(c->qryPesquisa.Active()); // nothing until something is typed
    QTest::keyClicks(c->edtLoc, "'");
    EXPECT_TRUE(Lista(*c).isEmpty()); // a quote is searched for, not pasted
}

// A recipient is found by its CPF/CNPJ typed bare or masked, whichever form the register stored.
TEST_F(ConsCliForNFe, FindsTheRecipientByDocumentDigitsWhateverTheStoredForm) {
    // Person 6 is stored as bare digits and person 3 with its mask, so the first four cases cross
    // both typed forms with both stored forms. The last two must find no one: one has a wrong
    // final digit, the other is the first ten of eleven digits, so a prefix is not enough.
    Pessoa(6, "JOAO SEM PONTOS", "CNPJ = '52998224725'");
    const struct {
        const char* digitado;
        QStringList achados;
    } casos[] = {
        {"11222333000181", {"3"}}, {"11.222.333/0001-81", {"3"}}, {"52998224725", {"6"}},
        {"529.982.247-25", {"6"}}, {"11.222.333/0001-82", {}},    {"5299822472", {}},
    };
    for (const auto& caso : casos) {
        // A new dialog for each case keeps the text typed before from running into the next
        // document.
        TfrmConsCliForNFe* c = Abre();
        QTest::keyClicks(c->edtLoc, QString::fromLatin1(caso.digitado));
        EXPECT_EQ(Lista(*c), caso.achados) << caso.digitado;
    }
}

TEST_F(ConsCliForNFe, ConfirmReturnsCodeNameAndDocumentDigits) {
    TfrmConsCliForNFe* c = Abre();
    QTest::keyClicks(c->edtLoc, "LOJA");
    QTest::keyClick(c->edtLoc, Qt::Key_Return);
    EXPECT_EQ(c->result(), QDialog::Accepted);
    EXPECT_EQ(c->iCodigo, 3);
    EXPECT_EQ(c->iNome, "LOJA MODELO LTDA");
    EXPECT_EQ(c->iCNPJ, "11222333000181");

    TfrmConsCliForNFe* zero = Abre();
    QTest::keyClicks(zero->edtLoc, "MARIA");
    QTest::keyClick(zero->edtLoc, Qt::Key_F5);
    EXPECT_EQ(zero->iCodigo, 2);
    EXPECT_EQ(zero->iCNPJ, ""); // the all-zero CPF is no document

    // nothing listed: the message, and the dialog stays
    TfrmConsCliForNFe* vazio = Abre();
    QTest::keyClicks(vazio->edtLoc, "NINGUEM");
    vazio->btnConfirmar->click();
    EXPECT_EQ(messages.script.Texts(), QStringList{"Nenhum Cliente/Fornecedor Selecionado."});
    // Zero is also the value of QDialog::Rejected, so this line alone would not show that the
    // dialog stayed open; the visibility check below does.
    EXPECT_EQ(vazio->result(), 0);
    EXPECT_TRUE(vazio->isVisible());
}

TEST_F(ConsCliForNFe, LeavingReturnsNothing) {
    TfrmConsCliForNFe* c = Abre();
    QTest::keyClick(c->edtLoc, Qt::Key_Down); // browsing
    // RecNo counts from 1. The list holds 2 and 3, so one Down key moves to the second row while
    // the focus stays in the search field.
    EXPECT_EQ(c->qryPesquisa.RecNo(), 2);
    QTest::keyClick(c->edtLoc, Qt::Key_Escape);
    EXPECT_EQ(c->result(), QDialog::Rejected);
    EXPECT_EQ(c->iCodigo, 0);
    EXPECT_EQ(c->iNome, "");

    TfrmConsCliForNFe* sair = Abre();
    // The planted 9 shows that the button clears the code, and that the zero is not just the
    // starting value.
    sair->iCodigo = 9;
    sair->btnSair->click();
    EXPECT_EQ(sair->iCodigo, 0);
}

TEST_F(ConsCliForNFe, RegisterRestoresTheSharedQueryAfterTheListSearched) {
    registers::TfrmPessoas* lista = AbreLista(); // leaves its own search in the shared query
    Q_UNUSED(lista);
    TfrmConsCliForNFe* c = Abre();
    // The action runs inside the F2 key press below, so its checks see the shared query as it is
    // at the moment the register opens.
    AoAbrirCadastro([this](registers::TfrmCadPessoa& cad) {
        EXPECT_FALSE(cad.btnFinanceiro->isVisibleTo(&cad));
        EXPECT_TRUE(dados->qryPessoas.SQL().contains(":EMPRESA")) << dados->qryPessoas.SQL().toStdString();
        cad.edtNome->setText("NOVO CLIENTE");
        cad.edtFantasia->setText("NOVO");
        cad.btnSalvar->click();
    });
    QTest::keyClick(c->edtLoc, Qt::Key_F2);
    EXPECT_EQ(cadastrosAbertos, 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA WHERE RAZAO = 'NOVO CLIENTE'").toInt(), 1)
        << messages.script.Texts().join("|").toStdString();
    // the new person is not chosen: the user searches for it
    EXPECT_EQ(c->iCodigo, 0);
    // The test never sets the new person's code, so it is read back by name before being looked
    // for in the list.
    EXPECT_TRUE(Lista(*c).contains(Sql("SELECT CODIGO FROM PESSOA WHERE RAZAO = 'NOVO CLIENTE'").toString()));
}

TEST_F(ConsCliForNFe, RegisterOpensThePeopleOfTheSignedInCompany) {
    // The current row of qryEmpresa decides the signed-in company, so it has to be on company 2
    // before F2 is pressed.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    ASSERT_TRUE(dados->qryEmpresa.Locate("CODIGO", 2)); // signed in at the second company
    TfrmConsCliForNFe* c = Abre();
    // The value -1 is no company code, so it would show that the register never opened. The
    // capture by reference works because the action runs before this function ends.
    int empresaAberta = -1;
    AoAbrirCadastro([&](registers::TfrmCadPessoa& cad) {
        empresaAberta = dados->qryPessoas.ParamByName("EMPRESA").Value.toInt();
        cad.edtNome->setText("CLIENTE DA FILIAL");
        cad.edtFantasia->setText("FILIAL");
        cad.btnSalvar->click();
    });
    QTest::keyClick(c->edtLoc, Qt::Key_F2);
    EXPECT_EQ(empresaAberta, 2);
    EXPECT_EQ(Sql("SELECT EMPRESA FROM PESSOA WHERE RAZAO = 'CLIENTE DA FILIAL'").toInt(), 2)
        << messages.script.Texts().join("|").toStdString();
}
