/*
 * Keeps a table from command key to a stored action and runs the action on request. Registering
 * only builds a closure; the screen is created when Executa finds the key. Tab screens pass to the
 * window through janela_, modal ones live here for one ExecModal call. The closures hold this, so
 * a filled table must stay where it is.
 */
#include "mainwindow/Comandos.h"

#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"

#include <QDialog>
#include <QVBoxLayout>
#include <memory>

namespace qelt::mainwindow {

void TComandos::Registra(const QString& chave, TAcao acao) {
    // A key registered twice keeps the last action, as insert replaces the earlier one.
    acoes_.insert(chave, std::move(acao));
}

void TComandos::RegistraTela(const QString& chave, const core::TFormClass& classe, TModoTela modo,
                             TChave chaveMenu) {
    Registra(chave, [this, chave, classe, modo, chaveMenu] {
        if (chaveMenu == TChave::Define && core::Dados) core::Contexto().UsaMenu(chave);
        if (modo == TModoTela::Aba)
            janela_.AbreAba(classe);
        else
            AbreModal(classe);
    });
}

void TComandos::RegistraCriador(const QString& chave, std::function<QWidget*(QWidget*)> cria) {
    static const char* const kChave = "qeltComando";
    const core::TFormClass classe{
        chave,
        [cria, chave](QWidget* dono) {
            QWidget* tela = cria(dono);
            // The key stamped here is what the recogniser below compares, since a creator gives no
            // class to test.
            tela->setProperty(kChave, chave);
            return tela;
        },
        [chave](const QWidget* tela) { return tela->property(kChave).toString() == chave; }};
    Registra(chave, [this, classe] {
        // Asked before creating, so a repeated command builds no second screen.
        if (janela_.AtivaAba(classe)) return;
        std::unique_ptr<QWidget> tela(classe.Create(janela_.DonoModal()));
        if (auto* dialogo = qobject_cast<QDialog*>(tela.get())) {
            ui::ExecModal(*dialogo);
            return;
        }
        janela_.AbreAbaCriada(tela.release(), classe);
    });
}

void TComandos::Executa(const QString& chave) const {
    const auto it = acoes_.constFind(chave);
    if (it != acoes_.constEnd()) it.value()();
}

void TComandos::AbreModal(const core::TFormClass& classe) const {
    // A screen that is not a dialog gets a dialog frame of its own.
    std::unique_ptr<QWidget> tela(classe.Create(janela_.DonoModal()));
    if (auto* dialogo = qobject_cast<QDialog*>(tela.get())) {
        ui::ExecModal(*dialogo);
        return;
    }
    QDialog moldura(janela_.DonoModal());
    moldura.setWindowTitle(tela->windowTitle());
    auto* layout = new QVBoxLayout(&moldura);
    layout->setContentsMargins(0, 0, 0, 0);
    tela->setParent(&moldura);
    // Plain widget flags embed the screen in the frame instead of opening its own window.
    tela->setWindowFlags(Qt::Widget);
    layout->addWidget(tela.get());
    ui::ExecModal(moldura);
    tela->setParent(nullptr); // released by its owner here, not by the frame
}

} // namespace qelt::mainwindow
