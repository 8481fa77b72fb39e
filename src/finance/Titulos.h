#pragma once
#include "core/Sessao.h"
#include "platform/data/Chaves.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantMap>
#include <optional>

namespace qelt::finance {

// The two sides of the finance store: what customers owe and what the shop owes.
enum class TLado { Receber, Pagar };

// A title's balance and state from the sums of its settlements, in centavos:
// VL_RESTANTE = VALOR - (received - interest + discount); "T" when 0.01 or less is left,
// "P" when something was settled and more is left, "A" when nothing was settled.
struct TSaldoTitulo {
    qint64 Restante = 0;
    QString Situacao;
};
TSaldoTitulo SaldoTitulo(qint64 valor, qint64 recebido, qint64 juros, qint64 desconto, bool temLiquidacao);

// What a cash row of a settlement (or any other automatic movement) carries. Empty
// links stay null.
struct TMovimentoCaixa {
    QDate Emissao;
    std::optional<QTime> Hora;
    QString Doc, Historico;
    int Plano = 0, Conta = 0, FormaPagamento = 0;
    qint64 Entrada = 0, Saida = 0; // centavos
    QString TipoMovimento;         // "RE", "PA", "TC", ...
    QString CartaoFlag;            // ECARTAO: "C", "D" or empty
    int FkReceber = 0, FkPagar = 0, FkFichaCli = 0, FkVenda = 0, FkCompra = 0, FkDevolucao = 0;
    int SubCaixa = 0;
    bool Bloqueado = false;
};

// A cash row as one statement and its bound values (the CODIGO apart, drawn by the writer).
QString SqlInsereCaixa();
QVariantMap ValoresCaixa(const TMovimentoCaixa& m, const core::TSessao& sessao);

// Which link a settlement's cash rows are found by.
enum class TVinculoCaixa { Recebimento, Pagamento, FichaCliente, Compra };

// The routines every settlement, reversal and bank-return import calls: a title
// recomputed from its receipts or payments, and a settlement's cash rows written and
// removed by their links. Each runs in one transaction guard, joining the caller's.
class TServicoTitulos {
public:
    explicit TServicoTitulos(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Totals, balance, state and last settlement date of one title, from all its
    // settlements (SQL sums in centavos). Returns the balance written.
    // usuario (not 0): the receivable also names that user, in the same write.
    TSaldoTitulo RecalculaTitulo(TLado lado, int titulo, int usuario = 0);
    // One cash row of the session's company and user; returns its CODIGO.
    int GravaCaixa(const TMovimentoCaixa& m);
    // The cash rows' keys taken from `chaves` (drawn `quantas` at a time) instead of one by one.
    void UsaChavesCaixa(data::TChavesEmBloco* chaves, int quantas) {
        chavesCaixa_ = chaves;
        quantasCaixa_ = quantas;
    }
    // Removes the cash rows of one settlement (receipt, payment or account-card entry);
    // other settlements' rows stay. Returns how many went.
    int RemoveCaixa(TVinculoCaixa vinculo, int codigo);
    // A sale's money records reversed as one unit: its cash rows, receivables, account-card
    // entries and account movements go; the remittance that carried its boleto is void, and
    // its file goes once that is committed. The sale itself stays.
    void EstornaVenda(int venda);
    // The receivables of a sale carry the NF-e issued from it; an NF-e discarded leaves its
    // receivables without it.
    void VinculaNFe(int venda, int nfe);
    void DesvinculaNFe(int nfe);
    // The payables a purchase generated, removed before its plan is written again.
    int RemovePagarCompra(int compra);
    // One open payable of a purchase's plan (money in centavos); returns its CODIGO.
    struct TPagarCompra {
        int Compra = 0, Fornecedor = 0, Empresa = 0;
        QString Doc, Historico;
        QDate Vencimento;
        qint64 Valor = 0;
    };
    int InserePagarCompra(const TPagarCompra& p);
    // The remittance with this id void: its boletos go out again in a new one.
    void CancelaRemessa(const QString& uuid);

    // The sums of a title's settlements as the shared queries read them (JUROS, DESCONTO,
    // VALOR, RECEBIDO; centavos).
    struct TSomas {
        qint64 Juros = 0, Desconto = 0, Valor = 0, Recebido = 0;
        int Quantidade = 0;
    };
    TSomas Somas(TLado lado, int titulo);

private:
    core::TSessao sessao_;
    data::TChavesEmBloco* chavesCaixa_ = nullptr;
    int quantasCaixa_ = 1;
};

// The next key of a table: its largest CODIGO plus one (1 when empty).
int ProximoCodigo(data::TConnection& conn, const QString& tabela);

} // namespace qelt::finance
