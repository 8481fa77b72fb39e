#pragma once
#include <QMap>
#include <QString>

namespace qelt::pix {

// One TLV field of an EMV payload: two-digit id, two-digit length, value.
class TVizeTLV {
public:
    TVizeTLV() = default;

    int T() const { return t_; }
    void SetT(int id) { t_ = id; }
    const QString& V() const { return v_; }
    void SetV(const QString& value) { v_ = value.left(99); }
    int L() const { return static_cast<int>(v_.size()); }

    QString AsString() const;
    void SetAsString(const QString& text); // throws "String TLV inválida", leaving the field cleared

    void Clear();
    void Assign(const TVizeTLV& source) { *this = source; }

private:
    int t_ = 0;
    QString v_;
};

// A set of id/value pairs (ids 0 to 99) that assembles to a TLV run in id order.
class TVizeEMVList {
public:
    TVizeEMVList() = default;
    virtual ~TVizeEMVList() = default;

    QString GetValueID(int id) const;
    void SetValueID(int id, const QString& value); // an empty value removes the id
    int Count() const { return static_cast<int>(pairs_.size()); }

    virtual QString AsString();
    virtual void SetAsString(const QString& text);
    virtual void Clear();

    void Assign(const TVizeEMVList& source) { pairs_ = source.pairs_; }

protected:
    static void CheckID(int id);

private:
    QMap<int, QString> pairs_; // ordered by id, which is the assembly order
};

} // namespace qelt::pix
