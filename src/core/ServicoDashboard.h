#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace qelt::core {

struct TPeriodoDashboard {
    QDate Inicio;
    QDate Fim;
};

// One point of a chart series: its label and its value.
struct TPontoDashboard {
    QString Rotulo;
    double Valor = 0;
};

// What the dashboard shows, read in one step. A total is null when its period has no
// rows, as the empty aggregate shows nothing.
struct TDadosDashboard {
    TPeriodoDashboard MesAtual, MesAnterior;
    QVariant CompraAtual, CompraAnterior, VendaAtual, VendaAnterior;
    int ItensCadastrados = 0;
    int ItensNegativos = 0;
    QVector<TPontoDashboard> VendaDiaAtual, VendaDiaAnterior; // label: day of the month
    QVector<TPontoDashboard> Receber, Pagar;                  // label: "Aberto" / "Pendente"
    QVector<TPontoDashboard> EntradasHoje, SaidasHoje;        // label: payment-form kind
    QStringList Clientes;                                     // the five newest
};

// The queries behind the dashboard tab.
class TServicoDashboard {
public:
    explicit TServicoDashboard(TSessao sessao) : sessao_(std::move(sessao)) {}

    static TPeriodoDashboard Mes(const QDate& dia);
    static TPeriodoDashboard MesAnterior(const QDate& hoje);

    // Every figure and series for the month of `hoje`; a failing query raises.
    TDadosDashboard GeraDados(const QDate& hoje) const;

private:
    TSessao sessao_;
};

} // namespace qelt::core
