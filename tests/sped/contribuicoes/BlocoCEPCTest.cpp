/*
 * Checks how block C of the EFD-Contribuições file is written, comparing its lines with golden
 * files, with outside layout definitions and with literal lines. Records are added through the
 * block's New calls, each hanging a child from the latest parent, so the order of the calls is
 * what builds the tree. Writing a portion turns the pending records into lines, counts them and
 * frees them, while their establishment stays open for more. Two golden tests go through the whole
 * component in ArquivoEPC; most of the others drive the block alone through the BlocoC fixture and
 * read its lines back. The shared helpers fill documents and items, and the last namespace lets
 * other test sources reuse the two big portions.
 */
#include "../Recontagem.h"
#include "ArquivoEPC.h"
#include "CamposOraculoEPC.h"
#include "DocumentosEPC.h"
#include "support/Golden.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

// Compares, register by register, the field names the writer declares with those read from the
// outside definitions. Registers the definitions lack are collected instead of failing, and the
// exact list is asserted at the end, so a definition that goes missing, or a new register without
// one, breaks the test rather than passing unnoticed.
TEST(BlocoCEPC, RowNamesFollowTheOutsideDefinitionsOfLayout006) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/sped/efd-contribuicoes/layouts/v006"));
    QStringList semDefinicao;
    for (const auto& [reg, campos] : TBloco_C::CamposDosRegistros()) {
        QStringList oraculo = CamposDoLeiaute006(reg);
        // The size check matters because replace needs an existing index: with an empty definition
        // the register must fall through to the undefined list below.
        if (reg == QLatin1String("C199") && oraculo.size() > 1)
            oraculo.replace(1, QStringLiteral("NUM_DOC_IMP"));         // a typo there
        if (reg == QLatin1String("C400")) oraculo = oraculo.mid(0, 4); // C485's fields run on after C400's
        if (oraculo.isEmpty())
            semDefinicao << reg;
        else
            EXPECT_EQ(campos, oraculo) << reg.toStdString();
    }
    // The Guia's tables of these agree with the rows (checked by hand).
    EXPECT_EQ(semDefinicao, QStringList({"C485", "C489", "C490", "C491", "C495", "C499", "C500", "C501",
                                         "C505", "C509", "C600", "C601", "C605", "C609", "C800", "C810",
                                         "C820", "C830", "C860", "C870", "C880", "C890"}));
}

namespace {

// An item of a document as the generation screen fills it.
void ItemDaTelaC(TBloco_C& c, const char* num, const char* item, const char* descr, double qtd,
                 const char* unid, double valor, TVizeCstIcms icms, const char* cfop, TVizeCstPis pis,
                 double aliqPis, TVizeCstCofins cofins, double aliqCofins) {
    // The item hangs from the latest C100, so a document must have been added first; without one
    // the adder raises an index error. cfop must be a non-empty string, since its first character
    // is read below.
    TRegistroC170* i = c.RegistroC170New();
    i->NUM_ITEM = QString::fromLatin1(num);
    i->COD_ITEM = QString::fromLatin1(item);
    // The description is the one text here decoded as UTF-8, because it carries accents, as in
    // "Feijão"; the codes and units are plain Latin-1.
    i->DESCR_COMPL = QString::fromUtf8(descr);
    i->QTD = qtd;
    i->UNID = QString::fromLatin1(unid);
    i->VL_ITEM = valor;
    i->IND_MOV = qelt::sped::mfNao;
    i->CST_ICMS = icms;
    i->CFOP = QString::fromLatin1(cfop);
    // ICMS is filled for fully taxed items whose CFOP starts with 1. An item of 1000 under 1102
    // gets base 1000, rate 18 and tax 180; the same item under 5102 leaves the three fields as the
    // new record had them.
    if (icms == sticmsTributadaIntegralmente && cfop[0] == '1') {
        i->VL_BC_ICMS = valor;
        i->ALIQ_ICMS = 18;
        i->VL_ICMS = valor * 0.18;
    }
    i->IND_APUR = iaVazio;
    i->CST_IPI = stipiVazio;
    i->CST_PIS = pis;
    // A zero rate also zeroes the base, so both amounts go out as assigned zeros, not as
    // unassigned fields. With 1000 at 1.65 the base is 1000 and the tax 16.5; with rate 0 both are
    // 0.0. COFINS below follows the same rule.
    i->VL_BC_PIS = aliqPis > 0 ? valor : 0.0;
    i->ALIQ_PIS_PERC = aliqPis;
    i->VL_PIS = aliqPis > 0 ? valor * aliqPis / 100 : 0.0;
    i->CST_COFINS = cofins;
    i->VL_BC_COFINS = aliqCofins > 0 ? valor : 0.0;
    i->ALIQ_COFINS_PERC = aliqCofins;
    i->VL_COFINS = aliqCofins > 0 ? valor * aliqCofins / 100 : 0.0;
    i->COD_CTA = QStringLiteral("01");
}

// Adds a C100 under the latest establishment and returns it so the caller can change single
// fields. The pointer is good until the block is written, because written documents are freed. The
// document's PIS and COFINS are taken as given and are not summed from the items added later.
TRegistroC100* DocumentoC(TBloco_C& c, TVizeIndTipoOper oper, TVizeEmitente emissor, const char* part,
                          const char* mod, TVizeCodSit sit, const char* ser, const char* num,
                          const char* chave, QDate dt, double valor, TVizeIndPgto pgto, TVizeIndFrt frt,
                          double pis, double cofins) {
    TRegistroC100* d = c.RegistroC100New();
    d->IND_OPER = oper;
    d->IND_EMIT = emissor;
    d->COD_PART = QString::fromLatin1(part);
    d->COD_MOD = QString::fromLatin1(mod);
    d->COD_SIT = sit;
    d->SER = QString::fromLatin1(ser);
    d->NUM_DOC = QString::fromLatin1(num);
    d->CHV_NFE = QString::fromLatin1(chave);
    d->DT_DOC = dt;
    // Issue date and entry or exit date start out equal, as do document and goods values; a caller
    // that needs another date sets it afterwards, as the purchase in the first portion does.
    d->DT_E_S = dt;
    d->VL_DOC = valor;
    d->VL_MERC = valor;
    d->IND_PGTO = pgto;
    d->IND_FRT = frt;
    d->VL_PIS = pis;
    d->VL_COFINS = cofins;
    return d;
}

// The company's own establishment, first portion: a purchase with an import and a process,
// a sale, a cancelled and a voided NF-e and an NFC-e with its consolidated items.
void PrimeiraPorcaoC(TBloco_C& c) {
    // Everything below hangs from this establishment, and it is still the latest one when the
    // second portion starts, so the consolidations added there also land under it.
    TRegistroC010* e = c.RegistroC010New();
    e->CNPJ = QStringLiteral("11222333000181");
    e->IND_ESCRI = IndEscriIndividualizado;

    TRegistroC100* compra = DocumentoC(c, tpEntradaAquisicao, edTerceiros, "1001", "55", sdfRegular, "1",
                                       "00001234", "35240300000000000191550010000012341000012345",
                                       QDate(2024, 3, 5), 1500, tpPrazo, tfSemCobrancaFrete, 24.75, 114);
    // Entry one day after issue, so that swapping DT_DOC and DT_E_S in the written line would show
    // in the golden file.
    compra->DT_E_S = QDate(2024, 3, 6);
    compra->VL_BC_ICMS = 1500;
    compra->VL_ICMS = 270;
    // The process and import records are children of the purchase. They must be added before the
    // next DocumentoC call, which would make the sale their parent.
    TRegistroC111* proc = c.RegistroC111New();
    proc->NUM_PROC = QStringLiteral("0001234-56.2023");
    proc->IND_PROC = opJusticaFederal;
    TRegistroC120* di = c.RegistroC120New();
    di->NUM_DOC__IMP = QStringLiteral("2412345678");
    di->PIS_IMP = 10.5;
    di->COFINS_IMP = 48.3;
    ItemDaTelaC(c, "1", "7", "Arroz Tipo 1 5kg", 10, "UN", 1000, sticmsTributadaIntegralmente, "1102",
                stpisOperCredExcRecTribMercInt, 1.65, stcofinsOperCredExcRecTribMercInt, 7.6);
    // This second item has zero rates and another ICMS situation, so it takes the other branch of
    // each choice in ItemDaTelaC: no ICMS fields and zero bases, although its value is 500.
    ItemDaTelaC(c, "2", "9", "Feijão Preto 1kg", 5.5, "KG", 500, sticmsCobradoAnteriormentePorST, "1403",
                stpisOperAquiSemDirCredito, 0, stcofinsOperAquiSemDirCredito, 0);

    DocumentoC(c, tpSaidaPrestacao, edEmissaoPropria, "2002", "55", sdfRegular, "1", "00000077",
               "35240311222333000181550010000000771000000777", QDate(2024, 3, 10), 200, tpSemPagamento,
               tfSemCobrancaFrete, 3.3, 15.2);
    TRegistroC110* inf = c.RegistroC110New();
    inf->COD_INF = QStringLiteral("01");
    inf->TXT_COMPL = QStringLiteral("Venda a prazo");
    // The tax situation is fully taxed, but the CFOP starts with 5, so the helper leaves ICMS
    // unfilled here.
    ItemDaTelaC(c, "1", "7", "Arroz Tipo 1 5kg", 2, "UN", 200, sticmsTributadaIntegralmente, "5102",
                stpisValorAliquotaNormal, 1.65, stcofinsValorAliquotaNormal, 7.6);

    // The cancelled document still carries a participant and amounts (99 at 1.65 % gives 1.63, at
    // 7.6 % gives 7.52), while the voided one after it has no participant and a value of zero. The
    // golden file fixes what is written for each status.
    DocumentoC(c, tpSaidaPrestacao, edEmissaoPropria, "2002", "55", sdfCancelado, "1", "00000078",
               "35240311222333000181550010000000781000000788", QDate(2024, 3, 11), 99, tpVista,
               tfPorContaEmitente, 1.63, 7.52);
    DocumentoC(c, tpSaidaPrestacao, edEmissaoPropria, "", "55", sdfInutilizado, "1", "00000079",
               "35240311222333000181550010000000791000000799", QDate(2024, 3, 11), 0, tpVista,
               tfPorContaEmitente, 0, 0);

    DocumentoC(c, tpSaidaPrestacao, edEmissaoPropria, "", "65", sdfRegular, "2", "00000501",
               "35240311222333000181650020000005011000005012", QDate(2024, 3, 15), 50, tpVista,
               tfSemCobrancaFrete, 0.83, 3.8);
    // The NFC-e has no C170 items; this C175 carries its amounts by CFOP instead. Its PIS is 50 at
    // 1.65 %, 0.825, given already rounded as 0.83.
    TRegistroC175* nfce = c.RegistroC175New();
    nfce->CFOP = QStringLiteral("5102");
    nfce->VL_OPR = 50.0;
    nfce->VL_DESC = 0.0;
    nfce->VL_BC_PIS = 50.0;
    nfce->ALIQ_PIS = 1.65;
    nfce->VL_PIS = 0.83;
    nfce->VL_BC_COFINS = 50.0;
    nfce->ALIQ_COFINS = 7.6;
    nfce->VL_COFINS = 3.8;
    nfce->COD_CTA = QStringLiteral("01");
}

// Second portion: the consolidations and the other sales of the first establishment, then a
// branch with a utility invoice and its CF-e SAT.
void SegundaPorcaoC(TBloco_C& c) {
    // Relies on an establishment already in the block: the records down to C609 go under the
    // latest C010, which is the one the first portion opened. Tax amounts are literals rounded to
    // two places, so the writer's own rounding is not what produces them.
    TRegistroC180* c180 = c.RegistroC180New();
    c180->COD_MOD = QStringLiteral("65");
    c180->DT_DOC_INI = QDate(2024, 3, 1);
    c180->DT_DOC_FIN = QDate(2024, 3, 31);
    c180->COD_ITEM = QStringLiteral("7");
    c180->COD_NCM = QStringLiteral("10063021");
    c180->VL_TOT_ITEM = 300;
    // The PIS and COFINS children are siblings under the same C180 and share the base: 300 at 1.65
    // % is 4.95 and at 7.6 % is 22.8. The process record that follows belongs to the same parent.
    TRegistroC181* c181 = c.RegistroC181New();
    c181->CFOP = QStringLiteral("5102");
    c181->VL_ITEM = 300;
    c181->VL_BC_PIS = 300.0;
    c181->ALIQ_PIS = 1.65;
    c181->VL_PIS = 4.95;
    c181->COD_CTA = QStringLiteral("01");
    TRegistroC185* c185 = c.RegistroC185New();
    c185->CFOP = QStringLiteral("5102");
    c185->VL_ITEM = 300;
    c185->VL_BC_COFINS = 300.0;
    c185->ALIQ_COFINS = 7.6;
    c185->VL_COFINS = 22.8;
    c185->COD_CTA = QStringLiteral("01");
    TRegistroC188* c188 = c.RegistroC188New();
    c188->NUM_PROC = QStringLiteral("123");
    c188->IND_PROC = opOutros;

    TRegistroC190* c190 = c.RegistroC190New();
    c190->COD_MOD = QStringLiteral("55");
    c190->DT_REF_INI = QDate(2024, 3, 1);
    c190->DT_REF_FIN = QDate(2024, 3, 31);
    c190->COD_ITEM = QStringLiteral("9");
    c190->COD_NCM = QStringLiteral("07133319");
    c190->VL_TOT_ITEM = 500;
    TRegistroC191* c191 = c.RegistroC191New();
    c191->CNPJ_CPF_PART = QStringLiteral("00000000000191");
    c191->CST_PIS = stpisOperCredExcRecTribMercInt;
    c191->CFOP = 102;
    c191->VL_ITEM = 500;
    c191->VL_DESC = 0.0;
    c191->VL_BC_PIS = 500.0;
    c191->ALIQ_PIS = 1.65;
    c191->VL_PIS = 8.25;
    c191->COD_CTA = QStringLiteral("01");
    TRegistroC195* c195 = c.RegistroC195New();
    c195->CNPJ_CPF_PART = QStringLiteral("00000000000191");
    c195->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    c195->CFOP = 102;
    c195->VL_ITEM = 500;
    c195->VL_DESC = 0.0;
    c195->VL_BC_COFINS = 500.0;
    c195->ALIQ_COFINS = 7.6;
    c195->VL_COFINS = 38;
    c195->COD_CTA = QStringLiteral("01");
    TRegistroC198* c198 = c.RegistroC198New();
    c198->NUM_PROC = QStringLiteral("456");
    c198->IND_PROC = opSecexRFB;
    TRegistroC199* c199 = c.RegistroC199New();
    c199->COD_DOC_IMP = qelt::sped::diSimplificadaImport;
    c199->NUM_DOC__IMP = QStringLiteral("2498765");
    c199->VL_PIS_IMP = 1.5;
    c199->VL_COFINS_IMP = 6.9;

    // Final-consumer notes: the COD_ITEM is on the children, not on the parent as in C180 and
    // C190. Base 80 gives PIS 1.32 and COFINS 6.08.
    TRegistroC380* c380 = c.RegistroC380New();
    c380->COD_MOD = QStringLiteral("02");
    c380->DT_DOC_INI = QDate(2024, 3, 1);
    c380->DT_DOC_FIN = QDate(2024, 3, 31);
    c380->NUM_DOC_FIN = 123;
    c380->VL_DOC = 80;
    TRegistroC381* c381 = c.RegistroC381New();
    c381->COD_ITEM = QStringLiteral("7");
    c381->VL_ITEM = 80;
    c381->VL_BC_PIS = 80.0;
    c381->ALIQ_PIS = 1.65;
    c381->VL_PIS = 1.32;
    c381->COD_CTA = QStringLiteral("01");
    TRegistroC385* c385 = c.RegistroC385New();
    c385->COD_ITEM = QStringLiteral("7");
    c385->VL_ITEM = 80;
    c385->VL_BC_COFINS = 80.0;
    c385->ALIQ_COFINS = 7.6;
    c385->VL_COFINS = 6.08;
    c385->COD_CTA = QStringLiteral("01");

    TRegistroC395* c395 = c.RegistroC395New();
    c395->COD_MOD = QStringLiteral("01");
    c395->COD_PART = QStringLiteral("1001");
    c395->SER = QStringLiteral("A");
    c395->NUM_DOC = QStringLiteral("555");
    c395->DT_DOC = QDate(2024, 3, 20);
    c395->VL_DOC = 120;
    // Unlike the C381 and C385 pair above, this child holds PIS and COFINS together in one record:
    // 120 gives 1.98 and 9.12.
    TRegistroC396* c396 = c.RegistroC396New();
    c396->COD_ITEM = QStringLiteral("9");
    c396->VL_ITEM = 120;
    c396->NAT_BC_CRED = bccAqBensRevenda;
    c396->CST_PIS = stpisOperCredExcRecTribMercInt;
    c396->VL_BC_PIS = 120;
    c396->ALIQ_PIS = 1.65;
    c396->VL_PIS = 1.98;
    c396->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    c396->VL_BC_COFINS = 120;
    c396->ALIQ_COFINS = 7.6;
    c396->VL_COFINS = 9.12;
    c396->COD_CTA = QStringLiteral("01");

    TRegistroC400* c400 = c.RegistroC400New();
    c400->COD_MOD = QStringLiteral("2D");
    c400->ECF_MOD = QStringLiteral("MP-4200");
    c400->ECF_FAB = QStringLiteral("BE091010100011223344");
    c400->ECF_CX = 1;
    // Three levels deep: C481, C485 and C489 hang from this C405, which hangs from the C400.
    // Adding C481 with a C400 but no C405 raises an index error.
    TRegistroC405* c405 = c.RegistroC405New();
    c405->DT_DOC = QDate(2024, 3, 2);
    c405->CRO = 7;
    c405->CRZ = 45;
    c405->NUM_COO_FIN = 1234;
    c405->GT_FIN = 98765.43;
    c405->VL_BRT = 432.1;
    TRegistroC481* c481 = c.RegistroC481New();
    c481->VL_ITEM = 432.1;
    c481->VL_BC_PIS = 432.1;
    c481->ALIQ_PIS = 1.65;
    // 432.1 at 1.65 % is 7.12965, given as 7.13; the COFINS below is 32.8396, given as 32.84.
    c481->VL_PIS = 7.13;
    c481->COD_ITEM = QStringLiteral("7");
    c481->COD_CTA = QStringLiteral("01");
    TRegistroC485* c485 = c.RegistroC485New();
    c485->VL_ITEM = 432.1;
    c485->VL_BC_COFINS = 432.1;
    c485->ALIQ_COFINS = 7.6;
    c485->VL_COFINS = 32.84;
    c485->COD_ITEM = QStringLiteral("7");
    c485->COD_CTA = QStringLiteral("01");
    TRegistroC489* c489 = c.RegistroC489New();
    // IND_PROC is not assigned here, nor in C609, C830 and the other process records that set just
    // a number, so the golden file also pins what a new record carries in that field.
    c489->NUM_PROC = QStringLiteral("789");

    TRegistroC490* c490 = c.RegistroC490New();
    c490->DT_DOC_INI = QDate(2024, 3, 1);
    c490->DT_DOC_FIN = QDate(2024, 3, 31);
    c490->COD_MOD = QStringLiteral("2D");
    TRegistroC491* c491 = c.RegistroC491New();
    c491->COD_ITEM = QStringLiteral("7");
    c491->CFOP = 5102;
    c491->VL_ITEM = 100;
    c491->VL_BC_PIS = 100.0;
    c491->ALIQ_PIS = 1.65;
    c491->VL_PIS = 1.65;
    c491->COD_CTA = QStringLiteral("01");
    TRegistroC495* c495 = c.RegistroC495New();
    c495->COD_ITEM = QStringLiteral("7");
    c495->CFOP = 5102;
    c495->VL_ITEM = 100;
    c495->VL_BC_COFINS = 100.0;
    c495->ALIQ_COFINS = 7.6;
    c495->VL_COFINS = 7.6;
    c495->COD_CTA = QStringLiteral("01");
    TRegistroC499* c499 = c.RegistroC499New();
    c499->NUM_PROC = QStringLiteral("321");
    c499->IND_PROC = opOutros;

    TRegistroC600* c600 = c.RegistroC600New();
    c600->COD_MOD = QStringLiteral("06");
    c600->COD_MUN = 3550308;
    c600->SER = QStringLiteral("1");
    c600->COD_CONS = 1;
    c600->DT_DOC = QDate(2024, 3, 31);
    c600->VL_DOC = 1000;
    c600->CONS = 5000;
    c600->VL_FORN = 900;
    c600->VL_DA = 100;
    c600->VL_BC_ICMS = 1000;
    c600->VL_ICMS = 250;
    c600->VL_PIS = 16.5;
    c600->VL_COFINS = 76;
    TRegistroC601* c601 = c.RegistroC601New();
    c601->VL_ITEM = 1000;
    c601->VL_BC_PIS = 1000;
    c601->ALIQ_PIS = 1.65;
    c601->VL_PIS = 16.5;
    c601->COD_CTA = QStringLiteral("01");
    TRegistroC605* c605 = c.RegistroC605New();
    c605->VL_ITEM = 1000;
    c605->VL_BC_COFINS = 1000;
    c605->ALIQ_COFINS = 7.6;
    c605->VL_COFINS = 76;
    c605->COD_CTA = QStringLiteral("01");
    TRegistroC609* c609 = c.RegistroC609New();
    c609->NUM_PROC = QStringLiteral("654");

    // From here on the latest establishment is the branch, so the utility invoice and the CF-e
    // records below belong to it. Moving any of the earlier blocks past this line would change
    // their owner in the file.
    TRegistroC010* filial = c.RegistroC010New();
    filial->CNPJ = QStringLiteral("11222333000262");
    filial->IND_ESCRI = IndEscriConsolidado;

    TRegistroC500* c500 = c.RegistroC500New();
    c500->COD_PART = QStringLiteral("1001");
    c500->COD_MOD = QStringLiteral("6");
    c500->SER = QStringLiteral("U");
    c500->SUB = 1;
    c500->NUM_DOC = 4567;
    c500->DT_DOC = QDate(2024, 3, 8);
    c500->DT_ENT = QDate(2024, 3, 9);
    c500->VL_DOC = 350;
    c500->VL_ICMS = 87.5;
    c500->VL_PIS = 5.78;
    c500->VL_COFINS = 26.6;
    TRegistroC501* c501 = c.RegistroC501New();
    c501->CST_PIS = stpisOperCredExcRecTribMercInt;
    c501->VL_ITEM = 350;
    c501->NAT_BC_CRED = bccEnergiaEletricaTermica;
    c501->VL_BC_PIS = 350;
    c501->ALIQ_PIS = 1.65;
    c501->VL_PIS = 5.78;
    c501->COD_CTA = QStringLiteral("02");
    TRegistroC505* c505 = c.RegistroC505New();
    c505->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    c505->VL_ITEM = 350;
    c505->NAT_BC_CRED = bccEnergiaEletricaTermica;
    c505->VL_BC_COFINS = 350;
    c505->ALIQ_COFINS = 7.6;
    c505->VL_COFINS = 26.6;
    c505->COD_CTA = QStringLiteral("02");
    TRegistroC509* c509 = c.RegistroC509New();
    c509->NUM_PROC = QStringLiteral("987");
    c509->IND_PROC = opSecexRFB;

    TRegistroC800* cfe = c.RegistroC800New();
    cfe->COD_MOD = QStringLiteral("59");
    cfe->NUM_CFE = 1234;
    cfe->DT_DOC = QDate(2024, 3, 12);
    cfe->VL_CFE = 25.5;
    cfe->VL_PIS = 0.42;
    cfe->VL_COFINS = 1.94;
    cfe->CNPJ_CPF = QStringLiteral("52998224725");
    cfe->NR_SAT = QStringLiteral("900001234");
    cfe->CHV_CFE = QStringLiteral("35240311222333000262599000012340012345678901");
    cfe->VL_MERC = 25.5;
    cfe->VL_ICMS = 4.59;
    TRegistroC810* c810 = c.RegistroC810New();
    c810->CFOP = QStringLiteral("5102");
    c810->VL_ITEM = 25.5;
    c810->COD_ITEM = QStringLiteral("7");
    c810->VL_BC_PIS = 25.5;
    c810->ALIQ_PIS = 1.65;
    c810->VL_PIS = 0.42;
    c810->VL_BC_COFINS = 25.5;
    c810->ALIQ_COFINS = 7.6;
    c810->VL_COFINS = 1.94;
    c810->COD_CTA = QStringLiteral("01");
    TRegistroC820* c820 = c.RegistroC820New();
    c820->CFOP = QStringLiteral("5405");
    c820->VL_ITEM = 10;
    c820->COD_ITEM = QStringLiteral("11");
    c820->CST_PIS = stpisQtdeAliquotaUnidade;
    // Tax by quantity: 12 units at 0.0185 each give 0.222, written as 0.22, and at 0.0852 give
    // 1.0224, written as 1.02. The quantity and per-unit rate fields replace the value base and
    // percentage used in C810.
    c820->QUANT_BC_PIS = 12;
    c820->ALIQ_PIS_QUANT = 0.0185;
    c820->VL_PIS = 0.22;
    c820->CST_COFINS = stcofinsQtdeAliquotaUnidade;
    c820->QUANT_BC_COFINS = 12;
    c820->ALIQ_COFINS_QUANT = 0.0852;
    c820->VL_COFINS = 1.02;
    c820->COD_CTA = QStringLiteral("01");
    TRegistroC830* c830 = c.RegistroC830New();
    c830->NUM_PROC = QStringLiteral("111");

    TRegistroC860* sat = c.RegistroC860New();
    sat->COD_MOD = QStringLiteral("59");
    sat->NR_SAT = 12345;
    sat->DT_DOC = QDate(2024, 3, 12);
    sat->DOC_INI = 1;
    sat->DOC_FIM = 58;
    // Three C870 under one C860 cover different tax situations. This one is taxed at the
    // percentage rates: 150 gives PIS 2.475, rounded to 2.48, and COFINS 11.4.
    TRegistroC870* normal = c.RegistroC870New();
    normal->COD_ITEM = QStringLiteral("7");
    normal->CFOP = QStringLiteral("5102");
    normal->VL_ITEM = 150;
    normal->VL_BC_PIS = 150;
    normal->ALIQ_PIS = 1.65;
    normal->VL_PIS = 2.48;
    normal->VL_BC_COFINS = 150;
    normal->ALIQ_COFINS = 7.6;
    normal->VL_COFINS = 11.4;
    normal->COD_CTA = QStringLiteral("01");
    TRegistroC870* st = c.RegistroC870New();
    st->COD_ITEM = QStringLiteral("9");
    st->CFOP = QStringLiteral("5405");
    st->VL_ITEM = 40;
    st->VL_DESC = 2;
    st->CST_PIS = stpisValorAliquotaPorST;
    // The PIS amounts are assigned zeros while the COFINS amounts stay unassigned, so one line
    // shows how the writer treats each kind.
    st->VL_BC_PIS = 0;
    st->ALIQ_PIS = 0;
    st->VL_PIS = 0;
    st->CST_COFINS = stcofinsValorAliquotaPorST;
    st->COD_CTA = QStringLiteral("01");
    TRegistroC870* zero = c.RegistroC870New();
    zero->COD_ITEM = QStringLiteral("11");
    zero->CFOP = QStringLiteral("5102");
    zero->VL_ITEM = 10;
    zero->CST_PIS = stpisAliquotaZero;
    // At a zero rate the base is still given, and VL_PIS and VL_COFINS are left unassigned, unlike
    // the tax substitution record above, whose PIS base is zero.
    zero->VL_BC_PIS = 10;
    zero->ALIQ_PIS = 0;
    zero->CST_COFINS = stcofinsAliquotaZero;
    zero->VL_BC_COFINS = 10;
    zero->ALIQ_COFINS = 0;
    zero->COD_CTA = QStringLiteral("01");
    TRegistroC880* quant = c.RegistroC880New();
    quant->COD_ITEM = QStringLiteral("11");
    quant->CFOP = QStringLiteral("5405");
    quant->VL_ITEM = 20;
    quant->CST_PIS = stpisQtdeAliquotaUnidade;
    // 24 units at 0.5 give PIS 12, and at 2.25 give COFINS 54; both exceed what a percentage of
    // the item value of 20 would give, so a mix-up of the two methods would show.
    quant->QUANT_BC_PIS = 24;
    quant->ALIQ_PIS_QUANT = 0.5;
    quant->VL_PIS = 12;
    quant->CST_COFINS = stcofinsQtdeAliquotaUnidade;
    quant->QUANT_BC_COFINS = 24;
    quant->ALIQ_COFINS_QUANT = 2.25;
    quant->VL_COFINS = 54;
    quant->COD_CTA = QStringLiteral("01");
    TRegistroC890* c890 = c.RegistroC890New();
    c890->NUM_PROC = QStringLiteral("222");
    c890->IND_PROC = opOutros;
}

} // namespace

// Writes the block in two steps and expects the same bytes as one continuous file. The order
// matters: the first portion is written and freed before the second is added, and the first
// establishment must survive that step to receive the consolidations.
TEST(BlocoCEPC, TwoEstablishmentsWrittenInTwoPortionsMatchTheHandWrittenFile) {
    ArquivoEPC a(QDate(2024, 3, 1));
    a.s.Bloco_0()->Registro0000()->COD_VER = vlVersao320;
    TBloco_C& c = *a.s.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    a.s.IniciaGeracao();
    PrimeiraPorcaoC(c);
    // With false the block stays open: Gravado remains false and one establishment has been
    // counted. Grava below takes the second portion through to the finished file.
    a.s.WriteBloco_C(false);
    EXPECT_FALSE(c.Gravado);
    EXPECT_EQ(c.RegistroC010Count, 1);
    EXPECT_EQ(c.RegistroC001()->RegistroC010[0]->RegistroC100.Count(), 0); // written and freed
    SegundaPorcaoC(c);
    const QByteArray bytes = a.Grava();
    EXPECT_GOLDEN(bytes, "sped/golden/efd_contribuicoes_bloco_C.txt");
    EXPECT_EQ(a.erros, QStringList());
    GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_c"), QStringLiteral("efd_contribuicoes"));
    // the registers the outside definitions know have their field counts
    for (const QString& l : a.Linhas()) {
        // Lines begin with the delimiter, so section 0 is empty and section 1 is the register
        // code.
        const QString reg = l.section(u'|', 1, 1);
        const qsizetype esperado = reg == QLatin1String("C400") ? 4 : CamposDoLeiaute006(reg).size();
        if (reg.startsWith(u'C') && esperado > 0) {
            // The delimiters before and after the code and the one closing the line leave one per
            // field after subtracting two: "|C001|0|" has three, so one field. Registers without
            // an outside definition give zero and are skipped by the condition above.
            EXPECT_EQ(l.count(u'|') - 2, esperado) << l.toStdString();
        }
    }
}

// The period and layout version are set to June 2012 and vlVersao200, on the earlier side of the
// date and version rules tested further down. The records are filled much as in the other tests;
// what differs is what the writer makes of them.
TEST(BlocoCEPC, BeforeTheDatesAndVersionOfItsRulesTheSameFileGivesTheEarlierLines) {
    ArquivoEPC a(QDate(2012, 6, 1));
    a.s.Bloco_0()->Registro0000()->COD_VER = vlVersao200;
    TBloco_C& c = *a.s.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    c.RegistroC010New()->CNPJ = QStringLiteral("11222333000181");
    DocumentoC(c, tpSaidaPrestacao, edEmissaoPropria, "2002", "55", sdfRegular, "1", "00000077",
               "35120611222333000181550010000000771000000777", QDate(2012, 6, 10), 200, tpSemPagamento,
               tfSemCobrancaFrete, 3.3, 15.2);
    TRegistroC500* luz = c.RegistroC500New();
    luz->COD_PART = QStringLiteral("1001");
    luz->COD_MOD = QStringLiteral("06");
    luz->NUM_DOC = 4567;
    luz->DT_DOC = QDate(2012, 6, 8);
    luz->VL_DOC = 350;
    // The key is assigned even though this layout is an early one, so the golden file shows
    // whether the field appears in the C500 line.
    luz->CHV_DOCe = QStringLiteral("35120600000000000191660010000045671000045670");
    c.RegistroC800New()->NUM_CFE = 1;
    c.RegistroC860New()->NR_SAT = 12345;
    c.RegistroC870New()->VL_ITEM = 10;
    a.s.IniciaGeracao();
    a.s.WriteBloco_C(true);
    // the CF-e SAT records of a period before May 2015 stay unwritten and uncounted
    EXPECT_EQ(c.RegistroC001()->RegistroC010[0]->RegistroC860.Count(), 1);
    // Records skipped by the date rule stay in the tree, unlike written ones, which are freed. The
    // sum of the three counters being zero shows that they do not reach the block's totals either.
    EXPECT_EQ(c.RegistroC001()->RegistroC010[0]->RegistroC800.Count(), 1);
    EXPECT_EQ(c.RegistroC860Count + c.RegistroC870Count + c.RegistroC800Count, 0);
    const QByteArray bytes = a.Grava();
    EXPECT_GOLDEN(bytes, "sped/golden/efd_contribuicoes_bloco_C_2012_06.txt");
    EXPECT_EQ(a.erros, QStringList());
    GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_c_2012_06"), QStringLiteral("efd_contribuicoes"));
}

namespace {

// Block C alone, set up as the component sets it, with data and one establishment.
struct BlocoC {
    TBloco_0 b0;
    TBloco_C c;
    QStringList erros;
    // Opens the block and an establishment, so tests can add documents at once. The period runs
    // from ini to the day before the same day next month: 2024-03-01 gives 2024-03-31. The error
    // callback captures this and the block points at b0, so the fixture must stay where it was
    // built; a copy would keep pointing into the first one.
    explicit BlocoC(QDate ini, TVizeVersaoLeiauteSPEDContribuicoes ver = vlVersao320) {
        c.Delimitador = QStringLiteral("|");
        c.TrimString = true;
        c.CurMascara = QStringLiteral("#0.00");
        c.DT_INI = ini;
        c.DT_FIN = ini.addMonths(1).addDays(-1);
        c.OnError = [this](const QString& m) { erros << m; };
        c.Bloco_0 = &b0;
        b0.Registro0000New()->COD_VER = ver;
        c.RegistroC001New()->IND_MOV = imComDados;
        c.RegistroC010New()->CNPJ = QStringLiteral("11222333000181");
    }
    // Matches the code between two delimiters, so a code is found as a whole and in the first
    // field, not as text inside another field. The result is empty when the register was not
    // written.
    QStringList De(const QString& reg) const {
        QStringList out;
        for (const QString& l : c.Conteudo)
            if (l.startsWith(u'|' + reg + u'|')) out << l;
        return out;
    }
    // The register codes written so far, in order.
    QStringList Registros() const {
        QStringList out;
        for (const QString& l : c.Conteudo)
            out << l.section(u'|', 1, 1);
        return out;
    }
};

} // namespace

// Runs the same records through four periods. C100 writes tpSemPagamento as 9 in June 2012 and as
// 2 from July 2012. C500 has 13 fields in the vlVersao310 cases and 14 in the vlVersao320 ones.
// The CF-e SAT registers appear in May 2015 but not in April.
TEST(BlocoCEPC, DateAndVersionRulesOnEachSideOfTheirDay) {
    const struct {
        QDate ini;
        TVizeVersaoLeiauteSPEDContribuicoes ver;
        const char* semPagamento;
        int camposC500; // besides the register code
        bool comSAT;
    } casos[] = {
        {QDate(2012, 6, 1), vlVersao310, "9", 13, false},
        {QDate(2012, 7, 1), vlVersao310, "2", 13, false},
        {QDate(2015, 4, 1), vlVersao320, "2", 14, false},
        {QDate(2015, 5, 1), vlVersao320, "2", 14, true},
    };
    for (const auto& k : casos) {
        const std::string quando = k.ini.toString(Qt::ISODate).toStdString();
        BlocoC b(k.ini, k.ver);
        b.c.RegistroC100New()->IND_PGTO = tpSemPagamento;
        b.c.RegistroC500New()->CHV_DOCe = QString();
        // Parents come before children: C810 needs this C800, and the C870, C880 and C890 records
        // need the C860.
        b.c.RegistroC800New()->NUM_CFE = 1;
        b.c.RegistroC810New()->VL_ITEM = 1;
        b.c.RegistroC860New()->NR_SAT = 1;
        b.c.RegistroC870New()->VL_ITEM = 1;
        b.c.RegistroC880New()->VL_ITEM = 1;
        b.c.RegistroC890New()->NUM_PROC = QStringLiteral("1");
        b.c.WriteRegistroC001();
        // value(0) returns an empty string when the line is missing, so the check fails with the
        // period in its message instead of reading past the list.
        EXPECT_EQ(b.De("C100").value(0).section(u'|', 13, 13), k.semPagamento) << quando;
        EXPECT_EQ(CamposDaLinha(b.De("C500").value(0)), k.camposC500) << quando;
        const QStringList sat = {"C800", "C810", "C860", "C870", "C880", "C890"};
        for (const QString& reg : sat)
            EXPECT_EQ(b.De(reg).size(), k.comSAT ? 1 : 0) << quando << ' ' << reg.toStdString();
        const TBloco_C& c = b.c;
        // One record of each of the six registers was added, so the counters add up to 6 when they
        // are written and to 0 when the period precedes the rule.
        EXPECT_EQ(c.RegistroC800Count + c.RegistroC810Count + c.RegistroC860Count + c.RegistroC870Count +
                      c.RegistroC880Count + c.RegistroC890Count,
                  k.comSAT ? 6 : 0)
            << quando;
        // unwritten records stay for a later period's rule; written ones are freed
        const TRegistroC010& e = *c.RegistroC001()->RegistroC010[0];
        // The C860 and the C800 are counted together: two kept while the rule holds them back,
        // none once they have gone out. C100 and C500 have no such rule and are freed in each
        // case.
        EXPECT_EQ(e.RegistroC860.Count() + e.RegistroC800.Count(), k.comSAT ? 0 : 2) << quando;
        EXPECT_EQ(e.RegistroC100.Count() + e.RegistroC500.Count(), 0) << quando;
    }
}

TEST(BlocoCEPC, PortionsWriteWhatWasAddedOnceAndNothingAddedIsLeftBehind) {
    BlocoC b(QDate(2024, 3, 1));
    b.c.RegistroC100New()->NUM_DOC = QStringLiteral("1");
    b.c.WriteRegistroC001();
    b.c.WriteRegistroC001(); // nothing new: nothing written, no second C001
    EXPECT_EQ(b.Registros(), QStringList({"C001", "C010", "C100"}));

    b.c.RegistroC100New()->NUM_DOC = QStringLiteral("2");
    b.c.WriteRegistroC001();
    // The three lines already there are skipped: the second portion adds one C100 and repeats
    // neither the opening line nor the establishment, while the counter goes on from 1 to 2.
    EXPECT_EQ(b.Registros().mid(3), QStringList({"C100"}));
    EXPECT_EQ(b.c.RegistroC100Count, 2);

    // a document added under the first establishment and then a second establishment: the
    // document still goes out under its own establishment, before the new one
    b.c.RegistroC100New()->NUM_DOC = QStringLiteral("3");
    b.c.RegistroC010New()->CNPJ = QStringLiteral("11222333000262");
    b.c.RegistroC100New()->NUM_DOC = QStringLiteral("4");
    b.c.WriteRegistroC001();
    // Positions 0 to 3 hold C001, C010 and documents 1 and 2. The new lines are document 3, the
    // second establishment and document 4; writing the new C010 first would put document 3 under
    // the wrong CNPJ.
    EXPECT_EQ(b.Registros().mid(4), QStringList({"C100", "C010", "C100"}));
    EXPECT_EQ(b.De("C100").value(2).section(u'|', 8, 8), "3");
    EXPECT_EQ(b.c.RegistroC010Count, 2);
    EXPECT_EQ(b.c.RegistroC100Count, 4);
    b.c.WriteRegistroC990();
    // Seven lines precede it: one C001, two C010 and four C100. The closing line counts itself,
    // hence 8. The entries for the 9900 registers checked next list neither C001 nor C990.
    EXPECT_EQ(b.De("C990"), QStringList({"|C990|8|"}));
    EXPECT_EQ(b.c.Entradas(), TEntradas9900({{"C010", 2}, {"C100", 4}}));

    // Clearing resets lines, entries, counters, the tree and the closing line's total together; if
    // one of them stayed, the next file from the same object would carry over stale records or
    // wrong totals.
    b.c.LimpaRegistros();
    EXPECT_TRUE(b.c.Conteudo.isEmpty());
    EXPECT_EQ(b.c.Entradas(), TEntradas9900());
    EXPECT_EQ(b.c.RegistroC010Count, 0);
    EXPECT_EQ(b.c.RegistroC001()->RegistroC010.Count(), 0);
    EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, 0);

    // the opening line says what the tree holds, whatever the caller set
    BlocoC vazio(QDate(2024, 3, 1));
    // The caller claims there is no data, but the fixture has an establishment and a document
    // follows, so the opening line goes out with 0, the code for a block with data. The four lines
    // are C001, C010, C100 and C990.
    vazio.c.RegistroC001()->IND_MOV = imSemDados;
    vazio.c.RegistroC100New();
    vazio.c.WriteRegistroC001();
    vazio.c.WriteRegistroC990();
    ASSERT_EQ(vazio.c.Conteudo.size(), 4);
    EXPECT_EQ(vazio.c.Conteudo.first(), "|C001|0|");
    EXPECT_TRUE(vazio.c.Conteudo[2].startsWith("|C100|"));
}

// The handler receives five flags by reference, and raising one empties the matching amount in the
// line. The writer keeps the flags from one record to the next under the same parent and resets
// them at a new parent, so a handler that sets them once affects the siblings that follow.
TEST(BlocoCEPC, WriteEventsDecideWhichAmountsGoEmptyAndTheirFlagsLastOneParent) {
    BlocoC b(QDate(2024, 3, 1));
    b.c.RegistroC400New();
    b.c.RegistroC405New();
    TRegistroC481* primeiro = b.c.RegistroC481New();
    primeiro->VL_BC_PIS = 0.0;
    primeiro->VL_PIS = 0.0;
    b.c.RegistroC481New()->VL_BC_PIS = 0.0; // VL_PIS unassigned: zero for the handler's path
    b.c.RegistroC405New();
    b.c.RegistroC481New()->VL_BC_PIS = 0.0; // a new parent: the flags start false again
    b.c.RegistroC485New()->VL_COFINS = 2.5; // no handler for C485
    int chamadas = 0;
    // Raises the base and value flags for the first record and touches nothing afterwards. The
    // second C481 shares its C405, so its two fields are empty as well; the third hangs from a new
    // C405 and shows 0,00 in both.
    b.c.OnBeforeWriteRegistroC481() = [&](TRegistroC481* r, bool& base, bool&, bool&, bool&, bool& valor) {
        ++chamadas;
        if (r == primeiro) base = valor = true;
    };
    b.c.WriteRegistroC001();
    EXPECT_EQ(chamadas, 3);
    EXPECT_EQ(b.De("C481"),
              QStringList({"|C481|01|0,00||0,0000|0,000|0,0000||||", "|C481|01|0,00||0,0000|0,000|0,0000||||",
                           "|C481|01|0,00|0,00|0,0000|0,000|0,0000|0,00|||"}));
    // With no handler, unassigned amounts stay empty and the assigned 2.5 is written; on the
    // handler's path above, unassigned rates and quantities come out as zeros.
    EXPECT_EQ(b.De("C485"), QStringList({"|C485|01|0,00|||||2,50|||"}));
    EXPECT_EQ(b.c.RegistroC481Count, 3);

    // the component's "EventsBloco_C" holds the block's handlers; the after-write name is the same one
    ArquivoEPC a(QDate(2024, 3, 1));
    EXPECT_EQ(a.s.EventsBloco_C()->Name(), "EventsBloco_C");
    int c491 = 0;
    a.s.EventsBloco_C()->OnBeforeWriteRegistroC491() = [&](TRegistroC491*, bool&, bool&, bool&, bool&,
                                                           bool&) { ++c491; };
    ASSERT_TRUE(a.s.Bloco_C()->OnAfterWriteRegistroC491());
    bool f = false;
    // The handler was stored under the before-write name and is called here through the
    // after-write name of the block. A null record will do because this lambda does not look at
    // it.
    a.s.Bloco_C()->OnAfterWriteRegistroC491()(nullptr, f, f, f, f, f);
    EXPECT_EQ(c491, 1);
    a.s.Bloco_C()->OnBeforeWriteRegistroC495() = [](TRegistroC495*, bool&, bool&, bool&, bool&, bool&) {
        throw qelt::Exception(QStringLiteral("recusado"));
    };
    // The handler was assigned on the block and is found through the events object, so both give
    // access to the same slot in either direction.
    EXPECT_TRUE(a.s.EventsBloco_C()->OnBeforeWriteRegistroC495());

    // a handler that raises stops the block before that line; a Null amount on the handler's path too
    BlocoC r(QDate(2024, 3, 1));
    r.c.RegistroC490New();
    r.c.RegistroC495New();
    r.c.OnBeforeWriteRegistroC495() = a.s.Bloco_C()->OnBeforeWriteRegistroC495();
    EXPECT_EQ(FalhaDe([&] { r.c.WriteRegistroC001(); }), "recusado");
    // The exception passes through the write call unchanged, and no C495 line is left behind,
    // because the handler runs before its line is added.
    EXPECT_TRUE(r.De("C495").isEmpty());
    BlocoC n(QDate(2024, 3, 1));
    n.c.RegistroC490New();
    // A Null amount cannot be converted to a number, which the handler's path does for its
    // amounts, so that path raises. Without a handler the same Null becomes an empty field.
    n.c.RegistroC491New()->ALIQ_PIS = QVariant::fromValue(nullptr);
    n.c.OnBeforeWriteRegistroC491() = [](TRegistroC491*, bool&, bool&, bool&, bool&, bool&) {};
    EXPECT_EQ(FalhaDe([&] { n.c.WriteRegistroC001(); }), "Parâmetro \"Value\" não possui um valor numérico.");
    n.c.OnBeforeWriteRegistroC491() = nullptr; // the record is as the caller left it
    n.c.WriteRegistroC001();
    // The failed attempt kept the record and added no C491 line, so the retry gives exactly one.
    // The unset CFOP is written as four zeros and the item value as 0,00, while the remaining
    // amounts are empty.
    EXPECT_EQ(n.De("C491"), QStringList({"|C491||01|0000|0,00|||||||"}));
}

TEST(BlocoCEPC, ItemsFilledAsTheScreenFillsThemCarryTheGuiasFieldCount) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/sped/efd-contribuicoes/layouts/v006"));
    const qsizetype campos = CamposDoLeiaute006(QStringLiteral("C170")).size();
    // Guards the comparison below: a definition that could not be read would give 0 fields, and
    // the failure would be reported per line instead of here.
    ASSERT_GT(campos, 30);
    BlocoC b(QDate(2024, 3, 1));
    for (const char* cfop : {"1102", "5102"}) {
        b.c.RegistroC100New()->IND_OPER = cfop[0] == '1' ? tpEntradaAquisicao : tpSaidaPrestacao;
        // Walks the PIS situations up to, but not including, stpisNenhum and casts the same number
        // to the COFINS enumeration, so the two must list their codes in the same order. Odd
        // values get the rates and even ones zero, covering both paths of ItemDaTelaC.
        for (int cst = stpisValorAliquotaNormal; cst < stpisNenhum; ++cst)
            ItemDaTelaC(b.c, "1", "7", "Arroz", 1, "UN", 10, sticmsTributadaIntegralmente, cfop,
                        static_cast<TVizeCstPis>(cst), cst % 2 ? 1.65 : 0, static_cast<TVizeCstCofins>(cst),
                        cst % 2 ? 7.6 : 0);
    }
    b.c.WriteRegistroC001();
    ASSERT_EQ(b.De("C170").size(), 2 * 33);
    QStringList codigos;
    for (const QString& l : b.De("C170")) {
        EXPECT_EQ(CamposDaLinha(l), campos) << l.toStdString();
        codigos << l.section(u'|', 25, 25);
    }
    // Field 25 holds the PIS situation. Each document has 33 items, so positions 31 and 32 are the
    // last two of the first one, the codes just before stpisNenhum.
    EXPECT_EQ(codigos.mid(31, 2), QStringList({"98", "99"}));

    // the item's PIS and COFINS values: unassigned is zero, Null an empty field, text no number stops
    BlocoC v(QDate(2024, 3, 1));
    v.c.RegistroC100New();
    v.c.RegistroC170New()->VL_PIS = QVariant::fromValue(nullptr);
    v.c.WriteRegistroC001();
    const QString linha = v.De("C170").value(0);
    EXPECT_EQ(linha.section(u'|', 30, 30), "");
    EXPECT_EQ(linha.section(u'|', 36, 36), "0,00");
    v.c.RegistroC100New();
    v.c.RegistroC170New()->VL_COFINS = QStringLiteral("dez");
    EXPECT_EQ(FalhaDe([&] { v.c.WriteRegistroC001(); }), "Parâmetro \"Value\" não possui um valor numérico.");
    // The first document was written and freed; the one with the bad amount is still in the tree
    // after the error, so the caller can correct it and write again.
    EXPECT_EQ(v.c.RegistroC001()->RegistroC010[0]->RegistroC100.Count(), 1); // kept for the caller
}

TEST(BlocoCEPC, BadInputIsReportedOrRaisedAndLeavesNoFile) {
    BlocoC b(QDate(2024, 3, 1));
    // The last check digit is 2 where the valid number used elsewhere ends in 1. An invalid CNPJ
    // is reported through OnError and does not stop the block: its line and the document are
    // written all the same.
    b.c.RegistroC001()->RegistroC010[0]->CNPJ = QStringLiteral("11222333000182");
    b.c.RegistroC100New();
    b.c.WriteRegistroC001();
    EXPECT_EQ(b.erros,
              QStringList({"(C-010) ESTABELECIMENTO: O CNPJ \"11222333000182\" digitado é inválido!"}));
    EXPECT_EQ(b.Registros(), QStringList({"C001", "C010", "C100"}));

    // an adder without its parent level: the list's index error, nothing added
    const struct {
        const char* adder;
        std::function<void(TBloco_C&)> pais, adiciona;
    } semPai[] = {
        {"C100", [](TBloco_C&) {}, [](TBloco_C& c) { c.RegistroC100New(); }},
        {"C170", [](TBloco_C& c) { c.RegistroC010New(); }, [](TBloco_C& c) { c.RegistroC170New(); }},
        {"C396", [](TBloco_C& c) { c.RegistroC010New(); }, [](TBloco_C& c) { c.RegistroC396New(); }},
        {"C481",
         [](TBloco_C& c) {
             c.RegistroC010New();
             c.RegistroC400New();
         },
         [](TBloco_C& c) { c.RegistroC481New(); }},
        {"C820", [](TBloco_C& c) { c.RegistroC010New(); }, [](TBloco_C& c) { c.RegistroC820New(); }},
        {"C870", [](TBloco_C& c) { c.RegistroC010New(); }, [](TBloco_C& c) { c.RegistroC870New(); }},
    };
    for (const auto& k : semPai) {
        TBloco_C c;
        k.pais(c);
        // Each case prepares part of the path and omits the direct parent, as in C481, which gets
        // an establishment and a C400 but no C405. FalhaDe gives "<indice>" for the index error.
        EXPECT_EQ(FalhaDe([&] { k.adiciona(c); }), "<indice>") << k.adder;
        c.RegistroC001()->IND_MOV = imComDados;
        c.Delimitador = QStringLiteral("|");
        c.WriteRegistroC001();
        // Shows that the failed adder left nothing: the lines are C001 plus the parents the case
        // made. That is 1 for C100, 2 for the cases with an establishment and 3 for C481, whose
        // C400 is written too.
        EXPECT_EQ(c.Conteudo.size(), 1 + c.RegistroC001()->RegistroC010.Count() + c.RegistroC400Count)
            << k.adder;
    }

    // an amount that is no number stops the file, and no part of it is left
    ArquivoEPC a(QDate(2024, 3, 1));
    a.s.Bloco_C()->RegistroC001New()->IND_MOV = imComDados;
    a.s.Bloco_C()->RegistroC010New()->CNPJ = QStringLiteral("11222333000181");
    a.s.Bloco_C()->RegistroC860New();
    a.s.Bloco_C()->RegistroC880New()->VL_PIS = QStringLiteral("doze");
    // Saving through the component differs from writing the block alone: after the error no file
    // remains and the tree is emptied, whereas WriteRegistroC001 leaves the unwritten document in
    // place.
    EXPECT_EQ(FalhaDe([&] { a.s.SaveFileTXT(); }), "Parâmetro \"Value\" não possui um valor numérico.");
    EXPECT_EQ(a.Arquivos(), QStringList());
    EXPECT_EQ(a.s.Bloco_C()->RegistroC001()->RegistroC010.Count(), 0);
}

namespace epc_teste {
// The portion functions have internal linkage, so these forwarders give them names other test
// sources can link to. The leading :: is needed: without it the call would find this very function
// and recurse without end.
void PrimeiraPorcaoC(TBloco_C& c) {
    ::PrimeiraPorcaoC(c);
}
void SegundaPorcaoC(TBloco_C& c) {
    ::SegundaPorcaoC(c);
}
} // namespace epc_teste

// The key must be 44 digits, not merely 44 characters: the cases are a good key, one of 47
// characters, one of 43, one of 44 ending in a letter, and an empty one. A bad key gives an alert
// and the C800 line is still written.
TEST(BlocoCEPC, CfeKeyOfOtherThan44DigitsIsAnAlertNamingRegisterAndField) {
    const struct {
        const char* chave;
        bool alerta;
    } casos[] = {
        {"35240311222333000262599000012340012345678901", false},
        {"35240311222333000262599000012340012345678901123", true}, // 47 characters
        {"3524031122233300026259900001234001234567890", true},
        {"3524031122233300026259900001234001234567890A", true},
        {"", true},
    };
    for (const auto& k : casos) {
        BlocoC b(QDate(2024, 3, 1));
        TRegistroC800* cfe = b.c.RegistroC800New();
        cfe->COD_MOD = QStringLiteral("59");
        cfe->NUM_CFE = 1;
        cfe->CHV_CFE = QLatin1String(k.chave);
        b.c.WriteRegistroC001();
        const QString esperado = QStringLiteral("(C-800) CF-E: A chave \"%1\" (CHV_CFE) não tem 44 dígitos!")
                                     .arg(QLatin1String(k.chave));
        // Looks for this alert among the errors rather than comparing the whole list, because the
        // record is filled with few fields and other alerts are not what is being checked.
        EXPECT_EQ(b.erros.contains(esperado), k.alerta)
            << k.chave << ' ' << b.erros.join(u'\n').toStdString();
        EXPECT_EQ(b.De("C800").size(), 1) << k.chave;
    }
}
