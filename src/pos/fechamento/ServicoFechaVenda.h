#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QList>
#include <QString>
#include <functional>

namespace qelt::pos {

// A conclusion refused with the operator's message; nothing was posted.
class EFechamentoVenda : public Exception {
public:
    using Exception::Exception;
};

// What "Resta:", "Pago:" and "Troco:" show for the sale's payment lines.
struct TTotaisPagamento {
    double Total = 0;    // the sale's TOTAL
    double Dinheiro = 0; // cash lines
    double Outros = 0;   // every other line
    bool TemLinhas = false;
    double Resta = 0, Pago = 0, Troco = 0;
};

// One payment line as the grid shows it.
struct TLinhaPagamento {
    int Codigo = 0, Forma = 0;
    QString Forma_Descricao, Tipo, Atalho;
    double Valor = 0;
};

// What is paid with one form ("Detalhes do Pagamento").
struct TPagoPorForma {
    QString Descricao, Tipo, UsaApi;
    double Valor = 0;
};

// What the closing screen's header shows of the sale.
struct TCabecalhoFechamento {
    QString Cliente, Vendedor;
    double Subtotal = 0, Total = 0, Troco = 0;
    double Limite = 0; // the customer's credit limit; the strip shows when it is above 0
};

// The sale's customer record, found by the sale's name (payer and printout data).
struct TRegistroCliente {
    int Codigo = 0, Referencia = 0;
    QString Cnpj, Ie, Razao, Fantasia, Endereco, Numero, Bairro, Cep, Uf, Municipio, Complemento, Fone1,
        Celular1, Email1, Whatsapp;
    double Limite = 0, Credito = 0;
};

// The sale's discount and surcharge as the payment page's boxes hold them.
struct TDescontoVenda {
    double Subtotal = 0, Desconto = 0, Percentual = 0, Acrescimo = 0, PercentualAcrescimo = 0;
    bool DeOsOuOrcamento = false; // the sale came from a service order or a quote
    // The items' own discounts: the sale row's DESCONTO holds them and Desconto above; the
    // boxes give and show only the sale's part, the spread adds it to them.
    double DescontoItens = 0;
    // Leaving each box: the other figure of its side follows, and the other side may clear.
    void SaiPercentualDesconto();
    void SaiValorDesconto();
    void SaiPercentualAcrescimo();
    void SaiValorAcrescimo();
    // The discount dialog's answer: the percentage typed when it gives the value, otherwise the
    // value's own (the maximum-discount check reads it).
    void DescontoDado(double valor, double percentualDigitado);
    void AcrescimoDado(double valor, double percentualDigitado);
};

// The percentage a discount or surcharge value shows: the one typed when it gives that value
// (10 % of 7,99 stays 10 %, not the 10,01 % read back from the rounded 0,80), otherwise the
// value's own.
double PercentualDoValor(double valor, double digitado, double subtotal);

// The company's switches of discount and surcharge.
struct TSwitchesDesconto {
    bool Desconto = false, Acrescimo = false, PagamentoDinheiro = false;
};

// What the closing screen shows by the terminal's and company's settings.
struct TAjustesFechamento {
    bool VendedorNaTela = false;    // the terminal asks for the seller on this screen
    bool GerarNFe = false;          // the finishing page offers "Gerar NF-e"
    bool PagamentoDinheiro = false; // amounts are typed in "Valor a receber"
    QString Caixa;                  // the operator's open till; empty when none
};

// The supervisor approval and the questions the checks ask; the screen answers through
// the modal-dialog layer, tests answer directly.
struct TPerguntasFechamento {
    std::function<void(const QString&)> Aviso;
    std::function<bool(const QString&)> Confirma; // "Deseja continuar a venda?"
    std::function<bool()> AutorizaSupervisor;     // the supervisor's password dialog
    std::function<bool()> SelecionaCliente;       // the customer lookup; true when one was chosen
    // The login that approved the last prompt (the 2.0 screen logs it) and the signed-in one.
    std::function<QString()> LoginSupervisor;
    QString Usuario;
};

// The closing engine of both sale screens: the payment lines, their totals and change,
// the customer checks and the discount spread. Each routine is one transaction.
class TServicoFechaVenda {
public:
    explicit TServicoFechaVenda(core::TSessao sessao);

    // One zero line per active payment form the sale has no line for, in form code order.
    void GeraLinhasPagamento(int venda);
    // Zeroes the lines without a TEF payment (the screen opening the sale again).
    void ZeraPagamentos(int venda);
    // The letter of a line by its position (0-based): A, B..U, W, X, Y, Z, then none.
    static QString LetraLinha(int posicao);
    // Sets a line's value (its TOTAL follows). A value below zero or above what the line's
    // column holds is refused with EFechamentoVenda and nothing is written.
    void LancaValor(int linha, double valor);
    // The question to ask before a cash value that would give back more than kTrocoAlto of
    // change (an extra zero typed, most often); empty when nothing needs asking.
    QString PerguntaValor(int linha, double valor) const;
    static constexpr double kTrocoAlto = 1000.00;
    static constexpr double kMaiorPagamento = 9999999999999.99;
    // The line of the form whose shortcut is this letter; 0 when none.
    int LinhaDoAtalho(int venda, const QString& letra) const;
    TTotaisPagamento Totais(int venda) const;
    QList<TLinhaPagamento> Linhas(int venda) const;
    TCabecalhoFechamento Cabecalho(int venda) const;

    // The payment check of the conclusion: non-cash lines above the total, or lines below
    // it, refuse; otherwise the sale gets its DINHEIRO and TROCO and the cash line the change.
    void ConferePagamento(int venda);
    void GravaTrocoDinheiro(int venda);
    void ApagaPagamentosZerados(int venda);
    void SomaPagamentosTroca(int venda);

    // Spreads the sale's discount and surcharge over its items so the item totals add up
    // to the sale; the remainder goes to the item of the largest total.
    void RateiaDescontoAcrescimo(int venda);

    TDescontoVenda LeDesconto(int venda) const;
    // Stores the boxes' figures and recomputes the sale's TOTAL; a figure below zero is refused
    // (EFechamentoVenda) with nothing written.
    void GravaDesconto(int venda, const TDescontoVenda& d);
    TSwitchesDesconto Switches() const;
    TAjustesFechamento Ajustes() const;
    // The forms with a positive sum on the sale.
    QList<TPagoPorForma> TotalPorForma(int venda) const;

    // Customer, seller and observations of the sale.
    // Shown: the sale starts on the walk-in customer.
    void ClientePadraoNoShow(int venda);
    // The chosen customer: its code, name and note document (punctuation removed, empty
    // for eleven zeros).
    void DefineCliente(int venda, int codigo, const QString& nome, const QString& documento);
    // The customer's limit less its open receivables; false when there is nothing to show
    // (no receivable, or exactly 0).
    bool LimiteDisponivel(int cliente, double& valor) const;
    // The first customer (by name) whose name starts with the sale's name, or contains it when
    // the company searches by part; empty when none.
    TRegistroCliente RegistroCliente(const QString& nome) const;
    void DefineVendedor(int venda, int vendedor);
    void GravaObservacoes(int venda, const QString& texto);
    void GravaCpfNota(int venda, const QString& documento);
    // The NFC-e of a sale at or above the limit names its consumer: the limit when neither a
    // document was typed for the note nor the sale's registered customer has one; else 0.
    double ConsumidorExigidoNFCe(int venda) const;
    // This computer's terminal uses TEF (the PIN pad may give the document).
    bool TerminalUsaTef() const;

    // The credit-line prompt: the customer's name and credit, refusing a customer without
    // credit; then the amount typed, refused above what remains or above the credit.
    // The 2.0 screen (novo) words its refusals apart and limits the amount by the sale's
    // total instead of what remains (`resta` then holds the total).
    double CreditoDisponivel(int venda, QString& razao, bool novo = false) const;
    void UsaCredito(int linha, double valor, double resta, double credito, bool novo = false);
    bool ClienteEhPadrao(int venda) const { return cliente(venda) == clientePadrao(); }

    // Customer checks of the conclusion.
    void VerificaCredito(int venda);
    // True when the customer's credit covers the sale's credit lines.
    bool VerificaSaldoCredito(int venda);
    void ValidaCPFCNPJ(int venda) const;
    bool VerificaParcelasAtraso(int venda, const TPerguntasFechamento& p);
    bool VerificaPrazoConta(int venda, const TPerguntasFechamento& p);
    bool VerificaLimiteCliente(int venda, const TPerguntasFechamento& p);
    // Takes the amount from the customer's credit, once per concluded sale.
    void BaixaCredito(int venda, double valor);

    // The ordered checks of "ENTER | Concluir" up to the hand-over to the finishing page.
    // Refusals by message go through Aviso and give Recusada; refusals by exception
    // (credit, document, payment totals) raise EFechamentoVenda. Nothing is written to
    // the customer's credit unless the conclusion reaches the hand-over.
    enum class TResultadoConclusao { Recusada, SoFinalizar, Concluida };
    struct TConclusao {
        int Venda = 0;
        bool TerminalCaixa = true;
        int Lote = 0;                        // the till batch drawn at the opening
        double PercentualAcrescimoTela = -1; // the sale screen's copy; <0: the sale row's
        bool Novo = false;                   // the 2.0 screen: approvals go to LOG_MASTER
    };
    TResultadoConclusao Conclui(const TConclusao& c, const TPerguntasFechamento& p);

    // Ctrl+Delete on the grid: the line goes at once.
    void ApagaLinha(int venda, int linha);
    // Undoes what concluding posted for the sale (cash book, receivables, account card, till
    // movements) and gives back the customer's credit its hand-over took, in one transaction.
    void EstornaFinanceiro(int venda);
    double CreditoBaixado() const { return creditoBaixado_; }
    // The closing of a finished sale: its time, and whether the operator's cash in the batch
    // went past the company's withdrawal level (0: no check).
    void GravaHoraVenda(int venda);
    bool PassouLimiteSangria(int lote) const;
    // "Dividir a conta por:" (1 to 20 people): whole centavos each, and the last person pays
    // the remainder, so the parts add up to the total.
    static double ValorPorPessoa(double total, int pessoas);
    static double ValorUltimaPessoa(double total, int pessoas);

private:
    // One LOG_MASTER row for a discount or surcharge a supervisor let through (2.0 screen).
    void registraAprovacao(int venda, const QString& operacao, const QString& quem);
    double creditoBaixado_ = 0;
    // The document and debt checks in their order, each only when the one before passed.
    bool ChecagensCliente(int venda, const TPerguntasFechamento& p);
    double somaLinhas(int venda, const QString& tipos) const;
    int cliente(int venda) const;
    int clientePadrao() const;
    core::TSessao sessao_;
};

} // namespace qelt::pos
