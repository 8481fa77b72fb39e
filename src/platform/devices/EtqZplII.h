/*
 * Declares the ZPL II encoder, whose methods each return the bytes of one part of a job: the
 * opening, then fields, then the print command that closes the format the opening began.
 */
#pragma once
#include "platform/devices/EtqClass.h"

namespace qelt::devices {

// ZPL II: one format between ^XA and ^XZ, positions in dots from the label home.
class TVizeETQZplII : public TVizeETQClass {
public:
    QString Nome() const override { return QStringLiteral("ZPL II"); }
    QByteArray ComandoAbertura(const TVizeETQAjustes& a) const override;
    // subFonte does not change the result; the first character of fonte alone picks the font.
    QByteArray ComandoTexto(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao, const QString& fonte,
                            int multH, int multV, double vertical, double horizontal, const QString& texto,
                            int subFonte, bool reverso) const override;
    QByteArray ComandoBarras(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao, TVizeETQBarras tipo,
                             int larga, int fina, double vertical, double horizontal, const QString& texto,
                             double altura, bool exibeCodigo) const override;
    QByteArray ComandoImprimir(const TVizeETQAjustes& a, int copias) const override;
};

} // namespace qelt::devices
