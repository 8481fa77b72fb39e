#pragma once
#include <QString>
#include <functional>

namespace qelt::data {
class TConnection;
}

namespace qelt::pos {

// Records one paid gateway charge in table PIX, key and row in one transaction; a key
// taken meanwhile by another terminal is drawn again.
// The receipt printer of a terminal as its register row keeps it; empty texts when the
// terminal has no row.
struct TImpressoraTerminal {
    QString Porta, Modelo, Velocidade;
};
TImpressoraTerminal ImpressoraDoTerminal(data::TConnection& conexao, const QString& terminal);

int GravaPixPago(data::TConnection& conexao, int idVenda, int idVendaFPG, const QString& idPix,
                 const std::function<int()>& numerador);

} // namespace qelt::pos
