// The item taxes other than ICMS, the returned-goods group and the item observations.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/xml/EscritaCampos.h"
#include "fiscal/nfe/xml/EscritaGrupos.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

// %1 takes the tax name, so the text names <pPIS> for "PIS" and <pCOFINS> for "COFINS". The plain
// and the ST writers share it.
const QString kConflito =
    QStringLiteral("As TAG <vBC> e <p%1> não podem ser informadas em conjunto com as TAG "
                   "<qBCProd> e <vAliqProd>");

} // namespace

// Writes the IPI group for model 55; other models leave without output. The reference is not const
// because a blank cEnq is filled in on the note itself.
void TNFeW::EscreverIPI(int i) {
    TIPI& ipi = NFe.Det[i].Imposto.IPI;
    if (NFe.Ide.modelo != 55) return;
    const bool tributado = ipi.CST == ipi00 || ipi.CST == ipi49 || ipi.CST == ipi50 || ipi.CST == ipi99;
    // Codes outside ipi00, ipi49, ipi50 and ipi99 give an IPINT group, and that one is written
    // just when the option asks for it.
    if (!tributado && !Opcoes.GerarTagIPIparaNaoTributado) return;
    // With code ipi00, a blank cEnq and every amount at zero, the IPI counts as not informed and
    // no group appears. This has to run before the default below, since a cEnq of "999" would make
    // the test fail.
    if (ipi.CST == ipi00 && ipi.cEnq.trimmed().isEmpty() && ipi.vBC == 0 && ipi.qUnid == 0 &&
        ipi.vUnid == 0 && ipi.pIPI == 0 && ipi.vIPI == 0)
        return;
    if (ipi.cEnq.trimmed().isEmpty()) ipi.cEnq = S("999");
    const auto& t = CamposIPI();
    Grupo(S("IPI"), S("O01"));
    EscreverParteNFe(Gerador, V(), t, ipi, u"clEnq");
    if (!tributado) {
        Grupo(S("IPINT"), S("O08"));
        EscreverParteNFe(Gerador, V(), t, ipi, u"CST");
        Grupo(S("/IPINT"));
    } else {
        // One of the two being positive is enough: qUnid 10 with vUnid 0 already selects the form
        // by quantity.
        const bool porQuantidade = ipi.vUnid + ipi.qUnid > 0;
        // The alert does not stop the writing. With vBC 100, pIPI 5, qUnid 2 and vUnid 1.5 it is
        // raised, and then the quantity form goes out without vBC. With the four at zero there is
        // no alert and the vBC form is used.
        if (ipi.pIPI + ipi.vBC > 0 && porQuantidade)
            Alerta(
                S("O07"), S("IPITrib"), S("IPI Tributável"),
                S("As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"));
        Grupo(S("IPITrib"), S("O07"));
        EscreverParteNFe(Gerador, V(), t, ipi, u"CST");
        if (porQuantidade)
            EscreverParteNFe(Gerador, V(), t, ipi, u"qUnid");
        else
            EscreverParteNFe(Gerador, V(), t, ipi, u"vBC");
        EscreverParteNFe(Gerador, V(), t, ipi, u"vIPI");
        Grupo(S("/IPITrib"));
    }
    Grupo(S("/IPI"));
}

void TNFeW::EscreverII(int i) {
    const TII& ii = NFe.Det[i].Imposto.II;
    const bool valores = ii.vBc > 0 || ii.vDespAdu > 0 || ii.vII > 0 || ii.vIOF > 0;
    // An item whose CFOP starts with 3, an entry from abroad such as 3102, gets the group even
    // with zero values. Other items need at least one positive amount.
    if (!valores && !NFe.Det[i].Prod.CFOP.startsWith(u'3')) return;
    EscreverGrupoNFe(Gerador, V(), CamposII(), ii, S("II"), S("P01"));
}

namespace {

// The values that decide the form of a PIS or COFINS group, read through its table.
struct TContribuicao {
    double vBC, aliquota, valor, qBCProd, vAliqProd;
    QString CST;

    // The tags of the rate and the value are built from the tax name: "PIS" reads pPIS and vPIS.
    // This lets one constructor serve the PIS, COFINS and ST tables, whose rows must follow that
    // naming.
    template <class G> TContribuicao(const TTabelaNFe<G>& t, const G& g, const QString& nome) {
        auto v = [&](const QString& tag) { return CampoNFe(t, tag).Valor(g).toDouble(); };
        vBC = v(S("vBC"));
        aliquota = v(QLatin1Char('p') + nome);
        valor = v(QLatin1Char('v') + nome);
        qBCProd = v(S("qBCProd"));
        vAliqProd = v(S("vAliqProd"));
        // Searched by hand so that a table without a CST row is accepted; CST then stays empty.
        const auto& cst =
            std::find_if(t.begin(), t.end(), [](const auto& c) { return qstrcmp(c.tag, "CST") == 0; });
        if (cst != t.end()) CST = cst->Valor(g).toString();
    }
    // The sum tells whether either number was given, so a rate of 1.65 with a zero base still
    // counts as a form by rate. Both tests can be true at once, and the callers deal with that.
    bool PorAliquota() const { return aliquota + vBC > 0; }
    bool PorQuantidade() const { return vAliqProd + qBCProd > 0; }
};

// PIS and COFINS share their shape; only names and ids differ.
template <class G>
void EscreverContribuicao(TGerador& g, double versao, const TTabelaNFe<G>& t, const G& grupo,
                          const char* tributo, const char* serie, int modelo) {
    const QString nome = QLatin1String(tributo);
    const TContribuicao c(t, grupo, nome);
    const QString valor = QLatin1Char('v') + nome;
    auto id = [&](const char* n) { return QLatin1String(serie) + QLatin1String(n); };
    // Codes 04 to 09 and 49 and later: the "not taxed" and "other" lists of the layout.
    const int codigo = c.CST.toInt();
    const bool naoTributado = codigo >= 4 && codigo <= 9;
    // Model 55 gets the group even when it is zeroed. In other models a zeroed group is dropped
    // unless the code itself says something: 01 with zeros is left out, 07, 49 or 99 with zeros
    // stays.
    if (modelo != 55 && c.vBC == 0 && c.aliquota == 0 && c.valor == 0 && c.qBCProd == 0 && c.vAliqProd == 0 &&
        !(naoTributado || codigo == 49 || codigo == 99))
        return;
    auto parte = [&](QStringView inicio) { EscreverParteNFe(g, versao, t, grupo, inicio); };
    // The two forms differ in the middle part, base and rate here against quantity and rate per
    // unit in Qtde. Code and value surround it in both, and the order of the calls is the order in
    // the XML.
    auto Aliq = [&] {
        parte(u"CST");
        parte(u"vBC");
        parte(valor);
    };
    auto Qtde = [&] {
        parte(u"CST");
        parte(u"qBCProd");
        parte(valor);
    };
    // Opens, fills and closes one subgroup. For PIS, "Aliq" and "02" give the group PISAliq with
    // id Q02, closed by /PISAliq.
    auto Subgrupo = [&](const char* sufixo, const char* n, const auto& campos) {
        g.wGrupo(nome + QLatin1String(sufixo), id(n));
        campos();
        g.wGrupo(QLatin1Char('/') + nome + QLatin1String(sufixo));
    };
    g.wGrupo(nome, id("01"));
    // The code picks the subgroup here whatever amounts are filled in; just "Outr" looks at the
    // amounts to choose its form.
    if (codigo == 1 || codigo == 2) {
        Subgrupo("Aliq", "02", Aliq);
    } else if (codigo == 3) {
        Subgrupo("Qtde", "03", Qtde);
    } else if (naoTributado) {
        Subgrupo("NT", "04", [&] { parte(u"CST"); });
    } else {
        // The alert leaves the output going, and the quantity form wins when both are filled. With
        // neither filled, as in code 99 with zeros, the form by rate is written.
        if (c.PorAliquota() && c.PorQuantidade())
            g.wAlerta(id("05"), nome + QLatin1String("Outr"), S("Grupo ") + nome + S(" outras operações"),
                      kConflito.arg(nome));
        Subgrupo("Outr", "05", [&] { c.PorQuantidade() ? Qtde() : Aliq(); });
    }
    g.wGrupo(QLatin1Char('/') + nome);
}

// PIS-ST and COFINS-ST: one group by rate and one by quantity, each with its own value.
template <class G>
void EscreverContribuicaoST(TGerador& g, double versao, const TTabelaNFe<G>& t, const G& grupo,
                            const char* tributo, const char* id, const QString& descricao, bool indicador) {
    const QString nome = QLatin1String(tributo);
    // The group name carries the suffix, PISST, while the rows inside keep the plain names pPIS
    // and vPIS. That is why both strings are needed.
    const QString tag = nome + S("ST");
    const TContribuicao c(t, grupo, nome);
    if (!(c.vBC > 0 || c.aliquota > 0 || c.qBCProd > 0 || c.vAliqProd > 0 || c.valor > 0)) return;
    // Unlike the plain contribution, where quantity wins, both forms are written after this alert,
    // as two groups with the same tag.
    if (c.PorAliquota() && c.PorQuantidade())
        g.wAlerta(QLatin1String(id), tag, descricao, kConflito.arg(nome));
    const QString valor = QLatin1Char('v') + nome;
    const QString ind = S("indSoma") + tag;
    // Writes one complete group around the part that starts at forma. The value and the indSoma
    // field are repeated in each group written.
    auto Um = [&](QStringView forma) {
        g.wGrupo(tag, QLatin1String(id));
        EscreverParteNFe(g, versao, t, grupo, forma);
        EscreverParteNFe(g, versao, t, grupo, valor);
        if (indicador) EscreverParteNFe(g, versao, t, grupo, ind);
        g.wGrupo(QLatin1Char('/') + tag);
    };
    if (c.PorAliquota()) Um(u"vBC");
    if (c.PorQuantidade()) Um(u"qBCProd");
}

} // namespace

void TNFeW::EscreverPIS(int i) {
    // "Q" is the prefix of the ids, giving Q01 for the group and Q02 to Q05 for its subgroups;
    // COFINS uses "S" in the same way.
    EscreverContribuicao(Gerador, V(), CamposPIS(), NFe.Det[i].Imposto.PIS, "PIS", "Q", NFe.Ide.modelo);
}

void TNFeW::EscreverCOFINS(int i) {
    EscreverContribuicao(Gerador, V(), CamposCOFINS(), NFe.Det[i].Imposto.COFINS, "COFINS", "S",
                         NFe.Ide.modelo);
}

void TNFeW::EscreverPISST(int i) {
    const TPISST& p = NFe.Det[i].Imposto.PISST;
    // The indSoma field is requested when the item sets it; ispNenhum leaves it out.
    EscreverContribuicaoST(Gerador, V(), CamposPISST(), p, "PIS", "R01", S("Grupo PIS outras operações"),
                           p.indSomaPISST != ispNenhum);
}

void TNFeW::EscreverCOFINSST(int i) {
    const TCOFINSST& p = NFe.Det[i].Imposto.COFINSST;
    EscreverContribuicaoST(Gerador, V(), CamposCOFINSST(), p, "COFINS", "T01",
                           S("Grupo de COFINS Substituição Tributária"), p.indSomaCOFINSST != iscNenhum);
}

void TNFeW::EscreverISSQN(int i) {
    const TISSQN& s = NFe.Det[i].Imposto.ISSQN;
    // Any single piece of data is enough to write the group, even a city code or a service code
    // without amounts.
    if (!(s.vBC > 0 || s.vAliq > 0 || s.vISSQN > 0 || s.cMunFG >= 1 || !s.cListServ.isEmpty())) return;
    const auto& t = CamposISSQN();
    Grupo(S("ISSQN"), S("U01"));
    EscreverParteNFe(Gerador, V(), t, s, u"vBC");
    // The alerts in this method report the content but do not hold it back; the fields are written
    // either way.
    if (!ValidarCodigoMunicipio(s.cMunFG))
        Alerta(S("U05"), S("cMunFG"), S("Código do Município FG"), S("Conteúdo inválido"));
    EscreverParteNFe(Gerador, V(), t, s, u"cListServ");
    // from 3.10 the item is written "nn.nn"
    const QString numero = V() >= 3.10 ? s.cListServ.mid(0, 2) + s.cListServ.mid(3, 2) : s.cListServ;
    if (Opcoes.ValidarListaServicos && !s.cListServ.isEmpty() && !ValidarListaServicos(numero.toInt()))
        Alerta(S("U06"), S("cListServ"), S("Lista Prestação de Serviços"), S("Conteúdo inválido"));
    EscreverParteNFe(Gerador, V(), t, s, u"cSitTrib");
    Grupo(S("/ISSQN"));
}

// Has no test of its own. EscreverImposto calls it when pICMSInterPart is positive.
void TNFeW::EscreverICMSUFDest(int i) {
    EscreverGrupoNFe(Gerador, V(), CamposICMSUFDest(), NFe.Det[i].Imposto.ICMSUFDest, S("ICMSUFDest"),
                     S("NA01"));
}

// One table holds the rows of two levels, so it is written in two parts: pDevol directly in the
// group and vIPIDevol inside a nested IPI. EscreverDet makes the call when pDevol is positive.
void TNFeW::EscreverImpostoDevol(int i) {
    const TDetCollectionItem& d = NFe.Det[i];
    const auto& t = CamposImpostoDevol();
    Grupo(S("impostoDevol"), S("U50"));
    EscreverParteNFe(Gerador, V(), t, d, u"pDevol");
    Grupo(S("IPI"), S("U60"));
    EscreverParteNFe(Gerador, V(), t, d, u"vIPIDevol");
    Grupo(S("/IPI"));
    Grupo(S("/impostoDevol"));
}

void TNFeW::EscreverObsItem(int i) {
    const TDetCollectionItem& d = NFe.Det[i];
    if (d.obsCont.xTexto.isEmpty() && d.obsFisco.xTexto.isEmpty()) return;
    Grupo(S("obsItem"), S("VA01"));
    // Pairs each observation with its group name, id and table, so one loop serves both. The order
    // of the entries is the order in the XML, obsCont before obsFisco.
    const struct {
        const TobsItem& obs;
        const char* grupo;
        const char* idGrupo;
        const TTabelaNFe<TobsItem>& campos;
    } partes[] = {{d.obsCont, "obsCont", "VA02", CamposObsContItem()},
                  {d.obsFisco, "obsFisco", "VA05", CamposObsFiscoItem()}};
    for (const auto& p : partes) {
        // The text decides: an observation with xCampo filled but no xTexto is skipped.
        if (p.obs.xTexto.isEmpty()) continue;
        // Written trimmed (the schema refuses blanks around it) and escaped.
        const QString campo = p.obs.xCampo.trimmed();
        Grupo(S(p.grupo) + S(" xCampo=\"") + EscaparXml(campo) + u'"', S(p.idGrupo));
        // xCampo goes out as an attribute of the opening tag, so its length and presence are
        // checked here against its table row. The size is taken before escaping, so an ampersand
        // counts as one character.
        const TCampoNFe<TobsItem>& xCampo = CampoNFe(p.campos, u"xCampo");
        if (campo.size() > xCampo.max)
            Alerta(xCampo.Id(), xCampo.Tag(), xCampo.Descricao(), S("Tamanho maior que o máximo permitido"));
        else if (campo.isEmpty())
            Alerta(xCampo.Id(), xCampo.Tag(), xCampo.Descricao(), S("Nenhum valor informado"));
        EscreverCamposNFe(Gerador, V(), p.campos, p.obs);
        Grupo(S("/") + S(p.grupo));
    }
    Grupo(S("/obsItem"));
}

} // namespace qelt::fiscal::nfe
