// The command tree written into TELAS at every sign-in, the signed-in user's rights applied
// to it, and the ribbon that mirrors it.
#include "core/ServicoUsuarios.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "mainwindow/Companheiros.h"
#include "mainwindow/FrmPrincipal.h"
#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/Ribbon.h"
#include "mainwindow/SemTela.h"
#include "platform/Exception.h"

#include <QAction>
#include <QMenuBar>
#include <algorithm>
#include <utility>
#include <vector>

namespace qelt::mainwindow {

using core::Dados;

// Writes the menu tree to the screen list, applies the user's rights to the menu items and has the
// ribbon mirror the result. The passes share one walk of the menu, which gives each item's level,
// and go no deeper than level 3. DesabilitaMenus must come before HabilitaMenus, which leaves an
// item with a refused right as it finds it. The ribbon is refreshed last, since it reads the
// finished items.
void TfrmPrincipal::InsereTela() {
    try {
        Dados->qryTelas.Close();
        Dados->qryTelas.RestoreSQL();
        Dados->qryTelas.Open();
        Dados->qryTelas.RecordCount(); // looked up during the walk without being reread
        QVector<core::TTelaMenu> menu;
        PercorreMenu(MmPrincipal, [&](QAction* item, int nivel, int pai) {
            if (nivel > 3) return;
            menu.append({item->objectName(), RemoveAcentos(item->text()), nivel, pai,
                         item->text() == QLatin1String("-")});
        });
        // The numbering is handed over as a callback, so a code is drawn only when GravaTelas asks
        // for one.
        telasGravadas_ = core::TServicoUsuarios(core::SessaoAtual()).GravaTelas(Dados->qryTelas, menu, [] {
            return Dados->Numerador("TELAS", "CODIGO", "N", "", "");
        });
        if (telasGravadas_) Dados->qryTelas.Refresh();
    } catch (const std::exception& e) {
        // Keeps the original exception nested inside the program's own type, so its cause can
        // still be unwound.
        std::throw_with_nested(Exception({}, {}, e));
    }
}

QHash<QString, QString> TfrmPrincipal::direitosDeVer() const {
    return direitos_ ? *direitos_
                     : core::TServicoUsuarios(core::SessaoAtual()).DireitosDeVer(Dados->idUsuario);
}

void TfrmPrincipal::DesabilitaMenus() {
    const QHash<QString, QString> direitos = direitosDeVer();
    PercorreMenu(MmPrincipal, [&](QAction* item, int nivel, int) {
        if (nivel == 0) {
            // Top-level items are hidden, not disabled, and only if the rights mention them;
            // HabilitaMenus hides the unmentioned ones.
            if (direitos.contains(item->objectName())) item->setVisible(false);
        } else if (nivel <= 3) {
            item->setEnabled(false);
            item->setProperty(kDireitoMenu, false);
        }
    });
}

void TfrmPrincipal::HabilitaMenus() {
    const QHash<QString, QString> direitos = direitosDeVer();
    // a group's right gates everything under it: whether each level of the path is open
    std::vector<bool> caminho;
    PercorreMenu(MmPrincipal, [&](QAction* item, int nivel, int) {
        if (nivel > 3) return;
        const auto direito = direitos.constFind(item->objectName());
        const bool achou = direito != direitos.cend();
        // Looks only at the levels above the item; at level 0 the range is empty and counts as
        // open.
        const bool grupoAberto =
            std::all_of(caminho.begin(), caminho.begin() + std::min<size_t>(nivel, caminho.size()),
                        [](bool b) { return b; });
        const bool pode = grupoAberto && achou && *direito == QLatin1String("S");
        // Cutting the path to this level drops what an earlier branch left deeper. With level 0
        // "S" and level 1 "N" the path is {true, false}, which closes level 2; the next level 1
        // item tests only the first entry.
        caminho.resize(static_cast<size_t>(nivel) + 1);
        caminho[static_cast<size_t>(nivel)] = pode;
        if (!grupoAberto) {
            item->setEnabled(false);
            return;
        }
        if (nivel == 0) {
            if (pode)
                item->setVisible(true);
            else if (!achou)
                item->setVisible(false);
            return;
        }
        // Records the right separately from the enabled state, so a permitted command without a
        // screen can be told from a refused one.
        item->setProperty(kDireitoMenu, pode);
        if (pode) {
            // a command whose screen this version lacks stays off whatever the right
            const bool existe = item->menu() != nullptr || Comandos.Disponivel(item->objectName());
            item->setEnabled(existe);
            item->setToolTip(existe ? QString() : PorQueSemTela(item->objectName()));
        } else if (!achou) {
            item->setEnabled(false);
        }
    });
}

void TfrmPrincipal::Visibilidade_DxMenus() {
    dxRibbon2->Espelha([this](const QString& chave) -> const QAction* { return Item(chave); },
                       Sim(Dados->qryEmpresa, "EDITAR_RELATORIOS"),
                       [this](const QString& comando) { return Comandos.Disponivel(comando); });
}

} // namespace qelt::mainwindow
