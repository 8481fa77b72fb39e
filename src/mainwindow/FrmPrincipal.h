#pragma once
#include "core/screens/controles/TDI.h"
#include "mainwindow/Comandos.h"
#include "mainwindow/EnvioPacoteContador.h"
#include "mainwindow/TelasEntrada.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"

#include <QMainWindow>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QToolButton;
class QMenu;
class QStatusBar;

namespace qelt::mainwindow {

class TRibbon;

// The application's error box for a failure of a command or handler (silent for EAbort).
void MostraErro(const std::exception& e);

// The back office's main window: start-up, sign-in, the command tree and its ribbon
// mirror, the tab area and the start-up timers.
class TfrmPrincipal : public QMainWindow, public IAbreAba {
    Q_OBJECT
public:
    explicit TfrmPrincipal(TTelasEntrada telas = TelasEntradaPadrao(), QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    // Components, made by MontaComponentes
    QMenuBar* MmPrincipal = nullptr;
    TRibbon* dxRibbon2 = nullptr;
    QWidget* pnl_topo = nullptr;
    QLabel* lbl_usuario = nullptr;
    QLabel* val_certificado = nullptr;
    QToolButton* btnAjuda = nullptr;
    QToolButton* btnUsuarios = nullptr;
    QPushButton* cxButton_pdv = nullptr;
    QPushButton* cxButton_minimizar = nullptr;
    QPushButton* cxButton_fechar = nullptr;
    QMenu* PopupMenu_ajuda = nullptr;
    QMenu* PopupMenu_user = nullptr;
    QStatusBar* dxStatusBar1 = nullptr;
    QWidget* pnlAbas = nullptr;
    QTimer Timer1, Timer3, tmrWhatsServer, Timer4;
    data::TQuery qryRelatorio, qryComposicao; // the reports printed from the window
    report::TRelatorio frxReport;
    core::TContextoAplicacao& contexto_; // the application's: the window hands it to the screens it opens
    TComandos Comandos;
    // The tab manager (empty after "Fechar Todas Janelas" until the next tab command).
    QPointer<core::TTDI> TDI;

    // The widgets, the menu and the home tab, made once, on their first need.
    void MontaComponentes();
    // Runs first when MontaComponentes makes them: what the program makes at that moment.
    std::function<void()> AntesDosComponentes;

    // Start-up and sign-in
    void FormCreate();
    void FormShow();
    void CarregaSistema();
    bool VerificaEmpresa();
    bool AbreLogin();
    void AtualizaTitulo();
    bool AtualizaBanco(); // false when this run's earlier pass left nothing to do
    // The older secrets' sealing: after the first paint, as nothing of it is needed to show.
    void SelaSegredos();
    void ConfiguraSistema();
    void CarregaImagem();
    void IniciaTimers(); // the show handler's start of the chain

    // Menus by permission and the ribbon mirror
    void InsereTela();
    void PreencheRodape();
    void DesabilitaMenus();
    void HabilitaMenus();
    void Visibilidade_DxMenus();

    // The notice of the digital certificate's expiry (when the settings name one).
    void CertificadoDigital();
    // The notice itself, from the expiry date-time.
    void AvisoCertificado(const QDateTime& validade, const QDateTime& agora);

    // Timers
    void Timer3Timer();
    void Timer1Timer();
    void tmrWhatsServerTimer();
    void Timer4Timer() {}
    // The monthly XML send check of the chain's first step, wired by its own screen.
    std::function<void()> EnvioMensalXML;
    // Runs that send away from the window's thread; the window's destruction joins it.
    TEnvioPacoteContador EnvioPacote;

    // A command key as the menu item or button would run it: while the menu item of that key
    // is disabled, only the message saying why.
    void ClicaMenu(const QString& chave);
    // A command run directly (the handler bound to buttons without a menu item).
    void Executa(const QString& chave);
    // Why a closed command does not run: its screen is not built, or the user has no right.
    QString PorQueFechado(const QAction& item) const;
    QAction* Item(const QString& chave) const;

    // IAbreAba
    void AbreAba(const core::TFormClass& classe) override;
    void AbreAbaCriada(QWidget* tela, const core::TFormClass& classe) override;
    bool AtivaAba(const core::TFormClass& classe) override;
    QWidget* DonoModal() override { return this; }

    // The main window of the run (screens reach its commands through it).
    static TfrmPrincipal* Instancia();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // the day's maintenance off the window's thread; waited for when the window goes, before
    // the session's database does
    QThreadPool manutencao_;
    void criaComponentes();
    void registraComandos();
    void registraComandosPessoas();
    void registraComandosFinanceiro();
    void registraComandosFinanceiroPessoa();
    void registraComandosCobranca();
    void registraRelatorios();
    void registraComandosProdutos();
    void registraComandosConfiguracoes();
    void registraComandosFiscais();
    void registraComandosFichaCliente();
    void registraComandosVendas();
    void registraComandosCompras();
    void registraComandosPrecosProducao(); // price grid, scale file, manufacturing
    void registraComandosManutencao();
    void registraComandosSat();
    void registraComandosNFe();
    void registraComandosNFCe();
    void registraComandosNFCeMonitor(); // the contingency monitor (ComandosNFCeMonitor.cpp)
    void registraComandosRelatorios();
    void registraComandosContas();
    void registraComandosDevolucao();
    void registraComandosPDV2();
    void registraComandosOrdens();
    void registraComandosTransporte();
    void mostraRelatorio(const QString& modelo);
    void ajustaComandosDisponiveis();
    void FecharSistema();
    void AjustaMenu();
    void AtualizaTabelasCampos(); // "Atualiza Tabelas e Campos": asked, a backup offered, the result said
    void TrocaUsuario();

    // The signed-in user's rights while the sign-in applies them (read once for both passes).
    QHash<QString, QString> direitosDeVer() const;
    std::optional<QHash<QString, QString>> direitos_;
    bool telasGravadas_ = false; // the last InsereTela wrote a row

    TTelasEntrada telas_;
    bool mostrada_ = false;
    bool selaPendente_ = false;
    bool fechando_ = false;
};

} // namespace qelt::mainwindow
