#pragma once
// The machine's network interfaces as the system lists them, read without a network library: the
// program's start asks for its address and adapter state, and nothing else there needs one.
#include <QString>
#include <QStringList>
#include <vector>

namespace qelt::os {

struct TInterfaceRede {
    QString Nome;
    bool Ativa = false;       // up
    bool Funcionando = false; // running (a cable, a link)
    bool Local = false;       // loopback
    QString Mac;              // "AA:BB:CC:DD:EE:FF", empty when it has none
    QStringList Ipv4;         // in the system's order
    int Enderecos = 0;        // IPv4 and IPv6
};

// In the system's order of interfaces; empty when it cannot be read.
std::vector<TInterfaceRede> InterfacesRede();

} // namespace qelt::os
