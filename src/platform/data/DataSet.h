#pragma once
#include "platform/Exception.h"
#include "platform/data/Field.h"

#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace qelt::data {

enum class TDataSetState { dsInactive, dsBrowse, dsInsert, dsEdit };

// The dataset of the screens and data modules: fields by name, a current row, states,
// events and write-back. Rows are buffered client-side, so a commit never closes it.
// Without SQL (TMemDataSet) it is an in-memory table; TQuery adds the database.
class TDataSet : public QObject {
    Q_OBJECT
public:
    using TDataSetEvent = std::function<void(TDataSet&)>;
    using Row = std::vector<QVariant>;

    explicit TDataSet(QObject* parent = nullptr);
    ~TDataSet() override;

    // Field definitions: made by Open for a query, by the caller for an in-memory set.
    TField& AddField(const QString& name, QMetaType type, TFieldKind kind = TFieldKind::fkData);
    TField& AddCalculatedField(const QString& name, QMetaType type);
    TField& AddLookupField(const QString& name, QMetaType type, const QString& keyField, TDataSet& lookup,
                           const QString& lookupKeyField, const QString& resultField);
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int i) const { return *fields_.at(static_cast<size_t>(i)); }
    TField* FindField(const QString& name) const;
    TField& FieldByName(const QString& name) const; // throws when missing
    QVariant FieldValues(const QString& name) const { return FieldByName(name).Value(); }
    // The current row's text of a field; empty when closed, empty or without that field.
    QString TextoCampo(const QString& name) const;

    void Open();
    void Close();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    TDataSetState State() const { return state_; }
    void Refresh();

    // Navigation
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    int RecNo() const { return current_ + 1; } // 1-based; 0 when empty
    void SetRecNo(int recNo);
    int RecordCount(); // fetches every row
    int FetchedCount() const { return static_cast<int>(rows_.size()); }
    bool Locate(const QString& fieldNames, const QVariantList& values, bool caseInsensitive = false,
                bool partialKey = false);
    bool Locate(const QString& fieldName, const QVariant& value) {
        return Locate(fieldName, QVariantList{value});
    }
    // Reads a row without moving the cursor (grids, lookups).
    QVariant RowValue(int row, int field);

    // Editing
    void Append();
    void Insert() { Append(); }
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return modified_; }
    void CheckBrowseMode(); // posts a pending insert or edit

    // Rows fetched on demand (TQuery); an in-memory set has all rows.
    virtual bool CanFetchMore() const { return false; }
    virtual void FetchMore() {}

    // Events
    TDataSetEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetEvent OnNewRecord, BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetEvent BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    TDataSetEvent BeforeScroll, AfterScroll, OnCalcFields;

    // Internals used by TField
    QVariant CurrentValue(int field) const;
    QVariant CurrentOldValue(int field) const;
    void SetCurrentValue(int field, const QVariant& v);

signals:
    void Opened();
    void Closed();
    void RowsAppended(int first, int last);
    void RowChanged(int row);
    void RowInserted(int row);
    void RowRemoved(int row);
    void CurrentChanged(int row);
    void StateChanged();

protected:
    // Hooks of the concrete datasets.
    virtual void DoOpen() {} // defines fields (if not defined) and fetches the first rows
    virtual void DoClose() {}
    virtual void ApplyInsert(Row& /*values*/) {} // may fill keys drawn by the database
    virtual void ApplyUpdate(const Row& /*oldValues*/, const Row& /*values*/) {}
    virtual void ApplyDelete(const Row& /*values*/) {}
    void AppendFetchedRow(Row row);
    void ClearFields();
    bool FieldsDefined() const { return !fields_.empty(); }
    std::vector<Row>& Rows() { return rows_; }
    void SetState(TDataSetState s);
    void ComputeCalcFields(Row& row);
    bool changedColumn(int field) const;

private:
    void scrollTo(int row);
    void ensureFetched(int row);

    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<Row> rows_;
    Row editBuffer_;
    Row oldBuffer_;
    std::vector<bool> changed_;
    int current_ = -1;
    int savedCurrent_ = -1; // where the cursor was before Append
    bool eof_ = true;
    bool bof_ = true;
    bool modified_ = false;
    Row* calculatingRow_ = nullptr;
    TDataSetState state_ = TDataSetState::dsInactive;
};

// An in-memory dataset: the same interface, no SQL.
class TMemDataSet : public TDataSet {
    Q_OBJECT
public:
    using TDataSet::TDataSet;
    void CreateDataSet() { Open(); }
    void EmptyDataSet();
    // Closed and without fields, to be defined again (a copy of another set's columns).
    void RedefineCampos() {
        Close();
        ClearFields();
    }
};

} // namespace qelt::data
