// CNAB 240 and 400 returns through the component: the file checks, then the generic readers
// of a test bank that accepts any beneficiary.
#include "BancoTeste.h"
#include "FuzzComum.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"

#include <QBuffer>

using namespace qelt::collection;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const bool registrado = [] {
        TVizeBancoFactory::Registrar({cobBancoSulcredi},
                                     [](TVizeBanco* b) { return std::make_unique<qelt::test::boleto::TBancoTeste>(b); });
        return true;
    }();
    (void)registrado;
    QByteArray bytes = qelt::fuzz::Bytes(dados, tamanho);
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
    boleto.LeCedenteRetorno = true;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        boleto.LerRetorno(&buffer);
    } catch (const qelt::Exception&) {
    }
    return 0;
}
