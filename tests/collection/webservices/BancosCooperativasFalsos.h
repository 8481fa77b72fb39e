#pragma once
// The fakes of BancoFalso.h serving Itaú, Sicredi and Sicoob: the hosts table gains their
// sections, and JSON bodies are compared with golden texts by Python's json reader with
// members kept as ordered pairs (so order and repeated names count).
#include "BancoFalso.h"
#include "support/QtPrinters.h"

#include <functional>

namespace qelt::test::ws {

// The message of what fn raises (empty when it raises nothing).
template <typename F> QString FalhaDe(F&& fn) {
    try {
        fn();
    } catch (const qelt::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// The sandbox bearer token of the Sicoob fake (a 36-character UUID text).
inline const QString kTokenSandboxSicoob = u"5e1d7c2a-90f1-4b3e-8c44-2f0a9d6b7e13"_s;

// Every host of the three banks' services pointed at the fakes: the token endpoints at the
// token fake, the rest at the API fake.
inline void ApontarCooperativas(TBancoFalso& f) {
    const QString t = f.token.Url(QString()), a = f.api.Url(QString());
    QFile hosts(f.boleto.Configuracoes().WebService().IniServicos);
    ASSERT_TRUE(hosts.open(QIODevice::Append));
    hosts.write(
        u"[ItauAPI]\nProducao=%2\nSandbox=%2\nPixProducao=%2\nPixSandbox=%2\nConsultaProducao=%2\n"
        u"TokenProducao=%1\nTokenSandbox=%1\n"
        u"[Itau]\nProducao=%2\nToken=%1\n"
        u"[SicrediAPI]\nProducao=%2\n"
        u"[SicrediECOMM]\nProducao=%2\n"
        u"[SicoobAPI]\nProducao=%2\nSandbox=%2\nToken=%1\nTokenSandbox=%3\n"_s.arg(t, a, kTokenSandboxSicoob)
            .toLatin1());
}

// Python's verdict on a body against a golden text: "ok", or both as Python reads them.
inline QString CompararJsonPython(const QByteArray& corpo, const QByteArray& golden) {
    static const char* kScript = R"(
import json, sys
a = open(sys.argv[1], 'rb').read().decode('utf-8')
b = open(sys.argv[2], 'rb').read().decode('utf-8')
pa = json.loads(a, object_pairs_hook=list)
pb = json.loads(b, object_pairs_hook=list)
def tipos(v):
    if isinstance(v, list):
        return [tipos(x) for x in v]
    if isinstance(v, tuple):
        return (v[0], tipos(v[1]))
    return (type(v).__name__, v)
print('ok' if tipos(pa) == tipos(pb) else 'enviado: %r\nesperado: %r' % (pa, pb))
)";
    QTemporaryDir pasta;
    const QString ea = pasta.filePath(u"a.json"_s), eb = pasta.filePath(u"b.json"_s);
    Gravar(ea, corpo);
    Gravar(eb, golden);
    QProcess py;
    py.start(u"python3"_s, {u"-c"_s, QString::fromUtf8(kScript), ea, eb});
    py.waitForFinished(60000);
    return QString::fromUtf8(py.readAllStandardOutput() + py.readAllStandardError()).trimmed();
}

// Nothing the log holds may reveal the fakes' credentials, the client id included.
inline void ConferirLogSemCredenciais(const TBancoFalso& f) {
    f.ConferirLog();
    const QString log = f.Log();
    EXPECT_FALSE(log.contains(kClientId)) << log.toStdString();
    EXPECT_FALSE(log.contains(kTokenSandboxSicoob)) << log.toStdString();
}

} // namespace qelt::test::ws
