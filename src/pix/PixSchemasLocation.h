/*
 * Declares the location of a charge as one base that stores and converts all fields, plus two
 * classes that widen access to them. The charge type is public in the base, while the remaining
 * accessors are protected until a derived class lifts them. What a class exposes has no effect on
 * what it reads, writes or copies.
 */
#pragma once
#include "pix/PixSchema.h"

namespace qelt::pix {

// Location of a charge; the derived classes only choose what they expose.
class TVizePIXLocationBase : public TVizePIXSchema {
public:
    explicit TVizePIXLocationBase(const QString& objectName = QStringLiteral("loc"));
    void Clear() override;
    bool IsEmpty() const override;
    void Assign(const TVizePIXLocationBase& source) { *this = source; }

    // Public here, so both derived classes offer the charge type without a using declaration.
    TVizePIXTipoCobranca tipoCob() const { return tipoCob_; }
    void setTipoCob(TVizePIXTipoCobranca value) { tipoCob_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

    qint64 id() const { return id_; }
    void setId(qint64 value) { id_ = value; }
    const QString& txId() const { return txId_; }
    void setTxId(const QString& value);
    const QString& location() const { return location_; }
    void setLocation(const QString& value) { location_ = value; }
    const QDateTime& criacao() const { return criacao_; }
    // Leaves the bias untouched. A caller that sets a creation date must also call
    // setCriacao_Bias, or the date is written with the old bias.
    void setCriacao(const QDateTime& value) { criacao_ = value; }
    int criacao_Bias() const { return criacao_Bias_; }
    void setCriacao_Bias(int value) { criacao_Bias_ = value; }

private:
    // Zero means that no id is given, and IsEmpty tests for it.
    qint64 id_ = 0;
    TVizePIXTipoCobranca tipoCob_ = tcoNenhuma;
    QDateTime criacao_;
    int criacao_Bias_ = 0;
    QString txId_;
    QString location_;
};

// Lets a charge request point to a location by id. A txid or address received in JSON is kept and
// written again, though callers of this class can't see it.
class TVizePIXLocationCobSolicitada : public TVizePIXLocationBase {
public:
    using TVizePIXLocationBase::id;
    using TVizePIXLocationBase::setId;
    using TVizePIXLocationBase::TVizePIXLocationBase;
};

// Opens all the fields of the base. It adds no data, so it can be assigned to and from the other
// location class through Assign.
class TVizePIXLocationCompleta : public TVizePIXLocationBase {
public:
    using TVizePIXLocationBase::criacao;
    using TVizePIXLocationBase::criacao_Bias;
    using TVizePIXLocationBase::id;
    using TVizePIXLocationBase::location;
    using TVizePIXLocationBase::setCriacao;
    using TVizePIXLocationBase::setCriacao_Bias;
    using TVizePIXLocationBase::setId;
    using TVizePIXLocationBase::setLocation;
    using TVizePIXLocationBase::setTxId;
    using TVizePIXLocationBase::TVizePIXLocationBase;
    using TVizePIXLocationBase::txId;
};

} // namespace qelt::pix
