/*
 * Drives the writers of blocks A and D and compares the register lines they write, either alone or
 * inside a whole file. Alone, a block is held by a small template that gathers its lines and error
 * messages in memory; whole files go through ArquivoEPC and are compared byte for byte with a
 * reference. The fill functions build a tree of records through the adders, which hang a new
 * record on the last parent added, so the order of calls decides the structure. Writing consumes
 * the documents in the tree, while the line counters go on adding up until the block is cleared.
 */
#include "../Recontagem.h"
#include "ArquivoEPC.h"
#include "DocumentosEPC.h"
#include "support/Golden.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

namespace {

// A block writer alone, set up as the component sets it, with its lines in memory.
template <class B> struct BlocoADSozinho {
    // Declared before b so that it is destroyed after it: b keeps a pointer to this member.
    TBloco_0 b0;
    B b;
    QStringList erros;
    explicit BlocoADSozinho(QDate ini = QDate(2024, 3, 1)) {
        b.Delimitador = QStringLiteral("|");
        b.TrimString = true;
        b.CurMascara = QStringLiteral("#0.00");
        b.DT_INI = ini;
        // The last day of the month when ini is a first day: 1 March 2024 plus a month is 1 April,
        // less a day is 31 March.
        b.DT_FIN = ini.addMonths(1).addDays(-1);
        // The callback holds this object's address, so the struct must stay where it was built; a
        // copy would report into the list of the original.
        b.OnError = [this](const QString& m) { erros << m; };
        b.Bloco_0 = &b0;
    }
    // The lines of one register, in the order written. Both bars are part of the prefix, so the
    // match is on the whole first field and not on a name that merely begins the same way.
    QStringList De(const QString& reg) const {
        QStringList out;
        for (const QString& l : b.Conteudo)
            if (l.startsWith(u'|' + reg + u'|')) out << l;
        return out;
    }
};

// A line from its fields.
QString LinhaDosCamposAD(const QStringList& campos) {
    // Adds the outer bars that join leaves out: {"A990", "9"} gives "|A990|9|". An empty string in
    // the list shows as two bars side by side.
    return u'|' + campos.join(u'|') + u'|';
}

// The register 0000 of the files of these tests.
void EmpresaDeServicosAD(ArquivoEPC& a) {
    TRegistro0000* r = a.s.Bloco_0()->Registro0000();
    r->COD_VER = vlVersao320;
    r->IND_SIT_ESP = indNenhum;
    r->NOME = QStringLiteral("Servicos Exemplo Ltda");
    r->IND_ATIV = indAtivComercio;
}

// One service invoice rendered, with its complement, process and item.
void NotaPrestada(TBloco_A& b) {
    // Needs an A010 in the block first, or this adder raises. The records added further down hang
    // on this invoice because it is the newest, so no other A100 may be added before they are.
    TRegistroA100* n = b.RegistroA100New();
    n->IND_OPER = itoPrestado;
    n->COD_PART = QStringLiteral("2002");
    n->SER = QStringLiteral("1");
    n->NUM_DOC = QStringLiteral("123");
    n->CHV_NFSE = QStringLiteral("NFSE123");
    n->DT_DOC = n->DT_EXE_SERV = QDate(2025, 4, 5);
    n->VL_DOC = 1000;
    n->IND_PGTO = tpPrazo;
    n->VL_BC_PIS = n->VL_BC_COFINS = 1000;
    // The amounts agree with the item's rates below: 0.65% of 1000 is 6.50 and 3% of 1000 is 30.
    n->VL_PIS = 6.5;
    n->VL_COFINS = 30;
    n->VL_PIS_RET = n->VL_COFINS_RET = 0;
    n->VL_ISS = 50;
    TRegistroA110* c = b.RegistroA110New();
    c->COD_INF = QStringLiteral("1");
    c->TXT_COMPL = QStringLiteral("Servico de manutencao");
    b.RegistroA111New()->NUM_PROC = QStringLiteral("0001234");
    TRegistroA170* i = b.RegistroA170New();
    i->NUM_ITEM = 1;
    i->COD_ITEM = QStringLiteral("S01");
    i->DESCR_COMPL = QStringLiteral("Manutencao");
    i->VL_ITEM = i->VL_BC_PIS = i->VL_BC_COFINS = 1000;
    i->IND_ORIG_CRED = opcVazio;
    i->ALIQ_PIS = 0.65;
    i->VL_PIS = 6.5;
    i->ALIQ_COFINS = 3;
    i->VL_COFINS = 30;
    i->COD_CTA = QStringLiteral("3.1.01.001");
}

// A cancelled invoice taken, then an imported service paid abroad.
void NotasTomadas(TBloco_A& b) {
    TRegistroA100* c = b.RegistroA100New();
    // IND_OPER is left at its default, which is written as 0; the 1 of a service rendered comes
    // from itoPrestado.
    c->IND_EMIT = iedfTerceiro;
    c->COD_PART = QStringLiteral("1001");
    c->COD_SIT = sdfCancelado;
    c->SER = QStringLiteral("1");
    c->NUM_DOC = QStringLiteral("77");
    // Neither this key nor the dates reach the line, because a cancelled invoice is written with
    // those fields empty.
    c->CHV_NFSE = QStringLiteral("X");
    c->DT_DOC = c->DT_EXE_SERV = QDate(2025, 4, 8);
    c->VL_DOC = 0;
    // From here the newest invoice is this one, so the A120 and A170 below belong to it and the
    // cancelled one stays without children.
    TRegistroA100* n = b.RegistroA100New();
    n->IND_EMIT = iedfTerceiro;
    n->COD_PART = QStringLiteral("1001");
    n->SER = QStringLiteral("1");
    n->NUM_DOC = QStringLiteral("78");
    n->DT_DOC = n->DT_EXE_SERV = QDate(2025, 4, 10);
    n->VL_DOC = n->VL_BC_PIS = n->VL_BC_COFINS = 500;
    n->IND_PGTO = tpSemPagamento;
    // 1.65% of 500 is 8.25 and 7.6% of 500 is 38, the same figures as in the A120 and the A170.
    n->VL_PIS = 8.25;
    n->VL_COFINS = 38;
    TRegistroA120* imp = b.RegistroA120New();
    imp->VL_TOT_SERV = imp->VL_BC_PIS = imp->VL_BC_COFINS = 500;
    imp->VL_PIS_IMP = 8.25;
    imp->VL_COFINS_IMP = 38;
    imp->DT_PAG_PIS = imp->DT_PAG_COFINS = QDate(2025, 4, 10);
    imp->LOC_EXE_SERV = lesExecutExterior;
    TRegistroA170* i = b.RegistroA170New();
    i->NUM_ITEM = 1;
    i->COD_ITEM = QStringLiteral("S02");
    i->DESCR_COMPL = QStringLiteral("Consultoria exterior");
    i->VL_ITEM = i->VL_BC_PIS = i->VL_BC_COFINS = 500;
    i->NAT_BC_CRED = bccAqServUtiComoInsumo;
    i->IND_ORIG_CRED = opcImportacao;
    i->CST_PIS = stpisOperCredExcRecTribMercInt;
    i->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    i->ALIQ_PIS = 1.65;
    i->VL_PIS = 8.25;
    i->ALIQ_COFINS = 7.6;
    i->VL_COFINS = 38;
}

// One establishment of block D with one record of every register.
void Transportes(TBloco_D& b) {
    // Adds its own establishment, so it can be called on an empty block. Each document is followed
    // at once by its children, before the next document of the same register, since an adder looks
    // no further than the last parent.
    b.RegistroD001New()->IND_MOV = imComDados;
    b.RegistroD010New()->CNPJ = QStringLiteral("11222333000181");

    TRegistroD100* cte = b.RegistroD100New();
    cte->IND_OPER = QStringLiteral("0");
    cte->IND_EMIT = iedfTerceiro;
    cte->COD_PART = QStringLiteral("1001");
    cte->COD_MOD = QStringLiteral("57");
    cte->SER = QStringLiteral("1");
    cte->NUM_DOC = QStringLiteral("456");
    cte->CHV_CTE = QStringLiteral("35250411222333000181570010000004561000004567");
    cte->DT_DOC = QDate(2025, 4, 3);
    cte->DT_A_P = QDate(2025, 4, 4);
    cte->TP_CT_e = QStringLiteral("0");
    cte->VL_DOC = cte->VL_SERV = cte->VL_BC_ICMS = 150;
    cte->VL_ICMS = 18;
    cte->IND_FRT = tfPorContaEmitente;
    cte->COD_CTA = QStringLiteral("4.1.01");
    // D101 and D105 split one freight by contribution, with the same item value and base of 150.
    // 7.6% of it is the 11.40 of D105.
    TRegistroD101* pis = b.RegistroD101New();
    pis->IND_NAT_FRT = nfcCompraGeraCred;
    pis->VL_ITEM = pis->VL_BC_PIS = 150;
    pis->CST_PIS = stpisOperCredExcRecTribMercInt;
    pis->NAT_BC_CRED = bccAtTransporteSubcontratacao;
    pis->ALIQ_PIS = 1.65;
    pis->VL_PIS = 2.47;
    pis->COD_CTA = QStringLiteral("4.1.01");
    TRegistroD105* cofins = b.RegistroD105New();
    cofins->IND_NAT_FRT = nfcCompraGeraCred;
    cofins->VL_ITEM = cofins->VL_BC_COFINS = 150;
    cofins->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    cofins->NAT_BC_CRED = bccAtTransporteSubcontratacao;
    cofins->ALIQ_COFINS = 7.6;
    cofins->VL_COFINS = 11.4;
    cofins->COD_CTA = QStringLiteral("4.1.01");
    TRegistroD111* p111 = b.RegistroD111New();
    p111->NUM_PROC = QStringLiteral("99");
    p111->IND_PROC = opOutros;

    // A range of documents, 1 to 25, under one total of 3000. Its children repeat that total as
    // base: 0.65% gives 19.50 in D201 and 3% gives 90 in D205.
    TRegistroD200* emitidos = b.RegistroD200New();
    emitidos->COD_MOD = QStringLiteral("57");
    emitidos->SER = QStringLiteral("1");
    emitidos->NUM_DOC_INI = 1;
    emitidos->NUM_DOC_FIN = 25;
    emitidos->CFOP = 5353;
    emitidos->DT_REF = QDate(2025, 4, 30);
    emitidos->VL_DOC = 3000;
    TRegistroD201* d201 = b.RegistroD201New();
    d201->VL_ITEM = d201->VL_BC_PIS = 3000;
    d201->ALIQ_PIS = 0.65;
    d201->VL_PIS = 19.5;
    TRegistroD205* d205 = b.RegistroD205New();
    d205->VL_ITEM = d205->VL_BC_COFINS = 3000;
    d205->ALIQ_COFINS = 3;
    d205->VL_COFINS = 90;
    b.RegistroD209New()->NUM_PROC = QStringLiteral("8");

    TRegistroD300* bilhetes = b.RegistroD300New();
    bilhetes->COD_MOD = QStringLiteral("13");
    bilhetes->SER = QStringLiteral("U");
    bilhetes->SUB = 5;
    bilhetes->NUM_DOC_INI = 12;
    bilhetes->NUM_DOC_FIN = 340;
    bilhetes->CFOP = 5357;
    bilhetes->DT_REF = QDate(2025, 4, 30);
    bilhetes->VL_DOC = 980;
    bilhetes->CST_PIS = stpisAliquotaZero;
    bilhetes->CST_COFINS = stcofinsAliquotaZero;
    TRegistroD309* p309 = b.RegistroD309New();
    p309->NUM_PROC = QStringLiteral("77");
    p309->IND_PROC = opSecexRFB;

    // This register carries both contributions on its own line instead of in children: 2500 at
    // 0.65% is 16.25 and at 3% is 75.
    TRegistroD350* ecf = b.RegistroD350New();
    ecf->COD_MOD = QStringLiteral("2E");
    ecf->ECF_MOD = QStringLiteral("ECF-IF");
    ecf->ECF_FAB = QStringLiteral("BE0123");
    ecf->DT_DOC = QDate(2025, 4, 30);
    ecf->CRO = 1;
    ecf->CRZ = 45;
    ecf->NUM_COO_FIN = 1234;
    ecf->GT_FIN = 123456.78;
    ecf->VL_BRT = 2500;
    ecf->VL_BC_PIS = ecf->VL_BC_COFINS = 2500;
    ecf->ALIQ_PIS = 0.65;
    ecf->VL_PIS = 16.25;
    ecf->ALIQ_COFINS = 3;
    ecf->VL_COFINS = 75;
    b.RegistroD359New()->NUM_PROC = QStringLiteral("5");

    TRegistroD500* com = b.RegistroD500New();
    com->IND_EMIT = iedfTerceiro;
    com->COD_PART = QStringLiteral("1001");
    com->COD_MOD = QStringLiteral("21");
    com->SER = QStringLiteral("A");
    com->SUB = 1;
    com->NUM_DOC = 789;
    com->DT_DOC = com->DT_A_P = QDate(2025, 4, 2);
    com->VL_DOC = com->VL_SERV = com->VL_BC_ICMS = 200;
    com->VL_ICMS = 50;
    // The totals equal the amounts of the children: 1.65% of 200 is 3.30 in D501 and 7.6% of 200
    // is 15.20 in D505.
    com->VL_PIS = 3.3;
    com->VL_COFINS = 15.2;
    TRegistroD501* d501 = b.RegistroD501New();
    d501->CST_PIS = stpisOperCredExcRecTribMercInt;
    d501->VL_ITEM = d501->VL_BC_PIS = 200;
    d501->NAT_BC_CRED = bccAqServUtiComoInsumo;
    d501->ALIQ_PIS = 1.65;
    d501->VL_PIS = 3.3;
    TRegistroD505* d505 = b.RegistroD505New();
    d505->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    d505->VL_ITEM = d505->VL_BC_COFINS = 200;
    d505->NAT_BC_CRED = bccAqServUtiComoInsumo;
    d505->ALIQ_COFINS = 7.6;
    d505->VL_COFINS = 15.2;
    TRegistroD509* p509 = b.RegistroD509New();
    p509->NUM_PROC = QStringLiteral("12");
    p509->IND_PROC = opOutros;

    TRegistroD600* cons = b.RegistroD600New();
    cons->COD_MOD = QStringLiteral("22");
    // Written with seven digits, so 1234 becomes 0001234; COD_CLASS in the children is filled to
    // four, so 101 becomes 0101.
    cons->COD_MUN = 1234;
    cons->SER = QStringLiteral("U");
    cons->IND_REC = irServAFaturar;
    cons->QTD_CONS = 3;
    cons->DT_DOC_INI = QDate(2025, 4, 1);
    cons->DT_DOC_FIN = QDate(2025, 4, 30);
    cons->VL_DOC = cons->VL_SERV = cons->VL_BC_ICMS = 300;
    cons->VL_ICMS = 75;
    cons->VL_PIS = 1.95;
    cons->VL_COFINS = 9;
    TRegistroD601* d601 = b.RegistroD601New();
    d601->COD_CLASS = 101;
    d601->VL_ITEM = d601->VL_BC_PIS = 300;
    d601->ALIQ_PIS = 0.65;
    TRegistroD605* d605 = b.RegistroD605New();
    d605->COD_CLASS = 101;
    d605->VL_ITEM = d605->VL_BC_COFINS = 300;
    d605->ALIQ_COFINS = 3;
    TRegistroD609* p609 = b.RegistroD609New();
    p609->NUM_PROC = QStringLiteral("3");
}

} // namespace

// Checks that a block written in two portions ends as one continuous block. The first invoice is
// written before the other two exist, and Grava writes what was added afterwards together with
// block D.
TEST(BlocosADEPC, ServicesInTwoPortionsAndTransportMatchTheirReferences) {
    ArquivoEPC a(QDate(2025, 4, 1));
    EmpresaDeServicosAD(a);
    TBloco_A& A = *a.s.Bloco_A();
    A.RegistroA001New()->IND_MOV = imComDados;
    A.RegistroA010New()->CNPJ = QStringLiteral("11222333000181");
    NotaPrestada(A);
    // Generation has to be started before a block is written by hand. The false given to
    // WriteBloco_A leaves the block open for the second portion.
    a.s.IniciaGeracao();
    a.s.WriteBloco_A(false);
    EXPECT_EQ(A.RegistroA001()->RegistroA010[0]->RegistroA100.Count(), 0); // written and freed
    // The establishment itself is still in the tree after the first portion, with its invoice list
    // emptied, so these invoices attach to it without a new A010.
    NotasTomadas(A);
    Transportes(*a.s.Bloco_D());
    const QByteArray bytes = a.Grava();
    EXPECT_GOLDEN(bytes, "sped/golden/efd_contribuicoes_bloco_AD_2025_04.txt");
    EXPECT_EQ(a.erros, QStringList());
    GuardaParaRecontagem(bytes, QStringLiteral("epc_blocos_ad_2025_04"), QStringLiteral("efd_contribuicoes"));
}

TEST(BlocosADEPC, TransportBeforeTheFreightAndKeyLayoutsMatchesItsReference) {
    ArquivoEPC a(QDate(2012, 6, 1));
    EmpresaDeServicosAD(a);
    // Must follow EmpresaDeServicosAD, which sets another version on the same record.
    a.s.Bloco_0()->Registro0000()->COD_VER = vlVersao200; // "002", in force until 06/2012
    // The fill keeps its document dates of April 2025. What differs from the test above is the
    // period of the file and its version, and those choose the layout.
    Transportes(*a.s.Bloco_D());
    const QByteArray bytes = a.Grava();
    EXPECT_GOLDEN(bytes, "sped/golden/efd_contribuicoes_bloco_D_2012_06.txt");
    EXPECT_EQ(a.erros, QStringList());
    GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_d_2012_06"), QStringLiteral("efd_contribuicoes"));
}

TEST(BlocoAEPC, SituationRulesOfTheServiceInvoice) {
    struct Caso {
        TVizeCodSit sit;
        // The type matters as well as the value: QVariant() is an amount that was not assigned,
        // which a regular invoice writes as 0,00, while a zero on a cancelled invoice is an empty
        // field.
        QVariant vlDoc;
        QStringList situacaoAteVL_COFINS_RET; // COD_SIT, CHV_NFSE to VL_COFINS_RET without SER to NUM_DOC
    };
    // a cancelled invoice loses its key, dates and payment; its zero amounts are empty, the
    // others still written; only regular and cancelled have a code here
    const Caso casos[] = {
        {sdfCancelado, 0, {"02", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {sdfCancelado, 100, {"02", "", "", "", "100,00", "", "", "", "", "", "", "", ""}},
        {sdfRegular,
         QVariant(),
         {"00", "K", "01042024", "02042024", "0,00", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
          "0,00"}},
        {sdfDenegado,
         QVariant(),
         {"", "K", "01042024", "02042024", "0,00", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
          "0,00"}},
    };
    // A new block for each case, so that lines and counters of one situation do not reach the
    // next.
    for (const Caso& c : casos) {
        BlocoADSozinho<TBloco_A> s;
        // An establishment can be added without calling the adder of A001 first, and an empty CNPJ
        // is accepted here.
        s.b.RegistroA010New();
        TRegistroA100* n = s.b.RegistroA100New();
        n->IND_OPER = itoPrestado;
        n->COD_PART = QStringLiteral("2002");
        n->COD_SIT = c.sit;
        n->SER = QStringLiteral("1");
        n->NUM_DOC = QStringLiteral("9");
        n->CHV_NFSE = QStringLiteral("K");
        n->DT_DOC = QDate(2024, 4, 1);
        n->DT_EXE_SERV = QDate(2024, 4, 2);
        n->VL_DOC = c.vlDoc;
        // Given in all four cases and expected as 25,00 in all four: an amount other than zero
        // survives the cancelled situation too.
        n->VL_ISS = 25;
        s.b.WriteRegistroA001();
        // The expected values are split around fixed fields: v[0] goes between COD_PART and SER,
        // and the twelve from v[1] on follow NUM_DOC. With the eight fields before them and VL_ISS
        // after, the line has 21.
        const QStringList& v = c.situacaoAteVL_COFINS_RET;
        EXPECT_EQ(s.De("A100"),
                  QStringList({LinhaDosCamposAD(QStringList({"A100", "1", "0", "2002", v[0], "1", "", "9"}) +
                                                v.mid(1) + QStringList({"25,00"}))}))
            << c.sit;
    }
}

TEST(BlocoAEPC, VariantAmountsFollowTheCurrentMask) {
    BlocoADSozinho<TBloco_A> s;
    // Replaces the mask set by the constructor. It is read when the lines are written, so it has
    // to change before WriteRegistroA001.
    s.b.CurMascara = QStringLiteral("#"); // implied decimals
    s.b.RegistroA010New();
    s.b.RegistroA100New()->VL_DOC = 12.5;
    TRegistroA170* i = s.b.RegistroA170New();
    i->VL_ITEM = 12.5;
    i->ALIQ_PIS = 1.65;
    s.b.WriteRegistroA001();
    // The line starts with a bar, so section 0 is empty and section 1 is the register name;
    // section n is then field n of the register. 12.5 without a separator and with two implied
    // decimals is 1250.
    EXPECT_EQ(s.De("A100").value(0).section(u'|', 12, 12), "1250");
    EXPECT_EQ(s.De("A170").value(0).section(u'|', 5, 5), "1250");
    EXPECT_EQ(s.De("A170").value(0).section(u'|', 11, 11),
              "1,65"); // the guide's two decimals whatever the mask
}

TEST(BlocoAEPC, PortionsWriteEachDocumentOnceAndDropNone) {
    BlocoADSozinho<TBloco_A> s;
    TBloco_A& b = s.b;
    b.RegistroA010New()->CNPJ = QStringLiteral("11222333000181");
    b.RegistroA100New()->NUM_DOC = QStringLiteral("1");
    b.WriteRegistroA001();
    // a second call with one more document under the same establishment: only that one
    b.RegistroA100New()->NUM_DOC = QStringLiteral("2");
    // Hangs on document 2, the newest one; document 1 has already been written and can take no
    // more children.
    b.RegistroA170New()->NUM_ITEM = 3;
    b.WriteRegistroA001();
    EXPECT_EQ(s.De("A001").size(), 1);
    EXPECT_EQ(s.De("A010").size(), 1);
    EXPECT_EQ(b.RegistroA100Count, 2);
    EXPECT_EQ(s.De("A170").value(0).section(u'|', 2, 2), "3");
    // documents added under it and then a new establishment before the next call are
    // written under it all the same, before the new one
    b.RegistroA100New()->NUM_DOC = QStringLiteral("3");
    // Document 3 is still waiting under the first establishment when the second is added, so the
    // next call must look back and not just at the last establishment.
    b.RegistroA010New()->CNPJ = QStringLiteral("00000000000191");
    b.RegistroA100New()->NUM_DOC = QStringLiteral("4");
    b.WriteRegistroA001();
    QStringList ordem;
    // Shortens each line to its register, the first four characters of field 2 and, for A100, the
    // document number in field 8. The second document becomes "A100:0:2" and the first
    // establishment "A010:1122".
    for (const QString& l : b.Conteudo)
        ordem << l.section(u'|', 1, 1) + u':' + l.section(u'|', 2, 2).left(4) +
                     (l.startsWith(QLatin1String("|A100|")) ? u':' + l.section(u'|', 8, 8) : QString());
    EXPECT_EQ(ordem, QStringList({"A001:0", "A010:1122", "A100:0:1", "A100:0:2", "A170:3", "A100:0:3",
                                  "A010:0000", "A100:0:4"}));
    EXPECT_EQ(b.RegistroA010Count, 2);
    EXPECT_EQ(b.RegistroA100Count, 4);
    // Comes after the last portion because the closing line states the total: one A001, two A010,
    // four A100, one A170 and the A990 itself make 9.
    b.WriteRegistroA990();
    EXPECT_EQ(s.De("A990"), QStringList({"|A990|9|"}));

    // Clearing resets the counters as well as the tree. Without that the next file would start
    // from the 2 establishments and 4 documents counted here.
    b.LimpaRegistros();
    for (int c : {b.RegistroA010Count, b.RegistroA100Count, b.RegistroA110Count, b.RegistroA111Count,
                  b.RegistroA120Count, b.RegistroA170Count, b.RegistroA990()->QTD_LIN_A})
        EXPECT_EQ(c, 0);
    EXPECT_EQ(b.RegistroA001()->RegistroA010.Count(), 0);
}

TEST(BlocoAEPC, BadInputReportsRaisesOrLeavesAnEmptyField) {
    BlocoADSozinho<TBloco_A> s;
    TBloco_A& b = s.b;
    // adders without their parent add nothing
    EXPECT_EQ(FalhaDe([&] { b.RegistroA100New(); }), "<indice>");
    // The last digit differs from the 11222333000181 of the other tests, which makes the check
    // digits wrong. That is reported through OnError and does not stop the writing.
    b.RegistroA010New()->CNPJ = QStringLiteral("11222333000182");
    EXPECT_EQ(FalhaDe([&] { b.RegistroA170New(); }), "<indice>");
    // A refused adder must leave the tree as it was, with no half-added document under the
    // establishment.
    EXPECT_EQ(b.RegistroA001()->RegistroA010[0]->RegistroA100.Count(), 0);
    // a null amount is an empty field, like every variant field
    TRegistroA100* n = b.RegistroA100New();
    // A null is not the same as an unassigned variant: QVariant() comes out as 0,00 in this field,
    // and this value as an empty one.
    n->VL_DOC = QVariant::fromValue(nullptr);
    b.WriteRegistroA001();
    EXPECT_EQ(s.De("A010"), QStringList({"|A010|11222333000182|"}));
    EXPECT_EQ(s.De("A100").value(0).section(u'|', 12, 12), "");
    EXPECT_EQ(s.erros,
              QStringList({"(A-010) ESTABELECIMENTO: O CNPJ \"11222333000182\" digitado é inválido!"}));
    // a text where a number belongs stops the block and leaves the documents to the caller
    b.RegistroA100New();
    b.RegistroA120New()->VL_PIS_IMP = QStringLiteral("abc");
    EXPECT_EQ(FalhaDe([&] { b.WriteRegistroA001(); }), "Parâmetro \"Value\" não possui um valor numérico.");
    // The raise comes before the document is freed, so the caller can still correct it. The count
    // of 1 below is that of the document written earlier; the one that failed is not counted.
    EXPECT_EQ(b.RegistroA001()->RegistroA010[0]->RegistroA100.Count(), 1);
    EXPECT_EQ(b.RegistroA100Count, 1);
}

TEST(BlocoDEPC, WithoutDataAndWithOneDocument) {
    BlocoADSozinho<TBloco_D> vazio;
    vazio.b.RegistroD001New()->IND_MOV = imSemDados;
    vazio.b.RegistroD010New();
    vazio.b.RegistroD100New();
    vazio.b.WriteRegistroD001();
    vazio.b.WriteRegistroD990();
    // the opening line says what the tree holds, whatever the caller set
    ASSERT_EQ(vazio.b.Conteudo.size(), 4);
    EXPECT_EQ(vazio.b.Conteudo.first(), "|D001|0|");
    EXPECT_TRUE(vazio.b.Conteudo[2].startsWith("|D100|"));

    BlocoADSozinho<TBloco_D> nada;
    nada.b.RegistroD001New()->IND_MOV = imComDados;
    nada.b.WriteRegistroD001();
    nada.b.WriteRegistroD990();
    // Without an establishment the indicator becomes 1 although the caller set imComDados. The
    // closing line counts itself and D001, hence 2.
    EXPECT_EQ(nada.b.Conteudo, QStringList({"|D001|1|", "|D990|2|"}));
    EXPECT_EQ(nada.b.Entradas(), TEntradas9900());

    BlocoADSozinho<TBloco_D> um;
    um.b.RegistroD010New()->CNPJ = QStringLiteral("11222333000181");
    um.b.RegistroD100New()->COD_MOD = QStringLiteral("57");
    um.b.WriteRegistroD001();
    um.b.WriteRegistroD990();
    EXPECT_EQ(um.b.Conteudo.size(), 4);
    EXPECT_EQ(um.De("D990"), QStringList({"|D990|4|"}));
    // The entries for the totals list D010 and D100 but not the opening and closing lines, which
    // D990 does count among its 4.
    EXPECT_EQ(um.b.Entradas(), TEntradas9900({{"D010", 1}, {"D100", 1}}));
}

TEST(BlocoDEPC, ModelChecksReportAndTheLineIsWrittenAllTheSame) {
    // aceito tells whether the model draws no message; the line is expected in both cases.
    struct Caso {
        const char* reg;
        const char* mod;
        bool aceito;
    };
    // The list of models belongs to each register: 2E is accepted in D350 and refused in D300, 57
    // is accepted in D100 and refused in D600.
    const Caso casos[] = {{"D100", "57", true},  {"D100", "55", false}, {"D100", "", false},
                          {"D100", "8", true}, // a fragment of a listed code passes
                          {"D200", "8B", true},  {"D200", "65", false}, {"D300", "18", true},
                          {"D300", "2E", false}, {"D350", "2E", true},  {"D350", "2D", false},
                          {"D500", "22", true},  {"D500", "55", false}, {"D600", "21", true},
                          {"D600", "57", false}};
    for (const Caso& c : casos) {
        BlocoADSozinho<TBloco_D> s;
        TBloco_D& b = s.b;
        b.RegistroD010New();
        const QString reg = QString::fromLatin1(c.reg);
        const QString mod = QString::fromLatin1(c.mod);
        if (reg == "D100") b.RegistroD100New()->COD_MOD = mod;
        if (reg == "D200") b.RegistroD200New()->COD_MOD = mod;
        if (reg == "D300") b.RegistroD300New()->COD_MOD = mod;
        if (reg == "D350") b.RegistroD350New()->COD_MOD = mod;
        if (reg == "D500") b.RegistroD500New()->COD_MOD = mod;
        if (reg == "D600") b.RegistroD600New()->COD_MOD = mod;
        b.WriteRegistroD001();
        // The message names the register with a dash after its letter, so mid(1) drops the D: D100
        // with model 55 gives "(D-100)" and quotes "55".
        const QString esperado =
            QStringLiteral("(D-%1) O Modelo do Documento \"%2\" é inválido!").arg(reg.mid(1), mod);
        EXPECT_EQ(s.erros, c.aceito ? QStringList() : QStringList({esperado})) << c.reg << ' ' << c.mod;
        EXPECT_EQ(s.De(reg).size(), 1) << c.reg;
    }
    BlocoADSozinho<TBloco_D> cnpj;
    cnpj.b.RegistroD010New()->CNPJ = QStringLiteral("123");
    cnpj.b.WriteRegistroD001();
    // The line carries the number filled with zeros to 14 digits, while the message quotes it as
    // the caller gave it.
    EXPECT_EQ(cnpj.De("D010"), QStringList({"|D010|00000000000123|"}));
    EXPECT_EQ(cnpj.erros, QStringList({"(D-010) ESTABELECIMENTO: O CNPJ \"123\" digitado é inválido!"}));
}

TEST(BlocoDEPC, SituationFreightAndFillRules) {
    BlocoADSozinho<TBloco_D> s(QDate(2012, 6, 1));
    TBloco_D& b = s.b;
    b.RegistroD010New();
    // a cancelled transport document keeps everything but its zero amounts
    TRegistroD100* cte = b.RegistroD100New();
    cte->COD_MOD = QStringLiteral("57");
    cte->COD_SIT = sdfCancelado;
    cte->DT_DOC = QDate(2012, 6, 3);
    cte->VL_DESC = 10;
    cte->IND_FRT = tfProprioPorContaEmitente; // no code in the layout before July 2012
    // Two D101 under the same document, one with a credit base and one with bccVazio. They are
    // written in the order added, as 13 and as an empty field.
    TRegistroD101* comCredito = b.RegistroD101New();
    comCredito->NAT_BC_CRED = bccOutrasOpeComDirCredito;
    b.RegistroD101New()->NAT_BC_CRED = bccVazio;
    // The same situation that D100 writes as 02 has no code in D200 and leaves the field empty.
    b.RegistroD200New()->COD_SIT = sdfCancelado;
    b.RegistroD300New()->NUM_DOC_INI = 12;
    b.RegistroD350New(); // every variant unassigned
    // D500 writes every situation it has a code for, zero amounts included
    for (const TVizeCodSit sit : {sdfEspecial, sdfInutilizado, sdfDenegado, sdfCancelado})
        b.RegistroD500New()->COD_SIT = sit;
    b.RegistroD600New()->QTD_CONS = 3;
    TRegistroD601* d601 = b.RegistroD601New();
    d601->VL_PIS = QVariant::fromValue(nullptr);
    b.WriteRegistroD001();

    // Unlike a cancelled A100, this line keeps its date. The zero amounts are empty, the discount
    // of 10 stays, and the freight field after it is empty in this period.
    EXPECT_EQ(
        s.De("D100"),
        QStringList({LinhaDosCamposAD({"D100", "", "0", "",      "57", "02", "", "", "", "", "03062012", "",
                                       "",     "", "",  "10,00", "",   "",   "", "", "", "", ""})}));
    EXPECT_EQ(s.De("D101").value(0).section(u'|', 5, 5), "13");
    EXPECT_EQ(s.De("D101").value(1).section(u'|', 5, 5), "");
    EXPECT_EQ(s.De("D200").value(0).section(u'|', 3, 3), "");
    // Here unassigned amounts are zeros, with two decimals, and the rates have four. Numbers are
    // filled to a fixed width: 12 becomes 000012 and an unset CFOP 0000.
    EXPECT_EQ(
        s.De("D300"),
        QStringList({"|D300|||000|000012|000000|0000||0,00|0,00|01|0,00|0,0000|0,00|01|0,00|0,0000|0,00||"}));
    // The unassigned bases, rates and amounts of the contributions are empty in this register,
    // where D300 writes zeros. The counters are still filled, to three, six and six digits.
    EXPECT_EQ(s.De("D350"),
              QStringList({LinhaDosCamposAD({"D350", "",     "",   "", "", "000", "000000", "000000",
                                             "0,00", "0,00", "01", "", "", "",    "",       "",
                                             "01",   "",     "",   "", "", "",    ""})}));
    QStringList situacoes;
    for (const QString& l : s.De("D500"))
        situacoes << l.section(u'|', 6, 6);
    EXPECT_EQ(situacoes, QStringList({"08", "", "", "02"}));
    // Index 3 is the cancelled document, the last one added. Its eight amounts stay 0,00, whereas
    // the cancelled D100 above leaves them empty.
    EXPECT_EQ(s.De("D500").value(3).section(u'|', 12, 19), "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00");
    EXPECT_EQ(s.De("D600").value(0).section(u'|', 2, 7), "|0000000||000|0|0000000003");
    // The null VL_PIS and the amounts that were not assigned end up alike in this register, all of
    // them empty.
    EXPECT_EQ(s.De("D601"), QStringList({LinhaDosCamposAD({"D601", "0000", "", "", "01", "", "", "", ""})}));
}

TEST(BlocoDEPC, CommunicationKeyOnlyFromApril2025) {
    // Two consecutive months around the change, with 21 fields and then 22. The document has no
    // date here, so the start of the period alone decides.
    for (const auto& [ini, campos] : {std::pair{QDate(2025, 3, 1), 21}, std::pair{QDate(2025, 4, 1), 22}}) {
        BlocoADSozinho<TBloco_D> s(ini);
        s.b.RegistroD010New();
        s.b.RegistroD500New()->COD_MOD = QStringLiteral("21");
        s.b.WriteRegistroD001();
        EXPECT_EQ(CamposDaLinha(s.De("D500").value(0)), campos) << ini.toString().toStdString();
    }
}

TEST(BlocoDEPC, AddersWithoutParentAndClearing) {
    BlocoADSozinho<TBloco_D> s;
    TBloco_D& b = s.b;
    EXPECT_EQ(FalhaDe([&] { b.RegistroD100New(); }), "<indice>");
    b.RegistroD010New();
    // An establishment is not enough for a child record: D101 needs a D100 and D601 needs a D600
    // before it.
    EXPECT_EQ(FalhaDe([&] { b.RegistroD101New(); }), "<indice>");
    EXPECT_EQ(FalhaDe([&] { b.RegistroD601New(); }), "<indice>");
    EXPECT_EQ(b.RegistroD001()->RegistroD010.Count(), 1);
    Transportes(b);
    b.WriteRegistroD001();
    // One entry for each register that Transportes fills below D001, from D010 to D609. D001 and
    // D990 have none.
    EXPECT_EQ(b.Entradas().size(), 21);
    b.LimpaRegistros();
    EXPECT_EQ(b.Entradas(), TEntradas9900());
    EXPECT_EQ(b.RegistroD990()->QTD_LIN_D, 0);
    EXPECT_EQ(b.RegistroD001()->RegistroD010.Count(), 0);
    // Clearing empties tree, counters and lines, yet D001 still exists and reads imComDados.
    EXPECT_EQ(b.RegistroD001()->IND_MOV, imComDados);
    EXPECT_TRUE(b.Conteudo.isEmpty());
}

TEST(BlocosADEPC, AFailureLeavesNoFileBehind) {
    ArquivoEPC a(QDate(2024, 3, 1));
    Transportes(*a.s.Bloco_D());
    // The variant takes the text without complaint; the error appears when SaveFileTXT needs a
    // number. The indexes are valid because Transportes has just added one D010 with one D350.
    a.s.Bloco_D()->RegistroD001()->RegistroD010[0]->RegistroD350[0]->VL_PIS = QStringLiteral("abc");
    EXPECT_EQ(FalhaDe([&] { a.s.SaveFileTXT(); }), "Parâmetro \"Value\" não possui um valor numérico.");
    EXPECT_EQ(a.Arquivos(), QStringList());
}

namespace epc_teste {
// The fills above are in an unnamed namespace and so visible in this source alone; these functions
// give them names that other sources can link to. The leading :: is needed, since without it the
// call would find the function itself and recurse without end.
void EmpresaDeServicosAD(ArquivoEPC& a) {
    ::EmpresaDeServicosAD(a);
}
void NotaPrestada(TBloco_A& b) {
    ::NotaPrestada(b);
}
void NotasTomadas(TBloco_A& b) {
    ::NotasTomadas(b);
}
void Transportes(TBloco_D& b) {
    ::Transportes(b);
}
} // namespace epc_teste
