#pragma once
#include "platform/os/RelogioLoja.h"
#include <QDate>
#include <QString>
#include <vector>

namespace qelt::purchases {

// One payable of the plan.
struct TParcela {
    QString Doc;
    QDate Vencimento;
    double Valor = 0;
};

// The payables and cash down payment of a purchase being finished, kept pending until the
// finish writes them: cancelling the instalment dialog then leaves nothing behind.
class TPlanoParcelas {
public:
    TPlanoParcelas(int compra, double subtotal);

    int Compra() const { return compra_; }
    double Subtotal() const { return subtotal_; }
    // "Total": the subtotal less the down payment; the amount left for instalments.
    double Total() const { return total_; }
    double Entrada() const { return entrada_; }
    // The down payment as the last "Gerar" wrote it: what the finish puts in the cash book.
    double EntradaGerada() const { return entradaGerada_; }
    const std::vector<TParcela>& Parcelas() const { return parcelas_; }
    std::vector<TParcela>& Parcelas() { return parcelas_; }
    double SomaParcelas() const;

    // Leaving "Entrada(Dinheiro)": Total = Subtotal - down payment (unreadable counts 0).
    void InformaEntrada(const QString& entrada);
    // F2: the down payment and the instalments, replacing what was generated before.
    void Gera(const QString& parcelas, const QString& intervalo,
              const QDate& hoje = os::RelogioDoProcesso().Hoje());
    // F3: drops every instalment.
    void Exclui() { parcelas_.clear(); }
    // F5: raises the refusal when the plan does not cover Total.
    void Conclui() const;

    // "0.00" with the locale's decimal separator, as the boxes show money.
    static QString Formata(double valor);

private:
    int compra_;
    double subtotal_, total_, entrada_ = 0, entradaGerada_ = 0;
    std::vector<TParcela> parcelas_;
};

} // namespace qelt::purchases
