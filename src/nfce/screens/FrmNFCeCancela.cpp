// The list's commands that end a note's fiscal life (cancellation F2, voiding F3) and the hand
// correction of a note ("Editar venda").
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/screens/DmNFe.h"
#include "fiscal/nfe/ws/NFeInutilizacao.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "nfce/CancelamentoNFCe.h"
#include "nfce/CorrecaoItemNFCe.h"
#include "nfce/InutilizacaoNFCe.h"
#include "nfce/screens/FrmCorrecaoNFCe.h"
#include "nfce/screens/FrmNFCe.h"
#include "platform/Exception.h"
#include "platform/os/GravacaoArquivo.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qelt::nfce {

namespace {

// Enables the command again and refreshes the list when the command ends, on every path.
struct TFimComandoCancelamento {
    // Called from the destructor. The commands declare their object outside the try block, so this
    // runs after a catch block has shown its message, and also on a plain return or an abort.
    std::function<void()> fim;
    ~TFimComandoCancelamento() { fim(); }
};

// Gives one company field as text. A missing data module, a closed or empty query, an unknown
// field and a null value all come back as an empty string, so the caller needs no checks of its
// own.
QString campoEmpresaCancelamento(const char* campo) {
    if (!core::Dados) return {};
    const data::TQuery& e = core::Dados->qryEmpresa;
    if (!e.Active() || e.IsEmpty()) return {};
    const data::TField* f = e.FindField(QLatin1String(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

// The object name is the key: the first call creates the control and later calls find it again
// among the direct children. A page builder can therefore call it in any order, but changing the
// name in one place would produce a second control.
QTabWidget* TfrmNFCe::UtilidadeNFCe() {
    auto* pag = findChild<QTabWidget*>(QStringLiteral("PagUtilidade"), Qt::FindDirectChildrenOnly);
    if (pag) return pag;
    pag = new QTabWidget(this);
    pag->setObjectName(QStringLiteral("PagUtilidade"));
    // Qt::Tool turns the tab control into a floating window while it stays a child of the screen,
    // so the lookup still finds it and it is destroyed with the screen.
    pag->setWindowFlags(Qt::Tool);
    pag->hide();
    return pag;
}

// Builds the two command buttons and the voiding page. It has to run before btnInutilizarClick,
// which uses these widgets without testing the pointers; btnCancelarClick and bbInutilizarClick do
// test their own button.
void TfrmNFCe::montaCancelamento() {
    btnCancelar =
        new QPushButton(Monitor ? QStringLiteral("Cancelar F2") : QStringLiteral("F2\r\nCancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    bbInutilizar =
        new QPushButton(Monitor ? QStringLiteral("Inutilizar F3") : QStringLiteral("F3\r\nInutilizar"), this);
    bbInutilizar->setObjectName(QStringLiteral("bbInutilizar"));

    QTabWidget* pag = UtilidadeNFCe();
    TabInutilizar = new QWidget(pag);
    TabInutilizar->setObjectName(QStringLiteral("TabInutilizar"));
    // One validator serves the numeric fields and belongs to the page. The pattern also matches an
    // empty text, so a field may be left blank and the value must still be judged when it is sent.
    auto* digitos =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), TabInutilizar);
    auto* form = new QFormLayout;
    // Takes the member pointer by reference and fills it, so that creating the field, naming it,
    // validating it and adding its row stay one step. The order of the calls below is the order of
    // the rows.
    const auto campo = [&](QLineEdit*& edt, const char* nome, const QString& rotulo, bool numerico) {
        edt = new QLineEdit(TabInutilizar);
        edt->setObjectName(QLatin1String(nome));
        if (numerico) edt->setValidator(digitos);
        form->addRow(rotulo, edt);
    };
    campo(edtAno, "edtAno", QStringLiteral("Ano:"), true);
    // The year cannot be typed: it comes from the proposal in bbInutilizarClick and is sent
    // exactly as shown.
    edtAno->setReadOnly(true);
    campo(edtModelo, "edtModelo", QStringLiteral("Modelo:"), true);
    campo(edtSerie, "edtSerie", QStringLiteral("Série:"), true);
    campo(edtInicial, "edtInicial", QStringLiteral("Numeração Inicial:"), true);
    campo(edtFinal, "edtFinal", QStringLiteral("Numeração Final:"), true);
    campo(edtJustificativa, "edtJustificativa", QStringLiteral("Justificativa:"), false);
    btnInutilizar = new QPushButton(QStringLiteral("Enviar"), TabInutilizar);
    btnInutilizar->setObjectName(QStringLiteral("btnInutilizar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), TabInutilizar);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnInutilizar);
    botoes->addWidget(btnFechar);
    auto* raiz = new QVBoxLayout(TabInutilizar);
    raiz->addLayout(form);
    raiz->addLayout(botoes);
    pag->addTab(TabInutilizar, QStringLiteral("Inutilizar NFC-e"));

    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(bbInutilizar, &QPushButton::clicked, this, [this] { bbInutilizarClick(); });
    connect(btnInutilizar, &QPushButton::clicked, this, [this] { btnInutilizarClick(); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { UtilidadeNFCe()->hide(); });
}

// Readies the shared NFC-e component for a command: terminal record, then printer layout, then
// configuration. It dereferences core::Dados and dfe::dmNFe, so callers check both first.
void TfrmNFCe::preparaComponenteCancelamento() {
    core::TDados& d = *core::Dados;
    // The computer name is bound just when the query is closed; a query that is already open keeps
    // the terminal it was opened for.
    if (!d.qryTerminal.Active()) {
        d.qryTerminal.ParamByName(QStringLiteral("NOME")).SetAsString(d.Getcomputer());
        d.qryTerminal.Open();
    }
    d.AbreTerminal();
    const data::TField* tipo =
        d.qryTerminal.IsEmpty() ? nullptr : d.qryTerminal.FindField(QStringLiteral("TIPOIMPRESSORA"));
    // The value "1" selects the A4 layout. Any other value, an empty terminal query or a missing
    // field falls to the receipt roll.
    if (tipo && tipo->AsString() == QLatin1String("1"))
        dfe::dmNFe->ImpressoraA4NFCe(QStringLiteral("NFCe"));
    else
        dfe::dmNFe->ImpressoraBobina(QStringLiteral("NFCe"));
    dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFCe"));
}

void TfrmNFCe::btnCancelarClick() {
    // isHidden() is true for a button hidden on purpose, not for one whose window is merely not on
    // screen yet. The enabled test stops a second start while a cancellation is still running.
    if (!btnCancelar || btnCancelar->isHidden() || !btnCancelar->isEnabled() || !core::Dados || !dfe::dmNFe)
        return;
    // The code is read before the justification box opens, so the note cancelled is the one that
    // was current when the command began.
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    if (!codigo.isValid()) return;
    btnCancelar->setEnabled(false);
    // The search runs after success, error and abort alike, so the list shows what was really
    // stored.
    TFimComandoCancelamento fim{[this] {
        btnCancelar->setEnabled(true);
        btnFiltrarClick();
    }};
    try {
        preparaComponenteCancelamento();
        // what was typed counts whether the box was confirmed or closed
        const QString justificativa =
            ui::Messages().InputBox(QStringLiteral("Cancelamento"),
                                    QStringLiteral("Justificativa do Cancelamento"), QString(), false);
        TServicoCancelamentoNFCe(contexto_.Sessao(), dfe::dmNFe->VIZeNFe)
            .Cancela(codigo.toInt(), justificativa);
        ui::ShowMessage(TServicoCancelamentoNFCe::MensagemSucesso());
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Exception carries its text in Message(); other standard exceptions offer what(), read
        // here as UTF-8. EAbort is caught earlier and ends the command silently.
        const auto* q = dynamic_cast<const Exception*>(&e);
        ui::ShowError(q ? q->Message() : QString::fromUtf8(e.what()));
    }
}

// Opens the voiding page with proposed values; nothing is sent until btnInutilizarClick.
void TfrmNFCe::bbInutilizarClick() {
    if (!bbInutilizar || bbInutilizar->isHidden() || !core::Dados || !dfe::dmNFe) return;
    try {
        // Configured before the page opens, so a configuration error is shown in place of the
        // page.
        preparaComponenteCancelamento();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    QTabWidget* pag = UtilidadeNFCe();
    // The control is shared with other pages, such as the accountant's, so the others are hidden
    // each time and this one is then made current.
    for (int i = 0; i < pag->count(); ++i)
        pag->setTabVisible(i, pag->widget(i) == TabInutilizar);
    pag->setCurrentWidget(TabInutilizar);
    // The proposal starts from the context's date and the current note's series and number. The
    // fields are refilled on each opening, which discards earlier typing.
    const TPropostaInutilizacaoNFCe p = TServicoInutilizacaoNFCe::Proposta(
        contexto_.Relogio().Hoje(), campoAtual(QStringLiteral("SERIE")).toString(),
        campoAtual(QStringLiteral("NUMERO")).toString());
    edtAno->setText(p.Ano);
    edtModelo->setText(p.Modelo);
    edtSerie->setText(p.Serie);
    edtInicial->setText(p.Inicial);
    edtFinal->setText(p.Final);
    edtJustificativa->setText(p.Justificativa);
    pag->show();
}

void TfrmNFCe::btnInutilizarClick() {
    if (!btnInutilizar->isEnabled() || !core::Dados || !dfe::dmNFe) return;
    // Must come before processEvents(): a click still queued would otherwise enter this method
    // again and send the same range twice.
    btnInutilizar->setEnabled(false);
    UtilidadeNFCe()->hide();
    QCoreApplication::processEvents();
    TFimComandoCancelamento fim{[this] {
        btnInutilizar->setEnabled(true);
        UtilidadeNFCe()->hide();
        QCoreApplication::processEvents();
        btnFiltrarClick();
    }};
    try {
        const QString justificativa = edtJustificativa->text();
        const QString serie = edtSerie->text().trimmed();
        const int inicial = TServicoInutilizacaoNFCe::Numero(edtInicial->text());
        const int final = TServicoInutilizacaoNFCe::Numero(edtFinal->text());
        const QString cnpj = campoEmpresaCancelamento("CNPJ");
        dfe::TdmNFe& dm = *dfe::dmNFe;
        // If this throws, control leaves the block before GravaInutilizacao, so a failed request
        // leaves no recorded range.
        dm.Inutilizar(justificativa, cnpj, edtAno->text(), edtModelo->text(), serie, inicial, final,
                      QStringLiteral("NFCe"));
        // the series sent is the series recorded
        GravaInutilizacao(serie, inicial, final);
        const fiscal::nfe::TNFeInutilizacao& resposta = dm.VIZeNFe.WebServices().Inutilizacao();
        // By now the range is sent and recorded, so a file that cannot be written gets its own
        // message and the command goes on to its normal end. Other errors go to the outer
        // handlers.
        try {
            TServicoInutilizacaoNFCe::GuardaProcessado(resposta.NomeArquivo, resposta.XML_ProcInutNFe());
        } catch (const os::EGravacaoArquivo& e) {
            ui::ShowError(
                QStringLiteral("A inutilização foi autorizada e gravada no banco de dados, mas o arquivo "
                               "%1 não pôde ser gravado: %2")
                    .arg(e.Caminho(), e.Causa()));
        }
        // The folder lookup takes bare digits: "00.000.000/0001-00" becomes "00000000000100".
        const QString digitosCnpj = QString(cnpj).remove(QRegularExpression(QStringLiteral("\\D")));
        TServicoInutilizacaoNFCe::RemoveRespostaInutilizacao(
            dm.VIZeNFe.Configuracoes().Arquivos().GetPathInu(digitosCnpj), resposta.ID);
        ui::ShowMessage(TServicoInutilizacaoNFCe::MensagemSucesso());
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        const auto* q = dynamic_cast<const Exception*>(&e);
        ui::ShowError(q ? q->Message() : QString::fromUtf8(e.what()));
    }
}

void TfrmNFCe::EditarVendaClick() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    if (!codigo.isValid() || !core::Dados) return;
    // only the holder of the edit right corrects, and only a note the authority has not settled
    const bool editavel =
        podeEditar_ && TCorrecaoNFCe::SituacaoCorrigivel(campoAtual(QStringLiteral("SITUACAO")).toString());
    {
        // The form opens even for a note that may not be corrected and is told so by the flag. The
        // inner block destroys it before the list is searched again.
        TfrmCorrecaoNFCe correcao(contexto_, nullptr, codigo.toInt(), editavel);
        ui::ExecModal(correcao);
    }
    localiza();
}

} // namespace qelt::nfce
