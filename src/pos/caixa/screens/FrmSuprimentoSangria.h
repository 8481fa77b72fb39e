#pragma once
#include "core/ContextoAplicacao.h"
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
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmSuprimento_Sangria(core::TContextoAplicacao& contexto, ITelaVenda* tela,
                                    QWidget* parent = nullptr);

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
    bool pdv2_ = false; // the 2.0 screen's balance, its refusal text and no cash alert

private:
    void imprime(double entrada, double saida, const QString& historico, const QDate& data);
    ITelaVenda* tela_;
};

// The 2.0 sale screen's twin, over the same service with the 2.0 balance.
class TFrmSuprimento_Sangria_N : public TFrmSuprimento_Sangria {
    Q_OBJECT
public:
    explicit TFrmSuprimento_Sangria_N(core::TContextoAplicacao& contexto, ITelaVenda* tela,
                                      QWidget* parent = nullptr);
};

} // namespace qelt::pos
