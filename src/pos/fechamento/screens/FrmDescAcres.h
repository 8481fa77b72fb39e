#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace qelt::pos {

// A discount or surcharge on the whole sale, typed as a percentage or a value of vTotal.
// "ENTER | Confirmar" hands back what was typed; "ESC | Cancelar" and Esc hand back nothing.
class TfrmDescAcres : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDescAcres(QWidget* parent = nullptr);

    double vTotal = 0;
    double vDescp = 0, vDescv = 0, vAcresP = 0, vAcresV = 0;

    QRadioButton *RadioButton1, *RadioButton2;
    QStackedWidget* paginas;
    QWidget *TabSheet1, *TabSheet2;
    QLineEdit *edtDescP, *edtDescV, *edtAcresP, *edtAcresV;
    QPushButton *btnConfirmar, *btnCancelar;

    // Hides a side the company does not allow.
    void HabilitaDesconto(bool sim);
    void HabilitaAcrescimo(bool sim);
    void MostraDesconto();
    void MostraAcrescimo();
    // Leaving each box.
    void SaiDescP();
    void SaiDescV();
    void SaiAcresP();
    void SaiAcresV();
    void Cancela();
    // Every way out but confirming, the title bar's close too, hands back nothing.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

} // namespace qelt::pos
