#pragma once
#include "fiscal/core/dfe/DocumentoListaDFe.h"
#include "fiscal/cte/CTe.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qelt::fiscal::cte {

class TCTeIniReader;
class TCTeIniWriter;
class TCTeR;
class TCTeW;
class TConhecimentos;
class TVizeCTe;
class EVizeCTeException;

// The types a document of the list is written with.
struct TFamiliaConhecimento {
    using TComponente = TVizeCTe;
    using TColecao = TConhecimentos;
    using TDoc = TCTe;
    using TWriter = TCTeW;
    using TReader = TCTeR;
    using TIniReader = TCTeIniReader;
    using TIniWriter = TCTeIniWriter;
    using TExcecao = EVizeCTeException;
    static TVizeCTe& Dono(const TConhecimentos& colecao);
    static const TProcCTe& Proc(const TCTe& doc) { return doc.procCTe; }
};

// One document of the CT-e list: its model with the XML writer and reader bound to it, its
// texts (generated, signed, the file it came from or went to) and the texts of the last
// alerts and failed checks. Generating, signing, checking, reading, saving, printing and
// mailing the document happen here.
class Conhecimento : public TDocumentoListaDFe<TFamiliaConhecimento> {
public:
    explicit Conhecimento(TConhecimentos& Collection);
    ~Conhecimento();

    TCTe& CTe() { return *doc_; }
    const TCTe& CTe() const { return *doc_; }

    void SetXML(const QString& valor) { LerXML(valor); }
    // Never signs by itself: empty until the document is signed or a signed text is read.
    const QString& XMLAssinado() const { return xmlAssinado_; }
    void SetXMLAssinado(const QString& valor) { xmlAssinado_ = valor; }
    QString NomeArqPDF;
    bool Confirmado() const;
    bool Processado() const;
    bool Cancelado() const;
    QString NumID() const;

    QString GerarXML();
    void Assinar();
    void Validar();
    bool VerificarAssinatura();
    bool ValidarRegrasdeNegocios();
    bool LerXML(const QString& AXML);
    // The document as CT-e INI text.
    QString GerarCTeIni();
    // Reads INI text (or the INI file it names) into the document, sets the component's kind
    // of document from what was read and generates the XML. True; failures raise.
    bool LerArqIni(const QString& AIniString);
    bool GravarXML(const QString& NomeArquivo = {}, const QString& PathArquivo = {});
    bool GravarStream(QIODevice& AStream);
    QString CalcularNomeArquivoCompleto(QString NomeArquivo = {}, QString PathArquivo = {});
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
                     bool EnviaPDF = true, const QStringList& sCC = {}, const QStringList& Anexos = {},
                     const QStringList& sReplyTo = {});
    void Imprimir();
    void ImprimirPDF();
    void ImprimirPDF(QIODevice& AStream);

private:
    // The document element and its name, as the document's own model and type say.
    QString NomeElemento() const;
    QString ElementoComNameSpace() const;
    void FalhaValidacao(const QString& prefixo, const QString& detalhe);
};

// The documents of the CT-e component, in insertion order, indexed from 0.
class TConhecimentos {
public:
    explicit TConhecimentos(TVizeCTe& AOwner) : owner_(AOwner) {}
    TConhecimentos(const TConhecimentos&) = delete;
    TConhecimentos& operator=(const TConhecimentos&) = delete;

    TVizeCTe& VIZeCTe() const { return owner_; }
    Conhecimento& Add();
    Conhecimento& Insert(int Index);
    Conhecimento& Items(int i) const;
    Conhecimento& operator[](int i) const { return Items(i); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }
    QString GetNamePath() const { return QStringLiteral("Conhecimento"); }

    void GerarCTe();
    void Assinar();
    void Validar();
    bool VerificarAssinatura(QString& Erros);
    bool ValidarRegrasdeNegocios(QString& Erros);
    bool LoadFromFile(const QString& CaminhoArquivo, bool AGerarCTe = false);
    bool LoadFromStream(QIODevice& AStream, bool AGerarCTe = false);
    bool LoadFromString(const QString& AXMLString, bool AGerarCTe = false);
    // Appends one document read from INI text; true when the list holds any.
    bool LoadFromIni(const QString& AIniString);
    // The first document as INI text; empty for an empty list.
    QString GerarIni();
    bool GravarXML(const QString& PathNomeArquivo = {});
    void Imprimir();
    void ImprimirPDF();
    void ImprimirPDF(QIODevice& AStream);

    // The first document whose key is the digits of that text; none, nullptr.
    Conhecimento* DaChave(const QString& AChave) const;

private:
    TVizeCTe& owner_;
    std::vector<std::unique_ptr<Conhecimento>> itens_;
};

// The XML text in the form the documents keep: declared UTF-8.
QString XmlCTeEmFormaUTF8(const QString& xml);
QString XmlCTeSemDeclaracao(const QString& xml);

} // namespace qelt::fiscal::cte
