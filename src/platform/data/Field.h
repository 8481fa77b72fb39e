#pragma once
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>

namespace qelt::data {

class TDataSet;

enum class TFieldKind { fkData, fkCalculated, fkLookup };

// One column of a dataset. Values live in the dataset's row buffers; a field reads and
// writes the current row (or the edit buffer while inserting or editing).
class TField {
public:
    TField(TDataSet& owner, int index, QString name, QMetaType type, TFieldKind kind);

    const QString& FieldName() const { return name_; }
    QMetaType DataType() const { return type_; }
    TFieldKind Kind() const { return kind_; }
    int Index() const { return index_; }
    TDataSet& DataSet() const { return owner_; }

    QString DisplayLabel;
    bool Required = false;
    bool ReadOnly = false;
    bool Visible = true;
    int Size = 0;   // characters of a text column
    int Scale = -1; // decimals of a numeric column, -1 when not numeric
    QString Origin; // table the column comes from; empty for expressions
    bool InKey = false;
    QString DisplayFormat; // e.g. "0.00" or "dd/MM/yyyy"

    // Lookup fields: the value of ResultField in LookupDataSet's row whose LookupKeyField
    // equals this dataset's KeyField.
    TDataSet* LookupDataSet = nullptr;
    QString KeyField, LookupKeyField, ResultField;

    std::function<void(TField&)> OnChange;
    std::function<void(TField&, const QVariant&)> OnValidate; // throw to refuse

    QVariant Value() const;
    QVariant OldValue() const;
    void SetValue(const QVariant& v);
    bool IsNull() const;
    void Clear() { SetValue(QVariant()); }

    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    double AsCurrency() const { return AsFloat(); }
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    // The current value as grids, labels and screens show it.
    QString DisplayText() const;
    // Any value of this column so: numbers with the column's decimals in the pt-BR form.
    QString TextoExibido(const QVariant& v) const;
    // The current value as typed into an edit: the same numbers without thousands points.
    QString EditText() const;

    void SetAsString(const QString& v) { SetValue(v); }
    void SetAsInteger(int v) { SetValue(v); }
    void SetAsFloat(double v) { SetValue(v); }
    void SetAsDateTime(const QDateTime& v) { SetValue(v); }

private:
    TDataSet& owner_;
    int index_;
    QString name_;
    QMetaType type_;
    TFieldKind kind_;
};

} // namespace qelt::data
