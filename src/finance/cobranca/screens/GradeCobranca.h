#pragma once
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QFileInfo>
#include <QStringList>
#include <QStyledItemDelegate>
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

// A column of file paths shown by the file's name: a list does not show the machine's folders.
class TNomeArquivoDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& valor, const QLocale&) const override {
        return QFileInfo(QString(valor.toString()).replace(u'\\', u'/')).fileName();
    }
};

// Puts the delegate on the data set's column (once the data set is open).
inline void MostraNomeArquivo(data::TDataSet& ds, QTableView* grade, const char* coluna,
                              QStyledItemDelegate* delegado) {
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (ds.Fields(i).FieldName() == QLatin1String(coluna)) grade->setItemDelegateForColumn(i, delegado);
}

} // namespace qelt::finance::cobranca
