#pragma once
#include "core/Sessao.h"
#include "nfe/Registro.h"
#include "nfe/ServicoNFe.h"

#include <QDate>
#include <functional>
#include <vector>

namespace qelt::nfe {

// The documents a note can be filled from, in the order of the fill dialog's keys F2 to F8.
enum class TFonteNFe { Orcamento, Venda, DevolucaoCompra, DevolucaoVenda, OrdemServico, PedidoWeb, NFCe };

// One row of the quote and service-order picker.
struct TDocumentoImportacao {
    int Codigo = 0;
    QDate Data;
    QString Cliente;
    double Total = 0;
};

// The sales picker's filter: the company's closed sales of a period, searched and ordered by
// one grid column (0 none, 1 number, 2 date, 3 customer, 4 till, 5 salesperson, 6 total).
struct TFiltroVendasNFe {
    QDate Inicio, Fim;
    int Coluna = 0;
    QString Texto;
    bool Descendente = false;
};

// Fills a note from another document through the note service, so every item goes through
// the product derivation, the posting rules and the totals as a typed one. Each fill is one
// transaction: header, items and reference land together or the note stays as it was.
class TServicoImportaNFe {
public:
    TServicoImportaNFe(core::TSessao sessao, TServicoNFe& servico);

    // "Orçamento não encontrado!" and its siblings; empty for the sources that have none.
    static QString MensagemNaoEncontrado(TFonteNFe fonte);
    // What the dialog says when the number is missing (sources without a picker).
    static QString MensagemSemNumero(TFonteNFe fonte);

    // A closed document of that number (every source but the NFC-e): header and items.
    void Importa(TLinhaNFe& nota, TFonteNFe fonte, int numero);
    // A sale of the sales list, whatever its status: header and items as the sale source
    // fills them; a CFOP given goes on every item (an order invoiced by NFC-e: 5929), else
    // each item takes its product's.
    void ImportaVendaLista(TLinhaNFe& nota, int venda, const QString& cfopItens = {});
    // A transmitted NFC-e of that number and series: header, items and its key referenced once.
    void ImportaNFCe(TLinhaNFe& nota, int numero, const QString& serie);
    // Sales picked in the list: the first one's salesperson and customer, the sum of their
    // discounts, and the items not cancelled, sale after sale.
    void ImportaVendas(TLinhaNFe& nota, const std::vector<int>& vendas);
    // Quotes or service orders ticked in the picker, by ascending code; imported service
    // orders become "I".
    void ImportaLista(TLinhaNFe& nota, TFonteNFe fonte, std::vector<int> codigos);

    // The picker's closed quotes (by DATA) or service orders (by DATA_INICIO) of a period, of
    // every company.
    std::vector<TDocumentoImportacao> ListaImportacao(TFonteNFe fonte, const QDate& inicio, const QDate& fim);
    // The sales picker's list, items (not cancelled) and payments.
    std::vector<TLinhaNFe> Vendas(const TFiltroVendasNFe& filtro);
    std::vector<TLinhaNFe> ItensVenda(int venda);
    std::vector<TLinhaNFe> PagamentosVenda(int venda);

private:
    struct TItemFonte {
        int Produto = 0;
        double Qtd = 0, Preco = 0;
        double Desconto = 0; // the discount a sale gave the item itself, inside its value
    };
    static double descontoItens(const std::vector<TItemFonte>& itens);
    void gravaCabecalho(TLinhaNFe& nota, TFonteNFe fonte, const TLinhaNFe& doc);
    // A return's CFOP by its direction, the states and whether every returned product is under
    // substitution.
    QString cfopDevolucao(const TLinhaNFe& nota, TFonteNFe fonte, const TLinhaNFe& doc,
                          const std::vector<TItemFonte>& itens);
    void excluiItens(TLinhaNFe& nota);
    void insereItens(TLinhaNFe& nota, TFonteNFe fonte, const std::vector<TItemFonte>& itens);
    std::vector<TItemFonte> itensFonte(TFonteNFe fonte, int codigo);
    // The document's access key among the note's references, once.
    void referencia(const TLinhaNFe& nota, const QString& chave);
    void transacao(TLinhaNFe& nota, const std::function<void()>& fn);
    std::vector<TLinhaNFe> consulta(const QString& sql, const QVariantMap& params);

    core::TSessao sessao_;
    TServicoNFe& servico_;
    QString cfopItens_; // every item's CFOP while a listed sale is filled
};

} // namespace qelt::nfe
