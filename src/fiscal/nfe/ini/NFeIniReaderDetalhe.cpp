/*
 * Reads the sections that belong to one item of the note: product details such as import
 * declarations, medicines and fuel, then the last tax groups and the item's remarks. A section's
 * name is a stem followed by the item number n and, for lists, the entry number; many sections
 * count only when a telling key has a value. LerDetalhes fills det.Prod and the returned-goods
 * tax. LerImpostosFinais runs at the end of LerImpostos and fills the rest of the item. Both work
 * on the entry that LerItens has just appended.
 */
#include "fiscal/nfe/ini/IniNFe.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/SecoesIni.h"
#include "fiscal/nfe/ini/SecoesReformaIni.h"

namespace qelt::fiscal::nfe {

namespace {

// A simple list of the item: stem + item number + entry number, one key as entry test.
template <class Colecao, class Campos>
void LerListaDoItem(const TIniNFe& ini, const QString& base, const QString& n, int largura,
                    const QString& teste, Colecao& colecao, Campos campos) {
    // New() is called in the read step and not in the test, so trying a section name adds nothing
    // to the collection. campos gets the new entry and returns the fields bound to it.
    LerListaIni(
        base + n, largura, [&](const QString& s) { return TemValorIni(ini, s, teste); },
        [&](const QString& s, int) { LerCamposIni(ini, s, campos(*colecao.New())); });
}

} // namespace

void TNFeIniReader::LerDetalhes(const TIniNFe& ini, TDetCollectionItem& det, const QString& n) {
    TProd& p = det.Prod;
    // The width of the entry number is part of the section name: 1 for gCred, 3 for NVE and
    // rastro. It has to match the width the writer uses, or the names no longer meet.
    LerListaDoItem(ini, QStringLiteral("gCred"), n, 1, QStringLiteral("cCredPresumido"), p.CredPresumido,
                   [](auto& g) { return CamposCredPresumidoIni(g); });
    LerListaDoItem(ini, QStringLiteral("NVE"), n, 3, QStringLiteral("NVE"), p.NVE,
                   [](auto& g) { return CamposNVEIni(g); });
    LerListaDoItem(ini, QStringLiteral("rastro"), n, 3, QStringLiteral("nLote"), p.rastro,
                   [](auto& g) { return CamposRastroIni(g); });

    LerListaIni(
        QStringLiteral("DI") + n, 3,
        [&](const QString& s) {
            return TemValorIni(ini, s, QStringLiteral("NumeroDI"), {QStringLiteral("nDi")});
        },
        [&](const QString& s, int) {
            TDICollectionItem& di = *p.DI.New();
            LerCamposIni(ini, s, CamposDIIni(di));
            // Dropping the two letters of "DI" leaves a prefix that ties additions to their
            // declaration: for the second declaration of item 1, LADI is followed by the numbers
            // 1, 2 and k.
            const QString dono = s.mid(2); // item and declaration numbers
            for (int k = 1; k <= LimiteListaIni(3); ++k) {
                const QString num = NomeListaIni(dono, k, 3);
                const QString a =
                    SecaoOuAliasIni(ini, QStringLiteral("LADI") + num, QStringLiteral("adi") + num);
                // Tested before di.adi.New(), so no blank addition is appended. The first number
                // without a value in either key ends the loop, and additions after a gap aren't
                // read.
                if (!TemValorIni(ini, a, QStringLiteral("nAdicao"), {QStringLiteral("NumeroAdicao")})) break;
                LerCamposIni(ini, a, CamposAdiIni(*di.adi.New(), QString::number(k)));
            }
        });

    // No single key marks an export entry, so a value in one of the three is enough: a section
    // with just chNFe is read.
    LerListaIni(
        QStringLiteral("detExport") + n, 3,
        [&](const QString& s) {
            return TemValorIni(ini, s, QStringLiteral("nRE")) ||
                   TemValorIni(ini, s, QStringLiteral("chNFe")) ||
                   TemValorIni(ini, s, QStringLiteral("nDraw"));
        },
        [&](const QString& s, int) { LerCamposIni(ini, s, CamposDetExportIni(*p.detExport.New())); });

    const QString devol = QStringLiteral("impostoDevol") + n;
    if (TemValorIni(ini, devol, QStringLiteral("pDevol")))
        LerCamposIni(ini, devol, CamposImpostoDevolIni(det));

    const QString veic = SecaoOuAliasIni(ini, QStringLiteral("Veiculo") + n, QStringLiteral("veicProd") + n);
    if (TemValorIni(ini, veic, QStringLiteral("Chassi")))
        LerCamposIni(ini, veic, CamposVeicProdIni(p.veicProd));

    // The stem is chosen again for each number, so Medicamento and med sections can follow one
    // another in the same list. The first number without cProdANVISA ends it.
    for (int k = 1; k <= LimiteListaIni(3); ++k) {
        const QString num = NomeListaIni(n, k, 3);
        const QString s =
            SecaoOuAliasIni(ini, QStringLiteral("Medicamento") + num, QStringLiteral("med") + num);
        if (!TemValorIni(ini, s, QStringLiteral("cProdANVISA"))) break;
        LerCamposIni(ini, s, CamposMedIni(*p.med.New()));
    }
    LerListaDoItem(ini, QStringLiteral("Arma"), n, 3, QStringLiteral("nSerie"), p.arma,
                   [](auto& g) { return CamposArmaIni(g); });

    // cProdANP opens the whole fuel group. Without it the origin, CIDE, encerrante and ICMS
    // sections below aren't looked at, even if they are there; ICMSInter and ICMSCons also need
    // their own base value.
    const QString comb = SecaoOuAliasIni(ini, QStringLiteral("Combustivel") + n, QStringLiteral("comb") + n);
    if (TemValorIni(ini, comb, QStringLiteral("cProdANP"))) {
        TComb& c = p.comb;
        LerCamposIni(ini, comb, CamposCombIni(c));
        LerListaDoItem(ini, QStringLiteral("origComb"), n, 2, QStringLiteral("cUFOrig"), c.origComb,
                       [](auto& g) { return CamposOrigCombIni(g); });
        LerCamposIni(ini, QStringLiteral("CIDE") + n, CamposCIDEIni(c.CIDE));
        LerCamposIni(ini, QStringLiteral("encerrante") + n, CamposEncerranteIni(c.encerrante));
        LerCamposIni(ini, QStringLiteral("ICMSComb") + n, CamposICMSCombIni(c.ICMS));
        if (TemValorIni(ini, QStringLiteral("ICMSInter") + n, QStringLiteral("vBCICMSSTDest")))
            LerCamposIni(ini, QStringLiteral("ICMSInter") + n, CamposICMSInterIni(c.ICMSInter));
        if (TemValorIni(ini, QStringLiteral("ICMSCons") + n, QStringLiteral("vBCICMSSTCons")))
            LerCamposIni(ini, QStringLiteral("ICMSCons") + n, CamposICMSConsIni(c.ICMSCons));
    }
}

void TNFeIniReader::LerImpostosFinais(const TIniNFe& ini, TDetCollectionItem& det, const QString& n) {
    TImposto& imp = det.Imposto;
    // Read when any of the four keys is there, except both older ones present and empty.
    auto lerST = [&](const QString& s) {
        // A missing key is replaced by "F" or "IM", so two missing keys join into "FIM". With
        // ValorBase=10 and no Quantidade, t is "10IM" and the section is read. With both missing,
        // the vBC pair is tried; with both present but empty, t is empty and the vBC pair isn't
        // tried.
        auto junta = [&](const char* a, const char* b, const char* pa, const char* pb) {
            return ini.Valor(s, QLatin1String(a)).value_or(QLatin1String(pa)) +
                   ini.Valor(s, QLatin1String(b)).value_or(QLatin1String(pb));
        };
        QString t = junta("ValorBase", "Quantidade", "F", "IM");
        if (t == QLatin1String("FIM")) t = junta("vBC", "qBCProd", "F", "IM");
        return !t.isEmpty() && t != QLatin1String("FIM");
    };
    if (lerST(QStringLiteral("PISST") + n))
        LerCamposIni(ini, QStringLiteral("PISST") + n, CamposPISSTIni(imp.PISST));
    if (lerST(QStringLiteral("COFINSST") + n))
        LerCamposIni(ini, QStringLiteral("COFINSST") + n, CamposCOFINSSTIni(imp.COFINSST));

    const QString iss = QStringLiteral("ISSQN") + n;
    // ValorBase wins as soon as the key exists, even empty; vBC is looked up for a missing
    // ValorBase. The section is then read just for a base above zero, so a base of 0 or one that
    // isn't a number leaves imp.ISSQN as it was.
    const QString base = ini.Valor(iss, QStringLiteral("ValorBase"))
                             .value_or(ini.Valor(iss, QStringLiteral("vBC")).value_or(QStringLiteral("FIM")));
    if (!base.isEmpty() && base != QLatin1String("FIM") && DecimalIni(base).value_or(0) > 0)
        LerCamposIni(ini, iss, CamposISSQNIni(imp.ISSQN));

    LerCamposIni(ini, QStringLiteral("obsContItem") + n, CamposObsContItemIni(det.obsCont));
    LerCamposIni(ini, QStringLiteral("obsFiscoItem") + n, CamposObsFiscoItemIni(det.obsFisco));
    // The writer builds its sections from this same list with the same n, which keeps both
    // directions in step.
    LerSecoesReformaIni(ini, SecoesReformaItemIni(imp.IBSCBSSel, n));
    if (ini.SectionExists(QStringLiteral("DFeReferenciado") + n))
        LerCamposIni(ini, QStringLiteral("DFeReferenciado") + n,
                     CamposDFeReferenciadoIni(det.DFeReferenciado));
}

} // namespace qelt::fiscal::nfe
