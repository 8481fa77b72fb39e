// The further groups of infCTeNorm: earlier documents, insurance, dangerous goods, new
// vehicles, billing, substitution, the global and multimodal links, and the CT-e OS
// service, referenced documents and GTV-e.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"
#include "fiscal/cte/xml/TextosCTeW.h"

namespace qelt::fiscal::cte {

using namespace escritacte;

namespace {

// Writes the further groups of infCTeNorm. Several writers read their own list from
// CTe.infCTeNorm, loop over it and pass the count to Limite; EscreverCobr, EscreverInfCteSub and
// EscreverPeri take their data as a parameter, and the simplified CT-e uses the first two for its
// own billing and substitution. Some writers decide by themselves whether their group exists,
// while EscreverDocAnt and EscreverInfGlobalizado leave that to the caller. Where layouts differ,
// V2() or VersaoDF picks the tag, the fields and the nesting.
const char* const kDescChaveNFe = "Chave de acesso das NF-e referenciadas";

} // namespace

// Nests three levels: an issuer, up to two idDocAnt blocks for it, and in each block the paper
// documents before the electronic ones. The docAnt group is opened even for an empty list, so the
// caller tests the count first.
void TCTeW::EscreverDocAnt() {
    const TEmiDocAntCollection& emissores = CTe.infCTeNorm.docAnt.emiDocAnt;
    Grupo(S("docAnt"), S("#344"));
    for (const auto& e : emissores) {
        Grupo(S("emiDocAnt"), S("#345"));
        CNPJCPF(S("#346"), S("#347"), e->CNPJCPF);
        IEParte(S("#348"), e->IE, e->UF, true);
        Campos({
            {"#349", "UF", tcStr, 2, 2, 1, e->UF, "Sigla da UF", true, !ValidarUF(e->UF)},
            {"#350", "xNome", tcStr, 2, 60, 1, e->xNome, "Razão social ou Nome"},
        });
        for (const auto& id : e->idDocAnt) {
            Grupo(S("idDocAnt"), S("#351"));
            for (const auto& p : id->idDocAntPap) {
                Grupo(S("idDocAntPap"), S("#352"));
                Campos({
                    {"#353", "tpDoc", tcStr, 2, 2, 1, TpDocumentoAnteriorToStr(p->tpDoc),
                     "Tipo do Documento Fiscal"},
                    {"#354", "serie", tcStr, 1, 3, 1, p->serie, "Série do Documento Fiscal"},
                    {"#355", "subser", tcStr, 1, 2, 0, p->subser, "Série do Documento Fiscal"},
                    {"#356", "nDoc", tcStr, 1, 30, 1, p->nDoc, "Numero do Documento Fiscal"},
                    {"#357", "dEmi", tcDat, 10, 10, 1, p->dEmi, "Data de emissão"},
                });
                Fecha(S("idDocAntPap"));
            }
            // Counted inside the loop because the limit holds for each idDocAnt by itself, not for
            // the whole document: two blocks of 600 paper documents are each within it, though
            // together they make 1200.
            Limite(id->idDocAntPap.Count(), 990, S("#352"), S("idDocAntPap"),
                   S("Documentos de transporte anterior de Papel"));
            for (const auto& el : id->idDocAntEle) {
                Grupo(S("idDocAntEle"), S("#358"));
                // Tag and source field have to switch together: chave is read when V2() holds and
                // chCTe otherwise. A document that fills just the other field hands an empty key
                // to Chave.
                Chave(S("#359"), V2() ? S("chave") : S("chCTe"), V2() ? el->chave : el->chCTe,
                      S("Chave do DFe"), S("Chave de acesso do CT-e referenciado"), tcStr);
                Fecha(S("idDocAntEle"));
            }
            Limite(id->idDocAntEle.Count(), 990, S("#358"), S("idDocAntEle"),
                   S("Documentos de transporte anterior eletrônicos"));
            Fecha(S("idDocAnt"));
        }
        Limite(e->idDocAnt.Count(), 2, S("#351"), S("idDocAnt"), S("Documentos de transporte anterior"),
               S("02"));
        Fecha(S("emiDocAnt"));
    }
    Limite(emissores.Count(), 990, S("#345"), S("emiDocAnt"), S("Emissor do documento anterior"));
    Fecha(S("docAnt"));
}

void TCTeW::EscreverSeg() {
    const TSegCollection& lista = CTe.infCTeNorm.seg;
    for (const auto& s : lista) {
        Grupo(S("seg"), S("#360"));
        // The condition at the end of nAver and vCarga drops both for a document that is not
        // CTeNormal(), whatever they hold.
        Campos({
            {"#361", "respSeg", tcStr, 1, 1, 1, TpRspSegToStr(s->respSeg), "Responsável pelo Seguro"},
            {"#362", "xSeg", tcStr, 1, 30, 0, s->xSeg, "Nome da Seguradora"},
            {"#363", "nApol", tcStr, 1, 20, 0, s->nApol, "Número da Apólice"},
            {"#364", "nAver", tcStr, 1, 20, 0, s->nAver, "Número da Averbação", CTeNormal()},
            {"#365", "vCarga", tcDe2, 1, 15, 0, s->vCarga, "Valor da mercadoria para efeito de averbação",
             CTeNormal()},
        });
        Fecha(S("seg"));
    }
    Limite(lista.Count(), 990, S("#360"), S("seg"), S("Informações de seguro da carga"));
}

// An entry takes one of two shapes. When V2() holds it is a flat list of fields; otherwise nONU
// and qTotEmb stand first, and the total with its unit sits in a nested infTotAP group. The shapes
// share nONU and qTotProd and read different fields of the entry for the rest.
void TCTeW::EscreverPeri(const TPeriCollection& lista) {
    for (const auto& p : lista) {
        if (V2()) {
            Grupo(S("peri"), S("#369"));
            Campos({
                {"#370", "nONU", tcStr, 1, 4, 1, p->nONU, "Número ONU/UN"},
                {"#371", "xNomeAE", tcStr, 1, 150, 1, p->xNomeAE, "Nome apropriado para embarque do produto"},
                {"#372", "xClaRisco", tcStr, 1, 40, 1, p->xClaRisco, "Classe e Risco secundário"},
                {"#373", "grEmb", tcStr, 1, 6, 0, p->grEmb, "Grupo de Embalagem"},
                {"#374", "qTotProd", tcStr, 1, 20, 1, p->qTotProd, "Quantidade total por produto"},
                {"#375", "qVolTipo", tcStr, 1, 60, 0, p->qVolTipo, "Quantidade e tipo de volumes"},
                {"#375", "pontoFulgor", tcStr, 1, 6, 0, p->pontoFulgor, "Ponto de Fulgor"},
            });
        } else {
            Grupo(S("peri"), S("#12"));
            Campos({
                {"#13", "nONU", tcStr, 1, 4, 1, p->nONU, "Número ONU/UN"},
                {"#14", "qTotEmb", tcStr, 1, 20, 1, p->qTotEmb, "Quantidade Total de Embalagens"},
            });
            Grupo(S("infTotAP"), S("#15"));
            Campos({
                {"#16", "qTotProd", tcStr, 1, 20, 1, p->qTotProd, "Quantidade total por produto"},
                {"#17", "uniAP", tcStr, 1, 1, 1, UniMedToStr(p->uniAP), "Unidade de Medida"},
            });
            Fecha(S("infTotAP"));
        }
        Fecha(S("peri"));
    }
    Limite(lista.Count(), 990, S("#369"), S("peri"), S("Produtos Perigosos"));
}

void TCTeW::EscreverVeicNovos() {
    const TVeicNovosCollection& lista = CTe.infCTeNorm.veicNovos;
    for (const auto& v : lista) {
        Grupo(S("veicNovos"), S("#377"));
        Campos({
            {"#378", "chassi", tcStr, 17, 17, 1, v->chassi, "Número do chassi"},
            {"#379", "cCor", tcStr, 1, 4, 1, v->cCor, "Cor do Veículo"},
            {"#380", "xCor", tcStr, 1, 40, 1, v->xCor, "Descrição da Cor"},
            {"#381", "cMod", tcStr, 1, 6, 1, v->cMod, "Modelo do Veículo"},
            {"#382", "vUnit", tcDe2, 1, 15, 1, v->vUnit, "Valor Unitário do Veículo"},
            {"#383", "vFrete", tcDe2, 1, 15, 1, v->vFrete, "Frete Unitário"},
        });
        Fecha(S("veicNovos"));
    }
    Limite(lista.Count(), 990, S("#377"), S("veicNovos"), S("Veículos Novos"));
}

// Decides before opening anything, since fat and dup can each come alone. Normal, OS and
// simplified documents share it, each passing in its own billing data.
void TCTeW::EscreverCobr(const TCobr& c) {
    const TFat& f = c.fat;
    // A number or one positive amount is enough. With nFat blank and just vLiq at 150.00 the fat
    // group is written; with all four blank or zero and one dup, cobr holds dup alone.
    const bool fat =
        !TrimControle(f.nFat).isEmpty() || double(f.vOrig) > 0 || double(f.vDesc) > 0 || double(f.vLiq) > 0;
    if (!fat && c.dup.Count() == 0) return;
    Grupo(S("cobr"), S("#384"));
    if (fat) {
        Grupo(S("fat"), S("#385"));
        Campos({
            {"#386", "nFat", tcStr, 1, 60, 0, f.nFat, "Número da fatura"},
            {"#387", "vOrig", tcDe2, 1, 15, 0, f.vOrig, "Valor Original da Fatura"},
            {"#388", "vDesc", tcDe2, 1, 15, 0, f.vDesc, "Valor do desconto"},
            {"#389", "vLiq", tcDe2, 1, 15, 0, f.vLiq, "Valor Líquido da Fatura"},
        });
        Fecha(S("fat"));
    }
    for (const auto& d : c.dup) {
        Grupo(S("dup"), S("#390"));
        Campos({
            {"#391", "nDup", tcStr, 1, 60, 0, d->nDup, "Número da duplicata"},
            {"#392", "dVenc", tcDat, 10, 10, 0, d->dVenc, "Data de vencimento"},
            {"#393", "vDup", tcDe2, 1, 15, 0, d->vDup, "Valor da duplicata"},
        });
        Fecha(S("dup"));
    }
    Fecha(S("cobr"));
}

// The callers do not test the document type; the first line does it for them. Except in ve400, the
// group also says how the taker is treated, through one of tomaICMS, refCteAnu or tomaNaoICMS.
void TCTeW::EscreverInfCteSub(const TInfCteSub& s) {
    if (CTe.ide.tpCTe != tcSubstituto && CTe.ide.tpCTe != tcSubstCTeSimpl) return;
    const QString descDFe = S("Chave do DFe");
    const QString descNFe = S(kDescChaveNFe);
    Grupo(S("infCteSub"), S("#394"));
    Chave(S("#395"), S("chCte"), s.chCte, descDFe, descNFe);
    if (VersaoDF != ve400) {
        // The refCteAnu key comes from tomaNaoICMS when V2() holds and from the substitution
        // itself otherwise. If it is blank, tomaICMS is written; if it is filled, tomaICMS is
        // ignored even when it holds data.
        const QString anulacao = TrimControle(V2() ? s.tomaNaoICMS.refCteAnu : s.refCteAnu);
        if (anulacao.isEmpty()) {
            const TTomaICMS& t = s.tomaICMS;
            Grupo(S("tomaICMS"), S("#396"));
            // The first filled reference wins: refNFe, then refNF judged by its CNPJCPF, then
            // refCte. With refNFe and refCte both filled, just refNFe is written; with none
            // filled, refCte is still requested, with an empty key.
            if (!TrimControle(t.refNFe).isEmpty()) {
                Chave(S("#397"), S("refNFe"), t.refNFe, descDFe, descNFe);
            } else if (!TrimControle(t.refNF.CNPJCPF).isEmpty()) {
                const TRefNF& r = t.refNF;
                Grupo(S("refNF"), S("#398"));
                CNPJCPF(S("#399"), S("#400"), r.CNPJCPF);
                Campos({
                    {"#401", "mod", tcStr, 2, 2, 1, r.modelo, "Modelo do Documento Fiscal"},
                    {"#402", "serie", tcInt, 1, 3, 1, r.serie, "Série do Documento Fiscal"},
                    {"#403", "subserie", tcInt, 1, 3, 0, r.subserie, "Série do Documento Fiscal"},
                    {"#404", "nro", tcInt, 1, 6, 1, r.nro, "Numero do Documento Fiscal"},
                    {"#405", "valor", tcDe2, 1, 15, 1, r.valor, "Valor do documento"},
                    {"#406", "dEmi", tcDat, 10, 10, 1, r.dEmi, "Data de emissão"},
                });
                Fecha(S("refNF"));
            } else {
                Chave(S("#407"), S("refCte"), t.refCte, descDFe, descNFe);
            }
            Fecha(S("tomaICMS"));
        } else if (!V2()) {
            Chave(S("#372"), S("refCteAnu"), s.refCteAnu, descDFe, descNFe);
        } else {
            Grupo(S("tomaNaoICMS"), S("#408"));
            Chave(S("#409"), S("refCteAnu"), s.tomaNaoICMS.refCteAnu, descDFe, descNFe);
            Fecha(S("tomaNaoICMS"));
        }
    }
    // Written just for tiSim, so another value leaves no element at all. It stands outside the
    // version test above and so also reaches ve400 documents.
    Campos({{"#385", "indAlteraToma", tcStr, 1, 1, 0, TIndicadorToStr(s.indAlteraToma),
             "Indicador de alteração de Tomador", !V2() && s.indAlteraToma == tiSim}});
    Fecha(S("infCteSub"));
}

void TCTeW::EscreverInfGlobalizado() {
    Grupo(S("infGlobalizado"), S("#386"));
    Campos({{"#387", "xObs", tcStr, 15, 256, 1, CTe.infCTeNorm.infGlobalizado.xObs, "Observação"}});
    Fecha(S("infGlobalizado"));
}

void TCTeW::EscreverInfServVinc() {
    const TInfCTeMultimodalCollection& lista = CTe.infCTeNorm.infServVinc.infCTeMultimodal;
    // Returning here keeps an empty infServVinc group out of the XML.
    if (lista.Count() == 0) return;
    Grupo(S("infServVinc"), S("#388"));
    for (const auto& m : lista) {
        Grupo(S("infCTeMultimodal"), S("#389"));
        Campos(
            {{"#390", "chCTeMultimodal", tcStr, 44, 44, 1, m->chCTeMultimodal, "Chave do CT-e Multimodal"}});
        Fecha(S("infCTeMultimodal"));
    }
    Limite(lista.Count(), 999, S("#389"), S("infCTeMultimodal"), S("Informações do CT-e Multimodal"));
    Fecha(S("infServVinc"));
}

void TCTeW::EscreverInfServico() {
    const TInfServico& s = CTe.infCTeNorm.infServico;
    Grupo(S("infServico"), S("#132"));
    Campos({{"#133", "xDescServ", tcStr, 1, 30, 1, s.xDescServ, "Descrição do Serviço"}});
    // qCarga is mandatory inside infQ, so a zero quantity has to drop the whole group and not just
    // the field.
    if (double(s.qCarga) > 0) {
        Grupo(S("infQ"), S("#134"));
        Campos({{"#135", "qCarga", tcDe4, 1, 15, 1, s.qCarga, "Quantidade de Carga"}});
        Fecha(S("infQ"));
    }
    Fecha(S("infServico"));
}

// An entry is identified either by its BP-e key or by number and date; when chBPe is filled, nDoc,
// serie, subserie, dEmi and vDoc are not written even if they hold data.
void TCTeW::EscreverInfDocRef() {
    const TinfDocRefCollection& lista = CTe.infCTeNorm.infDocRef;
    for (const auto& d : lista) {
        Grupo(S("infDocRef"), S("#136"));
        // Reduced to digits so that a key typed with spaces or dots is measured against 44 and
        // validated as bare digits.
        const QString chBPe = SomenteDigitos(d->chBPe);
        if (!d->chBPe.isEmpty())
            Campos({{"#137", "chBPe", tcStr, 44, 44, 1, chBPe, "Chave do BP-e"}});
        else
            Campos({
                {"#137", "nDoc", tcEsp, 1, 20, 1, SomenteDigitos(d->nDoc), "Número da Nota Fiscal"},
                {"#138", "serie", tcStr, 1, 3, 0, d->serie, "Série do Documento Fiscal"},
                {"#139", "subserie", tcStr, 1, 3, 0, d->subserie, "Série do Documento Fiscal"},
                {"#140", "dEmi", tcDat, 10, 10, 1, d->dEmi, "Data de emissão"},
                {"#141", "vDoc", tcDe2, 1, 15, 0, d->vDoc, "Valor Total do DF-e"},
            });
        // The length limits in the table say nothing about the content of the key; ValidarChave
        // tests that, and Invalido gets the same id #137. Entries given by number have no digits
        // here and skip the test.
        if (!chBPe.isEmpty() && !ValidarChave(chBPe)) Invalido(S("#137"), S("chBPe"), S("Chave do BP-e"));
        Fecha(S("infDocRef"));
    }
    Limite(lista.Count(), 990, S("#136"), S("infDocRef"), QString());
}

// Each GTV-e is given by its key, with its value components nested under it in list order. An
// empty list writes no group.
void TCTeW::EscreverInfGTVe() {
    const TinfGTVeCollection& lista = CTe.infCTeNorm.infGTVe;
    for (const auto& g : lista) {
        Grupo(S("infGTVe"), S("#"));
        Campos({{"#", "chCTe", tcStr, 44, 44, 1, g->chCTe, "Chave do DFe"}});
        for (const auto& c : g->Comp) {
            Grupo(S("Comp"), S("#"));
            Campos({
                {"#", "tpComp", tcStr, 1, 1, 1, TpCompGTVeToStr(c->tpComp), "Tipo de Componente"},
                {"#", "vComp", tcDe2, 1, 15, 1, c->vComp, "Valor do Componente"},
                {"#", "xComp", tcStr, 1, 15, 0, c->xComp, "Descrição do Componente"},
            });
            Fecha(S("Comp"));
        }
        Fecha(S("infGTVe"));
    }
    Limite(lista.Count(), 999, S("#"), S("infGTVe"), S("Informações do GTVe"));
}

} // namespace qelt::fiscal::cte
