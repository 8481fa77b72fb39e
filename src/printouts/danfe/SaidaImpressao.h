#pragma once
#include <QSizeF>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;

namespace qelt::report {
class TRelatorio;
}

namespace qelt::printouts::danfe {

// Where a printout goes: a PDF file, a PDF into a stream, a printer, or the preview.
class TImpressao {
public:
    virtual ~TImpressao() = default;
    virtual void GerarPDF(const QString& arquivo) = 0;
    virtual void GerarPDF(QIODevice& stream);
    // An empty printer name uses the system's default one.
    virtual void Imprimir(const QString& impressora, int copias) = 0;
    virtual void Visualizar() = 0;
};

// Pages drawn by a function in millimetres: the page size is fixed, the painter's device
// units are ppm points per millimetre.
class TImpressaoPaginas : public TImpressao {
public:
    using TDesenho = std::function<void(QPainter& p, double ppm, int pagina)>;
    TImpressaoPaginas(QSizeF tamanhoMM, int paginas, TDesenho desenho, QString titulo);
    void GerarPDF(const QString& arquivo) override;
    void GerarPDF(QIODevice& stream) override;
    void Imprimir(const QString& impressora, int copias) override;
    void Visualizar() override;

private:
    QSizeF tamanho_;
    int paginas_;
    TDesenho desenho_;
    QString titulo_;
};

// A band report of the platform's report engine.
class TImpressaoRelatorio : public TImpressao {
public:
    explicit TImpressaoRelatorio(report::TRelatorio& relatorio) : r_(relatorio) {}
    void GerarPDF(const QString& arquivo) override;
    using TImpressao::GerarPDF;
    void Imprimir(const QString& impressora, int copias) override;
    void Visualizar() override;

private:
    report::TRelatorio& r_;
};

} // namespace qelt::printouts::danfe
