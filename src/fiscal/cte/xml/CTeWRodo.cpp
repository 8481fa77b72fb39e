// The group infModal and the road modal groups: rodo of the CT-e and the simplified CT-e,
// rodoOS of the CT-e OS.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"
#include "fiscal/cte/xml/TextosCTeW.h"

namespace qelt::fiscal::cte {

using namespace escritacte;

// Opens infModal only, so whoever calls it must also close it. The version attribute travels
// inside the text given to Grupo, while the closing call in EscreverInfModal uses the bare name.
void TCTeW::AbrirInfModal() {
    Grupo(S("infModal versaoModal=\"") + VersaoModalCTeToStr(VersaoDF, CTe.ide.modal) + u'"', S("#366"));
}

// The modal in ide picks the one group written inside infModal. A modal with no case here leaves
// infModal open and closed with nothing in between.
void TCTeW::EscreverInfModal() {
    TInfCTeNorm& n = CTe.infCTeNorm;
    AbrirInfModal();
    switch (CTe.ide.modal) {
    case mdRodoviario:
        // Road is the only modal with two groups. A CT-e that is not CTeNormal gets rodoOS, which
        // EscreverRodoOS reads from infCTeNorm by itself, so n.rodo is ignored then.
        if (CTeNormal())
            EscreverRodo(n.rodo);
        else
            EscreverRodoOS();
        break;
    case mdAereo:
        EscreverAereo(n.aereo);
        break;
    case mdAquaviario:
        EscreverAquav(n.aquav);
        break;
    case mdFerroviario:
        EscreverFerrov(n.ferrov);
        break;
    case mdDutoviario:
        EscreverDuto(n.duto);
        break;
    case mdMultimodal:
        EscreverMultimodal();
        break;
    }
    Fecha(S("infModal"));
}

// RNTRC comes first in both layouts. Outside V2 only the collection orders follow, so tolls,
// vehicles, seals and drivers filled in the model are not written there.
void TCTeW::EscreverRodo(const TRodo& r) {
    Grupo(S("rodo"), S("#01"));
    RNTRC(S("#02"), r.RNTRC);
    if (V2()) {
        // EscreverRodo200 calls EscreverOcc itself, after its own three fields, so the orders are
        // written once on either branch.
        EscreverRodo200(r);
    } else {
        EscreverOcc(r);
    }
    Fecha(S("rodo"));
}

void TCTeW::EscreverOcc(const TRodo& r) {
    for (const auto& o : r.occ) {
        const TEmiOCC& e = o->emiOcc;
        Grupo(S("occ"), S("#06"));
        // A row holds the id, tag, type, shortest and longest length, 1 for a required or 0 for an
        // optional field, the value and its description. The order of the rows is the order of the
        // elements in the XML.
        Campos({
            {"#07", "serie", tcStr, 1, 3, 0, o->serie, "Série do Documento Fiscal"},
            {"#08", "nOcc", tcInt, 1, 6, 1, o->nOcc, "Número da Ordem de Coleta"},
            {"#09", "dEmi", tcDat, 10, 10, 1, o->dEmi, "Data de emissão"},
        });
        Grupo(S("emiOcc"), S("#10"));
        CNPJ(S("#11"), e.CNPJ);
        // IE is written through SomenteDigitos, but ValidarIE gets the text as it was filled in,
        // together with the UF, and only when ValidarInscricoes is on. The UF is checked
        // regardless of that option.
        Campos({
            {"#12", "cInt", tcStr, 1, 10, 0, e.cInt, "Código interno do emitente"},
            {"#13", "IE", tcStr, 2, 14, 1, SomenteDigitos(e.IE), "Inscrição Estadual", true,
             Opcoes.ValidarInscricoes && !ValidarIE(e.IE, e.UF)},
            {"#14", "UF", tcStr, 2, 2, 1, e.UF, "Código IBGE da UF", true, !ValidarUF(e.UF)},
            {"#15", "fone", tcStr, 7, 12, 0, SomenteDigitos(e.fone), "Telefone"},
        });
        Fecha(S("emiOcc"));
        Fecha(S("occ"));
    }
    // The loop has no cap: an eleventh order is written like the others, and the total is compared
    // with 10 only here, after the last one.
    Limite(r.occ.Count(), 10, S("#06"), S("occ"), S("Ordens de Coleta associados"));
}

// Ids #03 to #45 run in the order of the calls: own fields, occ, valePed, veic, lacRodo, moto.
// Moving a block changes the sequence of elements in the XML.
void TCTeW::EscreverRodo200(const TRodo& r) {
    Campos({
        {"#03", "dPrev", tcDat, 10, 10, 1, r.dPrev, "Data prevista de entrega"},
        {"#04", "lota", tcStr, 1, 1, 1, LotacaoToStr(r.lota), "Indicador de lotação"},
        {"#05", "CIOT", tcStr, 12, 12, 0, r.CIOT, "Código Identificador da Operação de Transporte"},
    });
    EscreverOcc(r);
    for (const auto& v : r.valePed) {
        Grupo(S("valePed"), S("#16"));
        Campos({
            {"#17", "CNPJForn", tcStr, 14, 14, 1, v->CNPJForn, "CNPJ(MF)"},
            {"#18", "nCompra", tcStr, 1, 20, 1, v->nCompra, "Número do Comprovante de Compra"},
            {"#19", "CNPJPg", tcStr, 14, 14, 0, v->CNPJPg, "CNPJ(MF)"},
            {"#20", "vValePed", tcDe2, 1, 15, 1, v->vValePed, "Valor do Vale-Pedagio"},
        });
        Fecha(S("valePed"));
    }
    Limite(r.valePed.Count(), 990, S("#16"), S("valePed"), S("Valor do Vale-Pedagio"));
    // Kept in a variable because it governs two blocks, veic and moto, that have the seals between
    // them. Unless lota is ltSim, both lists are left out and their limits are not checked, even
    // when they hold items.
    const bool lotacao = r.lota == ltSim;
    if (lotacao) {
        for (const auto& v : r.veic) {
            Grupo(S("veic"), S("#21"));
            Campos({
                {"#22", "cInt", tcStr, 1, 10, 0, v->cInt, "Código interno do Veículo"},
                {"#23", "RENAVAM", tcStr, 9, 11, 1, v->RENAVAM, "RENAVAM"},
                {"#24", "placa", tcStr, 1, 7, 1, v->placa, "Placa do Veículo"},
                {"#25", "tara", tcInt, 1, 6, 1, v->tara, "Tara em KG"},
                {"#26", "capKG", tcInt, 1, 6, 1, v->capKG, "Capacidade em KG"},
                {"#27", "capM3", tcInt, 1, 3, 1, v->capM3, "Capacidade em M3"},
                {"#28", "tpProp", tcStr, 1, 1, 1, TpPropriedadeToStr(v->tpProp), "Tipo de Proprietário"},
                {"#29", "tpVeic", tcStr, 1, 1, 1, TpVeiculoToStr(v->tpVeic), "Tipo de Veículo"},
                {"#30", "tpRod", tcStr, 2, 2, 1, TpRodToStr(v->tpRod), "Tipo de Rodado"},
                {"#31", "tpCar", tcStr, 2, 2, 1, TpCarToStr(v->tpCar), "Tipo de Carroceria"},
                {"#32", "UF", tcStr, 2, 2, 1, v->UF, "Código IBGE da UF", true, !ValidarUF(v->UF)},
            });
            const TProp& p = v->Prop;
            // Document, RNTRC or name is enough to open the owner's group. IE, UF or tpProp alone
            // is not, so an owner with just those filled is left out.
            if (!TrimControle(p.CNPJCPF).isEmpty() || !TrimControle(p.RNTRC).isEmpty() ||
                !TrimControle(p.xNome).isEmpty()) {
                Grupo(S("prop"), S("#33"));
                // Two ids are passed because the single text may be a CNPJ or a CPF.
                CNPJCPF(S("#34"), S("#35"), p.CNPJCPF);
                RNTRC(S("#36"), p.RNTRC);
                Campos({{"#37", "xNome", tcStr, 2, 60, 1, p.xNome, "Razão social ou Nome"}});
                // Left out when empty, so an owner without IE gives no element. The owner's own UF
                // goes along, not the vehicle's.
                if (!TrimControle(p.IE).isEmpty()) IEParte(S("#38"), p.IE, p.UF, false);
                Campos({
                    {"#39", "UF", tcStr, 2, 2, 1, p.UF, "Código IBGE da UF", true, !ValidarUF(p.UF)},
                    {"#40", "tpProp", tcStr, 1, 1, 1, TpPropToStr(p.tpProp), "Tipo de Proprietário"},
                });
                Fecha(S("prop"));
            }
            Fecha(S("veic"));
        }
        Limite(r.veic.Count(), 4, S("#21"), S("veic"), S("Veiculos"));
    }
    // Seals do not depend on lota: they are written for every load, between vehicles and drivers.
    for (const auto& l : r.lacRodo) {
        Grupo(S("lacRodo"), S("#41"));
        Campos({{"#42", "nLacre", tcStr, 1, 20, 1, l->nLacre, "Número dos Lacres"}});
        Fecha(S("lacRodo"));
    }
    Limite(r.lacRodo.Count(), 990, S("#41"), S("lacRodo"), S("Grupo de lacres"));
    if (lotacao) {
        for (const auto& m : r.moto) {
            Grupo(S("moto"), S("#43"));
            Campos({
                {"#44", "xNome", tcStr, 2, 60, 1, m->xNome, "Razão social ou Nome"},
                {"#45", "CPF", tcStr, 11, 11, 1, m->CPF, "CPF"},
            });
            Fecha(S("moto"));
        }
        Limite(r.moto.Count(), 990, S("#43"), S("moto"), QString());
    }
}

// Holds one vehicle and no lists, hence no loops and no Limite calls, and it does not look at V2.
void TCTeW::EscreverRodoOS() {
    const TRodoOS& r = CTe.infCTeNorm.rodoOS;
    Grupo(S("rodoOS"), S("#01"));
    // The two registrations exclude each other and TAF wins: with both filled, NroRegEstadual is
    // dropped. With both empty, the required NroRegEstadual row is the one handed over.
    if (!r.TAF.isEmpty())
        Campos({{"#02", "TAF", tcStr, 12, 12, 1, r.TAF, "Termo de Autorização de Fretamento"}});
    else
        Campos(
            {{"#03", "NroRegEstadual", tcStr, 25, 25, 1, r.NroRegEstadual, "Número do Registro Estadual"}});
    const TVeicOS& v = r.veic;
    // The plate decides for the whole group: without it RENAVAM, owner and UF are not written
    // either.
    if (!TrimControle(v.placa).isEmpty()) {
        Grupo(S("veic"), S("#04"));
        Campos({
            {"#05", "placa", tcStr, 1, 7, 1, v.placa, "Placa do Veículo"},
            {"#06", "RENAVAM", tcStr, 9, 11, 0, v.RENAVAM, "RENAVAM"},
        });
        const TPropOS& p = v.prop;
        // The road group's owner test also looks at RNTRC; here only the document and the name
        // count.
        if (!TrimControle(p.CNPJCPF).isEmpty() || !TrimControle(p.xNome).isEmpty()) {
            Grupo(S("prop"), S("#07"));
            CNPJCPF(S("#08"), S("#09"), p.CNPJCPF);
            if (!p.TAF.isEmpty())
                Campos({{"#10", "TAF", tcStr, 12, 12, 1, p.TAF, "Termo de Autorização de Fretamento"}});
            else
                Campos({{"#11", "NroRegEstadual", tcStr, 25, 25, 1, p.NroRegEstadual,
                         "Número do Registro Estadual"}});
            Campos({{"#12", "xNome", tcStr, 2, 60, 1, p.xNome, "Razão social ou Nome"}});
            if (!TrimControle(p.IE).isEmpty()) IEParte(S("#13"), p.IE, p.UF, false);
            Campos({
                {"#14", "UF", tcStr, 2, 2, 1, p.UF, "Código IBGE da UF", true, !ValidarUF(p.UF)},
                {"#15", "tpProp", tcStr, 1, 1, 1, TpPropToStr(p.tpProp), "Tipo de Proprietário"},
            });
            Fecha(S("prop"));
        }
        // Optional here, unlike the UF of a vehicle in rodo. The first half of the test keeps an
        // empty UF from being marked as invalid.
        Campos({{"#16", "UF", tcStr, 2, 2, 0, v.UF, "Código IBGE da UF", true,
                 !v.UF.isEmpty() && !ValidarUF(v.UF)}});
        Fecha(S("veic"));
    }
    const TinfFretamento& f = r.infFretamento;
    // Both conditions must hold: a charter type filled in for another kind of service is ignored.
    if (CTe.ide.tpServ == tsTranspPessoas && f.tpFretamento != tfNenhum) {
        Grupo(S("infFretamento"), S("#17"));
        // The last value of the dhViagem row is true only for tfEventual, which ties the date of
        // the trip to occasional charter.
        Campos({
            {"#18", "tpFretamento", tcStr, 1, 1, 1, TpFretamentoToStr(f.tpFretamento), "Tipo de Fretamento"},
            {"#19", "dhViagem", tcStr, 25, 25, 0, DataHoraUF(f.dhViagem), "Data / Hora da Viagem",
             f.tpFretamento == tfEventual},
        });
        Fecha(S("infFretamento"));
    }
    Fecha(S("rodoOS"));
}

} // namespace qelt::fiscal::cte
