// The boleto INI (configuration and titles) read from a file, with a test bank registered.
#include "BancoTeste.h"
#include "FuzzComum.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "platform/Exception.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qelt::collection;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    // The static's initialiser registers the test bank once per process, on the first input,
    // before any TVizeBoleto is built.
    static const bool registrado = [] {
        TVizeBancoFactory::Registrar({cobItau, cobBradesco}, [](TVizeBanco* b) {
            return std::make_unique<qelt::test::boleto::TBancoTeste>(b);
        });
        return true;
    }();
    (void)registrado;
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("boleto.ini"));
    {
        // This block closes the file, flushing its bytes before LerArqIni opens it by name.
        // Truncate drops the tail of a longer earlier input.
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(qelt::fuzz::Bytes(dados, tamanho));
    }
    try {
        // Built anew for each input, so no title or setting carries over.
        TVizeBoleto boleto;
        boleto.LerArqIni(caminho);
    } catch (const qelt::Exception&) {
    }
    return 0;
}
