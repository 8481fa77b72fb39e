#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace qelt::orders {

// A refusal of the service-order rules, with the message the screen shows.
class EOrdemServico : public Exception {
public:
    using Exception::Exception;
};

// One row of OS_MASTER, OS_DETALHE or OS_IMAGEM by column name (upper case).
using TLinhaOS = QVariantMap;

// A repair order (services and parts, each line with its stock) or a uniform order (pieces).
enum class TTipoOrdem { Servico, Uniforme };

// The service orders of both entries and both lists: the order and its lines, their stock
// through the stock owner, discounts and totals, finishing, reopening and cancelling. Each
// write is one unit of work: the row, its stock and the order's totals commit together.
class TServicoOrdemServico {
public:
    explicit TServicoOrdemServico(core::TSessao sessao, TTipoOrdem tipo = TTipoOrdem::Servico);

    // The order: a new one with its defaults (a proposed number, drawn again on saving when
    // another terminal took it), one stored order, and the save of the columns the entries edit.
    TLinhaOS NovaOrdem() const;
    TLinhaOS Ordem(int codigo) const;
    bool Existe(int codigo) const;
    static bool EhNova(const TLinhaOS& ordem) { return ordem.value(QStringLiteral("VIRTUAL_NOVA")).toBool(); }
    // Inserts a new order (under another number when its own was taken) or updates a stored
    // one; NOME follows the chosen customer. Returns the number stored.
    int Grava(TLinhaOS& ordem);

    // Lines (services and parts; pieces of a uniform order).
    std::vector<TLinhaOS> Linhas(int ordem, const QString& tipo = QString()) const;
    TLinhaOS NovaLinha(int ordem, const QString& tipo) const;
    // The product chosen for a line: its price, and for a repair order its kind.
    void AplicaProduto(TLinhaOS& linha, int produto) const;
    static void ValidaQtdPreco(const TLinhaOS& linha);
    // Saves a line: checks, key, total, its stock against the stored line, the order's
    // totals. Returns the line's key.
    int GravaLinha(TLinhaOS& linha);
    // Deletes a line, returning its quantity to stock, and recomputes the totals.
    void ExcluiLinha(int linha);
    // "3*7891000100103": quantity 3 of the product with that bar code (1 without "*" or
    // when the quantity is not a number).
    static double QuantidadeDoTexto(const QString& texto, QString* codigo = nullptr);
    int AdicionaPorCodigoBarras(int ordem, const QString& tipo, const QString& texto);
    // The product the item box names: bar code, own code, reference, or the one active
    // product whose name starts so (raises when several do); 0 when none.
    int ProdutoDoTexto(const QString& texto) const;

    // Start, restart and finish of a service line; returns the report to show.
    QString AvancaServico(int linha);

    // Discounts typed on the entry (no save): from the percentages, or from the amounts.
    static void DescontoPorPercentual(TLinhaOS& ordem);
    static void DescontoPorValor(TLinhaOS& ordem);
    static void CalculaTotais(TLinhaOS& ordem);
    void RecalculaTotais(int ordem);

    // Status changes, each one transaction with its stock.
    void Finaliza(int ordem);
    double TotalGeral(int ordem) const;
    // What the clerk is told on finishing: the order is charged when a sale or an NF-e imports it.
    static QString MensagemCobranca(int ordem, double total);
    // "Não é possível alterar OS Cancelada!" for a cancelled order; true when the change
    // needs the supervisor (a finished order of a user who is not one).
    bool PedeSupervisorParaAlterar(int ordem) const;
    bool PedeSupervisorParaCancelar(int ordem) const;
    // A finished order back to "A" with its grade quantities returned; an open one unchanged.
    void Reabre(int ordem);
    // "C", every line's quantity back to stock, and from "F" the grade quantities too.
    void Cancela(int ordem);
    // An order taken into an NF-e ("I"); joins the caller's transaction.
    void MarcaImportada(int ordem);

    // The attendant typed by code: 0 for none; an unknown or inactive one raises.
    int ConfereAtendente(const QString& texto) const;

    // Uniform orders: pieces, colours, discount and finishing.
    static int ContagemPecas(const QString& texto);
    void GeraPecas(int ordem, const QString& contagem);
    void ColorePeca(int linha, const QString& cor);
    void LimpaCores(int ordem);
    static void DescontoUniformePorPercentual(TLinhaOS& ordem);
    static void DescontoUniformePorValor(TLinhaOS& ordem);
    // Pieces, delivery date and customer: the first missing one raises.
    void ConfereFinalizacaoUniforme(int ordem) const;
    void FinalizaUniforme(int ordem);
    // Images of a uniform order: added, replaced or removed (the files stay).
    std::vector<TLinhaOS> Imagens(int ordem) const;
    int AdicionaImagem(int ordem, const QString& caminho);
    void TrocaImagem(int imagem, const QString& caminho);
    void ExcluiImagem(int imagem);

    TTipoOrdem Tipo() const { return tipo_; }
    const core::TSessao& Sessao() const { return sessao_; }

private:
    void gravaTotais(int ordem);
    void moveEstoque(const TLinhaOS* anterior, const TLinhaOS* nova);
    int insereLinha(TLinhaOS& linha);

    core::TSessao sessao_;
    TTipoOrdem tipo_;
};

} // namespace qelt::orders
