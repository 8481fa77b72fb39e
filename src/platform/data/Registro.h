#pragma once
#include <QDate>
#include <QString>
#include <QVariantMap>

namespace qelt::data {

// One row by column name, as read or as just written: what services and screens pass
// between them. Missing columns read as empty or 0.
class TRegistro {
public:
    TRegistro() = default;
    explicit TRegistro(QVariantMap valores) : v_(std::move(valores)) {}

    double N(const QString& c) const { return v_.value(c).toDouble(); }
    int I(const QString& c) const { return v_.value(c).toInt(); }
    QString S(const QString& c) const { return v_.value(c).toString(); }
    QDate D(const QString& c) const { return v_.value(c).toDate(); }
    QVariant V(const QString& c) const { return v_.value(c); }
    bool Tem(const QString& c) const { return v_.contains(c); }
    bool Vazia() const { return v_.isEmpty(); }
    void Set(const QString& c, const QVariant& valor) { v_[c] = valor; }
    const QVariantMap& Valores() const { return v_; }

private:
    QVariantMap v_;
};

} // namespace qelt::data
