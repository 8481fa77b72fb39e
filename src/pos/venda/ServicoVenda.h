#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"
#include "pos/venda/RegrasVenda.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace qelt::pos {

// What the sale screens read of the company, its sale parameters and this terminal.
struct TConfigPDV {
    int Empresa = 0;
    QString CaixaRapido, ChecaEstoqueFiscal, BloquearPreco, BloquearEstoqueNegativo, DescontoProdPromo,
        PesquisaPorParte, LerPeso, TabelaPreco, ExibeEstoqueFiscal;
    QString PrefixoBalanca;
    int ModeloBalanca = 0;
    int ClientePadrao = 0, VendedorPadrao = 0;
    // The terminal row; Existe false when this computer has none.
    bool TerminalExiste = false;
    QString EhCaixa, TermPedido, Pdv, Delivery, Restaurante, PdvNovo;
};

// How a screen differs in its rules: the classic screen takes stock as items are rung up,
// the 2.0 screen leaves it to the sale's closing.
struct TPoliticaVenda {
    bool EstoqueNaEntrada = true;
    // The 2.0 screen writes an item's discount and surcharge as 0 rather than leaving them null.
    bool ZeraDescontoItem = false;
};

// One row of the product search, with the price for the quantity being entered.
struct TProdutoVenda {
    int Codigo = 0;
    QString Descricao, Cfop, CodBarra, Ncm, Referencia, Unidade, Efiscal, Localizacao, ProdutoPesado,
        PrecoVariavel, Servico, Remedio, Grade, Serial, PrefixoBalanca;
    TPrecosProduto Precos;
    double QtdAtual = 0, QtdFiscal = 0, EMedio = 0, Desconto = 0;
    double VirtualPreco = 0;
};

// An item refused before anything was written; Mensagem is what the operator reads
// (empty for a silent refusal).
class EItemRecusado : public Exception {
public:
    EItemRecusado(TRecusaItem recusa, QString mensagem, SourceLocation where = SourceLocation::current())
        : Exception(std::move(mensagem), where), recusa_(recusa) {}
    TRecusaItem Recusa() const { return recusa_; }

private:
    TRecusaItem recusa_;
};

// A new open sale.
struct TNovaVenda {
    QString Tela = QStringLiteral("PDV"); // the screen mode written to TELA
    QString Tipo = QStringLiteral("V");   // V, P, R, H, D
    QVariant FkMesa;                      // table or room; null on the counter and delivery
    int Cliente = 0;                      // 0: the walk-in customer of the sale parameters
    int Caixa = 0, Lote = 0;
};

// One item as the screen hands it over.
struct TItemVenda {
    int Venda = 0;
    TProdutoVenda Produto;
    double Quantidade = 1, Preco = 0;
    QString Observacao;
    int FkGrade = -1;
    int IdSerial = 0;
    QVariant FkMesa;
    QString TelaAtual = QStringLiteral("PDV"); // TDados.Tela: "FPG" while a closing runs
};

// The fast till's entry of a read code: what the search found and the key of the item written
// (0 when nothing was written).
struct TItemPorCodigo {
    QList<TProdutoVenda> Achados;
    int Item = 0;
};

// What an item reads of its sale and product before it is written.
struct TInicioItem {
    int Nfce = 0; // the sale's NFC-e number that blocks changes
    QString Composicao, EstoqueVenda;
    bool TemVenda = false, Origem = false; // Origem: from a quote or service order
    double Subtotal = 0, Desconto = 0, Acrescimo = 0;
    QString Situacao; // the sale's: an item goes only into an open one ("X")
};

struct TSomaVenda {
    double Subtotal = 0, Total = 0;
};

// The sale engine: the open sale, product searches, item entry with its checks, kit rows,
// wholesale re-pricing, totals and stock. Every item is one transaction: the row, its kit
// rows, the re-pricing, the totals and the stock move are stored together or not at all.
class TServicoVenda {
public:
    explicit TServicoVenda(core::TSessao sessao, TPoliticaVenda politica = {});

    static TConfigPDV CarregaConfig(const core::TSessao& sessao);
    const TConfigPDV& Config() const { return config_; }
    void DefineConfig(const TConfigPDV& c) { config_ = c; }
    // The till the user holds open, once known: the open sale is looked for on it.
    void UsaCaixa(int caixa, int lote) {
        sessao_.Caixa = caixa;
        sessao_.Lote = lote;
    }

    // The product search text (stock on hand only when the company checks it).
    QString SqlPesquisa() const;
    static constexpr int kLotePesquisa = 150;
    // Description or reference search, `kLotePesquisa` rows from `inicio`, by description.
    QList<TProdutoVenda> PesquisaDescricao(const QString& texto, double quantidade, int inicio = 0) const;
    // A number read as a bar code, a reference or an internal code; the first by bar code.
    QList<TProdutoVenda> PesquisaCodigo(const QString& numero, double quantidade) const;
    // A scale label by the product's label prefix (its first 7 characters).
    QList<TProdutoVenda> PesquisaBalanca(const QString& etiqueta, double quantidade) const;

    // The open sale of a terminal, mode and table or room; 0 when none.
    int BuscaVendaAberta(const QString& tela, const QVariant& fkMesa = {}) const;
    int InsereVenda(const TNovaVenda& v);

    // The number of a sale's NFC-e that blocks changes ("G" and "O" do not); 0 when none.
    int NumeroNfce(int venda) const;
    // The serial's key for the product; raises "Serial não foi encontrado!".
    int BuscaSerial(int produto, const QString& serie) const;
    // Stock of a size/colour row; 0 without one.
    double QtdGrade(int grade) const;

    // Checks and writes one item; returns the new item's key. Refusals raise EItemRecusado
    // and store nothing; a failure while writing raises its message followed by
    // "\r\nEntre em contato com o suporte!" and stores nothing either.
    int AdicionaItem(const TItemVenda& item);
    // The fast till's item of a read code: the search by code and, when the first product found
    // asks nothing more of the operator, its item at the price for the quantity of `modelo`, in one
    // unit of work. Refusals and failures as AdicionaItem's.
    TItemPorCodigo AdicionaPorCodigo(const TItemVenda& modelo, const QString& numero);
    // A product that asks the operator for more before its item: grade, serial, price or weight.
    static bool PedeOperador(const TProdutoVenda& p);
    // Removes one item: its stock comes back when the sale took it, its kit rows go,
    // the totals follow. Refused while the sale has an NFC-e.
    void RemoveItem(int item);
    // Sale totals from the sum of the item values.
    void TotaisVenda(int venda);
    TSomaVenda Soma(int venda) const;
    // The total the sale screen shows in its mode: the sale row's at the counter ("PDV"); at a
    // table, a room or a delivery the sum of the item values, never below 0.
    double TotalNaTela(int venda, const QString& modo) const;

private:
    // one attempt, in one transaction; `lido` when the search read the item's start with the product
    int adicionaItem(const TItemVenda& item, const TInicioItem* lido = nullptr);
    QList<TProdutoVenda> pesquisaCodigo(const QString& numero, double quantidade, int venda,
                                        TInicioItem* inicioItem) const;
    void checaNfce(int venda) const;
    static void recusaNfce(int numero); // refuses a change once the sale has an NFC-e of that number
    void repreciaAtacado(int venda, int produto, double precoAtacado);
    QList<TProdutoVenda> pesquisa(const QString& condicao, const QVariantMap& params, double quantidade,
                                  int primeiros, int inicio, const QString& juncao = {},
                                  TInicioItem* inicioItem = nullptr, bool soOPrimeiroPorBarras = false) const;

    int chaveItem(); // a new item row's key
    struct TChavesReservadas {
        int Proxima = 0, Ultima = -1;
    };

    core::TSessao sessao_;
    TPoliticaVenda politica_;
    TConfigPDV config_;
    // keys drawn for this service's items, shared by its copies so none is used twice
    std::shared_ptr<TChavesReservadas> chaves_ = std::make_shared<TChavesReservadas>();
};

} // namespace qelt::pos
