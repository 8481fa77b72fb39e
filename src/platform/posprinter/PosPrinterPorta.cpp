#include "platform/posprinter/PosPrinterPorta.h"

#include "platform/Exception.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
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

// The bytes to host:porta over TCP, the connection and each wait to write within esperaMs (none
// when negative); the reason on a failure, empty on success. Plain sockets: a network library
// would be loaded at every start for this one use.
QString EnviaTcp(const QString& host, quint16 porta, const QByteArray& bytes, int esperaMs) {
    const auto sistema = [](int erro) { return QString::fromLocal8Bit(std::strerror(erro)); };
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (const int r =
            getaddrinfo(host.toUtf8().constData(), QByteArray::number(porta).constData(), &dica, &lista))
        return QString::fromLocal8Bit(gai_strerror(r));
    QString motivo = QStringLiteral("Host not found");
    int fd = -1;
    for (const addrinfo* a = lista; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            motivo = sistema(errno);
            continue;
        }
        int erro = connect(fd, a->ai_addr, a->ai_addrlen) == 0 ? 0 : errno;
        if (erro == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            const int n = poll(&p, 1, esperaMs);
            socklen_t tamanho = sizeof erro;
            if (n == 0)
                erro = ETIMEDOUT;
            else if (n < 0)
                erro = errno;
            else if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &tamanho) != 0)
                erro = errno;
        }
        if (erro != 0) {
            motivo = sistema(erro);
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(lista);
    if (fd < 0) return motivo;
    qsizetype enviados = 0;
    motivo.clear();
    while (enviados < bytes.size() && motivo.isEmpty()) {
        const ssize_t n =
            send(fd, bytes.constData() + enviados, size_t(bytes.size() - enviados), MSG_NOSIGNAL);
        if (n >= 0) {
            enviados += n;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd p{fd, POLLOUT, 0};
            const int k = poll(&p, 1, esperaMs);
            if (k == 0) motivo = sistema(ETIMEDOUT);
            if (k < 0 && errno != EINTR) motivo = sistema(errno);
        } else if (errno != EINTR) {
            motivo = sistema(errno);
        }
    }
    close(fd); // what is still queued goes out after it
    return motivo;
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
        const QString motivo = EnviaTcp(Caminho, PortaTCP, bytes, esperaMs);
        if (!motivo.isEmpty()) falha(Caminho + ":" + QString::number(PortaTCP), motivo);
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
