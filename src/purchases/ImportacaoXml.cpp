/*
 * Reads a supplier's NF-e into staging rows that belong to one user, and keeps those rows editable
 * until the purchase is finished. ImportaTexto parses the text and passes it to Importa, which
 * checks the recipient, clears the old staging and writes the header, the items and the
 * instalments in a single transaction. The user's code is the key that joins the three staging
 * tables, so a user holds one staged note at a time. Later edits change a TRegistro in memory
 * through the Altera methods and reach the database through GravaItem. The issuer is only looked
 * up during import; RegistraFornecedor creates it from the stored XML.
 */
#include "purchases/ImportacaoXml.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "purchases/ColunasImpostoCompra.h"
#include "purchases/EntradaFiscal.h"
#include "purchases/Tabelas.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/produtos/ProdutoFornecedor.h"

namespace qelt::purchases {

namespace {

// The staged item's columns a save writes back (the key and the header link never change).
const char* const kColunasDetalheXml[] = {
    "ID_PRODUTO_LOC", "FK_GRUPO",    "DESCRICAO_LOCAL",   "UND_S",       "CFOP_E",    "CST_E",
    "QUANT_S",        "QTD_TOTAL",   "PRECO_S",           "PRECO_CUSTO", "PR_MARGEM", "PR_SUGESTAO",
    "PR_VENDA",       "PR_ANTERIOR", "PR_VENDA_ANTERIOR", "CHECAR",      "OPERACAO"};

// Cutting after the upper-casing keeps the limit even when a letter grows, as "ß" does when it
// becomes "SS".
QString maiusculas(const QString& s, int tamanho) {
    return s.toUpper().left(tamanho);
}

} // namespace

// Without a linked product the mark is "S". The bar codes count only when the item's own is filled
// in, so two blank codes are no match.
void MarcaChecar(TRegistro& item, const std::optional<TRegistro>& p) {
    const bool confere = p && (item.S("DESCRICAO_LOCAL") == p->S("DESCRICAO") ||
                               (!item.S("CODBARRA").isEmpty() && item.S("CODBARRA") == p->S("CODBARRA")));
    item.Set("CHECAR", confere ? "N" : "S");
}

// A company that isn't found yields the struct's defaults: zero rates, every flag off and an empty
// PadraoProduto. A flag is on only for exactly "S"; null or any other text leaves it off.
TConfigXml LeConfigXml(data::TConnection& conn, int empresa) {
    TConfigXml c;
    const auto e = LeLinha(conn, QStringLiteral("SELECT * FROM EMPRESA WHERE CODIGO = :C"), {{"C", empresa}});
    if (!e) return c;
    c.LucroPadrao = e->N("LUCRO_PADRAO");
    c.RatearFrete = e->S("RATEAR_FRETE") == QLatin1String("S");
    c.AutoCadastro = e->S("AUTO_CADASTRO_PRODUTO") == QLatin1String("S");
    c.ConsiderarNome = e->S("CONSIDERAR_NOME") == QLatin1String("S");
    c.UF = e->S("UF");
    c.AliqIcms = e->N("ALIQ_ICMS");
    c.AliqIcmsExterno = e->N("ALIQ_ICMS_EXTERNO");
    // Left is the PRODUTO column, right the EMPRESA column that supplies its default. The names
    // differ in places: CSTE is filled from CST_ENTRADA and ALIQ_ICM from ALIQ_ICMS.
    const std::pair<const char*, const char*> padroes[] = {{"ALIQ_ICM", "ALIQ_ICMS"},
                                                           {"ALIQ_PIS", "ALIQ_PIS"},
                                                           {"ALIQ_COF", "ALIQ_COF"},
                                                           {"ALIQ_IPI", "ALIQ_IPI"},
                                                           {"CSTICMS", "CST_ICMS"},
                                                           {"CST_EXTERNO", "CST_EXTERNO"},
                                                           {"CSTE", "CST_ENTRADA"},
                                                           {"CSTS", "CST_SAIDA"},
                                                           {"CSTIPI", "CST_IPI"},
                                                           {"CSOSN", "CSOSN"},
                                                           {"CSOSN_EXTERNO", "CSOSN_EXTERNO"}};
    for (const auto& [produto, empresaCol] : padroes)
        c.PadraoProduto.insert(QLatin1String(produto), e->V(QLatin1String(empresaCol)));
    return c;
}

// Expects bare digits, because the length alone picks the mask and no check digit is verified.
// "12345678901" becomes "123.456.789-01" and "12345678000195" becomes "12.345.678/0001-95".
TDocumentoPessoa FormataDocumento(const QString& digitos) {
    const QString d = digitos.trimmed();
    if (d.size() == 11)
        return {d.left(3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.right(2),
                QStringLiteral("FÍSICA")};
    if (d.size() == 14)
        return {d.left(2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.right(2),
                QStringLiteral("JURÍDICA")};
    return {};
}

// The settings are read through sessao_, not the parameter, which has been moved from by then.
// This relies on sessao_ being declared before config_ in the class. They are read once, so a
// later change to EMPRESA isn't seen by this object.
TServicoXml::TServicoXml(core::TSessao sessao, TVarianteXml variante)
    : sessao_(std::move(sessao)), config_(LeConfigXml(sessao_.Banco(), sessao_.Empresa)),
      variante_(variante) {}

// While ID_FORNECEDOR is null the join finds no person, and the COALESCEs show the issuer's data
// kept from the note. Once the supplier is linked, the register's values take over wherever they
// aren't null.
std::optional<TRegistro> TServicoXml::Cabecalho() const {
    return LeLinha(
        sessao_.Banco(),
        QStringLiteral("SELECT M.*, COALESCE(P.RAZAO, M.EMITENTE_RAZAO) AS VIRTUAL_FORNECEDOR, "
                       "COALESCE(P.CNPJ, M.EMITENTE_CNPJ) AS VIRTUAL_CNPJ, COALESCE(P.UF, M.EMITENTE_UF) AS "
                       "VITUAL_UF FROM XML_MASTER M LEFT JOIN PESSOA P ON P.CODIGO = M.ID_FORNECEDOR "
                       "WHERE M.EMPRESA = :ID AND M.FK_USUARIO = :USU AND M.ORIGEM IS NULL"),
        {{"ID", sessao_.Empresa}, {"USU", sessao_.Usuario}});
}

// The left join keeps items that have no linked product; their VIRTUAL_ columns come back null.
// FK_XML_MASTER holds the user's code, which is why the session's user is bound as the header id.
std::vector<TRegistro> TServicoXml::Itens() const {
    return LeLinhas(
        sessao_.Banco(),
        QStringLiteral("SELECT D.*, P.DESCRICAO AS VIRTUAL_DESCRICAO, P.CODBARRA AS VIRTUAL_BARRA, "
                       "P.PR_VENDA AS VIRTUAL_PR_VENDA, P.PR_CUSTO AS VIRTUAL_PR_CUSTO, P.MARGEM AS "
                       "VIRTUAL_MARGEM, P.UNIDADE AS VIRTUAL_UNIDADE FROM XML_DETAIL D LEFT JOIN "
                       "PRODUTO P ON P.CODIGO = D.ID_PRODUTO_LOC WHERE D.FK_XML_MASTER = :ID AND "
                       "D.FKEMPRESA = :EMP ORDER BY D.CODIGO"),
        {{"ID", sessao_.Usuario}, {"EMP", sessao_.Empresa}});
}

// CODIGO breaks the tie between instalments that fall due on the same day, so the order stays
// stable.
std::vector<TRegistro> TServicoXml::Duplicatas() const {
    return LeLinhas(sessao_.Banco(),
                    QStringLiteral("SELECT * FROM XML_DUPLICATA WHERE FK_XML_MASTER = :CODIGO ORDER BY "
                                   "DATA_VENCIMENTO, CODIGO"),
                    {{"CODIGO", sessao_.Usuario}});
}

// Opens no transaction of its own, since Importa calls it inside the unit that then writes the new
// rows. The user's code is the only filter, so whatever this user has staged goes, for whichever
// company it was imported.
void TServicoXml::excluiStaging() {
    data::TConnection& conn = sessao_.Banco();
    const QVariantMap u{{"U", sessao_.Usuario}};
    data::ExecStatement(conn, QStringLiteral("DELETE FROM XML_MASTER WHERE CODIGO = :U"), u);
    data::ExecStatement(conn, QStringLiteral("DELETE FROM XML_DETAIL WHERE FK_XML_MASTER = :U"), u);
    data::ExecStatement(conn, QStringLiteral("DELETE FROM XML_DUPLICATA WHERE FK_XML_MASTER = :U"), u);
}

void TServicoXml::Exclui() {
    data::TTransactionGuard guarda(sessao_.Banco());
    excluiStaging();
    guarda.Commit();
}

// A code of zero or less means "no product" and is answered without a query, so callers can pass
// the link of an unlinked item directly.
std::optional<TRegistro> TServicoXml::produto(int codigo) const {
    if (codigo <= 0) return std::nullopt;
    return LeLinha(
        sessao_.Banco(),
        QStringLiteral("SELECT CODIGO, DESCRICAO, CODBARRA, PR_CUSTO, PR_VENDA, MARGEM, GRUPO FROM PRODUTO "
                       "WHERE CODIGO = :C"),
        {{"C", codigo}});
}

// When several products share the bar code the lowest CODIGO wins, so repeated imports pick the
// same one.
std::optional<TRegistro> TServicoXml::produtoPorGtin(const QString& gtin) const {
    const QString b = gtin.trimmed();
    if (b.isEmpty() || b.compare(QLatin1String("SEM GTIN"), Qt::CaseInsensitive) == 0) return std::nullopt;
    return LeLinha(
        sessao_.Banco(),
        QStringLiteral("SELECT FIRST 1 CODIGO, DESCRICAO, CODBARRA, PR_CUSTO, PR_VENDA, MARGEM, GRUPO "
                       "FROM PRODUTO WHERE CODBARRA = :B ORDER BY CODIGO"),
        {{"B", b}});
}

// Spreads the item's value net of discount over the new quantity: VL_ITEM 120 with DESCONTO 20
// over 8 units gives PRECO_S 12.50. With a quantity of zero or less there is nothing to divide by
// and PRECO_S keeps its former value.
void TServicoXml::AlteraQtdTotal(TRegistro& item, double qtdTotal) {
    item.Set("QTD_TOTAL", qtdTotal);
    if (qtdTotal > 0)
        item.Set("PRECO_S", br::ArredondaQuatroCasas((item.N("VL_ITEM") - item.N("DESCONTO")) / qtdTotal));
}

// Recomputes the unit price and the suggestion, and puts PR_VENDA back to the previous selling
// price, so a new margin changes what is suggested and discards a selling price typed before.
void TServicoXml::AlteraMargem(TRegistro& item, double margem) {
    item.Set("PR_MARGEM", margem);
    const double qtd = item.N("QTD_TOTAL");
    // DESCONTO is for the whole item while PRECO_E is per unit, so the discount is divided by the
    // quantity first. PRECO_E 10, DESCONTO 20 and 10 units give 8; a margin of 50 then suggests
    // 12.
    const double precoS =
        item.N("DESCONTO") > 0 && qtd > 0 ? item.N("PRECO_E") - item.N("DESCONTO") / qtd : item.N("PRECO_E");
    item.Set("PRECO_S", br::ArredondaQuatroCasas(precoS));
    item.Set("PR_SUGESTAO", br::ArredondaQuatroCasas(precoS + precoS * margem / 100));
    item.Set("PR_VENDA", item.N("PR_VENDA_ANTERIOR"));
}

// Changes the record in memory only; the caller saves it with GravaItem. A code of zero or less
// clears the link to null and leaves the prices as they are. The company's LucroPadrao, when above
// zero, takes precedence over the product's own MARGEM.
void TServicoXml::AlteraProduto(TRegistro& item, int codigo) const {
    item.Set("ID_PRODUTO_LOC", codigo > 0 ? QVariant(codigo) : QVariant());
    const auto p = produto(codigo);
    if (!p) return;
    item.Set("PR_ANTERIOR", p->N("PR_CUSTO"));
    item.Set("PR_VENDA_ANTERIOR", p->N("PR_VENDA"));
    AlteraMargem(item, config_.LucroPadrao > 0 ? config_.LucroPadrao : p->N("MARGEM"));
}

// CHECAR is worked out again from the linked product before the write, so it always reflects the
// description and bar code being saved. Runs inside the caller's transaction.
void TServicoXml::salvaItem(TRegistro& item) {
    MarcaChecar(item, produto(item.I("ID_PRODUTO_LOC")));
    QVariantMap v;
    // Only listed columns that the record carries are written: a partly filled record leaves the
    // others untouched in the table, and the VIRTUAL_ columns that Itens adds never reach the
    // update.
    for (const char* c : kColunasDetalheXml)
        if (item.Tem(QLatin1String(c))) v.insert(QLatin1String(c), item.V(QLatin1String(c)));
    // Replaces the value the loop may have put in with one cut to 100 characters; the caller's
    // record keeps its full text.
    v.insert(QStringLiteral("DESCRICAO_LOCAL"), item.S("DESCRICAO_LOCAL").left(100));
    AtualizaLinha(sessao_.Banco(), QStringLiteral("XML_DETAIL"), QStringLiteral("CODIGO"), item.I("CODIGO"),
                  v);
}

// Remembers how this supplier's product code maps to the shop's product, for insereItem to reuse
// on the next note. An item without a product, or a supplier not yet registered, has no link to
// store and is skipped.
void TServicoXml::gravaVinculo(int fornecedor, const TRegistro& item) {
    if (item.I("ID_PRODUTO_LOC") <= 0 || fornecedor <= 0) return;
    data::TConnection& conn = sessao_.Banco();
    // One supplier unit (QTD_E 1) equals QTD_S shop units. With QTD_S 12, a later note with 5
    // units of this product is staged with a total quantity of 60.
    QVariantMap v{{"UN_E", item.S("UND_E")},
                  {"UN_S", item.S("UND_S")},
                  {"FK_GRUPO", item.I("FK_GRUPO")},
                  {"QTD_E", 1},
                  {"QTD_S", item.N("QUANT_S")}};
    // the link remembers an entry CFOP the operator chose, never the supplier's exit code
    if (EhCfopEntrada(item.S("CFOP_E"))) v.insert(QStringLiteral("CFOP"), item.S("CFOP_E").trimmed());
    // Supplier, supplier's product code and company identify a link. Finding it first turns a
    // repeated save into an update, where an insert would add a second row for the same three
    // values.
    const QVariant existente = data::ExecScalar(
        conn,
        QStringLiteral(
            "SELECT FIRST 1 CODIGO FROM XMLPRODUTO WHERE ID_FORNECEDOR = :F AND ID_PRODUTO_FORN = :P "
            "AND FKEMPRESA = :E"),
        {{"F", fornecedor}, {"P", item.S("ID_PRODUTO_FOR")}, {"E", sessao_.Empresa}});
    if (!existente.isNull()) {
        AtualizaLinha(conn, QStringLiteral("XMLPRODUTO"), QStringLiteral("CODIGO"), existente, v);
        return;
    }
    v.insert(QStringLiteral("FKEMPRESA"), sessao_.Empresa);
    v.insert(QStringLiteral("ID_FORNECEDOR"), fornecedor);
    v.insert(QStringLiteral("ID_PRODUTO_LOCAL"), item.I("ID_PRODUTO_LOC"));
    v.insert(QStringLiteral("ID_PRODUTO_FORN"), item.S("ID_PRODUTO_FOR"));
    // The map's insert replaces a CODIGO already there, so the lambda can run again with another
    // key without leaving the old one behind.
    InsereComChave(conn, QStringLiteral("XMLPRODUTO"), QStringLiteral("CODIGO"), [&](int chave) {
        v.insert(QStringLiteral("CODIGO"), chave);
        InsereLinha(conn, QStringLiteral("XMLPRODUTO"), v);
    });
}

// The item and its link are committed together, so a saved item and the memory of its product
// don't drift apart when one of the writes fails.
void TServicoXml::GravaItem(TRegistro& item) {
    const auto cab = Cabecalho();
    data::TTransactionGuard guarda(sessao_.Banco());
    salvaItem(item);
    // a supplier not yet registered gets its links at the finish
    if (cab && cab->I("ID_FORNECEDOR") > 0) gravaVinculo(cab->I("ID_FORNECEDOR"), item);
    guarda.Commit();
}

// Looks up without registering, which lets Importa run without touching the people register. For a
// registered supplier `uf` is the register's state, even when the note gives another; otherwise it
// is the one on the note.
std::optional<int> TServicoXml::fornecedorCadastrado(const fiscal::nfe::NotaFiscal& nota, QString& uf) const {
    const auto& emitente = nota.NFe().Emit;
    const TDocumentoPessoa doc = FormataDocumento(emitente.CNPJCPF);
    // the supplier registered by hand keeps its punctuation, one imported before may not
    const std::optional<int> achado = registers::TServicoPessoa(sessao_).PessoaDoDocumento(doc.Texto);
    uf = achado ? data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT UF FROM PESSOA WHERE CODIGO = :C"),
                                   {{"C", *achado}})
                      .toString()
                : emitente.EnderEmit.UF;
    return achado;
}

int TServicoXml::FornecedorDaNota(const fiscal::nfe::NotaFiscal& nota, QString& uf) {
    if (const std::optional<int> achado = fornecedorCadastrado(nota, uf)) return *achado;
    const auto& emitente = nota.NFe().Emit;
    const TDocumentoPessoa doc = FormataDocumento(emitente.CNPJCPF);
    const auto& end = emitente.EnderEmit;
    uf = end.UF;
    // The document is stored with its punctuation, the same form fornecedorCadastrado searches by,
    // so the next note from this issuer finds this row. CEP is numeric in the note and gets its
    // leading zeros back: 1234567 becomes "01234567".
    return registers::TServicoPessoa(sessao_).InsereFornecedor(
        {{"RAZAO", emitente.xNome.left(100)},
         {"FANTASIA", emitente.xFant.left(100)},
         {"ENDERECO", end.xLgr},
         {"NUMERO", end.nro},
         {"BAIRRO", end.xBairro},
         {"MUNICIPIO", end.xMun},
         {"CODMUN", end.cMun},
         {"UF", end.UF},
         {"CEP", QStringLiteral("%1").arg(end.CEP, 8, 10, QLatin1Char('0'))},
         {"FONE1", end.fone},
         {"CNPJ", doc.Texto},
         {"TIPO", doc.Tipo},
         {"IE", emitente.IE}});
}

// Builds the whole row in memory and inserts it once. The order matters: the note's values come
// first, then a known product overrides some of them, then the taxes, and last the total quantity,
// which needs the earlier fields. `i` must be a valid index of the note's items.
void TServicoXml::insereItem(const fiscal::nfe::NotaFiscal& nota, int i, int fornecedor, bool simples) {
    const auto& det = nota.NFe().Det[i];
    const auto& prod = det.Prod;
    const auto& icms = det.Imposto.ICMS;
    TRegistro item;
    item.Set("FK_XML_MASTER", sessao_.Usuario);
    item.Set("FKEMPRESA", sessao_.Empresa);
    item.Set("ID_PRODUTO_FOR", prod.cProd.left(20));
    item.Set("REFERENCIA", maiusculas(prod.cProd, 20));
    item.Set("CFOP", prod.CFOP);
    item.Set("CFOP_E", prod.CFOP);
    item.Set("DESCRICAO_FORNECEDOR", maiusculas(prod.xProd, 150));
    QString local = prod.xProd.toUpper();
    if (!det.infAdProd.trimmed().isEmpty()) local += ' ' + det.infAdProd.toUpper();
    item.Set("DESCRICAO_LOCAL", local.left(100));
    item.Set("UND_E", maiusculas(prod.uCom, 3));
    item.Set("UND_S", maiusculas(prod.uCom, 3));
    item.Set("QUANT_E", prod.qCom);
    // One supplier unit counts as one shop unit until a stored link says otherwise.
    item.Set("QUANT_S", 1.0);
    item.Set("FK_GRUPO", 0);
    item.Set("PR_ANTERIOR", 0.0);
    item.Set("PRECO_CUSTO", 0.0);
    item.Set("PR_MARGEM", config_.LucroPadrao);
    item.Set("PR_SUGESTAO", 0.0);
    item.Set("PR_VENDA", 0.0);
    item.Set("PR_VENDA_ANTERIOR", 0.0);
    // EMBALAGEM starts as the quantity on the note; the total quantity further down is this times
    // QUANT_S.
    item.Set("EMBALAGEM", prod.qCom);
    item.Set("CEST", prod.CEST.left(8));
    // Only the NFe variant rounds the unit price to two decimals; the purchase keeps the note's
    // full precision.
    item.Set("PRECO_E",
             variante_ == TVarianteXml::NFe ? br::ArredondarMeioAcima(prod.vUnCom, 2) : prod.vUnCom);
    item.Set("VL_ITEM", prod.vProd);
    item.Set("TOTAL", prod.vProd - prod.vDesc);
    item.Set("PRECO_S", prod.vUnCom);
    item.Set("CODBARRA", prod.cEAN.left(20));
    item.Set("ID_PRODUTO_LOC", QVariant());
    item.Set("OPERACAO", QVariant()); // not yet handed to the price readjustment
    const bool nfe = variante_ == TVarianteXml::NFe;
    // The NFe variant searches neither the links nor the bar codes, so its items are staged with
    // no product.
    const auto vinculo =
        nfe ? std::nullopt
            : LeLinha(sessao_.Banco(),
                      QStringLiteral("SELECT FIRST 1 * FROM XMLPRODUTO WHERE ID_FORNECEDOR = :F AND "
                                     "ID_PRODUTO_FORN = :P AND FKEMPRESA = :E"),
                      {{"F", fornecedor}, {"P", prod.cProd}, {"E", sessao_.Empresa}});
    // A link may point to a product that no longer exists. Then p is empty and the bar code gets
    // its turn, as it does when there is no link.
    const auto p = vinculo ? produto(vinculo->I("ID_PRODUTO_LOCAL")) : std::nullopt;
    const auto mesmoGtin = nfe || p ? std::nullopt : produtoPorGtin(prod.cEAN);
    if (mesmoGtin) {
        // the shop's own bar code: the same product, not a second one to register
        AlteraProduto(item, mesmoGtin->I("CODIGO"));
        // The shop's own description replaces the supplier's, and MarcaChecar compares against it
        // at the end.
        item.Set("DESCRICAO_LOCAL", mesmoGtin->S("DESCRICAO").left(100));
        item.Set("FK_GRUPO", mesmoGtin->I("GRUPO"));
        item.Set("PR_VENDA", mesmoGtin->N("PR_VENDA"));
        item.Set("PR_VENDA_ANTERIOR", mesmoGtin->N("PR_VENDA"));
    }
    if (p) {
        // The stored link supplies what the operator settled earlier: unit, group and conversion
        // factor. The description and prices come from the product as it is now.
        AlteraProduto(item, p->I("CODIGO"));
        if (item.S("CFOP_E").isEmpty() && !vinculo->S("CFOP").isEmpty())
            item.Set("CFOP_E", vinculo->S("CFOP"));
        item.Set("DESCRICAO_LOCAL", p->S("DESCRICAO").left(100));
        item.Set("UND_S", vinculo->S("UN_S"));
        item.Set("FK_GRUPO", vinculo->I("FK_GRUPO"));
        // A factor of zero or less falls back to 1, as it would otherwise bring the total quantity
        // to zero.
        item.Set("QUANT_S", vinculo->N("QTD_S") > 0 ? vinculo->N("QTD_S") : 1.0);
        item.Set("PR_VENDA", p->N("PR_VENDA"));
        item.Set("PR_VENDA_ANTERIOR", p->N("PR_VENDA"));
    }
    item.Set("NCM", prod.NCM.left(10));
    item.Set("FRETE", prod.vFrete);
    item.Set("SEGURO", prod.vSeg);
    item.Set("DESPESAS", prod.vOutro);
    item.Set("DESCONTO", prod.vDesc);
    const QString cst = fiscal::CSTICMSToStr(icms.CST);
    // For an issuer in the simple regime CST_ICMS is fixed at "041" and the CSOSN is kept in its
    // own column. For the others the origin code is put in front of the CST: origin "1" with "00"
    // is staged as "100".
    if (simples) {
        item.Set("CST_E", nfe ? QStringLiteral("041") : cst);
        item.Set("CSOSN", fiscal::CSOSNIcmsToStr(icms.CSOSN));
        item.Set("CST_ICMS", "041");
    } else {
        item.Set("CST_E", fiscal::OrigToStr(icms.orig) + cst);
        item.Set("CST_ICMS", fiscal::OrigToStr(icms.orig) + cst);
    }
    // Overrides both branches above: outside the NFe variant, a CST of "00" with no ICMS amount is
    // staged as "041". CST_E isn't touched and still shows what the branch gave it.
    if (!nfe && cst == QLatin1String("00") && icms.vICMS == 0) item.Set("CST_ICMS", "041");
    const auto& imp = det.Imposto;
    // The tax columns come from shared tables of column name and reader, so a new tax column is
    // added there and not here. The second loop also leaves out columns the variant doesn't stage.
    for (const TColunaSituacaoCompra& c : ColunasSituacaoCompra())
        item.Set(QLatin1String(c.staging), c.texto(imp));
    for (const TColunaImpostoCompra& c : ColunasImpostoCompra())
        if (c.NaStaging(variante_)) item.Set(QLatin1String(c.staging), c.Valor(imp));
    // Has to follow EMBALAGEM, QUANT_S, VL_ITEM and DESCONTO, and replaces the PRECO_S set
    // earlier. Five boxes of 12 worth 300 without discount give a quantity of 60 and a PRECO_S of
    // 5.
    AlteraQtdTotal(item, item.N("EMBALAGEM") * item.N("QUANT_S"));
    MarcaChecar(item, p ? p : mesmoGtin);
    data::TConnection& conn = sessao_.Banco();
    // Copies the values, so anything set on the item after this point would not be inserted.
    QVariantMap v = item.Valores();
    InsereComChave(conn, QStringLiteral("XML_DETAIL"), QStringLiteral("CODIGO"), [&](int chave) {
        v.insert(QStringLiteral("CODIGO"), chave);
        InsereLinha(conn, QStringLiteral("XML_DETAIL"), v);
    });
}

// A header that already has its supplier returns at once, so calling it twice registers nothing
// new. `cab` itself isn't changed: use the returned code, or read the header again.
int TServicoXml::RegistraFornecedor(const TRegistro& cab) {
    if (cab.I("ID_FORNECEDOR") > 0) return cab.I("ID_FORNECEDOR");
    fiscal::nfe::TVizeNFe componente;
    componente.NotasFiscais().LoadFromString(cab.S("XML"));
    if (componente.NotasFiscais().Count() == 0)
        throw ECompra(QStringLiteral("O XML da nota importada não pôde ser lido: importe a nota novamente."));
    QString uf;
    const int fornecedor = FornecedorDaNota(componente.NotasFiscais()[0], uf);
    data::ExecStatement(sessao_.Banco(),
                        QStringLiteral("UPDATE XML_MASTER SET ID_FORNECEDOR = :F WHERE CODIGO = :U"),
                        {{"F", fornecedor}, {"U", cab.I("CODIGO")}});
    return fornecedor;
}

void TServicoXml::RegistraUnidades() {
    // Called for each item, so a unit shared by several items is passed several times. Items
    // without a unit are skipped.
    for (const TRegistro& i : Itens()) {
        const QString un = i.S("UND_E").toUpper();
        if (!un.isEmpty()) registers::RegistraUnidade(sessao_, un.left(2), un.left(30));
    }
}

// Compares digits only, so punctuation in the company's record makes no difference. A company
// without a CNPJ matches no recipient, and the question is then asked for every purchase note.
// Other variants aren't checked at all.
QString TServicoXml::DestinatarioAlheio(const fiscal::nfe::NotaFiscal& nota) const {
    if (variante_ != TVarianteXml::Compra) return {};
    const auto e = LeLinha(sessao_.Banco(),
                           QStringLiteral("SELECT RAZAO, FANTASIA, CNPJ FROM EMPRESA WHERE CODIGO = :C"),
                           {{"C", sessao_.Empresa}});
    auto digitos = [](const QString& s) {
        QString d;
        for (const QChar c : s)
            if (c.isDigit()) d += c;
        return d;
    };
    const QString empresa = e ? digitos(e->S("CNPJ")) : QString();
    const auto& dest = nota.NFe().Dest;
    const QString destinatario = digitos(dest.CNPJCPF);
    if (!empresa.isEmpty() && destinatario == empresa) return {};
    const QString nomeEmpresa = e ? (e->S("RAZAO").isEmpty() ? e->S("FANTASIA") : e->S("RAZAO")) : QString();
    const TDocumentoPessoa docDest = FormataDocumento(destinatario);
    const TDocumentoPessoa docEmpresa = FormataDocumento(empresa);
    // Importa cuts this text at its first blank line to reuse the facts without the question, so
    // no blank line may come before the question. Passing the four texts in one arg call keeps a
    // "%1" inside a name from being taken for a placeholder.
    return QStringLiteral("Esta NF-e não é destinada à empresa.\r\nDestinatário da nota: %1 (CNPJ/CPF %2)\r\n"
                          "Empresa: %3 (CNPJ %4)\r\n\r\nDeseja importá-la mesmo assim?")
        .arg(dest.xNome.isEmpty() ? QStringLiteral("não informado") : dest.xNome,
             docDest.Texto.isEmpty()
                 ? (destinatario.isEmpty() ? QStringLiteral("não informado") : destinatario)
                 : docDest.Texto,
             nomeEmpresa, docEmpresa.Texto.isEmpty() ? QStringLiteral("não informado") : docEmpresa.Texto);
}

// Spreads the difference between the note's TOTAL and SUB_TOTAL over the items by their share of
// the value, then per unit. With SUB_TOTAL 1000 and TOTAL 1100, an item worth 200 with 10 units
// gets 100 * 0.2 / 10 = 2. At PRECO_S 20 and margin 50 the suggestion becomes 33. A TOTAL below
// SUB_TOTAL gives a negative cost and lowers the suggestion.
void TServicoXml::rateia(const TRegistro& cab) {
    const double s = cab.N("SUB_TOTAL");
    // a note without product value has nothing to spread over
    if (s <= 0) return;
    const double extra = cab.N("TOTAL") - s;
    // Reads the rows back from the table, so the items must already be inserted in this
    // transaction.
    for (TRegistro& item : Itens()) {
        const double qtd = item.N("QTD_TOTAL");
        if (qtd <= 0) continue;
        const double custo = br::ArredondaQuatroCasas(extra * (item.N("VL_ITEM") / s) / qtd);
        item.Set("PRECO_CUSTO", custo);
        item.Set("PR_SUGESTAO",
                 br::ArredondaQuatroCasas((item.N("PRECO_S") + custo) * (1 + item.N("PR_MARGEM") / 100)));
        AtualizaLinha(sessao_.Banco(), QStringLiteral("XML_DETAIL"), QStringLiteral("CODIGO"),
                      item.I("CODIGO"), {{"PRECO_CUSTO", custo}, {"PR_SUGESTAO", item.N("PR_SUGESTAO")}});
    }
}

void TServicoXml::ImportaTexto(const QString& xml, bool aceitaDestinatario) {
    fiscal::nfe::TVizeNFe componente;
    componente.NotasFiscais().Clear();
    try {
        componente.NotasFiscais().LoadFromStringDeFora(xml, QStringLiteral("O XML da nota"));
    } catch (const std::exception& e) {
        // the file is there: it is the text that cannot be read as a note
        throw ECompra(
            QStringLiteral("O arquivo XML está danificado ou não é uma NF-e: %1\r\nPeça ao fornecedor "
                           "o XML da nota novamente.")
                .arg(QString::fromUtf8(e.what())));
    }
    // Loading can also end without an error and without a note. Blank text is let through, so that
    // Importa answers it with its own message.
    if (componente.NotasFiscais().Count() == 0 && !xml.trimmed().isEmpty())
        throw ECompra(
            QStringLiteral("O arquivo XML está danificado ou não é uma NF-e.\r\nPeça ao fornecedor o XML "
                           "da nota novamente."));
    Importa(componente.NotasFiscais(), aceitaDestinatario);
}

void TServicoXml::Importa(const fiscal::nfe::TNotasFiscais& notas, bool aceitaDestinatario) {
    if (notas.Count() == 0) throw ECompra(QStringLiteral("Não existe xml a p/ ser lido!"));
    const fiscal::nfe::NotaFiscal& nota = notas[0];
    const auto& nfe = nota.NFe();
    // The recipient is checked before the transaction opens and before anything is deleted, so a
    // refused note leaves the previous staging intact.
    const QString alheio = DestinatarioAlheio(nota);
    if (!alheio.isEmpty() && !aceitaDestinatario)
        throw ECompra(alheio.section(QStringLiteral("\r\n\r\n"), 0, 0) +
                      QStringLiteral("\r\n\r\nA nota não foi importada."));
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    // The new header takes the user's code as its key, so the old one has to be gone before the
    // insert.
    excluiStaging();
    QString uf;
    // 0: the issuer is registered only when the purchase is finished
    const int fornecedor = fornecedorCadastrado(nota, uf).value_or(0);
    const auto& t = nfe.Total.ICMSTot;
    TRegistro cab;
    cab.Set("CODIGO", sessao_.Usuario);
    cab.Set("FK_USUARIO", sessao_.Usuario);
    cab.Set("EMPRESA", sessao_.Empresa);
    cab.Set("ID_FORNECEDOR", fornecedor > 0 ? QVariant(fornecedor) : QVariant());
    // Filled only when the note was addressed to someone else and accepted anyway; null means the
    // question never came up.
    cab.Set("DEST_ACEITO_POR", alheio.isEmpty() ? QVariant() : QVariant(sessao_.Usuario));
    cab.Set("EMITENTE_RAZAO", nfe.Emit.xNome.left(100));
    cab.Set("EMITENTE_CNPJ", FormataDocumento(nfe.Emit.CNPJCPF).Texto);
    cab.Set("EMITENTE_UF", nfe.Emit.EnderEmit.UF.left(2));
    cab.Set("DATA_ENTRADA", sessao_.Hoje());
    cab.Set("DATA_EMISSAO_NF", nfe.Ide.dEmi.date());
    cab.Set("NOTA_FISCAL", QString::number(nfe.Ide.nNF));
    cab.Set("MODELO", QString::number(nfe.Ide.modelo));
    cab.Set("SERIE", QString::number(nfe.Ide.serie));
    cab.Set("CHAVE", nfe.procNFe.chNFe.left(44));
    // Compares the supplier's state with the company's: the same state gives "1102", a different
    // one "2102".
    cab.Set("CFOP", uf == config_.UF ? "1102" : "2102");
    cab.Set("XML", nota.XMLOriginal());
    for (const TColunaTotalCompra& c : ColunasTotalCompra())
        cab.Set(QLatin1String(c.staging), t.*c.membro);
    InsereLinha(conn, QStringLiteral("XML_MASTER"), cab.Valores());
    // MEI issuers are in the simple regime too
    const bool simples =
        nfe.Emit.CRT == fiscal::nfe::crtSimplesNacional || nfe.Emit.CRT == fiscal::nfe::crtMEI;
    for (int i = 0; i < nfe.Det.Count(); ++i)
        insereItem(nota, i, fornecedor, simples);
    // These three bases are summed from the staged items, so the update must come after the item
    // loop. COALESCE turns the sum of no rows into 0 instead of null.
    data::ExecStatement(
        conn,
        QStringLiteral("UPDATE XML_MASTER SET BASE_PIS = (SELECT COALESCE(SUM(BASE_PIS), 0) FROM "
                       "XML_DETAIL WHERE FK_XML_MASTER = :U), BASE_COFINS = (SELECT "
                       "COALESCE(SUM(BASE_COFINS), 0) FROM XML_DETAIL WHERE FK_XML_MASTER = :U), "
                       "BASE_IPI = (SELECT COALESCE(SUM(BASE_IPI), 0) FROM XML_DETAIL WHERE "
                       "FK_XML_MASTER = :U) WHERE CODIGO = :U"),
        {{"U", sessao_.Usuario}});
    // The variant is tested in the loop condition, so only a purchase stages instalments.
    for (int i = 0; variante_ == TVarianteXml::Compra && i < nfe.Cobr.Dup.Count(); ++i) {
        const auto& d = nfe.Cobr.Dup[i];
        QVariantMap v{{"FK_XML_MASTER", sessao_.Usuario},
                      {"DATA_VENCIMENTO", d.dVenc.date()},
                      {"DOCUMENTO", d.nDup.left(20)},
                      {"VALOR", d.vDup}};
        InsereComChave(conn, QStringLiteral("XML_DUPLICATA"), QStringLiteral("CODIGO"), [&](int chave) {
            v.insert(QStringLiteral("CODIGO"), chave);
            InsereLinha(conn, QStringLiteral("XML_DUPLICATA"), v);
        });
    }
    // Runs after the items exist, as it reads and updates them, and before the commit, so that the
    // costs belong to the same unit as the note.
    if (config_.RatearFrete && variante_ == TVarianteXml::Compra) rateia(cab);
    guarda.Commit();
}

} // namespace qelt::purchases
