// The CT-e INI reader over a file as it comes.
#include "FuzzComum.h"
#include "fiscal/cte/CTe.h"
#include "fiscal/cte/ini/CTeIniReader.h"
#include "platform/Exception.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qelt::fiscal::cte;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("cte.ini"));
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        // Written once and read three times below; the handle closes with this block, so LerIni
        // finds the whole content.
        f.write(qelt::fuzz::Bytes(dados, tamanho));
    }
    for (TVersaoCTe versao : {ve200, ve300, ve400}) {
        // The try sits inside the loop: a version that refuses the file leaves the others to run,
        // each on an empty document.
        try {
            TCTe documento;
            TCTeIniReader r(documento);
            r.VersaoDF = versao;
            r.LerIni(caminho);
        } catch (const qelt::Exception&) {
        }
    }
    return 0;
}
