#include "CadastroFixture.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

using namespace qelt;

namespace {

using Contador = CadastroFixture;

// Another company's accountants stay out of the list, while a new accountant draws the
// next code over every company.
TEST_F(Contador, ListsTheCompanysRowsAndDrawsTheCodeOverAllCompanies) {
    Exec("INSERT INTO CONTADOR (CODIGO, NOME, FK_EMPRESA) VALUES (1, 'ANA', 1)");
    Exec("INSERT INTO CONTADOR (CODIGO, NOME, FK_EMPRESA) VALUES (9, 'DA FILIAL', 2)");
    auto tela = Abre("MnContador");
    ASSERT_TRUE(tela);
    EXPECT_EQ(Coluna(*tela, "NOME"), QStringList{"ANA"});
    Digita(*tela, "9");
    EXPECT_TRUE(Coluna(*tela, "NOME").isEmpty());
    tela->edtLoc->clear();

    Tecla(tela->DBGrid1, Qt::Key_F2);
    ASSERT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    QTest::keyClicks(tela->findChild<QLineEdit*>("edtNome"), "bia");
    QTest::keyClicks(tela->findChild<QLineEdit*>("edtCnpj"), "529.982.247-25");
    Tecla(tela->findChild<QLineEdit*>("edtNome"), Qt::Key_F5);
    EXPECT_EQ(Sql("SELECT CODIGO || '|' || FK_EMPRESA || '|' || CNPJ || '|' || FK_USUARIO FROM CONTADOR "
                  "WHERE NOME = 'BIA'")
                  .toString(),
              "10|1|529.982.247-25|1");
    EXPECT_EQ(Coluna(*tela, "NOME"), (QStringList{"ANA", "BIA"}));
}

} // namespace
