#pragma once
#include "nfe/RegrasNFe.h"

#include <QString>
#include <functional>
#include <vector>

namespace qelt::nfe {

// The note values spread over the items, or one item's share of them.
struct TValoresRateio {
    double Desconto = 0, Seguro = 0, Outros = 0, Frete = 0;
};

// The shares of each item (in the order given, by its TOTAL): value / subtotal × total in
// cents, with every rounding remainder on the largest item (the first of equal ones). Items
// totalling 0 get no share and the whole value lands on the first item.
std::vector<TValoresRateio> Rateia(const TValoresRateio& nota, const std::vector<double>& totais);

// The interstate partition of ICMS for a final consumer of another state.
struct TEntradaDifal {
    bool RecolheFcp = false;
    QString UFEmpresa, UFCliente;
    bool ConsumidorFinal = false;
    QString Isento; // the customer's ISENTO: "2" not a contributor
    double FcpProduto = 0;
    QString Cst, Csosn;
    double BaseIcms = 0, Total = 0;
    double DifalDestino = 0, DifalOrigem = 0;
    QString Origem; // the goods' origin: imported goods go at 4% between states
};
struct TParticao {
    double VBCUFDest = 0, PFCPUFDest = 0, PICMSUFDest = 0, PICMSInter = 0, PICMSInterPart = 0, VFCPUFDest = 0,
           VICMSUFDest = 0, VICMSUFRemet = 0;
};
// `buscaIcms(origem, destino)` gives the rate between two states.
TParticao CalculaDifal(const TEntradaDifal& e,
                       const std::function<double(const QString&, const QString&)>& buscaIcms);

// The item sums and the note's typed values the note total is made of.
struct TSomasNota {
    double Subtotal = 0, TotalIpi = 0, Frete = 0, Outros = 0, Seguro = 0, ValorIcmsSt = 0, VFcpSt = 0,
           Desconto = 0, Desoneracao = 0;
};
// SUBTOTAL + IPI + freight + other + insurance + ST + FCP ST − discount − relief, in cents: both
// forms write FCP-ST in their items, and the total is what the groups add up to.
double TotalNota(const TSomasNota& s, TFormaNFe forma);

} // namespace qelt::nfe
