#pragma once
#include <QByteArray>

namespace qelt::devices {

// How a scale model answers a weight request.
enum class TFormatoBalanca {
    Nenhum,         // no driver
    EnqStx,         // STX, weight in grams (or kg with a point) or a state letter, ETX
    LinhaTexto,     // a text line ended by CR or ETX: [state letter] [sign] weight [kg]
    Magellan,       // "S11" + grams, or "S14" + a status digit, ended by CR
    Indicador,      // "ST,GS,+001.234kg": stability, gross/net, signed weight, CR LF
    ToledoContinuo, // STX, three status words, six weight and six tare digits, CR
};

struct TProtocoloBalanca {
    QByteArray Pedido; // sent to ask for a weight
    TFormatoBalanca Formato = TFormatoBalanca::Nenhum;
};

TProtocoloBalanca ProtocoloBalanca(int modelo);

// The weight in a reply of the model's protocol in kg, or the code of a reading that is no
// weight: 0 (nothing or zero), -1 (unstable), -2 (negative), -10 (overweight). *completa tells
// whether the reply already holds a whole answer.
// A weight above the model's maximum reads as overweight (-10).
double InterpretaRespostaBalanca(int modelo, const QByteArray& resposta, bool* completa);
// The largest weight in kg the model's reply can carry: what its weight field's digits hold.
double PesoMaximoBalanca(int modelo);

} // namespace qelt::devices
