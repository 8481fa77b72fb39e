#include "platform/posprinter/ComandosPosPrinter.h"
#include "platform/posprinter/BytesControle.h"

namespace qelt::posprinter {

namespace {

QByteArray B(std::initializer_list<int> bytes) {
    QByteArray r;
    for (int b : bytes)
        r.append(static_cast<char>(b));
    return r;
}

using namespace controle;

// The standard ESC/POS set, which most thermal printers follow.
TComandosPosPrinter EscPos() {
    TComandosPosPrinter c;
    c.Zera = B({ESC, '@'});
    c.PaginaCodigo = B({ESC, 't', 2});
    c.EspacoPadrao = B({ESC, '2'});
    c.EspacoEntreLinhas = B({ESC, '3'});
    c.LigaNegrito = B({ESC, 'E', 1});
    c.DesligaNegrito = B({ESC, 'E', 0});
    c.LigaSublinhado = B({ESC, '-', 1});
    c.DesligaSublinhado = B({ESC, '-', 0});
    c.LigaCondensado = B({ESC, 'M', 1}); // font B
    c.DesligaCondensado = B({ESC, 'M', 0});
    c.LigaInvertido = B({GS, 'B', 1});
    c.DesligaInvertido = B({GS, 'B', 0});
    c.TamanhoCombinado = B({GS, '!'});
    c.AlinhadoEsquerda = B({ESC, 'a', 0});
    c.AlinhadoCentro = B({ESC, 'a', 1});
    c.AlinhadoDireita = B({ESC, 'a', 2});
    c.CorteTotal = B({GS, 'V', 0});
    c.CorteParcial = B({GS, 'V', 1});
    c.AbreGaveta = B({ESC, 'p', 0, 25, 250}); // pin 2, 50 ms on, 500 ms off
    return c;
}

// ESC/Bema: switches of their own for the font, cuts and drawer.
TComandosPosPrinter Bematech() {
    TComandosPosPrinter c = EscPos();
    c.PaginaCodigo.clear();
    c.LigaNegrito = B({ESC, 'E'});
    c.DesligaNegrito = B({ESC, 'F'});
    c.LigaItalico = B({ESC, '4'});
    c.DesligaItalico = B({ESC, '5'});
    c.LigaCondensado = B({SI});
    c.DesligaCondensado = B({DC2});
    c.TamanhoCombinado.clear();
    c.LigaExpandido = B({ESC, 'W', 1});
    c.DesligaExpandido = B({ESC, 'W', 0});
    c.LigaAlturaDupla = B({ESC, 'd', 1});
    c.DesligaAlturaDupla = B({ESC, 'd', 0});
    c.CorteTotal = B({ESC, 'w'});
    c.CorteParcial = B({ESC, 'm'});
    c.AbreGaveta = B({ESC, 'v', 140});
    return c;
}

TComandosPosPrinter Daruma() {
    TComandosPosPrinter c = Bematech();
    c.LigaAlturaDupla = B({ESC, 'w', 1});
    c.DesligaAlturaDupla = B({ESC, 'w', 0});
    c.AlinhadoEsquerda = B({ESC, 'j', 0});
    c.AlinhadoCentro = B({ESC, 'j', 1});
    c.AlinhadoDireita = B({ESC, 'j', 2});
    c.CorteTotal = B({ESC, 'm'});
    c.CorteParcial = B({ESC, 'm'});
    c.AbreGaveta = B({ESC, 'p'});
    return c;
}

} // namespace

const TComandosPosPrinter& ComandosDoModelo(TPosPrinterModelo modelo) {
    static const TComandosPosPrinter texto{};
    static const TComandosPosPrinter escPos = EscPos();
    static const TComandosPosPrinter bematech = Bematech();
    static const TComandosPosPrinter daruma = Daruma();
    switch (modelo) {
    case TPosPrinterModelo::ppTexto:
        return texto;
    case TPosPrinterModelo::ppEscBematech:
        return bematech;
    case TPosPrinterModelo::ppEscDaruma:
        return daruma;
    default:
        return escPos;
    }
}

} // namespace qelt::posprinter
