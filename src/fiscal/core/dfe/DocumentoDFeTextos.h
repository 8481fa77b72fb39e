#pragma once
#include <QString>

namespace qelt::fiscal {

// The texts one document of a model's list keeps beside its model: the XML as generated or
// read, the signed XML, the file it came from or went to, and the last alerts and failed
// checks.
class TDocumentoDFeTextos {
public:
    TDocumentoDFeTextos() = default;
    TDocumentoDFeTextos(const TDocumentoDFeTextos&) = delete;
    TDocumentoDFeTextos& operator=(const TDocumentoDFeTextos&) = delete;

    const QString& XMLOriginal() const { return xmlOriginal_; }
    const QString& XML() const { return xmlOriginal_; }
    QString NomeArq;
    const QString& Alertas() const { return alertas_; }
    const QString& ErroValidacao() const { return erroValidacao_; }
    const QString& ErroValidacaoCompleto() const { return erroValidacaoCompleto_; }
    const QString& ErroRegrasdeNegocios() const { return erroRegras_; }

protected:
    ~TDocumentoDFeTextos() = default;

    QString xmlOriginal_, xmlAssinado_, alertas_, erroValidacao_, erroValidacaoCompleto_, erroRegras_;
};

} // namespace qelt::fiscal
