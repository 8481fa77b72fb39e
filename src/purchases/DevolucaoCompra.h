#pragma once
#include "core/Sessao.h"
#include "purchases/Registro.h"

#include <QDate>
#include <vector>

namespace qelt::data {
class TQuery;
}

namespace qelt::purchases {

// What the returns list shows. Columns: 0 number, 1 purchase, 2 date, 3 supplier, 4 total.
// Tabs: 0 all, 1 open, 2 finished.
struct TFiltroDevolucao {
    QDate Inicio{}, Fim{};
    int Coluna = 0;
    bool Descendente = false;
    QString Texto{};
    int Aba = 0;
};

// Purchase returns: the header (DEVOLUCA_COMPRA_M), its items (DEVOLUCAO_COMPRA_D) and
// the purchase items' returned totals, which follow every stored or deleted item.
class TServicoDevolucaoCompra {
public:
    explicit TServicoDevolucaoCompra(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static constexpr int TamanhoPesquisa = 35;
    void PreparaLista(data::TQuery& q, const TFiltroDevolucao& f) const;
    // The header (frxDBPV) and its items (frxDBItens) of a finished return.
    void PreparaImpressao(data::TQuery& cabecalho, data::TQuery& itens, int devolucao) const;

    // A new open return of today, not stored yet (CODIGO 0).
    TRegistro Nova() const;
    TRegistro Devolucao(int codigo) const;
    // Items with the product's DESCRICAO and UNIDADE, by key.
    std::vector<TRegistro> Itens(int devolucao) const;
    // Inserts (drawing CODIGO, again on a collision) or updates DATA and OBSERVACAO; returns CODIGO.
    int Grava(TRegistro& devolucao);
    // "F2 | Gravar": the header stored when it has items.
    int Salva(TRegistro& devolucao);
    // The purchase's returnable items into the return (stored first); `compra` as typed.
    void Importa(TRegistro& devolucao, const QString& compra);
    // The returned quantity of one item, the purchase item's returned total and the header's.
    void GravaItem(int item, double devolvida);
    void ExcluiItem(int item);
    // "F", the returned quantities out of the physical stock, the items returning nothing deleted.
    void Finaliza(int devolucao);

private:
    void exigeAberta(int devolucao) const;
    void recalcula(int devolucao, int itemCompra);
    core::TSessao sessao_;
};

} // namespace qelt::purchases
