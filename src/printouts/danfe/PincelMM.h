#pragma once
#include <QPainter>
#include <QRectF>
#include <QString>

namespace qelt::printouts::danfe {

// Draws in millimetres on any device: positions scale by the device's points per mm,
// font sizes stay in points.
class TPincelMM {
public:
    TPincelMM(QPainter& p, double ppm) : p_(p), ppm_(ppm) {}
    QRectF R(double x, double y, double w, double h) const {
        return {x * ppm_, y * ppm_, w * ppm_, h * ppm_};
    }
    void Texto(double x, double y, double w, double h, const QString& texto, double pontos = 7,
               bool negrito = false, int alinhamento = Qt::AlignLeft | Qt::AlignVCenter,
               const QColor& cor = Qt::black, bool quebrar = true);
    void Retangulo(double x, double y, double w, double h, double espessura = 0.2);
    void Linha(double x1, double y1, double x2, double y2, double espessura = 0.2, bool tracejada = false);
    // A DANFE field: the caption small at the top, the value below it.
    void Campo(double x, double y, double w, double h, const QString& rotulo, const QString& valor,
               int alinhamento = Qt::AlignLeft, double pontosValor = 8, bool negrito = false,
               bool quebrar = true);
    void Titulo(double x, double y, const QString& texto); // block caption above a row of fields
    void Imagem(double x, double y, double w, double h, const QImage& img, bool suave = true);
    QPainter& Painter() { return p_; }
    double Ppm() const { return ppm_; }

private:
    QPainter& p_;
    double ppm_;
};

} // namespace qelt::printouts::danfe
