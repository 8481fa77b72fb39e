/*
 * Checks remittance generation in the CNAB 400 and 240 layouts, from whole files compared with
 * golden files down to single records, field codes, file names and failed writes. The fixture
 * registers a test bank in the factory, selects it on the boleto and fills in a standard
 * beneficiary. Tests then go through boleto for whole files, boleto.Banco() for headers and
 * trailers, and layout() for the bank class's own methods. Offsets passed to mid() count from
 * zero. Several tests change the same title or beneficiary step by step, so their expectations
 * depend on the order of the statements.
 */
#include "BancoTeste.h"
#include "HarnessCNAB.h"
#include "collection/BancoFactory.h"
#include "platform/os/GravacaoArquivo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::collection;
using namespace qelt::test::boleto;

namespace {

// Bank 999 with a remittance code 31 for the protest-cancel command and a beneficiary
// code in place of the account block when asked.
class TBancoTesteCNAB : public TBancoTeste {
public:
    using TBancoTeste::TBancoTeste;
    QString CodigoBeneficiario;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia t) override {
        return t == toRemessaCancelarInstrucaoProtesto ? QStringLiteral("31") : QStringLiteral("01");
    }
    QString CodigoBeneficiarioHeader240() override { return CodigoBeneficiario; }
    // Sets the protected counters directly, so trailer totals can be checked without generating
    // any title records.
    void ContarRegistros(int lote, int cobranca, double valor) {
        fpQtdRegsLote = lote;
        fpQtdRegsCobranca = cobranca;
        fpVlrRegsCobranca = valor;
    }
};

class CNAB : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to come before SetTipoCobranca, so that the selected type resolves to
        // TBancoTesteCNAB; the cast in layout() depends on it.
        TVizeBancoFactory::Registrar({cobBancoSulcredi},
                                     [](TVizeBanco* b) { return std::make_unique<TBancoTesteCNAB>(b); });
        boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
        PreencherCedentePadrao(boleto);
    }
    // The factory is shared through static calls, so the registration would otherwise outlive the
    // test.
    void TearDown() override { TVizeBancoFactory::Remover(cobBancoSulcredi); }
    // The cast is unchecked: it holds only while the boleto's bank type is the one registered in
    // SetUp.
    TBancoTesteCNAB& layout() { return static_cast<TBancoTesteCNAB&>(*boleto.Banco().BancoClass()); }
    TVizeBoleto boleto;
    // Expected values such as "100325" and "cb1003" need today to be 10 March 2025, which this
    // clock provides while it lives.
    TRelogioFixo relogio;
};

} // namespace

TEST_F(CNAB, RemessaCNAB400PeloHarness) {
    PreencherTitulosPadrao(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 7, "collection/golden/base400.rem");
}

TEST_F(CNAB, RemessaCNAB240PeloHarness) {
    // Has to be set before generating; left alone, the fixture produces the 400 layout, as in the
    // test above.
    boleto.LayoutRemessa = c240;
    PreencherTitulosPadrao(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 7, "collection/golden/base240.rem");
}

// The beneficiary's name and the messages reach both layouts' files with plain letters in the
// case the layout writes them; a character beyond Latin-1 is still a '?', and no record changes
// width.
TEST_F(CNAB, RemessaEscreveOsTextosSemAcentos) {
    struct TCaso {
        TVizeLayoutRemessa layout;
        int largura;
        const char* nome;
    };
    for (const TCaso& c : {TCaso{c240, 240, "Loja ? Acai Nandu"}, TCaso{c400, 400, "LOJA ? ACAI NANDU"}}) {
        SCOPED_TRACE(c.largura);
        // Removes the titles of the previous pass, which would otherwise be written again beside
        // the new ones.
        boleto.ListadeBoletos().Clear();
        boleto.LayoutRemessa = c.layout;
        PreencherTitulosPadrao(boleto);
        boleto.Cedente().Nome = QStringLiteral("Loja \u2603 Açaí Ñandú"); // the snowman is not in Latin-1
        const QByteArray remessa = GerarRemessaBytes(boleto, 7);
        // Accented letters start at 0xC0 in Latin-1. The cast matters where char is signed: such a
        // byte would be negative and pass the comparison.
        for (const char ch : remessa)
            EXPECT_LT(uchar(ch), 0xC0) << "letra acentuada na remessa";
        EXPECT_TRUE(remessa.contains(c.nome));
        // The leading 2 is the message record's type. Its text keeps mixed case, although the name
        // in the same file is in capitals.
        if (c.layout == c400) EXPECT_TRUE(remessa.contains("2Nao receber apos 30 dias"));
        // Splitting at '\n' leaves the '\r' on each line, so 240 becomes 241 and 400 becomes 401.
        // The empty piece after the last line break is skipped.
        for (const QByteArray& linha : remessa.split('\n'))
            if (!linha.isEmpty()) EXPECT_EQ(linha.size(), c.largura + 1);
        // The file's own switch folds what is already plain alike.
        boleto.RemoveAcentosArqRemessa = true;
        EXPECT_EQ(GerarRemessaBytes(boleto, 7), remessa);
        boleto.RemoveAcentosArqRemessa = false;
    }
}

TEST_F(CNAB, RemessaSemTitulosERecusada) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The refusal comes before any output, so the stream is not left with a header and no titles.
    EXPECT_THROW(boleto.GerarRemessaStream(1, buffer), EVizeBoleto);
    EXPECT_TRUE(buffer.data().isEmpty());
}

TEST_F(CNAB, Header400ETrailler) {
    boleto.Cedente().Nome = QStringLiteral("Nome de beneficiário bem mais longo que trinta letras");
    QStringList linhas;
    // a remittance number past its field is refused, not cut to its first digits
    EXPECT_THROW(boleto.Banco().GerarRegistroHeader400(123456789, linhas), ERegistroCNAB);
    boleto.Banco().GerarRegistroHeader400(1234567, linhas);
    // A single line also shows that the refused call above added nothing to the list.
    ASSERT_EQ(linhas.size(), 1);
    const QString& h = linhas[0];
    EXPECT_EQ(h.size(), 400);
    EXPECT_EQ(h, h.toUpper());
    // The name is folded, put in capitals and cut at 30 characters, the last of which is the space
    // after MAIS.
    EXPECT_EQ(h.mid(46, 30), u"NOME DE BENEFICIARIO BEM MAIS ");
    EXPECT_EQ(h.mid(94, 6), u"100325"); // DataArquivo 0: today
    EXPECT_EQ(h.mid(107, 3), u" MX");
    EXPECT_EQ(h.mid(110, 7), u"1234567");
    EXPECT_EQ(h.right(6), u"000001");
    boleto.DataArquivo = QDate(2024, 12, 31);
    linhas.clear();
    boleto.Banco().GerarRegistroHeader400(1, linhas);
    EXPECT_EQ(linhas[0].mid(94, 6), u"311224");

    // With the header these make four lines, so the trailer numbers itself 000005.
    linhas << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("1");
    boleto.Banco().GerarRegistroTrailler400(linhas);
    EXPECT_EQ(linhas.last().size(), 400);
    EXPECT_TRUE(linhas.last().startsWith(u"9 "));
    EXPECT_TRUE(linhas.last().endsWith(u"000005"));
}

TEST_F(CNAB, Header240ContaOuCodigoDoBeneficiario) {
    boleto.Cedente().ContaDigito = QStringLiteral("X7");
    // Both headers, file and batch, come back in one string joined by CRLF. The account block
    // starts one character later in the second.
    const QStringList linhas = boleto.Banco().GerarRegistroHeader240(1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].size(), 240);
    EXPECT_EQ(linhas[1].size(), 240);
    // Account (12), its first digit, and the agency/account digit taken from the account digit.
    EXPECT_EQ(linhas[0].mid(58, 14), u"000000067890X7");
    EXPECT_EQ(linhas[1].mid(59, 14), u"000000067890X7");
    // Generating the header also stores the derived digit on the beneficiary, a side effect that
    // outlasts the call.
    EXPECT_EQ(boleto.Cedente().DigitoVerificadorAgenciaConta, u"7");

    // The code is trimmed and padded with zeros to fill all 14 characters of the account block.
    layout().CodigoBeneficiario = QStringLiteral(" 123 ");
    const QString comCodigo = boleto.Banco().GerarRegistroHeader240(1);
    EXPECT_EQ(comCodigo.mid(58, 14), u"00000000000123");
    // The second record starts at 242: 240 characters plus the two of CRLF.
    EXPECT_EQ(comCodigo.mid(242 + 59, 14), u"00000000000123");
}

TEST_F(CNAB, Trailler240ContaTresRegistrosPorTituloEZeraOsContadores) {
    // The first entry is the header, so three entries stand for two titles.
    QStringList lista{QStringLiteral("header"), QStringLiteral("t1"), QStringLiteral("t2")};
    const QStringList linhas = boleto.Banco().GerarRegistroTrailler240(lista).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].size(), 240);
    EXPECT_EQ(linhas[1].size(), 240);
    // Two titles at three records each make 6; the batch's header and trailer bring it to 8, and
    // the file's own pair to 10.
    EXPECT_EQ(linhas[0].mid(17, 6), u"000008");
    EXPECT_EQ(linhas[1].mid(23, 6), u"000010");

    // Counters already set win over the list, which is unchanged and gave 8 before: now 5 records
    // plus 2 make 7.
    layout().ContarRegistros(5, 2, 1234.565);
    const QString lote = boleto.Banco().GerarRegistroTrailler240(lista).left(240);
    EXPECT_EQ(lote.mid(17, 6), u"000007");
    EXPECT_EQ(lote.mid(23, 6), u"000002");
    EXPECT_EQ(lote.mid(29, 17), u"00000000000123456"); // 123456.5 cents: half to even
    // Writing the trailer clears the totals, so they do not carry over into the next remittance.
    EXPECT_EQ(layout().QtdRegsLote(), 0);
    EXPECT_EQ(layout().QtdRegsCobranca(), 0);
    EXPECT_EQ(layout().VlrRegsCobranca(), 0.0);
}

TEST_F(CNAB, RegistroDeMensagens400) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(QStringLiteral("3"));
    t.SetCarteira(QStringLiteral("17"));
    t.Mensagem << QStringLiteral("primeira");
    // The first message has no place in this record, so a title with only one produces no record
    // at all.
    EXPECT_TRUE(layout().MontaInstrucoesCNAB400(&t, 4).isEmpty());
    t.Mensagem << QStringLiteral("segunda") << QStringLiteral("terceira ção") << QStringLiteral("quarta")
               << QStringLiteral("quinta") << QStringLiteral("sexta");
    const QString r = layout().MontaInstrucoesCNAB400(&t, 4);
    ASSERT_EQ(r.size(), 400);
    EXPECT_EQ(r.left(1), u"2");
    // Messages from the second on fill slots of 80 characters, starting at 1, 81, 161 and 241.
    EXPECT_EQ(r.mid(1, 80).trimmed(), u"segunda");
    EXPECT_EQ(r.mid(81, 80).trimmed(), u"terceira cao");
    EXPECT_EQ(r.mid(241, 80).trimmed(), u"quinta");
    // From here the fields follow one another, padded with zeros on the left: wallet in 3, agency
    // in 5, account in 7, its digit in 1 and the title's number in 11.
    EXPECT_EQ(r.mid(366, 3), u"017");
    EXPECT_EQ(r.mid(369, 5), u"01234");
    EXPECT_EQ(r.mid(374, 7), u"0067890");
    EXPECT_EQ(r.mid(381, 1), u"1");
    EXPECT_EQ(r.mid(382, 11), u"00000000003");
    // The argument 4 is the number of lines already written, so this record is the fifth.
    EXPECT_EQ(r.mid(394, 6), u"000005");
}

TEST_F(CNAB, InstrucoesDeProtesto400) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetVencimento(QDate(2025, 4, 10));
    t.Instrucao1 = QStringLiteral("9");
    // A one-digit instruction is padded to two, and the missing second one becomes 00.
    EXPECT_EQ(layout().MontarInstrucoesProtesto400(&t), u"0900");
    t.Instrucao1.clear();
    t.SetDataProtesto(QDate(2025, 4, 15));
    // With no instruction given, a protest date supplies 06 followed by the days after the due
    // date: 10 to 15 April is 5.
    EXPECT_EQ(layout().MontarInstrucoesProtesto400(&t), u"0605");
    t.Instrucao1 = QStringLiteral("12");
    // An explicit instruction replaces the 06, while the day count stays.
    EXPECT_EQ(layout().MontarInstrucoesProtesto400(&t), u"1205");
    t.SetDataProtesto(QDate());
    t.OcorrenciaOriginal.Tipo = toRemessaCancelarInstrucaoProtesto;
    // The cancel command takes over both halves, even though Instrucao1 still holds 12.
    EXPECT_EQ(layout().MontarInstrucoesProtesto400(&t), u"9999");
    t.OcorrenciaOriginal.Tipo = toRemessaRegistrar;
    t.Instrucao2 = QStringLiteral("44");
    t.DataBaixa = QDate(2025, 5, 10);
    // Instrucao2 now leads, followed by the days from the due date to DataBaixa: 10 April to 10
    // May is 30. Instrucao1 is still 12 but does not appear.
    EXPECT_EQ(layout().MontarInstrucoesProtesto400(&t), u"4430");
}

TEST_F(CNAB, EspecieDoDocumentoPorLeiaute) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    // Lower case is accepted. A kind missing from a layout's table becomes 99 in the 240 layout
    // but passes through unchanged in the 400, as XYZ shows.
    const struct {
        const char* especie;
        const char* c240;
        const char* c400;
    } casos[] = {{"dm", "02", "01"}, {"XYZ", "99", "XYZ"}, {"CPR", "25", "CPR"},
                 {"ns", "16", "03"}, {"OU", "99", "99"},   {"BDP", "99", "32"}};
    for (const auto& c : casos) {
        t.EspecieDoc = QString::fromLatin1(c.especie);
        // Unqualified c240 is the layout constant; the expected text of the same name is reached
        // only through c.
        boleto.LayoutRemessa = c240;
        EXPECT_EQ(layout().DefineEspecieDoc(&t), QString::fromLatin1(c.c240)) << c.especie;
        boleto.LayoutRemessa = c400;
        EXPECT_EQ(layout().DefineEspecieDoc(&t), QString::fromLatin1(c.c400)) << c.especie;
    }
}

TEST_F(CNAB, CodigosDoTituloEDoBeneficiario) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TVizeBancoClass& b = layout();
    t.ValorMoraJuros = 1.5;
    // The value is written in hundredths without a separator: 1.5 becomes 150, padded to 13
    // digits.
    EXPECT_EQ(b.FormatarValorMoraJuros(13, &t), u"0000000000150");
    EXPECT_EQ(b.CodigoMoraRemessa(&t), u"1");
    t.CodigoMoraJuros = cjValorMensal;
    EXPECT_EQ(b.CodigoMoraRemessa(&t), u"2");
    // A missing date is written as zeros, as many as the format has characters.
    EXPECT_EQ(b.DataMoraJurosFormatada(&t, QStringLiteral("ddmmyyyy")), u"00000000");
    t.DataMoraJuros = QDate(2025, 6, 1);
    EXPECT_EQ(b.DataMoraJurosFormatada(&t, QStringLiteral("ddmmyy")), u"010625");
    t.ValorMoraJuros = 0;
    // A zero value gives code 3 even though the type is still cjValorMensal.
    EXPECT_EQ(b.CodigoMoraRemessa(&t), u"3");

    EXPECT_EQ(b.CodigoDescontoRemessa(&t), u"0");
    t.ValorDesconto = 5;
    t.TipoDesconto = tdPercentualAteDataInformada;
    // The discount code stays 0 until there is a value; only then does the type decide it.
    EXPECT_EQ(b.CodigoDescontoRemessa(&t), u"2");
    EXPECT_EQ(b.DefineDataDesconto(&t, QStringLiteral("ddmmyyyy")), u"00000000");

    t.SetVencimento(QDate(2025, 6, 30));
    EXPECT_EQ(b.CodigoMultaRemessa(&t), u"0");
    EXPECT_EQ(b.DataMultaFormatada(&t, QStringLiteral("ddmmyy")), u"000000");
    t.PercentualMulta = 2;
    EXPECT_EQ(b.CodigoMultaRemessa(&t), u"2");
    // With no fine date set, the day after the due date is used: 30 June gives 1 July. Without a
    // fine, the date above is all zeros.
    EXPECT_EQ(b.DataMultaFormatada(&t, QStringLiteral("ddmmyyyy")), u"01072025");

    EXPECT_EQ(b.CodigoInscricaoSacado(&t), u"01");
    t.Sacado.Pessoa = pOutras;
    EXPECT_EQ(b.CodigoInscricaoSacado(&t), u"99");
    EXPECT_EQ(b.CodigoInscricaoAvalista(&t), u"1");
    t.Sacado.SacadoAvalista.Pessoa = pNenhum;
    EXPECT_EQ(b.CodigoInscricaoAvalista(&t), u"0");
    EXPECT_EQ(b.IdentificacaoEmissaoBoleto(&t), u"2");
    EXPECT_EQ(b.CodigoCaracteristicaTitulo(&t), u"1");
    t.CodigoNegativacao = cnNegativar;
    EXPECT_EQ(b.CodigoProtestoNegativacao(&t), u"7");
    EXPECT_EQ(b.CodigoOpcaoTitulo(&t), u"1");
    EXPECT_EQ(b.CodigoAceiteAN(&t), u"N");
    EXPECT_EQ(b.CodigoAceiteSN(&t), u"N");
    EXPECT_EQ(b.TipoDescontoToString(tdCancelamentoDesconto), u"7");

    EXPECT_EQ(b.TipoInscricaoCedenteRemessa(), u"2");
    EXPECT_EQ(b.CodigoResponsavelEmissao(), u"2");
    // Stays in force below and decides the first NossoNumeroEDigitoRemessa result.
    boleto.Cedente().ResponEmissao = tbBancoNaoReemite;
    EXPECT_EQ(b.CodigoResponsavelEmissao(), u"5");
    EXPECT_EQ(b.ConvenioFormatado(9), u"007654321");
    EXPECT_EQ(b.DigitoAgenciaContaFormatado(), u" ");
    boleto.Cedente().AgenciaDigito.clear();
    EXPECT_EQ(b.DigitoAgenciaFormatado(), u"0");
    EXPECT_EQ(b.TipoDocumentoCedenteRemessa(), u"1");
    EXPECT_EQ(b.ComplementoHeaderArquivo240().size(), 69);
    // Nothing stands between "-" and "/" because the agency digit was cleared above.
    EXPECT_EQ(b.MontarCampoCodigoCedente(&t), u"1234-/0000067890-1");

    QString nossoNumero, digito;
    // Under tbBancoNaoReemite the number comes back empty with digit 0; under tbBancoEmite, below,
    // it is eleven zeros.
    b.NossoNumeroEDigitoRemessa(&t, nossoNumero, digito);
    EXPECT_EQ(nossoNumero, u"");
    EXPECT_EQ(digito, u"0");
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    b.NossoNumeroEDigitoRemessa(&t, nossoNumero, digito);
    EXPECT_EQ(nossoNumero, u"00000000000");
    EXPECT_EQ(digito, u"0");
}

TEST_F(CNAB, NomeDoArquivoDeRemessa) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    boleto.DirArqRemessa = pasta.path();
    const QString primeiro = boleto.Banco().CalcularNomeArquivoRemessa();
    EXPECT_EQ(primeiro, QDir(pasta.path()).filePath(QStringLiteral("cb100301.rem")));
    // Creating an empty file is enough to take the name: the next free number is found by looking
    // in the folder.
    QFile(primeiro).open(QIODevice::WriteOnly);
    EXPECT_EQ(boleto.Banco().CalcularNomeArquivoRemessa(),
              QDir(pasta.path()).filePath(QStringLiteral("cb100302.rem")));
    // Every name of the day taken: refused, the last file is not written over.
    for (int n = 2; n <= 99; ++n)
        QFile(QDir(pasta.path()).filePath(QStringLiteral("cb1003%1.rem").arg(n, 2, 10, QLatin1Char('0'))))
            .open(QIODevice::WriteOnly);
    try {
        boleto.Banco().CalcularNomeArquivoRemessa();
        ADD_FAILURE() << "a taken name was returned";
    } catch (const EVizeBoleto& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Todos os nomes de arquivo de remessa do dia (cb1003*.rem)")))
            << e.Message().toStdString();
    }
    // An explicit name is used as given and skips the daily sequence, which is exhausted at this
    // point.
    boleto.NomeArqRemessa = QStringLiteral("REM001.TXT");
    EXPECT_EQ(boleto.Banco().CalcularNomeArquivoRemessa(),
              QDir(pasta.path()).filePath(QStringLiteral("REM001.TXT")));

    PreencherTitulosPadrao(boleto);
    boleto.NomeArqRemessa.clear();
    // This folder does not exist yet. GerarRemessa creates it with its parent, and numbering
    // starts at 01 again because names are taken per folder.
    boleto.DirArqRemessa = pasta.filePath(QStringLiteral("nova/pasta"));
    const QString gravado = boleto.GerarRemessa(7);
    EXPECT_EQ(gravado, QDir(boleto.DirArqRemessa).filePath(QStringLiteral("cb100301.rem")));
    QFile arquivo(gravado);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(),
              qelt::test::ReadFile(qelt::test::TestFile(QStringLiteral("collection/golden/base400.rem"))));
}

TEST_F(CNAB, RemessaComODiscoCheioMantemOArquivoAnterior) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    PreencherTitulosPadrao(boleto);
    boleto.DirArqRemessa = pasta.path();
    boleto.NomeArqRemessa = QStringLiteral("REM001.TXT");
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("REM001.TXT"));
    // Puts an earlier remittance under the target name, so that a failed write has something to
    // destroy.
    qelt::os::GravarArquivo(arquivo, "remessa anterior");
    for (const auto etapa : {qelt::os::EtapaGravacao::Escrita, qelt::os::EtapaGravacao::Confirmacao}) {
        // Makes the given stage fail with ENOSPC, the error behind "disco cheio" in the message;
        // it is constructed anew for each stage.
        qelt::os::TFalhaGravacaoInjetada falha(etapa, ENOSPC);
        try {
            boleto.GerarRemessa(7);
            ADD_FAILURE() << "a remittance was reported written";
        } catch (const EVizeBoleto& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Não foi possível gravar o arquivo %1: disco cheio").arg(arquivo));
        }
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "remessa anterior");
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // show up.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"REM001.TXT"});
    }
}
