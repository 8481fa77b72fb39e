/*
 * Runs whole scans over real folders and checks which files are sent, recorded, retried or
 * reported. A file counts as delivered once its service path and content hash are in the table,
 * and that pair decides whether a later run sends it again. Several tests run the same scan object
 * twice, since what was already told must stay quiet on the next run. Others build a new scan to
 * show that the state that matters is in the store. The last test exercises the XML check alone.
 */
#include "MonitorFixture.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "monitor/Documentos.h"
#include "platform/Exception.h"

#include <QCryptographicHash>
#include <QFile>

using namespace qelt::test;
using namespace qelt::monitor;

namespace {

// Upper-case hex, because the comparison with the stored hashes is case-sensitive.
QString Sha1(const QByteArray& b) {
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex().toUpper());
}

class ScanTest : public MonitorFixture {};

TEST_F(ScanTest, UploadsEachNewFileOnceAndSkipsItNextRun) {
    const QString nfe = Pasta("XML/NFe");
    Gravar(nfe + "/a.xml", Nota("A"));
    Gravar(nfe + "/2024/b.xml", Nota("B"));
    Gravar(nfe + "/c.XML", Nota("C"));           // upper-case extension: sent as well
    Gravar(nfe + "/.d.xml", Nota("D"));          // dot file
    Gravar(nfe + "/.oculta/e.xml", Nota("E"));   // inside a dot folder
    Gravar(nfe + "/ruim.xml", "<nfeProc><NFe>"); // not well formed
    Gravar(nfe + "/leia.txt", "x");
    Configurar({{"nfenfce_upload_xml_1", nfe}});

    TScanRun scan = Scan();
    scan.Run();
    // Sorted so that the check does not depend on the order in which the subfolders are visited.
    QStringList enviados = Enviados();
    enviados.sort();
    EXPECT_EQ(enviados, QStringList({"a.xml", "b.xml", "c.XML"}));
    for (const TRequisicaoRecebida& r : servidor_.Requisicoes()) {
        EXPECT_EQ(r.linha, "POST /api/docs/nfenfce/upload HTTP/1.1");
        EXPECT_EQ(Campos(r)["key"].valor, "QWERTY");
    }
    const auto store = Store();
    ASSERT_EQ(store.size(), 3);
    // The path column holds the service path without its leading slash, not the location of the
    // file on disk.
    EXPECT_EQ(store[0].first, "api/docs/nfenfce/upload");
    QStringList hashes{store[0].second, store[1].second, store[2].second};
    hashes.sort();
    QStringList esperados{Sha1(Nota("A")), Sha1(Nota("B")), Sha1(Nota("C"))};
    esperados.sort();
    EXPECT_EQ(hashes, esperados);
    EXPECT_TRUE(memo_.contains("Arquivo: a.xml enviado."));
    EXPECT_TRUE(memo_.contains("Arquivo: b.xml enviado."));
    EXPECT_TRUE(memo_.contains("Arquivo: ruim.xml: XML inválido, não enviado."));
    EXPECT_EQ(scan.Enviados, 3);
    EXPECT_EQ(scan.Pendentes, 0); // a damaged file is not for the service
    const QString log = LogText();
    EXPECT_TRUE(log.contains(" INFO - Arquivo: " + nfe + "/2024/b.xml enviado\r\n"));
    EXPECT_TRUE(log.contains(" ERRO - Arquivo: " + nfe + "/ruim.xml: XML inválido\r\n"));

    // the next runs: nothing new, the damaged file not told again, one line in the log per run
    for (int run = 0; run < 2; ++run) {
        // Clearing the memo and saving the log length isolate what this run adds. The same scan
        // object is reused, with ruim.xml still in the folder.
        memo_.clear();
        const qsizetype antes = LogText().size();
        scan.Run();
        EXPECT_EQ(servidor_.Requisicoes().size(), 3);
        EXPECT_TRUE(memo_.isEmpty()) << memo_.join('|').toStdString();
        EXPECT_EQ(LogText().mid(antes).count("\r\n"), 1) << LogText().mid(antes).toStdString();
    }
    // Different bytes make the damaged file news again. The memo was last cleared in the final
    // pass of the loop, so it must hold just this one line.
    Gravar(nfe + "/ruim.xml", "<nfeProc><NFe><x>"); // changed, still damaged: told once more
    scan.Run();
    EXPECT_EQ(memo_, QStringList({"Arquivo: ruim.xml: XML inválido, não enviado."}));

    // The new content has a new hash, so a fourth row joins the table and the row of the earlier
    // content stays.
    Gravar(nfe + "/a.xml", Nota("A2")); // edited after delivery: sent again
    scan.Run();
    EXPECT_EQ(servidor_.Requisicoes().size(), 4);
    EXPECT_EQ(Store().size(), 4);
}

// A file too large to read is told once and skipped; the folder's other files are still sent.
TEST_F(ScanTest, FileOverTheXmlLimitIsToldOnceAndTheOthersAreSent) {
    const QString nfe = Pasta("XML/NFe");
    Gravar(nfe + "/a.xml", Nota("A"));
    {
        QFile f(nfe + "/enorme.xml");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte past the limit is the smallest size that must be refused. The block closes the
        // file before the scan opens the folder.
        ASSERT_TRUE(f.resize(qelt::fiscal::kLimiteArquivoXml + 1)); // sparse: nothing of it is written
    }
    Configurar({{"nfenfce_upload_xml_1", nfe}});
    TScanRun scan = Scan();
    scan.Run();
    EXPECT_EQ(Enviados(), QStringList({"a.xml"}));
    const QString recusa = memo_.filter("enorme.xml").join('|');
    EXPECT_TRUE(recusa.startsWith("Arquivo: enorme.xml não enviado: ")) << recusa.toStdString();
    // The refusal has to quote the actual size of the file, which is the limit plus one.
    EXPECT_TRUE(recusa.contains(QString::number(qelt::fiscal::kLimiteArquivoXml + 1)))
        << recusa.toStdString();
    memo_.clear();
    scan.Run();
    EXPECT_TRUE(memo_.filter("enorme.xml").isEmpty());
}

// All three files have the same bytes, so only the service path can tell deliveries apart. Four
// settings lead to three requests: nfce/ shares its path with nfe/, while eventos/ is listed under
// two settings with different paths and its one file goes out twice.
TEST_F(ScanTest, SameContentIsSentOncePerKind) {
    Gravar(Pasta("nfe/x.xml"), Nota("X"));
    Gravar(Pasta("eventos/y.xml"), Nota("X"));
    Gravar(Pasta("nfce/z.xml"), Nota("X")); // same kind 0 as nfe/: already delivered
    Configurar({{"nfenfce_upload_xml_1", Pasta("nfe")},
                {"nfenfce_upload_xml_2", Pasta("nfce")},
                {"events_upload_nfenfce_xml_1", Pasta("eventos")},
                {"inutilization_upload_cte_xml", Pasta("eventos")}});
    Scan().Run();
    QStringList caminhos;
    for (const TRequisicaoRecebida& r : servidor_.Requisicoes())
        caminhos << QString::fromUtf8(r.linha);
    EXPECT_EQ(caminhos, QStringList({"POST /api/docs/nfenfce/upload HTTP/1.1",
                                     "POST /api/docs/eventos/nfenfce/upload HTTP/1.1",
                                     "POST /api/docs/inutilizacao/cte/upload HTTP/1.1"}));
    EXPECT_EQ(Store().size(), 3);
}

TEST_F(ScanTest, RefusedOrFailedUploadsAreNeverRecordedAndRetried) {
    Gravar(Pasta("cte/a.xml"), Nota("A"));
    Gravar(Pasta("cte/b.xml"), Nota("B"));
    Gravar(Pasta("mdfe/m.xml"), Nota("M"));
    Configurar({{"cte_upload_xml", Pasta("cte")}, {"mdfe_upload_xml", Pasta("mdfe")}});

    // SetUp left the body at msg 100, so the status alone must cause the refusal. All three files
    // are still tried, which shows that a refusal, unlike a connection error, does not end the
    // folder.
    servidor_.status = 500; // an error page that still says 100
    Scan().Run();
    EXPECT_EQ(servidor_.Requisicoes().size(), 3);
    EXPECT_TRUE(Store().isEmpty());

    servidor_.DefinirCorpo(R"({"erro":"interno"})");
    memo_.clear();
    TScanRun recusado = Scan();
    recusado.Run();
    EXPECT_EQ(servidor_.Requisicoes().size(), 6);
    EXPECT_TRUE(
        memo_.contains("Arquivo: m.xml recusado pelo serviço: HTTP 500: interno (será enviado de novo "
                       "na próxima execução)."))
        << memo_.join('\n').toStdString();
    // Pending counts the refused files of this run: two in cte and one in mdfe.
    EXPECT_EQ(recusado.Pendentes, 3);
    EXPECT_EQ(recusado.Enviados, 0);

    // Now the status is good and the body refuses. The total of 9 requests is three runs of three
    // files, as nothing was ever recorded.
    servidor_.status = 200;
    servidor_.DefinirCorpo(R"({"msg":"300"})");
    Scan().Run();
    EXPECT_EQ(servidor_.Requisicoes().size(), 9);
    EXPECT_TRUE(Store().isEmpty());

    // Service down: each folder ends at its first file with an error; the run goes on.
    TScanRun scan = Scan();
    {
        // The server is started only to obtain a port and is gone at the end of the block, so
        // connections to that address fail.
        TServidorTesteHttp fechado(nullptr);
        scan.BaseUrl = fechado.Url("/");
    }
    memo_.clear();
    scan.Run();
    // Three files but two messages, one for each folder, because the connection error skips what
    // is left of cte. The log line expected below names b.xml, so the scan has to reach it before
    // a.xml.
    ASSERT_EQ(memo_.size(), 2);
    EXPECT_TRUE(memo_[0].startsWith("Erro: Falha ao enviar o arquivo")) << memo_[0].toStdString();
    // the error names the file that failed
    EXPECT_TRUE(LogText().contains(" ERRO - Pasta: Falha ao enviar o arquivo " + Pasta("cte/b.xml") + ": "))
        << LogText().toStdString();
    EXPECT_TRUE(Store().isEmpty());

    // servidor_ was running all along; a new Scan points back to it, and the three files left over
    // are delivered at last.
    servidor_.DefinirCorpo(R"({"msg":"100"})");
    Scan().Run();
    EXPECT_EQ(Store().size(), 3);
}

TEST_F(ScanTest, UnusableStoreEndsTheFolderBeforeAnyUpload) {
    Gravar(Pasta("nfe/a.xml"), Nota("A"));
    Configurar({{"nfe_upload_xml_1", Pasta("nfe")}});
    // An empty driver makes the store unusable before a database is even named. The folder holds a
    // valid file, so a scan that uploaded first would show up as a request.
    StoreSettings().DriverID.clear();
    Scan().Run();
    EXPECT_TRUE(servidor_.Requisicoes().isEmpty());
    ASSERT_EQ(memo_.size(), 1);
    EXPECT_TRUE(memo_[0].startsWith("Erro: ")) << memo_[0].toStdString();

    StoreSettings().DriverID = "SQLite";
    StoreSettings().Database = Pasta("naoexiste.db");
    memo_.clear();
    Scan().Run();
    EXPECT_TRUE(servidor_.Requisicoes().isEmpty());
    EXPECT_EQ(memo_.size(), 1);
    // SQLite normally creates a missing database file when it opens one, so this checks that a
    // wrong path does not leave an empty store behind.
    EXPECT_FALSE(QFile::exists(Pasta("naoexiste.db")));
}

TEST_F(ScanTest, StoreRefusingTheRecordLeavesTheFileForTheNextRun) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "trava");
        db.setDatabaseName(store_);
        db.open();
        // The trigger is saved in the database file, so the scan's own connection meets it:
        // lookups work, but each insert aborts with the text expected in the memo below.
        QSqlQuery(db).exec(
            "create trigger recusa before insert on arquivos begin select raise(abort, 'recusado'); end");
    }
    QSqlDatabase::removeDatabase("trava");
    Gravar(Pasta("nfe/a.xml"), Nota("A"));
    Gravar(Pasta("nfe/b.xml"), Nota("B"));
    Configurar({{"nfe_upload_xml_1", Pasta("nfe")}});
    Scan().Run();
    EXPECT_EQ(servidor_.Requisicoes().size(), 1); // the folder ends at the failed record
    ASSERT_EQ(memo_.size(), 1);
    EXPECT_TRUE(memo_[0].startsWith("Erro: ")) << memo_[0].toStdString();
    EXPECT_TRUE(memo_[0].contains("recusado")) << memo_[0].toStdString();
    Scan().Run();
    // The upload comes before the record, so a failed insert can make the service receive a file
    // twice but cannot mark an unsent one as delivered. Each run adds one request, hence 2.
    EXPECT_EQ(servidor_.Requisicoes().size(), 2); // sent again, nothing lost
}

TEST_F(ScanTest, EmptySettingsReportEveryFolderMissing) {
    Configurar({});
    const qsizetype antes = LogText().size();
    TScanRun scan = Scan();
    scan.Run();
    const QString log = LogText().mid(antes);
    // One error for each of the 13 folder settings, all absent from the empty section.
    EXPECT_EQ(log.count(" ERRO - Pasta: pasta não configurada\r\n"), 13);
    EXPECT_EQ(log.count("INFO"), 1); // the run's own line
    scan.Run();                      // told once: the next runs log their one line
    // The offset skips the earlier log and the text of the first run, leaving only what the second
    // run wrote.
    EXPECT_EQ(LogText().mid(antes + log.size()).count("\r\n"), 1);
    EXPECT_TRUE(log.contains(" INFO - Pasta: 0 pasta(s) lida(s), 0 arquivo(s) enviado(s), 0 pendente(s)\r\n"))
        << log.toStdString();
    EXPECT_TRUE(memo_.isEmpty());
    EXPECT_TRUE(servidor_.Requisicoes().isEmpty());
}

// Validity here means a single well-formed root element. Empty input, bare text and two roots
// fail, while a document whose DTD or entity points elsewhere passes without that target being
// read.
TEST(XmlCheck, WellFormedOnlyAndNothingFetched) {
    QTemporaryDir dir;
    struct Caso {
        QByteArray conteudo;
        bool valido;
    };
    const QList<Caso> casos{
        {Nota("1"), true},
        {"<a><b></a>", false},
        {"", false},
        {"texto", false},
        {"<a/><b/>", false},
        // An external DTD is neither fetched nor required.
        {"<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/x.dtd\"><a/>", true},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", true},
    };
    for (const Caso& c : casos) {
        const QString p = dir.filePath("x.xml");
        Gravar(p, c.conteudo);
        EXPECT_EQ(IsValidXml(p), c.valido) << c.conteudo.toStdString();
    }
    // A missing file raises instead of returning false, so callers can tell an unreadable file
    // from a damaged one.
    EXPECT_THROW(IsValidXml(dir.filePath("nada.xml")), qelt::Exception);
    // Forty hex digits fill the char(40) hash column of the fixture's table.
    EXPECT_EQ(FileSha1Hex(dir.filePath("x.xml")).size(), 40);
}

} // namespace
