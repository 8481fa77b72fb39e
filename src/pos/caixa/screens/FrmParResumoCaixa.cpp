/*
 * Chooses a past shift by date, user and till and shows its closing again. A change of date or
 * user reloads the shifts through CarregaCaixas, and each shift carries its batch number and till
 * description as item data. btnImpClick then asks for the closing stored for that batch and user:
 * if there is one, the current summary opens filled with it, otherwise the older summary screen is
 * used.
 */
#include "pos/caixa/screens/FrmParResumoCaixa.h"
#include "core/Direitos.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/ServicoResumoCaixa.h"
#include "pos/caixa/screens/FrmResumoCaixa.h"
#include "pos/caixa/screens/FrmResumoCaixaOld.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSqlQuery>

namespace qelt::pos {

using core::Dados;

TfrmParResumoCaixa::TfrmParResumoCaixa(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmParResumoCaixa");
    setWindowTitle(QStringLiteral("Parâmetros - Resumo Caixa"));
    auto* f = new QFormLayout(this);
    MaskInicio = new QDateEdit(contexto_.Relogio().Hoje(), this);
    MaskInicio->setCalendarPopup(true);
    MaskInicio->setDisplayFormat("dd/MM/yyyy");
    CbUsuario = new QComboBox(this);
    cbCaixa = new QComboBox(this);
    f->addRow(QStringLiteral("Data"), MaskInicio);
    f->addRow(QStringLiteral("Usuário"), CbUsuario);
    f->addRow(QStringLiteral("Caixa"), cbCaixa);
    auto* b = new QHBoxLayout;
    btnImp = new QPushButton(QStringLiteral("F4 | Imprimir"), this);
    bbSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    b->addWidget(btnImp);
    b->addWidget(bbSair);
    f->addRow(b);
    data::TQuery u(&Dados->Conexao);
    // whoever closed a till reprints his own closings; a supervisor anyone's
    const core::TSessao sessao = contexto_.Sessao();
    // Where TemUsuarios answers false, everyone sees the full list, as a supervisor does.
    // Otherwise the query is limited to the signed-in user, and :U exists only in that form, hence
    // the matching test before the parameter is set.
    const bool todos =
        core::TServicoDireitos(sessao).Supervisor() || !core::TServicoDireitos(sessao).TemUsuarios();
    u.SetSQL(todos ? QStringLiteral("SELECT CODIGO, LOGIN FROM USUARIOS ORDER BY LOGIN")
                   : QStringLiteral("SELECT CODIGO, LOGIN FROM USUARIOS WHERE CODIGO = :U ORDER BY LOGIN"));
    if (!todos) u.ParamByName("U").SetAsInteger(sessao.Usuario);
    u.Open();
    // The blank first entry carries -1, so no user is preselected and btnImpClick refuses until
    // one is picked.
    CbUsuario->addItem(QString(), -1);
    for (u.First(); !u.Eof(); u.Next())
        CbUsuario->addItem(u.FieldByName("LOGIN").AsString(), u.FieldByName("CODIGO").AsInteger());
    // F4 is the combo box's own popup key: the screen takes it first, so "F4 | Imprimir" prints
    for (QWidget* w : std::initializer_list<QWidget*>{CbUsuario, cbCaixa, MaskInicio})
        w->installEventFilter(this);
    // Connected after the list is filled, so filling it does not set off a shift query.
    connect(CbUsuario, &QComboBox::currentIndexChanged, this, [this] { CarregaCaixas(); });
    connect(MaskInicio, &QDateEdit::dateChanged, this, [this] { CarregaCaixas(); });
    connect(btnImp, &QPushButton::clicked, this, [this] { btnImpClick(); });
    connect(bbSair, &QPushButton::clicked, this, &QDialog::reject);
}

// Each showing goes back to today. dateChanged fires only when the date really differs, and then
// the shifts are reloaded; reopening on the same day keeps the list as it was.
void TfrmParResumoCaixa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    MaskInicio->setDate(contexto_.Relogio().Hoje());
}

// Leaving the user box reloads the shifts even if the user did not change, which also clears a
// shift already chosen. F4 returns true so the widget does not handle it as well.
bool TfrmParResumoCaixa::eventFilter(QObject* o, QEvent* e) {
    if (o == CbUsuario && e->type() == QEvent::FocusOut) CarregaCaixas();
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        btnImpClick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Refills the shifts for the user and date on screen. An item may read "08:00 - 14:00" and carry
// {12, "CAIXA 1"}: btnImpClick takes 12 as the batch and the text as the till's name. No shift is
// left selected, so one must be picked even when there is just one.
void TfrmParResumoCaixa::CarregaCaixas() {
    cbCaixa->clear();
    const int usuario = CbUsuario->currentData().isValid() ? CbUsuario->currentData().toInt() : -1;
    for (const TTurnoCaixa& t : TServicoResumoCaixa::Turnos(contexto_.Sessao(), usuario, MaskInicio->date()))
        cbCaixa->addItem(t.Periodo, QVariantList{t.Lote, t.Descricao});
    cbCaixa->setCurrentIndex(-1);
}

void TfrmParResumoCaixa::btnImpClick() {
    // Catches both the blank entry's -1 and an empty selection, whose invalid data converts to 0.
    if (CbUsuario->currentData().toInt() <= 0) {
        ui::ShowMessage(QStringLiteral("Selecione o usuário!"));
        return;
    }
    if (cbCaixa->currentIndex() < 0) {
        ui::ShowMessage(QStringLiteral("Selecione o Caixa!"));
        return;
    }
    const QVariantList turno = cbCaixa->currentData().toList();
    const int lote = turno.value(0).toInt(), usuario = CbUsuario->currentData().toInt();
    // The service checks the right to the batch when it is made, so a user who may not see it is
    // stopped here, before either screen is created.
    const TFechamentoGravado f = TServicoResumoCaixa(contexto_.Sessao(), lote, usuario).FechamentoGravado();
    if (f.Existe) {
        TfrmResumoCaixa r(contexto_, this);
        r.Tag = 2;
        r.Reimpressao = true;
        r.btnRecibo->show();
        r.FLote = lote;
        r.FUsuario = usuario;
        r.usuario = CbUsuario->currentText();
        r.data = MaskInicio->date().toString("dd/MM/yyyy");
        r.caixa = turno.value(1).toString();
        // Called by hand once the fields above are filled; the stored amounts are handed over
        // after it and before the modal loop starts.
        r.FormShow();
        r.MostraFechamento(f);
        ui::ExecModal(r);
        return;
    }
    // Reached when no closing entry is stored for the batch and user. This screen gets only the
    // batch and the user, with no stored amounts.
    TfrmResumoCaixaOld o(contexto_, this);
    o.setWindowTitle("Fechamento de Caixa - Usuário:" + Dados->vUsuario);
    o.pnImpressao->show();
    o.Tag = 2;
    o.FLote = lote;
    o.FUsuario = usuario;
    o.FormShow();
    ui::ExecModal(o);
}

// Serves F4 when the focus is on a widget without the event filter, such as one of the buttons.
void TfrmParResumoCaixa::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F4) {
        btnImpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace qelt::pos
