#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace qelt::pos {

struct TCaixaPDV {
    int Codigo = 0;
    QString Descricao;
    int Lote = 0;
    QDate DataAbertura;
};

// A till opened: its batch and the movement that holds the change fund.
struct TAberturaCaixa {
    int Caixa = 0, Lote = 0, Movimento = 0;
    double Valor = 0;
};

// A supply ("2") or withdrawal ("1") as the dialog hands it over.
struct TMovimentoCaixa {
    QString Tipo;
    double Valor = 0;
    QString Historico;
    QString Plano; // the plan-of-accounts entry chosen, as the combo holds it
    int Caixa = 0, Lote = 0;
    bool Pdv2 = false; // the 2.0 sale screen's balance and refusal text
};

struct TMovimentoGravado {
    int Codigo = 0;
    QDate Data;
    QTime Hora;
};

// A refused opening or cash move: nothing was stored.
class ECaixaRecusado : public Exception {
public:
    using Exception::Exception;
};

// Till opening, cash supply and withdrawal. Each stores its till row, movement and
// cash-book entry in one transaction, after its checks; receipts print afterwards.
class TServicoCaixaPDV {
public:
    explicit TServicoCaixaPDV(core::TSessao sessao);

    // Active tills that are not open, by description.
    QList<TCaixaPDV> CaixasDisponiveis() const;
    // The user's default till; 0 without one.
    int CaixaPadrao() const;
    // The user's open till; Codigo 0 when none.
    TCaixaPDV CaixaAberto() const;

    // Opens the till for the session's user with the amount typed ("150,00"; blank is 0).
    // Raises ECaixaRecusado for "Selecione caixa!" and an amount or plan that cannot be
    // stored, and "Erro ao abrir caixa!\r" + the cause for a failure while storing.
    TAberturaCaixa AbreCaixa(int caixa, const QString& valor);
    // "Selecione caixa!", and when there is none to choose the tills other users hold open
    // and where to create one.
    QString AvisoSelecioneCaixa() const;
    // The user's default till held open by another user (without a default, every till others
    // hold), named with that user and what to do; empty when none is.
    QString AvisoCaixaPadraoOcupado() const;

    // The cash a batch's user holds: openings and supplies, receipts of receivables,
    // cash of finished sales (cash given less change), less withdrawals. The 2.0 screen's
    // balance counts only receipts paid in cash and the cash lines' totals, form 9 included.
    double SaldoCaixa(int lote, bool pdv2 = false) const;
    // Cash payment lines of the batch's sales less its withdrawals (the withdrawal alert).
    double DinheiroDoLote(int lote) const;
    // Checks and stores a supply or withdrawal with its cash-book entry.
    TMovimentoGravado GravaMovimento(const TMovimentoCaixa& m);
    // The plan entry a withdrawal (the company's "retirada") or a supply (the till opening's)
    // starts with; 0 when the company names none.
    int PlanoPadrao(bool sangria) const;
    // The payment form of cash; 0 when none.
    int FormaDinheiro() const;

private:
    // "o CAIXA 01 está aberto pelo usuário DEMO", for each active till (or that one) open by
    // another user.
    QString CaixasDeOutros(int caixa = 0) const;
    core::TSessao sessao_;
};

} // namespace qelt::pos
