#pragma once
#include "platform/devices/EtqTipos.h"

#include <QByteArray>
#include <QString>

namespace qelt::devices {

// One printer language: the bytes of the start of a label job, of each text and bar
// code, and of the command that prints it. Positions and heights come in the job's unit.
class TVizeETQClass {
public:
    virtual ~TVizeETQClass() = default;
    virtual QString Nome() const = 0;

    virtual QByteArray ComandoAbertura(const TVizeETQAjustes& a) const = 0;
    virtual QByteArray ComandoTexto(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao,
                                    const QString& fonte, int multH, int multV, double vertical,
                                    double horizontal, const QString& texto, int subFonte,
                                    bool reverso) const = 0;
    virtual QByteArray ComandoBarras(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao,
                                     TVizeETQBarras tipo, int larga, int fina, double vertical,
                                     double horizontal, const QString& texto, double altura,
                                     bool exibeCodigo) const = 0;
    virtual QByteArray ComandoImprimir(const TVizeETQAjustes& a, int copias) const = 0;

protected:
    // A length of the job's unit in printer dots, and in tenths of a millimetre.
    static int ParaDots(const TVizeETQAjustes& a, double valor);
    static int ParaDecimoMm(const TVizeETQAjustes& a, double valor);
    // Text bytes as the printers take them (Windows-1252, line breaks dropped).
    static QByteArray Bytes(const QString& texto);
};

} // namespace qelt::devices
