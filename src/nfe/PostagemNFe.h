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
    double Reducao = 0;            // the product's base reduction %
    double Mva = 0;                // the product's value-added margin %
    double Fcp = 0;                // the product's FCP % (the main form's FCP-ST)
    double AliqInternaDestino = 0; // the recipient state's internal rate, for ICMS ST
};

// The item's bases and values just before it is stored: relief, ICMS by situation code,
// IPI, PIS, COFINS, the Simples and 5949/6949 zeroing and ICMS ST.
void CalculaImpostosItem(TLinhaNFe& item, const TContextoPostagem& c);

// Whether the item's situation computes ICMS ST here: CST 10, 30, 70 under the regime normal;
// CSOSN 201, 202, 203 under Simples Nacional (`crt` 1).
bool CalculaSubstituicao(const TLinhaNFe& item, int crt);

// The ICMS ST of an item under substitution: base = (value + IPI + shares) x (1 + margin) less the
// ST base reduction, at the destination's internal rate, less the item's own ICMS; FCP-ST at `fcp`
// % of the same base. The margin and rate typed on the item (PMVAST, ALIQ_ICMS_ST) stand over
// `mva` and `aliqInterna`; an item with no margin at all keeps a base and value typed on it, and
// so do CST 90 and CSOSN 900, which are not computed here. Any other situation carries no ST.
void CalculaST(TLinhaNFe& item, int crt, double mva, double aliqInterna, double fcp = 0);

} // namespace qelt::nfe
