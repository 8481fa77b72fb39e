// The commands of the main window that this version holds: the screens that exist and the
// commands with actions of their own. Every other key of the menu and the ribbon stays
// disabled until its screen registers here.
#include "core/Direitos.h"
#include "core/ServicoConfiguracoes.h"
#include "core/ServicoUsuarios.h"
#include "core/manutencao/screens/FrmBackup.h"
#include "core/screens/acesso/FrmEmpresas.h"
#include "core/screens/acesso/FrmTrocaSenha.h"
#include "core/screens/controles/FormMsgConfirmacao.h"
#include "core/screens/usuarios/FrmPermissoes.h"
#include "core/screens/usuarios/FrmUsuarios.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "dados/Execute.h"
#include "dados/SessaoDados.h"
#include "mainwindow/Companheiros.h"
#include "mainwindow/FormPadrao.h"
#include "mainwindow/FrmCorrecoes.h"
#include "mainwindow/FrmPrincipal.h"
#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/Ribbon.h"
#include "mainwindow/SemTela.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/TelasCadastro.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <exception>

namespace qelt::mainwindow {

using core::Dados;

// Fills the window's command table, greys the menu entries whose key has no command, and carries
// out the larger commands: switching user, trimming the screen list, upgrading the database and
// leaving the program. A registration ties a string key to a screen or a lambda, and for menu
// entries that key is the item's objectName. Nothing opens at registration; the work happens when
// the key is run. Availability is read from the same table, so registraComandos has to come before
// ajustaComandosDisponiveis. The tab manager TDI can be null between commands, so code here tests
// it before use.
void TfrmPrincipal::registraComandos() {
    Comandos.Tela<core::TfrmConsEmpresa>("MnEmpresa", TModoTela::Aba, TChave::Define);
    Comandos.Tela<core::TfrmPermissoes>("MnPermissoes", TModoTela::Modal, TChave::Mantem);
    Comandos.Tela<core::TFrmTrocaSenha>("MnAlterarSenha", TModoTela::Modal, TChave::Mantem);
    Comandos.Registra("MnUsuarios", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnUsuarios"));
        core::TFrmUsuarios form(core::Contexto(), this);
        // Set after the form is constructed and before it is shown, so the mode applies to what
        // the dialog does while running, not to its constructor.
        core::Contexto().UsaModoUsuarios(QStringLiteral("Principal"));
        ui::ExecModal(form);
    });
    Comandos.Registra("MnTroca", [this] { TrocaUsuario(); });
    Comandos.Registra("MnFecharJanelas", [this] {
        if (!TDI) return;
        TDI->Fechar(true);
        // TDI is a QPointer, so it turns null by itself on the delete; the new manager is then
        // built on the same pnlAbas panel.
        delete TDI.data();
        // the home page (tiles, company card) is no window of the user's: it stays
        TDI = new core::TTDI(pnlAbas, core::FormClass<TFormPadrao>());
        TDI->SetFormPadrao(core::FormClass<TFormPadrao>());
    });
    Comandos.Registra("cxButton_fechar", [this] { FecharSistema(); });
    Comandos.Registra("cxButton_minimizar", [this] { showMinimized(); });
    Comandos.Registra("MnAjustaMenu", [this] { AjustaMenu(); });
    Comandos.Registra("MnAjustaCampos", [] {
        core::Contexto().UsaMenu(QStringLiteral("MnAjustaCampos"));
        int linhas = 0;
        // The four calls add up into one figure: 3, 0, 2 and 1 rows give a message of 6. An
        // exception in one of them skips the remaining screens and the message.
        for (const char* tela : {"orcamento", "nfe", "os", "compra"})
            linhas += Dados->AjustaCamposNovos(QString::fromLatin1(tela));
        ui::ShowMessage(QString::fromUtf8("Campos ajustados: %1 registro(s) de orçamentos, NF-e, ordens de "
                                          "serviço e compras receberam o nome do cliente ou fornecedor.")
                            .arg(linhas));
    });
    Comandos.Registra("MnTabelasCampos", [this] { AtualizaTabelasCampos(); });
    // Outside programs: started when present; a missing one is said, with where it goes.
    Comandos.Registra("MnWhatsApp",
                      [] { AbreArquivoOuAvisa(os::ProgramFolder(), kWhatsApp, "envio de WhatsApp"); });
    Comandos.Registra(
        "Image9", [] { AbreArquivoOuAvisa(os::ProgramFolder(), "Utils/anydesk.exe", "AnyDesk", "anydesk"); });
    Comandos.Registra("AnyDesk1", [] {
        AbreArquivoOuAvisa(os::ProgramFolder(), "Utils/tvqs.exe", "TeamViewer", "teamviewer");
    });
    Comandos.Registra("MnTeinamentos", [] {
        // The link is read from the settings row when the command runs, not at registration, so a
        // row reopened in the meantime is honoured.
        AbreLinkOuAvisa(Campo(Dados->qryParametro, "LINK_TREINAMENTO"),
                        QString::fromUtf8("vídeos de treinamento"));
    });
    Comandos.Registra("MnListaCorrecoes", [this] {
        // the terminal's row is written after the dialog, also when the dialog failed; that write
        // can fail too (server gone, row locked), so it never runs from a destructor
        const auto atualizaTerminal = [this] {
            // The failure is shown here and goes no further. If it escaped while a dialog error
            // was being handled, the rethrow below would not be reached and the user would see the
            // wrong cause.
            try {
                core::TServicoConfiguracoes(contexto_.Sessao()).GravaEmpresaAtivaTerminal();
            } catch (const std::exception& e) {
                // The program's own Exception carries its text as a QString; other exceptions
                // offer only what(), read here as UTF-8.
                const auto* q = dynamic_cast<const Exception*>(&e);
                ui::ShowError(QStringLiteral("Não foi possível atualizar o registro deste terminal:\r\n") +
                              (q ? q->Message() : QString::fromUtf8(e.what())));
            }
        };
        try {
            // The form lives inside the try block, so it is already destroyed when the terminal's
            // row is written, on the normal path and on the failing one.
            TfrmCorrecoes form(this);
            ui::ExecModal(form);
        } catch (const std::exception&) {
            atualizaTerminal();
            throw; // the dialog's failure reaches the command's message
        }
        atualizaTerminal();
    });
    registraRelatorios();
    registraComandosProdutos();
    registraComandosPessoas();
    registraComandosFinanceiro();
    registraComandosFinanceiroPessoa();
    registraComandosCobranca();
    registraComandosConfiguracoes();
    registraComandosFiscais();
    registraComandosFichaCliente();
    registraComandosVendas();
    registraComandosCompras();
    registraComandosPrecosProducao();
    registraComandosManutencao();
    registraComandosSat();
    registraComandosNFe();
    registraComandosNFCe();
    registraComandosNFCeMonitor();
    registraComandosRelatorios();
    registraComandosContas();
    registraComandosDevolucao();
    registraComandosPDV2();
    registraComandosOrdens();
    registraComandosTransporte();
    // The factory is copied into the lambda because t ends with its loop pass, while the command
    // runs much later. The context comes through this, so the window must outlive the registered
    // commands.
    for (const auto& t : registers::TelasCadastro())
        Comandos.RegistraCriador(t.Menu,
                                 [this, cria = t.Cria](QWidget* dono) { return cria(contexto_, dono); });
}

// Enables by registration alone and knows nothing of rights: run after HabilitaMenus, it would
// switch on registered entries that the user's rights had closed. Entries that open a submenu keep
// their state and only get tooltips turned on, as QMenu hides them by default.
void TfrmPrincipal::ajustaComandosDisponiveis() {
    PercorreMenu(MmPrincipal, [this](QAction* item, int, int) {
        // a greyed entry says why when pointed at
        if (QMenu* m = item->menu()) return m->setToolTipsVisible(true);
        const bool existe = Comandos.Disponivel(item->objectName());
        item->setEnabled(existe);
        item->setToolTip(existe ? QString() : PorQueSemTela(item->objectName()));
    });
    for (QMenu* m : {PopupMenu_ajuda, PopupMenu_user})
        m->setToolTipsVisible(true);
    // Entries of the two popup menus carry their command key in the dynamic property "comando",
    // not in objectName as the main menu's do.
    for (QAction* a : PopupMenu_ajuda->actions() + PopupMenu_user->actions()) {
        const QString comando = a->property("comando").toString();
        const bool existe = Comandos.Disponivel(comando);
        a->setEnabled(existe);
        a->setToolTip(existe ? QString() : PorQueSemTela(comando));
    }
    // Last, because the ribbon copies the states set above.
    Visibilidade_DxMenus();
}

void TfrmPrincipal::TrocaUsuario() {
    // Nothing the previous user opened stays for the next: every other window of the program,
    // then every tab. One that refuses to close (edits not yet saved) keeps that user signed in.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Menus and tooltips are top-level widgets too, but hold no work of the user's; hidden
        // windows are passed over as well.
        if (w == this || !w->isVisible() || qobject_cast<QMenu*>(w) || w->windowType() == Qt::ToolTip)
            continue;
        // close() returns false when the window ignores its close event. The switch stops there,
        // and windows closed before it stay closed.
        if (!w->close()) return;
    }
    if (TDI) {
        TDI->Fechar(true);
        // Tabs still present after Fechar are the ones that refused, apart from the home tab,
        // which does not count. With the home tab and one unsaved form left, the second stops the
        // switch before the sign-in.
        for (int i = 0; i < TDI->PageControl()->count(); ++i)
            if (QWidget* f = TDI->Formulario(i); f && !TDI->FormPadrao().Is(f)) return;
        delete TDI.data();
    }
    // TDI is null from here, so the test that follows creates a manager only when the sign-in made
    // none and did not ask for the program to end.
    CarregaSistema();
    // the home tab of the new user, as at the first sign-in
    if (!TDI && !Dados->vFechaPrograma) {
        TDI = new core::TTDI(pnlAbas, core::FormClass<TFormPadrao>());
        TDI->SetFormPadrao(core::FormClass<TFormPadrao>());
    }
    Visibilidade_DxMenus();
    ConfiguraSistema();
    Timer1.start();
}

void TfrmPrincipal::AjustaMenu() {
    if (!ui::AskYesNo(QString::fromUtf8("Ajustar o menu tira da lista de telas das permissões as que não "
                                        "estão mais no menu principal.\r\nDeseja continuar?"),
                      QString::fromUtf8("Confirmação")))
        return;
    // Closed and opened again so that the menu is compared with the rows as they are now, not as
    // some earlier step left them.
    data::TQuery& telas = Dados->qryTelas;
    telas.Close();
    telas.RestoreSQL();
    telas.Open();
    QStringList menu;
    PercorreMenu(MmPrincipal, [&](QAction* item, int nivel, int) {
        // Levels 0 to 3 are the depth InsereTela also writes. Changing the limit in one place only
        // would make one command remove what the other adds.
        if (nivel > 3 || item->text() == QLatin1String("-")) return;
        menu << item->objectName();
    });
    const int removidas = core::TServicoUsuarios(core::SessaoAtual()).AjustaTelas(telas, menu);
    QCoreApplication::processEvents();
    ui::ShowMessage(removidas == 0
                        ? QString::fromUtf8("Menu ajustado: a lista de telas já era a do menu; nada mudou.")
                        : QString::fromUtf8("Menu ajustado: %1 tela(s) que não estão mais no menu saíram da "
                                            "lista de telas das permissões.")
                              .arg(removidas));
}

void TfrmPrincipal::AtualizaTabelasCampos() {
    // the settings row the start keeps open, read again for the version before and after
    const auto versao = [] {
        // Closing first forces a fresh read; the query is left open because other code reads its
        // fields.
        Dados->qryParametro.Close();
        Dados->qryParametro.Open();
        return Campo(Dados->qryParametro, "VERSAO");
    };
    const QString antes = versao();
    if (!ui::AskYesNo(QString::fromUtf8("Atualizar tabelas e campos confere o banco de dados (versão %1) e "
                                        "aplica as alterações de estrutura pendentes.\r\nDeseja continuar?")
                          .arg(antes),
                      QString::fromUtf8("Confirmação")))
        return;
    if (ui::AskYesNo(QString::fromUtf8("Deseja fazer um backup do banco de dados antes de atualizar?"),
                     QStringLiteral("Backup"))) {
        core::TfrmBackup backup(core::SessaoAtual(), this);
        ui::ExecModal(backup);
    }
    // Constructing the object does the upgrade itself; the outcome is read from its fields
    // straight afterwards. A failure becomes an exception, so the success message below is
    // skipped.
    core::TfrmExecute upgrade(*Dados);
    if (upgrade.Terminate_sistema)
        throw Exception(upgrade.Terminate_Erro.isEmpty()
                            ? QString::fromUtf8("A atualização do banco de dados falhou.")
                            : upgrade.Terminate_Erro);
    // Read again after the upgrade: going from 120 to 125 the message gives 125 and "era 120",
    // while a database already checked shows only this value.
    const QString depois = versao();
    ui::ShowMessage(upgrade.JaConferido
                        ? QString::fromUtf8("O banco de dados já estava atualizado (versão %1): nada foi "
                                            "alterado.")
                              .arg(depois)
                        : QString::fromUtf8("Tabelas e campos atualizados: banco de dados na versão %1 "
                                            "(era %2).")
                              .arg(depois, antes));
}

void TfrmPrincipal::FecharSistema() {
    if (!core::Tform_msg_confirmacao::Pergunta(
            QStringLiteral("Deseja sair do sistema?"),
            QString::fromUtf8("O sistema será fechado, certifique de salvar suas alterações."), this))
        return;
    // Comes before anything is shut down: if this write throws, fechando_ is still false and the
    // window stays open.
    core::TServicoConfiguracoes(contexto_.Sessao()).GravaEmpresaAtivaTerminal();
    core::Contexto().Fecha();
    // offline notes of earlier days: the contingency monitor first; the program ends anyway
    try {
        // Runs only for a user who holds this right. An error in the check or in the monitor is
        // shown and the exit goes on.
        if (core::TServicoDireitos(core::SessaoAtual()).Pode(QStringLiteral("MonitorContingenciaSaida")))
            Comandos.Executa(QStringLiteral("MonitorContingenciaSaida"));
    } catch (const std::exception& ex) {
        MostraErro(ex);
    }
    // Set before close(), which calls closeEvent at once, so the handler already finds the flag
    // raised.
    fechando_ = true;
    core::TerminaAplicacao();
    close();
}

} // namespace qelt::mainwindow
