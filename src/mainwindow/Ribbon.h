#pragma once
#include <QTabWidget>
#include <functional>
#include <vector>

class QAction;

namespace qelt::mainwindow {

// A button of the ribbon. Comando is the key of the handler it runs. Segue names what its
// enabled state copies: empty = its own menu item when it has one, else it keeps its
// design state; "-" = keeps its design state; a menu item's key; or kSegueEditorRelatorios.
struct TBotaoRibbon {
    QString Caption;
    QString Comando;
    QString Nome;
    QString Segue;
    bool ViaMenu = false;            // runs by clicking the menu item (so not while it is disabled)
    std::vector<TBotaoRibbon> Itens; // a drop-down sub-menu of further buttons
};

struct TGrupoRibbon {
    QString Caption;
    std::vector<TBotaoRibbon> Botoes;
};

struct TAbaRibbon {
    QString Caption;
    std::vector<TGrupoRibbon> Grupos;
};

inline const QString kSegueEditorRelatorios = QStringLiteral("EMPRESA.EDITAR_RELATORIOS");
// The property of a menu item holding whether the signed-in user may see it, screen or not.
inline constexpr const char* kDireitoMenu = "direitoUsuario";

const std::vector<TAbaRibbon>& TabelaRibbon();

// The ribbon as a tabbed tool bar: one page per ribbon tab, a box per group, a tool
// button per button, a drop-down menu per sub-menu (a page's widgets made when first shown). Every button is
// a QAction named after its button, with the properties "comando", "segue" and "aba".
class TRibbon : public QTabWidget {
    Q_OBJECT
public:
    explicit TRibbon(QWidget* parent = nullptr);

    // Runs when a button is clicked: its command key and whether it goes through the menu.
    std::function<void(const QString& comando, bool viaMenu)> OnClick;

    const std::vector<QAction*>& Botoes() const { return botoes_; }
    QAction* Botao(const QString& aba, const QString& caption) const;
    QAction* BotaoPorNome(const QString& nome) const;

    // The mirror: estadoMenu gives a menu item's enabled state (null when there is no such
    // item); editorRelatorios the company flag; disponivel whether a command can run in
    // this version at all.
    void Espelha(const std::function<const QAction*(const QString&)>& itemMenu, bool editorRelatorios,
                 const std::function<bool(const QString&)>& disponivel);

private:
    QAction* criaBotao(const TBotaoRibbon& b, const QString& aba, int indice);
    void montaPagina(int pagina);
    std::vector<QAction*> botoes_;
    std::vector<std::vector<QAction*>> pendentes_; // per page, its actions until it is built
};

} // namespace qelt::mainwindow
