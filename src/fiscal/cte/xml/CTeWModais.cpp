// The air, waterway, rail, pipeline and multimodal groups of infModal.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"
#include "fiscal/cte/xml/TextosCTeW.h"

namespace qelt::fiscal::cte {

using namespace escritacte;

// Writes the flight fields and then the tariff and cargo groups, whose order depends on V2(). The
// two groups are held in lambdas so that each is written out once and called in either order.
void TCTeW::EscreverAereo(const TAereo& a) {
    Grupo(S("aereo"), S("#01"));
    Campos({
        {"#02", "nMinu", tcInt, 9, 9, 0, a.nMinu, "Número da Minuta"},
        {"#03", "nOCA", tcStr, 11, 11, 0, a.nOCA, "Número Operacional do Conhecimento Aéreo"},
        {"#04", "dPrevAereo", tcDat, 10, 10, 0, a.dPrevAereo, "Data prevista de entrega"},
        {"#05", "xLAgEmi", tcStr, 1, 20, 0, a.xLAgEmi, "Identificação do Emissor", V2()},
        {"#06", "IdT", tcStr, 1, 14, 0, a.IdT, "Identificação Interna do Tomador", V2()},
    });
    auto tarifa = [&] {
        Grupo(S("tarifa"), S("#07"));
        Campos({
            {"#08", "CL", tcStr, 1, 2, 1, a.tarifa.CL, "Classe"},
            {"#09", "cTar", tcStr, 1, 4, 0, a.tarifa.cTar, "Código da Tarifa"},
            {"#10", "vTar", tcDe2, 1, 15, 1, a.tarifa.vTar, "Valor da Tarifa"},
        });
        Fecha(S("tarifa"));
    };
    // Collects the cargo details and opens the group only if one of them will be written.
    auto natCarga = [&] {
        const TNatCarga& n = a.natCarga;
        // cIMP counts only when V2() is true because its row below has the same condition. Without
        // that, a model with only cIMP filled would open an empty natCarga.
        const bool escrever = !TrimControle(n.xDime).isEmpty() || n.cinfManu.Count() > 0 ||
                              (V2() && !TrimControle(n.cIMP).isEmpty());
        if (!escrever) return;
        Grupo(S("natCarga"), S("#11"));
        Campos({{"#12", "xDime", tcStr, 5, 14, 0, n.xDime, "Dimensão"}});
        for (const auto& m : n.cinfManu) {
            // The handling code has two tables of text, and V2() must pick the same one as the
            // shortest length in the next row: one character if it is true, two if not.
            const QString codigo = V2() ? TpInfManuToStrV2(m->nInfManu) : TpInfManuToStr(m->nInfManu);
            Campos({{"#13", "cInfManu", tcInt, V2() ? 1 : 2, 2, 0, codigo, "Informações de Manuseio"}});
        }
        Campos({{"#14", "cIMP", tcStr, 3, 3, 1, n.cIMP, "Carga Especial", V2()}});
        Fecha(S("natCarga"));
    };
    // The elements are in sequence, so swapping these calls would put the groups in the wrong
    // place. The dangerous goods in peri belong to the second order only.
    if (V2()) {
        tarifa();
        natCarga();
    } else {
        natCarga();
        tarifa();
        EscreverPeri(a.peri);
    }
    Fecha(S("aereo"));
}

// Writes the ship, its barges, the voyage and the containers with their seals and documents.
// Several rows depend on V2(), and tpNav even changes its place: required in the middle if it is
// true, optional at the very end if not.
void TCTeW::EscreverAquav(const TAquav& a) {
    Grupo(S("aquav"), S("#01"));
    Campos({
        {"#02", "vPrest", tcDe2, 1, 15, 1, a.vPrest, "Valor da prestação BC do AFRMM"},
        {"#03", "vAFRMM", tcDe2, 1, 15, 1, a.vAFRMM, "Valor da AFRMM"},
        {"#04", "nBooking", tcStr, 1, 10, 0, a.nBooking, "Número do Booking", V2()},
        {"#05", "nCtrl", tcStr, 1, 10, 0, a.nCtrl, "Número de Controle", V2()},
        {"#06", "xNavio", tcStr, 1, 60, 1, a.xNavio, "Identificação do Navio"},
    });
    for (const auto& b : a.balsa) {
        Grupo(S("balsa"), S("#07"));
        Campos({{"#08", "xBalsa", tcStr, 1, 60, 1, b->xBalsa, "Identificador da Balsa"}});
        Fecha(S("balsa"));
    }
    // All barges have been written by now; the limit of three is applied to the count of the list,
    // not inside the loop.
    Limite(a.balsa.Count(), 3, S("#07"), S("balsa"), S("Identificador da Balsa"));
    Campos({
        {"#09", "nViag", tcStr, 1, 10, 0, a.nViag, "Número da Viagem"},
        {"#10", "direc", tcStr, 1, 1, 1, DirecaoToStr(a.direc), "Direção"},
        {"#11", "prtEmb", tcStr, 1, 60, 0, a.prtEmb, "Porto de Embarque", V2()},
        {"#12", "prtTrans", tcStr, 1, 60, 0, a.prtTrans, "Porto de Transbordo", V2()},
        {"#13", "prtDest", tcStr, 1, 60, 0, a.prtDest, "Porto de Destino", V2()},
        {"#14", "tpNav", tcStr, 1, 1, 1, TpNavegacaoToStr(a.tpNav), "Tipo de Navegação", V2()},
        {"#15", "irin", tcStr, 1, 10, 1, a.irin, "Irin do navio sempre deverá ser informado"},
    });
    for (const auto& c : a.detCont) {
        Grupo(S("detCont"), S("#16"));
        Campos({{"#17", "nCont", tcStr, 1, 20, 1, c->nCont, "Identificação do Container"}});
        // Seals are nested in their container, and the limit of three applies to each container by
        // itself: two containers with three seals each are within it.
        for (const auto& l : c->Lacre) {
            Grupo(S("lacre"), S("#18"));
            Campos({{"#19", "nLacre", tcStr, 1, 20, 1, l->nLacre, "Número dos Lacres"}});
            Fecha(S("lacre"));
        }
        Limite(c->Lacre.Count(), 3, S("#18"), S("lacre"), S("Número dos Lacres"));
        const TInfDocAquav& d = c->infDoc;
        // infDoc is opened only for a container with at least one document, so a container without
        // any has just its number and seals.
        if (d.infNF.Count() > 0 || d.infNFe.Count() > 0) {
            Grupo(S("infDoc"), S("#20"));
            for (const auto& nf : d.infNF) {
                Grupo(S("infNF"), S("#21"));
                // nDoc is cut down to its digits before it is checked for length, so 12.345 goes
                // out as 12345.
                Campos({
                    {"#22", "serie", tcStr, 1, 3, 1, nf->serie, "Série do Documento Fiscal"},
                    {"#23", "nDoc", tcEsp, 1, 20, 1, SomenteDigitos(nf->nDoc), "Número da Nota Fiscal"},
                    {"#24", "unidRat", tcDe2, 1, 5, 0, nf->unidRat, "Quantidade Rateada"},
                });
                Fecha(S("infNF"));
            }
            Limite(d.infNF.Count(), 999, S("#21"), S("infNF"), S("Informações da Nota Fiscal"));
            const QString descChave = S("Chave de acesso das NF-e referenciadas");
            for (const auto& nfe : d.infNFe) {
                Grupo(S("infNFe"), S("#25"));
                // The key goes through Chave and not through a table row, with the same text given
                // as both of its descriptions.
                Chave(S("#26"), S("chave"), nfe->chave, descChave, descChave, tcStr);
                Campos({{"#27", "unidRat", tcDe2, 1, 5, 0, nfe->unidRat, "Quantidade Rateada"}});
                Fecha(S("infNFe"));
            }
            Limite(d.infNFe.Count(), 999, S("#25"), S("infNFe"), S("Informações da Nota Fiscal"));
            Fecha(S("infDoc"));
        }
        Fecha(S("detCont"));
    }
    // Applies to the containers of the whole group, whereas the two limits of 999 above start
    // afresh for each container.
    Limite(a.detCont.Count(), 999, S("#16"), S("detCont"), S("Detalhamento dos Containers"));
    // Second place of tpNav, with the opposite condition to the row before the containers, so the
    // field never appears twice.
    Campos({{"#28", "tpNav", tcStr, 1, 1, 0, TpNavegacaoToStr(a.tpNav), "Tipo de Navegação", !V2()}});
    Fecha(S("aquav"));
}

// Writes the traffic type, the mutual traffic group, the flow and, when V2() is true, the train
// and its wagons. The freight value and the railways involved have two homes: inside trafMut if
// V2() is false, directly in ferrov if it is true.
void TCTeW::EscreverFerrov(const TFerrov& f) {
    Grupo(S("ferrov"), S("#01"));
    Campos({{"#02", "tpTraf", tcStr, 1, 1, 1, TpTrafegoToStr(f.tpTraf), "Tipo de Tráfego"}});
    const TTrafMut& t = f.trafMut;
    // Only mutual traffic has this group. When V2() is false, any other traffic type therefore
    // writes neither vFrete nor the railways, even if the model holds them.
    if (f.tpTraf == ttMutuo) {
        Grupo(S("trafMut"), S("#03"));
        Campos({
            {"#04", "respFat", tcStr, 1, 1, 1, TrafegoMutuoToStr(t.respFat), "Responsável pelo Faturamento"},
            {"#05", "ferrEmi", tcStr, 1, 1, 1, TrafegoMutuoToStr(t.ferrEmi), "Ferrovia Emitente do CTe"},
        });
        if (!V2()) {
            // The key is optional, so it is checked only if it has digits; a blank one raises no
            // error.
            const QString digitos = SomenteDigitos(t.chCTeFerroOrigem);
            Campos({
                {"#06", "vFrete", tcDe2, 1, 15, 1, t.vFrete, "Valor Total do Frete"},
                {"#07", "chCTeFerroOrigem", tcStr, 44, 44, 0, t.chCTeFerroOrigem, "Chave do DFe", true,
                 !digitos.isEmpty() && !ValidarChave(digitos)},
            });
            EscreverFerroEnv(f);
        }
        Fecha(S("trafMut"));
    }
    Campos({{"#22", "fluxo", tcStr, 1, 10, 1, f.fluxo, "Fluxo Ferroviário"}});
    // In this branch freight and railways do not depend on the type of traffic. The model has a
    // vFrete both in f and in trafMut, and this one is read from f.
    if (V2()) {
        Campos({
            {"#07", "idTrem", tcStr, 1, 7, 0, f.idTrem, "Identificação do Trem"},
            {"#08", "vFrete", tcDe2, 1, 15, 1, f.vFrete, "Valor Total do Frete"},
        });
        EscreverFerroEnv(f);
        for (const auto& v : f.detVag) {
            Grupo(S("detVag"), S("#23"));
            Campos({
                {"#24", "nVag", tcInt, 8, 8, 1, v->nVag, "Identificação do vagão"},
                {"#25", "cap", tcDe2, 1, 5, 0, v->cap, "Capacidade em Toneladas"},
                {"#26", "tpVag", tcStr, 3, 3, 0, v->tpVag, "Tipo de Vagão"},
                {"#27", "pesoR", tcDe2, 1, 5, 1, v->pesoR, "Peso Real em Toneladas"},
                {"#28", "pesoBC", tcDe2, 1, 5, 1, v->pesoBC, "Peso Base de Calculo de Frete em Toneladas"},
            });
            Fecha(S("detVag"));
        }
        Limite(f.detVag.Count(), 990, S("#23"), S("detVag"), S("Identificação do vagão"));
    }
    Fecha(S("ferrov"));
}

// Writes the railways into whichever group the caller has open, trafMut or ferrov. It opens no
// group around the list, so an empty list leaves no trace.
void TCTeW::EscreverFerroEnv(const TFerrov& f) {
    for (const auto& e : f.ferroEnv) {
        // An entry with neither CNPJ nor name is skipped without a message; one of the two is
        // enough to write it, and the required fields are then checked as usual.
        if (TrimControle(e->CNPJ).isEmpty() && TrimControle(e->xNome).isEmpty()) continue;
        const TEnderFerro& d = e->enderFerro;
        Grupo(S("ferroEnv"), S("#09"));
        CNPJ(S("#10"), e->CNPJ);
        Campos({{"#11", "cInt", tcStr, 1, 10, 0, e->cInt, "Código interno da Ferrovia envolvida"}});
        // The row applies only if an IE was given, although it is marked as required. The check
        // against the state also depends on Opcoes.ValidarInscricoes and uses the state as it
        // stands in the model, before the copies below are made.
        Campos({{"#12", "IE", tcStr, 2, 14, 1, SomenteDigitos(e->IE), "Inscrição Estadual",
                 !TrimControle(e->IE).isEmpty(), Opcoes.ValidarInscricoes && !ValidarIE(e->IE, d.UF)}});
        Campos({{"#13", "xNome", tcStr, 2, 60, 1, e->xNome, "Razão social ou Nome"}});
        // Copies, because the model is constant and the next call works on variables that the
        // table then writes.
        int cMun = d.cMun;
        QString xMun = d.xMun, UF = d.UF;
        // Must come before the table: cMun, xMun and UF are written from the copies, while the
        // other address fields are read straight from the model.
        NormatizarMunicipio(cMun, xMun, UF, 1058);
        Grupo(S("enderFerro"), S("#14"));
        Campos({
            {"#15", "xLgr", tcStr, 2, 255, 1, d.xLgr, "Logradouro"},
            {"#16", "nro", tcStr, 1, 60, 0, d.nro, "Número do Logradouro"},
            {"#17", "xCpl", tcStr, 1, 60, 0, d.xCpl, "Complemento"},
            {"#18", "xBairro", tcStr, 2, 60, 0, d.xBairro, "Bairro"},
            {"#19", "cMun", tcInt, 7, 7, 1, cMun, "Código IBGE do município", true,
             !ValidarCodigoMunicipio(d.cMun)},
            {"#20", "xMun", tcStr, 2, 60, 1, xMun, "Nome do município"},
            {"#21", "CEP", tcInt, 8, 8, 0, d.CEP, "CEP"},
            {"#22", "UF", tcStr, 2, 2, 1, UF, "Sigla da UF", true, !ValidarUF(UF)},
        });
        Fecha(S("enderFerro"));
        Fecha(S("ferroEnv"));
    }
}

// Writes the tariff and the period of the service. The tariff is optional and uses tcDe6 where the
// other amounts in these groups use tcDe2; both dates are required.
void TCTeW::EscreverDuto(const TDuto& d) {
    Grupo(S("duto"), S("#01"));
    Campos({
        {"#02", "vTar", tcDe6, 1, 15, 0, d.vTar, "Valor da Tarifa"},
        {"#03", "dIni", tcDat, 10, 10, 1, d.dIni, "Data inicial"},
        {"#04", "dFim", tcDat, 10, 10, 1, d.dFim, "Data final"},
    });
    Fecha(S("duto"));
}

// Reads its data from CTe itself, unlike the other groups here, which are handed theirs by the
// caller.
void TCTeW::EscreverMultimodal() {
    const TMultimodal& m = CTe.infCTeNorm.multimodal;
    Grupo(S("multimodal"), S("#01"));
    Campos({
        {"#02", "COTM", tcStr, 1, 255, 1, m.COTM,
         "Número do Certificado do Operador de Transporte Multimodal"},
        {"#03", "indNegociavel", tcStr, 1, 1, 1, IndNegociavelToStr(m.indNegociavel), "Indicador Negociável"},
    });
    // The name of the insurer decides for the whole seg group. If xSeg is empty, a CNPJ, nApol or
    // nAver in the model is not written either.
    if (!V2() && !m.xSeg.isEmpty()) {
        Grupo(S("seg"), S("#04"));
        Grupo(S("infSeg"), S("#05"));
        Campos({{"#06", "xSeg", tcStr, 1, 30, 0, m.xSeg, "Nome da Seguradora"}});
        CNPJ(S("#07"), m.CNPJ);
        // infSeg has to be closed at this point, since the policy and endorsement numbers belong
        // to seg and not to the insurer.
        Fecha(S("infSeg"));
        Campos({
            {"#08", "nApol", tcStr, 1, 20, 0, m.nApol, "Número da Apólice"},
            {"#09", "nAver", tcStr, 1, 20, 0, m.nAver, "Número da Averbação"},
        });
        Fecha(S("seg"));
    }
    Fecha(S("multimodal"));
}

} // namespace qelt::fiscal::cte
