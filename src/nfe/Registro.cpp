/*
 * Runs a parameterised query and copies each row into a map keyed by column name, so the rows
 * outlive the query.
 */
#include "nfe/Registro.h"

#include "platform/data/Query.h"

namespace qelt::nfe {

std::vector<TLinhaNFe> LinhasNFe(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    data::TQuery q(&banco);
    q.SetSQL(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
    std::vector<TLinhaNFe> r;
    while (!q.Eof()) {
        QVariantMap v;
        // When a join returns two columns of one name, the later one replaces the earlier.
        for (int i = 0; i < q.FieldCount(); ++i)
            v.insert(q.Fields(i).FieldName(), q.Fields(i).Value());
        r.emplace_back(std::move(v));
        q.Next();
    }
    return r;
}

} // namespace qelt::nfe
