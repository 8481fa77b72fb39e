#pragma once
// What the SOAP fakes check of a request (the envelope well formed for xmllint, in the
// SOAP 1.1 namespace, and the elements of its Body as Python's ElementTree reads them), and
// the REST fakes whose token endpoint lives on the API's own host.
#include "BancoFalso.h"

namespace qelt::test::ws {

// The fake endpoint asks for a client certificate: the SOAP transport offers the PFX.
struct TServicoSoapFalso : TBancoFalso {
    explicit TServicoSoapFalso(TVizeTipoCobranca banco) : TBancoFalso(banco) {
        const QString pfx = pasta.filePath(u"cliente.pfx"_s);
        Gravar(pfx, Pki().cliente.Pkcs12("1234"));
        TVizeWebService& ws = boleto.Configuracoes().WebService();
        ws.ArquivoPFX = pfx;
        ws.Senha = "1234";
    }
};

// A bank API whose token endpoint is a path of the API's host: token requests are answered
// with the fake's token and kept apart from the API's.
struct TApiComTokenFalsa : TBancoFalso {
    TApiComTokenFalsa(TVizeTipoCobranca banco, QByteArray caminhoToken)
        : TBancoFalso(banco), caminhoToken(std::move(caminhoToken)) {
        Responder(200, "{}");
    }

    bool DoToken(const TRequisicaoRecebida& r) const {
        return r.linha.startsWith("POST ") && r.linha.contains(caminhoToken);
    }

    void Responder(TServidorTesteHttp::TResponder fn) {
        api.DefinirResponder(
            [this, fn](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int& atraso) {
                if (DoToken(r)) {
                    s = tokenStatus;
                    corpo = tokenCorpo;
                } else {
                    fn(r, s, corpo, atraso);
                }
            });
    }
    void Responder(int status, const QByteArray& corpo) {
        Responder([status, corpo](const TRequisicaoRecebida&, int& s, QByteArray& c, int&) {
            s = status;
            c = corpo;
        });
    }
    // The API's requests, or the token requests.
    QList<TRequisicaoRecebida> Pedidos(bool token = false) const {
        QList<TRequisicaoRecebida> r;
        for (const TRequisicaoRecebida& q : api.Requisicoes())
            if (DoToken(q) == token) r << q;
        return r;
    }

    QByteArray caminhoToken;
};

// Adds sections to the hosts table the fake's component reads.
inline void AcrescentarHosts(TBancoFalso& f, const QString& secoes) {
    QFile arquivo(f.boleto.Configuracoes().WebService().IniServicos);
    ASSERT_TRUE(arquivo.open(QIODevice::Append));
    arquivo.write(u"\n"_s.append(secoes).toLatin1());
}

// The elements of the envelope's Body in document order as [path, text] pairs, the path
// being the local names from the Body's first child down ("A/B/C"). An envelope that
// xmllint refuses or whose root is not the SOAP 1.1 Envelope fails the test.
inline QJsonArray CorpoSoap(const QByteArray& envelope) {
    QTemporaryFile arquivo;
    if (!arquivo.open()) return {};
    arquivo.write(envelope);
    arquivo.flush();
    QProcess lint;
    lint.start(u"xmllint"_s, {u"--noout"_s, arquivo.fileName()});
    lint.waitForFinished(60000);
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString() << envelope.toStdString();
    static const char* kScript = R"(
import json, sys, xml.etree.ElementTree as ET
ns = '{http://schemas.xmlsoap.org/soap/envelope/}'
raiz = ET.parse(sys.argv[1]).getroot()
assert raiz.tag == ns + 'Envelope', raiz.tag
saida = []
def andar(e, caminho):
    nome = e.tag.split('}')[-1]
    c = caminho + '/' + nome if caminho else nome
    saida.append([c, e.text or ''])
    for f in e:
        andar(f, c)
for e in raiz.find(ns + 'Body'):
    andar(e, '')
print(json.dumps(saida))
)";
    QProcess py;
    py.start(u"python3"_s, {u"-c"_s, QString::fromUtf8(kScript), arquivo.fileName()});
    py.waitForFinished(60000);
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(py.readAllStandardOutput()).array();
}

inline QStringList CaminhosSoap(const QJsonArray& corpo) {
    QStringList r;
    for (const QJsonValue& v : corpo)
        r << v.toArray().at(0).toString();
    return r;
}

// The text of the first element at the path ("" when there is none).
inline QString ValorSoap(const QJsonArray& corpo, const QString& caminho) {
    for (const QJsonValue& v : corpo)
        if (v.toArray().at(0).toString() == caminho) return v.toArray().at(1).toString();
    return {};
}

// The Base64 SHA-256 digest of the text as openssl computes it.
inline QString Sha256Base64OpenSsl(const QString& texto) {
    QProcess sh;
    sh.start(u"sh"_s,
             {u"-c"_s, u"printf %s \"$1\" | openssl dgst -sha256 -binary | base64"_s, u"sh"_s, texto});
    sh.waitForFinished(60000);
    EXPECT_EQ(sh.exitCode(), 0) << sh.readAllStandardError().toStdString();
    return QString::fromLatin1(sh.readAllStandardOutput()).trimmed();
}

// The message fn raises (empty when it raises nothing).
template <typename F> QString MensagemDaFalha(F&& fn) {
    try {
        fn();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace qelt::test::ws
