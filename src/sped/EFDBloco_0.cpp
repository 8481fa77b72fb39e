/*
 * Linear search shared by the 0450 and 0460 lists, which differ only in the name of their code
 * field, passed in as a lambda.
 */
#include "sped/EFDBloco_0.h"

namespace qelt::sped {

namespace {
template <class Lista, class Codigo>
QString Posicao(const Lista& lista, const QString& valor, bool buscaTxt, Codigo codigo) {
    for (int i = 0; i < lista.Count(); ++i) {
        const auto* r = lista.Items(i);
        // The comparison is exact, case and blanks included; among duplicates the lowest index
        // wins.
        if ((buscaTxt ? r->TXT : codigo(*r)) == valor) return QString::number(i + 1);
    }
    return QString();
}
} // namespace

QString TRegistro0450List::LocalizaRegistro(const QString& AValue, bool ABuscaTxt) const {
    return Posicao(*this, AValue, ABuscaTxt, [](const TRegistro0450& r) { return r.COD_INF; });
}

QString TRegistro0460List::LocalizaRegistro(const QString& AValue, bool ABuscaTxt) const {
    return Posicao(*this, AValue, ABuscaTxt, [](const TRegistro0460& r) { return r.COD_OBS; });
}

} // namespace qelt::sped
