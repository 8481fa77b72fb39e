/*
 * Folds the flat list from getifaddrs, where an interface appears once for each of its addresses,
 * into one record per name, in order of first appearance.
 */
#include "platform/os/InterfacesRede.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

namespace qelt::os {

std::vector<TInterfaceRede> InterfacesRede() {
    ifaddrs* lista = nullptr;
    if (getifaddrs(&lista) != 0) return {};
    std::vector<TInterfaceRede> interfaces;
    for (const ifaddrs* a = lista; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        // an alias ("eth0:1") is the same interface
        const QString nome = QString::fromLocal8Bit(a->ifa_name).section(u':', 0, 0);
        auto i = std::find_if(interfaces.begin(), interfaces.end(),
                              [&](const TInterfaceRede& r) { return r.Nome == nome; });
        if (i == interfaces.end()) {
            TInterfaceRede nova;
            nova.Nome = nome;
            // The insertion may move the vector's storage, so i is taken anew from its result.
            i = interfaces.insert(interfaces.end(), nova);
        }
        // Flags add up over the entries: one entry that is up marks the whole interface. This
        // precedes the address test, so an entry without an address still counts.
        i->Ativa = i->Ativa || (a->ifa_flags & IFF_UP);
        i->Funcionando = i->Funcionando || (a->ifa_flags & IFF_RUNNING);
        i->Local = i->Local || (a->ifa_flags & IFF_LOOPBACK);
        if (!a->ifa_addr) continue;
        switch (a->ifa_addr->sa_family) {
        case AF_PACKET: {
            const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
            // Six bytes become 17 characters with the colons, the length MacAddress expects. Other
            // lengths are left out, and the first address found stays.
            if (ll->sll_halen == 6 && i->Mac.isEmpty())
                i->Mac = QByteArray(reinterpret_cast<const char*>(ll->sll_addr), 6).toHex(':').toUpper();
            break;
        }
        case AF_INET: {
            char texto[INET_ADDRSTRLEN] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, texto, sizeof texto)) i->Ipv4 << QString::fromLatin1(texto);
            ++i->Enderecos;
            break;
        }
        case AF_INET6:
            ++i->Enderecos;
            break;
        default:
            break;
        }
    }
    freeifaddrs(lista);
    return interfaces;
}

} // namespace qelt::os
