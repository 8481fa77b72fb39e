#pragma once
#include "core/Sessao.h"
#include "purchases/Registro.h"

#include <QDate>
#include <QString>
#include <functional>

namespace qelt::data {
class TQuery;
}

namespace qelt::purchases {

// What the purchases list shows: the purchases entered in the period (issued in it when the
// emission column is chosen). Columns: 0 number, 1 emission, 2 entry, 3 invoice number,
// 4 supplier, 5 key, 6 total. Tabs: 0 all, 1 open, 2 finished, 3 cancelled.
struct TFiltroCompra {
    QDate Inicio{}, Fim{};
    int Coluna = 0;
    bool Descendente = false;
    QString Texto{};
    int Aba = 0;
};

// The purchases list: its query, and reopening and cancelling a purchase, each one unit of
// work (status, payables, items and stock together).
class TListaCompras {
public:
    explicit TListaCompras(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Longest search text the list takes (the size of the key column).
    static constexpr int TamanhoPesquisa = 44;
    // Sets the list's text and bound values. A total search that is not a number raises.
    void PreparaLista(data::TQuery& q, const TFiltroCompra& f) const;
    // One purchase as the list shows it (frxDBCompra of the printout).
    void PreparaCompra(data::TQuery& q, int compra) const;
    // The items the purchase printout lists.
    void PreparaItens(data::TQuery& q, int compra) const;

    TRegistro Compra(int id) const;
    bool TemDevolucao(int id) const;
    bool TemPagamento(int id) const;
    // The refusals of a reopening; true when the purchase is finished (the question and
    // the supervisor come before Reabre).
    bool ValidaReabertura(int id) const;
    // The refusals of a cancel; true when the purchase is finished.
    bool ValidaCancelamento(int id) const;
    // A finished purchase back to "A", its stock out when it entered; an open one as it is.
    void Reabre(int id);
    // Payables deleted, the purchase and its items "C", stock out when it entered.
    void Cancela(int id);

private:
    void removeEstoque(const TRegistro& compra);
    core::TSessao sessao_;
};

} // namespace qelt::purchases
