/*
 * Runs the service that mails a month's fiscal XML and PDF lists to the accountant, against a
 * temporary database, a local SMTP server and a clock set by the test. The usual path is to fill
 * the tables, pick a day with Hoje, call Servico().Executar() and then compare the returned value
 * with what the run left behind: LOG_MASTER rows, files under XML/202605 and mails the server
 * took. The rows are dated around May 2026 because the clock stands in June and the service packs
 * the month before. Two tests go through the thread worker, which opens its own connection and
 * reports by signal.
 */
#include "mainwindow/PacoteContador.h"
#include "core/ServicoPacoteContador.h"
#include "mainwindow/EnvioPacoteContador.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/net/LerEmailPython.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "platform/net/TestPki.h"
#include "platform/os/Os.h"
#include "platform/os/Relogio.h"
#include "platform/report/PdfTexto.h"
#include "support/Paths.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace qelt;
using namespace Qt::Literals::StringLiterals;
using core::TServicoPacoteContador;
using TResultado = core::TServicoPacoteContador::TResultado;

namespace {

// Built on first use and then shared by the whole process. The server's certificate and the CA
// written to ca.pem have to come from this same object, or the client could not verify the server
// over TLS.
test::TPkiTeste& PkiPacote() {
    static test::TPkiTeste pki;
    return pki;
}

// Compared byte for byte with the file the service writes, so a change in spacing or a
// re-serialised XML would show.
const QString kXmlNFCe10 = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe "
                           "Id=\"NFe10\"><ide><nNF>10</nNF></ide></infNFe></NFe></nfeProc>"_s;
// Has accented letters, so comparing it with the written file's bytes also proves that the text
// went through the database and came out as UTF-8.
const QString kXmlCancel11 =
    u"<procEventoNFe versao=\"1.00\"><evento><infEvento><tpEvento>110111</tpEvento>"
    "<xJust>Cancelada por erro de digitação</xJust></infEvento></evento></procEventoNFe>"_s;

// Gives each test its own database, connection and SMTP server. Members are built before SetUp
// runs, which is why the server's port is already known when the mail settings are inserted.
class PacoteContador : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        // The counter outlives the test objects, so connections are named pacote1, pacote2 and so
        // on, and no two tests in one process share a name.
        conn = std::make_unique<data::TConnection>("pacote" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        // Program folder, PastaPrograma and Pasta() have to name the same place: it is where the
        // templates are put and where the package is looked for.
        os::SetProgramFolder(db.Folder());
        QDir().mkpath(db.Folder() + "/Relatorio");
        // The project's own templates, so the PDF text checked later comes from the real layouts.
        for (const char* m : {"RelCompras", "ListadeNFCe", "RelNFE"})
            QFile::copy(test::SourceDir() + "/Relatorio/" + m + ".qrel",
                        db.Folder() + "/Relatorio/" + m + ".qrel");
        ca = db.Folder() + "/ca.pem";
        // Servico hands this path over as CABundle. It must exist before the first send.
        test::GravarArquivo(ca, PkiPacote().ca.CertPem());
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ) VALUES (1, 'Mercado Boa Vista Ltda', 'Boa "
             "Vista', "
             "'12345678000195')");
        // Host and port lead to the local server. The password is stored in the enciphered form
        // that the Decifra stub in Servico recognises, so a login with the clear text proves that
        // it was deciphered on the way.
        Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, EMAILUSER, EMAILSENHA, EMAILHOST, EMAILPORTA, "
             "ENVIARXMLAUTO) "
             "VALUES (1, 'loja@boavista.com.br', 'CIFRADA', '127.0.0.1', " +
             QString::number(servidor.Porta()) + ", 'S')");
        // An UPDATE, so it relies on the new database already having a CONFIG row. The support
        // address has capitals on purpose: the envelope must carry it in lower case, while the
        // mail body shows it as stored.
        Exec("UPDATE CONFIG SET TITULO_SISTEMA = 'Revenda Sul', EMAIL_SUPORTE = 'Suporte@Revenda.com.br', "
             "FONE1 = '(51) 3333-4444'");
        // Also in mixed case, to be compared with the lower-case recipient in the mail. No
        // FK_EMPRESA is given, and this accountant still serves company 1.
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, EMAIL) VALUES (1, 'Escritório', 'Contabil@Exemplo.COM')");
    }

    // Binds strings as text and whatever else comes as a date. A number passed in params would
    // therefore be bound as a date, so numbers have to be written into the SQL itself.
    void Exec(const QString& sql, const QVariantMap& params = {}) {
        data::TQuery q(conn.get());
        q.SetSQL(sql);
        for (auto it = params.begin(); it != params.end(); ++it) {
            if (it.value().typeId() == QMetaType::QString)
                q.ParamByName(it.key()).SetAsString(it.value().toString());
            else
                q.ParamByName(it.key()).SetAsDate(it.value().toDate());
        }
        q.ExecSQL();
    }
    QVariant Sql(const QString& sql) {
        data::TQuery q(conn.get());
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    }

    // Purchases, NFC-e (one cancelled with its event XML, one in another month) and an NF-e of May 2026.
    void DadosDoMes(bool compras = true) {
        // Without purchases the month still has its NFC-e and NF-e rows, which is the case where
        // the Entradas files must be absent.
        if (compras) {
            Exec("INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, NR_NOTA, SERIE, STATUS, DTENTRADA, DTEMISSAO, "
                 "CHAVE, "
                 "XML, TOTAL) VALUES (1, 1, 7, 501, '1', 'F', '2026-05-03', '2026-05-02', "
                 "'43260512345678000195550010000005011000005010', '<nfeProc>compra 501</nfeProc>', 1520.40)");
            // Issued on 30 May but entered on 1 June. It must stay out of the May package, which
            // shows that DTENTRADA decides the month of a purchase and DTEMISSAO does not.
            Exec("INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, NR_NOTA, SERIE, STATUS, DTENTRADA, DTEMISSAO, "
                 "CHAVE, "
                 "XML, TOTAL) VALUES (2, 1, 8, 777, '1', 'F', '2026-06-01', '2026-05-30', "
                 "'43260512345678000195550010000007771000007770', '<nfeProc>fora do mês</nfeProc>', 99)");
        }
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, NUMERO, SERIE, SITUACAO, DATA_EMISSAO, CHAVE, "
             "PROTOCOLO, "
             "XML, TOTAL) VALUES (1, 1, 10, '1', 'T', '2026-05-10', "
             "'43260512345678000195650010000000101000000100', "
             "'143260000000010', :XML, 35.90)",
             {{"XML", kXmlNFCe10}});
        // Holds both the note's XML and the cancellation event, with different texts, so the test
        // can tell which of the two was written to the file.
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, NUMERO, SERIE, SITUACAO, DATA_EMISSAO, CHAVE, "
             "PROTOCOLO, "
             "XML, XML_CANCELAMENTO, TOTAL) VALUES (2, 1, 11, '1', 'C', '2026-05-20', "
             "'43260512345678000195650010000000111000000110', '143260000000011', '<nfeProc>nota "
             "11</nfeProc>', :C, "
             "12.00)",
             {{"C", kXmlCancel11}});
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, CSTICMS, CSOSN, VALOR_ITEM, OUTROS) "
             "VALUES "
             "(1, 1, 1, '00', '102', 25.90, 5.00)");
        // The total has a thousands part, so the PDF check for 4.321,09 covers both separators.
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, NUMERO, SERIE, SITUACAO, DATA_EMISSAO, CHAVE, "
             "PROTOCOLO, "
             "XML, TOTAL) VALUES (1, 1, 3, '1', '2', '2026-05-15', "
             "'43260512345678000195550010000000031000000030', "
             "'143260000000003', '<nfeProc>NF-e 3</nfeProc>', 4321.09)");
    }

    // Makes a new service on each call, so nothing is remembered in memory between runs and a
    // second Executar can learn of the first only from the database and the files. Without an
    // argument it uses the fixture's connection; the worker test passes the one it was given. The
    // callbacks capture the fixture, so the service must not outlive the test.
    TServicoPacoteContador Servico(data::TConnection* c = nullptr) {
        core::TSessao s(c ? c : conn.get());
        s.Empresa = 1;
        core::TAmbientePacote a;
        a.PastaPrograma = db.Folder();
        a.NomeComputador = u"CAIXA01"_s;
        a.Login = u"ANA"_s;
        // Passed by address: a later Hoje changes the value behind the pointer, not the pointer.
        a.Relogio = &relogio;
        a.Online = [this] { return online; };
        // Gives an empty string for anything but the stored value, so handing it the wrong column
        // would make the login check fail.
        a.Decifra = [](const QString& t) { return t == u"CIFRADA"_s ? u"segredo"_s : QString(); };
        a.CABundle = ca;
        a.GerarPdf = mainwindow::GerarPdfPacote;
        // Keeps title and text as one string, joined by a bar, so that a single comparison covers
        // both.
        a.LogRemoto = [this](const QString& titulo, const QString& texto) { remoto << titulo + "|" + texto; };
        return TServicoPacoteContador(s, a);
    }
    // Sets 09:30 on the given day of 2026, in June unless told otherwise. Hoje(2) is 2 June, so
    // the month to send is May and the folder 202605.
    void Hoje(int dia, int mes = 6) {
        relogio = os::TRelogioManual(QDateTime(QDate(2026, mes, dia), QTime(9, 30)));
    }

    // Gives one string per row, in order of CODIGO. DATA is the first day of the month being sent
    // and TENTATIVA the day of the attempt; TELA carries the computer's name. A run on 2 June thus
    // starts with "2026-05-01 2026-06-02 CAIXA01".
    QStringList Log() {
        data::TQuery q(conn.get());
        q.SetSQL("SELECT DATA, TENTATIVA, TELA, OPERACAO, DESCRICAO FROM LOG_MASTER ORDER BY CODIGO");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName("DATA").AsDate().toString(Qt::ISODate) + " " +
                     q.FieldByName("TENTATIVA").AsDate().toString(Qt::ISODate) + " " +
                     q.FieldByName("TELA").AsString() + " " + q.FieldByName("OPERACAO").AsString() + " " +
                     q.FieldByName("DESCRICAO").AsString();
        return r;
    }
    QString Pasta() const { return db.Folder() + "/XML/202605/"; }

    // Declared before conn so that it is destroyed after it: the connection closes while its
    // database still exists.
    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    // Points into the static PKI, which outlives each fixture.
    test::TServidorSmtpTeste servidor{&PkiPacote().servidor, true};
    os::TRelogioManual relogio;
    // Read through the Online callback at the moment the service asks, so a test may change it
    // after building the service.
    bool online = true;
    QString ca;
    QStringList remoto;
};

// Lists the entry names, one per line, in the order they have in the archive. Needs the unzip
// program on the PATH; if it cannot start, the list is empty and the comparison fails.
QStringList UnzipL(const QString& zip) {
    QProcess p;
    p.start("unzip", {"-Z1", zip});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// The period ends on the last millisecond of the last day, so a note issued late that evening
// still counts. The cases cover a 28-day February and January, which goes back to December of the
// year before.
TEST(PeriodoAnterior, MesAnteriorEJanela) {
    const core::TPeriodo p = core::GetPeriodoAnterior(QDate(2026, 3, 5));
    EXPECT_EQ(p.StartDate, QDate(2026, 2, 1));
    EXPECT_EQ(p.EndDate, QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59, 999)));
    EXPECT_EQ(p.FolderName, u"202602");
    EXPECT_EQ(core::GetPeriodoAnterior(QDate(2026, 1, 2)).FolderName, u"202512");
}

// Checks both edges of the window: days 2 and 10 try, days 1 and 11 do not and leave no row.
TEST_F(PacoteContador, SoTentaDoDia2AoDia10) {
    online = false; // the row is written, nothing else
    for (auto [dia, tenta] : {std::pair{1, false}, {2, true}, {10, true}, {11, false}}) {
        // Emptied on each pass, so that Log() holds at most the row of the day under test.
        Exec("DELETE FROM LOG_MASTER");
        Hoje(dia);
        EXPECT_EQ(Servico().Executar(), tenta ? TResultado::Pendente : TResultado::NadaFeito) << dia;
        // The day is padded to two digits, 2 becoming 02. This is the text a row has when the run
        // stops early: it is written before the connection matters and says PROCESSANDO until an
        // outcome replaces it.
        const QString linha =
            u"2026-05-01 2026-06-%1 CAIXA01 PENDENTE ENVIO DE XML REFERENTE A: 202605 - PROCESSANDO."_s.arg(
                dia, 2, 10, QChar('0'));
        EXPECT_EQ(Log(), tenta ? QStringList{linha} : QStringList{}) << dia;
    }
    EXPECT_FALSE(QFileInfo::exists(Pasta())); // offline: nothing built
}

TEST_F(PacoteContador, EnviarXmlAutoDesligadoNaoGravaLinha) {
    Exec("UPDATE VENDAS_PARAMETROS SET ENVIARXMLAUTO = 'N'");
    // Day 5 is inside the window, so the setting is what stops the run here.
    Hoje(5);
    EXPECT_EQ(Servico().Executar(), TResultado::NadaFeito);
    EXPECT_TRUE(Log().isEmpty());
}

// Follows one good run through its traces: log row, remote log, files, archives, envelope, body,
// attachments and PDF text, and then shows that a month already sent is left alone.
TEST_F(PacoteContador, PacoteCompletoVaiAoContador) {
    DadosDoMes();
    Hoje(2);
    ASSERT_EQ(Servico().Executar(), TResultado::Sucesso) << Log().join('\n').toStdString();
    // Still a single row: the outcome has taken the place of the PROCESSANDO text instead of
    // adding a second row.
    EXPECT_EQ(
        Log(),
        QStringList{
            u"2026-05-01 2026-06-02 CAIXA01 SUCESSO ENVIO DE XML REFERENTE A: 202605 - ENVIADO COM SUCESSO!"_s});
    EXPECT_EQ(remoto,
              QStringList{u"Envio XML Automático|ENVIO DE XML REFERENTE A: 202605 - ENVIADO COM SUCESSO!"_s});

    // the stored texts, unchanged; the cancelled note goes as its cancellation
    EXPECT_EQ(test::ReadFile(Pasta() + "NFCe/43260512345678000195650010000000101000000100-nfe.xml"),
              kXmlNFCe10.toUtf8());
    // The file keeps the note's key and the -nfe.xml ending although its content is the
    // cancellation event.
    EXPECT_EQ(test::ReadFile(Pasta() + "NFCe/43260512345678000195650010000000111000000110-nfe.xml"),
              kXmlCancel11.toUtf8());
    // The comparison includes the order of the entries: note 10 before note 11.
    EXPECT_EQ(UnzipL(Pasta() + "XML NFC-e 202605.zip"),
              QStringList({u"43260512345678000195650010000000101000000100-nfe.xml"_s,
                           u"43260512345678000195650010000000111000000110-nfe.xml"_s}));
    EXPECT_EQ(UnzipL(Pasta() + "XML NF-e 202605.zip"),
              QStringList{u"43260512345678000195550010000000031000000030-nfe.xml"_s});
    EXPECT_EQ(UnzipL(Pasta() + "Entradas 202605.zip"), // the purchase of June stays out
              QStringList{u"43260512345678000195550010000005011000005010-nfe.xml"_s});

    const auto mails = servidor.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(mails[0].tls);
    EXPECT_EQ(mails[0].usuario, "loja@boavista.com.br");
    EXPECT_EQ(mails[0].senha, "segredo");
    EXPECT_EQ(mails[0].para, QList<QByteArray>{"<contabil@exemplo.com>"});
    QTemporaryDir anexos;
    // Parsed by Python's mail code, so the message is judged by a reader independent of the code
    // that wrote it. The attachments are saved to the temporary folder for the PDF checks below.
    const QJsonObject e = test::LerEmailPython(mails[0].dados, anexos.path());
    EXPECT_EQ(e["subject"].toString(), u"XML NFs - 01/05/2026 até 31/05/2026");
    EXPECT_EQ(e["to"].toString(), u"contabil@exemplo.com");
    const QString corpo = e["plain"].toString();
    EXPECT_TRUE(corpo.startsWith(
        u"Segue em anexo XML das notas fiscais emitidas e os relatórios no formato PDF.\r\n\r\n"
        "Razão Social: Mercado Boa Vista Ltda\r\nFantasia: Boa Vista\r\nCNPJ: 12345678000195\r\n"
        "Período: 01/05/2026 até 31/05/2026\r\nUsuário : ANA\r\nNome do computador: CAIXA01\r\n\r\n"_s))
        << corpo.toStdString();
    // Here the support address keeps the capitals it has in CONFIG, since it is text for people
    // and not a recipient.
    EXPECT_TRUE(
        corpo.contains(u"- Representante: Revenda Sul\r\n- Email: Suporte@Revenda.com.br\r\n- Contato: (51) "
                       "3333-4444\r\n\r\nAtenciosamente, \r\n\r\n\r\nps. E-mail enviado automaticamente"_s));
    QStringList nomes;
    for (const auto& a : e["anexos"].toArray())
        nomes << a.toObject()["nome"].toString();
    // The order counts too: archive then list, for NFC-e, NF-e and purchases in turn.
    EXPECT_EQ(nomes,
              QStringList({u"XML NFC-e 202605.zip"_s, u"Lista NFC-e 202605.pdf"_s, u"XML NF-e 202605.zip"_s,
                           u"Lista NF-e 202605.pdf"_s, u"Entradas 202605.zip"_s, u"Entradas 202605.pdf"_s}));

    const QString nfce = PdfTexto(anexos.path() + "/Lista NFC-e 202605.pdf");
    EXPECT_TRUE(nfce.contains("43260512345678000195650010000000101000000100")) << nfce.toStdString();
    EXPECT_FALSE(nfce.contains("43260512345678000195650010000000111000000110")); // cancelled: out of the list
    EXPECT_TRUE(nfce.contains("35,90"));
    // the sums by CST/CSOSN as rows of their own under the notes, with their total
    EXPECT_TRUE(nfce.contains(QRegularExpression(u"\\n *00 +102 +35,90 *\\n"_s))) << nfce.toStdString();
    EXPECT_TRUE(nfce.contains(QRegularExpression(u"Total por tributação --> +35,90"_s)));
    const QString nfe = PdfTexto(anexos.path() + "/Lista NF-e 202605.pdf");
    EXPECT_TRUE(nfe.contains("43260512345678000195550010000000031000000030")) << nfe.toStdString();
    EXPECT_TRUE(nfe.contains("4.321,09"));
    const QString compras = PdfTexto(anexos.path() + "/Entradas 202605.pdf");
    EXPECT_TRUE(compras.contains("501")) << compras.toStdString();
    EXPECT_TRUE(compras.contains("1.520,40"));
    // The number of the purchase entered in June, which must be missing from the list as it is
    // from the archive.
    EXPECT_FALSE(compras.contains("777"));

    // same day, and later days once sent: nothing more
    EXPECT_EQ(Servico().Executar(), TResultado::NadaFeito);
    Hoje(3);
    EXPECT_EQ(Servico().Executar(), TResultado::NadaFeito);
    EXPECT_EQ(servidor.Mails().size(), 1);
    EXPECT_EQ(Log().size(), 1);
}

TEST_F(PacoteContador, WorkerRunsThePackageOnItsOwnThreadAndConnection) {
    DadosDoMes();
    Hoje(2);
    mainwindow::TEnvioPacoteContador envio;
    // Must be attached before Iniciar, or a quick run could report before anyone listens.
    QSignalSpy concluido(&envio, &mainwindow::TEnvioPacoteContador::Concluido);
    QThread* threadDaTarefa = nullptr;
    QString conexaoDaTarefa;
    // The worker opens a second connection with the same parameters, and the task has to use the
    // one it receives, not the fixture's. Servico reads the clock and other members from the
    // worker's thread, so the test leaves them alone until Concluido arrives.
    ASSERT_TRUE(envio.Iniciar(conn->Params(), [&](data::TConnection& c) {
        threadDaTarefa = QThread::currentThread();
        conexaoDaTarefa = c.Name();
        return Servico(&c).Executar();
    }));
    // the SMTP sink answers on this thread's event loop while the worker sends
    ASSERT_TRUE(concluido.wait(60000));
    EXPECT_NE(threadDaTarefa, QThread::currentThread());
    EXPECT_NE(conexaoDaTarefa, conn->Name());
    EXPECT_EQ(concluido[0][0].value<TResultado>(), TResultado::Sucesso);
    // The second argument is the error text, empty when the run ended without one.
    EXPECT_EQ(concluido[0][1].toString(), QString());
    EXPECT_EQ(servidor.Mails().size(), 1);
    EXPECT_EQ(Log().size(), 1);
    EXPECT_TRUE(Log()[0].contains("SUCESSO"));
}

// The first half holds a task open to show that a second start is refused and that destruction
// waits. The second half lets the connection fail and reads the failure from the signal.
TEST_F(PacoteContador, WorkerRunsOneAtATimeReportsFailuresAndIsJoinedOnDestruction) {
    // Starts with no permits, so the task blocks until release. Without it the first run might
    // already be over when the second Iniciar is tried.
    QSemaphore solta;
    // A plain bool is enough because it is read after the destructor has joined the thread. It is
    // declared outside the block so that it outlives the worker writing to it.
    bool terminou = false;
    {
        mainwindow::TEnvioPacoteContador envio;
        ASSERT_TRUE(envio.Iniciar(conn->Params(), [&](data::TConnection&) {
            solta.acquire();
            terminou = true;
            return TResultado::Pendente;
        }));
        EXPECT_TRUE(envio.Rodando());
        EXPECT_FALSE(envio.Iniciar(conn->Params(), [](data::TConnection&) { return TResultado::Sucesso; }));
        // Has to come before the block ends: the destructor waits for the task, and the task waits
        // for this.
        solta.release();
    } // the destructor waits for the run
    EXPECT_TRUE(terminou);

    mainwindow::TEnvioPacoteContador envio;
    QSignalSpy concluido(&envio, &mainwindow::TEnvioPacoteContador::Concluido);
    data::TConnectionParams errados = conn->Params();
    errados.Database = db.Folder() + "/nao-existe.fdb";
    // This task would answer Sucesso, so NadaFeito with an error text shows that the failed
    // opening decided the result.
    ASSERT_TRUE(envio.Iniciar(errados, [](data::TConnection&) { return TResultado::Sucesso; }));
    ASSERT_TRUE(concluido.wait(30000));
    EXPECT_EQ(concluido[0][0].value<TResultado>(), TResultado::NadaFeito);
    EXPECT_FALSE(concluido[0][1].toString().isEmpty());
}

// A purchase whose key is blank is left out without stopping the package, unlike a note without
// XML, which does stop it. Its entry date is in May, so the date is not what excludes it.
TEST_F(PacoteContador, CompraSemChaveFicaForaEOPacoteSegue) {
    DadosDoMes();
    Exec("INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, NR_NOTA, SERIE, STATUS, DTENTRADA, DTEMISSAO, CHAVE, "
         "XML, "
         "TOTAL) VALUES (3, 1, 7, 502, '1', 'F', '2026-05-04', '2026-05-04', '  ', '<nfeProc>sem "
         "chave</nfeProc>', "
         "10)");
    Hoje(2);
    ASSERT_EQ(Servico().Executar(), TResultado::Sucesso) << Log().join('\n').toStdString();
    EXPECT_EQ(UnzipL(Pasta() + "Entradas 202605.zip"),
              QStringList{u"43260512345678000195550010000005011000005010-nfe.xml"_s});
    EXPECT_EQ(servidor.Mails().size(), 1);
}

TEST_F(PacoteContador, MesSemComprasNaoAnexaEntradas) {
    DadosDoMes(false);
    QDir().mkpath(Pasta());
    // A leftover archive from an earlier run. It has to be removed, or an empty month would seem
    // to have purchases.
    test::GravarArquivo(Pasta() + "Entradas 202605.zip", "de uma execução anterior");
    Hoje(4);
    ASSERT_EQ(Servico().Executar(), TResultado::Sucesso) << Log().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "Entradas 202605.zip"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "Entradas 202605.pdf"));
    const auto mails = servidor.Mails();
    ASSERT_EQ(mails.size(), 1);
    QTemporaryDir anexos;
    const QJsonObject e = test::LerEmailPython(mails[0].dados, anexos.path());
    // Archive and list for NFC-e and for NF-e.
    EXPECT_EQ(e["anexos"].toArray().size(), 4);
    EXPECT_FALSE(mails[0].dados.contains("Entradas 202605"));
}

TEST_F(PacoteContador, ContingenciaSemNFeAvisaOSuporte) {
    // A note in contingency, with neither key nor XML. Finding it stops the package and sends a
    // warning to support instead of the accountant.
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, NUMERO, SITUACAO, DATA_EMISSAO, TOTAL) VALUES "
         "(5, 1, 20, 'O', '2026-05-08', 10)");
    Hoje(6);
    // Pendente although a mail went out: the success named in the log row is that of the warning,
    // and the month itself is still to be sent.
    EXPECT_EQ(Servico().Executar(), TResultado::Pendente);
    EXPECT_EQ(
        Log(),
        QStringList{
            u"2026-05-01 2026-06-06 CAIXA01 PENDENTE CONTINGENCIAS NO MÊS: 202605 - ENVIADO COM SUCESSO!"_s});
    const auto mails = servidor.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].para, QList<QByteArray>{"<suporte@revenda.com.br>"});
    QTemporaryDir anexos;
    const QJsonObject e = test::LerEmailPython(mails[0].dados, anexos.path());
    EXPECT_EQ(e["subject"].toString(), u"Notificação de erro.");
    EXPECT_TRUE(e["anexos"].toArray().isEmpty());
    EXPECT_TRUE(e["plain"].toString().startsWith(
        u"Existem NFs em contingência para a seguinte empresa:\r\n\r\nRazão Social: "_s));
    EXPECT_TRUE(e["plain"].toString().contains(
        u"Nome do computador: CAIXA01\r\n\r\n- Representante: Revenda Sul\r\n"_s));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "XML NFC-e 202605.zip"));
    // still pending: a later day in the window tries again
    Hoje(7);
    EXPECT_EQ(Servico().Executar(), TResultado::Pendente);
    // A new day adds its own row and leaves the earlier one as it was.
    EXPECT_EQ(Log().size(), 2);
}

// Each stage mends the failure before it, causes the next one and moves the clock on a day,
// because a second run on the same day does nothing. Days 2 to 6 all lie inside the window.
TEST_F(PacoteContador, FalhaFicaNaLinhaEOutroDiaTentaDeNovo) {
    DadosDoMes();
    // Blanks count as no XML; the NULL used for the NF-e further down has to be treated the same
    // way.
    Exec("UPDATE NFCE_MASTER SET XML = '  ' WHERE NUMERO = 10");
    Hoje(2);
    EXPECT_EQ(Servico().Executar(), TResultado::Pendente);
    EXPECT_EQ(Log(),
              QStringList{u"2026-05-01 2026-06-02 CAIXA01 PENDENTE ERRO XML não encontrado NFCe. 10"_s});
    EXPECT_TRUE(servidor.Mails().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "XML NFC-e 202605.zip"));
    EXPECT_EQ(Servico().Executar(), TResultado::NadaFeito); // one attempt a day

    Exec("UPDATE NFCE_MASTER SET XML = :X WHERE NUMERO = 10", {{"X", kXmlNFCe10}});
    Exec("UPDATE NFE_MASTER SET XML = NULL");
    Hoje(3);
    EXPECT_EQ(Servico().Executar(), TResultado::Pendente);
    EXPECT_EQ(Log().last(), u"2026-05-01 2026-06-03 CAIXA01 PENDENTE ERRO XML não encontrado NFe. 3");

    Exec("UPDATE NFE_MASTER SET XML = '<nfeProc/>'");
    // Removes the accountant from SetUp, so that the one left belongs to company 2 and company 1
    // has nobody to write to.
    Exec("DELETE FROM CONTADOR");
    // another company's accountant never gets this company's files
    Exec("INSERT INTO CONTADOR (CODIGO, EMAIL, FK_EMPRESA) VALUES (7, 'filial@x.com', 2)");
    Hoje(4);
    EXPECT_EQ(Servico().Executar(), TResultado::Pendente);
    EXPECT_TRUE(Log().last().endsWith(u"PENDENTE ERRO Nenhum e-mail de contador cadastrado."_s))
        << Log().last().toStdString();

    // a server that cannot be reached, after its three attempts
    Exec("INSERT INTO CONTADOR (CODIGO, EMAIL) VALUES (2, 'c@x.com')");
    // Port 1 of the local machine, where no mail server is expected to answer.
    Exec("UPDATE VENDAS_PARAMETROS SET EMAILPORTA = 1");
    Hoje(5);
    EXPECT_EQ(Servico().Executar(), TResultado::Pendente);
    EXPECT_TRUE(Log().last().contains(u"PENDENTE ERRO ao enviar e-mail: "_s)) << Log().last().toStdString();
    // The error text ends up in a table, so the deciphered password must not be part of it.
    EXPECT_FALSE(Log().last().contains(u"segredo"_s));

    Exec("UPDATE VENDAS_PARAMETROS SET EMAILPORTA = " + QString::number(servidor.Porta()));
    Hoje(6);
    EXPECT_EQ(Servico().Executar(), TResultado::Sucesso);
    // The one mail of the whole test: none of the failed days reached the server.
    EXPECT_EQ(servidor.Mails().size(), 1);
}

TEST_F(PacoteContador, ForaDoArMontaMasNaoEnvia) {
    DadosDoMes();
    Hoje(8);
    bool chamadas = false;
    online = true;
    core::TSessao s(conn.get());
    // online when the run starts, gone by the time of the mail
    s.Empresa = 1;
    // Filled by hand because Online differs from the fixture's. The computer name, login,
    // deciphering, CA file and remote log stay unset, so the run has to get to its end without
    // them.
    core::TAmbientePacote a;
    a.PastaPrograma = db.Folder();
    a.Relogio = &relogio;
    a.Online = [&] {
        // Flips on each call: the first answer is true and the second false. The test therefore
        // relies on the service asking once at the start and once before the mail; one more
        // question in between would shift the answers.
        chamadas = !chamadas;
        return chamadas;
    };
    a.GerarPdf = mainwindow::GerarPdfPacote;
    EXPECT_EQ(TServicoPacoteContador(s, a).Executar(), TResultado::Pendente);
    EXPECT_TRUE(
        Log().last().endsWith(u"PENDENTE ENVIO DE XML REFERENTE A: 202605 - FALHA NO ENVIO DE EMAIL!"_s));
    // The archive stays on disk although the mail was not sent.
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "XML NF-e 202605.zip"));
    EXPECT_TRUE(servidor.Mails().isEmpty());
}
