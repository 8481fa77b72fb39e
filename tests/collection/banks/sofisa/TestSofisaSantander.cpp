// Sofisa through Santander: CNAB 400 records, the refused CNAB 240, the code tables.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/banks/sofisa/BancoSofisa.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Each standard title gets carteira 102 through the callback, and the file built under number 1 is
// compared with a stored reference. A change in any field position therefore shows up here, even
// where the tests below do not look.
TEST(SofisaSantander, Remittance400MatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoSofisaSantander, c400);
    boleto.Cedente().CodigoTransmissao = u"0637000012345"_qs;
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"102"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/sofisa/golden/sofisa_santander400.rem");
}

// The three CNAB 240 entry points each refuse with their own text, so the exact message shows
// which refusal was reached. One title is put in the list first, so that a reader clearing the
// list before refusing would be noticed.
TEST(SofisaSantander, Cnab240IsRefusedAndTheTitlesStay) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoSofisaSantander, c240);
    NovoTitulo(boleto, u"102"_qs, u"1"_qs);
    // File header, a segment T and file trailer, each padded to 240 characters (3 + 237, 14 + 226,
    // 8 + 232), so the line length gives no reason for a refusal.
    QStringList linhas{u"033"_qs + QString(237, u' '), u"0330001300001T"_qs + QString(226, u' '),
                       u"03399999"_qs + QString(232, u' ')};
    // The ADD_FAILURE is needed: without an exception the catch block is skipped and the message
    // check would never run. EXPECT_THROW alone would not show the text.
    try {
        boleto.Banco().BancoClass()->LerRetorno240(linhas);
        ADD_FAILURE() << "CNAB 240 return read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Leitura de retorno padrão CNAB 240 não implementada para Sofisa AutBank!");
    }
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
    try {
        boleto.Banco().BancoClass()->GerarRegistroHeader240(1);
        ADD_FAILURE() << "CNAB 240 header written";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout deste banco.");
    }
    // The code table depends on the layout: under c400 the same type gives "06", as
    // OccurrencesAndMotives checks.
    try {
        boleto.Banco().BancoClass()->TipoOcorrenciaToCod(toRetornoLiquidado);
        ADD_FAILURE() << "c240 code given";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"c240 não implementado!");
    }
}

// One title with unusual values goes through the whole remittance. The offsets given to mid count
// from 0, so mid(73, 13) is positions 74 to 86 of the record.
TEST(SofisaSantander, DetailCarteiraAgencyProtestAndFine) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoSofisaSantander, c400);
    boleto.Cedente().SetAgencia(u"0321"_qs);
    boleto.Cedente().AgenciaDigito = u"7"_qs;
    TVizeTitulo& t = NovoTitulo(boleto, u"5"_qs, u"5678"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(10);
    t.SetDataProtesto(QDate(2025, 4, 25));
    t.PercentualMulta = 2;
    t.Instrucao2 = u"03"_qs;
    // The number is padded to 12 digits before its check digit. Modulus 11 gives 8*2 + 7*3 + 6*4 +
    // 5*5 = 86, remainder 9, and 11 - 9 = 2.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"000000005678 2");
    EXPECT_EQ(t.Carteira(), u"0102");
    const QStringList linhas = LinhasRemessa(boleto);
    // Header, one detail and trailer. The assertion stops the test here because the indexes below
    // would otherwise run past the list.
    ASSERT_EQ(linhas.size(), 3);
    const QString& d = linhas[1];
    EXPECT_EQ(d.size(), 400);
    EXPECT_EQ(d.mid(73, 13), u"0000000056782");
    EXPECT_EQ(d.mid(89, 14), u"20000000020000");
    EXPECT_EQ(d.mid(107, 1), u"5");
    // Bank 033, then agency 0321 and its digit 7 as set on the beneficiary above.
    EXPECT_EQ(d.mid(139, 8), u"03303217");
    EXPECT_EQ(d.mid(156, 4), u"0600");
    // From the due date, 15 April, to the protest date, 25 April, there are 10 days, and the field
    // starts with that 10.
    EXPECT_EQ(d.mid(391, 3), u"100");
    // The 03 given above is replaced in the title itself and not just in the record, so a caller
    // that reads the title after the remittance sees 00.
    EXPECT_EQ(t.Instrucao2, u"00");
    EXPECT_EQ(linhas[0].mid(76, 3), u"637");
    // The trailer is the third record, hence 000003: 1 + 393 + 6 characters make 400.
    EXPECT_EQ(linhas[2], u"9"_qs + QString(393, u' ') + u"000003"_qs);
}

// Builds a record from pairs of position and text, with positions counted from 1 as in a bank
// layout. Whatever is not given stays blank, and a later text overwrites an earlier one where they
// overlap.
QString Linha400(std::initializer_list<std::pair<int, const char*>> campos) {
    QString linha(400, u' ');
    for (const auto& [pos, texto] : campos) {
        const QString valor = QString::fromUtf8(texto);
        // As many characters are removed as are put in, so the record stays at 400 as long as the
        // text ends within it. {77, "637"} fills indexes 76 to 78.
        linha.replace(pos - 1, valor.size(), valor);
    }
    return linha;
}

// A hand-made file with one rejected title is read field by field, then the same file under
// another bank number is refused.
TEST(SofisaSantander, ReturnOf637ReadsTitlesAndMotivesUpToTheFirst00) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoSofisaSantander, c400);
    QStringList linhas{
        Linha400({{1, "02RETORNO01COBRANCA"}, {47, "RIBEIRA"}, {77, "637"}, {95, "110325"}}),
        Linha400({{1, "10211222333000181"},
                  {38, "1001"},
                  {63, "00000005678"},
                  {95, "000000012345"},
                  {108, "503160425NF1001"},
                  {147, "150425"},
                  {153, "0000000015000"},
                  {169, "0321712"},
                  {378, "AAAB00AE000000"}}),
        Linha400({{1, "9"}}),
    };
    boleto.Banco().BancoClass()->LerRetorno400(linhas);
    // Only the detail carries 0321 and 7 (from position 169), so the beneficiary's agency is taken
    // from there.
    EXPECT_EQ(boleto.Cedente().Agencia(), u"0321");
    EXPECT_EQ(boleto.Cedente().AgenciaDigito, u"7");
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.Banco().Numero(), 33); // the number is Santander's again after the reading
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // The record holds 11 digits at position 63, and the title gets them padded to 12.
    EXPECT_EQ(t.NossoNumero(), u"000000005678");
    EXPECT_EQ(t.NossoNumeroCorrespondente, u"000000012345");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRemessaRejeitada);
    EXPECT_EQ(t.EspecieDoc, u"DS");
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 150.00);
    // The motives are read in pairs from AAAB00AE000000: AA, AB, then 00 ends the list, so the AE
    // behind it is not taken.
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{u"AA"_qs, u"AB"_qs}));
    ASSERT_EQ(t.DescricaoMotivoRejeicaoComando.size(), 2);
    EXPECT_TRUE(t.DescricaoMotivoRejeicaoComando[0].startsWith(u"AA "));

    // 341 takes the place of 637 in the header. The title still counted afterwards is the one from
    // the first reading: the refusal comes before the list is touched.
    linhas[0].replace(76, 3, u"341"_qs);
    EXPECT_THROW(boleto.Banco().BancoClass()->LerRetorno400(linhas), qelt::Exception);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

TEST(SofisaSantander, OccurrencesAndMotives) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoSofisaSantander, c400);
    // The motive function with the long name is called on the concrete class, hence the cast. It
    // holds only while the bank type stays the one prepared above.
    auto& s = *dynamic_cast<TVizeBancoSofisaSantander*>(boleto.Banco().BancoClass());
    // The two directions are not inverses: code 10 is read as a settlement, but a settlement is
    // given back as 06.
    EXPECT_EQ(s.CodOcorrenciaToTipo(10), toRetornoLiquidado);
    EXPECT_EQ(s.TipoOcorrenciaToCod(toRetornoLiquidado), u"06");
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto), u"Baixado por ter sido protestado");
    // a type without a code has no text; only its code is refused
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"");
    try {
        s.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias);
        ADD_FAILURE() << "code of an unknown type";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Código de tipo de ocorrência identerminado!");
    }
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricaoSofisaSantander(toRetornoBaixaRejeitada, u"05"_qs),
              u"05 Solicitação de baixa para título já baixado ou liquidado");
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricaoSofisaSantander(toRetornoRemessaRejeitada, u"ZZ"_qs),
              u"?? Código de motivo não reconhecido!");
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricaoSofisaSantander(toRetornoLiquidado, u"05"_qs), QString());
}

} // namespace
} // namespace qelt::test::boleto
