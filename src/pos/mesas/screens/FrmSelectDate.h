#pragma once
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>

namespace qelt::pos {

// The check-in and check-out dates of a guest put into a room.
class TfrmSelect_Date : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelect_Date(QWidget* parent = nullptr);
    QDateEdit *MaskInicio, *MaskFim;
    QPushButton *btnConfirmar, *btnSair;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace qelt::pos
