#pragma once
#include "printouts/danfe/ConteudoDANFE.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace qelt::printouts::danfe {

struct TOpcoesEscPos {
    int Colunas = 42; // columns of the normal font; condensed takes 4/3 of them
    bool ImprimeNomeFantasia = true;
    bool ImprimeDescAcrescItem = false; // a line under each item with its discount and addition
    bool ItemUmaLinha = true;
    bool IgnorarLogo = false; // the printer's stored logo is printed by the caller
    bool ViaConsumidor = true;
    int EspacoFinal = 5; // line feeds before the cut
    // The QR code beside the identification texts: receipt printers print no text beside a
    // code, so the two go out as one image between the tag texts before and after them.
    bool QRCodeLateral = false;
};

// The receipt in three tag texts: up to the consumer, the identification, protocol,
// fiscal messages and QR code, and the rest; with the lines and QR text the side-by-side
// image draws in place of the middle.
struct TPartesDANFCeEscPos {
    QString Antes, Meio, Depois;
    QStringList Lateral;
    QString QRCode;
};
TPartesDANFCeEscPos PartesDANFCeEscPos(const TConteudoDANFE& conteudo, const TOpcoesEscPos& opcoes);

// The QR code of at least 25 mm with the lines beside it, for a head of that many dots.
QImage ImagemQRCodeLateral(const QString& qrcode, const QStringList& linhas, int larguraPontos);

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
