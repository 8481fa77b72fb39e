/*
 * Presents a TDataSet to Qt views as a flat table. The dataset's signals drive it: opening or
 * closing resets the model and rebuilds columns_, while row signals become the matching insert,
 * remove and change notices. Reads go the other way, from a grid column through columns_ to a
 * field and then to RowValue, which leaves the dataset's cursor where it is. No row is copied
 * here, so the row count and the values are the dataset's at the moment of asking.
 */
#include "platform/data/DataSetModel.h"

#include <QFont>

namespace qelt::data {

TDataSetModel::TDataSetModel(TDataSet& dataSet, QObject* parent) : QAbstractTableModel(parent), ds_(dataSet) {
    rebuild();
    connect(&ds_, &TDataSet::Opened, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    });
    connect(&ds_, &TDataSet::Closed, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    });
    connect(&ds_, &TDataSet::RowsAppended, this, [this](int first, int last) {
        beginInsertRows({}, first, last);
        endInsertRows();
    });
    connect(&ds_, &TDataSet::RowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        endInsertRows();
    });
    connect(&ds_, &TDataSet::RowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        endRemoveRows();
    });
    connect(&ds_, &TDataSet::RowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
}

// Maps grid columns to field indexes. With fields 0, 1 and 2 and field 1 hidden, columns_ is {0,
// 2}, so grid column 1 shows field 2. A change to Visible shows up at the next opening or closing.
void TDataSetModel::rebuild() {
    columns_.clear();
    for (int i = 0; i < ds_.FieldCount(); ++i)
        if (ds_.Fields(i).Visible) columns_.push_back(i);
}

// Counts the rows fetched so far, not RecordCount, which would fetch every row. A valid parent
// gets 0 because a table's cells have no children.
int TDataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !ds_.Active() ? 0 : ds_.FetchedCount();
}

int TDataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

TField& TDataSetModel::FieldOfColumn(int column) const {
    return ds_.Fields(columns_.at(static_cast<size_t>(column)));
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TField& f = FieldOfColumn(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        // formatted by the field, so grids show what the screens show
        return f.TextoExibido(ds_.RowValue(index.row(), f.Index()));
    }
    case Qt::EditRole:
        return ds_.RowValue(index.row(), f.Index());
    case Qt::TextAlignmentRole: {
        const int id = f.DataType().id();
        const bool numeric = id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double ||
                             id == QMetaType::Short;
        return QVariant::fromValue(
            Qt::Alignment(numeric ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
        if (RowColors) {
            const auto [bg, fg] = RowColors(index.row());
            const QColor& c = role == Qt::BackgroundRole ? bg : fg;
            // An invalid colour falls through to the empty answer, which leaves the view its own
            // default; a screen can thus set the background alone.
            if (c.isValid()) return c;
        }
        return {};
    default:
        return {};
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::FontRole && orientation == Qt::Horizontal) {
        // With BoldTitleColumn at -1 no section matches, so no title is bold.
        if (section != BoldTitleColumn) return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return FieldOfColumn(section).DisplayLabel;
}

bool TDataSetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && ds_.CanFetchMore();
}

// Announces what one fetch added, from the counts around it: 50 rows before and 80 after give rows
// 50 to 79. A fetch that brings nothing announces nothing, since the range would be empty.
void TDataSetModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !ds_.CanFetchMore()) return;
    const int before = ds_.FetchedCount();
    ds_.FetchMore();
    const int after = ds_.FetchedCount();
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        endInsertRows();
    }
}

} // namespace qelt::data
