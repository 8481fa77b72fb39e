// The item taxes other than ICMS, the returned-goods group and the item observations.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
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
    Grupo(S("IPI"), S("O01"));
    if (V() < 4.00)
        Campo(tcStr, S("O02"), S("clEnq"), 1, 5, 0, ipi.clEnq, S("Classe de enquadramento do IPI"));
    Campo(tcStr, S("O03"), S("CNPJProd"), 14, 14, 0, ipi.CNPJProd, S("CNPJ do produtor da mercadoria"));
    Campo(tcStr, S("O04"), S("cSelo"), 1, 60, 0, ipi.cSelo, S("Código do selo de controle IPI"));
    Campo(tcInt, S("O05"), S("qSelo"), 1, 12, 0, ipi.qSelo, S("Quantidade de selo de controle"));
    Campo(tcStr, S("O06"), S("cEnq"), 3, 3, 1, ipi.cEnq, S("Código de Enquadramento Legal do IPI"));
    if (!tributado) {
        Grupo(S("IPINT"), S("O08"));
        Campo(tcStr, S("O09"), S("CST"), 2, 2, 1, CSTIPIToStr(ipi.CST),
              S("Código da situação tributária do IPI"));
        Grupo(S("/IPINT"));
    } else {
        if (ipi.pIPI + ipi.vBC > 0 && ipi.vUnid + ipi.qUnid > 0)
            Alerta(
                S("O07"), S("IPITrib"), S("IPI Tributável"),
                S("As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"));
        Grupo(S("IPITrib"), S("O07"));
        Campo(tcStr, S("O09"), S("CST"), 2, 2, 1, CSTIPIToStr(ipi.CST),
              S("Código da situação tributária do IPI"));
        if (ipi.vUnid + ipi.qUnid > 0) {
            Campo(tcDe4, S("O11"), S("qUnid"), 1, 16, 1, ipi.qUnid, S("Quantidade total na unidade padrão"));
            Campo(tcDe4, S("O12"), S("vUnid"), 1, 15, 1, ipi.vUnid, S("Valor por Unidade Tributável"));
        } else {
            Campo(tcDe2, S("O10"), S("vBC"), 1, 15, 1, ipi.vBC, S("Valor da BC do IPI"));
            Percentual(S("O13"), S("pIPI"), 1, ipi.pIPI, S("Alíquota do IPI"));
        }
        Campo(tcDe2, S("O14"), S("vIPI"), 1, 15, 1, ipi.vIPI, S("Valor do IPI"));
        Grupo(S("/IPITrib"));
    }
    Grupo(S("/IPI"));
}

void TNFeW::EscreverII(int i) {
    const TII& ii = NFe.Det[i].Imposto.II;
    const bool valores = ii.vBc > 0 || ii.vDespAdu > 0 || ii.vII > 0 || ii.vIOF > 0;
    if (!valores && !NFe.Det[i].Prod.CFOP.startsWith(u'3')) return;
    Grupo(S("II"), S("P01"));
    Campo(tcDe2, S("P02"), S("vBC"), 1, 15, 1, ii.vBc, S("Valor BC do Imposto de Importação"));
    Campo(tcDe2, S("P03"), S("vDespAdu"), 1, 15, 1, ii.vDespAdu, S("Valor despesas aduaneiras"));
    Campo(tcDe2, S("P04"), S("vII"), 1, 15, 1, ii.vII, S("Valor Imposto de Importação"));
    Campo(tcDe2, S("P04"), S("vIOF"), 1, 15, 1, ii.vIOF, S("Valor Imposto sobre Operações Financeiras"));
    Grupo(S("/II"));
}

namespace {

// PIS and COFINS share their shape; only names and IDs differ.
struct TContribuicao {
    const char* nome;     // "PIS" or "COFINS"
    const char* serie;    // "Q" or "S"
    const char* descOutr; // description of the other-operations group
    double vBC, aliquota, valor, qBCProd, vAliqProd;
    QString CST;
};

} // namespace

static void EscreverContribuicao(
    TGerador& g, const TContribuicao& c, int modelo,
    const std::function<void(const QString&, const QString&, int, double, const QString&)>& percentual) {
    const QString nome = QLatin1String(c.nome);
    const QString serie = QLatin1String(c.serie);
    auto id = [&](const char* n) { return serie + QLatin1String(n); };
    // Codes 04 to 09 and 49 and later: the "not taxed" and "other" lists of the layout.
    const int codigo = c.CST.toInt();
    const bool naoTributado = codigo >= 4 && codigo <= 9;
    if (modelo != 55 && c.vBC == 0 && c.aliquota == 0 && c.valor == 0 && c.qBCProd == 0 && c.vAliqProd == 0 &&
        !(naoTributado || codigo == 49 || codigo == 99))
        return;
    auto Aliq = [&] {
        g.wCampo(tcStr, id("06"), QStringLiteral("CST"), 2, 2, 1, c.CST,
                 QStringLiteral("Código de Situação Tributária"));
        g.wCampo(tcDe2, id("07"), QStringLiteral("vBC"), 1, 15, 1, c.vBC,
                 QStringLiteral("Valor da Base de Cálculo"));
        percentual(id("08"), QStringLiteral("p") + nome, 1, c.aliquota,
                   QStringLiteral("Alíquota em percentual"));
        g.wCampo(tcDe2, id("09"), QStringLiteral("v") + nome, 1, 15, 1, c.valor, QStringLiteral("Valor"));
    };
    auto Qtde = [&] {
        g.wCampo(tcStr, id("06"), QStringLiteral("CST"), 2, 2, 1, c.CST,
                 QStringLiteral("Código de Situação Tributária"));
        g.wCampo(tcDe4, id("10"), QStringLiteral("qBCProd"), 1, 16, 1, c.qBCProd,
                 QStringLiteral("Quantidade Vendida"));
        g.wCampo(tcDe4, id("11"), QStringLiteral("vAliqProd"), 1, 15, 1, c.vAliqProd,
                 QStringLiteral("Alíquota em reais"));
        g.wCampo(tcDe2, id("09"), QStringLiteral("v") + nome, 1, 15, 1, c.valor, QStringLiteral("Valor"));
    };
    g.wGrupo(nome, id("01"));
    if (codigo == 1 || codigo == 2) {
        g.wGrupo(nome + QLatin1String("Aliq"), id("02"));
        Aliq();
        g.wGrupo(QLatin1Char('/') + nome + QLatin1String("Aliq"));
    } else if (codigo == 3) {
        g.wGrupo(nome + QLatin1String("Qtde"), id("03"));
        Qtde();
        g.wGrupo(QLatin1Char('/') + nome + QLatin1String("Qtde"));
    } else if (naoTributado) {
        g.wGrupo(nome + QLatin1String("NT"), id("04"));
        g.wCampo(tcStr, id("06"), QStringLiteral("CST"), 2, 2, 1, c.CST,
                 QStringLiteral("Código de Situação Tributária"));
        g.wGrupo(QLatin1Char('/') + nome + QLatin1String("NT"));
    } else {
        if (c.aliquota + c.vBC > 0 && c.vAliqProd + c.qBCProd > 0)
            g.wAlerta(id("05"), nome + QLatin1String("Outr"), QString::fromUtf8(c.descOutr),
                      kConflito.arg(nome));
        g.wGrupo(nome + QLatin1String("Outr"), id("05"));
        if (c.vAliqProd + c.qBCProd > 0)
            Qtde();
        else
            Aliq();
        g.wGrupo(QLatin1Char('/') + nome + QLatin1String("Outr"));
    }
    g.wGrupo(QLatin1Char('/') + nome);
}

void TNFeW::EscreverPIS(int i) {
    const TPIS& p = NFe.Det[i].Imposto.PIS;
    TContribuicao c{"PIS",     "Q",         "Grupo PIS outras operações",
                    p.vBC,     p.pPIS,      p.vPIS,
                    p.qBCProd, p.vAliqProd, CSTPISToStr(p.CST)};
    EscreverContribuicao(Gerador, c, NFe.Ide.modelo,
                         [this](const QString& id, const QString& tag, int oc, double v, const QString& d) {
                             Percentual(id, tag, oc, v, d);
                         });
}

void TNFeW::EscreverCOFINS(int i) {
    const TCOFINS& p = NFe.Det[i].Imposto.COFINS;
    TContribuicao c{"COFINS",  "S",         "Grupo COFINS outras operações",
                    p.vBC,     p.pCOFINS,   p.vCOFINS,
                    p.qBCProd, p.vAliqProd, CSTCOFINSToStr(p.CST)};
    EscreverContribuicao(Gerador, c, NFe.Ide.modelo,
                         [this](const QString& id, const QString& tag, int oc, double v, const QString& d) {
                             Percentual(id, tag, oc, v, d);
                         });
}

void TNFeW::EscreverPISST(int i) {
    const TPISST& p = NFe.Det[i].Imposto.PISST;
    if (!(p.vBc > 0 || p.pPis > 0 || p.qBCProd > 0 || p.vAliqProd > 0 || p.vPIS > 0)) return;
    if (p.pPis + p.vBc > 0 && p.vAliqProd + p.qBCProd > 0)
        Alerta(S("R01"), S("PISST"), S("Grupo PIS outras operações"), kConflito.arg(S("PIS")));
    auto indSoma = [&] {
        if (V() >= 4.00 && p.indSomaPISST != ispNenhum)
            Campo(tcStr, S("R07"), S("indSomaPISST"), 1, 1, 1, IndSomaPISSTToStr(p.indSomaPISST),
                  S("Indica se o valor do PISST compõe o valor total da NF-e"));
    };
    if (p.pPis + p.vBc > 0) {
        Grupo(S("PISST"), S("R01"));
        Campo(tcDe2, S("R02"), S("vBC"), 1, 15, 1, p.vBc, S("Valor da Base de Cálculo do PIS"));
        Percentual(S("R03"), S("pPIS"), 1, p.pPis, S("Alíquota do PIS (em percentual)"));
        Campo(tcDe2, S("R06"), S("vPIS"), 1, 15, 1, p.vPIS, S("Valor do PIS"));
        indSoma();
        Grupo(S("/PISST"));
    }
    if (p.vAliqProd + p.qBCProd > 0) {
        Grupo(S("PISST"), S("R01"));
        Campo(tcDe4, S("R04"), S("qBCProd"), 1, 16, 1, p.qBCProd, S("Quantidade Vendida"));
        Campo(tcDe4, S("R05"), S("vAliqProd"), 1, 15, 1, p.vAliqProd, S("Alíquota do PIS (em reais)"));
        Campo(tcDe2, S("R06"), S("vPIS"), 1, 15, 1, p.vPIS, S("Valor do PIS"));
        indSoma();
        Grupo(S("/PISST"));
    }
}

void TNFeW::EscreverCOFINSST(int i) {
    const TCOFINSST& p = NFe.Det[i].Imposto.COFINSST;
    if (!(p.vBC > 0 || p.pCOFINS > 0 || p.qBCProd > 0 || p.vAliqProd > 0 || p.vCOFINS > 0)) return;
    if (p.pCOFINS + p.vBC > 0 && p.vAliqProd + p.qBCProd > 0)
        Alerta(S("T01"), S("COFINSST"), S("Grupo de COFINS Substituição Tributária"),
               kConflito.arg(S("COFINS")));
    auto indSoma = [&] {
        if (V() >= 4.00 && p.indSomaCOFINSST != iscNenhum)
            Campo(tcStr, S("T07"), S("indSomaCOFINSST"), 1, 1, 1, IndSomaCOFINSSTToStr(p.indSomaCOFINSST),
                  S("Indica se o valor da COFINS ST compõe o valor total da NF-e"));
    };
    if (p.pCOFINS + p.vBC > 0) {
        Grupo(S("COFINSST"), S("T01"));
        Campo(tcDe2, S("T02"), S("vBC"), 1, 15, 1, p.vBC, S("Valor da Base de Cálculo da COFINS"));
        Percentual(S("T03"), S("pCOFINS"), 1, p.pCOFINS, S("Alíquota da COFINS (em percentual)"));
        Campo(tcDe2, S("T06"), S("vCOFINS"), 1, 15, 1, p.vCOFINS, S("Valor da COFINS"));
        indSoma();
        Grupo(S("/COFINSST"));
    }
    if (p.vAliqProd + p.qBCProd > 0) {
        Grupo(S("COFINSST"), S("T01"));
        Campo(tcDe4, S("T04"), S("qBCProd"), 1, 16, 1, p.qBCProd, S("Quantidade Vendida"));
        Campo(tcDe4, S("T05"), S("vAliqProd"), 1, 15, 1, p.vAliqProd, S("Alíquota da COFINS (em reais)"));
        Campo(tcDe2, S("T06"), S("vCOFINS"), 1, 15, 1, p.vCOFINS, S("Valor da COFINS"));
        indSoma();
        Grupo(S("/COFINSST"));
    }
}

void TNFeW::EscreverISSQN(int i) {
    const TISSQN& s = NFe.Det[i].Imposto.ISSQN;
    if (!(s.vBC > 0 || s.vAliq > 0 || s.vISSQN > 0 || s.cMunFG >= 1 || !s.cListServ.isEmpty())) return;
    Grupo(S("ISSQN"), S("U01"));
    Campo(tcDe2, S("U02"), S("vBC"), 1, 15, 1, s.vBC, S("Valor da Base de Cálculo do ISSQN"));
    Percentual(S("U03"), S("vAliq"), 1, s.vAliq, S("Alíquota do ISSQN"));
    Campo(tcDe2, S("U04"), S("vISSQN"), 1, 15, 1, s.vISSQN, S("Valor do ISSQN"));
    Campo(tcInt, S("U05"), S("cMunFG"), 7, 7, 1, s.cMunFG, S("Código do Município FG"));
    if (!ValidarCodigoMunicipio(s.cMunFG))
        Alerta(S("U05"), S("cMunFG"), S("Código do Município FG"), S("Conteúdo inválido"));
    QString numero;
    if (V() >= 3.10) {
        Campo(tcStr, S("U06"), S("cListServ"), 5, 5, 1, s.cListServ, S("Lista Prestação de Serviços"));
        numero = s.cListServ.mid(0, 2) + s.cListServ.mid(3, 2);
    } else {
        Campo(tcStr, S("U06"), S("cListServ"), 3, 4, 1, s.cListServ, S("Lista Prestação de Serviços"));
        numero = s.cListServ;
    }
    if (Opcoes.ValidarListaServicos && !s.cListServ.isEmpty() && !ValidarListaServicos(numero.toInt()))
        Alerta(S("U06"), S("cListServ"), S("Lista Prestação de Serviços"), S("Conteúdo inválido"));
    if (V() >= 2.00 && V() < 3.00)
        Campo(tcStr, S("U07"), S("cSitTrib"), 1, 1, 1, CSitTribISSQNToStr(s.cSitTrib),
              S("Código de Tributação do ISSQN"));
    if (V() >= 3.10) {
        Campo(tcDe2, S("U07"), S("vDeducao"), 1, 15, 0, s.vDeducao, S("Valor dedução para redução da BC"));
        Campo(tcDe2, S("U08"), S("vOutro"), 1, 15, 0, s.vOutro, S("Valor outras retenções"));
        Campo(tcDe2, S("U09"), S("vDescIncond"), 1, 15, 0, s.vDescIncond, S("Valor desconto incondicionado"));
        Campo(tcDe2, S("U10"), S("vDescCond"), 1, 15, 0, s.vDescCond, S("Valor desconto condicionado"));
        Campo(tcDe2, S("U11"), S("vISSRet"), 1, 15, 0, s.vISSRet, S("Valor Retenção ISS"));
        Campo(tcStr, S("U12"), S("indISS"), 1, 1, 1, IndISSToStr(s.indISS),
              S("Indicador da exigibilidade do ISS"));
        Campo(tcStr, S("U13"), S("cServico"), 1, 20, 0, s.cServico, S("Código do serviço prestado"));
        Campo(tcInt, S("U14"), S("cMun"), 1, 7, 0, s.cMun, S("Código do Município de incidência do imposto"));
        Campo(tcInt, S("U15"), S("cPais"), 1, 4, 0, s.cPais, S("Código do País"));
        Campo(tcStr, S("U16"), S("nProcesso"), 1, 30, 0, s.nProcesso, S("Número do processo judicial"));
        Campo(tcStr, S("U17"), S("indIncentivo"), 1, 1, 1, IndIncentivoToStr(s.indIncentivo),
              S("Indicador de incentivo Fiscal"));
    }
    Grupo(S("/ISSQN"));
}

void TNFeW::EscreverICMSUFDest(int i) {
    const TICMSUFDest& u = NFe.Det[i].Imposto.ICMSUFDest;
    Grupo(S("ICMSUFDest"), S("NA01"));
    Campo(tcDe2, S("NA03"), S("vBCUFDest"), 1, 15, 1, u.vBCUFDest,
          S("Valor da BC do ICMS na UF do destinatário"));
    if (V() >= 4.00)
        Campo(tcDe2, S("NA04"), S("vBCFCPUFDest"), 1, 15, 1, u.vBCFCPUFDest,
              S("Valor da BC FCP na UF do destinatário"));
    Percentual(S("NA05"), S("pFCPUFDest"), 1, u.pFCPUFDest,
               S("Percentual do ICMS relativo ao FCP na UF de destino"));
    Percentual(S("NA07"), S("pICMSUFDest"), 1, u.pICMSUFDest, S("Alíquota interna da UF do destinatário"));
    Campo(tcDe2, S("NA09"), S("pICMSInter"), 1, 5, 1, u.pICMSInter,
          S("Alíquota interestadual das UF envolvidas"));
    Percentual(S("NA11"), S("pICMSInterPart"), 1, u.pICMSInterPart,
               S("Percentual provisório de partilha do ICMS"));
    Campo(tcDe2, S("NA13"), S("vFCPUFDest"), 1, 15, 1, u.vFCPUFDest,
          S("Valor do ICMS relativo ao FCP da UF de destino"));
    Campo(tcDe2, S("NA15"), S("vICMSUFDest"), 1, 15, 1, u.vICMSUFDest,
          S("Valor do ICMS de partilha para a UF do destinatário"));
    Campo(tcDe2, S("NA17"), S("vICMSUFRemet"), 1, 15, 1, u.vICMSUFRemet,
          S("Valor do ICMS de partilha para a UF do remetente"));
    Grupo(S("/ICMSUFDest"));
}

void TNFeW::EscreverImpostoDevol(int i) {
    const TDetCollectionItem& d = NFe.Det[i];
    Grupo(S("impostoDevol"), S("U50"));
    Campo(tcDe2, S("U51"), S("pDevol"), 1, 5, 1, d.pDevol, S("Percentual da mercadoria devolvida"));
    Grupo(S("IPI"), S("U60"));
    Campo(tcDe2, S("U61"), S("vIPIDevol"), 1, 15, 1, d.vIPIDevol, S("Valor do IPI devolvido"));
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
        const char* idCampo;
        const char* idTexto;
    } partes[] = {{d.obsCont, "obsCont", "VA02", "VA03", "VA04"},
                  {d.obsFisco, "obsFisco", "VA05", "VA06", "VA07"}};
    for (const auto& p : partes) {
        if (p.obs.xTexto.isEmpty()) continue;
        // Written trimmed (the schema refuses blanks around it) and escaped.
        Grupo(S(p.grupo) + S(" xCampo=\"") + EscaparXml(p.obs.xCampo.trimmed()) + u'"', S(p.idGrupo));
        const QString campo = p.obs.xCampo.trimmed();
        if (campo.size() > 20)
            Alerta(S(p.idCampo), S("xCampo"), S("Identificação do Campo"),
                   S("Tamanho maior que o máximo permitido"));
        else if (campo.isEmpty())
            Alerta(S(p.idCampo), S("xCampo"), S("Identificação do Campo"), S("Nenhum valor informado"));
        Campo(tcStr, S(p.idTexto), S("xTexto"), 1, 60, 1, p.obs.xTexto, S("Conteúdo do campo"));
        Grupo(S("/") + S(p.grupo));
    }
    Grupo(S("/obsItem"));
}

} // namespace qelt::fiscal::nfe
