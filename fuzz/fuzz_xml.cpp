// The XML document (libxml2 under the wrapper) and the tag reader over the same input.
#include "FuzzComum.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/core/xml/XmlDocument.h"
#include "platform/Exception.h"

using namespace qelt::fiscal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QByteArray bytes = qelt::fuzz::Bytes(dados, tamanho);
    try {
        // A document refused here does not end the run; the tag reader below gets the same input
        // as text, well formed or not.
        TVizeXmlDocument doc;
        doc.LoadFromXmlBytes(bytes);
    } catch (const qelt::Exception&) {
    }
    TLeitor l;
    l.Arquivo = qelt::fuzz::Texto(dados, tamanho);
    try {
        for (const char* grupo : {"retConsSitNFe", "protNFe", "infProt", "NFe", "det"}) {
            // A group missing from the input skips its field reads and goes on to the next name.
            if (l.rExtrai(1, QString::fromLatin1(grupo)).isEmpty()) continue;
            for (const char* tag : {"cStat", "xMotivo", "nProt", "dhRecbto", "vNF", "xNome"}) {
                const QString t = QString::fromLatin1(tag);
                l.rCampo(tcStr, t);
                l.rCampo(tcInt, t);
                l.rCampo(tcDe2, t);
                // A throw from the date reading is caught here, so the remaining tags are still
                // read; one from the other reads leaves both loops.
                try {
                    l.rCampo(tcDatHor, t);
                } catch (const qelt::Exception&) {
                }
            }
            l.rAtributo(QStringLiteral("versao"));
            l.rAtributo(QStringLiteral("Id"), QStringLiteral("infProt"));
            l.rExtrai(2, QStringLiteral("infProt"), QString(), 2);
        }
    } catch (const qelt::Exception&) {
    }
    // This call stands outside any try, so an exception from it would end the fuzzing process.
    DecodificarEntidadesXml(l.Arquivo);
    return 0;
}
