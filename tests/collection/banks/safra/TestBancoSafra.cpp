// Banco Safra and Safra via Bradesco: the published bar codes, printed fields, check digits
// and code tables.
#include "collection/HarnessCNAB.h"
#include "collection/banks/safra/BancoSafra.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The title carries the bank's nine-digit number, whose last digit is its check digit.
TEST(BancoSafra, PublishedBarCodes) {
    // The first bar code reads 4229, check digit 6, due factor 1001, value 0000018084, then the
    // free field 7 00400 000278247 261730011 2: agency, account with its digit and the nine-digit
    // number between two fixed digits.
    struct TCaso {
        const char *agencia, *conta, *digito, *nosso;
        // The two dates lie on either side of the restart of the due factor. 30/03/2016 is 6749
        // days after 07/10/1997; the count went back to 1000 on 22/02/2025, so 23/02/2025 gives
        // 1001.
        QDate vencimento;
        double valor;
        const char *barras, *linha;
    } casos[] = {
        {"00400", "00027824", "7", "261730011", QDate(2025, 2, 23), 180.84,
         "42296100100000180847004000002782472617300112",
         "42297.00408 00002.782472 26173.001129 6 10010000018084"},
        {"11500", "00627672", "9", "501530045", QDate(2016, 3, 30), 5543.05,
         "42291674900005543057115000062767295015300452",
         "42297.11504 00062.767298 50153.004523 1 67490000554305"},
    };
    for (const TCaso& k : casos) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoSafra);
        PreencherCedentePadrao(boleto);
        // Agency and account are set after the harness beneficiary is filled in, which would
        // otherwise overwrite them.
        boleto.Cedente().SetAgencia(QString::fromLatin1(k.agencia));
        boleto.Cedente().SetConta(QString::fromLatin1(k.conta));
        boleto.Cedente().ContaDigito = QString::fromLatin1(k.digito);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetNossoNumero(QString::fromLatin1(k.nosso));
        t.SetVencimento(k.vencimento);
        t.SetValorDocumento(k.valor);
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        EXPECT_EQ(codigo.toStdString(), k.barras) << k.nosso;
        // The typed line carries the same digits in another order: the free field is cut into 5,
        // 10 and 10 digits with a check digit after each part, and the factor and value go to the
        // end.
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t), QLatin1StringView(k.linha));
        // The number is printed as it stands, with no separator, because its ninth digit is
        // already the check digit.
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), QLatin1StringView(k.nosso));
        // The bank's nine digits end in the check digit of the first eight.
        t.SetNossoNumero(QString::fromLatin1(k.nosso).left(8));
        // With weights 2 to 9 from the right, 26173001 sums to 132, remainder 0, digit 1; 50153004
        // sums to 105, remainder 6, digit 5. The ninth digit is cut off first because the
        // calculation would weigh it too.
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), QString::fromLatin1(k.nosso).right(1));
    }
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSafra);
    boleto.Cedente().SetAgencia(u"310"_qs);
    boleto.Cedente().SetConta(u"7650948"_qs);
    boleto.Cedente().ContaDigito = u"2"_qs;
    // This field needs the beneficiary alone, so a null title must be accepted. Agency 310 is
    // filled to five digits and account 7650948 to eight, followed by the digit 2.
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(nullptr), u"00310 / 076509482");
}

TEST(BancoSafra, NossoNumeroCheckDigit) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSafra);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    // Remainder 2 gives 9, remainder 0 gives 1, remainder 1 gives 0, remainder 10 gives 1.
    for (const auto& [nosso, digito] : {std::pair{"000000001", "9"},
                                        {"000000014", "1"},
                                        {"000000006", "0"},
                                        {"000000005", "1"},
                                        {"000000000", "1"}}) {
        t.SetNossoNumero(QString::fromLatin1(nosso));
        // The rightmost digit has weight 2: 000000014 gives 4 x 2 + 1 x 3 = 11, remainder 0;
        // 000000006 gives 12, remainder 1; 000000005 gives 10. Subtracting from 11 would give 11
        // and 10 for remainders 0 and 1, hence their fixed digits.
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), QLatin1StringView(digito)) << nosso;
    }
}

// The bank's example of a Safra title issued as a Bradesco boleto.
TEST(BancoSafraBradesco, PublishedBarCode) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSafraBradesco);
    PreencherCedentePadrao(boleto);
    boleto.Cedente().SetAgencia(u"1792"_qs);
    boleto.Cedente().SetConta(u"2341600"_qs);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"61"_qs);
    t.DataDocumento = QDate(2073, 1, 2); // the example's "year" digits are 73
    t.SetNossoNumero(u"001112480"_qs);
    t.SetVencimento(QDate(2025, 2, 23));
    t.SetValorDocumento(180.84);
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    // After factor and value come agency 1792, carteira 61, year 73, number 001112480, account
    // 2341600 and a zero. The year is part of the free field, so the document date changes the bar
    // code.
    EXPECT_EQ(codigo, u"23798100100000180841792617300111248023416000");
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t),
              u"23791.79266 17300.111246 80234.160002 8 10010000018084");
    // The bar code opens with 237, Bradesco, while the corresponding bank is Safra's 422; the two
    // codes must not be swapped.
    EXPECT_EQ(boleto.Banco().NumeroCorrespondente(), 422);
    // Carteira 09, year 24 and 000000001: weights 2 to 7 give 97, remainder 9, digit 2.
    t.SetCarteira(u"09"_qs);
    t.DataDocumento = QDate(2024, 5, 1);
    t.SetNossoNumero(u"1"_qs);
    // The digit is counted over carteira, year and number: 1 x 2 + 4 x 5 + 2 x 6 + 9 x 7 = 97. The
    // number 1 is filled to nine digits first.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"09/24 000000001-2");
    // The manual's example: 09 05 207732833 gives 8.
    t.DataDocumento = QDate(2005, 5, 1);
    t.SetNossoNumero(u"207732833"_qs);
    // The weighted sum is 234, remainder 3, so 11 - 3 = 8.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"8");
}

TEST(BancoSafra, OccurrenceAndMotiveTables) {
    TVizeBoleto safra, bradesco;
    safra.Banco().SetTipoCobranca(cobBancoSafra);
    bradesco.Banco().SetTipoCobranca(cobSafraBradesco);
    TVizeBanco& s = safra.Banco();
    TVizeBanco& b = bradesco.Banco();
    EXPECT_EQ(s.CodOcorrenciaToTipo(60), toRetornoEqualizacaoVendor);
    EXPECT_EQ(s.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoAlterarJuros), u"77");
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"Ocorrência não identificada");
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), u"15-LIQUIDAÇÃO EM CARTÓRIO");
    EXPECT_EQ(s.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(s.CodOcorrenciaToTipoRemessa(16), toRemessaCobrarJurosMora);
    EXPECT_EQ(s.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1), u"001-MOEDA INVÁLIDA");
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 11),
              u"011-NOSSO NÚMERO FORA DA FAIXA");
    // The spacing around the hyphen belongs to the table text: motive 11 has none and motive 13
    // has a space on both sides, so the texts cannot be rebuilt from one pattern.
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 13),
              u"013 - CEP FORA DE FAIXA DA CIDADE");
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 115),
              u"115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)");
    // A motive outside the table still gets a text, its code at three digits with a general
    // wording.
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 0), u"000 - Outros Motivos");
    // For Safra the motive depends on the occurrence: a settlement has none and gives an empty
    // text. The Bradesco table below answers for the same occurrence.
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 42), u"");

    EXPECT_EQ(b.CodOcorrenciaToTipo(43), toRetornoDespesasProtesto);
    // Code 60 is the vendor equalization at Safra and unknown here, so the two banks need separate
    // tables.
    EXPECT_EQ(b.CodOcorrenciaToTipo(60), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoSustarProtesto),
              u"20-Confirmacao de Instrucao de Sustacao de Protesto");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoEqualizacaoVendor), u""); // no code: not an entry's text
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(11), toRemessaDispensarJuros);
    // The same code 16 means charging interest at Safra and comes out as a registration here.
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(16), toRemessaRegistrar);
    // Code 100 lies between the listed 99 and 115, so the general text has to cover gaps inside
    // the table and not just codes past its end.
    for (const auto& [codigo, texto] :
         {std::pair{1, "001-Moeda Invalida"},
          {29, "029-Nosso Numero Com Digito de Controle Errado"},
          {99, "099-Inclusao de Terceira Moeda Invalida"},
          {115, "115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"},
          {100, "100 - Outros Motivos"}})
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, codigo), QString::fromUtf8(texto));
}

} // namespace
} // namespace qelt::test::boleto
