#pragma once
#include "core/Sessao.h"
#include "purchases/estoque/ServicoSaldoEstoque.h"

#include <QDate>

namespace qelt::data {
class TQuery;
}

namespace qelt::purchases {

// The fiscal inventory book (model P7) of the session's company: one INVENTARIO row per
// product and tax situation with a positive balance at the reference date, as the stock card's
// movements of the company give it (the quantities block H declares), valued at the product's
// current cost. Each company keeps its own book.
class TServicoInventario {
public:
    explicit TServicoInventario(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static constexpr int TamanhoPesquisa = 100;
    static QString Pergunta();
    // What the user reads after Gera returned linhas for that date.
    static QString MensagemGerado(int linhas, const QDate& data);
    // 31 December of the current year.
    static QDate DataPadrao(const QDate& hoje);

    // Replaces the company's book, in one transaction; returns its row count.
    int Gera(const QDate& data, const TProgresso& progresso = {});
    // The company's rows whose description starts with the text, by description.
    void PreparaLista(data::TQuery& q, const QString& texto) const;
    // The company's totals per tax situation: CODIGO, TRIBUTACAO, ALIQ, TOTAL.
    void PreparaTotais(data::TQuery& q) const;
    // A row's quantity as corrected by hand, its TOTAL recomputed.
    void GravaQuantidade(int id, double qtd);
    void Exclui(int id);

private:
    core::TSessao sessao_;
};

} // namespace qelt::purchases
