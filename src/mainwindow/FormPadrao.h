#pragma once
#include <QWidget>

class QLabel;
class QToolButton;

namespace qelt::mainwindow {

// The home tab: the company's identity, the program date and six shortcuts to the most
// used commands.
class TFormPadrao : public QWidget {
    Q_OBJECT
public:
    explicit TFormPadrao(QWidget* parent = nullptr);

    QWidget* pnlFundo;
    QWidget* pnlLateral;
    QToolButton* btnPessoas;
    QToolButton* btnEstoque;
    QToolButton* btnCompras;
    QToolButton* btnPDV;
    QToolButton* btnFiscal;
    QToolButton* btnAnyDesk;
    QLabel* lblEmpresa;
    QLabel* lblFantasia;
    QLabel* lblCNPJ;
    QLabel* lblDtVersao;

    // Copies the enabled state of five ribbon buttons of the main window.
    void Botoes();
    // "00.000.000/0000-00" for 14 digits; anything else as stored.
    static QString FormataCNPJ(const QString& cnpj);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void arredonda();
    void btnPDVClick();
    void btnAnyDeskClick();
};

} // namespace qelt::mainwindow
