#pragma once
#include "collection/LayoutCNAB.h"

#include <QStringView>
#include <array>
#include <map>
#include <mutex>
#include <vector>

// The code tables of a bank as data in its folder's "textos.tsv" (shipped inside the program
// as ":/cnab/<folder>/textos.tsv"). A table may start from another one (of its folder or, as
// <folder>:<table>, of another) and list only the codes it words otherwise, adds or drops.
//
// Lines, tab-separated:
//   tabela <name> [base=[<folder>:]<table>] [codigos=<from>-<to>,<code>...]
//                       (codigos: only these of the base's codes are taken)
//   <code> <column>...  (a code of the base takes this row in its place; a new code is added)
//   <code> -            (the base's code is dropped)
// A table of numeric codes keeps its rows in code order.
// A text writes a line break, carriage return or tab as "\n", "\r" or "\t", and a backslash
// before n, r, t or another backslash as "\\".
namespace qelt::collection::TextosDados {

// Whether the folder declares a table of that name.
bool Declarada(QStringView pasta, QStringView tabela);

// The table's rows in their order; raises when the folder or the table is not declared.
const std::vector<TCodigoTexto>& Textos(QStringView pasta, QStringView tabela);

// The rows of a table, each its code and columns (UTF-8), in order.
const std::vector<std::vector<const char*>>& Linhas(QStringView pasta, QStringView tabela);

// One column of a row, read as the field of a bank's own record takes it.
class TColuna {
public:
    explicit TColuna(const char* texto) : fTexto(texto) {}
    operator const char*() const { return fTexto; }
    operator int() const;
    operator TVizeTipoOcorrencia() const; // by the value's own name, e.g. "toRetornoLiquidado"

private:
    const char* fTexto;
};

// A table's rows as records of the bank's own type, one field a column (two or three).
template <class T> std::vector<T> Como(QStringView pasta, QStringView tabela) {
    std::vector<T> registros;
    for (const std::vector<const char*>& l : Linhas(pasta, tabela)) {
        if constexpr (requires { T{TColuna(nullptr), TColuna(nullptr), TColuna(nullptr)}; })
            registros.push_back(T{TColuna(l[0]), TColuna(l[1]), TColuna(l.size() > 2 ? l[2] : nullptr)});
        else
            registros.push_back(T{TColuna(l[0]), TColuna(l[1])});
    }
    return registros;
}

// Como's records, read once and kept for the program's life.
template <class T> const std::vector<T>& Tabela(QStringView pasta, QStringView tabela) {
    static std::mutex guarda;
    static std::map<QString, std::vector<T>> lidas;
    QString chave = pasta.toString();
    chave.append(u'/').append(tabela);
    const std::lock_guard trava(guarda);
    auto it = lidas.find(chave);
    if (it == lidas.end()) it = lidas.emplace(chave, Como<T>(pasta, tabela)).first;
    return it->second;
}

// A motive table whose rows are "<types, comma-separated> <code> <text>": consecutive rows
// of the same types make one group ("*": every type). A row "<types> * [<folder>:]<table>"
// puts every row of that code table in the group.
std::vector<TTabelaMotivos::TGrupo> GruposMotivos(QStringView pasta, QStringView tabela);

// GruposMotivos's groups as a motive table, read once and kept for the program's life.
const TTabelaMotivos& Motivos(QStringView pasta, QStringView tabela);

// The occurrence table of rows "<code> <type> [<text>]" (README.md beside the banks' data):
// a code's first row gives its type, and the code is known when that row has a text column;
// a type's first row with a text column gives its code; a code's first text that is not "-"
// is its text. Read once.
const TTabelaOcorrencias& OcorrenciasDosCodigos(QStringView pasta, QStringView tabela,
                                                TVizeTipoOcorrencia tipoPadrao);

// The type in the second column of the row whose code is given; padrao when none has it.
TVizeTipoOcorrencia TipoDoCodigo(QStringView pasta, QStringView tabela, int codigo,
                                 TVizeTipoOcorrencia padrao);

// The first row whose given column names the type; nullptr when none.
const std::vector<const char*>* LinhaDoTipo(QStringView pasta, QStringView tabela, TVizeTipoOcorrencia tipo,
                                            int coluna = 1);

// Of a table of rows "<code> <type> <text>...": the code, in two digits, of the type's first
// row (padrao when none), and a column of the code's first row (empty when none).
QString CodigoDaLinha(QStringView pasta, QStringView tabela, TVizeTipoOcorrencia tipo,
                      QStringView padrao = {});
QString ColunaDoCodigo(QStringView pasta, QStringView tabela, int codigo, int coluna = 2);

// The code in the second column of the row whose first column is the type; padrao when none.
QString CodigoDoTipo(QStringView pasta, QStringView tabela, TVizeTipoOcorrencia tipo, QStringView padrao);

// The text of the row whose code is the given text (e.g. "01"); nullptr when none has it.
const char* TextoDoCodigo(QStringView pasta, QStringView tabela, QStringView codigo);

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
