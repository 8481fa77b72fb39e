#include "../Recontagem.h"
#include "ArquivoEPC.h"
#include "support/Golden.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

namespace {

// A block writer alone, set up as the component sets it, with its lines in memory.
template <class B> struct BlocoEPCSozinho {
    TBloco_0 b0;
    B b;
    QStringList erros;
    explicit BlocoEPCSozinho(QDate ini = QDate(2024, 3, 1)) {
        b.Delimitador = QStringLiteral("|");
        b.TrimString = true;
        b.CurMascara = QStringLiteral("#0.00");
        b.DT_INI = ini;
        b.DT_FIN = ini.addMonths(1).addDays(-1);
        b.OnError = [this](const QString& m) { erros << m; };
        b.Bloco_0 = &b0;
    }
    QStringList De(const QString& reg) const {
        QStringList out;
        for (const QString& l : b.Conteudo)
            if (l.startsWith(u'|' + reg + u'|')) out << l;
        return out;
    }
};

// The register 0000 of the files of these tests.
void EmpresaDeServicos(ArquivoEPC& a) {
    TRegistro0000* r = a.s.Bloco_0()->Registro0000();
    r->COD_VER = vlVersao320;
    r->IND_SIT_ESP = indNenhum;
    r->NOME = QStringLiteral("Servicos Exemplo Ltda");
    r->IND_ATIV = indAtivComercio;
}

// One service invoice rendered, with its complement, process and item.
void NotaPrestada(TBloco_A& b) {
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
    c->IND_EMIT = iedfTerceiro;
    c->COD_PART = QStringLiteral("1001");
    c->COD_SIT = sdfCancelado;
    c->SER = QStringLiteral("1");
    c->NUM_DOC = QStringLiteral("77");
    c->CHV_NFSE = QStringLiteral("X");
    c->DT_DOC = c->DT_EXE_SERV = QDate(2025, 4, 8);
    c->VL_DOC = 0;
    TRegistroA100* n = b.RegistroA100New();
    n->IND_EMIT = iedfTerceiro;
    n->COD_PART = QStringLiteral("1001");
    n->SER = QStringLiteral("1");
    n->NUM_DOC = QStringLiteral("78");
    n->DT_DOC = n->DT_EXE_SERV = QDate(2025, 4, 10);
    n->VL_DOC = n->VL_BC_PIS = n->VL_BC_COFINS = 500;
    n->IND_PGTO = tpSemPagamento;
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

TEST(BlocosADEPC, ServicesInTwoPortionsAndTransportMatchTheirReferences) {
    ArquivoEPC a(QDate(2025, 4, 1));
    EmpresaDeServicos(a);
    TBloco_A& A = *a.s.Bloco_A();
    A.RegistroA001New()->IND_MOV = imComDados;
    A.RegistroA010New()->CNPJ = QStringLiteral("11222333000181");
    NotaPrestada(A);
    a.s.IniciaGeracao();
    a.s.WriteBloco_A(false);
    EXPECT_EQ(A.RegistroA001()->RegistroA010[0]->RegistroA100.Count(), 0); // written and freed
    NotasTomadas(A);
    Transportes(*a.s.Bloco_D());
    const QByteArray bytes = a.Grava();
    EXPECT_GOLDEN(bytes, "sped/golden/efd_contribuicoes_bloco_AD_2025_04.txt");
    EXPECT_EQ(a.erros, QStringList());
    GuardaParaRecontagem(bytes, QStringLiteral("epc_blocos_ad_2025_04"), QStringLiteral("efd_contribuicoes"));
}

TEST(BlocosADEPC, TransportBeforeTheFreightAndKeyLayoutsMatchesItsReference) {
    ArquivoEPC a(QDate(2012, 6, 1));
    EmpresaDeServicos(a);
    Transportes(*a.s.Bloco_D());
    const QByteArray bytes = a.Grava();
    EXPECT_GOLDEN(bytes, "sped/golden/efd_contribuicoes_bloco_D_2012_06.txt");
    EXPECT_EQ(a.erros, QStringList());
    GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_d_2012_06"), QStringLiteral("efd_contribuicoes"));
}
