/*
 * Reads the parts of the note that stand outside its items: totals, transport, billing, payments,
 * remarks and the closing groups. LerTotais goes through them and calls LerFechamento near its
 * end; both write straight into NFe. Single groups are read from one section, some under a second
 * name, while lists use numbered sections and append an entry once its section has passed a test.
 * Where no single key can serve as the test, a scratch object lends its field list to see whether
 * anything is filled.
 */
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"
#include "fiscal/nfe/ini/IniNFe.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/SecoesIni.h"
#include "fiscal/nfe/ini/SecoesReformaIni.h"

namespace qelt::fiscal::nfe {

void TNFeIniReader::LerTotais(const TIniNFe& ini) {
    const TCamposIni total = CamposICMSTotIni(NFe.Total.ICMSTot);
    // The check on the required keys comes before the read, so a failure there leaves ICMSTot
    // untouched. For a fragment the check is skipped.
    if (ExigirGrupos) ExigirChavesIni(ini, QStringLiteral("Total"), total);
    LerCamposIni(ini, QStringLiteral("Total"), total);
    LerCamposIni(ini, QStringLiteral("ISSQNtot"), CamposISSQNtotIni(NFe.Total.ISSQNtot));
    LerCamposIni(ini, QStringLiteral("retTrib"), CamposRetTribIni(NFe.Total.retTrib));

    const QString transp = SecaoOuAliasIni(ini, QStringLiteral("Transportador"), QStringLiteral("transp"));
    LerCamposIni(ini, transp, CamposTranspIni(NFe.Transp));
    LerListaIni(
        QStringLiteral("Reboque"), 3,
        [&](const QString& s) { return TemValorIni(ini, s, QStringLiteral("placa")); },
        [&](const QString& s, int) { LerCamposIni(ini, s, CamposReboqueIni(*NFe.Transp.Reboque.New())); });
    for (int i = 1; i <= LimiteListaIni(3); ++i) {
        const QString n = NomeListaIni(QString(), i, 3);
        const QString s = SecaoOuAliasIni(ini, QStringLiteral("Volume") + n, QStringLiteral("vol") + n);
        // teste just supplies the keys to look for and is never filled. One key with a value is
        // enough to make a volume, and since the entry is appended after the test, the end of the
        // list leaves no blank volume behind.
        TVolCollectionItem teste;
        bool existe = false;
        for (const TCampoIni& c : CamposVolIni(teste))
            if (!ValorCampoIni(ini, s, c).value_or(QString()).isEmpty()) existe = true;
        if (!existe) break;
        TVolCollectionItem& vol = *NFe.Transp.Vol.New();
        LerCamposIni(ini, s, CamposVolIni(vol));
        // Seals are numbered under their volume: the stem, the volume's number n, then the seal's
        // own number.
        LerListaIni(
            QStringLiteral("lacres") + n, 3,
            [&](const QString& l) {
                // "lacres" has six letters, so mid(6) leaves the volume and seal numbers, to which
                // the other stem, "Lacre", is joined. That second form is the one the writer
                // produces.
                return TemValorIni(ini, l, QStringLiteral("nLacre")) ||
                       TemValorIni(ini, QStringLiteral("Lacre") + l.mid(6), QStringLiteral("nLacre"));
            },
            [&](const QString& l, int) {
                const QString nome = ini.SectionExists(l) ? l : QStringLiteral("Lacre") + l.mid(6);
                LerCamposIni(ini, nome, CamposLacreIni(*vol.Lacres.New()));
            });
    }

    LerCamposIni(ini, SecaoOuAliasIni(ini, QStringLiteral("Fatura"), QStringLiteral("fat")),
                 CamposFatIni(NFe.Cobr.Fat));
    for (int i = 1; i <= LimiteListaIni(3); ++i) {
        const QString n = NomeListaIni(QString(), i, 3);
        const QString s = SecaoOuAliasIni(ini, QStringLiteral("Duplicata") + n, QStringLiteral("dup") + n);
        // The first number without a value in nDup or Numero ends the list; instalments after a
        // gap aren't read.
        if (!TemValorIni(ini, s, QStringLiteral("nDup"), {QStringLiteral("Numero")})) break;
        LerCamposIni(ini, s, CamposDupIni(*NFe.Cobr.Dup.New()));
    }

    LerListaIni(
        QStringLiteral("pag"), 3,
        [&](const QString& s) { return TemValorIni(ini, s, QStringLiteral("tpag")); },
        [&](const QString& s, int) {
            LerCamposIni(ini, s, CamposPagIni(*NFe.pag.New()));
            // the change stands in one entry: the others, without it, leave it as read
            TpagCollection troco;
            // The same section is read again with the fields of the collection itself, into a
            // scratch object, so an entry without change can't wipe a value already found. With
            // 5.00 in the second entry and nothing in the third, NFe.pag.vTroco stays 5.00. If two
            // entries carry a positive change, the later one stands.
            LerCamposIni(ini, s, CamposIniNFe(CamposPag(), troco));
            if (troco.vTroco > 0) NFe.pag.vTroco = troco.vTroco;
        });

    LerCamposIni(ini, QStringLiteral("infIntermed"), CamposInfIntermedIni(NFe.infIntermed));
    LerCamposIni(ini, SecaoOuAliasIni(ini, QStringLiteral("DadosAdicionais"), QStringLiteral("infAdic")),
                 CamposInfAdicIni(NFe.InfAdic));
    // campos is the function that binds the fields to a new entry, and colecao the list it goes
    // to; each number may use either stem.
    auto lerObs = [&](const QString& base, const QString& alias, auto campos, auto& colecao) {
        for (int i = 1; i <= LimiteListaIni(3); ++i) {
            const QString n = NomeListaIni(QString(), i, 3);
            const QString s = SecaoOuAliasIni(ini, base + n, alias + n);
            if (!TemValorIni(ini, s, QStringLiteral("xCampo"), {QStringLiteral("Campo")})) break;
            LerCamposIni(ini, s, campos(*colecao.New()));
        }
    };
    // The writer puts these remarks under InfAdic plus a number, which is read here as the alias;
    // the unnumbered infAdic section above is a different one.
    lerObs(QStringLiteral("obsCont"), QStringLiteral("InfAdic"), CamposObsContIni, NFe.InfAdic.obsCont);
    lerObs(QStringLiteral("obsFisco"), QStringLiteral("obsFisco"), CamposObsFiscoIni, NFe.InfAdic.obsFisco);
    LerFechamento(ini);
    if (ini.SectionExists(QStringLiteral("infRespTec")))
        LerCamposIni(ini, QStringLiteral("infRespTec"), CamposInfRespTecIni(NFe.infRespTec));
}

// Reads the closing groups, each independent of the others: referenced processes, export,
// purchase, sugar cane, supplement, agricultural data and the tax reform totals.
void TNFeIniReader::LerFechamento(const TIniNFe& ini) {
    LerListaIni(
        QStringLiteral("procRef"), 3,
        [&](const QString& s) { return TemValorIni(ini, s, QStringLiteral("nProc")); },
        [&](const QString& s, int) { LerCamposIni(ini, s, CamposProcRefIni(*NFe.InfAdic.procRef.New())); });
    // An empty UFembarq (as the writer leaves it) doesn't hide a filled UFSaidaPais.
    if (TemValorIni(ini, QStringLiteral("exporta"), QStringLiteral("UFembarq")) ||
        TemValorIni(ini, QStringLiteral("exporta"), QStringLiteral("UFSaidaPais")))
        LerCamposIni(ini, QStringLiteral("exporta"), CamposExportaIni(NFe.exporta));
    // As with the volumes, a scratch object supplies the keys, and one value among them is enough.
    // The fields are then built again, this time bound to NFe.compra, for the real read.
    TCompra compra;
    bool temCompra = false;
    for (const TCampoIni& c : CamposCompraIni(compra))
        if (!ini.Valor(QStringLiteral("compra"), c.chave).value_or(QString()).isEmpty()) temCompra = true;
    if (temCompra) LerCamposIni(ini, QStringLiteral("compra"), CamposCompraIni(NFe.compra));
    LerCamposIni(ini, QStringLiteral("cana"), CamposCanaIni(NFe.cana));
    LerListaIni(
        QStringLiteral("forDia"), 3,
        [&](const QString& s) { return TemValorIni(ini, s, QStringLiteral("dia")); },
        [&](const QString& s, int) { LerCamposIni(ini, s, CamposForDiaIni(*NFe.cana.fordia.New())); });
    LerListaIni(
        QStringLiteral("deduc"), 3,
        [&](const QString& s) { return TemValorIni(ini, s, QStringLiteral("xDed")); },
        [&](const QString& s, int) { LerCamposIni(ini, s, CamposDeducIni(*NFe.cana.deduc.New())); });
    if (ini.SectionExists(QStringLiteral("infNFeSupl")))
        LerCamposIni(ini, QStringLiteral("infNFeSupl"), CamposInfNFeSuplIni(NFe.infNFeSupl));
    // The entry number has width 2 here, against 3 in the other lists of this method; the writer
    // passes the same 2.
    LerListaIni(
        QStringLiteral("defensivo"), 2,
        [&](const QString& s) { return TemValorIni(ini, s, QStringLiteral("nReceituario")); },
        [&](const QString& s, int) {
            LerCamposIni(ini, s, CamposDefensivoIni(*NFe.agropecuario.defensivo.New()));
        });
    if (ini.SectionExists(QStringLiteral("guiaTransito")))
        LerCamposIni(ini, QStringLiteral("guiaTransito"),
                     CamposGuiaTransitoIni(NFe.agropecuario.guiaTransito));
    // These sections come from a list bound to IBSCBSSelTot, which the writer also uses.
    LerSecoesReformaIni(ini, SecoesReformaTotalIni(NFe.IBSCBSSelTot));
}

} // namespace qelt::fiscal::nfe
