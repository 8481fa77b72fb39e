// A file is written whole or not at all: every failure leaves the earlier file as it was, no
// temporary file behind, and a Portuguese error naming the file and the cause.
#include "platform/os/GravacaoArquivo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>

using namespace qelt;
using os::EtapaGravacao;

namespace {

// A file that cannot be opened reads as "(ausente)", so a missing file and an empty one never
// compare equal.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
}

// Hidden entries are listed too, so a leftover temporary file whose name starts with a dot would
// still break the comparison with the single expected name.
QStringList Arquivos(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

class GravacaoArquivoTest : public ::testing::Test {
protected:
    // The earlier content goes through GravarArquivo as well, so a test starts with a folder
    // holding nota.xml and nothing else.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        alvo = dir.filePath("nota.xml");
        os::GravarArquivo(alvo, anterior);
    }
    QTemporaryDir dir;
    QString alvo;
    const QByteArray anterior = "<NFe>assinada</NFe>";
};

TEST_F(GravacaoArquivoTest, ReplacesTheFileWhole) {
    const QByteArray novo(100000, 'x');
    os::GravarArquivo(alvo, novo);
    EXPECT_EQ(Ler(alvo), novo);
    EXPECT_EQ(Arquivos(dir.path()), QStringList{"nota.xml"});
}

TEST_F(GravacaoArquivoTest, InjectedFailureAtEveryStageKeepsTheEarlierFile) {
    const struct {
        EtapaGravacao etapa;
        int erro;
        const char* causa;
    } casos[] = {
        {EtapaGravacao::Abertura, EACCES, "permissão negada"},
        {EtapaGravacao::Escrita, ENOSPC, "disco cheio"},
        {EtapaGravacao::Descarga, ENOSPC, "disco cheio"},
        {EtapaGravacao::Descarga, EIO, "erro de leitura ou gravação no disco"},
        {EtapaGravacao::Confirmacao, EROFS, "o disco é somente leitura"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.causa);
        // Built inside the loop so that one case's injected fault is destroyed before the next
        // case sets its own.
        os::TFalhaGravacaoInjetada falha(c.etapa, c.erro);
        try {
            os::GravarArquivo(alvo, QByteArray(50000, 'y'));
            // ADD_FAILURE does not leave the test, so the file and folder checks below still run
            // for this case and the remaining cases follow.
            ADD_FAILURE() << "gravou";
        } catch (const os::EGravacaoArquivo& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                       .arg(alvo, QString::fromUtf8(c.causa)));
            EXPECT_EQ(e.Erro(), c.erro);
        }
        EXPECT_EQ(Ler(alvo), anterior);
        EXPECT_EQ(Arquivos(dir.path()), QStringList{"nota.xml"});
    }
}

TEST_F(GravacaoArquivoTest, WritesThroughTheDeviceFailToo) {
    // the PDF and text-stream writers hand the device over and never call Escrever
    os::TFalhaGravacaoInjetada falha(EtapaGravacao::Escrita, ENOSPC);
    os::TGravacaoArquivo g(alvo);
    // The stream is a temporary: its destructor flushes the buffered text into the device at the
    // end of this statement, before Concluir is called. A named stream would still be holding the
    // text at that point.
    QTextStream(&g.Dispositivo()) << "parte do texto";
    EXPECT_THROW(g.Concluir(), os::EGravacaoArquivo);
    EXPECT_EQ(Ler(alvo), anterior);
}

TEST_F(GravacaoArquivoTest, TheSeamNamesOnlyTheFilesItsTextMatches) {
    // The fault stays armed for the whole test. "nota.xml" does not contain "-lote.xml" and is
    // written; "1-lote.xml" does, fails and leaves no file.
    os::TFalhaGravacaoInjetada falha(EtapaGravacao::Escrita, ENOSPC, "-lote.xml");
    os::GravarArquivo(alvo, "nova");
    EXPECT_EQ(Ler(alvo), "nova");
    EXPECT_THROW(os::GravarArquivo(dir.filePath("1-lote.xml"), "x"), os::EGravacaoArquivo);
    EXPECT_EQ(Arquivos(dir.path()), QStringList{"nota.xml"});
}

TEST_F(GravacaoArquivoTest, AnAbandonedWriteLeavesNothing) {
    {
        // The inner block ends without Concluir, so the destructor has already dropped the
        // half-written content when the checks run.
        os::TGravacaoArquivo g(alvo);
        g.Escrever("metade");
    }
    EXPECT_EQ(Ler(alvo), anterior);
    EXPECT_EQ(Arquivos(dir.path()), QStringList{"nota.xml"});
}

TEST_F(GravacaoArquivoTest, RealFolderFaultsAreNamed) {
    const struct {
        QString caminho;
        os::TGravacaoArquivo::Opcao opcao;
        const char* causa;
    } casos[] = {
        {dir.filePath("sumiu/nota.xml"), os::TGravacaoArquivo::SemPasta, "a pasta não existe"},
        // a folder that cannot be made: its path runs through a file
        {dir.filePath("nota.xml/sub/a.xml"), os::TGravacaoArquivo::CriaPasta,
         "não foi possível criar a pasta"},
        {dir.path(), os::TGravacaoArquivo::SemPasta, "Não foi possível gravar o arquivo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        try {
            os::GravarArquivo(c.caminho, "x", c.opcao);
            ADD_FAILURE() << "gravou";
        } catch (const os::EGravacaoArquivo& e) {
            // Only a part of the message is compared. For the case whose target is the folder
            // itself, that part is the fixed opening, which leaves the system's cause open.
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.causa))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(c.caminho)) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(Ler(alvo), anterior);
    EXPECT_EQ(Arquivos(dir.path()), QStringList{"nota.xml"});
}

TEST_F(GravacaoArquivoTest, ARealShortWriteFailsInsteadOfCuttingTheFile) {
    // the process may not grow a file past 4 KiB: the buffered bytes fail at the flush, as on a
    // full disk, where a plain write left a 4,096-byte file and reported success
    struct sigaction ignora {
    }, antes{};
    // Growing a file past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write returns an error instead, which is what the test needs.
    ignora.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignora, &antes);
    rlimit limite{}, original{};
    getrlimit(RLIMIT_FSIZE, &original);
    limite = original;
    // Only the soft limit is lowered; the hard limit stays as read, so the process may raise the
    // soft one back afterwards.
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    QString mensagem;
    try {
        os::GravarArquivo(alvo, QByteArray(100000, 'z'));
    } catch (const os::EGravacaoArquivo& e) {
        mensagem = e.Message();
    }
    // The limit holds for the whole process, so it is lifted before any check reports. The signal
    // handler comes back after it, so that no write meets the low limit with the default action in
    // force.
    setrlimit(RLIMIT_FSIZE, &original);
    sigaction(SIGXFSZ, &antes, nullptr);
    EXPECT_EQ(mensagem,
              QStringLiteral("Não foi possível gravar o arquivo %1: o arquivo excede o tamanho permitido")
                  .arg(alvo));
    EXPECT_EQ(Ler(alvo), anterior);
    EXPECT_EQ(Arquivos(dir.path()), QStringList{"nota.xml"});
}

} // namespace
