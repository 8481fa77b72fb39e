#pragma once
#include "core/Sessao.h"
#include "finance/Listas.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace qelt::finance {

// Situation tabs of the receivables browser, in their order.
enum class TSituacaoReceber { AReceber, Atrasadas, Recebidas, Todos };
// Kind tabs, in their order.
enum class TTipoReceber { Todos, Carteira, Cheques, Cartao, Boleto };
// The date column a period filters on, in the order of the combo.
enum class TDataReceber { Vencimento, Emissao, Pagamento };

// What the receivables browser lists. `Coluna` is the grid's sort column (0: no sort).
struct TFiltroReceber {
    int Empresa = 0;
    int Cliente = 0; // 0: every customer
    bool Periodo = false;
    TDataReceber Campo = TDataReceber::Vencimento;
    QDate Inicio, Fim;
    // the shop's day the overdue tab compares with; the process's shop clock when unset
    QDate Hoje;
    TSituacaoReceber Situacao = TSituacaoReceber::AReceber;
    TTipoReceber Tipo = TTipoReceber::Todos;
    int Coluna = 0;
    bool Descendente = false;
};

// Footer totals of the whole filter, in centavos.
struct TTotaisReceber {
    qint64 Total = 0, Juros = 0, Desconto = 0, Recebido = 0, Saldo = 0;
    qint64 Marcado = 0; // balance of the rows flagged "S"
};

// The list, totals and selection flags of the receivables browser.
class TServicoConsultaReceber {
public:
    explicit TServicoConsultaReceber(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Number of grid columns (flag column included) and the field each one shows.
    static constexpr int kColunas = 13;
    static QString Campo(int coluna);
    // The list statement with its bound values (customer, company and period as parameters).
    static QString SqlLista(const TFiltroReceber& f, QVariantMap& valores);
    // SUMs over the same filter; not a walk over fetched rows.
    TTotaisReceber Totais(const TFiltroReceber& f) const;
    // Flips the mark of one title with a balance: returns the change of the selected total
    // in centavos (0 when the title has no balance and was left alone).
    qint64 AlternaMarca(int codigo, int usuario);
    // Marks or unmarks every title of the filter in one transaction.
    void MarcaTodos(const TFiltroReceber& f, bool marcar);
    // The customer combo: " <todos os clientes>" (code 0) first, then customers, partners
    // and administrators as "name | CNPJ", by that text.
    QVector<TItemLista> Clientes() const;
    // The items of a sale (parameter VENDA), cancelled ones left out, by item.
    static QString SqlItensVenda();
    // A date typed as dd/mm/yyyy; throws with the text when it is none.
    static QDate Data(const QString& texto);

private:
    // `todas`: for a statement that reads every row of the filter, not the list's first packet.
    static QString condicoes(const TFiltroReceber& f, QVariantMap& valores, bool todas = false);
    core::TSessao sessao_;
};

} // namespace qelt::finance
