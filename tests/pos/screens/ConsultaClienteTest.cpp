/*
 * Tests the customer lookup as its callers use it, through dados->ConsultaCliente and its three
 * output arguments. Consulta installs a handler in ao that shows the form, runs the test's steps
 * on it and returns its result, so the lookup runs without a user. The steps check the list while
 * the form is open, and the returned Escolha shows what the caller receives.
 */
#include "VendaTelaFixture.h"
#include "core/screens/consultas/FrmConsCliente.h"
#include "core/screens/dados/TelasDados.h"

#include <QHeaderView>
#include <QTest>

using namespace qelt;

namespace {

class ConsultaClienteTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        // 21 and 22 are active customers of company 1. 23 differs by company and 24 by ATIVO =
        // 'N', so each tests one filter. The doubled quote is the SQL spelling of O'BRIEN.
        const char* pessoas[] = {"(21, 1, 'JOAO DA SILVA', 'JJ', 'BA', 'S', 'S')",
                                 "(22, 1, 'ANA O''BRIEN', 'ANINHA', 'SP', 'S', 'S')",
                                 "(23, 2, 'JOSE OUTRA LOJA', '', 'BA', 'S', 'S')",
                                 "(24, 1, 'JORGE INATIVO', '', 'BA', 'S', 'N')"};
        for (const char* p : pessoas)
            Exec(QStringLiteral(
                     "INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, FANTASIA, UF, CLI, ATIVO) VALUES %1")
                     .arg(QLatin1String(p)));
    }
    struct Escolha {
        // Starts at -1 so that the 0 returned for no customer can be told from an argument left
        // untouched.
        int codigo = -1;
        QString razao, fantasia;
    };
    // The lookup through the data module, driven by `passos` while it is shown.
    Escolha Consulta(const std::function<void(core::TfrmConsCliente&)>& passos) {
        ao = [&](QDialog& d) {
            // The cast to a reference throws std::bad_cast if another dialog turns up, so a wrong
            // screen cannot pass unnoticed.
            auto& f = dynamic_cast<core::TfrmConsCliente&>(d);
            f.show();
            passos(f);
            f.hide();
            return f.result();
        };
        Escolha e;
        dados->ConsultaCliente(e.codigo, e.razao, e.fantasia);
        return e;
    }
    core::TTelasDadosInstaladas janelasDados;
    static QStringList Codigos(const core::TfrmConsCliente& f) {
        QStringList r;
        for (int i = 0; i < f.DBGrid1->rowCount(); ++i)
            r << f.DBGrid1->item(i, 0)->text();
        return r;
    }
};

TEST_F(ConsultaClienteTela, EscReturnsTheHighlightedCustomerOfTheChosenColumnSearch) {
    const Escolha e = Consulta([](core::TfrmConsCliente& f) {
        // Opens searching by code over every active customer of the company.
        EXPECT_EQ(f.grpLoc->title(), "F6 | Localizar <<Código>>");
        EXPECT_EQ(f.DBGrid1->horizontalHeaderItem(0)->text(), ">>Código");
        EXPECT_EQ(Codigos(f), (QStringList{"21", "22"}));
        f.DBGrid1->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(f.DBGrid1->horizontalHeaderItem(0)->text(), "Código");
        EXPECT_EQ(f.grpLoc->title(), "F6 | Localizar <<Razão/Nome>>");
        // Typed in lower case and turned to capitals by the box. The match lies inside "ANA
        // O'BRIEN", not at its start, and the apostrophe must not break the query.
        QTest::keyClicks(f.edtLoc, "o'b");
        EXPECT_EQ(f.edtLoc->text(), "O'B");
        EXPECT_EQ(Codigos(f), (QStringList{"22"}));
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(e.codigo, 22);
    EXPECT_EQ(e.razao, "ANA O'BRIEN");
    EXPECT_EQ(e.fantasia, "ANINHA");
}

TEST_F(ConsultaClienteTela, EnterTakesTheRowAndAnEmptyListReturnsNoCustomer) {
    EXPECT_EQ(Consulta([](core::TfrmConsCliente& f) {
                  f.TituloClicado(7);
                  QTest::keyClicks(f.edtLoc, "ba");
                  // With column 7 chosen, "ba" keeps 21, whose UF is BA, and drops 22 from SP; 23
                  // and 24 are also BA but stay filtered out.
                  EXPECT_EQ(Codigos(f), (QStringList{"21"}));
                  QTest::keyClick(f.DBGrid1, Qt::Key_Return);
                  EXPECT_EQ(f.result(), QDialog::Accepted);
              }).codigo,
              21);
    const Escolha vazia = Consulta([](core::TfrmConsCliente& f) {
        QTest::keyClicks(f.edtLoc, "JO"); // not a code: nothing is listed
        EXPECT_TRUE(Codigos(f).isEmpty());
        // Enter with nothing listed has no row to take, so the form must stay open; Escape then
        // closes it.
        QTest::keyClick(f.edtLoc, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(vazia.codigo, 0);
    EXPECT_EQ(vazia.razao, "");
}

} // namespace
