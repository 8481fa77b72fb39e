#pragma once
#include "core/DireitosServicos.h"
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace qelt::data {
class TQuery;
}
namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::orders {

// A refusal of the sales list, with the message the screen shows.
class EVendaLista : public Exception {
public:
    using Exception::Exception;
};

// What the sales list shows. Columns of its grid: 0 number, 1 date, 2 time, 3 customer,
// 4 total, 5 status, 6 kind, 7 user, 8 seller, 9 NFC-e, 10 NF-e; only 0, 3, 4 and 8 search and
// 0 to 4 and 8 sort. Status tabs: 0 all, 1 open, 2 recorded, 3 finished, 4 cancelled. NFC-e
// tabs: 0 orders, 1 coupons, 2 all.
struct TFiltroVendas {
    QDate Inicio{}, Fim{};
    int Coluna = 0;
    QString Texto{};
    bool Descendente = true;
    int Aba = 0;
    int AbaNFCe = 2;
    int Venda = 0; // a command narrows the list to this sale (0: no narrowing)
};

// What the fiscal cancellation of a listed sale's note came to.
enum class TCancelamentoFiscal { Cancelado, NaoRealizado };

// The sales list: its query and detail queries, the cancellation of a sale, the data of its
// printouts and messages, and the steps that cancel its notes.
class TListaVendas {
public:
    explicit TListaVendas(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static QString SqlBase();
    // The list's text with the filter, status, NFC-e tab and order put at "/*where*/", every
    // typed value bound. A number or total search whose text is no number lists nothing.
    // Only the columns the list shows and its commands read (no BLOB). The list's right is checked
    // here, whichever screen opens it.
    void PreparaLista(data::TQuery& q, const TFiltroVendas& f) const;
    // The list's right alone: raises core::ESemDireito before any window opens.
    void ExigeAcesso() const;
    // The footer's total of the same filter, cancelled sales left out: one SUM, no row walked.
    double TotalLista(const TFiltroVendas& f) const;
    // One sale as the list reads it (the printouts' frxDBPV).
    void PreparaVenda(data::TQuery& q, int venda) const;
    void PreparaItens(data::TQuery& q, int venda) const;
    void PreparaPagamentos(data::TQuery& q, int venda) const;
    // The payment lines with a value, by line code, with the form as VIRTUAL_FORMA.
    void PreparaPagamentosValor(data::TQuery& q, int venda) const;
    void PreparaCliente(data::TQuery& q, int venda) const;

    static QString SituacaoVisivel(const QString& situacao);
    static QString TipoVisivel(const QString& tipo);

    QVariantMap Venda(int venda) const;
    // This computer's terminal row and the company's fiscal settings row.
    QVariantMap Terminal() const;
    QVariantMap Parametros() const;

    bool TemParcelaRecebida(int venda) const;
    bool TemDevolucao(int venda) const;
    // The refusals before any question, in order: cancelled, instalments received, goods returned.
    void ConfereCancelamento(int venda) const;
    // A finished sale asks for a supervisor unless the user is one.
    bool PedeSupervisor(int venda) const;
    // "C", the finance records removed, serial numbers freed and the stock the sale took
    // given back (journalled): one transaction, the refusals checked again inside it.
    // A finished sale is cancelled by a supervisor: the session's user, or one who released
    // the step with his password.
    void CancelaVenda(int venda, const std::optional<core::TLiberacaoSupervisor>& liberacao = std::nullopt);

    // The sale's notes (empty when none): the NFC-e by FK_VENDA, the NF-e by the number in
    // FK_NFE within the sale's company.
    QVariantMap NFCeDaVenda(int venda) const;
    QVariantMap NFeDaVenda(int venda) const;
    // The address a note of the sale is e-mailed to: the note's own recipient, the sale's
    // customer's, the last one this terminal sent to, else the one given.
    QString DestinatarioEmail(int venda, const QVariantMap& nota, const QString& senao = {}) const;
    static QString PerguntaNFCe(const QVariantMap& nfce);
    static QString PerguntaNFe(const QVariantMap& nfe);
    // Fewer than 15 characters give the default text.
    static QString JustificativaNFCe(const QString& digitada);
    // The sale's NFC-e cancelled through the caller's configured component. A query that does
    // not answer 101 leaves the row as it was (NaoRealizado); any other failure raises with its text.
    // NaoRealizado leaves the authority's answer in resposta.
    TCancelamentoFiscal CancelaNFCe(fiscal::nfe::TVizeNFe& comp, int venda, const QString& justificativa,
                                    QString* resposta = nullptr);

    // The NF-e made from the sale for the entry form: a new open note numbered by company and
    // series as that form numbers it, CFOP 5929 with the NFC-e's key referenced when the sale
    // has an NFC-e (5102 otherwise), header and items through the NF-e fill service, the sale's
    // receivables linked and the cash amount the note's total less them. Returns its CODIGO.
    int GeraNFeDaVenda(int venda);
    // The right to make a note (NF-e or NFC-e) of a listed sale; raises ESemDireito.
    void ConfereNota() const;
    // The right to e-mail a listed sale's order or notes: the list's own; raises ESemDireito.
    void ConfereEmail() const;
    // An open note of a sale taken up again: the fiscal settings' NF-e series (kept when they
    // name none) and marked as imported, stored before the entry form shows it.
    void ReabreNFe(int nfe);
    // The sale carries the note's number, whatever became of the note.
    void VinculaNFe(int venda, int nfe);
    // The sale's customer is the fiscal settings' default one.
    bool ClientePadrao(int venda) const;

    // Before "Gerar contas à receber": the list's right and the command's own, then a sale whose
    // payments outside credit (less the change) already cover its total is refused: the money
    // would be counted twice.
    void ConfereContasReceber(int venda) const;

    // The receivables split: the form of the sale's first payment line with a value (0: none).
    int FormaPrimeiroPagamento(int venda) const;

    // The report values: " TOTAL:" + total, and the payment pieces followed by " Parc:" and the
    // receivables' due dates and amounts.
    QString TextoFPG(int venda) const;
    QString TextoFFPG(int venda) const;

    // Queues the order's or the DANFCe's PDF for the chat sender. Order: 10 or 11 characters;
    // NFC-e: 10 or more; otherwise "Numero de Celular Inválido!".
    void EnviaWhatsPedido(int venda, const QString& pdf, const QString& numero) const;
    void EnviaWhatsNFCe(int venda, const QString& pdf, const QString& numero) const;
    // The customer's WhatsApp without punctuation.
    QString WhatsCliente(int venda) const;

private:
    // The filter's WHERE, without the order; a customer search has its own FROM (deClientes).
    QString condicoesLista(const TFiltroVendas& f, QVariantMap& p) const;
    // A customer search's FROM and WHERE: the customers the text matches, by their name's index
    // (or the rarest group of a search inside the name), each with its sales of the period.
    QString deClientes(const TFiltroVendas& f, QVariantMap& p) const;
    // The company searches inside names ("pesquisa por parte").
    bool pesquisaPorParte() const;
    core::TSessao sessao_;
};

} // namespace qelt::orders
