/*
 * Passes stock operations from the screens on to TServicoEstoque without adding rules of its own.
 * Each method asks servicoDoModulo for a new service object, makes one call on it and lets it go,
 * so nothing is carried from one operation to the next. The one piece of shared state is the
 * global DMEstoque pointer, which the constructor sets and the destructor clears.
 */
#include "registers/produtos/screens/DMEstoque.h"

#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/ServicoEstoque.h"

namespace qelt::registers {

// Null until a TDMEstoque is constructed and again after it is destroyed, so code using the
// pointer depends on the module being alive.
TDMEstoque* DMEstoque = nullptr;

namespace {
// Built per call so that SessaoAtual() is asked again at each operation, and not kept from the
// time the module was created. The lambda is how the service's messages reach the screen.
TServicoEstoque servicoDoModulo() {
    return TServicoEstoque(core::SessaoAtual(), [](const QString& m) { ui::ShowMessage(m); });
}
} // namespace

// The latest module constructed takes over the global pointer.
TDMEstoque::TDMEstoque(QObject* parent) : QObject(parent) {
    DMEstoque = this;
}

// Clears the pointer only if it still refers to this object. If A is created and then B,
// destroying A leaves B in place.
TDMEstoque::~TDMEstoque() {
    if (DMEstoque == this) DMEstoque = nullptr;
}

// Arguments go on unchanged and in the same order. The new and previous quantities are both
// double, and movement and type both strings, so a swap compiles without complaint.
void TDMEstoque::AtualizaEstoque(int aProduto, double aQuantidade, double aQuantidade_Anterior,
                                 const QString& aMovimento, const QString& aTipo) {
    servicoDoModulo().AtualizaEstoque(aProduto, aQuantidade, aQuantidade_Anterior, aMovimento, aTipo);
}
void TDMEstoque::AtualizaGrade(int aProduto, int aGrade, double aQuantidade, const QString& aMovimento,
                               double aPreco) {
    servicoDoModulo().AtualizaGrade(aProduto, aGrade, aQuantidade, aMovimento, aPreco);
}
void TDMEstoque::AtualizaComposicao(int aProduto, double aQuantidade, double aQuantidade_Anterior,
                                    const QString& aMovimento, const QString& aTipo) {
    servicoDoModulo().AtualizaComposicao(aProduto, aQuantidade, aQuantidade_Anterior, aMovimento, aTipo);
}
void TDMEstoque::AtualizaLote(int aProduto, int aLote, double aQuantidade, const QString& aMovimento) {
    servicoDoModulo().AtualizaLote(aProduto, aLote, aQuantidade, aMovimento);
}
// Four integers in a row: product, sale, sale detail, lot. The compiler cannot catch two of them
// exchanged, so check the order at the call.
void TDMEstoque::AtualizaLoteVenda(int aProduto, int aVenda, int aVendaDetalhe, int aLote, double aQuantidade,
                                   const QString& aMovimento) {
    servicoDoModulo().AtualizaLoteVenda(aProduto, aVenda, aVendaDetalhe, aLote, aQuantidade, aMovimento);
}
void TDMEstoque::AddEstoqueCompra(int aCompra, const QString& aFiscal) {
    servicoDoModulo().AddEstoqueCompra(aCompra, aFiscal);
}
void TDMEstoque::RemoveEstoqueCompra(int aCompra, const QString& aFiscal) {
    servicoDoModulo().RemoveEstoqueCompra(aCompra, aFiscal);
}
void TDMEstoque::AddEstoqueGRadeCompra(int aCompra) {
    servicoDoModulo().AddEstoqueGRadeCompra(aCompra);
}
void TDMEstoque::RemoveEstoqueGRadeCompra(int aCompra) {
    servicoDoModulo().RemoveEstoqueGRadeCompra(aCompra);
}
void TDMEstoque::ApagaCompra_GRade(int aCompra) {
    servicoDoModulo().ApagaCompra_GRade(aCompra);
}
void TDMEstoque::ApagaDevolucao_GRade(int aDevolucao) {
    servicoDoModulo().ApagaDevolucao_GRade(aDevolucao);
}
void TDMEstoque::EstoqueDevCompra(int aCompra) {
    servicoDoModulo().EstoqueDevCompra(aCompra);
}
void TDMEstoque::EstoqueGRadeDevCompra(int aDevolucao) {
    servicoDoModulo().EstoqueGRadeDevCompra(aDevolucao);
}
void TDMEstoque::EstoqueGradeOS(int aDevolucao, const QString& Operacao) {
    servicoDoModulo().EstoqueGradeOS(aDevolucao, Operacao);
}
void TDMEstoque::CancelaOS(int aDevolucao) {
    servicoDoModulo().CancelaOS(aDevolucao);
}
// The caller names the table as text along with the record's code; neither is checked here before
// the service receives them.
void TDMEstoque::AtualizaEstoqueFiscal(const QString& aTabela, int aCodigo, const QString& aMovimento,
                                       const QString& aFiscal) {
    servicoDoModulo().AtualizaEstoqueFiscal(aTabela, aCodigo, aMovimento, aFiscal);
}
void TDMEstoque::AtualizaEstoqueReal(const QString& aTabela, int aCodigo, const QString& aMovimento,
                                     int Fk_venda) {
    servicoDoModulo().AtualizaEstoqueReal(aTabela, aCodigo, aMovimento, Fk_venda);
}
// aQtd_A comes before aQtd_F here and in the service call, and both are double.
void TDMEstoque::InsereProdutoFabricado(int aProduto, const QString& aSituacao, double aQtd_A, double aQtd_F,
                                        const QString& aTransacao, int aFabrica) {
    servicoDoModulo().InsereProdutoFabricado(aProduto, aSituacao, aQtd_A, aQtd_F, aTransacao, aFabrica);
}

} // namespace qelt::registers
