#pragma once
#include "platform/data/DataSet.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>

namespace qelt::data {

// Shows any dataset in a grid: one column per visible field, rows fetched on demand
// as the view scrolls, the current row followed, and row colours decided by the screen.
class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(TDataSet& dataSet, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    TField& FieldOfColumn(int column) const;
    // Row colours: background and text colour of a row, or invalid colours for the default.
    std::function<std::pair<QColor, QColor>(int row)> RowColors;
    // The column whose title is drawn bold (a list's search column); -1 for none.
    int BoldTitleColumn = -1;

private:
    void rebuild();
    TDataSet& ds_;
    std::vector<int> columns_;
};

} // namespace qelt::data
