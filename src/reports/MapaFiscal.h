#pragma once
#include "core/ServicoPacoteContador.h"
#include "reports/Sintegra.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The month's fiscal package built on request for the signed-in company: the steps of the
// main window's monthly package in the screen's order, its optional lists, its own Sintegra
// file and the e-mail to the accountant.
namespace qelt::reports {

struct TPedidoMapaFiscal {
    QDate Inicio, Fim;
    bool VendasFPG = false;
    bool Estoque = false;
    bool Sintegra = false;
    // Header codes and inventory of the Sintegra file; period, IE and file are the package's.
    TPedidoSintegra CabecalhoSintegra;
    QString Email; // the accountant's address
};

// "Período Inválido" unless both dates lie in one month; empty when they do.
QString ConferePeriodoMapaFiscal(const QDate& inicio, const QDate& fim);

class TServicoMapaFiscal {
public:
    TServicoMapaFiscal(core::TSessao sessao, core::TAmbientePacote ambiente);

    // The company's accountants' addresses, ordered.
    QStringList EmailsContador() const;
    // "<program folder>/XML/<yyyymm>" of the start month.
    QString Pasta(const QDate& inicio) const;

    // Purchases, NF-e, NFC-e, then the optional files. A failed purchase or NF-e step ends the
    // run there; a failed NFC-e step still lets the optional files be written. Returns the
    // message of the failure, empty when none; what was written before stays.
    // `erroSintegra` receives the Sintegra step's own failure, which never stops the run.
    QString Exportar(const TPedidoMapaFiscal& pedido,
                     const std::function<void(const QString&)>& erroSintegra);
    // The e-mail with the package files of the start month that exist; raises on failure.
    void EnviarEmail(const TPedidoMapaFiscal& pedido);
    // `<folder>/<yyyymm>.txt`; raises on failure and then leaves no new file.
    void GeraSintegra(const TPedidoMapaFiscal& pedido);

private:
    void opcionais(const TPedidoMapaFiscal& pedido, const core::TPeriodo& p,
                   const std::function<void(const QString&)>& erroSintegra);

    core::TSessao sessao_;
    core::TAmbientePacote amb_;
    core::TServicoPacoteContador pacote_;
};

} // namespace qelt::reports
