#pragma once
#include <QString>

// The address groups the NF-e and CT-e layouts share, tag for tag. Each model's group
// derives from one of them and adds its own tags (telephone, the holder of a place); the
// writers and readers name every tag, so the order of the members is no order of the XML.
namespace qelt::fiscal {

// The street and town: every address and place of the layouts starts with these.
struct TLogradouroDFe {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0; // the IBGE code (9999999 abroad)
    QString xMun;
    QString UF; // the state abbreviation ("EX" abroad)
    bool operator==(const TLogradouroDFe&) const = default;
};

// The street and town with postal code and country.
struct TEnderecoDFe : TLogradouroDFe {
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    bool operator==(const TEnderecoDFe&) const = default;
};

} // namespace qelt::fiscal
