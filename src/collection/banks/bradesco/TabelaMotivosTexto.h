#pragma once
#include "collection/TipoOcorrencia.h"

#include <QString>
#include <vector>

// Motive texts of the Bradesco family, keyed by occurrence type and motive code. Codes are
// compared as numbers when both are numbers ("7" and "07" are one code) and exactly
// otherwise ("P1", "A1"). Layouts of the family build their tables from another's by
// changing groups, codes and texts.
namespace qelt::collection {

struct TMotivoTexto {
    QString codigo;
    QString texto;
};

class TTabelaMotivosTexto {
public:
    struct TGrupo {
        std::vector<TVizeTipoOcorrencia> tipos;
        std::vector<TMotivoTexto> motivos;
    };

    explicit TTabelaMotivosTexto(std::vector<TGrupo> grupos) : fGrupos(std::move(grupos)) {}

    // The folder's motive table of rows "<types, comma-separated> <code> <text>" (consecutive
    // rows of the same types make one group), read once.
    static const TTabelaMotivosTexto& Dados(QStringView pasta, QStringView tabela);

    // Whether a group lists the type.
    bool Trata(TVizeTipoOcorrencia tipo) const;
    // The text of the code in the type's group; false when the group (or the code) is missing.
    bool Buscar(TVizeTipoOcorrencia tipo, const QString& codigo, QString& texto) const;
    // The text of a number in the type's group; without one, the number in two digits and
    // " - Outros Motivos".
    QString TextoOuOutros(TVizeTipoOcorrencia tipo, int codigo) const;

    // Editing, for tables made from another's.
    TGrupo& Grupo(TVizeTipoOcorrencia tipo); // a new group when the type has none
    // Each row "<type> <code> <text>" of the folder's table: the code's text in the type's group,
    // a new code added.
    void DefinirDados(QStringView pasta, QStringView tabela);
    // For each row "<type> <codes, comma-separated>" of the folder's table, keeps only those
    // codes of the type's group; a row "<type> -" drops the type's group.
    void ManterDados(QStringView pasta, QStringView tabela);
    void RemoverGrupo(TVizeTipoOcorrencia tipo);

private:
    std::vector<TGrupo> fGrupos;
};

} // namespace qelt::collection
