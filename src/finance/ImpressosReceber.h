#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QStringList>
#include <QVector>

namespace qelt::data {
class TQuery;
}

namespace qelt::finance {

// The datasets behind the receivables browser's printouts that go past the list: the
// customer's debts, the receipts of a period and the receipt of the sale a title came from.
class TServicoImpressosReceber {
public:
    explicit TServicoImpressosReceber(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The person as the receipts print it (qryClienteVD).
    void AbreCliente(data::TQuery& q, int cliente) const;
    // The customer's open balance in the session's company, as VTOTAL (qryCRTotal).
    void AbreTotal(data::TQuery& q, int cliente) const;
    // The customer's open titles in the session's company (qryCRG).
    void AbreDividas(data::TQuery& q, int cliente) const;
    // The customer's titles fully received between the two dates, with the seller's name.
    void AbreRecebidas(data::TQuery& q, int cliente, const QDate& inicio, const QDate& fim) const;
    // The sale with its customer's and seller's names (qryPV); false when there is no such
    // sale. `cliente` receives the sale's customer.
    bool AbreVenda(data::TQuery& q, int venda, int& cliente) const;
    void AbreItens(data::TQuery& q, int venda) const;
    void AbreTitulosVenda(data::TQuery& q, int venda) const;
    void AbrePagamentos(data::TQuery& q, int venda) const;
    // The customer's marked titles of the session's company that still owe money, with the
    // payer's register (qryCRBoleto), in due-date order.
    void AbreBoletos(data::TQuery& q, int cliente) const;
    // The customer's marked titles that owe nothing (settled or with no balance), as
    // "code (document)", in due-date order: no boleto is made for them.
    QStringList MarcadosSemSaldo(int cliente) const;
    // The instalments of a sale's plan for one payment kind with the payer's register.
    void AbreBoletosPlano(data::TQuery& q, int venda, const QString& opcao) const;
    // The given titles of the session's company as the carnê templates read them.
    void AbreCarne(data::TQuery& q, const QVector<int>& titulos) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::finance
