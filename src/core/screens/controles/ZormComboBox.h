#pragma once
#include "core/screens/controles/ZormCor.h"

#include <QComboBox>

namespace qelt::core {

// A combo box painted in MudarColor while it holds the focus.
class TZormComboBox : public TZormFoco<QComboBox> {
    Q_OBJECT
public:
    explicit TZormComboBox(QWidget* owner = nullptr) : TZormFoco<QComboBox>(owner) {}
};

} // namespace qelt::core
