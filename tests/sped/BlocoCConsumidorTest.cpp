/*
 * Covers the block C records for consumer sales and utilities: daily summaries, fiscal printer
 * reductions, utility bills and SAT coupons. Apart from the test on missing parents, a fixture
 * ties the block to a block 0 that holds period, layout, state and profile, and one opening write
 * turns the tree of records into lines. Rule breaches are collected in the fixture's error list
 * while the lines are still written, whereas text in a numeric amount raises and leaves the list
 * in place. Parents have to be added before their children, since an adder attaches to the latest
 * parent.
 */
#include "sped/EFDBloco_C_Class.h"
#include "sped/EventsBloco.h"
#include "sped/TXTClass.h"
#include "support/QtPrinters.h"

#include "BlocoTeste.h"

#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

struct BlocoCC : BlocoApos0<TBloco_C> {
    // A second name for the fixture's own block, not a copy, so b.c and the inherited helpers work
    // on the same lines and counters.
    TBloco_C& c = b;
    TEventsBloco_C eventos{nullptr};
    explicit BlocoCC(QDate ini = QDate(2024, 3, 1), TVizeVersaoLeiauteSPEDFiscal ver = vlVersao117,
                     const char* uf = "SP", TVizeIndPerfil perfil = pfPerfilB)
        : BlocoApos0(ini, ver, uf) {
        // The block keeps a pointer to a member of this fixture, so handlers can be set on eventos
        // at any time before the write.
        c.EventsBloco_C = &eventos;
        c.RegistroC001New()->IND_MOV = imComDados;
        // The profile sits in block 0 and not in block C. It decides which summaries are reported,
        // so a test about those messages has to choose it here.
        b0.Registro0000()->IND_PERFIL = perfil;
    }
    QStringList Escreve() {
        c.WriteRegistroC001();
        return c.Conteudo;
    }
};

// The register codes of the lines, in order.
QStringList CodigosDasLinhas(const QStringList& linhas) {
    // A line begins with the delimiter, so section 0 is empty and the code is section 1:
    // "|C300|02|" gives C300. Lines put in by an event handler show up here too.
    QStringList r;
    for (const QString& l : linhas)
        r << l.section('|', 1, 1);
    return r;
}

} // namespace

// The two parents are identical, which shows how often a message repeats. C300 is reported once
// for the whole list, while C310, C320 and C321 are reported once under each C300, giving 1 + 2 x
// 3 = 7 messages. C330 is written without a message. None of the reports keeps a line out of the
// output.
TEST(BlocoCConsumidor, DailySummariesReportTheirProfileOncePerParentAndAreWrittenAnyway) {
    BlocoCC b(QDate(2024, 3, 1), vlVersao117, "SP", pfPerfilA);
    for (int i = 0; i < 2; ++i) {
        TRegistroC300* r = b.c.RegistroC300New();
        // The codes are given short on purpose: model "2" is written as 02 and, below, tax code
        // "0" as 000. The series "1" stays as it is.
        r->COD_MOD = QStringLiteral("2");
        r->SER = QStringLiteral("1");
        r->NUM_DOC_INI = QStringLiteral("10");
        r->NUM_DOC_FIN = QStringLiteral("20");
        r->DT_DOC = QDate(2024, 3, 4);
        r->VL_DOC = 150.5;
        b.c.RegistroC310New()->NUM_DOC_CANC = QStringLiteral("15");
        TRegistroC320* a = b.c.RegistroC320New();
        a->CST_ICMS = QStringLiteral("0");
        a->CFOP = QStringLiteral("5102");
        a->ALIQ_ICMS = 18;
        TRegistroC321* it = b.c.RegistroC321New();
        it->COD_ITEM = QStringLiteral("001");
        it->QTD = 2;
        b.c.RegistroC330New()->UNID = QStringLiteral("UN");
    }
    const QStringList l = b.Escreve();
    EXPECT_EQ(CodigosDasLinhas(l), QStringList({"C001", "C300", "C310", "C320", "C321", "C330", "C300",
                                                "C310", "C320", "C321", "C330"}));
    EXPECT_EQ(l[1], "|C300|02|1||10|20|04032024|150,50|0,00|0,00||");
    EXPECT_EQ(l[3], "|C320|000|5102|18,00|0,00|0,00|0,00|0,00||");
    EXPECT_EQ(l[4], "|C321|001|2,000||0,00|0,00|0,00|0,00|0,00|0,00|");
    EXPECT_EQ(l[5], "|C330||0,00|UN|0,00|0,00|0,00|0,00|0,00|0,00|||||");
    const QString texto = QStringLiteral(
        "O RegistroC%1, não deve ser gerado em movimentações de saída, no PerfilA, conforme ATO "
        "COTEPE 09/08");
    EXPECT_EQ(b.erros, QStringList({texto.arg(300), texto.arg(310), texto.arg(320), texto.arg(321),
                                    texto.arg(310), texto.arg(320), texto.arg(321)}));
    EXPECT_EQ(b.c.RegistroC001()->RegistroC300.Count(), 0);
    EXPECT_EQ(b.c.RegistroC300Count, 2);
    EXPECT_EQ(b.c.RegistroC330Count, 2);
    // One opening line plus two groups of five lines. The closing record has not been written, so
    // it is not in the count yet.
    EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, 11);
}

TEST(BlocoCConsumidor, AddersUnderASummaryNameTheMissingLevel) {
    // The three numbers tell which ancestors exist before the adder runs. With 1, 0, 0 there is a
    // C300 but no C320, so the message for C321 must name C320 and not C300. "<nada>" stands for
    // no failure, and "<indice>" for an index error, which is what C405 gives without a C400.
    struct Caso {
        int c300, c320, c321;
        std::function<void(TBloco_C&)> adder;
        QString msg;
    } casos[] = {
        {0, 0, 0, [](TBloco_C& c) { c.RegistroC310New(); },
         "O registro C310 deve ser filho do registro C300, e não existe nenhum C300 pai!"},
        {0, 0, 0, [](TBloco_C& c) { c.RegistroC320New(); },
         "O registro C320 deve ser filho do registro C300, e não existe nenhum C300 pai!"},
        {0, 0, 0, [](TBloco_C& c) { c.RegistroC321New(); },
         "O registro C321 deve ser filho de um registro C320 filho de um registro C300, e não existe nenhum "
         "C300 pai!"},
        {1, 0, 0, [](TBloco_C& c) { c.RegistroC321New(); },
         "O registro C321 deve ser filho do registro C320, e não existe nenhum C320 pai!"},
        {0, 0, 0, [](TBloco_C& c) { c.RegistroC330New(); },
         "O registro C330 deve ser filho de um registro C321 filho de um registro C320 filho de um registro "
         "C300, e não existe nenhum C300 pai!"},
        {1, 0, 0, [](TBloco_C& c) { c.RegistroC330New(); },
         "O registro C330 deve ser filho do registro C321 filho de um registro C320, e não existe nenhum "
         "C320 "
         "pai!"},
        {1, 1, 0, [](TBloco_C& c) { c.RegistroC330New(); },
         "O registro C330 deve ser filho do registro C321, e não existe nenhum C321 pai!"},
        {1, 1, 1, [](TBloco_C& c) { c.RegistroC330New(); }, "<nada>"},
        {0, 0, 0, [](TBloco_C& c) { c.RegistroC405New(); }, "<indice>"},
    };
    for (const Caso& k : casos) {
        TBloco_C c;
        // The order runs from the top level down, because an adder here would itself fail if its
        // own parent were not there.
        if (k.c300) c.RegistroC300New();
        if (k.c320) c.RegistroC320New();
        if (k.c321) c.RegistroC321New();
        EXPECT_EQ(FalhaDe([&] { k.adder(c); }), k.msg);
    }
}

TEST(BlocoCConsumidor, FiscalPrinterReductionsFollowThePeriodAndWriteItemsBeforeKeys) {
    // The layout stays at 106 in both rounds, so the period alone decides the width. Coupon
    // counter 56 takes six digits on 30 September 2013 and nine from 1 October, and the document
    // number 777 follows the same rule.
    for (const auto& [ini, coo, num] : {std::tuple{QDate(2013, 9, 30), "000056", "000777"},
                                        std::tuple{QDate(2013, 10, 1), "000000056", "000000777"}}) {
        BlocoCC b(ini, vlVersao106, "SP", pfPerfilA);
        // Item 001 is the only one registered in block 0. The C425 below refers to 999 and is
        // reported as missing from 0200, while the C470 with 001 passes.
        b.b0.Registro0001New()->Registro0200.New()->COD_ITEM = QStringLiteral("001");
        QStringList eventos;
        b.eventos.OnBeforeWriteRegistroC465 = [&](QString& l) { l = QStringLiteral("|ANTES465"); };
        b.eventos.OnWriteRegistroC460 = [&](QString& l) { eventos << l; };
        TRegistroC400* ecf = b.c.RegistroC400New();
        ecf->COD_MOD = QStringLiteral("2D");
        ecf->ECF_FAB = QStringLiteral("BE0123");
        TRegistroC405* z = b.c.RegistroC405New();
        z->DT_DOC = ini;
        z->CRO = 1;
        z->CRZ = 12;
        z->NUM_COO_FIN = 56;
        // A totalizer number of zero leaves its field empty, while the 3 of the next record is
        // written as 03.
        b.c.RegistroC420New()->NR_TOT = 0;
        TRegistroC420* tot = b.c.RegistroC420New();
        tot->COD_TOT_PAR = QStringLiteral("T18,00");
        tot->NR_TOT = 3;
        TRegistroC425* it = b.c.RegistroC425New();
        it->COD_ITEM = QStringLiteral("999");
        TRegistroC460* cupom = b.c.RegistroC460New();
        cupom->COD_MOD = QStringLiteral("2D");
        // For a cancelled coupon the line keeps model, situation and number, and the fields after
        // them are empty.
        cupom->COD_SIT = sdCancelado;
        cupom->NUM_DOC = QStringLiteral("777");
        // The key is added before the items but must be written after them: C470 and its C480 come
        // first, then the event line, then C465.
        b.c.RegistroC465New()->CHV_CFE = QStringLiteral("CHAVE");
        b.c.registroC470New()->COD_ITEM = QStringLiteral("001");
        b.c.registroC480New();
        b.c.RegistroC490New();
        // The lookup goes by the printer's serial number in ECF_FAB and is case sensitive, so the
        // lower-case form finds nothing.
        EXPECT_TRUE(b.c.RegistroC001()->RegistroC400.LocalizaRegistro(QStringLiteral("BE0123")));
        EXPECT_FALSE(b.c.RegistroC001()->RegistroC400.LocalizaRegistro(QStringLiteral("be0123")));
        const QStringList l = b.Escreve();
        EXPECT_EQ(CodigosDasLinhas(l), QStringList({"C001", "C400", "C405", "C420", "C420", "C425", "C460",
                                                    "C470", "C480", "ANTES465", "C465", "C490"}));
        EXPECT_EQ(l[2],
                  QStringLiteral("|C405|%1|001|000012|%2|0,00|0,00|").arg(ini.toString("ddMMyyyy"), coo));
        EXPECT_EQ(l[3], "|C420||0,00|||");
        EXPECT_EQ(l[4], "|C420|T18,00|0,00|03||");
        EXPECT_EQ(l[6], QStringLiteral("|C460|2D|02|%1|||||||").arg(num));
        EXPECT_EQ(eventos, QStringList(l[6].chopped(1))); // the event sees the line before its closing "|"
        EXPECT_EQ(b.erros,
                  QStringList({"O RegistroC425, não é obrigatório no PerfilA.",
                               "(C-C425) ITENS: O código do item \"999\" não existe no registro 0200!"}));
        EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, 11); // the event line is not counted
    }
}

TEST(BlocoCConsumidor, BahiaSummaryIsReportedFrom2014OnlyInBahia) {
    // Each of the two failing rows changes one condition of the first: the date moves to December
    // 2013, or the state to SE. The message needs both Bahia and a period from 2014, while the
    // line itself is expected in all three cases.
    for (const auto& [ini, uf, avisa] :
         {std::tuple{QDate(2014, 1, 1), "BA", true}, std::tuple{QDate(2013, 12, 1), "BA", false},
          std::tuple{QDate(2014, 1, 1), "SE", false}}) {
        BlocoCC b(ini, vlVersao107, uf);
        TRegistroC495* r = b.c.RegistroC495New();
        r->ALIQ_ICMS = 17;
        r->COD_ITEM = QStringLiteral("001");
        r->QTD = 1.5;
        r->VL_ITEM = 3;
        b.Escreve();
        EXPECT_EQ(b.De("C495"),
                  QStringList("|C495|17,00|001|1,500|0,000||3,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"));
        EXPECT_EQ(b.erros.size(), avisa ? 1 : 0) << uf;
        EXPECT_EQ(b.c.RegistroC001()->RegistroC495.Count(), 0);
    }
}

TEST(BlocoCConsumidor, UtilityBillTakesTheFormOfItsLayoutAndReportsModelAndClass) {
    // The field count follows the layout: 26 at version 112, 32 from 113 and 39 from 115. The rows
    // on both sides of a change fix where it happens.
    const struct {
        TVizeVersaoLeiauteSPEDFiscal ver;
        int campos;
    } formas[] = {
        {vlVersao112, 26}, {vlVersao113, 32}, {vlVersao114, 32}, {vlVersao115, 39}, {vlVersao118, 39}};
    for (const auto& f : formas) {
        BlocoCC b(QDate(2024, 3, 1), f.ver);
        TRegistroC500* r = b.c.RegistroC500New();
        r->IND_OPER = tpSaidaPrestacao;
        r->COD_MOD = QStringLiteral("66");
        r->COD_CONS = QStringLiteral("08");
        r->FIN_DOCe = fedcNormal;
        r->IND_DEST = iedaNaoContribuinte;
        r->COD_GRUPO_TENSAO = gtB4b;
        r->OUTRAS_DED = 0.0;
        b.Escreve();
        const QString linha = b.De("C500").value(0);
        // The assertion stops the test before the indexes below could run past a shorter line. The
        // count leaves out the register code, so the last value of the 26-field form, the voltage
        // group, is at index 27 of the split.
        ASSERT_EQ(CamposDaLinha(linha), f.campos) << linha.toStdString();
        const QStringList campos = linha.split('|');
        EXPECT_EQ(campos[27], "14");
        EXPECT_EQ(campos[26], ""); // TP_LIGACAO tlNenhum
        if (f.campos >= 32) {
            EXPECT_EQ(campos[29], "1");
            EXPECT_EQ(campos[31], "9");
        }
        // OUTRAS_DED was set to 0.0 and prints as 0,00, while the field before it was never set
        // and stays empty. A zero and a missing amount are thus told apart.
        if (f.campos == 39) EXPECT_TRUE(linha.endsWith("||0,00|")) << linha.toStdString();
        EXPECT_TRUE(b.erros.isEmpty());
    }
    // an incoming bill of another model: empty FIN_DOCe and IND_DEST, both checks reported
    BlocoCC b(QDate(2024, 3, 1), vlVersao113);
    TRegistroC500* r = b.c.RegistroC500New();
    r->COD_MOD = QStringLiteral("01");
    r->FIN_DOCe = fedcNormal;
    r->IND_DEST = iedaNaoContribuinte;
    TRegistroC500* agua = b.c.RegistroC500New();
    agua->COD_MOD = QStringLiteral("29");
    agua->COD_CONS = QStringLiteral("08");
    TRegistroC500* luz = b.c.RegistroC500New();
    luz->COD_MOD = QStringLiteral("06");
    // Class 09 lies outside the 01 to 08 that the message allows for model 06. The expected list
    // holds one model message and two identical class messages, and the bills are written
    // nevertheless.
    luz->COD_CONS = QStringLiteral("09");
    b.Escreve();
    const QStringList l = b.De("C500");
    EXPECT_EQ(l[0].split('|')[29], "");
    EXPECT_EQ(l[0].split('|')[31], "");
    const QString classe = QStringLiteral(
        "Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os valores "
        "válidos são \"[01, 02, 03, 04, 05, 06, 07, 08]\". Se o modelo for 29 (água canalizada), "
        "o valor deve constar da Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !");
    EXPECT_EQ(b.erros, QStringList({"Registro C500 : O código do modelo \"01\" não está na lista de valores "
                                    "válidos \"[06, 28, 29, 66]\" !",
                                    classe, classe}));
}

TEST(BlocoCConsumidor, UtilityBillWithATextAmountRaisesAndKeepsTheList) {
    BlocoCC b(QDate(2024, 3, 1), vlVersao115);
    TRegistroC500* r = b.c.RegistroC500New();
    r->COD_MOD = QStringLiteral("06");
    r->COD_CONS = QStringLiteral("01");
    // The field takes a variant, so the text is accepted on assignment and the failure comes only
    // when the line is formatted. No C500 line may be left behind, and the bill must still be in
    // its list.
    r->ENER_INJET = QStringLiteral("muito");
    EXPECT_THROW(b.Escreve(), EVizeTXTClassErro);
    EXPECT_TRUE(b.De("C500").isEmpty());
    EXPECT_EQ(b.c.RegistroC001()->RegistroC500.Count(), 1);
}

TEST(BlocoCConsumidor, UtilityItemsAndConsolidationsKeepTheirWidthsAndProfiles) {
    BlocoCC b(QDate(2024, 3, 1), vlVersao117, "SP", pfPerfilA);
    TRegistroC500* conta = b.c.RegistroC500New();
    conta->COD_MOD = QStringLiteral("06");
    conta->COD_CONS = QStringLiteral("01");
    b.c.RegistroC510New()->IND_REC = trTerceiro;
    QStringList antes;
    // This handler only records that it was called. One bill with one item gives a single call.
    b.eventos.OnBeforeWriteRegistroC510 = [&](QString& l) { antes << l; };
    TRegistroC600* c600 = b.c.RegistroC600New();
    c600->COD_MOD = QStringLiteral("6");
    // Six digits are padded on the left to seven, giving 0355030. In the same line model "6"
    // becomes 06 and series "1" becomes 0001, which the 26 characters compared below cover.
    c600->COD_MUN = QStringLiteral("355030");
    c600->SER = QStringLiteral("1");
    b.c.RegistroC610New()->QTD = 2.5;
    b.c.RegistroC690New()->COD_OBS = QStringLiteral("OBS");
    TRegistroC700* c700 = b.c.RegistroC700New();
    c700->COD_MOD = QStringLiteral("06");
    c700->NRO_ORD_INI = 1;
    b.c.RegistroC790New();
    b.c.registroC791New()->UF = QStringLiteral("RJ");
    b.Escreve();
    EXPECT_EQ(antes.size(), 1);
    EXPECT_EQ(b.De("C510"),
              QStringList("|C510|000||0000|0,000||0,00|0,00|000|0000|0,00|0,00|0,00|0,00|0,00|0,00|1|"
                          "|0,00|0,00||"));
    EXPECT_EQ(b.De("C600").value(0).left(26), "|C600|06|0355030|0001|000|");
    EXPECT_EQ(b.De("C610").value(0).section('|', 4, 4), "2,50");
    EXPECT_EQ(b.De("C690"), QStringList("|C690|000|0000|0,00|0,00|0,00|0,00|0,00|0,00|0,00|OBS|"));
    // The first order number 1 is padded to nine digits, and the last one, never set, is written
    // as nine zeros and not left empty.
    EXPECT_EQ(b.De("C700"), QStringList("|C700|06|0000|000000001|000000000|||||"));
    EXPECT_EQ(b.De("C791"), QStringList("|C791|RJ|0,00|0,00|"));
    const QString msg =
        QStringLiteral("O RegistroC%1, não deve ser gerado em movimentações de entrada nem saída, no "
                       "PerfilA , conforme ATO COTEPE 09/08");
    // Under profile A the C600 group is reported, one message each for C600, C610 and C690. The
    // C700 group, written in the same pass, causes none.
    EXPECT_EQ(b.erros, QStringList({msg.arg(600), msg.arg(610), msg.arg(690)}));
}

TEST(BlocoCConsumidor, SatCouponsBlankCancelledAmountsAndSkipRemarksBeforeLayout017) {
    // Versions 115 and 116 sit on either side of the change: the remark records C855, C857, C895
    // and C897 appear only from 116. The same records are added in both rounds, so the writer is
    // what drops them.
    for (const auto ver : {vlVersao115, vlVersao116}) {
        BlocoCC b(QDate(2024, 3, 1), ver);
        TRegistroC800* cancelado = b.c.RegistroC800New();
        cancelado->COD_MOD = QStringLiteral("59");
        cancelado->COD_SIT = sdCancelado;
        cancelado->NUM_CFE = QStringLiteral("123");
        // This amount must not reach the line, since the coupon is cancelled. The serial number
        // below has ten digits and is cut to its first nine, 900123456.
        cancelado->VL_PIS = 1.5;
        cancelado->NR_SAT = QStringLiteral("9001234567");
        TRegistroC800* regular = b.c.RegistroC800New();
        regular->COD_MOD = QStringLiteral("59");
        regular->COD_SIT = sdExtempRegular;
        regular->NUM_CFE = QStringLiteral("124");
        // Adding the item is enough to get a C815 line as well. No adder is called for it, yet it
        // is expected right after C810.
        b.c.RegistroC810New()->COD_ITEM = QStringLiteral("001");
        b.c.RegistroC850New()->CFOP = QStringLiteral("5102");
        b.c.RegistroC855New()->COD_OBS = QStringLiteral("O1");
        b.c.RegistroC857New()->COD_AJ = QStringLiteral("SP10");
        TRegistroC860* dia = b.c.RegistroC860New();
        dia->COD_MOD = QStringLiteral("59");
        dia->NR_SAT = QStringLiteral("900123456");
        // The item is added straight to the list of its day and not through the block. Its C880 is
        // a member of the item, so it needs no adder.
        TRegistroC870* it = dia->RegistroC870.New();
        it->COD_ITEM = QStringLiteral("001");
        it->RegistroC880.VL_UNIT_ICMS_OP_CONV = 1.25;
        b.c.RegistroC895New();
        b.c.RegistroC897New();
        const QStringList l = b.Escreve();
        const bool obs = ver >= vlVersao116;
        QStringList esperado = {"C001", "C800", "C800", "C810", "C815", "C850"};
        if (obs)
            esperado << "C855"
                     << "C857";
        esperado << "C860"
                 << "C870"
                 << "C880";
        if (obs)
            esperado << "C895"
                     << "C897";
        EXPECT_EQ(CodigosDasLinhas(l), esperado);
        EXPECT_EQ(l[1], "|C800|59|02|000123||||||900123456||||||||");
        EXPECT_EQ(b.c.RegistroC001()->RegistroC800.Count(), 0);
        // The date was never set and is written as 30121899, and the missing serial number as nine
        // zeros. Amounts appear here as 0,00, unlike in the cancelled coupon.
        EXPECT_EQ(l[2], "|C800|59|01|000124|30121899|0,00||||000000000||0,00|0,00|0,00|0,00|||");
        EXPECT_EQ(l[4], "|C815||0,00||0,00||||||||||");
        EXPECT_EQ(b.De("C880"), QStringList("|C880||0,00||0,00||1,25||||||||"));
        EXPECT_EQ(b.c.RegistroC855Count, obs ? 1 : 0);
        EXPECT_EQ(b.c.RegistroC897Count, obs ? 1 : 0);
        EXPECT_EQ(b.c.RegistroC810Count, 1);
        EXPECT_EQ(b.c.RegistroC870Count, 1);
        // Dropped remarks must not be counted either: the total is 9 lines at version 115 and 13
        // at 116.
        EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, l.size());
    }
}

TEST(BlocoCConsumidor, SatCouponOrDailyItemWithATextAmountRaisesAndKeepsTheList) {
    {
        BlocoCC b;
        b.c.RegistroC800New()->VL_COFINS = QStringLiteral("x");
        EXPECT_THROW(b.Escreve(), EVizeTXTClassErro);
        EXPECT_EQ(b.c.RegistroC001()->RegistroC800.Count(), 1);
        EXPECT_TRUE(b.De("C800").isEmpty());
    }
    BlocoCC b;
    // The bad amount sits two levels below the day. The error must still leave the whole C860 list
    // in place, with no C880 line written.
    b.c.RegistroC860New()->RegistroC870.New()->RegistroC880.VL_UNIT_ICMS_OP_CONV = QStringLiteral("y");
    EXPECT_THROW(b.Escreve(), EVizeTXTClassErro);
    EXPECT_EQ(b.c.RegistroC001()->RegistroC860.Count(), 1);
    EXPECT_TRUE(b.De("C880").isEmpty());
}
