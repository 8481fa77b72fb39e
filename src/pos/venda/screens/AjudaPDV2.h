#pragma once
#include "pos/venda/MapaTeclasPDV2.h"

#include <QFrame>
#include <QHash>
#include <QLabel>

namespace qelt::pos {

// A label of the shortcut help panel or of the footer bar: light blue under the mouse,
// button face again when it leaves; a click runs its command.
class TRotuloAtalho : public QLabel {
    Q_OBJECT
public:
    TRotuloAtalho(const QString& texto, TComandoPDV2 comando, QWidget* pai = nullptr);
    TComandoPDV2 Comando() const { return comando_; }
    void Destaca(bool sob);

signals:
    void Clicado(TComandoPDV2 comando);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TComandoPDV2 comando_;
};

// The shortcut help panel (" Menu de opções"): three columns of labels, each the command
// flag of its command; the screen shows, hides, renames and disables them.
class TAjudaPDV2 : public QFrame {
    Q_OBJECT
public:
    explicit TAjudaPDV2(QWidget* pai = nullptr);
    // The label of a command (the first when two carry it); null when none does.
    TRotuloAtalho* Rotulo(TComandoPDV2 c) const { return rotulos_.value(int(c)); }
    TRotuloAtalho* lblRecuperar1; // "F1 - Recuperar venda gravada" of the first column
    TRotuloAtalho* lblRecuperar3; // "Alt + R - Recuperar venda gravada"
    TRotuloAtalho* lblCongelar;   // "Alt + G - Gravar venda"
    TRotuloAtalho* lblImportar;   // "F6 - Importar"
    QList<TRotuloAtalho*> Rotulos() const { return todos_; }

signals:
    void Comando(TComandoPDV2 c);
    void Fechado();

private:
    QHash<int, TRotuloAtalho*> rotulos_;
    QList<TRotuloAtalho*> todos_;
};

} // namespace qelt::pos
