/*
 * Edits margins, quantities, percentages and sale prices in a grid that mirrors a vector of rows:
 * grid row r is linhas_[r] and grid column c is colunas_[c]. Abre loads the rows through the
 * service and draws them. From then on an edited cell goes into its row, the service recalculates
 * and saves that row, and the row is redrawn from memory. Concluding hands the whole vector to the
 * service and closes the dialog. The two derived classes only pick the variant and the object
 * name.
 */
#include "purchases/screens/ReajustePreco.h"

#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "purchases/Tabelas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

// The columns are chosen first because the table takes its column count and titles from them.
// servico_ can be built from contexto_ because contexto_ is declared earlier in the class.
TFormReajuste::TFormReajuste(core::TContextoAplicacao& contexto, TVarianteReajuste variante, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto_.Sessao(), variante) {
    setWindowTitle(QStringLiteral("Qelt ERP - Reajuste de preço."));
    if (variante == TVarianteReajuste::Compra) {
        // Each entry holds the title, the row's field, whether the user may edit it, and the
        // decimals; a negative number of decimals means plain text.
        colunas_ = {{"Código", "FK_PRODUTO", false, 0},
                    {"Cód. Barras", "CODBARRA", false, -1},
                    {"Descrição", "DESCRICAO", false, -1},
                    {"Qtd", "QTD", false, 3},
                    {"Pr.Compra", "VL_UNITARIO", false, 2}};
        // The cost columns go in before the margin, so Margem sits at index 5 without them and at
        // 7 with them. A column has to be found by its campo, not by a fixed number.
        if (servico_.ModoCusto()) colunas_.push_back({"% Custo", "PERC_CUSTO", true, 2});
        if (servico_.ModoCusto()) colunas_.push_back({"Pr. Custo", "PR_CUSTO2", false, 2});
        colunas_.push_back({"Margem", "PR_MARGEM", true, 2});
        colunas_.push_back({"Pr.Venda", "PR_VENDA", true, 2});
    } else {
        colunas_ = {{"Código", "ID_PRODUTO_LOC", false, 0},
                    {"Cód. de Barras", "COD_BARRAS", false, -1},
                    {"Descrição", "DESCRICAO_LOCAL", false, -1},
                    {"UN", "UND_S", false, -1},
                    {"Fator", "FATOR", false, -1},
                    {"Preço de Custo", "PRECO_S", false, 4},
                    {"Quantidade", "QUANT_S", true, 4},
                    {"Total", "QTD_TOTAL", false, 4},
                    {"Preço de Venda Antigo", "PR_ANTIGO", false, 2},
                    {"Margem de Lucro", "PR_MARGEM", true, 2},
                    {"Preço de Venda", "PR_VENDA", true, 2}};
    }
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    btnConcluir = new QPushButton(QStringLiteral("Concluir Precificação"), this);
    btnConcluir->setObjectName("btnConcluir");
    btnCadAuto = new QPushButton(QStringLiteral("Fator F5"), this);
    btnCadAuto->setObjectName("btnCadAuto");
    btnCadAuto->setVisible(variante == TVarianteReajuste::Preparada);
    for (QPushButton* b : {btnConcluir, btnCadAuto}) {
        // QDialog lets Enter press an autoDefault button; with this off, Enter typed in the grid
        // does not conclude the pricing.
        b->setAutoDefault(false);
        topo->addWidget(b);
    }
    topo->addStretch();
    layout->addLayout(topo);
    DBGrid1 = new QTableWidget(0, int(colunas_.size()), this);
    DBGrid1->setObjectName("DBGrid1");
    QStringList titulos;
    for (const TColuna& c : colunas_)
        titulos << QString::fromUtf8(c.titulo);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    layout->addWidget(DBGrid1);
    resize(variante == TVarianteReajuste::Compra ? (servico_.ModoCusto() ? 960 : 876) : 960, 480);
    connect(btnConcluir, &QPushButton::clicked, this, [this] { btnConcluirClick(); });
    connect(btnCadAuto, &QPushButton::clicked, this, [this] { btnCadAutoClick(); });
    connect(DBGrid1, &QTableWidget::cellChanged, this, [this](int r, int c) { celulaAlterada(r, c); });
}

void TFormReajuste::Abre(int id) {
    linhas_ = servico_.Abre(id);
    mostra();
}

void TFormReajuste::mostra() {
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(int(linhas_.size()));
    for (int r = 0; r < int(linhas_.size()); ++r)
        mostraLinha(r);
}

void TFormReajuste::mostraLinha(int r) {
    // setItem emits cellChanged, which runs celulaAlterada; without the blocker each redraw would
    // count as an edit and save the row again. Under mostra's own blocker, this one restores the
    // blocked state it found.
    const QSignalBlocker bloqueio(DBGrid1);
    const TRegistro& l = linhas_[size_t(r)];
    for (int c = 0; c < int(colunas_.size()); ++c) {
        const TColuna& col = colunas_[size_t(c)];
        const QString campo = QLatin1String(col.campo);
        const QString texto = col.casas < 0 ? l.S(campo) : br::FormataDecimal(l.N(campo), col.casas);
        auto* item = new QTableWidgetItem(texto);
        if (!col.editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        DBGrid1->setItem(r, c, item);
    }
}

void TFormReajuste::celulaAlterada(int r, int c) {
    if (r < 0 || r >= int(linhas_.size())) return;
    TRegistro& l = linhas_[size_t(r)];
    const QString campo = QLatin1String(colunas_[size_t(c)].campo);
    // Read before Set, because an edit of PR_VENDA itself overwrites the earlier price that Salva
    // receives.
    const double anterior = l.N("PR_VENDA");
    try {
        l.Set(campo, LeNumero(DBGrid1->item(r, c)->text()));
        // At most one of these matches, since campo is a single name. A typed PR_VENDA matches
        // none and goes straight to Salva.
        if (campo == QLatin1String("PERC_CUSTO")) servico_.AlteraPercCusto(l);
        if (campo == QLatin1String("QUANT_S")) servico_.AlteraQuantidade(l);
        if (campo == QLatin1String("PR_MARGEM")) servico_.AlteraMargem(l);
        servico_.Salva(l, anterior);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    // Runs after success and failure alike, so the cell shows the row's formatted value and
    // recalculated neighbours appear.
    mostraLinha(r);
}

void TFormReajuste::btnCadAutoClick() {
    const int r = DBGrid1->currentRow();
    // currentRow is -1 while no cell is current, as in an empty grid.
    if (r < 0 || r >= int(linhas_.size())) return;
    TRegistro& l = linhas_[size_t(r)];
    servico_.TrocaFator(l);
    servico_.Salva(l, l.N("PR_VENDA"));
    mostraLinha(r);
}

void TFormReajuste::btnConcluirClick() {
    try {
        servico_.Conclui(linhas_);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    accept();
}

void TFormReajuste::keyPressEvent(QKeyEvent* e) {
    // The button is hidden in the purchase variant, so there F5 falls through to QDialog.
    if (e->key() == Qt::Key_F5 && btnCadAuto->isVisible()) {
        btnCadAutoClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

TFrmReajustePrecoC::TFrmReajustePrecoC(core::TContextoAplicacao& contexto, QWidget* parent)
    : TFormReajuste(contexto, TVarianteReajuste::Compra, parent) {
    setObjectName("FrmReajustePrecoC");
}

TFrmReajustePreco::TFrmReajustePreco(core::TContextoAplicacao& contexto, QWidget* parent)
    : TFormReajuste(contexto, TVarianteReajuste::Preparada, parent) {
    setObjectName("FrmReajustePreco");
}

} // namespace qelt::purchases
