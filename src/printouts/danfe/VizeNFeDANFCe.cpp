/*
 * Lays out one note with TDANFCeRelatorio in the chosen Layout; CaminhoPDF runs only for dsPDF, as
 * it also creates the folder.
 */
#include "printouts/danfe/VizeNFeDANFCe.h"

namespace qelt::printouts::danfe {

void TVizeNFeDANFCe::ImprimirNota(const TConteudoDANFE& conteudo, TDestino destino, QIODevice* stream) {
    TDANFCeRelatorio relatorio(conteudo, Layout);
    auto impressao = relatorio.Impressao();
    Enviar(*impressao, destino, stream,
           destino == TDestino::dsPDF ? CaminhoPDF(conteudo.Chave + "-nfe.pdf") : QString());
}

} // namespace qelt::printouts::danfe
