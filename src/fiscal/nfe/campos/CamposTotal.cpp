#include "fiscal/nfe/campos/CamposTotal.h"

namespace qelt::fiscal::nfe {

namespace {

// The vehicle and the trailer carry the same three fields under their own ids.
template <class G> TTabelaNFe<G> CamposVeiculo(const char* idPlaca, const char* idUF, const char* idRNTC) {
    return {
        {tcStr, idPlaca, "placa", 6, 7, 1, &G::placa, "Placa do Veículo"},
        {tcStr, idUF, "UF", 2, 2, 0, &G::UF, "Sigla da UF"},
        {tcStr, idRNTC, "RNTC", 1, 20, 0, &G::RNTC, "Registro Nacional de Transportador de Carga"},
    };
}

} // namespace

const TTabelaNFe<TICMSTot>& CamposICMSTot() {
    using G = TICMSTot;
    static const TTabelaNFe<G> t{
        {tcDe2, "W03", "vBC", 1, 15, 1, &G::vBC, "Base de Cálculo do ICMS"},
        {tcDe2, "W04", "vICMS", 1, 15, 1, &G::vICMS, "Valor Total do ICMS"},
        {tcDe2, "W04a", "vICMSDeson", 1, 15, 1, &G::vICMSDeson, "Valor Total do ICMS desonerado",
         Desde(3.10)},
        {tcDe2, "W04c", "vFCPUFDest", 1, 15, 0, &G::vFCPUFDest,
         "Valor total do ICMS relativo ao FCP da UF de destino", Desde(3.10)},
        {tcDe2, "W04e", "vICMSUFDest", 1, 15, 0, &G::vICMSUFDest,
         "Valor total do ICMS de partilha para a UF do destinatário", Desde(3.10)},
        {tcDe2, "W04g", "vICMSUFRemet", 1, 15, 0, &G::vICMSUFRemet,
         "Valor total do ICMS de partilha para a UF do remetente", Desde(3.10)},
        {tcDe2, "W04h", "vFCP", 1, 15, 1, &G::vFCP, "Valor Total do FCP", Desde(4.00)},
        {tcDe2, "W05", "vBCST", 1, 15, 1, &G::vBCST, "Base de Cálculo do ICMS ST"},
        {tcDe2, "W06", "vST", 1, 15, 1, &G::vST, "Valor Total do ICMS ST"},
        {tcDe2, "W06a", "vFCPST", 1, 15, 1, &G::vFCPST,
         "Valor Total do FCP retido por substituição tributária", Desde(4.00)},
        {tcDe2, "W06b", "vFCPSTRet", 1, 15, 1, &G::vFCPSTRet,
         "Valor Total do FCP retido anteriormente por ST", Desde(4.00)},
        {tcDe2, "W06c", "qBCMono", 1, 15, 0, &G::qBCMono,
         "Valor total da quantidade tributada do ICMS monofásico próprio", Desde(4.00)},
        {tcDe2, "W06d", "vICMSMono", 1, 15, 0, &G::vICMSMono, "Valor total do ICMS monofásico próprio",
         Desde(4.00)},
        {tcDe2, "W06e", "qBCMonoReten", 1, 15, 0, &G::qBCMonoReten,
         "Valor total da quantidade tributada do ICMS monofásico sujeito a retenção", Desde(4.00)},
        {tcDe2, "W06f", "vICMSMonoReten", 1, 15, 0, &G::vICMSMonoReten,
         "Valor total do ICMS monofásico sujeito a retenção", Desde(4.00)},
        {tcDe2, "W06g", "qBCMonoRet", 1, 15, 0, &G::qBCMonoRet,
         "Valor total da quantidade tributada do ICMS monofásico retido anteriormente", Desde(4.00)},
        {tcDe2, "W06h", "vICMSMonoRet", 1, 15, 0, &G::vICMSMonoRet,
         "Valor total do ICMS monofásico retido anteriormente", Desde(4.00)},
        {tcDe2, "W07", "vProd", 1, 15, 1, &G::vProd, "Valor Total dos produtos e serviços"},
        {tcDe2, "W08", "vFrete", 1, 15, 1, &G::vFrete, "Valor Total do Frete"},
        {tcDe2, "W09", "vSeg", 1, 15, 1, &G::vSeg, "Valor Total do Seguro"},
        {tcDe2, "W10", "vDesc", 1, 15, 1, &G::vDesc, "Valor Total do Desconto"},
        {tcDe2, "W11", "vII", 1, 15, 1, &G::vII, "Valor Total do II"},
        {tcDe2, "W12", "vIPI", 1, 15, 1, &G::vIPI, "Valor Total do IPI"},
        {tcDe2, "W12a", "vIPIDevol", 1, 15, 1, &G::vIPIDevol, "Valor Total do IPI devolvido", Desde(4.00)},
        {tcDe2, "W13", "vPIS", 1, 15, 1, &G::vPIS, "Valor do PIS"},
        {tcDe2, "W14", "vCOFINS", 1, 15, 1, &G::vCOFINS, "Valor do COFINS"},
        {tcDe2, "W15", "vOutro", 1, 15, 1, &G::vOutro, "Outras Despesas acessórias"},
        {tcDe2, "W16", "vNF", 1, 15, 1, &G::vNF, "Valor Total da NF-e"},
        {tcDe2, "W16a", "vTotTrib", 1, 15, 0, &G::vTotTrib,
         "Valor aproximado total de tributos federais, estaduais e municipais"},
    };
    return t;
}

const TTabelaNFe<TISSQNtot>& CamposISSQNtot() {
    using G = TISSQNtot;
    static const TTabelaNFe<G> t{
        {tcDe2, "W18", "vServ", 1, 15, 0, &G::vServ,
         "Valor Total dos Serviços sob não-incidência ou não tributados pelo ICMS"},
        {tcDe2, "W19", "vBC", 1, 15, 0, &G::vBC, "Base de Cálculo do ISS"},
        {tcDe2, "W20", "vISS", 1, 15, 0, &G::vISS, "Valor Total do ISS"},
        {tcDe2, "W21", "vPIS", 1, 15, 0, &G::vPIS, "Valor do PIS sobre serviços"},
        {tcDe2, "W22", "vCOFINS", 1, 15, 0, &G::vCOFINS, "Valor do COFINS sobre serviços"},
        {tcDat, "W22a", "dCompet", 10, 10, 1, &G::dCompet, "Data da prestação do serviço", Desde(3.10)},
        {tcDe2, "W22b", "vDeducao", 1, 15, 0, &G::vDeducao, "Valor dedução para redução da Base de Cálculo",
         Desde(3.10)},
        {tcDe2, "W22c", "vOutro", 1, 15, 0, &G::vOutro, "Valor outras retenções", Desde(3.10)},
        {tcDe2, "W22d", "vDescIncond", 1, 15, 0, &G::vDescIncond, "Valor desconto incondicionado",
         Desde(3.10)},
        {tcDe2, "W22e", "vDescCond", 1, 15, 0, &G::vDescCond, "Valor desconto condicionado", Desde(3.10)},
        {tcDe2, "W22f", "vISSRet", 1, 15, 0, &G::vISSRet, "Valor total retenção ISS", Desde(3.10)},
        // absent means no special regime, which the code table has no text for: the reader
        // takes it in code
        {tcStr, "W22g", "cRegTrib", 1, 1, 0, Codigo(&G::cRegTrib, RegTribISSQNToStr, StrToRegTribISSQN),
         "Código do Regime Especial de Tributação", Desde(3.10), ucEscrita | ucIni},
    };
    return t;
}

const TTabelaNFe<TretTrib>& CamposRetTrib() {
    using G = TretTrib;
    static const TTabelaNFe<G> t{
        {tcDe2, "W24", "vRetPIS", 1, 15, 0, &G::vRetPIS, "Valor Retido de PIS"},
        {tcDe2, "W25", "vRetCOFINS", 1, 15, 0, &G::vRetCOFINS, "Valor Retido de COFINS"},
        {tcDe2, "W26", "vRetCSLL", 1, 15, 0, &G::vRetCSLL, "Valor Retido de CSLL"},
        {tcDe2, "W27", "vBCIRRF", 1, 15, 0, &G::vBCIRRF, "Base de Cálculo do IRRF"},
        {tcDe2, "W28", "vIRRF", 1, 15, 0, &G::vIRRF, "Valor Retido do IRRF"},
        {tcDe2, "W29", "vBCRetPrev", 1, 15, 0, &G::vBCRetPrev,
         "Base de Cálculo da Retenção da Previdência Social"},
        {tcDe2, "W30", "vRetPrev", 1, 15, 0, &G::vRetPrev, "Valor da Retenção da Previdência Social"},
    };
    return t;
}

const TTabelaNFe<TTransp>& CamposTransp() {
    using G = TTransp;
    static const TTabelaNFe<G> t{
        {tcStr, "X02", "modFrete", 1, 1, 1, Codigo(&G::modFrete, ModFreteToStr, StrToModFrete),
         "Modalidade do frete"},
        {tcStr, "X25a", "vagao", 1, 20, 0, &G::vagao, "Identificação do vagão"},
        {tcStr, "X25b", "balsa", 1, 20, 0, &G::balsa, "Identificação da balsa"},
    };
    return t;
}

const TTabelaNFe<TTransporta>& CamposTransporta() {
    using G = TTransporta;
    static const TTabelaNFe<G> t{
        // the writer chooses CNPJ or CPF by the document's size
        {tcStr, "X04", "CNPJCPF", 11, 14, 0, &G::CNPJCPF, "CNPJ ou CPF do transportador", {}, ucIni},
        {tcStr, "X06", "xNome", 1, 60, 0, &G::xNome, "Razão Social ou nome"},
        {tcStr, "X07", "IE", 2, 14, 0, &G::IE, "Inscrição Estadual do Transportador"},
        {tcStr, "X08", "xEnder", 1, 60, 0, &G::xEnder, "Endereço Completo"},
        {tcStr, "X09", "xMun", 1, 60, 0, &G::xMun, "Nome do município"},
        {tcStr, "X10", "UF", 1, 2, 0, &G::UF, "Sigla da UF"},
    };
    return t;
}

const TTabelaNFe<TretTransp>& CamposRetTransp() {
    using G = TretTransp;
    static const TTabelaNFe<G> t{
        {tcDe2, "X12", "vServ", 1, 15, 1, &G::vServ, "Valor do Serviço"},
        {tcDe2, "X13", "vBCRet", 1, 15, 1, &G::vBCRet, "BC da Retenção do ICMS"},
        {tcDe2, "X14", "pICMSRet", 1, 5, 1, &G::pICMSRet, "Alíquota da Retenção"},
        {tcDe2, "X15", "vICMSRet", 1, 15, 1, &G::vICMSRet, "Valor do ICMS Retido"},
        {tcEsp, "X16", "CFOP", 4, 4, 1, &G::CFOP, "CFOP de Serviço de Transporte"},
        // a code that is no number fails the reading: the reader takes it in code
        {tcStr, "X17", "cMunFG", 7, 7, 1, &G::cMunFG, "Código do Município FG", {}, ucEscrita | ucIni},
    };
    return t;
}

const TTabelaNFe<TveicTransp>& CamposVeicTransp() {
    static const TTabelaNFe<TveicTransp> t = [] {
        TTabelaNFe<TveicTransp> r = CamposVeiculo<TveicTransp>("X19", "X20", "X21");
        r[0].ini = "Placa";
        r[1].ini = "UFPlaca";
        return r;
    }();
    return t;
}

const TTabelaNFe<TReboqueCollectionItem>& CamposReboque() {
    static const TTabelaNFe<TReboqueCollectionItem> t =
        CamposVeiculo<TReboqueCollectionItem>("X23", "X24", "X25");
    return t;
}

const TTabelaNFe<TVolCollectionItem>& CamposVol() {
    using G = TVolCollectionItem;
    static const TTabelaNFe<G> t{
        {tcInt, "X27", "qVol", 1, 15, 1, &G::qVol, "Quantidade de volumes transportados"},
        {tcStr, "X28", "esp", 1, 60, 0, &G::esp, "Espécie dos volumes transportados"},
        {tcStr, "X29", "marca", 1, 60, 0, &G::marca, "Marca dos volumes transportados", {}, ucTodos, "Marca"},
        {tcStr, "X30", "nVol", 1, 60, 0, &G::nVol, "Numeração dos volumes transportados"},
        {tcDe3, "X31", "pesoL", 1, 15, 0, &G::pesoL, "Peso Líquido (em kg)"},
        {tcDe3, "X32", "pesoB", 1, 15, 0, &G::pesoB, "Peso Bruto (em kg)"},
    };
    return t;
}

const TTabelaNFe<TLacresCollectionItem>& CamposLacres() {
    using G = TLacresCollectionItem;
    static const TTabelaNFe<G> t{{tcStr, "X34", "nLacre", 1, 60, 1, &G::nLacre, "Número dos Lacres"}};
    return t;
}

const TTabelaNFe<TFat>& CamposFat() {
    using G = TFat;
    // Optional as declared: the options may make them required from 4.00 (TNFeW::EscreverFat).
    static const TTabelaNFe<G> t{
        {tcStr, "Y03", "nFat", 1, 60, 0, &G::nFat, "Número da fatura"},
        {tcDe2, "Y04", "vOrig", 1, 15, 0, &G::vOrig, "Valor original da fatura"},
        {tcDe2, "Y05", "vDesc", 1, 15, 0, &G::vDesc, "Valor do desconto da fatura"},
        {tcDe2, "Y06", "vLiq", 1, 15, 0, &G::vLiq, "Valor líquido da fatura"},
    };
    return t;
}

const TTabelaNFe<TDupCollectionItem>& CamposDup() {
    using G = TDupCollectionItem;
    static const TTabelaNFe<G> t{
        {tcStr, "Y08", "nDup", 1, 60, 0, &G::nDup, "Número da duplicata", Antes(4.00)},
        {tcStr, "Y08", "nDup", 1, 60, 1, &G::nDup, "Número da duplicata", Desde(4.00)},
        {tcDat, "Y09", "dVenc", 10, 10, 0, &G::dVenc, "Data de vencimento da duplicata", Antes(4.00)},
        {tcDat, "Y09", "dVenc", 10, 10, 1, &G::dVenc, "Data de vencimento da duplicata", Desde(4.00)},
        {tcDe2, "Y10", "vDup", 1, 15, 1, &G::vDup, "Valor da duplicata"},
    };
    return t;
}

const TTabelaNFe<TpagCollectionItem>& CamposDetPag() {
    using G = TpagCollectionItem;
    static const TTabelaNFe<G> t{
        {tcStr, "YA01b", "indPag", 1, 1, 0, Codigo(&G::indPag, IndPagToStr, StrToIndPag),
         "Indicador da Forma de Pagamento", Desde(4.00)},
        {tcStr,
         "YA02",
         "tPag",
         2,
         2,
         1,
         Codigo(&G::tPag, TPagToStr, StrToTPag),
         "Forma de pagamento",
         {},
         ucTodos,
         "tpag"},
        {tcStr, "YA02a", "xPag", 2, 60, 0, &G::xPag, "Descrição do Meio de Pagamento"},
        {tcDe2, "YA03", "vPag", 1, 15, 1, &G::vPag, "Valor do Pagamento"},
        {tcDat, "YA03a", "dPag", 10, 10, 0, &G::dPag, "Data do Pagamento"},
        // written together, when either is given
        {tcStr, "YA03b", "CNPJPag", 14, 14, 1, &G::CNPJPag, "CNPJ transacional do pagamento"},
        {tcStr, "YA03c", "UFPag", 2, 2, 1, &G::UFPag,
         "UF do CNPJ do estabelecimento onde o pagamento foi processado"},
        // card
        {tcStr, "YA04a", "tpIntegra", 1, 1, 1, Codigo(&G::tpIntegra, TpIntegraToStr, StrToTpIntegra),
         "Tipo de Integração para pagamento"},
        {tcStr, "YA05", "CNPJ", 14, 14, 0, &G::CNPJ, "CNPJ da instituição de pagamento"},
        {tcStr, "YA06", "tBand", 2, 2, 0, Codigo(&G::tBand, TBandToStr, StrToTBand),
         "Bandeira da operadora de cartão"},
        {tcStr, "YA07", "cAut", 1, 128, 0, &G::cAut, "Número de autorização da operação"},
        {tcStr, "YA07a", "CNPJReceb", 14, 14, 0, &G::CNPJReceb, "CNPJ do beneficiário do pagamento"},
        {tcStr, "YA07b", "idTermPag", 0, 40, 0, &G::idTermPag, "Identificador do terminal de pagamento"},
    };
    return t;
}

const TTabelaNFe<TpagCollection>& CamposPag() {
    using G = TpagCollection;
    static const TTabelaNFe<G> t{
        {tcDe2, "YA09", "vTroco", 1, 15, 0, &G::vTroco, "Valor do troco", Desde(4.00)},
    };
    return t;
}

} // namespace qelt::fiscal::nfe
