#pragma once
#include "platform/report/Expressao.h"
#include "platform/report/ModeloRelatorio.h"

#include <QMap>
#include <functional>
#include <vector>

class QPainter;

namespace qelt::data {
class TDataSet;
}

namespace qelt::report {

// A value a band printed, where it printed it: the spreadsheet export's raw material.
struct TCelulaRelatorio {
    int Banda = 0; // the printed band's sequence number
    double Y = 0, X = 0;
    QVariant Valor;
};

// Lays out the bands over the rows of the detail dataset, page by page. Run once without
// a painter to count the pages (and measure a receipt roll), then with one to draw.
class TRenderizador : public IContextoExpressao {
public:
    TRenderizador(const TModeloRelatorio& modelo, const QMap<QString, data::TDataSet*>& datasets,
                  const QMap<QString, QVariant>& variaveis);
    // painter == nullptr: layout only. novaPagina starts each page after the first.
    void Executar(QPainter* painter, double pontosPorMm, int totalPaginas,
                  const std::function<void()>& novaPagina);
    int Paginas() const { return pagina_; }
    // Gathers the values printed during Executar, the page header and column titles once and
    // no page footer, as a sheet wants them.
    void ColetarCelulas(std::vector<TCelulaRelatorio>* destino) { celulas_ = destino; }
    double AlturaUsada() const { return yMaximo_; } // mm, for a receipt roll

    QVariant Valor(const QString& nome) override;
    QVariant Agregado(const QString& funcao, const QString& campo) override;

private:
    void iniciaPagina(bool primeira);
    void fechaPagina();
    void cabe(double altura);
    void desenhaBanda(const TBandaRelatorio& banda);
    void desenhaDetalhe(const TBandaRelatorio& banda);
    void fechaColunas();
    void desenhaBandaEm(const TBandaRelatorio& banda, double y);
    void desenhaItem(const TItemRelatorio& item, double y);
    data::TDataSet* dataset(const QString& nome) const;

    const TModeloRelatorio& m_;
    const QMap<QString, data::TDataSet*>& datasets_;
    const QMap<QString, QVariant>& variaveis_;
    QPainter* p_ = nullptr;
    double ppm_ = 1;
    int total_ = 0;
    std::function<void()> novaPagina_;
    int pagina_ = 0;
    double y_ = 0, limite_ = 0, yMaximo_ = 0;
    int linha_ = 0;
    data::TDataSet* mestre_ = nullptr;
    std::vector<int>* escopo_ = nullptr; // rows the aggregates of the band being drawn read
    std::vector<int> todas_;
    std::vector<TCelulaRelatorio>* celulas_ = nullptr;
    int bandaAtual_ = 0;
    double dx_ = 0;          // the label column being drawn, mm from the left margin
    int coluna_ = 0;         // labels already in the open row
    double alturaLinha_ = 0; // that row's height
    bool coletaBanda_ = false;
};

} // namespace qelt::report
