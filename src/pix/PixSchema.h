#pragma once
#include "pix/PixException.h"
#include "pix/PixJson.h"

#include <QString>
#include <memory>
#include <vector>

namespace qelt::pix {

// Base of every PIX API document. A schema writes its members into a JSON object and
// reads them back; nested schemas sit under their fixed object name and are left out
// when empty. Copy assignment copies the fields of a schema (nested objects and lists
// deeply) but keeps the object name and IsBacen of the target: that is `Assign`.
class TVizePIXSchema {
public:
    explicit TVizePIXSchema(QString objectName = {});
    virtual ~TVizePIXSchema();
    TVizePIXSchema(const TVizePIXSchema&) = delete;

    bool IsBacen() const { return isBacen_; }
    void SetIsBacen(bool value) { isBacen_ = value; }
    const QString& ObjectName() const { return objectName_; }

    QString AsJSON() const;
    void SetAsJSON(const QString& text);

    virtual void AssignSchema(const TVizePIXSchema& source);
    virtual void Clear();
    virtual bool IsEmpty() const;

    void WriteToJSon(TVizeJSONObject& object) const;
    void ReadFromJSon(const TVizeJSONObject& object);

    // The class name as the system spells it, for messages.
    QString ClassName() const;

protected:
    TVizePIXSchema& operator=(const TVizePIXSchema&) { return *this; }

    virtual void DoWriteToJSon(TVizeJSONObject& object) const;
    virtual void DoReadFromJSon(const TVizeJSONObject& object);

    [[noreturn]] void NotImplemented(const char* operation) const;

private:
    QString objectName_;
    bool isBacen_ = false;
};

// Base of the lists of schemas: owns its items.
class TVizePIXSchemaArray {
public:
    explicit TVizePIXSchemaArray(QString arrayName);
    virtual ~TVizePIXSchemaArray();
    TVizePIXSchemaArray(const TVizePIXSchemaArray&) = delete;
    TVizePIXSchemaArray& operator=(const TVizePIXSchemaArray& source);

    const QString& ArrayName() const { return arrayName_; }
    int Count() const { return static_cast<int>(items_.size()); }
    void Delete(int index);

    virtual void Clear();
    virtual TVizePIXSchema& NewSchema();
    virtual bool IsEmpty() const;
    virtual void Assign(const TVizePIXSchemaArray& source);
    virtual void WriteToJSon(TVizeJSONObject& object) const;
    virtual void ReadFromJSon(const TVizeJSONObject& object);

    QString AsJSON() const;
    void SetAsJSON(const QString& text);

protected:
    std::vector<std::unique_ptr<TVizePIXSchema>> items_;

private:
    QString arrayName_;
};

// The typed surface every concrete list shares.
template <class T> class TVizePIXSchemaList : public TVizePIXSchemaArray {
public:
    using TVizePIXSchemaArray::TVizePIXSchemaArray;
    using TVizePIXSchemaArray::operator=;

    T& Items(int index) const { return static_cast<T&>(*items_.at(index)); }
    void SetItems(int index, std::unique_ptr<T> item) { items_.at(index) = std::move(item); }
    virtual int Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return Count() - 1;
    }
    void Insert(int index, std::unique_ptr<T> item) {
        items_.insert(items_.begin() + index, std::move(item));
    }
    T& New() {
        auto item = std::make_unique<T>(QString());
        T& ref = *item;
        Add(std::move(item));
        return ref;
    }
    TVizePIXSchema& NewSchema() override { return New(); }
};

// Copies `source` into `target` when it is of the item class (or derived from it).
template <class T> void AssignIfSame(T& target, const TVizePIXSchema& source) {
    if (const T* same = dynamic_cast<const T*>(&source)) target.Assign(*same);
}

} // namespace qelt::pix
