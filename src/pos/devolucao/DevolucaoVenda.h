#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace qelt::pos {

// The return's header as the entry screen shows and edits it.
struct TCabecalhoDevolucao {
    int Codigo = 0;
    int Venda = 0; // 0: none typed
    int Cliente = 0, Empresa = 0, Vendedor = 0;
    QDate Data;
    QString Obs, Situacao = QStringLiteral("A"), Tipo;
    double Total = 0;
    QString VirtualCliente, VirtualVendedor;
};

// A sale item offered for return.
struct TItemDevolucao {
    int Codigo = 0, Item = 0, Produto = 0, Grade = 0, VendaDetalhe = 0;
    QString Descricao;
    double PrecoVenda = 0, DescontoVenda = 0; // of the sale item
    double QtdVendida = 0, Qtd = 0, Preco = 0, Total = 0;
};

// A step of the return refused with its message: nothing of that step was written.
class EDevolucao : public Exception {
public:
    using Exception::Exception;
};

// The return kinds, in the order the screen offers them.
QStringList TiposDevolucao();
QString VirtualSituacaoDevolucao(const QString& situacao);

// One sale return (DEVOLUCAO_MASTER with its DEVOLUCAO_DETALHE rows). Returned quantities
// are written at once to the sale items' QTD_DEVOLVIDA; stock and money move only when
// the return is finalised, in one transaction with its kind's effect.
class TDevolucaoVenda {
public:
    explicit TDevolucaoVenda(core::TSessao sessao);

    // A new return: not stored until saved or a sale is imported.
    void Nova();
    // Reads a stored return; raises when it does not exist.
    void Abre(int codigo);

    const TCabecalhoDevolucao& Cabecalho() const { return cab_; }
    TCabecalhoDevolucao& Cabecalho() { return cab_; } // the screen's typed fields
    QList<TItemDevolucao> Itens() const;
    bool Armazenada() const { return armazenada_; }
    bool Finalizada() const { return cab_.Situacao == "F"; }

    // Stores the header as typed.
    void Grava();
    // Fills the return from a finished sale (the number typed in "Venda nº").
    void ImportarVenda(const QString& numero);
    // Sets a row's returned quantity and unit value; the quantity rule refuses more than
    // was returnable. Recomputes the sale item's QTD_DEVOLVIDA and the return's TOTAL.
    void AlteraItem(int codigo, double qtd, double preco);
    void ExcluiItem(int codigo);

    // Checks of finalisation, in the order the screen runs them.
    void ChecaItens() const;        // "Informe os Itens da Devolução!"
    double SomaQuantidades() const; // 0 asks the operator whether to go on
    void ChecaTipo() const;         // "Selecione o Tipo de Devolução!"
    void ChecaValores() const;      // the kind's money checks
    bool PedeCredito() const;       // "CREDITO CLIENTE" with a total above 0
    int ClienteParaCredito() const; // the return's customer, 0 for the walk-in customer

    // Stock back, the kind's money path, the customer's credit (when `clienteCredito` is
    // above 0), situation "F" and the zero-quantity rows removed: all or nothing. Needs the
    // return screen's right; cash is paid out only from the till the user holds open (the
    // session's till when it names one), refused naming the till otherwise.
    void Finaliza(int clienteCredito = 0);

private:
    struct TCaixaDevolucao {
        int Codigo = 0, Lote = 0;
    };
    TCaixaDevolucao caixaDoUsuario() const;
    void exigeAberta() const;
    void gravaCabecalho();
    void atualizaQtdDevolvida(int vendaDetalhe);
    void atualizaTotal();
    void devolveEstoque();
    void estornaValores(const TCaixaDevolucao& caixa);
    void estornaParcelas();
    void devolveDinheiro(const TCaixaDevolucao& caixa);
    double dinheiroDaVenda() const;
    double dinheiroJaDevolvido() const; // cash paid out by the sale's other returns
    void leVirtuais();

    core::TSessao sessao_;
    TCabecalhoDevolucao cab_;
    bool armazenada_ = false;
};

} // namespace qelt::pos
