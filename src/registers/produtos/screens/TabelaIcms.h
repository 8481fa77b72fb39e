#pragma once
#include <QDialog>

class QPlainTextEdit;

namespace qelt::registers {

// "Informações ICMS": the origins and the ICMS situations, read-only, modeless; made on
// first use and kept for the rest of the run.
class TFrmTabela : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTabela(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1;

    static TFrmTabela& Instancia();
    static void Mostra();
};

} // namespace qelt::registers
