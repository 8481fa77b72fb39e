#pragma once
#include "platform/report/ModeloRelatorio.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace qelt::data {
class TDataSet;
}

class QPrintPreviewDialog;

namespace qelt::report {

// A preview window that opens readable: most of the screen, the page as wide as the window
// (a receipt roll fitted whole was a sliver at a few per cent).
void PreparaPrevia(QPrintPreviewDialog& dialogo);

// A band report: a template from the Relatorio folder, the datasets it reads bound by
// name ("frxDBEmpresa", "frxDBGrupo", ...) and the variables it shows.
class TRelatorio {
public:
    TModeloRelatorio Modelo;
    QString Arquivo; // the template file loaded; empty while none is
    // The printer the preview prints on, by name; empty: the system's default one.
    QString Impressora;

    // The file for a report name as the code asks for it ("RelGrupo", or the old form
    // "\Relatorio\RelGrupo.fr3"): <program folder>/Relatorio/RelGrupo.qrel.
    static QString CaminhoModelo(const QString& nome);
    // Loads the template by name. A missing file is not an error for the caller: it is
    // logged and false is returned. A malformed one raises.
    bool LoadFromFile(const QString& nome);
    void LoadFromJson(const QByteArray& json, const QString& nome = "memoria");

    void RegistrarDataSet(const QString& nome, data::TDataSet& dataSet);
    void Variavel(const QString& nome, const QVariant& valor) { variaveis_[nome.toUpper()] = valor; }
    // What the calling screen bound, by upper-case name: the designer offers their fields and
    // previews with them.
    const QMap<QString, data::TDataSet*>& DataSets() const { return datasets_; }
    QString NomeDataSet(const QString& maiusculo) const { return nomes_.value(maiusculo, maiusculo); }
    const QMap<QString, QVariant>& Variaveis() const { return variaveis_; }

    // Lays the report out and returns its page count.
    int PrepareReport();
    void ExportarPDF(const QString& arquivo);
    // The report as one sheet: each printed line of a band a row, each item position a
    // column; numbers and dates stay numbers and dates. Raises on a file it cannot write.
    void ExportarXlsx(const QString& arquivo);
    // Each page as a JPEG picture: the first under the name given, the next ones with "_2",
    // "_3"... before the extension. Returns the files written; raises on one it cannot write.
    QStringList ExportarJpeg(const QString& arquivo, int dpi = 150);
    void Imprimir(QPrinter& printer);
    // Runs with every printer a report is about to print on or preview, its setup done, and the
    // printer's name asked for (a name the system does not know leaves the printer's own empty):
    // a test without printers sends the pages to a PDF there. Returns the one it replaces.
    using TPreparaImpressora = std::function<void(QPrinter&, const QString& impressora)>;
    static TPreparaImpressora SetPreparaImpressora(TPreparaImpressora f);
    // Preview window with printing (a modal dialog through the platform's modal hook).
    void ShowReport();

private:
    void configurarPagina(QPagedPaintDevice& dispositivo, double alturaBobina);
    QMap<QString, data::TDataSet*> datasets_; // upper-case names
    QMap<QString, QString> nomes_;            // each as the screen wrote it
    QMap<QString, QVariant> variaveis_;
};

} // namespace qelt::report
