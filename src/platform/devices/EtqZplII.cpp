/*
 * Builds a ZPL II label job as bytes: the opening starts a format with ^XA, each text or bar code
 * adds a field that begins with its position and ends with ^FS, and the print command sets the
 * quantity and closes with ^XZ. The parts must be sent in that order, since fields belong inside
 * the format. Text goes through the base class for its encoding and then through an escape step.
 * Nothing is kept between calls.
 */
#include "platform/devices/EtqZplII.h"

#include <algorithm>

namespace qelt::devices {

namespace {

char OrientacaoZpl(TVizeETQOrientacao o) {
    switch (o) {
    case orRotacao90:
        return 'R';
    case orRotacao180:
        return 'I';
    case orRotacao270:
        return 'B';
    case orNormal:
        break;
    }
    return 'N';
}

QByteArray NumZpl(int v) {
    return QByteArray::number(v);
}

// Field data: the command prefixes and the escape character travel as ^FH hexadecimal
// escapes, so printed text never turns into commands.
QByteArray DadosCampo(const QByteArray& dados) {
    // Text without special characters goes out as it is. Otherwise ^FH makes the underscore an
    // escape mark, so the underscore itself must be escaped too: A_B becomes ^FH^FDA_5FB.
    if (!dados.contains('^') && !dados.contains('~') && !dados.contains('_')) return "^FD" + dados;
    QByteArray out = "^FH^FD";
    for (const char c : dados) {
        if (c == '^' || c == '~' || c == '_')
            out += '_' + QByteArray::number(static_cast<unsigned char>(c), 16).toUpper();
        else
            out += c;
    }
    return out;
}

} // namespace

QByteArray TVizeETQZplII::ComandoAbertura(const TVizeETQAjustes& a) const {
    QByteArray out;
    // back-feed: normal (90% after printing) or off
    if (a.BackFeed == bfOn) out += "~JSN\n";
    // bfNone writes neither command, so the printer's back-feed setting stands.
    if (a.BackFeed == bfOff) out += "~JSO\n";
    out += "^XA\n";
    if (a.LimparMemoria) out += "^MCY\n";
    // The label home outlives a format in the printer; setting it to 0,0 stops an earlier job from
    // shifting this one's positions.
    out += "^LH0,0\n";
    // ~SD takes two digits, so 5 is written as 05.
    out += "~SD" + QByteArray::number(std::clamp(a.Temperatura, 0, 30)).rightJustified(2, '0') + "\n";
    if (a.Velocidade >= 0) out += "^PR" + NumZpl(std::clamp(a.Velocidade, 1, 14)) + "\n";
    return out;
}

QByteArray TVizeETQZplII::ComandoTexto(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao,
                                       const QString& fonte, int multH, int multV, double vertical,
                                       double horizontal, const QString& texto, int /*subFonte*/,
                                       bool reverso) const {
    const QByteArray f = fonte.isEmpty() ? QByteArray("0") : fonte.left(1).toLatin1();
    // With both multipliers at 1 no size follows the font and the printer uses its default; multV
    // 3 with multH 1 adds ",30,10", height first.
    QByteArray out = "^FO" + NumZpl(ParaDots(a, horizontal)) + "," + NumZpl(ParaDots(a, vertical)) + "^A" +
                     f + OrientacaoZpl(orientacao);
    // a magnified font: height and width as multiples of a 10-dot cell
    if (multH > 1 || multV > 1)
        out += "," + NumZpl(std::max(multV, 1) * 10) + "," + NumZpl(std::max(multH, 1) * 10);
    // Reverse printing applies to this one field, so ^FR stands before the data and ^FS.
    if (reverso) out += "^FR";
    return out + DadosCampo(Bytes(texto)) + "^FS\n";
}

QByteArray TVizeETQZplII::ComandoBarras(const TVizeETQAjustes& a, TVizeETQOrientacao orientacao,
                                        TVizeETQBarras tipo, int larga, int fina, double vertical,
                                        double horizontal, const QString& texto, double altura,
                                        bool exibeCodigo) const {
    const int modulo = std::clamp(fina, 1, 10);
    // ZPL takes the wide bar as a ratio to the narrow one, from 2.0 to 3.0: larga 5 over fina 2
    // gives 2.5, 8 over 2 is held at 3.0, and a larga of 0 gives 2.0.
    const double razao = std::clamp(larga > 0 ? static_cast<double>(larga) / modulo : 2.0, 2.0, 3.0);
    const QByteArray h = NumZpl(ParaDots(a, altura));
    const char o = OrientacaoZpl(orientacao);
    const QByteArray linha = exibeCodigo ? "Y" : "N";
    QByteArray cmd;
    // Parameter order differs by symbology: Code 39 has its check digit flag before the height,
    // the others start with the height.
    switch (tipo) {
    case barEAN8:
        cmd = QByteArray("^B8") + o + "," + h + "," + linha + ",N";
        break;
    case barCODE128:
        cmd = QByteArray("^BC") + o + "," + h + "," + linha + ",N,N";
        break;
    case barCODE39:
        cmd = QByteArray("^B3") + o + ",N," + h + "," + linha + ",N";
        break;
    case barUPCA:
        cmd = QByteArray("^BU") + o + "," + h + "," + linha + ",N,Y";
        break;
    case barINTERLEAVED2OF5:
        cmd = QByteArray("^B2") + o + "," + h + "," + linha + ",N,N";
        break;
    case barEAN13:
        cmd = QByteArray("^BE") + o + "," + h + "," + linha + ",N";
        break;
    }
    // ^BY sets the bar width and ratio for the bar code command after it, so it has to come first.
    return "^FO" + NumZpl(ParaDots(a, horizontal)) + "," + NumZpl(ParaDots(a, vertical)) + "^BY" +
           NumZpl(modulo) + "," + QByteArray::number(razao, 'f', 1) + "," + h + cmd +
           DadosCampo(Bytes(texto)) + "^FS\n";
}

// The quantity is part of the format and must stand before ^XZ, which ends it and starts printing.
QByteArray TVizeETQZplII::ComandoImprimir(const TVizeETQAjustes&, int copias) const {
    return "^PQ" + NumZpl(std::max(copias, 1)) + "\n^XZ\n";
}

} // namespace qelt::devices
