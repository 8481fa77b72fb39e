/*
 * Tests the tab manager that shows each screen as a page of a tab control: opening or reusing
 * tabs, closing one or all, bringing back the home tab, dragging, mouse buttons and the popup
 * menu. Small widget classes act as the screens, with a creation counter to tell a reused page
 * from a new one and a class that can refuse to close. Each test builds its own manager, with a
 * home screen class or with an empty one, because that choice decides what remains after the last
 * close. The tests then compare the tab captions in order and the active index.
 */
#include "core/screens/controles/TDI.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using qelt::core::FormClass;
using qelt::core::TTDI;

namespace {

// Shared by the whole program, so SetUp zeroes it. Just TelaInicio and TelaA, with its derived
// class, add to it; opening a TelaB leaves the number alone.
struct Contador {
    static inline int criadas = 0;
};

class TelaInicio : public QWidget {
public:
    explicit TelaInicio(QWidget* p) : QWidget(p) {
        ++Contador::criadas;
        setWindowTitle("Início");
    }
};

class TelaA : public QWidget {
public:
    explicit TelaA(QWidget* p) : QWidget(p) {
        ++Contador::criadas;
        setWindowTitle("A");
        auto* l = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        l->addWidget(edit);
    }
    QLineEdit* edit;
};

// Inherits the constructor and with it the title A, so the two classes can be told apart by type
// alone.
class TelaADerivada : public TelaA {
public:
    using TelaA::TelaA;
};

class TelaB : public QWidget {
public:
    explicit TelaB(QWidget* p) : QWidget(p) { setWindowTitle("B"); }
};

// A screen whose close-query answers no while recusa is set.
class TelaTeimosa : public QWidget {
public:
    explicit TelaTeimosa(QWidget* p) : QWidget(p) { setWindowTitle("Teimosa"); }
    // Static, so the value lasts from one test to the next, and a test that uses this screen sets
    // it first. It is read at the moment of closing, which lets a test lift the refusal on an open
    // tab.
    static inline bool recusa = true;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (recusa)
            e->ignore();
        else
            e->accept();
    }
};

class TDITest : public ::testing::Test {
protected:
    void SetUp() override {
        Contador::criadas = 0;
        host.resize(900, 500);
        // The host must be on screen, because Qt calls a child visible only when its ancestors are
        // shown, and some tests check the page control's visibility.
        host.show();
    }
    QStringList Abas() const {
        QStringList r;
        // Captions carry trailing blanks in the tab control; trimming lets the tests compare plain
        // titles.
        for (int i = 0; i < tdi->PageControl()->count(); ++i)
            r << tdi->PageControl()->tabText(i).trimmed();
        return r;
    }
    int Ativa() const { return tdi->PageControl()->currentIndex(); }
    QTabBar* Bar() const { return tdi->PageControl()->tabBar(); }

    // Declared before tdi, so it is destroyed after it and the manager never outlives its parent
    // widget.
    QWidget host;
    std::unique_ptr<TTDI> tdi;
};

TEST_F(TDITest, HomeTabFirstAndSameScreenReusesItsTab) {
    tdi = std::make_unique<TTDI>(&host, FormClass<TelaInicio>());
    EXPECT_EQ(Abas(), QStringList({"Início"}));
    EXPECT_EQ(tdi->PageControl()->tabText(0), "Início      ");
    EXPECT_TRUE(tdi->PageControl()->isVisible());

    tdi->MostrarFormulario<TelaA>(false);
    tdi->MostrarFormulario<TelaB>(false);
    // Read right before the repeated call, so the comparison covers that call alone.
    const int antes = Contador::criadas;
    tdi->MostrarFormulario<TelaA>(false);
    EXPECT_EQ(Contador::criadas, antes) << "no second creation";
    EXPECT_EQ(Abas(), QStringList({"Início", "A", "B"}));
    EXPECT_EQ(Ativa(), 1);
    // True asks for a new tab even though a TelaA is already open.
    tdi->MostrarFormulario<TelaA>(true);
    EXPECT_EQ(Abas(), QStringList({"Início", "A", "B", "A"}));
    EXPECT_EQ(Ativa(), 3);
    // with two tabs of the class, the search starts at the active one and runs to the last
    // tab without wrapping: from the last A it stays there, from the first it takes the other
    tdi->MostrarFormulario<TelaA>(false);
    EXPECT_EQ(Ativa(), 3);
    tdi->PageControl()->setCurrentIndex(1);
    tdi->MostrarFormulario<TelaA>(false);
    EXPECT_EQ(Ativa(), 3);
    // a derived screen counts as its base class
    tdi->Fechar(false);
    tdi->MostrarFormulario<TelaADerivada>(true);
    tdi->MostrarFormulario<TelaB>(false);
    tdi->MostrarFormulario<TelaA>(false);
    EXPECT_EQ(Ativa(), 1);
}

TEST_F(TDITest, HomeTabComesBackWhenOneTabIsLeft) {
    tdi = std::make_unique<TTDI>(&host, FormClass<TelaInicio>());
    tdi->MostrarFormulario<TelaA>(false);
    tdi->Fechar(false); // closing the next-to-last: the home tab still exists and becomes active
    EXPECT_EQ(Abas(), QStringList({"Início"}));
    EXPECT_EQ(Ativa(), 0);

    tdi->MostrarFormulario<TelaA>(false);
    tdi->MostrarFormulario<TelaB>(false);
    // The home tab is closed while A and B remain. Two tabs are left, so no new home tab is made.
    tdi->PageControl()->setCurrentIndex(0);
    tdi->Fechar(false); // the home tab itself
    EXPECT_EQ(Abas(), QStringList({"A", "B"}));
    tdi->PageControl()->setCurrentIndex(1);
    const int antes = Contador::criadas;
    tdi->Fechar(false); // A is left alone, so a new home tab opens
    EXPECT_EQ(Abas(), QStringList({"A", "Início"}));
    // Exactly one screen was created, the new home page; it goes after A and becomes the active
    // tab.
    EXPECT_EQ(Contador::criadas, antes + 1);
    EXPECT_EQ(Ativa(), 1);
}

TEST_F(TDITest, ClosingTheOnlyTabHidesThePageControl) {
    // An empty form class means no home screen, so the number of tabs can fall to zero.
    tdi = std::make_unique<TTDI>(&host, qelt::core::TFormClass{});
    EXPECT_FALSE(tdi->PageControl()->isVisible());
    tdi->MostrarFormulario<TelaA>(false);
    EXPECT_TRUE(tdi->PageControl()->isVisible());
    tdi->Fechar(false);
    EXPECT_EQ(tdi->PageControl()->count(), 0);
    EXPECT_FALSE(tdi->PageControl()->isVisible());
    tdi->Fechar(false); // nothing active: nothing happens
    // An index without a page gives null, also when there are no tabs at all.
    EXPECT_EQ(tdi->Formulario(0), nullptr);
}

TEST_F(TDITest, RefusedCloseKeepsItsTabAndClosingAllGoesOn) {
    tdi = std::make_unique<TTDI>(&host, qelt::core::TFormClass{});
    tdi->MostrarFormulario<TelaA>(false);
    tdi->MostrarFormulario<TelaTeimosa>(false);
    tdi->MostrarFormulario<TelaB>(false);
    TelaTeimosa::recusa = true;
    // True closes all tabs. The refusal of the middle one must neither stop the loop nor make it
    // skip B, so one tab out of three is left.
    tdi->Fechar(true);
    EXPECT_EQ(Abas(), QStringList({"Teimosa"}));
    EXPECT_NE(dynamic_cast<TelaTeimosa*>(tdi->Formulario(0)), nullptr);
    EXPECT_EQ(tdi->Formulario(1), nullptr);
    TelaTeimosa::recusa = false;
    tdi->Fechar(false);
    EXPECT_EQ(tdi->PageControl()->count(), 0);
}

TEST_F(TDITest, QueuedCloseOfATabByNumber) {
    tdi = std::make_unique<TTDI>(&host, qelt::core::TFormClass{});
    tdi->MostrarFormulario<TelaA>(false);
    tdi->MostrarFormulario<TelaB>(false);
    // The call is made by name, so FecharAba must stay known to Qt's meta-object system with an
    // int argument. Being queued, it runs in processEvents and not here.
    QMetaObject::invokeMethod(tdi.get(), "FecharAba", Qt::QueuedConnection, Q_ARG(int, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Abas(), QStringList({"B"}));
}

TEST_F(TDITest, DraggingTheActiveTabOntoTheThirdMovesItThere) {
    tdi = std::make_unique<TTDI>(&host, FormClass<TelaInicio>());
    tdi->MostrarFormulario<TelaA>(false);
    tdi->MostrarFormulario<TelaB>(false);
    tdi->PageControl()->setCurrentIndex(0);
    // Lets pending layout events run, so that the tab rectangles read next are the final ones.
    QTest::qWait(1);
    // Both points are taken before the drag, because moving tabs changes their rectangles.
    const QPoint inicio = Bar()->tabRect(0).center();
    const QPoint destino = Bar()->tabRect(2).center();
    QTest::mousePress(Bar(), Qt::LeftButton, {}, inicio);
    // Goes two pixels past the platform's drag distance, so the press turns into a drag and is not
    // taken for a click.
    QTest::mouseMove(Bar(), inicio + QPoint(QApplication::startDragDistance() + 2, 0));
    // Built by hand to say that no button changed while the left one is held down, which is how Qt
    // describes a move during a drag.
    QMouseEvent mover(QEvent::MouseMove, destino, Bar()->mapToGlobal(destino), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Bar(), &mover);
    QTest::mouseRelease(Bar(), Qt::LeftButton, {}, destino);
    EXPECT_EQ(Abas(), QStringList({"A", "B", "Início"}));
    EXPECT_EQ(Ativa(), 2);
    EXPECT_NE(dynamic_cast<TelaInicio*>(tdi->Formulario(2)), nullptr) << "the page moved with its tab";
    // a plain click (no drag) moves nothing
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->tabRect(0).center());
    EXPECT_EQ(Abas(), QStringList({"A", "B", "Início"}));
    EXPECT_EQ(Ativa(), 0);
}

TEST_F(TDITest, MiddleClickClosesTheTabUnderTheCursor) {
    tdi = std::make_unique<TTDI>(&host, FormClass<TelaInicio>());
    tdi->MostrarFormulario<TelaA>(false);
    tdi->MostrarFormulario<TelaB>(false);
    // B is the active tab here, so closing index 1 shows that the cursor position decides and not
    // the active tab.
    QTest::mouseClick(Bar(), Qt::MiddleButton, {}, Bar()->tabRect(1).center());
    EXPECT_EQ(Abas(), QStringList({"Início", "B"}));
    // right click only activates
    QTest::mouseClick(Bar(), Qt::RightButton, {}, Bar()->tabRect(0).center());
    EXPECT_EQ(Ativa(), 0);
    EXPECT_EQ(Abas(), QStringList({"Início", "B"}));
}

TEST_F(TDITest, CloseButtonClosesOnlyWhenReleasedOnIt) {
    tdi = std::make_unique<TTDI>(&host, FormClass<TelaInicio>());
    tdi->MostrarFormulario<TelaA>(false);
    tdi->MostrarFormulario<TelaB>(false);
    // The button belongs to A, which is inactive, and the pointer is of no use after the click
    // that closes that tab.
    auto* botao = qobject_cast<QAbstractButton*>(Bar()->tabButton(1, QTabBar::RightSide));
    ASSERT_NE(botao, nullptr);
    // pressed, dragged out, released outside: nothing closes
    QTest::mousePress(botao, Qt::LeftButton, {}, botao->rect().center());
    QTest::mouseRelease(botao, Qt::LeftButton, {}, botao->rect().bottomRight() + QPoint(30, 30));
    EXPECT_EQ(Abas(), QStringList({"Início", "A", "B"}));
    // a click on the close button of an inactive tab closes that tab
    QTest::mouseClick(botao, Qt::LeftButton, {}, botao->rect().center());
    EXPECT_EQ(Abas(), QStringList({"Início", "B"}));
}

TEST_F(TDITest, PopupMenuClosesOneOrAllTabs) {
    tdi = std::make_unique<TTDI>(&host, qelt::core::TFormClass{});
    EXPECT_FALSE(tdi->MostrarMenuPopup());
    tdi->SetMostrarMenuPopup(true);
    EXPECT_TRUE(tdi->MostrarMenuPopup());
    // The menu is found by its object name, so renaming it breaks this lookup.
    auto* pop = tdi->PageControl()->findChild<QMenu*>("pop");
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->actions().size(), 2);
    EXPECT_EQ(pop->actions()[0]->text(), "Fechar janela");
    EXPECT_EQ(pop->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_EQ(pop->actions()[1]->text(), "Fechar todas as janelas");
    tdi->MostrarFormulario<TelaA>(false);
    tdi->MostrarFormulario<TelaB>(false);
    // B was opened last and is active, so the first action closes it and leaves A.
    pop->actions()[0]->trigger();
    EXPECT_EQ(Abas(), QStringList({"A"}));
    tdi->MostrarFormulario<TelaB>(false);
    pop->actions()[1]->trigger();
    EXPECT_EQ(tdi->PageControl()->count(), 0);
    tdi->SetMostrarMenuPopup(false);
    // No events run between the two calls, so the menu has to leave the page control at once and
    // not on a later loop.
    EXPECT_EQ(tdi->PageControl()->findChild<QMenu*>("pop"), nullptr);
}

TEST_F(TDITest, VisualizarAbasSkipsOnlyTheExactClass) {
    tdi = std::make_unique<TTDI>(&host, FormClass<TelaInicio>());
    tdi->MostrarFormulario<TelaA>(false);
    tdi->MostrarFormulario<TelaADerivada>(true);
    tdi->MostrarFormulario<TelaB>(false);
    // A visitor that collects window titles in the order in which it is handed the pages.
    struct Lista : qelt::core::IVisualizador {
        QStringList titulos;
        void Visualizar(QWidget* f) override { titulos << f->windowTitle(); }
    } lista;
    // The tabs are Início, A, the derived A and B. Both A screens have the same title, so one A
    // among three titles means that the exact class was skipped and its subclass was visited.
    tdi->VisualizarAbas(lista, FormClass<TelaA>());
    EXPECT_EQ(lista.titulos, QStringList({"Início", "A", "B"})); // the derived A stays
}

} // namespace
