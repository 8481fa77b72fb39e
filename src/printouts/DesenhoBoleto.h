#pragma once
#include "printouts/DadosBoleto.h"

#include <QRectF>

class QPainter;

namespace qelt::printouts {

// Draws the parts of a boleto page in millimetres on a painter whose device has
// pontosPorMm dots per millimetre.
class TDesenhoBoleto {
public:
    TDesenhoBoleto(QPainter& p, double pontosPorMm) : p_(p), ppm_(pontosPorMm) {}

    // The compensation form (FEBRABAN): 103 mm high at any width from 150 mm.
    static constexpr double kAlturaFicha = 103;
    void Ficha(double x, double y, double largura, const TDadosBoleto& d);
    // The payer's receipt; with pix, the QR code beside it.
    double Recibo(double x, double y, double largura, const TDadosBoleto& d, bool pix = false);
    // The carnê stub, beside the form (vertical) or above it.
    void Canhoto(double x, double y, double largura, double altura, const TDadosBoleto& d);
    // Invoice (with its detail lines when detalhada) or the service receipt.
    double Fatura(double x, double y, double largura, const TDadosBoleto& d, const QString& titulo,
                  bool detalhada);
    // The delivery receipt the carrier brings back signed.
    double Entrega(double x, double y, double largura, const TDadosBoleto& d);
    void LinhaCorte(double x, double y, double largura);
    // The 80 mm roll: fields one under another and the bar code turned upright.
    double Termica(double largura, const TDadosBoleto& d);
    static double AlturaTermica(const TDadosBoleto& d);

    // The Interleaved 2 of 5 of the 44 digits, narrow bar 0.254 mm, wide three times it.
    void CodigoBarras(double x, double y, double altura, const QString& codigo, bool vertical = false);
    void QrCode(double x, double y, double lado, const QString& texto);

private:
    double P(double mm) const { return mm * ppm_; }
    QRectF R(double x, double y, double w, double h) const { return QRectF(P(x), P(y), P(w), P(h)); }
    void Fonte(double pontos, bool negrito = false);
    double PontosQueCabem(const QString& t, double larguraMm, double maximo, bool negrito);
    void Texto(double x, double y, double w, double h, const QString& t, int alinhamento, double pontos,
               bool negrito = false);
    // A labelled box: the caption small at the top, the value below it.
    void Campo(double x, double y, double w, double h, const QString& rotulo, const QString& valor,
               bool direita = false, bool negrito = false, bool cinza = false);
    void Cabecalho(double x, double y, double largura, const TDadosBoleto& d, const QString& direita);

    QPainter& p_;
    double ppm_;
};

} // namespace qelt::printouts
