// The item grid's in-place edits: every typed value goes through the item rules.
#include "nfe/ItemNFe.h"
#include "nfe/ServicoNFe.h"

namespace qelt::nfe {

std::vector<TLinhaNFe> TServicoNFe::ProdutosDaEmpresa(const QVariant& empresa) {
    return linhas(
        "SELECT CODIGO, DESCRICAO FROM PRODUTO WHERE EMPRESA = :E AND ATIVO = 'S' ORDER BY DESCRICAO",
        {{"E", empresa}});
}

// A product code that ProdutoAtivo finds no row for throws before any item is built, so nothing is
// inserted.
int TServicoNFe::InsereItemDigitado(TLinhaNFe& nota, int produto) {
    const TLinhaNFe p = ProdutoAtivo(produto);
    if (!p.Tem("CODIGO")) throw ENFe(QStringLiteral("Produto não encontrado!"));
    TLinhaNFe item = NovoItem(nota);
    item.Set("ID_PRODUTO", produto);
    ProdutoDoItem(nota, item);
    // Set after ProdutoDoItem, so the product's own text, cut to 100 characters, is what
    // InsereItem receives.
    item.Set("DESCRICAO", p.S("DESCRICAO").left(100));
    return InsereItem(nota, item);
}

void TServicoNFe::AlteraItemDigitado(TLinhaNFe& nota, int codigoItem, const QString& campo,
                                     const QVariant& valor) {
    if (!ColunasEditaveisGrade(forma_).contains(campo))
        throw ENFe(QStringLiteral("A coluna %1 não pode ser alterada aqui.").arg(campo));
    if (nota.S("SITUACAO") != "1") throw ENFe(QStringLiteral("Não é possivel alterar NFe Transmitida!"));
    // The item must match both its own code and this note's, so an item of another note yields no
    // row and throws below.
    const auto r = linhas("SELECT * FROM NFE_DETALHE WHERE CODIGO = :C AND FKNFE = :N",
                          {{"C", codigoItem}, {"N", nota.I("CODIGO")}});
    if (r.empty()) throw ENFe(QStringLiteral("Produto não encontrado!"));
    TLinhaNFe item = r.front();
    if (campo == "ID_PRODUTO") {
        bool ok = false;
        // Surrounding spaces are accepted, but text such as "12a" or "1,5" leaves ok false; the
        // empty row then gives the same message as an unknown product.
        const int produto = valor.toString().trimmed().toInt(&ok);
        const TLinhaNFe p = ok ? ProdutoAtivo(produto) : TLinhaNFe();
        if (!p.Tem("CODIGO")) throw ENFe(QStringLiteral("Produto não encontrado!"));
        item.Set("ID_PRODUTO", produto);
        // Changing the product applies the product rules to the item again, as at insertion.
        ProdutoDoItem(nota, item);
        item.Set("DESCRICAO", p.S("DESCRICAO").left(100));
    } else {
        AplicaValorDigitado(item, campo, valor);
    }
    AlteraItem(nota, item);
}

} // namespace qelt::nfe
