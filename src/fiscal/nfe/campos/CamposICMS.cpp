/*
 * Lists the ICMS fields that each tax situation, CST or CSOSN, carries and derives from those
 * lists which blocks of values a situation uses. Small builders make rows and blocks,
 * MontarFormasICMS joins them into forms, and FormasICMS keeps the forms for the life of the
 * program. The lookups, the flat table of CamposICMS, the block flags and the clearing of amounts
 * all work from that one list, so changing a form changes them together. BlocosDaForma turns a
 * form into flags; SituacoesICMS puts the flags to a caller's question and LimpaBlocosICMS uses
 * them to zero amounts that do not apply.
 */
#include "fiscal/nfe/campos/CamposICMS.h"

#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QSet>
#include <QStringList>

namespace qelt::fiscal::nfe {

namespace {

using G = TICMS;
// BlocosDaForma judges the forms at this same layout, so rows with this range count towards the
// block flags.
constexpr TVersoesNFe kV4 = Desde(4.00);

TCampoICMS LinhaICMS(TBlocoICMS b, TpcnTipoCampo tipo, const char* id, const char* tag, int min, int max,
                     int oc, TMembroNFe<G> m, const char* d, TVersoesNFe v = {}) {
    // The row's uses, its opening mark and its condition stay at their defaults here; SemLeitura,
    // Abrindo and Quando change them afterwards on the finished row.
    return {b, {tipo, id, tag, min, max, oc, std::move(m), d, v}};
}
TCampoICMS ValorICMS(TBlocoICMS b, const char* id, const char* tag, int oc, double G::*m, const char* d,
                     TVersoesNFe v = {}) {
    // Money rows share two decimals and a width of 1 to 15. A row with other bounds has to go
    // through LinhaICMS directly.
    return LinhaICMS(b, tcDe2, id, tag, 1, 15, oc, m, d, v);
}
TCampoICMS TaxaICMS(TBlocoICMS b, const char* id, const char* tag, int oc, double G::*m, const char* d,
                    TVersoesNFe v = {}) {
    // Rates share the percentual type and a width of 1 to 7. The few narrower percentages, such as
    // pRedBC in the cstPart10 form, are built with LinhaICMS instead.
    return LinhaICMS(b, tcPercentualNFe, id, tag, 1, 7, oc, m, d, v);
}
// The reader reads it in code (a number that must be one).
TCampoICMS SemLeitura(TCampoICMS c) {
    // The assignment replaces the whole set of uses, so any restriction set on the row before this
    // call is lost.
    c.campo.uso = ucEscrita | ucIni;
    return c;
}
TCampoICMS Quando(TCampoICMS c, const char* tag) {
    // Makes the row depend on the field of the named tag. It can name another row, as motDesICMS
    // does with vICMS before 3.10, or the row itself, as modBC does in the cst51 form.
    c.quando = tag;
    return c;
}
// The rows of those tags (every row when none is named) open their block.
TLinhasICMS Abrindo(TLinhasICMS l, std::initializer_list<const char*> tags = {}) {
    // An opening row is one whose value causes its block to be written. Tags are compared as text
    // and a tag that matches no row is ignored silently, so a misspelt one leaves the block
    // without that opener. Marks already set are kept. The list is taken by value, so the caller's
    // copy does not change.
    for (TCampoICMS& c : l)
        for (const char* t : tags)
            c.abre = c.abre || qstrcmp(c.campo.tag, t) == 0;
    if (tags.size() == 0)
        for (TCampoICMS& c : l)
            c.abre = true;
    return l;
}
TLinhasICMS Juntar(std::initializer_list<TLinhasICMS> partes) {
    return JuntarListas(partes);
}

TLinhasICMS CabecaCST() {
    // Both rows belong to biSituacao, which has no flag in kBandeiras, so LimpaBlocosICMS leaves
    // orig and CST alone.
    return {LinhaICMS(biSituacao, tcStr, "N11", "orig", 1, 1, 1, Codigo(&G::orig, OrigToStr, StrToOrig),
                      "Origem da mercadoria"),
            LinhaICMS(biSituacao, tcStr, "N12", "CST", 2, 2, 1, Codigo(&G::CST, CSTICMSToStr, StrToCSTICMS),
                      "Tributação do ICMS")};
}
TLinhasICMS CabecaCSOSN(int ocOrig) {
    // ocOrig is 1 where the origin is required and 0 where it may be missing. CSOSN shares id N12
    // with CST but has its own tag, length 3 and converters.
    return {LinhaICMS(biSituacao, tcStr, "N11", "orig", 1, 1, ocOrig, Codigo(&G::orig, OrigToStr, StrToOrig),
                      "Origem da mercadoria"),
            SemLeitura(LinhaICMS(biSituacao, tcStr, "N12", "CSOSN", 3, 3, 1,
                                 Codigo(&G::CSOSN, CSOSNIcmsToStr, StrToCSOSNIcms),
                                 "Código de Situação da Operação – Simples Nacional"))};
}

TCampoICMS ModBC() {
    return LinhaICMS(biProprio, tcStr, "N13", "modBC", 1, 1, 1, Codigo(&G::modBC, ModBCToStr, StrToModBC),
                     "Modalidade de determinação da BC do ICMS");
}
TCampoICMS VBC() {
    return ValorICMS(biProprio, "N15", "vBC", 1, &G::vBC, "Valor da BC do ICMS");
}
TCampoICMS PRedBC(int oc) {
    return TaxaICMS(biProprio, "N14", "pRedBC", oc, &G::pRedBC, "Percentual da Redução de BC");
}
TCampoICMS PICMS() {
    return TaxaICMS(biProprio, "N16", "pICMS", 1, &G::pICMS, "Alíquota do imposto");
}
TCampoICMS VICMS() {
    return ValorICMS(biProprio, "N17", "vICMS", 1, &G::vICMS, "Valor do ICMS");
}
// modBC, vBC, pRedBC, pICMS, vICMS, written where a base or a value is given.
TLinhasICMS ProprioOpcional() {
    // pRedBC, pICMS or modBC alone does not open the block. With vBC and vICMS at zero the whole
    // block stays out, whatever the rate says.
    return Abrindo({ModBC(), VBC(), PRedBC(0), PICMS(), VICMS()}, {"vBC", "vICMS"});
}

TLinhasICMS Fcp(int oc, const char* idBC = "N17a", const char* idP = "N17b", const char* idV = "N17c") {
    // No row is marked as an opener here; callers that want that wrap the result in Abrindo. The
    // order matters as well, because the cst00 form picks rows 1 and 2, pFCP and vFCP, by index.
    return {ValorICMS(biFcp, idBC, "vBCFCP", oc, &G::vBCFCP, "Valor da Base de Cálculo do FCP", kV4),
            TaxaICMS(biFcp, idP, "pFCP", oc, &G::pFCP, "Percentual do Fundo de Combate à Pobreza (FCP)", kV4),
            ValorICMS(biFcp, idV, "vFCP", oc, &G::vFCP, "Valor do Fundo de Combate à Pobreza (FCP)", kV4)};
}

TLinhasICMS St(TCampoICMS pMVAST) {
    // The margin row comes from the caller because its type and width vary between situations. It
    // takes second place in the list and should belong to biSt like its neighbours, or the flags
    // derived from the block would go wrong.
    return {LinhaICMS(biSt, tcStr, "N18", "modBCST", 1, 1, 1, Codigo(&G::modBCST, ModBCSTToStr, StrToModBCST),
                      "Modalidade de determinação da BC do ICMS ST"),
            std::move(pMVAST),
            TaxaICMS(biSt, "N20", "pRedBCST", 0, &G::pRedBCST, "Percentual da Redução de BC do ICMS ST"),
            ValorICMS(biSt, "N21", "vBCST", 1, &G::vBCST, "Valor da BC do ICMS ST"),
            TaxaICMS(biSt, "N22", "pICMSST", 1, &G::pICMSST, "Alíquota do imposto do ICMS ST"),
            ValorICMS(biSt, "N23", "vICMSST", 1, &G::vICMSST, "Valor do ICMS ST")};
}
TLinhasICMS St() {
    return St(TaxaICMS(biSt, "N19", "pMVAST", 0, &G::pMVAST,
                       "Percentual da margem de valor Adicionado do ICMS ST"));
}

// Optional where required (the values open it), written as given where optional.
TLinhasICMS FcpSt(int oc) {
    TLinhasICMS l{ValorICMS(biFcpSt, "N23a", "vBCFCPST", oc, &G::vBCFCPST,
                            "Valor da Base de Cálculo do FCP retido por ST", kV4),
                  TaxaICMS(biFcpSt, "N23b", "pFCPST", oc, &G::pFCPST,
                           "Percentual do FCP retido por Substituição Tributária", kV4),
                  ValorICMS(biFcpSt, "N23d", "vFCPST", oc, &G::vFCPST,
                            "Valor do FCP retido por Substituição Tributária", kV4)};
    // With oc 1 all three rows become openers, so the block appears once one of them has a value.
    // With oc 0 the rows are returned unmarked.
    return oc == 1 ? Abrindo(l) : l;
}

TLinhasICMS Deson(double desde, const char* idV = "N27a", const char* idM = "N28", const char* idI = "N28b") {
    // Only the amount opens the block, so a reason given without vICMSDeson does not bring it out.
    // desde governs the amount and the reason; indDeduzDeson starts at 4.00 whatever desde is. The
    // ids are parameters because the cst40 form numbers the same three fields differently.
    return Abrindo(
        {ValorICMS(biDeson, idV, "vICMSDeson", 1, &G::vICMSDeson, "Valor do ICMS desonerado", Desde(desde)),
         LinhaICMS(biDeson, tcStr, idM, "motDesICMS", 1, 2, 1,
                   Codigo(&G::motDesICMS, MotDesICMSToStr, StrToMotDesICMS), "Motivo da desoneração do ICMS",
                   Desde(desde)),
         LinhaICMS(biDeson, tcStr, idI, "indDeduzDeson", 1, 1, 0,
                   Codigo(&G::indDeduzDeson, TIndicadorExToStr, StrToTIndicadorEx),
                   "Indica se o valor do ICMS desonerado deduz do valor do item", kV4)},
        {"vICMSDeson"});
}

TLinhasICMS StDeson() {
    return Abrindo({ValorICMS(biStDeson, "N33a", "vICMSSTDeson", 1, &G::vICMSSTDeson,
                              "Valor do ICMS- ST desonerado", kV4),
                    LinhaICMS(biStDeson, tcStr, "N33b", "motDesICMSST", 1, 2, 1,
                              Codigo(&G::motDesICMSST, MotDesICMSToStr, StrToMotDesICMS),
                              "Motivo da desoneração do ICMS- ST", kV4)},
                   {"vICMSSTDeson"});
}

// The substitution retained before; the writer makes every row required where the option
// forcing rejection 938 applies.
TLinhasICMS Retido(const char* idPST, int ocPST, TVersoesNFe v) {
    // v applies to vBCSTRet and vICMSSTRet alone; pST and vICMSSubstituto start at 4.00 in any
    // case. With Desde(2.00), as cst60 passes, a 3.10 document therefore has the two outer rows
    // and not the two between them.
    return {ValorICMS(biRetido, "N26", "vBCSTRet", 1, &G::vBCSTRet, "Valor da BC do ICMS ST retido", v),
            TaxaICMS(biRetido, idPST, "pST", ocPST, &G::pST, "Alíquota suportada pelo Consumidor Final", kV4),
            ValorICMS(biRetido, "N26b", "vICMSSubstituto", 0, &G::vICMSSubstituto,
                      "Valor do ICMS próprio do Substituto", kV4),
            ValorICMS(biRetido, "N27", "vICMSSTRet", 1, &G::vICMSSTRet, "Valor do ICMS ST retido", v)};
}

TLinhasICMS FcpStRet(const char* idBC, const char* idV, int oc, TVersoesNFe v) {
    // All three rows open the block, so a percentage alone is enough to bring it out.
    return Abrindo({ValorICMS(biFcpStRet, idBC, "vBCFCPSTRet", oc, &G::vBCFCPSTRet,
                              "Valor da Base de Cálculo do FCP retido anteriormente por ST", v),
                    TaxaICMS(biFcpStRet, "N27b", "pFCPSTRet", oc, &G::pFCPSTRet,
                             "Percentual do FCP retido anteriormente por ST", v),
                    ValorICMS(biFcpStRet, idV, "vFCPSTRet", oc, &G::vFCPSTRet,
                              "Valor do FCP retido por Substituição Tributária", v)});
}

TLinhasICMS Efetivo(TVersoesNFe v) {
    // biEfetivo has no flag of its own, so these amounts are neither reported by the block queries
    // nor cleared by LimpaBlocosICMS.
    return Abrindo(
        {TaxaICMS(biEfetivo, "N34", "pRedBCEfet", 1, &G::pRedBCEfet,
                  "Percentual de redução da base de cálculo efetiva", v),
         ValorICMS(biEfetivo, "N35", "vBCEfet", 1, &G::vBCEfet, "Valor da base de cálculo efetiva", v),
         TaxaICMS(biEfetivo, "N36", "pICMSEfet", 1, &G::pICMSEfet, "Alíquota do ICMS efetiva", v),
         ValorICMS(biEfetivo, "N37", "vICMSEfet", 1, &G::vICMSEfet, "Valor do ICMS efetivo", v)});
}

TLinhasICMS Partilha() {
    return Abrindo(
        {TaxaICMS(biPartilha, "N25", "pBCOp", 1, &G::pBCOp, "Percentual da BC operação própria"),
         LinhaICMS(biPartilha, tcStr, "N24", "UFST", 2, 2, 1, &G::UFST, "UF para qual é devido o ICMS ST")});
}

TLinhasICMS Credito() {
    return {TaxaICMS(biCredito, "N29", "pCredSN", 1, &G::pCredSN,
                     "Alíquota aplicável de cálculo do crédito (Simples Nacional)"),
            ValorICMS(biCredito, "N30", "vCredICMSSN", 1, &G::vCredICMSSN,
                      "Valor crédito do ICMS que pode ser aproveitado")};
}

TCampoICMS Mono(const char* id, const char* tag, int max, int oc, double G::*m, const char* d) {
    return LinhaICMS(biMonofasico, tcDe4, id, tag, 1, max, oc, m, d);
}
TCampoICMS ValorMono(const char* tag, int oc, double G::*m, const char* d) {
    return ValorICMS(biMonofasico, "N17", tag, oc, m, d);
}

std::vector<TFormaICMS> MontarFormasICMS() {
    // Parts used by several forms are built once and copied into each list, so changing a form
    // later does not touch the others.
    const TLinhasICMS cst = CabecaCST();
    const TLinhasICMS proprio{ModBC(), VBC(), PICMS(), VICMS()};
    const TCampoICMS pMVAST90 = LinhaICMS(biSt, tcDe2, "N19", "pMVAST", 1, 5, 0, &G::pMVAST,
                                          "Percentual da margem de valor Adicionado do ICMS ST");
    // Three openers make the substitution block optional for CST 90, which is what leaves
    // StExigido false for it. pICMSST counts here, whereas the csosn900 form opens on vBCST and
    // vICMSST only.
    const TLinhasICMS st90 = Abrindo(St(pMVAST90), {"vBCST", "vICMSST", "pICMSST"});
    const TLinhasICMS retRep = Retido("N26a", 0, {});
    const TLinhasICMS qBCMono{Mono("N15", "qBCMono", 15, 1, &G::qBCMono, "Quantidade tributada")};
    // Each entry gives the CST values, the CSOSN values, the rows and, where present, a final
    // false that turns blocosDasLinhas off. Situations in one entry share the same rows, as cst40,
    // cst41 and cst50 do. The order of entries matters twice: the lookups return the first match,
    // and CamposICMS keeps the first row it meets for a tag.
    return {
        {{cst00}, {}, Juntar({cst, proprio, Abrindo({Fcp(1)[1], Fcp(1)[2]})})},
        {{cst10}, {}, Juntar({cst, proprio, Abrindo(Fcp(1)), St(), FcpSt(1), StDeson()})},
        {{cstPart10},
         {},
         Juntar({cst,
                 {ModBC(), VBC(),
                  LinhaICMS(biProprio, tcDe2, "N14", "pRedBC", 1, 5, 0, &G::pRedBC,
                            "Percentual da Redução de BC"),
                  PICMS(), VICMS()},
                 St(),
                 FcpSt(1),
                 Partilha()}),
         false},
        {{cst20},
         {},
         Juntar({cst, {ModBC(), PRedBC(1), VBC(), PICMS(), VICMS()}, Abrindo(Fcp(1)), Deson(3.10)})},
        {{cst30}, {}, Juntar({cst, St(), FcpSt(1), Deson(3.10)})},
        {{cst40, cst41, cst50},
         {},
         Juntar({cst,
                 Deson(3.10, "N13a", "N13b", "N13c"),
                 // before 3.10 the relieved value went as vICMS
                 {ValorICMS(biProprio, "N17", "vICMS", 0, &G::vICMS, "Valor do ICMS", Antes(3.10)),
                  Quando(LinhaICMS(biDeson, tcStr, "N28", "motDesICMS", 1, 1, 0,
                                   Codigo(&G::motDesICMS, MotDesICMSToStr, StrToMotDesICMS),
                                   "Motivo da desoneração do ICMS", Antes(3.10)),
                         "vICMS")}})},
        {{cst51},
         {},
         Juntar(
             {cst,
              {Quando(ModBC(), "modBC"), PRedBC(1),
               LinhaICMS(biProprio, tcStr, "N14a", "cBenefRBC", 8, 10, 0, &G::cBenefRBC,
                         "Código de Benefício Fiscal na UF"),
               VBC(), PICMS(),
               ValorICMS(biDiferido, "N16a", "vICMSOp", 1, &G::vICMSOp, "Valor do ICMS da Operação"),
               TaxaICMS(biDiferido, "N16b", "pDif", 1, &G::pDif, "Percentual do diferimento"),
               ValorICMS(biDiferido, "N16c", "vICMSDif", 1, &G::vICMSDif, "Valor do ICMS diferido"), VICMS()},
              Abrindo(Fcp(1)),
              Abrindo(
                  {TaxaICMS(biFcpDif, "N17d", "pFCPDif", 1, &G::pFCPDif, "Percentual do diferimento do FCP",
                            kV4),
                   ValorICMS(biFcpDif, "N17e", "vFCPDif", 1, &G::vFCPDif, "Valor do FCP diferido", kV4),
                   ValorICMS(biFcpDif, "N17f", "vFCPEfet", 0, &G::vFCPEfet, "Valor efetivo do FCP", kV4)})})},
        {{cst60},
         {},
         Juntar({cst,
                 // layouts before 2.00
                 {ValorICMS(biSt, "N21", "vBCST", 1, &G::vBCST, "Valor da BC do ICMS ST", Antes(2.00)),
                  ValorICMS(biSt, "N23", "vICMSST", 1, &G::vICMSST, "Valor do ICMS ST", Antes(2.00))},
                 Abrindo(Retido("N26a", 1, Desde(2.00))),
                 FcpStRet("N23a", "N27d", 1, kV4),
                 Efetivo(kV4)})},
        {{cst70},
         {},
         Juntar({cst,
                 {ModBC(), PRedBC(1), VBC(), PICMS(), VICMS()},
                 Abrindo(Fcp(1, "N23a", "N23b", "N23d")),
                 St(),
                 FcpSt(1),
                 Deson(3.00),
                 StDeson()})},
        {{cst90}, {}, Juntar({cst, ProprioOpcional(), Fcp(0), st90, FcpSt(0), Deson(3.10), StDeson()})},
        {{cstPart90}, {}, Juntar({cst, ProprioOpcional(), st90, FcpSt(0), Partilha()}), false},
        {{cstRep41, cstRep60},
         {},
         Juntar({cst,
                 retRep,
                 FcpStRet("N27a", "N27c", 0, {}),
                 {ValorICMS(biStDestino, "N31", "vBCSTDest", 1, &G::vBCSTDest,
                            "Valor da BC do ICMS ST da UF destino"),
                  ValorICMS(biStDestino, "N32", "vICMSSTDest", 1, &G::vICMSSTDest,
                            "Valor do ICMS ST da UF destino")},
                 Efetivo({})}),
         false},
        {{cst02},
         {},
         Juntar({cst,
                 qBCMono,
                 {Mono("N15", "adRemICMS", 5, 1, &G::adRemICMS, "Alíquota ad rem do imposto"),
                  ValorMono("vICMSMono", 1, &G::vICMSMono, "Valor do ICMS próprio")}}),
         false},
        {{cst15},
         {},
         Juntar({cst,
                 qBCMono,
                 {Mono("N15", "adRemICMS", 5, 1, &G::adRemICMS, "Alíquota ad rem do imposto"),
                  ValorMono("vICMSMono", 1, &G::vICMSMono, "Valor do ICMS próprio"),
                  Mono("N15", "qBCMonoReten", 15, 1, &G::qBCMonoReten,
                       "Quantidade tributada sujeita a retenção"),
                  Mono("N15", "adRemICMSReten", 5, 1, &G::adRemICMSReten,
                       "Alíquota ad rem do imposto com retenção"),
                  ValorMono("vICMSMonoReten", 1, &G::vICMSMonoReten, "Valor do ICMS com retenção"),
                  Quando(LinhaICMS(biMonofasico, tcDe2, "N17", "pRedAdRem", 1, 5, 1, &G::pRedAdRem,
                                   "Percentual de redução do valor da alíquota ad rem"),
                         "pRedAdRem"),
                  Quando(LinhaICMS(biMonofasico, tcStr, "N33b", "motRedAdRem", 1, 1, 1,
                                   Codigo(&G::motRedAdRem, MotRedAdRemToStr, StrToMotRedAdRem),
                                   "Motivo da redução do ad rem"),
                         "pRedAdRem")}}),
         false},
        {{cst53},
         {},
         Juntar(
             {cst,
              qBCMono,
              {Mono("N15", "adRemICMS", 5, 0, &G::adRemICMS, "Alíquota ad rem do imposto"),
               ValorMono("vICMSMonoOp", 0, &G::vICMSMonoOp, "Valor do ICMS da operação"),
               LinhaICMS(biMonofasico, tcDe4, "N17", "pDif", 1, 15, 0, &G::pDif, "Percentual do diferimento"),
               ValorMono("vICMSMonoDif", 0, &G::vICMSMonoDif, "Valor do ICMS diferido"),
               ValorMono("vICMSMono", 0, &G::vICMSMono, "Valor do ICMS próprio devido")}}),
         false},
        {{cst61},
         {},
         Juntar(
             {cst,
              {Mono("N15", "qBCMonoRet", 15, 1, &G::qBCMonoRet, "Quantidade tributada retida anteriormente"),
               Mono("N15", "adRemICMSRet", 5, 1, &G::adRemICMSRet,
                    "Alíquota ad rem do imposto retido anteriormente"),
               ValorMono("vICMSMonoRet", 1, &G::vICMSMonoRet, "Valor do ICMS retido anteriormente")}}),
         false},
        {{}, {csosn101}, Juntar({CabecaCSOSN(1), Credito()})},
        {{}, {csosn102, csosn103}, CabecaCSOSN(0)},
        {{}, {csosn201}, Juntar({CabecaCSOSN(1), St(), FcpSt(1), Credito()})},
        {{}, {csosn202, csosn203}, Juntar({CabecaCSOSN(1), St(), FcpSt(1)})},
        {{}, {csosn300, csosn400}, CabecaCSOSN(0)},
        {{},
         {csosn500},
         Juntar({CabecaCSOSN(1), Abrindo(Retido("N26.1", 1, {})), FcpStRet("N27a", "N27d", 1, kV4),
                 Efetivo(kV4)})},
        {{},
         {csosn900},
         Juntar({CabecaCSOSN(0), ProprioOpcional(), Abrindo(St(), {"vBCST", "vICMSST"}), FcpSt(1),
                 Abrindo(Credito(), {"pCredSN"})})},
    };
}

// The flag of TBlocosICMS each row's block sets; the blocks not named are carried by the
// situation's form alone.
constexpr std::pair<TBlocoICMS, bool TBlocosICMS::*> kBandeiras[] = {
    {biProprio, &TBlocosICMS::Proprio}, {biFcp, &TBlocosICMS::Fcp},
    {biSt, &TBlocosICMS::St},           {biFcpSt, &TBlocosICMS::St},
    {biDeson, &TBlocosICMS::Deson},     {biStDeson, &TBlocosICMS::StDeson},
    {biRetido, &TBlocosICMS::Retido},   {biFcpStRet, &TBlocosICMS::Retido},
    {biCredito, &TBlocosICMS::Credito}};

// Several blocks may share a flag, as biSt and biFcpSt do. Null means the block has no flag, and
// callers must test for it before applying the pointer to a TBlocosICMS.
bool TBlocosICMS::*Bandeira(TBlocoICMS b) {
    for (const auto& [bloco, bandeira] : kBandeiras)
        if (bloco == b) return bandeira;
    return nullptr;
}

TBlocosICMS BlocosDaForma(const TFormaICMS& f) {
    TBlocosICMS b;
    bool stOpcional = false, creditoOpcional = false;
    for (const TCampoICMS& c : f.campos) {
        // Without this test, the vBCST and vICMSST rows that cst60 has for layouts before 2.00
        // would set St for a situation that has no such block in 4.00.
        if (!c.campo.versoes.Contem(4.00)) continue; // the blocks are those of layout 4.00
        if (bool TBlocosICMS::*bandeira = Bandeira(c.bloco)) b.*bandeira = true;
        // Only biSt rows are looked at, not biFcpSt. In the cst10 form the FCP rows are openers
        // but the St rows are not, so the substitution still counts as required.
        stOpcional = stOpcional || (c.bloco == biSt && c.abre);
        creditoOpcional = creditoOpcional || (c.bloco == biCredito && c.abre);
    }
    // A block is required when it exists and none of its rows opens it. csosn101 thus gets
    // CreditoExigido, while csosn900, where pCredSN is an opener, gets Credito alone.
    b.StExigido = b.St && !stOpcional;
    b.CreditoExigido = b.Credito && !creditoOpcional;
    return b;
}

} // namespace

const std::vector<TFormaICMS>& FormasICMS() {
    // Built once on first use and never changed after that, so the pointers returned by FormaICMS
    // and FormaICMSSN stay valid.
    static const std::vector<TFormaICMS> f = MontarFormasICMS();
    return f;
}

const TFormaICMS* FormaICMS(TpcnCSTIcms cst) {
    // A linear search; null means that no form lists this CST, so the result has to be checked
    // before use.
    for (const TFormaICMS& f : FormasICMS())
        if (std::find(f.CST.begin(), f.CST.end(), cst) != f.CST.end()) return &f;
    return nullptr;
}

const TFormaICMS* FormaICMSSN(TpcnCSOSNIcms csosn) {
    for (const TFormaICMS& f : FormasICMS())
        if (std::find(f.CSOSN.begin(), f.CSOSN.end(), csosn) != f.CSOSN.end()) return &f;
    return nullptr;
}

const TLinhasICMS& CabecaICMS(bool simples) {
    // The CSOSN header here has orig as required, though some forms, such as csosn102, make it
    // optional. Callers that need the exact occurrence must take it from the form.
    static const TLinhasICMS cst = CabecaCST();
    static const TLinhasICMS csosn = CabecaCSOSN(1);
    return simples ? csosn : cst;
}

const TTabelaNFe<TICMS>& CamposICMS() {
    // Reduces the forms to one row per tag, dropping block, opener and condition. The first form
    // that has a tag decides its type, bounds, occurrence and layouts: pRedBC comes from
    // cstPart10, as two decimals, width 1 to 5 and optional, not from cst20. Inserting a form
    // earlier in the list can therefore change this table.
    static const TTabelaNFe<TICMS> t = [] {
        TTabelaNFe<TICMS> r;
        QSet<QByteArray> tags;
        for (const TFormaICMS& f : FormasICMS())
            for (const TCampoICMS& c : f.campos)
                if (!tags.contains(c.campo.tag)) {
                    tags.insert(c.campo.tag);
                    r.push_back(c.campo);
                }
        return r;
    }();
    return t;
}

bool ValorPresenteICMS(const TCampoNFe<TICMS>& c, const TICMS& icms) {
    const QVariant v = c.Valor(icms);
    // Numbers count as present only above zero, so 0 and negative amounts are absent. Text is
    // present unless it is empty, so "0" counts, and an invalid variant ends in the default case
    // as absent.
    switch (v.typeId()) {
    case QMetaType::Double:
        return v.toDouble() > 0;
    case QMetaType::Int:
        return v.toInt() > 0;
    case QMetaType::QDateTime:
        return v.toDateTime().isValid();
    default:
        return !v.toString().isEmpty();
    }
}

TBlocosICMS BlocosCST(TpcnCSTIcms cst) {
    const TFormaICMS* f = FormaICMS(cst);
    // A CST without a form, or whose form has blocosDasLinhas off, gets every flag set below
    // except Credito, so clearing by this result keeps its amounts. cst15 is such a case.
    if (f && f->blocosDasLinhas) return BlocosDaForma(*f);
    TBlocosICMS todos;
    todos.Proprio = todos.Fcp = todos.St = todos.Deson = todos.StDeson = todos.Retido = true;
    return todos;
}

TBlocosICMS BlocosCSOSN(TpcnCSOSNIcms csosn) {
    const TFormaICMS* f = FormaICMSSN(csosn);
    // Unlike BlocosCST, a value without a form gives a default set of blocks, not a full one.
    return f ? BlocosDaForma(*f) : TBlocosICMS{};
}

TBlocosICMS BlocosSituacaoICMS(bool simples, const QString& situacao) {
    bool ok = false;
    // Surrounding spaces are dropped before conversion. Empty text is refused separately from ok,
    // so it yields the default blocks even if the converter accepts it.
    const QString s = situacao.trimmed();
    if (simples) {
        const TpcnCSOSNIcms c = StrToCSOSNIcms(ok, s);
        return ok && !s.isEmpty() ? BlocosCSOSN(c) : TBlocosICMS{};
    }
    const TpcnCSTIcms c = StrToCSTICMS(ok, s);
    // a stored item carries the plain situations only: "10" is never the partition's
    const TFormaICMS* f = ok && !s.isEmpty() ? FormaICMS(c) : nullptr;
    // Here a form with blocosDasLinhas off gives the default blocks, whereas BlocosCST gives
    // nearly all of them for the same CST; the two are not interchangeable.
    return f && f->blocosDasLinhas ? BlocosDaForma(*f) : TBlocosICMS{};
}

QStringList SituacoesICMS(bool simples, const std::function<bool(const TBlocosICMS&)>& pergunta) {
    // Codes come out in the order of the forms. Asking for StExigido with simples false gives the
    // codes of cst10, cst30 and cst70; asking for CreditoExigido with simples true gives those of
    // csosn101 and csosn201. pergunta must hold a callable, since calling an empty std::function
    // throws.
    QStringList r;
    for (const TFormaICMS& f : FormasICMS()) {
        if (!f.blocosDasLinhas) continue;
        if (simples) {
            for (const TpcnCSOSNIcms c : f.CSOSN)
                if (pergunta(BlocosCSOSN(c))) r << CSOSNIcmsToStr(c);
        } else {
            for (const TpcnCSTIcms c : f.CST)
                if (pergunta(BlocosCST(c))) r << CSTICMSToStr(c);
        }
    }
    return r;
}

void LimpaBlocosICMS(TICMS& icms, const TBlocosICMS& b) {
    for (const TFormaICMS& f : FormasICMS())
        for (const TCampoICMS& c : f.campos) {
            bool TBlocosICMS::*bandeira = Bandeira(c.bloco);
            // Blocks without a flag are skipped, so deferred, effective and single-phase amounts
            // survive. With the blocks of csosn101 only Credito is set: vBC, vBCST and vBCSTRet
            // become 0 while pCredSN and vCredICMSSN keep their values.
            if (!bandeira || b.*bandeira) continue;
            // Only double members are reset; codes such as modBC and motDesICMS keep what they
            // had. m points to a member pointer, hence the double dereference. Clearing goes row
            // by row, so a member listed under two flagged blocks would be zeroed as soon as
            // either flag is off.
            if (auto* m = std::get_if<double TICMS::*>(&c.campo.membro)) icms.** m = 0;
        }
}

} // namespace qelt::fiscal::nfe
