#pragma once
#include "core/Sessao.h"
#include "finance/Listas.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace qelt::finance {

// Situation tabs of the payables browser, in their order.
enum class TSituacaoPagar { Todos, APagar, Atrasadas, Pagas };

// What the payables browser lists: the search text and the period apply to the sort
// column (the period only to the three date columns).
struct TFiltroPagar {
    int Empresa = 0;
    int Fornecedor = 0; // 0: every supplier
    int Coluna = 1;
    bool Descendente = false;
    QString Texto;
    bool PorParte = false;
    bool Periodo = true;
    QDate Inicio, Fim;
    // the shop's day the overdue tab compares with; the process's shop clock when unset
    QDate Hoje;
    TSituacaoPagar Situacao = TSituacaoPagar::Todos;
};

// Footer totals of the whole filter, in centavos.
struct TTotaisPagar {
    qint64 Total = 0, Juros = 0, Desconto = 0, Pago = 0, Saldo = 0;
};

// The list, totals, selection flags and deletion of the payables browser.
class TServicoConsultaPagar {
public:
    explicit TServicoConsultaPagar(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static constexpr int kColunas = 13;
    static QString Campo(int coluna);
    // A part of the supplier's name reads the titles of the people of its rarest group.
    static QString SqlLista(data::TConnection& banco, const TFiltroPagar& f, QVariantMap& valores);
    TTotaisPagar Totais(const TFiltroPagar& f) const;
    // " <todas os fornecedores>" (code 0) first, then suppliers as "name | CNPJ".
    QVector<TItemLista> Fornecedores() const;

    // Flips the mark of a title with a balance; unmarking always clears its owner.
    // False when the title has no balance and was left alone.
    bool AlternaMarca(int codigo, int usuario);
    // Marks (owner: the user) or unmarks every title of the filter, in one transaction.
    void MarcaTodos(const TFiltroPagar& f, bool marcar, int usuario);
    // Clears the marks of one supplier's titles.
    void LimpaMarcas(int fornecedor);
    // Marked titles of the supplier.
    int Marcados(int fornecedor) const;

    // Why the title may not be deleted here (two-line message); none when it may.
    std::optional<QString> RecusaExcluir(int codigo) const;
    void Exclui(int codigo);

private:
    static QString condicoes(const TFiltroPagar& f, QVariantMap& valores);
    static QString juncaoBusca(data::TConnection& banco, const TFiltroPagar& f, QVariantMap& valores);
    core::TSessao sessao_;
};

} // namespace qelt::finance
