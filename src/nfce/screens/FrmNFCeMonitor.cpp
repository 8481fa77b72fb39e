// The contingency monitor: the list of offline notes with its ribbon, its one question a second
// after it opens and its send-all command.
#include "nfce/screens/FrmNFCeMonitor.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "nfce/MonitorNFCe.h"
#include "nfce/ReenvioNFCe.h"
#include "nfce/screens/FrmNFCe.h"
#include "platform/Exception.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::nfce {

namespace {

// The list's columns the monitor's grid leaves out: protocol, till, user and seller.
bool colunaForaDoMonitorNFCe(const QString& campo) {
    // kColunasDoMonitorNFCe holds positions in kColunasListaNFCe, not names, so reordering the
    // list's table changes what the monitor shows. A match here means that the column stays.
    for (int i = 0; i < kColunasMonitorNFCe; ++i)
        if (campo.compare(QLatin1String(kColunasListaNFCe[kColunasDoMonitorNFCe[i]].Campo),
                          Qt::CaseInsensitive) == 0)
            return false;
    // In the list's table but not among the monitor's columns: this one is to be hidden.
    for (const auto& c : kColunasListaNFCe)
        if (campo.compare(QLatin1String(c.Campo), Qt::CaseInsensitive) == 0) return true;
    // A field unknown to both tables is left as the list's own code set it.
    return false;
}

} // namespace

// Turns the list form into the monitor: sets the period, arms the question, replaces the button
// bar with a ribbon and narrows the grid. The commands stay those of the list.
void TfrmNFCe::preparaMonitor() {
    // offline notes of earlier days: the period starts on the oldest and the timer will ask
    const std::optional<QDate> antigas =
        core::Dados ? InicioNFCeOffAnteriores(core::Dados->Conexao) : std::optional<QDate>();
    // Today comes from the application's clock, and both ends of the period are taken from this
    // one reading.
    const QDate hoje = contexto_.Relogio().Hoje();
    // With no earlier offline notes the period starts on the first of the month: opened on the
    // 17th, it runs from the 1st to the 17th.
    maskInicio->setText((antigas ? *antigas : QDate(hoje.year(), hoje.month(), 1)).toString("dd/MM/yyyy"));
    maskFim->setText(hoje.toString("dd/MM/yyyy"));
    // Single shot, so the question comes once. The timeout needs a running event loop, which lets
    // the form appear before the message box.
    Timer1.setSingleShot(true);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    if (antigas) Timer1.start();

    // the ribbon and the keys are the only way to the commands: the button bar and the
    // panel of the key and the total are hidden
    for (QWidget* w : std::initializer_list<QWidget*>{lblChave, lblTotal, btnTransmitir, btnImprimir,
                                                      btnEmail, btnWhats, cxVisualizar})
        w->setVisible(false);
    auto* abas = new QTabWidget(this);
    Ribbon = abas;
    auto* inicio = new QWidget(abas);
    auto* linha = new QHBoxLayout(inicio);
    auto* grupo = new QGroupBox(QStringLiteral("Inicio"), inicio);
    auto* botoes = new QHBoxLayout(grupo);
    // Makes a ribbon button owned by its group. The name becomes the object name, and the text is
    // read as UTF-8.
    const auto botao = [&](QGroupBox* g, QBoxLayout* l, const char* texto, const char* nome) {
        auto* b = new QPushButton(QString::fromUtf8(texto), g);
        b->setObjectName(QLatin1String(nome));
        l->addWidget(b);
        return b;
    };
    dxCancelar = botao(grupo, botoes, "Cancelar F2", "dxCancelar");
    dxInutilizar = botao(grupo, botoes, "Inutilizar F3", "dxInutilizar");
    dxRecuperar = botao(grupo, botoes, "Recuperar F4", "dxRecuperar");
    dxEnviar = botao(grupo, botoes, "Enviar F5", "dxEnviar");
    dxBarLargeButton4 = botao(grupo, botoes, "Todas F6", "dxBarLargeButton4");
    linha->addWidget(grupo);
    auto* outros = new QGroupBox(QStringLiteral("Outros"), inicio);
    auto* caixaOutros = new QHBoxLayout(outros);
    dxSair = botao(outros, caixaOutros, "Sair ESC", "dxSair");
    auto* avisos = new QVBoxLayout;
    for (const char* texto :
         {"A T E N Ç Ã O", "É de extrema importância que as notas em contingência sejam transmitidas. ",
          "Por favor, faça o envio o quanto antes."})
        avisos->addWidget(new QLabel(QString::fromUtf8(texto), outros));
    caixaOutros->addLayout(avisos);
    linha->addWidget(outros);
    linha->addStretch();
    abas->addTab(inicio, QString::fromUtf8("Início"));
    auto* ajuda = new QWidget(abas);
    auto* linhaAjuda = new QHBoxLayout(ajuda);
    dxSobre = new QPushButton(QStringLiteral("Sobre"), ajuda); // no action, as it always was
    linhaAjuda->addWidget(dxSobre);
    linhaAjuda->addStretch();
    abas->addTab(ajuda, QStringLiteral("Ajuda"));
    // Relies on the form's outer layout being a QVBoxLayout; index 0 puts the ribbon above
    // everything else.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, abas);

    // the four commands that change notes follow the edit right, as on the list
    for (QPushButton* b : {dxCancelar, dxInutilizar, dxRecuperar, dxEnviar, dxBarLargeButton4})
        b->setVisible(podeEditar_);
    // buttons run what their keys run
    const auto tecla = [this](int key) {
        // The made-up key press goes straight to eventFilter with DBGrid1 as its source, so a
        // click takes the same branch as the key pressed in the grid. The event can live on the
        // stack because the call is direct and not posted.
        QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
        eventFilter(DBGrid1, &k);
    };
    connect(dxCancelar, &QPushButton::clicked, this, [tecla] { tecla(Qt::Key_F2); });
    connect(dxInutilizar, &QPushButton::clicked, this, [tecla] { tecla(Qt::Key_F3); });
    connect(dxRecuperar, &QPushButton::clicked, this, [tecla] { tecla(Qt::Key_F4); });
    connect(dxEnviar, &QPushButton::clicked, this, [this] { btnTransmitirClick(); });
    connect(dxBarLargeButton4, &QPushButton::clicked, this, [this] { dxBarLargeButton4Click(); });
    // The form is a child inside a dialog, so it is the window around it that must close to end
    // the modal run.
    connect(dxSair, &QPushButton::clicked, this, [this] { window()->close(); });
    // Runs after the whole ribbon is built: findChildren goes down all levels, so the function
    // keys also work while a ribbon button or the tab bar has the focus.
    for (QWidget* w : abas->findChildren<QWidget*>())
        w->installEventFilter(this);

    // the monitor's grid: series, number, issue date, key, CPF, total, order and code
    connect(modeloVenda_, &QAbstractItemModel::modelReset, this, [this] {
        // Repeated on each reset of the model. It only hides, so a column hidden elsewhere is not
        // brought back.
        for (int c = 0; c < modeloVenda_->columnCount(); ++c)
            if (colunaForaDoMonitorNFCe(modeloVenda_->FieldOfColumn(c).FieldName()))
                DBGrid1->setColumnHidden(c, true);
    });
}

void TfrmNFCe::Timer1Timer() {
    // Stopped before the question, because a message box runs its own event loop in which a live
    // timer could fire again.
    Timer1.stop();
    if (ui::MessageBox(QString::fromUtf8("Deseja transmitir todas as contingências?"),
                       QString::fromUtf8("Confirmação"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
        dxBarLargeButton4Click();
}

// Gathers the codes from the current row to the end, so "all" means from the selection down: with
// row 2 current in a list of 5, rows 2, 3 and 4 give three codes. No current row means the first
// one, and a closed or empty query gives an empty list.
QList<int> TfrmNFCe::codigosDaLinhaAtual() {
    QList<int> codigos;
    if (!qryVenda.Active() || qryVenda.IsEmpty()) return codigos;
    const int atual = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    // the grid holds the rows fetched so far; the run goes to the last row of the list
    const int linhas = qryVenda.RecordCount();
    // RowValue takes the row counted from 0, unlike SetRecNo, which takes row + 1.
    for (int linha = atual; linha < linhas; ++linha)
        codigos << qryVenda.RowValue(linha, qryVenda.FieldByName(QStringLiteral("CODIGO")).Index()).toInt();
    return codigos;
}

// Sends the notes one by one and shows each note's messages before the next is sent. The try
// surrounds the whole loop, so the first exception ends the run: later notes are not tried and the
// result is false. An empty list returns true.
bool TfrmNFCe::reenviaNotas(const QList<int>& codigos, bool todos) {
    TServicoReenvioNFCe servico(contexto_.Sessao());
    try {
        for (int codigo : codigos)
            for (const QString& m : servico.ReenviaNFCe(VIZeNFe, codigo, todos).Mensagens)
                ui::ShowMessage(m);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return false;
    }
    return true;
}

void TfrmNFCe::dxBarLargeButton4Click() {
    // The enabled state of btnTransmitir is the busy mark shared with Transmitir. It works in the
    // monitor too, where that button is hidden but still exists.
    if (!podeEditar_ || !btnTransmitir->isEnabled() || !core::Dados) return;
    if (!notaPodeSerEnviada()) return;
    btnTransmitir->setEnabled(false);
    // The ribbon button exists only in the monitor, hence the test here and in the destructor
    // below.
    if (dxBarLargeButton4) dxBarLargeButton4->setEnabled(false);
    // Gives both buttons back on the early returns below as well as at the end.
    struct Reabilita {
        TfrmNFCe* t;
        ~Reabilita() {
            t->btnTransmitir->setEnabled(true);
            if (t->dxBarLargeButton4) t->dxBarLargeButton4->setEnabled(true);
        }
    } reabilita{this};
    // Only a terminal query that is already open is opened again, before the component is
    // configured.
    if (core::Dados->qryTerminal.Active()) core::Dados->AbreTerminal();
    if (!configuraComponente()) return;
    // After a failure the list is left as it was; only a run that reached its end reads it again.
    if (!reenviaNotas(codigosDaLinhaAtual(), true)) return;
    btnFiltrarClick();
}

// Sends the same run of codes under the same checks as dxBarLargeButton4Click, but neither reopens
// the terminal nor reloads the list.
void TfrmNFCe::Transmitir() {
    if (!podeEditar_ || !btnTransmitir->isEnabled() || !core::Dados) return;
    if (!notaPodeSerEnviada()) return;
    btnTransmitir->setEnabled(false);
    if (!configuraComponente()) return;
    reenviaNotas(codigosDaLinhaAtual(), true);
}

namespace {

// The dialog lives on the stack and owns the form, so the form is freed when this returns. The
// caller therefore gets no pointer to keep.
void abreNFCeEmDialogo(core::TContextoAplicacao& contexto, QWidget* dono, bool monitor) {
    QDialog dialogo(dono);
    auto* caixa = new QVBoxLayout(&dialogo);
    caixa->setContentsMargins(0, 0, 0, 0);
    // The flag goes in through the constructor because the widgets that get built depend on it.
    auto* tela = new TfrmNFCe(contexto, &dialogo, monitor);
    caixa->addWidget(tela);
    dialogo.setObjectName(tela->objectName() + QStringLiteral("Dialogo"));
    dialogo.setWindowTitle(tela->windowTitle());
    dialogo.resize(1000, 600);
    ui::ExecModal(dialogo);
}

} // namespace

// The last argument is the only difference from AbreListaNFCeModal: true builds the monitor, false
// the full list.
void AbreMonitorContingencia(core::TContextoAplicacao& contexto, QWidget* dono) {
    abreNFCeEmDialogo(contexto, dono, true);
}

void AbreListaNFCeModal(core::TContextoAplicacao& contexto, QWidget* dono) {
    abreNFCeEmDialogo(contexto, dono, false);
}

} // namespace qelt::nfce
