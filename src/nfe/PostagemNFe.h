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
    double Mva = 0;                // the product's margin % of the company's regime
    double MvaProtocolo = 0;       // a margin an agreement fixes for the pair of states, as is
    double Fcp = 0;                // the product's FCP % (FCP-ST)
    double AliqInternaDestino = 0; // the recipient state's internal rate, for ICMS ST
    bool Interestadual = false;    // the recipient is in another state
    bool NaoContribuinte = false;  // the recipient is no ICMS contributor (indIEDest 9)
    bool Entrada = false;          // an entry the shop issues (MOVIMENTO "E", tpNF 0)
};

// The PIS/COFINS situation of an entry the shop issues, from the product's exit code, as the EFD
// files book the same item: 01-06 -> 50, 07 -> 71, 08 -> 74, 09 -> 72, 49 -> 99, entry codes as
// they are; under Simples Nacional no credit, 50-56 and 60-66 -> 70.
QString CstPisCofinsEntrada(const QString& cst, bool simples);

// The margin an ST item takes: the agreed one of the pair of states as is; under the regime
// normal, between states, the original margin adjusted to the interstate rate
// ((1 + MVA) x (1 - inter) / (1 - intra) - 1) when the destination's internal rate is above
// it; a Simples sender and an internal sale take the original margin. Four decimals, as pMVAST.
double MargemST(const TContextoPostagem& c, double aliqInterestadual);

// A final consumer who is no contributor ends the chain: an item of CST 10/30/70 (CSOSN
// 201/202/203) goes out as the ordinary item of its own operation, 00 or 20 by its base
// reduction (30, untaxed, as 40; CSOSN 102, 103), with the ST CFOP of a sale turned plain.
void SemSubstituicaoAoConsumidor(TLinhaNFe& item, const TContextoPostagem& c);

// The item's bases and values just before it is stored: the consumer's ordinary item, relief,
// ICMS by situation code, IPI, PIS, COFINS, the Simples and 5949/6949 zeroing and ICMS ST.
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
