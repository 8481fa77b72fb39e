#include "../Recontagem.h"
#include "DocumentosEPC.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

// Blocks A, C and D in one file, C written in two portions: each block's lines and 9900
// entries are those of its own hand-written reference, and the file passes the recount.
TEST(ArquivoACDEPC, ThreeBlocksInOneFileKeepTheLinesAndCountsOfTheirReferences) {
    ArquivoEPC a(QDate(2025, 4, 1));
    epc_teste::EmpresaDeServicosAD(a);
    TBloco_A& A = *a.s.Bloco_A();
    A.RegistroA001New()->IND_MOV = imComDados;
    A.RegistroA010New()->CNPJ = QStringLiteral("11222333000181");
    epc_teste::NotaPrestada(A);
    TBloco_C& C = *a.s.Bloco_C();
    C.RegistroC001New()->IND_MOV = imComDados;
    a.s.IniciaGeracao();
    a.s.WriteBloco_A(false);
    epc_teste::NotasTomadas(A); // block A's second portion, before block C begins
    epc_teste::PrimeiraPorcaoC(C);
    a.s.WriteBloco_C(false);
    epc_teste::SegundaPorcaoC(C);
    epc_teste::Transportes(*a.s.Bloco_D());
    const QByteArray bytes = a.Grava();
    EXPECT_EQ(a.erros, QStringList());

    const QByteArray refC =
        qelt::test::ReadFile(qelt::test::TestFile("sped/golden/efd_contribuicoes_bloco_C.txt"));
    const QByteArray refAD =
        qelt::test::ReadFile(qelt::test::TestFile("sped/golden/efd_contribuicoes_bloco_AD_2025_04.txt"));
    EXPECT_EQ(LinhasDoBloco(bytes, u'C'), LinhasDoBloco(refC, u'C'));
    EXPECT_EQ(LinhasDoBloco(bytes, u'A'), LinhasDoBloco(refAD, u'A'));
    EXPECT_EQ(LinhasDoBloco(bytes, u'D'), LinhasDoBloco(refAD, u'D'));
    GuardaParaRecontagem(bytes, QStringLiteral("epc_blocos_acd"), QStringLiteral("efd_contribuicoes"));
}
