/*
 * Describes, as constant tables, the fields of the groups that end an NF-e, plus the NFC-e
 * supplement, the agricultural group and the authorisation protocol. A row binds an id and a tag
 * to a member of the model struct, with type, length bounds, occurrence and description, and may
 * narrow the layouts or the uses it takes part in. Each accessor builds its table on the first
 * call in a function-local static and then returns the same object, so callers may keep the
 * reference. The tables hold no document data: values stay in the struct the member pointers are
 * applied to.
 */
#include "fiscal/nfe/campos/CamposFechamento.h"

namespace qelt::fiscal::nfe {

namespace {

// The two observation lists differ in their ids only.
template <class G> TTabelaNFe<G> CamposObservacao(const char* idCampo, const char* idTexto) {
    // G must have members named xCampo and xTexto. xCampo is limited to the INI use because in the
    // XML it is an attribute of the group, so the element rows must not produce it; xTexto keeps
    // the default uses.
    return {
        {tcStr, idCampo, "xCampo", 1, 20, 1, &G::xCampo, "Identificação do Campo", {}, ucIni},
        {tcStr, idTexto, "xTexto", 1, 60, 1, &G::xTexto, "Conteúdo do Campo"},
    };
}

} // namespace

const TTabelaNFe<TinfIntermed>& CamposInfIntermed() {
    using G = TinfIntermed;
    // Row layout, read on the first one: text, id YB02, tag CNPJ, length 14 to 14, occurrence 1.
    // That is a required value of exactly 14 characters, while the next row accepts from 2 to 60.
    static const TTabelaNFe<G> t{
        {tcStr, "YB02", "CNPJ", 14, 14, 1, &G::CNPJ, "CNPJ do Intermediador da Transação"},
        {tcStr, "YB03", "idCadIntTran", 2, 60, 1, &G::idCadIntTran,
         "Identificador cadastrado no intermediador"},
    };
    return t;
}

const TTabelaNFe<TInfAdic>& CamposInfAdic() {
    using G = TInfAdic;
    // Occurrence 0 with a minimum of 1 means a text may be left out, but one that is given has at
    // least one character.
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
    static const TTabelaNFe<TobsFiscoCollectionItem> t =
        CamposObservacao<TobsFiscoCollectionItem>("ZO8", "Z09");
    return t;
}

const TTabelaNFe<TprocRefCollectionItem>& CamposProcRef() {
    using G = TprocRefCollectionItem;
    // Codigo pairs an enum member with its two converters, enum to text and text to enum, so the
    // row works in both directions while its length bounds apply to the code's text. Passing
    // converters of another enum would break the pairing.
    static const TTabelaNFe<G> t{
        {tcStr, "Z11", "nProc", 1, 60, 1, &G::nProc, "Identificador do processo ou ato concessório"},
        {tcStr, "Z12", "indProc", 1, 1, 1, Codigo(&G::indProc, IndProcToStr, StrToIndProc),
         "Origem do processo"},
        {tcStr, "Z13", "tpAto", 2, 2, 0, Codigo(&G::tpAto, TpAtoToStr, StrToTpAto),
         "Tipo do ato concessório"},
    };
    return t;
}

const TTabelaNFe<TExporta>& CamposExporta() {
    using G = TExporta;
    // Ids ZA02 and ZA03 occur twice, so an id alone does not identify a row here; the layout range
    // does. Layout 3.00 takes the first two rows, 3.10 and 4.00 the last three. The ranges must
    // stay complementary, or a layout would get both forms or neither. ucTodos is spelled out in
    // the first row because arguments are positional and one more name follows it.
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

const TTabelaNFe<TCompra>& CamposCompra() {
    using G = TCompra;
    static const TTabelaNFe<G> t{
        {tcStr, "ZB02", "xNEmp", 1, 22, 0, &G::xNEmp, "Identificação da Nota de Empenho"},
        {tcStr, "ZB03", "xPed", 1, 60, 0, &G::xPed, "Pedido"},
        {tcStr, "ZB04", "xCont", 1, 60, 0, &G::xCont, "Contrato"},
    };
    return t;
}

const TTabelaNFe<Tcana>& CamposCana() {
    using G = Tcana;
    // The ids jump from ZC03 to ZC07 and from ZC09 to ZC13 because the rows between belong to
    // CamposForDia and CamposDeduc. Those lists are placed after ref and qTotGer, so moving or
    // renaming either row affects where they go. Quantities use ten-decimal rows up to 21 wide,
    // money two-decimal rows up to 15.
    static const TTabelaNFe<G> t{
        {tcStr, "ZC02", "safra", 4, 9, 0, &G::safra, "Identificação da safra"},
        {tcStr, "ZC03", "ref", 4, 9, 0, &G::ref, "Mês e ano de referência"},
        {tcDe10, "ZC07", "qTotMes", 1, 21, 1, &G::qTotMes, "Quantidade Total do Mês"},
        {tcDe10, "ZC08", "qTotAnt", 1, 21, 1, &G::qTotAnt, "Quantidade Total Anterior"},
        {tcDe10, "ZC09", "qTotGer", 1, 21, 1, &G::qTotGer, "Quantidade Total Geral"},
        {tcDe2, "ZC13", "vFor", 1, 15, 1, &G::vFor, "Valor dos fornecimentos"},
        {tcDe2, "ZC14", "vTotDed", 1, 15, 1, &G::vTotDed, "Valor Total da Dedução"},
        {tcDe2, "ZC15", "vLiqFor", 1, 15, 1, &G::vLiqFor, "Valor Líquido dos fornecimentos"},
    };
    return t;
}

const TTabelaNFe<TForDiaCollectionItem>& CamposForDia() {
    using G = TForDiaCollectionItem;
    // dia is kept to the INI use for the same reason as xCampo: the XML carries it as an
    // attribute, not as an element.
    static const TTabelaNFe<G> t{
        {tcInt, "ZC05", "dia", 1, 2, 1, &G::dia, "Dia", {}, ucIni},
        {tcDe10, "ZC06", "qtde", 11, 21, 1, &G::qtde, "Quantidade"},
    };
    return t;
}

const TTabelaNFe<TDeducCollectionItem>& CamposDeduc() {
    using G = TDeducCollectionItem;
    static const TTabelaNFe<G> t{
        {tcStr, "ZC11", "xDed", 1, 60, 1, &G::xDed, "Descrição da Dedução"},
        {tcDe2, "ZC12", "vDed", 1, 15, 1, &G::vDed, "valor da dedução"},
    };
    return t;
}

const TTabelaNFe<TinfRespTec>& CamposInfRespTec() {
    using G = TinfRespTec;
    // The uses differ by row. CNPJ lacks ucEscrita, since adding it would make the table write a
    // value that its own rule already writes. The two CSRT rows have ucXml without ucIni, so these
    // computed values stay out of the INI.
    static const TTabelaNFe<G> t{
        {tcStr, "#82", "CNPJ", 14, 14, 1, &G::CNPJ, "CNPJ", {}, ucLeitura | ucIni},
        {tcStr, "#083", "xContato", 2, 60, 1, &G::xContato, "Nome da pessoa a ser contatada"},
        {tcStr, "#084", "email", 6, 60, 1, &G::email, "E-mail da pessoa jurídica a ser contatada"},
        {tcStr, "#085", "fone", 7, 12, 1, &G::fone, "Telefone da pessoa jurídica a ser contatada"},
        {tcInt, "#086", "idCSRT", 2, 2, 1, &G::idCSRT, "Identificador do CSRT", {}, ucXml},
        {tcStr, "#087", "hashCSRT", 28, 28, 1, &G::hashCSRT, "Hash do CSRT", {}, ucXml},
    };
    return t;
}

const TTabelaNFe<TinfNFeSupl>& CamposInfNFeSupl() {
    using G = TinfNFeSupl;
    // urlChave starts at layout 4.00 while qrCode has no layout bound, so a 3.10 document uses
    // qrCode alone. The empty braces in the qrCode row only hold the place of the layout range, so
    // that the uses can follow.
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
         ucEscrita | ucIni},
        {tcStr, "ZX03", "urlChave", 21, 85, 1, &G::urlChave, "URL de consulta por chave de acesso",
         Desde(4.00)},
    };
    return t;
}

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

const TTabelaNFe<TguiaTransito>& CamposGuiaTransito() {
    using G = TguiaTransito;
    // nGuia leaves out ucLeitura, so reading through this table does not fill it; the code that
    // reads the number has to.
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

const TTabelaNFe<TProcNFe>& CamposProtNFe() {
    using G = TProcNFe;
    // chNFe, nProt and digVal have equal lower and upper bounds, so a shorter or longer value is
    // outside the row. dhRecbto spans 19 to 25 characters, which fits a date and time without an
    // offset (19) or with one such as -03:00 (6 more). The message pair cMsg and xMsg is optional,
    // unlike cStat and xMotivo.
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
