#pragma once
#include <QString>

// The CFOP of a note's item from the note's operation and where the goods go: one rule the item
// fill and the document builder share.
namespace qelt::dfe {

enum class TDestinoCfop { Interno, Interestadual, Exterior };

// The returns (x201, x202, x410, x411): of a purchase when an exit (5/6/7), of a sale when an
// entry (1/2/3). Their items take the return's code.
bool CfopDevolucao(const QString& cfop);

// An operation the clerk types on the note that its items follow: a return, or another exit or
// entry of the x9xx group (5949, 5915, ...) but the ECF-linked 929 and the services' 933.
bool CfopOperacaoDigitada(const QString& cfop);

// The return's code of an operation: a purchase return (exit) 5202/6202, or 5411/6411 for goods
// bought under substitution; a customer's return (entry) 1202/2202, or 1411/2411.
QString CfopDevolucaoNFe(bool saida, bool substituicao, TDestinoCfop destino);

// `cfop` with the first digit of its direction (exit 5/6/7, entry 1/2/3) and destination;
// 5405 has no interstate twin and goes as 6404. Codes that are not four digits, or of the other
// direction, come back as they are.
QString CfopParaDestino(const QString& cfop, bool saida, TDestinoCfop destino);

// A sale to another state's consumer who is no contributor: 6101 goes as 6107, 6102 as 6108; any
// other code as it is.
QString CfopConsumidorOutroEstado(const QString& cfop);

// The item's CFOP: the note's operation when the note is a return and the item is not one of the
// same direction (x202, or x411 for goods under substitution, x201/x410 under an industrial
// return), else the item's own operation (the note's when the item has none); either way with the
// destination's first digit.
QString CfopItemNFe(const QString& cfopNota, const QString& cfopItem, bool substituicao, bool saida,
                    TDestinoCfop destino);

} // namespace qelt::dfe
