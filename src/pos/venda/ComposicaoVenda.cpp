/*
 * Copies a kit product's components into rows tied to one sale item, reading the composition first
 * and then writing one row for each component under its own new key.
 */
#include "pos/venda/ComposicaoVenda.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QList>
#include <QPair>

namespace qelt::pos {

void GravaComposicaoItemVenda(data::TConnection& banco, int item, int produto, double qtd) {
    QSqlQuery comp =
        data::ExecQuery(banco,
                        "SELECT pc.ID_PRODUTO, pc.QUANTIDADE FROM PRODUTO_COMPOSICAO pc JOIN PRODUTO p "
                        "ON p.CODIGO = pc.FK_PRODUTO WHERE pc.FK_PRODUTO = :P AND p.COMPOSICAO = 'S' "
                        "ORDER BY pc.ID_PRODUTO",
                        {{"P", produto}});
    // The component rows are read whole before the loop below draws keys and inserts on the same
    // connection.
    QList<QPair<int, double>> partes;
    while (data::ProximaLinha(comp))
        partes << qMakePair(comp.value(0).toInt(), comp.value(1).toDouble());
    for (const auto& [componente, quantidade] : partes) {
        const int codigo = data::ProximaChave(banco, "GEN_VENDAS_COMPOSICAO_ID", "VENDAS_COMPOSICAO");
        // A component of 0.5 per kit on an item of 3 kits is written as 1.5.
        data::ExecStatement(banco,
                            "INSERT INTO VENDAS_COMPOSICAO (CODIGO, FK_VENDA_DETALHE, ID_PRODUTO, QTD, "
                            "QTD_DEVOLVIDA) VALUES (:C, :I, :P, :Q, NULL)",
                            {{"C", codigo}, {"I", item}, {"P", componente}, {"Q", quantidade * qtd}});
    }
}

} // namespace qelt::pos
