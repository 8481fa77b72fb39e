/*
 * Fills block M with PIS records and COFINS twins of equal values, then checks the written lines,
 * the counters, the lookups and the failures. Small templates fill the fields that both taxes name
 * alike, and PreencheBlocoM adds those that carry the tax in their name. Whole files go through
 * ArquivoEPC, while BlocoMSozinho drives the block directly and leaves the order of the writing
 * calls to the test. The adders depend on call order, as a child needs its parent to exist
 * already.
 */
#include "../Recontagem.h"
#include "ArquivoEPC.h"
#include "support/Golden.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

namespace {

// The fillings of the registers whose PIS and COFINS forms share their field names.
template <class Aj> void AjusteDoCreditoM(Aj& a) {
    // The adjustment of 10 is the same amount that PreencheBlocoM puts in VL_AJUS_ACRES of the
    // credit. Its COD_AJ is written as 07, as the last test shows.
    a.IND_AJ = indAjAcressimo;
    a.VL_AJ = 10;
    a.COD_AJ = codAjCPRBAdocaoRegCaixa;
    a.NUM_DOC = QStringLiteral("123");
    a.DESCR_AJ = QStringLiteral("Ajuste");
    a.DT_REF = QDate(2019, 1, 15);
}
template <class Det> void DetalheDoAjusteM(Det& d) {
    // Explains the whole adjustment of 10: 606.06 x 1.65% = 10.00. The CST is left to the caller,
    // because its field is CST_PIS in one register and CST_COFINS in the other.
    d.DET_VALOR_AJ = 10;
    d.DET_BC_CRED = 606.06;
    d.DET_ALIQ = 1.65;
    d.DESC_AJ = QStringLiteral("Detalhe");
    d.COD_CTA = QStringLiteral("3.1.01");
}
template <class Tot> void TotalM(Tot& t) {
    // Contribution less discounted credit, 330.5 - 100 = 230.5, which is also the total to pay.
    // The 330.5 comes from ContribuicaoM and the 100 from the VL_CRED_DESC of the credit.
    t.VL_TOT_CONT_NC_PER = 330.5;
    t.VL_TOT_CRED_DESC = 100;
    t.VL_CONT_NC_REC = 230.5;
    t.VL_TOT_CONT_REC = 230.5;
}
// No template is needed here or in the other plain functions: what the COFINS adder returns also
// binds to the PIS type.
void DebitoM(TRegistroM205& d) {
    d.NUM_CAMPO = QStringLiteral("8");
    d.COD_REC = QStringLiteral("8109");
    d.VL_DEBITO = 230.5;
}
template <class C> void ContribuicaoM(C& c) {
    // The adjusted base is 20000 + 100 - 50 = 20050, with the 100 and the 50 set by the caller
    // under tax-specific names. At 1.65% it gives 330.825, rounded to 330.83, and the reduction of
    // 0.33 leaves 330.5.
    c.VL_REC_BRT = 20000;
    c.VL_BC_CONT = 20000;
    c.VL_BC_CONT_AJUS = 20050;
    c.VL_CONT_APUR = 330.83;
    c.VL_AJUS_REDUC = 0.33;
    c.VL_CONT_DIFER_ANT = 0.0;
    c.VL_CONT_PER = 330.5;
}
void CooperativaM(TRegistroM211& c) {
    // Filled for every company, although the record is written only when block 0 declares a
    // cooperative.
    c.IND_TIP_COOP = itcConsumo;
    c.VL_BC_CONT_ANT_EXC_COOP = 20000;
    c.VL_BC_CONT = 20000;
}
void AjusteDaBaseM(TRegistroM215& a) {
    a.IND_AJ_BC = indAjAcressimo;
    // Matches the 100 that the caller enters as the increase of the contribution base.
    a.VL_AJ_BC = 100;
    a.COD_AJ_BC = tcaOutrVlrsSemDecJudicial;
    a.DESCR_AJ_BC = QStringLiteral("Base");
    a.DT_REF = QDate(2019, 1, 31);
    a.COD_CTA = QStringLiteral("3.1.01");
    a.CNPJ = QStringLiteral("11222333000181");
}
template <class Aj> void AjusteDaContribuicaoM(Aj& a) {
    a.IND_AJ = indAjReducao;
    // The reduction that brings 330.83 down to 330.5. DetalheDaContribuicaoM repeats the 0.33, so
    // that the detail adds up to its adjustment.
    a.VL_AJ = 0.33;
    a.COD_AJ = codAjCPRBAdicValDifPerAnt;
    a.DESCR_AJ = QStringLiteral("Arredondamento");
}
template <class Det> void DetalheDaContribuicaoM(Det& d) {
    d.DET_VALOR_AJ = 0.33;
    d.DT_OPER_AJ = QDate(2019, 1, 10);
    d.INFO_COMPL = QStringLiteral("Nota");
}
void DiferidaM(TRegistroM230& d) {
    d.CNPJ = QStringLiteral("00000000000191");
    d.VL_VEND = 500;
    d.VL_NAO_RECEB = 200;
    // The contribution on the part not yet received: 200 x 1.65% = 3.3.
    d.VL_CONT_DIF = 3.3;
    d.COD_CRED = QStringLiteral("101");
}
void DiferidaAnteriorM(TRegistroM300& d) {
    // Brings back the 3.3 deferred in December 2018, now that the customer has paid in January
    // 2019.
    d.VL_CONT_APUR_DIFER = 3.3;
    d.NAT_CRED_DESC = ncdPresAgroindustria;
    d.VL_CONT_DIFER_ANT = 3.3;
    d.PER_APUR = QStringLiteral("122018");
    d.DT_RECEB = QDate(2019, 1, 20);
}
template <class Rec> void ReceitaM(Rec& r) {
    r.VL_TOT_REC = 700;
    r.COD_CTA = QStringLiteral("3.1.02");
}
void DetalheDaReceitaM(TRegistroM410& d) {
    d.NAT_REC = QStringLiteral("101");
    d.VL_REC = 700;
    d.COD_CTA = QStringLiteral("3.1.02");
    d.DESC_COMPL = QStringLiteral("Hortifruti");
}

// Every PIS group with its children, a second M105 and a second M210 left blank, and the
// payroll; then the COFINS twins with the same values.
void PreencheBlocoM(TBloco_M& m) {
    m.RegistroM001New()->IND_MOV = imComDados;

    TRegistroM100* c = m.RegistroM100New();
    c->COD_CRED = QStringLiteral("101");
    c->VL_BC_PIS = 10000;
    c->ALIQ_PIS = 1.65;
    c->VL_CRED = 165;
    c->VL_AJUS_ACRES = 10;
    c->VL_AJUS_REDUC = 5;
    // Credit plus increases less reductions, 165 + 10 - 5 = 170. Discounting 100 of it leaves the
    // balance of 70.
    c->VL_CRED_DISP = 170;
    c->IND_DESC_CRED = idcParcial;
    c->VL_CRED_DESC = 100;
    c->SLD_CRED = 70;
    TRegistroM105* d = m.RegistroM105New();
    d->NAT_BC_CRED = bccAqBensRevenda;
    d->CST_PIS = stpisOperCredExcRecTribMercInt;
    d->VL_BC_PIS_TOT = 10000;
    d->VL_BC_PIS_CUM = 0;
    d->VL_BC_PIS = 10000;
    d->QUANT_BC_PIS_TOT = 12.5;
    d->DESC_CRED = QStringLiteral("Revenda");
    // Left blank to cover the form of a record whose fields were never set.
    m.RegistroM105New();
    AjusteDoCreditoM(*m.RegistroM110New());
    TRegistroM115* da = m.RegistroM115New();
    DetalheDoAjusteM(*da);
    da->CST_PIS = stpisOperCredExcRecTribMercInt;

    TotalM(*m.RegistroM200New());
    DebitoM(*m.RegistroM205New());
    // The calls down to M230 all belong to this first M210. They must stay ahead of the second
    // RegistroM210New, or they would fall under the blank one.
    TRegistroM210* t = m.RegistroM210New();
    ContribuicaoM(*t);
    t->VL_AJUS_ACRES_BC_PIS = 100;
    t->VL_AJUS_REDUC_BC_PIS = 50;
    t->ALIQ_PIS = 1.65;
    CooperativaM(*m.RegistroM211New());
    AjusteDaBaseM(*m.RegistroM215New());
    AjusteDaContribuicaoM(*m.RegistroM220New());
    DetalheDaContribuicaoM(*m.RegistroM225New());
    DiferidaM(*m.RegistroM230New());
    // Has neither amounts nor children, so a cooperative's file shows that M211 is written even
    // when nobody added it.
    m.RegistroM210New()->COD_CONT = ccNaoAcumAliqDiferenciada;
    DiferidaAnteriorM(*m.RegistroM300New());
    TRegistroM350* f = m.RegistroM350New();
    f->VL_TOT_FOL = 1000;
    f->VL_TOT_BC = 1000;
    // 1% of the payroll of 1000 gives the contribution of 10.
    f->ALIQ_PIS_FOL = 1;
    f->VL_TOT_CONT_FOL = 10;
    TRegistroM400* r = m.RegistroM400New();
    ReceitaM(*r);
    r->CST_PIS = stpisAliquotaZero;
    DetalheDaReceitaM(*m.RegistroM410New());

    TRegistroM500* cc = m.RegistroM500New();
    cc->COD_CRED = QStringLiteral("101");
    cc->VL_BC_COFINS = 10000;
    // Kept at the PIS rate, and not at a COFINS one, because the golden test compares each COFINS
    // line with its PIS twin. Any value changed in one half must be changed in the other.
    cc->ALIQ_COFINS = 1.65;
    cc->VL_CRED = 165;
    cc->VL_AJUS_ACRES = 10;
    cc->VL_AJUS_REDUC = 5;
    cc->VL_CRED_DISP = 170;
    cc->IND_DESC_CRED = idcParcial;
    cc->VL_CRED_DESC = 100;
    cc->SLD_CRED = 70;
    TRegistroM505* dc = m.RegistroM505New();
    dc->NAT_BC_CRED = bccAqBensRevenda;
    // The enumerators differ in type, but the lines are compared as text, so both must be written
    // as the same code.
    dc->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    dc->VL_BC_COFINS_TOT = 10000;
    dc->VL_BC_COFINS_CUM = 0;
    dc->VL_BC_COFINS = 10000;
    dc->QUANT_BC_COFINS_TOT = 12.5;
    dc->DESC_CRED = QStringLiteral("Revenda");
    m.RegistroM505New();
    AjusteDoCreditoM(*m.RegistroM510New());
    TRegistroM515* dac = m.RegistroM515New();
    DetalheDoAjusteM(*dac);
    dac->CST_COFINS = stcofinsOperCredExcRecTribMercInt;

    TotalM(*m.RegistroM600New());
    DebitoM(*m.RegistroM605New());
    TRegistroM610* tc = m.RegistroM610New();
    ContribuicaoM(*tc);
    tc->VL_AJUS_ACRES_BC_COFINS = 100;
    tc->VL_AJUS_REDUC_BC_COFINS = 50;
    tc->ALIQ_COFINS = 1.65;
    CooperativaM(*m.RegistroM611New());
    AjusteDaBaseM(*m.RegistroM615New());
    AjusteDaContribuicaoM(*m.RegistroM620New());
    DetalheDaContribuicaoM(*m.RegistroM625New());
    DiferidaM(*m.RegistroM630New());
    // Blank twin of the second M210, needed so that M611 is also tested without filling and the
    // two halves keep the same number of lines.
    m.RegistroM610New()->COD_CONT = ccNaoAcumAliqDiferenciada;
    DiferidaAnteriorM(*m.RegistroM700New());
    TRegistroM800* rc = m.RegistroM800New();
    ReceitaM(*rc);
    rc->CST_COFINS = stcofinsAliquotaZero;
    DetalheDaReceitaM(*m.RegistroM810New());
}

// The file's block M lines, each with its CR LF.
QByteArray LinhasDoBlocoM(const ArquivoEPC& a) {
    // Only block M goes to the golden file, so changes in the other blocks of the same file do not
    // disturb it.
    QByteArray out;
    for (const QString& l : a.Linhas())
        if (l.startsWith(QLatin1String("|M"))) out += l.toLatin1() + "\r\n";
    return out;
}

// Block M alone, set up as the component sets it, with its block 0.
struct BlocoMSozinho {
    // Declared before m, so it is destroyed after it. The block keeps a pointer to this member, so
    // an instance has to stay where it was built.
    TBloco_0 b0;
    TBloco_M m;
    BlocoMSozinho() {
        m.Delimitador = QStringLiteral("|");
        m.TrimString = true;
        m.CurMascara = QStringLiteral("#0.00");
        m.Bloco_0 = &b0;
    }
    // The counters that are not 0, as "REG=count".
    QStringList Contadores() const {
        // M001 and M990 do not show up in this list even after they are written, as the counter
        // test relies on.
        QStringList out;
        for (const auto& [reg, n] : m.Entradas())
            out << reg + u'=' + QString::number(n);
        return out;
    }
};

} // namespace

TEST(BlocoMEPC, WholeBlockInTheFormsUntil2018AndFrom2019) {
    // The filling is identical in both cases. What changes is the period, the layout version and
    // the nature of the company, so the two golden files differ only through these.
    const struct {
        QDate ini;
        TVizeVersaoLeiauteSPEDContribuicoes versao;
        TVizeIndNatPJ natureza;
        const char* golden;
    } casos[] = {
        // a cooperative: M211 and M611 under every M210 and M610, filled or not
        {QDate(2018, 12, 1), vlVersao202, indNatPJSocCooperativa,
         "sped/golden/efd_contribuicoes_bloco_M_2018.txt"},
        // any other company: no M211 or M611, although filled
        {QDate(2019, 1, 1), vlVersao320, indNatPJSocEmpresariaGeral,
         "sped/golden/efd_contribuicoes_bloco_M_2019.txt"},
    };
    for (const auto& c : casos) {
        ArquivoEPC a(c.ini);
        a.s.Bloco_0()->Registro0000()->COD_VER = c.versao;
        a.s.Bloco_0()->Registro0000()->IND_NAT_PJ = c.natureza;
        PreencheBlocoM(*a.s.Bloco_M());
        const QByteArray bytes = a.Grava();
        EXPECT_GOLDEN(LinhasDoBlocoM(a), c.golden);
        GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_m_%1").arg(c.ini.year()),
                             QStringLiteral("efd_contribuicoes"));
        EXPECT_EQ(a.erros, QStringList());

        // each COFINS line is its PIS twin's under another code (M350 has none)
        QStringList pis, cofins;
        for (const QString& l : a.Linhas()) {
            // For |M105|... this reads 105, and mid(5) below drops the code and keeps the fields.
            // The opening, the payroll and the closing are skipped because they have no twin.
            const int reg = l.mid(2, 3).toInt();
            if (!l.startsWith(QLatin1String("|M")) || reg == 1 || reg == 350 || reg == 990) continue;
            (reg < 500 ? pis : cofins) << l.mid(5);
        }
        // The lists are compared in order, so the twins must also be written in the same sequence.
        // The next check prevents two empty lists from passing as equal.
        EXPECT_EQ(pis, cofins);
        EXPECT_FALSE(pis.isEmpty());
    }
}

TEST(BlocoMEPC, OpeningWithoutAndWithDataAndTheCounters) {
    BlocoMSozinho s;
    // without data nothing below M001 is written, whatever was added
    s.m.RegistroM001New()->IND_MOV = imSemDados;
    s.m.RegistroM100New();
    s.m.RegistroM350New()->VL_TOT_FOL = 1;
    s.m.WriteRegistroM001();
    s.m.WriteRegistroM990();
    // The closing counts itself, so M001 and M990 make 2 lines.
    EXPECT_EQ(s.m.Conteudo, QStringList({"|M001|1|", "|M990|2|"}));
    EXPECT_EQ(s.Contadores(), QStringList());

    // with data and nothing filled: the two totals, always there
    s.m.LimpaRegistros();
    s.m.WriteRegistroM001();
    s.m.WriteRegistroM990();
    const QString zeros = QStringLiteral("|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
    EXPECT_EQ(s.m.Conteudo, QStringList({"|M001|0|", "|M200" + zeros, "|M600" + zeros, "|M990|4|"}));
    EXPECT_EQ(s.Contadores(), QStringList({"M200=1", "M600=1"}));

    // a child's counter sums over its parents, and a second writing counts again
    s.m.LimpaRegistros();
    // Two M100 with three and two children: the counter of M105 must reach 5, not the 2 of the
    // last parent.
    for (int filhos : {3, 2}) {
        s.m.RegistroM100New();
        for (int i = 0; i < filhos; ++i)
            s.m.RegistroM105New();
    }
    s.m.WriteRegistroM001();
    EXPECT_EQ(s.Contadores(), QStringList({"M100=2", "M105=5", "M200=1", "M600=1"}));
    // Nothing is cleared between the two writings, so every counter doubles.
    s.m.WriteRegistroM001();
    EXPECT_EQ(s.Contadores(), QStringList({"M100=4", "M105=10", "M200=2", "M600=2"}));
    // One pass writes 10 lines: M001, two M100, five M105, M200 and M600. The closing is not in
    // the total because it has not been written yet.
    EXPECT_EQ(s.m.RegistroM990()->QTD_LIN_M, 2 * 10);
}

TEST(BlocoMEPC, PayrollOnlyWithAPositiveTotal) {
    // Zero and a negative stay on the excluded side, and 0.01 is the smallest amount that shows
    // with two decimals.
    for (const double folha : {0.0, -1.0, 0.01}) {
        BlocoMSozinho s;
        TRegistroM350* f = s.m.RegistroM350New();
        f->VL_TOT_FOL = folha;
        // A filled contribution must not be enough to bring the record out. Only VL_TOT_FOL
        // decides.
        f->VL_TOT_CONT_FOL = 5;
        s.m.WriteRegistroM001();
        const QStringList esperado =
            folha > 0 ? QStringList({"|M350|0,01|0,00|0,00|0,00|5,00|"}) : QStringList();
        EXPECT_EQ(s.m.Conteudo.filter(QStringLiteral("|M350|")), esperado) << folha;
        EXPECT_EQ(s.m.RegistroM350Count, folha > 0 ? 1 : 0);
    }
}

TEST(BlocoMEPC, AnAdderWithoutItsParentRaisesAndAddsNothing) {
    BlocoMSozinho s;
    TRegistroM001& m001 = *s.m.RegistroM001();
    const struct {
        const char* nome;
        std::function<void()> adder;
    } casos[] = {
        {"M105", [&] { s.m.RegistroM105New(); }}, {"M110", [&] { s.m.RegistroM110New(); }},
        {"M211", [&] { s.m.RegistroM211New(); }}, {"M215", [&] { s.m.RegistroM215New(); }},
        {"M230", [&] { s.m.RegistroM230New(); }}, {"M410", [&] { s.m.RegistroM410New(); }},
        {"M505", [&] { s.m.RegistroM505New(); }}, {"M611", [&] { s.m.RegistroM611New(); }},
        {"M625", [&] { s.m.RegistroM625New(); }}, {"M810", [&] { s.m.RegistroM810New(); }},
    };
    // The block starts without M100, M210, M400 or their COFINS twins, so each adder in the list
    // lacks its direct parent.
    for (const auto& c : casos)
        EXPECT_EQ(FalhaDe(c.adder), "<indice>") << c.nome;
    // the grandchildren need the last parent's own child too
    s.m.RegistroM100New();
    // With M100 and M210 present, what is missing for M115 is an M110, and for M225 an M220. A
    // failure must not create them either.
    s.m.RegistroM210New();
    EXPECT_EQ(FalhaDe([&] { s.m.RegistroM115New(); }), "<indice>");
    EXPECT_EQ(FalhaDe([&] { s.m.RegistroM225New(); }), "<indice>");
    EXPECT_EQ(m001.RegistroM100[0]->RegistroM110.Count(), 0);
    EXPECT_EQ(m001.RegistroM200.RegistroM210[0]->RegistroM220.Count(), 0);
    EXPECT_EQ(m001.RegistroM100.Count(), 1);
    EXPECT_EQ(m001.RegistroM400.Count() + m001.RegistroM500.Count() + m001.RegistroM600.RegistroM610.Count(),
              0);
}

TEST(BlocoMEPC, AVariantWithoutANumberStopsTheFileAndClearsTheComponent) {
    // The fields take text without complaint when they are assigned, and the failure comes only
    // when the record is written.
    const std::function<void(TBloco_M&)> casos[] = {
        [](TBloco_M& m) { // through the filled variant of M105
            m.RegistroM100New();
            m.RegistroM105New()->VL_BC_PIS_TOT = QStringLiteral("abc");
        },
        [](TBloco_M& m) { // through the decimal variant of M610
            // No RegistroM600New is needed first, as M600 is a member of M001 and exists from the
            // start.
            m.RegistroM610New()->ALIQ_COFINS = QStringLiteral("1,x");
        },
    };
    for (const auto& preenche : casos) {
        ArquivoEPC a(QDate(2024, 3, 1));
        // Set to with data so that finding imSemDados after the failure proves that the block was
        // really reset.
        a.s.Bloco_M()->RegistroM001New()->IND_MOV = imComDados;
        preenche(*a.s.Bloco_M());
        EXPECT_EQ(FalhaDe([&] { a.s.SaveFileTXT(); }), "Parâmetro \"Value\" não possui um valor numérico.");
        // The failure comes before any file is left behind, so a half-written one is not found.
        EXPECT_EQ(a.Arquivos(), QStringList());
        const TRegistroM001& m001 = *a.s.Bloco_M()->RegistroM001();
        EXPECT_EQ(m001.IND_MOV, imSemDados);
        EXPECT_EQ(m001.RegistroM100.Count() + m001.RegistroM600.RegistroM610.Count(), 0);
        EXPECT_TRUE(a.s.Bloco_M()->Conteudo.isEmpty());
    }
}

TEST(BlocoMEPC, ContributionLinesNeedBlock0) {
    TBloco_M m;
    m.RegistroM210New();
    EXPECT_EQ(FalhaDe([&] { m.WriteRegistroM001(); }),
              "O bloco M precisa do bloco 0 (Bloco_0) para escrever os registros M210 e M610!");
    TBloco_M semContribuicao; // without M210 or M610 block 0 is not read
    semContribuicao.WriteRegistroM001();
    // The three lines are M001 and the two totals, M200 and M600.
    EXPECT_EQ(semContribuicao.Conteudo.size(), 3);
}

TEST(BlocoMEPC, LookupsFindTheFirstExactMatch) {
    BlocoMSozinho s;
    const auto receita = [&](TVizeCstPis cst, const char* conta, const char* nat) {
        TRegistroM400* r = s.m.RegistroM400New();
        r->CST_PIS = cst;
        r->COD_CTA = QString::fromLatin1(conta);
        TRegistroM410* d = s.m.RegistroM410New();
        d->NAT_REC = QString::fromLatin1(nat);
        d->COD_CTA = r->COD_CTA;
        TRegistroM800* rc = s.m.RegistroM800New();
        // The cast relies on the CST enumerators of both taxes having matching values, at least
        // for the ones used here.
        rc->CST_COFINS = static_cast<TVizeCstCofins>(cst);
        rc->COD_CTA = r->COD_CTA;
        *s.m.RegistroM810New() = *d;
    };
    // The first and third revenues share CST and account, so the lookup has to return the first.
    // The different NAT_REC values tell their details apart.
    receita(stpisAliquotaZero, "3.1", "101");
    receita(stpisIsentaContribuicao, "3.1", "201");
    receita(stpisAliquotaZero, "3.1", "301");
    const TRegistroM001& m001 = *s.m.RegistroM001();
    EXPECT_EQ(m001.LocalizaRegistroM400(stpisAliquotaZero, "3.1", ""), m001.RegistroM400[0]);
    EXPECT_EQ(m001.LocalizaRegistroM400(stpisIsentaContribuicao, "3.1", ""), m001.RegistroM400[1]);
    EXPECT_EQ(m001.LocalizaRegistroM400(stpisAliquotaZero, "3.2", ""), nullptr);
    EXPECT_EQ(m001.LocalizaRegistroM800(stcofinsIsentaContribuicao, "3.1", ""), m001.RegistroM800[1]);
    // The third argument takes part in the match: the records leave their text empty, so "x" finds
    // nothing.
    EXPECT_EQ(m001.LocalizaRegistroM800(stcofinsIsentaContribuicao, "3.1", "x"), nullptr);
    const TRegistroM400& ultima = *m001.RegistroM400[2];
    EXPECT_EQ(ultima.LocalizaRegistroM410("301", "3.1", ""), ultima.RegistroM410[0]);
    // The code 101 exists, but under the first M400. The search covers only the children of the
    // record it is called on.
    EXPECT_EQ(ultima.LocalizaRegistroM410("101", "3.1", ""), nullptr);
    EXPECT_EQ(m001.RegistroM800[0]->LocalizaRegistroM810("101", "3.1", ""),
              m001.RegistroM800[0]->RegistroM810[0]);
    // One extra dot is enough to miss, so the account is not matched by its beginning.
    EXPECT_EQ(m001.RegistroM800[0]->LocalizaRegistroM810("101", "3.1.", ""), nullptr);
}

TEST(BlocoMEPC, TheAdjustmentsOfTheContributionOnGrossRevenueHaveTheirCodes) {
    BlocoMSozinho s;
    s.m.RegistroM100New();
    // All four adjustments go under the same M100 and are written in the order they were added.
    for (TVizeCodAj cod :
         {codAjEstorno, codAjCPRBAdocaoRegCaixa, codAjCPRBDiferValRecPer, codAjCPRBAdicValDifPerAnt})
        s.m.RegistroM110New()->COD_AJ = cod;
    s.m.WriteRegistroM001();
    QStringList codigos;
    // The line begins with the separator, so section 0 is empty, 1 is the register code, and
    // COD_AJ comes after IND_AJ and VL_AJ, in section 4.
    for (const QString& l : s.m.Conteudo.filter(QStringLiteral("|M110|")))
        codigos << l.section(u'|', 4, 4);
    EXPECT_EQ(codigos, QStringList({"06", "07", "08", "09"}));
}

namespace epc_teste {
// Gives other test sources access to the filling in the unnamed namespace. The :: keeps the call
// from resolving to this wrapper itself.
void PreencheBlocoM(TBloco_M& m) {
    ::PreencheBlocoM(m);
}
} // namespace epc_teste
