// The value of the service (vPrest) and the taxes (imp). The model's IBS and CBS and
// vTotDFe have no place in the published 4.00 package and stay unwritten.
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"
#include "fiscal/cte/xml/TextosCTeW.h"

namespace qelt::fiscal::cte {

using namespace escritacte;

// Writes the totals as the model holds them, then the components. Nothing here adds the components
// up or compares their sum with vTPrest.
void TCTeW::EscreverVPrest() {
    const TVPrest& v = CTe.vPrest;
    Grupo(S("vPrest"), S("#208"));
    Campos({
        {"#209", "vTPrest", tcDe2, 1, 15, 1, v.vTPrest, "Valor total da prestação do serviço"},
        {"#210", "vRec", tcDe2, 1, 15, 1, v.vRec, "Valor a Receber"},
    });
    EscreverComp(v.Comp);
    Fecha(S("vPrest"));
}

void TCTeW::EscreverComp(const TCompCollection& lista) {
    for (const auto& c : lista) {
        // A component needs both a name and a value other than zero; otherwise it is passed over
        // without a message and the loop goes on. A named entry with 0.00 therefore leaves no
        // trace, while one with 0.01 is written.
        if (TrimControle(c->xNome).isEmpty() || double(c->vComp) == 0) continue;
        Grupo(S("Comp"), S("#211"));
        Campos({
            {"#212", "xNome", tcStr, 1, 15, 1, c->xNome, "Nome do Componente"},
            {"#213", "vComp", tcDe2, 1, 15, 1, c->vComp, "Valor do Componente"},
        });
        Fecha(S("Comp"));
    }
}

// Writes ICMS first, then the total tax and the note, and after them the groups that depend on the
// document. EscreverICMS always opens its group, whereas the later two methods may write nothing.
void TCTeW::EscreverImp() {
    const TImp& imp = CTe.imp;
    Grupo(S("imp"), S("#214"));
    EscreverICMS();
    Campos({
        {"#250", "vTotTrib", tcDe2, 1, 15, 0, imp.vTotTrib, "Valor do Componente"},
        {"#251", "infAdFisco", tcStr, 1, 2000, 0, imp.infAdFisco,
         "Informações adicionais de interesse do Fisco"},
    });
    EscreverICMSUFFim();
    // Federal taxes are called for under these two conditions only; the method then makes its own
    // test of the amounts.
    if (OS() && !V2()) EscreverInfTribFed();
    Fecha(S("imp"));
}

// Adds the relief fields to whichever ICMS group is open at the time, so it has to be called
// before that group is closed. The groups for cst00 and cstICMSSN do not use it.
void TCTeW::EscreverDesoneracao(double vICMSDeson, const QString& cBenef) {
    // The amount governs both fields: with 0 or less, cBenef is dropped even if filled. Above zero
    // both are required, and the code must have 8 to 10 characters.
    if (vICMSDeson <= 0) return;
    Campos({
        {"#227", "vICMSDeson", tcDe2, 1, 15, 1, vICMSDeson, "Valor de ICMS de Desoneração"},
        {"#228", "cBenef", tcStr, 8, 10, 1, cBenef, "Código do Benefício Fiscal"},
    });
}

// SituTrib picks the one inner group to write, and its values come from the subrecord of the same
// name. Except for cstICMSSN, the CST field is read from that subrecord and not from SituTrib, so
// the model must set both to the same code.
void TCTeW::EscreverICMS() {
    const TICMS& i = CTe.imp.ICMS;
    const char* descCST = "Código da situação tributária";
    const char* descBC = "Valor da BC do ICMS";
    const char* descAliq = "Alíquota do imposto";
    const char* descICMS = "Valor do ICMS";
    const char* descRed = "Percentual da Redução de BC";
    const char* descCred = "Valor do Crédito outorgado/presumido";
    Grupo(S("ICMS"), S("#215"));
    switch (i.SituTrib) {
    case cst00:
        Grupo(S("ICMS00"), S("#216"));
        Campos({
            {"#217", "CST", tcStr, 2, 2, 1, CSTICMSToStr(i.ICMS00.CST), descCST},
            {"#218", "vBC", tcDe2, 1, 15, 1, i.ICMS00.vBC, descBC},
            {"#219", "pICMS", tcDe2, 1, 5, 1, i.ICMS00.pICMS, descAliq},
            {"#220", "vICMS", tcDe2, 1, 15, 1, i.ICMS00.vICMS, descICMS},
        });
        Fecha(S("ICMS00"));
        break;
    // The reduction percentage is required in this group, while the groups for cst90 and
    // cstICMSOutraUF take it as optional.
    case cst20:
        Grupo(S("ICMS20"), S("#221"));
        Campos({
            {"#222", "CST", tcStr, 2, 2, 1, CSTICMSToStr(i.ICMS20.CST), descCST},
            {"#223", "pRedBC", tcDe2, 1, 5, 1, i.ICMS20.pRedBC, descRed},
            {"#224", "vBC", tcDe2, 1, 15, 1, i.ICMS20.vBC, descBC},
            {"#225", "pICMS", tcDe2, 1, 5, 1, i.ICMS20.pICMS, descAliq},
            {"#226", "vICMS", tcDe2, 1, 15, 1, i.ICMS20.vICMS, descICMS},
        });
        EscreverDesoneracao(i.ICMS20.vICMSDeson, i.ICMS20.cBenef);
        Fecha(S("ICMS20"));
        break;
    // Three codes share the ICMS45 group, which has no base, rate or tax. The CST field alone
    // shows which of them applies.
    case cst40:
    case cst41:
    case cst51:
        Grupo(S("ICMS45"), S("#227"));
        Campos({{"#228", "CST", tcStr, 2, 2, 1, CSTICMSToStr(i.ICMS45.CST), descCST}});
        EscreverDesoneracao(i.ICMS45.vICMSDeson, i.ICMS45.cBenef);
        Fecha(S("ICMS45"));
        break;
    // Here the withheld tax comes before the rate, the reverse of the other groups, so the rows
    // cannot be copied from one to another without care for order.
    case cst60:
        Grupo(S("ICMS60"), S("#229"));
        Campos({
            {"#230", "CST", tcStr, 2, 2, 1, CSTICMSToStr(i.ICMS60.CST), descCST},
            {"#231", "vBCSTRet", tcDe2, 1, 15, 1, i.ICMS60.vBCSTRet, descBC},
            {"#232", "vICMSSTRet", tcDe2, 1, 15, 1, i.ICMS60.vICMSSTRet, descICMS},
            {"#233", "pICMSSTRet", tcDe2, 1, 5, 1, i.ICMS60.pICMSSTRet, descAliq},
            {"#234", "vCred", tcDe2, 1, 15, 0, i.ICMS60.vCred, descCred},
        });
        EscreverDesoneracao(i.ICMS60.vICMSDeson, i.ICMS60.cBenef);
        Fecha(S("ICMS60"));
        break;
    case cst90:
        Grupo(S("ICMS90"), S("#235"));
        Campos({
            {"#236", "CST", tcStr, 2, 2, 1, CSTICMSToStr(i.ICMS90.CST), descCST},
            {"#237", "pRedBC", tcDe2, 1, 5, 0, i.ICMS90.pRedBC, descRed},
            {"#238", "vBC", tcDe2, 1, 15, 1, i.ICMS90.vBC, descBC},
            {"#239", "pICMS", tcDe2, 1, 5, 1, i.ICMS90.pICMS, descAliq},
            {"#240", "vICMS", tcDe2, 1, 15, 1, i.ICMS90.vICMS, descICMS},
            {"#241", "vCred", tcDe2, 1, 15, 0, i.ICMS90.vCred, descCred},
        });
        EscreverDesoneracao(i.ICMS90.vICMSDeson, i.ICMS90.cBenef);
        Fecha(S("ICMS90"));
        break;
    case cstICMSOutraUF:
        Grupo(S("ICMSOutraUF"), S("#242"));
        Campos({
            {"#243", "CST", tcStr, 2, 2, 1, CSTICMSToStr(i.ICMSOutraUF.CST), descCST},
            {"#244", "pRedBCOutraUF", tcDe2, 1, 5, 0, i.ICMSOutraUF.pRedBCOutraUF, descRed},
            {"#245", "vBCOutraUF", tcDe2, 1, 15, 1, i.ICMSOutraUF.vBCOutraUF, descBC},
            {"#246", "pICMSOutraUF", tcDe2, 1, 5, 1, i.ICMSOutraUF.pICMSOutraUF, descAliq},
            {"#247", "vICMSOutraUF", tcDe2, 1, 15, 1, i.ICMSOutraUF.vICMSOutraUF, descICMS},
        });
        EscreverDesoneracao(i.ICMSOutraUF.vICMSDeson, i.ICMSOutraUF.cBenef);
        Fecha(S("ICMSOutraUF"));
        break;
    // The code is the fixed text 90, and its row applies only when V2() is false; indSN is written
    // in either case.
    case cstICMSSN:
        Grupo(S("ICMSSN"), S("#247"));
        Campos({
            {"#248", "CST", tcStr, 2, 2, 1, "90", descCST, !V2()},
            {"#249", "indSN", tcInt, 1, 1, 1, i.ICMSSN.indSN, "Indicador de Simples Nacional"},
        });
        Fecha(S("ICMSSN"));
        break;
    // Any other value writes no inner group, and ICMS is then closed with nothing inside.
    default:
        break;
    }
    Fecha(S("ICMS"));
}

// Writes the split of the tax between the two states. All seven fields are required once the group
// is open, so zeros are passed on as values.
void TCTeW::EscreverICMSUFFim() {
    const TICMSUFFim& u = CTe.imp.ICMSUFFim;
    const TIde& ide = CTe.ide;
    const bool valores = double(u.vBCUFFim) != 0 || double(u.pFCPUFFim) != 0 || double(u.pICMSUFFim) != 0 ||
                         double(u.vFCPUFFim) != 0 || double(u.vICMSUFFim) != 0 || double(u.vICMSUFIni) != 0;
    // The group is needed if one of the six tested amounts is not zero, or if the states differ
    // and the taker is inNaoContribuinte. SP to RJ for such a taker opens it even with all amounts
    // at zero; SP to SP with the same amounts does not. pICMSInter is not among the tested values.
    if (!valores && !(ide.UFIni != ide.UFFim && ide.indIEToma == inNaoContribuinte)) return;
    Grupo(S("ICMSUFFim"), S("#"));
    Campos({
        {"#", "vBCUFFim", tcDe2, 1, 15, 1, u.vBCUFFim, "Valor da BC do ICMS"},
        {"#", "pFCPUFFim", tcDe2, 1, 5, 1, u.pFCPUFFim, "Alíquota do imposto"},
        {"#", "pICMSUFFim", tcDe2, 1, 5, 1, u.pICMSUFFim, "Alíquota do imposto"},
        {"#", "pICMSInter", tcDe2, 1, 5, 1, u.pICMSInter, "Alíquota do imposto"},
        {"#", "vFCPUFFim", tcDe2, 1, 15, 1, u.vFCPUFFim, "Alíquota do imposto"},
        {"#", "vICMSUFFim", tcDe2, 1, 15, 1, u.vICMSUFFim, "Valor do ICMS"},
        {"#", "vICMSUFIni", tcDe2, 1, 15, 1, u.vICMSUFIni, "Valor do ICMS"},
    });
    Fecha(S("ICMSUFFim"));
}

// Writes the withheld federal taxes. Apart from the INSS rule, the group depends on there being an
// amount above zero.
void TCTeW::EscreverInfTribFed() {
    const TinfTribFed& t = CTe.imp.infTribFed;
    const TToma& toma = CTe.toma;
    // Punctuation is removed before counting: 14 digits are a CNPJ, while a CPF has 11. A cPais
    // other than 1058 qualifies whatever the length of the number.
    const bool empresaOuExterior =
        SomenteDigitos(TrimControle(toma.CNPJCPF)).size() == 14 || toma.enderToma.cPais != 1058;
    // Makes vINSS required for these takers, but only for the two service types named here.
    const bool inss =
        empresaOuExterior && (CTe.ide.tpServ == tsTranspPessoas || CTe.ide.tpServ == tsExcessoBagagem);
    // The INSS rule can open the group by itself. A taker with a CNPJ and tsTranspPessoas gets it
    // with every amount at zero; a taker with a CPF and cPais 1058 does not.
    if (!(double(t.vPIS) > 0 || double(t.vCOFINS) > 0 || double(t.vIR) > 0 || double(t.vINSS) > 0 ||
          double(t.vCSLL) > 0 || inss))
        return;
    Grupo(S("infTribFed"), S("#"));
    // vINSS moves from optional to required through the same flag that may have opened the group,
    // so the group is never opened by that rule with the field still optional.
    Campos({
        {"#", "vPIS", tcDe2, 1, 15, 0, t.vPIS, "Valor do PIS"},
        {"#", "vCOFINS", tcDe2, 1, 15, 0, t.vCOFINS, "Valor do COFINS"},
        {"#", "vIR", tcDe2, 1, 15, 0, t.vIR, "Valor do IR"},
        {"#", "vINSS", tcDe2, 1, 15, inss ? 1 : 0, t.vINSS, "Valor do INSS"},
        {"#", "vCSLL", tcDe2, 1, 15, 0, t.vCSLL, "Valor do CSLL"},
    });
    Fecha(S("infTribFed"));
}

} // namespace qelt::fiscal::cte
