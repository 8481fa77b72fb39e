#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qelt::fiscal {

inline const QString kNameSpaceGTIN = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// The GTIN register query (consGTIN, layout 1.00).
class TConsGTIN {
public:
    QString GTIN;
    QString Versao = QStringLiteral("1.00");

    // Raises when the code is not 8, 12, 13 or 14 digits.
    QString GerarXML() const;
};

// The answer (retConsGTIN): status, and the product registered for the code.
class TRetConsGTIN {
public:
    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime dhResp;
    QString GTIN;
    int tpGTIN = 0;
    QString xProd;
    QString NCM;
    QStringList CEST;
    QString XmlRetorno;

    // Reads XmlRetorno; false when it holds no retConsGTIN.
    bool LerXML();
};

} // namespace qelt::fiscal
