/*
 * Builds a report query from its designed text and the conditions chosen for it: marker texts and
 * parameter values gather in two maps, and Abre puts them into the query and opens it.
 */
#include "reports/ConsultaRelatorio.h"

namespace qelt::reports {

void TCondicoes::Chave(const QString& marcador, int chave, const QString& condicao,
                       const QString& parametro) {
    if (chave == 0) return;
    marcadores_[marcador] += condicao;
    parametros_[parametro] = chave;
}

void TCondicoes::Abre(data::TQuery& q, const QString& sql) const {
    q.Close();
    q.SetSQL(sql);
    // Markers go first: their conditions can bring in the parameters that FindParam looks up
    // below.
    for (auto it = marcadores_.cbegin(); it != marcadores_.cend(); ++it)
        q.ReplaceMarker(it.key(), it.value());
    for (auto it = parametros_.cbegin(); it != parametros_.cend(); ++it) {
        data::TParam* p = q.FindParam(it.key());
        // A value whose parameter the text doesn't name is skipped.
        if (!p) continue;
        const QVariant& v = it.value();
        switch (v.typeId()) {
        case QMetaType::Int:
            p->SetAsInteger(v.toInt());
            break;
        case QMetaType::Double:
            p->SetAsFloat(v.toDouble());
            break;
        case QMetaType::QDate:
            p->SetAsDate(v.toDate());
            break;
        default:
            p->SetAsString(v.toString());
            break;
        }
    }
    q.Open();
}

} // namespace qelt::reports
