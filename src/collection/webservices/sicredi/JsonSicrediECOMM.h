#pragma once
#include <QString>

namespace qelt::collection::webservices {

// The JSON object text of the bank's e-commerce service: members in call order (a name may
// come twice), a member without a value written as null, numbers in general form with ".".
class TJsonSicrediECOMM {
public:
    TJsonSicrediECOMM& Add(const QString& nome, const QString& valor);
    TJsonSicrediECOMM& Add(const QString& nome, double valor);
    TJsonSicrediECOMM& Add(const QString& nome, int valor);
    TJsonSicrediECOMM& AddNull(const QString& nome);
    QString Texto() const { return u'{' + fMembros + u'}'; }

private:
    void Membro(const QString& nome, const QString& valorJson);
    QString fMembros;
};

} // namespace qelt::collection::webservices
