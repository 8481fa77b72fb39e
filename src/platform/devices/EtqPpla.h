#pragma once
#include "platform/devices/EtqClass.h"

namespace qelt::devices {

// PPLA (Argox): system commands after STX, then the label format after STX "L", one
// record per line ended by a carriage return, positions in tenths of a millimetre
// (metric mode), printed by "E" with the quantity "Q".
class TVizeETQPpla : public TVizeETQClass {
public:
    QString Nome() const override { return QStringLiteral("PPLA"); }
    QByteArray ComandoAbertura(const TVizeETQAjustes& a) const override;
    QByteArray ComandoTexto(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao, const QString& fonte,
                            int multH, int multV, double vertical, double horizontal, const QString& texto,
                            int subFonte, bool reverso) const override;
    QByteArray ComandoBarras(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao, TVizeETQBarras tipo,
                             int larga, int fina, double vertical, double horizontal, const QString& texto,
                             double altura, bool exibeCodigo) const override;
    QByteArray ComandoImprimir(const TVizeETQAjustes& a, int copias) const override;
};

} // namespace qelt::devices
