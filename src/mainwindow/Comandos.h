#pragma once
#include "core/screens/controles/TDI.h"

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace qelt::mainwindow {

// How a command opens its screen.
enum class TModoTela { Aba, Modal };
// Whether the command stores its key in TDados::aMenu before the screen is created.
enum class TChave { Define, Mantem };

// Where tab screens go: the main window's tab manager (created again after "Fechar Todas
// Janelas").
class IAbreAba {
public:
    virtual ~IAbreAba() = default;
    virtual void AbreAba(const core::TFormClass& classe) = 0;
    // Puts an already created screen into a new tab; classe makes further ones (the home
    // screen of a new tab manager) and recognises them.
    virtual void AbreAbaCriada(QWidget* tela, const core::TFormClass& classe) = 0;
    // Activates the open tab of that class; false when there is none.
    virtual bool AtivaAba(const core::TFormClass& classe) = 0;
    virtual QWidget* DonoModal() = 0;
};

// The command table: menu item (or button) key -> what it does. A key without an entry is
// a screen of a later version: its menu item and buttons stay disabled. A screen wires its
// command in one line, e.g.
//   comandos.Tela<TfrmCFOP>("MnCFOP", TModoTela::Aba, TChave::Define);
//   comandos.Tela<TfrmGrupo>("MnGrupo", TModoTela::Modal, TChave::Define);
class TComandos {
public:
    using TAcao = std::function<void()>;
    TComandos(IAbreAba& janela, core::TContextoAplicacao& contexto) : janela_(janela), contexto_(contexto) {}

    void Registra(const QString& chave, TAcao acao);
    // A screen made by a creator (owner given): as a tab, or as a modal dialog released when it closes.
    void RegistraTela(const QString& chave, const core::TFormClass& classe, TModoTela modo, TChave chaveMenu);
    template <class T> void Tela(const QString& chave, TModoTela modo, TChave chaveMenu) {
        RegistraTela(chave, core::FormClass<T>(contexto_), modo, chaveMenu);
    }

    // A screen known only by its creator (the register screens): a dialog runs modally and
    // is released; any other widget opens as a tab, one tab per key.
    void RegistraCriador(const QString& chave, std::function<QWidget*(QWidget* dono)> cria);

    bool Disponivel(const QString& chave) const { return acoes_.contains(chave); }
    // Runs the command; a key without an entry does nothing. Errors reach the caller.
    void Executa(const QString& chave) const;
    QStringList Chaves() const { return acoes_.keys(); }

    // Opens a screen modally: created with the window as owner, shown, released also when it raises.
    void AbreModal(const core::TFormClass& classe) const;

private:
    IAbreAba& janela_;
    core::TContextoAplicacao& contexto_; // handed to the screens it makes
    QHash<QString, TAcao> acoes_;
};

} // namespace qelt::mainwindow
