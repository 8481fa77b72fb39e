#include "core/manutencao/screens/FrmScript.h"

#include "core/SenhaUsuario.h"
#include "core/manutencao/Script.h"
#include "core/manutencao/screens/FrmBackup.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

TfrmScript::TAbreBackup& abreBackupScript() {
    static TfrmScript::TAbreBackup abre = [](QWidget* owner, const TSessao& sessao) {
        try {
            TfrmBackup f(sessao, owner);
            ui::ExecModal(f);
        } catch (const std::exception& e) {
            ui::ShowError(QString::fromUtf8(e.what()));
        }
    };
    return abre;
}

} // namespace

TfrmScript::TAbreBackup TfrmScript::SetAbreBackup(TAbreBackup abre) {
    return std::exchange(abreBackupScript(), std::move(abre));
}

TfrmScript::TfrmScript(core::TContextoAplicacao& contexto, QWidget* parent, data::TConnection* conexao)
    : QDialog(parent), contexto_(contexto), conexao_(conexao ? conexao : &Dados->Conexao) {
    setObjectName("frmScript");
    setWindowTitle(QStringLiteral("Script"));
    pnlAviso = new QLabel(
        QStringLiteral("ATENÇÃO!!! ANTES DE EXECUTAR O COMANDO SQL FAÇA O BACKUP DO SISTEMA."), this);
    pnlAviso->setObjectName("pnlAviso");
    pnlAviso->setWordWrap(true);
    pnlAviso->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; padding: 8px; }"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName("lblMensagem");
    // a SELECT's rows, shown once one has run
    grdResultado = new QTableWidget(this);
    grdResultado->setObjectName("grdResultado");
    grdResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResultado->hide();
    btnExecutar = new QPushButton(QStringLiteral("Executar SQL"), this);
    btnExecutar->setObjectName("btnExecutar");
    btnExecutar->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlAviso);
    layout->addWidget(Memo1, 1);
    layout->addWidget(grdResultado, 2);
    layout->addWidget(lblMensagem);
    layout->addWidget(btnExecutar, 0, Qt::AlignRight);
    resize(640, 420);
    connect(btnExecutar, &QPushButton::clicked, this, [this] { btnExecutarClick(); });
}

void TfrmScript::btnExecutarClick() {
    lblMensagem->clear();
    TSessao sessao = Dados ? contexto_.Sessao() : TSessao();
    sessao.Conexao = conexao_;
    sessao.Terminal = Dados ? Dados->Getcomputer() : os::ComputerName(); // the sign-in's count
    // the supervisor's password, asked again for every run; at the sign-in, his login too
    const QString titulo = QStringLiteral("Autenticação");
    QString login = sessao.NomeUsuario;
    if (sessao.Usuario <= 0)
        login = ui::Messages().InputBox(titulo, QStringLiteral("Supervisor:"), QString(), false);
    const QString senha =
        ui::Messages().InputBox(titulo, QStringLiteral("Senha do supervisor:"), QString(), true);
    if (senha.isEmpty()) return;
    if (abreBackupScript()) abreBackupScript()(this, contexto_.Sessao());
    try {
        TResultadoConsulta resultado;
        ExecutaScriptSupervisor(sessao, login.trimmed(), MaiusculasAZ(senha), Memo1->toPlainText(),
                                os::RelogioSistema(), &resultado);
        mostraResultado(resultado);
        ui::ShowMessage(QStringLiteral("SQL executado com sucesso!"));
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmScript::mostraResultado(const TResultadoConsulta& r) {
    grdResultado->clear();
    grdResultado->setVisible(!r.Colunas.isEmpty());
    if (r.Colunas.isEmpty()) return;
    grdResultado->setColumnCount(int(r.Colunas.size()));
    grdResultado->setHorizontalHeaderLabels(r.Colunas);
    grdResultado->setRowCount(int(r.Linhas.size()));
    for (int l = 0; l < r.Linhas.size(); ++l)
        for (int c = 0; c < r.Linhas[l].size(); ++c)
            grdResultado->setItem(l, c, new QTableWidgetItem(r.Linhas[l][c].toString()));
    lblMensagem->setText(r.Cortado ? QStringLiteral("As primeiras %1 linhas.").arg(TResultadoConsulta::Limite)
                                   : QStringLiteral("%1 linha(s).").arg(r.Linhas.size()));
}

} // namespace qelt::core
