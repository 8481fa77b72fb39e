#pragma once
#include "core/Listas.h"
#include "core/Sessao.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"

#include <QHash>
#include <functional>
#include <optional>

namespace qelt::core {

// Why a user row cannot be saved: the box's title and text, and whether the password
// edit takes the focus.
struct TRecusaUsuario {
    QString Titulo;
    QString Mensagem;
    bool FocoSenha = false;
};

// One command of the main menu as the screens table keeps it.
struct TTelaMenu {
    QString Tela; // the command's key
    QString Nome; // its caption without accents
    int Nivel = 0, Pai = 0;
    bool Separador = false;
};

// One row of the users' activity log (LOG_MASTER).
struct TLinhaLog {
    QString Tela, Operacao;
    QVariant Usuario;  // FK_USUARIO
    QString Descricao; // cut to the 100 characters the column holds
    QVariant Registro, Valor;
    QVariant Hora; // null: now
};
// Written dated today, in the caller's transaction when one is open; returns its CODIGO.
int RegistraLog(data::TConnection& banco, const TLinhaLog& linha);

// The start's pass over the users: plain passwords (ECAIXA not "C") become hashes, and so do
// those marked "C" that still hold the settings cipher of earlier versions (`decifra`
// raises on a text that is none), so their users keep signing in. True when a row changed.
bool TrocaSenhasPorHash(data::TConnection& banco, const std::function<QString(const QString&)>& decifra);

// Users and their rights on the screens: the rules of the user register and of the
// permission screen, and the rows of rights every user has on every screen.
class TServicoUsuarios {
public:
    explicit TServicoUsuarios(TSessao sessao) : sessao_(std::move(sessao)) {}

    // A new user always sets a password; an existing one when either edit was typed in.
    static bool TrocaSenha(bool novo, const QString& senha, const QString& confirmacao);
    static std::optional<TRecusaUsuario> Conferir(bool novo, const QString& login, const QString& senha,
                                                  const QString& confirmacao);
    // Posts the user row and commits it, in one transaction; a login another user has
    // (whatever its case and spaces) is refused. A new user who is no supervisor gets, in the
    // same transaction, a row with no right on every screen: nothing until a right is given.
    void Gravar(data::TDataSet& usuario);
    bool LoginEmUso(const QString& login, int usuario);
    static QString MensagemLoginEmUso();

    // Every user gets the four rights on every screen it has no row for (one transaction),
    // but the supervisors' commands for whoever is no supervisor; true when a row was added.
    bool AjustaPermissoes();
    // The profiles a new user may start from: "Sem direitos" (the first) and "Caixa" (sell at
    // the counter, open and close the till, change user and password). Applied on the rows
    // AjustaPermissoes made; a supervisor's command.
    static QStringList Perfis();
    void AplicaPerfil(int usuario, const QString& perfil);
    // Whether the user holds no right at all.
    bool SemDireitos(int usuario) const;
    void InserePermissoes(int usuario, int tela);
    // The group a screen's rights are read by.
    void UpdateTela(const QString& grupo, const QString& tela);

    // The permission screen: one right flipped on the current row, or one right set on
    // every row, each change in one transaction.
    // A "Ver" granted on an item grants it on its top-level menu too, which would otherwise
    // keep the item closed; true when that changed a row the dataset does not show.
    bool AlternaDireito(data::TDataSet& permissoes, const QString& direito);
    bool MarcaTodos(data::TDataSet& permissoes, const QString& direito, bool marcado);

    // The user register's datasets on the session's connection: every user by code, the
    // active cash accounts, and the sellers of the company bound to :EMPRESA.
    void PreparaCadastro(data::TQuery& usuarios, data::TQuery& caixas, data::TQuery& vendedores) const;
    // The top-level screens the permission screen offers as tabs, in menu order.
    QStringList GruposDeTelas() const;

    // A user's new password (its hash) written on the users' dataset, the row marked "C"
    // for the tills to take it, in one transaction; false when the user is not there.
    bool GravaSenha(data::TDataSet& usuarios, int usuario, const QString& hash);

    // Whether any user is registered.
    bool TemUsuarios() const;

    // The main menu: each command written into TELAS (a known key keeps its code and flag,
    // a new one draws a code, a separator not yet known is skipped), one commit a command;
    // telas is the table's dataset, open, looked up by TELA. True when a row was written.
    bool GravaTelas(data::TDataSet& telas, const QVector<TTelaMenu>& menu,
                    const std::function<int()>& numerador);
    // Drops the rows of TELAS whose key the menu no longer has and marks the others "S",
    // in one transaction. Returns how many rows it dropped.
    int AjustaTelas(data::TDataSet& telas, const QStringList& menu);
    // The "VISUALIZAR" right of a user by screen key, for the screens it has a row for.
    QHash<QString, QString> DireitosDeVer(int usuario) const;

    // The user history's filters and detail: every user by login, the screens and the
    // operations the log holds, and the text of one log entry, its lines in order.
    TListaItens UsuariosPorLogin() const;
    QStringList TelasDoHistorico() const;
    QStringList OperacoesDoHistorico() const;
    QString DetalheHistorico(int registro) const;

private:
    bool AbreGrupo(int usuario, int tela);
    TSessao sessao_;
};

} // namespace qelt::core
