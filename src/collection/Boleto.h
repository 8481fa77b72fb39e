#pragma once
#include "collection/Banco.h"
#include "collection/BoletoTipos.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"
#include "collection/WebService.h"

#include <QDate>
#include <QIODevice>
#include <QStringList>
#include <functional>
#include <memory>

namespace qelt::collection {

// The printout linked to a boleto component: the printout classes implement the output.
class TVizeBoletoFCClass {
public:
    virtual ~TVizeBoletoFCClass() = default;
    TVizeBolLayOut LayOut = lPadrao;
    int IndiceImprimirIndividual = -1; // 0 or more: only that title

    virtual void Imprimir() = 0;
    virtual void Imprimir(QIODevice& AStream) = 0;
    virtual QString GerarPDF() = 0;
    virtual QString GerarPDF(int AIndex) = 0;
    virtual void GerarPDF(QIODevice& AStream) = 0;
    virtual void GerarPDF(int AIndex, QIODevice& AStream) = 0;
};

// An entry of the lists of remittance commands and return events.
struct TVizeOcorrenciaLista {
    TVizeTipoOcorrencia Tipo;
    QString Descricao;
};
using TVizeOcorrenciaRemessa = TVizeOcorrenciaLista;
using TVizeOcorrenciaRetorno = TVizeOcorrenciaLista;
using TVizeOcorrenciasRemessa = QList<TVizeOcorrenciaRemessa>;
using TVizeOcorrenciasRetorno = QList<TVizeOcorrenciaRetorno>;

// The boleto component: a bank, a beneficiary and a list of titles, with the remittance
// writer and the return reader that go through the bank's layout.
class TVizeBoleto {
public:
    TVizeBoleto();
    ~TVizeBoleto();
    TVizeBoleto(const TVizeBoleto&) = delete;
    TVizeBoleto& operator=(const TVizeBoleto&) = delete;

    bool Homologacao = false;
    TVizeBanco& Banco() const { return *fBanco; }
    TVizeCedente& Cedente() const { return *fCedente; }
    QString PrefixArqRemessa;
    QString NomeArqRemessa;
    QString DirArqRemessa;
    QString NomeArqRetorno;
    QString DirArqRetorno;
    int NumeroArquivo = 0;
    QDate DataArquivo;
    QDate DataCreditoLanc;
    bool LeCedenteRetorno = false;
    TVizeLayoutRemessa LayoutRemessa = c400;
    bool ImprimirMensagemPadrao = true;
    bool RemoveAcentosArqRemessa = false;
    bool LerNossoNumeroCompleto = false;
    QString KeySoftwareHouse;
    // Raised by the bank web services around their OAuth token requests.
    std::function<void(QString& aToken, QDateTime& aValidadeToken)> OnAntesAutenticar;
    std::function<void(const QString& aToken, const QDateTime& aValidadeToken)> OnDepoisAutenticar;
    TConfiguracoes& Configuracoes() const { return *fConfiguracoes; }
    TVizeBoletoFCClass* VIZeBoletoFC() const { return fVIZeBoletoFC; }
    void SetVIZeBoletoFC(TVizeBoletoFCClass* value) { fVIZeBoletoFC = value; }

    TListadeBoletos& ListadeBoletos() const { return *fListadeBoletos; }
    TListaVIZeBoletoRetornoWS& ListaConsultaRetornoWeb() const { return *fListaConsultaRetornoWeb; }

    TVizeTitulo* CriarTituloNaLista();
    TVizeBoletoRetornoWS* CriarRetornoWebNaLista();
    // Printing and PDF through the linked printout, of every title or of one.
    void Imprimir();
    void Imprimir(QIODevice& AStream);
    void Imprimir(int AIndice);
    void Imprimir(int AIndice, QIODevice& AStream);
    QString GerarPDF();
    QString GerarPDF(int AIndex);
    void GerarPDF(QIODevice& AStream);
    void GerarPDF(int AIndex, QIODevice& AStream);

    // The bank's mandatory-data checks, in the order the remittance needs them.
    void ChecarDadosObrigatorios();

    // Writes the remittance of the titles into stream (Latin-1, CR LF after every line)
    // and returns the name the file would have.
    QString GerarRemessaStream(int NumeroRemessa, QIODevice& stream);
    // Writes the remittance file and returns its path.
    QString GerarRemessa(int NumeroRemessa);
    // The lines of the remittance, before encoding.
    QStringList GerarLinhasRemessa(int NumeroRemessa);
    // Every remittance command (91) or return event (253) with its description, in ordinal order.
    static TVizeOcorrenciasRemessa GetOcorrenciasRemessa();
    static TVizeOcorrenciasRetorno GetOcorrenciasRetorno();
    // The bank of a bank number (and carteira, for the banks that share a number).
    static TVizeTipoCobranca GetTipoCobranca(int NumeroBanco, const QString& Carteira);
    // Reads a return file (NomeArqRetorno, or the stream when given) into ListadeBoletos.
    void LerRetorno(QIODevice* stream = nullptr);

private:
    TVizeBoletoFCClass& PrintoutVerificado(bool exigeBanco);
    // The header, detail and trailer entries of the layout, each one or more records.
    QStringList EntradasRemessa(int NumeroRemessa);

    std::unique_ptr<TListadeBoletos> fListadeBoletos;
    std::unique_ptr<TVizeCedente> fCedente;
    std::unique_ptr<TVizeBanco> fBanco;
    std::unique_ptr<TConfiguracoes> fConfiguracoes;
    std::unique_ptr<TListaVIZeBoletoRetornoWS> fListaConsultaRetornoWeb;
    TVizeBoletoFCClass* fVIZeBoletoFC = nullptr;
};

} // namespace qelt::collection
