// The auditor from the main window's command: the import waits for its Yes, the grid edits
// run the item rules, and the register update asks for the product right.
#include "NotaFornecedor.h"
#include "PrincipalFixture.h"

#include "platform/ui/Dialogs.h"
#include "reports/screens/FrmAuditorFiscal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace qelt;
using ui::TModalResult;

namespace {

// Opens the auditor through the main window, as a user would, with one company, one user and one
// registered product. SITUACAO_TRIBUTARIA is left out of the product's INSERT, so it stays null
// until a register update fills it.
class AuditorFiscalTela : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, CODBARRA, PR_CUSTO, PR_VENDA, MARGEM) "
             "VALUES "
             "(1, 1, 'S', 'CAFE', '7891000100103', 2.5, 4, 60)");
        Abre();
    }
    // Writes the note's XML into the test database's folder and returns its path. The file closes
    // when `f` goes out of scope, so its content is on disk before the import opens it.
    QString Arquivo(const QString& nome, const test::TNotaTeste& nota) {
        const QString caminho = db.Folder() + "/" + nome;
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(nota.Xml().toUtf8());
        return caminho;
    }
    // Runs the command with the screen driven by `passo`.
    void Executa(const std::function<void(reports::TfrmAuditor_Fiscal&)>& passo) {
        bool abriu = false;
        ui::SetModalHandler([&](QDialog& d) {
            auto* f = qobject_cast<reports::TfrmAuditor_Fiscal*>(&d);
            // Another dialog opened meanwhile is answered with 0 and doesn't count as the screen
            // having opened.
            if (!f) return 0;
            abriu = true;
            EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Auditor Fiscal - Tributação das Notas de Compra"));
            passo(*f);
            return 0;
        });
        // `passo` runs inside this call, while the command has the screen open.
        principal->ClicaMenu("dxBarButton210");
        // The handler holds references to `abriu` and `passo`, so it must not outlive this call.
        ui::SetModalHandler(nullptr);
        // Without this, a command that never opened the screen would pass, as none of the checks
        // in `passo` would run. The messages shown tell why it stayed closed.
        EXPECT_TRUE(abriu) << messages.script.Texts().join("|").toStdString();
    }
    int Itens() { return Sql("SELECT COUNT(*) FROM XML_DETAIL").toInt(); }
};

TEST_F(AuditorFiscalTela, ImportsEditsAndUpdatesRegisters) {
    test::TNotaTeste a;
    a.itens = {test::TItemNotaTeste{"A1", "7891000100103", "Cafe", "09012100", {}, "5405", "UN", 2, 10, 0},
               test::TItemNotaTeste{"A2", "SEM GTIN", "Filtro"}};
    test::TNotaTeste b;
    // The access key carries the supplier's CNPJ from its seventh digit on, so the two values
    // change together. `itens` is left as a new note has it.
    b.cnpj = "99888777000166";
    b.chave = "15261299888777000166550010000007771000007770";
    const QStringList arquivos{Arquivo("a.xml", a), Arquivo("b.xml", b)};
    Executa([&](reports::TfrmAuditor_Fiscal& f) {
        int escolhas = 0;
        f.EscolheArquivos = [&] {
            ++escolhas;
            return arquivos;
        };
        // After a No the file chooser isn't even called, so `escolhas` stays 0.
        messages.script.answers = {TModalResult::mrNo};
        f.btnImportarClick();
        EXPECT_EQ(escolhas, 0);
        messages.script.answers = {TModalResult::mrYes};
        f.btnImportarClick();
        // Two items come from a.xml and one from b.xml. ASSERT leaves only this lambda, but that
        // is enough to keep the cell accesses below from meeting a null item.
        ASSERT_EQ(f.DBGridEh1->rowCount(), 3);
        EXPECT_TRUE(f.btnImportar->isEnabled());
        EXPECT_TRUE(f.pnlAguarde->isHidden());
        EXPECT_EQ(f.DBGridEh1->item(0, 2)->text(), "CAFE");
        EXPECT_EQ(QDir(db.Folder() + "/Xml_Compra").entryList(QDir::Files).size(), 2);

        // "Quantidade" spreads the item's value over the typed quantity
        f.DBGridEh1->item(0, 4)->setText("4");
        const int codigo = f.Itens()[0].I("CODIGO");
        EXPECT_DOUBLE_EQ(Sql("SELECT PRECO_S FROM XML_DETAIL WHERE CODIGO = :C", {{"C", codigo}}).toDouble(),
                         5);
        EXPECT_DOUBLE_EQ(
            Sql("SELECT QTD_TOTAL FROM XML_DETAIL WHERE CODIGO = :C", {{"C", codigo}}).toDouble(), 4);

        // the item linked as the purchase import would, with the supplier's codes
        Exec("UPDATE XML_DETAIL SET ID_PRODUTO_LOC = 1, CST_E = '060', CFOP_E = '5405' WHERE CODIGO = :C",
             {{"C", codigo}});
        dados->vLiberaProduto = false;
        // The link was written straight to the database, so the screen must reload to see it.
        f.Recarrega();
        messages.script.shown.clear();
        f.DBGridEh1->setCurrentCell(1, 0); // unlinked: nothing, even without the right
        f.FormDblClick();
        EXPECT_TRUE(messages.script.shown.empty());
        f.DBGridEh1->setCurrentCell(0, 0);
        f.FormDblClick();
        f.dxBarLargeButton3Click();
        const QString semDireito =
            QString::fromUtf8("Usuário não tem permissão para alterar os dados cadastrais do produto!");
        // One refusal comes from the double click and one from the button, both on the linked row.
        EXPECT_EQ(messages.script.Texts(), (QStringList{semDireito, semDireito}));
        EXPECT_TRUE(Sql("SELECT SITUACAO_TRIBUTARIA FROM PRODUTO WHERE CODIGO = 1").isNull());
        dados->vLiberaProduto = true;
        // With the right restored, the update still waits for a Yes: No leaves the column null.
        messages.script.answers = {TModalResult::mrNo};
        f.dxBarLargeButton3Click();
        EXPECT_TRUE(Sql("SELECT SITUACAO_TRIBUTARIA FROM PRODUTO WHERE CODIGO = 1").isNull());
        messages.script.shown.clear();
        messages.script.answers = {TModalResult::mrYes};
        f.dxBarLargeButton3Click();
        // The linked item's CST_E '060' and CFOP_E '5405' turn the null into 'F'.
        EXPECT_EQ(Sql("SELECT SITUACAO_TRIBUTARIA FROM PRODUTO WHERE CODIGO = 1").toString(), "F");
        // Two messages are expected: the question, then one that names the changed column. The
        // count is asserted first because `shown[1]` is read next.
        ASSERT_EQ(messages.script.shown.size(), 2u);
        EXPECT_TRUE(messages.script.shown[1].text.contains("SITUACAO_TRIBUTARIA"))
            << messages.script.shown[1].text.toStdString();

        // Esc asks before closing; "Limpar Tela" discards only after its Yes
        messages.script.shown.clear();
        messages.script.answers = {TModalResult::mrNo};
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers at once and doesn't take ownership, so the event can live on the
        // stack; postEvent would need one on the heap.
        QCoreApplication::sendEvent(&f, &esc);
        EXPECT_EQ(messages.script.Texts(), QStringList{"Deseja Sair da Tela?"});
        messages.script.answers = {TModalResult::mrNo};
        f.dxBarLargeButton2Click();
        // No leaves all three items in XML_DETAIL; the Yes below empties both the table and the
        // grid.
        EXPECT_EQ(Itens(), 3);
        messages.script.answers = {TModalResult::mrYes};
        f.dxBarLargeButton2Click();
        EXPECT_EQ(Itens(), 0);
        EXPECT_EQ(f.DBGridEh1->rowCount(), 0);
    });
}

} // namespace

// The shown screen shares its width out by percent; no share may cut a title ("ódig de b").
TEST_F(AuditorFiscalTela, ShownScreenKeepsEveryTitleWhole) {
    Executa([&](reports::TfrmAuditor_Fiscal& f) {
        // A maximized window wouldn't take the size set next, and the percentages would be shared
        // out over another width.
        f.setWindowState(Qt::WindowNoState);
        f.resize(1024, 600);
        f.show();
        // The metrics come from the header's own font, not the grid's, since the titles are drawn
        // with it.
        const QFontMetrics medida = f.DBGridEh1->horizontalHeader()->fontMetrics();
        for (int c = 0; c < f.DBGridEh1->columnCount(); ++c) {
            const QString titulo = f.DBGridEh1->horizontalHeaderItem(c)->text();
            EXPECT_GE(f.DBGridEh1->columnWidth(c), medida.horizontalAdvance(titulo)) << titulo.toStdString();
        }
        f.hide();
    });
}
