#pragma once
#include "nfe/Registro.h"
#include "nfe/RegrasNFe.h"

#include <QStringList>

#include <QString>
#include <functional>

namespace qelt::nfe {

// What the item rules read besides the product: the note's CFOP, the states and the
// company's choice of taking CFOPs from products.
struct TContextoItem {
    QString CfopNota;
    QString UFCliente, UFEmpresa;
    bool PuxaCfopProduto = false;
    std::function<double(const QString&, const QString&)> BuscaIcms; // origin, destination
    int Crt = 3;                  // the company's regime; 1 Simples Nacional
    bool NaoContribuinte = false; // the recipient is no ICMS contributor
};

// Quantity × price, half away from zero to two decimals.
double TotalItem(double qtd, double preco);

// The fuel CFOPs: 5652 to 5667, 6651 to 6667, 7651, 7654 and 7667.
bool EhCFOPCombustivel(const QString& cfop);

// A new item of note `nota`: quantity 1, price and money columns 0, typed ("EVENDA" "N"),
// E_S the note's movement. CODIGO and ITEM are drawn when it is stored.
TLinhaNFe NovoItem(const TLinhaNFe& nota);

// The product change: price, unit, CFOP, situation codes, rates, bar code ("SEM GTIN"
// when blank), NCM and type from `produto` (empty when the product is missing or inactive).
// A product sold to another state without its interstate situation code is refused, naming it.
void AplicaProduto(TLinhaNFe& item, const TLinhaNFe& produto, const TContextoItem& c);

// The callers' BuscaProduto: as the product change plus weights and ICMS relief, with no
// CFOP fallback and the company's state standing in for a recipient without one.
void BuscaProduto(TLinhaNFe& item, const TLinhaNFe& produto, const TContextoItem& c);

// The item columns the grid of each form lets the user type in place.
const QStringList& ColunasEditaveisGrade(TFormaNFe forma);

// A value typed in the item grid: quantity, price and total within their limits (QTD 0 to
// 999999, PRECO and TOTAL 0 to 9999999; outside them the item keeps its value and the
// refusal names the column), the total rule after quantity or price, the codes cut to
// their columns. The product column is the service's (it reads the product).
void AplicaValorDigitado(TLinhaNFe& item, const QString& campo, const QVariant& valor);

} // namespace qelt::nfe
