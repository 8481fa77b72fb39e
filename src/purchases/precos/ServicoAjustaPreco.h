#pragma once
#include "core/Sessao.h"

#include <QString>
#include <QVector>

namespace qelt::purchases {

// A row of the batch price grid.
struct TPrecoLote {
    int CODIGO = 0;
    QString REFERENCIA, CODBARRA, DESCRICAO;
    double PR_CUSTO = 0, PERC_CUSTO = 0, PR_CUSTO2 = 0, MARGEM = 0, PR_VENDA = 0;
};

// Search columns of the grid: code, reference, bar code, description; any other value
// lists every active product unfiltered and unordered.
enum TColunaPrecoLote { cplCodigo, cplReferencia, cplCodBarra, cplDescricao, cplNenhuma };

// The batch price grid: active products listed by one column, prices worked out from the
// purchase price, cost percentage and margin, each row stored on its own.
class TServicoAjustaPreco {
public:
    explicit TServicoAjustaPreco(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    QVector<TPrecoLote> Lista(int coluna, const QString& texto) const;
    // Cost price and sale price from the three inputs, in decimal arithmetic, to the cent.
    static void Recalcula(TPrecoLote& linha);
    // The refusal of a purchase price above the sale price, naming both.
    static QString CustoAcimaDaVenda(double custo, double venda);
    // Stores an edited row in one transaction; a sale price other than `vendaInicial` dates
    // the price change. Raises (nothing stored) on a purchase price above the sale price.
    void Grava(const TPrecoLote& linha, double vendaInicial) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::purchases
