// Note-level groups after the items: totals, transport, billing and payment. Totals are
// written as the model holds them; the writer computes nothing.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

using escrita::kInvalido;

} // namespace

void TNFeW::EscreverTotal() {
    Grupo(S("total"), S("W01"));
    EscreverICMSTot();
    EscreverISSQNtot();
    EscreverRetTrib();
    EscreverTotaisReforma();
    Grupo(S("/total"));
}

void TNFeW::EscreverICMSTot() {
    const TICMSTot& t = NFe.Total.ICMSTot;
    auto v = [&](const char* id, const char* tag, int oc, double valor, const char* desc) {
        Campo(tcDe2, S(id), S(tag), 1, 15, oc, valor, S(desc));
    };
    Grupo(S("ICMSTot"), S("W02"));
    v("W03", "vBC", 1, t.vBC, "Base de Cálculo do ICMS");
    v("W04", "vICMS", 1, t.vICMS, "Valor Total do ICMS");
    if (V() >= 3.10) {
        v("W04a", "vICMSDeson", 1, t.vICMSDeson, "Valor Total do ICMS desonerado");
        v("W04c", "vFCPUFDest", 0, t.vFCPUFDest, "Valor total do ICMS relativo ao FCP da UF de destino");
        v("W04e", "vICMSUFDest", 0, t.vICMSUFDest,
          "Valor total do ICMS de partilha para a UF do destinatário");
        v("W04g", "vICMSUFRemet", 0, t.vICMSUFRemet,
          "Valor total do ICMS de partilha para a UF do remetente");
    }
    if (V() >= 4.00) v("W04h", "vFCP", 1, t.vFCP, "Valor Total do FCP");
    v("W05", "vBCST", 1, t.vBCST, "Base de Cálculo do ICMS ST");
    v("W06", "vST", 1, t.vST, "Valor Total do ICMS ST");
    if (V() >= 4.00) {
        v("W06a", "vFCPST", 1, t.vFCPST, "Valor Total do FCP retido por substituição tributária");
        v("W06b", "vFCPSTRet", 1, t.vFCPSTRet, "Valor Total do FCP retido anteriormente por ST");
        v("W06c", "qBCMono", 0, t.qBCMono, "Valor total da quantidade tributada do ICMS monofásico próprio");
        v("W06d", "vICMSMono", 0, t.vICMSMono, "Valor total do ICMS monofásico próprio");
        v("W06e", "qBCMonoReten", 0, t.qBCMonoReten,
          "Valor total da quantidade tributada do ICMS monofásico sujeito a retenção");
        v("W06f", "vICMSMonoReten", 0, t.vICMSMonoReten, "Valor total do ICMS monofásico sujeito a retenção");
        v("W06g", "qBCMonoRet", 0, t.qBCMonoRet,
          "Valor total da quantidade tributada do ICMS monofásico retido anteriormente");
        v("W06h", "vICMSMonoRet", 0, t.vICMSMonoRet, "Valor total do ICMS monofásico retido anteriormente");
    }
    v("W07", "vProd", 1, t.vProd, "Valor Total dos produtos e serviços");
    v("W08", "vFrete", 1, t.vFrete, "Valor Total do Frete");
    v("W09", "vSeg", 1, t.vSeg, "Valor Total do Seguro");
    v("W10", "vDesc", 1, t.vDesc, "Valor Total do Desconto");
    v("W11", "vII", 1, t.vII, "Valor Total do II");
    v("W12", "vIPI", 1, t.vIPI, "Valor Total do IPI");
    if (V() >= 4.00) v("W12a", "vIPIDevol", 1, t.vIPIDevol, "Valor Total do IPI devolvido");
    v("W13", "vPIS", 1, t.vPIS, "Valor do PIS");
    v("W14", "vCOFINS", 1, t.vCOFINS, "Valor do COFINS");
    v("W15", "vOutro", 1, t.vOutro, "Outras Despesas acessórias");
    v("W16", "vNF", 1, t.vNF, "Valor Total da NF-e");
    v("W16a", "vTotTrib", 0, t.vTotTrib,
      "Valor aproximado total de tributos federais, estaduais e municipais");
    Grupo(S("/ICMSTot"));
}

void TNFeW::EscreverISSQNtot() {
    const TISSQNtot& t = NFe.Total.ISSQNtot;
    if (!(t.vServ > 0 || t.vBC > 0 || t.vISS > 0 || t.vPIS > 0 || t.vCOFINS > 0)) return;
    auto v = [&](const char* id, const char* tag, double valor, const char* desc) {
        Campo(tcDe2, S(id), S(tag), 1, 15, 0, valor, S(desc));
    };
    Grupo(S("ISSQNtot"), S("W17"));
    v("W18", "vServ", t.vServ, "Valor Total dos Serviços sob não-incidência ou não tributados pelo ICMS");
    v("W19", "vBC", t.vBC, "Base de Cálculo do ISS");
    v("W20", "vISS", t.vISS, "Valor Total do ISS");
    v("W21", "vPIS", t.vPIS, "Valor do PIS sobre serviços");
    v("W22", "vCOFINS", t.vCOFINS, "Valor do COFINS sobre serviços");
    if (V() >= 3.10) {
        Campo(tcDat, S("W22a"), S("dCompet"), 10, 10, 1, t.dCompet, S("Data da prestação do serviço"));
        v("W22b", "vDeducao", t.vDeducao, "Valor dedução para redução da Base de Cálculo");
        v("W22c", "vOutro", t.vOutro, "Valor outras retenções");
        v("W22d", "vDescIncond", t.vDescIncond, "Valor desconto incondicionado");
        v("W22e", "vDescCond", t.vDescCond, "Valor desconto condicionado");
        v("W22f", "vISSRet", t.vISSRet, "Valor total retenção ISS");
        if (t.cRegTrib != RTISSNenhum)
            Campo(tcStr, S("W22g"), S("cRegTrib"), 1, 1, 0, RegTribISSQNToStr(t.cRegTrib),
                  S("Código do Regime Especial de Tributação"));
    }
    Grupo(S("/ISSQNtot"));
}

void TNFeW::EscreverRetTrib() {
    const TretTrib& t = NFe.Total.retTrib;
    const double valores[] = {t.vRetPIS, t.vRetCOFINS, t.vRetCSLL, t.vBCIRRF,
                              t.vIRRF,   t.vBCRetPrev, t.vRetPrev};
    bool algum = false;
    for (double v : valores)
        algum = algum || v > 0;
    if (!algum) return;
    const char* tags[][3] = {{"W24", "vRetPIS", "Valor Retido de PIS"},
                             {"W25", "vRetCOFINS", "Valor Retido de COFINS"},
                             {"W26", "vRetCSLL", "Valor Retido de CSLL"},
                             {"W27", "vBCIRRF", "Base de Cálculo do IRRF"},
                             {"W28", "vIRRF", "Valor Retido do IRRF"},
                             {"W29", "vBCRetPrev", "Base de Cálculo da Retenção da Previdência Social"},
                             {"W30", "vRetPrev", "Valor da Retenção da Previdência Social"}};
    Grupo(S("retTrib"), S("W23"));
    for (int k = 0; k < 7; ++k)
        Campo(tcDe2, S(tags[k][0]), S(tags[k][1]), 1, 15, 0, valores[k], S(tags[k][2]));
    Grupo(S("/retTrib"));
}

void TNFeW::EscreverTransp() {
    const TTransp& t = NFe.Transp;
    Grupo(S("transp"), S("X01"));
    Campo(tcStr, S("X02"), S("modFrete"), 1, 1, 1, ModFreteToStr(t.modFrete), S("Modalidade do frete"));
    EscreverTransporta();
    EscreverRetTransp();
    EscreverVeicTransp();
    EscreverReboque();
    Campo(tcStr, S("X25a"), S("vagao"), 1, 20, 0, t.vagao, S("Identificação do vagão"));
    Campo(tcStr, S("X25b"), S("balsa"), 1, 20, 0, t.balsa, S("Identificação da balsa"));
    EscreverVol();
    Grupo(S("/transp"));
}

void TNFeW::EscreverTransporta() {
    const TTransporta& t = NFe.Transp.Transporta;
    if ((t.CNPJCPF.trimmed() + t.xNome.trimmed() + t.IE.trimmed() + t.xEnder.trimmed() + t.xMun.trimmed() +
         t.UF.trimmed())
            .isEmpty())
        return;
    Grupo(S("transporta"), S("X03"));
    if (!t.CNPJCPF.isEmpty()) Gerador.wCampoCNPJCPF(S("X04"), S("X05"), t.CNPJCPF);
    Campo(tcStr, S("X06"), S("xNome"), 1, 60, 0, t.xNome, S("Razão Social ou nome"));
    if (t.IE.trimmed() == QLatin1String("ISENTO")) {
        Campo(tcStr, S("X07"), S("IE"), 2, 14, 0, t.IE, S("Inscrição Estadual do Transportador"));
    } else {
        Campo(tcStr, S("X07"), S("IE"), 2, 14, 0, SomenteDigitos(t.IE),
              S("Inscrição Estadual do Transportador"));
        if (Opcoes.ValidarInscricoes && !t.IE.isEmpty() && !ValidarIE(t.IE, t.UF))
            Alerta(S("X07"), S("IE"), S("Inscrição Estadual"), kInvalido);
    }
    Campo(tcStr, S("X08"), S("xEnder"), 1, 60, 0, t.xEnder, S("Endereço Completo"));
    Campo(tcStr, S("X09"), S("xMun"), 1, 60, 0, t.xMun, S("Nome do município"));
    if (!t.UF.isEmpty()) {
        Campo(tcStr, S("X10"), S("UF"), 1, 2, 0, t.UF, S("Sigla da UF"));
        if (!ValidarUF(t.UF)) Alerta(S("X10"), S("UF"), S("Sigla da UF"), kInvalido);
    }
    Grupo(S("/transporta"));
}

void TNFeW::EscreverRetTransp() {
    const TretTransp& r = NFe.Transp.retTransp;
    if (!(r.vServ > 0 || r.vBCRet > 0 || r.pICMSRet > 0 || r.vICMSRet > 0 || !r.CFOP.trimmed().isEmpty() ||
          r.cMunFG >= 1))
        return;
    Grupo(S("retTransp"), S("X11"));
    Campo(tcDe2, S("X12"), S("vServ"), 1, 15, 1, r.vServ, S("Valor do Serviço"));
    Campo(tcDe2, S("X13"), S("vBCRet"), 1, 15, 1, r.vBCRet, S("BC da Retenção do ICMS"));
    Campo(tcDe2, S("X14"), S("pICMSRet"), 1, 5, 1, r.pICMSRet, S("Alíquota da Retenção"));
    Campo(tcDe2, S("X15"), S("vICMSRet"), 1, 15, 1, r.vICMSRet, S("Valor do ICMS Retido"));
    Campo(tcEsp, S("X16"), S("CFOP"), 4, 4, 1, SomenteDigitos(r.CFOP), S("CFOP de Serviço de Transporte"));
    Campo(tcStr, S("X17"), S("cMunFG"), 7, 7, 1, QString::number(r.cMunFG), S("Código do Município FG"));
    if (!ValidarCodigoMunicipio(r.cMunFG))
        Alerta(S("X17"), S("cMunFG"), S("Código do Município FG"), kInvalido);
    Grupo(S("/retTransp"));
}

void TNFeW::EscreverVeicTransp() {
    const TveicTransp& v = NFe.Transp.veicTransp;
    if ((v.placa.trimmed() + v.UF.trimmed() + v.RNTC.trimmed()).isEmpty()) return;
    Grupo(S("veicTransp"), S("X18"));
    Campo(tcStr, S("X19"), S("placa"), 6, 7, 1, v.placa, S("Placa do Veículo"));
    Campo(tcStr, S("X20"), S("UF"), 2, 2, 0, v.UF, S("Sigla da UF"));
    if (!v.UF.isEmpty() && !ValidarUF(v.UF)) Alerta(S("X20"), S("UF"), S("Sigla da UF"), kInvalido);
    Campo(tcStr, S("X21"), S("RNTC"), 1, 20, 0, v.RNTC, S("Registro Nacional de Transportador de Carga"));
    Grupo(S("/veicTransp"));
}

void TNFeW::EscreverReboque() {
    const TReboqueCollection& lista = NFe.Transp.Reboque;
    AlertaLimite(lista.Count(), 5, S("X22"), S("reboque"), S("Reboque"));
    for (int i = 0; i < lista.Count(); ++i) {
        const TReboqueCollectionItem& r = lista[i];
        Grupo(S("reboque"), S("X22"));
        Campo(tcStr, S("X23"), S("placa"), 6, 7, 1, r.placa, S("Placa do Veículo"));
        Campo(tcStr, S("X24"), S("UF"), 2, 2, 0, r.UF, S("Sigla da UF"));
        if (!r.UF.isEmpty() && !ValidarUF(r.UF)) Alerta(S("X24"), S("UF"), S("Sigla da UF"), kInvalido);
        Campo(tcStr, S("X25"), S("RNTC"), 1, 20, 0, r.RNTC, S("Registro Nacional de Transportador de Carga"));
        Grupo(S("/reboque"));
    }
}

void TNFeW::EscreverVol() {
    const TVolCollection& lista = NFe.Transp.Vol;
    for (int i = 0; i < lista.Count(); ++i) {
        const TVolCollectionItem& v = lista[i];
        Grupo(S("vol"), S("X26"));
        Campo(tcInt, S("X27"), S("qVol"), 1, 15, 1, v.qVol, S("Quantidade de volumes transportados"));
        Campo(tcStr, S("X28"), S("esp"), 1, 60, 0, v.esp, S("Espécie dos volumes transportados"));
        Campo(tcStr, S("X29"), S("marca"), 1, 60, 0, v.marca, S("Marca dos volumes transportados"));
        Campo(tcStr, S("X30"), S("nVol"), 1, 60, 0, v.nVol, S("Numeração dos volumes transportados"));
        Campo(tcDe3, S("X31"), S("pesoL"), 1, 15, 0, v.pesoL, S("Peso Líquido (em kg)"));
        Campo(tcDe3, S("X32"), S("pesoB"), 1, 15, 0, v.pesoB, S("Peso Bruto (em kg)"));
        EscreverLacres(i);
        Grupo(S("/vol"));
    }
}

void TNFeW::EscreverLacres(int i) {
    const TLacresCollection& lista = NFe.Transp.Vol[i].Lacres;
    for (int j = 0; j < lista.Count(); ++j) {
        Grupo(S("lacres"), S("X33"));
        Campo(tcStr, S("X34"), S("nLacre"), 1, 60, 1, lista[j].nLacre, S("Número dos Lacres"));
        Grupo(S("/lacres"));
    }
}

void TNFeW::EscreverCobr() {
    const TCobr& c = NFe.Cobr;
    if (c.Fat.nFat.trimmed().isEmpty() && !(c.Fat.vOrig > 0 || c.Fat.vDesc > 0 || c.Fat.vLiq > 0) &&
        c.Dup.Count() == 0)
        return;
    Grupo(S("cobr"), S("Y01"));
    EscreverFat();
    EscreverDup();
    Grupo(S("/cobr"));
}

void TNFeW::EscreverFat() {
    const TFat& f = NFe.Cobr.Fat;
    if (f.nFat.trimmed().isEmpty() && !(f.vOrig > 0 || f.vDesc > 0 || f.vLiq > 0)) return;
    const int oc = Opcoes.CamposFatObrigatorios && V() >= 4.00 ? 1 : 0;
    Grupo(S("fat"), S("Y02"));
    Campo(tcStr, S("Y03"), S("nFat"), 1, 60, oc, f.nFat, S("Número da fatura"));
    Campo(tcDe2, S("Y04"), S("vOrig"), 1, 15, oc, f.vOrig, S("Valor original da fatura"));
    Campo(tcDe2, S("Y05"), S("vDesc"), 1, 15, oc, f.vDesc, S("Valor do desconto da fatura"));
    Campo(tcDe2, S("Y06"), S("vLiq"), 1, 15, oc, f.vLiq, S("Valor líquido da fatura"));
    Grupo(S("/fat"));
}

void TNFeW::EscreverDup() {
    const TDupCollection& lista = NFe.Cobr.Dup;
    const int oc = V() >= 4.00 ? 1 : 0;
    for (int i = 0; i < lista.Count(); ++i) {
        Grupo(S("dup"), S("Y07"));
        Campo(tcStr, S("Y08"), S("nDup"), 1, 60, oc, lista[i].nDup, S("Número da duplicata"));
        Campo(tcDat, S("Y09"), S("dVenc"), 10, 10, oc, lista[i].dVenc, S("Data de vencimento da duplicata"));
        Campo(tcDe2, S("Y10"), S("vDup"), 1, 15, 1, lista[i].vDup, S("Valor da duplicata"));
        Grupo(S("/dup"));
    }
    AlertaLimite(lista.Count(), 120, S("Y07"), S("dup"), S("Numero do item"));
}

void TNFeW::EscreverPag() {
    const TpagCollection& lista = NFe.pag;
    const bool v4 = V() >= 4.00;
    if (v4) Grupo(S("pag"), S("YA01"));
    for (int i = 0; i < lista.Count(); ++i) {
        const TpagCollectionItem& p = lista[i];
        const QString grupo = v4 ? S("detPag") : S("pag");
        Grupo(grupo, v4 ? S("YA01a") : S("YA01"));
        if (v4)
            Campo(tcStr, S("YA01b"), S("indPag"), 1, 1, 0, IndPagToStr(p.indPag),
                  S("Indicador da Forma de Pagamento"));
        Campo(tcStr, S("YA02"), S("tPag"), 2, 2, 1, TPagToStr(p.tPag), S("Forma de pagamento"));
        Campo(tcStr, S("YA02a"), S("xPag"), 2, 60, 0, p.xPag, S("Descrição do Meio de Pagamento"));
        Campo(tcDe2, S("YA03"), S("vPag"), 1, 15, 1, p.vPag, S("Valor do Pagamento"));
        Campo(tcDat, S("YA03a"), S("dPag"), 10, 10, 0, p.dPag, S("Data do Pagamento"));
        if (!p.CNPJPag.isEmpty() || !p.UFPag.isEmpty()) {
            Campo(tcStr, S("YA03b"), S("CNPJPag"), 14, 14, 1, p.CNPJPag, S("CNPJ transacional do pagamento"));
            Campo(tcStr, S("YA03c"), S("UFPag"), 2, 2, 1, p.UFPag,
                  S("UF do CNPJ do estabelecimento onde o pagamento foi processado"));
        }
        if (p.tpIntegra != tiNaoInformado) {
            Grupo(S("card"), S("YA04"));
            Campo(tcStr, S("YA04a"), S("tpIntegra"), 1, 1, 1, TpIntegraToStr(p.tpIntegra),
                  S("Tipo de Integração para pagamento"));
            Campo(tcStr, S("YA05"), S("CNPJ"), 14, 14, 0, p.CNPJ, S("CNPJ da instituição de pagamento"));
            Campo(tcStr, S("YA06"), S("tBand"), 2, 2, 0, TBandToStr(p.tBand),
                  S("Bandeira da operadora de cartão"));
            Campo(tcStr, S("YA07"), S("cAut"), 1, 128, 0, p.cAut, S("Número de autorização da operação"));
            Campo(tcStr, S("YA07a"), S("CNPJReceb"), 14, 14, 0, p.CNPJReceb,
                  S("CNPJ do beneficiário do pagamento"));
            Campo(tcStr, S("YA07b"), S("idTermPag"), 0, 40, 0, p.idTermPag,
                  S("Identificador do terminal de pagamento"));
            Grupo(S("/card"));
        }
        Grupo(S("/") + grupo);
    }
    if (v4) {
        Campo(tcDe2, S("YA09"), S("vTroco"), 1, 15, 0, lista.vTroco, S("Valor do troco"));
        Grupo(S("/pag"));
    }
    AlertaLimite(lista.Count(), 100, S("YA01"), S("pag"));
}

} // namespace qelt::fiscal::nfe
