#pragma once
#include "core/Sessao.h"

#include <QList>
#include <QString>

namespace qelt::core {

struct TClienteConsulta {
    int Codigo = 0;
    QString Razao, Fantasia, Cnpj, Ie, Endereco, Municipio, Uf;
};

// The customer lookup's search. What the operator types is a bound parameter, never part
// of the statement.
class TServicoConsultaCliente {
public:
    explicit TServicoConsultaCliente(TSessao sessao);

    // Active customers of the session's company; coluna 0 is the code (a whole number,
    // anything else finds nothing), 1 to 7 RAZAO, FANTASIA, CNPJ, IE, ENDERECO, MUNICIPIO,
    // UF containing the text. An empty text lists them all.
    QList<TClienteConsulta> Clientes(int coluna, const QString& texto) const;

private:
    TSessao sessao_;
};

} // namespace qelt::core
