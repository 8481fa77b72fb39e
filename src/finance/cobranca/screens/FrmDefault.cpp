/*
 * Supplies the behaviour shared by the module's dialogs: masked typing, upper-case entry, Enter as
 * Tab, and a bar with save and cancel. Each mask reduces the edit to filtered characters, formats
 * them again and writes the result back through one helper that also places the caret. Button
 * clicks run inside ExecutaPasso, which turns an exception into a message. Keys reach the most
 * derived class first and fall back to the base when it has no use for them.
 */
#include "finance/cobranca/screens/FrmDefault.h"

#include "platform/data/DataSet.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qelt::finance::cobranca {

namespace {

// Writes the text back and puts the caret where the rule says.
void reescreveEditPadrao(QLineEdit* e, const QString& texto, int cursor) {
    // With signals on, setText would emit textChanged and call a handler connected to it again
    // from inside its own rewrite.
    const QSignalBlocker b(e);
    e->setText(texto);
    // The clamp lets callers pass a position outside the text, such as -1 for an empty one.
    e->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(texto.size())));
}

// The caret right after the last digit of the text.
int aposUltimoDigitoPadrao(const QString& t) {
    // Scans from the end, so trailing mask characters are skipped: in "12.3-" the last digit is at
    // index 3 and the caret goes to 4. A text without digits gives 0.
    for (int i = static_cast<int>(t.size()) - 1; i >= 0; --i)
        if (t.at(i).isDigit()) return i + 1;
    return 0;
}

// Puts the caret at the end, or one before it when the text's length is listed in umAtras. With
// {3, 7, 11, 16} a text of 7 characters gets caret 6, and one of 8 gets 8.
void mascaraFimPadrao(QLineEdit* e, const QString& texto, std::initializer_list<int> umAtras) {
    int pos = static_cast<int>(texto.size());
    for (int n : umAtras)
        if (pos == n) --pos;
    reescreveEditPadrao(e, texto, pos);
}

} // namespace

TfrmDefault::TfrmDefault(QWidget* parent) : QDialog(parent) {
    // the designed position on an 800 x 600 screen when the form is tall
    if (const QScreen* s = QGuiApplication::primaryScreen())
        if (s->size() == QSize(800, 600) && height() > 539) move(0, 0);
}

QString TfrmDefault::TFieldGetIEFormat(const data::TDataSet& ds, const QString& t) {
    const data::TField* uf = ds.FindField(QStringLiteral("ID_CIDADES_UF"));
    // A data set without the state column is accepted; the formatter then receives an empty state.
    return FormatarIE(t, uf ? uf->AsString() : QString());
}

void TfrmDefault::TEditMascaraCNPJ(QLineEdit* e) {
    mascaraFimPadrao(e, MascararCNPJ(FiltrarCaracteres(e->text())), {3, 7, 11, 16});
}
void TfrmDefault::TEditMascaraCPF(QLineEdit* e) {
    mascaraFimPadrao(e, MascararCPF(FiltrarCaracteres(e->text())), {4, 8, 12, 16});
}
void TfrmDefault::TEditMascaraCEP(QLineEdit* e) {
    mascaraFimPadrao(e, MascararCEP(FiltrarCaracteres(e->text())), {6});
}
void TfrmDefault::TEditMascaraCPFCNPJ(QLineEdit* e) {
    const QString d = FiltrarCaracteres(e->text());
    // Eleven characters still take the CPF mask; the twelfth switches the whole text to the CNPJ
    // one.
    const QString t = d.size() > 11 ? MascararCNPJ(d) : MascararCPF(d);
    reescreveEditPadrao(e, t, aposUltimoDigitoPadrao(t));
}
void TfrmDefault::TEditMascaraCEST(QLineEdit* e) {
    const QString t = FormatarCEST(FiltrarCaracteres(e->text()));
    reescreveEditPadrao(e, t, aposUltimoDigitoPadrao(t));
}
void TfrmDefault::TEditMascaraIBPT(QLineEdit* e) {
    const QString t = FormatarNCM(FiltrarCaracteres(e->text()));
    reescreveEditPadrao(e, t, aposUltimoDigitoPadrao(t));
}
void TfrmDefault::TEditMascaraTELEFONE(QLineEdit* e) {
    const QString t = FormatarFone(FiltrarCaracteres(e->text()));
    // Seven characters or more put the caret at the end, up to six put it one before: length 6
    // gives 5. An empty text gives -1, which the helper raises to 0.
    reescreveEditPadrao(e, t, t.size() > 6 ? static_cast<int>(t.size()) : static_cast<int>(t.size()) - 1);
}

void TfrmDefault::AplicaMaiusculas() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (e->property("qeltMaiusculas").toBool() || e->property("qeltSemMaiusculas").toBool() ||
            e->echoMode() != QLineEdit::Normal)
            continue;
        // The mark keeps a second show from connecting the same edit twice.
        e->setProperty("qeltMaiusculas", true);
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const QString u = t.toUpper();
            // The caret is read before the rewrite because setText moves it to the end, which
            // would disturb typing in the middle of a word.
            if (u != t) reescreveEditPadrao(e, u, e->cursorPosition());
        });
    }
}

void TfrmDefault::ExecutaPasso(const std::function<void()>& passo) {
    try {
        passo();
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmDefault::showEvent(QShowEvent* e) {
    // Done on show because edits created by derived constructors do not exist yet when the base
    // constructor runs.
    AplicaMaiusculas();
    QDialog::showEvent(e);
}

void TfrmDefault::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        !(e->modifiers() & Qt::ControlModifier)) {
        focusNextChild(); // Enter works as Tab
        return;
    }
    QDialog::keyPressEvent(e);
}

TfrmDefaultClean::TfrmDefaultClean(QWidget* parent) : TfrmDefault(parent) {
    pnlComandos = new QWidget(this);
    pnlComandos->setObjectName("pnlComandos");
    auto* l = new QHBoxLayout(pnlComandos);
    l->addStretch();
    btnConfirmar = new QPushButton(QStringLiteral("F5 | Gravar"), pnlComandos);
    btnConfirmar->setObjectName("btnConfirmar");
    // Without auto-default, Enter on a focused button is left to the dialog and moves the focus
    // instead of clicking.
    btnConfirmar->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("F11 | Cancelar"), pnlComandos);
    btnCancelar->setObjectName("btnCancelar");
    btnCancelar->setAutoDefault(false);
    l->addWidget(btnConfirmar);
    l->addWidget(btnCancelar);
    // The call is virtual, so the button runs the derived dialog's Confirmar.
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Confirmar(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Cancelar(); }); });
}

void TfrmDefaultClean::Confirmar() {
    FAlterado = true;
    done(QDialog::Accepted);
}

void TfrmDefaultClean::Cancelar() {
    FAlterado = false;
    // Must stay done() and not reject(): reject() is overridden to call Cancelar, and the two
    // would recurse without end.
    done(QDialog::Rejected);
}

void TfrmDefaultClean::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) {
        // Going through the button gives the key the same error handling as the mouse and respects
        // a disabled button.
        btnConfirmar->click();
        return;
    }
    if (e->key() == Qt::Key_F11) {
        btnCancelar->click();
        return;
    }
    TfrmDefault::keyPressEvent(e);
}

} // namespace qelt::finance::cobranca
