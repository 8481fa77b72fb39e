#pragma once
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace qelt::report {
class TRelatorio;
}

namespace qelt::purchases {

// What the purchase lists share: a command run with its button disabled meanwhile (a failure
// is shown), the period boxes, the grid and its alternate rows.
void ComBotao(QPushButton* botao, const std::function<void()>& f);
// The period from two "dd/MM/yyyy" boxes; an invalid box is shown and gives false.
bool LePeriodo(const QLineEdit* inicio, const QLineEdit* fim, QDate& de, QDate& ate);
// The read-only list grid, its chosen row in bold on silver.
QTableWidget* GradeCompras(int colunas, QWidget* pai);
// Titles reset, the chosen one bold with ">>"; returns the search label's text.
QString MarcaTitulo(QTableWidget* grade, const QStringList& titulos, int coluna);
void PintaLinha(QTableWidget* grade, int linha);
// Loads the printout `modelo` with the company's data set; a missing one is an ECompra.
void CarregaRelatorio(report::TRelatorio& rel, const QString& modelo);

} // namespace qelt::purchases
