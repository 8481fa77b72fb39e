// Bradesco and the layouts on its numbering: published bar codes and digits, the CNAB 400
// records (444 with an invoice key), CNAB 240 segments, the outside return, code tables and
// the refusals of the family.
#include "collection/HarnessCNAB.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Leaves the list of titles empty: each test adds its own, either one by one or with
// PreencherTitulosPadrao.
void Preparar(TVizeBoleto& boleto, TVizeTipoCobranca tipo, TVizeLayoutRemessa layout = c400) {
    boleto.Banco().SetTipoCobranca(tipo);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
}

// relogio is a named local so that it stays alive until the lines have been generated; an unnamed
// temporary would be destroyed before the call.
QStringList Linhas(TVizeBoleto& boleto, int numero = 1) {
    TRelogioFixo relogio;
    return boleto.GerarLinhasRemessa(numero);
}

// Gives the message of a qelt::Exception, or "(nada)" when f returns normally, so a refusal that
// does not happen shows up as a plain text mismatch. Exceptions of other types pass through to the
// test runner.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nada)");
}

TEST(Bradesco, PublishedBarCodesAndLines) {
    struct TCaso {
        const char *agencia, *conta, *carteira, *nosso;
        QDate vencimento;
        double valor;
        const char *codigo, *linha;
    };
    // The second row can be followed through its bar code: 237 and 9, check digit 5, due date
    // factor 4223, value 0000295295, then agency 1172, carteira 06, number 00075896452, account
    // 0403005 and a closing 0. The number arrives with 8 digits and is padded to 11; in the third
    // row the account 61900 becomes 0061900 in the same way.
    const TCaso casos[] = {
        // the bank's own example (Especificacao_Boleto_Ago_2015)
        {"0031", "0095279", "04", "00317720028", QDate(2000, 7, 4), 0.00,
         "23797100100000000000031040031772002800952790",
         "23790.03102 40031.772003 28009.527905 7 10010000000000"},
        {"1172", "0403005", "06", "75896452", QDate(2009, 4, 30), 2952.95,
         "23795422300002952951172060007589645204030050",
         "23791.17209 60007.589645 52040.300502 5 42230000295295"},
        {"4042", "61900", "03", "777700168", QDate(2008, 2, 2), 135.00,
         "23791377000000135004042030077770016800619000",
         "23794.04201 30077.770011 68006.190000 1 37700000013500"},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        Preparar(boleto, cobBradesco);
        boleto.Cedente().SetAgencia(QString::fromLatin1(c.agencia));
        boleto.Cedente().SetConta(QString::fromLatin1(c.conta));
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(c.carteira));
        t.SetNossoNumero(QString::fromLatin1(c.nosso));
        t.SetVencimento(c.vencimento);
        t.SetValorDocumento(c.valor);
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        EXPECT_EQ(codigo, QLatin1StringView(c.codigo)) << c.nosso;
        // The line is built from the code just computed, so a wrong bar code makes this check fail
        // too. A row with an empty linha would skip it.
        if (*c.linha) EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t), QLatin1StringView(c.linha));
    }
}

TEST(Bradesco, NossoNumeroDigits) {
    struct TCaso {
        const char *carteira, *nosso, *impresso;
    };
    // The digits agree with modulus 11 over carteira and number, weights 2 to 7 from the right.
    // For 09 and 123 the sum is 6 + 6 + 4 + 63 = 79, remainder 2, digit 11 - 2 = 9. Number 2 sums
    // to 67, remainder 1, which prints P; number 7 sums to 77, remainder 0, which prints 0. The
    // rows in 19 show that the first digit of the carteira counts as well: 2 gives 8 there, not P.
    const TCaso casos[] = {{"09", "123", "09/00000000123-9"}, {"09", "2", "09/00000000002-P"},
                           {"09", "7", "09/00000000007-0"},   {"06", "525", "06/00000000525-P"},
                           {"19", "2", "19/00000000002-8"},   {"19", "1", "19/00000000001-P"}};
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        Preparar(boleto, cobBradesco);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(c.carteira));
        t.SetNossoNumero(QString::fromLatin1(c.nosso));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), QLatin1StringView(c.impresso));
    }
    // The function takes carteira and number as one text of 13 digits, the number already padded
    // to 11.
    EXPECT_EQ(NumeracaoBradesco::DigitoNossoNumero(u"0900000000123"_qs), u"9");
}

TEST(Bradesco, Cnab400DetailMessageGuarantorAndInvoiceKey) {
    TVizeBoleto boleto;
    Preparar(boleto, cobBradesco);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
    // Index 1 is the second title, the company. Its fine and its invoice key are set after the
    // harness has filled the list, so they are not overwritten.
    TVizeTitulo& empresa = *boleto.ListadeBoletos()[1];
    empresa.MultaValorFixo = true;
    // With MultaValorFixo set, this field holds an amount of money and not a rate. The record
    // carries a rate, so the writer has to divide by the title's value: 46.9134 / 2345.67 gives
    // the 2.00 % expected below.
    empresa.PercentualMulta = 46.9134; // 2 % of 2345.67
    TVizeDadosNFe* nfe = empresa.CriarNFeNaLista();
    nfe->ChaveNFe = u"35250311222333000181550010000010021000010020"_qs;
    const QStringList l = Linhas(boleto);
    // header, person, company (444), guarantor title: detail, type 2, type 7, trailer
    ASSERT_EQ(l.size(), 7);
    // mid counts from 0 while the layouts count from 1, so mid(76, 3) is columns 77 to 79. The
    // same shift holds for the other indexes in these tests.
    EXPECT_EQ(l[0].mid(76, 3), u"237");
    EXPECT_EQ(l[0].mid(107, 3), u" MX");
    EXPECT_EQ(l[1].size(), 400);
    EXPECT_EQ(l[2].size(), 444);
    EXPECT_EQ(l[2].mid(400), nfe->ChaveNFe);
    EXPECT_EQ(l[2].mid(65, 5), u"20200");         // fine flag and 2.00 %
    EXPECT_EQ(l[1].mid(70, 12), u"000000000011"); // nosso número 1 of carteira 09, digit 1
    // The guarantor's CNPJ has 14 digits and is padded with a zero to 15, followed by two blanks,
    // 17 characters in all.
    EXPECT_EQ(l[3].mid(334, 17), u"011222333000181  ");
    EXPECT_TRUE(l[4].startsWith(u"2NAO RECEBER APOS 30 DIAS"));
    // The message record takes a sequence number of its own: it is the fifth line and carries
    // 000005. A writer that numbered titles and not lines would fail here and in the trailer.
    EXPECT_EQ(l[4].mid(394), u"000005");
    EXPECT_TRUE(l[5].startsWith(u'7'));
    EXPECT_EQ(l[5].size(), 400);
    // One character, 393 blanks and six digits make the 400 of the record; 000007 is the trailer's
    // own place in the file.
    EXPECT_EQ(l[6], u"9"_qs + QString(393, u' ') + u"000007"_qs);
}

TEST(Bradesco, Cnab240SegmentsAndCounts) {
    TVizeBoleto boleto;
    Preparar(boleto, cobBradesco, c240);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
    const QStringList l = Linhas(boleto);
    // two headers, P Q, P Q R, P Q, two trailers
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l[0].mid(163, 8), u"08406250");
    // Only the second title has an R segment. In it the fine appears as code 2 and as 200 with two
    // decimals implied, that is 2.00.
    EXPECT_EQ(l[6].mid(13, 1), u"R");
    EXPECT_EQ(l[6].mid(65, 1), u"2");
    EXPECT_EQ(l[6].mid(74, 15), u"000000000000200");
    // Numbering inside the batch runs over segments and not over titles: P Q take 1 and 2, P Q R
    // take 3 to 5, so the third title's P is 6.
    EXPECT_EQ(l[7].mid(8, 5), u"00006");
    // The batch trailer counts seven segments plus the batch's own header and trailer, 9. The file
    // trailer below adds the two file records and reaches 11.
    EXPECT_EQ(l[9].mid(17, 6), u"000009");
    EXPECT_EQ(l[10].mid(23, 6), u"000011");
    EXPECT_EQ(l[2].mid(195, 25).trimmed(), u"1001");
}

// The harness titles in carteira 09 against the references gerar_referencias.py builds from the
// published positions: CNAB 400, the 444-character detail with an invoice key, and CNAB 240.
void PrepararReferencia(TVizeBoleto& boleto, TVizeTipoCobranca tipo, TVizeLayoutRemessa layout,
                        bool comNFe = false) {
    Preparar(boleto, tipo, layout);
    PreencherTitulosPadrao(boleto, [comNFe](TVizeTitulo& t, int i) {
        t.SetCarteira(u"09"_qs);
        // i counts from 0, so the key goes to the second title only and the other two keep the
        // plain detail.
        if (comNFe && i == 1)
            t.CriarNFeNaLista()->ChaveNFe = u"35250311222333000181550010000010021000010020"_qs;
    });
}

// The payer's name, address and city reach each layout's file with plain letters, in the case
// the layout writes them.
TEST(Bradesco, RemittancesWriteThePayerWithoutAccents) {
    struct TCaso {
        TVizeLayoutRemessa layout;
        bool comNFe;
        const char* nome;
        const char* endereco;
        const char* cidade; // empty where the layout has no city
    };
    // CNAB 400 writes name and street in capitals, while CNAB 240 keeps the case given. The city
    // is set in capitals already, so its row proves the loss of accents but nothing about case.
    const TCaso casos[] = {
        {c400, false, "ANGELA CONCEICAO MULLER", "PRACA DA SE", ""},
        {c400, true, "ANGELA CONCEICAO MULLER", "PRACA DA SE", ""},
        {c240, false, "Angela Conceicao Muller", "Praca da Se", "SAO GONCALO"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.layout == c240 ? "240" : (c.comNFe ? "444" : "400"));
        TVizeBoleto boleto;
        PrepararReferencia(boleto, cobBradesco, c.layout, c.comNFe);
        // Runs after PrepararReferencia because it replaces the payer data which the harness has
        // put in each title.
        for (const auto& item : boleto.ListadeBoletos()) {
            item->Sacado.NomeSacado = u"Ângela Conceição Müller"_qs;
            item->Sacado.Logradouro = u"Praça da Sé"_qs;
            item->Sacado.Cidade = u"SÃO GONÇALO"_qs;
        }
        const QByteArray remessa = GerarRemessaBytes(boleto, 1);
        // In Latin-1 the accented letters lie from 0xC0 up, and in UTF-8 they start with a byte in
        // that range, so one limit catches both encodings. The cast to uchar is needed because
        // plain char may be signed, and 0xC7 would then be negative and pass.
        for (const char ch : remessa)
            EXPECT_LT(uchar(ch), 0xC0) << "letra acentuada na remessa";
        EXPECT_TRUE(remessa.contains(c.nome));
        EXPECT_TRUE(remessa.contains(c.endereco));
        // contains is true for an empty text, so the rows without a city pass here without a
        // special case.
        EXPECT_TRUE(remessa.contains(c.cidade));
    }
}

TEST(Bradesco, RemittancesMatchThePublishedPositions) {
    {
        // Each layout gets a new TVizeBoleto, because the harness adds titles to the list and a
        // reused object would hold those of the block before.
        TVizeBoleto boleto;
        PrepararReferencia(boleto, cobBradesco, c400);
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/bradesco/golden/bradesco400.rem");
    }
    {
        TVizeBoleto boleto;
        PrepararReferencia(boleto, cobBradesco, c400, true);
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/bradesco/golden/bradesco444.rem");
    }
    {
        TVizeBoleto boleto;
        PrepararReferencia(boleto, cobBradesco, c240);
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/bradesco/golden/bradesco240.rem");
    }
}

// The layouts that write Bradesco's records under another number or header, against the references
// their folders' generators build.
TEST(Bradesco, DescendantsRemittancesMatchThePublishedPositions) {
    struct TCaso {
        TVizeTipoCobranca tipo;
        TVizeLayoutRemessa layout;
        bool comNFe;
        const char* golden;
    };
    // The rows share the titles of PrepararReferencia, so what differs between two references
    // comes from the layout, or from the invoice key where comNFe is true. Athena's CNAB 240 row
    // compares with Bradesco's own reference file, so a change to that writer shows in both tests.
    const TCaso casos[] = {
        {cobBancoAthenaBradesco, c400, true, "collection/banks/bradesco/golden/athena400.rem"},
        // Athena keeps Bradesco's CNAB 240 writer whole.
        {cobBancoAthenaBradesco, c240, false, "collection/banks/bradesco/golden/bradesco240.rem"},
        {cobBancoQITechSCD, c400, false, "collection/banks/qitech/golden/qitech400.rem"},
        {cobBancoQITechSCD, c240, false, "collection/banks/qitech/golden/qitech240.rem"},
        {cobBancoUY3, c400, false, "collection/banks/uy3/golden/uy3400.rem"},
        {cobBancoUY3, c240, false, "collection/banks/uy3/golden/uy3240.rem"},
        {cobBancoBocomBBM, c400, false, "collection/banks/bocom/golden/bocom400.rem"},
        {cobBradescoSICOOB, c400, false, "collection/banks/bradesco/golden/bradescosicoob400.rem"},
        {cobBancoPine, c400, false, "collection/banks/pine/golden/pine400.rem"},
        {cobBancoPineBradesco, c400, false, "collection/banks/pine/golden/pinebradesco400.rem"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.golden);
        TVizeBoleto boleto;
        PrepararReferencia(boleto, c.tipo, c.layout, c.comNFe);
        EXPECT_REMESSA_GOLDEN(boleto, 1, c.golden);
    }
}

// Bic has a test of its own because it sets Modalidade and CodigoTransmissao before generating,
// which PrepararReferencia does not do.
TEST(Bic, RemittanceMatchesThePublishedPositions) {
    TVizeBoleto boleto;
    Preparar(boleto, cobBicBanco);
    boleto.Cedente().Modalidade = u"019"_qs;
    boleto.Cedente().CodigoTransmissao = u"1234567890"_qs;
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/bic/golden/bic400.rem");
}

TEST(Bradesco, OutsideReturnFile) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    Preparar(boleto, cobBradesco);
    boleto.LeCedenteRetorno = true;
    QFile arquivo(qelt::test::SharedFile(u"oracles/banks/files/laravel-boleto/cnab400/bradesco.ret"_qs));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    boleto.LerRetorno(&arquivo);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 7);
    const TVizeTitulo& primeiro = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(primeiro.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    // The first title is a confirmed registration, so 6 out of 7 means that all the others are
    // payments. Two types count as paid, since a payment after write-off or without registration
    // has its own type.
    int liquidados = 0;
    for (const auto& t : boleto.ListadeBoletos())
        if (t->OcorrenciaOriginal.Tipo == toRetornoLiquidado ||
            t->OcorrenciaOriginal.Tipo == toRetornoLiquidadoAposBaixaOuNaoRegistro)
            ++liquidados;
    EXPECT_EQ(liquidados, 6);
    EXPECT_EQ(boleto.Banco().Nome(), u"BRADESCO");
}

TEST(Bradesco, CodeTablesByLayout) {
    TVizeBoleto boleto;
    Preparar(boleto, cobBradesco);
    TVizeBanco& b = boleto.Banco();
    // Code 24 is asked again below under c240 and gives another type. The layout is consulted at
    // the moment of the call, so changing LayoutRemessa is enough and the reference b stays in
    // use.
    EXPECT_EQ(b.CodOcorrenciaToTipo(24), toRetornoEntradaRejeitaCEPIrregular);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoEntradaRejeitaCEPIrregular),
              u"24-Entrada Rejeitada por CEP Irregular");
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), u"01");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"Ocorrência não identificada");
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(24), toRetornoRetiradoDeCartorio);
    // Code and description do not mirror each other: code 20 is read as this type, but the type's
    // text starts with 46. Taking the number from a description to find the code would go wrong.
    EXPECT_EQ(b.CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoSustarProtesto),
              u"46-Instrução para Cancelar Protesto Confirmada");
    // LayoutRemessa is still c240 from here to the end, so the reasons below are looked up with
    // that layout.
    TVizeBancoClass& layout = *b.BancoClass();
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, u"P3"_qs),
              u"P3-Chave Pix Inválida");
    // A reason without a text of its own falls back to the code and "Outros Motivos", with blanks
    // around the hyphen; known reasons have none. The meaning depends on the occurrence too: 00
    // falls back under an abatement but is a cash payment under a settlement.
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, u"Q1"_qs),
              u"Q1 - Outros Motivos");
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoAbatimentoConcedido, u"00"_qs),
              u"00 - Outros Motivos");
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, u"00"_qs),
              u"00-Titulo pago com dinheiro");
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, u"07"_qs), u"07 - Outros Motivos");
}

TEST(Bradesco, DescendantsAndCorrespondents) {
    {
        TVizeBoleto boleto;
        Preparar(boleto, cobBancoAthenaBradesco);
        PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
        const QStringList l = Linhas(boleto);
        ASSERT_EQ(l.size(), 5); // no message or guarantor records
        // The name is padded to 15 characters after the three zeros. Although the header bears no
        // bank number, the bar code below still starts with 237.
        EXPECT_EQ(l[0].mid(76, 18), u"000ATHENABANCO    ");
        EXPECT_EQ(l[1].mid(20, 17), QString(17, u'0'));
        EXPECT_TRUE(CodigoBarrasAnotado(boleto.Banco(), boleto.ListadeBoletos()[0]).startsWith(u"237"));
    }
    {
        TVizeBoleto boleto;
        Preparar(boleto, cobBancoQITechSCD);
        EXPECT_EQ(
            boleto.Banco().BancoClass()->CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, u"110"_qs),
            u"110-Tarifa reg/pagto QI Tech");
        EXPECT_EQ(boleto.Banco().LocalPagamento(), u"Pagável preferencialmente na QI SCD");
    }
    {
        TVizeBoleto boleto;
        Preparar(boleto, cobBancoBocomBBM, c240);
        PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
        // The refusal comes when the file is generated, not when the layout is chosen, and it
        // leaves the titles usable: the same object writes its CNAB 400 file right after.
        EXPECT_EQ(Mensagem([&] { Linhas(boleto); }), u"Não permitido para o layout deste banco.");
        boleto.LayoutRemessa = c400;
        const QStringList l = Linhas(boleto);
        EXPECT_EQ(l[0].mid(46, 30).trimmed(), u"COMERCIO DE PECAS RIBEIRA LTDA");
        EXPECT_EQ(l[1].mid(62, 3), u"237");
        // a failed read leaves name and number as they were
        QStringList retorno{u"02RETORNO01COBRANCA"_qs.leftJustified(76) + u"237"_qs.leftJustified(324),
                            QString(400, u' '), QString(400, u' ')};
        EXPECT_TRUE(Mensagem([&] { boleto.Banco().LerRetorno400(retorno); }).endsWith(u"BoComBBM"));
        EXPECT_EQ(boleto.Banco().Numero(), 237);
        EXPECT_EQ(boleto.Banco().Nome(), u"BRADESCO");
    }
    {
        TVizeBoleto boleto;
        Preparar(boleto, cobBradescoSICOOB);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        // The limit is checked as the number is set: seven digits against at most six. The title
        // can still take a shorter number afterwards.
        EXPECT_EQ(Mensagem([&] { t.SetNossoNumero(u"1234567"_qs); }), u"Tamanho Máximo do Nosso Número é: 6");
        boleto.Cedente().Convenio = u"1"_qs;
        // Convenio and date are set before the number is printed, because the expected text agrees
        // with both: 25 for the year, 001 for the convenio, 000123 for the number, 11 digits in
        // all.
        t.DataDocumento = QDate(2025, 3, 10);
        t.SetNossoNumero(u"123"_qs);
        EXPECT_TRUE(boleto.Banco().MontarCampoNossoNumero(&t).startsWith(u"25001000123"));
        boleto.LayoutRemessa = c240;
        EXPECT_EQ(Mensagem([&] { Linhas(boleto); }), u"Não permitido para o layout deste banco.");
    }
    {
        TVizeBoleto boleto;
        Preparar(boleto, cobBancoPine);
        boleto.Cedente().CodigoCedente = u"ABC"_qs;
        // The 19 characters of the opening text and seven blanks put XYZ at column 27. It differs
        // from the beneficiary's ABC, and the error message quotes the file's code first and the
        // beneficiary's after it.
        QStringList retorno{u"02RETORNO01COBRANCA       XYZ"_qs.leftJustified(76) +
                                u"643"_qs.leftJustified(324),
                            u"10211222333000181"_qs.leftJustified(400), QString(400, u' ')};
        EXPECT_EQ(Mensagem([&] { boleto.Banco().LerRetorno400(retorno); }),
                  u"Código da Empresa do arquivo inválido XYZ c:ABC");
    }
    {
        TVizeBoleto boleto;
        Preparar(boleto, cobBicBanco);
        PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
        const QStringList l = Linhas(boleto);
        // The same three harness titles take one line more here than in Bradesco's CNAB 400 file.
        // Index 6 is the last line before the trailer.
        ASSERT_EQ(l.size(), 8);
        EXPECT_EQ(l[0].mid(76, 11), u"320BICBANCO");
        EXPECT_EQ(l[1].mid(107, 1), u"4");
        // 02 and then the CNPJ padded to 15 digits with a zero, 17 characters together.
        EXPECT_EQ(l[6].mid(147, 17), u"02011222333000181");
        // Bic's own code in a return is taken as well as Bradesco's
        QStringList retorno{u"02RETORNO01COBRANCA"_qs.leftJustified(76) + u"320"_qs.leftJustified(324),
                            QString(400, u' ')};
        boleto.LeCedenteRetorno = true;
        EXPECT_NO_THROW(boleto.Banco().LerRetorno400(retorno));
        // The header said 320, yet the bank's number is still 237 after the read.
        EXPECT_EQ(boleto.Banco().Numero(), 237);
    }
}

} // namespace
} // namespace qelt::test::boleto
