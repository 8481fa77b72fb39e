/*
 * Runs a table of typed server texts through SeparaServidorPorta and checks the host and port
 * split from each.
 */
#include "platform/data/Connection.h"

#include <gtest/gtest.h>

using qelt::data::SeparaServidorPorta;

TEST(ServidorPorta, HostAndOptionalPort) {
    struct Caso {
        const char* texto;
        const char* host;
        // -1 when no port was split off; Host then keeps the whole text.
        int porta;
    };
    const Caso casos[] = {
        {"db.loja.com.br", "db.loja.com.br", -1}, {" 127.0.0.1:3307 ", "127.0.0.1", 3307},
        {"servidor:abc", "servidor:abc", -1}, // not a port: kept as typed
        {"[::1]:3306", "[::1]:3306", -1},         {"", "", -1},
    };
    for (const Caso& c : casos) {
        const auto r = SeparaServidorPorta(QString::fromLatin1(c.texto));
        // As std::string, the comparison is by characters, not addresses.
        EXPECT_EQ(r.Host.toStdString(), c.host) << c.texto;
        EXPECT_EQ(r.Porta, c.porta) << c.texto;
    }
}
