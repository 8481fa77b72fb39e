// HSBC: a CNAB 400 return of the CNR product, told by its header's service name, reads the
// nosso número, the seu número and the credit date where that product's detail holds them.
#include "collection/HarnessCNAB.h"
#include "support/Paths.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The CSB fixture turned into a CNR file: the service name of the header and, in the first
// detail, the CNR fields.
QByteArray RetornoCNR() {
    QList<QByteArray> linhas =
        ReadFile(TestFile(u"collection/banks/hsbc/fixtures/hsbc400.ret"_qs)).split('\n');
    linhas[0].replace(11, 15, "COBRANCA CNR   ");
    linhas[1].replace(62, 13, "1234567890123").replace(82, 6, "150425").replace(116, 6, "CNR001");
    return linhas.join('\n');
}

TEST(BancoHSBC, Return400CNRFieldsWhereTheProductHoldsThem) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobHSBC);
    PreencherCedentePadrao(boleto);
    boleto.LeCedenteRetorno = true;
    QBuffer buffer;
    buffer.setData(RetornoCNR());
    buffer.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&buffer);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), u"1234567890123");
    EXPECT_EQ(t.SeuNumero.trimmed(), u"CNR001");
    EXPECT_EQ(t.DataCredito, QDate(2025, 4, 15));
    // A CNR header has no credit date of its own.
    EXPECT_FALSE(boleto.DataCreditoLanc.isValid());
}

} // namespace
} // namespace qelt::test::boleto
