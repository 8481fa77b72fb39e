// Banco Alfa: the remittances against the references of gerar_referencias.py, detail and message records,
// digits, tables, and the agency width around the engine's reader.
#include "abc/LinhasRetorno.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The beneficiary issuing the boletos, then the bank issuing them (no nosso número sent).
TEST(AlfaRemessa, WholeFile400ByIssuer) {
    for (const bool bancoEmite : {false, true}) {
        // The trace tells which issuer was being written when a comparison fails, since both
        // passes run through the same line.
        SCOPED_TRACE(bancoEmite);
        TVizeBoleto boleto;
        PrepararBanco(boleto, cobBancoAlfa, c400);
        boleto.Cedente().Operacao = u"0000000077"_qs;
        if (bancoEmite) boleto.Cedente().ResponEmissao = tbBancoEmite;
        PreencherTitulosCarteira(boleto, u"21"_qs);
        EXPECT_REMESSA_GOLDEN(boleto, 1,
                              bancoEmite ? "collection/banks/alfa/golden/alfa400banco.rem"
                                         : "collection/banks/alfa/golden/alfa400.rem");
    }
}

// The six lines are the header, three titles, a type 2 message record and the trailer. The
// positions passed to Copy count from 1.
TEST(Alfa, RecordsOfOneRemittance) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoAlfa, c400);
    boleto.Cedente().Operacao = u"0000000077"_qs;
    PreencherTitulosCarteira(boleto, u"21"_qs, [](TVizeTitulo& t, int i) {
        if (i == 1) t.EspecieDoc = u"DMI"_qs;
    });
    const QStringList linhas = LinhasDaRemessa(boleto);
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Copy(linhas[0], 77, 18), u"025BANCO ALFA S.A.");
    EXPECT_EQ(Copy(linhas[0], 108, 3), u" 32");
    const QString& d1 = linhas[1];
    // The 17 digits are a 0, carteira 021, agency 01234 and account with digit 00678901. The
    // message record repeats them from position 367 without the first 0.
    EXPECT_EQ(Copy(d1, 21, 17), u"00210123400678901");
    EXPECT_EQ(Copy(d1, 63, 8), u"02500000");
    EXPECT_EQ(Copy(d1, 95, 10), u"0000000077");
    // The species DMI set on the second title goes out as 99.
    EXPECT_EQ(Copy(linhas[2], 148, 2), u"99");
    EXPECT_EQ(Copy(linhas[4], 1, 25), u"2NAO RECEBER APOS 30 DIAS");
    EXPECT_EQ(Copy(linhas[4], 367, 16), u"0210123400678901");
    EXPECT_EQ(Copy(linhas[4], 395, 6), u"000005");

    // The same boleto is written again with the bank as issuer, and the twelve positions of nosso
    // número and digit turn to zeros even though the titles still have their numbers.
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    EXPECT_EQ(Copy(LinhasDaRemessa(boleto)[1], 71, 12), u"000000000000");
}

TEST(Alfa, DigitsPrintedFieldsAndTables) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoAlfa, c400);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"21"_qs);
    t.SetNossoNumero(u"123"_qs);
    // The base has 13 digits, two for the carteira and eleven for the number. Carteira 21 puts 00
    // in front, while 09 puts itself there.
    EXPECT_EQ(boleto.Banco().BancoClass()->ComporBaseNossoNumero(&t), u"0000000000123");
    t.SetCarteira(u"09"_qs);
    EXPECT_EQ(boleto.Banco().BancoClass()->ComporBaseNossoNumero(&t), u"0900000000123");
    // The digit is taken from the same title, so the next check covers just the printed form: ten
    // digits, a hyphen and that digit.
    const QString digito = boleto.Banco().CalcularDigitoVerificador(&t);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"0000000123-"_qs + digito);
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234/00678901");
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), u"");
    EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 63),
              u"63– Entrada para Título já cadastrado");
    EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 67),
              u"67-Débito automático agendado");
    // A motive missing from the table still gets a text, its number followed by a general
    // description.
    EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 99), u"99 - Outros Motivos");
}

// The return has a four-digit agency, 1234 at position 26, while the layout works with five. The
// width must read 5 again after a good file and after a refused one, or later remittances would be
// written with a shorter agency.
TEST(Alfa, AgencyWidthIsBackAfterEveryReadAndCnab240IsRefused) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoAlfa, c400);
    // The header holds this code with zeros up to 20 positions and still matches 99, so zeros in
    // front do not count in the comparison.
    boleto.Cedente().CodigoCedente = u"99"_qs;
    QStringList linhas{
        LinhaRetorno(400, {{1, u"02RETORNO"_qs}, {27, u"00000000000000000099"_qs}, {77, u"025"_qs}}),
        LinhaRetorno(400, {{1, u"102"_qs},
                           {4, u"11222333000181"_qs},
                           {26, u"12340067890"_qs},
                           {37, u"1"_qs},
                           {71, u"00000000007"_qs},
                           {109, u"02"_qs}}),
        LinhaRetorno(400, {{1, u"9"_qs}})};
    boleto.Banco().LerRetorno400(linhas);
    EXPECT_EQ(boleto.Banco().TamanhoAgencia(), 5);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), u"00000000007");
    // With 98 the same lines are refused, which takes the reader out by an exception and not by
    // its normal end.
    boleto.Cedente().CodigoCedente = u"98"_qs;
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno400(linhas); }),
              u"Código da Empresa do arquivo inválido");
    EXPECT_EQ(boleto.Banco().TamanhoAgencia(), 5);

    // The 240 layout is refused when the file is written, not when LayoutRemessa is set.
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(MensagemDe([&] { LinhasDaRemessa(boleto); }), u"Não permitido para o layout deste banco.");
}

} // namespace
} // namespace qelt::test::boleto
