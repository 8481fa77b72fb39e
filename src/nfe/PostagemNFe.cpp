/*
 * Works out an item's tax codes, bases and values in place, from the item and its context alone,
 * with no database access. CalculaImpostosItem drives the rest: it first settles the situation
 * codes, then computes IPI, ICMS, PIS and COFINS, applies the zeroing rules and ends with ICMS ST.
 * The order matters because ICMS may include the IPI value, and ST reads both the IPI and the
 * item's own ICMS. One test on the item's situation, shared by the consumer rewrite and the ST
 * step, decides whether ST is due.
 */
#include "nfe/PostagemNFe.h"

#include "dfe/CfopNFe.h"
#include "dfe/GruposIcmsNFe.h"
#include "nfe/TotaisNFe.h"
#include "platform/brasil/Dinheiro.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace qelt::nfe {

namespace {

// The net can be negative and then lowers the base: insurance 5, freight 10 and discount 20 give
// -5.
double acrescimos(const TLinhaNFe& i) {
    return i.N("SEGURO") + i.N("FRETE") + i.N("OUTROS") - i.N("DESCONTO");
}

} // namespace

double MargemST(const TContextoPostagem& c, double aliqInterestadual) {
    if (c.MvaProtocolo > 0) return c.MvaProtocolo;
    const double intra = c.AliqInternaDestino;
    // The adjustment divides by 1 - intra / 100, so a rate of 100 must not reach it. With no
    // margin, or an internal rate not above the interstate one, the original margin is returned.
    if (c.Crt == 1 || !c.Interestadual || c.Mva <= 0 || intra <= aliqInterestadual || intra >= 100)
        return c.Mva;
    // With a margin of 40, an interstate rate of 12 and an internal rate of 18, 1.40 x 0.88 / 0.82
    // - 1 gives 50.2439 %.
    const double ajustada = ((1 + c.Mva / 100.0) * (1 - aliqInterestadual / 100.0) / (1 - intra / 100.0) - 1);
    return br::ArredondaQuatroCasas(ajustada * 100); // a percentage of four decimals
}

void SemSubstituicaoAoConsumidor(TLinhaNFe& item, const TContextoPostagem& c) {
    if (!c.ConsumidorFinal || !c.NaoContribuinte || !CalculaSubstituicao(item, c.Crt)) return;
    if (c.Crt == 1) {
        item.Set("CSOSN", item.S("CSOSN").trimmed() == "203" ? "103" : "102");
    } else {
        const QString cst = item.S("CST");
        const QString s = cst.mid(1, 2);
        // Only the last two digits change; the first is kept. "110" without a reduction becomes
        // "100", "170" with one becomes "120", and "030" becomes "040" whatever the reduction.
        const QString novo = s == "30" ? "40" : c.Reducao > 0 ? "20" : "00";
        item.Set("CST", cst.left(1) + novo);
        // A zero rate makes the ICMS step in CalculaImpostosItem zero the base and value too.
        if (novo == "40") item.Set("ALIQ_ICMS", 0.0);
    }
    const QString cfop = item.S("CFOP").trimmed();
    // The first digit is kept: "5401" becomes "5101" and "5403" becomes "5102". Other codes stay
    // as they are, and only a changed one goes through the interstate mapping.
    if (cfop.size() == 4 && (cfop.mid(1) == "401" || cfop.mid(1) == "403")) {
        QString comum = cfop.left(1) + (cfop.mid(1) == "401" ? "101" : "102");
        if (c.Interestadual) comum = dfe::CfopConsumidorOutroEstado(comum);
        item.Set("CFOP", comum);
    }
    for (const char* col : {"PMVAST", "ALIQ_ICMS_ST", "PREDBCST"})
        item.Set(QLatin1String(col), 0.0);
}

QString CstPisCofinsEntrada(const QString& cst, bool simples) {
    const QString c = cst.trimmed();
    bool ok = false;
    const int n = c.toInt(&ok);
    QString r = c;
    // The tests read `n`, not `r`, so a mapped code is never mapped twice. Codes that are not
    // two-digit numbers pass through trimmed. Entry codes are left alone, so recalculating a
    // stored entry gives the same result.
    if (ok && c.size() == 2) {
        if (n >= 1 && n <= 6) r = QStringLiteral("50");
        if (n == 7) r = QStringLiteral("71");
        if (n == 8) r = QStringLiteral("74");
        if (n == 9) r = QStringLiteral("72");
        if (n == 49) r = QStringLiteral("99");
    }
    // The Simples rule works on the mapped code: "01" becomes 50 and then 70, while "07" stays at
    // 71.
    const int e = r.toInt(&ok);
    if (simples && ok && ((e >= 50 && e <= 56) || (e >= 60 && e <= 66))) r = QStringLiteral("70");
    return r;
}

bool CalculaSubstituicao(const TLinhaNFe& item, int crt) {
    return dfe::BlocosItemNFe(item, crt == 1).StExigido;
}

void CalculaST(TLinhaNFe& item, int crt, double mva, double aliqInterna, double fcp) {
    const fiscal::nfe::TBlocosICMS b = dfe::BlocosItemNFe(item, crt == 1);
    if (!b.StExigido) {
        // where the ST block is optional an ST typed on the item is kept; the others carry none
        if (b.St) return;
        for (const char* c : {"BASE_ICMS_ST", "VALOR_ICMS_ST", "VALOR_FCP_ST"})
            item.Set(QLatin1String(c), 0.0);
        return;
    }
    const double margem = item.N("PMVAST") > 0 ? item.N("PMVAST") : mva;
    // With neither a margin nor a typed base, the calculation goes on at margin 0 and the base
    // starts from the operation's value.
    if (margem <= 0 && item.N("BASE_ICMS_ST") > 0) return;
    const double aliquota = item.N("ALIQ_ICMS_ST") > 0 ? item.N("ALIQ_ICMS_ST") : aliqInterna;
    const double operacao = item.N("TOTAL") + item.N("VALOR_IPI") + acrescimos(item);
    const double base =
        br::ArredondaReais(operacao * (1 + margem / 100.0) * (1 - item.N("PREDBCST") / 100.0));
    // Margin and rate are written back, so a later call on the same item reads them as typed ones
    // and they win over the arguments.
    item.Set("PMVAST", margem);
    item.Set("ALIQ_ICMS_ST", aliquota);
    item.Set("BASE_ICMS_ST", base);
    // For an operation of 1000 with margin 40, rate 18 and own ICMS of 120, the base is 1400 and
    // the ST 252 - 120 = 132. Own ICMS above the ST amount gives 0, not a negative value.
    item.Set("VALOR_ICMS_ST",
             std::max(0.0, br::ArredondaReais(aliquota / 100.0 * base - item.N("VALOR_ICMS"))));
    item.Set("VALOR_FCP_ST", fcp > 0 ? br::ArredondaReais(base * fcp / 100.0) : 0.0);
}

void CalculaImpostosItem(TLinhaNFe& i, const TContextoPostagem& c) {
    // This has to run first, as it may change the CST, CFOP and ICMS rate that the steps below
    // read.
    SemSubstituicaoAoConsumidor(i, c);
    if (c.Entrada) {
        for (const char* col : {"CST_PIS", "CST_COFINS"})
            i.Set(QLatin1String(col), CstPisCofinsEntrada(i.S(QLatin1String(col)), c.Crt == 1));
        // a Simples entry takes no credit: nothing to state
        if (c.Crt == 1 && i.S("CST_PIS") == "70") i.Set("ALIQ_PIS_ICMS", 0.0);
        if (c.Crt == 1 && i.S("CST_COFINS") == "70") i.Set("ALIQ_COFINS_ICMS", 0.0);
    }
    i.Set("VICMSDESON", i.N("ALIQ_DESONERACAO") * i.N("BASE_DESONERACAO") / 100.0);
    // The ICMS block further down leaves a 70 item without a reduction alone, so a typed base with
    // no rate is cleared here.
    if (i.N("ALIQ_ICMS") == 0) i.Set("BASE_ICMS", 0.0);
    if (i.N("ALIQ_PIS_ICMS") == 0) i.Set("BASE_PIS_ICMS", 0.0);
    if (i.N("ALIQ_COFINS_ICMS") == 0) i.Set("BASE_COFINS_ICMS", 0.0);
    if (i.N("ALIQ_IPI") == 0) i.Set("BASE_IPI", 0.0);

    const double total = i.N("TOTAL");
    // IPI first, as the ICMS base of a consumer's item includes it. Its base is the operation's value
    // with the item's shares of freight, insurance and other costs, less its unconditional discount.
    if (i.N("ALIQ_IPI") > 0) {
        const double base = br::ArredondaReais(total + acrescimos(i));
        i.Set("BASE_IPI", base);
        i.Set("VALOR_IPI", br::ArredondaReais(base * i.N("ALIQ_IPI") / 100.0));
    } else {
        i.Set("BASE_IPI", 0.0);
        i.Set("VALOR_IPI", 0.0);
    }
    // IPI enters the ICMS base only where the goods go to their consumer, reduced base or not;
    // between contributors, for resale or industry, it stays out. Exact cents: a sum of
    // stored two-place values.
    const double operacao =
        br::ArredondaReais(total + (c.ConsumidorFinal ? i.N("VALOR_IPI") : 0.0) + acrescimos(i));
    const QString s = i.S("CST").mid(1, 2);
    // a 70 item's own ICMS goes on its reduced base as a 20's does; without a reduction it keeps
    // the base typed on it
    if (s == "20" || (s == "70" && c.Reducao > 0)) {
        // An operation of 200 with a reduction of 30 has a base of 140, and at 18 % a value of
        // 25.20. A 20 item without a reduction keeps its typed base, and only the value is
        // computed from it.
        if (c.Reducao > 0) i.Set("BASE_ICMS", br::ArredondaReais(operacao - operacao * c.Reducao / 100.0));
        i.Set("VALOR_ICMS", br::ArredondaReais(i.N("BASE_ICMS") * i.N("ALIQ_ICMS") / 100.0));
    } else if (s != "70") {
        if (i.N("ALIQ_ICMS") > 0) {
            i.Set("BASE_ICMS", operacao);
            i.Set("VALOR_ICMS", br::ArredondaReais(operacao * i.N("ALIQ_ICMS") / 100.0));
        } else {
            i.Set("BASE_ICMS", 0.0);
            i.Set("VALOR_ICMS", 0.0);
        }
    }
    const bool pis = i.N("ALIQ_PIS_ICMS") > 0, cofins = i.N("ALIQ_COFINS_ICMS") > 0;
    // PIS and COFINS are taken on the item's plain total, without IPI or the shares of freight,
    // insurance, other costs and discount.
    i.Set("BASE_PIS_ICMS", pis ? total : 0.0);
    i.Set("VALOR_PIS_ICMS", pis ? br::ArredondaReais(total * i.N("ALIQ_PIS_ICMS") / 100.0) : 0.0);
    i.Set("BASE_COFINS_ICMS", cofins ? total : 0.0);
    i.Set("VALOR_COFINS_ICMS", cofins ? br::ArredondaReais(total * i.N("ALIQ_COFINS_ICMS") / 100.0) : 0.0);

    // The zeroing follows the ICMS step, which would otherwise fill these columns again, and
    // precedes ST, which reads VALOR_ICMS.
    if (c.Crt == 1 && c.Finalidade == "0")
        for (const char* col : {"ALIQ_ICMS", "BASE_ICMS", "VALOR_ICMS"})
            i.Set(QLatin1String(col), 0.0);
    // This applies whatever the Finalidade, and also clears the four TRIB_ amounts.
    if (c.Forma == TFormaNFe::Principal && (c.CfopNota == 5949 || c.CfopNota == 6949) && c.Crt == 1)
        for (const char* col :
             {"ALIQ_ICMS", "BASE_ICMS", "VALOR_ICMS", "TRIB_IMP", "TRIB_EST", "TRIB_FED", "TRIB_MUN"})
            i.Set(QLatin1String(col), 0.0);
    // ST comes last because it needs the final IPI and own ICMS. The item's ICMS rate, as it
    // stands after the zeroing, serves as the interstate rate.
    CalculaST(i, c.Crt, MargemST(c, i.N("ALIQ_ICMS")), c.AliqInternaDestino, c.Fcp);
}

} // namespace qelt::nfe
