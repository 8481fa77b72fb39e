#pragma once
#include <QColor>
#include <QWidget>

namespace qelt::core {

// The focus colours shared by the own edit controls: cream while focused, the window
// colour of the platform after leaving.
constexpr QRgb kZormCorPadrao = 0xFFFEF4D6; // 14087422 as red 254, green 244, blue 214

QColor ZormCorJanela();
QColor ZormCorAtual(const QWidget& w);
void ZormDefineCor(QWidget& w, const QColor& cor);

} // namespace qelt::core
