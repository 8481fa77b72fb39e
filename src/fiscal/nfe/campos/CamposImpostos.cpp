#include "fiscal/nfe/campos/CamposNFe.h"

#include "fiscal/nfe/modelo/ConversaoNFe.h"

namespace qelt::fiscal::nfe {

namespace {

// PIS and COFINS share their shape; only the series of ids and the names differ.
template <class G>
TTabelaNFe<G> CamposContribuicao(const char* const (&id)[6], TCodigoNFe<G> cst, const char* tagAliquota,
                                 double G::*vBC, double G::*aliquota, double G::*qBCProd,
                                 double G::*vAliqProd, const char* tagValor, double G::*valor) {
    // by rate (vBC and the rate) or by quantity, between the code and the value
    return PartesNFe<G>(
        {
            {tcStr, id[0], "CST", 2, 2, 1, cst, "Código de Situação Tributária"},
            {tcDe2, id[1], "vBC", 1, 15, 1, vBC, "Valor da Base de Cálculo"},
            {tcPercentualNFe, id[2], tagAliquota, 1, 7, 1, aliquota, "Alíquota em percentual"},
            {tcDe4, id[3], "qBCProd", 1, 16, 1, qBCProd, "Quantidade Vendida"},
            {tcDe4, id[4], "vAliqProd", 1, 15, 1, vAliqProd, "Alíquota em reais"},
            {tcDe2, id[5], tagValor, 1, 15, 1, valor, "Valor"},
        },
        {"vBC", "qBCProd", tagValor});
}

// The same for their substitution groups, whose descriptions name the tax.
template <class G>
TTabelaNFe<G> CamposContribuicaoST(const char* const (&id)[6], const char* const (&descricao)[5],
                                   const char* tagAliquota, const char* tagValor, const char* tagIndicador,
                                   double G::*vBC, double G::*aliquota, double G::*qBCProd,
                                   double G::*vAliqProd, double G::*valor, TCodigoNFe<G> indicador) {
    // one group by rate and one by quantity, each with the value and the indicator
    return PartesNFe<G>(
        {
            {tcDe2, id[0], "vBC", 1, 15, 1, vBC, descricao[0]},
            {tcPercentualNFe, id[1], tagAliquota, 1, 7, 1, aliquota, descricao[1]},
            {tcDe4, id[2], "qBCProd", 1, 16, 1, qBCProd, "Quantidade Vendida"},
            {tcDe4, id[3], "vAliqProd", 1, 15, 1, vAliqProd, descricao[2]},
            {tcDe2, id[4], tagValor, 1, 15, 1, valor, descricao[3]},
            {tcStr, id[5], tagIndicador, 1, 1, 1, indicador, descricao[4], Desde(4.00)},
        },
        {"qBCProd", tagValor, tagIndicador});
}

} // namespace

const TTabelaNFe<TICMSUFDest>& CamposICMSUFDest() {
    using G = TICMSUFDest;
    static const TTabelaNFe<G> t{
        {tcDe2, "NA03", "vBCUFDest", 1, 15, 1, &G::vBCUFDest, "Valor da BC do ICMS na UF do destinatário"},
        {tcDe2, "NA04", "vBCFCPUFDest", 1, 15, 1, &G::vBCFCPUFDest, "Valor da BC FCP na UF do destinatário",
         Desde(4.00)},
        {tcPercentualNFe, "NA05", "pFCPUFDest", 1, 7, 1, &G::pFCPUFDest,
         "Percentual do ICMS relativo ao FCP na UF de destino"},
        {tcPercentualNFe, "NA07", "pICMSUFDest", 1, 7, 1, &G::pICMSUFDest,
         "Alíquota interna da UF do destinatário"},
        {tcDe2, "NA09", "pICMSInter", 1, 5, 1, &G::pICMSInter, "Alíquota interestadual das UF envolvidas"},
        {tcPercentualNFe, "NA11", "pICMSInterPart", 1, 7, 1, &G::pICMSInterPart,
         "Percentual provisório de partilha do ICMS"},
        {tcDe2, "NA13", "vFCPUFDest", 1, 15, 1, &G::vFCPUFDest,
         "Valor do ICMS relativo ao FCP da UF de destino"},
        {tcDe2, "NA15", "vICMSUFDest", 1, 15, 1, &G::vICMSUFDest,
         "Valor do ICMS de partilha para a UF do destinatário"},
        {tcDe2, "NA17", "vICMSUFRemet", 1, 15, 1, &G::vICMSUFRemet,
         "Valor do ICMS de partilha para a UF do remetente"},
    };
    return t;
}

const TTabelaNFe<TIPI>& CamposIPI() {
    using G = TIPI;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcStr, "O02", "clEnq", 1, 5, 0, &G::clEnq, "Classe de enquadramento do IPI", Antes(4.00)},
            {tcStr, "O03", "CNPJProd", 14, 14, 0, &G::CNPJProd, "CNPJ do produtor da mercadoria"},
            {tcStr, "O04", "cSelo", 1, 60, 0, &G::cSelo, "Código do selo de controle IPI"},
            {tcInt, "O05", "qSelo", 1, 12, 0, &G::qSelo, "Quantidade de selo de controle"},
            {tcStr, "O06", "cEnq", 3, 3, 1, &G::cEnq, "Código de Enquadramento Legal do IPI"},
            // read by the sub-group that holds it, with a default by the note's direction
            {tcStr,
             "O09",
             "CST",
             2,
             2,
             1,
             Codigo(&G::CST, CSTIPIToStr, StrToCSTIPI),
             "Código da situação tributária do IPI",
             {},
             ucEscrita | ucIni},
            {tcDe2, "O10", "vBC", 1, 15, 1, &G::vBC, "Valor da BC do IPI"},
            {tcPercentualNFe, "O13", "pIPI", 1, 7, 1, &G::pIPI, "Alíquota do IPI"},
            {tcDe4, "O11", "qUnid", 1, 16, 1, &G::qUnid, "Quantidade total na unidade padrão"},
            {tcDe4, "O12", "vUnid", 1, 15, 1, &G::vUnid, "Valor por Unidade Tributável"},
            {tcDe2, "O14", "vIPI", 1, 15, 1, &G::vIPI, "Valor do IPI"},
        },
        {"CST", "vBC", "qUnid", "vIPI"});
    return t;
}

const TTabelaNFe<TII>& CamposII() {
    using G = TII;
    static const TTabelaNFe<G> t{
        {tcDe2, "P02", "vBC", 1, 15, 1, &G::vBc, "Valor BC do Imposto de Importação"},
        {tcDe2, "P03", "vDespAdu", 1, 15, 1, &G::vDespAdu, "Valor despesas aduaneiras"},
        {tcDe2, "P04", "vII", 1, 15, 1, &G::vII, "Valor Imposto de Importação"},
        {tcDe2, "P04", "vIOF", 1, 15, 1, &G::vIOF, "Valor Imposto sobre Operações Financeiras"},
    };
    return t;
}

const TTabelaNFe<TPIS>& CamposPIS() {
    using G = TPIS;
    static const TTabelaNFe<G> t = CamposContribuicao<G>(
        {"Q06", "Q07", "Q08", "Q10", "Q11", "Q09"}, Codigo(&G::CST, CSTPISToStr, StrToCSTPIS), "pPIS",
        &G::vBC, &G::pPIS, &G::qBCProd, &G::vAliqProd, "vPIS", &G::vPIS);
    return t;
}

const TTabelaNFe<TCOFINS>& CamposCOFINS() {
    using G = TCOFINS;
    static const TTabelaNFe<G> t = CamposContribuicao<G>(
        {"S06", "S07", "S08", "S10", "S11", "S09"}, Codigo(&G::CST, CSTCOFINSToStr, StrToCSTCOFINS),
        "pCOFINS", &G::vBC, &G::pCOFINS, &G::qBCProd, &G::vAliqProd, "vCOFINS", &G::vCOFINS);
    return t;
}

const TTabelaNFe<TPISST>& CamposPISST() {
    using G = TPISST;
    static const TTabelaNFe<G> t = CamposContribuicaoST<G>(
        {"R02", "R03", "R04", "R05", "R06", "R07"},
        {"Valor da Base de Cálculo do PIS", "Alíquota do PIS (em percentual)", "Alíquota do PIS (em reais)",
         "Valor do PIS", "Indica se o valor do PISST compõe o valor total da NF-e"},
        "pPIS", "vPIS", "indSomaPISST", &G::vBc, &G::pPis, &G::qBCProd, &G::vAliqProd, &G::vPIS,
        Codigo(&G::indSomaPISST, IndSomaPISSTToStr, StrToIndSomaPISST));
    return t;
}

const TTabelaNFe<TCOFINSST>& CamposCOFINSST() {
    using G = TCOFINSST;
    static const TTabelaNFe<G> t = CamposContribuicaoST<G>(
        {"T02", "T03", "T04", "T05", "T06", "T07"},
        {"Valor da Base de Cálculo da COFINS", "Alíquota da COFINS (em percentual)",
         "Alíquota da COFINS (em reais)", "Valor da COFINS",
         "Indica se o valor da COFINS ST compõe o valor total da NF-e"},
        "pCOFINS", "vCOFINS", "indSomaCOFINSST", &G::vBC, &G::pCOFINS, &G::qBCProd, &G::vAliqProd,
        &G::vCOFINS, Codigo(&G::indSomaCOFINSST, IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST));
    return t;
}

const TTabelaNFe<TISSQN>& CamposISSQN() {
    using G = TISSQN;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcDe2, "U02", "vBC", 1, 15, 1, &G::vBC, "Valor da Base de Cálculo do ISSQN"},
            {tcPercentualNFe, "U03", "vAliq", 1, 7, 1, &G::vAliq, "Alíquota do ISSQN"},
            {tcDe2, "U04", "vISSQN", 1, 15, 1, &G::vISSQN, "Valor do ISSQN"},
            {tcInt, "U05", "cMunFG", 7, 7, 1, &G::cMunFG, "Código do Município FG"},
            {tcStr, "U06", "cListServ", 5, 5, 1, &G::cListServ, "Lista Prestação de Serviços", Desde(3.10)},
            {tcStr, "U06", "cListServ", 3, 4, 1, &G::cListServ, "Lista Prestação de Serviços", Antes(3.10)},
            {tcStr,
             "U07",
             "cSitTrib",
             1,
             1,
             1,
             Codigo(&G::cSitTrib, CSitTribISSQNToStr, StrToCSitTribISSQN),
             "Código de Tributação do ISSQN",
             {2.00, 3.00}},
            {tcDe2, "U07", "vDeducao", 1, 15, 0, &G::vDeducao, "Valor dedução para redução da BC",
             Desde(3.10)},
            {tcDe2, "U08", "vOutro", 1, 15, 0, &G::vOutro, "Valor outras retenções", Desde(3.10)},
            {tcDe2, "U09", "vDescIncond", 1, 15, 0, &G::vDescIncond, "Valor desconto incondicionado",
             Desde(3.10)},
            {tcDe2, "U10", "vDescCond", 1, 15, 0, &G::vDescCond, "Valor desconto condicionado", Desde(3.10)},
            {tcDe2, "U11", "vISSRet", 1, 15, 0, &G::vISSRet, "Valor Retenção ISS", Desde(3.10)},
            {tcStr, "U12", "indISS", 1, 1, 1, Codigo(&G::indISS, IndISSToStr, StrToIndISS),
             "Indicador da exigibilidade do ISS", Desde(3.10)},
            {tcStr, "U13", "cServico", 1, 20, 0, &G::cServico, "Código do serviço prestado", Desde(3.10)},
            {tcInt, "U14", "cMun", 1, 7, 0, &G::cMun, "Código do Município de incidência do imposto",
             Desde(3.10)},
            {tcInt, "U15", "cPais", 1, 4, 0, &G::cPais, "Código do País", Desde(3.10)},
            {tcStr, "U16", "nProcesso", 1, 30, 0, &G::nProcesso, "Número do processo judicial", Desde(3.10)},
            {tcStr, "U17", "indIncentivo", 1, 1, 1,
             Codigo(&G::indIncentivo, IndIncentivoToStr, StrToIndIncentivo), "Indicador de incentivo Fiscal",
             Desde(3.10)},
        },
        {"cListServ", "cSitTrib"});
    return t;
}

const TTabelaNFe<TDetCollectionItem>& CamposImpostoDevol() {
    using G = TDetCollectionItem;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcDe2, "U51", "pDevol", 1, 5, 1, &G::pDevol, "Percentual da mercadoria devolvida"},
            // inside the group's IPI element
            {tcDe2, "U61", "vIPIDevol", 1, 15, 1, &G::vIPIDevol, "Valor do IPI devolvido"},
        },
        {"vIPIDevol"});
    return t;
}

const TTabelaNFe<TobsItem>& CamposObsContItem() {
    using G = TobsItem;
    static const TTabelaNFe<G> t{
        {tcStr, "VA03", "xCampo", 1, 20, 1, &G::xCampo, "Identificação do Campo", {}, ucIni},
        {tcStr, "VA04", "xTexto", 1, 60, 1, &G::xTexto, "Conteúdo do campo"},
    };
    return t;
}

const TTabelaNFe<TobsItem>& CamposObsFiscoItem() {
    using G = TobsItem;
    static const TTabelaNFe<G> t{
        {tcStr, "VA06", "xCampo", 1, 20, 1, &G::xCampo, "Identificação do Campo", {}, ucIni},
        {tcStr, "VA07", "xTexto", 1, 60, 1, &G::xTexto, "Conteúdo do campo"},
    };
    return t;
}

} // namespace qelt::fiscal::nfe
