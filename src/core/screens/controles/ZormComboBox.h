#pragma once
#include "core/screens/controles/ZormCor.h"

#include <QComboBox>
#include <QWheelEvent>

namespace qelt::core {

// A combo box painted in MudarColor while it holds the focus. The mouse wheel changes it only
// while it has the focus: over an unfocused box the wheel scrolls the form it sits in, so a
// scrolled page never changes a city or a state behind the user's back.
class TZormComboBox : public TZormFoco<QComboBox> {
    Q_OBJECT
public:
    explicit TZormComboBox(QWidget* owner = nullptr) : TZormFoco<QComboBox>(owner) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent* e) override {
        if (!hasFocus()) {
            e->ignore();
            return;
        }
        TZormFoco<QComboBox>::wheelEvent(e);
    }
};

} // namespace qelt::core
