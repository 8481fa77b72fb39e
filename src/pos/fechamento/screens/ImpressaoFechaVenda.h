#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace qelt::report {
class TRelatorio;
}

namespace qelt::pos {

// The printouts of the closing screen: the order on the receipt printer or on A4 (with
// the report variables "FPG" and "FFPG"), the product tickets and the customer-credit
// receipt; and the finishing of the sale row for the screen's commands.
class TImpressaoFechaVenda {
public:
    explicit TImpressaoFechaVenda(core::TContextoAplicacao& contexto, int venda, QWidget* dono = nullptr);

    bool Entrega = false;    // "Imprimir Endereço do Cliente" ticked
    bool Hospedagem = false; // the sale came from the hotel rooms
    QStringList Memo1;       // the last receipt-printer text
    // Hides the sale screen's exchange group after the order printout, whatever happened.
    std::function<void()> EscondeTroca;

    void FinalizaVenda(const QString& flag);
    void FinalizaVendaNFCe(const QString& flag, int necf);

    // Loads a template and binds the closing screen's datasets and variables; false when
    // the template is not there.
    bool PreparaPedido(report::TRelatorio& rel, const QString& nome);
    // Both raise when the order's template is not there.
    void ImprimePedidoBobina();
    void ImprimePedidoA4();
    QString MontaResumoPagamentos() const;
    void ImprimeTickets();
    void ImprimeComprovanteCredito();

    // The fiscal issue's stock protocol: the short items' dialog, then "Existem produtos
    // sem estoque fiscal!" unless it substituted them. The data module's flag starts clear
    // for every sale, so one sale's correction never lets another through.
    static void VerificaEstoqueFiscal(core::TContextoAplicacao& contexto, int venda, QWidget* dono);

private:
    TServicoFinalizaVenda servico() const;
    // PreparaPedido, raising when the template is not there.
    void exigePedido(report::TRelatorio& rel, const QString& nome);
    void salvaTexto(const QString& arquivo, const QStringList& linhas) const;
    core::TContextoAplicacao& contexto_;
    int venda_;
    QWidget* dono_;
    std::unique_ptr<TDadosPedido> dados_;
};

} // namespace qelt::pos
