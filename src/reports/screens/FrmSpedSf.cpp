/*
 * Runs a dialog for the SPED Fiscal file alone, starting from the current month. Editing either
 * date realigns the other within the same month and refreshes the displayed file name. Generating
 * asks on the GUI thread whether to repeat a month already done, then passes copies of the
 * request, session and connection parameters to a worker. The worker posts its result to terminou,
 * which reports it and makes the button available again.
 */
#include "reports/screens/FrmSpedSf.h"

#include "core/dados/Dados.h"
#include "core/dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <atomic>

namespace qelt::reports {

namespace {
// Title of the yes/no questions; the window title is set separately.
const QString kTitulo = QStringLiteral("Sped Fiscal");
}

// Takes its session from core::SessaoAtual() once, at construction; later runs keep using that
// copy.
TFrmSpedSf::TFrmSpedSf(QWidget* parent) : QDialog(parent), sessao_(core::SessaoAtual()) {
    setWindowTitle(QStringLiteral("Sped Fiscal "));
    auto* form = new QFormLayout(this);
    cbEmpresa = new QComboBox(this);
    cbEmpresa->setEnabled(false);
    cbContador = new QComboBox(this);
    dtIni = new QDateEdit(this);
    dtFim = new QDateEdit(this);
    for (QDateEdit* d : {dtIni, dtFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    edArq = new QLineEdit(this);
    edArq->setReadOnly(true);
    CbTipo = new QComboBox(this);
    CbTipo->addItems({QStringLiteral("ORIGINAL"), QStringLiteral("SUBSTITUTO")});
    ckSemMovimento = new QCheckBox(QStringLiteral("Sem Movimento"), this);
    ckInventario = new QCheckBox(QStringLiteral("Gerar sped com inventário"), this);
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
    form->addRow(ckSemMovimento);
    form->addRow(ckInventario);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnExecute);
    botoes->addWidget(btnSair);
    form->addRow(botoes);

    cbEmpresa->addItem(core::Dados->qryEmpresa.FieldByName(QStringLiteral("FANTASIA")).AsString(), sessao_.Empresa);
    TServicoSped servico(sessao_);
    // The list shows names but carries each codigo as item data, which pedido reads back as the
    // accountant.
    for (const auto& [codigo, nome] : servico.Contadores())
        cbContador->addItem(nome, codigo);
    // The whole current month by the system clock: on 10/02/2024 the period is 01/02/2024 to
    // 29/02/2024, so the end may lie after today.
    const QDate hoje = QDate::currentDate();
    dtIni->setDate(QDate(hoje.year(), hoje.month(), 1));
    dtFim->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // A QDateEdit holds a valid date, so no check is needed. setDate doesn't emit editingFinished,
    // so the two handlers can't set each other off. A start of 10/04/2024 sets the end to
    // 30/04/2024.
    connect(dtIni, &QDateEdit::editingFinished, this, [this] {
        const QDate d = dtIni->date();
        dtFim->setDate(QDate(d.year(), d.month(), d.daysInMonth()));
        NomeCaminho();
    });
    connect(dtFim, &QDateEdit::editingFinished, this, [this] {
        const QDate d = dtFim->date();
        dtIni->setDate(QDate(d.year(), d.month(), 1));
        NomeCaminho();
    });
    connect(btnExecute, &QPushButton::clicked, this, &TFrmSpedSf::btnExecuteClick);
    connect(btnSair, &QPushButton::clicked, this, &TFrmSpedSf::reject);
    NomeCaminho();
}

// Blocks until a run is over, since the worker's lambda refers to this dialog.
TFrmSpedSf::~TFrmSpedSf() {
    if (worker_) worker_->wait();
}

// Depends on the start date only, so it must follow each change to dtIni. The text is for display
// and isn't part of the request.
void TFrmSpedSf::NomeCaminho() {
    edArq->setText(NomeArquivoSped(TServicoSped(sessao_).CnpjEmpresa(), TTipoSped::Fiscal, dtIni->date()));
}

// Snapshot of the fields taken before the thread starts; the substitute flag relies on the exact
// item text set in the constructor.
TPedidoSped TFrmSpedSf::pedido() const {
    TPedidoSped p;
    p.Tipo = TTipoSped::Fiscal;
    p.Inicio = dtIni->date();
    p.Fim = dtFim->date();
    p.Contador = cbContador->currentData().toInt();
    p.Substituto = CbTipo->currentText() == QLatin1String("SUBSTITUTO");
    p.SemMovimento = ckSemMovimento->isChecked();
    p.Inventario = ckInventario->isChecked();
    p.PastaPrograma = os::ProgramFolder();
    return p;
}

void TFrmSpedSf::btnExecuteClick() {
    // Both tests are needed: after the thread ends, the button stays disabled until the queued
    // terminou has run.
    if (Rodando() || !btnExecute->isEnabled()) return;
    const TPedidoSped p = pedido();
    try {
        // Declining, or failing to find out, ends the attempt with Concluido emitted and the
        // button still enabled.
        if (TServicoSped(sessao_).JaGerado(p) &&
            !ui::AskYesNo(QStringLiteral("O SPED Fiscal deste mês já foi gerado!\rDeseja gerar o SPED Fiscal novamante?"),
                          kTitulo)) {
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
    // Shared by all instances of the dialog, so connection names don't repeat within the process:
    // the first run uses sped_fiscal_1, the next sped_fiscal_2.
    static std::atomic<int> serie{0};
    const QString nome = QStringLiteral("sped_fiscal_%1").arg(++serie);
    const data::TConnectionParams params = sessao_.Banco().Params();
    core::TSessao sessao = sessao_;
    // The old thread object is destroyed by reset and must have stopped before that.
    if (worker_) worker_->wait();
    worker_.reset(QThread::create([this, p, params, nome, sessao]() mutable {
        TResultadoSped r;
        QString erro;
        try {
            // Created on the worker's own stack. sessao points to it only while Gera runs, and it
            // is gone before the result is posted.
            data::TConnection conexao(nome);
            conexao.SetParams(params);
            conexao.Open();
            sessao.Conexao = &conexao;
            r = TServicoSped(sessao).Gera(p, [] { return true; }); // asked above
        } catch (const Exception& e) {
            erro = e.Message();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // Queued so that terminou runs on the GUI thread, where message boxes and widgets may be
        // used.
        QMetaObject::invokeMethod(this, [this, r, erro] { terminou(r, erro); }, Qt::QueuedConnection);
    }));
    worker_->start();
}

void TFrmSpedSf::terminou(const TResultadoSped& r, const QString& erro) {
    // Lets the thread finish completely, so Rodando is false by the time Concluido is emitted.
    if (worker_) worker_->wait();
    btnExecute->setEnabled(true);
    if (!erro.isEmpty()) {
        ui::ShowError(erro);
    } else if (r.Gerado) {
        memoError->setPlainText(r.Erros.join(QLatin1Char('\n')));
        // Trimming lets a result whose error lines are all blank count as success; otherwise the
        // user chooses whether to see the text.
        if (memoError->toPlainText().trimmed().isEmpty())
            ui::ShowMessage(QStringLiteral("Sped Fiscal Gerado com sucesso"));
        else if (ui::AskYesNo(QStringLiteral("Sped está com erro!\rDeseja visualizar erro?"), kTitulo))
            ui::ShowMessage(memoError->toPlainText());
    }
    emit Concluido();
}

// Enter advances through the fields rather than triggering a default button. F2 and Esc go through
// the buttons, so a disabled btnExecute also blocks its key.
void TFrmSpedSf::keyPressEvent(QKeyEvent* e) {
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

// Covers Esc, btnSair and the window's close button alike, since QDialog closes through reject.
void TFrmSpedSf::reject() {
    if (Rodando()) return; // the run finishes first
    QDialog::reject();
}

} // namespace qelt::reports
