#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace qelt::data {
class TDataSet;
class TQuery;
} // namespace qelt::data

namespace qelt::finance {

// The cash book's columns in the list's order.
enum class TColunaCaixa { Codigo, Emissao, Documento, Historico, Plano, Conta, Entrada, Saida };

// What the cash book lists: the company's rows of a period, optionally of one account,
// searched and sorted by one column.
struct TFiltroCaixa {
    int Empresa = 0;
    int Conta = 0; // 0: every account
    QDate Inicio, Fim;
    TColunaCaixa Coluna = TColunaCaixa::Codigo;
    bool Descendente = false;
    QString Texto;         // search text of the sorted column
    bool PorParte = false; // the company searches anywhere in the text
};

// The four totals of the panel, in centavos.
struct TTotaisCaixa {
    qint64 SaldoAnterior = 0, Entrada = 0, Saida = 0;
    qint64 Saldo() const { return SaldoAnterior + Entrada - Saida; }
};

// A refusal of the cash book: the message and whether it is shown as an error box.
struct TRecusaCaixa {
    QString Mensagem;
    bool Erro = false;
};

// The cash book: its list, totals and summary, and the rules of manual entries.
class TServicoLivroCaixa {
public:
    explicit TServicoLivroCaixa(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The list statement (the shared cash-book query's text with its conditions) and its
    // bound values. The period is bound as dates. A part of the history or the document reads
    // the rows of its rarest group of three characters (CAIXA_TRIGRAMA).
    static QString SqlLista(data::TConnection& banco, const TFiltroCaixa& f, QVariantMap& valores);
    // The summary by payment kind of the period and company, no other filter.
    static QString SqlResumo(QVariantMap& valores, const TFiltroCaixa& f);
    // That summary opened on the session's connection.
    void AbreResumo(data::TQuery& q, const TFiltroCaixa& f) const;
    // Balance before the period and the period's entries and exits, as SQL sums.
    TTotaisCaixa Totais(const TFiltroCaixa& f) const;
    // The balance before the period (centavos) and its bound values: without a search, the
    // kept balance of the days before it (CAIXA_SALDO, kept by the cash table's trigger);
    // with one, the sum of the rows it finds.
    static QString SqlSaldoAnterior(data::TConnection& banco, const TFiltroCaixa& f, QVariantMap& valores);
    // Sums the kept balance again from the cash rows (for a database whose kept balance was
    // written around the trigger), one transaction.
    void RefazSaldos();
    // The days whose kept balance is not the sum of their cash rows (0: they agree).
    int ConfereSaldos() const;
    // Folds the kept balance's rows of connections that ended into one row per company, account
    // and day, in the caller's transaction (it never waits on a till: see CAIXA_SALDO_DOBRA); the
    // rows folded. A day another terminal is folding at the same time is left to the next fold.
    static int DobraSaldos(data::TConnection& banco);
    // Display name of a payment kind ("D" -> "DINHEIRO"); empty for others.
    static QString NomeTipoPagamento(const QString& tipo);

    // The checks before editing or deleting the row in order; none when it may go on to
    // the approval.
    std::optional<TRecusaCaixa> RecusaAlterar(const data::TDataSet* linha) const;
    std::optional<TRecusaCaixa> RecusaExcluir(const data::TDataSet* linha) const;
    // Deletes the row, or both rows of its transfer, in one transaction.
    void Exclui(int codigo, int transferencia);

    // The entry dialog's row (CAIXA), opened; empty for a code that is not there.
    void AbreLancamento(data::TQuery& q, int codigo) const;
    // The entry dialog's checks in order: (field, message) of the first missing choice.
    static std::optional<std::pair<QString, QString>>
    ConfereLancamento(const QVariant& plano, const QVariant& conta, const QVariant& formaPagamento);
    // "RD" for an income, "DD" for anything else.
    static QString TipoMovimento(qint64 entrada) {
        return entrada > 0 ? QStringLiteral("RD") : QStringLiteral("DD");
    }

private:
    static QString condicoes(const TFiltroCaixa& f, QVariantMap& valores, bool comBusca);
    // The join to the rows of the searched text's rarest group, or nothing.
    static QString juncaoBusca(data::TConnection& banco, const TFiltroCaixa& f, QVariantMap& valores);
    core::TSessao sessao_;
};

} // namespace qelt::finance
