// Maintenance commands: database backup, the SQL script screen (also behind the login's
// maintenance key), the program update (menu, the login's hidden button and the splash's
// check) and the spreadsheet imports of the ribbon.
#include "mainwindow/ComandosManutencao.h"

#include "core/manutencao/ImportacaoPlanilha.h"

#include "core/manutencao/AutoUpdate.h"
#include "core/manutencao/screens/FrmAtualiza.h"
#include "core/manutencao/screens/FrmBackup.h"
#include "core/manutencao/screens/FrmScript.h"
#include "core/screens/acesso/FrmAcesso.h"
#include "core/screens/acesso/FrmSplash.h"
#include "core/screens/acesso/SenhaInstalacao.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>
#include <atomic>

namespace qelt::mainwindow {

namespace {

// True from just before the worker starts until its TFim is destroyed. One import at a time, since
// all share the panel and the stop flag.
std::atomic<bool> importando{false};
std::atomic<bool> pararImportacao{false}; // the panel's Cancelar: the worker stops before its next row

// Returned by reference so that SetEscolhePlanilha can swap the chooser in place. The default
// dialog gives an empty name when cancelled, which ends the import before anything starts.
TEscolhePlanilha& escolhePlanilha() {
    static TEscolhePlanilha e = [](QWidget* dono) {
        return QFileDialog::getOpenFileName(dono, QString(), QString(),
                                            QStringLiteral("Arquivos Excel (*.xls *.xlsx)"));
    };
    return e;
}

void AbreScriptManutencao(QWidget* dono) {
    core::TfrmScript form(core::Contexto(), dono);
    ui::ExecModal(form);
}

// An empty pergunta leaves the form's own question text.
void AbreAtualizacao(QWidget* dono, const QString& pergunta = QString()) {
    core::TFrmAtualiza form(core::Contexto(), dono);
    if (!pergunta.isEmpty()) form.lblPergunta->setText(pergunta);
    ui::ExecModal(form);
}

// The start-up check of the splash: the update FTP server's version against this one.
void VerificaAtualizacao(QWidget* dono) {
    const core::TConfigAtualizacao c =
        core::TConfigAtualizacao::Le(QDir(os::ProgramFolder()).filePath("Instalacao.ini"),
                                     [](const QString& s) { return core::Dados->Crypt("D", s); });
    if (c.FtpServidor.isEmpty()) return; // no update server in this installation
    core::TAutoUpdate u;
    u.Host = c.FtpServidor;
    u.Port = c.FtpPorta;
    u.UserName = c.FtpUsuario;
    u.Password = c.FtpSenha;
    u.Pasta = c.FtpPasta;
    u.CABundle = c.CABundle;
    u.PastaPrograma = os::ProgramFolder();
    u.AbreFormulario = [dono] {
        core::TFrmAtualiza form(core::Contexto(), dono);
        // Ending the form only closes the dialog here, so ExecModal returns and Instalou can still
        // be read for the result; u.Termina is the one that ends the application.
        form.Termina = [&form] { form.accept(); };
        ui::ExecModal(form);
        return form.Instalou();
    };
    u.Mensagem = [](const QString& m) { ui::ShowMessage(m); };
    u.Termina = [] { core::TerminaAplicacao(); };
    // Runs last, once the server data and all three callbacks are in place.
    u.Execute();
}

// The progress panel at the bottom of the main window, made on first use.
struct TPainelImportacao {
    QFrame* Panel1;
    QLabel* labelTotal;
    QProgressBar* ProgressBar1;
    QPushButton* btnCancelar;
};

// Finds the panel by object name or builds it, so later calls reuse the same widgets and no
// pointer is kept between them. It touches widgets, so it belongs on the main thread.
TPainelImportacao PainelImportacao(QMainWindow* janela) {
    auto* painel = janela->findChild<QFrame*>("Panel1");
    if (!painel) {
        painel = new QFrame(janela->centralWidget());
        painel->setObjectName("Panel1");
        painel->setFrameShape(QFrame::StyledPanel);
        auto* rotulo = new QLabel(painel);
        rotulo->setObjectName("labelTotal");
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* barra = new QProgressBar(painel);
        barra->setObjectName("ProgressBar1");
        auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), painel);
        cancelar->setObjectName("btnCancelar");
        // Only raises the flag: the import goes on until the worker reads it through r.Parar. The
        // button stays disabled until the next import enables it again.
        QObject::connect(cancelar, &QPushButton::clicked, cancelar, [cancelar, rotulo] {
            pararImportacao = true;
            cancelar->setEnabled(false);
            rotulo->setText(QStringLiteral("Interrompendo a importação..."));
        });
        auto* l = new QHBoxLayout(painel);
        l->addWidget(barra, 1);
        l->addWidget(rotulo);
        l->addWidget(cancelar);
        if (auto* coluna = qobject_cast<QBoxLayout*>(janela->centralWidget()->layout()))
            coluna->addWidget(painel);
        painel->hide();
    }
    // The pointers are borrowed; the window owns the widgets.
    return {painel, painel->findChild<QLabel*>("labelTotal"),
            painel->findChild<QProgressBar*>("ProgressBar1"), painel->findChild<QPushButton*>("btnCancelar")};
}

// Runs fn on the main thread and waits for it.
template <class F> void NaJanelaImportacao(QObject* janela, F fn) {
    // As the caller is blocked meanwhile, fn may capture its locals by reference. Calling this
    // from the main thread itself would deadlock.
    QMetaObject::invokeMethod(janela, fn, Qt::BlockingQueuedConnection);
}

} // namespace

TEscolhePlanilha SetEscolhePlanilha(TEscolhePlanilha escolhe) {
    // Hands back the previous chooser so the caller can restore it. An empty function is accepted
    // and makes each import end without a file.
    return std::exchange(escolhePlanilha(), std::move(escolhe));
}

bool ImportacaoEmAndamento() {
    return importando.load();
}

void TfrmPrincipal::registraComandosManutencao() {
    Comandos.Registra("MnBackup", [this] {
        core::TfrmBackup form(core::SessaoAtual(), this);
        ui::ExecModal(form);
    });
    Comandos.Registra("MnExecuteScript", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnExecuteScript"));
        AbreScriptManutencao(this);
    });
    // The login and splash hooks receive their owner as an argument, so they do not depend on this
    // window.
    core::TfrmAcesso::SetAbreScript(AbreScriptManutencao);
    Comandos.Registra("MnAtualiza", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnAtualiza"));
        if (!core::Contexto().Estado().Online) {
            ui::ShowMessage(QStringLiteral("Sem conexão com a internet: não é possível atualizar o sistema "
                                           "agora. Verifique a conexão e tente novamente."));
            return;
        }
        AbreAtualizacao(this);
    });
    core::TfrmAcesso::SetAbreAtualizacaoManual(
        [](QWidget* dono) { AbreAtualizacao(dono, QString::fromUtf8("Atualização Manual")); });
    core::TfrmSplash::SetVerificaAtualizacao(VerificaAtualizacao);

    // Works in two halves. The main thread asks for password and file, prepares the panel and
    // reads whatever needs the shared data module; the worker then gets copies of those values and
    // does the import on its own connection.
    const auto importa = [this](core::TTipoImportacao tipo) {
        if (importando.load()) {
            ui::ShowMessage(QStringLiteral("Já existe uma importação em andamento."));
            return;
        }
        if (!core::PedeOuDefineSenhaInstalacao(core::Contexto(), core::TSenhaInstalacao::Importacao)) return;
        const QString arquivo = escolhePlanilha() ? escolhePlanilha()(this) : QString();
        if (arquivo.isEmpty()) return;
        const TPainelImportacao painel = PainelImportacao(this);
        painel.Panel1->show();
        painel.Panel1->raise();
        painel.ProgressBar1->setValue(0);
        painel.btnCancelar->setEnabled(true);
        // Cleared for each run; a Cancelar left from the previous import would otherwise stop this
        // one at once.
        pararImportacao = false;
        painel.labelTotal->setText(QStringLiteral("Iniciando importação..."));

        // Read before the worker starts, because qryEmpresa belongs to the main thread's
        // connection.
        core::TAliquotasEmpresa aliquotas;
        aliquotas.Icms = core::Dados->qryEmpresa.FieldByName("ALIQ_ICMS").Value().toDouble();
        aliquotas.IcmsExterno = core::Dados->qryEmpresa.FieldByName("ALIQ_ICMS_EXTERNO").Value().toDouble();
        const core::TSessao sessao = core::SessaoAtual();
        data::TConnectionParams banco = core::Dados->ConexaoThread.Params();
        // Without a database set for the thread connection, the main connection's parameters
        // serve.
        if (banco.Database.isEmpty()) banco = core::Dados->Conexao.Params();
        // Set after the reads above, which may raise: an error there must not leave the flag true
        // and block later imports.
        importando = true;
        // Becomes null if the window is destroyed while the worker runs, hence the tests before
        // each use.
        QPointer<TfrmPrincipal> janela(this);
        QThreadPool::globalInstance()->start([=] {
            // Clears the flag on every way out. Declared first, it is destroyed last, when the
            // connection is already gone.
            struct TFim {
                ~TFim() { importando = false; }
            } fim;
            // Gives each run its own connection name: importacao1, then importacao2.
            static std::atomic<int> numero{0};
            // the worker's own connection: a database connection serves only the thread that opened it
            data::TConnection conexao("importacao" + QString::number(++numero));
            conexao.SetParams(banco);
            core::TRespostasImportacao r;
            r.Pergunta = [janela](const QString& texto, core::TBotoesImportacao botoes) {
                // The answer when the window is gone: the import is cancelled rather than
                // continued unasked.
                ui::TModalResult resposta = ui::TModalResult::mrCancel;
                const ui::TMsgButtons b = botoes == core::TBotoesImportacao::SimNao
                                              ? ui::TMsgButtons::mbYesNo
                                              : ui::TMsgButtons::mbYesNoCancel;
                if (janela)
                    NaJanelaImportacao(janela, [&] {
                        resposta = ui::MessageBox(texto, QString(), b, ui::TMsgIcon::mtConfirmation);
                    });
                return resposta == ui::TModalResult::mrYes  ? core::TRespostaImportacao::Sim
                       : resposta == ui::TModalResult::mrNo ? core::TRespostaImportacao::Nao
                                                            : core::TRespostaImportacao::Cancelar;
            };
            r.Mensagem = [janela](const QString& texto) {
                if (janela) NaJanelaImportacao(janela, [&] { ui::ShowMessage(texto); });
            };
            r.Progresso = [janela](int posicao, int maximo, const QString& rotulo) {
                if (!janela) return;
                // Queued, so the worker does not wait for the repaint. The values are captured by
                // copy, since the worker's locals may be gone when this runs, and the window is
                // tested again for the same reason.
                QMetaObject::invokeMethod(
                    janela,
                    [janela, posicao, maximo, rotulo] {
                        if (!janela) return;
                        const TPainelImportacao p = PainelImportacao(janela);
                        p.Panel1->show();
                        p.ProgressBar1->setMaximum(maximo);
                        p.ProgressBar1->setValue(posicao);
                        // An empty label keeps the text already shown.
                        if (!rotulo.isEmpty()) p.labelTotal->setText(rotulo);
                    },
                    Qt::QueuedConnection);
            };
            r.Parar = [] { return pararImportacao.load(); };
            try {
                core::TSessao daTarefa = sessao;
                // The copied session still points to the main thread's connection until this line
                // redirects it.
                daTarefa.Conexao = &conexao;
                core::TImportacaoPlanilha importacao(tipo, daTarefa, aliquotas, r);
                // The panel is hidden only when Executa returns true; after false or an exception
                // it stays with its last text.
                if (importacao.Executa(arquivo) && janela)
                    QMetaObject::invokeMethod(
                        janela,
                        [janela] {
                            if (janela) PainelImportacao(janela).Panel1->hide();
                        },
                        Qt::QueuedConnection);
            } catch (const std::exception& e) {
                // Waits until the user closes the message, so importando stays true and no new
                // import can start before that.
                r.Mensagem(QString::fromUtf8(e.what()));
            }
            // Closed here, on the thread that used it.
            conexao.Close();
        });
    };
    // The three commands differ only in the type passed on; each holds its own copy of importa.
    Comandos.Registra("dxImportarProdutos", [importa] { importa(core::TTipoImportacao::Produtos); });
    Comandos.Registra("dxImportarClientes", [importa] { importa(core::TTipoImportacao::Pessoas); });
    Comandos.Registra("dxImportarContasReceber", [importa] { importa(core::TTipoImportacao::Receber); });
}

} // namespace qelt::mainwindow
