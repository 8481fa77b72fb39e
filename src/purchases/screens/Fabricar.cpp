/*
 * Lists production runs of a period and lets the user enter a new one directly in the last row of
 * the grid. The pending run lives in novo_ while temNovo_ is true; the cells are only a view of
 * it, rebuilt by mostraNovo(), and the stored rows above match runs_ by position. Keys typed on
 * the product cell build a search text in digitado_, which reloads produtos_ and picks the first
 * match. GravaNovo() stores the run when the user leaves the row, presses Enter in the last column
 * or closes the dialog, and Lista() then rebuilds the grid.
 */
#include "purchases/screens/Fabricar.h"

#include "core/ContextoAplicacao.h"
#include "dados/Dados.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/Tabelas.h"
#include "purchases/screens/TelaLista.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

namespace {

// Column positions in the grid; the last name is their number, 5, and not a column.
enum { fbData, fbCodigo, fbProduto, fbQuantidade, fbNFe, fbColunas };

// True means the key may reach the search field. Keys that produce no text, such as the arrows,
// pass as well, so the cursor can still be moved.
bool SoDigitosFabrica(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return k->text().isEmpty() || br::DigitoAscii(k->text().at(0));
    }
}

// Returns an item without an owner; the table takes it over in setItem(). Items are editable by
// default, so read-only cells need the flag removed.
QTableWidgetItem* CelulaFabrica(const QString& texto, bool editavel, bool direita = false) {
    auto* item = new QTableWidgetItem(texto);
    if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (direita) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString QuantidadeFabrica(double q) {
    return br::FormataDecimal(q, 4);
}

} // namespace

TfrmFabricar::TfrmFabricar(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto.Sessao()),
      qryFabrica(&contexto.Sessao().Banco()) {
    setObjectName(QStringLiteral("frmFabricar"));
    setWindowTitle(QStringLiteral("Fabricar Produto"));
    // The combo exists only while a new row is open. It must be null before carregaProdutos() runs
    // further down, since that method tests it to decide whether there is a list to fill.
    cbxProduto = nullptr;
    auto* l = new QVBoxLayout(this);
    grpLocalizar = new QGroupBox(QStringLiteral("F5 | Localizar "), this);
    auto* g = new QHBoxLayout(grpLocalizar);
    edtInicio = new QLineEdit(grpLocalizar);
    edtFim = new QLineEdit(grpLocalizar);
    for (QLineEdit* e : {edtInicio, edtFim})
        e->setInputMask(QStringLiteral("99/99/9999"));
    ui::PeriodoDoMes(edtInicio, edtFim);
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar"), grpLocalizar);
    btnFiltrar->setAutoDefault(false);
    edtLocalizar = new QLineEdit(grpLocalizar);
    edtLocalizar->setObjectName(QStringLiteral("edtLocalizar"));
    edtLocalizar->setPlaceholderText(QString::fromUtf8("F6 | código do produto (só números)"));
    g->addWidget(edtInicio);
    g->addWidget(new QLabel(QStringLiteral("até"), grpLocalizar));
    g->addWidget(edtFim);
    g->addWidget(btnFiltrar);
    g->addWidget(edtLocalizar, 1);
    l->addWidget(grpLocalizar);
    DBGrid1 = new QTableWidget(0, fbColunas, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Cód."),
                                        QStringLiteral("Produto"), QStringLiteral("Quantidade"),
                                        QStringLiteral("NFe")});
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    l->addWidget(DBGrid1, 1);
    auto* botoes = new QHBoxLayout;
    btnNovo = new QPushButton(QStringLiteral("Insert / F2 | Nova produção"), this);
    btnNovo->setObjectName(QStringLiteral("btnNovo"));
    btnExcluir = new QPushButton(QStringLiteral("Ctrl+Delete | Excluir produção"), this);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    for (QPushButton* b : {btnNovo, btnExcluir}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addWidget(new QLabel(QString::fromUtf8("Enter na coluna NFe grava a nova produção"), this), 1);
    l->addLayout(botoes);
    resize(900, 520);

    contexto_.UsaMenu(QStringLiteral("MnFabricarProduto"));
    core::Dados->Habilitacoes(QStringLiteral("MnFabricarProduto"), objectName());
    const auto sessao = contexto_.Sessao();
    // Permite is a callable that may be empty, and calling an empty one would fail. Without it, or
    // without the right, the screen is read-only: this one flag governs inserting and deleting
    // too.
    editavel_ = sessao.Permite && sessao.Permite(QStringLiteral("EDITAR"));
    if (!editavel_) DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnNovo->setEnabled(editavel_);
    btnExcluir->setEnabled(editavel_);
    connect(btnNovo, &QPushButton::clicked, this, [this] {
        NovoRegistro();
        DBGrid1->setFocus();
    });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { ExcluiAtual(); });
    carregaProdutos({});

    connect(btnFiltrar, &QPushButton::clicked, this, [this] {
        Lista();
        edtLocalizar->setFocus();
    });
    connect(edtLocalizar, &QLineEdit::textChanged, this, [this] { Lista(); });
    connect(DBGrid1, &QTableWidget::cellChanged, this, &TfrmFabricar::celulaAlterada);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TfrmFabricar::celulaMudou);
    edtLocalizar->installEventFilter(this);
    DBGrid1->installEventFilter(this);
}

void TfrmFabricar::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // mostrando_ is set on the first show and stays set, so showing the dialog again neither
    // resizes the columns nor reloads the list, which would drop a pending run.
    if (mostrando_) return;
    mostrando_ = true;
    ui::LargurasProporcionais(DBGrid1, {12, 8, 56, 14, 10}, width());
    Lista();
}

// Refreshes produtos_ even when there is no combo, and the combo only if a new row is open. After
// a failed query the list is empty rather than outdated.
void TfrmFabricar::carregaProdutos(const QString& texto) {
    try {
        produtos_ = servico_.Produtos(texto);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        produtos_.clear();
    }
    if (!cbxProduto) return;
    // Replacing the model changes the current index, and the signals for that are held back
    // because no user made the choice.
    const QSignalBlocker bloqueio(cbxProduto);
    auto* modelo = new QStandardItemModel(0, 3, cbxProduto);
    modelo->setHorizontalHeaderLabels(
        {QStringLiteral("Cód."), QStringLiteral("Descrição"), QStringLiteral("Qtd")});
    // The model rows follow the order of produtos_, so the index that the combo reports can be
    // used directly on that list.
    for (const TProdutoFabricado& p : produtos_)
        modelo->appendRow({new QStandardItem(QString::number(p.CODIGO)), new QStandardItem(p.DESCRICAO),
                           new QStandardItem(QuantidadeFabrica(p.QTD_ATUAL))});
    cbxProduto->setModel(modelo);
    cbxProduto->setModelColumn(1);
    // The new model knows nothing of the earlier choice, so the row is looked up again by product
    // code. It stays -1, nothing selected, when the narrowed list lacks that product.
    int atual = -1;
    for (int i = 0; i < produtos_.size(); ++i)
        if (produtos_[i].CODIGO == novo_.FK_PRODUTO) atual = i;
    cbxProduto->setCurrentIndex(atual);
}

// Rebuilds the grid from the stored runs. A bad period or a failed query leaves grid and pending
// run as they are; past that point an unsaved run is discarded.
void TfrmFabricar::Lista() {
    QDate inicio, fim;
    if (!LePeriodo(edtInicio, edtFim, inicio, fim)) return;
    try {
        runs_ = servico_.Lista(inicio, fim);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    // Emptying and filling the table would otherwise fire celulaMudou() and celulaAlterada(), and
    // the first could try to store the pending run halfway through.
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(0);
    // Removing the rows also destroys the combo placed in the new one, so the pointer is cleared
    // before anything can use it.
    cbxProduto = nullptr;
    temNovo_ = false;
    DBGrid1->setRowCount(int(runs_.size()));
    for (int r = 0; r < runs_.size(); ++r) {
        const TFabricacao& f = runs_[r];
        DBGrid1->setItem(r, fbData, CelulaFabrica(f.DATA.toString(QStringLiteral("dd/MM/yyyy")), false));
        DBGrid1->setItem(r, fbCodigo, CelulaFabrica(QString::number(f.FK_PRODUTO), false, true));
        DBGrid1->setItem(r, fbProduto, CelulaFabrica(f.DESCRICAO, false));
        DBGrid1->setItem(r, fbQuantidade, CelulaFabrica(QuantidadeFabrica(f.QUANTIDADE), false, true));
        DBGrid1->setItem(
            r, fbNFe,
            CelulaFabrica(f.NUMERO_NFE > 0 ? QString::number(f.NUMERO_NFE) : QString(), false, true));
    }
}

void TfrmFabricar::NovoRegistro() {
    // Only one run can be pending at a time; a second request is ignored until the first is stored
    // or dropped.
    if (!editavel_ || temNovo_) return;
    novo_ = TServicoFabricacao::Nova(contexto_.Relogio().Hoje());
    temNovo_ = true;
    // The row count before the insertion is the index of the new row: with 3 stored runs it is 3.
    // Other methods find the row as rowCount() - 1, so it must remain the last one.
    const int r = DBGrid1->rowCount();
    {
        const QSignalBlocker bloqueio(DBGrid1);
        DBGrid1->insertRow(r);
        cbxProduto = new QComboBox(DBGrid1);
        cbxProduto->setObjectName(QStringLiteral("cbxProduto"));
        auto* vista = new QTableView(cbxProduto);
        vista->setSelectionBehavior(QAbstractItemView::SelectRows);
        vista->verticalHeader()->hide();
        cbxProduto->setView(vista);
        DBGrid1->setCellWidget(r, fbProduto, cbxProduto);
        connect(cbxProduto, &QComboBox::activated, this,
                [this](int i) { EscolheProduto(i >= 0 && i < produtos_.size() ? produtos_[i].CODIGO : 0); });
    }
    // This has to follow the creation of the combo, because it is also what fills the combo with
    // the full product list.
    esqueceDigitado();
    mostraNovo();
    DBGrid1->setCurrentCell(r, fbProduto);
}

// Writes novo_ into the last row, with zero values shown as blanks; only quantity and NFe accept
// typing. Signals are blocked because setItem() would call celulaAlterada(), which calls this
// method again, without end.
void TfrmFabricar::mostraNovo() {
    if (!temNovo_) return;
    const QSignalBlocker bloqueio(DBGrid1);
    const int r = DBGrid1->rowCount() - 1;
    DBGrid1->setItem(r, fbData, CelulaFabrica(novo_.DATA.toString(QStringLiteral("dd/MM/yyyy")), false));
    DBGrid1->setItem(
        r, fbCodigo,
        CelulaFabrica(novo_.FK_PRODUTO > 0 ? QString::number(novo_.FK_PRODUTO) : QString(), false, true));
    DBGrid1->setItem(r, fbProduto, CelulaFabrica(novo_.DESCRICAO, false));
    DBGrid1->setItem(
        r, fbQuantidade,
        CelulaFabrica(novo_.QUANTIDADE > 0 ? QuantidadeFabrica(novo_.QUANTIDADE) : QString(), true, true));
    DBGrid1->setItem(
        r, fbNFe,
        CelulaFabrica(novo_.NUMERO_NFE > 0 ? QString::number(novo_.NUMERO_NFE) : QString(), true, true));
}

// The position in produtos_ is found by pointer distance, so the third product gives index 2.
// setCurrentIndex() does not emit activated, so the combo does not call back here.
void TfrmFabricar::EscolheProduto(int codigo) {
    if (!temNovo_) return;
    novo_.FK_PRODUTO = codigo;
    for (const TProdutoFabricado& p : produtos_)
        if (p.CODIGO == codigo && cbxProduto) cbxProduto->setCurrentIndex(int(&p - produtos_.constData()));
    mostraNovo();
}

// Each accepted character lengthens the search, so typing a and then b looks up A and then AB. The
// first product found becomes the choice; if none is found, novo_ keeps its earlier product.
void TfrmFabricar::DigitaProduto(QChar c) {
    static const QString recusados = QStringLiteral("\"',<>\\^_`|~");
    if (!c.isPrint() || recusados.contains(c)) return;
    digitado_ += c.toUpper();
    carregaProdutos(digitado_);
    if (!produtos_.isEmpty() && produtos_.first().CODIGO > 0 && !digitado_.isEmpty())
        EscolheProduto(produtos_.first().CODIGO);
}

// chop() on an empty text does nothing. Once the text is empty the full list comes back, and the
// product already chosen is not replaced by its first entry.
void TfrmFabricar::ApagaDigitado() {
    digitado_.chop(1);
    carregaProdutos(digitado_);
    if (!produtos_.isEmpty() && produtos_.first().CODIGO > 0 && !digitado_.isEmpty())
        EscolheProduto(produtos_.first().CODIGO);
}

void TfrmFabricar::esqueceDigitado() {
    digitado_.clear();
    carregaProdutos({});
}

// Takes the typed text into novo_ and draws the row again, so a quantity entered as 2 comes back
// with four decimals. Stored rows are ignored.
void TfrmFabricar::celulaAlterada(int r, int c) {
    if (!temNovo_ || r != DBGrid1->rowCount() - 1) return;
    const QString texto = DBGrid1->item(r, c)->text();
    if (c == fbQuantidade) novo_.QUANTIDADE = LeNumero(texto);
    if (c == fbNFe) novo_.NUMERO_NFE = int(LeNumero(texto));
    mostraNovo();
}

void TfrmFabricar::celulaMudou(int r, int c, int rAnterior, int cAnterior) {
    if (!temNovo_) return;
    const int rNovo = DBGrid1->rowCount() - 1;
    // Only moves that start in the new row matter. Moving within it can settle the product; moving
    // to another row stores the run.
    if (rAnterior == rNovo && (c != cAnterior || r != rAnterior)) {
        // leaving the product column: its description is copied and the search forgotten
        if (cAnterior == fbProduto) {
            // The description is copied before esqueceDigitado(), which replaces the contents of
            // produtos_.
            for (const TProdutoFabricado& p : produtos_)
                if (p.CODIGO == novo_.FK_PRODUTO && p.DESCRICAO != novo_.DESCRICAO)
                    novo_.DESCRICAO = p.DESCRICAO;
            esqueceDigitado();
            mostraNovo();
        }
        // A negative row means that no cell is current, which is not the user choosing another
        // row, so nothing is stored.
        if (r != rAnterior && r >= 0) GravaNovo();
    }
}

// True means that nothing is left pending, including when there was no new run at all. reject()
// uses the result to decide whether the dialog may close.
bool TfrmFabricar::GravaNovo() {
    if (!temNovo_) return true;
    try {
        servico_.Grava(novo_);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        // The cursor returns to the quantity of the unsaved row with signals blocked, so this move
        // does not enter celulaMudou() while the failure is being handled.
        const QSignalBlocker bloqueio(DBGrid1);
        DBGrid1->setCurrentCell(DBGrid1->rowCount() - 1, fbQuantidade);
        return false;
    }
    esqueceDigitado();
    Lista();
    return true;
}

void TfrmFabricar::ExcluiAtual() {
    if (!editavel_) return;
    const int r = DBGrid1->currentRow();
    // The new row has no entry in runs_, so it is handled before the index check. Reloading the
    // list is enough to drop it.
    if (temNovo_ && r == DBGrid1->rowCount() - 1) {
        // a run not stored yet is only dropped
        Lista();
        return;
    }
    if (r < 0 || r >= runs_.size()) return;
    if (!ui::AskYesNo(QStringLiteral("Confirma a exclusão da produção de %1 (%2)?")
                          .arg(runs_[r].DESCRICAO, QuantidadeFabrica(runs_[r].QUANTIDADE)),
                      QStringLiteral("Confirmação")))
        return;
    try {
        servico_.Exclui(runs_[r].CODIGO);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Runs after a failed deletion as well, so the grid again shows what is stored.
    Lista();
}

// An empty pdf opens the report on screen; any other value is the target of the export.
void TfrmFabricar::Imprime(const QString& pdf) {
    QDate inicio, fim;
    if (!LePeriodo(edtInicio, edtFim, inicio, fim)) return;
    ComBotao(nullptr, [&] {
        servico_.PreparaImpressao(qryFabrica, inicio, fim);
        qryFabrica.Open();
        report::TRelatorio rel;
        CarregaRelatorio(rel, QStringLiteral("RelFabrica"));
        rel.RegistrarDataSet(QStringLiteral("frxDBFabrica"), qryFabrica);
        QString parametro =
            QStringLiteral("PERÍODO DE ") + edtInicio->text() + QStringLiteral(" ATÉ ") + edtFim->text();
        if (!edtLocalizar->text().isEmpty()) parametro += QStringLiteral(" | FILTRO:") + edtLocalizar->text();
        rel.Variavel(QStringLiteral("PARAMETRO"), parametro);
        if (pdf.isEmpty())
            rel.ShowReport();
        else
            rel.ExportarPDF(pdf);
    });
}

void TfrmFabricar::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F4:
        Imprime();
        return;
    case Qt::Key_F6:
        edtLocalizar->setFocus();
        return;
    case Qt::Key_F2:
        // click() does nothing on a disabled button, so F2 respects the permission set in the
        // constructor.
        btnNovo->click();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// Handles the grid's keys before the table does; returning true stops a key there. The order of
// the tests matters, as Ctrl+Delete and the insert keys must win over the product search at the
// end.
bool TfrmFabricar::eventFilter(QObject* o, QEvent* e) {
    // A partly typed search does not survive the grid gaining or losing the focus, so the next key
    // starts a new one.
    if (o == DBGrid1 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        if (!digitado_.isEmpty()) esqueceDigitado();
    }
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == edtLocalizar) return !SoDigitosFabrica(k);
    if (o != DBGrid1) return QDialog::eventFilter(o, e);
    const int r = DBGrid1->currentRow(), c = DBGrid1->currentColumn();
    const bool naLinhaNova = temNovo_ && r == DBGrid1->rowCount() - 1;
    if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
        ExcluiAtual();
        return true;
    }
    // Down starts a new run from the last stored row. It also works in an empty grid, where the
    // current row is -1 and rowCount() - 1 is -1 too.
    if (k->key() == Qt::Key_Insert || k->key() == Qt::Key_F2 ||
        (k->key() == Qt::Key_Down && r == DBGrid1->rowCount() - 1 && !naLinhaNova)) {
        NovoRegistro();
        return true;
    }
    // Enter walks one column to the right and stores the run from the NFe column of the new row.
    // On that column of a stored row it does nothing, but it is still consumed.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (naLinhaNova && c == fbNFe) {
            GravaNovo();
        } else if (c >= 0 && c < fbNFe) {
            DBGrid1->setCurrentCell(r, c + 1);
        }
        return true;
    }
    if (naLinhaNova && c == fbProduto) {
        if (k->key() == Qt::Key_Backspace) {
            ApagaDigitado();
            return true;
        }
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            DigitaProduto(k->text().at(0));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmFabricar::reject() {
    // A run with a product or a quantity is stored before closing, and if that fails the dialog
    // stays open so the data can be corrected. A new row with neither is dropped without a
    // message.
    if (temNovo_ && (novo_.FK_PRODUTO > 0 || novo_.QUANTIDADE > 0) && !GravaNovo()) return;
    QDialog::reject();
}

} // namespace qelt::purchases
