#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTabBar;
class QTableWidget;
class QWidget;

namespace qelt::ui {

// What the lists of a period share: the filter box, the status tabs, the read-only grid,
// the total under it and the row of command buttons.

// The "F12 Filtro" box: "Período de " and " até " masks opened on this month, the
// "Filtrar Período" button, the search label and the search box, each stored where given.
struct TFiltroPeriodo {
    QLineEdit *&Inicio, *&Fim, *&Localizar;
    QPushButton*& Filtrar;
    QLabel*& Rotulo;
};
QGroupBox* FiltroPeriodo(const TFiltroPeriodo& f, QWidget* pai, int tamanhoPesquisa);

// First day of this month to today, as "dd/MM/yyyy".
void PeriodoDoMes(QLineEdit* inicio, QLineEdit* fim);

// A tab change, a search typed (upper-cased) and the filter button rebuild the list; after
// the button the search box has the focus.
void LigaFiltro(QTabBar* abas, QLineEdit* localizar, QPushButton* filtrar, QObject* contexto,
                const std::function<void()>& filtra);

QTabBar* Abas(std::initializer_list<const char*> titulos, QWidget* pai);

// Whole rows, one at a time, nothing typed into the cells.
QTableWidget* GradeLista(int colunas, QWidget* pai);

// `rotulo` then the total label (starting at `zero`), placed in a row the caller finishes.
QHBoxLayout* RodapeTotal(const QString& rotulo, const QString& zero, QLabel*& total, QWidget* pai);

// A command button that Enter does not press, added to `faixa`; `nome` is its object name.
QPushButton* BotaoComando(QBoxLayout* faixa, const QString& texto, QWidget* pai, const char* nome = nullptr);
QHBoxLayout* BarraComandos(std::initializer_list<std::pair<QPushButton**, const char*>> comandos,
                           QWidget* pai);

// Runs `acao` with `botao` disabled and `aviso` shown meanwhile; a failure is shown.
void ComAguarde(QWidget* botao, QWidget* aviso, const std::function<void()>& acao);

// Up and Down typed in a search box move the grid's current row; true when it was one of them.
bool SetaNaGrade(QTableWidget* grade, const QKeyEvent* k);

// Each column's share (in hundredths) of `largura`, never less than 800 pixels, and never less than
// its title.
void LargurasProporcionais(QTableWidget* grade, std::initializer_list<int> centesimos, int largura);

} // namespace qelt::ui
