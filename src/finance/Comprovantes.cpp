/*
 * Opens the receipt, batch, person and balance queries in the caller's TQuery, all through one
 * helper that binds a single code as :C.
 */
#include "finance/Comprovantes.h"

#include "platform/data/Query.h"

namespace qelt::finance {

// Closing first lets the caller reuse a query that is already open; the SQL must be set before its
// parameter can be found by name.
void TServicoComprovantes::abre(data::TQuery& q, const QString& sql, int codigo) const {
    q.Close();
    q.SetConnection(&sessao_.Banco());
    q.SetSQL(sql);
    q.ParamByName("C").SetAsInteger(codigo);
    q.Open();
}

void TServicoComprovantes::AbreRecebimento(data::TQuery& q, int recebimento) const {
    abre(q, QStringLiteral("SELECT * FROM CRRECEBIMENTO WHERE CODIGO = :C"), recebimento);
}

void TServicoComprovantes::AbreLote(data::TQuery& q, int lote) const {
    abre(q, QStringLiteral("SELECT * FROM CRRECEBIMENTO_LOTE WHERE CODIGO = :C"), lote);
}

void TServicoComprovantes::AbreCliente(data::TQuery& q, int pessoa) const {
    abre(q,
         QStringLiteral("SELECT P.*, C.DESCRICAO CIDADE FROM PESSOA P LEFT JOIN CIDADE C ON C.CODIGO = "
                        "P.CODMUN WHERE P.CODIGO = :C"),
         pessoa);
}

// The aggregate yields one row even for a customer without open titles, with RESTANTE at 0 instead
// of null.
void TServicoComprovantes::AbreRestante(data::TQuery& q, int cliente) const {
    abre(q,
         QStringLiteral("SELECT COALESCE(SUM(VL_RESTANTE), 0) RESTANTE FROM CRECEBER WHERE FKCLIENTE = :C "
                        "AND VL_RESTANTE > 0"),
         cliente);
}

} // namespace qelt::finance
