// Sicoob: the three layout-version modes, brcobranca's bar codes, the remittances' fields
// and counters, the refused carteiras and beneficiaries, and brcobranca's CNAB 240 return.
#include "collection/HarnessCNAB.h"
#include "collection/banks/sicoob/BancoSicoob.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The bank is chosen first, and the carteira goes in before the nosso número because the number's
// width depends on it: 7 digits for carteira 1, 9 for carteira 9. The returned title stays in the
// boleto's list, so the reference must not outlive the boleto.
TVizeTitulo& TituloSicoob(TVizeBoleto& boleto, const QString& agencia, const QString& codigo,
                          const QString& modalidade, const QString& nosso) {
    boleto.Banco().SetTipoCobranca(cobBancoSicoob);
    boleto.Cedente().SetAgencia(agencia);
    boleto.Cedente().CodigoCedente = codigo;
    boleto.Cedente().Modalidade = modalidade;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"1"_qs);
    t.SetNossoNumero(nosso);
    return t;
}

TEST(Sicoob, BrcobrancaBarCodes) {
    struct TCaso {
        const char *agencia, *codigo, *modalidade, *nosso;
        QDate vencimento;
        double valor;
        // The first free field splits as carteira 1, agency 4327, modalidade 01, beneficiary
        // 0229385, nosso número 0000002 with its digit 4, and 001: 1 + 4 + 2 + 7 + 8 + 3 = 25
        // digits.
        const char *campoLivre, *linha;
    } casos[] = {
        {"4327", "229385", "01", "2", QDate(2016, 2, 18), 50.00, "1432701022938500000024001",
         "75691.43279 01022.938508 00000.240010 2 67080000005000"},
        {"4134", "148180", "05", "110", QDate(2017, 4, 15), 235.00, "1413405014818000001104001",
         "75691.41349 05014.818008 00011.040011 4 71300000023500"},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        TVizeTitulo& t = TituloSicoob(boleto, QString::fromLatin1(c.agencia), QString::fromLatin1(c.codigo),
                                      QString::fromLatin1(c.modalidade), QString::fromLatin1(c.nosso));
        t.SetVencimento(c.vencimento);
        t.SetValorDocumento(c.valor);
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        // The first 19 digits are bank, currency, check digit, due factor and value. The free
        // field is the rest, and the typeable line checked next covers the 19 as well.
        EXPECT_EQ(codigo.mid(19), QString::fromLatin1(c.campoLivre));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t), QString::fromLatin1(c.linha));
    }
}

TEST(Sicoob, VersionModesAndCheckDigits) {
    {
        // Before a title chooses its carteira the bank states the widest nosso número, carteira 9's.
        TVizeBoleto novo;
        // No title exists yet, so this is the width a caller sees when it asks the bank before it
        // creates one.
        novo.Banco().SetTipoCobranca(cobBancoSicoob);
        const int antes = novo.Banco().TamanhoMaximoNossoNum();
        EXPECT_EQ(antes, 9);
        EXPECT_EQ(antes, novo.Banco().CalcularTamMaximoNossoNumero(u"9"_qs));
    }
    TVizeBoleto boleto;
    TVizeTitulo& t = TituloSicoob(boleto, u"3069"_qs, u"987650"_qs, u"01"_qs, u"3"_qs);
    TVizeBanco& banco = boleto.Banco();
    // The base is agency 3069, the code in ten digits and the number in seven, with weights 3, 1,
    // 9, 7 repeated from the left. Here 290 leaves 4 modulo 11, and 11 - 4 = 7.
    EXPECT_EQ(banco.CalcularDigitoVerificador(&t), u"7"); // base 306900009876500000003, sum 290
    EXPECT_EQ(banco.MontarCampoNossoNumero(&t), u"0000003-7");
    t.SetNossoNumero(u"2"_qs);
    // The number's last digit has weight 3, so going from 3 to 2 lowers the sum to 287, which
    // leaves 1. With 9 the sum is 308, which leaves 0. Both remainders give the digit 0, since 11
    // - 1 and 11 - 0 would not fit in one digit.
    EXPECT_EQ(banco.CalcularDigitoVerificador(&t), u"0"); // remainder 1
    t.SetNossoNumero(u"9"_qs);
    EXPECT_EQ(banco.CalcularDigitoVerificador(&t), u"0"); // remainder 0
    EXPECT_EQ(banco.CalcularTamMaximoNossoNumero(u"1"_qs), 7);
    EXPECT_EQ(banco.CalcularTamMaximoNossoNumero(u"9"_qs), 9);
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 9);
    EXPECT_EQ(banco.CalcularTamMaximoNossoNumero(u"3"_qs), 7);
    // A carteira that is not in the table gets the width 7 rather than an exception. The refusal
    // comes later, when a bar code or a record is made.
    EXPECT_EQ(banco.CalcularTamMaximoNossoNumero(u"X"_qs), 7);

    // In mode 810 the number takes eight digits and is complete as given: the check digit comes
    // back empty, and the printed field has neither hyphen nor digit.
    banco.SetLayoutVersaoArquivo(810);
    EXPECT_EQ(banco.CalcularTamMaximoNossoNumero(u"1"_qs), 8);
    t.SetNossoNumero(u"12345678"_qs);
    EXPECT_EQ(banco.CalcularDigitoVerificador(&t), u"");
    EXPECT_EQ(banco.MontarCampoNossoNumero(&t), u"12345678");

    // In mode -81 the last of the seven digits is left out of the calculation. 7654321 therefore
    // gets the digit that a second boleto, still in the default mode, computes for 765432.
    banco.SetLayoutVersaoArquivo(-81);
    t.SetNossoNumero(u"7654321"_qs);
    TVizeBoleto outro;
    TVizeTitulo& u = TituloSicoob(outro, u"3069"_qs, u"987650"_qs, u"01"_qs, u"765432"_qs);
    EXPECT_EQ(banco.CalcularDigitoVerificador(&t), outro.Banco().CalcularDigitoVerificador(&u));

    // The file header writes 081 for the three modes.
    for (int versao : {81, 810, -81}) {
        banco.SetLayoutVersaoArquivo(versao);
        PreencherCedentePadrao(boleto);
        EXPECT_EQ(banco.GerarRegistroHeader240(1).mid(163, 3), u"081") << versao;
    }
    // 87 is not one of the three modes, and the header writes it as it is, padded to three digits.
    banco.SetLayoutVersaoArquivo(87);
    EXPECT_EQ(banco.GerarRegistroHeader240(1).mid(163, 3), u"087");
}

TEST(Sicoob, RefusedCarteiras) {
    TVizeBoleto boleto;
    TVizeTitulo& t = TituloSicoob(boleto, u"4327"_qs, u"229385"_qs, u"01"_qs, u"2"_qs);
    t.SetCarteira(u"2"_qs);
    try {
        CodigoBarrasAnotado(boleto.Banco(), &t);
        ADD_FAILURE();
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\".");
    }
    // An empty carteira is refused as well, with nothing after the line break where carteira 2 got
    // the list of accepted values.
    t.SetCarteira(QString());
    QStringList remessa{u"header"_qs};
    try {
        boleto.Banco().GerarRegistroTransacao400(&t, remessa);
        ADD_FAILURE();
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Carteira Inválida.\r\n");
    }
    // The list still holds its header line alone: the carteira is checked before a record is
    // appended, so a refused title leaves no partial record in the remittance.
    EXPECT_EQ(remessa.size(), 1);
}

void PrepararSicoob(TVizeBoleto& boleto, TVizeLayoutRemessa layout) {
    boleto.Banco().SetTipoCobranca(cobBancoSicoob);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    // The modalidade is set after the standard beneficiary is filled in, so the 01 stands whatever
    // the filler wrote. The carteira is likewise given to each standard title through the
    // callback.
    boleto.Cedente().Modalidade = u"01"_qs;
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
}

TEST(Sicoob, Remittance240FieldsAndCounters) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto, c240);
    TVizeTitulo& t = *boleto.ListadeBoletos()[1];
    // The second title gets an interest amount and a message of 90 characters, longer than two
    // 40-character fields, so that the split over the S record's fields can be checked.
    t.ValorMoraJuros = 1.5;
    t.Mensagem << QString(90, u'x');
    // The fixed clock lives just inside this lambda. The lines are generated while it exists, and
    // it is gone before the checks run.
    const QStringList linhas = [&] {
        TRelogioFixo relogio;
        return boleto.GerarLinhasRemessa(1);
    }();
    ASSERT_EQ(linhas.size(), 2 + 3 * 4 + 2);
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 240);
    // The segments are numbered through the whole lot and don't start again with each title: 1 to
    // 12.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(linhas[2 + i].mid(8, 5), CampoZ(i + 1, 5));
    const QString& p = linhas[6];
    EXPECT_EQ(p.mid(13, 1), u"P");
    EXPECT_EQ(t.CodigoMora(), u"1");
    EXPECT_EQ(p.mid(117, 1), u"1");
    // 1.50 is written in cents, 150, filled with zeros to fifteen digits.
    EXPECT_EQ(p.mid(126, 15), u"000000000000150");
    EXPECT_EQ(p.mid(220, 3), u"105"); // protest, 5 calendar days
    // The field's ten digits are the number 2 padded to nine and then its check digit.
    EXPECT_EQ(p.mid(37, 10), u"00000000"_qs + u"2"_qs + boleto.Banco().CalcularDigitoVerificador(&t));
    const QString& s = linhas[9];
    EXPECT_EQ(s.mid(18, 40), QString(40, u'x'));
    EXPECT_EQ(s.mid(58, 40), QString(40, u'x'));
    // The 90 characters fill two fields of 40, and the last 10 go to a third that is filled up
    // with blanks. Nothing of the message is cut.
    EXPECT_EQ(s.mid(98, 40), QString(10, u'x') + QString(30, u' '));
    EXPECT_EQ(linhas[14].mid(17, 6), u"000014");
    EXPECT_EQ(linhas[14].mid(23, 6), u"000003");
    // The lot total is in cents: 150.00 + 2345.67 + 99.90 = 2595.57, written as 259557. The
    // trailer before it counts 14 records, the 12 segments and the lot's header and trailer.
    EXPECT_EQ(linhas[14].mid(29, 17), CampoZ(15000 + 234567 + 9990, 17));
    EXPECT_EQ(linhas[15].mid(23, 6), u"000016");
    // The sum is back at zero once the file is made. A sum left over would be added to the next
    // file's trailer.
    EXPECT_EQ(dynamic_cast<TVizeBancoSicoob*>(boleto.Banco().BancoClass())->ValorTotalDocs(), 0.0);
    // Payers become persons or companies by their documents.
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Sacado.Pessoa, pJuridica);

    // A beneficiary kind and an issuer without codes keep the records at their widths.
    boleto.Cedente().SetTipoInscricao(TVizePessoaCedente(pOutras));
    boleto.Cedente().ResponEmissao = tbBancoPreEmite;
    const QString header = boleto.Banco().GerarRegistroHeader240(2);
    // The method returns the records joined by line breaks, and section takes the first one. An
    // unknown kind must give a blank: an empty text there would shorten the record and move each
    // later column to the left.
    EXPECT_EQ(header.section(u"\r\n"_qs, 0, 0).size(), 240);
    EXPECT_EQ(header.mid(17, 1), u" ");
    const QString segmentos = boleto.Banco().GerarRegistroTransacao240(&t);
    EXPECT_EQ(segmentos.section(u"\r\n"_qs, 0, 0).size(), 240);
    EXPECT_EQ(segmentos.mid(60, 1), u" ");
}

TEST(Sicoob, Remittance400) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto, c400);
    // The trailing blank is put in on purpose: the record below must still carry the species code
    // 01.
    boleto.ListadeBoletos()[0]->EspecieDoc = u"DM "_qs;
    const QStringList linhas = [&] {
        TRelogioFixo relogio;
        return boleto.GerarLinhasRemessa(7);
    }();
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0].mid(11, 8), u"COBRANCA");
    EXPECT_EQ(linhas[0].mid(26, 4), u"1234");
    EXPECT_EQ(linhas[0].mid(46, 30), u"COMERCIO DE PECAS RIBEIRA LTDA"); // a-z only
    EXPECT_EQ(linhas[0].mid(100, 7), u"0000007");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(linhas[i].size(), 400);
        // The header is record 1, the three titles are 2 to 4 and the trailer is 5, the number
        // standing in the last six columns of each line.
        EXPECT_EQ(linhas[i].right(6), CampoZ(i + 1, 6));
    }
    EXPECT_EQ(linhas[1].mid(147, 2), u"01");     // "DM " trimmed
    EXPECT_EQ(linhas[2].mid(160, 6), u"011700"); // mora 1.17 in ten-thousandths
    // Read with the same four decimals, 020000 is 2.0000.
    EXPECT_EQ(linhas[2].mid(166, 6), u"020000");
    EXPECT_EQ(linhas[3].mid(326, 8), u"80020310");
    // The two messages are joined without a separator and cut at the field's 40 characters: 24
    // from the first and 16 from the second.
    EXPECT_EQ(linhas[3].mid(351, 40), u"REFERENTE AO PEDIDO 3344NAO RECEBER APOS");
}

TEST(Sicoob, RemittancesMatchThePublishedPositions) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    for (TVizeLayoutRemessa layout : {c400, c240}) {
        TVizeBoleto boleto;
        PrepararSicoob(boleto, layout);
        for (int i = 0; i < 3; ++i)
            boleto.ListadeBoletos()[i]->CarteiraEnvio = i == 1 ? tceBanco : tceCedente;
        EXPECT_REMESSA_GOLDEN(boleto, 1,
                              layout == c400 ? "collection/banks/sicoob/golden/sicoob400.rem"
                                             : "collection/banks/sicoob/golden/sicoob240.rem");
    }
}

QStringList RetornoSicoobBrcobranca() {
    QFile arquivo(qelt::test::SharedFile(u"oracles/banks/files/brcobranca/arquivos/CNAB240SICOOB.RET"_qs));
    // EXPECT is used because the function returns a value, and gtest's ASSERT macros need a void
    // function. Latin-1 decoding gives one character per byte, so the column positions hold
    // whatever accents the file has.
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(u"\r\n"_qs);
    // The break after the last record leaves an empty piece in the split. It is removed before the
    // padding, which would otherwise turn it into a blank record of 240 characters.
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (QString& linha : linhas)
        linha = PadRight(linha, 240); // the file's lines lost their trailing blanks
    return linhas;
}

// brcobranca reads the ten characters of the nosso número field: ours with the whole number.
TEST(Sicoob, OutsideReturn240) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    boleto.LeCedenteRetorno = true;
    boleto.LerNossoNumeroCompleto = true;
    boleto.LayoutRemessa = c240;
    QStringList linhas = RetornoSicoobBrcobranca();
    boleto.Banco().LerRetorno240(linhas);
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 81);
    EXPECT_EQ(boleto.Cedente().Agencia() + boleto.Cedente().AgenciaDigito, u"30390");
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"0000000489816");
    EXPECT_EQ(boleto.Cedente().Conta(), u"000000048981");
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // The comparison is made as a number, so the leading zeros that the whole field brings don't
    // matter.
    EXPECT_EQ(t.NossoNumeroArmazenado().toInt(), 83);
    EXPECT_EQ(t.Carteira(), u"1");
    EXPECT_EQ(t.Vencimento(), QDate(2015, 8, 13));
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 2.00);
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.DataOcorrencia, QDate(2015, 8, 10));
    EXPECT_EQ(t.DataCredito, QDate(2015, 8, 10));
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 2.00);
    EXPECT_DOUBLE_EQ(t.ValorDespesaCobranca, 1.70);
    EXPECT_DOUBLE_EQ(t.ValorOutrasDespesas + t.ValorIOF + t.ValorAbatimento + t.ValorDesconto +
                         t.ValorMoraJuros + t.ValorOutrosCreditos,
                     0.0);
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{u"03"_qs});
    EXPECT_EQ(t.CodigoLiquidacao, u"00");
}

TEST(Sicoob, ReturnBeneficiaryChecks) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    // Each case gets one field wrong and keeps the other two right, so the message shows which
    // check refused the file. The agency is compared without its leading zero: 3039 passes for the
    // file's 03039 in the last case.
    struct TCaso {
        const char* cnpj;
        const char* agencia;
        const char* conta;
        const char* mensagem;
    } casos[] = {
        {"11.222.333/0001-81", "3039", "48981", "CNPJ\\CPF do arquivo inválido"},
        {"82.991.308/0001-00", "3040", "48981", "Agencia do arquivo 03039 inválida, config 3040"},
        {"82.991.308/0001-00", "3039", "48982",
         "Conta do arquivo 000000048981 inválida, config 0000000489826"},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoob);
        boleto.LayoutRemessa = c240;
        boleto.Cedente().SetCNPJCPF(QString::fromLatin1(c.cnpj));
        boleto.Cedente().SetAgencia(QString::fromLatin1(c.agencia));
        boleto.Cedente().SetConta(QString::fromLatin1(c.conta));
        boleto.Cedente().ContaDigito = u"6"_qs;
        // This title marks the list from before the reading. The count of 1 after the exception
        // shows that the beneficiary is checked before titles are added.
        boleto.CriarTituloNaLista()->SeuNumero = u"antes"_qs;
        QStringList linhas = RetornoSicoobBrcobranca();
        try {
            boleto.Banco().LerRetorno240(linhas);
            ADD_FAILURE() << c.mensagem;
        } catch (const qelt::Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
    }
    // A W motive that is not a number stops the reading.
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    boleto.LeCedenteRetorno = true;
    boleto.LayoutRemessa = c240;
    QStringList linhas = RetornoSicoobBrcobranca();
    QString w = linhas[3];
    w[13] = u'W';
    w.replace(28, 2, u"AB"_qs);
    linhas.insert(4, w);
    EXPECT_THROW(boleto.Banco().LerRetorno240(linhas), qelt::Exception);
    // Unlike the beneficiary checks, this failure comes in the middle of the file. The list was
    // empty before, so the one title is the first of the file, and the layout version 81 from the
    // header has been taken too.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 81);
}

TEST(Sicoob, CodeTables) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSicoob);
    TVizeBanco& banco = boleto.Banco();
    // An occurrence outside the table becomes toRetornoOutrasOcorrencias, as 77 does. The way back
    // from a kind without a code gives an empty description, as the transfer for discount shows
    // below.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(banco.CodOcorrenciaToTipo(77), toRetornoOutrasOcorrencias);
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoRegistroConfirmado), u"02");
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoLiquidado), u"06-LIQUIDAÇÃO NORMAL");
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoBaixaTransferenciaParaDesconto), u"");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 105),
              u"Registro Rejeitado – Título já Liquidado");
    // An unknown motive gets the general text with its number unpadded. The last motive check
    // shows the other case: an occurrence for which no motives are listed gives an empty text.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 90), u"90 - Outros Motivos");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 33),
              u"Liquidação na Internet (Home banking)");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 1), u"");
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(34), toRemessaBaixaporPagtoDiretoCedente);
}

// An occurrence code read through the return: a code of the table keeps its kind and text, one
// outside it keeps its own code rather than a kind's text (the identity's "volta": a code is
// known only where its kind's code is the code read).
TEST(Sicoob, KnownAndUnknownOccurrenceCodesThroughTheReturn) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    const struct {
        const char* codigo;
        TVizeTipoOcorrencia tipo;
        const char* desconhecido;
        const char* descricao;
    } casos[] = {
        {"02", toRetornoRegistroConfirmado, "", "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
        {"06", toRetornoLiquidado, "", "06-LIQUIDAÇÃO NORMAL"},
        // its kind's code is another: the code read is kept
        {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20", "Ocorrência 20 não identificada"},
        // not in the table: the table's default kind, the code kept
        {"99", toRetornoRegistroRecusado, "99", "Ocorrência 99 não identificada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoob);
        boleto.LeCedenteRetorno = true;
        boleto.LayoutRemessa = c240;
        QStringList linhas = RetornoSicoobBrcobranca();
        // Offsets 15 and 16 of the first T record hold the occurrence. The code is swapped there,
        // so it passes through the real reading path and not just through the code tables.
        linhas[2].replace(15, 2, QLatin1String(c.codigo));
        boleto.Banco().LerRetorno240(linhas);
        const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, c.tipo);
        // The field stays empty when the kind's own code equals the code read. For 20 the kind is
        // known but has another code, so 20 is kept here, and CodigoBanco still returns what the
        // file said.
        EXPECT_EQ(t.OcorrenciaOriginal.CodigoDesconhecido, QLatin1String(c.desconhecido));
        EXPECT_EQ(t.OcorrenciaOriginal.CodigoBanco(), QLatin1String(c.codigo));
        EXPECT_EQ(t.OcorrenciaOriginal.Descricao(), QString::fromUtf8(c.descricao));
    }
}

// Rows of its identity the other tests leave aside: the name in the place of payment, and the
// W segment read as its own and not as a U.
TEST(Sicoob, NameInThePlaceOfPaymentAndSegmentW) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    EXPECT_EQ(boleto.Banco().BancoClass()->LocalPagamento(),
              u"Pagar preferencialmente nas agencias do SICOOB");

    boleto.LeCedenteRetorno = true;
    boleto.LayoutRemessa = c240;
    QStringList linhas = RetornoSicoobBrcobranca();
    // The W record is blank but for the bank, lot and record type copied from the U, its number,
    // its letter, occurrence 06 and motive 33. Read as a U, its blank amount and date columns
    // would replace the values checked below.
    QString w(240, u' ');
    w.replace(0, 8, linhas[3].left(8)).replace(8, 5, u"00099"_qs).replace(13, 1, u"W"_qs);
    w.replace(15, 2, u"06"_qs).replace(28, 2, u"33"_qs);
    linhas.insert(4, w);
    boleto.Banco().LerRetorno240(linhas);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 2.00); // the U's, not a W read as a U
    EXPECT_EQ(t.DataCredito, QDate(2015, 8, 10));
    // The W's motive is added after the one already read for the title, so the order of the list
    // follows the order of the records.
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{u"03"_qs, u"33"_qs}));
}

} // namespace
} // namespace qelt::test::boleto
