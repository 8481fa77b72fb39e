#pragma once
#include <QString>

class QIODevice;

namespace qelt::fiscal {

class TSignature;
class TGeralConf;
struct TGeradorOpcoes;

// The texts one document of a model's list keeps beside its model: the XML as generated or
// read, the signed XML, the file it came from or went to, and the last alerts and failed
// checks.
class TDocumentoDFeTextos {
public:
    TDocumentoDFeTextos() = default;
    TDocumentoDFeTextos(const TDocumentoDFeTextos&) = delete;
    TDocumentoDFeTextos& operator=(const TDocumentoDFeTextos&) = delete;

    const QString& XMLOriginal() const { return xmlOriginal_; }
    // Stored declared UTF-8; the signed text follows when the text carries a signature.
    void SetXMLOriginal(const QString& valor);
    const QString& XML() const { return xmlOriginal_; }
    QString NomeArq;
    const QString& Alertas() const { return alertas_; }
    const QString& ErroValidacao() const { return erroValidacao_; }
    const QString& ErroValidacaoCompleto() const { return erroValidacaoCompleto_; }
    const QString& ErroRegrasdeNegocios() const { return erroRegras_; }

protected:
    ~TDocumentoDFeTextos() = default;

    // The generated text into a stream, a buffer emptied first.
    void EscreverXml(QIODevice& stream) const;
    // The signature of the signed text, as the document keeps it.
    void LerAssinatura(TSignature& s) const;
    // The generator's options every model takes from its general settings.
    static void AjustarGerador(TGeradorOpcoes& opcoes, const TGeralConf& geral);

    QString xmlOriginal_, xmlAssinado_, alertas_, erroValidacao_, erroValidacaoCompleto_, erroRegras_;
};

} // namespace qelt::fiscal
