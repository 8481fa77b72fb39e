#pragma once
#include <QDialog>

class QLabel;

namespace qelt::pos {

// The window of a note waiting for the authority's answer: how long it has waited, and a button
// that stops the wait (the send then ends as a time-out, and the sale stays as it is). Shown
// only after the first second, so a quick answer opens nothing.
class TAguardaServidor : public QDialog {
public:
    explicit TAguardaServidor(QWidget* parent);
    // One pause of the wait: shows it, keeps the window alive; false once the person stopped.
    bool Aguarda(int segundos);
    bool Parou() const { return parou_; }

private:
    QLabel* texto_;
    bool parou_ = false;
};

} // namespace qelt::pos
