#include "../Recontagem.h"
#include "DocumentosEPC.h"
#include "support/Paths.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

// Blocks F, M and 1 in one file of 2019 (M in its form from layout 3.1.0): each block's
// lines are those of its own hand-written reference, so are its 9900 entries, and the file
// passes the recount.
TEST(ArquivoFM1EPC, ThreeBlocksInOneFileKeepTheLinesAndCountsOfTheirReferences) {
    ArquivoEPC a(QDate(2019, 1, 1));
    a.s.Bloco_0()->Registro0000()->COD_VER = vlVersao310; // "005", in force in 2019
    a.s.Bloco_0()->Registro0000()->IND_NAT_PJ = indNatPJSocEmpresariaGeral;
    epc_teste::PreencheBlocoF(*a.s.Bloco_F());
    epc_teste::PreencheBlocoM(*a.s.Bloco_M());
    epc_teste::PreencheBloco1(*a.s.Bloco_1());
    const QByteArray bytes = a.Grava();
    EXPECT_EQ(a.erros, QStringList());

    auto referencia = [](const char* nome) {
        return qelt::test::ReadFile(qelt::test::TestFile(QStringLiteral("sped/golden/") + nome));
    };
    const QByteArray refF = referencia("efd_contribuicoes_bloco_F.txt");
    const QByteArray refM = referencia("efd_contribuicoes_bloco_M_2019.txt");
    const QByteArray ref1 = referencia("efd_contribuicoes_bloco_1.txt");
    EXPECT_EQ(LinhasDoBloco(bytes, u'F'), LinhasDoBloco(refF, u'F'));
    EXPECT_EQ(LinhasDoBloco(bytes, u'1'), LinhasDoBloco(ref1, u'1'));
    const QRegularExpression entrada9900(QStringLiteral("^\\|9900\\|"));
    QStringList m = LinhasDoBloco(bytes, u'M');
    const QStringList entradasM = m.filter(entrada9900);
    m.removeIf([&](const QString& l) { return entrada9900.match(l).hasMatch(); });
    EXPECT_EQ(m, LinhasDoBloco(refM, u'M'));
    // the M reference holds no block 9: its entries are its lines counted per register
    QStringList registros;
    QMap<QString, int> linhas;
    for (const QString& l : LinhasDoBloco(refM, u'M')) {
        const QString reg = l.section(u'|', 1, 1);
        if (!linhas.contains(reg)) registros << reg;
        ++linhas[reg];
    }
    QStringList esperadas;
    for (const QString& reg : registros)
        esperadas << QStringLiteral("|9900|%1|%2|").arg(reg).arg(linhas[reg]);
    EXPECT_EQ(entradasM, esperadas);
    GuardaParaRecontagem(bytes, QStringLiteral("epc_blocos_fm1"), QStringLiteral("efd_contribuicoes"));
}
