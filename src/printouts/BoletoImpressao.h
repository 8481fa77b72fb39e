#pragma once
#include "collection/BoletoFC.h"

#include <QList>
#include <QPageSize>

class QPainter;

namespace qelt::printouts {

struct TDadosBoleto;

// The boleto printout: one drawing of the compensation form for all eleven layouts, which
// differ in what surrounds it. Prints to the printer, or by Filtro to a PDF (with PdfSenha
// applied), an HTML page or a JPG image named by NomeArquivo; NovaEscala, when
// AlterarEscalaPadrao is set, is the dots per inch of the HTML and JPG pictures.
class TVizeBoletoImpressao : public collection::TVizeBoletoFCClass {
public:
    void Imprimir() override;
    void Imprimir(QIODevice& AStream) override;

    // The PDF of the titles to print (one or all), password applied.
    QByteArray GerarPDFBytes();

private:
    struct TPagina {
        QList<int> titulos;
    };
    QList<int> TitulosAImprimir() const;
    QList<TPagina> Paginas(const QList<int>& titulos) const;
    QPageSize TamanhoPagina(const QList<TDadosBoleto>& dados, const TPagina& pagina) const;
    void DesenharPagina(QPainter& p, double pontosPorMm, const QList<TDadosBoleto>& dados,
                        const TPagina& pagina);
    QList<TDadosBoleto> Dados(const QList<int>& titulos);
    QList<QImage> Imagens(double pontosPorMm);
    void ImprimirNaImpressora();
};

} // namespace qelt::printouts
