#pragma once
#include "fiscal/core/xml/XmlDocument.h"

#include <QDateTime>
#include <QString>

namespace qelt::fiscal {

// The service-status request, shared by the document kinds (each passes its namespace,
// version and element-name suffix).
class TConsStatServ {
public:
    TConsStatServ(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg,
                  bool AGerarcUF)
        : Versao(AVersao), NameSpace(ANameSpace), tagGrupoMsg(AtagGrupoMsg), GerarcUF(AGerarcUF) {}

    TpcnTipoAmbiente tpAmb = taProducao;
    int cUF = 0;
    QString Versao;
    QString NameSpace;
    QString tagGrupoMsg;
    bool GerarcUF;

    QString GerarXML() const;
    QString ObterNomeArquivo() const;
};

// The service-status answer, read from the direct children of its root in any namespace.
class TRetConsStatServ {
public:
    explicit TRetConsStatServ(const QString& AtagGrupoMsg = {}) : tagGrupoMsg(AtagGrupoMsg) {}

    QString versao;
    TVizeTipoAmbiente tpAmb = taProducao;
    QDateTime dhRecbto;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString verAplic;
    int tMed = 0;
    QDateTime dhRetorno;
    QString xObs;
    QString tagGrupoMsg;
    QString XmlRetorno;

    bool LerXml();
};

} // namespace qelt::fiscal
