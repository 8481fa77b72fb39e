/*
 * Runs the form that moves an amount between two accounts: the chosen origin decides what the
 * destination list offers, the fields are gathered into a request, and a TServicoTransferencia
 * checks that request and then carries it out. The button and F2 lead to the same handler, both
 * through registers::Protegido. Each use builds its own service from the context's session. The
 * tab closes after a success or a "no" to the question, and stays open after a refusal or a failed
 * transfer.
 */
#include "finance/screens/Transferencia.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/screens/Aba.h"
#include "finance/screens/Financas.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Protegido.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

TfrmTransferencia::TfrmTransferencia(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto) {
    setObjectName("frmTransferencia");
    setWindowTitle(QString::fromUtf8("Transferência entre contas"));
    cbOrigem = new QComboBox(this);
    cbOrigem->setObjectName("cbOrigem");
    cbDestino = new QComboBox(this);
    cbDestino->setObjectName("cbDestino");
    edtData = new QLineEdit(this);
    edtData->setObjectName("edtData");
    // The 0 positions accept digits but do not require them, so text() can still return an
    // incomplete date.
    edtData->setInputMask(QStringLiteral("00/00/0000;_"));
    edtData->setText(contexto_.Relogio().Hoje().toString(QStringLiteral("dd/MM/yyyy")));
    edtValor = new QLineEdit(QStringLiteral("0,00"), this);
    edtValor->setObjectName("edtValor");
    edtValor->setAlignment(Qt::AlignRight);
    // digits and the comma only
    edtValor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), edtValor));
    btnTransferir = new QPushButton(QStringLiteral("F2 | Transferir"), this);
    btnTransferir->setObjectName("btnTransferir");
    btnSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    btnSair->setObjectName("btnSair");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Conta de Origem"), cbOrigem);
    form->addRow(QStringLiteral("Conta de Destino"), cbDestino);
    form->addRow(QString::fromUtf8("Data de Emissão"), edtData);
    form->addRow(QStringLiteral("Valor"), edtValor);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnTransferir);
    botoes->addWidget(btnSair);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addStretch();
    lay->addLayout(botoes);

    connect(btnTransferir, &QPushButton::clicked, this,
            [this] { registers::Protegido([this] { btnTransferirClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { FechaAba(this); });
    connect(cbOrigem, &QComboBox::currentIndexChanged, this,
            [this] { registers::Protegido([this] { cbOrigemChange(); }); });
    InstalaTeclas(this, this);
    carregaOrigem();
}

// Fills the origin list and leaves it with no choice. Signals are blocked because the first
// addItem on an empty combo selects that row, which would run cbOrigemChange for a choice nobody
// made; the explicit call at the end fills the destination list once instead.
void TfrmTransferencia::carregaOrigem() {
    const QSignalBlocker b(cbOrigem);
    cbOrigem->clear();
    for (const TConta& c : TServicoTransferencia(contexto_.Sessao()).Contas())
        cbOrigem->addItem(c.Descricao, c.Codigo);
    cbOrigem->setCurrentIndex(-1);
    cbOrigemChange();
}

// Rebuilds the destination list whenever the origin changes, passing Contas the origin's code, or
// -1 when none is chosen. Any earlier destination is dropped, and the index goes back to -1
// because addItem would otherwise leave the first account selected.
void TfrmTransferencia::cbOrigemChange() {
    cbDestino->clear();
    const int origem = cbOrigem->currentIndex() >= 0 ? cbOrigem->currentData().toInt() : -1;
    for (const TConta& c : TServicoTransferencia(contexto_.Sessao()).Contas(origem))
        cbDestino->addItem(c.Descricao, c.Codigo);
    cbDestino->setCurrentIndex(-1);
}

// An account without a selected row keeps the request's default code and name. Date and amount
// travel as typed text, with no conversion here.
TPedidoTransferencia TfrmTransferencia::pedido() const {
    TPedidoTransferencia p;
    if (cbOrigem->currentIndex() >= 0) {
        p.Origem = cbOrigem->currentData().toInt();
        p.NomeOrigem = cbOrigem->currentText();
    }
    if (cbDestino->currentIndex() >= 0) {
        p.Destino = cbDestino->currentData().toInt();
        p.NomeDestino = cbDestino->currentText();
    }
    p.Data = edtData->text();
    p.Valor = edtValor->text();
    return p;
}

void TfrmTransferencia::btnTransferirClick() {
    // F2 comes through eventFilter and does not depend on the button's state, so the disabled
    // button has to be tested here to stop a second run during a transfer.
    if (!btnTransferir->isEnabled()) return;
    TServicoTransferencia servico(contexto_.Sessao());
    const TPedidoTransferencia p = pedido();
    // the form is checked before the question: a "yes" to an incomplete form only led to a refusal
    if (const auto recusa = servico.Confere(p)) {
        ui::ShowMessage(recusa->Mensagem);
        if (recusa->Campo == TRecusaTransferencia::Origem) cbOrigem->setFocus();
        if (recusa->Campo == TRecusaTransferencia::Destino) cbDestino->setFocus();
        if (recusa->Campo == TRecusaTransferencia::Valor) edtValor->setFocus();
        return;
    }
    if (!ui::AskYesNo(QString::fromUtf8("Deseja realmente fazer transferência?"),
                      QString::fromUtf8("Confirmação"))) {
        FechaAba(this);
        return;
    }
    btnTransferir->setEnabled(false);
    try {
        // Read inside the try, so a failure here is reported like a failed transfer. With the
        // company query closed or empty, both plan codes are sent as 0.
        const data::TQuery& e = Dados->qryEmpresa;
        const int debito =
            e.Active() && !e.IsEmpty() ? e.FieldByName("ID_PLANO_TRANSFERENCIA_D").AsInteger() : 0;
        const int credito =
            e.Active() && !e.IsEmpty() ? e.FieldByName("ID_PLANO_TRANSFERENCIA_C").AsInteger() : 0;
        servico.Transfere(p, debito, credito);
    } catch (const std::exception&) {
        btnTransferir->setEnabled(true);
        ui::ShowMessage(QString::fromUtf8("Transferência não foi realizada! "));
        return;
    }
    ui::ShowMessage(QString::fromUtf8("Transferência realizada com sucesso!"));
    // Enabled only once ShowMessage has returned, so an F2 handled before that is ignored.
    btnTransferir->setEnabled(true);
    FechaAba(this);
}

bool TfrmTransferencia::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F2) {
        registers::Protegido([this] { btnTransferirClick(); });
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        FechaAba(this);
        return true;
    }
    // Enter moves to the next field as Tab does, except on a button, where the key goes on to the
    // base class.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(o)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

QWidget* CriaTransferencia(core::TContextoAplicacao& contexto, QWidget* parent) {
    return new TfrmTransferencia(contexto, parent);
}

} // namespace qelt::finance
