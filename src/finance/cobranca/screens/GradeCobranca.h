#pragma once
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QStringList>
#include <QTableView>
#include <utility>
#include <vector>

namespace qelt::finance::cobranca {

using TColunasGrade = std::vector<std::pair<const char*, const char*>>; // column, caption

// Shows only the listed columns of an open data set, under their captions.
inline void RotulaGrade(data::TDataSet& ds, QTableView* grade, const TColunasGrade& colunas) {
    for (int i = 0; i < ds.FieldCount(); ++i) {
        data::TField& f = ds.Fields(i);
        bool listada = false;
        for (const auto& [coluna, titulo] : colunas)
            if (f.FieldName() == QLatin1String(coluna)) {
                f.DisplayLabel = QString::fromUtf8(titulo);
                listada = true;
            }
        grade->setColumnHidden(i, !listada);
    }
}

} // namespace qelt::finance::cobranca
