#pragma once
#include "reports/ConsultaRelatorio.h"

namespace qelt::reports {

// One payment kind of the tills' summary: its name ("DINHEIRO", ...) and its money in and out.
struct TResumoForma {
    QString Nome;
    double Entrada = 0, Saida = 0;
};

// Receivables or payables: the table's letters and names.
enum class TTitulos { Receber, Pagar };

// The financial reports: titles, the cash book with its balance, the balance and the
// summary by account, card receipts and the cash book by plan of accounts.
class TServicoFinanceiro {
public:
    explicit TServicoFinanceiro(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Keys "EMPRESA", "PESSOA"; Tipo the period type ("<Todos>", "Emissão", "Vencimento",
    // "Recebimento"/"Pagamento"); Ordem the situation.
    void AbreTitulos(TTitulos t, const TFiltroRelatorio& f, data::TQuery& q) const;
    // Keys "CONTA", "PLANO", "EMPRESA". The lines end with a line per till still open, with the
    // cash its closing will book (no plan or company filter: the closing's entry names them).
    // Returns the balance: the one before the period plus the lines' entries less their exits,
    // or 0 when the period has no line.
    double AbreCaixa(const TFiltroRelatorio& f, data::TMemDataSet& linhas, data::TQuery& saldo) const;
    // The tills opened in the period (key "CONTA": that till only), summed by payment kind from
    // the same lines as each till's closing summary, so the float counts as cash in.
    QList<TResumoForma> ResumoCaixas(const TFiltroRelatorio& f) const;
    // Key "EMPRESA" (0: companies 1 to 100).
    void AbreBalanco(const TFiltroRelatorio& f, data::TQuery& q) const;
    void AbreResumo(const QDate& data, int empresa, data::TQuery& q) const;
    // Tipo "CAIXA" or "CONTAS À RECEBER"; key "EMPRESA".
    void AbreCartao(const TFiltroRelatorio& f, data::TQuery& q) const;
    // Tipo "RESUMIDO" or "DETALHADO"; keys "EMPRESA", "PLANO".
    void AbrePlano(const TFiltroRelatorio& f, data::TQuery& q) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::reports
