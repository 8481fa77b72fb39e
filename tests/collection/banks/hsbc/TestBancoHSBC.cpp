// HSBC: both products' numbering and bar codes (the bank's published CSB example and the
// CNR examples other projects assert), the CNAB 400 remittance against the reference built
// by gerar_referencias.py, and the CNAB 400 and 240 returns.
#include "collection/HarnessCNAB.h"
#include "collection/banks/hsbc/BancoHSBC.h"
#include "support/Paths.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Convenio is set last because PreencherCedentePadrao fills in the beneficiary and could overwrite
// it. Its five digits become the first half of the CSB nosso número.
void PrepararHSBC(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobHSBC);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().Convenio = u"12345"_qs;
}

// The carteira has to be set before the nosso número: this bank refuses a number while the
// carteira is empty, and the carteira decides how long the number may be. The title belongs to the
// boleto's list, and the reference stays usable while more titles are created.
TVizeTitulo& TituloHSBC(TVizeBoleto& boleto, const QString& carteira, const QString& nosso, const QDate& venc,
                        double valor) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    t.SetVencimento(venc);
    t.SetValorDocumento(valor);
    return t;
}

// Reads a return from memory, so a test can alter bytes of a fixture without writing a file. The
// buffer lives only for this call.
void LerHSBC(TVizeBoleto& boleto, const QByteArray& conteudo) {
    QBuffer buffer;
    // QBuffer ignores setData once it is open, so the data goes in first.
    buffer.setData(conteudo);
    buffer.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&buffer);
}

TEST(BancoHSBC, PublishedCSBExampleInEveryFormOfTheCarteira) {
    // The three spellings name the same product and must give identical results in every field.
    for (const char* carteira : {"CSB", "1", "001"}) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobHSBC);
        PreencherCedentePadrao(boleto);
        TVizeCedente& c = boleto.Cedente();
        c.Convenio = u"11111"_qs;
        c.SetAgencia(u"0054"_qs);
        c.SetConta(u"66666"_qs);
        c.ContaDigito = u"66"_qs;
        TVizeTitulo& t =
            TituloHSBC(boleto, QString::fromLatin1(carteira), u"22222"_qs, QDate(2000, 7, 4), 311.55);
        SCOPED_TRACE(carteira);
        EXPECT_EQ(t.NossoNumero(), u"22222");
        // Convênio 11111, number 22222 and check digit 5, without separators.
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"11111222225");
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        // The parts are 399, currency 9, check digit 8, due factor 1001, value 0000031155, then
        // the free field: 11111222225, agência 0054, account with its digits 6666666 and the
        // product ending 001.
        EXPECT_EQ(codigo, u"39998100100000311551111122222500546666666001");
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t),
                  u"39991.11119 22222.500542 66666.660015 8 10010000031155");
        EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"0054-123456");
    }
}

// The CNR free field holds the beneficiary code, 13 digits of nosso número, the due date as day of
// the year plus last digit of the year, and a final 2. For 8 April 2009 the date part is 0989, day
// 98 of a year ending in 9.
TEST(BancoHSBC, CNRExamplesAndCheckCharacters) {
    struct TCaso {
        const char *agencia, *codigo, *nosso;
        QDate vencimento;
        double valor;
        const char* barras;
    } casos[] = {
        {"4042", "1122334", "12345678", QDate(2009, 4, 8), 2952.95,
         "39998420100002952951122334000001234567809892"},
        {"1234", "0016324", "07778899", QDate(2004, 9, 3), 934.23,
         "39993252300000934230016324000000777889924742"},
    };
    for (const TCaso& k : casos) {
        for (const char* carteira : {"CNR", "2", "002"}) {
            TVizeBoleto boleto;
            PrepararHSBC(boleto);
            boleto.Cedente().SetAgencia(QString::fromLatin1(k.agencia));
            boleto.Cedente().CodigoCedente = QString::fromLatin1(k.codigo);
            TVizeTitulo& t = TituloHSBC(boleto, QString::fromLatin1(carteira), QString::fromLatin1(k.nosso),
                                        k.vencimento, k.valor);
            SCOPED_TRACE(carteira);
            EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &t), QLatin1StringView(k.barras));
            // D1, "4", D2 over the nosso número, the code and the due date.
            const QString campo = boleto.Banco().MontarCampoNossoNumero(&t);
            // Thirteen digits and a hyphen fill positions 0 to 13, D1 is at 14, so the fixed 4 is
            // found at 15.
            EXPECT_EQ(campo.left(14), t.NossoNumero() + u'-');
            EXPECT_EQ(campo.mid(15, 1), u"4");
            EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), QLatin1StringView(k.codigo));
        }
    }
    // 0000012345678: weights 2..9 sum 156, remainder 2, D1 9; S = 000001234567894 + 1122334 + 080409.
    TVizeBoleto boleto;
    PrepararHSBC(boleto);
    boleto.Cedente().CodigoCedente = u"1122334"_qs;
    TVizeTitulo& t = TituloHSBC(boleto, u"CNR"_qs, u"12345678"_qs, QDate(2009, 4, 8), 1);
    // The modulo 11 routine belongs to the HSBC class, so the bank's layout object is cast to it.
    // The cast throws if another class was installed.
    TVizeBancoHSBC& hsbc = dynamic_cast<TVizeBancoHSBC&>(*boleto.Banco().BancoClass());
    EXPECT_EQ(hsbc.CalcularDigitoModulo11(u"0000012345678"_qs), u"9");
    // This is the sum S above. From the right the weights run from 2 to 9 and start again at 2:
    // the total is 212, the remainder 3, and 11 - 3 gives D2 = 8.
    EXPECT_EQ(hsbc.CalcularDigitoModulo11(u"1235770637"_qs), u"8");
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"948");
    // The beneficiary code is a term of that sum, so one that is not a number has to raise an
    // error instead of yielding a digit.
    boleto.Cedente().CodigoCedente = u"12A"_qs;
    EXPECT_THROW(boleto.Banco().CalcularDigitoVerificador(&t), qelt::Exception);
}

TEST(BancoHSBC, JulianDates) {
    // Three digits for the day of the year and one for the year: 1 February is day 32, giving 032
    // and 5. The December cases tell a leap year, 366, from a common one, 365, and an invalid date
    // gives zeros.
    EXPECT_EQ(TVizeBancoHSBC::CalcularDataJuliana(QDate(2025, 2, 1)), u"0325");
    EXPECT_EQ(TVizeBancoHSBC::CalcularDataJuliana(QDate(2024, 12, 31)), u"3664");
    EXPECT_EQ(TVizeBancoHSBC::CalcularDataJuliana(QDate(2023, 12, 31)), u"3653");
    EXPECT_EQ(TVizeBancoHSBC::CalcularDataJuliana(QDate()), u"0000");
}

// The length limit depends on the title's carteira, five digits for CSB and 13 for CNR. The calls
// alternate between the two products on one boleto, so a limit left behind by the CSB title would
// make the CNR steps fail.
TEST(BancoHSBC, ACSBTitleDoesNotNarrowTheCNRTitlesAfterIt) {
    TVizeBoleto boleto;
    PrepararHSBC(boleto);
    TVizeTitulo& csb = TituloHSBC(boleto, u"CSB"_qs, u"45"_qs, QDate(2025, 4, 15), 10);
    EXPECT_EQ(csb.NossoNumero(), u"00045");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&csb).left(10), u"1234500045");
    // Six digits are one more than CSB takes; the number is refused, not cut.
    EXPECT_THROW(csb.SetNossoNumero(u"123456"_qs), EVizeBoleto);
    TVizeTitulo& cnr = TituloHSBC(boleto, u"CNR"_qs, u"1234567890123"_qs, QDate(2025, 4, 15), 10);
    EXPECT_EQ(cnr.NossoNumero(), u"1234567890123");
    EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &cnr).size(), 44);
    EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &csb).right(3), u"001");
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 13);
    // More than ten digits stored: the last ten, without the convênio.
    TVizeTitulo& longo = TituloHSBC(boleto, u"17"_qs, u"98765432109"_qs, QDate(2025, 4, 15), 10);
    // The eleven digits were accepted under carteira 17. Changing the carteira afterwards does not
    // check the stored number again, which is how a CSB title comes to hold more than five digits.
    longo.SetCarteira(u"CSB"_qs);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&longo).left(10), u"8765432109");
}

TEST(BancoHSBC, CarteiraMessages) {
    TVizeBoleto boleto;
    PrepararHSBC(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    // FAIL leaves the test at once, so the catch block is reached only when the call throws.
    try {
        t.SetNossoNumero(u"1"_qs);
        FAIL() << "a nosso número without carteira";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
    }
    // An unknown carteira does not prevent the nosso número from being set; the refusal comes when
    // the bar code is built.
    t.SetCarteira(u"17"_qs);
    t.SetNossoNumero(u"1"_qs);
    try {
        CodigoBarrasAnotado(boleto.Banco(), &t);
        FAIL() << "a bar code for carteira 017";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
    }
}

TEST(BancoHSBC, Remittance400MatchesThePublishedLayout) {
    TVizeBoleto boleto;
    PrepararHSBC(boleto);
    // The carteira is changed on every harness title because the remittance accepts CSB titles
    // only.
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"CSB"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/hsbc/golden/hsbc400.rem");
}

TEST(BancoHSBC, RemittanceFieldXAndRefusals) {
    TVizeBoleto boleto;
    PrepararHSBC(boleto);
    TVizeTitulo& t = TituloHSBC(boleto, u"CSB"_qs, u"1"_qs, QDate(2025, 4, 15), 200);
    t.DataMoraJuros = QDate(2025, 4, 25);
    t.PercentualMulta = 2.5;
    // Columns 206-218 have several layouts, chosen by the title's instruction and occurrence. The
    // lambda holds the title by reference and uses a new list each time, so each call shows the
    // title as it is at that moment.
    auto campoX = [&] {
        QStringList linhas;
        boleto.Banco().GerarRegistroTransacao400(&t, linhas);
        EXPECT_EQ(linhas[0].size(), 400);
        return linhas[0].mid(205, 13);
    };
    EXPECT_EQ(campoX(), u"0000000000000");
    t.Frio().Instrucao1 = u"15"_qs;
    // Instruction 15 gives the date 250425, the rate 0250 for 2.50 % and three blanks.
    EXPECT_EQ(campoX(), u"2504250250   ");
    t.Frio().Instrucao1 = u"22"_qs;
    // Instruction 22 gives the fine as money, 2.5 % of 200.00 = 5.00 or 0000000500, then 010 for
    // the ten days from 15 to 25 April.
    EXPECT_EQ(campoX(), u"0000000500010");
    t.Frio().Instrucao1 = u"24"_qs;
    // Instruction 24 has the same amount but zeros in place of the days.
    EXPECT_EQ(campoX(), u"0000000500000");
    t.Frio().Instrucao1 = u"74"_qs;
    // Instruction 74 goes back to the rate: six blanks, 0250 and the ten days.
    EXPECT_EQ(campoX(), u"      0250010");
    // A rebate takes the whole field over, even though instruction 74 is still set: 12.34 becomes
    // 0000000001234.
    t.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
    t.ValorAbatimento = 12.34;
    EXPECT_EQ(campoX(), u"0000000001234");

    // Only CSB titles are registered through the file; a CNAB 240 remittance is refused.
    TVizeTitulo& cnr = TituloHSBC(boleto, u"CNR"_qs, u"1"_qs, QDate(2025, 4, 15), 10);
    QStringList linhas;
    EXPECT_THROW(boleto.Banco().GerarRegistroTransacao400(&cnr, linhas), qelt::Exception);
    boleto.LayoutRemessa = c240;
    try {
        boleto.GerarLinhasRemessa(1);
        FAIL() << "a CNAB 240 remittance";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout deste banco.");
    }
}

TEST(BancoHSBC, Return400CSB) {
    TVizeBoleto boleto;
    PrepararHSBC(boleto);
    LerHSBC(boleto, ReadFile(TestFile(u"collection/banks/hsbc/fixtures/hsbc400.ret"_qs)));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
    TVizeTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The number is kept with the 13 digits of the file, convênio 12345 among them, although a CSB
    // title typed in by hand takes five digits at most.
    EXPECT_EQ(pago.NossoNumero(), u"0012345000010");
    EXPECT_EQ(pago.Carteira(), u"001");
    EXPECT_EQ(pago.SeuNumero.trimmed(), u"1001");
    EXPECT_EQ(pago.ValorRecebido, 151.20);
    EXPECT_EQ(pago.ValorDespesaCobranca, 2.50);
    EXPECT_EQ(pago.ValorMoraJuros, 1.20);
    EXPECT_EQ(pago.DataOcorrencia, QDate(2025, 4, 16));
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{u"00"_qs});
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{u"00-Titulo pago com dinheiro"_qs});
    TVizeTitulo& recusado = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // Codes and descriptions are parallel lists: the text at an index explains the code at the
    // same index.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{u"09"_qs, u"48"_qs}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{u"Nosso numero duplicado"_qs, u"CEP invalido"_qs}));
    TVizeTitulo& protesto = *boleto.ListadeBoletos()[2];
    // For this occurrence the motive is a single letter, so it cannot be handled as a number like
    // the motives of the other two titles.
    EXPECT_EQ(protesto.MotivoRejeicaoComando, QStringList{u"A"_qs});
    EXPECT_EQ(protesto.DescricaoMotivoRejeicaoComando, QStringList{u"A - Aceito"_qs});
    // The beneficiary is taken from the file whatever LeCedenteRetorno says.
    EXPECT_EQ(boleto.Cedente().ContaDigito, u"01");
    EXPECT_EQ(boleto.Cedente().AgenciaDigito, u"");
    // Reading a CSB file must not leave the five-digit limit on the bank.
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 13);
}

TEST(BancoHSBC, Return400ChecksAndStrictCodes) {
    // The same bytes serve the three cases below. Each has its own boleto, so a refused reading
    // cannot influence the next one.
    const QByteArray conteudo = ReadFile(TestFile(u"collection/banks/hsbc/fixtures/hsbc400.ret"_qs));
    {
        TVizeBoleto boleto;
        PrepararHSBC(boleto);
        boleto.Cedente().CodigoCedente = u"654321"_qs;
        try {
            LerHSBC(boleto, conteudo);
            FAIL() << "another beneficiary";
        } catch (const qelt::Exception& e) {
            // Informado is the component's value and Esperado the one in the file, shown with all
            // its 11 digits. The leading zeros do not count in the comparison, since the harness
            // code 123456 is accepted.
            EXPECT_EQ(e.Message(),
                      u"Cedente do arquivo inválido\r\rInformado = 654321\rEsperado = 00000123456");
        }
    }
    {
        TVizeBoleto boleto;
        PrepararHSBC(boleto);
        // The beneficiary code still matches here, so the reading gets as far as the account
        // check.
        boleto.Cedente().SetConta(u"11111"_qs);
        try {
            LerHSBC(boleto, conteudo);
            FAIL() << "another account";
        } catch (const qelt::Exception& e) {
            EXPECT_EQ(e.Message(), u"Conta do arquivo inválido\r\rInformado = 11111\rEsperado = 67890");
        }
    }
    // A motive that is not a number stops the reading; the titles read before it stay.
    TVizeBoleto boleto;
    PrepararHSBC(boleto);
    QList<QByteArray> linhas = conteudo.split('\n');
    linhas[2].replace(318, 2, "X1");
    try {
        LerHSBC(boleto, linhas.join('\n'));
        FAIL() << "a motive that is not a number";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"'X1' não é um número inteiro válido");
    }
    // Two titles and not one: the title whose motive fails is already in the list when the error
    // is raised.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 2);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->SeuNumero.trimmed(), u"1001");
}

TEST(BancoHSBC, Return240) {
    TVizeBoleto boleto;
    PrepararHSBC(boleto);
    LerHSBC(boleto, ReadFile(TestFile(u"collection/banks/hsbc/fixtures/hsbc240.ret"_qs)));
    EXPECT_EQ(boleto.NumeroArquivo, 77);
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    TVizeTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.NossoNumero(), u"0000000000077");
    EXPECT_EQ(pago.Carteira(), u"002");
    EXPECT_EQ(pago.Liquidacao.Banco, 399);
    EXPECT_EQ(pago.ValorPago, 151.20);
    // The received value is 2.50 lower than the paid one, so the two properties must not be
    // swapped.
    EXPECT_EQ(pago.ValorRecebido, 148.70);
    EXPECT_EQ(pago.DataCredito, QDate(2025, 4, 17));
    // The code keeps the blanks of its ten columns; a comparison with a bare 00 would fail.
    EXPECT_EQ(pago.CodigoLiquidacao, u"00        ");
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{u"00-Titulo pago com dinheiro"_qs});
    TVizeTitulo& recusado = *boleto.ListadeBoletos()[1];
    // A title that was not paid has -1 as its bank and an invalid credit date, which tells it from
    // a payment with real values.
    EXPECT_EQ(recusado.Liquidacao.Banco, -1);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{u"09"_qs, u"48"_qs}));
    EXPECT_FALSE(recusado.DataCredito.isValid());
}

TEST(BancoHSBC, CodeTables) {
    TVizeBoleto boleto;
    PrepararHSBC(boleto);
    TVizeBanco& b = boleto.Banco();
    // The table is not one to one: code 16 is read as a plain payment, while the type for payment
    // by cheque is also written as 16.
    EXPECT_EQ(b.CodOcorrenciaToTipo(16), toRetornoLiquidado);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoTituloPagoEmCheque), u"16");
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    // A code outside the table gives the general type and raises no error.
    EXPECT_EQ(b.CodOcorrenciaToTipo(77), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    // A motive without an entry is still shown, padded to two digits: 7 becomes 07.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 7), u"07 - Outros Motivos");
    // Motives of this occurrence have two digits, so 123 is shown as 12. Those of the payer's
    // occurrences, below, have three and 116 stays whole.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 123), u"12 - Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixadoViaArquivo, 10),
              u"10=Baixa comandada pelo cliente");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoOcorrenciasDoSacado, 116),
              u"116-Sacado aceita/reconhece o faturamento");
}

// The synthetic HSBC return of another project, its beneficiary taken from the file.
TEST(BancoHSBC, OutsideReturnFile) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobHSBC);
    // No beneficiary is filled in beforehand, so the agência checked at the end can have come from
    // the file alone.
    boleto.LeCedenteRetorno = true;
    LerHSBC(boleto,
            ReadFile(qelt::test::SharedFile(u"oracles/banks/files/laravel-boleto/cnab400/hsbc.ret"_qs)));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(boleto.Banco().Numero(), 399);
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    // A CSB file (the service name is not "COBRANCA CNR"): seu número 38-62, nosso número 127-137.
    EXPECT_EQ(t.SeuNumero, QString(25, u'0'));
    // The ten columns are kept as they are, blanks on the left included.
    EXPECT_EQ(t.NumeroDocumento, u"         1");
    EXPECT_EQ(t.NossoNumero(), QString(13, u'0'));
    // The carteira is stored as the file gives it, 0, without being turned into one of the two
    // products.
    EXPECT_EQ(t.Carteira(), u"0");
    EXPECT_EQ(t.DataOcorrencia, QDate(2016, 10, 20));
    EXPECT_EQ(t.Vencimento(), QDate(2016, 10, 20));
    EXPECT_EQ(t.ValorDocumento(), 100.00);
    EXPECT_EQ(boleto.Cedente().Agencia(), u"1111");
}

} // namespace
} // namespace qelt::test::boleto
