// Banco Votorantim: CNAB 400 records at their published positions, the return, the code
// tables and the refusal of CNAB 240.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/banks/votorantim/BancoVotorantim.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Unlike a bare component, this one already holds the standard titles, all moved to carteira 1, so
// tests can index the list at once. The beneficiary code has seven digits to make its zero-filling
// visible: 12 positions in the remittance detail, 10 in the bar code and in the return header.
void PrepararVotorantim(TVizeBoleto& boleto) {
    PrepararBoleto(boleto, cobBancoVotorantim, c400);
    boleto.Cedente().CodigoCedente = u"7654321"_qs;
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
}

TEST(Votorantim, RemittanceRecordsAtThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararVotorantim(boleto);
    const QStringList linhas = LinhasRemessa(boleto, 12);
    // Header, three titles and trailer.
    ASSERT_EQ(linhas.size(), 5);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(linhas[0].left(26), u"01REMESSA01COBRANCA       ");
    // The bank number and the 20-character name end at index 98, so the date starts at 99, the
    // same place RetornoVotorantim writes it.
    EXPECT_EQ(linhas[0].mid(76, 29), u"655BANCO VOTORANTIM S/A100325");
    // After the literal CL come the remittance number 12 in three digits and the record's sequence
    // number in six.
    EXPECT_EQ(linhas[0].mid(389, 11), u"CL012000001");
    // Index 2 is the second title, since the header is index 0; hence NF1002 and sequence 000003.
    const QString& d = linhas[2];
    EXPECT_EQ(d.left(29), u"10211222333000181000007654321");
    // The document number is right-aligned with blanks in this 25-position field, but zero-filled
    // to ten positions at index 77.
    EXPECT_EQ(d.mid(37, 25), QString(19, u' ') + u"NF1002"_qs);
    EXPECT_EQ(d.mid(62, 15), u"000000000200101"); // nosso número, carteira 001, command 01
    EXPECT_EQ(d.mid(77, 10), u"0000NF1002");
    // Due date 30/04/25, then 13 digits of cents (2345.67), bank 655 and agency 01234. The final 0
    // is already the first digit of the species, which the next check reads in full.
    EXPECT_EQ(d.mid(87, 28), u"3004250000000234567655012340");
    EXPECT_EQ(d.mid(114, 3), u"01A");
    EXPECT_EQ(d.mid(137, 19), u"0000000000117200425");
    EXPECT_EQ(d.mid(195, 16), u"0211444777000161");
    EXPECT_EQ(d.mid(368, 9), u"300425050"); // due date again, 5 days of protest, "0"
    EXPECT_EQ(d.right(6), u"000003");
    EXPECT_TRUE(d.contains(u"Metalurgica Horizonte S.A."_qs)); // the detail keeps its case
    EXPECT_EQ(linhas[4], u"9"_qs + QString(393, u' ') + u"000005"_qs);
    EXPECT_EQ(dynamic_cast<TVizeBancoVotorantim*>(boleto.Banco().BancoClass())->NumeroRemessa(), 12);
}

TEST(Votorantim, NumberingAndBarCode) {
    TVizeBoleto boleto;
    PrepararVotorantim(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.SetNossoNumero(u"1234567890"_qs);
    // Only the last nine of the ten digits are printed, so the leading 1 disappears.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"234567890");
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    // The beneficiary code takes ten digits, followed by 500, the number and two zeros. The number
    // is the nine printed digits padded back to ten, so 1234567890 enters as 0234567890.
    EXPECT_EQ(codigo.mid(19), u"0007654321"
                              u"500"
                              u"0234567890"
                              u"00");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"01234 / 000678901");
    // 1234567890: weighted sum 1*3+2*2+3*9+...; remainder 0 gives 1 and 1 gives 0.
    TVizeTitulo& zero = NovoTitulo(boleto, u"1"_qs, u"0"_qs);
    // With a number made only of zeros every product is 0, so the sum leaves remainder 0 and the
    // digit is 1.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&zero), u"1");
}

TEST(Votorantim, Cnab240IsRefused) {
    TVizeBoleto boleto;
    PrepararVotorantim(boleto);
    boleto.LayoutRemessa = c240;
    try {
        LinhasRemessa(boleto);
        FAIL() << "a CNAB 240 remittance written";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"CNAB 240 não implementado.");
    }
    // The reader is called on the bank class directly, and one blank line is enough, because the
    // refusal does not depend on what the file holds.
    QStringList linhas{QString(240, u' ')};
    EXPECT_THROW(boleto.Banco().BancoClass()->LerRetorno240(linhas), qelt::Exception);
}

// Indexes here are 0-based, and each argument must have its exact width (10, 2 and 8 characters)
// or the fields after it shift. The detail is filled with zeros and not blanks, so a field left
// unset, such as the credit date, reads as zeros.
QStringList RetornoVotorantim(const QString& codigo, const QString& ocorrencia, const QString& motivos) {
    QString header = QString(400, u' ');
    header.replace(0, 19, u"02RETORNO01COBRANCA"_qs);
    header.replace(26, 10, codigo);
    header.replace(76, 3, u"655"_qs);
    header.replace(99, 6, u"100325"_qs);
    header.replace(394, 6, u"000009"_qs);
    QString d = QString(400, u'0');
    d.replace(0, 17, u"10211222333000181"_qs);
    d.replace(37, 25, u"1001                     "_qs);
    d.replace(62, 10, u"0000000001"_qs);
    d.replace(98, 4, u"01"_qs + ocorrencia);
    d.replace(110, 6, u"120325"_qs);
    d.replace(116, 10, u"NF1001    "_qs);
    d.replace(146, 6, u"150425"_qs);
    d.replace(152, 13, u"0000000015000"_qs);
    d.replace(173, 2, u"08"_qs);
    d.replace(253, 13, u"0000000014990"_qs);
    d.replace(366, 8, motivos);
    QString trailer = QString(400, u' ');
    trailer[0] = u'9';
    return {header, d, trailer};
}

TEST(Votorantim, ReturnReadsTitlesAndMotives) {
    TVizeBoleto boleto;
    PrepararVotorantim(boleto);
    // The motives are four pairs: 23, 00, 50 and 00. The zero pairs mean no motive and are
    // dropped, which leaves 23 and 50.
    QStringList linhas = RetornoVotorantim(u"0007654321"_qs, u"03"_qs, u"23005000"_qs);
    boleto.Banco().LerRetorno400(linhas);
    // The component started with three titles, so a count of one shows that reading replaces the
    // list instead of adding to it.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(boleto.NumeroArquivo, 9);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 10));
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{u"23"_qs, u"50"_qs}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando.value(0), u"023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO");
    EXPECT_EQ(t.EspecieDoc, u"DS");
    EXPECT_EQ(t.Carteira(), u"001");
    EXPECT_DOUBLE_EQ(t.ValorPago, 149.90);
    // A credit date of all zeros must leave the date unset, not turn into some default day.
    EXPECT_FALSE(t.DataCredito.isValid());

    linhas = RetornoVotorantim(u"0000000099"_qs, u"06"_qs, u"00000000"_qs);
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL() << "another beneficiary's file read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Código do Cedente do arquivo inválido 0000000099");
    }
    // The refused file neither adds a title nor empties the list left by the earlier read.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

// Species both ways: a remittance species the bank does not list goes as 01, a return code it
// does not list stays as it came.
TEST(Votorantim, SpeciesCodesBothWays) {
    // The blanks around CC check that the species is trimmed before it is looked up.
    const std::pair<QString, QString> remessa[] = {
        {u"DS"_qs, u"08"_qs}, {u" CC "_qs, u"31"_qs}, {u"DM"_qs, u"01"_qs}};
    for (const auto& [sigla, codigo] : remessa) {
        TVizeBoleto boleto;
        PrepararVotorantim(boleto);
        boleto.ListadeBoletos()[0]->EspecieDoc = sigla;
        // Record 1 is the detail of title 0, whose species was changed. Should the line be
        // missing, value() gives an empty string and the comparison fails instead of indexing past
        // the end.
        EXPECT_EQ(LinhasRemessa(boleto).value(1).mid(114, 2), codigo) << sigla.toStdString();
    }
    const std::pair<QString, QString> retorno[] = {
        {u"01"_qs, u"DM"_qs}, {u"31"_qs, u"CC"_qs}, {u"99"_qs, u"99"_qs}};
    for (const auto& [codigo, sigla] : retorno) {
        TVizeBoleto boleto;
        PrepararVotorantim(boleto);
        QStringList linhas = RetornoVotorantim(u"0007654321"_qs, u"06"_qs, u"00000000"_qs);
        // This replaces the 08 that RetornoVotorantim writes in its only detail, keeping the
        // two-character width.
        linhas[1].replace(173, 2, codigo);
        boleto.Banco().LerRetorno400(linhas);
        EXPECT_EQ(boleto.ListadeBoletos()[0]->EspecieDoc, sigla) << codigo.toStdString();
    }
}

TEST(Votorantim, CodeTables) {
    TVizeBoleto boleto;
    PrepararVotorantim(boleto);
    TVizeBanco& b = boleto.Banco();
    // The two directions are not inverses: code 18 is read as this type, yet the type is written
    // as 24, and 18 belongs to a different type. Converting a code to a type and back can
    // therefore change it.
    EXPECT_EQ(b.CodOcorrenciaToTipo(18), toRetornoConfAlteracaoDiasBaixaAutomatica);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoConfAlteracaoDiasBaixaAutomatica), u"24");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica), u"18");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"Ocorrência não identificada");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, 50), u"050 - Outros Motivos");
    // Motive texts depend on the occurrence: a settled title has none for code 1, and the result
    // is an empty string rather than an error.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 1), QString());
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(8), toRemessaAlterarVencimento);
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaBaixar), u"01"); // the base's table
}

} // namespace
} // namespace qelt::test::boleto
