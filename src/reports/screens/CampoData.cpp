/*
 * Turns a line edit's text into a QDate and back through one day/month/year format.
 */
#include "reports/screens/CampoData.h"

namespace qelt::reports {

namespace {
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
}

TCampoData::TCampoData(QWidget* parent) : QLineEdit(parent) {
    // The mask fixes the slashes, matching kFormatoData.
    setInputMask(QStringLiteral("00/00/0000"));
}

QDate TCampoData::date() const {
    return QDate::fromString(text(), kFormatoData);
}

void TCampoData::setDate(const QDate& d) {
    setText(d.toString(kFormatoData));
}

} // namespace qelt::reports
