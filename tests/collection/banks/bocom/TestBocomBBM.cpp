// BOCOM BBM: a title with an invoice key gets the 444-character detail, which is the plain
// detail with the key after it.
#include "collection/HarnessCNAB.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

const QString kChave = u"35250311222333000181550010000010021000010020"_qs;

QStringList DetalhesBocom(bool comNFe) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoBocomBBM);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto, [comNFe](TVizeTitulo& t, int i) {
        t.SetCarteira(u"09"_qs);
        if (comNFe && i == 1) t.CriarNFeNaLista()->ChaveNFe = kChave;
    });
    TRelogioFixo relogio;
    QStringList detalhes;
    for (const QString& linha : boleto.GerarLinhasRemessa(1))
        if (linha.startsWith(u'1')) detalhes << linha;
    return detalhes;
}

TEST(BocomBBM, InvoiceKeyFollowsThePlainDetail) {
    const QStringList simples = DetalhesBocom(false);
    const QStringList comNFe = DetalhesBocom(true);
    ASSERT_EQ(simples.size(), 3);
    ASSERT_EQ(comNFe.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(simples[i].size(), 400);
        EXPECT_EQ(comNFe[i].size(), i == 1 ? 444 : 400);
        EXPECT_EQ(comNFe[i].left(400), simples[i]);
    }
    EXPECT_EQ(comNFe[1].mid(400), kChave);
}

} // namespace
} // namespace qelt::test::boleto
