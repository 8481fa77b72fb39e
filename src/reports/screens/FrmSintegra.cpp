/*
 * Drives the dialog that produces a Sintegra file for a period, and offers the filling and reading
 * of the header lists as free functions that work on any three combo boxes. The first showing
 * loads the company data and default dates; the button then copies the fields into a request and
 * hands it to a worker thread. The worker uses its own copy of the session and posts progress
 * lines and the outcome back to the GUI thread, where terminou reports them. The button stays
 * disabled from the start of a run until terminou, which keeps a second run from starting.
 */
#include "reports/screens/FrmSintegra.h"

#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::reports {

namespace {

// Used both to write and to read the date fields, so it must keep agreeing with the input mask in
// CampoData.
const QString kFormato = QStringLiteral("dd/MM/yyyy");

// The mask restricts typing to digits but knows nothing of the calendar: 31/02/2024 fits it and is
// only turned down when Data parses the text.
QLineEdit* CampoData(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
}

// Gives an invalid QDate when the field is blank or names no real day.
QDate Data(const QLineEdit* e) {
    return QDate::fromString(e->text(), kFormato);
}

} // namespace

// Item order matters: LeCabecalhoSintegra turns the positions in the first two lists into codes.
// Items are appended, so a second call on the same boxes would double them.
void PreencheCabecalhoSintegra(QComboBox* convenio, QComboBox* natureza, QComboBox* finalidade) {
    convenio->addItems({QStringLiteral("1 - Convênio 57/95 Versão 31/99 Alt. 30/02"),
                        QStringLiteral("2 - Convênio 57/95 Versão 69/02 Alt. 142/02  "),
                        QStringLiteral("3 - Convênio 57/95 Alt. 76/03")});
    // Index 2 is the third item, code 3. The disabled box fixes that choice, as it does for
    // natureza below.
    convenio->setCurrentIndex(2);
    convenio->setEnabled(false);
    natureza->addItems(
        {QStringLiteral(
             "1 - Interestaduais - Somente operações sujeitas ao regime de Substituição Tributária"),
         QStringLiteral("2 - Interestaduais - Operações com ou sem Substituição Tributária"),
         QStringLiteral("3 - Totalidade das operações do informante")});
    natureza->setCurrentIndex(2);
    natureza->setEnabled(false);
    // These codes jump from 2 to 5, so a position can't stand for a code here. The first item
    // becomes current by itself when an empty box is filled.
    finalidade->addItems({QStringLiteral("1 - Normal"), QStringLiteral("2 - Retificação Total de Arquivo"),
                          QStringLiteral("5 - Desfazimento de Arquivo")});
}

void LeCabecalhoSintegra(const QComboBox* convenio, const QComboBox* natureza, const QComboBox* finalidade,
                         TPedidoSintegra& p) {
    p.Convenio = convenio->currentIndex() + 1;
    p.Natureza = natureza->currentIndex() + 1;
    // The code is read from the text: the third item has index 2 but begins with "5", so
    // Finalidade becomes "5". This holds while codes are one character long.
    p.Finalidade = finalidade->currentText().left(1);
}

TfrmSintegra::TfrmSintegra(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), sessao_(contexto_.Sessao()) {
    setWindowTitle(QStringLiteral("Sintegra"));
    auto* raiz = new QVBoxLayout(this);

    auto* cabecalho = new QGroupBox(QStringLiteral(" Cabeçalho do Arquivo "), this);
    auto* fc = new QFormLayout(cabecalho);
    Edit2 = new QLineEdit(cabecalho);
    Edit3 = new QLineEdit(cabecalho);
    for (QLineEdit* e : {Edit2, Edit3})
        e->setReadOnly(true);
    ComboBox1 = new QComboBox(cabecalho);
    ComboBox2 = new QComboBox(cabecalho);
    ComboBox3 = new QComboBox(cabecalho);
    PreencheCabecalhoSintegra(ComboBox1, ComboBox2, ComboBox3);
    fc->addRow(QStringLiteral("CNPJ"), Edit2);
    fc->addRow(QStringLiteral("IE"), Edit3);
    fc->addRow(QStringLiteral("Convênio"), ComboBox1);
    fc->addRow(QStringLiteral("Natureza das Operações Informadas"), ComboBox2);
    fc->addRow(QStringLiteral("Finalidade"), ComboBox3);
    raiz->addWidget(cabecalho);

    auto* periodo = new QGroupBox(QStringLiteral(" Período "), this);
    auto* fp = new QFormLayout(periodo);
    MaskEdit1 = CampoData(periodo, "MaskEdit1");
    MaskEdit2 = CampoData(periodo, "MaskEdit2");
    fp->addRow(QStringLiteral("Inicial"), MaskEdit1);
    fp->addRow(QStringLiteral("Final"), MaskEdit2);
    raiz->addWidget(periodo);

    auto* inventario = new QGroupBox(QStringLiteral("Inventário"), this);
    auto* fi = new QHBoxLayout(inventario);
    CheckBox1 = new QCheckBox(QStringLiteral("Gerar Inventário"), inventario);
    MaskEdit3 = CampoData(inventario, "MaskEdit3");
    fi->addWidget(CheckBox1);
    fi->addWidget(MaskEdit3);
    raiz->addWidget(inventario);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    raiz->addWidget(Memo1);
    Button1 = new QPushButton(QStringLiteral("Gerar"), this);
    raiz->addWidget(Button1);

    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &TfrmSintegra::Button1Click);
}

// The worker's lambda captures this, and destroying a QThread that is still running aborts the
// program, so the destructor blocks until the run is over.
TfrmSintegra::~TfrmSintegra() {
    if (worker_) worker_->wait();
}

void TfrmSintegra::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Defaults are filled on the first showing only; hiding and showing the dialog again keeps
    // what the user typed.
    if (!mostrado_) FormShow();
    mostrado_ = true;
}

// A failure to read the company is shown but doesn't stop the date defaults below from being set.
void TfrmSintegra::FormShow() {
    try {
        const QVariantMap e = TGeradorSintegra(sessao_).Empresa();
        Edit2->setText(e.value("CNPJ").toString().trimmed());
        const QString ie = e.value("IE").toString().trimmed();
        Edit3->setText(ie.isEmpty() ? QStringLiteral("ISENTO") : ie);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    const QDate hoje = sessao_.Hoje();
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    // The previous whole month: on 15/01/2024 the fields become 01/12/2023 and 31/12/2023. The
    // inventory date is the last day of the previous year, here also 31/12/2023.
    MaskEdit1->setText(inicioMes.addMonths(-1).toString(kFormato));
    MaskEdit2->setText(inicioMes.addDays(-1).toString(kFormato));
    MaskEdit3->setText(QDate(hoje.year() - 1, 12, 31).toString(kFormato));
}

void TfrmSintegra::Button1Click() {
    // The button test covers the short gap in which the thread has ended but its queued terminou
    // hasn't run yet; Rodando alone would let a new run in.
    if (Rodando() || !Button1->isEnabled()) return;
    TPedidoSintegra p;
    p.Inicio = Data(MaskEdit1);
    p.Fim = Data(MaskEdit2);
    int campo = 0;
    // campo tells which date was refused: 1 puts the focus on the start, other values on the end.
    // No worker has been started at this point, and Concluido isn't emitted.
    const QString erroDatas = ConfereDatasSintegra(p.Inicio, p.Fim, sessao_.Hoje(), &campo);
    if (!erroDatas.isEmpty()) {
        ui::MessageBox(erroDatas, QStringLiteral("Erro"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
        (campo == 1 ? MaskEdit1 : MaskEdit2)->setFocus();
        return;
    }
    p.IE = Edit3->text();
    LeCabecalhoSintegra(ComboBox1, ComboBox2, ComboBox3, p);
    p.Inventario = CheckBox1->isChecked();
    p.DataInventario = Data(MaskEdit3);
    p.Arquivo = ArquivoSintegra(os::ProgramFolder(), p.Inicio);

    Memo1->clear();
    Button1->setEnabled(false);
    // Parameters and session are copied on the GUI thread, so the worker never reads sessao_. The
    // lambda is mutable because it redirects its own copy to the new connection.
    const data::TConnectionParams params = sessao_.Banco().Params();
    core::TSessao sessao = sessao_;
    if (worker_) worker_->wait();
    worker_.reset(QThread::create([this, p, params, sessao]() mutable {
        QString erro;
        QStringList deFora;
        try {
            // The connection is opened inside the thread and lives until the try block is left,
            // which outlasts the Gera call that uses it through sessao.
            const auto conexao = data::AbreConexaoPropria(params, QStringLiteral("sintegra"));
            sessao.Conexao = conexao.get();
            deFora = TGeradorSintegra(sessao)
                         .Gera(p,
                               [this](const QString& l) {
                                   // Gera calls this on the worker, where widgets may not be
                                   // touched. Queued calls to one object arrive in posting order,
                                   // so the lines reach the memo before terminou runs.
                                   QMetaObject::invokeMethod(
                                       this, [this, l] { Memo1->appendPlainText(l); }, Qt::QueuedConnection);
                               })
                         .Mensagens;
        } catch (const Exception& e) {
            // An exception leaving the thread's function would end the program, so it travels to
            // terminou as text. deFora then stays empty, since its assignment never completed.
            erro = e.Message();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(
            this, [this, erro, deFora] { terminou(erro, deFora); }, Qt::QueuedConnection);
    }));
    worker_->start();
}

void TfrmSintegra::terminou(const QString& erro, const QStringList& deFora) {
    // The outcome is posted while the thread is still winding down; waiting makes Rodando false
    // before the button is enabled again.
    if (worker_) worker_->wait();
    Button1->setEnabled(true);
    if (erro.isEmpty() && deFora.isEmpty())
        ui::MessageBox(QStringLiteral("Geração concluída"), QStringLiteral("Informação"),
                       ui::TMsgButtons::mbOK, ui::TMsgIcon::mtInformation);
    else if (erro.isEmpty())
        // the file is written, but the accountant must know what it lacks
        ui::MessageBox(QStringLiteral("Geração concluída, mas ficou de fora do arquivo:\r\n") +
                           deFora.join(QStringLiteral("\r\n")),
                       QStringLiteral("Atenção"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtWarning);
    else
        ui::MessageBox(QStringLiteral("Erro ao gerar arquivo do sintegra!\rErro: ") + erro,
                       QStringLiteral("Erro"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
    // Emitted last, so a slot connected to it finds the dialog ready for another run.
    emit Concluido();
}

// Esc and the window's close button both come through here in a QDialog, so returning early keeps
// the dialog open.
void TfrmSintegra::reject() {
    if (Rodando()) return; // the run finishes first
    QDialog::reject();
}

} // namespace qelt::reports
