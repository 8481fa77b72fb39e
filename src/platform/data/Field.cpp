#include "platform/data/Field.h"

#include "platform/data/DataSet.h"

#include <QLocale>

namespace qelt::data {

TField::TField(TDataSet& owner, int index, QString name, QMetaType type, TFieldKind kind)
    : DisplayLabel(name), owner_(owner), index_(index), name_(std::move(name)), type_(type), kind_(kind) {}

QVariant TField::Value() const { return owner_.CurrentValue(index_); }
QVariant TField::OldValue() const { return owner_.CurrentOldValue(index_); }

void TField::SetValue(const QVariant& v) {
    if (ReadOnly && kind_ == TFieldKind::fkData)
        throw Exception(QStringLiteral("O campo '%1' não pode ser modificado.").arg(DisplayLabel));
    QVariant value = v;
    if (value.isValid() && !value.isNull() && value.metaType() != type_ && type_.isValid()) {
        QVariant converted = value;
        if (converted.convert(type_)) value = converted;
    }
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
    if (v.metaType().id() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString("dd/MM/yyyy");
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString("dd/MM/yyyy HH:mm:ss");
    return v.toString();
}

int TField::AsInteger() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::Double) return qRound(v.toDouble());
    if (v.metaType().id() == QMetaType::QString || v.metaType().id() == QMetaType::QByteArray)
        return v.toString().trimmed().toInt();
    return v.toInt();
}

qint64 TField::AsLargeInt() const { return Value().toLongLong(); }

double TField::AsFloat() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QString) return QString(v.toString()).replace(',', '.').toDouble();
    return v.toDouble();
}

QDateTime TField::AsDateTime() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().startOfDay();
    if (v.metaType().id() == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), v.toTime());
    return v.toDateTime();
}

QDate TField::AsDate() const { return AsDateTime().date(); }

bool TField::AsBoolean() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QString) return v.toString() == "S" || v.toString() == "1" ||
                                                         v.toString().compare("true", Qt::CaseInsensitive) == 0;
    return v.toBool();
}

QByteArray TField::AsBytes() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QString) return v.toString().toUtf8();
    return v.toByteArray();
}

QString TField::DisplayText() const {
    if (IsNull()) return QString();
    const QVariant v = Value();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    switch (v.metaType().id()) {
    case QMetaType::Double:
        return Scale >= 0 ? br.toString(v.toDouble(), 'f', Scale) : br.toString(v.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return v.toDate().toString(DisplayFormat.isEmpty() ? QStringLiteral("dd/MM/yyyy") : DisplayFormat);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(DisplayFormat.isEmpty() ? QStringLiteral("dd/MM/yyyy HH:mm:ss")
                                                               : DisplayFormat);
    case QMetaType::QTime:
        return v.toTime().toString("HH:mm:ss");
    default:
        return AsString();
    }
}

} // namespace qelt::data
