#include "FinancasFixture.h"

#include "finance/screens/Financas.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/TelaCadastro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace qelt;
using registers::TTelaCadastro;

namespace {
class Registros : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO, SITUACAO, ID_USUARIO) VALUES (1, 1, "
             "'CAIXA "
             "GERAL', 'X', NULL, NULL)");
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO, SITUACAO, ID_USUARIO) VALUES (2, 1, "
             "'BANCO DO "
             "POVO', 'B', NULL, NULL)");
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO, SITUACAO, ID_USUARIO) VALUES (3, 2, 'PDV "
             "CAIXA 1', 'S', 'A', 1)");
        Exec("INSERT INTO PLANO (CODIGO, FKEMPRESA, CONTA_COMPLETA, DESCRICAO, DC) VALUES (1, 1, "
             "'1.01.01.01.01.0001-1', 'VENDAS', 'C')");
        Exec("INSERT INTO PLANO (CODIGO, FKEMPRESA, DESCRICAO, DC) VALUES (2, 2, 'DESPESAS GERAIS', 'D')");
        Exec("INSERT INTO PLANO (CODIGO, FKEMPRESA, DESCRICAO, DC) VALUES (3, 1, 'RECEITA DE VENDAS', 'C')");
    }
    TTelaCadastro* Contas() {
        dados->aMenu.clear();
        return static_cast<TTelaCadastro*>(Abre(finance::CriaContas(core::Contexto(), nullptr)));
    }
    TTelaCadastro* Plano() {
        return static_cast<TTelaCadastro*>(Abre(finance::CriaPlanoContas(core::Contexto(), nullptr)));
    }
    static void Digita(TTelaCadastro& t, const QString& texto) {
        t.edtLoc->clear();
        QTest::keyClicks(t.edtLoc, texto);
    }
};
} // namespace

TEST_F(Registros, AccountsListEveryCompanySortsAndSearches) {
    TTelaCadastro* t = Contas();
    EXPECT_EQ(dados->aMenu, "MnContas");
    EXPECT_EQ(t->windowTitle(), "Contas");
    EXPECT_EQ(Coluna(t->Lista(), "CODIGO"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Coluna(t->Lista(), "VIRTUAL_SITUACAO"), QStringList({"", "", "ABERTO"}));
    EXPECT_EQ(Coluna(t->Lista(), "VIRTUAl_USUARIO"), QStringList({"", "", "ANA"}));
    EXPECT_EQ(t->Modelo().Titulo(0), QString::fromUtf8(">>Código"));
    // the kind shows as a word; the search still takes the stored letter
    QStringList tipos;
    for (int r = 0; r < 3; ++r)
        tipos << t->Modelo().data(t->Modelo().index(r, 2), Qt::DisplayRole).toString();
    EXPECT_EQ(tipos, QStringList({"CAIXA", "BANCO", "SUBCAIXA"}));
    t->TituloClick(0); // second click: descending
    EXPECT_EQ(Coluna(t->Lista(), "CODIGO"), QStringList({"3", "2", "1"}));
    t->TituloClick(2);
    Digita(*t, "S"); // the tills
    EXPECT_EQ(Coluna(t->Lista(), "CODIGO"), QStringList({"3"}));
    t->TituloClick(1);
    Digita(*t, "CAIXA");
    EXPECT_EQ(Coluna(t->Lista(), "CODIGO"), QStringList({"1"}));
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S'");
    ReabreEmpresa();
    Digita(*t, "CAIXA");
    EXPECT_EQ(Coluna(t->Lista(), "CODIGO"), QStringList({"1", "3"}));
    // the situation title keeps one marker however often it is clicked
    t->TituloClick(3);
    t->TituloClick(3);
    int marcas = 0;
    for (int c = 0; c < 5; ++c)
        marcas += t->Modelo().Titulo(c).startsWith(">>");
    EXPECT_EQ(marcas, 1);
}

TEST_F(Registros, GeneralCashAccountIsNeverEditedAndBlankNamesAreRefused) {
    TTelaCadastro* t = Contas();
    Tecla(t->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(messages.script.Texts().value(0), QString::fromUtf8("Não é permitido alterar o caixa geral!"));
    EXPECT_EQ(t->pgc->currentWidget(), t->pgLista);

    t->Lista().Locate("CODIGO", 3);
    Tecla(t->DBGrid1, Qt::Key_F3); // a till can be renamed
    ASSERT_EQ(t->pgc->currentWidget(), t->pgCadastro);
    auto* nome = t->findChild<QLineEdit*>("edtNome");
    nome->clear();
    Tecla(nome, Qt::Key_F5);
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Digite o Descrição!"));
    EXPECT_EQ(t->pgc->currentWidget(), t->pgCadastro);
    QTest::keyClicks(nome, "pdv principal");
    t->findChild<QComboBox*>("cbTipo")->setCurrentIndex(3);
    Tecla(nome, Qt::Key_F5);
    EXPECT_EQ(Sql("SELECT DESCRICAO || TIPO FROM CONTAS WHERE CODIGO = 3").toString(), "PDV PRINCIPALC");

    Tecla(t->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(t->findChild<QLineEdit*>("edtCodigo")->text(), "4");
    QTest::keyClicks(nome, "cofre");
    t->findChild<QComboBox*>("cbTipo")->setCurrentIndex(0);
    Tecla(nome, Qt::Key_F5);
    EXPECT_EQ(Sql("SELECT DESCRICAO || TIPO || EMPRESA || ATIVO FROM CONTAS WHERE CODIGO = 4").toString(),
              "COFREB1S");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CONTAS").toInt(), 4);
}

TEST_F(Registros, RightsHideNewAndEditAndTheirKeys) {
    Direitos("MnContas", false, false);
    TTelaCadastro* t = Contas();
    EXPECT_FALSE(t->btnNovo->isVisibleTo(t));
    EXPECT_FALSE(t->btnAlterar->isVisibleTo(t));
    Tecla(t->DBGrid1, Qt::Key_F2);
    t->Lista().Locate("CODIGO", 2);
    Tecla(t->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(t->pgc->currentWidget(), t->pgLista);
}

TEST_F(Registros, AccountsPrintWithF5) {
    TTelaCadastro* t = Contas();
    EXPECT_EQ(t->btnImprimir->text(), "F5 | Imprimir");
    const QString texto = ImprimePdf([t] { Tecla(t->DBGrid1, Qt::Key_F5); });
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Relação de Contas"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("BANCO DO POVO"));
    EXPECT_TRUE(texto.contains("Total de contas: 3"));
    EXPECT_TRUE(texto.contains("LOJA"));
}

TEST_F(Registros, PlanListsEveryEntryAndSavesTheMaskedCode) {
    TTelaCadastro* t = Plano();
    EXPECT_EQ(dados->aMenu, "MnPlanoContas");
    EXPECT_EQ(Coluna(t->Lista(), "CODIGO"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(t->Modelo().Negrito(), -1); // marked, not bold
    EXPECT_EQ(t->Modelo().Titulo(0), QString::fromUtf8(">>Código"));
    t->TituloClick(1);
    EXPECT_EQ(t->Modelo().Negrito(), -1);
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S'");
    ReabreEmpresa();
    Digita(*t, "VENDAS"); // always from the start of the name
    EXPECT_EQ(Coluna(t->Lista(), "CODIGO"), QStringList({"1"}));
    t->TituloClick(2);
    Digita(*t, "D");
    EXPECT_EQ(Coluna(t->Lista(), "CODIGO"), QStringList({"2"}));

    Tecla(t->DBGrid1, Qt::Key_F2);
    auto* conta = t->findChild<QLineEdit*>("edtConta");
    conta->home(false);
    QTest::keyClicks(conta, "30201000000052");
    Tecla(conta, Qt::Key_F5);
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Digite o Descrição!"));
    QTest::keyClicks(t->findChild<QLineEdit*>("edtNome"), "aluguel");
    t->findChild<QComboBox*>("cbTipo")->setCurrentIndex(1);
    Tecla(conta, Qt::Key_F5);
    EXPECT_EQ(
        Sql("SELECT CONTA_COMPLETA || '|' || DESCRICAO || '|' || DC || '|' || COALESCE(FKEMPRESA, 0) FROM "
            "PLANO WHERE CODIGO = 4")
            .toString(),
        "3.02.01.00.00.0005-2|ALUGUEL|D|0");
    const QString texto = ImprimePdf([t] { Tecla(t->DBGrid1, Qt::Key_F4); });
    EXPECT_TRUE(texto.contains("Plano de Contas")) << texto.toStdString();
}
