#pragma once
#include <QDialog>

class QTextEdit;

namespace qelt::mainwindow {

// The release notes, newest first: a date line followed by indented change lines.
class TfrmCorrecoes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCorrecoes(QWidget* parent = nullptr);
    QTextEdit* RichEdit1;

    static QString Notas();
};

} // namespace qelt::mainwindow
