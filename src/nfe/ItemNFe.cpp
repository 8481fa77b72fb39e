/*
 * Fills and edits one item row of a note from a product row and the note's context. Both product
 * paths write the price, total, CST and CSOSN first, then settle the CFOP, then the PIS, COFINS
 * and IPI columns, and the ICMS rate last, because the CFOP and that rate are decided from the
 * situation code already on the item. Interstate and relief rates come through the context's
 * callback, and refusals are raised as ENFe. Values typed in the grid take a separate path that
 * can recalculate the total but leaves taxes and CFOP alone.
 */
#include "nfe/ItemNFe.h"

#include "dfe/AliquotasNFe.h"
#include "dfe/CfopNFe.h"
#include "dfe/GruposIcmsNFe.h"
#include "nfe/TotaisNFe.h"
#include "platform/brasil/Dinheiro.h"

#include <QStringList>

namespace qelt::nfe {

namespace {

// NovoItem writes 0 into these columns, so a fresh row holds a number in them before a product is
// chosen.
const char* const kZeradosItem[] = {"FRETE",          "DESCONTO",   "MVA",        "OUTROS",
                                    "SEGURO",         "VICMSDESON", "VALOR_ICMS", "VALOR_COFINS_ICMS",
                                    "VALOR_PIS_ICMS", "VALOR_IPI",  "BASE_ICMS",  "BASE_COFINS_ICMS",
                                    "BASE_PIS_ICMS",  "BASE_IPI",   "ALIQ_ICMS",  "ALIQ_COFINS_ICMS",
                                    "ALIQ_PIS_ICMS",  "ALIQ_IPI",   "VBCSTRET",   "VICMSSTRET",
                                    "VBCSTDEST",      "VICMSSTDEST"};

// Steps shared by the product change and BuscaProduto: PIS/COFINS/IPI codes and rates.
void impostosFederais(TLinhaNFe& item, const TLinhaNFe& p) {
    // One product column, CSTS, supplies both codes, so PIS and COFINS start with the same
    // situation.
    item.Set("CST_COFINS", p.S("CSTS").left(2));
    item.Set("CST_PIS", p.S("CSTS").left(2));
    item.Set("CST_IPI", p.S("CSTIPI").left(2));
    item.Set("NCM", p.S("NCM").left(10));
    item.Set("ALIQ_COFINS_ICMS", p.N("ALIQ_COF"));
    item.Set("ALIQ_PIS_ICMS", p.N("ALIQ_PIS"));
    item.Set("ALIQ_IPI", p.N("ALIQ_IPI"));
}

// With the company's choice on, the product's CFOP replaces the note's. For another state
// CFOP_EXTERNO wins, and a null there empties the CFOP: AplicaProduto then supplies a fallback,
// while BuscaProduto hands the empty value to cfopDaOperacao.
void cfopDoProduto(TLinhaNFe& item, const TLinhaNFe& p, const TContextoItem& c, bool outroEstado) {
    if (!c.PuxaCfopProduto) return;
    item.Set("CFOP", p.S("CFOP").left(4));
    if (outroEstado) item.Set("CFOP", p.V("CFOP_EXTERNO").isNull() ? QString() : p.S("CFOP_EXTERNO").left(4));
}

// The ICMS rate by situation code; `destino` is the state the interstate rate is read for.
void aliquotaIcms(TLinhaNFe& item, const TLinhaNFe& p, const TContextoItem& c, bool outroEstado,
                  const QString& destino) {
    // The blocks are read from the item, so its situation code must be set before this call. When
    // neither branch below applies, the rate the caller wrote earlier stays.
    const fiscal::nfe::TBlocosICMS b = dfe::BlocosItemNFe(item, false);
    if (b.Proprio) {
        if (!outroEstado) {
            item.Set("ALIQ_ICMS", p.N("ALIQ_ICM"));
        } else {
            // AplicaProduto passes the recipient's state as it is, so a blank one is refused here;
            // BuscaProduto puts the company's state in its place first.
            if (destino.trimmed().isEmpty())
                throw ENFe(QStringLiteral(
                    "O destinatário não tem UF cadastrada: informe a UF no cadastro do cliente."));
            item.Set("ALIQ_ICMS", dfe::AliquotaInterestadualNFe(
                                      p.S("ORIGEM"), c.BuscaIcms ? c.BuscaIcms(c.UFEmpresa, destino) : 0.0));
        }
    } else if (b.Deson && !b.St) { // exempt, untaxed or suspended: only the relief is carried
        // Overwrites the product's rate that the caller copied a few steps earlier.
        item.Set("ALIQ_ICMS", 0.0);
    }
}

// The item follows the note's operation (a return's items are returns) and the recipient's state.
void cfopDaOperacao(TLinhaNFe& item, const TContextoItem& c) {
    const QString nota = c.CfopNota.trimmed();
    // The first digit gives the direction: "5102" is outgoing, "1202" incoming. A note without a
    // CFOP counts as outgoing.
    const bool saida = nota.isEmpty() || nota[0] >= u'5';
    const bool st =
        dfe::BlocosItemNFe(item, false).SobSubstituicao() || dfe::BlocosItemNFe(item, true).SobSubstituicao();
    // A blank recipient state counts as internal here, although the callers' outroEstado treats it
    // as another state when the company's state is filled.
    const auto destino = c.UFCliente.trimmed().isEmpty() || c.UFCliente == c.UFEmpresa
                             ? dfe::TDestinoCfop::Interno
                             : dfe::TDestinoCfop::Interestadual;
    QString cfop = dfe::CfopItemNFe(nota, item.S("CFOP"), st, saida, destino);
    // Works on the result of CfopItemNFe, so it has to follow it; incoming and internal items keep
    // that result.
    if (saida && destino == dfe::TDestinoCfop::Interestadual && c.NaoContribuinte)
        cfop = dfe::CfopConsumidorOutroEstado(cfop);
    item.Set("CFOP", cfop);
}

// Another state's sale takes the product's interstate situation: never the model's CST 00 at 0%.
void exigeSituacaoExterna(const TLinhaNFe& p, const TContextoItem& c) {
    // A row without CODIGO is the empty product of a missing or inactive one, so there is nothing
    // to name in a refusal.
    if (!p.Tem("CODIGO")) return;
    // Regime 1 is checked for its CSOSN alone and the others for their CST alone; the other column
    // may be blank.
    const bool simples = c.Crt == 1;
    const char* campo = simples ? "CSOSN_EXTERNO" : "CST_EXTERNO";
    if (!p.S(QLatin1String(campo)).trimmed().isEmpty()) return;
    throw ENFe(QStringLiteral("O produto %1 - %2 não tem o %3 para venda a outro estado (%4): informe-o no "
                              "cadastro do produto.")
                   .arg(p.S("CODIGO"), p.S("DESCRICAO").trimmed(),
                        simples ? QStringLiteral("CSOSN") : QStringLiteral("CST do ICMS"),
                        QLatin1String(campo)));
}

QString codigoBarras(const TLinhaNFe& p) {
    // The cleaned copy only decides whether the code is blank: spaces and control characters alone
    // give "SEM GTIN", and any other code is returned from the column itself, cut to 14
    // characters.
    QString limpo = p.S("CODBARRA");
    limpo.remove(QChar(' '));
    for (QChar ch : p.S("CODBARRA"))
        if (ch.category() == QChar::Other_Control) limpo.remove(ch);
    return limpo.trimmed().isEmpty() ? QStringLiteral("SEM GTIN") : p.S("CODBARRA").left(14);
}

} // namespace

double TotalItem(double qtd, double preco) {
    return br::ArredondaReais(qtd * preco);
}

bool EhCFOPCombustivel(const QString& cfop) {
    bool ok = false;
    // The length is tested besides the number because "05656" also parses to 5656, yet is no
    // four-digit CFOP.
    const int n = cfop.toInt(&ok);
    if (!ok || cfop.length() != 4) return false;
    return (n >= 5652 && n <= 5667) || (n >= 6651 && n <= 6667) || n == 7651 || n == 7654 || n == 7667;
}

TLinhaNFe NovoItem(const TLinhaNFe& nota) {
    TLinhaNFe i;
    i.Set("FKNFE", nota.I("CODIGO"));
    i.Set("PRECO", 0.0);
    // The product paths multiply by the quantity already on the item, so a start of 1 makes the
    // first total equal the rounded price.
    i.Set("QTD", 1.0);
    i.Set("TOTAL", 0.0);
    for (const char* c : kZeradosItem)
        i.Set(QLatin1String(c), 0.0);
    i.Set("EVENDA", "N");
    i.Set("E_S", nota.S("MOVIMENTO"));
    return i;
}

void AplicaProduto(TLinhaNFe& item, const TLinhaNFe& p, const TContextoItem& c) {
    const bool outroEstado = c.UFCliente != c.UFEmpresa;
    item.Set("PRECO", p.N("PR_VENDA"));
    item.Set("TOTAL", TotalItem(item.N("QTD"), item.N("PRECO")));
    item.Set("UNIDADE", p.S("UNIDADE").left(3));
    item.Set("CFOP", c.CfopNota);
    item.Set("ALIQ_ICMS", p.N("ALIQ_ICM"));
    item.Set("CST", p.S("CSTICMS").left(3));
    item.Set("CSOSN", p.S("CSOSN").left(4));
    if (outroEstado) {
        // A blank state is not refused here, though the interstate columns below are still the
        // ones used for it.
        if (!c.UFCliente.trimmed().isEmpty()) exigeSituacaoExterna(p, c);
        item.Set("ALIQ_ICMS", p.N("ALIQ_ICMS_EXTERNO"));
        item.Set("CST", p.S("CST_EXTERNO").left(3));
        item.Set("CSOSN", p.S("CSOSN_EXTERNO").left(4));
    }
    cfopDoProduto(item, p, c, outroEstado);
    // The fallback comes before cfopDaOperacao so that it too is fitted to the note's operation
    // and the recipient's state. CST "060" or CSOSN "500" starts from 5405, anything else from
    // 5102.
    if (item.S("CFOP").isEmpty())
        item.Set("CFOP", item.S("CST") == "060" || item.S("CSOSN") == "500" ? "5405" : "5102");
    cfopDaOperacao(item, c);
    impostosFederais(item, p);
    item.Set("TIPO", p.S("TIPO").left(1));
    item.Set("COD_BARRA", codigoBarras(p));
    aliquotaIcms(item, p, c, outroEstado, c.UFCliente);
}

void BuscaProduto(TLinhaNFe& item, const TLinhaNFe& p, const TContextoItem& c) {
    const bool outroEstado = c.UFCliente != c.UFEmpresa;
    // Checked before the first write, so this refusal leaves the item as it was.
    if (outroEstado && !c.UFCliente.trimmed().isEmpty()) exigeSituacaoExterna(p, c);
    item.Set("PESO_L", p.N("PESO_L"));
    item.Set("PESO_B", p.N("PESO_B"));
    item.Set("PRECO", p.N("PR_VENDA"));
    item.Set("TOTAL", TotalItem(item.N("QTD"), item.N("PRECO")));
    item.Set("CFOP", c.CfopNota);
    item.Set("UNIDADE", p.S("UNIDADE").left(3));
    item.Set("ALIQ_ICMS", p.N(outroEstado ? "ALIQ_ICMS_EXTERNO" : "ALIQ_ICM"));
    item.Set("CST", p.S(outroEstado ? "CST_EXTERNO" : "CSTICMS").left(3));
    item.Set("CSOSN", p.S(outroEstado ? "CSOSN_EXTERNO" : "CSOSN").left(4));
    cfopDoProduto(item, p, c, outroEstado);
    cfopDaOperacao(item, c);
    impostosFederais(item, p);
    // A benefit code brings the relief, at the rate looked up from the company's state to itself.
    // With a total of 100, freight of 10 and a discount of 5 the base is 105, and at 18% the
    // relief is 18.90. The total must already be set, and the amount is not rounded here.
    if (!p.S("COD_BENEFICIO").trimmed().isEmpty()) {
        item.Set("MOTDESICMS", p.V("MOTIVO_DESONERACAO"));
        const double base =
            item.N("TOTAL") + item.N("SEGURO") + item.N("FRETE") + item.N("OUTROS") - item.N("DESCONTO");
        const double aliq = c.BuscaIcms ? c.BuscaIcms(c.UFEmpresa, c.UFEmpresa) : 0.0;
        item.Set("BASE_DESONERACAO", base);
        item.Set("ALIQ_DESONERACAO", aliq);
        item.Set("VICMSDESON", aliq * base / 100.0);
    }
    item.Set("TIPO", p.S("TIPO").left(1));
    item.Set("COD_BARRA", codigoBarras(p));
    // For a recipient without a state the lookup runs from the company's state to itself instead
    // of being refused.
    aliquotaIcms(item, p, c, outroEstado, c.UFCliente.trimmed().isEmpty() ? c.UFEmpresa : c.UFCliente);
}

// ID_PRODUTO is offered for typing, but AplicaValorDigitado raises for it, so a typed product has
// to be handled before that call.
const QStringList& ColunasEditaveisGrade(TFormaNFe forma) {
    static const QStringList antiga{"ID_PRODUTO", "CFOP", "CST", "CSOSN", "QTD", "PRECO", "TOTAL", "NPEDIDO"};
    static const QStringList principal{"CFOP", "CST", "CSOSN"};
    return forma == TFormaNFe::Antiga ? antiga : principal;
}

void AplicaValorDigitado(TLinhaNFe& item, const QString& campo, const QVariant& valor) {
    // Unreadable text becomes -1 and so meets the same refusal as a negative number; the throw
    // comes before Set.
    auto numero = [&](double maximo) {
        const double v = br::LeDecimal(valor.toString()).value_or(-1);
        if (v < 0 || v > maximo)
            throw ENFe(QStringLiteral("%1 não é um valor válido para %2: informe de 0 a %3.")
                           .arg(valor.toString(), campo, QString::number(maximo, 'f', 0)));
        return v;
    };
    if (campo == "QTD" || campo == "PRECO") {
        item.Set(campo, numero(campo == "QTD" ? 999999 : 9999999));
        item.Set("TOTAL", TotalItem(item.N("QTD"), item.N("PRECO")));
    } else if (campo == "TOTAL") {
        // A typed total leaves quantity and price alone: with 2 × 10 a typed 19 stays until either
        // of them is edited, which brings back 20 or the new product.
        item.Set("TOTAL", numero(9999999));
    } else if (campo == "CFOP") {
        item.Set("CFOP", valor.toString().trimmed().left(4));
    } else if (campo == "CST") {
        item.Set("CST", valor.toString().trimmed().left(3));
    } else if (campo == "CSOSN") {
        item.Set("CSOSN", valor.toString().trimmed().left(4));
    } else if (campo == "NPEDIDO") {
        const QString t = valor.toString().trimmed();
        bool ok = t.isEmpty();
        const int n = t.toInt(&ok);
        if (!t.isEmpty() && (!ok || n < 0))
            throw ENFe(QStringLiteral("%1 não é um número de pedido válido.").arg(t));
        // Blank text clears the column to null, which produtoItem turns into an empty nItemPed; 0
        // is accepted as a number.
        item.Set("NPEDIDO", t.isEmpty() ? QVariant() : QVariant(n));
    } else {
        throw ENFe(QStringLiteral("A coluna %1 não pode ser alterada aqui.").arg(campo));
    }
}

} // namespace qelt::nfe
