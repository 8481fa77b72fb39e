// The batch purchase import's reading of a supplier's file: decoded by its declaration and
// loaded by the NF-e list, as the import does before it writes anything.
#include "FuzzComum.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/Exception.h"
#include "purchases/ImportaLote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    qelt::fuzz::Aplicacao();
    static qelt::fiscal::nfe::TVizeNFe nfe;
    try {
        auto& notas = nfe.NotasFiscais();
        notas.Clear();
        qelt::purchases::LerArquivoLote(qelt::fuzz::Bytes(dados, tamanho), notas);
        for (int n = 0; n < notas.Count(); ++n)
            for (int i = 0; i < notas[n].NFe().Det.Count(); ++i)
                qelt::purchases::TrocaAcentos(notas[n].NFe().Det[i].Prod.xProd);
    } catch (const qelt::Exception&) {
    }
    return 0;
}
