#pragma once
#include "platform/posprinter/PosPrinterTipos.h"

#include <QByteArray>

namespace qelt::posprinter {

// The control sequences of one printer dialect. An empty sequence is not sent.
struct TComandosPosPrinter {
    QByteArray Zera;
    QByteArray PaginaCodigo;      // selects the code page of the text (PC850)
    QByteArray EspacoPadrao;      // default line spacing
    QByteArray EspacoEntreLinhas; // followed by the spacing in dots
    QByteArray LigaNegrito, DesligaNegrito;
    QByteArray LigaSublinhado, DesligaSublinhado;
    QByteArray LigaItalico, DesligaItalico;
    QByteArray LigaCondensado, DesligaCondensado;
    QByteArray LigaInvertido, DesligaInvertido;
    // Size: either one command taking width and height bits (TamanhoCombinado, followed by
    // 0x10 for double width | 0x01 for double height), or a pair of switches for each.
    QByteArray TamanhoCombinado;
    QByteArray LigaExpandido, DesligaExpandido;
    QByteArray LigaAlturaDupla, DesligaAlturaDupla;
    QByteArray AlinhadoEsquerda, AlinhadoCentro, AlinhadoDireita;
    QByteArray CorteTotal, CorteParcial;
    QByteArray AbreGaveta;
};

// The sequences of a model; the text model has none.
const TComandosPosPrinter& ComandosDoModelo(TPosPrinterModelo modelo);

} // namespace qelt::posprinter
