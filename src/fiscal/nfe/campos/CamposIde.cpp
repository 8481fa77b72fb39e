#include "fiscal/nfe/campos/CamposNFe.h"

namespace qelt::fiscal::nfe {

namespace {

constexpr TVersoesNFe kTodasIde{}; // every layout version

// The street-to-telephone rows every party shares, under its eleven ids; the issuer's are
// stricter (district from 2 characters, CEP required, a four-digit country).
template <class G> void AcrescentarEnderecoIde(TTabelaNFe<G>& t, const char* const* id, bool emitente) {
    t.insert(t.end(),
             {
                 {tcStr, id[0], "xLgr", 2, 60, 1, &G::xLgr, "Logradouro"},
                 {tcStr, id[1], "nro", 1, 60, 1, &G::nro, "Número"},
                 {tcStr, id[2], "xCpl", 1, 60, 0, &G::xCpl, "Complemento"},
                 {tcStr, id[3], "xBairro", emitente ? 2 : 1, 60, 1, &G::xBairro, "Bairro"},
                 {tcInt, id[4], "cMun", 1, 7, 1, &G::cMun, "Código do município", kTodasIde, ucCalculado},
                 {tcStr, id[5], "xMun", 2, 60, 1, &G::xMun, "Nome do município", kTodasIde, ucCalculado},
                 {tcStr, id[6], "UF", 2, 2, 1, &G::UF, "Sigla da UF", kTodasIde, ucCalculado},
                 {tcInt, id[7], "CEP", 8, 8, emitente ? 1 : 0, &G::CEP, "Código do CEP"},
                 {tcInt, id[8], "cPais", emitente ? 4 : 2, 4, 0, &G::cPais, "Código do País", kTodasIde,
                  ucCalculado},
                 {tcStr, id[9], "xPais", emitente ? 1 : 2, 60, 0, &G::xPais, "Nome do País"},
                 {tcStr, id[10], "fone", 6, 14, 0, &G::fone, "Telefone", kTodasIde, ucCalculado, "Fone"},
             });
}

template <class G> TTabelaNFe<G> TabelaEnderecoIde(const char* const* id, bool emitente) {
    TTabelaNFe<G> t;
    AcrescentarEnderecoIde(t, id, emitente);
    return PartesNFe<G>(std::move(t), {});
}

// A place: its holder, the address, e-mail and registration.
template <class G> TTabelaNFe<G> TabelaLocalIde(const char* const (&id)[15]) {
    TTabelaNFe<G> t{
        {tcStr, id[0], "CNPJ", 14, 14, 0, &G::CNPJCPF, "CNPJ ou CPF", kTodasIde, ucIni},
        {tcStr, id[1], "xNome", 2, 60, 0, &G::xNome, "Razão Social ou Nome"},
    };
    AcrescentarEnderecoIde(t, id + 2, false);
    t.insert(t.end(),
             {
                 {tcStr, id[13], "email", 1, 60, 0, &G::Email, "Email", kTodasIde, ucTodos, "Email"},
                 {tcStr, id[14], "IE", 2, 14, 0, &G::IE, "Inscrição Estadual", kTodasIde, ucCalculado},
             });
    return PartesNFe<G>(std::move(t), {"xLgr"});
}

} // namespace

const TTabelaNFe<TIde>& CamposIde() {
    using G = TIde;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcInt, "B02", "cUF", 2, 2, 1, &G::cUF, "Código IBGE da UF"},
            {tcStr, "B03", "cNF", 8, 8, 1, &G::cNF, "Código numérico que compõe a Chave de Acesso", kTodasIde,
             ucCalculado},
            {tcStr, "B04", "natOp", 1, 60, 1, &G::natOp, "Descrição da Natureza da Operação"},
            {tcStr, "B05", "indPag", 1, 1, 1, Codigo(&G::indPag, IndPagToStr, StrToIndPag),
             "Indicador da forma de pagamento", Antes(4.00), ucEscrita | ucIni},
            {tcInt, "B06", "mod", 2, 2, 1, &G::modelo, "Código do Modelo do Documento Fiscal"},
            {tcInt, "B07", "serie", 1, 3, 1, &G::serie, "Série do Documento Fiscal", kTodasIde, ucTodos,
             "Serie"},
            {tcInt, "B08", "nNF", 1, 9, 1, &G::nNF, "Número do Documento Fiscal"},
            {tcDat, "B09", "dEmi", 10, 10, 1, &G::dEmi, "Data de emissão do Documento Fiscal", Antes(3.00),
             ucXml},
            {tcStr, "B09", "dhEmi", 25, 25, 1, &G::dEmi, "Data e Hora de emissão do Documento Fiscal",
             Desde(3.00), ucIni},
            {tcDat, "B10", "dSaiEnt", 10, 10, 0, &G::dSaiEnt,
             "Data de Saída ou Entrada da Mercadoria/Produto", Antes(3.00), ucXml},
            {tcStr, "B10", "dhSaiEnt", 25, 25, 0, &G::dSaiEnt,
             "Data e Hora de Saída ou Entrada da Mercadoria/Produto", Desde(3.00), ucIni},
            {tcHor, "B10a", "hSaiEnt", 8, 8, 0, &G::hSaiEnt, "Hora de Saída ou Entrada da Mercadoria/Produto",
             Antes(3.00)},
            {tcStr, "B11", "tpNF", 1, 1, 1, Codigo(&G::tpNF, TpNFToStr, StrToTpNF),
             "Tipo do Documento Fiscal"},
            {tcStr, "B11a", "idDest", 1, 1, 1, Codigo(&G::idDest, IdDestToStr, StrToIdDest),
             "Identificador de Local de destino da operação", Desde(3.00)},
            {tcInt, "B12", "cMunFG", 7, 7, 1, &G::cMunFG, "Código do Município FG"},
            {tcStr, "B21", "tpImp", 1, 1, 1, Codigo(&G::tpImp, TpImpToStr, StrToTpImp),
             "Formato de Impressão do DANFE"},
            {tcStr, "B22", "tpEmis", 1, 1, 1, Codigo(&G::tpEmis, TpEmisToStr, StrToTpEmis),
             "Forma de Emissão da NF-e"},
            // the key's check digit, as the key was made
            {tcInt, "B23", "cDV", 1, 1, 1, &G::cDV, "Digito Verificador da Chave de Acesso", kTodasIde,
             ucLeitura},
            {tcStr, "B24", "tpAmb", 1, 1, 1, Codigo(&G::tpAmb, TpAmbToStr, StrToTpAmb),
             "Identificação do Ambiente"},
            {tcStr, "B25", "finNFe", 1, 1, 1, Codigo(&G::finNFe, FinNFeToStr, StrToFinNFe),
             "Finalidade de emissão da NF-e"},
            {tcStr, "B25a", "indFinal", 1, 1, 1, Codigo(&G::indFinal, IndFinalToStr, StrToIndFinal),
             "Indica operação com Consumidor final", Desde(3.00)},
            {tcStr, "B25b", "indPres", 1, 1, 1, Codigo(&G::indPres, IndPresToStr, StrToIndPres),
             "Indicador de presença do comprador", Desde(3.00)},
            {tcStr, "B25b", "indIntermed", 1, 1, 0,
             Codigo(&G::indIntermed, IndIntermedToStr, StrToIndIntermed),
             "Indicador de intermediador/marketplace", Desde(4.00)},
            {tcStr, "B26", "procEmi", 1, 1, 1, Codigo(&G::procEmi, ProcEmiToStr, StrToProcEmi),
             "Processo de emissão da NF-e"},
            {tcStr, "B27", "verProc", 1, 20, 1, &G::verProc, "Versão do Processo de emissão da NF-e"},
            {tcStr, "B28", "dhCont", 25, 25, 1, &G::dhCont, "Data e Hora da entrada em contingência",
             Desde(3.00), ucIni},
            {tcStr, "B28", "dhCont", 19, 19, 1, &G::dhCont, "Data e Hora da entrada em contingência",
             Antes(3.00), 0},
            {tcStr, "B29", "xJust", 1, 256, 1, &G::xJust, "Justificativa da entrada em contingência"},
        },
        {"dEmi", "hSaiEnt", "tpNF", "tpImp", "xJust"});
    return t;
}

const TTabelaNFe<TNFrefCollectionItem>& CamposNFref() {
    using G = TNFrefCollectionItem;
    static const TTabelaNFe<G> t{
        {tcEsp, "B13", "refNFe", 44, 44, 1, &G::refNFe, "Chave de acesso das NF-e referenciadas", kTodasIde,
         ucCalculado},
        {tcEsp, "B13", "refNFeSig", 44, 44, 1, &G::refNFeSig, "Chave de acesso das NF-e referenciadas",
         kTodasIde, ucCalculado},
        {tcEsp, "B20i", "refCTe", 44, 44, 1, &G::refCTe, "Chave de acesso do CT-e referenciado", kTodasIde,
         ucCalculado},
    };
    return t;
}

const TTabelaNFe<TRefNF>& CamposRefNF() {
    using G = TRefNF;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcInt, "B15", "cUF", 2, 2, 1, &G::cUF, "Código IBGE da UF", kTodasIde, ucCalculado},
            {tcEsp, "B16", "AAMM", 4, 4, 1, &G::AAMM, "Ano e Mês", kTodasIde, ucCalculado},
            {tcEsp, "B17", "CNPJ", 14, 14, 1, &G::CNPJ, "CNPJ(MF)", kTodasIde, ucCalculado},
            {tcInt, "B18", "mod", 2, 2, 1, &G::modelo, "Modelo do Documento Fiscal"},
            {tcInt, "B19", "serie", 1, 3, 1, &G::serie, "Série do Documento Fiscal", kTodasIde, ucTodos,
             "Serie"},
            {tcInt, "B20", "nNF", 1, 9, 1, &G::nNF, "Número do Documento Fiscal"},
        },
        {"serie"});
    return t;
}

const TTabelaNFe<TRefNFP>& CamposRefNFP() {
    using G = TRefNFP;
    static const TTabelaNFe<G> t{
        {tcInt, "B20b", "cUF", 2, 2, 1, &G::cUF, "Código IBGE da UF", kTodasIde, ucCalculado},
        {tcEsp, "B20c", "AAMM", 4, 4, 1, &G::AAMM, "Ano e Mês", kTodasIde, ucCalculado},
        {tcEsp, "B20d", "CNPJ", 14, 14, 1, &G::CNPJCPF, "CNPJ ou CPF", kTodasIde, ucIni},
        {tcEsp, "B20f", "IE", 1, 14, 1, &G::IE, "IE do emitente"},
        // the model is kept as text and read as a number ("04" comes back as "4")
        {tcInt, "B20f", "mod", 2, 2, 1, &G::modelo, "Modelo do Documento Fiscal", kTodasIde,
         ucEscrita | ucIni},
        {tcInt, "B20g", "serie", 1, 3, 1, &G::serie, "Série do Documento Fiscal", kTodasIde, ucTodos,
         "Serie"},
        {tcInt, "B20h", "nNF", 1, 9, 1, &G::nNF, "Número do Documento Fiscal"},
    };
    return t;
}

const TTabelaNFe<TRefECF>& CamposRefECF() {
    using G = TRefECF;
    static const TTabelaNFe<G> t{
        {tcStr, "B20k", "mod", 2, 2, 1, Codigo(&G::modelo, ModECFRefToStr, StrToModECFRef),
         "Modelo do Documento Fiscal"},
        {tcInt, "B20l", "nECF", 3, 3, 1, &G::nECF, "Número de ordem sequencial do ECF"},
        {tcInt, "B20m", "nCOO", 6, 6, 1, &G::nCOO, "Número do Contador de Ordem de Operação"},
    };
    return t;
}

const TTabelaNFe<TEmit>& CamposEmit() {
    using G = TEmit;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcStr, "C02", "CNPJ", 14, 14, 1, &G::CNPJCPF, "CNPJ ou CPF do emitente", kTodasIde, ucIni},
            {tcStr, "C03", "xNome", 2, 60, 1, &G::xNome, "Razão Social ou Nome do emitente"},
            {tcStr, "C04", "xFant", 1, 60, 0, &G::xFant, "Nome fantasia"},
            {tcStr, "C17", "IE", 0, 14, 1, &G::IE, "Inscrição Estadual do Emitente", kTodasIde, ucCalculado},
            {tcStr, "C18", "IEST", 2, 14, 0, &G::IEST, "IE do Substituto Tributário"},
            {tcStr, "C19", "IM", 1, 15, 0, &G::IM, "Inscrição Municipal"},
            {tcStr, "C20", "CNAE", 7, 7, 0, &G::CNAE, "CNAE fiscal"},
            {tcStr, "C21", "CRT", 1, 1, 1, Codigo(&G::CRT, CRTToStr, StrToCRT), "Código de Regime Tributário",
             Desde(2.00), ucEscrita | ucIni},
        },
        {"CNAE", "CRT"});
    return t;
}

const TTabelaNFe<TenderEmit>& CamposEnderEmit() {
    static constexpr const char* id[] = {"C06", "C07", "C08", "C09", "C10", "C11",
                                         "C12", "C13", "C14", "C15", "C16"};
    static const auto t = TabelaEnderecoIde<TenderEmit>(id, true);
    return t;
}

const TTabelaNFe<TAvulsa>& CamposAvulsa() {
    using G = TAvulsa;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcStr, "D02", "CNPJ", 14, 14, 1, &G::CNPJ, "CNPJ do órgão emissor"},
            {tcStr, "D03", "xOrgao", 1, 60, 1, &G::xOrgao, "Órgão emitente"},
            {tcStr, "D04", "matr", 1, 60, 1, &G::matr, "Matrícula do agente do Fisco"},
            {tcStr, "D05", "xAgente", 1, 60, 1, &G::xAgente, "Nome do agente do Fisco"},
            {tcStr, "D06", "fone", 6, 14, 0, &G::fone, "Telefone", kTodasIde, ucCalculado},
            {tcStr, "D07", "UF", 2, 2, 1, &G::UF, "Sigla da UF"},
            {tcStr, "D08", "nDAR", 1, 60, 0, &G::nDAR, "Número do Documento de Arrecadação de Receita"},
            {tcDat, "D09", "dEmi", 10, 10, 0, &G::dEmi, "Data de emissão do DAR"},
            {tcDe2, "D10", "vDAR", 1, 15, 0, &G::vDAR, "Valor Total constante no DAR"},
            {tcStr, "D11", "repEmi", 1, 60, 1, &G::repEmi, "Repartição Fiscal emitente"},
            {tcDat, "D12", "dPag", 10, 10, 0, &G::dPag, "Data de pagamento do DAR"},
        },
        {"nDAR"});
    return t;
}

const TTabelaNFe<TDest>& CamposDest() {
    using G = TDest;
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            // An empty foreign id is the layout's way of saying "not identified".
            {tcStr, "E03a", "idEstrangeiro", 0, 20, 1, &G::idEstrangeiro,
             "Identificação do destinatário no caso de comprador estrangeiro", Desde(3.00)},
            {tcStr, "E02", "CNPJ", 14, 14, 1, &G::CNPJCPF, "CNPJ ou CPF do destinatário", kTodasIde, ucIni},
            {tcStr, "E04", "xNome", 2, 60, 1, &G::xNome, "Razão Social ou nome do destinatário", kTodasIde,
             ucCalculado},
            {tcStr, "E16a", "indIEDest", 1, 1, 1, Codigo(&G::indIEDest, IndIEDestToStr, StrToIndIEDest),
             "Indicador da IE do destinatário", Desde(3.10)},
            {tcStr, "E17", "IE", 0, 14, 1, &G::IE, "Inscrição Estadual do Destinatário", kTodasIde,
             ucCalculado},
            {tcStr, "E18", "ISUF", 8, 9, 0, &G::ISUF, "Inscrição na SUFRAMA"},
            {tcStr, "E18a", "IM", 1, 15, 0, &G::IM, "Inscrição Municipal do tomador do serviço"},
            {tcStr, "E19", "email", 1, 60, 0, &G::Email, "Email", kTodasIde, ucTodos, "Email"},
        },
        {"IM"});
    return t;
}

const TTabelaNFe<TEnderDest>& CamposEnderDest() {
    static constexpr const char* id[] = {"E06", "E07", "E08", "E09", "E10", "E11",
                                         "E12", "E13", "E14", "E15", "E16"};
    static const auto t = TabelaEnderecoIde<TEnderDest>(id, false);
    return t;
}

const TTabelaNFe<TLocal<TRetirada>>& CamposRetirada() {
    static const auto t =
        TabelaLocalIde<TLocal<TRetirada>>({"F02", "F02b", "F03", "F04", "F05", "F06", "F07", "F08", "F09",
                                           "F10", "F11", "F12", "F13", "F14", "F15"});
    return t;
}

const TTabelaNFe<TLocal<TEntrega>>& CamposEntrega() {
    static const auto t =
        TabelaLocalIde<TLocal<TEntrega>>({"G02", "G02b", "G03", "G04", "G05", "G06", "G07", "G08", "G09",
                                          "G10", "G11", "G12", "G13", "G14", "G15"});
    return t;
}

} // namespace qelt::fiscal::nfe
