/*
 * Builds a PPLA label job as bytes: system commands, then a label format holding one record for
 * each text or bar code, then the quantity and the command that prints. Record fields follow one
 * another with no separator, so the printer tells them apart by position and the helpers code
 * numbers as one character or zero-padded digits. Nothing is kept between calls.
 */
#include "platform/devices/EtqPpla.h"

#include <algorithm>

namespace qelt::devices {

namespace {

constexpr char kSTX = '\x02';

// PPLA numbers the directions from 1, so orRotacao90, at position 1, becomes '2'.
char RotacaoPpla(TVizeETQOrientacao o) {
    return static_cast<char>('1' + static_cast<int>(o));
}

// Multipliers and bar widths are one character: 1-9, then A-O for 10-24.
char UmCaractere(int v) {
    // 12 becomes 'C' ('A' + 2); values above 24 stay at 'O' and negative ones at '0'.
    v = std::clamp(v, 0, 24);
    return v < 10 ? static_cast<char>('0' + v) : static_cast<char>('A' + v - 10);
}

// Pads with zeros on the left: 7 with n = 3 gives 007. A negative value becomes 0.
QByteArray Digitos(int v, int n) {
    return QByteArray::number(std::clamp(v, 0, 9999)).rightJustified(n, '0');
}

} // namespace

QByteArray TVizeETQPpla::ComandoAbertura(const TVizeETQAjustes& a) const {
    QByteArray out;
    if (a.LimparMemoria) out += QByteArray(1, kSTX) + "Q\r";
    out += QByteArray(1, kSTX) + "m\r"; // metric: tenths of a millimetre
    // From here on the printer reads label records, so the system commands have to come before
    // this one and heat and speed after it.
    out += QByteArray(1, kSTX) + "L\r";
    out += "D11\r";
    out += "H" + Digitos(std::clamp(a.Temperatura, 0, 30), 2) + "\r";
    if (a.Velocidade >= 0) out += QByteArray("P") + UmCaractere(std::clamp(a.Velocidade, 0, 24)) + "\r";
    return out;
}

QByteArray TVizeETQPpla::ComandoTexto(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao,
                                      const QString& fonte, int multH, int multV, double vertical,
                                      double horizontal, const QString& texto, int subFonte,
                                      bool /*reverso*/) const {
    const char f = fonte.isEmpty() ? '2' : fonte.at(0).toLatin1();
    QByteArray out;
    out += RotacaoPpla(orientacao);
    out += f;
    out += UmCaractere(std::max(multH, 1));
    out += UmCaractere(std::max(multV, 1));
    // The row comes before the column. Font 2, multipliers 1, sub-font 0, vertical 20 mm and
    // horizontal 10 mm give 1211, 000, 0200, 0100 and then the text.
    out += Digitos(subFonte, 3) + Digitos(ParaDecimoMm(a, vertical), 4) +
           Digitos(ParaDecimoMm(a, horizontal), 4);
    return out + Bytes(texto) + "\r";
}

QByteArray TVizeETQPpla::ComandoBarras(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao,
                                       TVizeETQBarras tipo, int larga, int fina, double vertical,
                                       double horizontal, const QString& texto, double altura,
                                       bool exibeCodigo) const {
    // upper case: the code printed under the bars; lower case: bars only
    char simbologia = 'F';
    // EAN-13 has no assignment of its own: it keeps the 'F' set above.
    switch (tipo) {
    case barEAN8:
        simbologia = 'G';
        break;
    case barCODE128:
        simbologia = 'E';
        break;
    case barCODE39:
        simbologia = 'A';
        break;
    case barUPCA:
        simbologia = 'B';
        break;
    case barINTERLEAVED2OF5:
        simbologia = 'D';
        break;
    case barEAN13:
        break;
    }
    // Shifts the letter to lower case by its distance from 'A': 'F' becomes 'f'.
    if (!exibeCodigo) simbologia = static_cast<char>(simbologia - 'A' + 'a');
    QByteArray out;
    out += RotacaoPpla(orientacao);
    out += simbologia;
    out += UmCaractere(std::max(larga, 1));
    out += UmCaractere(std::max(fina, 1));
    out += Digitos(ParaDecimoMm(a, altura), 3) + Digitos(ParaDecimoMm(a, vertical), 4) +
           Digitos(ParaDecimoMm(a, horizontal), 4);
    return out + Bytes(texto) + "\r";
}

QByteArray TVizeETQPpla::ComandoImprimir(const TVizeETQAjustes&, int copias) const {
    // The quantity has to precede E, which ends the format and prints. Zero copies are raised to
    // one and written as Q0001.
    return "Q" + Digitos(std::max(copias, 1), 4) + "\rE\r";
}

} // namespace qelt::devices
