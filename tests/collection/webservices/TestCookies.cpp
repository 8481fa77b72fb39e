// Cookies a bank sets are sent back on the following requests of the same call and
// reach the log only masked.
#include "BancoFalso.h"

#include <mutex>

namespace qelt::test::ws {
namespace {

TEST(CookiesBoletoWS, AreSentBackWithinTheCallAndMaskedInTheLog) {
    TBancoFalso f(cobBancoDoBrasilAPI);
    // the bank's API sets a session cookie; the Cookie header of every request is kept
    f.api.DefinirCabecalhosExtra("Set-Cookie: sessao=SESSAO-SECRETA-42; Path=/\r\n");
    QList<QByteArray> cookies;
    std::mutex m;
    f.api.DefinirResponder([&](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
        std::lock_guard g(m);
        cookies << r.Cabecalho("Cookie");
        s = 201;
        corpo = "{}";
    });
    f.Titulo(u"123"_s);
    f.Titulo(u"124"_s);
    ASSERT_TRUE(f.Enviar());
    EXPECT_EQ(cookies, (QList<QByteArray>{QByteArray(), "sessao=SESSAO-SECRETA-42"}));
    const QString log = f.Log();
    EXPECT_TRUE(log.contains(u"Cookies:\r\n"_s));
    EXPECT_TRUE(log.contains(u"\tsessao\t*****"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(u"SESSAO-SECRETA-42"_s));
    f.ConferirLog();
}

// A service address that is not https is refused before anything is sent, naming the file
// and the key.
TEST(CookiesBoletoWS, APlainHttpAddressIsRefused) {
    TBancoFalso f(cobBancoDoBrasilAPI);
    const QString hosts = f.pasta.filePath(u"plano.ini"_s);
    Gravar(hosts,
           u"[BancoBrasilAPI]\nHomologacao=http://127.0.0.1:%1\nTokenHomologacao=%2\n"_s.arg(f.api.Porta())
               .arg(f.token.Url(QString()))
               .toLatin1());
    f.boleto.Configuracoes().WebService().IniServicos = hosts;
    f.Titulo(u"123"_s);
    try {
        f.Enviar();
        ADD_FAILURE() << "sent";
    } catch (const qelt::Exception& e) {
        EXPECT_TRUE(
            e.Message().contains(u"O endereço Homologacao de BancoBrasilAPI no arquivo %1 não é https://: "
                                 u"http://127.0.0.1:%2"_s.arg(hosts)
                                     .arg(f.api.Porta())))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

} // namespace
} // namespace qelt::test::ws
