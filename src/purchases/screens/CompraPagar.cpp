/*
 * Lets the user split a purchase's value into instalments, adjust them and conclude or cancel. The
 * working data is plano_: Gerar and Excluir change it and mostraParcelas redraws the grid from it.
 * Cells edited by hand travel the other way only on conclusion, when leGrade copies them into the
 * plan before Conclui checks it. A plan that passes is copied to concluido_, which is what the
 * caller gets from Plano(). Concluding and the cancel button also set two flags in the application
 * context, for closing the purchase and for calling the printout.
 */
#include "purchases/screens/CompraPagar.h"

#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "purchases/Tabelas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

using core::Dados;

TfrmCPParcela::TfrmCPParcela(core::TContextoAplicacao& contexto, int idCompra_, double vValor_,
                             QWidget* parent)
    : QDialog(parent), contexto_(contexto), idCompra(idCompra_), vValor(vValor_), plano_(idCompra_, vValor_) {
    setObjectName("frmCPParcela");
    setWindowTitle(QStringLiteral("Contas à Pagar - Parcelas"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    const auto caixa = [this](const char* nome, const QString& texto, bool leitura) {
        auto* e = new QLineEdit(texto, this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(leitura);
        // Limits the characters, not the shape of the number: empty text passes too, and the
        // conversion is left to the plan.
        if (!leitura) e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9,]*"), e));
        return e;
    };
    edtSubtotal = caixa("edtSubtotal", TPlanoParcelas::Formata(vValor), true);
    edtTotal = caixa("edtTotal", TPlanoParcelas::Formata(vValor), true);
    edtParcela = caixa("edtParcela", QStringLiteral("1"), false);
    edtIntervalo = caixa("edtIntervalo", QStringLiteral("1"), false);
    edtEntrada = caixa("edtEntrada", QStringLiteral("0,00"), false);
    campos->addRow(QStringLiteral("SubTotal"), edtSubtotal);
    campos->addRow(QStringLiteral("Entrada(Dinheiro)"), edtEntrada);
    campos->addRow(QStringLiteral("Total"), edtTotal);
    campos->addRow(QStringLiteral("Parcelas"), edtParcela);
    campos->addRow(QStringLiteral("Intervalo"), edtIntervalo);
    layout->addLayout(campos);
    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Documento"), QStringLiteral("Vencimento"), QStringLiteral("Valor")});
    layout->addWidget(DBGrid1);
    lblTotalParcelas = new QLabel(this);
    lblTotalParcelas->setObjectName("lblTotalParcelas");
    layout->addWidget(lblTotalParcelas);
    auto* botoes = new QHBoxLayout;
    cxGerar = new QPushButton(QStringLiteral("F2 | Gerar"), this);
    cxExcluir = new QPushButton(QStringLiteral("F3 | Excluir"), this);
    cxVoltar = new QPushButton(QStringLiteral("F4 | Cancelar"), this);
    cxAvancar = new QPushButton(QStringLiteral("F5 | Concluir"), this);
    for (auto [b, nome] : {std::pair{cxGerar, "cxGerar"}, std::pair{cxExcluir, "cxExcluir"},
                           std::pair{cxVoltar, "cxVoltar"}, std::pair{cxAvancar, "cxAvancar"}}) {
        b->setObjectName(QLatin1String(nome));
        // Push buttons in a QDialog are auto-default, so Enter would press one of them. Here Enter
        // moves between the fields instead.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    connect(cxGerar, &QPushButton::clicked, this, [this] { cxGerarClick(); });
    connect(cxExcluir, &QPushButton::clicked, this, [this] { cxExcluirClick(); });
    connect(cxVoltar, &QPushButton::clicked, this, [this] { cxVoltarClick(); });
    connect(cxAvancar, &QPushButton::clicked, this, [this] { cxAvancarClick(); });
    // Fires on Enter or when the field loses focus. It refreshes the total but does not redraw the
    // instalments; that waits for Gerar.
    connect(edtEntrada, &QLineEdit::editingFinished, this, [this] {
        plano_.InformaEntrada(edtEntrada->text());
        edtTotal->setText(TPlanoParcelas::Formata(plano_.Total()));
    });
    mostraParcelas();
}

void TfrmCPParcela::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    edtParcela->setFocus();
}

// Rewrites the whole grid from the plan, so cell edits that leGrade has not read yet are replaced.
// Signals are blocked meanwhile, so filling the cells does not look like user edits to a listener.
void TfrmCPParcela::mostraParcelas() {
    const QSignalBlocker bloqueio(DBGrid1);
    const auto& ps = plano_.Parcelas();
    DBGrid1->setRowCount(int(ps.size()));
    for (int r = 0; r < int(ps.size()); ++r) {
        auto* doc = new QTableWidgetItem(ps[size_t(r)].Doc);
        // The document is fixed, while due date and value stay editable and are read back by
        // leGrade.
        doc->setFlags(doc->flags() & ~Qt::ItemIsEditable);
        DBGrid1->setItem(r, 0, doc);
        DBGrid1->setItem(
            r, 1, new QTableWidgetItem(ps[size_t(r)].Vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
        DBGrid1->setItem(r, 2, new QTableWidgetItem(TPlanoParcelas::Formata(ps[size_t(r)].Valor)));
    }
    lblTotalParcelas->setText(QStringLiteral("Total Parcelas: ") +
                              TPlanoParcelas::Formata(plano_.SomaParcelas()));
}

// Grid row r belongs to instalment r, as mostraParcelas laid them out. The amount is taken and
// rounded on each row, but a date that does not parse is ignored: with "31/02/2030" typed, the
// instalment keeps its earlier due date.
void TfrmCPParcela::leGrade() {
    auto& ps = plano_.Parcelas();
    for (int r = 0; r < DBGrid1->rowCount() && r < int(ps.size()); ++r) {
        const QDate d =
            QDate::fromString(DBGrid1->item(r, 1)->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) ps[size_t(r)].Vencimento = d;
        ps[size_t(r)].Valor = br::ArredondaReais(LeNumero(DBGrid1->item(r, 2)->text()));
    }
}

void TfrmCPParcela::cxGerarClick() {
    cxGerar->setEnabled(false);
    try {
        // Repeated here because F2 presses the button without moving the focus, so a down payment
        // still being typed has not triggered editingFinished yet.
        plano_.InformaEntrada(edtEntrada->text());
        edtTotal->setText(TPlanoParcelas::Formata(plano_.Total()));
        // Due dates count from the context's clock, not from a direct read of the system date.
        plano_.Gera(edtParcela->text(), edtIntervalo->text(), contexto_.Relogio().Hoje());
        // Reached only if Gera succeeded; after an ECompra, vValor keeps its earlier value.
        vValor = plano_.Total();
    } catch (const ECompra& e) {
        ui::ShowMessage(e.Message());
    }
    cxGerar->setEnabled(true);
    mostraParcelas();
}

void TfrmCPParcela::cxExcluirClick() {
    cxExcluir->setEnabled(false);
    plano_.Exclui();
    mostraParcelas();
    cxExcluir->setEnabled(true);
}

void TfrmCPParcela::cxVoltarClick() {
    contexto_.PodeFecharCompra(false);
    contexto_.ChamaImpressao(false);
    // Leaves Plano() empty, so the caller can tell a cancelled dialog from a concluded one.
    concluido_.reset();
    reject();
}

void TfrmCPParcela::cxAvancarClick() {
    // Has to come first, so that Conclui judges the values as edited in the grid.
    leGrade();
    try {
        plano_.Conclui();
    } catch (const ECompra& e) {
        ui::ShowMessage(e.Message());
        // The dialog stays open with the grid as typed, ready for correction, and neither flag is
        // touched.
        return;
    }
    // Copied before accept(), so the result is in place when the modal call returns.
    concluido_ = plano_;
    contexto_.PodeFecharCompra(true);
    contexto_.ChamaImpressao(true);
    accept();
}

void TfrmCPParcela::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        // click() does nothing on a disabled button, so the key is held back just as the mouse is
        // while a slot has its button disabled.
        cxGerar->click();
        return;
    case Qt::Key_F3:
        cxExcluir->click();
        return;
    case Qt::Key_F4:
        cxVoltar->click();
        return;
    case Qt::Key_F5:
        cxAvancar->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With the grid focused, Enter is not turned into a move to the next field but goes on to
        // QDialog.
        if (!DBGrid1->hasFocus()) {
            focusNextChild();
            return;
        }
        break;
    case Qt::Key_Escape:
        // QDialog would answer Esc with reject(), closing without cxVoltarClick and the flags it
        // clears.
        return; // Esc only in the number boxes, as typing
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

} // namespace qelt::purchases
