/*
 * Builds the shared pieces of a period list screen and wires them to the caller's rebuild
 * function. FiltroPeriodo creates the filter controls and stores them through the caller's
 * pointers; LigaFiltro connects such controls, so it has to come after. The list's rows are not
 * read here: the callback fills the grid. Widgets belong to the parent given, while the total row
 * and the command row come back as layouts without a parent, for the caller to place.
 */
#include "platform/ui/ListaPeriodo.h"

#include "platform/os/RelogioLoja.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>
#include <exception>

namespace qelt::ui {

QGroupBox* FiltroPeriodo(const TFiltroPeriodo& f, QWidget* pai, int tamanhoPesquisa) {
    auto* caixa = new QGroupBox(QStringLiteral("F12 Filtro"), pai);
    auto* fl = new QHBoxLayout(caixa);
    // f is const, but its members are references to pointers, so these assignments set the
    // caller's own variables.
    f.Inicio = new QLineEdit(caixa);
    f.Fim = new QLineEdit(caixa);
    for (QLineEdit* m : {f.Inicio, f.Fim})
        m->setInputMask(QStringLiteral("99/99/9999;_"));
    f.Filtrar = new QPushButton(QStringLiteral("Filtrar Período"), caixa);
    // In a QDialog, Enter typed in a search box could otherwise press this button.
    f.Filtrar->setAutoDefault(false);
    f.Rotulo = new QLabel(caixa);
    f.Localizar = new QLineEdit(caixa);
    f.Localizar->setMaxLength(tamanhoPesquisa);
    fl->addWidget(new QLabel(QStringLiteral("Período de "), caixa));
    fl->addWidget(f.Inicio);
    fl->addWidget(new QLabel(QStringLiteral(" até "), caixa));
    fl->addWidget(f.Fim);
    fl->addWidget(f.Filtrar);
    fl->addWidget(f.Rotulo);
    fl->addWidget(f.Localizar, 1);
    PeriodoDoMes(f.Inicio, f.Fim);
    return caixa;
}

void PeriodoDoMes(QLineEdit* inicio, QLineEdit* fim) {
    const QDate hoje = os::RelogioDoProcesso().Hoje();
    // On 17 March 2024 this gives 01/03/2024 to 17/03/2024; on the first of a month both ends are
    // the same day.
    inicio->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    fim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
}

void LigaFiltro(QTabBar* abas, QLineEdit* localizar, QPushButton* filtrar, QObject* contexto,
                const std::function<void()>& filtra) {
    // contexto is the receiver, so the connections end when it is destroyed; each lambda holds its
    // own copy of filtra.
    QObject::connect(abas, &QTabBar::currentChanged, contexto, [filtra] { filtra(); });
    QObject::connect(localizar, &QLineEdit::textEdited, contexto, [localizar, filtra](const QString& t) {
        // textEdited comes from typing and not from setText, so writing the upper-cased text back
        // does not run this again.
        if (t != t.toUpper()) localizar->setText(t.toUpper());
        filtra();
    });
    QObject::connect(filtrar, &QPushButton::clicked, contexto, [filtrar, localizar, filtra] {
        filtrar->setEnabled(false);
        filtra();
        filtrar->setEnabled(true);
        localizar->setFocus();
    });
}

QTabBar* Abas(std::initializer_list<const char*> titulos, QWidget* pai) {
    auto* abas = new QTabBar(pai);
    for (const char* t : titulos)
        abas->addTab(QString::fromUtf8(t));
    return abas;
}

QTableWidget* GradeLista(int colunas, QWidget* pai) {
    auto* grade = new QTableWidget(0, colunas, pai);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grade;
}

QHBoxLayout* RodapeTotal(const QString& rotulo, const QString& zero, QLabel*& total, QWidget* pai) {
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(rotulo, pai));
    rodape->addWidget(total = new QLabel(zero, pai));
    return rodape;
}

QPushButton* BotaoComando(QBoxLayout* faixa, const QString& texto, QWidget* pai, const char* nome) {
    auto* b = new QPushButton(texto, pai);
    if (nome) b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    faixa->addWidget(b);
    return b;
}

QHBoxLayout* BarraComandos(std::initializer_list<std::pair<QPushButton**, const char*>> comandos,
                           QWidget* pai) {
    auto* faixa = new QHBoxLayout;
    for (const auto& [b, t] : comandos)
        *b = BotaoComando(faixa, QString::fromUtf8(t), pai);
    return faixa;
}

void ComAguarde(QWidget* botao, QWidget* aviso, const std::function<void()>& acao) {
    botao->setEnabled(false);
    aviso->show();
    try {
        acao();
    } catch (const std::exception& e) {
        // Caught here so that the lines below also run after a failure. The box opens while aviso
        // is still visible and botao still disabled.
        ShowError(QString::fromUtf8(e.what()));
    }
    aviso->hide();
    botao->setEnabled(true);
}

bool SetaNaGrade(QTableWidget* grade, const QKeyEvent* k) {
    if (k->key() != Qt::Key_Up && k->key() != Qt::Key_Down) return false;
    // With no current row currentRow() is -1: Down goes to row 0, while Up gives -2 and moves
    // nothing. At either end the key still returns true.
    const int r = grade->currentRow() + (k->key() == Qt::Key_Up ? -1 : 1);
    if (r >= 0 && r < grade->rowCount()) grade->setCurrentCell(r, 0);
    return true;
}

void LargurasProporcionais(QTableWidget* grade, std::initializer_list<int> centesimos, int largura) {
    largura = std::max(largura, 800);
    // never narrower than the column's title as the sort marks it (bold, ">>" before it): a share
    // alone cut "Horário" to "Horári"
    QFont negrito = grade->horizontalHeader()->font();
    negrito.setBold(true);
    const QFontMetrics medida(negrito);
    int i = 0;
    for (int c : centesimos) {
        const QString titulo = grade->model()->headerData(i, Qt::Horizontal).toString();
        // A largura of 600 is raised to 800, so a share of 15 gives 120 pixels; a title measuring
        // 110 with its mark needs 126 and wins. The columns together can then exceed largura.
        const int minimo = medida.horizontalAdvance(QStringLiteral(">>") + titulo) + 16;
        grade->setColumnWidth(i++, std::max(largura * c / 100, minimo));
    }
}

} // namespace qelt::ui
