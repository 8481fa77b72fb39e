// Banco do Nordeste: the published bar codes, the CNAB 400 remittance against the reference
// built by gerar_referencias.py, and returns (another project's file included).
#include "collection/DescricoesDados.h"
#include "collection/HarnessCNAB.h"
#include "collection/banks/nordeste/BancoNordeste.h"
#include "support/Paths.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Loads the default beneficiary without any titles, so a test that needs one adds it through
// TituloNordeste. OutsideReturnFile skips this helper because there the beneficiary has to come
// from the file.
void PrepararNordeste(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoDoNordeste);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
}

// The reference points at a title held in the boleto's list, so it must not outlive the boleto.
// SetNossoNumero can throw on a number that is too long, and by then the title is already in the
// list.
TVizeTitulo& TituloNordeste(TVizeBoleto& boleto, const QString& carteira, const QString& nosso) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    return t;
}

// LerRetorno takes a device, so the bytes go through a QBuffer, which must be open for reading
// first. Nothing is caught here: a refused file ends the calling test with the exception.
void LerNordeste(TVizeBoleto& boleto, const QByteArray& conteudo) {
    QBuffer buffer;
    buffer.setData(conteudo);
    buffer.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&buffer);
}

// The first bar code splits as 004 9 1 4397 0000100000 and then the free field 0016 0001193 2
// 0000053 1 21 000: branch, account, account digit, nosso número, its digit, operation type and
// three zeros. The 4397 is the number of days from 7 October 1997 to 21 October 2009, and
// 0000100000 is 1000.00 in cents.
TEST(BancoNordeste, PublishedBarCodes) {
    struct TCaso {
        const char *agencia, *conta, *digito, *nosso;
        QDate vencimento;
        double valor;
        const char *barras, *linha;
    } casos[] = {
        {"0016", "0001193", "2", "0000053", QDate(2009, 10, 21), 1000.00,
         "00491439700001000000016000119320000053121000",
         "00490.01605 00119.320000 00531.210003 1 43970000100000"},
        {"0016", "0001193", "2", "0002720", QDate(2012, 9, 8), 54.00,
         "00497545000000054000016000119320002720021000", nullptr},
        {"0259", "0008549", "3", "0000001", QDate(2017, 1, 17), 1.01,
         "00492704200000001010259000854930000001921000", nullptr},
        {"0275", "0000253", "5", "0000005", QDate(2016, 7, 28), 2807.75,
         "00491686900002807750275000025350000005121000", nullptr},
    };
    // A new boleto per row keeps the branch, account and title of one case out of the next.
    for (const TCaso& k : casos) {
        TVizeBoleto boleto;
        PrepararNordeste(boleto);
        boleto.Cedente().SetAgencia(QString::fromLatin1(k.agencia));
        boleto.Cedente().SetConta(QString::fromLatin1(k.conta));
        boleto.Cedente().ContaDigito = QString::fromLatin1(k.digito);
        TVizeTitulo& t = TituloNordeste(boleto, u"21"_qs, QString::fromLatin1(k.nosso));
        t.SetVencimento(k.vencimento);
        t.SetValorDocumento(k.valor);
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        EXPECT_EQ(codigo, QLatin1StringView(k.barras)) << k.nosso;
        // Just the first row has a typed line to compare. The null test is needed because a view
        // of a null pointer is empty and would fail against a real line. The line is built from
        // the bar code just computed, so a wrong code shows up here as well.
        if (k.linha) EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t), QLatin1StringView(k.linha));
    }
    TVizeBoleto boleto;
    PrepararNordeste(boleto);
    // The number goes in as 53 and is padded to seven digits, which gives the 0000053 of the first
    // published case.
    TVizeTitulo& t = TituloNordeste(boleto, u"21"_qs, u"53"_qs);
    // The digit is modulo 11 with weights rising from 2 at the right: 3*2 + 5*3 = 21, remainder
    // 10, and 11 - 10 = 1.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"0000053-1");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234 / 0067890-1");
    // Remainders 0 and 1 give 0: 0000006 sums 12 (remainder 1), 0000011 sums 5 + ... = 0000011 -> 2+3 = 5.
    t.SetNossoNumero(u"6"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"0");
    try {
        // The length limit is enforced by the setter itself, before any digit or bar code is asked
        // for. FAIL is reached only if the setter accepts the eight digits.
        t.SetNossoNumero(u"12345678"_qs);
        FAIL() << "eight digits";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Tamanho Máximo do Nosso Número é: 7");
    }
}

TEST(BancoNordeste, CarteiraAndOperationType) {
    TVizeBoleto boleto;
    PrepararNordeste(boleto);
    TVizeTitulo& t = TituloNordeste(boleto, u"1"_qs, u"1"_qs);
    EXPECT_EQ(t.Carteira(), u"01");
    // The title keeps its carteira as 01, while the printed field shows the operation type derived
    // from it, 21.
    EXPECT_EQ(boleto.Banco().MontarCampoCarteira(&t), u"21");
    // Different carteiras can share a type (02 and 05 both give 41), so the mapping cannot be
    // reversed. The pair 03 to 03 shows a code passing through unchanged.
    for (const auto& [carteira, tipo] :
         {std::pair{"02", "41"}, {"04", "21"}, {"05", "41"}, {"06", "31"}, {"I", "51"}, {"03", "03"}})
        EXPECT_EQ(TVizeBancoNordeste::CarteiraToTipoOperacao(QString::fromLatin1(carteira)),
                  QLatin1StringView(tipo));
    // A motive is identified by the column its flag occupies: the number is the column minus 279,
    // so 280 gives 1, 315 gives 36 and 356 gives 77.
    EXPECT_EQ(TVizeBancoNordeste::MotivoRejeicaoColuna(280), u"01-Falta valor do IOC.");
    EXPECT_EQ(TVizeBancoNordeste::MotivoRejeicaoColuna(315), u"36-Título Pré-Numerado já Existente.");
    EXPECT_EQ(TVizeBancoNordeste::MotivoRejeicaoColuna(356),
              u"77-Dias vencidos superior ao prazo de devolução.");
    // The columns just outside 280-356 yield an empty text instead of an error, which pins both
    // ends of the range.
    EXPECT_EQ(TVizeBancoNordeste::MotivoRejeicaoColuna(279), u"");
    EXPECT_EQ(TVizeBancoNordeste::MotivoRejeicaoColuna(357), u"");
}

TEST(BancoNordeste, Remittance400MatchesThePublishedLayout) {
    TVizeBoleto boleto;
    PrepararNordeste(boleto);
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"21"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/nordeste/golden/nordeste400.rem");
}

TEST(BancoNordeste, RemittanceFineProtestAndInstructions) {
    TVizeBoleto boleto;
    PrepararNordeste(boleto);
    TVizeTitulo& t = TituloNordeste(boleto, u"21"_qs, u"1"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(200);
    // Builds the detail again from the title's current state on each call, so the steps below
    // change one property and look at the columns it affects. Settings carry over from step to
    // step, so their order matters. The offsets given to mid count from 0: mid(31, 2) is columns
    // 32-33.
    auto detalhe = [&] {
        QStringList linhas;
        boleto.Banco().GerarRegistroTransacao400(&t, linhas);
        EXPECT_EQ(linhas[0].size(), 400);
        return linhas[0];
    };
    // With the fixed flag on, PercentualMulta holds an amount: 10.00 on a title of 200.00 is 5 %,
    // written 05.
    t.MultaValorFixo = true;
    t.PercentualMulta = 10;
    EXPECT_EQ(detalhe().mid(31, 2), u"05");
    // With the flag off the same field is already a percentage, and 2.5 comes out as 02 in the two
    // columns.
    t.MultaValorFixo = false;
    t.PercentualMulta = 2.5;
    EXPECT_EQ(detalhe().mid(31, 2), u"02");
    t.PercentualMulta = 150;
    EXPECT_EQ(detalhe().mid(31, 2), u"15");
    // No protest days have been set yet, and the field then reads 99; five days turn it into 05.
    EXPECT_EQ(detalhe().mid(391, 2), u"99");
    t.SetDiasDeProtesto(5);
    EXPECT_EQ(detalhe().mid(391, 2), u"05");
    EXPECT_EQ(detalhe().mid(156, 4), u"0000");
    // The four columns 157-160 hold two instructions of two digits. The second is padded to 07 and
    // the unset first one stays 00.
    t.Instrucao2 = u"7"_qs;
    EXPECT_EQ(detalhe().mid(156, 4), u"0007");
    // The code in column 108 follows the beneficiary's settings: the title's carteira remains 21
    // while the column changes from 2 to I.
    boleto.Cedente().CaracTitulo = tcVinculada;
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    EXPECT_EQ(detalhe().mid(107, 1), u"2");
    boleto.Cedente().CaracTitulo = tcCaucionada;
    EXPECT_EQ(detalhe().mid(107, 1), u"I");
    // The lambda calls the 400 generator directly and would not notice the layout. The refusal
    // appears when the whole remittance is requested through GerarLinhasRemessa.
    boleto.LayoutRemessa = c240;
    EXPECT_THROW(boleto.GerarLinhasRemessa(1), EVizeBoleto);
}

TEST(BancoNordeste, ReturnFlagsAndCodes) {
    TVizeBoleto boleto;
    PrepararNordeste(boleto);
    TVizeBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipo(51), toRetornoRegistroRecusado);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoBaixaSimples), u"09");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoTituloPagoEmCheque), u"");
    // Code 3 gets the general type rather than an exception, so a return holding it can still be
    // read.
    EXPECT_EQ(b.CodOcorrenciaToTipo(3), toRetornoOutrasOcorrencias);
    // HSBC's motive table.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 15), u"15-Titulo pago com cheque");
    // A motive without a text is padded to two digits and joined with spaces around the dash,
    // unlike the table entry above it.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 7), u"07 - Outros Motivos");
}

// The nosso número moved one place right in the folder's table: the remittance writes it
// there and the return reads it from there, with no change to the code.
TEST(BancoNordeste, MovedFieldFollowsTheTable) {
    QFile arquivo(u":/cnab/nordeste/registros.tsv"_qs);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArray texto = arquivo.readAll();
    // The old rows cover 63-86 as 7 + 1 + 16 columns and the new ones as 1 + 7 + 1 + 15, so later
    // fields stay in place. The pattern ends with the first zero of the constant and the
    // replacement omits it, making the constant one character shorter like its span.
    const QByteArray escrito =
        "63\t69\tA\ttitulo.nosso_numero\n70\t70\tA\ttitulo.nosso_numero.dv\n71\t86\tK\tzeros.2\t0";
    // The row that follows tells the two records apart: in the return the number is followed by
    // the field at 108, in the remittance by its digit at 70.
    const QByteArray lido = "63\t69\tA\ttitulo.nosso_numero\n108";
    // QByteArray::replace does nothing when the pattern is absent, so a table edited elsewhere has
    // to stop the test here.
    ASSERT_TRUE(texto.contains(escrito) && texto.contains(lido));
    texto.replace(escrito,
                  "63\t63\tK\tzero.2\t0\n64\t70\tA\ttitulo.nosso_numero\n71\t71\tA\ttitulo.nosso_numero.dv\n"
                  "72\t86\tK\tzeros.2\t");
    texto.replace(lido, "64\t70\tA\ttitulo.nosso_numero\n108");
    // Being a named object, it lives to the end of the test, across both the writing and the
    // reading below.
    const DescricoesDados::TTrocaDeRegistros troca(u"nordeste", texto);

    TVizeBoleto boleto;
    PrepararNordeste(boleto);
    TVizeTitulo& t = TituloNordeste(boleto, u"21"_qs, u"0000123"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(200);
    QStringList linhas;
    boleto.Banco().GerarRegistroTransacao400(&t, linhas);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].size(), 400);
    // Columns 63-71 hold the new filler zero, 0000123 and the digit: 3*2 + 2*3 + 1*4 = 16,
    // remainder 5, digit 6, so 000001236.
    EXPECT_EQ(linhas[0].mid(62, 9), u"00000123"_qs + boleto.Banco().CalcularDigitoVerificador(&t));

    QByteArray header(400, ' '), detalhe(400, '0'), trailer(400, ' ');
    header.replace(0, 19, "02RETORNO01COBRANCA");
    // Branch 1234, two zeros, account 0067890 and digit 1: the default beneficiary, as
    // MontarCampoCodigoCedente shows it in the first test.
    header.replace(26, 14, "12340000678901");
    header.replace(76, 3, "004");
    header.replace(94, 6, "100325");
    header.replace(394, 6, "000001");
    detalhe.replace(0, 17, "10211222333000181");
    // From the moved columns 64-70 this reads 0000123; the old columns 63-69 would give 0000012,
    // so the final check can tell which table was used.
    detalhe.replace(62, 9, "000001230");
    detalhe.replace(108, 2, "02");
    // Blanks the motive columns 280-356 and the rest up to 394, so the zeros that fill the detail
    // do not sit where flags are expected.
    detalhe.replace(279, 115, QByteArray(115, ' '));
    detalhe.replace(394, 6, "000002");
    trailer[0] = '9';
    trailer.replace(394, 6, "000003");
    TVizeBoleto retorno;
    PrepararNordeste(retorno);
    LerNordeste(retorno, header + "\r\n" + detalhe + "\r\n" + trailer + "\r\n");
    ASSERT_EQ(retorno.ListadeBoletos().Count(), 1);
    EXPECT_EQ(retorno.ListadeBoletos()[0]->NossoNumero(), u"0000123");
}

// Another project's Banco do Nordeste return, its beneficiary taken from the file.
TEST(BancoNordeste, OutsideReturnFile) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoDoNordeste);
    // No beneficiary is filled in beforehand, so the branch and account checked below can only
    // come from the file.
    boleto.LeCedenteRetorno = true;
    LerNordeste(boleto, ReadFile(qelt::test::SharedFile(
                            u"oracles/banks/files/brcobranca/arquivos/CNAB400BANCONORDESTE.RET"_qs)));
    EXPECT_EQ(boleto.NumeroArquivo, 3);
    EXPECT_EQ(boleto.DataArquivo, QDate(2014, 11, 19));
    EXPECT_EQ(boleto.Cedente().Agencia(), u"0217");
    EXPECT_EQ(boleto.Cedente().Conta() + boleto.Cedente().ContaDigito, u"00056911");
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // The digit is computed from the number read, not copied from the file: 1*2 + 1*3 = 5, and 11
    // - 5 = 6 follows 0000011.
    EXPECT_EQ(t.NossoNumero() + QString(boleto.Banco().CalcularDigitoVerificador(&t)), u"00000116");
    EXPECT_EQ(t.Carteira(), u"I");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.DataOcorrencia, QDate(2014, 11, 19));
    EXPECT_EQ(t.Vencimento(), QDate(2014, 11, 19));
    // The other project states the occurrence date as the credit date; the bank's layout puts
    // the credit date at 296-301, which here hold flags ("001110"): no date.
    EXPECT_FALSE(t.DataCredito.isValid());
    EXPECT_EQ(t.ValorDocumento(), 175.00);
    EXPECT_EQ(t.ValorRecebido, 175.00);
    EXPECT_EQ(t.ValorDespesaCobranca, 2.60);
    EXPECT_EQ(t.ValorAbatimento, 0.0);
    EXPECT_EQ(t.ValorDesconto, 0.0);
    EXPECT_EQ(t.ValorMoraJuros, 0.0);
    // The flags 19-21 of the 77 sit in 298-300, the credit date of a liquidation: no motive.
    EXPECT_TRUE(t.DescricaoMotivoRejeicaoComando.isEmpty());

    // The same detail refused instead: the three flags are motives.
    QList<QByteArray> linhas =
        ReadFile(
            qelt::test::SharedFile(u"oracles/banks/files/brcobranca/arquivos/CNAB400BANCONORDESTE.RET"_qs))
            .split('\n');
    // Two bytes replace two bytes, so the other columns stay where they were. Splitting at the
    // line feed keeps a possible carriage return on each line, and the join restores the file as
    // it was.
    linhas[1].replace(108, 2, "51");
    TVizeBoleto recusado;
    recusado.Banco().SetTipoCobranca(cobBancoDoNordeste);
    recusado.LeCedenteRetorno = true;
    LerNordeste(recusado, linhas.join('\n'));
    // The flags in columns 298, 299 and 300 become motives 19, 20 and 21 by subtracting 279.
    EXPECT_EQ(recusado.ListadeBoletos()[0]->DescricaoMotivoRejeicaoComando,
              (QStringList{u"19-Data Vencimento Anterior a Emissão."_qs, u"20-Falta Vencimento Desconto."_qs,
                           u"21-Data Desconto Inválida."_qs}));
    EXPECT_FALSE(recusado.ListadeBoletos()[0]->DataCredito.isValid());
}

} // namespace
} // namespace qelt::test::boleto
