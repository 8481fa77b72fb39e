#pragma once
#include "core/Sessao.h"
#include "finance/Titulos.h"

#include <QString>
#include <QVector>

namespace qelt::finance {

// One choice of a drop-down: its key, its text and, for plan entries, the nature
// ("C" credit, "D" debit).
struct TItemLista {
    int Codigo = 0;
    QString Texto;
    QString Natureza;
};

// The choices the finance forms offer, each by its text.
class TServicoListas {
public:
    explicit TServicoListas(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Plan entries of one nature; every entry with its nature when none is given.
    QVector<TItemLista> Planos(const QString& natureza = QString()) const;
    // Accounts that are not tills.
    QVector<TItemLista> Contas() const;
    // Payment forms a settlement may take: neither "F" nor "N".
    QVector<TItemLista> FormasPagamento() const;
    // Customers (receivables) or suppliers (payables) by name.
    QVector<TItemLista> Pessoas(TLado lado) const;
    // The same people as "name | CNPJ", ordered by that text.
    QVector<TItemLista> PessoasComDocumento(TLado lado) const;
    // The company's trade name; empty when there is no such company.
    QString FantasiaEmpresa(int empresa) const;
    // The name of the session company's general cash account; empty when it has none.
    QString CaixaGeral() const;

private:
    QVector<TItemLista> lista(const QString& sql, const QVariantMap& valores = {}) const;
    core::TSessao sessao_;
};

} // namespace qelt::finance
