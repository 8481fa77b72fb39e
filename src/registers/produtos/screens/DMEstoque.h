#pragma once
#include <QObject>
#include <QString>

namespace qelt::registers {

// The stock data module: the one entry through which the screens move stock. Each routine
// runs the stock service on the signed-in session and shows its refusals in the standard
// message box; database errors reach the caller.
class TDMEstoque : public QObject {
    Q_OBJECT
public:
    explicit TDMEstoque(QObject* parent = nullptr);
    ~TDMEstoque() override;

    void AtualizaEstoque(int aProduto, double aQuantidade, double aQuantidade_Anterior,
                         const QString& aMovimento, const QString& aTipo);
    void AtualizaGrade(int aProduto, int aGrade, double aQuantidade, const QString& aMovimento,
                       double aPreco);
    void AtualizaComposicao(int aProduto, double aQuantidade, double aQuantidade_Anterior,
                            const QString& aMovimento, const QString& aTipo);
    void AtualizaLote(int aProduto, int aLote, double aQuantidade, const QString& aMovimento);
    void AtualizaLoteVenda(int aProduto, int aVenda, int aVendaDetalhe, int aLote, double aQuantidade,
                           const QString& aMovimento);
    void AddEstoqueCompra(int aCompra, const QString& aFiscal);
    void RemoveEstoqueCompra(int aCompra, const QString& aFiscal);
    void AddEstoqueGRadeCompra(int aCompra);
    void RemoveEstoqueGRadeCompra(int aCompra);
    void ApagaCompra_GRade(int aCompra);
    void ApagaDevolucao_GRade(int aDevolucao);
    void EstoqueDevCompra(int aCompra);
    void EstoqueGRadeDevCompra(int aDevolucao);
    void EstoqueGradeOS(int aDevolucao, const QString& Operacao);
    void CancelaOS(int aDevolucao);
    void AtualizaEstoqueFiscal(const QString& aTabela, int aCodigo, const QString& aMovimento,
                               const QString& aFiscal);
    void AtualizaEstoqueReal(const QString& aTabela, int aCodigo, const QString& aMovimento, int Fk_venda);
    void InsereProdutoFabricado(int aProduto, const QString& aSituacao, double aQtd_A, double aQtd_F,
                                const QString& aTransacao, int aFabrica);
};

// The global instance, set while the module lives.
extern TDMEstoque* DMEstoque;

} // namespace qelt::registers
