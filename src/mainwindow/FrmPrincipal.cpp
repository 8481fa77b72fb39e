/*
 * Runs the application's main window from start-up to closing. The first show event drives the
 * start: company check, sign-in, then the menu, ribbon and tab area, which are built late by
 * MontaComponentes, and last the chain of timers for background work. Menu items, ribbon,
 * top-panel buttons and drop-downs all end in Executa, which checks rights before running a
 * command. The steps share the open queries of the data module Dados, whose vFechaPrograma flag
 * stops the start and lets the window close.
 */
#include "mainwindow/FrmPrincipal.h"
#include "mainwindow/SemTela.h"

#include "core/Direitos.h"
#include "core/SegredosGuardados.h"
#include "core/ServicoConfiguracoes.h"
#include "core/manutencao/EstatisticasDia.h"
#include "dados/SegredosConfiguracao.h"

#include "core/ServicoAcesso.h"
#include "core/ServicoEmpresa.h"
#include "core/ServicoUsuarios.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "dados/Execute.h"
#include "dados/SessaoDados.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "mainwindow/Companheiros.h"
#include "mainwindow/FormPadrao.h"
#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/PacoteContador.h"
#include "mainwindow/Ribbon.h"
#include "platform/Exception.h"
#include "platform/data/MensagemErro.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <utility>

namespace qelt::mainwindow {

using core::Dados;

namespace {
// Set by the constructor and cleared by the destructor, so Instancia returns null before the
// window exists and after it is gone.
TfrmPrincipal* instancia = nullptr;
}

TfrmPrincipal* TfrmPrincipal::Instancia() {
    return instancia;
}

// The tests run from the special to the general: a silent abort shows nothing, a database error
// goes to the log in its raw form and to the user in translated form, and the rest show their own
// message.
void MostraErro(const std::exception& e) {
    if (dynamic_cast<const EAbort*>(&e)) return; // the silent abort
    if (auto* b = dynamic_cast<const data::EDatabaseError*>(&e)) {
        qWarning().noquote() << "Erro do banco de dados:" << b->Message();
        ui::ShowError(data::MensagemUsuario(*b));
    } else if (auto* q = dynamic_cast<const Exception*>(&e))
        ui::ShowError(q->Message());
    else
        ui::ShowError(QString::fromUtf8(e.what()));
}

// Needs the data module to exist already, as its connection is handed to the queries here. The
// visible parts are not made yet; only timers, commands and the terminal row are prepared.
TfrmPrincipal::TfrmPrincipal(TTelasEntrada telas, QWidget* parent)
    : QMainWindow(parent), contexto_(core::Contexto()), Comandos(*this, contexto_), telas_(std::move(telas)) {
    instancia = this;
    setObjectName("frmPrincipal");
    setWindowTitle(QStringLiteral("Qelt ERP"));
    // The start-up chain: each timer stops itself and starts the next, also on failure.
    for (auto [timer, intervalo, nome] :
         {std::tuple{&Timer3, 5000, "Timer3"}, std::tuple{&Timer1, 2500, "Timer1"},
          std::tuple{&tmrWhatsServer, 5000, "tmrWhatsServer"}, std::tuple{&Timer4, 5000, "Timer4"}}) {
        timer->setObjectName(nome);
        timer->setInterval(intervalo);
    }
    connect(&Timer3, &QTimer::timeout, this, &TfrmPrincipal::Timer3Timer);
    connect(&Timer1, &QTimer::timeout, this, &TfrmPrincipal::Timer1Timer);
    connect(&tmrWhatsServer, &QTimer::timeout, this, &TfrmPrincipal::tmrWhatsServerTimer);
    connect(&Timer4, &QTimer::timeout, this, &TfrmPrincipal::Timer4Timer);
    qryRelatorio.SetConnection(&Dados->Conexao);
    qryComposicao.SetConnection(&Dados->Conexao);
    registraComandos();
    // Kept as a replaceable function: Timer3Timer calls whatever is set here and skips the step
    // when it is empty. The sender gets the connection's parameters rather than the open
    // connection.
    EnvioMensalXML = [this] {
        EnvioPacote.Iniciar(core::Dados->Conexao.Params(), TarefaPacoteContador(*core::Dados));
    };
    connect(&EnvioPacote, &TEnvioPacoteContador::Concluido, this,
            [](TEnvioPacoteContador::TResultado, const QString& erro) {
                // An empty text means there is no error to report, and then nothing is shown.
                if (!erro.isEmpty()) MostraErro(Exception(erro));
            });
    FormCreate();
}

TfrmPrincipal::~TfrmPrincipal() {
    // Background maintenance must end before members and window parts start to disappear.
    manutencao_.waitForDone();
    // Deleted while pnlAbas still exists; the base class destroys the child widgets only after
    // this body has run. Deleting a null pointer, when the components were never built, does
    // nothing.
    delete TDI.data();
    // Tested so that destroying an older window does not clear the pointer to a newer one.
    if (instancia == this) instancia = nullptr;
}

void TfrmPrincipal::criaComponentes() {
    MmPrincipal = CriaMenuPrincipal(this);
    for (QAction* a : MmPrincipal->findChildren<QAction*>()) {
        // Items that open a submenu, and items without a name, run no command; the object name is
        // the command key.
        if (a->objectName().isEmpty() || a->menu()) continue;
        connect(a, &QAction::triggered, this, [this, a] { ClicaMenu(a->objectName()); });
    }

    auto* central = new QWidget(this);
    auto* coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    pnl_topo = new QWidget(central);
    pnl_topo->setObjectName("pnl_topo");
    auto* topo = new QHBoxLayout(pnl_topo);
    topo->setContentsMargins(6, 2, 6, 2);
    lbl_usuario = new QLabel(pnl_topo);
    lbl_usuario->setObjectName("lbl_usuario");
    val_certificado = new QLabel(pnl_topo);
    val_certificado->setObjectName("val_certificado");
    val_certificado->hide();
    btnAjuda = new QToolButton(pnl_topo);
    btnAjuda->setObjectName("btnAjuda");
    btnAjuda->setText(QStringLiteral("Ajuda"));
    btnAjuda->setPopupMode(QToolButton::InstantPopup);
    PopupMenu_ajuda = new QMenu(btnAjuda);
    PopupMenu_ajuda->setObjectName("PopupMenu_ajuda");
    btnAjuda->setMenu(PopupMenu_ajuda);
    btnUsuarios = new QToolButton(pnl_topo);
    btnUsuarios->setObjectName("btnUsuarios");
    btnUsuarios->setText(QString::fromUtf8("Usuário"));
    btnUsuarios->setPopupMode(QToolButton::InstantPopup);
    PopupMenu_user = new QMenu(btnUsuarios);
    PopupMenu_user->setObjectName("PopupMenu_user");
    btnUsuarios->setMenu(PopupMenu_user);
    cxButton_pdv = new QPushButton(QStringLiteral("PDV"), pnl_topo);
    cxButton_pdv->setObjectName("cxButton_pdv");
    cxButton_pdv->hide();
    cxButton_minimizar = new QPushButton(QStringLiteral("Minimizar"), pnl_topo);
    cxButton_minimizar->setObjectName("cxButton_minimizar");
    cxButton_fechar = new QPushButton(QStringLiteral("Encerrar o sistema"), pnl_topo);
    cxButton_fechar->setObjectName("cxButton_fechar");
    topo->addWidget(lbl_usuario);
    topo->addWidget(val_certificado);
    topo->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{btnAjuda, btnUsuarios, cxButton_pdv, cxButton_minimizar,
                                                      cxButton_fechar})
        topo->addWidget(w);

    // The drop-down menus of the top panel run the commands of their keys.
    auto itemPopup = [this](QMenu* menu, const QString& caption, const QString& chave, bool viaMenu) {
        QAction* a = menu->addAction(caption);
        // The prefix keeps this action's name apart from the menu item's: key MnTroca gives
        // popMnTroca here. The plain key stays in the property.
        a->setObjectName("pop" + chave);
        a->setProperty("comando", chave);
        // The key is captured by value, as the action fires long after this helper has returned.
        connect(a, &QAction::triggered, this, [this, chave, viaMenu] {
            if (viaMenu)
                ClicaMenu(chave);
            else
                Executa(chave);
        });
    };
    itemPopup(PopupMenu_ajuda, QString::fromUtf8("Vídeos de Treinamento"), "MnTeinamentos", true);
    itemPopup(PopupMenu_ajuda, QStringLiteral("Lista de Updates"), "MnListaCorrecoes", true);
    itemPopup(PopupMenu_ajuda, QStringLiteral("Atualizar Sistema"), "MnAtualiza", true);
    itemPopup(PopupMenu_ajuda, QStringLiteral("Any Desk"), "Image9", false);
    itemPopup(PopupMenu_ajuda, QStringLiteral("TeamViewer"), "AnyDesk1", false);
    // the menu is never shown: its commands without a ribbon button live here, where the menu puts them
    itemPopup(PopupMenu_ajuda, QStringLiteral("Fechar Todas Janelas"), "MnFecharJanelas", true);
    itemPopup(PopupMenu_user, QStringLiteral("Trocar a Senha"), "MnAlterarSenha", true);
    itemPopup(PopupMenu_user, QString::fromUtf8("Trocar de Usuário"), "MnTroca", true);
    connect(cxButton_pdv, &QPushButton::clicked, this, [this] { ClicaMenu("MnPDV"); });
    connect(cxButton_minimizar, &QPushButton::clicked, this, [this] { Executa("cxButton_minimizar"); });
    connect(cxButton_fechar, &QPushButton::clicked, this, [this] { Executa("cxButton_fechar"); });

    dxRibbon2 = new TRibbon(central);
    dxRibbon2->OnClick = [this](const QString& comando, bool viaMenu) {
        if (viaMenu)
            ClicaMenu(comando);
        else
            Executa(comando);
    };
    // Starts hidden; FormShow shows it in place of btnPDV when the terminal row has PDV_NOVO set.
    if (QAction* pdv2 = dxRibbon2->BotaoPorNome("dxBarLargeButton53")) pdv2->setVisible(false);

    pnlAbas = new QWidget(central);
    pnlAbas->setObjectName("pnlAbas");
    auto* abas = new QVBoxLayout(pnlAbas);
    abas->setContentsMargins(0, 0, 0, 0);

    coluna->addWidget(pnl_topo);
    coluna->addWidget(dxRibbon2);
    coluna->addWidget(pnlAbas, 1);
    setCentralWidget(central);

    dxStatusBar1 = new QStatusBar(this);
    dxStatusBar1->setObjectName("dxStatusBar1");
    for (int i = 0; i < 3; ++i) {
        auto* painel = new QLabel(dxStatusBar1);
        // PreencheRodape finds the labels by these names, painel0 to painel2, so the two must stay
        // in step.
        painel->setObjectName(QStringLiteral("painel%1").arg(i));
        dxStatusBar1->addWidget(painel);
    }
    setStatusBar(dxStatusBar1);
    dxStatusBar1->hide();
}

// Builds the visible parts once, on first need, and may be called freely from then on. The guard
// is MmPrincipal, which criaComponentes sets as its first step, so an Item lookup made after that
// returns here at once. AntesDosComponentes and the settings pass run while it is still null and
// must not call Item, or this method would start over inside itself.
void TfrmPrincipal::MontaComponentes() {
    if (MmPrincipal) return;
    if (AntesDosComponentes) AntesDosComponentes();
    // the data module brought the schema up to date before the sign-in; this pass finds that
    // done, so it waits for the sign-in's password check
    try {
        // the settings row as that pass leaves it (as read before the sign-in when it did nothing)
        if (AtualizaBanco() || !Dados->qryParametro.Active()) ConfiguraSistema();
    } catch (const std::exception& e) {
        // A failure with the settings is shown but does not stop the window from being built;
        // CarregaImagem later tries to open the row again.
        MostraErro(e);
    }
    criaComponentes();
    ajustaComandosDisponiveis();
    // Needs pnlAbas, so it comes after criaComponentes.
    TDI = new core::TTDI(pnlAbas, core::FormClass<TFormPadrao>());
    TDI->SetFormPadrao(core::FormClass<TFormPadrao>());
    // made once the window was shown (at its sign-in): they show with it
    if (isVisible()) centralWidget()->show();
}

// ---- start-up ----

void TfrmPrincipal::FormCreate() {
    // Runs from the constructor, before any sign-in.
    core::Contexto().Fecha(false);
    // the terminal row's reads and its write share one transaction; a row not written is
    // reported by the sign-in
    try {
        core::TServicoAcesso(core::SessaoAtual()).EmUmaTransacao([] {
            // Closed first so that the query runs again with this computer's name. CriaTerminal
            // comes after the open and thus finds the result of that search.
            Dados->qryTerminal.Close();
            Dados->qryTerminal.ParamByName("NOME").SetAsString(Dados->Getcomputer());
            Dados->qryTerminal.Open();
            Dados->CriaTerminal();
        });
    } catch (const std::exception& e) {
        qWarning().noquote() << "Terminal não gravado:" << e.what();
    }
}

// Tells whether the upgrade pass had work left: true makes MontaComponentes read the settings
// again, false leaves an already open row as it is. In both cases it marks the secrets' sealing as
// pending, which event picks up at the next paint.
bool TfrmPrincipal::AtualizaBanco() {
    const core::TfrmExecute upgrade(*Dados);
    selaPendente_ = true;
    return !upgrade.JaConferido;
}

void TfrmPrincipal::SelaSegredos() {
    // secrets still in the older cipher are sealed once; a failure leaves them readable, as
    // both forms read alike
    try {
        const auto legado = [](const QString& s) { return core::CifraConfiguracao(QStringLiteral("D"), s); };
        // The count tells whether rows were rewritten. Only then is an open settings query stale
        // and read again.
        if (core::SelaSegredosBanco(core::SessaoAtual(), legado) > 0 && Dados->qryParametro.Active())
            ConfiguraSistema();
        // Comes after the database, so an exception there leaves the installation file for a later
        // run.
        core::SelaSegredosInstalacao(QDir(os::ProgramFolder()).filePath("Instalacao.ini"), legado);
    } catch (const std::exception& e) {
        qWarning().noquote() << "Segredos não recifrados:" << e.what();
    }
}

// Starts the pending sealing once, at the first paint after AtualizaBanco. The exchange sits
// behind the paint test, so other events do not use up the flag, and it clears the flag at once,
// so a second paint starts nothing. The zero timer postpones the work until control is back in the
// event loop, after this paint has been handled.
bool TfrmPrincipal::event(QEvent* e) {
    if (e->type() == QEvent::Paint && std::exchange(selaPendente_, false))
        QTimer::singleShot(0, this, &TfrmPrincipal::SelaSegredos);
    return QMainWindow::event(e);
}

// Closing first forces a new read; an open query would go on showing the old row.
void TfrmPrincipal::ConfiguraSistema() {
    Dados->qryParametro.Close();
    Dados->qryParametro.Open();
}

// Only makes sure that the settings row is open. An exception from here reaches showEvent, which
// reports it.
void TfrmPrincipal::CarregaImagem() {
    if (!Dados->qryParametro.Active()) Dados->qryParametro.Open();
}

void TfrmPrincipal::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The flag is set before FormShow, because the sign-in opens other windows and a further show
    // event could arrive meanwhile. It also stays set after a failure, so the start is not
    // repeated when the window is shown again.
    if (mostrada_) return;
    mostrada_ = true;
    try {
        FormShow();
    } catch (const std::exception& ex) {
        MostraErro(ex);
    }
}

void TfrmPrincipal::FormShow() {
    CarregaSistema();
    // Set when there is no company or the sign-in asked to end; nothing more may be built or
    // started then.
    if (Dados->vFechaPrograma) return;
    MontaComponentes(); // also when the sign-in registered the first user instead
    CarregaImagem();
    // the first sign-in of the shop's day recomputes the indexes' statistics, off this thread
    core::AtualizaEstatisticasDoDiaEmSegundoPlano(manutencao_, contexto_.Sessao().Banco().Params(),
                                                  contexto_.Relogio().Hoje());
    // Started ahead of the certificate check, whose failure leaves this method early.
    IniciaTimers();
    Visibilidade_DxMenus();
    // A certificate that does not load leaves the sale-screen choice below undone, as the
    // error box interrupts the show.
    try {
        CertificadoDigital();
    } catch (const std::exception& e) {
        MostraErro(e);
        return;
    }
    // Swaps the two sale buttons: btnPDV goes and the one hidden in criaComponentes appears.
    if (Sim(Dados->qryTerminal, "PDV_NOVO")) {
        if (QAction* a = dxRibbon2->BotaoPorNome("btnPDV")) a->setVisible(false);
        if (QAction* a = dxRibbon2->BotaoPorNome("dxBarLargeButton53")) a->setVisible(true);
    }
}

// Loads the company's certificate just to learn its expiry date. Without a serial number it
// returns and the label keeps its hidden state. File, serial number, password and libraries are
// all set before the load, which depends on them; its exceptions go to FormShow.
void TfrmPrincipal::CertificadoDigital() {
    data::TQuery& config = Dados->qryConfig;
    if (!config.Active()) {
        config.ParamByName("EMPRESA").SetAsInteger(Dados->idEmpresa);
        config.Open();
    }
    const QString serie = Campo(config, "NUMEROSERIECERTFICADO").trimmed();
    if (serie.isEmpty()) return;
    fiscal::TDFeSSL ssl;
    const QString arquivo = Campo(config, "CAMINHO_CERTIFICADO").trimmed();
    if (!arquivo.isEmpty()) ssl.SetArquivoPFX(arquivo);
    ssl.SetNumeroSerie(serie);
    const QString senha = Campo(config, "SENHACERTIFICADO").trimmed();
    // The stored password is not in plain form and goes through Crypt first; an empty one is not
    // set at all.
    if (!senha.isEmpty()) ssl.SetSenha(Dados->Crypt("D", senha).toUtf8());
    // Falls back to the default when the field is empty or not a number. A stored 0 is kept, since
    // success is judged by ok and not by the value.
    auto inteiro = [&](const char* campo, int padrao) {
        bool ok = false;
        const int v = Campo(config, campo).toInt(&ok);
        return ok ? v : padrao;
    };
    ssl.SetSSLCryptLib(static_cast<fiscal::TSSLCryptLib>(inteiro("CRYPTLIB", fiscal::cryOpenSSL)));
    ssl.SetSSLHttpLib(static_cast<fiscal::TSSLHttpLib>(inteiro("HTTPLIB", fiscal::httpOpenSSL)));
    ssl.SetSSLXmlSignLib(static_cast<fiscal::TSSLXmlSignLib>(inteiro("XMLSIGN", fiscal::xsLibXml2)));
    ssl.CarregarCertificado();
    AvisoCertificado(ssl.CertDataVenc(), contexto_.Relogio().Agora());
}

// Picks colour and text from the whole days left. With now at 10 May 15:00, an expiry on 9 May is
// red; 12 May 14:00 is 47 hours away, so 1 day and yellow; 10 June 15:00 is 31 days and white. An
// expiry on 10 May at 09:00 is after that day's midnight and 0 days off, so the label is hidden.
void TfrmPrincipal::AvisoCertificado(const QDateTime& validade, const QDateTime& agora) {
    auto mostra = [this](const QColor& cor, const QString& texto) {
        QPalette p = val_certificado->palette();
        p.setColor(QPalette::WindowText, cor);
        val_certificado->setPalette(p);
        val_certificado->setText(texto);
        val_certificado->show();
    };
    // Whole days, rounded down: 30 days and 23 hours count as 30. The sign is dropped, so the
    // expired case must be tested first.
    const qint64 dias = std::llabs(agora.secsTo(validade)) / 86400;
    if (validade <= QDateTime(agora.date(), QTime(0, 0)))
        mostra(QColor(255, 0, 0), QStringLiteral("Certificado Digital encrontra-se vencido!"));
    else if (dias >= 1 && dias <= 30)
        mostra(QColor(255, 255, 0),
               QStringLiteral("Faltam %1 dias para o vencimento do certificado digital.").arg(dias));
    else if (dias > 30)
        mostra(QColor(255, 255, 255),
               QStringLiteral("Faltam %1 dias para o vencimento do certificado digital.").arg(dias));
    else
        val_certificado->hide();
}

void TfrmPrincipal::IniciaTimers() {
    // Only the first timer is started. If no step takes time, Timer1 fires 7.5 seconds from here
    // (5 + 2.5) and tmrWhatsServer at 12.5 seconds.
    Timer3.start();
}

void TfrmPrincipal::CarregaSistema() {
    if (!VerificaEmpresa()) {
        core::TServicoConfiguracoes(contexto_.Sessao()).GravaEmpresaAtivaTerminal();
        core::Contexto().Fecha();
        core::TerminaAplicacao();
        return;
    }
    // True from AbreLogin means that a first user was registered instead of a sign-in, so there is
    // no signed-in user whose rights could be applied.
    if (AbreLogin() || Dados->vFechaPrograma) return;
    // The title, footer and rights steps below write to the label, status bar and menu made here.
    MontaComponentes();
    // the reads and writes that follow the sign-in share one transaction
    core::TServicoAcesso(core::SessaoAtual()).EmUmaTransacao([&] {
        AtualizaTitulo();
        lbl_usuario->setText(Dados->vUsuario);
        // only now that the password matched: the screen rows, their default rights, and the
        // user's rights, read once for both passes
        PreencheRodape();
        InsereTela();
        Dados->AjustaPermissoes(core::TDados::TTelas::Lidas);
        {
            direitos_ = core::TServicoUsuarios(core::SessaoAtual()).DireitosDeVer(Dados->idUsuario);
            // Drops the cached rights when the block ends, also through an exception, so a later
            // rights pass cannot work with those of an earlier user.
            struct TEsquece {
                std::optional<QHash<QString, QString>>& d;
                ~TEsquece() { d.reset(); }
            } esquece{direitos_};
            DesabilitaMenus();
            HabilitaMenus();
        }

        // Each lookup is tested, as a key may have no menu item.
        if (QAction* pdv = Item("MnPDV")) pdv->setVisible(Sim(Dados->qryEmpresa, "USA_PDV"));
        if (QAction* nfce = Item("MnNFCe")) {
            // Left open afterwards, so CertificadoDigital finds the row ready and does not query
            // again.
            if (!Dados->qryConfig.Active()) {
                Dados->qryConfig.ParamByName("EMPRESA").SetAsInteger(Dados->idEmpresa);
                Dados->qryConfig.Open();
            }
            // the fiscal settings row holds the flag; this database keeps it on the company row
            const bool sat = Dados->qryConfig.FindField("TIPO_APLICATIVO")
                                 ? Sim(Dados->qryConfig, "TIPO_APLICATIVO")
                                 : Sim(Dados->qryEmpresa, "TIPO_APLICATIVO");
            nfce->setText(sat ? QStringLiteral("SAT") : QStringLiteral("NFC-e"));
        }
        // Reads the visibility of the two items, so it has to follow the rights passes above.
        core::Contexto().LiberaCadastros(Item("MnProdutos") && Item("MnProdutos")->isVisible(),
                                         Item("MnPessoas") && Item("MnPessoas")->isVisible());
        core::TServicoConfiguracoes(contexto_.Sessao()).GravaEmpresaAtivaTerminal();
    });
}

// Needs the status bar from criaComponentes. The update date is the last change of the program
// file on disk, not a date stored in the database.
void TfrmPrincipal::PreencheRodape() {
    const QFileInfo programa(QCoreApplication::applicationFilePath());
    if (auto* p = dxStatusBar1->findChild<QLabel*>("painel0")) p->setText("IP: " + os::LocalIpAddress());
    if (auto* p = dxStatusBar1->findChild<QLabel*>("painel1"))
        p->setText("Atualizado em: " + programa.lastModified().date().toString("dd/MM/yyyy"));
    if (auto* p = dxStatusBar1->findChild<QLabel*>("painel2"))
        p->setText(QString::fromUtf8("Versão: ") + Dados->GetBuildInfo(programa.absoluteFilePath()));
}

// Returns true as soon as one company exists. Otherwise it clears the terminals, draws a new
// company code, opens the registration screen and counts again, so what decides is the stored row
// and not how that screen was closed.
bool TfrmPrincipal::VerificaEmpresa() {
    auto temEmpresa = [] { return core::TServicoEmpresa(core::SessaoAtual()).Quantidade() > 0; };
    if (temEmpresa()) return true;
    Dados->LimpaTerminais();
    const int codigo = Dados->Numerador("EMPRESA", "CODIGO", "N", "", "");
    if (telas_.Empresa) telas_.Empresa(this, codigo);
    // Read again, because the query was opened before the company was registered.
    Dados->qryEmpresa.Close();
    Dados->qryEmpresa.Open();
    if (temEmpresa()) return true;
    ui::ShowMessage(QString::fromUtf8("Não existe empresa cadastrada, sistema será finalizado!"));
    core::Contexto().Fecha();
    core::TServicoConfiguracoes(contexto_.Sessao()).GravaEmpresaAtivaTerminal();
    core::TerminaAplicacao();
    return false;
}

// The result tells which screen was used, not whether it succeeded: true for the first-user
// registration, false for the sign-in. A cancelled sign-in must be read from vFechaPrograma, as
// CarregaSistema does.
bool TfrmPrincipal::AbreLogin() {
    if (!core::TServicoUsuarios(core::SessaoAtual()).TemUsuarios()) {
        if (telas_.PrimeiroUsuario) telas_.PrimeiroUsuario(this);
        return true;
    }
    if (telas_.Login) telas_.Login(this);
    return false;
}

void TfrmPrincipal::AtualizaTitulo() {
    // Built whole each time, so a second sign-in (a user switch) never adds the shop again; the
    // parts left empty are left out.
    const QString titulo = Campo(Dados->qryParametro, "TITULO_SISTEMA").trimmed();
    QStringList partes{titulo.isEmpty() ? QStringLiteral("Qelt ERP") : titulo};
    // The subtitle is used only together with a stored title. Title "Loja", no subtitle and shop
    // "Centro" give "Loja | Centro"; with no title stored the result is "Qelt ERP | Centro".
    if (!titulo.isEmpty()) partes << Campo(Dados->qryParametro, "SUB_TITULO_SISTEMA").trimmed();
    partes << Campo(Dados->qryEmpresa, "FANTASIA").trimmed();
    partes.removeAll(QString());
    const QString texto = partes.join(QStringLiteral(" | "));
    // The system adds the display name to every window's title unless the title ends with it:
    // the main window then shows the name once, and every other window its own title followed
    // by the system's and the shop's names (an untitled one shows those alone).
    QGuiApplication::setApplicationDisplayName(texto);
    setWindowTitle(texto);
}

// ---- timers ----

void TfrmPrincipal::Timer3Timer() {
    Timer3.stop();
    // The destructor starts Timer1 on leaving the method, whether the step succeeded or threw. It
    // is declared outside the try, so an error box must be closed before the next interval begins.
    struct Proximo {
        QTimer& t;
        ~Proximo() { t.start(); }
    } proximo{Timer1};
    try {
        if (EnvioMensalXML) EnvioMensalXML();
    } catch (const std::exception& e) {
        MostraErro(e);
    }
}

// Has no work of its own and only passes the chain on.
void TfrmPrincipal::Timer1Timer() {
    Timer1.stop();
    tmrWhatsServer.start();
}

// Stopped first, as a QTimer repeats by default and would start the companions again every 5
// seconds.
void TfrmPrincipal::tmrWhatsServerTimer() {
    tmrWhatsServer.stop();
    try {
        IniciaCompanheiros(Dados->qryTerminal, Campo(Dados->qryEmpresa, "AUTOPECAS"), os::ProgramFolder());
    } catch (const std::exception&) {
        // a companion that cannot be looked for or started is not reported
    }
}

// ---- tabs and commands ----

void TfrmPrincipal::AbreAba(const core::TFormClass& classe) {
    MontaComponentes();
    if (TDI) {
        TDI->MostrarFormulario(classe, false);
        return;
    }
    // Reached only when the tab manager is gone although the components were built; the new one
    // starts with this class.
    TDI = new core::TTDI(pnlAbas, classe);
}

// Puts a widget that already exists into a tab. The class made here has a factory that builds
// nothing: it gives the widget its new parent and returns it. Name and type test come from classe,
// so AtivaAba can still find the tab.
void TfrmPrincipal::AbreAbaCriada(QWidget* tela, const core::TFormClass& classe) {
    MontaComponentes();
    const core::TFormClass pronta{classe.Name,
                                  [tela](QWidget* dono) {
                                      tela->setParent(dono);
                                      return tela;
                                  },
                                  classe.Is};
    if (TDI) {
        TDI->MostrarFormulario(pronta, true);
        return;
    }
    TDI = new core::TTDI(pnlAbas, core::TFormClass{});
    TDI->MostrarFormulario(pronta, true);
    // The default class is the original one, not pronta, which stands for this single widget and
    // could not produce a second.
    TDI->SetFormPadrao(classe);
}

// Brings an open tab of the class to the front and returns false, opening nothing, when there is
// none. Pages without a form are passed over.
bool TfrmPrincipal::AtivaAba(const core::TFormClass& classe) {
    MontaComponentes();
    if (!TDI) return false;
    for (int i = 0; i < TDI->PageControl()->count(); ++i) {
        QWidget* f = TDI->Formulario(i);
        if (f && classe.Is(f)) {
            TDI->MostrarFormulario(classe, false);
            return true;
        }
    }
    return false;
}

QAction* TfrmPrincipal::Item(const QString& chave) const {
    const_cast<TfrmPrincipal*>(this)->MontaComponentes(); // the menu is made on first need
    return ItemMenu(MmPrincipal, chave);
}

// Adds nothing to Executa, so a button gives the same result whether or not it is marked as going
// through the menu.
void TfrmPrincipal::ClicaMenu(const QString& chave) {
    Executa(chave);
}

QString TfrmPrincipal::PorQueFechado(const QAction& item) const {
    // a closed command says why, never nothing
    if (!item.menu() && !Comandos.Disponivel(item.objectName())) return PorQueSemTela(item.objectName());
    QString nome = item.text();
    // Removes the shortcut marker, so "&Produtos" reads "Produtos" in the message.
    nome.remove(QLatin1Char('&'));
    return QString::fromUtf8("Você não tem permissão para \"%1\".\r"
                             "Peça a um supervisor para liberá-la em Acesso > Permissões (o menu em que "
                             "ela está também precisa de \"Ver\").")
        .arg(nome);
}

// Checks twice: a disabled menu item ends here with its reason, then the rights service may refuse
// by throwing, which also covers keys such as Image9 that can lack a menu item. Exceptions are
// caught here because Qt does not support letting them pass through its event handling.
void TfrmPrincipal::Executa(const QString& chave) {
    // every road to a command (keys, buttons, shortcuts) honours the rights of its menu item
    if (QAction* item = Item(chave); item && !item->isEnabled()) {
        ui::ShowMessage(PorQueFechado(*item));
        return;
    }
    try {
        // the rights are the service's: a button without a menu item is no way around them
        core::TServicoDireitos(core::SessaoAtual()).Exige(chave);
        Comandos.Executa(chave);
    } catch (const std::exception& ex) {
        MostraErro(ex);
    }
}

void TfrmPrincipal::closeEvent(QCloseEvent* e) {
    // Once either flag is set the window closes without further questions. Before that the event
    // is refused and FecharSistema takes over, so the window's own close button follows the same
    // path.
    if (fechando_ || Dados->vFechaPrograma) {
        e->accept();
        return;
    }
    e->ignore();
    FecharSistema();
}

} // namespace qelt::mainwindow
