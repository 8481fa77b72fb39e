// The CT-e web services' answers: situation, receipt, events and voiding, over bytes as
// they come from the wire.
#include "FuzzComum.h"
#include "fiscal/core/webservices/ConsReciDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/eventos/RetEventoCTe.h"
#include "fiscal/cte/ws/CTeConsulta.h"
#include "fiscal/cte/ws/CTeInutilizacao.h"
#include "platform/Exception.h"

using namespace qelt::fiscal;

namespace {
// Runs one reader and absorbs only qelt::Exception, so a refusal lets the next reader run while
// another exception type still leaves the target.
template <typename F> void Tentar(F&& f) {
    try {
        f();
    } catch (const qelt::Exception&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    qelt::fuzz::Aplicacao();
    QString texto;
    try {
        texto = DecodificarXml(qelt::fuzz::Bytes(dados, tamanho));
    } catch (const qelt::Exception&) {
        // Bytes that DecodificarXml refuses still reach the readers: Latin-1 maps each byte to one
        // character, 0xE7 to U+00E7 for example, so this conversion cannot fail.
        texto = QString::fromLatin1(qelt::fuzz::Bytes(dados, tamanho));
    }
    Tentar([&] {
        cte::TRetConsSitCTe sit;
        sit.XmlRetorno = texto;
        sit.LerXml();
    });
    Tentar([&] {
        TRetConsReciDFe reci(QStringLiteral("CTe"));
        // The receipt takes its text through its Leitor, where the other three take it in
        // XmlRetorno; either must be set before the read.
        reci.Leitor.Arquivo = texto;
        reci.LerXML();
    });
    Tentar([&] {
        cte::TRetEventoCTe ev;
        ev.XmlRetorno = texto;
        ev.LerXml();
    });
    Tentar([&] {
        cte::TRetInutCTe inut;
        inut.XmlRetorno = texto;
        inut.LerXml();
    });
    return 0;
}
