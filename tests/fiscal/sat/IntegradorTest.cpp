/*
 * Runs the integrator client against the fake one over two folders of a temporary directory, and
 * checks the request file, the split answer, the log, the backup and the errors. The fixture gives
 * each test new folders and a client whose log lines go to a list. Tests that expect an answer
 * start a fake with its script, set the method name and then call Enviar, which blocks until the
 * answer or the timeout. Waiting is tested in real time with a fake that starts late, and on a
 * manual clock for the full timeout.
 */
#include "fiscal/sat/Integrador.h"
#include "IntegradorFalso.h"
#include "fiscal/sat/IntegradorExcecoes.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::teste;

namespace {

class Integrador : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(pasta_.path()).mkpath(QStringLiteral("in"));
        QDir(pasta_.path()).mkpath(QStringLiteral("out"));
        cliente.SetPastaInput(Entrada());
        cliente.SetPastaOutput(Saida());
        // The handler writes to the fixture's own list and leaves the flag it gets by reference as
        // it is.
        cliente.OnGravarLog = [this](const QString& l, bool&) { log << l; };
    }
    QString Entrada() const { return pasta_.filePath(QStringLiteral("in")); }
    QString Saida() const { return pasta_.filePath(QStringLiteral("out")); }
    QString Pasta(const QString& n) const { return pasta_.filePath(n); }

    QTemporaryDir pasta_;
    TVizeIntegrador cliente;
    QStringList log;
};

// Wraps a text in the shape of a processed answer, with code AP. The text goes in without
// escaping, so it must be valid XML content.
QString Retorno(const QString& texto) {
    return QStringLiteral(
               "<IntegradorResposta><Codigo>AP</Codigo><Valor>Processado</Valor></IntegradorResposta>"
               "<Resposta><retorno>") +
           texto + QStringLiteral("</retorno></Resposta>");
}

TEST_F(Integrador, CommandRoundTripThroughTheFolders) {
    TIntegradorFalso falso(Entrada(), Saida(), [](const TPedidoIntegrador& p) {
        return Retorno(p.sessao + QStringLiteral("|08000|ok"));
    });
    cliente.ArqLOG = Pasta(QStringLiteral("integrador.log"));
    cliente.SetPastaBackup(Pasta(QStringLiteral("backup")));
    // A fixed session number lets the request text, the file names and the log lines be compared
    // literally.
    cliente.OnGetNumeroSessao = [](int& n) { n = 4242; };
    cliente.NomeComponente = QStringLiteral("MF-e");
    cliente.NomeMetodo = QStringLiteral("ConsultarSAT");
    // Each entry has the form name=value. In the request the ampersand comes out escaped, while a
    // value already in a CDATA section is passed on as it stands.
    cliente.Parametros() << QStringLiteral("codigoDeAtivacao=segredo123") << QStringLiteral("texto=a & b")
                         << QStringLiteral("dados=<![CDATA[<x/>]]>");
    const QString r = cliente.Enviar(true);
    EXPECT_EQ(r, QStringLiteral("4242|08000|ok"));
    // Respostas holds the fields of the returned text, split at the bars.
    EXPECT_EQ(cliente.Respostas(), QStringList({"4242", "08000", "ok"}));
    EXPECT_EQ(cliente.NumeroSessao(), 4242);
    EXPECT_TRUE(cliente.UltimaResposta().contains(QStringLiteral("<Codigo>AP</Codigo>")));
    EXPECT_EQ(cliente.ComandoIntegrador.IntegradorResposta.Codigo, QStringLiteral("AP"));

    const auto pedidos = falso.Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    // The file name starts with the method name in lower case and ends with the session number.
    EXPECT_TRUE(pedidos[0].arquivo.startsWith(QStringLiteral("consultarsat-")))
        << pedidos[0].arquivo.toStdString();
    EXPECT_TRUE(pedidos[0].arquivo.endsWith(QStringLiteral("-4242.xml")));
    EXPECT_EQ(pedidos[0].metodo, QStringLiteral("ConsultarSAT"));
    // The client puts numeroSessao in front of the parameters given above, and the request has no
    // XML declaration.
    EXPECT_EQ(pedidos[0].texto,
              QStringLiteral(
                  "<Integrador><Identificador><Valor>4242</Valor></Identificador><Componente Nome=\"MF-e\">"
                  "<Metodo Nome=\"ConsultarSAT\"><Parametros><Parametro><Nome>numeroSessao</Nome><Valor>4242"
                  "</Valor></Parametro><Parametro><Nome>codigoDeAtivacao</Nome><Valor>segredo123</Valor>"
                  "</Parametro><Parametro><Nome>texto</Nome><Valor>a &amp; b</Valor></Parametro><Parametro>"
                  "<Nome>dados</Nome><Valor><![CDATA[<x/>]]></Valor></Parametro></Parametros></Metodo>"
                  "</Componente></Integrador>"));
    EXPECT_TRUE(QDir(Saida()).isEmpty()); // the answer was taken
    EXPECT_TRUE(QDir(Entrada()).entryList(QDir::Files).isEmpty());

    // The credential is in the request file only, never in the log or the backup.
    QFile arqLog(cliente.ArqLOG);
    ASSERT_TRUE(arqLog.open(QIODevice::ReadOnly));
    const QByteArray textoLog = arqLog.readAll();
    EXPECT_TRUE(textoLog.contains("Sessão: 4242, Dados: ") || textoLog.contains("Sess\xe3o: 4242, Dados: "));
    // The byte E3 is the letter ã in Windows-1252, where UTF-8 would need two bytes, so this line
    // also fixes the encoding of the log file.
    EXPECT_TRUE(textoLog.contains("Sess\xe3o: 4242, Resposta: 4242|08000|ok"));
    EXPECT_FALSE(textoLog.contains("segredo123"));
    // The parameter stays visible in the log with its value replaced by asterisks, so a reader can
    // still see that it was sent.
    EXPECT_TRUE(textoLog.contains("<Nome>codigoDeAtivacao</Nome><Valor>********</Valor>"));
    EXPECT_TRUE(log.filter(QStringLiteral("segredo123")).isEmpty());
    // Backups go to a subfolder named after the current day, one copy for the request and one for
    // the answer.
    const QDir backup(Pasta(QStringLiteral("backup/")) +
                      QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    const QStringList copias = backup.entryList(QDir::Files);
    ASSERT_EQ(copias.size(), 2) << copias.join(u' ').toStdString();
    for (const QString& c : copias) {
        QFile f(backup.filePath(c));
        f.open(QIODevice::ReadOnly);
        EXPECT_FALSE(f.readAll().contains("segredo123")) << c.toStdString();
    }
    EXPECT_TRUE(copias.filter(QStringLiteral("-resposta-4242.xml")).size() == 1);
}

TEST_F(Integrador, AnswerShapes) {
    // A result of * means that the whole answer comes back unchanged. That happens with code EE,
    // even though a retorno is present, and when there is no Resposta at all. An Erro element
    // becomes an exception with the element as its message. A Resposta without retorno gives its
    // own content, here without the leading backslash and quote.
    struct Caso {
        const char* corpo;
        const char* resultado; // null: Enviar fails with erro
        const char* erro;
    } casos[] = {
        {"<IntegradorResposta><Codigo>EE</Codigo><Valor>Falha</Valor></"
         "IntegradorResposta><Resposta><retorno>x|y"
         "</retorno></Resposta>",
         "*", nullptr},
        {"<Erro><Mensagem>Método inválido</Mensagem></Erro>", nullptr,
         "<Erro><Mensagem>Método inválido</Mensagem></Erro>"},
        {"<Outro>1|2</Outro>", "*", nullptr},
        {"<Resposta>\\\"a|b</Resposta>", "a|b", nullptr},
    };
    for (const Caso& k : casos) {
        // A new fake is made for each case and joined at the end of the turn, so the reference to
        // k stays valid for as long as its script can run.
        TIntegradorFalso falso(Entrada(), Saida(),
                               [&](const TPedidoIntegrador&) { return QString::fromUtf8(k.corpo); });
        // Clear also drops the method name, so it has to be set again before each Enviar; the
        // folders are kept.
        cliente.Clear();
        cliente.NomeMetodo = QStringLiteral("M");
        if (k.resultado) {
            const QString r = cliente.Enviar(false);
            const QString esperado = QLatin1String(k.resultado) == QLatin1String("*")
                                         ? cliente.UltimaResposta()
                                         : QString::fromUtf8(k.resultado);
            EXPECT_EQ(r, esperado) << k.corpo;
            EXPECT_EQ(cliente.Respostas(), esperado.split(u'|')) << k.corpo;
        } else {
            try {
                cliente.Enviar(false);
                // The failure is recorded without leaving the test, so the remaining cases still
                // run.
                ADD_FAILURE() << "sem erro: " << k.corpo;
            } catch (const EIntegradorException& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(k.erro));
            }
        }
    }
    // Errors reach the log as the class name, a colon and the message.
    EXPECT_TRUE(log.contains(
        QStringLiteral("EIntegradorException: <Erro><Mensagem>Método inválido</Mensagem></Erro>")));

    cliente.Clear();
    // No fake is running at this point: the missing name raises the error instead of a wait for an
    // answer.
    EXPECT_THROW(cliente.Enviar(false), EIntegradorException); // no method name
    EXPECT_EQ(log.last(), QStringLiteral("EIntegradorException: NomeMetodo não definido"));
}

TEST_F(Integrador, NamesSessionNumbersAndWaits) {
    cliente.SetNomeMetodo(QStringLiteral("NfeStatusServico2Soap12"), true);
    EXPECT_EQ(cliente.NomeMetodo, QStringLiteral("HNfeStatusServico2Soap12"));
    // The H is added to the name passed in, not to the one stored, so a second call replaces the
    // first name completely.
    cliente.SetNomeMetodo(QStringLiteral("NfeStatusServico2Soap12"), false);
    EXPECT_EQ(cliente.NomeMetodo, QStringLiteral("NfeStatusServico2Soap12"));
    cliente.OnGetNumeroSessao = [](int& n) { n = 0; };
    // Several numbers are drawn because a single one would say little about the range.
    for (int i = 0; i < 20; ++i) {
        const int n = cliente.GerarNumeroSessao();
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 999998);
    }
    // The first argument is the wait in seconds when it is above zero, so 40 wins over 60. When it
    // is 0 the second one counts, raised to at least 25: 10 becomes 25, and 60 stays.
    EXPECT_EQ(TComandoIntegrador::SegundosDeEspera(0, 10), 25);
    EXPECT_EQ(TComandoIntegrador::SegundosDeEspera(0, 60), 60);
    EXPECT_EQ(TComandoIntegrador::SegundosDeEspera(40, 60), 40);
    EXPECT_EQ(TComandoIntegrador::SegundosDeEspera(25, 60), 25);
    // The folder is stored without the outer spaces and with a slash at the end, so that a file
    // name can be appended directly.
    cliente.SetPastaInput(QStringLiteral("  /tmp/x  "));
    EXPECT_EQ(cliente.PastaInput(), QStringLiteral("/tmp/x/"));
}

TEST_F(Integrador, RequestRewrittenWhenNotTakenThenAnswered) {
    // The integrator wakes up after six seconds: the first file has been put there again.
    TIntegradorFalso falso(
        Entrada(), Saida(), [](const TPedidoIntegrador&) { return Retorno(QStringLiteral("ok")); }, 6000);
    cliente.NomeMetodo = QStringLiteral("Lento");
    EXPECT_EQ(cliente.Enviar(false), QStringLiteral("ok"));
    // Although the file was put there more than once, the fake finds a single request, because the
    // client deletes the old file when it writes the new one. The log line checked at the end
    // records that deletion.
    ASSERT_EQ(falso.Pedidos().size(), 1);
    const QString nome = falso.Pedidos()[0].arquivo;
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^lento-\\d{14}-\\d+-\\d{6}\\.xml$")).match(nome).hasMatch())
        << nome.toStdString();
    EXPECT_FALSE(log.filter(QStringLiteral("Apagando arquivo não processado: ")).isEmpty());
}

TEST_F(Integrador, NoAnswerEndsAfterTheMinimumWait) {
    TIntegradorFalso falso(Entrada(), Saida(),
                           [](const TPedidoIntegrador&) { return QString(); }); // takes, never answers
    // A timeout of 10 seconds is below the minimum, so the wait is expected to last 25, as in
    // SegundosDeEspera(0, 10).
    cliente.SetTimeout(10);
    cliente.NomeMetodo = QStringLiteral("Mudo");
    qelt::os::TRelogioManual relogio; // the wait runs on the test's clock, not on the wall's
    // The clock is handed over by address and must be in place before Enviar starts to measure the
    // wait.
    cliente.ComandoIntegrador.Relogio = &relogio;
    const QDateTime inicio = relogio.Agora();
    try {
        cliente.Enviar(false);
        FAIL() << "sem erro";
    } catch (const EComandoIntegradorException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sem Resposta do Integrador"));
    }
    EXPECT_GE(inicio.msecsTo(relogio.Agora()), 25000);
    // The extra second leaves room for the last step of the wait loop, which may pass the limit
    // slightly.
    EXPECT_LT(inicio.msecsTo(relogio.Agora()), 26000);
    // The flag tells a missing answer apart from other errors without comparing the message.
    EXPECT_TRUE(cliente.ErroTimeout());
    // After a timeout no request file may be left behind for a later run to pick up.
    EXPECT_TRUE(QDir(Entrada()).entryList(QDir::Files).isEmpty());
}

} // namespace
