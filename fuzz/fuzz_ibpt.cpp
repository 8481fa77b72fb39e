// IBPTax tables as the state files come: read whole, refused whole or line by line.
#include "FuzzComum.h"
#include "fiscal/ibpt/LeitorIBPT.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    qelt::fiscal::TLeitorIBPT l;
    int erros = 0;
    l.OnErro = [&](const QString&, const QString&) { ++erros; };
    if (l.AbrirConteudo(qelt::fuzz::Bytes(dados, tamanho)))
        for (const auto& i : l.Itens)
            if (i.NacionalFederal < 0 || i.NacionalFederal > 100 || i.Estadual > 100) __builtin_trap();
    return 0;
}
