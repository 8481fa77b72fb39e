// The bodies of the GTV-e (origin, destination, valuables carried) and of the simplified
// CT-e (taker, cargo, service items, modal, billing, substitution, taxes, totals).
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"
#include "fiscal/cte/xml/TextosCTeW.h"

namespace qelt::fiscal::cte {

using namespace escritacte;

// Writes the bodies of the GTV-e and the simplified CT-e, mixing writers shared with the other
// bodies with groups of its own. The GTV-e body takes sender and recipient, then the two
// addresses, then the valuables and vehicles. The simplified body hands the shared cargo, billing
// and substitution writers the data at the top level of CTe, not the data in infCTeNorm, and puts
// charges, NF-e and earlier documents inside numbered det items. The calls in each body run in the
// order the elements are to appear.
void TCTeW::EscreverCorpoGTVe() {
    EscreverRem();
    EscreverDest();
    EscreverEndereco(CTe.origem, "origem", 117);
    EscreverEndereco(CTe.destino, "destino", 127);
    EscreverDetGTV();
}

// Ids follow from idBase: for origem at 117 the fields run from 118 to 126, so destino can start
// at 127 and detGTV at 137.
void TCTeW::EscreverEndereco(const TEnderEmit& e, const char* grupo, int idBase) {
    // An empty xLgr stands for an address that was not given, so the group is left out even if
    // other fields are filled.
    if (e.xLgr.isEmpty()) return;
    // Copies, because NormatizarMunicipio overwrites its arguments and e has to stay as it was
    // filled. The fixed 1058 keeps the address out of the foreign branch.
    int cMun = e.cMun;
    QString xMun = e.xMun, UF = e.UF;
    NormatizarMunicipio(cMun, xMun, UF, 1058);
    const int b = idBase;
    Grupo(S(grupo), IdCampo(b));
    Campos({
        {IdCampo(b + 1), "xLgr", tcStr, 2, 60, 1, e.xLgr, "Logradouro"},
        {IdCampo(b + 2), "nro", tcStr, 1, 60, 1, e.nro, "Número do Logradouro"},
        {IdCampo(b + 3), "xCpl", tcStr, 1, 60, 0, e.xCpl, "Complemento"},
        {IdCampo(b + 4), "xBairro", tcStr, 2, 60, 1, e.xBairro, "Bairro"},
        {IdCampo(b + 5), "cMun", tcInt, 7, 7, 1, cMun, "Código IBGE do município", true,
         !ValidarCodigoMunicipio(e.cMun)},
        {IdCampo(b + 6), "xMun", tcStr, 2, 60, 1, xMun, "Nome do município"},
        {IdCampo(b + 7), "CEP", tcInt, 8, 8, 0, e.CEP, "CEP"},
        {IdCampo(b + 8), "UF", tcStr, 2, 2, 1, UF, "Sigla da UF", true, !ValidarUF(UF)},
        {IdCampo(b + 9), "fone", tcStr, 7, 12, 0, SomenteDigitos(e.fone), "Telefone"},
    });
    Fecha(S(grupo));
}

void TCTeW::EscreverDetGTV() {
    const TdetGTV& d = CTe.detGTV;
    Grupo(S("detGTV"), S("#137"));
    for (const auto& e : d.infEspecie) {
        Grupo(S("infEspecie"), S("#138"));
        Campos({
            {"#139", "tpEspecie", tcStr, 1, 1, 1, EspecieToStr(e->tpEspecie), "Tipo de Espécie"},
            {"#140", "vEspecie", tcDe2, 1, 15, 1, e->vEspecie, "Valor em Espécie"},
            {"#141", "tpNumerario", tcStr, 1, 1, 1, TpNumerarioToStr(e->tpNumerario), "Tipo de Numerário"},
            {"#142", "xMoedaEstr", tcStr, 2, 60, 0, e->xMoedaEstr, "Nome da Moeda Estrangeira"},
        });
        Fecha(S("infEspecie"));
    }
    Limite(d.infEspecie.Count(), 999, S("#138"), S("infEspecie"), QString());
    Campos({{"#143", "qCarga", tcDe4, 1, 15, 1, d.qCarga, nullptr}});
    for (const auto& v : d.infVeiculo) {
        Grupo(S("infVeiculo"), S("#144"));
        Campos({
            {"#145", "placa", tcStr, 1, 7, 1, v->placa, "Placa do Veículo"},
            {"#146", "UF", tcStr, 2, 2, 0, v->UF, "Sigla da UF"},
            {"#147", "RNTRC", tcStr, 8, 8, 0, v->RNTRC,
             "Registro Nacional de Transportadores Rodoviários de Carga"},
        });
        Fecha(S("infVeiculo"));
    }
    Limite(d.infVeiculo.Count(), 999, S("#148"), S("infVeiculo"), QString());
    Fecha(S("detGTV"));
}

void TCTeW::EscreverCorpoSimp() {
    EscreverTomaParte(false);
    EscreverInfCarga(CTe.infCarga);
    EscreverDet();
    EscreverInfModalSimp();
    EscreverCobr(CTe.cobr);
    // Writes nothing unless tpCTe is tcSubstituto or tcSubstCTeSimpl, so other simplified
    // documents pass through here without a group.
    EscreverInfCteSub(CTe.infCteSub);
    EscreverImp();
    EscreverTotal();
}

void TCTeW::EscreverDet() {
    const char* descMun = "Código do Município onde o CT-e está sendo emitido";
    int n = 0;
    for (const auto& d : CTe.det) {
        // The opening text carries the attribute, so the first item opens as det nItem="1", while
        // Fecha below gets the bare name det. Numbers follow the list order without gaps.
        Grupo(S("det nItem=\"") + QString::number(++n) + u'"', S("#144"));
        Campos({
            {"#027", "cMunIni", tcInt, 7, 7, 1, d->cMunIni, descMun, true,
             !ValidarCodigoMunicipio(d->cMunIni)},
            {"#028", "xMunIni", tcStr, 2, 60, 1, d->xMunIni, "Nome do município"},
            {"#030", "cMunFim", tcInt, 7, 7, 1, d->cMunFim, descMun, true,
             !ValidarCodigoMunicipio(d->cMunFim)},
            {"#031", "xMunFim", tcStr, 2, 60, 1, d->xMunFim, "Nome do município"},
            {"#209", "vPrest", tcDe2, 1, 15, 1, d->vPrest, "Valor total da prestação do serviço"},
            {"#210", "vRec", tcDe2, 1, 15, 1, d->vRec, "Valor a Receber"},
        });
        EscreverComp(d->Comp);
        EscreverInfNFe(d->infNFe);
        EscreverInfDocAnt(d->infdocAnt);
        Fecha(S("det"));
    }
    Limite(CTe.det.Count(), 999, S("#148"), S("det"), QString());
}

// For each earlier CT-e it writes the key, tpPrest and then the NF-e carried in part, if listed.
// The 999 limit on infNFeTranspParcial counts per earlier CT-e, the 990 limit per det item.
void TCTeW::EscreverInfDocAnt(const TinfDocAntCollection& lista) {
    const QString desc = S("Chave de acesso das NF-e referenciadas");
    for (const auto& a : lista) {
        Grupo(S("infDocAnt"), S("#345"));
        Chave(S("#298"), S("chCTe"), a->chCTe, desc, desc);
        Campos({{"#349", "tpPrest", tcStr, 1, 1, 1, TpPrestToStr(a->tpPrest), "Tipo de Prestação"}});
        for (const auto& p : a->infNFeTranspParcial) {
            Grupo(S("infNFeTranspParcial"), S("#351"));
            Chave(S("#298"), S("chNFe"), p->chNFe, desc, desc);
            Fecha(S("infNFeTranspParcial"));
        }
        Limite(a->infNFeTranspParcial.Count(), 999, S("#351"), S("infNFeTranspParcial"),
               S("Documentos de transporte anterior"));
        Fecha(S("infDocAnt"));
    }
    Limite(lista.Count(), 990, S("#345"), S("infDocAnt"), S("Emissor do documento anterior"));
}

void TCTeW::EscreverInfModalSimp() {
    const TinfModal& m = CTe.infModal;
    // Each case opens infModal itself and breaks out to the shared Fecha. An unlisted mode returns
    // from default, because nothing was opened and Fecha would have no infModal to close. A new
    // mode needs its own AbrirInfModal and a break.
    switch (CTe.ide.modal) {
    case mdRodoviario:
        AbrirInfModal();
        EscreverRodo(m.rodo);
        break;
    case mdAereo:
        AbrirInfModal();
        EscreverAereo(m.aereo);
        break;
    case mdAquaviario:
        AbrirInfModal();
        EscreverAquav(m.aquav);
        break;
    default:
        return;
    }
    Fecha(S("infModal"));
}

// The totals are written as stored in CTe.total, not added up from the vPrest and vRec of the det
// items, so they must be worked out before writing.
void TCTeW::EscreverTotal() {
    Grupo(S("total"), S("#137"));
    Campos({
        {"#209", "vTPrest", tcDe2, 1, 15, 1, CTe.total.vTPrest, "Valor total da prestação do serviço"},
        {"#210", "vTRec", tcDe2, 1, 15, 1, CTe.total.vTRec, "Valor a Receber"},
    });
    Fecha(S("total"));
}

} // namespace qelt::fiscal::cte
