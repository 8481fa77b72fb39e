#pragma once
#include "collection/RegistroCNAB.h"

#include <QStringView>
#include <array>
#include <functional>
#include <memory>

// The records a bank writes, declared as data in its folder's "registros.tsv" (shipped
// inside the program as ":/cnab/<folder>/registros.tsv"). A record names the FEBRABAN or base
// record it starts from and lists only the fields that differ, each taking the place of the
// standard fields it overlaps.
//
// Lines, tab-separated:
//   registro <key> <name> <width> [febraban=<HeaderArquivo|HeaderLote|TrailerLote|
//            TrailerArquivo|SegmentoP|SegmentoQ|SegmentoR|SegmentoS> | base=<base record name>]
//   <from> <to> <format N|A|D|E|B|K> [<field name> [<constant>]]
//   lista <key> <record key>...   (another folder's record as <folder>:<key>, "base:<key>"
//                                  for the base writers' records)
namespace qelt::collection::DescricoesDados {

// The record of the folder; raises when the folder or the record is not declared.
const TDescricaoRegistro& Registro(QStringView pasta, QStringView chave);
// The records of the folder of those keys, in their order: a writer keeps them in a static and
// asks for none per title.
template <std::size_t N>
std::array<const TDescricaoRegistro*, N> Registros(QStringView pasta, const QStringView (&chaves)[N]) {
    std::array<const TDescricaoRegistro*, N> registros;
    for (std::size_t i = 0; i < N; ++i)
        registros[i] = &Registro(pasta, chaves[i]);
    return registros;
}
// The records of a list of the folder, in their order.
QList<const TDescricaoRegistro*> Lista(QStringView pasta, QStringView chave);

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
