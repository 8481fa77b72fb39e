/*
 * Shows a small dialog with two calendar fields that start at today and at the end of the current
 * month. F4 works like the confirm button, and the opener reads the public date fields once the
 * dialog has closed.
 */
#include "pos/mesas/screens/FrmSelectDate.h"
#include "platform/os/RelogioLoja.h"

#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace qelt::pos {

TfrmSelect_Date::TfrmSelect_Date(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSelect_Date");
    setWindowTitle(QStringLiteral("Qelt ERP - Selecione a data"));
    auto* l = new QGridLayout(this);
    const QDate hoje = os::RelogioDoProcesso().Hoje();
    MaskInicio = new QDateEdit(hoje, this);
    // The month's own length gives its last day: from 10 April the field starts at 30 April, and
    // on the last day of a month both fields start equal.
    MaskFim = new QDateEdit(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()), this);
    for (QDateEdit* d : {MaskInicio, MaskFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat("dd/MM/yyyy");
    }
    btnConfirmar = new QPushButton(QStringLiteral("F4 | Confirmar"), this);
    btnSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    l->addWidget(new QLabel(QStringLiteral("Check-in:"), this), 0, 0);
    l->addWidget(MaskInicio, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Check-out:"), this), 1, 0);
    l->addWidget(MaskFim, 1, 1);
    l->addWidget(btnConfirmar, 2, 0);
    l->addWidget(btnSair, 2, 1);
    // Both close: the opener reads the dates either way.
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelect_Date::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F4) {
        accept();
        return;
    }
    // The other keys go to QDialog, which rejects on Esc; without this call Esc would do nothing.
    QDialog::keyPressEvent(e);
}

} // namespace qelt::pos
