#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"
#include "pos/venda/ServicoVenda.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace qelt::pos {

// An import, reopening or restore refused with the operator's message; nothing was written.
class EImportacao : public Exception {
public:
    using Exception::Exception;
};

// Where the items of an import come from.
enum class TFonteImportacao { Orcamento, OS, PreVenda };

// One row of the dialogs' lists (sales, quotes, service orders, pre-sales, frozen sales).
struct TLinhaImportacao {
    int Codigo = 0;
    QDate Data;
    double Total = 0;
    QString Vendedor; // pre-sales and frozen sales
    QString Situacao; // as read with the list: the claim must still find it so
};

// One item of a frozen sale as its grid shows it.
struct TItemCongelado {
    int Item = 0, Produto = 0;
    QString Descricao;
    double Qtd = 0, Preco = 0, ValorItem = 0, Desconto = 0, Total = 0;
};

struct TResultadoImportacao {
    int Itens = 0;      // items written to the sale
    QStringList Avisos; // one four-line stock message per quote item left out
};

// The till in force for a reopened or restored sale.
struct TOperacaoCaixa {
    int Caixa = 0, Lote = 0;
};

// Fills a sale from a quote, a service order or a pre-sale, reopens a finished sale and
// restores a frozen one. Each is one transaction: the source is claimed only while it is
// still in the situation it was listed in, so two terminals never take one document.
class TServicoImportacao {
public:
    explicit TServicoImportacao(core::TSessao sessao, TPoliticaVenda politica = {});

    // The sales of the period with a total, cancelled ones included, newest first.
    QList<TLinhaImportacao> Pedidos(const QDate& inicio, const QDate& fim) const;
    // Closed ('F') documents whose number starts with `numero`, in the period.
    QList<TLinhaImportacao> Documentos(TFonteImportacao fonte, const QString& numero, const QDate& inicio,
                                       const QDate& fim) const;

    // Copies the document's header and items into the empty sale `venda`.
    TResultadoImportacao Importa(TFonteImportacao fonte, int documento, int venda);

    // A finished sale back to open ('X') under this till; its finance is reversed. With the
    // 2.0 policy the stock its items took comes back. Returns the sale's screen mode.
    QString ReabreVenda(int venda, const QString& situacaoListada, const TOperacaoCaixa& caixa);

    // Frozen sales ('A' with a total) and simple quotes ('O') of the signed-in company.
    QList<TLinhaImportacao> VendasCongeladas() const;
    QList<TItemCongelado> ItensCongelados(int venda) const;
    // A frozen sale back to open under this till; returns the sale's screen mode.
    QString RecuperaVenda(int venda, const QString& situacaoListada, const TOperacaoCaixa& caixa);

    // The two-line refusal of an import into a sale that has items.
    static QString MensagemVendaComItens(TFonteImportacao fonte);

private:
    QString abreVenda(int venda, const QString& situacaoListada, const TOperacaoCaixa& caixa,
                      const QString& naoEncontrado);
    void devolveEstoque(int venda);
    core::TSessao sessao_;
    TPoliticaVenda politica_;
};

} // namespace qelt::pos
