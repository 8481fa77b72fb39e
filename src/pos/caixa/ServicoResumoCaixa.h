#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QList>
#include <QString>

namespace qelt::data {
class TDataSet;
class TMemDataSet;
class TQuery;
} // namespace qelt::data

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

// A text and an amount of the closing printout's lists.
struct TValorResumo {
    QString Descricao;
    double Valor = 0;
};

// What the closing printout lists beside the stored lines.
struct TImpressaoResumo {
    QList<TValorResumo> Formas; // the batch's paid sales per payment form, exchanges left out
    double TotalFormas = 0;
    QList<TValorResumo> Sangrias; // the batch's movements with money out, refunds left out (the first 50)
    double TotalSangrias = 0;     // of all of them
    double TotalDevolucoes = 0;   // the cash refunds: out of the till, yet no withdrawal
    // Money in by history that neither a sale nor the opening brought (the first 50).
    QList<TValorResumo> Suprimentos;
    QList<TValorResumo> Recebimentos; // the stored receipt lines of the batch and user (the first 100)
    double TotalRecebimentos = 0;
    // Receipts of receivables by kind: DINHEIRO, CREDITO, DEBITO, PIX, OUTROS; those above 0.
    QList<TValorResumo> RecebimentosPorTipo;
    TEntradaResumo Entrada;
    double Abertura = 0;
};

// The closing printout's figures from the counted amounts and the stored ones.
struct TSomasFechamento {
    TValoresFechamento Contado, Esperado, Diferenca; // Diferenca: counted less expected
    double CartoesContado = 0, CartoesEsperado = 0, CartoesDiferenca = 0;
    double TotalContado = 0, TotalDiferenca = 0, TotalEsperado = 0;
};

// The user's open till as the printout names it.
struct TCaixaAbertoResumo {
    bool Existe = false;
    QString Login;
    QDate Abertura;
};

// One till shift of a user on a day.
struct TTurnoCaixa {
    int Lote = 0;
    QString Descricao, Periodo; // Periodo: "hh:mm - hh:mm"
};

// A till still open: its session's cash so far, as its closing would book it.
struct TCaixaEmAberto {
    int Lote = 0, Usuario = 0, Conta = 0;
    QString Descricao, Login;
    QDate Abertura;
    double Dinheiro = 0;
};

// What the till's reports show of a session, open or closed: while open, the lines its closing
// would store, as the PDV's closing shows them; once closed, the lines stored.
struct TRelatorioResumo {
    bool Aberto = false;
    QList<TLinhaResumo> Linhas;
    double Entrada = 0, Saida = 0;
    double Dinheiro = 0; // the cash of the lines, the closing line left out
};

// A finalization refused: nothing was written.
class EFechamentoRecusado : public Exception {
public:
    using Exception::Exception;
};

// The closing summary of one batch of one user. The queries serve the current summary,
// the older one and the parameters screen. A user other than a supervisor reaches only his
// own batches: anything else raises core::ESemDireito when the service is made.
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

    // What the printout lists, read once.
    TImpressaoResumo Impressao() const;
    // Opens the stored lines of the batch and user with their till and login, for the printout.
    void PreparaResumo(data::TQuery& q) const;
    static TSomasFechamento Somas(const TValoresFechamento& contado, const TEntradaResumo& entrada,
                                  double sangrias);
    // The user's open till, which takes today as its closing date on the way.
    TCaixaAbertoResumo CaixaAberto(int usuario);

    // Writes the closing line (counted cash as money out), replacing an earlier one.
    void GravaLinhaFechamento(double dinheiroContado, int caixa);
    // The finalization's two cash checks: raises EFechamentoRecusado when one fails.
    void ConfereContagem(const TValoresFechamento& contado) const;
    // The finalization: its two cash checks, then in one transaction the shift's lines, the
    // closing line, the cash-book closing entry (counted cash above 0) and, when the till
    // close asked for it (vendaAberta 0 or more), the closed till with the open sale's money.
    void Finaliza(const TValoresFechamento& contado, int caixa, const QString& conta, const QString& login,
                  int vendaAberta = -1);
    // The closing entry stored for the batch and user.
    TFechamentoGravado FechamentoGravado() const;

    static QList<TTurnoCaixa> Turnos(const core::TSessao& sessao, int usuario, const QDate& dia);

    // Whether the session's till is still open.
    bool Aberto() const;
    TRelatorioResumo Relatorio() const;
    // The tills still open that were opened in the period, each with its session's cash so far.
    static QList<TCaixaEmAberto> CaixasAbertos(const core::TSessao& sessao, const QDate& de,
                                               const QDate& ate);
    // A till's line for the cash book's listings ("CAIXA ABERTO: ..."): what its closing entry
    // will book into the company's general cash account.
    static QString HistoricoAberto(const TCaixaEmAberto& c);
    // The cash book's rows as `livro` lists them, then a row for each till still open that was
    // opened in the period, in the company's general cash account (conta: the listing's
    // account filter, 0 for every account, -1 for no till's row). Returns the open tills' cash
    // added.
    static double LivroComCaixasAbertos(const core::TSessao& sessao, data::TDataSet& livro,
                                        data::TMemDataSet& destino, const QDate& de, const QDate& ate,
                                        int conta);

private:
    core::TSessao sessao_;
    int lote_, usuario_;
};

} // namespace qelt::pos
