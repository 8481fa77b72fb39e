// The item taxes other than ICMS, the returned-goods group and the item observations.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/campos/CamposImpostos.h"
#include "fiscal/nfe/xml/EscritaCampos.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

const QString kConflito =
    QStringLiteral("As TAG <vBC> e <p%1> não podem ser informadas em conjunto com as TAG "
                   "<qBCProd> e <vAliqProd>");

} // namespace

void TNFeW::EscreverIPI(int i) {
    TIPI& ipi = NFe.Det[i].Imposto.IPI;
    if (NFe.Ide.modelo != 55) return;
    const bool tributado = ipi.CST == ipi00 || ipi.CST == ipi49 || ipi.CST == ipi50 || ipi.CST == ipi99;
    if (!tributado && !Opcoes.GerarTagIPIparaNaoTributado) return;
    if (ipi.CST == ipi00 && ipi.cEnq.trimmed().isEmpty() && ipi.vBC == 0 && ipi.qUnid == 0 &&
        ipi.vUnid == 0 && ipi.pIPI == 0 && ipi.vIPI == 0)
        return;
    if (ipi.cEnq.trimmed().isEmpty()) ipi.cEnq = S("999");
    const auto& t = CamposIPI();
    Grupo(S("IPI"), S("O01"));
    EscreverCamposNFe(Gerador, V(), t, ipi, u"clEnq", u"cEnq");
    if (!tributado) {
        Grupo(S("IPINT"), S("O08"));
        EscreverCamposNFe(Gerador, V(), t, ipi, u"CST", u"CST");
        Grupo(S("/IPINT"));
    } else {
        const bool porQuantidade = ipi.vUnid + ipi.qUnid > 0;
        if (ipi.pIPI + ipi.vBC > 0 && porQuantidade)
            Alerta(
                S("O07"), S("IPITrib"), S("IPI Tributável"),
                S("As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"));
        Grupo(S("IPITrib"), S("O07"));
        EscreverCamposNFe(Gerador, V(), t, ipi, u"CST", u"CST");
        if (porQuantidade)
            EscreverCamposNFe(Gerador, V(), t, ipi, u"qUnid", u"vUnid");
        else
            EscreverCamposNFe(Gerador, V(), t, ipi, u"vBC", u"pIPI");
        EscreverCamposNFe(Gerador, V(), t, ipi, u"vIPI", u"vIPI");
        Grupo(S("/IPITrib"));
    }
    Grupo(S("/IPI"));
}

void TNFeW::EscreverII(int i) {
    const TII& ii = NFe.Det[i].Imposto.II;
    const bool valores = ii.vBc > 0 || ii.vDespAdu > 0 || ii.vII > 0 || ii.vIOF > 0;
    if (!valores && !NFe.Det[i].Prod.CFOP.startsWith(u'3')) return;
    Grupo(S("II"), S("P01"));
    EscreverCamposNFe(Gerador, V(), CamposII(), ii);
    Grupo(S("/II"));
}

namespace {

// What decides the form of a PIS or COFINS group; the rows come from the group's table.
struct TContribuicao {
    const char* nome;     // "PIS" or "COFINS"
    const char* serie;    // "Q" or "S"
    const char* descOutr; // description of the other-operations group
    double vBC, aliquota, valor, qBCProd, vAliqProd;
    QString CST;
};

template <class G>
void EscreverContribuicao(TGerador& g, double versao, const TTabelaNFe<G>& t, const G& grupo,
                          const TContribuicao& c, int modelo) {
    const QString nome = QLatin1String(c.nome);
    const QString serie = QLatin1String(c.serie);
    const QString aliquota = QLatin1Char('p') + nome;
    const QString valor = QLatin1Char('v') + nome;
    auto id = [&](const char* n) { return serie + QLatin1String(n); };
    // Codes 04 to 09 and 49 and later: the "not taxed" and "other" lists of the layout.
    const int codigo = c.CST.toInt();
    const bool naoTributado = codigo >= 4 && codigo <= 9;
    if (modelo != 55 && c.vBC == 0 && c.aliquota == 0 && c.valor == 0 && c.qBCProd == 0 && c.vAliqProd == 0 &&
        !(naoTributado || codigo == 49 || codigo == 99))
        return;
    auto Aliq = [&] {
        EscreverCamposNFe(g, versao, t, grupo, u"CST", aliquota);
        EscreverCamposNFe(g, versao, t, grupo, valor, valor);
    };
    auto Qtde = [&] {
        EscreverCamposNFe(g, versao, t, grupo, u"CST", u"CST");
        EscreverCamposNFe(g, versao, t, grupo, u"qBCProd", valor);
    };
    auto Subgrupo = [&](const char* sufixo, const char* n, const auto& campos) {
        g.wGrupo(nome + QLatin1String(sufixo), id(n));
        campos();
        g.wGrupo(QLatin1Char('/') + nome + QLatin1String(sufixo));
    };
    g.wGrupo(nome, id("01"));
    if (codigo == 1 || codigo == 2) {
        Subgrupo("Aliq", "02", Aliq);
    } else if (codigo == 3) {
        Subgrupo("Qtde", "03", Qtde);
    } else if (naoTributado) {
        Subgrupo("NT", "04", [&] { EscreverCamposNFe(g, versao, t, grupo, u"CST", u"CST"); });
    } else {
        const bool porQuantidade = c.vAliqProd + c.qBCProd > 0;
        if (c.aliquota + c.vBC > 0 && porQuantidade)
            g.wAlerta(id("05"), nome + QLatin1String("Outr"), QString::fromUtf8(c.descOutr),
                      kConflito.arg(nome));
        Subgrupo("Outr", "05", [&] { porQuantidade ? Qtde() : Aliq(); });
    }
    g.wGrupo(QLatin1Char('/') + nome);
}

// PIS-ST and COFINS-ST: one group by rate and one by quantity, each with its own value.
template <class G>
void EscreverContribuicaoST(TGerador& g, double versao, const TTabelaNFe<G>& t, const G& grupo,
                            const char* nome, const char* id, bool porAliquota, bool porQuantidade,
                            bool indicador) {
    const QString tag = QLatin1String(nome);
    const QString valor = QLatin1Char('v') + (tag == QLatin1String("PISST") ? S("PIS") : S("COFINS"));
    const QString ind = S("indSoma") + tag;
    auto Um = [&](QStringView de, QStringView ate) {
        g.wGrupo(tag, QLatin1String(id));
        EscreverCamposNFe(g, versao, t, grupo, de, ate);
        EscreverCamposNFe(g, versao, t, grupo, valor, valor);
        if (indicador) EscreverCamposNFe(g, versao, t, grupo, ind, ind);
        g.wGrupo(QLatin1Char('/') + tag);
    };
    if (porAliquota) Um(u"vBC", QString(QLatin1Char('p') + valor.mid(1)));
    if (porQuantidade) Um(u"qBCProd", u"vAliqProd");
}

} // namespace

void TNFeW::EscreverPIS(int i) {
    const TPIS& p = NFe.Det[i].Imposto.PIS;
    const TContribuicao c{"PIS",     "Q",         "Grupo PIS outras operações",
                          p.vBC,     p.pPIS,      p.vPIS,
                          p.qBCProd, p.vAliqProd, CSTPISToStr(p.CST)};
    EscreverContribuicao(Gerador, V(), CamposPIS(), p, c, NFe.Ide.modelo);
}

void TNFeW::EscreverCOFINS(int i) {
    const TCOFINS& p = NFe.Det[i].Imposto.COFINS;
    const TContribuicao c{"COFINS",  "S",         "Grupo COFINS outras operações",
                          p.vBC,     p.pCOFINS,   p.vCOFINS,
                          p.qBCProd, p.vAliqProd, CSTCOFINSToStr(p.CST)};
    EscreverContribuicao(Gerador, V(), CamposCOFINS(), p, c, NFe.Ide.modelo);
}

void TNFeW::EscreverPISST(int i) {
    const TPISST& p = NFe.Det[i].Imposto.PISST;
    if (!(p.vBc > 0 || p.pPis > 0 || p.qBCProd > 0 || p.vAliqProd > 0 || p.vPIS > 0)) return;
    if (p.pPis + p.vBc > 0 && p.vAliqProd + p.qBCProd > 0)
        Alerta(S("R01"), S("PISST"), S("Grupo PIS outras operações"), kConflito.arg(S("PIS")));
    EscreverContribuicaoST(Gerador, V(), CamposPISST(), p, "PISST", "R01", p.pPis + p.vBc > 0,
                           p.vAliqProd + p.qBCProd > 0, p.indSomaPISST != ispNenhum);
}

void TNFeW::EscreverCOFINSST(int i) {
    const TCOFINSST& p = NFe.Det[i].Imposto.COFINSST;
    if (!(p.vBC > 0 || p.pCOFINS > 0 || p.qBCProd > 0 || p.vAliqProd > 0 || p.vCOFINS > 0)) return;
    if (p.pCOFINS + p.vBC > 0 && p.vAliqProd + p.qBCProd > 0)
        Alerta(S("T01"), S("COFINSST"), S("Grupo de COFINS Substituição Tributária"),
               kConflito.arg(S("COFINS")));
    EscreverContribuicaoST(Gerador, V(), CamposCOFINSST(), p, "COFINSST", "T01", p.pCOFINS + p.vBC > 0,
                           p.vAliqProd + p.qBCProd > 0, p.indSomaCOFINSST != iscNenhum);
}

void TNFeW::EscreverISSQN(int i) {
    const TISSQN& s = NFe.Det[i].Imposto.ISSQN;
    if (!(s.vBC > 0 || s.vAliq > 0 || s.vISSQN > 0 || s.cMunFG >= 1 || !s.cListServ.isEmpty())) return;
    const auto& t = CamposISSQN();
    Grupo(S("ISSQN"), S("U01"));
    EscreverCamposNFe(Gerador, V(), t, s, u"vBC", u"cMunFG");
    if (!ValidarCodigoMunicipio(s.cMunFG))
        Alerta(S("U05"), S("cMunFG"), S("Código do Município FG"), S("Conteúdo inválido"));
    EscreverCamposNFe(Gerador, V(), t, s, u"cListServ", u"cListServ");
    // from 3.10 the item is written "nn.nn"
    const QString numero = V() >= 3.10 ? s.cListServ.mid(0, 2) + s.cListServ.mid(3, 2) : s.cListServ;
    if (Opcoes.ValidarListaServicos && !s.cListServ.isEmpty() && !ValidarListaServicos(numero.toInt()))
        Alerta(S("U06"), S("cListServ"), S("Lista Prestação de Serviços"), S("Conteúdo inválido"));
    EscreverCamposNFe(Gerador, V(), t, s, u"cSitTrib", u"indIncentivo");
    Grupo(S("/ISSQN"));
}

void TNFeW::EscreverICMSUFDest(int i) {
    Grupo(S("ICMSUFDest"), S("NA01"));
    EscreverCamposNFe(Gerador, V(), CamposICMSUFDest(), NFe.Det[i].Imposto.ICMSUFDest);
    Grupo(S("/ICMSUFDest"));
}

void TNFeW::EscreverImpostoDevol(int i) {
    const TDetCollectionItem& d = NFe.Det[i];
    const auto& t = CamposImpostoDevol();
    Grupo(S("impostoDevol"), S("U50"));
    EscreverCamposNFe(Gerador, V(), t, d, u"pDevol", u"pDevol");
    Grupo(S("IPI"), S("U60"));
    EscreverCamposNFe(Gerador, V(), t, d, u"vIPIDevol", u"vIPIDevol");
    Grupo(S("/IPI"));
    Grupo(S("/impostoDevol"));
}

void TNFeW::EscreverObsItem(int i) {
    const TDetCollectionItem& d = NFe.Det[i];
    if (d.obsCont.xTexto.isEmpty() && d.obsFisco.xTexto.isEmpty()) return;
    Grupo(S("obsItem"), S("VA01"));
    const struct {
        const TobsItem& obs;
        const char* grupo;
        const char* idGrupo;
        const TTabelaNFe<TobsItem>& campos;
    } partes[] = {{d.obsCont, "obsCont", "VA02", CamposObsCont()},
                  {d.obsFisco, "obsFisco", "VA05", CamposObsFisco()}};
    for (const auto& p : partes) {
        if (p.obs.xTexto.isEmpty()) continue;
        // Written trimmed (the schema refuses blanks around it) and escaped.
        const QString campo = p.obs.xCampo.trimmed();
        Grupo(S(p.grupo) + S(" xCampo=\"") + EscaparXml(campo) + u'"', S(p.idGrupo));
        const TCampoNFe<TobsItem>& xCampo = CampoNFe(p.campos, u"xCampo");
        if (campo.size() > xCampo.max)
            Alerta(xCampo.Id(), xCampo.Tag(), xCampo.Descricao(), S("Tamanho maior que o máximo permitido"));
        else if (campo.isEmpty())
            Alerta(xCampo.Id(), xCampo.Tag(), xCampo.Descricao(), S("Nenhum valor informado"));
        EscreverCamposNFe(Gerador, V(), p.campos, p.obs, u"xTexto", u"xTexto");
        Grupo(S("/") + S(p.grupo));
    }
    Grupo(S("/obsItem"));
}

} // namespace qelt::fiscal::nfe
