#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

class QDialog;
class QKeyEvent;

namespace qelt::ui {

// mbYesNoDefaultNo: "Sim" and "Não" with "Não" taken by Enter, for a question whose careless
// yes would do harm.
enum class TMsgButtons { mbOK, mbOKCancel, mbYesNo, mbYesNoCancel, mbYesNoDefaultNo };
enum class TMsgIcon { mtInformation, mtWarning, mtError, mtConfirmation };
enum class TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };

// Every message box of the system goes through this interface, so tests can script the
// answers and read the texts shown.
class IMessages {
public:
    virtual ~IMessages() = default;
    virtual TModalResult Show(const QString& text, const QString& caption, TMsgButtons buttons,
                              TMsgIcon icon) = 0;
    virtual QString InputBox(const QString& caption, const QString& prompt, const QString& def,
                             bool masked) = 0;
    // As InputBox, but Cancel gives no value, for a prompt whose Cancel must stop what follows.
    virtual std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                              const QString& def, bool masked) = 0;
};

// The standard boxes (Qt message boxes).
class TStandardMessages : public IMessages {
public:
    TModalResult Show(const QString& text, const QString& caption, TMsgButtons buttons,
                      TMsgIcon icon) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& def, bool masked) override;
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& def,
                                      bool masked) override;
};

// Records what was shown and answers from a queue (when it runs dry: mrOk, mrYes, or mrNo for
// mbYesNoDefaultNo, as Enter would).
class TScriptedMessages : public IMessages {
public:
    struct Shown {
        QString text, caption;
        TMsgButtons buttons;
        TMsgIcon icon;
    };
    TModalResult Show(const QString& text, const QString& caption, TMsgButtons buttons,
                      TMsgIcon icon) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& def, bool masked) override;
    // an mrCancel at the head of answers is the user cancelling; otherwise the next input
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& def,
                                      bool masked) override;
    std::vector<Shown> shown;
    std::deque<TModalResult> answers;
    std::deque<QString> inputs;
    QStringList Texts() const;
};

// The interface in use; installing one returns the previous. Null restores the standard one.
IMessages* SetMessages(IMessages* messages);
IMessages& Messages();

void ShowMessage(const QString& text);
void ShowError(const QString& text);
TModalResult MessageBox(const QString& text, const QString& caption, TMsgButtons buttons, TMsgIcon icon);
bool AskYesNo(const QString& text, const QString& caption = QString());

// Opens a dialog modally. Tests install a handler that drives the dialog instead of
// blocking in exec(); the handler's return value is the dialog's result.
using TModalHandler = std::function<int(QDialog&)>;
TModalHandler SetModalHandler(TModalHandler handler);
int ExecModal(QDialog& dialog);

// A report's parameter dialog: Esc closes it, F4 runs `imprime`; true when it was one of them.
bool TeclaDeRelatorio(QDialog& dialog, const QKeyEvent* k, const std::function<void()>& imprime);
// The same keys caught before any of the dialog's controls: a focused combo box would take F4 to
// open its list.
void InstalaTeclasDeRelatorio(QDialog& dialog, std::function<void()> imprime);

// Installs scripted messages for the scope of a test and restores the previous ones.
class TScopedMessages {
public:
    TScopedMessages() : previous_(SetMessages(&script)) {}
    ~TScopedMessages() { SetMessages(previous_); }
    TScriptedMessages script;

private:
    IMessages* previous_;
};

} // namespace qelt::ui
