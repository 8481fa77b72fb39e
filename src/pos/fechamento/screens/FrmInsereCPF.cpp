/*
 * Asks for a CPF or CNPJ in a masked box and hands the accepted text back in vCNPJ. The radio
 * buttons choose the mask, and a mouse click on them or leaving them by Tab also empties the box
 * through SaiTipo. Enter and the confirm button meet in Confirma, which closes the dialog only if
 * SaiDocumento accepts the entry. Escape and the cancel button reject at once, unchecked. Callers
 * read vCNPJ after the dialog is accepted.
 */
#include "pos/fechamento/screens/FrmInsereCPF.h"

#include "platform/brasil/Documentos.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace qelt::pos {

TfrmInsereCPF::TfrmInsereCPF(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmInsereCPF"));
    setWindowTitle(QStringLiteral("Operações"));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("QELT ERP - Inserir CPF/CNPJ"));
    titulo->setAlignment(Qt::AlignCenter);
    raiz->addWidget(titulo);

    RadioGroup1 = new QGroupBox(QStringLiteral("Selecione o tipo do documento"));
    auto* tipos = new QHBoxLayout(RadioGroup1);
    rbCPF = new QRadioButton(QStringLiteral("F4 - CPF"));
    rbCNPJ = new QRadioButton(QStringLiteral("F5 - CNPJ"));
    rbCPF->setChecked(true);
    tipos->addWidget(rbCPF);
    tipos->addWidget(rbCNPJ);
    raiz->addWidget(RadioGroup1);

    edtCNPJ = new QLineEdit;
    edtCNPJ->setObjectName(QStringLiteral("edtCNPJ"));
    edtCNPJ->setAlignment(Qt::AlignCenter);
    QFont f = edtCNPJ->font();
    f.setPointSize(f.pointSize() * 2);
    edtCNPJ->setFont(f);
    raiz->addWidget(edtCNPJ);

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

    aplicaMascara();
    // The filter sees the box's Enter and Escape before QLineEdit does, and the radio buttons'
    // loss of focus, which emits no signal of its own.
    edtCNPJ->installEventFilter(this);
    rbCPF->installEventFilter(this);
    rbCNPJ->installEventFilter(this);
    for (QRadioButton* r : {rbCPF, rbCNPJ})
        connect(r, &QRadioButton::clicked, this, [this] {
            // A click leaves the group for the box: the mask follows and the box starts over.
            SaiTipo();
        });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { Confirma(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmInsereCPF::aplicaMascara() {
    // Digits only, punctuation kept in the text, blanks shown as "_".
    edtCNPJ->setInputMask(rbCNPJ->isChecked() ? QStringLiteral("00.000.000/0000-00;_")
                                              : QStringLiteral("000.000.000-00;_"));
}

// Applied again because the type may have been changed between construction and showing. Selecting
// the text lets the first key typed replace an earlier entry.
void TfrmInsereCPF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    aplicaMascara();
    edtCNPJ->setFocus();
    edtCNPJ->selectAll();
}

// setChecked does not emit clicked, so SaiTipo is not run from here: the mask has to be applied by
// hand, and the box is not cleared by this method.
void TfrmInsereCPF::SelecionaTipo(bool cnpj) {
    (cnpj ? rbCNPJ : rbCPF)->setChecked(true);
    aplicaMascara();
}

void TfrmInsereCPF::SaiTipo() {
    aplicaMascara();
    edtCNPJ->clear();
    edtCNPJ->setFocus();
    edtCNPJ->selectAll();
}

// The mask's "0" positions are optional digits, so a half-filled box gets past the mask and must
// be checked here. The checks run on the bare digits: "123.456.789-0" becomes 10 digits and is
// refused for its size. The size picks the check, 11 for CPF and 14 for CNPJ, whatever radio
// button is marked.
bool TfrmInsereCPF::SaiDocumento() {
    QString doc = edtCNPJ->text();
    doc.remove(QRegularExpression(QStringLiteral("[\\s(),\\-./_]")));
    // An empty box, or a CPF of eleven zeros, is accepted without validation. An empty box still
    // leaves the mask's separators in vCNPJ, so callers can't test it with isEmpty().
    if (doc.isEmpty() || doc == QLatin1String("00000000000")) {
        vCNPJ = edtCNPJ->text();
        return true;
    }
    QString erro;
    if (doc.size() != 11 && doc.size() != 14)
        erro = QStringLiteral("Tamanho do CPF/CNPJ Inválido!");
    else
        erro = doc.size() == 11 ? br::ValidarDocCPF(doc) : br::ValidarDocCNPJ(doc);
    // The validators answer with the error text, empty when the number is good. Selecting the
    // refused entry lets it be typed over.
    if (!erro.isEmpty()) {
        ui::ShowError(erro);
        edtCNPJ->setFocus();
        edtCNPJ->selectAll();
        return false;
    }
    vCNPJ = edtCNPJ->text();
    return true;
}

void TfrmInsereCPF::Confirma() {
    // Confirming leaves the box, which checks it; a refused entry keeps the dialog open.
    if (SaiDocumento()) accept();
}

bool TfrmInsereCPF::eventFilter(QObject* o, QEvent* e) {
    if ((o == rbCPF || o == rbCNPJ) && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        // Qt has already moved the focus when FocusOut arrives, so this is the widget that
        // receives it. Moving between the two radio buttons is not leaving the group.
        QWidget* destino = QApplication::focusWidget();
        // SaiTipo's own setFocus() carries Qt::OtherFocusReason, so it does not come back in here,
        // and neither does switching to another window.
        if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) &&
            destino != rbCPF && destino != rbCNPJ)
            SaiTipo();
    }
    if (o == edtCNPJ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Confirma(); // as "ENTER | Confirmar" says: a refused entry keeps the dialog open
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            reject(); // without checking what is in the box
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Serves keys the focused child left unhandled; F4 and F5 get here from the box because QLineEdit
// ignores them.
void TfrmInsereCPF::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F4:
        return SelecionaTipo(false);
    case Qt::Key_F5:
        return SelecionaTipo(true);
    case Qt::Key_Escape:
        return reject();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Confirma();
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

} // namespace qelt::pos
