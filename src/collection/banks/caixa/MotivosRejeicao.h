#pragma once
#include <cstddef>

// Rejection motive texts of the Caixa and Caixa SICOB returns (constant data).
namespace qelt::collection::motivos_rejeicao {

struct TMotivoTexto {
    int codigo;
    const char* texto; // UTF-8
};

extern const TMotivoTexto kCaixaTabelaA[]; // CNAB 240 rejections, 01 to 99
extern const std::size_t kCaixaTabelaAQuantidade;
extern const TMotivoTexto kCaixaTabelaB[]; // CNAB 400 rejections, 01 to 71
extern const std::size_t kCaixaTabelaBQuantidade;
extern const TMotivoTexto kCaixaSICOBRejeicao[]; // 78 motives
extern const std::size_t kCaixaSICOBRejeicaoQuantidade;

// The text of the motive in the table, or nullptr when the table has none.
const char* BuscarMotivo(const TMotivoTexto* tabela, std::size_t quantidade, int codigo);

} // namespace qelt::collection::motivos_rejeicao
