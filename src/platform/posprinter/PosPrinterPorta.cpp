#include "platform/posprinter/PosPrinterPorta.h"

#include "platform/Exception.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

#include <array>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace qelt::posprinter {

namespace {

struct Baud {
    int velocidade;
    speed_t constante;
};
constexpr std::array<Baud, 8> kBauds{{{1200, B1200},
                                      {2400, B2400},
                                      {4800, B4800},
                                      {9600, B9600},
                                      {19200, B19200},
                                      {38400, B38400},
                                      {57600, B57600},
                                      {115200, B115200}}};

// Serial devices take the configured speed, 8 data bits, no parity, raw bytes.
void configuraSerial(int fd, int velocidade) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return;
    cfmakeraw(&t);
    for (const Baud& b : kBauds) {
        if (b.velocidade == velocidade) {
            cfsetispeed(&t, b.constante);
            cfsetospeed(&t, b.constante);
        }
    }
    tcsetattr(fd, TCSANOW, &t);
}

[[noreturn]] void falha(const QString& porta, const QString& motivo) {
    throw Exception("Erro ao enviar para a impressora na porta " + porta + ": " + motivo);
}

} // namespace

TPosPrinterPorta TPosPrinterPorta::Interpretar(const QString& porta) {
    TPosPrinterPorta p;
    const QString t = porta.trimmed();
    if (t.startsWith("tcp:", Qt::CaseInsensitive)) {
        p.Tipo = TTipo::tpTCP;
        const QString resto = t.mid(4);
        const qsizetype doisPontos = resto.lastIndexOf(':');
        p.Caminho = doisPontos > 0 ? resto.left(doisPontos) : resto;
        if (doisPontos > 0) p.PortaTCP = static_cast<quint16>(resto.mid(doisPontos + 1).toUInt());
        if (p.PortaTCP == 0) p.PortaTCP = 9100;
        return p;
    }
    if (t.startsWith("fila:", Qt::CaseInsensitive)) {
        p.Tipo = TTipo::tpFila;
        p.Caminho = t.mid(5);
        return p;
    }
    static const QRegularExpression com("^com(\\d+)$", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lpt("^lpt(\\d+)$", QRegularExpression::CaseInsensitiveOption);
    if (const auto m = com.match(t); m.hasMatch())
        p.Caminho = "/dev/ttyS" + QString::number(m.captured(1).toInt() - 1);
    else if (const auto m2 = lpt.match(t); m2.hasMatch())
        p.Caminho = "/dev/lp" + QString::number(m2.captured(1).toInt() - 1);
    else
        p.Caminho = t;
    return p;
}

void TPosPrinterPorta::Enviar(const QByteArray& bytes, int velocidade, int esperaMs) const {
    switch (Tipo) {
    case TTipo::tpTCP: {
        const QString nome = Caminho + ":" + QString::number(PortaTCP);
        QTcpSocket s;
        s.connectToHost(Caminho, PortaTCP);
        if (!s.waitForConnected(esperaMs)) falha(nome, s.errorString());
        qint64 enviados = 0;
        while (enviados < bytes.size()) {
            const qint64 n = s.write(bytes.constData() + enviados, bytes.size() - enviados);
            if (n < 0) falha(nome, s.errorString());
            enviados += n;
            while (s.bytesToWrite() > 0)
                if (!s.waitForBytesWritten(esperaMs)) falha(nome, s.errorString());
        }
        s.disconnectFromHost();
        if (s.state() != QAbstractSocket::UnconnectedState) s.waitForDisconnected(esperaMs);
        return;
    }
    case TTipo::tpFila: {
        QProcess lp;
        lp.start("lp", {"-d", Caminho, "-o", "raw"});
        if (!lp.waitForStarted(esperaMs)) falha(Caminho, lp.errorString());
        lp.write(bytes);
        lp.closeWriteChannel();
        if (!lp.waitForFinished(esperaMs) || lp.exitCode() != 0)
            falha(Caminho, QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
        return;
    }
    case TTipo::tpArquivo: {
        if (Caminho.isEmpty()) falha(Caminho, "porta não definida");
        QFile f(Caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) falha(Caminho, f.errorString());
        if (velocidade > 0 && isatty(f.handle())) configuraSerial(f.handle(), velocidade);
        if (f.write(bytes) != bytes.size() || !f.flush()) falha(Caminho, f.errorString());
        return;
    }
    }
}

} // namespace qelt::posprinter
