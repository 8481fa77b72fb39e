#pragma once
#include "fiscal/core/dfe/DocumentoListaDFe.h"
#include "fiscal/nfe/modelo/NFe.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>

namespace qelt::fiscal::nfe {

class TNFeR;
class TNFeIniReader;
class TNFeIniWriter;
class TNFeW;
class TNotasFiscais;
class TVizeNFe;
class EVizeNFeException;

// The types a document of the list is written with.
struct TFamiliaNotaFiscal {
    using TComponente = TVizeNFe;
    using TColecao = TNotasFiscais;
    using TDoc = TNFe;
    using TWriter = TNFeW;
    using TReader = TNFeR;
    using TIniReader = TNFeIniReader;
    using TIniWriter = TNFeIniWriter;
    using TExcecao = EVizeNFeException;
    static TVizeNFe& Dono(const TNotasFiscais& colecao);
    static const TProcNFe& Proc(const TNFe& doc) { return doc.procNFe; }
};

// One note of the note list: its model with the XML writer and reader bound to it, and its
// XML texts (generated, signed, the file it came from or went to) with the texts of the
// last alerts and errors. Generating, signing, checking, reading, saving, printing and
// mailing the note happen here.
class NotaFiscal : public TDocumentoListaDFe<TFamiliaNotaFiscal> {
public:
    explicit NotaFiscal(TNotasFiscais& Collection);
    ~NotaFiscal();

    TNFe& NFe() { return *doc_; }
    const TNFe& NFe() const { return *doc_; }

    void SetXML(const QString& valor) { LerXML(valor); }
    // Signs the note first when there is no signed text yet.
    QString XMLAssinado();
    bool Confirmada() const;
    bool Processada() const;
    bool Cancelada() const;
    QString NumID() const;

    QString GerarXML();
    // The same run with the TXT layout filled; returns the TXT text.
    QString GerarTXT();
    bool GravarTXT(const QString& NomeArquivo = {}, const QString& PathArquivo = {});
    // Reads the note INI exchange format (text or file name) and generates the XML.
    bool LerArqIni(const QString& AIniString);
    QString GerarNFeIni();
    void Assinar();
    void Validar();
    bool VerificarAssinatura();
    bool ValidarRegrasdeNegocios();
    bool LerXML(const QString& AXML);
    bool GravarXML(const QString& NomeArquivo = {}, const QString& PathArquivo = {});
    bool GravarStream(QIODevice& Stream);
    QString CalcularNomeArquivoCompleto(QString NomeArquivo = {}, QString PathArquivo = {});
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
                     bool EnviaPDF = true, const QStringList& sCC = {}, const QStringList& Anexos = {},
                     const QStringList& sReplyTo = {});
    void Imprimir();
    void ImprimirPDF();
    bool ImprimirPDF(QIODevice& Stream);

private:
    QString CalcularPathArquivo();
    void GerarComOpcoes(bool txt);
    QString TextoParaConferir() const;
    void ExigirDANFE() const;
};

// The XML text in the form the notes keep: declared UTF-8.
QString XmlEmFormaUTF8(const QString& xml);

} // namespace qelt::fiscal::nfe
