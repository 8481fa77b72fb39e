/*
 * Describes the sections of the CT-e INI shared by several document kinds: header, complement,
 * parties, service values, closing groups and protocol. Each function builds key tables bound to
 * model fields and passes them to TVisitaCTeIni, so one table serves both reading and writing, and
 * its order is the order of the written keys. Where a value selects which further keys apply, it
 * is visited in a call of its own first, since a reading pass must have it in the model before
 * branching. VisitarCabecalho prepares the choice made by TipoIni, and VisitarEmit prepares the
 * default used by VisitarCUF.
 */
#include "fiscal/cte/ini/VisitaCTeIni.h"

#include "fiscal/nfe/ini/ValoresIni.h"

namespace qelt::fiscal::cte::ini {

namespace {

// The address block of the parties, in its key order.
TCamposIni Endereco(TEndereco& e, const char* cPais, const char* xPais) {
    // The two country arguments are defaults that differ by party: "1058" and "BRASIL" for sender
    // and recipient, "1058" and an empty name for [toma], "0" and an empty name for [toma4].
    return {Txt("xLgr", e.xLgr),
            Txt("nro", e.nro),
            Txt("xCpl", e.xCpl),
            Txt("xBairro", e.xBairro),
            Int("cMun", e.cMun),
            Txt("xMun", e.xMun),
            Int("CEP", e.CEP),
            Txt("UF", e.UF),
            Int("cPais", e.cPais, cPais),
            Txt("xPais", e.xPais).Padrao(S(xPais))};
}

TCamposIni Local(TLocColeta& l) {
    return {Txt("CNPJCPF", l.CNPJCPF), Txt("xNome", l.xNome), Txt("xLgr", l.xLgr),
            Txt("nro", l.nro),         Txt("xCpl", l.xCpl),   Txt("xBairro", l.xBairro),
            Int("cMun", l.cMun),       Txt("xMun", l.xMun),   Txt("UF", l.UF)};
}

// Appends b after a, so a party's own keys come before its address keys. The left operand is taken
// by value and can be extended without touching the caller's table. Callers spell out
// TCamposIni{...} because a bare braced list cannot be an operand.
TCamposIni operator+(TCamposIni a, const TCamposIni& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void Lista2(const TVisitaCTeIni& v, const char* base, TObsContCollection& lista) {
    // Sections are numbered with three digits, such as ObsCont001. Both spellings of the key are
    // given as stop keys, so an entry that uses only Campo also counts as present.
    v.Lista(S(base), {}, 3, {S("Campo"), S("xCampo")}, lista,
            [&](TObsContCollectionItem& o, const QString& n) {
                v.Secao(S(base) + n, {Txt("xCampo", o.xCampo).Tambem(S("Campo")).Vence(),
                                      Txt("xTexto", o.xTexto).Tambem(S("Texto")).Vence()});
            });
}

} // namespace

// Model 57 is divided further by tpCTe: tcSubstCTeSimpl gives Simplificado, tcNormal gives Normal.
// For 64 and 67 tpCTe plays no part, and any other model gives Outro, for which the caller visits
// no body.
TTipoIni TipoIni(const TCTe& cte) {
    switch (cte.ide.modelo) {
    case 57:
        return cte.ide.tpCTe == tcCTeSimp || cte.ide.tpCTe == tcSubstCTeSimpl ? TTipoIni::Simplificado
                                                                              : TTipoIni::Normal;
    case 64:
        return TTipoIni::GTVe;
    case 67:
        return TTipoIni::OS;
    default:
        return TTipoIni::Outro;
    }
}

void VisitarCabecalho(const TVisitaCTeIni& v, TCTe& cte, const TPadroesCTeIni& p) {
    // Built by hand because infCTe.versao is a number while the INI holds the layout's text.
    // Reading goes through the decimal parser, so "4.00" and "4,00" both store 4; writing converts
    // the number back through the version enumeration.
    TCampoIni versao;
    versao.chave = S("versao");
    versao.padrao = VersaoCTeToStr(p.VersaoDF);
    versao.atribuir = [&cte](const QString& t) { cte.infCTe.versao = TextoParaDecimalCTe(t); };
    versao.texto = [&cte] {
        bool ok = false;
        return VersaoCTeToStr(DblToVersaoCTe(ok, cte.infCTe.versao));
    };
    v.Secao(S("infCTe"), {versao});

    TIde& i = cte.ide;
    // When reading, this is the kind of the model before [ide] is read and says nothing about the
    // file. That is why simp and gtve below test v.Lendo(): a reading pass offers the full set of
    // keys, and only a writing pass trims them by kind.
    const TTipoIni tipo = TipoIni(cte);
    const bool simp = !v.Lendo() && tipo == TTipoIni::Simplificado;
    // The departure and arrival times are written for model 64 alone.
    const bool gtve = v.Lendo() || i.modelo == 64;
    // Switches a key off for writing while leaving it in its place in the table.
    auto se = [](bool escrever, TCampoIni c) {
        c.escrita = escrever;
        return c;
    };
    // Keys left out of the file take the defaults given here, for example model 57 and series 1;
    // the issue mode and the environment take theirs from the caller's p. nCT is limited to nine
    // digits.
    v.Secao(S("ide"),
            {
                Int("cCT", i.cCT),
                Int("CFOP", i.CFOP),
                Txt("natOp", i.natOp),
                CodigoCTeIni("forPag", i.forPag, StrToFormaPagamento, FormaPagamentoToStr, "0"),
                Int("mod", i.modelo, "57"),
                Int("serie", i.serie, "1"),
                Int("nCT", i.nCT, "0", 9),
                DataCTeIni("dhEmi", i.dhEmi, true),
                CodigoCTeIni("tpImp", i.tpImp, StrToTpImp, TpImpToStr, "1"),
                CodigoCTeIni("tpEmis", i.tpEmis, StrToTpEmis, TpEmisToStr).Padrao(QString::number(p.tpEmis)),
                CodigoCTeIni("tpAmb", i.tpAmb, StrToTpAmb, TpAmbToStr).Padrao(TpAmbToStr(p.Ambiente)),
                CodigoCTeIni("procEmi", i.procEmi, StrToProcEmi, ProcEmiToStr, "0"),
                Txt("verProc", i.verProc).Padrao(S("VIZeCTe")),
                DataCTeIni("dhCont", i.dhCont, true),
                Txt("xJust", i.xJust),
                CodigoCTeIni("tpCTe", i.tpCTe, StrToTpCTe, TpCTeToStr, "0"),
                Txt("refCTe", i.refCTe),
                Int("cMunEnv", i.cMunEnv),
                Txt("xMunEnv", i.xMunEnv),
                Txt("UFEnv", i.UFEnv),
                CodigoCTeIni("modal", i.modal, StrToTpModal, TpModalToStr, "01"),
                CodigoCTeIni("tpServ", i.tpServ, StrToTpServ, TpServToStr, "0"),
                se(!simp, Int("cMunIni", i.cMunIni)),
                se(!simp, Txt("xMunIni", i.xMunIni)),
                Txt("UFIni", i.UFIni),
                se(!simp, Int("cMunFim", i.cMunFim)),
                se(!simp, Txt("xMunFim", i.xMunFim)),
                Txt("UFFim", i.UFFim),
                CodigoCTeIni("retira", i.retira, StrToRetira, RetiraToStr, "0"),
                Txt("xDetRetira", i.xDetRetira).SoNaoVazio(),
                se(!simp,
                   CodigoCTeIni("indGlobalizado", i.indGlobalizado, StrToTIndicador, TIndicadorToStr, "0")),
                se(!simp, CodigoCTeIni("indIEToma", i.indIEToma, StrToIndIEDest, IndIEDestToStr, "1")),
                Int("cUF", i.cUF),
                se(gtve, DataCTeIni("dhSaidaOrig", i.dhSaidaOrig, true)),
                se(gtve, DataCTeIni("dhChegadaDest", i.dhChegadaDest, true)),
            });
    // The GTV-e names its taker in ide too.
    if (v.Lendo() || i.modelo != 67)
        v.Secao(S("toma3"), {CodigoCTeIni("toma", i.toma03.Toma, StrToTpTomador, TpTomadorToStr, "0")});
}

void VisitarCompl(const TVisitaCTeIni& v, TCompl& c) {
    const QString s = S("compl");
    TEntrega& e = c.Entrega;
    // TipoData must be in the model before the switch below, which uses it to choose the remaining
    // date keys. The same [compl] section is therefore visited in several steps.
    v.Secao(s, {Txt("xCaracAd", c.xCaracAd), Txt("xCaracSer", c.xCaracSer), Txt("xEmi", c.xEmi),
                Txt("xOrig", c.fluxo.xOrig), Txt("xDest", c.fluxo.xDest), Txt("xRota", c.fluxo.xRota),
                CodigoCTeIni("TipoData", e.TipoData, StrToTpDataPeriodo, TpDataPeriodoToStr, "-1")});
    // The key tpPer is the same in each case, but it is stored in a different record: semData,
    // comData or noPeriodo. The argument says which.
    auto per = [](TpcteTipoDataPeriodo& t) {
        return CodigoCTeIni("tpPer", t, StrToTpDataPeriodo, TpDataPeriodoToStr, "0");
    };
    switch (e.TipoData) {
    case tdSemData:
        v.Secao(s, {per(e.semData.tpPer)});
        break;
    case tdNaData:
    case tdAteData:
    case tdApartirData:
        // The scheduled date is handled as a date alone, while the two ends of a period below also
        // carry a time of day.
        v.Secao(s, {per(e.comData.tpPer), DataCTeIni("dProg", e.comData.dProg)});
        break;
    case tdNoPeriodo:
        v.Secao(s, {per(e.noPeriodo.tpPer), DataCTeIni("dIni", e.noPeriodo.dIni, true),
                    DataCTeIni("dFim", e.noPeriodo.dFim, true)});
        break;
    // With no date kind informed, neither tpPer nor a date is read or written.
    case tdNaoInformado:
        break;
    }
    // Same two steps as for the date: the kind of time first, then the keys it calls for.
    v.Secao(s,
            {CodigoCTeIni("TipoHora", e.TipoHora, StrToTpHorarioIntervalo, TpHorarioIntervaloToStr, "-1")});
    auto hor = [](TpcteTipoHorarioIntervalo& t) {
        return CodigoCTeIni("tpHor", t, StrToTpHorarioIntervalo, TpHorarioIntervaloToStr, "0");
    };
    switch (e.TipoHora) {
    case thSemHorario:
        v.Secao(s, {hor(e.semHora.tpHor)});
        break;
    case thNoHorario:
    case thAteHorario:
    case thApartirHorario:
        v.Secao(s, {hor(e.comHora.tpHor), HoraCTeIni("hProg", e.comHora.hProg)});
        break;
    case thNoIntervalo:
        // Both ends of the interval are times only; a missing one reads as midnight, the default
        // of HoraCTeIni.
        v.Secao(s, {hor(e.noInter.tpHor), HoraCTeIni("hIni", e.noInter.hIni),
                    HoraCTeIni("hFim", e.noInter.hFim)});
        break;
    case thNaoInformado:
        break;
    }
    v.Secao(s, {Txt("origCalc", c.origCalc), Txt("destCalc", c.destCalc), Txt("xObs", c.xObs)});

    // Passages are numbered PASS001, PASS002 and so on. An entry needs a value in xPass to be
    // read, so one with an empty xPass is written but not read back.
    v.Lista(S("PASS"), {}, 3, {S("xPass")}, c.fluxo.pass, [&](TPassCollectionItem& p, const QString& n) {
        v.Secao(S("PASS") + n, {Txt("xPass", p.xPass)});
    });
    Lista2(v, "ObsCont", c.ObsCont);
    Lista2(v, "ObsFisco", c.ObsFisco);
}

void VisitarToma4(const TVisitaCTeIni& v, TToma4& t) {
    // Reading skips the group when xNome is missing, empty or "FIM", leaving t as it was. Writing
    // passes true, so the section appears even when its fields are empty.
    if (!v.Guarda(S("toma4"), S("xNome"), true)) return;
    v.Secao(S("toma4"), TCamposIni{CodigoCTeIni("toma", t.toma, StrToTpTomador, TpTomadorToStr, "0"),
                                   Txt("CNPJCPF", t.CNPJCPF), Txt("IE", t.IE), Txt("xNome", t.xNome),
                                   Txt("xFant", t.xFant), Txt("fone", t.fone)} +
                            Endereco(t.enderToma, "0", "") + TCamposIni{Txt("email", t.email)});
}

void VisitarEmit(const TVisitaCTeIni& v, TEmit& e) {
    // The emitter's address has no country keys and ends with fone, so it is listed here and not
    // taken from Endereco. The UF stored here is needed later by VisitarCUF.
    TEnderEmit& a = e.enderEmit;
    v.Secao(S("emit"),
            {Txt("CNPJ", e.CNPJ), Txt("IE", e.IE), Txt("IEST", e.IEST), Txt("xNome", e.xNome),
             Txt("xFant", e.xFant), CodigoCTeIni("CRT", e.CRT, StrToCRTCTe, CRTCTeToStr), Txt("xLgr", a.xLgr),
             Txt("nro", a.nro), Txt("xCpl", a.xCpl), Txt("xBairro", a.xBairro), Int("cMun", a.cMun),
             Txt("xMun", a.xMun), Int("CEP", a.CEP), Txt("UF", a.UF), Txt("fone", a.fone)});
}

void VisitarToma(const TVisitaCTeIni& v, TToma& t) {
    // The deciding key is CNPJCPF here, not xNome as in [toma4]: a [toma] section with only a name
    // is ignored when reading.
    if (!v.Guarda(S("toma"), S("CNPJCPF"), true)) return;
    v.Secao(S("toma"), TCamposIni{CodigoCTeIni("toma", t.Toma, StrToTpTomador, TpTomadorToStr, "0"),
                                  CodigoCTeIni("indIEToma", t.indIEToma, StrToIndIEDest, IndIEDestToStr, "1"),
                                  Txt("CNPJCPF", t.CNPJCPF), Txt("IE", t.IE), Txt("xNome", t.xNome),
                                  Txt("xFant", t.xFant), Txt("ISUF", t.ISUF), Txt("email", t.email),
                                  Txt("fone", t.fone)} +
                           Endereco(t.enderToma, "1058", ""));
}

// With normal false, just the sender and the recipient are visited; the pickup place, the
// dispatcher, the receiver and the delivery place belong to the normal body.
void VisitarRemDest(const TVisitaCTeIni& v, TCTe& cte, bool normal) {
    TRem& r = cte.rem;
    v.Secao(S("rem"), TCamposIni{Txt("CNPJCPF", r.CNPJCPF), Txt("IE", r.IE), Txt("xNome", r.xNome),
                                 Txt("xFant", r.xFant), Txt("fone", r.fone), Txt("email", r.email)} +
                          Endereco(r.enderReme, "1058", "BRASIL"));
    if (normal) {
        v.Secao(S("locColeta"), Local(r.locColeta));
        TExped& x = cte.exped;
        v.Secao(S("Exped"), TCamposIni{Txt("CNPJCPF", x.CNPJCPF), Txt("IE", x.IE), Txt("xNome", x.xNome),
                                       Txt("fone", x.fone), Txt("email", x.email)} +
                                Endereco(x.enderExped, "1058", "BRASIL"));
        TReceb& b = cte.receb;
        v.Secao(S("Receb"), TCamposIni{Txt("CNPJCPF", b.CNPJCPF), Txt("IE", b.IE), Txt("xNome", b.xNome),
                                       Txt("fone", b.fone), Txt("email", b.email)} +
                                Endereco(b.enderReceb, "1058", "BRASIL"));
    }
    TDest& d = cte.dest;
    v.Secao(S("Dest"), TCamposIni{Txt("CNPJCPF", d.CNPJCPF), Txt("IE", d.IE), Txt("xNome", d.xNome),
                                  Txt("fone", d.fone), Txt("email", d.email), Txt("ISUF", d.ISUF)} +
                           Endereco(d.enderDest, "1058", "BRASIL"));
    if (normal) v.Secao(S("locEnt"), Local(d.locEnt));
}

// A CT-e read without [vPrest] would carry a service of zero: the file lost the group.
void VisitarVPrest(const TVisitaCTeIni& v, TVPrest& p) {
    // Tested before any value is stored. With ExigirGrupos false, as for a fragment, the missing
    // section passes and the amounts are left to the ordinary key reading.
    if (v.Lendo() && v.ExigirGrupos && !v.Existe(S("vPrest")))
        throw EVizeException(
            QStringLiteral("INI do CT-e sem o grupo dos valores da prestação (seção [vPrest])"));
    // every key of these sections is required: a value left out would read as 0
    const auto secao = [&v](const QString& nome, TCamposIni campos) {
        // The table is the lambda's own copy, so the mark does not reach other uses of the fields.
        // The writing branch of Secao does not look at it.
        for (TCampoIni& c : campos)
            c.obrigatoria = true;
        // Comes before Secao so that a missing key is refused before any field of this section is
        // assigned.
        if (v.Lendo() && v.ExigirGrupos) nfe::ExigirChavesIni(v.Ini(), nome, campos);
        v.Secao(nome, campos);
    };
    secao(S("vPrest"), {Moe("vTPrest", p.vTPrest), Moe("vRec", p.vRec)});
    // xNome decides whether a component exists, and then vComp is required too: a [Comp001] with a
    // name and no vComp is refused when groups are required, instead of adding a component of
    // zero.
    v.Lista(S("Comp"), {}, 3, {S("xNome")}, p.Comp, [&](TCompCollectionItem& c, const QString& n) {
        secao(S("Comp") + n, {Txt("xNome", c.xNome), Moe("vComp", c.vComp)});
    });
}

void VisitarFechamento(const TVisitaCTeIni& v, TCTe& cte) {
    if (v.Lendo()) {
        // Read by hand and not through Lista, because the stop test applies to the digits left
        // after cleaning. Numero gives "01" for the first entry and the prefix makes it autXML01.
        for (int i = 1; i <= nfe::LimiteListaIni(2); ++i) {
            QString doc =
                v.Ini()
                    .Valor(TVisitaCTeIni::Numero(S("autXML"), {}, i, 2).prepend(S("autXML")), S("CNPJCPF"))
                    .value_or(QString());
            // Punctuation is dropped before storing: "12.345-6" becomes "123456".
            doc.removeIf([](QChar c) { return !c.isDigit(); });
            // The first entry without digits ends the list: with autXML02 empty, autXML03 is not
            // read.
            if (doc.isEmpty()) break;
            cte.autXML.New()->CNPJCPF = doc;
        }
    } else {
        // Written as stored, without removing punctuation; Numero raises when the list outgrows
        // two digits.
        for (int i = 0; i < cte.autXML.Count(); ++i)
            v.Secao(S("autXML") + TVisitaCTeIni::Numero(S("autXML"), {}, i + 1, 2),
                    {Txt("CNPJCPF", cte.autXML[i].CNPJCPF)});
    }
    TinfRespTec& r = cte.infRespTec;
    // Existe without a second argument is true when writing, so this section and the next are
    // written even if empty. When reading, an absent section leaves the model's values alone.
    if (v.Existe(S("infRespTec")))
        v.Secao(S("infRespTec"), {Txt("CNPJ", r.CNPJ), Txt("xContato", r.xContato), Txt("email", r.email),
                                  Txt("fone", r.fone)});
    if (v.Existe(S("infCTeSupl"))) v.Secao(S("infCTeSupl"), {Txt("qrCodCTe", cte.infCTeSupl.qrCodCTe)});
}

void VisitarCUF(const TVisitaCTeIni& v, TCTe& cte) {
    // The writer has already put cUF in [ide] through VisitarCabecalho.
    if (!v.Lendo()) return;
    const int codigo = UFToCodigoUF(cte.Emit.enderEmit.UF);
    // Only codes from 1 to 98 serve as a default: 35 gives "35", while 99, 0 or a negative result
    // gives "0".
    const QString padrao = QString::number(codigo > 0 && codigo < 99 ? codigo : 0);
    // Visits a key the header has already read, this time with a default that depends on the
    // emitter. A cUF present in the file still prevails; only a missing one takes the derived
    // code.
    v.Secao(S("ide"), {Int("cUF", cte.ide.cUF).Padrao(padrao)});
}

void VisitarAnulacaoEProtocolo(const TVisitaCTeIni& v, TCTe& cte, bool anulacao) {
    // Reading needs a value in chCte; writing needs a key in the model, so a document without an
    // annulment gets no empty section.
    if (anulacao && v.Guarda(S("infCteAnu"), S("chCte"), !cte.infCteAnu.chCTe.isEmpty()))
        v.Secao(S("infCteAnu"), {Txt("chCte", cte.infCteAnu.chCTe), DataCTeIni("dEmi", cte.infCteAnu.dEmi)});
    TProcCTe& p = cte.procCTe;
    // When writing, cStat 0 means there is no answer to record and the section is left out. When
    // reading, the section's presence is enough, whatever its cStat.
    if (!v.Existe(S("procCTe"), p.cStat != 0)) return;
    // An unreadable moment of the answer is no reason to refuse the document.
    TCampoIni recebido = DataCTeIni("dhRecbto", p.dhRecbto, true);
    // Only the storing side is replaced; the text written for dhRecbto still comes from
    // DataCTeIni. The catch is limited to EVizeException, so errors of other types still reach the
    // caller.
    recebido.atribuir = [&p](const QString& t) {
        try {
            p.dhRecbto = nfe::DataIni(t);
        } catch (const EVizeException&) {
            // Leaves an invalid date-time, so a moment from an earlier reading does not survive
            // beside the new protocol data.
            p.dhRecbto = {};
        }
    };
    v.Secao(S("procCTe"),
            {CodigoCTeIni("tpAmb", p.tpAmb, StrToTpAmb, TpAmbToStr), Txt("verAplic", p.verAplic),
             Txt("chCTe", p.chCTe), recebido, Txt("nProt", p.nProt), Txt("digVal", p.digVal),
             Int("cStat", p.cStat), Txt("xMotivo", p.xMotivo)});
}

} // namespace qelt::fiscal::cte::ini
