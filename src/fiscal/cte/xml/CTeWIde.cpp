// The identification group ide, with the taker groups and the route states, and the
// complement group compl.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"
#include "fiscal/cte/xml/TextosCTeW.h"

namespace qelt::fiscal::cte {

using namespace escritacte;

// Builds the group from tables of fields with method calls between them, because the order of rows
// and calls is the order of the elements in the document. In each row the numbers after the type
// are the shortest and longest length and then 1 for a required field or 0 for an optional one.
// The first boolean after the description decides whether the row applies, and the second reports
// a failed check. GTVe(), Simp(), CTeNormal(), OS() and V2() choose which rows and calls take
// part.
void TCTeW::EscreverIde() {
    const TIde& ide = CTe.ide;
    // Reduced to digits once, so that a reference without any digit counts as absent and is not
    // reported as a bad key.
    const QString refCTe = SomenteDigitos(ide.refCTe);
    Grupo(S("ide"), S("#004"));
    // cCT is padded on the left to its fixed eight places, so 1234 becomes 00001234. dhEmi has two
    // rows with opposite V2() conditions, of which exactly one applies: a date and time take 19
    // characters, and an offset such as -03:00 adds the six that make 25. indIEToma stands at this
    // place for OS() only; other kinds get it after the route.
    Campos({
        {"#005", "cUF", tcInt, 2, 2, 1, ide.cUF, "Código IBGE da UF", true, !ValidarCodigoUF(ide.cUF)},
        {"#006", "cCT", tcStr, 8, 8, 1, QString::number(ide.cCT).rightJustified(8, u'0'),
         "Código do Documento Fiscal"},
        {"#007", "CFOP", tcInt, 4, 4, 1, ide.CFOP, "CFOP"},
        {"#008", "natOp", tcStr, 1, 60, 1, ide.natOp, "Descrição da Natureza da Operação"},
        {"#009", "forPag", tcStr, 1, 1, 1, FormaPagamentoToStr(ide.forPag), "Indicador da forma de pagamento",
         V2()},
        {"#010", "mod", tcInt, 2, 2, 1, ide.modelo, "Modelo do Documento Fiscal"},
        {"#011", "serie", tcInt, 1, 3, 1, ide.serie, "Série do Documento Fiscal"},
        {"#012", "nCT", tcInt, 1, 9, 1, ide.nCT, "Numero do Documento Fiscal"},
        {"#013", "dhEmi", tcStr, 25, 25, 1, DataHoraUF(ide.dhEmi), "Data de emissão", !V2()},
        {"#013", "dhEmi", tcDatHor, 19, 19, 1, ide.dhEmi, "Data de emissão", V2()},
        {"#014", "tpImp", tcStr, 1, 1, 1, TpImpToStr(ide.tpImp),
         "Formato de Impressão do Documento Auxiliar"},
        {"#015", "tpEmis", tcStr, 1, 1, 1, TpEmisToStr(ide.tpEmis), "Tipo de Emissão"},
        {"#016", "cDV", tcInt, 1, 1, 1, ide.cDV, "Digito Verificador"},
        {"#017", "tpAmb", tcStr, 1, 1, 1, TpAmbToStr(ide.tpAmb), "Identificação do Ambiente"},
        {"#018", "tpCTe", tcStr, 1, 1, 1, TpCTeToStr(ide.tpCTe), "Tipo do Conhecimento"},
        {"#019", "procEmi", tcStr, 1, 1, 1, ProcEmiToStr(ide.procEmi), "Processo de emissão do DF-e",
         !GTVe()},
        {"#020", "verProc", tcStr, 1, 20, 1, ide.verProc, "Versão do processo de emissão"},
        {"#020", "indGlobalizado", tcStr, 1, 1, 0, TIndicadorToStr(ide.indGlobalizado),
         "Indicador de CT-e Globalizado", CTeNormal() && !V2() && ide.indGlobalizado == tiSim},
        {"#021", "refCTE", tcStr, 44, 44, 0, refCTe, "Chave de acesso do CT-e referenciado", V2(),
         !refCTe.isEmpty() && !ValidarChave(ide.refCTe)},
        {"#022", "cMunEnv", tcInt, 7, 7, 1, ide.cMunEnv, "Código do Município onde o CT-e está sendo emitido",
         true, !ValidarCodigoMunicipio(ide.cMunEnv)},
        {"#023", "xMunEnv", tcStr, 2, 60, 1, ide.xMunEnv, "Nome do município"},
        {"#024", "UFEnv", tcStr, 2, 2, 1, ide.UFEnv, "Sigla da UF", true, !ValidarUF(ide.UFEnv)},
        {"#025", "modal", tcStr, 2, 2, 1, TpModalToStr(ide.modal), "Tipo de Modal"},
        {"#026", "tpServ", tcStr, 1, 1, 1, TpServToStr(ide.tpServ), "Tipo do Serviço"},
        {"#035", "indIEToma", tcStr, 1, 1, 1, IndIEDestToStr(ide.indIEToma), "Indicador de I.E. do tomador",
         OS() && !V2()},
    });
    // Has to run between the two tables, since the start and end of the route come before retira.
    // A GTVe() document skips it and gives dhSaidaOrig and dhChegadaDest in the next table
    // instead.
    if (!GTVe()) EscreverInicioFim();
    Campos({
        {"#033", "retira", tcStr, 1, 1, 1, RetiraToStr(ide.retira), "Recebedor retira na Filial?",
         CTeNormal() || Simp()},
        {"#034", "xDetRetira", tcStr, 1, 160, 0, ide.xDetRetira, "Detalhes da Retirada",
         CTeNormal() || Simp()},
        {"#035", "indIEToma", tcStr, 1, 1, 1, IndIEDestToStr(ide.indIEToma), "Indicador de I.E. do tomador",
         (CTeNormal() || GTVe()) && !V2()},
        {"#013", "dhSaidaOrig", tcStr, 25, 25, 1, DataHoraUF(ide.dhSaidaOrig), "Data de emissão", GTVe()},
        {"#013", "dhChegadaDest", tcStr, 25, 25, 1, DataHoraUF(ide.dhChegadaDest), "Data de emissão", GTVe()},
    });
    // Both methods are called and each decides from toma4 whether it writes. With neither name nor
    // IE there, only the first writes; with a name, only the second.
    if (CTeNormal() || GTVe()) {
        EscreverToma3();
        EscreverToma4();
    }
    if (OS()) EscreverInfPercurso();
    // Every issue mode but the normal one carries its contingency entry, as the layout asks.
    const bool contingencia = ide.tpEmis != teNormal;
    // The two dhCont rows exclude each other through V2(), as those of dhEmi do. With teNormal
    // none of the three rows applies, so a dhCont or xJust left in the model is not written; in
    // the other modes both are required.
    Campos({
        {"#057", "dhCont", tcStr, 25, 25, 1, DataHoraUF(ide.dhCont), "Data e Hora da entrada em contingência",
         contingencia && !V2()},
        {"#057", "dhCont", tcDatHor, 19, 19, 1, ide.dhCont, "Data e Hora da entrada em contingência",
         contingencia && V2()},
        {"#058", "xJust", tcStr, 15, 256, 1, ide.xJust, "Justificativa da entrada em contingência",
         contingencia},
    });
    Fecha(S("ide"));
}

// Writes the start and end of the route in one of two shapes. Simp() gets the two states alone,
// both required and checked; the other callers get municipality code, name and state for each end,
// with strictness set by CTeNormal().
void TCTeW::EscreverInicioFim() {
    const TIde& ide = CTe.ide;
    if (Simp()) {
        Campos({
            {"#029", "UFIni", tcStr, 2, 2, 1, ide.UFIni, "Sigla da UF", true, !ValidarUF(ide.UFIni)},
            {"#032", "UFFim", tcStr, 2, 2, 1, ide.UFFim, "Sigla da UF", true, !ValidarUF(ide.UFFim)},
        });
        // Leaves before the longer table, which would write UFIni and UFFim a second time.
        return;
    }
    // Required in a CT-e, optional in a CT-e OS; checked only in a CT-e.
    const int oc = CTeNormal() ? 1 : 0;
    // Guards the checks below. When it is false, a cMunIni of 0 is just an optional field without
    // a value; without the guard the code check would report it as invalid.
    const bool c = CTeNormal();
    const char* descMun = "Código do Município onde o CT-e está sendo emitido";
    Campos({
        {"#027", "cMunIni", tcInt, 7, 7, oc, ide.cMunIni, descMun, true,
         c && !ValidarCodigoMunicipio(ide.cMunIni)},
        {"#028", "xMunIni", tcStr, 2, 60, oc, ide.xMunIni, "Nome do município"},
        {"#029", "UFIni", tcStr, 2, 2, oc, ide.UFIni, "Sigla da UF", true, c && !ValidarUF(ide.UFIni)},
        {"#030", "cMunFim", tcInt, 7, 7, oc, ide.cMunFim, descMun, true,
         c && !ValidarCodigoMunicipio(ide.cMunFim)},
        {"#031", "xMunFim", tcStr, 2, 60, oc, ide.xMunFim, "Nome do município"},
        {"#032", "UFFim", tcStr, 2, 2, oc, ide.UFFim, "Sigla da UF", true, c && !ValidarUF(ide.UFFim)},
    });
}

// Writes the short taker group, which holds only a code pointing at one of the parties of the
// document and no data of its own.
void TCTeW::EscreverToma3() {
    // A name in toma4 means the taker is described in full there, so this group stays out.
    if (!TrimControle(CTe.ide.toma4.xNome).isEmpty()) return;
    // The same content goes under three tag names. V2() is tested first and so wins over GTVe();
    // the closing call must use the same variable.
    const QString tag = V2() ? S("toma03") : GTVe() ? S("toma") : S("toma3");
    Grupo(tag, S("#035"));
    Campos({{"#036", "toma", tcStr, 1, 1, 1, TpTomadorToStr(CTe.ide.toma03.Toma), "Tomador do Serviço"}});
    Fecha(tag);
}

// Writes the taker that is described in full: the code first, then the party's data through
// EscreverTomaParte, all inside one group.
void TCTeW::EscreverToma4() {
    const TToma4& t = CTe.ide.toma4;
    // Either field is enough to write the group; it is left out only when both are blank after
    // trimming.
    if (TrimControle(t.IE).isEmpty() && TrimControle(t.xNome).isEmpty()) return;
    const QString tag = GTVe() ? S("tomaTerceiro") : S("toma4");
    Grupo(tag, S("#037"));
    Campos({{"#038", "toma", tcStr, 1, 1, 1, TpTomadorToStr(t.toma), "Tomador do Serviço"}});
    EscreverTomaParte(true);
    Fecha(tag);
}

// Writes one group per state of the route, in list order. An empty list writes nothing.
void TCTeW::EscreverInfPercurso() {
    const TinfPercursoCollection& lista = CTe.ide.infPercurso;
    for (const auto& item : lista) {
        Grupo(S("infPercurso"), S("#023"));
        Campos({{"#024", "UFPer", tcStr, 2, 2, 1, item->UFPer, "Sigla da UF do percurso do veículo"}});
        Fecha(S("infPercurso"));
    }
    // The count is tested after the loop, so the loop does not cut the list: a 26th state is
    // written before the limit of 25 is applied.
    Limite(lista.Count(), 25, S("#023"), S("infPercurso"), QString());
}

// Tells whether EscreverCompl would have nothing to write. Each test carries the same document
// condition as the matching write there, so data that this kind of document does not use cannot
// open an empty compl group. A field added to one method has to be added to the other.
bool TCTeW::ComplVazio() const {
    const TCompl& c = CTe.Compl;
    auto vazio = [](const QString& s) { return TrimControle(s).isEmpty(); };
    const bool fluxo =
        !vazio(c.fluxo.xOrig) || !vazio(c.fluxo.xDest) || !vazio(c.fluxo.xRota) || c.fluxo.pass.Count() > 0;
    // Needs both choices made, the reverse of the early exit in EscreverEntrega. A date type
    // without an hour type counts as no delivery at all.
    const bool entrega = c.Entrega.TipoData != tdNaoInformado && c.Entrega.TipoHora != thNaoInformado;
    bool algo = !vazio(c.xCaracAd) || !vazio(c.xCaracSer) || !vazio(c.xObs) || c.ObsCont.Count() > 0 ||
                c.ObsFisco.Count() > 0;
    // xEmi counts only where its row applies, so a Simp() document with nothing but xEmi filled is
    // empty.
    if (!Simp()) algo = algo || !vazio(c.xEmi);
    if (!GTVe()) algo = algo || fluxo;
    if (CTeNormal()) algo = algo || entrega || !vazio(c.origCalc) || !vazio(c.destCalc);
    return !algo;
}

// Writes the group in a fixed order: characteristics, flow, delivery, calculation places, free
// text and then the two lists of notes. The optional parts test their own data.
void TCTeW::EscreverCompl() {
    if (ComplVazio()) return;
    const TCompl& c = CTe.Compl;
    Grupo(S("compl"), S("#059"));
    Campos({
        {"#060", "xCaracAd", tcStr, 1, 15, 0, c.xCaracAd, "Caracteristica adicional do transporte"},
        {"#061", "xCaracSer", tcStr, 1, 30, 0, c.xCaracSer, "Caracteristica adicional do serviço"},
        {"#062", "xEmi", tcStr, 1, 20, 0, c.xEmi, "Funcionário emissor do CTe", !Simp()},
    });
    // Skipped under the same condition as in ComplVazio; the two tests must stay equal.
    if (!GTVe()) EscreverFluxo();
    if (CTeNormal()) {
        EscreverEntrega();
        Campos({
            {"#088", "origCalc", tcStr, 2, 40, 0, c.origCalc,
             "Município origem para efeito de cálculo do frete"},
            {"#089", "destCalc", tcStr, 2, 40, 0, c.destCalc,
             "Município destino para efeito de cálculo do frete"},
        });
    }
    Campos({{"#090", "xObs", tcStr, 1, 2000, 0, c.xObs, "Observação"}});
    // The two lists share one method and differ in tag, field numbers and text length, 160
    // characters against 60.
    EscreverObs(c.ObsCont, "ObsCont", "#091", "#093", 160, "Observações de interesse do Contribuite");
    EscreverObs(c.ObsFisco, "ObsFisco", "#094", "#096", 60, "Observações de interesse do Fisco");
    Fecha(S("compl"));
}

// Writes origin, passages, destination and route. The fields are split over two tables because the
// pass groups have to stand between xOrig and xDest.
void TCTeW::EscreverFluxo() {
    const TFluxo& f = CTe.Compl.fluxo;
    // One passage is enough to keep the group, even if the three texts are blank.
    if (TrimControle(f.xOrig).isEmpty() && TrimControle(f.xDest).isEmpty() &&
        TrimControle(f.xRota).isEmpty() && f.pass.Count() == 0)
        return;
    Grupo(S("fluxo"), S("#063"));
    Campos({{"#064", "xOrig", tcStr, 1, 60, 0, f.xOrig, "Sigla ou código interno de Origem"}});
    for (const auto& p : f.pass) {
        Grupo(S("pass"), S("#065"));
        Campos({{"#066", "xPass", tcStr, 1, 15, 1, p->xPass, "Sigla ou código interno da Passagem"}});
        Fecha(S("pass"));
    }
    Limite(f.pass.Count(), 990, S("#065"), S("pass"), S("Passagens"));
    Campos({
        {"#067", "xDest", tcStr, 1, 60, 0, f.xDest, "Sigla ou código interno do Destino"},
        {"#068", "xRota", tcStr, 1, 10, 0, f.xRota, "Código da Rota de Entrega"},
    });
    Fecha(S("fluxo"));
}

namespace {

// The time of day of a delivery field, as the layout's hh:mm:ss.
QString HoraEntrega(const QDateTime& dt) {
    // An invalid time gives an empty string, which reaches a required row as a missing value. A
    // valid one loses its date: five past seven in the evening becomes 19:05:00, the eight
    // characters the rows ask for.
    return dt.isValid() ? dt.time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

} // namespace

// Writes exactly one date group and one hour group, each picked by its own switch. The tpPer and
// tpHor fields come from the chosen subrecord and not from TipoData or TipoHora, so whoever fills
// the model must keep them in agreement.
void TCTeW::EscreverEntrega() {
    const TEntrega& e = CTe.Compl.Entrega;
    // Both parts are needed; if either choice is missing, nothing is opened.
    if (e.TipoData == tdNaoInformado || e.TipoHora == thNaoInformado) return;
    const char* descPer = "Tipo de data/período programado para entrega";
    const char* descHor = "Tipo de hora para entrega";
    Grupo(S("Entrega"), S("#069"));
    switch (e.TipoData) {
    case tdSemData:
        Grupo(S("semData"), S("#070"));
        Campos({{"#071", "tpPer", tcStr, 1, 1, 1, TpDataPeriodoToStr(e.semData.tpPer), descPer}});
        Fecha(S("semData"));
        break;
    // Three types share comData because each needs a single date; only tpPer tells them apart in
    // the document.
    case tdNaData:
    case tdAteData:
    case tdApartirData:
        Grupo(S("comData"), S("#072"));
        Campos({
            {"#073", "tpPer", tcStr, 1, 1, 1, TpDataPeriodoToStr(e.comData.tpPer), descPer},
            {"#074", "dProg", tcDat, 10, 10, 1, e.comData.dProg, "Data programada"},
        });
        Fecha(S("comData"));
        break;
    case tdNoPeriodo:
        Grupo(S("noPeriodo"), S("#075"));
        Campos({
            {"#076", "tpPer", tcStr, 1, 1, 1, TpDataPeriodoToStr(e.noPeriodo.tpPer), descPer},
            {"#077", "dIni", tcDat, 10, 10, 1, e.noPeriodo.dIni, "Data inicial"},
            {"#078", "dFim", tcDat, 10, 10, 1, e.noPeriodo.dFim, "Data final"},
        });
        Fecha(S("noPeriodo"));
        break;
    // Already ruled out by the early exit; the label keeps the switch complete over the values it
    // handles.
    case tdNaoInformado:
        break;
    }
    switch (e.TipoHora) {
    case thSemHorario:
        Grupo(S("semHora"), S("#079"));
        Campos({{"#080", "tpHor", tcStr, 1, 1, 1, TpHorarioIntervaloToStr(e.semHora.tpHor), descHor}});
        Fecha(S("semHora"));
        break;
    case thNoHorario:
    case thAteHorario:
    case thApartirHorario:
        Grupo(S("comHora"), S("#081"));
        Campos({
            {"#082", "tpHor", tcStr, 1, 1, 1, TpHorarioIntervaloToStr(e.comHora.tpHor), descHor},
            {"#083", "hProg", tcStr, 8, 8, 1, HoraEntrega(e.comHora.hProg), "Hora programada"},
        });
        Fecha(S("comHora"));
        break;
    case thNoIntervalo:
        Grupo(S("noInter"), S("#084"));
        Campos({
            {"#085", "tpHor", tcStr, 1, 1, 1, TpHorarioIntervaloToStr(e.noInter.tpHor), descHor},
            {"#086", "hIni", tcStr, 8, 8, 1, HoraEntrega(e.noInter.hIni), "Hora inicial"},
            {"#087", "hFim", tcStr, 8, 8, 1, HoraEntrega(e.noInter.hFim), "Hora final"},
        });
        Fecha(S("noInter"));
        break;
    case thNaoInformado:
        break;
    }
    Fecha(S("Entrega"));
}

// Serves both lists of notes. The caller gives the tag, the numbers for messages and the longest
// text; the limit of ten entries is the same for both.
void TCTeW::EscreverObs(const TObsContCollection& lista, const char* tag, const char* idGrupo, const char* id,
                        int max, const char* desc) {
    for (const auto& o : lista) {
        // Escaped, so that a quote or an ampersand in the name cannot break the document.
        Grupo(S(tag) + S(" xCampo=\"") + EscaparXml(o->xCampo) + u'"', S(idGrupo));
        Campos({{id, "xTexto", tcStr, 1, max, 1, o->xTexto, desc}});
        // Closes with the bare tag, since the xCampo attribute belongs to the opening tag alone.
        Fecha(S(tag));
    }
    Limite(lista.Count(), 10, S(idGrupo), S(tag), S(desc));
}

} // namespace qelt::fiscal::cte
