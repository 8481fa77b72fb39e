// Cookies a bank sets are sent back on the following requests of the same call and
// reach the log only masked.
#include "BancoFalso.h"

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qelt::test::ws {
namespace {

// A plain-HTTP loopback server that sets a session cookie and records the Cookie header
// of every request (the TLS test server answers with fixed headers).
class TServidorCookies {
public:
    TServidorCookies() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            while (!parar_) {
                pollfd p{fd_, POLLIN, 0};
                if (poll(&p, 1, 50) <= 0) continue;
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) continue;
                QByteArray dados;
                char buf[4096];
                while (!dados.contains("\r\n\r\n")) {
                    const ssize_t lidos = ::read(c, buf, sizeof buf);
                    if (lidos <= 0) break;
                    dados.append(buf, lidos);
                }
                QByteArray cookie;
                for (const QByteArray& l : dados.split('\n'))
                    if (l.toLower().startsWith("cookie:")) cookie = l.mid(7).trimmed();
                {
                    std::lock_guard g(m_);
                    cookies_ << cookie;
                }
                const QByteArray resposta =
                    "HTTP/1.1 201 Created\r\nSet-Cookie: sessao=SESSAO-SECRETA-42; Path=/\r\n"
                    "Content-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
                (void)::write(c, resposta.constData(), resposta.size());
                ::close(c);
            }
        });
    }
    ~TServidorCookies() {
        parar_ = true;
        thread_.join();
        ::close(fd_);
    }
    QString Url() const { return u"http://127.0.0.1:%1"_s.arg(porta_); }
    QList<QByteArray> Cookies() const {
        std::lock_guard g(m_);
        return cookies_;
    }

private:
    int fd_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    mutable std::mutex m_;
    QList<QByteArray> cookies_;
    std::thread thread_;
};

TEST(CookiesBoletoWS, AreSentBackWithinTheCallAndMaskedInTheLog) {
    TBancoFalso f(cobBancoDoBrasilAPI);
    TServidorCookies banco;
    const QString hosts = f.pasta.filePath(u"cookies.ini"_s);
    Gravar(hosts, u"[BancoBrasilAPI]\nHomologacao=%1\nTokenHomologacao=%2\n"_s
                      .arg(banco.Url(), f.token.Url(QString()))
                      .toLatin1());
    f.boleto.Configuracoes().WebService().IniServicos = hosts;
    f.Titulo(u"123"_s);
    f.Titulo(u"124"_s);
    ASSERT_TRUE(f.Enviar());
    EXPECT_EQ(banco.Cookies(), (QList<QByteArray>{QByteArray(), "sessao=SESSAO-SECRETA-42"}));
    const QString log = f.Log();
    EXPECT_TRUE(log.contains(u"Cookies:\r\n"_s));
    EXPECT_TRUE(log.contains(u"\tsessao\t*****"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(u"SESSAO-SECRETA-42"_s));
    f.ConferirLog();
}

} // namespace
} // namespace qelt::test::ws
