/*
 * Builds the constant tables that describe, row by row, the fields of the note's closing groups,
 * from the tax totals to the authorisation protocol. A row ties an id and a tag to a member of the
 * model, with its lengths, whether it is required, the layouts it belongs to and the uses that
 * take it. Each public function builds its table on the first call, in a local static, and returns
 * a const reference to that same table from then on. Row order matters, since scans and splits go
 * by tag and position. Fields with a rule of their own carry narrower use flags.
 */
#include "fiscal/nfe/campos/CamposNFe.h"

namespace qelt::fiscal::nfe {

namespace {

// The vehicle and the trailer carry the same three fields under their own ids.
// The UF is checked before the registration is written.
template <class G> TTabelaNFe<G> CamposVeiculo(const char* idPlaca, const char* idUF, const char* idRNTC) {
    // G must have members placa, UF and RNTC, or the template does not compile. The second list
    // names the tag that begins a new part, so the rows fall into placa and UF, then RNTC. A tag
    // renamed in a row must be renamed there as well.
    return PartesNFe<G>(
        {
            {tcStr, idPlaca, "placa", 6, 7, 1, &G::placa, "Placa do Veículo"},
            {tcStr, idUF, "UF", 2, 2, 0, &G::UF, "Sigla da UF"},
            {tcStr, idRNTC, "RNTC", 1, 20, 0, &G::RNTC, "Registro Nacional de Transportador de Carga"},
        },
        {"RNTC"});
}

// The two observation lists differ in their ids only.
template <class G> TTabelaNFe<G> CamposObservacao(const char* idCampo, const char* idTexto) {
    // Returned by value, for the caller to keep in its own static. The flag on xCampo keeps it out
    // of table-driven reading and writing, so only xTexto passes as an element; with the default
    // uses xCampo would be treated as a child element too.
    return {
        {tcStr, idCampo, "xCampo", 1, 20, 1, &G::xCampo, "Identificação do Campo", {}, ucIni},
        {tcStr, idTexto, "xTexto", 1, 60, 1, &G::xTexto, "Conteúdo do Campo"},
    };
}

} // namespace

// The version bounds decide how many rows a layout sees: one below 3.10 has the 15 unbounded rows,
// 3.10 adds four for 19, and 4.00 adds ten more for the full 29. A new total needs its own bound,
// or it would also enter the older layouts.
const TTabelaNFe<TICMSTot>& CamposICMSTot() {
    using G = TICMSTot;
    // The number just before the member is 1 for a required row and 0 for an optional one. Ten
    // rows are optional here: vFCPUFDest, vICMSUFDest, vICMSUFRemet, the six single-phase figures
    // from qBCMono to vICMSMonoRet, and vTotTrib.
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

// Tags such as vBC, vPIS, vCOFINS and vOutro also occur in CamposICMSTot, but here they point to
// members of TISSQNtot. A tag identifies a row only together with its table, so a range given by
// tags must be used on the right one.
const TTabelaNFe<TISSQNtot>& CamposISSQNtot() {
    using G = TISSQNtot;
    // A layout below 3.10 sees the first five rows only, all optional. From 3.10 dCompet joins
    // them as the one required row, while every amount may still be absent.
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
         "Código do Regime Especial de Tributação", Desde(3.10), ucIni},
    };
    return t;
}

// All seven amounts are optional and none has a version bound, so every layout sees the same rows.
// The table by itself accepts a group with nothing in it; whether the group is opened is not
// settled here.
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

// The split at vagao leaves modFrete alone in the first part, with vagao and balsa in the second,
// so the groups that belong between them can be placed there. As one run, vagao and balsa would
// come out ahead of those groups.
const TTabelaNFe<TTransp>& CamposTransp() {
    using G = TTransp;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcStr, "X02", "modFrete", 1, 1, 1, Codigo(&G::modFrete, ModFreteToStr, StrToModFrete),
             "Modalidade do frete"},
            {tcStr, "X25a", "vagao", 1, 20, 0, &G::vagao, "Identificação do vagão"},
            {tcStr, "X25b", "balsa", 1, 20, 0, &G::balsa, "Identificação da balsa"},
        },
        {"vagao"});
    return t;
}

// The second list is empty, so the six rows form one uninterrupted part.
const TTabelaNFe<TTransporta>& CamposTransporta() {
    using G = TTransporta;
    // One INI key serves both kinds of document, hence the range of 11 to 14: a CPF has 11 digits
    // and a CNPJ 14. The IE range of 2 to 14 has to admit the six letters of ISENTO beside the
    // numeric registrations.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            // the writer chooses CNPJ or CPF by the document's size
            {tcStr, "X04", "CNPJCPF", 11, 14, 0, &G::CNPJCPF, "CNPJ ou CPF do transportador", {}, ucIni},
            {tcStr, "X06", "xNome", 1, 60, 0, &G::xNome, "Razão Social ou nome"},
            // "ISENTO" as the word, any other registration as its digits
            {tcStr, "X07", "IE", 2, 14, 0, &G::IE, "Inscrição Estadual do Transportador", {}, ucCalculado},
            {tcStr, "X08", "xEnder", 1, 60, 0, &G::xEnder, "Endereço Completo"},
            {tcStr, "X09", "xMun", 1, 60, 0, &G::xMun, "Nome do município"},
            {tcStr, "X10", "UF", 1, 2, 0, &G::UF, "Sigla da UF", {}, ucCalculado},
        },
        {});
    return t;
}

// All six rows are required and the table says nothing of when the group itself is present. The
// flag on cMunFG limits its row to the INI, so a walk over the table for the XML does not meet
// that field and its element needs separate handling.
const TTabelaNFe<TretTransp>& CamposRetTransp() {
    using G = TretTransp;
    static const TTabelaNFe<G> t{
        {tcDe2, "X12", "vServ", 1, 15, 1, &G::vServ, "Valor do Serviço"},
        {tcDe2, "X13", "vBCRet", 1, 15, 1, &G::vBCRet, "BC da Retenção do ICMS"},
        {tcDe2, "X14", "pICMSRet", 1, 5, 1, &G::pICMSRet, "Alíquota da Retenção"},
        {tcDe2, "X15", "vICMSRet", 1, 15, 1, &G::vICMSRet, "Valor do ICMS Retido"},
        // digits only
        {tcEsp, "X16", "CFOP", 4, 4, 1, &G::CFOP, "CFOP de Serviço de Transporte", {}, ucCalculado},
        // a code that is no number fails the reading: the reader takes it in code
        {tcStr, "X17", "cMunFG", 7, 7, 1, &G::cMunFG, "Código do Município FG", {}, ucIni},
    };
    return t;
}

// Starts from the rows shared with the trailer and changes only two INI keys; the XML tags stay
// placa and UF.
const TTabelaNFe<TveicTransp>& CamposVeicTransp() {
    // The lambda runs once, when the static is initialised. That is the only moment at which the
    // rows can still be edited, because t is const afterwards.
    static const TTabelaNFe<TveicTransp> t = [] {
        TTabelaNFe<TveicTransp> r = CamposVeiculo<TveicTransp>("X19", "X20", "X21");
        // Rows are picked by position: 0 is placa and 1 is UF, in the order CamposVeiculo lists
        // them. A row inserted ahead of them there would give these keys to the wrong fields with
        // no compile error.
        r[0].ini = "Placa";
        r[1].ini = "UFPlaca";
        return r;
    }();
    return t;
}

// Takes the shared rows as they come, with other ids and without the INI keys set for the vehicle.
// A change of key in CamposVeicTransp therefore does not reach the trailers, whereas a change in
// CamposVeiculo reaches both.
const TTabelaNFe<TReboqueCollectionItem>& CamposReboque() {
    static const TTabelaNFe<TReboqueCollectionItem> t =
        CamposVeiculo<TReboqueCollectionItem>("X23", "X24", "X25");
    return t;
}

// Only qVol is required. The last value of the marca row is its INI key, which differs from the
// tag by the capital letter; the values are positional, so the empty version range and ucTodos
// must be spelt out to reach it.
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
    // The outer braces are the table and the inner ones its single row; a further field would be a
    // second inner pair.
    static const TTabelaNFe<G> t{{tcStr, "X34", "nLacre", 1, 60, 1, &G::nLacre, "Número dos Lacres"}};
    return t;
}

// The table is const and shared by every note, so a requirement that depends on the options has to
// be applied while writing and cannot be stored in these rows.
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

// nDup and dVenc stand twice, with bounds that meet at 4.00 and do not overlap: layout 3.10 takes
// the optional rows, 4.00 the required ones. Change both rows of a pair together, since an overlap
// would offer the tag twice and a gap would drop it.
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

// The rows fall into three parts: indPag to dPag, then CNPJPag and UFPag, then the card fields
// from tpIntegra to idTermPag. A new row belongs to the part it is placed in, so its position
// decides what it is written with.
const TTabelaNFe<TpagCollectionItem>& CamposDetPag() {
    using G = TpagCollectionItem;
    // Required counts only inside a part: CNPJPag and UFPag are both marked 1, yet a payment with
    // neither is valid because the pair is then left out. The coded fields go through two
    // functions, one to text and one back, and a new code must be known to both.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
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
        },
        {"CNPJPag", "tpIntegra"});
    return t;
}

// G is the collection itself and not its item type, so vTroco is taken once for the whole list,
// however many payments it holds. Below 4.00 the table has no row that applies.
const TTabelaNFe<TpagCollection>& CamposPag() {
    using G = TpagCollection;
    static const TTabelaNFe<G> t{
        {tcDe2, "YA09", "vTroco", 1, 15, 0, &G::vTroco, "Valor do troco", Desde(4.00)},
    };
    return t;
}

// Both rows are required, so the CNPJ without the registered identifier, or the reverse, does not
// make a complete group.
const TTabelaNFe<TinfIntermed>& CamposInfIntermed() {
    using G = TinfIntermed;
    static const TTabelaNFe<G> t{
        {tcStr, "YB02", "CNPJ", 14, 14, 1, &G::CNPJ, "CNPJ do Intermediador da Transação"},
        {tcStr, "YB03", "idCadIntTran", 2, 60, 1, &G::idCadIntTran,
         "Identificador cadastrado no intermediador"},
    };
    return t;
}

// Each text is optional on its own and has its own limit: 3000 characters fit infCpl, which takes
// 5000, but exceed the 2000 of infAdFisco.
const TTabelaNFe<TInfAdic>& CamposInfAdic() {
    using G = TInfAdic;
    static const TTabelaNFe<G> t{
        {tcStr, "Z02", "infAdFisco", 1, 2000, 0, &G::infAdFisco,
         "Informações Adicionais de Interesse do Fisco"},
        {tcStr, "Z03", "infCpl", 1, 5000, 0, &G::infCpl,
         "Informações Complementares de interesse do Contribuinte"},
    };
    return t;
}

const TTabelaNFe<TobsContCollectionItem>& CamposObsCont() {
    static const TTabelaNFe<TobsContCollectionItem> t =
        CamposObservacao<TobsContCollectionItem>("ZO5", "Z06");
    return t;
}

const TTabelaNFe<TobsFiscoCollectionItem>& CamposObsFisco() {
    // A member pointer is tied to its item type, so the two observation lists cannot share one
    // table although their tags and lengths are the same. Each has its own static, built by the
    // common helper.
    static const TTabelaNFe<TobsFiscoCollectionItem> t =
        CamposObservacao<TobsFiscoCollectionItem>("ZO8", "Z09");
    return t;
}

// tpAto begins a second part, apart from nProc and indProc. It is also the only optional row, so a
// process may be described by its number and origin alone.
const TTabelaNFe<TprocRefCollectionItem>& CamposProcRef() {
    using G = TprocRefCollectionItem;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcStr, "Z11", "nProc", 1, 60, 1, &G::nProc, "Identificador do processo ou ato concessório"},
            {tcStr, "Z12", "indProc", 1, 1, 1, Codigo(&G::indProc, IndProcToStr, StrToIndProc),
             "Origem do processo"},
            {tcStr, "Z13", "tpAto", 2, 2, 0, Codigo(&G::tpAto, TpAtoToStr, StrToTpAto),
             "Tipo do ato concessório"},
        },
        {"tpAto"});
    return t;
}

// Both forms live in one table and the version bounds choose between them: 3.00 takes UFEmbarq and
// xLocEmbarq, while 3.10 itself already takes UFSaidaPais, xLocExporta and xLocDespacho.
const TTabelaNFe<TExporta>& CamposExporta() {
    using G = TExporta;
    // The two forms share the ids ZA02 and ZA03 but read different members. A value held only in
    // UFembarq is not carried over to UFSaidaPais, so the model must be filled for the layout in
    // use.
    static const TTabelaNFe<G> t{
        {tcStr, "ZA02", "UFEmbarq", 2, 2, 1, &G::UFembarq,
         "Sigla da UF onde ocorrerá o embarque dos produtos", Antes(3.10), ucTodos, "UFembarq"},
        {tcStr, "ZA03", "xLocEmbarq", 1, 60, 1, &G::xLocEmbarq, "Local onde ocorrerá o embarque",
         Antes(3.10)},
        {tcStr, "ZA02", "UFSaidaPais", 2, 2, 1, &G::UFSaidaPais,
         "Sigla da UF onde ocorrerá o embarque dos produtos", Desde(3.10)},
        {tcStr, "ZA03", "xLocExporta", 1, 60, 1, &G::xLocExporta,
         "Descrição do Local de Embarque ou de transposição de fronteira", Desde(3.10)},
        {tcStr, "ZA04", "xLocDespacho", 1, 60, 0, &G::xLocDespacho, "Descrição do local de despacho",
         Desde(3.10)},
    };
    return t;
}

// None of the three texts is required, so the rows cannot tell whether the group should exist;
// that must be known before they are walked.
const TTabelaNFe<TCompra>& CamposCompra() {
    using G = TCompra;
    static const TTabelaNFe<G> t{
        {tcStr, "ZB02", "xNEmp", 1, 22, 0, &G::xNEmp, "Identificação da Nota de Empenho"},
        {tcStr, "ZB03", "xPed", 1, 60, 0, &G::xPed, "Pedido"},
        {tcStr, "ZB04", "xCont", 1, 60, 0, &G::xCont, "Contrato"},
    };
    return t;
}

// Three parts leave room for the two lists: safra and ref come first, then the quantities qTotMes
// to qTotGer, then the amounts from vFor. Moving a row across qTotMes or vFor would put it on the
// other side of a list.
const TTabelaNFe<Tcana>& CamposCana() {
    using G = Tcana;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcStr, "ZC02", "safra", 4, 9, 0, &G::safra, "Identificação da safra"},
            {tcStr, "ZC03", "ref", 4, 9, 0, &G::ref, "Mês e ano de referência"},
            {tcDe10, "ZC07", "qTotMes", 1, 21, 1, &G::qTotMes, "Quantidade Total do Mês"},
            {tcDe10, "ZC08", "qTotAnt", 1, 21, 1, &G::qTotAnt, "Quantidade Total Anterior"},
            {tcDe10, "ZC09", "qTotGer", 1, 21, 1, &G::qTotGer, "Quantidade Total Geral"},
            {tcDe2, "ZC13", "vFor", 1, 15, 1, &G::vFor, "Valor dos fornecimentos"},
            {tcDe2, "ZC14", "vTotDed", 1, 15, 1, &G::vTotDed, "Valor Total da Dedução"},
            {tcDe2, "ZC15", "vLiqFor", 1, 15, 1, &G::vLiqFor, "Valor Líquido dos fornecimentos"},
        },
        {"qTotMes", "vFor"});
    return t;
}

// The flag on dia keeps it out of table-driven XML, so qtde is the only element the rows produce
// for a day. Code that walks this table for the XML must handle the day separately.
const TTabelaNFe<TForDiaCollectionItem>& CamposForDia() {
    using G = TForDiaCollectionItem;
    static const TTabelaNFe<G> t{
        {tcInt, "ZC05", "dia", 1, 2, 1, &G::dia, "Dia", {}, ucIni},
        {tcDe10, "ZC06", "qtde", 11, 21, 1, &G::qtde, "Quantidade"},
    };
    return t;
}

// Each deduction needs both its description and its amount. Nothing in the tables ties the vDed
// amounts to vTotDed in CamposCana, so whoever fills the model keeps the sum in agreement.
const TTabelaNFe<TDeducCollectionItem>& CamposDeduc() {
    using G = TDeducCollectionItem;
    static const TTabelaNFe<G> t{
        {tcStr, "ZC11", "xDed", 1, 60, 1, &G::xDed, "Descrição da Dedução"},
        {tcDe2, "ZC12", "vDed", 1, 15, 1, &G::vDed, "valor da dedução"},
    };
    return t;
}

// The flags divide the work: the three contact rows serve every use, CNPJ is read and kept in the
// INI but not written from here, and idCSRT and hashCSRT are only read. Widening the last two
// would bring stored values into the INI or the written XML.
const TTabelaNFe<TinfRespTec>& CamposInfRespTec() {
    using G = TinfRespTec;
    static const TTabelaNFe<G> t{
        {tcStr, "#82", "CNPJ", 14, 14, 1, &G::CNPJ, "CNPJ", {}, ucLeitura | ucIni},
        {tcStr, "#083", "xContato", 2, 60, 1, &G::xContato, "Nome da pessoa a ser contatada"},
        {tcStr, "#084", "email", 6, 60, 1, &G::email, "E-mail da pessoa jurídica a ser contatada"},
        {tcStr, "#085", "fone", 7, 12, 1, &G::fone, "Telefone da pessoa jurídica a ser contatada"},
        // from the options and the note's key
        {tcInt, "#086", "idCSRT", 2, 2, 1, &G::idCSRT, "Identificador do CSRT", {}, ucLeitura},
        {tcStr, "#087", "hashCSRT", 28, 28, 1, &G::hashCSRT, "Hash do CSRT", {}, ucLeitura},
    };
    return t;
}

// The flag on qrCode removes it from table-driven writing as well as reading, so both directions
// need their own code. urlChave goes through the table, from 4.00 only.
const TTabelaNFe<TinfNFeSupl>& CamposInfNFeSupl() {
    using G = TinfNFeSupl;
    static const TTabelaNFe<G> t{
        // read in code: the text may come wrapped in CDATA
        {tcStr,
         "ZX02",
         "qrCode",
         100,
         600,
         1,
         &G::qrCode,
         "Texto com o QR-Code impresso no DANFE NFC-e",
         {},
         ucIni},
        {tcStr, "ZX03", "urlChave", 21, 85, 1, &G::urlChave, "URL de consulta por chave de acesso",
         Desde(4.00)},
    };
    return t;
}

// One item stands for one prescription, and both of its fields are required.
const TTabelaNFe<TdefensivoCollectionItem>& CamposDefensivo() {
    using G = TdefensivoCollectionItem;
    static const TTabelaNFe<G> t{
        {tcStr, "ZF03", "nReceituario", 1, 30, 1, &G::nReceituario,
         "Número do Receituário ou Receita do Defensivo"},
        {tcStr, "ZF04", "CPFRespTec", 1, 11, 1, &G::CPFRespTec,
         "CPF do Responsável Técnico pelo receituário"},
    };
    return t;
}

// nGuia is written and kept in the INI from its row but not read through it, the reverse of CNPJ
// in CamposInfRespTec, which is read but not written. Adding ucLeitura would make the table read
// the number a second time, beside the code that already does.
const TTabelaNFe<TguiaTransito>& CamposGuiaTransito() {
    using G = TguiaTransito;
    static const TTabelaNFe<G> t{
        {tcStr, "ZF06", "tpGuia", 0, 1, 1, CodigoEstrito(&G::tpGuia, TtpGuiaToStr, StrToTtpGuia),
         "Tipo da Guia"},
        {tcStr, "ZF05", "UFGuia", 0, 2, 1, &G::UFGuia, "UF de emissão"},
        {tcStr, "ZF07", "serieGuia", 1, 9, 0, &G::serieGuia, "Série da Guia"},
        // read in code: the number is taken as a number
        {tcStr, "ZF08", "nGuia", 1, 9, 1, &G::nGuia, "Número da Guia", {}, ucEscrita | ucIni},
    };
    return t;
}

// The rows point to members of TProcNFe itself, so the protocol is read straight into that object.
// cMsg, xMsg and dhRecbto are optional, and an answer without them is still complete.
const TTabelaNFe<TProcNFe>& CamposProtNFe() {
    using G = TProcNFe;
    // The 19 to 25 range of dhRecbto admits a time with or without its zone: yyyy-MM-ddTHH:mm:ss
    // has 19 characters, and an offset such as -03:00 adds six.
    static const TTabelaNFe<G> t{
        {tcStr, "PR05", "tpAmb", 1, 1, 1, Codigo(&G::tpAmb, TpAmbToStr, StrToTpAmb),
         "Identificação do Ambiente"},
        {tcStr, "PR06", "verAplic", 1, 20, 1, &G::verAplic, "Versão do Aplicativo"},
        {tcStr, "PR07", "chNFe", 44, 44, 1, &G::chNFe, "Chave de Acesso da NF-e"},
        {tcDatHor, "PR08", "dhRecbto", 19, 25, 0, &G::dhRecbto, "Data e hora de processamento"},
        {tcStr, "PR09", "nProt", 15, 15, 1, &G::nProt, "Número do Protocolo"},
        {tcStr, "PR10", "digVal", 28, 28, 1, &G::digVal, "Digest Value da NF-e processada"},
        {tcInt, "PR11", "cStat", 3, 3, 1, &G::cStat, "Código do status da resposta"},
        {tcStr, "PR12", "xMotivo", 1, 255, 1, &G::xMotivo, "Descrição literal do status da resposta"},
        {tcInt, "PR13", "cMsg", 1, 4, 0, &G::cMsg, "Código da mensagem da SEFAZ"},
        {tcStr, "PR14", "xMsg", 1, 200, 0, &G::xMsg, "Mensagem da SEFAZ"},
    };
    return t;
}

} // namespace qelt::fiscal::nfe
