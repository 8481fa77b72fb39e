#pragma once
#include "collection/BoletoTipos.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace qelt::collection {

class TVizeBoleto;
class TVizeTitulo;

// Base of the boleto printouts: the link to a boleto component, the print settings and
// the output variants (PDF to a file or a stream, one title or all, HTML, JPG) built on
// the one virtual Imprimir that the drawing printout overrides.
class TVizeBoletoFCClass {
public:
    TVizeBoletoFCClass() = default;
    virtual ~TVizeBoletoFCClass();
    TVizeBoletoFCClass(const TVizeBoletoFCClass&) = delete;
    TVizeBoletoFCClass& operator=(const TVizeBoletoFCClass&) = delete;

    // Supplies the bank logo (image file bytes) in place of the logo folder.
    std::function<void(QByteArray& PictureLogo, int NumeroBanco)> OnObterLogo;
    TVizeBoleto* VIZeBoleto() const { return fVIZeBoleto; }
    // Links both ways; the old component forgets this printout.
    void SetVIZeBoleto(TVizeBoleto* Value);
    TVizeBolLayOut LayOut = lPadrao;
    bool MostrarPreview = true;
    bool MostrarSetup = true;
    bool MostrarProgresso = true;
    int NumCopias() const { return fNumCopias; }
    void SetNumCopias(int value) { fNumCopias = value < 0 ? 0 : value; }
    TVizeBoletoFCFiltro Filtro = fiNenhum;
    QString SoftwareHouse;
    QString PrinterName;
    // The program's folder + "Logos" until set.
    QString DirLogo();
    void SetDirLogo(const QString& value);
    // The full output path: the program's folder and "boleto" fill what the set name lacks.
    QString NomeArquivo();
    void SetNomeArquivo(const QString& value);
    bool CalcularNomeArquivoPDFIndividual = true;
    QString PdfSenha; // put on the generated PDFs; never logged
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    QString TituloPreview;
    double MargemInferior = 0, MargemSuperior = 0, MargemEsquerda = 0, MargemDireita = 0;

    QString ArquivoLogo();
    int IndiceImprimirIndividual = -1; // 0 or more: only that title

    // Base checks; the drawing printout calls them first and then prints.
    virtual void Imprimir();
    virtual void Imprimir(QIODevice& AStream);
    virtual QString GerarPDF();
    virtual QString GerarPDF(int AIndex);
    virtual void GerarPDF(QIODevice& AStream);
    virtual void GerarPDF(int AIndex, QIODevice& AStream);
    virtual void GerarHTML();
    virtual void GerarJPG();

    // For the drawing printout.
    QString AceiteTitulo(TVizeTitulo* ATitulo);
    QString TituloRelatorio();
    bool EmDesign() const { return false; } // no form designer here
    QString MontarNomeArquivoPDFIndividual(const QString& ANomeBase, int AIndex);
    // Loads the bank logo into PictureLogo; false when none was found.
    bool CarregaLogo(QByteArray& PictureLogo, int NumeroBanco);

protected:
    // Checks shared by every output: a component with titles.
    void VerificarBoleto();

private:
    QString ExportarComExtensao(const QString& extensao, TVizeBoletoFCFiltro filtro);

    TVizeBoleto* fVIZeBoleto = nullptr;
    int fNumCopias = 1;
    QString fDirLogo;
    QString fNomeArquivo;
    QString fPathNomeArquivo;
};

} // namespace qelt::collection
