// Banestes: the two-digit nosso-número check, the ASBACE key and the published bar codes,
// and the code tables.
#include "collection/HarnessCNAB.h"
#include "collection/banks/banestes/BancoBanestes.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

void PrepararBanestes(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBanestes);
    PreencherCedentePadrao(boleto);
}

// The number is padded to eight digits, then two modulo 11 digits follow, weights 2 to 9 from the
// right and back to 2, a remainder of 0 or 1 giving 0. The second digit also covers the first. For
// 337: 7x2 + 3x3 + 3x4 = 35, remainder 2, digit 9; then 9x2 + 7x3 + 3x4 + 3x5 = 66, remainder 0,
// digit 0, hence 00000337-90.
TEST(BancoBanestes, PublishedPrintedNossoNumero) {
    TVizeBoleto boleto;
    PrepararBanestes(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    for (const auto& [nosso, impresso] : {std::pair{"00000040", "00000040-06"},
                                          {"00000068", "00000068-07"},
                                          {"00000006", "00000006-04"},
                                          {"00000281", "00000281-00"},
                                          {"00000023", "00000023-05"},
                                          {"00000337", "00000337-90"},
                                          {"96656701", "96656701-37"},
                                          {"00000484", "00000484-70"},
                                          {"514", "00000514-20"},
                                          {"565", "00000565-70"},
                                          {"573", "00000573-80"},
                                          {"00000603", "00000603-30"},
                                          {"69240101", "69240101-68"}}) {
        t.SetNossoNumero(QString::fromLatin1(nosso));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), QLatin1StringView(impresso)) << nosso;
    }
}

TEST(BancoBanestes, PublishedBarCodes) {
    struct TCaso {
        const char *conta, *modalidade, *nosso;
        QDate vencimento;
        double valor;
        // A null linha means the case has no typed line to compare, so only its bar code is
        // checked.
        const char *barras, *linha;
    } casos[] = {
        {"14542047", "2", "69240101", QDate(2015, 6, 26), 1278.90,
         "02199647100001278906924010100014542047202193",
         "02196.92407 10100.014546 20472.021938 9 64710000127890"},
        {"27201292", "4", "00000032", QDate(2016, 12, 26), 80.00,
         "02191702000000080000000003200027201292402179", nullptr},
        {"27201292", "", "00000033", QDate(2016, 12, 16), 99.99,
         "02199701000000099990000003300027201292402165", nullptr},
    };
    // After the 19 digits of bank, currency, check digit, due factor and value comes the key:
    // nosso número (8), account with its digit (11), modality (1), bank 021 and two check digits.
    // The first case reads 69240101 00014542047 2 021 93. The third leaves the modality empty and
    // has 4 in that place.
    for (const TCaso& k : casos) {
        TVizeBoleto boleto;
        PrepararBanestes(boleto);
        boleto.Cedente().SetAgencia(u"274"_qs);
        boleto.Cedente().SetConta(QString::fromLatin1(k.conta));
        boleto.Cedente().Modalidade = QString::fromLatin1(k.modalidade); // empty counts as 4
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetCarteira(u"11"_qs);
        t.SetNossoNumero(QString::fromLatin1(k.nosso));
        t.SetVencimento(k.vencimento);
        t.SetValorDocumento(k.valor);
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        EXPECT_EQ(codigo, QLatin1StringView(k.barras)) << k.nosso;
        if (k.linha) EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t), QLatin1StringView(k.linha));
        // The reference cast throws std::bad_cast if the bank object is of another class, so a
        // wrong selection stops the test here.
        auto& banestes = dynamic_cast<TVizeBancoBanestes&>(*boleto.Banco().BancoClass());
        EXPECT_EQ(banestes.ASBACE().size(), 31);
        // ASBACE() is the 25-digit key spaced for reading: 31 characters, six of them blanks.
        EXPECT_EQ(banestes.ASBACE().remove(u' '), codigo.mid(19));
    }
    EXPECT_THROW(TVizeBancoBanestes::DigitosChaveBanestes(u"1234x"_qs), qelt::Exception);
}

TEST(BancoBanestes, CodeTables) {
    TVizeBoleto boleto;
    PrepararBanestes(boleto);
    TVizeBanco& b = boleto.Banco();
    // Code 10 has no type of its own here and falls back to the generic occurrence.
    EXPECT_EQ(b.CodOcorrenciaToTipo(10), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"Ocorrência não identificada");
    EXPECT_EQ(b.CodOcorrenciaToTipo(98), toRetornoProtestado);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoBaixaPorProtesto), u"25");
    // The same operation has a different code in each layout, so LayoutRemessa must be set before
    // the lookup.
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), u"07");
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), u"12");
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaRegistrar), u"01");
    EXPECT_EQ(TVizeBancoBanestes::EspecieToCodigo240(u"DD"_qs), u"24");
    // An unknown species goes out as 99, while the unlisted code 25 comes back as an empty text.
    EXPECT_EQ(TVizeBancoBanestes::EspecieToCodigo240(u"XX"_qs), u"99");
    EXPECT_EQ(TVizeBancoBanestes::CodigoToEspecie240(32), u"BDP");
    EXPECT_EQ(TVizeBancoBanestes::CodigoToEspecie240(25), u"");
}

} // namespace
} // namespace qelt::test::boleto
