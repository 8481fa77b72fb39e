#pragma once
#include <QString>

namespace qelt::posprinter {

// Printer models of the receipt-printer component: each selects a command dialect.
enum class TPosPrinterModelo {
    ppTexto,
    ppEscPosEpson,
    ppEscBematech,
    ppEscDaruma,
    ppEscVox,
    ppEscDiebold,
    ppEscEpsonP2,
    ppEscPosStar,
    ppEscZJiang,
    ppEscGPrinter
};

// The model a terminal's row names ("DARUMA", "EPSON", ...); any other name prints plain text.
inline TPosPrinterModelo ModeloPorNome(const QString& nome) {
    struct TNomeModelo {
        const char* nome;
        TPosPrinterModelo modelo;
    };
    static constexpr TNomeModelo kModelos[] = {
        {"DARUMA", TPosPrinterModelo::ppEscDaruma},     {"BEMATECH", TPosPrinterModelo::ppEscBematech},
        {"ELGIN", TPosPrinterModelo::ppEscPosEpson},    {"DIEBOLD", TPosPrinterModelo::ppEscDiebold},
        {"EPSON", TPosPrinterModelo::ppEscPosEpson},    {"VOX", TPosPrinterModelo::ppEscVox},
        {"POSSTAR", TPosPrinterModelo::ppEscPosStar},   {"JIANG", TPosPrinterModelo::ppEscZJiang},
        {"GPRINTER", TPosPrinterModelo::ppEscGPrinter}, {"EPSONP2", TPosPrinterModelo::ppEscEpsonP2},
    };
    for (const TNomeModelo& m : kModelos)
        if (nome == QLatin1String(m.nome)) return m.modelo;
    return TPosPrinterModelo::ppTexto;
}

// Code pages of the printer's text, by the names the terminal row stores.
enum TVizePosPaginaCodigo { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };

enum class TPosAlinhamento { alEsquerda, alCentro, alDireita };

enum class TPosTipoBarras {
    bcUPCA,
    bcUPCE,
    bcEAN13,
    bcEAN8,
    bcCODE39,
    bcInter25,
    bcCODABAR,
    bcCODE93,
    bcCODE128
};

// Font attributes in force; the tags switch them on and off.
struct TPosFonte {
    bool Negrito = false;
    bool Sublinhado = false;
    bool Italico = false;
    bool Expandido = false;
    bool AlturaDupla = false;
    bool Condensado = false;
    bool Invertido = false;
    bool operator==(const TPosFonte&) const = default;
};

// Bar codes: 0 in a size means the printer's own default.
struct TConfigBarras {
    bool MostrarCodigo = false;
    int LarguraLinha = 0;
    int Altura = 0;
    int Margem = 0;
};

struct TConfigQRCode {
    int Tipo = 2;          // QR model
    int LarguraModulo = 4; // dots per module
    int ErrorLevel = 0;    // 0 = L, 1 = M, 2 = Q, 3 = H
};

// Logo kept in the printer's memory (key codes) and its magnification.
struct TConfigLogo {
    int KeyCode1 = 32;
    int KeyCode2 = 32;
    int FatorX = 1;
    int FatorY = 1;
};

} // namespace qelt::posprinter
