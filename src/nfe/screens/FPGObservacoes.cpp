/*
 * Asks the user for a text in a modal dialog that serves three uses: a plain observation, the keys
 * of referenced notes, and the observations stored in a note's header. Without a mode call it is
 * the plain one; ModoReferencias or ModoObservacoesNFe has to be called before the dialog is shown
 * to switch on the extra widgets. The handlers tell the modes apart by whether edtOBS is hidden
 * and by the service and note pointers, which the dialog doesn't own. The caller finds the plain
 * text in vObservacao afterwards, and cancelling leaves that empty.
 */
#include "nfe/screens/FPGObservacoes.h"

#include "nfe/ServicoNFe.h"
#include "platform/ui/Dialogs.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::nfe {

TfrmFPGObservacoes::TfrmFPGObservacoes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFPGObservacoes"));
    setWindowTitle(QStringLiteral("Operações"));
    auto* l = new QVBoxLayout(this);
    lbl_titulo = new QLabel(QStringLiteral("QELT ERP - Observações"), this);
    Panel1 = new QLabel(QStringLiteral("Insira as observações desejadas abaixo"), this);
    Memo1 = new QPlainTextEdit(this);
    edtOBS = new QPlainTextEdit(this);
    // Hidden explicitly, so showing the dialog doesn't bring it up; a mode method has to show it.
    // The grid and the two buttons below follow the same rule.
    edtOBS->hide();
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("NFe"), QStringLiteral("Chave referenciada")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->hide();
    btnInserir = new QPushButton(QStringLiteral("Inserir"), this);
    btnLimpar = new QPushButton(QStringLiteral("Limpar"), this);
    btnInserir->hide();
    btnLimpar->hide();
    btnConcluir = new QPushButton(QStringLiteral("ENTER | Confirmar"), this);
    btnCancelar = new QPushButton(QStringLiteral("ESC | Cancelar"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_titulo, Panel1, Memo1, edtOBS, DBGrid1, btnInserir,
                                                      btnLimpar, btnConcluir, btnCancelar})
        l->addWidget(w);
    connect(btnConcluir, &QPushButton::clicked, this, &TfrmFPGObservacoes::btnConcluirClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmFPGObservacoes::btnCancelarClick);
    connect(btnInserir, &QPushButton::clicked, this, &TfrmFPGObservacoes::btnInserirClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TfrmFPGObservacoes::btnLimparClick);
    connect(edtOBS, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = edtOBS->toPlainText();
        // setPlainText fires this signal again. The second pass finds the text already in capitals
        // and returns, which ends the recursion.
        if (t == t.toUpper()) return;
        // setPlainText sends the cursor to the start, so typing "b" after "A" would go on in front
        // of the text without this saved position.
        const int pos = edtOBS->textCursor().position();
        edtOBS->setPlainText(t.toUpper());
        auto c = edtOBS->textCursor();
        c.setPosition(pos);
        edtOBS->setTextCursor(c);
    });
    Memo1->installEventFilter(this);
}

// The service is kept as a pointer and must outlive the dialog. The reload at the end already
// calls mudaram once, before the user has changed anything.
void TfrmFPGObservacoes::ModoReferencias(TServicoNFe& servico, int codigo, std::function<void()> mudaram) {
    servico_ = &servico;
    vCod = codigo;
    mudaram_ = std::move(mudaram);
    lbl_titulo->setText(QStringLiteral("QELT ERP - Chave referenciada"));
    Panel1->setText(QStringLiteral("Insira a chave de acesso abaixo:"));
    DBGrid1->show();
    btnInserir->show();
    btnLimpar->show();
    recarrega();
}

// Keeps pointers to the service and to the caller's header, so both must outlive the dialog. The
// loaded text passes through the capitals rule at once, but the header itself changes only on
// confirm or cancel.
void TfrmFPGObservacoes::ModoObservacoesNFe(TServicoNFe& servico, TLinhaNFe& nota) {
    servico_ = &servico;
    nota_ = &nota;
    edtOBS->setPlainText(nota.S("OBSFISCO"));
    edtOBS->show();
}

void TfrmFPGObservacoes::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // isHidden tells whether the widget was hidden explicitly, whatever the state of its parents,
    // so it works as a mode test.
    if (!edtOBS->isHidden()) {
        edtOBS->setFocus();
    } else {
        // Emptied at each showing, so a reused dialog doesn't offer the last text again.
        Memo1->clear();
        Memo1->setFocus();
    }
}

bool TfrmFPGObservacoes::eventFilter(QObject* o, QEvent* e) {
    if (o == Memo1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Enter moves to the confirm button and adds no line break, so a second Enter confirms.
        // edtOBS has no filter and keeps its line breaks.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            btnConcluir->setFocus();
            return true;
        }
        if (k == Qt::Key_Escape) {
            // Goes through the button's handler so that vObservacao is cleared as well.
            btnCancelarClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmFPGObservacoes::recarrega() {
    if (!servico_) return;
    const auto refs = servico_->Referencias(vCod);
    DBGrid1->setRowCount(static_cast<int>(refs.size()));
    for (int i = 0; i < static_cast<int>(refs.size()); ++i) {
        // The table owns its items and deletes the ones replaced here.
        DBGrid1->setItem(i, 0, new QTableWidgetItem(refs[size_t(i)].S("FK_NFE")));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(refs[size_t(i)].S("REFERENCIA")));
    }
    // Runs after each reload, so the caller can refresh whatever depends on the references.
    if (mudaram_) mudaram_();
}

void TfrmFPGObservacoes::btnConcluirClick() {
    try {
        if (!edtOBS->isHidden() && nota_ && servico_) {
            // The header takes the text before it is stored. If the storing fails, the dialog
            // stays open and the header keeps what was typed.
            nota_->Set("OBSFISCO", edtOBS->toPlainText());
            servico_->GravaCabecalho(*nota_);
        }
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    vObservacao = Memo1->toPlainText();
    accept();
}

void TfrmFPGObservacoes::btnCancelarClick() {
    vObservacao.clear();
    // in the NF-e observations mode the typed text stays in the header for the form to decide
    if (!edtOBS->isHidden() && nota_) nota_->Set("OBSFISCO", edtOBS->toPlainText());
    reject();
}

// On a refusal or an error it returns before the reload, so the typed key stays in Memo1 to be
// corrected. After success the field is emptied for the next key.
void TfrmFPGObservacoes::btnInserirClick() {
    if (!servico_) return;
    try {
        servico_->AdicionaChaveReferenciada(vCod, Memo1->toPlainText());
    } catch (const ENFe& e) {
        ui::ShowMessage(e.Message());
        return;
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    recarrega();
    Memo1->clear();
}

void TfrmFPGObservacoes::btnLimparClick() {
    if (!servico_) return;
    try {
        // False means there is nothing to refresh. After an exception the grid is still reloaded,
        // so it shows the references that are really left.
        if (!servico_->LimpaReferencias(vCod)) return;
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    recarrega();
}

} // namespace qelt::nfe
