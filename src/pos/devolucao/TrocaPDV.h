#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QList>
#include <QString>

namespace qelt::pos {

// A product the exchange screen lists.
struct TProdutoTroca {
    int Codigo = 0;
    QString Descricao, CodBarra, Referencia;
    double PrVenda = 0;
};

// One line of the exchange summary: goods brought back, already in stock.
struct TLinhaTroca {
    int Produto = 0;
    QString Tipo = QStringLiteral("E");
    double Qtd = 0;
    double Valor = 0;
    QString Descricao;
    double Total() const { return Qtd * Valor; }
};

// What concluding decided: the value the sale gets and the excess offered as credit.
struct TConclusaoTroca {
    double ValorTroca = 0;
    double Excesso = 0;
};

// One opening of the exchange screen on an open sale (its own TROCA_PDV row). Each line
// raises the real stock at once; lines dropped by clearing, cancelling or leaving take it
// back; concluding adds the value to the sale's exchange value, keeping earlier
// exchanges of the same sale.
class TTrocaPDV {
public:
    TTrocaPDV(core::TSessao sessao, int venda, int troca);

    // Bound search: all digits by bar code (first 18 characters) or code, else by a part
    // of the description (first 98 characters). Raises the database's error.
    QList<TProdutoTroca> PesquisaProdutos(const QString& texto) const;

    // Puts the goods into stock, then into the summary.
    void Adiciona(const TProdutoTroca& produto, double qtd);
    // Zero is refused with "Valor invalido" and changes nothing.
    void AlteraValor(int linha, double valor);
    // Empties the summary and takes its goods back out of stock.
    void Limpar();
    // Takes the summary's goods back out of stock and removes this opening's row only.
    void Cancela();

    const QList<TLinhaTroca>& Resumo() const { return resumo_; }
    double Total() const;
    // What the sale still has to pay against: its total less earlier exchanges.
    double SaldoVenda() const;
    // The sale's exchange value as stored (all concluded exchanges).
    double ValorTrocaVenda() const;

    // Stores `valor` as this opening's value and adds it to the sale's exchange value,
    // in one transaction; the summary is then settled (nothing left to take back).
    void Conclui(double valor);
    // Concludes with `valor` and adds the excess to the customer's credit, all or nothing.
    void ConcluiComCredito(double valor, int cliente, double credito);
    bool Concluida() const { return concluida_; }
    int Venda() const { return venda_; }
    int Troca() const { return troca_; }

private:
    void moveEstoque(const QList<TLinhaTroca>& linhas, const char* sinal);
    core::TSessao sessao_;
    int venda_, troca_;
    QList<TLinhaTroca> resumo_;
    bool concluida_ = false;
};

// Reads a quantity typed in the exchange's quantity dialog: pt-BR, comma decimal; what
// does not read as a number is 1.
double QuantidadeTroca(const QString& texto);
// Reads an amount typed with a comma decimal and no thousands separator; 0 when it does
// not convert ("1.000,00" does not).
double ValorDigitadoTroca(const QString& texto);

} // namespace qelt::pos
