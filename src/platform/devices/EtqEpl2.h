#pragma once
#include "platform/devices/EtqClass.h"

namespace qelt::devices {

// EPL2: one form after "N" (clear the image buffer), one command per line ended by a
// line feed, positions in dots, printed by "P".
class TVizeETQEpl2 : public TVizeETQClass {
public:
    QString Nome() const override { return QStringLiteral("EPL2"); }
    QByteArray ComandoAbertura(const TVizeETQAjustes& a) const override;
    QByteArray ComandoTexto(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao, const QString& fonte,
                            int multH, int multV, double vertical, double horizontal, const QString& texto,
                            int subFonte, bool reverso) const override;
    QByteArray ComandoBarras(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao, TVizeETQBarras tipo,
                             int larga, int fina, double vertical, double horizontal, const QString& texto,
                             double altura, bool exibeCodigo) const override;
    QByteArray ComandoImprimir(const TVizeETQAjustes& a, int copias) const override;
};

// PPLB, the Argox language that follows EPL2 command for command.
class TVizeETQPplb : public TVizeETQEpl2 {
public:
    QString Nome() const override { return QStringLiteral("PPLB"); }
};

} // namespace qelt::devices
