/*
 * Links staged invoice items to the shop's products, and derives from an item the tax
 * classification and starting values of a product. The linking methods share one order: the
 * supplier is looked up first, then inside a transaction the product is set on the item, the item
 * is saved and the supplier's link recorded, with the commit last. Vincula adds the classification
 * between those steps, and CadastraTodos finds or registers each item's product itself. The
 * unlinking methods delete the XMLPRODUTO rows while the item still carries its product code.
 */
#include "purchases/VinculoXml.h"

#include "fiscal/nfe/modelo/GruposICMS.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/data/Query.h"
#include "purchases/Tabelas.h"
#include "registers/produtos/ProdutoFornecedor.h"

namespace qelt::purchases {

namespace {

// The classification of a product by the kind of the supplier's item.
struct TClasseProduto {
    const char* Situacao;
    const char* Csosn;
    const char* Cst;
    const char* Cfop;
    const char* CfopExterno;
    // True puts the company's default ICMS rates on the product; false writes 0 for both the
    // internal and the interstate rate.
    bool AliquotaEmpresa;
};
const TClasseProduto kSubstituicao{"F", "500", "060", "5405", "6404", false};
const TClasseProduto kReducao{"T", "102", "020", "5102", "6102", true};
const TClasseProduto kTributado{"T", "102", "000", "5102", "6102", true};

// Blank text and "SEM GTIN" in any letter case both mean the item has no bar code. Callers test
// this before searching by bar code, since such items would otherwise all match whichever product
// holds the same placeholder.
bool semGtin(const QString& barra) {
    const QString b = barra.trimmed();
    return b.isEmpty() || b.compare(QLatin1String("SEM GTIN"), Qt::CaseInsensitive) == 0;
}

} // namespace

void CompletaNcm(const core::TSessao& sessao, const TRegistro& item, QVariantMap& colunas) {
    if (item.S("NCM").trimmed().isEmpty()) return;
    const QString atual =
        data::ExecScalar(sessao.Banco(), QStringLiteral("SELECT NCM FROM PRODUTO WHERE CODIGO = :C"),
                         {{"C", item.I("ID_PRODUTO_LOC")}})
            .toString()
            .trimmed();
    // Only the map changes here; writing the column is left to the caller, so an NCM the product
    // already has never reaches it.
    if (atual.isEmpty()) colunas.insert(QStringLiteral("NCM"), item.S("NCM"));
}

void ConfereAliquotasPadrao(const QVariantMap& classificacao, double aliqIcms, double aliqIcmsExterno) {
    // Substitution items leave here: their rates are 0 by design, so empty company settings do not
    // concern them.
    if (classificacao.value(QStringLiteral("SITUACAO_TRIBUTARIA")).toString() != QLatin1String("T")) return;
    // The internal rate is tested first, so with both empty the message names that one. With 18
    // and 0 it names the interstate setting and the "ICMS Externo" box.
    const char* vazia = aliqIcms <= 0          ? "Alíquota de ICMS (ALIQ_ICMS)"
                        : aliqIcmsExterno <= 0 ? "Alíquota de ICMS Interestadual (ALIQ_ICMS_EXTERNO)"
                                               : nullptr;
    const char* onde = aliqIcms <= 0 ? "ICMS Interno" : "ICMS Externo";
    if (vazia)
        throw ECompra(QStringLiteral("A configuração \"%1\" do cadastro da empresa está vazia: o produto "
                                     "seria vendido sem ICMS. Informe-a antes de cadastrar produtos pela "
                                     "nota do fornecedor, em Empresa › Permissões › Imposto Padrão, quadro "
                                     "\"%2\", campo \"Aliq. ICMS\".")
                          .arg(QString::fromUtf8(vazia), QString::fromUtf8(onde)));
}

bool SituacaoSubstituicao(const QString& cst) {
    // the origin's digit and the situation retained before, of any origin
    const QString c = cst.trimmed();
    // Needs exactly three characters: "060" and "160" are both looked up as "60", while a bare
    // "60" is refused because its origin digit is absent.
    return c.size() == 3 && c[0].isDigit() && fiscal::nfe::BlocosSituacaoICMS(false, c.mid(1)).Retido;
}

// Exact match after trimming, so a CFOP written with a dot, such as "5.405", is not recognised.
bool CfopSubstituicao(const QString& cfop) {
    static const QStringList s = {"5401", "6401", "5403", "6403", "5405",
                                  "6405", "5409", "6409", "5404", "6404"};
    return s.contains(cfop.trimmed());
}

// Picks one of three fixed classes, and substitution wins over a base reduction. A purchase item
// with CST "000" and CFOP "5405" becomes kSubstituicao with both rates 0; under the NF-e variant
// the same item is taxed, since there only CFOP "5403" counts. An item with no substitution and
// REDBC 33.33 becomes kReducao, with CSTICMS "020" and REDUCAO_BASE 33.33.
QVariantMap ClassificacaoProduto(const TRegistro& item, double aliqIcms, double aliqIcmsExterno,
                                 TVarianteXml variante) {
    const QString cst = item.S("CST_E").trimmed(), cfop = item.S("CFOP_E").trimmed();
    const bool st =
        variante == TVarianteXml::Compra
            ? SituacaoSubstituicao(cst) || CfopSubstituicao(cfop)
            : SituacaoSubstituicao(cst) || cst == QLatin1String("010") || cfop == QLatin1String("5403");
    const double reducao = item.N("REDBC");
    // Must stay a reference: the REDUCAO_BASE test below compares addresses, and a copy would
    // never equal kReducao.
    const TClasseProduto& c = st ? kSubstituicao : reducao > 0 ? kReducao : kTributado;
    QVariantMap p{{"SITUACAO_TRIBUTARIA", c.Situacao},
                  {"CSOSN", c.Csosn},
                  {"CSTICMS", c.Cst},
                  {"CSTE", "49"},
                  {"CSTS", "99"},
                  {"CFOP", c.Cfop},
                  {"ALIQ_ICM", c.AliquotaEmpresa ? aliqIcms : 0.0},
                  {"ALIQ_ICMS_EXTERNO", c.AliquotaEmpresa ? aliqIcmsExterno : 0.0},
                  {"CFOP_EXTERNO", c.CfopExterno},
                  {"CSOSN_EXTERNO", c.Csosn},
                  {"CST_EXTERNO", c.Cst}};
    // Keyed on the chosen class and not on the value, so a substitution item with a reduction gets
    // no REDUCAO_BASE.
    if (&c == &kReducao) p.insert(QStringLiteral("REDUCAO_BASE"), reducao);
    // Each pair is the product's column and the staged one; they differ for COFINS. A zero rate
    // adds no key, so it cannot be taken for a rate the invoice gave.
    if (variante == TVarianteXml::NFe)
        for (const auto& [produto, staged] :
             {std::pair{"ALIQ_PIS", "ALIQ_PIS"}, std::pair{"ALIQ_COF", "ALIQ_COFINS"},
              std::pair{"ALIQ_IPI", "ALIQ_IPI"}})
            if (item.N(QLatin1String(staged)) > 0)
                p.insert(QLatin1String(produto), item.N(QLatin1String(staged)));
    return p;
}

// Throws when no invoice is staged, so it also serves as the check that there is something to
// link.
int TServicoVinculoXml::fornecedor() const {
    const auto cab = xml_.Cabecalho();
    if (!cab) throw ECompra(QStringLiteral("Não existe xml a p/ ser lido!"));
    return cab->I("ID_FORNECEDOR");
}

// Gathers the classification, the NCM and the CEST in one map, then lets PreencheTributacaoProduto
// decide which of them the product takes. Must run inside the caller's transaction, because the
// rate check comes after the write.
void TServicoVinculoXml::classifica(const TRegistro& item, int produto) {
    QVariantMap p =
        ClassificacaoProduto(item, xml_.Config().AliqIcms, xml_.Config().AliqIcmsExterno, xml_.Variante());
    // CompletaNcm finds the product through ID_PRODUTO_LOC, so a copy carries the code and the
    // item itself stays untouched.
    TRegistro comProduto = item;
    comProduto.Set("ID_PRODUTO_LOC", produto);
    CompletaNcm(xml_.Sessao(), comProduto, p);
    // Only a CEST of exactly 7 characters is passed on; a shorter, longer or empty one is dropped
    // without an error.
    if (item.S("CEST").size() == 7) p.insert(QStringLiteral("CEST"), item.S("CEST"));
    // a product that has its sale taxation keeps it: the link fills what is empty
    const QVariantMap escritas = registers::PreencheTributacaoProduto(xml_.Sessao(), produto, p);
    // Checks the columns returned by the fill and not the whole map: when they hold no
    // SITUACAO_TRIBUTARIA "T", empty company rates do not block the link.
    ConfereAliquotasPadrao(escritas, xml_.Config().AliqIcms, xml_.Config().AliqIcmsExterno);
}

void TServicoVinculoXml::Vincula(TRegistro& item, int produto, int grupo, double precoVenda) {
    if (item.I("ID_PRODUTO_LOC") >= 1) throw ECompra(QStringLiteral("Produto já vinculado!"));
    const auto p = xml_.produto(produto);
    if (!p) throw ECompra(QStringLiteral("Produto não encontrado!"));
    // Read before the transaction opens and the item changes, so a missing invoice header throws
    // with nothing touched.
    const int forn = fornecedor();
    data::TTransactionGuard guarda(xml_.Sessao().Banco());
    // The product goes on the item first; group and price are set after it, so the values given by
    // the caller are the ones saved.
    xml_.AlteraProduto(item, produto);
    item.Set("FK_GRUPO", grupo);
    item.Set("PR_VENDA", precoVenda);
    classifica(item, produto);
    item.Set("DESCRICAO_LOCAL", p->S("DESCRICAO"));
    xml_.salvaItem(item);
    xml_.gravaVinculo(forn, item);
    guarda.Commit();
}

std::optional<TProdutoBarra> TServicoVinculoXml::ProdutoComBarra(const TRegistro& item) const {
    if (item.I("ID_PRODUTO_LOC") >= 1) throw ECompra(QStringLiteral("Já existe produto vinculado!"));
    if (semGtin(item.S("CODBARRA"))) return std::nullopt;
    // Several products may share a bar code; ordering by CODIGO makes the lowest code the answer
    // each time.
    const auto p =
        LeLinha(xml_.Sessao().Banco(),
                QStringLiteral("SELECT FIRST 1 CODIGO, DESCRICAO FROM PRODUTO WHERE CODBARRA = :COD "
                               "ORDER BY CODIGO"),
                {{"COD", item.S("CODBARRA").trimmed()}});
    if (!p) return std::nullopt;
    return TProdutoBarra{p->I("CODIGO"), p->S("DESCRICAO")};
}

void TServicoVinculoXml::VinculaAoProduto(TRegistro& item, int produto) {
    const int forn = fornecedor();
    data::TTransactionGuard guarda(xml_.Sessao().Banco());
    xml_.AlteraProduto(item, produto);
    xml_.salvaItem(item);
    xml_.gravaVinculo(forn, item);
    guarda.Commit();
}

// Builds the column map in layers where a later insert replaces an earlier one: the company's
// defaults, the fixed and item values, then the classification. Nothing is written to the database
// here. `qtdMin` is 2 when the user registers the product and 1 when it is registered
// automatically.
QVariantMap TServicoVinculoXml::novoProduto(const TRegistro& item, int forn, double qtdMin) const {
    const TConfigXml& cfg = xml_.Config();
    QVariantMap p = cfg.PadraoProduto;
    const QDate hoje = xml_.Sessao().Hoje();
    const double custo = item.N("PRECO_S");
    // A price already on the item wins; otherwise cost plus the default profit. With a cost of 8
    // and LucroPadrao 35 the price is 10.80, and MARGEM is worked back from it as (10.80 / 8 - 1)
    // * 100 = 35.
    const double venda = item.N("PR_VENDA") > 0
                             ? item.N("PR_VENDA")
                             : br::ArredondarMeioAcima(custo * (1 + cfg.LucroPadrao / 100), 2);
    const std::pair<const char*, QVariant> valores[] = {
        {"ATIVO", "S"},
        {"DESCRICAO", item.S("DESCRICAO_LOCAL").left(100)},
        {"CODBARRA", item.S("CODBARRA")},
        {"REFERENCIA", item.S("REFERENCIA")},
        {"NCM", item.S("NCM")},
        {"ORIGEM", "0"},
        {"ULTFORN", forn},
        {"PR_CUSTO_ANTERIOR", 0},
        {"PR_VENDA_ANTERIOR", 0},
        {"ULT_COMPRA", 0},
        {"ULT_COMPRA_ANTERIOR", 0},
        {"PRECO_ATACADO", 0},
        {"QTD_ATACADO", 0},
        {"COMISSAO", 0},
        {"QTD_ATUAL", 0},
        {"QTD_FISCAL", 0},
        {"E_MEDIO", 0},
        {"EMPRESA", xml_.Sessao().Empresa},
        {"APLICACAO", ""},
        {"PRECO_VARIAVEL", "N"},
        {"GRADE", "N"},
        {"GRUPO", 1},
        {"UNIDADE", "UN"},
        {"QTD_MIN", qtdMin},
        {"TIPO", "00-MERCADORIA PARA REVENDA"},
        {"DT_CADASTRO", hoje},
        {"DATA_PRECO", hoje},
        {"PAGA_COMISSAO", "N"},
        {"EFISCAL", "S"},
        {"PR_CUSTO", custo},
        {"PR_CUSTO2", custo},
        {"PERC_CUSTO", 0},
        {"PR_VENDA", venda},
        // a product of no cost has no margin to show
        {"MARGEM", custo > 0 ? br::ArredondarMeioAcima((venda / custo - 1) * 100, 2) : 0.0}};
    for (const auto& [coluna, valor] : valores)
        p.insert(QLatin1String(coluna), valor);
    if (item.S("CEST").size() == 7) p.insert(QStringLiteral("CEST"), item.S("CEST"));
    const QVariantMap c = ClassificacaoProduto(item, cfg.AliqIcms, cfg.AliqIcmsExterno);
    // Checked before the map is returned, so a taxed product without company rates is refused
    // before it can be registered.
    ConfereAliquotasPadrao(c, cfg.AliqIcms, cfg.AliqIcmsExterno);
    for (auto it = c.begin(); it != c.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

QVariantMap TServicoVinculoXml::NovoProdutoDoItem(const TRegistro& item) const {
    if (item.I("ID_PRODUTO_LOC") >= 1) throw ECompra(QStringLiteral("Já existe produto vinculado!"));
    if (item.V("FK_GRUPO").isNull()) throw ECompra(QStringLiteral("Informe o grupo do Item!"));
    QVariantMap p = novoProduto(item, fornecedor(), 2);
    // Comes after the classification so that the item's own CSOSN replaces the derived one;
    // CSOSN_EXTERNO keeps the derived value.
    if (!item.S("CSOSN").trimmed().isEmpty()) p.insert(QStringLiteral("CSOSN"), item.S("CSOSN"));
    return p;
}

void TServicoVinculoXml::VinculaCadastrado(TRegistro& item, int produto) {
    const auto p = xml_.produto(produto);
    if (!p) throw ECompra(QStringLiteral("Produto não encontrado!"));
    const int forn = fornecedor();
    data::TTransactionGuard guarda(xml_.Sessao().Banco());
    xml_.AlteraProduto(item, produto);
    // Set after AlteraProduto so that the price saved in the register is the one that stays on the
    // item, as both sale and suggested price.
    item.Set("PR_VENDA", p->N("PR_VENDA"));
    item.Set("PR_SUGESTAO", p->N("PR_VENDA"));
    xml_.salvaItem(item);
    xml_.gravaVinculo(forn, item);
    guarda.Commit();
}

// Tries the bar code, then the exact description if the company allows it, and registers a product
// only when both find nothing. It opens no transaction itself; CadastraTodos calls it inside its
// own, so a registration and its link are committed together.
int TServicoVinculoXml::CadastraProdutoAuto(const TRegistro& item) {
    data::TConnection& conn = xml_.Sessao().Banco();
    QVariant achado;
    if (!semGtin(item.S("CODBARRA")))
        achado =
            data::ExecScalar(conn, "SELECT FIRST 1 CODIGO FROM PRODUTO WHERE CODBARRA = :B ORDER BY CODIGO",
                             {{"B", item.S("CODBARRA").trimmed()}});
    // A bar code match is never overridden by a name match, as this runs only while `achado` is
    // still null.
    if (achado.isNull() && xml_.Config().ConsiderarNome)
        achado =
            data::ExecScalar(conn, "SELECT FIRST 1 CODIGO FROM PRODUTO WHERE DESCRICAO = :D ORDER BY CODIGO",
                             {{"D", item.S("DESCRICAO_LOCAL")}});
    if (!achado.isNull()) return achado.toInt();
    return registers::InsereProdutoImportado(xml_.Sessao(), novoProduto(item, fornecedor(), 1));
}

bool TServicoVinculoXml::CadastraTodos() {
    if (!xml_.Config().AutoCadastro) return false;
    const int forn = fornecedor();
    data::TTransactionGuard guarda(xml_.Sessao().Banco());
    for (TRegistro& item : xml_.Itens()) {
        // Items linked earlier are passed over, so running this again affects only those still
        // without a product.
        if (item.I("ID_PRODUTO_LOC") >= 1) continue;
        // The search is done afresh for each item, so a product registered for one item can be
        // found by a later item with the same bar code.
        xml_.AlteraProduto(item, CadastraProdutoAuto(item));
        xml_.salvaItem(item);
        xml_.gravaVinculo(forn, item);
    }
    guarda.Commit();
    return true;
}

// Matches on supplier and product, not on the item, so other suppliers' links to the same product
// remain.
void TServicoVinculoXml::removeVinculos(int produto) {
    data::ExecStatement(
        xml_.Sessao().Banco(),
        QStringLiteral("DELETE FROM XMLPRODUTO WHERE ID_FORNECEDOR = :IDFORN AND ID_PRODUTO_LOCAL = "
                       ":ID_PROD_LOC"),
        {{"IDFORN", fornecedor()}, {"ID_PROD_LOC", produto}});
}

void TServicoVinculoXml::Desvincula(TRegistro& item) {
    data::TTransactionGuard guarda(xml_.Sessao().Banco());
    // Has to precede clearing the field, since the product code is what selects the links to
    // delete.
    if (item.I("ID_PRODUTO_LOC") > 0) removeVinculos(item.I("ID_PRODUTO_LOC"));
    item.Set("ID_PRODUTO_LOC", QVariant());
    xml_.salvaItem(item);
    guarda.Commit();
}

void TServicoVinculoXml::DesvinculaTodos() {
    data::TTransactionGuard guarda(xml_.Sessao().Banco());
    for (TRegistro& item : xml_.Itens())
        if (item.I("ID_PRODUTO_LOC") > 0) {
            // When two items share a product the first pass already deletes its links, and the
            // second delete simply matches no row.
            removeVinculos(item.I("ID_PRODUTO_LOC"));
            data::ExecStatement(
                xml_.Sessao().Banco(),
                QStringLiteral("UPDATE XML_DETAIL SET ID_PRODUTO_LOC = NULL WHERE CODIGO = :ID"),
                {{"ID", item.I("CODIGO")}});
        }
    guarda.Commit();
}

} // namespace qelt::purchases
