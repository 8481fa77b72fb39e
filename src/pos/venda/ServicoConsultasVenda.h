#pragma once
#include "core/ServicoConsultaCliente.h"
#include "core/Sessao.h"

#include <QList>
#include <QString>

namespace qelt::pos {

struct TPessoaConsulta {
    int Codigo = 0;
    QString Nome;
};

using TClienteConsulta = core::TClienteConsulta;

struct TPrecoConsulta {
    bool Achou = false;
    int Codigo = 0;
    QString Descricao;
    double PrVenda = 0;
};

struct TFiltroPesquisa {
    QString Codigo, Descricao, Referencia, Aplicacao, Marca, Barra;
};

struct TProdutoPesquisa {
    int Codigo = 0;
    QString CodBarra, Descricao, Marca;
    double PrVenda = 0, QtdAtual = 0;
};

// The sale screens' lookups and product searches. What the operator types is always a
// bound parameter, never part of the statement.
class TServicoConsultasVenda {
public:
    explicit TServicoConsultasVenda(core::TSessao sessao);

    // Active sellers whose name starts with the text, by name.
    QList<TPessoaConsulta> Vendedores(const QString& texto) const;
    // Delivery people whose name starts with the text, by name.
    QList<TPessoaConsulta> Entregadores(const QString& texto) const;
    // The customer lookup's search (core::TServicoConsultaCliente).
    QList<TClienteConsulta> Clientes(int coluna, const QString& texto) const;
    // The price check: a text starting with the scale prefix searches its first 6 characters.
    TPrecoConsulta BuscaPreco(const QString& texto) const;
    // The detailed search: active products (in stock when the company does not check the
    // fiscal stock) matching every filled filter, by description.
    QList<TProdutoPesquisa> Pesquisa(const TFiltroPesquisa& f) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::pos
