/*
 * Reads the accounts offered to a payment method into a list.
 */
#include "registers/ServicoFormaPagamento.h"

#include "platform/data/Query.h"

namespace qelt::registers {

TListaItens TServicoFormaPagamento::Contas() const {
    data::TQuery q(&sessao_.Banco());
    // In SQL, NULL <> 'S' is not true, so without coalesce accounts with no TIPO would drop out.
    q.SetSQL("select CODIGO, DESCRICAO from CONTAS where coalesce(TIPO,'')<>'S' order by DESCRICAO");
    q.Open();
    TListaItens contas;
    for (q.First(); !q.Eof(); q.Next())
        contas.push_back({q.FieldByName("CODIGO").Value(), q.FieldByName("DESCRICAO").AsString()});
    return contas;
}

} // namespace qelt::registers
