#pragma once
#include "core/Sessao.h"
#include "finance/Titulos.h"

#include "platform/data/Chaves.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace qelt::finance {

// The till a settlement is taken through (receivables browser opened from a sale screen).
struct TContextoCaixa {
    bool Ativo = false;
    int Lote = 0;
};

// One settlement of one title (receipt or payment). Money in centavos.
struct TBaixa {
    TLado Lado = TLado::Receber;
    int Titulo = 0, Pessoa = 0, Empresa = 0;
    QString NomePessoa;
    QDate Data, Vencimento;
    int Plano = 0, Conta = 0, Forma = 1, Cheque = 0;
    int DiasAtraso = 0;
    qint64 Parcela = 0; // the title's balance
    qint64 Juros = 0, Desconto = 0, Recebido = 0;
    double PercJuros = 0, PercDesconto = 0;
    TContextoCaixa Caixa;
    // ECARTAO of the money's cash row; a bank's boleto credit carries none
    QString CartaoFlag = QStringLiteral("C");
    // the receivable names the session's user as who settled it (a bank return's import)
    bool NomeiaUsuario = false;
    // a bank's return: the day the money reached the account, where the file says it; the
    // cash rows are dated by it, the receipt by the payment day (Data)
    QDate DataCredito;
    // the bank's collection fee: an outflow of the same account under PlanoTarifa, or, with
    // TarifaLiquida, taken off the money's row (the net credit the bank statement shows)
    qint64 TarifaBanco = 0;
    int PlanoTarifa = 0;
    bool TarifaLiquida = false;

    qint64 SaldoComJuros() const { return Parcela + Juros; }
    qint64 Saldo() const { return Parcela + Juros - Desconto; }
};

struct TResultadoBaixa {
    int Recebimento = 0;
    int Compensacao = 0; // the renegotiation's new title, 0 when none
};

// A title marked for a batch, with its interest as the batch list computes it.
struct TTituloMarcado {
    int Codigo = 0, Pessoa = 0;
    QString Doc;
    QDate Data, Vencimento;
    qint64 Saldo = 0;
    int DiasAtraso = 0;
    double PercJuros = 0;
    qint64 JurosMilesimos = 0; // trunc3 of the interest, in thousandths of a real
    qint64 SaldoComJurosMilesimos = 0;
};

// A batch settlement of one person's marked titles: the header's values.
struct TBaixaLote {
    TLado Lado = TLado::Receber;
    int Pessoa = 0;
    QDate Data;
    int Plano = 0, Conta = 0, Forma = 0;
    qint64 Saldo = 0, Juros = 0, TotalComJuros = 0, Desconto = 0, Recebido = 0;
    double PercJuros = 0, PercDesconto = 0;
    TContextoCaixa Caixa;
    QList<TTituloMarcado> Titulos; // in the order they are paid

    qint64 TotalFinal() const { return TotalComJuros - Desconto; }
};

// One settlement engine for both sides: the receipt or payment, its cash rows (money and
// card fee), the title recomputed and, for receivables, the renegotiation of what stays.
// Each save is one transaction; a failure leaves the database as it was.
class TServicoBaixas {
public:
    explicit TServicoBaixas(core::TSessao sessao) : sessao_(std::move(sessao)) {}
    // A run of many settlements in one transaction (a bank return's file) draws the keys of its
    // receipts and cash rows `quantas` at a time instead of one by one.
    void ChavesEmBloco(int quantas);

    // A new settlement of the title as the form opens it: balance, today's date, the
    // company's general cash account and, for an overdue receivable, its interest.
    TBaixa Prepara(TLado lado, int titulo, QDate hoje = {});
    // The first failing check with its message (the column names the field).
    static std::optional<core::TCampoFaltando> Valida(const TBaixa& b);
    TResultadoBaixa Baixa(const TBaixa& b);
    // What stays open of a receivable settled in part goes to a new compensation title and
    // the old one keeps what was settled; returns the new title's code.
    int Renegocia(const TBaixa& b);

    // The person's marked titles by due date, then code, with the header filled as the
    // opener fills it.
    TBaixaLote PreparaLote(TLado lado, int pessoa, QDate hoje = {});
    static std::optional<core::TCampoFaltando> ValidaLote(const TBaixaLote& l);
    // Writes the whole batch and clears the person's marks; returns the header's code.
    int BaixaLote(const TBaixaLote& l);

    // Whether any receipt of the receivable came from a batch (its money then sits in one
    // cash row for all its receipts).
    bool LiquidadoEmLote(int titulo);
    // Rebuilds that one money row (and its card fee) from the receipts the receivable has
    // now, after its receipts' rows were removed; nothing when none is left.
    void RefazCaixaLote(int titulo);
    // The code of a payment form of that kind ("D": cash), 0 when none.
    int FormaPorTipo(const QString& tipo);
    QString NomePessoa(int codigo);
    // The code the next batch header will take, as the batch form shows it.
    int ProximoLote(TLado lado);
    // The company's daily interest rate, 0 when it has none.
    double JurosDia(int empresa);

private:
    // novo: the receipt was written just now, so no cash row of it can exist yet
    void CaixaRecebimento(const TBaixa& b, int recebimento, qint64 entrada, const QString& historicoTaxa,
                          const QString& tipoTaxa, bool novo = false);
    int InsereLiquidacao(const TBaixa& b, int lote);
    double TaxaForma(int forma);
    core::TSessao sessao_;
    std::shared_ptr<data::TChavesEmBloco> chavesRecebimento_, chavesCaixa_;
    int quantas_ = 1;
    QHash<int, double> taxas_; // the card fee of each payment form, read once by this service
};

// The receipt row of a settlement (CRRECEBIMENTO, lote 0 when alone) as one statement and
// its bound values.
QString SqlInsereRecebimento();
QVariantMap ValoresLiquidacao(const TBaixa& b, int codigo, int lote, const core::TSessao& sessao);

// The money row of a receipt (its card fee apart).
TMovimentoCaixa MovimentoRecebimento(const TBaixa& b, int recebimento, qint64 entrada, const QTime& hora);

// "Gerada parcela de compensação. Total anterior: " and the previous face value.
QString NotaCompensacao(qint64 valorAnterior);

} // namespace qelt::finance
