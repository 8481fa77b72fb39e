/*
 * Builds an EPL2 label job as bytes: an opening that clears the image and sets heat and speed, one
 * line for each text or bar code, and a print line that closes the job. The methods keep nothing
 * between calls, so the job is the joining of their results in that order. Lengths pass through
 * the base class to become dots, and numbers are clamped before they are written.
 */
#include "platform/devices/EtqEpl2.h"

#include <algorithm>

namespace qelt::devices {

namespace {

// EPL2 counts quarter turns from 0 to 3, the same as the enumeration's positions, so reordering
// the enumeration would turn the labels.
QByteArray RotacaoEpl(TVizeETQOrientacao o) {
    return QByteArray::number(static_cast<int>(o));
}

QByteArray NumEpl(int v) {
    return QByteArray::number(v);
}

// A quoted data field: quotes and backslashes escaped, so the text cannot end the command.
QByteArray Aspas(const QByteArray& dados) {
    QByteArray out = "\"";
    for (const char c : dados) {
        // The backslash needs its own escape: a text ending in one would otherwise escape the
        // closing quote.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

QByteArray TVizeETQEpl2::ComandoAbertura(const TVizeETQAjustes& a) const {
    // the leading line feed ends whatever the printer may hold of an unfinished command
    QByteArray out = "\nN\n";
    // bfNone writes neither command, which leaves the printer's back-feed setting as it is.
    if (a.BackFeed == bfOn) out += "JF\n";
    if (a.BackFeed == bfOff) out += "JB\n";
    out += "D" + NumEpl(std::clamp(a.Temperatura, 0, 15)) + "\n";
    // A negative speed writes nothing and the printer keeps its own; a speed of 9 is lowered to 6.
    if (a.Velocidade >= 0) out += "S" + NumEpl(std::clamp(a.Velocidade, 0, 6)) + "\n";
    return out;
}

QByteArray TVizeETQEpl2::ComandoTexto(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao,
                                      const QString& fonte, int multH, int multV, double vertical,
                                      double horizontal, const QString& texto, int /*subFonte*/,
                                      bool reverso) const {
    // The font is a single character, so a longer name is cut to its first; an empty one means
    // font 2.
    const QByteArray f = fonte.isEmpty() ? QByteArray("2") : fonte.left(1).toLatin1();
    // EPL2 takes x before y, the reverse of the parameters: horizontal 10 mm and vertical 20 mm at
    // 203 dpi start the line with A80,160.
    return "A" + NumEpl(ParaDots(a, horizontal)) + "," + NumEpl(ParaDots(a, vertical)) + "," +
           RotacaoEpl(orientacao) + "," + f + "," + NumEpl(std::clamp(multH, 1, 6)) + "," +
           NumEpl(std::clamp(multV, 1, 9)) + "," + (reverso ? "R" : "N") + "," + Aspas(Bytes(texto)) + "\n";
}

QByteArray TVizeETQEpl2::ComandoBarras(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao,
                                       TVizeETQBarras tipo, int larga, int fina, double vertical,
                                       double horizontal, const QString& texto, double altura,
                                       bool exibeCodigo) const {
    QByteArray simbologia;
    switch (tipo) {
    case barEAN8:
        simbologia = "E80";
        break;
    case barCODE128:
        simbologia = "1";
        break;
    case barCODE39:
        simbologia = "3";
        break;
    case barUPCA:
        simbologia = "UA0";
        break;
    case barINTERLEAVED2OF5:
        simbologia = "2";
        break;
    case barEAN13:
        simbologia = "E30";
        break;
    }
    // The narrow bar is at least one dot and the wide bar is not below it: larga 2 with fina 3
    // gives 3 and 3.
    const int estreita = std::max(fina, 1);
    return "B" + NumEpl(ParaDots(a, horizontal)) + "," + NumEpl(ParaDots(a, vertical)) + "," +
           RotacaoEpl(orientacao) + "," + simbologia + "," + NumEpl(estreita) + "," +
           NumEpl(std::max(larga, estreita)) + "," + NumEpl(ParaDots(a, altura)) + "," +
           (exibeCodigo ? "B" : "N") + "," + Aspas(Bytes(texto)) + "\n";
}

QByteArray TVizeETQEpl2::ComandoImprimir(const TVizeETQAjustes&, int copias) const {
    return "P" + NumEpl(std::max(copias, 1)) + "\n";
}

} // namespace qelt::devices
