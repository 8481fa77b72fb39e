/*
 * Listens on a free loopback port and answers one connection at a time from a background thread,
 * in the clear or over TLS depending on whether a server certificate was passed. A test sets a
 * script, points the client at the address from Url, then reads back the recorded requests. Script
 * and record are shared between the test's thread and the server's under one mutex. A shared
 * fixture builds the keys and certificates and keeps the CA file on disk while the process runs.
 */
#pragma once
// A loopback HTTP(S) server for the PIX tests: TLS with the test PKI's server
// certificate (optionally demanding a client certificate), or plain HTTP. Each request
// is recorded and answered by a scripted function that sets the status, extra headers,
// body and a delay.
#include "platform/net/TestPki.h"
#include "platform/net/TlsTestServer.h"

#include <QTemporaryDir>

namespace qelt::test {

struct TRespostaTeste {
    int status = 200;
    // Given without the line break, which Atender adds after each one.
    QList<QByteArray> cabecalhos; // "Name: value"
    QByteArray corpo;
    int atrasoMs = 0;
};

class TServidorPix {
public:
    using TRoteiro = std::function<TRespostaTeste(const TRequisicaoRecebida&)>;

    // A null servidor means plain HTTP, and caCliente is then ignored.
    TServidorPix(const TChaveCert* servidor, const TChaveCert* caCliente = nullptr) {
        // Writing to a socket the client has already closed raises SIGPIPE, which would end the
        // whole test process; ignored, the write just fails.
        std::signal(SIGPIPE, SIG_IGN);
        if (servidor) {
            ctx_ = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate(ctx_, servidor->cert.get());
            SSL_CTX_use_PrivateKey(ctx_, servidor->key.get());
            if (caCliente) {
                X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx_), caCliente->cert.get());
                // FAIL_IF_NO_PEER_CERT makes the handshake itself fail for a client without a
                // certificate; VERIFY_PEER alone would let it through.
                SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
            }
        }
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        // The port stays zero, so the system picks a free one at bind and getsockname reads it
        // back for Url.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        // Started last: Laco uses the socket, the context and the other members, which must be
        // ready by then.
        thread_ = std::thread([this] { Laco(); });
    }
    ~TServidorPix() {
        // The order matters: the thread must have ended before the socket and the context it uses
        // are released.
        parar_ = true;
        thread_.join();
        ::close(fd_);
        if (ctx_) SSL_CTX_free(ctx_);
    }

    // host: "127.0.0.1" or "localhost" (the server certificate names both).
    QString Url(const QString& caminho = {}, const QString& host = QStringLiteral("127.0.0.1")) const {
        // The path goes in last, so an escape such as %20 in it is not taken for a placeholder by
        // a later arg. It must bring its own leading slash.
        return QStringLiteral("%1://%2:%3%4")
            .arg(ctx_ ? QStringLiteral("https") : QStringLiteral("http"), host)
            .arg(porta_)
            .arg(caminho);
    }
    void Roteiro(TRoteiro r) {
        // Atender runs the script with this same non-recursive mutex held, so a script must not
        // call Roteiro, Requisicoes or Limpar.
        std::lock_guard<std::mutex> g(m_);
        roteiro_ = std::move(r);
    }
    QList<TRequisicaoRecebida> Requisicoes() const {
        std::lock_guard<std::mutex> g(m_);
        return reqs_;
    }
    void Limpar() {
        std::lock_guard<std::mutex> g(m_);
        reqs_.clear();
    }

private:
    void Laco() {
        while (!parar_) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms limit lets the idle loop notice parar_ soon, so the destructor's join does
            // not hang waiting for a client.
            if (poll(&p, 1, 20) <= 0) continue;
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
            // A refused handshake leaves no entry in the record. The error queue belongs to the
            // thread and would otherwise carry over to the next connection.
            if (SSL_accept(ssl) != 1) {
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
        // The headers may come in several reads, and the last one may already hold part of the
        // body. If the client closes before the blank line, nothing is recorded or answered.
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
            // A body cut short by the client is still recorded, with the bytes that arrived.
            while (req.corpo.size() < tamanho) {
                const int n = ler(buf, sizeof buf);
                if (n <= 0) break;
                req.corpo.append(buf, n);
            }
            TRespostaTeste r;
            {
                // Recorded before the reply goes out, so a client that has its answer will find
                // its request in Requisicoes. With no script set, the reply is a 200 with an empty
                // body.
                std::lock_guard<std::mutex> g(m_);
                reqs_.append(req);
                if (roteiro_) r = roteiro_(req);
            }
            const bool responde = r.atrasoMs <= 0 || AguardaComCliente(c, r.atrasoMs, parar_);
            QByteArray resp = "HTTP/1.1 " + QByteArray::number(r.status) + " Teste\r\n";
            bool temTipo = false;
            for (const QByteArray& h : r.cabecalhos) {
                resp += h + "\r\n";
                if (h.toLower().startsWith("content-type:")) temTipo = true;
            }
            if (!temTipo) resp += "Content-Type: application/json\r\n";
            // The length comes from the body, so a script should not add its own. Each connection
            // carries a single request.
            resp += "Content-Length: " + QByteArray::number(r.corpo.size()) +
                    "\r\nConnection: close\r\n\r\n" + r.corpo;
            if (responde) escrever(resp);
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
    // Guards roteiro_ and reqs_; mutable so the const Requisicoes can lock it.
    mutable std::mutex m_;
    TRoteiro roteiro_;
    QList<TRequisicaoRecebida> reqs_;
    std::thread thread_;
};

// The test PKI made once per run, and its CA written to a file the clients trust.
struct TPkiPix {
    TPkiTeste pki;
    // Deletes the directory, and the CA file with it, when the static instance is destroyed at
    // exit.
    QTemporaryDir dir;
    QString caArquivo;
    TPkiPix() {
        caArquivo = dir.filePath(QStringLiteral("ca.pem"));
        GravarArquivo(caArquivo, pki.ca.CertPem());
    }
    static TPkiPix& Instancia() {
        static TPkiPix p;
        return p;
    }
};

} // namespace qelt::test
