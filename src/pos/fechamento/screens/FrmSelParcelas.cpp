/*
 * Shows a modal board with one panel for each instalment count that is allowed, from 1 to 12.
 * AbreSelParcelas is the way in: it builds the dialog, has MostraParcelas reveal the panels that
 * apply and runs it until it is closed. The constructor makes all twelve panels up front and hides
 * them, so the count must be set before the dialog is shown.
 */
#include "pos/fechamento/screens/FrmSelParcelas.h"

#include "platform/ui/Dialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::pos {

TfrmSelParcelas::TfrmSelParcelas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmSelParcelas"));
    setWindowTitle(QStringLiteral("Operações"));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    auto* raiz = new QVBoxLayout(this);

    auto* barra = new QWidget;
    barra->setStyleSheet(QStringLiteral("background: #003D7A; color: white;"));
    auto* lb = new QHBoxLayout(barra);
    auto* titulos = new QVBoxLayout;
    titulos->addWidget(new QLabel(QStringLiteral("Selecione a parcela")));
    titulos->addWidget(new QLabel(QStringLiteral("Quantidade de parcelas no cartão de crédito")));
    lb->addLayout(titulos, 1);
    btnFechar = new QPushButton(QStringLiteral("X"));
    lb->addWidget(btnFechar);
    raiz->addWidget(barra);

    auto* grade = new QGridLayout;
    for (int i = 0; i < 12; ++i) {
        auto* painel = new QFrame;
        painel->setObjectName(QStringLiteral("p%1").arg(i + 1));
        painel->setFixedSize(210, 135);
        painel->setFrameShape(QFrame::Box);
        auto* lp = new QVBoxLayout(painel);
        auto* cab = new QLabel(i == 0 ? QStringLiteral("Crédito a vista")
                                      : QStringLiteral("Crédito para %1x").arg(i + 1));
        cab->setAutoFillBackground(true);
        cab->setBackgroundRole(QPalette::Highlight);
        cab->setForegroundRole(QPalette::HighlightedText);
        lp->addWidget(cab);
        lp->addStretch();
        // An explicitly hidden child stays hidden when its dialog is shown, so a board opened
        // without MostraParcelas has no panels.
        painel->hide();
        // The array does not own the panels: the grid gives them to the dialog, which deletes
        // them.
        p[size_t(i)] = painel;
        // Four panels to a row: i = 5, the 6x panel, lands in row 1, column 1.
        grade->addWidget(painel, i / 4, i % 4);
    }
    raiz->addLayout(grade);

    auto* botoes = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("ENTER | Confirmar"));
    btnCancelar = new QPushButton(QStringLiteral("ESC | Cancelar"));
    botoes->addWidget(btnConfirmar, 3);
    botoes->addWidget(btnCancelar, 1);
    raiz->addLayout(botoes);
    auto* faixa = new QWidget;
    faixa->setFixedHeight(4);
    faixa->setStyleSheet(QStringLiteral("background: #003D7A;"));
    raiz->addWidget(faixa);

    // The confirm button rejects like the others, as does Enter, so the dialog's result says
    // nothing about a choice.
    for (QPushButton* b : {btnConfirmar, btnCancelar, btnFechar})
        connect(b, &QPushButton::clicked, this, [this] { reject(); });
}

// With 3, the panels p1 to p3 show. A count above 12 shows all twelve and zero or less shows none,
// so no value runs past the array.
void TfrmSelParcelas::MostraParcelas(int parcelas) {
    for (int i = 0; i < 12; ++i)
        p[size_t(i)]->setVisible(i < parcelas);
}

void TfrmSelParcelas::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return reject();
    default:
        QDialog::keyPressEvent(e); // F4 and F5 are declared but do nothing
    }
}

// With 1 there is nothing to choose between, so the board is skipped; with 2 it shows "Crédito a
// vista" and "Crédito para 2x". The call blocks until the operator closes it.
void AbreSelParcelas(QWidget* dono, int parcelas) {
    if (parcelas < 2) return;
    TfrmSelParcelas d(dono);
    d.MostraParcelas(parcelas);
    ui::ExecModal(d);
}

} // namespace qelt::pos
