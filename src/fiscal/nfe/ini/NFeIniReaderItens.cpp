/*
 * Walks the numbered product sections, appends one item to the note for each, and reads its
 * product fields, details and taxes. The loop in LerItens fixes the item number n as text, and
 * every section of that item is then found by adding n to a stem. The product fields come first,
 * because the taxable values fall back on the commercial ones; LerDetalhes and LerImpostos follow
 * on the same entry.
 */
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/IniNFe.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/SecoesIni.h"

namespace qelt::fiscal::nfe {

namespace {

QString NumeroItemIni(int n) {
    return NomeListaIni(QString(), n, 3);
}

// The CST of PIS, COFINS and IPI, by its row: an unknown code leaves the first value and ends
// the section.
template <class G>
bool CSTConhecidoIni(const TIniNFe& ini, const QString& secao, const TTabelaNFe<G>& tabela, G& g) {
    // The key name comes from the table row, not from a literal here. The row's member must be a
    // TCodigoNFe, since std::get takes it out as that type.
    const TCampoNFe<G>& cst = CampoNFe(tabela, u"CST");
    return std::get<TCodigoNFe<G>>(cst.membro)
        .atribuir(g, ini.Valor(secao, cst.ChaveIni()).value_or(QString()));
}

// For sections whose CST has already been set by CSTConhecidoIni: the remaining fields are read
// without assigning it a second time.
TCamposIni SemCST(TCamposIni campos) {
    std::erase_if(campos, [](const TCampoIni& c) { return c.chave == QLatin1String("CST"); });
    return campos;
}

} // namespace

void TNFeIniReader::LerItens(const TIniNFe& ini) {
    for (int i = 1; i <= LimiteListaIni(3); ++i) {
        const QString n = NumeroItemIni(i);
        const QString secao = ini.SectionExists(QStringLiteral("Produto") + n) ? QStringLiteral("Produto") + n
                                                                               : QStringLiteral("det") + n;
        // Codigo is preferred and cProd is used when that key is missing. A missing code or the
        // value "FIM" ends the list, so items after a gap in the numbers aren't read; a code that
        // is present but empty still makes an item.
        auto codigo = ini.Valor(secao, QStringLiteral("Codigo"));
        if (!codigo) codigo = ini.Valor(secao, QStringLiteral("cProd"));
        if (!codigo || *codigo == QLatin1String("FIM")) break;

        TDetCollectionItem& det = *NFe.Det.New();
        det.Prod.nItem = i;
        const TCamposIni campos = CamposProdIni(det);
        // the taxable unit, quantity and price default to the commercial ones below; the bar
        // codes may go unsaid (no GTIN)
        if (ExigirGrupos)
            ExigirChavesIni(ini, secao, campos,
                            {u"CEST", u"uTrib", u"qTrib", u"vUnTrib", u"cEAN", u"cEANTrib"});
        LerCamposIni(ini, secao, campos);
        TProd& p = det.Prod;
        // These defaults need uCom, qCom and vUnCom, so they must come after LerCamposIni. With
        // qCom 10 and no qTrib, qTrib becomes 10. The unit is copied when its key is missing, the
        // two numbers also when their text gives no decimal.
        if (!ini.Valor(secao, QStringLiteral("uTrib"))) p.uTrib = p.uCom;
        if (!DecimalIni(ini.Valor(secao, QStringLiteral("qTrib")).value_or(QString()))) p.qTrib = p.qCom;
        if (!DecimalIni(ini.Valor(secao, QStringLiteral("vUnTrib")).value_or(QString())))
            p.vUnTrib = p.vUnCom;

        LerDetalhes(ini, det, n);
        LerImpostos(ini, det, n);
    }
}

void TNFeIniReader::LerImpostos(const TIniNFe& ini, TDetCollectionItem& det, const QString& n) {
    TImposto& imp = det.Imposto;
    const QString icms = QStringLiteral("ICMS") + n;
    // Either code is enough, as a section carries CST or CSOSN according to the issuer's tax
    // regime.
    if (TemValorIni(ini, icms, QStringLiteral("CST")) || TemValorIni(ini, icms, QStringLiteral("CSOSN")))
        LerCamposIni(ini, icms, CamposICMSIni(imp.ICMS));
    const QString ufDest = QStringLiteral("ICMSUFDest") + n;
    if (TemValorIni(ini, ufDest, QStringLiteral("vBCUFDest")))
        LerCamposIni(ini, ufDest, CamposICMSUFDestIni(imp.ICMSUFDest));

    const QString ipi = QStringLiteral("IPI") + n;
    // The order matters: the CST must have a value, then be known and set, and just then are the
    // other fields read. PIS and COFINS below go the same way.
    if (TemValorIni(ini, ipi, QStringLiteral("CST")) && CSTConhecidoIni(ini, ipi, CamposIPI(), imp.IPI))
        LerCamposIni(ini, ipi, SemCST(CamposIPIIni(imp.IPI)));

    const QString ii = QStringLiteral("II") + n;
    if (TemValorIni(ini, ii, QStringLiteral("vBC"), {QStringLiteral("ValorBase")}))
        LerCamposIni(ini, ii, CamposIIIni(imp.II));

    const QString pis = QStringLiteral("PIS") + n;
    if (TemValorIni(ini, pis, QStringLiteral("CST")) && CSTConhecidoIni(ini, pis, CamposPIS(), imp.PIS))
        LerCamposIni(ini, pis, SemCST(CamposPISIni(imp.PIS)));

    const QString cofins = QStringLiteral("COFINS") + n;
    if (TemValorIni(ini, cofins, QStringLiteral("CST")) &&
        CSTConhecidoIni(ini, cofins, CamposCOFINS(), imp.COFINS))
        LerCamposIni(ini, cofins, SemCST(CamposCOFINSIni(imp.COFINS)));
    LerImpostosFinais(ini, det, n);
}

} // namespace qelt::fiscal::nfe
