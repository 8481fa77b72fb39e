#pragma once
#include "purchases/ImportacaoXml.h"

#include <optional>

namespace qelt::purchases {

// The product columns a supplier's item classifies (SITUACAO_TRIBUTARIA, CSOSN, CSTICMS,
// CSTE, CSTS, CFOP, ALIQ_ICM, ALIQ_ICMS_EXTERNO, CFOP_EXTERNO, CSOSN_EXTERNO, CST_EXTERNO and,
// with a base reduction, REDUCAO_BASE), from its CST_E, CFOP_E and REDBC. The NF-e variant
// takes CST "010" and CFOP "5403" as substitution and the item's PIS, COFINS and IPI rates.
QVariantMap ClassificacaoProduto(const TRegistro& item, double aliqIcms, double aliqIcmsExterno,
                                 TVarianteXml variante = TVarianteXml::Compra);
// The item's NCM put in `colunas` only for a linked product (ID_PRODUTO_LOC) that has none: the
// shop's own classification stays, as every later tax file and note reads it.
void CompletaNcm(const core::TSessao& sessao, const TRegistro& item, QVariantMap& colunas);
// A classification that takes the company's default ICMS rates (a taxed item) is refused while
// the company has them empty, naming the setting: a product would go out at 0%.
void ConfereAliquotasPadrao(const QVariantMap& classificacao, double aliqIcms, double aliqIcmsExterno);
bool SituacaoSubstituicao(const QString& cst);
bool CfopSubstituicao(const QString& cfop);

// A registered product that carries the item's bar code.
struct TProdutoBarra {
    int Codigo = 0;
    QString Descricao;
};

// The links of the staged items to the shop's products (XMLPRODUTO) and the products the
// items register. Each operation is one unit of work.
class TServicoVinculoXml {
public:
    explicit TServicoVinculoXml(TServicoXml& staging) : xml_(staging) {}

    // Links the item to the product chosen in the search, classifying the product from the
    // item. A linked item: "Produto já vinculado!".
    void Vincula(TRegistro& item, int produto, int grupo, double precoVenda);
    // "Cadastrar": a linked item is refused; the product with the item's bar code (none for
    // "SEM GTIN").
    std::optional<TProdutoBarra> ProdutoComBarra(const TRegistro& item) const;
    // Links without classifying (the answer yes to the bar code question).
    void VinculaAoProduto(TRegistro& item, int produto);
    // "Cadastrar": what the product register starts a new product of the item with. A linked
    // item or one without a group is refused.
    QVariantMap NovoProdutoDoItem(const TRegistro& item) const;
    // The product the register saved linked, the item priced at its sale price.
    void VinculaCadastrado(TRegistro& item, int produto);
    // The product an unlinked item is linked to without asking: found by bar code (or by
    // description when the company considers names), else registered.
    int CadastraProdutoAuto(const TRegistro& item);
    // Every unlinked item linked by CadastraProdutoAuto; false when the company does not
    // allow it.
    bool CadastraTodos();
    // The supplier's links to the item's product undone (every supplier code of it).
    void Desvincula(TRegistro& item);
    void DesvinculaTodos();

private:
    QVariantMap novoProduto(const TRegistro& item, int fornecedor, double qtdMin) const;
    void classifica(const TRegistro& item, int produto);
    int fornecedor() const;
    void removeVinculos(int produto);
    TServicoXml& xml_;
};

} // namespace qelt::purchases
