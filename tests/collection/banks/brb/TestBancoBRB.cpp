// BRB: the ASBACE key with the modalidade, the published bar code, the 39-character header
// and the detail's instruction rules.
#include "PreparoCodigoBarras.h"
#include "collection/DescricoesDados.h"
#include "collection/HarnessCNAB.h"
#include "collection/banks/brb/BancoBRB.h"
#include "support/Paths.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

void PrepararBRB(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBRB);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().SetAgencia(u"082"_qs);
    boleto.Cedente().SetConta(u"000052"_qs);
    boleto.Cedente().ContaDigito = u"8"_qs;
    boleto.Cedente().Modalidade = u"2"_qs;
}

void PrepararBRBCodigoBarras(TVizeBoleto& boleto) {
    PrepararBRB(boleto);
    PreencherTitulosPadrao(boleto);
}

const TRegistroPreparoCodigoBarras preparoBRB(cobBRB, PrepararBRBCodigoBarras);

TEST(BancoBRB, PublishedBarCodeAndKey) {
    TVizeBoleto boleto;
    PrepararBRB(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(u"000001"_qs);
    t.SetVencimento(QDate(2015, 4, 30));
    t.SetValorDocumento(10.00);
    auto& brb = dynamic_cast<TVizeBancoBRB&>(*boleto.Banco().BancoClass());
    EXPECT_EQ(brb.MontarChaveASBACE(&t), u"0000820000528200000107013");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"200000107013");
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    EXPECT_EQ(codigo, u"07099641400000010000000820000528200000107013");
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t),
              u"07090.00087 20000.528206 00001.070135 9 64140000001000");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"000-082.000.052-8");

    // The published printed nosso número of a second beneficiary.
    boleto.Cedente().SetAgencia(u"058"_qs);
    boleto.Cedente().SetConta(u"600200"_qs);
    boleto.Cedente().ContaDigito = u"6"_qs;
    boleto.Cedente().Modalidade = u"1"_qs;
    t.SetNossoNumero(u"1"_qs);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"100000107045");

    boleto.Cedente().Modalidade = u" "_qs;
    try {
        CodigoBarrasAnotado(boleto.Banco(), &t);
        FAIL() << "no modalidade";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Campo Modalidade não informado, impossivel continuar.");
    }
}

TEST(BancoBRB, CheckDigitRules) {
    EXPECT_EQ(TVizeBancoBRB::CalcularModulo11(u"0"_qs, 9, false), u"1");
    EXPECT_EQ(TVizeBancoBRB::CalcularModulo11(u"5"_qs, 9, true), u"10");
    EXPECT_EQ(TVizeBancoBRB::CalcularModulo11(u"5"_qs, 9, false), u"1");
    EXPECT_EQ(TVizeBancoBRB::CalcularModulo11(u"4"_qs, 9, false), u"3");
    // Only the first 23 characters count.
    EXPECT_EQ(TVizeBancoBRB::CalculaDigitosChaveASBACE(u"000082000052820000010709"_qs), u"13");
    EXPECT_THROW(TVizeBancoBRB::CalculaDigitosChaveASBACE(u"00008200005282000001070x"_qs.left(22) + u"x"_qs),
                 qelt::Exception);
}

TEST(BancoBRB, RemittanceHeaderDetailAndTrailer) {
    TVizeBoleto boleto;
    PrepararBRB(boleto);
    PreencherTitulosPadrao(boleto);
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0], u"DCB001075082000052820250310102030000004");
    EXPECT_EQ(linhas[0].size(), 39);
    const QString& d = linhas[2];
    EXPECT_EQ(d.size(), 400);
    EXPECT_EQ(d.mid(0, 12), u"010820000528");
    EXPECT_EQ(d.mid(12, 14), u"11444777000161");
    EXPECT_EQ(d.mid(26, 35), u"METALURGICA HORIZONTE S.A.         ");
    EXPECT_EQ(d.mid(61, 35), u"RODOVIA BR-116, KM 98              ");
    EXPECT_EQ(d.mid(113, 9), u"892195002");
    EXPECT_EQ(d.mid(135, 11), u"21003202521");
    EXPECT_EQ(d.mid(146, 11), u"00020707654");
    EXPECT_EQ(d.mid(187, 8), u"30042025");
    EXPECT_EQ(d.mid(195, 14), u"00000000234567");
    EXPECT_EQ(d.mid(209, 12), boleto.Banco().MontarCampoNossoNumero(boleto.ListadeBoletos()[1]));
    EXPECT_EQ(d.mid(221, 2), u"50");
    EXPECT_EQ(d.mid(251, 10), u"5320042025");
    // Protest moves the interest instruction to the second place.
    EXPECT_EQ(d.mid(275, 8), u"09050100");
    EXPECT_EQ(d.mid(283, 5), u"00200");
    EXPECT_EQ(linhas[4], u"9"_qs + QString(393, u' ') + u"000005"_qs);

    // CNAB 240 has no records of this bank: refused before anything is written.
    TVizeBoleto outro;
    PrepararBRB(outro);
    outro.LayoutRemessa = c240;
    PreencherTitulosPadrao(outro);
    try {
        outro.GerarLinhasRemessa(1);
        FAIL() << "CNAB 240";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout deste banco.");
    }
}

TEST(BancoBRB, RemittanceMatchesThePublishedLayout) {
    TVizeBoleto boleto;
    PrepararBRB(boleto);
    PreencherTitulosPadrao(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/brb/golden/brb400.rem");
}

// Records upper-case the letters a-z only; stripping the accents of the whole file then must
// not leave small plain letters in the capitals ("SaO JOSe").
TEST(BancoBRB, RemittanceWithoutAccentsKeepsItsCapitals) {
    TRelogioFixo relogio;
    TVizeBoleto boleto;
    PrepararBRB(boleto);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) {
        t.Sacado.NomeSacado = u"João Gonçalves"_qs;
        t.Sacado.Cidade = u"São José"_qs;
    });
    boleto.RemoveAcentosArqRemessa = true;
    const QByteArray remessa = GerarRemessaBytes(boleto, 1);
    EXPECT_TRUE(remessa.contains("JOAO GONCALVES")) << remessa.constData();
    EXPECT_TRUE(remessa.contains("SAO JOSE")) << remessa.constData();
}

TEST(BancoBRB, PaymentLimitAndModalidade) {
    TVizeBoleto boleto;
    PrepararBRB(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(u"5"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(10);
    auto detalhe = [&] {
        QStringList linhas;
        boleto.Banco().GerarRegistroTransacao400(&t, linhas);
        return linhas[0];
    };
    t.DataLimitePagto = t.Vencimento();
    EXPECT_EQ(detalhe().mid(275, 8), u"13000000");
    t.ValorMoraJuros = 1;
    t.DataLimitePagto = QDate(2025, 4, 25);
    t.SetDataProtesto(QDate(2025, 4, 20));
    EXPECT_EQ(detalhe().mid(275, 8), u"09050100");
    t.SetDataProtesto(QDate());
    EXPECT_EQ(detalhe().mid(275, 8), u"01009410");
    boleto.Cedente().Modalidade = u"3"_qs;
    EXPECT_EQ(detalhe().mid(209, 12), u"000000000000");
}

// The folder's table is where a field sits: two fields of the detail and two of the return
// trade places in the table, and the written and read values follow with no code changed.
TEST(BancoBRB, FieldsFollowTheFolderTable) {
    QFile arquivo(u":/cnab/brb/registros.tsv"_qs);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArray tabela = arquivo.readAll();
    // Each pair's keys change rows: the positions stay in order, the fields trade them.
    const auto trocar = [&tabela](const QByteArray& a, const QByteArray& chaveA, const QByteArray& b,
                                  const QByteArray& chaveB) {
        ASSERT_TRUE(tabela.contains(a + chaveA) && tabela.contains(b + chaveB)) << a.constData();
        tabela.replace(a + chaveA, a + chaveB).replace(b + chaveB, b + chaveA);
    };
    trocar("222\t223\tA\t", "juros.codigo", "252\t253\tA\t", "desconto.codigo");
    trocar("206\t218\tN\t", "titulo.juros", "219\t231\tN\t", "titulo.iof");

    TVizeBoleto boleto;
    PrepararBRB(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(u"5"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(10);
    t.ValorMoraJuros = 1;
    const auto detalhe = [&] {
        QStringList linhas;
        boleto.Banco().GerarRegistroTransacao400(&t, linhas);
        return linhas[0];
    };
    QString linha = u"02RETORNO"_qs.leftJustified(94, u' ') + u"26072012"_qs;
    QString titulo = u"1"_qs.leftJustified(400, u'0');
    titulo.replace(205, 13, u"0000000000123"_qs).replace(218, 13, u"0000000000045"_qs);
    // a return replaces the titles of its boleto: it is read into another, so t stays
    TVizeBoleto leitor;
    PrepararBRB(leitor);
    const auto ler = [&] {
        QStringList retorno{linha.leftJustified(400, u' '), titulo, u"9"_qs.leftJustified(400, u' ')};
        leitor.Banco().LerRetorno400(retorno);
        const TVizeTitulo& lido = *leitor.ListadeBoletos()[0];
        return std::pair(lido.ValorMoraJuros, lido.ValorIOF);
    };

    EXPECT_EQ(detalhe().mid(221, 2), u"50");
    EXPECT_EQ(detalhe().mid(251, 2), u"00");
    EXPECT_EQ(ler(), std::pair(1.23, 0.45));
    titulo.replace(205, 13, u"00000000001X3"_qs); // its layout reads a field that is not numeric as 0
    EXPECT_EQ(ler(), std::pair(0.0, 0.45));
    titulo.replace(205, 13, u"0000000000123"_qs);
    {
        const DescricoesDados::TTrocaDeRegistros troca(u"brb", tabela);
        EXPECT_EQ(detalhe().mid(221, 2), u"00");
        EXPECT_EQ(detalhe().mid(251, 2), u"50");
        EXPECT_EQ(ler(), std::pair(0.45, 1.23));
    }
    EXPECT_EQ(detalhe().mid(251, 2), u"00");
}

// Another project's BRB return: no bank-number or beneficiary check, "RETORNO" marks it.
TEST(BancoBRB, OutsideReturnFile) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBRB);
    // The published sample keeps 3 of the 30 records its trailer counts: as it stands it is
    // refused; with the trailer's count set to the lines it has, its titles are read.
    QByteArray dados = ReadFile(
        qelt::test::SharedFile(u"oracles/banks/files/brcobranca/arquivos/CNAB400BANCOBRASILIA.RET"_qs));
    QBuffer buffer(&dados);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(boleto.LerRetorno(&buffer), EVizeBoleto);
    buffer.close();
    const qsizetype trailer = dados.lastIndexOf("\n9") + 1;
    ASSERT_EQ(dados.mid(trailer + 394, 6), "000030");
    dados.replace(trailer + 394, 6, "000003");
    buffer.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&buffer);
    EXPECT_EQ(boleto.DataArquivo, QDate(2012, 7, 26));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), u"107851907015");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidadoSemRegistro);
    EXPECT_EQ(t.DataOcorrencia, QDate(2012, 7, 26));
    EXPECT_EQ(t.Vencimento(), QDate(2012, 7, 26));
    EXPECT_EQ(t.ValorDocumento(), 264.92);
    EXPECT_EQ(t.ValorRecebido, 264.92);
    EXPECT_EQ(t.ValorIOF, 0.0);
    EXPECT_EQ(t.ValorAbatimento, 0.0);
    EXPECT_EQ(t.ValorDesconto, 0.0);
    EXPECT_EQ(t.ValorOutrosCreditos, 0.0);

    // The amount received (258-270) with a sign is refused; letters, which the bank's tolerant
    // reading takes, are 0.
    const qsizetype detalhe = dados.indexOf("\n1") + 1;
    for (const auto& [recebido, erro] :
         {std::pair{"-000151200000", true}, std::pair{"ABCDEFGHIJKLM", false}}) {
        SCOPED_TRACE(recebido);
        QByteArray alterado = dados;
        alterado.replace(detalhe + 257, 13, recebido);
        QBuffer b(&alterado);
        b.open(QIODevice::ReadOnly);
        TVizeBoleto lido;
        lido.Banco().SetTipoCobranca(cobBRB);
        try {
            lido.LerRetorno(&b);
            EXPECT_FALSE(erro);
            ASSERT_EQ(lido.ListadeBoletos().Count(), 1);
            EXPECT_EQ(lido.ListadeBoletos()[0]->ValorRecebido, 0.0);
        } catch (const EVizeBoleto& e) {
            EXPECT_TRUE(erro) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(u"linha 2: campo") &&
                        e.Message().contains(u"posições 258 a 270"))
                << e.Message().toStdString();
        }
    }

    QBuffer outro;
    outro.setData("02REMESSA01\r\n9\r\n");
    outro.open(QIODevice::ReadOnly);
    EXPECT_THROW(boleto.LerRetorno(&outro), EVizeBoleto);
}

} // namespace
} // namespace qelt::test::boleto
