#pragma once
// Loopback fakes of a bank's boleto services over TLS (a token endpoint, the API over mutual
// TLS) and the boleto component set up for them, with the requests decoded by independent
// code (Python's urllib.parse, base64 and json).
#include "collection/Boleto.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "platform/net/TlsTestServer.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace qelt::test::ws {

using namespace qelt::collection;
using namespace Qt::Literals::StringLiterals;

// Secrets of the fakes: none of them may reach the log.
inline const QString kClientId = u"cliente-id-teste"_s;
inline const QString kClientSecret = u"SEGREDO-CLIENTE-XYZ"_s;
inline const QString kDevKey = u"CHAVE-DEV-APP-987"_s;
inline const QString kToken = u"TOKEN-SECRETO-123"_s;
inline const QString kScope = u"cobrancas.boletos-info cobrancas.boletos-requisicao"_s;

inline TPkiTeste& Pki() {
    static TPkiTeste pki;
    return pki;
}

// Each request as Python reads it: method, path, query pairs, header pairs, the Basic
// credentials (RFC 7617), the form pairs (RFC 6749) and the JSON body with, in every
// object, "__ordem__" listing its members in the order they came.
inline QJsonArray DecodificarPython(const QList<TRequisicaoRecebida>& reqs) {
    QJsonArray entrada;
    for (const TRequisicaoRecebida& r : reqs) {
        QJsonArray cab;
        for (const QByteArray& l : r.cabecalhos.split('\n')) {
            const qsizetype p = l.indexOf(':');
            if (p > 0)
                cab.append(QJsonArray{QString::fromLatin1(l.left(p).trimmed()),
                                      QString::fromLatin1(l.mid(p + 1).trimmed())});
        }
        entrada.append(QJsonObject{{u"linha"_s, QString::fromLatin1(r.linha)},
                                   {u"cabecalhos"_s, cab},
                                   {u"corpo"_s, QString::fromLatin1(r.corpo.toBase64())}});
    }
    QTemporaryFile arquivo;
    if (!arquivo.open()) return {};
    arquivo.write(QJsonDocument(entrada).toJson());
    arquivo.flush();
    static const char* kScript = R"(
import base64, json, sys, urllib.parse
def ordem(pares):
    d = {'__ordem__': [k for k, _ in pares]}
    d.update(pares)
    return d
saida = []
for r in json.load(open(sys.argv[1])):
    metodo, alvo, _ = r['linha'].split(' ', 2)
    u = urllib.parse.urlsplit(alvo)
    d = {'metodo': metodo, 'caminho': u.path,
         'query': urllib.parse.parse_qsl(u.query, keep_blank_values=True),
         'cabecalhos': r['cabecalhos']}
    h = {k.lower(): v for k, v in r['cabecalhos']}
    if h.get('authorization', '').startswith('Basic '):
        d['basic'] = base64.b64decode(h['authorization'][6:], validate=True).decode('latin-1')
    corpo = base64.b64decode(r['corpo'])
    d['tamanhoCorpo'] = len(corpo)
    tipo = h.get('content-type', '')
    if corpo and tipo.startswith('application/x-www-form-urlencoded'):
        d['form'] = urllib.parse.parse_qsl(corpo.decode('latin-1'), keep_blank_values=True, strict_parsing=True)
    elif corpo and tipo.startswith('application/json'):
        d['json'] = json.loads(corpo.decode('utf-8'), object_pairs_hook=ordem)
    saida.append(d)
print(json.dumps(saida))
)";
    QProcess py;
    py.start(u"python3"_s, {u"-c"_s, QString::fromUtf8(kScript), arquivo.fileName()});
    py.waitForFinished(60000);
    const QByteArray saida = py.readAllStandardOutput();
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(saida).array();
}

// A golden JSON body read the way DecodificarPython reads the bodies sent ("__ordem__" in
// every object).
inline QJsonValue JsonPython(const QByteArray& corpo) {
    TRequisicaoRecebida r;
    r.linha = "POST / HTTP/1.1";
    r.cabecalhos = "Content-Type: application/json";
    r.corpo = corpo;
    const QJsonValue v = DecodificarPython({r}).at(0).toObject().value(QStringLiteral("json"));
    EXPECT_TRUE(v.isObject() || v.isArray()) << corpo.toStdString();
    return v;
}

// The value of the first pair named `nome` of a list of [name, value] pairs (case ignored).
inline QString Par(const QJsonValue& pares, const QString& nome) {
    for (const QJsonValue& p : pares.toArray())
        if (p.toArray().at(0).toString().compare(nome, Qt::CaseInsensitive) == 0)
            return p.toArray().at(1).toString();
    return {};
}

inline int ContarPares(const QJsonValue& pares, const QString& nome) {
    int n = 0;
    for (const QJsonValue& p : pares.toArray())
        n += p.toArray().at(0).toString().compare(nome, Qt::CaseInsensitive) == 0;
    return n;
}

inline QStringList Ordem(const QJsonValue& objeto) {
    QStringList r;
    for (const QJsonValue& v : objeto.toObject().value(u"__ordem__"_s).toArray())
        r << v.toString();
    return r;
}

inline void Gravar(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

// A token endpoint and a bank API over mutual TLS on loopback, the hosts table pointing
// at them and a component of the bank type set up with the fakes' credentials.
class TBancoFalso {
public:
    explicit TBancoFalso(TVizeTipoCobranca banco) : token(&Pki().servidor), api(&Pki().servidor, &Pki().ca) {
        token.DefinirResponder([this](const TRequisicaoRecebida&, int& status, QByteArray& corpo, int&) {
            status = tokenStatus;
            corpo = tokenCorpo;
        });
        const QString ca = pasta.filePath(u"ca.pem"_s);
        Gravar(ca, Pki().ca.CertPem());
        const QString chave = pasta.filePath(u"cliente.key"_s);
        Gravar(chave, Pki().cliente.KeyPem());
        const QString hosts = pasta.filePath(u"hosts.ini"_s);
        const QString t = token.Url(QString()), a = api.Url(QString());
        Gravar(hosts,
               u"[BancoBrasilAPI]\nProducao=%2\nHomologacao=%2\nTokenProducao=%1\nTokenHomologacao=%1\n"
               u"[BancoBrasilWS]\nProducao=%2\nHomologacao=%2\nTokenProducao=%1\nTokenHomologacao=%1\n"
               u"ChaveUsuarioPadrao=J7654321\n"_s.arg(t, a)
                   .toLatin1());
        boleto.Banco().SetTipoCobranca(banco);
        TVizeCedente& c = boleto.Cedente();
        c.Nome = u"EMPRESA TESTE LTDA"_s;
        c.SetCNPJCPF(u"11222333000181"_s);
        c.SetAgencia(u"1234"_s);
        c.AgenciaDigito = u"3"_s;
        c.SetConta(u"123456"_s);
        c.ContaDigito = u"7"_s;
        c.Convenio = u"3128557"_s;
        c.Modalidade = u"35"_s;
        c.CodigoCedente = u"3128557"_s;
        c.CedenteWS().ClientID = kClientId;
        c.CedenteWS().ClientSecret = kClientSecret;
        c.CedenteWS().KeyUser = kDevKey;
        c.CedenteWS().Scope = kScope;
        TVizeArquivos& arq = boleto.Configuracoes().Arquivos();
        arq.LogNivel = logParanoico;
        arq.PathGravarRegistro = pasta.filePath(u"log"_s);
        TVizeWebService& ws = boleto.Configuracoes().WebService();
        ws.Ambiente = tawsHomologacao;
        ws.TimeOut = 60000;
        ws.ArquivoCA = ca;
        ws.IniServicos = hosts;
        ws.SetCertificado(Pki().cliente.CertPem());
        ws.ArquivoKEY = chave;
    }

    // More sections of the hosts table: "%1" stands for the token fake's address and "%2"
    // for the API's.
    void AcrescentarServicos(const QString& secoes) {
        QFile f(boleto.Configuracoes().WebService().IniServicos);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QString(secoes)
                    .replace(u"%1"_s, token.Url(QString()))
                    .replace(u"%2"_s, api.Url(QString()))
                    .toLatin1());
    }

    // A title of carteira 17 with the given nosso número, due 10/04/2025, R$ 150,75.
    TVizeTitulo& Titulo(const QString& nossoNumero) {
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetCarteira(u"17"_s);
        t.SetNossoNumero(nossoNumero);
        t.DataDocumento = QDate(2025, 3, 10);
        t.SetVencimento(QDate(2025, 4, 10));
        t.SetValorDocumento(150.75);
        t.NumeroDocumento = u"nf-12/3"_s;
        t.EspecieDoc = u"DM"_s;
        t.Sacado.NomeSacado = u"JOSÉ DA SILVA"_s;
        t.Sacado.CNPJCPF = u"123.456.789-09"_s;
        t.Sacado.Logradouro = u"RUA DAS FLORES"_s;
        t.Sacado.Numero = u"10"_s;
        t.Sacado.Bairro = u"CENTRO"_s;
        t.Sacado.Cidade = u"CURITIBA"_s;
        t.Sacado.UF = u"PR"_s;
        t.Sacado.CEP = u"80010-000"_s;
        return t;
    }

    // One send call through a dispatcher of its own on the manual clock.
    bool Enviar() {
        collection::webservices::TBoletoWS ws(boleto, relogio);
        return ws.Enviar();
    }

    QString Log() const {
        QFile f(QDir(boleto.Configuracoes().Arquivos().PathGravarRegistro).filePath(u"ArqBoletoWS.log"_s));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    // Every line has the log's format and no secret of the fakes appears.
    void ConferirLog() const {
        const QString log = Log();
        ASSERT_FALSE(log.isEmpty());
        // payers' names and documents: the owner's alone (0600)
        const QFileInfo info(
            QDir(boleto.Configuracoes().Arquivos().PathGravarRegistro).filePath(u"ArqBoletoWS.log"_s));
        EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        EXPECT_TRUE(info.permissions() & QFileDevice::ReadOwner);
        for (const QString& segredo :
             {kClientSecret, kDevKey, kToken,
              QString::fromLatin1((kClientId + u':' + kClientSecret).toLatin1().toBase64())})
            EXPECT_FALSE(log.contains(segredo)) << segredo.toStdString() << "\n" << log.toStdString();
        static const QRegularExpression inicio(
            u"^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} [+-]\\d\\d:\\d\\d - "_s);
        int linhas = 0;
        for (const QString& l : log.split(u"\r\n"_s)) {
            // Multi-line texts (headers, bodies) continue on lines of their own.
            if (inicio.match(l).hasMatch()) ++linhas;
        }
        EXPECT_GT(linhas, 3) << log.left(600).toStdString();
    }

    QTemporaryDir pasta;
    TServidorTesteHttp token;
    TServidorTesteHttp api;
    int tokenStatus = 200;
    QByteArray tokenCorpo = R"({"access_token":"TOKEN-SECRETO-123","token_type":"Bearer","expires_in":3600})";
    TVizeBoleto boleto;
    os::TRelogioManual relogio{QDateTime::currentDateTime()};
};

} // namespace qelt::test::ws
