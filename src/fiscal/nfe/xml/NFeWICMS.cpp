// The ICMS group of an item: the group by regime and situation, its elements by layout.
#include "fiscal/nfe/modelo/GruposICMS.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

bool Forcar(TForcarGeracaoTag opcao, TpcnTipoAmbiente tpAmb) {
    return opcao == fgtSempre || (opcao == fgtSomenteProducao && tpAmb == taProducao) ||
           (opcao == fgtSomenteHomologacao && tpAmb == taHomologacao);
}

struct TSufixoCST {
    TpcnCSTIcms CST;
    const char* sufixo;
};

// clang-format off
constexpr TSufixoCST kSufixos[] = {
    {cst00, "00"}, {cst10, "10"}, {cst20, "20"}, {cst30, "30"}, {cst40, "40"}, {cst41, "40"},
    {cst50, "40"}, {cst51, "51"}, {cst60, "60"}, {cst70, "70"}, {cst90, "90"}, {cstPart10, "Part"},
    {cstPart90, "Part"}, {cstRep41, "ST"}, {cstRep60, "ST"}, {cst02, "02"}, {cst15, "15"}, {cst53, "53"},
    {cst61, "61"}};
// clang-format on

} // namespace

QString SufixoGrupoICMS(TpcnCSTIcms CST) {
    for (const auto& s : kSufixos)
        if (s.CST == CST) return QLatin1String(s.sufixo);
    return {};
}

bool TNFeW::ForcarTag938() const {
    return Forcar(Opcoes.ForcarGerarTagRejeicao938, NFe.Ide.tpAmb);
}

bool TNFeW::ForcarTag906() const {
    return NFe.Ide.indFinal == cfConsumidorFinal && Forcar(Opcoes.ForcarGerarTagRejeicao906, NFe.Ide.tpAmb);
}

void TNFeW::EscreverICMS(int i) {
    const TICMS& c = NFe.Det[i].Imposto.ICMS;
    const bool v4 = V() >= 4.00;
    const bool monofasico = c.CST == cst02 || c.CST == cst15 || c.CST == cst53 || c.CST == cst61;
    const bool regimeNormal = NFe.Emit.CRT == crtSimplesExcessoReceita || NFe.Emit.CRT == crtRegimeNormal;
    // the optional blocks go only where the one group table says the group carries them
    const TBlocosICMS b = monofasico || regimeNormal ? BlocosCST(c.CST) : BlocosCSOSN(c.CSOSN);
    auto v = [&](const char* id, const char* tag, int oc, double valor, const char* desc = "") {
        Campo(tcDe2, S(id), S(tag), 1, 15, oc, valor, S(desc));
    };
    auto p = [&](const char* id, const char* tag, int oc, double valor, const char* desc = "") {
        Percentual(S(id), S(tag), oc, valor, S(desc));
    };
    auto s = [&](const char* id, const char* tag, int min, int max, int oc, const QString& valor,
                 const char* desc = "") { Campo(tcStr, S(id), S(tag), min, max, oc, valor, S(desc)); };
    auto d4 = [&](const char* id, const char* tag, int max, int oc, double valor, const char* desc = "") {
        Campo(tcDe4, S(id), S(tag), 1, max, oc, valor, S(desc));
    };

    // Element blocks shared by several groups.
    auto Proprio = [&] {
        s("N13", "modBC", 1, 1, 1, ModBCToStr(c.modBC), "Modalidade de determinação da BC do ICMS");
        v("N15", "vBC", 1, c.vBC, "Valor da BC do ICMS");
        p("N16", "pICMS", 1, c.pICMS, "Alíquota do imposto");
        v("N17", "vICMS", 1, c.vICMS, "Valor do ICMS");
    };
    auto FCP = [&](const char* idBC = "N17a", const char* idP = "N17b", const char* idV = "N17c") {
        if (b.Fcp && v4 && (c.vBCFCP > 0 || c.pFCP > 0 || c.vFCP > 0)) {
            v(idBC, "vBCFCP", 1, c.vBCFCP, "Valor da Base de Cálculo do FCP");
            p(idP, "pFCP", 1, c.pFCP, "Percentual do Fundo de Combate à Pobreza (FCP)");
            v(idV, "vFCP", 1, c.vFCP, "Valor do Fundo de Combate à Pobreza (FCP)");
        }
    };
    auto ST = [&] {
        s("N18", "modBCST", 1, 1, 1, ModBCSTToStr(c.modBCST), "Modalidade de determinação da BC do ICMS ST");
        p("N19", "pMVAST", 0, c.pMVAST, "Percentual da margem de valor Adicionado do ICMS ST");
        p("N20", "pRedBCST", 0, c.pRedBCST, "Percentual da Redução de BC do ICMS ST");
        v("N21", "vBCST", 1, c.vBCST, "Valor da BC do ICMS ST");
        p("N22", "pICMSST", 1, c.pICMSST, "Alíquota do imposto do ICMS ST");
        v("N23", "vICMSST", 1, c.vICMSST, "Valor do ICMS ST");
    };
    auto FCPST = [&](int oc = 1) {
        if (b.St && v4 && (oc == 0 || c.vBCFCPST > 0 || c.pFCPST > 0 || c.vFCPST > 0)) {
            v("N23a", "vBCFCPST", oc, c.vBCFCPST, "Valor da Base de Cálculo do FCP retido por ST");
            p("N23b", "pFCPST", oc, c.pFCPST, "Percentual do FCP retido por Substituição Tributária");
            v("N23d", "vFCPST", oc, c.vFCPST, "Valor do FCP retido por Substituição Tributária");
        }
    };
    auto DESON = [&](double desde, const char* idV = "N27a", const char* idM = "N28",
                     const char* idI = "N28b") {
        if (b.Deson && V() >= desde && c.vICMSDeson > 0) {
            v(idV, "vICMSDeson", 1, c.vICMSDeson, "Valor do ICMS desonerado");
            s(idM, "motDesICMS", 1, 2, 1, MotDesICMSToStr(c.motDesICMS), "Motivo da desoneração do ICMS");
            if (v4)
                s(idI, "indDeduzDeson", 1, 1, 0, TIndicadorExToStr(c.indDeduzDeson),
                  "Indica se o valor do ICMS desonerado deduz do valor do item");
        }
    };
    auto STDESON = [&] {
        if (b.StDeson && v4 && c.vICMSSTDeson > 0) {
            v("N33a", "vICMSSTDeson", 1, c.vICMSSTDeson, "Valor do ICMS- ST desonerado");
            s("N33b", "motDesICMSST", 1, 2, 1, MotDesICMSToStr(c.motDesICMSST),
              "Motivo da desoneração do ICMS- ST");
        }
    };
    auto RET = [&](const char* idPST = "N26a") {
        if (c.vBCSTRet > 0 || c.pST > 0 || c.vICMSSubstituto > 0 || c.vICMSSTRet > 0 || ForcarTag938()) {
            v("N26", "vBCSTRet", 1, c.vBCSTRet, "Valor da BC do ICMS ST retido");
            if (v4) {
                p(idPST, "pST", 1, c.pST, "Alíquota suportada pelo Consumidor Final");
                v("N26b", "vICMSSubstituto", ForcarTag938() ? 1 : 0, c.vICMSSubstituto,
                  "Valor do ICMS próprio do Substituto");
            }
            v("N27", "vICMSSTRet", 1, c.vICMSSTRet, "Valor do ICMS ST retido");
        }
    };
    auto FCPSTRET = [&](const char* idBC = "N27a", const char* idV = "N27d", int oc = 1) {
        if (b.Retido && (v4 || oc == 0) && (c.vBCFCPSTRet > 0 || c.pFCPSTRet > 0 || c.vFCPSTRet > 0)) {
            v(idBC, "vBCFCPSTRet", oc, c.vBCFCPSTRet,
              "Valor da Base de Cálculo do FCP retido anteriormente por ST");
            p("N27b", "pFCPSTRet", oc, c.pFCPSTRet, "Percentual do FCP retido anteriormente por ST");
            v(idV, "vFCPSTRet", oc, c.vFCPSTRet, "Valor do FCP retido por Substituição Tributária");
        }
    };
    auto EFET = [&](bool qualquerLayout = false) {
        if ((v4 || qualquerLayout) &&
            (c.pRedBCEfet > 0 || c.vBCEfet > 0 || c.pICMSEfet > 0 || c.vICMSEfet > 0 || ForcarTag906())) {
            p("N34", "pRedBCEfet", 1, c.pRedBCEfet, "Percentual de redução da base de cálculo efetiva");
            v("N35", "vBCEfet", 1, c.vBCEfet, "Valor da base de cálculo efetiva");
            p("N36", "pICMSEfet", 1, c.pICMSEfet, "Alíquota do ICMS efetiva");
            v("N37", "vICMSEfet", 1, c.vICMSEfet, "Valor do ICMS efetivo");
        }
    };
    auto PART = [&] {
        if (!c.UFST.isEmpty() || c.pBCOp != 0) {
            p("N25", "pBCOp", 1, c.pBCOp, "Percentual da BC operação própria");
            s("N24", "UFST", 2, 2, 1, c.UFST, "UF para qual é devido o ICMS ST");
        }
    };
    auto Cabeca = [&](const char* codigoTag, const QString& codigo, int tamanho, int ocOrig,
                      const char* desc) {
        s("N11", "orig", 1, 1, ocOrig, OrigToStr(c.orig), "Origem da mercadoria");
        s("N12", codigoTag, tamanho, tamanho, 1, codigo, desc);
    };

    Grupo(S("ICMS"), S("N01"));
    if (monofasico || regimeNormal) {
        QString sufixo = SufixoGrupoICMS(c.CST);
        if (c.CST == cstRep60 && !v4) sufixo = S("60");
        const QString id = S("N") + CSTICMSToRegistroTXT(c.CST);
        Grupo(S("ICMS") + sufixo, id);
        Cabeca("CST", CSTICMSToStr(c.CST), 2, 1, "Tributação do ICMS");
        switch (c.CST) {
        case cst00:
            Proprio();
            if (b.Fcp && v4 && (c.pFCP > 0 || c.vFCP > 0)) {
                p("N17b", "pFCP", 1, c.pFCP, "Percentual do Fundo de Combate à Pobreza (FCP)");
                v("N17c", "vFCP", 1, c.vFCP, "Valor do Fundo de Combate à Pobreza (FCP)");
            }
            break;
        case cst10:
        case cstPart10:
            s("N13", "modBC", 1, 1, 1, ModBCToStr(c.modBC), "Modalidade de determinação da BC do ICMS");
            v("N15", "vBC", 1, c.vBC, "Valor da BC do ICMS");
            if (c.CST == cstPart10)
                Campo(tcDe2, S("N14"), S("pRedBC"), 1, 5, 0, c.pRedBC, S("Percentual da Redução de BC"));
            p("N16", "pICMS", 1, c.pICMS, "Alíquota do imposto");
            v("N17", "vICMS", 1, c.vICMS, "Valor do ICMS");
            if (c.CST == cst10) FCP();
            ST();
            FCPST();
            if (c.CST == cstPart10) PART();
            if (c.CST == cst10) STDESON();
            break;
        case cst20:
            s("N13", "modBC", 1, 1, 1, ModBCToStr(c.modBC), "Modalidade de determinação da BC do ICMS");
            p("N14", "pRedBC", 1, c.pRedBC, "Percentual da Redução de BC");
            v("N15", "vBC", 1, c.vBC, "Valor da BC do ICMS");
            p("N16", "pICMS", 1, c.pICMS, "Alíquota do imposto");
            v("N17", "vICMS", 1, c.vICMS, "Valor do ICMS");
            FCP();
            DESON(3.10);
            break;
        case cst30:
            ST();
            FCPST();
            DESON(3.10);
            break;
        case cst40:
        case cst41:
        case cst50:
            if (V() >= 3.10) {
                DESON(3.10, "N13a", "N13b", "N13c");
            } else {
                v("N17", "vICMS", 0, c.vICMS, "Valor do ICMS");
                if (c.vICMS > 0)
                    s("N28", "motDesICMS", 1, 1, 0, MotDesICMSToStr(c.motDesICMS),
                      "Motivo da desoneração do ICMS");
            }
            break;
        case cst51:
            if (c.modBC != dbiNenhum)
                s("N13", "modBC", 1, 1, 1, ModBCToStr(c.modBC), "Modalidade de determinação da BC do ICMS");
            p("N14", "pRedBC", 1, c.pRedBC, "Percentual da Redução de BC");
            s("N14a", "cBenefRBC", 8, 10, 0, c.cBenefRBC, "Código de Benefício Fiscal na UF");
            v("N15", "vBC", 1, c.vBC, "Valor da BC do ICMS");
            p("N16", "pICMS", 1, c.pICMS, "Alíquota do imposto");
            v("N16a", "vICMSOp", 1, c.vICMSOp, "Valor do ICMS da Operação");
            p("N16b", "pDif", 1, c.pDif, "Percentual do diferimento");
            v("N16c", "vICMSDif", 1, c.vICMSDif, "Valor do ICMS diferido");
            v("N17", "vICMS", 1, c.vICMS, "Valor do ICMS");
            FCP();
            if (v4 && (c.pFCPDif > 0 || c.vFCPDif > 0 || c.vFCPEfet > 0)) {
                p("N17d", "pFCPDif", 1, c.pFCPDif, "Percentual do diferimento do FCP");
                v("N17e", "vFCPDif", 1, c.vFCPDif, "Valor do FCP diferido");
                v("N17f", "vFCPEfet", 0, c.vFCPEfet, "Valor efetivo do FCP");
            }
            break;
        case cst60:
            if (V() >= 2.00) {
                RET();
                FCPSTRET("N23a");
                EFET();
            } else {
                v("N21", "vBCST", 1, c.vBCST, "Valor da BC do ICMS ST");
                v("N23", "vICMSST", 1, c.vICMSST, "Valor do ICMS ST");
            }
            break;
        case cst70:
            s("N13", "modBC", 1, 1, 1, ModBCToStr(c.modBC), "Modalidade de determinação da BC do ICMS");
            p("N14", "pRedBC", 1, c.pRedBC, "Percentual da Redução de BC");
            v("N15", "vBC", 1, c.vBC, "Valor da BC do ICMS");
            p("N16", "pICMS", 1, c.pICMS, "Alíquota do imposto");
            v("N17", "vICMS", 1, c.vICMS, "Valor do ICMS");
            FCP("N23a", "N23b", "N23d");
            ST();
            FCPST();
            DESON(3.00);
            STDESON();
            break;
        case cst90:
        case cstPart90:
            if (c.vBC > 0 || c.vICMS > 0) {
                s("N13", "modBC", 1, 1, 1, ModBCToStr(c.modBC), "Modalidade de determinação da BC do ICMS");
                v("N15", "vBC", 1, c.vBC, "Valor da BC do ICMS");
                p("N14", "pRedBC", 0, c.pRedBC, "Percentual da Redução de BC");
                p("N16", "pICMS", 1, c.pICMS, "Alíquota do imposto");
                v("N17", "vICMS", 1, c.vICMS, "Valor do ICMS");
            }
            if (c.CST == cst90 && b.Fcp && v4) {
                v("N17a", "vBCFCP", 0, c.vBCFCP, "Valor da Base de Cálculo do FCP");
                p("N17b", "pFCP", 0, c.pFCP, "Percentual do Fundo de Combate à Pobreza (FCP)");
                v("N17c", "vFCP", 0, c.vFCP, "Valor do Fundo de Combate à Pobreza (FCP)");
            }
            if (c.vBCST > 0 || c.vICMSST > 0 || c.pICMSST > 0) {
                s("N18", "modBCST", 1, 1, 1, ModBCSTToStr(c.modBCST),
                  "Modalidade de determinação da BC do ICMS ST");
                Campo(tcDe2, S("N19"), S("pMVAST"), 1, 5, 0, c.pMVAST,
                      S("Percentual da margem de valor Adicionado do ICMS ST"));
                p("N20", "pRedBCST", 0, c.pRedBCST, "Percentual da Redução de BC do ICMS ST");
                v("N21", "vBCST", 1, c.vBCST, "Valor da BC do ICMS ST");
                p("N22", "pICMSST", 1, c.pICMSST, "Alíquota do imposto do ICMS ST");
                v("N23", "vICMSST", 1, c.vICMSST, "Valor do ICMS ST");
            }
            FCPST(0);
            if (c.CST == cst90) DESON(3.10);
            if (c.CST == cstPart90) PART();
            if (c.CST == cst90) STDESON();
            break;
        case cstRep41:
        case cstRep60:
            v("N26", "vBCSTRet", 1, c.vBCSTRet, "Valor da BC do ICMS ST retido");
            if (v4) {
                p("N26a", "pST", ForcarTag938() ? 1 : 0, c.pST, "Alíquota suportada pelo Consumidor Final");
                v("N26b", "vICMSSubstituto", ForcarTag938() ? 1 : 0, c.vICMSSubstituto,
                  "Valor do ICMS próprio do Substituto");
            }
            v("N27", "vICMSSTRet", 1, c.vICMSSTRet, "Valor do ICMS ST retido");
            FCPSTRET("N27a", "N27c", 0);
            v("N31", "vBCSTDest", 1, c.vBCSTDest, "Valor da BC do ICMS ST da UF destino");
            v("N32", "vICMSSTDest", 1, c.vICMSSTDest, "Valor do ICMS ST da UF destino");
            EFET(true);
            break;
        case cst02:
            d4("N15", "qBCMono", 15, 1, c.qBCMono, "Quantidade tributada");
            d4("N15", "adRemICMS", 5, 1, c.adRemICMS, "Alíquota ad rem do imposto");
            v("N17", "vICMSMono", 1, c.vICMSMono, "Valor do ICMS próprio");
            break;
        case cst15:
            d4("N15", "qBCMono", 15, 1, c.qBCMono, "Quantidade tributada");
            d4("N15", "adRemICMS", 5, 1, c.adRemICMS, "Alíquota ad rem do imposto");
            v("N17", "vICMSMono", 1, c.vICMSMono, "Valor do ICMS próprio");
            d4("N15", "qBCMonoReten", 15, 1, c.qBCMonoReten, "Quantidade tributada sujeita a retenção");
            d4("N15", "adRemICMSReten", 5, 1, c.adRemICMSReten, "Alíquota ad rem do imposto com retenção");
            v("N17", "vICMSMonoReten", 1, c.vICMSMonoReten, "Valor do ICMS com retenção");
            if (c.pRedAdRem != 0) {
                Campo(tcDe2, S("N17"), S("pRedAdRem"), 1, 5, 1, c.pRedAdRem,
                      S("Percentual de redução do valor da alíquota ad rem"));
                s("N33b", "motRedAdRem", 1, 1, 1, MotRedAdRemToStr(c.motRedAdRem),
                  "Motivo da redução do ad rem");
            }
            break;
        case cst53:
            d4("N15", "qBCMono", 15, 1, c.qBCMono, "Quantidade tributada");
            d4("N15", "adRemICMS", 5, 0, c.adRemICMS, "Alíquota ad rem do imposto");
            v("N17", "vICMSMonoOp", 0, c.vICMSMonoOp, "Valor do ICMS da operação");
            Campo(tcDe4, S("N17"), S("pDif"), 1, 15, 0, c.pDif, S("Percentual do diferimento"));
            v("N17", "vICMSMonoDif", 0, c.vICMSMonoDif, "Valor do ICMS diferido");
            v("N17", "vICMSMono", 0, c.vICMSMono, "Valor do ICMS próprio devido");
            break;
        case cst61:
            d4("N15", "qBCMonoRet", 15, 1, c.qBCMonoRet, "Quantidade tributada retida anteriormente");
            d4("N15", "adRemICMSRet", 5, 1, c.adRemICMSRet,
               "Alíquota ad rem do imposto retido anteriormente");
            v("N17", "vICMSMonoRet", 1, c.vICMSMonoRet, "Valor do ICMS retido anteriormente");
            break;
        default:
            break;
        }
        Grupo(S("/ICMS") + sufixo);
    } else {
        const QString grupo = S("ICMSSN") + CSOSNToGrupoICMSSN(c.CSOSN);
        Grupo(grupo, S("N") + CSOSNToRegistroTXT(c.CSOSN));
        const bool origOpcional = c.CSOSN == csosn102 || c.CSOSN == csosn103 || c.CSOSN == csosn300 ||
                                  c.CSOSN == csosn400 || c.CSOSN == csosn900;
        Cabeca("CSOSN", CSOSNIcmsToStr(c.CSOSN), 3, origOpcional ? 0 : 1,
               "Código de Situação da Operação – Simples Nacional");
        auto Credito = [&] {
            p("N29", "pCredSN", 1, c.pCredSN, "Alíquota aplicável de cálculo do crédito (Simples Nacional)");
            v("N30", "vCredICMSSN", 1, c.vCredICMSSN, "Valor crédito do ICMS que pode ser aproveitado");
        };
        switch (c.CSOSN) {
        case csosn101:
            Credito();
            break;
        case csosn201:
            ST();
            FCPST();
            Credito();
            break;
        case csosn202:
        case csosn203:
            ST();
            FCPST();
            break;
        case csosn500:
            RET("N26.1");
            FCPSTRET("N27a", "N27d");
            EFET();
            break;
        case csosn900:
            if (c.vBC > 0 || c.vICMS > 0) {
                s("N13", "modBC", 1, 1, 1, ModBCToStr(c.modBC), "Modalidade de determinação da BC do ICMS");
                v("N15", "vBC", 1, c.vBC, "Valor da BC do ICMS");
                p("N14", "pRedBC", 0, c.pRedBC, "Percentual da Redução de BC");
                p("N16", "pICMS", 1, c.pICMS, "Alíquota do imposto");
                v("N17", "vICMS", 1, c.vICMS, "Valor do ICMS");
            }
            if (c.vBCST > 0 || c.vICMSST > 0) {
                ST();
                FCPST();
            }
            if (c.pCredSN > 0) Credito();
            break;
        default:
            break;
        }
        Grupo(S("/") + grupo);
    }
    Grupo(S("/ICMS"));
}

} // namespace qelt::fiscal::nfe
