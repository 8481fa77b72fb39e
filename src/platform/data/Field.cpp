/*
 * Turns the current row's value into typed, display and edit forms, and takes new values back. The
 * values themselves stay in the owning dataset, where every read and write reaches them by column
 * index. Writes go through SetValue, which converts, validates, stores and then notifies, in that
 * order. The typed readers choose their conversion by the type the variant actually holds, not by
 * the declared column type.
 */
#include "platform/data/Field.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/data/DataSet.h"

namespace qelt::data {

// DisplayLabel is declared before name_, so it copies name before the move empties it; swapping
// the declarations would leave the label blank.
TField::TField(TDataSet& owner, int index, QString name, QMetaType type, TFieldKind kind)
    : DisplayLabel(name), owner_(owner), index_(index), name_(std::move(name)), type_(type), kind_(kind) {}

QVariant TField::Value() const {
    return owner_.CurrentValue(index_);
}
QVariant TField::OldValue() const {
    return owner_.CurrentOldValue(index_);
}

void TField::SetValue(const QVariant& v) {
    // ReadOnly stops writes to data fields only: calculated and lookup fields still accept a
    // value.
    if (ReadOnly && kind_ == TFieldKind::fkData)
        throw Exception(QStringLiteral("O campo '%1' não pode ser modificado.").arg(DisplayLabel));
    QVariant value = v;
    // The conversion works on a copy because a failed convert clears its variant; the value then
    // goes on in its original type.
    if (value.isValid() && !value.isNull() && value.metaType() != type_ && type_.isValid()) {
        QVariant converted = value;
        if (converted.convert(type_)) value = converted;
    }
    // The validator sees the converted value and, by throwing, leaves the row untouched. OnChange
    // runs after the store, so it reads the new value.
    if (OnValidate) OnValidate(*this, value);
    owner_.SetCurrentValue(index_, value);
    if (OnChange) OnChange(*this);
}

bool TField::IsNull() const {
    const QVariant v = Value();
    return !v.isValid() || v.isNull();
}

QString TField::AsString() const {
    const QVariant v = Value();
    if (!v.isValid() || v.isNull()) return QString();
    if (v.metaType().id() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads as 0.3.
    if (v.metaType().id() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString("dd/MM/yyyy");
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString("dd/MM/yyyy HH:mm:ss");
    return v.toString();
}

int TField::AsInteger() const {
    const QVariant v = Value();
    // A double is rounded, so 2.7 gives 3. Text that is not a whole number gives 0.
    if (v.metaType().id() == QMetaType::Double) return qRound(v.toDouble());
    if (v.metaType().id() == QMetaType::QString || v.metaType().id() == QMetaType::QByteArray)
        return v.toString().trimmed().toInt();
    return v.toInt();
}

qint64 TField::AsLargeInt() const {
    return Value().toLongLong();
}

double TField::AsFloat() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QString) return QString(v.toString()).replace(',', '.').toDouble();
    return v.toDouble();
}

QDateTime TField::AsDateTime() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().startOfDay();
    // A bare time is placed on this fixed day, which is also what AsDate then returns.
    if (v.metaType().id() == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), v.toTime());
    return v.toDateTime();
}

QDate TField::AsDate() const {
    return AsDateTime().date();
}

bool TField::AsBoolean() const {
    const QVariant v = Value();
    // Text is compared here because QVariant's own toBool takes "N" as true. "S" must be upper
    // case.
    if (v.metaType().id() == QMetaType::QString)
        return v.toString() == "S" || v.toString() == "1" ||
               v.toString().compare("true", Qt::CaseInsensitive) == 0;
    return v.toBool();
}

QByteArray TField::AsBytes() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QString) return v.toString().toUtf8();
    return v.toByteArray();
}

QString TField::DisplayText() const {
    return IsNull() ? QString() : TextoExibido(Value());
}

QString TField::TextoExibido(const QVariant& v) const {
    if (!v.isValid() || v.isNull()) return QString();
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // A negative Scale means no fixed number of decimals.
        return Scale >= 0 ? br::FormataDecimal(v.toDouble(), Scale) : br::FormataDecimalLivre(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(DisplayFormat.isEmpty() ? QStringLiteral("dd/MM/yyyy") : DisplayFormat);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(DisplayFormat.isEmpty() ? QStringLiteral("dd/MM/yyyy HH:mm:ss")
                                                               : DisplayFormat);
    case QMetaType::QTime:
        return v.toTime().toString("HH:mm:ss");
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

QString TField::EditText() const {
    if (IsNull()) return QString();
    const QVariant v = Value();
    const int tipo = v.metaType().id();
    // Dates and other types are edited in AsString's form, so DisplayFormat has no effect here.
    if (tipo != QMetaType::Double && tipo != QMetaType::Float) return AsString();
    return Scale >= 0 ? br::FormataDecimalSemMilhar(v.toDouble(), Scale)
                      : br::FormataDecimalLivre(v.toDouble()).remove(u'.');
}

} // namespace qelt::data
