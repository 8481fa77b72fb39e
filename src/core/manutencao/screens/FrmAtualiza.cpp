/*
 * A dialog that brings the program up to date when the server's date is later than the one
 * recorded for this terminal. One click runs the whole sequence: PodeAtualizar compares the dates,
 * TAtualizador downloads and then installs, the new date is recorded, and the application ends. If
 * the download or the installation raises, the date is not recorded and the button can be pressed
 * again. The work runs inside the click handler, so the window stays responsive only through its
 * processEvents calls.
 */
#include "core/manutencao/screens/FrmAtualiza.h"
#include "core/manutencao/VersaoTerminal.h"

#include "core/ServicoConfiguracoes.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/os/Processos.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::core {

// Uses the global Dados, which must exist by then. The constructor that takes a ready origin does
// not go through here.
TOrigemAtualiza TOrigemAtualiza::DoSistema() {
    TOrigemAtualiza o;
    o.Conexao = &Dados->Conexao;
    o.Url = EnderecoAtualizacao(Dados->Conexao);
    o.PastaPrograma = os::ProgramFolder();
    const TConfigAtualizacao c =
        TConfigAtualizacao::Le(QDir(o.PastaPrograma).filePath("Instalacao.ini"),
                               [](const QString& s) { return Dados->Crypt("D", s); });
    o.ChavePublica = c.ChavePublica;
    o.CABundle = c.CABundle;
    o.Terminal = Dados->Getcomputer();
    o.Executavel = os::ProgramExeName();
    return o;
}

TFrmAtualiza::TFrmAtualiza(core::TContextoAplicacao& contexto, QWidget* parent)
    : TFrmAtualiza(contexto, TOrigemAtualiza::DoSistema(), parent) {}

TFrmAtualiza::TFrmAtualiza(core::TContextoAplicacao& contexto, TOrigemAtualiza origem, QWidget* parent)
    : QDialog(parent), contexto_(contexto), origem_(std::move(origem)) {
    monta();
}

void TFrmAtualiza::monta() {
    setObjectName("FrmAtualiza");
    setWindowTitle(QStringLiteral("Qelt ERP - Atualizador Automático"));
    // With only the title hint the window has no close button; the context menu below offers the
    // way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    const QString imagem = QDir(origem_.PastaPrograma).filePath("Imagens/atualizacao.png");
    if (QFileInfo::exists(imagem)) Image1->setPixmap(QPixmap(imagem));
    lblPergunta = new QLabel(QStringLiteral("Sistema Desatualizado"), this);
    lblPergunta->setObjectName("lblPergunta");
    lblPergunta->setStyleSheet(QStringLiteral("QLabel { font-size: 16pt; font-weight: bold; }"));
    lblTexto = new QLabel(QStringLiteral("Por favor, clique no botão abaixo e atualize o sistema."), this);
    lblTexto->setObjectName("lblTexto");
    btnBaixar = new QPushButton(QStringLiteral("Baixar e Executar Atualizações"), this);
    btnBaixar->setObjectName("btnBaixar");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    lblBaixando = new QLabel(QStringLiteral("Baixando..."), this);
    lblBaixando->setObjectName("lblBaixando");
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    // Hidden until a click has passed the date check.
    for (QWidget* w : std::initializer_list<QWidget*>{ProgressBar1, lblBaixando, lblStatus})
        w->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addWidget(lblPergunta);
    layout->addWidget(lblTexto);
    layout->addWidget(btnBaixar);
    layout->addWidget(lblBaixando);
    layout->addWidget(ProgressBar1);
    layout->addWidget(lblStatus);
    resize(520, 320);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Restaurar Aplicação"), this, [this] { showNormal(); });
    PopupMenu1->addAction(QStringLiteral("Sair da Aplicação"), this, [this] { reject(); });
    // Without this policy Qt would not emit the signal connected below.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    connect(btnBaixar, &QPushButton::clicked, this, [this] { btnBaixarClick(); });
}

// The processes in Companheiros are ended when the window shows, which comes before the button can
// start an installation.
void TFrmAtualiza::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    os::EndUserProcesses(Companheiros);
}

QString TFrmAtualiza::dtVersao() const {
    if (!origem_.Conexao) return {};
    return DtVersaoTerminal(*origem_.Conexao, origem_.Terminal);
}

bool TFrmAtualiza::PodeAtualizar() {
    // the recorded date is the shop's wall clock: read in its zone, it compares with the
    // server's instant whatever the machine's zone
    const QDateTime gravada = TAtualizador::DataLocal(dtVersao(), contexto_.Relogio().Hoje());
    // In a zone at UTC-3 a recorded 10:00 is 13:00 UTC, so a server date of 12:30 UTC counts as
    // older.
    const QDateTime local(gravada.date(), gravada.time(), contexto_.Relogio().Zona());
    TAtualizador a(origem_.Url, origem_.PastaPrograma, origem_.ChavePublica);
    a.CABundle = origem_.CABundle;
    const std::optional<QDateTime> servidor = a.DataServidor();
    // An unknown server date stops the update without claiming that the version is current.
    if (!servidor) return false;
    // Equal dates count as up to date.
    if (*servidor > local) return true;
    ui::ShowMessage(QStringLiteral("Versão já está atualizada!"));
    return false;
}

void TFrmAtualiza::btnBaixarClick() {
    // The processEvents calls below deliver clicks too, so an enabled button could start a second
    // download inside the first. The local struct enables it again on every way out, including the
    // early returns and exceptions.
    btnBaixar->setEnabled(false);
    struct THabilita {
        QPushButton* b;
        ~THabilita() { b->setEnabled(true); }
    } habilita{btnBaixar};
    if (!PodeAtualizar()) return;
    lblBaixando->setText(QStringLiteral("Baixando..."));
    lblBaixando->show();
    lblStatus->setText(QStringLiteral("Aguarde..."));
    lblStatus->show();
    QApplication::processEvents();
    lblTexto->setText(QStringLiteral("Por favor aguarde! Baixando arquivos..."));
    // A range of 0 to 0 shows a busy bar, as the total is not known yet.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->show();
    QApplication::processEvents();

    TAtualizador a(origem_.Url, origem_.PastaPrograma, origem_.ChavePublica);
    a.CABundle = origem_.CABundle;
    // Starts below zero so that a first report of 0 bytes is still shown; later reports that
    // repeat the same count are skipped.
    qint64 ultimo = -1;
    a.Progresso = [this, &ultimo](qint64 recebidos, qint64 total) {
        if (recebidos == ultimo) return;
        ultimo = recebidos;
        if (total > 0) {
            ProgressBar1->setRange(0, 1000);
            // Thousandths keep large byte counts out of the bar's int range: 3 GB of 4 GB gives
            // 750. The product is computed in 64 bits before the cast.
            ProgressBar1->setValue(static_cast<int>(recebidos * 1000 / total));
            setWindowTitle("Download em ... " + QString::number(recebidos * 100 / total) + "%");
        }
        lblStatus->setText("Taxa de Transferência:" +
                           QString::number(static_cast<double>(recebidos) / (1024.0 * 1024.0), 'f', 3) +
                           " KBs");
        QApplication::processEvents(); // the window stays alive during the download
    };
    try {
        a.Baixa();
    } catch (const std::exception& e) {
        // a failed download leaves the program and DT_VERSAO as they were
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(0);
        lblStatus->setText(QString::fromUtf8(e.what()));
        return;
    }
    const double megas = static_cast<double>(QFileInfo(a.Pacote()).size()) / (1024.0 * 1024.0);
    // When no total was ever reported the bar is still in its busy range, so a fixed range is set
    // before it is shown full.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(100);
    lblStatus->setText("Taxa de Transferência:" + QString::number(megas, 'f', 3) + " KBs");
    try {
        a.Instala(contexto_.Sessao(), origem_.Executavel, origem_.Executavel + "(Backup)");
    } catch (const std::exception& e) {
        lblStatus->setText(QString::fromUtf8(e.what()));
        ui::ShowError(QString::fromUtf8(e.what()));
        return;
    }
    // Written only after Instala has returned, since an earlier date would make the next check
    // refuse an update that never went in. The shop's local time is stored because PodeAtualizar
    // reads it back in the shop's zone.
    if (origem_.Conexao)
        GravaDtVersaoTerminal(*origem_.Conexao, origem_.Terminal, contexto_.Relogio().AgoraLocal());
    instalou_ = true;
    ProgressBar1->setValue(0);
    lblStatus->setText(QStringLiteral("Download finalizado, reinicie o sistema!"));
    ui::ShowMessage(QStringLiteral("Download finalizado, reinicie o sistema!"));
    // Only when the dialog works on the application's own connection; with another origin the
    // context stays open. The active company is saved first, while the session is still open.
    if (Dados && origem_.Conexao == &Dados->Conexao) {
        core::TServicoConfiguracoes(contexto_.Sessao()).GravaEmpresaAtivaTerminal();
        contexto_.Fecha();
    }
    // A caller that sets Termina decides what happens at the end; otherwise the application is
    // ended.
    if (Termina)
        Termina();
    else
        TerminaAplicacao();
}

} // namespace qelt::core
