/*
 * Lays out the purchase's item grid as a table whose row order is the grid's column order, each
 * field name being the key that cells are read from and written back to in an item record. The
 * index constants repeat positions in that table by hand, so moving or inserting an entry means
 * renumbering them.
 */
#pragma once

namespace qelt::purchases {

// The item grid's columns in screen order: caption, item column, decimals (-1 text).
struct TColunaItem {
    const char* titulo;
    const char* campo;
    // Negative marks a text cell, stored as typed; zero shows a whole number, blank when 0.
    int casas;
    bool oculta;
};
inline constexpr TColunaItem kColunasItens[] = {
    {"Cód.", "FK_PRODUTO", 0, false},
    {"Pesquisar por Código ou Descrição", "DESCRICAO", -1, false},
    {"CFOP", "CFOP", -1, false},
    {"CST", "CST_ICM", -1, false},
    {"Qtd.Compra", "QTD", 3, false},
    {"Preço", "VL_UNITARIO", 4, false},
    {"Total", "VL_ITEM", 2, false},
    {"Pr.Anterior", "PR_ANTERIOR", 2, false},
    {"Margem", "PR_MARGEM", 2, false},
    {"Pr.Sugerido", "PR_SUGESTAO", 2, false},
    {"Pr.Vd.Ant", "PR_VENDA_ANTERIOR", 2, false},
    {"Pr.Venda", "PR_VENDA", 2, false},
    {"Base ICMS", "BASE_ICMS", 2, true},
    {"Aliq.ICMS%", "ALIQ_ICMS", 2, true},
    {"VL.ICMS", "VL_ICMS", 2, true},
    {"IPI%", "ALIQ_IPI", 2, true},
    {"Base ST.", "BASE_ST", 2, false},
    {"VL.ST", "VL_ST", 2, false},
    {"FCP", "VFCP", 2, false},
    {"CSOSN", "CSOSN", -1, false},
    {"Item", "ITEM", 0, false},
};
inline constexpr int kColCodigo = 0, kColDescricao = 1, kColQtd = 4, kColPreco = 5, kColTotal = 6,
                     kColItem = 20;

} // namespace qelt::purchases
