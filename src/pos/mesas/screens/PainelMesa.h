#pragma once
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace qelt::pos {

// The 64 x 64 state pictures of the tables and rooms pages, by their names: "imgLivre",
// "ImgOcupado" (tables), "imgDisponivel", "imgIndisponivel", "imgLimpeza" (rooms).
QPixmap ImagemMesa(const QString& nome);

// One panel of the tables or rooms grid: the number (or the room's label) above the
// state picture. The picture label's object name is the picture shown.
class TPainelMesa : public QFrame {
    Q_OBJECT
public:
    TPainelMesa(int codigo, const QString& titulo, bool quarto, QWidget* parent = nullptr);
    int Codigo() const { return codigo_; }
    void MostraImagem(const QString& nome);
    QString Imagem() const { return imagem_->objectName(); }
    void Seleciona(bool sim);

signals:
    void Clicado(int codigo);
    void DuploClique(int codigo);
    void Menu(int codigo, const QPoint& global);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    int codigo_;
    QLabel* titulo_;
    QLabel* imagem_;
};

} // namespace qelt::pos
