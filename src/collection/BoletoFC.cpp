/*
 * Base of the boleto printout: it resolves file and logo names, keeps the two-way link with the
 * boleto component and runs each export around Imprimir. An export changes the filter, preview and
 * setup settings, calls Imprimir and lets guard objects put the settings back, even after an
 * exception. The output name is handled apart from those guards: a single-title PDF restores it,
 * while a PDF of the whole list, HTML and JPG leave the new extension in place for later calls.
 */
#include "collection/BoletoFC.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// applicationDirPath needs an application object, so without one the current directory is used.
// The result ends in a slash, which lets callers append a name directly.
QString PastaDoPrograma() {
    QString pasta =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (!pasta.endsWith(u'/')) pasta += u'/';
    return pasta;
}

// The folder is cut from the original text, which keeps its separators as written. Only the last
// suffix is replaced: "out/lote.1.pdf" with ".html" becomes "out/lote.1.html", and an empty
// extension just removes the suffix.
QString TrocarExtensao(const QString& nome, const QString& extensao) {
    const QFileInfo info(nome);
    const QString pasta = nome.left(nome.size() - info.fileName().size());
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return pasta + base + extensao;
}

// Puts back the settings an output changes for one call, also when it fails.
class TGuardaSaida {
public:
    // The output file name is not saved here; code that needs it restored must do so itself, as
    // GerarPDF does.
    explicit TGuardaSaida(TVizeBoletoFCClass& p)
        : p_(p), filtro_(p.Filtro), preview_(p.MostrarPreview), setup_(p.MostrarSetup),
          impressora_(p.PrinterName) {}
    ~TGuardaSaida() {
        p_.Filtro = filtro_;
        p_.MostrarPreview = preview_;
        p_.MostrarSetup = setup_;
        p_.PrinterName = impressora_;
    }
    TGuardaSaida(const TGuardaSaida&) = delete;
    TGuardaSaida& operator=(const TGuardaSaida&) = delete;

private:
    TVizeBoletoFCClass& p_;
    TVizeBoletoFCFiltro filtro_;
    bool preview_, setup_;
    QString impressora_;
};

// Selects one title for the length of a call and then returns to the previous index, not to a
// fixed value, so nested selections unwind correctly.
class TGuardaIndice {
public:
    TGuardaIndice(TVizeBoletoFCClass& p, int indice) : p_(p), anterior_(p.IndiceImprimirIndividual) {
        p.IndiceImprimirIndividual = indice;
    }
    ~TGuardaIndice() { p_.IndiceImprimirIndividual = anterior_; }
    TGuardaIndice(const TGuardaIndice&) = delete;
    TGuardaIndice& operator=(const TGuardaIndice&) = delete;

private:
    TVizeBoletoFCClass& p_;
    int anterior_;
};

} // namespace

TVizeBoletoFCClass::~TVizeBoletoFCClass() {
    // Unlinks first, so the boleto component is not left pointing at a destroyed printout.
    SetVIZeBoleto(nullptr);
}

void TVizeBoletoFCClass::SetVIZeBoleto(TVizeBoleto* Value) {
    // This test ends the mutual calls: when the other side calls back with the same value there is
    // nothing left to do. For that to work, the field below must be assigned before the other side
    // is notified.
    if (Value == fVIZeBoleto) return;
    TVizeBoleto* anterior = fVIZeBoleto;
    fVIZeBoleto = Value;
    if (anterior && anterior->VIZeBoletoFC() == this) anterior->SetVIZeBoletoFC(nullptr);
    if (Value && Value->VIZeBoletoFC() != this) Value->SetVIZeBoletoFC(this);
}

QString TVizeBoletoFCClass::DirLogo() {
    if (fDirLogo.isEmpty()) fDirLogo = PastaDoPrograma() + u"Logos"_s;
    return fDirLogo;
}

void TVizeBoletoFCClass::SetDirLogo(const QString& value) {
    // Trailing separators are dropped because the logo paths add their own slash. An empty value
    // brings back the default folder at the next DirLogo call.
    QString v = value.trimmed();
    while (v.endsWith(u'/') || v.endsWith(u'\\'))
        v.chop(1);
    fDirLogo = v;
}

// The full path is worked out once and kept until SetNomeArquivo clears it. "lote.pdf" gets the
// program folder in front, "out/lote.pdf" stays as it is, "out/" becomes "out/boleto", and an
// empty name becomes "boleto" in the program folder.
QString TVizeBoletoFCClass::NomeArquivo() {
    if (fPathNomeArquivo.isEmpty()) {
        const QFileInfo info(fNomeArquivo);
        const QString arquivo = fNomeArquivo.isEmpty() ? QString() : info.fileName();
        QString pasta = arquivo.size() < fNomeArquivo.size()
                            ? fNomeArquivo.left(fNomeArquivo.size() - arquivo.size())
                            : PastaDoPrograma();
        if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\')) pasta += u'/';
        fPathNomeArquivo = (pasta + (arquivo.isEmpty() ? u"boleto"_s : arquivo)).trimmed();
    }
    return fPathNomeArquivo;
}

void TVizeBoletoFCClass::SetNomeArquivo(const QString& value) {
    fNomeArquivo = value.trimmed();
    fPathNomeArquivo.clear();
}

QString TVizeBoletoFCClass::ArquivoLogo() {
    const QString base = DirLogo() + u'/' + CampoZ(fVIZeBoleto ? fVIZeBoleto->Banco().Numero() : 0, 3);
    // The .bmp name is the answer whenever no .png exists, so a returned path does not prove that
    // the file is there.
    return QFileInfo::exists(base + u".png"_s) ? base + u".png"_s : base + u".bmp"_s;
}

bool TVizeBoletoFCClass::CarregaLogo(QByteArray& PictureLogo, int NumeroBanco) {
    // A handler replaces the lookup on disk altogether: if it delivers no bytes the result is
    // false and no file is tried.
    if (OnObterLogo) {
        OnObterLogo(PictureLogo, NumeroBanco);
        return !PictureLogo.isEmpty();
    }
    const QString base = DirLogo() + u'/' + CampoZ(NumeroBanco, 3);
    const QString arquivo = QFileInfo::exists(base + u".png"_s) ? base + u".png"_s : base + u".bmp"_s;
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
    PictureLogo = f.readAll();
    return true;
}

QString TVizeBoletoFCClass::AceiteTitulo(TVizeTitulo* ATitulo) {
    // Uses the bank of the title's own component rather than the one linked here, so the title
    // must belong to a component.
    return ATitulo->VIZeBoleto()->Banco().BancoClass()->CodigoAceiteSN(ATitulo);
}

QString TVizeBoletoFCClass::TituloRelatorio() {
    if (!fVIZeBoleto) return {};
    const TVizeCedente& c = fVIZeBoleto->Cedente();
    return u"Boleto - "_s + fVIZeBoleto->Banco().Nome() + u" Ag:"_s + c.Agencia() + u'-' + c.AgenciaDigito +
           u" Conta:"_s + c.Conta() + u'-' + c.ContaDigito;
}

// Needs a linked component and a valid AIndex. With base "out/lote.pdf" and document number
// "12-3", the digits 123 give "out/lote_123.pdf".
QString TVizeBoletoFCClass::MontarNomeArquivoPDFIndividual(const QString& ANomeBase, int AIndex) {
    const QString digitos = OnlyNumber(fVIZeBoleto->ListadeBoletos()[AIndex]->NumeroDocumento);
    if (ANomeBase.isEmpty()) return PastaDoPrograma() + digitos + u".pdf"_s;
    return TrocarExtensao(ANomeBase, QString()) + u'_' + digitos + u".pdf"_s;
}

void TVizeBoletoFCClass::VerificarBoleto() {
    if (!fVIZeBoleto) throw EVizeBoleto(u"Componente não está associado a VIZeBoleto"_s);
    if (fVIZeBoleto->ListadeBoletos().Count() == 0) throw EVizeBoleto(u"Lista de Boletos está vazia"_s);
}

// This version only checks the link and the list; it writes no output itself.
void TVizeBoletoFCClass::Imprimir() {
    VerificarBoleto();
}

void TVizeBoletoFCClass::Imprimir(QIODevice& AStream) {
    Q_UNUSED(AStream);
    VerificarBoleto();
}

QString TVizeBoletoFCClass::GerarPDF() {
    if (NomeArquivo().isEmpty()) throw EVizeBoleto(u"NomeArquivo não especificado"_s);
    if (!fVIZeBoleto) throw EVizeBoleto(u"Componente não está associado a VIZeBoleto"_s);
    const QString nomeSalvo = NomeArquivo();
    // Both conditions are needed for a name per title: a selected index alone still prints to the
    // common file name.
    const bool individual = IndiceImprimirIndividual >= 0 && CalcularNomeArquivoPDFIndividual;
    QString resultado;
    {
        TGuardaSaida guarda(*this);
        Filtro = fiPDF;
        MostrarPreview = false;
        MostrarSetup = false;
        PrinterName.clear();
        // Declared after the guard, so it is destroyed first, and it also runs when Imprimir
        // throws. It must read the name before restoring it, since the caller wants the path just
        // written. The enclosing block ends before the return so that resultado is already filled.
        struct TFinal {
            TVizeBoletoFCClass& p;
            bool individual;
            const QString& salvo;
            QString& resultado;
            ~TFinal() {
                resultado = p.NomeArquivo();
                if (individual) p.SetNomeArquivo(salvo);
            }
        } final{*this, individual, nomeSalvo, resultado};
        if (fVIZeBoleto->ListadeBoletos().Count() == 0) throw EVizeBoleto(u"Lista de Boletos está vazia"_s);
        if (individual)
            SetNomeArquivo(MontarNomeArquivoPDFIndividual(nomeSalvo, IndiceImprimirIndividual));
        else
            SetNomeArquivo(TrocarExtensao(NomeArquivo(), u".pdf"_s));
        Imprimir();
    }
    return resultado;
}

QString TVizeBoletoFCClass::GerarPDF(int AIndex) {
    TGuardaIndice guarda(*this, AIndex);
    return GerarPDF();
}

void TVizeBoletoFCClass::GerarPDF(QIODevice& AStream) {
    if (!fVIZeBoleto) throw EVizeBoleto(u"Componente não está associado a VIZeBoleto"_s);
    // The output goes to the caller's stream, so neither the file name nor the printer name is
    // touched.
    TGuardaSaida guarda(*this);
    Filtro = fiPDF;
    MostrarPreview = false;
    MostrarSetup = false;
    Imprimir(AStream);
}

void TVizeBoletoFCClass::GerarPDF(int AIndex, QIODevice& AStream) {
    TGuardaIndice guarda(*this, AIndex);
    GerarPDF(AStream);
}

QString TVizeBoletoFCClass::ExportarComExtensao(const QString& extensao, TVizeBoletoFCFiltro filtro) {
    if (NomeArquivo().isEmpty()) throw EVizeBoleto(u"NomeArquivo não especificado"_s);
    // The changed name outlasts the call; EnviarEmail relies on this when it asks NomeArquivo for
    // the HTML file to attach.
    SetNomeArquivo(TrocarExtensao(NomeArquivo(), extensao));
    TGuardaSaida guarda(*this);
    Filtro = filtro;
    MostrarPreview = false;
    MostrarSetup = false;
    PrinterName.clear();
    Imprimir();
    return NomeArquivo();
}

void TVizeBoletoFCClass::GerarHTML() {
    ExportarComExtensao(u".html"_s, fiHTML);
}

void TVizeBoletoFCClass::GerarJPG() {
    ExportarComExtensao(u".jpg"_s, fiJPG);
}

} // namespace qelt::collection
