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
            return TBancoTeste::CodOcorrenciaToTipo(codigo);
        }
    }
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
        PreencherCedentePadrao(boleto);
    }
    void TearDown() override { TVizeBancoFactory::Remover(cobBancoSulcredi); }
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

TEST_F(Retorno, SoCabecalhoETraillerDeixaAListaVazia) {
    boleto.CriarTituloNaLista();
    LerRetornoArquivo(boleto, QStringLiteral("collection/fixtures/vazio400.ret"));
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
}

TEST_F(Retorno, ArquivoDeOutroBanco) {
    boleto.NomeArqRetorno = QStringLiteral("x.ret");
    boleto.CriarTituloNaLista();
    QStringList linhas = QString::fromLatin1(qelt::test::ReadFile(qelt::test::TestFile(
                                                 QStringLiteral("collection/fixtures/outrobanco400.ret"))))
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL();
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"x.retnão é um arquivo de retorno do Banco Teste");
    }
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1); // untouched
    // Through the component the other bank is refused before the layout reads it.
    EXPECT_EQ(Erro("collection/fixtures/outrobanco400.ret"),
              u"Arquivo de retorno de banco diferente do Cedente");
}

TEST_F(Retorno, CodigoDaEmpresaDiferente) {
    boleto.Cedente().CodigoCedente = QStringLiteral("999");
    boleto.CriarTituloNaLista();
    QStringList linhas =
        QString::fromLatin1(
            qelt::test::ReadFile(qelt::test::TestFile(QStringLiteral("collection/fixtures/base400.ret"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_THROW(boleto.Banco().LerRetorno400(linhas), EVizeBoleto);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
    try {
        boleto.Banco().LerRetorno400(linhas);
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Código da Empresa do arquivo inválido");
    }
}

TEST_F(Retorno, LeCedenteDoArquivo) {
    TVizeCedente& c = boleto.Cedente();
    c.CodigoCedente = QStringLiteral("999");
    c.SetConta(QStringLiteral("11111"));
    c.Nome.clear();
    boleto.LeCedenteRetorno = true;
    LerRetornoArquivo(boleto, QStringLiteral("collection/fixtures/base400.ret"));
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 5);
    EXPECT_EQ(c.CodigoCedente, u"00000000000000123456");
    EXPECT_EQ(c.Nome, u"COMERCIO DE PECAS RIBEIRA LTDA");
    EXPECT_EQ(c.Conta(), u"0000067890");
    EXPECT_EQ(c.ContaDigito, u"1");
    EXPECT_EQ(c.AgenciaDigito, u"0");
    EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");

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
    EXPECT_EQ(erro({}, {}, QStringLiteral("11222333000182"), false),
              u"CNPJ\\CPF: 11222333000182 do arquivo não corresponde aos dados do Cedente!");
    EXPECT_TRUE(erro({}, {}, QStringLiteral("11222333000181"), false).isEmpty());
    EXPECT_TRUE(erro(QStringLiteral("01234"), QStringLiteral("000123456"), {}, true).isEmpty());
    EXPECT_FALSE(erro(QStringLiteral("01234"), QStringLiteral("123457"), {}, true).isEmpty());
    boleto.LeCedenteRetorno = true;
    EXPECT_TRUE(erro(QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"), false).isEmpty());
}

TEST_F(Retorno, NossoNumeroCompletoEPosicoes) {
    TVizeBancoClass& b = *boleto.Banco().BancoClass();
    const QString linha = QString(70, u' ') + QStringLiteral("123456789012345");
    EXPECT_EQ(b.DefineNossoNumeroRetorno(linha), u"12345678901");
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
        EXPECT_EQ(e.Message(), u"O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar");
    }
    QByteArray curto("linha curta\r\n");
    QBuffer buffer(&curto);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(boleto.LerRetorno(&buffer), EVizeBoleto);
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
    ASSERT_LT(conteudo.size(), qelt::test::ReadFile(qelt::test::TestFile(fixture)).size());
    QBuffer buffer(&conteudo);
    buffer.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&buffer);
    EXPECT_EQ(boleto.LayoutRemessa, c240);
    EXPECT_GOLDEN(DescreverRetorno(boleto), QStringLiteral("collection/golden/base240.ret.txt"));
}

namespace {

QByteArrayList LinhasFixture(const char* fixture) {
    QByteArrayList linhas = qelt::test::ReadFile(qelt::test::TestFile(QString::fromLatin1(fixture))).split('\n');
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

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
    ASSERT_EQ(l400.size(), 8);
    ASSERT_EQ(l240.size(), 9);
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
        {trocar(l400, 4, l400[4].left(300)), "linha 5: linha com 300 caracteres; o layout tem 400"},
        {trocar(l400, 4, l400[4] + "0000000001"), "linha 5: linha com 410 caracteres; o layout tem 400"},
        {trocar(l400, 4, QByteArray()), "linha 5: linha com 0 caracteres"},
        {sem(l240, 8), "linha 8: falta o trailer de arquivo"},
        {sem(l240, 3), "linha 8: o trailer indica 9 registros e o arquivo tem 8"},
        {trocar(l240, 3, l240[3].left(200) + QByteArray(40, '9') + "9"), "linha 4: linha com 241 caracteres"},
    };
    for (const auto& c : casos) {
        boleto.ListadeBoletos().Clear();
        boleto.CriarTituloNaLista();
        const QString erro = ErroDoConteudo(boleto, c.linhas.join("\r\n") + "\r\n");
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Arquivo de retorno recusado: "))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().Count(), 1) << c.erro;
    }
    // The whole files still read.
    EXPECT_TRUE(ErroDoConteudo(boleto, l400.join("\r\n")).isEmpty());
    EXPECT_TRUE(ErroDoConteudo(boleto, l240.join("\n")).isEmpty());
}

// A UTF-8 file is read by characters when each line has the layout's width, else refused;
// one "Ç" no longer shifts the fields after it.
TEST_F(Retorno, ArquivoUtf8SoComLarguraEmCaracteres) {
    const QByteArrayList l400 = LinhasFixture("collection/fixtures/base400.ret");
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
    trocada[1] = l400[1].left(44) + "\xc3\x87" + l400[1].mid(45); // 400 characters, 401 bytes
    ASSERT_TRUE(ErroDoConteudo(boleto, trocada.join("\r\n")).isEmpty());
    QStringList lido;
    for (int i = 0; i < boleto.ListadeBoletos().Count(); ++i) {
        TVizeTitulo& t = *boleto.ListadeBoletos()[i];
        lido << t.NossoNumero() + u'|' + QString::number(t.ValorDocumento(), 'f', 2) + u'|' +
                    QString::number(t.ValorRecebido, 'f', 2);
    }
    EXPECT_EQ(lido, esperado);

    QByteArrayList inserida = l400;
    inserida[1] = l400[1].left(44) + "\xc3\x87" + l400[1].mid(44); // 401 characters
    const QString erro = ErroDoConteudo(boleto, inserida.join("\r\n"));
    EXPECT_TRUE(erro.contains(QStringLiteral("linha 2: arquivo em UTF-8 com 401 caracteres na linha; o layout tem 400")))
        << erro.toStdString();
}

TEST(BoletoOcorrencias, ListasDeRemessaERetorno) {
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
