/*
 * Opens a till for the signed-in user with its change fund. The constructor loads the available
 * tills, showEvent proposes one of them, and F10 or the open button passes the chosen till and the
 * typed amount to TServicoCaixaPDV. The batch it returns goes into the application context, then
 * the receipt is printed, the sale screen is told and the dialog accepts. From the service call
 * on, the till counts as open, so a receipt that fails with an Exception is reported but does not
 * stop those last steps. TfrmAbreCaixa_New keeps this flow and changes only the header.
 */
#include "pos/caixa/screens/FrmAbreCaixa.h"

#include "core/MensagemImpressora.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/venda/screens/TelaVenda.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

TfrmAbreCaixa::TfrmAbreCaixa(core::TContextoAplicacao& contexto, ITelaVenda* tela, QWidget* parent)
    : QDialog(parent), contexto_(contexto), tela_(tela) {
    setObjectName("frmAbreCaixa");
    // Without a window frame there is no system close button, so the header row below brings its
    // own, wired to the same question as Esc.
    setWindowFlag(Qt::FramelessWindowHint);
    auto* l = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    Label11 = new QLabel(QStringLiteral("Sistema ERP - Abertura do Caixa"), this);
    Label11->setObjectName("Label11");
    cxButton_fechar = new QPushButton(QStringLiteral("X"), this);
    cxButton_fechar->setToolTip(QStringLiteral("Encerrar o sistema"));
    topo->addWidget(Label11, 1);
    topo->addWidget(cxButton_fechar);
    l->addLayout(topo);
    cbCaixa = new QComboBox(this);
    cbCaixa->setObjectName("cbCaixa");
    l->addWidget(new QLabel(QStringLiteral("Caixa"), this));
    l->addWidget(cbCaixa);
    edtValor = new QLineEdit(QStringLiteral("0,00"), this);
    edtValor->setObjectName("edtValor");
    // Digits and the comma only, as typed on the keypad.
    edtValor->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9,]*"), edtValor));
    l->addWidget(new QLabel(QStringLiteral("Valor"), this));
    l->addWidget(edtValor);
    CheckBox1 = new QCheckBox(QStringLiteral("Imprimir Comprovante"), this);
    // Ticked before the supervisor test below: disabling the box then locks it in the ticked
    // state, and btnAbrirClick still reads it as checked.
    CheckBox1->setChecked(true);
    l->addWidget(CheckBox1);
    auto* botoes = new QHBoxLayout;
    btnAbrir = new QPushButton(QStringLiteral("F10 | Abrir"), this);
    btnAbrir->setObjectName("btnAbrir");
    btnCancelar = new QPushButton(QStringLiteral("Esc | Sair"), this);
    btnCancelar->setObjectName("btnCancelar");
    botoes->addWidget(btnAbrir);
    botoes->addWidget(btnCancelar);
    l->addLayout(botoes);
    connect(btnAbrir, &QPushButton::clicked, this, &TfrmAbreCaixa::btnAbrirClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmAbreCaixa::Sair);
    connect(cxButton_fechar, &QPushButton::clicked, this, &TfrmAbreCaixa::Sair);

    // A user who is not a supervisor always gets the receipt.
    if (!Dados->eSupervisor) CheckBox1->setEnabled(false);
    // The list is read once, so a till taken or freed while the dialog exists does not change it.
    // Each code travels as item data: showEvent searches it with findData and btnAbrirClick reads
    // it back.
    for (const TCaixaPDV& c : TServicoCaixaPDV(contexto_.Sessao()).CaixasDisponiveis())
        cbCaixa->addItem(c.Descricao, c.Codigo);
    // Qt makes the first item added to an empty combo box current. Clearing that lets showEvent
    // tell "nothing chosen yet" from a real choice.
    cbCaixa->setCurrentIndex(-1);
}

// Proposes a till in two steps: the user's default if it is in the list, else the first entry when
// nothing is selected. With the tills 3, 5 and 8 listed and default 5, index 1 is chosen; with
// default 9, findData gives -1 and index 0 is taken. On a later showing an earlier choice stays
// unless the default is found.
void TfrmAbreCaixa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (tituloDoSistema_) {
        const QString sistema = Dados->qryParametro.FieldByName("TITULO_SISTEMA").AsString().trimmed();
        Label11->setText(sistema.isEmpty() ? QStringLiteral("Abertura de Caixa")
                                           : sistema + QStringLiteral(" - Abertura de Caixa"));
    }
    cbCaixa->setFocus();
    TServicoCaixaPDV servico(contexto_.Sessao());
    const int padrao = servico.CaixaPadrao();
    if (padrao > 0) {
        const int i = cbCaixa->findData(padrao);
        if (i >= 0) cbCaixa->setCurrentIndex(i);
    }
    // no default till of his own to offer: the first free one comes filled in
    if (cbCaixa->currentIndex() < 0 && cbCaixa->count() > 0) cbCaixa->setCurrentIndex(0);
    // an empty list or a default till someone else holds: said at once, with what to do
    if (avisou_) return;
    // Set before the texts are asked for, so a later showing stays quiet even when the first one
    // had nothing to tell.
    avisou_ = true;
    const QString aviso =
        cbCaixa->count() == 0 ? servico.AvisoSelecioneCaixa() : servico.AvisoCaixaPadraoOcupado();
    // The plain "Selecione caixa!" is held back here, as the user has not had a chance to choose;
    // btnAbrirClick shows it when it applies. The comparison is by exact text, so it must change
    // together with the service's wording.
    if (aviso != QLatin1String("Selecione caixa!") && !aviso.isEmpty()) ui::ShowMessage(aviso);
}

// Esc and Enter are taken before QDialog sees them: its own handling would reject at once on Esc,
// without the question in Sair, and press the default button on Enter. Here Enter that reaches the
// dialog only moves to the next field.
void TfrmAbreCaixa::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        btnAbrirClick();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        Sair();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmAbreCaixa::Sair() {
    if (ui::MessageBox(QStringLiteral("Deseja Sair da Tela?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
        reject();
}

// Refusals come first and leave the dialog open: no till chosen, or an Exception from the service.
// Only after AbreCaixa has returned is anything else touched.
void TfrmAbreCaixa::btnAbrirClick() {
    if (Dados->Tela != "PDV") return;
    // Without a selection the code becomes 0, which the test below refuses together with any other
    // code that is not positive.
    const int caixa = cbCaixa->currentIndex() >= 0 ? cbCaixa->currentData().toInt() : 0;
    if (caixa <= 0) {
        ui::ShowMessage(TServicoCaixaPDV(contexto_.Sessao()).AvisoSelecioneCaixa());
        return;
    }
    // The validator accepts an empty field, so a cleared amount is turned into "0" before the
    // service gets the text.
    if (edtValor->text().trimmed().isEmpty()) edtValor->setText(QStringLiteral("0"));
    TAberturaCaixa a;
    try {
        a = TServicoCaixaPDV(contexto_.Sessao()).AbreCaixa(caixa, edtValor->text());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    // Done before printing, so the context already holds the new till and batch whatever becomes
    // of the receipt.
    contexto_.UsaCaixa(caixa, a.Lote);
    // The till is open and its rows stored: a printing failure is reported, not undone.
    if (CheckBox1->isChecked()) {
        try {
            imprimeComprovante(a.Lote, caixa);
        } catch (const Exception& e) {
            // the till is open: say so, that only the receipt failed and where the printer is set,
            // and offer the receipt on screen
            if (ui::MessageBox(
                    QStringLiteral("Caixa aberto com sucesso, mas o comprovante de abertura não foi "
                                   "impresso:\r") +
                        core::MensagemImpressora(e.Message()) +
                        QStringLiteral("\r\nDeseja visualizar o comprovante na tela?"),
                    QStringLiteral("Abertura de Caixa"), ui::TMsgButtons::mbYesNo,
                    ui::TMsgIcon::mtWarning) == ui::TModalResult::mrYes) {
                // The preview reads the rows and loads the report again, so it can fail as well.
                // That error is shown and the flow still goes on to accept.
                try {
                    imprimeComprovante(a.Lote, caixa, true);
                } catch (const Exception& x) {
                    ui::ShowError(x.Message());
                }
            }
        }
    }
    // The sale screen is optional: with a null pointer the till is opened all the same and nobody
    // is notified.
    if (tela_) tela_->CaixaFoiAberto();
    accept();
}

// The base constructor has already built the whole layout, so this one only adjusts it. Clearing
// tituloDoSistema_ matters: otherwise showEvent would overwrite the title set here.
TfrmAbreCaixa_New::TfrmAbreCaixa_New(core::TContextoAplicacao& contexto, ITelaVenda* tela, QWidget* parent)
    : TfrmAbreCaixa(contexto, tela, parent) {
    setObjectName("frmAbreCaixa_New");
    tituloDoSistema_ = false;
    Label11->setText(QStringLiteral("Abertura de Caixa"));
    QFont f = Label11->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    Label11->setFont(f);
    cxButton_fechar->setFlat(true);
    lblSubtitulo = new QLabel(QStringLiteral("Insira o fundo de troco"), this);
    lblSubtitulo->setObjectName("lblSubtitulo");
    // the header: title and close button on the first row, the subtitle under them
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, lblSubtitulo);
    // The selectors match by object name, so they depend on the names set above, including the
    // dialog's, which replaces the base class's.
    setStyleSheet(QStringLiteral("QDialog#frmAbreCaixa_New { background: white; }"
                                 "QLabel#lblSubtitulo { color: gray; }"));
}

// Builds the receipt from the stored movements of this batch and till. A report that cannot be
// loaded raises an Exception, which btnAbrirClick catches. The left joins keep a movement whose
// account or user row is not found.
void TfrmAbreCaixa::imprimeComprovante(int lote, int caixa, bool previa) {
    data::TQuery resumo(&Dados->Conexao);
    resumo.SetSQL(
        "SELECT cm.*, c.DESCRICAO, c.TIPO AS TIPO_CONTA, u.LOGIN FROM CONTAS_MOVIMENTO cm "
        "LEFT JOIN CONTAS c ON c.CODIGO = cm.ID_CONTA_CAIXA LEFT JOIN USUARIOS u ON u.CODIGO = cm.ID_USUARIO "
        "WHERE cm.LOTE = :LOTE AND cm.ID_CONTA_CAIXA = :ID ORDER BY cm.CODIGO");
    resumo.ParamByName("LOTE").SetAsInteger(lote);
    resumo.ParamByName("ID").SetAsInteger(caixa);
    resumo.Open();
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelAbreCaixa80mm")))
        throw Exception(QStringLiteral("Relatório não encontrado: RelAbreCaixa80mm"));
    rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), Dados->qryEmpresa);
    rel.RegistrarDataSet(QStringLiteral("frxDBResumo"), resumo);
    rel.PrepareReport();
    // Returns before the terminal's port is looked up, so the screen preview does not depend on
    // the printer setting that may just have failed.
    if (previa) {
        rel.ShowReport();
        return;
    }
    data::TQuery terminal(&Dados->Conexao);
    terminal.SetSQL("SELECT PORTA FROM VENDAS_TERMINAIS WHERE NOME = :N");
    terminal.ParamByName("N").SetAsString(Dados->NomeTerminal);
    terminal.Open();
    const QString porta = terminal.FieldByName("PORTA").AsString().trimmed();
    // PORTA may name a file instead of a printer: "abertura.PDF" is exported to that path, since
    // case is ignored. Other text is used as a printer name, and an empty value leaves QPrinter on
    // the system's default printer.
    if (porta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        rel.ExportarPDF(porta);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!porta.isEmpty()) printer.setPrinterName(porta);
    rel.Imprimir(printer);
}

} // namespace qelt::pos
