/*
 * Knows the query each scale model expects and turns its raw reply into a weight or a negative
 * state code. The model selects one of five reply formats, each with its own reader, and the
 * readers for text replies share the number parsing and, in two cases, the state letters. A reader
 * reports whether the reply is whole, so it can be called again on a growing buffer; until then
 * its 0 means no result yet. The result is last checked against the format's upper limit.
 */
#include "platform/devices/VizeBalancaProtocolos.h"

#include "platform/devices/VizeBalanca.h"

#include <QList>
#include <cmath>

namespace qelt::devices {

namespace {

constexpr char kBalEnq = 0x05, kBalStx = 0x02, kBalEtx = 0x03, kBalCr = 0x0D, kBalLf = 0x0A;

// The first number of a text: a point or comma means kg, whole digits are grams.
// *negativo is set when a minus sign stands before it.
bool NumeroPesoBalanca(const QByteArray& texto, double* peso, bool* negativo) {
    int i = 0;
    // Skips signs, spaces and labels before the first digit; the minus sign is looked for in that
    // skipped part.
    while (i < texto.size() && !std::isdigit(static_cast<unsigned char>(texto[i])))
        ++i;
    if (i == texto.size()) return false;
    *negativo = texto.left(i).contains('-');
    // Takes digits and at most one separator that has a digit after it: "1.250.5" stops at 1.250.
    // With a separator "1,250" is 1.25 kg; without one "001250" is 1250 g, also 1.25 kg.
    int f = i;
    bool separador = false;
    while (f < texto.size()) {
        const char c = texto[f];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++f;
        } else if ((c == '.' || c == ',') && !separador && f + 1 < texto.size() &&
                   std::isdigit(static_cast<unsigned char>(texto[f + 1]))) {
            separador = true;
            ++f;
        } else {
            break;
        }
    }
    QByteArray n = texto.mid(i, f - i);
    n.replace(',', '.');
    bool ok = false;
    const double v = n.toDouble(&ok);
    if (!ok) return false;
    *peso = separador ? v : v / 1000.0;
    return true;
}

double PesoOuCodigoBalanca(const QByteArray& texto) {
    double peso = 0;
    bool negativo = false;
    // A reply with no digits counts as unstable.
    if (!NumeroPesoBalanca(texto, &peso, &negativo)) return -1;
    // A minus sign before zero is not a negative weight: "-0.000" gives 0.
    if (negativo && peso > 0) return -2;
    return peso;
}

// The states are negative, so the callers test for a value below zero and the 1 just means "go on
// and read a number".
double EstadoPorLetraBalanca(char c) {
    switch (c) {
    case 'I':
        return -1;
    case 'N':
        return -2;
    case 'S':
        return -10;
    default:
        return 1; // not a state letter
    }
}

double RespostaEnqStx(const QByteArray& r, bool* completa) {
    const int ini = r.indexOf(kBalStx);
    // The end mark is searched after the start mark, so a stray ETX left from an earlier frame is
    // passed over. With either mark absent fim is -1 and the frame is not complete.
    const int fim = ini < 0 ? -1 : r.indexOf(kBalEtx, ini + 1);
    *completa = fim > ini;
    if (!*completa) return 0;
    const QByteArray corpo = r.mid(ini + 1, fim - ini - 1).trimmed();
    // An empty frame counts as unstable; this test also has to come before corpo[0] is read.
    if (corpo.isEmpty()) return -1;
    const double estado = EstadoPorLetraBalanca(corpo[0]);
    if (estado < 0) return estado;
    return PesoOuCodigoBalanca(corpo);
}

double RespostaLinhaTexto(const QByteArray& r, bool* completa) {
    int fim = -1;
    // The line ends at the first CR or ETX with something before it. In "\r\n1.250\r" the first CR
    // has nothing before it and is skipped; the second ends the line, which reads 1.25.
    for (int i = 0; i < r.size() && fim < 0; ++i)
        if ((r[i] == kBalCr || r[i] == kBalEtx) && !r.left(i).trimmed().isEmpty() &&
            r.left(i) != QByteArray(1, kBalStx))
            fim = i;
    *completa = fim >= 0;
    if (!*completa) return 0;
    QByteArray linha = r.left(fim);
    linha.replace(kBalStx, ' ');
    linha.replace(kBalLf, ' ');
    // Upper case lets the state letters match whichever case the scale sends.
    linha = linha.trimmed().toUpper();
    const double estado = EstadoPorLetraBalanca(linha[0]);
    if (estado < 0) return estado;
    return PesoOuCodigoBalanca(linha);
}

double RespostaMagellan(const QByteArray& r, bool* completa) {
    *completa = false;
    // The weight reply is looked for first, so a whole S11 wins over an S14 that stands earlier in
    // the buffer.
    for (const char* cab : {"S11", "S14"}) {
        const int ini = r.indexOf(cab);
        if (ini < 0) continue;
        // Without the closing CR the reply is still arriving, and a shortened number must not be
        // read as a weight.
        const int fim = r.indexOf(kBalCr, ini);
        if (fim < 0) continue;
        *completa = true;
        const QByteArray dado = r.mid(ini + 3, fim - ini - 3).trimmed();
        // The third character tells the replies apart: "S1101250\r" is a weight, 01250 grams or
        // 1.25 kg, while S14 carries a status digit.
        if (cab[2] == '1') return PesoOuCodigoBalanca(dado);
        // A missing status is treated as '0', which ends as unstable.
        switch (dado.isEmpty() ? '0' : dado[0]) {
        case '2':
            return -10;
        case '3':
            return 0; // stable at zero
        case '4':
            return -2;
        default:
            return -1; // not ready or in motion
        }
    }
    return 0;
}

double RespostaIndicador(const QByteArray& r, bool* completa) {
    *completa = false;
    int ini = 0;
    while (ini < r.size()) {
        int fim = ini;
        while (fim < r.size() && r[fim] != kBalCr && r[fim] != kBalLf)
            ++fim;
        if (fim == r.size()) break; // the line is not whole yet
        const QByteArray linha = r.mid(ini, fim - ini).trimmed().toUpper();
        ini = fim + 1;
        const QList<QByteArray> campos = linha.split(',');
        // Passes over blank lines, such as the one between CR and LF, and pieces of a line caught
        // halfway.
        if (campos.size() < 2) continue;
        const QByteArray estado = campos.first().trimmed();
        if (estado != "ST" && estado != "US" && estado != "OL") continue;
        *completa = true;
        if (estado == "OL") return -10;
        if (estado == "US") return -1;
        // The weight is in the last field: "ST,GS,+ 1.250kg" gives 1.25. OL and US return before
        // this, so their digits are not read as a weight.
        return PesoOuCodigoBalanca(campos.last());
    }
    return 0;
}

double RespostaToledoContinuo(const QByteArray& r, bool* completa) {
    *completa = false;
    for (int i = r.indexOf(kBalStx); i >= 0; i = r.indexOf(kBalStx, i + 1)) {
        // A frame has 17 bytes, STX at 0 and CR at 16. An STX without a CR in that place is not
        // taken as a start and the search goes on, which finds the frame when reading begins
        // mid-stream.
        if (i + 16 >= r.size() || r[i + 16] != kBalCr) continue;
        *completa = true;
        const auto swa = static_cast<unsigned char>(r[i + 1]);
        const auto swb = static_cast<unsigned char>(r[i + 2]);
        // The state bits come before the digits, since a number sent out of range or in motion is
        // not a valid weight.
        if (swb & 0x04) return -10; // out of range
        if (swb & 0x08) return -1;  // in motion
        bool ok = false;
        const double digitos = r.mid(i + 4, 6).trimmed().toDouble(&ok);
        if (!ok) return -1;
        // The sign bit counts only with a weight above zero.
        if ((swb & 0x02) && digitos > 0) return -2;
        // Where the decimal point stands: 0 "XX00", 1 "XXX0", 2 whole, 3..7 one to five decimals.
        const int codigo = swa & 0x07;
        // Digits 001250 with code 5 are divided by 10^3 and give 1.25; with code 1 they are
        // multiplied by 10 and give 12500.
        const double peso =
            codigo <= 2 ? digitos * std::pow(10.0, 2 - codigo) : digitos / std::pow(10.0, codigo - 2);
        return peso;
    }
    return 0;
}

} // namespace

// This table alone decides which models have a driver: one without a case here falls to the empty
// protocol.
TProtocoloBalanca ProtocoloBalanca(int modelo) {
    const QByteArray enq(1, kBalEnq);
    switch (modelo) {
    case balFilizola:
    case balToledo:
    case balToledo2090:
    case balToledo2180:
    case balToledo2090N:
    case balToledoBCS21:
    case balGenerica:
    case balLucasTec:
    case balMagna:
    case balDigitron:
    case balDigitron_UL:
    case balLider:
    case balRinnert:
    case balMuller:
    case balAFTS:
    case balLibratek:
    case balAlfa:
    case balPrecision:
        return {enq, TFormatoBalanca::EnqStx};
    case balUrano:
    case balUranoPOP:
    case balSaturno:
    case balMicheletti:
    case balMarelCG62XL:
        return {enq, TFormatoBalanca::LinhaTexto};
    case balMagellan:
        // This model is queried with a text command; the others listed get the single ENQ byte.
        return {QByteArray("S11\r"), TFormatoBalanca::Magellan};
    case balWeightechWT1000:
    case balWeightechWT3000_ABS:
    case balLibratekWT3000IR:
        return {enq, TFormatoBalanca::Indicador};
    case balToledo9091_8530_8540:
        return {enq, TFormatoBalanca::ToledoContinuo};
    default:
        return {};
    }
}

double InterpretaRespostaBalanca(int modelo, const QByteArray& resposta, bool* completa) {
    // A local flag lets the readers write it freely while the caller may pass nullptr.
    bool c = false;
    double peso = 0;
    switch (ProtocoloBalanca(modelo).Formato) {
    case TFormatoBalanca::EnqStx:
        peso = RespostaEnqStx(resposta, &c);
        break;
    case TFormatoBalanca::LinhaTexto:
        peso = RespostaLinhaTexto(resposta, &c);
        break;
    case TFormatoBalanca::Magellan:
        peso = RespostaMagellan(resposta, &c);
        break;
    case TFormatoBalanca::Indicador:
        peso = RespostaIndicador(resposta, &c);
        break;
    case TFormatoBalanca::ToledoContinuo:
        peso = RespostaToledoContinuo(resposta, &c);
        break;
    case TFormatoBalanca::Nenhum:
        break;
    }
    if (completa) *completa = c;
    // State codes are below zero and pass this test unchanged. A reply of 1250000 grams reads as
    // 1250 kg, above 999.999, and becomes -10.
    if (peso > PesoMaximoBalanca(modelo)) return -10; // more than the model's field can hold
    return peso;
}

double PesoMaximoBalanca(int modelo) {
    switch (ProtocoloBalanca(modelo).Formato) {
    case TFormatoBalanca::EnqStx:
    case TFormatoBalanca::LinhaTexto:
    case TFormatoBalanca::Indicador:
        return 999.999; // six digits of grams
    case TFormatoBalanca::Magellan:
        return 99.999; // five digits of grams
    case TFormatoBalanca::ToledoContinuo:
        return 999999; // six digits, the decimal point placed by the status word
    case TFormatoBalanca::Nenhum:
        break;
    }
    // Without a format the limit is 0, which the 0 given for such a model does not exceed.
    return 0;
}

} // namespace qelt::devices
