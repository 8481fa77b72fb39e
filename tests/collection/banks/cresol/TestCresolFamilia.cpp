// The Cresol SCRS family: Cresol SCRS, Cresol, MoneyPlus and Sisprime.
#include "collection/HarnessCNAB.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Adds no titles: each test fills them afterwards with the carteira it needs.
void PrepararFamilia(TVizeBoleto& boleto, TVizeTipoCobranca tipo, TVizeLayoutRemessa layout = c400) {
    boleto.Banco().SetTipoCobranca(tipo);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
}

QStringList LinhasFamilia(TVizeBoleto& boleto) {
    // The clock object has to outlive the generation. The returned lines are built before it is
    // destroyed, so every record is written while it is in force.
    TRelogioFixo relogio;
    return boleto.GerarLinhasRemessa(1);
}

// Turns a refusal into text that can be compared. When nothing is thrown the result is "(nada)",
// so a missing exception shows up as a wrong message; an exception not derived from
// qelt::Exception passes through and fails the test.
QString MensagemFamilia(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nada)");
}

// ASSERT_TRUE needs a function that returns void and leaves only this one, so the caller carries
// on after a failed opening. The callers therefore assert the number of titles before they index
// the list.
void LerOraculo(TVizeBoleto& boleto, const QString& relativo) {
    QFile arquivo(qelt::test::SharedFile(u"oracles/banks/files/laravel-boleto/"_qs + relativo));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    boleto.LeCedenteRetorno = true;
    boleto.LerRetorno(&arquivo);
}

// The harness titles in carteira 09 against the references gerar_referencias.py builds from the
// published positions.
TEST(CresolFamilia, RemittancesMatchThePublishedPositions) {
    struct TCaso {
        TVizeTipoCobranca tipo;
        TVizeLayoutRemessa layout;
        const char* golden;
    };
    const TCaso casos[] = {
        {cobBancoCresolSCRS, c400, "collection/banks/cresol/golden/cresolscrs400.rem"},
        {cobBancoCresol, c400, "collection/banks/cresol/golden/cresol400.rem"},
        {cobBancoCresol, c240, "collection/banks/cresol/golden/cresol240.rem"},
    };
    for (const TCaso& c : casos) {
        // Adds the reference's path to any failure inside the loop, where the same line serves
        // every case.
        SCOPED_TRACE(c.golden);
        // A new boleto for each case, because a writer may change the titles it is given and would
        // pass those changes on to the next reference.
        TVizeBoleto boleto;
        PrepararFamilia(boleto, c.tipo, c.layout);
        PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
        EXPECT_REMESSA_GOLDEN(boleto, 1, c.golden);
    }
}

TEST(CresolSCRS, Cnab400AndRefused240) {
    TVizeBoleto boleto;
    PrepararFamilia(boleto, cobBancoCresolSCRS);
    boleto.Cedente().Nome = u"Peças Ribeira"_qs;
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
    const QStringList l = LinhasFamilia(boleto);
    ASSERT_EQ(l.size(), 6);
    // The seven-digit code is padded with zeros on the left to twenty positions.
    EXPECT_EQ(l[0].mid(26, 20), u"00000000000007654321");
    // The header carries bank code 237 and that bank's name, not Cresol's own.
    EXPECT_EQ(l[0].mid(76, 18), u"237BRADESCO       ");
    EXPECT_TRUE(l[0].mid(46, 30).startsWith(u' ')); // the name is right-aligned
    EXPECT_EQ(l[1].mid(147, 2), u"02");
    // Either spelling of the first word is accepted, so this line does not settle how the writer
    // treats accents.
    EXPECT_TRUE(l[4].startsWith(u"2NAO RECEBER") || l[4].startsWith(u"2NãO RECEBER"));
    // The layout is consulted at each generation, so the boleto that has just produced a CNAB 400
    // file is refused once this field changes.
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(MensagemFamilia([&] { LinhasFamilia(boleto); }), u"CNAB 240 não implementado para esse Banco!");
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, u"A1"_qs),
              u"A1-Rejeição da alteração do número controle do participante");
    // A one-digit motive is padded to two before the lookup, so 6 finds the entry for 06. Codes
    // without an entry get the general text with spaces around the dash, as 77 and Z9 show.
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, u"6"_qs), u"06-Por Meio Eletrônico");
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, u"77"_qs), u"77 - Outros Motivos");
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, u"Z9"_qs),
              u"Z9 - Outros Motivos");
    // An occurrence that has no motives of its own gets a different text from an unknown motive of
    // one that has.
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, u"5"_qs),
              u"05 - Motivos não identificados");
}

TEST(Cresol, OutsideReturns400And240) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    {
        TVizeBoleto boleto;
        PrepararFamilia(boleto, cobBancoCresol);
        LerOraculo(boleto, u"cnab400/cresol.ret"_qs);
        ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
        const auto& t = boleto.ListadeBoletos();
        EXPECT_EQ(t[0]->OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
        EXPECT_EQ(t[0]->ValorDocumento(), 150.00);
        EXPECT_EQ(t[0]->Vencimento(), QDate(2026, 3, 10));
        EXPECT_EQ(t[0]->DataOcorrencia, QDate(2026, 2, 12));
        EXPECT_EQ(t[1]->OcorrenciaOriginal.Tipo, toRetornoLiquidado);
        // Decimal values such as 153.08 and 0.08 have no exact binary form, so they are compared
        // within a few units of the last place; 150.00 is exact and can use EXPECT_EQ.
        EXPECT_DOUBLE_EQ(t[1]->ValorRecebido, 153.08);
        EXPECT_DOUBLE_EQ(t[1]->ValorDespesaCobranca, 3.50);
        EXPECT_DOUBLE_EQ(t[1]->ValorMoraJuros, 0.08);
        EXPECT_EQ(t[1]->DataCredito, QDate(2026, 3, 16));
        EXPECT_EQ(t[2]->OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
        EXPECT_EQ(boleto.Cedente().Conta(), u"0028245");
    }
    {
        TVizeBoleto boleto;
        // Prepared as CNAB 400, yet the file that follows has 240 positions: LerRetorno has to
        // take the width from the file and not from LayoutRemessa.
        PrepararFamilia(boleto, cobBancoCresol);
        LerOraculo(boleto, u"cnab240/cresol.ret"_qs);
        ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
        const auto& t = boleto.ListadeBoletos();
        EXPECT_EQ(t[0]->OcorrenciaOriginal.Tipo, toRetornoLiquidado);
        EXPECT_EQ(t[0]->ValorDocumento(), 150.00);
        EXPECT_EQ(t[0]->Vencimento(), QDate(2026, 3, 10));
        EXPECT_EQ(t[0]->DataOcorrencia, QDate(2026, 3, 11));
        EXPECT_EQ(t[0]->DataCredito, QDate(2026, 3, 12));
        EXPECT_EQ(t[0]->SeuNumero.trimmed(), u"CONTROLE-1");
        // segment T holds the nosso número in 38-57, right-aligned
        EXPECT_EQ(t[0]->NossoNumero(), u"00000000001");
        EXPECT_EQ(t[1]->NossoNumero(), u"00000000003");
        EXPECT_EQ(t[1]->OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
        EXPECT_EQ(boleto.Cedente().Nome, u"BENEFICIARIO LTDA");
    }
}

// The nosso número comes back from where segment P wrote it (38-57: eight zeros, the eleven
// digits and the check digit, which is dropped): the outside return's T segments given our
// titles' field.
TEST(Cresol, Cnab240ReturnReadsTheNossoNumeroWhereTheRemittanceWritesIt) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto remessa;
    PrepararFamilia(remessa, cobBancoCresol, c240);
    PreencherTitulosPadrao(remessa, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
    // Eleven significant digits leave no padding to hide behind: a field read one position off, or
    // with the check digit still attached, would give another number.
    remessa.ListadeBoletos()[0]->SetNossoNumero(u"12345678901"_qs);
    remessa.ListadeBoletos()[1]->SetNossoNumero(u"20250000007"_qs);
    const QStringList l = LinhasFamilia(remessa);
    ASSERT_EQ(l[2].mid(13, 1), u"P");
    ASSERT_EQ(l[4].mid(13, 1), u"P");
    ASSERT_EQ(l[2].mid(37, 8), u"00000000");

    QFile original(qelt::test::SharedFile(u"oracles/banks/files/laravel-boleto/cnab240/cresol.ret"_qs));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(original.readAll()).split(u'\n');
    for (QString& linha : linhas)
        linha.remove(u'\r');
    // The split leaves an empty entry after the last line break. It has to go because the reader
    // is handed the list directly.
    linhas.removeAll(QString());
    int titulo = 0;
    for (QString& linha : linhas)
        if (linha.size() > 14 && linha[13] == u'T')
            linha.replace(37, 20, l[titulo++ == 0 ? 2 : 4].mid(37, 20));
    // A file with one T segment, or with three, would make the comparison below meaningless, so
    // the test stops here.
    ASSERT_EQ(titulo, 2);
    TVizeBoleto boleto;
    PrepararFamilia(boleto, cobBancoCresol, c240);
    boleto.LeCedenteRetorno = true;
    boleto.Banco().LerRetorno240(linhas);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), u"12345678901");
    EXPECT_EQ(boleto.ListadeBoletos()[1]->NossoNumero(), u"20250000007");
}

TEST(Cresol, Cnab240SegmentsAndMoraCode) {
    TVizeBoleto boleto;
    PrepararFamilia(boleto, cobBancoCresol, c240);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
    const QStringList l = LinhasFamilia(boleto);
    // Two headers and two trailers leave seven segments for the titles, so index 8 is the last of
    // them and carries number 00007.
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l[0].mid(102, 30).trimmed(), u"CRESOL CONFEDERACAO");
    EXPECT_EQ(boleto.Banco().Nome(), u"Cresol");
    EXPECT_EQ(l[2].mid(57, 1), u"0");
    EXPECT_EQ(l[4].mid(117, 1), u"1"); // mora by day, code set by the writer
    // Protest code 1 followed by the two-digit number of days, 05.
    EXPECT_EQ(l[4].mid(220, 3), u"105");
    EXPECT_EQ(l[6].mid(65, 1), u"2");
    EXPECT_EQ(l[8].mid(8, 5), u"00007");
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.ValorMoraJuros = 1;
    // A daily rate is not among the codes this layout accepts, and generation stops with a message
    // naming those that are.
    t.CodigoMoraJuros = cjTaxaDiaria;
    EXPECT_EQ(MensagemFamilia([&] { LinhasFamilia(boleto); }),
              u"Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !");
}

// The three CNAB 400 variants and CNAB 240 against the references moneyplus/gerar_referencias.py
// builds from the published positions.
TEST(MoneyPlus, RemittancesMatchThePublishedPositions) {
    struct TCaso {
        int versao;
        TVizeLayoutRemessa layout;
        const char* golden;
    };
    const TCaso casos[] = {
        {84, c400, "collection/banks/moneyplus/golden/moneyplus400.rem"},
        {2, c400, "collection/banks/moneyplus/golden/moneyplus400_v2.rem"},
        {3, c400, "collection/banks/moneyplus/golden/moneyplus400_v3.rem"},
        {84, c240, "collection/banks/moneyplus/golden/moneyplus240.rem"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.golden);
        TVizeBoleto boleto;
        PrepararFamilia(boleto, cobMoneyPlus, c.layout);
        // The version belongs to the bank and picks the CNAB 400 variant, so it is set once the
        // bank has been chosen and before the lines are generated.
        boleto.Banco().SetLayoutVersaoArquivo(c.versao);
        PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
        EXPECT_REMESSA_GOLDEN(boleto, 1, c.golden);
    }
}

TEST(MoneyPlus, ThreeCnab400VariantsAnd240) {
    for (const int versao : {84, 2, 3}) {
        TVizeBoleto boleto;
        PrepararFamilia(boleto, cobMoneyPlus);
        boleto.Banco().SetLayoutVersaoArquivo(versao);
        PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
        const QStringList l = LinhasFamilia(boleto);
        for (const QString& linha : l)
            EXPECT_EQ(linha.size(), 400) << versao << " " << linha.left(1).toStdString();
        EXPECT_EQ(l[0].mid(76, 12), u"274MONEYPLUS");
        // Version 2 puts the bank code in the title record at offset 62, where the other two write
        // zeros.
        EXPECT_EQ(l[1].mid(62, 3), versao == 2 ? u"274" : u"000");
        // The record before the trailer shows which optional record closes the last title: type 7
        // in version 2, type 2 in the others.
        const QString ultimoTipo = l[l.size() - 2].left(1);
        EXPECT_EQ(ultimoTipo, versao == 2 ? u"7" : versao == 3 ? u"2" : u"2") << versao;
    }
    TVizeBoleto boleto;
    PrepararFamilia(boleto, cobMoneyPlus, c240);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
    const QStringList l = LinhasFamilia(boleto);
    // Three titles at three segments each, plus two headers and two trailers, make 13.
    ASSERT_EQ(l.size(), 13);
    // Six segments of the first two titles come before it, so the third title's P is number 7 and
    // stands at index 8.
    EXPECT_EQ(l[8].mid(8, 6), u"00007P");
    EXPECT_EQ(boleto.Banco().BancoClass()->CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 7),
              u"Agencia\\Conta\\Digito invalido");
    // The motive is cut to its first two digits before the lookup: 123 becomes 12, which has no
    // entry for a settled title.
    EXPECT_EQ(boleto.Banco().BancoClass()->CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 123),
              u"12 - Outros Motivos");
}

TEST(Sisprime, RemittanceMatchesThePublishedPositions) {
    // Uniprime Norte PR is the same layout under bank 84.
    for (const TVizeTipoCobranca tipo : {cobBancoSisprime, cobUniprimeNortePR}) {
        TVizeBoleto boleto;
        PrepararFamilia(boleto, tipo);
        PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/sisprime/golden/sisprime400.rem");
    }
}

TEST(Sisprime, InstructionDaysAndRefusals) {
    TVizeBoleto boleto;
    PrepararFamilia(boleto, cobBancoSisprime);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
    const QStringList l = LinhasFamilia(boleto);
    EXPECT_EQ(l[0].mid(76, 3), u"084");
    EXPECT_EQ(l[1].mid(156, 4), u"0300");
    // Two digits of instruction and two of days: 0105 is instruction 01 with 5 days, while the
    // first title has 00 for its days.
    EXPECT_EQ(l[2].mid(156, 4), u"0105");
    EXPECT_TRUE(l[4].startsWith(u'2')); // the guarantor title has messages
    EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), boleto.ListadeBoletos()[0]).left(3), u"084");
    // Three days is below the minimum of five, and the whole file is refused rather than written
    // without that title.
    boleto.ListadeBoletos()[1]->SetDiasDeProtesto(3);
    EXPECT_EQ(MensagemFamilia([&] { LinhasFamilia(boleto); }),
              u"O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias");
    boleto.LayoutRemessa = c240;
    // The title with three days is still in the list, so this message also shows that the layout
    // is refused before the days are checked.
    EXPECT_EQ(MensagemFamilia([&] { LinhasFamilia(boleto); }), u"Não permitido para o layout deste banco.");
    // a motive pair that is no number stops the reading; the titles read stay
    boleto.LayoutRemessa = c400;
    boleto.LeCedenteRetorno = true;
    QString detalhe = QString(400, u' ');
    detalhe.replace(0, 1, u"1"_qs);
    detalhe.replace(108, 2, u"06"_qs);
    // Copied before the bad motive goes in, so the two details differ only at offset 318. The
    // first, with blank motives, reads normally.
    QString ruim = detalhe;
    ruim.replace(318, 2, u"XY"_qs);
    // The header is 76 characters followed by 084 padded to 324, which puts the bank code at
    // offset 76 of a 400-character record.
    QStringList retorno{u"02RETORNO01COBRANCA"_qs.leftJustified(76) + u"084"_qs.leftJustified(324), detalhe,
                        ruim, QString(400, u' ')};
    EXPECT_THROW(boleto.Banco().LerRetorno400(retorno), qelt::Exception);
    // The titles of the remittance are gone, and the two counted are the good detail and the one
    // that failed: it joins the list before its motives are converted.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 2);
}

} // namespace
} // namespace qelt::test::boleto
