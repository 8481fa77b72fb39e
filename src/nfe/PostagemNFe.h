#pragma once
#include "nfe/Registro.h"
#include "nfe/RegrasNFe.h"

namespace qelt::nfe {

// What the tax computation of an item reads besides the item.
struct TContextoPostagem {
    TFormaNFe Forma = TFormaNFe::Principal;
    bool ConsumidorFinal = false;
    int Crt = 0;
    QString Finalidade = QStringLiteral("0");
    int CfopNota = 0;
    double Reducao = 0;           // the product's base reduction %
    double Mva = 0;               // the product's value-added margin %
    double AliqInterestadual = 0; // company state to customer state, for the older form's ST
};

// The item's bases and values just before it is stored: relief, ICMS by situation code,
// IPI, PIS, COFINS, the Simples and 5949/6949 zeroing and, in the older form, ICMS ST.
void CalculaImpostosItem(TLinhaNFe& item, const TContextoPostagem& c);

// The older form's ICMS ST for situation 10 or 30 or CSOSN 202.
void CalculaST(TLinhaNFe& item, double mva, double aliqInterestadual);

} // namespace qelt::nfe
