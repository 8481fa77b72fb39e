#include "dfe/screens/FrmStatus.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace qelt::dfe {

TfrmStatus::TfrmStatus(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Status"));
    setObjectName(QStringLiteral("frmStatus"));
    auto* l = new QVBoxLayout(this);
    lblstatus = new QLabel(this);
    lblstatus->setObjectName(QStringLiteral("lblstatus"));
    lblstatus->setAlignment(Qt::AlignCenter);
    lblstatus->setFrameShape(QFrame::Panel);
    lblstatus->setMinimumSize(360, 60);
    l->addWidget(lblstatus);
    adjustSize();
    // Centred on the main window when there is one, else on the screen.
    const QWidget* principal = QApplication::activeWindow();
    const QRect area = principal ? principal->frameGeometry()
                                 : (screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600));
    move(area.center() - rect().center());
}

} // namespace qelt::dfe
