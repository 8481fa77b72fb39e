#include "platform/ui/Tela.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window whose box recalculates on leaving it, as the NF-e form's quantity box does.
class TJanela : public QWidget {
public:
    TJanela(bool& fim, int& calculos, int& depoisDoFim) : fim_(fim) {
        caixa = new QLineEdit(this);
        outra = new QLineEdit(this); // where the focus can go
        connect(caixa, &QLineEdit::editingFinished, this, [&] { ++(fim ? depoisDoFim : calculos); });
    }
    ~TJanela() override {
        fim_ = true;
        qelt::ui::SoltaFilhos(*this);
    }
    QLineEdit* caixa;
    QLineEdit* outra;

private:
    bool& fim_;
};

TEST(SoltaFilhos, ABoxLeftAsItsWindowIsDestroyedRunsNoSlotOfTheWindow) {
    bool fim = false;
    int calculos = 0, depoisDoFim = 0;
    auto* janela = new TJanela(fim, calculos, depoisDoFim);
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    janela->caixa->setFocus();
    QTest::keyClicks(janela->caixa, "3");
    janela->outra->setFocus(); // leaving the box recalculates while the window lives
    ASSERT_EQ(calculos, 1) << "the focus-out this guards against does not reach the slot here";
    janela->caixa->setFocus();
    QTest::keyClicks(janela->caixa, "4");
    delete janela;
    EXPECT_EQ(depoisDoFim, 0);
}

} // namespace
