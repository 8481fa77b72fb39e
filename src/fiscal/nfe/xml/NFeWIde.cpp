// Head of infNFe: ide with its references, issuer, tax office, recipient, pick-up and
// delivery places and the parties allowed to download the XML.
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::kInvalido;

using escrita::S;

// "ISENTO" as written; any other registration reduced to its digits.
QString IEDigitos(const QString& ie) {
    return ie.trimmed() == QLatin1String("ISENTO") ? ie.trimmed() : SomenteDigitos(ie);
}

} // namespace

void TNFeW::ResolverMunicipioUF(QString& xUF, QString& xMun, int& cMun, int cPais, const QString& vxUF,
                                const QString& vxMun, int vcMun) const {
    const bool brasil = cPais == kCodigoPaisBrasil;
    cMun = brasil ? vcMun : 9999999;
    xMun = brasil ? vxMun : QStringLiteral("EXTERIOR");
    xUF = brasil ? vxUF : QStringLiteral("EX");
    if (!Opcoes.NormatizarMunicipios) return;
    if (cMun == 0 && xMun != QLatin1String("EXTERIOR")) {
        cMun = BuscarCodigoMunicipio(xMun, xUF, Opcoes.PathArquivoMunicipios);
    } else if (xMun.isEmpty() && cMun != 9999999) {
        BuscarMunicipioPorCodigo(cMun, xUF, Opcoes.PathArquivoMunicipios, xMun, true);
    }
}

void TNFeW::EscreverIde() {
    const TIde& ide = NFe.Ide;
    Grupo(S("ide"), S("B01"));
    Campo(tcInt, S("B02"), S("cUF"), 2, 2, 1, ide.cUF, S("Código IBGE da UF"));
    if (!ValidarCodigoUF(ide.cUF)) Alerta(S("B02"), S("cUF"), S("Código IBGE da UF"), kInvalido);
    Campo(tcStr, S("B03"), S("cNF"), 8, 8, 1,
          QString::number(ExtrairCodigoChaveAcesso(NFe.infNFe.ID)).rightJustified(8, u'0'),
          S("Código numérico que compõe a Chave de Acesso"));
    Campo(tcStr, S("B04"), S("natOp"), 1, 60, 1, ide.natOp, S("Descrição da Natureza da Operação"));
    if (V() < 4.00)
        Campo(tcStr, S("B05"), S("indPag"), 1, 1, 1, IndPagToStr(ide.indPag),
              S("Indicador da forma de pagamento"));
    Campo(tcInt, S("B06"), S("mod"), 2, 2, 1, ide.modelo, S("Código do Modelo do Documento Fiscal"));
    Campo(tcInt, S("B07"), S("serie"), 1, 3, 1, ide.serie, S("Série do Documento Fiscal"));
    Campo(tcInt, S("B08"), S("nNF"), 1, 9, 1, ide.nNF, S("Número do Documento Fiscal"));
    if (V() >= 3.00) {
        Campo(tcStr, S("B09"), S("dhEmi"), 25, 25, 1, DataHoraUF(ide.dEmi, S("dhEmi")),
              S("Data e Hora de emissão do Documento Fiscal"));
        if (ide.modelo == 55 && !DataZero(ide.dSaiEnt.date()))
            Campo(tcStr, S("B10"), S("dhSaiEnt"), 25, 25, 0, DataHoraUF(ide.dSaiEnt, S("dhSaiEnt")),
                  S("Data e Hora de Saída ou Entrada da Mercadoria/Produto"));
    } else {
        Campo(tcDat, S("B09"), S("dEmi"), 10, 10, 1, ide.dEmi, S("Data de emissão do Documento Fiscal"));
        Campo(tcDat, S("B10"), S("dSaiEnt"), 10, 10, 0, ide.dSaiEnt,
              S("Data de Saída ou Entrada da Mercadoria/Produto"));
        if (!DataZero(ide.dSaiEnt.date()))
            Campo(tcHor, S("B10a"), S("hSaiEnt"), 8, 8, 0, ide.hSaiEnt,
                  S("Hora de Saída ou Entrada da Mercadoria/Produto"));
    }
    Campo(tcStr, S("B11"), S("tpNF"), 1, 1, 1, TpNFToStr(ide.tpNF), S("Tipo do Documento Fiscal"));
    if (V() >= 3.00)
        Campo(tcStr, S("B11a"), S("idDest"), 1, 1, 1, IdDestToStr(ide.idDest),
              S("Identificador de Local de destino da operação"));
    Campo(tcInt, S("B12"), S("cMunFG"), 7, 7, 1, ide.cMunFG, S("Código do Município FG"));
    if (!ValidarCodigoMunicipio(ide.cMunFG))
        Alerta(S("B12"), S("cMunFG"), S("Código do Município FG"), kInvalido);
    if (V() < 3.00) EscreverNFref();
    Gerador.IDNivel = S("B01");
    Campo(tcStr, S("B21"), S("tpImp"), 1, 1, 1, TpImpToStr(ide.tpImp), S("Formato de Impressão do DANFE"));
    Campo(tcStr, S("B22"), S("tpEmis"), 1, 1, 1, TpEmisToStr(ide.tpEmis), S("Forma de Emissão da NF-e"));
    Campo(tcInt, S("B23"), S("cDV"), 1, 1, 1, ide.cDV, S("Digito Verificador da Chave de Acesso"));
    Campo(tcStr, S("B24"), S("tpAmb"), 1, 1, 1, TpAmbToStr(ide.tpAmb), S("Identificação do Ambiente"));
    Campo(tcStr, S("B25"), S("finNFe"), 1, 1, 1, FinNFeToStr(ide.finNFe), S("Finalidade de emissão da NF-e"));
    if (V() >= 3.00) {
        Campo(tcStr, S("B25a"), S("indFinal"), 1, 1, 1, IndFinalToStr(ide.indFinal),
              S("Indica operação com Consumidor final"));
        Campo(tcStr, S("B25b"), S("indPres"), 1, 1, 1, IndPresToStr(ide.indPres),
              S("Indicador de presença do comprador"));
    }
    if (V() >= 4.00)
        Campo(tcStr, S("B25b"), S("indIntermed"), 1, 1, 0, IndIntermedToStr(ide.indIntermed),
              S("Indicador de intermediador/marketplace"));
    Campo(tcStr, S("B26"), S("procEmi"), 1, 1, 1, ProcEmiToStr(ide.procEmi),
          S("Processo de emissão da NF-e"));
    Campo(tcStr, S("B27"), S("verProc"), 1, 20, 1, ide.verProc, S("Versão do Processo de emissão da NF-e"));
    if (!DataZero(ide.dhCont.date()) || !ide.xJust.isEmpty()) {
        if (V() >= 3.00)
            Campo(tcStr, S("B28"), S("dhCont"), 25, 25, 1, DataHoraUF(ide.dhCont, S("dhCont")),
                  S("Data e Hora da entrada em contingência"));
        else
            Campo(tcStr, S("B28"), S("dhCont"), 19, 19, 1,
                  ide.dhCont.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")),
                  S("Data e Hora da entrada em contingência"));
        Campo(tcStr, S("B29"), S("xJust"), 1, 256, 1, ide.xJust,
              S("Justificativa da entrada em contingência"));
    }
    if (V() >= 3.00) EscreverNFref();
    Grupo(S("/ide"));
}

void TNFeW::EscreverNFref() {
    const TNFrefCollection& refs = NFe.Ide.NFref;
    for (int i = 0; i < refs.Count(); ++i) {
        Grupo(S("NFref"), S("BA01"));
        if (!refs[i].refNFe.isEmpty() || !refs[i].refNFeSig.isEmpty()) EscreverRefNFe(i);
        if (refs[i].RefNF.nNF > 0) EscreverRefNF(i);
        if (refs[i].RefNFP.nNF > 0) EscreverRefNFP(i);
        if (!refs[i].refCTe.isEmpty()) EscreverRefCTe(i);
        if (!refs[i].RefECF.nCOO.isEmpty()) EscreverRefECF(i);
        Grupo(S("/NFref"));
    }
    AlertaLimite(refs.Count(), 999, S("B12a"), S("NFref"), S("Quantidade de Documento Fiscal"));
}

void TNFeW::EscreverRefNFe(int i) {
    const TNFrefCollectionItem& r = NFe.Ide.NFref[i];
    if (!r.refNFe.isEmpty()) {
        Campo(tcEsp, S("B13"), S("refNFe"), 44, 44, 1, SomenteDigitos(r.refNFe),
              S("Chave de acesso das NF-e referenciadas"));
        if (!ValidarChave(r.refNFe))
            Alerta(S("B13"), S("refNFe"), S("Chave de acesso das NF-e referenciadas"), kInvalido);
    } else {
        Campo(tcEsp, S("B13"), S("refNFeSig"), 44, 44, 1, SomenteDigitos(r.refNFeSig),
              S("Chave de acesso das NF-e referenciadas"));
    }
}

void TNFeW::EscreverRefNF(int i) {
    const TRefNF& r = NFe.Ide.NFref[i].RefNF;
    Grupo(S("refNF"), S("BA03"));
    Campo(tcInt, S("B15"), S("cUF"), 2, 2, 1, r.cUF, S("Código IBGE da UF"));
    if (!ValidarCodigoUF(r.cUF)) Alerta(S("B15"), S("cUF"), S("Código IBGE da UF"), kInvalido);
    Campo(tcEsp, S("B16"), S("AAMM"), 4, 4, 1, r.AAMM, S("Ano e Mês"));
    if (!ValidarAAMM(r.AAMM)) Alerta(S("B16"), S("AAMM"), S("Ano e Mês"), S("Periodo inválido"));
    Gerador.wCampoCNPJ(S("B17"), r.CNPJ, kCodigoPaisBrasil, true);
    Campo(tcInt, S("B18"), S("mod"), 2, 2, 1, r.modelo, S("Modelo do Documento Fiscal"));
    if (!ValidarModeloNFReferenciada(r.modelo, V()))
        Alerta(S("B18"), S("mod"), S("Modelo do Documento Fiscal"), S("Modelo de documento inválido"));
    Campo(tcInt, S("B19"), S("serie"), 1, 3, 1, r.serie, S("Série do Documento Fiscal"));
    Campo(tcInt, S("B20"), S("nNF"), 1, 9, 1, r.nNF, S("Número do Documento Fiscal"));
    Grupo(S("/refNF"));
}

void TNFeW::EscreverRefNFP(int i) {
    const TRefNFP& r = NFe.Ide.NFref[i].RefNFP;
    Grupo(S("refNFP"), S("BA10"));
    Campo(tcInt, S("B20b"), S("cUF"), 2, 2, 1, r.cUF, S("Código IBGE da UF"));
    if (!ValidarCodigoUF(r.cUF)) Alerta(S("B20b"), S("cUF"), S("Código IBGE da UF"), kInvalido);
    Campo(tcEsp, S("B20c"), S("AAMM"), 4, 4, 1, r.AAMM, S("Ano e Mês"));
    if (!ValidarAAMM(r.AAMM)) Alerta(S("B20c"), S("AAMM"), S("Ano e Mês"), S("Periodo inválido"));
    Gerador.wCampoCNPJCPF(S("B20d"), S("B20e"), r.CNPJCPF);
    Campo(tcStr, S("B20f"), S("IE"), 1, 14, 1, r.IE, S("IE do emitente"));
    Campo(tcInt, S("B20f"), S("mod"), 2, 2, 1, r.modelo, S("Modelo do Documento Fiscal"));
    Campo(tcInt, S("B20g"), S("serie"), 1, 3, 1, r.serie, S("Série do Documento Fiscal"));
    Campo(tcInt, S("B20h"), S("nNF"), 1, 9, 1, r.nNF, S("Número do Documento Fiscal"));
    Grupo(S("/refNFP"));
}

void TNFeW::EscreverRefCTe(int i) {
    const QString& chave = NFe.Ide.NFref[i].refCTe;
    Campo(tcEsp, S("B20i"), S("refCTe"), 44, 44, 1, SomenteDigitos(chave),
          S("Chave de acesso do CT-e referenciado"));
    if (!ValidarChave(chave))
        Alerta(S("B20i"), S("refCTe"), S("Chave de acesso do CT-e referenciado"), kInvalido);
}

void TNFeW::EscreverRefECF(int i) {
    const TRefECF& r = NFe.Ide.NFref[i].RefECF;
    Grupo(S("refECF"), S("BA20"));
    Campo(tcStr, S("B20k"), S("mod"), 2, 2, 1, ModECFRefToStr(r.modelo), S("Modelo do Documento Fiscal"));
    Campo(tcInt, S("B20l"), S("nECF"), 3, 3, 1, r.nECF, S("Número de ordem sequencial do ECF"));
    Campo(tcInt, S("B20m"), S("nCOO"), 6, 6, 1, r.nCOO, S("Número do Contador de Ordem de Operação"));
    Grupo(S("/refECF"));
}

void TNFeW::EscreverEmit() {
    const TEmit& e = NFe.Emit;
    Grupo(S("emit"), S("C01"));
    Gerador.wCampoCNPJCPF(S("C02"), S("C02a"), e.CNPJCPF);
    Campo(tcStr, S("C03"), S("xNome"), 2, 60, 1, e.xNome, S("Razão Social ou Nome do emitente"));
    Campo(tcStr, S("C04"), S("xFant"), 1, 60, 0, e.xFant, S("Nome fantasia"));
    EscreverEnderEmit();
    Gerador.IDNivel = S("C01");
    Campo(tcStr, S("C17"), S("IE"), 0, 14, 1, IEDigitos(e.IE), S("Inscrição Estadual do Emitente"));
    if (Opcoes.ValidarInscricoes && NFe.Ide.procEmi != peAvulsaFisco) {
        if (e.IE.isEmpty())
            Alerta(S("C17"), S("IE"), S("Inscrição Estadual"), S("Nenhum valor informado"));
        else if (!ValidarIE(e.IE, CodigoUFToUF(NFe.Ide.cUF)))
            Alerta(S("C17"), S("IE"), S("Inscrição Estadual"), kInvalido);
    }
    Campo(tcStr, S("C18"), S("IEST"), 2, 14, 0, e.IEST, S("IE do Substituto Tributário"));
    Campo(tcStr, S("C19"), S("IM"), 1, 15, 0, e.IM, S("Inscrição Municipal"));
    if (!e.IM.isEmpty()) Campo(tcStr, S("C20"), S("CNAE"), 7, 7, 0, e.CNAE, S("CNAE fiscal"));
    if (V() >= 2.00)
        Campo(tcStr, S("C21"), S("CRT"), 1, 1, 1, CRTToStr(e.CRT), S("Código de Regime Tributário"));
    Grupo(S("/emit"));
}

void TNFeW::EscreverEnderEmit() {
    const TenderEmit& e = NFe.Emit.EnderEmit;
    QString xUF, xMun;
    int cMun = 0;
    ResolverMunicipioUF(xUF, xMun, cMun, kCodigoPaisBrasil, e.UF, e.xMun, e.cMun);
    Grupo(S("enderEmit"), S("C05"));
    Campo(tcStr, S("C06"), S("xLgr"), 2, 60, 1, e.xLgr, S("Logradouro"));
    Campo(tcStr, S("C07"), S("nro"), 1, 60, 1, e.nro, S("Número"));
    Campo(tcStr, S("C08"), S("xCpl"), 1, 60, 0, e.xCpl, S("Complemento"));
    Campo(tcStr, S("C09"), S("xBairro"), 2, 60, 1, e.xBairro, S("Bairro"));
    Campo(tcInt, S("C10"), S("cMun"), 1, 7, 1, cMun, S("Código do município"));
    if (!ValidarCodigoMunicipio(cMun)) Alerta(S("C10"), S("cMun"), S("Código IBGE do município"), kInvalido);
    Campo(tcStr, S("C11"), S("xMun"), 2, 60, 1, xMun, S("Nome do município"));
    Campo(tcStr, S("C12"), S("UF"), 2, 2, 1, xUF, S("Sigla da UF"));
    if (!ValidarUF(xUF)) Alerta(S("C12"), S("UF"), S("Sigla da UF"), kInvalido);
    Campo(tcInt, S("C13"), S("CEP"), 8, 8, 1, e.CEP, S("Código do CEP"));
    Campo(tcInt, S("C14"), S("cPais"), 4, 4, 0, kCodigoPaisBrasil, S("Código do País"));
    Campo(tcStr, S("C15"), S("xPais"), 1, 60, 0, e.xPais, S("Nome do País"));
    Campo(tcStr, S("C16"), S("fone"), 6, 14, 0, SomenteDigitos(e.fone), S("Telefone"));
    Grupo(S("/enderEmit"));
}

void TNFeW::EscreverAvulsa() {
    const TAvulsa& a = NFe.Avulsa;
    Grupo(S("avulsa"), S("D01"));
    Campo(tcStr, S("D02"), S("CNPJ"), 14, 14, 1, a.CNPJ, S("CNPJ do órgão emissor"));
    Campo(tcStr, S("D03"), S("xOrgao"), 1, 60, 1, a.xOrgao, S("Órgão emitente"));
    Campo(tcStr, S("D04"), S("matr"), 1, 60, 1, a.matr, S("Matrícula do agente do Fisco"));
    Campo(tcStr, S("D05"), S("xAgente"), 1, 60, 1, a.xAgente, S("Nome do agente do Fisco"));
    Campo(tcStr, S("D06"), S("fone"), 6, 14, 0, SomenteDigitos(a.fone), S("Telefone"));
    Campo(tcStr, S("D07"), S("UF"), 2, 2, 1, a.UF, S("Sigla da UF"));
    if (!ValidarUF(a.UF)) Alerta(S("D07"), S("UF"), S("Sigla da UF"), kInvalido);
    Campo(tcStr, S("D08"), S("nDAR"), 1, 60, 0, a.nDAR, S("Número do Documento de Arrecadação de Receita"));
    Campo(tcDat, S("D09"), S("dEmi"), 10, 10, 0, a.dEmi, S("Data de emissão do DAR"));
    Campo(tcDe2, S("D10"), S("vDAR"), 1, 15, 0, a.vDAR, S("Valor Total constante no DAR"));
    Campo(tcStr, S("D11"), S("repEmi"), 1, 60, 1, a.repEmi, S("Repartição Fiscal emitente"));
    Campo(tcDat, S("D12"), S("dPag"), 10, 10, 0, a.dPag, S("Data de pagamento do DAR"));
    Grupo(S("/avulsa"));
}

void TNFeW::EscreverDest() {
    TDest& d = NFe.Dest;
    const bool nfe = NFe.Ide.modelo == 55;
    Grupo(S("dest"), S("E01"));
    if (V() >= 3.00) {
        if (!d.idEstrangeiro.isEmpty() || (d.EnderDest.cPais != 0 && d.EnderDest.cPais != kCodigoPaisBrasil))
            // An empty foreign id is the layout's way of saying "not identified".
            Campo(tcStr, S("E03a"), S("idEstrangeiro"), 0, 20, 1, d.idEstrangeiro,
                  S("Identificação do destinatário no caso de comprador estrangeiro"));
        else
            Gerador.wCampoCNPJCPF(S("E02"), S("E03"), d.CNPJCPF, nfe);
    } else {
        Gerador.wCampoCNPJCPF(S("E02"), S("E03"), d.CNPJCPF, nfe);
    }
    const QString xNome = NFe.Ide.tpAmb == taHomologacao
                              ? S("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                              : d.xNome;
    Campo(tcStr, S("E04"), S("xNome"), 2, 60, nfe ? 1 : 0, xNome, S("Razão Social ou nome do destinatário"));
    QString UF;
    if (nfe || !d.EnderDest.xLgr.isEmpty()) EscreverEnderDest(UF);
    Gerador.IDNivel = S("E01");
    if (V() >= 3.10)
        Campo(tcStr, S("E16a"), S("indIEDest"), 1, 1, 1, IndIEDestToStr(d.indIEDest),
              S("Indicador da IE do destinatário"));
    else
        d.indIEDest = inContribuinte;
    if (d.indIEDest != inIsento && (!d.IE.isEmpty() || V() < 3.00)) {
        if (d.IE.isEmpty()) {
            Campo(tcStr, S("E17"), S("IE"), 0, 14, 1, QString(), S("Inscrição Estadual do Destinatário"));
        } else if (d.IE.trimmed() == QLatin1String("ISENTO")) {
            Campo(tcStr, S("E17"), S("IE"), 0, 14, 1, d.IE.trimmed(),
                  S("Inscrição Estadual do Destinatário"));
        } else if (!(d.IE.trimmed().isEmpty() && NFe.Ide.modelo == 65)) {
            Campo(tcStr, S("E17"), S("IE"), 0, 14, 1, SomenteDigitos(d.IE),
                  S("Inscrição Estadual do Destinatário"));
        }
        if (Opcoes.ValidarInscricoes && !d.IE.isEmpty() && d.IE.trimmed() != QLatin1String("ISENTO") &&
            !ValidarIE(d.IE, UF))
            Alerta(S("E17"), S("IE"), S("Inscrição Estadual"), kInvalido);
    }
    Campo(tcStr, S("E18"), S("ISUF"), 8, 9, 0, d.ISUF, S("Inscrição na SUFRAMA"));
    if (Opcoes.ValidarInscricoes && !d.ISUF.isEmpty() && !ValidarSUFRAMA(d.ISUF))
        Alerta(S("E18"), S("ISUF"), S("Inscrição na SUFRAMA"), kInvalido);
    Campo(tcStr, S("E18a"), S("IM"), 1, 15, 0, d.IM, S("Inscrição Municipal do tomador do serviço"));
    Campo(tcStr, S("E19"), S("email"), 1, 60, 0, d.Email, S("Email"));
    Grupo(S("/dest"));
}

void TNFeW::EscreverEnderDest(QString& UF) {
    const TEnderDest& e = NFe.Dest.EnderDest;
    QString xMun;
    int cMun = 0;
    ResolverMunicipioUF(UF, xMun, cMun, e.cPais, e.UF, e.xMun, e.cMun);
    Grupo(S("enderDest"), S("E05"));
    Campo(tcStr, S("E06"), S("xLgr"), 2, 60, 1, e.xLgr, S("Logradouro"));
    Campo(tcStr, S("E07"), S("nro"), 1, 60, 1, e.nro, S("Número"));
    Campo(tcStr, S("E08"), S("xCpl"), 1, 60, 0, e.xCpl, S("Complemento"));
    Campo(tcStr, S("E09"), S("xBairro"), 1, 60, 1, e.xBairro, S("Bairro"));
    Campo(tcInt, S("E10"), S("cMun"), 1, 7, 1, cMun, S("Código do município"));
    if (!ValidarCodigoMunicipio(cMun)) Alerta(S("E10"), S("cMun"), S("Código IBGE do município"), kInvalido);
    Campo(tcStr, S("E11"), S("xMun"), 2, 60, 1, xMun, S("Nome do município"));
    Campo(tcStr, S("E12"), S("UF"), 2, 2, 1, UF, S("Sigla da UF"));
    if (!ValidarUF(UF)) Alerta(S("E12"), S("UF"), S("Sigla da UF"), kInvalido);
    Campo(tcInt, S("E13"), S("CEP"), 8, 8, 0, e.CEP, S("Código do CEP"));
    Campo(tcInt, S("E14"), S("cPais"), 2, 4, 0, e.cPais, S("Código do País"));
    if (e.cPais > 0 && ValidarCodigoPais(e.cPais) != 1)
        Alerta(S("E14"), S("cPais"), S("Código do País"), kInvalido);
    Campo(tcStr, S("E15"), S("xPais"), 2, 60, 0, e.xPais, S("Nome do País"));
    Campo(tcStr, S("E16"), S("fone"), 6, 14, 0, SomenteDigitos(e.fone), S("Telefone"));
    Grupo(S("/enderDest"));
}

// The two places share their fields; the pick-up place's city is resolved with the
// issuer's country, the delivery place's is written as stored.
template <typename TLocalNFe>
static void EscreverLocal(TGerador& g, const TLocalNFe& l, const QString& grupo, const QString& serie,
                          const QString& xUF, const QString& xMun, int cMun) {
    const QString kInv = QStringLiteral("Conteúdo inválido");
    auto id = [&](const char* n) { return serie + QLatin1String(n); };
    g.wGrupo(grupo, id("01"));
    g.wCampoCNPJCPF(id("02"), id("02a"), l.CNPJCPF, true, false);
    g.wCampo(tcStr, id("02b"), S("xNome"), 2, 60, 0, l.xNome, S("Razão Social ou Nome"));
    g.wCampo(tcStr, id("03"), S("xLgr"), 2, 60, 1, l.xLgr, S("Logradouro"));
    g.wCampo(tcStr, id("04"), S("nro"), 1, 60, 1, l.nro, S("Número"));
    g.wCampo(tcStr, id("05"), S("xCpl"), 1, 60, 0, l.xCpl, S("Complemento"));
    g.wCampo(tcStr, id("06"), S("xBairro"), 1, 60, 1, l.xBairro, S("Bairro"));
    g.wCampo(tcInt, id("07"), S("cMun"), 1, 7, 1, cMun, S("Código do município"));
    if (!ValidarCodigoMunicipio(cMun)) g.wAlerta(id("07"), S("cMun"), S("Código IBGE do município"), kInv);
    g.wCampo(tcStr, id("08"), S("xMun"), 2, 60, 1, xMun, S("Nome do município"));
    g.wCampo(tcStr, id("09"), S("UF"), 2, 2, 1, xUF, S("Sigla da UF"));
    if (!ValidarUF(xUF)) g.wAlerta(id("09"), S("UF"), S("Sigla da UF"), kInv);
    g.wCampo(tcInt, id("10"), S("CEP"), 8, 8, 0, l.CEP, S("Código do CEP"));
    g.wCampo(tcInt, id("11"), S("cPais"), 2, 4, 0, l.cPais, S("Código do País"));
    if (l.cPais > 0 && ValidarCodigoPais(l.cPais) != 1)
        g.wAlerta(id("11"), S("cPais"), S("Código do País"), kInv);
    g.wCampo(tcStr, id("12"), S("xPais"), 2, 60, 0, l.xPais, S("Nome do País"));
    g.wCampo(tcStr, id("13"), S("fone"), 6, 14, 0, SomenteDigitos(l.fone), S("Telefone"));
    g.wCampo(tcStr, id("14"), S("email"), 1, 60, 0, l.Email, S("Email"));
    if (l.IE.trimmed() == QLatin1String("ISENTO"))
        g.wCampo(tcStr, id("15"), S("IE"), 0, 14, 1, l.IE.trimmed(), S("Inscrição Estadual"));
    else
        g.wCampo(tcStr, id("15"), S("IE"), 2, 14, 0, SomenteDigitos(l.IE), S("Inscrição Estadual"));
    g.wGrupo(QLatin1Char('/') + grupo);
}

void TNFeW::EscreverRetirada() {
    const TRetirada& r = NFe.Retirada;
    QString xUF, xMun;
    int cMun = 0;
    ResolverMunicipioUF(xUF, xMun, cMun, NFe.Emit.EnderEmit.cPais, r.UF, r.xMun, r.cMun);
    EscreverLocal(Gerador, r, S("retirada"), S("F"), xUF, xMun, cMun);
}

void TNFeW::EscreverEntrega() {
    const TEntrega& e = NFe.Entrega;
    EscreverLocal(Gerador, e, S("entrega"), S("G"), e.UF, e.xMun, e.cMun);
}

void TNFeW::EscreverAutXML() {
    for (int i = 0; i < NFe.autXML.Count(); ++i) {
        Grupo(S("autXML"), S("G50"));
        Gerador.wCampoCNPJCPF(S("G51"), S("G52"), NFe.autXML[i].CNPJCPF);
        Grupo(S("/autXML"));
    }
    AlertaLimite(NFe.autXML.Count(), 10, S("G50"), S("autXML"));
}

} // namespace qelt::fiscal::nfe
