#pragma once
#include "core/Sessao.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace qelt::registers {

// Every stock movement of the system: real and fiscal quantities, variants, lots,
// components, purchases and their returns, service orders and fiscal notes. Each routine
// joins the transaction its caller holds open (a sale, purchase or note saved whole) and
// otherwise commits at once. Quantities move by relative updates, so two terminals moving
// one product both count.
class TServicoEstoque {
public:
    // `aviso` shows a refusal that is no error (a negative quantity); empty: ignored.
    explicit TServicoEstoque(core::TSessao sessao, std::function<void(const QString&)> aviso = {});

    static QString MensagemNegativo();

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
    // A finished purchase return: each item's returned quantity out of the physical stock
    // alone, services included (no components, no fiscal stock, no grades).
    void BaixaDevolucaoCompra(int aDevolucao);
    void EstoqueGradeOS(int aDevolucao, const QString& Operacao);
    void CancelaOS(int aDevolucao);
    // aTabela is "NFCE" or "NFE"; any other raises naming it.
    void AtualizaEstoqueFiscal(const QString& aTabela, int aCodigo, const QString& aMovimento,
                               const QString& aFiscal);
    // The same with aFiscal the session company's own EXIBE_ESTOQUE_FISCAL.
    void AtualizaEstoqueFiscalEmpresa(const QString& aTabela, int aCodigo, const QString& aMovimento);
    // An NF-e of CFOP 5929 or 6929 only accompanies an NFC-e or a receipt that already moved the
    // fiscal stock: it moves nothing more.
    static bool AcompanhaCupom(const QString& cfop);
    // Whether an NF-e moves goods at all: a complementary or adjustment note (the row's FINALIDADE
    // 1 or 2) carries values only; so does a CFOP of energy, communication, transport, ICMS credits
    // or services (x25x, x30x, x35x, x60x, x932, x933), or one the register marks as moving no
    // stock (its MOV_ES "N").
    static bool NFeMoveMercadoria(const QString& finalidade, const QString& cfop,
                                  const QString& movEsCadastro);
    void AtualizaEstoqueReal(const QString& aTabela, int aCodigo, const QString& aMovimento, int Fk_venda);
    // The real stock an NF-e item moves (aQuantidade > 0 enters, < 0 leaves) and its row in
    // the stock journal (ACERTA_ESTOQUE), together, so the stock card follows the quantity.
    // A service or a missing product moves nothing and is not journalled.
    void MovimentaNFe(int aProduto, double aQuantidade, const QString& aTransacao);
    void InsereProdutoFabricado(int aProduto, const QString& aSituacao, double aQtd_A, double aQtd_F,
                                const QString& aTransacao, int aFabrica);
    // Undoes a production run as it was journalled: each of its ACERTA_ESTOQUE rows
    // (FK_FABRICA) moves its stock back and goes, in one transaction. Returns the rows undone.
    int EstornaProdutoFabricado(int aFabrica);

    // A stock adjustment typed by hand: the grade quantities as typed, the journal row and the
    // stock it moves (kind "R" or "F"), together. Returns the row's key.
    struct TAcerto {
        int Produto = 0;
        QString Movimento; // "E" or "S"
        double Quantidade = 0;
        QString Tipo;                    // "R" physical, "F" fiscal
        QList<QPair<int, double>> Grade; // (PRODUTO_GRADE.CODIGO, QTD)
    };
    int LancaAcerto(const TAcerto& acerto);
    // The row's movement undone (kind "R" or "F") and the row deleted, together; false when
    // the row no longer exists.
    bool ExcluiAcerto(int aCodigo, const QString& aTipo);
    // What a recount would change, before it runs: each product whose physical ("R") or fiscal
    // ("F") stock differs from its balance in `saldos`, a SELECT of PRODUTO and SALDO binding no
    // values (products missing from it have 0), the first `limite` by code and how many in all.
    struct TMudancaSaldo {
        int Produto = 0;
        QString Descricao;
        double Atual = 0, Novo = 0;
    };
    struct TPreviaSaldos {
        QList<TMudancaSaldo> Primeiras;
        int Total = 0;
    };
    TPreviaSaldos PreviaSaldos(const QString& saldos, const QString& aTipo, int limite) const;
    // Every one of those changes, by code (no description), with the stock as it was read.
    QList<TMudancaSaldo> MudancasSaldos(const QString& saldos, const QString& aTipo) const;
    // Changes [inicio, fim) written, in the caller's transaction: a product that moved since
    // they were read keeps that movement on top. Returns how many products changed.
    int GravaMudancas(const QList<TMudancaSaldo>& mudancas, int inicio, int fim, const QString& aTipo);
    // For each (product, negative balance): an entry in the journal of minus the balance and
    // the physical stock set to 0. `avanca` runs after each product.
    void ZeraNegativos(const QList<QPair<int, double>>& negativos, const std::function<void()>& avanca);

private:
    int insereAcerto(const QVariantMap& valores);
    void movimentaCompra(int aCompra, const QString& aFiscal, const QString& movimento);
    void movimentaGradeCompra(int aCompra, const QString& movimento, bool comPreco);
    // (product, quantity) of a note's items; only the items that move the real stock when asked.
    QList<QPair<int, double>> itensNota(const QString& aTabela, int aCodigo, bool soGeraES);
    void registraAcerto(int aProduto, const QString& aSituacao, double aQtd_A, double aQtd_F,
                        const QString& aTransacao, const QVariant& aFabrica);

    core::TSessao sessao_;
    std::function<void(const QString&)> aviso_;
};

} // namespace qelt::registers
