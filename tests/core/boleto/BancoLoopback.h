/*
 * The server class runs an accept loop on its own thread: it reads one JSON request per
 * connection, records it, and answers according to the current mode. The client class posts the
 * component's titles one by one and copies the answers into reply objects and into the titles. The
 * mode and the recorded requests are shared between the test's thread and the server's, so one is
 * atomic and the other is guarded by a mutex. The server must be constructed before its address is
 * asked for, because the port is known only then.
 */
#pragma once
// A bank web service on 127.0.0.1 that registers, rejects or fails every title it is sent,
// and the component's web-service client that talks to it over HTTP.
#include "collection/Boleto.h"
#include "collection/BoletoWS.h"
#include "collection/TipoOcorrencia.h"
#include "collection/Titulo.h"
#include "platform/net/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qelt::test::boleto {

class TBancoLoopback {
public:
    // Registra answers 201 with the title's numbers, Rejeita 400 with a list of errors, and Falha
    // 503 with only a message. The client turns the first two into replies and the last into an
    // exception.
    enum class TModo { Registra, Rejeita, Falha };

    TBancoLoopback() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so parallel test runs do not collide;
        // getsockname below reads back the port chosen.
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        // The thread starts last, when the socket is listening and the port is stored. A client
        // that connects before the first accept simply waits in the queue.
        thread_ = std::thread([this] { Laco(); });
    }
    // Shutting the socket down wakes the thread blocked in accept, which then returns a negative
    // value and ends the loop. The join must follow, since destroying a thread that is still
    // joinable terminates the process.
    ~TBancoLoopback() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }

    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/cobrancas/v2/boletos").arg(porta_); }
    std::atomic<TModo> modo{TModo::Registra};
    // The 10-digit sequence the bank gives to the titles it registers.
    QString sequencia = QStringLiteral("0009000206");

    // Returns a copy made under the lock, so the caller can examine it while the server goes on
    // recording.
    QList<QJsonObject> Pedidos() {
        std::lock_guard t(m_);
        return pedidos_;
    }

private:
    // Connections are served one after another, so requests are recorded in the order they were
    // accepted.
    void Laco() {
        for (;;) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            Atender(c);
            ::close(c);
        }
    }

    // TCP may deliver the request in pieces of any size, so bytes are gathered until the headers
    // and the announced body are complete.
    void Atender(int c) {
        QByteArray dados;
        char buf[4096];
        qsizetype fimCabecalho = -1;
        qsizetype tamanho = 0;
        for (;;) {
            const ssize_t r = ::recv(c, buf, sizeof buf, 0);
            // A peer that closes or fails before the request is complete gets no answer, and
            // nothing is recorded.
            if (r <= 0) return;
            dados.append(buf, r);
            // The search covers all the bytes gathered so far, so a blank line split between two
            // reads is still found. Once it is found the headers are not parsed again.
            if (fimCabecalho < 0 && (fimCabecalho = dados.indexOf("\r\n\r\n")) >= 0) {
                for (const QByteArray& linha : dados.left(fimCabecalho).split('\n'))
                    if (linha.toLower().startsWith("content-length:"))
                        tamanho = linha.mid(15).trimmed().toLongLong();
            }
            // The 4 is the length of the blank-line marker: headers ending at 120 with a body of
            // 300 need 424 bytes. Without a Content-Length the body counts as empty.
            if (fimCabecalho >= 0 && dados.size() >= fimCabecalho + 4 + tamanho) break;
        }
        const QJsonObject pedido = QJsonDocument::fromJson(dados.mid(fimCabecalho + 4, tamanho)).object();
        {
            // The request is recorded before the answer is sent, so a client that has its answer
            // can rely on finding the request in Pedidos.
            std::lock_guard t(m_);
            pedidos_ << pedido;
        }
        int status = 201;
        QJsonObject resposta;
        switch (modo.load()) {
        case TModo::Registra: {
            // The published example (R$ 40,00) with the title's own value in places 10-19 and the
            // general check digit worked again (modulo 11, weights 2 to 9 from the right).
            QString barras = QStringLiteral("00195386000000040000000001207113000900020618");
            QString linha = QStringLiteral("00190000090120711300009000206186538600000004000");
            // Rounding after the multiplication avoids losing a cent to binary fractions: 40.0
            // becomes 4000 and then 0000004000, always padded to ten places.
            const QString valor = QStringLiteral("%1").arg(qRound64(pedido["valorOriginal"].toDouble() * 100),
                                                           10, 10, QChar(u'0'));
            barras.replace(9, 10, valor);
            int soma = 0, peso = 2;
            for (int i = 43; i >= 0; --i) {
                // The check digit's own place is skipped without using up a weight.
                if (i == 4) continue;
                soma += barras[i].digitValue() * peso;
                peso = peso == 9 ? 2 : peso + 1;
            }
            // For R$ 40,00 the sum is 402, the remainder 6 and the digit 5. Remainders 0 and 1
            // would give 11 and 10, which do not fit one place and become 1.
            const int dv = 11 - soma % 11;
            barras[4] = QChar(u'0' + (dv == 0 || dv > 9 ? 1 : dv));
            // The typeable line repeats the value in its last ten places and the general check
            // digit at index 32, so both must change together with the bar code.
            linha.replace(37, 10, valor);
            linha[32] = barras[4];
            // Three zeros, the seven-digit agreement and the ten-digit sequence make 20 digits;
            // the client keeps the last 17.
            resposta = {{"numero", QStringLiteral("000") + pedido["numeroConvenio"].toString() + sequencia},
                        {"numeroCarteira", pedido["numeroCarteira"].toString()},
                        {"codigoBarraNumerico", barras},
                        {"linhaDigitavel", linha}};
            break;
        }
        case TModo::Rejeita:
            status = 400;
            resposta = {{"erros", QJsonArray{QJsonObject{{"codigo", "4874915"},
                                                         {"versao", "1"},
                                                         {"mensagem", QStringLiteral("Pagador sem endereço")},
                                                         {"ocorrencia", "pagador.endereco"}}}}};
            break;
        case TModo::Falha:
            status = 503;
            resposta = {{"message", QStringLiteral("Serviço indisponível")}};
            break;
        }
        const QByteArray corpo = QJsonDocument(resposta).toJson(QJsonDocument::Compact);
        // The length is taken from the UTF-8 bytes, not the characters, since the messages have
        // accents. MSG_NOSIGNAL keeps a client that has already left from ending the process with
        // SIGPIPE.
        const QByteArray saida =
            "HTTP/1.1 " + QByteArray::number(status) +
            " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
            QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo;
        ::send(c, saida.constData(), size_t(saida.size()), MSG_NOSIGNAL);
    }

    int fd_ = -1;
    quint16 porta_ = 0;
    std::thread thread_;
    std::mutex m_;
    QList<QJsonObject> pedidos_;
};

// The component's client of the loopback bank: one POST per title, the answer turned
// into the title's reply; a registered title takes the bank's nosso número.
class TClienteBancoLoopback : public collection::TBoletoWS {
public:
    // The component is held by reference and must outlive this client.
    TClienteBancoLoopback(collection::TVizeBoleto& b, QString url) : boleto_(b), url_(std::move(url)) {}

    // A refusal is not an exception: it is stored in the reply and the method still returns true,
    // so callers must examine the replies. A transport failure or a 5xx answer throws and leaves
    // the remaining titles unsent.
    bool Enviar() override {
        using namespace collection;
        for (const auto& t : boleto_.ListadeBoletos()) {
            const QJsonObject pedido{
                {"numeroConvenio", boleto_.Cedente().Convenio},
                {"numeroCarteira", t->Carteira()},
                {"codigoOcorrencia", TipoOcorrenciaNome(t->OcorrenciaOriginal.Tipo)},
                {"dataVencimento", t->Vencimento().toString(QStringLiteral("dd.MM.yyyy"))},
                {"valorOriginal", t->ValorDocumento()},
                {"numeroTituloBeneficiario", t->NumeroDocumento},
                {"pagador",
                 QJsonObject{{"nome", t->Sacado.NomeSacado}, {"numeroInscricao", t->Sacado.CNPJCPF}}}};
            net::THttpClient http;
            http.TimeOut = 10000;
            const QByteArray corpo = QJsonDocument(pedido).toJson(QJsonDocument::Compact);
            if (!http.Post(url_, corpo, QStringLiteral("application/json")))
                throw EVizeBoleto(http.ErrorText());
            const QJsonObject r = QJsonDocument::fromJson(http.ResponseBody()).object();
            // This is decided before a reply is created, so a server failure leaves no entry in
            // the list; its code and text are available through RetornoBanco.
            if (http.ResultCode() >= 500) {
                retorno_.CodRetorno = http.ResultCode();
                retorno_.Msg = r["message"].toString();
                throw EVizeBoleto(retorno_.Msg);
            }
            TVizeBoletoRetornoWS& ret = *boleto_.CriarRetornoWebNaLista();
            ret.HTTPResultCode = http.ResultCode();
            ret.CodRetorno = QString::number(http.ResultCode());
            ret.JSON = QString::fromUtf8(http.ResponseBody());
            ret.JSONEnvio = QString::fromUtf8(corpo);
            ret.Header.Operacao = boleto_.Configuracoes().WebService().Operacao;
            // A successful answer has no "erros" key, which reads as an empty array and adds no
            // rejection.
            for (const QJsonValue& e : r["erros"].toArray()) {
                TVizeBoletoRejeicao& j = *ret.CriarRejeicaoLista();
                j.Codigo = e["codigo"].toString();
                j.Versao = e["versao"].toString();
                j.Mensagem = e["mensagem"].toString();
                j.Ocorrencia = e["ocorrencia"].toString();
                j.Campo = e["ocorrencia"].toString();
            }
            if (http.ResultCode() < 300) {
                // 00012071130009000206 becomes 12071130009000206, the agreement followed by the
                // sequence. A refused title never gets here and keeps the number it had.
                const QString nosso = r["numero"].toString().right(17);
                ret.DadosRet.IDBoleto.NossoNum = nosso;
                ret.DadosRet.IDBoleto.CodBarras = r["codigoBarraNumerico"].toString();
                ret.DadosRet.IDBoleto.LinhaDig = r["linhaDigitavel"].toString();
                ret.DadosRet.TituloRet.NossoNumero = nosso;
                ret.DadosRet.TituloRet.CodBarras = ret.DadosRet.IDBoleto.CodBarras;
                ret.DadosRet.TituloRet.LinhaDig = ret.DadosRet.IDBoleto.LinhaDig;
                ret.DadosRet.TituloRet.Carteira = r["numeroCarteira"].toString();
                ret.DadosRet.TituloRet.Vencimento = t->Vencimento();
                ret.DadosRet.TituloRet.ValorDocumento = t->ValorDocumento();
                ret.DadosRet.TituloRet.NumeroDocumento = t->NumeroDocumento;
                t->SetNossoNumero(nosso);
            }
            t->RetornoWeb().Assign(ret);
        }
        return true;
    }
    collection::TRetornoEnvioClass* RetornoBanco() const override { return &retorno_; }

private:
    collection::TVizeBoleto& boleto_;
    QString url_;
    // Mutable because RetornoBanco is const yet hands out a pointer that is not.
    mutable collection::TRetornoEnvioClass retorno_;
};

} // namespace qelt::test::boleto
