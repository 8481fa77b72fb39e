#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>

namespace qelt::data {
class TQuery;
}

namespace qelt::pos {

// The returns list's search: period, situation tab, text by the chosen column, order.
struct TFiltroDevolucoes {
    QDate Inicio, Fim;
    int Coluna = 0;         // 0 Código, 1 Nº Venda, 2 Data, 3 Cliente, 4 Vendedor, 5 Tipo, 6 Total
    QString Ordem = " ASC"; // " ASC" or " DESC"
    QString Texto;
    int Aba = 0; // 0 Todas, 1 Aberta, 2 Fechada, 3 Devolvido
};

// The SELECTs the returns screens browse. Every typed text is bound; only the columns
// and directions chosen from fixed lists are written into the statement.
class TServicoDevolucoes {
public:
    explicit TServicoDevolucoes(core::TSessao sessao);

    // The list's statement with the "/*where*/" marker.
    static QString SqlLista();
    // Sets the list query's text and parameters for the filter (the query is closed).
    void PreparaLista(data::TQuery& q, const TFiltroDevolucoes& f) const;
    // The return's items as the printouts read them.
    static void PreparaItens(data::TQuery& q, int devolucao);
    // Finished items of finished sales issued between the dates, by code/bar-code prefix
    // (all digits) or a part of the description; false when the text is blank.
    static bool PreparaProdutosVendidos(data::TQuery& q, const QString& texto, const QDate& de,
                                        const QDate& ate);

    // The company's "search anywhere" setting.
    bool PesquisaPorParte() const;

private:
    core::TSessao sessao_;
};

// The columns' titles as the list resets them.
inline const char* const kTitulosDevolucoes[] = {"Código",   "NºVenda", "Data", "Cliente",
                                                 "Vendedor", "Tipo",    "Total"};

} // namespace qelt::pos
