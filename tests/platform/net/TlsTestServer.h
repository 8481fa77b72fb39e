#pragma once
// A loopback HTTP(S) server for the tests: one thread, one connection at a time, TLS
// with the given server certificate (and a required client certificate when a CA is
// given), or plain HTTP. It records each request and answers with the set status, body
// and delay. A delay ends early when the client hangs up, so a client that gave up never
// holds back the next request; kSemResposta holds the answer until then.
#include "platform/net/TestPki.h"

#include <QByteArray>
#include <QList>
#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qelt::test {

// A delay no client waits out: the server answers only after the client has hung up,
// that is never. Tests of "no answer" pair it with a short time-out of the client.
constexpr int kSemResposta = 24 * 3600 * 1000;

// Waits up to ms for the client of socket c to hang up (the whole request has been read,
// so anything readable is its close). True when the wait ran out with the client still
// there, false when it left or the server stops.
inline bool AguardaComCliente(int c, int ms, const std::atomic<bool>& parar) {
    for (int t = 0; t < ms && !parar; t += 20) {
        pollfd p{c, POLLIN | POLLRDHUP, 0};
        if (poll(&p, 1, 20) > 0 && (p.revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR))) return false;
    }
    return !parar;
}

struct TRequisicaoRecebida {
    QByteArray linha;      // "POST /ws HTTP/1.1"
    QByteArray cabecalhos; // raw header lines
    QByteArray corpo;
    QByteArray clienteSubject; // client certificate's subject, one line
    QByteArray Cabecalho(const QByteArray& nome) const {
        for (const QByteArray& l : cabecalhos.split('\n')) {
            const qsizetype p = l.indexOf(':');
            if (p > 0 && l.left(p).trimmed().toLower() == nome.toLower()) return l.mid(p + 1).trimmed();
        }
        return {};
    }
};

class TServidorTesteHttp {
public:
    // servidor null: plain HTTP. caCliente: require a client certificate issued by it.
    TServidorTesteHttp(const TChaveCert* servidor, const TChaveCert* caCliente = nullptr,
                       int versaoMaxima = 0, int versaoMinima = 0) {
        // A client that gave up must not end the test run with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        if (servidor) {
            ctx_ = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate(ctx_, servidor->cert.get());
            SSL_CTX_use_PrivateKey(ctx_, servidor->key.get());
            if (versaoMaxima) SSL_CTX_set_max_proto_version(ctx_, versaoMaxima);
            if (versaoMinima) SSL_CTX_set_min_proto_version(ctx_, versaoMinima);
            if (versaoMaxima && versaoMaxima < TLS1_2_VERSION) {
                // an old server really offers its old protocol, whatever this system's policy
                SSL_CTX_set_min_proto_version(ctx_, TLS1_VERSION);
                SSL_CTX_set_security_level(ctx_, 0);
                SSL_CTX_set_cipher_list(ctx_, "DEFAULT:@SECLEVEL=0");
            }
            if (caCliente) {
                X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx_), caCliente->cert.get());
                SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
            }
        }
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Laco(); });
    }
    ~TServidorTesteHttp() {
        parar_ = true;
        thread_.join();
        ::close(fd_);
        if (ctx_) SSL_CTX_free(ctx_);
    }

    int Porta() const { return porta_; }
    QString Url(const QString& caminho = QStringLiteral("/ws")) const {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(ctx_ ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(porta_)
            .arg(caminho);
    }

    std::atomic<int> status{200};
    std::atomic<int> atrasoMs{0};
    // While held, requests are read and recorded but their answers wait for the release.
    void Segurar(bool s) { segurar_ = s; }
    // Header lines added to every answer ("Name: value\r\n" each).
    void DefinirCabecalhosExtra(const QByteArray& c) {
        std::lock_guard<std::mutex> g(m_);
        extras_ = c;
    }
    void DefinirCorpo(const QByteArray& c) {
        std::lock_guard<std::mutex> g(m_);
        corpo_ = c;
    }
    // Answers per request when set (status, body and delay start from the fixed ones).
    using TResponder =
        std::function<void(const TRequisicaoRecebida&, int& status, QByteArray& corpo, int& atrasoMs)>;
    void DefinirResponder(TResponder r) {
        std::lock_guard<std::mutex> g(m_);
        responder_ = std::move(r);
    }
    QList<TRequisicaoRecebida> Requisicoes() const {
        std::lock_guard<std::mutex> g(m_);
        return reqs_;
    }
    int FalhasHandshake() const { return falhas_; }

private:
    void Laco() {
        while (!parar_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c >= 0) Atender(c);
        }
    }

    void Atender(int c) {
        SSL* ssl = nullptr;
        TRequisicaoRecebida req;
        if (ctx_) {
            ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, c);
            if (SSL_accept(ssl) != 1) {
                ++falhas_;
                ERR_clear_error();
                SSL_free(ssl);
                ::close(c);
                return;
            }
            if (X509* cli = SSL_get1_peer_certificate(ssl)) {
                char buf[512];
                X509_NAME_oneline(X509_get_subject_name(cli), buf, sizeof buf);
                req.clienteSubject = buf;
                X509_free(cli);
            }
        }
        auto ler = [&](char* b, int n) {
            return ssl ? SSL_read(ssl, b, n) : static_cast<int>(::read(c, b, n));
        };
        auto escrever = [&](const QByteArray& d) {
            if (ssl)
                SSL_write(ssl, d.constData(), static_cast<int>(d.size()));
            else
                (void)::write(c, d.constData(), d.size());
        };
        QByteArray dados;
        char buf[16384];
        qsizetype fimCab = -1;
        while ((fimCab = dados.indexOf("\r\n\r\n")) < 0) {
            const int n = ler(buf, sizeof buf);
            if (n <= 0) break;
            dados.append(buf, n);
        }
        if (fimCab >= 0) {
            const QByteArray cab = dados.left(fimCab);
            const qsizetype fl = cab.indexOf("\r\n");
            req.linha = cab.left(fl < 0 ? cab.size() : fl);
            req.cabecalhos = fl < 0 ? QByteArray() : cab.mid(fl + 2);
            req.corpo = dados.mid(fimCab + 4);
            const qsizetype tamanho = req.Cabecalho("Content-Length").toLongLong();
            while (req.corpo.size() < tamanho) {
                const int n = ler(buf, sizeof buf);
                if (n <= 0) break;
                req.corpo.append(buf, n);
            }
            QByteArray corpo, extras;
            int codigo = status.load();
            int atraso = atrasoMs.load();
            {
                std::lock_guard<std::mutex> g(m_);
                reqs_.append(req);
                corpo = corpo_;
                extras = extras_;
                if (responder_) responder_(req, codigo, corpo, atraso);
            }
            bool responde = true;
            while (responde && segurar_ && !parar_)
                responde = AguardaComCliente(c, 50, parar_);
            if (responde && atraso > 0) responde = AguardaComCliente(c, atraso, parar_);
            // a negative status: the request was taken and the connection cut unanswered
            if (responde && codigo >= 0)
                escrever("HTTP/1.1 " + QByteArray::number(codigo) +
                         " Teste\r\nContent-Type: text/xml; charset=utf-8\r\nX-Teste: sim\r\n" + extras +
                         "Content-Length: " + QByteArray::number(corpo.size()) +
                         "\r\nConnection: close\r\n\r\n" + corpo);
        }
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        ::close(c);
    }

    SSL_CTX* ctx_ = nullptr;
    int fd_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    std::atomic<bool> segurar_{false};
    std::atomic<int> falhas_{0};
    mutable std::mutex m_;
    QByteArray corpo_;
    QByteArray extras_;
    TResponder responder_;
    QList<TRequisicaoRecebida> reqs_;
    std::thread thread_;
};

} // namespace qelt::test
