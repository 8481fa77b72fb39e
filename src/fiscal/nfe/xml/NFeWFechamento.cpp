// The groups that close infNFe: intermediary, additional information, export, purchase,
// sugar-cane supply and the technical responsible.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/xml/EscritaGrupos.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

// The field name is written trimmed: the schema refuses blanks around it.
template <class G>
void EscreverObservacoes(TGerador& g, double versao, const TColecao<G>& lista, const TTabelaNFe<G>& campos,
                         const QString& grupo, const QString& idGrupo) {
    // The table's entry for the name supplies both the length limit and the id, tag and
    // description of the alerts.
    const TCampoNFe<G>& xCampo = CampoNFe(campos, u"xCampo");
    for (int i = 0; i < lista.Count(); ++i) {
        // The name becomes an attribute value, so it is escaped after trimming; a quote or "&" in
        // it would otherwise break the tag.
        g.wGrupo(grupo + S(" xCampo=\"") + EscaparXml(lista[i].xCampo.trimmed()) + u'"', idGrupo);
        const QString aparado = lista[i].xCampo.trimmed();
        // The length is that of the trimmed text before escaping, so an "&" counts as one
        // character. A name of exactly max characters passes. A name that is too long or empty is
        // still written, with its alert.
        if (aparado.size() > xCampo.max)
            g.wAlerta(xCampo.Id(), xCampo.Tag(), xCampo.Descricao(),
                      S("Tamanho maior que o máximo permitido"));
        else if (aparado.isEmpty())
            g.wAlerta(xCampo.Id(), xCampo.Tag(), xCampo.Descricao(), S("Nenhum valor informado"));
        EscreverCamposNFe(g, versao, campos, lista[i]);
        // The closing tag takes the bare group name, without the attribute.
        g.wGrupo(u'/' + grupo);
    }
}

} // namespace

void TNFeW::EscreverInfIntermed() {
    EscreverGrupoPreenchidoNFe(Gerador, V(), CamposInfIntermed(), NFe.infIntermed, S("infIntermed"),
                               S("YB01"));
}

void TNFeW::EscreverInfAdic() {
    const TInfAdic& a = NFe.InfAdic;
    // Without this test a note with no additional information would get an empty infAdic. One text
    // field or one entry in any of the three lists is enough to open it.
    if (!TemTextoNFe(CamposInfAdic(), a, V()) && a.obsCont.Count() == 0 && a.obsFisco.Count() == 0 &&
        a.procRef.Count() == 0)
        return;
    Grupo(S("infAdic"), S("Z01"));
    EscreverCamposNFe(Gerador, V(), CamposInfAdic(), a);
    EscreverObsCont();
    EscreverObsFisco();
    EscreverProcRef();
    Grupo(S("/infAdic"));
}

void TNFeW::EscreverObsCont() {
    const TobsContCollection& lista = NFe.InfAdic.obsCont;
    // Raised before the entries, all of which are still written: 11 observations give 11 groups
    // and one alert.
    AlertaLimite(lista.Count(), 10, S("Z04"), S("obsCont"), S("Observações de interesse do Contribuite"));
    EscreverObservacoes(Gerador, V(), lista, CamposObsCont(), S("obsCont"), S("Z04"));
}

void TNFeW::EscreverObsFisco() {
    const TobsFiscoCollection& lista = NFe.InfAdic.obsFisco;
    AlertaLimite(lista.Count(), 10, S("Z07"), S("obsFisco"), S("Observações de interesse do Fisco"));
    EscreverObservacoes(Gerador, V(), lista, CamposObsFisco(), S("obsFisco"), S("Z07"));
}

void TNFeW::EscreverProcRef() {
    const TprocRefCollection& lista = NFe.InfAdic.procRef;
    for (int i = 0; i < lista.Count(); ++i) {
        Grupo(S("procRef"), S("Z10"));
        EscreverParteNFe(Gerador, V(), CamposProcRef(), lista[i], u"nProc");
        // taNenhum stands for an act type not given, and then the element is left out instead of
        // being written with a value.
        if (lista[i].tpAto != taNenhum) EscreverParteNFe(Gerador, V(), CamposProcRef(), lista[i], u"tpAto");
        Grupo(S("/procRef"));
    }
    AlertaLimite(lista.Count(), 100, S("Z10"), S("procRef"));
}

void TNFeW::EscreverExporta() {
    const TExporta& e = NFe.exporta;
    const auto& campos = CamposExporta();
    // The embarkation UF and place (the exit's since 3.10) make the group.
    const TCampoNFe<TExporta>& uf = CampoNFe(campos, V() >= 3.10 ? u"UFSaidaPais" : u"UFEmbarq", V());
    const QString local = V() >= 3.10 ? e.xLocExporta : e.xLocEmbarq;
    const QString valorUF = uf.Valor(e).toString();
    // Either value alone opens the group. A place without a UF still goes through the UF's writing
    // and check below.
    if ((valorUF.trimmed() + local.trimmed()).isEmpty()) return;
    Grupo(S("exporta"), S("ZA01"));
    EscreverCampoNFe(Gerador, V(), uf, valorUF);
    if (!ValidarUF(valorUF)) Alerta(uf.Id(), uf.Tag(), uf.Descricao(), S("Conteúdo inválido"));
    // The UF is already written, so its entry is skipped by address. This needs uf to stay a
    // reference into the table: a copy would have another address and the UF would appear twice.
    for (const auto& c : campos)
        if (c.Em(V(), ucEscrita) && &c != &uf) EscreverCampoNFe(Gerador, V(), c, c.Valor(e));
    Grupo(S("/exporta"));
}

void TNFeW::EscreverCompra() {
    EscreverGrupoPreenchidoNFe(Gerador, V(), CamposCompra(), NFe.compra, S("compra"), S("ZB01"));
}

void TNFeW::EscreverCana() {
    const Tcana& c = NFe.cana;
    // Only the harvest, the reference month and the two lists count. Totals or a supply value
    // alone do not open the group.
    if (c.safra.trimmed().isEmpty() && c.ref.trimmed().isEmpty() && c.fordia.Count() == 0 &&
        c.deduc.Count() == 0)
        return;
    Grupo(S("cana"), S("ZC01"));
    // The field parts alternate with the lists because the schema puts forDia before the month's
    // total and deduc before the supply value.
    EscreverParteNFe(Gerador, V(), CamposCana(), c, u"safra");
    EscreverForDia();
    EscreverParteNFe(Gerador, V(), CamposCana(), c, u"qTotMes");
    EscreverDeduc();
    EscreverParteNFe(Gerador, V(), CamposCana(), c, u"vFor");
    Grupo(S("/cana"));
}

void TNFeW::EscreverForDia() {
    const TForDiaCollection& lista = NFe.cana.fordia;
    // One entry for each day of the longest month.
    AlertaLimite(lista.Count(), 31, S("ZC04"), S("forDia"), S("Grupo de Fornecimento diário de cana"));
    for (int i = 0; i < lista.Count(); ++i) {
        // The day is an attribute of the opening tag, so it is written here.
        Grupo(S("forDia dia=\"") + QString::number(lista[i].dia) + u'"', S("ZC04"));
        EscreverCamposNFe(Gerador, V(), CamposForDia(), lista[i]);
        Grupo(S("/forDia"));
    }
}

void TNFeW::EscreverDeduc() {
    const TDeducCollection& lista = NFe.cana.deduc;
    AlertaLimite(lista.Count(), 10, S("ZC10"), S("deduc"), S("Grupo de Deduções – Taxas e Contribuições"));
    EscreverListaNFe(Gerador, V(), CamposDeduc(), lista, S("deduc"), S("ZC10"));
}

void TNFeW::EscreverInfRespTec() {
    const TinfRespTec& r = NFe.infRespTec;
    const auto& campos = CamposInfRespTec();
    // The CNPJ decides on the whole group: without it the contact fields and the CSRT are left out
    // too.
    if (r.CNPJ.isEmpty()) return;
    Grupo(S("infRespTec"), S("#081"));
    Gerador.wCampoCNPJ(S("#82"), r.CNPJ, kCodigoPaisBrasil, true);
    EscreverCamposNFe(Gerador, V(), campos, r);
    // The CSRT comes from the options, its hash from the note's key.
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        // Identifier and hash are written as a pair or not at all. The hash mixes the code with
        // chaveNFe_, so GerarChave must have run for this same note; a hash made with another key
        // would not match.
        EscreverCampoNFe(Gerador, V(), campos, u"idCSRT", IdCSRT);
        EscreverCampoNFe(Gerador, V(), campos, u"hashCSRT", CalcularHashCSRT(CSRT, chaveNFe_));
    }
    Grupo(S("/infRespTec"));
}

} // namespace qelt::fiscal::nfe
