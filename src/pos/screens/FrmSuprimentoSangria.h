#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qelt::pos {

class ITelaVenda;

// Cash supply ("2") and withdrawal ("1") of the open till, with the signed receipt.
class TFrmSuprimento_Sangria : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSuprimento_Sangria(ITelaVenda* tela, QWidget* parent = nullptr);

    QString vTipo;
    QLineEdit* DBEditEh1; // amount
    QLineEdit* DBEditEh2; // history
    QComboBox* DBLookupCombobox1;
    QLabel* Label3;
    QComboBox* cbTipo;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;

    void btnGravarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void imprime(double entrada, double saida, const QString& historico, const QDate& data);
    ITelaVenda* tela_;
};

} // namespace qelt::pos
