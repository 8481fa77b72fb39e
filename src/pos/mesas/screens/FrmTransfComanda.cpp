/*
 * Asks for an origin and a destination number and runs the transfer between them. TServicoMesas
 * holds the rules and stores the move, then the sale screen's pages are redrawn from the result. A
 * refusal shows its message and leaves the dialog open with the typed numbers, while success
 * closes it. The kind given to the constructor decides whether the numbers mean tables or rooms.
 */
#include "pos/mesas/screens/FrmTransfComanda.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "pos/mesas/screens/PaginasMesas.h"
#include "pos/venda/screens/FrmPDV.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace qelt::pos {

TfrmTransfComanda::TfrmTransfComanda(core::TContextoAplicacao& contexto, TFrmPDV& tela, TTipoMesa tipo,
                                     QWidget* parent)
    : QDialog(parent), contexto_(contexto), tela_(tela), tipo_(tipo) {
    setObjectName("frmTransfComanda");
    setWindowTitle(QStringLiteral("Transferir Mesa / Comanda"));
    auto* l = new QGridLayout(this);
    Label4 = new QLabel(QStringLiteral("Mesa / Comanda Origem"), this);
    Label2 = new QLabel(QStringLiteral("Mesa / Comanda Destino"), this);
    edtOrigem = new QLineEdit(this);
    edtDestino = new QLineEdit(this);
    for (QLineEdit* e : {edtOrigem, edtDestino}) {
        // The pattern also accepts an empty box, so a missing number is refused by Transfere with
        // its own message. Each validator is owned by its box.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
    }
    btnTransferir = new QPushButton(QStringLiteral("F5 | Transferir"), this);
    btnCancelar = new QPushButton(QStringLiteral("Esc | Cancelar"), this);
    l->addWidget(Label4, 0, 0);
    l->addWidget(edtOrigem, 1, 0);
    l->addWidget(Label2, 0, 1);
    l->addWidget(edtDestino, 1, 1);
    l->addWidget(btnTransferir, 2, 0);
    l->addWidget(btnCancelar, 2, 1);
    connect(btnTransferir, &QPushButton::clicked, this, [this] { Transferir(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Enter leads from origin to destination and on to the button. qOverload picks the setFocus
    // without arguments, since QWidget has another that takes a reason.
    connect(edtOrigem, &QLineEdit::returnPressed, edtDestino, qOverload<>(&QWidget::setFocus));
    connect(edtDestino, &QLineEdit::returnPressed, btnTransferir, qOverload<>(&QWidget::setFocus));
    edtOrigem->setFocus();
}

void TfrmTransfComanda::Transferir() {
    TTransferenciaMesa t;
    t.Origem = edtOrigem->text();
    t.Destino = edtDestino->text();
    t.Tipo = tipo_;
    // The mode text is derived from the kind, so the search for the destination's open sale and
    // the table check cannot disagree.
    t.Tela = TServicoMesas::TelaDoTipo(tipo_);
    t.Caixa = core::Dados->idCaixa;
    t.Lote = core::Dados->Lote;
    try {
        const TResultadoTransferencia r = TServicoMesas(contexto_.Sessao()).Transfere(t);
        // The pages are refreshed after the service has returned, because they read the lists
        // again. toInt can be used without a check here: Transfere has already refused a
        // destination that is not a number.
        tela_.Mesas().AposTransferencia(r, t.Destino.trimmed().toInt(), tipo_);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    ui::ShowMessage(QStringLiteral("Transferência de MESA/COMANDA realizada com sucesso!"));
    accept();
}

void TfrmTransfComanda::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) {
        Transferir();
        return;
    }
    QDialog::keyPressEvent(e); // Esc closes without transferring
}

} // namespace qelt::pos
