/*
 * Draws one note with TDANFeA4 and passes it to Enviar; CaminhoPDF runs only for dsPDF, as it also
 * creates the folder.
 */
#include "printouts/danfe/VizeNFeDANFeA4.h"

#include "printouts/danfe/DANFeA4.h"

namespace qelt::printouts::danfe {

void TVizeNFeDANFeA4::ImprimirNota(const TConteudoDANFE& conteudo, TDestino destino, QIODevice* stream) {
    const TDANFeA4 danfe(conteudo);
    auto impressao = danfe.Impressao();
    Enviar(*impressao, destino, stream,
           destino == TDestino::dsPDF ? CaminhoPDF(conteudo.Chave + "-nfe.pdf") : QString());
}

} // namespace qelt::printouts::danfe
