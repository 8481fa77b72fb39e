#pragma once
#include "fiscal/core/xml/GeradorCampo.h"
#include "fiscal/core/xml/XmlDocument.h"

#include <QStringList>
#include <memory>

namespace qelt::fiscal {

class TSignature;

struct TVizeXmlWriterOptions {
    virtual ~TVizeXmlWriterOptions() = default;
    QChar DecimalChar = u'.';
    bool SomenteValidar = false;
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    bool IdentarXML = false;
    bool SuprimirDecimais = false;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QString QuebraLinha = QStringLiteral(";");
};

// Base of the message writers that build their XML as a TVizeXmlDocument tree: the layout
// rules of TGerador applied to document nodes, which the caller attaches where they belong.
class TVizeXmlWriter {
public:
    TVizeXmlWriter();
    virtual ~TVizeXmlWriter();
    TVizeXmlWriter(const TVizeXmlWriter&) = delete;
    TVizeXmlWriter& operator=(const TVizeXmlWriter&) = delete;

    QStringList ListaDeAlertas;
    QString PrefixoPadrao;
    TVizeXmlDocument& Document() { return *document_; }
    // Created by CreateOptions on first use (a constructor cannot reach the subclass).
    TVizeXmlWriterOptions& Opcoes();

    virtual std::unique_ptr<TVizeXmlNode> CreateElement(const QString& AName,
                                                        const QString& ANamespace = QString(),
                                                        const QString& APrefix = QString());
    // One typed field node, not attached; none when nothing is to be written.
    virtual std::unique_ptr<TVizeXmlNode> AddNode(TpcnTipoCampo Tipo, const QString& ID, const QString& TAG,
                                                  int min, int max, int ocorrencias, const QVariant& valor,
                                                  const QString& Descricao = QString(),
                                                  bool ParseTextoXML = true,
                                                  const QString& Atributo = QString());
    virtual bool GerarXml() = 0;

    std::unique_ptr<TVizeXmlNode> AddNodeCNPJCPF(const QString& ID1, const QString& ID2,
                                                 const QString& CNPJCPF, bool obrigatorio = true,
                                                 bool PreencheZeros = true);
    // The writer keeps no group path: %TAGNIVEL% stays in the line as written.
    void wAlerta(const QString& ID, const QString& TAG, const QString& Descricao, const QString& Alerta);
    // The Signature element of the signature's values, not attached.
    std::unique_ptr<TVizeXmlNode> GerarSignature(const TSignature& signature);
    virtual QString ObterNomeArquivo() const { return QString(); }

protected:
    virtual std::unique_ptr<TVizeXmlWriterOptions> CreateOptions() const = 0;

private:
    std::unique_ptr<TVizeXmlDocument> document_;
    std::unique_ptr<TVizeXmlWriterOptions> opcoes_;
};

} // namespace qelt::fiscal
