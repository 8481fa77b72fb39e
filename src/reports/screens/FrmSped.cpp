/*
 * Serves both SPED files with one dialog, whose tipo decides the title, the extra field and the
 * questions asked. The constructor proposes the previous month and keeps start and end in the same
 * month as they are edited. A run first passes its checks and the question about regenerating on
 * the GUI thread, then a worker generates the file from copies of the request and session. The
 * worker's result comes back as a queued call to terminou, which shows it, enables the button
 * again and emits Concluido.
 */
#include "reports/screens/FrmSped.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qelt::reports {

namespace {
// Shown in two places: as a standing notice at the top of the form and again when a run is
// refused.
const QString kSemContador = QStringLiteral(
    "Nenhum contador cadastrado para esta empresa.\r\nCadastre o contador em Pessoas > Contador "
    "e abra esta tela de novo para gerar o arquivo.");
} // namespace

// sessao_ is a copy taken when the dialog opens, so it must be initialised after contexto_, which
// the declaration order in the class ensures.
TFrmSped::TFrmSped(core::TContextoAplicacao& contexto, TTipoSped tipo, QWidget* parent)
    : QDialog(parent), contexto_(contexto), tipo_(tipo),
      titulo_(tipo == TTipoSped::Fiscal ? QStringLiteral("Sped Fiscal")
                                        : QStringLiteral("Sped Contribuições")),
      sessao_(contexto_.Sessao()) {
    setWindowTitle(tipo == TTipoSped::Fiscal ? QStringLiteral("Sped Fiscal ") : titulo_);
    auto* form = new QFormLayout(this);
    cbEmpresa = new QComboBox(this);
    cbEmpresa->setEnabled(false);
    cbContador = new QComboBox(this);
    dtIni = new TCampoData(this);
    dtFim = new TCampoData(this);
    dtIni->setObjectName(QStringLiteral("dtIni"));
    dtFim->setObjectName(QStringLiteral("dtFim"));
    edArq = new QLineEdit(this);
    edArq->setReadOnly(true);
    CbTipo = new QComboBox(this);
    CbTipo->addItems({QStringLiteral("ORIGINAL"), QStringLiteral("SUBSTITUTO")});
    ckSemMovimento = new QCheckBox(QStringLiteral("Sem Movimento"), this);
    // Just one of these two widgets exists per dialog. The other pointer keeps the nullptr from
    // its declaration, so code touching either must test it first.
    if (tipo_ == TTipoSped::Fiscal)
        ckInventario = new QCheckBox(QStringLiteral("Gerar sped com inventário"), this);
    else
        Edit1 = new QLineEdit(this);
    memoError = new QPlainTextEdit(this);
    memoError->setReadOnly(true);
    memoError->hide();
    btnExecute = new QPushButton(QStringLiteral("F2 | Gerar"), this);
    btnSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    form->addRow(QStringLiteral("Empresa"), cbEmpresa);
    form->addRow(QStringLiteral("Contador"), cbContador);
    form->addRow(QStringLiteral("Período de"), dtIni);
    form->addRow(QStringLiteral("até"), dtFim);
    form->addRow(QStringLiteral("Arquivo"), edArq);
    form->addRow(QStringLiteral("Tipo"), CbTipo);
    if (Edit1) form->addRow(QStringLiteral("Número do Recibo"), Edit1);
    form->addRow(ckSemMovimento);
    if (ckInventario) form->addRow(ckInventario);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnExecute);
    botoes->addWidget(btnSair);
    form->addRow(botoes);

    // The box holds this single item and is disabled; pedido doesn't read it, because the service
    // takes the company from the session.
    cbEmpresa->addItem(core::Dados->qryEmpresa.FieldByName(QStringLiteral("FANTASIA")).AsString(),
                       sessao_.Empresa);
    TServicoSped servico(sessao_);
    // The code travels as item data and pedido reads it back. An empty list gives an invalid
    // QVariant, whose toInt is 0, the value btnExecuteClick refuses.
    for (const auto& [codigo, nome] : servico.Contadores())
        cbContador->addItem(nome, codigo);
    if (cbContador->count() == 0) {
        // the file's accountant block needs one: say so before the user fills the rest
        avisoContador = new QLabel(kSemContador, this);
        avisoContador->setObjectName(QStringLiteral("avisoContador"));
        avisoContador->setWordWrap(true);
        avisoContador->setStyleSheet(QStringLiteral("color: #b00020;"));
        form->insertRow(0, avisoContador);
    }
    // the last month that is over: a file may not end after today
    const QDate mesPassado = sessao_.Hoje().addMonths(-1);
    // addMonths clamps the day, so on 31/03/2024 it yields 29/02/2024 and the period becomes
    // 01/02/2024 to 29/02/2024.
    dtIni->setDate(QDate(mesPassado.year(), mesPassado.month(), 1));
    dtFim->setDate(QDate(mesPassado.year(), mesPassado.month(), mesPassado.daysInMonth()));
    // Editing the start moves the end to the last day of the same month: 10/02/2024 gives
    // 29/02/2024, while the start stays on the 10th as typed.
    connect(dtIni, &TCampoData::editingFinished, this, [this] {
        const QDate d = dtIni->date();
        if (!d.isValid()) return; // left as typed: the run refuses it
        dtFim->setDate(QDate(d.year(), d.month(), d.daysInMonth()));
        NomeCaminho();
    });
    // The mirror case: an end of 15/03/2024 pulls the start back to 01/03/2024 and leaves the end
    // alone. The file name depends on the start, so it is refreshed too.
    connect(dtFim, &TCampoData::editingFinished, this, [this] {
        const QDate d = dtFim->date();
        if (!d.isValid()) return;
        dtIni->setDate(QDate(d.year(), d.month(), 1));
        NomeCaminho();
    });
    connect(btnExecute, &QPushButton::clicked, this, &TFrmSped::btnExecuteClick);
    connect(btnSair, &QPushButton::clicked, this, &TFrmSped::reject);
    // Needs dtIni already filled, hence its place after the defaults.
    NomeCaminho();
}

// The running lambda holds this, and a QThread must not be destroyed while it runs.
TFrmSped::~TFrmSped() {
    if (worker_) worker_->wait();
}

// The name is built from the company's CNPJ, the kind of file and the start date. edArq only
// displays it: pedido doesn't take the name from there.
void TFrmSped::NomeCaminho() {
    if (!dtIni->date().isValid()) return; // still being typed
    edArq->setText(NomeArquivoSped(TServicoSped(sessao_).CnpjEmpresa(), tipo_, dtIni->date()));
}

// Gathers the widgets into a plain value on the GUI thread, so the worker needs no widget.
TPedidoSped TFrmSped::pedido() const {
    TPedidoSped p;
    p.Tipo = tipo_;
    p.Inicio = dtIni->date();
    p.Fim = dtFim->date();
    p.Contador = cbContador->currentData().toInt();
    // Compared by text, so the item's wording in the constructor and this literal must change
    // together.
    p.Substituto = CbTipo->currentText() == QLatin1String("SUBSTITUTO");
    p.SemMovimento = ckSemMovimento->isChecked();
    p.Inventario = ckInventario && ckInventario->isChecked();
    if (Edit1) p.Recibo = Edit1->text().trimmed();
    p.PastaPrograma = os::ProgramFolder();
    return p;
}

void TFrmSped::btnExecuteClick() {
    // The disabled button marks a run whose terminou is still pending, even once the thread itself
    // has stopped. This exit alone emits no Concluido; the refusals below do.
    if (Rodando() || !btnExecute->isEnabled()) return;
    const TPedidoSped p = pedido();
    if (p.Contador <= 0) {
        ui::ShowMessage(kSemContador);
        emit Concluido();
        return;
    }
    // Edit1 exists only for Contribuições, so a substitute Fiscal file passes without a receipt.
    // pedido has trimmed the text, so blanks count as empty.
    if (Edit1 && p.Substituto && p.Recibo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Digite o número do recibo do sped declarado anteriomente!"));
        Edit1->setFocus();
        emit Concluido();
        return;
    }
    const QString pergunta =
        tipo_ == TTipoSped::Fiscal
            ? QStringLiteral("O SPED Fiscal deste mês já foi gerado!\rDeseja gerar o SPED Fiscal novamente?")
            : QStringLiteral(
                  "O SPED CONTRIBUIÇÕES deste mês já foi gerado!\rDeseja gerar o SPED CONTRIBUIÇÕES "
                  "novamente?");
    try {
        // Asked here because dialogs belong to the GUI thread. AskYesNo runs only when JaGerado is
        // true, and answering no ends the attempt before a worker exists.
        if (TServicoSped(sessao_).JaGerado(p) && !ui::AskYesNo(pergunta, titulo_)) {
            emit Concluido();
            return;
        }
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        emit Concluido();
        return;
    }
    btnExecute->setEnabled(false);
    memoError->clear();
    const data::TConnectionParams params = sessao_.Banco().Params();
    // The worker gets its own session and points it at the connection it opens, leaving sessao_
    // and its connection to the GUI thread.
    core::TSessao sessao = sessao_;
    // reset destroys the previous QThread, which must have finished by then.
    if (worker_) worker_->wait();
    worker_.reset(QThread::create([this, p, params, sessao]() mutable {
        TResultadoSped r;
        QString erro;
        try {
            const auto conexao = data::AbreConexaoPropria(params, QStringLiteral("sped"));
            sessao.Conexao = conexao.get();
            r = TServicoSped(sessao).Gera(p, [] { return true; }); // asked above
        } catch (const Exception& e) {
            erro = e.Message();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(
            this, [this, r, erro] { terminou(r, erro); }, Qt::QueuedConnection);
    }));
    worker_->start();
}

void TFrmSped::terminou(const TResultadoSped& r, const QString& erro) {
    // The queued call can arrive before the thread has fully ended; after this wait Rodando is
    // false.
    if (worker_) worker_->wait();
    btnExecute->setEnabled(true);
    if (!erro.isEmpty()) {
        ui::ShowError(erro);
    } else if (r.Gerado) {
        // The hidden memo keeps errors first, then notices, and is what the user sees on choosing
        // to view the errors.
        memoError->setPlainText((r.Erros + r.Avisos).join(QLatin1Char('\n')));
        // a notice leaves the file sound: it is told with the success, never as an error
        const QString avisos = r.Avisos.join(QLatin1Char('\n'));
        // Only Erros decides between success and failure. Joining and trimming makes blank entries
        // count as none: Erros of "" and " " with one notice still reports success, followed by
        // that notice.
        if (r.Erros.join(QString()).trimmed().isEmpty())
            ui::ShowMessage(titulo_ + QStringLiteral(" Gerado com sucesso") +
                            (avisos.isEmpty() ? QString() : QStringLiteral("\n\n") + avisos));
        else if (ui::AskYesNo(QStringLiteral("Sped está com erro!\rDeseja visualizar erro?"), titulo_))
            ui::ShowMessage(memoError->toPlainText());
    }
    // Also reached when there is no error text and Gerado is false; nothing is shown in that case.
    emit Concluido();
}

// Return and Enter move to the next field instead of pressing a default button as QDialog would.
// click() does nothing on a disabled button, so F2 is ignored during a run.
void TFrmSped::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        btnExecute->click();
        return;
    case Qt::Key_Escape:
        btnSair->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// QDialog routes its close button here as well, so the window can't be dismissed while the worker
// uses it.
void TFrmSped::reject() {
    if (Rodando()) return; // the run finishes first
    QDialog::reject();
}

} // namespace qelt::reports
