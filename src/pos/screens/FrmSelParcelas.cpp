/*
 * Lets the user pick 1 to 12 card instalments from a grid of buttons. A click only moves the mark;
 * confirming copies the marked number to vParcelas and accepts, while cancelling leaves vParcelas
 * untouched. The caller uses MostraAte() to limit the choices and preselect one.
 */
#include "pos/screens/FrmSelParcelas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qelt::pos {

TfrmSelParcelas::TfrmSelParcelas(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSelParcelas");
    setWindowTitle(QString::fromUtf8("Operações"));
    auto* raiz = new QVBoxLayout(this);
    btnFechar = new QPushButton(QStringLiteral("X"), this);
    btnFechar->setObjectName("btnFechar");
    auto* topo = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Selecione a parcela"), this);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    topo->addWidget(titulo, 1);
    topo->addWidget(btnFechar);
    raiz->addLayout(topo);
    raiz->addWidget(new QLabel(QString::fromUtf8("Quantidade de parcelas no cartão de crédito"), this));
    auto* grade = new QGridLayout;
    for (int i = 1; i <= 12; ++i) {
        auto* b = new QPushButton(
            i == 1 ? QStringLiteral("Crédito a vista") : QStringLiteral("Crédito para %1x").arg(i), this);
        b->setObjectName(QStringLiteral("p%1").arg(i));
        b->setCheckable(true);
        // Keeps a focused option from taking Enter as its own click, so the key reaches
        // keyPressEvent() and confirms.
        b->setAutoDefault(false);
        // Three buttons per row: option 5 goes to row 1, column 1, counted from 0.
        grade->addWidget(b, (i - 1) / 3, (i - 1) % 3);
        // Resets every mark, so one option stays checked even when it is clicked twice.
        // setChecked() does not emit clicked, so this cannot call itself.
        connect(b, &QPushButton::clicked, this, [this, i] {
            marcada_ = i;
            for (int k = 0; k < p.size(); ++k)
                p[k]->setChecked(k + 1 == i);
        });
        p << b;
    }
    raiz->addLayout(grade);
    btnConfirmar = new QPushButton(QStringLiteral("ENTER | Confirmar"), this);
    btnConfirmar->setObjectName("btnConfirmar");
    btnCancelar = new QPushButton(QStringLiteral("ESC | Cancelar"), this);
    btnCancelar->setObjectName("btnCancelar");
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] {
        vParcelas = marcada_;
        accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

// Position i holds option i + 1. A maximum of 20 shows all 12 and marks the twelfth; 0 hides all
// and marks none.
void TfrmSelParcelas::MostraAte(int maximo) {
    for (int i = 0; i < p.size(); ++i)
        p[i]->setVisible(i + 1 <= maximo);
    // Enter at once keeps the form's own count.
    if (maximo >= 1) p[std::min(maximo, int(p.size())) - 1]->click();
}

// Escape is left to QDialog, which rejects.
void TfrmSelParcelas::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        btnConfirmar->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace qelt::pos
