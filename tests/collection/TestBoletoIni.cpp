/*
 * Covers reading a component from INI content or an INI file and writing it back. LerArqIni takes
 * either a text or a file name, picks the bank, then fills beneficiary, titles, notes and query
 * filter; GravarArqIni returns the text, merged into an existing base file if there is one.
 * Reading adds to the component's present state, so values and titles from an earlier read remain
 * unless the new text changes them. Secrets pass through a key that both the writing and the
 * reading component must hold.
 */
#include "BancoTeste.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Titulo.h"
#include "support/Mensagem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::collection;
using namespace Qt::Literals::StringLiterals;
using qelt::test::MensagemDe;
using qelt::test::boleto::TBancoTeste;

namespace {

// The test layout stands in for Itaú and Bradesco; the component starts with no bank.
class IniBoleto : public ::testing::Test {
protected:
    void SetUp() override {
        // One function serves both types, so the two banks have the same layout values. The tests
        // tell them apart by TipoCobranca rather than by number.
        TVizeBancoFactory::Registrar({cobItau, cobBradesco}, [](TVizeBanco* b) {
            auto banco = std::make_unique<TBancoTeste>(b);
            return banco;
        });
    }
    void TearDown() override {
        TVizeBancoFactory::Remover(cobItau);
        TVizeBancoFactory::Remover(cobBradesco);
    }
    TVizeBoleto boleto;
};

// Titles are refused without a bank, so this section is put in front of the texts that contain
// some. Index 6 selects cobItau.
const QString kBanco = u"[Banco]\nIndiceVIZe=6\n"_s;

} // namespace

TEST_F(IniBoleto, TextoOuArquivo) {
    // The return value does not tell whether anything was applied: the flag is set although the
    // result is false. A text with beneficiary or bank data returns true.
    EXPECT_FALSE(boleto.LerArqIni(u"[BoletoConfig]\nHomologacao=1\n"_s)); // only flags: false
    EXPECT_TRUE(boleto.Homologacao);
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(u"nao_existe.ini"_s); }),
              u"Arquivo: nao_existe.ini não encontrado.");
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(QString()); }), u"String INI informada não é válida.");
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(u"<a>"_s); }), u"String INI informada não é válida.");
    // A long run of letters is rejected as content, not reported as a missing file like the short
    // name above.
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(QString(255, u'a')); }),
              u"String INI informada não é válida.");

    // The doubled backslashes put literal \xE3, \xC7 and \x80 into the text. They are decoded as
    // Windows-1252, where 80 is the euro sign; in Latin-1 it would be a control character.
    EXPECT_TRUE(boleto.LerArqIni(u"[Cedente]\nNome=Jo\\xE3o \\xC7\\x80\nTipoInscricao=0\n"_s));
    EXPECT_EQ(boleto.Cedente().Nome, u"João Ç€"); // Windows code page escapes
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), pFisica);

    QTemporaryDir dir;
    const QString arquivo = dir.filePath(u"boleto.ini"_s);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // No IndiceVIZe here, so the bank is found by its number, 341.
    f.write("[Banco]\r\nNumero=341\r\n");
    f.close();
    EXPECT_TRUE(boleto.LerConfiguracao(arquivo));
    EXPECT_EQ(boleto.Banco().TipoCobranca(), cobItau);
}

TEST_F(IniBoleto, EscolhaDoBanco) {
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(u"[Banco]\nCNAB=0\n"_s); }),
              u"Banco não definido ou não implementado no VIZeBoleto!");
    // 0 selects c240, and the value stays although the same call then failed for lack of a bank.
    EXPECT_EQ(boleto.LayoutRemessa, c240); // applied before the bank check
    // The two keys disagree on purpose: index 6 is Itaú, 237 is Bradesco. CNAB=7 gives c400.
    boleto.LerArqIni(u"[Banco]\nIndiceVIZe=6\nNumero=237\nCNAB=7\n"_s);
    EXPECT_EQ(boleto.Banco().TipoCobranca(), cobItau); // IndiceVIZe wins
    EXPECT_EQ(boleto.LayoutRemessa, c400);
    boleto.LerArqIni(u"[Banco]\nNumero=237\n"_s);
    EXPECT_EQ(boleto.Banco().TipoCobranca(), cobBradesco);
    EXPECT_EQ(boleto.LayoutRemessa, c400); // no CNAB: unchanged

    // The bank changes from Bradesco back to Itaú here. The bank's keys have to be applied after
    // that change, since a new layout starts with its own values and no notes. The second [Banco]
    // block is read along with the first.
    boleto.LerArqIni(u"[Banco]\nIndiceVIZe=6\nCasasDecimaisMoraJuros=5\nOrientacoesBanco=linha 1|linha 2\n"
                     "[BoletoConfig]\nHomologacao=0\n[Banco]\nHomologacao=1\n"_s);
    EXPECT_EQ(boleto.Banco().TipoCobranca(), cobItau);
    EXPECT_EQ(boleto.Banco().CasasDecimaisMoraJuros(), 5);
    EXPECT_EQ(boleto.Banco().OrientacoesBanco(), QStringList({u"linha 1"_s, u"linha 2"_s}));
    EXPECT_EQ(boleto.Banco().DensidadeGravacao(), u"1600"); // the new bank's own
    EXPECT_TRUE(boleto.Homologacao);                        // [Banco] applied after [BoletoConfig]
}

TEST_F(IniBoleto, TitulosENotas) {
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(u"[Titulo]\nNumeroDocumento=1\n"_s); }),
              u"Banco não definido ou não implementado no VIZeBoleto!");
    struct TCaso {
        QString ini;
        int titulos;
        int notas;
    };
    // Sections may be numbered or, for a single title, unnumbered, and the value FIM ends a list
    // without creating an entry. Notes belong to title 1 as [NFe1], as [NFe1-1], [NFe1-2] and so
    // on, or as [NFe1] followed by [NFe1-2].
    const TCaso casos[] = {
        {u"[Titulo]\nNumeroDocumento=1\n"_s, 1, 0},
        {u"[Titulo1]\nNumeroDocumento=1\n[Titulo2]\nNumeroDocumento=2\n[Titulo3]\nNumeroDocumento=FIM\n"_s, 2,
         0},
        {u"[Titulo1]\nNumeroDocumento=FIM\n"_s, 0, 0},
        {u"[Titulo1]\nNumeroDocumento=1\n[NFe1]\nChaveNFe=A\n"_s, 1, 1},
        {u"[Titulo1]\nNumeroDocumento=1\n[NFe1-1]\nChaveNFe=A\n[NFe1-2]\nChaveNFe=B\n"_s, 1, 2},
        {u"[Titulo1]\nNumeroDocumento=1\n[NFe1]\nChaveNFe=A\n[NFe1-2]\nChaveNFe=B\n[NFe1-3]\nChaveNFe=FIM\n"_s,
         1, 2},
    };
    for (const TCaso& c : casos) {
        // A new component for each case, because titles of successive reads add up.
        TVizeBoleto b;
        b.Banco().SetTipoCobranca(cobItau);
        b.LerArqIni(c.ini);
        // Has to be an ASSERT: the next check indexes the list and must not run when the title is
        // missing.
        ASSERT_EQ(b.ListadeBoletos().Count(), c.titulos) << c.ini.toStdString();
        if (c.titulos)
            EXPECT_EQ(b.ListadeBoletos()[0]->ListaDadosNFe().Count(), c.notas) << c.ini.toStdString();
    }
}

TEST_F(IniBoleto, ValoresDoTitulo) {
    boleto.LerArqIni(kBanco +
                     u"[Titulo1]\nNumeroDocumento=56/789\nVencimento=13/06/2025\nDiasDeProtesto=5\n"
                     "DataProtesto=20/06/2025\nCarteira=9\nNossoNumero=123\nValorDocumento=1.234,565\n"
                     "ValorMoraJuros=0,5\nMensagem=a|b\nSacado.CNPJCPF=123.456.789-09\n"
                     "[Titulo2]\nNumeroDocumento=2\nVencimento=13/06/2025\nDataProtesto= 20/06/2025 \n"_s);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // Due on 13/06 plus 5 days gives 18/06, and the 20/06 in the text has no effect. The second
    // title has no day count, so the date is used and the count is derived from it: 20 - 13 = 7.
    EXPECT_EQ(t.DataProtesto(), QDate(2025, 6, 18)); // from the days; the date key is not read
    EXPECT_EQ(t.Carteira(), u"009");
    // Padded with zeros to the 11 digits this layout allows; the wallet "9" likewise becomes three
    // digits.
    EXPECT_EQ(t.NossoNumero(), u"00000000123");
    // The dot groups thousands and the comma marks decimals. The third decimal of 1.234,565 is
    // dropped, leaving 1234.56.
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 1234.56);
    EXPECT_EQ(t.CodigoMora(), u"1"); // the default
    EXPECT_EQ(t.CodigoMoraJuros, cjIsento);
    EXPECT_EQ(t.Mensagem, QStringList({u"a"_s, u"b"_s}));
    EXPECT_EQ(t.Sacado.CNPJCPF, u"12345678909");
    EXPECT_EQ(t.TipoPagamento, tpNao_Aceita_Valor_Divergente);
    TVizeTitulo& u = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(u.DataProtesto(), QDate(2025, 6, 20));
    EXPECT_EQ(u.DiasDeProtesto(), 7);

    EXPECT_EQ(MensagemDe([&] {
                  // Twelve digits, one more than the layout accepts.
                  boleto.LerArqIni(kBanco + u"[Titulo1]\nNumeroDocumento=3\nNossoNumero=123456789012\n"_s);
              }),
              u"Tamanho Máximo do Nosso Número é: 11");
    // Two titles from the first read plus the one whose number failed: an error does not roll back
    // what was already read.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3); // created before the failing key stays
    EXPECT_EQ(
        MensagemDe([&] { boleto.LerArqIni(kBanco + u"[Titulo1]\nNumeroDocumento=3\nCodigoMora=3\n"_s); }),
        u"Código de Mora/Juros informado não é permitido para este banco!");
}

TEST_F(IniBoleto, ConsultaAPI) {
    // A query needs a situation and at least one date; each of these two texts lacks one of them.
    // No bank is chosen in this test, and the complete query is still accepted.
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(u"[ConsultaAPI]\nDataInicioVencimento=01/05/2025\n"_s); }),
              u"Nenhum Indicador de Situacao definido para consulta!");
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(u"[ConsultaAPI]\nIndicadorSituacaoBoleto=1\n"_s); }),
              u"Nenhuma Data Definida para Consulta!");
    EXPECT_TRUE(boleto.LerArqIni(
        u"[ConsultaAPI]\nIndicadorSituacaoBoleto=2\nDataInicioVencimento=01/05/2025\nCarteira=17\nIdentificador=x\n"_s));
    const TVizeBoletoWSFiltroConsulta& f = *boleto.Configuracoes().WebService().Filtro();
    EXPECT_EQ(f.indicadorSituacao, isbBaixado);
    EXPECT_EQ(f.dataVencimento->DataInicio, QDate(2025, 5, 1));
    // Just the start was given, so the end takes the same day. The ranges that were not mentioned
    // stay null.
    EXPECT_EQ(f.dataVencimento->DataFinal, QDate(2025, 5, 1));
    EXPECT_TRUE(f.dataMovimento->DataInicio.isNull());
    EXPECT_TRUE(f.dataRegistro->DataFinal.isNull());
    EXPECT_EQ(f.carteira, 17);
    EXPECT_EQ(f.Identificador, u"x");
}

TEST_F(IniBoleto, GravarELerDeVolta) {
    // Must be set before writing, because without a key the secrets are omitted. The bank also
    // comes before branch, account, wallet and number, whose stored form depends on the layout.
    boleto.ChaveCifraIni = "chave da instalação";
    boleto.Banco().SetTipoCobranca(cobItau);
    boleto.LayoutRemessa = c240;
    TVizeCedente& c = boleto.Cedente();
    c.Nome = u"Loja Ação"_s;
    c.SetCNPJCPF(u"11222333000181"_s);
    c.SetAgencia(u"1234"_s);
    c.SetConta(u"56789"_s);
    c.ContaDigito = u"0"_s;
    c.TipoDocumento = tdoTipo2;
    c.ResponEmissao = tbBancoEmite;
    c.PIX.Chave = u"loja@exemplo.com.br"_s;
    c.PIX.TipoChavePIX = tchEmail;
    c.CedenteWS().ClientID = u"id"_s;
    c.CedenteWS().ClientSecret = u"segredo-do-cliente"_s;
    boleto.Configuracoes().WebService().Senha = "senha-do-certificado";
    boleto.Configuracoes().Arquivos().PathGravarRegistro = u"/tmp/ws"_s;
    boleto.Banco().SetOrientacoesBanco({u"um"_s, u"dois"_s});
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.NumeroDocumento = u"NF 10"_s;
    t.SetVencimento(QDate(2025, 7, 1));
    t.DataDocumento = QDate(2025, 6, 1);
    t.Sacado.NomeSacado = u"Cliente"_s;
    t.SetCarteira(u"17"_s);
    t.SetNossoNumero(u"555"_s);
    t.SetValorDocumento(1234.5);
    t.ValorRecebido = 1000.25;
    t.OcorrenciaOriginal.Tipo = toRetornoLiquidado;
    t.DescricaoMotivoRejeicaoComando = QStringList{u"m1"_s, u"m2"_s, u"m3"_s};

    // The base file does not exist, so the text is built from the component alone. The false at
    // the end keeps the titles in; true leaves them out, as the end of this test shows.
    const QString texto = boleto.GravarArqIni(QString(), u"nao_ha.ini"_s, false);
    EXPECT_FALSE(texto.contains(u"segredo-do-cliente"_s));
    EXPECT_FALSE(texto.contains(u"senha-do-certificado"_s));
    // Numbers use a decimal comma and dates day/month/year, the same forms the reader accepts.
    EXPECT_TRUE(texto.contains(u"ValorDocumento=1234,5\r\n"_s));
    EXPECT_TRUE(texto.contains(u"Vencimento=01/07/2025\r\n"_s));
    // The occurrence date was not set: an empty date is written as 30/12/1899, the zero day of
    // Delphi dates.
    EXPECT_TRUE(texto.contains(u"DataOcorrencia=30/12/1899\r\n"_s));
    // The occurrence type is stored by its name, not by its number.
    EXPECT_TRUE(texto.contains(u"CodTipoOcorrencia=toRetornoLiquidado\r\n"_s));
    EXPECT_TRUE(texto.contains(u"MotivoRejeicao1=m1\r\nMotivoRejeicao2=m2\r\nMotivoRejeicao3=m3\r\n"_s));
    EXPECT_TRUE(texto.contains(u"OrientacoesBanco=um|dois\r\n"_s));
    // The tax number was set as bare digits and is written with its punctuation.
    EXPECT_TRUE(texto.startsWith(u"[CEDENTE]\r\nCNPJCPF=11.222.333/0001-81\r\n"_s));

    TVizeBoleto lido;
    // The same key is needed to recover the secrets; everything else, the bank included, has to
    // come from the text.
    lido.ChaveCifraIni = boleto.ChaveCifraIni;
    EXPECT_TRUE(lido.LerArqIni(texto));
    // The test layout writes its own number, 999, so getting Itaú back relies on IndiceVIZe taking
    // precedence over Numero.
    EXPECT_EQ(lido.Banco().TipoCobranca(), cobItau);
    EXPECT_EQ(lido.LayoutRemessa, c240);
    const TVizeCedente& l = lido.Cedente();
    EXPECT_EQ(l.Nome, c.Nome);
    EXPECT_EQ(l.CNPJCPF(), c.CNPJCPF());
    // Compared with the getter of the source, not with "1234", because the setters may store a
    // padded form.
    EXPECT_EQ(l.Agencia(), c.Agencia());
    EXPECT_EQ(l.Conta(), c.Conta());
    EXPECT_EQ(l.TipoDocumento, tdoTipo2);
    EXPECT_EQ(l.ResponEmissao, tbBancoEmite);
    EXPECT_EQ(l.PIX.Chave, c.PIX.Chave);
    EXPECT_EQ(l.PIX.TipoChavePIX, tchEmail);
    EXPECT_EQ(l.CedenteWS().ClientSecret, u"segredo-do-cliente");
    EXPECT_EQ(lido.Configuracoes().WebService().Senha, "senha-do-certificado");
    EXPECT_EQ(lido.Configuracoes().Arquivos().PathGravarRegistro, u"/tmp/ws");
    EXPECT_EQ(lido.Banco().OrientacoesBanco(), QStringList({u"um"_s, u"dois"_s}));
    ASSERT_EQ(lido.ListadeBoletos().Count(), 1);
    TVizeTitulo& r = *lido.ListadeBoletos()[0];
    EXPECT_EQ(r.NumeroDocumento, t.NumeroDocumento);
    EXPECT_EQ(r.Vencimento(), t.Vencimento());
    EXPECT_EQ(r.DataDocumento, t.DataDocumento);
    EXPECT_EQ(r.Sacado.NomeSacado, u"Cliente");
    EXPECT_EQ(r.Carteira(), t.Carteira());
    EXPECT_EQ(r.NossoNumero(), t.NossoNumero());
    EXPECT_DOUBLE_EQ(r.ValorDocumento(), 1234.5);
    EXPECT_DOUBLE_EQ(r.ValorRecebido, 1000.25);
    EXPECT_EQ(r.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(r.DescricaoMotivoRejeicaoComando, t.DescricaoMotivoRejeicaoComando);

    TVizeBoleto semChave; // a marked secret needs the key
    EXPECT_FALSE(MensagemDe([&] { semChave.LerArqIni(texto); }).isEmpty());
    TVizeBoleto claro; // clear values of older files are still read
    // The client secret is read from the web service section but stored with the beneficiary.
    claro.LerArqIni(u"[WEBSERVICE]\nSenha=antiga\nClientSecret=s\n"_s);
    EXPECT_EQ(claro.Configuracoes().WebService().Senha, "antiga");
    EXPECT_EQ(claro.Cedente().CedenteWS().ClientSecret, u"s");
    boleto.ChaveCifraIni.clear(); // no key: the secrets are left out
    const QString semSegredos = boleto.GravarArqIni(QString(), u"nao_ha.ini"_s, true);
    // Looks for the key name, so an empty "Senha=" would fail too.
    EXPECT_FALSE(semSegredos.contains(u"Senha="_s));
    EXPECT_FALSE(semSegredos.contains(u"[Titulo1]"_s));
}

TEST_F(IniBoleto, BaseExistenteEGravarConfiguracao) {
    QTemporaryDir dir;
    QFile base(dir.filePath(u"Retorno.ini"_s));
    ASSERT_TRUE(base.open(QIODevice::WriteOnly));
    // A foreign section, a foreign key and an outdated CNAB, to show how writing merges into a
    // base file.
    base.write("[Extra]\r\nX=1\r\n[BANCO]\r\nCNAB=9\r\nOutra=2\r\n");
    base.close();
    boleto.Banco().SetTipoCobranca(cobItau);
    const QString texto = boleto.GravarArqIni(dir.path(), QString(), true);
    // With no name given, Retorno.ini in that folder serves as the base. CNAB is replaced in its
    // place, Outra and [Extra] are kept, and new keys such as Numero go to the end of the section.
    EXPECT_TRUE(texto.startsWith(u"[Extra]\r\nX=1\r\n\r\n[BANCO]\r\nCNAB=1\r\nOutra=2\r\nNumero=999\r\n"_s));
    // Here the folder ends with a slash, which is accepted as well, and the result is checked in
    // the file itself.
    EXPECT_TRUE(boleto.GravarConfiguracao(dir.path() + u'/', u"config.ini"_s));
    QFile salvo(dir.filePath(u"config.ini"_s));
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(salvo.readAll().contains("IndiceVIZe=6"));
}

TEST_F(IniBoleto, LayoutDaImpressaoSoComImpressaoLigada) {
    boleto.LerArqIni(u"[Cedente]\nLAYOUTBOL=2\n"_s); // no printout: ignored
    TVizeBoletoFCClass impressao;
    impressao.SetVIZeBoleto(&boleto);
    // Also shows that the LAYOUTBOL=2 read earlier was not kept for a printout attached later: the
    // layout is still the default.
    boleto.LerArqIni(u"[Cedente]\nNome=Loja\n"_s);
    EXPECT_EQ(impressao.LayOut, lPadrao); // absent: kept
    boleto.LerArqIni(u"[Cedente]\nLAYOUTBOL=8\n"_s);
    EXPECT_EQ(impressao.LayOut, lPadraoPIX);
}
