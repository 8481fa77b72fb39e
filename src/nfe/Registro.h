#pragma once
#include "platform/Exception.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace qelt::data {
class TConnection;
}

namespace qelt::nfe {

// A refusal of the note rules, with the message the screen shows.
class ENFe : public Exception {
public:
    using Exception::Exception;
};

// One row of an NF-e table by column name. Missing columns read as empty or 0.
class TLinhaNFe {
public:
    TLinhaNFe() = default;
    explicit TLinhaNFe(QVariantMap valores) : v_(std::move(valores)) {}

    double N(const QString& c) const { return v_.value(c).toDouble(); }
    int I(const QString& c) const { return v_.value(c).toInt(); }
    QString S(const QString& c) const { return v_.value(c).toString(); }
    QDate D(const QString& c) const { return v_.value(c).toDate(); }
    QVariant V(const QString& c) const { return v_.value(c); }
    bool Tem(const QString& c) const { return v_.contains(c); }
    void Set(const QString& c, const QVariant& valor) { v_[c] = valor; }
    const QVariantMap& Valores() const { return v_; }

private:
    QVariantMap v_;
};

// The rows of a read with its parameters bound, each by column name.
std::vector<TLinhaNFe> LinhasNFe(data::TConnection& banco, const QString& sql, const QVariantMap& params);

} // namespace qelt::nfe
