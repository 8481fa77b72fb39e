/*
 * Holds the calendar of an immediate charge once, in a base class whose accessors are protected,
 * and lets two derived classes publish the ones their charge uses. Storage and JSON conversion sit
 * in the base, so both derived classes read and write the same members. A field is therefore kept
 * and written back even where the class gives no accessor for it.
 */
#pragma once
#include "pix/PixSchema.h"

namespace qelt::pix {

// Calendar of an immediate charge; the derived classes only choose what they expose.
class TVizePIXCalendarioCobBase : public TVizePIXSchema {
public:
    explicit TVizePIXCalendarioCobBase(const QString& objectName = QStringLiteral("calendario"));
    void Clear() override;
    bool IsEmpty() const override;
    void Assign(const TVizePIXCalendarioCobBase& source) { *this = source; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

    const QDateTime& criacao() const { return criacao_; }
    void setCriacao(const QDateTime& value) { criacao_ = value; }
    int criacao_Bias() const { return criacao_Bias_; }
    void setCriacao_Bias(int value) { criacao_Bias_ = value; }
    const QDateTime& apresentacao() const { return apresentacao_; }
    void setApresentacao(const QDateTime& value) { apresentacao_ = value; }
    int apresentacao_Bias() const { return apresentacao_Bias_; }
    void setApresentacao_Bias(int value) { apresentacao_Bias_ = value; }
    int expiracao() const { return expiracao_; }
    void setExpiracao(int value) { expiracao_ = value; }

private:
    // Assign picks up a new field by itself through the generated copy assignment; Clear, IsEmpty
    // and the two JSON methods must be extended by hand.
    QDateTime criacao_;
    int criacao_Bias_ = 0;
    QDateTime apresentacao_;
    int apresentacao_Bias_ = 0;
    int expiracao_ = 0;
};

// Publishes the expiry alone, so calling code has no setter for a creation date on a request.
class TVizePIXCalendarioCobSolicitada : public TVizePIXCalendarioCobBase {
public:
    using TVizePIXCalendarioCobBase::expiracao;
    using TVizePIXCalendarioCobBase::setExpiracao;
    using TVizePIXCalendarioCobBase::TVizePIXCalendarioCobBase;
};

// Publishes the creation date, its bias and the expiry; apresentacao is reachable only through
// JSON.
class TVizePIXCalendarioCobGerada : public TVizePIXCalendarioCobBase {
public:
    using TVizePIXCalendarioCobBase::criacao;
    using TVizePIXCalendarioCobBase::criacao_Bias;
    using TVizePIXCalendarioCobBase::expiracao;
    using TVizePIXCalendarioCobBase::setCriacao;
    using TVizePIXCalendarioCobBase::setCriacao_Bias;
    using TVizePIXCalendarioCobBase::setExpiracao;
    using TVizePIXCalendarioCobBase::TVizePIXCalendarioCobBase;
};

} // namespace qelt::pix
