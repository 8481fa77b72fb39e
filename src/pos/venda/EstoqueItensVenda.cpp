#include "pos/venda/EstoqueItensVenda.h"
#include "platform/data/Query.h"

#include "platform/data/Connection.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QList>
#include <QSqlQuery>
#include <algorithm>

namespace qelt::pos {

void MoveEstoqueItensVenda(const core::TSessao& sessao, int venda, const QString& tipo, bool semCancelados) {
    QSqlQuery q =
        data::ExecQuery(sessao.Banco(),
                        QStringLiteral("SELECT ID_PRODUTO, QTD, FK_GRADE FROM VENDAS_DETALHE WHERE "
                                       "FKVENDA = :V AND COALESCE(OS, '') <> 'S'%1 ORDER BY ITEM, CODIGO")
                            .arg(semCancelados ? " AND COALESCE(SITUACAO, '') <> 'C'" : ""),
                        {{"V", venda}});
    struct Linha {
        int Produto, Grade;
        double Qtd;
    };
    // read whole before moving: the moves write on the same connection
    QList<Linha> linhas;
    while (data::ProximaLinha(q))
        linhas << Linha{q.value(0).toInt(), q.value(2).toInt(), q.value(1).toDouble()};
    // every terminal takes the products' rows in the same order, so two sales never wait on each other
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const Linha& a, const Linha& b) { return a.Produto < b.Produto; });
    registers::TServicoEstoque estoque(sessao);
    for (const Linha& l : linhas) {
        estoque.AtualizaEstoque(l.Produto, l.Qtd, 0, tipo, "R");
        estoque.AtualizaGrade(l.Produto, l.Grade, l.Qtd, tipo, 0);
        estoque.AtualizaComposicao(l.Produto, l.Qtd, 0, tipo, "R");
    }
}

} // namespace qelt::pos
