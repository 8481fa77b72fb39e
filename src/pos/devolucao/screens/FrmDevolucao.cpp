/*
 * Lists sale returns for a period, situation tab and search text, and opens the entry dialog or
 * the printed report for the selected one. Most actions end in FiltraDevolucoes, which rebuilds
 * the grid together with two parallel lists, the codes and the situations, indexed by grid row.
 * Editing, viewing and printing take their target from those lists, so rows and lists must change
 * together. A clicked title sets both the sort column and the column searched. An event filter on
 * the child widgets gives the function keys the same effect wherever the focus is.
 */
#include "pos/devolucao/screens/FrmDevolucao.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/devolucao/screens/FrmCadDevolucao.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

// Dados must already exist here, because the query member is bound to its connection before the
// body runs.
TfrmDevolucao::TfrmDevolucao(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), qryDevolucao(&Dados->Conexao) {
    setObjectName("frmDevolucao");
    setWindowTitle(QStringLiteral("Devolução de Venda"));
    auto* l = new QVBoxLayout(this);
    TabSituacao = new QTabBar(this);
    TabSituacao->setObjectName("TabSituacao");
    // The tab position is passed to the query as a number, Todas being 0 and Devolvido 3, so
    // reordering these titles changes what each tab selects.
    for (const char* t : {"Todas", "Aberta", "Fechada", "Devolvido"})
        TabSituacao->addTab(QString::fromLatin1(t));
    l->addWidget(TabSituacao);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("F12 Filtro   Período de"), this));
    maskInicio = new QLineEdit(this);
    maskInicio->setObjectName("maskInicio");
    maskFim = new QLineEdit(this);
    maskFim->setObjectName("maskFim");
    // The mask keeps its slashes even with nothing typed: an empty field reads "//", which
    // FiltraDevolucoes rejects as a date.
    for (QLineEdit* m : {maskInicio, maskFim})
        m->setInputMask("99/99/9999;_");
    filtro->addWidget(maskInicio);
    filtro->addWidget(new QLabel(QStringLiteral("até"), this));
    filtro->addWidget(maskFim);
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar Período"), this);
    btnFiltrar->setObjectName("btnFiltrar");
    filtro->addWidget(btnFiltrar);
    lblDescricao = new QLabel(QStringLiteral("Localizar"), this);
    lblDescricao->setObjectName("lblDescricao");
    filtro->addWidget(lblDescricao);
    edtLoc = new QLineEdit(this);
    edtLoc->setObjectName("edtLoc");
    edtLoc->setMaxLength(35);
    edtLoc->setPlaceholderText(QStringLiteral("Digite aqui sua pesquisa"));
    edtLoc->setToolTip(QStringLiteral("Digite aqui sua pesquisa"));
    filtro->addWidget(edtLoc, 1);
    l->addLayout(filtro);
    DBGrid1 = new QTableWidget(0, 7, this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setStyleSheet(
        "QTableWidget::item:selected { background-color: #C0C0C0; color: black; font-weight: bold; }");
    DBGrid1->installEventFilter(this);
    l->addWidget(DBGrid1);
    auto* tot = new QHBoxLayout;
    tot->addStretch();
    tot->addWidget(new QLabel(QStringLiteral("TOTAL DE DEVOLUÇÕES |"), this));
    lblTotal = new QLabel(QStringLiteral("0,00"), this);
    lblTotal->setObjectName("lblTotal");
    tot->addWidget(lblTotal);
    l->addLayout(tot);
    auto* botoes = new QHBoxLayout;
    bbAlterar = new QPushButton(QStringLiteral("F3 | Alterar"), this);
    bbAlterar->setObjectName("bbAlterar");
    bbNovo = new QPushButton(QStringLiteral("F2 | Novo"), this);
    bbNovo->setObjectName("bbNovo");
    bbView = new QPushButton(QStringLiteral("F4 | Visualizar"), this);
    bbView->setObjectName("bbView");
    btnAtualizar = new QPushButton(QStringLiteral("F5 | Atualizar"), this);
    btnAtualizar->setObjectName("btnAtualizar");
    btnImp = new QPushButton(QStringLiteral("F7 | Imprimir"), this);
    btnImp->setObjectName("btnImp");
    for (QPushButton* b : {bbNovo, bbAlterar, bbView, btnAtualizar, btnImp})
        botoes->addWidget(b);
    l->addLayout(botoes);
    pnlImpressao = new QWidget(this);
    pnlImpressao->setObjectName("pnlImpressao");
    auto* pl = new QVBoxLayout(pnlImpressao);
    pl->addWidget(new QLabel(QStringLiteral("Impressão | Devolução"), pnlImpressao));
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), pnlImpressao);
    btnVisualizar->setObjectName("btnVisualizar");
    btnBobina = new QPushButton(QStringLiteral("Bobina"), pnlImpressao);
    btnBobina->setObjectName("btnBobina");
    btnSairImpressao = new QPushButton(QStringLiteral("Sair"), pnlImpressao);
    btnSairImpressao->setObjectName("btnSairImpressao");
    pl->addWidget(btnVisualizar);
    pl->addWidget(btnBobina);
    pl->addWidget(btnSairImpressao);
    pnlImpressao->setAutoFillBackground(true);
    pnlImpressao->hide();

    // Connected only after the tabs are added, since adding the first one emits currentChanged and
    // would start a query before the dates are filled in.
    connect(TabSituacao, &QTabBar::currentChanged, this, [this] { FiltraDevolucoes(); });
    // Lower-case input is replaced by its upper-case form, which fires the signal again; that
    // second call filters, and this one just puts the cursor back. Typing "ana" therefore queries
    // once per letter, not twice.
    connect(edtLoc, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int p = edtLoc->cursorPosition();
            edtLoc->setText(t.toUpper());
            edtLoc->setCursorPosition(p);
            return;
        }
        FiltraDevolucoes();
    });
    edtLoc->installEventFilter(this);
    for (QPushButton* b : {btnFiltrar, btnAtualizar})
        connect(b, &QPushButton::clicked, this, [this] {
            FiltraDevolucoes();
            edtLoc->setFocus();
        });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { bbAlterarClick(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmDevolucao::TituloClicado);
    connect(bbNovo, &QPushButton::clicked, this, &TfrmDevolucao::bbNovoClick);
    connect(bbAlterar, &QPushButton::clicked, this, &TfrmDevolucao::bbAlterarClick);
    connect(bbView, &QPushButton::clicked, this, &TfrmDevolucao::bbViewClick);
    connect(btnImp, &QPushButton::clicked, this, [this] {
        // The panel belongs to no layout, so it is sized first and then centred by hand: 200 wide
        // in a 1000 wide screen lands at x = 400. Raising it keeps it above the grid.
        pnlImpressao->adjustSize();
        pnlImpressao->move((width() - pnlImpressao->width()) / 2, (height() - pnlImpressao->height()) / 2);
        pnlImpressao->raise();
        pnlImpressao->show();
    });
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { Imprime("RelDevolucao"); });
    connect(btnBobina, &QPushButton::clicked, this, [this] { Imprime("RelDevolucao80mm"); });
    connect(btnSairImpressao, &QPushButton::clicked, pnlImpressao, &QWidget::hide);

    // The object name set at the top is passed here, so renaming the widget also changes what is
    // asked for.
    Dados->Habilitacoes(Dados->aMenu, objectName());
    // Visibility doubles as the permission: bbNovoClick and bbAlterarClick return when their
    // button is hidden, which makes F2, F3 and the double click obey it as well.
    bbNovo->setVisible(Dados->Permite("INCLUIR"));
    bbAlterar->setVisible(Dados->Permite("EDITAR"));
    // The grid and the search box already have the filter. This must stay after the last widget is
    // created, because findChildren sees only those that exist now, and a later one would miss the
    // function keys.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != DBGrid1 && w != edtLoc) w->installEventFilter(this);
}

void TfrmDevolucao::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Dados->GetComponentes();
    // What follows runs on the first show only, so the period, sort order and column widths
    // survive hiding and showing the screen again.
    if (mostrado_) return;
    mostrado_ = true;
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const int largura = tela ? tela->geometry().width() : 1024;
    // Shares of the screen width, one per grid column: on a 1920 wide screen the first is 1920 *
    // 0.063 = 120.96, rounded to 121, and the fourth is 480.
    const double fracoes[] = {0.063, 0.082, 0.082, 0.25, 0.15, 0.13, 0.08};
    for (int i = 0; i < 7; ++i)
        DBGrid1->setColumnWidth(i, int(std::lround(largura * fracoes[i])));
    const QDate hoje = contexto_.Relogio().Hoje();
    // The starting period runs from the first of the month to today: on the 17th of March it is
    // 01/03 to 17/03.
    maskInicio->setText(QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    maskFim->setText(hoje.toString("dd/MM/yyyy"));
    // Comes last because it runs the first query, which needs both dates in place.
    TituloClicado(0);
}

// Makes a column the sort and search key, then reloads the list. A second click on the same column
// reverses the order.
void TfrmDevolucao::TituloClicado(int coluna) {
    // Compared with the old idx, so this must precede its update. The member starts as "ASC"
    // without the leading space, which differs from " ASC"; the call from showEvent on column 0
    // therefore gives ascending, and the next click on that title gives " DESC".
    vOrdem = coluna != idx || vOrdem != " ASC" ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    // Clearing the box would otherwise trigger a query with the previous column; with signals
    // blocked, only the call at the end runs one.
    edtLoc->blockSignals(true);
    edtLoc->clear();
    edtLoc->blockSignals(false);
    idx = coluna;
    QStringList titulos;
    for (const char* t : kTitulosDevolucoes)
        titulos << QString::fromUtf8(t);
    lblDescricao->setText("Localizar <<" + titulos[coluna] + ">>");
    // Marked after the label has taken the plain title, so the ">>" appears only in the header.
    titulos[coluna] = ">>" + titulos[coluna];
    DBGrid1->setHorizontalHeaderLabels(titulos);
    // The header items exist because the labels were just set, and only for columns the grid has,
    // so the title array must not outgrow its seven columns. Bold is also switched off for the
    // others, since the items keep their font from the previous click.
    for (int i = 0; i < titulos.size(); ++i) {
        QFont f = DBGrid1->horizontalHeaderItem(i)->font();
        f.setBold(i == coluna);
        DBGrid1->horizontalHeaderItem(i)->setFont(f);
    }
    edtLoc->setFocus();
    FiltraDevolucoes();
}

// Rebuilds the grid, the parallel lists and the total from the current filters. Everything is
// emptied first, so an invalid date leaves an empty list and a zero total instead of rows from an
// earlier filter.
void TfrmDevolucao::FiltraDevolucoes() {
    codigos_.clear();
    situacoes_.clear();
    DBGrid1->setRowCount(0);
    ttotal_ = 0;
    lblTotal->setText(QStringLiteral("0,00"));
    qryDevolucao.Close();
    TFiltroDevolucoes f;
    f.Inicio = QDate::fromString(maskInicio->text(), "dd/MM/yyyy");
    f.Fim = QDate::fromString(maskFim->text(), "dd/MM/yyyy");
    // Checks that the text is a real calendar date, which the mask cannot do: 30/02/2024 fits the
    // mask but stops here, and the message quotes what was typed.
    for (QLineEdit* m : {maskInicio, maskFim})
        if (!QDate::fromString(m->text(), "dd/MM/yyyy").isValid()) {
            ui::ShowError("'" + m->text() + QStringLiteral("' não é uma data válida"));
            return;
        }
    f.Coluna = idx;
    f.Ordem = vOrdem;
    f.Texto = edtLoc->text();
    f.Aba = TabSituacao->currentIndex();
    TServicoDevolucoes(contexto_.Sessao()).PreparaLista(qryDevolucao, f);
    qryDevolucao.Open();
    for (qryDevolucao.First(); !qryDevolucao.Eof(); qryDevolucao.Next()) {
        const int linha = DBGrid1->rowCount();
        DBGrid1->insertRow(linha);
        // Code and situation are appended for the same row, so one index check against codigos_
        // covers both lists.
        codigos_.append(qryDevolucao.FieldByName("CODIGO").AsInteger());
        situacoes_.append(qryDevolucao.FieldByName("SITUACAO").AsString());
        const double total = qryDevolucao.FieldByName("TOTAL").AsFloat();
        // The sum stays in a member because Imprime passes it to the report.
        ttotal_ += total;
        const QStringList v{qryDevolucao.FieldByName("CODIGO").AsString(),
                            qryDevolucao.FieldByName("FK_VENDA").AsString(),
                            qryDevolucao.FieldByName("DATA").Value().toDate().toString("dd/MM/yyyy"),
                            qryDevolucao.FieldByName("RAZAO").AsString(),
                            qryDevolucao.FieldByName("VENDEDOR").AsString(),
                            qryDevolucao.FieldByName("TIPO_DEVOLUCAO").AsString(),
                            br::FormataReais(total)};
        // Odd record numbers (the first row is 1) $F1ECE7, even ones $FAF8F5.
        const QColor fundo = linha % 2 == 0 ? QColor(231, 236, 241) : QColor(245, 248, 250);
        for (int j = 0; j < v.size(); ++j) {
            auto* item = new QTableWidgetItem(v[j]);
            item->setBackground(fundo);
            if (j == 6) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(linha, j, item);
        }
    }
    lblTotal->setText(br::FormataReais(ttotal_));
    // Selecting the first row gives the action keys a target at once; it also means that a reload
    // drops the earlier selection.
    if (!codigos_.isEmpty()) DBGrid1->selectRow(0);
}

// Returns 0 when no row is current, which bbViewClick takes as nothing to open.
int TfrmDevolucao::CodigoAtual() const {
    const int linha = DBGrid1->currentRow();
    return linha >= 0 && linha < codigos_.size() ? codigos_[linha] : 0;
}

void TfrmDevolucao::bbNovoClick() {
    // isVisibleTo ignores whether the screen itself is showing, so this stops only when the button
    // was hidden in the constructor for lack of permission.
    if (!bbNovo->isVisible() && !bbNovo->isVisibleTo(this)) return;
    bbNovo->setEnabled(false);
    try {
        // The dialog has this screen as parent but lives on the stack; it is destroyed at the end
        // of the block and removes itself from the parent, so it is not deleted twice.
        TfrmCadDevolucao cad(contexto_, this);
        cad.Abre(TfrmCadDevolucao::TModo::Novo);
        ui::ExecModal(cad);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Runs after a cancelled or failed entry too, so the list shows what is stored now.
    FiltraDevolucoes();
    bbNovo->setEnabled(true);
}

void TfrmDevolucao::bbAlterarClick() {
    if (!bbAlterar->isVisibleTo(this)) return;
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= codigos_.size()) return;
    // "F" is the finished situation, and such a return can only be viewed or printed. The value is
    // the one read by the last filter.
    if (situacoes_[linha] == "F") {
        ui::ShowMessage(QStringLiteral("Devolução FINALIZADA não pode ser alterada!"));
        return;
    }
    bbAlterar->setEnabled(false);
    try {
        TfrmCadDevolucao cad(contexto_, this);
        cad.Abre(TfrmCadDevolucao::TModo::Edicao, codigos_[linha]);
        ui::ExecModal(cad);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    FiltraDevolucoes();
    bbAlterar->setEnabled(true);
}

// Opens a return in any situation. The list is not reloaded afterwards, so the selection stays on
// the viewed row.
void TfrmDevolucao::bbViewClick() {
    const int codigo = CodigoAtual();
    if (codigo <= 0) return;
    TfrmCadDevolucao cad(contexto_, this);
    cad.Abre(TfrmCadDevolucao::TModo::Visualizacao, codigo);
    ui::ExecModal(cad);
}

// Prints only finished returns, the opposite of the test in bbAlterarClick. It runs queries of its
// own, leaving the one behind the list untouched.
void TfrmDevolucao::Imprime(const QString& modelo, const QString& pdf) {
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= codigos_.size()) return;
    if (situacoes_[linha] != "F") {
        ui::ShowMessage(QStringLiteral("Só é permitido a impressão de Devolução Fechada!"));
        return;
    }
    btnImp->setEnabled(false);
    try {
        // The current return alone, with the list's total.
        data::TQuery frxDBPV(&Dados->Conexao);
        TFiltroDevolucoes f;
        // The widest period keeps the dates on screen from excluding the return; column 0 with the
        // code as text then searches by code.
        f.Inicio = QDate(1900, 1, 1);
        f.Fim = QDate(9999, 12, 31);
        f.Coluna = 0;
        f.Texto = QString::number(codigos_[linha]);
        TServicoDevolucoes(contexto_.Sessao()).PreparaLista(frxDBPV, f);
        frxDBPV.Open();
        data::TQuery itens(&Dados->Conexao);
        TServicoDevolucoes::PreparaItens(itens, codigos_[linha]);
        itens.Open();
        // Declared after both queries so that it is destroyed before them, and the data sets it
        // was given outlive it.
        report::TRelatorio rel;
        // Thrown to reach the catch below, which shows the message and lets the button be enabled
        // again.
        if (!rel.LoadFromFile(modelo)) throw Exception(QStringLiteral("Relatório não encontrado: ") + modelo);
        rel.RegistrarDataSet(QStringLiteral("frxDBPV"), frxDBPV);
        rel.RegistrarDataSet(QStringLiteral("frxDBItens"), itens);
        rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), Dados->qryEmpresa);
        rel.Variavel(QStringLiteral("TTOTAL"), ttotal_);
        if (pdf.isEmpty())
            rel.ShowReport();
        else
            rel.ExportarPDF(pdf);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    btnImp->setEnabled(true);
}

// Returns true when the key was used, and eventFilter then swallows it so that the focused widget
// does not act on it too.
bool TfrmDevolucao::tecla(int k) {
    switch (k) {
    case Qt::Key_F2:
        bbNovoClick();
        return true;
    case Qt::Key_F3:
        bbAlterarClick();
        return true;
    case Qt::Key_F4:
        bbViewClick();
        return true;
    case Qt::Key_F8:
        FiltraDevolucoes();
        edtLoc->setFocus();
        return true;
    case Qt::Key_F12:
        maskInicio->setFocus();
        return true;
    default:
        return false;
    }
}

bool TfrmDevolucao::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Function keys come first, ahead of the rules for the search box.
    if (tecla(k->key())) return true;
    if (o == edtLoc) {
        // The arrows move the grid selection while the focus stays in the search box. The bound
        // keeps the row inside the grid: with 5 rows, Down on row 4 asks for 5 and stays on 4;
        // with no current row (-1), Down gives 0.
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            const int n = DBGrid1->rowCount();
            if (n > 0)
                DBGrid1->selectRow(
                    qBound(0, DBGrid1->currentRow() + (k->key() == Qt::Key_Up ? -1 : 1), n - 1));
            return true;
        }
        const QString t = k->text();
        // Editing and navigation keys, and those that produce no text, such as Shift or Home, must
        // get past the digit test below.
        const bool controle = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
                              k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                              k->key() == Qt::Key_Escape || t.isEmpty();
        // Code, sale and total are numeric columns, so other characters are dropped before they
        // reach the box. A comma passes only for the total: "12,5" can be typed with idx 6, but
        // becomes "125" with idx 0.
        if ((idx == 0 || idx == 1 || idx == 6) && !controle) {
            const bool aceita = t.size() == 1 && (t[0].isDigit() || (idx == 6 && t[0] == ','));
            if (!aceita) return true;
        }
    }
    // Enter acts like Tab through the fields, including the search box; the grid keeps its own
    // handling.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && o != DBGrid1) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// The parent, when given, owns the new screen; without one the caller must delete it. The context
// is kept by reference and has to outlive the screen.
QWidget* CriaDevolucao(core::TContextoAplicacao& contexto, QWidget* parent) {
    return new TfrmDevolucao(contexto, parent);
}

} // namespace qelt::pos
