/*
 * Writes the sections of one item: product, product details, taxes and remarks. EscreverItemIni
 * turns the item's place into the number text n and adds it to each stem; nested lists add their
 * own entry number through NomeEntradaIni. A group is often written just when its telling value is
 * filled, and SoEscreverChaves switches single keys on or off in a field list before it is
 * written.
 */
#include "fiscal/nfe/ini/IniNFe.h"
#include "fiscal/nfe/ini/NFeIniWriter.h"
#include "fiscal/nfe/ini/SecoesIni.h"
#include "fiscal/nfe/ini/SecoesReformaIni.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"

namespace qelt::fiscal::nfe {

namespace {

// Sets the flag of the named keys to escrever and leaves the other fields as they were, so several
// calls on one list add up. A name that matches no field has no effect.
void SoEscreverChaves(TCamposIni& campos, std::initializer_list<const char*> chaves, bool escrever) {
    for (TCampoIni& c : campos)
        for (const char* k : chaves)
            if (c.chave == QLatin1String(k)) c.escrita = escrever;
}

} // namespace

// Builds the section name of a list entry. A number beyond what the width can hold raises instead
// of giving a name the reader would never look for; numero counts from 1.
QString NomeEntradaIni(const QString& base, const QString& dono, int numero, int largura) {
    if (numero > LimiteListaIni(largura))
        throw EVizeNFeException(QStringLiteral("Lista %1 com mais de %2 entradas: não cabe no INI.")
                                    .arg(base)
                                    .arg(LimiteListaIni(largura)));
    return NomeListaIni(base + dono, numero, largura);
}

void EscreverItemIni(TIniNFe& ini, TDetCollectionItem& det, int numero, double versao) {
    // "Produto" has seven letters, so mid(7) leaves the bare item number. Going through
    // NomeEntradaIni also applies the limit on the number of items.
    const QString n = NomeEntradaIni(QStringLiteral("Produto"), {}, numero, 3).mid(7);
    TProd& p = det.Prod;
    auto secao = [&](const char* base) { return QLatin1String(base) + n; };
    GravarCamposIni(ini, secao("Produto"), CamposProdIni(det));

    // The first empty entry ends the list: of three entries with the second one empty, just the
    // first is written. The lots and import declarations below stop in the same way, which keeps
    // their numbers without gaps.
    for (int i = 0; i < p.NVE.Count() && !p.NVE[i].NVE.isEmpty(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("NVE"), n, i + 1, 3), CamposNVEIni(p.NVE[i]));
    for (int i = 0; i < p.rastro.Count() && !p.rastro[i].nLote.isEmpty(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("Rastro"), n, i + 1, 3),
                        CamposRastroIni(p.rastro[i]));
    for (int i = 0; i < p.DI.Count() && !p.DI[i].nDi.isEmpty(); ++i) {
        TDICollectionItem& di = p.DI[i];
        const QString s = NomeEntradaIni(QStringLiteral("DI"), n, i + 1, 3);
        TCamposIni campos = CamposDIIni(di);
        // An empty text means the value has no code to write. It then also switches off the keys
        // that depend on it.
        const bool via = !TpViaTranspToStr(di.tpViaTransp).isEmpty();
        const bool intermedio = !TpIntermedioToStr(di.tpIntermedio).isEmpty();
        SoEscreverChaves(campos, {"tpViaTransp"}, via);
        // The freight charge goes out just for the transport type equal to the value-initialised
        // TpcnTipoViaTransp. The intermediary's CNPJ and UFTerceiro work the other way round: they
        // are left out when tpIntermedio equals its value-initialised one, though tpIntermedio
        // itself is still written.
        SoEscreverChaves(campos, {"vAFRMM"}, via && di.tpViaTransp == TpcnTipoViaTransp{});
        SoEscreverChaves(campos, {"tpIntermedio"}, intermedio);
        SoEscreverChaves(campos, {"CNPJ", "UFTerceiro"},
                         intermedio && di.tpIntermedio != TpcnTipoIntermedio{});
        GravarCamposIni(ini, s, campos);
        // s without "DI" holds the item and declaration numbers, so each addition is numbered
        // under its own declaration, as the reader expects.
        for (int k = 0; k < di.adi.Count(); ++k)
            GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("LADI"), s.mid(2), k + 1, 3),
                            CamposAdiIni(di.adi[k], {}));
    }
    for (int i = 0; i < p.detExport.Count(); ++i)
        if (!p.detExport[i].nDraw.isEmpty())
            GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("detExport"), n, i + 1, 3),
                            CamposDetExportIni(p.detExport[i]));
    if (det.pDevol > 0) GravarCamposIni(ini, secao("impostoDevol"), CamposImpostoDevolIni(det));
    if (!p.veicProd.chassi.isEmpty()) GravarCamposIni(ini, secao("Veiculo"), CamposVeicProdIni(p.veicProd));
    for (int i = 0; i < p.med.Count(); ++i) {
        TCamposIni campos = CamposMedIni(p.med[i]);
        // The layout version picks one of two key sets: a 4.0 note gets cProdANVISA and
        // xMotivoIsencao, a 3.1 note the lot, quantity and dates. Keys named in neither call are
        // unaffected.
        SoEscreverChaves(campos, {"cProdANVISA", "xMotivoIsencao"}, versao >= 4.0);
        SoEscreverChaves(campos, {"nLote", "qLote", "dFab", "dVal"}, versao < 4.0);
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("Medicamento"), n, i + 1, 3), campos);
    }
    for (int i = 0; i < p.arma.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("Arma"), n, i + 1, 3), CamposArmaIni(p.arma[i]));
    TComb& c = p.comb;
    if (c.cProdANP > 0) GravarCamposIni(ini, secao("Combustivel"), CamposCombIni(c));
    for (int i = 0; i < c.origComb.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("origComb"), n, i + 1, 2),
                        CamposOrigCombIni(c.origComb[i]));
    GravarCamposIni(ini, secao("CIDE"), CamposCIDEIni(c.CIDE));
    GravarCamposIni(ini, secao("encerrante"), CamposEncerranteIni(c.encerrante));
    GravarCamposIni(ini, secao("ICMSComb"), CamposICMSCombIni(c.ICMS));
    if (c.ICMSInter.vBCICMSSTDest > 0)
        GravarCamposIni(ini, secao("ICMSInter"), CamposICMSInterIni(c.ICMSInter));
    if (c.ICMSCons.vBCICMSSTCons > 0) GravarCamposIni(ini, secao("ICMSCons"), CamposICMSConsIni(c.ICMSCons));
    // With width 1 this list has the lowest entry limit of the item, and going over it stops the
    // whole export with an exception.
    for (int i = 0; i < p.CredPresumido.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("gCred"), n, i + 1, 1),
                        CamposCredPresumidoIni(p.CredPresumido[i]));

    TImposto& imp = det.Imposto;
    GravarCamposIni(ini, secao("ICMS"), CamposICMSIni(imp.ICMS));
    GravarCamposIni(ini, secao("ICMSUFDEST"), CamposICMSUFDestIni(imp.ICMSUFDest));
    // cEnq decides for IPI, so an item without it gets no IPI section whatever its other values.
    // II, PISST, COFINSST and ISSQN need a base above zero instead.
    if (!imp.IPI.cEnq.isEmpty()) GravarCamposIni(ini, secao("IPI"), CamposIPIIni(imp.IPI));
    if (imp.II.vBc > 0) GravarCamposIni(ini, secao("II"), CamposIIIni(imp.II));
    GravarCamposIni(ini, secao("PIS"), CamposPISIni(imp.PIS));
    if (imp.PISST.vBc > 0) GravarCamposIni(ini, secao("PISST"), CamposPISSTIni(imp.PISST));
    GravarCamposIni(ini, secao("COFINS"), CamposCOFINSIni(imp.COFINS));
    if (imp.COFINSST.vBC > 0) GravarCamposIni(ini, secao("COFINSST"), CamposCOFINSSTIni(imp.COFINSST));
    if (imp.ISSQN.vBC > 0) GravarCamposIni(ini, secao("ISSQN"), CamposISSQNIni(imp.ISSQN));
    // n is passed in because the section names of this group are built inside the list, not by
    // secao.
    GravarSecoesReformaIni(ini, SecoesReformaItemIni(imp.IBSCBSSel, n));
    // The remark's text decides: one with an empty xTexto isn't written, whatever its other fields
    // hold.
    if (!det.obsCont.xTexto.isEmpty())
        GravarCamposIni(ini, secao("obsContItem"), CamposObsContItemIni(det.obsCont));
    if (!det.obsFisco.xTexto.isEmpty())
        GravarCamposIni(ini, secao("obsFiscoItem"), CamposObsFiscoItemIni(det.obsFisco));
    GravarCamposIni(ini, secao("DFeReferenciado"), CamposDFeReferenciadoIni(det.DFeReferenciado));
}

} // namespace qelt::fiscal::nfe
