#pragma once
#include "core/Sessao.h"

#include <QVariantMap>
#include <vector>

// The grid (size/colour) and batch rows of a purchase item: stock detail, written here only.
// Each joins the caller's transaction, or commits on its own.
namespace qelt::registers {

// Deletes the item's rows and makes one per grid line / batch of the product, at 0.
void GeraGradeCompra(const core::TSessao& sessao, int produto, int compra, int item);
void GeraLoteCompra(const core::TSessao& sessao, int produto, int compra, int item);

struct TQtdGradeCompra {
    int Codigo = 0;
    double Qtd = 0;
    double Preco = 0;
};
void GravaGradeCompra(const core::TSessao& sessao, const std::vector<TQtdGradeCompra>& linhas);

// A batch row's columns (names from the caller's code): `codigo` 0 inserts under a drawn
// key. Returns the row's CODIGO.
int GravaLoteCompra(const core::TSessao& sessao, int codigo, QVariantMap valores);
void ExcluiLoteCompra(const core::TSessao& sessao, int codigo);

} // namespace qelt::registers
