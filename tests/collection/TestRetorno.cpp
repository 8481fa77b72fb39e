/*
 * Feeds CNAB 400 and CNAB 240 return files to the component and checks both what is read and what
 * is refused. Whole files go through LerRetorno, which finds out the layout, stores it in
 * LayoutRemessa and rebuilds the title list; some tests call LerRetorno400 on the bank directly to
 * see that reader's own checks. Refusals arrive as EVizeBoleto, and the tests compare the message,
 * often with its line and field, and the number of titles left in the list. Damaged files are made
 * in memory by changing characters or lines of base400.ret and base240.ret.
 */
#include "BancoTeste.h"
#include "HarnessCNAB.h"
#include "collection/BancoFactory.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace qelt::collection;
using namespace qelt::test::boleto;

namespace {

// Bank 999 reading returns: an account of 5 characters in CNAB 400 details, a few
// occurrence codes and motive texts that name what they were given.
class TBancoTesteRetorno : public TBancoTeste {
public:
    using TBancoTeste::TBancoTeste;
    int TamanhoContaRetorno() override { return 5; }
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int codigo) override {
        switch (codigo) {
        case 2:
            return toRetornoRegistroConfirmado;
        case 3:
            return toRetornoRegistroRecusado;
        case 6:
            return toRetornoLiquidado;
        case 19:
            return toRetornoRecebimentoInstrucaoProtestar;
        default:
            // Codes not listed keep the base bank's answer.
            return TBancoTeste::CodOcorrenciaToTipo(codigo);
        }
    }
    // Motive codes come as a number or as text. This overload fills the number to 2 digits,
    // "Motivo 03 de ...", and the other adds "(texto)", so the description shows which one the
    // reader called.
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia tipo, int codigo) override {
        return QStringLiteral("Motivo %1 de %2")
            .arg(codigo, 2, 10, QLatin1Char('0'))
            .arg(TipoOcorrenciaNome(tipo));
    }
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia tipo, const QString& codigo) override {
        return QStringLiteral("Motivo %1 (texto) de %2").arg(codigo, TipoOcorrenciaNome(tipo));
    }
};

class Retorno : public ::testing::Test {
protected:
    void SetUp() override {
        TVizeBancoFactory::Registrar({cobBancoSulcredi},
                                     [](TVizeBanco* b) { return std::make_unique<TBancoTesteRetorno>(b); });
        boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
        // The fixtures' headers carry this beneficiary's data; with another company code the
        // reader refuses them, as CodigoDaEmpresaDiferente shows.
        PreencherCedentePadrao(boleto);
    }
    void TearDown() override { TVizeBancoFactory::Remover(cobBancoSulcredi); }
    // Gives the message of a refusal, or an empty text when the file was read; exceptions of other
    // types pass through and fail the test.
    QString Erro(const char* fixture) {
        try {
            LerRetornoArquivo(boleto, QString::fromLatin1(fixture));
        } catch (const EVizeBoleto& e) {
            return e.Message();
        }
        return {};
    }
    TVizeBoleto boleto;
};

} // namespace

TEST_F(Retorno, CNAB400PeloHarness) {
    EXPECT_RETORNO_GOLDEN(boleto, "collection/fixtures/base400.ret", "collection/golden/base400.ret.txt");
    EXPECT_EQ(boleto.LayoutRemessa, c400);
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), pJuridica);
}

TEST_F(Retorno, CNAB240PeloHarness) {
    EXPECT_RETORNO_GOLDEN(boleto, "collection/fixtures/base240.ret", "collection/golden/base240.ret.txt");
    EXPECT_EQ(boleto.LayoutRemessa, c240);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    EXPECT_EQ(boleto.ListadeBoletos()[1]->CaracTitulo, tcDescontada);
}

// A file read over the titles of another (whose memory the new titles take) gives the titles
// a fresh component gives: nothing of the former ones stays, with fewer titles or more.
TEST_F(Retorno, ArquivoLidoSobreOutroDaOsTitulosDeUmComponenteNovo) {
    const QString arquivos[] = {QStringLiteral("collection/fixtures/base400.ret"),
                                QStringLiteral("collection/fixtures/base240.ret")};
    // Both orders are run: 5 titles replaced by 2, and 2 replaced by 5.
    for (int primeiro = 0; primeiro < 2; ++primeiro) {
        const QString& antes = arquivos[primeiro];
        const QString& depois = arquivos[1 - primeiro];
        SCOPED_TRACE(depois.toStdString());
        TVizeBoleto fresco;
        fresco.Banco().SetTipoCobranca(cobBancoSulcredi);
        PreencherCedentePadrao(fresco);
        LerRetornoArquivo(fresco, depois);

        LerRetornoArquivo(boleto, antes);
        ASSERT_GT(boleto.ListadeBoletos().Count(), 0);
        // Marks written by hand: one of them found after the second reading would be left over
        // from the first titles.
        for (const auto& t : boleto.ListadeBoletos()) {
            t->Sacado.NomeSacado = QStringLiteral("Pagador anterior");
            t->Mensagem.append(QStringLiteral("mensagem anterior"));
            t->MotivoRejeicaoComando.append(QStringLiteral("99"));
            t->ValorPago = 1.23;
        }
        LerRetornoArquivo(boleto, depois);
        // The titles' lines (the file's own data is the component's, not the titles').
        auto titulos = [](TVizeBoleto& b) {
            const QByteArray d = DescreverRetorno(b);
            return d.mid(d.indexOf('\n') + 1).toStdString();
        };
        EXPECT_EQ(titulos(boleto), titulos(fresco));
        for (const auto& t : boleto.ListadeBoletos()) {
            EXPECT_TRUE(t->Sacado.NomeSacado.isEmpty());
            EXPECT_TRUE(t->Mensagem.isEmpty());
            EXPECT_EQ(t->VIZeBoleto(), &boleto);
        }
    }
}

TEST_F(Retorno, SoCabecalhoETraillerDeixaAListaVazia) {
    // A title is there beforehand, so a count of 0 means that the reading emptied the list and not
    // that it was empty all along.
    boleto.CriarTituloNaLista();
    LerRetornoArquivo(boleto, QStringLiteral("collection/fixtures/vazio400.ret"));
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
}

TEST_F(Retorno, ArquivoDeOutroBanco) {
    // The name goes into the messages; the records come from linhas.
    boleto.NomeArqRetorno = QStringLiteral("x.ret");
    boleto.CriarTituloNaLista();
    // Empty parts are skipped, so a line break at the end does not count as a further record.
    QStringList linhas = QString::fromLatin1(qelt::test::ReadFile(qelt::test::TestFile(
                                                 QStringLiteral("collection/fixtures/outrobanco400.ret"))))
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    try {
        // Called on the bank directly, this reader makes its own check of the bank number before
        // it touches the list.
        boleto.Banco().LerRetorno400(linhas);
        FAIL();
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"x.retnão é um arquivo de retorno do Banco Teste");
    }
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1); // untouched
    // Through the component the other bank is refused before the layout reads it.
    EXPECT_TRUE(
        Erro("collection/fixtures/outrobanco400.ret")
            .startsWith(u"Arquivo de retorno de banco diferente do Cedente: o arquivo x.ret é do banco 341"));
}

TEST_F(Retorno, CodigoDaEmpresaDiferente) {
    boleto.Cedente().CodigoCedente = QStringLiteral("999");
    boleto.CriarTituloNaLista();
    QStringList linhas =
        QString::fromLatin1(
            qelt::test::ReadFile(qelt::test::TestFile(QStringLiteral("collection/fixtures/base400.ret"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The company code is compared before the list is cleared, so the title made above is still
    // there.
    EXPECT_THROW(boleto.Banco().LerRetorno400(linhas), EVizeBoleto);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
    try {
        boleto.Banco().LerRetorno400(linhas);
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Código da Empresa do arquivo inválido");
    }
}

TEST_F(Retorno, ContaDoCedenteConfereComoNumero) {
    // Accounts are compared as numbers: 000067890 equals the file's 67890, which is read with 5
    // characters because of TamanhoContaRetorno, and 67891 does not.
    for (const auto& [conta, aceita] :
         {std::pair{"67890", true}, std::pair{"000067890", true}, std::pair{"67891", false}}) {
        SCOPED_TRACE(conta);
        QStringList linhas =
            QString::fromLatin1(
                qelt::test::ReadFile(qelt::test::TestFile(QStringLiteral("collection/fixtures/base400.ret"))))
                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        boleto.Cedente().SetConta(QString::fromLatin1(conta));
        if (aceita)
            EXPECT_NO_THROW(boleto.Banco().LerRetorno400(linhas));
        else
            EXPECT_THROW(boleto.Banco().LerRetorno400(linhas), EVizeBoleto);
    }
}

TEST_F(Retorno, LeCedenteDoArquivo) {
    TVizeCedente& c = boleto.Cedente();
    // Code and account differ from the file on purpose: with LeCedenteRetorno on they are
    // overwritten instead of refused.
    c.CodigoCedente = QStringLiteral("999");
    c.SetConta(QStringLiteral("11111"));
    c.Nome.clear();
    boleto.LeCedenteRetorno = true;
    LerRetornoArquivo(boleto, QStringLiteral("collection/fixtures/base400.ret"));
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 5);
    EXPECT_EQ(c.CodigoCedente, u"00000000000000123456");
    EXPECT_EQ(c.Nome, u"COMERCIO DE PECAS RIBEIRA LTDA");
    // The account has 5 digits in the file and is stored filled to 10, as SetConta does.
    EXPECT_EQ(c.Conta(), u"0000067890");
    EXPECT_EQ(c.ContaDigito, u"1");
    EXPECT_EQ(c.AgenciaDigito, u"0");
    EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");

    // This component starts without a beneficiary's data, so the name, document, agreement and
    // account checked below come from the CNAB 240 file.
    TVizeBoleto outro;
    TVizeBancoFactory::Registrar({cobBancoSulcredi},
                                 [](TVizeBanco* b) { return std::make_unique<TBancoTesteRetorno>(b); });
    outro.Banco().SetTipoCobranca(cobBancoSulcredi);
    outro.LeCedenteRetorno = true;
    LerRetornoArquivo(outro, QStringLiteral("collection/fixtures/base240.ret"));
    EXPECT_EQ(outro.Cedente().Nome, u"COMERCIO DE PECAS RIBEIRA LTDA");
    EXPECT_EQ(outro.Cedente().CNPJCPF(), u"11.222.333/0001-81");
    EXPECT_EQ(outro.Cedente().Convenio, u"00000000000007654321");
    EXPECT_EQ(outro.Cedente().Agencia(), u"1234");
    EXPECT_EQ(outro.Cedente().Conta(), u"0000067890");
    EXPECT_EQ(outro.Cedente().TipoInscricao(), pJuridica);
}

TEST_F(Retorno, ValidarDadosRetorno) {
    TVizeBanco& banco = boleto.Banco();
    // The hyphen keeps the text as written; the comparison takes its digits, 0067890, as the
    // number 67890.
    boleto.Cedente().SetConta(QStringLiteral("00-67890"));
    EXPECT_EQ(boleto.Cedente().Conta(), u"00-67890");
    EXPECT_TRUE(banco.ValidarDadosRetorno(QStringLiteral("1234"), QStringLiteral("67890")));
    auto erro = [&](const QString& agencia, const QString& conta, const QString& doc,
                    bool codigo) -> QString {
        try {
            banco.ValidarDadosRetorno(agencia, conta, doc, codigo);
        } catch (const EVizeBoleto& e) {
            return e.Message();
        }
        return {};
    };
    EXPECT_EQ(erro(QStringLiteral("1234"), QStringLiteral("67891"), {}, false),
              u"Agencia: 1234 \\ Conta: 67891 do arquivo não correspondem aos dados do Cedente!");
    EXPECT_EQ(erro(QStringLiteral("1235"), QStringLiteral("67890"), {}, false).isEmpty(), false);
    // Empty agency and account are not compared, so the document can be checked alone.
    EXPECT_EQ(erro({}, {}, QStringLiteral("11222333000182"), false),
              u"CNPJ\\CPF: 11222333000182 do arquivo não corresponde aos dados do Cedente!");
    EXPECT_TRUE(erro({}, {}, QStringLiteral("11222333000181"), false).isEmpty());
    // With the last argument true the second one is compared with CodigoCedente, 123456, instead
    // of the account; leading zeros do not count here either.
    EXPECT_TRUE(erro(QStringLiteral("01234"), QStringLiteral("000123456"), {}, true).isEmpty());
    EXPECT_FALSE(erro(QStringLiteral("01234"), QStringLiteral("123457"), {}, true).isEmpty());
    // With this flag the file's data replaces the beneficiary's, so there is nothing to compare
    // and differing values pass.
    boleto.LeCedenteRetorno = true;
    EXPECT_TRUE(erro(QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"), false).isEmpty());
}

TEST_F(Retorno, NossoNumeroCompletoEPosicoes) {
    TVizeBancoClass& b = *boleto.Banco().BancoClass();
    // 70 blanks put the first digit in column 71; the bank's width of 11 decides how many are
    // taken.
    const QString linha = QString(70, u' ') + QStringLiteral("123456789012345");
    EXPECT_EQ(b.DefineNossoNumeroRetorno(linha), u"12345678901");
    // The positions depend on LayoutRemessa, which a reading sets by itself and this test sets by
    // hand.
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(b.DefinePosicaoNossoNumeroRetorno(), 46);
    EXPECT_EQ(b.PosicaoCarteiraRetorno(), 39);
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(b.PosicaoCarteiraRetorno(), 22);
}

TEST_F(Retorno, ArquivoQueNaoECNAB) {
    QBuffer vazio;
    vazio.open(QIODevice::ReadOnly);
    try {
        boleto.LerRetorno(&vazio);
        FAIL();
    } catch (const EVizeBoleto& e) {
        // The empty line in the message is where the file name would be: NomeArqRetorno has not
        // been set here.
        EXPECT_EQ(e.Message(), u"O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar");
    }
    // 11 characters fit neither layout, so the file cannot be taken for CNAB 240 or 400.
    QByteArray curto("linha curta\r\n");
    QBuffer buffer(&curto);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(boleto.LerRetorno(&buffer), EVizeBoleto);
    // Without a device LerRetorno has to open the file named here, so the name is required.
    boleto.NomeArqRetorno.clear();
    try {
        boleto.LerRetorno();
        FAIL();
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"NomeArqRetorno deve ser informado.");
    }
}

namespace {

// The fixture with the trailing blanks of every line removed, as banks often send it.
QByteArray SemBrancosNoFim(const QString& fixture) {
    QByteArrayList linhas = qelt::test::ReadFile(qelt::test::TestFile(fixture)).split('\n');
    for (QByteArray& linha : linhas) {
        // Takes off the \r left by the split as well. It would also strip blanks at the start, but
        // a CNAB 240 record starts with its bank number.
        linha = linha.trimmed();
        while (linha.endsWith(' '))
            linha.chop(1);
    }
    return linhas.join("\r\n");
}

} // namespace

TEST_F(Retorno, LinhasSemBrancosNoFimSaoLidasIgual) {
    // CNAB 240 lines end in blanks (CNAB 400 ones in their sequence number).
    const QString fixture = QStringLiteral("collection/fixtures/base240.ret");
    QByteArray conteudo = SemBrancosNoFim(fixture);
    // Without trailing blanks in the fixture the test would prove nothing.
    ASSERT_LT(conteudo.size(), qelt::test::ReadFile(qelt::test::TestFile(fixture)).size());
    QBuffer buffer(&conteudo);
    buffer.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&buffer);
    EXPECT_EQ(boleto.LayoutRemessa, c240);
    EXPECT_GOLDEN(DescreverRetorno(boleto), QStringLiteral("collection/golden/base240.ret.txt"));
}

namespace {

// Returns the records without their line ends and without empty lines at the end, so index i is
// the record that messages call line i + 1.
QByteArrayList LinhasFixture(const char* fixture) {
    QByteArrayList linhas =
        qelt::test::ReadFile(qelt::test::TestFile(QString::fromLatin1(fixture))).split('\n');
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// Reads the bytes as a return file and gives the message of the refusal, empty when it was read.
// conteudo is a copy of the caller's bytes; the QBuffer works on it without owning it, so it has
// to live until the reading ends.
QString ErroDoConteudo(TVizeBoleto& boleto, QByteArray conteudo) {
    QBuffer buffer(&conteudo);
    buffer.open(QIODevice::ReadOnly);
    try {
        boleto.LerRetorno(&buffer);
    } catch (const EVizeBoleto& e) {
        return e.Message();
    }
    return {};
}

} // namespace

// A file cut short, with a line missing, short or overlong is refused whole, naming the line;
// the titles read before stay as they were.
TEST_F(Retorno, ArquivoIncompletoOuComLinhaFormaErradaEhRecusado) {
    const QByteArrayList l400 = LinhasFixture("collection/fixtures/base400.ret");
    const QByteArrayList l240 = LinhasFixture("collection/fixtures/base240.ret");
    // The expected messages rest on these sizes: 8 records are a header, 6 details and a trailer;
    // 9 are file header, lot header, 5 segments, lot trailer and file trailer.
    ASSERT_EQ(l400.size(), 8);
    ASSERT_EQ(l240.size(), 9);
    // Both helpers take the list by value, so l400 and l240 stay whole for the next case.
    auto sem = [](QByteArrayList l, int i) {
        l.removeAt(i);
        return l;
    };
    auto trocar = [](QByteArrayList l, int i, const QByteArray& linha) {
        l[i] = linha;
        return l;
    };
    const struct {
        QByteArrayList linhas;
        const char* erro;
    } casos[] = {
        {sem(l400, 7), "linha 7: falta o registro trailer"},
        {sem(l400, 2), "linha 7: o trailer indica 8 registros e o arquivo tem 7"},
        // a CNAB 400 record ends in its sequence number (395-400), the first field off its place
        {trocar(l400, 4, l400[4].left(300)),
         "linha 5: coluna 301: campo número sequencial do registro (posições 395 a 400): linha com 300 "
         "caracteres; o layout tem 400"},
        {trocar(l400, 4, l400[4] + "0000000001"),
         "linha 5: coluna 401: campo número sequencial do registro (posições 395 a 400): linha com 410 "
         "caracteres; o layout tem 400"},
        {trocar(l400, 4, QByteArray()), "linha 5: linha com 0 caracteres"},
        {sem(l240, 8), "linha 8: falta o trailer de arquivo"},
        {sem(l240, 3), "linha 7: o trailer do lote indica 7 registros e o lote tem 6"},
        {sem(sem(l240, 7), 3), "linha 7: falta o trailer do lote (registro 5) iniciado na linha 2"},
        {trocar(l240, 3, l240[3].left(200) + QByteArray(40, '9') + "9"),
         "linha 4: coluna 241: linha com 241 caracteres"},
    };
    for (const auto& c : casos) {
        // Leaves exactly one title from before; a refused file must neither add to the list nor
        // clear it.
        boleto.ListadeBoletos().Clear();
        boleto.CriarTituloNaLista();
        const QString erro = ErroDoConteudo(boleto, c.linhas.join("\r\n") + "\r\n");
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Arquivo de retorno recusado: "))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().Count(), 1) << c.erro;
    }
    // The whole files still read.
    EXPECT_TRUE(ErroDoConteudo(boleto, l400.join("\r\n")).isEmpty());
    // Lines may end in \n alone, and the last one needs no line end.
    EXPECT_TRUE(ErroDoConteudo(boleto, l240.join("\n")).isEmpty());
}

// A UTF-8 file is read by characters when each line has the layout's width, else refused;
// one "Ç" no longer shifts the fields after it.
TEST_F(Retorno, ArquivoUtf8SoComLarguraEmCaracteres) {
    const QByteArrayList l400 = LinhasFixture("collection/fixtures/base400.ret");
    // Column 45 is blank in this record, so writing "Ç" there changes none of the values compared
    // below.
    ASSERT_EQ(l400[1].at(44), ' ');
    LerRetornoArquivo(boleto, QStringLiteral("collection/fixtures/base400.ret"));
    QStringList esperado;
    for (int i = 0; i < boleto.ListadeBoletos().Count(); ++i) {
        TVizeTitulo& t = *boleto.ListadeBoletos()[i];
        esperado << t.NossoNumero() + u'|' + QString::number(t.ValorDocumento(), 'f', 2) + u'|' +
                        QString::number(t.ValorRecebido, 'f', 2);
    }
    ASSERT_FALSE(esperado.isEmpty());

    QByteArrayList trocada = l400;
    // In UTF-8 "Ç" takes 2 bytes: 44 + 1 + 355 = 400 characters in 401 bytes, so the width has to
    // be counted in characters.
    trocada[1] = l400[1].left(44) + "\xc3\x87" + l400[1].mid(45); // 400 characters, 401 bytes
    ASSERT_TRUE(ErroDoConteudo(boleto, trocada.join("\r\n")).isEmpty());
    QStringList lido;
    for (int i = 0; i < boleto.ListadeBoletos().Count(); ++i) {
        TVizeTitulo& t = *boleto.ListadeBoletos()[i];
        lido << t.NossoNumero() + u'|' + QString::number(t.ValorDocumento(), 'f', 2) + u'|' +
                    QString::number(t.ValorRecebido, 'f', 2);
    }
    // The compared fields lie after column 45, where a reader going by bytes would find them one
    // place off.
    EXPECT_EQ(lido, esperado);

    QByteArrayList inserida = l400;
    // Nothing is taken out here, so the sequence number moves from columns 395-400 to 396-401.
    inserida[1] = l400[1].left(44) + "\xc3\x87" + l400[1].mid(44); // 401 characters
    const QString erro = ErroDoConteudo(boleto, inserida.join("\r\n"));
    EXPECT_TRUE(erro.contains(QStringLiteral(
        "linha 2: coluna 401: campo número sequencial do registro (posições 395 a 400): arquivo "
        "em UTF-8 com 401 caracteres na linha; o layout tem 400")))
        << erro.toStdString();
}

namespace {

// The lines with the characters from pos (1-based) on replaced by texto.
QByteArrayList ComCampo(QByteArrayList linhas, int linha, int pos, const QByteArray& texto) {
    // linha is an index from 0 and pos a column from 1, as in the messages. As many characters are
    // replaced as texto has, so the record keeps its width and the case tests the field and not
    // the line length.
    linhas[linha].replace(pos - 1, texto.size(), texto);
    return linhas;
}

} // namespace

// Counts, fields and dates that cannot be read are refused naming line and field: a blank
// count no longer skips its check, a letter in an amount no longer reads as 0.00, a sign
// no longer makes it negative, and 31/02 is no longer "no due date".
TEST_F(Retorno, CamposQueNaoSeLeemRecusamOArquivo) {
    const QByteArrayList l400 = LinhasFixture("collection/fixtures/base400.ret");
    const QByteArrayList l240 = LinhasFixture("collection/fixtures/base240.ret");
    // Record counts must be filled and above zero, amounts may hold digits only, and dates must
    // exist in the calendar: 310225 is 31 February 2025 as DDMMYY, and 31042025 is 31 April 2025
    // as DDMMYYYY.
    const struct {
        QByteArrayList linhas;
        const char* erro;
    } casos[] = {
        {ComCampo(l400, 7, 395, "      "),
         "linha 8: campo número sequencial do registro (posições 395 a 400) vazio ou zero"},
        {ComCampo(l400, 7, 395, "000000"),
         "linha 8: campo número sequencial do registro (posições 395 a 400) vazio ou zero"},
        {ComCampo(l400, 7, 395, "00000A"),
         "linha 8: campo número sequencial do registro (posições 395 a 400) \"00000A\": não é um número"},
        {ComCampo(l400, 1, 153, "00000000150O0"),
         "linha 2: campo valor do título (posições 153 a 165) \"00000000150O0\": não é um número"},
        {ComCampo(l400, 1, 254, "-000000001525"),
         "linha 2: campo valor recebido (posições 254 a 266) \"-000000001525\""},
        {ComCampo(l400, 1, 254, "0000000 01525"), "linha 2: campo valor recebido (posições 254 a 266)"},
        {ComCampo(l400, 1, 147, "310225"),
         "linha 2: campo vencimento (posições 147 a 152) \"310225\": data inválida"},
        {ComCampo(l240, 8, 24, "      "),
         "linha 9: campo quantidade de registros do arquivo (posições 24 a 29) vazio ou zero"},
        {ComCampo(l240, 8, 18, "      "),
         "linha 9: campo quantidade de lotes do arquivo (posições 18 a 23) vazio"},
        {ComCampo(l240, 8, 18, "00000X"),
         "linha 9: campo quantidade de lotes do arquivo (posições 18 a 23) \"00000X\""},
        {ComCampo(l240, 3, 82, "0000000000150-0"),
         "linha 4: campo valor nominal do título (posições 82 a 96)"},
        {ComCampo(l240, 4, 78, "00000000001525O"),
         "linha 5: campo valor pago pelo pagador (posições 78 a 92)"},
        {ComCampo(l240, 3, 74, "31022025"),
         "linha 4: campo vencimento (posições 74 a 81) \"31022025\": data inválida"},
        {ComCampo(l240, 4, 146, "31042025"),
         "linha 5: campo data do crédito (posições 146 a 153) \"31042025\": data inválida"},
        {ComCampo(l240, 3, 58, " "), "linha 4: campo carteira (característica) (posições 58 a 58) vazio"},
    };
    for (const auto& c : casos) {
        boleto.ListadeBoletos().Clear();
        boleto.CriarTituloNaLista();
        const QString erro = ErroDoConteudo(boleto, c.linhas.join("\r\n") + "\r\n");
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Arquivo de retorno recusado: "))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << c.erro << " / " << erro.toStdString();
        // At most the title made above may be left; the refused file adds none to it.
        EXPECT_LE(boleto.ListadeBoletos().Count(), 1) << c.erro;
    }
}

// The lot trailer (record 5): every lot is closed by one whose count of records agrees,
// and totals that are filled agree with the lot's T segments (150.00 and 2,345.67).
TEST_F(Retorno, TrailerDoLoteEhConferido) {
    const QByteArrayList l240 = LinhasFixture("collection/fixtures/base240.ret");
    // Bank 999, lot 0001, record type 5: index 7 is the lot trailer, so the edits below meet the
    // right record.
    ASSERT_EQ(l240[7].left(8), "99900015");
    QByteArrayList semTrailerDoLote = l240;
    semTrailerDoLote.removeAt(7);
    // After the removal index 7 is the file trailer; its count is lowered from 9 to 8 so that the
    // file count agrees and the missing lot trailer is what gets refused.
    semTrailerDoLote = ComCampo(semTrailerDoLote, 7, 24, "000008");
    // Column 8 holds the record type: turning the lot header into a 3 leaves a detail before any
    // lot was opened.
    QByteArrayList loteSemHeader = ComCampo(l240, 1, 8, "3");
    // The lot has 7 records with its header and trailer, and 2 titles worth 150.00 + 2345.67 =
    // 2495.67. Counts and totals are summed over the trailer's groups, so 1 and 2 titles give 3; a
    // total one cent higher, 2495.68, is refused.
    const struct {
        QByteArrayList linhas;
        const char* erro;
    } recusados[] = {
        {ComCampo(l240, 7, 18, "000006"), "linha 8: o trailer do lote indica 6 registros e o lote tem 7"},
        {ComCampo(l240, 7, 18, "00000A"),
         "linha 8: campo quantidade de registros do lote (posições 18 a 23) \"00000A\""},
        {semTrailerDoLote, "linha 8: falta o trailer do lote (registro 5) iniciado na linha 2"},
        {loteSemHeader, "linha 2: registro detalhe (registro 3) fora de um lote"},
        {ComCampo(l240, 7, 24, "000003"), "linha 8: o trailer do lote totaliza 3 títulos (campos de "
                                          "quantidade, posições 24 a 98) e o lote tem 2"},
        {ComCampo(ComCampo(l240, 7, 24, "000001"), 7, 47, "000002"), "o trailer do lote totaliza 3 títulos"},
        {ComCampo(l240, 7, 30, "00000000000249568"),
         "linha 8: o trailer do lote totaliza 2495,68 (campos de valor total, posições 30 a 115) e os "
         "títulos do lote somam 2495,67"},
        {ComCampo(l240, 7, 30, "0000000000024956 "),
         "linha 8: campo valor total dos títulos do lote (posições 30 a 46)"},
    };
    for (const auto& c : recusados) {
        boleto.ListadeBoletos().Clear();
        boleto.CriarTituloNaLista();
        const QString erro = ErroDoConteudo(boleto, c.linhas.join("\r\n"));
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << c.erro << " / " << erro.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().Count(), 1) << c.erro;
    }
    // Filled totals that agree, split over two portfolios, the count of details alone (as
    // some banks write it) and a lot count left blank (not filled, not checked) are read.
    const QByteArrayList aceitos[] = {
        ComCampo(ComCampo(l240, 7, 24, "000002"), 7, 30, "00000000000249567"),
        ComCampo(
            ComCampo(ComCampo(ComCampo(l240, 7, 24, "000001"), 7, 30, "00000000000015000"), 7, 47, "000001"),
            7, 53, "00000000000234567"),
        ComCampo(l240, 7, 18, "000005"),
        ComCampo(l240, 7, 18, "      "),
    };
    for (const QByteArrayList& linhas : aceitos) {
        EXPECT_EQ(ErroDoConteudo(boleto, linhas.join("\r\n")), QString());
        // The title made by hand for the last refused case is gone: both titles come from the
        // file.
        EXPECT_EQ(boleto.ListadeBoletos().Count(), 2);
    }
}

// A CNAB 240 line that lost its trailing blanks is read; one cut inside its data is refused.
TEST_F(Retorno, LinhaCNAB240CortadaNosDadosEhRecusada) {
    const QByteArrayList l240 = LinhasFixture("collection/fixtures/base240.ret");
    const struct {
        int linha, largura;
        const char* erro;
    } casos[] = {
        {4, 85,
         "linha 5: linha cortada com 85 caracteres, dentro dos seus dados (o registro tem dados até a "
         "posição 153)"},
        {3, 200, "linha 4: linha cortada com 200 caracteres"},
        {8, 25, "linha 9: linha cortada com 25 caracteres"},
        {7, 20, "linha 8: campo quantidade de registros do lote (posições 18 a 23) \"000   \""},
    };
    for (const auto& c : casos) {
        QByteArrayList linhas = l240;
        linhas[c.linha] = linhas[c.linha].left(c.largura);
        boleto.ListadeBoletos().Clear();
        boleto.CriarTituloNaLista();
        const QString erro = ErroDoConteudo(boleto, linhas.join("\r\n"));
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << c.erro << " / " << erro.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().Count(), 1) << c.erro;
    }
}

// A file of another bank names the bank found and the one configured; with
// LeCedenteRetorno an unknown bank is refused by name.
TEST_F(Retorno, BancoDoArquivoDiferenteOuDesconhecido) {
    boleto.NomeArqRetorno = QStringLiteral("outro.ret");
    EXPECT_EQ(
        Erro("collection/fixtures/outrobanco400.ret"),
        u"Arquivo de retorno de banco diferente do Cedente: o arquivo outro.ret é do banco 341 e o banco "
        u"configurado é 999 (Banco Teste)");
    // From here the bank is looked up by the file's number: 998 belongs to no known bank, which is
    // told apart from a code that is not a number, 9X8.
    boleto.LeCedenteRetorno = true;
    QByteArrayList desconhecido = LinhasFixture("collection/fixtures/base400.ret");
    // Offset 76 is column 77, where the CNAB 400 header has the bank number.
    desconhecido[0].replace(76, 3, "998");
    EXPECT_EQ(ErroDoConteudo(boleto, desconhecido.join("\r\n")),
              u"Arquivo de retorno outro.ret recusado: linha 1: banco 998 do arquivo desconhecido (banco "
              u"configurado: 999 (Banco Teste))");
    desconhecido[0].replace(76, 3, "9X8");
    EXPECT_TRUE(ErroDoConteudo(boleto, desconhecido.join("\r\n"))
                    .contains(u"linha 1: campo código do banco (posições 77 a 79) \"9X8\""));
}

TEST(BoletoOcorrencias, ListasDeRemessaERetorno) {
    // The lists come from static methods and need no component. They part the enumeration's 345
    // events into 91 and 253, with toTipoOcorrenciaNenhum in neither.
    const TVizeOcorrenciasRemessa remessa = TVizeBoleto::GetOcorrenciasRemessa();
    const TVizeOcorrenciasRetorno retorno = TVizeBoleto::GetOcorrenciasRetorno();
    ASSERT_EQ(remessa.size(), 91);
    ASSERT_EQ(retorno.size(), 253);
    EXPECT_EQ(remessa.first().Tipo, toRemessaRegistrar);
    EXPECT_EQ(remessa.first().Descricao, u"Remessa Registrar");
    EXPECT_EQ(retorno.first().Tipo, toRetornoAbatimentoCancelado);
    EXPECT_EQ(retorno.last().Tipo, toRetornoAlteracaoQuantidadeParcela);
    for (const auto& o : retorno)
        EXPECT_NE(o.Tipo, toTipoOcorrenciaNenhum);
}

// A line its layout does not read is listed in the return's report by number and type; the
// titles are the ones the file holds either way.
TEST_F(Retorno, LinhaQueOLayoutNaoLeVaiParaORelatorio) {
    // Joins the lines with \n alone; linhas below splits at \n and leaves a \r where there is one,
    // so an unchanged list gives back the fixture's bytes.
    const auto ler = [this](const QList<QByteArray>& linhas) {
        QByteArray bytes = linhas.join('\n');
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        boleto.LerRetorno(&buffer);
        return boleto.ListadeBoletos().Count();
    };
    const auto linhas = [](const char* fixture) {
        return qelt::test::ReadFile(qelt::test::TestFile(QString::fromLatin1(fixture))).split('\n');
    };

    // CNAB 400: the optional detail (type 4, read) turned into a type no reader has
    QList<QByteArray> l400 = linhas("collection/fixtures/base400.ret");
    ASSERT_TRUE(l400[2].startsWith('4'));
    const int titulos400 = ler(l400);
    EXPECT_TRUE(boleto.LinhasNaoLidas.isEmpty()) << boleto.LinhasNaoLidas.join(u'|').toStdString();
    l400[2][0] = '7';
    // The optional detail makes no title, so the count stays while the line goes to the report.
    EXPECT_EQ(ler(l400), titulos400);
    EXPECT_EQ(boleto.LinhasNaoLidas,
              QStringList{QStringLiteral("linha 3: registro tipo \"7\" não lido pelo layout")});

    // CNAB 240: the file's first U comes before any T, so no title holds it; then a record type
    // outside the layout in place of another U (every other segment is this layout's U)
    QList<QByteArray> l240 = linhas("collection/fixtures/base240.ret");
    // Offset 13 is column 14, the segment letter. Both lines are checked, since the line numbers
    // in the expected texts depend on them.
    ASSERT_EQ(l240[2][13], 'U');
    ASSERT_EQ(l240[6][13], 'U');
    const QString orfa = QStringLiteral("linha 3: registro tipo \"3\", segmento \"U\" não lido pelo layout");
    const int titulos240 = ler(l240);
    EXPECT_EQ(boleto.LinhasNaoLidas, QStringList{orfa});
    // Offset 7 is column 8, the record type. The line still counts for the lot, so the trailer's 7
    // agrees and the file is not refused.
    l240[6][7] = '4';
    EXPECT_EQ(ler(l240), titulos240);
    // orfa is listed once, not twice: the report starts afresh with the new reading.
    EXPECT_EQ(boleto.LinhasNaoLidas,
              QStringList({orfa, QStringLiteral("linha 7: registro tipo \"4\" não lido pelo layout")}));
}
