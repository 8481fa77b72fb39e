#pragma once
#include <QString>

// The CFOP of a note's item from the note's operation and where the goods go: one rule the item
// fill and the document builder share.
namespace qelt::dfe {

enum class TDestinoCfop { Interno, Interestadual, Exterior };

// The returns of purchases (x201, x202, x410, x411): their items take the return's code.
bool CfopDevolucaoCompra(const QString& cfop);

// `cfop` with the first digit of its direction (exit 5/6/7, entry 1/2/3) and destination;
// 5405 has no interstate twin and goes as 6404. Codes that are not four digits, or of the other
// direction, come back as they are.
QString CfopParaDestino(const QString& cfop, bool saida, TDestinoCfop destino);

// The item's CFOP: the note's operation when the note is a return and the item is not (x202, or
// x411 for goods under substitution, x201/x410 under an industrial return), else the item's own
// operation (the note's when the item has none); either way with the destination's first digit.
QString CfopItemNFe(const QString& cfopNota, const QString& cfopItem, bool substituicao, bool saida,
                    TDestinoCfop destino);

} // namespace qelt::dfe
