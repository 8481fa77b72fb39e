#include "core/screens/controles/ZormComboBox.h"
#include "core/screens/controles/ZormCor.h"
#include "core/screens/controles/ZormDBEdit.h"
#include "core/screens/controles/ZormDBLookupComboBox.h"
#include "core/screens/controles/ZormEdit.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace qelt;

namespace {

void Foco(QWidget* w, bool entra) {
    QFocusEvent ev(entra ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &ev);
}

const QColor kCreme = QColor(254, 244, 214);

// The same focus colours on all four controls.
template <class T> void TestaCores() {
    T c;
    EXPECT_EQ(c.MudarColor(), kCreme);
    c.SetColor(Qt::yellow); // a design colour other than the window's
    Foco(&c, true);
    EXPECT_EQ(c.Color(), kCreme);
    Foco(&c, false);
    EXPECT_EQ(c.Color(), core::ZormCorJanela());
    // the screen's own handlers run first and are overwritten
    c.OnEnter = [&c] { c.SetColor(Qt::green); };
    c.OnExit = [&c] { c.SetColor(Qt::blue); };
    Foco(&c, true);
    EXPECT_EQ(c.Color(), kCreme);
    // a new colour while focused waits for the next entry
    c.SetMudarColor(Qt::white);
    EXPECT_EQ(c.Color(), kCreme);
    Foco(&c, false);
    EXPECT_EQ(c.Color(), core::ZormCorJanela());
    Foco(&c, true);
    EXPECT_EQ(c.Color(), QColor(Qt::white));
}

} // namespace

TEST(Zorm, FocusColoursOfEveryControl) {
    TestaCores<core::TZormEdit>();
    TestaCores<core::TZormDBEdit>();
    TestaCores<core::TZormComboBox>();
    TestaCores<core::TZormDBLookupComboBox>();
    core::TZormEdit e;
    EXPECT_FALSE(e.CampoObrigatorio());
    EXPECT_EQ(e.Mensagem(), "");
}

// Over a scrolling form the wheel scrolls the form: a combo changes only while it has the focus.
TEST(Zorm, TheWheelChangesAComboOnlyWhileItHasTheFocus) {
    core::TZormComboBox c;
    c.addItems({QString::fromUtf8("SÃO PAULO - SP"), "BELO HORIZONTE - MG", "CURITIBA - PR"});
    c.setCurrentIndex(0);
    const auto roda = [&c] {
        QWheelEvent ev(QPointF(5, 5), c.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&c, &ev);
        return ev.isAccepted();
    };
    EXPECT_FALSE(roda()); // left to the form under it
    EXPECT_EQ(c.currentIndex(), 0);
    c.show();
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    c.setFocus();
    ASSERT_TRUE(c.hasFocus());
    roda();
    EXPECT_EQ(c.currentIndex(), 1);
}

TEST(Zorm, DBEditShowsAndWritesItsColumn) {
    ui::TScopedMessages mensagens;
    data::TMemDataSet ds;
    ds.AddField("NOME", QMetaType::fromType<QString>());
    ds.AddField("VALOR", QMetaType::fromType<double>());
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("NOME").SetAsString("ANA");
    ds.Post();

    core::TZormDBEdit nome, valor;
    nome.SetDataSource(&ds, "NOME");
    valor.SetDataSource(&ds, "VALOR");
    nome.Maiusculas = true;
    EXPECT_EQ(nome.text(), "ANA");
    // typing changes only a to z; a browsing row is put in edit by the change
    nome.setText("");
    emit nome.textEdited("joão");
    EXPECT_EQ(nome.text(), "JOãO");
    Foco(&nome, false);
    EXPECT_EQ(ds.State(), data::TDataSetState::dsEdit);
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "JOãO");
    valor.setText("12,5");
    EXPECT_TRUE(valor.Grava());
    EXPECT_DOUBLE_EQ(ds.FieldByName("VALOR").AsFloat(), 12.5);
    valor.setText("doze");
    EXPECT_FALSE(valor.Grava());
    EXPECT_EQ(mensagens.script.Texts().back(), "'doze' não é um valor válido.");
    EXPECT_EQ(valor.text(), "12,5");   // the pt-BR form, as every screen shows numbers
    ds.FieldByName("VALOR").Scale = 2; // a column with decimals shows all of them
    valor.Carrega();
    EXPECT_EQ(valor.text(), "12,50");
    valor.setText("1.234,5"); // the thousands point of the shown form is read too
    EXPECT_TRUE(valor.Grava());
    EXPECT_DOUBLE_EQ(ds.FieldByName("VALOR").AsFloat(), 1234.5);
    EXPECT_EQ(valor.text(), "1234,50");
    ds.Cancel();
    EXPECT_EQ(nome.text(), "ANA");
}

TEST(Zorm, LookupStoresTheKeyAndMovesTheList) {
    data::TMemDataSet lista, ds;
    lista.AddField("CODIGO", QMetaType::fromType<int>());
    lista.AddField("DESCRICAO", QMetaType::fromType<QString>());
    lista.CreateDataSet();
    for (const auto& [c, d] : {std::pair{1, "UM"}, std::pair{2, "DOIS"}}) {
        lista.Append();
        lista.FieldByName("CODIGO").SetAsInteger(c);
        lista.FieldByName("DESCRICAO").SetAsString(d);
        lista.Post();
    }
    ds.AddField("ID", QMetaType::fromType<int>());
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(1);

    core::TZormDBLookupComboBox cb;
    cb.SetDataSource(&ds, "ID");
    cb.SetListSource(&lista, "CODIGO", {"DESCRICAO"});
    EXPECT_EQ(cb.count(), 2);
    EXPECT_EQ(cb.currentText(), "UM");
    cb.setCurrentIndex(1);
    emit cb.activated(1);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    EXPECT_EQ(lista.FieldByName("DESCRICAO").AsString(), "DOIS");
    ds.Post();
    // a browsing row keeps its value
    cb.setCurrentIndex(0);
    emit cb.activated(0);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    EXPECT_EQ(cb.currentText(), "DOIS");
}
