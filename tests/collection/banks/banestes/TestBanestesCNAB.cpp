// Banestes: both remittances against the references of gerar_referencias.py, the CNAB 240
// lot counts by kind of collection, both returns and their refusals.
#include "PreparoCodigoBarras.h"
#include "collection/HarnessCNAB.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The account and its digit are given apart here, whereas the bar code tests pass both in one
// string. The 400 return built below carries them joined and padded to eleven digits, 00014542047,
// and is matched against these two values.
void PrepararBanestesCNAB(TVizeBoleto& boleto, TVizeLayoutRemessa layout) {
    boleto.Banco().SetTipoCobranca(cobBanestes);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().SetConta(u"1454204"_qs);
    boleto.Cedente().ContaDigito = u"7"_qs;
}

// Only the title the helper numbers 1 gets interest code 1 and a percentage fine; the others carry
// code 3. One remittance thus covers both forms of the interest field. Changing these values
// changes what the reference files are compared with.
void TitulosBanestes(TVizeBoleto& boleto) {
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        t.SetCarteira(u"11"_qs);
        t.SetCodigoMora(i == 1 ? u"1"_qs : u"3"_qs);
        if (i == 1) t.CodigoMulta = cmPercentual;
    });
}

TEST(BanestesCNAB, RemittancesMatchThePublishedLayout) {
    // Each layout starts from a new boleto and new titles, so nothing set or counted while writing
    // the 400 file can reach the 240 one.
    for (const TVizeLayoutRemessa layout : {c400, c240}) {
        TVizeBoleto boleto;
        PrepararBanestesCNAB(boleto, layout);
        TitulosBanestes(boleto);
        EXPECT_REMESSA_GOLDEN(boleto, 1,
                              layout == c400 ? "collection/banks/banestes/golden/banestes400.rem"
                                             : "collection/banks/banestes/golden/banestes240.rem");
    }
}

TEST(BanestesCNAB, LotCountsByKindOfCollection) {
    TVizeBoleto boleto;
    PrepararBanestesCNAB(boleto, c240);
    TitulosBanestes(boleto);
    boleto.ListadeBoletos()[0]->SetCarteira(u"1"_qs); // discounted, written as carteira 1
    boleto.ListadeBoletos()[1]->SetCarteira(u"13"_qs);
    TVizeTitulo& terceiro = *boleto.ListadeBoletos()[2];
    // A write-off date ten days after the due date becomes code 1 and 010 days, the 1010 checked
    // below at offset 223.
    terceiro.DataBaixa = terceiro.Vencimento().addDays(10);
    for (int vez = 0; vez < 2; ++vez) { // a second file starts its counts again
        const QStringList l = GerarLinhasRemessaFixas(boleto);
        ASSERT_EQ(l.size(), 16);
        EXPECT_EQ(l[2].at(57), u'1');
        EXPECT_EQ(l[6].at(57), u'3');
        EXPECT_EQ(l[10].mid(223, 4), u"1010");
        // Interest code 3 goes with a date of eight zeros.
        EXPECT_EQ(l[10].mid(117, 9), u"300000000");
        // The last segment of the third title is number 12, as the sequence runs through the whole
        // lot, 3 x 4, and does not restart at each title.
        EXPECT_EQ(l[13].mid(8, 5), u"00012");
        const QString& trailer = l[14];
        // The lot has 14 records, the 12 segments with the lot header and trailer, followed by a
        // count of one title. Each of the three groups checked holds a single title: 99.90,
        // 2345.67 and 150.00, written in cents over 17 digits.
        EXPECT_EQ(trailer.mid(17, 12), u"000014000001");
        EXPECT_EQ(trailer.mid(29, 17), CampoZ(9990, 17));
        EXPECT_EQ(trailer.mid(75, 23), u"000001"_qs + CampoZ(234567, 17));
        EXPECT_EQ(trailer.mid(101, 23), u"000001"_qs + CampoZ(15000, 17));
    }
    // A person as beneficiary: the CPF followed by three zeros in CNAB 400.
    boleto.LayoutRemessa = c400;
    boleto.Cedente().SetTipoInscricao(pFisica);
    boleto.Cedente().SetCNPJCPF(u"529.982.247-25"_qs);
    // The sixteen characters are the type 01, the eleven digits of the CPF and the three zeros
    // that fill the space of a fourteen-digit CNPJ.
    EXPECT_EQ(GerarLinhasRemessaFixas(boleto)[1].mid(1, 16), u"0152998224725000");
}

// Positions count from 1, as in bank layouts, and each text replaces as many blanks as it has
// characters. The width holds only while a field ends within the line: six digits at 395 end
// exactly at 400. Where two fields overlap, the later one wins.
QString LinhaBanestes(int largura, std::initializer_list<std::pair<int, QString>> campos) {
    QString linha(largura, u' ');
    for (const auto& [pos, texto] : campos)
        linha.replace(pos - 1, texto.size(), texto);
    return linha;
}

// Every line, the last included, ends in CRLF, and Latin-1 keeps one byte for each column, so an
// accented letter cannot shift the fields after it. The file name is set before reading because
// the bank's refusals quote it.
void LerBanestes(TVizeBoleto& boleto, const QStringList& linhas) {
    QBuffer buffer;
    buffer.setData((linhas.join(u"\r\n"_qs) + u"\r\n"_qs).toLatin1());
    buffer.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = u"RET021.TXT"_qs;
    boleto.LerRetorno(&buffer);
}

// When nothing is thrown the result is "(nada)", which matches no expected message, so a missing
// refusal shows up as a failed comparison. Exceptions of other types pass through and fail the
// test by themselves.
QString MensagemDe(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return u"(nada)"_qs;
}

// The account in the header and the document in the title record agree with PrepararBanestesCNAB,
// so the plain file is accepted and each refusal below needs just one change in the beneficiary.
// Amounts are in cents.
QStringList RetornoBanestes400(bool comTitulo = true) {
    QStringList linhas{LinhaBanestes(400, {{1, u"02RETORNO01COBRANCA"_qs},
                                           {27, u"00014542047"_qs},
                                           {47, u"COMERCIO RIBEIRA"_qs},
                                           {77, u"021BANESTES"_qs},
                                           {95, u"120325"_qs}})};
    if (comTitulo)
        linhas << LinhaBanestes(400, {{1, u"10211222333000181"_qs},
                                      {38, u"1001"_qs},
                                      {63, u"00000001"_qs},
                                      {83, u"03"_qs},
                                      {108, u"103060325NF1001"_qs},
                                      {147, u"150425"_qs},
                                      {156, u"0000010000"_qs},
                                      {174, u"39"_qs},
                                      {176, u"0000000000250"_qs},
                                      {254, u"0000000010000"_qs},
                                      {319, u"03        "_qs}});
    // The trailer's sequence number is taken from the list before it is appended: 3 with the
    // title, 2 without it.
    linhas << LinhaBanestes(400, {{1, u"9"_qs}, {395, CampoZ(linhas.size() + 1, 6)}});
    return linhas;
}

TEST(BanestesCNAB, Return400) {
    TVizeBoleto boleto;
    PrepararBanestesCNAB(boleto, c400);
    LerBanestes(boleto, RetornoBanestes400());
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(t.NossoNumero(), u"00000001");
    EXPECT_EQ(t.NumeroDocumento.trimmed(), u"NF1001");
    EXPECT_EQ(t.DataOcorrencia, QDate(2025, 3, 6));
    EXPECT_EQ(t.DataBaixa, QDate(2025, 3, 6));
    EXPECT_EQ(t.ValorDocumento(), 100.0);
    EXPECT_EQ(t.ValorPago, 100.0);
    // The amount received is what was paid less the charge of the title: 100.00 - 2.50 = 97.50.
    EXPECT_EQ(t.ValorRecebido, 97.5);
    EXPECT_EQ(t.EspecieDoc, u"DV");
    EXPECT_EQ(t.CodigoLiquidacao, u"03");
    // The ten-character motive field is cut into five pairs. Blank pairs are kept as 00 in the
    // code list but add no description, so the two lists differ in length and must not be read by
    // the same index.
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList({u"03"_qs, u"00"_qs, u"00"_qs, u"00"_qs, u"00"_qs}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList({u"CODIGO DO SEGMENTO INVALIDO"_qs}));
    EXPECT_EQ(boleto.Cedente().Nome, u"COMERCIO RIBEIRA");

    // A header and a trailer only: no titles, and the beneficiary stays as it was.
    TVizeBoleto vazio;
    PrepararBanestesCNAB(vazio, c400);
    LerBanestes(vazio, RetornoBanestes400(false));
    EXPECT_EQ(vazio.ListadeBoletos().Count(), 0);
    EXPECT_EQ(vazio.Cedente().Nome, u"Comércio de Peças Ribeira Ltda");
    EXPECT_EQ(vazio.DataArquivo, QDate(2025, 3, 12));

    // The header alone is a file cut short: refused, nothing taken.
    TVizeBoleto soHeader;
    PrepararBanestesCNAB(soHeader, c400);
    EXPECT_THROW(LerBanestes(soHeader, RetornoBanestes400(false).mid(0, 1)), EVizeBoleto);
    EXPECT_EQ(soHeader.ListadeBoletos().Count(), 0);
    // The account is still the one set by the test, in the eleven-digit form that SetConta gives
    // to 1454204.
    EXPECT_EQ(soHeader.Cedente().Conta(), u"00001454204");

    TVizeBoleto outraConta;
    PrepararBanestesCNAB(outraConta, c400);
    outraConta.Cedente().SetConta(u"1454205"_qs);
    EXPECT_EQ(MensagemDe([&] { LerBanestes(outraConta, RetornoBanestes400()); }),
              u"Agencia\\Conta do arquivo inválido");
    TVizeBoleto outroDocumento;
    PrepararBanestesCNAB(outroDocumento, c400);
    // The account still matches here, so the refusal can only come from the document.
    outroDocumento.Cedente().SetCNPJCPF(u"11.444.777/0001-61"_qs);
    EXPECT_EQ(MensagemDe([&] { LerBanestes(outroDocumento, RetornoBanestes400()); }),
              u"CNPJ\\CPF do arquivo inválido");
}

// The operation letter in the lot header tells a return, T, from a remittance, R; passing R gives
// a file that is well formed but refused. The title is one T and U pair, and the file and due
// dates are zeros on purpose for the date rule tested below.
QStringList RetornoBanestes240(const QString& operacao = u"T"_qs) {
    return {
        LinhaBanestes(240, {{1, u"02100000"_qs},
                            {18, u"211222333000181"_qs},
                            {59, u"000001454204"_qs},
                            {73, u"COMERCIO RIBEIRA"_qs},
                            {143, u"200000000"_qs}}),
        LinhaBanestes(240, {{1, u"02100011"_qs + operacao + u"01"_qs}}),
        LinhaBanestes(240, {{1, u"0210001300001T 02"_qs},
                            {38, u"0000000191"_qs},
                            {58, u"1NF1002"_qs},
                            {74, u"00000000000000000234567"_qs},
                            {106, u"1002"_qs},
                            {133, u"2011444777000161METALURGICA"_qs},
                            {214, u"0948    12"_qs}}),
        LinhaBanestes(240, {{1, u"0210001300002U 02"_qs}, {78, u"000000000234567"_qs}}),
        LinhaBanestes(240, {{1, u"02100015"_qs}}),
        LinhaBanestes(240, {{1, u"02199999"_qs}, {18, u"000001000006"_qs}}),
    };
}

TEST(BanestesCNAB, Return240) {
    TVizeBoleto boleto;
    PrepararBanestesCNAB(boleto, c240);
    const QDate hoje = AgoraFixo().date();
    // The clock object has to live until the read is done, since today's date stands in for the
    // zero file date during the reading.
    TRelogioFixo relogio;
    LerBanestes(boleto, RetornoBanestes240());
    // A file of zero dates: the file date is today, and the titles' dates are the file's.
    EXPECT_EQ(boleto.DataArquivo, hoje);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    // The record holds ten digits, 0000000191; the last two are the check digits and are dropped.
    EXPECT_EQ(t.NossoNumero(), u"00000001");
    EXPECT_EQ(t.Carteira(), u"01");
    EXPECT_EQ(t.Vencimento(), hoje);
    EXPECT_EQ(t.DataOcorrencia, hoje);
    EXPECT_EQ(t.ValorDocumento(), 2345.67);
    EXPECT_EQ(t.ValorPago, 2345.67);
    EXPECT_EQ(t.Sacado.Pessoa, pJuridica);
    // The field has fifteen digits, and the leading zero is gone once the CNPJ is stored.
    EXPECT_EQ(t.Sacado.CNPJCPF, u"11444777000161");
    // Unlike the 400 return, the blank pairs after 09 and 48 leave no entry.
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList({u"09"_qs, u"48"_qs}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              QStringList({u"NOSSO NUMERO DUPLICADO"_qs, u"CEP INVALIDO"_qs}));
    EXPECT_EQ(t.EspecieDoc, u"NP");

    TVizeBoleto b;
    PrepararBanestesCNAB(b, c240);
    b.NomeArqRetorno = u"R.TXT"_qs;
    QStringList vazio;
    // LerRetorno240 is called directly with the lines, so each check can be reached with a list
    // altered in memory.
    EXPECT_EQ(MensagemDe([&] { b.Banco().LerRetorno240(vazio); }), u"R.TXT está vazio.");
    QStringList outroBanco = RetornoBanestes240();
    outroBanco[0].replace(0, 3, u"237"_qs);
    EXPECT_EQ(MensagemDe([&] { b.Banco().LerRetorno240(outroBanco); }),
              u"R.TXT não é um arquivo do Banestes");
    QStringList remessa = RetornoBanestes240(u"R"_qs);
    EXPECT_EQ(MensagemDe([&] { b.Banco().LerRetorno240(remessa); }), u"R.TXT não é um arquivo de retorno.");
    b.Cedente().SetConta(u"1454205"_qs);
    QStringList linhas = RetornoBanestes240();
    EXPECT_EQ(MensagemDe([&] { b.Banco().LerRetorno240(linhas); }), u"Conta do arquivo inválida.");
    // Account and document are both wrong now, and the message is about the document: that check
    // runs before the account's.
    b.Cedente().SetCNPJCPF(u"11.444.777/0001-61"_qs);
    EXPECT_EQ(MensagemDe([&] { b.Banco().LerRetorno240(linhas); }), u"CNPJ\\CPF do arquivo inválido.");
}

TEST(BanestesCNAB, NonDigitInTheKeyStops) {
    TVizeBoleto boleto;
    PrepararBanestesCNAB(boleto, c400);
    // The setter takes the letter without complaint, and it sits outside the guarded call. The
    // error comes later, when the key is computed digit by digit, and names just the offending
    // character.
    boleto.Cedente().SetConta(u"14B4204"_qs);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    t.SetNossoNumero(u"1"_qs);
    EXPECT_EQ(MensagemDe([&] { CodigoBarrasAnotado(boleto.Banco(), &t); }),
              u"'B' não é um número inteiro válido");
}

TEST(BanestesCNAB, MotiveTexts) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBanestes);
    TVizeBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 86), u"SEU NÚMERO INVÁLIDO");
    // A motive without a text of its own gives its number in two digits and "Outros Motivos", so
    // motive 0 reads as 00. Some occurrence types return an empty text instead.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 90), u"90 - Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 0), u"00 - Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 14), u"PROTESTADO");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 4), u"TARIFA DE PROTESTO");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 0), u"");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 99), u"OUTROS MOTIVOS");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoVencimentoAlterado, 1), u"");
    int textos = 0;
    // endsWith is case-sensitive, so only the generic fallback is left out. Of the 99 motives, 88
    // have a text and 11 fall back; a text added to or removed from the table must move this
    // number.
    for (int motivo = 1; motivo <= 99; ++motivo)
        if (!b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, motivo).endsWith(u"Outros Motivos"))
            ++textos;
    EXPECT_EQ(textos, 88);
}

} // namespace
} // namespace qelt::test::boleto
