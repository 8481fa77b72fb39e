#pragma once
#include <QWidget>

class QLabel;

namespace qelt::dfe {

// The wait window of the fiscal services: one panel with the step in progress.
class TfrmStatus : public QWidget {
public:
    explicit TfrmStatus(QWidget* parent = nullptr);
    QLabel* lblstatus;
};

} // namespace qelt::dfe
