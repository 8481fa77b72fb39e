// The groups that close infNFe: intermediary, additional information, export, purchase,
// sugar-cane supply and the technical responsible.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

} // namespace

void TNFeW::EscreverInfIntermed() {
    const TinfIntermed& i = NFe.infIntermed;
    if ((i.CNPJ.trimmed() + i.idCadIntTran.trimmed()).isEmpty()) return;
    Grupo(S("infIntermed"), S("YB01"));
    Campo(tcStr, S("YB02"), S("CNPJ"), 14, 14, 1, i.CNPJ, S("CNPJ do Intermediador da Transação"));
    Campo(tcStr, S("YB03"), S("idCadIntTran"), 2, 60, 1, i.idCadIntTran,
          S("Identificador cadastrado no intermediador"));
    Grupo(S("/infIntermed"));
}

void TNFeW::EscreverInfAdic() {
    const TInfAdic& a = NFe.InfAdic;
    if (a.infAdFisco.trimmed().isEmpty() && a.infCpl.trimmed().isEmpty() && a.obsCont.Count() == 0 &&
        a.obsFisco.Count() == 0 && a.procRef.Count() == 0)
        return;
    Grupo(S("infAdic"), S("Z01"));
    Campo(tcStr, S("Z02"), S("infAdFisco"), 1, 2000, 0, a.infAdFisco,
          S("Informações Adicionais de Interesse do Fisco"));
    Campo(tcStr, S("Z03"), S("infCpl"), 1, 5000, 0, a.infCpl,
          S("Informações Complementares de interesse do Contribuinte"));
    EscreverObsCont();
    EscreverObsFisco();
    EscreverProcRef();
    Grupo(S("/infAdic"));
}

namespace {

// The field name is written trimmed: the schema refuses blanks around it.
template <typename TLista>
void EscreverObservacoes(TGerador& g, const TLista& lista, const QString& grupo, const QString& idGrupo,
                         const QString& idCampo, const QString& idTexto) {
    for (int i = 0; i < lista.Count(); ++i) {
        g.wGrupo(grupo + S(" xCampo=\"") + EscaparXml(lista[i].xCampo.trimmed()) + u'"', idGrupo);
        const QString aparado = lista[i].xCampo.trimmed();
        if (aparado.size() > 20)
            g.wAlerta(idCampo, S("xCampo"), S("Identificação do Campo"),
                      S("Tamanho maior que o máximo permitido"));
        else if (aparado.isEmpty())
            g.wAlerta(idCampo, S("xCampo"), S("Identificação do Campo"), S("Nenhum valor informado"));
        g.wCampo(tcStr, idTexto, S("xTexto"), 1, 60, 1, lista[i].xTexto, S("Conteúdo do Campo"));
        g.wGrupo(u'/' + grupo);
    }
}

} // namespace

void TNFeW::EscreverObsCont() {
    const TobsContCollection& lista = NFe.InfAdic.obsCont;
    AlertaLimite(lista.Count(), 10, S("Z04"), S("obsCont"), S("Observações de interesse do Contribuite"));
    EscreverObservacoes(Gerador, lista, S("obsCont"), S("Z04"), S("ZO5"), S("Z06"));
}

void TNFeW::EscreverObsFisco() {
    const TobsFiscoCollection& lista = NFe.InfAdic.obsFisco;
    AlertaLimite(lista.Count(), 10, S("Z07"), S("obsFisco"), S("Observações de interesse do Fisco"));
    EscreverObservacoes(Gerador, lista, S("obsFisco"), S("Z07"), S("ZO8"), S("Z09"));
}

void TNFeW::EscreverProcRef() {
    const TprocRefCollection& lista = NFe.InfAdic.procRef;
    for (int i = 0; i < lista.Count(); ++i) {
        Grupo(S("procRef"), S("Z10"));
        Campo(tcStr, S("Z11"), S("nProc"), 1, 60, 1, lista[i].nProc,
              S("Identificador do processo ou ato concessório"));
        Campo(tcStr, S("Z12"), S("indProc"), 1, 1, 1, IndProcToStr(lista[i].indProc),
              S("Origem do processo"));
        if (lista[i].tpAto != taNenhum)
            Campo(tcStr, S("Z13"), S("tpAto"), 2, 2, 0, TpAtoToStr(lista[i].tpAto),
                  S("Tipo do ato concessório"));
        Grupo(S("/procRef"));
    }
    AlertaLimite(lista.Count(), 100, S("Z10"), S("procRef"));
}

void TNFeW::EscreverExporta() {
    const TExporta& e = NFe.exporta;
    const QString desc = S("Sigla da UF onde ocorrerá o embarque dos produtos");
    if (V() >= 3.10) {
        if ((e.UFSaidaPais.trimmed() + e.xLocExporta.trimmed()).isEmpty()) return;
        Grupo(S("exporta"), S("ZA01"));
        Campo(tcStr, S("ZA02"), S("UFSaidaPais"), 2, 2, 1, e.UFSaidaPais, desc);
        if (!ValidarUF(e.UFSaidaPais)) Alerta(S("ZA02"), S("UFSaidaPais"), desc, S("Conteúdo inválido"));
        Campo(tcStr, S("ZA03"), S("xLocExporta"), 1, 60, 1, e.xLocExporta,
              S("Descrição do Local de Embarque ou de transposição de fronteira"));
        Campo(tcStr, S("ZA04"), S("xLocDespacho"), 1, 60, 0, e.xLocDespacho,
              S("Descrição do local de despacho"));
    } else {
        if ((e.UFembarq.trimmed() + e.xLocEmbarq.trimmed()).isEmpty()) return;
        Grupo(S("exporta"), S("ZA01"));
        Campo(tcStr, S("ZA02"), S("UFEmbarq"), 2, 2, 1, e.UFembarq, desc);
        if (!ValidarUF(e.UFembarq)) Alerta(S("ZA02"), S("UFEmbarq"), desc, S("Conteúdo inválido"));
        Campo(tcStr, S("ZA03"), S("xLocEmbarq"), 1, 60, 1, e.xLocEmbarq, S("Local onde ocorrerá o embarque"));
    }
    Grupo(S("/exporta"));
}

void TNFeW::EscreverCompra() {
    const TCompra& c = NFe.compra;
    if ((c.xNEmp.trimmed() + c.xPed.trimmed() + c.xCont.trimmed()).isEmpty()) return;
    Grupo(S("compra"), S("ZB01"));
    Campo(tcStr, S("ZB02"), S("xNEmp"), 1, 22, 0, c.xNEmp, S("Identificação da Nota de Empenho"));
    Campo(tcStr, S("ZB03"), S("xPed"), 1, 60, 0, c.xPed, S("Pedido"));
    Campo(tcStr, S("ZB04"), S("xCont"), 1, 60, 0, c.xCont, S("Contrato"));
    Grupo(S("/compra"));
}

void TNFeW::EscreverCana() {
    const Tcana& c = NFe.cana;
    if (c.safra.trimmed().isEmpty() && c.ref.trimmed().isEmpty() && c.fordia.Count() == 0 &&
        c.deduc.Count() == 0)
        return;
    Grupo(S("cana"), S("ZC01"));
    Campo(tcStr, S("ZC02"), S("safra"), 4, 9, 0, c.safra, S("Identificação da safra"));
    Campo(tcStr, S("ZC03"), S("ref"), 4, 9, 0, c.ref, S("Mês e ano de referência"));
    EscreverForDia();
    Campo(tcDe10, S("ZC07"), S("qTotMes"), 1, 21, 1, c.qTotMes, S("Quantidade Total do Mês"));
    Campo(tcDe10, S("ZC08"), S("qTotAnt"), 1, 21, 1, c.qTotAnt, S("Quantidade Total Anterior"));
    Campo(tcDe10, S("ZC09"), S("qTotGer"), 1, 21, 1, c.qTotGer, S("Quantidade Total Geral"));
    EscreverDeduc();
    Campo(tcDe2, S("ZC13"), S("vFor"), 1, 15, 1, c.vFor, S("Valor dos fornecimentos"));
    Campo(tcDe2, S("ZC14"), S("vTotDed"), 1, 15, 1, c.vTotDed, S("Valor Total da Dedução"));
    Campo(tcDe2, S("ZC15"), S("vLiqFor"), 1, 15, 1, c.vLiqFor, S("Valor Líquido dos fornecimentos"));
    Grupo(S("/cana"));
}

void TNFeW::EscreverForDia() {
    const TForDiaCollection& lista = NFe.cana.fordia;
    AlertaLimite(lista.Count(), 31, S("ZC04"), S("forDia"), S("Grupo de Fornecimento diário de cana"));
    for (int i = 0; i < lista.Count(); ++i) {
        Grupo(S("forDia dia=\"") + QString::number(lista[i].dia) + u'"', S("ZC04"));
        Campo(tcDe10, S("ZC06"), S("qtde"), 11, 21, 1, lista[i].qtde, S("Quantidade"));
        Grupo(S("/forDia"));
    }
}

void TNFeW::EscreverDeduc() {
    const TDeducCollection& lista = NFe.cana.deduc;
    AlertaLimite(lista.Count(), 10, S("ZC10"), S("deduc"), S("Grupo de Deduções – Taxas e Contribuições"));
    for (int i = 0; i < lista.Count(); ++i) {
        Grupo(S("deduc"), S("ZC10"));
        Campo(tcStr, S("ZC11"), S("xDed"), 1, 60, 1, lista[i].xDed, S("Descrição da Dedução"));
        Campo(tcDe2, S("ZC12"), S("vDed"), 1, 15, 1, lista[i].vDed, S("valor da dedução"));
        Grupo(S("/deduc"));
    }
}

void TNFeW::EscreverInfRespTec() {
    const TinfRespTec& r = NFe.infRespTec;
    if (r.CNPJ.isEmpty()) return;
    Grupo(S("infRespTec"), S("#081"));
    Gerador.wCampoCNPJ(S("#82"), r.CNPJ, kCodigoPaisBrasil, true);
    Campo(tcStr, S("#083"), S("xContato"), 2, 60, 1, r.xContato, S("Nome da pessoa a ser contatada"));
    Campo(tcStr, S("#084"), S("email"), 6, 60, 1, r.email, S("E-mail da pessoa jurídica a ser contatada"));
    Campo(tcStr, S("#085"), S("fone"), 7, 12, 1, r.fone, S("Telefone da pessoa jurídica a ser contatada"));
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        Campo(tcInt, S("#086"), S("idCSRT"), 2, 2, 1, IdCSRT, S("Identificador do CSRT"));
        Campo(tcStr, S("#087"), S("hashCSRT"), 28, 28, 1, CalcularHashCSRT(CSRT, chaveNFe_),
              S("Hash do CSRT"));
    }
    Grupo(S("/infRespTec"));
}

} // namespace qelt::fiscal::nfe
