#pragma once
#include "core/Sessao.h"
#include "finance/Listas.h"

#include <QDate>
#include <QString>
#include <optional>

namespace qelt::finance {

// What a sale's payment line is turned into: n instalments, one interval apart,
// counted from the base date.
struct TPedidoPlano {
    QString Opcao;   // "Q", "F", "C" or "E": becomes CARTAO and picks TIPO
    int Venda = 0;   // FK_VENDA
    int Forma = 0;   // FPG_VENDA
    int Cliente = 0; // FKCLIENTE
    int Vendedor = 0;
    qint64 Valor = 0; // centavos
    int Parcelas = 0;
    int Intervalo = 0;
    QDate Base; // the order's date, or today
};

// A plan typed on the receivables screen: the titles saved together (FK_PLANO, the code of
// the first), with what the first was typed with and the plan's total.
struct TPlanoDigitado {
    int Plano = 0;
    int Cliente = 0;
    QString Doc, Historico, Tipo, Obs;
    qint64 Valor = 0; // centavos
    int Parcelas = 0;
    QDate PrimeiroVencimento;
};

// The receivable instalments of one sale and payment kind.
class TServicoPlanoParcelas {
public:
    explicit TServicoPlanoParcelas(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // CRECEBER.TIPO for a plan kind: "C" cheque, "T" own portfolio, "R" card.
    static QString TipoDaOpcao(const QString& opcao);
    // The count and interval checks in order; none when the plan may be generated.
    static std::optional<QString> Recusa(int parcelas, int intervalo);
    // Replaces the sale's plan of that kind in one transaction (refused as Exclui refuses); the
    // remainder of the split goes on the first instalment. A sale no longer open is billed only
    // with the right of "Gerar contas à receber", and never past what is left unpaid and unbilled.
    void Gera(const TPedidoPlano& p);
    // One instalment edited in the plan's grid: document, due date and value, its balance
    // following the value. Refuses an instalment already settled in part or in full.
    void AlteraParcela(int codigo, const QString& doc, const QDate& vencimento, qint64 valor);
    // Removes the sale's plan of that kind, voiding the remittances of its boletos. Refuses,
    // naming it, when an instalment of the plan is settled in part or in full: nothing is removed.
    void Exclui(int venda, const QString& opcao);
    // The plan a receivable came from, to be made again from the receivables list: its sale,
    // kind, form, customer, seller, total and instalment count (Intervalo 30, Base today).
    // None for a title that no sale's plan made.
    std::optional<TPedidoPlano> PlanoDoTitulo(int titulo) const;
    // The typed plan a receivable belongs to; none for a sale's, an order's or a note's title, or
    // one saved before plans were recorded.
    std::optional<TPlanoDigitado> PlanoDigitadoDoTitulo(int titulo) const;
    // The typed plan made again for its total in n monthly instalments from the first due date,
    // in one transaction, with the receivables screen's edit right; refused, as Exclui refuses, when an
    // instalment is settled in part or in full (nothing changes), its boletos' remittances voided. Gives the
    // new plan's code.
    int RefazPlanoDigitado(const TPlanoDigitado& plano, int parcelas, const QDate& primeiroVencimento);
    // Sum of the plan's instalments, in centavos.
    qint64 Total(int venda, const QString& opcao) const;
    int Quantidade(int venda, const QString& opcao) const;
    // The refusal of Conclude, Boleto and Carnê when the plan does not add up to the total.
    std::optional<QString> ConfereTotal(int venda, const QString& opcao, qint64 total) const;
    // The booklet's rows: the instalments with the customer's name and the salesperson.
    static QString SqlCarne();
    // Bank accounts (CONTAS.TIPO "B") by name, for the deposit.
    QVector<TItemLista> ContasBancarias() const;
    // The cash row of a sale paid by bank deposit ("DP"); returns its code.
    int GravaDeposito(int venda, int forma, int conta, qint64 valor);

private:
    void confereVendaFechada(const TPedidoPlano& p) const;
    void excluiTitulos(const QString& onde, const QVariantMap& parametros);
    core::TSessao sessao_;
};

} // namespace qelt::finance
