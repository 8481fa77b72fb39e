// Banco do Brasil return files read into titles (fixtures built by gerar_referencias.py,
// expected descriptions written by hand).
#include "brasil/TitulosBancoBrasil.h"
#include "collection/banks/brasil/BancoBrasil.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Feeds bank return files to a TVizeBoleto and checks the titles, beneficiary data, code
// descriptions and error texts that come out. Fixture loads a stored file as bytes and LerTexto
// passes them to LerRetorno through an in-memory buffer, so a test can alter the bytes in between.
// Results are compared with stored descriptions, with literal values, or with a second component
// that read the same content. Some tests skip LerRetorno and call the bank's layout reader
// directly on a list of lines.
void LerTexto(TVizeBoleto& boleto, const QByteArray& conteudo) {
    QBuffer buffer;
    buffer.setData(conteudo);
    buffer.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&buffer);
}

// A file that can't be opened is reported here, but the test goes on with an empty array. EXPECT
// is needed because gtest's ASSERT macros return without a value and can't be used in a function
// that returns one.
QByteArray Fixture(const QString& nome) {
    QFile arquivo(TestFile(QStringLiteral("collection/banks/brasil/fixtures/") + nome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
    return arquivo.readAll();
}

TEST(BancoBrasilRetorno240, ReadsTitlesSegmentsAndMotives) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400);
    EXPECT_RETORNO_GOLDEN(boleto, "collection/banks/brasil/fixtures/brasil240.ret",
                          "collection/banks/brasil/golden/brasil240.ret.txt");
    // The component was prepared with c400, so c240 here can only have been set by the read.
    EXPECT_EQ(boleto.LayoutRemessa, c240);
    // The limit belongs to the bank object and outlives the read, so it is checked once the titles
    // are in.
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
}

// Compares against the same stored description as the full-width file, so fields cut off at the
// end of a line have to read as blanks do.
TEST(BancoBrasilRetorno240, LinesWithoutTrailingBlanksReadTheSame) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400);
    EXPECT_RETORNO_GOLDEN(boleto, "collection/banks/brasil/fixtures/brasil240_sem_brancos.ret",
                          "collection/banks/brasil/golden/brasil240.ret.txt");
}

TEST(BancoBrasilRetorno240, OtherBeneficiaryOrBankIsRefused) {
    TVizeBoleto outro;
    PrepararBoleto(outro, cobBancoDoBrasil, c400);
    // Only the CNPJ differs from the prepared beneficiary, which makes it the one possible cause
    // of the refusal.
    outro.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    try {
        LerTexto(outro, Fixture(QStringLiteral("brasil240.ret")));
        FAIL() << "another beneficiary's file read";
    } catch (const EVizeBoleto& e) {
        // The message quotes the file's own number, digits only, and not the one set on the
        // component.
        EXPECT_EQ(e.Message(), u"CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!");
    }
    // A refused file must leave no titles behind.
    EXPECT_EQ(outro.ListadeBoletos().Count(), 0);

    // Read directly by the layout: a header of another bank.
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c240);
    // The trailing space is deliberate: the message expected below shows the name without it.
    boleto.NomeArqRetorno = QStringLiteral("ret.txt ");
    QStringList linhas =
        QString::fromLatin1(Fixture(QStringLiteral("brasil240.ret"))).split(QStringLiteral("\r\n"));
    // The header starts with the three-digit bank code. Swapping three characters for three keeps
    // the other columns in place.
    linhas[0].replace(0, 3, QStringLiteral("237"));
    try {
        boleto.Banco().LerRetorno240(linhas);
        FAIL() << "another bank's file read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"ret.txt não é um arquivo de retorno do Banco do Brasil");
    }
}

TEST(BancoBrasilRetorno240, ReadsTheBeneficiaryWhenAsked) {
    // No beneficiary is prepared here, so the values checked below come from the file.
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
    boleto.LeCedenteRetorno = true;
    LerTexto(boleto, Fixture(QStringLiteral("brasil240.ret")));
    const TVizeCedente& c = boleto.Cedente();
    EXPECT_EQ(c.Nome, u"COMERCIO DE PECAS RIBEIRA LTDA");
    EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
    EXPECT_EQ(c.Convenio, u"7654321");
    EXPECT_EQ(c.Agencia(), u"1234");
    EXPECT_EQ(c.AgenciaDigito, u"5");
    // The account keeps the leading zeros of its 12-character field, while the CNPJ above gets its
    // punctuation.
    EXPECT_EQ(c.Conta(), u"000000067890");
    EXPECT_EQ(c.ContaDigito, u"1");
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
}

TEST(BancoBrasilRetorno240, NossoNumeroBySizeOfConvenio) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c240, QStringLiteral("482193"));
    TVizeBancoBrasil& layout = dynamic_cast<TVizeBancoBrasil&>(*boleto.Banco().BancoClass());
    // The 37 blanks put the number at offset 37, followed by a 20-character field: 17 digits and 3
    // blanks here, 11 digits and 9 blanks in the next line.
    const QString dezessete = QString(37, u' ') + QStringLiteral("12345678901234567   ");
    const QString onze = QString(37, u' ') + QStringLiteral("48219300123         ");
    // A 17-digit number is returned whole. From a shorter one the convênio is cut by its own
    // length: 48219300123 gives 00123 after the six digits 482193, but 9300123 after the four
    // digits 4821.
    EXPECT_EQ(layout.LerNossoNumeroRetorno240(QStringLiteral("482193"), QStringLiteral("07"), dezessete),
              u"12345678901234567");
    EXPECT_EQ(layout.LerNossoNumeroRetorno240(QStringLiteral("482193"), QStringLiteral("07"), onze),
              u"00123");
    EXPECT_EQ(layout.LerNossoNumeroRetorno240(QStringLiteral("4821"), QStringLiteral("07"), onze),
              u"9300123");

    // The 17-digit form is taken by the title even though the T segment's carteira is one character.
    QStringList linhas =
        QString::fromLatin1(Fixture(QStringLiteral("brasil240.ret"))).split(QStringLiteral("\r\n"));
    linhas.removeLast(); // the final line break
    // The new text is exactly 20 characters long, like the field it replaces, so the columns after
    // it don't move.
    linhas[3].replace(37, 20, QStringLiteral("12345678901234567   "));
    boleto.Banco().LerRetorno240(linhas);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), u"12345678901234567");
}

// One component reading file after file (titles made in the memory of the former ones, the
// layout's codes and texts found once per file) reads each as a fresh one does, and texts
// taken from former titles keep their values.
TEST(BancoBrasilRetorno, FilesReadOneAfterAnotherReadAsByAFreshComponent) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
    boleto.LeCedenteRetorno = true;
    // QString shares its data between copies, so the std::string holds an independent copy of the
    // value. Comparing the two later shows whether reading another file changed a text that was
    // still held.
    std::vector<std::pair<QString, std::string>> guardados;
    // Two of the files come round again, so each is read both early and after files of another
    // layout or convênio.
    for (const char* nome : {"brasil400_convenio7.ret", "brasil240.ret", "brasil400_convenio6.ret",
                             "brasil400_convenio7.ret", "brasil240.ret"}) {
        SCOPED_TRACE(nome);
        TVizeBoleto fresco;
        fresco.Banco().SetTipoCobranca(cobBancoDoBrasil);
        fresco.LeCedenteRetorno = true;
        const QByteArray conteudo = Fixture(QString::fromLatin1(nome));
        LerTexto(fresco, conteudo);
        LerTexto(boleto, conteudo);
        EXPECT_EQ(DescreverRetorno(boleto), DescreverRetorno(fresco));
        // Stops the test on unequal counts, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(boleto.ListadeBoletos().Count(), fresco.ListadeBoletos().Count());
        for (int i = 0; i < boleto.ListadeBoletos().Count(); ++i)
            EXPECT_EQ(boleto.ListadeBoletos()[i]->CodigoLiquidacaoDescricao,
                      fresco.ListadeBoletos()[i]->CodigoLiquidacaoDescricao);
        // Runs after the current file is read and before its texts are added, so it covers texts
        // from the earlier files only.
        for (const auto& [texto, valor] : guardados)
            EXPECT_EQ(texto.toStdString(), valor);
        // the first title's texts held here; the others' memory is free for the next file
        const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
        // value(0) gives an empty string when a title has no motive, where indexing would go out
        // of range.
        for (const QString& texto : {t.SeuNumero, t.NumeroDocumento, t.NossoNumeroArmazenado(),
                                     t.MotivoRejeicaoComando.value(0), t.CodigoLiquidacao})
            guardados.emplace_back(texto, texto.toStdString());
    }
}

TEST(BancoBrasilRetorno400, SevenDigitConvenio) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c240);
    EXPECT_RETORNO_GOLDEN(boleto, "collection/banks/brasil/fixtures/brasil400_convenio7.ret",
                          "collection/banks/brasil/golden/brasil400_convenio7.ret.txt");
    // Two titles of one file differ here, so the kind of title must be set for each record and not
    // once per file.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->CaracTitulo, tcDescontada);
    EXPECT_EQ(boleto.ListadeBoletos()[1]->CaracTitulo, tcSimples);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->CodigoLiquidacaoDescricao, u"06-Liquidação Normal");
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
}

TEST(BancoBrasilRetorno400, LinesWithoutTrailingBlanksReadTheSame) {
    for (const char* nome : {"brasil400_convenio7.ret", "brasil400_convenio6.ret"}) {
        TVizeBoleto cheio, curto;
        // The digit 6 occurs in only one of the two names, brasil400_convenio6.ret, which gets the
        // convênio 482193. The other gets 7654321.
        for (TVizeBoleto* b : {&cheio, &curto})
            PrepararBoleto(*b, cobBancoDoBrasil, c240,
                           QLatin1StringView(nome).contains(u"6") ? QStringLiteral("482193")
                                                                  : QStringLiteral("7654321"));
        const QByteArray conteudo = Fixture(QString::fromLatin1(nome));
        QByteArrayList linhas = conteudo.split('\n');
        // Splitting at the line feed leaves the carriage return at the end of each line. It has to
        // go first, or the blanks before it would not be seen as trailing. The join below puts
        // both characters back.
        for (QByteArray& linha : linhas) {
            linha.chop(linha.endsWith('\r') ? 1 : 0);
            while (linha.endsWith(' '))
                linha.chop(1);
        }
        LerTexto(cheio, conteudo);
        LerTexto(curto, linhas.join("\r\n"));
        EXPECT_EQ(DescreverRetorno(curto), DescreverRetorno(cheio)) << nome;
        // Two empty lists would also compare equal, so at least one title must have been read.
        EXPECT_GT(curto.ListadeBoletos().Count(), 0) << nome;
    }
}

TEST(BancoBrasilRetorno400, SixDigitConvenio) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c240, QStringLiteral("482193"));
    EXPECT_RETORNO_GOLDEN(boleto, "collection/banks/brasil/fixtures/brasil400_convenio6.ret",
                          "collection/banks/brasil/golden/brasil400_convenio6.ret.txt");
}

TEST(BancoBrasilRetorno400, ConvenioFromTheHeaderChoosesTheReader) {
    TVizeBoleto boleto;
    // No convênio is set before the read. The beneficiary fields and the ten-digit nosso número
    // below depend on the one found in the file.
    boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
    boleto.LeCedenteRetorno = true;
    LerTexto(boleto, Fixture(QStringLiteral("brasil400_convenio7.ret")));
    EXPECT_EQ(boleto.Cedente().Convenio, u"7654321");
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"7654321");
    EXPECT_EQ(boleto.Cedente().Conta(), u"000000067890");
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), u"0000000001");
}

TEST(BancoBrasilRetorno400, OtherAccountIsRefused) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c240);
    // The account is changed after the standard preparation, so it alone makes the file foreign.
    boleto.Cedente().SetConta(QStringLiteral("11111"));
    EXPECT_THROW(LerTexto(boleto, Fixture(QStringLiteral("brasil400_convenio7.ret"))), EVizeBoleto);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
}

TEST(BancoBrasilRetorno400, SixDigitReaderStopsOnAMotiveThatIsNotANumber) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c240, QStringLiteral("482193"));
    QByteArray conteudo = Fixture(QStringLiteral("brasil400_convenio6.ret"));
    // A 400-character record and its two line-break characters take 402 bytes, so offset 402 + 80
    // is columns 81 and 82 of the second line.
    conteudo.replace(402 + 80, 2, "XY");
    EXPECT_THROW(LerTexto(boleto, conteudo), qelt::Exception);
    // The exception leaves the reader halfway, yet the bank object must still have its limit of 10
    // for whatever is done next.
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
}

} // namespace
} // namespace qelt::test::boleto
