#pragma once
#include "core/Sessao.h"
#include "purchases/Registro.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <vector>

namespace qelt::data {
class TQuery;
}

namespace qelt::purchases {

// The adjustments list of one mode (1 physical, 2 fiscal). Columns: 0 date, 1 product code,
// 2 description, 3 quantity.
struct TFiltroAcerta {
    int Modo = 1;
    QDate Inicio{}, Fim{};
    int Coluna = 0;
    bool Descendente = false;
    QString Texto{};
};

// One adjustment as typed: the product, "E" or "S", the quantity of the mode and, when the
// grade panel is shown, its rows as edited (PRODUTO_GRADE.CODIGO, QTD).
struct TNovoAcerto {
    int Modo = 1;
    int Produto = 0;
    QString Movimento;
    double Quantidade = 0;
    bool ComGrade = false;
    QList<QPair<int, double>> Grade;
};

// Manual stock corrections: each stored as a journal row (ACERTA_ESTOQUE) and applied to the
// product's physical or fiscal stock at once, through the stock owner, in one transaction.
class TServicoAcerta {
public:
    explicit TServicoAcerta(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static constexpr int TamanhoPesquisa = 100;
    // Rows whose quantity of the mode is above 0, with VIRTUAL_PRODUTO, VIRTUAL_QTD and
    // VIRTUAL_QTD_FISCAL of the product as it is now.
    void PreparaLista(data::TQuery& q, const TFiltroAcerta& f) const;
    // The report's PARAMETRO: the period and, with a search text, the filter.
    static QString Parametro(const TFiltroAcerta& f);

    // CODIGO, DESCRICAO, QTD_ATUAL, QTD_FISCAL, GRADE of a product; empty when none.
    TRegistro Produto(int codigo) const;
    // Every product (CODIGO, DESCRICAO) by description, for the lookup.
    std::vector<TRegistro> Produtos() const;
    // The product of that reference, or 0.
    int PorReferencia(const QString& referencia) const;
    // The first product, by description, whose bar code starts with the text, or 0.
    int PorCodigoBarras(const QString& codigo) const;
    // The product's grade rows (CODIGO, DESCRICAO, QTD) by key.
    std::vector<TRegistro> Grade(int produto) const;

    // Checks the adjustment as "F5 | Gravar" does, then stores it; returns its key.
    int Grava(const TNovoAcerto& a);
    // Undoes the row's movement and deletes it; needs the right EXCLUIR.
    void Exclui(int codigo, int modo);

private:
    core::TSessao sessao_;
};

} // namespace qelt::purchases
