#pragma once
#include "core/Sessao.h"
#include "platform/os/Relogio.h"
#include "purchases/Registro.h"
#include "purchases/Tabelas.h"

#include <vector>

namespace qelt::purchases {

// The purchase entry's rules: header and its key, the access key, item defaults and
// taxes, the product box, totals, one margin applied and the ST refresh from the stored
// invoice. Each write is one unit of work, committed at once.
class TServicoCompra {
public:
    explicit TServicoCompra(core::TSessao sessao);

    const TConfigCompra& Config() const { return config_; }

    // Header
    TRegistro NovaCompra() const;
    // Inserts (drawing ID, again on a collision) or updates the header; returns the ID.
    int GravaCompra(TRegistro& compra);
    TRegistro Compra(int id) const;
    // A product's current cost (0 when unknown).
    double CustoProduto(int produto) const;
    static bool LeuXml(const TRegistro& compra) { return compra.S("LEUXML") == QLatin1String("S"); }
    // The access key typed on a typed purchase: model, series and number from the key.
    static void AplicaChave(TRegistro& compra, const QString& chave);
    // TOTAL = SUBTOTAL + IPI + freight + other expenses + insurance - discount.
    static void CalculaTotal(TRegistro& compra);

    // Items
    std::vector<TRegistro> Itens(int compra) const;
    TRegistro ItemNovo(const TRegistro& compra) const;
    // The product's cost, taxes and prices into the item (its quantity and price rules run).
    void AplicaProduto(TRegistro& item, int produto) const;
    // Quantity and price: checks, suggested and new sale price, value and ICMS base.
    static void ValidaQtdPreco(TRegistro& item);
    static void AplicaMargemItem(TRegistro& item);
    static void CalculaIcms(TRegistro& item);
    // Saves the item with its save rules and the totals; returns its ID.
    int GravaItem(const TRegistro& compra, TRegistro& item);
    void ExcluiItem(const TRegistro& compra, int item);
    // The product box: "3*" before the search text is the quantity. Returns the item's ID.
    static double QuantidadeDaCaixa(const QString& texto);
    int AdicionaPelaCaixa(const TRegistro& compra, const QString& texto, int produto);
    // item (not 0): only that item changed, so only its own totals are written again.
    void RecalculaTotais(int compra, int item = 0);
    // The items' own totals from their columns: TOTAL the goods net of discount, VL_OPERACAO
    // with taxes, freight and expenses (what the stock card, the inventory and Sintegra
    // read). Every road that writes purchase items ends with it; `valorLiquido` where the
    // road's VL_ITEM is already net of the discount it keeps apart (the staged XML's).
    // `item` (not 0): that item alone.
    static void CompletaTotaisItens(data::TConnection& conn, int compra, bool valorLiquido = false,
                                    int item = 0);

    // One margin on one item (item ID) or on all (0); returns the items saved.
    std::vector<int> AplicaMargem(const TRegistro& compra, int item, const QString& margem);

    // ICMS-ST of the items from the stored invoice; a failure leaves them as they were.
    void AtualizaST(int compra);
    // The updates the stored invoice asks for: (base, value, rate) per invoice item.
    struct TStNota {
        double Base = 0, Valor = 0, Aliquota = 0;
    };
    static std::vector<TStNota> LeStDoXml(const QString& xml);
    void AplicaSt(int compra, const std::vector<TStNota>& st);

    // The clock a new purchase's entry and issue dates come from; the system's when null.
    os::TRelogio* Relogio = nullptr;

private:
    core::TSessao sessao_;
    TConfigCompra config_;
};

} // namespace qelt::purchases
