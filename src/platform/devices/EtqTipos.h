#pragma once
#include <QStringList>
#include <cstdint>

// Choices of the label-printer component. The positions are what the settings store.
namespace qelt::devices {

enum TVizeETQModelo : std::uint8_t { etqNenhum, etqPpla, etqPplb, etqZPLII, etqEpl2 };
enum TVizeETQDPI : std::uint8_t { dpi203, dpi300, dpi600 };
enum TVizeETQBackFeed : std::uint8_t { bfNone, bfOn, bfOff };
enum TVizeETQUnidade : std::uint8_t { etqMilimetros, etqPolegadas, etqDots, etqDecimoDeMilimetros };
enum TVizeETQOrientacao : std::uint8_t { orNormal, orRotacao90, orRotacao180, orRotacao270 };
enum TVizeETQBarras : std::uint8_t { barEAN13, barEAN8, barCODE128, barCODE39, barUPCA, barINTERLEAVED2OF5 };

// The names of the lists, in enumeration order (the model list as the settings keep it).
inline const QStringList& NomesModelo() {
    static const QStringList n = {"etqNenhum", "etqPpla", "etqPplb", "etqZPLI", "etqEpl2"};
    return n;
}
inline const QStringList& NomesDPI() {
    static const QStringList n = {"dpi203", "dpi300", "dpi600"};
    return n;
}
inline const QStringList& NomesBackFeed() {
    static const QStringList n = {"bfNone", "bfOn", "bfOff"};
    return n;
}

inline int PontosPorPolegada(TVizeETQDPI dpi) {
    switch (dpi) {
    case dpi300:
        return 300;
    case dpi600:
        return 600;
    case dpi203:
        break;
    }
    return 203;
}

// The settings an encoder writes into a label job.
struct TVizeETQAjustes {
    TVizeETQDPI DPI = dpi203;
    TVizeETQUnidade Unidade = etqMilimetros;
    TVizeETQBackFeed BackFeed = bfNone;
    bool LimparMemoria = true;
    int Temperatura = 10;
    int Velocidade = -1; // the printer's own
};

} // namespace qelt::devices
