/*
 * Puts the data layer's requests on screen. The first ProgressoAbre creates the progress window
 * and ProgressoFecha destroys it; text and step calls without a window do nothing. The tray icon
 * is made at the first notice and then reused.
 */
#include "core/screens/dados/TelasDados.h"

#include "core/screens/consultas/FrmConsCliente.h"
#include "core/screens/controles/FormProgresso.h"
#include "core/screens/instalacao/RevisaoConexaoDadosLocal.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <algorithm>
#include <utility>

namespace qelt::core {

// Defined here, where TFormProgresso is a complete type, as the unique_ptr needs to delete it.
TTelasDados::TTelasDados() = default;
TTelasDados::~TTelasDados() = default;

void TTelasDados::FalhaConexao(const QString& mensagem, const TInstalacao& instalacao) {
    ui::ShowMessage(mensagem);
    TfrmRevisaoConexaoDadosLocal form(instalacao);
    ui::ExecModal(form);
}

void TTelasDados::ProgressoAbre(const QString& titulo, const QString& comando, int passos) {
    if (!progresso_) progresso_ = std::make_unique<TFormProgresso>();
    progresso_->lTitulo->setText(titulo);
    progresso_->lComando->setText(comando);
    progresso_->show();
    progresso_->XiProgressBar1->setMinimum(0);
    // With both ends at 0 Qt would show a busy bar without steps, so the maximum is at least 1.
    progresso_->XiProgressBar1->setMaximum(passos < 1 ? 1 : passos);
}

void TTelasDados::ProgressoTexto(const QString& comando) {
    if (!progresso_) return;
    progresso_->lComando->setText(comando);
    progresso_->lComando->repaint();
}

void TTelasDados::ProgressoAvanca() {
    if (!progresso_) return;
    QProgressBar* bar = progresso_->XiProgressBar1;
    // A bar not yet started can stand at -1: raised to 0, it gives 1 at the first step. With 3
    // steps, further calls leave it at 3.
    bar->setValue(std::min(bar->maximum(), std::max(bar->minimum(), bar->value()) + 1));
    bar->repaint();
}

void TTelasDados::ProgressoFecha() {
    if (!progresso_) return;
    progresso_->close();
    progresso_.reset();
}

void TTelasDados::Notifica(const QString& mensagem) {
    if (!bandeja_) bandeja_ = new QSystemTrayIcon(QCoreApplication::instance());
    bandeja_->setVisible(true);
    // the balloon time-out setting of 2 is read as seconds
    bandeja_->showMessage(QStringLiteral("Qelt ERP"), mensagem, QSystemTrayIcon::Information, 2000);
}

void TTelasDados::ConsultaCliente(TContextoAplicacao& contexto, int& codigo, QString& razao,
                                  QString& fantasia) {
    const auto frm = std::make_unique<TfrmConsCliente>(contexto);
    ui::ExecModal(*frm);
    codigo = frm->iCodCliente;
    razao = frm->sRazao;
    fantasia = frm->sFantasia;
}

// telas_ is declared before anteriores_, so it is already built when its address is handed over.
// Nested installations must end in reverse order to put the right windows back.
TTelasDadosInstaladas::TTelasDadosInstaladas() : anteriores_(SetDialogosDados(&telas_)) {}

TTelasDadosInstaladas::~TTelasDadosInstaladas() {
    SetDialogosDados(anteriores_);
}

} // namespace qelt::core
