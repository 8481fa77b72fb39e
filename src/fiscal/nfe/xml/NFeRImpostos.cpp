// The taxes of an item (imposto), its returned-tax group and observations.
#include "fiscal/nfe/xml/NFeR.h"

#include "fiscal/nfe/campos/CamposICMS.h"
#include "fiscal/nfe/campos/CamposNFe.h"

namespace qelt::fiscal::nfe {

void TNFeR::LerImposto(TDetCollectionItem& det) {
    if (!Extrair(2, QStringLiteral("imposto"))) return;
    TImposto& imp = det.Imposto;
    imp.vTotTrib = Dec(QStringLiteral("vTotTrib"));
    if (Extrair(3, QStringLiteral("ICMS"))) LerICMS(imp.ICMS);
    if (Extrair(3, QStringLiteral("ICMSUFDest"))) LerCampos(Campos, CamposICMSUFDest(), imp.ICMSUFDest);
    if (Extrair(3, QStringLiteral("IPI"))) LerIPI(imp.IPI);
    if (Extrair(3, QStringLiteral("II"))) LerCampos(Campos, CamposII(), imp.II);
    LerPISCOFINS(imp);
    if (Extrair(3, QStringLiteral("ISSQN"))) LerISSQN(imp.ISSQN);
    LerReforma(imp);
}

void TNFeR::LerICMS(TICMS& c) {
    // One flat reading: the elements are taken from the whole ICMS group, whatever
    // sub-group holds them.
    LerCampos(Campos, CamposICMS(), c);
    // read as a number: a text that is none fails the reading
    bool ok = false;
    c.CSOSN = StrToCSOSNIcms(ok, QString::number(Int(QStringLiteral("CSOSN"))));
    // The situations that share a code with another group are told apart by the group.
    if (Extrair(4, QStringLiteral("ICMSPart"))) {
        if (c.CST == cst10) c.CST = cstPart10;
        if (c.CST == cst90) c.CST = cstPart90;
    } else if (Extrair(4, QStringLiteral("ICMSST"))) {
        if (c.CST == cst41) c.CST = cstRep41;
        if (c.CST == cst60) c.CST = cstRep60;
    }
}

void TNFeR::LerIPI(TIPI& ipi) {
    LerCampos(Campos, CamposIPI(), ipi);
    // the CST is its sub-group's; without one, the direction of the note gives it
    ipi.CST = NFe.Ide.tpNF == tnEntrada ? ipi03 : ipi53;
    const TCampoNFe<TIPI>& cst = CampoNFe(CamposIPI(), u"CST");
    if (Extrair(3, QStringLiteral("IPITrib"))) LerCampo(Campos, cst, ipi);
    if (Extrair(3, QStringLiteral("IPINT"))) LerCampo(Campos, cst, ipi);
}

void TNFeR::LerPISCOFINS(TImposto& imp) {
    if (Extrair(3, QStringLiteral("PIS"))) LerCampos(Campos, CamposPIS(), imp.PIS);
    if (Extrair(3, QStringLiteral("PISST"))) LerCampos(Campos, CamposPISST(), imp.PISST);
    if (Extrair(3, QStringLiteral("COFINS"))) LerCampos(Campos, CamposCOFINS(), imp.COFINS);
    if (Extrair(3, QStringLiteral("COFINSST"))) LerCampos(Campos, CamposCOFINSST(), imp.COFINSST);
}

void TNFeR::LerISSQN(TISSQN& s) {
    LerCampos(Campos, CamposISSQN(), s);
}

void TNFeR::LerDevolEObs(TDetCollectionItem& det) {
    // vIPIDevol is read inside the group's IPI element
    if (Extrair(2, QStringLiteral("impostoDevol"))) LerCampos(Campos, CamposImpostoDevol(), det);
    if (!Extrair(2, QStringLiteral("obsItem"))) return;
    const struct {
        const char* grupo;
        TobsItem& obs;
        const TTabelaNFe<TobsItem>& campos;
    } partes[] = {{"obsCont", det.obsCont, CamposObsContItem()},
                  {"obsFisco", det.obsFisco, CamposObsFiscoItem()}};
    for (const auto& p : partes)
        if (Extrair(3, QLatin1String(p.grupo))) {
            p.obs.xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
            LerCampos(Campos, p.campos, p.obs);
        }
}

} // namespace qelt::fiscal::nfe
