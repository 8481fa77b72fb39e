/*
 * Tests the error report from its text to its delivery: how the lines are built, how they are
 * encoded into the address, when sending is switched off and what arrives at a server. The server
 * is a local HTTPS one that runs on the test's own thread, so the sending is done on another
 * thread while Espera keeps events going. The last test makes the program's own call,
 * LogTelegramBot, with settings from an ini file and rows from the data module.
 */
#include "dados/RelatorioErro.h"
#include "CoreFixture.h"
#include "platform/ini/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrlQuery>
#include <future>

using namespace qelt;

namespace {

// A loopback HTTPS server with a certificate made for the test; it records the request
// lines it receives and answers each with a small JSON.
class ServidorHttps {
public:
    ServidorHttps() {
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                  "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                                  "-keyout", dir.filePath("chave.pem"), "-out", dir.filePath("cert.pem")});
        // Making the RSA key can take a while on a slow machine, hence up to a minute.
        openssl.waitForFinished(60000);
        QFile c(dir.filePath("cert.pem")), k(dir.filePath("chave.pem"));
        c.open(QIODevice::ReadOnly);
        k.open(QIODevice::ReadOnly);
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(QSslCertificate(c.readAll()));
        conf.setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa));
        // The server asks the client for no certificate. The client's own check of the server is
        // not affected.
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        servidor.setSslConfiguration(conf);
        QObject::connect(&servidor, &QTcpServer::pendingConnectionAvailable, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket* s = servidor.nextPendingConnection()) {
                // A request may arrive in pieces. Each connection collects its own, and the shared
                // pointer lives as long as the lambda that uses it.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    *buffer += s->readAll();
                    // The blank line ends the headers, and nothing is answered before it has come.
                    if (!buffer->contains("\r\n\r\n")) return;
                    pedidos << QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")));
                    // Content-Length is the exact size of the body: {"ok":true} has 11 bytes.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n"
                             "Connection: close\r\n\r\n{\"ok\":true}");
                    // Closes only after the answer still waiting to be written has gone out.
                    s->disconnectFromHost();
                });
            }
        });
        // With no port given the system picks a free one, which Base then reads.
        servidor.listen(QHostAddress::LocalHost);
    }
    // Ends in "/bot" without a slash, because the token follows directly.
    QString Base() const { return "https://127.0.0.1:" + QString::number(servidor.serverPort()) + "/bot"; }
    // The certificate is self-signed, so it is also the authority that vouches for it.
    QString CA() const { return dir.filePath("cert.pem"); }
    // Serves until the condition holds or the time runs out.
    template <typename F> bool Espera(F pronto, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        // Processes events instead of sleeping, since the server can only accept and answer on
        // this thread.
        while (!pronto() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more, so a condition that came true in the last round still counts.
        return pronto();
    }

    QTemporaryDir dir;
    QSslServer servidor;
    QStringList pedidos;
};

// The text parameter of a recorded request line, decoded.
QString TextoEnviado(const QString& linha) {
    // A request line reads "GET target HTTP/1.1". Spaces inside the target are encoded, so the
    // second part is the whole target.
    const QString alvo = linha.section(' ', 1, 1);
    return QUrlQuery(alvo.section('?', 1)).queryItemValue("text", QUrl::FullyDecoded);
}

// The company name has accents and the user name has spaces around it, so the tests can see that
// the report drops both.
core::TDadosRelatorioErro Exemplo() {
    core::TDadosRelatorioErro d;
    d.CnpjParceiro = "11.111.111/0001-11";
    d.TituloSistema = "Qelt ERP";
    d.SubTituloSistema = "Loja";
    d.Fantasia = QString::fromUtf8("Padaria São João");
    d.Cnpj = "22.222.222/0001-22";
    d.Fone = "(11) 5555-0000";
    d.Usuario = "  ana ";
    d.Terminal = "CAIXA01";
    return d;
}

} // namespace

// The accented letters of the shared table (è included); other characters stay.
TEST(RelatorioErro, SemAcentosReplacesAccentedLettersOnly) {
    EXPECT_EQ(core::SemAcentos(QString::fromUtf8("àâêôûãõáéíóúçüñý ÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ èÈ ß 1&#")),
              QString::fromUtf8("aaeouaoaeioucuny AAEOUAOAEIOUCUNY eE ß 1&#"));
}

TEST(RelatorioErro, ReportTextAndAddress) {
    // One-digit hour, minute and second show the zero padding: 09:05:07.
    const QDateTime agora(QDate(2026, 12, 17), QTime(9, 5, 7));
    core::TDadosRelatorioErro d = Exemplo();
    const QString texto = core::MontaRelatorioErro(d, "Rejeicao 539", agora);
    EXPECT_EQ(texto, QString::fromUtf8("DADOS EMPRESA PARCEIRA\n"
                                       "Data....: 17/12/2026 09:05:07\n"
                                       "CNPJ....: 11.111.111/0001-11\n"
                                       "Sistema.: Qelt ERP Loja\n"
                                       "\n"
                                       "DADOS EMPRESA SOLICITANTE\n"
                                       "Empresa.: Padaria Sao Joao\n"
                                       "CNPJ....: 22.222.222/0001-22\n"
                                       "Telefone: (11) 5555-0000\n"
                                       "Usuario.: ana\n"
                                       "Terminal: CAIXA01\n"
                                       "Mensagem: Rejeicao 539"));
    // A blank user and an empty terminal are replaced by fixed texts. These keep their accents
    // here and lose them only when the address is built.
    d.Usuario = " ";
    d.Terminal.clear();
    const QString semLogin = core::MontaRelatorioErro(d, "x", agora);
    EXPECT_TRUE(
        semLogin.contains(QString::fromUtf8("Usuario.: Não Logado\nTerminal: Terminal não encontrado\n")));

    core::TConfigRelatorioErro c{"https://api.test/bot", "123456:AbC-d_e", "-100200300", ""};
    // A lone \n stays a line break (%0A), while \r\n becomes one space (%20). The characters & # ?
    // = are encoded, since otherwise they would cut the text parameter short or add another one.
    const QString url = core::UrlRelatorioErro(c, QString::fromUtf8("Não\nlinha\r\nquebra & #1 ?x=y"));
    EXPECT_EQ(url, "https://api.test/bot123456:AbC-d_e/SendMessage?chat_id=-100200300&text="
                   "Nao%0Alinha%20quebra%20%26%20%231%20%3Fx%3Dy");
}

TEST(RelatorioErro, OffUntilConfiguredAndOnlyOverHttps) {
    // The first three cases each lack one required setting, and the last has all of them but uses
    // plain HTTP. The certificate file may stay empty.
    const core::TConfigRelatorioErro casos[] = {
        {"", "1:a", "-1", ""},
        {"https://api.test/bot", "", "-1", ""},
        {"https://api.test/bot", "1:a", "", ""},
        {"http://api.test/bot", "1:a", "-1", ""},
    };
    for (const auto& c : casos)
        EXPECT_FALSE(c.Ativo()) << c.Url.toStdString();
    // The scheme is accepted in capitals too.
    EXPECT_TRUE((core::TConfigRelatorioErro{"HTTPS://api.test/bot", "1:a", "-1", ""}.Ativo()));
}

TEST(RelatorioErro, PostsToTheChannelOverHttps) {
    ServidorHttps servidor;
    QTemporaryDir pasta;
    core::TConfigRelatorioErro c{servidor.Base(), "987:XyZ", "-100555", servidor.CA()};
    core::TDownloadHttp http;
    // Sent from another thread: the call blocks until the answer comes, and this thread has to
    // give that answer.
    auto envio = std::async(std::launch::async, [&] {
        return core::EnviaRelatorioErro(c, Exemplo(), QString::fromUtf8("Falha & erro #2\r\nlinha 2"),
                                        pasta.path(), http, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    });
    // A wait of zero seconds only asks whether the result is there, so events keep running between
    // the questions.
    ASSERT_TRUE(servidor.Espera(
        [&] { return envio.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(envio.get());
    ASSERT_EQ(servidor.pedidos.size(), 1);
    EXPECT_TRUE(servidor.pedidos[0].startsWith("GET /bot987:XyZ/SendMessage?chat_id=-100555&text="))
        << servidor.pedidos[0].toStdString();
    const QString texto = TextoEnviado(servidor.pedidos[0]);
    EXPECT_TRUE(texto.startsWith("DADOS EMPRESA PARCEIRA\nData....: 02/01/2026 03:04:05\n"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("Empresa.: Padaria Sao Joao\n"));
    // The \r\n inside the message arrives as one space.
    EXPECT_TRUE(texto.endsWith("Mensagem: Falha & erro #2 linha 2")) << texto.toStdString();
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty()); // the answer file is gone

    // A server whose certificate the client does not trust gets nothing.
    core::TConfigRelatorioErro semCA = c;
    // Without the authority file nothing vouches for the self-signed certificate, so the
    // connection fails before a request line is sent and the count below stays at 1.
    semCA.CertificadosCA.clear();
    auto recusado = std::async(std::launch::async, [&] {
        return core::EnviaRelatorioErro(semCA, Exemplo(), "x", pasta.path(), http);
    });
    ASSERT_TRUE(servidor.Espera(
        [&] { return recusado.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_FALSE(recusado.get());
    EXPECT_EQ(servidor.pedidos.size(), 1);
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    // Plain HTTP never leaves the program.
    QString http1 = servidor.Base();
    http1.replace("https://", "http://");
    // Refused although the port is listening, and no file is left behind.
    EXPECT_FALSE(http.Baixar(http1 + "1:a/SendMessage", pasta.filePath("x.json"), servidor.CA()));
    EXPECT_FALSE(QFile::exists(pasta.filePath("x.json")));
}

// The program's call: settings from Instalacao.ini, rows from the data module.
class RelatorioErroDados : public CoreFixture {};

TEST_F(RelatorioErroDados, LogTelegramBotSendsTheDataModuleRowsOrNothingWhenUnconfigured) {
    WriteDefaultBancoIni();
    auto dados = Start();
    Exec(
        "UPDATE CONFIG SET CNPJ = '33.333.333/0001-33', TITULO_SISTEMA = 'Qelt', SUB_TITULO_SISTEMA = 'ERP'");
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, CNPJ, FONE) VALUES (1, :F, '44.444.444/0001-44', '(21) "
         "1234')",
         {{"F", QString::fromUtf8("Açougue Ñandu")}});
    // The rows were changed by SQL after Start, so both queries are reopened to read them.
    dados->qryParametro.Close();
    dados->qryParametro.Open();
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->vUsuario = "";

    ServidorHttps servidor;
    // No address, token or channel has been written yet, so this call must send nothing.
    core::LogTelegramBot("TfrmCadNFe2.btnTransmitir", "sem configurar", "Kolvemarte");
    QThreadPool::globalInstance()->waitForDone(20000);
    // The condition never holds, so this simply serves for 300 ms, long enough for a stray request
    // to show up.
    servidor.Espera([] { return false; }, 300);
    EXPECT_TRUE(servidor.pedidos.isEmpty());

    platform::TIniFile ini(db.Folder() + "/Instalacao.ini");
    ini.WriteString("RELATORIO_ERRO", "URL", servidor.Base());
    ini.WriteString("RELATORIO_ERRO", "TOKEN", "42:abc");
    ini.WriteString("RELATORIO_ERRO", "CANAL", "-1001");
    ini.WriteString("RELATORIO_ERRO", "CERTIFICADOS_CA", servidor.CA());
    // Writes the settings to disk. The next call picks them up without a restart of the data
    // module.
    ini.UpdateFile();
    core::LogTelegramBot("TfrmCadNFe2.btnTransmitir", "Rejeicao: 204 Duplicidade", "Kolvemarte");
    // The request is awaited with events running before the pool is. The other way round, this
    // thread would block and the server could not accept the connection the pool is waiting for.
    ASSERT_TRUE(servidor.Espera([&] { return !servidor.pedidos.isEmpty(); }));
    QThreadPool::globalInstance()->waitForDone(20000);
    const QString texto = TextoEnviado(servidor.pedidos[0]);
    const QStringList l = texto.split('\n');
    // Two headings, one blank line and nine fields.
    ASSERT_EQ(l.size(), 12) << texto.toStdString();
    // The time is the real one here, so only its shape can be checked.
    EXPECT_TRUE(QRegularExpression("^Data\\.\\.\\.\\.: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")
                    .match(l[1])
                    .hasMatch());
    EXPECT_EQ(l[2], "CNPJ....: 33.333.333/0001-33");
    EXPECT_EQ(l[3], "Sistema.: Qelt ERP");
    EXPECT_EQ(l[6], "Empresa.: Acougue Nandu");
    EXPECT_EQ(l[7], "CNPJ....: 44.444.444/0001-44");
    EXPECT_EQ(l[8], "Telefone: (21) 1234");
    // The fixed text for an empty user, now without its accent because the whole report passes
    // through the address encoding.
    EXPECT_EQ(l[9], "Usuario.: Nao Logado");
    // The computer name goes through the same replacement, so the expected value must too.
    EXPECT_EQ(l[10], "Terminal: " + core::SemAcentos(os::ComputerName()));
    EXPECT_EQ(l[11], "Mensagem: Rejeicao: 204 Duplicidade");
}
