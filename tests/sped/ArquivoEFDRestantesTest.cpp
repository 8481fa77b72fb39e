/*
 * Builds complete EFD files from made-up records and compares them byte for byte with stored
 * references, for four periods that differ in layout version, state and block K layout.
 * GeraArquivo sets the period and the target, lets one function per block add its records, saves,
 * and returns the bytes. The New calls on a block take no parent, so the order of calls decides
 * under which record a child lands: a parent must be opened before its children and before the
 * next parent of its kind. Dates are counted from the first day of the period, so the same data
 * serves every file. A second test spoils one date in block K and expects the save to fail and
 * leave no file.
 */
#include "sped/SpedFiscal.h"

#include "BlocoTeste.h"
#include "Recontagem.h"
#include "support/Golden.h"
#include "support/Paths.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

using qelt::test::ReadFile;

// What sets one generated file apart from another. ini must be the first day of a month, because
// the end is worked out as one month later less one day. uf is a bare pointer, so it has to point
// to text that outlives the struct, such as a literal.
struct Periodo {
    QDate ini;
    TVizeVersaoLeiauteSPEDFiscal ver;
    const char* uf;
    TVizeIndTipoLeiaute leiauteK;
};

// Fills the opening block: the shop, its address, its accountant and item 001 in unit UN, which
// the item lines of later blocks refer to. Only the registration, postcode and town depend on the
// state.
void PreencheBloco0(TVizeSPEDFiscal& s, const Periodo& p) {
    TRegistro0000* r = s.Bloco_0()->Registro0000New();
    r->COD_VER = p.ver;
    r->NOME = QStringLiteral("Indústria Exemplo Ltda");
    r->CNPJ = QStringLiteral("11222333000181");
    r->UF = QString::fromLatin1(p.uf);
    // a shop's own registration and town in each state (Brasília, Salvador)
    const bool df = QLatin1String(p.uf) == QLatin1String("DF");
    r->IE = df ? QStringLiteral("0730000100109") : QStringLiteral("12345663");
    // The first two digits of a town code give the state: 53 for the Distrito Federal, 29 for
    // Bahia. They have to agree with UF.
    r->COD_MUN = df ? 5300108 : 2927408;
    // Profile A is what brings up the C300 report that the test expects for each file.
    r->IND_PERFIL = pfPerfilA;
    r->IND_ATIV = atOutros;
    s.Bloco_0()->Registro0001New()->IND_MOV = imComDados;
    TRegistro0005* r5 = s.Bloco_0()->Registro0005New();
    r5->FANTASIA = QStringLiteral("Exemplo");
    r5->CEP = df ? QStringLiteral("70040010") : QStringLiteral("40020000");
    r5->ENDERECO = QStringLiteral("Rua da Fábrica");
    r5->NUM = QStringLiteral("100");
    r5->BAIRRO = QStringLiteral("Centro");
    TRegistro0100* c = s.Bloco_0()->Registro0100New();
    c->NOME = QStringLiteral("Ana Contadora");
    c->CPF = QStringLiteral("52998224725");
    c->CRC = QStringLiteral("1DF123456");
    // Postcode and town are copied from the shop, so the accountant moves with it when the state
    // changes.
    c->CEP = r5->CEP;
    c->ENDERECO = QStringLiteral("Rua A");
    c->NUM = QStringLiteral("10");
    c->BAIRRO = QStringLiteral("Centro");
    c->EMAIL = QStringLiteral("ana@contab.com.br");
    c->COD_MUN = r->COD_MUN;
    TRegistro0200* item = s.Bloco_0()->Registro0200New();
    item->COD_ITEM = QStringLiteral("001");
    item->DESCR_ITEM = QStringLiteral("Peça");
    item->UNID_INV = QStringLiteral("UN");
}

// One document of every list of block C after the goods documents.
void PreencheBlocoC(TBloco_C& c, QDate ini) {
    // The opening record comes first, since the records below hang under it.
    c.RegistroC001New()->IND_MOV = imComDados;
    TRegistroC300* c300 = c.RegistroC300New();
    c300->COD_MOD = QStringLiteral("02");
    c300->SER = QStringLiteral("1");
    c300->NUM_DOC_INI = QStringLiteral("100");
    c300->NUM_DOC_FIN = QStringLiteral("120");
    c300->DT_DOC = ini.addDays(2);
    c300->VL_DOC = 300;
    // The cancelled number 105 lies inside the range 100 to 120 of the C300 just opened.
    c.RegistroC310New()->NUM_DOC_CANC = QStringLiteral("105");
    // The figures agree with the parent: the operation is the full 300 of C300, and 18 % of it is
    // 54.
    TRegistroC320* c320 = c.RegistroC320New();
    c320->CST_ICMS = QStringLiteral("000");
    c320->CFOP = QStringLiteral("5102");
    c320->ALIQ_ICMS = 18;
    c320->VL_OPR = 300;
    c320->VL_BC_ICMS = 300;
    c320->VL_ICMS = 54;
    TRegistroC321* c321 = c.RegistroC321New();
    c321->COD_ITEM = QStringLiteral("001");
    c321->QTD = 3;
    c321->UNID = QStringLiteral("UN");
    c321->VL_ITEM = 300;
    // Several child records get a single value like this. Their other fields keep the defaults, so
    // the reference also fixes how unset fields are written.
    c.RegistroC330New()->COD_MOT_REST_COMPL = QStringLiteral("BA000");

    // A new branch with a single ticket of 50; its item and its summary by CFOP repeat that
    // amount.
    TRegistroC350* c350 = c.RegistroC350New();
    c350->SER = QStringLiteral("1");
    c350->NUM_DOC = QStringLiteral("77");
    c350->DT_DOC = ini.addDays(3);
    c350->VL_MERC = 50;
    c350->VL_DOC = 50;
    TRegistroC370* c370 = c.RegistroC370New();
    c370->NUM_ITEM = QStringLiteral("1");
    c370->COD_ITEM = QStringLiteral("001");
    c370->QTD = 1;
    c370->VL_ITEM = 50;
    c.RegistroC380New()->CFOP = QStringLiteral("5405");
    TRegistroC390* c390 = c.RegistroC390New();
    c390->CST_ICMS = QStringLiteral("060");
    c390->CFOP = QStringLiteral("5405");
    c390->VL_OPR = 50;

    // Opens the deepest branch of the block: the machine, its day, the day's totals, the items and
    // the coupons. Everything down to C490 depends on this record and on the C405 below.
    TRegistroC400* c400 = c.RegistroC400New();
    c400->COD_MOD = QStringLiteral("2D");
    c400->ECF_MOD = QStringLiteral("MP-4000");
    c400->ECF_FAB = QStringLiteral("BE091010100011223344");
    c400->ECF_CX = QStringLiteral("1");
    // One day with one sale of 80, a figure that must stay the same in the totals, items, coupon
    // and summary that follow. The last counter, 5010, comes after the coupon's number, 5009.
    TRegistroC405* c405 = c.RegistroC405New();
    c405->DT_DOC = ini.addDays(4);
    c405->CRO = 2;
    c405->CRZ = 310;
    c405->NUM_COO_FIN = 5010;
    c405->GT_FIN = 123456.78;
    c405->VL_BRT = 80;
    // 0.52 is 0.65 % of the day's 80.
    c.RegistroC410New()->VL_PIS = 0.52;
    TRegistroC420* c420 = c.RegistroC420New();
    c420->COD_TOT_PAR = QStringLiteral("01T1800");
    c420->VLR_ACUM_TOT = 80;
    c420->NR_TOT = 1;
    // C425 is present in each file, yet for Bahia the test still expects the report that names it.
    // That report therefore does not mean the record is absent from this data.
    TRegistroC425* c425 = c.RegistroC425New();
    c425->COD_ITEM = QStringLiteral("001");
    c425->QTD = 2;
    c425->UNID = QStringLiteral("UN");
    c425->VL_ITEM = 80;
    c.RegistroC430New()->UNID = QStringLiteral("UN");
    TRegistroC460* c460 = c.RegistroC460New();
    c460->COD_MOD = QStringLiteral("2D");
    c460->NUM_DOC = QStringLiteral("5009");
    c460->DT_DOC = ini.addDays(4);
    c460->VL_DOC = 80;
    TRegistroC470* c470 = c.registroC470New();
    c470->COD_ITEM = QStringLiteral("001");
    c470->QTD = 2;
    c470->UNID = QStringLiteral("UN");
    c470->VL_ITEM = 80;
    c470->CST_ICMS = QStringLiteral("000");
    c470->CFOP = QStringLiteral("5102");
    c470->ALIQ_ICMS = 18;
    c.registroC480New()->CST_ICMS = QStringLiteral("060");
    // Added after the item lines, but it belongs to the C460 above, which is still the latest one.
    // Opening another C460 first would move it.
    c.RegistroC465New()->NUM_CCF = QStringLiteral("000321");
    // 18 % of 80 is 14.40.
    TRegistroC490* c490 = c.RegistroC490New();
    c490->CST_ICMS = QStringLiteral("000");
    c490->CFOP = QStringLiteral("5102");
    c490->ALIQ_ICMS = 18;
    c490->VL_OPR = 80;
    c490->VL_BC_ICMS = 80;
    c490->VL_ICMS = 14.4;

    // States the same sale again by item, outside the C400 branch, with the same 2 units, 80 and
    // 14.40.
    TRegistroC495* c495 = c.RegistroC495New();
    c495->ALIQ_ICMS = 18;
    c495->COD_ITEM = QStringLiteral("001");
    c495->QTD = 2;
    c495->UNID = QStringLiteral("UN");
    c495->VL_ITEM = 80;
    c495->VL_BC_ICMS = 80;
    c495->VL_ICMS = 14.4;

    // A bill received from a third party, so the date of entry is set apart from the date of issue
    // and must not come before it: here the 7th and the 6th.
    TRegistroC500* c500 = c.RegistroC500New();
    c500->IND_EMIT = edTerceiros;
    c500->COD_PART = QStringLiteral("F001");
    c500->COD_MOD = QStringLiteral("66");
    c500->SER = QStringLiteral("1");
    c500->COD_CONS = QStringLiteral("03");
    c500->NUM_DOC = QStringLiteral("4455");
    c500->DT_DOC = ini.addDays(5);
    c500->DT_E_S = ini.addDays(6);
    c500->VL_DOC = 450;
    c500->VL_FORN = 450;
    c500->VL_BC_ICMS = 450;
    c500->VL_ICMS = 81;
    c500->TP_LIGACAO = tlTrifasico;
    c500->COD_GRUPO_TENSAO = gtA4;
    // The key repeats the fields above: after the CNPJ come model 66, series 001 and number
    // 000004455. It is a constant, so its 2403 stays the same for each period.
    c500->CHV_DOCe = QStringLiteral("29240311222333000181660010000044551000044550");
    c500->FIN_DOCe = fedcNormal;
    c500->ENER_INJET = 12.5;
    TRegistroC510* c510 = c.RegistroC510New();
    c510->NUM_ITEM = QStringLiteral("1");
    c510->COD_CLASS = QStringLiteral("0601");
    c510->VL_ITEM = 450;
    // The summary carries the whole bill: 18 % of 450 is 81, as in C500.
    TRegistroC590* c590 = c.RegistroC590New();
    c590->CST_ICMS = QStringLiteral("000");
    c590->CFOP = QStringLiteral("1252");
    c590->ALIQ_ICMS = 18;
    c590->VL_OPR = 450;
    c590->VL_BC_ICMS = 450;
    c590->VL_ICMS = 81;
    c.RegistroC591New()->VL_FCP_OP = 9;
    c.RegistroC595New()->COD_OBS = QStringLiteral("OBS1");
    TRegistroC597* c597 = c.RegistroC597New();
    c597->COD_AJ = QStringLiteral("BA10000001");
    c597->VL_OUTROS = 1;

    // One record stands for ten consumers, 1000 in value and 5000 in consumption; C610 repeats
    // both totals in its single item.
    TRegistroC600* c600 = c.RegistroC600New();
    c600->COD_MOD = QStringLiteral("06");
    c600->COD_MUN = QStringLiteral("2927408");
    c600->SER = QStringLiteral("1");
    c600->COD_CONS = QStringLiteral("01");
    c600->QTD_CONS = 10;
    c600->DT_DOC = ini.addDays(9);
    c600->VL_DOC = 1000;
    c600->CONS = 5000;
    c.RegistroC601New()->NUM_DOC_CANC = QStringLiteral("900");
    TRegistroC610* c610 = c.RegistroC610New();
    c610->COD_CLASS = QStringLiteral("0601");
    c610->COD_ITEM = QStringLiteral("001");
    c610->QTD = 5000;
    c610->VL_ITEM = 1000;
    TRegistroC690* c690 = c.RegistroC690New();
    c690->CST_ICMS = QStringLiteral("000");
    c690->CFOP = QStringLiteral("5253");
    c690->VL_OPR = 1000;

    TRegistroC700* c700 = c.RegistroC700New();
    c700->COD_MOD = QStringLiteral("06");
    c700->SER = QStringLiteral("U");
    c700->NRO_ORD_INI = 1;
    c700->NRO_ORD_FIN = 50;
    c700->DT_DOC_INI = ini;
    // Day 28 exists in every month, so the range stays inside the period whatever ini is.
    c700->DT_DOC_FIN = ini.addDays(27);
    c700->NOM_MEST = QStringLiteral("MESTRE.TXT");
    c700->CHV_COD_DIG = QStringLiteral("ABCDEF0123456789ABCDEF0123456789");
    TRegistroC790* c790 = c.RegistroC790New();
    c790->CST_ICMS = QStringLiteral("000");
    c790->CFOP = QStringLiteral("5253");
    c790->VL_OPR = 2000;
    // The state here is neither of the two the files are made for, so it cannot be mistaken for
    // the shop's own.
    c.registroC791New()->UF = QStringLiteral("SE");

    TRegistroC800* c800 = c.RegistroC800New();
    c800->COD_MOD = QStringLiteral("59");
    c800->NUM_CFE = QStringLiteral("4321");
    c800->DT_DOC = ini.addDays(7);
    c800->VL_CFE = 25;
    c800->VL_PIS = 0.16;
    c800->VL_COFINS = 0.76;
    c800->NR_SAT = QStringLiteral("900012345");
    // After the model digits 59 come the device number 900012345 and the coupon number 004321, the
    // same as NR_SAT and NUM_CFE.
    c800->CHV_CFE =
        QStringLiteral("29240311222333000181599000123450043211234560"); // 44 digits, check digit 0
    c800->VL_MERC = 25;
    TRegistroC810* c810 = c.RegistroC810New();
    c810->NUM_ITEM = QStringLiteral("1");
    c810->COD_ITEM = QStringLiteral("001");
    c810->QTD = 1;
    c810->UNID = QStringLiteral("UN");
    c810->VL_ITEM = 25;
    c810->CST_ICMS = QStringLiteral("060");
    c810->CFOP = QStringLiteral("5405");
    // C815 is a single record held inside C810, not a list, so its field is set directly and no
    // New call is made.
    c810->RegistroC815.VL_UNIT_ICMS_OP_CONV = 4.5;
    TRegistroC850* c850 = c.RegistroC850New();
    c850->CST_ICMS = QStringLiteral("060");
    c850->CFOP = QStringLiteral("5405");
    c850->VL_OPR = 25;
    c.RegistroC855New()->COD_OBS = QStringLiteral("OBS2");
    c.RegistroC857New()->COD_AJ = QStringLiteral("BA20000001");
    // Sums up the coupons 4400 to 4410 of one device on one day, a branch of its own beside C800,
    // with the same device number.
    TRegistroC860* c860 = c.RegistroC860New();
    c860->COD_MOD = QStringLiteral("59");
    c860->NR_SAT = QStringLiteral("900012345");
    c860->DT_DOC = ini.addDays(8);
    c860->DOC_INI = QStringLiteral("4400");
    c860->DOC_FIN = QStringLiteral("4410");
    // This child is made through its parent's own list, which ties it to c860 whatever was opened
    // last on the block.
    TRegistroC870* c870 = c860->RegistroC870.New();
    c870->COD_ITEM = QStringLiteral("001");
    c870->QTD = 4;
    c870->UNID = QStringLiteral("UN");
    c870->CST_ICMS = QStringLiteral("000");
    c870->CFOP = QStringLiteral("5102");
    // Called on the block again, so it depends on the C860 above still being the latest.
    TRegistroC890* c890 = c.RegistroC890New();
    c890->CST_ICMS = QStringLiteral("000");
    c890->CFOP = QStringLiteral("5102");
    c890->ALIQ_ICMS = 18;
    c890->VL_OPR = 100;
    c.RegistroC895New()->COD_OBS = QStringLiteral("OBS3");
    c.RegistroC897New()->COD_AJ = QStringLiteral("BA30000001");
}

// Fills block D with transport and communication documents. Each one is followed by the summary by
// CST and CFOP that repeats its total, and the records received from third parties carry both an
// issue date and an entry date.
void PreencheBlocoD(TBloco_D& d, QDate ini) {
    d.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD100* d100 = d.RegistroD100New();
    d100->IND_EMIT = edTerceiros;
    d100->COD_PART = QStringLiteral("F001");
    d100->COD_MOD = QStringLiteral("57");
    d100->SER = QStringLiteral("1");
    d100->NUM_DOC = QStringLiteral("321");
    // Like the other keys it repeats its record: model 57, series 001 and number 000000321 after
    // the CNPJ.
    d100->CHV_CTE = QStringLiteral("29240311222333000181570010000003211000003210");
    d100->DT_DOC = ini.addDays(1);
    d100->DT_A_P = ini.addDays(2);
    d100->TP_CT_e = QStringLiteral("0");
    d100->VL_DOC = 150;
    d100->IND_FRT = tfPorContaDestinatario;
    d100->VL_SERV = 150;
    d100->VL_BC_ICMS = 150;
    d100->VL_ICMS = 18;
    // The route runs between states, from Salvador to São Paulo.
    d100->COD_MUN_ORIG = QStringLiteral("2927408");
    d100->COD_MUN_DEST = QStringLiteral("3550308");
    TRegistroD190* d190 = d.RegistroD190New();
    d190->CST_ICMS = QStringLiteral("000");
    // Set through a method and written with a dot, unlike the plain "1303" further down; the
    // reference file fixes the form in which it comes out.
    d190->SetCFOP(QStringLiteral("1.353"));
    d190->ALIQ_ICMS = 12;
    d190->VL_OPR = 150;
    // 12 % of 150 is 18, the tax already given in D100.
    d190->VL_BC_ICMS = 150;
    d190->VL_ICMS = 18;
    TRegistroD500* d500 = d.RegistroD500New();
    d500->IND_EMIT = edTerceiros;
    d500->COD_PART = QStringLiteral("F002");
    d500->COD_MOD = QStringLiteral("22");
    d500->SER = QStringLiteral("U");
    d500->NUM_DOC = QStringLiteral("555");
    d500->DT_DOC = ini.addDays(3);
    d500->DT_A_P = ini.addDays(3);
    d500->VL_DOC = 99.9;
    d500->VL_SERV = 99.9;
    d500->TP_ASSINANTE = assComercialIndustrial;
    // No rate or tax is set, so this summary covers the case of an operation value alone.
    TRegistroD590* d590 = d.RegistroD590New();
    d590->CST_ICMS = QStringLiteral("090");
    d590->CFOP = QStringLiteral("1303");
    d590->VL_OPR = 99.9;
    TRegistroD700* d700 = d.RegistroD700New();
    d700->IND_EMIT = edTerceiros;
    d700->COD_PART = QStringLiteral("F002");
    d700->COD_MOD = QStringLiteral("62");
    d700->SER = QStringLiteral("1");
    d700->NUM_DOC = QStringLiteral("888");
    d700->DT_DOC = ini.addDays(4);
    d700->DT_E_S = ini.addDays(4);
    d700->VL_DOC = 120;
    d700->VL_SERV = 120;
    // Model 62, series 001 and number 000000888 match the fields set above.
    d700->CHV_DOCe = QStringLiteral("29240311222333000181620010000008881000008880");
    d700->FIN_DOCe = ffcNormal;
    d700->DED = 5;
    TRegistroD730* d730 = d.RegistroD730New();
    d730->CST_ICMS = QStringLiteral("090");
    d730->CFOP = QStringLiteral("1303");
    d730->VL_OPR = 120;
    // The zero is set on purpose, so the reference covers a value of nothing next to the 3 in
    // D761.
    d.RegistroD731New()->VL_FCP_OP = 0;
    // One record for 30 consumptions billed together. It is not part of D700, and the summary
    // after it repeats the 300.
    TRegistroD750* d750 = d.RegistroD750New();
    d750->COD_MOD = QStringLiteral("62");
    d750->SER = QStringLiteral("1");
    d750->DT_DOC = ini.addDays(5);
    d750->QTD_CONS = 30;
    d750->IND_PREPAGO = fpgPosPago;
    d750->VL_DOC = 300;
    d750->VL_SERV = 300;
    TRegistroD760* d760 = d.RegistroD760New();
    d760->CST_ICMS = QStringLiteral("000");
    d760->CFOP = QStringLiteral("5303");
    d760->VL_OPR = 300;
    d.RegistroD761New()->VL_FCP_OP = 3;
}

// One service of 1000 at 2 % gives an ISS of 20, and each record with values repeats these figures
// so that the totals agree. The block is filled for Bahia too, which leaves it to the writer, not
// to this data, to drop it there.
void PreencheBlocoB(TBloco_B& b, QDate ini) {
    b.RegistroB001New()->IND_MOV = imComDados;
    TRegistroB020* b020 = b.RegistroB020New();
    b020->IND_OPER = tpSaidaPrestacao;
    b020->COD_MOD = QStringLiteral("03");
    b020->SER = QStringLiteral("A");
    b020->NUM_DOC = QStringLiteral("12");
    b020->DT_DOC = ini.addDays(1);
    b020->COD_MUN_SERV = QStringLiteral("5300108");
    b020->VL_CONT = 1000;
    b020->VL_BC_ISS = 1000;
    b020->VL_ISS = 20;
    TRegistroB025* b025 = b.RegistroB025New();
    b025->VL_CONT_P = 1000;
    b025->VL_BC_ISS_P = 1000;
    b025->ALIQ_ISS = 2;
    b025->VL_ISS_P = 20;
    b025->COD_SERV = QStringLiteral("0107");
    TRegistroB420* b420 = b.RegistroB420New();
    b420->VL_CONT = 1000;
    b420->VL_BC_ISS = 1000;
    b420->ALIQ_ISS = 2;
    b420->VL_ISS = 20;
    b420->COD_SERV = QStringLiteral("0107");
    TRegistroB470* b470 = b.RegistroB470New();
    b470->VL_CONT = 1000;
    b470->VL_BC_ISS = 1000;
    b470->VL_ISS = 20;
    b470->VL_ISS_REC = 20;
}

// One machine whose ICMS of 4800 is taken back in 48 monthly parts, 100 each. The figures depend
// on one another from G110 down to G140, so changing one means changing the rest.
void PreencheBlocoG(TBloco_G& g, QDate ini) {
    g.RegistroG001New()->IND_MOV = imComDados;
    TRegistroG110* g110 = g.RegistroG110New();
    g110->DT_INI = ini;
    // One month on and one day back gives the last day whatever the month's length: from 1 March
    // to 1 April, then 31 March.
    g110->DT_FIN = ini.addMonths(1).addDays(-1);
    g110->SALDO_IN_ICMS = 4800;
    g110->SOM_PARC = 100;
    g110->VL_TRIB_EXP = 1000;
    g110->VL_TOTAL = 1000;
    // The share of taxed sales is 1000 / 1000 = 1, so the whole part of 100 may be used, which is
    // the value of ICMS_APROP.
    g110->IND_PER_SAI = 1;
    g110->ICMS_APROP = 100;
    TRegistroG125* g125 = g.RegistroG125New();
    g125->COD_IND_BEM = QStringLiteral("MAQ01");
    g125->DT_MOV = ini.addDays(10);
    g125->TIPO_MOV = mbcIM;
    g125->VL_IMOB_ICMS_OP = 4800;
    g125->NUM_PARC = 1;
    g125->VL_PARC_PASS = 100;
    TRegistroG130* g130 = g.RegistroG130New();
    g130->IND_EMIT = edTerceiros;
    g130->COD_PART = QStringLiteral("F001");
    g130->COD_MOD = QStringLiteral("55");
    g130->SERIE = QStringLiteral("1");
    g130->NUM_DOC = QStringLiteral("9001");
    // The purchase is dated the 10th, one day before the machine enters the book on the 11th.
    g130->DT_DOC = ini.addDays(9);
    TRegistroG140* g140 = g.RegistroG140New();
    g140->NUM_ITEM = QStringLiteral("1");
    g140->COD_ITEM = QStringLiteral("001");
    g140->QTDE = 1;
    g140->UNID = QStringLiteral("UN");
    // The invoice's only item carries the entire 4800 of G125.
    g140->VL_ICMS_OP_APLICADO = 4800;
}

// Fills block K with stock, a dismantling order, a change between items and two kinds of
// production. Unlike the other blocks it takes a layout from the caller, which goes into K010.
void PreencheBlocoK(TBloco_K& k, QDate ini, TVizeIndTipoLeiaute leiaute) {
    const QDate fim = ini.addMonths(1).addDays(-1);
    k.RegistroK001New()->IND_MOV = imComDados;
    k.RegistroK010New()->IND_TIPO_LEIAUTE = leiaute;
    TRegistroK100* k100 = k.RegistroK100New();
    k100->DT_INI = ini;
    k100->DT_FIN = fim;
    TRegistroK200* k200 = k.RegistroK200New();
    // Has to equal the DT_FIN of K100: the save fails if it does not, as the second test shows by
    // moving it one day.
    k200->DT_EST = fim;
    k200->COD_ITEM = QStringLiteral("001");
    k200->QTD = 120.5;
    TRegistroK210* k210 = k.RegistroK210New();
    k210->DT_INI_OS = ini.addDays(2); // still open at the end of the period
    k210->COD_DOC_OS = QStringLiteral("OS-7");
    k210->COD_ITEM_ORI = QStringLiteral("001");
    k210->QTD_ORI = 1;
    // Unit 001 is taken apart into two of item 002, so this line is the output of the order above.
    TRegistroK215* k215 = k.RegistroK215New();
    k215->COD_ITEM_DES = QStringLiteral("002");
    k215->QTD_DES = 2;
    TRegistroK220* k220 = k.RegistroK220New();
    k220->DT_MOV = ini.addDays(5);
    k220->COD_ITEM_ORI = QStringLiteral("001");
    k220->COD_ITEM_DEST = QStringLiteral("002");
    k220->QTD = 3;
    k220->QTD_DEST = 3;
    // An order that starts and ends within the period: the 10 pieces of 001 made here use up the
    // 20 of item 002 in K235.
    TRegistroK230* k230 = k.RegistroK230New();
    k230->DT_INI_OP = ini.addDays(1);
    k230->DT_FIN_OP = ini.addDays(6);
    k230->COD_DOC_OP = QStringLiteral("OP-1");
    k230->COD_ITEM = QStringLiteral("001");
    k230->QTD_ENC = 10;
    TRegistroK235* k235 = k.RegistroK235New();
    k235->DT_SAIDA = ini.addDays(1);
    k235->COD_ITEM = QStringLiteral("002");
    k235->QTD = 20;
    // This order names no item itself: K291 and K292 carry the items and quantities. Its end date
    // is left unset, as in K210.
    TRegistroK290* k290 = k.RegistroK290New();
    k290->DT_INI_OP = ini.addDays(3);
    k290->COD_DOC_OP = QStringLiteral("OP-2");
    TRegistroK291* k291 = k.RegistroK291New();
    k291->COD_ITEM = QStringLiteral("001");
    k291->QTD = 5;
    TRegistroK292* k292 = k.RegistroK292New();
    k292->COD_ITEM = QStringLiteral("002");
    k292->QTD = 7;
}

// Builds and saves one file and returns its bytes. erros must not be null and receives the reports
// the component makes along the way; these do not stop the file from being written.
QByteArray GeraArquivo(const Periodo& p, QStringList* erros) {
    // The folder is deleted when the function returns, so the file has to be read before that.
    // Declared before the component, it also outlives it.
    QTemporaryDir dir;
    TVizeSPEDFiscal s;
    // Set before any block is filled, so that no report is missed. The pointer is copied into the
    // handler and has to stay valid as long as the component.
    s.SetOnError([erros](const QString& m) { *erros << m; });
    s.SetDT_INI(p.ini);
    s.SetDT_FIN(p.ini.addMonths(1).addDays(-1));
    s.SetPath(dir.path());
    s.SetArquivo(QStringLiteral("SPED.txt"));
    PreencheBloco0(s, p);
    PreencheBlocoB(*s.Bloco_B(), p.ini);
    PreencheBlocoC(*s.Bloco_C(), p.ini);
    PreencheBlocoD(*s.Bloco_D(), p.ini);
    PreencheBlocoG(*s.Bloco_G(), p.ini);
    PreencheBlocoK(*s.Bloco_K(), p.ini, p.leiauteK);
    s.SaveFileTXT();
    const QByteArray bytes = ReadFile(dir.filePath(QStringLiteral("SPED.txt")));
    // Year, month and layout version form the name, so the four periods do not overwrite one
    // another.
    GuardaParaRecontagem(
        bytes, QStringLiteral("efd_restantes_%1_%2").arg(p.ini.toString("yyyyMM"), EfdCodVerToStr(p.ver)));
    return bytes;
}

} // namespace

TEST(ArquivoEFDRestantes, FilesWithEveryListMatchTheirReferencesAcrossTheBranches) {
    // Two periods for each state under four layout versions, with the simplified block K layout in
    // just one of them.
    const Periodo periodos[] = {
        {QDate(2016, 1, 1), vlVersao109, "BA", itlCompleto},
        {QDate(2020, 1, 1), vlVersao113, "DF", itlCompleto}, // 014 is 2020's layout
        {QDate(2024, 3, 1), vlVersao117, "BA", itlSimplificado},
        {QDate(2025, 1, 1), vlVersao118, "DF", itlCompleto},
    };
    for (const Periodo& p : periodos) {
        // A new list for each period; a shared one would carry Bahia's report into the next file
        // and break the last check below.
        QStringList erros;
        const QByteArray bytes = GeraArquivo(p, &erros);
        // Checked by hand: C800's CHV_CFE is the 44 digits the layout takes; in Bahia the block
        // B opening declares no data (B001 1), as only the Distrito Federal keeps that book.
        // Changed on purpose: 0000 carries the shop's IE and town, 0005 its trade name and
        // address and 0100 its accountant, all required, where they stood empty; the layout 014 file is of
        // January 2020, when 014 was in force (it stood in January 2019, a 013 period).
        EXPECT_GOLDEN(bytes, QStringLiteral("sped/golden/efd_restantes_%1.txt").arg(p.ini.year()));
        // profile A, Bahia from 2014: the reports of the Parts, each line written anyway
        EXPECT_TRUE(erros.contains(QStringLiteral("O RegistroC300, não deve ser gerado em movimentações de "
                                                  "saída, no PerfilA, conforme ATO COTEPE 09/08")))
            << erros.join('\n').toStdString();
        // Comparing two truth values checks both directions: the report must appear for Bahia and
        // must be absent for the Distrito Federal.
        EXPECT_EQ(erros.contains(
                      QStringLiteral("A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a "
                                     "este registro devem apresentar o registro C425.")),
                  QLatin1String(p.uf) == QLatin1String("BA"));
    }
}

// Shows that the date check runs while the file is being saved, when part of it may already be
// written, and that this part is removed. Blocks B, D and G stay empty, as the failure does not
// need them.
TEST(ArquivoEFDRestantes, ABlockKViolationStopsTheFileAndLeavesNone) {
    QTemporaryDir dir;
    TVizeSPEDFiscal s;
    s.SetLinhasBuffer(2); // lines of the earlier blocks reach the disk before block K fails
    s.SetDT_INI(QDate(2024, 3, 1));
    s.SetDT_FIN(QDate(2024, 3, 31));
    s.SetPath(dir.path());
    s.SetArquivo(QStringLiteral("SPED.txt"));
    const Periodo p{QDate(2024, 3, 1), vlVersao117, "BA", itlCompleto};
    PreencheBloco0(s, p);
    PreencheBlocoC(*s.Bloco_C(), p.ini);
    PreencheBlocoK(*s.Bloco_K(), p.ini, itlCompleto);
    // The date is changed after filling, by following the last record at each level. It becomes 30
    // March, one day short of the end of the period.
    s.Bloco_K()->RegistroK001()->RegistroK100.Last()->RegistroK200.Last()->DT_EST = QDate(2024, 3, 30);
    EXPECT_EQ(FalhaDe([&] { s.SaveFileTXT(); }), "A data do estoque deve ser igual à data final do período "
                                                 "de apuração – campo DT_FIN do Registro K100");
    // Hidden entries are listed too, so a leftover working file would also be noticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
