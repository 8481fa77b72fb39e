#pragma once
#include <QHash>
#include <QString>
#include <vector>

namespace qelt::br {

struct TMunicipio {
    int Codigo = 0;   // 7-digit IBGE code
    int CodigoUF = 0; // 2-digit IBGE state code
    QString UF;       // state letters
    QString Estado;   // state name
    QString Nome;     // municipality name
};

// The IBGE municipality table: the one shipped with the program, plus the rows of an
// optional file in the same tab-separated layout (for municipalities created after
// the shipped table), whose rows replace shipped ones with the same code.
class TMunicipios {
public:
    // Throws qelt::Exception when the extra file exists and cannot be read.
    explicit TMunicipios(const QString& arquivoExtra = {});

    const TMunicipio* BuscarPorCodigo(int codigo) const;
    // Names match without regard to letter case, accents and surrounding blanks; an
    // empty UF searches every state.
    std::vector<const TMunicipio*> BuscarPorNome(const QString& nome, const QString& uf = {}) const;
    std::vector<const TMunicipio*> BuscarPorUF(const QString& uf) const;

    int Count() const { return static_cast<int>(itens_.size()); }
    const TMunicipio& Items(int i) const { return itens_.at(i); }

    // Parses the table's text (header line first); throws qelt::Exception on a bad line.
    static std::vector<TMunicipio> LerTabela(const QByteArray& texto, const QString& origem);

private:
    void Incluir(TMunicipio m);

    std::vector<TMunicipio> itens_;
    std::vector<QString> chaves_; // ChaveNomeMunicipio of each item
    QHash<int, std::size_t> porCodigo_;
};

// Text without accents, upper-cased and trimmed: the key names are compared by.
QString ChaveNomeMunicipio(const QString& nome);

} // namespace qelt::br
