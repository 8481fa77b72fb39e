#pragma once
#include "orders/ServicoOrcamento.h"

#include <QDateTime>
#include <QStringList>

namespace qelt::data {
class TQuery;
}

namespace qelt::orders {

// What the quote list shows. Columns: 0 number, 1 date, 2 customer, 3 seller, 4 city,
// 5 state, 6 total (always ascending). Tabs: 0 all, 1 open, 2 finished, 3 cancelled,
// 4 taken into a sale.
struct TFiltroOrcamento {
    QDate Inicio{}, Fim{};
    int Coluna = 0;
    QString Texto{};
    int Aba = 0;
};

// The quote list: its query, the printouts' datasets, cancelling, the receipt text and the
// WhatsApp queue.
class TListaOrcamentos {
public:
    explicit TListaOrcamentos(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Sets the list's text and bound values. A total search that is not a number raises.
    void PreparaLista(data::TQuery& q, const TFiltroOrcamento& f) const;
    // One quote with its seller's name (frxDBOrcamento) and its items (frxDBItensO).
    void PreparaImpressao(data::TQuery& orcamento, data::TQuery& itens, int codigo) const;

    QString Situacao(int orcamento) const;
    // A finished quote of a user who is not a supervisor.
    bool PedeSupervisor(int orcamento) const;
    // "C"; an already cancelled one raises "Orçamento já está CANCELADO!".
    void Cancela(int orcamento);

    // The receipt printer's text of a quote, in its tag language.
    QStringList TextoBobina(int orcamento, const QDateTime& agora) const;

    QString EmailCliente(int orcamento) const;
    // NUMERO_WHATSAPP without its punctuation.
    QString NumeroWhats(int orcamento) const;
    // Queues the quote's PDF for the chat sender; "Numero de Celular Inválido!" unless the
    // number has 10 or 11 characters as typed.
    void EnviaWhats(int orcamento, const QString& pdf, const QString& numero) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::orders
