/*
 * Exercises the block K writer: which registers it puts in the file, how it formats their values
 * and which data it refuses. The BlocoK fixture gives a block with one valid K100 covering the
 * whole period; a test adds registers below it, calls Escreve and compares the lines, or wraps the
 * call in FalhaDe to get the message raised. A New call takes no parent, so a parent has to be
 * added before its children. Wrong values come to light only when the block is written, while a
 * missing parent is already refused by the New call.
 */
#include "sped/EFDBloco_K_Class.h"
#include "support/QtPrinters.h"

#include "BlocoTeste.h"

#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

// The k100 pointer comes from b, which keeps the register; nothing here deletes it, and it must
// not be used once the registers of b are cleared.
struct BlocoK : BlocoApos0<TBloco_K> {
    TRegistroK100* k100 = nullptr;
    // The base class sets the period on b alone: the start date plus one month less a day, so 1
    // May 2019 ends on 31 May 2019. Copying it to b0 and to K100 gives the tests a K100 that
    // matches the period exactly, so a test that expects a failure has to break something itself.
    explicit BlocoK(TVizeVersaoLeiauteSPEDFiscal ver = vlVersao116, QDate ini = QDate(2019, 5, 1))
        : BlocoApos0(ini, ver) {
        b0.DT_INI = b.DT_INI;
        b0.DT_FIN = b.DT_FIN;
        b.RegistroK001New()->IND_MOV = imComDados;
        k100 = b.RegistroK100New();
        k100->DT_INI = b.DT_INI;
        k100->DT_FIN = b.DT_FIN;
    }
    // The K001 call writes the opening and also the registers below it. The K990 call has to come
    // second, because it closes the block with the number of lines written.
    QStringList Escreve() {
        b.WriteRegistroK001();
        b.WriteRegistroK990();
        return b.Conteudo;
    }
    // Fills one register of every list, each within the rules.
    void PreencheTudo() {
        // The order of these calls matters: each child follows its parent, such as K215 after K210
        // or K292 after K290, since no call says which parent it means.
        TRegistroK200* est = b.RegistroK200New();
        est->DT_EST = k100->DT_FIN;
        est->COD_ITEM = QStringLiteral("001");
        est->QTD = 10;
        TRegistroK210* os = b.RegistroK210New();
        os->DT_INI_OS = k100->DT_INI;
        os->COD_DOC_OS = QStringLiteral("OS1");
        b.RegistroK215New()->QTD_DES = 1;
        b.RegistroK220New()->DT_MOV = k100->DT_INI;
        TRegistroK230* op = b.RegistroK230New();
        op->DT_INI_OP = k100->DT_INI;
        op->COD_DOC_OP = QStringLiteral("OP1");
        op->QTD_ENC = 1.5;
        b.RegistroK235New()->DT_SAIDA = k100->DT_INI;
        b.RegistroK250New()->DT_PROD = k100->DT_FIN;
        b.RegistroK255New();
        b.RegistroK260New()->DT_SAIDA = k100->DT_INI;
        b.RegistroK265New();
        b.RegistroK270New();
        b.RegistroK275New();
        TRegistroK280* cor = b.RegistroK280New();
        // A K280 corrects a stock from before the period, so the last day before DT_INI is the
        // latest date accepted; DT_INI itself is refused.
        cor->DT_EST = k100->DT_INI.addDays(-1);
        cor->QTD_COR_POS = 2;
        b.RegistroK290New();
        // A quantity left at its initial value stops the block in K291, K292, K301 and K302, hence
        // the 1 given to each of them.
        b.RegistroK291New()->QTD = 1;
        b.RegistroK292New()->QTD = 1;
        b.RegistroK300New()->DT_PROD = k100->DT_INI;
        b.RegistroK301New()->QTD = 1;
        b.RegistroK302New()->QTD = 1;
    }
};

// A line starts with the delimiter, so section 0 is the empty text before it and section 1 is the
// code: "|K990|5|" gives "K990".
QStringList CodigosK(const QStringList& linhas) {
    QStringList r;
    for (const QString& l : linhas)
        r << l.section('|', 1, 1);
    return r;
}

} // namespace

// With no register added, the opening carries 1 and the closing counts just the two lines. With
// one K200, the opening carries 0 and a K010 line appears although the test never adds a K010; the
// closing 5 counts K001, K010, K100, K200 and K990 itself.
TEST(BlocoK, UntouchedAndMinimalBlocks) {
    TBloco_K vazio;
    vazio.Delimitador = QStringLiteral("|");
    vazio.WriteRegistroK001();
    vazio.WriteRegistroK990();
    EXPECT_EQ(vazio.Conteudo, QStringList({"|K001|1|", "|K990|2|"}));

    BlocoK k;
    TRegistroK200* est = k.b.RegistroK200New();
    est->DT_EST = k.k100->DT_FIN;
    est->COD_ITEM = QStringLiteral("001");
    est->QTD = 2.5;
    EXPECT_EQ(k.Escreve(), QStringList({"|K001|0|", "|K010|0|", "|K100|01052019|31052019|",
                                        "|K200|31052019|001|2,500|0||", "|K990|5|"}));
}

TEST(BlocoK, SimplifiedLayoutLeavesOutTheFullLayoutLists) {
    // The simplified list is the full one without K210, K215, K235, K255, K260, K265, K275, K292
    // and K302, so 14 codes stand against 23.
    const QStringList sempre = {"K001", "K010", "K100", "K200", "K220", "K230", "K250",
                                "K270", "K280", "K290", "K291", "K300", "K301", "K990"};
    const QStringList completo = {"K001", "K010", "K100", "K200", "K210", "K215", "K220", "K230",
                                  "K235", "K250", "K255", "K260", "K265", "K270", "K275", "K280",
                                  "K290", "K291", "K292", "K300", "K301", "K302", "K990"};
    // The third case shows that the choice of layout counts only from vlVersao117: under
    // vlVersao116 the simplified type still writes the full list.
    for (const auto& [ver, tipo, esperado] :
         {std::tuple{vlVersao117, itlSimplificado, sempre}, std::tuple{vlVersao117, itlCompleto, completo},
          std::tuple{vlVersao116, itlSimplificado, completo}}) {
        BlocoK k(ver);
        k.b.RegistroK010New()->IND_TIPO_LEIAUTE = tipo;
        k.PreencheTudo();
        const QStringList l = k.Escreve();
        EXPECT_EQ(CodigosK(l), esperado) << EfdCodVerToStr(ver).toStdString() << " " << tipo;
        EXPECT_EQ(k.b.RegistroK990()->QTD_LIN_K, l.size());
        // The counter must follow the lines written and not the registers held: PreencheTudo adds
        // a K292 in all three cases, yet the simplified layout leaves the counter at 0.
        EXPECT_EQ(k.b.RegistroK292Count, esperado.contains("K292") ? 1 : 0);
    }
}

TEST(BlocoK, QuantitiesAndTheReclassificationFollowLayoutAndPeriod) {
    // The two cases sit on either side of January 2018. Before it, 1.5 is written as "1,500" and
    // K220 ends at QTD; from it on, quantities take six decimals, "1,500000", and K220 gains one
    // more field. K280 keeps three decimals in both cases.
    for (const auto& [ver, ini, k220, k230] :
         {std::tuple{vlVersao111, QDate(2017, 12, 1), "|K220|01122017|||1,000|",
                     "|K230|01122017||OP1||1,500|"},
          std::tuple{vlVersao112, QDate(2018, 1, 1), "|K220|01012018|||1,000000|0,000000|",
                     "|K230|01012018||OP1||1,500000|"}}) {
        BlocoK k(ver, ini);
        TRegistroK220* rec = k.b.RegistroK220New();
        rec->DT_MOV = ini;
        rec->QTD = 1;
        TRegistroK230* op = k.b.RegistroK230New();
        op->COD_DOC_OP = QStringLiteral("OP1");
        op->QTD_ENC = 1.5;
        // an order's document without its start date stops the file
        EXPECT_EQ(FalhaDe([&] { k.Escreve(); }),
                  "O campo DT_INI_OP será obrigatório conforme informação do campo COD_DOC_OP ou DT_FIN_OP");
        op->DT_INI_OP = ini;
        k.b.LimpaRegistros();
        // The expected lines are checked on a new fixture, so nothing that the failed write left
        // in the first one can reach the comparison.
        BlocoK k2(ver, ini);
        TRegistroK220* r2 = k2.b.RegistroK220New();
        r2->DT_MOV = ini;
        r2->QTD = 1;
        TRegistroK230* o2 = k2.b.RegistroK230New();
        o2->COD_DOC_OP = QStringLiteral("OP1");
        o2->DT_INI_OP = ini;
        o2->QTD_ENC = 1.5;
        TRegistroK280* cor = k2.b.RegistroK280New();
        cor->DT_EST = ini.addDays(-1);
        // Only the negative correction is filled, so the positive one must come out as an empty
        // field and not as zero.
        cor->QTD_COR_NEG = 1.25;
        k2.Escreve();
        EXPECT_EQ(k2.De("K220"), QStringList(QString::fromLatin1(k220)));
        EXPECT_EQ(k2.De("K230"), QStringList(QString::fromLatin1(k230)));
        EXPECT_EQ(k2.De("K280"),
                  QStringList("|K280|" + ini.addDays(-1).toString("ddMMyyyy") + "|||1,250|0||"));
    }
}

// Each case changes one thing in a new, otherwise valid fixture, so the first check to fail is the
// one under test. A new case must fill whatever else its registers need, or an earlier check would
// answer with another message.
TEST(BlocoK, EachViolationStopsTheBlockWithItsMessage) {
    using F = std::function<void(BlocoK&)>;
    const struct {
        F preenche;
        QString msg;
        // Says whether the exception is an EVizeSPEDFiscalException. Cases that leave it out get
        // false from the aggregate initialization, so a case raising that class has to say true.
        bool fiscal;
    } casos[] = {
        {[](BlocoK& k) { k.k100->DT_INI = QDate(2019, 4, 30); },
         "A data inicial está fora do periodo do EFD!"},
        {[](BlocoK& k) { k.k100->DT_FIN = QDate(2019, 6, 1); }, "A data final está fora do periodo do EFD!"},
        {[](BlocoK& k) { k.b.RegistroK200New()->DT_EST = QDate(2019, 5, 30); },
         "A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN do Registro "
         "K100"},
        {[](BlocoK& k) {
             TRegistroK200* r = k.b.RegistroK200New();
             r->DT_EST = k.k100->DT_FIN;
             r->IND_EST = estPropTerceirosInformante;
         },
         "O campo COD_PART será obrigatório conforme informação do campo IND_EST"},
        {[](BlocoK& k) { k.b.RegistroK210New()->COD_DOC_OS = QStringLiteral("OS"); },
         "O campo DT_INI_OS será obrigatório quando informado o campo COD_DOC_OS ou DT_FIN_OS", true},
        {[](BlocoK& k) { k.b.RegistroK210New()->DT_INI_OS = QDate(2019, 5, 2); },
         "O campo COD_DOC_OS será obrigatório quando informado o campo DT_INI_OS.", true},
        {[](BlocoK& k) {
             TRegistroK210* r = k.b.RegistroK210New();
             r->COD_DOC_OS = QStringLiteral("OS");
             r->DT_INI_OS = QDate(2019, 6, 2);
         },
         "O campo DT_INI_OS deve ser menor ou igual a DT_FIN do registro K100.", true},
        {[](BlocoK& k) {
             // An order may begin before the period, as on 2 April here; it is the end on 2 June,
             // after 31 May, that is refused.
             TRegistroK210* r = k.b.RegistroK210New();
             r->COD_DOC_OS = QStringLiteral("OS");
             r->DT_INI_OS = QDate(2019, 4, 2);
             r->DT_FIN_OS = QDate(2019, 6, 2);
         },
         "O campo DT_FIN_OS deve estar compreendido no período de apuração do Registro K100", true},
        {[](BlocoK& k) {
             // Both dates lie inside May, so the period checks pass and only the order of the two
             // dates is wrong.
             TRegistroK210* r = k.b.RegistroK210New();
             r->COD_DOC_OS = QStringLiteral("OS");
             r->DT_INI_OS = QDate(2019, 5, 20);
             r->DT_FIN_OS = QDate(2019, 5, 10);
         },
         "O campo DT_INI_OS não pode ser maior do que o campo DT_FIN_OS", true},
        // an order still open passes
        {[](BlocoK& k) {
             TRegistroK210* r = k.b.RegistroK210New();
             r->COD_DOC_OS = QStringLiteral("OS");
             r->DT_INI_OS = QDate(2019, 4, 20);
         },
         "<nada>"},
        {[](BlocoK& k) { k.b.RegistroK220New()->DT_MOV = QDate(2019, 6, 1); },
         "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do Registro K100"},
        {[](BlocoK& k) { k.b.RegistroK230New()->DT_INI_OP = QDate(2019, 5, 1); },
         "O campo COD_DOC_OP será obrigatório conforme informação do campo DT_INI_OP ou DT_FIN_OP"},
        {[](BlocoK& k) {
             // The order itself is valid; the output on 9 May comes one day before its start on 10
             // May.
             TRegistroK230* op = k.b.RegistroK230New();
             op->DT_INI_OP = QDate(2019, 5, 10);
             op->COD_DOC_OP = QStringLiteral("OP");
             k.b.RegistroK235New()->DT_SAIDA = QDate(2019, 5, 9);
         },
         "A data de saída deve ser igual ou posterior ao início da produção, informado em DT_INI_OP do "
         "Registro "
         "K230"},
        {[](BlocoK& k) { k.b.RegistroK250New(); },
         "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do Registro K100"},
        {[](BlocoK& k) { k.b.RegistroK260New()->DT_SAIDA = QDate(2019, 6, 1); },
         "A data de saída deve ser menor ou igual a DT_FIN do Registro K100"},
        {[](BlocoK& k) { k.b.RegistroK280New()->DT_EST = QDate(2019, 5, 1); },
         "A data do estoque que está sendo corrigido deve ser anterior à data informada no campo DT_INI do "
         "Registro K100"},
        {[](BlocoK& k) { k.b.RegistroK290New()->DT_FIN_OP = QDate(2019, 5, 1); },
         "O campo DT_INI_OP será obrigatório conforme informação do campo COD_DOC_OP ou DT_FIN_OP"},
        {[](BlocoK& k) {
             // QTD keeps its initial value, which shows that a quantity nobody filled is refused
             // just like the -1 of the K292 case.
             k.b.RegistroK290New();
             k.b.RegistroK291New();
         },
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do Registro "
         "K291"},
        {[](BlocoK& k) {
             k.b.RegistroK290New();
             k.b.RegistroK292New()->QTD = -1;
         },
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do Registro "
         "K292"},
        {[](BlocoK& k) { k.b.RegistroK300New()->DT_PROD = QDate(2019, 4, 1); },
         "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do Registro K100"},
        {[](BlocoK& k) {
             // The production date has to be valid here, or the period check of K300 would stop
             // the block before the child's quantity is looked at.
             k.b.RegistroK300New()->DT_PROD = QDate(2019, 5, 1);
             k.b.RegistroK301New();
         },
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do Registro "
         "K301"},
        {[](BlocoK& k) {
             k.b.RegistroK300New()->DT_PROD = QDate(2019, 5, 1);
             k.b.RegistroK302New();
         },
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do Registro "
         "K302"},
    };
    for (const auto& c : casos) {
        BlocoK k;
        c.preenche(k);
        bool fiscal = false;
        const QString msg = FalhaDe([&] {
            // FalhaDe gives back only the text, so the class is noted here on the way out. The
            // bare throw passes the same exception on, and the message still reaches FalhaDe.
            try {
                k.Escreve();
            } catch (const EVizeSPEDFiscalException&) {
                fiscal = true;
                throw;
            }
        });
        EXPECT_EQ(msg, c.msg);
        EXPECT_EQ(fiscal, c.fiscal) << c.msg.toStdString();
    }
}

// A missing parent is normally reported by a message that names both registers. K215 with no K100
// is the exception: it ends in the index error of a list, which FalhaDe turns into "<indice>".
TEST(BlocoK, AddersNameTheMissingParent) {
    TBloco_K k;
    EXPECT_EQ(FalhaDe([&] { k.RegistroK250New(); }),
              "O registro K250 deve ser filho do registro K100, e não existe nenhum K100 pai!");
    EXPECT_EQ(FalhaDe([&] { k.RegistroK215New(); }), "<indice>");
    // With a K100 in place, K302 and K291 get past that level and report their own missing
    // parents, K300 and K290.
    k.RegistroK100New();
    EXPECT_EQ(FalhaDe([&] { k.RegistroK302New(); }),
              "O registro K302 deve ser filho do registro K300, e não existe nenhum K300 pai!");
    EXPECT_EQ(FalhaDe([&] { k.RegistroK291New(); }),
              "O registro K291 deve ser filho do registro K290, e não existe nenhum K290 pai!");
    // The block has no K010 at this point, so this is the layout type it falls back on.
    EXPECT_EQ(k.TipoLeiauteK(), itlSimplificado);
}
