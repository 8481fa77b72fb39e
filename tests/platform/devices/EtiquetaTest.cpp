// Label jobs of each printer language, written by hand from the languages' command
// references: ZPL II (^XA/^XZ format, ^FO field origin, ^A font, ^BY/^BE EAN-13, ^PQ
// quantity, ~SD darkness, ~JS back-feed, ^MC map clear), EPL2 and PPLB (N, D density, JB/JF
// back-feed, A text, B bar code with E30 EAN-13, P print), PPLA (STX Q clear memory, STX m
// metric, STX L format, D11 dot size, H heat, text and bar-code records in tenths of a
// millimetre, Q quantity, E end).
#include "platform/Exception.h"
#include "platform/devices/VizeETQ.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

using namespace qelt::devices;

namespace {

// One label: a text with the font as text, a price with the font as a number, an EAN-13,
// two copies; 203 dpi, millimetres, back-feed off, temperature 15.
QByteArray Etiqueta(TVizeETQModelo modelo) {
    TVizeETQ etq;
    etq.SetModelo(modelo);
    etq.Porta = QStringLiteral("/dev/null");
    etq.Ajustes.DPI = dpi203;
    etq.Ajustes.Unidade = etqMilimetros;
    etq.Ajustes.BackFeed = bfOff;
    etq.Ajustes.LimparMemoria = true;
    etq.Ajustes.Temperatura = 15;
    QByteArray enviado;
    etq.Enviar = [&](const QByteArray& b) { enviado += b; };
    etq.Ativar();
    etq.ImprimirTexto(orNormal, QStringLiteral("2"), 1, 1, 5, 10, QStringLiteral("BATATA"));
    etq.ImprimirTexto(orNormal, 3, 1, 1, 10, 10, QStringLiteral("R$ 10,00"));
    etq.ImprimirBarras(orNormal, barEAN13, 3, 2, 15, 10, QStringLiteral("9788543105932"), 10);
    etq.Imprimir(2);
    etq.Desativar();
    return enviado;
}

} // namespace

TEST(Etiqueta, EachLanguageWritesTheDocumentedCommands) {
    // 10 mm at 203 dpi is 80 dots, 5 mm 40, 15 mm 120.
    const QByteArray zpl = "~JSO\n"
                           "^XA\n"
                           "^MCY\n"
                           "^LH0,0\n"
                           "~SD15\n"
                           "^FO80,40^A2N^FDBATATA^FS\n"
                           "^FO80,80^A3N^FDR$ 10,00^FS\n"
                           "^FO80,120^BY2,2.0,80^BEN,80,Y,N^FD9788543105932^FS\n"
                           "^PQ2\n"
                           "^XZ\n";
    const QByteArray epl = "\nN\n"
                           "JB\n"
                           "D15\n"
                           "A80,40,0,2,1,1,N,\"BATATA\"\n"
                           "A80,80,0,3,1,1,N,\"R$ 10,00\"\n"
                           "B80,120,0,E30,2,3,80,B,\"9788543105932\"\n"
                           "P2\n";
    // rotation, font, width and height multipliers, sub-font, row, column, data
    const QByteArray ppla = "\x02Q\r"
                            "\x02m\r"
                            "\x02L\r"
                            "D11\r"
                            "H15\r"
                            "1211000"
                            "0050"
                            "0100"
                            "BATATA\r"
                            "1311000"
                            "0100"
                            "0100"
                            "R$ 10,00\r"
                            "1F32"
                            "100"
                            "0150"
                            "0100"
                            "9788543105932\r"
                            "Q0002\r"
                            "E\r";
    EXPECT_EQ(Etiqueta(etqZPLII), zpl);
    EXPECT_EQ(Etiqueta(etqEpl2), epl);
    EXPECT_EQ(Etiqueta(etqPplb), epl);
    EXPECT_EQ(Etiqueta(etqPpla), ppla);
}

TEST(Etiqueta, PrintedTextCannotBecomeCommands) {
    TVizeETQ zpl;
    zpl.SetModelo(etqZPLII);
    zpl.Porta = "/dev/null";
    zpl.Ativar();
    zpl.ImprimirTexto(orRotacao90, "0", 2, 3, 0, 0, "A^XZ~JR_1");
    EXPECT_TRUE(zpl.Pendente().endsWith("^FO0,0^A0R,30,20^FH^FDA_5EXZ_7EJR_5F1^FS\n"))
        << zpl.Pendente().toStdString();

    TVizeETQ epl;
    epl.SetModelo(etqEpl2);
    epl.Porta = "/dev/null";
    epl.Ativar();
    epl.ImprimirTexto(orNormal, "1", 1, 1, 0, 0, "PE 1/2\" \\\r\nP9");
    EXPECT_TRUE(epl.Pendente().endsWith("A0,0,0,1,1,1,N,\"PE 1/2\\\" \\\\P9\"\n"))
        << epl.Pendente().toStdString();

    TVizeETQ ppla;
    ppla.SetModelo(etqPpla);
    ppla.Porta = "/dev/null";
    ppla.Ativar();
    ppla.ImprimirTexto(orNormal, "2", 1, 1, 0, 0, QStringLiteral("MAÇÃ\rE"));
    EXPECT_TRUE(ppla.Pendente().endsWith("121100000000000MA\xC7\xC3"
                                         "E\r"));
}

TEST(Etiqueta, UnitsAndResolutions) {
    struct Caso {
        TVizeETQDPI dpi;
        TVizeETQUnidade unidade;
        double valor;
        const char* esperado;
    } casos[] = {{dpi300, etqMilimetros, 10, "^FO118,118"},
                 {dpi600, etqMilimetros, 10, "^FO236,236"},
                 {dpi203, etqPolegadas, 1, "^FO203,203"},
                 {dpi203, etqDots, 57, "^FO57,57"},
                 {dpi203, etqDecimoDeMilimetros, 100, "^FO80,80"}};
    for (const Caso& c : casos) {
        TVizeETQ etq;
        etq.SetModelo(etqZPLII);
        etq.Porta = "/dev/null";
        etq.Ajustes.DPI = c.dpi;
        etq.Ajustes.Unidade = c.unidade;
        etq.Ativar();
        etq.ImprimirTexto(orNormal, "0", 1, 1, c.valor, c.valor, "X");
        EXPECT_TRUE(etq.Pendente().contains(c.esperado))
            << c.esperado << " em " << etq.Pendente().toStdString();
    }
}

TEST(Etiqueta, NeedsModelPortAndActivation) {
    TVizeETQ etq;
    etq.Porta = "/dev/null";
    EXPECT_THROW(etq.Ativar(), qelt::Exception);
    etq.SetModelo(etqEpl2);
    EXPECT_THROW(etq.ImprimirTexto(orNormal, "1", 1, 1, 0, 0, "X"), qelt::Exception);
    etq.Porta.clear();
    EXPECT_THROW(etq.Ativar(), qelt::Exception);
    etq.Porta = "/dev/null";
    etq.Ativar();
    EXPECT_THROW(etq.SetModelo(etqPpla), qelt::Exception);
}

TEST(Etiqueta, PortsFileNetworkAndRefusedNames) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("etiqueta.prn");
    TVizeETQ::EnviarParaPorta(arquivo, "N\nP1\n");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "N\nP1\n");

    QTcpServer srv;
    ASSERT_TRUE(srv.listen(QHostAddress::LocalHost));
    QByteArray recebido;
    std::thread envio(
        [&] { TVizeETQ::EnviarParaPorta(QStringLiteral("127.0.0.1:%1").arg(srv.serverPort()), "^XA^XZ"); });
    ASSERT_TRUE(srv.waitForNewConnection(60000));
    QTcpSocket* s = srv.nextPendingConnection();
    while (recebido.size() < 6 && s->waitForReadyRead(60000))
        recebido += s->readAll();
    envio.join();
    EXPECT_EQ(recebido, "^XA^XZ");

    for (const char* p : {"\\\\localhost\\ZEBRA", "etiqueta.prn", "RAW:fila;rm -rf /", "Digite a porta", ""})
        EXPECT_THROW(TVizeETQ::EnviarParaPorta(QString::fromLatin1(p), "X"), qelt::Exception) << p;
}
