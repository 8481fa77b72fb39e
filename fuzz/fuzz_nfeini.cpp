// The INI files of the NF-e: the note and the event batches, read from a file as they come.
#include "FuzzComum.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/modelo/NFe.h"
#include "platform/Exception.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qelt::fiscal::nfe;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("nota.ini"));
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(qelt::fuzz::Bytes(dados, tamanho));
    }
    try {
        TNFe nota;
        TNFeIniReader(nota).LerIni(caminho);
    } catch (const qelt::Exception&) {
    }
    for (bool cce : {false, true}) {
        try {
            TEventoNFe eventos;
            eventos.LerFromIni(caminho, cce);
        } catch (const qelt::Exception&) {
        }
    }
    return 0;
}
