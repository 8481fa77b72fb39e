#pragma once
#include "core/ContextoAplicacao.h"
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
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmAbreCaixa(core::TContextoAplicacao& contexto, ITelaVenda* tela, QWidget* parent = nullptr);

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
    bool tituloDoSistema_ = true; // the title label set on show from the system's title

private:
    // On the terminal's printer, or on screen (previa).
    void imprimeComprovante(int lote, int caixa, bool previa = false);
    ITelaVenda* tela_;
    bool avisou_ = false; // the till's warning shown once, at the first showing
};

// The 2.0 sale screen's twin: the same opening in a white dialog with its own header.
class TfrmAbreCaixa_New : public TfrmAbreCaixa {
    Q_OBJECT
public:
    explicit TfrmAbreCaixa_New(core::TContextoAplicacao& contexto, ITelaVenda* tela,
                               QWidget* parent = nullptr);

    QLabel* lblSubtitulo;
};

} // namespace qelt::pos
