// Cora: its bar code and printed fields, and the refusal of every CNAB file with its own
// exception.
#include "PreparoCodigoBarras.h"
#include "collection/banks/cora/BancoCora.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

void PrepararCora(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoCora);
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
}

// Built during static initialization, so Cora is paired with its preparer before any test runs.
const TRegistroPreparoCodigoBarras preparoCora(cobBancoCora, PrepararCora);

TEST(BancoCora, BarCodeAndPrintedFields) {
    TVizeBoleto boleto;
    PrepararCora(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.SetNossoNumero(u"123"_qs);
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    // The 25-digit free field: five zeros, the eight-digit root of the beneficiary's CNPJ, the
    // nosso número 123 padded to ten digits and carteira 1 as 01. The printed nosso número is the
    // same CNPJ root and number without the zeros in front or the carteira behind.
    EXPECT_EQ(codigo.mid(19), u"00000"
                              u"11222333"
                              u"0000000123"
                              u"01");
    EXPECT_TRUE(codigo.startsWith(u"4039"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"112223330000000123");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234");
    // A short carteira gives no bar code rather than a short one.
    t.SetCarteira(u"X"_qs);
    EXPECT_THROW(CodigoBarrasAnotado(boleto.Banco(), &t), EVizeBoletoCoraException);
}

TEST(BancoCora, EveryCNABFileIsRefusedWithItsOwnException) {
    struct TCaso {
        TVizeLayoutRemessa layout;
        const char* palavra;
    };
    for (const TCaso& c : {TCaso{c400, "Remessa 400"}, TCaso{c240, "Remessa 240"}}) {
        TVizeBoleto boleto;
        PrepararCora(boleto);
        boleto.LayoutRemessa = c.layout;
        // Only the Cora exception is caught. One of another type would leave the test body and be
        // reported by the framework as a failure.
        try {
            GerarLinhasRemessaFixas(boleto);
            FAIL() << c.palavra;
        } catch (const EVizeBoletoCoraException& e) {
            EXPECT_EQ(e.Message(), u"ESSE METODO TVizeBancoCora "_qs + QString::fromLatin1(c.palavra) +
                                       u" NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"_qs);
        }
    }
    TVizeBoleto boleto;
    PrepararCora(boleto);
    QBuffer arquivo;
    // Both records come to 400 characters before the line break. In the header 9 + 67 characters
    // put the bank code 403 at offset 76, so the file can be recognised as Cora's before it is
    // refused.
    arquivo.setData(QByteArray("02RETORNO") + QByteArray(67, ' ') + "403" + QByteArray(321, ' ') + "\r\n" +
                    "9" + QByteArray(393, ' ') + "000002\r\n");
    arquivo.open(QIODevice::ReadOnly);
    EXPECT_THROW(boleto.LerRetorno(&arquivo), EVizeBoletoCoraException);
    // The 240 reader is called directly, and one blank record is enough for it to throw.
    QStringList linhas{QString(240, u' ')};
    EXPECT_THROW(boleto.Banco().LerRetorno240(linhas), EVizeBoletoCoraException);
}

} // namespace
} // namespace qelt::test::boleto
