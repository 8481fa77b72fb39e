// Faults a new user met on the register screens: names thrown away, searches taking typed
// "%" as a wildcard or missing accents, numbers saved as zero, codes against their kind.
#include "CadastroFixture.h"
#include "dados/Dados.h"

#include "registers/screens/TelasCadastro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace qelt;

namespace {

using AjustesTelas = CadastroFixture;

TEST_F(AjustesTelas, RestaurantTableKeepsTheNameTypedAtEdit) {
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (5, 'MESA 5', 'L', 'N')");
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (6, 'MESA 6', 'L', 'N')");
    auto tela = Abre("MnMesas");
    ASSERT_TRUE(tela);
    Tecla(tela->DBGrid1, Qt::Key_F3);
    ASSERT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    auto* nome = tela->findChild<QLineEdit*>("edtNome");
    EXPECT_EQ(nome->text(), "MESA 005");
    EXPECT_FALSE(nome->isReadOnly());
    nome->clear();
    QTest::keyClicks(nome, "varanda 1");
    Tecla(nome, Qt::Key_F5);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM MESAS WHERE CODIGO = 5").toString(), "VARANDA 1");
    EXPECT_EQ(Coluna(*tela, "VIRTUAL_MESA"), (QStringList{"VARANDA 1", "MESA 006"}));

    // saved untouched: the stored name stays as generated
    tela->Lista().Locate("CODIGO", 6);
    Tecla(tela->DBGrid1, Qt::Key_F3);
    Tecla(nome, Qt::Key_F5);
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM MESAS WHERE CODIGO = 6").toString(), "MESA 6");
    // a blank name is refused
    Tecla(tela->DBGrid1, Qt::Key_F3);
    nome->clear();
    Tecla(nome, Qt::Key_F5);
    EXPECT_EQ(messages.script.Texts().back(), "Digite o Nome da Mesa!");
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
}

TEST_F(AjustesTelas, SearchesMatchWildcardsLiterallyAndIgnoreAccentsAndCase) {
    int codigo = 0;
    for (const char* nome : {"AÇOUGUE BOM", "acougue do zé", "A%B", "AXB", "A_C", "ABC", "ÁGUA 100%"})
        Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME, ATIVO) VALUES (:C, 1, :N, 'S')",
             {{"C", ++codigo}, {"N", QString::fromUtf8(nome)}});
    auto tela = Abre("MnVendedores");
    ASSERT_TRUE(tela);
    tela->TituloClick(1);
    const struct {
        const char* digitado;
        QStringList achados;
    } casos[] = {
        {"ACOUGUE", {QString::fromUtf8("AÇOUGUE BOM"), QString::fromUtf8("acougue do zé")}},
        {"AÇOUGUE DO ZE", {QString::fromUtf8("acougue do zé")}},
        {"A%", {"A%B"}},
        {"A_", {"A_C"}},
        {"AGUA 100%", {QString::fromUtf8("ÁGUA 100%")}},
        {"%", {}},
        {"A\\", {}},
    };
    for (const auto& c : casos) {
        Digita(*tela, QString::fromUtf8(c.digitado));
        QStringList achados = Coluna(*tela, "NOME");
        achados.sort();
        QStringList esperados = c.achados;
        esperados.sort();
        EXPECT_EQ(achados, esperados) << c.digitado;
    }
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();

    // a long text does not overflow the column's own length
    Digita(*tela, QString(35, 'Z'));
    EXPECT_TRUE(Coluna(*tela, "NOME").isEmpty());
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
}

TEST_F(AjustesTelas, NumberFieldsRefuseTextsAndValuesOutOfRange) {
    auto tela = Abre("MnVendedores");
    ASSERT_TRUE(tela);
    tela->btnNovo->click();
    ASSERT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    tela->findChild<QLineEdit*>("edtNome")->setText("ANA");
    auto* cma = tela->findChild<QLineEdit*>("edtCMA");
    for (const char* ruim : {"abc-150", "5%", "3.5", "-1", "150", "1,2,3"}) {
        messages.script.shown.clear();
        cma->setText(QString::fromLatin1(ruim));
        Tecla(cma, Qt::Key_F5);
        EXPECT_EQ(messages.script.Texts().size(), 1) << ruim;
        EXPECT_TRUE(messages.script.Texts().value(0).contains(QString::fromUtf8("Comissão à vista"))) << ruim;
        EXPECT_EQ(tela->pgc->currentWidget(), tela->pgCadastro) << ruim;
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDEDORES").toInt(), 0) << ruim;
    }
    cma->setText("2,5");
    tela->findChild<QLineEdit*>("edtCMP")->setText("100");
    messages.script.shown.clear();
    Tecla(cma, Qt::Key_F5);
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT CMA || '/' || CMP FROM VENDEDORES").toString(), "2.50/100.00");

    // a price table's surcharge is a percentage too
    auto tabela = Abre("MnTabelaPreco");
    ASSERT_TRUE(tabela);
    tabela->btnNovo->click();
    tabela->findChild<QLineEdit*>("edtNome")->setText("VIP");
    auto* taxa = tabela->findChild<QLineEdit*>("edtAcrescimo");
    taxa->setText("99.999.999.999,00");
    messages.script.shown.clear();
    Tecla(taxa, Qt::Key_F5);
    EXPECT_EQ(messages.script.Texts().size(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TABELA_PRECO").toInt(), 0);
    taxa->setText("12,5");
    Tecla(taxa, Qt::Key_F5);
    EXPECT_EQ(Sql("SELECT ACRESCIMO FROM TABELA_PRECO").toDouble(), 12.5);
}

TEST_F(AjustesTelas, IcmsTableFindsATwoLetterState) {
    telas.emplace_back(registers::TelaCadastro("MnTabelaICMS")->Cria(core::Contexto(), nullptr));
    telas.back()->show();
    auto* loc = telas.back()->findChild<QLineEdit*>("edtLoc");
    QAbstractItemModel* m = telas.back()->findChild<QTableView*>("DBGrid1")->model();
    QTest::keyClicks(loc, "sp");
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 0).data().toString(), "SP");
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
    loc->setText("%");
    EXPECT_EQ(m->rowCount(), 0) << "no wildcard";
}

TEST_F(AjustesTelas, CfopFirstDigitAgreesWithTypeAndPlace) {
    auto tela = Abre("MnCFOP");
    ASSERT_TRUE(tela);
    auto* tipo = tela->findChild<QComboBox*>("cbTipo");
    auto* operacao = tela->findChild<QComboBox*>("cbOperacao");
    const struct {
        const char* codigo;
        const char* tipo;     // stored value
        const char* operacao; // stored value
        bool aceito;
    } casos[] = {
        {"5102", "E", "I", false}, {"5102", "S", "E", false}, {"1102", "E", "E", false},
        {"2102", "S", "E", false}, {"4102", "S", "I", false}, {"510", "S", "I", false},
        {"7102", "S", "I", false}, {"5102", "S", "I", true},  {"1102", "E", "I", true},
        {"2102", "E", "E", true},  {"3102", "E", "E", true},  {"6102", "S", "E", true},
        {"7102", "S", "E", true},
    };
    for (const auto& c : casos) {
        tela->btnNovo->click();
        ASSERT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
        auto* codigo = tela->findChild<QLineEdit*>("edtCodigo");
        codigo->setText(QString::fromLatin1(c.codigo));
        tela->findChild<QLineEdit*>("edtNome")->setText("OPERACAO");
        tipo->setCurrentIndex(tipo->findData(QString::fromLatin1(c.tipo)));
        operacao->setCurrentIndex(operacao->findData(QString::fromLatin1(c.operacao)));
        messages.script.shown.clear();
        Tecla(codigo, Qt::Key_F5);
        const int gravados =
            Sql("SELECT COUNT(*) FROM CFOP WHERE CODIGO = :C", {{"C", QString::fromLatin1(c.codigo)}})
                .toInt();
        EXPECT_EQ(gravados, c.aceito ? 1 : 0) << c.codigo << c.tipo << c.operacao;
        EXPECT_EQ(messages.script.Texts().size(), c.aceito ? 0 : 1) << c.codigo << c.tipo << c.operacao;
        if (!c.aceito) tela->btnCancelar->click();
    }
}

TEST_F(AjustesTelas, DeleteNeedsTheDeleteRight) {
    Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME, ATIVO) VALUES (1, 1, 'ANA', 'S')");
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, OPERACAO, MOV_ES, ATIVO) VALUES (5102, 'VENDA', 'S', "
         "'I', "
         "'S', 'S')");
    Exec("UPDATE PEMISSOES SET EXCLUIR = 'N'");
    QStringList abertos;
    ui::SetModalHandler([&](QDialog& d) {
        abertos << d.metaObject()->className();
        return 0;
    });
    auto vendedores = Abre("MnVendedores");
    ASSERT_TRUE(vendedores);
    Tecla(vendedores->DBGrid1, Qt::Key_Delete);
    EXPECT_TRUE(abertos.isEmpty()) << "neither confirmation nor supervisor";
    auto cfop = Abre("MnCFOP");
    ASSERT_TRUE(cfop);
    messages.script.answers = {ui::TModalResult::mrOk};
    Tecla(cfop->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDEDORES").toInt() + Sql("SELECT COUNT(*) FROM CFOP").toInt(), 2);
    EXPECT_EQ(messages.script.Texts(),
              QStringList(2, QString::fromUtf8("Você não tem permissão para excluir nesta tela.")));
}

TEST_F(AjustesTelas, DatabaseClashesAreToldInPortugueseNamingWhatClashed) {
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, OPERACAO, MOV_ES, ATIVO) VALUES (5102, 'VENDA', 'S', "
         "'I', "
         "'S', 'S')");
    auto tela = Abre("MnCFOP");
    ASSERT_TRUE(tela);
    tela->btnNovo->click();
    auto* codigo = tela->findChild<QLineEdit*>("edtCodigo");
    codigo->setText("5102");
    tela->findChild<QLineEdit*>("edtNome")->setText("OUTRA");
    auto* tipo = tela->findChild<QComboBox*>("cbTipo");
    tipo->setCurrentIndex(tipo->findData("S"));
    auto* operacao = tela->findChild<QComboBox*>("cbOperacao");
    operacao->setCurrentIndex(operacao->findData("I"));
    Tecla(codigo, Qt::Key_F5);
    ASSERT_EQ(messages.script.Texts().size(), 1);
    const QString texto = messages.script.Texts()[0];
    EXPECT_FALSE(texto.contains("violation", Qt::CaseInsensitive)) << texto.toStdString();
    EXPECT_FALSE(texto.contains("INTEG_")) << texto.toStdString();
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8("Já existe um registro em CFOP"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("5102")) << texto.toStdString();
}

} // namespace
