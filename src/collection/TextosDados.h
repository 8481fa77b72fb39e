#pragma once
#include "collection/LayoutCNAB.h"

#include <QStringView>
#include <vector>

// The code tables of a bank as data in its folder's "textos.tsv" (shipped inside the program
// as ":/cnab/<folder>/textos.tsv"). A table may start from another one (of its folder or, as
// <folder>:<table>, of another) and list only the codes it words otherwise, adds or drops.
//
// Lines, tab-separated:
//   tabela <name> [base=[<folder>:]<table>]
//   <code> <text>       (a code of the base takes this text in its place; a new code is added)
//   <code> -            (the base's code is dropped)
// A text writes a line break, carriage return or tab as "\n", "\r" or "\t".
namespace qelt::collection::TextosDados {

// The table's rows in their order; raises when the folder or the table is not declared.
const std::vector<TCodigoTexto>& Textos(QStringView pasta, QStringView tabela);

// The text of the code in the table, or nullptr when the table has none.
const char* Texto(const std::vector<TCodigoTexto>& tabela, int codigo);

// The tables of one data text, the bases of other folders taken from pastas.
class TTabelasDados {
public:
    TTabelasDados(const QByteArray& texto, const QString& pasta, const QString& origem);
    const std::vector<TCodigoTexto>* Tabela(const QString& nome) const;

    struct TDados;

private:
    std::shared_ptr<TDados> d;
};

} // namespace qelt::collection::TextosDados
