#pragma once
#include <QDate>
#include <QLineEdit>

namespace qelt::reports {

// A date typed as it is read, "dd/MM/yyyy", in one go: a date box refuses a day its current
// month lacks while the clerk is still typing the month, so only its arrows would do.
class TCampoData : public QLineEdit {
    Q_OBJECT
public:
    explicit TCampoData(QWidget* parent = nullptr);
    // Invalid while the text is not a whole date.
    QDate date() const;
    void setDate(const QDate& d);
};

} // namespace qelt::reports
