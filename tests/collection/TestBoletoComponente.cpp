/*
 * Exercises a TVizeBoleto together with the objects attached to it: the web service dispatcher,
 * the printout and the mail component. Two fakes stand at the ends of those paths: one answers or
 * fails like a web service, the other records the settings in force when an output is produced.
 * Bank layouts and the dispatcher factory are registered globally, so the base fixture registers
 * the layout in SetUp and undoes both in TearDown. Many tests provoke an error on purpose and then
 * check that temporary settings were put back.
 */
#include "BancoTeste.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/BoletoWS.h"
#include "collection/Titulo.h"
#include "platform/net/Mail.h"
#include "support/Mensagem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::collection;
using qelt::test::MensagemDe;
using qelt::test::boleto::TBancoTeste;
using namespace Qt::Literals::StringLiterals;

namespace {

// A bank with a beneficiary that passes the mandatory checks.
class ComponenteBase : public ::testing::Test {
protected:
    // The layout must be registered before SetTipoCobranca, which otherwise refuses the bank. The
    // five fields that follow are the ones the mandatory check asks for, so a test that wants an
    // error clears one of them.
    void SetUp() override {
        TVizeBancoFactory::Registrar({cobBancoSulcredi},
                                     [](TVizeBanco* b) { return std::make_unique<TBancoTeste>(b); });
        boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
        TVizeCedente& c = boleto.Cedente();
        c.Nome = QStringLiteral("Loja");
        c.SetConta(QStringLiteral("1"));
        c.ContaDigito = QStringLiteral("1");
        c.SetAgencia(QStringLiteral("1"));
        c.AgenciaDigito = QStringLiteral("1");
    }
    void TearDown() override {
        TVizeBancoFactory::Remover(cobBancoSulcredi);
        // An empty function takes the dispatcher factory out. EnviarSemServicoRegistradoEComOFalso
        // counts on finding none at its start, and its own factory captures local variables by
        // reference, so it must not outlive that test.
        RegistrarBoletoWS({});
    }
    TVizeBoleto boleto;
};

// The dispatcher of a test: answers or fails as told and records what it saw.
class TBoletoWSFalso : public TBoletoWS {
public:
    // Failure text and answer are copied here. A test that changes them between two sends
    // therefore sees the change only because a new dispatcher is built for the next send.
    TBoletoWSFalso(TVizeBoleto& b, const QString& falha, const TRetornoEnvioClass* retorno)
        : boleto_(b), falha_(falha) {
        if (retorno) retorno_ = std::make_unique<TRetornoEnvioClass>(*retorno);
    }
    bool Enviar() override {
        // Adds its entry before failing or succeeding, so the size of the list shows whether older
        // entries were still there when the call began.
        boleto_.CriarRetornoWebNaLista();
        if (!falha_.isEmpty()) throw EVizeBoleto(falha_);
        return true;
    }
    TRetornoEnvioClass* RetornoBanco() const override { return retorno_.get(); }

private:
    TVizeBoleto& boleto_;
    QString falha_;
    std::unique_ptr<TRetornoEnvioClass> retorno_;
};

// Records each output with the settings it ran under.
class TImpressaoRegistro : public TVizeBoletoFCClass {
public:
    QStringList saidas;
    bool falhar = false;
    void Imprimir() override {
        // The base runs first and throws when no component is attached or the list is empty, so a
        // refused output leaves no entry in saidas.
        TVizeBoletoFCClass::Imprimir();
        // The fields are file name, filter, preview, printer and title index.
        // "/saida/b.html|2|0||-1" reads as filter 2, preview off, no printer and index -1, which
        // means all titles.
        saidas << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(NomeArquivo())
                      .arg(Filtro)
                      .arg(MostrarPreview)
                      .arg(PrinterName)
                      .arg(IndiceImprimirIndividual);
        // Fails after recording, at the point where the caller's temporary settings are in force,
        // so the restore on the error path can be tested.
        if (falhar) throw EVizeBoleto(QStringLiteral("sem papel"));
    }
    void Imprimir(QIODevice& AStream) override {
        TVizeBoletoFCClass::Imprimir(AStream);
        AStream.write("pdf");
        saidas << QStringLiteral("stream|%1|%2").arg(Filtro).arg(IndiceImprimirIndividual);
    }
};

} // namespace

TEST_F(ComponenteBase, EnviarSemServicoRegistradoEComOFalso) {
    boleto.CriarTituloNaLista();
    EXPECT_TRUE(MensagemDe([&] { boleto.Enviar(); }).startsWith(u"Erro: nenhum serviço web"));

    QString falha;
    std::optional<TRetornoEnvioClass> retorno;
    // The captures are by reference: the assignments to falha and retorno further down reach the
    // next dispatcher without registering again.
    RegistrarBoletoWS([&](TVizeBoleto& b) {
        return std::make_unique<TBoletoWSFalso>(b, falha, retorno ? &*retorno : nullptr);
    });
    // Two old entries are placed so that the count of 1 after sending can only be the one the
    // dispatcher added.
    boleto.CriarRetornoWebNaLista();
    boleto.CriarRetornoWebNaLista();
    EXPECT_TRUE(boleto.EnviarBoleto());
    EXPECT_EQ(boleto.ListaConsultaRetornoWeb().Count(), 1); // cleared before the call

    falha = QStringLiteral("tempo esgotado");
    EXPECT_EQ(MensagemDe([&] { boleto.Enviar(); }), u"Erro: tempo esgotado");
    retorno = TRetornoEnvioClass{};
    retorno->Msg = QStringLiteral("   ");
    EXPECT_EQ(MensagemDe([&] { boleto.Enviar(); }), u"Erro: tempo esgotado"); // code 0 and a blank text
    // With a code or a text in the bank's answer, the message is built from that answer, code and
    // text on separate lines, instead of from the exception.
    retorno->CodRetorno = 401;
    retorno->Msg = QStringLiteral("Token inválido");
    EXPECT_EQ(MensagemDe([&] { boleto.Enviar(); }), u"Erro: 401\r\nToken inválido\r\n");
}

TEST_F(ComponenteBase, EnviarListaVaziaSoParaConsulta) {
    RegistrarBoletoWS([](TVizeBoleto& b) { return std::make_unique<TBoletoWSFalso>(b, QString(), nullptr); });
    boleto.Configuracoes().WebService().Operacao = tpInclui;
    EXPECT_EQ(MensagemDe([&] { boleto.Enviar(); }), u"Lista de Boletos está vazia");
    // A query may run with no titles in the list, while tpInclui is refused. The mandatory data of
    // the beneficiary is still required for a query, as the last expectation shows.
    boleto.Configuracoes().WebService().Operacao = tpConsulta;
    EXPECT_TRUE(boleto.Enviar());
    boleto.Cedente().Nome.clear();
    EXPECT_EQ(MensagemDe([&] { boleto.Enviar(); }), u"Nome do cedente não informado"); // checks first
}

TEST_F(ComponenteBase, RespostasWebPorTitulo) {
    TVizeTitulo& a = *boleto.CriarTituloNaLista();
    TVizeTitulo& b = *boleto.CriarTituloNaLista();
    EXPECT_EQ(boleto.TotalListaRetornoWeb(), 2);
    // Addresses are compared, not contents: the list hands out the response object held by the
    // title itself, in title order.
    EXPECT_EQ(boleto.GetListaRetornoWeb(0), &a.RetornoWeb());
    EXPECT_EQ(boleto.GetListaRetornoWeb(1), &b.RetornoWeb());
}

TEST(BoletoComponente, VencimentoDoFator) {
    // The flag selects the counting base. Without it the factor is the number of days after
    // 1997-10-07, so 1000 gives 2000-07-03. With it the same factor lands 9000 days later, because
    // the four-digit factor starts again at 1000 after 9999. Factor 0 stands for no due date and
    // gives a null date.
    EXPECT_EQ(TVizeBoleto::CalcularVencimentoBoletoFatorParaData(1000, true), QDate(2025, 2, 22));
    EXPECT_EQ(TVizeBoleto::CalcularVencimentoBoletoFatorParaData(1000, false), QDate(2000, 7, 3));
    EXPECT_EQ(TVizeBoleto::CalcularVencimentoBoletoFatorParaData(3860, false), QDate(2008, 5, 2));
    EXPECT_TRUE(TVizeBoleto::CalcularVencimentoBoletoFatorParaData(0, true).isNull());
}

TEST_F(ComponenteBase, ObrigatoriosUmAUm) {
    boleto.Cedente().Nome.clear();
    EXPECT_EQ(MensagemDe([&] { boleto.EhObrigatorioNomeBeneficiario(); }), u"Nome do cedente não informado");
    // "<nada>" is what MensagemDe gives when the call raises nothing, so this check passes because
    // the account is still filled in.
    EXPECT_EQ(MensagemDe([&] { boleto.EhObrigatorioConta(); }), u"<nada>");
    boleto.Cedente().SetConta(QString());
    EXPECT_NE(MensagemDe([&] { boleto.EhObrigatorioConta(); }), u"<nada>");
}

TEST_F(ComponenteBase, LigacoesSeDesfazemQuandoUmLadoSai) {
    auto impressao = std::make_unique<TImpressaoRegistro>();
    // Setting the link on one side sets it on the other as well, and destroying either object
    // clears the pointer left in the survivor.
    boleto.SetVIZeBoletoFC(impressao.get());
    EXPECT_EQ(impressao->VIZeBoleto(), &boleto);
    TVizeBoleto outro;
    impressao->SetVIZeBoleto(&outro); // moves: the first forgets it
    EXPECT_EQ(boleto.VIZeBoletoFC(), nullptr);
    EXPECT_EQ(outro.VIZeBoletoFC(), impressao.get());
    impressao.reset();
    EXPECT_EQ(outro.VIZeBoletoFC(), nullptr);

    // Declared outside the block so that it outlives curto: this is the opposite order of
    // destruction from the case above.
    TImpressaoRegistro fica;
    {
        TVizeBoleto curto;
        curto.SetVIZeBoletoFC(&fica);
    }
    EXPECT_EQ(fica.VIZeBoleto(), nullptr);

    auto mail = std::make_unique<qelt::net::TVizeMail>();
    boleto.SetMAIL(mail.get());
    EXPECT_EQ(boleto.MAIL(), mail.get());
    mail.reset();
    EXPECT_EQ(boleto.MAIL(), nullptr);
    EXPECT_EQ(MensagemDe([&] { boleto.EnviarEmail(QStringLiteral("a@b"), QStringLiteral("x"), {}, true); }),
              u"Componente VIZeMail não associado");
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    // A printout is attached first, so the mail component is what is missing. The title words its
    // refusal differently from the component.
    boleto.SetVIZeBoletoFC(&fica);
    EXPECT_EQ(MensagemDe([&] { t.EnviarEmail(QStringLiteral("a@b"), QStringLiteral("x"), {}, true); }),
              u"Nenhum componente \"VIZeMail\" associado");
}

// The printout base, with the program's folder as the output folder.
class ImpressaoBase : public ComponenteBase {
protected:
    void SetUp() override {
        ComponenteBase::SetUp();
        impressao.SetVIZeBoleto(&boleto);
    }
    // Being a member of the derived fixture, it is destroyed before the boleto of the base, which
    // relies on the links undoing themselves.
    TImpressaoRegistro impressao;
    const QString pasta = QCoreApplication::applicationDirPath() + QLatin1Char('/');
};

TEST_F(ImpressaoBase, NomeArquivoPadraoEPDF) {
    EXPECT_EQ(impressao.NomeArquivo(), pasta + u"boleto"_s);
    EXPECT_EQ(MensagemDe([&] { impressao.GerarPDF(); }), u"Lista de Boletos está vazia");
    EXPECT_EQ(impressao.Filtro, fiNenhum); // put back after the failure
    EXPECT_TRUE(impressao.MostrarPreview);
    boleto.CriarTituloNaLista();
    impressao.PrinterName = QStringLiteral("HP");
    // The default name has no extension and receives ".pdf". During the output the filter is 1,
    // the preview is off and the printer name is empty; printer and filter are back afterwards.
    EXPECT_EQ(impressao.GerarPDF(), pasta + u"boleto.pdf"_s);
    EXPECT_EQ(impressao.saidas, QStringList{pasta + u"boleto.pdf|1|0||-1"_s});
    EXPECT_EQ(impressao.PrinterName, u"HP");
    EXPECT_EQ(impressao.Filtro, fiNenhum);

    // Outer blanks are dropped and ".txt" is replaced rather than extended.
    impressao.SetNomeArquivo(QStringLiteral(" /saida/lote.txt "));
    EXPECT_EQ(impressao.GerarPDF(), u"/saida/lote.pdf");
    EXPECT_EQ(impressao.NomeArquivo(), u"/saida/lote.pdf"); // keeps the extension
}

TEST_F(ImpressaoBase, PDFIndividual) {
    // Yields the document numbers 56/787, 56/788 and 56/789. Index 2 is the third title, and its
    // number without the slash becomes the suffix "_56789".
    for (int i = 0; i < 3; ++i)
        boleto.CriarTituloNaLista()->NumeroDocumento = QStringLiteral("56/78%1").arg(i + 7);
    impressao.SetNomeArquivo(QStringLiteral("/saida/boletos.pdf"));
    EXPECT_EQ(impressao.GerarPDF(2), u"/saida/boletos_56789.pdf");
    EXPECT_EQ(impressao.NomeArquivo(), u"/saida/boletos.pdf");
    EXPECT_EQ(impressao.IndiceImprimirIndividual, -1);
    EXPECT_EQ(impressao.saidas.last(), u"/saida/boletos_56789.pdf|1|0||2");

    // Without the calculated name the file name stays as set, yet index 2 still limits the output
    // to one title.
    impressao.CalcularNomeArquivoPDFIndividual = false;
    EXPECT_EQ(impressao.GerarPDF(2), u"/saida/boletos.pdf");
    EXPECT_EQ(impressao.saidas.last(), u"/saida/boletos.pdf|1|0||2");

    impressao.falhar = true;
    impressao.CalcularNomeArquivoPDFIndividual = true;
    // The suffix, the index and the filter are changed before printing, so all three have to be
    // undone when printing throws.
    EXPECT_EQ(MensagemDe([&] { impressao.GerarPDF(1); }), u"sem papel");
    EXPECT_EQ(impressao.NomeArquivo(), u"/saida/boletos.pdf");
    EXPECT_EQ(impressao.IndiceImprimirIndividual, -1);
    EXPECT_EQ(impressao.Filtro, fiNenhum);
}

TEST_F(ImpressaoBase, StreamHTMLJPGEErros) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The refused call must leave the buffer empty as well; otherwise the later comparison with
    // "pdf" would fail.
    EXPECT_EQ(MensagemDe([&] { impressao.GerarPDF(0, buffer); }), u"Lista de Boletos está vazia");
    EXPECT_EQ(impressao.IndiceImprimirIndividual, -1);
    boleto.CriarTituloNaLista();
    impressao.GerarPDF(0, buffer);
    EXPECT_EQ(buffer.data(), "pdf");
    EXPECT_EQ(impressao.saidas.last(), u"stream|1|0");
    impressao.SetNomeArquivo(QStringLiteral("/saida/b.pdf"));
    // Called on the component, which passes the work to the attached printout. The new extension
    // stays in the file name, so the JPG run starts from b.html and ends at b.jpg.
    boleto.GerarHTML();
    EXPECT_EQ(impressao.saidas.last(), u"/saida/b.html|2|0||-1");
    boleto.GerarJPG();
    EXPECT_EQ(impressao.saidas.last(), u"/saida/b.jpg|3|0||-1");
    EXPECT_EQ(impressao.NomeArquivo(), u"/saida/b.jpg");
    EXPECT_TRUE(impressao.MostrarSetup);

    TImpressaoRegistro solta;
    EXPECT_EQ(MensagemDe([&] { solta.GerarPDF(); }), u"Componente não está associado a VIZeBoleto");
    EXPECT_EQ(MensagemDe([&] { solta.Imprimir(); }), u"Componente não está associado a VIZeBoleto");
    EXPECT_EQ(MensagemDe([&] { solta.GerarPDF(buffer); }), u"Componente não está associado a VIZeBoleto");
}

TEST_F(ImpressaoBase, AjustesELogo) {
    impressao.SetNumCopias(-3);
    EXPECT_EQ(impressao.NumCopias(), 0);
    EXPECT_EQ(impressao.DirLogo(), pasta + u"Logos"_s);
    QTemporaryDir dir;
    impressao.SetDirLogo(dir.path() + u"//"_s);
    EXPECT_EQ(impressao.DirLogo(), dir.path());
    QByteArray logo;
    EXPECT_FALSE(impressao.CarregaLogo(logo, 999));
    // Each file holds its own extension as content, which shows which one was loaded: with both
    // present, png is preferred to bmp. Leaving the loop body closes the file, so its bytes are
    // written before the logo is read.
    for (const char* ext : {"png", "bmp"}) {
        QFile f(dir.filePath(QStringLiteral("999.%1").arg(QLatin1String(ext))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ext);
    }
    EXPECT_EQ(impressao.ArquivoLogo(), dir.filePath(QStringLiteral("999.png")));
    EXPECT_TRUE(impressao.CarregaLogo(logo, 999));
    EXPECT_EQ(logo, "png");
    // Logo 1 has no file in the folder, so the bytes can only come from this handler.
    impressao.OnObterLogo = [](QByteArray& p, int n) { p = QByteArray::number(n); };
    EXPECT_TRUE(impressao.CarregaLogo(logo, 1));
    EXPECT_EQ(logo, "1");
    // Branch and account were both set as "1" and are padded with zeros to 4 and 10 digits.
    EXPECT_EQ(impressao.TituloRelatorio(), u"Boleto - Banco Teste Ag:0001-1 Conta:0000000001-1");

    // With no bank chosen, a new title still gets an occurrence type, but its description is
    // empty.
    TVizeBoleto semBanco;
    TVizeTitulo& t = *semBanco.CriarTituloNaLista();
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRemessaRegistrar);
    EXPECT_TRUE(t.OcorrenciaOriginal.Descricao().isEmpty());
}
