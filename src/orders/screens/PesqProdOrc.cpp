/*
 * Searches products as the user types and leaves the caller's query on the chosen record.
 * Pesquisar runs the query and copies it into the grid row by row, so grid row r always stands for
 * record r + 1; the selection handler and seleciona both rely on that. Criteria, column widths and
 * column visibility go through the ini file, which is also the only channel between the search
 * dialog and the column chooser: the search saves before opening the chooser and reloads after it
 * closes.
 */
#include "orders/screens/PesqProdOrc.h"

#include "dados/SessaoDados.h"
#include "orders/screens/CamposOS.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

namespace {

// One grid column: the query field it shows, its heading, its default width in pixels, and the
// check box name that also forms its ini key.
struct TColunaPesq {
    const char* Campo;
    const char* Titulo;
    int Largura;
    const char* Caixa; // the column choice's check box
};
// The position in this table is the grid column number, and other code depends on it: column 1
// feeds the label below the grid, textoDaCelula picks the format by index, and saved widths are
// keyed by index. Reordering rows means changing those places too.
const TColunaPesq kColunasPesq[TfrmPesqProdOrc::kColunas] = {
    {"CODIGO", "Cód.:", 45, "chkCodigo"},
    {"DESCRICAO", "Descrição", 230, "chkDescricao"},
    {"CODBARRA", "Cód. Barras", 115, "chkCodBarras"},
    {"REFERENCIA", "Referência", 90, "chkReferencia"},
    {"APLICACAO", "Aplicação", 120, "chkAplicacao"},
    {"MARCA", "Marca", 75, "chkMarca"},
    {"GRUPO", "Grupo", 75, "chkGrupo"},
    {"QTD_ATUAL", "Estoque", 70, "chkQtdAtual"},
    {"PR_VENDA", "Venda R$", 70, "chkPrVenda"},
    {"PR_CARTAO", "Cartão R$", 70, "chkPrCartao"},
    {"DATA_PRECO", "Dt. Preço", 74, "chkDataPreco"},
    {"QTD_MIN", "Qtd. Minimo", 80, "chkQtdMin"}};

// Same order as Criterios, the F1 to F6 keys and the positions of TCriterios, which Pesquisar
// fills by index. The names are also ini keys, so renaming one loses its saved state.
const char* const kCriterios[] = {"chkCodBarras", "chkDescricao", "chkReferencia",
                                  "chkAplicacao", "chkMarca",     "chkGrupo"};
const char* const kRotulosCriterios[] = {"[F1] - Cód. Barras", "[F2] - Descrição", "[F3] - Referência",
                                         "[F4] - Aplicação",   "[F5] - Marca",     "[F6] - Grupo"};
const QString kSecaoPesquisa = QStringLiteral("PesquisaProdutoOrcamento");
const QString kSecaoColunas = QStringLiteral("PesquisaProdOrcamento");

// Both dialogs build the visibility key here, so what one writes the other finds; column 1 gives
// "TfrmPersGridPesqProdOrc.chkDescricao".
QString chaveColuna(int i) {
    return QStringLiteral("TfrmPersGridPesqProdOrc.") + QLatin1String(kColunasPesq[i].Caixa);
}

// Null gives an empty cell rather than a zero. Dates are recognised by type; of the rest, columns
// 7, 8, 9 and 11 are formatted as numbers, while 10, the price date, is left out of that range.
QString textoDaCelula(const QVariant& v, int coluna) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return coluna >= 7 && coluna != 10 ? Valor(v.toDouble()) : v.toString();
}

} // namespace

QString TfrmPesqProdOrc::ArquivoPosicao() {
    return os::ProgramFolder() + QStringLiteral("/Position.ini");
}

// The query is kept by reference and must outlive the dialog; the SQL text is the dialog's own
// copy, reused for each search.
TfrmPesqProdOrc::TfrmPesqProdOrc(core::TContextoAplicacao& contexto, data::TQuery& qryPesProdAvanc,
                                 QString sSQLBuscaAvancada, QWidget* parent)
    : QDialog(parent), contexto_(contexto), qry_(qryPesProdAvanc), sql_(std::move(sSQLBuscaAvancada)) {
    setObjectName(QStringLiteral("frmPesqProdOrc"));
    setWindowTitle(QStringLiteral("Pesquisa de produtos Orçamento"));
    auto* l = new QVBoxLayout(this);
    edtBusca = new QLineEdit(this);
    l->addWidget(edtBusca);
    auto* criterios = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        Criterios[size_t(i)] = new QCheckBox(QString::fromUtf8(kRotulosCriterios[i]), this);
        Criterios[size_t(i)]->setObjectName(QLatin1String(kCriterios[i]));
        criterios->addWidget(Criterios[size_t(i)]);
    }
    chkCodBarras = Criterios[0];
    chkDescricao = Criterios[1];
    chkReferencia = Criterios[2];
    chkAplicacao = Criterios[3];
    chkMarca = Criterios[4];
    chkGrupo = Criterios[5];
    l->addLayout(criterios);
    DBGrid = new QTableWidget(0, kColunas, this);
    QStringList titulos;
    for (const auto& c : kColunasPesq)
        titulos << QString::fromUtf8(c.Titulo);
    DBGrid->setHorizontalHeaderLabels(titulos);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(DBGrid, 1);
    lblDescricao = new QLabel(this);
    lblDescricao->setAlignment(Qt::AlignCenter);
    l->addWidget(lblDescricao);

    // setText emits textChanged again, so typing "abc" sets "ABC" and the nested call does the
    // search. Returning here keeps one keystroke from searching twice.
    connect(edtBusca, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            edtBusca->setText(t.toUpper());
            return;
        }
        Pesquisar();
    });
    // Keeps the query on the highlighted row: grid rows count from 0 and records from 1, so row 4
    // is record 5. Clearing the grid arrives here with r = -1, which only empties the label.
    connect(DBGrid, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (r >= 0 && qry_.Active()) qry_.SetRecNo(r + 1);
        lblDescricao->setText(r >= 0 && DBGrid->item(r, 1) ? DBGrid->item(r, 1)->text() : QString());
    });
    connect(DBGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Personalizar Grid"), this, &TfrmPesqProdOrc::PersonalizarGrid);
        menu.exec(DBGrid->viewport()->mapToGlobal(p));
    });
    edtBusca->installEventFilter(this);
    DBGrid->installEventFilter(this);
    // Comes last because it writes to the check boxes and grid created above.
    CarregaConfiguracao();
}

void TfrmPesqProdOrc::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Cleared on showing, so a dialog opened again does not report the earlier pick.
    bSelecionado = false;
    edtBusca->setFocus();
}

void TfrmPesqProdOrc::CarregaConfiguracao() {
    const platform::TIniFile ini(ArquivoPosicao());
    for (int i = 0; i < 6; ++i)
        Criterios[size_t(i)]->setChecked(ini.ReadBool(
            kSecaoPesquisa, QStringLiteral("TfrmPesqProdOrc.") + QLatin1String(kCriterios[i]), false));
    // Widths are stored under two-digit keys, such as Width.Coluna03 for column 3, and visibility
    // under a separate section. Without saved values a column is visible at its default width.
    for (int i = 0; i < kColunas; ++i) {
        DBGrid->setColumnWidth(
            i,
            ini.ReadInteger(kSecaoPesquisa, QStringLiteral("Width.Coluna%1").arg(i, 2, 10, QLatin1Char('0')),
                            kColunasPesq[i].Largura));
        DBGrid->setColumnHidden(i, !ini.ReadBool(kSecaoColunas, chaveColuna(i), true));
    }
}

void TfrmPesqProdOrc::GravaConfiguracao() {
    platform::TIniFile ini(ArquivoPosicao());
    for (int i = 0; i < 6; ++i)
        ini.WriteBool(kSecaoPesquisa, QStringLiteral("TfrmPesqProdOrc.") + QLatin1String(kCriterios[i]),
                      Criterios[size_t(i)]->isChecked());
    // Qt reports width 0 for a hidden column; saving that would bring the column back with no
    // width when it is shown again.
    for (int i = 0; i < kColunas; ++i)
        if (!DBGrid->isColumnHidden(i)) // a hidden column keeps the width it had
            ini.WriteInteger(kSecaoPesquisa, QStringLiteral("Width.Coluna%1").arg(i, 2, 10, QLatin1Char('0')),
                             DBGrid->columnWidth(i));
    ini.UpdateFile();
}

void TfrmPesqProdOrc::Pesquisar() {
    TServicoOrcamento::TCriterios c{};
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = Criterios[i]->isChecked();
    DBGrid->setRowCount(0);
    try {
        TServicoOrcamento(contexto_.Sessao()).PreparaBuscaAvancada(qry_, sql_, c, edtBusca->text());
        qry_.Open();
    } catch (const Exception&) {
        qry_.Close(); // a failed search leaves the grid empty
        return;
    }
    // Rows are added in query order with none skipped, which is what makes row r match record r +
    // 1.
    for (qry_.First(); !qry_.Eof(); qry_.Next()) {
        const int r = DBGrid->rowCount();
        DBGrid->insertRow(r);
        for (int i = 0; i < kColunas; ++i)
            DBGrid->setItem(r, i,
                            new QTableWidgetItem(textoDaCelula(
                                qry_.FieldByName(QLatin1String(kColunasPesq[i].Campo)).Value(), i)));
    }
    qry_.First();
    // Selecting the first row fires currentCellChanged, which fills the label and lets Enter pick
    // a product straight away.
    if (DBGrid->rowCount() > 0) DBGrid->setCurrentCell(0, 1);
}

// Does nothing without a current row or an open query. The record is positioned before accept,
// since the caller reads the product from the query afterwards.
void TfrmPesqProdOrc::seleciona() {
    const int r = DBGrid->currentRow();
    if (r < 0 || !qry_.Active()) return;
    qry_.SetRecNo(r + 1);
    bSelecionado = true;
    accept();
}

void TfrmPesqProdOrc::PersonalizarGrid() {
    // Saved first because the reload below would otherwise undo widths and criteria changed since
    // the last save.
    GravaConfiguracao();
    TfrmPersGridPesqProdOrc escolha(this);
    Protege([&] { ui::ExecModal(escolha); });
    CarregaConfiguracao();
}

// Accepting and rejecting both end in done, so the settings are saved whichever way the dialog
// closes.
void TfrmPesqProdOrc::done(int r) {
    Protege([this] { GravaConfiguracao(); });
    QDialog::done(r);
}

void TfrmPesqProdOrc::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F6) {
        // The Qt codes for F1 to F6 are consecutive, so F3 gives index 2, the reference criterion.
        QCheckBox* c = Criterios[size_t(k - Qt::Key_F1)];
        c->setChecked(!c->isChecked());
        Pesquisar();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmPesqProdOrc::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    // The arrows move the grid selection while the focus stays in the search box. The row count
    // test also protects the clamp, whose upper bound would be -1 on an empty grid. With three
    // rows, Down on row 2 gives 3, clamped back to 2.
    if (o == edtBusca && DBGrid->rowCount() > 0) {
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            const int r =
                std::clamp(DBGrid->currentRow() + (k == Qt::Key_Down ? 1 : -1), 0, DBGrid->rowCount() - 1);
            DBGrid->setCurrentCell(r, 1);
            return true;
        }
        if (enter) {
            seleciona();
            return true;
        }
    }
    // Escape and F1 to F6 are let through so that they still close the dialog or toggle criteria,
    // even when the grid is empty.
    if (o == DBGrid && k != Qt::Key_Escape && (k < Qt::Key_F1 || k > Qt::Key_F6)) {
        if (DBGrid->rowCount() == 0) {
            ui::ShowMessage(QStringLiteral("Nenhum registro encontrado!"));
            return true;
        }
        if (enter) {
            seleciona();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TfrmPersGridPesqProdOrc::TfrmPersGridPesqProdOrc(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPersGridPesqProdOrc"));
    setWindowTitle(QStringLiteral("Personalizar Grid Pesquisa Produto Orçamento"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Marque as Visualizações Desejadas"), this));
    for (int i = 0; i < TfrmPesqProdOrc::kColunas; ++i) {
        Colunas[size_t(i)] = new QCheckBox(QString::fromUtf8(kColunasPesq[i].Titulo), this);
        Colunas[size_t(i)]->setObjectName(QLatin1String(kColunasPesq[i].Caixa));
        l->addWidget(Colunas[size_t(i)]);
    }
    auto* botoes = new QHBoxLayout;
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnGravar);
    l->addLayout(botoes);
    l->addWidget(new QLabel(QStringLiteral("[ ESC ] Para Cancelar e Sair"), this));
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnGravar, &QPushButton::clicked, this, &TfrmPersGridPesqProdOrc::Gravar);
    AtualizaConfiguracao();
}

void TfrmPersGridPesqProdOrc::AtualizaConfiguracao() {
    const platform::TIniFile ini(TfrmPesqProdOrc::ArquivoPosicao());
    for (int i = 0; i < TfrmPesqProdOrc::kColunas; ++i)
        Colunas[size_t(i)]->setChecked(ini.ReadBool(kSecaoColunas, chaveColuna(i), true));
}

void TfrmPersGridPesqProdOrc::Gravar() {
    platform::TIniFile ini(TfrmPesqProdOrc::ArquivoPosicao());
    for (int i = 0; i < TfrmPesqProdOrc::kColunas; ++i)
        ini.WriteBool(kSecaoColunas, chaveColuna(i), Colunas[size_t(i)]->isChecked());
    // The file is updated before accept because the search dialog reads it again as soon as this
    // one closes. Cancelling skips Gravar, so the old choice stands.
    ini.UpdateFile();
    accept();
}

} // namespace qelt::orders
