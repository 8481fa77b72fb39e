/*
 * These tests check that a command refused to a user stays refused on every road to it: a direct
 * Executa call, a menu item, a ribbon button or a home tile. They walk the rights table that the
 * service itself uses, so a row added there is tested too. A counter is registered in place of
 * each command's real work, and Negados() counts the refusal messages, so a pass needs both no run
 * and a message. SetUp creates the company and user 1 before Abre, and records the class name of
 * each modal dialog instead of running it.
 */
#include "PrincipalFixture.h"

#include "core/Direitos.h"
#include "core/ServicoUsuarios.h"
#include "dados/SessaoDados.h"
#include "mainwindow/FormPadrao.h"
#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/Ribbon.h"

#include <QDialog>
#include <QMenu>
#include <QToolButton>

using namespace qelt;

namespace {

// The table is searched from the top and the first match wins; nullptr means the command has no
// row, which the caller takes as "look for a known screen instead".
const core::TDireitoComando* Regra(const QString& comando) {
    for (const core::TDireitoComando& d : core::TabelaDireitos())
        if (d.Comando == comando) return &d;
    return nullptr;
}

} // namespace

// A new user as the user register makes him (not a supervisor), signed in on the main window.
class DireitosComandos : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "CAIXA");
        ui::SetModalHandler([this](QDialog& d) {
            modais << QString::fromLatin1(d.metaObject()->className());
            return 0;
        });
        Abre();
    }
    // Counts from the start of the test and compares the whole text, so other messages don't
    // matter. Callers in a loop take the difference from an earlier count.
    int Negados() const {
        int n = 0;
        for (const auto& m : messages.script.shown)
            n += m.text == core::MensagemSemDireito();
        return n;
    }
    QStringList modais;
};

TEST_F(DireitosComandos, EveryEntryOfTheWindowHasAGuardTheServiceKnows) {
    core::TServicoDireitos direitos(core::SessaoAtual());
    QStringList comandos;
    // Top-level menus, submenus and "-" separators run nothing themselves, so they need no guard.
    mainwindow::PercorreMenu(principal->MmPrincipal, [&](QAction* a, int nivel, int) {
        if (nivel > 0 && !a->menu() && a->text() != QLatin1String("-")) comandos << a->objectName();
    });
    for (QAction* b : principal->dxRibbon2->Botoes())
        if (!b->menu()) comandos << b->property("comando").toString();
    for (QMenu* m : {principal->PopupMenu_ajuda, principal->PopupMenu_user})
        for (QAction* a : m->actions())
            comandos << a->property("comando").toString();
    comandos.removeDuplicates();
    for (const QString& c : comandos)
        EXPECT_TRUE(Regra(c) || direitos.TelaConhecida(c)) << c.toStdString() << " has no guard";
}

TEST_F(DireitosComandos, ANewUserReachesNoSupervisorCommandByAnyEntry) {
    int rodou = 0;
    for (const core::TDireitoComando& d : core::TabelaDireitos()) {
        if (d.Regra != core::TRegraDireito::Supervisor) continue;
        SCOPED_TRACE(d.Comando.toStdString());
        // a menu item's row; the imports' buttons have none and rest on the supervisor alone
        const QVariant visualizar =
            Sql("SELECT P.VISUALIZAR FROM PEMISSOES P JOIN TELAS T ON T.CODIGO = P.FKTELA "
                "WHERE P.FKUSUARIO = 1 AND T.TELA = :T",
                {{"T", d.Comando}});
        if (Item(d.Comando)) EXPECT_EQ(visualizar.toString(), "N") << "a new user starts without it";
        // granted by hand, the service still refuses whoever is no supervisor
        Direito(1, d.Comando, "S");
        // Signs in again so that the window is set up with the right just granted.
        principal->Executa("MnTroca");
        principal->Comandos.Registra(d.Comando, [&] { ++rodou; });
        const int antes = Negados();
        principal->Executa(d.Comando);
        if (QAction* item = Item(d.Comando)) item->trigger();
        for (QAction* b : principal->dxRibbon2->Botoes())
            if (b->property("comando").toString() == d.Comando) b->trigger();
        // Executa is the one road each row has. An item or button may be missing or disabled, and
        // a disabled QAction ignores trigger(), so the count is a minimum.
        EXPECT_GE(Negados() - antes, 1);
    }
    EXPECT_EQ(rodou, 0);
    EXPECT_TRUE(modais.isEmpty()) << modais.join(",").toStdString();

    // a supervisor with the right runs them
    Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1");
    principal->Executa("MnTroca");
    // The counter registered in the loop is still the handler here, so rodou goes from 0 to
    // exactly 1.
    principal->Executa("MnExecuteScript");
    EXPECT_EQ(rodou, 1);
}

TEST_F(DireitosComandos, CommandsWithoutAMenuItemFollowTheirGuardsRight) {
    for (const core::TDireitoComando& d : core::TabelaDireitos()) {
        if (d.Regra != core::TRegraDireito::Menu) continue;
        SCOPED_TRACE(d.Comando.toStdString());
        int rodou = 0;
        principal->Comandos.Registra(d.Comando, [&] { ++rodou; });
        // No new sign-in follows this change or the one to "S" below, so the right must be read
        // when the command runs.
        Direito(1, d.Direito, "N");
        const int antes = Negados();
        principal->Executa(d.Comando);
        for (QAction* b : principal->dxRibbon2->Botoes())
            if (b->property("comando").toString() == d.Comando) b->trigger();
        EXPECT_EQ(rodou, 0);
        EXPECT_GE(Negados() - antes, 1);
        Direito(1, d.Direito, "S");
        principal->Executa(d.Comando);
        EXPECT_EQ(rodou, 1);
    }
}

TEST_F(DireitosComandos, TheRemoteAccessTileGoesThroughTheRibbonsRight) {
    int remoto = 0;
    principal->Comandos.Registra("Image9", [&] { ++remoto; });
    Direito(1, "MnAjuda", "N");
    auto* inicio = principal->findChild<mainwindow::TFormPadrao*>();
    ASSERT_NE(inicio, nullptr);
    inicio->btnAnyDesk->click();
    EXPECT_EQ(remoto, 0);
    // click() does nothing on a disabled button, so this one message also shows that the tile
    // stays clickable without the right.
    EXPECT_EQ(Negados(), 1);
    Direito(1, "MnAjuda", "S");
    inicio->btnAnyDesk->click();
    EXPECT_EQ(remoto, 1);
}
