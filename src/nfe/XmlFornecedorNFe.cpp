/*
 * Turns the staged items of a supplier's XML into the items of an NF-e that refers back to it.
 * Finaliza drives the work: it keeps the items linked to a product, saves the note's header when
 * new, stores the links and the reference, then builds and inserts each item. CodigosRetorno picks
 * the fiscal codes from a table by purpose, state and the supplier's own codes. The steps share
 * one transaction, and the caller's note is put back as it was if any of them throws.
 */
#include "nfe/XmlFornecedorNFe.h"

#include "nfe/ItemNFe.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/data/Query.h"
#include "purchases/VinculoXml.h"

namespace qelt::nfe {

namespace {

// One row of the return table: applies to a purpose and a direction; a later row that
// applies overwrites the earlier ones.
enum class TQuando {
    Sempre,
    Substituicao,
    NaoSessenta,
    Cst010ou5403,
    Cst010ou5403ou6403,
    Cst070ou5403ou6403
};
struct TLinhaRetorno {
    // Finalidade and OutroEstado must both equal the caller's values before Quando is tested.
    int Finalidade;
    bool OutroEstado;
    TQuando Quando;
    const char* Cfop;
    const char* Cst; // null: "000", or "020" with a base reduction
};
// Order matters: within a purpose and direction the general row comes first and the special ones
// after it. For purpose 3 inside the state, CST 010 and CFOP 5403 first match "5202", but the
// later "5411" row with CST "010" is the one that stays.
const TLinhaRetorno kRetorno[] = {
    {3, true, TQuando::Sempre, "6202", nullptr},
    {3, true, TQuando::Substituicao, "6411", "060"},
    {3, true, TQuando::Cst010ou5403ou6403, "6411", "010"},
    {3, true, TQuando::Cst070ou5403ou6403, "6411", "070"},
    {3, false, TQuando::Sempre, "5202", nullptr},
    {3, false, TQuando::Substituicao, "5411", "060"},
    {3, false, TQuando::Cst010ou5403, "5411", "010"},
    {4, true, TQuando::NaoSessenta, "6949", nullptr},
    {4, true, TQuando::Substituicao, "6949", "060"},
    {4, false, TQuando::NaoSessenta, "5949", nullptr},
    {4, false, TQuando::Substituicao, "5949", "060"},
    {5, true, TQuando::NaoSessenta, "6915", nullptr},
    {5, true, TQuando::Substituicao, "6915", "060"},
    {5, false, TQuando::NaoSessenta, "5915", nullptr},
    {5, false, TQuando::Substituicao, "5915", "060"},
};

// Compares the supplier's codes exactly, so they must arrive trimmed and the CST with its three
// digits.
bool aplica(TQuando q, const QString& cst, const QString& cfop) {
    switch (q) {
    case TQuando::Sempre:
        return true;
    case TQuando::Substituicao:
        return purchases::SituacaoSubstituicao(cst);
    case TQuando::NaoSessenta:
        return cst != QLatin1String("060");
    case TQuando::Cst010ou5403:
        // Either code is enough: an item with CFOP 5403 applies whatever its CST.
        return cst == QLatin1String("010") || cfop == QLatin1String("5403");
    case TQuando::Cst010ou5403ou6403:
        return cst == QLatin1String("010") || cfop == QLatin1String("5403") || cfop == QLatin1String("6403");
    case TQuando::Cst070ou5403ou6403:
        return cst == QLatin1String("070") || cfop == QLatin1String("5403") || cfop == QLatin1String("6403");
    }
    return false;
}

// Staged item column -> NF-e item column.
const std::pair<const char*, const char*> kItemXmlNFe[] = {{"NCM", "NCM"},
                                                           {"UND_S", "UNIDADE"},
                                                           {"REDBC", "REDBC"},
                                                           {"CST_PIS", "CST_PIS"},
                                                           {"CST_COFINS", "CST_COFINS"},
                                                           {"CST_IPI", "CST_IPI"},
                                                           {"BASE_IPI", "BASE_IPI"},
                                                           {"BASE_PIS", "BASE_PIS_ICMS"},
                                                           {"BASE_COFINS", "BASE_COFINS_ICMS"},
                                                           {"BASE_ST", "BASE_ICMS_ST"},
                                                           {"ALIQ_ST", "ALIQ_ICMS_ST"},
                                                           {"VL_ST", "VALOR_ICMS_ST"},
                                                           {"VFCP_ST", "VALOR_FCP_ST"},
                                                           {"BASE_ICMS", "BASE_ICMS"},
                                                           {"ALIQ_IPI", "ALIQ_IPI"},
                                                           {"ALIQ_PIS", "ALIQ_PIS_ICMS"},
                                                           {"ALIQ_COFINS", "ALIQ_COFINS_ICMS"},
                                                           {"FRETE", "FRETE"},
                                                           {"VL_IPI", "VALOR_IPI"},
                                                           {"VL_PIS", "VALOR_PIS_ICMS"},
                                                           {"VL_COFINS", "VALOR_COFINS_ICMS"},
                                                           {"ALIQ_ICMS", "ALIQ_ICMS"},
                                                           {"VL_ICMS", "VALOR_ICMS"}};

} // namespace

// Empty when no row applies, for instance for a purpose the table lacks; Finaliza then leaves the
// codes the product rules gave. Where a row has no CST, a reduction of 10 gives "020" and one of 0
// gives "000". Every match carries CSOSN "900".
std::optional<TCodigosRetorno> CodigosRetorno(int finalidade, bool outroEstado, const QString& cstE,
                                              const QString& cfopE, double redbc) {
    std::optional<TCodigosRetorno> r;
    // Spaces left around a staged code would make the exact comparisons in aplica fail.
    const QString cst = cstE.trimmed(), cfop = cfopE.trimmed();
    for (const TLinhaRetorno& l : kRetorno)
        if (l.Finalidade == finalidade && l.OutroEstado == outroEstado && aplica(l.Quando, cst, cfop))
            r = TCodigosRetorno{QLatin1String(l.Cfop),
                                l.Cst ? QLatin1String(l.Cst)
                                      : (redbc > 0 ? QStringLiteral("020") : QStringLiteral("000")),
                                QStringLiteral("900")};
    return r;
}

// Fills the first reference row that is still blank and adds a new one only when there is none, so
// a blank row does not remain beside the new key.
void TServicoXmlNFe::gravaReferencia(TLinhaNFe& nota, const QString& chave) {
    for (const TLinhaNFe& r : notas_.Referencias(nota.I("CODIGO")))
        if (r.S("REFERENCIA").trimmed().isEmpty()) {
            notas_.AlteraReferencia(r.I("CODIGO"), chave);
            return;
        }
    notas_.InsereReferencia(nota.I("CODIGO"), chave);
}

void TServicoXmlNFe::Finaliza(TLinhaNFe& nota, int finalidade) {
    const auto cab = xml_.Cabecalho();
    std::vector<purchases::TRegistro> vinculados;
    // A null ID_PRODUTO_LOC marks an item not linked to a product; such items are left out, and
    // the call fails only when none is linked.
    for (const purchases::TRegistro& i : xml_.Itens())
        if (!i.V("ID_PRODUTO_LOC").isNull()) vinculados.push_back(i);
    if (!cab || vinculados.empty()) throw ENFe(QStringLiteral("Nenhum produto foi vinculado!"));
    // the supplier as registered: a staging reopened later has no note at hand
    const bool outroEstado = cab->S("VITUAL_UF") != xml_.Config().UF;
    // The calls below take nota by reference and may change it, which a database rollback would
    // not undo.
    const TLinhaNFe antes = nota;
    try {
        data::TTransactionGuard guarda(xml_.Sessao().Banco());
        // A new note's header is saved first, because the reference is stored under the note's
        // CODIGO.
        if (TServicoNFe::Nova(nota)) notas_.GravaCabecalho(nota);
        for (const purchases::TRegistro& i : vinculados)
            xml_.gravaVinculo(cab->I("ID_FORNECEDOR"), i);
        gravaReferencia(nota, cab->S("CHAVE"));
        for (const purchases::TRegistro& s : vinculados) {
            TLinhaNFe item = NovoItem(nota);
            item.Set("ID_PRODUTO", s.I("ID_PRODUTO_LOC"));
            // The product rules run first so that the supplier's description, quantity, codes and
            // values set below take precedence over what they filled in.
            notas_.ProdutoDoItem(nota, item);
            item.Set("DESCRICAO", s.S("VIRTUAL_DESCRICAO").left(100));
            item.Set("QTD", s.N("QTD_TOTAL"));
            if (const auto c =
                    CodigosRetorno(finalidade, outroEstado, s.S("CST_E"), s.S("CFOP_E"), s.N("REDBC"))) {
                item.Set("CFOP", c->Cfop);
                item.Set("CST", c->Cst);
                item.Set("CSOSN", c->Csosn);
            }
            // The copied columns do not include CFOP, CST or CSOSN, so the codes chosen above
            // survive this loop.
            for (const auto& [origem, destino] : kItemXmlNFe)
                item.Set(QLatin1String(destino), s.V(QLatin1String(origem)));
            item.Set("PRECO", s.N("PRECO_E"));
            // The total is worked out again from price and quantity: 1.333 × 3 = 3.999 becomes
            // 4.00.
            item.Set("TOTAL", br::ArredondarMeioAcima(s.N("PRECO_E") * s.N("QTD_TOTAL"), 2));
            item.Set("PREDBCST", br::ArredondarMeioAcima(s.N("PREDBCST"), 4));
            item.Set("PMVAST", br::ArredondarMeioAcima(s.N("PMVAST"), 4));
            notas_.InsereItem(nota, item);
        }
        // The staging is dropped only after every item is in and before the commit, so a failure
        // while inserting never reaches this call.
        xml_.Exclui();
        guarda.Commit();
    } catch (...) {
        // The guard has already gone out of scope here, so only the note in memory is left to
        // restore before the error goes on to the caller.
        nota = antes;
        throw;
    }
}

} // namespace qelt::nfe
