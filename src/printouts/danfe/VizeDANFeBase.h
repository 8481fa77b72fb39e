#pragma once
#include "fiscal/nfe/DANFeReport.h"
#include "printouts/danfe/ConteudoDANFE.h"
#include "printouts/danfe/SaidaImpressao.h"

#include <QIODevice>
#include <vector>

namespace qelt::printouts::danfe {

// What every printout component of notes shares: the printing program's texts, the tax
// burden and cancelled mark of the next print, where PDFs go, and the A4 prints of events
// and voidings. A subclass lays out the note.
class TVizeDANFeBase : public fiscal::nfe::TVizeDFeDANFeReport {
public:
    QString Logo;
    QString Sistema;
    QString Site;
    QString PathPDF;       // folder of the PDFs; empty: the current folder
    TMargensDANFE Margens; // the layout's own where negative
    TCasasDANFE Casas;     // quantity and unit-price decimals; the layout's own where negative
    double vTribFed = 0, vTribEst = 0, vTribMun = 0;
    bool Cancelada = false; // the next prints carry the cancelled mark
    bool MostraPreview = false;
    QString Impressora; // empty: the system's default printer
    int NumCopias = 1;

    void ImprimirDANFE(fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirDANFECancelado(fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirDANFEResumido(fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirDANFEPDF(fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirDANFEPDF(QIODevice& Stream, fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirDANFEResumidoPDF(fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirDANFEResumidoPDF(QIODevice& Stream, fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirEVENTO(fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirEVENTOPDF(fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirINUTILIZACAO(fiscal::nfe::TNFe* NFe = nullptr) override;
    void ImprimirINUTILIZACAOPDF(fiscal::nfe::TNFe* NFe = nullptr) override;

    // The content of a note with this component's texts, totals and marks.
    TConteudoDANFE Conteudo(const fiscal::nfe::TNFe& NFe, bool resumido, bool cancelada) const;

protected:
    enum class TDestino { dsImpressora, dsPDF, dsStream };
    // Prints one note to the destination; dsPDF sets ArquivoPDF.
    virtual void ImprimirNota(const TConteudoDANFE& conteudo, TDestino destino, QIODevice* stream) = 0;
    // The event prints (A4 by default).
    virtual void ImprimirEventos(fiscal::nfe::TNFe* NFe, bool pdf);
    void Enviar(TImpressao& impressao, TDestino destino, QIODevice* stream, const QString& arquivoPDF);
    QString CaminhoPDF(const QString& nome) const;

private:
    std::vector<const fiscal::nfe::TNFe*> Notas(fiscal::nfe::TNFe* NFe) const;
    void ImprimirNotas(fiscal::nfe::TNFe* NFe, bool resumido, bool cancelada, TDestino destino,
                       QIODevice* stream);
    void ImprimirInutilizacao(bool pdf);
};

} // namespace qelt::printouts::danfe
