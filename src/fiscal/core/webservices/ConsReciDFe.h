#pragma once
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/core/xml/Leitor.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace qelt::fiscal {

// The receipt query of an asynchronous batch; tagGrupoMsg names the document kind ("NFe").
class TConsReciDFe {
public:
    TConsReciDFe(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg)
        : Versao(AVersao), NameSpace(ANameSpace), tagGrupoMsg(AtagGrupoMsg) {}

    TGerador Gerador;
    TpcnTipoAmbiente tpAmb = taProducao;
    QString nRec;
    QString Versao;
    QString NameSpace;
    QString tagGrupoMsg;

    // True when the writer raised no alert; the text is written either way.
    bool GerarXML();
    QString ObterNomeArquivo() const;
};

// One authorisation protocol of a processed batch.
struct TProtDFeCollectionItem {
    QString Id;
    TpcnTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString XMLprotDFe;
    int cMsg = 0;
    QString xMsg;
};

class TProtDFeCollection {
public:
    TProtDFeCollectionItem& New() { return *itens_.emplace_back(std::make_unique<TProtDFeCollectionItem>()); }
    TProtDFeCollectionItem& Items(int i) const { return *itens_.at(static_cast<size_t>(i)); }
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    std::vector<std::unique_ptr<TProtDFeCollectionItem>> itens_;
};

// The receipt-query answer; the protocols are read only for a processed batch (104).
class TRetConsReciDFe {
public:
    explicit TRetConsReciDFe(const QString& AtagGrupoMsg) : tagGrupoMsg(AtagGrupoMsg) {}

    TLeitor Leitor;
    QString versao;
    TpcnTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    QString nRec;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0;
    QString xMsg;
    TProtDFeCollection ProtDFe;
    QString tagGrupoMsg;

    bool LerXML();
};

} // namespace qelt::fiscal
