#pragma once
#include <QProxyStyle>

namespace qelt::ui {

// The application's style: the platform's own, with a drop-down's list opening under its box.
// The default style lays the list over the box at its current item, so a long list whose
// choice is far down starts far above the box.
class TEstiloQelt : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* opcao = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* retorno = nullptr) const override;
};

// Makes it the application's (after the QApplication exists; the application owns it).
void InstalaEstilo();

} // namespace qelt::ui
