// Banco Safra and Safra via Bradesco: the record rules the harness files do not show.
#include "collection/BancoClass.h"
#include "safra/TitulosSafra.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Takes positions as a record layout gives them, from 1 and with both ends included: 206 to 218
// becomes mid(205, 13). A line that is too short gives a shorter text, so the comparison fails
// instead of reading past the end.
QString Campo(const QString& linha, int de, int ate) {
    return linha.mid(de - 1, ate - de + 1);
}

// Generates file number 1 with the fixed clock object alive during the call; it is released on
// return, before the caller looks at the lines.
QStringList Remessa(TVizeBoleto& boleto) {
    TRelogioFixo relogio;
    return boleto.GerarLinhasRemessa(1);
}

TEST(BancoSafra, Cnab400SpeciesFineAndTrailerTotal) {
    TVizeBoleto boleto;
    PrepararSafra(boleto, c400);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        // 10.00 + 20.50 + 0.01 = 30.51, the 3051 in the trailer. The title written off counts in
        // the total as well.
        t.SetValorDocumento(i == 0 ? 10.00 : i == 1 ? 20.50 : 0.01);
        t.PercentualMulta = 2.5;
        // Positions 206 to 218 of the first title hold this date as 100524, then 2.5 per cent as
        // 0250, then 000.
        t.DataMulta = QDate(2024, 5, 10);
        t.Instrucao1 = u"16"_qs;
        t.ValorAbatimento = 3.21;
        t.EspecieDoc = i == 0 ? u"DM"_qs : i == 1 ? u"XX"_qs : u"97"_qs;
        if (i == 1) t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    });
    const QStringList linhas = Remessa(boleto);
    ASSERT_EQ(linhas.size(), 5);
    // Registration with instruction 16: the fine; a write-off carries the rebate.
    EXPECT_EQ(Campo(linhas[1], 206, 218), u"1005240250000");
    EXPECT_EQ(Campo(linhas[2], 109, 110), u"02");
    // The same thirteen positions now hold the rebate of 3.21 in cents. The movement decides how
    // they are read, although the title also has a fine and instruction 16.
    EXPECT_EQ(Campo(linhas[2], 206, 218), u"0000000000321");
    EXPECT_EQ(Campo(linhas[1], 148, 149), u"01");
    // DM is translated to 01, but an unknown species goes out as given. CNAB 240 stops on the same
    // XX.
    EXPECT_EQ(Campo(linhas[2], 148, 149), u"XX");
    EXPECT_EQ(Campo(linhas[3], 148, 149), u"97");
    // Three titles, 3051 cents in fifteen digits, file number 001 and record number 000005.
    EXPECT_EQ(Campo(linhas[4], 369, 400), u"00000003000000000003051001000005");
    // The detail keeps the letter case of the data; header and trailer are upper case.
    EXPECT_EQ(Campo(linhas[1], 235, 247), u"Jose da Silva");
    EXPECT_EQ(Campo(linhas[0], 47, 54), u"COMERCIO");
}

TEST(BancoSafra, TwoRemittancesBuiltSideBySideCountOnlyTheirOwnTitles) {
    TVizeBoleto a, b;
    PrepararSafra(a, c400);
    PrepararSafraBradesco(b);
    PreencherTitulosPadrao(a);
    PreencherTitulosPadrao(b);
    TVizeBoleto a2;
    PrepararSafra(a2, c400);
    PreencherTitulosPadrao(a2);
    // The record methods are called directly on the layout objects to interleave three files,
    // which GerarLinhasRemessa would write one after another. Two of them belong to the same bank,
    // so counters shared between objects of one class would show up.
    TVizeBancoClass& la = *a.Banco().BancoClass();
    TVizeBancoClass& la2 = *a2.Banco().BancoClass();
    TVizeBancoClass& lb = *b.Banco().BancoClass();
    QStringList ra, ra2, rb;
    la.GerarRegistroHeader400(7, ra);
    la2.GerarRegistroHeader400(8, ra2);
    lb.GerarRegistroHeader400(9, rb);
    la.GerarRegistroTransacao400(a.ListadeBoletos()[0], ra);
    la2.GerarRegistroTransacao400(a2.ListadeBoletos()[1], ra2);
    la.GerarRegistroTransacao400(a.ListadeBoletos()[2], ra);
    lb.GerarRegistroTransacao400(b.ListadeBoletos()[0], rb);
    la.GerarRegistroTrailler400(ra);
    la2.GerarRegistroTrailler400(ra2);
    lb.GerarRegistroTrailler400(rb);
    // Titles 0 and 2 give 150.00 + 99.90, written as 24990, in file 7 with four records. Title 1
    // went to the other Safra file and must not be counted here.
    EXPECT_EQ(Campo(ra.last(), 369, 400), u"00000002000000000024990007000004");
    EXPECT_EQ(Campo(ra2.last(), 369, 400), u"00000001000000000234567008000003");
    EXPECT_EQ(Campo(rb.last(), 369, 400), u"00000001000000000015000009000003");
    // A new header starts the count again.
    la.GerarRegistroHeader400(10, ra);
    la.GerarRegistroTrailler400(ra);
    // Stops at 394, before the record number, as ra still holds the lines of the first file.
    EXPECT_EQ(Campo(ra.last(), 369, 394), u"00000000000000000000000010");
}

TEST(BancoSafra, Cnab240CharacteristicsVersionsAndMessages) {
    TVizeBoleto boleto;
    PrepararSafra(boleto, c240);
    boleto.Cedente().CaracTitulo = tcVinculada;
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        if (i == 0) t.Mensagem << u"Pagável em qualquer banco"_qs;
        if (i == 1) t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
        if (i == 2) t.EspecieDoc = u"97"_qs;
    });
    QStringList linhas = Remessa(boleto);
    // P Q R, P, P Q R: seven segments, nine records in the lot, eleven in the file.
    ASSERT_EQ(linhas.size(), 11);
    EXPECT_EQ(Campo(linhas[2], 9, 14), u"00001P");
    // The segment number runs on through the lot: the first title used 1 to 3, so the write-off,
    // which has segment P alone, takes 4.
    EXPECT_EQ(Campo(linhas[5], 9, 14), u"00004P");
    EXPECT_EQ(Campo(linhas[8], 9, 14), u"00007R");
    EXPECT_EQ(Campo(linhas[2], 61, 62), u"52");
    EXPECT_EQ(Campo(linhas[6], 107, 108), u"97");
    // The message loses its accent and fills the first 40 positions; the second half stays blank
    // because there is no second message.
    EXPECT_EQ(Campo(linhas[4], 100, 179), CampoA(u"Pagavel em qualquer banco"_qs, 40) + CampoB(40));
    EXPECT_EQ(Campo(linhas[8], 100, 179),
              CampoA(u"Referente ao pedido 3344"_qs, 40) + CampoA(u"Nao receber apos 30 dias"_qs, 40));
    const QString lote = linhas[9];
    // Seven segments plus the lot's header and trailer make nine. The simple collection count
    // beside it is zero because the beneficiary's titles are linked.
    EXPECT_EQ(Campo(lote, 18, 29), u"000009000000");
    EXPECT_EQ(Campo(lote, 30, 46), QString(17, u'0'));
    // The linked block holds the three titles and their 259557 cents, the write-off included.
    EXPECT_EQ(Campo(lote, 47, 69), u"000003"_qs + CampoZ(15000 + 234567 + 9990, 17));
    EXPECT_EQ(Campo(lote, 70, 115), QString(46, u'0'));
    EXPECT_EQ(Campo(linhas[10], 24, 29), u"000011");

    boleto.Banco().SetLayoutVersaoLote(60);
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    boleto.Cedente().IdentDistribuicao = tbBancoDistribui;
    linhas = Remessa(boleto);
    EXPECT_EQ(Campo(linhas[1], 14, 16), u"060");
    // Positions 61 and 62 follow who issues and who delivers the boleto: 52 with the harness
    // beneficiary, 11 once both are the bank.
    EXPECT_EQ(Campo(linhas[2], 61, 62), u"11");
    // The counts start over with each file.
    EXPECT_EQ(Campo(linhas[9], 47, 52), u"000003");
}

TEST(BancoSafra, Cnab240RefusesAnUnknownSpeciesBeforeAnythingChanges) {
    TVizeBoleto boleto;
    PrepararSafra(boleto, c240);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        if (i == 1) {
            t.EspecieDoc = u"XX"_qs;
            // A marker: the protest rule writes to this field, so finding 7 afterwards shows the
            // species was refused before that rule ran.
            t.Instrucao1 = u"7"_qs;
        }
    });
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    QStringList remessa{layout.GerarRegistroHeader240(1)};
    remessa << layout.GerarRegistroTransacao240(boleto.ListadeBoletos()[0]);
    try {
        layout.GerarRegistroTransacao240(boleto.ListadeBoletos()[1]);
        ADD_FAILURE() << "species XX written";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Espécie de documento informada incorretamente!");
    }
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Instrucao1, u"7");
    remessa << layout.GerarRegistroTransacao240(boleto.ListadeBoletos()[2]);
    const QString trailer = layout.GerarRegistroTrailler240(remessa);
    // Two titles of three segments plus the lot's header and trailer make eight records. The
    // refused title adds nothing to the counts or the value.
    EXPECT_EQ(Campo(trailer, 18, 29), u"000008000002");
    EXPECT_EQ(Campo(trailer, 30, 46), CampoZ(15000 + 9990, 17));
    // The third title starts at segment 4, straight after the first title's three, so the refusal
    // leaves no gap in the numbering.
    EXPECT_EQ(Campo(remessa[2], 9, 13), u"00004");
}

TEST(BancoSafra, Cnab240ProtestRule) {
    TVizeBoleto boleto;
    PrepararSafra(boleto, c240);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    t.SetNossoNumero(u"1"_qs);
    t.SetTipoDiasProtesto(diUteis);
    t.SetDiasDeProtesto(5);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    // Called for its effect on the counters; the returned text is not needed.
    layout.GerarRegistroHeader240(1);
    // Code 2 for working days followed by 05 days. The rule also leaves its code on the title, as
    // the next line checks.
    EXPECT_EQ(Campo(layout.GerarRegistroTransacao240(&t), 221, 223), u"205");
    EXPECT_EQ(t.Instrucao1, u"2");
    t.Instrucao1 = u"9"_qs; // a code of the bank stays
    // The code already on the title wins, but the days still come from the title's protest term.
    EXPECT_EQ(Campo(layout.GerarRegistroTransacao240(&t), 221, 223), u"905");
}

TEST(BancoSafraBradesco, Cnab400Rules) {
    TVizeBoleto boleto;
    PrepararSafraBradesco(boleto);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        t.SetCarteira(u"09"_qs);
        // The lower-case dm must still be found and written as 01, while DP goes out as letters.
        t.EspecieDoc = i == 0 ? u"dm"_qs : u"DP"_qs;
        t.Instrucao2 = i == 1 ? u"06"_qs : QString();
        if (i == 2) {
            t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
            t.PercentualMulta = 2;
            t.DataMulta = QDate(2025, 5, 16);
        }
    });
    const QStringList linhas = Remessa(boleto);
    EXPECT_EQ(Campo(linhas[0], 77, 90), u"422BANCO SAFRA");
    // A title names both banks: 237 at 140 to 142 and Safra's 422 at 389 to 391, while the file
    // header names Safra.
    EXPECT_EQ(Campo(linhas[1], 140, 142), u"237");
    EXPECT_EQ(Campo(linhas[1], 389, 391), u"422");
    EXPECT_EQ(Campo(linhas[1], 148, 149), u"01");
    EXPECT_EQ(Campo(linhas[2], 148, 149), u"DP");
    // Protest days only with the second instruction 10.
    EXPECT_EQ(Campo(linhas[2], 106, 107), u"00");
    // The fine is written whatever the movement.
    EXPECT_EQ(Campo(linhas[3], 109, 110), u"02");
    // 16/05/25 and 2 per cent as 0200, then 000. The title has no instruction 16 and is a
    // write-off, for which the Safra layout would put the rebate here.
    EXPECT_EQ(Campo(linhas[3], 206, 218), u"1605250200000");
    EXPECT_EQ(Campo(linhas[4], 369, 376), u"00000003");

    // CNAB 240 would be headers and trailers only.
    boleto.LayoutRemessa = c240;
    try {
        Remessa(boleto);
        ADD_FAILURE() << "a CNAB 240 remittance was written";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout deste banco.");
    }
}

TEST(BancoSafraBradesco, ALetterInTheKeyStops) {
    TVizeBoleto boleto;
    PrepararSafraBradesco(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    // The carteira is part of the check digit key. Setting it is not expected to fail; the letter
    // is caught when the digit is calculated, instead of counting as some number and giving a
    // wrong digit.
    t.SetCarteira(u"0A"_qs);
    t.SetNossoNumero(u"1"_qs);
    try {
        boleto.Banco().CalcularDigitoVerificador(&t);
        ADD_FAILURE() << "digit of a key with a letter";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"'A' não é um número inteiro válido");
    }
}

} // namespace
} // namespace qelt::test::boleto
