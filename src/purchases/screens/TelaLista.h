#pragma once
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qelt::purchases {

// What the purchase lists share: money as shown, a command run with its button disabled
// meanwhile (a failure is shown), the period boxes and the grid's alternate rows.
QString Dinheiro(double v);
void ComBotao(QPushButton* botao, const std::function<void()>& f);
// The period from two "dd/MM/yyyy" boxes; an invalid box is shown and gives false.
bool LePeriodo(const QLineEdit* inicio, const QLineEdit* fim, QDate& de, QDate& ate);
// First day of this month to today.
void PeriodoDoMes(QLineEdit* inicio, QLineEdit* fim);
// Titles reset, the chosen one bold with ">>"; returns the search label's text.
QString MarcaTitulo(QTableWidget* grade, const QStringList& titulos, int coluna);
void PintaLinha(QTableWidget* grade, int linha);

} // namespace qelt::purchases
