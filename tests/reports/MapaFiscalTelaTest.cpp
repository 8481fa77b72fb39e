/*
 * Drives the monthly fiscal export from the main window's command down to the files on disk and
 * the mails that reach a local SMTP server. SetUp writes the configuration and opens the main
 * window, Executa runs a test's steps on the dialog that the command opens, and Clica holds each
 * step until the background run has ended, so that memo, folder and server can be read. The clock
 * and the modal handler are global and must be cleared after each test. The tests cover a full
 * export, runs cut short by a missing XML, and an empty month without a mail account.
 */
#include "PrincipalFixture.h"

#include "platform/ini/IniFile.h"
#include "platform/net/LerEmailPython.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "platform/net/TestPki.h"
#include "platform/os/Relogio.h"
#include "platform/report/PdfTexto.h"
#include "reports/screens/FrmRelMapaFiscal.h"
#include "support/Paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using qelt::reports::TfrmRelMapaFiscal;
using namespace Qt::Literals::StringLiterals;

namespace {

// Made on first use and kept until the process ends, so the pointer that each fixture hands its
// server stays valid. The CA file written by SetUp and the server's certificate come from this
// same instance.
qelt::test::TPkiTeste& Pki() {
    static qelt::test::TPkiTeste pki;
    return pki;
}

// The keys also serve as file names: a note is written as its key plus "-nfe.xml", which is how
// the tests find it.
const QString kChaveCompra = u"43260512345678000190550010000005011000005010"_s;
const QString kChaveNFe = u"43260512345678000190550010000000031000000030"_s;
const QString kChaveNFCe = u"43260512345678000190650010000000101000000100"_s;
const QString kChaveNFCeCancelada = u"43260512345678000190650010000000111000000110"_s;
// Carries an XML declaration so that the byte comparison would notice an export that parsed and
// rewrote the text.
const QString kXmlNFCe = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><NFe>nota 10</NFe></nfeProc>"_s;
const QString kXmlCancelamento = u"<procEventoNFe><evento>110111</evento></procEventoNFe>"_s;

// Returns the entry names in archive order, one per output line. If unzip can't start or runs past
// 20 seconds the list comes back empty or short, and the caller's comparison fails.
QStringList UnzipL(const QString& zip) {
    QProcess p;
    p.start("unzip", {"-Z1", zip});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The export dialog opened from the main window's "Exportar XML" over a month of May 2026:
// a purchase, an NF-e, two NFC-e (one cancelled), sales by two payment forms and the stock,
// each with a row of another company that must stay out; mail to a loopback SMTP sink.
class MapaFiscalTela : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaEmpresa(2);
        CriaUsuario(1, "ANA");
        // QFile::copy doesn't create folders, so the target has to exist before the templates are
        // copied.
        QDir().mkpath(db.Folder() + "/Relatorio");
        for (const char* m : {"RelCompras", "ListadeNFCe", "RelNFE", "RelVendasFpg", "RelEstoque2"})
            QFile::copy(qelt::test::SourceDir() + "/Relatorio/" + m + ".qrel",
                        db.Folder() + "/Relatorio/" + m + ".qrel");
        qelt::test::GravarArquivo(db.Folder() + "/ca.pem", Pki().ca.CertPem());
        // Makes the test CA the bundle for mail connections. The value is a bare file name, and
        // the file lies in the same folder as the ini.
        qelt::platform::TIniFile(db.Folder() + "/Instalacao.ini")
            .WriteString("EMAIL_RESERVA", "CA_BUNDLE", "ca.pem");
        // Set before any dialog opens, because the dialog takes its starting period from this
        // clock.
        TfrmRelMapaFiscal::Relogio = &relogio;
        Abre();
        // UPDATE OR INSERT works whether or not company 1 already has a parameter row. The
        // password is stored encrypted, and the server must later see it as "segredo". The port is
        // asked of the server, which as a member already exists when SetUp runs.
        Exec(
            "UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA, EMAILUSER, EMAILSENHA, EMAILHOST, EMAILPORTA) "
            "VALUES (1, 'loja@loja.com.br', :S, '127.0.0.1', :P) MATCHING (EMPRESA)",
            {{"S", dados->Crypt("C", "segredo")}, {"P", servidor.Porta()}});
        Exec("UPDATE CONFIG SET TITULO_SISTEMA = 'Revenda Sul', EMAIL_SUPORTE = 'suporte@revenda.com.br', "
             "FONE1 = '(51) 3333-4444'");
        // the package's Sintegra file requires the company's town, state and address
        Exec("UPDATE EMPRESA SET UF = 'RS', CIDADE = 'PORTO ALEGRE', ENDERECO = 'RUA DOS ANDRADAS', BAIRRO = "
             "'CENTRO', CEP = '90020-000' WHERE CODIGO = 1");
        // The mixed case is deliberate: the dialog must offer the address as stored, while the
        // mail must go to it in lower case.
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, EMAIL, FK_EMPRESA) VALUES (1, 'Escritório', "
             "'Contabil@Exemplo.COM', 1)");
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, EMAIL, FK_EMPRESA) VALUES (2, 'Outro', 'outro@x.com', 2)");
    }
    // Relogio points into this fixture and the handler refers to arguments of a finished Executa
    // call, so neither may outlive the test.
    void TearDown() override {
        qelt::ui::SetModalHandler(nullptr);
        TfrmRelMapaFiscal::Relogio = nullptr;
        PrincipalFixture::TearDown();
    }

    // Kept apart from SetUp so that a test can also run over an empty month.
    void DadosDoMes() {
        Exec("INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, NR_NOTA, SERIE, STATUS, DTENTRADA, DTEMISSAO, "
             "CHAVE, "
             "XML, TOTAL) VALUES (1, 1, 7, 501, '1', 'F', '2026-05-03', '2026-05-02', :C, '<nfeProc>compra "
             "501</nfeProc>', 1520.40)",
             {{"C", kChaveCompra}});
        // Has no CHAVE, so there is no key to name its file by, and the purchases archive must
        // hold purchase 501 alone.
        Exec("INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, NR_NOTA, SERIE, STATUS, DTENTRADA, DTEMISSAO, "
             "CHAVE, "
             "XML, TOTAL) VALUES (2, 1, 8, 502, '1', 'F', '2026-05-04', '2026-05-02', NULL, '<nfeProc/>', "
             "10)");
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, NUMERO, SERIE, SITUACAO, DATA_EMISSAO, CHAVE, "
             "PROTOCOLO, "
             "XML, TOTAL) VALUES (1, 1, 3, '1', '2', '2026-05-15', :C, '143260000000003', '<nfeProc>NF-e "
             "3</nfeProc>', 4321.09)",
             {{"C", kChaveNFe}});
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, NUMERO, SERIE, SITUACAO, DATA_EMISSAO, CHAVE, "
             "PROTOCOLO, "
             "XML, TOTAL) VALUES (1, 1, 10, '1', 'T', '2026-05-10', :C, '143260000000010', :X, 35.90)",
             {{"C", kChaveNFCe}, {"X", kXmlNFCe}});
        // Stores both its own XML and a cancellation with different text, so the exported file
        // shows which of the two was taken.
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, NUMERO, SERIE, SITUACAO, DATA_EMISSAO, CHAVE, "
             "PROTOCOLO, "
             "XML, XML_CANCELAMENTO, TOTAL) VALUES (2, 1, 11, '1', 'C', '2026-05-20', :C, '143260000000011', "
             "'<nfeProc>nota 11</nfeProc>', :X, 12.00)",
             {{"C", kChaveNFCeCancelada}, {"X", kXmlCancelamento}});
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (2, 'PIX', 'P')");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, SITUACAO) VALUES (1, 1, "
             "'2026-05-05', "
             "'F')");
        // A sale of company 2 on the same day and in the same situation, so only the company can
        // keep it out of the report.
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, SITUACAO) VALUES (2, 2, "
             "'2026-05-05', "
             "'F')");
        // The payment rows name no company; they reach it through their sale. Company 1 adds up to
        // 111.11 + 222.22 = 333.33, and the 999.99 belongs to company 2.
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO) VALUES "
             "(1, 1, 1, 'D', 111.11, 'F')");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO) VALUES "
             "(2, 1, 2, 'P', 222.22, 'F')");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO) VALUES "
             "(3, 2, 2, 'P', 999.99, 'F')");
        // Three units at cost 10 and price 15 must give 30,00 and 45,00 in the stock report.
        Exec(
            "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_CUSTO, PR_VENDA, QTD_ATUAL) VALUES "
            "(1, 1, 'CAFE TORRADO', 'UN', 10, 15, 3)");
        Exec(
            "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_CUSTO, PR_VENDA, QTD_ATUAL) VALUES "
            "(2, 2, 'PRODUTO DA FILIAL', 'UN', 1, 2, 1)");
    }

    using TPasso = std::function<void(TfrmRelMapaFiscal&)>;
    // Runs the steps in turn on one dialog, so ticked boxes, dates and addresses carry over from a
    // step to the next. The handler is installed first because the command opens the dialog before
    // it returns.
    void Executa(const QList<TPasso>& passos) {
        qelt::ui::SetModalHandler([&](QDialog& d) {
            auto* f = qobject_cast<TfrmRelMapaFiscal*>(&d);
            // Any other dialog is closed with 0 and left untouched.
            if (!f) return 0;
            // Records the folder instead of opening it on the desktop. abertas is checked
            // afterwards.
            f->AbrePasta = [this](const QString& p) { abertas << p; };
            // Called by hand because the handler stands in for the dialog's modal display. The
            // steps rely on the period and folder being filled in.
            f->FormShow();
            for (const TPasso& p : passos)
                p(*f);
            return 0;
        });
        principal->Executa("dxFecharMes");
    }
    // The spy exists before the click, so a run that ends during the click is counted too. That
    // case needs the count() test, since wait() sees only signals still to come and would sit out
    // its two minutes.
    static void Clica(TfrmRelMapaFiscal& f, QPushButton* botao) {
        QSignalSpy concluido(&f, &TfrmRelMapaFiscal::Concluido);
        botao->click();
        // the SMTP sink answers on its own thread; the worker's lines arrive on this loop
        EXPECT_TRUE(concluido.count() > 0 || concluido.wait(120000));
    }
    QString Pasta() const { return db.Folder() + "/XML/202605/"; }
    // The temporary folder goes away on return, so only the names survive. The caller must first
    // make sure that mail i exists.
    QStringList Anexos(int i, QJsonObject* email = nullptr) {
        QTemporaryDir dir;
        const QJsonObject e = qelt::test::LerEmailPython(servidor.Mails()[i].dados, dir.path());
        if (email) *email = e;
        QStringList nomes;
        for (const auto& a : e["anexos"].toArray())
            nomes << a.toObject()["nome"].toString();
        return nomes;
    }

    // The member is built before SetUp runs, which needs its port.
    qelt::test::TServidorSmtpTeste servidor{&Pki().servidor, true};
    // 15 June 2026, so the dialog should start with the month before, 1 to 31 May.
    qelt::os::TRelogioManual relogio{QDateTime(QDate(2026, 6, 15), QTime(9, 0))};
    QStringList abertas;
};

} // namespace

// The first step builds the whole package and mails it, the second mails the folder again. The
// form is gone once Executa returns, so what is checked later is copied out within the steps.
TEST_F(MapaFiscalTela, ExportaOMesEEnviaAoContador) {
    DadosDoMes();
    QStringList memo, emails;
    QString caminho;
    bool painel = false;
    Executa({[&](TfrmRelMapaFiscal& f) {
                 EXPECT_EQ(f.MaskInicio->date(), QDate(2026, 5, 1));
                 EXPECT_EQ(f.MaskFim->date(), QDate(2026, 5, 31));
                 // The inventory date starts as the last day of the year before the period.
                 EXPECT_EQ(f.MaskEdit3->text(), "31/12/2025");
                 for (int i = 0; i < f.edtEmail->count(); ++i)
                     emails << f.edtEmail->itemText(i);
                 caminho = f.edtRelatorio->text();
                 // Must pass on the very path shown in edtRelatorio. abertas and caminho are
                 // compared below.
                 f.BitBtn2->click();
                 f.chkSintegra->setChecked(true);
                 // isVisibleTo asks whether the panel would show if the form did, so the answer
                 // doesn't depend on the form being on screen.
                 painel = f.Panel2->isVisibleTo(&f);
                 f.btnConfirmar->click();
                 f.chkEstoque->setChecked(true);
                 f.chkVendasFPG->setChecked(true);
                 Clica(f, f.btnEmail);
                 memo = f.Memo->toPlainText().split('\n');
                 // The buttons must be usable again once the run has ended; the second step clicks
                 // one of them.
                 EXPECT_TRUE(f.btnImp->isEnabled() && f.btnEmail->isEnabled() && f.btnEmail2->isEnabled());
                 EXPECT_EQ(f.ProgressBar1->value(), f.ProgressBar1->maximum()); // a finished run shows 100%
                 // the folder shown follows the month typed
                 f.MaskInicio->setDate(QDate(2026, 4, 1));
                 // setDate doesn't emit editingFinished, which the form waits for before it
                 // updates the folder.
                 emit f.MaskInicio->editingFinished();
                 EXPECT_EQ(QDir::fromNativeSeparators(f.edtRelatorio->text()), db.Folder() + "/XML/202604");
                 // Back to May, or the second step would look for its files in April's folder.
                 f.MaskInicio->setDate(QDate(2026, 5, 1));
                 emit f.MaskInicio->editingFinished();
             },
             // the files already there go again, nothing is rebuilt
             [&](TfrmRelMapaFiscal& f) {
                 // Taking one file away tells sending from building: a rebuild would bring the
                 // report back, and the second mail would again have nine attachments instead of
                 // eight.
                 QFile::remove(Pasta() + "Vendas por FPG 202605.pdf");
                 Clica(f, f.btnEmail2);
             }});
    // A run without trouble shows no message box at all.
    EXPECT_EQ(messages.script.Texts(), QStringList{}) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(emails, QStringList{"Contabil@Exemplo.COM"}); // the other company's accountant stays out
    EXPECT_EQ(QDir::fromNativeSeparators(caminho), db.Folder() + "/XML/202605");
    EXPECT_EQ(abertas, QStringList{caminho});
    EXPECT_TRUE(painel);
    // The memo fixes the order of the run: purchases, NF-e, NFC-e, then the optional reports and
    // the Sintegra file, and the mail last.
    EXPECT_EQ(memo, QStringList({
                        u"  • Consultando NFe de entrada"_s,
                        u"  • Gerando arquivos XML de entrada"_s,
                        u"  • Gerando relátorios de entrada"_s,
                        u"  • Consultando NF emitidas"_s,
                        u"  • Gerando arquivos XML das NF-e"_s,
                        u"  • Gerando relátorios de NF-e"_s,
                        u"  • Consultando NFC-e emitidas"_s,
                        u"  • Gerando arquivos XML das NFC-e"_s,
                        u"  • Gerando relátorios de NFC-e"_s,
                        u"  • Compactando arquivos"_s,
                        u"  • Gerando relátorio de vendas geral por forma de pagamento"_s,
                        u"  • Gerando relátorio de estoque atual"_s,
                        u"  • Gerando arquivo de SINTEGRA"_s,
                        u"  • Gerando e-mail para envio"_s,
                        u"  • Anexando arquivos"_s,
                        u"  • E-mail enviado com sucesso!"_s,
                        u"  • Processo finalizado!"_s,
                    }));

    // the stored texts unchanged, the cancelled NFC-e as its cancellation; the purchase without key left out
    EXPECT_EQ(qelt::test::ReadFile(Pasta() + "NFCe/" + kChaveNFCe + "-nfe.xml"), kXmlNFCe.toUtf8());
    // The note's own XML reads "nota 11", so this comparison fails if that text was written in
    // place of the cancellation.
    EXPECT_EQ(qelt::test::ReadFile(Pasta() + "NFCe/" + kChaveNFCeCancelada + "-nfe.xml"),
              kXmlCancelamento.toUtf8());
    EXPECT_EQ(UnzipL(Pasta() + "Entradas 202605.zip"), QStringList{kChaveCompra + "-nfe.xml"});
    EXPECT_EQ(UnzipL(Pasta() + "XML NF-e 202605.zip"), QStringList{kChaveNFe + "-nfe.xml"});
    // Both notes go into the archive, the cancelled one included, in the order of their numbers.
    EXPECT_EQ(UnzipL(Pasta() + "XML NFC-e 202605.zip"),
              QStringList({kChaveNFCe + "-nfe.xml", kChaveNFCeCancelada + "-nfe.xml"}));

    const QString compras = PdfTexto(Pasta() + "Entradas 202605.pdf");
    EXPECT_TRUE(compras.contains("501") && compras.contains("1.520,40")) << compras.toStdString();
    const QString nfe = PdfTexto(Pasta() + "Lista NF-e 202605.pdf");
    EXPECT_TRUE(nfe.contains(kChaveNFe) && nfe.contains("4.321,09")) << nfe.toStdString();
    const QString nfce = PdfTexto(Pasta() + "Lista NFC-e 202605.pdf");
    EXPECT_TRUE(nfce.contains(kChaveNFCe) && nfce.contains("35,90")) << nfce.toStdString();
    const QString estoque = PdfTexto(Pasta() + "Relatorio de estoque 202605.pdf");
    EXPECT_TRUE(estoque.contains("CAFE TORRADO") && estoque.contains("30,00") && estoque.contains("45,00"))
        << estoque.toStdString();
    EXPECT_FALSE(estoque.contains("FILIAL"));

    // the Sintegra file of the package: an empty company IE leaves the field blank
    const QStringList linhas =
        QString::fromLatin1(qelt::test::ReadFile(Pasta() + "202605.txt")).split("\r\n", Qt::SkipEmptyParts);
    // The checks below index the first line and take the last, so a short file has to stop the
    // test here.
    ASSERT_GE(linhas.size(), 3);
    // The line opens with the record type 10 and the 14 digits of the CNPJ. That is 16 characters,
    // so the state registration starts at position 16 and fills 14.
    EXPECT_TRUE(linhas[0].startsWith("1012345678000190"));
    EXPECT_EQ(linhas[0].mid(16, 14), QString(14, ' '));
    // The first and last day of the period, eight digits each, stand together from position 107.
    EXPECT_EQ(linhas[0].mid(107, 16), "2026050120260531");
    // Records have a fixed width of 126 characters. Reading the file as Latin-1 gives one
    // character per byte, so the size is the width on disk even with accents.
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 126) << l.toStdString();
    EXPECT_TRUE(linhas.last().startsWith("90"));

    const auto mails = servidor.Mails();
    // One mail for each step. The mails are indexed below, so any other count ends the test.
    ASSERT_EQ(mails.size(), 2);
    EXPECT_TRUE(mails[0].tls);
    EXPECT_EQ(mails[0].usuario, "loja@loja.com.br");
    // The server sees the password in plain form, which shows that the stored value was decrypted
    // before the login.
    EXPECT_EQ(mails[0].senha, "segredo");
    EXPECT_EQ(mails[0].para, QList<QByteArray>{"<contabil@exemplo.com>"});
    QJsonObject e;
    // Has to live until the payment report has been read from it below, which is why this mail
    // isn't read through Anexos.
    QTemporaryDir anexos;
    e = qelt::test::LerEmailPython(mails[0].dados, anexos.path());
    EXPECT_EQ(e["subject"].toString(), u"XML NFs - 01/05/2026 até 31/05/2026");
    const QString corpo = e["plain"].toString();
    EXPECT_TRUE(
        corpo.startsWith(u"Segue em anexo XML das notas fiscais emitidas e os relatórios no formato PDF."
                         "\r\n\r\nRazão Social: LOJA LTDA\r\nFantasia: LOJA\r\nCNPJ: 12345678000190\r\n"
                         "Período: 01/05/2026 até 31/05/2026\r\nUsuário : ANA\r\n"_s))
        << corpo.toStdString();
    EXPECT_TRUE(
        corpo.contains(u"\r\n\r\nEm caso de dúvidas ou problemas na leitura dos arquivos ou relatórios "
                       "entre em contato com o suporte: \r\n\r\n- Representante: Revenda Sul\r\n"_s));
    QStringList nomes;
    for (const auto& a : e["anexos"].toArray())
        nomes << a.toObject()["nome"].toString();
    // The attachment order is checked too. It isn't the order of building: NFC-e comes first and
    // the purchases third, while the optional files close the list.
    const QStringList todos{u"XML NFC-e 202605.zip"_s,
                            u"Lista NFC-e 202605.pdf"_s,
                            u"XML NF-e 202605.zip"_s,
                            u"Lista NF-e 202605.pdf"_s,
                            u"Entradas 202605.zip"_s,
                            u"Entradas 202605.pdf"_s,
                            u"Relatorio de estoque 202605.pdf"_s,
                            u"Vendas por FPG 202605.pdf"_s,
                            u"202605.txt"_s};
    EXPECT_EQ(nomes, todos);
    // sales by payment form of this company only
    const QString fpg = PdfTexto(anexos.path() + "/Vendas por FPG 202605.pdf");
    // 333,33 is the total of the two forms. If the other company's payment had been added, the
    // total would be 1.333,32.
    EXPECT_TRUE(fpg.contains("DINHEIRO") && fpg.contains("111,11") && fpg.contains("333,33"))
        << fpg.toStdString();
    EXPECT_FALSE(fpg.contains("999,99"));

    QStringList segundo = todos;
    segundo.removeAll(u"Vendas por FPG 202605.pdf"_s);
    EXPECT_EQ(Anexos(1), segundo);
}

// The first step collects refusals that start nothing, the second stops at the NF-e, the third at
// the NFC-e. They share one dialog and one folder, so the files of a step are still there for the
// next.
TEST_F(MapaFiscalTela, RecusasEFalhasGuardamOQueJaFoiEscrito) {
    // Assigns to the same object, so the static pointer set in SetUp stays valid and the dialog
    // opens with the new date.
    relogio = qelt::os::TRelogioManual(QDateTime(QDate(2026, 7, 31), QTime(9, 0)));
    DadosDoMes();
    // Blanks only, which must count as a missing XML just as NULL does for the NFC-e further down.
    Exec("UPDATE NFE_MASTER SET XML = '  '");
    QDate inicio, fim;
    QStringList memo, memoNFCe, depoisNFe;
    bool emailLivre = false;
    Executa({[&](TfrmRelMapaFiscal& f) {
                 // on the 31st the period is the current month
                 inicio = f.MaskInicio->date();
                 fim = f.MaskFim->date();
                 f.MaskInicio->setDate(QDate(2026, 2, 1));
                 // The period runs from February into January of the next year and must be
                 // refused.
                 f.MaskFim->setDate(QDate(2027, 1, 31));
                 QTest::keyClick(f.edtEmail, Qt::Key_F4); // the form's key, whatever has the focus
                 // Scarcely more than a month, but it ends in March and is refused as well: a
                 // period may not reach into another month.
                 f.MaskFim->setDate(QDate(2026, 3, 1));
                 // Clicked directly, since Clica expects a run to finish and a refusal starts
                 // none. The empty memo confirms that no step was begun.
                 f.btnEmail->click();
                 EXPECT_TRUE(f.Memo->toPlainText().isEmpty());
                 f.MaskInicio->setDate(QDate(2026, 5, 1));
                 f.MaskFim->setDate(QDate(2026, 5, 31));
                 // An address of blanks counts as no address, for both mail buttons, so the
                 // message appears twice.
                 f.edtEmail->setEditText(u"  "_s);
                 f.btnEmail->click();
                 emailLivre = f.btnEmail->isEnabled();
                 f.btnEmail2->click();
                 EXPECT_TRUE(f.Memo->toPlainText().isEmpty());
             },
             // the NF-e without XML stops the run after the purchases; the mail still takes those
             [&](TfrmRelMapaFiscal& f) {
                 // Typed in capitals; the recipient must still reach the server in lower case.
                 f.edtEmail->setEditText(u"CONTABIL@EXEMPLO.COM"_s);
                 // Ticked to show that the stop at the NF-e skips the optional report too: only
                 // the two purchase files are expected afterwards.
                 f.chkEstoque->setChecked(true);
                 Clica(f, f.btnEmail);
                 memo = f.Memo->toPlainText().split('\n');
                 // Listed now because the next step adds files to the same folder. entryList sorts
                 // by name, so the PDF comes before the ZIP.
                 depoisNFe = QDir(Pasta()).entryList({"*.zip", "*.pdf"});
             },
             // a failed NFC-e step still writes the optional files
             [&](TfrmRelMapaFiscal& f) {
                 // Gives the NF-e its XML back, so that this run gets past it and fails at NFC-e
                 // 10 instead.
                 Exec("UPDATE NFE_MASTER SET XML = '<nfeProc>NF-e 3</nfeProc>'");
                 Exec("UPDATE NFCE_MASTER SET XML = NULL WHERE NUMERO = 10");
                 Clica(f, f.btnImp);
                 memoNFCe = f.Memo->toPlainText().split('\n');
             }});
    // The first six lines are the three purchase and three NF-e steps. After the failure there is
    // no NFC-e report and no archive line, but the stock report is still made.
    EXPECT_EQ(memoNFCe.mid(6),
              QStringList({u"  • Consultando NFC-e emitidas"_s, u"  • Gerando arquivos XML das NFC-e"_s,
                           u"  • Gerando relátorio de estoque atual"_s, u"  • Processo finalizado!"_s}));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "XML NF-e 202605.zip"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "XML NFC-e 202605.zip"));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "Relatorio de estoque 202605.pdf"));
    EXPECT_EQ(servidor.Mails().size(), 1); // "Exportar XML e relátorios" sends nothing
    EXPECT_EQ(inicio, QDate(2026, 7, 1));
    EXPECT_EQ(fim, QDate(2026, 7, 31));
    EXPECT_TRUE(emailLivre);
    // One message for each refusal or failure, in the order of the steps: two periods, two
    // addresses, then NF-e 3 and NFC-e 10.
    EXPECT_EQ(messages.script.Texts(),
              QStringList({u"Período Inválido"_s, u"Período Inválido"_s, u"Informe E-mail do Contador!"_s,
                           u"Informe E-mail do Contador!"_s, u"ERRO XML não encontrado NFe.3"_s,
                           u"ERRO XML não encontrado NFCe.10"_s}));
    // The log jumps from the NF-e files straight to the mail; no NFC-e or stock line comes
    // between.
    EXPECT_EQ(memo,
              QStringList({u"  • Consultando NFe de entrada"_s, u"  • Gerando arquivos XML de entrada"_s,
                           u"  • Gerando relátorios de entrada"_s, u"  • Consultando NF emitidas"_s,
                           u"  • Gerando arquivos XML das NF-e"_s, u"  • Gerando e-mail para envio"_s,
                           u"  • Anexando arquivos"_s, u"  • E-mail enviado com sucesso!"_s,
                           u"  • Processo finalizado!"_s}));
    EXPECT_EQ(depoisNFe, QStringList({u"Entradas 202605.pdf"_s, u"Entradas 202605.zip"_s}));
    ASSERT_EQ(servidor.Mails().size(), 1);
    EXPECT_EQ(servidor.Mails()[0].para, QList<QByteArray>{"<contabil@exemplo.com>"});
    EXPECT_EQ(Anexos(0), QStringList({u"Entradas 202605.zip"_s, u"Entradas 202605.pdf"_s}));
}

// DadosDoMes isn't called, so the month has no notes and only the optional files can be produced.
TEST_F(MapaFiscalTela, SintegraQueFalhaNaoParaOPacoteESemContaNadaSai) {
    Exec("DELETE FROM VENDAS_PARAMETROS"); // no company account and no installation account
    QStringList memo;
    Executa({[&](TfrmRelMapaFiscal& f) {
                 f.chkSintegra->setChecked(true);
                 f.CheckBox1->setChecked(true);
                 // 31 February doesn't exist, so the Sintegra step must fail with its message and
                 // leave no 202605.txt, while the run goes on to the mail.
                 f.MaskEdit3->setText(u"31/02/2025"_s);
                 f.chkVendasFPG->setChecked(true);
                 Clica(f, f.btnEmail);
                 memo = f.Memo->toPlainText().split('\n');
             },
             // the installation's account, its password kept with the settings cipher
             [&](TfrmRelMapaFiscal& f) {
                 {
                     // The block ends the ini object before the click, so the file is written and
                     // released when the dialog looks up the account.
                     qelt::platform::TIniFile ini(db.Folder() + "/Instalacao.ini");
                     ini.WriteString("EMAIL_RESERVA", "HOST", "127.0.0.1");
                     ini.WriteString("EMAIL_RESERVA", "PORTA", QString::number(servidor.Porta()));
                     ini.WriteString("EMAIL_RESERVA", "USUARIO", "avisos@qelt.com.br");
                     ini.WriteString("EMAIL_RESERVA", "SENHA", dados->Crypt("C", "reserva"));
                 }
                 // The dialog stayed open while the account was added, so this works only if the
                 // account is read at sending time.
                 Clica(f, f.btnEmail2);
             }});
    EXPECT_EQ(messages.script.Texts(),
              QStringList({u"Erro ao gerar arquivo do sintegra!\rErro: Data do inventário inválida."_s,
                           u"ERRO Conta de e-mail não configurada."_s}));
    // An empty kind logs a single "Nenhuma" line instead of its file and report steps. The success
    // line is absent because there was no account to send with.
    EXPECT_EQ(memo, QStringList({u"  • Consultando NFe de entrada"_s, u"  • Nenhuma entrada encontrada"_s,
                                 u"  • Consultando NF emitidas"_s, u"  • Nenhuma NF-e encontrada"_s,
                                 u"  • Consultando NFC-e emitidas"_s, u"  • Nenhuma NFC-e encontrada"_s,
                                 u"  • Gerando relátorio de vendas geral por forma de pagamento"_s,
                                 u"  • Gerando arquivo de SINTEGRA"_s, u"  • Gerando e-mail para envio"_s,
                                 u"  • Anexando arquivos"_s, u"  • Processo finalizado!"_s}));
    // The payment report is written even without sales, and it is the one file the second step has
    // to send.
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "Vendas por FPG 202605.pdf"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "202605.txt"));
    const auto mails = servidor.Mails();
    // The first step sent nothing, so the single mail is the one sent with the installation's
    // account.
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].usuario, "avisos@qelt.com.br");
    EXPECT_EQ(mails[0].senha, "reserva");
    EXPECT_EQ(Anexos(0), QStringList{u"Vendas por FPG 202605.pdf"_s});
}
