/*
 * Runs single UPDATE statements keyed by CODIGO, each inside a transaction guard that is committed
 * after the statement. A code that matches no row changes nothing.
 */
#include "registers/produtos/LinhasProduto.h"

#include "platform/data/Query.h"

namespace qelt::registers {

void AlteraDataPreco(const core::TSessao& sessao, int produto) {
    data::TTransactionGuard guarda(sessao.Banco());
    // the shop's day, not the database server's CURRENT_DATE
    data::ExecStatement(sessao.Banco(), "UPDATE PRODUTO SET DATA_PRECO = :D WHERE CODIGO = :C",
                        {{"D", sessao.Hoje()}, {"C", produto}});
    guarda.Commit();
}

void EstornaSerial(const core::TSessao& sessao, int idSerial) {
    data::TTransactionGuard guarda(sessao.Banco());
    // The serial's row is kept; only its three exit columns go back to null.
    data::ExecStatement(sessao.Banco(),
                        "UPDATE PRODUTO_SERIAL SET DOC_SAIDA = NULL, SITUACAO = NULL, DATA_BAIXA = NULL "
                        "WHERE CODIGO = :C",
                        {{"C", idSerial}});
    guarda.Commit();
}

} // namespace qelt::registers
