/*
 * Turns a whole note into INI text. GravarIni checks the access key, then fills one TIniNFe in
 * order: identification, references, parties, items, and at last totals and closing groups, and
 * returns its text. The field lists that bind keys to model members come from the same functions
 * the reader uses, so a key changed there changes in both directions. Numbered section names go
 * through NomeEntradaIni, which raises when a list is too long for its number width.
 */
#include "fiscal/nfe/ini/NFeIniWriter.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"
#include "fiscal/nfe/ini/IniNFe.h"
#include "fiscal/nfe/ini/SecoesIni.h"
#include "fiscal/nfe/ini/SecoesReformaIni.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"

namespace qelt::fiscal::nfe {

// Shared with the item sections.
QString NomeEntradaIni(const QString& base, const QString& dono, int numero, int largura);
// Defined with the item sections and declared here by hand, as is NomeEntradaIni above: a changed
// signature has to be changed in both places.
void EscreverItemIni(TIniNFe& ini, TDetCollectionItem& det, int numero, double versao);

namespace {

// Writes one section per referenced document, numbered by its place in the list. An entry is of
// one kind, so the first filled identifier decides and the rest of the chain is skipped; an entry
// with none filled writes nothing.
void EscreverRefs(TIniNFe& ini, TNFrefCollection& refs) {
    for (int i = 0; i < refs.Count(); ++i) {
        TNFrefCollectionItem& r = refs[i];
        const QString s = NomeEntradaIni(QStringLiteral("NFRef"), {}, i + 1, 3);
        TCamposIni chaves = CamposIniNFe(CamposNFref(), r);
        // Tipo tells which kind of document the section holds, as the other keys depend on it.
        auto secao = [&](const char* tipo, const TCamposIni& campos) {
            ini.Escrever(s, QStringLiteral("Tipo"), QLatin1String(tipo));
            GravarCamposIni(ini, s, campos);
        };
        // refNFe goes before refNFeSig. Both are written as Tipo "NFe", each with its own key
        // alone, so an entry with the two filled keeps just refNFe.
        if (!r.refNFe.trimmed().isEmpty())
            secao("NFe", {CampoIniDe(chaves, u"refNFe")});
        else if (!r.refNFeSig.trimmed().isEmpty())
            secao("NFe", {CampoIniDe(chaves, u"refNFeSig")});
        else if (!r.RefNF.CNPJ.trimmed().isEmpty())
            secao("NF", CamposRefNFIni(r.RefNF));
        else if (!r.RefNFP.CNPJCPF.trimmed().isEmpty())
            secao("NFP", CamposRefNFPIni(r.RefNFP));
        else if (!r.refCTe.trimmed().isEmpty())
            secao("CTe", {CampoIniDe(chaves, u"refCTe")});
        else if (!r.RefECF.nCOO.trimmed().isEmpty())
            secao("ECF", CamposRefECFIni(r.RefECF)); // the model under "mod", which the reader takes
    }
}

void EscreverFechamento(TIniNFe& ini, TNFe& nfe) {
    // One section per entry, numbered from 1 under the owner's number.
    auto lista = [&ini](const QString& base, const QString& dono, auto& itens, auto campos, int largura = 3) {
        // itens[i] counts from 0 and the sections from 1, hence i + 1. dono is empty for lists of
        // the note itself and holds the owner's number for nested ones.
        for (int i = 0; i < itens.Count(); ++i)
            GravarCamposIni(ini, NomeEntradaIni(base, dono, i + 1, largura), campos(itens[i]));
    };
    GravarCamposIni(ini, QStringLiteral("Total"), CamposICMSTotIni(nfe.Total.ICMSTot));
    GravarCamposIni(ini, QStringLiteral("ISSQNtot"), CamposISSQNtotIni(nfe.Total.ISSQNtot));
    GravarCamposIni(ini, QStringLiteral("retTrib"), CamposRetTribIni(nfe.Total.retTrib));
    GravarCamposIni(ini, QStringLiteral("Transportador"), CamposTranspIni(nfe.Transp));
    lista(QStringLiteral("Reboque"), {}, nfe.Transp.Reboque, CamposReboqueIni);
    for (int i = 0; i < nfe.Transp.Vol.Count(); ++i) {
        TVolCollectionItem& vol = nfe.Transp.Vol[i];
        // With an empty stem the name is the bare number. It serves twice: after Volume, and as
        // the owner's number of the seals, so the second seal of volume 1 gets Lacre followed by
        // the numbers 1 and 2.
        const QString n = NomeEntradaIni(QString(), {}, i + 1, 3);
        GravarCamposIni(ini, QStringLiteral("Volume") + n, CamposVolIni(vol));
        lista(QStringLiteral("Lacre"), n, vol.Lacres, CamposLacreIni);
    }
    GravarCamposIni(ini, QStringLiteral("Fatura"), CamposFatIni(nfe.Cobr.Fat));
    lista(QStringLiteral("Duplicata"), {}, nfe.Cobr.Dup, CamposDupIni);
    // This has to come first: the change is then added under the name of the last entry, so with
    // three payments it lands in the section numbered 3. A note without payments writes no change.
    lista(QStringLiteral("pag"), {}, nfe.pag, CamposPagIni);
    // the change of the whole payment, in its last entry
    if (nfe.pag.Count() > 0)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("pag"), {}, nfe.pag.Count(), 3),
                        CamposIniNFe(CamposPag(), nfe.pag));
    GravarCamposIni(ini, QStringLiteral("infIntermed"), CamposInfIntermedIni(nfe.infIntermed));
    GravarCamposIni(ini, QStringLiteral("DadosAdicionais"), CamposInfAdicIni(nfe.InfAdic));
    lista(QStringLiteral("InfAdic"), {}, nfe.InfAdic.obsCont, CamposObsContIni);
    lista(QStringLiteral("ObsFisco"), {}, nfe.InfAdic.obsFisco, CamposObsFiscoIni);
    lista(QStringLiteral("procRef"), {}, nfe.InfAdic.procRef, CamposProcRefIni);
    // One of the two states is enough, the same pair of keys the reader tests.
    if (!nfe.exporta.UFembarq.isEmpty() || !nfe.exporta.UFSaidaPais.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Exporta"), CamposExportaIni(nfe.exporta));
    // xNEmp alone decides here; a purchase with just its other fields filled isn't written.
    if (!nfe.compra.xNEmp.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Compra"), CamposCompraIni(nfe.compra));
    GravarCamposIni(ini, QStringLiteral("cana"), CamposCanaIni(nfe.cana));
    lista(QStringLiteral("forDia"), {}, nfe.cana.fordia, CamposForDiaIni);
    lista(QStringLiteral("deduc"), {}, nfe.cana.deduc, CamposDeducIni);
    GravarCamposIni(ini, QStringLiteral("infNFeSupl"), CamposInfNFeSuplIni(nfe.infNFeSupl));
    GravarCamposIni(ini, QStringLiteral("infRespTec"), CamposInfRespTecIni(nfe.infRespTec));
    lista(QStringLiteral("defensivo"), {}, nfe.agropecuario.defensivo, CamposDefensivoIni, 2);
    // tpgNenhum marks a note without a transit guide, and the whole section is then left out.
    if (nfe.agropecuario.guiaTransito.tpGuia != tpgNenhum)
        GravarCamposIni(ini, QStringLiteral("guiaTransito"),
                        CamposGuiaTransitoIni(nfe.agropecuario.guiaTransito));
    GravarSecoesReformaIni(ini, SecoesReformaTotalIni(nfe.IBSCBSSelTot));
    // The authorisation, for the reader of the text only: the note reader doesn't take it back.
    if (!nfe.procNFe.nProt.isEmpty())
        GravarCamposIni(ini, QStringLiteral("procNFe"), CamposProtNFeIni(nfe.procNFe));
}

} // namespace

// The key is checked before anything is written, and the INI lives in a local object, so a failure
// here or in a list that is too long gives the caller no partial text.
QString TNFeIniWriter::GravarIni() {
    if (!ValidarChave(NFe.infNFe.ID))
        throw EVizeNFeException(QStringLiteral("NFe Inconsistente para gerar INI. Chave Inválida."));
    TIniNFe ini;
    GravarCamposIni(ini, QStringLiteral("infNFe"), CamposInfNFeIni(NFe.infNFe, {}));
    GravarCamposIni(ini, QStringLiteral("Identificacao"), CamposIdeIni(NFe.Ide));
    EscreverRefs(ini, NFe.Ide.NFref);
    GravarCamposIni(ini, QStringLiteral("Emitente"), CamposEmitIni(NFe.Emit));
    // The CNPJ stands for the whole group: when it is empty, no Avulsa section is written.
    // Retirada and Entrega below depend on CNPJCPF in the same way.
    if (!NFe.Avulsa.CNPJ.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Avulsa"), CamposAvulsaIni(NFe.Avulsa));
    TCamposIni dest = CamposDestIni(NFe.Dest);
    // Works by position: the first field of CamposDestIni has to be the one for idEstrangeiro. If
    // that list were reordered, another key would vanish from the section whenever the foreign id
    // is empty.
    if (NFe.Dest.idEstrangeiro.isEmpty()) dest.front().escrita = false;
    GravarCamposIni(ini, QStringLiteral("Destinatario"), dest);
    if (!NFe.Retirada.CNPJCPF.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Retirada"), CamposLocalIni(NFe.Retirada));
    if (!NFe.Entrega.CNPJCPF.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Entrega"), CamposLocalIni(NFe.Entrega));
    // Each entry is a section with a single key, numbered with width 2.
    for (int i = 0; i < NFe.autXML.Count(); ++i)
        ini.Escrever(NomeEntradaIni(QStringLiteral("autXML"), {}, i + 1, 2), QStringLiteral("CNPJCPF"),
                     NFe.autXML[i].CNPJCPF);
    // The item number is its place in the list, counted from 1, not Prod.nItem. The layout version
    // goes along because the medicine keys depend on it.
    for (int i = 0; i < NFe.Det.Count(); ++i)
        EscreverItemIni(ini, NFe.Det[i], i + 1, NFe.infNFe.Versao);
    EscreverFechamento(ini, NFe);
    return ini.Texto();
}

} // namespace qelt::fiscal::nfe
