#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace qelt::data {
class TConnection;
}

namespace qelt::finance {

// The collection's folders (remittance, return, return backup) that an older version kept
// absolute under the folder it ran from, or under pastaPrograma, made relative in every
// company's settings row (os::PastasRelativas); antesDeGravar runs once before the first
// change. Gives the absolute folders kept, as "COLUNA: valor".
QStringList TornaPastasCobrancaRelativas(data::TConnection& c, const QString& pastaPrograma,
                                         const std::function<void()>& antesDeGravar = {});

} // namespace qelt::finance
