#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QVariantMap>
#include <array>
#include <vector>

namespace qelt::data {
class TQuery;
}

namespace qelt::orders {

// A refusal of the quote rules, with the message the screen shows.
class EOrcamento : public Exception {
public:
    using Exception::Exception;
};

// One row of ORCAMENTO or ORCAMENTO_ITEM by column name (upper case).
using TLinhaOrc = QVariantMap;

// The product box of the entry: a product's price, quantity and discount before it is an item.
struct TCaixaProduto {
    double Preco = 0, Qtd = 0, Percentual = 0, Valor = 0;
    double PercentualAnterior = 0, ValorAnterior = 0; // the fields' values when they were entered
    double SubTotal = 0, Liquido = 0;
};

// The quote service: the quote row, its items and their prices, the discount limit, the
// totals and the spreading of the quote's discount. Each write is one unit of work: an item
// and the quote's totals commit together.
class TServicoOrcamento {
public:
    explicit TServicoOrcamento(core::TSessao sessao);

    struct TConfig {
        bool PesquisaPorParte = false;
        double DescontoMaximo = 0; // percent; 0: no limit
        int VendedorPadrao = 0;
    };
    TConfig Config() const;

    // The quote row: a new one (its number only proposed, drawn again on the first write when
    // another terminal took it), a stored one, and its save (TOTAL = SUBTOTAL - DESCONTO).
    TLinhaOrc Novo() const;
    TLinhaOrc Orcamento(int codigo) const;
    bool Existe(int codigo) const;
    static bool EhNovo(const TLinhaOrc& orc);
    int Grava(TLinhaOrc& orc);
    // "Informe o Vendedor!", "Informe o Cliente!"; finishing asks for items first.
    static void ConfereGravacao(const TLinhaOrc& orc);
    void ConfereFinalizacao(const TLinhaOrc& orc) const;
    // Saved as "F".
    void Finaliza(TLinhaOrc& orc);

    // Customers whose name (from its start, or anywhere with the company's search by part) or
    // document begins with the text; and the copy of one into the quote.
    std::vector<TLinhaOrc> Clientes(const QString& texto) const;
    // One customer by code, with the columns Clientes gives; empty when not a customer.
    TLinhaOrc Cliente(int codigo) const;
    static void PreencheCliente(TLinhaOrc& orc, const TLinhaOrc& cliente);
    std::vector<TLinhaOrc> Vendedores() const;

    // Items with their product's description, unit and location, the grade's description
    // and the net value (VIRTUAL_*), in ITEM order.
    std::vector<TLinhaOrc> Itens(int orcamento) const;
    // Grade price; else sale, promotion or wholesale price by the date and the quantity.
    double PrecoProduto(int produto, int grade, double qtd, QDate hoje = {}) const;
    // Quantity 0 to 9999, price and discount 0 to 999999; recomputes TOTAL.
    static void ValidaItem(TLinhaOrc& item);
    // The product box's road: the price as shown, an empty discount when 0.
    int InsereItem(int orcamento, int produto, const QString& descricao, double qtd, double preco,
                   double desconto);
    // The grid's road: the product of the bar code, priced by the rule.
    int InsereItemCodigoBarras(int orcamento, const QString& codigoBarras, double qtd);
    TLinhaOrc NovoItem(int orcamento) const;
    // The line's product: its description and the rule's price.
    void AplicaProduto(TLinhaOrc& item, int produto) const;
    int GravaItem(TLinhaOrc& item);
    void ExcluiItem(int item);

    // A quote brought from the sales app with its items: the stored quote of the same code is
    // overwritten and its items replaced, else a new key is drawn; the order's totals stand.
    // One unit of work. Returns the quote's code.
    int GravaImportado(TLinhaOrc orc, const std::vector<TLinhaOrc>& itens);

    // Whether a discount percentage goes beyond the company's maximum (the supervisor's).
    bool ExcedeDescontoMaximo(double percentual) const;
    // A new unit price below the product's by more than the maximum discount.
    bool PrecoPedeSupervisor(int item, double preco) const;
    void AlteraPreco(int item, double preco);

    void ZeraDesconto(int orcamento);
    // The quote-level discount typed as a percentage, or as an amount (its percentage).
    static void DescontoPorPercentual(TLinhaOrc& orc);
    static double PercentualDoDesconto(const TLinhaOrc& orc);
    // Shares the quote's discount over its items by their totals, the rounding remainder on
    // the largest; nothing when it did not change. Returns the discount spread.
    double RatearDesconto(int orcamento, double descontoOriginal);
    static void CalculaProduto(TCaixaProduto& c);

    // The product box's lookups: 0 code, 1 bar code, 2 reference (CODIGO, DESCRICAO,
    // PR_VENDA; empty when none); the live list of a description; one product by code.
    TLinhaOrc BuscaProduto(int tipo, const QString& texto) const;
    std::vector<TLinhaOrc> ProdutosPorDescricao(const QString& texto) const;
    TLinhaOrc ProdutoPorCodigo(int codigo) const;
    // The grid's typed letters: the product with that code (digits), else the first whose
    // description holds them; 0 when none.
    int ProdutoDigitado(const QString& letras) const;

    // The product search: bar code, description, reference, application, brand, group.
    using TCriterios = std::array<bool, 6>;
    static QString SqlBuscaAvancada();
    void PreparaBuscaAvancada(data::TQuery& q, const QString& base, const TCriterios& criterios,
                              const QString& texto) const;

    const core::TSessao& Sessao() const { return sessao_; }

private:
    void calculaTotais(int orcamento);
    int insereItem(TLinhaOrc& item);
    core::TSessao sessao_;
};

} // namespace qelt::orders
