/*
 * Holds the free functions the purchase list screens build on: running a command behind its
 * button, reading the period, styling the grid and loading a printout. They keep no state of their
 * own and work on the widgets or report passed in.
 */
#include "purchases/screens/TelaLista.h"

#include "dados/Dados.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/Registro.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

namespace qelt::purchases {

// The button stays disabled while f runs, so a second click cannot start it again. EAbort ends the
// command without a message. A null botao is accepted, and the command then runs with the same
// error handling.
void ComBotao(QPushButton* botao, const std::function<void()>& f) {
    if (botao) botao->setEnabled(false);
    try {
        f();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    if (botao) botao->setEnabled(true);
}

bool LePeriodo(const QLineEdit* inicio, const QLineEdit* fim, QDate& de, QDate& ate) {
    de = QDate::fromString(inicio->text(), QStringLiteral("dd/MM/yyyy"));
    ate = QDate::fromString(fim->text(), QStringLiteral("dd/MM/yyyy"));
    // The start box is checked first, so when both are invalid only the start is reported. Both
    // dates have been assigned by then, even when the result is false.
    for (const auto& [d, m] : {std::pair{de, inicio}, std::pair{ate, fim}})
        if (!d.isValid()) {
            ui::ShowError(QStringLiteral("'") + m->text() + QStringLiteral("' não é uma data válida"));
            return false;
        }
    return true;
}

QTableWidget* GradeCompras(int colunas, QWidget* pai) {
    QTableWidget* grade = ui::GradeLista(colunas, pai);
    grade->setStyleSheet(QStringLiteral(
        "QTableWidget::item:selected { background: silver; color: black; font-weight: bold; }"));
    return grade;
}

// coluna must be a valid index of titulos, and the grid needs a column for each title. With titles
// Código and Nome and coluna 1, the header reads ">>Nome" and the result is "Localizar <<Nome>>".
QString MarcaTitulo(QTableWidget* grade, const QStringList& titulos, int coluna) {
    QStringList t = titulos;
    t[coluna] = QStringLiteral(">>") + t[coluna];
    // Must come before the loop: it creates the header items whose fonts are changed there.
    grade->setHorizontalHeaderLabels(t);
    for (int i = 0; i < t.size(); ++i) {
        QFont f = grade->horizontalHeaderItem(i)->font();
        f.setBold(i == coluna);
        grade->horizontalHeaderItem(i)->setFont(f);
    }
    return QStringLiteral("Localizar <<") + titulos[coluna] + QStringLiteral(">>");
}

// Rows count from 0, so the first line on screen is row 0 and takes the colour named impar. Cells
// without an item are skipped, so the row has to be filled before it is painted.
void PintaLinha(QTableWidget* grade, int linha) {
    const QColor impar(0xE7, 0xEC, 0xF1), par(0xF5, 0xF8, 0xFA);
    for (int c = 0; c < grade->columnCount(); ++c)
        if (auto* it = grade->item(linha, c)) it->setBackground(linha % 2 == 0 ? impar : par);
}

void CarregaRelatorio(report::TRelatorio& rel, const QString& modelo) {
    if (!rel.LoadFromFile(modelo))
        throw ECompra(QStringLiteral("Relatório não encontrado: ") +
                      report::TRelatorio::CaminhoModelo(modelo));
    rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
}

} // namespace qelt::purchases
