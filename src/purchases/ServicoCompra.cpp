/*
 * Creates, saves and totals purchases and their items, keeping the header's sums in step with the
 * item rows. A typed purchase goes from NovaCompra through GravaCompra, which gives it the ID that
 * items need; an item goes from ItemNovo through AplicaProduto and ValidaQtdPreco to GravaItem,
 * which ends in RecalculaTotais. AdicionaPelaCaixa is the short path that inserts an item straight
 * from the product. A purchase read from XML keeps the invoice's own taxes and totals, so the tax
 * and total steps test that flag first. Refusals are raised as ECompra.
 */
#include "purchases/ServicoCompra.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/Query.h"
#include "purchases/EntradaFiscal.h"

namespace qelt::purchases {

namespace {

// The header's money columns: NovaCompra starts them all at zero, and GravaCompra writes those the
// record holds, read as numbers.
const char* const kDinheiroCompra[] = {"SUBTOTAL", "FRETE",     "DESPESAS",  "SEGURO",    "DESCONTO",
                                       "BASE_ICM", "TOTAL_ICM", "BASE_IPI",  "TOTAL_IPI", "BASE_ST",
                                       "TOTAL_ST", "BASE_PIS",  "TOTAL_PIS", "BASE_COF",  "TOTAL_COF",
                                       "BASE_FCP", "TOTAL"};
const char* const kZeradosItem[] = {
    "VL_UNITARIO", "VL_ITEM",     "BASE_ICMS",   "ALIQ_ICMS",        "VL_ICMS",  "BASE_IPI", "ALIQ_IPI",
    "VL_IPI",      "BASE_PIS",    "ALIQ_PIS",    "VL_PIS",           "BASE_COF", "ALIQ_COF", "VL_COF",
    "BASE_ST",     "VL_ST",       "FRETE1",      "DESPESA",          "SEGURO",   "DESCONTO", "QTD_DEVOLVIDA",
    "PR_VENDA",    "PR_ANTERIOR", "PR_SUGESTAO", "PR_VENDA_ANTERIOR"};
// The header columns the entry writes (the XML and the duplicates flag stay the import's).
const char* const kColunasCompra[] = {
    "EMPRESA", "DTENTRADA", "DTEMISSAO", "FORNECEDOR", "NOME",      "NR_NOTA",   "MODELO",   "SERIE",
    "CHAVE",   "STATUS",    "GERA_CP",   "GERA_ES",    "AJUSTA_PV", "AJUSTA_PC", "EHFISCAL", "LEUXML"};
// These names also appear in the refusal message, so they are what the user reads.
const char* const kObrigatoriosCompra[] = {"DTENTRADA", "DTEMISSAO", "FORNECEDOR", "STATUS"};
// TOTAL and VL_OPERACAO are left out on purpose of this list: they are derived in
// CompletaTotaisItens, and a value set on the record under those names is not saved by GravaItem.
const char* const kColunasItem[] = {"FK_COMPRA",    "EMPRESA",
                                    "ITEM",         "FK_PRODUTO",
                                    "DESCRICAO",    "CFOP",
                                    "CST_ICM",      "CSOSN",
                                    "CST_PIS",      "CST_COF",
                                    "CST_IPI",      "QTD",
                                    "VL_UNITARIO",  "VL_ITEM",
                                    "BASE_ICMS",    "ALIQ_ICMS",
                                    "VL_ICMS",      "BASE_IPI",
                                    "ALIQ_IPI",     "VL_IPI",
                                    "BASE_PIS",     "ALIQ_PIS",
                                    "VL_PIS",       "BASE_COF",
                                    "ALIQ_COF",     "VL_COF",
                                    "BASE_ST",      "ALIQ_ST",
                                    "VL_ST",        "VFCP",
                                    "FRETE1",       "DESPESA",
                                    "SEGURO",       "DESCONTO",
                                    "PR_ANTERIOR",  "PR_MARGEM",
                                    "PR_SUGESTAO",  "PR_VENDA_ANTERIOR",
                                    "PR_VENDA",     "GERA_CP",
                                    "GERA_ES",      "SITUACAO",
                                    "EH_FISCAL",    "FK_USUARIO",
                                    "QTD_DEVOLVIDA"};

// Decimal results kept at the column's scale: no binary noise reaches the database.
double D6(double v) {
    // For example 3 * 0.1 gives 0.30000000000000004 in binary and is kept as 0.3.
    return br::ArredondarMeioAcima(v, 6);
}

// Picks the listed columns that the record really has. A column the record lacks stays out of the
// map instead of going in as null, and a column outside the list is ignored even when the record
// has it.
QVariantMap colunas(const TRegistro& r, const auto& nomes) {
    QVariantMap v;
    for (const char* c : nomes) {
        const QString nome = QLatin1String(c);
        if (r.Tem(nome)) v.insert(nome, r.V(nome));
    }
    return v;
}

// The typed item's entry: its supplier's state against the shop's, the product's purpose.
TOperacaoEntrada entradaDigitada(data::TConnection& conn, const QString& ufEmpresa, int fornecedor,
                                 int produto) {
    // Substituicao keeps its default here; GravaItem sets it later, once the item's ST data is
    // known.
    TOperacaoEntrada op;
    op.UfFornecedor =
        data::ExecScalar(conn, QStringLiteral("SELECT UF FROM PESSOA WHERE CODIGO = :C"), {{"C", fornecedor}})
            .toString();
    op.UfEmpresa = ufEmpresa;
    op.Destino = DestinoDoProduto(conn, produto);
    return op;
}

} // namespace

TServicoCompra::TServicoCompra(core::TSessao sessao)
    : sessao_(std::move(sessao)), config_(LeConfigCompra(sessao_.Banco(), sessao_.Empresa)) {}

TRegistro TServicoCompra::NovaCompra() const {
    TRegistro c;
    // ID 0 marks a purchase not stored yet; GravaCompra then inserts it and sets the real one.
    c.Set("ID", 0);
    c.Set("STATUS", "A");
    // The clock is read once for both dates, so entry and emission cannot fall on different days
    // around midnight.
    const QDate hoje = (Relogio ? *Relogio : os::RelogioSistema()).Agora().date();
    c.Set("DTENTRADA", hoje);
    c.Set("DTEMISSAO", hoje);
    for (const char* m : kDinheiroCompra)
        c.Set(QLatin1String(m), 0.0);
    for (const char* s : {"GERA_CP", "GERA_ES", "AJUSTA_PV", "AJUSTA_PC"})
        c.Set(QLatin1String(s), "S");
    c.Set("LEUXML", "N");
    c.Set("EHFISCAL", "N");
    c.Set("EMPRESA", sessao_.Empresa);
    return c;
}

// Checks first and opens the transaction only after every refusal has had its chance. An ID above
// zero that exists in COMPRA is updated; anything else is inserted under a new key, which is set
// back on the caller's record so that the next save updates the same row.
int TServicoCompra::GravaCompra(TRegistro& compra) {
    for (const char* c : kObrigatoriosCompra) {
        // A supplier code of 0 or less counts as not filled, since as text "0" would pass the
        // empty test.
        const QVariant v = compra.V(QLatin1String(c));
        if (v.isNull() || v.toString().trimmed().isEmpty() ||
            (QLatin1String(c) == "FORNECEDOR" && v.toInt() <= 0))
            throw ECompra(QStringLiteral("Preencha o campo %1: ele é obrigatório.").arg(QLatin1String(c)));
    }
    // goods cannot come in before their note was issued
    const QDate entrada = compra.V("DTENTRADA").toDate(), emissao = compra.V("DTEMISSAO").toDate();
    // Equal dates pass: goods may arrive on the day the note was issued.
    if (entrada.isValid() && emissao.isValid() && entrada < emissao)
        throw ECompra(
            QStringLiteral("A data de entrada (%1) não pode ser anterior à data de emissão da nota (%2).")
                .arg(entrada.toString(QStringLiteral("dd/MM/yyyy")),
                     emissao.toString(QStringLiteral("dd/MM/yyyy"))));
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    QVariantMap v = colunas(compra, kColunasCompra);
    for (const char* m : kDinheiroCompra)
        if (compra.Tem(QLatin1String(m))) v.insert(QLatin1String(m), compra.N(QLatin1String(m)));
    const bool existe = compra.I("ID") > 0 &&
                        data::ExecScalar(conn, QStringLiteral("SELECT COUNT(*) FROM COMPRA WHERE ID = :ID"),
                                         {{"ID", compra.I("ID")}})
                                .toInt() > 0;
    if (existe) {
        AtualizaLinha(conn, QStringLiteral("COMPRA"), QStringLiteral("ID"), compra.I("ID"), v);
    } else {
        const int id = InsereComChave(conn, QStringLiteral("COMPRA"), QStringLiteral("ID"), [&](int chave) {
            // The key is put in the map inside the callback, so the row is written with the key
            // this call was handed, replacing an ID from an earlier call.
            v.insert(QStringLiteral("ID"), chave);
            InsereLinha(conn, QStringLiteral("COMPRA"), v);
        });
        compra.Set("ID", id);
    }
    guarda.Commit();
    return compra.I("ID");
}

double TServicoCompra::CustoProduto(int produto) const {
    return data::ExecScalar(sessao_.Banco(), "SELECT PR_CUSTO FROM PRODUTO WHERE CODIGO = :C",
                            {{"C", produto}})
        .toDouble();
}

TRegistro TServicoCompra::Compra(int id) const {
    // The VIRTUAL_ columns come from the supplier's row for display. They are not in
    // kColunasCompra, so saving this record again does not try to write them to COMPRA. The LEFT
    // JOIN still finds a purchase whose supplier row is gone.
    auto c =
        LeLinha(sessao_.Banco(),
                QStringLiteral("SELECT C.*, P.RAZAO AS VIRTUAL_FORNECEDOR, P.UF AS VIRTUAL_UF, P.CNPJ AS "
                               "VIRTUAL_CNPJ FROM COMPRA C LEFT JOIN PESSOA P ON P.CODIGO = C.FORNECEDOR "
                               "WHERE C.ID = :ID"),
                {{"ID", id}});
    if (!c) throw ECompra(QStringLiteral("Compra %1 não encontrada.").arg(id));
    return *c;
}

void TServicoCompra::AplicaChave(TRegistro& compra, const QString& chave) {
    // A purchase read from XML already has its key and note data from the invoice, and an empty
    // key is no key to apply: both leave the record untouched.
    if (LeuXml(compra) || chave.trimmed().isEmpty()) return;
    if (!fiscal::DigitoChaveConfere(chave)) throw ECompra(QStringLiteral("Chave da NFe é Inválida"));
    const QString k = chave.trimmed();
    compra.Set("CHAVE", k);
    // Fixed positions of the NF-e access key, counted from 0: model at 20 to 21, series at 22 to
    // 24, number at 25 to 33. The series stays text with its zeros ("001"), while the number goes
    // through an integer and loses them: "000001234" becomes "1234".
    compra.Set("MODELO", k.mid(20, 2));
    compra.Set("SERIE", k.mid(22, 3));
    compra.Set("NR_NOTA", QString::number(k.mid(25, 9).toLongLong()));
    compra.Set("EHFISCAL", k.size() == 44 ? "S" : "N");
}

void TServicoCompra::CalculaTotal(TRegistro& compra) {
    // Subtotal 100, IPI 10, freight 5 and discount 3 give 112. The same sum is written in SQL by
    // AdicionaPelaCaixa and RecalculaTotais, so a term added here has to be added in both, or the
    // total on screen and the stored one part ways.
    compra.Set("TOTAL", D6(compra.N("SUBTOTAL") + compra.N("TOTAL_IPI") + compra.N("FRETE") +
                           compra.N("DESPESAS") + compra.N("SEGURO") - compra.N("DESCONTO")));
}

std::vector<TRegistro> TServicoCompra::Itens(int compra) const {
    return LeLinhas(sessao_.Banco(),
                    QStringLiteral("SELECT * FROM COMPRA_ITENS WHERE FK_COMPRA = :ID ORDER BY ITEM"),
                    {{"ID", compra}});
}

TRegistro TServicoCompra::ItemNovo(const TRegistro& compra) const {
    TRegistro i;
    i.Set("ID", 0);
    // One past the highest number in use, so a gap in the middle is not filled: items 1, 2 and 4
    // give 5, and a purchase without items gives 1. GravaItem also calls this method just to get
    // this number.
    i.Set("ITEM", data::ExecScalar(sessao_.Banco(),
                                   QStringLiteral("SELECT COALESCE(MAX(ITEM), 0) + 1 FROM COMPRA_ITENS "
                                                  "WHERE FK_COMPRA = :C"),
                                   {{"C", compra.I("ID")}})
                      .toInt());
    i.Set("FK_COMPRA", compra.I("ID"));
    i.Set("EMPRESA", compra.I("EMPRESA"));
    i.Set("QTD", 1.0);
    for (const char* z : kZeradosItem)
        i.Set(QLatin1String(z), 0.0);
    // A starting margin; AplicaProduto sets it again and may take the product's own.
    i.Set("PR_MARGEM", config_.LucroPadrao);
    i.Set("GERA_CP", compra.S("AJUSTA_PV"));
    i.Set("GERA_ES", compra.S("GERA_ES"));
    i.Set("SITUACAO", compra.S("STATUS"));
    i.Set("CFOP", "1102");
    i.Set("CST_ICM", "041");
    return i;
}

// Copies the product's data into the item and works out its entry code and prices. The item needs
// FK_COMPRA of a saved purchase, as ItemNovo sets it, because the supplier is looked up in the
// stored COMPRA row.
void TServicoCompra::AplicaProduto(TRegistro& item, int produto) const {
    const auto p =
        LeLinha(sessao_.Banco(),
                QStringLiteral("SELECT DESCRICAO, PR_CUSTO, PR_VENDA, MARGEM, CSTE, CSTIPI, ALIQ_PIS, "
                               "ALIQ_COF, CSOSN FROM PRODUTO WHERE CODIGO = :C"),
                {{"C", produto}});
    if (!p) throw ECompra(QStringLiteral("Produto não encontrado!"));
    item.Set("FK_PRODUTO", produto);
    item.Set("DESCRICAO", p->S("DESCRICAO"));
    item.Set("VL_UNITARIO", p->N("PR_CUSTO"));
    // The cost before this purchase, kept beside the unit value, which the user may change
    // afterwards.
    item.Set("PR_ANTERIOR", p->N("PR_CUSTO"));
    item.Set("CST_PIS", p->S("CSTE"));
    item.Set("CST_COF", p->S("CSTE"));
    item.Set("CST_IPI", p->S("CSTIPI"));
    item.Set("ALIQ_PIS", p->N("ALIQ_PIS"));
    item.Set("ALIQ_COF", p->N("ALIQ_COF"));
    // The configured margin wins whenever it is above zero: configured 30 and product 45 give 30,
    // configured 0 gives 45.
    item.Set("PR_MARGEM", config_.LucroPadrao > 0 ? config_.LucroPadrao : p->N("MARGEM"));
    item.Set("PR_VENDA_ANTERIOR", p->N("PR_VENDA"));
    if (config_.PesquisaPorParte) item.Set("CSOSN", p->S("CSOSN"));
    const int fornecedor =
        data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT FORNECEDOR FROM COMPRA WHERE ID = :C"),
                         {{"C", item.I("FK_COMPRA")}})
            .toInt();
    item.Set("CFOP", CfopEntrada(entradaDigitada(sessao_.Banco(), config_.UF, fornecedor, produto)));
    // Has to come last: it multiplies the quantity by the unit value and applies the margin, both
    // set above.
    ValidaQtdPreco(item);
}

// All four refusals come before the first write, so a refused item keeps its earlier values. The
// limits themselves are accepted: a quantity of 9999 and a value of 999999 pass, and so does a
// quantity of 0.
void TServicoCompra::ValidaQtdPreco(TRegistro& item) {
    const double qtd = item.N("QTD");
    if (qtd < 0) throw ECompra(QStringLiteral("Quantidade Inválida!"));
    if (qtd > 9999) throw ECompra(QStringLiteral("Quantidade maior que o permitido!"));
    // the value about to be stored is the one checked, not the one it replaces
    const double valor = D6(qtd * item.N("VL_UNITARIO"));
    if (valor < 0) throw ECompra(QStringLiteral("Valor Inválido!"));
    if (valor > 999999) throw ECompra(QStringLiteral("Valor maior que o permitido!"));
    AplicaMargemItem(item);
    item.Set("VL_ITEM", valor);
    // The ICMS base restarts from the item's value, so VL_ICMS has to be worked out again with
    // CalculaIcms after this.
    item.Set("BASE_ICMS", valor);
}

void TServicoCompra::AplicaMargemItem(TRegistro& item) {
    const double unitario = item.N("VL_UNITARIO");
    // The margin is a percentage over cost. Cost 3.33 with margin 30 gives a suggestion of 4.329,
    // kept at four decimals, and a sale price of 4.33, rounded to cents from that suggestion.
    const double sugestao = br::ArredondarMeioAcima(unitario + item.N("PR_MARGEM") * unitario / 100, 4);
    item.Set("PR_SUGESTAO", sugestao);
    item.Set("PR_VENDA", br::ArredondaReais(sugestao));
}

void TServicoCompra::CalculaIcms(TRegistro& item) {
    // The rate is a percentage: base 250 at 18 gives 45.
    item.Set("VL_ICMS", D6(item.N("ALIQ_ICMS") * item.N("BASE_ICMS") / 100));
}

// Saves one item and brings the purchase's totals up to date in the same transaction. For a typed
// purchase the contribution bases, taxes and entry code are worked out first and set on the
// caller's item too, so the record shows what was stored. Returns the item's ID.
int TServicoCompra::GravaItem(const TRegistro& compra, TRegistro& item) {
    if (item.S("DESCRICAO").trimmed().isEmpty())
        throw ECompra(QStringLiteral("Informe a Descrição do Produto"));
    if (compra.I("ID") <= 0) throw ECompra(QStringLiteral("Grave a compra antes dos itens."));
    if (item.I("FK_PRODUTO") <= 0)
        throw ECompra(QStringLiteral("Preencha o campo FK_PRODUTO: ele é obrigatório."));
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    item.Set("FK_COMPRA", compra.I("ID"));
    // Filled only when the record has no such column; a company already on the item stands.
    if (!item.Tem("EMPRESA")) item.Set("EMPRESA", compra.I("EMPRESA"));
    item.Set("FK_USUARIO", sessao_.Usuario);
    // Items of a purchase read from XML skip this whole block and keep the taxes the invoice
    // brought.
    if (!LeuXml(compra)) {
        const double valor = item.N("VL_ITEM");
        for (const char* b : {"BASE_PIS", "BASE_COF", "BASE_IPI"})
            item.Set(QLatin1String(b), valor);
        // Each tax is rounded to cents per item: 33.33 at 1.65 percent is 0.549945 and is stored
        // as 0.55. The header's totals are sums of these rounded values.
        item.Set("VL_PIS", br::ArredondaReais(item.N("ALIQ_PIS") * valor / 100));
        item.Set("VL_COF", br::ArredondaReais(item.N("ALIQ_COF") * valor / 100));
        item.Set("VL_IPI", br::ArredondaReais(item.N("ALIQ_IPI") * valor / 100));
        item.Set("EH_FISCAL", compra.S("EHFISCAL"));
        TOperacaoEntrada op = entradaDigitada(conn, config_.UF, compra.I("FORNECEDOR"), item.I("FK_PRODUTO"));
        // the code the rule gives without ST is the default, replaced once the item shows ST;
        // a code typed otherwise stands
        const QString semSt = CfopEntrada(op);
        // The order matters: `semSt` was taken while Substituicao still had its default. Set
        // earlier, the comparison below would be made against the ST code, and an item still on
        // the default would not be recognised.
        op.Substituicao = RecebidaComSubstituicao(item.S("CST_ICM"), item.S("CSOSN"), {}, item.N("VL_ST"));
        if (item.S("CFOP").trimmed().isEmpty() || item.S("CFOP").trimmed() == semSt)
            item.Set("CFOP", CfopEntrada(op));
        // The ICMS fields are worked on as a copy, which goes back to the item only when the rule
        // returns true. It runs after the CFOP is settled because the rule receives that code.
        QVariantMap icms{{"CST_ICM", item.V("CST_ICM")},
                         {"BASE_ICMS", item.V("BASE_ICMS")},
                         {"ALIQ_ICMS", item.V("ALIQ_ICMS")},
                         {"VL_ICMS", item.V("VL_ICMS")}};
        if (AplicaCreditoEntrada(icms, op.Destino, op.Substituicao, item.S("CFOP")))
            for (auto it = icms.cbegin(); it != icms.cend(); ++it)
                item.Set(it.key(), it.value());
    }
    // Taken after the last tax and code change: a column set on the item below this line reaches
    // the database only if it is also put in the map, as ITEM and ID are.
    QVariantMap v = colunas(item, kColunasItem);
    const bool existe =
        item.I("ID") > 0 &&
        data::ExecScalar(conn, QStringLiteral("SELECT COUNT(*) FROM COMPRA_ITENS WHERE ID = :ID"),
                         {{"ID", item.I("ID")}})
                .toInt() > 0;
    if (existe) {
        AtualizaLinha(conn, QStringLiteral("COMPRA_ITENS"), QStringLiteral("ID"), item.I("ID"), v);
    } else {
        // A number already on the item is kept; only 0 asks for the next free one.
        if (!item.I("ITEM")) item.Set("ITEM", ItemNovo(compra).I("ITEM"));
        v.insert(QStringLiteral("ITEM"), item.I("ITEM"));
        const int id =
            InsereComChave(conn, QStringLiteral("COMPRA_ITENS"), QStringLiteral("ID"), [&](int chave) {
                v.insert(QStringLiteral("ID"), chave);
                InsereLinha(conn, QStringLiteral("COMPRA_ITENS"), v);
            });
        item.Set("ID", id);
    }
    // the other items are as they were: only this one's own totals are written again
    if (!LeuXml(compra)) RecalculaTotais(compra.I("ID"), item.I("ID"));
    // The item and the totals that depend on it are one unit, so the commit waits for the
    // recalculation.
    guarda.Commit();
    return item.I("ID");
}

void TServicoCompra::ExcluiItem(const TRegistro& compra, int item) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    // The rows that refer to the item are deleted before the item itself, so none is left pointing
    // to a missing row.
    for (const char* t : {"COMPRA_GRADE", "COMPRA_LOTE"})
        data::ExecStatement(conn,
                            QStringLiteral("DELETE FROM %1 WHERE FK_ITENS_COMPRA = :I").arg(QLatin1String(t)),
                            {{"I", item}});
    data::ExecStatement(conn, QStringLiteral("DELETE FROM COMPRA_ITENS WHERE ID = :I AND FK_COMPRA = :C"),
                        {{"I", item}, {"C", compra.I("ID")}});
    // Without an item argument every remaining item is refreshed and the header summed again.
    // After the last item goes, the sums become 0 and TOTAL holds just freight, expenses and
    // insurance less the discount.
    if (!LeuXml(compra)) RecalculaTotais(compra.I("ID"));
    guarda.Commit();
}

// The quantity typed before the first asterisk: "3*789" gives 3. Text without an asterisk, or with
// something unreadable before it, counts as 1.
double TServicoCompra::QuantidadeDaCaixa(const QString& texto) {
    const int estrela = texto.indexOf('*');
    if (estrela < 0) return 1;
    bool ok = false;
    const double q = LeNumero(texto.left(estrela), &ok);
    return ok ? q : 1;
}

// Adds one item from the box's text and returns its ID, or 0 for a purchase read from XML, which
// takes no items here. The header grows by the item's value instead of being summed again:
// subtotal 100 and an item of 7.50 give 107.50. In that UPDATE the TOTAL expression adds :V
// itself, since it starts from the SUBTOTAL the row had before.
int TServicoCompra::AdicionaPelaCaixa(const TRegistro& compra, const QString& texto, int produto) {
    if (LeuXml(compra)) return 0;
    if (compra.I("ID") <= 0) throw ECompra(QStringLiteral("Grave a compra antes dos itens."));
    data::TConnection& conn = sessao_.Banco();
    const double qtd = QuantidadeDaCaixa(texto);
    // one transaction, and texts that never change: the scanner's path stays short
    data::TTransactionGuard guarda(conn);
    // One query brings the product, the supplier's state and the next item number. The values are
    // read by position below (0 description, 1 cost, 2 sale price, 3 state, 4 item number), so the
    // SELECT's column order is part of the code.
    const auto p = data::ExecPreparada(
        conn,
        QStringLiteral("SELECT P.DESCRICAO, P.PR_CUSTO, P.PR_VENDA, (SELECT F.UF FROM PESSOA F WHERE "
                       "F.CODIGO = :F), (SELECT COALESCE(MAX(I.ITEM), 0) + 1 FROM COMPRA_ITENS I WHERE "
                       "I.FK_COMPRA = :K) FROM PRODUTO P WHERE P.CODIGO = :C"),
        {{"C", produto}, {"F", compra.I("FORNECEDOR")}, {"K", compra.I("ID")}});
    if (!data::ProximaLinha(*p)) throw ECompra(QStringLiteral("Produto não encontrado!"));
    const double custo = p->value(1).toDouble();
    // The sale price is the product's current one: no margin is applied on this path.
    QVariantMap v{
        {"FK_COMPRA", compra.I("ID")},
        {"EMPRESA", compra.I("EMPRESA")},
        {"ITEM", p->value(4).toInt()},
        {"FK_PRODUTO", produto},
        {"DESCRICAO", p->value(0).toString()},
        {"CFOP", CfopEntrada({{}, p->value(3).toString(), config_.UF, DestinoDoProduto(conn, produto)})},
        {"QTD", qtd},
        {"VL_UNITARIO", custo},
        {"PR_VENDA", p->value(2).toDouble()},
        {"VL_ITEM", D6(qtd * custo)},
        {"GERA_CP", compra.S("AJUSTA_PV")},
        {"GERA_ES", compra.S("GERA_ES")},
        {"SITUACAO", compra.S("STATUS")}};
    // All values have been copied out by now; finishing releases the result before the same
    // connection writes.
    p->finish();
    const int id = InsereComChave(conn, QStringLiteral("COMPRA_ITENS"), QStringLiteral("ID"), [&](int chave) {
        // Only the key changes in the map. TOTAL and VL_OPERACAO both take :VL_ITEM, which is what
        // CompletaTotaisItens would give for an item whose taxes, freight and discount are all 0.
        v.insert(QStringLiteral("ID"), chave);
        // the box's item has no taxes, freight or discount yet
        data::ExecStatement(
            conn,
            QStringLiteral(
                "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, EMPRESA, ITEM, FK_PRODUTO, DESCRICAO, CFOP, "
                "CST_ICM, "
                "QTD, VL_UNITARIO, PR_VENDA, VL_ITEM, GERA_CP, GERA_ES, SITUACAO, BASE_ICMS, ALIQ_ICMS, "
                "VL_ICMS, BASE_IPI, ALIQ_IPI, VL_IPI, BASE_PIS, ALIQ_PIS, VL_PIS, BASE_COF, ALIQ_COF, "
                "VL_COF, "
                "BASE_ST, VL_ST, FRETE1, DESPESA, DESCONTO, SEGURO, TOTAL, VL_OPERACAO) VALUES (:ID, "
                ":FK_COMPRA, :EMPRESA, :ITEM, :FK_PRODUTO, :DESCRICAO, :CFOP, '000', :QTD, :VL_UNITARIO, "
                ":PR_VENDA, :VL_ITEM, :GERA_CP, :GERA_ES, :SITUACAO, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                "0, "
                "0, 0, 0, 0, :VL_ITEM, :VL_ITEM)"),
            v);
    });
    // the new item adds its value alone (it carries no tax): the other items are neither read
    // nor written again, so the hundredth item costs what the first did
    data::ExecStatement(
        conn,
        QStringLiteral("UPDATE COMPRA SET SUBTOTAL = COALESCE(SUBTOTAL, 0) + :V, TOTAL = "
                       "COALESCE(SUBTOTAL, 0) + :V + COALESCE(TOTAL_IPI, 0) + COALESCE(FRETE, 0) "
                       "+ COALESCE(DESPESAS, 0) + COALESCE(SEGURO, 0) - COALESCE(DESCONTO, 0) "
                       "WHERE ID = :C AND LEUXML IS DISTINCT FROM 'S'"),
        {{"V", v.value("VL_ITEM")}, {"C", compra.I("ID")}});
    guarda.Commit();
    return id;
}

// Derives the two item totals from the stored columns. With VL_ITEM 100, discount 10, IPI 5 and
// freight 3, TOTAL is 90 and VL_OPERACAO 98. `valorLiquido` says that VL_ITEM already has the
// discount taken off, so it is not subtracted again: the same figures give 100 and 108. Item 0
// means every item of the purchase.
void TServicoCompra::CompletaTotaisItens(data::TConnection& conn, int compra, bool valorLiquido, int item) {
    const QString mercadoria = valorLiquido
                                   ? QStringLiteral("COALESCE(VL_ITEM, 0)")
                                   : QStringLiteral("(COALESCE(VL_ITEM, 0) - COALESCE(DESCONTO, 0))");
    data::ExecStatement(
        conn,
        QStringLiteral(
            "UPDATE COMPRA_ITENS SET TOTAL = %1, VL_OPERACAO = %1 + COALESCE(VL_IPI, 0) + "
            "COALESCE(VL_ST, 0) + COALESCE(FRETE1, 0) + COALESCE(SEGURO, 0) + COALESCE(DESPESA, 0) "
            "WHERE FK_COMPRA = :C%2")
            .arg(mercadoria, item ? QStringLiteral(" AND ID = :I") : QString()),
        item ? QVariantMap{{"C", compra}, {"I", item}} : QVariantMap{{"C", compra}});
}

// `item` narrows only the first step; the header is always summed over all items. The inner SELECT
// has no GROUP BY, so it yields one row even without items, and the header then gets zeros instead
// of keeping old sums. Freight, expenses, insurance and discount are the header's own and are read
// from it, not from the items. A null LEUXML counts as a typed purchase.
void TServicoCompra::RecalculaTotais(int compra, int item) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    CompletaTotaisItens(conn, compra, false, item);
    // the items' sums in one pass, written in the same statement (the stored XML stays unread);
    // a purchase read from XML keeps the invoice's totals
    const int gravadas = data::ExecStatement(
        conn,
        QStringLiteral(
            "MERGE INTO COMPRA C USING (SELECT COALESCE(SUM(I.VL_ITEM), 0) AS SUBTOTAL, "
            "COALESCE(SUM(I.BASE_IPI), 0) AS BASE_IPI, COALESCE(SUM(I.BASE_ICMS), 0) AS BASE_ICM, "
            "COALESCE(SUM(I.BASE_ST), 0) AS BASE_ST, COALESCE(SUM(I.BASE_PIS), 0) AS BASE_PIS, "
            "COALESCE(SUM(I.BASE_COF), 0) AS BASE_COF, COALESCE(SUM(I.VL_IPI), 0) AS TOTAL_IPI, "
            "COALESCE(SUM(I.VL_ICMS), 0) AS TOTAL_ICM, COALESCE(SUM(I.VL_ST), 0) AS TOTAL_ST, "
            "COALESCE(SUM(I.VL_PIS), 0) AS TOTAL_PIS, COALESCE(SUM(I.VL_COF), 0) AS TOTAL_COF "
            "FROM COMPRA_ITENS I WHERE I.FK_COMPRA = :I) S ON C.ID = :C AND C.LEUXML IS DISTINCT FROM 'S' "
            "WHEN MATCHED THEN UPDATE SET SUBTOTAL = S.SUBTOTAL, BASE_IPI = S.BASE_IPI, BASE_ICM = "
            "S.BASE_ICM, BASE_ST = S.BASE_ST, BASE_PIS = S.BASE_PIS, BASE_COF = S.BASE_COF, TOTAL_IPI = "
            "S.TOTAL_IPI, TOTAL_ICM = S.TOTAL_ICM, TOTAL_ST = S.TOTAL_ST, TOTAL_PIS = S.TOTAL_PIS, "
            "TOTAL_COF = S.TOTAL_COF, TOTAL = S.SUBTOTAL + S.TOTAL_IPI + COALESCE(C.FRETE, 0) + "
            "COALESCE(C.DESPESAS, 0) + COALESCE(C.SEGURO, 0) - COALESCE(C.DESCONTO, 0)"),
        {{"C", compra}, {"I", compra}});
    // No row written has two causes: a purchase read from XML, which the MERGE skips and which is
    // fine, or an ID that does not exist. The count tells them apart, and only the second raises.
    if (!gravadas &&
        data::ExecScalar(conn, QStringLiteral("SELECT COUNT(*) FROM COMPRA WHERE ID = :C"), {{"C", compra}})
                .toInt() == 0)
        throw ECompra(QStringLiteral("Compra %1 não encontrada.").arg(compra));
    guarda.Commit();
}

// Sets the margin on one item, or on all when `item` is 0, and returns the IDs saved. An ID that
// is not in this purchase gives an empty list. Margin 40 on a unit value of 25 gives a sale price
// of 35.00. Each item is saved by GravaItem, with all its checks and the totals.
std::vector<int> TServicoCompra::AplicaMargem(const TRegistro& compra, int item, const QString& margem) {
    auto itens = Itens(compra.I("ID"));
    if (itens.empty()) throw ECompra(QStringLiteral("Sem itens."));
    const double m = LeNumero(margem);
    std::vector<int> salvos;
    for (TRegistro& i : itens) {
        if (item && i.I("ID") != item) continue;
        const double unitario = i.N("VL_UNITARIO");
        i.Set("PR_VENDA", br::ArredondaReais(unitario + m / 100 * unitario));
        i.Set("PR_MARGEM", m);
        salvos.push_back(GravaItem(compra, i));
    }
    return salvos;
}

std::vector<TServicoCompra::TStNota> TServicoCompra::LeStDoXml(const QString& xml) {
    std::vector<TStNota> st;
    fiscal::nfe::TVizeNFe componente;
    auto& notas = componente.NotasFiscais();
    notas.Clear();
    notas.LoadFromString(xml);
    // The number of notes loaded decides: text that yields none is refused here.
    if (notas.Count() == 0) throw ECompra(QStringLiteral("o texto não é uma NF-e"));
    for (int n = 0; n < notas.Count(); ++n) {
        const auto& det = notas[n].NFe().Det;
        for (int i = 0; i < det.Count(); ++i) {
            const auto& icms = det[i].Imposto.ICMS;
            // Positional values, in the field order of TStNota: base, value, rate. Every item of
            // the note is listed, also one whose ST is 0.
            st.push_back({icms.vBCST, icms.vICMSST, icms.pICMSST});
        }
    }
    return st;
}

// The ST base is what ties a note's item to the stored ones: base 200 with value 36 sets VL_ST 36
// on the purchase's items whose BASE_ST is 200. Items whose base is not in the note stay as they
// are.
void TServicoCompra::AplicaSt(int compra, const std::vector<TStNota>& st) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    for (const TStNota& s : st)
        data::ExecStatement(
            conn,
            QStringLiteral("UPDATE COMPRA_ITENS SET VL_ST = :V, ALIQ_ST = :A WHERE FK_COMPRA = :C "
                           "AND BASE_ST = :B"),
            {{"V", s.Valor}, {"A", s.Aliquota}, {"C", compra}, {"B", s.Base}});
    guarda.Commit();
}

void TServicoCompra::AtualizaST(int compra) {
    try {
        const QString xml =
            data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT XML FROM COMPRA WHERE ID = :C"),
                             {{"C", compra}})
                .toString();
        // A purchase without a stored XML has nothing to refresh from.
        if (xml.trimmed().isEmpty()) return;
        // The XML is read to the end before AplicaSt opens its transaction, so an unreadable one
        // stops before any item is touched. The caller is not told: a failure caught below looks
        // the same as a finished refresh.
        AplicaSt(compra, LeStDoXml(xml));
    } catch (const std::exception&) {
        // the refresh is a courtesy: the items keep what they had
    }
}

} // namespace qelt::purchases
