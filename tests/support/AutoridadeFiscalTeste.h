#pragma once
// The loopback tax authority of the fiscal tests: HTTPS on 127.0.0.1 with a required client
// certificate, answering each SOAP action by the script the test gives it, and checking
// what it receives against the official schemas (and the signature, with xmlsec1) before
// it answers.
#include "platform/net/TlsTestServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <mutex>

namespace qelt::test {

// One request as a script sees it.
struct TPedidoSoap {
    TRequisicaoRecebida requisicao;
    QByteArray operacao; // the last segment of the SOAP action, unquoted
    QByteArray dados;    // the message inside the body's wrapper elements
    int ordem = 0;       // the n-th request of this operation, from 1
};

struct TRespostaSoap {
    int status = 200;
    QByteArray corpo;
    int atrasoMs = 0;
};

class TAutoridadeFiscalTeste {
public:
    using TRoteiro = std::function<TRespostaSoap(const TPedidoSoap&)>;

    TAutoridadeFiscalTeste(const TChaveCert& servidor, const TChaveCert& caClientes)
        : srv(&servidor, &caClientes) {
        srv.DefinirResponder([this](const TRequisicaoRecebida& r, int& status, QByteArray& corpo,
                                    int& atraso) { Responder(r, status, corpo, atraso); });
    }

    TServidorTesteHttp srv;

    // The answer of an operation ("nfeStatusServicoNF"); an operation without a script
    // gets a SOAP fault with status 500.
    void Roteiro(const QByteArray& operacao, TRoteiro r) {
        std::lock_guard<std::mutex> g(m_);
        roteiros_[operacao] = std::move(r);
    }
    // The message of that operation must validate against the schema file; with an element
    // name, the signature over that element must verify too.
    void Esquema(const QByteArray& operacao, const QString& arquivoXsd,
                 const QString& elementoAssinado = {}) {
        std::lock_guard<std::mutex> g(m_);
        esquemas_[operacao] = {arquivoXsd, elementoAssinado};
    }
    QStringList FalhasEsquema() const {
        std::lock_guard<std::mutex> g(m_);
        return falhas_;
    }
    QList<TPedidoSoap> Pedidos(const QByteArray& operacao = {}) const {
        std::lock_guard<std::mutex> g(m_);
        if (operacao.isEmpty()) return pedidos_;
        QList<TPedidoSoap> r;
        for (const TPedidoSoap& p : pedidos_)
            if (p.operacao == operacao) r << p;
        return r;
    }

    // A SOAP 1.2 answer: the result element (in the service's namespace) holding the body.
    static QByteArray Envelope(const QByteArray& wsdl, const QByteArray& corpo,
                               const QByteArray& resultado = "nfeResultMsg") {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
               resultado + " xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" + wsdl + "\">" + corpo + "</" +
               resultado + "></soap:Body></soap:Envelope>";
    }

    // The message of a SOAP text: the body's content without the wrapper elements.
    static QByteArray DadosDoEnvelope(const QByteArray& soap) {
        static const QRegularExpression corpo(QStringLiteral("<(?:\\w+:)?Body>(.*)</(?:\\w+:)?Body>"),
                                              QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = corpo.match(QString::fromUtf8(soap));
        if (!m.hasMatch()) return {};
        QString dados = m.captured(1);
        static const QRegularExpression invol(
            QStringLiteral("^<(nfeDadosMsg|nfeDadosMsgZip|nfeDistDFeInteresse|consultaCadastro)(?:\\s[^>]*)?>"
                           "(.*)</\\1>$"),
            QRegularExpression::DotMatchesEverythingOption);
        for (QRegularExpressionMatch w = invol.match(dados); w.hasMatch(); w = invol.match(dados))
            dados = w.captured(2);
        return dados.toUtf8();
    }

private:
    struct TEsquema {
        QString xsd;
        QString assinado;
    };

    static QString Verificar(const QByteArray& dados, const TEsquema& e) {
        QTemporaryDir d;
        const QString arq = d.filePath(QStringLiteral("pedido.xml"));
        GravarArquivo(arq, dados);
        QProcess p;
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                            QStringLiteral("--schema"), e.xsd, arq});
        p.waitForFinished(60000);
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QString::fromUtf8(p.readAllStandardError());
        if (e.assinado.isEmpty()) return {};
        QProcess x;
        x.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--insecure"),
                                            QStringLiteral("--id-attr:Id"), e.assinado, arq});
        x.waitForFinished(60000);
        if (x.exitStatus() != QProcess::NormalExit || x.exitCode() != 0)
            return QStringLiteral("xmlsec1: ") + QString::fromUtf8(x.readAllStandardError());
        return {};
    }

    // Mod 11 over the digits, weights 2 up to `pesoMaximo` from the right, then again from 2.
    static int DigitoMod11(const QString& digitos, int pesoMaximo) {
        int soma = 0, peso = 2;
        for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
            soma += digitos[i].digitValue() * peso;
            peso = peso == pesoMaximo ? 2 : peso + 1;
        }
        const int resto = soma % 11;
        return resto < 2 ? 0 : 11 - resto;
    }
    static bool DocumentoValido(const QString& d) {
        if ((d.size() != 11 && d.size() != 14) || d == QString(d.size(), d[0])) return false;
        const int peso = d.size() == 11 ? 11 : 9;
        const int n = int(d.size()) - 2;
        return DigitoMod11(d.left(n), peso) == d[n].digitValue() &&
               DigitoMod11(d.left(n + 1), peso) == d[n + 1].digitValue();
    }
    // The recipient's CPF or CNPJ when it fails its check digits; empty otherwise.
    static QString DocumentoDestInvalido(const QByteArray& dados) {
        static const QRegularExpression dest(QStringLiteral("<dest>\\s*<(CPF|CNPJ)>([^<]*)</\\1>"));
        const QRegularExpressionMatch m = dest.match(QString::fromUtf8(dados));
        if (!m.hasMatch() || DocumentoValido(m.captured(2))) return {};
        return m.captured(2);
    }

    void Responder(const TRequisicaoRecebida& r, int& status, QByteArray& corpo, int& atraso) {
        QByteArray acao = r.Cabecalho("SOAPAction");
        if (acao.isEmpty()) {
            // SOAP 1.2 may carry the action in the content type instead.
            const QByteArray tipo = r.Cabecalho("Content-Type");
            const qsizetype p = tipo.indexOf("action=");
            if (p >= 0) acao = tipo.mid(p + 7);
        }
        acao.replace('"', "");
        TPedidoSoap pedido;
        pedido.requisicao = r;
        pedido.operacao = acao.mid(acao.lastIndexOf('/') + 1);
        pedido.dados = DadosDoEnvelope(r.corpo);
        TRoteiro roteiro;
        TEsquema esquema;
        {
            std::lock_guard<std::mutex> g(m_);
            pedido.ordem = ++contagem_[pedido.operacao];
            pedidos_ << pedido;
            roteiro = roteiros_.value(pedido.operacao);
            esquema = esquemas_.value(pedido.operacao);
        }
        if (!esquema.xsd.isEmpty() && pedido.dados.startsWith('<')) {
            const QString falha = Verificar(pedido.dados, esquema);
            if (!falha.isEmpty()) {
                std::lock_guard<std::mutex> g(m_);
                falhas_ << QString::fromLatin1(pedido.operacao) + QStringLiteral(": ") + falha;
            }
        }
        // as the authority does: a recipient's CPF or CNPJ must carry its check digits, which
        // the schema's pattern of 11 or 14 digits does not see ("00000000000" passes it)
        const QString documento = DocumentoDestInvalido(pedido.dados);
        if (!documento.isEmpty()) {
            {
                std::lock_guard<std::mutex> g(m_);
                falhas_ << QString::fromLatin1(pedido.operacao) +
                               QStringLiteral(": documento do destinatário inválido: ") + documento;
            }
            status = 500;
            corpo = "<soap:Envelope "
                    "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault>"
                    "Rejeicao: CPF/CNPJ do destinatario invalido</soap:Fault></soap:Body></soap:Envelope>";
            return;
        }
        if (!roteiro) {
            status = 500;
            corpo = "<soap:Envelope "
                    "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault>"
                    "acao desconhecida</soap:Fault></soap:Body></soap:Envelope>";
            return;
        }
        const TRespostaSoap resposta = roteiro(pedido);
        status = resposta.status;
        corpo = resposta.corpo;
        atraso = resposta.atrasoMs;
    }

    mutable std::mutex m_;
    QMap<QByteArray, TRoteiro> roteiros_;
    QMap<QByteArray, TEsquema> esquemas_;
    QMap<QByteArray, int> contagem_;
    QList<TPedidoSoap> pedidos_;
    QStringList falhas_;
};

} // namespace qelt::test
