// Banco BS2: the remittance against the reference built from the record tables, the
// nosso-número digit by layout version, the file names, the return and the shared motives.
#include "PreparoCodigoBarras.h"
#include "collection/banks/bs2/BancoBS2.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Builds a BS2 collection file in the CNAB 400 layout and checks the text it writes and the data
// it reads back. The preparation function picks the bank and layout first, then fills in the
// cedente and the titles, and each test starts from that same state and changes the fields it is
// about. Remittance records are compared by zero-based offset, so offset 90 is position 91 of the
// record. The return test works the other way, from hand-built lines to a title.
void PrepararBS2(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBS2);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    // The index counts from zero, so the third title gets carteira 41 and the others 9; one file
    // covers both.
    PreencherTitulosPadrao(boleto, {},
                           [](TVizeTitulo& t, int i) { t.SetCarteira(i == 2 ? u"41"_qs : u"9"_qs); });
}

// Being at namespace scope, it is constructed with the bank and its preparation function without
// any test calling it.
const TRegistroPreparoCodigoBarras preparoBS2(cobBS2, PrepararBS2);

TEST(BancoBS2, RemittanceMatchesTheReference) {
    TVizeBoleto boleto;
    PrepararBS2(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 3, "collection/banks/bs2/golden/bs2400.rem");
}

TEST(BancoBS2, VersionTwoFieldsFixedFineAndOtherGuarantors) {
    TVizeBoleto boleto;
    PrepararBS2(boleto);
    boleto.Banco().SetLayoutVersaoArquivo(2);
    TVizeTitulo& t = *boleto.ListadeBoletos()[1];
    t.MultaValorFixo = true;
    t.PercentualMulta = 2.5;
    t.ValorAbatimento = 3;
    t.EspecieDoc = u"ds"_qs;
    TVizeTitulo& t3 = *boleto.ListadeBoletos()[2];
    t3.Sacado.SacadoAvalista.Pessoa = pOutras;
    TVizeDadosNFe* nfe = t3.CriarNFeNaLista();
    nfe->ChaveNFe = QString(44, u'3');
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    // Record 0 is the header, so record 2 belongs to the title at index 1. The leading 1 goes with
    // the fixed fine, and 2.5 follows as digits without a decimal point.
    EXPECT_EQ(linhas[2].mid(90, 17), u"10000000002500000");
    EXPECT_EQ(linhas[2].mid(147, 2), u"N6");
    // The rebate of 3.00 is written in cents on 13 digits, after 11 blanks: 11 + 13 fills the 24
    // places.
    EXPECT_EQ(linhas[2].mid(194, 24), QString(11, u' ') + u"0000000000300"_qs);
    EXPECT_EQ(linhas[3].mid(16, 1), u" ");
    // The 44-digit invoice key of the third title goes in a record of its own, right after that
    // title's detail.
    EXPECT_EQ(linhas[4].mid(350, 44), QString(44, u'3'));
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
}

TEST(BancoBS2, DigitOfRemaindersZeroAndOneByVersion) {
    TVizeBoleto boleto;
    PrepararBS2(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.SetNossoNumero(u"6"_qs); // 6 x 2 = 12, remainder 1
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"1");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"00000000061");
    // The same number 6 now gets digit 0 where the earlier version gave 1. The free field carries
    // the change: 0000000006, its digit 0, then a closing 8.
    boleto.Banco().SetLayoutVersaoArquivo(6);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"0");
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    EXPECT_EQ(codigo.mid(19), u"0010000123456000000000608");
}

TEST(BancoBS2, FileNamesCountFromZero) {
    TVizeBoleto boleto;
    PrepararBS2(boleto);
    QTemporaryDir pasta;
    boleto.DirArqRemessa = pasta.path();
    // The date is part of the file name, so the clock has to stay fixed while both files are made.
    TRelogioFixo relogio;
    EXPECT_EQ(QFileInfo(boleto.GerarRemessa(1)).fileName(), u"BS2_REM_10032025_00.rem");
    EXPECT_EQ(QFileInfo(boleto.GerarRemessa(2)).fileName(), u"BS2_REM_10032025_01.rem");
}

TEST(BancoBS2, ReturnAndTables) {
    TVizeBoleto boleto;
    PrepararBS2(boleto);
    // Header, detail and two closing records. Each replacement below puts in as many characters as
    // it takes out, so the lines stay 400 long and later offsets do not shift.
    QStringList linhas{QString(400, u' '), QString(400, u' '), u"2"_qs + QString(399, u' '),
                       u"9"_qs + QString(399, u' ')};
    linhas[0].replace(76, 3, u"218"_qs);
    linhas[0].replace(94, 8, u"11032025"_qs);
    QString& d = linhas[1];
    d.replace(0, 1, u"1"_qs);
    d.replace(59, 11, u"00000000047"_qs);
    d.replace(80, 8, u"00000000"_qs);
    // Three fields in a row: carteira 09, occurrence 06 (paid) and the occurrence date 12/03/2025.
    d.replace(107, 12, u"090612032025"_qs);
    d.replace(119, 10, u"NF1001    "_qs);
    d.replace(145, 21, u"000000000000000015000"_qs);
    d.replace(174, 1, u"6"_qs);
    d.replace(252, 13, u"0000000015000"_qs);
    boleto.Banco().LerRetorno400(linhas);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumeroArmazenado(), u"00000000047");
    EXPECT_EQ(t.SeuNumero, u"NF1001");
    EXPECT_EQ(t.DataOcorrencia, QDate(2025, 3, 12));
    EXPECT_FALSE(t.Vencimento().isValid());
    EXPECT_FALSE(t.DataCredito.isValid());
    EXPECT_EQ(t.EspecieDoc, u"OUT");
    // The digits 0000000015000 are cents, hence 150.00.
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 150.00);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));

    TVizeBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum), u"");
    // A code such as 99 is read as a rejected instruction instead of raising an error.
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), toRetornoInstrucaoRejeitada);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoBaixaSimples), u"09");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoLiquidadoParcialmente), u"07");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoConfRecebimentoInstEntradaNegativacaoExpressa), u"75");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar), u"02");
    // The remittance commands and the motives are Inter's tables.
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(2), toRemessaBaixar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(47), toRemessaCedenteSolicitaDispensaJuros);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1461), u"QUE PAGARÁ O TÍTULO EM:");
    boleto.LayoutRemessa = c240;
    EXPECT_THROW(GerarLinhasRemessaFixas(boleto), qelt::Exception);
}

} // namespace
} // namespace qelt::test::boleto
