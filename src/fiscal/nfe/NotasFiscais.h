#pragma once
#include "fiscal/nfe/NotaFiscal.h"

#include <QIODevice>
#include <QString>
#include <memory>
#include <vector>

namespace qelt::fiscal::nfe {

class TVizeDFeDANFeReport;

// The notes of the NF-e component, in insertion order, indexed from 0.
class TNotasFiscais {
public:
    explicit TNotasFiscais(TVizeNFe& AOwner) : owner_(AOwner) {}
    TNotasFiscais(const TNotasFiscais&) = delete;
    TNotasFiscais& operator=(const TNotasFiscais&) = delete;

    TVizeNFe& VIZeNFe() const { return owner_; }
    NotaFiscal& Add();
    NotaFiscal& Insert(int Index);
    NotaFiscal& Items(int i) const;
    NotaFiscal& operator[](int i) const { return Items(i); }
    int Count() const { return int(notas_.size()); }
    void Clear() { notas_.clear(); }

    void GerarNFe();
    void Assinar();
    void Validar();
    bool VerificarAssinatura(QString& Erros);
    bool ValidarRegrasdeNegocios(QString& Erros);
    bool LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFe = false);
    bool LoadFromStream(QIODevice& Stream, bool AGerarNFe = false);
    bool LoadFromString(QString AXMLString, bool AGerarNFe = false);
    // A text from outside (a supplier's note, a batch's file, a downloaded note) named `nome`:
    // each note checked against the schema of its version before it is read.
    bool LoadFromStringDeFora(const QString& AXMLString, const QString& nome);
    // A file from outside, read as LoadFromFile does and checked as above.
    bool LoadFromFileDeFora(const QString& CaminhoArquivo);
    bool GravarXML(const QString& APathNomeArquivo = {});
    // A note that fails to read is taken out of the list again.
    bool LoadFromIni(const QString& AIniString);
    QString GerarIni();
    bool GravarTXT(const QString& APathNomeArquivo = {});
    void Imprimir();
    void ImprimirCancelado();
    void ImprimirResumido();
    void ImprimirPDF();
    void ImprimirPDF(QIODevice& Stream);
    void ImprimirResumidoPDF();
    void ImprimirResumidoPDF(QIODevice& Stream);

private:
    bool CarregarArquivo(const QString& CaminhoArquivo, bool AGerarNFe, bool deFora);
    TVizeDFeDANFeReport& DANFE() const;

    TVizeNFe& owner_;
    std::vector<std::unique_ptr<NotaFiscal>> notas_;
};

} // namespace qelt::fiscal::nfe
