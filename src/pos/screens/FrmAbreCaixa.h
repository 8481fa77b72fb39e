#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qelt::pos {

class ITelaVenda;

// The till opening: one closed till handed to the signed-in user with its change fund.
class TfrmAbreCaixa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbreCaixa(ITelaVenda* tela, QWidget* parent = nullptr);

    int iTipo = 1;
    QLabel* Label11;
    QPushButton* cxButton_fechar;
    QComboBox* cbCaixa;
    QLineEdit* edtValor;
    QCheckBox* CheckBox1;
    QPushButton* btnAbrir;
    QPushButton* btnCancelar;

    void btnAbrirClick();
    void Sair();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void imprimeComprovante(int lote, int caixa);
    ITelaVenda* tela_;
};

} // namespace qelt::pos
