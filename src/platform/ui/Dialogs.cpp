/*
 * Routes message boxes and text prompts through one replaceable IMessages pointer, and modal
 * dialogs through one replaceable handler. The free functions call whatever the pointer holds: the
 * Qt boxes by default, or a scripted object that records requests and takes its replies from
 * queues. Each setter hands back the old value, so nested replacements have to be restored in
 * reverse order. The report keys are a separate part: an application-wide event filter narrows key
 * presses to one dialog and passes them to the function that acts on them.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Tela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

namespace qelt::ui {

namespace {
TStandardMessages standardMessages;
// Not owned, and never null: SetMessages puts the standard object in place of null, so callers
// dereference it unchecked. An installed object must live until it is replaced.
IMessages* current = &standardMessages;
// Empty means ExecModal blocks in the dialog's own exec().
TModalHandler modalHandler;

QString DefaultCaption(const QString& caption) {
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}
} // namespace

namespace {

// The window a box opens over: the modal dialog on screen (a prompt asking a password), else
// the active window. Without one the box went to the screen's corner where no window
// manager activates windows.
QWidget* DonoDaMensagem() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

} // namespace

TModalResult TStandardMessages::Show(const QString& text, const QString& caption, TMsgButtons buttons,
                                     TMsgIcon icon) {
    QMessageBox box(DonoDaMensagem());
    box.setWindowTitle(DefaultCaption(caption));
    box.setText(text);
    switch (icon) {
    case TMsgIcon::mtInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case TMsgIcon::mtWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case TMsgIcon::mtError:
        box.setIcon(QMessageBox::Critical);
        break;
    case TMsgIcon::mtConfirmation:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case TMsgButtons::mbOK:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case TMsgButtons::mbOKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case TMsgButtons::mbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case TMsgButtons::mbYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case TMsgButtons::mbYesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Both settings are needed: the default button is what Enter presses, the escape button is
        // what Esc reports, so neither key gives mrYes.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    // Only the text changes; each button keeps its standard code, which the switch on exec()
    // reads. button() gives null for one this set lacks, hence the tests.
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("Sim"));
    if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("Não"));
    if (QAbstractButton* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Cancelar"));
    switch (box.exec()) {
    case QMessageBox::Ok:
        return TModalResult::mrOk;
    case QMessageBox::Yes:
        return TModalResult::mrYes;
    case QMessageBox::No:
        return TModalResult::mrNo;
    case QMessageBox::Cancel:
        return TModalResult::mrCancel;
    default:
        return TModalResult::mrNone;
    }
}

QString TStandardMessages::InputBox(const QString& caption, const QString& prompt, const QString& def,
                                    bool masked) {
    bool ok = false;
    const QString text = QInputDialog::getText(DonoDaMensagem(), caption, prompt,
                                               masked ? QLineEdit::Password : QLineEdit::Normal, def, &ok);
    // Cancel gives def, so a caller cannot tell it from def being accepted; InputQuery keeps the
    // two apart.
    return ok ? text : def;
}

std::optional<QString> TStandardMessages::InputQuery(const QString& caption, const QString& prompt,
                                                     const QString& def, bool masked) {
    bool ok = false;
    const QString text = QInputDialog::getText(DonoDaMensagem(), caption, prompt,
                                               masked ? QLineEdit::Password : QLineEdit::Normal, def, &ok);
    if (!ok) return std::nullopt;
    // An accepted empty text is still a value here.
    return text;
}

TModalResult TScriptedMessages::Show(const QString& text, const QString& caption, TMsgButtons buttons,
                                     TMsgIcon icon) {
    // Recorded before an answer is chosen, so requests answered by default are in the list too.
    shown.push_back({text, caption, buttons, icon});
    if (!answers.empty()) {
        const TModalResult r = answers.front();
        answers.pop_front();
        return r;
    }
    if (buttons == TMsgButtons::mbYesNoDefaultNo) return TModalResult::mrNo;
    return buttons == TMsgButtons::mbYesNo || buttons == TMsgButtons::mbYesNoCancel ? TModalResult::mrYes
                                                                                    : TModalResult::mrOk;
}

// Takes the next of inputs, or def once they run out. It does not look at answers, so an mrCancel
// queued there waits for a later call. The recorded buttons and icon are fixed, since a prompt is
// given none.
QString TScriptedMessages::InputBox(const QString& caption, const QString& prompt, const QString& def, bool) {
    shown.push_back({prompt, caption, TMsgButtons::mbOKCancel, TMsgIcon::mtConfirmation});
    if (inputs.empty()) return def;
    const QString r = inputs.front();
    inputs.pop_front();
    return r;
}

std::optional<QString> TScriptedMessages::InputQuery(const QString& caption, const QString& prompt,
                                                     const QString& def, bool masked) {
    // With answers {mrCancel, mrYes} this call gives nullopt and the next Show gives mrYes. With
    // {mrYes} the prompt reads inputs instead and mrYes stays queued.
    if (!answers.empty() && answers.front() == TModalResult::mrCancel) {
        answers.pop_front();
        shown.push_back({prompt, caption, TMsgButtons::mbOKCancel, TMsgIcon::mtConfirmation});
        return std::nullopt;
    }
    return InputBox(caption, prompt, def, masked);
}

QStringList TScriptedMessages::Texts() const {
    QStringList l;
    for (const Shown& s : shown)
        l << s.text;
    return l;
}

IMessages* SetMessages(IMessages* messages) {
    IMessages* previous = current;
    current = messages ? messages : &standardMessages;
    return previous;
}

IMessages& Messages() {
    return *current;
}

void ShowMessage(const QString& text) {
    current->Show(text, QString(), TMsgButtons::mbOK, TMsgIcon::mtInformation);
}

void ShowError(const QString& text) {
    current->Show(text, QString(), TMsgButtons::mbOK, TMsgIcon::mtError);
}

TModalResult MessageBox(const QString& text, const QString& caption, TMsgButtons buttons, TMsgIcon icon) {
    return current->Show(text, caption, buttons, icon);
}

bool AskYesNo(const QString& text, const QString& caption) {
    // Any result but mrYes counts as a no, mrNone included.
    return current->Show(text, caption, TMsgButtons::mbYesNo, TMsgIcon::mtConfirmation) ==
           TModalResult::mrYes;
}

TModalHandler SetModalHandler(TModalHandler handler) {
    TModalHandler previous = std::move(modalHandler);
    modalHandler = std::move(handler);
    return previous;
}

int ExecModal(QDialog& dialog) {
    CabeNaTela(dialog); // every modal window opens within the smallest display
    // The handler gets the dialog after the resize above, just as exec() does.
    if (modalHandler) return modalHandler(dialog);
    return dialog.exec();
}

// True means the key is used up: the event filter hands this value to Qt, which then delivers the
// press to no control.
bool TeclaDeRelatorio(QDialog& dialog, const QKeyEvent* k, const std::function<void()>& imprime) {
    if (k->key() == Qt::Key_Escape) {
        dialog.reject();
        return true;
    }
    if (k->key() != Qt::Key_F4) return false;
    imprime();
    return true;
}

namespace {

class TFiltroTeclasRelatorio : public QObject {
public:
    // The dialog is the parent, so the filter is deleted with it, and Qt drops a destroyed filter
    // from the application's list.
    TFiltroTeclasRelatorio(QDialog& dialog, std::function<void()> imprime)
        : QObject(&dialog), dialog_(dialog), imprime_(std::move(imprime)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Installed on the application, this sees events of objects that are not widgets, such as
        // windows; leaving those out makes the cast below valid.
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        // isAncestorOf stops at a window's edge, so a combo box's open list or another dialog over
        // this one keeps its own Esc and F4.
        if (w != &dialog_ && !dialog_.isAncestorOf(w)) return false;
        return TeclaDeRelatorio(dialog_, static_cast<QKeyEvent*>(e), imprime_);
    }

private:
    QDialog& dialog_;
    std::function<void()> imprime_;
};

} // namespace

void InstalaTeclasDeRelatorio(QDialog& dialog, std::function<void()> imprime) {
    // A filter on the dialog itself would see only the keys its focused control had let through.
    qApp->installEventFilter(new TFiltroTeclasRelatorio(dialog, std::move(imprime)));
}

} // namespace qelt::ui
