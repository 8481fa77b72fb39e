#pragma once
#include "core/Sessao.h"

namespace qelt::data {
class TQuery;
}

namespace qelt::finance {

// The datasets a settlement's receipt printout reads, each opened on the session's
// connection.
class TServicoComprovantes {
public:
    explicit TServicoComprovantes(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // One receipt of a receivable (CRRECEBIMENTO).
    void AbreRecebimento(data::TQuery& q, int recebimento) const;
    // One batch header of receivables (CRRECEBIMENTO_LOTE).
    void AbreLote(data::TQuery& q, int lote) const;
    // The person with the name of its city as CIDADE.
    void AbreCliente(data::TQuery& q, int pessoa) const;
    // What the customer still owes over all open titles, as RESTANTE.
    void AbreRestante(data::TQuery& q, int cliente) const;

private:
    void abre(data::TQuery& q, const QString& sql, int codigo) const;
    core::TSessao sessao_;
};

} // namespace qelt::finance
