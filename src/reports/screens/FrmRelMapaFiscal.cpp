/*
 * Exports a period's XML and reports for the accountant, sends them by e-mail, or does both. A
 * button checks its inputs and calls roda, which copies the controls into a request and starts a
 * worker thread with a database connection of its own. The worker never touches a widget: log
 * lines, progress and errors are posted to the dialog's thread as queued calls. The last of these,
 * terminou, gives the buttons back and emits Concluido. One run at a time is allowed, and the
 * dialog refuses to close until it ends.
 */
#include "reports/screens/FrmRelMapaFiscal.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/os/Relogio.h"
#include "platform/ui/AbreNoSistema.h"
#include "platform/ui/Dialogs.h"
#include "reports/screens/AmbientePacote.h"
#include "reports/screens/FrmSintegra.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <atomic>

namespace qelt::reports {

// Optional replacement for the system clock. It is not owned here, so it must stay alive for as
// long as it is set.
os::TRelogio* TfrmRelMapaFiscal::Relogio = nullptr;

namespace {

const QString kFormatoMapa = QStringLiteral("dd/MM/yyyy");

QDate HojeMapa() {
    return (TfrmRelMapaFiscal::Relogio ? *TfrmRelMapaFiscal::Relogio : os::RelogioSistema()).Agora().date();
}

// Follows leap years: a day in February 2024 gives 29/02/2024.
QDate FimDoMesMapa(const QDate& d) {
    return QDate(d.year(), d.month(), d.daysInMonth());
}

QDateEdit* CampoDataMapa(QWidget* pai, const char* nome) {
    auto* e = new QDateEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDisplayFormat(kFormatoMapa);
    e->setCalendarPopup(true);
    return e;
}

} // namespace

TfrmRelMapaFiscal::TfrmRelMapaFiscal(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), sessao_(contexto_.Sessao()) {
    setWindowTitle(QStringLiteral("Exportar XML"));
    // Without the system frame there is no native close button, so the title panel below supplies
    // one.
    setWindowFlag(Qt::FramelessWindowHint);
    auto* raiz = new QVBoxLayout(this);

    auto* titulo = new QFrame(this);
    titulo->setObjectName(QStringLiteral("pnlTitulo"));
    auto* lt = new QHBoxLayout(titulo);
    auto* texto = new QLabel(QStringLiteral("QELT ERP - ENVIO DE XML E RELATÓRIOS"), titulo);
    auto* fechar = new QToolButton(titulo);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    fechar->setText(QStringLiteral("X"));
    lt->addWidget(texto, 1);
    lt->addWidget(fechar);
    raiz->addWidget(titulo);

    auto* periodo = new QHBoxLayout;
    chkPeriodo = new QCheckBox(QStringLiteral("Informar Periodo"), this);
    chkPeriodo->setChecked(true);
    // Ticked and locked: this screen always works on a period.
    chkPeriodo->setEnabled(false);
    MaskInicio = CampoDataMapa(this, "MaskInicio");
    MaskFim = CampoDataMapa(this, "MaskFim");
    periodo->addWidget(chkPeriodo);
    periodo->addWidget(MaskInicio);
    periodo->addWidget(MaskFim);
    raiz->addLayout(periodo);

    auto* opcoes = new QHBoxLayout;
    chkSintegra = new QCheckBox(QStringLiteral("Gerar Sintegra"), this);
    chkEstoque = new QCheckBox(QStringLiteral("Estoque Atual"), this);
    chkVendasFPG = new QCheckBox(QStringLiteral("Vendas geral por FPG"), this);
    for (QCheckBox* c : {chkSintegra, chkEstoque, chkVendasFPG})
        opcoes->addWidget(c);
    raiz->addLayout(opcoes);

    auto* campos = new QFormLayout;
    edtEmail = new QComboBox(this);
    edtEmail->setEditable(true);
    campos->addRow(QStringLiteral("E-mail do contador"), edtEmail);
    auto* caminho = new QHBoxLayout;
    edtRelatorio = new QLineEdit(this);
    // Not for typing; mostraPasta writes the folder from the start date.
    edtRelatorio->setEnabled(false);
    BitBtn2 = new QToolButton(this);
    BitBtn2->setText(QStringLiteral("..."));
    caminho->addWidget(edtRelatorio, 1);
    caminho->addWidget(BitBtn2);
    campos->addRow(QStringLiteral("Caminho do relatório"), caminho);
    raiz->addLayout(campos);

    Panel2 = new QFrame(this);
    Panel2->setFrameShape(QFrame::StyledPanel);
    auto* lp = new QFormLayout(Panel2);
    lp->addRow(new QLabel(QStringLiteral("PARÂMETROS PARA SINTEGRA"), Panel2));
    ComboBox1 = new QComboBox(Panel2);
    ComboBox2 = new QComboBox(Panel2);
    ComboBox3 = new QComboBox(Panel2);
    // Paired with LeCabecalhoSintegra in pedido, which reads the same three boxes in the same
    // order.
    PreencheCabecalhoSintegra(ComboBox1, ComboBox2, ComboBox3);
    lp->addRow(QStringLiteral("Convênio"), ComboBox1);
    lp->addRow(QStringLiteral("Natureza das Operações Informadas"), ComboBox2);
    lp->addRow(QStringLiteral("Finalidade"), ComboBox3);
    CheckBox1 = new QCheckBox(QStringLiteral("Gerar Inventário"), Panel2);
    MaskEdit3 = new QLineEdit(Panel2);
    // The mask admits digits only, with "_" marking the blanks. It does not check the calendar, so
    // 31/02/2024 can be typed.
    MaskEdit3->setInputMask(QStringLiteral("99/99/9999;_"));
    lp->addRow(CheckBox1, MaskEdit3);
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), Panel2);
    lp->addRow(btnConfirmar);
    Panel2->setVisible(false);
    raiz->addWidget(Panel2);

    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    raiz->addWidget(Memo);
    ProgressBar1 = new QProgressBar(this);
    // An empty bar at rest: Qt shows a range of 0 to 0 as a moving busy indicator, so the maximum
    // is 1.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    raiz->addWidget(ProgressBar1);

    auto* botoes = new QGridLayout;
    btnImp = new QPushButton(this);
    btnEmail = new QPushButton(this);
    btnEmail2 = new QPushButton(this);
    bbSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    botoes->addWidget(btnImp, 0, 0);
    botoes->addWidget(btnEmail, 0, 1);
    botoes->addWidget(btnEmail2, 0, 2);
    botoes->addWidget(bbSair, 0, 3);
    raiz->addLayout(botoes);

    // findChild and style-sheet selectors go by object name, so each name repeats its member's.
    chkPeriodo->setObjectName(QStringLiteral("chkPeriodo"));
    chkSintegra->setObjectName(QStringLiteral("chkSintegra"));
    chkEstoque->setObjectName(QStringLiteral("chkEstoque"));
    chkVendasFPG->setObjectName(QStringLiteral("chkVendasFPG"));
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    edtRelatorio->setObjectName(QStringLiteral("edtRelatorio"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    Memo->setObjectName(QStringLiteral("Memo"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    btnImp->setObjectName(QStringLiteral("btnImp"));
    btnEmail->setObjectName(QStringLiteral("btnEmail"));
    btnEmail2->setObjectName(QStringLiteral("btnEmail2"));
    bbSair->setObjectName(QStringLiteral("bbSair"));
    Panel2->setObjectName(QStringLiteral("Panel2"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    MaskEdit3->setObjectName(QStringLiteral("MaskEdit3"));
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));

    // In a QDialog push buttons are auto-default, and Enter in a field could press one and start
    // an export.
    for (QPushButton* b : {btnImp, btnEmail, btnEmail2, bbSair, btnConfirmar})
        b->setAutoDefault(false);
    // the keys reach the form before its controls
    qApp->installEventFilter(this);

    // A replaceable callback; the "..." button tests it before the call, so it may also be empty.
    AbrePasta = [](const QString& pasta) { ui::AbreNoSistema(QUrl::fromLocalFile(pasta)); };

    // FormCreate: the month of the day 30 days ago
    const QDate base = HojeMapa().addDays(-30);
    // Opened on 15/03/2024, the base day is 14/02/2024 and the period 01/02 to 29/02/2024. Opened
    // on 31/03/2024, the base day is 01/03/2024, so March itself is offered.
    MaskInicio->setDate(QDate(base.year(), base.month(), 1));
    MaskFim->setDate(FimDoMesMapa(base));

    connect(fechar, &QToolButton::clicked, this, &TfrmRelMapaFiscal::reject);
    connect(bbSair, &QPushButton::clicked, this, &TfrmRelMapaFiscal::reject);
    // Leaving the start date overwrites the end: 10/02/2024 gives 29/02/2024. A shorter period
    // therefore needs its end typed afterwards. The folder shown follows the new month.
    connect(MaskInicio, &QDateEdit::editingFinished, this, [this] {
        MaskFim->setDate(FimDoMesMapa(MaskInicio->date()));
        mostraPasta();
    });
    // Ticking opens the panel; clearing the tick does not close it, as that is the confirm
    // button's part.
    connect(chkSintegra, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) Panel2->setVisible(true);
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { Panel2->setVisible(false); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] {
        if (AbrePasta) AbrePasta(edtRelatorio->text());
    });
    connect(btnImp, &QPushButton::clicked, this, &TfrmRelMapaFiscal::btnImpClick);
    connect(btnEmail, &QPushButton::clicked, this, &TfrmRelMapaFiscal::btnEmailClick);
    connect(btnEmail2, &QPushButton::clicked, this, &TfrmRelMapaFiscal::btnEmail2Click);
}

// The worker's code holds this dialog's pointer, so the thread must end before the members go. The
// pointer is null until the first run.
TfrmRelMapaFiscal::~TfrmRelMapaFiscal() {
    if (worker_) worker_->wait();
}

// The first display loads the addresses and defaults; showing the dialog again keeps what the user
// has typed.
void TfrmRelMapaFiscal::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!mostrado_) FormShow();
    mostrado_ = true;
}

void TfrmRelMapaFiscal::FormShow() {
    edtEmail->clear();
    // A failed read is reported and the dialog still opens, with an empty list where an address
    // can be typed.
    try {
        edtEmail->addItems(TServicoMapaFiscal(sessao_, {}).EmailsContador());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Index -1 means no selection, for a list without addresses.
    edtEmail->setCurrentIndex(edtEmail->count() > 0 ? 0 : -1);
    btnImp->setText(QStringLiteral("Exportar XML\r\ne relátorios"));
    btnEmail->setText(QStringLiteral("Exportar e enviar\r\npor e-mail"));
    btnEmail2->setText(QStringLiteral("Enviar\r\npor e-mail"));
    mostraPasta();
    // Inventory date defaults to the last day of the previous year: 31/12/2023 when opened in
    // 2024.
    MaskEdit3->setText(QDate(HojeMapa().year() - 1, 12, 31).toString(kFormatoMapa));
}

// The service works out the folder from the program folder and the start date, so this must be
// called again whenever that date changes.
void TfrmRelMapaFiscal::mostraPasta() {
    core::TAmbientePacote a;
    a.PastaPrograma = os::ProgramFolder();
    edtRelatorio->setText(QDir::toNativeSeparators(TServicoMapaFiscal(sessao_, a).Pasta(MaskInicio->date())));
}

// Copies the controls into plain values on the dialog's thread, because Qt widgets may not be read
// from the worker. Later edits do not reach a run already started.
TPedidoMapaFiscal TfrmRelMapaFiscal::pedido() const {
    TPedidoMapaFiscal p;
    p.Inicio = MaskInicio->date();
    p.Fim = MaskFim->date();
    p.Sintegra = chkSintegra->isChecked();
    p.Estoque = chkEstoque->isChecked();
    p.VendasFPG = chkVendasFPG->isChecked();
    p.Email = edtEmail->currentText().trimmed();
    LeCabecalhoSintegra(ComboBox1, ComboBox2, ComboBox3, p.CabecalhoSintegra);
    p.CabecalhoSintegra.Inventario = CheckBox1->isChecked();
    // Text that is incomplete or no real date gives an invalid QDate.
    p.CabecalhoSintegra.DataInventario = QDate::fromString(MaskEdit3->text(), kFormatoMapa);
    return p;
}

void TfrmRelMapaFiscal::btnImpClick() {
    // The report key calls this method directly, without the button, so a disabled button has to
    // be tested here too.
    if (Rodando() || !btnImp->isEnabled()) return;
    // An empty text means the period is accepted.
    const QString erro = ConferePeriodoMapaFiscal(MaskInicio->date(), MaskFim->date());
    if (!erro.isEmpty()) {
        ui::ShowMessage(erro);
        return;
    }
    roda(TModo::Exportar);
}

void TfrmRelMapaFiscal::btnEmailClick() {
    if (Rodando() || !btnEmail->isEnabled()) return;
    const QString erro = ConferePeriodoMapaFiscal(MaskInicio->date(), MaskFim->date());
    if (!erro.isEmpty()) {
        ui::ShowMessage(erro);
        return;
    }
    // The address is checked before anything is exported, so a missing one costs no work.
    if (edtEmail->currentText().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Informe E-mail do Contador!"));
        return;
    }
    roda(TModo::ExportarEEnviar);
}

// Sending alone asks for a recipient but does not run the period check.
void TfrmRelMapaFiscal::btnEmail2Click() {
    if (Rodando() || !btnEmail2->isEnabled()) return;
    if (edtEmail->currentText().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Informe E-mail do Contador!"));
        return;
    }
    roda(TModo::Enviar);
}

// Touches the log widget, so it must run on the dialog's thread; the worker reaches it through a
// queued call.
void TfrmRelMapaFiscal::linha(const QString& texto) {
    Memo->appendPlainText(texto);
}

// Everything taken from the screen or the shared session is gathered before the thread starts, and
// the thread's function receives copies. Callers test Rodando() first.
void TfrmRelMapaFiscal::roda(TModo modo) {
    const TPedidoMapaFiscal p = pedido();
    core::TAmbientePacote a = AmbientePacote(*core::Dados);
    // Called from the worker. The queued call copies the text and returns at once, leaving the
    // widget work to the dialog's event loop.
    a.Linha = [this](const QString& l) {
        QMetaObject::invokeMethod(
            this, [this, l] { linha(l); }, Qt::QueuedConnection);
    };
    a.Barra = [this](int posicao, int maximo) {
        QMetaObject::invokeMethod(
            this,
            [this, posicao, maximo] {
                ProgressBar1->setRange(0, maximo);
                ProgressBar1->setValue(posicao);
            },
            Qt::QueuedConnection);
    };
    // Posted in the same way, so the worker goes on without waiting for the user to close the
    // message.
    const auto erroSintegra = [this](const QString& texto) {
        QMetaObject::invokeMethod(
            this,
            [texto] {
                ui::MessageBox(texto, QStringLiteral("Erro"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
            },
            Qt::QueuedConnection);
    };

    mostraPasta(); // the run writes where the typed month's folder is
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    // Sending alone keeps the log of the export that came before.
    if (modo != TModo::Enviar) Memo->clear();
    // Exporting disables btnImp, exporting and sending disables all three, and sending disables
    // btnEmail2. A button left enabled still does nothing during a run, because its handler tests
    // Rodando().
    if (modo != TModo::Enviar) btnImp->setEnabled(false);
    if (modo == TModo::ExportarEEnviar) btnEmail->setEnabled(false);
    if (modo != TModo::Exportar) btnEmail2->setEnabled(false);

    // Static, so the connection name is new for each run in the process, whichever dialog starts
    // it: mapafiscal_1, then mapafiscal_2.
    static std::atomic<int> serie{0};
    const QString nome = QStringLiteral("mapafiscal_%1").arg(++serie);
    const data::TConnectionParams params = sessao_.Banco().Params();
    // A copy, so pointing it at the worker's connection leaves the dialog's session on its own.
    core::TSessao sessao = sessao_;
    // Destroying a QThread that is still running aborts the program, so the previous one is
    // awaited before reset deletes it.
    if (worker_) worker_->wait();
    worker_.reset(QThread::create([this, modo, p, a, params, nome, sessao, erroSintegra]() mutable {
        QString erro, erroEmail;
        try {
            // Created, used and destroyed on the worker. Being declared before the service, it is
            // destroyed after it.
            data::TConnection conexao(nome);
            conexao.SetParams(params);
            conexao.Open();
            sessao.Conexao = &conexao;
            TServicoMapaFiscal servico(sessao, a);
            if (modo != TModo::Enviar) erro = servico.Exportar(p, erroSintegra);
            if (modo != TModo::Exportar) {
                // The inner try keeps a mail failure apart from the export's result, so both can
                // be reported. An exception from the connection or the export skips the sending;
                // an error text returned by Exportar does not.
                try {
                    servico.EnviarEmail(p);
                } catch (const std::exception& e) {
                    erroEmail = QString::fromUtf8(e.what());
                }
            }
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // Written after a failed export as well. It is posted before terminou, and queued calls to
        // one object run in order, so the log is complete by then.
        if (modo != TModo::Enviar) a.Linha(QStringLiteral("  • Processo finalizado!"));
        QMetaObject::invokeMethod(
            this, [this, erro, erroEmail] { terminou(erro, erroEmail); }, Qt::QueuedConnection);
    }));
    worker_->start();
}

void TfrmRelMapaFiscal::terminou(const QString& erro, const QString& erroEmail) {
    // The queued call can arrive while the thread is still returning, so its end is awaited before
    // another run is offered.
    if (worker_) worker_->wait();
    btnImp->setEnabled(true);
    btnEmail->setEnabled(true);
    btnEmail2->setEnabled(true);
    // a month with no notes never moves the bar: the end of the run fills it
    if (erro.isEmpty()) ProgressBar1->setValue(ProgressBar1->maximum());
    // Export and mail errors are independent, and one run can show both.
    if (!erro.isEmpty()) ui::ShowError(erro);
    if (!erroEmail.isEmpty()) ui::ShowError(erroEmail);
    // Emitted on success and failure alike, after the messages.
    emit Concluido();
}

bool TfrmRelMapaFiscal::eventFilter(QObject* o, QEvent* e) {
    // The filter sits on the application and sees the keys of other windows too, so it acts on
    // this dialog's descendants alone. isWidgetType comes first because the cast is valid only for
    // widgets. Returning true stops the key from reaching the control.
    if (e->type() == QEvent::KeyPress && o->isWidgetType() && isAncestorOf(static_cast<QWidget*>(o)) &&
        ui::TeclaDeRelatorio(*this, static_cast<QKeyEvent*>(e), [this] { btnImpClick(); }))
        return true;
    return QDialog::eventFilter(o, e);
}

// Covers keys delivered to the dialog itself, which isAncestorOf does not count as its own
// descendant.
void TfrmRelMapaFiscal::keyPressEvent(QKeyEvent* e) {
    if (!ui::TeclaDeRelatorio(*this, e, [this] { btnImpClick(); })) QDialog::keyPressEvent(e);
}

// Both close buttons arrive here, as does QDialog's own closing, so this one test holds the dialog
// open during a run.
void TfrmRelMapaFiscal::reject() {
    if (Rodando()) return; // the run finishes first
    QDialog::reject();
}

} // namespace qelt::reports
