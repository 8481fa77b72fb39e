#pragma once
#include "platform/report/ModeloRelatorio.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace qelt::data {
class TDataSet;
}

namespace qelt::nfce {

// A report of several pages, each a band layout of its own over its own dataset, printed
// one after the other; a page may be hidden. The first page may be the data page, which
// holds no layout and is never printed.
//
// The NFC-e list report is built in (a data page, then "RESUMIDO", "Detalhado" and "TIPO DE
// TRIBUTAÇÃO"); the template file replaces it when it loads. A template lists its pages
// under "paginas" (an entry {"dados": true} is the data page; "visivel": false hides one;
// "pagina" and "fonte" default to the file's), or is one page as a whole.
class TRelatorioPaginasNFCe {
public:
    struct TPagina {
        report::TModeloRelatorio Modelo;
        bool Dados = false;
        bool Visivel = true;
    };
    std::vector<TPagina> Paginas;
    QString Arquivo; // the template loaded; empty for the built-in report

    void CarregaEmbutido();
    // Loads the template by name from the report folder; raises when it is missing or malformed.
    void LoadFromFile(const QString& nome);
    void LoadFromJson(const QByteArray& json, const QString& nome);
    // Page by index, the data page counted; out of range: nothing.
    void MostraPagina(int indice, bool visivel);

    void RegistrarDataSet(const QString& nome, data::TDataSet& dataSet) {
        datasets_[nome.toUpper()] = &dataSet;
    }
    void Variavel(const QString& nome, const QVariant& valor) { variaveis_[nome.toUpper()] = valor; }

    // Pages the visible layouts print.
    int PrepareReport();
    void ExportarPDF(const QString& arquivo);
    // The modal preview.
    void ShowReport();

private:
    std::vector<const report::TModeloRelatorio*> visiveis() const;
    void desenha(QPainter& p, QPagedPaintDevice& d, double pontosPorMm);
    QMap<QString, data::TDataSet*> datasets_;
    QMap<QString, QVariant> variaveis_;
};

} // namespace qelt::nfce
