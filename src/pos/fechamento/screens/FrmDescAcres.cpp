/*
 * Lets the operator type a discount or a surcharge as a percentage or as a value, and works out
 * the other from vTotal. The caller sets vTotal and the permitted sides before showing the dialog,
 * and reads the four v fields after it closes. Leaving a box runs its Sai method, which parses the
 * text into a field and rewrites the partner box. F4 and F5 switch sides, and Enter walks from
 * percentage to value to confirmation.
 */
#include "pos/fechamento/screens/FrmDescAcres.h"

#include "platform/brasil/Dinheiro.h"
#include "pos/fechamento/ServicoFechaVenda.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qelt::pos {

namespace {

// Fixed to Brazilian Portuguese, so the decimal comma does not depend on the machine's settings.
QLocale localDescAcres() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

// The shortest general form: ten as 10, seven and a half as 7,5.
QString curtoDescAcres(double v) {
    return localDescAcres().toString(v, 'g', 15);
}

// Dots are dropped as thousands separators before the comma is read, so "1.234,56" gives 1234.56.
// Text that is not a number leaves destino as it was and returns false.
bool leDescAcres(QLineEdit* e, double& destino) {
    QString t = e->text().trimmed();
    t.remove('.');
    bool ok = false;
    const double v = localDescAcres().toDouble(t, &ok);
    if (ok) destino = v;
    return ok;
}

// Hands the two boxes back through the reference parameters. The widgets are created without a
// parent and get one when they are added to the layout.
QWidget* paginaDescAcres(QLineEdit*& p, QLineEdit*& v) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    p = new QLineEdit(QStringLiteral("0,00"));
    v = new QLineEdit(QStringLiteral("0,00"));
    for (QLineEdit* e : {p, v})
        e->setAlignment(Qt::AlignCenter);
    l->addWidget(new QLabel(QStringLiteral("PORCENTAGEM")));
    l->addWidget(p);
    l->addWidget(new QLabel(QStringLiteral("VALOR")));
    l->addWidget(v);
    return w;
}

} // namespace

TfrmDescAcres::TfrmDescAcres(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("QELT ERP - Desconto / Acréscimo"));
    auto* raiz = new QVBoxLayout(this);
    auto* radios = new QHBoxLayout;
    RadioButton1 = new QRadioButton(QStringLiteral("F4 - Desconto"));
    RadioButton2 = new QRadioButton(QStringLiteral("F5 - Acréscimo"));
    RadioButton1->setChecked(true);
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    raiz->addLayout(radios);
    paginas = new QStackedWidget;
    TabSheet1 = paginaDescAcres(edtDescP, edtDescV);
    TabSheet2 = paginaDescAcres(edtAcresP, edtAcresV);
    paginas->addWidget(TabSheet1);
    paginas->addWidget(TabSheet2);
    raiz->addWidget(paginas);
    auto* botoes = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("ENTER | Confirmar"));
    btnCancelar = new QPushButton(QStringLiteral("ESC | Cancelar"));
    botoes->addWidget(btnConfirmar, 3);
    botoes->addWidget(btnCancelar, 1);
    raiz->addLayout(botoes);

    // clicked comes from the user and not from setChecked, so the setChecked inside MostraDesconto
    // does not call it again.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { MostraDesconto(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { MostraAcrescimo(); });
    // editingFinished is not emitted by setText, so filling the partner box does not set off that
    // box's own handler.
    connect(edtDescP, &QLineEdit::editingFinished, this, [this] { SaiDescP(); });
    connect(edtDescV, &QLineEdit::editingFinished, this, [this] { SaiDescV(); });
    connect(edtAcresP, &QLineEdit::editingFinished, this, [this] { SaiAcresP(); });
    connect(edtAcresV, &QLineEdit::editingFinished, this, [this] { SaiAcresV(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Cancela(); });
}

void TfrmDescAcres::HabilitaDesconto(bool sim) {
    RadioButton1->setEnabled(sim);
    TabSheet1->setVisible(sim);
}

void TfrmDescAcres::HabilitaAcrescimo(bool sim) {
    RadioButton2->setEnabled(sim);
    TabSheet2->setVisible(sim);
}

void TfrmDescAcres::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Reads what HabilitaDesconto left, so the sides have to be set before the dialog is shown.
    if (!RadioButton1->isEnabled()) return MostraAcrescimo();
    edtDescP->setFocus();
    edtDescP->selectAll();
}

void TfrmDescAcres::MostraDesconto() {
    // F4 arrives here even when the radio button is disabled, so the side is refused here too.
    if (!RadioButton1->isEnabled()) return;
    paginas->setCurrentWidget(TabSheet1);
    RadioButton1->setChecked(true);
    edtAcresP->setText(QStringLiteral("0,00"));
    edtAcresV->setText(QStringLiteral("0,00"));
    edtDescP->setFocus();
    edtDescP->selectAll();
}

void TfrmDescAcres::MostraAcrescimo() {
    if (!RadioButton2->isEnabled()) return;
    paginas->setCurrentWidget(TabSheet2);
    RadioButton2->setChecked(true);
    edtDescP->setText(QStringLiteral("0,00"));
    edtDescV->setText(QStringLiteral("0,00"));
    edtAcresP->setFocus();
    edtAcresP->selectAll();
}

// With vTotal 250 and "7,5" typed, the value is 250 * 7.5 / 100 = 18.75 and the box shows 18,75.
void TfrmDescAcres::SaiDescP() {
    if (leDescAcres(edtDescP, vDescp))
        edtDescV->setText(curtoDescAcres(br::ArredondaReais(vTotal * vDescp / 100)));
}

void TfrmDescAcres::SaiDescV() {
    // A sale of zero has no percentage to work out; the typed value is still stored in vDescv
    // because it is parsed first.
    if (leDescAcres(edtDescV, vDescv) && vTotal != 0)
        edtDescP->setText(curtoDescAcres(PercentualDoValor(vDescv, vDescp, vTotal)));
}

void TfrmDescAcres::SaiAcresP() {
    if (leDescAcres(edtAcresP, vAcresP))
        edtAcresV->setText(curtoDescAcres(br::ArredondaReais(vTotal * vAcresP / 100)));
}

void TfrmDescAcres::SaiAcresV() {
    if (leDescAcres(edtAcresV, vAcresV) && vTotal != 0)
        edtAcresP->setText(curtoDescAcres(PercentualDoValor(vAcresV, vAcresP, vTotal)));
}

// Goes through reject() so that the clearing of the four fields stays in one place.
void TfrmDescAcres::Cancela() {
    reject();
}

void TfrmDescAcres::reject() {
    vDescp = vDescv = vAcresP = vAcresV = 0;
    QDialog::reject();
}

void TfrmDescAcres::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F4:
        return MostraDesconto();
    case Qt::Key_F5:
        return MostraAcrescimo();
    case Qt::Key_Escape:
        return Cancela();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning here keeps Enter away from QDialog, which would press its default button
        // instead of moving on to the value box.
        if (edtDescP->hasFocus()) return edtDescV->setFocus();
        if (edtAcresP->hasFocus()) return edtAcresV->setFocus();
        // "ENTER | Confirmar": the value given is the last step
        if (edtDescV->hasFocus()) {
            // The typed value is parsed before accept(), because the caller reads the fields once
            // the dialog has closed.
            SaiDescV();
            return accept();
        }
        if (edtAcresV->hasFocus()) {
            SaiAcresV();
            return accept();
        }
        if (btnConfirmar->hasFocus()) return accept();
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

} // namespace qelt::pos
