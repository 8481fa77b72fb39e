#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QList>
#include <QString>

namespace qelt::pos {

// One line of a shift's summary: a payment kind's money in or out.
struct TLinhaResumo {
    QString Historico, Tipo;
    double Entrada = 0, Saida = 0;
};

// The stored lines' totals per kind; Crediario comes from the store-credit payment lines.
struct TEntradaResumo {
    double Dinheiro = 0, Debito = 0, Credito = 0, Pix = 0, Voucher = 0, Outros = 0, Crediario = 0;
    double Total() const { return Dinheiro + Debito + Credito + Pix + Voucher + Outros + Crediario; }
};

// The five amounts of a closing, counted or expected.
struct TValoresFechamento {
    double Dinheiro = 0, Credito = 0, Debito = 0, Pix = 0, Crediario = 0;
};

// A closing as the cash book stored it.
struct TFechamentoGravado {
    bool Existe = false;
    TValoresFechamento Contado, Esperado;
};

// One till shift of a user on a day.
struct TTurnoCaixa {
    int Lote = 0;
    QString Descricao, Periodo; // Periodo: "hh:mm - hh:mm"
};

// A finalization refused: nothing was written.
class EFechamentoRecusado : public Exception {
public:
    using Exception::Exception;
};

// The closing summary of one batch of one user. The queries serve the current summary,
// the older one and the parameters screen.
class TServicoResumoCaixa {
public:
    TServicoResumoCaixa(core::TSessao sessao, int lote, int usuario);

    // The shift's lines from its till moves, receipts and paid sales.
    QList<TLinhaResumo> Linhas() const;
    // Replaces the batch's stored lines with Linhas() (the till given is recorded).
    void RefazResumo(int caixa);
    // The cash balance of the stored "A" lines.
    double Dinheiro() const;
    TEntradaResumo Entrada() const;
    // Withdrawals of the batch (any user).
    double Sangrias() const;
    // What the till should hold: cash less withdrawals, the other kinds as stored.
    TValoresFechamento Esperado() const;
    // The opening amount of the stored lines.
    double Abertura() const;

    // Writes the closing line (counted cash as money out), replacing an earlier one.
    void GravaLinhaFechamento(double dinheiroContado, int caixa);
    // The finalization: its two cash checks, then in one transaction the shift's lines, the
    // closing line, the cash-book closing entry (counted cash above 0) and, when the till
    // close asked for it (vendaAberta 0 or more), the closed till with the open sale's money.
    void Finaliza(const TValoresFechamento& contado, int caixa, const QString& conta, const QString& login,
                  int vendaAberta = -1);
    // The closing entry stored for the batch and user.
    TFechamentoGravado FechamentoGravado() const;

    static QList<TTurnoCaixa> Turnos(const core::TSessao& sessao, int usuario, const QDate& dia);

private:
    core::TSessao sessao_;
    int lote_, usuario_;
};

} // namespace qelt::pos
