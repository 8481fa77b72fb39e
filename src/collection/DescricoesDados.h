#pragma once
#include "collection/RegistroCNAB.h"

#include <QStringView>
#include <array>
#include <functional>
#include <memory>

// The records a bank writes and reads, declared as data in its folder's "registros.tsv"
// (shipped inside the program as ":/cnab/<folder>/registros.tsv"). A record may start from
// another one (FEBRABAN's and the base's are in the "febraban" folder) and list only its
// differences: a field takes the place of the base's field of the same key and, in a record
// written, of every base field it overlaps.
//
// Lines, tab-separated:
//   registro <key> <name> <width> [febraban=<record> | base=[<folder>:]<record>]
//            (a record written: its fields cover it from position 1, without gaps)
//   retorno <key> <name> <width> [base=[<folder>:]<record>]
//            (a record read: only the fields taken from the line; "0 0" is a field not read)
//   <from> <to> <format N|A|D|E|B|K> [<field key> [<constant of a K, default of the others>]]
//   lista <key> <record key>...   (another folder's record as <folder>:<key>, "base:<key>"
//                                  for FEBRABAN's and the base's)
// A field key is stable lower-case ASCII ("agencia.dv", "titulo.vencimento"): the code gives
// values by it, the sources (FontesCNAB.h) fill by it, and the reader finds positions by it.
namespace qelt::collection::DescricoesDados {

// The record of the folder; raises when the folder or the record is not declared.
const TDescricaoRegistro& Registro(QStringView pasta, QStringView chave);
// The record of the folder, or null when the folder or the record is not declared.
const TDescricaoRegistro* Procurar(QStringView pasta, QStringView chave);
// The records of the folder of those keys, in their order.
template <std::size_t N>
std::array<const TDescricaoRegistro*, N> Registros(QStringView pasta, const QStringView (&chaves)[N]) {
    std::array<const TDescricaoRegistro*, N> registros;
    for (std::size_t i = 0; i < N; ++i)
        registros[i] = &Registro(pasta, chaves[i]);
    return registros;
}
// The records of a list of the folder, in their order.
QList<const TDescricaoRegistro*> Lista(QStringView pasta, QStringView chave);

// While it lives, the folder's records are those of another text (for tests that move a field).
class TTrocaDeRegistros {
public:
    TTrocaDeRegistros(QStringView pasta, const QByteArray& texto);
    ~TTrocaDeRegistros();
    TTrocaDeRegistros(const TTrocaDeRegistros&) = delete;
    TTrocaDeRegistros& operator=(const TTrocaDeRegistros&) = delete;

private:
    void Usar(const QByteArray& texto);
    QString fPasta;
    QByteArray fAnterior;
};

// Calls ler with the folder, path and content of every bank folder's data file of that name.
void LerArquivosDosBancos(const QString& nome,
                          const std::function<void(const QString&, const QString&, const QByteArray&)>& ler);

// The records of one data text: what the folder's file gives (for its checks).
class TRegistrosDados {
public:
    explicit TRegistrosDados(const QByteArray& texto, const QString& origem);
    const TDescricaoRegistro* Registro(const QString& chave) const;
    const QList<QString>* Lista(const QString& chave) const;

private:
    struct TDados;
    std::shared_ptr<TDados> d;
};

} // namespace qelt::collection::DescricoesDados
