/*
 * Drives TVizeTEFD against a manager running as a separate process, the two meeting only through
 * files in a temporary directory. The fixture writes the INI and wires the callbacks; a test that
 * expects answers calls Inicia first and then uses the client. Results are judged from what the
 * client returns or throws, from what its callbacks collected and from the manager's log of
 * requests. The TefLinhas tests need no process and feed text straight to the parsing functions.
 */
#include "platform/devices/VizeTEFD.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::devices;

namespace {

// A TEFDial client whose folders live in a temporary directory, named by an INI file, and
// the stand-in manager answering them from a process of its own.
class TefArquivos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("dial/req");
        QDir(dir.path()).mkpath("dial/resp");
        ini = dir.filePath("Instalacao.ini");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These four paths must agree with the ones Inicia passes to the manager; a change on one
        // side alone leaves client and manager waiting on different files.
        f.write(QStringLiteral("[TEFDial]\nArqReq=%1/dial/req/intpos.001\nArqTemp=%1/dial/req/intpos.tmp\n"
                               "ArqSTS=%1/dial/resp/intpos.sts\nArqResp=%1/dial/resp/intpos.001\n")
                    .arg(dir.path())
                    .toUtf8());
        f.close();
        tef.ArquivoConfiguracao = ini;
        tef.PastaBackup = dir.filePath("TEF");
        tef.EsperaSTS = 2;
        tef.EsperaResposta = 10;
        // Only the first argument is kept, and the menu test compares the whole list, so an extra
        // message fails it too.
        tef.OnExibeMsg = [this](const QString& op, const QString&) { mensagens << op; };
        tef.OnComandaECF = [](const QString&) {};
        tef.OnComandaECFAbreVinculado = [] {};
        // Lines are appended, never replaced, so a receipt printed twice shows up as doubled
        // lines.
        tef.OnComandaECFImprimeVia = [this](const QStringList& l, int) { impresso += l; };
        // Has to be set even though it answers nothing: RecusasDoComponente expects Inicializar to
        // fail once it is null.
        tef.OnInfoECF = [](const QString&) { return QString(); };
    }
    // The manager loops for ever, so it has to be killed, and before dir is destroyed with the
    // folders it polls. Tests that never call Inicia find it not running and skip this.
    void TearDown() override {
        if (gerenciador.state() != QProcess::NotRunning) {
            gerenciador.kill();
            gerenciador.waitForFinished(5000);
        }
    }
    // The order of args is the manager's positional contract. An empty documento still has to take
    // its place, as the manager exits with code 2 when fewer than five arguments follow its name.
    // It looks at one option only, so with mudo set a respostaAdm is ignored.
    void Inicia(const QString& documento, bool mudo = false, const QByteArray& respostaAdm = {}) {
        QStringList args{dir.filePath("dial/req/intpos.001"), dir.filePath("dial/resp/intpos.sts"),
                         dir.filePath("dial/resp/intpos.001"), dir.filePath("pedidos.log"), documento};
        if (mudo) args << "silent";
        if (!respostaAdm.isEmpty()) {
            // f goes out of scope before the process starts, which flushes the fields to disk; the
            // manager reads this file once, at start-up.
            QFile f(dir.filePath("adm.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(respostaAdm);
            args << "adm=" + f.fileName();
        }
        gerenciador.start(QELT_GERENCIADOR_TEF_FALSO, args);
        ASSERT_TRUE(gerenciador.waitForStarted(60000));
    }
    // Empty as well when nothing was logged yet, since the manager creates the file with its first
    // entry.
    QString Pedidos() const {
        QFile f(dir.filePath("pedidos.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Turns a refusal into its message and a normal return into an empty string, so a test looking
    // for a text fails when nothing was thrown. An exception of another type passes through and
    // fails the test.
    static QString Falha(const std::function<void()>& f) {
        try {
            f();
        } catch (const ETEFException& e) {
            return e.Message();
        }
        return {};
    }

    // Declared first so that it is destroyed last, after the process and the client that use its
    // folders.
    QTemporaryDir dir;
    QString ini;
    QProcess gerenciador;
    TVizeTEFD tef;
    QStringList mensagens, impresso;
};

// The menu answer carries 027-000 = 77 and two receipt lines, so the client has to print them and
// send a CNF on its own; with ATV, ADM and CDP that makes the four requests counted below.
TEST_F(TefArquivos, AtivaAbreOMenuAdministrativoECapturaOCpf) {
    Inicia("529.982.247-25");
    tef.Identificacao = {"  QELT SISTEMAS ", "REG-01 ", " Kolvemarte", "1.2 "};
    tef.Inicializar(TTefTipo::Nenhum); // every configured client: here only TEFDial
    EXPECT_EQ(tef.GPAtual(), TTefTipo::TEFDial);
    EXPECT_TRUE(QDir(dir.filePath("TEF")).exists());
    tef.ADM();
    EXPECT_EQ(mensagens, QStringList{"Operação administrativa concluída"});
    // The quotes are part of the value as the manager sent it and reach the printer unchanged.
    EXPECT_EQ(impresso, (QStringList{"\"REIMPRESSAO ADM\"", "\"NSU 000123\""}));
    EXPECT_EQ(tef.CDP("F"), "529.982.247-25");
    const QString p = Pedidos();
    // Activation, menu, the receipt's confirmation and the capture, in that order, each
    // with the trimmed identification.
    EXPECT_EQ(p.count("000-000 = "), 4);
    EXPECT_LT(p.indexOf("000-000 = ATV"), p.indexOf("000-000 = ADM"));
    EXPECT_LT(p.indexOf("000-000 = ADM"), p.indexOf("000-000 = CNF"));
    // The log holds requests only, and 77 first appears in the manager's answer, so finding it
    // here shows the confirmation carried it back.
    EXPECT_TRUE(p.contains("027-000 = 77"));
    EXPECT_TRUE(p.contains("750-000 = F"));
    EXPECT_TRUE(p.contains("716-000 = QELT SISTEMAS\r\n"));
    EXPECT_TRUE(p.contains("701-000 = Kolvemarte\r\n"));
    // Nothing is left behind in the exchange folders.
    EXPECT_TRUE(QDir(dir.filePath("dial/resp")).entryList(QDir::Files).isEmpty());
}

// The manager answers with a blank 751-000, which must come back as an empty string and not as an
// error.
TEST_F(TefArquivos, PinPadSemDocumentoDevolveVazio) {
    Inicia("");
    tef.Inicializar(TTefTipo::TEFDial);
    EXPECT_EQ(tef.CDP("F"), "");
}

TEST_F(TefArquivos, RecusasDoComponente) {
    EXPECT_TRUE(
        Falha([&] { tef.Inicializar(TTefTipo::TEFVeSPague); }).contains("não disponível nesta plataforma"));
    tef.OnAguardaResp = [](int, bool&) {};
    EXPECT_TRUE(
        Falha([&] { tef.Inicializar(TTefTipo::TEFCliSiTef); }).contains("não disponível nesta plataforma"));
    // The INI has a TEFDial section only, so TEFHiper has no configuration to start from.
    EXPECT_TRUE(Falha([&] { tef.Inicializar(TTefTipo::TEFHiper); }).contains("não configurados"));
    EXPECT_TRUE(Falha([&] { tef.ADM(); }).contains("Nenhum Gerenciador"));
    tef.OnInfoECF = nullptr;
    EXPECT_FALSE(Falha([&] { tef.Inicializar(TTefTipo::TEFDial); }).isEmpty());
    tef.SetNumeroMaximoCartoes(-1);
    EXPECT_EQ(tef.NumeroMaximoCartoes(), 0);
}

TEST_F(TefArquivos, GerenciadorParadoNaoEstaAtivo) {
    // The manager runs and logs but writes no status, so the client learns of it only when its
    // wait runs out.
    Inicia("", true);
    tef.EsperaSTS = 1;
    EXPECT_EQ(Falha([&] { tef.Inicializar(TTefTipo::TEFDial); }),
              "Gerenciador Padrão TEFDial não está ativo!");
    EXPECT_EQ(tef.GPAtual(), TTefTipo::Nenhum);
    // The request the manager did not take is not left for it to find later.
    EXPECT_FALSE(QFile::exists(dir.filePath("dial/req/intpos.001")));
}

// A receipt count the answer does not back is refused: nothing printed, nothing confirmed.
TEST_F(TefArquivos, ContagemDeLinhasSemAsLinhasNaoImprimeNemConfirma) {
    // 200000 lies outside 0 to 999, so the message names the range and not the lines that do not
    // follow.
    Inicia("", false,
           "009-000 = 0\r\n027-000 = 77\r\n028-000 = 200000\r\n029-001 = \"A\"\r\n999-999 = 0\r\n");
    tef.Inicializar(TTefTipo::TEFDial);
    EXPECT_EQ(
        Falha([&] { tef.ADM(); }),
        "Resposta do Gerenciador Padrão TEFDial inconsistente: 028-000 = \"200000\" não é uma quantidade de "
        "linhas de 0 a 999. A transação não foi confirmada.");
    EXPECT_TRUE(impresso.isEmpty());
    EXPECT_FALSE(Pedidos().contains("000-000 = CNF"));
    // Shows that the log was being written, so the absent CNF is not just an empty log.
    EXPECT_TRUE(Pedidos().contains("000-000 = ADM"));
}

TEST(TefLinhas, ViaDoComprovanteSoComAsLinhasQueARespostaTraz) {
    const auto via = [](const QString& texto) {
        return TVizeTEFD::ViaComprovante(TVizeTEFD::LeLinhas(texto), "TEFDial");
    };
    // A blank 029-002 still counts as a line; only an absent key is a gap.
    EXPECT_EQ(via("028-000 = 2\n029-001 = \"A\"\n029-002 = \n"), (QStringList{"\"A\"", ""}));
    EXPECT_TRUE(via("009-000 = 0\n").isEmpty());
    // The count decides: with zero announced, a stray 029-001 is not printed.
    EXPECT_TRUE(via("028-000 = 0\n029-001 = x\n").isEmpty());
    EXPECT_EQ(via("028-000 = 999\n" +
                  [] {
                      QString t;
                      for (int i = 1; i <= 999; ++i)
                          t += QStringLiteral("029-%1 = l\n").arg(i, 3, 10, QLatin1Char('0'));
                      return t;
                  }())
                  .size(),
              999);
    // The second case has two lines for a count of 2 but skips 029-002, so counting keys would not
    // be enough. 1000 is the first value past the limit, and 2x and 1e3 show that the whole text
    // must be a plain number.
    const struct {
        const char* texto;
        const char* motivo;
    } recusas[] = {
        {"028-000 = 3\n029-001 = a\n029-002 = b\n",
         "028-000 anuncia 3 linhas do comprovante, mas falta a 029-003"},
        {"028-000 = 2\n029-001 = a\n029-003 = b\n", "falta a 029-002"},
        {"028-000 = 1000\n", "028-000 = \"1000\" não é"},
        {"028-000 = -1\n", "\"-1\" não é"},
        {"028-000 = 2x\n", "\"2x\" não é"},
        {"028-000 = 1e3\n", "\"1e3\" não é"},
    };
    for (const auto& r : recusas) {
        try {
            via(QString::fromUtf8(r.texto));
            ADD_FAILURE() << r.texto;
        } catch (const ETEFException& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(r.motivo))) << e.Message().toStdString();
        }
    }
}

TEST(TefLinhas, LeELinhasDoArquivo) {
    // Only the first equals sign splits, so 030-000 keeps "A = B". The line without one is dropped
    // and the last line counts without a line break, which leaves four entries.
    const auto m =
        TVizeTEFD::LeLinhas("000-000 = ADM\r\n001-000 = 12\r\nlixo\r\n030-000 = A = B\r\n999-999 = 0");
    EXPECT_EQ(m.value("000-000"), "ADM");
    EXPECT_EQ(m.value("030-000"), "A = B");
    EXPECT_EQ(m.size(), 4);
    EXPECT_EQ(TVizeTEFD::MontaLinhas({{"000-000", "ATV"}, {"999-999", "0"}}),
              "000-000 = ATV\r\n999-999 = 0\r\n");
}

} // namespace
