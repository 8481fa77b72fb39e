#pragma once
#include "platform/designer/DocumentoModelo.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace qelt::designer {

// The page being edited drawn to scale: each band in print order under a strip with its kind,
// rulers in millimetres along the top and the left, a grid the mouse snaps to, and the items
// drawn by the engine's own painter. Mouse: a click chooses (Shift adds), a drag moves, the
// corner handle resizes. Keys: arrows move by the grid's step, Shift+arrows resize, Delete
// removes.
class TCanvasModelo : public QWidget {
    Q_OBJECT
public:
    explicit TCanvasModelo(TDocumentoModelo& documento, QWidget* parent = nullptr);

    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    double Grade() const { return grade_; } // mm; 0: no snapping
    void SetGrade(double mm);

    int BandaAtual() const { return banda_; }
    const QList<int>& ItensEscolhidos() const { return itens_; }
    void Escolhe(int banda, QList<int> itens = {});

    // Where a band's area starts on the widget, and the rectangle of an item, in pixels.
    QRectF AreaBanda(int banda) const;
    QRectF RetanguloItem(int banda, int item) const;
    double PixelsPorMm() const;

    // The document changed under the canvas (undo, a property): keeps a valid choice, redraws.
    void Atualiza();
    QSize sizeHint() const override;

signals:
    void EscolhaMudou();
    void Alterou();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    double larguraArea() const; // printable width, mm
    double ajusta(double mm) const;
    void altera(const std::function<void()>& mudanca);

    TDocumentoModelo& doc_;
    double zoom_ = 1.0;
    double grade_ = 1.0;
    int banda_ = -1;
    QList<int> itens_;
    enum class TArrasto { Nenhum, Move, Redimensiona } arrasto_ = TArrasto::Nenhum;
    QPointF inicio_;
    QPointF desvio_; // mm, the drag not yet applied
};

} // namespace qelt::designer
