/*
 * Accepts SMTP sessions on a loopback port and keeps what the client sent, so a test can check it
 * afterwards. The constructor opens the socket and starts a thread in Laco, which passes each
 * connection to Atender; that reads command lines through TSessao and answers them until QUIT or a
 * failed read. TSessao hides whether the bytes travel in clear or through TLS, so the command code
 * is the same before and after STARTTLS. The list of mails is the state shared with the test
 * thread and is guarded by a mutex.
 */
#pragma once
// A loopback SMTP server for the tests: one thread, one session at a time, plain or with
// STARTTLS (the given server certificate), AUTH PLAIN and LOGIN. It records each mail it
// accepts: envelope, login and the message text.
#include "platform/net/TestPki.h"

#include <QByteArray>
#include <QList>
#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <mutex>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qelt::test {

struct TMailRecebido {
    QByteArray de;
    QList<QByteArray> para;
    QByteArray usuario, senha;
    bool tls = false;
    QByteArray dados; // the message, dot-stuffing undone
};

class TServidorSmtpTeste {
public:
    // servidor null: no STARTTLS offered. exigirTls: refuses MAIL before STARTTLS.
    explicit TServidorSmtpTeste(const TChaveCert* servidor = nullptr, bool exigirTls = false)
        : exigirTls_(exigirTls) {
        // Writing to a socket the client has closed would otherwise raise SIGPIPE and end the
        // whole test run. The setting is process-wide and stays after the server is gone.
        std::signal(SIGPIPE, SIG_IGN);
        if (servidor) {
            // The context takes its own references to certificate and key, so servidor needs to
            // live only as long as this constructor.
            ctx_ = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate(ctx_, servidor->cert.get());
            SSL_CTX_use_PrivateKey(ctx_, servidor->key.get());
        }
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        // The zeroed address leaves the port at 0, so the system picks a free one and tests do not
        // collide on a fixed number.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        // Started last, when the socket is listening and the members are built, including those
        // declared after thread_. A client may connect as soon as the constructor returns.
        thread_ = std::thread([this] { Laco(); });
    }
    ~TServidorSmtpTeste() {
        // The join comes before the socket and the context are freed, as the thread uses both. It
        // waits for a running session to end, and a silent client can hold that for up to 5
        // seconds per read.
        parar_ = true;
        thread_.join();
        ::close(fd_);
        if (ctx_) SSL_CTX_free(ctx_);
    }
    int Porta() const { return porta_; }
    // Returns a copy taken under the lock, so the caller can go through it while the thread
    // records more mail.
    QList<TMailRecebido> Mails() const {
        std::lock_guard<std::mutex> g(m_);
        return mails_;
    }

private:
    // Holds the connection's state but frees nothing: Laco closes fd and releases ssl after
    // Atender returns, whichever way it returns.
    struct TSessao {
        int fd;
        SSL* ssl = nullptr;
        QByteArray buffer;
        bool Escrever(const QByteArray& d) {
            return ssl ? SSL_write(ssl, d.constData(), int(d.size())) > 0
                       : ::write(fd, d.constData(), d.size()) > 0;
        }
        // Gives one line without its CRLF and keeps the bytes after it in buffer for the next
        // call, since one read may bring several lines or part of one. False means time-out,
        // closed connection or read error.
        bool LerLinha(QByteArray& linha) {
            for (;;) {
                const qsizetype p = buffer.indexOf("\r\n");
                if (p >= 0) {
                    linha = buffer.left(p);
                    buffer.remove(0, p + 2);
                    return true;
                }
                pollfd pf{fd, POLLIN, 0};
                // TLS may hold decrypted bytes that the socket no longer shows as readable, so
                // poll is skipped while SSL_pending reports some; otherwise the wait could time
                // out with data at hand.
                if (!(ssl && SSL_pending(ssl) > 0) && poll(&pf, 1, 5000) <= 0) return false;
                char b[4096];
                const int n = ssl ? SSL_read(ssl, b, sizeof b) : int(::read(fd, b, sizeof b));
                if (n <= 0) return false;
                buffer.append(b, n);
            }
        }
    };

    void Laco() {
        while (!parar_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            TSessao s{c};
            Atender(s);
            if (s.ssl) {
                SSL_shutdown(s.ssl);
                SSL_free(s.ssl);
            }
            ::close(c);
        }
    }

    void Atender(TSessao& s) {
        TMailRecebido mail;
        s.Escrever("220 localhost ESMTP teste\r\n");
        QByteArray linha;
        while (s.LerLinha(linha)) {
            const QByteArray cmd =
                linha.left(linha.indexOf(' ') < 0 ? linha.size() : linha.indexOf(' ')).toUpper();
            const QByteArray arg = linha.indexOf(' ') < 0 ? QByteArray() : linha.mid(linha.indexOf(' ') + 1);
            if (cmd == "EHLO") {
                QByteArray r = "250-localhost\r\n";
                // Offered only while the session is still in clear, so the EHLO a client repeats
                // after the handshake no longer lists it.
                if (ctx_ && !s.ssl) r += "250-STARTTLS\r\n";
                r += "250-AUTH PLAIN LOGIN\r\n250 SIZE 20000000\r\n";
                s.Escrever(r);
            } else if (cmd == "HELO" || cmd == "NOOP" || cmd == "RSET") {
                s.Escrever("250 ok\r\n");
            } else if (cmd == "STARTTLS" && ctx_ && !s.ssl) {
                s.Escrever("220 pronto\r\n");
                s.ssl = SSL_new(ctx_);
                SSL_set_fd(s.ssl, s.fd);
                // A client that rejects the certificate ends up here, and its session closes
                // without a recorded mail. The error queue belongs to the thread, which goes on to
                // serve other connections, so it is emptied.
                if (SSL_accept(s.ssl) != 1) {
                    ERR_clear_error();
                    return;
                }
                // Text received in clear before the handshake must not be read as commands of the
                // encrypted session.
                s.buffer.clear();
                mail.tls = true;
            } else if (cmd == "AUTH") {
                const QList<QByteArray> p = arg.split(' ');
                if (p.value(0).toUpper() == "PLAIN") {
                    // PLAIN credentials may come on the AUTH line itself or, when that has none,
                    // on the line after an empty 334 challenge.
                    QByteArray dados = p.value(1);
                    if (dados.isEmpty()) {
                        s.Escrever("334 \r\n");
                        if (!s.LerLinha(dados)) return;
                    }
                    // The decoded text is three fields separated by zero bytes: an optional
                    // identity, the user and the password. With the identity left out the split
                    // still gives an empty first field, so user and password stay at 1 and 2.
                    const QList<QByteArray> partes = QByteArray::fromBase64(dados).split('\0');
                    mail.usuario = partes.value(1);
                    mail.senha = partes.value(2);
                } else {
                    QByteArray u, w;
                    s.Escrever("334 VXNlcm5hbWU6\r\n");
                    if (!s.LerLinha(u)) return;
                    s.Escrever("334 UGFzc3dvcmQ6\r\n");
                    if (!s.LerLinha(w)) return;
                    mail.usuario = QByteArray::fromBase64(u);
                    mail.senha = QByteArray::fromBase64(w);
                }
                s.Escrever("235 autenticado\r\n");
            } else if (cmd == "MAIL") {
                if (exigirTls_ && !s.ssl) {
                    s.Escrever("530 Must issue a STARTTLS command first\r\n");
                    continue;
                }
                mail.de = arg.mid(arg.indexOf(':') + 1).trimmed();
                mail.de = mail.de.left(mail.de.indexOf('>') + 1); // no SIZE= and the like
                s.Escrever("250 ok\r\n");
            } else if (cmd == "RCPT") {
                mail.para << arg.mid(arg.indexOf(':') + 1).trimmed();
                s.Escrever("250 ok\r\n");
            } else if (cmd == "DATA") {
                s.Escrever("354 fim com .\r\n");
                QByteArray l;
                // A line with just a dot ends the message. Clients double a leading dot in the
                // text, so "..x" is stored as ".x", and the CRLF that LerLinha removed is put
                // back.
                while (s.LerLinha(l) && l != ".")
                    mail.dados += (l.startsWith("..") ? l.mid(1) : l) + "\r\n";
                {
                    // The lock covers only the append. Storing before the 250 goes out means that
                    // a client that waited for this reply finds its mail in Mails.
                    std::lock_guard<std::mutex> g(m_);
                    mails_ << mail;
                }
                mail.para.clear();
                s.Escrever("250 recebido\r\n");
            } else if (cmd == "QUIT") {
                s.Escrever("221 tchau\r\n");
                return;
            } else {
                s.Escrever("502 comando desconhecido\r\n");
            }
        }
    }

    bool exigirTls_;
    SSL_CTX* ctx_ = nullptr;
    int fd_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    std::thread thread_;
    mutable std::mutex m_;
    QList<TMailRecebido> mails_;
};

} // namespace qelt::test
