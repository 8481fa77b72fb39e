// Every writer of a file that matters goes through the one writer: with the disk failing at any
// stage, the earlier file stays whole, no temporary file is left and the error names the file.
#include "fiscal/core/xml/XmlDocument.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/sat/cfe/CFeTexto.h"
#include "platform/ini/IniFile.h"
#include "platform/os/GravacaoArquivo.h"
#include "printouts/danfe/SaidaImpressao.h"
#include "sped/TXTClass.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

using namespace qelt;
using os::EtapaGravacao;

namespace {

// A file that cannot be opened reads as a marker text, so a lost file compares unequal to the
// earlier content and is not taken for an empty one.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
}

// One row per kind of writer. The file name must be unique in the table, because the first test
// leaves all the files side by side and counts them; the function does the whole save, so an error
// leaves it as an exception.
struct Escritor {
    const char* familia;
    const char* arquivo;
    std::function<void(const QString&)> grava;
};

const QList<Escritor>& Escritores() {
    static const QList<Escritor> lista = {
        {"XML fiscal", "nota-nfe.xml",
         [](const QString& c) {
             fiscal::nfe::TVizeNFe comp;
             comp.Gravar(c, QStringLiteral("<NFe><infNFe>nova</infNFe></NFe>"));
         }},
        {"documento XML", "evento.xml",
         [](const QString& c) {
             fiscal::TVizeXmlDocument doc;
             doc.LoadFromXml(QStringLiteral("<evento>novo</evento>"));
             doc.SaveToFile(c);
         }},
        {"CF-e", "cfe.txt", [](const QString& c) { fiscal::cfe::GravarArquivoBytes(c, "novo CF-e"); }},
        {"EFD", "efd.txt",
         [](const QString& c) {
             sped::TSaidaTXT saida(c);
             // 2000 copies of a 13-byte line make 26,000 bytes, far more than the other text rows
             // write.
             saida.Gravar(QByteArray("|0000|novo|\r\n").repeated(2000));
             saida.Concluir();
         }},
        {"configuração", "config.ini",
         [](const QString& c) {
             platform::TIniFile ini(c);
             ini.WriteString(QStringLiteral("Geral"), QStringLiteral("Nova"), QStringLiteral("1"));
             // The save is asked for here so that its error is thrown inside the call, where the
             // test catches it.
             ini.UpdateFile();
         }},
        {"PDF", "danfe.pdf",
         [](const QString& c) {
             // The callback multiplies by the scale it receives, so 5 and 10 are page units, not
             // device units.
             printouts::danfe::TImpressaoPaginas pdf(
                 QSizeF(80, 100), 1,
                 [](QPainter& p, double ppm, int) { p.drawText(QPointF(5 * ppm, 10 * ppm), "NFC-e"); },
                 QStringLiteral("DANFE"));
             pdf.GerarPDF(c);
         }},
    };
    return lista;
}

class GravacaoArquivosTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Puts known content under the writer's file name. It must run before a fault is injected for
    // that path, or the earlier file itself could not be written.
    QString Prepara(const Escritor& e) {
        const QString caminho = dir.filePath(QString::fromLatin1(e.arquivo));
        os::GravarArquivo(caminho, anterior);
        return caminho;
    }
    QTemporaryDir dir;
    const QByteArray anterior = "[Anterior]\r\nInteiro=1\r\n";
};

TEST_F(GravacaoArquivosTest, EachWriterReplacesItsFileWhenTheDiskWorks) {
    for (const Escritor& e : Escritores()) {
        SCOPED_TRACE(e.familia);
        const QString caminho = Prepara(e);
        e.grava(caminho);
        EXPECT_NE(Ler(caminho), anterior);
        // An empty result would also differ from the earlier content; the size floor rules it out.
        EXPECT_GT(Ler(caminho).size(), 8);
    }
    // One file per writer, hidden ones counted too: a temporary file left behind by any of them
    // would raise the number.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), Escritores().size());
}

TEST_F(GravacaoArquivosTest, EachWriterKeepsTheEarlierFileWhenTheDiskFails) {
    // Each stage fails on its own for each of the six writers, which makes 24 cases.
    const EtapaGravacao etapas[] = {EtapaGravacao::Abertura, EtapaGravacao::Escrita, EtapaGravacao::Descarga,
                                    EtapaGravacao::Confirmacao};
    for (const Escritor& e : Escritores()) {
        for (const EtapaGravacao etapa : etapas) {
            SCOPED_TRACE(std::string(e.familia) + " / etapa " + std::to_string(int(etapa)));
            const QString caminho = Prepara(e);
            // Stays empty if nothing is thrown, and then the message check fails.
            QString mensagem;
            {
                // The fault lives only in this block, so it is gone before the checks and before
                // the next case writes the same path. ENOSPC is what the expected "disco cheio"
                // comes from.
                os::TFalhaGravacaoInjetada falha(etapa, ENOSPC, caminho);
                try {
                    e.grava(caminho);
                } catch (const Exception& x) {
                    mensagem = x.Message();
                }
            }
            EXPECT_TRUE(mensagem.contains(QStringLiteral("Não foi possível gravar o arquivo %1: disco cheio")
                                              .arg(QDir::toNativeSeparators(caminho))))
                << mensagem.toStdString();
            EXPECT_EQ(Ler(caminho), anterior);
            // Comparing the whole listing with one name shows both that the file is there and that
            // nothing else is.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QString::fromLatin1(e.arquivo)});
            // Without this the next writer, which uses another name, would find two files in the
            // listing.
            QFile::remove(caminho);
        }
    }
}

} // namespace
