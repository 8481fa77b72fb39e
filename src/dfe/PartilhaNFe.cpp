/*
 * Sets the ICMS of one note item in an interstate sale, both its own and the share of the
 * destination state, changing det in place. Situations outside the taxed list are left untouched.
 * An item with a stored partition only has its own ICMS realigned, after a correction for imported
 * goods; for other items the rates come from the lookup, and both are checked before anything is
 * written, so a rejected rate leaves det as it was.
 */
#include "dfe/PartilhaNFe.h"

#include "dfe/AliquotasNFe.h"
#include "fiscal/nfe/modelo/Det.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"

#include <algorithm>
#include <cmath>

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;
using namespace qelt::fiscal;

namespace {

bool tributada(TpcnCSTIcms cst) {
    return cst == cst00 || cst == cst10 || cst == cst20 || cst == cst51 || cst == cst70 || cst == cst90;
}

// the only interstate rates the layout takes
bool aliquotaInterestadual(double a) {
    // The tolerance absorbs small differences in the stored rate: 6.996 passes as 7, while 6.99
    // does not.
    return std::abs(a - 4) < 0.005 || std::abs(a - 7) < 0.005 || std::abs(a - 12) < 0.005;
}

} // namespace

void PartilhaInterestadualNFe(fn::TDetCollectionItem& det, const TLinhaDFe& item, const TPartilhaNFe& p) {
    fn::TICMS& icms = det.Imposto.ICMS;
    if (!tributada(icms.CST)) return;
    // Reads icms.vBC at the moment of the call, so the base must be settled first: 1000 at 12%
    // gives 120.
    const auto proprio = [&icms](double aliquota) {
        icms.pICMS = br::ArredondaQuatroCasas(aliquota);
        icms.vICMS = br::ArredondaQuatroCasas(br::ArredondaReais(icms.vBC * aliquota / 100.0));
    };
    // a partition stored with the item stands; the item's own ICMS follows its interstate rate
    const QString origem = item.S("P_ORIGEM");
    if (item.N("VBCUFDEST") > 0) {
        fn::TICMSUFDest& u = det.Imposto.ICMSUFDest;
        // imported goods go at 4% whatever rate was stored with them, and the destination's
        // difference follows
        if (u.pICMSInter > 0 && OrigemImportadaNFe(origem) &&
            std::abs(u.pICMSInter - AliquotaInterestadualNFe(origem, u.pICMSInter)) >= 0.005) {
            // With a base of 1000, an internal rate of 18 and a stored 12 that becomes 4, the
            // difference rises from 60 to 140, then is scaled by pICMSInterPart.
            u.pICMSInter = AliquotaInterestadualNFe(origem, u.pICMSInter);
            const double diferenca =
                br::ArredondaReais(u.vBCUFDest * std::max(0.0, u.pICMSUFDest - u.pICMSInter) / 100.0);
            u.vICMSUFDest =
                br::ArredondaQuatroCasas(br::ArredondaReais(diferenca * u.pICMSInterPart / 100.0));
        }
        if (u.pICMSInter > 0) proprio(u.pICMSInter);
        return;
    }
    // Without a lookup no rate can be derived, so the item keeps what it has.
    if (!p.BuscaIcms) return;
    const double inter = AliquotaInterestadualNFe(origem, p.BuscaIcms(p.UFEmitente, p.UFDestinatario));
    if (!aliquotaInterestadual(inter))
        throw EMontagemNFe(QStringLiteral("A alíquota interestadual de ICMS de %1 para %2 na tabela de ICMS "
                                          "(%3%) não é 4, 7 nem 12%: corrija a tabela antes de emitir.")
                               .arg(p.UFEmitente, p.UFDestinatario, br::FormataReais(inter)));
    const double interna = p.BuscaIcms(p.UFDestinatario, p.UFDestinatario);
    if (interna <= 0)
        throw EMontagemNFe(QStringLiteral("A alíquota interna de ICMS de %1 não está na tabela de ICMS: "
                                          "informe-a antes de emitir a venda a consumidor de outro estado.")
                               .arg(p.UFDestinatario));
    const fn::TProd& prod = det.Prod;
    // Net of discount, with charges and IPI added: 100 - 10 + 5 freight + 8 IPI gives 103.
    const double operacao = br::ArredondaReais(prod.vProd - prod.vDesc + prod.vFrete + prod.vSeg +
                                               prod.vOutro + det.Imposto.IPI.vIPI);
    // the item's own ICMS goes at the interstate rate
    if (icms.vBC <= 0) icms.vBC = br::ArredondaQuatroCasas(operacao);
    proprio(inter);

    fn::TICMSUFDest& u = det.Imposto.ICMSUFDest;
    const double base = icms.vBC;
    const double fcp = std::max(0.0, item.N("P_FCP"));
    u.vBCUFDest = br::ArredondaQuatroCasas(base);
    u.vBCFCPUFDest = fcp > 0 ? u.vBCUFDest : 0;
    u.pFCPUFDest = br::ArredondaQuatroCasas(fcp);
    u.pICMSUFDest = br::ArredondaQuatroCasas(interna);
    u.pICMSInter = br::ArredondaQuatroCasas(inter);
    u.pICMSInterPart = 100;
    u.vFCPUFDest = br::ArredondaQuatroCasas(br::ArredondaReais(base * fcp / 100.0));
    // A base of 1000 with rates 18 and 12 gives 60; the floor at zero prevents a negative share
    // when the internal rate is the lower one.
    u.vICMSUFDest =
        br::ArredondaQuatroCasas(br::ArredondaReais(base * std::max(0.0, interna - inter) / 100.0));
    u.vICMSUFRemet = 0;
}

} // namespace qelt::dfe
