/*
 * Checks how titles and the beneficiary store what is written to them: padding to the bank's
 * widths, validation, rounding, protest dates, the Pix payload and the printing calls. A title
 * depends on its TVizeBoleto for the bank, the beneficiary and the printout, so these are set
 * before the title's setters or print methods that need them. TituloBase works with the undefined
 * bank, TituloBancoTeste with a registered test bank. Failing calls go through MensagemDe, which
 * hands back the message of the exception, or "<nada>" when there was none.
 */
#include "BancoTeste.h"
#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"
#include "support/Mensagem.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace qelt::collection;
using qelt::test::boleto::TBancoTeste;

namespace {

using qelt::test::MensagemDe;

// Records what the component asked of its printout, and the single-title index then.
class TImpressaoTeste : public TVizeBoletoFCClass {
public:
    QStringList chamadas;
    bool falhar = false;
    // Writes the entry before it throws, so a failing print is listed too. "Imprimir@1" means that
    // IndiceImprimirIndividual was 1 during the call.
    void Registrar(const QString& o) {
        chamadas << QStringLiteral("%1@%2").arg(o).arg(IndiceImprimirIndividual);
        if (falhar) throw EVizeBoleto(QStringLiteral("impressora"));
    }
    void Imprimir() override { Registrar(QStringLiteral("Imprimir")); }
    void Imprimir(QIODevice&) override { Registrar(QStringLiteral("ImprimirStream")); }
    QString GerarPDF() override {
        Registrar(QStringLiteral("GerarPDF"));
        return QStringLiteral("todos.pdf");
    }
    // The index comes as an argument, and the file name differs from that of the overload without
    // one, so a test can tell which was called.
    QString GerarPDF(int AIndex) override {
        Registrar(QStringLiteral("GerarPDF(%1)").arg(AIndex));
        return QStringLiteral("um.pdf");
    }
    void GerarPDF(QIODevice&) override { Registrar(QStringLiteral("GerarPDFStream")); }
    void GerarPDF(int AIndex, QIODevice&) override {
        Registrar(QStringLiteral("GerarPDFStream(%1)").arg(AIndex));
    }
};

} // namespace

// The plain base: nosso número up to 10, account width 10, no carteira.
class TituloBase : public ::testing::Test {
protected:
    TVizeBoleto boleto;
    TVizeTitulo& titulo = *boleto.CriarTituloNaLista();
};

TEST_F(TituloBase, NossoNumeroPreenchidoAteOMaximo) {
    titulo.SetNossoNumero(QStringLiteral("56.789"));
    EXPECT_EQ(titulo.NossoNumero(), u"0000056789");
    EXPECT_EQ(MensagemDe([&] { titulo.SetNossoNumero(QStringLiteral("12345678901")); }),
              u"Tamanho Máximo do Nosso Número é: 10");
    EXPECT_EQ(titulo.NossoNumero(), u"0000056789"); // the failed write keeps the old value
}

TEST_F(TituloBase, NossoNumeroZeradoVemDoWebService) {
    titulo.RetornoWeb().DadosRet.TituloRet.NossoNumero = QStringLiteral("9876");
    EXPECT_TRUE(titulo.NossoNumero().isEmpty()); // empty is neither "0" nor ten zeros
    // A zero number is stored as ten zeros and counts as still missing: the next read takes the
    // web service's 9876, without padding, and writes it to the field. That is why the stored
    // value is looked at before NossoNumero() is called.
    titulo.SetNossoNumero(QStringLiteral("0"));
    EXPECT_EQ(titulo.NossoNumeroArmazenado(), u"0000000000");
    EXPECT_EQ(titulo.NossoNumero(), u"9876");
    EXPECT_EQ(titulo.NossoNumeroArmazenado(), u"9876"); // and it is kept
}

TEST_F(TituloBase, ContaEAgenciaNaLarguraDoBanco) {
    TVizeCedente& c = boleto.Cedente();
    // A plain number is trimmed, filled with zeros to 10 and, if longer, cut to its first 10
    // digits; text with a hyphen stays as written, and so do values made of zeros.
    const struct {
        const char* escrito;
        const char* guardado;
    } casos[] = {{"0567", "0000000567"}, {"56789-0", "56789-0"}, {"0", "0"},
                 {"0000", "0000"},       {" 42 ", "0000000042"}, {"12345678901234", "1234567890"}};
    for (const auto& caso : casos) {
        c.SetConta(QString::fromLatin1(caso.escrito));
        EXPECT_EQ(c.Conta(), QString::fromLatin1(caso.guardado)) << caso.escrito;
    }
    c.SetAgencia(QStringLiteral("12"));
    EXPECT_EQ(c.Agencia(), u"0012");
}

TEST_F(TituloBase, CNPJCPFValidadoEFormatado) {
    TVizeCedente& c = boleto.Cedente();
    c.SetCNPJCPF(QString());
    EXPECT_TRUE(c.CNPJCPF().isEmpty());
    c.SetCNPJCPF(QStringLiteral("11222333000181"));
    EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
    c.SetCNPJCPF(QStringLiteral("52998224725")); // 11 digits of a company beneficiary: a CPF
    EXPECT_EQ(c.CNPJCPF(), u"529.982.247-25");
    // The valid last digit is 1, so the number is refused and the CPF stored before stays.
    EXPECT_FALSE(MensagemDe([&] { c.SetCNPJCPF(QStringLiteral("11222333000182")); }).isEmpty());
    EXPECT_EQ(c.CNPJCPF(), u"529.982.247-25");
    c.SetTipoInscricao(pFisica);
    // Its 14 digits are 00011144477735; the last 11 are 11144477735.
    c.SetCNPJCPF(QStringLiteral("000.111.444.777-35")); // a person: the last 11 digits
    EXPECT_EQ(c.CNPJCPF(), u"111.444.777-35");
    c.SetCNPJCPF(QStringLiteral("abc"));
    EXPECT_TRUE(c.CNPJCPF().isEmpty());
}

TEST_F(TituloBase, ValorArredondadoPelaABNT) {
    // An exact half goes to the even neighbour: 10.125 gives 10.12 and 10.135 gives 10.14. 2.675
    // gives 2.68 although the nearest double lies just below it, so the test for a half has to
    // allow for binary error. The sign plays no part.
    const struct {
        double escrito, guardado;
    } casos[] = {{10.125, 10.12}, {10.135, 10.14}, {10.126, 10.13},
                 {0.005, 0.0},    {2.675, 2.68},   {-10.125, -10.12}};
    for (const auto& caso : casos) {
        titulo.SetValorDocumento(caso.escrito);
        EXPECT_DOUBLE_EQ(titulo.ValorDocumento(), caso.guardado) << caso.escrito;
    }
}

TEST_F(TituloBase, CodigoMoraEGeracaoConformeOBanco) {
    const QString recusa = QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!");
    // Writing the value already held is not refused; the same empty text is refused once "1" is
    // stored.
    EXPECT_EQ(MensagemDe([&] { titulo.SetCodigoMora(QString()); }), u"<nada>"); // already empty
    titulo.SetCodigoMora(QStringLiteral("1"));
    EXPECT_EQ(MensagemDe([&] { titulo.SetCodigoMora(QString()); }), recusa);
    EXPECT_EQ(MensagemDe([&] { titulo.SetCodigoMora(QStringLiteral("3")); }), recusa);
    EXPECT_EQ(titulo.CodigoMora(), u"1");

    EXPECT_EQ(titulo.CodigoGeracao(), u"2");
    titulo.SetCodigoGeracao(QStringLiteral("7"));
    EXPECT_EQ(MensagemDe([&] { titulo.SetCodigoGeracao(QStringLiteral("ABC")); }),
              u"Código de Geração Inválido!");
    // Letters are accepted once ResponEmissao says that the bank issues the slip, so it has to be
    // set before the code.
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    titulo.SetCodigoGeracao(QStringLiteral("ABC"));
    EXPECT_EQ(titulo.CodigoGeracao(), u"ABC");
}

TEST_F(TituloBase, ParcelasDoCarne) {
    TImpressaoTeste impressao;
    titulo.SetParcela(3); // no printout linked: no check
    boleto.SetVIZeBoletoFC(&impressao);
    impressao.LayOut = lCarne;
    EXPECT_EQ(MensagemDe([&] { titulo.SetTotalParcelas(2); }),
              u"Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
    // The total goes up first: 3 of 4 is valid, 5 of 4 is not, and the last instalment, 4 of 4,
    // is.
    titulo.SetTotalParcelas(4);
    EXPECT_EQ(MensagemDe([&] { titulo.SetParcela(5); }),
              u"Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
    titulo.SetParcela(4);
    EXPECT_EQ(titulo.Parcela(), 4);
}

TEST_F(TituloBase, ProtestoEmDiasUteis) {
    titulo.SetTipoDiasProtesto(diUteis);
    // The count is kept until there is a due date; setting the due date then works out the protest
    // date.
    titulo.SetDiasDeProtesto(3);
    EXPECT_FALSE(titulo.DataProtesto().isValid());        // no due date yet
    titulo.SetVencimento(QDate(2025, 3, 14));             // a Friday
    EXPECT_EQ(titulo.DataProtesto(), QDate(2025, 3, 19)); // the following Wednesday

    // A date on a weekend moves to the next working day before the days from the due date are
    // counted.
    titulo.SetDataProtesto(QDate(2025, 3, 22)); // a Saturday
    EXPECT_EQ(titulo.DataProtesto(), QDate(2025, 3, 24));
    EXPECT_EQ(titulo.DiasDeProtesto(), 6); // Mon to Fri, then Monday

    // 14 March plus 6 running days is 20 March, although 6 working days had led to the 24th.
    titulo.SetTipoDiasProtesto(diCorridos); // the day count stays, the date is counted again
    EXPECT_EQ(titulo.DiasDeProtesto(), 6);
    EXPECT_EQ(titulo.DataProtesto(), QDate(2025, 3, 20));
}

TEST_F(TituloBase, ProtestoENegativacaoEmDiasCorridos) {
    titulo.SetVencimento(QDate(2025, 3, 14));
    titulo.SetDiasDeProtesto(5);
    EXPECT_EQ(titulo.DataProtesto(), QDate(2025, 3, 19));
    titulo.SetVencimento(QDate(2025, 3, 20)); // the date was set: the day count follows
    EXPECT_EQ(titulo.DiasDeProtesto(), 1);

    titulo.SetTipoDiasNegativacao(diUteis);
    // 20 March is a Thursday: 21 and 24 March are the 2 working days.
    titulo.SetDiasDeNegativacao(2);
    EXPECT_EQ(titulo.DataNegativacao(), QDate(2025, 3, 24));
    // Moved to Monday the 31st, then counted: 21, 24 to 28 and 31 March make 7.
    titulo.SetDataNegativacao(QDate(2025, 3, 30)); // a Sunday
    EXPECT_EQ(titulo.DataNegativacao(), QDate(2025, 3, 31));
    EXPECT_EQ(titulo.DiasDeNegativacao(), 7);
}

TEST_F(TituloBase, ValoresIniciais) {
    EXPECT_EQ(titulo.EspecieDoc, u"DM");
    EXPECT_EQ(titulo.Aceite, atNao);
    EXPECT_EQ(titulo.CarteiraEnvio, tceCedente);
    EXPECT_EQ(titulo.OcorrenciaOriginal.Tipo, toRemessaRegistrar);
    EXPECT_EQ(titulo.LocalPagamento, u"Pagar preferencialmente nas agencias do Não definido");
    EXPECT_TRUE(titulo.DataProcessamento.isValid());
    // A new title takes these from the beneficiary when it is created, so they are set before
    // CriarTituloNaLista; tbBancoEmite makes its CarteiraEnvio tceBanco.
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    boleto.Cedente().CaracTitulo = tcVendor;
    TVizeTitulo& outro = *boleto.CriarTituloNaLista();
    EXPECT_EQ(outro.CarteiraEnvio, tceBanco);
    EXPECT_EQ(outro.CaracTitulo, tcVendor);
}

TEST_F(TituloBase, QrCodeDoWebServiceEPixDinamico) {
    // With no QR code set on it, the title serves the one in the web service's return.
    TVizeBoletoTituloRet& ret = titulo.RetornoWeb().DadosRet.TituloRet;
    ret.EMV = QStringLiteral("000201EMV");
    ret.URL = QStringLiteral("pix.banco.com/qr/1");
    ret.TxId = QStringLiteral("TX1");
    EXPECT_EQ(titulo.QrCode()->emv, u"000201EMV");
    EXPECT_EQ(titulo.QrCode()->txId, u"TX1");

    TVizeBoletoPIXQRCode pix;
    EXPECT_EQ(MensagemDe([&] { pix.PIXQRCodeDinamico(QString(), QStringLiteral("x"), &titulo); }),
              u"URL e TXID é obrigatório!");
    // A TxId of blanks counts as missing.
    EXPECT_EQ(MensagemDe([&] {
                  pix.PIXQRCodeDinamico(QStringLiteral("pix.banco.com"), QStringLiteral("  "), &titulo);
              }),
              u"URL e TXID é obrigatório!");
    boleto.Cedente().Nome = QStringLiteral("LOJA TESTE");
    boleto.Cedente().Cidade = QStringLiteral("CURITIBA");
    boleto.Cedente().CEP = QStringLiteral("8001000");
    pix.PIXQRCodeDinamico(QStringLiteral("https://pix.banco.com/qr/v2/abc"), QStringLiteral("TX9"), &titulo);
    EXPECT_EQ(pix.url, u"https://pix.banco.com/qr/v2/abc");
    EXPECT_EQ(pix.txId, u"TX9");
    // Location without its scheme, the postal code filled to 8 and the CRC at the end.
    EXPECT_TRUE(pix.emv.startsWith(u"00020101021226"));
    // Elements are a 2-digit id, a 2-digit length and the value: 25 is the URL with 23 characters,
    // 59 the name with 10, 61 the postal code with 8.
    EXPECT_TRUE(pix.emv.contains(u"0014br.gov.bcb.pix2523pix.banco.com/qr/v2/abc"));
    EXPECT_TRUE(pix.emv.contains(u"5910LOJA TESTE6008CURITIBA610808001000"));
    // The TxId stays in the object; the payload carries *** in its place. 6304 opens the CRC,
    // whose 4 characters end the text, hence index + 8 below.
    EXPECT_TRUE(pix.emv.contains(u"62070503***6304"));
    EXPECT_EQ(pix.emv.size(), pix.emv.indexOf(u"6304") + 8);

    // Name and city cut to 25 and 15 characters of plain ASCII, as the BR Code demands.
    boleto.Cedente().Nome = QStringLiteral("PADARIA SÃO JOÃO DO CENTRO LTDA");
    boleto.Cedente().Cidade = QStringLiteral("SÃO JOSÉ DOS PINHAIS");
    pix.PIXQRCodeDinamico(QStringLiteral("pix.banco.com/qr/v2/abc"), QStringLiteral("TX9"), &titulo);
    // The lengths 25 and 15 are those of the cut texts; a length taken before the cut would make a
    // reader lose the elements that follow.
    EXPECT_TRUE(pix.emv.contains(u"5925PADARIA SAO JOAO DO CENTR6015SAO JOSE DOS PI61"));
}

TEST_F(TituloBase, ListaDeNotasEAvalista) {
    titulo.CriarNFeNaLista()->NumNFe = QStringLiteral("101");
    titulo.CriarNFeNaLista()->ChaveNFe = QStringLiteral("4125");
    ASSERT_EQ(titulo.ListaDadosNFe().Count(), 2);
    EXPECT_EQ(titulo.ListaDadosNFe()[0]->NumNFe, u"101");
    EXPECT_THROW(titulo.ListaDadosNFe().Objects(2), EVizeBoleto);
    titulo.Sacado.SetAvalista(QStringLiteral("Fiador"));
    EXPECT_EQ(titulo.Sacado.SacadoAvalista.NomeAvalista, u"Fiador");
    // Filled beforehand to show that a failed load leaves the caller's bytes alone.
    QByteArray logo = "antes";
    titulo.ArquivoLogoEmp = QStringLiteral("/nao/existe.png");
    EXPECT_FALSE(titulo.CarregaLogoEmp(logo));
    EXPECT_EQ(logo, "antes");
}

// A bank with a carteira width of 3 and a nosso número of 11.
class TituloBancoTeste : public ::testing::Test {
protected:
    // The type has to be in the factory before SetTipoCobranca selects it, and TearDown takes it
    // out again because the registry outlives the test.
    void SetUp() override {
        TVizeBancoFactory::Registrar({cobBancoSulcredi},
                                     [](TVizeBanco* b) { return std::make_unique<TBancoTeste>(b); });
        boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
    }
    void TearDown() override { TVizeBancoFactory::Remover(cobBancoSulcredi); }
    TVizeBoleto boleto;
};

TEST_F(TituloBancoTeste, CarteiraNaLarguraDoBanco) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("9"));
    EXPECT_EQ(t.Carteira(), u"009");
    // A number longer than the width keeps its first 3 digits. Leading zeros go first, so "0012"
    // further down becomes "012" and not "001", while a text that is not a number stays as it is.
    t.SetCarteira(QStringLiteral("12345"));
    EXPECT_EQ(t.Carteira(), u"123");
    t.SetCarteira(QStringLiteral("RG"));
    EXPECT_EQ(t.Carteira(), u"RG");
    // leading zeros, blanks and all zeros keep the number's rules
    for (const auto& [dada, guardada] : {std::pair{u"07", u"007"},
                                         {u"0012", u"012"},
                                         {u" 7 ", u"007"},
                                         {u"000", u"000"},
                                         {u"0", u"0"},
                                         {u"045", u"045"}}) {
        t.SetCarteira(QString::fromUtf16(dada));
        EXPECT_EQ(t.Carteira(), QString::fromUtf16(guardada)) << QString::fromUtf16(dada).toStdString();
    }
    t.SetNossoNumero(QStringLiteral("77"));
    EXPECT_EQ(t.NossoNumero(), u"00000000077");

    TVizeBoleto semBanco;
    TVizeTitulo& base = *semBanco.CriarTituloNaLista();
    base.SetCarteira(QStringLiteral("9"));
    EXPECT_TRUE(base.Carteira().isEmpty()); // the undefined bank has no carteira
}

TEST_F(TituloBancoTeste, ImpressaoDeUmTitulo) {
    TVizeTitulo& primeiro = *boleto.CriarTituloNaLista();
    TVizeTitulo& segundo = *boleto.CriarTituloNaLista();
    EXPECT_EQ(MensagemDe([&] { segundo.Imprimir(); }), u"Nenhum componente \"VIZeBoletoFC\" associado");
    TImpressaoTeste impressao;
    boleto.SetVIZeBoletoFC(&impressao);
    EXPECT_EQ(MensagemDe([&] { segundo.Imprimir(); }), u"Nome do cedente não informado");
    TVizeCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja");
    c.SetConta(QStringLiteral("1"));
    c.ContaDigito = QStringLiteral("1");
    c.SetAgencia(QStringLiteral("1"));
    c.AgenciaDigito = QStringLiteral("1");

    // segundo is the second title, index 1. Imprimir passes that index through
    // IndiceImprimirIndividual, while the GerarPDF overloads take it as an argument and leave the
    // field at -1.
    segundo.Imprimir();
    EXPECT_EQ(segundo.GerarPDF(), u"um.pdf");
    QBuffer buffer;
    primeiro.GerarPDF(buffer);
    EXPECT_EQ(impressao.chamadas, QStringList({QStringLiteral("Imprimir@1"), QStringLiteral("GerarPDF(1)@-1"),
                                               QStringLiteral("GerarPDFStream(0)@-1")}));
    impressao.falhar = true;
    EXPECT_EQ(MensagemDe([&] { primeiro.Imprimir(buffer); }), u"impressora");
    EXPECT_EQ(impressao.IndiceImprimirIndividual, -1); // put back after the failure

    TVizeBoleto semBanco;
    semBanco.SetVIZeBoletoFC(&impressao);
    EXPECT_EQ(MensagemDe([&] { semBanco.Imprimir(); }), u"Banco não definido, impossivel listar boleto");
    EXPECT_EQ(MensagemDe([&] { semBanco.GerarPDF(); }), u"Nome do cedente não informado"); // no bank check
    // Built with semBanco but not put in its list, so it has no index; this is found out before
    // the beneficiary's missing name.
    TVizeTitulo foraDaLista(&semBanco);
    EXPECT_EQ(MensagemDe([&] { foraDaLista.GerarPDF(); }), u"Nenhum Título encontrado na Lista de Boletos");
}
