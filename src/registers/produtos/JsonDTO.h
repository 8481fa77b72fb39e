#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <utility>
#include <vector>

namespace qelt::registers {

// Base of the small JSON records of the lookups: AsJson gives the text fields as a JSON
// object; SetAsJson fills them from an object (members matched without the leading F and
// without regard to case), hands an array to Items, takes null as nothing and refuses
// anything else with "The input value is not a valid Object". Dates travel in ISO 8601, UTC.
class TJsonDTO {
public:
    virtual ~TJsonDTO() = default;
    QString AsJson() const;
    void SetAsJson(const QString& texto);

protected:
    // The text fields, by their names ("FNome" ...).
    virtual std::vector<std::pair<QString, QString*>> Campos() = 0;
    // A record that keeps a list takes the array here; the others ignore it.
    virtual void Items(const QJsonArray& /*itens*/) {}

private:
    void preenche(const QJsonObject& o);
};

// The product data of the second lookup service.
class TDataLoadProduct : public TJsonDTO {
public:
    QString FCest_Codigo, FEmbalagem, FId_Categoria, FCategoria, FMarca, FNcm, FNome, FPeso,
        FQuantidadeEmbalagem;

protected:
    std::vector<std::pair<QString, QString*>> Campos() override;
};

} // namespace qelt::registers
