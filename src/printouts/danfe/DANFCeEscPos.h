#pragma once
#include "printouts/danfe/ConteudoDANFE.h"

#include <QString>

namespace qelt::printouts::danfe {

struct TOpcoesEscPos {
    int Colunas = 42; // columns of the normal font; condensed takes 4/3 of them
    bool ImprimeNomeFantasia = true;
    bool ImprimeDescAcrescItem = false; // a line under each item with its discount and addition
    bool ItemUmaLinha = true;
    bool IgnorarLogo = false; // the printer's stored logo is printed by the caller
    bool ViaConsumidor = true;
    int EspacoFinal = 5; // line feeds before the cut
};

// The DANFCe in the receipt printer's tag language, division by division as the manual
// orders them. Receipt printers print no text beside a QR code, so the code always goes
// under the identification texts.
QString GerarTagsDANFCe(const TConteudoDANFE& conteudo, const TOpcoesEscPos& opcoes);

// A note's text made inert for the tag language: "<" and ">" print as "«" and "»", so a
// name such as "</abre_gaveta>" can neither open the drawer nor cut the paper.
QString TextoSeguroEscPos(QString texto);

// Left text and right text on one line of the given width; the left one is cut to fit.
QString LinhaDuasColunas(const QString& esquerda, const QString& direita, int colunas);

} // namespace qelt::printouts::danfe
