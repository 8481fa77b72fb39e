/*
 * Follows boletos from marked titles to the printed page: the receivables screen or the instalment
 * form passes titles to the collection module, which numbers them, fills its boleto list, prints a
 * PDF and can mail it. The tests compare database, list and messages, and read the bar codes back
 * from the rendered pages. One collection module and one printing object are shared by each test's
 * screens. Titles ticked directly in the database need Recarrega before the screen acts on them.
 */
#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "dados/SessaoDados.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/screens/CRParcela.h"
#include "finance/screens/ConsReceber.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "printouts/BoletoImpressao.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

using namespace qelt;

namespace {

// Runs an external tool and returns what it printed, waiting at most 60 seconds. A tool that is
// missing or fails gives empty text, so the bar code checks fail and do not pass unnoticed.
QString RodaBoleto(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Customer 7's open titles on a bank-1 collection setting whose boletos print to a PDF.
class ConsReceberBoleto : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (50, 'MnContasReceber', 1, 0, "
             "'MnContasReceber', 'S')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (1, 50, 'S', 'S', 'S', 'S', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, ENDERECO, NUMERO, BAIRRO, MUNICIPIO, UF, CEP, "
             "EMAIL1) VALUES (7, 'MARIA', '123.456.789-09', 'S', 'RUA XV', '100', 'CENTRO', 'BELEM', 'PA', "
             "'66000-000', 'maria@example.com')");
        // The folders must exist, since a missing remittance folder stops the run before any title
        // is numbered.
        QDir().mkpath(db.Folder() + "/Boleto/Remessa");
        QDir().mkpath(db.Folder() + "/Boleto/Retorno");
        // NUMERO_BOLETO = 500 is the first number handed out, and CARTEIRA 18 is the wallet that
        // comes before it in the bank's number.
        Exec("INSERT INTO CBR_CONFIG (ID_EMPRESA, CNAB, TIPOCOBRANCA, CARTEIRA, CONVENIO, AGENCIA, AGENCIAD, "
             "CONTA, CONTADIG, ESPECIEDOC, COBMOEDA, LOCALPAGTO, INSTRUCAO1, NUMERO_BOLETO, DIRENVIA, "
             "DIRRECEBE) VALUES (1, 'CNAB 400', :T, '18', '1207113', '1234', '5', '12345', '6', 'DM', 'R$', "
             "'PAGAVEL EM QUALQUER BANCO', 'NAO RECEBER APOS 30 DIAS', 500, :R, :E)",
             {{"T", QStringLiteral("cobBancoDoBrasil")},
              {"R", db.Folder() + "/Boleto/Remessa"},
              {"E", db.Folder() + "/Boleto/Retorno"}});
        const QDate hoje = QDate::currentDate();
        int c = 0;
        // Titles 1 to 3 fall due in 30, 60 and 90 days. They start as kind C without a boleto
        // number, so a change to kind B shows which ones were billed.
        for (double valor : {100.0, 250.5, 80.0}) {
            ++c;
            Exec("INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, DOC, DTVENCIMENTO, VALOR, VRECEBIDO, "
                 "VL_RESTANTE, "
                 "SITUACAO, TIPO, FKEMPRESA, FLAG) VALUES (:C, :D, 7, :DOC, :V, :VALOR, 0, :VALOR, 'A', 'C', "
                 "1, "
                 "'N')",
                 {{"C", c},
                  {"D", hoje},
                  {"DOC", QStringLiteral("DOC%1").arg(c)},
                  {"V", hoje.addDays(30 * c)},
                  {"VALOR", valor}});
        }
        dtm.Sessao = core::SessaoAtual();
        // With setup and preview off and a fixed file name, printing needs no user and puts all
        // boletos of a run into one PDF.
        impressao.MostrarSetup = false;
        impressao.MostrarPreview = false;
        impressao.Filtro = collection::fiPDF;
        impressao.SetNomeArquivo(pdfs.filePath("boletos.pdf"));
        impressao.CalcularNomeArquivoPDFIndividual = false;
        dtm.VIZeBoleto1.SetVIZeBoletoFC(&impressao);
    }
    // Opens the screen filtered to customer 7 and connected to this fixture's collection module,
    // so that its boletos go to the test PDF. EsperaFiltro follows each step that starts a filter,
    // and the rows are reloaded only once it has settled.
    finance::TfrmConsReceber* Tela() {
        auto* t =
            static_cast<finance::TfrmConsReceber*>(Abre(new finance::TfrmConsReceber(core::Contexto())));
        t->EsperaFiltro();
        t->EsperaFiltro();
        t->ModuloCobranca = &dtm;
        t->PresetCliente(7);
        t->EsperaFiltro();
        t->Recarrega();
        return t;
    }
    // Turns each page into a 300 dpi grey image and returns the codes zbarimg reads, one line per
    // code with its type in front. The images are deleted after reading so that a later call
    // cannot pick up old pages.
    QStringList Barras() {
        RodaBoleto("pdftoppm",
                   {"-r", "300", "-gray", "-png", pdfs.filePath("boletos.pdf"), pdfs.filePath("p")});
        QStringList lidos;
        for (const QString& png : QDir(pdfs.path()).entryList({"p*.png"})) {
            const auto linhas =
                RodaBoleto("zbarimg", {"-q", pdfs.filePath(png)}).split('\n', Qt::SkipEmptyParts);
            lidos += linhas;
            QFile::remove(pdfs.filePath(png));
        }
        return lidos;
    }
    // Members are destroyed in reverse order, so dtm goes before the printing object it points to,
    // and the PDF folder goes last. Keep this order.
    QTemporaryDir pdfs;
    printouts::TVizeBoletoImpressao impressao;
    finance::cobranca::TdtmCBR dtm;
};

TEST_F(ConsReceberBoleto, MarkedTitlesAreNumberedFilledAndPrintedWithTheirBarCodes) {
    auto* t = Tela();
    // A yes to the question is not enough: with no title marked, the run ends with a hint and
    // prints nothing.
    messages.script.answers = {ui::TModalResult::mrYes};
    t->btnBoleto->click();
    EXPECT_EQ(messages.script.Texts().last(), "Clique na aba Receber e selecione as Parcelas!");

    Exec("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO IN (1, 2)");
    t->Recarrega();
    // The answers are used in order, first yes to generating and then no to mailing.
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrNo}; // no mail
    t->btnBoleto->click();
    ASSERT_TRUE(t->btnBoleto->isEnabled());
    // Billed titles turn into kind B and take 500 and 501 in code order. Title 3 was not marked
    // and keeps kind C with no number.
    EXPECT_EQ(
        Sql("SELECT LIST(CODIGO || ':' || TIPO || ':' || COALESCE(NBOLETO, 0), ' ') FROM (SELECT * FROM "
            "CRECEBER ORDER BY CODIGO)")
            .toString(),
        "1:B:500 2:B:501 3:C:0");
    auto& lista = dtm.VIZeBoleto1.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 2);
    // This reference points into the module's list, which the next run fills again, so it must not
    // be used after the second click.
    collection::TVizeTitulo& primeiro = *lista[0];
    // The document number on the boleto is the number just assigned, not the title's own DOC1.
    EXPECT_EQ(primeiro.NumeroDocumento, "500");
    EXPECT_EQ(primeiro.NossoNumeroArmazenado().right(5), "18500"); // bank 1: wallet then number
    EXPECT_EQ(primeiro.Sacado.NomeSacado, "MARIA");
    EXPECT_EQ(primeiro.Sacado.Cidade, "BELEM");
    EXPECT_DOUBLE_EQ(lista[1]->ValorDocumento(), 250.5);
    EXPECT_EQ(primeiro.LocalPagamento, "PAGAVEL EM QUALQUER BANCO");
    EXPECT_EQ(primeiro.Mensagem, QStringList{"NAO RECEBER APOS 30 DIAS"});
    // the marks are cleared and the list reloaded
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FLAG = 'S'").toInt(), 0);

    QStringList esperados;
    // The expected text is built from the same list entries that were printed, with the I2/5:
    // prefix zbarimg gives to interleaved 2 of 5 codes.
    for (int i = 0; i < 2; ++i)
        esperados << "I2/5:" + dtm.VIZeBoleto1.Banco().MontarCodigoBarras(lista[i]);
    const QStringList lidos = Barras();
    for (const QString& e : esperados)
        EXPECT_TRUE(lidos.contains(e)) << e.toStdString() << " in " << lidos.join('|').toStdString();

    // a second run keeps the numbers already given
    Exec("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO IN (1, 3)");
    t->Recarrega();
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrNo};
    t->btnBoleto->click();
    EXPECT_EQ(Sql("SELECT LIST(COALESCE(NBOLETO, 0), ' ') FROM (SELECT * FROM CRECEBER ORDER BY CODIGO)")
                  .toString(),
              "500 501 502");
    // The list holds just this run's two titles, so the entries of the first run were dropped.
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[0]->NumeroDocumento, "500");
    EXPECT_EQ(lista[1]->NumeroDocumento, "502");
}

TEST_F(ConsReceberBoleto, OnlyMoneyStillOwedIsBilled) {
    // 1 settled in full (still ticked from before its receipt), 2 partly received
    Exec("UPDATE CRECEBER SET SITUACAO = 'T', VRECEBIDO = 100, VL_RESTANTE = 0 WHERE CODIGO = 1");
    // Of 250.50, 200.50 has been received, so the boleto must ask for the remaining 50.00.
    Exec("UPDATE CRECEBER SET SITUACAO = 'P', VRECEBIDO = 200.5, VL_RESTANTE = 50 WHERE CODIGO = 2");
    auto* t = Tela();
    // The marks are set after the screen opens and include the settled title, which the run itself
    // has to leave out.
    Exec("UPDATE CRECEBER SET FLAG = 'S'");
    t->Recarrega();
    dados->qryCR.Locate("CODIGO", 3); // the cursor on an open title
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrNo};
    t->btnBoleto->click();
    EXPECT_TRUE(messages.script.Texts().contains(
        QString::fromUtf8("O(s) título(s) 1 (DOC1) já foi(ram) baixado(s) e fica(m) fora dos boletos.")))
        << messages.script.Texts().join('|').toStdString();
    auto& lista = dtm.VIZeBoleto1.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_DOUBLE_EQ(lista[0]->ValorDocumento(), 50); // the balance, not the title's value
    EXPECT_DOUBLE_EQ(lista[1]->ValorDocumento(), 80);
    // A title that is left out uses up no number: title 2 gets 500 and title 3 gets 501.
    EXPECT_EQ(Sql("SELECT LIST(CODIGO || ':' || COALESCE(NBOLETO, 0), ' ') FROM (SELECT * FROM CRECEBER "
                  "ORDER BY CODIGO)")
                  .toString(),
              "1:0 2:500 3:501");

    // the settled one alone is refused, naming it, and gets no number
    Exec("UPDATE CRECEBER SET FLAG = IIF(CODIGO = 1, 'S', 'N')");
    t->Recarrega();
    dados->qryCR.Locate("CODIGO", 3);
    // The list still holds the previous run, so it is emptied first; a count of 0 then proves that
    // the refused run added nothing.
    lista.Clear();
    messages.script.answers = {ui::TModalResult::mrYes};
    t->btnBoleto->click();
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8(
                  "Boleto não gerado: não há saldo a receber no(s) título(s) 1 (DOC1), já baixado(s)."));
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_TRUE(Sql("SELECT NBOLETO FROM CRECEBER WHERE CODIGO = 1").isNull());
}

TEST_F(ConsReceberBoleto, GuardsAndASettingErrorStopBeforeNumbering) {
    auto* t = Tela();
    messages.script.answers = {ui::TModalResult::mrNo};
    t->btnBoleto->click(); // "No" to the question ends it
    EXPECT_EQ(messages.script.Texts().last(), "Tem certeza que deseja gerar boleto?");
    // Customer 0 removes the customer from the filter.
    t->PresetCliente(0);
    t->EsperaFiltro();
    messages.script.answers = {ui::TModalResult::mrYes};
    t->btnBoleto->click();
    // no customer in the filter: the title's own customer is taken, not asked for
    EXPECT_NE(messages.script.Texts().last(), "Selecione o Cliente!");
    EXPECT_EQ(messages.script.Texts().last(), "Clique na aba Receber e selecione as Parcelas!");

    t->PresetCliente(7);
    t->EsperaFiltro();
    Exec("UPDATE CRECEBER SET FLAG = 'S'");
    // The folder is checked before numbers are given out. The run therefore stops with no number
    // stored and no PDF written, and the button is enabled again for another try.
    Exec("UPDATE CBR_CONFIG SET DIRENVIA = '/nao/existe'");
    t->Recarrega();
    messages.script.answers = {ui::TModalResult::mrYes};
    t->btnBoleto->click();
    EXPECT_TRUE(
        messages.script.Texts().last().startsWith(QString::fromUtf8("Diretório de Remessa não existe")))
        << messages.script.Texts().last().toStdString();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE NBOLETO IS NOT NULL").toInt(), 0);
    EXPECT_FALSE(QFile::exists(pdfs.filePath("boletos.pdf")));
    EXPECT_TRUE(t->btnBoleto->isEnabled());
}

TEST_F(ConsReceberBoleto, BoletosGoToTheAddressGivenOverLoopbackMail) {
    Exec("UPDATE EMPRESA SET EMAIL = 'loja@exemplo.com.br' WHERE CODIGO = 1");
    test::TServidorSmtpTeste servidor;
    // Replaces the module's mail settings with the local test server and the port it reports. The
    // lambda keeps a reference to servidor, so it must not be called after this test ends.
    dtm.CarregaConfigEmail = [&] {
        return finance::cobranca::TContaEmailCobranca{"loja@exemplo.com.br", "s3nha", "127.0.0.1",
                                                      QString::number(servidor.Porta())};
    };
    Exec("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO = 2");
    auto* t = Tela();
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrYes};
    // The address typed is used instead of the customer's registered one, and it reaches the
    // server in lower case.
    messages.script.inputs = {"Cobranca@Maria.com.br"};
    t->btnBoleto->click();
    EXPECT_TRUE(messages.script.Texts().contains("Deseja enviar boleto(s) para o email do cliente?"));
    EXPECT_EQ(messages.script.Texts().last(), "Email:");
    ASSERT_EQ(servidor.Mails().size(), 1);
    EXPECT_EQ(servidor.Mails()[0].para, QList<QByteArray>{"<cobranca@maria.com.br>"});

    // a blank answer sends nothing
    Exec("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO = 2");
    t->Recarrega();
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrYes};
    messages.script.inputs = {"  "};
    t->btnBoleto->click();
    EXPECT_EQ(servidor.Mails().size(), 1);
}

TEST_F(ConsReceberBoleto, PlanPrintsTheBoletosOfItsInstalmentsOnlyWhenItAddsUp) {
    finance::TfrmCRParcela f(core::Contexto());
    // The instalment form gets the same module, so its boletos land in the same PDF and list as
    // those of the screen.
    f.ModuloCobranca = &dtm;
    f.idVenda = 123;
    f.idCliente = 7;
    f.vValor = 100;
    f.edtTotal->setText("100.00");
    f.edtParcela->setText("3");
    f.edtIntervalo->setText("30");
    f.Gerar();
    // The instalments add up to 100.00 against a total of 90.00. Boleto refuses with the same
    // message as the booklet, before a number is used.
    f.edtTotal->setText("90.00");
    f.Boleto();
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8(
                  "Atenção!Não é possivel avançar. Total das parcelas difere do Valor total da venda!"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE NBOLETO IS NOT NULL").toInt(), 0);

    f.edtTotal->setText("100.00");
    // One answer is enough here: this form does not ask whether to generate, only whether to mail.
    messages.script.answers = {ui::TModalResult::mrNo}; // no mail
    f.Boleto();
    EXPECT_TRUE(f.cxBoleto->isEnabled());
    // All three instalments of the sale are billed without being ticked, and they become kind B.
    EXPECT_EQ(
        Sql("SELECT LIST(TIPO || NBOLETO, ' ') FROM (SELECT * FROM CRECEBER WHERE FK_VENDA = 123 ORDER BY "
            "CODIGO)")
            .toString(),
        "B500 B501 B502");
    auto& lista = dtm.VIZeBoleto1.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 3);
    // The boletos carry the plan's own split, with the spare cent on the first: 33.34 + 33.33 +
    // 33.33 is 100.00.
    EXPECT_DOUBLE_EQ(lista[0]->ValorDocumento(), 33.34);
    EXPECT_DOUBLE_EQ(lista[2]->ValorDocumento(), 33.33);
    const QStringList lidos = Barras();
    for (int i = 0; i < 3; ++i) {
        const QString e = "I2/5:" + dtm.VIZeBoleto1.Banco().MontarCodigoBarras(lista[i]);
        EXPECT_TRUE(lidos.contains(e)) << e.toStdString() << " in " << lidos.join('|').toStdString();
    }
}

} // namespace
