// The web-service answer readers: situation, distribution (with its docZip unpacking) and
// the plain unpacker, over bytes as they come from the wire.
#include "FuzzComum.h"
#include "fiscal/core/documentos/Descompactar.h"
#include "fiscal/core/webservices/DistDFeInt.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/eventos/ConsSitNFe.h"
#include "platform/Exception.h"

using namespace qelt::fiscal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    qelt::fuzz::Aplicacao();
    const QByteArray bytes = qelt::fuzz::Bytes(dados, tamanho);
    try {
        Descompactar(bytes, 1 << 20);
    } catch (const qelt::Exception&) {
    }
    QString texto;
    try {
        texto = DecodificarXml(bytes);
    } catch (const qelt::Exception&) {
        texto = QString::fromLatin1(bytes);
    }
    try {
        TRetDistDFeInt dist(QStringLiteral("NFe"));
        dist.Leitor.Arquivo = texto;
        dist.LerXml();
    } catch (const qelt::Exception&) {
    }
    try {
        nfe::TRetConsSitNFe sit{QString()};
        sit.XmlRetorno = texto;
        sit.LerXml();
    } catch (const qelt::Exception&) {
    }
    return 0;
}
